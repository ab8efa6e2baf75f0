// The walk's tick: traces, the state update, the order decision, the orders
// and leg actions, and the end of a run.
#include "rbmain/walk.h"

#include <cmath>
#include <optional>
#include <sstream>

#include "diagnostics/harlic.h"
#include "platform/base/console.h"
#include "rbmain/settings.h"
#include "rbmain/walktext.h"
#include "win3d/timerex.h"

namespace {

constexpr const char* kRule = "===========================================================================";

// Modes 0 and 2 both count as stopped; Step then returns before it touches traces, state or
// orders.
bool Running(const TimerEx& timer) { return timer.GetMode() != 0 && timer.GetMode() != 2; }

// Gives the debug record, or null unless the equation check is on and the record is open. Callers
// test the result first, so no text is built for nothing.
platform::RecordOut* WalkDebugStream() {
  if (!(GetChkMode() & CHK_WALKEQUATION)) return nullptr;
  platform::RecordOut* out = PtGetHarlic();
  return out && out->is_open() ? out : nullptr;
}

// The centrifugal acceleration of the mass point at R from the pivot foot,
// moving at V: the velocity across the pendulum, squared, over its length.
vctr3 CentrifugalOf(const vctr3& R, const vctr3& V) {
  // With R = (0, 5, 0) and V = (3, 4, 0), the speed along the pole is 4 and the square across it
  // is 25 - 16 = 9, so the result is 9 / 5 = 1.8 along R.
  const double r = R.norm();
  if (r == 0 || !std::isfinite(r)) return vctr3(0, 0, 0, 1);
  const double along = (V * R) / r;
  double across2 = V * V - along * along;
  // Rounding can push the difference slightly below zero when V runs along the pole.
  if (across2 < 0) across2 = 0;
  vctr3 c = R.one() * (across2 / r);
  c.t = 1;
  return c;
}

}  // namespace

// ---------------------------------------------------------------- tick

void Walk::Step(TimerEx& view) {
  if (!Running(view)) return;
  // InStep holds for the whole call and drops on every way out. AskContinueAtFileEnd reads it to
  // choose between ending the replay at once and letting the current tick finish.
  struct Stepping {
    explicit Stepping(bool& flag) : flag_(flag) { flag_ = true; }
    ~Stepping() { flag_ = false; }
    bool& flag_;
  } stepping(InStep);
  // The traces take the positions from before this tick's motion. The state comes next, because
  // DecideOrder chooses from the bits UpdateState has just set.
  Tick();
  UpdateState(true);
  AdvanceReplayClock(view);
  DecideOrder();
  std::optional<TimerEx> replayed;
  TimerEx& timer = TickTimer(view, replayed);
  InterfaceRobotClient* client = PtRoboClient.GetRaw();
  if (client && client->Flag.Test(APL_RECORD)) RecordCommandLine(timer);
  // The switch compares whole codes, so a forced lift would land in the default case if the bit
  // stayed. It is cleared only after the command line is recorded, which still needs to see it.
  Order &= ~ORD_FORCED;

  // The free leg and the dynamics run after no order and after leg actions.
  bool moves = true;
  bool ended = false;
  switch (Order) {
    case ORD_NOORD:
      break;
    case ORD_LIFT:
      OrderLift();
      break;
    case ORD_APPROACH:
      OrderApproach();
      break;
    case ORD_TOUCHDOWN:
      OrderTouchDown();
      break;
    case ORD_TOUCHUP:
      OrderTouchUp();
      break;
    case ORD_RETOUCHDOWN:
      OrderReTouchDown();
      break;
    case ORD_REAPPROACH:
      OrderReApproach();
      break;
    case ORD_RESET:
      moves = false;
      ended = true;
      OrderReset(true);
      break;
    // The pivot change sets Clock to 0, and skipping the motion keeps it there, so the new step is
    // judged from 0 on the next tick.
    case ORD_CHANGEPIVOT:
      moves = false;
      OrderChangePivot();
      break;
    case ORD_JUMPDOWN:
      moves = false;
      OrderJumpDown();
      break;
    default:
      moves = false;
      MessageBox("定義されていない制御コマンドです。", __ProgramName(), MB_OK);
      break;
  }
  if (moves) {
    FreeLegStep(timer);
    Dynamic(timer);
    Clock += timer.GetMode() != 0 ? timer._GetInterval() : 0.0;
  }
  // The tick that ended a run belongs to no run: the next run's record
  // begins with its first tick, as the record of its replay does.
  if (!ended) TickWalked(timer);
  // Ending the replay earlier would clear RULE_COMMANDFILE before the orders ran, and they would
  // compute a foothold instead of using the file's.
  if (ReplayEndsWithTick) EndReplay();
  ShowOrderText();
}

// RunTime also grows on ticks without motion, such as a pivot change, and a pivot change does not
// zero it as it does Clock.
void Walk::TickWalked(const TimerEx& timer) {
  RunTime += timer.GetMode() != 0 ? timer._GetInterval() : 0.0;
  InterfaceRobotClient* client = PtRoboClient.GetRaw();
  if (client && client->Flag.Test(APL_TRACEFILE)) WriteTraceRecord(timer.GetCounter());
}

// Returns the trace count from before this tick. With a modulus of 5 the traces are taken at
// counts 0, 5 and 10; a modulus of 0 or less turns them off and also keeps the remainder from
// dividing by zero.
int32_t Walk::Tick() {
  const int32_t before = TraceTick;
  if (TraceModulus > 0 && TraceTick % TraceModulus == 0) RecordTraces();
  if (StickModulus > 0 && StickTick % StickModulus == 0) RecordStickTrace();
  ++TraceTick;
  ++StickTick;
  return before;
}

unsigned Walk::RecordTraces() {
  MassTrace.Set(GetMassPoint(false));
  LTopTrace.Set(GetLeftFootPoint());
  RTopTrace.Set(GetRightFootPoint());
  return RTopTrace.Index;
}

int32_t Walk::RecordStickTrace() { return StickTick; }

// ---------------------------------------------------------------- state

uint32_t Walk::UpdateState(bool update) {
  if (!update) return State;
  // The old words must be saved before any bit changes, since the landing and jump bits come from
  // comparing them with the new ones.
  OldState = State;
  OldContact = Contact;
  UpdateFallBits();
  UpdateTimingBits();
  UpdateContactBits();
  UpdateLegBits();

  const SettingsRecord& s = GetSettings();
  if (s.PutState >= 0) DumpState(State, *PtGetWinLog(static_cast<unsigned>(s.PutState)));
  // Standard output is the debug console while it is open; without it the
  // text would be lost, so it is not built.
  HANDLE console = s.DebagMoniter != 0 ? GetStdHandle(STD_OUTPUT_HANDLE) : nullptr;
  if (console) {
    std::ostringstream text;
    DumpStateText(State, text);
    const std::string t = text.str();
    DWORD written = 0;
    WriteConsoleA(console, t.data(), static_cast<DWORD>(t.size()), &written, nullptr);
  }
  return State;
}

void Walk::UpdateFallBits() {
  State &= ~(STT_FALLDOWN | STT_FALLDOWNZONE | STT_DOUBLETOUCH);
  FLAG& body = GetBodyFlag();
  // A fallen body outranks one in the fall zone, so the body flags give at most one of these bits.
  if (body.Test(BODY_FALLEN))
    State |= STT_FALLDOWN;
  else if (body.Test(BODY_FALLZONE))
    State |= STT_FALLDOWNZONE;
  // Both bits are still those of the previous tick, as the contact bits are renewed later. One
  // tick without both restarts the count; with MpEventCount at 3, the fourth tick in a row counts
  // as a fall.
  if ((State & STT_MP_OUTAREA) && (State & STT_MP_OUTMOVE))
    ++MpEventCounter;
  else
    MpEventCounter = 0;
  if (MpEventCounter > GetSettings().MpEventCount && (Mode & RULE_MPEVENT) && !(Mode & RULE_NOCONTROL))
    State |= STT_FALLDOWN;
}

void Walk::UpdateTimingBits() {
  State &= ~(STT_LIFTDOWNTIME | STT_TOUCHDOWNTIME | STT_LIFTUPTIME | STT_CYCLETIME);
  double period;
  // In a fixed cycle StepV.t is the given period and is left alone; otherwise it is refreshed from
  // the current cycle time.
  if (Mode & RULE_FIXEDCYCLE) {
    period = StepV.t;
  } else {
    period = GetCycleTime();
    StepV.t = period;
  }
  // Exactly one phase bit is set, tested from the latest phase back. With limits 0.2, 0.4 and a
  // period of 0.5, a clock of 0.3 is lift-down time, 0.4 still is, and 0.45 is touch-down time.
  // This relies on the limits being in rising order.
  if (Clock > period)
    State |= STT_CYCLETIME;
  else if (Clock > TouchDownTime)
    State |= STT_TOUCHDOWNTIME;
  else if (Clock > LiftDownTime)
    State |= STT_LIFTDOWNTIME;
  else
    State |= STT_LIFTUPTIME;
}

void Walk::UpdateContactBits() {
  const SettingsRecord& s = GetSettings();
  // Bits inside the mask survive; those outside start from 0 each tick. A state bit that must last
  // beyond a tick needs a place in the mask.
  State &= 0x03E03F7Fu;
  Contact &= ~0xFu;

  const vctr3 P = GetPivotFootPoint();
  const vctr3 F = GetFreeFootPoint();
  const double hP = GetHeight(P);
  const double hF = GetHeight(F);
  const vctr3 R = GetMassPointPTW(true, false);
  const vctr3 M = GetMassPoint(false);
  const vctr3 V = GetVelosityVectorW();

  // The pole and the velocity just read are those the vector is made from.
  Centrifugal = CentrifugalOf(R, V);
  const double r = R.norm();
  // This is gravity scaled by how upright the pole is: R = (3, 4, 0) has length 5 and gives 0.8 of
  // it. A pole of zero length takes full gravity instead of dividing by zero.
  const double threshold = r != 0 ? WALK_GRAVITY * R.y / r : WALK_GRAVITY;
  // Called for what it stores: OverLegArea, tested below, is set here for the full reach.
  GetTouchPointW(1.0);

  if (P.y - hP < s.TouchZone) State |= STT_TOUCHING_PIVOT;
  if (F.y - hF < s.TouchZone) State |= STT_TOUCHING_FREE;
  if (MPAreaEx* area = PtMpArea.GetRaw()) {
    if (area->Get(R)) State |= STT_MP_OUTAREA;
    if (area->GetOutMove(R, V)) State |= STT_MP_OUTMOVE;
  }
  if (M.y < P.y + s.FallDownZone) State |= STT_MPLOWER;
  if (Centrifugal.y > threshold) State |= STT_OVEROUTFORTH;
  if (OverLegArea) State |= STT_OVERLEGAREA;

  const uint32_t touching = State & (STT_TOUCHING_PIVOT | STT_TOUCHING_FREE);
  if (touching == (STT_TOUCHING_PIVOT | STT_TOUCHING_FREE)) State |= STT_DOUBLETOUCH;
  if (touching == 0) State |= STT_JUMPING;
  // A throw counts as airborne for one tick even if the feet are still near the ground; clearing
  // the flag lets the next tick judge by height again.
  if (GetBodyFlag().Test(BODY_THROWN)) {
    State |= STT_JUMPING;
    State &= ~(STT_TOUCHING_PIVOT | STT_TOUCHING_FREE);
    ClearBodyFlag(BODY_THROWN);
  }
  // Being airborne overrides contact. This must be settled before the edges below are taken, or a
  // thrown body would also report a landing.
  if (State & STT_JUMPING) State &= ~(STT_TOUCHING_PIVOT | STT_TOUCHING_FREE | STT_DOUBLETOUCH);

  // True on the tick a bit appears and not while it stays, so a foot resting on the ground does
  // not land again.
  auto rose = [&](uint32_t bit) { return (State & bit) && !(OldState & bit); };
  if (rose(STT_TOUCHING_PIVOT)) State |= STT_LANDING_PIVOT;
  if (rose(STT_TOUCHING_FREE)) State |= STT_LANDING_FREE;
  if (rose(STT_JUMPING)) State |= STT_JUMP;
  if ((OldState & STT_JUMPING) && !(State & STT_JUMPING)) State |= STT_LANDING;

  // Bit 1 is rising and bit 2 falling, with neither at a vertical speed of exactly 0; a body
  // rising with its pivot foot down gets 1 + 4 = 5.
  if (V.y > 0) Contact |= 1;
  if (V.y < 0) Contact |= 2;
  if (State & (STT_TOUCHING_PIVOT | STT_LANDING_PIVOT)) Contact |= 4;
  if (Mode & RULE_SAGITTAL) {
    // Does the free leg's path from its hip to the foothold cross the body's
    // x-y plane through the pivot foot?
    const matrix44 B = GetBodyMatrix();
    const plate body(vctr3(1, 0, 0) * B, vctr3(0, 1, 0) * B, P);
    // This call stores its result too, so in this mode TouchPoint and OverLegArea leave here as
    // found with ReachMargin, while the area bit above came from the full reach.
    if (body.GetCross(GetTouchPointW(ReachMargin), GetFreeClotchPoint() * B)) Contact |= 8;
  }
}

// Copies the body's leg flags into the state in both directions, so a flag that was dropped also
// clears its bit. A new pair needs just a row in the table.
void Walk::UpdateLegBits() {
  static constexpr struct {
    int32_t body;
    uint32_t state;
  } kLegBits[] = {{BODY_LEGMOVING, STT_LEGMOVING},
                  {BODY_LEGREVICING, STT_LEGREVICING},
                  {BODY_LEGREACH, STT_LEGREACH},
                  {BODY_LEGMOVE_RLT, STT_LEGMOVE_RLT},
                  {BODY_LEGMOVE_WLD, STT_LEGMOVE_WLD}};
  FLAG& body = GetBodyFlag();
  for (const auto& b : kLegBits) {
    if (body.Test(b.body))
      State |= b.state;
    else
      State &= ~b.state;
  }
}

// Gives the vector only while the last state update found it above the threshold, and zero
// otherwise. Recomputing renews the vector but not that bit.
vctr3 Walk::GetCentrifugalVector(bool recompute) {
  if (recompute) {
    const vctr3 R = GetMassPointPTW(true, false);
    Centrifugal = CentrifugalOf(R, GetVelosityVectorW());
  }
  if (State & STT_OVEROUTFORTH) return Centrifugal;
  return vctr3(0, 0, 0, 1);
}

// ---------------------------------------------------------------- decision

uint32_t Walk::ForceOrder(uint32_t code) { return Order = code | ORD_FORCED; }

// A forced order comes first, then a fall, then the source the mode selects: no control, the
// command file, rule A or rule B, in that order of precedence.
uint32_t Walk::DecideOrder() {
  uint32_t order = ORD_NOORD;
  if (Order & ORD_FORCED) {
    // The stored word keeps the forced bit until the step has recorded it.
    order = Order & ~ORD_FORCED;
    if (order == ORD_CHANGEPIVOT)
      Act |= ACT_PVTCHENGECMD;
    else
      Act &= ~ACT_PVTCHENGECMD;
    if (order == ORD_RESET)
      Act |= ACT_RESETCMD;
    else
      Act &= ~ACT_RESETCMD;
    // A forced "no order" does not end the decision: it goes on to the mode's rules, though past
    // the fall check.
    if (order != ORD_NOORD) return order;
  } else if (State & STT_FALLDOWN) {
    State &= ~STT_FALLDOWN;
    return Order = ORD_RESET;
  }

  const SettingsRecord& s = GetSettings();
  bool rule = false;
  if (Mode & RULE_NOCONTROL) {
    order = ORD_NOORD;
  } else if (Mode & RULE_COMMANDFILE) {
    order = AdvanceCommandFile();
  } else if (Mode & RULE_A) {
    order = RuleA();
    rule = true;
  } else if (Mode & RULE_B) {
    order = RuleB();
    rule = true;
  }
  // Where the mass point and not the cycle changes the support, the setting can suppress leg
  // actions: 1 drops touch-downs, 2 drops approaches, 3 drops both.
  if (rule && (Mode & RULE_MPEVENT) && !(Mode & RULE_CYCLEEVENT)) {
    if (order == ORD_TOUCHDOWN && (s.MpEventCutOrd & 1)) order = ORD_NOORD;
    if (order == ORD_APPROACH && (s.MpEventCutOrd & 2)) order = ORD_NOORD;
  }
  Order = order;
  if (s.PutAct >= 0) DumpAct(Act, *PtGetWinLog(static_cast<unsigned>(s.PutAct)));
  return order;
}

// The first matching line wins, so the order of the tests is the priority: start, resets, support
// changes, then leg actions. Moving a line changes the walk even if its condition stays the same.
uint32_t Walk::RuleA() {
  const uint32_t M = Mode;
  State |= STT_RULEA_PERMIT;
  const uint32_t S = State;
  const uint32_t A = Act;
  // The start bit is used up here, so it yields one lift.
  if (S & STT_START) {
    State &= ~STT_START;
    return ORD_LIFT;
  }
  if (S & STT_FALLDOWNZONE) return ORD_RESET;
  if ((S & STT_MPLOWER) && (M & RULE_RESETLOWER)) return ORD_RESET;
  if ((S & STT_CYCLETIME) && (M & RULE_CYCLEEVENT)) return ORD_CHANGEPIVOT;
  if ((S & STT_MP_OUTAREA) && (S & STT_MP_OUTMOVE) && (M & RULE_MPEVENT)) return ORD_CHANGEPIVOT;
  if ((S & STT_LANDING_PIVOT) && (M & RULE_LANDINGEVENT)) return ORD_JUMPDOWN;
  if ((S & STT_LANDING_FREE) && (M & RULE_LANDINGEVENT)) return ORD_CHANGEPIVOT;
  if ((S & STT_OVERLEGAREA) && (M & RULE_LEGAREAEVENT)) return ORD_CHANGEPIVOT;
  // This returns on every tick that gets this far, so in this mode none of the timed leg actions
  // below is ordered.
  if (M & RULE_EQTRACE) return ORD_REAPPROACH;
  // The Act bit keeps an action from being ordered again while its phase lasts; each leg action
  // clears the moving bits and sets its own.
  if ((S & STT_TOUCHDOWNTIME) && !(A & ACT_LANDING)) return ORD_TOUCHDOWN;
  // There is no Act test here, so the approach is aimed afresh on each tick of the phase.
  if ((S & STT_LIFTDOWNTIME) && (M & RULE_EQCORRECT)) return ORD_REAPPROACH;
  if ((S & STT_LIFTDOWNTIME) && !(A & ACT_APPROACH)) return ORD_APPROACH;
  if ((S & STT_LIFTUPTIME) && !(A & ACT_LIFT)) return ORD_LIFT;
  if ((S & STT_LANDING_FREE) && (M & RULE_RETOUCH)) return ORD_RETOUCHDOWN;
  return ORD_NOORD;
}

// Follows RuleA's priorities but ignores the mode's landing, leg-area, equation and retouch flags.
uint32_t Walk::RuleB() {
  const uint32_t M = Mode;
  const uint32_t S = State;
  const uint32_t A = Act;
  if (S & STT_START) {
    State &= ~STT_START;
    return ORD_LIFT;
  }
  if (S & STT_FALLDOWNZONE) return ORD_RESET;
  if ((S & STT_MPLOWER) && (M & RULE_RESETLOWER)) return ORD_RESET;
  if ((S & STT_CYCLETIME) && (M & RULE_CYCLEEVENT)) return ORD_CHANGEPIVOT;
  if ((S & STT_MP_OUTAREA) && (S & STT_MP_OUTMOVE) && (M & RULE_MPEVENT)) return ORD_CHANGEPIVOT;
  if ((S & STT_TOUCHDOWNTIME) && !(A & ACT_LANDING)) return ORD_TOUCHDOWN;
  if ((S & STT_LIFTDOWNTIME) && !(A & ACT_APPROACH)) return ORD_APPROACH;
  if ((S & STT_LIFTUPTIME) && !(A & ACT_LIFT)) return ORD_LIFT;
  return ORD_NOORD;
}

// ---------------------------------------------------------------- foothold

vctr3 Walk::ComputeStep(bool commit) {
  vctr3 direction = Direction;
  // The cycle time travels in the fourth component, so the matrix product can use it along with
  // the direction.
  direction.t = GetCycleTime();
  if (commit) Direction.t = direction.t;
  const vctr3 mp = GetMassPointPTW(false, false);
  const vctr3 v = GetVelosityVectorW();
  const vctr3 a = mp * MassPointMx;
  const vctr3 b = v * MassVelosityMx;
  const vctr3 h = direction * DirectionMx;
  vctr3 step(a.x + b.x - h.x, a.y + b.y - h.y, a.z + b.z - h.z, a.t + b.t - h.t);
  // Written as a negation so that a time that is not a number becomes 0 as well as a negative one.
  if (!(step.t >= 0)) step.t = 0;
  if (!commit) return step;
  StepV = step;
  if (platform::RecordOut* out = WalkDebugStream()) {
    *out << "\n" << kRule << "\n" << "Walk::GetTouchPoint()" << "\n"
         << "v=GetMassPointPTW() * MassPointMx + GetVelosityVectorW() * MassVelosityMx - Direction * DirectionMx;"
         << "\n" << "GetMassPointPTW() =" << mp << "\n" << "GetVelosityVector() =" << v << "\n"
         << "Direction =" << Direction << "\n" << "Step =" << StepV << "\n" << "MassPointMx =" << MassPointMx
         << "\n" << "MassVelosityMx =" << MassVelosityMx << "\n" << "DirectionMx =" << DirectionMx;
  }
  return StepV;
}

vctr3 Walk::GetTouchPoint() { return ComputeStep(true); }

// Adds the step to the pivot foot, sets it on the ground, and pulls it back towards the free leg's
// centre if it lies beyond the reach. Only a committed call changes the walk's stored step,
// foothold and reach flag.
vctr3 Walk::Foothold(double margin, bool commit, vctr3* touchToCenter, vctr3* center) {
  const SettingsRecord& s = GetSettings();
  // A margin outside 0 to 1 means the full reach, so 1.2 becomes 1 while 0.9 stays.
  if (margin > 1 || margin < 0 || std::isnan(margin)) margin = 1;
  const bool oldForm = s.OldTouchPointW != 0;
  const vctr3 P = GetPivotFootPoint();
  const vctr3 S = ComputeStep(commit);
  vctr3 T = P + S;
  T.y = GetHeight(T);
  const double L = GetFreeLegReach() * margin;
  vctr3 Q = GetFreeLegCenterPCI().bottom();
  // The second form measures across only; the foothold stands on the ground,
  // its height above it 0 on any ground.
  const vctr3 D = oldForm ? vctr3(T.x - Q.x, 0, T.z - Q.z) : T - Q;
  const double r = D.norm();
  platform::RecordOut* out = commit ? WalkDebugStream() : nullptr;
  if (out) {
    *out << "\n" << "vctr3\tWalk::GetTouchPointW()" << "\n" << "longest =" << L << "\n" << "center =" << Q << "\n"
         << "touch_ctr =" << D << "\n" << "touch_r =" << r << "\n" << "FootPoint =" << T;
  }
  bool over = false;
  if (r > L) {
    // Heights count from the ground under the foothold, where T stands, so
    // that a level ground at any height pulls back as the ground at 0 does.
    const double above = Q.y - T.y;
    // With a reach of 10 and the centre 6 above the foothold, 100 - 36 leaves 64, so the foot goes
    // 8 across and the leg is 10 long again. If the centre is higher than the reach the value is
    // negative; the newer form then uses UnReachMagin, the old form the root of its size.
    const double d2 = L * L - above * above;
    const double q = (!oldForm && d2 < 0) ? s.UnReachMagin : std::sqrt(std::fabs(d2));
    const vctr3 u = vctr3(D.x, 0, D.z).one();
    T = vctr3(Q.x + q * u.x, Q.y + q * u.y, Q.z + q * u.z, T.t);
    // The ground may lie at another height where the foothold was moved, so it is read again.
    T.y = GetHeight(T);
    over = true;
    if (out) *out << "\n" << "FootPoint =" << T << "\t" << "修正後 FootPoint vctr3\tWalk::GetTouchPointW()";
  }
  if (commit) {
    OverLegArea = over;
    TouchPoint = T;
  }
  // This is the distance vector before any pulling back, so it can be longer than the reach.
  if (touchToCenter) *touchToCenter = D;
  if (center) {
    *center = Q;
    if (oldForm) center->y = GetHeight(Q);
  }
  return T;
}

vctr3 Walk::GetTouchPointW(double margin, vctr3* touchToCenter, vctr3* center) {
  return Foothold(margin, true, touchToCenter, center);
}

// For callers that want the foothold without disturbing StepV, TouchPoint or OverLegArea.
vctr3 Walk::PeekTouchPointW(double margin) { return Foothold(margin, false, nullptr, nullptr); }

vctr3 Walk::PivotTarget() {
  vctr3 t = GetTouchPointW(1.0);
  t.y = GetHeight(t);
  return t;
}

// ---------------------------------------------------------------- leg actions

void Walk::DebugLegAction(int line, const vctr3& target, const vctr3* given) {
  // The line argument is a fixed number that each leg action passes, so it identifies the action
  // in the record.
  platform::RecordOut* out = WalkDebugStream();
  if (!out) return;
  *out << "\n" << "FILE" << "rbmain\\walk" << "\n" << "LINE" << line << "\n" << "vi= " << target << "\n"
       << "State =" << State << "\n" << "Order =" << Order << "\n" << "Act =" << Act;
  if (given) *out << "\n" << "fp= " << *given;
}

// The target is handed on through SetFreeLegTargetR, whereas the other leg actions set theirs
// through SetFreeLegTargetW.
vctr3 Walk::LiftUp(const vctr3& target, double speed) {
  Act = (Act & ~ACT_MOVING) | ACT_LIFT;
  if (*IsDbgMoniter()) {
    std::ostringstream t, v;
    t << target;
    v << speed;
    WriteDbg("\n=Walk::LiftUp=");
    WriteDbg(("vi=" + t.str()).c_str());
    WriteDbg(("speed=" + v.str()).c_str());
  }
  DebugLegAction(311, target, nullptr);
  SetFreeLegTargetR(target, speed);
  return target;
}

vctr3 Walk::Approach(const vctr3& target, double speed) {
  Act = (Act & ~ACT_MOVING) | ACT_APPROACH;
  // A foothold from the command file is good for one approach; the flag is dropped at once so that
  // a later approach computes its own.
  const bool given = (Mode & RULE_COMMANDFILE) && CommandFoothold;
  CommandFoothold = false;
  const vctr3 touch = given ? TouchPoint : GetTouchPointW(ReachMargin);
  // The target is an offset from the foothold: (2, 0, 1) with an offset of (0, 0.5, 0) aims at (2,
  // 0.5, 1).
  const vctr3 fp(touch.x + target.x, touch.y + target.y, touch.z + target.z, 1);
  DebugLegAction(321, target, &fp);
  SetFreeLegTargetW(fp, speed);
  return fp;
}

vctr3 Walk::TouchUp(const vctr3& target, double speed) {
  Act = (Act & ~ACT_MOVING) | ACT_TOUCHUP;
  // The offset counts from where the free foot is now, not from the foothold as in Approach.
  const vctr3 foot = GetFreeFootPoint();
  const vctr3 fp(foot.x + target.x, foot.y + target.y, foot.z + target.z, 1);
  DebugLegAction(331, target, &fp);
  SetFreeLegTargetW(fp, speed);
  return fp;
}

// Unlike Approach and TouchUp, this takes the target as the point itself and adds nothing to it.
vctr3 Walk::Landing(const vctr3& target, double speed) {
  Act = (Act & ~ACT_MOVING) | ACT_LANDING;
  DebugLegAction(339, target, nullptr);
  SetFreeLegTargetW(target, speed);
  return target;
}

// ---------------------------------------------------------------- orders

vctr3 Walk::OrderLift() { return LiftUp(Lift, LiftSpeed); }
vctr3 Walk::OrderApproach() { return Approach(Aproach, LiftSpeed); }
vctr3 Walk::OrderReApproach() { return Approach(Aproach, LiftSpeed); }
vctr3 Walk::OrderTouchUp() { return TouchUp(Aproach, AproachSpeed); }

vctr3 Walk::OrderTouchDown() {
  // During replay the command line gave the touch point.
  if (!(Mode & RULE_COMMANDFILE)) TouchPoint = GetTouchPointW(ReachMargin);
  return Landing(TouchPoint, AproachSpeed);
}

vctr3 Walk::OrderReTouchDown() { return OrderTouchDown(); }

vctr3 Walk::OrderChangePivot() {
  // Read before the swap, after which the pivot foot is the other one; the vector trace needs the
  // old point.
  const vctr3 oldPivot = GetPivotFootPoint();
  if (!(Mode & RULE_COMMANDFILE)) TouchPoint = GetTouchPointW(ReachMargin);
  TouchPoint.y = GetHeight(TouchPoint);
  // The free foot must stand on the foothold before ChangePivot makes it the support.
  SetFreeFootPointW(TouchPoint);
  ChangePivot();
  ++StepCounter;
  Clock = 0;
  return ChangedSupport(oldPivot, TouchPoint);
}

vctr3 Walk::OrderJumpDown() {
  const vctr3 oldPivot = GetPivotFootPoint();
  TouchPoint = GetTouchPointW(ReachMargin);
  JumpDown();
  ++StepCounter;
  return ChangedSupport(oldPivot, TouchPoint);
}

vctr3 Walk::ChangedSupport(const vctr3& oldPivot, const vctr3& touch) {
  const SettingsRecord& s = GetSettings();
  // Mode 1 leaves a forced lift for the next tick, which works because Step has already cleared
  // this tick's forced bit. Mode 2 lifts within this tick; other values leave the lift to the
  // rules.
  if (s.LiftUpMode == 1)
    ForceOrder(ORD_LIFT);
  else if (s.LiftUpMode == 2)
    OrderLift();
  const vctr3 M = GetMassPoint(s.MpSw_MakeStepEnd != 0);
  if (MPAreaEx* area = PtMpArea.GetRaw()) {
    area->MassPoint = M;
    area->PivotPoint = touch;
  }
  FootTrace.Set(touch);
  MVctTrace.Set(touch, M);
  // Pairs the mass point with the foot that carried it until now, while the trace before it uses
  // the new support.
  MVctPTrace.Set(oldPivot, M);
  return touch;
}

vctr3 Walk::OrderReset(bool end) {
  // The ending run is reported while its data still stand, before Reset and Setup replace them.
  if (end) EndWalk();
  Reset();
  Setup();
  // The records learn of it before a replay starts on the new time line. A
  // robot still being made, not yet in its view, has walked nothing.
  if (InterfaceRobotClient* client = PtRoboClient.GetRaw(); client && (end || PtRoboChild.Valid()))
    client->WalkStartsAgain(*this);
  StartCommandFile();
  return TouchPoint;
}

void Walk::EndWalk() {
  // Command lines still waiting belong to the run that ended and must not reach the next one.
  CommandLineAct.reset();
  CommandLineNext.reset();
  // The walk-end report numbers the run that ended; the next run's record
  // files are numbered after it is counted, so they never reopen its files.
  if (InterfaceRobotClient* client = PtRoboClient.GetRaw()) client->RobotReset(GetRobot());
  if (InterfaceRobotChild* child = PtRoboChild.GetRaw()) child->ResetChild(GetRobot());
  ++WalkCount;
}

// With the file mode cleared, the next decision goes to the rules or to no control.
void Walk::EndReplay() {
  ReplayEndsWithTick = false;
  State &= ~STT_LOADFILE;
  Act &= ~ACT_LOADFILE;
  Mode &= ~RULE_COMMANDFILE;
}

void Walk::AskContinueAtFileEnd() {
  // One question at a time for the whole program.
  static bool ready = true;
  InterfaceRobotChild* child = GetPtRoboChild();
  // The timer is held first, since a message box runs its own message loop and ticks could
  // otherwise step the robot behind it.
  if (child) child->Hold();
  // A robot whose file ends while another's question is open is not asked and takes this "no".
  int answer = IDNO;
  if (ready) {
    ready = false;
    answer = MessageBox("ファイルが終わりました。シミュレーションを続行しますか? ", __ProgramName(),
                        MB_YESNO | MB_SYSTEMMODAL);
    ready = true;
  }
  if (child) child->UnHold();
  if (answer == IDYES) {
    if (InterfaceRobotClient* client = PtRoboClient.GetRaw()) client->Flag.Clear(APL_REPLAY);
    // The tick that took the file's last line carries it out as replayed,
    // with its targets and its recorded length.
    if (InStep)
      ReplayEndsWithTick = true;
    else
      EndReplay();
  } else {
    Order = ORD_RESET;
    // The stop has to follow UnHold, which could otherwise set the timer going again.
    if (child) child->GetTimer().SetMode(0, -1.0);
  }
}
