// The program's own page commands: expand_window, collapse_window, quit_app.
// They are outside the page permissions: every page of the program may call
// them. Called on the main thread, one at a time.
#pragma once

#include <optional>
#include <string_view>

#include "bridge_reply.h"
#include "shell.h"

namespace krelvane {

struct CommandCall {
  std::string_view name;  // compared exactly and case-sensitively
  Window* window;         // hosting the calling page; nullptr if it has none
  Application& app;
};

// Handles a command it knows and answers it (null, or the shell's error when
// a window command has no window); nullopt for any other name, which the
// caller turns into "Command <name> not found". Arguments are never read.
std::optional<BridgeReply> HandleCommand(const CommandCall& call);

}  // namespace krelvane
