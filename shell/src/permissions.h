// What the page may call of the shell's own services ("plugin:" names): a
// fixed table, resolved at build time, read-only and safe from any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace krelvane {

inline constexpr std::string_view kServicePrefix = "plugin:";

// How many full command names the table grants.
inline constexpr size_t kGrantedCommandCount = 92;

// Who sent a call.
struct CallOrigin {
  std::string_view window_label;
  bool own_page;  // the page was served from the program's private origin
};

// True when `command` (a full "plugin:area|operation" name) is granted to a
// window matching the entry's patterns (only "main") and the call comes from
// the program's own page. Anything else, unknown names included, is refused.
bool IsAllowed(std::string_view command, const CallOrigin& origin);

// "Command <command> not allowed by ACL".
std::string RefusalText(std::string_view command);

// Every granted full command name, in table order.
std::vector<std::string> GrantedCommands();

}  // namespace krelvane
