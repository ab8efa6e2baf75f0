// Joystick steering of all robots.
#include "rbmain/view/persview_steer.h"

#include "rbmain/robotall.h"
#include "rbmain/view/persview_scene.h"
#include "rbmain/walkman.h"

namespace {
// While set, a walk decides no order of its own.
constexpr uint32_t kWalkNoDecision = 0x800;
}  // namespace

StickButtons& JoyStickButtons() {
  static StickButtons buttons;
  return buttons;
}

void SteerRobots(ManageRobot& registry, const StickReading& stick, StickButtons& buttons) {
  BipedRobot* focus = FocusRobot(registry);
  // Leaving here keeps the button state, so an A1 release during an empty focus slot still takes
  // effect at the next call with a focus robot and A1 up.
  if (!focus) return;
  vctr3 d = focus->Direction;
  const double R = focus->GetMassPointPTW(false).norm(true);
  if (stick.a2) {
    d.y = -stick.y * R;
  } else {
    d.z = stick.x * R;
    // With R = 100, x = 0.2 and y = -0.5, d.z is 20 and d.x is 50, while d.y keeps the focus
    // robot's value.
    d.x = -stick.y * R;
  }
  // The negated test also catches a NaN length; only x is replaced.
  if (!(d.norm(true) >= 1.0)) d.x = 1.0;
  const bool released = !stick.a1 && buttons.previousA1;
  const bool endHold = !stick.a1 && buttons.holding;
  for (int i = 0; i < ManageRobot::MaxRobots; ++i) {
    BipedRobot* robot = RobotInSlot(registry, i);
    if (!robot) continue;
    robot->SetDirection(d);
    if (released) robot->ForceOrder(ORD_CHANGEPIVOT);
    if (stick.a1) robot->Mode |= kWalkNoDecision;
    if (endHold) robot->Mode &= ~kWalkNoDecision;
  }
  if (stick.a1) buttons.holding = true;
  if (endHold) buttons.holding = false;
  buttons.previousA1 = stick.a1;
}
