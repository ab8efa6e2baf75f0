// The walk parameter file: the walk's timing, rule, speeds, targets, pose
// matrices, heading and mass-point area.
#include <istream>
#include <ostream>

#include "diagnostics/harlic.h"
#include "rbmain/settings.h"
#include "rbmain/walk.h"
#include "sstr/sstr.h"
#include "sstr/vsstr.h"

namespace {

constexpr const char* kRule = "===========================================================================";

// Targets as far as the settings allow them, every other vector as far as a
// point may lie; the coefficients of the foothold choice are near 1 in any
// real file.
const quenda::PointRange kTargets = quenda::PointBounds(100000);
const quenda::PointRange kVectors = quenda::PointBounds(1000000);
constexpr double kMaxCoefficient = 1000;
constexpr double kMaxCycleTime = 1000;

// The heading carries the cycle time as its fourth component.
quenda::PointRange HeadingRange() {
  quenda::PointRange r = kVectors;
  // A cycle time may itself be 1000, so the limit here is 1001: the largest valid one lies below
  // it even where a bound is exclusive.
  r.max.t = kMaxCycleTime + 1;
  return r;
}

// A vector key stands alone, its value on the next line; a missing or
// refused one keeps the field.
void ReadVector(std::istream& in, const char* file, const char* key, vctr3& field, const quenda::PointRange& range) {
  getdata_vn(in, file, key, field, field, range.min, range.max);
}

// Every element must lie within -1000 to 1000. The field is both destination and default, as in
// ReadVector, so the settings play no part.
void ReadMatrix(std::istream& in, const char* file, const char* key, matrix44& field) {
  matrix44 lo, hi;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      lo.m[i][j] = -kMaxCoefficient;
      hi.m[i][j] = kMaxCoefficient;
    }
  getdata_m(in, file, key, field, field, lo, hi);
}

}  // namespace

// The time stamp has to come first: find passes over a file's first line, so a key there would be
// missed. The key names must match those in LoadWalkData letter for letter, "Aproach" and
// "MassVelosityMx" included.
std::ostream& Walk::SaveWalkData(std::ostream& out) {
  char* time = CTIME(0);
  out << time;
  delete[] time;
  out << kRule << "\n"
      << "Walk Algorithm Paramators" << "\n"
      << kRule << "\n"
      << "Ｘ軸：前後 roll , [+] = 前 \t+(前)から見て反時計回りが回転の正" << "\n"
      << "Ｚ軸：左右 pitch, [+] = 右\t+(右)から見て反時計回りが回転の正" << "\n"
      << "Ｙ軸：上下 yaw  , [+] = 上\t+(上)から見て反時計回りが回転の正" << "\n"
      << kRule;
  // SetData starts with a line break and ends without one, which is why the last rule above has
  // none.
  SetData(out, "CycleTime", CycleTime);
  SetData(out, "TouchDownTime", TouchDownTime);
  SetData(out, "LiftDownTime", LiftDownTime);
  // Written as a signed 32-bit number because the reader takes a long only up to 2147483647: a
  // mode of 0xFFFFFFFF goes out as -1 and comes back as the same bits.
  SetData(out, "Rule", static_cast<long>(static_cast<int32_t>(Mode)));
  SetData(out, "AproachSpeed", AproachSpeed);
  SetData(out, "LiftSpeed", LiftSpeed);
  out << "\n" << "Aproach" << "\n" << Aproach;
  out << "\n" << "Lift" << "\n" << Lift;
  SetData(out, "ReachMargin", ReachMargin);
  out << "\n" << "MassPointMx" << MassPointMx;
  out << "\n" << "DirectionMx" << DirectionMx;
  out << "\n" << "MassVelosityMx" << MassVelosityMx;
  out << "\n" << "InitDirection" << "\n" << InitDirection;
  out << "\n" << "Direction" << "\n" << Direction;
  // Without an area zeros are written, so the three keys are still in the file.
  MPAreaEx* area = PtMpArea.GetRaw();
  const vctr3 size = area ? area->Size : vctr3(0, 0, 0);
  const vctr3 offset = area ? area->Offset : vctr3(0, 0, 0);
  out << "\n" << "MassPointArea" << "\n" << size;
  out << "\n" << "MassPointOffset" << "\n" << offset;
  SetData(out, "MassPointMode",
          static_cast<unsigned long>(static_cast<uint32_t>(area ? area->Mode.Get() : 0)));
  return out;
}

// ResetSkip comes first, since a Cancel given while reading an earlier file would otherwise make
// the number reads here return their defaults. Missing numbers fall back to the settings, vectors
// and matrices to what the walk already holds.
std::istream& Walk::LoadWalkData(std::istream& in, const char* name) {
  const SettingsRecord& s = GetSettings();
  ResetSkip();
  WalkDataName.SetName(name);
  const char* file = WalkDataName.Get();

  double cycle = 0;
  GetData(in, file, "CycleTime", cycle, s.StepTime, 0.0, kMaxCycleTime);
  SetCycleTime(cycle);
  GetData(in, file, "TouchDownTime", TouchDownTime, s.TouchDownTime, 0.0, 10.0);
  // The setting divides the step time: a StepTime of 0.8 with a LiftDownTime of 4 gives a default
  // of 0.2. A zero setting cannot divide and gives the whole step time.
  const double liftDown = s.LiftDownTime != 0 ? s.StepTime / s.LiftDownTime : s.StepTime;
  GetData(in, file, "LiftDownTime", LiftDownTime, liftDown, 0.0, 10.0);
  long rule = 0;
  // Equal bounds switch the range check off, so any signed 32-bit number is taken.
  GetData(in, file, "Rule", rule, static_cast<long>(s.Rule), 0L, 0L);
  Mode = static_cast<uint32_t>(rule);
  GetData(in, file, "AproachSpeed", AproachSpeed, static_cast<double>(s.ApproachSpeed), 0.0, 100000.0);
  GetData(in, file, "LiftSpeed", LiftSpeed, static_cast<double>(s.LiftSpeed), 0.0, 100000.0);
  ReadVector(in, file, "Aproach", Aproach, kTargets);
  ReadVector(in, file, "Lift", Lift, kTargets);
  GetData(in, file, "ReachMargin", ReachMargin, s.ReachMargin, 0.0, 10.0);
  ReadMatrix(in, file, "MassPointMx", MassPointMx);
  ReadMatrix(in, file, "DirectionMx", DirectionMx);
  ReadMatrix(in, file, "MassVelosityMx", MassVelosityMx);
  ReadVector(in, file, "InitDirection", InitDirection, kVectors);
  ReadVector(in, file, "Direction", Direction, HeadingRange());

  MPAreaEx* area = PtMpArea.GetRaw();
  // The reads run with or without an area, starting from its current values; without one the
  // results are dropped.
  vctr3 size = area ? area->Size : vctr3(0, 0, 0);
  vctr3 offset = area ? area->Offset : vctr3(0, 0, 0);
  ReadVector(in, file, "MassPointArea", size, kVectors);
  ReadVector(in, file, "MassPointOffset", offset, kVectors);
  unsigned long mode = 0;
  GetData(in, file, "MassPointMode", mode, static_cast<unsigned long>(static_cast<uint32_t>(s.MassPointAreaMode)),
          0UL, 0UL);
  if (area) {
    area->Size = size;
    area->Offset = offset;
    area->Mode.SetDefault(0);
    area->Mode = static_cast<int32_t>(static_cast<uint32_t>(mode));
  }
  return in;
}
