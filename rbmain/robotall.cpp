// The robot object: its parts, its flags, its set-up and its accessors.
#include "rbmain/robotall.h"

#include <ostream>
#include <sstream>
#include <string>

#include "diagnostics/harlic.h"
#include "platform/owl/dialog.h"
#include "rbmain/settings.h"
#include "rbmain/walkman.h"
#include "vector/textform.h"
#include "win3d/timerex.h"

namespace {
constexpr const char* kSrc = "rbmain\\robotall";
}

matrix44 ClotchJoint::GetJointMatrix() {
  const double* d = Data.Get();
  // Without joint data a default matrix is returned instead of reading through null. The three
  // entries go in as y, p, r, and the first has its sign turned.
  if (!d) return matrix44();
  return TyTzTx(-d[y(0)], d[p(0)], d[r(0)]);
}

BipedRobot_Instance::BipedRobot_Instance()
    : LeftLeg("LeftLegrbmain\\robotall"),
      RightLeg("RightLegrbmain\\robotall"),
      LClotch("LClotchrbmain\\robotall"),
      RClotch("RClotchrbmain\\robotall"),
      MainBody("MainBodyrbmain\\robotall"),
      Pdlm("Pdlmrbmain\\robotall"),
      RobotName("RobotNamerbmain\\robotall"),
      BioLegL("BioLegLrbmain\\robotall"),
      BioLegR("BioLegRrbmain\\robotall"),
      BioLeg_vct("BioLeg_vctrbmain\\robotall"),
      BioBody("BioBodyrbmain\\robotall"),
      BioBody_point("BioBody_pointrbmain\\robotall") {
  LeftLeg.Set(new RealLinks, 0);
  LeftLeg.Get();
  RightLeg.Set(new RealLinks, 0);
  RightLeg.Get();
  MainBody.Set(new Body, 0);
  MainBody.Get();
  RClotch.Set(new ClotchJoint, 0);
  RClotch.Get();
  LClotch.Set(new ClotchJoint, 0);
  LClotch.Get();
  Pdlm.Set(new Pendulum, 0);
  Pdlm.Get();
}

BipedRobot_Instance::~BipedRobot_Instance() {
  // The bio-model goes first, then the parts in the exact reverse of the order in which the
  // constructor made them, so the legs and the body outlast the joints and the pendulum.
  DeleteBioModel();
  Pdlm.Delete();
  LClotch.Delete();
  RClotch.Delete();
  MainBody.Delete();
  RightLeg.Delete();
  LeftLeg.Delete();
}

Body* BipedRobot_Instance::GetBody() { return MainBody.Get(); }
RealLinks* BipedRobot_Instance::GetLeftLeg() { return LeftLeg.Get(); }
RealLinks* BipedRobot_Instance::GetRightLeg() { return RightLeg.Get(); }
// Asked for many times a tick: no box, the callers test for null.
RealLinks* BipedRobot_Instance::GetFreeLeg() {
  // The body decides which leg is free and which is the pivot, so without a body both answers are
  // null even if the two legs exist.
  Body* b = MainBody.Held();
  return b ? b->FreeLeg() : nullptr;
}
RealLinks* BipedRobot_Instance::GetPivotLeg() {
  Body* b = MainBody.Held();
  return b ? b->PivotLeg() : nullptr;
}
Joint* BipedRobot_Instance::GetLeftClotch() { return LClotch.Get(); }
Joint* BipedRobot_Instance::GetRightClotch() { return RClotch.Get(); }
Joint* BipedRobot_Instance::GetFreeClotch() {
  Body* b = GetBody();
  return b ? b->GetFreeClotch().Get() : nullptr;
}
Joint* BipedRobot_Instance::GetPivotClotch() {
  Body* b = GetBody();
  return b ? b->GetPivotClotch().Get() : nullptr;
}
Pendulum* BipedRobot_Instance::GetPendulum() { return Pdlm.Get(); }
NameBuffer& BipedRobot_Instance::GetRobotName() { return RobotName; }

BipedRobot::BipedRobot(InterfaceRobotClient* client) : Walk(client), RobotFlag(0) {
  RobotFlag = static_cast<int32_t>(GetSettings().BipedRobotFlag2);
  const vctr3 zero(0, 0, 0, 1);
  BodyKeepCorrection = MassVelocity = MassPoint = PoleVector = MassPointInPivot = SetupMassPoint = zero;
  FreeLegTargetW = FreeLegTargetPCI = LeftClotchPRY = RightClotchPRY = zero;
  InitLeftClotchPoint = InitRightClotchPoint = InitBodySize = InitBodyMassShift = zero;
}

BipedRobot::~BipedRobot() = default;

FLAG& BipedRobot::GetBodyFlag() {
  // Callers use the result without a null test, so a robot with no body still has to return a real
  // flag. This one is static and shared by all robots in that state.
  static FLAG none;
  Body* b = GetBody();
  return b ? b->Flag : none;
}

int32_t BipedRobot::ClearBodyFlag(int32_t mask) { return GetBodyFlag().Clear(mask); }

// The foot is the bottom of the leg's Shift matrix. A missing leg yields the origin, which a
// caller cannot tell from a foot that really stands there.
vctr3 BipedRobot::GetLeftFootPoint() { return GetLeftLeg() ? GetLeftLeg()->Shift.bottom() : vctr3(0, 0, 0, 1); }
vctr3 BipedRobot::GetRightFootPoint() {
  return GetRightLeg() ? GetRightLeg()->Shift.bottom() : vctr3(0, 0, 0, 1);
}
vctr3 BipedRobot::GetFreeFootPoint() { return GetFreeLeg() ? GetFreeLeg()->Shift.bottom() : vctr3(0, 0, 0, 1); }
vctr3 BipedRobot::GetPivotFootPoint() {
  return GetPivotLeg() ? GetPivotLeg()->Shift.bottom() : vctr3(0, 0, 0, 1);
}

PColor* BipedRobot::GetBodyColor() {
  Body* b = MainBody.GetRaw();
  return b ? static_cast<PColor*>(b) : nullptr;
}

vctr3 BipedRobot::GetFreeClotchPoint() { return GetBody() ? GetBody()->GetFreeClotchPoint() : vctr3(0, 0, 0, 1); }
vctr3 BipedRobot::GetPivotClotchPoint() {
  return GetBody() ? GetBody()->GetPivotClotchPoint() : vctr3(0, 0, 0, 1);
}
matrix44 BipedRobot::GetBodyMatrix() { return GetBody() ? GetBody()->GetBodyMatrix() : matrix44(); }

double BipedRobot::GetTouchDownZone() { return GetSettings().TouchDownZone; }
double BipedRobot::GetFallDownZone() { return GetSettings().FallDownZone; }

namespace {
Link* LinkOf(RealLinks* leg, unsigned i) {
  // Callers use index 0 for the shin and foot joint, 1 for the thigh and knee. The test against
  // Number keeps an empty or short chain from being indexed past its end.
  if (!leg || i >= leg->Number) return nullptr;
  return leg->GetLink(i);
}
double LengthOf(RealLinks* leg, unsigned i) {
  Link* l = LinkOf(leg, i);
  return l ? l->Length : 0.0;
}
void SetPR(Joint* j, const double& pitch, const double& roll) {
  if (!j) return;
  j->P(pitch, 0);
  j->R(roll, 0);
}
}  // namespace

double BipedRobot::GetFreeShinLength() { return LengthOf(GetFreeLeg(), 0); }
double BipedRobot::GetFreeThighLength() { return LengthOf(GetFreeLeg(), 1); }
// The leg is asked once: the foothold wants its reach every tick.
double BipedRobot::GetFreeLegReach() {
  RealLinks* free = GetFreeLeg();
  // A missing link counts as 0. A shin of 400 and a thigh of 450 give 850; a third link, where a
  // leg has one, is not added.
  return LengthOf(free, 0) + LengthOf(free, 1);
}
double BipedRobot::GetPivotShinLength() { return LengthOf(GetPivotLeg(), 0); }
double BipedRobot::GetPivotThighLength() { return LengthOf(GetPivotLeg(), 1); }
Link* BipedRobot::GetFreeKneeJoint() { return LinkOf(GetFreeLeg(), 1); }
Link* BipedRobot::GetPivotKneeJoint() { return LinkOf(GetPivotLeg(), 1); }
Link* BipedRobot::GetFreeFootJoint() { return LinkOf(GetFreeLeg(), 0); }
Link* BipedRobot::GetPivotFootJoint() { return LinkOf(GetPivotLeg(), 0); }

void BipedRobot::SetFreeClotchPR(const double& pitch, const double& roll) { SetPR(GetFreeClotch(), pitch, roll); }
void BipedRobot::SetPivotClotchPR(const double& pitch, const double& roll) {
  SetPR(GetPivotClotch(), pitch, roll);
}
void BipedRobot::SetFreeFootJointPR(const double& pitch, const double& roll) {
  SetPR(GetFreeFootJoint(), pitch, roll);
}
void BipedRobot::SetPivotFootJointPR(const double& pitch, const double& roll) {
  SetPR(GetPivotFootJoint(), pitch, roll);
}
double BipedRobot::SetFreeKneeP(const double& pitch) {
  Link* k = GetFreeKneeJoint();
  // With no knee joint the requested angle comes back unchanged.
  return k ? k->P(pitch, 0) : pitch;
}
double BipedRobot::SetPivotKneeP(const double& pitch) {
  Link* k = GetPivotKneeJoint();
  return k ? k->P(pitch, 0) : pitch;
}

std::vector<PColor*> BipedRobot::ColouredParts() {
  // The order is left leg, right leg, body, each leg from link 0 upwards. GetLinkColors and
  // SetLinkColors match colours to parts by this position alone, so the order and the link counts
  // must not change between the two calls. With three links a leg, the body is entry 6.
  std::vector<PColor*> parts;
  for (RealLinks* leg : {GetLeftLeg(), GetRightLeg()}) {
    if (!leg) continue;
    for (unsigned i = 0; i < leg->Number; ++i) parts.push_back(leg->GetLink(i));
  }
  if (Body* b = GetBody()) parts.push_back(b);
  return parts;
}

void BipedRobot::SetLinkColor(const TColor& colour) {
  for (PColor* part : ColouredParts()) part->SetColor(colour);
}

std::vector<TColor> BipedRobot::GetLinkColors() {
  std::vector<TColor> colours;
  for (PColor* part : ColouredParts()) colours.push_back(part->GetTColor());
  return colours;
}

void BipedRobot::SetLinkColors(const std::vector<TColor>& colours) {
  const std::vector<PColor*> parts = ColouredParts();
  // The shorter list ends the loop: surplus colours are ignored and parts without one keep theirs.
  for (size_t i = 0; i < parts.size() && i < colours.size(); ++i) parts[i]->SetColor(colours[i]);
}

uint32_t BipedRobot::GetLegDrawFlag() { return GetLeftLeg() ? GetLeftLeg()->GetDrawFlag() : 0; }

uint32_t BipedRobot::SetLegDrawFlag(uint32_t flag) {
  // Both legs are written but the left one answers, as in GetLegDrawFlag.
  if (GetRightLeg()) GetRightLeg()->SetDrawFlag(flag);
  return GetLeftLeg() ? GetLeftLeg()->SetDrawFlag(flag) : 0;
}

int32_t BipedRobot::UpdateContactFlags() {
  FLAG& f = GetBodyFlag();
  const vctr3 mp = GetMassPoint(false);
  const double h = GetHeight_Low(mp);
  // A mass point exactly at ground height already counts as fallen; only one strictly above it
  // clears the bit.
  if (mp.y > h)
    f.Clear(RB_FALLEN);
  else
    f.Set(RB_FALLEN);
  // The border belongs to the zone: over ground at 0 with a zone of 300, a mass point at 300 sets
  // the bit and one at 301 clears it.
  if (GetFallDownZone() + h >= mp.y)
    f.Set(RB_FALLDOWNZONE);
  else
    f.Clear(RB_FALLDOWNZONE);
  const double foot = std::abs(GetFreeFootPoint().y);
  if (GetTouchDownZone() + h > foot)
    f.Set(RB_TOUCHDOWNZONE);
  else
    f.Clear(RB_TOUCHDOWNZONE);
  return f.Get();
}

int32_t BipedRobot::ResetLegFlags() {
  // Only the bits named in the two masks survive. Setup calls this before PivotSetup, so the pivot
  // bits are written after the wipe and not lost to it.
  GetBodyFlag().And(RB_KEEP_ON_RESET);
  RobotFlag.And(RF_KEEP_ON_RESET);
  return GetBodyFlag().Get();
}

void BipedRobot::PivotSetup() {
  FLAG& f = GetBodyFlag();
  // Bit 1 of the value stands for the left leg and bit 2 for the right. With 3 both blocks run and
  // the later one wins, leaving the left leg as pivot; with 0 the flags stay as they are.
  if (InitPivotLeg & 2) {
    f.Clear(RB_LEFTPIVOT);
    f.Set(RB_RIGHTPIVOT);
  }
  if (InitPivotLeg & 1) {
    f.Clear(RB_RIGHTPIVOT);
    f.Set(RB_LEFTPIVOT);
  }
}

int32_t BipedRobot::SwapPivotLeg() {
  FLAG& f = GetBodyFlag();
  const bool left = f.Test(RB_LEFTPIVOT) != 0;
  const bool right = f.Test(RB_RIGHTPIVOT) != 0;
  // The swap needs exactly one pivot bit. With none or both set there is no other leg to change
  // to, and the bits stay as found.
  if (left && !right) {
    f.Clear(RB_LEFTPIVOT);
    f.Set(RB_RIGHTPIVOT);
  } else if (right && !left) {
    f.Clear(RB_RIGHTPIVOT);
    f.Set(RB_LEFTPIVOT);
  }
  // These two bits are dropped on every call, whether or not the pivot changed.
  f.Clear(RB_HIPVALID | RB_BODYVALID);
  return f.Get();
}

uint32_t BipedRobot::SetupDrawFlag() {
  if (!GetLeftLeg()) return 0;
  // The settings can add bits but not remove any: 1 on the left leg and 4 in the settings give 5,
  // which then replaces the flags of both legs.
  const uint32_t f = GetLeftLeg()->GetDrawFlag() | static_cast<uint32_t>(GetSettings().LinkDrawFlag);
  return SetLegDrawFlag(f);
}

void BipedRobot::SetupType() {
  const SettingsRecord& s = GetSettings();
  LeftClotchPRY = RightClotchPRY = vctr3(0, 0, 0, 1);
  InitBodySize = s.InitBodySize;
  InitLeftClotchPoint = s.InitLeftClotchPoint;
  InitRightClotchPoint = s.InitRightClotchPoint;
  InitBodyMassShift = s.InitBodyMassShift;
  InitBodyMass = s.InitBodyMass;
  InitPivotLeg = s.InitPivotLeg;
  LeftLegShift = RightLegShift = matrix44();
  for (RealLinks* leg : {LeftLeg.GetRaw(), RightLeg.GetRaw()}) {
    if (!leg) continue;
    leg->SetLinkAxisColor(s.JointAxisColorX, s.JointAxisColorY, s.JointAxisColorZ);
    leg->SetLinkAxisLength(s.JointAxisLength);
  }
}

void BipedRobot::Initialize(const char* fileName) {
  // The links are set up before the robot's data is filled in. SetupType is the fallback for a
  // null name, an empty name and a load that fails.
  SetupLegLinks();
  if (!(fileName && *fileName && FileLoad(fileName))) SetupType();
  // The settings choose the pivot leg even after a successful load. This has to come before
  // PivotSetup, which turns the value into flags.
  InitPivotLeg = GetSettings().InitPivotLeg;
  SetupDrawFlag();
  PivotSetup();
}

void BipedRobot::ApplyShape() {
  if (Joint* l = GetLeftClotch()) {
    // The vector does not follow the order in its name: z goes to P, x to R and y to Y. Values of
    // 10, 20 and 30 for P, R and Y are therefore stored as (20, 30, 10).
    l->P(LeftClotchPRY.z, 0);
    l->R(LeftClotchPRY.x, 0);
    l->Y(LeftClotchPRY.y, 0);
  }
  if (Joint* r = GetRightClotch()) {
    r->P(RightClotchPRY.z, 0);
    r->R(RightClotchPRY.x, 0);
    r->Y(RightClotchPRY.y, 0);
  }
  if (Body* b = GetBody()) {
    b->SetSize(InitBodySize);
    b->SetParamater(InitLeftClotchPoint, InitRightClotchPoint, InitBodyMassShift, InitBodyMass);
  }
}

void BipedRobot::Reshape() {
  // Takes over changed dimensions without the resets of flags, joints and targets that Setup
  // makes. The matrices must be rebuilt before the feet are put on the ground, and the mass point
  // is worked out last, from the final position.
  ApplyShape();
  SetupMatrix();
  KeepFeetOnGround();
  GetMassPointPTW(true, true);
}

void BipedRobot::Setup() {
  ResetLegFlags();
  PivotSetup();
  ApplyShape();
  // The body gets its legs and joints before SetupMatrix runs, because the free and pivot legs are
  // found through the body.
  if (Body* b = GetBody()) {
    PPTR<RealLinks> left("GetLeftLeg()rbmain\\robotall", GetLeftLeg());
    PPTR<RealLinks> right("GetRightLeg()rbmain\\robotall", GetRightLeg());
    PPTR<Joint> leftJoint("GetLeftClotch()rbmain\\robotall", GetLeftClotch());
    PPTR<Joint> rightJoint("GetRightClotch()rbmain\\robotall", GetRightClotch());
    b->SetLegs(left, right, leftJoint, rightJoint);
  }
  if (GetLeftLeg()) GetLeftLeg()->InitJoints();
  if (GetRightLeg()) GetRightLeg()->InitJoints();
  const vctr3 zero(0, 0, 0, 1);
  FreeLegTargetW = FreeLegTargetPCI = BodyKeepCorrection = MassVelocity = zero;
  FreeLegSpeed = 0;
  // The start placement counts from the ground under each foot.
  auto onGround = [this](matrix44 shift) {
    // Element [3][1] is the height of the placement. The matrix is a copy, so the stored shift
    // stays as set and a second Setup does not add the ground twice: 20 above ground at 50 gives
    // 70 each time.
    shift[3][1] += GetHeight(shift.bottom());
    return shift;
  };
  if (GetLeftLeg()) GetLeftLeg()->SetShift(onGround(LeftLegShift));
  if (GetRightLeg()) GetRightLeg()->SetShift(onGround(RightLegShift));
  SetupMatrix();
  // The free leg hangs from the pivot leg: on uneven ground its foot may
  // hang below the ground under it.
  KeepFeetOnGround();
  // The pendulum and the starting mass point are taken only now, because KeepFeetOnGround may
  // still have moved the robot. The event area below is then anchored to the same final position.
  SetupPendulam();
  SetupMassPoint = GetMassPoint(true);
  if (MPAreaEx* area = PtMpArea.GetRaw()) {
    area->MassPoint = MassPoint;
    area->PivotPoint = GetPivotFootPoint();
  }
}

int BipedRobot::Destroy() {
  // The chains stay as empty chains, so nothing reaches the freed arrays.
  for (RealLinks* leg : {GetLeftLeg(), GetRightLeg()}) {
    if (!leg) continue;
    leg->Destroy();
    leg->InitPointer(0);
  }
  return 1;
}

void BipedRobot::WriteTraceRecord(double time) {
  InterfaceRobotClient* client = PtRoboClient.GetRaw();
  if (!client) return;
  const vctr3 v = GetVelosityVectorW();
  const vctr3 mp = GetMassPoint(false);
  std::ostream& out = client->TraceFile;
  // The newline opens the record instead of closing it, so the last line of the trace has no line
  // end until another record follows.
  out << "\n";
  vectortext::WriteNumber(out, time);
  out << "\t" << mp << "\t" << v;
}

HWND BipedRobot::GetControlDialog() {
  InterfaceRobotClient* client = PtRoboClient.GetRaw();
  TDialog* dialog = client ? client->ControlDialogOf(this) : nullptr;
  return dialog ? dialog->GetHandle() : nullptr;
}

// Debug output: to the error file only while the pendulum check asks for it
// (a record of every frame would otherwise fill the disk), and to the debug
// console while it is open.
void BipedRobot::DebugDump() {
  platform::RecordOut* file = GetChkMode() & CHK_PENDULUM ? PtGetHarlic() : nullptr;
  const bool console = *IsDbgMoniter() != 0;
  // Leaves before any text is built when neither output is open. Otherwise the text is put
  // together once and both outputs receive the same record.
  if (!(file && file->is_open()) && !console) return;
  std::ostringstream out;
  out << "\n" << std::string(75, '=') << "\n" << "BipedRobot::DebugDump()"
      << "\n" << "MassPoint=" << MassPoint << "\n" << "MassVelocity=" << MassVelocity << "\n"
      << "PoleVector=" << PoleVector << "\n" << "MassPointInPivot=" << MassPointInPivot << "\n"
      << "SetupMassPoint=" << SetupMassPoint << "\n" << "BodyKeepCorrection=" << BodyKeepCorrection << "\n"
      << "FreeLegTargetW=" << FreeLegTargetW << "\n" << "FreeLegTargetPCI=" << FreeLegTargetPCI << "\n"
      << "FreeLegSpeed=" << FreeLegSpeed << "\n" << "BodyFlag=" << GetBodyFlag().Get() << "\n"
      << "RobotFlag=" << RobotFlag.Get();
  if (file && file->is_open()) *file << out.str();
  if (console) WriteDbg(out.str().c_str());
}

void BipedRobot_Instance::DeleteBioModel() {
  // The destructor calls this for every robot, so it also runs where no bio-model was ever made.
  // Anything added to the model must be released here too, since SetupDinosaurBody relies on it
  // before building a new one.
  BioLegL.Delete();
  BioLegR.Delete();
  BioLeg_vct.Delete();
  BioBody.Delete();
  BioBody_point.Delete();
}

void BipedRobot::ReportOnce(uint32_t bit, const char* text) {
  // Each kind of message needs a bit of its own: after a first call with bit 4, later calls with 4
  // return at once while bit 8 still gets through. The line number reported is the one in this
  // function, so the text has to tell the callers apart.
  if (reported_ & bit) return;
  reported_ |= bit;
  HarlicReportAt(1, kSrc, __LINE__, text);
}
