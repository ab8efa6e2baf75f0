// Tolerant comparisons of vectors and matrices for the vector tests.
#pragma once

#include <gtest/gtest.h>

#include "vector/vector.h"

namespace vectortest {

// An absolute bound, not a relative one: coordinates in the hundreds that went through several
// products need a wider one.
inline constexpr double kTol = 1e-12;

// Ignores t, so tests that care check it separately. Tolerance 0 asks for equal values, with both
// zeros alike; a NaN fails.
inline ::testing::AssertionResult Near(const vctr3& a, const vctr3& b, double tol = kTol) {
  if (std::abs(a.x - b.x) <= tol && std::abs(a.y - b.y) <= tol && std::abs(a.z - b.z) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a << ") vs (" << b << ")";
}

// Covers all sixteen elements. The negated test makes a NaN count as a difference.
inline ::testing::AssertionResult Near(const matrix44& a, const matrix44& b, double tol = kTol) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (!(std::abs(a[i][j] - b[i][j]) <= tol))
        return ::testing::AssertionFailure() << "element " << i << "," << j << ":" << a << "\nvs" << b;
  return ::testing::AssertionSuccess();
}

}  // namespace vectortest
