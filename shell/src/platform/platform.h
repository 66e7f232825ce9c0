// The entry's view of the platform: one implementation per platform folder
// (platform/gtk today), chosen by the build. Nothing else of the program
// names a platform.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "packed_files.h"
#include "settings.h"
#include "shell.h"

namespace krelvane {

class PlatformShell : public Application {
 public:
  using SetupStep = std::function<Status(Application&)>;

  // Runs the event loop on the calling (main) thread. When the loop is
  // ready, creates the windows whose record says `create`, then runs
  // `setup`; if either fails the loop ends and the failure is returned.
  // Otherwise returns Ok once the loop has ended, with the requested exit
  // code in `exit_code`.
  virtual Status Run(const SetupStep& setup, int* exit_code) = 0;
};

// Opens the display and starts the shell's services, the hotkey service
// among them. On failure returns nullptr and sets `error`. `settings` and
// `files` must outlive the shell.
std::unique_ptr<PlatformShell> CreatePlatformShell(
    const ApplicationSettings& settings, const PackedFileSet& files,
    Status* error);

// Shows a fatal start-up message to the user in the platform's way; does
// nothing where no display could be opened.
void ShowFatalError(const std::string& title, const std::string& message);

}  // namespace krelvane
