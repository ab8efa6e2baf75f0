#include <cmath>

#include "maskel/tests/testrobot.h"

namespace {

TEST(Body, SelectorsFollowThePivotBit) {
  Robot r;
  r.body.SetParamater(vctri(0, 0, 100), vctri(0, 0, -100), vctri(0, 0, 0), 12);
  EXPECT_EQ(r.body.GetMass(), 12.0);
  EXPECT_EQ(r.body.Flag.Get(), BODY_BUILT);
  EXPECT_EQ(r.body.mode, 0);
  EXPECT_EQ(r.body.GetValue(), 0u);
  EXPECT_EQ(r.body.LeftLeg.GetName(), std::string("l"));

  struct Case {
    bool rightPivot;
    RealLinks* pivot;
    RealLinks* free;
    Joint* pivotHip;
    Joint* freeHip;
    double pivotZ, freeZ;
  };
  const Case cases[] = {
      {false, &r.left, &r.right, &r.leftHip, &r.rightHip, 100, -100},
      {true, &r.right, &r.left, &r.rightHip, &r.leftHip, -100, 100},
  };
  for (const Case& c : cases) {
    if (c.rightPivot) r.body.Flag.Set(BODY_RIGHT_PIVOT);
    EXPECT_EQ(r.body.GetPivotLeg().Get(), c.pivot);
    EXPECT_EQ(r.body.GetFreeLeg().Get(), c.free);
    EXPECT_EQ(r.body.GetPivotClotch().Get(), c.pivotHip);
    EXPECT_EQ(r.body.GetFreeClotch().Get(), c.freeHip);
    EXPECT_EQ(r.body.GetPivotClotchPoint().z, c.pivotZ);
    EXPECT_EQ(r.body.GetFreeClotchPoint().z, c.freeZ);
  }
}

TEST(Body, BodyMatrixAndMassPointFromThePivotLeg) {
  struct Case {
    double hipAngle;  // pivot hip joint about z
    vctr3 massShift;
    vctr3 origin;  // of the body matrix
    vctr3 mass;
  };
  // Pivot leg top at (0, 500, 0); pivot hip point (0, -50, 100).
  const Case cases[] = {
      {0, vctr3(0, 0, 0), vctr3(0, 550, -100), vctr3(0, 550, -100)},
      {0, vctr3(10, 20, 30), vctr3(0, 550, -100), vctr3(10, 570, -70)},
      // Turned hip: (0, 50, -100) turns to (-50, 0, -100); x of the body
      // points along +y.
      {M_PI / 2, vctr3(10, 0, 0), vctr3(-50, 500, -100), vctr3(-50, 510, -100)},
  };
  for (const Case& c : cases) {
    Robot r;
    r.left.SetShift(Tdp(0, 500, 0, 1));
    r.body.SetParamater(vctri(0, -50, 100), vctri(0, -50, -100), vctri(c.massShift), 5);
    r.leftHip.P(c.hipAngle, 0);
    const matrix44 B = r.body.GetBodyMatrix();
    ExpectVectorNear(B.bottom(), c.origin);
    ExpectVectorNear(r.body.GetMassPoint(), c.mass);
    // The box is placed where the body matrix puts it.
    ExpectMatrixNear(r.body.MxBase::Get(), B);
    EXPECT_TRUE(r.body.Flag.Test(BODY_MATRIX_DONE));
  }
}

TEST(Body, HipTransformIsCachedUntilAHipJointOrPointChanges) {
  Robot r;
  r.body.SetParamater(vctri(0, 0, 100), vctri(0, 0, -100), vctri(0, 0, 0), 1);
  ExpectMatrixNear(r.body.Get(), Tdp(0, 0, -200, 1));
  EXPECT_TRUE(r.body.ConputedMatrix());
  const int calls = r.leftHip.calls + r.rightHip.calls;
  r.body.Get();
  EXPECT_EQ(r.leftHip.calls + r.rightHip.calls, calls);

  // New hip points make it stale.
  r.body.SetParamater(vctri(0, 0, 50), vctri(0, 0, -50), vctri(0, 0, 0), 1);
  EXPECT_FALSE(r.body.ConputedP2F());
  ExpectMatrixNear(r.body.Get(), Tdp(0, 0, -100, 1));

  // A turned free hip: the free leg's top frame reaches the pivot side
  // through the inverse of its hip joint.
  r.rightHip.P(M_PI / 2, 0);
  EXPECT_FALSE(r.body.ConputedP2F());
  const matrix44 p2f = r.body.Get();
  ExpectVectorNear(vctr3(0, 10, 0) * p2f, vctr3(10, 0, -100));
  ExpectVectorNear(p2f.bottom(), vctr3(0, 0, -100));
}

// The joint-changed signal is consumed once, by whichever consumer computes
// first; the others see the joint as unchanged.
TEST(Body, JointChangedSignalIsConsumedOnce) {
  Robot r;
  r.body.SetParamater(vctri(0, -50, 100), vctri(0, -50, -100), vctri(0, 0, 0), 1);
  r.body.Get();
  r.body.GetBodyMatrix();
  r.right.GetTopTopMatrix();
  EXPECT_TRUE(r.body.GetPivotLegConputed());
  EXPECT_TRUE(r.body.GetFreeLegConputed());

  r.leftLink.P(0.4, 0);
  EXPECT_FALSE(r.body.GetPivotLegConputed());
  EXPECT_FALSE(r.body.Flag.Test(BODY_MATRIX_DONE | BODY_P2F_VALID));
  EXPECT_TRUE(r.body.GetFreeLegConputed());
  r.body.GetBodyMatrix();
  EXPECT_TRUE(r.body.GetPivotLegConputed());
  EXPECT_FALSE(r.left.GetJointChange());

  r.leftHip.P(0.2, 0);
  r.body.Get();
  // The hip-to-hip transform took the signal; the body matrix still shows
  // the new hip angle because it is computed afresh on every call.
  EXPECT_TRUE(r.body.ConputedMatrix());
  const vctr3 o = r.body.GetBodyMatrix().bottom();
  ExpectVectorNear(o, vctr3(-50 * std::sin(0.6), 50 * std::cos(0.6), -100));
}

// Recorded without a box: the robot asks for its frames on every tick.
TEST(Body, MissingLegsAreRecorded) {
  ErrorFile errors;
  Body body;
  ExpectMatrixNear(body.GetBodyMatrix(), matrix44());
  ExpectMatrixNear(body.Get(), matrix44());
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  EXPECT_EQ(body.Flag.Get(), BODY_BUILT);
  const std::string text = errors.Text();
  EXPECT_NE(text.find("maskel\\body\tLine = "), std::string::npos);
  EXPECT_NE(text.find("\t脚部がセットされていません Body::GetBodyMatrix()\t"), std::string::npos);
  EXPECT_NE(text.find("\tLeftJoint.is()&&RightJoint.is()\t"), std::string::npos);
}

}  // namespace
