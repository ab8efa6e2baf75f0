// Steering every robot from one joystick reading.
#pragma once

class ManageRobot;

// One reading of the stick: its scaled axes and the two buttons of stick A.
struct StickReading {
  double x = 0.0;
  double y = 0.0;
  bool a1 = false;
  bool a2 = false;
};

// What the steering keeps between readings: the last state of A1 and
// whether its hold is in force. One for the whole program.
struct StickButtons {
  bool previousA1 = false;
  bool holding = false;
};
StickButtons& JoyStickButtons();

// Gives every robot the focus robot's drive vector steered by the stick
// (A2 down: the stick lifts, otherwise it turns and drives), scaled by the
// focus robot's pivot-to-mass distance. Holding A1 freezes every robot's own
// order decisions; releasing it makes every robot change its pivot leg.
// Nothing happens while the focus slot is empty.
void SteerRobots(ManageRobot& registry, const StickReading& stick, StickButtons& buttons);
