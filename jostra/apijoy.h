// The joystick read through the system joystick interface (joystick 1).
#pragma once

#include <vector>

#include "diagnostics/pptr.h"
#include "jostra/joystick.h"
#include "platform/joystick/joystick.h"

class APIJoyStick : public JoyStick {
 public:
  // Captures joystick 1 for the window.
  explicit APIJoyStick(HWND window);
  // For calibration alone: no capture.
  APIJoyStick();
  // Releases the capture of joystick 1; the calibration is not saved.
  ~APIJoyStick() override;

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
  virtual bool SetCapture(HWND window);

  unsigned API_X() { return Jinfo.Valid() ? Jinfo.get()->wXpos : 0; }
  unsigned API_Y() { return Jinfo.Valid() ? Jinfo.get()->wYpos : 0; }
  JOYCAPS* getJcaps() { return Jcaps.get(); }
  JOYINFO* getJinfo() { return Jinfo.get(); }
  unsigned get_STICK_MAX() const { return STICK_MAX; }
  unsigned get_API_CENTER_X() const { return API_CENTER_X; }
  unsigned get_API_CENTER_Y() const { return API_CENTER_Y; }
  double get_UNIT_X0() const { return UNIT_X0; }
  double get_UNIT_Y0() const { return UNIT_Y0; }
  double get_UNIT_X1() const { return UNIT_X1; }
  double get_UNIT_Y1() const { return UNIT_Y1; }

 private:
  void Init();
  std::vector<IniKey> Keys();
  void SetUnits();
  int Button(UINT bit, int now);

  PPTR<JOYCAPS> Jcaps{"APIJoyStick::Jcaps jostra\\apijoy"};
  PPTR<JOYINFO> Jinfo{"APIJoyStick::Jinfo jostra\\apijoy"};
  unsigned STICK_MAX = kJoyStepsDefault;
  unsigned API_CENTER_X = 50, API_CENTER_Y = 50;
  double UNIT_X0 = 0.0, UNIT_Y0 = 0.0;
  double UNIT_X1 = 0.0, UNIT_Y1 = 0.0;
  // False after a failed read: the stick then reads as centred and released,
  // so a lost device does not drive the robots with stale positions.
  bool Live = true;
};
