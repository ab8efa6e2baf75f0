// The system joystick interface over the Linux joystick devices
// (/dev/input/js*). Axes read 0..65535 with the rest position near the
// middle, buttons are bits (button 1 is bit 0).
//
// Joystick n is /dev/input/js<n>; the environment variable
// ROBOT_JOYSTICK_DEVICE names the device of joystick 1 instead (tests give a
// file or FIFO of js_event records). A missing device answers as an unplugged
// joystick does.
#pragma once

#include <string>

#include "platform/base/windef.h"

using MMRESULT = UINT;

constexpr MMRESULT JOYERR_NOERROR = 0;
constexpr MMRESULT MMSYSERR_NOERROR = 0;
constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;
constexpr MMRESULT MMSYSERR_NODRIVER = 6;
constexpr MMRESULT MMSYSERR_INVALPARAM = 11;
constexpr MMRESULT JOYERR_BASE = 160;
constexpr MMRESULT JOYERR_PARMS = JOYERR_BASE + 5;
constexpr MMRESULT JOYERR_NOCANDO = JOYERR_BASE + 6;
constexpr MMRESULT JOYERR_UNPLUGGED = JOYERR_BASE + 7;

constexpr UINT JOYSTICKID1 = 0;
constexpr UINT JOYSTICKID2 = 1;

constexpr UINT JOY_BUTTON1 = 0x0001;
constexpr UINT JOY_BUTTON2 = 0x0002;
constexpr UINT JOY_BUTTON3 = 0x0004;
constexpr UINT JOY_BUTTON4 = 0x0008;
constexpr UINT JOY_BUTTON1CHG = 0x0100;
constexpr UINT JOY_BUTTON2CHG = 0x0200;
constexpr UINT JOY_BUTTON3CHG = 0x0400;
constexpr UINT JOY_BUTTON4CHG = 0x0800;

constexpr UINT MM_JOY1MOVE = 0x3A0;
constexpr UINT MM_JOY2MOVE = 0x3A1;
constexpr UINT MM_JOY1ZMOVE = 0x3A2;
constexpr UINT MM_JOY2ZMOVE = 0x3A3;
constexpr UINT MM_JOY1BUTTONDOWN = 0x3B5;
constexpr UINT MM_JOY2BUTTONDOWN = 0x3B6;
constexpr UINT MM_JOY1BUTTONUP = 0x3B7;
constexpr UINT MM_JOY2BUTTONUP = 0x3B8;

constexpr int MAXPNAMELEN = 32;
constexpr int MAX_JOYSTICKOEMVXDNAME = 260;

struct JOYCAPS {
  WORD wMid = 0;
  WORD wPid = 0;
  char szPname[MAXPNAMELEN] = {};
  UINT wXmin = 0, wXmax = 0;
  UINT wYmin = 0, wYmax = 0;
  UINT wZmin = 0, wZmax = 0;
  UINT wNumButtons = 0;
  UINT wPeriodMin = 0, wPeriodMax = 0;
  UINT wRmin = 0, wRmax = 0;
  UINT wUmin = 0, wUmax = 0;
  UINT wVmin = 0, wVmax = 0;
  UINT wCaps = 0;
  UINT wMaxAxes = 0;
  UINT wNumAxes = 0;
  UINT wMaxButtons = 0;
  char szRegKey[MAXPNAMELEN] = {};
  char szOEMVxD[MAX_JOYSTICKOEMVXDNAME] = {};
};
using LPJOYCAPS = JOYCAPS*;

struct JOYINFO {
  UINT wXpos = 0;
  UINT wYpos = 0;
  UINT wZpos = 0;
  UINT wButtons = 0;
};
using LPJOYINFO = JOYINFO*;

UINT joyGetNumDevs();
MMRESULT joyGetDevCaps(UINT id, JOYCAPS* caps, UINT size);
MMRESULT joyGetPos(UINT id, JOYINFO* info);
// Posts MM_JOY*MOVE / BUTTONDOWN / BUTTONUP to the window every period
// milliseconds; with changed true only when the stick moved by more than the
// threshold or a button changed.
MMRESULT joySetCapture(HWND window, UINT id, UINT periodMs, BOOL changed);
MMRESULT joyReleaseCapture(UINT id);
MMRESULT joySetThreshold(UINT id, UINT threshold);
MMRESULT joyGetThreshold(UINT id, UINT* threshold);

namespace platform {

// Overrides the device path of a joystick (empty: back to the default).
void SetJoystickDevice(UINT id, const std::string& path);

}  // namespace platform
