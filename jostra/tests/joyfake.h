// A fake joystick 1: a file of js_event records in the test's folder, so
// the system joystick interface reads positions the test writes.
#pragma once

#include <linux/joystick.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "jostra/joystick.h"
#include "platform/base/profile.h"
#include "platform/joystick/joystick.h"
#include "platform/testing/testing.h"

namespace joytest {

// Raw reading r (0..65535) as the device's axis value.
inline js_event Axis(int number, unsigned raw) {
  js_event e{};
  e.type = JS_EVENT_AXIS;
  e.number = static_cast<unsigned char>(number);
  e.value = static_cast<short>(static_cast<int>(raw) - 32768);
  return e;
}

inline js_event Button(int number, bool pressed) {
  js_event e{};
  e.type = JS_EVENT_BUTTON;
  e.number = static_cast<unsigned char>(number);
  e.value = pressed ? 1 : 0;
  return e;
}

// The system-interface calibration in "IBMJSTK.INI", the same on both axes.
inline void WriteCalibration(unsigned centre, unsigned low, unsigned high) {
  for (const char* axis : {"X", "Y"}) {
    const std::pair<const char*, unsigned> keys[] = {{"API_CENTER_", centre}, {"API_LOW_", low}, {"API_MAX_", high}};
    for (const auto& [key, value] : keys)
      WritePrivateProfileString("DATA32", (std::string(key) + axis).c_str(), std::to_string(value).c_str(),
                                kJoyIniFile);
  }
}

class FakeStick {
 public:
  FakeStick() : path_(robottest::TempDir() + "/js0") {
    robottest::WriteFile(path_, "");
    platform::SetJoystickDevice(JOYSTICKID1, path_);
  }
  ~FakeStick() { platform::SetJoystickDevice(JOYSTICKID1, ""); }
  void Push(const std::vector<js_event>& events) {
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    out.write(reinterpret_cast<const char*>(events.data()), static_cast<std::streamsize>(events.size() * sizeof(js_event)));
  }
  void MoveTo(unsigned x, unsigned y) { Push({Axis(0, x), Axis(1, y)}); }

 private:
  std::string path_;
};

}  // namespace joytest
