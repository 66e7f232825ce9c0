/*
 * Finds window main, turns its cursor pass-through off ignoring that result, then registers the
 * toggle hotkey.
 */
#include "setup.h"

#include "hotkey.h"

namespace krelvane {

Status RunSetup(Application& app) {
  Window* main = app.FindWindow(kMainWindowLabel);
  if (!main) return Status::Error("Window not found");
  main->SetIgnoreCursorEvents(false);
  return app.hotkeys().Register(kToggleHotkey, MakeToggleHandler(app));
}

}  // namespace krelvane
