// One robot walking by itself on a chosen ground at a chosen heading, as the
// main view steps it: what the walk table tests and the envelope program
// print. Grounds are planes, so a robot that drifts far never walks off them.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "rbmain/tests/robotstandins.h"
#include "win3d/sheet.h"

namespace robottest {

enum class Terrain { Flat, Raised, Slope };

inline const char* TerrainName(Terrain g) {
  return g == Terrain::Raised ? "raised" : g == Terrain::Slope ? "slope" : "flat";
}

// The heading five presses of the control box's accelerate button give
// from a standing start: 5, then 1.2 times that four times.
constexpr double kFivePresses = 5 * 1.2 * 1.2 * 1.2 * 1.2;
constexpr double kRaisedHeight = 200;
constexpr double kSlope = 0.1;  // rising along the walk's forward x

class PlaneGround : public Sheet {
 public:
  PlaneGround(double height, double slopeX) : height_(height), slopeX_(slopeX) {}
  vctr3 GetHeight(const vctr3& p) override { return vctr3(p.x, height_ + slopeX_ * p.x, p.z, p.t); }
  vctr3 GetHeight_Low(const vctr3& p) override { return GetHeight(p); }

 private:
  double height_, slopeX_;
};

inline PlaneGround MakeGround(Terrain g) {
  return g == Terrain::Raised ? PlaneGround(kRaisedHeight, 0) : PlaneGround(0, g == Terrain::Slope ? kSlope : 0);
}

class CountingClient : public RobotClient {
 public:
  int RobotReset(Walk* robot) override {
    ++resets;
    return RobotClient::RobotReset(robot);
  }
  int resets = 0;
};

// The first step of a walk: k of n parts of the cycle, as the walk draws it
// with RandomBase1stStep n (the program's default draws one of 100); n 0
// gives a whole first step.
struct FirstStep {
  int k = 0;
  int n = 0;
};

struct WalkRun {
  int falls = 0;          // walk ends through the reset order
  double firstFall = -1;  // seconds into the walk, -1 for none
  int pivotChanges = 0;   // steps taken
  double lowestFoot = std::numeric_limits<double>::infinity();  // mm above the ground, least of both feet
  double distance = 0;    // mass point's horizontal travel, start to end
  double direction = 0;   // of that travel, degrees from +x toward +z
  double progress = 0;    // along +x, the heading's direction
  double longestStance = 0;  // seconds between two pivot changes, at the most
  double cycleTime = 0;   // the kind's step time
  bool finite = true;     // no NaN or infinity in the mass point, velocity or feet
  int firstNonFinite = -1;  // tick
  // The mass point once a simulated second, for comparing two runs.
  std::vector<vctr3> samples;
  // The tick of every pivot change and the pivot foot after it.
  std::vector<int> changeTicks;
  std::vector<vctr3> footholds;
};

// A robot made as the MDI client makes it, in the child's view, standing on
// the ground as a reset stands it.
inline Bird_Man_Robot* StandRobot(InterfaceRobotClient& client, RobotChild& child, Kind kind, Sheet& ground) {
  Bird_Man_Robot* robot = CreateRobot(client, 0, kind);
  robot->PtRoboChild.Set(&child, 0);
  robot->SetSheet(&ground);
  robot->Walk::Reset();
  robot->Setup();
  return robot;
}

inline double FootAboveGround(Sheet& ground, RealLinks* leg) {
  if (!leg) return 0;
  const vctr3 foot = leg->Shift.bottom();
  return foot.y - ground.GetHeight(foot).y;
}

// seconds of walk at the main view's base interval; the robot is made as the
// MDI client makes it, with the given first step (a whole one by default),
// so that every run is the same. A walk that starts again after a fall
// takes a whole first step; with untilFall the run ends at the first fall.
inline WalkRun RunWalk(Kind kind, Sheet& ground, double heading, double seconds, FirstStep first = {},
                       bool untilFall = false) {
  GetSettings().RandomBase1stStep = 0;
  CountingClient client;
  RobotChild child;
  Bird_Man_Robot* robot = StandRobot(client, child, kind, ground);
  if (first.n > 0) {
    // What the reset draws, with k drawn.
    robot->FirstCycleTime = (first.k * robot->CycleTime) / first.n;
    robot->StepV.t = robot->GetCycleTime();
  }
  if (heading != 0) robot->SetDirection(vctr3(heading, 0, 0, 1));

  WalkRun run;
  const vctr3 start = robot->GetMassPoint(false);
  const double dt = child.timer._GetInterval();
  const int ticks = static_cast<int>(std::ceil(seconds / dt));
  const int perSecond = static_cast<int>(std::lround(1 / dt));
  int stance = 0;
  for (int i = 0; i < ticks; ++i) {
    const int32_t steps = robot->StepCounter;
    robot->Step(child.timer);
    child.timer.AdvanceCounter();
    if (robot->StepCounter > steps) {
      ++run.pivotChanges;
      run.changeTicks.push_back(i);
      run.footholds.push_back(robot->GetPivotFootPoint());
      stance = 0;
    } else {
      run.longestStance = std::max(run.longestStance, ++stance * dt);
    }
    const vctr3 mp = robot->GetMassPoint(false);
    if (run.finite && !(Finite(mp) && Finite(robot->GetVelosityVectorW()) && Finite(robot->GetFreeFootPoint()) &&
                        Finite(robot->GetPivotFootPoint()))) {
      run.finite = false;
      run.firstNonFinite = i;
    }
    run.lowestFoot = std::min({run.lowestFoot, FootAboveGround(ground, robot->GetLeftLeg()),
                               FootAboveGround(ground, robot->GetRightLeg())});
    if ((i + 1) % perSecond == 0) run.samples.push_back(mp);
    if (run.firstFall < 0 && client.resets > 0) {
      run.firstFall = (i + 1) * dt;
      if (untilFall) break;
    }
  }
  run.falls = client.resets;
  run.cycleTime = robot->CycleTime;
  const vctr3 end = robot->GetMassPoint(false);
  run.progress = end.x - start.x;
  run.distance = std::hypot(end.x - start.x, end.z - start.z);
  run.direction = run.distance > 0 ? std::atan2(end.z - start.z, end.x - start.x) * 180 / 3.141592654 : 0;
  return run;
}

inline WalkRun RunWalk(Kind kind, Terrain g, double heading, double seconds, FirstStep first = {},
                       bool untilFall = false) {
  PlaneGround ground = MakeGround(g);
  return RunWalk(kind, ground, heading, seconds, first, untilFall);
}

}  // namespace robottest
