// Steering every robot from the joystick.
#include <gtest/gtest.h>

#include "rbmain/tests/robottestkit.h"
#include "rbmain/view/persview_steer.h"

using namespace robottest;

namespace {

// Slots 0 and 6 hold a bird each, with a gap between them, so the tests can tell steering of every
// robot from steering of the focus robot alone. R is read once from the focus robot's mass point
// and scales the stick deflection in the expected directions.
class JoyStickSteerTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    focus = CreateRobot(client, 0, Kind::Bird);
    other = CreateRobot(client, 6, Kind::Bird);
    focus->SetDirection(vctr3(10, 20, 30, 1));
    R = focus->GetMassPointPTW(false).norm(true);
  }
  RobotClient client;
  Bird_Man_Robot* focus = nullptr;
  Bird_Man_Robot* other = nullptr;
  double R = 0;
};

TEST_F(JoyStickSteerTest, TheStickDrivesOrLiftsEveryRobotAlike) {
  ASSERT_GT(R, 1.0);
  struct Case {
    StickReading stick;
    vctr3 expected;
  } cases[] = {
      // Stick right and pushed: sideways and forward; the height stays.
      {{0.5, -0.25, false, false}, vctr3(0.25 * R, 20, 0.5 * R, 1)},
      // A2 down: the stick sets the height only.
      {{0.5, -0.25, false, true}, vctr3(10, 0.25 * R, 30, 1)},
      {{0.0, 0.0, false, true}, vctr3(10, 0, 30, 1)},
  };
  for (const Case& c : cases) {
    // The first case overwrites x and z, so the start direction is set again for the cases that
    // expect 10 and 30.
    focus->SetDirection(vctr3(10, 20, 30, 1));
    StickButtons buttons;
    SteerRobots(client, c.stick, buttons);
    // Only the focus robot was given a direction, so the other one can match only by taking over
    // its result.
    for (Walk* w : {static_cast<Walk*>(focus), static_cast<Walk*>(other)}) {
      EXPECT_NEAR(w->Direction.x, c.expected.x, 1e-9);
      EXPECT_NEAR(w->Direction.y, c.expected.y, 1e-9);
      EXPECT_NEAR(w->Direction.z, c.expected.z, 1e-9);
      EXPECT_EQ(w->Direction.t, 1);
    }
  }
}

// With no deflection and no height the direction would have zero length; (1, 0, 0) takes its
// place.
TEST_F(JoyStickSteerTest, ACentredStickStillDrivesForward) {
  focus->SetDirection(vctr3(10, 0, 30, 1));
  StickButtons buttons;
  SteerRobots(client, StickReading{}, buttons);
  EXPECT_DOUBLE_EQ(other->Direction.x, 1.0);
  EXPECT_DOUBLE_EQ(other->Direction.y, 0.0);
  EXPECT_DOUBLE_EQ(other->Direction.z, 0.0);
}

TEST_F(JoyStickSteerTest, HoldingA1FreezesOrdersAndReleasingItChangesEveryPivot) {
  StickButtons buttons;
  StickReading down;
  down.a1 = true;
  SteerRobots(client, down, buttons);
  for (Walk* w : {static_cast<Walk*>(focus), static_cast<Walk*>(other)}) {
    EXPECT_TRUE(w->Mode & 0x800);
    EXPECT_NE(w->Order, 0x80000000u | ORD_CHANGEPIVOT);
  }
  // The second reading with A1 still down is a hold, not a new press.
  SteerRobots(client, down, buttons);
  EXPECT_TRUE(buttons.holding);

  SteerRobots(client, StickReading{}, buttons);
  for (Walk* w : {static_cast<Walk*>(focus), static_cast<Walk*>(other)}) {
    EXPECT_FALSE(w->Mode & 0x800);
    EXPECT_EQ(w->Order, 0x80000000u | ORD_CHANGEPIVOT);
  }
  EXPECT_FALSE(buttons.holding);
  EXPECT_FALSE(buttons.previousA1);
}

// Slot 6 is filled but the focus slot is not: the call leaves before it touches a robot or records
// the button.
TEST_F(JoyStickSteerTest, AnEmptyFocusSlotSteersNothing) {
  client.CurrentRobot = 3;
  StickButtons buttons;
  StickReading down;
  down.a1 = true;
  SteerRobots(client, down, buttons);
  EXPECT_FALSE(other->Mode & 0x800);
  EXPECT_FALSE(buttons.previousA1);
}

}  // namespace
