#include "jostra/joystick.h"

#include <string>

#include "diagnostics/harlic.h"
#include "platform/base/msgbox.h"
#include "platform/base/profile.h"
#include "platform/joystick/joystick.h"

bool IsJoyStickApi(unsigned id) {
  JOYCAPS caps;
  return joyGetDevCaps(id, &caps, sizeof caps) == JOYERR_NOERROR;
}

int JoyStick::get_sx() { return static_cast<int>(NormX); }
int JoyStick::get_sy() { return static_cast<int>(NormY); }

double JoyStick::Scale(double normalised, unsigned steps) const {
  if (steps == 0) return 0.0;
  return normalised / steps * STICK_PROP * 0.001;
}

bool JoyStick::LoadKeys(const std::vector<IniKey>& keys) {
  for (const IniKey& k : keys) {
    int v = static_cast<int>(GetPrivateProfileInt(k.section, k.key, k.def, kJoyIniFile));
    std::visit([v](auto* field) { *field = static_cast<std::remove_pointer_t<decltype(field)>>(v); }, k.field);
  }
  return true;
}

bool JoyStick::SaveKeys(const std::vector<IniKey>& keys, const char* srcpath) {
  bool ok = true;
  for (const IniKey& k : keys) {
    int v = std::visit([](auto* field) { return static_cast<int>(*field); }, k.field);
    if (!WritePrivateProfileString(k.section, k.key, std::to_string(v).c_str(), kJoyIniFile)) {
      // The report names the key in the section's short form.
      std::string text = std::string("SETDATA(") + (std::string(k.section) == "Port32" ? "Port" : "DATA") + "," +
                         k.key + ")";
      HarlicReportAt(0, srcpath, __LINE__, text.c_str());
      ok = false;
    }
  }
  return ok;
}

double JoyNormalize(unsigned centre, double raw, double unitBelow, double unitAbove) {
  double c = centre;
  if (c >= raw) return unitBelow == 0.0 ? 0.0 : -((c - raw) / unitBelow);
  return unitAbove == 0.0 ? 0.0 : (raw - c) / unitAbove;
}

double JoyUnit(unsigned upper, unsigned lower, unsigned steps) {
  if (steps == 0) return 1.0;
  return static_cast<double>((upper - lower) / steps);
}

unsigned JoySteps(unsigned fromFile) {
  return (fromFile == 0 || fromFile > kJoyStepsLimit) ? kJoyStepsDefault : fromFile;
}

unsigned JoyMidpoint(unsigned a, unsigned b) {
  unsigned lo = a < b ? a : b, hi = a < b ? b : a;
  return lo + (hi - lo) / 2;
}

int JoySetupPhases(long flags, const JoySetupPhase** phases) {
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
