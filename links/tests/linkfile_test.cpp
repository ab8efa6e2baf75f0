/*
 * Saves links and chains as text and loads links back, checking the keys, the values and what
 * happens when a key is absent. Every key carries a prefix, which lets several links share one
 * file. Angles are radians in memory and degrees in the text. Saved makes the text and Load passes
 * it through a file into another link, whose counts may differ from those saved.
 */
#include <cmath>
#include <fstream>
#include <sstream>

#include "links/tests/testlink.h"
#include "platform/base/files.h"
#include "sstr/sstr.h"

namespace {

// Values go out in the stream's own format; callers that want more digits
// than the default six set the stream's precision.
std::string Saved(RealLink& l, const char* prefix, int precision = 6) {
  std::ostringstream s;
  s.precision(precision);
  l.Save(s, prefix);
  return s.str();
}

void Load(RealLink& l, const std::string& text, const char* prefix) {
  robottest::WriteFile("robot.rbt", text);
  auto in = platform::OpenTextIn("robot.rbt");
  // A failed ASSERT_TRUE leaves Load but not the test that called it.
  ASSERT_TRUE(in);
  ResetSkip();
  // The numbers after the prefix are fallbacks for absent keys: a missing angle becomes 45 degrees
  // and a missing roll count 1.
  l.Load(*in, "robot.rbt", prefix, 9, 9, 9, 9, 45, 1, 1, 1);
}

TEST(LinkFile, RealLinkSectionLines) {
  ZLink l(300, 1.5);
  l.Width = 20;
  l.SetInitData(0, M_PI / 2);
  EXPECT_EQ(Saved(l, "L1"),
            "\nL1RealLink\nL1Weight\t1.5\nL1Width\t20\nL1Link\nL1Length\t300\nL1DrawFlag\t4"
            "\nL1JointData\nL1N\t1\nL1Pitch_no\t1\nL1Roll_no\t0\nL1Yaw_no\t0\nL1Data0\t90");
  EXPECT_EQ(Saved(l, "").substr(0, 24), "\nRealLink\nWeight\t1.5\nWid");
}

TEST(LinkFile, ChainSection) {
  ZChain c({{100, 1}, {100, 1}});
  c.chain.SetShift(Tdp(1, 2, 3, 1));
  std::ostringstream s;
  c.chain.Save(s, "LL");
  std::ostringstream shift;
  shift << Tdp(1, 2, 3, 1);
  EXPECT_EQ(s.str(), "\nLLLinks\nLLNumber\t2\nLLShift" + shift.str());
}

TEST(LinkFile, RoundTripKeepsEveryValue) {
  ZLink a(300, 1.5, 2, 1, 0);
  a.Width = 20;
  a.DrawFlag = 0x106;
  a.SetInitData(0, M_PI / 2);
  a.SetInitData(1, -0.25);
  a.SetInitData(2, 1.0);
  ZLink b(300, 1.5, 2, 1, 0);
  b.Width = 20;
  // L2 follows with other values under the same key names, so reading L1 shows that the prefix
  // picks the section.
  std::string text = "banner line" + Saved(a, "L1") + Saved(b, "L2");

  ZLink back(1, 1, 1, 1, 1);
  const double currentBefore = back.Data.Get()[0];
  Load(back, text, "L1");
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  EXPECT_EQ(back.Weight, 1.5);
  EXPECT_EQ(back.Width, 20);
  EXPECT_EQ(back.Length, 300);
  EXPECT_EQ(back.DrawFlag.Get(), 0x106);
  EXPECT_EQ(back.Pitch_no, 2u);
  EXPECT_EQ(back.Roll_no, 1u);
  EXPECT_EQ(back.Yaw_no, 0u);
  // 90 degrees survives six digits exactly, so the tolerance is tight. -0.25 is written as
  // -14.3239 degrees, which is off by about 8e-7 radians, hence the 1e-6 below.
  EXPECT_NEAR(back.GetInitData(0), M_PI / 2, M_PI / 2 * 1e-9);
  EXPECT_NEAR(back.GetInitData(1), -0.25, 1e-6);
  EXPECT_NEAR(back.GetInitData(2), 1.0, 1e-6);
  // The load neither makes the angles current nor clears the cache.
  EXPECT_EQ(back.Data.Get()[0], currentBefore);
  // Counts (2, 1, 0) fit the array of a (1, 1, 1) joint: the initial angles
  // sit at 3, 4 and 5.
  EXPECT_EQ(back.Data.GetSize(), 6u);
  EXPECT_NEAR(back.Data.Get()[3], M_PI / 2, 1e-9);
}

TEST(LinkFile, MoreAnglesReplaceTheArray) {
  ZLink a(100, 1, 2, 2, 0);
  for (unsigned i = 0; i < 4; ++i) a.SetInitData(i, 0.1 * (i + 1));
  ZLink back(1, 1, 1, 1, 1);
  // A mark in the old array: four angles need eight entries, more than the six held, and the new
  // current angles must start at 0 instead of keeping the 5.
  back.Data.Get()[0] = 5;
  Load(back, Saved(a, "K", 15), "K");
  EXPECT_EQ(back.Data.GetSize(), 8u);
  for (unsigned i = 0; i < 4; ++i) {
    EXPECT_EQ(back.Data.Get()[i], 0.0);
    EXPECT_NEAR(back.Data.Get()[4 + i], 0.1 * (i + 1), 1e-9);
  }
}

// Joints with more than eleven angles keep a key for every angle.
TEST(LinkFile, TwelveAnglesAndMoreKeepTheirKeys) {
  ZLink a(100, 1, 6, 4, 3);
  // 6 + 4 + 3 = 13 angles, so the last keys have two-digit numbers.
  for (unsigned i = 0; i < 13; ++i) a.SetInitData(i, 0.01 * i);
  const std::string text = Saved(a, "M", 15);
  EXPECT_NE(text.find("\nMData10\t"), std::string::npos);
  EXPECT_NE(text.find("\nMData12\t"), std::string::npos);
  ZLink back(1, 1, 1, 0, 0);
  Load(back, text, "M");
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  ASSERT_EQ(back.Count(), 13u);
  for (unsigned i = 0; i < 13; ++i) EXPECT_NEAR(back.GetInitData(i), 0.01 * i, 1e-9);
}

TEST(LinkFile, MissingCountFallsBackToItsDefault) {
  ZLink a(100, 1, 1, 0, 0);
  std::string text = Saved(a, "P");
  const auto at = text.find("\nPRoll_no\t0");
  ASSERT_NE(at, std::string::npos);
  // Eleven characters are the newline, PRoll_no, the tab and the 0, so the lines around it stay
  // whole.
  text.erase(at, 11);
  robottest::Boxes().Push(IDOK);
  robottest::Boxes().Push(IDOK);
  ZLink back(1, 1, 1, 0, 0);
  Load(back, text, "P");
  // The default roll count asks for a second angle, which the file lacks too.
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 2u);
  // The boxes come in reading order: the counts are settled first, and they decide how many angles
  // are looked for.
  EXPECT_EQ(robottest::Boxes().Boxes()[0].caption, "PRoll_no");
  EXPECT_EQ(robottest::Boxes().Boxes()[1].caption, "PData1");
  EXPECT_EQ(back.Roll_no, 1u);
  EXPECT_NEAR(back.GetInitData(1), M_PI / 4, 1e-9);
}

}  // namespace
