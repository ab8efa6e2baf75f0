// Every frame of every robot is kept in exactly one mass-point record, in
// order, and each file holds one time line, however the runs end: Walk >
// Reset Walk, a fall, several runs in one tick, a walk command file loaded
// in the middle of a run, a replay's end answered Yes or No. Each walk.log
// line measures its run as the run's rows give it, and a replay's rows are
// its recording's. The records are read from the folder, as the user finds
// them.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/window/window.h"
#include "rbmain/app/tests/apptestkit.h"
#include "rbmain/app/tests/walkrecords.h"
#include "rbmain/walkdefs.h"

namespace runrecords {

using namespace apptest::menu;
using apptest::Row;
using apptest::Split;
using apptest::TwoDigits;

const std::vector<std::string> kBatch = {kSim, "一括操作(&A)"};
const std::vector<std::string> kStopControl = {"歩行制御(&B)", "制御停止"};
const std::vector<std::string> kEditRobot = {kFile, "ロボット(&R)", "ロボットデータ編集(&E)"};

// The Simulation menu's item of robot n (1 to 20).
std::vector<std::string> RobotItem(int n) {
  if (n < 10) return {kSim, "ロボット&" + std::to_string(n)};
  if (n == 10) return {kSim, "ロボット1&0"};
  return {kSim, "ロボット" + std::to_string(n)};
}

// The control box's play buttons and its accelerate button.
constexpr int kStop = 102, kPlay = 104, kAccelerate = 90;

using apptest::DrawingRoad;
using apptest::kMemory;
using apptest::kOpenGL;

// What the test saw happen, in order: a frame began; a robot kept a row of
// it; a robot's run ended (a walk.log line); a robot's walk started again
// without an end; new record files began.
struct Event {
  enum Kind { kFrame, kRow, kEnd, kRestart, kNewRecords } kind;
  int slot = -1;
};

class RunRecordsTest : public apptest::ShownFrameTest {
 protected:
  virtual DrawingRoad StartRoad() const { return kMemory; }
  virtual int SetWalkComFile() const { return 1; }
  void Configure(SettingsRecord& s) override {
    ShownFrameTest::Configure(s);
    s.UseWalkComFile = 1;
    s.RandomBase1stStep = 0;  // the walks do not depend on the clock
    s.ActOpenGL = StartRoad() == kOpenGL;
    s.SetWalkComFile = SetWalkComFile();
  }
  void SetUp() override {
    ShownFrameTest::SetUp();
    robottest::AnswerBoxesAsUser();
  }

  RobotPersWin* View() { return client->PersView(); }
  int32_t Runs(int slot) { return client->RobotAt(slot) ? client->RobotAt(slot)->WalkCount : -1; }
  void Click(int button) { apptest::PressControlButton(View(), button); }
  // A command chosen while the view stands, so that no frame comes unseen;
  // the boxes it shows are answered OK.
  void Command(const std::vector<std::string>& item, int boxes = 0) {
    for (int i = 0; i < boxes; ++i) robottest::Boxes().Push(IDOK);
    ASSERT_TRUE(Choose(item));
    EXPECT_EQ(robottest::Boxes().Pending(), 0u);
  }

  // One frame, the view's timer firing as its time coming would. The rows
  // it should leave: one for every robot that walked it, none for a robot
  // whose run ended in it; the first run that ends starts new records. A
  // replay's end answered No stops the view in the replaying robot's tick:
  // the robots after it walk no more of the frame.
  void Frame(int replaying = -1) {
    RobotPersWin* view = View();
    int32_t before[ManageRobot::MaxRobots];
    for (int i = 0; i < ManageRobot::MaxRobots; ++i) before[i] = Runs(i);
    ASSERT_TRUE(platform::FireTimer(view->HWindow, view->TimerId));
    view->UpdateWindow();
    const bool stopped = view->PlayTimer.GetMode() == 0;
    events.push_back({Event::kFrame});
    bool renewed = false;
    for (int i = 0; i < ManageRobot::MaxRobots; ++i) {
      if (before[i] < 0 || (stopped && replaying >= 0 && i > replaying)) continue;
      if (Runs(i) == before[i]) {
        events.push_back({Event::kRow, i});
        continue;
      }
      events.push_back({Event::kEnd, i});
      if (!renewed) events.push_back({Event::kNewRecords});
      renewed = true;
    }
  }
  // Plays the given frames at ＞, then stops.
  void Play(int frames) {
    Click(kPlay);
    for (int i = 0; i < frames; ++i) Frame();
    Click(kStop);
  }
  // Plays until the robot of the slot ends a run, at most `limit` frames.
  void PlayUntilTheRunEnds(int slot, int limit) {
    Click(kPlay);
    const int32_t runs = Runs(slot);
    for (int i = 0; i < limit && Runs(slot) == runs; ++i) Frame();
    Click(kStop);
    EXPECT_NE(Runs(slot), runs) << "robot " << slot + 1 << " ended no run";
  }

  // The number of a record file, from its name.
  static long Number(const std::string& name) { return std::stol(name.substr(4, name.size() - 8)); }
  // The mass-point records in the folder, by their numbers.
  static std::vector<std::string> RecordFiles() {
    std::vector<std::string> names;
    for (const std::string& name : robottest::FolderEntries("."))
      if (name.rfind("Bipd", 0) == 0 && name.size() > 8 && name.compare(name.size() - 4, 4, ".rcd") == 0)
        names.push_back(name);
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return Number(a) < Number(b); });
    return names;
  }

  // Each robot's rows, file by file, as the events place them.
  using Kept = std::map<int, std::vector<std::vector<Row>>>;
  // Reads every record and the walk log and checks them against what
  // happened: each file holds exactly the rows of the frames walked while it
  // was the newest, robot by robot in slot order; a frame's rows carry one
  // time, and the times of a file increase; each log line is the run's
  // robot, distance, time and speed as its rows give them. Answers each
  // robot's rows by file.
  Kept CheckRecords(double dt) {
    Kept kept;
    const std::vector<std::string> files = RecordFiles();
    const long sets =
        std::count_if(events.begin(), events.end(), [](const Event& e) { return e.kind == Event::kNewRecords; });
    EXPECT_EQ(static_cast<long>(files.size()), sets) << ::testing::PrintToString(files);
    if (static_cast<long>(files.size()) != sets) return kept;
    std::vector<std::vector<Row>> rows;
    for (const std::string& name : files) rows.push_back(apptest::Rows(robottest::ReadFile(name)));
    std::vector<std::string> log = Split(robottest::ReadFile(GetSettings().LogFile), '\n');
    if (!log.empty()) log.erase(log.begin());  // each line begins with its line break

    int file = -1;
    size_t at = 0, line = 0;
    std::map<int, std::vector<Row>> run;  // each robot's run so far
    double frameTime = NAN;
    for (const Event& e : events) {
      switch (e.kind) {
        case Event::kFrame:
          frameTime = NAN;
          break;
        case Event::kNewRecords:
          if (file >= 0) {
            EXPECT_EQ(at, rows[file].size()) << files[file] << " holds rows of no frame";
          }
          ++file;
          at = 0;
          frameTime = NAN;
          break;
        case Event::kRow: {
          if (file < 0 || at >= rows[file].size()) {
            ADD_FAILURE() << "robot " << e.slot + 1 << " walked a frame that " << (file < 0 ? "no record" : files[file])
                          << " does not keep";
            return kept;
          }
          const Row& r = rows[file][at];
          if (at > 0) {
            EXPECT_GE(r.time, rows[file][at - 1].time) << files[file] << " row " << at;
          }
          if (!std::isnan(frameTime)) {
            EXPECT_EQ(r.time, frameTime) << files[file] << " row " << at;
          }
          frameTime = r.time;
          ++at;
          run[e.slot].push_back(r);
          kept[e.slot].resize(files.size());
          kept[e.slot][file].push_back(r);
          break;
        }
        case Event::kRestart:
          run[e.slot].clear();
          break;
        case Event::kEnd: {
          if (line >= log.size()) {
            ADD_FAILURE() << "no walk.log line for the run robot " << e.slot + 1 << " ended";
            break;
          }
          const std::vector<std::string> f = Split(log[line++], '\t');
          if (f.size() != 12) {
            ADD_FAILURE() << "walk.log line " << line << ": " << log[line - 1];
            break;
          }
          const std::vector<Row>& mine = run[e.slot];
          double t = 0;
          for (size_t i = 0; i < mine.size(); ++i) t += dt;
          EXPECT_EQ(f[2], std::to_string(e.slot)) << "walk.log line " << line;
          EXPECT_EQ(f[7], TwoDigits(t) + " sec") << "walk.log line " << line << ", robot " << e.slot + 1;
          if (!mine.empty()) {
            const Row& last = mine.back();
            const double d = std::sqrt(last.values[0] * last.values[0] + last.values[2] * last.values[2]);
            EXPECT_EQ(f[6], TwoDigits(d) + " mm") << "walk.log line " << line << ", robot " << e.slot + 1;
            EXPECT_EQ(f[8], TwoDigits(d / t) + " mm/sec") << "walk.log line " << line << ", robot " << e.slot + 1;
          }
          run[e.slot].clear();
          break;
        }
      }
    }
    if (file >= 0) {
      EXPECT_EQ(at, rows[file].size()) << files[file] << " holds rows of no frame";
    }
    EXPECT_EQ(line, log.size()) << "walk.log has lines of runs that did not end";
    return kept;
  }

  std::vector<Event> events;
};

struct JourneyCase {
  const char* name;
  int robots;
  DrawingRoad road;
};

class RunRecords : public RunRecordsTest, public ::testing::WithParamInterface<JourneyCase> {
 protected:
  DrawingRoad StartRoad() const override { return GetParam().road; }
};

// One program through every ending, the robots' rows recorded throughout.
TEST_P(RunRecords, EveryFrameOfEveryRobotIsKeptOnceOnOneTimeLinePerFile) {
  const JourneyCase& c = GetParam();
  if (c.road == kOpenGL && !client->Option.Test(CLOPT_OGLREADY)) GTEST_SKIP() << "no OpenGL on this machine";
  ASSERT_NE(OpenMainView(), nullptr);
  ASSERT_EQ(View()->IsOpenGL(), c.road == kOpenGL);
  Command(kRecordData, 1);
  events.push_back({Event::kNewRecords});

  // Robot 1 alone steered and recorded: its walk command record and its run's
  // mass-point record carry one number.
  Command(kRecordWalkCommand, 1);
  events.push_back({Event::kEnd, 0});
  events.push_back({Event::kNewRecords});
  const std::string commands = client->CommandRecordName();
  EXPECT_EQ(commands.substr(0, commands.size() - 4), client->TraceFileName().substr(0, commands.size() - 4));
  const size_t recording = RecordFiles().size() - 1;
  for (int i = 0; i < 3; ++i) Click(kAccelerate);
  Play(40);
  const double dt = View()->PlayTimer._GetInterval();
  Command(kRecordWalkCommand, 1);
  const std::string text = robottest::ReadFile(commands);
  const double until = apptest::ReplayEnd(text);

  // The others join, and robot 1 is the current robot again.
  for (int n = 2; n <= c.robots; ++n) Command(RobotItem(n));
  Command(kRobot1);
  Play(5);
  // Walk > Reset Walk, carried out at the next frame.
  Command(kResetWalk);
  Play(5);
  // A fall: the current robot takes no step until it lies on the ground;
  // given its control back, it ends the run.
  const int falling = c.robots > 1 ? 1 : 0;
  Command(RobotItem(falling + 1));
  Command(kStopControl);
  Play(80);
  Command(kStopControl);
  PlayUntilTheRunEnds(falling, 100);
  Play(5);
  // Every run ends in one tick: one set of new records.
  Command(kBatch);
  Command(kResetWalk);
  Play(5);
  Command(kBatch);

  // The recording replayed by robot 1, loaded in the middle of its run; at
  // the file's end Yes lets it walk on, then the same with No.
  Command(kRobot1);
  size_t replays[2] = {};
  for (int answer : {IDYES, IDNO}) {
    fileAnswer = commands;
    Command(kLoadWalkCommand);
    events.push_back({Event::kEnd, 0});
    events.push_back({Event::kNewRecords});
    replays[answer == IDNO] = RecordFiles().size() - 1;
    ASSERT_TRUE(client->FocusRobot()->Mode & RULE_COMMANDFILE);
    robottest::Boxes().Push(answer);
    Click(kPlay);
    for (int i = 0; i < 300 && robottest::Boxes().Pending() > 0; ++i) Frame(0);
    ASSERT_EQ(robottest::Boxes().Pending(), 0u) << "the replay reached no end";
    if (answer == IDYES) {
      Click(kStop);
      Play(5);
    }
  }
  Command(kRecordData, 1);

  Kept kept = CheckRecords(dt);
  ASSERT_FALSE(::testing::Test::HasFailure());
  // Each replay's rows are its recording's, the Yes tick's included; after
  // Yes the robot goes on from the recording's time.
  const std::vector<std::vector<Row>>& robot1 = kept[0];
  ASSERT_EQ(robot1.size(), RecordFiles().size());
  apptest::ExpectSameWalk(robot1[recording], robot1[replays[0]], until + dt / 2, 25);
  apptest::ExpectSameWalk(robot1[recording], robot1[replays[1]], until, 25);
}

const JourneyCase kJourneys[] = {
    {"one_robot_memory", 1, kMemory},      {"two_robots_memory", 2, kMemory},     {"five_robots_memory", 5, kMemory},
    {"twenty_robots_memory", 20, kMemory}, {"one_robot_opengl", 1, kOpenGL},      {"two_robots_opengl", 2, kOpenGL},
    {"five_robots_opengl", 5, kOpenGL},    {"twenty_robots_opengl", 20, kOpenGL},
};

INSTANTIATE_TEST_SUITE_P(Robots, RunRecords, ::testing::ValuesIn(kJourneys),
                         [](const auto& info) { return std::string(info.param.name); });

// A walk started again without its run ending: the run's time starts again
// with it, as its records do. Loading a walk command file does that with
// SetWalkComFile at 0; Walk > Reset Walk does it while the robot editor is
// open (its Save & Reset loads the robot anew).
enum class Restart { kWalkCommandFile, kRobotEditor };

class WalkRestarts : public RunRecordsTest, public ::testing::WithParamInterface<Restart> {
 protected:
  int SetWalkComFile() const override { return 0; }
};

TEST_P(WalkRestarts, TheRunsTimeStartsAgainWhereTheWalkDoes) {
  const bool commands = GetParam() == Restart::kWalkCommandFile;
  ASSERT_NE(OpenMainView(), nullptr);
  Command(kRecordData, 1);
  events.push_back({Event::kNewRecords});
  for (int i = 0; i < 3; ++i) Click(kAccelerate);
  std::string file;
  size_t recording = 0;
  if (commands) {
    Command(kRecordWalkCommand, 1);
    events.push_back({Event::kEnd, 0});
    events.push_back({Event::kNewRecords});
    file = client->CommandRecordName();
    recording = RecordFiles().size() - 1;
    Play(50);
    Command(kRecordWalkCommand, 1);
  }
  Play(30);
  const double dt = View()->PlayTimer._GetInterval();

  size_t restarted = 0;
  if (commands) {
    fileAnswer = file;
    Command(kLoadWalkCommand);
  } else {
    Command(kEditRobot);
    ASSERT_TRUE(client->PtEditRobotWin.Valid());
    Command(kResetWalk);
  }
  events.push_back({Event::kRestart, 0});
  events.push_back({Event::kNewRecords});
  restarted = RecordFiles().size() - 1;
  EXPECT_EQ(Runs(0), commands ? 1 : 0) << "the run did not end";
  if (commands) {
    robottest::Boxes().Push(IDYES);
    Click(kPlay);
    for (int i = 0; i < 300 && robottest::Boxes().Pending() > 0; ++i) Frame();
    Click(kStop);
    ASSERT_EQ(robottest::Boxes().Pending(), 0u) << "the replay reached no end";
  } else {
    Command(kEditRobot);  // the editor closes
    ASSERT_FALSE(client->PtEditRobotWin.Valid());
  }
  Play(20);
  // The run ends: its walk.log line measures it from where the walk started
  // again.
  Command(kResetWalk);
  Play(5);
  Command(kRecordData, 1);

  Kept kept = CheckRecords(dt);
  ASSERT_FALSE(::testing::Test::HasFailure());
  if (commands) {
    ASSERT_EQ(kept[0].size(), RecordFiles().size());
    const double until = apptest::ReplayEnd(robottest::ReadFile(file));
    apptest::ExpectSameWalk(kept[0][recording], kept[0][restarted], until + dt / 2, 30);
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, WalkRestarts, ::testing::Values(Restart::kWalkCommandFile, Restart::kRobotEditor),
                         [](const auto& info) {
                           return std::string(info.param == Restart::kWalkCommandFile ? "walk_command_file"
                                                                                      : "robot_editor");
                         });

}  // namespace runrecords
