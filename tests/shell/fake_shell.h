// Small recording fakes of the shell's platform interfaces, for the tests of
// the pure logic. Each records what it was asked and answers with a Status
// the test chooses.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell.h"

namespace krelvane::testing {

class FakeWindow : public Window {
 public:
  explicit FakeWindow(std::string label = "main") : label_(std::move(label)) {}

  const std::string& label() const override { return label_; }

  Status SetInnerSize(LogicalSize size) override {
    inner_sizes.push_back(size);
    return resize_result;
  }
  Status SetIgnoreCursorEvents(bool ignore) override {
    ignore_cursor_events.push_back(ignore);
    return ignore_cursor_result;
  }
  Status StartDragging() override {
    ++drag_requests;
    return drag_result;
  }

  std::vector<LogicalSize> inner_sizes;
  std::vector<bool> ignore_cursor_events;
  int drag_requests = 0;

  Status resize_result = Status::Ok();
  Status ignore_cursor_result = Status::Ok();
  Status drag_result = Status::Ok();

 private:
  std::string label_;
};

struct EmittedEvent {
  std::string event;
  std::string payload_json;
  friend bool operator==(const EmittedEvent&, const EmittedEvent&) = default;
};

class FakeHotkeyService : public HotkeyService {
 public:
  struct Registration {
    Hotkey hotkey;
    Handler handler;
  };

  Status Register(Hotkey hotkey, Handler handler) override {
    registrations.push_back({hotkey, std::move(handler)});
    return register_result;
  }

  std::vector<Registration> registrations;
  Status register_result = Status::Ok();
};

class FakeApplication : public Application {
 public:
  // `window` may be nullptr: the application then has no window at all.
  explicit FakeApplication(Window* window) : window_(window) {}

  void Emit(std::string_view event, std::string_view payload_json) override {
    emitted.push_back({std::string(event), std::string(payload_json)});
  }
  Window* FindWindow(std::string_view label) override {
    return window_ != nullptr && window_->label() == label ? window_ : nullptr;
  }
  HotkeyService& hotkeys() override { return hotkey_service; }
  void RequestExit(int code) override { exit_codes.push_back(code); }

  std::vector<EmittedEvent> emitted;
  std::vector<int> exit_codes;
  FakeHotkeyService hotkey_service;

 private:
  Window* window_;
};

}  // namespace krelvane::testing
