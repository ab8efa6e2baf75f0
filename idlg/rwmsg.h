// Private window messages of the program. The views, the MDI client and the
// dialog libraries exchange these numbers; every deliverable must use exactly
// these values, so they live here, below all of them.
#pragma once

#include <cstdint>

constexpr unsigned RWM_ROLLRIGHT = 98;
constexpr unsigned RWM_ROLLLEFT = 99;
constexpr unsigned RWM_STOP = 102;
constexpr unsigned RWM_START = 103;  // also the start-up gauge's step
constexpr unsigned RWM_PLAY = 104;
constexpr unsigned RWM_PAUSE = 105;
constexpr unsigned RWM_REW = 106;
constexpr unsigned RWM_FF = 107;
constexpr unsigned RWM_TWICE = 108;
constexpr unsigned RWM_BACK = 109;
constexpr unsigned RWM_SLOW = 110;
constexpr unsigned RWM_SLOWBACK = 111;
constexpr unsigned RWM_JOGBOX = 113;
constexpr unsigned RWM_TIMERCHANGED = 114;
constexpr unsigned RWM_CTRLBOX = 115;
constexpr unsigned RWM_TWICEBACK = 116;
constexpr unsigned RWM_REDRAW = 119;
constexpr unsigned RWM_REFRESHDLG = 120;
constexpr unsigned RWM_EYEUP = 151;
constexpr unsigned RWM_EYEDOWN = 152;
constexpr unsigned RWM_EYERIGHT = 153;
constexpr unsigned RWM_EYELEFT = 154;
constexpr unsigned RWM_EYEFRONT = 155;
constexpr unsigned RWM_EYEBACK = 156;
constexpr unsigned RWM_EYEZOOMUP = 157;
constexpr unsigned RWM_EYEZOOMDOWN = 158;
constexpr unsigned RWM_EYEDLG = 159;
constexpr unsigned RWM_EYELOOK = 160;
constexpr unsigned RWM_EYEVECTDLG = 170;
constexpr unsigned RWM_SETUPEDIT = 171;
constexpr unsigned RWM_SETUPMATRIX = 172;
constexpr unsigned RWM_SETUPTEXT = 173;
constexpr unsigned RWM_LOOKVECTDLG = 180;
constexpr unsigned RWM_LOOKDLG = 190;
constexpr unsigned RWM_LOOKUP = 191;
constexpr unsigned RWM_LOOKDOWN = 192;
constexpr unsigned RWM_LOOKRIGHT = 193;
constexpr unsigned RWM_LOOKLEFT = 194;
constexpr unsigned RWM_LOOKFRONT = 195;
constexpr unsigned RWM_LOOKBACK = 196;
constexpr unsigned RWM_LOOKZOOMUP = 197;
constexpr unsigned RWM_LOOKZOOMDOWN = 198;
constexpr unsigned RWM_SHIFTUP = 201;
constexpr unsigned RWM_SHIFTDOWN = 202;
constexpr unsigned RWM_SHIFTRIGHT = 203;
constexpr unsigned RWM_SHIFTLEFT = 204;
constexpr unsigned RWM_SHIFTFRONT = 205;
constexpr unsigned RWM_SHIFTBACK = 206;
constexpr unsigned RWM_SHIFTZOOMUP = 207;
constexpr unsigned RWM_SHIFTZOOMDOWN = 208;
constexpr unsigned RWM_ROLLING = 212;
constexpr unsigned RWM_DRCDIALOG = 350;
constexpr unsigned RWM_FOOTTRACE = 445;
constexpr unsigned RWM_FOOTTRACE2 = 446;  // the second number of the same toggle
constexpr unsigned RWM_RESETWALK = 454;
constexpr unsigned RWM_BLACKDISPLAY = 460;
constexpr unsigned RWM_CLIENT470 = 470;
constexpr unsigned RWM_CLIENT472 = 472;
constexpr unsigned RWM_CLIENT473 = 473;
constexpr unsigned RWM_CLOSECHILDREN = 474;
constexpr unsigned RWM_RESETPOS = 494;
constexpr unsigned RWM_ENDROBOT = 495;
constexpr unsigned RWM_INITDISPLAY = 496;
constexpr unsigned RWM_VIEWNOTIFY = 497;

// lParam of RWM_SETUPTEXT to the state dialog.
struct RobotStateRecord {
  int32_t slot;
  uint32_t state;
};
