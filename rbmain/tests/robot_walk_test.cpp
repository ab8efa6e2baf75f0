// Default robots walking by themselves: registry, client and view stand-ins,
// Walk::Step at the play timer's base interval for 20 simulated seconds.
#include <cmath>

#include "rbmain/tests/robottestkit.h"

using namespace robottest;

namespace {

class ResetCountingClient : public RobotClient {
 public:
  int RobotReset(Walk* robot) override {
    ++resets;
    return RobotClient::RobotReset(robot);
  }
  int resets = 0;
};

struct WalkCase {
  Kind kind;
  double heading;  // mm per step, as the view's steering sets it
  double forward;  // least progress along x in 20 s
};

class RobotWalkTest : public RobotTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(RobotWalkTest, ChangesPivotEveryCycleWithoutNaN) {
  const WalkCase& c = GetParam();
  // A whole first step, so that every run is the same run.
  GetSettings().RandomBase1stStep = 0;
  ResetCountingClient client;
  RobotChild child;
  Bird_Man_Robot* robot = CreateRobot(client, 0, c.kind);
  robot->PtRoboChild.Set(&child, 0);
  robot->SetDirection(vctr3(c.heading, 0, 0, 1));
  const vctr3 start = robot->GetMassPoint(false);
  const double dt = child.timer._GetInterval();
  ASSERT_DOUBLE_EQ(dt, GetSettings().PersBaseInterval);
  const int ticks = static_cast<int>(std::ceil(20.0 / dt));
  int changes = 0, longest = 0, sinceChange = 0;
  for (int i = 0; i < ticks; ++i) {
    const int32_t before = robot->StepCounter;
    robot->Step(child.timer);
    child.timer.AdvanceCounter();
    ASSERT_TRUE(Finite(robot->GetMassPoint(false))) << "tick " << i;
    ASSERT_TRUE(Finite(robot->GetVelosityVectorW())) << "tick " << i;
    ASSERT_TRUE(Finite(robot->GetFreeFootPoint())) << "tick " << i;
    if (robot->StepCounter > before) {
      ++changes;
      sinceChange = 0;
    } else if (++sinceChange > longest) {
      longest = sinceChange;
    }
  }
  // One step in about the cycle time.
  const double cycles = 20.0 / robot->CycleTime;
  EXPECT_GT(changes, 0.8 * cycles);
  EXPECT_LT(longest * dt, 2 * robot->CycleTime);
  EXPECT_EQ(client.resets, 0);
  EXPECT_GT(robot->GetMassPoint(false).x - start.x, c.forward);
  // Upright: the mass point stays well above the ground.
  EXPECT_GT(robot->GetMassPoint(false).y, 0.5 * start.y);
}

const WalkCase kWalks[] = {
    {Kind::Bird, 20, 100},
    {Kind::Human, 20, 100},
    {Kind::Dinosaur, 100, 100},
};

INSTANTIATE_TEST_SUITE_P(Kinds, RobotWalkTest, ::testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(KindName(info.param.kind)); });

}  // namespace
