#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "diagnostics/harlic.h"
#include "platform/base/console.h"
#include "platform/testing/testing.h"

namespace {

// Each test starts with a fresh error file of its own in its temporary
// folder, and with no condition recorded.
class Report : public ::testing::Test {
 protected:
  void SetUp() override {
    *DebagBoxFlag() = 0;
    *GetConditionFlag() = 0;
    no_ = SetupHarlic("ReportTest", "rep");
  }
  void TearDown() override {
    CloseHarlic();
    if (*IsDbgMoniter()) EndDbgMoniter();
    platform::SetConsoleStream(nullptr);
  }
  std::string ErrorFile() {
    GetHarlic().flush();
    return robottest::ReadFile("rep" + std::to_string(no_) + ".txt");
  }
  // The error file after its header (the header ends with the second rule).
  std::string Records() {
    std::string all = ErrorFile();
    std::string rule(75, '=');
    size_t second = all.find(rule, all.find(rule) + 75);
    return second == std::string::npos ? all : all.substr(second + 75);
  }
  int no_ = 0;
};

TEST_F(Report, RecordAndBoxHaveTheirExactForm) {
  robottest::Boxes().Push(IDOK);
  unsigned line = 27;
  int answer = defDebagBox(0, "win3d\\display", line, nullptr, "STREAM3D::Init(hwin)", HARLIC_TAG, 0x2000, 0);
  EXPECT_EQ(answer, IDOK);
  EXPECT_EQ(Records(), "\nDBG\tFile = win3d\\display\tLine = 27\tSTREAM3D::Init(hwin)\tOpt = 0\thWndParent =0");
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  const auto& box = robottest::Boxes().Boxes()[0];
  EXPECT_EQ(box.caption, "\"BRELVANO\"  win3d\\display:27");
  EXPECT_EQ(box.text, "STREAM3D::Init(hwin) Opt=0");
  EXPECT_EQ(box.style, 0x2000u);
}

// A check that fails on every frame is written once; how often it came again
// follows when the error file is closed (or replaced by the next one).
TEST_F(Report, ARepeatedRecordIsWrittenOnceWithItsCount) {
  unsigned frame = 84, other = 90;
  for (int i = 0; i < 500; ++i) {
    HarlicReportAt(DBGBOX_NOBOX, "win3d\\display", frame, "Line(TPoint(p0.x,p0.y),TPoint(p1.x,p1.y))");
    if (i % 100 == 0) HarlicReportAt(DBGBOX_NOBOX, "win3d\\display", other, "Clipping(p0)");
  }
  HarlicReportAt(DBGBOX_NOBOX, "win3d\\display", other, "PolyCircleStartUp(p0,buf)");
  const std::string line = "DBG\tFile = win3d\\display\tLine = 84\tLine(TPoint(p0.x,p0.y),TPoint(p1.x,p1.y))"
                           "\tOpt = 0\thWndParent =0";
  const std::string clip = "DBG\tFile = win3d\\display\tLine = 90\tClipping(p0)\tOpt = 0\thWndParent =0";
  const std::string circle =
      "DBG\tFile = win3d\\display\tLine = 90\tPolyCircleStartUp(p0,buf)\tOpt = 0\thWndParent =0";
  EXPECT_EQ(Records(), "\n" + line + "\n" + clip + "\n" + circle);
  SetupHarlic("ReportTest", "rep2");
  const std::string file = robottest::ReadFile("rep" + std::to_string(no_) + ".txt");
  EXPECT_EQ(file.substr(file.find("\n" + line)),
            "\n" + line + "\n" + clip + "\n" + circle + "\nREPEAT\tCount = 499\t" + line + "\nREPEAT\tCount = 4\t" + clip);
  // The next file counts afresh.
  HarlicReportAt(DBGBOX_NOBOX, "win3d\\display", frame, "Line(TPoint(p0.x,p0.y),TPoint(p1.x,p1.y))");
  GetHarlic().flush();
  const std::string next = robottest::ReadFile("rep2" + std::to_string(no_ + 1) + ".txt");
  EXPECT_NE(next.find("\n" + line), std::string::npos);
  EXPECT_EQ(next.find("REPEAT"), std::string::npos);
}

TEST_F(Report, FlagBitsSuppressBoxesAndRecords) {
  unsigned line = 5;
  // Bit 0: record only, for this one report.
  defDebagBox(1, "a\\b", line, nullptr, "first", HARLIC_TAG, 0x2000, 3);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  robottest::Boxes().Push(IDOK);
  defDebagBox(0, "a\\b", line, nullptr, "second", HARLIC_TAG, 0x2000, 0);
  EXPECT_EQ(robottest::Boxes().Boxes().size(), 1u);

  // Bit 2 through the flag word: no record for one report, the next one is written.
  *DebagBoxFlag() |= DBGBOX_NORECORD | DBGBOX_NOBOX;
  defDebagBox(0, "a\\b", line, nullptr, "hidden", HARLIC_TAG, 0x2000, 0);
  defDebagBox(1, "a\\b", line, nullptr, "shown", HARLIC_TAG, 0x2000, 0);
  std::string rec = Records();
  EXPECT_NE(rec.find("first\tOpt = 3"), std::string::npos);
  EXPECT_NE(rec.find("second"), std::string::npos);
  EXPECT_EQ(rec.find("hidden"), std::string::npos);
  EXPECT_NE(rec.find("shown"), std::string::npos);

  // Bit 1: no boxes ever again, its own report included.
  defDebagBox(2, "a\\b", line, nullptr, "silenced", HARLIC_TAG, 0x2000, 0);
  defDebagBox(0, "a\\b", line, nullptr, "later", HARLIC_TAG, 0x2000, 0);
  EXPECT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(*DebagBoxFlag(), DBGBOX_NOBOX_EVER);
  EXPECT_NE(Records().find("later"), std::string::npos);
}

TEST_F(Report, LogReportsGoToTheirLogFileWithoutBox) {
  SetupWinLog("ReportTest", 2, 0);
  unsigned line = 9;
  defDebagLog(0, "maskel\\body", line, nullptr, "logged", HARLIC_TAG, 0x2000, 0, 1);
  defDebagLog(0, "maskel\\body", line, nullptr, "nowhere", HARLIC_TAG, 0x2000, 0, 5);
  GetWinLog(1).flush();
  std::string log1 = robottest::ReadFile("log1-" + std::to_string(*GetHarlicNo()) + ".txt");
  EXPECT_NE(log1.find("\nLOG\tFile = maskel\\body\tLine = 9\tlogged\tOpt = 0\thWndParent =0"), std::string::npos);
  EXPECT_EQ(Records().find("logged"), std::string::npos);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  CloseWinLog();
}

TEST_F(Report, OpenConsoleMirrorsEveryRecord) {
  std::FILE* console = std::tmpfile();
  platform::SetConsoleStream(console);
  EXPECT_EQ(_StartDbgMoniter(), 0);
  EXPECT_EQ(*IsDbgMoniter(), 1);
  unsigned line = 3;
  defDebagBox(1, "x\\y", line, nullptr, "mirrored", HARLIC_TAG, 0x2000, 0);
  // The plain record, then the console copy that WriteDbg also appends.
  std::string rec = Records();
  const std::string plain = "\nDBG\tFile = x\\y\tLine = 3\tmirrored\tOpt = 0\thWndParent =0";
  EXPECT_NE(rec.find("\nLinking console to \"BRELVANO\""), std::string::npos);
  EXPECT_NE(rec.find(plain + "\nss0.str()=" + plain), std::string::npos);

  std::rewind(console);
  char buf[512] = {};
  size_t n = std::fread(buf, 1, sizeof buf - 1, console);
  std::string out(buf, n);
  EXPECT_EQ(out.rfind("\"BRELVANO\" Debag\n", 0), 0u) << out;
  EXPECT_NE(out.find("ss0.str()="), std::string::npos);

  EXPECT_EQ(EndDbgMoniter(), 1);
  EXPECT_EQ(EndDbgMoniter(), 0);
  EXPECT_EQ(WriteDbg("gone"), 0);
  std::fclose(console);
}

TEST_F(Report, RetryAndYesAnswersAreRecordedOrIgnored) {
  unsigned line = 44;
  SetCondition(IDYES, "f1", line);
  EXPECT_EQ(*GetConditionFlag(), 0u);
  static const char file[] = "rbmain\\robot";
  SetCondition(IDRETRY, file, line);
  EXPECT_EQ(*GetConditionFlag(), 4u);
  EXPECT_EQ(GetConditionFile(), file);
  EXPECT_EQ(*GetConditionLine(), 44u);
}

using ReportDeathTest = Report;

// Exit statuses are 8 bits wide here: 901 arrives as 901 & 0xFF.
constexpr int kExit901 = 901 & 0xFF;

TEST_F(ReportDeathTest, ConditionEndsTheProcessAfterFlushingTheRecord) {
  // The child process reruns this body: both must open the same error file.
  *GetHarlicNo() = 77;
  no_ = SetupHarlic("ReportTest", "rep");
  unsigned line = 12;
  EXPECT_EXIT(SetCondition(IDCANCEL, "f", line), ::testing::ExitedWithCode(101), "");
  EXPECT_EXIT(SetCondition(1, "f", line), ::testing::ExitedWithCode(kExit901), "");
  // The fatal box's record survives the immediate exit.
  EXPECT_EXIT(
      {
        robottest::Boxes().Push(IDOK);
        defErrorMessageBox(nullptr, "fatal text", HARLIC_TAG, "rbmain\\x", line);
      },
      ::testing::ExitedWithCode(kExit901), "");
  EXPECT_NE(ErrorFile().find("\nDBG\tFile = rbmain\\x [defErrorMessageBox]\tLine = 12\tfatal text\tOpt = 9001"),
            std::string::npos);
}

}  // namespace
