// Walks of default robots, recorded as their pivot changes and footholds, and
// the text table that keeps them, so a change of the tick can be checked
// against the walks it made before.
#pragma once

#include <charconv>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "rbmain/tests/robotstandins.h"

namespace robottest {

struct WalkRun {
  Kind kind;
  vctr3 heading;  // the walk's direction, as the view's steering sets it
};

struct WalkRecord {
  std::string name;
  int changes = 0;
  std::vector<vctr3> footholds;  // the pivot foot after every pivot change
};

// The recorded runs: each kind straight ahead and steered off to one side.
inline std::vector<WalkRun> RecordedWalks() {
  std::vector<WalkRun> runs;
  for (Kind k : {Kind::Bird, Kind::Human, Kind::Dinosaur}) {
    runs.push_back({k, vctr3(20, 0, 0, 1)});
    runs.push_back({k, vctr3(10, 0, 4, 1)});
  }
  return runs;
}

inline std::string Number(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 9);
  return std::string(buf, r.ptr);
}

inline std::string WalkName(const WalkRun& run) {
  return std::string(KindName(run.kind)) + " " + Number(run.heading.x) + " " + Number(run.heading.z);
}

// A robot made as the MDI client makes it walks by itself for the given
// simulated time at the view's 0.01 s tick; the first step is a whole one.
inline WalkRecord RecordWalk(const WalkRun& run, double seconds = 60) {
  GetSettings().RandomBase1stStep = 0;
  GetSettings().PersBaseInterval = 0.01;
  RobotClient client;
  RobotChild child;
  Bird_Man_Robot* robot = CreateRobot(client, 0, run.kind);
  robot->PtRoboChild.Set(&child, 0);
  robot->SetDirection(run.heading);
  WalkRecord rec;
  rec.name = WalkName(run);
  const int ticks = static_cast<int>(std::lround(seconds / child.timer._GetInterval()));
  for (int i = 0; i < ticks; ++i) {
    const int32_t before = robot->StepCounter;
    robot->Step(child.timer);
    child.timer.AdvanceCounter();
    if (robot->StepCounter != before) {
      ++rec.changes;
      rec.footholds.push_back(robot->GetPivotFootPoint());
    }
  }
  robot->PtRoboChild.Cls();
  return rec;
}

// One walk a block: "walk <kind> <heading x> <heading z> changes <n>", then
// "<x> <y> <z>" for every foothold. Numbers with the decimal point, always.
inline std::string WalkTableText(const std::vector<WalkRecord>& records) {
  std::string t =
      "# Pivot changes and footholds (mm) of default robots walking 60 s at 0.01 s a tick.\n"
      "# Written by rbmain_tests with WALK_TABLE_WRITE set; see walk_table_test.cpp.\n";
  for (const WalkRecord& r : records) {
    t += "walk " + r.name + " changes " + std::to_string(r.changes) + "\n";
    for (const vctr3& f : r.footholds) t += Number(f.x) + " " + Number(f.y) + " " + Number(f.z) + "\n";
  }
  return t;
}

// Reads what WalkTableText writes; false on any line it does not know.
inline bool ParseWalkTable(const std::string& text, std::vector<WalkRecord>& out) {
  std::istringstream in(text);
  std::string line;
  auto num = [](const std::string& s, double& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
  };
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string w[6];
    int n = 0;
    while (n < 6 && words >> w[n]) ++n;
    if (w[0] == "walk" && n == 6 && w[4] == "changes") {
      WalkRecord r;
      r.name = w[1] + " " + w[2] + " " + w[3];
      r.changes = std::stoi(w[5]);
      out.push_back(r);
    } else if (n == 3 && !out.empty()) {
      vctr3 f(0, 0, 0, 1);
      if (!num(w[0], f.x) || !num(w[1], f.y) || !num(w[2], f.z)) return false;
      out.back().footholds.push_back(f);
    } else {
      return false;
    }
  }
  return !out.empty();
}

}  // namespace robottest
