/*
 * Checks one page message and routes it to a shell service or to a page command. Route measures
 * the text, parses it without exceptions, reads the command name and, for service names, asks the
 * permission table before the arguments are parsed. Services in the provided table get a
 * ServiceCall that refers to the parsed arguments, window, page and app. A service returns nullopt
 * when its arguments have the wrong shape, and CallService turns that into an error naming the
 * expected shape. HandleBridgeMessage wraps Route so that any std::exception it throws becomes an
 * error reply.
 */
#include "bridge.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "commands.h"
#include "permissions.h"

namespace krelvane {
namespace {

using Json = nlohmann::json;

// One granted call of a shell service that this shell provides.
struct ServiceCall {
  const Json& args;  // null when the message carried none
  // Route builds a ServiceCall only after it has checked that page.window is not null, so this
  // reference is always bound.
  Window& window;    // a granted call always comes from a window
  BridgePage& page;
  Application& app;
};

// nullopt when the arguments do not have the shape the service expects.
using Service = std::optional<BridgeReply> (*)(const ServiceCall& call);

struct ProvidedService {
  std::string_view command;
  std::string_view expected_args;  // told to the page when they do not fit
  Service service;
};

// Returns a pointer into `object`, valid only while that JSON value lives. A non-object, a missing
// key, a non-string or "" all give nullptr.
const std::string* NonEmptyString(const Json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return nullptr;
  const auto& text = it->get_ref<const std::string&>();
  return text.empty() ? nullptr : &text;
}

// Takes signed and unsigned JSON integers alike. An unsigned value above INT64_MAX, such as 2^63,
// is refused rather than wrapped to a negative id. Floats such as 1.0 or 1.5, and booleans, are
// also refused.
std::optional<int64_t> Integer(const Json& object, const char* key) {
  if (!object.is_object()) return std::nullopt;
  const auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  if (it->is_number_unsigned()) {
    const auto value = it->get<uint64_t>();
    if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      return std::nullopt;
    }
    return static_cast<int64_t>(value);
  }
  if (it->is_number_integer()) return it->get<int64_t>();
  return std::nullopt;
}

// An ok status resolves the page's promise with null; any other status rejects it with the status
// message.
BridgeReply FromStatus(const Status& status) {
  return status.ok() ? BridgeReply::Null()
                     : BridgeReply::Error(status.message());
}

// The reply is the handler id as JSON number text: handler 7 resolves with "7".
std::optional<BridgeReply> Listen(const ServiceCall& call) {
  const std::string* event = NonEmptyString(call.args, "event");
  const std::optional<int64_t> handler = Integer(call.args, "handler");
  if (event == nullptr || !handler) return std::nullopt;
  call.page.listeners.Listen(*event, *handler);
  return BridgeReply::Value(std::to_string(*handler));
}

// The id is read from "eventId" here, while listen reads it from "handler".
std::optional<BridgeReply> Unlisten(const ServiceCall& call) {
  const std::string* event = NonEmptyString(call.args, "event");
  const std::optional<int64_t> handler = Integer(call.args, "eventId");
  if (event == nullptr || !handler) return std::nullopt;
  call.page.listeners.Unlisten(*event, *handler);
  return BridgeReply::Null();
}

// NonEmptyString succeeded, so args is an object and find is valid. A present payload is passed on
// as compact JSON text; a missing one becomes "null".
std::optional<BridgeReply> Emit(const ServiceCall& call) {
  const std::string* event = NonEmptyString(call.args, "event");
  if (event == nullptr) return std::nullopt;
  const auto payload = call.args.find("payload");
  call.app.Emit(*event, payload == call.args.end() ? "null" : payload->dump());
  return BridgeReply::Null();
}

// Reads no arguments, so any arguments, or none, fit.
std::optional<BridgeReply> StartDragging(const ServiceCall& call) {
  return FromStatus(call.window.StartDragging());
}

// Only a JSON boolean fits: 0, 1 or "true" are refused as the wrong shape.
std::optional<BridgeReply> SetIgnoreCursorEvents(const ServiceCall& call) {
  if (!call.args.is_object()) return std::nullopt;
  const auto value = call.args.find("value");
  if (value == call.args.end() || !value->is_boolean()) return std::nullopt;
  return FromStatus(call.window.SetIgnoreCursorEvents(value->get<bool>()));
}

// The granted services that this shell carries out; every other granted
// name is answered as not available.
constexpr ProvidedService kProvidedServices[] = {
    {"plugin:event|listen", "{event: non-empty string, handler: integer}",
     Listen},
    {"plugin:event|unlisten", "{event: non-empty string, eventId: integer}",
     Unlisten},
    {"plugin:event|emit", "{event: non-empty string, payload?: any}", Emit},
    {"plugin:window|start_dragging", "none", StartDragging},
    {"plugin:window|set_ignore_cursor_events", "{value: boolean}",
     SetIgnoreCursorEvents},
};

// Scans the table for an exact name match. A name that passed the permission check but is not
// listed gets "not available" rather than "not found".
BridgeReply CallService(const std::string& command, const ServiceCall& call) {
  for (const ProvidedService& provided : kProvidedServices) {
    if (provided.command != command) continue;
    std::optional<BridgeReply> reply = provided.service(call);
    if (reply) return *std::move(reply);
    return BridgeReply::Error("Command " + command + " expects arguments " +
                              std::string(provided.expected_args));
  }
  return BridgeReply::Error("Command " + command +
                            " is not available in this shell");
}

BridgeReply Route(std::string_view message, BridgePage& page,
                  Application& app) {
  // Measured before parsing, so an oversized text is never parsed; a text of exactly
  // kMaxMessageBytes is still accepted.
  if (message.size() > kMaxMessageBytes) {
    return BridgeReply::Error("Bridge message of " +
                              std::to_string(message.size()) +
                              " bytes is over the limit of " +
                              std::to_string(kMaxMessageBytes) + " bytes");
  }
  // With exceptions off, bad JSON gives a discarded value instead of throwing.
  const Json parsed = Json::parse(message, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    return BridgeReply::Error("Bridge message is not valid JSON");
  }
  if (!parsed.is_object()) {
    return BridgeReply::Error("Bridge message is not a JSON object");
  }
  const std::string* command = NonEmptyString(parsed, "command");
  if (command == nullptr) {
    return BridgeReply::Error(
        "Bridge message has no command name (a non-empty string)");
  }

  // The permission check comes before anything of the call is read.
  const bool is_service = command->starts_with(kServicePrefix);
  // A service call from a page with no window is refused in the same way as one the table denies.
  // Because this happens first, a denied call with malformed arguments still gets the refusal
  // text.
  if (is_service &&
      (page.window == nullptr ||
       !IsAllowed(*command, {page.window->label(), page.own_page}))) {
    return BridgeReply::Error(RefusalText(*command));
  }

  Json args;
  // "args" must be a string holding JSON, e.g. "{\"value\":true}". When the field is absent, args
  // stays a null value.
  if (const auto field = parsed.find("args"); field != parsed.end()) {
    if (!field->is_string()) {
      return BridgeReply::Error("Arguments of command " + *command +
                                " are not sent as JSON text");
    }
    args = Json::parse(field->get_ref<const std::string&>(), nullptr,
                       /*allow_exceptions=*/false);
    if (args.is_discarded()) {
      return BridgeReply::Error("Arguments of command " + *command +
                                " are not valid JSON");
    }
  }

  if (is_service) return CallService(*command, {args, *page.window, page, app});
  // Non-service names reach the command handler even when the page has no window; the handler
  // decides whether it needs one.
  std::optional<BridgeReply> reply =
      HandleCommand({*command, page.window, app});
  if (reply) return *std::move(reply);
  return BridgeReply::Error("Command " + *command + " not found");
}

}  // namespace

BridgeReply HandleBridgeMessage(std::string_view message, BridgePage& page,
                                Application& app) {
  // Route and the services return errors as replies, so this only catches throws such as
  // allocation failures or JSON type errors.
  try {
    return Route(message, page, app);
  } catch (const std::exception& error) {
    return BridgeReply::Error(
        std::string("The shell failed to handle the bridge message: ") +
        error.what());
  }
}

}  // namespace krelvane
