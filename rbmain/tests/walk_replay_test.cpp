// A recorded walk replays as it was recorded, whatever the play speeds at
// recording and at replay: Play (the base interval) and ">>" (ten times it,
// five frames a call), and a recording whose speed changed on the way.
#include <cmath>
#include <string>
#include <vector>

#include "rbmain/birdman.h"
#include "rbmain/tests/robotstandins.h"
#include "rbmain/tests/walktestkit.h"

using namespace walktest;

namespace {

constexpr double kSeconds = 20;

// One row of the mass-point record: the play time, the mass point and its
// velocity, as the main view writes it for every frame.
struct Row {
  double time;
  vctr3 massPoint, velocity;
};

struct Speed {
  const char* name;
  double SettingsRecord::*mag;
};
const Speed kPlay{"play", &SettingsRecord::Mag_Play};
const Speed kFast{"fast", &SettingsRecord::Mag_FFRew};

struct SpeedCase {
  robottest::Kind kind;
  double heading;  // mm per step, steered left and right while recording
  Speed record, switchTo, replay;  // the recording changes to switchTo half-way
};

class ReplaySpeedTest : public WalkTest, public ::testing::WithParamInterface<SpeedCase> {
 protected:
  void SetUp() override {
    WalkTest::SetUp();
    GetSettings().DebagMoniter = 0;
    GetSettings().RandomBase1stStep = 0;
  }
  // The view's play timer at a speed, as its play buttons set it.
  void PlayAt(const Speed& speed) {
    child.timer.SetBaseInterval(GetSettings().PersBaseInterval);
    child.timer.SetMag(GetSettings().*speed.mag);
  }
  // One frame of the main view: the play time moves on to the tick's end,
  // then the robot's tick and its record row. False when the walk ended.
  bool Frame(Bird_Man_Robot& robot, double heading, std::vector<Row>& rows) {
    if (heading != 0) {
      const double turn = std::sin(robot.PlayTime() / 7.0);
      robot.SetDirection(vctr3(heading, 0, 0.5 * heading * turn, 1));
    }
    const int32_t runs = robot.WalkCount;
    child.timer.AdvanceCounter();
    robot.Step(child.timer);
    if (robot.WalkCount != runs) return false;
    rows.push_back({robot.PlayTime(), robot.GetMassPoint(false), robot.GetVelosityVectorW()});
    return true;
  }
  TestClient client;
  TestChild child;
};

// The time of the next-to-last order line: reading the last one ends the
// replay, and the walk's own rule goes on from there.
double ReplayEnd(const std::string& text) {
  const size_t at = text.rfind("\nORD_", text.rfind("\nORD_") - 1);
  return Walk::ReadLineTime(text.c_str() + at + 1);
}

TEST_P(ReplaySpeedTest, TheMassPointRecordMatchesFrameByFrame) {
  const SpeedCase& c = GetParam();
  Bird_Man_Robot* robot = robottest::CreateRobot(client, 0, c.kind);
  robot->PtRoboChild.Set(&child, 0);
  PlayAt(c.record);
  client.Flag.Set(APL_RECORD);
  robot->OrderReset(true);
  std::vector<Row> recorded;
  while (child.timer.GetCounter() < kSeconds) {
    if (child.timer.GetCounter() >= kSeconds / 2) PlayAt(c.switchTo);
    ASSERT_TRUE(Frame(*robot, c.heading, recorded)) << "the robot fell while recording, frame " << recorded.size();
  }
  client.Flag.Clear(APL_RECORD);
  client.CommandRecord.close();
  const std::string commands = robottest::ReadFile(client.recordName);
  const double until = ReplayEnd(commands);

  robot->SetDirection(vctr3(0, 0, 0, 1));
  PlayAt(c.replay);
  ASSERT_TRUE(client.OpenWalkCommandFile(client.recordName.c_str()));
  robottest::Boxes().Push(IDYES);  // the end of the file: go on without it
  std::vector<Row> replayed;
  while (replayed.size() < recorded.size() && recorded[replayed.size()].time < until)
    ASSERT_TRUE(Frame(*robot, 0, replayed)) << "the robot fell in the replay, frame " << replayed.size();

  ASSERT_GT(replayed.size(), recorded.size() * 9 / 10);
  for (size_t i = 0; i < replayed.size(); ++i) {
    const Row &a = recorded[i], &b = replayed[i];
    ASSERT_EQ(a.time, b.time) << "frame " << i;
    ASSERT_LT((a.massPoint - b.massPoint).norm(), 1e-6) << "frame " << i << " at " << a.time;
    ASSERT_LT((a.velocity - b.velocity).norm(), 1e-6) << "frame " << i << " at " << a.time;
  }
}

std::vector<SpeedCase> Cases() {
  std::vector<SpeedCase> cases;
  const std::pair<robottest::Kind, double> kinds[] = {
      {robottest::Kind::Bird, 20}, {robottest::Kind::Human, 20}, {robottest::Kind::Dinosaur, 100}};
  for (const auto& [kind, heading] : kinds) {
    for (const Speed& record : {kPlay, kFast})
      for (const Speed& replay : {kPlay, kFast}) cases.push_back({kind, heading, record, record, replay});
    cases.push_back({kind, heading, kPlay, kFast, kPlay});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Speeds, ReplaySpeedTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
  const SpeedCase& c = info.param;
  std::string name = std::string(robottest::KindName(c.kind)) + "_recorded_" + c.record.name;
  if (c.switchTo.mag != c.record.mag) name += std::string("_then_") + c.switchTo.name;
  return name + "_replayed_" + c.replay.name;
});

}  // namespace
