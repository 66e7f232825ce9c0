/*
 * Checks the command permission table. GrantedCommands lists names of the form
 * plugin:area|command. IsAllowed grants a listed name only to the origin that kMainOwnPage
 * describes. RefusalText builds the message for a refused command. Names must match exactly, with
 * no case folding or trimming.
 */
#include "permissions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace krelvane {
namespace {

// The one origin the tests expect to be granted: label main with the flag set. Changing either
// field gets a refusal.
constexpr CallOrigin kMainOwnPage{"main", true};

TEST(PermissionsTest, GrantsTheResolvedTableByArea) {
  const std::vector<std::string> names = GrantedCommands();
  ASSERT_EQ(names.size(), kGrantedCommandCount);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(),
            names.size())
      << "a name is listed twice";

  std::map<std::string, int> per_area;
  for (const std::string& name : names) {
    ASSERT_TRUE(name.starts_with("plugin:")) << name;
    const size_t bar = name.find('|');
    ASSERT_NE(bar, std::string::npos) << name;
    // Seven is the length of plugin:, so for plugin:event|listen the bar is at 12 and substr(7, 5)
    // gives event.
    ++per_area[name.substr(7, bar - 7)];
  }
  // These counts add up to 92, which the size assertion above ties to kGrantedCommandCount.
  EXPECT_EQ(per_area, (std::map<std::string, int>{{"event", 4},
                                                  {"window", 28},
                                                  {"global-shortcut", 2},
                                                  {"app", 7},
                                                  {"webview", 4},
                                                  {"menu", 22},
                                                  {"tray", 11},
                                                  {"path", 8},
                                                  {"image", 5},
                                                  {"resources", 1}}));
}

TEST(PermissionsTest, EveryGrantedNameIsAllowedOnlyToMainFromItsOwnPage) {
  for (const std::string& name : GrantedCommands()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(IsAllowed(name, kMainOwnPage));
    // The same name is refused with the flag cleared, for another label, for a label in different
    // case and for an empty label.
    EXPECT_FALSE(IsAllowed(name, {"main", false}));
    EXPECT_FALSE(IsAllowed(name, {"other", true}));
    EXPECT_FALSE(IsAllowed(name, {"Main", true}));
    EXPECT_FALSE(IsAllowed(name, {"", true}));
  }
}

// The services that the page and its bridge call, spelt as they call them.
TEST(PermissionsTest, GrantsTheServicesThePageCalls) {
  for (const char* name : {"plugin:event|listen", "plugin:event|unlisten",
                           "plugin:window|start_dragging",
                           "plugin:window|set_ignore_cursor_events",
                           "plugin:global-shortcut|register",
                           "plugin:global-shortcut|unregister"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(IsAllowed(name, kMainOwnPage));
  }
}

TEST(PermissionsTest, RefusesNamesOutsideTheTable) {
  // Near misses of granted names: commands of listed areas that are not in the table, wrong case,
  // added spaces or a newline, doubled or missing parts, wrong separators, a bare command name and
  // the empty string.
  for (const char* name : {
           "plugin:window|set_size",
           "plugin:window|close",
           "plugin:window|create",
           "plugin:window|set_position",
           "plugin:window|hide",
           "plugin:global-shortcut|unregister_all",
           "plugin:global-shortcut|is_registered",
           "plugin:nothing|x",
           "plugin:webview|set_webview_size",
           "plugin:Window|title",
           "plugin:window|Title",
           "plugin:window|title ",
           " plugin:window|title",
           "plugin:window|title|title",
           "plugin:window title",
           "plugin:window|",
           "plugin:|title",
           "plugin:",
           "window|title",
           "plugin:window:title",
           "plugin:event|emit\n",
           "expand_window",
           "",
       }) {
    SCOPED_TRACE(std::string("\"") + name + "\"");
    EXPECT_FALSE(IsAllowed(name, kMainOwnPage));
  }
}

TEST(PermissionsTest, RefusalTextNamesTheCommand) {
  // The message is the full command name inside a fixed sentence, whether or not its area exists.
  EXPECT_EQ(RefusalText("plugin:window|set_size"),
            "Command plugin:window|set_size not allowed by ACL");
  EXPECT_EQ(RefusalText("plugin:nothing|x"),
            "Command plugin:nothing|x not allowed by ACL");
}

}  // namespace
}  // namespace krelvane
