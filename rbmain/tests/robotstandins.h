// A client and a view for robots that run without windows, and the robot
// creation of the MDI client: for tests and benchmarks.
#pragma once

#include <cmath>

#include "platform/base/msgbox.h"
#include "rbmain/birdman.h"
#include "rbmain/settings.h"
#include "rbmain/walkman.h"
#include "win3d/timerex.h"

namespace robottest {

class RobotClient : public InterfaceRobotClient {
 public:
  int OpenTraceFile(int, int) override { return 1; }
  int OpenCommandRecordFile() override { return 1; }
  HWND GetClientHandle() override { return nullptr; }
  int MessageBox(const char* text, const char* caption, UINT type) override {
    return ::MessageBox(nullptr, text, caption, type);
  }
  LRESULT SendMessage(UINT, WPARAM, LPARAM) override { return 0; }
  BOOL PostMessage(UINT, WPARAM, LPARAM) override { return TRUE; }
};

// The main view's play timer at its base interval, running.
class RobotChild : public InterfaceRobotChild {
 public:
  RobotChild() : timer(100, 1, 1, 1.0) { timer.SetInterval(GetSettings().PersBaseInterval); }
  double GetTime() override { return timer.GetCounter(); }
  TimerEx& GetTimer() override { return timer; }
  int CreateTimer() override { return 1; }
  int KillTimer() override { return 1; }
  int MessageBox(const char* text, const char* caption, UINT type) override {
    return ::MessageBox(nullptr, text, caption, type);
  }
  LRESULT SendMessage(UINT, WPARAM, LPARAM) override { return 0; }
  BOOL PostMessage(UINT, WPARAM, LPARAM) override { return TRUE; }
  int Hold() override { return 1; }
  int UnHold() override { return 1; }
  HWND GetChildHandle() override { return nullptr; }

  TimerEx timer;
};

inline bool Finite(const vctr3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

enum class Kind { Bird, Human, Dinosaur };

inline int32_t TypeBit(Kind k) {
  return k == Kind::Human ? RB_HUMAN : k == Kind::Dinosaur ? RB_DINOSAUR : RB_BIRD;
}

inline const char* KindName(Kind k) { return k == Kind::Human ? "human" : k == Kind::Dinosaur ? "dinosaur" : "bird"; }

// Creates a robot as the MDI client does: type bit, Initialize, the walk's
// reset, Setup; the registry's slot owns it.
inline Bird_Man_Robot* CreateRobot(InterfaceRobotClient& client, int slot, Kind kind, const char* file = nullptr) {
  auto* robot = new Bird_Man_Robot(&client);
  client.PtRobots[slot].Set(robot, 0);
  robot->GetBodyFlag().Clear(RB_TYPES);
  robot->GetBodyFlag().Set(TypeBit(kind));
  robot->Initialize(file);
  robot->Walk::Reset();
  robot->Setup();
  return robot;
}

}  // namespace robottest
