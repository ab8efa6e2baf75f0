// "castwin.ini": read when the library loads, written back when it unloads.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "diagnostics/harlic.h"
#include "idlg/dlgpos.h"
#include "platform/testing/savefault.h"
#include "platform/testing/testing.h"

namespace {

// The tests compare this with the box text as a whole, so the wording has to stay identical to the
// loader's, down to the full stop.
const char* kMissingText = "LoadInit() Couldn't Find Initial File. Use Default Data.";

// Builds the whole file as a save must write it, so one changed tab or line end fails the
// comparison. Every key line begins with its newline, which leaves none at the end: Expected(400,
// 40, 0, 15) ends in "INI_DlgPositionDY", a tab and "15".
std::string Expected(int x, int y, int dx, int dy) {
  const std::string rule(50, '=');
  return "\n" + rule + "\n" + __ProgramName() + "\nInitialFile castwin.ini\n" + rule + "\n" +
         "\nINI_DlgPositionX\t" + std::to_string(x) + "\nINI_DlgPositionY\t" + std::to_string(y) +
         "\nINI_DlgPositionDX\t" + std::to_string(dx) + "\nINI_DlgPositionDY\t" + std::to_string(dy);
}

// GetDlgCascade hands out a reference to state that outlives a test. Each test may overwrite it
// because the copy taken in SetUp is put back in TearDown.
class CastWin : public ::testing::Test {
 protected:
  void SetUp() override { saved = GetDlgCascade(); }
  void TearDown() override { GetDlgCascade() = saved; }
  DlgCascade saved;
};

TEST_F(CastWin, AFileMissingAtLoadIsToldOnceWhenTheProgramAsks) {
  // Test programs start in an empty folder of their own. At load there is
  // no application to show a box: nothing is said then.
  for (const platform::BoxRecord& box : robottest::LoadTimeBoxes()) EXPECT_NE(box.text, kMissingText);
  // The library's load once more, here in the test's empty folder: an
  // earlier test of the process may have asked already.
  EXPECT_FALSE(LoadCastWin(CastWinFileName, false));
  // With false as its second argument the load stays silent, yet the missing file is remembered
  // until TellMissingCastWin asks.
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  robottest::Boxes().Push(IDOK);
  TellMissingCastWin();
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].text, kMissingText);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].caption, __ProgramName());
  EXPECT_EQ(robottest::Boxes().Boxes()[0].style, static_cast<UINT>(MB_OK));
  // No answer is queued for this call: the first telling used up the notice, so the count stays at
  // one.
  TellMissingCastWin();
  EXPECT_EQ(robottest::Boxes().Boxes().size(), 1u);
}

TEST_F(CastWin, AMissingFileKeepsTheStartValuesAndFillsItself) {
  // A value left in memory must not survive the load. The file saved below holds 400, not 7, which
  // shows that a missing file puts the start values back.
  GetDlgCascade().INI_DlgPositionX = 7;
  robottest::Boxes().Push(IDOK);
  EXPECT_FALSE(LoadCastWin());
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].text, kMissingText);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].parent, nullptr);
  ASSERT_TRUE(SaveCastWin());
  EXPECT_EQ(robottest::ReadFile("castwin.ini"), Expected(400, 40, 0, 15));
}

TEST_F(CastWin, SavedValuesComeBackAndOnlyTheRestartsUseThem) {
  DlgCascade& c = GetDlgCascade();
  // All four differ from the start values 400, 40, 0 and 15, so a key lost on the way would show.
  // 2000 is still accepted, while 2001 is refused in the next test.
  c.INI_DlgPositionX = 120;
  c.INI_DlgPositionY = 2000;
  c.INI_DlgPositionDX = 5;
  c.INI_DlgPositionDY = 0;
  c.DlgPosX = 11;
  ASSERT_TRUE(SaveCastWin());
  // Clearing the cascade leaves the file as the only source of the four values. DlgPosX is set
  // again afterwards, so a load that touched it would be noticed.
  c = DlgCascade{};
  c.DlgPosX = 11;
  EXPECT_TRUE(LoadCastWin());
  EXPECT_EQ(c.INI_DlgPositionX, 120);
  EXPECT_EQ(c.INI_DlgPositionY, 2000);
  EXPECT_EQ(c.INI_DlgPositionDX, 5);
  EXPECT_EQ(c.INI_DlgPositionDY, 0);
  EXPECT_EQ(c.DlgPosX, 11);  // the running position is never in the file
}

TEST_F(CastWin, AValueOutOfRangeKeepsItsStartValue) {
  // Two values are bad (2001 and -1) and two are good (77 and 3). The good ones must be taken
  // although bad ones stand around them, and the load as a whole still succeeds.
  robottest::WriteFile("castwin.ini", "\r\n==\r\nINI_DlgPositionX\t2001\r\nINI_DlgPositionY\t77\r\n"
                                      "INI_DlgPositionDX\t3\r\nINI_DlgPositionDY\t-1\r\n");
  robottest::Boxes().Push(IDOK);  // the reader asks about each bad value
  robottest::Boxes().Push(IDOK);
  EXPECT_TRUE(LoadCastWin());
  const DlgCascade& c = GetDlgCascade();
  EXPECT_EQ(c.INI_DlgPositionX, 400);
  EXPECT_EQ(c.INI_DlgPositionY, 77);
  EXPECT_EQ(c.INI_DlgPositionDX, 3);
  EXPECT_EQ(c.INI_DlgPositionDY, 15);
  EXPECT_EQ(robottest::Boxes().Boxes().size(), 2u);
}

TEST_F(CastWin, AFileThatCannotBeWrittenIsNamedInABox) {
  // A folder of the same name cannot be opened as a file for writing, so the save fails whatever
  // rights the test runs with.
  ASSERT_EQ(::mkdir("castwin.ini", 0700), 0);
  robottest::Boxes().Push(IDOK);
  EXPECT_FALSE(SaveCastWin());
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_NE(robottest::Boxes().Boxes()[0].text.find("castwin.ini"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(CastWin, AFailedSaveSaysSoAndLeavesTheOldFile) {
  // The old text has a single key, unlike the full set that a save writes, so an overwritten file
  // could not pass for the old one.
  robottest::ExpectFailedSavesKeep("castwin.ini", "\nINI_DlgPositionX\t12\r\n", [] { return SaveCastWin(); }, 1,
                                   "castwin.ini", true);
}

TEST_F(CastWin, AFileThatCannotBeReadIsNamedAndNotSavedOver) {
  // The 2097152 filler characters make the file too big to read. The good key in front must not be
  // used either: X stays 400 rather than 12.
  const std::string big = "\nINI_DlgPositionX\t12\n" + std::string(2u << 20, '#');
  robottest::WriteFile("castwin.ini", big);
  robottest::Boxes().Push(IDOK);
  EXPECT_FALSE(LoadCastWin());
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_NE(robottest::Boxes().Boxes()[0].text.find("castwin.ini"), std::string::npos);
  EXPECT_NE(robottest::Boxes().Boxes()[0].text.find("大きすぎます"), std::string::npos);
  EXPECT_EQ(GetDlgCascade().INI_DlgPositionX, 400);
  // The refused load also blocks saving, because writing the start values here would destroy
  // settings that were never read.
  EXPECT_FALSE(SaveCastWin());
  EXPECT_EQ(robottest::ReadFile("castwin.ini"), big);
  // Once the file is gone, it is missing again and saved as usual.
  std::remove("castwin.ini");
  robottest::Boxes().Push(IDOK);
  EXPECT_FALSE(LoadCastWin());
  EXPECT_TRUE(SaveCastWin());
}

}  // namespace
