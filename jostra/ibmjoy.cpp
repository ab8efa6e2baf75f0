/*
 * Times the axes of stick A at the game port and turns the counts into steering values.
 * Construction loads the calibration and destruction saves it, so a Setup in between persists
 * without a further call. Get stores the raw and normalised readings that X and Y later scale,
 * while the button calls go to the port themselves and keep their last state. SetUnits must follow
 * a change of centre, ends or step count, because Get divides by the units it derives.
 */
#include "jostra/ibmjoy.h"

#include <algorithm>
#include <vector>

namespace {

constexpr unsigned kPortTimeout = 65535;

// Game-port access at 0x201 does not exist here.
unsigned char ReadGamePort() { return 0; }
void WriteGamePort(unsigned char) {}

}  // namespace

IBMJoyStick::IBMJoyStick() { LoadInit(); }

IBMJoyStick::~IBMJoyStick() { SaveInit(); }

// Waits for the axis bit to fall, triggers the port, waits for the rise, then counts reads until
// the bit falls again. Each loop is bounded by kPortTimeout, so a stuck bit cannot hang the
// caller. Here the bit reads 0, so the wait for the rise runs out.
unsigned IBMJoyStick::AxisCount(int mask) {
  unsigned n = 0;
  while ((ReadGamePort() & mask) && n < kPortTimeout) ++n;
  if (ReadGamePort() & mask) return kPortTimeout;
  WriteGamePort(0);
  bool rose = false;
  for (n = 0; n < kPortTimeout; ++n) {
    if (ReadGamePort() & mask) {
      rose = true;
      break;
    }
  }
  if (!rose) return kPortTimeout;
  unsigned count = 0;
  while ((ReadGamePort() & mask) && count < kPortTimeout) ++count;
  return count;
}

// The keys of the profile file in their order of reading and writing.
std::vector<JoyStick::IniKey> IBMJoyStick::Keys() {
  return {
      {"Port32", "STICK_A_X", 1, &STICK_A_X},
      {"Port32", "STICK_A_Y", 2, &STICK_A_Y},
      {"Port32", "STICK_B_X", 4, &STICK_B_X},
      {"Port32", "STICK_B_Y", 8, &STICK_B_Y},
      {"Port32", "STICK_A_B1", 16, &STICK_A_B1},
      {"Port32", "STICK_A_B2", 32, &STICK_A_B2},
      {"Port32", "STICK_B_B1", 64, &STICK_B_B1},
      {"Port32", "STICK_B_B2", 128, &STICK_B_B2},
      {"DATA32", "STICK_CENTER_X", 50, &STICK_CENTER_X},
      {"DATA32", "STICK_CENTER_Y", 50, &STICK_CENTER_Y},
      {"DATA32", "STICK_LOW_X", 0, &STICK_LOW_X},
      {"DATA32", "STICK_LOW_Y", 0, &STICK_LOW_Y},
      {"DATA32", "STICK_MAX_X", 65535, &STICK_MAX_X},
      {"DATA32", "STICK_MAX_Y", 65535, &STICK_MAX_Y},
      {"DATA32", "STICK_MAX", 32, &STICK_MAX},
      {"DATA32", "STICK_PROP", 500, &STICK_PROP},
      {"DATA32", "Flag", 0, &Flag},
  };
}

bool IBMJoyStick::LoadInit() {
  LoadKeys(Keys());
  // The step count is corrected before TookKeys records it and SetUnits divides by it:
  // STICK_MAX=2000 becomes 32, and the default X range above the centre gives (65535 - 50) / 32 =
  // 2046 counts a step.
  STICK_MAX = JoySteps(STICK_MAX);
  TookKeys(Keys());
  SetUnits();
  return true;
}

bool IBMJoyStick::SaveInit() { return SaveKeys(Keys()); }

void IBMJoyStick::SetUnits() {
  UNIT_X0 = JoyUnit(STICK_CENTER_X, STICK_LOW_X, STICK_MAX);
  UNIT_Y0 = JoyUnit(STICK_CENTER_Y, STICK_LOW_Y, STICK_MAX);
  UNIT_X1 = JoyUnit(STICK_MAX_X, STICK_CENTER_X, STICK_MAX);
  UNIT_Y1 = JoyUnit(STICK_MAX_Y, STICK_CENTER_Y, STICK_MAX);
}

bool IBMJoyStick::Get() {
  RawX = static_cast<int>(AxisCount(STICK_A_X));
  RawY = static_cast<int>(AxisCount(STICK_A_Y));
  NormX = JoyNormalize(STICK_CENTER_X, RawX, UNIT_X0, UNIT_X1);
  NormY = JoyNormalize(STICK_CENTER_Y, RawY, UNIT_Y0, UNIT_Y1);
  return true;
}

double IBMJoyStick::X() { return Scale(NormX, STICK_MAX); }
double IBMJoyStick::Y() { return Scale(NormY, STICK_MAX); }

int IBMJoyStick::Button(int& state, int mask, int now) {
  // A pressed button is a 0 bit, hence the inversion. With the port at 0 and mask 16 the state
  // becomes 16, not 1.
  if (now) state = (~ReadGamePort()) & 0xF0 & mask;
  return state;
}

int IBMJoyStick::A1(int now) { return Button(StateA1, STICK_A_B1, now); }
int IBMJoyStick::A2(int now) { return Button(StateA2, STICK_A_B2, now); }
int IBMJoyStick::B1(int now) { return Button(StateB1, STICK_B_B1, now); }
int IBMJoyStick::B2(int now) { return Button(StateB2, STICK_B_B2, now); }

bool IBMJoyStick::Setup(HWND owner, long flags) {
  constexpr int kReadings = 50;
  // The ends start inverted so that the first reading replaces both of them.
  STICK_LOW_X = STICK_LOW_Y = 65535;
  STICK_MAX_X = STICK_MAX_Y = 0;
  // The game port keeps the extremes of every reading.
  auto widen = [](unsigned v, unsigned& low, unsigned& high) {
    low = std::min(low, v);
    high = std::max(high, v);
  };
  const JoySetupPhase* phases = nullptr;
  int n = JoySetupPhases(flags, &phases);
  for (int p = 0; p < n; ++p) {
    JoySetupBox(owner, phases[p].text);
    for (int i = 0; i < kReadings; ++i) {
      if (phases[p].x) widen(AxisCount(STICK_A_X), STICK_LOW_X, STICK_MAX_X);
      if (phases[p].y) widen(AxisCount(STICK_A_Y), STICK_LOW_Y, STICK_MAX_Y);
    }
  }
  if (flags & 1) {
    JoySetupBox(owner, kJoyCenterText);
    for (int i = 0; i < kReadings; ++i) {
      STICK_CENTER_X = AxisCount(STICK_A_X);
      STICK_CENTER_Y = AxisCount(STICK_A_Y);
    }
  } else {
    STICK_CENTER_X = JoyMidpoint(STICK_LOW_X, STICK_MAX_X);
    STICK_CENTER_Y = JoyMidpoint(STICK_LOW_Y, STICK_MAX_Y);
  }
  SetUnits();
  return true;
}
