// The walk controller of one robot. Every robot object is also its own walk:
// the robot class derives from Walk and fills the robot interface, the pure
// operations below, through which alone the walk reaches its robot.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "diagnostics/pptr.h"
#include "maskel/trace.h"
#include "platform/base/windef.h"
#include "rbmain/mparea.h"
#include "rbmain/walkdefs.h"
#include "rbmain/walkman.h"
#include "vector/vector.h"
#include "win3d/solids.h"

class Sheet;
class TimerEx;
namespace quenda {
struct PointRange;
enum class Bounds;
}

// Reads n white-space separated tokens and drops them.
std::istream& SkipTokens(std::istream& in, int n);

// The step cycle clock: the period, the randomised first period after a
// reset and the count of pivot changes since.
class cCycleTime {
 public:
  explicit cCycleTime(double period);
  virtual ~cCycleTime() = default;

  // The walk's mode word; commands change it in place.
  virtual uint32_t& GetRule() = 0;

  double SetCycleTime(double period);
  void RandomizePhase();
  double GetCycleTime();
  double GetInitialCycleTime() const { return InitCycleTime; }

  double CycleTime;
  double FirstCycleTime;
  double InitCycleTime;
  int32_t StepCounter = 0;
};

// A name held by a walk or a robot; "Default" stands for no name.
class NameBuffer {
 public:
  explicit NameBuffer(const char* name = "Default") { SetName(name); }
  int SetName(const char* name) {
    text_ = name ? name : "Default";
    return 1;
  }
  const char* Get() const { return text_.c_str(); }
  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

class Walk : public cCycleTime {
 public:
  static constexpr size_t CommandLineSize = 2048;
  static constexpr size_t CommandLineRead = 1023;

  explicit Walk(InterfaceRobotClient* client);
  virtual ~Walk();
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;

  uint32_t& GetRule() override { return Mode; }
  virtual void Reset();
  virtual void InitMatrix();
  virtual Sheet* SetSheet(Sheet* s);
  virtual double GetHeight(const vctr3& point);
  virtual double GetHeight_Low(const vctr3& point);

  // Leg actions: each sets its own moving act and starts a free-leg motion.
  virtual vctr3 LiftUp(const vctr3& target, double speed);
  virtual vctr3 Approach(const vctr3& target, double speed);
  virtual vctr3 TouchUp(const vctr3& target, double speed);
  virtual vctr3 Landing(const vctr3& target, double speed);

  // Order handlers.
  virtual vctr3 OrderLift();
  virtual vctr3 OrderApproach();
  virtual vctr3 OrderReApproach();
  virtual vctr3 OrderTouchUp();
  virtual vctr3 OrderTouchDown();
  virtual vctr3 OrderReTouchDown();
  virtual vctr3 OrderChangePivot();
  virtual vctr3 OrderJumpDown();
  virtual vctr3 OrderReset(bool end);

  // One row of the client's mass-point record: the tick's time, the mass
  // point and its velocity after the tick.
  virtual void WriteTraceRecord(double time) = 0;

  virtual void RecordCommandLine(TimerEx& timer);
  virtual int ShowOrderText();
  virtual unsigned RecordTraces();
  virtual int32_t RecordStickTrace();
  virtual int32_t Tick();

  // The robot interface.
  virtual FLAG& GetBodyFlag() = 0;
  virtual int32_t ClearBodyFlag(int32_t mask) = 0;
  virtual void SetFreeLegTargetR(const vctr3& target, double speed) = 0;
  virtual void SetFreeLegTargetW(const vctr3& target, double speed) = 0;
  virtual vctr3 SetFreeFootPointW(const vctr3& point) = 0;
  virtual vctr3 ChangePivot() = 0;
  virtual vctr3 JumpDown() = 0;
  virtual vctr3 GetFreeFootPoint() = 0;
  virtual vctr3 GetPivotFootPoint() = 0;
  virtual vctr3 GetLeftFootPoint() = 0;
  virtual vctr3 GetRightFootPoint() = 0;
  virtual vctr3 GetMassPointPTW(bool recompute, bool recomputeMassPoint) = 0;
  virtual vctr3 GetMassPoint(bool recompute) = 0;
  virtual vctr3 GetVelosityVectorW() = 0;
  virtual void Setup() = 0;
  virtual matrix44 GetPivotLegCenterPCI() = 0;
  virtual matrix44 GetFreeLegCenterPCI() = 0;
  virtual double GetFreeLegReach() = 0;
  virtual int32_t ResetLegFlags() = 0;
  // The window of the robot's control box; null when it has none.
  virtual HWND GetControlDialog() = 0;
  // The body frame and the free hip point in body coordinates, for the
  // sagittal test.
  virtual matrix44 GetBodyMatrix() = 0;
  virtual vctr3 GetFreeClotchPoint() = 0;
  virtual Walk* GetRobot() = 0;
  virtual void Dynamic(TimerEx& timer) = 0;
  virtual void FreeLegStep(TimerEx& timer) = 0;
  // Releases what the robot holds before the registry deletes it.
  virtual int Destroy() { return 1; }

  // One tick.
  void Step(TimerEx& timer);
  uint32_t UpdateState(bool update);
  vctr3 GetCentrifugalVector(bool recompute);

  // Order decision.
  uint32_t DecideOrder();
  uint32_t ForceOrder(uint32_t code);

  // Foothold.
  vctr3 GetTouchPoint();
  vctr3 GetTouchPointW(double margin, vctr3* touchToCenter = nullptr, vctr3* center = nullptr);
  // The foothold and the fixed-cycle period, computed without side effects.
  vctr3 PeekTouchPointW(double margin);

  // End of a run; the end-of-file question of a replay; the end of a replay
  // that the walk goes on from by itself.
  void EndWalk();
  void AskContinueAtFileEnd();
  void EndReplay();

  // Walk parameter file.
  std::ostream& SaveWalkData(std::ostream& out);
  std::istream& LoadWalkData(std::istream& in, const char* name);

  // Walk command file.
  uint32_t StartCommandFile();
  uint32_t AdvanceCommandFile();
  uint32_t ParseCommandLine(const char* line);
  // A line's vector (and speed) from its words at `at`, when the walk can
  // take them.
  bool TakeArguments(const std::vector<std::string>& words, size_t at, vctr3& v, const quenda::PointRange& range,
                     double* speed);
  // Tells the user of a number of the command file that the walk does not
  // take (the view held meanwhile); `used` stands in for it.
  void TellCommandNumber(const std::string& key, const std::string& word, double used, double min, double max,
                         quenda::Bounds bounds);
  static uint32_t ReadOrderWord(const char* line);
  static double ReadLineTime(const char* line);
  // A line's tick length; 0 when it names none.
  static double ReadLineTick(const char* line);
  bool Replaying() const { return CommandLineAct != nullptr; }
  // A replayed tick: the replay's clock moves on by the tick's recorded
  // length; it starts at the time of the file's first line.
  void AdvanceReplayClock(const TimerEx& view);
  // The timer a tick walks with: the view's, or on the walk's own time line
  // (a replay's) its time and tick length, whatever the view's play speed.
  TimerEx& TickTimer(TimerEx& view, std::optional<TimerEx>& replayed);
  // The walk's play time: the view's, or that of its own time line.
  double PlayTime();

  // Pose matrices.
  matrix44 SetDirectionMx(const matrix44& m) { return DirectionMx = m; }
  matrix44 SetMassPointMx(const matrix44& m) { return MassPointMx = m; }
  matrix44 SetMassVelosityMx(const matrix44& m) { return MassVelosityMx = m; }
  matrix44 AddDirectionMx(int row, int col, double v);
  matrix44 AddMassPointMx(int row, int col, double v);
  matrix44 AddMassVelosityMx(int row, int col, double v);
  matrix44 MulDirectionMx(int row, int col, double v);
  matrix44 MulMassPointMx(int row, int col, double v);
  matrix44 MulMassVelosityMx(int row, int col, double v);
  vctr3 SetDirection(const vctr3& v);

  InterfaceRobotChild* GetPtRoboChild();
  InterfaceRobotClient* GetPtRoboClient() { return PtRoboClient.GetRaw(); }
  int MessageBox(const char* text, const char* caption, UINT style);

  // State of the walk.
  uint32_t Act = 0;
  uint32_t State = STT_START;
  uint32_t OldState = STT_START;
  uint32_t Contact = 0;
  uint32_t OldContact = 0;
  uint32_t Order = ORD_NOORD;
  uint32_t Mode = 0;
  bool OverLegArea = false;
  double Clock = 0;
  // The simulated time of this robot's run: the ticks it has walked since
  // its walk last started, the tick that ended a run not counted. The view's
  // clock goes back to 0 wherever any robot's walk starts again, so it
  // measures only a robot that walks alone.
  double RunTime = 0;
  double LiftDownTime;
  double TouchDownTime;
  double ReachMargin;
  vctr3 TouchPoint;
  matrix44 DirectionMx;
  matrix44 MassPointMx;
  matrix44 MassVelosityMx;
  vctr3 Direction;
  vctr3 InitDirection;
  vctr3 StepV;  // the step vector: the foothold's offset from the pivot foot
  vctr3 Centrifugal;
  int32_t WalkCount = 0;
  PPTR<MPAreaEx> PtMpArea;
  int32_t MpEventCounter = 0;
  vctr3 Aproach;
  vctr3 Lift;
  double AproachSpeed;
  double TraceSpeed;
  double LiftSpeed;
  PPTR<InterfaceRobotClient> PtRoboClient;
  PPTRW<InterfaceRobotChild> PtRoboChild;
  Trace FootTrace;
  MTrace MassTrace;
  MTrace LTopTrace;
  MTrace RTopTrace;
  MPVectorTrace MVctTrace;
  MPVectorTrace MVctPTrace;
  StickTrace Stick;
  RealPiller DirectionPiller;
  PPTRW<Sheet> sheet;
  int32_t TraceTick = 0;
  int32_t StickTick = 0;
  int32_t TraceModulus = 1;
  int32_t StickModulus = 5;
  std::unique_ptr<char[]> CommandLineAct;
  std::unique_ptr<char[]> CommandLineNext;
  // Set when the approach line being replayed named the foothold it was
  // recorded with: the approach then goes there, whatever the heading now.
  bool CommandFoothold = false;
  // The walk's own time line: a replay's clock, the recorded time of the
  // tick being replayed and that tick's recorded length. After the replay
  // the walk goes on from there at the view's pace, until the view's clock
  // starts again: a record never switches clocks in the middle of a run.
  bool OwnTimeLine = false;
  // Inside the walk's tick; the replay ends with the tick that asked.
  bool InStep = false;
  bool ReplayEndsWithTick = false;
  double ReplayTime = 0;
  double ReplayTick = 0;
  // Whether the command file holds a whole line after the one being carried
  // out; a line that the file does not finish is never carried out.
  bool CommandFileGoesOn = false;
  // The length of the last tick recorded: a tick of another length is
  // recorded even without an order.
  double RecordedTick = 0;
  NameBuffer WalkDataName;

 private:
  void UpdateFallBits();
  void UpdateTimingBits();
  void UpdateContactBits();
  void UpdateLegBits();
  uint32_t RuleA();
  uint32_t RuleB();
  vctr3 ChangedSupport(const vctr3& oldPivot, const vctr3& touch);
  vctr3 PivotTarget();
  bool ReadCommandLine(char* buffer);
  // The bookkeeping of a tick the run walked: its time, its record row.
  void TickWalked(const TimerEx& timer);
  void DebugLegAction(int line, const vctr3& target, const vctr3* given);
  // The foothold from the step vector; the mark and the touch point are
  // written only when commit is true.
  vctr3 Foothold(double margin, bool commit, vctr3* touchToCenter, vctr3* center);
  vctr3 ComputeStep(bool commit);
};
