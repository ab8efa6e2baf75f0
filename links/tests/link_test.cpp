/*
 * Checks one joint and one link on their own: where angles are stored, when the cached matrices
 * are made again, and which frames come out. The tests turn an angle or move the shift, then read
 * the flag bits and the number of matrix builds in calls to tell a cached answer from a new one.
 * Vectors are rows multiplied from the left, so a frame's origin is its bottom row.
 */
#include <cmath>

#include "links/tests/testlink.h"

namespace {

TEST(JointData, AnglesLandInTheirGroupsAndClearTheMatrixBit) {
  struct Case {
    unsigned p, r, y;
    char op;  // P, R, Y or a for AddP twice
    double value;
    unsigned index;       // where the angle lands
    double result;        // what the setter returns
    bool clearsValidBit;  // the joint-changed signal
  };
  // Angles lie in one array, pitch first, then roll, then yaw: with counts (2, 1, 3) the first yaw
  // is at 2 + 1 + 0 = 3. A setter for a group of count 0 returns 0 and leaves both the data and
  // the valid bit alone.
  const Case cases[] = {
      {1, 1, 1, 'P', 0.5, 0, 0.5, true},  {1, 1, 1, 'R', 0.2, 1, 0.2, true}, {1, 1, 1, 'Y', 0.3, 2, 0.3, true},
      {2, 1, 3, 'Y', 0.3, 3, 0.3, true},  {1, 1, 1, 'a', 0.1, 0, 0.2, true}, {0, 1, 1, 'P', 0.5, 0, 0.0, false},
      {1, 0, 1, 'R', 0.5, 0, 0.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.op) + " on (" + std::to_string(c.p) + "," + std::to_string(c.r) + "," +
                 std::to_string(c.y) + ")");
    ZLink j(100, 1, c.p, c.r, c.y);
    // The matrix is made first, so that the valid bit is set and its clearing can be seen.
    j.Get();
    ASSERT_TRUE(j.GetFlag() & JOINT_MX_VALID);
    const double before = j.Data.Get()[c.index];
    double got = 0;
    switch (c.op) {
      case 'P': got = j.P(c.value, 0); break;
      case 'R': got = j.R(c.value, 0); break;
      case 'Y': got = j.Y(c.value, 0); break;
      case 'a':
        EXPECT_DOUBLE_EQ(j.AddP(c.value, 0), 0.1);
        got = j.AddP(c.value, 0);
        break;
    }
    EXPECT_DOUBLE_EQ(got, c.result);
    EXPECT_EQ((j.GetFlag() & JOINT_MX_VALID) == 0, c.clearsValidBit);
    EXPECT_DOUBLE_EQ(j.Data.Get()[c.index], c.clearsValidBit ? c.result : before);
  }
}

TEST(JointData, InitialAnglesBecomeCurrentOnInitData) {
  ZLink j(100, 1, 1, 1, 1);
  EXPECT_EQ(j.Count(), 3u);
  // Three angles take six entries: the current ones at 0 to 2, the initial ones at 3 to 5.
  for (unsigned i = 0; i < 6; ++i) EXPECT_EQ(j.Data.Get()[i], 0.0);
  EXPECT_DOUBLE_EQ(j.SetInitData(0, 0.7), 0.7);
  EXPECT_EQ(j.Data.Get()[0], 0.0);
  // Top sets both valid bits; without it the check after InitData would hold even if InitData
  // cleared nothing.
  j.Top();
  EXPECT_TRUE(j.InitData());
  EXPECT_DOUBLE_EQ(j.Data.Get()[0], 0.7);
  EXPECT_EQ(j.GetFlag() & (JOINT_MX_VALID | JOINT_TOP_VALID), 0);
  EXPECT_TRUE(j.InRange(2));
  EXPECT_FALSE(j.InRange(3));
}

TEST(JointData, OutOfRangeInitialAngleIsReported) {
  ZLink j(100, 1, 1, 1, 1);
  // One answer is queued for each of the two reports expected below, one from the getter and one
  // from the setter.
  robottest::Boxes().Push(IDOK);
  robottest::Boxes().Push(IDOK);
  EXPECT_EQ(j.GetInitData(3), 0.0);
  EXPECT_EQ(j.SetInitData(3, 1.0), 0.0);
  EXPECT_EQ(j.Data.Get()[5], 0.0);
  ASSERT_EQ(BoxTexts().size(), 2u);
  EXPECT_EQ(BoxTexts()[0], "i<n");
  EXPECT_NE(robottest::Boxes().Boxes()[0].caption.find("links\\link"), std::string::npos);
}

TEST(Joint, MatrixIsCachedAndCarriesTheShift) {
  ZLink j(100);
  j.P(M_PI / 2, 0);
  matrix44 m = j.Get();
  j.Get();
  EXPECT_EQ(j.calls, 1);
  // The derived rotation's translation row is replaced by the shift.
  ExpectVectorNear(m.bottom(), vctr3(0, 0, 0));
  EXPECT_EQ(m.m[3][3], 1.0);
  ExpectVectorNear(vctr3(1, 0, 0) * m, vctr3(0, 1, 0));

  j.SetShift(vctr3(5, 6, 7));
  m = j.Get();
  EXPECT_EQ(j.calls, 2);
  ExpectVectorNear(m.bottom(), vctr3(5, 6, 7));
  // An angle change costs one more build, just as the new shift did.
  j.P(0, 0);
  j.Get();
  EXPECT_EQ(j.calls, 3);
  ExpectMatrixNear(j.GetArc() * j.Get(), matrix44());
}

TEST(Link, TopFramesOfAStraightLink) {
  ZLink l(100);
  EXPECT_EQ(l.DrawFlag.Get(), 4);
  EXPECT_EQ(l.DrawFlag.GetDefault(), 0);
  EXPECT_EQ(l.GetValue(), 0u);
  ExpectMatrixNear(l.Top(), Tdp(100, 0, 0, 1));
  ExpectMatrixNear(l.Base(), matrix44());
  ExpectMatrixNear(l.Top2Base(), Tdp(-100, 0, 0, 1));
  ExpectMatrixNear(l.ArcTop(), Tdp(-100, 0, 0, 1));
  ExpectMatrixNear(l.ArcBase(), matrix44());
  ExpectMatrixNear(l.ArcTransLength(), Tdp(-100, 0, 0, 1));
  EXPECT_EQ(l.TopPointer(), &l.TopMx);

  // GetJointMatrix is supplied here because the test needs a RealLink of its own. The checks pin
  // the argument order after the three counts: length, width, weight.
  struct Straight : RealLink {
    using RealLink::RealLink;
    matrix44 GetJointMatrix() override { return matrix44(); }
  } r(1, 0, 0, 300, 20, 1.5);
  EXPECT_EQ(r.Width, 20);
  EXPECT_EQ(r.Weight, 1.5);
  EXPECT_EQ(r.Length, 300);
}

// A plain Get after an angle change re-validates the joint; Top must still
// answer the new pose, not the frame cached before the change.
TEST(Link, TopFollowsAnAngleChangeEvenAfterAPlainGet) {
  ZLink l(100);
  ExpectMatrixNear(l.Top(), Tdp(100, 0, 0, 1));
  l.P(M_PI / 2, 0);
  l.Get();
  ExpectVectorNear(l.Top().bottom(), vctr3(0, 100, 0));
  EXPECT_EQ(l.GetFlag() & (JOINT_MX_VALID | JOINT_TOP_VALID), JOINT_MX_VALID | JOINT_TOP_VALID);

  l.SetShift(vctr3(0, 0, 10));
  l.Get();
  ExpectVectorNear(l.Top().bottom(), vctr3(0, 100, 10));
  const int calls = l.calls;
  l.Top();
  EXPECT_EQ(l.calls, calls);
}

TEST(JointData, EmptyJointIsReportedAndInert) {
  // The answer is queued before the joint exists, since the constructor itself reports the count
  // of 0.
  robottest::Boxes().Push(IDOK);
  ZLink j(100, 1, 0, 0, 0);
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(BoxTexts()[0], "n");
  EXPECT_FALSE(j.InRange(0));
  EXPECT_EQ(j.P(0.5, 0), 0.0);
  ExpectMatrixNear(j.Top(), Tdp(100, 0, 0, 1));
}

}  // namespace
