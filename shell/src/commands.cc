#include "commands.h"

#include <string>
#include <string_view>

#include "settings.h"

namespace krelvane {
namespace {

using Action = BridgeReply (*)(const CommandCall& call);

struct Command {
  std::string_view name;
  Action action;
};

// Best effort: a resize the shell cannot carry out is neither retried nor
// reported, and the page ignores the answer anyway.
BridgeReply ResizeCallingWindow(const CommandCall& call, LogicalSize size) {
  if (call.window == nullptr) {
    return BridgeReply::Error("Command " + std::string(call.name) +
                              " needs a window, and the calling page has none");
  }
  call.window->SetInnerSize(size);
  return BridgeReply::Null();
}

// Looked up in this order; a name matches only character for character.
constexpr Command kCommands[] = {
    {"expand_window",
     [](const CommandCall& call) {
       return ResizeCallingWindow(call, kExpandedSize);
     }},
    {"collapse_window",
     [](const CommandCall& call) {
       return ResizeCallingWindow(call, kCollapsedSize);
     }},
    {"quit_app",
     [](const CommandCall& call) {
       call.app.RequestExit(0);
       return BridgeReply::Null();
     }},
};

}  // namespace

std::optional<BridgeReply> HandleCommand(const CommandCall& call) {
  for (const Command& command : kCommands) {
    if (command.name == call.name) return command.action(call);
  }
  return std::nullopt;
}

}  // namespace krelvane
