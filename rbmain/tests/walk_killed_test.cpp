// A recording killed at random moments: a process of its own records a
// steered walk (its mass-point record and its walk commands, written as the
// program writes them) and is killed with SIGKILL. Each file then ends
// where one of its lines ends, holding exactly what the whole recording
// holds up to there, and the killed walk command file replays the walk as
// it was recorded, as far as the file goes.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "rbmain/birdman.h"
#include "rbmain/tests/robotstandins.h"
#include "rbmain/tests/walktestkit.h"
#include "rbmain/walkdefs.h"

namespace walkkilled {

using robottest::ReadFile;

constexpr const char* kTrace = "killed.rcd";
constexpr const char* kCommands = "killed.wcm";
constexpr int kTicks = 3000;

// A client whose records are files, opened and headed as the program heads
// them (with a fixed first line in place of the time).
class FileClient : public robottest::RobotClient {
 public:
  int OpenTraceFile(int, int) override {
    TraceFile.Open(kTrace);
    TraceFile << "recorded\n" << "X:FRONT Y:UP Z:RIGHT" << '\n' << "Time Mp.x Mp.y Mp.z Mp.t Mv.x Mv.y Mv.z Mv.t";
    TraceFile.Flush();
    return 0;
  }
  int OpenCommandRecordFile() override {
    CommandRecord.Open(kCommands);
    CommandRecord << "recorded\n" << __ProgramName() << '\n' << "Duror Control Command History" << "\n\n"
                  << GetSettings().RoboWalkFileStart;
    CommandRecord.Flush();
    return 0;
  }
};

struct Row {
  double time;
  vctr3 massPoint, velocity;
};

class KilledRecording : public walktest::WalkTest {
 protected:
  void SetUp() override {
    WalkTest::SetUp();
    GetSettings().DebagMoniter = 0;
    GetSettings().RandomBase1stStep = 0;
  }

  // A robot steered left and right walks and records both files; the rows
  // it walked, when asked for. At tick `stop` the process stops itself, to
  // be killed there.
  static void Record(std::vector<Row>* rows, int stop = -1) {
    FileClient client;
    robottest::RobotChild child;
    Bird_Man_Robot* robot = robottest::CreateRobot(client, 0, robottest::Kind::Bird);
    robot->PtRoboChild.Set(&child, 0);
    client.Flag.Assign(APL_TRACEFILE | APL_RECORD);
    robot->OrderReset(true);
    for (int i = 0; i < kTicks; ++i) {
      if (i == stop) ::raise(SIGSTOP);
      robot->SetDirection(vctr3(20, 0, 10 * std::sin(child.timer.GetCounter() / 7.0), 1));
      child.timer.AdvanceCounter();
      client.StepRobots(child.timer);
      if (rows) rows->push_back({robot->PlayTime(), robot->GetMassPoint(false), robot->GetVelosityVectorW()});
    }
    client.TraceFile.close();
    client.CommandRecord.close();
    robot->PtRoboChild.Cls();
  }

  // The killed command file replayed to its end, where the walk goes on
  // by itself; the rows it walked until then.
  static std::vector<Row> Replay(const std::string& name) {
    robottest::RobotClient client;
    robottest::RobotChild child;
    Bird_Man_Robot* robot = robottest::CreateRobot(client, 0, robottest::Kind::Bird);
    robot->PtRoboChild.Set(&child, 0);
    std::vector<Row> rows;
    EXPECT_TRUE(client.OpenWalkCommandFile(name.c_str()));
    robottest::Boxes().Push(IDYES);  // the end of the file: go on without it
    for (int i = 0; i < 2 * kTicks && robottest::Boxes().Pending() > 0; ++i) {
      child.timer.AdvanceCounter();
      client.StepRobots(child.timer);
      rows.push_back({robot->PlayTime(), robot->GetMassPoint(false), robot->GetVelosityVectorW()});
    }
    EXPECT_EQ(robottest::Boxes().Pending(), 0u) << "the replay reached no end";
    robot->PtRoboChild.Cls();
    return rows;
  }
};

// The time of the last order line a replay carries out: the file's last
// line, ending no line, is not.
double ReplayEnd(const std::string& text) {
  const size_t at = text.rfind("\nORD_", text.rfind("\nORD_") - 1);
  return Walk::ReadLineTime(text.c_str() + at + 1);
}

TEST_F(KilledRecording, EveryFileEndsAtALineEndAndReplaysAsFarAsItGoes) {
  std::vector<Row> recorded;
  Record(&recorded);
  const std::string full[2] = {ReadFile(kTrace), ReadFile(kCommands)};
  ASSERT_GT(full[0].size(), 200000u);
  ASSERT_GT(full[1].size(), 30000u);

  // Kill moments spread over the recording, from a fixed seed: the child
  // stops itself at a chosen tick, wherever its writer's buffer stands then
  // (in the middle of a line or not), and is killed there. (A kill inside
  // the system's own write may still end it at a page of what it was handed:
  // that is the system's; the writer hands it whole lines only.)
  std::mt19937 random(50);
  std::uniform_int_distribution<int> tick(0, kTicks - 1);
  int cut = 0, replayed = 0;
  for (int kill = 0; kill < 12; ++kill) {
    SCOPED_TRACE(kill);
    std::filesystem::remove(kTrace);
    std::filesystem::remove(kCommands);
    const int stop = tick(random);
    const pid_t child = ::fork();
    if (child == 0) {
      Record(nullptr, stop);
      ::_exit(0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    const std::string kept[2] = {ReadFile(kTrace), ReadFile(kCommands)};
    for (int f = 0; f < 2; ++f) {
      ASSERT_LE(kept[f].size(), full[f].size());
      EXPECT_EQ(kept[f], full[f].substr(0, kept[f].size()));
      EXPECT_TRUE(kept[f].size() == full[f].size() || full[f][kept[f].size()] == '\n')
          << "cut inside a line: ..." << kept[f].substr(kept[f].size() > 60 ? kept[f].size() - 60 : 0);
      if (kept[f].size() < full[f].size()) ++cut;
    }
    // A killed command file replays exactly as far as its whole lines go.
    if (std::count(kept[1].begin(), kept[1].end(), '\n') < 10) continue;
    ++replayed;
    const double until = ReplayEnd(kept[1]);
    const std::vector<Row> rows = Replay(kCommands);
    size_t compared = 0;
    for (; compared < rows.size() && compared < recorded.size() && recorded[compared].time <= until; ++compared) {
      const Row &a = recorded[compared], &b = rows[compared];
      ASSERT_EQ(a.time, b.time) << "tick " << compared;
      ASSERT_LT((a.massPoint - b.massPoint).norm(), 1e-6) << "tick " << compared << " at " << a.time;
      ASSERT_LT((a.velocity - b.velocity).norm(), 1e-6) << "tick " << compared << " at " << a.time;
    }
    EXPECT_GT(compared, 0u);
    EXPECT_TRUE(compared == recorded.size() || recorded[compared].time > until) << "the replay ended early";
  }
  // The kills came while the files were being written.
  EXPECT_GT(cut, 12);
  EXPECT_GT(replayed, 3);
}

}  // namespace walkkilled
