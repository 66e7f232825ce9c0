// Checks and routes one message that the page sent through its bridge.
// Main thread only. Never throws: every fault becomes an error reply, and
// the bridge keeps serving.
//
// A message is the JSON text of an object {"command": string, "args": string}
// where "args" (optional) is itself JSON text; the whole text is at most
// kMaxMessageBytes.
#pragma once

#include <cstddef>
#include <string_view>

#include "bridge_reply.h"
#include "events.h"
#include "shell.h"

namespace krelvane {

inline constexpr size_t kMaxMessageBytes = 64 * 1024;

// The calling page as the shell knows it.
struct BridgePage {
  Window* window;  // hosting window; nullptr if none
  bool own_page;   // served from the program's private origin
  EventListeners& listeners;
};

// Order of work: message shape, then for "plugin:" names the permission
// table (before the arguments are read), then the arguments, then the shell
// service or, for other names, the command handler.
BridgeReply HandleBridgeMessage(std::string_view message, BridgePage& page,
                                Application& app);

}  // namespace krelvane
