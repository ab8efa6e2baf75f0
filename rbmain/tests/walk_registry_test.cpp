// The robot registry and the client's and view's parts of a walk's end.
#include "platform/owl/dialog.h"
#include "rbmain/tests/walktestkit.h"

using namespace walktest;

namespace {

// Checks how the client keeps robots and control dialogs in numbered slots, and how it resets,
// steps and closes the walks they hold. Put hands a new TestRobot to a slot, and the tests then
// look it up, delete it or step it through the client. Robots built on the stack stand for walks
// that no slot knows. Message boxes are answered from a script, so an answer is pushed before the
// call that asks, and the recorded boxes show which refusals speak up and which stay silent.
class RegistryTest : public WalkTest {
 protected:
  void SetUp() override {
    WalkTest::SetUp();
    GetSettings().DebagMoniter = 0;
  }
  TestRobot* Put(int slot) {
    auto* robot = new TestRobot(&client);
    client.PtRobots[slot].Set(robot, 0);
    return robot;
  }
  TestClient client;
};

TEST_F(RegistryTest, SlotsAndNumbers) {
  EXPECT_STREQ(client.PtRobots[19].GetName(), "PtRobots[19]rbmain\\walkman");
  EXPECT_STREQ(client.CtlDlg[3].GetName(), "CtlDlg[3]rbmain\\walkman");
  EXPECT_EQ(client.CurrentRobot, 0);
  EXPECT_EQ(client.Flag.Get(), GetSettings().AplFlag);
  EXPECT_EQ(client.Flag.GetDefault(), GetSettings().AplFlag);

  TestRobot* a = Put(4);
  client.PtRobots[9].Set(a, 0);  // the same robot twice: the lower slot answers
  EXPECT_EQ(client.GetRobotNumber(a), 4);
  // Cls empties the holder without deleting, so slot 4 alone holds the robot from here on.
  client.PtRobots[9].Cls();

  TestRobot stray(&client);
  robottest::Boxes().Push(IDOK);
  // The answer for an unknown robot is also slot 0's number, so only the box tells the two apart.
  EXPECT_EQ(client.GetRobotNumber(&stray), 0);
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].text, "ロボットナンバーが見つかりません");
}

TEST_F(RegistryTest, ControlDialogHolders) {
  TDialog box(nullptr, TResId(1));
  TDialog ownBox(nullptr, TResId(1));
  TDialog* dialog = &box;
  client.CtlDlg[0].Set(dialog, 0);
  // With false an empty slot falls back to slot 0's holder; with true the slot's own holder comes
  // back even when it is empty, so that it can be filled.
  EXPECT_EQ(client.GetCtlDlg(5, false), &client.CtlDlg[0]);
  EXPECT_EQ(client.GetCtlDlg(5, true), &client.CtlDlg[5]);
  client.CtlDlg[5].Set(dialog, 0);
  EXPECT_EQ(client.GetCtlDlg(5, false), &client.CtlDlg[5]);
  client.CtlDlg[5].Delete();  // a holder never frees its window
  EXPECT_FALSE(client.CtlDlg[5].Valid());

  // The per-tick lookup: own slot, else slot 0, else none; never a box.
  TestRobot* robot = Put(7);
  TDialog* own = &ownBox;
  EXPECT_EQ(client.ControlDialogOf(robot), dialog);
  client.CtlDlg[7].Set(own, 0);
  EXPECT_EQ(client.ControlDialogOf(robot), own);
  client.CtlDlg[7].Cls();
  client.CtlDlg[0].Cls();
  TestRobot stray(&client);
  // The robot is still in slot 7, but its own slot and slot 0 are both empty now. The stray has no
  // slot at all, and unlike GetRobotNumber this lookup must stay quiet about it.
  EXPECT_EQ(client.ControlDialogOf(robot), nullptr);
  EXPECT_EQ(client.ControlDialogOf(&stray), nullptr);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(RegistryTest, BadSlotsAreRefused) {
  robottest::Boxes().AllowUnscripted();
  // -1 and 20 lie just outside slots 0 to 19. Each call must refuse by its return value, whatever
  // boxes it shows.
  for (int i : {-1, 20, 1000}) {
    EXPECT_EQ(client.GetCtlDlg(i, true), nullptr);
    EXPECT_FALSE(client.DeleteRobotSlot(i));
    EXPECT_FALSE(client.DeleteRobot(i, "test"));
    EXPECT_EQ(client.RobotAt(i), nullptr);
  }
  EXPECT_FALSE(robottest::Boxes().Boxes().empty());
}

TEST_F(RegistryTest, Deleting) {
  Put(0);
  Put(11);
  Put(19);
  EXPECT_FALSE(client.DeleteRobotSlot(5));
  // A null caller name refuses the deletion and leaves the robot in place, which is why the same
  // slot can still be deleted on the next line.
  EXPECT_FALSE(client.DeleteRobot(11, nullptr));
  EXPECT_TRUE(client.DeleteRobot(11, "caller"));
  EXPECT_FALSE(client.PtRobots[11].Valid());
  EXPECT_TRUE(client.DeleteAllRobots());
  for (int i = 0; i < ManageRobot::MaxRobots; ++i) EXPECT_FALSE(client.PtRobots[i].Valid()) << i;
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(RegistryTest, CloseAllClosesEveryRobotAndTheFiles) {
  robottest::WriteFile("c.wcm", "x\nWALKSTARTMARK\n");
  for (bool currentHeld : {false, true}) {
    SCOPED_TRACE(currentHeld);
    client.CommandFileName = "c.wcm";
    client.OpenCommandFile();
    // Slot 2 is filled in the second pass only, so closing must work whether or not the current
    // robot exists. Each pass opens the file and fills the slots again, since CloseAll emptied
    // them.
    client.CurrentRobot = 2;
    Put(5);
    Put(19);
    if (currentHeld) Put(2);
    EXPECT_TRUE(client.CloseAll());
    EXPECT_FALSE(client.CommandFileOpen());
    for (int i = 0; i < ManageRobot::MaxRobots; ++i) EXPECT_FALSE(client.PtRobots[i].Valid()) << i;
  }
}

TEST_F(RegistryTest, WalkResetOpensTheFilesTheOptionsAskFor) {
  struct Case {
    int32_t flag;
    int traces, records;
  } cases[] = {{0x100, 0, 1}, {0x1, 1, 0}, {0x101, 1, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    TestClient cl;
    // Replaces the flags taken from the settings, so the case alone decides: 0x1 opens the trace,
    // 0x100 the command record, and 0x101 both.
    cl.Flag = c.flag;
    TestRobot robot(&cl);
    robot.OrderReset(true);
    EXPECT_EQ(cl.traceOpens, c.traces) << c.flag;
    EXPECT_EQ(cl.recordOpens, c.records) << c.flag;
    EXPECT_EQ(cl.ResetRobot.GetRaw(), &robot);
  }
}

TEST_F(RegistryTest, StepsEveryRobotOnceInSlotOrderOnlyWhileTheTimerRuns) {
  TestRobot* a = Put(3);
  TestRobot* b = Put(7);
  TimerEx timer(100, 1, 1, 1.0);
  timer.SetMode(1, 0.01);
  // The result is the number of robots stepped, here the two in slots 3 and 7.
  EXPECT_EQ(client.StepRobots(timer), 2);
  EXPECT_EQ(a->dynamics, 1);
  EXPECT_EQ(b->dynamics, 1);

  struct Case {
    unsigned mode;
    double interval, mag;
  } stopped[] = {{0, 0.01, 1}, {1, 0.0, 1}, {1, 0.01, 0}};
  // Each case starts from a running timer and spoils one value: the mode, the interval or the
  // magnification. Any one of them at zero stops the stepping, so the count taken above stays at
  // 1.
  for (const Case& c : stopped) {
    TimerEx t(100, 1, 1, 1.0);
    t.SetMode(1, 0.01);
    t.SetInterval(c.interval);
    t.mode = c.mode;
    t.mag = c.mag;
    EXPECT_EQ(client.StepRobots(t), 0) << c.mode << " " << c.interval << " " << c.mag;
    EXPECT_EQ(a->dynamics, 1);
  }
}

TEST_F(RegistryTest, WalkWithoutViewAsksThroughTheClient) {
  TestRobot robot(&client);
  robottest::Boxes().Push(IDNO);
  EXPECT_EQ(robot.MessageBox("text", "caption", MB_YESNO), IDNO);
  robottest::Boxes().Push(IDOK);
  EXPECT_EQ(robot.GetPtRoboChild(), nullptr);
  // Both boxes are kept in order: index 0 is the question passed on by MessageBox, index 1 the
  // complaint about the missing view.
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 2u);
  EXPECT_EQ(robottest::Boxes().Boxes()[1].caption, "Walk::GetPtRoboChild()");
}

}  // namespace
