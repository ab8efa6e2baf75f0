/*
 * Exercises the profile functions that keep a long or a double as text under a section and key.
 * The tests go from a round trip, through texts written raw with WritePrivateProfileString, to
 * writes that cannot succeed. Reads give no error sign, only the default or zero, while a failed
 * write returns 0 and shows a message box.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/profile.h"
#include "platform/testing/testing.h"
#include "sstr/profval.h"

namespace {

TEST(ProfileValues, ReadWhatWasWrittenAndDefaultsForMissingKeys) {
  // Nothing has been written yet, so the caller's default comes back.
  EXPECT_EQ(GetPrivateProfileLong("S", "Count", -17, "p.ini"), -17);
  EXPECT_EQ(GetPrivateProfileDouble("S", "Rate", 0.25, "p.ini"), 0.25);

  EXPECT_NE(SetPrivateProfileLong("S", "Count", -2000000000L, "p.ini"), 0);
  EXPECT_NE(SetPrivateProfileDouble("S", "Rate", 1234567.0, "p.ini"), 0);
  // Section and key are found again in another letter case.
  EXPECT_EQ(GetPrivateProfileLong("s", "count", 0, "p.ini"), -2000000000L);
  EXPECT_EQ(GetPrivateProfileDouble("S", "Rate", 0, "p.ini"), 1234570.0);  // 6 significant digits
  EXPECT_EQ(robottest::ReadFile("p.ini").find("Rate=1.23457e+06") != std::string::npos, true);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

// The value is the whole text: a number that only begins it is no number.
TEST(ProfileValues, TextThatIsNotWhollyANumberReadsAsZero) {
  struct Case {
    const char* text;
    long asLong;
    double asDouble;
  } cases[] = {
      {"12", 12, 12},        {" 7.5", 0, 7.5},      {"-3e2", 0, -300},   {"abc", 0, 0},   {"", 0, 0},
      {"nan", 0, 0},         {"12abc", 0, 0},       {"0,5", 0, 0},       {"0x10", 0, 0},  {"1 2", 0, 0},
      {"4294967296", 0, 4294967296.0}, {"1e400", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(WritePrivateProfileString("S", "K", c.text, "t.ini"));
    // The key is present, so the default 99 must not appear even for text that is no number.
    // 4294967296 is 2^32, which a 32-bit long cannot hold: it gives 0 here but its full value as a
    // double.
    EXPECT_EQ(GetPrivateProfileLong("S", "K", 99, "t.ini"), c.asLong);
    EXPECT_EQ(GetPrivateProfileDouble("S", "K", 99, "t.ini"), c.asDouble);
  }
}

TEST(ProfileValues, FailedWriteSaysSoAndReturnsZero) {
  // One answer is queued for each of the two boxes the failing writes raise.
  robottest::Boxes().Push(IDOK);
  robottest::Boxes().Push(IDOK);
  EXPECT_EQ(SetPrivateProfileDouble("S", "K", 1.5, "no/such/folder/x.ini"), 0);
  EXPECT_EQ(SetPrivateProfileLong("S", "K", 1, "no/such/folder/x.ini"), 0);
  const auto& boxes = robottest::Boxes().Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Write Error");
  EXPECT_EQ(boxes[0].caption, "SetPrivateProfileDouble");
  EXPECT_EQ(boxes[0].style, MB_OK);
  EXPECT_EQ(boxes[1].caption, "SetPrivateProfileLong");
}

}  // namespace
