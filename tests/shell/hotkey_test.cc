/*
 * Checks that the handler from MakeToggleHandler emits one toggle event with payload null for each
 * press and nothing for each release. It needs no window, so the application is built without one.
 */
#include "hotkey.h"

#include <gtest/gtest.h>

#include <vector>

#include "fake_shell.h"

namespace krelvane {
namespace {

using testing::EmittedEvent;
using testing::FakeApplication;

TEST(ToggleHandlerTest, EachPressEmitsOneToggleAndReleasesNothing) {
  FakeApplication app(nullptr);
  const HotkeyService::Handler handler = MakeToggleHandler(app);

  handler(KeyState::kPressed);
  EXPECT_EQ(app.emitted, (std::vector<EmittedEvent>{{"toggle", "null"}}));

  handler(KeyState::kReleased);
  EXPECT_EQ(app.emitted.size(), 1u);

  handler(KeyState::kPressed);
  handler(KeyState::kReleased);
  EXPECT_EQ(app.emitted, (std::vector<EmittedEvent>{{"toggle", "null"},
                                                    {"toggle", "null"}}));
}

}  // namespace
}  // namespace krelvane
