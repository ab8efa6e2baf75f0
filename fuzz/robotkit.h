// What the robot, walk parameter and walk command targets share: robots of
// the kind the input names, made as the MDI client makes them, on a running
// view timer, walked a few steps, with every position checked near.
#pragma once

#include <cmath>
#include <string>

#include "platform/testing/fuzzkit.h"
#include "rbmain/tests/robotstandins.h"
#include "sstr/vsstr.h"

namespace robotfuzz {

// Farther than a robot read from any file the readers take gets in seconds
// of walking (millimetres, and millimetres a second): beyond it a value is
// a number gone wild even when it is finite.
constexpr double kFar = 1e9;

inline bool Near(double v) { return std::fabs(v) <= kFar; }  // false for NaN
inline bool Near(const vctr3& v) { return Near(v.x) && Near(v.y) && Near(v.z); }
inline bool Finite(const vctr3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

inline void CheckRobot(Bird_Man_Robot& r) {
  Check(Near(r.GetMassPoint(true)), "mass point near");
  Check(Near(r.GetLeftFootPoint()) && Near(r.GetRightFootPoint()), "feet near");
  // Ticks as long as the settings allow (a replay's too: up to hours) make
  // the pendulum's speed estimate huge while the robot stays where it is.
  Check(Finite(r.GetVelosityVectorW()), "velocity finite");
  Check(Near(r.TouchPoint), "touch point near");
  for (const auto& row : r.GetBodyMatrix().m)
    for (double v : row) Check(Near(v), "body frame near");
  // What the walk took from its parameter and command files.
  auto weight = [](const vctr3& v) { return v.t > quenda::kPointWeightMin && v.t < quenda::kPointWeightMax; };
  Check(Near(r.Aproach) && Near(r.Lift) && weight(r.Aproach) && weight(r.Lift), "walk targets near");
  Check(Near(r.AproachSpeed) && Near(r.LiftSpeed), "walk speeds bounded");
  for (const matrix44* m : {&r.MassPointMx, &r.DirectionMx, &r.MassVelosityMx})
    for (const auto& row : m->m)
      for (double v : row) Check(Near(v), "walk coefficients bounded");
}

// The kinds in the order a head byte names them.
inline constexpr robottest::Kind kKinds[3] = {robottest::Kind::Bird, robottest::Kind::Human,
                                              robottest::Kind::Dinosaur};

// The robot's kind from the input's head, so every kind is fuzzed and each
// seed keeps the kind it was written for.
inline robottest::Kind TakeKind() { return kKinds[TakeHeadByte() % 3]; }

// Frames a robot walks: at the base interval, a few steps of every kind.
constexpr int kWalkTicks = 300;

// Robots in the registry's slots on the view timer; the settings an input
// changed are put back when it goes.
struct RobotBench {
  const SettingsRecord saved = GetSettings();
  robottest::RobotChild child;
  robottest::RobotClient client;  // its robots go before the view they use
  ~RobotBench() { GetSettings() = saved; }

  Bird_Man_Robot* Make(robottest::Kind kind, int slot = 0) {
    GetSettings().RandomBase1stStep = 0;
    Bird_Man_Robot* r = robottest::CreateRobot(client, slot, kind);
    r->PtRoboChild.Set(&child, 0);
    return r;
  }
  // Frames of the main view: every robot's walk step, then the play time.
  void Walk(int ticks = kWalkTicks) {
    for (int t = 0; t < ticks; ++t) {
      for (int i = 0; i < ManageRobot::MaxRobots; ++i)
        if (auto* r = static_cast<Bird_Man_Robot*>(client.RobotAt(i))) {
          r->Step(child.timer);
          CheckRobot(*r);
        }
      if (child.timer.GetMode() != 0) child.timer.AdvanceCounter();
    }
  }
};

// A saved file with its time line (the fourth) taken out.
inline std::string WithoutTimeLine(const std::string& text) {
  size_t at = 0;
  for (int line = 0; line < 3 && at != std::string::npos; ++line) {
    at = text.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  if (at == std::string::npos) return text;
  const size_t end = text.find('\n', at);
  return text.substr(0, at) + (end == std::string::npos ? "" : text.substr(end));
}

}  // namespace robotfuzz
