// A recorded walk replays as it was recorded, whatever play buttons of the
// control box were pressed while recording and while replaying, on either
// drawing road (OpenGL or the memory back buffer) and after a restart on
// the other one, also the run that a walk reset started while recording; a
// file written when the OpenGL view stamped a tick with its start replays
// as well.
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/window/window.h"
#include "rbmain/app/tests/apptestkit.h"
#include "rbmain/app/tests/walkrecords.h"
#include "rbmain/walkdefs.h"

namespace replayspeeds {

using apptest::Pump;
using apptest::Row;
using apptest::Rows;

using apptest::menu::kLoadWalkCommand;
using apptest::menu::kMainView;
using apptest::menu::kRecordData;
using apptest::menu::kRecordWalkCommand;
using apptest::menu::kUseOpenGL;

// The control box's play buttons and its drive cross.
constexpr int kStop = 102, kPlay = 104, kFast = 107, kTwice = 108, kSlow = 110;
constexpr int kAccelerate = 90, kLeft = 92;

using apptest::DrawingRoad;
using apptest::kMemory;
using apptest::kOpenGL;

// A button of the control box, and how long the view then plays.
struct Stretch {
  int button;
  double seconds;
};

// In place of a button: the user stops the view, chooses Walk > Reset Walk
// and plays on at ＞. The recording goes on in the new run's files, which
// are then the ones replayed.
constexpr int kResetWalk = -1;

struct ReplayCase {
  const char* name;
  DrawingRoad recordOn;
  std::vector<Stretch> recording;
  DrawingRoad replayOn;  // another road than the recording's: after a restart
  int replayButton;
};

class ReplayTest : public apptest::ShownFrameTest {
 protected:
  virtual DrawingRoad StartRoad() const { return kMemory; }
  void Configure(SettingsRecord& s) override {
    ShownFrameTest::Configure(s);
    s.UseWalkComFile = 1;
    s.RandomBase1stStep = 0;  // the recorded run does not depend on the clock
    s.ActOpenGL = StartRoad() == kOpenGL;
  }

  bool Choose(const std::vector<std::string>& path) {
    const bool chosen = robottest::ChooseMenuItem(frame->HWindow, path);
    Pump();
    return chosen;
  }
  // The user answers the box that the command shows with OK.
  bool ChooseAndConfirm(const std::vector<std::string>& path) {
    robottest::Boxes().Push(IDOK);
    return Choose(path);
  }
  void Click(int button) {
    TDialog* box = client->PersView()->CtlDlg.GetRaw();
    ASSERT_NE(box, nullptr) << "the control box is open";
    robottest::ClickWindow(box->GetDlgItem(button));
  }
  // Opens the main view on the road asked for, with the mass-point record on.
  void OpenView(DrawingRoad road) {
    if ((client->Option.Test(CLOPT_OGL) != 0) != (road == kOpenGL)) {
      ASSERT_TRUE(Choose(kUseOpenGL));
    }
    ASSERT_TRUE(Choose(kMainView));
    ASSERT_NE(client->PersView(), nullptr);
    ASSERT_EQ(client->PersView()->IsOpenGL(), road == kOpenGL);
    ASSERT_TRUE(ChooseAndConfirm(kRecordData));
  }
  // One frame: the view's timer fires as its time coming would, and the
  // view paints.
  bool Frame() {
    RobotPersWin* view = client->PersView();
    if (!platform::FireTimer(view->HWindow, view->TimerId)) return false;
    view->UpdateWindow();
    return true;
  }
  // Frames until the view's play time has gone `seconds` on, counted in
  // `played`. False when a run ended meanwhile (the robot fell).
  bool PlayFor(double seconds) {
    if (firstTick == 0) firstTick = client->PersView()->PlayTimer._GetInterval();
    RobotPersWin* view = client->PersView();
    BipedRobot* robot = client->FocusRobot();
    const int32_t runs = robot->WalkCount;
    const double until = view->PlayTimer.GetCounter() + seconds - 1e-9;
    while (view->PlayTimer.GetCounter() < until) {
      if (!Frame() || robot->WalkCount != runs) return false;
      ++played;
    }
    return true;
  }
  // The walk reset from the Walk menu, carried out at the next frame; the
  // files of the run it starts. Empty when no run started.
  std::pair<std::string, std::string> ResetWalk() {
    Click(kStop);
    BipedRobot* robot = client->FocusRobot();
    const int32_t runs = robot->WalkCount;
    if (!Choose(apptest::menu::kResetWalk)) return {};
    Click(kPlay);
    if (!Frame() || robot->WalkCount != runs + 1) {
      ADD_FAILURE() << "the walk was not reset";
      return {};
    }
    played = 0;
    firstTick = 0;
    return {client->CommandRecordName(), client->TraceFileName()};
  }
  // Records a steered walk through the control box; returns the command
  // file's and the mass-point record's names, of the last run recorded.
  std::pair<std::string, std::string> Record(const std::vector<Stretch>& stretches) {
    if (!ChooseAndConfirm(kRecordWalkCommand)) return {};
    std::pair<std::string, std::string> names{client->CommandRecordName(), client->TraceFileName()};
    firstTick = 0;
    for (int i = 0; i < 3; ++i) Click(kAccelerate);
    Click(kLeft);
    for (const Stretch& s : stretches) {
      if (s.button == kResetWalk) {
        const auto next = ResetWalk();
        if (next.first.empty() || next.first == names.first || next.second == names.second) {
          ADD_FAILURE() << "the reset started no new records";
          return {};
        }
        names = next;
      } else {
        Click(s.button);
      }
      if (!PlayFor(s.seconds)) {
        ADD_FAILURE() << "the robot fell while recording";
        return {};
      }
    }
    if (!ChooseAndConfirm(kRecordWalkCommand)) return {};
    EXPECT_FALSE(client->Flag.Test(APL_RECORD));
    return names;
  }
  // Loads the command file, plays it with the button until its end, where
  // the walk goes on by itself for a while, and reads the mass-point records
  // of the recording (closed by the load's reset) and of the replay. The
  // replay's record holds one time line: the recording's times, then on from
  // the last of them.
  struct Records {
    std::vector<Row> recorded, replayed;
  };
  // The frames the test played while recording the last run: a row of the
  // record each. The view's timer may add frames between the test's steps,
  // where the message loop runs, so the record's length is not a measure.
  size_t played = 0;
  // The play tick of the recorded run's first frame.
  double firstTick = 0;
  Records Replay(const std::string& commands, const std::string& recordName, int button, double seconds) {
    fileAnswer = commands;
    if (!Choose(kLoadWalkCommand)) return {};
    BipedRobot* robot = client->FocusRobot();
    EXPECT_TRUE(robot->Mode & RULE_COMMANDFILE);
    const std::string name = client->TraceFileName();
    EXPECT_NE(name, recordName);
    robottest::Boxes().Push(IDYES);  // the end of the file: go on without it
    Click(button);
    const int32_t runs = robot->WalkCount;
    // A frame a tick at the least, of the shortest tick.
    const int frames = static_cast<int>(2 * seconds / (GetSettings().PersBaseInterval * GetSettings().Mag_Slow));
    for (int i = 0; i < frames && (robot->Mode & RULE_COMMANDFILE); ++i)
      if (!Frame() || robot->WalkCount != runs) break;
    EXPECT_EQ(robot->WalkCount, runs) << "the robot fell in the replay";
    EXPECT_FALSE(robot->Mode & RULE_COMMANDFILE) << "the replay reached the file's end";
    for (int i = 0; i < 20; ++i) Frame();
    ChooseAndConfirm(kRecordData);  // the record is closed
    Records r{Rows(robottest::ReadFile(recordName)), Rows(robottest::ReadFile(name))};
    for (size_t i = 1; i < r.replayed.size(); ++i)
      EXPECT_GT(r.replayed[i].time, r.replayed[i - 1].time) << "row " << i;
    return r;
  }
};

double Seconds(const std::vector<Stretch>& stretches) {
  double sum = 0;
  for (const Stretch& s : stretches) sum += s.seconds;
  return sum;
}

class ReplayRoads : public ReplayTest, public ::testing::WithParamInterface<ReplayCase> {
 protected:
  DrawingRoad StartRoad() const override { return GetParam().recordOn; }
};

TEST_P(ReplayRoads, TheReplayWalksAsTheRecordingWalked) {
  const ReplayCase& c = GetParam();
  if ((c.recordOn == kOpenGL || c.replayOn == kOpenGL) && !client->Option.Test(CLOPT_OGLREADY))
    GTEST_SKIP() << "no OpenGL on this machine";
  OpenView(c.recordOn);
  const auto [commands, recordName] = Record(c.recording);
  ASSERT_FALSE(commands.empty());

  if (c.replayOn != c.recordOn) {
    Restart();
    OpenView(c.replayOn);
  }
  const std::string text = robottest::ReadFile(commands);
  const Records r = Replay(commands, recordName, c.replayButton, Seconds(c.recording));
  ASSERT_FALSE(r.recorded.empty());
  // Either road stamps a tick with the play time at its end; a run's record
  // begins with its first tick, as its replay's does, and the tick in which
  // the file ends walks as it was recorded.
  EXPECT_EQ(r.recorded.front().time, firstTick);
  const double until = std::nextafter(apptest::ReplayEnd(text), INFINITY);
  apptest::ExpectSameWalk(r.recorded, r.replayed, until, played * 3 / 4);
}

const std::vector<Stretch> kChanges{{kPlay, 2}, {kFast, 1}, {kPlay, 0.5}, {kTwice, 0.5}, {kSlow, 0.3}, {kPlay, 1}};
const std::vector<Stretch> kPlayOnly{{kPlay, 4}};
const std::vector<Stretch> kFastOnly{{kFast, 6}};
const std::vector<Stretch> kReset{{kFast, 0.3}, {kResetWalk, 1}, {kFast, 0.5}};

const ReplayCase kCases[] = {
    {"memory_speeds_changed_replayed_play", kMemory, kChanges, kMemory, kPlay},
    {"memory_speeds_changed_replayed_fast", kMemory, kChanges, kMemory, kFast},
    {"memory_fast_replayed_play", kMemory, kFastOnly, kMemory, kPlay},
    {"opengl_speeds_changed_replayed_play", kOpenGL, kChanges, kOpenGL, kPlay},
    {"opengl_play_replayed_fast", kOpenGL, kPlayOnly, kOpenGL, kFast},
    {"opengl_fast_replayed_play", kOpenGL, kFastOnly, kOpenGL, kPlay},
    {"opengl_replayed_on_memory_after_restart", kOpenGL, kChanges, kMemory, kPlay},
    {"memory_replayed_on_opengl_after_restart", kMemory, kChanges, kOpenGL, kPlay},
    {"memory_run_after_a_walk_reset", kMemory, kReset, kMemory, kPlay},
    {"opengl_run_after_a_walk_reset", kOpenGL, kReset, kOpenGL, kFast},
};

INSTANTIATE_TEST_SUITE_P(Roads, ReplayRoads, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The OpenGL view once stamped a tick with the play time at its start: a
// file of a walk at one speed from then names every tick a tick early, and
// its replay's record carries those times.
TEST_F(ReplayTest, AFileStampedWithTheStartsOfItsTicksReplaysAsItsWalkWent) {
  OpenView(kMemory);
  const auto [commands, recordName] = Record(kPlayOnly);
  ASSERT_FALSE(commands.empty());
  Click(kPlay);
  const double dt = client->PersView()->PlayTimer._GetInterval();

  // The play time at each tick's start, by the play time at its end, as the
  // view counted them.
  std::map<double, double> start;
  double last = 0;
  auto earlier = [&](double t) {
    for (double end = last + dt; last < t; last = end, end += dt) start[end] = last;
    EXPECT_TRUE(start.count(t)) << t;
    return start[t];
  };
  std::istringstream in(robottest::ReadFile(commands));
  std::ostringstream old;
  old.precision(17);
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (!first) old << "\n";
    first = false;
    if (line.rfind("ORD_", 0) != 0) {
      old << line;
      continue;
    }
    std::istringstream fields(line);
    std::string word;
    double t = 0;
    fields >> word >> t;
    std::string rest;
    std::getline(fields, rest);
    old << word << "\t" << earlier(t) << rest;
  }
  robottest::WriteFile("old.wcm", old.str());

  Records r = Replay("old.wcm", recordName, kPlay, Seconds(kPlayOnly));
  ASSERT_FALSE(r.recorded.empty());
  for (Row& row : r.recorded) row.time = earlier(row.time);
  apptest::ExpectSameWalk(r.recorded, r.replayed, apptest::ReplayEnd(old.str()), played * 3 / 4);
}

}  // namespace replayspeeds
