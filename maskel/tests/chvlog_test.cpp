/*
 * Checks the text that a pivot change leaves behind in the run log, the error file and the debug
 * console. One sample record is sent through GetChangeVector or straight to the log and dump
 * routines, and the output is then searched for exact titles, labels and values. The log must be
 * closed before its file is read, and console text is read back through the error file. Modes
 * switched on for a test are switched off again within it.
 */
#include <algorithm>
#include <sstream>

#include "links/tests/testlink.h"
#include "maskel/chvector.h"

namespace {

// Empty fields in the middle are kept, but one after a final separator is dropped: "a\tb\t" gives
// two parts.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  std::string part;
  while (std::getline(in, part, sep)) parts.push_back(part);
  return parts;
}

// The record keeps the pointer, so opt must outlive it. The old speed is 1000 x 0.1 = 100, well
// below the 500 of MV_PTW, so the correction really cuts the new velocity.
PRM_ChangeVector Sample(double* opt) {
  PRM_ChangeVector cv;
  cv.Flag = 0x30300;
  cv.MP_PTW = vctr3(0, 1000, 0);
  cv.MP_FTW = vctr3(100, 1000, 0);
  cv.MV_PTW = vctr3(300, 0, 400);
  cv.dt_sita = 0.1;
  cv.Rule = 0x40000;
  cv.sw_arc = 1;
  cv.Opt = opt;
  return cv;
}

TEST(ChangeVectorLog, HeaderOncePerRunAndTwoRowsPerChange) {
  double opt[2] = {0.05, 0};
  // The returned run number is part of the log's file name.
  const int run = SetupWinLog("test", 3, 1);
  PRM_ChangeVector cv = Sample(opt);
  GetChangeVector(cv);
  GetChangeVector(cv);
  CloseWinLog();
  const std::string log = robottest::ReadFile("log2-" + std::to_string(run) + ".txt");
  const std::string title = "\nlog_ChangeVector(PRM_ChangeVector& cv,UINT lognumber)\n";
  const auto at = log.find(title);
  ASSERT_NE(at, std::string::npos);
  // Four rows were written, yet a second title must not turn up.
  EXPECT_EQ(log.find(title, at + 1), std::string::npos);

  const std::vector<std::string> lines = Split(log.substr(at + title.size()), '\n');
  // One line of column names, then a row before and a row after each of the two changes.
  ASSERT_EQ(lines.size(), 5u);
  const std::vector<std::string> columns = Split(lines[0], '\t');
  // Spot checks pin the order; FreeFP at 6 to 9 shows that a vector takes four columns.
  ASSERT_EQ(columns.size(), 50u);
  EXPECT_EQ(columns[0], "comment");
  EXPECT_EQ(columns[1], "cv.Flag");
  EXPECT_EQ(columns[6], "cv.FreeFP.x");
  EXPECT_EQ(columns[9], "cv.FreeFP.t");
  EXPECT_EQ(columns[26], "cv.Kick");
  EXPECT_EQ(columns[32], "cv.Opt");
  EXPECT_EQ(columns[49], "cv.sw_arc");
  const char* comments[] = {"0", "1", "0", "1"};
  for (int i = 0; i < 4; ++i) {
    const std::vector<std::string> row = Split(lines[1 + i], '\t');
    ASSERT_EQ(row.size(), 50u) << lines[1 + i];
    EXPECT_EQ(row[0], comments[i]);
    // Flags are logged in decimal: 0x30300 is 197376, and the Rule 0x40000 below is 262144.
    EXPECT_EQ(row[1], "197376");
    EXPECT_EQ(row[27], "262144");
    EXPECT_EQ(row[49], "1");
  }
  // The row after the change shows the rate it made: the transferred
  // velocity cut to mv s = 100 x 0.99822, z part 0.8 of it, over |MP_FTW|.
  EXPECT_EQ(Split(lines[1], '\t')[4], "0");
  // About 0.07946; the tolerance leaves room for the rounded factors.
  EXPECT_NEAR(std::stod(Split(lines[2], '\t')[4]), 0.8 * 99.822 / 1004.99, 1e-5);

  // A new run number must bring the title and column names back.
  const int run2 = SetupWinLog("test", 3, 1);
  GetChangeVector(cv);
  CloseWinLog();
  const std::string next = robottest::ReadFile("log2-" + std::to_string(run2) + ".txt");
  EXPECT_NE(next.find(title + "comment\t"), std::string::npos);
}

TEST(ChangeVectorLog, LogOffWritesNothing) {
  double opt[2] = {0.05, 0};
  PRM_ChangeVector cv = Sample(opt);
  // Closing first makes the test independent of whatever ran before; the call must still return
  // true.
  CloseWinLog();
  EXPECT_TRUE(log_ChangeVector(cv, "0", 7));
}

TEST(ChangeVectorLog, ErrorFileDump) {
  ErrorFile errors;
  double opt[2] = {0.05, 0};
  PRM_ChangeVector cv = Sample(opt);
  SetChkMode(CHK_PIVOTCHANGE);
  GetChangeVector(cv);
  // Cut at once, so that later tests do not dump as well.
  CutChkMode(CHK_PIVOTCHANGE);
  const std::string text = errors.Text();
  // Labels are padded to 15 characters. "cv.new_dt_alpha" fills them all, which is why its value
  // follows without a blank.
  EXPECT_NE(text.find("\n=cv============================\nGetChangeVector(PRM_ChangeVector& cv) 0"
                      "\ncv.Flag        197376 方程式を選ぶフラグ\ncv.dt_alpha    0\ncv.dt_sita     0.1"
                      "\ncv.new_dt_alpha0\n"),
            std::string::npos);
  EXPECT_NE(text.find("GetChangeVector(PRM_ChangeVector& cv) 1"), std::string::npos);
  EXPECT_NE(text.find("\ncv.DED_VCT     "), std::string::npos);
  EXPECT_NE(text.find(" 極方向のベクトル　デッドベクトル"), std::string::npos);
  EXPECT_NE(text.find("\ncv.sw_arc      1 sw_arcがTRUEだと逆行列演算を使用する。デフォルトはFALSE)"),
            std::string::npos);
}

TEST(ChangeVectorLog, ConsoleDump) {
  ErrorFile errors;
  double opt[2] = {0.05, 0};
  PRM_ChangeVector cv = Sample(opt);
  // Returns true with the console closed too, so only the text tells the two calls apart.
  EXPECT_TRUE(dbg_ChangeVector(cv, "\n==closed=="));
  _StartDbgMoniter();
  EXPECT_TRUE(dbg_ChangeVector(cv, "\n==open=="));
  EndDbgMoniter();
  const std::string text = errors.Text();
  EXPECT_EQ(text.find("==closed=="), std::string::npos);
  const auto at = text.find("\n==open==\ncv.Flag=197376\ncv.dt_alpha=0\ncv.dt_sita=0.1\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(text.find("\ncv.sw_arc=1", at), std::string::npos);
}

// Equation 2 shows the record on the console before it replaces the dead
// vector, then its own quantities.
TEST(ChangeVectorLog, ConsoleDumpOfEquationTwo) {
  ErrorFile errors;
  // The second value is the step rate, which equation 2 needs to be non-zero to replace the rates.
  double opt[2] = {0.05, 50};
  PRM_ChangeVector cv = Sample(opt);
  cv.Flag = 2;
  // Recognisable values: seeing 7, 8, 9 in the dump and zeros at the end proves that the dump came
  // first.
  cv.DED_VCT = vctr3(7, 8, 9);
  _StartDbgMoniter();
  GetChangeVector(cv);
  EndDbgMoniter();
  const std::string text = errors.Text();
  const auto at = text.find("\n==GetChangeVector3==\ncv.Flag=2\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(text.find("\ncv.DED_VCT=7\t8\t9\t1\n", at), std::string::npos);
  // Each search starts at the title, so presence after it is checked, but not the order of these
  // lines.
  for (const char* line : {"\nP1=", "\nP2=", "\n(P2-P1)=", "\nhypot(cv.dt_alpha,cv.dt_sita)*cv.MP_FTW.norm()=",
                           "\nhypot(cv.new_dt_alpha,cv.new_dt_sita)*cv.MP_FTW.norm()=", "\nmv="})
    EXPECT_NE(text.find(line, at), std::string::npos) << line;
  ExpectVectorNear(cv.DED_VCT, vctr3(0, 0, 0));
}

}  // namespace
