// Frames, mass point, pendulum set-up and the legs' kinematics.
#include <cmath>
#include <ostream>
#include <string>

#include "diagnostics/harlic.h"
#include "rbmain/robotall.h"
#include "rbmain/settings.h"
#include "win3d/timerex.h"

namespace {

// Works out where the robot's parts and its mass point are, and bends or shifts the legs to bring
// them elsewhere. SetupMatrix chains the frames from the pivot leg through the body to the free
// leg, and has to run again after the pivot leg changes. The mass point and the vectors derived
// from it are kept in members and renewed only on request; the pendulum is set up from them. Free
// foot targets are stored first, then approached by FreeLegStep one timer interval at a time.
// Points are row vectors, so in a matrix product the leftmost factor acts first.
const std::string& Rule75() {
  static const std::string r(75, '=');
  return r;
}

// True only when the trace stream exists as well, so callers may dereference PtGetHarlic() without
// a test.
bool Checking(int bit) { return (GetChkMode() & bit) && PtGetHarlic(); }

// Forces the weight to 1, so that a difference or a scaled vector is carried through a matrix as a
// point, translation included.
vctr3 Point(const vctr3& v) { return vctr3(v.x, v.y, v.z, 1); }

bool Finite(const vctr3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Solves a two-part leg for the point vi, seen from its first joint, by the law of cosines. With
// both parts 300 and vi = (300, 0, 0), the cosine for p2 is 90000 / 180000 = 0.5, so p2 is 60
// degrees; p11 is 0, p12 is 60 degrees, and p1 becomes 60 degrees times sign. The sign picks the
// side to which the leg bends.
void SetFootPointIEngine(const double& sign, const vctr3& vi, const double& leg1, const double& leg2, double& p1,
                         double& r1, double& p2) {
  const double len = vi.norm();
  const double legs = 2 * leg1 * leg2;
  // A point out of reach gives a cosine acos cannot take: at distance 700 with two parts of 300 it
  // is -1.72, hence castone. A part of zero length would divide by zero, so the leg counts as
  // stretched, p2 = RB_PI.
  p2 = legs != 0 ? std::acos(castone((leg1 * leg1 + leg2 * leg2 - len * len) / legs)) : RB_PI;
  const double yz = std::hypot(vi.y, vi.z);
  // A point on the x axis leaves the sideways turn undefined; 0 is used.
  r1 = yz != 0 ? -std::asin(castone(vi.z / yz)) : 0.0;
  // A point at the first joint has no direction: the chain folds along x.
  const double p11 = len != 0 ? std::acos(castone(vi.x / len)) : 0.0;
  const double p12 = len != 0 ? std::acos(castone((leg2 - leg1 * std::cos(p2)) / len)) : 0.0;
  p1 = sign * p12 + p11;
  if (Checking(CHK_LEGMOTION)) {
    *PtGetHarlic() << "\n" << Rule75() << "\n" << "SetFootPointIEngine" << "\n" << "vi= " << vi << "\n"
                   << "leg1(ｽﾈ)= " << leg1 << "\n" << "leg2(ﾓﾓ)= " << leg2 << "\n" << "len= " << len << "\n"
                   << "p1=  " << p1 << "\n" << "r1=  " << r1 << "\n" << "p2=  " << p2 << "\n" << "p11= " << p11
                   << "\n" << "p12= " << p12;
  }
}

matrix44 BipedRobot::GetPivotTopTop() {
  RealLinks* leg = GetPivotLeg();
  return leg ? leg->GetTopTopMatrix() : matrix44();
}

matrix44 BipedRobot::GetFreeTopTop() {
  RealLinks* leg = GetFreeLeg();
  return leg ? leg->GetTopTopMatrix() : matrix44();
}

// If a leg or the body is missing, nothing is touched and the former frames stay.
void BipedRobot::SetupMatrix() {
  RealLinks* free = GetFreeLeg();
  RealLinks* pivot = GetPivotLeg();
  Body* body = GetBody();
  if (!free || !body || !pivot) return;
  PivotTopTop = pivot->GetTopTopMatrix();
  // The free leg's top on the identity base; the trace shows it made so.
  const bool trace = GetChkMode() & CHK_LINKCALC;
  matrix44 traced;
  if (trace) {
    free->ClsShift();
    traced = free->GetTopTopMatrix();
  }
  const matrix44& F0 = trace ? traced : free->BaseTopFrame();
  BodyMatrix = body->GetBodyMatrix();
  BodyP2FMatrix = body->Get();
  // arc() is the inverse, so arc(F0) cancels the free chain's own top frame. What remains is
  // BodyP2FMatrix * PivotTopTop, which hangs the free leg on the body that the pivot leg carries.
  free->SetShift(arc(F0) * BodyP2FMatrix * PivotTopTop);
  // Must be read after the new shift is set, or it would still describe the old position.
  FreeTopTop = free->GetTopTopMatrix();
  if (Checking(CHK_LINKCALC)) {
    *PtGetHarlic() << "\n" << Rule75() << "\n"
                   << "VOID\tBipedRobot::SetupMatrix()\t各部の座標系,重心などをセットアップする" << "\n"
                   << "PivotTopTop=" << PivotTopTop << "\t" << "軸脚最上端" << "\n" << "_FreeTopTop=" << F0 << "\t"
                   << "遊脚最上端" << "\n" << "FreeTopTop=" << FreeTopTop << "\t" << "遊脚最上端 シフトフラッシュ後"
                   << "\n" << "BodyMatrix=" << BodyMatrix << "\t" << "胴体座標系" << "\n"
                   << "BodyP2FMatrix=" << BodyP2FMatrix << "\t" << "胴体変換座標系" << "\n"
                   << "FreeLeg.Shift=" << free->Shift << "\t" << "新しい遊脚シフトマトリクス";
  }
}

// Missing parts count as zero, so the sum may be 0; GetMassPoint tests for that.
double BipedRobot::GetTotalMass() {
  double m = 0;
  if (RealLinks* left = GetLeftLeg()) m += left->GetMass();
  if (RealLinks* right = GetRightLeg()) m += right->GetMass();
  if (Body* body = GetBody()) m += body->GetMass();
  return m;
}

vctr3 BipedRobot::LegMassPoint(RealLinks* leg) {
  // linkCentres_ has a fixed size, so a longer chain takes the overload that needs no array. The
  // leg must not be null; the caller tests it.
  if (leg->Number > sizeof(linkCentres_) / sizeof(linkCentres_[0])) return leg->GetMassPoint();
  leg->TopTopFrame();
  return leg->GetMassPoint(linkCentres_);
}

// With recompute false the stored MassPoint comes back, as it does when the body or a leg is
// missing. Under RF_BODYMASSONLY the body's own point is returned and the stored one is left
// alone.
vctr3 BipedRobot::GetMassPoint(bool recompute) {
  Body* body = GetBody();
  if (!body) return MassPoint;
  if (RobotFlag.Test(RF_BODYMASSONLY)) return body->GetMassPoint();
  if (!recompute) return MassPoint;
  RealLinks* pivot = GetPivotLeg();
  RealLinks* free = GetFreeLeg();
  if (!pivot || !free) return MassPoint;
  const double Mp = pivot->GetMass(), Mf = free->GetMass(), Mb = body->GetMass();
  const double M = GetTotalMass();
  const vctr3 Pp = LegMassPoint(pivot), Pf = LegMassPoint(free), Pb = body->GetMassPoint();
  // The mean weighted by mass: legs of 10 each at height 100 and a body of 30 at height 300 give
  // (1000 + 1000 + 9000) / 50 = 220.
  vctr3 sum(Mp * Pp.x + Mf * Pf.x + Mb * Pb.x, Mp * Pp.y + Mf * Pf.y + Mb * Pb.y, Mp * Pp.z + Mf * Pf.z + Mb * Pb.z,
            1);
  vctr3 mp = sum / M;
  // Tested after the division, because a zero total shows up as infinite or NaN components. The
  // negated comparison catches a NaN total too.
  if (!(M > 0) || !Finite(mp)) {
    // A robot without mass has no mass point: the body's stands in for it.
    ReportOnce(0x1, "GetTotalMass() > 0");
    mp = Point(Pb);
  } else {
    // Lifts the report once the mass is valid again, so a later loss can be told anew.
    ClearReport(0x1);
  }
  MassPoint = Point(mp);
  return MassPoint;
}

// The vector from the pivot foot to the mass point. Without recompute the last one is returned and
// the second argument has no effect.
vctr3 BipedRobot::GetMassPointPTW(bool recompute, bool recomputeMassPoint) {
  if (recompute) PoleVector = Point(GetMassPoint(recomputeMassPoint) - GetPivotFootPoint());
  return PoleVector;
}

vctr3 BipedRobot::GetMassPointInPivotFrame(bool recompute, bool recomputeMassPoint) {
  if (recompute) {
    RealLinks* pivot = GetPivotLeg();
    const matrix44 S = pivot ? pivot->Shift : matrix44();
    // The inverse of the pivot leg's shift takes the point from world coordinates into that leg's
    // frame.
    MassPointInPivot = Point(GetMassPoint(recomputeMassPoint)) * arc(S);
  }
  return MassPointInPivot;
}

// Treats the robot as a pendulum standing on the pivot foot: the pole vector gives its length and,
// through v2sa, both angles. Everything is recomputed first, so the leg and body frames must be
// current.
void BipedRobot::SetupPendulam() {
  Pendulum* p = GetPendulum();
  if (!p) return;
  p->Reset(0, 0, 0, 0, 0, 0, 0);
  const vctr3 v = GetMassPointPTW(true, true);
  double sita = 0, alpha = 0;
  v2sa(v, sita, alpha);
  if (Checking(CHK_PENDULUM)) {
    *PtGetHarlic() << "\n" << Rule75() << "\n" << "BipedRobot::SetupPendulam()" << "\n" << "mp(重心)=" << v << "\n"
                   << "上下角=" << sita << "  水平角=" << alpha;
  }
  p->SetFactor(GetTotalMass(), v.norm(), 0.1, 0.001);
  p->Sita = sita;
  p->Alpha = alpha;
  p->Exact = PendulumSubSteps(0);
  if (v.norm() > 0) ClearReport(0x2);
}

matrix44 BipedRobot::GetPivotLegCenterPCI() { return GetPivotTopTop(); }

matrix44 BipedRobot::GetFreeLegCenterPCI() {
  Body* body = GetBody();
  // The same body and pivot product that SetupMatrix gives the free leg, preceded by a half turn
  // about z. It is built from the chains as they stand now, not from the stored PivotTopTop.
  return Tz(RB_PI) * (body ? body->Get() : matrix44()) * GetPivotTopTop();
}

namespace {
void DumpFootPointW(const char* title, const vctr3& va, const vctr3& vi, const matrix44& Q, const matrix44& body,
                    const matrix44& pivotTop) {
  *PtGetHarlic() << "\n" << title << "\n" << "va= " << va << "\n" << "vi= " << vi << "\n"
                 << "vi * freeleg3base= " << vi * Q << "\n" << "freeleg3base= " << Q << "\n"
                 << "arc(freeleg3base)= " << arc(Q) << "\n" << "GetBody()->Get()= " << body << "\n"
                 << "GetPivotTopTop()= " << pivotTop;
}
}  // namespace

// Takes a world point, expresses it in the free hip's frame and lets SetFootPointPCI bend the leg
// to it. The result is that local point, not the world one.
vctr3 BipedRobot::SetFreeFootPointW(const vctr3& va) {
  const matrix44 Q = GetFreeLegCenterPCI();
  const vctr3 vi = Point(va) * arc(Q);
  SetFootPointPCI(vi);
  if (Checking(CHK_LEGMOTION))
    DumpFootPointW("BipedRobot::SetFreeFootPointW", va, vi, Q, GetBody() ? GetBody()->Get() : matrix44(),
                   GetPivotTopTop());
  return vi;
}

vctr3 BipedRobot::SetPivotFootPointW(const vctr3& va) {
  const matrix44 Q = GetPivotLegCenterPCI();
  const vctr3 vi = Point(va) * arc(Q);
  SetPivotPointPCI(vi);
  if (Checking(CHK_LEGMOTION))
    DumpFootPointW("BipedRobot::SetPivotFootPointW", va, vi, Q, GetBody() ? GetBody()->Get() : matrix44(),
                   GetPivotTopTop());
  return vi;
}

// Only stores the target; the foot moves when FreeLegStep runs. The cleared flag marks the target
// as a world point, whereas SetFreeLegTargetR sets it for one in the hip's frame.
void BipedRobot::SetFreeLegTargetW(const vctr3& target, double speed) {
  GetBodyFlag().Clear(RB_TARGET_RELATIVE);
  FreeLegTargetW = target;
  FreeLegSpeed = speed;
}

void BipedRobot::SetFreeLegTargetR(const vctr3& target, double speed) {
  GetBodyFlag().Set(RB_TARGET_RELATIVE);
  FreeLegTargetPCI = target;
  FreeLegSpeed = speed;
}

vctr3 BipedRobot::FreeLegMoveW(const vctr3& target, double& dt) {
  FLAG& f = GetBodyFlag();
  // Nothing moves when both feet are pivots, when the speed is zero, negative or NaN, or while the
  // target is marked relative. The leg is then flagged as arrived and the returned origin is no
  // foot position.
  if ((f.Test(RB_LEFTPIVOT) && f.Test(RB_RIGHTPIVOT)) || !(FreeLegSpeed > 0) || f.Test(RB_TARGET_RELATIVE)) {
    f.Clear(RB_LEGREVICING | RB_LEGMOVING);
    f.Set(RB_LEGREACH);
    return vctr3(0, 0, 0, 1);
  }
  const vctr3 now = GetFreeFootPoint();
  const vctr3 d = Point(target - now);
  const double dist = d.norm();
  f.Set(RB_MOVE_WORLD);
  const double step = FreeLegSpeed * dt;
  vctr3 next;
  // With speed 200 and dt 0.1 a step is 20: from 50 away the foot goes on to 30, then 10, and the
  // third call lands exactly on the target. A distance of 0 also ends here, so the division below
  // never meets it.
  if (step >= dist) {
    next = Point(target);
    f.Clear(RB_LEGMOVING);
    f.Set(RB_LEGREVICING | RB_LEGREACH);
  } else {
    next = Point(now + d * (step / dist));
    f.Clear(RB_LEGREVICING | RB_LEGREACH);
    f.Set(RB_LEGMOVING);
    if (Checking(CHK_LEGMOTION)) {
      *PtGetHarlic() << "\n" << "BipedRobot::FreeLegMoveW" << "\n" << "自由脚を先端位置を制御する" << "\n"
                     << "NowPoint=" << now << "\t" << "遊脚の先端" << "\n" << "NewPoint=" << next << "\t"
                     << "遊脚移動の目標点";
    }
  }
  SetFreeFootPointW(next);
  return next;
}

vctr3 BipedRobot::FreeLegMovePCI(const vctr3& target, double& dt) {
  const matrix44 Q = GetFreeLegCenterPCI();
  // Converted anew on each call, so the target follows the body and the pivot leg as they move.
  vctr3 v = Point(target) * Q;
  if (Checking(CHK_LEGMOTION)) {
    *PtGetHarlic() << "\n" << "BipedRobot::FreeLegMovePCI" << "\n" << "自由脚を先端位置を相対値で制御する" << "\n"
                   << "freeLegMovePoint =" << target << "\n" << "v =" << v << "\n" << "GetFreeLegCenter() =" << Q
                   << "\t" << "freeLegMovePointの原点";
  }
  FLAG& f = GetBodyFlag();
  // FreeLegMoveW refuses to move while this flag is set, so it is taken off for the call and set
  // again afterwards; otherwise the next FreeLegStep would go to the world target instead.
  f.Clear(RB_TARGET_RELATIVE);
  v = FreeLegMoveW(v, dt);
  f.Set(RB_TARGET_RELATIVE);
  f.Clear(RB_MOVE_WORLD);
  return v;
}

void BipedRobot::FreeLegStep(TimerEx& timer) {
  const unsigned mode = timer.GetMode();
  // In timer modes 0 and 2 the foot stays where it is.
  if (mode == 0 || mode == 2) return;
  // Called for the stored MassPoint, which is renewed before the leg changes when the setting asks
  // for it.
  GetMassPoint(GetSettings().MpSw_Control != 0);
  double dt = timer._GetInterval();
  if (GetBodyFlag().Test(RB_TARGET_RELATIVE))
    FreeLegMovePCI(FreeLegTargetPCI, dt);
  else
    FreeLegMoveW(FreeLegTargetW, dt);
}

// Brings the mass point to target, either by shifting the whole robot or by bending the pivot leg.
// The returned difference is the one found before the move. toGround counts only when bending.
vctr3 BipedRobot::SetMassPoint(const vctr3& target, bool byShift, bool recompute, bool resetup, bool toGround) {
  const vctr3 cur = GetMassPoint(recompute);
  const vctr3 diff = Point(cur - target);
  RealLinks* pivot = GetPivotLeg();
  RealLinks* free = GetFreeLeg();
  if (!pivot || !free) return diff;
  if (byShift) {
    // The free leg's shift depends on the pivot leg's and is cleared here; SetupMatrix builds the
    // new one, so a caller passing resetup as false has to run it later.
    free->ClsShift();
    matrix44 S = pivot->Shift;
    const matrix44 old = S;
    const vctr3 pt = S.bottom();
    // A mass point at x = 120 with a target of 100 gives a difference of 20, so the pivot leg, and
    // the robot on it, moves by -20.
    S[3][0] = pt.x - diff.x;
    S[3][1] = pt.y - diff.y;
    S[3][2] = pt.z - diff.z;
    S[3][3] = 1;
    pivot->SetShift(S);
    if (Checking(CHK_LEGMOTION)) {
      *PtGetHarlic() << "\n" << "BipedRobot::SetMassPoint" << "\n" << "mp_old     =" << target << "\n"
                     << "mp_new     =" << cur << "\n" << "mp_diff    =" << diff << "\n" << "pt_pvt     =" << pt
                     << "\n" << "old_pvt_sft=" << old << "\n" << "new_pvt_sft=" << S;
    }
  } else {
    const vctr3 c = GetPivotLegCenterPCI().bottom();
    const vctr3 vi = Point(c - diff);
    Joint* hip = GetPivotClotch();
    Link* foot = GetPivotFootJoint();
    Link* knee = GetPivotKneeJoint();
    // A missing joint or one without data counts as angle 0.
    auto angle = [](Joint* j, bool pitch) {
      if (!j) return 0.0;
      const double* d = j->Data.Get();
      return d ? d[pitch ? j->p(0) : j->r(0)] : 0.0;
    };
    // The old angles are read before any joint is set, since the hip correction below needs them.
    const double p0 = angle(hip, true), r0 = angle(hip, false);
    const double pf = angle(foot, true), rf = angle(foot, false);
    const double pk = angle(knee, true);
    double p1 = 0, r1 = 0, p2 = 0;
    SetFootPointIEngine(1.0, vi, GetPivotThighLength(), GetPivotShinLength(), p1, r1, p2);
    SetPivotFootJointPR(p1, r1);
    // The solver gives RB_PI for a stretched leg while the knee joint counts from 0, so 60 degrees
    // between the two parts becomes a knee angle of -120.
    SetPivotKneeP(p2 - RB_PI);
    // The hip turns by as much as the foot joint did: if the foot goes from 5 to 12 degrees, a hip
    // at 10 goes to 17 and their difference stays 5.
    SetPivotClotchPR(p0 + p1 - pf, r0 + r1 - rf);
    if (Checking(CHK_LEGMOTION)) {
      std::ostream& o = *PtGetHarlic();
      auto dump = [&](double a, double b, double c2, double d2, double e) {
        o << "\n" << "GetPivotClotch()->P1()     = " << a << "\n" << "GetPivotClotch()->R1()     = " << b << "\n"
          << "GetPivotFootJoint()->P1()  = " << c2 << "\n" << "GetPivotFootJoint()->R1()  = " << d2 << "\n"
          << "GetPivotKneeJoint()->P()   = " << e;
      };
      o << "\n" << "BipedRobot::SetMassPoint" << "\n" << "OLD";
      dump(p0, r0, pf, rf, pk);
      o << "\n" << "NEW";
      dump(angle(hip, true), angle(hip, false), angle(foot, true), angle(foot, false), angle(knee, true));
      o << "\n" << "mp_old   =" << target << "\n" << "mp_new   =" << cur << "\n" << "mp_diff  =" << diff << "\n"
        << "pivot_cl_old=" << c << "\n" << "pivot_cl_new=" << vi;
    }
    if (toGround) {
      free->ClsShift();
      matrix44 S = pivot->Shift;
      // Only the height changes: the pivot leg's base is set on the ground found at its present
      // place.
      S[3][1] = GetHeight(S.bottom());
      pivot->SetShift(S);
    }
  }
  if (resetup) {
    SetupMatrix();
    if (Checking(CHK_LEGMOTION))
      *PtGetHarlic() << "\n" << "BipedRobot::SetMassPoint(2)" << "\n" << "mp_reviced  =" << GetMassPoint(true);
  }
  return diff;
}
