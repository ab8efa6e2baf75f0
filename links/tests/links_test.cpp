#include <cmath>

#include "links/tests/testlink.h"

namespace {

TEST(Links, TwoStraightLinksGiveTopFrameAndMassPoint) {
  ZChain c({{100, 1}, {100, 3}});
  ExpectMatrixNear(c.chain.GetTopTopMatrix(), Tdp(200, 0, 0, 1));
  ExpectMatrixNear(c.chain.JPoint.Get()[0], Tdp(100, 0, 0, 1));
  ExpectMatrixNear(c.chain.JPoint.Get()[1], Tdp(200, 0, 0, 1));
  ExpectMatrixNear(c.chain.GetTopTop2Base(), Tdp(-200, 0, 0, 1));
  EXPECT_EQ(c.chain.GetMass(), 4.0);
  ExpectVectorNear(c.chain.GetMassPoint(), vctr3(125, 0, 0));
  ExpectVectorNear(c.chain.GetMassPoint(), vctr3(125, 0, 0));

  vctr3 centres[2];
  ExpectVectorNear(c.chain.GetMassPoint(centres), vctr3(125, 0, 0));
  ExpectVectorNear(centres[0], vctr3(50, 0, 0));
  ExpectVectorNear(centres[1], vctr3(150, 0, 0));
  EXPECT_EQ(centres[0].t, 1.0);
  EXPECT_EQ(centres[1].t, 3.0);
}

// Hand-computed frames of a bent chain on a moved base.
TEST(Links, BentChainOnAShiftedBase) {
  struct Case {
    double a0, a1;  // joint angles about z
    vctr3 top;      // origin of the top frame
    vctr3 mass;     // weights 1 and 1
  };
  const Case cases[] = {
      {M_PI / 2, 0, vctr3(10, 200, 0), vctr3(10, 100, 0)},
      {M_PI / 2, -M_PI / 2, vctr3(110, 100, 0), vctr3(35, 75, 0)},
      {M_PI, 0, vctr3(-190, 0, 0), vctr3(-90, 0, 0)},
  };
  for (const Case& k : cases) {
    ZChain c({{100, 1}, {100, 1}});
    c.chain.SetShift(Tdp(10, 0, 0, 1));
    c[0].P(k.a0, 0);
    c[1].P(k.a1, 0);
    ExpectVectorNear(c.chain.GetTopTopMatrix().bottom(), k.top);
    ExpectVectorNear(c.chain.GetMassPoint(), k.mass);
  }
}

// A new length reaches the chain's top frame, its frame on the identity base
// and its mass point, whoever asked for them before.
TEST(Links, ANewLengthReachesTheChain) {
  ZChain c({{100, 1}, {100, 1}});
  c[0].P(M_PI / 2, 0);
  c.chain.GetTopTopMatrix();
  c.chain.BaseTopFrame();
  c.chain.GetMassPoint();
  c[0].SetLength(150);
  ExpectVectorNear(c.chain.GetTopTopMatrix().bottom(), vctr3(0, 250, 0));
  ExpectVectorNear(c.chain.BaseTopFrame().bottom(), vctr3(0, 250, 0));
  ExpectVectorNear(c.chain.GetMassPoint(), vctr3(0, 137.5, 0));
}

TEST(Links, AJointChangeReachesTheChainWhoeverAsksFirst) {
  ZChain c({{100, 1}, {100, 1}});
  c.chain.GetTopTopMatrix();
  EXPECT_FALSE(c.chain.GetJointChange());
  c[1].P(0.3, 0);
  EXPECT_TRUE(c.chain.GetJointChange());
  c.chain.GetTopTopMatrix();
  EXPECT_FALSE(c.chain.GetJointChange());

  const int calls0 = c[0].calls, calls1 = c[1].calls;
  const matrix44 cached = c.chain.GetTopTopMatrix();
  EXPECT_EQ(c[0].calls, calls0);
  EXPECT_EQ(c[1].calls, calls1);

  // A new base frame recomputes although no joint changed.
  c.chain.SetShift(Tdp(0, 50, 0, 1));
  ExpectMatrixNear(c.chain.GetTopTopMatrix(), cached * Tdp(0, 50, 0, 1));

  // Another consumer that makes the joint's frame again first does not hide
  // the change from the chain: its frames show the new angle at once.
  c.chain.SetShift(matrix44());
  c.chain.GetTopTopMatrix();
  c[0].P(M_PI / 2, 0);
  c[0].Get();
  c[0].Top();
  EXPECT_TRUE(c.chain.GetJointChange());
  const vctr3 top = c.chain.GetTopTopMatrix().bottom();
  EXPECT_NEAR(top.x, -100 * std::sin(0.3), 1e-9);
  EXPECT_NEAR(top.y, 100 + 100 * std::cos(0.3), 1e-9);
  EXPECT_FALSE(c.chain.GetJointChange());
}

bool SameBitsAs(const matrix44& a, const matrix44& b) { return SameBits(a, b); }

// The top on the identity base is what ClsShift and GetTopTopMatrix give, to
// the bit, without touching the base or the frames kept for it; it follows a
// joint change whoever makes the joint's frame first.
TEST(Links, TopOnTheIdentityBaseLeavesTheChainAsItIs) {
  ZChain c({{100, 1}, {80, 1}, {50, 1}});
  c[0].P(0.7, 0);
  c[1].P(-1.9, 0);
  c[2].P(2.4, 0);
  const matrix44 base = Tdp(10, -20, 30, 1) * Ty(0.4);
  for (int round = 0; round < 2; ++round) {
    c.chain.SetShift(base);
    const matrix44 top = c.chain.GetTopTopMatrix();
    const matrix44 joint1 = c.chain.JPoint.Get()[1];
    const uint64_t stamp = c.chain.TopStamp;

    const matrix44 onIdentity = c.chain.BaseTopFrame();
    EXPECT_TRUE(SameBitsAs(c.chain.Shift, base));
    EXPECT_TRUE(SameBitsAs(c.chain.GetTopTopMatrix(), top));
    EXPECT_TRUE(SameBitsAs(c.chain.JPoint.Get()[1], joint1));
    EXPECT_EQ(c.chain.TopStamp, stamp);

    c.chain.ClsShift();
    EXPECT_TRUE(SameBitsAs(onIdentity, c.chain.GetTopTopMatrix())) << "round " << round;

    c[1].P(0.5, 0);
    c[1].Top();
  }
}

// A base of the same bits keeps the frames; any other bits, even 0 for -0,
// make them again.
TEST(Links, OnlyAChangedBaseMakesTheFramesAgain) {
  ZChain c({{100, 1}, {100, 1}});
  c[0].P(0.3, 0);
  matrix44 base = Tdp(5, 6, 7, 1);
  base.m[0][1] = -0.0;
  c.chain.SetShift(base);
  c.chain.GetTopTopMatrix();
  const uint64_t stamp = c.chain.TopStamp;
  const matrix44 same = base;
  c.chain.SetShift(same);
  c.chain.GetTopTopMatrix();
  EXPECT_EQ(c.chain.TopStamp, stamp);
  base.m[0][1] = 0.0;
  c.chain.SetShift(base);
  c.chain.GetTopTopMatrix();
  EXPECT_NE(c.chain.TopStamp, stamp);
  EXPECT_TRUE(SameBitsAs(c.chain.Shift, base));
}

// Link centres from frames made afresh: (h, 0, 0, 1) x J x F, link by link.
vctr3 FreshMassPoint(ZChain& c, unsigned n) {
  matrix44 F = c.chain.Shift;
  vctr3 sum(0, 0, 0, 0);
  double W = 0;
  for (unsigned i = 0; i < n; ++i) {
    const vctr3 centre = vctr3(c[i].Length / 2, 0, 0, 1) * (c[i].Get() * F);
    sum = sum + centre * c[i].Weight;
    W += c[i].Weight;
    F = c[i].Top() * F;
  }
  return sum / W;
}

// The mass point follows the joints whether or not the chain's frames were
// made since they turned: a centre is never taken from a stale joint point.
TEST(Links, MassPointFollowsTheJointsWithOrWithoutFreshFrames) {
  ZChain c({{100, 1}, {80, 2}, {50, 3}});
  c.chain.SetShift(Tdp(10, -20, 30, 1) * Ty(0.4));
  c[0].P(0.7, 0);
  c[1].P(-1.9, 0);
  c[2].P(2.4, 0);
  vctr3 centres[3];
  for (bool refresh : {true, false}) {
    // The last joint turns: the joint points below it stay right.
    c[2].P(refresh ? 0.9 : -0.6, 0);
    if (refresh) c.chain.GetTopTopMatrix();
    const vctr3 m = c.chain.GetMassPoint(centres);
    const vctr3 fresh = FreshMassPoint(c, 3);
    EXPECT_EQ(m.x, fresh.x) << "refreshed " << refresh;
    EXPECT_EQ(m.y, fresh.y) << "refreshed " << refresh;
    EXPECT_EQ(m.z, fresh.z) << "refreshed " << refresh;
  }
}

TEST(Links, DrawFlagsAndSetupBounds) {
  ZChain c({{100, 1}, {100, 1}, {50, 1}});
  ZLink extra(10);
  EXPECT_EQ(c.chain.Setup(3, &extra), -1);
  EXPECT_EQ(c.chain.GetLink(2), &c[2]);
  EXPECT_EQ(c.chain.GetDrawFlag(), 4u);
  EXPECT_EQ(c.chain.SetDrawFlag(0x106), 0x106u);
  for (unsigned i = 0; i < 3; ++i) EXPECT_EQ(c[i].DrawFlag.Get(), 0x106);
  c.chain.SetLinkAxisColor(1, 2, 3);
  c.chain.SetLinkAxisLength(70);
  EXPECT_EQ(c.chain.LinkAxisColor[2], 3u);
  EXPECT_EQ(c.chain.LinkAxisLength, 70);
}

TEST(Links, InitJointsRestoresInitialAngles) {
  ZChain c({{100, 1}, {100, 1}});
  c[0].SetInitData(0, M_PI / 2);
  c[0].P(0.1, 0);
  EXPECT_TRUE(c.chain.InitJoints());
  EXPECT_EQ(c.chain.Flag.Get(), 0);
  ExpectVectorNear(c.chain.GetTopTopMatrix().bottom(), vctr3(0, 200, 0));
}

TEST(Links, EmptyChain) {
  RealLinks chain;
  EXPECT_EQ(chain.GetDrawFlag(), 0u);
  EXPECT_EQ(chain.SetDrawFlag(5), 0u);
  EXPECT_FALSE(chain.GetJointChange());
  chain.SetShift(Tdp(1, 2, 3, 1));
  ExpectMatrixNear(chain.GetTopTopMatrix(), Tdp(1, 2, 3, 1));
  robottest::Boxes().Push(IDOK);
}

TEST(Links, ChainNeverGivenArraysReportsOnDestruction) {
  robottest::Boxes().Push(IDOK);
  { Links chain; }
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(BoxTexts()[0], "Destroy()");
}

// A chain without weight has no mass point: it answers its base point and
// records why, without a box (the robot asks every tick).
TEST(Links, WeightlessChainAnswersItsBasePoint) {
  ErrorFile errors;
  ZChain c({{100, 0}, {100, 0}});
  c.chain.SetShift(Tdp(3, 4, 5, 1));
  c.chain.GetTopTopMatrix();
  const vctr3 m = c.chain.GetMassPoint();
  ExpectVectorNear(m, vctr3(3, 4, 5));
  EXPECT_TRUE(std::isfinite(m.x) && std::isfinite(m.t));
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  EXPECT_NE(errors.Text().find("links\\link"), std::string::npos);
}

TEST(Links, SecondSizingReplacesTheArrays) {
  ZChain c({{100, 1}});
  EXPECT_TRUE(c.chain.InitPointer(2));
  EXPECT_EQ(c.chain.Number, 2u);
  c.chain.Setup(0, &c[0]);
  c.chain.Setup(1, &c[0]);
  EXPECT_EQ(c.chain.links.GetSize(), 2u);

  // An emptied chain sized again frees what it held first.
  RealLinks empty;
  EXPECT_TRUE(empty.InitPointer(0));
  EXPECT_TRUE(empty.InitPointer(3));
  EXPECT_EQ(empty.Setup(2, &c[0]), 2);
  EXPECT_TRUE(empty.Destroy());
  EXPECT_TRUE(empty.InitPointer(0));
}

}  // namespace
