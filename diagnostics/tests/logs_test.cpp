/*
 * Exercises the numbered logs, the error file, the time text, the check modes and the identity
 * strings against real files in the working folder. The run number and the check bits are shared
 * by the whole process, so tests that depend on them set them first. Files are looked up by name
 * after each setup or close.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <string>

#include "diagnostics/harlic.h"
#include "platform/base/files.h"
#include "platform/testing/testing.h"

namespace {

TEST(Logs, RunNumbersNameTheFilesAndLogCountIsClamped) {
  *GetHarlicNo() = 3;
  // A count of 0 is raised to 1. Without bump the result is one less than the number in the file
  // name, 3 - 1 = 2.
  EXPECT_EQ(SetupWinLog("C", 0, 0), 2);
  EXPECT_EQ(*GetHarlicNo(), 3);
  EXPECT_TRUE(platform::FileExists("log0-3.txt"));
  EXPECT_FALSE(platform::FileExists("log1-3.txt"));
  EXPECT_EQ(IsLog(0), 1);
  EXPECT_EQ(IsLog(1), 0);

  // The count 25 is cut to 10. The run number is still 3, so log 0 is closed, removed as empty and
  // opened again under the same name.
  EXPECT_EQ(SetupWinLog("C", 25, 1), 3);
  EXPECT_EQ(*GetHarlicNo(), 4);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(platform::FileExists("log" + std::to_string(i) + "-3.txt")) << i;
  EXPECT_FALSE(platform::FileExists("log10-3.txt"));

  SetupWinLog("C", 2, 0);
  EXPECT_EQ(IsLog(1), 1);
  EXPECT_EQ(IsLog(2), 0);
  // Index 2 is past the two open logs and falls back to log 0.
  EXPECT_EQ(PtGetWinLog(2), PtGetWinLog(0));
  CloseWinLog();
}

// Every walk end sets the logs up again under a new run number: a log that
// got nothing past its header goes when it is closed, one with records stays.
TEST(Logs, ALogWithNothingPastItsHeaderIsRemovedWhenClosed) {
  *GetHarlicNo() = 0;
  // Each setup closes the pair before it, so after the loop only the pair of run 49 is open.
  for (int run = 0; run < 50; ++run) {
    SetupWinLog("C", 2, 1);
    if (run == 7) *PtGetWinLog(1) << "\nrecord of run 7";
  }
  EXPECT_TRUE(platform::FileExists("log0-49.txt")) << "the logs open now";
  EXPECT_TRUE(platform::FileExists("log1-49.txt"));
  EXPECT_TRUE(platform::FileExists("log1-7.txt"));
  EXPECT_NE(robottest::ReadFile("log1-7.txt").find("\nrecord of run 7"), std::string::npos);
  CloseWinLog();
  // Counts every name starting with "log", so the folder must hold none from elsewhere.
  int logs = 0;
  for (const auto& e : std::filesystem::directory_iterator("."))
    logs += e.path().filename().string().rfind("log", 0) == 0;
  EXPECT_EQ(logs, 1);
  EXPECT_TRUE(platform::FileExists("log1-7.txt"));
}

TEST(Logs, ErrorFileNamesAndHeader) {
  *GetHarlicNo() = 0;
  EXPECT_EQ(SetupHarlic("TheClass", nullptr), 0);
  // The second setup closes the first file, which stays on disk although it holds only a header;
  // unlike the logs, error files are not removed.
  EXPECT_EQ(SetupHarlic("TheClass", nullptr), 1);
  EXPECT_EQ(SetupHarlic("stream3d", "str3d"), 2);
  CloseHarlic();
  EXPECT_TRUE(platform::FileExists("harlic0.txt"));
  EXPECT_TRUE(platform::FileExists("harlic1.txt"));
  std::string header = robottest::ReadFile("str3d2.txt");
  const std::string rule(75, '=');
  std::regex form("\n" + rule + "\n \"\"BRELVANO\"\"The Quarvelon Version 2\\.4\n[^\n]+\nclass stream3d\n" +
                  "[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\\d \\d\\d:\\d\\d:\\d\\d \\d{4}\n" + rule);
  EXPECT_TRUE(std::regex_match(header, form)) << header;

  // Writes to a closed error file are dropped without harm.
  GetHarlic() << "dropped";
  EXPECT_EQ(robottest::ReadFile("str3d2.txt"), header);
}

TEST(Logs, TimeTextHasTheFixedForm) {
  char* withBreak = CTIME(0);
  char* without = CTIME(1);
  EXPECT_EQ(std::strlen(withBreak), 25u);
  EXPECT_EQ(withBreak[24], '\n');
  EXPECT_EQ(std::strlen(without), 24u);
  delete[] withBreak;
  delete[] without;
}

TEST(CheckModes, SetCutAndToggle) {
  // Clears bits left by earlier code in the process, so that the exact values below hold.
  CutChkMode(~0);
  EXPECT_EQ(SetChkMode(CHK_PENDULUM | CHK_LINKCALC), 0x14);
  EXPECT_EQ(ChChkMode(0x10), 0x4);
  EXPECT_EQ(ChChkMode(0x10), 0x14);
  // Bit 0x20 is not set, so cutting it changes nothing.
  EXPECT_EQ(CutChkMode(0x20), 0x14);
  EXPECT_EQ(CutChkMode(0x4), 0x10);
  EXPECT_EQ(GetChkMode(), 0x10);
  CutChkMode(~0);
}

TEST(Identity, Strings) {
  EXPECT_STREQ(__ProgramName(), " \"\"BRELVANO\"\"The Quarvelon Version 2.4");
  EXPECT_STREQ(__ProgramName2(), "\"\"BRELVANO\"\"");
  EXPECT_STREQ(__PrgramVersion(), "2.50");
  EXPECT_EQ(__PrgramVer(), 250);
  EXPECT_EQ(__PrgramVerMyner(), 10);
}

}  // namespace
