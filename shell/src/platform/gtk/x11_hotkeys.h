// System-wide hotkeys on X11: passive key grabs on the root window, made
// through a display connection of the service's own. GTK's X error handler
// swallows errors on its connection, which would hide a grab that the server
// refused because another program holds the combination.
//
// Create, use and destroy the service on the main thread: key events are read
// on the default GLib main context, so handlers run there, one at a time, and
// must not register hotkeys themselves. Destroying the service closes its
// connection, which releases its grabs.
#pragma once

#include <memory>
#include <vector>

#include "shell.h"

struct _XDisplay;  // Xlib's Display, kept out of this header with its macros

namespace krelvane {

class X11HotkeyService final : public HotkeyService {
 public:
  // Connects to `display_name`, or to $DISPLAY when it is nullptr. Fails with
  // a text for a person when no display can be reached.
  static Status Open(const char* display_name,
                     std::unique_ptr<X11HotkeyService>* service);

  X11HotkeyService(const X11HotkeyService&) = delete;
  X11HotkeyService& operator=(const X11HotkeyService&) = delete;
  ~X11HotkeyService() override;

  // Alt is Mod1 and Super is Mod4, as on every common keymap. The key must be
  // an upper-case letter or a digit. Caps Lock and Num Lock do not matter.
  Status Register(Hotkey hotkey, Handler handler) override;

 private:
  struct Grab {
    unsigned keycode;
    unsigned modifiers;  // X modifier mask
    Handler handler;
    bool down;  // pressed and not yet released: repeats are not reported
  };

  X11HotkeyService(_XDisplay* display, unsigned num_lock_mask);

  void DeliverPendingEvents();

  _XDisplay* const display_;
  const unsigned num_lock_mask_;  // 0 when no key is Num Lock
  unsigned source_id_ = 0;
  std::vector<Grab> grabs_;
};

}  // namespace krelvane
