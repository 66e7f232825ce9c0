#include "x11_hotkeys.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <glib-unix.h>
#include <glib.h>

// Xlib defines Status as a macro for int, which would hide krelvane::Status.
#undef Status

#include <array>
#include <exception>
#include <string>
#include <utility>

namespace krelvane {
namespace {

struct ModifierKey {
  Modifier modifier;
  unsigned mask;
  const char* name;
};

// In the order their names are written, as in "Ctrl+Alt+I".
constexpr ModifierKey kModifierKeys[] = {
    {Modifier::kControl, ControlMask, "Ctrl"},
    {Modifier::kAlt, Mod1Mask, "Alt"},
    {Modifier::kShift, ShiftMask, "Shift"},
    {Modifier::kSuper, Mod4Mask, "Super"},
};

constexpr unsigned kAllModifierMasks = ShiftMask | LockMask | ControlMask |
                                       Mod1Mask | Mod2Mask | Mod3Mask |
                                       Mod4Mask | Mod5Mask;

std::string HotkeyName(Hotkey hotkey) {
  std::string name;
  for (const ModifierKey& key : kModifierKeys) {
    if (static_cast<unsigned>(hotkey.modifiers) &
        static_cast<unsigned>(key.modifier)) {
      name += key.name;
      name += '+';
    }
  }
  name += hotkey.key;
  return name;
}

// False when a bit names no modifier that this service knows.
bool ToModifierMask(Modifier modifiers, unsigned* mask) {
  unsigned remaining = static_cast<unsigned>(modifiers);
  *mask = 0;
  for (const ModifierKey& key : kModifierKeys) {
    const auto bit = static_cast<unsigned>(key.modifier);
    if (remaining & bit) {
      *mask |= key.mask;
      remaining &= ~bit;
    }
  }
  return remaining == 0;
}

// Latin-1 keysyms equal their character codes; a letter key is named by the
// keysym of its lower-case letter.
bool ToKeysym(char key, KeySym* keysym) {
  if (key >= 'A' && key <= 'Z') {
    *keysym = static_cast<KeySym>(key - 'A' + 'a');
    return true;
  }
  if (key >= '0' && key <= '9') {
    *keysym = static_cast<KeySym>(key);
    return true;
  }
  return false;
}

unsigned NumLockMask(Display* display) {
  const KeyCode num_lock = XKeysymToKeycode(display, XK_Num_Lock);
  XModifierKeymap* map = XGetModifierMapping(display);
  if (map == nullptr) return 0;
  unsigned mask = 0;
  for (int modifier = 0; modifier < 8 && num_lock != 0; ++modifier) {
    for (int i = 0; i < map->max_keypermod; ++i) {
      if (map->modifiermap[modifier * map->max_keypermod + i] == num_lock) {
        mask = 1u << modifier;
      }
    }
  }
  XFreeModifiermap(map);
  return mask;
}

// Xlib reports errors through one process-wide handler. While a grab is
// checked, the errors of the service's own connection are caught here and
// every other connection's go on to the handler that was there before.
class ErrorTrap {
 public:
  explicit ErrorTrap(Display* display) {
    display_ = display;
    error_code_ = Success;
    previous_ = XSetErrorHandler(&ErrorTrap::Record);
  }
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;
  ~ErrorTrap() {
    XSetErrorHandler(previous_);
    display_ = nullptr;
  }

  // The first error of the connection since the trap was set, or Success.
  // Call after XSync, so that the server has answered every request.
  int error_code() const { return error_code_; }

 private:
  static int Record(Display* display, XErrorEvent* error) {
    if (display != display_) {
      return previous_ != nullptr ? previous_(display, error) : 0;
    }
    if (error_code_ == Success) error_code_ = error->error_code;
    return 0;
  }

  // Main thread only, like every Xlib call of this service.
  static inline Display* display_ = nullptr;
  static inline int error_code_ = Success;
  static inline XErrorHandler previous_ = nullptr;
};

std::string ErrorText(Display* display, int code) {
  std::array<char, 256> text{};
  XGetErrorText(display, code, text.data(), static_cast<int>(text.size()));
  return text.data();
}

}  // namespace

Status X11HotkeyService::Open(const char* display_name,
                              std::unique_ptr<X11HotkeyService>* service) {
  Display* display = XOpenDisplay(display_name);
  if (display == nullptr) {
    const std::string name = XDisplayName(display_name);
    return Status::Error(
        "Cannot connect to the X display " +
        (name.empty() ? std::string("(DISPLAY is not set)") : name) +
        " for the global hotkey");
  }
  // Without this a held key would arrive as a stream of releases and presses.
  XkbSetDetectableAutoRepeat(display, True, nullptr);
  service->reset(new X11HotkeyService(display, NumLockMask(display)));
  return Status::Ok();
}

X11HotkeyService::X11HotkeyService(_XDisplay* display, unsigned num_lock_mask)
    : display_(display), num_lock_mask_(num_lock_mask) {
  source_id_ = g_unix_fd_add(
      ConnectionNumber(display_), G_IO_IN,
      [](int, GIOCondition, void* service) -> gboolean {
        static_cast<X11HotkeyService*>(service)->DeliverPendingEvents();
        return G_SOURCE_CONTINUE;
      },
      this);
}

X11HotkeyService::~X11HotkeyService() {
  g_source_remove(source_id_);
  XCloseDisplay(display_);
}

Status X11HotkeyService::Register(Hotkey hotkey, Handler handler) {
  const std::string name = HotkeyName(hotkey);
  unsigned modifiers = 0;
  KeySym keysym = 0;
  if (!ToModifierMask(hotkey.modifiers, &modifiers) ||
      !ToKeysym(hotkey.key, &keysym)) {
    return Status::Error("Hotkey " + name +
                         " is not a modifier set with a letter A-Z or a digit");
  }
  const KeyCode keycode = XKeysymToKeycode(display_, keysym);
  if (keycode == 0) {
    return Status::Error("No key of this keyboard gives the hotkey " + name);
  }
  for (const Grab& grab : grabs_) {
    if (grab.keycode == keycode && grab.modifiers == modifiers) {
      return Status::Error(name + " is already registered by this program");
    }
  }

  // A grab matches the modifier state exactly, so the lock keys each need a
  // grab of their own. Without a Num Lock key two of them coincide, which X
  // takes as the same grab made twice.
  const unsigned lock_variants[] = {0, LockMask, num_lock_mask_,
                                    LockMask | num_lock_mask_};
  const ::Window root = DefaultRootWindow(display_);
  int error_code = Success;
  {
    ErrorTrap trap(display_);
    for (unsigned locks : lock_variants) {
      XGrabKey(display_, keycode, modifiers | locks, root, False, GrabModeAsync,
               GrabModeAsync);
    }
    XSync(display_, False);
    error_code = trap.error_code();
  }
  if (error_code != Success) {
    // Ungrabbing releases only this connection's grabs, never another's.
    for (unsigned locks : lock_variants) {
      XUngrabKey(display_, keycode, modifiers | locks, root);
    }
    XSync(display_, False);
    if (error_code == BadAccess) {
      return Status::Error(name + " is already taken by another program");
    }
    return Status::Error("The X server refused the hotkey " + name + ": " +
                         ErrorText(display_, error_code));
  }
  grabs_.push_back({keycode, modifiers, std::move(handler), false});
  return Status::Ok();
}

void X11HotkeyService::DeliverPendingEvents() {
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type != KeyPress && event.type != KeyRelease) continue;
    const bool pressed = event.type == KeyPress;
    const unsigned modifiers =
        event.xkey.state & kAllModifierMasks & ~(LockMask | num_lock_mask_);
    for (Grab& grab : grabs_) {
      if (grab.keycode != event.xkey.keycode) continue;
      // A release counts whatever the modifiers are by then: Alt may well be
      // let go before the key.
      if (pressed ? grab.down || grab.modifiers != modifiers : !grab.down) {
        continue;
      }
      grab.down = pressed;
      try {
        grab.handler(pressed ? KeyState::kPressed : KeyState::kReleased);
      } catch (const std::exception& error) {
        g_warning("The hotkey handler failed: %s", error.what());
      }
    }
  }
}

}  // namespace krelvane
