// Recording and replay through the program's commands: a steered walk is
// recorded, replayed by Load Walk Command and by Edit Walk Command with Save
// & Reset, and its record files survive the next reset and the close.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "idlg/rwmsg.h"
#include "platform/base/files.h"
#include "platform/owl/commdlg.h"
#include "rbmain/app/tests/apptestkit.h"
#include "rbmain/app/tests/walkrecords.h"

namespace {

using namespace apptest::menu;

using apptest::AppTest;
using apptest::Pump;
using apptest::Row;
using apptest::Rows;
using apptest::ExpectSameWalk;
using apptest::ReplayEnd;


class Recording : public apptest::ShownFrameTest {
 protected:
  void Configure(SettingsRecord& s) override {
    ShownFrameTest::Configure(s);
    s.UseWalkComFile = 1;
    s.RandomBase1stStep = 0;  // the recorded run does not depend on the clock
  }
  // Plays the main view for the given simulated seconds, a frame per timer
  // tick; with a heading, steers the robots left and right as the control
  // box would. False when a run ended meanwhile.
  bool Play(double seconds, double heading) {
    RobotPersWin* view = client->PersView();
    if (!apptest::PressControlButton(view, apptest::kPlayButton)) return false;
    const double dt = view->PlayTimer._GetInterval();
    const int frames = static_cast<int>(std::lround(seconds / dt));
    BipedRobot* robot = client->FocusRobot();
    const int32_t runs = robot->WalkCount;
    for (int frame = 0; frame < frames && view->PlayTimer.GetMode() != 0; ++frame) {
      if (heading != 0) robot->SetDirection(vctr3(heading, 0, 0.5 * heading * std::sin(frame * dt / 7.0), 1));
      view->SendMessage(WM_TIMER, view->TimerId);
      view->UpdateWindow();
      if (robot->WalkCount != runs) return false;
    }
    apptest::PressControlButton(view, apptest::kStopButton);
    return true;
  }
};

struct KindCase {
  const char* name;
  const char* item;  // the Simulation menu's item choosing the kind
  double heading;  // mm per step
};

class RecordingKinds : public Recording, public ::testing::WithParamInterface<KindCase> {};

TEST_P(RecordingKinds, ASteeredWalkIsRecordedAndReplayedExactly) {
  const KindCase& c = GetParam();
  ASSERT_TRUE(Choose({kSim, c.item}));
  BipedRobot* robot = OpenMainView();
  ASSERT_NE(robot, nullptr);

  // The mass-point record runs throughout: each run writes its own file.
  robottest::Boxes().Push(IDOK);
  ASSERT_TRUE(Choose(kRecordData));
  robottest::Boxes().Push(IDOK);
  ASSERT_TRUE(Choose(kRecordWalkCommand));
  ASSERT_EQ(client->CommandRecordName(), "Bipd0001.wcm");
  ASSERT_TRUE(Play(60, c.heading)) << "the robot fell while recording";
  robottest::Boxes().Push(IDOK);
  ASSERT_TRUE(Choose(kRecordWalkCommand));
  ASSERT_FALSE(client->Flag.Test(0x100));
  const std::string commands = robottest::ReadFile("Bipd0001.wcm");
  ASSERT_NE(commands.find("ORD_CHANGEPIVOT"), std::string::npos);
  const double until = ReplayEnd(commands);

  // Replay by Load Walk Command, the heading left where the user had it.
  robot->SetDirection(vctr3(0, 0, 0, 1));
  fileAnswer = "Bipd0001.wcm";
  ASSERT_TRUE(Choose(kLoadWalkCommand));
  robottest::Boxes().Push(IDYES);  // the end of the file: go on without it
  ASSERT_TRUE(Play(60, 0)) << "the robot fell in the replay";
  client->TraceFile.flush();
  const std::string recorded = robottest::ReadFile("Bipd0001.rcd");
  ExpectSameWalk(recorded, robottest::ReadFile("Bipd0002.rcd"), until, 5000);

  // Replay by Edit Walk Command, then Save & Reset.
  ASSERT_TRUE(Choose(kEditWalkCommand));
  Pump();
  ASSERT_TRUE(client->PtEditWalkCmWin.Valid());
  ASSERT_TRUE(Choose(kSaveAndReset));
  Pump();
  robottest::Boxes().Push(IDYES);
  ASSERT_TRUE(Play(60, 0)) << "the robot fell in the replay";
  client->TraceFile.flush();
  ExpectSameWalk(recorded, robottest::ReadFile("Bipd0003.rcd"), until, 5000);

  // The run's files are intact after the resets and after the close.
  EXPECT_EQ(robottest::ReadFile("Bipd0001.wcm"), commands);
  EXPECT_EQ(robottest::ReadFile("Bipd0001.rcd"), recorded);
  app->GetMainWindow()->SendMessage(WM_CLOSE);
  Pump();
  EXPECT_EQ(robottest::ReadFile("Bipd0001.wcm"), commands);
  EXPECT_EQ(robottest::ReadFile("Bipd0001.rcd"), recorded);
}

const KindCase kKinds[] = {
    {"bird", "トリ型モデル(&B)", 20},
    {"human", "ヒト型モデル(&M)", 20},
    {"dinosaur", "恐竜型モデル(&R)", 100},
};

INSTANTIATE_TEST_SUITE_P(Kinds, RecordingKinds, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// Ten seconds of two robots: one row per robot for every frame, nine numbers.
TEST_F(Recording, TheMassPointRecordHasARowPerRobotPerFrame) {
  ASSERT_NE(OpenMainView(), nullptr);
  ASSERT_TRUE(Choose(kRobot2));
  ASSERT_TRUE(client->PtRobots[1].Valid());
  robottest::Boxes().Push(IDOK);
  ASSERT_TRUE(Choose(kRecordData));
  const std::string name = client->TraceFileName();
  ASSERT_EQ(name, "Bipd0000.rcd");
  RobotPersWin* view = client->PersView();
  ASSERT_TRUE(Play(10, 0));
  const double dt = view->PlayTimer._GetInterval();
  robottest::Boxes().Push(IDOK);
  ASSERT_TRUE(Choose(kRecordData));
  const std::string text = robottest::ReadFile(name);
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  EXPECT_EQ(line, "X:FRONT Y:UP Z:RIGHT");
  std::getline(in, line);
  EXPECT_EQ(line, "Time Mp.x Mp.y Mp.z Mp.t Mv.x Mv.y Mv.z Mv.t");
  const std::vector<Row> rows = Rows(text);
  ASSERT_EQ(rows.size(), 2 * 1000u);
  for (size_t i = 0; i < rows.size(); i += 2) {
    EXPECT_EQ(rows[i].time, rows[i + 1].time);
    EXPECT_NEAR(rows[i].time, (i / 2 + 1) * dt, 1e-9);
    EXPECT_EQ(rows[i].values[3], 1.0);  // the mass point's fourth component
  }
}

// A command file far larger than any recording is refused with the reason,
// as the program's other readers give it, and nothing is replayed.
TEST_F(Recording, AWalkCommandFileFarTooLargeIsNamedAndNotReplayed) {
  ASSERT_NE(OpenMainView(), nullptr);
  const std::string huge = robottest::TempDir() + "/huge.wcm";
  std::ofstream(huge) << "WALKSTARTMARK\n";
  std::filesystem::resize_file(huge, platform::kTextFileLimit + 1);
  fileAnswer = huge;
  robottest::Boxes().Push(IDOK);
  ASSERT_TRUE(Choose(kLoadWalkCommand));
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  const std::string& text = robottest::Boxes().Boxes()[0].text;
  EXPECT_EQ(text.find(huge), 0u) << text;
  EXPECT_NE(text.find("大きすぎます"), std::string::npos) << text;
  EXPECT_FALSE(client->CommandFileOpen());
}

}  // namespace

namespace {

// A replay the user stopped at its end (No), then a robot added and the walk
// recorded: the program asks only its own questions, and the new robot
// replays with the others.
TEST_F(Recording, ARobotAddedAfterAStoppedReplayAsksNoInternalQuestion) {
  ASSERT_NE(OpenMainView(), nullptr);
  robottest::WriteFile("walk.wcm",
                       "Bipd command file\nWALKSTARTMARK\nORD_LIFT\t0\t100\t0.0625\t0\t0\t60\t0\t1\t800\n"
                       "ORD_STOP\t1\t100\t0.0625\t0\n");
  fileAnswer = "walk.wcm";
  ASSERT_TRUE(Choose(kLoadWalkCommand));
  ASSERT_TRUE(client->Flag.Test(0x4));
  robottest::Boxes().Push(IDNO);  // the end of the file: start again, stopped
  Play(5, 0);
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  ASSERT_TRUE(Choose(kRobot2));
  Pump();
  BipedRobot* added = client->RobotOfSlot(1);
  ASSERT_NE(added, nullptr);
  EXPECT_TRUE(added->Mode & RULE_COMMANDFILE);
  robottest::Boxes().Push(IDOK);  // the walk starts again
  ASSERT_TRUE(Choose(kRecordWalkCommand));
  Pump();
  std::vector<std::string> asked;
  for (const platform::BoxRecord& box : robottest::Boxes().Boxes()) asked.push_back(box.text);
  EXPECT_EQ(asked, (std::vector<std::string>{"ファイルが終わりました。シミュレーションを続行しますか? ", "歩行をリセットします"}));
  EXPECT_TRUE(client->Flag.Test(0x100));
}

}  // namespace
