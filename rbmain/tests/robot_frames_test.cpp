// The frames a robot keeps between calls (the body frame, the free leg's
// centre frame, the chains' tops) follow every change of what they are made
// from: after each change they equal the frames made afresh.
#include <functional>

#include "rbmain/tests/robotstandins.h"
#include "rbmain/tests/robottestkit.h"

using namespace robottest;

namespace {

// Equality is exact, without a tolerance, because a kept frame must be the very result of the
// fresh calculation. Writing it as !(a == b) makes a NaN count as a difference.
bool SameFrame(const matrix44& a, const matrix44& b) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (!(a.m[i][j] == b.m[i][j])) return false;
  return true;
}

// Each link's matrix is multiplied on the left, giving Top(n-1) * ... * Top(0) * base. The order
// of the products matters even for rounding, since the results are compared bit for bit.
matrix44 FreshChainTop(RealLinks& leg, const matrix44& base) {
  matrix44 m = base;
  for (unsigned i = 0; i < leg.Number; ++i) m = leg.GetLink(i)->Top() * m;
  return m;
}

matrix44 FreshChainTop(RealLinks& leg) { return FreshChainTop(leg, leg.Shift); }

// Each change is applied to a newly made robot, so changes do not add up; the name only serves the
// failure message.
struct Change {
  const char* name;
  std::function<void(Bird_Man_Robot&)> apply;
};

const Change kChanges[] = {
    {"pivot hip turned", [](Bird_Man_Robot& r) { r.SetPivotClotchPR(0.3, -0.1); }},
    {"free hip turned", [](Bird_Man_Robot& r) { r.SetFreeClotchPR(-0.4, 0.2); }},
    {"free knee bent", [](Bird_Man_Robot& r) { r.GetFreeKneeJoint()->P(-0.7, 0); }},
    {"pivot knee bent", [](Bird_Man_Robot& r) { r.GetPivotKneeJoint()->P(-0.5, 0); }},
    {"hip points moved",
     [](Bird_Man_Robot& r) {
       // Both hip points move while the mass and its shift are handed back as they were, so only
       // the frames that depend on the hips are affected.
       Body& b = *r.GetBody();
       b.SetParamater(vctri(-10, -170, -60, 1), vctri(-10, -170, 60, 1), b.MassShift, b.Mass);
     }},
    {"pivot foot moved", [](Bird_Man_Robot& r) { r.GetPivotLeg()->SetShift(Tdp(120, 5, -40) * Ty(0.2)); }},
    {"free thigh lengthened", [](Bird_Man_Robot& r) { static_cast<RealLink*>(r.GetFreeLeg()->GetLink(2))->Length += 25; }},
    {"pivot changed", [](Bird_Man_Robot& r) { r.ChangePivot(); }},
    {"set up again", [](Bird_Man_Robot& r) { r.Setup(); }},
};

class RobotFramesTest : public RobotTest {};

TEST_F(RobotFramesTest, KeptFramesFollowEveryChange) {
  for (Kind kind : {Kind::Bird, Kind::Human, Kind::Dinosaur}) {
    for (const Change& change : kChanges) {
      RobotClient client;
      RobotChild child;
      Bird_Man_Robot* r = CreateRobot(client, 0, kind);
      r->PtRoboChild.Set(&child, 0);
      r->SetDirection(vctr3(20, 0, 0, 1));
      // Walk a little, so that every cache holds something, and ask once.
      for (int t = 0; t < 40; ++t) r->Step(child.timer);
      // Asking here fills the caches before the change. Without it, a frame that was never kept
      // could be built correctly on first use and hide a stale one.
      r->GetFreeLegCenterPCI();
      r->GetBody()->GetBodyMatrix();

      change.apply(*r);

      const std::string what = std::string(change.name) + " (kind " + std::to_string(static_cast<int>(kind)) + ")";
      // The legs are fetched after the change, because ChangePivot swaps which of them is pivot
      // and which is free.
      RealLinks& pivot = *r->GetPivotLeg();
      RealLinks& free = *r->GetFreeLeg();
      EXPECT_TRUE(SameFrame(pivot.GetTopTopMatrix(), FreshChainTop(pivot))) << what;
      EXPECT_TRUE(SameFrame(free.GetTopTopMatrix(), FreshChainTop(free))) << what;

      Body& body = *r->GetBody();
      const vctr3 c = body.GetPivotClotchPoint();
      // The chain runs from the ground upwards: the pivot leg's top, then the hip joint, then the
      // offset that takes the hip point back to the body's origin.
      const matrix44 bodyFrame = TdpMul(-c.x, -c.y, -c.z, body.GetPivotClotch().Get()->Get() * FreshChainTop(pivot));
      EXPECT_TRUE(SameFrame(body.GetBodyMatrix(), bodyFrame)) << what;

      const double thigh = static_cast<RealLink*>(free.GetLink(2))->Length;
      // The centre frame lies one thigh length from the free hip and is turned by half a turn
      // about z. The thigh is read afresh, so the lengthened link has to show here.
      const matrix44 centre = TdpMul(thigh, 0, 0, Tz(RB_PI)) * body.Get() * FreshChainTop(pivot);
      EXPECT_TRUE(SameFrame(r->GetFreeLegCenterPCI(), centre)) << what;

      // The free leg hangs from the free hip by its top on the identity base.
      r->SetupMatrix();
      const matrix44 hung = arc(FreshChainTop(free, matrix44())) * body.Get() * FreshChainTop(pivot);
      EXPECT_TRUE(SameFrame(free.Shift, hung)) << what;
      // SetupMatrix has given the free leg a new Shift, so its kept top must follow once more,
      // although it was already checked before the call.
      EXPECT_TRUE(SameFrame(free.GetTopTopMatrix(), FreshChainTop(free))) << what;
    }
  }
}

}  // namespace
