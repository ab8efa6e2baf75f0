/*
 * Reads the first joystick through the Windows multimedia calls and turns its raw position into a
 * deflection on either side of a calibrated centre. The calibration is the ends kept in Jcaps plus
 * API_CENTER_X and API_CENTER_Y; it is loaded at construction, replaced by Setup and written by
 * SaveInit. SetUnits derives the step sizes from it and must run after every change to an end, a
 * centre or STICK_MAX. Get takes a reading and sets Live, and the buttons are answered from the
 * latest reading.
 */
#include "jostra/apijoy.h"

#include "diagnostics/harlic.h"
#include "platform/base/language.h"
#include "platform/base/msgbox.h"

namespace {

constexpr const char* kSrc = "jostra\\apijoy";
// In milliseconds: how often the captured window may be sent a joystick message.
constexpr UINT kCapturePeriod = 100;
// How far the stick must move, in raw device units, before a move is reported to the window.
constexpr UINT kCaptureThreshold = 10;
// No centre in the file: an uncalibrated stick rests half way between its
// ends, and must read zero there rather than steer every robot.
constexpr int kCentreFromEnds = -1;

// Writes to the log without a box. Get may fail on every poll while the stick is unplugged, and a
// box each time would hold up the caller.
void Log(const char* text, unsigned line) { HarlicReportAt(DBGBOX_NOBOX, kSrc, line, text); }

struct CaptureRefusal {
  MMRESULT result;
  const char* text;
};
// Only these results are explained to the user. Any other failure finds no text here and is just
// logged.
const CaptureRefusal kRefusals[] = {
    {MMSYSERR_NODRIVER, "ジョイスティック ドライバが存在しません。"},
    {JOYERR_PARMS, "指定されたウィンドウ ハンドル(hWnd)か、\nジョイスティック デバイスID (wJoyId)が無効です。"},
    {JOYERR_NOCANDO,
     "必要なサービス(Windowsタイマなど)の中に利用できないものがあるため、ジョイスティック入力をキャプチャすることができ"
     "ません。"},
    {JOYERR_UNPLUGGED, "\t指定されたジョイスティックは、システムに接続されていません。"},
};

// What the system's answer means for the user; null for the others.
const char* RefusalText(MMRESULT result) {
  for (const CaptureRefusal& r : kRefusals)
    if (r.result == result) return r.text;
  return nullptr;
}

}  // namespace

// Jcaps has to exist before LoadInit, because the key table points into it.
void APIJoyStick::Init() {
  Jcaps.Set(new JOYCAPS, 0);
  Jinfo.Set(new JOYINFO, 0);
  if (!LoadInit()) HarlicReportAt(0, kSrc, __LINE__, "LoadInit()");
}

APIJoyStick::APIJoyStick() { Init(); }

APIJoyStick::APIJoyStick(HWND window) {
  Init();
  // A refused capture does not undo the construction: the stick can still be polled with Get.
  if (!SetCapture(window)) Log("SetCapture(hw)", __LINE__);
}

APIJoyStick::~APIJoyStick() {
  if (joyReleaseCapture(JOYSTICKID1) != JOYERR_NOERROR) Log("joyReleaseCapture(JOYSTICKID1)", __LINE__);
  Jcaps.Delete();
  Jinfo.Delete();
}

// One table serves both loading and saving, so the two cannot drift apart. Each row gives section,
// key, default and the address of the value. Some addresses lie inside *Jcaps, so callers check
// that it is valid first, and the rows must not outlive it.
std::vector<JoyStick::IniKey> APIJoyStick::Keys() {
  JOYCAPS* caps = Jcaps.get();
  return {
      {"DATA32", "API_CENTER_X", kCentreFromEnds, &API_CENTER_X},
      {"DATA32", "API_CENTER_Y", kCentreFromEnds, &API_CENTER_Y},
      {"DATA32", "API_LOW_X", 0, &caps->wXmin},
      {"DATA32", "API_LOW_Y", 0, &caps->wYmin},
      {"DATA32", "API_MAX_X", 65535, &caps->wXmax},
      {"DATA32", "API_MAX_Y", 65535, &caps->wYmax},
      {"DATA32", "STICK_MAX", 32, &STICK_MAX},
      {"DATA32", "STICK_PROP", 500, &STICK_PROP},
      {"DATA32", "Flag", 0, &Flag},
  };
}

bool APIJoyStick::LoadInit() {
  if (!Jcaps.Valid()) return false;
  LoadKeys(Keys());
  const JOYCAPS& c = *Jcaps.get();
  // The marker -1 is stored unsigned as 4294967295, far outside the 0 to 65535 of the default
  // ends, so it cannot be confused with a real centre there. With those ends the centre becomes
  // about 32767. The ends must be loaded before this.
  if (API_CENTER_X == static_cast<unsigned>(kCentreFromEnds)) API_CENTER_X = JoyMidpoint(c.wXmin, c.wXmax);
  if (API_CENTER_Y == static_cast<unsigned>(kCentreFromEnds)) API_CENTER_Y = JoyMidpoint(c.wYmin, c.wYmax);
  // The step count is settled before SetUnits, which uses it for all four units.
  STICK_MAX = JoySteps(STICK_MAX);
  // Runs after the centre and the step count are settled, so it is given the values in force
  // rather than the -1 read from the file.
  TookKeys(Keys());
  SetUnits();
  return true;
}

bool APIJoyStick::SaveInit() { return Jcaps.Valid() && SaveKeys(Keys()); }

// Each side of the centre gets its own unit, because a centre is rarely exactly in the middle.
// With ends 0 and 65535 and a centre of 30000, the low side spans 30000 and the high side 35535,
// yet both are divided into STICK_MAX steps. Jcaps must be valid here.
void APIJoyStick::SetUnits() {
  const JOYCAPS& c = *Jcaps.get();
  UNIT_X0 = JoyUnit(API_CENTER_X, c.wXmin, STICK_MAX);
  UNIT_Y0 = JoyUnit(API_CENTER_Y, c.wYmin, STICK_MAX);
  UNIT_X1 = JoyUnit(c.wXmax, API_CENTER_X, STICK_MAX);
  UNIT_Y1 = JoyUnit(c.wYmax, API_CENTER_Y, STICK_MAX);
}

bool APIJoyStick::Get() {
  JOYINFO* info = Jinfo.get();
  if (!info) return false;
  MMRESULT ret = joyGetPos(JOYSTICKID1, info);
  if (ret != JOYERR_NOERROR) Log("ret", __LINE__);
  Live = ret == JOYERR_NOERROR;
  // The raw values are copied even when the reading failed, so they mean something only while Live
  // is true.
  RawX = static_cast<int>(info->wXpos);
  RawY = static_cast<int>(info->wYpos);
  if (Live) {
    NormX = JoyNormalize(API_CENTER_X, info->wXpos, UNIT_X0, UNIT_X1);
    NormY = JoyNormalize(API_CENTER_Y, info->wYpos, UNIT_Y0, UNIT_Y1);
  } else {
    // A stick that stops answering reads as centred; keeping the last deflection would go on
    // steering.
    NormX = NormY = 0.0;
  }
  return Live;
}

// Whole steps only, so the output moves in steps of 1/STICK_MAX of full scale.
double APIJoyStick::X() { return Scale(get_sx(), STICK_MAX); }
double APIJoyStick::Y() { return Scale(get_sy(), STICK_MAX); }

// A nonzero now takes a fresh reading first; zero uses the last one, so A1(1) followed by A2(0)
// looks at a single moment. The answer is the masked bit, not 1: a pressed JOY_BUTTON3 gives 4.
// Compare it with zero.
int APIJoyStick::Button(UINT bit, int now) {
  if (now) Get();
  if (!Live || !Jinfo.Valid()) return 0;
  return static_cast<int>(Jinfo.get()->wButtons & bit);
}

int APIJoyStick::A1(int now) { return Button(JOY_BUTTON1, now); }
int APIJoyStick::A2(int now) { return Button(JOY_BUTTON2, now); }
int APIJoyStick::B1(int now) { return Button(JOY_BUTTON3, now); }
int APIJoyStick::B2(int now) { return Button(JOY_BUTTON4, now); }

bool APIJoyStick::SetCapture(HWND window) {
  // TRUE asks for messages only when the position has changed by more than the threshold, not at
  // every period.
  MMRESULT jsc = joySetCapture(window, JOYSTICKID1, kCapturePeriod, TRUE);
  if (jsc != JOYERR_NOERROR) {
    Log("jsc", __LINE__);
    if (const char* text = RefusalText(jsc)) {
      MessageBox(window, text, "API JoyStick", MB_OK);
      return false;
    }
  }
  // Also reached after a failure that has no text of its own; the answer is still false then.
  joySetThreshold(JOYSTICKID1, kCaptureThreshold);
  return jsc == JOYERR_NOERROR;
}

// Calibrates the stick. Flag 4 takes the ends from the driver; otherwise the user is led through
// the phases chosen by the flags. Flag 1 also asks for the centre. The result takes effect at once
// but is not written to the file: that needs SaveInit.
bool APIJoyStick::Setup(HWND owner, long flags) {
  constexpr int kReadings = 10;
  JOYCAPS* caps = Jcaps.get();
  JOYINFO* info = Jinfo.get();
  if (!caps || !info) return false;
  // With no stick there is nothing to move: say so instead of asking, and
  // keep the calibration. The query of flag 4 says it in its own words.
  if (!(flags & 4)) {
    // The test for a stick fills a separate structure, so the calibration in Jcaps is still
    // untouched if it fails.
    JOYCAPS probe;
    const MMRESULT ret = joyGetDevCaps(JOYSTICKID1, &probe, sizeof probe);
    if (ret != JOYERR_NOERROR) {
      Log("ret", __LINE__);
      JoySetupBox(owner, ret == MMSYSERR_NODRIVER
                             ? platform::LanguageText("ジョイスティック ドライバが存在しません。",
                                                      "There is no joystick driver.")
                             : platform::LanguageText("指定されたジョイスティックは、システムに接続されていません。",
                                                      "No joystick is connected."));
      return false;
    }
  }
  // Keeps the old ends for those that get no new value below.
  const JOYCAPS before = *caps;
  caps->wXmin = caps->wYmin = 65535;
  caps->wXmax = caps->wYmax = 0;
  bool ok = true;
  // An end that no good reading gave keeps its old value, not the sentinel.
  bool gotLowX = false, gotHighX = false, gotLowY = false, gotHighY = false;
  if (flags & 4) {
    // Overwrites the whole structure, the four ends included, so one success counts as having all
    // of them.
    MMRESULT ret = joyGetDevCaps(JOYSTICKID1, caps, sizeof(JOYCAPS));
    if (ret != JOYERR_NOERROR) {
      Log("ret", __LINE__);
      ok = false;
    } else {
      gotLowX = gotHighX = gotLowY = gotHighY = true;
    }
    if (ret == JOYERR_NOERROR) JoySetupBox(owner, "Get Joy Info from API.");
    else if (ret == MMSYSERR_NODRIVER) JoySetupBox(owner, "No JoyStick Driver.");
    else if (ret == JOYERR_PARMS) JoySetupBox(owner, "JoyStick Device ID is Nothing.");
  } else {
    const JoySetupPhase* phases = nullptr;
    int n = JoySetupPhases(flags, &phases);
    for (int p = 0; p < n; ++p) {
      const JoySetupPhase& ph = phases[p];
      JoySetupBox(owner, ph.text);
      for (int i = 0; i < kReadings; ++i) {
        // A failed reading is skipped, and each good one replaces the one before. The last good
        // reading wins, not the smallest or largest: 120, 118, then a failure leaves 118.
        if (joyGetPos(JOYSTICKID1, info) != JOYERR_NOERROR) continue;
        if (ph.x) {
          (ph.low ? caps->wXmin : caps->wXmax) = info->wXpos;
          (ph.low ? gotLowX : gotHighX) = true;
        }
        if (ph.y) {
          (ph.low ? caps->wYmin : caps->wYmax) = info->wYpos;
          (ph.low ? gotLowY : gotHighY) = true;
        }
      }
    }
  }
  // Must come before the centre and the units are worked out; otherwise an end without a reading
  // would enter them as 65535 or 0. If the driver query failed, all four old ends return here.
  if (!gotLowX) caps->wXmin = before.wXmin;
  if (!gotHighX) caps->wXmax = before.wXmax;
  if (!gotLowY) caps->wYmin = before.wYmin;
  if (!gotHighY) caps->wYmax = before.wYmax;
  if (flags & 1) {
    JoySetupBox(owner, kJoyCenterText);
    for (int i = 0; i < kReadings; ++i) {
      // If none of the readings succeeds, the previous centre stays.
      if (joyGetPos(JOYSTICKID1, info) != JOYERR_NOERROR) continue;
      API_CENTER_X = info->wXpos;
      API_CENTER_Y = info->wYpos;
    }
  } else {
    // Without flag 1 an earlier measured centre is given up for the middle of the ends: 1000 and
    // 61000 give 31000.
    API_CENTER_X = JoyMidpoint(caps->wXmin, caps->wXmax);
    API_CENTER_Y = JoyMidpoint(caps->wYmin, caps->wYmax);
  }
  SetUnits();  // no steps: unit steps 1.0
  // False here means that the driver query failed. Phases without a good reading still answer
  // true, with the old ends kept.
  return ok;
}
