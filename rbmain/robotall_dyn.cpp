// The robot's motion: one tick of the inverted pendulum, the stick sample,
// the pivot change and the landing after a flight.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <sstream>

#include "diagnostics/harlic.h"
#include "maskel/chvector.h"
#include "maskel/trace.h"
#include "rbmain/robotall.h"
#include "rbmain/settings.h"
#include "rbmain/walkdefs.h"
#include "win3d/timerex.h"

namespace {

constexpr uint32_t kZeroRadius = 0x2;
constexpr uint32_t kZeroStep = 0x4;
constexpr uint32_t kUndefinedState = 0x8;
// The pendulum's lean at the most: short of the horizontal, where pitch and
// roll of its direction turn over and one tick would swing the robot through
// the ground.
constexpr double kLyingDown = 85 * 3.141592654 / 180;

bool Finite(const vctr3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

double FirstPitch(Joint* j) {
  const double* d = j ? j->Data.Get() : nullptr;
  return d ? d[j->p(0)] : 0.0;
}
double FirstRoll(Joint* j) {
  const double* d = j ? j->Data.Get() : nullptr;
  return d ? d[j->r(0)] : 0.0;
}

// A foot counts as in the ground deeper than rounding, so that a level ground
// at any height walks alike.
constexpr double kOnGround = 1e-6;

}  // namespace

// No foot goes into the ground. The pivot foot moves with the body when the
// mass point is put back after a change of support; below the ground it
// stands on it. The free leg hangs from the hip, so a sinking body or a
// turning pivot leg carries its foot down with it: below the ground it stands
// on the ground at the nearest place the leg can put it. The leg's solution
// bends one way only (the foot on the minus-y side of the free leg's centre
// frame) and reaches between the folded and the stretched length, so a place
// on the ground is taken only where both hold.
void BipedRobot::KeepFeetOnGround() {
  RealLinks* pivot = GetPivotLeg();
  RealLinks* free = GetFreeLeg();
  if (!pivot || !free) return;
  matrix44 B = pivot->Shift;
  const double h = GetHeight(B.bottom());
  if (B[3][1] < h - kOnGround) {
    B[3][1] = h;
    pivot->SetShift(B);
    SetupMatrix();
  }
  const vctr3 foot = free->Shift.bottom();
  if (!(foot.y < GetHeight(foot) - kOnGround)) return;
  const matrix44 Q = GetFreeLegCenterPCI();
  const matrix44 toLeg = arc(Q);
  const vctr3 centre = Q.bottom();
  const double shin = GetFreeShinLength(), thigh = GetFreeThighLength();
  const double nearest = std::abs(shin - thigh), farthest = shin + thigh;
  auto onGround = [&](double x, double z) {
    vctr3 t(x, 0, z, 1);
    t.y = GetHeight(t);
    return t;
  };
  auto reachable = [&](const vctr3& t) {
    const vctr3 v = t * toLeg;
    const double r = v.norm();
    return v.y <= 0 && r >= nearest && r <= farthest && std::isfinite(r);
  };
  vctr3 best = onGround(foot.x, foot.z);
  if (!reachable(best)) {
    // Around the centre, at the folded, middle and stretched reach.
    const double above = centre.y - best.y;
    double bestMove = std::numeric_limits<double>::infinity();
    bool found = false;
    for (double r : {nearest, (nearest + farthest) / 2, farthest}) {
      const double across = std::sqrt(std::max(0.0, r * r - above * above));
      for (int k = 0; k < 24; ++k) {
        const double a = k * (2 * 3.141592654 / 24);
        const vctr3 t = onGround(centre.x + across * std::cos(a), centre.z + across * std::sin(a));
        const double move = std::hypot(t.x - foot.x, t.z - foot.z);
        if (move < bestMove && reachable(t)) {
          best = t;
          bestMove = move;
          found = true;
        }
      }
    }
    if (!found) return;
  }
  SetFreeFootPointW(best);
  SetupMatrix();
}

void SetJointPitchRollFromVector(Joint* joint, const vctr3& v) {
  if (!joint) return;
  double pitch = 0, roll = 0;
  v2pr(v, pitch, roll);
  joint->P(pitch, 0);
  joint->R(roll, 0);
}

const BipedRobot::PendulumAngles& BipedRobot::PendulumAt(double sita, double alpha) {
  // The angles one tick ends with are those the next one starts from.
  PendulumAngles& k = pendulumPR_;
  if (!(k.valid && std::bit_cast<uint64_t>(sita) == std::bit_cast<uint64_t>(k.sita) &&
        std::bit_cast<uint64_t>(alpha) == std::bit_cast<uint64_t>(k.alpha))) {
    k.sita = sita;
    k.alpha = alpha;
    k.sinS = std::sin(sita);
    k.cosS = std::cos(sita);
    k.sinA = std::sin(alpha);
    k.cosA = std::cos(alpha);
    sc2pr(k.sinS, k.cosS, k.sinA, k.cosA, k.pitch, k.roll);
    k.valid = true;
  }
  return k;
}

void BipedRobot::PendulumPitchRoll(double sita, double alpha, double& pitch, double& roll) {
  const PendulumAngles& k = PendulumAt(sita, alpha);
  pitch = k.pitch;
  roll = k.roll;
}

// A tick's sub-steps follow its length alone, never the play button that
// made it: a replayed tick integrates as its recording did.
unsigned PendulumSubSteps(double tick) {
  const SettingsRecord& s = GetSettings();
  const unsigned least = s.Exact > 0 ? static_cast<unsigned>(s.Exact) : 1u;
  if (!(s.PendulumExactTime > 0) || !(tick > 0)) return least;
  // The tolerance keeps a tick of whole steps (0.1 s of 0.001 s) from
  // losing one to rounding; the bound keeps a tick that a file names far
  // too long from stalling the view.
  const double n = std::floor(tick / s.PendulumExactTime + 1e-9);
  return n > least ? static_cast<unsigned>(std::min(n, 1.0e5)) : least;
}

void BipedRobot::Dynamic(TimerEx& timer) {
  const SettingsRecord& s = GetSettings();
  const double dt = timer.GetMode() != 0 ? timer._GetInterval() : 0.0;
  const vctr3 mpStart = GetMassPoint(s.MpSw_Dynamic != 0);
  const uint32_t mode = GetRule();
  if (mode & RULE_NODYNAMICS) {
    SetupMatrix();
    UpdateContactFlags();
    return;
  }
  Pendulum* pd = GetPendulum();
  RealLinks* pivot = GetPivotLeg();
  if (!pd || !pivot) return;

  const vctr3 mpBefore = GetMassPoint(false);
  vctr3 mpFly = mpBefore;
  const vctr3 mvBefore = GetVelosityVector();
  vctr3 mvFly = mvBefore;
  pd->Flag.Set(static_cast<int32_t>(s.PendulumFlag));

  const uint32_t S = UpdateState(false);
  const bool touching = S & (STT_TOUCHING_PIVOT | STT_TOUCHING_FREE);
  const bool support = S & STT_TOUCHING_PIVOT;
  const bool flight =
      !touching || (S & STT_JUMPING) || ((S & STT_OVEROUTFORTH) && (mode & RULE_CENTRIFUGALLIFT));
  bool flying;
  if (mode & RULE_JUMPFIRST)
    flying = flight;
  else
    flying = !support && flight;
  // A box per tick would stop the walk: once for each stretch in that state.
  if (!flying && !support) {
    if (s.UnknowStateMsg && !(reported_ & kUndefinedState)) {
      reported_ |= kUndefinedState;
      MessageBox("未定義の状態", "BipedRobot::Dynamic", 0);
    }
  } else {
    reported_ &= ~kUndefinedState;
  }

  pd->Exact = PendulumSubSteps(dt);
  // A pendulum without length or a tick without time cannot be integrated.
  const bool integrable = pd->Radian > 0 && std::isfinite(pd->Radian) && pd->Exact > 0;
  if (!integrable) ReportOnce(kZeroRadius, "Pdlm->Radian > 0");
  if (!(dt > 0)) ReportOnce(kZeroStep, "dt > 0");

  double p0 = 0, r0 = 0, p1 = 0, r1 = 0;
  PendulumPitchRoll(pd->Sita, pd->Alpha, p0, r0);
  if (integrable && dt > 0) {
    if (!flying) {
      pd->Engine(dt);
    } else {
      pd->EngineFree(dt, 0, 0);
      const vctr3 a = GetCentrifugalVector(false);
      pd->EngineFreeMV(dt, mpFly, mvFly, a);
    }
  }
  // A robot that falls lies down, not through the ground; the walk ends the
  // fall.
  if (pd->Sita > kLyingDown) {
    pd->Sita = kLyingDown;
    pd->DtSita = std::min(pd->DtSita, 0.0);
  }
  PendulumPitchRoll(pd->Sita, pd->Alpha, p1, r1);
  double dp = p1 - p0, dr = r1 - r0;
  if (!std::isfinite(dp) || !std::isfinite(dr)) dp = dr = 0;
  if (!flying && (GetChkMode() & CHK_LINKCALC) && PtGetHarlic())
    *PtGetHarlic() << "\n" << "p0=" << dp << "\n" << "r0=" << dr;

  matrix44 B = pivot->Shift;
  const double h = GetHeight(B.bottom());
  if (RobotFlag.Test(RF_ROLLPITCH_DYNAMICS)) {
    if (Link* first = pivot->Number ? pivot->GetLink(0) : nullptr) {
      first->P(FirstPitch(first) + dp, 0);
      first->R(FirstRoll(first) + dr, 0);
    }
  } else {
    B = Tz(dp) * Tx(dr) * B;
  }
  const bool standing = touching && !(S & STT_JUMPING);
  if (standing) {
    B[3][1] = h;
  } else {
    const double rise = mpBefore.y - mpFly.y;
    if (std::isfinite(rise)) B[3][1] -= rise;
    if (h > B[3][1]) B[3][1] = h;
  }
  pivot->SetShift(B);

  if (mode & RULE_BODYKEEP) {
    BodyKeepCorrection.x = dr;
    BodyKeepCorrection.z = -dp;
    Joint* hip = GetPivotClotch();
    SetPivotClotchPR(FirstPitch(hip) + BodyKeepCorrection.z, FirstRoll(hip) + BodyKeepCorrection.x);
  }

  SetupMatrix();
  KeepFeetOnGround();
  UpdateContactFlags();

  const double Sa = pd->Sita, A = pd->Alpha, dS = pd->DtSita, dA = pd->DtAlpha;
  const PendulumAngles& k = PendulumAt(Sa, A);
  const double sinS = k.sinS, cosS = k.cosS, sinA = k.sinA, cosA = k.cosA;
  // The velocity of the pendulum's point, (sin S cos A, cos S, sin S sin A) L.
  auto pendulumVelocity = [&](double L) {
    return vctr3(L * (cosS * cosA * dS - sinS * sinA * dA), -L * sinS * dS, L * (cosS * sinA * dS + sinS * cosA * dA),
                 MassVelocity.t);
  };
  vctr3 V = MassVelocity;
  if (s.UseSpeedByPendulum == 1) {
    V = pendulumVelocity(GetMassPointPTW(true, true).norm());
  } else if (s.UseSpeedByPendulum == 2) {
    const double L = GetMassPointInPivotFrame(true, true).norm();
    V = vctr3(0, L * dS, L * dA, 1) * (Tz(Sa) * Ty(-A));
  } else if (dt > 0) {
    V = (GetMassPoint(true) - mpStart) / dt;
  }
  if (s.ReviceMassPoint) {
    const vctr3 Vold = V;
    const double speed = std::hypot(dS, dA) * GetMassPointPTW(false, false).norm();
    if (V.norm() < speed) {
      // A velocity without direction takes the pendulum's own.
      vctr3 dir = V.one();
      if (dir.norm() == 0) dir = pendulumVelocity(1).one();
      V = dir * speed;
    }
    if (*IsDbgMoniter()) {
      WriteDbg("\n=revice_massvelo=");
      auto line = [](const char* label, const auto& value) {
        std::ostringstream o;
        o << "\n" << label << value;
        WriteDbg(o.str().c_str());
      };
      line("mp=", PoleVector);
      line("ds1=", dS);
      line("da1=", dA);
      line("MassVelo=", V);
      line("MassVelo_old=", Vold);
    }
  }
  if (!standing) V = V + (mvFly - mvBefore);
  V.t = 1;
  if (Finite(V)) MassVelocity = V;
}

int32_t BipedRobot::RecordStickTrace() {
  if (!RobotFlag.Test(RF_STICK)) return 0;
  vctr3 pts[2][4];
  RealLinks* legs[2] = {GetLeftLeg(), GetRightLeg()};
  for (int side = 0; side < 2; ++side) {
    RealLinks* leg = legs[side];
    if (!leg) return 0;
    matrix44 M = leg->Shift;
    pts[side][0] = M.bottom();
    for (unsigned k = 0; k < leg->Number && k < 3; ++k) {
      M = leg->GetLink(k)->Top() * M;
      pts[side][k + 1] = M.bottom();
    }
  }
  StickData d;
  d.LeftFoot = pts[0][0];
  d.RightFoot = pts[1][0];
  d.Left2nd = pts[0][1];
  d.Right2nd = pts[1][1];
  if (GetBodyFlag().Test(RB_HUMAN)) {
    d.LeftClc = pts[0][2];
    d.RightClc = pts[1][2];
    d.Left3rd = d.Right3rd = pts[1][2];
  } else {
    d.Left3rd = pts[0][2];
    d.Right3rd = pts[1][2];
    d.LeftClc = pts[0][3];
    d.RightClc = pts[1][3];
  }
  d.Mass = GetMassPoint(false);
  return static_cast<int32_t>(Stick.Set(d));
}

vctr3 BipedRobot::ChangePivot() { return ChangeSupport(true); }
vctr3 BipedRobot::JumpDown() { return ChangeSupport(false); }

vctr3 BipedRobot::ChangeSupport(bool exchange) {
  const SettingsRecord& s = GetSettings();
  FLAG& body = GetBodyFlag();
  Pendulum* pd = GetPendulum();
  body.Clear(RB_LEGREVICING | RB_LEGMOVING);
  body.Set(RB_LEGREACH);
  if (exchange) {
    FreeLegSpeed = 0;
    FreeLegTargetW = vctr3(0, 0, 0, 1);
  }
  SetupMatrix();

  PRM_ChangeVector cv;
  const vctr3 zero(0, 0, 0, 1);
  cv.FreeFP = cv.MP_PTW = cv.MP_FTW = cv.MV_PTW = cv.MV_FTW = cv.DED_VCT = zero;
  cv.NEW_MP_PTW = cv.NEW_MP_FTW = cv.NEW_MV_PTW = cv.NEW_MV_FTW = zero;
  cv.FreeFP = GetFreeFootPoint();
  double opt[4] = {s.ErrRemitPvtChDynamics, s.RefPvtChMvVct, static_cast<double>(s.ReviceChMv),
                   static_cast<double>(s.ReviceChNewMv)};
  cv.Opt = opt;
  cv.Flag = static_cast<uint32_t>(s.UseVctPvtCh);
  if (exchange)
    cv.Flag += (static_cast<uint32_t>(s.ReviceChNewMv) << 8) + (static_cast<uint32_t>(s.ReviceChMv) << 12) +
               (static_cast<uint32_t>(s.ReviceChNewMvKick) << 16);
  cv.MP_PTW = GetMassPointPTW(true, true);
  const vctr3 mp = GetMassPoint(false);
  cv.MP_FTW = exchange ? vctr3(mp - cv.FreeFP) : cv.MP_PTW;
  // Relative to the free foot tip already: taking the ground height off
  // again would count it twice.
  cv.MP_FTW.t = 1;
  cv.MV_PTW = GetVelosityVectorW();
  cv.Kick = exchange ? std::abs(StepV.y) : 0.0;
  cv.Rule = 0;
  if (exchange && (Contact & 4)) {
    if (GetRule() & RULE_KICK_MP) cv.Rule |= CHV_KICK_POLE;
    if (GetRule() & RULE_KICK_VERTICAL) cv.Rule |= CHV_KICK_UP;
  }
  cv.sw_arc = s.UseArcPivotChenge;
  cv.dt_alpha = pd ? pd->DtAlpha : 0.0;
  cv.dt_sita = pd ? pd->DtSita : 0.0;
  cv.new_dt_alpha = cv.new_dt_sita = 0;

  GetChangeVector(cv);

  if (opt[0] != 0 && s.ErrRemitPvtChDynamics * std::abs(cv.new_dt_alpha) < std::abs(opt[0] - cv.new_dt_alpha)) {
    const bool write = exchange ? (GetChkMode() & CHK_PIVOTCHANGE) != 0 : true;
    if (write && PtGetHarlic()) {
      *PtGetHarlic() << "\n" << (exchange ? "== Error of Pivot Change ==" : "== Error of Jump Down ==") << "\n"
                     << "error = " << opt[0] << "\n" << "vpole = " << cv.DED_VCT;
    }
  }

  if (exchange) SwapPivotLeg();
  RealLinks* pivot = GetPivotLeg();
  RealLinks* free = GetFreeLeg();
  const bool keepHeading = RobotFlag.Test(exchange ? RF_ROLLPITCH_STEP : RF_ROLLPITCH_DYNAMICS) != 0;
  if (pivot && free) {
    if (keepHeading) {
      matrix44 M = pivot->Shift;
      const double yaw = Cut_Base_PRY_Yaw(M);
      pivot->SetShift(Ty(-yaw) * Tdp(cv.FreeFP.x, cv.FreeFP.y, cv.FreeFP.z, 1));
      Link* first = pivot->Number ? pivot->GetLink(0) : nullptr;
      const vctr3 v = first ? first->Top().bottom() * M : vctr3(1, 0, 0, 1);
      SetJointPitchRollFromVector(first, v);
      if (!exchange) free->ClsShift();
      if ((GetChkMode() & CHK_PIVOTCHANGE) && PtGetHarlic())
        *PtGetHarlic() << "\n" << "old_pivot_shift=" << M << "\n" << "yaw=" << yaw << "\n" << "link1=" << v;
    } else {
      free->ClsShift();
      matrix44 B = pivot->Shift;
      B[3][1] = GetHeight(B.bottom());
      pivot->SetShift(B);
    }
  }
  SetupMatrix();
  if (exchange && RobotFlag.Test(RF_KEEP_MASSPOINT)) SetMassPoint(mp, true, true, true, false);
  KeepFeetOnGround();
  SetupPendulam();
  if (pd) {
    pd->DtSita = std::isfinite(cv.new_dt_sita) ? cv.new_dt_sita : 0.0;
    pd->DtAlpha = std::isfinite(cv.new_dt_alpha) ? cv.new_dt_alpha : 0.0;
  }
  if (GetRule() & RULE_HOPPING) {
    MassVelocity += cv.MP_FTW.one() * std::abs(StepV.y);
    MassVelocity.t = 1;
    body.Set(RB_THROWN);
  }
  return cv.MV_FTW;
}
