// The robot's trunk: a box on two hip ("clotch") joints, one at the top of
// each leg chain. It places itself from the pivot side: up the pivot leg,
// through the pivot hip joint into the body frame.
#pragma once

#include "diagnostics/flag.h"
#include "diagnostics/pptr.h"
#include "links/links.h"
#include "vector/vector.h"
#include "win3d/solids.h"

// Bits of Body::Flag the body reads or keeps; the holder owns the others.
constexpr int BODY_BUILT = 0x1;
constexpr int BODY_RIGHT_PIVOT = 0x2;
constexpr int BODY_P2F_VALID = 0x8;
constexpr int BODY_MATRIX_DONE = 0x10;

// Bits of Body::ShapeFlag.
constexpr int BODY_SHAPE_DRUM = 0x1;

class Body : public Box {
 public:
  Body();

  // The pivot-to-free transform between the two hips, cached.
  matrix44 Get() override;
  // The same, read in place: the free leg's centre frame asks for it several
  // times a tick.
  const matrix44& P2FFrame() {
    if (!ConputedP2F()) Get();
    return P2F;
  }

  virtual matrix44 GetBodyMatrix();
  virtual double GetMass() { return Mass; }
  virtual vctr3 GetMassPoint();
  virtual bool ConputedP2F();
  virtual bool ConputedMatrix();
  virtual bool GetPivotLegConputed();
  virtual bool GetFreeLegConputed();
  virtual PPTR<RealLinks>& GetFreeLeg();
  virtual PPTR<RealLinks>& GetPivotLeg();
  virtual PPTR<RealLinks>& GetLeftLeg() { return LeftLeg; }
  virtual PPTR<RealLinks>& GetRightLeg() { return RightLeg; }
  virtual PPTR<Joint>& GetFreeClotch();
  virtual PPTR<Joint>& GetPivotClotch();
  virtual vctr3 GetFreeClotchPoint();
  virtual vctr3 GetPivotClotchPoint();

  // The pivot and the free leg, null where a leg is not set (no box); read
  // directly, not through the virtual getters above: the tick asks often.
  RealLinks* PivotLeg() { return (RightPivot() ? RightLeg : LeftLeg).Held(); }
  RealLinks* FreeLeg() { return (RightPivot() ? LeftLeg : RightLeg).Held(); }

  void SetLegs(PPTR<RealLinks>& left, PPTR<RealLinks>& right, PPTR<Joint>& leftJoint, PPTR<Joint>& rightJoint);
  void SetParamater(const vctri& left, const vctri& right, const vctri& massShift, const double& mass);

  vctr3 LeftClotchPoint;
  vctr3 RightClotchPoint;
  vctr3 MassShift;
  double Mass = 0;
  matrix44 P2F;
  uint64_t P2FStamp = 0;  // of P2F
  PPTR<RealLinks> LeftLeg;
  PPTR<RealLinks> RightLeg;
  PPTR<Joint> LeftJoint;
  PPTR<Joint> RightJoint;
  FLAG Flag;
  FLAG ShapeFlag;

 private:
  // The body frame, from the pivot leg's top, the pivot hip and its point.
  FrameMemo bodyFrame_;

  bool RightPivot() { return Flag.Test(BODY_RIGHT_PIVOT) != 0; }
  bool HipsValid();
};

// The transform between hip joint j0 (at vj0) and hip joint j1 (at vj1).
matrix44 ClotchEngine(const vctr3& vj0, const vctr3& vj1, Joint* j0, Joint* j1);
