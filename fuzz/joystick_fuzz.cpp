// "IBMJSTK.INI", for both joystick kinds: the calibration read from the input
// gives finite readings of a stick that is not there; saved, read and saved
// again it writes the same text.
#include <cmath>
#include <cstdlib>
#include <memory>

#include "jostra/apijoy.h"
#include "jostra/ibmjoy.h"
#include "jostra/joystick.h"
#include "platform/testing/fuzzkit.h"

namespace {

template <typename Kind>
void Trip() {
  using robotfuzz::Check;
  {
    Kind stick;
    stick.LoadInit();
    stick.Get();
    Check(std::isfinite(stick.X()) && std::isfinite(stick.Y()), "readings finite");
    stick.SaveInit();
  }
  const std::string once = robotfuzz::ReadBytes(kJoyIniFile);
  {
    Kind stick;
    stick.LoadInit();
    stick.SaveInit();
  }
  Check(robotfuzz::ReadBytes(kJoyIniFile) == once, "save, load, save gives the same text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // No stick is there: the readings come from the calibration alone.
  ::setenv("ROBOT_JOYSTICK_DEVICE", "/nonexistent/js0", 1);
  robotfuzz::Begin();
  robotfuzz::WriteInput(kJoyIniFile, data, size);
  Trip<APIJoyStick>();
  robotfuzz::WriteInput(kJoyIniFile, data, size);
  Trip<IBMJoyStick>();
  return 0;
}
