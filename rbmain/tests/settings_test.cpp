// "Duror.ini": loading over the defaults, prompts, skip, saving, round trips,
// and the shading key of the renderer's profile.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "diagnostics/harlic.h"
#include "platform/base/profile.h"
#include "platform/testing/testing.h"
#include "platform/window/window.h"
#include "rbmain/settings.h"
#include "rbmain/settings_keys.h"

namespace {

using robottest::Boxes;

// Stands in for the start-up progress gauge.
struct Gauge : platform::WindowObject {
  int steps = 0;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    // Counts only message 103 with both parameters zero; the same message with other parameters is
    // no step. Counted messages still go on to DefaultProc.
    if (msg == 103 && wParam == 0 && lParam == 0) ++steps;
    return DefaultProc(msg, wParam, lParam);
  }
};

// The record is zeroed first because SetDefaultSettings() leaves ProgressWnd as it finds it; a
// load into this record thus has no gauge to step. Each call also writes the FrontFace key of
// STRM3D.INI, as the ShadingProfile test shows.
SettingsRecord Defaults() {
  SettingsRecord r{};
  SetDefaultSettings(r);
  return r;
}

// Works on a copy, so the caller's record is untouched by the save. Duror.ini stays on disk
// afterwards, and some tests load it straight from there.
std::string SavedText(const SettingsRecord& r) {
  SettingsRecord copy = r;
  EXPECT_EQ(SaveInit(copy, "Duror.ini"), 0);
  return robottest::ReadFile("Duror.ini");
}

// The text with the line of key replaced (an empty replacement drops it).
std::string WithLine(std::string text, const std::string& key, const std::string& line) {
  // The line break in front and the tab behind make the match exact: "BipedRobotFlag" does not hit
  // "BipedRobotFlag2". It also means that a key on the first line, or one followed by blanks
  // instead of a tab, is not found.
  size_t at = text.find("\n" + key + "\t");
  // For an absent key this records the failure, and the replace below then throws
  // std::out_of_range, which ends the test.
  EXPECT_NE(at, std::string::npos) << key;
  size_t end = text.find('\n', at + 1);
  // The last line of a saved file has no line break after it.
  if (end == std::string::npos) end = text.size();
  // The range covers the break before the line but not the one after it. Dropping A from
  // "\nA\t1\nB\t2" therefore leaves "\nB\t2", with no blank line in between.
  text.replace(at, end - at, line.empty() ? "" : "\n" + line);
  return text;
}

int Load(SettingsRecord& r) { return LoadInit(r, "Duror.ini"); }

// A missing file is the case in which these tests expect LoadInit() to return something other than
// 0. Refused values and cancelled prompts still give 0.
TEST(SettingsFile, MissingFileShowsOneBoxAndTheSaveWritesEveryKey) {
  SettingsRecord r = Defaults();
  // 3 is not the default of 10, so the check after the load shows that a missing file leaves the
  // record as it was rather than resetting it.
  r.Exact = 3;
  Boxes().Push(IDOK);
  EXPECT_NE(Load(r), 0);
  EXPECT_EQ(r.Exact, 3);
  r.Exact = 10;
  ASSERT_EQ(Boxes().Boxes().size(), 1u);
  const auto& box = Boxes().Boxes()[0];
  EXPECT_EQ(box.text, "LoadInit() 初期データファイルが見つかりません.\n内部デフォルトデータを使用します.");
  EXPECT_EQ(box.caption, __ProgramName());
  EXPECT_EQ(box.style, static_cast<UINT>(MB_OK));
  // The load itself puts nothing into the file; only the save below does.
  EXPECT_EQ(robottest::ReadFile("Duror.ini"), "");

  std::string text = SavedText(r);
  std::string rule(50, '=');
  // The heading opens with an empty line and closes with a break, and each key line brings its own
  // break in front. So a key never stands on the first line, where the loader would not find it.
  std::string head = "\n" + rule + "\n" + __ProgramName() + "\nInitialFile Duror.ini\n" + rule + "\n";
  ASSERT_EQ(text.substr(0, head.size()), head);
  std::string body = text.substr(head.size());
  ASSERT_FALSE(body.empty());
  EXPECT_NE(body.back(), '\n');
  // pos stands on the break before the line of the current key and moves to the next break. After
  // the last key find() gives npos, so the check behind the loop proves that nothing follows the
  // last key.
  size_t pos = 0;
  for (const SettingKey& k : SettingKeys()) {
    ASSERT_EQ(body.compare(pos, 1, "\n"), 0) << k.name;
    size_t end = body.find('\n', pos + 1);
    std::string line = body.substr(pos + 1, end == std::string::npos ? std::string::npos : end - pos - 1);
    EXPECT_EQ(line.substr(0, line.find('\t')), k.name);
    pos = end;
  }
  EXPECT_EQ(pos, std::string::npos);

  SettingsRecord back = Defaults();
  // Again a value unlike the default, so that reading 10 afterwards proves the file was used. The
  // box count stays at the one from the first load.
  back.Exact = 3;
  EXPECT_EQ(Load(back), 0);
  EXPECT_EQ(back.Exact, 10);
  EXPECT_EQ(Boxes().Boxes().size(), 1u);
}

TEST(SettingsFile, CompleteFileLoadsSilentlyAndStepsTheGaugeOncePerKey) {
  SettingsRecord saved = Defaults();
  // This and StepTime differ from their defaults, so finding them after the load shows that they
  // came from the file.
  saved.Rule = 0x1234;
  saved.StepTime = 0.25;
  std::string text = SavedText(saved);

  Gauge gauge;
  platform::WindowObject::CreateParams params;
  params.host = false;
  SettingsRecord r = Defaults();
  r.ProgressWnd = gauge.CreateHandle(params);
  EXPECT_EQ(Load(r), 0);
  // One step for each of the 209 keys. Adding or removing a key changes this number.
  EXPECT_EQ(gauge.steps, 209);
  EXPECT_EQ(r.Rule, 0x1234);
  EXPECT_EQ(r.StepTime, 0.25);
  EXPECT_TRUE(Boxes().Boxes().empty());

  // After the splash has gone, its stale handle reaches nothing.
  gauge.steps = 0;
  // r.ProgressWnd keeps the old handle on purpose. The load must still succeed with it, and the
  // destroyed window must count no step.
  gauge.DestroyHandle();
  EXPECT_EQ(Load(r), 0);
  EXPECT_EQ(gauge.steps, 0);
}

// line is a whole file line whose part before the tab names the key. prompts is the number of
// boxes the load must show, and holds checks the record after it.
struct RangeCase {
  std::string line;
  int prompts;
  std::function<bool(const SettingsRecord&)> holds;
};

// Most cases sit on the edge of a range, one step inside and one outside: MainWinX takes -32768
// and refuses -32769, MainWinY takes 32767 and refuses 32768. A refused value costs one prompt and
// leaves the default.
TEST(SettingsFile, ValuesOutsideTheirRangeTakeTheDefault) {
  // Colours are plain numbers in the file, with red in the low byte, so 255 is RGB(255, 0, 0), and
  // -1 is taken as all 32 bits set. Vectors are judged by component: in the PersWinAttr case only
  // y, 2500, falls back to its default 0, while x, z and even t = 3000 stay as read.
  const std::vector<RangeCase> cases = {
      {"Exact\t0", 1, [](auto& r) { return r.Exact == 10; }},
      {"Exact\t1", 0, [](auto& r) { return r.Exact == 1; }},
      {"MainWinX\t-1", 0, [](auto& r) { return r.MainWinX == -1; }},
      {"MainWinX\t-2", 0, [](auto& r) { return r.MainWinX == -2; }},
      {"MainWinX\t-32768", 0, [](auto& r) { return r.MainWinX == -32768; }},
      {"MainWinX\t-32769", 1, [](auto& r) { return r.MainWinX == 0; }},
      {"MainWinY\t32767", 0, [](auto& r) { return r.MainWinY == 32767; }},
      {"MainWinY\t32768", 1, [](auto& r) { return r.MainWinY == 0; }},
      {"MainWinW\t1601", 0, [](auto& r) { return r.MainWinW == 1601; }},
      {"MainWinW\t32768", 1, [](auto& r) { return r.MainWinW == 1000; }},
      {"MainWinH\t-2", 1, [](auto& r) { return r.MainWinH == 700; }},
      {"EvPaintProtect\t1", 0, [](auto& r) { return r.EvPaintProtect == 1; }},
      {"EvPaintProtect\t2", 1, [](auto& r) { return r.EvPaintProtect == 0; }},
      {"WinGDlgCount\t0", 0, [](auto& r) { return r.WinGDlgCount == 0; }},
      {"PutState\t7", 0, [](auto& r) { return r.PutState == 7; }},
      {"PutAct\t-30", 0, [](auto& r) { return r.PutAct == -30; }},
      {"STD_SL\t40000", 1, [](auto& r) { return r.STD_SL == 1024; }},
      {"Rule\t-1", 0, [](auto& r) { return r.Rule == -1; }},
      {"BipedRobotFlag2\t4294967295", 0, [](auto& r) { return r.BipedRobotFlag2 == 0xFFFFFFFFu; }},
      {"ColorMpSafe\t255", 0, [](auto& r) { return r.ColorMpSafe == RGB(255, 0, 0); }},
      {"ColorMpOut\t-1", 0, [](auto& r) { return r.ColorMpOut == 0xFFFFFFFFu; }},
      {"RefPvtChMvVct\t0", 1, [](auto& r) { return r.RefPvtChMvVct == 1000; }},
      {"ReachMargin\t1", 0, [](auto& r) { return r.ReachMargin == 1; }},
      {"ReachMargin\t1.5", 1, [](auto& r) { return r.ReachMargin == 0.985; }},
      {"PersScreen\t-5", 0, [](auto& r) { return r.PersScreen == -5; }},
      {"PersWinAttr\t100\t2500\t20\t3000", 1,
       [](auto& r) { return r.PersWinAttr.x == 100 && r.PersWinAttr.y == 0 && r.PersWinAttr.z == 20 &&
                            r.PersWinAttr.t == 3000; }},
      {"PenRobotOgl\t300\t-4\t1000\t1", 0,
       [](auto& r) { return r.PenRobotOgl.x == 300 && r.PenRobotOgl.y == -4 && r.PenRobotOgl.z == 1000; }},
      {"InitBodySize\t300\t120\t2000000\t1", 1, [](auto& r) { return r.InitBodySize.z == 100; }},
  };
  // Taken once before the loop, because the cases overwrite Duror.ini.
  const std::string complete = SavedText(Defaults());
  for (const RangeCase& c : cases) {
    std::string key = c.line.substr(0, c.line.find('\t'));
    robottest::WriteFile("Duror.ini", WithLine(complete, key, c.line));
    // Forgets the boxes of the case before, so that the count below belongs to this line alone.
    Boxes().Clear();
    // One OK for each expected prompt. OK means to take the default and read on, where Cancel
    // would skip the keys that follow.
    for (int i = 0; i < c.prompts; ++i) Boxes().Push(IDOK);
    SettingsRecord r = Defaults();
    // A refused value is not a failed load, the result is still 0.
    EXPECT_EQ(Load(r), 0) << c.line;
    EXPECT_TRUE(c.holds(r)) << c.line;
    EXPECT_EQ(static_cast<int>(Boxes().Boxes().size()), c.prompts) << c.line;
    for (const auto& box : Boxes().Boxes()) {
      EXPECT_EQ(box.caption, key) << c.line;
      EXPECT_NE(box.text.find("読み取ったデータが値域外です."), std::string::npos) << c.line;
      EXPECT_EQ(box.style, static_cast<UINT>(MB_OKCANCEL)) << c.line;
    }
  }
}

// A number that is not one of its key's type (words are 32 bits), is not
// finite, or is a point's weight far from 1 is told, with the file, and the
// key keeps its default.
TEST(SettingsFile, NumbersThatCannotBeTakenAreToldWithTheFile) {
  // The integers lie just past 32 bits and would look harmless if cut: 4294967297 would become 1
  // and 4294967296 would become 0. 2147483648 is one too many for the signed AplFlag, though an
  // unsigned key could hold it. 1e400 is beyond a double, while the weight 1e308 is finite and
  // refused only for being far from 1.
  const std::vector<RangeCase> cases = {
      {"Rule\t4294967297", 1, [](auto& r) { return r.Rule == 0x5BA231; }},
      {"AplFlag\t2147483648", 1, [](auto& r) { return r.AplFlag == 0x480; }},
      {"PendulumFlag\t4294967296", 1, [](auto& r) { return r.PendulumFlag == 5u; }},
      {"DrctColor\t4294967296", 1, [](auto& r) { return r.DrctColor == RGB(0, 255, 255); }},
      {"StartDlgCount\t99999999999999999999", 1, [](auto& r) { return r.StartDlgCount == Defaults().StartDlgCount; }},
      {"PersScreen\tnan", 1, [](auto& r) { return r.PersScreen == 1000; }},
      {"GSX0\t-inf", 1, [](auto& r) { return r.GSX0 == 1000; }},
      {"GrScreen\t1e400", 1, [](auto& r) { return r.GrScreen == 3000; }},
      {"InitBodyMassShift\t0\t0\t0\t1e308", 1, [](auto& r) { return r.InitBodyMassShift.t == 1; }},
      {"InitBodyMassShift\t0\t0\tinf\t1", 1, [](auto& r) { return r.InitBodyMassShift.z == 0; }},
  };
  const std::string complete = SavedText(Defaults());
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.line);
    std::string key = c.line.substr(0, c.line.find('\t'));
    robottest::WriteFile("Duror.ini", WithLine(complete, key, c.line));
    Boxes().Clear();
    Boxes().Push(IDOK);
    SettingsRecord r = Defaults();
    EXPECT_EQ(Load(r), 0);
    EXPECT_TRUE(c.holds(r));
    ASSERT_EQ(Boxes().Boxes().size(), 1u);
    EXPECT_EQ(Boxes().Boxes()[0].caption, key);
    // rfind() with position 0 can match only at the start, so this checks that the box text begins
    // with the file name line.
    EXPECT_EQ(Boxes().Boxes()[0].text.rfind("ファイル      Duror.ini\n", 0), 0u) << Boxes().Boxes()[0].text;
  }
}

// Each case takes away one key from an otherwise complete file, so exactly one prompt is due. The
// caption names the key, and the wording shows which of the two readers asked.
TEST(SettingsFile, MissingKeysArePromptedAndTakeTheirDefault) {
  const std::string complete = SavedText(Defaults());
  // Numbers and vectors are prompted by the typed reader, texts by the text reader.
  const std::string readFailed = "データの読み取りに失敗しました.\nデフォルトの値を使用します.\nキャンセル = スキップ";
  const std::string notFound = "指定されたデータが見つかりません.\nデフォルトの値を使用します.\nキャンセル = スキップ";
  struct Case {
    std::string why, key, text, prompt;
    std::function<bool(const SettingsRecord&)> holds;
  };
  auto exactIs10 = [](const SettingsRecord& r) { return r.Exact == 10; };
  // The saved text starts with a line break, so putting "Exact\t20" in front of this one makes it
  // the very first line. The loader does not look there, and it tells capitals from small letters,
  // so both spellings count as missing.
  std::string noExact = WithLine(complete, "Exact", "");
  const std::vector<Case> cases = {
      {"line removed", "Exact", noExact, readFailed, exactIs10},
      {"only on the first line", "Exact", "Exact\t20" + noExact, readFailed, exactIs10},
      {"spelled in capitals", "Exact", WithLine(complete, "Exact", "EXACT\t20"), readFailed, exactIs10},
      {"real", "StepTime", WithLine(complete, "StepTime", ""), readFailed,
       [](auto& r) { return r.StepTime == 0.3; }},
      {"vector", "GrEye", WithLine(complete, "GrEye", ""), readFailed,
       [](auto& r) { return r.GrEye.x == -10 && r.GrEye.y == 10000 && r.GrEye.t == 1; }},
      {"text", "LogFile", WithLine(complete, "LogFile", ""), notFound,
       [](auto& r) { return std::string(r.LogFile) == "walk.log"; }},
  };
  for (const Case& c : cases) {
    robottest::WriteFile("Duror.ini", c.text);
    Boxes().Clear();
    Boxes().Push(IDOK);
    SettingsRecord r = Defaults();
    // These four start out unlike both the default and the file. A load that merely left a missing
    // key alone would keep 5, 9 or "other.log" and fail the check; the default has to be written
    // by the load.
    r.Exact = 5;
    r.StepTime = 9;
    r.GrEye = vctr3(1, 2, 3, 4);
    std::snprintf(r.LogFile, SETTINGS_TEXT_SIZE, "other.log");
    EXPECT_EQ(Load(r), 0) << c.why;
    EXPECT_TRUE(c.holds(r)) << c.why;
    ASSERT_EQ(Boxes().Boxes().size(), 1u) << c.why;
    const auto& box = Boxes().Boxes()[0];
    EXPECT_EQ(box.caption, c.key) << c.why;
    EXPECT_NE(box.text.find(c.prompt), std::string::npos) << c.why;
    EXPECT_EQ(box.style, static_cast<UINT>(MB_OKCANCEL)) << c.why;
  }
}

// A text is the rest of its line: a path or name with blanks is taken whole,
// after a tab or after blanks.
TEST(SettingsFile, TextsAreTheRestOfTheirLine) {
  const std::string complete = SavedText(Defaults());
  // WithLine() finds a key only by the tab after it, so the variant with blanks is put in as a
  // replacement and not searched for again. The blanks after the key are skipped, while those
  // inside the text are kept.
  robottest::WriteFile("Duror.ini", WithLine(WithLine(complete, "RobotHelpPath2", "RobotHelpPath2\tC:\\My Help\\x.hlp"),
                                             "LogFile", "LogFile   walk2.log trailing words"));
  SettingsRecord r = Defaults();
  EXPECT_EQ(Load(r), 0);
  EXPECT_TRUE(Boxes().Boxes().empty());
  EXPECT_STREQ(r.RobotHelpPath2, "C:\\My Help\\x.hlp");
  EXPECT_STREQ(r.LogFile, "walk2.log trailing words");
}

// The save does not check ranges: it writes Exact as 0, and only the load objects. Keys are read
// in table order, so MpSw_Dynamic is already taken when the prompt comes, while Rule, the texts,
// the reals and the vectors lie behind it and keep their defaults.
TEST(SettingsFile, CancelSkipsTheRestOfThatFileOnly) {
  SettingsRecord changed = Defaults();
  changed.MpSw_Dynamic = 5;  // read before Exact
  changed.Exact = 0;         // out of range: the prompt that is cancelled
  changed.Rule = 777;
  std::snprintf(changed.DefRobotFileExt, SETTINGS_TEXT_SIZE, "xyz");
  changed.StepTime = 1.5;
  changed.Approach.y = 75;
  const std::string text = SavedText(changed);

  Boxes().Push(IDCANCEL);
  SettingsRecord r = Defaults();
  EXPECT_EQ(Load(r), 0);
  EXPECT_EQ(Boxes().Boxes().size(), 1u);
  EXPECT_EQ(r.MpSw_Dynamic, 5);
  // Cancel also leaves the refused key itself at its default.
  EXPECT_EQ(r.Exact, 10);
  EXPECT_EQ(r.Rule, 0x5BA231);
  EXPECT_STREQ(r.DefRobotFileExt, "rbt");
  EXPECT_EQ(r.StepTime, 0.3);
  EXPECT_EQ(r.Approach.y, 50);

  // The next load prompts again and reads every key.
  Boxes().Clear();
  // Exact is still 0 in the file, so it is refused again. With OK the reading goes on, which shows
  // that the skip did not outlast the first load.
  Boxes().Push(IDOK);
  SettingsRecord again = Defaults();
  EXPECT_EQ(Load(again), 0);
  EXPECT_EQ(Boxes().Boxes().size(), 1u);
  EXPECT_EQ(again.Rule, 777);
  EXPECT_STREQ(again.DefRobotFileExt, "xyz");
  EXPECT_EQ(again.Approach.y, 75);
}

// A value of every key that differs from its default and lies in its range;
// reals carry many digits, which the file keeps.
void Perturb(SettingsRecord& r, const SettingKey& k, int index) {
  using R = SettingsRecord;
  // Equal min and max mean that the key has no range, and then the full step is used. Otherwise
  // the value moves by one, upwards if there is room: a default of 1 with a maximum of 1 becomes
  // 0.
  auto integer = [&](double step) {
    if (k.min == k.max) return k.def[0] + step;
    return k.def[0] + 1 <= k.max ? k.def[0] + 1 : k.def[0] - 1;
  };
  // Without a range the first three components move by 3, -7 and 11, so that (0, 50, 0) becomes
  // (3, 43, 11) and a mix-up of components shows. With a range they are clamped into it, since a
  // refused component would bring up a prompt.
  auto vector = [&](auto& v) {
    double c[3] = {k.def[0] + 3, k.def[1] - 7, k.def[2] + 11};
    if (k.min < k.max)
      for (double& x : c) x = std::fmin(std::fmax(x, k.min), k.max);
    v.x = c[0];
    v.y = c[1];
    v.z = c[2];
    // A point's weight stays near 1; other fourth components move freely.
    v.t = k.def[3] == 1 ? 1.5 : k.def[3] + 2.5;
  };
  // kind tells which member pointer type field holds. If the two disagree, std::get throws, so a
  // wrongly described key cannot pass unnoticed. A new kind needs a case here and in the
  // comparison of SaveAndLoadGiveBackEveryValue.
  switch (k.kind) {
    case SettingKind::Int:
    case SettingKind::Long:
      // The index gives keys without a range different steps, which helps to expose two keys that
      // are swapped in the file.
      r.*std::get<int32_t R::*>(k.field) = static_cast<int32_t>(integer(-123457 - index));
      break;
    case SettingKind::ULong:
    case SettingKind::Colour:
      // Steps of 0x80000000 and more lead past the signed 32-bit range, so a key without a range
      // also tests that the value is written and read as unsigned.
      r.*std::get<uint32_t R::*>(k.field) = static_cast<uint32_t>(integer(0x80000000u + index));
      break;
    case SettingKind::Real:
      // Inside a range the value lies at about 0.637 of the way from min to max, less 0.0001 for
      // each index. Even at the last index, 208, that is about 0.616, well away from both ends.
      r.*std::get<double R::*>(k.field) =
          k.min == k.max ? -1234.56789 - index : k.min + (k.max - k.min) * (0.63718281828 - index * 1e-4);
      break;
    case SettingKind::Vctr3:
      vector(r.*std::get<vctr3 R::*>(k.field));
      break;
    case SettingKind::Vctri:
      vector(r.*std::get<vctri R::*>(k.field));
      break;
    case SettingKind::Text:
      // Backslashes and characters outside ASCII go through the file too, and key name and index
      // make each text unique.
      std::snprintf(r.*std::get<char (R::*)[SETTINGS_TEXT_SIZE]>(k.field), SETTINGS_TEXT_SIZE, "C:\\ロボ\\%s.%d",
                    k.name, index);
      break;
  }
}

TEST(SettingsFile, SaveAndLoadGiveBackEveryValue) {
  SettingsRecord written = Defaults();
  int index = 0;
  // The index grows with the position in the table, so it runs from 0 to 208.
  for (const SettingKey& k : SettingKeys()) Perturb(written, k, index++);
  EXPECT_EQ(SaveInit(written, "Duror.ini"), 0);

  SettingsRecord read = Defaults();
  EXPECT_EQ(Load(read), 0);
  // No box means that the load found all the keys and refused none of the values. A Perturb() that
  // left a range would show up here.
  EXPECT_TRUE(Boxes().Boxes().empty());
  using R = SettingsRecord;
  for (const SettingKey& k : SettingKeys()) {
    switch (k.kind) {
      case SettingKind::Int:
      case SettingKind::Long:
        EXPECT_EQ(read.*std::get<int32_t R::*>(k.field), written.*std::get<int32_t R::*>(k.field)) << k.name;
        break;
      case SettingKind::ULong:
      case SettingKind::Colour:
        EXPECT_EQ(read.*std::get<uint32_t R::*>(k.field), written.*std::get<uint32_t R::*>(k.field)) << k.name;
        break;
      case SettingKind::Real:
        // Exact equality is meant: the file must carry enough digits to give back the same double,
        // not a rounded neighbour.
        EXPECT_EQ(read.*std::get<double R::*>(k.field), written.*std::get<double R::*>(k.field)) << k.name;
        break;
      case SettingKind::Vctr3:
      case SettingKind::Vctri: {
        // A vctri is compared through vctr3, so one check of the four components serves both
        // kinds.
        const vctr3& a = k.kind == SettingKind::Vctr3 ? read.*std::get<vctr3 R::*>(k.field)
                                                      : read.*std::get<vctri R::*>(k.field);
        const vctr3& b = k.kind == SettingKind::Vctr3 ? written.*std::get<vctr3 R::*>(k.field)
                                                      : written.*std::get<vctri R::*>(k.field);
        EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z && a.t == b.t) << k.name;
        break;
      }
      case SettingKind::Text:
        EXPECT_STREQ(read.*std::get<char (R::*)[SETTINGS_TEXT_SIZE]>(k.field),
                     written.*std::get<char (R::*)[SETTINGS_TEXT_SIZE]>(k.field))
            << k.name;
        break;
    }
  }
}

TEST(SettingsFile, FileOfTheOriginalProgramLoads) {
  // CR LF line ends, Shift-JIS texts, backslashes in paths.
  std::string bytes = robottest::ReadFile(std::string(TEST_DATA_DIR) + "/settings_duror_original.ini");
  // Guards the test data itself. If a tool had turned the line ends into plain LF, the load would
  // still pass but no longer test CR LF.
  ASSERT_NE(bytes.find("\r\n"), std::string::npos);
  robottest::WriteFile("Duror.ini", bytes);
  SettingsRecord r = Defaults();
  EXPECT_EQ(Load(r), 0);
  EXPECT_TRUE(Boxes().Boxes().empty());
  // The Shift-JIS bytes of the file must arrive in the encoding of these literals, with the
  // backslashes of the path intact.
  EXPECT_STREQ(r.DefRobotFileName, "C:\\ロボット\\データ\\*.rbt");
  EXPECT_STREQ(r.InitFilesFile, "..\\設定\\inifiles.ini");
  // One less than the default 6005297, so a load that fell back to the default is told apart.
  EXPECT_EQ(r.Rule, 6005296);
  EXPECT_EQ(r.StepTime, 0.35);
  EXPECT_EQ(r.PersEye.x, 3000);
  EXPECT_EQ(r.Exact, 20);
}

// A text longer than its field is not cut: the default is in force, one box
// names the key, and the file keeps the text through saves, which still
// write the values set since.
TEST(SettingsFile, TextLongerThanItsFieldStaysInTheFile) {
  // 300 characters against the 255 that the box names as the limit.
  std::string longText(300, 'a');
  const std::string plain = SavedText(Defaults());
  const std::string file = WithLine(plain, "LogFile", "LogFile\t" + longText);
  robottest::WriteFile("Duror.ini", file);
  Boxes().Push(IDOK);
  SettingsRecord r = Defaults();
  EXPECT_EQ(Load(r), 0);
  EXPECT_STREQ(r.LogFile, Defaults().LogFile);
  // The key just before LogFile in the table, which must not suffer from the long text.
  EXPECT_STREQ(r.InitFilesFile, "inifiles.ini");
  ASSERT_EQ(Boxes().Boxes().size(), 1u);
  EXPECT_NE(Boxes().Boxes()[0].text.find("Duror.ini\nLogFile: 255 "), std::string::npos) << Boxes().Boxes()[0].text;
  EXPECT_EQ(SaveInit(r, "Duror.ini"), 0);
  // The record holds the default for LogFile, yet the save must not put it in the file. With
  // nothing set since the load, the file stays the same byte for byte.
  EXPECT_EQ(robottest::ReadFile("Duror.ini"), file);
  r.Exact = 12;
  EXPECT_EQ(SaveInit(r, "Duror.ini"), 0);
  // Setting one value changes that one line, and the long text is kept again.
  EXPECT_EQ(robottest::ReadFile("Duror.ini"), WithLine(file, "Exact", "Exact\t12"));
}

// A save writes anew only the values set since the load, and the keys the
// file lacks; every other line stays as the user wrote it: a refused word,
// comments after a value, the user's digits and blanks, keys a Cancel left
// unread, banners and lines the program does not know.
TEST(SettingsFile, ASaveKeepsEveryLineWhoseValueWasNotSet) {
  // The load and the save of a case belong together: the save has to tell values set in between
  // from those the load left, including defaults put in for refused or unread keys.
  const std::string complete = SavedText(Defaults());
  struct Case {
    const char* what;
    // Each line replaces the one of the key it starts with, and each set causes at most one
    // prompt, because only one answer is queued.
    std::vector<std::string> lines;  // the user's lines, in place of the keys' own
    int answer;                      // to the one box of the load
    // Runs between the load and the save, as a change by the user in the session would.
    std::function<void(SettingsRecord&)> set;
    std::vector<std::string> written;  // the lines the save writes anew
    const char* missing;               // a key the user's file lacks
  } const cases[] = {
      {"comments, digits, blanks and a refused word",
       {"StepTime\t0.123456789\t; slower", "GSX0   500   the near edge", "Exact\t1,5", "PersEye\t3500 1800 2800 1",
        "LogFile\tmy walk.log"},
       IDOK, [](SettingsRecord&) {}, {}, nullptr},
      {"a Cancel: the keys after it are not read",
       {"MpSw_Dynamic\t5", "Exact\t0", "Rule\t777", "StepTime\t1.5", "DefRecordFileHead\tMyRuns/Bipd"},
       IDCANCEL, [](SettingsRecord&) {}, {}, nullptr},
      {"values set in the session, a refused and a cancelled one too",
       {"Exact\t0", "StepTime\t1.5  ; mine", "JoyStickDIO\t0"},
       IDCANCEL,
       [](SettingsRecord& r) {
         // Exact was refused and StepTime comes after the Cancel, while JoyStickDIO comes before
         // Exact and was read normally. All three are written once set, and the "; mine" behind
         // the old StepTime goes with its line.
         r.Exact = 4;
         r.StepTime = 0.123456789;
         r.JoyStickDIO = 1;
       },
       {"Exact\t4", "StepTime\t0.123456789", "JoyStickDIO\t1"}, nullptr},
      {"a missing key", {"AfinOptimize\t0"}, IDOK, [](SettingsRecord&) {}, {}, "StepTime"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The saved text begins with a line break, so the banner fills the empty first line without
    // touching the heading. The unknown key ends with a break, and a key that the save appends
    // starts right after it.
    std::string text = "; the user's own banner" + complete + "\nAKeyOfMine\t12\n";
    // The user's lines may separate key and value by blanks, so the name ends at the first blank
    // or tab. The lines written by the program use a tab, which is all the loop over c.written
    // looks for.
    for (const std::string& line : c.lines) text = WithLine(text, line.substr(0, line.find_first_of(" \t")), line);
    if (c.missing) text = WithLine(text, c.missing, "");
    robottest::WriteFile("Duror.ini", text);
    Boxes().Clear();
    Boxes().Push(c.answer);
    SettingsRecord r = Defaults();
    EXPECT_EQ(Load(r), 0);
    EXPECT_EQ(Boxes().Boxes().size(), 1u);
    c.set(r);
    EXPECT_EQ(SaveInit(r, "Duror.ini"), 0);
    std::string want = text;
    for (const std::string& line : c.written) want = WithLine(want, line.substr(0, line.find('\t')), line);
    if (c.missing) want += std::string(c.missing) + "\t0.3\n";  // at the end, which still ends its line
    EXPECT_EQ(robottest::ReadFile("Duror.ini"), want);
  }
}

TEST(SettingsFile, SaveThatCannotWriteSaysSoAndFails) {
  SettingsRecord r = Defaults();
  Boxes().Push(IDOK);
  // The folder does not exist, so the file cannot be opened. The failure has to reach the caller
  // as a result other than 0 and the user as one box with the path.
  EXPECT_NE(SaveInit(r, "no-such-folder/Duror.ini"), 0);
  ASSERT_EQ(Boxes().Boxes().size(), 1u);
  EXPECT_NE(Boxes().Boxes()[0].text.find("no-such-folder/Duror.ini"), std::string::npos);
}

TEST(ShadingProfile, DefaultsWriteFrontFaceAndKeepTheOtherKeys) {
  // Starts with another FrontFace value, a second key in the same section and a second section, to
  // show that only the one key is changed.
  robottest::WriteFile("STRM3D.INI", "[LIGHT]\r\nAmbient=3\r\n[SHADING]\r\nFrontFace=2304\r\nSmooth=1\r\n");
  SettingsRecord r{};
  EXPECT_TRUE(SetDefaultSettings(r));
  // The path needs the leading ".\\", since the profile functions look for a bare file name in the
  // Windows directory. The fallback 0 differs from the expected numbers, so a missing key fails
  // the check.
  EXPECT_EQ(GetPrivateProfileInt("SHADING", "FrontFace", 0, ".\\STRM3D.INI"), 2305u);
  EXPECT_EQ(GetPrivateProfileInt("SHADING", "Smooth", 0, ".\\STRM3D.INI"), 1u);
  EXPECT_EQ(GetPrivateProfileInt("LIGHT", "Ambient", 0, ".\\STRM3D.INI"), 3u);

  // Without the file, setting the defaults must create it together with the section. The raw text
  // is searched as well, so the check does not rest on the profile reader alone.
  std::remove("STRM3D.INI");
  EXPECT_TRUE(SetDefaultSettings(r));
  EXPECT_EQ(GetPrivateProfileInt("SHADING", "FrontFace", 0, ".\\STRM3D.INI"), 2305u);
  std::string written = robottest::ReadFile("STRM3D.INI");
  EXPECT_NE(written.find("[SHADING]"), std::string::npos) << written;
  EXPECT_NE(written.find("FrontFace=2305"), std::string::npos) << written;
}

}  // namespace
