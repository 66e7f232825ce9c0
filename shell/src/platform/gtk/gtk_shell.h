// The Linux/X11 shell: GTK 3 windows holding WebKitGTK web views, the page
// served from the packed files under a private origin, the page bridge, and
// the X11 hotkey service. One per process; main thread only, except Emit.
#pragma once

#include <webkit2/webkit2.h>

#include <memory>
#include <string>
#include <vector>

#include "events.h"
#include "platform/platform.h"

namespace krelvane {

class GtkPageWindow;

class GtkShell final : public PlatformShell {
 public:
  // As CreatePlatformShell.
  static std::unique_ptr<GtkShell> Create(const ApplicationSettings& settings,
                                          const PackedFileSet& files,
                                          Status* error);
  ~GtkShell() override;

  Status Run(const SetupStep& setup, int* exit_code) override;

  Window* FindWindow(std::string_view label) override;
  HotkeyService& hotkeys() override { return *hotkeys_; }
  void RequestExit(int code) override;
  void Emit(std::string_view event, std::string_view payload_json) override;

  // The private origin that the page is served from.
  static constexpr std::string_view kOrigin = "app://localhost";

 private:
  GtkShell(const ApplicationSettings& settings, const PackedFileSet& files,
           std::unique_ptr<HotkeyService> hotkeys);

  void OnReady(const SetupStep& setup);
  void CreateWindows();
  void EmitOnMainThread(const std::string& event, const std::string& payload);
  void Quit(int code, Status failure);

  const ApplicationSettings& settings_;
  const PackedFileSet& files_;
  std::unique_ptr<HotkeyService> hotkeys_;
  WebKitWebContext* context_ = nullptr;  // owned
  std::vector<std::unique_ptr<GtkPageWindow>> windows_;
  bool running_ = false;
  bool quitting_ = false;
  int exit_code_ = 0;
  Status failure_ = Status::Ok();
};

}  // namespace krelvane
