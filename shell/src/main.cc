// Composes the application from its fixed parts and runs it. Every fatal
// start-up error ends here, in one place.

#include <cstdio>
#include <string>

#include "packed_files.h"
#include "platform/platform.h"
#include "settings.h"
#include "setup.h"

namespace {

int Fatal(const krelvane::Status& error) {
  const std::string message =
      "An error occurred while running the application: " + error.message();
  std::fprintf(stderr, "%s\n", message.c_str());
  krelvane::ShowFatalError(std::string(krelvane::Settings().product_name),
                           message);
  return 1;
}

}  // namespace

int main() {
  const krelvane::ApplicationSettings& settings = krelvane::Settings();
  krelvane::Status error = krelvane::Status::Ok();
  std::unique_ptr<krelvane::PlatformShell> shell =
      krelvane::CreatePlatformShell(settings, krelvane::BuiltInPackedFiles(),
                                    &error);
  if (!shell) return Fatal(error);

  int exit_code = 0;
  error = shell->Run(krelvane::RunSetup, &exit_code);
  if (!error.ok()) {
    shell.reset();  // the window goes before the message shows
    return Fatal(error);
  }
  return exit_code;
}
