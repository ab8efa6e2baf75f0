// jostra: an analogue joystick (two axes, four buttons) for steering the
// robots. Users hold a JoyStick and call only its virtual operations; the
// calibration of both kinds lives in the profile file "IBMJSTK.INI".
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/base/windef.h"

// True when the system joystick interface knows joystick id (a driver and
// the joystick exist).
bool IsJoyStickApi(unsigned id);

class JoyStick {
 public:
  JoyStick() = default;
  // Virtual so that an owner holding the base frees the calibration and
  // capture of the kind it made.
  virtual ~JoyStick() = default;
  JoyStick(const JoyStick&) = delete;
  JoyStick& operator=(const JoyStick&) = delete;

  // The normalised readings truncated toward zero.
  virtual int get_sx();
  virtual int get_sy();
  virtual bool LoadInit() = 0;
  virtual bool SaveInit() = 0;
  // Calibration dialogue; flags: 1 sample the centre, 2 four directions,
  // 4 (system interface) ends from the capabilities record.
  virtual bool Setup(HWND owner, long flags) = 0;
  virtual bool Get() = 0;
  virtual double X() = 0;
  virtual double Y() = 0;
  // Button states, non-zero when pressed; now non-zero reads them first.
  virtual int A1(int now) = 0;
  virtual int A2(int now) = 0;
  virtual int B1(int now) = 0;
  virtual int B2(int now) = 0;

  int UX() const { return RawX; }
  int UY() const { return RawY; }
  double SX() const { return NormX; }
  double SY() const { return NormY; }
  int GetFlag() const { return Flag; }
  int GetProp() const { return STICK_PROP; }

 protected:
  // One key of "IBMJSTK.INI" bound to the field it fills.
  struct IniKey {
    const char* section;
    const char* key;
    int def;
    std::variant<int*, unsigned*> field;
  };
  static bool LoadKeys(const std::vector<IniKey>& keys);
  // After the load has made its values ready (a step count out of range is
  // the default): what each key stands for, so that a save keeps the
  // user's line of a value that was not set anew.
  static void TookKeys(const std::vector<IniKey>& keys);
  // Writes every key in one save of the file; a file that cannot be read or
  // written is left as it is, and one box says so.
  static bool SaveKeys(const std::vector<IniKey>& keys);

  static std::string FieldText(const IniKey& k);

  // Output scale: normalised ÷ steps × STICK_PROP thousandths.
  double Scale(double normalised, unsigned steps) const;

  int Flag = 0;
  int RawX = 0;
  int RawY = 0;
  double NormX = 0.0;
  double NormY = 0.0;
  int STICK_PROP = 500;
};

constexpr const char* kJoyIniFile = "IBMJSTK.INI";
constexpr const char* kJoySetupCaption = "JoyStick Setup";
// Readings beyond this many calibration steps are taken as the default.
constexpr unsigned kJoyStepsLimit = 1024;
constexpr unsigned kJoyStepsDefault = 32;

// A reading relative to the centre, in calibration steps; a zero unit step
// gives 0 for its side.
double JoyNormalize(unsigned centre, double raw, double unitBelow, double unitAbove);
// Raw counts per step from lower to upper, in unsigned 32-bit arithmetic
// (so a far end on the wrong side of the centre gives a huge unit, not a
// negative one). No steps: 1.0.
double JoyUnit(unsigned upper, unsigned lower, unsigned steps);
// A step count read from the file: 0 or more than the limit is the default.
unsigned JoySteps(unsigned fromFile);
// Half way between two ends (rounding down), whichever end is larger.
unsigned JoyMidpoint(unsigned a, unsigned b);

// One step of the calibration dialogue: the box that asks for a stick
// position, the axes read while it is held and which end they give.
struct JoySetupPhase {
  const char* text;
  bool x, y;
  bool low;
};
// The end-taking phases for the Setup flags (bit 2: four directions).
int JoySetupPhases(long flags, const JoySetupPhase** phases);
constexpr const char* kJoyCenterText = "Move Stick Center.";
// Shows one calibration box with an OK button.
void JoySetupBox(HWND owner, const char* text);
