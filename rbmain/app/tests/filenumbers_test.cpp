// Numbers a file cannot hold as a robot's or a ground's: not numbers at all
// (nan, inf, 1e400), words that only begin with a number (0,5, 1,5e3, 0x10,
// 12abc, -5.5.5), beyond their 32-bit words (2^32, 10^20) or finite but
// absurd (1e308, a point's weight of 1e50). Each is told in a box naming the
// file, the key and what was read, is not taken, and the robots walk on
// finite and near. Words after a value on its line are not read.
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "idlg/dlgpos.h"
#include "rbmain/app/tests/apptestkit.h"

namespace {

using namespace apptest::menu;

using apptest::AppTest;
using apptest::Pump;

// Farther than any robot gets in a few seconds of walking.
bool Near(const vctr3& v) {
  return std::fabs(v.x) < 1e7 && std::fabs(v.y) < 1e7 && std::fabs(v.z) < 1e7;  // false for NaN
}

// The text with its first `from` replaced.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}


class FileNumbers : public apptest::ShownFrameTest {
 protected:
  void Configure(SettingsRecord& s) override {
    ShownFrameTest::Configure(s);
    s.UseWalkComFile = 1;
  }
  void Play(int frames) { apptest::PlayFrames(client->PersView(), frames); }
  void ExpectRobotsNear() {
    for (int slot = 0; slot < ManageRobot::MaxRobots; ++slot)
      if (auto* r = static_cast<BipedRobot*>(client->RobotAt(slot))) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(Near(r->GetMassPoint(true)));
        EXPECT_TRUE(Near(r->GetLeftFootPoint()) && Near(r->GetRightFootPoint()));
        EXPECT_TRUE(Near(r->TouchPoint));
      }
  }
  // The boxes of the reader, as "key=what was read": each names the file
  // first, then the key, then what was read.
  std::vector<std::string> ReaderBoxes(const std::string& file) {
    std::vector<std::string> told;
    for (const platform::BoxRecord& box : robottest::Boxes().Boxes()) {
      const std::string head = "ファイル      " + file + "\nデータ名      ", read = "\n読取値        ";
      const size_t keyEnd = box.text.find('\n', head.size()), readEnd = box.text.find('\n', keyEnd + 1);
      if (box.text.rfind(head, 0) != 0 || box.text.compare(keyEnd, read.size(), read) != 0) continue;
      const std::string key = box.text.substr(head.size(), keyEnd - head.size());
      told.push_back(key + "=" + box.text.substr(keyEnd + read.size(), readEnd - keyEnd - read.size()));
      EXPECT_EQ(box.caption, key);
    }
    return told;
  }
};

// The files a user loads from the menus: robot, walk parameter, ground and
// walk command files.
TEST_F(FileNumbers, ALoadedFileTellsEachNumberItCannotHoldAndTheRobotsStayNear) {
  BipedRobot* first = OpenMainView();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->FileSave("robot.rbt"));
  ASSERT_TRUE(client->WriteWalkParameter("walk.wpr"));
  const std::string robot = robottest::ReadFile("robot.rbt"), walk = robottest::ReadFile("walk.wpr");
  const SettingsRecord& s = GetSettings();
  auto ground = [](const std::string& head, const std::string& odd1, const std::string& odd2) {
    std::string text = "\n" + head + "\nX1\t-1000\nZ1\t-1000\n\nHeightData\n";
    for (int r = 0; r < 13; ++r) {
      text += "\n";
      for (int c = 9; c >= 0; --c) text += (r == 1 && c == 8 ? odd1 : r == 1 && c == 7 ? odd2 : "5") + "\t";
    }
    return text;
  };
  const std::string commands =
      "\nWALKSTARTMARK\nORD_LIFT\t0\t100\t0.01\t0\t0\t-200\t0\t1\t1000\n"
      "ORD_APPROACH\t0.05\t100\t0.01\t0.05\t1e308\t1e308\t0\t1\t1000\n"
      "ORD_TOUCHDOWN\t0.1\t100\t0.01\t0.1\tinf\t0\t100\t1\t1000\n"
      "ORD_LIFT\t0.2\t100\t0.01\t0\t0\t-200\t0\t1\t1e400\n"
      "ORD_NOORD\tnan\t100\t0.01\t0\n"
      "ORD_NOORD\t0.3\t100\t1e400\t0\n";
  // The same lines with words that only begin with a number; the state
  // words a recording may put after a line's numbers are not read.
  const std::string cut =
      "\nWALKSTARTMARK\nORD_LIFT\t0\t100\t0.01\t0\t0\t-200\t0\t1\t1000\t\tSTT_LEFT\n"
      "ORD_APPROACH\t0.05\t100\t0.01\t0.05\t100\t1800,5\t0\t1\t1000\n"
      "ORD_TOUCHDOWN\t0,17\t100\t0.01\t0.1\t100\t0\t100\t1\t1000\n"
      "ORD_LIFT\t0.2\t100\t0.01\t0\t0\t-200\t0\t1\t1,5e3\n"
      "ORD_NOORD\t0.3\t100\t0x10\t0\n";
  struct Case {
    const char* file;
    std::string text;
    std::vector<std::string> menu;  // the menu item that loads it
    std::vector<std::string> told;  // key=what was read, box by box
    std::function<bool()> untaken;
  } cases[] = {
      {"weight.rbt", Replaced(robot, "InitBodyMassShift\t0\t0\t0\t1", "InitBodyMassShift\t0\t0\t0\t1e50"), kLoadRobot,
       {"InitBodyMassShift=1e+50"}, [&] { return client->FocusRobot()->InitBodyMassShift.t == 1; }},
      {"numbers.rbt",
       Replaced(Replaced(Replaced(robot, "InitBodyMass\t3000", "InitBodyMass\tnan"), "LegsNumber\t3", "LegsNumber\t4294967296"),
                "Left0Weight\t", "Left0Weight\t1e308\t"),
       kLoadRobot, {"InitBodyMass=nan", "LegsNumber=4294967296", "Left0Weight=1e+308"},
       [&] { return client->FocusRobot()->InitBodyMass == s.InitBodyMass; }},
      {"words.rbt",
       Replaced(Replaced(Replaced(robot, "InitBodyMass\t3000", "InitBodyMass\t2500,5"), "LegsNumber\t3", "LegsNumber\t2abc"),
                "InitLeftClotchPoint\t-100\t0\t-50\t1", "InitLeftClotchPoint\t-100\t0\t-5.5.5\t1"),
       kLoadRobot, {"InitLeftClotchPoint=-5.5.5", "InitBodyMass=2500,5", "LegsNumber=2abc"},
       [&] {
         BipedRobot* r = client->FocusRobot();
         return r->InitBodyMass == s.InitBodyMass && r->InitLeftClotchPoint.z == s.InitLeftClotchPoint.z;
       }},
      {"matrix.wpr",
       Replaced(Replaced(walk, "\nRule\t", "\nRule\t100000000000000000000\t"), "MassPointMx\n1\t", "MassPointMx\n1e308\t"),
       kLoadWalkParameter, {"Rule=100000000000000000000", "MassPointMx=1e+308"},
       [&] {
         Walk* w = client->FocusRobot();
         return w->Mode == static_cast<uint32_t>(s.Rule) && w->MassPointMx.m[0][0] == 1;
       }},
      {"words.wpr",
       Replaced(Replaced(Replaced(Replaced(walk, "\nCycleTime\t", "\nCycleTime\t0,35\t"), "\nAproachSpeed\t", "\nAproachSpeed\t1,5e3\t"),
                         "\nReachMargin\t", "\nReachMargin\t0,9\t"),
                "MassPointMx\n1\t", "MassPointMx\n0x1\t"),
       kLoadWalkParameter, {"CycleTime=0,35", "AproachSpeed=1,5e3", "ReachMargin=0,9", "MassPointMx=0x1"},
       [&] {
         Walk* w = client->FocusRobot();
         return w->CycleTime == s.StepTime && w->AproachSpeed == s.ApproachSpeed && w->ReachMargin == s.ReachMargin &&
                w->MassPointMx.m[0][0] == 1;
       }},
      {"bumps.grd", ground("Unit\t200\nX0\t1000\nZ0\t1000", "1e307", "nan"), kLoadGround,
       {"HeightData r=1 c=8=1e+307", "HeightData r=1 c=7=nan"},
       [&] { return client->PersView()->GetGround().GetPoint(1, 8).y == 0; }},
      {"words.grd", ground("Unit\t0x80\nX0\t1000\t; the near edge\nZ0\t1000", "12abc", "-5.5.5"), kLoadGround,
       {"Unit=0x80", "HeightData r=1 c=8=12abc", "HeightData r=1 c=7=-5.5.5"},
       [&] {
         Ground& g = client->PersView()->GetGround();
         return g.Unit == 200 && g.X0 == 1000 && g.GetPoint(1, 8).y == 0 && g.GetPoint(1, 7).y == 0;
       }},
      {"steps.wcm", commands, kLoadWalkCommand,
       {"ORD_APPROACH 0.05=1e+308", "ORD_TOUCHDOWN 0.1=inf", "ORD_NOORD time=nan", "ORD_LIFT 0.2=1e400", "ORD_NOORD tick=1e400"},
       [&] { return client->FocusRobot()->LiftSpeed == 1000; }},
      {"words.wcm", cut, kLoadWalkCommand,
       {"ORD_TOUCHDOWN time=0,17", "ORD_APPROACH 0.05=1800,5", "ORD_NOORD tick=0x10", "ORD_LIFT 0.2=1,5e3"},
       [&] { return client->FocusRobot()->LiftSpeed == 1000; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    robottest::WriteFile(c.file, c.text);
    robottest::Boxes().Clear();
    robottest::Boxes().AllowUnscripted();  // a replay's reset reports the walk that ends
    fileAnswer = c.file;
    ASSERT_TRUE(Choose(c.menu));
    Pump();
    Play(40);
    // The file box gives the whole path.
    EXPECT_EQ(ReaderBoxes(std::filesystem::absolute(c.file).string()), c.told);
    EXPECT_TRUE(c.untaken());
    ExpectRobotsNear();
    EXPECT_EQ(robottest::ReadFile(c.file), c.text);
  }
}

// The files read at start-up: the settings, and the dialog positions, which
// the library reads before the program can show a box and so reads again,
// asking, once it can. The defaults the boxes named are in force, never a
// number cut from the user's word, and the files keep the user's words as
// written.
TEST_F(FileNumbers, StartUpFilesAskAboutEachNumberBeforeReplacingIt) {
  const std::string castwin =
      "\n==\nINI_DlgPositionX\tnan\nINI_DlgPositionY\t0x10\nINI_DlgPositionDX\t3\nINI_DlgPositionDY\t1e400\n";
  // Key, and the word put in front of its value.
  const struct {
    const char *key, *word;
  } words[] = {
      {"TraceCloss", "12abc"}, {"Exact", "1,5"},   {"StartDlgCount", "99999999999999999999"},
      {"StepTime", "0,5"},     {"GSX0", "0x10"},   {"GSYC", "-5.5.5"},
      {"PersScreen", "-inf"},  {"PersBaseInterval", "0,02"},
  };
  Restart([&] {
    std::string duror = robottest::ReadFile("Duror.ini");
    for (const auto& w : words) duror = Replaced(duror, std::string("\n") + w.key + "\t", std::string("\n") + w.key + "\t" + w.word + "\t");
    duror = Replaced(duror, "\nPersEye\t2800\t1800\t", "\nPersEye\t2800\t1700,5\t");
    duror = Replaced(duror, "\nInitBodyMassShift\t0\t0\t0\t1", "\nInitBodyMassShift\t0\t0\t0\t1e308");
    robottest::WriteFile("Duror.ini", duror);
    robottest::WriteFile("castwin.ini", castwin);
    // What the library does when the process starts.
    robottest::Boxes().Clear();
    LoadCastWin(CastWinFileName, false);
    EXPECT_TRUE(robottest::Boxes().Boxes().empty());
    EXPECT_TRUE(SaveCastWin());
    EXPECT_EQ(robottest::ReadFile("castwin.ini"), castwin);
    for (int i = 0; i < 13; ++i) robottest::Boxes().Push(IDOK);
  });
  EXPECT_EQ(ReaderBoxes("Duror.ini"),
            (std::vector<std::string>{"TraceCloss=12abc", "Exact=1,5", "StartDlgCount=99999999999999999999",
                                      "StepTime=0,5", "GSX0=0x10", "GSYC=-5.5.5", "PersScreen=-inf",
                                      "PersBaseInterval=0,02", "PersEye=1700,5", "InitBodyMassShift=1e+308"}));
  EXPECT_EQ(ReaderBoxes(CastWinFileName),
            (std::vector<std::string>{"INI_DlgPositionX=nan", "INI_DlgPositionY=0x10", "INI_DlgPositionDY=1e400"}));
  const DlgCascade& c = GetDlgCascade();
  EXPECT_EQ(c.INI_DlgPositionX, 400);
  EXPECT_EQ(c.INI_DlgPositionY, 40);
  EXPECT_EQ(c.INI_DlgPositionDX, 3);
  const SettingsRecord& s = GetSettings();
  EXPECT_EQ(s.StepTime, 0.3);
  EXPECT_EQ(s.TraceCloss, 20);
  EXPECT_EQ(s.GSX0, 1000);
  EXPECT_EQ(s.PersEye.y, 1800);
  EXPECT_EQ(s.InitBodyMassShift.t, 1);
  const std::string written = robottest::ReadFile("Duror.ini");
  for (const auto& w : words)
    EXPECT_NE(written.find(std::string("\n") + w.key + "\t" + w.word + "\t"), std::string::npos) << w.key;
  EXPECT_NE(written.find("\nPersEye\t2800\t1700,5\t2800\t1\n"), std::string::npos);
  EXPECT_NE(written.find("\nInitBodyMassShift\t0\t0\t0\t1e308"), std::string::npos);
  EXPECT_EQ(robottest::ReadFile("castwin.ini"), castwin);
  ASSERT_NE(OpenMainView(), nullptr);
  Play(40);
  ExpectRobotsNear();
}

// Bounds of the ground that Duror.ini allows can still ask for a lattice
// past the largest: Option > Ground says so once, and the view keeps its
// plain sheet.
class WideGround : public apptest::ShownFrameTest {
 protected:
  void Configure(SettingsRecord& s) override {
    ShownFrameTest::Configure(s);
    s.GSX0 = s.GSY0 = -1000000;
    s.GSX1 = s.GSY1 = 1000000;
  }
};

TEST_F(WideGround, OptionGroundSaysTheLatticeIsTooLargeOnce) {
  ASSERT_TRUE(Choose({"ｼﾐｭﾚｰｼｮﾝ(&S)", "パース表示 (開始 &P)"}));
  RobotPersWin* view = client->PersView();
  ASSERT_NE(view, nullptr);
  robottest::Boxes().Clear();
  robottest::Boxes().Push(IDOK);
  ASSERT_TRUE(Choose({"ｵﾌﾟｼｮﾝ(&O)", "地表面"}));
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].text.rfind("地面の格子点が多すぎます (", 0), 0u)
      << robottest::Boxes().Boxes()[0].text;
  EXPECT_FALSE(view->GroundShown());
  apptest::PlayFrames(view, 20);
  EXPECT_EQ(robottest::Boxes().Boxes().size(), 1u);
}

}  // namespace
