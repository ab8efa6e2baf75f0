// Numbers a file cannot hold as a robot's or a ground's: not numbers at all
// (nan, inf, 1e400), beyond their 32-bit words (2^32, 10^20) or finite but
// absurd (1e308, a point's weight of 1e50). Each is told in a box naming the
// file and the key, is not taken, and the robots walk on finite and near.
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
  // The boxes of the reader: each names the file first, then the key.
  std::vector<std::string> ReaderBoxes(const std::string& file) {
    std::vector<std::string> keys;
    for (const platform::BoxRecord& box : robottest::Boxes().Boxes()) {
      const std::string head = "ファイル      " + file + "\nデータ名      ";
      if (box.text.rfind(head, 0) != 0) continue;
      keys.push_back(box.text.substr(head.size(), box.text.find('\n', head.size()) - head.size()));
      EXPECT_EQ(box.caption, keys.back());
    }
    return keys;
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
  std::string ground = "\nUnit\t200\nX0\t1000\nZ0\t1000\nX1\t-1000\nZ1\t-1000\n\nHeightData\n";
  for (int r = 0; r < 13; ++r) {
    ground += "\n";
    for (int c = 9; c >= 0; --c) ground += std::string(r == 1 && c == 8 ? "1e307" : r == 1 && c == 7 ? "nan" : "5") + "\t";
  }
  const std::string commands =
      "\nWALKSTARTMARK\nORD_LIFT\t0\t100\t0.01\t0\t0\t-200\t0\t1\t1000\n"
      "ORD_APPROACH\t0.05\t100\t0.01\t0.05\t1e308\t1e308\t0\t1\t1000\n"
      "ORD_TOUCHDOWN\t0.1\t100\t0.01\t0.1\tinf\t0\t100\t1\t1000\n"
      "ORD_LIFT\t0.2\t100\t0.01\t0\t0\t-200\t0\t1\t1e400\n"
      "ORD_NOORD\tnan\t100\t0.01\t0\n"
      "ORD_NOORD\t0.3\t100\t1e400\t0\n";
  struct Case {
    const char* file;
    std::string text;
    std::vector<std::string> menu;  // the menu item that loads it
    std::vector<std::string> keys;
    std::function<bool()> untaken;
  } cases[] = {
      {"weight.rbt", Replaced(robot, "InitBodyMassShift\t0\t0\t0\t1", "InitBodyMassShift\t0\t0\t0\t1e50"), kLoadRobot,
       {"InitBodyMassShift"}, [&] { return client->FocusRobot()->InitBodyMassShift.t == 1; }},
      {"numbers.rbt",
       Replaced(Replaced(Replaced(robot, "InitBodyMass\t3000", "InitBodyMass\tnan"), "LegsNumber\t3", "LegsNumber\t4294967296"),
                "Left0Weight\t", "Left0Weight\t1e308\t"),
       kLoadRobot, {"InitBodyMass", "LegsNumber", "Left0Weight"},
       [&] { return client->FocusRobot()->InitBodyMass == GetSettings().InitBodyMass; }},
      {"matrix.wpr",
       Replaced(Replaced(walk, "\nRule\t", "\nRule\t100000000000000000000\t"), "MassPointMx\n1\t", "MassPointMx\n1e308\t"),
       kLoadWalkParameter, {"Rule", "MassPointMx"},
       [&] {
         Walk* w = client->FocusRobot();
         return w->Mode == static_cast<uint32_t>(GetSettings().Rule) && w->MassPointMx.m[0][0] == 1;
       }},
      {"bumps.grd", ground, kLoadGround, {"HeightData r=1 c=8", "HeightData r=1 c=7"},
       [&] { return client->PersView()->GetGround().GetPoint(1, 8).y == 0; }},
      {"steps.wcm", commands, kLoadWalkCommand, {"ORD_APPROACH 0.05", "ORD_TOUCHDOWN 0.1", "ORD_NOORD time", "ORD_LIFT 0.2", "ORD_NOORD tick"},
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
    EXPECT_EQ(ReaderBoxes(std::filesystem::absolute(c.file).string()), c.keys);
    EXPECT_TRUE(c.untaken());
    ExpectRobotsNear();
    EXPECT_EQ(robottest::ReadFile(c.file), c.text);
  }
}

// The files read at start-up: the settings, and the dialog positions, which
// the library reads before the program can show a box and so reads again,
// asking, once it can; until then it does not save over them.
TEST_F(FileNumbers, StartUpFilesAskAboutEachNumberBeforeReplacingIt) {
  const std::string castwin =
      "\n==\nINI_DlgPositionX\tnan\nINI_DlgPositionY\t4294967296\nINI_DlgPositionDX\t3\nINI_DlgPositionDY\t1e400\n";
  Restart([&] {
    std::string duror = robottest::ReadFile("Duror.ini");
    duror = Replaced(duror, "\nStepTime\t", "\nStepTime\t1e400\t");
    duror = Replaced(duror, "\nStartDlgCount\t", "\nStartDlgCount\t99999999999999999999\t");
    duror = Replaced(duror, "\nPersScreen\t", "\nPersScreen\t-inf\t");
    duror = Replaced(duror, "\nInitBodyMassShift\t0\t0\t0\t1", "\nInitBodyMassShift\t0\t0\t0\t1e308");
    robottest::WriteFile("Duror.ini", duror);
    robottest::WriteFile("castwin.ini", castwin);
    // What the library does when the process starts.
    robottest::Boxes().Clear();
    LoadCastWin(CastWinFileName, false);
    EXPECT_TRUE(robottest::Boxes().Boxes().empty());
    EXPECT_FALSE(SaveCastWin());
    EXPECT_EQ(robottest::ReadFile("castwin.ini"), castwin);
    for (int i = 0; i < 7; ++i) robottest::Boxes().Push(IDOK);
  });
  EXPECT_EQ(ReaderBoxes("Duror.ini"),
            (std::vector<std::string>{"StartDlgCount", "StepTime", "PersScreen", "InitBodyMassShift"}));
  EXPECT_EQ(ReaderBoxes(CastWinFileName),
            (std::vector<std::string>{"INI_DlgPositionX", "INI_DlgPositionY", "INI_DlgPositionDY"}));
  const DlgCascade& c = GetDlgCascade();
  EXPECT_EQ(c.INI_DlgPositionX, 400);
  EXPECT_EQ(c.INI_DlgPositionDX, 3);
  const SettingsRecord& s = GetSettings();
  EXPECT_EQ(s.StepTime, 0.3);
  EXPECT_EQ(s.InitBodyMassShift.t, 1);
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
