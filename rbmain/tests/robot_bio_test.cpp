// The dinosaur's bio-model dishes placed on the legs and along the body.
#include "rbmain/tests/robottestkit.h"

using namespace robottest;

namespace {

void ExpectNear(const vctr3& a, const vctr3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-6) << what;
  EXPECT_NEAR(a.y, b.y, 1e-6) << what;
  EXPECT_NEAR(a.z, b.z, 1e-6) << what;
}

TEST_F(RobotTest, BioModelFollowsTheLegJointsAndTheBody) {
  RobotClient client;
  Bird_Man_Robot* r = CreateRobot(client, 0, Kind::Dinosaur);
  Tube& tube = *r->BioLegL.Get();
  // Fresh from the type set-up every dish sits at the origin.
  for (int i = 0; i < 8; ++i) ExpectNear(r->BioBody.Get()->GetDish(i)->center, vctr3(0, 0, 0), "body start");
  RealLinks& leg = *r->GetLeftLeg();
  const vctr3* v = r->BioLeg_vct.Get();
  const vctr3 hipX = r->GetBody()->Get().rotx();
  ASSERT_TRUE(SetupBioLeg(tube, leg, hipX, v));
  const matrix44* J = leg.JPoint.Get();
  const vctr3 P0 = leg.Shift.bottom(), P1 = J[0].bottom(), P2 = J[1].bottom(), P3 = J[2].bottom();
  const vctr3 P2o = P2 + vctr3(0, 0, -50, 0) * rot(J[1]);
  const vctr3 P3o = P3 + vctr3(0, 0, 50, 0) * rot(J[2]);
  const vctr3 centres[6] = {P0, P1, P1, P2o, P2o, P3o};
  for (int i = 0; i < 6; ++i) {
    Dish* d = tube.GetDish(i);
    ExpectNear(d->center, centres[i], "leg centre");
    EXPECT_TRUE(d->state & DISH_AXES);
    EXPECT_EQ(d->GetValue(), leg.GetLink(i / 2)->GetValue());
  }
  // With the weights (1, 1, 0) dish 0's long radius lies in the plane of the
  // shin and the thigh, across the shin.
  const vctr3 L0 = P1 - P0, L1 = P2 - P1;
  const vctr3 longAxis = tube.GetDish(0)->radian_long;
  EXPECT_NEAR(longAxis * L0, 0, 1e-6);
  EXPECT_NEAR(longAxis * exmul(L0, L1), 0, 1e-3);
  EXPECT_NEAR(longAxis.norm(), 50, 1e-9);

  Body& body = *r->GetBody();
  ASSERT_TRUE(SetupBioBody(*r->BioBody.Get(), body, r->BioBody_point.Get()));
  const matrix44 M = body.MxBase::Get();
  for (int k = 0; k < 8; ++k) {
    Dish* d = r->BioBody.Get()->GetDish(k);
    ExpectNear(d->center, M.bottom() + r->BioBody_point.Get()[k] * rot(M), "body centre");
    EXPECT_NEAR(d->radian_long * M.rotx(), 0, 1e-6);
  }
  r->BioBody_point.Get()[0] = vctr3(0, 0, 0);
  SetupBioBody(*r->BioBody.Get(), body, r->BioBody_point.Get());
  ExpectNear(r->BioBody.Get()->GetDish(0)->center, M.bottom(), "body origin");

  // A second type set-up makes a fresh set at the built-in values.
  r->BioBody.Get()->GetDish(1)->radian = 1;
  r->SetupDinosaurBody();
  EXPECT_DOUBLE_EQ(r->BioBody.Get()->GetDish(1)->radian, 120);
}

}  // namespace
