#include "setup.h"

#include <gtest/gtest.h>

#include <vector>

#include "fake_shell.h"

namespace krelvane {
namespace {

using testing::EmittedEvent;
using testing::FakeApplication;
using testing::FakeWindow;

TEST(SetupTest, FailsWithoutWindowMain) {
  FakeWindow other("other");
  FakeApplication app(&other);

  const Status status = RunSetup(app);

  EXPECT_FALSE(status.ok());
  EXPECT_EQ(status.message(), "Window not found");
  // No registration was attempted, so the window lookup happens before the hotkey is registered.
  EXPECT_TRUE(app.hotkey_service.registrations.empty());
}

TEST(SetupTest, SwitchesPassThroughOffAndRegistersAltI) {
  FakeWindow main;
  FakeApplication app(&main);

  ASSERT_TRUE(RunSetup(app).ok());

  EXPECT_EQ(main.ignore_cursor_events, std::vector<bool>{false});
  ASSERT_EQ(app.hotkey_service.registrations.size(), 1u);
  const auto& registration = app.hotkey_service.registrations[0];
  EXPECT_EQ(registration.hotkey.modifiers, Modifier::kAlt);
  EXPECT_EQ(registration.hotkey.key, 'I');

  // The registered handler behaves like the one from MakeToggleHandler: a press emits, a release
  // does not.
  registration.handler(KeyState::kPressed);
  registration.handler(KeyState::kReleased);
  EXPECT_EQ(app.emitted, (std::vector<EmittedEvent>{{"toggle", "null"}}));
}

TEST(SetupTest, IgnoresAFailedPassThroughSwitch) {
  FakeWindow main;
  main.ignore_cursor_result = Status::Error("no can do");
  FakeApplication app(&main);

  EXPECT_TRUE(RunSetup(app).ok());
  EXPECT_EQ(app.hotkey_service.registrations.size(), 1u);
}

TEST(SetupTest, FailsWithTheHotkeyServicesText) {
  FakeWindow main;
  FakeApplication app(&main);
  app.hotkey_service.register_result =
      Status::Error("Alt+I is already taken by another program");

  const Status status = RunSetup(app);

  EXPECT_FALSE(status.ok());
  // The hotkey service's message is passed through unchanged.
  EXPECT_EQ(status.message(), "Alt+I is already taken by another program");
}

}  // namespace
}  // namespace krelvane
