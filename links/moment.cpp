/*
 * Works out moments of inertia and, from them, the torque for an acceleration or the reverse. The
 * value about the centre is kept in Moment and made again when it is 0 or the mode is negative, so
 * a change of Mass, Length or Width needs a new SetMoment.
 */
#include "links/moment.h"

namespace {
constexpr long double kOneTwelfth = 1.0L / 12.0L;
}

double Moment_ProtType::GetMoment(long mode) {
  if (Moment == 0 || mode < 0) SetMoment();
  return Moment;
}

double Moment_ProtType::GetParMoment(const double& d) { return GetMoment(8) + Mass * d * d; }

double Moment_ProtType::GetGlovalMoment(const vctr3& v) {
  return GetMoment(8) + Mass * (v.x * v.x + v.y * v.y + v.z * v.z);
}

// A part without a moment cannot be accelerated by a torque: 0, not infinity.
double Moment_ProtType::GetAccel(const double& torque, long mode) {
  const double m = GetMoment(mode);
  return m != 0 ? torque / m : 0;
}

double Moment_ProtType::GetTrq(const double& accel, long mode) { return GetMoment(mode) * accel; }

Moment_Stick::Moment_Stick(const double& length, const double& width, const double& mass)
    : Moment_ProtType(mass), Length(length), Width(width) {
  Moment_Stick::SetMoment();
}

Moment_Stick::Moment_Stick() : Moment_ProtType(0), Length(0), Width(0) { Moment_Stick::SetMoment(); }

double Moment_Stick::SetMoment() {
  Moment = static_cast<double>(GetMass() * (Length * Length + Width * Width) * kOneTwelfth);
  return Moment;
}

double Moment_Stick::GetMoment(long mode) {
  Moment_ProtType::GetMoment(mode);
  if (mode & MOMENT_LONG_AXIS) return GetMass() * Width * Width * 0.125;
  // GetParMoment asks for mode 8, which has neither axis bit, so this does not recurse. Length
  // 300, width 0 and mass 1.5 give 11250 + 1.5 * 150 * 150 = 45000.
  if (mode & MOMENT_END_AXIS) return GetParMoment(Length * 0.5);
  return Moment;
}

// Both bounds count: upper 5 and lower 2 make four sticks.
MomentLinks::MomentLinks(int upper, int lower, int delta)
    : items_(upper >= lower ? static_cast<size_t>(upper - lower + 1) : 0), lower_(lower), delta_(delta) {}
