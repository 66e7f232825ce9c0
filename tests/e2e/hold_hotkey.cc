// Another program that holds Alt+I, for the test that the overlay then
// refuses to start. Grabs the key with every lock variant, says "holding",
// and keeps the grab until it is killed.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <cstdio>
#include <initializer_list>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  const KeyCode key = XKeysymToKeycode(display, XK_i);
  for (unsigned locks : {0u, unsigned{LockMask}, unsigned{Mod2Mask},
                         unsigned{LockMask | Mod2Mask}}) {
    XGrabKey(display, key, Mod1Mask | locks, root, True, GrabModeAsync,
             GrabModeAsync);
  }
  XSync(display, False);
  std::printf("holding\n");
  std::fflush(stdout);
  pause();
  return 0;
}
