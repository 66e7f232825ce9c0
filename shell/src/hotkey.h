// The toggle hotkey: Alt+I anywhere in the system sends "toggle" to the page.
#pragma once

#include "shell.h"

namespace krelvane {

inline constexpr Hotkey kToggleHotkey{Modifier::kAlt, 'I'};
inline constexpr std::string_view kToggleEvent = "toggle";

// Called by the hotkey service, on any thread. A press emits one "toggle"
// with a null payload through `events`; a release does nothing. Keeps no
// state, so it needs no locking. `events` must outlive the handler.
HotkeyService::Handler MakeToggleHandler(EventBroadcast& events);

}  // namespace krelvane
