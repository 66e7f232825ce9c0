// The eyes and hands of the Node benchmarks on an X display: times a start
// from exec to mapped and painted window, and times Alt+I from the key press
// to the window's new size and finished pixels. Keys are sent with XTest
// from this process, so the press time is taken right where the key goes
// out, and paints are seen through Damage events, not by polling on a timer.
//
//   krelvane-x-probe startup WATCH_MS PROGRAM [ARG...]
//     One JSON line once WATCH_MS have passed and the window is painted:
//     {"pid","mapped_ms","painted_ms","settled_ms","watched_ms"}, settled
//     being the last change of its pixels; then ends the program (SIGTERM)
//     once stdin closes.
//   krelvane-x-probe toggle WINDOW PRESSES
//     One JSON line per expanding press, then {"done":true}.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start)
      .count();
}

std::string Ms(std::optional<double> value) {
  if (!value) return "null";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", *value);
  return text;
}

[[noreturn]] void Fail(const char* message) {
  std::fprintf(stderr, "krelvane-x-probe: %s\n", message);
  std::exit(2);
}

// The watched window may go away at any time; that must not end the probe.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

struct ImageDeleter {
  void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, ImageDeleter>;

// Colour of each pixel, ignoring the unused byte of a 32-bit pixel. The probe
// shares the machine with what it measures, so the usual 32-bit layout is read
// straight from the image's rows rather than through XGetPixel per pixel.
std::vector<uint32_t> Pixels(const XImage& image) {
  std::vector<uint32_t> out;
  out.reserve(static_cast<size_t>(image.width) * image.height);
  const bool direct =
      image.bits_per_pixel == 32 &&
      image.byte_order ==
          (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
  for (int y = 0; y < image.height; ++y) {
    if (direct) {
      const char* row =
          image.data + static_cast<size_t>(y) * image.bytes_per_line;
      for (int x = 0; x < image.width; ++x) {
        uint32_t pixel;
        std::memcpy(&pixel, row + static_cast<size_t>(x) * 4, sizeof pixel);
        out.push_back(pixel & 0xFFFFFF);
      }
      continue;
    }
    for (int x = 0; x < image.width; ++x) {
      out.push_back(
          static_cast<uint32_t>(XGetPixel(const_cast<XImage*>(&image), x, y)) &
          0xFFFFFF);
    }
  }
  return out;
}

class Probe {
 public:
  Probe() : display_(XOpenDisplay(nullptr)) {
    if (!display_) Fail("cannot open the display");
    XSetErrorHandler(IgnoreXError);
    int error_base = 0;
    if (!XDamageQueryExtension(display_, &damage_event_, &error_base)) {
      Fail("the X server has no DAMAGE extension");
    }
    int unused = 0;
    if (!XTestQueryExtension(display_, &unused, &unused, &unused, &unused)) {
      Fail("the X server has no XTEST extension");
    }
  }
  ~Probe() { XCloseDisplay(display_); }

  Display* display() const { return display_; }

  // Starts reporting the window's size changes and paints.
  void Watch(Window window) {
    window_ = window;
    XSelectInput(display_, window, StructureNotifyMask);
    XDamageCreate(display_, window, XDamageReportNonEmpty);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, window, &attributes)) {
      width_ = attributes.width;
      height_ = attributes.height;
    }
    dirty_ = true;
  }

  // Handles X events until `done` holds or the deadline passes. `done` is
  // asked after every batch of events; `dirty()` tells it whether the
  // window's pixels may have changed since the last ask.
  template <typename Done>
  bool RunUntil(Clock::time_point deadline, Done done) {
    for (;;) {
      while (XPending(display_)) Handle();
      if (done()) return true;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - Clock::now());
      if (left.count() <= 0) return false;
      pollfd fd{ConnectionNumber(display_), POLLIN, 0};
      // A late Damage event must not hide a paint for long.
      poll(&fd, 1,
           static_cast<int>(
               std::min<int64_t>(left.count() + 1, kFallbackPollMs)));
      dirty_ = true;
    }
  }

  // The window's pixels if they may have changed since the last call.
  std::optional<std::vector<uint32_t>> FreshPixels() {
    if (!dirty_) return std::nullopt;
    dirty_ = false;
    Image image(XGetImage(display_, window_, 0, 0, width_, height_, AllPlanes,
                          ZPixmap));
    if (!image) return std::nullopt;
    return Pixels(*image);
  }

  // Waits until X reports no change of the window for `quiet_ms`.
  void Settle(int quiet_ms) {
    auto last = Clock::now();
    changed_ = false;
    RunUntil(last + std::chrono::seconds(10), [&] {
      if (changed_) last = Clock::now(), changed_ = false;
      return MsSince(last) >= quiet_ms;
    });
    dirty_ = true;
  }

  Window window() const { return window_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Set by a MapNotify on the root window, when it is watched.
  std::optional<Window> mapped;

 private:
  static constexpr int64_t kFallbackPollMs = 20;

  void Handle() {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type == damage_event_ + XDamageNotify) {
      XDamageSubtract(display_,
                      reinterpret_cast<XDamageNotifyEvent*>(&event)->damage,
                      None, None);
      dirty_ = changed_ = true;
    } else if (event.type == ConfigureNotify &&
               event.xconfigure.window == window_) {
      width_ = event.xconfigure.width;
      height_ = event.xconfigure.height;
      dirty_ = changed_ = true;
    } else if (event.type == MapNotify && !event.xmap.override_redirect &&
               !mapped) {
      mapped = event.xmap.window;
    }
  }

  Display* display_;
  int damage_event_ = 0;
  Window window_ = None;
  int width_ = 0;
  int height_ = 0;
  bool dirty_ = false;    // the pixels may have changed
  bool changed_ = false;  // X reported a change
};

constexpr uint32_t kUnpainted = 0xFE01FD;

// Painted all over, and with something drawn: more than one colour.
bool Painted(const std::vector<uint32_t>& pixels) {
  bool uniform = true;
  for (const uint32_t p : pixels) {
    if (p == kUnpainted) return false;
    uniform = uniform && p == pixels.front();
  }
  return !uniform;
}

constexpr auto kLongestStart = std::chrono::seconds(30);

int Startup(int watch_ms, char** command) {
  Probe probe;
  Display* display = probe.display();
  const Window root = DefaultRootWindow(display);
  // A window shows what lies beneath it until it paints. A root of a colour
  // no page uses tells the parts not yet painted.
  XSetWindowBackground(display, root, kUnpainted);
  XClearWindow(display, root);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, command[0], nullptr, nullptr, command, environ) != 0) {
    Fail("cannot start the program");
  }
  std::optional<double> mapped_ms, painted_ms, settled_ms;
  std::optional<std::vector<uint32_t>> last;
  probe.RunUntil(start + kLongestStart, [&] {
    if (!probe.window() && probe.mapped) {
      mapped_ms = MsSince(start);
      probe.Watch(*probe.mapped);
    }
    if (!probe.window()) return false;
    if (auto pixels = probe.FreshPixels()) {
      if (!painted_ms && Painted(*pixels)) painted_ms = MsSince(start);
      if (!last || *last != *pixels)
        settled_ms = MsSince(start), last = std::move(pixels);
    }
    return painted_ms && MsSince(start) >= watch_ms;
  });
  std::printf(
      "{\"pid\":%d,\"mapped_ms\":%s,\"painted_ms\":%s,\"settled_ms\":%s,"
      "\"watched_ms\":%s}\n",
      pid, Ms(mapped_ms).c_str(), Ms(painted_ms).c_str(),
      Ms(settled_ms).c_str(), Ms(MsSince(start)).c_str());
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return 0;
}

// How many pixels may differ from the finished picture and still count as
// it: a text caret, not a badge.
size_t Tolerance(const std::vector<uint32_t>& pixels) {
  return pixels.size() / 1000;
}

size_t Difference(const std::vector<uint32_t>& a,
                  const std::vector<uint32_t>& b) {
  if (a.size() != b.size()) return a.size() + b.size();
  size_t differ = 0;
  for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
  return differ;
}

class Toggler {
 public:
  explicit Toggler(Window window) {
    Display* display = probe_.display();
    probe_.Watch(window);
    alt_ = XKeysymToKeycode(display, XK_Alt_L);
    i_ = XKeysymToKeycode(display, XK_i);
    // Hover effects would make the finished picture depend on the pointer.
    XTestFakeMotionEvent(display, DefaultScreen(display),
                         DisplayWidth(display, DefaultScreen(display)) - 1,
                         DisplayHeight(display, DefaultScreen(display)) - 1,
                         CurrentTime);
    XSync(display, False);
  }

  // Alt+I down and up; the time is that of the I going down.
  Clock::time_point Press() {
    Display* display = probe_.display();
    XTestFakeKeyEvent(display, alt_, True, CurrentTime);
    XSync(display, False);
    const auto pressed = Clock::now();
    XTestFakeKeyEvent(display, i_, True, CurrentTime);
    XFlush(display);
    XTestFakeKeyEvent(display, i_, False, CurrentTime);
    XTestFakeKeyEvent(display, alt_, False, CurrentTime);
    XFlush(display);
    return pressed;
  }

  struct Timing {
    std::optional<double> resized_ms, painted_ms;
  };

  // Press, then the times until the window has the size and the pixels of
  // `finished` (both as seen after a press while warming up).
  Timing Toggle(int width, int height, const std::vector<uint32_t>* finished) {
    const auto pressed = Press();
    Timing timing;
    probe_.RunUntil(pressed + std::chrono::seconds(3), [&] {
      if (!timing.resized_ms && probe_.width() == width &&
          probe_.height() == height) {
        timing.resized_ms = MsSince(pressed);
      }
      if (!timing.resized_ms || !finished) return timing.resized_ms.has_value();
      if (auto pixels = probe_.FreshPixels()) {
        if (Difference(*pixels, *finished) <= Tolerance(*finished))
          timing.painted_ms = MsSince(pressed);
      }
      return timing.painted_ms.has_value();
    });
    return timing;
  }

  // What the window looks like once it stops changing.
  std::vector<uint32_t> Finished() {
    probe_.Settle(kQuietMs);
    return probe_.FreshPixels().value_or(std::vector<uint32_t>{});
  }

  // Waits until the window has been still for a while, then a random part of
  // a frame period more: a player's key press keeps no step with the frames,
  // while a press right after a fixed rest would meet every frame at the same
  // point and make a whole run lucky or unlucky.
  void Rest() {
    probe_.Settle(kRestMs);
    std::this_thread::sleep_for(std::chrono::microseconds(phase_(random_)));
  }

 private:
  static constexpr int kQuietMs = 500;
  static constexpr int kRestMs = 100;
  std::mt19937 random_{20261215};
  std::uniform_int_distribution<int> phase_{0, 16667};
  Probe probe_;
  KeyCode alt_ = 0, i_ = 0;
};

constexpr int kExpandedWidth = 520, kExpandedHeight = 580;
constexpr int kCollapsedSide = 70;

int Toggle(Window window, int presses) {
  Toggler toggler(window);
  // The first expansion loads the list's pictures; the second shows the
  // steady state, which is what every later press should reach.
  std::vector<uint32_t> expanded, collapsed;
  for (int warm = 0; warm < 2; ++warm) {
    if (!toggler.Toggle(kExpandedWidth, kExpandedHeight, nullptr).resized_ms) {
      Fail("Alt+I did not expand the window");
    }
    expanded = toggler.Finished();
    if (!toggler.Toggle(kCollapsedSide, kCollapsedSide, nullptr).resized_ms) {
      Fail("Alt+I did not collapse the window");
    }
    collapsed = toggler.Finished();
  }
  for (int press = 0; press < presses; ++press) {
    const auto expand =
        toggler.Toggle(kExpandedWidth, kExpandedHeight, &expanded);
    toggler.Rest();
    const auto collapse =
        toggler.Toggle(kCollapsedSide, kCollapsedSide, &collapsed);
    toggler.Rest();
    std::printf(
        "{\"expand_resized_ms\":%s,\"expand_painted_ms\":%s,"
        "\"collapse_resized_ms\":%s,\"collapse_painted_ms\":%s}\n",
        Ms(expand.resized_ms).c_str(), Ms(expand.painted_ms).c_str(),
        Ms(collapse.resized_ms).c_str(), Ms(collapse.painted_ms).c_str());
    std::fflush(stdout);
  }
  std::printf("{\"done\":true}\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "startup" && argc > 3)
    return Startup(std::atoi(argv[2]), argv + 3);
  if (mode == "toggle" && argc == 4) {
    return Toggle(static_cast<Window>(std::strtoul(argv[2], nullptr, 0)),
                  std::atoi(argv[3]));
  }
  std::fprintf(stderr,
               "usage: krelvane-x-probe startup WATCH_MS PROGRAM [ARG...]\n"
               "       krelvane-x-probe toggle WINDOW PRESSES\n");
  return 2;
}
