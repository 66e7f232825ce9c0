// The setup step: runs once on the main thread, right after window "main"
// has been created and before any page command is handled.
#pragma once

#include "shell.h"

namespace krelvane {

inline constexpr std::string_view kMainWindowLabel = "main";

// Finds "main" ("Window not found" if absent), switches its cursor
// pass-through off (outcome ignored), and registers the toggle hotkey (its
// failure fails the step with the hotkey service's text).
Status RunSetup(Application& app);

}  // namespace krelvane
