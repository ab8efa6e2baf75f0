// The joystick of the main view: choosing and opening the device, its
// calibration, closing it, and steering every robot at each pre-draw.
#include "jostra/apijoy.h"
#include "jostra/ibmjoy.h"
#include "jostra/joystick.h"
#include "rbmain/settings.h"
#include "rbmain/view/persview.h"
#include "rbmain/view/persview_steer.h"

// Opening fills the holder PTIbmJoy with one of two drivers and sets VM_JOYSTICK to match; closing
// empties the holder and clears the bit. Set-up and steering take the raw pointer from that holder
// and skip their work when it is null, so both may be called without a stick.
int RobotPersWin::OpenJoyStick() {
  Hold();
  // Stays 2 when a stick is already held, with device and mode bit untouched; 0 means opened, 1
  // that none was found.
  int result = 2;
  if (!PTIbmJoy.Valid()) {
    if (GetSettings().JoyStickDIO)
      PTIbmJoy.Set(new IBMJoyStick(), 0);
    else if (IsJoyStickApi(0))
      PTIbmJoy.Set(new APIJoyStick(HWindow), 0);
    else
      MessageBox("ジョイスティックドライバがありません", "\"BRELVANO\"", 4);
    if (PTIbmJoy.Valid()) {
      ViewMode |= VM_JOYSTICK;
      result = 0;
    } else {
      ViewMode &= ~VM_JOYSTICK;
      result = 1;
    }
  }
  UnHold();
  return result;
}

int RobotPersWin::CloseJoyStick() {
  if (PTIbmJoy.Valid()) PTIbmJoy.Delete();
  ViewMode &= ~VM_JOYSTICK;
  return 0;
}

bool RobotPersWin::SetupJoyStick() {
  Hold();
  JoyStick* stick = PTIbmJoy.GetRaw();
  if (stick) {
    stick->Setup(HWindow, 3);
    stick->SaveInit();
  }
  UnHold();
  // True means there was no stick to set up.
  return stick == nullptr;
}

void RobotPersWin::SteerByJoyStick() {
  TRoboClient* client = PtParent.GetRaw();
  JoyStick* stick = PTIbmJoy.GetRaw();
  if (!client || !stick) return;
  stick->Get();
  StickReading reading;
  reading.x = stick->X();
  reading.y = stick->Y();
  reading.a2 = stick->A2(1) != 0;
  reading.a1 = stick->A1(1) != 0;
  SteerRobots(*client, reading, JoyStickButtons());
}
