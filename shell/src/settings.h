// The program's fixed, built-in settings. Nothing reads configuration at run
// time: one immutable ApplicationSettings value, made before the event loop
// runs and only read afterwards (from any thread).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace krelvane {

// Sizes and positions are logical pixels; the shell multiplies them by the
// display's scale factor.
struct LogicalSize {
  double width;
  double height;
  friend constexpr bool operator==(LogicalSize, LogicalSize) = default;
};

inline constexpr LogicalSize kCollapsedSize{70, 70};
inline constexpr LogicalSize kExpandedSize{520, 580};

// One window record. Optional members that hold no value are "not set".
struct WindowSettings {
  std::string_view label;
  bool create;
  std::string_view url;  // a path inside the packed page files
  bool drag_drop_enabled;
  bool center;
  std::optional<double> x;
  std::optional<double> y;
  double width;
  double height;
  bool resizable;  // by the user; the program always may
  bool maximizable;
  bool minimizable;
  bool closable;
  std::string_view title;
  bool fullscreen;
  bool focus;
  bool transparent;
  bool maximized;
  bool visible;
  bool decorations;
  bool always_on_top;
  bool content_protected;
  bool skip_taskbar;
  bool shadow;
  bool incognito;
  bool zoom_hotkeys_enabled;
  std::optional<bool> devtools;
  std::optional<std::string_view> data_directory;  // unset: per-user default
};

struct FileVersionInfo {
  std::string_view product_name;
  std::string_view file_description;
  std::string_view company_name;
  std::string_view version;  // product and file version
  std::array<uint16_t, 4> numeric_version;
};

inline constexpr int kWindowIconSide = 256;

struct ApplicationSettings {
  std::string_view product_name;
  std::string_view version;
  std::string_view identifier;  // also names the web view's profile folder
  std::string_view package_name;
  std::string_view package_description;
  FileVersionInfo file_version;
  std::span<const WindowSettings> windows;
  bool page_bridge;
  std::optional<std::string_view> content_security_policy;
  bool tray_icon;
  // RGBA, kWindowIconSide squared, every pixel opaque; made at build time
  // from the first entry of icon_files.
  std::span<const uint8_t> window_icon;
  std::span<const std::string_view> icon_files;
  std::string_view page_folder;  // relative to shell/
};

const ApplicationSettings& Settings();

// The record of the one window, labelled "main".
const WindowSettings& MainWindowSettings();

}  // namespace krelvane
