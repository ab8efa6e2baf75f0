// Construction and reset of the walk, its clock, its pose matrices and its
// links to the client, the view and the ground.
#include <cstdlib>
#include <ctime>

#include "diagnostics/harlic.h"
#include "platform/base/msgbox.h"
#include "rbmain/settings.h"
#include "rbmain/walk.h"
#include "win3d/sheet.h"
#include "win3d/timerex.h"

// Builds a walk from the settings record and puts it back to a fresh run on demand. The step clock
// is built first, because the walk's timing values are derived from its period. The constructor
// then calls Reset for the state of one run and InitMatrix for the pose matrices, and last copies
// the settings that hold across runs. Reset touches neither the matrices nor those settings.
// Height queries and message boxes go through holders and fall back when nothing is set.
cCycleTime::cCycleTime(double period) : CycleTime(period), FirstCycleTime(period), InitCycleTime(period) {
  RandomizePhase();
}

// Overwrites the drawn first step too, so it lasts as long as the others until RandomizePhase
// draws again. StepCounter is left alone.
double cCycleTime::SetCycleTime(double period) { return CycleTime = FirstCycleTime = period; }

void cCycleTime::RandomizePhase() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  const int32_t n = GetSettings().RandomBase1stStep;
  if (n > 0) {
    // r runs from 0 to n - 1, so the first step is shorter than a whole one: with n = 4, r = 3 and
    // a period of 2.0 it lasts 1.5, and with r = 0 it lasts 0.
    const long r = std::rand() % n;
    FirstCycleTime = (r * CycleTime) / n;
  } else {
    // No steps to draw from: the first step is a whole one.
    FirstCycleTime = CycleTime;
  }
  StepCounter = 0;
}

double cCycleTime::GetCycleTime() {
  if ((GetRule() & RULE_RANDOMFIRST) && StepCounter == 0) return FirstCycleTime;
  return CycleTime;
}

Walk::Walk(InterfaceRobotClient* client)
    : cCycleTime(GetSettings().StepTime),
      PtMpArea("PtMpArearbmain\\walkinit"),
      PtRoboClient("PtRoboClientrbmain\\walkinit"),
      FootTrace(0),
      MassTrace(0),
      LTopTrace(0),
      RTopTrace(0),
      MVctTrace(0),
      MVctPTrace(0),
      Stick(0),
      DirectionPiller(PColor(TColor(GetSettings().DrctColor))) {
  SettingsRecord& s = GetSettings();
  PtRoboChild.SetName("PtRoboChildrbmain\\walkinit");
  sheet.SetName("sheetrbmain\\walkinit");
  if (client) PtRoboClient.Set(client, 0);
  PtRoboClient.get();
  PtRoboChild.Cls();
  sheet.Cls();

  Reset();
  InitMatrix();

  InitDirection = vctr3(0, 0, 0, 1);
  // Counted back from the end of the step: a period of 2.0 and a setting of 0.5 give 1.5.
  TouchDownTime = CycleTime - s.TouchDownTime;
  // This setting is a divisor, not a time: 4 turns a period of 2.0 into 0.5. Zero would divide by
  // zero, so it stands for the whole period.
  LiftDownTime = s.LiftDownTime != 0 ? CycleTime / s.LiftDownTime : CycleTime;
  Mode = static_cast<uint32_t>(s.Rule);
  AproachSpeed = s.ApproachSpeed;
  TraceSpeed = s.EqTraceSpeed;
  LiftSpeed = s.LiftSpeed;
  Aproach = s.Approach;
  Lift = s.Lift;

  Clock = 0;
  MpEventCounter = 0;
  TraceModulus = 1;
  StickModulus = 5;
  ReachMargin = s.ReachMargin;
  OverLegArea = false;

  FootTrace.SetColor(TColor(s.FootTraceColor));
  MassTrace.SetColor(TColor(s.MassTraceColor));
  LTopTrace.SetColor(TColor(s.LTopTraceColor));
  RTopTrace.SetColor(TColor(s.RTopTraceColor));
  MVctTrace.SetColor(TColor(s.MVctTraceColor));
  MVctPTrace.SetColor(TColor(s.MVctPTraceColor));
  Stick.SetColor(TColor(s.StickLineColor));
  MassTrace.flag.Set(1);
  LTopTrace.flag.Set(1);
  RTopTrace.flag.Set(1);

  const vctr3 zero(0, 0, 0, 0);
  MPAreaEx* area = new MPAreaEx(zero, zero, zero, zero, 0);
  PtMpArea.Set(area, 0);
  area->Size = s.MassPointArea;
  area->Offset = s.MassPointAreaOffset;
  area->Mode.SetDefault(0);
  area->Mode.Set(s.MassPointAreaMode);
}

// The area was allocated by the constructor and belongs to the walk. The client, view and sheet
// are not deleted here.
Walk::~Walk() { PtMpArea.Delete(); }

void Walk::Reset() {
  Clock = 0;
  RunTime = 0;
  Order = ORD_NOORD;
  Act = 0;
  State = OldState = STT_START;
  Contact = OldContact = 0;
  TraceTick = StickTick = 0;
  // Must come before StepV is filled: it sets StepCounter to 0 and draws the first step, which
  // GetCycleTime may then answer.
  RandomizePhase();
  StepV = vctr3(0, 0, 0, GetCycleTime());
  FootTrace.Reset();
  MassTrace.Reset();
  LTopTrace.Reset();
  RTopTrace.Reset();
  MVctTrace.Reset();
  MVctPTrace.Reset();
  Stick.Reset();
}

void Walk::InitMatrix() {
  // All three are diagonal, so each scales the components separately. A vector (2, 3, 4, 1)
  // becomes (2, 0, 4, 0) here, (2, -3, 4, -1) with DirectionMx and (0.28, 0, 0.56, 0) with
  // MassVelosityMx.
  MassPointMx = matrix44(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0);
  DirectionMx = matrix44(1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1);
  MassVelosityMx = matrix44(0.14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.14, 0, 0, 0, 0, 0);
}

Sheet* Walk::SetSheet(Sheet* s) {
  sheet.Set(s, 0);
  return sheet.get();
}

double Walk::GetHeight(const vctr3& point) {
  Sheet* s = sheet.GetRaw();
  // Without a sheet the ground counts as level at height 0.
  return s ? s->GetHeight(point).y : 0.0;
}

double Walk::GetHeight_Low(const vctr3& point) {
  Sheet* s = sheet.GetRaw();
  return s ? s->GetHeight_Low(point).y : 0.0;
}

namespace {
// Rows and columns outside 0..3 leave the matrix as it is.
matrix44 EditElement(matrix44& m, int row, int col, double v, bool multiply) {
  if (row >= 0 && row < 4 && col >= 0 && col < 4) {
    if (multiply)
      m.m[row][col] *= v;
    else
      m.m[row][col] += v;
  }
  // The walk's own matrix was edited through the reference; the caller gets a copy, and changing
  // that does not reach the walk.
  return m;
}
}  // namespace

matrix44 Walk::AddDirectionMx(int row, int col, double v) { return EditElement(DirectionMx, row, col, v, false); }
matrix44 Walk::AddMassPointMx(int row, int col, double v) { return EditElement(MassPointMx, row, col, v, false); }
matrix44 Walk::AddMassVelosityMx(int row, int col, double v) {
  return EditElement(MassVelosityMx, row, col, v, false);
}
// Scaling leaves a zero element at zero. The elements off the diagonal start at 0, so they need
// AddDirectionMx first.
matrix44 Walk::MulDirectionMx(int row, int col, double v) { return EditElement(DirectionMx, row, col, v, true); }
matrix44 Walk::MulMassPointMx(int row, int col, double v) { return EditElement(MassPointMx, row, col, v, true); }
matrix44 Walk::MulMassVelosityMx(int row, int col, double v) {
  return EditElement(MassVelosityMx, row, col, v, true);
}

vctr3 Walk::SetDirection(const vctr3& v) { return Direction.init(v); }

InterfaceRobotChild* Walk::GetPtRoboChild() {
  if (PtRoboChild.Valid()) return PtRoboChild.GetRaw();
  MessageBox("PtRoboChild が設定されていません", "Walk::GetPtRoboChild()", MB_OK);
  return nullptr;
}

int Walk::MessageBox(const char* text, const char* caption, UINT style) {
  if (InterfaceRobotChild* child = PtRoboChild.GetRaw()) {
    // The view is held only while the box is open; the answer is kept so that UnHold runs before
    // returning.
    child->Hold();
    const int answer = child->MessageBox(text, caption, style);
    child->UnHold();
    return answer;
  }
  if (InterfaceRobotClient* client = PtRoboClient.GetRaw()) return client->MessageBox(text, caption, style);
  return ::MessageBox(nullptr, text, caption, style);
}
