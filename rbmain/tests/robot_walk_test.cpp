// Default robots walking by themselves through the walk controller.
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

class RobotWalkTest : public RobotTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(RobotWalkTest, WalksForwardChangingPivotWithoutFalling) {
  // A whole first step, so that every run is the same run.
  GetSettings().RandomBase1stStep = 0;
  ResetCountingClient client;
  RobotChild child;
  Bird_Man_Robot* robot = CreateRobot(client, 0, GetParam());
  robot->PtRoboChild.Set(&child, 0);
  robot->SetDirection(vctr3(std::getenv("DX") ? std::atof(std::getenv("DX")) : 100, 0, 0, 1));
  const vctr3 start = robot->GetMassPoint(false);
  const double dt = child.timer._GetInterval();
  const int ticks = static_cast<int>(std::ceil(20.0 / dt));
  int lastSteps = robot->StepCounter;
  for (int i = 0; i < ticks; ++i) {
    robot->Step(child.timer);
    child.timer.AdvanceCounter();
    const vctr3 mp = robot->GetMassPoint(false);
    ASSERT_TRUE(Finite(mp)) << "tick " << i;
    ASSERT_TRUE(Finite(robot->GetVelosityVectorW())) << "tick " << i;
    if (i % 100 == 0 || robot->StepCounter != lastSteps)
      std::printf("%s t=%.2f steps=%d mp=(%.1f %.1f %.1f) v=(%.1f %.1f %.1f) state=%x resets=%d\n",
                  KindName(GetParam()), i * dt, robot->StepCounter, mp.x, mp.y, mp.z, robot->MassVelocity.x,
                  robot->MassVelocity.y, robot->MassVelocity.z, robot->State, client.resets);
    lastSteps = robot->StepCounter;
  }
  const vctr3 end = robot->GetMassPoint(false);
  EXPECT_EQ(client.resets, 0);
  EXPECT_GT(end.x - start.x, 100.0);
  EXPECT_GT(robot->StepCounter, 20.0 / robot->CycleTime * 0.5);
  client.PtRobots[0].Get()->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Kinds, RobotWalkTest, ::testing::Values(Kind::Bird, Kind::Human, Kind::Dinosaur),
                         [](const auto& info) { return std::string(KindName(info.param)); });

}  // namespace
