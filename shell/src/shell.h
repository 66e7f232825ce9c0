// What the program needs of a desktop web-view shell. The pure logic talks
// only to these interfaces; platform/gtk implements them for Linux/X11, and
// another platform adds a folder of its own beside it.
//
// Unless a method says otherwise, call it on the main thread, which runs the
// shell's event loop. Objects handed out by the shell are owned by it and
// live until the process ends.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "settings.h"
#include "status.h"

namespace krelvane {

class Window {
 public:
  virtual ~Window() = default;

  virtual const std::string& label() const = 0;

  // Sets the inner (page) size; the top-left corner stays where it is, and
  // the user still cannot resize the window by its edges.
  virtual Status SetInnerSize(LogicalSize size) = 0;

  // When on, pointer input passes through the window to what lies below.
  virtual Status SetIgnoreCursorEvents(bool ignore) = 0;

  // Moves the window with the pointer until the primary button is released.
  // Fails, and does nothing, when that button is no longer down.
  virtual Status StartDragging() = 0;
};

// Delivers a named event to every listener of the application.
class EventBroadcast {
 public:
  virtual ~EventBroadcast() = default;

  // Callable from any thread. `payload_json` is JSON text ("null" for none).
  // Delivery is best effort: an event with no listener is dropped.
  virtual void Emit(std::string_view event, std::string_view payload_json) = 0;
};

enum class Modifier : unsigned {
  kNone = 0,
  kAlt = 1 << 0,
  kControl = 1 << 1,
  kShift = 1 << 2,
  kSuper = 1 << 3,
};

struct Hotkey {
  Modifier modifiers;  // exactly these, no others
  char key;            // an upper-case letter
};

enum class KeyState { kPressed, kReleased };

// System-wide hotkeys. Auto-repeat is filtered out: one press per hold.
class HotkeyService {
 public:
  using Handler = std::function<void(KeyState)>;

  virtual ~HotkeyService() = default;

  // Fails when the combination is already held by any registration in the
  // system, this program's own included. The handler may be called on any
  // thread; it is kept until the process ends.
  virtual Status Register(Hotkey hotkey, Handler handler) = 0;
};

class Application : public EventBroadcast {
 public:
  // nullptr when no window has that label.
  virtual Window* FindWindow(std::string_view label) = 0;

  virtual HotkeyService& hotkeys() = 0;

  // Ends the event loop; the process then exits with `code`. If the loop is
  // already gone, exits at once.
  virtual void RequestExit(int code) = 0;
};

}  // namespace krelvane
