// The walk-end report: the measured run in the walk log, the number format,
// the report box and its "do not show again" answer; with several robots,
// each robot's own run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "diagnostics/harlic.h"
#include "platform/base/files.h"
#include "rbmain/app/tests/apptestkit.h"
#include "rbmain/app/tests/walkrecords.h"
#include "rbmain/birdman.h"

namespace {

using apptest::AppTest;
using apptest::Split;
using apptest::TwoDigits;

class WalkEnd : public AppTest {
 protected:
  // Puts the robot where a run of the given shape ends.
  void Shape(BipedRobot& robot, vctr3 massPoint, double setupHeight, int steps, double time) {
    robot.MassPoint = massPoint;
    robot.SetupMassPoint = vctr3(0, setupHeight, 0);
    robot.StepCounter = steps;
    robot.RunTime = time;
  }
  // The fields of the log's last record.
  std::vector<std::string> LastRecord() {
    std::string log = robottest::ReadFile(GetSettings().LogFile);
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(log[0], '\n');
    return Split(log.substr(log.rfind('\n') + 1), '\t');
  }
};

TEST_F(WalkEnd, RecordHoldsTheRobotAndTheMeasuredRun) {
  BipedRobot* robot = OpenMainView();
  ASSERT_TRUE(robot);
  robot->WalkCount = 2;
  Shape(*robot, vctr3(3000, 500, 4000), 1000, 4, 40);
  EXPECT_EQ(client->RobotReset(robot), 0);
  std::vector<std::string> f = LastRecord();
  ASSERT_EQ(f.size(), 12u);
  EXPECT_EQ(f[1], robot->GetRobotName().Get());
  EXPECT_EQ(f[2], std::to_string(client->CurrentRobot));
  EXPECT_EQ(f[3], "BIRD");
  EXPECT_EQ(f[4], "2");
  EXPECT_EQ(f[5], robot->WalkDataName.Get());
  EXPECT_EQ(f[6], "5e+03 mm");
  EXPECT_EQ(f[7], "40 sec");
  EXPECT_EQ(f[8], "1.2e+02 mm/sec");
  EXPECT_EQ(f[9], "4 step");
  EXPECT_EQ(f[10], "1.2e+03 mm");
  EXPECT_EQ(f[11], "5 DIM[0]");
  // The default flag word asks for no report: nothing was shown.
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(WalkEnd, NumbersKeepTwoSignificantDigits) {
  BipedRobot* robot = OpenMainView();
  ASSERT_TRUE(robot);
  struct Case {
    vctr3 mass;
    double height;
    int steps;
    double time;
    std::vector<std::string> fields;  // distance, time, speed, steps, stride, coefficient
  } cases[] = {
      {{45.25, 300, 0}, 0, 0, 0, {"45 mm", "0 sec", "0 mm/sec", "0 step", "測定不能", "測定不能"}},
      {{0, 300, 1000}, 500, 1, 3.14159, {"1e+03 mm", "3.1 sec", "3.2e+02 mm/sec", "1 step", "1e+03 mm", "2 DIM[0]"}},
      {{0.00005, 1, 0}, 10, 2, 0.5, {"5e-05 mm", "0.5 sec", "0.0001 mm/sec", "2 step", "2.5e-05 mm", "5e-06 DIM[0]"}},
  };
  for (const Case& c : cases) {
    Shape(*robot, c.mass, c.height, c.steps, c.time);
    client->RobotReset(robot);
    std::vector<std::string> f = LastRecord();
    ASSERT_EQ(f.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(f.begin() + 6, f.end()), c.fields) << c.mass.x;
  }
}

TEST_F(WalkEnd, BoxAnsweredOkStopsLaterReports) {
  BipedRobot* robot = OpenMainView();
  ASSERT_TRUE(robot);
  client->Flag.Assign(0x200);
  Shape(*robot, vctr3(0, 300, 45.25), 0, 0, 0);
  robottest::Boxes().Push(IDCANCEL);
  client->RobotReset(robot);
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  const platform::BoxRecord& box = robottest::Boxes().Boxes()[0];
  EXPECT_EQ(box.caption, __ProgramName2());
  EXPECT_EQ(box.style, static_cast<UINT>(MB_OKCANCEL | MB_DEFBUTTON2));
  EXPECT_EQ(box.text,
            "歩行終了\n歩行距離\t45 mm\n歩行時間\t0 sec\n平均歩行速度\t0 mm/sec\n歩行歩数\t0 step\n"
            "平均歩幅\t測定不能\n歩行化係数\t測定不能\n=========\t========\n\n次回からこのダイアログ\nボックスを表示しない");
  EXPECT_EQ(client->Flag.Get(), 0x200);  // Cancel keeps the reports; the showing bit is cleared
  robottest::Boxes().Push(IDOK);
  client->RobotReset(robot);
  EXPECT_EQ(client->Flag.Get(), 0x280);
  client->RobotReset(robot);
  EXPECT_EQ(robottest::Boxes().Boxes().size(), 2u);
}

TEST_F(WalkEnd, DialogEndedWithItsSecondButtonStopsLaterReports) {
  BipedRobot* robot = OpenMainView();
  ASSERT_TRUE(robot);
  Shape(*robot, vctr3(0, 300, 45.25), 0, 0, 0);
  client->Flag.Assign(0);
  std::string caption;
  auto end = [&](int button) {
    owl::PushModalScript([&caption, button](TWindow& w) {
      caption = w.GetCaption();
      ::SendMessage(w.HWindow, WM_COMMAND, static_cast<WPARAM>(button), 0);
    });
  };
  end(IDOK);
  client->RobotReset(robot);
  EXPECT_EQ(caption, __ProgramName());
  EXPECT_EQ(client->Flag.Get(), 0);
  end(IDCANCEL);
  client->RobotReset(robot);
  EXPECT_EQ(client->Flag.Get(), 0x80);
  EXPECT_EQ(owl::PendingModalScripts(), 0u);
  client->RobotReset(robot);  // no dialog any more: no script is taken
  EXPECT_EQ(owl::PendingModalScripts(), 0u);
}

TEST_F(WalkEnd, NothingWithoutTheMainView) {
  auto* robot = new Bird_Man_Robot(static_cast<InterfaceRobotClient*>(client));
  client->PtRobots[0].Set(robot, 0);
  robot->Initialize(nullptr);
  robot->Setup();
  client->Flag.Assign(0x200);
  EXPECT_EQ(client->RobotReset(robot), 0);
  EXPECT_FALSE(client->ResetRobot.Valid());
  EXPECT_FALSE(platform::FileExists(GetSettings().LogFile));
}

// ---------------------------------------------------------------- several robots

using namespace apptest::menu;

class WalkEnds : public apptest::ShownFrameTest {
 protected:
  void Configure(SettingsRecord& s) override {
    ShownFrameTest::Configure(s);
    s.RandomBase1stStep = 0;  // the walks do not depend on the clock
  }
  // The robot's slot and distance, time, speed, steps and stride, as its
  // log line should give them when its run ends after it walked `frames`
  // frames of `dt`: the frame that ends it walks no more of the run.
  std::vector<std::string> Expected(int slot, double frames, double dt) {
    BipedRobot* robot = client->RobotAt(slot) ? static_cast<BipedRobot*>(client->RobotAt(slot)) : nullptr;
    if (!robot) return {};
    const vctr3 p = robot->GetMassPoint(false);
    const double d = std::sqrt(p.x * p.x + p.z * p.z), t = frames * dt;
    const int n = robot->StepCounter;
    return {std::to_string(slot), TwoDigits(d) + " mm", TwoDigits(t) + " sec", TwoDigits(d / t) + " mm/sec",
            std::to_string(n) + " step", n ? TwoDigits(d / n) + " mm" : "測定不能"};
  }
  static std::vector<std::string> Logged(const std::string& line) {
    const std::vector<std::string> f = Split(line, '\t');
    if (f.size() != 12) return {line};
    return {f[2], f[6], f[7], f[8], f[9], f[10]};
  }
};

// Two robots from the menus, the second added later; each ends its run by
// Walk > Reset Walk at its own time. Each log line measures that robot's
// own run, though the end of the first run set the view's clock back to 0.
TEST_F(WalkEnds, EachLogLineMeasuresItsOwnRobotsRun) {
  ASSERT_NE(OpenMainView(), nullptr);
  RobotPersWin* view = client->PersView();
  apptest::PlayFrames(view, 100);
  const double dt = view->PlayTimer._GetInterval();
  ASSERT_GT(dt, 0);
  ASSERT_TRUE(Choose(kRobot2));
  ASSERT_EQ(client->CurrentRobot, 1);
  apptest::PlayFrames(view, 200);
  ASSERT_TRUE(Choose(kResetWalk));
  // The reset is carried out at the next frame, which ends the run.
  const std::vector<std::string> second = Expected(1, 200, dt);
  apptest::PlayFrames(view, 150);
  EXPECT_NEAR(view->PlayTimer.GetCounter(), 149 * dt, 1e-9) << "the view's clock starts again at a run's end";
  ASSERT_TRUE(Choose(kRobot1));
  ASSERT_TRUE(Choose(kResetWalk));
  const std::vector<std::string> first = Expected(0, 450, dt);
  apptest::PlayFrames(view, 1);

  const std::vector<std::string> lines = Split(robottest::ReadFile(GetSettings().LogFile), '\n');
  ASSERT_EQ(lines.size(), 3u) << robottest::ReadFile(GetSettings().LogFile);
  EXPECT_EQ(Logged(lines[1]), second);
  EXPECT_EQ(Logged(lines[2]), first);
}

}  // namespace
