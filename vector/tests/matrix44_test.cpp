/*
 * Pins down the matrix conventions that the rest of the library builds on: rows hold the three
 * axes and the translation, vectors multiply from the left, and the left factor of a product acts
 * first. Products, inverses and the stream form are checked against numbers worked out by hand.
 * The shortcut products are compared with the full ones without tolerance, so a rewrite that only
 * changes the rounding fails here too.
 */
#include <cmath>
#include <numbers>
#include <sstream>

#include <gtest/gtest.h>

#include "vector/tests/near.h"
#include "vector/vector.h"

using vectortest::Near;
constexpr double pi = std::numbers::pi;

// Arguments run along the rows: three axes, then the translation, with the fourth column appearing
// as t of each row.
TEST(Matrix44, ConstructionRowByRow) {
  matrix44 m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
  EXPECT_EQ(m[0][1], 2);
  EXPECT_EQ(m[2][3], 12);
  EXPECT_EQ(m.rotx(), vctr3(1, 2, 3));
  EXPECT_EQ(m.rotx().t, 4);
  EXPECT_EQ(m.roty(), vctr3(5, 6, 7));
  EXPECT_EQ(m.rotz(), vctr3(9, 10, 11));
  EXPECT_EQ(m.bottom(), vctr3(13, 14, 15));
  EXPECT_EQ(m.bottom().t, 16);
  matrix44 n;
  EXPECT_TRUE(Near(n, matrix44(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1), 0)) << "default is the identity";
  n.Init(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
  EXPECT_TRUE(Near(n, m, 0));
}

TEST(Matrix44, ProductsByHand) {
  // A moves by (3, 4, 5) in its bottom row. That row of A * B is (3 * 2 + 1, 4 * 3 + 1, 5 * 4 + 1)
  // = (7, 13, 21): the move of A is scaled by B before B adds its own.
  const matrix44 A(1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 4, 5, 1);
  const matrix44 B(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 1, 1, 1, 1);
  EXPECT_TRUE(Near(A * B, matrix44(2, 6, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 7, 13, 21, 1), 0));
  // Sum of the four rows, since t is 1: x = 1 + 3, y = 2 + 1 + 4, z = 1 + 5.
  EXPECT_TRUE(Near(vctr3(1, 1, 1) * A, vctr3(4, 7, 6), 0));
  // All four components take part.
  const matrix44 P(1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 4);
  // t becomes 1 * 1 + 2 * 2 + 3 * 3 + 4 * 4 = 30, and x, y, z are not divided by it.
  const vctr3 q = vctr3(1, 2, 3, 4) * P;
  EXPECT_TRUE(Near(q, vctr3(1, 2, 3), 0));
  EXPECT_EQ(q.t, 30);
  // A direction (t = 0) is not moved by a translation.
  EXPECT_TRUE(Near(vctr3(1, 2, 3, 0) * Tdp(10, 20, 30), vctr3(1, 2, 3), 0));
  // The compound forms put the new factor on the right; B * A would give another matrix.
  matrix44 C = A;
  C *= B;
  EXPECT_TRUE(Near(C, A * B, 0));
  vctr3 r(1, 1, 1);
  r *= A;
  EXPECT_TRUE(Near(r, vctr3(4, 7, 6), 0));
}

TEST(Matrix44, RotationsAreCounterClockwiseSeenFromTheAxis) {
  struct Case {
    const char* what;
    matrix44 m;
    vctr3 in, out;
  } cases[] = {
      {"Tx turns y to z", Tx(pi / 2), {0, 1, 0}, {0, 0, 1}},
      {"Tx turns z to -y", Tx(pi / 2), {0, 0, 1}, {0, -1, 0}},
      {"Ty turns z to x", Ty(pi / 2), {0, 0, 1}, {1, 0, 0}},
      {"Ty turns x to -z", Ty(pi / 2), {1, 0, 0}, {0, 0, -1}},
      {"Tz turns x to y", Tz(pi / 2), {1, 0, 0}, {0, 1, 0}},
      {"Tz turns y to -x", Tz(pi / 2), {0, 1, 0}, {-1, 0, 0}},
      {"Tx keeps x", Tx(0.7), {3, 0, 0}, {3, 0, 0}},
      {"Tz by 30 degrees", Tz(pi / 6), {2, 0, 0}, {std::sqrt(3.0), 1, 0}},
      {"Ty by -45 degrees", Ty(-pi / 4), {1, 0, 0}, {std::sqrt(0.5), 0, std::sqrt(0.5)}},
      {"translation", Tdp(10, 20, 30, 1), {1, 2, 3}, {11, 22, 33}},
      // In A x B, A acts first.
      {"turn, then move", Tz(pi / 2) * Tdp(10, 0, 0), {1, 0, 0}, {10, 1, 0}},
      {"move, then turn", Tdp(10, 0, 0) * Tz(pi / 2), {1, 0, 0}, {0, 11, 0}},
  };
  // The last two rows show the order: turning (1, 0, 0) and then moving gives (10, 1, 0), while
  // moving first makes it (11, 0, 0), which turns into (0, 11, 0).
  for (const auto& c : cases) EXPECT_TRUE(Near(c.in * c.m, c.out)) << c.what;
  // With the move last, its numbers stand unchanged in the bottom row.
  EXPECT_TRUE(Near(Tz(pi / 2) * Tdp(10, 20, 30), matrix44(0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1)));
}

// The shortcut for a translation times a frame gives the full product's
// values exactly.
TEST(Matrix44, TranslationTimesAFrame) {
  const matrix44 frames[] = {Tz(0.7) * Tx(-1.3) * Tdp(5, -6, 7), Ty(2.9) * Tz(1e-9), matrix44()};
  const vctr3 moves[] = {{0, 0, 0}, {150, 0, 0}, {-300.25, 1e-7, 42}};
  for (const matrix44& M : frames) {
    for (const vctr3& v : moves) {
      // Compared element by element with exact equality, because Near would hide a different order
      // of additions.
      const matrix44 a = TdpMul(v.x, v.y, v.z, M), b = Tdp(v.x, v.y, v.z, 1) * M;
      for (int i = 0; i < 16; ++i) EXPECT_EQ(a.m[i / 4][i % 4], b.m[i / 4][i % 4]) << v.x << " " << i;
    }
  }
}

// The written-out rotation products equal the products of the full matrices
// exactly (== takes the two zeros as one), at the angles a joint meets.
TEST(Matrix44, WrittenOutRotationProductsEqualTheFullProducts) {
  // Includes zeros of both signs, a vanishing angle, quarter and half turns whose sines or cosines
  // are not quite zero in floating point, a rounded pi, and a large angle. Twelve angles give 144
  // pairs and 1728 triples.
  const double angles[] = {0, 1e-300, -0.0, 0.3, -0.7, pi / 2, -pi / 2, pi, -pi, 3.141592654, 2.5, 1e6};
  auto same = [](const matrix44& a, const matrix44& b) {
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        if (!(a.m[i][j] == b.m[i][j])) return false;
    return true;
  };
  for (double a : angles)
    for (double b : angles) {
      // Arguments follow the order of the factors, so the first angle belongs to the rotation that
      // acts first.
      EXPECT_TRUE(same(TzTx(a, b), Tz(a) * Tx(b))) << a << " " << b;
      EXPECT_TRUE(same(TxTz(a, b), Tx(a) * Tz(b))) << a << " " << b;
      for (double c : angles) EXPECT_TRUE(same(TyTzTx(a, b, c), Ty(a) * Tz(b) * Tx(c))) << a << " " << b << " " << c;
    }
}

// The inverse must undo scale as well as rotation, so a transpose is not enough. The scaled frame
// maps x to 2x + 2; going back is x / 2 - 1, hence the factor 0.5 followed by a move of -1.
TEST(Matrix44, Inverses) {
  struct Case {
    const char* what;
    matrix44 m, inverse;
  } cases[] = {
      {"translation", Tdp(1, 2, 3), Tdp(-1, -2, -3)},
      {"rotation", Tz(0.3), Tz(-0.3)},
      {"scaled frame", matrix44(2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 5, 0, 2, 4, 10, 1), matrix44(0.5, 0, 0, 0, 0, 0.25, 0, 0, 0, 0, 0.2, 0, 0, 0, 0, 1) *
           Tdp(-1, -1, -2)},
      {"frame", Tx(0.5) * Tdp(0, 0, 7), Tdp(0, 0, -7) * Tx(-0.5)},
  };
  for (const auto& c : cases) EXPECT_TRUE(Near(arc(c.m), c.inverse)) << c.what;

  const matrix44 M = Tz(0.3) * Ty(-1.1) * Tx(0.7) * Tdp(5, -7, 9);
  EXPECT_TRUE(Near(M * arc(M), matrix44()));
  EXPECT_TRUE(Near(arc(M) * M, matrix44()));
  const vctr3 p(12, -3, 4);
  EXPECT_TRUE(Near(p * M * arc(M), p));

  EXPECT_TRUE(Near(rot(M), Tz(0.3) * Ty(-1.1) * Tx(0.7)));
  EXPECT_EQ(rot(M).bottom(), vctr3(0, 0, 0));

  // A singular frame gives finite numbers.
  const matrix44 S = arc(matrix44(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 1));
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_TRUE(std::isfinite(S[i][j]));
}

TEST(Matrix44, StreamFormStartsWithALineBreak) {
  std::ostringstream out;
  out << "m" << Tdp(1.5, -2, 3);
  EXPECT_EQ(out.str(), "m\n1\t0\t0\t0\n0\t1\t0\t0\n0\t0\t1\t0\n1.5\t-2\t3\t1");
}

TEST(Matrix44, StreamRoundTripIsExact) {
  // 1.0 / 3, 1e20 and -1e-300 lose their value if the writer cuts digits or uses a fixed number of
  // decimals.
  const matrix44 M = Tz(0.3) * Ty(-1.1) * Tx(1.0 / 3) * Tdp(0.1, -1e-300, 1e20);
  std::stringstream io;
  // The matrix brings its own leading line break, so it may follow "frame" directly; the vector
  // has none and needs the tab.
  io << "frame" << M << "\nnext\t" << vctr3(1, 2, 3);
  std::string name, next;
  matrix44 back(Tdp(9, 9, 9));
  vctr3 v;
  io >> name >> back >> next >> v;
  ASSERT_FALSE(io.fail());
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(back[i][j], M[i][j]);
  EXPECT_EQ(next, "next");
  EXPECT_EQ(v, vctr3(1, 2, 3));
}

TEST(Matrix44, ReaderTakesSixteenNumbersWhateverTheLayout) {
  std::istringstream in("  1 0 0 0 0 1 0 0\n0 0 1 0\r\n\t5 6 7 1 after");
  matrix44 m;
  in >> m;
  ASSERT_FALSE(in.fail());
  EXPECT_TRUE(Near(m, Tdp(5, 6, 7), 0));

  // Fifteen numbers, one short. The target must stay whole, so the elements cannot be stored as
  // they are read.
  std::istringstream shortIn("1 0 0 0\n0 1 0 0\n0 0 1 0\n5 6 7");
  matrix44 keep = Tx(1);
  shortIn >> keep;
  EXPECT_TRUE(shortIn.fail());
  EXPECT_TRUE(Near(keep, Tx(1), 0)) << "a failed read changes nothing";
}
