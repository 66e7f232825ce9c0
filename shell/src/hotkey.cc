/*
 * Turns each hotkey press into one "toggle" event; releases are dropped.
 */
#include "hotkey.h"

namespace krelvane {

HotkeyService::Handler MakeToggleHandler(EventBroadcast& events) {
  return [&events](KeyState state) {
    if (state == KeyState::kPressed) events.Emit(kToggleEvent, "null");
  };
}

}  // namespace krelvane
