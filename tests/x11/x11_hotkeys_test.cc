// Runs the hotkey service against its own Xvfb and types with xdotool, whose
// XTEST key events reach passive grabs as real typing does.
#include "x11_hotkeys.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace krelvane {
namespace {

// Set by the environment once Xvfb is up, such as ":3".
std::string display_name;

class XvfbEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    pid_ = fork();
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      close(pipe_fds[0]);
      // -displayfd makes Xvfb pick a free display and write its number;
      // -noreset keeps it from restarting when its last client leaves.
      const std::string fd = std::to_string(pipe_fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-nolisten",
             "tcp", "-screen", "0", "640x480x24", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipe_fds[1]);
    std::string number;
    pollfd reader{pipe_fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&reader, 1, 10000) == 1 && read(pipe_fds[0], &c, 1) == 1 &&
           c != '\n') {
      number += c;
    }
    close(pipe_fds[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start (is it installed?)";
    display_name = ":" + number;
    setenv("DISPLAY", display_name.c_str(), 1);
  }

  void TearDown() override {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
};

const auto* const kXvfb =
    ::testing::AddGlobalTestEnvironment(new XvfbEnvironment);

constexpr Hotkey kAltI{Modifier::kAlt, 'I'};

void Type(const std::string& xdotool_commands) {
  ASSERT_EQ(std::system(xdotool_commands.c_str()), 0) << xdotool_commands;
}

// Runs the main context long enough for the server's events to arrive.
void Settle() {
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  g_timeout_add(
      150,
      [](void* data) -> gboolean {
        g_main_loop_quit(static_cast<GMainLoop*>(data));
        return G_SOURCE_REMOVE;
      },
      loop);
  g_main_loop_run(loop);
  g_main_loop_unref(loop);
}

std::unique_ptr<X11HotkeyService> OpenService() {
  std::unique_ptr<X11HotkeyService> service;
  const Status status = X11HotkeyService::Open(display_name.c_str(), &service);
  EXPECT_TRUE(status.ok()) << status.message();
  return service;
}

class X11HotkeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    service_ = OpenService();
    ASSERT_NE(service_, nullptr);
    const Status status = service_->Register(
        kAltI, [this](KeyState state) { states_.push_back(state); });
    ASSERT_TRUE(status.ok()) << status.message();
  }

  // What the handler saw since the last call.
  std::vector<KeyState> TakeStates() {
    Settle();
    return std::exchange(states_, {});
  }

  std::unique_ptr<X11HotkeyService> service_;
  std::vector<KeyState> states_;
};

const std::vector<KeyState> kOnePress = {KeyState::kPressed,
                                         KeyState::kReleased};

TEST_F(X11HotkeyTest, ReportsOnePressAndOneRelease) {
  Type("xdotool key alt+i");
  EXPECT_EQ(TakeStates(), kOnePress);
  Type("xdotool key alt+i");
  EXPECT_EQ(TakeStates(), kOnePress);
}

TEST_F(X11HotkeyTest, HeldKeyIsOnePress) {
  Type("xdotool keydown alt+i; sleep 1; xdotool keyup alt+i");
  EXPECT_EQ(TakeStates(), kOnePress);
}

TEST_F(X11HotkeyTest, ReleaseCountsWhenAltGoesFirst) {
  Type("xdotool keydown alt+i keyup alt keyup i");
  EXPECT_EQ(TakeStates(), kOnePress);
}

TEST_F(X11HotkeyTest, OtherCombinationsDoNothing) {
  Type("xdotool key ctrl+alt+i alt+shift+i i alt+o super+alt+i");
  EXPECT_EQ(TakeStates(), std::vector<KeyState>{});
}

TEST_F(X11HotkeyTest, LockKeysDoNotMatter) {
  Type("xdotool key Caps_Lock alt+i Caps_Lock Num_Lock alt+i Num_Lock");
  EXPECT_EQ(TakeStates(),
            (std::vector<KeyState>{KeyState::kPressed, KeyState::kReleased,
                                   KeyState::kPressed, KeyState::kReleased}));
}

TEST_F(X11HotkeyTest, HotkeyIsHeldAgainstOtherRegistrations) {
  const Status again = service_->Register(kAltI, [](KeyState) {});
  EXPECT_EQ(again.message(), "Alt+I is already registered by this program");

  std::unique_ptr<X11HotkeyService> other = OpenService();
  ASSERT_NE(other, nullptr);
  const Status taken = other->Register(kAltI, [](KeyState) {});
  EXPECT_FALSE(taken.ok());
  EXPECT_EQ(taken.message(), "Alt+I is already taken by another program");

  // The refused attempts changed nothing for the holder.
  Type("xdotool key alt+i");
  EXPECT_EQ(TakeStates(), kOnePress);
}

TEST_F(X11HotkeyTest, ClosingAServiceReleasesItsHotkeys) {
  service_.reset();
  std::unique_ptr<X11HotkeyService> other = OpenService();
  ASSERT_NE(other, nullptr);
  std::vector<KeyState> states;
  ASSERT_TRUE(
      other->Register(kAltI, [&](KeyState s) { states.push_back(s); }).ok());

  Type("xdotool key alt+i");
  Settle();
  EXPECT_EQ(states, kOnePress);
}

TEST(X11HotkeyServiceTest, RegistersOtherCombinationsGenerically) {
  std::unique_ptr<X11HotkeyService> service = OpenService();
  ASSERT_NE(service, nullptr);
  std::vector<KeyState> states;
  const auto ctrl_shift =
      static_cast<Modifier>(static_cast<unsigned>(Modifier::kControl) |
                            static_cast<unsigned>(Modifier::kShift));
  ASSERT_TRUE(service
                  ->Register({ctrl_shift, '7'},
                             [&](KeyState s) { states.push_back(s); })
                  .ok());

  Type("xdotool key ctrl+7 shift+7 ctrl+shift+7");
  Settle();
  EXPECT_EQ(states, kOnePress);
}

TEST(X11HotkeyServiceTest, RejectsHotkeysItCannotName) {
  std::unique_ptr<X11HotkeyService> service = OpenService();
  ASSERT_NE(service, nullptr);
  struct Case {
    Hotkey hotkey;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{Modifier::kAlt, 'i'},
       "Hotkey Alt+i is not a modifier set with a letter A-Z or a digit"},
      {{Modifier::kAlt, ' '},
       "Hotkey Alt+  is not a modifier set with a letter A-Z or a digit"},
      {{static_cast<Modifier>(1u << 7), 'I'},
       "Hotkey I is not a modifier set with a letter A-Z or a digit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(service->Register(c.hotkey, [](KeyState) {}).message(), c.error);
  }
}

TEST(X11HotkeyServiceTest, OpenFailsClearlyWithoutADisplay) {
  std::unique_ptr<X11HotkeyService> service;
  const Status status = X11HotkeyService::Open(":4095", &service);
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(status.message(),
            "Cannot connect to the X display :4095 for the global hotkey");
  EXPECT_EQ(service, nullptr);
}

}  // namespace
}  // namespace krelvane
