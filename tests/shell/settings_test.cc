/*
 * Pins the compiled-in application settings: identity strings, feature switches, the single
 * main-window record and the raw window icon. All are read through Settings and
 * MainWindowSettings.
 */
#include "settings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace krelvane {
namespace {

TEST(SettingsTest, IdentityAndSwitches) {
  const ApplicationSettings& s = Settings();
  EXPECT_EQ(s.product_name, "Krelvane Dezi Helper");
  EXPECT_EQ(s.version, "1.0.0");
  EXPECT_EQ(s.identifier, "com.krelvane.dirovorure");
  EXPECT_EQ(s.package_name, "krelvane-loot-helper");
  EXPECT_EQ(s.package_description, "Krelvane Dezi Helper Overlay");
  EXPECT_EQ(s.file_version.company_name, "krelvane");
  EXPECT_EQ(s.file_version.numeric_version,
            (std::array<uint16_t, 4>{1, 0, 0, 0}));
  EXPECT_TRUE(s.page_bridge);
  EXPECT_FALSE(s.content_security_policy);
  EXPECT_FALSE(s.tray_icon);
  EXPECT_EQ(s.page_folder, "../dist-web");
  ASSERT_EQ(s.icon_files.size(), 1u);
  EXPECT_EQ(s.icon_files[0], "icons/icon.ico");
}

TEST(SettingsTest, MainWindowRecord) {
  ASSERT_EQ(Settings().windows.size(), 1u);
  const WindowSettings& w = Settings().windows[0];
  // Compares addresses, so MainWindowSettings must return the stored record itself, not a copy.
  EXPECT_EQ(&w, &MainWindowSettings());
  EXPECT_EQ(w.label, "main");
  EXPECT_EQ(w.url, "index.html");
  EXPECT_EQ(w.title, "Krelvane Dezi Helper");
  EXPECT_EQ(w.x, 50.0);
  EXPECT_EQ(w.y, 50.0);
  // The window starts at kCollapsedSize, the same size that the collapse_window command sets.
  EXPECT_EQ((LogicalSize{w.width, w.height}), kCollapsedSize);
  // Flags in one table so a wrong one names itself.
  const std::pair<const char*, bool> flags[] = {
      {"create", w.create == true},
      {"dragDropEnabled", w.drag_drop_enabled == true},
      {"center", w.center == false},
      {"resizable", w.resizable == false},
      {"maximizable", w.maximizable == true},
      {"minimizable", w.minimizable == true},
      {"closable", w.closable == true},
      {"fullscreen", w.fullscreen == false},
      {"focus", w.focus == true},
      {"transparent", w.transparent == false},
      {"maximized", w.maximized == false},
      {"visible", w.visible == true},
      {"decorations", w.decorations == false},
      {"alwaysOnTop", w.always_on_top == true},
      {"contentProtected", w.content_protected == false},
      {"skipTaskbar", w.skip_taskbar == true},
      {"shadow", w.shadow == true},
      {"incognito", w.incognito == false},
      {"zoomHotkeysEnabled", w.zoom_hotkeys_enabled == false},
      {"devtools unset", !w.devtools.has_value()},
      {"dataDirectory unset", !w.data_directory.has_value()},
  };
  // Each key is the camelCase spelling rather than the C++ field name, and the failure message
  // prints that key.
  for (const auto& [name, holds] : flags) EXPECT_TRUE(holds) << name;
}

TEST(SettingsTest, WindowIconIsOpaqueRgba) {
  const auto icon = Settings().window_icon;
  // One byte per RGBA channel: kWindowIconSide squared pixels of four bytes each.
  ASSERT_EQ(icon.size(), size_t{kWindowIconSide} * kWindowIconSide * 4);
  bool opaque = true;
  // Alpha is the fourth byte of each pixel, so the bytes at indices 3, 7, 11 and onwards must all
  // be 255.
  for (size_t i = 3; i < icon.size(); i += 4) opaque &= icon[i] == 255;
  EXPECT_TRUE(opaque);
  // At least one byte strictly between 0 and 255 rules out an image whose colours all use only
  // full and empty channels.
  EXPECT_TRUE(std::any_of(icon.begin(), icon.end(), [](uint8_t b) {
    return b != 255 && b != 0;
  })) << "the icon should be a picture, not a blank";
}

}  // namespace
}  // namespace krelvane
