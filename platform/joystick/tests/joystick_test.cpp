/*
 * Checks the joystick calls without hardware by giving them files and FIFOs of raw event records.
 * A regular file holds a fixed set of events, while a FIFO lets a test add events after the device
 * is open. The fixture takes the test's path away from the first joystick afterwards. The capture
 * test also pumps window messages, since the posts arrive through a timer and the message queue.
 */
#include "platform/joystick/joystick.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/joystick.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/testing/testing.h"
#include "platform/window/window.h"

namespace {

js_event Axis(int number, int value, bool init = false) {
  js_event e{};
  e.type = JS_EVENT_AXIS | (init ? JS_EVENT_INIT : 0);
  e.number = static_cast<unsigned char>(number);
  e.value = static_cast<short>(value);
  return e;
}

js_event Button(int number, int pressed) {
  js_event e{};
  e.type = JS_EVENT_BUTTON;
  e.number = static_cast<unsigned char>(number);
  e.value = static_cast<short>(pressed);
  return e;
}

std::string Bytes(const std::vector<js_event>& events) {
  return std::string(reinterpret_cast<const char*>(events.data()), events.size() * sizeof(js_event));
}

class Joystick : public ::testing::Test {
 protected:
  // The device table outlives a test, so the path is replaced and the descriptor closed here; a
  // threshold set by a test stays.
  void TearDown() override { platform::SetJoystickDevice(JOYSTICKID1, ""); }
  std::string Device(const std::vector<js_event>& events) {
    std::string path = robottest::TempDir() + "/js0";
    robottest::WriteFile(path, Bytes(events));
    // Setting the path also closes the old descriptor and clears its axes and buttons, so no state
    // passes from one case to the next.
    platform::SetJoystickDevice(JOYSTICKID1, path);
    return path;
  }
};

TEST_F(Joystick, EventsGiveAxesAndButtons) {
  struct Case {
    std::vector<js_event> events;
    UINT x, y, buttons;
  } cases[] = {
      {{Axis(0, 0, true), Axis(1, 0, true)}, 32768, 32768, 0},
      {{Axis(0, -32768), Axis(1, 32767)}, 0, 65535, 0},
      {{Axis(0, -32767), Axis(1, 100), Button(0, 1), Button(3, 1)}, 1, 32868, JOY_BUTTON1 | JOY_BUTTON4},
      {{Button(1, 1), Button(1, 0), Button(2, 1)}, 32768, 32768, JOY_BUTTON3},
  };
  // In the third case -32767 + 32768 = 1, 100 + 32768 = 32868, and event numbers 0 and 3 give bits
  // 1 | 8. In the fourth the release clears its bit again, and the untouched axes stay at the
  // centre, 32768.
  for (const Case& c : cases) {
    Device(c.events);
    JOYINFO info;
    ASSERT_EQ(joyGetPos(JOYSTICKID1, &info), JOYERR_NOERROR);
    EXPECT_EQ(info.wXpos, c.x);
    EXPECT_EQ(info.wYpos, c.y);
    EXPECT_EQ(info.wButtons, c.buttons);
  }
}

TEST_F(Joystick, FifoDeviceFollowsLaterEvents) {
  std::string path = robottest::TempDir() + "/jsfifo";
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  platform::SetJoystickDevice(JOYSTICKID1, path);
  JOYINFO info;
  ASSERT_EQ(joyGetPos(JOYSTICKID1, &info), JOYERR_NOERROR);  // opens the reading end
  // A nonblocking open for writing fails on a FIFO without a reader, so the read above must come
  // first.
  int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  std::string b = Bytes({Axis(0, 16384), Button(1, 1)});
  ASSERT_EQ(::write(fd, b.data(), b.size()), static_cast<ssize_t>(b.size()));
  ASSERT_EQ(joyGetPos(JOYSTICKID1, &info), JOYERR_NOERROR);
  EXPECT_EQ(info.wXpos, 49152u);
  EXPECT_EQ(info.wButtons, JOY_BUTTON2);
  b = Bytes({Button(1, 0)});
  ASSERT_EQ(::write(fd, b.data(), b.size()), static_cast<ssize_t>(b.size()));
  ASSERT_EQ(joyGetPos(JOYSTICKID1, &info), JOYERR_NOERROR);
  EXPECT_EQ(info.wXpos, 49152u);  // kept from before
  EXPECT_EQ(info.wButtons, 0u);
  ::close(fd);
}

TEST_F(Joystick, CapsOfAFakeDevice) {
  // The empty file opens, but its ioctls fail, so the defaults of two axes and four buttons show.
  Device({});
  JOYCAPS caps;
  ASSERT_EQ(joyGetDevCaps(JOYSTICKID1, &caps, sizeof(caps)), JOYERR_NOERROR);
  EXPECT_EQ(caps.wXmin, 0u);
  EXPECT_EQ(caps.wXmax, 65535u);
  EXPECT_EQ(caps.wYmax, 65535u);
  EXPECT_EQ(caps.wNumButtons, 4u);
  EXPECT_EQ(caps.wNumAxes, 2u);
  EXPECT_EQ(joyGetDevCaps(JOYSTICKID1, &caps, sizeof(caps) - 1), MMSYSERR_INVALPARAM);
}

TEST_F(Joystick, MissingDeviceAnswersAsUnplugged) {
  platform::SetJoystickDevice(JOYSTICKID1, robottest::TempDir() + "/none");
  JOYINFO info;
  JOYCAPS caps;
  EXPECT_EQ(joyGetPos(JOYSTICKID1, &info), JOYERR_UNPLUGGED);
  EXPECT_EQ(joyGetDevCaps(JOYSTICKID1, &caps, sizeof(caps)), JOYERR_PARMS);
  // 99 is outside the table of 16 and is refused before a device is opened.
  EXPECT_EQ(joyGetPos(99, &info), JOYERR_PARMS);
  EXPECT_EQ(joySetThreshold(JOYSTICKID1, 10), JOYERR_NOERROR);
  UINT t = 0;
  EXPECT_EQ(joyGetThreshold(JOYSTICKID1, &t), JOYERR_NOERROR);
  EXPECT_EQ(t, 10u);
  EXPECT_EQ(joySetCapture(nullptr, JOYSTICKID1, 100, TRUE), JOYERR_PARMS);
  EXPECT_EQ(joyReleaseCapture(JOYSTICKID1), JOYERR_NOERROR);
}

}  // namespace

namespace {

class Listener : public platform::WindowObject {
 public:
  struct Msg {
    UINT msg;
    WPARAM w;
    LPARAM l;
  };
  std::vector<Msg> got;
  LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
    if (msg >= MM_JOY1MOVE && msg <= MM_JOY2BUTTONUP) got.push_back({msg, w, l});
    return WindowObject::WindowProc(msg, w, l);
  }
};

TEST_F(Joystick, CapturePostsMovesAndButtonsToTheWindow) {
  std::string path = robottest::TempDir() + "/jscap";
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  platform::SetJoystickDevice(JOYSTICKID1, path);
  Listener w;
  platform::WindowObject::CreateParams p;
  p.host = false;
  HWND h = w.CreateHandle(p);
  ASSERT_EQ(joySetCapture(h, JOYSTICKID1, 10, TRUE), JOYERR_NOERROR);
  ASSERT_EQ(joySetThreshold(JOYSTICKID1, 100), JOYERR_NOERROR);
  int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  // Gives up quietly after the time limit, so each use is followed by a check of the count.
  auto wait = [&](size_t n) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(robottest::kPatienceMs);
    while (w.got.size() < n && std::chrono::steady_clock::now() < end) {
      ::usleep(5000);
      platform::ProcessPendingMessages();
    }
  };
  wait(1);  // the first poll reports the position
  ASSERT_GE(w.got.size(), 1u);
  EXPECT_EQ(w.got[0].msg, MM_JOY1MOVE);
  w.got.clear();
  std::string b = Bytes({Axis(0, 50)});  // below the threshold: nothing
  ASSERT_EQ(::write(fd, b.data(), b.size()), static_cast<ssize_t>(b.size()));
  // Whether one poll or two read both writes, the last posted position is still the centre, so
  // 1000 exceeds the threshold of 100 and the same two messages result.
  b = Bytes({Axis(0, 1000), Button(0, 1)});
  ASSERT_EQ(::write(fd, b.data(), b.size()), static_cast<ssize_t>(b.size()));
  wait(2);
  ASSERT_EQ(w.got.size(), 2u);
  EXPECT_EQ(w.got[0].msg, MM_JOY1BUTTONDOWN);
  EXPECT_EQ(w.got[0].w, JOY_BUTTON1CHG | JOY_BUTTON1);
  EXPECT_EQ(w.got[1].msg, MM_JOY1MOVE);
  // 1000 + 32768 = 33768, in the low half of the posted position.
  EXPECT_EQ(LOWORD(static_cast<uintptr_t>(w.got[1].l)), 33768);
  Listener other;
  HWND h2 = other.CreateHandle(p);
  EXPECT_EQ(joySetCapture(h2, JOYSTICKID1, 10, TRUE), JOYERR_NOCANDO);  // held by the first window
  w.DestroyHandle();
  // Leaves time for a few 10 ms polls. Either Poll drops the capture or joySetCapture finds the
  // old window gone; both free the joystick.
  for (int i = 0; i < 10; ++i) {
    ::usleep(5000);
    platform::ProcessPendingMessages();
  }
  EXPECT_EQ(joySetCapture(h2, JOYSTICKID1, 10, TRUE), JOYERR_NOERROR);  // the capture ended with its window
  EXPECT_EQ(joyReleaseCapture(JOYSTICKID1), JOYERR_NOERROR);
  ::close(fd);
}

}  // namespace
