/*
 * Checks the classes that hold a frame and change it step by step, and the view transform built on
 * them. Each operation multiplies the stored frame on the right and returns the result, so calls
 * act on a point in the order written. A derived class can report a frame other than the stored
 * one. Projection needs the screen distance and the view set first, since it combines both.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "vector/tests/near.h"
#include "vector/vector.h"

using vectortest::Near;
constexpr double pi = std::numbers::pi;

TEST(Transform, FrameOperationsMultiplyOnTheRight) {
  model m;
  EXPECT_TRUE(Near(m.Get(), matrix44(), 0));
  m.Trx(0.3);
  m.Try(-0.5);
  m.Trz(1.1);
  m.Ts(2, 3, 4);
  // Three arguments move the stored frame; the four-argument overload is static and only builds a
  // matrix.
  const matrix44 got = m.Tdp(7, 8, 9);
  const matrix44 want =
      Tx(0.3) * Ty(-0.5) * Tz(1.1) * matrix44(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1) * Tdp(7, 8, 9);
  EXPECT_TRUE(Near(got, want));
  EXPECT_TRUE(Near(m.Get(), want));
  EXPECT_TRUE(Near(m.Copy(), want));
  EXPECT_TRUE(Near(*m.Ptr(), want));
  EXPECT_TRUE(Near(model::Tdp(1, 2, 3, 1), Tdp(1, 2, 3)));
  EXPECT_TRUE(Near(m.Get(), want)) << "the translation builder leaves the frame alone";

  // Replaces the frame, so nothing of the earlier steps remains in the product that follows.
  EXPECT_TRUE(Near(m.Set(Tz(0.2)), Tz(0.2)));
  EXPECT_TRUE(Near(m.Mul(Tdp(1, 0, 0)), Tz(0.2) * Tdp(1, 0, 0)));
}

namespace {
// A holder that reports another frame, as shapes built on these classes do.
class Shifted : public model {
 public:
  // The qualified call reads the base version; a plain Get() would call itself without end. Inside
  // the class, Tdp finds the overloads of model, and four arguments select the static builder.
  matrix44 Get() override { return MxBase::Get() * Tdp(0, 0, 5, 1); }
  matrix44 Inside() { return Tdp(1, 2, 3, 1); }  // the free builder stays reachable
};
}  // namespace

// The copy shows the override, z moved by 5, while the pointer still leads to the stored frame.
TEST(Transform, CopyGoesThroughGet) {
  Shifted s;
  s.Set(Tdp(1, 0, 0));
  EXPECT_TRUE(Near(s.Copy(), Tdp(1, 0, 5)));
  EXPECT_TRUE(Near(*s.Ptr(), Tdp(1, 0, 0)));
  EXPECT_TRUE(Near(s.Inside(), Tdp(1, 2, 3)));
}

TEST(Transform, ViewTransform) {
  struct Case {
    vctr3 eye, look;
  } cases[] = {
      {{0, 0, -500}, {0, 0, 0}},   {{200, 200, 200}, {0, 0, 0}},    {{-200, -200, -180}, {0, 0, 0}},
      {{2800, 1800, 2800}, {0, 200, 0}}, {{0, 500, 0}, {0, 0, 0}}, {{0, -500, 0}, {10, 0, 0}},
  };
  for (const auto& c : cases) {
    pers p;
    const matrix44 V = p.Tv(c.eye, c.look, 0);
    EXPECT_TRUE(Near(p.Get(), V, 0));
    const double dist = (c.look - c.eye).norm();
    EXPECT_TRUE(Near(c.eye * V, vctr3(0, 0, 0), 1e-9)) << "eye at the origin " << c.eye;
    EXPECT_TRUE(Near(c.look * V, vctr3(0, 0, dist), 1e-9)) << "line of sight along +z " << c.eye;
    EXPECT_TRUE(Near(V.rotx().one(), V.rotx(), 1e-12)) << "no scaling";
    EXPECT_TRUE(Near(rot(V) * arc(rot(V)), matrix44()));
    // The unit viewing direction in world coordinates, as the camera reads it.
    EXPECT_TRUE(Near(arc(V).rotz(), (c.look - c.eye).one(), 1e-12)) << c.eye;
    // Eyes on the y axis are left out: from (0, 500, 0) the line of sight runs along world up,
    // which then has no direction on the screen.
    if (c.eye.x != 0 || c.eye.z != 0) {
      const vctr3 up = (c.look + vctr3(0, 100, 0)) * V;
      EXPECT_NEAR(up.x, 0, 1e-9) << "world up stays up on the screen " << c.eye;
      EXPECT_GT(up.y, 0) << c.eye;
    }
  }
  // Looking along +z with y up, world +x lies to the left.
  pers p;
  p.Tv(vctr3(0, 0, -500), vctr3(0, 0, 0), 0);
  EXPECT_TRUE(Near(vctr3(100, 50, 0) * p.Get(), vctr3(-100, 50, 500), 1e-9));
  // The twist turns the picture about the line of sight.
  p.Tv(vctr3(0, 0, -500), vctr3(0, 0, 0), pi / 2);
  // Untwisted, the point is seen at (0, 50, 500); the quarter turn carries its y into -x.
  EXPECT_TRUE(Near(vctr3(0, 50, 0) * p.Get(), vctr3(-50, 0, 500), 1e-9));
  // An eye on the look point still gives finite numbers.
  const matrix44 same = p.Tv(vctr3(3, 3, 3), vctr3(3, 3, 3), 0);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_TRUE(std::isfinite(same[i][j]));
}

TEST(Transform, ScreenDistanceAndProjection) {
  pers p;
  EXPECT_EQ(p.setScreen(250), 250);
  EXPECT_EQ(p.hScr, 250);
  p.setScreen(100);
  p.Tv(vctr3(0, 0, -500), vctr3(0, 0, 0), 0);
  EXPECT_TRUE(Near(p.Td(vctr3(0, 0, 0)), vctr3(0, 0, 100), 1e-12));
  // The view gives (-100, 50, 500), and the factor 100 / 500 = 0.2 brings that to (-20, 10, 100),
  // on the screen plane.
  EXPECT_TRUE(Near(p.Td(vctr3(100, 50, 0)), vctr3(-20, 10, 100), 1e-12));
}

// The switch is state shared by the whole process and shows in bit 0 of the flag word. Both
// settings must give equal values, and the test leaves the switch off for those that run after it.
TEST(Transform, ArithmeticSwitchDoesNotChangeResults) {
  const matrix44 A = Tz(0.3) * Ty(-1.1) * Tx(0.7) * Tdp(5, -7, 9);
  const vctr3 v(1.25, -3, 8);
  SetVDLL_CUTCALC(false);
  EXPECT_EQ(GetVctrDllFlag() & 1, 0);
  const matrix44 slowM = A * arc(A) * A;
  const vctr3 slowV = v * A;
  SetVDLL_CUTCALC(true);
  EXPECT_EQ(GetVctrDllFlag() & 1, 1);
  const matrix44 fastM = A * arc(A) * A;
  const vctr3 fastV = v * A;
  SetVDLL_CUTCALC(false);
  EXPECT_TRUE(Near(fastM, slowM, 0));
  EXPECT_TRUE(Near(fastV, slowV, 0));
}
