// The bird-type robot, the program's robot class and the human-type robot.
#include "rbmain/birdman.h"

#include <ostream>

#include "diagnostics/harlic.h"
#include "rbmain/settings.h"
#include "rbmain/walkman.h"

namespace {

// Radians per degree. The link constructors take their start pitch in degrees and store it in
// radians: 90 becomes about 1.5708.
constexpr double kDeg = RB_PI * (1.0 / 180.0);
// The walk's default lead of the foothold over the mass velocity (seconds).
constexpr double kVelocityLead = 0.14;

// Reads one stored joint value. A missing joint, or one without data, counts as angle 0, so the
// matrix and log code can call this without checks of its own.
double Angle(Joint* j, unsigned index) {
  const double* d = j ? j->Data.Get() : nullptr;
  return d ? d[index] : 0.0;
}

// Gives nullptr for a missing leg as well as for an index past its links, so callers need to test
// just the returned link.
Link* LinkOf(RealLinks* leg, unsigned i) { return leg && i < leg->Number ? leg->GetLink(i) : nullptr; }

// Writes the first pitch and the first roll and leaves the yaw as it was. Without a joint nothing
// happens.
void SetPR(Joint* j, const double& pitch, const double& roll) {
  if (!j) return;
  j->P(pitch, 0);
  j->R(roll, 0);
}

// The array must hold the left leg's three links first, then the right's: side 1 with i 2 takes
// links[5]. A missing leg is skipped without shifting the other leg's entries.
void SetupLegs(RealLinks* left, RealLinks* right, Link* const (&links)[6]) {
  RealLinks* legs[2] = {left, right};
  for (int side = 0; side < 2; ++side) {
    if (!legs[side]) continue;
    legs[side]->InitPointer(3);
    for (unsigned i = 0; i < 3; ++i) legs[side]->Setup(i, links[side * 3 + i]);
  }
}

}  // namespace

SecondLink::SecondLink(unsigned p, unsigned r, unsigned y, double length, double width, double weight,
                       double initPitchDeg)
    : RealLink(p, r, y, length, width, weight) {
  SetInitData(0, initPitchDeg * kDeg);
}
// Pitch turns about z and roll about x. FourthLink combines the same two angles in the opposite
// order, and since rotations do not commute the two matrices are not interchangeable.
matrix44 SecondLink::GetJointMatrix() { return TzTx(Angle(this, p(0)), Angle(this, r(0))); }

ThirdLink::ThirdLink(unsigned p, unsigned r, unsigned y, double length, double width, double weight,
                     double initPitchDeg)
    : RealLink(p, r, y, length, width, weight) {
  SetInitData(0, initPitchDeg * kDeg);
}
// Takes pitch alone; a roll value stored in this joint has no effect on the matrix.
matrix44 ThirdLink::GetJointMatrix() { return Tz(Angle(this, p(0))); }

FourthLink::FourthLink(unsigned p, unsigned r, unsigned y, double length, double width, double weight,
                       double initPitchDeg)
    : RealLink(p, r, y, length, width, weight) {
  SetInitData(0, initPitchDeg * kDeg);
}
// Roll comes first here and pitch second, the reverse of SecondLink.
matrix44 FourthLink::GetJointMatrix() { return TxTz(Angle(this, r(0)), Angle(this, p(0))); }

// Chains the supporting leg from link 2 down to link 0 after a half turn about z. Link 2 enters
// with its Base and the two others with their Top. If one of the three links is missing, the
// result is a default matrix44.
matrix44 ThreeLinkPivotCenter(RealLinks* leg) {
  Link* l0 = LinkOf(leg, 0);
  Link* l1 = LinkOf(leg, 1);
  Link* l2 = LinkOf(leg, 2);
  if (!l0 || !l1 || !l2) return matrix44();
  return Tz(RB_PI) * l2->Base() * l1->Top() * l0->Top();
}

// Builds the free leg's centre from the length of its link 2, a half turn about z, the body's P2F
// frame and the pivot leg's top frame, in that order. The product is kept in two stages, so that a
// change of the pivot leg alone costs one multiplication.
matrix44 ThreeLinkFreeCenter(BipedRobot& robot) {
  Link* l2 = LinkOf(robot.GetFreeLeg(), 2);
  const double len = l2 ? l2->Length : 0.0;
  // The trace stands before the cache lookup, so a call answered from the cache is logged too.
  if ((GetChkMode() & CHK_LEGMOTION) && PtGetHarlic()) {
    PColor* c = robot.GetBodyColor();
    *PtGetHarlic() << "\n" << "BipedRobot::GetFreeLegCenterPCI()" << "\n" << "TestBody.Get()"
                   << static_cast<unsigned long>(c ? c->GetValue() : 0) << "\n" << "GetPivotTopTop()"
                   << robot.GetPivotTopTop();
  }
  // A missing body or pivot leg is replaced by kNone, and its stamp by 0, so the product below can
  // be formed in either case.
  Body* body = robot.GetBody();
  RealLinks* pivot = robot.GetPivotLeg();
  static const matrix44 kNone;
  const matrix44& P2F = body ? body->P2FFrame() : kNone;
  const matrix44& top = pivot ? pivot->TopTopFrame() : kNone;
  // Asked for several times a tick between changes of the pivot leg or hips;
  // a robot without body or pivot leg has no stamps and is not kept.
  const uint64_t bodyStamp = body ? body->P2FStamp : 0, pivotStamp = pivot ? pivot->TopStamp : 0;
  // The length enters the product but is not one of the stamps, so it has to be part of the key;
  // otherwise a result for another length could be returned.
  const vctr3 key(len, 0, 0, 0);
  if (const matrix44* m = robot.FreeCentre.Find(bodyStamp, pivotStamp, key)) return *m;
  // This first stage does not depend on the pivot leg, hence the body's stamp in both places. It
  // survives a new pivot stamp, and just the final product with top is then redone.
  const matrix44* onHip = robot.FreeCentreOnHip.Find(bodyStamp, bodyStamp, key);
  if (!onHip) onHip = &robot.FreeCentreOnHip.Keep(bodyStamp, bodyStamp, key, TdpMul(len, 0, 0, Tz(RB_PI)) * P2F);
  return robot.FreeCentre.Keep(bodyStamp, pivotStamp, key, *onHip * top);
}

// Turns a wanted foot point into hip and knee angles and writes them to the free or the pivot leg.
// The sign of bend picks the way the knee folds: positive for the bird, negative for the human. It
// must agree with the robot's own SetFreeKneeP, which applies the sign for the free leg.
vctr3 SolveThreeLinkLeg(BipedRobot& robot, const vctr3& point, bool freeLeg, double bend) {
  Joint* hip = freeLeg ? robot.GetFreeClotch() : robot.GetPivotClotch();
  Link* knee = freeLeg ? robot.GetFreeKneeJoint() : robot.GetPivotKneeJoint();
  // The old angles have to be read before the setters below overwrite them; the trace prints them
  // beside the new ones.
  const double oldP = hip ? Angle(hip, hip->p(0)) : 0, oldR = hip ? Angle(hip, hip->r(0)) : 0;
  const double oldY = hip ? Angle(hip, hip->y(0)) : 0, oldK = knee ? Angle(knee, knee->p(0)) : 0;
  const double shin = freeLeg ? robot.GetFreeShinLength() : robot.GetPivotShinLength();
  const double thigh = freeLeg ? robot.GetFreeThighLength() : robot.GetPivotThighLength();
  double pitch = 0, roll = 0, inner = 0;
  // The engine fills pitch, roll and inner, the knee's inner angle, which the branches below turn
  // into a joint value.
  SetFootPointIEngine(bend, point, shin, thigh, pitch, roll, inner);
  // The free knee gets the raw inner angle because SetFreeKneeP converts it itself. Converting
  // here as well would apply the half turn twice.
  if (freeLeg) {
    robot.SetFreeClotchPR(pitch, roll);
    robot.SetFreeKneeP(inner);
  } else {
    robot.SetPivotClotchPR(pitch, roll);
    // The pivot knee is converted here. An inner angle of 2.0 gives about -1.1416 for a positive
    // bend and +1.1416 for a negative one; an inner angle of pi gives 0 either way.
    robot.SetPivotKneeP(bend > 0 ? inner - RB_PI : RB_PI - inner);
  }
  if ((GetChkMode() & CHK_LEGMOTION) && PtGetHarlic()) {
    std::ostream& o = *PtGetHarlic();
    const char* side = freeLeg ? "Free" : "Pivot";
    // A positive bend logs old and new angles, with 0 for a missing joint. Otherwise the new hip
    // angles alone are logged, and nothing without a hip.
    if (bend > 0) {
      auto dump = [&](double a, double b, double c, double d) {
        o << "\n" << "Get" << side << "Clotch()->P1()  = " << a << "\n" << "Get" << side << "Clotch()->R1()  = " << b
          << "\n" << "Get" << side << "Clotch()->Y1()  = " << c << "\n" << "Get" << side << "KneeJoint()->P()= " << d;
      };
      o << "\n" << (freeLeg ? "BirdTypeRobot::SetFootPointPCI" : "BirdTypeRobot::SetPivotPointPCI") << "\n"
        << "OLD";
      dump(oldP, oldR, oldY, oldK);
      o << "\n" << "NEW";
      dump(hip ? Angle(hip, hip->p(0)) : 0, hip ? Angle(hip, hip->r(0)) : 0, hip ? Angle(hip, hip->y(0)) : 0,
           knee ? Angle(knee, knee->p(0)) : 0);
    } else if (hip) {
      o << "\n" << "Get" << side << "Clotch()->P1()= " << Angle(hip, hip->p(0)) << "\n" << "Get" << side
        << "Clotch()->R1()= " << Angle(hip, hip->r(0)) << "\n" << "Get" << side
        << "Clotch()->Y1()= " << Angle(hip, hip->y(0));
    }
  }
  // The point comes back exactly as passed in; it is not recomputed from the angles that were set.
  return point;
}

// ---------------------------------------------------------------- bird type

BirdTypeRobot::BirdTypeRobot(InterfaceRobotClient* client)
    : BipedRobot(client),
      LeftLink0(1, 1, 0, 300, 10, 100),
      LeftLink1(1, 0, 0, 300, 10, 100),
      LeftLink2(1, 1, 0, 150, 10, 300),
      RightLink0(1, 1, 0, 300, 10, 100),
      RightLink1(1, 0, 0, 300, 10, 100),
      RightLink2(1, 1, 0, 150, 10, 300) {}

// Link 2, the last of the three, acts as the hip joint. The result is null when the leg or that
// link is missing.
Joint* BirdTypeRobot::GetFreeClotch() { return LinkOf(GetFreeLeg(), 2); }
Joint* BirdTypeRobot::GetPivotClotch() { return LinkOf(GetPivotLeg(), 2); }
matrix44 BirdTypeRobot::GetPivotLegCenterPCI() { return ThreeLinkPivotCenter(GetPivotLeg()); }
matrix44 BirdTypeRobot::GetFreeLegCenterPCI() { return ThreeLinkFreeCenter(*this); }
void BirdTypeRobot::SetFreeClotchPR(const double& pitch, const double& roll) {
  SetPR(LinkOf(GetFreeLeg(), 2), pitch, roll);
}
void BirdTypeRobot::SetPivotClotchPR(const double& pitch, const double& roll) {
  SetPR(LinkOf(GetPivotLeg(), 2), pitch, roll);
}
// Expects the inner knee angle, not the joint value: pi stores 0, and 2.0 stores about -1.1416.
// Without a knee the converted angle is still returned.
double BirdTypeRobot::SetFreeKneeP(const double& angle) {
  Link* k = GetFreeKneeJoint();
  return k ? k->P(angle - RB_PI, 0) : angle - RB_PI;
}

void BirdTypeRobot::SetupLegLinks() {
  Link* const links[6] = {&LeftLink0, &LeftLink1, &LeftLink2, &RightLink0, &RightLink1, &RightLink2};
  SetupLegs(LeftLeg.GetRaw(), RightLeg.GetRaw(), links);
}

// Start values for the bird. Bird_Man_Robot::SetupType runs this first for its three kinds and
// then replaces what differs, so a value changed here also reaches the human and the dinosaur
// where they do not set their own.
void BirdTypeRobot::SetupType() {
  LeftClotchPRY = RightClotchPRY = vctr3(0, 0, 180 * RB_PI / 180, 1);
  InitBodySize = vctr3(300, 120, 100, 1);
  InitLeftClotchPoint = vctr3(-100, 0, -50, 1);
  InitRightClotchPoint = vctr3(-100, 0, 50, 1);
  InitBodyMassShift = vctr3(0, 0, 0, 1);
  InitBodyMass = 3000;
  InitPivotLeg = 1;
  Stick.Use3rdLink = 1;
}

vctr3 BirdTypeRobot::SetFootPointPCI(const vctr3& point) { return SolveThreeLinkLeg(*this, point, true, 1.0); }
vctr3 BirdTypeRobot::SetPivotPointPCI(const vctr3& point) { return SolveThreeLinkLeg(*this, point, false, 1.0); }

// ---------------------------------------------------------- program's robot

Bird_Man_Robot::Bird_Man_Robot(InterfaceRobotClient* client) : BirdTypeRobot(client) {}
Bird_Man_Robot::Bird_Man_Robot(ManageRobot* client) : BirdTypeRobot(static_cast<InterfaceRobotClient*>(client)) {}

// The kind is asked at each call, and the human's knee angle has the opposite sign to the bird's.
// This choice must match the bend passed in SetFootPointPCI, or the knee would fold against the
// solved hip angles.
double Bird_Man_Robot::SetFreeKneeP(const double& angle) {
  if (!IsHuman()) return BirdTypeRobot::SetFreeKneeP(angle);
  Link* k = GetFreeKneeJoint();
  return k ? k->P(RB_PI - angle, 0) : RB_PI - angle;
}

vctr3 Bird_Man_Robot::SetFootPointPCI(const vctr3& point) {
  return SolveThreeLinkLeg(*this, point, true, IsHuman() ? -1.0 : 1.0);
}
vctr3 Bird_Man_Robot::SetPivotPointPCI(const vctr3& point) {
  return SolveThreeLinkLeg(*this, point, false, IsHuman() ? -1.0 : 1.0);
}

// The settings can add draw bits to those of the base class but not remove them. The dinosaur's
// changes come after that, so the settings cannot bring bit 0x4 back: 0x5 becomes 0x81.
uint32_t Bird_Man_Robot::SetupDrawFlag() {
  BipedRobot::SetupDrawFlag();
  uint32_t f = GetLegDrawFlag() | static_cast<uint32_t>(GetSettings().LinkDrawFlag);
  if (IsDinosaur()) {
    f &= ~0x4u;
    f |= 0x80u;
  }
  if (Body* b = GetBody()) b->ShapeFlag.Clear(BODY_SHAPE_DRUM);
  return SetLegDrawFlag(f);
}

// Starts from the bird's values, then branches. Human and bird return early, so all that follows
// the second return applies to the dinosaur alone.
void Bird_Man_Robot::SetupType() {
  const SettingsRecord& s = GetSettings();
  BirdTypeRobot::SetupType();
  SetCycleTime(s.StepTime);
  if (IsHuman()) {
    SetupHumanType();
    RobotName.SetName("DEF_HUMANROBOT");
    return;
  }
  if (!IsDinosaur()) {
    Stick.Use3rdLink = 1;
    RobotName.SetName("DEF_BIRDROBOT");
    return;
  }
  // Replaces the cycle time set from StepTime above.
  SetCycleTime(s.StepTimeDinosaur);
  Stick.Use3rdLink = 1;
  SetupDinosaurLegs();
  LeftClotchPRY = RightClotchPRY = vctr3(0, 0, 205 * RB_PI / 180, 1);
  InitBodySize = vctr3(800, 400, 300, 1);
  InitLeftClotchPoint = vctr3(-250, 0, -150, 1);
  InitRightClotchPoint = vctr3(-250, 0, 150, 1);
  InitBodyMassShift = vctr3(0, 0, 0, 1);
  InitBodyMass = 100000;
  InitPivotLeg = 1;
  // The scaled values are computed from the settings, not from the robot's current ones, so
  // running the setup again does not enlarge them a second time.
  const double k = s.DinosaurScale;
  AproachSpeed = s.ApproachSpeed * k;
  LiftSpeed = s.LiftSpeed * k;
  Aproach = s.Approach * k;
  if (MPAreaEx* area = PtMpArea.GetRaw()) area->Size = s.MassPointArea * k;
  const uint32_t f = GetLegDrawFlag() & ~0x1u;
  for (RealLinks* leg : {GetLeftLeg(), GetRightLeg()}) {
    if (!leg) continue;
    // Must follow SetupType's leg setup only in that the link exists; links 0 and 1 keep their
    // start angles.
    if (Link* top = LinkOf(leg, 2)) top->SetInitData(0, 90 * RB_PI / 180);
    leg->SetLinkAxisColor(s.JointAxisColorX, s.JointAxisColorY, s.JointAxisColorZ);
    // The cast drops the fraction: a length of 25 at scale 1.5 gives 37.
    leg->SetLinkAxisLength(static_cast<int>(s.JointAxisLength * k));
    leg->SetDrawFlag(f);
  }
  SetupDinosaurBody();
  RobotName.SetName("DEF_DINOSAUR");
}

void Bird_Man_Robot::Initialize(const char* fileName) {
  BirdTypeRobot::Initialize(fileName);
  // The dinosaur's pendulum is twice the bird's and its cycle longer: with
  // the walk's own lead of the velocity each step amplifies the sway by about
  // half and the dinosaur falls within seconds, so its foothold leads by the
  // scale. The robot file holds no walk matrices, so every road that makes
  // or reloads a dinosaur sets it, whole, so that it is never scaled twice.
  if (IsDinosaur()) {
    // At a scale of 2 the lead is 0.28 seconds instead of 0.14.
    const double lead = kVelocityLead * GetSettings().DinosaurScale;
    // Only the x and z diagonal entries are set, so the vertical velocity does not move the
    // foothold.
    SetMassVelosityMx(matrix44(lead, 0, 0, 0, 0, 0, 0, 0, 0, 0, lead, 0, 0, 0, 0, 0));
  }
}

namespace {
// The tables below fill this by position, so the order of the fields matters.
struct LinkValues {
  double length, width, weight;
};
// Needs legs that already hold their links: a missing leg, a missing link or one that is not a
// RealLink is passed over silently.
void SetLegLinks(RealLinks* leg, const LinkValues (&v)[3]) {
  for (unsigned i = 0; i < 3; ++i) {
    auto* l = leg ? dynamic_cast<RealLink*>(LinkOf(leg, i)) : nullptr;
    if (!l) continue;
    l->SetLength(v[i].length);
    l->Width = v[i].width;
    l->Weight = v[i].weight;
  }
}
}  // namespace

// Reshapes the bird's legs and body into the human's. Link 2 shrinks to length 1 and the stick
// stops using the third link. Hip angles and pivot leg stay as BirdTypeRobot::SetupType left them.
void Bird_Man_Robot::SetupHumanType() {
  Stick.Use3rdLink = 0;
  static const LinkValues human[3] = {{300, 30, 1000}, {300, 30, 1000}, {1, 1, 1}};
  SetLegLinks(GetLeftLeg(), human);
  SetLegLinks(GetRightLeg(), human);
  // Start pitches in degrees for links 0, 1 and 2, the same on both legs.
  static const double angles[3] = {90, 0, 90};
  for (RealLinks* leg : {GetLeftLeg(), GetRightLeg()})
    for (unsigned i = 0; i < 3; ++i)
      if (Link* l = LinkOf(leg, i)) l->SetInitData(0, angles[i] * RB_PI / 180);
  InitBodyMass = 3000;
  InitLeftClotchPoint = vctr3(-1, -180, -50, 1);
  InitRightClotchPoint = vctr3(-1, -180, 50, 1);
  InitBodySize = vctr3(160, 400, 200, 1);
  InitBodyMassShift = vctr3(0, 0, 0, 1);
  SetMassPointMx(matrix44(0.98, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.98, 0, 0, 0, 0, 0));
  // The human leads by 0.16 seconds along x and z, in place of the default 0.14.
  SetMassVelosityMx(matrix44(0.16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.16, 0, 0, 0, 0, 0));
}

// Changes length, width and weight of links 0 to 2; the start angles are not touched here.
void Bird_Man_Robot::SetupDinosaurLegs() {
  static const LinkValues dinosaur[3] = {{500, 35, 1000}, {600, 60, 3000}, {300, 100, 10000}};
  SetLegLinks(GetLeftLeg(), dinosaur);
  SetLegLinks(GetRightLeg(), dinosaur);
}

// ------------------------------------------------------------ human type

HumanTypeRobot::HumanTypeRobot(InterfaceRobotClient* client)
    : BipedRobot(client),
      LeftLink0(1, 1, 0, 300, 30, 1000),
      LeftLink1(1, 0, 0, 300, 30, 1000),
      LeftLink2(1, 1, 0, 1, 1, 1),
      RightLink0(1, 1, 0, 300, 30, 1000),
      RightLink1(1, 0, 0, 300, 30, 1000),
      RightLink2(1, 1, 0, 1, 1, 1) {}

// Repeats the body and hip values of Bird_Man_Robot::SetupHumanType. The two copies are
// independent, so a change in one does not reach the other.
void HumanTypeRobot::SetupType() {
  LeftClotchPRY = RightClotchPRY = vctr3(0, 0, RB_PI, 1);
  InitBodySize = vctr3(160, 400, 200, 1);
  InitLeftClotchPoint = vctr3(-1, -180, -50, 1);
  InitRightClotchPoint = vctr3(-1, -180, 50, 1);
  InitBodyMassShift = vctr3(0, 0, 0, 1);
  InitBodyMass = 3000;
  InitPivotLeg = 1;
}

void HumanTypeRobot::SetupLegLinks() {
  Link* const links[6] = {&LeftLink0, &LeftLink1, &LeftLink2, &RightLink0, &RightLink1, &RightLink2};
  SetupLegs(LeftLeg.GetRaw(), RightLeg.GetRaw(), links);
}

matrix44 HumanTypeRobot::GetFreeLegCenterPCI() { return ThreeLinkFreeCenter(*this); }
matrix44 HumanTypeRobot::GetPivotLegCenterPCI() { return ThreeLinkPivotCenter(GetPivotLeg()); }
void HumanTypeRobot::SetFreeClotchPR(const double& pitch, const double& roll) {
  SetPR(LinkOf(GetFreeLeg(), 2), pitch, roll);
}
void HumanTypeRobot::SetPivotClotchPR(const double& pitch, const double& roll) {
  SetPR(LinkOf(GetPivotLeg(), 2), pitch, roll);
}
// Opposite in sign to the bird's version: an inner angle of 2.0 stores about +1.1416. It belongs
// with the bend of -1.0 used below.
double HumanTypeRobot::SetFreeKneeP(const double& angle) {
  Link* k = GetFreeKneeJoint();
  return k ? k->P(RB_PI - angle, 0) : RB_PI - angle;
}
Joint* HumanTypeRobot::GetFreeClotch() { return LinkOf(GetFreeLeg(), 2); }
Joint* HumanTypeRobot::GetPivotClotch() { return LinkOf(GetPivotLeg(), 2); }
vctr3 HumanTypeRobot::SetFootPointPCI(const vctr3& point) { return SolveThreeLinkLeg(*this, point, true, -1.0); }
vctr3 HumanTypeRobot::SetPivotPointPCI(const vctr3& point) {
  return SolveThreeLinkLeg(*this, point, false, -1.0);
}
