// Walk parameter files and walk command files: written lines, round trips,
// replay of hand-written files and of a recorded run.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "rbmain/birdman.h"
#include "rbmain/tests/robotstandins.h"
#include "rbmain/tests/walktestkit.h"

using namespace walktest;

namespace {

constexpr const char* kRule = "===========================================================================";

std::string MatrixText(const matrix44& m) {
  std::ostringstream s;
  s << m;
  return s.str();
}

class WalkFileTest : public WalkTest {
 protected:
  void SetUp() override {
    WalkTest::SetUp();
    GetSettings().DebagMoniter = 0;
  }
  TestClient client;
};

TEST_F(WalkFileTest, ParameterFileLines) {
  TestRobot robot(&client);
  robot.SetCycleTime(0.5);
  robot.TouchDownTime = 0.375;
  robot.LiftDownTime = 0.25;
  robot.Mode = 0x80000001u;
  robot.Aproach = vctr3(1, 2, 3);
  robot.Lift = vctr3(0, -200, 0);
  robot.Direction = vctr3(10, 0, 0);
  robot.PtMpArea.GetRaw()->Size = vctr3(120, 200, 80);
  robot.PtMpArea.GetRaw()->Offset = vctr3(0, 5, 0);
  robot.PtMpArea.GetRaw()->Mode = MPA_ELLIPSE | MPA_MASSPOINT;
  std::ostringstream out;
  robot.SaveWalkData(out);
  const std::string text = out.str();
  const std::string body = text.substr(text.find('\n') + 1);
  const std::string expected =
      std::string(kRule) + "\nWalk Algorithm Paramators\n" + kRule +
      "\nＸ軸：前後 roll , [+] = 前 \t+(前)から見て反時計回りが回転の正"
      "\nＺ軸：左右 pitch, [+] = 右\t+(右)から見て反時計回りが回転の正"
      "\nＹ軸：上下 yaw  , [+] = 上\t+(上)から見て反時計回りが回転の正\n" +
      kRule + "\nCycleTime\t0.5\nTouchDownTime\t0.375\nLiftDownTime\t0.25\nRule\t-2147483647" +
      "\nAproachSpeed\t1000\nLiftSpeed\t1000\nAproach\n" + Vec(robot.Aproach) + "\nLift\n" + Vec(robot.Lift) +
      "\nReachMargin\t0.985\nMassPointMx" + MatrixText(robot.MassPointMx) + "\nDirectionMx" +
      MatrixText(robot.DirectionMx) + "\nMassVelosityMx" + MatrixText(robot.MassVelosityMx) + "\nInitDirection\n" +
      Vec(vctr3(0, 0, 0)) + "\nDirection\n" + Vec(robot.Direction) + "\nMassPointArea\n" +
      Vec(vctr3(120, 200, 80)) + "\nMassPointOffset\n" + Vec(vctr3(0, 5, 0)) + "\nMassPointMode\t384";
  EXPECT_EQ(body, expected);
}

TEST_F(WalkFileTest, ParameterFileRoundTrip) {
  TestRobot a(&client);
  a.SetCycleTime(0.75);
  a.TouchDownTime = 0.6;
  a.LiftDownTime = 0.2;
  a.Mode = 0x4000041;
  a.AproachSpeed = 1500;
  a.LiftSpeed = 250;
  a.Aproach = vctr3(1.5, 60, -2);
  a.Lift = vctr3(0, 75, 3);
  a.ReachMargin = 0.9;
  a.AddMassPointMx(0, 1, 0.25);
  a.MulMassVelosityMx(2, 2, 2);
  a.AddDirectionMx(3, 0, 7);
  a.InitDirection = vctr3(4, 5, 6);
  a.Direction = vctr3(-30, 1, 2);
  a.PtMpArea.GetRaw()->Size = vctr3(90, 40, 30);
  a.PtMpArea.GetRaw()->Offset = vctr3(1, 2, 3);
  a.PtMpArea.GetRaw()->Mode = MPA_RICEBALL;
  {
    platform::RecordOut f;
    ASSERT_TRUE(f.Open("walk.wpr"));
    a.SaveWalkData(f);
  }
  a.PtMpArea.GetRaw()->Mode = MPA_SQUARE;  // changed after saving

  TestRobot b(&client);
  auto in = platform::OpenTextIn("walk.wpr");
  ASSERT_TRUE(in);
  b.LoadWalkData(*in, "walk.wpr");
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  EXPECT_STREQ(b.WalkDataName.Get(), "walk.wpr");
  EXPECT_EQ(b.CycleTime, 0.75);
  EXPECT_EQ(b.FirstCycleTime, 0.75);
  EXPECT_EQ(b.TouchDownTime, 0.6);
  EXPECT_EQ(b.LiftDownTime, 0.2);
  EXPECT_EQ(b.Mode, 0x4000041u);
  EXPECT_EQ(b.AproachSpeed, 1500);
  EXPECT_EQ(b.LiftSpeed, 250);
  EXPECT_EQ(Vec(b.Aproach), Vec(a.Aproach));
  EXPECT_EQ(Vec(b.Lift), Vec(a.Lift));
  EXPECT_EQ(b.ReachMargin, 0.9);
  EXPECT_EQ(MatrixText(b.MassPointMx), MatrixText(a.MassPointMx));
  EXPECT_EQ(MatrixText(b.MassVelosityMx), MatrixText(a.MassVelosityMx));
  EXPECT_EQ(MatrixText(b.DirectionMx), MatrixText(a.DirectionMx));
  EXPECT_EQ(Vec(b.InitDirection), Vec(a.InitDirection));
  EXPECT_EQ(Vec(b.Direction), Vec(a.Direction));
  EXPECT_EQ(Vec(b.PtMpArea.GetRaw()->Size), Vec(vctr3(90, 40, 30)));
  EXPECT_EQ(Vec(b.PtMpArea.GetRaw()->Offset), Vec(vctr3(1, 2, 3)));
  EXPECT_EQ(b.PtMpArea.GetRaw()->Mode.Get(), MPA_RICEBALL);
  EXPECT_EQ(b.PtMpArea.GetRaw()->Mode.GetDefault(), 0);
}

TEST_F(WalkFileTest, MissingKeysTakeDefaultsOrKeepTheirValues) {
  robottest::WriteFile("only.wpr", "header\nCycleTime\t0.5");
  TestRobot robot(&client);
  robot.Mode = 1;
  robot.AproachSpeed = 3;
  robot.Aproach = vctr3(9, 9, 9);
  robot.PtMpArea.GetRaw()->Size = vctr3(33, 44, 55);
  robottest::Boxes().AllowUnscripted();
  auto in = platform::OpenTextIn("only.wpr");
  robot.LoadWalkData(*in, "only.wpr");
  EXPECT_EQ(robot.CycleTime, 0.5);
  EXPECT_DOUBLE_EQ(robot.TouchDownTime, 0.1);
  EXPECT_DOUBLE_EQ(robot.LiftDownTime, 0.15);
  EXPECT_EQ(robot.Mode, static_cast<uint32_t>(GetSettings().Rule));
  EXPECT_EQ(robot.AproachSpeed, 1000);
  EXPECT_EQ(robot.ReachMargin, GetSettings().ReachMargin);
  // A missing vector keeps what the walk had; the area is not shrunk to 1 mm.
  EXPECT_EQ(Vec(robot.Aproach), Vec(vctr3(9, 9, 9)));
  EXPECT_EQ(Vec(robot.PtMpArea.GetRaw()->Size), Vec(vctr3(33, 44, 55)));
  EXPECT_EQ(robot.PtMpArea.GetRaw()->Mode.Get(), GetSettings().MassPointAreaMode);
  const size_t prompts = robottest::Boxes().Boxes().size();
  EXPECT_GT(prompts, 0u);

  // Cancel skips the rest of one file only: the next load prompts again.
  robottest::Boxes().Clear();
  robottest::Boxes().Push(IDCANCEL);
  in = platform::OpenTextIn("only.wpr");
  robot.LoadWalkData(*in, "only.wpr");
  EXPECT_EQ(robottest::Boxes().Boxes().size(), 1u);
  robottest::Boxes().Clear();
  in = platform::OpenTextIn("only.wpr");
  robot.LoadWalkData(*in, "only.wpr");
  EXPECT_EQ(robottest::Boxes().Boxes().size(), prompts);
}

TEST_F(WalkFileTest, OutOfRangeCycleTimeTakesTheDefault) {
  TestRobot robot(&client);
  std::ostringstream out;
  robot.SaveWalkData(out);
  std::string text = out.str();
  const size_t at = text.find("CycleTime\t");
  text.replace(at, text.find('\n', at) - at, "CycleTime\t2000");
  robottest::WriteFile("range.wpr", text);
  robottest::Boxes().Push(IDOK);
  auto in = platform::OpenTextIn("range.wpr");
  robot.LoadWalkData(*in, "range.wpr");
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robot.CycleTime, 0.3);
}

// ---------------------------------------------------------------- command files

class CommandFileTest : public WalkFileTest {
 protected:
  void SetUp() override {
    WalkFileTest::SetUp();
    SettingsRecord& s = GetSettings();
    s.StepTime = 0.5;
    s.TouchDownTime = 0.125;
    s.LiftDownTime = 2.0;
  }
  // A robot in registry slot 0, connected to the view.
  TestRobot* AddRobot() {
    auto* robot = new TestRobot(&client);
    robot->Mode &= ~RULE_RANDOMFIRST;
    robot->Direction = vctr3(0, 0, 0);
    robot->Lift = vctr3(0, 50, 0);
    robot->Aproach = vctr3(0, 50, 0);
    robot->PtRoboChild.Set(&child, 0);
    client.PtRobots[0].Set(robot, 0);
    return robot;
  }
  TestChild child;
};

const char* const kHandWritten =
    "Bipd command file\n"
    "WALKSTARTMARK\n"
    "ORD_LIFT\t0\t100\t0.0625\t0\t0\t60\t0\t1\t800\n"
    "ord_touchdown\t0.5\t100\t0.0625\t0\t10\t0\t20\t1\t700\n"
    "ORD_APPROACHING 0.75 100 0.0625 0 1 2 3 1 650\n"
    "ORD_STOP\t1\t100\t0.0625\t0\n"
    "ORD_CHANGEPIVOT\t1.25\t100\t0.0625\t0\t5\t0\t7\t1\n"
    "ORD_LIF\t1.5\t100\t0.0625\t0\n"
    "ORD_RESET\t1.75\t100\t0.0625\t0\n";

TEST_F(CommandFileTest, HandWrittenFileIsReplayedOnTime) {
  robottest::WriteFile("hand.wcm", kHandWritten);
  TestRobot* robot = AddRobot();
  child.timer.SetCounter(9);
  ASSERT_TRUE(client.OpenWalkCommandFile("hand.wcm"));
  EXPECT_TRUE(client.Flag.Test(APL_REPLAY));
  EXPECT_TRUE(robot->Mode & RULE_COMMANDFILE);
  EXPECT_TRUE(robot->State & STT_LOADFILE);
  EXPECT_TRUE(robot->Act & ACT_LOADFILE);
  EXPECT_EQ(robot->WalkCount, 1);  // the running walk was ended first
  EXPECT_EQ(child.timer.GetCounter(), 0.0);

  struct Taken {
    double time;
    uint32_t order;
  };
  // Each line at the tick its time names.
  const Taken expected[] = {{0, ORD_LIFT},   {0.5, ORD_TOUCHDOWN},    {0.75, ORD_APPROACH}, {1, ORD_STOP},
                            {1.25, ORD_CHANGEPIVOT}, {1.5, ORD_NOORD}, {1.75, ORD_RESET}};
  std::vector<Taken> taken;
  robottest::Boxes().Push(IDOK);  // the stop line has no action
  robottest::Boxes().Push(IDNO);  // end of the file: stop
  for (int i = 0; i < 40 && child.timer.GetMode() != 0; ++i) {
    const double t = child.timer.GetCounter();
    const std::string before = robot->CommandLineAct ? robot->CommandLineAct.get() : "";
    child.Frame(*robot);
    const std::string after = robot->CommandLineAct ? robot->CommandLineAct.get() : "";
    if (i == 0 || before != after || robot->WalkCount != 1) {
      taken.push_back({t, robot->Order});
      if (robot->WalkCount != 1) break;
      if (taken.size() == 1) {
        EXPECT_EQ(Vec(robot->Lift), Vec(vctr3(0, 60, 0)));
        EXPECT_EQ(robot->LiftSpeed, 800);
        EXPECT_EQ(Vec(robot->targets.back()), Vec(vctr3(0, 60, 0)));
      }
      if (taken.size() == 2) {
        EXPECT_EQ(robot->AproachSpeed, 700);
        EXPECT_EQ(Vec(robot->targets.back()), Vec(vctr3(10, 0, 20)));
      }
      if (taken.size() == 3) {
        EXPECT_EQ(Vec(robot->Aproach), Vec(vctr3(1, 2, 3)));
        EXPECT_EQ(robot->LiftSpeed, 650);  // an approach line carries the lift speed
      }
      if (taken.size() == 5) {
        EXPECT_EQ(Vec(robot->GetPivotFootPoint()), Vec(vctr3(5, 0, 7)));
      }
    }
  }
  ASSERT_EQ(taken.size(), std::size(expected));
  for (size_t i = 0; i < taken.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(taken[i].time, expected[i].time);
    if (i + 1 < taken.size()) {
      EXPECT_EQ(taken[i].order, expected[i].order);
    }
  }
  const auto& boxes = robottest::Boxes().Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, "ファイルが終わりました。シミュレーションを続行しますか? ");
  // No: the walk is reset in the same step, the view stops and the replay
  // starts over from the start mark.
  EXPECT_EQ(robot->WalkCount, 2);
  EXPECT_EQ(child.timer.GetMode(), 0u);
  EXPECT_TRUE(robot->State & STT_LOADFILEFIRST);
  EXPECT_EQ(robot->Order, ORD_LIFT);
}

TEST_F(CommandFileTest, FirstLineCarriesItsArgumentsIntoItsTick) {
  // Between the start and the first tick the state update computes its own
  // foothold, and a forced order may take the order word.
  struct Case {
    const char* first;
    bool forced;
  } cases[] = {{"ORD_CHANGEPIVOT\t3\t100\t0.0625\t0\t5\t0\t7\t1", false},
               {"ORD_CHANGEPIVOT\t3\t100\t0.0625\t0\t5\t0\t7\t1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.forced);
    robottest::WriteFile("first.wcm", std::string("x\nWALKSTARTMARK\n") + c.first + "\nORD_RESET\t9\t100\t0.0625\t0\n");
    client.DeleteAllRobots();
    TestRobot* robot = AddRobot();
    child.timer.SetMode(1);
    ASSERT_TRUE(client.OpenWalkCommandFile("first.wcm"));
    if (c.forced) {
      robot->ForceOrder(ORD_LIFT);
      child.Frame(*robot);
      EXPECT_EQ(robot->Act & ACT_MOVING, ACT_LIFT);
    }
    const int changes = robot->pivotChanges;
    child.Frame(*robot);
    EXPECT_EQ(robot->pivotChanges, changes + 1);
    EXPECT_EQ(Vec(robot->GetPivotFootPoint()), Vec(vctr3(5, 0, 7)));
    // The forced lift is not taken a second time.
    EXPECT_EQ(robot->Order, ORD_CHANGEPIVOT);
  }
}

// A last line that the file does not finish (a recording killed inside it)
// is never carried out: the replay ends, with its question, at the last
// whole line, whatever the cut line holds. A last line with its line break
// is whole.
TEST_F(CommandFileTest, ALineTheFileDoesNotFinishIsNeverCarriedOut) {
  const std::string lift = "ORD_LIFT\t0\t100\t0.0625\t0\t0\t60\t0\t1\t800\n";
  const std::string touch = "ORD_TOUCHDOWN\t0.5\t100\t0.0625\t0\t10\t0\t20\t1\t700";
  const struct {
    const char* what;
    std::string lines;
    int asked;         // the tick that asks: the first, or the one of time 0.5
    bool touchedDown;  // the touch-down line was carried out
  } cases[] = {
      {"its only line cut", "ORD_LIFT\t0\t100\t0.0625\t0\t0\t60\t0\t1\t80", 0, false},
      {"its second line cut", lift + touch.substr(0, touch.size() - 1), 0, false},
      {"its third line cut", lift + touch + "\nORD_APPROACH\t0.75\t100\t0.0625\t0\t1\t2\t3\t1\t65", 8, true},
      {"its last line whole", lift + touch + "\n", 8, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    robottest::WriteFile("cut.wcm", "x\nWALKSTARTMARK\n" + c.lines);
    client.DeleteAllRobots();
    TestRobot* robot = AddRobot();
    ASSERT_TRUE(client.OpenWalkCommandFile("cut.wcm"));
    robottest::Boxes().Push(IDYES);
    int asked = -1;
    for (int i = 0; i < 30; ++i) {
      child.Frame(*robot);
      if (asked < 0 && robottest::Boxes().Pending() == 0) asked = i;
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(robot->AproachSpeed == 700, c.touchedDown);
    for (double cut : {80.0, 70.0, 65.0}) {
      EXPECT_NE(robot->LiftSpeed, cut);
      EXPECT_NE(robot->AproachSpeed, cut);
    }
    EXPECT_NE(Vec(robot->Aproach), Vec(vctr3(1, 2, 3)));
    robottest::Boxes().Clear();
  }
}

TEST_F(CommandFileTest, MissingStartMarkIsReportedAfterAnEarlierCancel) {
  // A Cancel while another file was read leaves the keyword reader skipping.
  std::istringstream other("x\n");
  double v = 0;
  robottest::Boxes().Push(IDCANCEL);
  GetData(other, "other.wpr", "Missing", v, 1.0, 0.0, 2.0);
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);

  robottest::WriteFile("nomark.wcm", "x\nno mark here\nORD_LIFT\t0\t100\t0.0625\t0\t0\t60\t0\t1\t800");
  AddRobot();
  robottest::Boxes().Push(IDOK);
  client.OpenWalkCommandFile("nomark.wcm");
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 2u);
  EXPECT_EQ(robottest::Boxes().Boxes()[1].caption, std::string(GetSettings().RoboWalkFileStart));
}

TEST_F(CommandFileTest, YesAtTheEndHandsTheWalkToItsRule) {
  robottest::WriteFile("short.wcm",
                       "x\nWALKSTARTMARK\nORD_LIFT\t0\t100\t0.0625\t0\t0\t60\t0\t1\t800\n"
                       "ORD_NOORD\t0.1\t100\t0.0625\t0\n");
  TestRobot* robot = AddRobot();
  client.OpenWalkCommandFile("short.wcm");
  robottest::Boxes().Push(IDYES);
  child.Frame(*robot);  // first line
  child.Frame(*robot);  // play time 0.0625: not due
  child.Frame(*robot);  // 0.125: the line is due and the file has ended
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_FALSE(robot->Mode & RULE_COMMANDFILE);
  EXPECT_FALSE(robot->State & STT_LOADFILE);
  EXPECT_FALSE(robot->Act & ACT_LOADFILE);
  EXPECT_FALSE(client.Flag.Test(APL_REPLAY));
  EXPECT_EQ(child.timer.GetMode(), 1u);
  // Rule A takes over, from the start of its rows.
  child.Frame(*robot);
  EXPECT_EQ(robot->Order, ORD_LIFT);
  robot->Clock = 0.3125;
  child.Frame(*robot);
  EXPECT_EQ(robot->Order, ORD_APPROACH);
}

TEST_F(CommandFileTest, QuestionAskedOnceAtATime) {
  // A second walk reaches the end of the file while the first one's
  // question is still open.
  struct NestingChild : TestChild {
    int MessageBox(const char* text, const char* caption, UINT type) override {
      if (other) {
        Walk* w = other;
        other = nullptr;
        w->AskContinueAtFileEnd();
      }
      return TestChild::MessageBox(text, caption, type);
    }
    Walk* other = nullptr;
  } view;
  TestRobot first(&client), second(&client);
  first.PtRoboChild.Set(&view, 0);
  second.PtRoboChild.Set(&view, 0);
  view.other = &second;
  robottest::Boxes().Push(IDYES);
  first.AskContinueAtFileEnd();
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].style, static_cast<UINT>(MB_YESNO | MB_SYSTEMMODAL));
  EXPECT_EQ(second.Order, ORD_RESET);  // counted as No
  EXPECT_NE(first.Order, ORD_RESET);
  // Each call held the view around its question.
  EXPECT_EQ(view.holds, view.unholds);
  EXPECT_GE(view.holds, 2);
}

TEST_F(CommandFileTest, OrderWords) {
  struct Case {
    const char* line;
    uint32_t order;
  } cases[] = {{"ORD_RESET 1", ORD_RESET},       {"ord_touchdown 0", ORD_TOUCHDOWN}, {"ORD_LIFTOFF", ORD_LIFT},
               {"ORD_STOP", ORD_STOP},           {"ORD_NOORD 2", ORD_NOORD},          {"ORD_LIF 2", ORD_NOORD},
               {"", ORD_NOORD},                  {"  ORD_TOUCHUP", ORD_TOUCHUP},      {"ORD_CHANGEPIVOT", 64}};
  for (const Case& c : cases) EXPECT_EQ(Walk::ReadOrderWord(c.line), c.order) << c.line;
  EXPECT_EQ(Walk::ReadLineTime("ORD_LIFT 0.5 100"), 0.5);
  EXPECT_EQ(Walk::ReadLineTime(""), 0.0);

  TestRobot robot(&client);
  robot.Lift = vctr3(1, 1, 1);
  robot.LiftSpeed = 5;
  EXPECT_EQ(robot.ParseCommandLine("ORD_LIFT\t0\t100\t0.0625\t0\t7\t8\t9\t1\t800"), ORD_LIFT);
  EXPECT_EQ(Vec(robot.Lift), Vec(vctr3(7, 8, 9)));
  EXPECT_EQ(robot.LiftSpeed, 800);
  // A line cut short leaves the walk's fields alone.
  EXPECT_EQ(robot.ParseCommandLine("ORD_LIFT\t0\t100"), ORD_LIFT);
  EXPECT_EQ(Vec(robot.Lift), Vec(vctr3(7, 8, 9)));
  EXPECT_EQ(robot.ParseCommandLine("ORD_TOUCHUP 0 100 0.0625 0 4 5 6 1 300"), ORD_TOUCHUP);
  EXPECT_EQ(Vec(robot.Aproach), Vec(vctr3(4, 5, 6)));
  EXPECT_EQ(robot.AproachSpeed, 300);
  EXPECT_EQ(robot.ParseCommandLine("ORD_STOP 0 100 0.0625 0 4 5 6 1 300"), ORD_STOP);
  EXPECT_EQ(robot.Order, ORD_STOP);
}

// A recorded approach line names the foothold it was taken from; a replay
// approaches from there whatever the heading, and falls back on its own
// foothold for lines without one.
TEST_F(CommandFileTest, AnApproachLineCarriesItsFoothold) {
  TestRobot* robot = AddRobot();
  robot->Mode |= RULE_COMMANDFILE;
  robot->Direction = vctr3(500, 0, -300);
  ASSERT_EQ(robot->ParseCommandLine("ORD_APPROACH\t1\t100\t0.01\t0.2\t1\t2\t3\t1\t650\t100\t0\t200\t1"),
            ORD_APPROACH);
  robot->OrderApproach();
  EXPECT_EQ(Vec(robot->targets.back()), Vec(vctr3(101, 2, 203)));
  EXPECT_EQ(robot->LiftSpeed, 650);

  const vctr3 own = robot->PeekTouchPointW(robot->ReachMargin);
  for (const char* line : {"ORD_APPROACH\t1\t100\t0.01\t0.2\t1\t2\t3\t1\t650",
                           "ORD_APPROACH\t1\t100\t0.01\t0.2\t1\t2\t3\t1\t650\t\tSTT_START"}) {
    SCOPED_TRACE(line);
    robot->ParseCommandLine(line);
    robot->OrderApproach();
    EXPECT_EQ(Vec(robot->targets.back()), Vec(vctr3(own.x + 1, own.y + 2, own.z + 3)));
  }
}

// A robot the client is still making has no view yet: its replay starts
// without a word to the user and takes no later line before it has the
// view's clock.
TEST_F(CommandFileTest, ReplayStartsBeforeTheViewAndNeedsAFile) {
  robottest::WriteFile("hand.wcm", kHandWritten);
  TestRobot* robot = AddRobot();
  robot->PtRoboChild.Cls();
  // A file that is refused starts nothing.
  robottest::Boxes().Push(IDOK);
  EXPECT_EQ(client.OpenWalkCommandFile("missing.wcm"), nullptr);
  EXPECT_FALSE(client.Flag.Test(APL_REPLAY));
  EXPECT_EQ(robot->WalkCount, 0);
  robottest::Boxes().Clear();
  client.OpenWalkCommandFile("hand.wcm");
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  EXPECT_TRUE(robot->Mode & RULE_COMMANDFILE);
  EXPECT_TRUE(robot->Replaying());
  EXPECT_EQ(robot->AdvanceCommandFile(), static_cast<uint32_t>(ORD_LIFT));  // the first line at once
  const std::string first = robot->CommandLineAct.get();
  EXPECT_EQ(robot->AdvanceCommandFile(), static_cast<uint32_t>(ORD_NOORD));
  EXPECT_EQ(robot->CommandLineAct.get(), first);

  robottest::Boxes().Push(IDOK);
  client.OpenWalkCommandFile("missing.wcm");
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].text, "missing.wcm\nファイルが見つかりません.");
  EXPECT_EQ(robottest::Boxes().Boxes()[0].caption, "missing.wcm");
  // The replay that runs goes on with its own file.
  EXPECT_EQ(robot->WalkCount, 1);
  EXPECT_TRUE(client.Flag.Test(APL_REPLAY));
  EXPECT_EQ(client.CommandFileName, "hand.wcm");
  EXPECT_TRUE(client.CommandFileOpen());
}

TEST_F(CommandFileTest, LongPathsAreKept) {
  std::string dir = ".";
  for (int i = 0; i < 12; ++i) dir += "/folder_with_a_rather_long_name_" + std::to_string(i);
  std::filesystem::create_directories(dir);
  const std::string name = dir + "/hand.wcm";
  ASSERT_GT(name.size(), 300u);
  robottest::WriteFile(name, kHandWritten);
  TestRobot* robot = AddRobot();
  ASSERT_TRUE(client.OpenWalkCommandFile(name.c_str()));
  EXPECT_EQ(client.CommandFileName, name);
  EXPECT_TRUE(robot->Mode & RULE_COMMANDFILE);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST_F(CommandFileTest, RecordedRunKeepsItsOrdersAndTheirTargets) {
  TestRobot* robot = AddRobot();
  robot->massPoint = vctr3(30, 800, 0);
  robot->velocity = vctr3(50, 0, 0);
  client.Flag.Set(APL_RECORD);
  robot->ForceOrder(ORD_RESET);
  child.Frame(*robot);
  ASSERT_EQ(client.recordOpens, 1);
  std::vector<vctr3> executedTouch;
  for (int i = 0; i < 22; ++i) {
    child.Frame(*robot);
    if (robot->Order == ORD_TOUCHDOWN) executedTouch.push_back(robot->targets.back());
  }
  // A forced reset is recorded without its order part.
  const std::string recordName = client.recordName;
  robot->ForceOrder(ORD_RESET);
  child.Frame(*robot);
  EXPECT_EQ(client.recordOpens, 2) << "the next run has a record of its own";
  const std::string record = robottest::ReadFile(recordName);
  const auto lines = Lines(record);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[2], "Duror Control Command History");
  EXPECT_EQ(lines[4], "WALKSTARTMARK");
  EXPECT_EQ(record.find("ORD_RESET"), std::string::npos);
  EXPECT_NE(record.back(), '\n');
  // The recorded touch-down is the one the order used.
  ASSERT_FALSE(executedTouch.empty());
  const size_t at = record.find("ORD_TOUCHDOWN");
  ASSERT_NE(at, std::string::npos);
  std::istringstream in(record.substr(at));
  SkipTokens(in, 5);
  vctr3 v;
  in >> v;
  EXPECT_EQ(Vec(v), Vec(executedTouch[0]));
}

// Times on a tick of 0.01 s, summed as the view sums them, written exactly or
// with fewer digits: each line is taken at the tick its time names.
TEST_F(CommandFileTest, LinesAreTakenAtTheTickTheirTimeNames) {
  struct Case {
    const char* time;
    int tick;
  } cases[] = {{"2.16", 216}, {"2.1599999999999997", 216}, {"2.1600000000000001", 216},
               {"0.3", 30},   {"0.30000000000000004", 30}, {"0.29999", 30},
               {"2.1556", 216}, {"2.1549", 215}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    robottest::WriteFile("tick.wcm", std::string("header\nWALKSTARTMARK\nORD_LIFT\t0\t100\t0.01\t0\t0\t60\t0\t1\t800") +
                                         "\nORD_TOUCHUP\t" + c.time + "\t100\t0.01\t0\t1\t2\t3\t1\t500" +
                                         "\nORD_NOORD\t99\t100\t0.01\t0\nORD_NOORD\t100\t100\t0.01\t0\n");
    client.PtRobots[0].Delete();
    TestRobot* robot = AddRobot();
    child.timer.SetInterval(0.01);
    ASSERT_TRUE(client.OpenWalkCommandFile("tick.wcm"));
    int taken = -1;
    for (int tick = 0; tick < 300 && taken < 0; ++tick) {
      robot->Step(child.timer);
      if (robot->Order == ORD_TOUCHUP) taken = tick;
      child.timer.AdvanceCounter();
    }
    EXPECT_EQ(taken, c.tick);
  }
}

TEST_F(CommandFileTest, RecordingDuringReplayKeepsTheReplayedTouchPoint) {
  robottest::WriteFile("hand.wcm", kHandWritten);
  TestRobot* robot = AddRobot();
  robot->hip = vctr3(0, 700, 100);
  client.Flag.Set(APL_RECORD);
  client.OpenWalkCommandFile("hand.wcm");
  robottest::Boxes().AllowUnscripted();
  for (int i = 0; i < 10; ++i) child.Frame(*robot);
  // The touch-down line's point was used, not a foothold of the recorder.
  bool used = false;
  for (const vctr3& t : robot->targets) used = used || Vec(t) == Vec(vctr3(10, 0, 20));
  EXPECT_TRUE(used);
  client.CommandRecord.close();
  const std::string record = robottest::ReadFile(client.recordName);
  EXPECT_NE(record.find("ORD_TOUCHDOWN"), std::string::npos);
  std::istringstream in(record.substr(record.find("ORD_TOUCHDOWN")));
  SkipTokens(in, 5);
  vctr3 v;
  in >> v;
  EXPECT_EQ(Vec(v), Vec(vctr3(10, 0, 20)));
}

TEST_F(CommandFileTest, RecordedLineCarriesStateAndActWords) {
  TestRobot* robot = AddRobot();
  client.Flag.Set(APL_RECORD | APL_RECORD_NOORD | APL_RECORD_STATE | APL_RECORD_ACT);
  robot->ForceOrder(ORD_RESET);
  child.Frame(*robot);
  child.timer.SetCounter(2);
  child.Frame(*robot);  // lift
  child.Frame(*robot);  // no order
  client.CommandRecord.close();
  const auto lines = Lines(robottest::ReadFile(client.recordName));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[5].substr(0, 21), "ORD_LIFT\t2\t100\t0.0625");
  EXPECT_NE(lines[5].find("\t\tSTT_DOUBLETOUCH\t\tSTT_LIFTUPTIME"), std::string::npos);
  EXPECT_NE(lines[5].find("\t\tSTT_TOUCHING_PIVOT\t\tSTT_TOUCHING_FREE"), std::string::npos);
  EXPECT_EQ(lines[6].substr(0, 10), "ORD_NOORD\t");
  EXPECT_NE(lines[6].find("\t\tACT_LIFT"), std::string::npos);
}


// ------------------------------------------------------- replay of a real run

struct ReplayCase {
  robottest::Kind kind;
  double heading;  // mm per step, as the view's steering sets it
};

class RecordReplayTest : public WalkFileTest, public ::testing::WithParamInterface<ReplayCase> {
 protected:
  struct PivotChange {
    int tick;
    vctr3 point;
  };
  // Steps the robot for the given ticks as the main view does; the pivot
  // changes it made. With a heading, the robot is steered left and right.
  std::vector<PivotChange> Run(Bird_Man_Robot& robot, int ticks, double heading) {
    std::vector<PivotChange> changes;
    for (int tick = 0; tick < ticks; ++tick) {
      if (heading != 0) {
        const double turn = std::sin(tick * child.timer._GetInterval() / 7.0);
        robot.SetDirection(vctr3(heading, 0, 0.5 * heading * turn, 1));
      }
      const int32_t before = robot.StepCounter;
      const int32_t runs = robot.WalkCount;
      robot.Step(child.timer);
      if (robot.WalkCount != runs) {
        ADD_FAILURE() << "the robot fell at tick " << tick << (heading != 0 ? " recording" : " replaying");
        break;
      }
      if (robot.StepCounter != before) changes.push_back({tick, robot.GetPivotFootPoint()});
      if (child.timer.GetMode() == 0) break;
      child.timer.AdvanceCounter();
    }
    return changes;
  }
  TestChild child;
};

TEST_P(RecordReplayTest, ReplayChangesPivotWhereTheRecordedRunDid) {
  const ReplayCase& c = GetParam();
  // A whole first step, so that the recorded run does not depend on the clock.
  GetSettings().RandomBase1stStep = 0;
  child.timer.SetInterval(GetSettings().PersBaseInterval);
  Bird_Man_Robot* robot = robottest::CreateRobot(client, 0, c.kind);
  robot->PtRoboChild.Set(&child, 0);
  client.Flag.Set(APL_RECORD);
  robot->OrderReset(true);
  const std::string record = client.recordName;
  const int ticks = static_cast<int>(60.0 / child.timer._GetInterval());
  const std::vector<PivotChange> recorded = Run(*robot, ticks, c.heading);
  client.Flag.Clear(APL_RECORD);
  client.CommandRecord.close();
  ASSERT_GT(recorded.size(), 60u);

  // The replay does not depend on where the user steers meanwhile.
  robot->SetDirection(vctr3(0, 0, 0, 1));
  ASSERT_TRUE(client.OpenWalkCommandFile(record.c_str()));
  robottest::Boxes().Push(IDYES);  // end of the file: go on without it
  const std::vector<PivotChange> replayed = Run(*robot, ticks, 0);
  // The record's last line has no line break and is not replayed.
  ASSERT_GE(replayed.size() + 1, recorded.size());
  for (size_t i = 0; i < std::min(replayed.size(), recorded.size()); ++i) {
    const double off = (replayed[i].point - recorded[i].point).norm();
    if (replayed[i].tick != recorded[i].tick || !(off <= 1e-6)) {
      ADD_FAILURE() << "pivot change " << i << " at tick " << replayed[i].tick << " (recorded " << recorded[i].tick
                    << ") lands " << off << " mm off";
      break;
    }
  }
}

const ReplayCase kReplays[] = {
    {robottest::Kind::Bird, 20},
    {robottest::Kind::Human, 20},
    {robottest::Kind::Dinosaur, 100},
};

INSTANTIATE_TEST_SUITE_P(Kinds, RecordReplayTest, ::testing::ValuesIn(kReplays),
                         [](const auto& info) { return std::string(robottest::KindName(info.param.kind)); });

}  // namespace
