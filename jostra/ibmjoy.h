// The joystick read directly from the PC game port. This system has no port
// access: the port reads 0 and writes go nowhere, so every axis reads its
// time-out count and the buttons of the upper nibble read as pressed.
#pragma once

#include <vector>

#include "jostra/joystick.h"

class IBMJoyStick : public JoyStick {
 public:
  IBMJoyStick();
  ~IBMJoyStick() override;

  bool LoadInit() override;
  bool SaveInit() override;
  bool Setup(HWND owner, long flags) override;
  bool Get() override;
  double X() override;
  double Y() override;
  int A1(int now) override;
  int A2(int now) override;
  int B1(int now) override;
  int B2(int now) override;

  unsigned get_STICK_CENTER_X() const { return STICK_CENTER_X; }
  unsigned get_STICK_CENTER_Y() const { return STICK_CENTER_Y; }
  unsigned get_STICK_LOW_X() const { return STICK_LOW_X; }
  unsigned get_STICK_LOW_Y() const { return STICK_LOW_Y; }
  unsigned get_STICK_MAX_X() const { return STICK_MAX_X; }
  unsigned get_STICK_MAX_Y() const { return STICK_MAX_Y; }
  unsigned get_STICK_MAX() const { return STICK_MAX; }
  double get_UNIT_X0() const { return UNIT_X0; }
  double get_UNIT_Y0() const { return UNIT_Y0; }
  double get_UNIT_X1() const { return UNIT_X1; }
  double get_UNIT_Y1() const { return UNIT_Y1; }

  // The one-shot count of the axis whose bit is mask: 65535 when the bit
  // never falls or never rises.
  static unsigned AxisCount(int mask);

 private:
  std::vector<IniKey> Keys();
  void SetUnits();
  int Button(int& state, int mask, int now);

  unsigned STICK_CENTER_X = 50, STICK_CENTER_Y = 50;
  unsigned STICK_LOW_X = 0, STICK_LOW_Y = 0;
  unsigned STICK_MAX_X = 65535, STICK_MAX_Y = 65535;
  unsigned STICK_MAX = kJoyStepsDefault;
  double UNIT_X0 = 0.0, UNIT_Y0 = 0.0;
  double UNIT_X1 = 0.0, UNIT_Y1 = 0.0;
  int StateA1 = 0, StateA2 = 0, StateB1 = 0, StateB2 = 0;
  int STICK_A_X = 1, STICK_A_Y = 2, STICK_B_X = 4, STICK_B_Y = 8;
  int STICK_A_B1 = 16, STICK_A_B2 = 32, STICK_B_B1 = 64, STICK_B_B2 = 128;
};
