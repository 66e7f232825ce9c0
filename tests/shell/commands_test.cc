/*
 * Checks how HandleCommand dispatches on a command name. An exact match of one of three names acts
 * on the calling window or on the application, then replies ok with the text null. Any other name
 * gets no reply and touches nothing. Each check compares the sizes and exit codes that FakeWindow
 * and FakeApplication recorded. A resize needs a window in the request, but quitting does not.
 */
#include "commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fake_shell.h"
#include "settings.h"

namespace krelvane {
namespace {

using testing::FakeApplication;
using testing::FakeWindow;

// One table row: the command name, whether HandleCommand should answer at all, and the side
// effects expected on the two fakes.
struct NameCase {
  std::string name;
  bool handled;
  std::vector<LogicalSize> sizes;  // set on the calling window
  std::vector<int> exit_codes;     // requested of the application
};

TEST(HandleCommandTest, MatchesOnlyTheExactNames) {
  // The last name is built with an explicit length so that it keeps its trailing NUL. It is nine
  // characters long, and a plain literal would stop at the NUL.
  const std::vector<NameCase> cases = {
      {"expand_window", true, {kExpandedSize}, {}},
      {"collapse_window", true, {kCollapsedSize}, {}},
      {"quit_app", true, {}, {0}},
      {"Expand_window", false, {}, {}},
      {"EXPAND_WINDOW", false, {}, {}},
      {" expand_window", false, {}, {}},
      {"collapse_window ", false, {}, {}},
      {"quit_app\n", false, {}, {}},
      {"quit", false, {}, {}},
      {"expand-window", false, {}, {}},
      {"", false, {}, {}},
      {std::string("quit_app\0", 9), false, {}, {}},
  };
  // Each case gets fresh fakes, so recordings from an earlier name cannot leak into the next
  // comparison.
  for (const NameCase& c : cases) {
    SCOPED_TRACE("name \"" + c.name + "\"");
    FakeWindow window;
    FakeApplication app(&window);

    const std::optional<BridgeReply> reply =
        HandleCommand({c.name, &window, app});

    // ASSERT ends the case here, so reply is never dereferenced when no reply was expected or none
    // was given.
    ASSERT_EQ(reply.has_value(), c.handled);
    if (c.handled) {
      EXPECT_TRUE(reply->ok);
      EXPECT_EQ(reply->text, "null");
    }
    EXPECT_EQ(window.inner_sizes, c.sizes);
    EXPECT_EQ(app.exit_codes, c.exit_codes);
  }
}

// Setting the size that is already set is not skipped: each of the four calls reaches
// SetInnerSize.
TEST(HandleCommandTest, RepeatedResizesSetTheSizeAgain) {
  FakeWindow window;
  FakeApplication app(&window);
  for (const char* name : {"expand_window", "expand_window", "collapse_window",
                           "collapse_window"}) {
    HandleCommand({name, &window, app});
  }
  EXPECT_EQ(window.inner_sizes,
            (std::vector<LogicalSize>{kExpandedSize, kExpandedSize,
                                      kCollapsedSize, kCollapsedSize}));
}

TEST(HandleCommandTest, FailedResizeStillAnswersNull) {
  FakeWindow window;
  window.resize_result = Status::Error("the window is gone");
  FakeApplication app(&window);

  const std::optional<BridgeReply> reply =
      HandleCommand({"expand_window", &window, app});

  ASSERT_TRUE(reply.has_value());
  EXPECT_TRUE(reply->ok);
  EXPECT_EQ(reply->text, "null");
}

// Without a window the reply is an error whose text must contain the command name. The streamed
// text shows the reply when the check fails.
TEST(HandleCommandTest, ResizeWithoutAWindowIsAnError) {
  for (const char* name : {"expand_window", "collapse_window"}) {
    SCOPED_TRACE(name);
    FakeApplication app(nullptr);

    const std::optional<BridgeReply> reply =
        HandleCommand({name, nullptr, app});

    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->ok);
    EXPECT_NE(reply->text.find(name), std::string::npos) << reply->text;
  }
}

TEST(HandleCommandTest, QuitWorksWithoutAWindow) {
  FakeApplication app(nullptr);

  const std::optional<BridgeReply> reply =
      HandleCommand({"quit_app", nullptr, app});

  ASSERT_TRUE(reply.has_value());
  EXPECT_TRUE(reply->ok);
  EXPECT_EQ(app.exit_codes, std::vector<int>{0});
}

}  // namespace
}  // namespace krelvane
