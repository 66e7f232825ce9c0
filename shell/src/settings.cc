/*
 * Builds the program's built-in settings: one main window record and the application record that
 * refers to it. The window record is constexpr and checked at compile time against the collapsed
 * page size. The application record is a function-local static, made on the first call to Settings
 * and returned by reference afterwards. Settings().windows and MainWindowSettings both refer to
 * the one kWindows array.
 */
#include "settings.h"

// Icon pixels with C linkage, defined outside this file; the span at window_icon gives them the
// length kWindowIconSide squared times four RGBA bytes, 256 × 256 × 4 = 262144.
extern "C" const unsigned char krelvane_window_icon[];

namespace krelvane {
namespace {

constexpr WindowSettings kMainWindow{
    .label = "main",
    .create = true,
    .url = "index.html",
    .drag_drop_enabled = true,
    .center = false,
    .x = 50,
    .y = 50,
    .width = kCollapsedSize.width,
    .height = kCollapsedSize.height,
    .resizable = false,
    .maximizable = true,
    .minimizable = true,
    .closable = true,
    .title = "Krelvane Dezi Helper",
    .fullscreen = false,
    .focus = true,
    .transparent = false,
    .maximized = false,
    .visible = true,
    .decorations = false,
    .always_on_top = true,
    .content_protected = false,
    .skip_taskbar = true,
    .shadow = true,
    .incognito = false,
    .zoom_hotkeys_enabled = false,
    .devtools = std::nullopt,
    .data_directory = std::nullopt,
};
// The page starts collapsed, so the window must start at the collapsed size.
static_assert(LogicalSize{kMainWindow.width, kMainWindow.height} ==
              kCollapsedSize);

// The windows span and MainWindowSettings point into this array, so it must have static lifetime;
// a span over a temporary would dangle.
constexpr std::array kWindows{kMainWindow};
constexpr std::array<std::string_view, 1> kIconFiles{"icons/icon.ico"};

}  // namespace

const ApplicationSettings& Settings() {
  static const ApplicationSettings settings{
      .product_name = "Krelvane Dezi Helper",
      .version = "1.0.0",
      .identifier = "com.krelvane.dirovorure",
      .package_name = "krelvane-loot-helper",
      .package_description = "Krelvane Dezi Helper Overlay",
      .file_version = {.product_name = "Krelvane Dezi Helper",
                       .file_description = "Krelvane Dezi Helper",
                       .company_name = "krelvane",
                       .version = "1.0.0",
                       .numeric_version = {1, 0, 0, 0}},
      .windows = kWindows,
      .page_bridge = true,
      .content_security_policy = std::nullopt,
      .tray_icon = false,
      .window_icon = {krelvane_window_icon,
                      kWindowIconSide * kWindowIconSide * 4},
      .icon_files = kIconFiles,
      .page_folder = "../dist-web",
  };
  return settings;
}

const WindowSettings& MainWindowSettings() { return kWindows.front(); }

}  // namespace krelvane
