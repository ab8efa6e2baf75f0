// RobotWin: the trace switches, on the current robot or, in batch mode, on
// every robot of the registry.
#include "maskel/trace.h"
#include "rbmain/robotall.h"
#include "rbmain/settings.h"
#include "rbmain/view/robotwin.h"

namespace {

// A trace that cannot get its points is switched off again.
template <class T>
void ToggleTrace(BipedRobot& robot, int32_t bit, T Walk::*trace, int32_t count, int32_t marker) {
  FLAG& flag = robot.GetBodyFlag();
  T& t = robot.*trace;
  // Init is reached only when Toggle returns non-zero and the bit then reads as set. Every other
  // outcome takes the Destroy path.
  if (!flag.Toggle(bit) || !flag.Test(bit)) {
    t.Destroy();
    return;
  }
  // The compile-time test keeps SetSize out of the instantiations for types not derived from
  // Trace. A marker of 0 leaves the size alone.
  if constexpr (std::is_base_of_v<Trace, T>) {
    if (marker > 0) t.SetSize(static_cast<unsigned>(marker));
  }
  // A negative count from the settings becomes 0 here; a bare cast would turn it into a huge
  // unsigned number.
  if (t.Init(count > 0 ? static_cast<unsigned>(count) : 0u) == 0) {
    t.Destroy();
    flag.Clear(bit);
  }
}

template <class F>
void ForRobots(RobotWin& view, F&& apply) {
  TRoboClient* c = view.GetClient();
  if (!c) return;
  if (!c->MutiOperate) {
    if (BipedRobot* r = view.GetRobot()) apply(*r);
    return;
  }
  const int32_t keep = c->CurrentRobot;
  // Each robot flips its own bit, so mixed states stay mixed: on, off becomes off, on.
  // CurrentRobot follows the loop, so code reading the current slot meets the robot being
  // switched, and the user's slot is put back afterwards.
  for (int i = 0; i < ManageRobot::MaxRobots; ++i) {
    Walk* w = c->RobotAt(i);
    if (!w || !dynamic_cast<BipedRobot*>(w)) continue;
    c->CurrentRobot = i;
    apply(*dynamic_cast<BipedRobot*>(w));
  }
  c->CurrentRobot = keep;
}

}  // namespace

void RobotWin::CmFootTrace() {
  const SettingsRecord& s = GetSettings();
  ForRobots(*this, [&](BipedRobot& r) { ToggleTrace(r, 0x100000, &Walk::FootTrace, s.FootTrace, s.TraceCloss); });
}

void RobotWin::CmMassTrace() {
  const SettingsRecord& s = GetSettings();
  ForRobots(*this, [&](BipedRobot& r) { ToggleTrace(r, 0x200000, &Walk::MassTrace, s.MassTrace, 0); });
}

void RobotWin::CmFreeLegVectorTrace() {
  const SettingsRecord& s = GetSettings();
  ForRobots(*this, [&](BipedRobot& r) { ToggleTrace(r, 0x400000, &Walk::MVctTrace, s.MassVectTrace, 0); });
}

void RobotWin::CmPivotLegVectorTrace() {
  const SettingsRecord& s = GetSettings();
  ForRobots(*this, [&](BipedRobot& r) { ToggleTrace(r, 0x800000, &Walk::MVctPTrace, s.MassVectTraceP, 0); });
}
