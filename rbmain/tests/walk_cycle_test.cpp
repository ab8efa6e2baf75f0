// Whole step cycles of the walk on the stand-in robot: state, act and order
// words tick by tick, the walking rules, forced orders and the end of a walk.
#include "rbmain/tests/walktestkit.h"

using namespace walktest;

namespace {

// The robots are locals of the test bodies and hold the addresses of client and child, which
// belong to the fixture and so outlive them. Most tests drive a robot through child.Frame, one
// timer interval of 0.0625 at a time; others set its words by hand and call UpdateState or
// DecideOrder directly to look at one stage alone.
class WalkCycleTest : public WalkTest {
 protected:
  void SetUp() override {
    WalkTest::SetUp();
    SettingsRecord& s = GetSettings();
    // With these three settings a new walk gets TouchDownTime 0.375 and LiftDownTime 0.25, as
    // points on its clock within a period of 0.5. The values and the interval of 0.0625 are exact
    // in binary, so ticks fall exactly on the boundaries and the tests can tell "equal" from
    // "past".
    s.StepTime = 0.5;
    s.TouchDownTime = 0.125;
    s.LiftDownTime = 2.0;
    s.DebagMoniter = 0;
  }
  // A robot with the default rule, without the randomised first step.
  std::unique_ptr<TestRobot> MakeRobot() {
    auto robot = std::make_unique<TestRobot>(&client);
    // With this bit the period of the first step is drawn at random, and the clock values expected
    // below would not hold.
    robot->Mode &= ~RULE_RANDOMFIRST;
    // Without a heading the foothold stays at (0, 0, 0), which the pivot checks after a whole
    // cycle rely on.
    robot->Direction = vctr3(0, 0, 0);
    robot->Lift = vctr3(0, 50, 0);
    robot->Aproach = vctr3(0, 50, 0);
    robot->PtRoboChild.Set(&child, 0);
    return robot;
  }
  TestClient client;
  TestChild child;
};

// Built without MakeRobot, because the values left by the constructor are what is checked here.
TEST_F(WalkCycleTest, NewWalkStartsFromItsSettings) {
  auto robot = std::make_unique<TestRobot>(&client);
  EXPECT_EQ(robot->State, STT_START);
  EXPECT_EQ(robot->Order, ORD_NOORD);
  EXPECT_EQ(robot->Act, 0u);
  EXPECT_EQ(robot->Clock, 0.0);
  EXPECT_STREQ(robot->WalkDataName.Get(), "Default");
  EXPECT_EQ(robot->Mode, 0x5BA231u);
  EXPECT_DOUBLE_EQ(robot->TouchDownTime, 0.375);
  EXPECT_DOUBLE_EQ(robot->LiftDownTime, 0.25);
  EXPECT_EQ(robot->GetHeight(vctr3(5, 7, 9)), 0.0);
  EXPECT_EQ(robot->PtMpArea.GetRaw()->Mode.Get(), 32);

  robot->InitMatrix();
  // The default matrix scales x and z by 0.14: 100 becomes 14 and 200 becomes 28. The y input is
  // 0, so its factor is not tested.
  const vctr3 v = vctr3(100, 0, 200) * robot->MassVelosityMx;
  EXPECT_NEAR(v.x, 14, 1e-12);
  EXPECT_NEAR(v.y, 0, 1e-12);
  EXPECT_NEAR(v.z, 28, 1e-12);
}

// A phase begins on the first tick past its boundary, not on it: at 0.25 the foot is still
// lifting, and 0.3125 brings the approach; likewise 0.375 and 0.4375 for the touch-down, 0.5 and
// 0.5625 for the end of the cycle. The last row shows the clock back at 0 and the next lift.
TEST_F(WalkCycleTest, OneCycleLiftsApproachesLandsAndChangesPivot) {
  auto robot = MakeRobot();
  struct Tick {
    double clock;
    uint32_t timing;
    uint32_t order;
    uint32_t act;
  };
  // In a row the clock is the value before the frame, while timing, order and act are read after
  // it. An order appears on the tick that begins its act and is then ORD_NOORD while the act goes
  // on, except for the second touch-down at 0.5.
  const Tick ticks[] = {
      {0.0, STT_LIFTUPTIME, ORD_LIFT, ACT_LIFT},
      {0.0625, STT_LIFTUPTIME, ORD_NOORD, ACT_LIFT},
      {0.125, STT_LIFTUPTIME, ORD_NOORD, ACT_LIFT},
      {0.1875, STT_LIFTUPTIME, ORD_NOORD, ACT_LIFT},
      {0.25, STT_LIFTUPTIME, ORD_NOORD, ACT_LIFT},
      {0.3125, STT_LIFTDOWNTIME, ORD_APPROACH, ACT_APPROACH},
      {0.375, STT_LIFTDOWNTIME, ORD_NOORD, ACT_APPROACH},
      {0.4375, STT_TOUCHDOWNTIME, ORD_TOUCHDOWN, ACT_LANDING},
      {0.5, STT_TOUCHDOWNTIME, ORD_RETOUCHDOWN, ACT_LANDING},
      {0.5625, STT_CYCLETIME, ORD_CHANGEPIVOT, ACT_LANDING},
      {0.0, STT_LIFTUPTIME, ORD_LIFT, ACT_LIFT},
  };
  // State carries contact and other bits as well; masking with the four timing bits also proves
  // that no second phase is set beside the expected one.
  const uint32_t timingBits = STT_LIFTUPTIME | STT_LIFTDOWNTIME | STT_TOUCHDOWNTIME | STT_CYCLETIME;
  int n = 0;
  for (const Tick& t : ticks) {
    SCOPED_TRACE("tick " + std::to_string(++n));
    EXPECT_DOUBLE_EQ(robot->Clock, t.clock);
    child.Frame(*robot);
    EXPECT_EQ(robot->State & timingBits, t.timing);
    EXPECT_EQ(robot->Order, t.order);
    EXPECT_EQ(robot->Act & ACT_MOVING, t.act);
    EXPECT_EQ(robot->State & STT_START, 0u);
  }
  EXPECT_EQ(robot->pivotChanges, 1);
  EXPECT_EQ(robot->StepCounter, 1);
  // The free foot was set on the foothold before the change: (0, 0, 0) is
  // the pivot foot plus the step (0, 0, 100).
  EXPECT_EQ(Vec(robot->GetPivotFootPoint()), Vec(vctr3(0, 0, 0)));
  EXPECT_EQ(Vec(robot->PtMpArea.GetRaw()->PivotPoint), Vec(vctr3(0, 0, 0)));
  EXPECT_EQ(Vec(robot->PtMpArea.GetRaw()->MassPoint), Vec(vctr3(0, 800, 0)));
  // The pivot change neither moved the robot nor ran the clock.
  EXPECT_EQ(robot->dynamics, 10);
}

// A frame takes the contact state before it moves the legs, so a foot moved in one frame shows in
// the bits of the next. STT_JUMP marks the first tick of a flight, while STT_JUMPING stays for as
// long as both feet are up.
TEST_F(WalkCycleTest, ContactBitsFollowTheFeet) {
  auto robot = MakeRobot();
  child.Frame(*robot);  // lift: both feet were down when the state was taken
  EXPECT_TRUE(robot->State & STT_DOUBLETOUCH);
  child.Frame(*robot);  // free foot up
  EXPECT_TRUE(robot->State & STT_TOUCHING_PIVOT);
  EXPECT_FALSE(robot->State & (STT_TOUCHING_FREE | STT_DOUBLETOUCH | STT_JUMPING));

  robot->pivotFoot.y = 5;  // both feet in the air
  child.Frame(*robot);
  EXPECT_TRUE(robot->State & STT_JUMPING);
  EXPECT_TRUE(robot->State & STT_JUMP);
  child.Frame(*robot);
  EXPECT_TRUE(robot->State & STT_JUMPING);
  EXPECT_FALSE(robot->State & STT_JUMP);

  robot->pivotFoot.y = 0;
  child.Frame(*robot);
  EXPECT_TRUE(robot->State & STT_LANDING);
  EXPECT_TRUE(robot->State & STT_LANDING_PIVOT);
  // Rule A does not take the landing without its mode bit.
  EXPECT_EQ(robot->jumpDowns, 0);

  // Thrown into flight: jumping for one tick, the body bit taken.
  robot->body.Set(BODY_THROWN);
  // UpdateState is called alone so that no order acts on the flight. The pivot foot is on the
  // ground here, yet the thrown bit makes it count as not touching; since the bit is used up, the
  // second call finds the robot standing again.
  robot->UpdateState(true);
  EXPECT_TRUE(robot->State & STT_JUMPING);
  EXPECT_FALSE(robot->State & STT_TOUCHING_PIVOT);
  EXPECT_FALSE(robot->body.Test(BODY_THROWN));
  robot->UpdateState(true);
  EXPECT_FALSE(robot->State & STT_JUMPING);
}

// Bits 1 and 2 tell whether the velocity points up or down, and neither is set at 0. Bit 4 needs
// the pivot foot on the ground. Bit 8 needs RULE_SAGITTAL and a foothold on the other side of the
// plane from the free hip: the plane crosses z = -100 and the hip is at z = 100, so a foothold at
// z = 0 does not set it and one at z = -200 does.
TEST_F(WalkCycleTest, ContactWord) {
  // The plane holds the body's x and y axes' tips and the pivot foot
  // (0, 0, -100); the free hip is at (0, 800, 100). A heading of 200 to the
  // right moves the foothold from (0, 0, 0) to (0, 0, -200), across it.
  struct Case {
    uint32_t mode;
    double vy;
    double heading;
    uint32_t contact;
  } cases[] = {{0, 10, 0, 1 | 4},
               {0, -10, 0, 2 | 4},
               {0, 0, 200, 4},
               {RULE_SAGITTAL, 0, 0, 4},
               {RULE_SAGITTAL, 0, 200, 4 | 8},
               {RULE_SAGITTAL, -10, 200, 2 | 4 | 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.vy << " " << c.heading);
    auto robot = MakeRobot();
    robot->Mode = c.mode;
    robot->velocity = vctr3(0, c.vy, 0);
    robot->Direction = vctr3(0, 0, c.heading);
    robot->UpdateState(true);
    EXPECT_EQ(robot->Contact, c.contact);
  }
  // Only the pivot foot in the air: no bit 4.
  auto robot = MakeRobot();
  robot->pivotFoot.y = 5;
  robot->UpdateState(true);
  EXPECT_EQ(robot->Contact, 0u);
}

TEST_F(WalkCycleTest, PivotLandingUnderLandingEventJumpsDown) {
  auto robot = MakeRobot();
  robot->Mode |= RULE_LANDINGEVENT;
  child.Frame(*robot);
  robot->pivotFoot.y = 5;
  child.Frame(*robot);
  // Read after the flight frame; the jump-down must neither restart the clock at 0, as a pivot
  // change does, nor add its own interval.
  const double clock = robot->Clock;
  robot->pivotFoot.y = 0;
  child.Frame(*robot);
  EXPECT_EQ(robot->Order, ORD_JUMPDOWN);
  EXPECT_EQ(robot->jumpDowns, 1);
  EXPECT_EQ(robot->StepCounter, 1);
  // A jump-down keeps the clock running from before the flight.
  EXPECT_DOUBLE_EQ(robot->Clock, clock);
}

// Timer modes 0 and 2 both hold the walk. STT_START still being the whole state shows that the
// step returned before the state update, not merely before the legs moved.
TEST_F(WalkCycleTest, StoppedTimerChangesNothing) {
  auto robot = MakeRobot();
  child.timer.SetMode(0);
  child.Frame(*robot);
  child.timer.SetMode(2);
  child.Frame(*robot);
  EXPECT_EQ(robot->State, STT_START);
  EXPECT_EQ(robot->TraceTick, 0);
  EXPECT_EQ(robot->legSteps, 0);
}

TEST_F(WalkCycleTest, ClockEqualToThePeriodIsNotCycleTime) {
  auto robot = MakeRobot();
  robot->Clock = 0.5;
  robot->UpdateState(true);
  EXPECT_TRUE(robot->State & STT_TOUCHDOWNTIME);
  EXPECT_FALSE(robot->State & STT_CYCLETIME);
  // Just past the period is enough. Eight ticks of 0.0625 reach 0.5 exactly, so counting equality
  // as cycle time would change the pivot one tick early.
  robot->Clock = 0.5000001;
  robot->UpdateState(true);
  EXPECT_TRUE(robot->State & STT_CYCLETIME);
}

// The words are set by hand, so a row tests the decision alone. Rows with several conditions fix
// their rank: start beats the fall zone, and the fall zone beats the cycle end. The mass point
// event needs both out bits. With RULE_MPEVENT but no RULE_CYCLEEVENT, a touch-down from act 0 is
// withheld while an approach still goes out.
TEST_F(WalkCycleTest, RuleATable) {
  auto robot = MakeRobot();
  struct Row {
    const char* name;
    uint32_t state;
    uint32_t act;
    uint32_t mode;
    uint32_t order;
  };
  const uint32_t A = RULE_A;
  const Row rows[] = {
      {"start", STT_START | STT_FALLDOWNZONE, 0, A, ORD_LIFT},
      {"fall zone", STT_FALLDOWNZONE | STT_CYCLETIME, 0, A | RULE_CYCLEEVENT, ORD_RESET},
      {"lower", STT_MPLOWER, 0, A | RULE_RESETLOWER, ORD_RESET},
      {"lower without bit", STT_MPLOWER, ACT_LIFT, A, ORD_NOORD},
      {"cycle", STT_CYCLETIME, 0, A | RULE_CYCLEEVENT, ORD_CHANGEPIVOT},
      {"cycle without bit", STT_CYCLETIME, 0, A, ORD_NOORD},
      {"mp event", STT_MP_OUTAREA | STT_MP_OUTMOVE, ACT_LIFT, A | RULE_MPEVENT | RULE_CYCLEEVENT, ORD_CHANGEPIVOT},
      {"mp out only", STT_MP_OUTAREA | STT_LIFTUPTIME, ACT_LIFT, A | RULE_MPEVENT, ORD_NOORD},
      {"pivot lands", STT_LANDING_PIVOT | STT_LANDING_FREE, 0, A | RULE_LANDINGEVENT, ORD_JUMPDOWN},
      {"free lands", STT_LANDING_FREE | STT_TOUCHDOWNTIME, 0, A | RULE_LANDINGEVENT, ORD_CHANGEPIVOT},
      {"leg area", STT_OVERLEGAREA, 0, A | RULE_LEGAREAEVENT, ORD_CHANGEPIVOT},
      {"eq trace", STT_TOUCHDOWNTIME, 0, A | RULE_EQTRACE, ORD_REAPPROACH},
      {"touch down", STT_TOUCHDOWNTIME, ACT_APPROACH, A, ORD_TOUCHDOWN},
      {"landing on", STT_TOUCHDOWNTIME, ACT_LANDING, A, ORD_NOORD},
      {"eq correct", STT_LIFTDOWNTIME, ACT_APPROACH, A | RULE_EQCORRECT, ORD_REAPPROACH},
      {"approach", STT_LIFTDOWNTIME, ACT_LIFT, A, ORD_APPROACH},
      {"approach on", STT_LIFTDOWNTIME, ACT_APPROACH, A, ORD_NOORD},
      {"lift", STT_LIFTUPTIME, ACT_LANDING, A, ORD_LIFT},
      {"retouch", STT_LANDING_FREE | STT_TOUCHDOWNTIME, ACT_LANDING, A | RULE_RETOUCH, ORD_RETOUCHDOWN},
      {"both rules: A", STT_LIFTUPTIME, 0, A | RULE_B, ORD_LIFT},
      {"cut touch down", STT_TOUCHDOWNTIME, 0, A | RULE_MPEVENT, ORD_NOORD},
      {"cut approach off", STT_LIFTDOWNTIME, 0, A | RULE_MPEVENT, ORD_APPROACH},
      {"no cut with cycle", STT_TOUCHDOWNTIME, 0, A | RULE_MPEVENT | RULE_CYCLEEVENT, ORD_TOUCHDOWN},
      {"no control", STT_START, 0, A | RULE_NOCONTROL, ORD_NOORD},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    robot->State = r.state;
    robot->Act = r.act;
    robot->Mode = r.mode;
    // One robot serves the whole table and DecideOrder writes State and Order, so the words must
    // be set anew for each row.
    robot->Order = ORD_NOORD;
    EXPECT_EQ(robot->DecideOrder(), r.order);
    EXPECT_EQ(robot->Order, r.order);
    if (!(r.mode & RULE_NOCONTROL)) {
      // Deciding uses up the start bit and marks that rule A was in charge; with RULE_NOCONTROL
      // neither is checked.
      EXPECT_FALSE(robot->State & STT_START);
      EXPECT_TRUE(robot->State & STT_RULEA_PERMIT);
    }
  }
}

// Rule B shares the start, reset, cycle and mass point rows with rule A but takes no notice of
// landings or of the two equilibrium bits. A phase order is given once: with ACT_LIFT already set,
// lift-up time yields no order.
TEST_F(WalkCycleTest, RuleBTable) {
  auto robot = MakeRobot();
  struct Row {
    const char* name;
    uint32_t state;
    uint32_t act;
    uint32_t mode;
    uint32_t order;
  };
  const uint32_t B = RULE_B;
  const Row rows[] = {
      {"start", STT_START, 0, B, ORD_LIFT},
      {"fall zone", STT_FALLDOWNZONE, 0, B, ORD_RESET},
      {"lower", STT_MPLOWER, 0, B | RULE_RESETLOWER, ORD_RESET},
      {"cycle", STT_CYCLETIME, 0, B | RULE_CYCLEEVENT, ORD_CHANGEPIVOT},
      {"mp event", STT_MP_OUTAREA | STT_MP_OUTMOVE, 0, B | RULE_MPEVENT | RULE_CYCLEEVENT, ORD_CHANGEPIVOT},
      {"landings ignored", STT_LANDING_PIVOT | STT_LANDING_FREE, ACT_LANDING, B | RULE_LANDINGEVENT, ORD_NOORD},
      {"eq trace ignored", STT_TOUCHDOWNTIME, ACT_LANDING, B | RULE_EQTRACE, ORD_NOORD},
      {"touch down", STT_TOUCHDOWNTIME, 0, B, ORD_TOUCHDOWN},
      {"approach", STT_LIFTDOWNTIME, 0, B | RULE_EQCORRECT, ORD_APPROACH},
      {"lift", STT_LIFTUPTIME, 0, B, ORD_LIFT},
      {"lift on", STT_LIFTUPTIME, ACT_LIFT, B, ORD_NOORD},
      {"cut touch down", STT_TOUCHDOWNTIME, 0, B | RULE_MPEVENT, ORD_NOORD},
      {"no rule", STT_START, 0, 0, ORD_NOORD},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    robot->State = r.state;
    robot->Act = r.act;
    robot->Mode = r.mode;
    robot->Order = ORD_NOORD;
    EXPECT_EQ(robot->DecideOrder(), r.order);
    EXPECT_FALSE(robot->State & STT_RULEA_PERMIT);
  }
}

TEST_F(WalkCycleTest, ForcedOrdersComeFirst) {
  auto robot = MakeRobot();
  // A forced pivot change wins over a fall.
  robot->State = STT_FALLDOWN | STT_LIFTUPTIME;
  // An opposite command is planted first, to show that the pivot change command replaces it.
  robot->Act = ACT_RESETCMD;
  robot->ForceOrder(ORD_CHANGEPIVOT);
  EXPECT_EQ(robot->Order, ORD_CHANGEPIVOT | ORD_FORCED);
  EXPECT_EQ(robot->DecideOrder(), ORD_CHANGEPIVOT);
  EXPECT_TRUE(robot->Act & ACT_PVTCHENGECMD);
  EXPECT_FALSE(robot->Act & ACT_RESETCMD);
  // The stored word keeps the forced bit until the step has recorded it.
  EXPECT_EQ(robot->Order, ORD_CHANGEPIVOT | ORD_FORCED);

  // A fall resets whatever the mode word, even without automatic orders.
  robot->Mode = RULE_NOCONTROL;
  // The forced pivot change is still stored and would win over the fall, so it has to be cleared
  // first.
  robot->Order = ORD_NOORD;
  robot->State = STT_FALLDOWN;
  EXPECT_EQ(robot->DecideOrder(), ORD_RESET);
  EXPECT_FALSE(robot->State & STT_FALLDOWN);

  // Through the step: the forced reset is carried out and counted.
  robot->ForceOrder(ORD_RESET);
  child.Frame(*robot);
  EXPECT_TRUE(robot->Act == 0);  // the reset cleared the act word
  EXPECT_EQ(robot->WalkCount, 1);
  EXPECT_EQ(robot->State, STT_START);
}

TEST_F(WalkCycleTest, AFallEndsTheWalkThroughReset) {
  auto robot = MakeRobot();
  for (int i = 0; i < 4; ++i) child.Frame(*robot);
  const int setups = robot->setups;
  // A play time well away from 0 makes its restart visible: the reset sets it to 0 and the same
  // frame then adds 0.0625.
  child.timer.SetCounter(3.5);
  robot->body.Set(BODY_FALLEN);
  child.Frame(*robot);
  ASSERT_EQ(client.resets.size(), 1u);
  EXPECT_EQ(client.resets[0], robot.get());
  EXPECT_EQ(client.ResetRobot.GetRaw(), robot.get());
  EXPECT_EQ(child.ResetRobot.GetRaw(), robot.get());
  // The view's play time starts again (the frame then adds its interval).
  EXPECT_DOUBLE_EQ(child.timer.GetCounter(), 0.0625);
  EXPECT_EQ(robot->WalkCount, 1);
  EXPECT_EQ(robot->setups, setups + 1);
  EXPECT_EQ(robot->State, STT_START);
  EXPECT_EQ(robot->Clock, 0.0);
  // Default option word: no trace or record files opened.
  EXPECT_EQ(client.traceOpens, 0);
  EXPECT_EQ(client.recordOpens, 0);
}

// With a count of 10 the first eleven updates leave the fall bit clear and the twelfth sets it.
// The mass point is 500 to the side of the pivot foot and moves further out at 100, which keeps
// both out bits set throughout. Neither rule bit is in Mode, so the reset comes from the fall
// itself.
TEST_F(WalkCycleTest, MassPointEventCountsTowardAFall) {
  GetSettings().MpEventCount = 10;
  auto robot = MakeRobot();
  robot->Mode = RULE_MPEVENT;
  robot->massPoint = vctr3(500, 800, -100);
  robot->velocity = vctr3(100, 0, 0);
  for (int i = 1; i <= 11; ++i) {
    robot->UpdateState(true);
    ASSERT_TRUE(robot->State & STT_MP_OUTAREA);
    ASSERT_TRUE(robot->State & STT_MP_OUTMOVE);
    ASSERT_FALSE(robot->State & STT_FALLDOWN) << i;
  }
  robot->UpdateState(true);
  EXPECT_TRUE(robot->State & STT_FALLDOWN);
  EXPECT_EQ(robot->DecideOrder(), ORD_RESET);

  // Without automatic orders the event never counts as a fall.
  robot->Mode = RULE_MPEVENT | RULE_NOCONTROL;
  // Fifteen updates are more than the twelve that led to a fall above; the earlier fall bit was
  // already used up by DecideOrder.
  for (int i = 0; i < 15; ++i) robot->UpdateState(true);
  EXPECT_FALSE(robot->State & STT_FALLDOWN);
}

// Mode 2 starts the lift within the frame that changes the pivot, so the act word shows it at
// once. Mode 1 leaves a forced lift in the order word instead, for the next frame to take.
TEST_F(WalkCycleTest, LiftUpModeStartsTheLiftWithThePivotChange) {
  GetSettings().LiftUpMode = 2;
  auto robot = MakeRobot();
  robot->Act = ACT_LANDING;
  robot->ForceOrder(ORD_CHANGEPIVOT);
  child.Frame(*robot);
  EXPECT_TRUE(robot->Act & ACT_LIFT);

  GetSettings().LiftUpMode = 1;
  robot->ForceOrder(ORD_CHANGEPIVOT);
  child.Frame(*robot);
  EXPECT_EQ(robot->Order, ORD_LIFT | ORD_FORCED);
}

TEST_F(WalkCycleTest, UndefinedOrderIsReportedAndDoesNotMove) {
  auto robot = MakeRobot();
  // The answer must be queued before the frame, because the message box is opened inside the step.
  robottest::Boxes().Push(IDOK);
  robot->ForceOrder(ORD_STOP);
  child.Frame(*robot);
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].text, "定義されていない制御コマンドです。");
  EXPECT_EQ(robot->legSteps, 0);
  // The box held the view's timer.
  EXPECT_EQ(child.holds, 1);
  EXPECT_EQ(child.unholds, 1);
}

// The random period applies while StepCounter is 0 and RULE_RANDOMFIRST is set. With a base of 1
// the result is 0.0, with a base of 100 it lies from 0 up to but not including 0.5, and from the
// first counted step on the full 0.5 is used.
TEST_F(WalkCycleTest, CycleTimeAndItsRandomFirstStep) {
  auto robot = MakeRobot();
  robot->Mode |= RULE_RANDOMFIRST;
  GetSettings().RandomBase1stStep = 1;
  robot->RandomizePhase();
  EXPECT_EQ(robot->GetCycleTime(), 0.0);
  robot->StepCounter = 1;
  EXPECT_EQ(robot->GetCycleTime(), 0.5);

  // No steps to draw from: the whole period.
  GetSettings().RandomBase1stStep = 0;
  robot->RandomizePhase();
  EXPECT_EQ(robot->StepCounter, 0);
  EXPECT_EQ(robot->GetCycleTime(), 0.5);

  GetSettings().RandomBase1stStep = 100;
  robot->RandomizePhase();
  EXPECT_GE(robot->GetCycleTime(), 0.0);
  EXPECT_LT(robot->GetCycleTime(), 0.5);
  robot->Mode &= ~RULE_RANDOMFIRST;
  EXPECT_EQ(robot->GetCycleTime(), 0.5);

  robot->StepCounter = 3;
  // Setting the period also replaces FirstCycleTime but leaves the step count alone;
  // GetInitialCycleTime keeps answering with the 0.5 from the settings.
  EXPECT_EQ(robot->SetCycleTime(0.8), 0.8);
  EXPECT_EQ(robot->FirstCycleTime, 0.8);
  EXPECT_EQ(robot->StepCounter, 3);
  EXPECT_EQ(robot->GetInitialCycleTime(), 0.5);
}

TEST_F(WalkCycleTest, CentrifugalVector) {
  auto robot = MakeRobot();
  // Mass point 800 above the pivot foot, moving sideways at 400 mm/s:
  // 400^2 / 800 = 200 mm/s^2 along the pendulum.
  robot->massPoint = vctr3(0, 800, -100);
  robot->velocity = vctr3(400, 0, 0);
  // Passing true computes the vector into Centrifugal; passing false reports it, and gives zero
  // unless STT_OVEROUTFORTH is set.
  robot->GetCentrifugalVector(true);
  EXPECT_NEAR(robot->Centrifugal.y, 200, 1e-9);
  // Reported only while it lifts the leg.
  EXPECT_EQ(Vec(robot->GetCentrifugalVector(false)), Vec(vctr3(0, 0, 0)));
  // Ten times the speed gives a hundred times the acceleration, 4000^2 / 800 = 20000, enough for
  // UpdateState to set the bit that lets the vector be reported.
  robot->velocity = vctr3(4000, 0, 0);
  robot->UpdateState(true);
  EXPECT_TRUE(robot->State & STT_OVEROUTFORTH);
  EXPECT_NEAR(robot->GetCentrifugalVector(false).y, 20000, 1e-6);

  // A pendulum of zero length.
  robot->massPoint = robot->pivotFoot;
  robot->GetCentrifugalVector(true);
  EXPECT_EQ(Vec(robot->Centrifugal), Vec(vctr3(0, 0, 0)));
}

}  // namespace
