/*
 * Checks the vector type: its arithmetic, its angles and its text forms. The fourth component t
 * separates points (1) from directions (0), and operations differ in whether they keep it.
 * Equality ignores t, so the tests check it on its own. Streams must give back the same numbers
 * and leave the target alone when input falls short, while the screen text is rounded.
 */
#include <cmath>
#include <numbers>
#include <sstream>

#include <gtest/gtest.h>

#include "vector/tests/near.h"
#include "vector/vector.h"

using vectortest::Near;
constexpr double pi = std::numbers::pi;

TEST(Vctr3, DefaultIsUnitXPoint) {
  vctr3 v;
  EXPECT_EQ(v.x, 1);
  EXPECT_EQ(v.y, 0);
  EXPECT_EQ(v.z, 0);
  EXPECT_EQ(v.t, 1);
  EXPECT_EQ(v.w, 1);
  vctra a;
  vctri i;
  EXPECT_EQ(vctr3(a), v);
  EXPECT_EQ(vctr3(i), v);
}

// Binary sums and differences, cross products and unit vectors come out with t = 1 even from
// directions; scaling, division and negation keep the t they were given.
TEST(Vctr3, ArithmeticTable) {
  const vctr3 a(1, 2, 3), b(4, 5, 6), dir(1, 2, 3, 0);
  struct Case {
    const char* what;
    vctr3 got, want;
    double t;
  } cases[] = {
      {"sum", a + b, {5, 7, 9}, 1},
      {"difference of a direction is a point", dir - b, {-3, -3, -3}, 1},
      {"scale keeps t", dir * 2.0, {2, 4, 6}, 0},
      {"scale from the left", 2.0 * a, {2, 4, 6}, 1},
      {"division keeps t", dir / 2.0, {0.5, 1, 1.5}, 0},
      {"negation keeps t", -dir, {-1, -2, -3}, 0},
      {"cross x by y", exmul(vctr3(1, 0, 0), vctr3(0, 1, 0)), {0, 0, 1}, 1},
      {"cross y by z", exmul(vctr3(0, 1, 0), vctr3(0, 0, 1)), {1, 0, 0}, 1},
      {"cross", exmul(a, b), {-3, 6, -3}, 1},
      {"unit", vctr3(3, 4, 12, 0).one(true), {3.0 / 13, 4.0 / 13, 12.0 / 13}, 1},
      {"unit of zero is zero", vctr3(0, 0, 0).one(false), {0, 0, 0}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Near(c.got, c.want)) << c.what;
    EXPECT_EQ(c.got.t, c.t) << c.what;
  }
  EXPECT_EQ(a * b, 32);
  EXPECT_EQ(vctr3(3, 4, 12).norm(true), 13);
  EXPECT_EQ(vctr3(0, 0, 0).norm(), 0);

  // Unlike the binary forms, the compound ones keep t = 0. The steps give (5, 7, 9), (4, 6, 8),
  // (8, 12, 16) and (2, 3, 4).
  vctr3 c(1, 2, 3, 0);
  c += b;
  c -= vctr3(1, 1, 1);
  c *= 2;
  c /= 4;
  EXPECT_TRUE(Near(c, vctr3(2, 3, 4)));
  EXPECT_EQ(c.t, 0);
  EXPECT_TRUE(vctr3(1, 2, 3, 0) == vctr3(1, 2, 3, 1)) << "equality looks at x, y, z";
  EXPECT_TRUE(vctr3(1, 2, 3) != vctr3(1, 2, 4));

  vctr3 d;
  d.init(vctr3(7, 8, 9, 0));
  EXPECT_EQ(d, vctr3(7, 8, 9));
  EXPECT_EQ(d.t, 0);
  vctri copied = vctra(d);
  EXPECT_EQ(copied, d);
}

// The polar angle runs from +y, 0 to pi; the azimuth runs from +x towards +z with its sign, so
// (-1, 0, -1) lies at -3 pi / 4. At the poles and for the zero vector the azimuth is 0.
TEST(Vctr3, PolarAndAzimuthAngles) {
  struct Case {
    vctr3 v;
    double s, a;
  } cases[] = {
      {{0, 1, 0}, 0, 0},           {{0, -2, 0}, pi, 0},           {{1, 0, 0}, pi / 2, 0},
      {{0, 0, 1}, pi / 2, pi / 2}, {{3, 3, 0}, pi / 4, 0},        {{-1, 0, -1}, pi / 2, -3 * pi / 4},
      {{0, 0, 0}, 0, 0},           {{0, -1, -1}, 3 * pi / 4, -pi / 2},
  };
  for (const auto& c : cases) {
    // -9 lies outside both ranges, so an output that is not written shows up.
    double s = -9, a = -9;
    v2sa(c.v, s, a);
    EXPECT_NEAR(s, c.s, 1e-12) << c.v;
    EXPECT_NEAR(a, c.a, 1e-12) << c.v;
    // Exact equality: the members and the free function must give the same bits, not merely close
    // angles.
    EXPECT_EQ(c.v.sita(1, 1), s);
    EXPECT_EQ(c.v.alpha(1), a);
    // v = |v| (sin s cos a, cos s, sin s sin a)
    const double n = c.v.norm();
    EXPECT_TRUE(Near(vctr3(n * std::sin(s) * std::cos(a), n * std::cos(s), n * std::sin(s) * std::sin(a)), c.v));
  }
}

TEST(Vctr3, StreamFormIsOneTabSeparatedLine) {
  std::ostringstream out;
  out << vctr3(1.5, -2, 0.1, 1);
  EXPECT_EQ(out.str(), "1.5\t-2\t0.1\t1");
  std::istringstream first(out.str());
  double x = 0;
  first >> x;
  EXPECT_EQ(x, 1.5) << "x alone reads as a number";
}

TEST(Vctr3, StreamRoundTripIsExact) {
  const vctr3 cases[] = {{0.1, 1.0 / 3, -1e-300}, {1e20, -pi, 0, 0}, {-0.0, 123456789.125, 2.5e-7, 1}};
  for (const auto& v : cases) {
    std::stringstream io;
    io << "name\t" << v << "\nnext";
    std::string name, next;
    // Starts with other values in every component, so one that is not read shows.
    vctra back(9, 9, 9, 9);
    io >> name >> back >> next;
    ASSERT_FALSE(io.fail()) << v;
    EXPECT_EQ(back.x, v.x);
    EXPECT_EQ(back.y, v.y);
    EXPECT_EQ(back.z, v.z);
    EXPECT_EQ(back.t, v.t);
    // The reader stops after the fourth number and leaves the following word in the stream.
    EXPECT_EQ(next, "next");
  }
}

TEST(Vctr3, ShortInputFailsAndKeepsTheVector) {
  // Covers a missing number and a malformed one in the middle; numbers read before the fault must
  // not reach the vector.
  for (const char* text : {"1 2 3", "1 2 x 4", ""}) {
    std::istringstream in(text);
    vctr3 v(7, 8, 9, 1);
    in >> v;
    EXPECT_TRUE(in.fail()) << text;
    EXPECT_EQ(v, vctr3(7, 8, 9)) << text;
  }
}

// Two decimals, for display only: 1.0 / 3 becomes 0.33 and cannot be read back exactly.
TEST(Vctr3, ScreenText) { EXPECT_EQ(vtoa(vctr3(1, -2.5, 1.0 / 3)), "(1.00, -2.50, 0.33)"); }
