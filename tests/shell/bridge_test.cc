/*
 * Tests HandleBridgeMessage, which turns one text message from the page's bridge into a reply,
 * against fake window and application objects that record each call they get. Each test sends
 * messages through a BridgePage naming a fake window, then checks the reply's ok flag and text and
 * what reached the fakes. The cases pin the order of the checks: JSON syntax, a top-level object,
 * a command name, permission for the caller and the table, and only then the argument shape. A
 * message that fails a check must leave no effect behind, and the bridge must keep serving
 * afterwards.
 */
#include "bridge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fake_shell.h"
#include "settings.h"

namespace krelvane {
namespace {

using nlohmann::json;
using testing::EmittedEvent;
using testing::FakeApplication;
using testing::FakeWindow;

// The message the page's bridge sends: args travel as JSON text.
std::string Message(std::string_view command,
                    std::optional<json> args = std::nullopt) {
  json message = {{"command", command}};
  // Without args the key is left out, which the bridge accepts; a nested object or null under args
  // is refused, as the bad-message cases show.
  if (args) message["args"] = args->dump();
  return message.dump();
}

class BridgeTest : public ::testing::Test {
 protected:
  // Every fixture message goes through the one page_, so effects can only land on window_, app_
  // and listeners_.
  BridgeReply Send(std::string_view message) {
    return HandleBridgeMessage(message, page_, app_);
  }

  void ExpectError(const BridgeReply& reply, const std::string& text) {
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.text, text);
  }

  void ExpectValue(const BridgeReply& reply, const std::string& json_text) {
    EXPECT_TRUE(reply.ok) << reply.text;
    EXPECT_EQ(reply.text, json_text);
  }

  // Nothing reached the window or the application.
  void ExpectNoEffect() {
    // The listener check covers only the fixture's listeners_, so a test with an EventListeners of
    // its own checks that one itself.
    EXPECT_TRUE(window_.inner_sizes.empty());
    EXPECT_TRUE(window_.ignore_cursor_events.empty());
    EXPECT_EQ(window_.drag_requests, 0);
    EXPECT_TRUE(app_.exit_codes.empty());
    EXPECT_TRUE(app_.emitted.empty());
    EXPECT_TRUE(listeners_.HandlersOf("toggle").empty());
  }

  // Members are built in declaration order; app_ and page_ take window_'s address and page_ is
  // built from listeners_, so both must be declared before them.
  FakeWindow window_;
  FakeApplication app_{&window_};
  EventListeners listeners_;
  // The true flag marks the page as coming from the shell's own origin; the strange-caller test
  // shows that false is refused for every service.
  BridgePage page_{&window_, true, listeners_};
};

TEST_F(BridgeTest, RunsTheProgramsCommandsWithOrWithoutArguments) {
  ExpectValue(Send(Message("expand_window")), "null");
  // Both resize commands ignore their arguments: width 9000 still gives kCollapsedSize, and an
  // array in place of an object is accepted.
  ExpectValue(Send(Message("collapse_window", json{{"width", 9000}})), "null");
  ExpectValue(Send(Message("expand_window", json::array({1, 2}))), "null");
  EXPECT_EQ(
      window_.inner_sizes,
      (std::vector<LogicalSize>{kExpandedSize, kCollapsedSize, kExpandedSize}));

  // quit_app ignores its code argument, so the application is asked to exit with 0, not 3.
  ExpectValue(Send(Message("quit_app", json{{"code", 3}})), "null");
  EXPECT_EQ(app_.exit_codes, std::vector<int>{0});
}

TEST_F(BridgeTest, UnknownCommandIsNotFoundAsSent) {
  // Names match exactly, so a change of case or a leading space gives an unknown command, reported
  // with the name as sent.
  for (const char* name : {"Expand_window", " quit_app", "foo"}) {
    SCOPED_TRACE(name);
    ExpectError(Send(Message(name)),
                std::string("Command ") + name + " not found");
  }
  ExpectNoEffect();
}

TEST_F(BridgeTest, RejectsBadMessagesAndKeepsServing) {
  const std::string kNotJson = "Bridge message is not valid JSON";
  const std::string kNotObject = "Bridge message is not a JSON object";
  const std::string kNoCommand =
      "Bridge message has no command name (a non-empty string)";
  struct Case {
    std::string message;
    std::string error;
  };
  // Each case fails at the first check it breaks: syntax, then object, then a non-empty string
  // command, then args as a string, then that string as JSON. The \xff byte makes the text invalid
  // UTF-8, which is reported as invalid JSON.
  const std::vector<Case> cases = {
      {"", kNotJson},
      {"{", kNotJson},
      {"expand_window", kNotJson},
      {R"({"command":"expand_window"} trailing)", kNotJson},
      {"{\"command\":\"expand_window\xff\"}", kNotJson},
      {"[]", kNotObject},
      {R"("expand_window")", kNotObject},
      {"null", kNotObject},
      {"42", kNotObject},
      {"{}", kNoCommand},
      {R"({"args":"null"})", kNoCommand},
      {R"({"command":5})", kNoCommand},
      {R"({"command":null})", kNoCommand},
      {R"({"command":""})", kNoCommand},
      {R"({"command":["expand_window"]})", kNoCommand},
      {R"({"command":"expand_window","args":{}})",
       "Arguments of command expand_window are not sent as JSON text"},
      {R"({"command":"expand_window","args":null})",
       "Arguments of command expand_window are not sent as JSON text"},
      {R"({"command":"expand_window","args":"{"})",
       "Arguments of command expand_window are not valid JSON"},
      {R"({"command":"expand_window","args":""})",
       "Arguments of command expand_window are not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("message " + c.message);
    ExpectError(Send(c.message), c.error);
    ExpectNoEffect();
  }
  // The rejected messages left nothing behind: the next good one resizes exactly once.
  ExpectValue(Send(Message("expand_window")), "null");
  EXPECT_EQ(window_.inner_sizes.size(), 1u);
}

TEST_F(BridgeTest, AcceptsMessagesUpToTheSizeLimit) {
  const std::string head = R"({"command":"expand_window","padding":")";
  const std::string tail = R"("})";
  // Builds a valid message of exactly total bytes by filling the padding field; the head is 38
  // bytes and the tail 2, so total 65536 gives 65496 x's.
  const auto padded = [&](size_t total) {
    return head + std::string(total - head.size() - tail.size(), 'x') + tail;
  };

  // The limit is inclusive: exactly kMaxMessageBytes passes, and one byte more is refused though
  // the JSON is valid; the expected text pins the limit at 65536.
  ExpectValue(Send(padded(kMaxMessageBytes)), "null");
  EXPECT_EQ(window_.inner_sizes.size(), 1u);

  ExpectError(Send(padded(kMaxMessageBytes + 1)),
              "Bridge message of 65537 bytes is over the limit of 65536 bytes");
  EXPECT_EQ(window_.inner_sizes.size(), 1u);
}

TEST_F(BridgeTest, RefusesServicesOutsideTheTableBeforeReadingArguments) {
  // The last two messages carry args that are invalid JSON text or not text at all, yet still get
  // the ACL error, which shows the table check comes before any argument check.
  const std::vector<std::string> messages = {
      Message("plugin:window|set_size", json{{"width", 1}, {"height", 1}}),
      Message("plugin:window|close"),
      Message("plugin:window|create"),
      Message("plugin:global-shortcut|unregister_all"),
      Message("plugin:global-shortcut|is_registered"),
      Message("plugin:nothing|x"),
      R"({"command":"plugin:window|set_size","args":"{"})",
      R"({"command":"plugin:window|set_size","args":{"width":1}})",
  };
  for (const std::string& message : messages) {
    SCOPED_TRACE(message);
    // The expected text repeats the command name read from the sent message itself.
    const std::string command = json::parse(message)["command"];
    ExpectError(Send(message), "Command " + command + " not allowed by ACL");
    ExpectNoEffect();
  }
  ExpectValue(Send(Message("expand_window")), "null");
  EXPECT_EQ(window_.inner_sizes, std::vector<LogicalSize>{kExpandedSize});
}

TEST_F(BridgeTest, RefusesEveryServiceToAStrangeCaller) {
  FakeWindow other("other");
  EventListeners listeners;
  // Three callers, each wrong in one way only: a foreign origin on the right window, the right
  // origin on a window other than window_, and no window.
  const std::vector<BridgePage> pages = {
      {&window_, false, listeners},  // another origin
      {&other, true, listeners},     // another window
      {nullptr, true, listeners},    // no window at all
  };
  const std::string listen =
      Message("plugin:event|listen", json{{"event", "toggle"}, {"handler", 1}});
  for (BridgePage page : pages) {
    SCOPED_TRACE(page.window ? page.window->label() : "no window");
    const BridgeReply reply = HandleBridgeMessage(listen, page, app_);
    ExpectError(reply, "Command plugin:event|listen not allowed by ACL");
    ExpectError(HandleBridgeMessage(Message("plugin:window|start_dragging"),
                                    page, app_),
                "Command plugin:window|start_dragging not allowed by ACL");
  }
  // Neither the local listeners nor either window's drag count moved.
  EXPECT_TRUE(listeners.HandlersOf("toggle").empty());
  EXPECT_EQ(window_.drag_requests + other.drag_requests, 0);
}

TEST_F(BridgeTest, ListenAndUnlistenKeepTheSubscriptions) {
  // listen replies with the handler id as JSON, and a second handler for the same event is added
  // after the first rather than replacing it.
  ExpectValue(Send(Message("plugin:event|listen",
                           json{{"event", "toggle"}, {"handler", 7}})),
              "7");
  ExpectValue(Send(Message("plugin:event|listen",
                           json{{"event", "toggle"}, {"handler", 8}})),
              "8");
  EXPECT_EQ(listeners_.HandlersOf("toggle"), (std::vector<int64_t>{7, 8}));

  // unlisten names the subscription by eventId, the id that listen returned, and removes only that
  // one.
  ExpectValue(Send(Message("plugin:event|unlisten",
                           json{{"event", "toggle"}, {"eventId", 7}})),
              "null");
  EXPECT_EQ(listeners_.HandlersOf("toggle"), (std::vector<int64_t>{8}));
}

TEST_F(BridgeTest, RejectsServiceArgumentsOfTheWrongShape) {
  const std::string kListen =
      "Command plugin:event|listen expects arguments "
      "{event: non-empty string, handler: integer}";
  const std::string kUnlisten =
      "Command plugin:event|unlisten expects arguments "
      "{event: non-empty string, eventId: integer}";
  const std::string kIgnore =
      "Command plugin:window|set_ignore_cursor_events expects arguments "
      "{value: boolean}";
  const std::string kEmit =
      "Command plugin:event|emit expects arguments "
      "{event: non-empty string, payload?: any}";
  struct Case {
    std::string command;
    std::optional<json> args;
    std::string error;
  };
  // A handler of 2^63 is beyond int64_t and refused like 1.5 or a string; unlisten wants eventId,
  // so a handler key fails it; emit needs its event name and an object.
  const std::vector<Case> cases = {
      {"plugin:event|listen", std::nullopt, kListen},
      {"plugin:event|listen", json::array({"toggle", 1}), kListen},
      {"plugin:event|listen", json{{"handler", 1}}, kListen},
      {"plugin:event|listen", json{{"event", ""}, {"handler", 1}}, kListen},
      {"plugin:event|listen", json{{"event", 1}, {"handler", 1}}, kListen},
      {"plugin:event|listen", json{{"event", "toggle"}}, kListen},
      {"plugin:event|listen", json{{"event", "toggle"}, {"handler", "1"}},
       kListen},
      {"plugin:event|listen", json{{"event", "toggle"}, {"handler", 1.5}},
       kListen},
      {"plugin:event|listen",
       json{{"event", "toggle"}, {"handler", 9223372036854775808ull}}, kListen},
      {"plugin:event|unlisten", json{{"event", "toggle"}, {"handler", 1}},
       kUnlisten},
      {"plugin:window|set_ignore_cursor_events", std::nullopt, kIgnore},
      {"plugin:window|set_ignore_cursor_events", json{{"value", 1}}, kIgnore},
      {"plugin:window|set_ignore_cursor_events", json{{"value", "true"}},
       kIgnore},
      {"plugin:event|emit", json{{"payload", 1}}, kEmit},
      {"plugin:event|emit", json("toggle"), kEmit},
  };
  for (const Case& c : cases) {
    const std::string message = Message(c.command, c.args);
    SCOPED_TRACE(message);
    ExpectError(Send(message), c.error);
    ExpectNoEffect();
  }
}

TEST_F(BridgeTest, ListensWithExtremeIds) {
  // Both ends of int64_t are valid ids, and each is echoed back in decimal.
  for (const int64_t id : {INT64_MIN, int64_t{0}, INT64_MAX}) {
    SCOPED_TRACE(id);
    ExpectValue(Send(Message("plugin:event|listen",
                             json{{"event", "toggle"}, {"handler", id}})),
                std::to_string(id));
  }
  EXPECT_EQ(listeners_.HandlersOf("toggle"),
            (std::vector<int64_t>{INT64_MIN, 0, INT64_MAX}));
}

TEST_F(BridgeTest, StartDraggingPassesTheWindowsAnswerThrough) {
  // Args are optional here and an empty object is accepted too; the window's Status text becomes
  // the reply text unchanged.
  ExpectValue(Send(Message("plugin:window|start_dragging")), "null");
  window_.drag_result = Status::Error("The mouse button is not down");
  ExpectError(Send(Message("plugin:window|start_dragging", json::object())),
              "The mouse button is not down");
  EXPECT_EQ(window_.drag_requests, 2);
}

TEST_F(BridgeTest, SwitchesCursorPassThrough) {
  ExpectValue(Send(Message("plugin:window|set_ignore_cursor_events",
                           json{{"value", true}})),
              "null");
  window_.ignore_cursor_result = Status::Error("cannot");
  ExpectError(Send(Message("plugin:window|set_ignore_cursor_events",
                           json{{"value", false}})),
              "cannot");
  EXPECT_EQ(window_.ignore_cursor_events, (std::vector<bool>{true, false}));
}

TEST_F(BridgeTest, EmitsToTheApplication) {
  // A missing payload and an explicit null both reach Emit as null; other payloads pass as compact
  // JSON with non-ASCII text left unescaped.
  Send(Message("plugin:event|emit", json{{"event", "toggle"}}));
  Send(Message("plugin:event|emit",
               json{{"event", "note"}, {"payload", {{"a", "ž"}}}}));
  Send(
      Message("plugin:event|emit", json{{"event", "x"}, {"payload", nullptr}}));
  EXPECT_EQ(app_.emitted,
            (std::vector<EmittedEvent>{
                {"toggle", "null"}, {"note", R"({"a":"ž"})"}, {"x", "null"}}));
}

TEST_F(BridgeTest, GrantedButUnprovidedServiceIsNotAvailable) {
  // These names are granted but have no handler in this shell, a separate error from the ACL
  // refusal, e.g. global-shortcut register here against unregister_all refused above.
  for (const char* name :
       {"plugin:menu|new", "plugin:window|title", "plugin:event|emit_to",
        "plugin:global-shortcut|register"}) {
    SCOPED_TRACE(name);
    ExpectError(Send(Message(name)), std::string("Command ") + name +
                                         " is not available in this shell");
  }
  ExpectNoEffect();
}

// A fault inside the shell becomes an error reply, never an exception.
TEST_F(BridgeTest, ThrowingWindowBecomesAnErrorReply) {
  class ThrowingWindow : public FakeWindow {
   public:
    // Throws where every other window method returns a Status.
    Status StartDragging() override { throw std::runtime_error("boom"); }
  };
  ThrowingWindow window;
  BridgePage page{&window, true, listeners_};

  const BridgeReply reply =
      HandleBridgeMessage(Message("plugin:window|start_dragging"), page, app_);

  // The exception's what() text follows a fixed prefix, and the same page goes on serving the next
  // command.
  ExpectError(reply, "The shell failed to handle the bridge message: boom");
  ExpectValue(HandleBridgeMessage(Message("expand_window"), page, app_),
              "null");
}

}  // namespace
}  // namespace krelvane
