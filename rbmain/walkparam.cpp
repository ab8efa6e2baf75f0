// The walk parameter file: the walk's timing, rule, speeds, targets, pose
// matrices, heading and mass-point area.
#include <istream>
#include <ostream>

#include "diagnostics/harlic.h"
#include "rbmain/settings.h"
#include "rbmain/walk.h"
#include "sstr/sstr.h"

namespace {

constexpr const char* kRule = "===========================================================================";

// A vector or matrix key stands alone; a missing one keeps the field.
template <class T>
void ReadValue(std::istream& in, const char* file, const char* key, T& field) {
  if (SearchWord(in, file, key).empty()) return;
  T value = field;
  if (in >> value) field = value;
  in.clear();
}

}  // namespace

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
  SetData(out, "CycleTime", CycleTime);
  SetData(out, "TouchDownTime", TouchDownTime);
  SetData(out, "LiftDownTime", LiftDownTime);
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
  MPAreaEx* area = PtMpArea.GetRaw();
  const vctr3 size = area ? area->Size : vctr3(0, 0, 0);
  const vctr3 offset = area ? area->Offset : vctr3(0, 0, 0);
  out << "\n" << "MassPointArea" << "\n" << size;
  out << "\n" << "MassPointOffset" << "\n" << offset;
  SetData(out, "MassPointMode",
          static_cast<unsigned long>(static_cast<uint32_t>(area ? area->Mode.Get() : 0)));
  return out;
}

std::istream& Walk::LoadWalkData(std::istream& in, const char* name) {
  const SettingsRecord& s = GetSettings();
  ResetSkip();
  WalkDataName.SetName(name);
  const char* file = WalkDataName.Get();

  double cycle = 0;
  GetData(in, file, "CycleTime", cycle, s.StepTime, 0.0, 1000.0);
  SetCycleTime(cycle);
  GetData(in, file, "TouchDownTime", TouchDownTime, s.TouchDownTime, 0.0, 10.0);
  const double liftDown = s.LiftDownTime != 0 ? s.StepTime / s.LiftDownTime : s.StepTime;
  GetData(in, file, "LiftDownTime", LiftDownTime, liftDown, 0.0, 10.0);
  long rule = 0;
  GetData(in, file, "Rule", rule, static_cast<long>(s.Rule), 0L, 0L);
  Mode = static_cast<uint32_t>(rule);
  GetData(in, file, "AproachSpeed", AproachSpeed, static_cast<double>(s.ApproachSpeed), 0.0, 100000.0);
  GetData(in, file, "LiftSpeed", LiftSpeed, static_cast<double>(s.LiftSpeed), 0.0, 100000.0);
  ReadValue(in, file, "Aproach", Aproach);
  ReadValue(in, file, "Lift", Lift);
  GetData(in, file, "ReachMargin", ReachMargin, s.ReachMargin, 0.0, 10.0);
  ReadValue(in, file, "MassPointMx", MassPointMx);
  ReadValue(in, file, "DirectionMx", DirectionMx);
  ReadValue(in, file, "MassVelosityMx", MassVelosityMx);
  ReadValue(in, file, "InitDirection", InitDirection);
  ReadValue(in, file, "Direction", Direction);

  MPAreaEx* area = PtMpArea.GetRaw();
  vctr3 size = area ? area->Size : vctr3(0, 0, 0);
  vctr3 offset = area ? area->Offset : vctr3(0, 0, 0);
  ReadValue(in, file, "MassPointArea", size);
  ReadValue(in, file, "MassPointOffset", offset);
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
