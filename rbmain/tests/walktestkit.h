// A stand-in robot, client and view for the walk's tests. The robot is a
// point model: two feet, a mass point and a free leg that reaches its target
// in one tick.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "diagnostics/harlic.h"
#include "platform/base/files.h"
#include "platform/testing/testing.h"
#include "rbmain/settings.h"
#include "rbmain/walk.h"
#include "rbmain/walktext.h"
#include "sstr/sstr.h"
#include "win3d/timerex.h"

namespace walktest {

// The client side of a walk test. Every reset order is noted and then carried out by the base
// class, trace and record files are counted as they open, and messages are answered without a
// window, so a test can read what the walk asked for.
class TestClient : public InterfaceRobotClient {
 public:
  int RobotReset(Walk* robot) override {
    // Noted before the base class runs, so the robot is in the list whatever the reset itself does
    // or returns.
    resets.push_back(robot);
    return InterfaceRobotClient::RobotReset(robot);
  }
  // The answer is the running count, so the first trace file gets 1 and no open answers 0.
  int OpenTraceFile(int, int) override { return ++traceOpens; }
  int OpenCommandRecordFile() override {
    // The one stream serves every record, so the previous file is closed first. The names count up
    // from record1.wcm, and recordName keeps the latest for a test to read back.
    CommandRecord.close();
    recordName = "record" + std::to_string(++recordOpens) + ".wcm";
    CommandRecord.Open(recordName);
    CommandRecord.precision(5);
    CommandRecord << "time line\n" << __ProgramName() << "\n" << "Duror Control Command History" << "\n\n"
                  << GetSettings().RoboWalkFileStart;
    return 1;
  }
  HWND GetClientHandle() override { return nullptr; }
  int MessageBox(const char* text, const char* caption, UINT type) override {
    // The leading :: reaches the platform function; the plain name would find this three-argument
    // member instead.
    return ::MessageBox(nullptr, text, caption, type);
  }
  LRESULT SendMessage(UINT, WPARAM, LPARAM) override { return 0; }
  BOOL PostMessage(UINT, WPARAM, LPARAM) override { return TRUE; }

  std::vector<Walk*> resets;
  int traceOpens = 0;
  int recordOpens = 0;
  std::string recordName;
};

class TestChild : public InterfaceRobotChild {
 public:
  // An interval of 0.0625 is 1/16 and exact in binary, so times summed from it carry no rounding
  // error: 16 intervals are exactly one second.
  TestChild() : timer(100, 1, 1, 1.0) { timer.SetInterval(0.0625); }
  double GetTime() override { return timer.GetCounter(); }
  TimerEx& GetTimer() override { return timer; }
  int CreateTimer() override { return 1; }
  int KillTimer() override { return 1; }
  int MessageBox(const char* text, const char* caption, UINT type) override {
    return ::MessageBox(nullptr, text, caption, type);
  }
  LRESULT SendMessage(UINT, WPARAM, LPARAM) override { return 0; }
  BOOL PostMessage(UINT, WPARAM, LPARAM) override { return TRUE; }
  int Hold() override { return ++holds; }
  int UnHold() override { return ++unholds; }
  HWND GetChildHandle() override { return nullptr; }

  // One frame of the view: the walk's tick, then the play time.
  void Frame(Walk& walk) {
    // The walk steps at the time the frame began, and the counter moves on only afterwards. In
    // timer mode 0 the walk still gets its step but the time stands still.
    walk.Step(timer);
    if (timer.GetMode() != 0) timer.AdvanceCounter();
  }

  TimerEx timer;
  int holds = 0;
  int unholds = 0;
};

// The walk's commands end in plain fields here: a target call stores the target, FreeLegStep moves
// the free foot there, and a pivot change swaps the two feet. Dynamic only counts its calls, so
// the mass point and velocity stay as Setup or the test left them.
class TestRobot : public Walk {
 public:
  // A new robot already has setups at 1 from this call, so a test that expects another one
  // compares with 2.
  explicit TestRobot(InterfaceRobotClient* client) : Walk(client) { Setup(); }

  void WriteTraceRecord(double) override {}
  FLAG& GetBodyFlag() override { return body; }
  int32_t ClearBodyFlag(int32_t mask) override { return body.Clear(mask); }
  void SetFreeLegTargetR(const vctr3& target, double speed) override {
    relative = true;
    legTarget = target;
    legSpeed = speed;
    targets.push_back(target);
  }
  void SetFreeLegTargetW(const vctr3& target, double speed) override {
    relative = false;
    legTarget = target;
    legSpeed = speed;
    targets.push_back(target);
  }
  vctr3 SetFreeFootPointW(const vctr3& point) override { return freeFoot = point; }
  // The pivot is the old free foot after the swap. Straight after Setup the free foot is at z 100,
  // so the first call returns (0, 0, 100) and leaves -100 as the free foot.
  vctr3 ChangePivot() override {
    std::swap(pivotFoot, freeFoot);
    ++pivotChanges;
    return pivotFoot;
  }
  // The same swap as ChangePivot under its own counter, which lets a test tell which of the two
  // the walk chose.
  vctr3 JumpDown() override {
    std::swap(pivotFoot, freeFoot);
    ++jumpDowns;
    return pivotFoot;
  }
  vctr3 GetFreeFootPoint() override { return freeFoot; }
  vctr3 GetPivotFootPoint() override { return pivotFoot; }
  vctr3 GetLeftFootPoint() override { return pivotFoot; }
  vctr3 GetRightFootPoint() override { return freeFoot; }
  vctr3 GetMassPointPTW(bool, bool) override { return massPoint - pivotFoot; }
  vctr3 GetMassPoint(bool) override { return massPoint; }
  vctr3 GetVelosityVectorW() override { return velocity; }
  // Gives feet 200 apart in z with the mass point midway. The leg target is the free foot itself,
  // so a leg step before any order leaves the foot where it is. Counters and the list of targets
  // are kept.
  void Setup() override {
    ++setups;
    pivotFoot = vctr3(0, 0, -100);
    freeFoot = vctr3(0, 0, 100);
    massPoint = vctr3(0, 800, 0);
    velocity = vctr3(0, 0, 0);
    legTarget = freeFoot;
    relative = false;
  }
  matrix44 GetPivotLegCenterPCI() override { return matrix44(); }
  matrix44 GetFreeLegCenterPCI() override { return Tdp(hip.x, hip.y, hip.z); }
  double GetFreeLegReach() override { return reach; }
  int32_t ResetLegFlags() override { return body.Get(); }
  HWND GetControlDialog() override { return dialog; }
  matrix44 GetBodyMatrix() override { return Tdp(massPoint.x, massPoint.y, massPoint.z); }
  // The side follows the free foot: z is 100 when that foot has the larger z and -100 otherwise,
  // also when both are equal.
  vctr3 GetFreeClotchPoint() override { return vctr3(0, 0, freeFoot.z > pivotFoot.z ? 100 : -100); }
  Walk* GetRobot() override { return this; }
  void Dynamic(TimerEx&) override { ++dynamics; }
  void FreeLegStep(TimerEx&) override {
    ++legSteps;
    freeFoot = relative ? vctr3(freeFoot.x + legTarget.x, freeFoot.y + legTarget.y, freeFoot.z + legTarget.z)
                        : legTarget;
    // A relative target is used up by one tick. With an offset of 50 in x the foot moves from 0 to
    // 50 and then stays; without this line it would reach 100 at the next tick.
    if (relative) legTarget = vctr3(0, 0, 0);
  }

  FLAG body{0x1};
  vctr3 pivotFoot, freeFoot, massPoint, velocity, legTarget;
  vctr3 hip{0, 700, 100};
  double reach = 1000;
  bool relative = false;
  double legSpeed = 0;
  // Relative and world targets share this list in order of arrival; the relative flag tells the
  // kind of the latest one only.
  std::vector<vctr3> targets;
  int setups = 0, pivotChanges = 0, jumpDowns = 0, dynamics = 0, legSteps = 0;
  HWND dialog = nullptr;
};

// Every test starts from the default settings and leaves them so.
class WalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = GetSettings();
    ResetSkip();
    ForgetShownOrder();
  }
  void TearDown() override { GetSettings() = saved_; }

 private:
  SettingsRecord saved_;
};

inline std::string Vec(const vctr3& v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace walktest
