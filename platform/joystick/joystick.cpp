/*
 * Answers joystick queries by reading Linux event devices without blocking. A table entry per
 * joystick id holds the descriptor, the last known axes and buttons, the threshold and an optional
 * capture. A position query opens the device when needed, applies the queued events to that entry
 * and converts the result; a capture does the same from a timer and posts messages to a window.
 * The timer needs a running Qt event loop, and the table has no lock, so calls belong on one
 * thread.
 */
#include "platform/joystick/joystick.h"

#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "platform/base/handles.h"
#include "platform/window/window.h"

namespace {

constexpr UINT kMaxJoysticks = 16;
constexpr UINT kPeriodMin = 10;
constexpr UINT kPeriodMax = 1000;

struct Capture {
  HWND window = nullptr;
  bool changedOnly = true;
  std::unique_ptr<QTimer> timer;
  JOYINFO last;
  bool havePosted = false;
};

struct Device {
  std::string overridePath;
  int fd = -1;
  std::string openPath;
  int axes = 2;
  int buttons = 4;
  std::string name;
  // Raw driver values, where 0 is the centre. Events carry only changes, so these must persist
  // between reads.
  int axis[3] = {0, 0, 0};
  uint32_t buttonBits = 0;
  UINT threshold = 0;
  std::unique_ptr<Capture> capture;
};

Device devices[kMaxJoysticks];

// The override wins, then the environment variable for the first joystick, then the numbered
// device. The result is worked out anew on each call, so Open notices a changed path.
std::string PathOf(UINT id) {
  const Device& d = devices[id];
  if (!d.overridePath.empty()) return d.overridePath;
  if (id == JOYSTICKID1) {
    if (const char* env = std::getenv("ROBOT_JOYSTICK_DEVICE")) return env;
  }
  return "/dev/input/js" + std::to_string(id);
}

// Resets the position to the centre with no buttons but keeps the threshold, the override and the
// capture, so a capture goes on with whatever Open finds next.
void Close(Device& d) {
  if (d.fd >= 0) ::close(d.fd);
  d.fd = -1;
  d.openPath.clear();
  d.axis[0] = d.axis[1] = d.axis[2] = 0;
  d.buttonBits = 0;
}

// Opens the device on first use; the ioctls fail on a fake device (a file or
// FIFO), which then counts as a two-axis, four-button stick.
bool Open(UINT id) {
  Device& d = devices[id];
  std::string path = PathOf(id);
  if (d.fd >= 0 && d.openPath == path) return true;
  Close(d);
  // Without O_NONBLOCK a FIFO with no writer would block here, and Drain would block once the
  // queue is empty.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  d.fd = fd;
  d.openPath = path;
  unsigned char count = 0;
  d.axes = ::ioctl(fd, JSIOCGAXES, &count) == 0 ? count : 2;
  d.buttons = ::ioctl(fd, JSIOCGBUTTONS, &count) == 0 ? count : 4;
  char name[128] = {};
  d.name = ::ioctl(fd, JSIOCGNAME(sizeof(name) - 1), name) >= 0 ? name : "Joystick";
  return true;
}

// Reads every queued event; answers false when the device went away.
bool Drain(Device& d) {
  js_event ev[32];
  for (;;) {
    ssize_t n = ::read(d.fd, ev, sizeof(ev));
    if (n < 0) {
      if (errno == EAGAIN || errno == EINTR) return true;
      return false;
    }
    if (n == 0) return true;  // end of a file, or a FIFO without writer
    for (size_t i = 0; i < static_cast<size_t>(n) / sizeof(js_event); ++i) {
      const js_event& e = ev[i];
      int type = e.type & ~JS_EVENT_INIT;
      if (type == JS_EVENT_AXIS && e.number < 3) d.axis[e.number] = e.value;
      // The bound keeps the shift within the 32 bits of buttonBits.
      if (type == JS_EVENT_BUTTON && e.number < 32) {
        if (e.value)
          d.buttonBits |= 1u << e.number;
        else
          d.buttonBits &= ~(1u << e.number);
      }
    }
    // A partly filled buffer means the queue is drained; a full one, 32 events, may have more
    // behind it.
    if (static_cast<size_t>(n) < sizeof(ev)) return true;
  }
}

// Moves the signed range up by 32768: -32768 gives 0, 0 gives 32768 and 32767 gives 65535.
UINT AxisToPos(int value) { return static_cast<UINT>(std::clamp(value + 32768, 0, 65535)); }

MMRESULT ReadPos(UINT id, JOYINFO* info) {
  if (!Open(id)) return JOYERR_UNPLUGGED;
  Device& d = devices[id];
  // Closing after a failed read lets the next call open the device again, so a replugged stick
  // recovers.
  if (!Drain(d)) {
    Close(d);
    return JOYERR_UNPLUGGED;
  }
  info->wXpos = AxisToPos(d.axis[0]);
  info->wYpos = AxisToPos(d.axis[1]);
  info->wZpos = d.axes > 2 ? AxisToPos(d.axis[2]) : 0;
  info->wButtons = d.buttonBits;
  return JOYERR_NOERROR;
}

bool Moved(const JOYINFO& a, const JOYINFO& b, UINT threshold) {
  // Subtracts the smaller from the larger, as unsigned values would wrap otherwise. A distance
  // equal to the threshold doesn't count.
  auto far = [threshold](UINT p, UINT q) { return (p > q ? p - q : q - p) > threshold; };
  return far(a.wXpos, b.wXpos) || far(a.wYpos, b.wYpos) || far(a.wZpos, b.wZpos);
}

void Poll(UINT id) {
  Device& d = devices[id];
  Capture* c = d.capture.get();
  if (!c) return;
  if (!IsWindow(c->window)) {
    // The timer is the one calling: it goes once its signal is done.
    c->timer->stop();
    c->timer.release()->deleteLater();
    d.capture.reset();
    return;
  }
  JOYINFO now;
  // A failed read skips this tick only; the timer runs on and the next tick tries again.
  if (ReadPos(id, &now) != JOYERR_NOERROR) return;
  auto poster = &::PostMessage;
  // Ids above the second share the messages of joystick 2.
  UINT base = id == JOYSTICKID1 ? 0 : 1;
  // Only the first four buttons take part. If button 1 goes down, changed and down are 1 and the
  // word sent is (1 << 8) | 1 = 0x101.
  UINT changed = (now.wButtons ^ c->last.wButtons) & 0xF;
  bool first = !c->havePosted;
  if (changed && !first) {
    UINT down = changed & now.wButtons, up = changed & ~now.wButtons;
    if (down)
      poster(c->window, MM_JOY1BUTTONDOWN + base, (down << 8) | (now.wButtons & 0xF), MAKELONG(now.wXpos, now.wYpos));
    if (up) poster(c->window, MM_JOY1BUTTONUP + base, (up << 8) | (now.wButtons & 0xF), MAKELONG(now.wXpos, now.wYpos));
  }
  // The first poll posts the position even at rest, and buttons already held then send no button
  // message.
  bool moved = first || Moved(now, c->last, d.threshold);
  if (!c->changedOnly || moved) {
    poster(c->window, MM_JOY1MOVE + base, now.wButtons & 0xF, MAKELONG(now.wXpos, now.wYpos));
    if (d.axes > 2 && (!c->changedOnly || first || now.wZpos != c->last.wZpos))
      poster(c->window, MM_JOY1ZMOVE + base, now.wButtons & 0xF, now.wZpos);
  }
  // Small moves below the threshold add up against the last posted position.
  if (moved || changed) c->last = now;
  c->havePosted = true;
}

}  // namespace

UINT joyGetNumDevs() { return kMaxJoysticks; }

MMRESULT joyGetDevCaps(UINT id, JOYCAPS* caps, UINT size) {
  if (!caps || size < sizeof(JOYCAPS)) return MMSYSERR_INVALPARAM;
  if (id >= kMaxJoysticks) return MMSYSERR_NODRIVER;
  if (!Open(id)) return JOYERR_PARMS;  // no such joystick configured
  const Device& d = devices[id];
  *caps = JOYCAPS{};
  std::strncpy(caps->szPname, d.name.c_str(), MAXPNAMELEN - 1);
  caps->wXmax = caps->wYmax = 65535;
  caps->wZmax = d.axes > 2 ? 65535 : 0;
  caps->wNumButtons = static_cast<UINT>(std::min(d.buttons, 32));
  caps->wMaxButtons = 32;
  caps->wPeriodMin = kPeriodMin;
  caps->wPeriodMax = kPeriodMax;
  caps->wNumAxes = static_cast<UINT>(std::min(d.axes, 6));
  caps->wMaxAxes = 6;
  return JOYERR_NOERROR;
}

MMRESULT joyGetPos(UINT id, JOYINFO* info) {
  if (!info) return MMSYSERR_INVALPARAM;
  if (id >= kMaxJoysticks) return JOYERR_PARMS;
  return ReadPos(id, info);
}

MMRESULT joySetCapture(HWND window, UINT id, UINT periodMs, BOOL changed) {
  if (id >= kMaxJoysticks || !IsWindow(window)) return JOYERR_PARMS;
  Device& d = devices[id];
  // Another live window keeps the joystick; the same window may capture again, which replaces its
  // timer and settings.
  if (d.capture && d.capture->window != window && IsWindow(d.capture->window)) return JOYERR_NOCANDO;
  JOYINFO probe;
  // The values are dropped: the read only proves that the device answers. Drain has stored its
  // events, so the first poll still sees them.
  if (ReadPos(id, &probe) != JOYERR_NOERROR) return JOYERR_UNPLUGGED;
  auto c = std::make_unique<Capture>();
  c->window = window;
  c->changedOnly = changed != FALSE;
  c->timer = std::make_unique<QTimer>();
  c->timer->setInterval(static_cast<int>(std::clamp(periodMs, kPeriodMin, kPeriodMax)));
  QObject::connect(c->timer.get(), &QTimer::timeout, [id] { Poll(id); });
  c->timer->start();
  d.capture = std::move(c);
  return JOYERR_NOERROR;
}

MMRESULT joyReleaseCapture(UINT id) {
  if (id >= kMaxJoysticks) return JOYERR_PARMS;
  if (Capture* c = devices[id].capture.get()) {
    c->timer->stop();
    c->timer.release()->deleteLater();
  }
  devices[id].capture.reset();
  return JOYERR_NOERROR;
}

MMRESULT joySetThreshold(UINT id, UINT threshold) {
  if (id >= kMaxJoysticks) return JOYERR_PARMS;
  devices[id].threshold = threshold;
  return JOYERR_NOERROR;
}

MMRESULT joyGetThreshold(UINT id, UINT* threshold) {
  if (id >= kMaxJoysticks || !threshold) return JOYERR_PARMS;
  *threshold = devices[id].threshold;
  return JOYERR_NOERROR;
}

namespace platform {

void SetJoystickDevice(UINT id, const std::string& path) {
  if (id >= kMaxJoysticks) return;
  devices[id].overridePath = path;
  // Closing even for an unchanged path makes the next read start at the beginning of a rewritten
  // file.
  Close(devices[id]);
}

}  // namespace platform
