/*
 * Places the trunk from whichever leg is the pivot and computes the transform between the two
 * hips. One bit of Flag picks the side, and the pivot and free getters all follow it. Get reuses
 * P2F until the valid bit of the body or of a hip joint is gone, while GetBodyMatrix reuses its
 * frame by the stamps of leg and joint. SetLegs has to come first: both return a default matrix
 * while a joint is unset.
 */
#include "maskel/body.h"

#include <string>

#include "diagnostics/harlic.h"

namespace {
constexpr const char* kSrc = "maskel\\body";
}

Body::Body()
    : Box(PColor(TColor::Black)),
      LeftLeg("LeftLeg"),
      RightLeg("RightLeg"),
      LeftJoint("LeftJoint"),
      RightJoint("RightJoint"),
      Flag(0),
      ShapeFlag(0) {
  mode = 0;
  Flag.Set(BODY_BUILT);
}

void Body::SetLegs(PPTR<RealLinks>& left, PPTR<RealLinks>& right, PPTR<Joint>& leftJoint,
                   PPTR<Joint>& rightJoint) {
  LeftLeg = left;
  RightLeg = right;
  LeftJoint.Set(leftJoint.GetRaw(), 0);
  RightJoint.Set(rightJoint.GetRaw(), 0);
}

// The memo behind GetBodyMatrix needs no reset here, because the hip point is part of its key.
// Mass and MassShift enter neither cached matrix.
void Body::SetParamater(const vctri& left, const vctri& right, const vctri& massShift, const double& mass) {
  LeftClotchPoint = left;
  RightClotchPoint = right;
  MassShift = massShift;
  Mass = mass;
  // The hip-to-hip frame runs between the hip points.
  Flag.Clear(BODY_P2F_VALID | BODY_MATRIX_DONE);
}

PPTR<RealLinks>& Body::GetPivotLeg() { return RightPivot() ? RightLeg : LeftLeg; }
PPTR<RealLinks>& Body::GetFreeLeg() { return RightPivot() ? LeftLeg : RightLeg; }
PPTR<Joint>& Body::GetPivotClotch() { return RightPivot() ? RightJoint : LeftJoint; }
PPTR<Joint>& Body::GetFreeClotch() { return RightPivot() ? LeftJoint : RightJoint; }
vctr3 Body::GetPivotClotchPoint() { return RightPivot() ? RightClotchPoint : LeftClotchPoint; }
vctr3 Body::GetFreeClotchPoint() { return RightPivot() ? LeftClotchPoint : RightClotchPoint; }

// The body's own bit is tested first: Get sets it only after both joints pass Valid, so the joints
// are not dereferenced before that. The pivot side is not tested, so code that flips
// BODY_RIGHT_PIVOT must also clear BODY_P2F_VALID, or P2F keeps its old direction while both
// joints stay valid.
bool Body::HipsValid() {
  return Flag.Test(BODY_P2F_VALID) && (LeftJoint.Get()->GetFlag() & JOINT_MX_VALID) &&
         (RightJoint.Get()->GetFlag() & JOINT_MX_VALID);
}

bool Body::ConputedP2F() {
  if (HipsValid()) return true;
  Flag.Clear(BODY_P2F_VALID);
  return false;
}

bool Body::ConputedMatrix() {
  if (HipsValid()) return true;
  Flag.Clear(BODY_MATRIX_DONE | BODY_P2F_VALID);
  return false;
}

// A joint change in the leg withdraws both results of the body. The leg is dereferenced without a
// Valid test, so it must be set before this call.
bool Body::GetPivotLegConputed() {
  if (!GetPivotLeg().Get()->GetJointChange()) return true;
  Flag.Clear(BODY_MATRIX_DONE | BODY_P2F_VALID);
  return false;
}

bool Body::GetFreeLegConputed() {
  if (!GetFreeLeg().Get()->GetJointChange()) return true;
  Flag.Clear(BODY_MATRIX_DONE | BODY_P2F_VALID);
  return false;
}

matrix44 ClotchEngine(const vctr3& vj0, const vctr3& vj1, Joint* j0, Joint* j1) {
  const matrix44 m = Tdp(vj1.x - vj0.x, vj1.y - vj0.y, vj1.z - vj0.z, 1);
  if (GetChkMode() & CHK_LINKCALC) {
    double* d = j0->Data.Get();
    *PtGetHarlic() << "\n" << "matrix44 ClotchEngine(Vctr3 vj0,Vctr3 vj1,PTJoint j0,PTJoint j1)" << "\n"
                   << "j1->GetArc()=" << j1->GetArc() << "\n" << "m=" << m << "\n" << "j0->P()=" << d[j0->p(0)]
                   << " j0->R()=" << d[j0->r(0)] << "j0->Y()=" << d[j0->y(0)] << "\n" << "j0->Get()=" << j0->Get();
  }
  // Vectors are rows, so the left factor acts first: the GetArc matrix of j1, then the offset from
  // vj0 to vj1, then j0. Hips at z = -10 and z = 10 give an offset of 20 along z.
  return j1->GetArc() * m * j0->Get();
}

matrix44 Body::Get() {
  if (ConputedP2F()) return P2F;
  if (!(LeftJoint.Valid() && RightJoint.Valid())) {
    // Record only: the robot asks for its frames on every tick.
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "LeftJoint.is()&&RightJoint.is()");
    return matrix44();
  }
  Flag.Set(BODY_P2F_VALID);
  P2F = ClotchEngine(GetPivotClotchPoint(), GetFreeClotchPoint(), GetPivotClotch().Get(), GetFreeClotch().Get());
  P2FStamp = NewFrameStamp();
  return P2F;
}

matrix44 Body::GetBodyMatrix() {
  if (!(LeftJoint.Valid() && RightJoint.Valid() && LeftLeg.Valid() && RightLeg.Valid())) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "脚部がセットされていません Body::GetBodyMatrix()");
    return matrix44();
  }
  const bool trace = GetChkMode() & CHK_LINKCALC;
  if (trace) *PtGetHarlic() << "\n" << std::string(75, '=') << "\n" << "Body::GetBodyMatrix(int i)";
  const vctr3 c = GetPivotClotchPoint();
  RealLinks* leg = GetPivotLeg().Get();
  // Both frames are fetched before their stamps are read below, so the lookup sees the stamps as
  // these calls leave them.
  const matrix44& TT = leg->TopTopFrame();
  Joint* joint = GetPivotClotch().Get();
  const matrix44& J = joint->Frame();
  // Asked for several times a tick: made again only from a changed leg, hip
  // joint or hip point.
  const matrix44* frame = trace ? nullptr : bodyFrame_.Find(leg->TopStamp, joint->MxStamp, c);
  // Tracing skips the lookup, so the product is made and written out on every call.
  if (!frame) {
    const matrix44 hip = J * TT;
    if (trace) {
      *PtGetHarlic() << "\n" << "GetPivotClotch()->Get() * GetPivotLeg()->GetTopTopMatrix()=" << hip << "\n"
                     << "-GetPivotClotchPoint()=" << vctr3(-c.x, -c.y, -c.z, c.t);
    }
    frame = &bodyFrame_.Keep(leg->TopStamp, joint->MxStamp, c, TdpMul(-c.x, -c.y, -c.z, hip));
  }
  Mx = *frame;
  Flag.Set(BODY_MATRIX_DONE);
  return Mx;
}

vctr3 Body::GetMassPoint() { return MassShift * GetBodyMatrix(); }
