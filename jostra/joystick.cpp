/*
 * Holds what both kinds of joystick share: moving calibration between the profile file and the
 * fields, the arithmetic from raw counts to output, and the boxes of the calibration dialogue. A
 * kind passes a table of keys bound to its own fields, and the same table serves loading,
 * recording and saving. JoyUnit turns the calibrated ends into counts per step, JoyNormalize
 * divides a reading by them, and Scale makes the output value.
 */
#include "jostra/joystick.h"

#include <optional>
#include <string>

#include "platform/base/files.h"
#include "platform/base/language.h"
#include "platform/base/msgbox.h"
#include "platform/base/profile.h"
#include "platform/base/takenvalues.h"
#include "platform/joystick/joystick.h"

bool IsJoyStickApi(unsigned id) {
  JOYCAPS caps;
  return joyGetDevCaps(id, &caps, sizeof caps) == JOYERR_NOERROR;
}

int JoyStick::get_sx() { return static_cast<int>(NormX); }
int JoyStick::get_sy() { return static_cast<int>(NormY); }

double JoyStick::Scale(double normalised, unsigned steps) const {
  if (steps == 0) return 0.0;
  // Full deflection of 32 steps out of 32 with STICK_PROP 500 gives 32 / 32 * 500 * 0.001 = 0.5.
  return normalised / steps * STICK_PROP * 0.001;
}

bool JoyStick::LoadKeys(const std::vector<IniKey>& keys) {
  platform::ProfileFile file(kJoyIniFile);
  // A value that is not wholly a number ("12abc", "0,5") keeps its default,
  // and one box names them all.
  std::string bad;
  for (const IniKey& k : keys) {
    int v = k.def;
    if (const std::optional<std::string> text = file.Get(k.section, k.key)) {
      if (const std::optional<UINT> word = platform::ProfileInt(text->c_str(), true))
        v = static_cast<int>(*word);
      else
        bad += std::string("\n[") + k.section + "] " + k.key + "=" + *text +
               platform::LanguageText("  (既定値 ", "  (default ") + std::to_string(k.def) + ")";
    }
    // The field is assigned even when the key is missing or unusable, so a load also resets
    // earlier values to their defaults.
    std::visit([v](auto* field) { *field = static_cast<std::remove_pointer_t<decltype(field)>>(v); }, k.field);
  }
  if (!bad.empty()) {
    const std::string text = kJoyIniFile + bad + "\n" +
                             platform::LanguageText("この値は使えないため既定値を使います.",
                                                    "These values cannot be used: their defaults are in force.");
    MessageBox(nullptr, text.c_str(), kJoySetupCaption, MB_OK | MB_ICONEXCLAMATION);
  }
  return true;
}

std::string JoyStick::FieldText(const IniKey& k) {
  return std::to_string(std::visit([](auto* field) { return static_cast<int>(*field); }, k.field));
}

void JoyStick::TookKeys(const std::vector<IniKey>& keys) {
  platform::TakenValues taken(kJoyIniFile);
  for (const IniKey& k : keys) taken.Take(k.section, k.key, FieldText(k));
}

bool JoyStick::SaveKeys(const std::vector<IniKey>& keys) {
  // Every key goes into one save of the file, so a file that cannot be
  // written is told once, not once a key. A key keeps the user's line while
  // it holds what the load took it for.
  platform::ProfileFile file(kJoyIniFile);
  std::string failure;
  // A file that could not be read is not saved over, since that would lose its other contents.
  if (file.Status() != platform::ReadError::None) {
    failure = platform::ReadErrorText(kJoyIniFile, file.Status(), platform::kParameterFileLimit);
  } else {
    for (const IniKey& k : keys) file.Put(k.section, k.key, FieldText(k), FieldText(k));
    if (!file.Save()) failure = platform::SaveFailureText(kJoyIniFile, file.SaveError());
  }
  if (failure.empty()) return true;
  failure +=
      platform::LanguageText("\nジョイスティックの較正は保存されません.", "\nThe joystick calibration is not saved.");
  MessageBox(nullptr, failure.c_str(), kJoySetupCaption, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

double JoyNormalize(unsigned centre, double raw, double unitBelow, double unitAbove) {
  double c = centre;
  // A reading equal to the centre falls on the lower side and gives 0. The result is not clamped:
  // centre 1000, reading 0 and unit 31 give about -32.26 steps.
  if (c >= raw) return unitBelow == 0.0 ? 0.0 : -((c - raw) / unitBelow);
  return unitAbove == 0.0 ? 0.0 : (raw - c) / unitAbove;
}

double JoyUnit(unsigned upper, unsigned lower, unsigned steps) {
  if (steps == 0) return 1.0;
  // The division is done in whole numbers before the cast, so 50 / 32 gives 1.0, and a range
  // shorter than the step count gives 0, which JoyNormalize checks for.
  return static_cast<double>((upper - lower) / steps);
}

unsigned JoySteps(unsigned fromFile) {
  return (fromFile == 0 || fromFile > kJoyStepsLimit) ? kJoyStepsDefault : fromFile;
}

unsigned JoyMidpoint(unsigned a, unsigned b) {
  unsigned lo = a < b ? a : b, hi = a < b ? b : a;
  // Adding half the distance avoids the overflow that a + b could have.
  return lo + (hi - lo) / 2;
}

int JoySetupPhases(long flags, const JoySetupPhase** phases) {
  // Static, so the pointer handed out stays valid and the caller frees nothing. The calibration
  // tests match these texts exactly.
  static const JoySetupPhase four[] = {
      {"Move Stick Left.", true, false, true},
      {"Move Stick Right.", true, false, false},
      {"Move Stick Front.", false, true, true},
      {"Move Stick Bak.", false, true, false},
  };
  static const JoySetupPhase two[] = {
      {"Move Stick Left and Front.", true, true, true},
      {"Move Stick Right and Bak.", true, true, false},
  };
  if (flags & 2) {
    *phases = four;
    return 4;
  }
  *phases = two;
  return 2;
}

void JoySetupBox(HWND owner, const char* text) { MessageBox(owner, text, kJoySetupCaption, MB_OK); }
