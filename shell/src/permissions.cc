/*
 * Decides whether the page may call a shell service named "plugin:area|operation". IsGranted
 * strips the prefix, splits at the first '|', finds the area by name in kGrantedAreas, then the
 * operation in that area's list. IsAllowed puts two origin checks ahead of that lookup.
 * GrantedCommands builds the same names back from the table, so every name it returns passes
 * IsGranted. The tables are constexpr arrays, and a static_assert ties their total size to
 * kGrantedCommandCount.
 */
#include "permissions.h"

#include <algorithm>
#include <array>
#include <span>

namespace krelvane {
namespace {

// One area of shell services and the operations of it that the page may
// call. The grant is core:default plus window start_dragging and
// set_ignore_cursor_events plus global-shortcut register and unregister,
// resolved here by hand so that the table is plain data.
struct Area {
  std::string_view name;
  // Views one of the constexpr arrays below, which have static storage, so the span stays valid
  // for the program's whole run.
  std::span<const std::string_view> operations;
};

// Operation names repeat across areas ("new", "set_icon", "is_enabled"). Lookup goes by area
// first, so each is granted only under its own area.
constexpr std::string_view kEvent[] = {"emit", "emit_to", "listen", "unlisten"};
constexpr std::string_view kWindow[] = {
    "get_all_windows",    "scale_factor",
    "inner_position",     "outer_position",
    "inner_size",         "outer_size",
    "is_fullscreen",      "is_minimized",
    "is_maximized",       "is_focused",
    "is_decorated",       "is_resizable",
    "is_maximizable",     "is_minimizable",
    "is_closable",        "is_visible",
    "is_enabled",         "title",
    "current_monitor",    "primary_monitor",
    "monitor_from_point", "available_monitors",
    "cursor_position",    "theme",
    "is_always_on_top",   "internal_toggle_maximize",
    "start_dragging",     "set_ignore_cursor_events"};
constexpr std::string_view kGlobalShortcut[] = {"register", "unregister"};
constexpr std::string_view kApp[] = {"version",        "name",
                                     "shell_version",  "identifier",
                                     "bundle_type",    "register_listener",
                                     "remove_listener"};
constexpr std::string_view kWebview[] = {"get_all_webviews", "webview_position",
                                         "webview_size",
                                         "internal_toggle_devtools"};
constexpr std::string_view kMenu[] = {"new",
                                      "append",
                                      "prepend",
                                      "insert",
                                      "remove",
                                      "remove_at",
                                      "items",
                                      "get",
                                      "popup",
                                      "create_default",
                                      "set_as_app_menu",
                                      "set_as_window_menu",
                                      "text",
                                      "set_text",
                                      "is_enabled",
                                      "set_enabled",
                                      "set_accelerator",
                                      "set_as_windows_menu_for_nsapp",
                                      "set_as_help_menu_for_nsapp",
                                      "is_checked",
                                      "set_checked",
                                      "set_icon"};
constexpr std::string_view kTray[] = {"new",
                                      "get_by_id",
                                      "remove_by_id",
                                      "set_icon",
                                      "set_menu",
                                      "set_tooltip",
                                      "set_title",
                                      "set_visible",
                                      "set_temp_dir_path",
                                      "set_icon_as_template",
                                      "set_show_menu_on_left_click"};
constexpr std::string_view kPath[] = {
    "resolve_directory", "resolve", "normalize", "join",
    "dirname",           "extname", "basename",  "is_absolute"};
constexpr std::string_view kImage[] = {"new", "from_bytes", "from_path", "rgba",
                                       "size"};
constexpr std::string_view kResources[] = {"close"};

// Area names must be unique, because the lookup takes the first match and a later duplicate's
// operations could never be granted. The list sizes add up to 4+28+2+7+4+22+11+8+5+1 = 92.
constexpr Area kGrantedAreas[] = {
    {"event", kEvent},
    {"window", kWindow},
    {"global-shortcut", kGlobalShortcut},
    {"app", kApp},
    {"webview", kWebview},
    {"menu", kMenu},
    {"tray", kTray},
    {"path", kPath},
    {"image", kImage},
    {"resources", kResources},
};

// constexpr so that the static_assert below runs at compile time. Adding or removing an operation
// without updating kGrantedCommandCount stops the build.
constexpr size_t CountGranted() {
  size_t count = 0;
  for (const Area& area : kGrantedAreas) count += area.operations.size();
  return count;
}
static_assert(CountGranted() == kGrantedCommandCount);

// Every entry carries the same window patterns; none uses a wildcard.
constexpr std::array<std::string_view, 1> kWindowPatterns{"main"};

// Splits area from operation at its first occurrence, so "plugin:a|b|c" yields operation "b|c",
// which no list contains.
constexpr char kAreaSeparator = '|';

bool IsGranted(std::string_view command) {
  // The prefix match is exact and case-sensitive, so "Plugin:event|emit" is refused.
  if (!command.starts_with(kServicePrefix)) return false;
  command.remove_prefix(kServicePrefix.size());
  const size_t separator = command.find(kAreaSeparator);
  if (separator == std::string_view::npos) return false;
  const std::string_view area_name = command.substr(0, separator);
  const std::string_view operation = command.substr(separator + 1);
  // The projection compares area_name against Area::name. For example,
  // "plugin:window|start_dragging" gives area "window" and operation "start_dragging", and both
  // are found.
  const auto area = std::ranges::find(kGrantedAreas, area_name, &Area::name);
  return area != std::ranges::end(kGrantedAreas) &&
         std::ranges::find(area->operations, operation) !=
             area->operations.end();
}

}  // namespace

bool IsAllowed(std::string_view command, const CallOrigin& origin) {
  // Short-circuits in order: a page not served from the private origin, or a window label other
  // than exactly "main", is refused before the command is parsed.
  return origin.own_page &&
         std::ranges::find(kWindowPatterns, origin.window_label) !=
             kWindowPatterns.end() &&
         IsGranted(command);
}

// For example, "plugin:window|close" gives "Command plugin:window|close not allowed by ACL". The
// command is copied verbatim, unescaped.
std::string RefusalText(std::string_view command) {
  std::string text = "Command ";
  text += command;
  text += " not allowed by ACL";
  return text;
}

std::vector<std::string> GrantedCommands() {
  std::vector<std::string> names;
  // The static_assert guarantees exactly this many names, so push_back never reallocates.
  names.reserve(kGrantedCommandCount);
  for (const Area& area : kGrantedAreas) {
    for (std::string_view operation : area.operations) {
      // Rebuilds the full name as prefix, area, separator, operation, the inverse of IsGranted's
      // split.
      std::string name(kServicePrefix);
      name += area.name;
      name += kAreaSeparator;
      name += operation;
      names.push_back(std::move(name));
    }
  }
  return names;
}

}  // namespace krelvane
