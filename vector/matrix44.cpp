/*
 * Holds the larger frame operations: removing a translation, inverting, and reading and writing
 * text. The inverse treats the 3 x 3 part first and derives the translation from it.
 */
#include "vector/matrix44.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "vector/textform.h"

matrix44 rot(const matrix44& M) {
  matrix44 r = M;
  r.m[3][0] = r.m[3][1] = r.m[3][2] = 0;
  r.m[3][3] = 1;
  return r;
}

matrix44 arc(const matrix44& M) {
  const auto& a = M.m;
  // Cofactors of the 3 x 3 part, transposed.
  double inv[3][3] = {
      {a[1][1] * a[2][2] - a[1][2] * a[2][1], a[0][2] * a[2][1] - a[0][1] * a[2][2],
       a[0][1] * a[1][2] - a[0][2] * a[1][1]},
      {a[1][2] * a[2][0] - a[1][0] * a[2][2], a[0][0] * a[2][2] - a[0][2] * a[2][0],
       a[0][2] * a[1][0] - a[0][0] * a[1][2]},
      {a[1][0] * a[2][1] - a[1][1] * a[2][0], a[0][1] * a[2][0] - a[0][0] * a[2][1],
       a[0][0] * a[1][1] - a[0][1] * a[1][0]}};
  // Expands along the first row; the cofactors are already transposed, so they are taken from the
  // first column of inv.
  const double det = a[0][0] * inv[0][0] + a[0][1] * inv[1][0] + a[0][2] * inv[2][0];
  if (det != 0 && std::isfinite(det)) {
    for (auto& row : inv)
      for (double& e : row) e /= det;
  } else {
    // For an orthonormal matrix the transpose is the inverse, so no division is needed.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) inv[i][j] = a[j][i];
  }
  matrix44 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = inv[i][j];
  // A point p maps to p x R + t, so going back needs -t x inv as the translation.
  for (int j = 0; j < 3; ++j)
    r.m[3][j] = -(a[3][0] * inv[0][j] + a[3][1] * inv[1][j] + a[3][2] * inv[2][j]);
  return r;
}

std::ostream& operator<<(std::ostream& out, const matrix44& M) {
  for (int i = 0; i < 4; ++i) {
    out << '\n';
    for (int j = 0; j < 4; ++j) {
      if (j) out << '\t';
      vectortext::WriteNumber(out, M.m[i][j]);
    }
  }
  return out;
}

std::istream& operator>>(std::istream& in, matrix44& M) {
  double c[16];
  // The numbers go into a local array first, so a failed read leaves M as it was.
  if (vectortext::ReadNumbers(in, c, 16)) {
    for (int i = 0; i < 16; ++i) M.m[i / 4][i % 4] = c[i];
  }
  return in;
}
