// Links whose joint turns about z by its first pitch angle, as a knee does,
// and that count how often the rotation is computed.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "diagnostics/harlic.h"
#include "links/link.h"
#include "links/links.h"
#include "platform/testing/testing.h"

class ZLink : public RealLink {
 public:
  ZLink(double length, double weight = 1, unsigned pitch = 1, unsigned roll = 0, unsigned yaw = 0)
      : RealLink(pitch, roll, yaw, length, 20, weight) {}

  matrix44 GetJointMatrix() override {
    ++calls;
    matrix44 m = Pitch_no ? Tz(Data.Get()[p(0)]) : matrix44();
    // Junk in the translation row, which Get must replace.
    m.m[3][0] = 7;
    m.m[3][1] = 8;
    m.m[3][2] = 9;
    m.m[3][3] = 3;
    return m;
  }

  int calls = 0;
};

// A chain of z-turning links on the identity base frame.
class ZChain {
 public:
  explicit ZChain(std::vector<std::pair<double, double>> lengthsAndWeights) {
    for (auto [l, w] : lengthsAndWeights) parts.push_back(std::make_unique<ZLink>(l, w));
    chain.InitPointer(static_cast<unsigned>(parts.size()));
    for (unsigned i = 0; i < parts.size(); ++i) chain.Setup(i, parts[i].get());
    chain.ClsShift();
  }
  ZLink& operator[](unsigned i) { return *parts[i]; }

  std::vector<std::unique_ptr<ZLink>> parts;
  RealLinks chain;
};

inline void ExpectMatrixNear(const matrix44& a, const matrix44& b, double tol = 1e-9) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(a.m[r][c], b.m[r][c], tol) << "row " << r << " column " << c;
}

inline void ExpectVectorNear(const vctr3& a, const vctr3& b, double tol = 1e-9) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// The reported texts of the boxes shown so far (without the option number).
inline std::vector<std::string> BoxTexts() {
  std::vector<std::string> texts;
  for (const auto& b : robottest::Boxes().Boxes()) texts.push_back(b.text.substr(0, b.text.rfind(" Opt=")));
  return texts;
}

// Opens the error file for the rest of the test; ErrorFileText closes it and
// returns what was written.
class ErrorFile {
 public:
  ErrorFile() { number_ = SetupHarlic("test", nullptr); }
  ~ErrorFile() { CloseHarlic(); }
  std::string Text() {
    CloseHarlic();
    return robottest::ReadFile("harlic" + std::to_string(number_) + ".txt");
  }

 private:
  int number_;
};
