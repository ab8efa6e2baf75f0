// The biped robot: its mechanics (body, two leg chains, two hip joints, the
// inverted pendulum and the bio-model shapes) and, through its second base,
// its own walk controller. The walk reaches the robot only through the robot
// interface of Walk, which BipedRobot fills.
//
// Frames are the vector library's row-vector frames: p x M carries p outward,
// in A x B the factor A acts first, the fourth row is the origin. A leg chain
// starts at its foot (the chain's Shift) and ends at its hip.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "diagnostics/flag.h"
#include "diagnostics/pptr.h"
#include "links/links.h"
#include "maskel/body.h"
#include "maskel/pendulum.h"
#include "rbmain/walk.h"
#include "vector/vector.h"
#include "win3d/dish.h"
#include "win3d/pcolor.h"

class Display;
class TimerEx;

// Body flag bits of the robot (the Body's FLAG word).
constexpr int32_t RB_LEFTPIVOT = 0x1;
constexpr int32_t RB_RIGHTPIVOT = 0x2;
constexpr int32_t RB_FALLEN = 0x4;
constexpr int32_t RB_HIPVALID = 0x8;
constexpr int32_t RB_BODYVALID = 0x10;
constexpr int32_t RB_LEGMOVING = 0x20;
constexpr int32_t RB_LEGREVICING = 0x40;
constexpr int32_t RB_LEGREACH = 0x80;
constexpr int32_t RB_TOUCHDOWNZONE = 0x200;
constexpr int32_t RB_FALLDOWNZONE = 0x400;
constexpr int32_t RB_TARGET_RELATIVE = 0x800;
constexpr int32_t RB_DRAW_MASS = 0x2000;
constexpr int32_t RB_DRAW_LEGMASS = 0x4000;
constexpr int32_t RB_DRAW_BODYMASS = 0x8000;
constexpr int32_t RB_DRAW_PARTMASS = 0x20000;
constexpr int32_t RB_DRAW_DIRECTION = 0x40000;
constexpr int32_t RB_MOVE_WORLD = 0x80000;
constexpr int32_t RB_BIRD = 0x2000000;
constexpr int32_t RB_HUMAN = 0x4000000;
constexpr int32_t RB_DINOSAUR = 0x8000000;
constexpr int32_t RB_TYPE_ASKED = 0x10000000;
constexpr int32_t RB_THROWN = 0x20000000;
constexpr int32_t RB_DRAW_STEP = 0x40000000;
constexpr int32_t RB_TYPES = RB_BIRD | RB_HUMAN | RB_DINOSAUR;
// What ResetLegFlags keeps of the body flag and of the robot flag.
constexpr int32_t RB_KEEP_ON_RESET = static_cast<int32_t>(0xDFF6E000u);
constexpr int32_t RF_KEEP_ON_RESET = 0x1FF;

// Robot flag bits (BipedRobot::RobotFlag).
constexpr int32_t RF_LEFTTRACE = 0x1;
constexpr int32_t RF_RIGHTTRACE = 0x2;
constexpr int32_t RF_STICK = 0x4;
constexpr int32_t RF_BODYMASSONLY = 0x8;
constexpr int32_t RF_ROLLPITCH_DYNAMICS = 0x10;
constexpr int32_t RF_POLAR_DYNAMICS = 0x20;
constexpr int32_t RF_ROLLPITCH_STEP = 0x40;
constexpr int32_t RF_POLAR_STEP = 0x80;
constexpr int32_t RF_KEEP_MASSPOINT = 0x100;

constexpr double RB_PI = 3.141592654;

// The two-link inverse kinematics: vi is the point to reach measured from
// the first joint, leg1 the segment that ends at the point, leg2 the one that
// starts at the first joint. p1, r1: pitch and roll of the first joint; p2:
// the inner angle at the middle joint (pi for a straight chain). A point at
// the first joint or on the chain's x axis still gives finite angles.
void SetFootPointIEngine(const double& sign, const vctr3& vi, const double& leg1, const double& leg2, double& p1,
                         double& r1, double& p2);

// The hip joint: yaw, then pitch, then roll, each counter-clockwise about its
// axis like the leg's other joints.
class ClotchJoint : public Joint {
 public:
  ClotchJoint() : Joint(1, 1, 1) {}
  matrix44 GetJointMatrix() override;
};

class BipedRobot_Instance {
 public:
  BipedRobot_Instance();
  virtual ~BipedRobot_Instance();
  BipedRobot_Instance(const BipedRobot_Instance&) = delete;
  BipedRobot_Instance& operator=(const BipedRobot_Instance&) = delete;

  virtual Body* GetBody();
  virtual RealLinks* GetLeftLeg();
  virtual RealLinks* GetRightLeg();
  virtual RealLinks* GetFreeLeg();
  virtual RealLinks* GetPivotLeg();
  virtual Joint* GetLeftClotch();
  virtual Joint* GetRightClotch();
  virtual Joint* GetFreeClotch();
  virtual Joint* GetPivotClotch();
  virtual Pendulum* GetPendulum();
  virtual NameBuffer& GetRobotName();

  PPTR<RealLinks> LeftLeg;
  PPTR<RealLinks> RightLeg;
  PPTR<Joint> LClotch;
  PPTR<Joint> RClotch;
  PPTR<Body> MainBody;
  PPTR<Pendulum> Pdlm;
  NameBuffer RobotName;
  PPTR<Tube> BioLegL;
  PPTR<Tube> BioLegR;
  PPTR<vctr3> BioLeg_vct;
  PPTR<Tube> BioBody;
  PPTR<vctr3> BioBody_point;

 protected:
  // Releases the bio-model shapes (tubes and their point arrays).
  void DeleteBioModel();
};

class BipedRobot : public BipedRobot_Instance, public Walk {
 public:
  explicit BipedRobot(InterfaceRobotClient* client);
  ~BipedRobot() override;

  virtual BipedRobot* GetRobot() override { return this; }
  FLAG& GetBodyFlag() override;
  int32_t ClearBodyFlag(int32_t mask) override;
  virtual FLAG& GetRobotFlag() { return RobotFlag; }

  // The robot parameter file.
  virtual const char* FileSave(const char* fileName);
  virtual int FileLoad(const char* fileName);
  virtual std::ostream& SaveData(std::ostream& out);
  virtual std::istream& LoadData(std::istream& in, const char* fileName);

  virtual unsigned GetLegLinkNumber() = 0;

  // Frames and mass point.
  vctr3 GetMassPoint(bool recompute) override;
  vctr3 GetMassPointPTW(bool recompute, bool recomputeMassPoint) override;
  vctr3 GetMassPointPTW(bool recompute) { return GetMassPointPTW(recompute, recompute); }
  virtual vctr3 GetMassPointInPivotFrame(bool recompute, bool recomputeMassPoint);
  virtual vctr3 GetVelosityVector() { return MassVelocity; }
  vctr3 GetVelosityVectorW() override { return MassVelocity; }
  virtual matrix44 GetPivotTopTop();
  virtual matrix44 GetFreeTopTop();
  virtual int32_t UpdateContactFlags();
  vctr3 GetLeftFootPoint() override;
  vctr3 GetRightFootPoint() override;
  void Dynamic(TimerEx& timer) override;
  void FreeLegStep(TimerEx& timer) override;
  void WriteTraceRecord(double time) override;
  int32_t RecordStickTrace() override;
  virtual PColor* GetBodyColor();
  vctr3 GetFreeClotchPoint() override;
  virtual vctr3 GetPivotClotchPoint();
  matrix44 GetPivotLegCenterPCI() override;
  matrix44 GetFreeLegCenterPCI() override;
  double GetFreeLegReach() override;
  virtual double GetTouchDownZone();
  virtual double GetFallDownZone();
  vctr3 SetFreeFootPointW(const vctr3& va) override;
  virtual vctr3 SetPivotFootPointW(const vctr3& va);
  vctr3 GetFreeFootPoint() override;
  vctr3 GetPivotFootPoint() override;
  virtual vctr3 FreeLegMoveW(const vctr3& target, double& dt);
  void SetFreeLegTargetW(const vctr3& target, double speed) override;
  virtual vctr3 FreeLegMovePCI(const vctr3& target, double& dt);
  void SetFreeLegTargetR(const vctr3& target, double speed) override;
  vctr3 ChangePivot() override;
  vctr3 JumpDown() override;
  virtual int32_t SwapPivotLeg();
  virtual vctr3 SetMassPoint(const vctr3& target, bool byShift, bool recompute, bool resetup, bool toGround);
  virtual void SetLinkColor(const TColor& colour);
  void SetLinkColor(const PColor& colour) { SetLinkColor(colour.GetTColor()); }
  // Each leg link's colour, then the body's, to be given back as they were.
  std::vector<TColor> GetLinkColors();
  void SetLinkColors(const std::vector<TColor>& colours);
  virtual double GetFreeShinLength();
  virtual double GetFreeThighLength();
  virtual double GetPivotShinLength();
  virtual double GetPivotThighLength();
  virtual void SetFreeClotchPR(const double& pitch, const double& roll);
  virtual void SetPivotClotchPR(const double& pitch, const double& roll);
  virtual void SetFreeFootJointPR(const double& pitch, const double& roll);
  virtual void SetPivotFootJointPR(const double& pitch, const double& roll);
  virtual double SetFreeKneeP(const double& pitch);
  virtual double SetPivotKneeP(const double& pitch);
  virtual Link* GetFreeKneeJoint();
  virtual Link* GetPivotKneeJoint();
  virtual Link* GetFreeFootJoint();
  virtual Link* GetPivotFootJoint();
  virtual void Initialize(const char* fileName);
  virtual uint32_t SetupDrawFlag();
  virtual void SetupType();
  void Setup() override;
  // The robot's values on its parts: the hip joints' angles, the body's
  // size, hip points, mass shift and mass.
  void ApplyShape();
  // After a change of the robot's values: the parts take them at once, and
  // the frames and the mass point follow, the pose kept.
  void Reshape();
  virtual void AskRobotType();
  virtual void SetupLegLinks() = 0;
  int32_t ResetLegFlags() override;
  int Destroy() override;
  virtual vctr3 SetFootPointPCI(const vctr3& point) = 0;
  virtual vctr3 SetPivotPointPCI(const vctr3& point) = 0;
  HWND GetControlDialog() override;
  matrix44 GetBodyMatrix() override;

  // The legs' link draw flag.
  uint32_t GetLegDrawFlag();
  uint32_t SetLegDrawFlag(uint32_t flag);
  // The state vectors, one per line, to the debug stream.
  void DebugDump();

  void SetupMatrix();
  double GetTotalMass();
  void SetupPendulam();

  matrix44 PivotTopTop;
  matrix44 FreeTopTop;
  matrix44 BodyMatrix;
  matrix44 BodyP2FMatrix;
  vctr3 BodyKeepCorrection;
  vctr3 MassVelocity;
  vctr3 MassPoint;
  vctr3 PoleVector;
  vctr3 MassPointInPivot;
  vctr3 SetupMassPoint;
  matrix44 LeftLegShift;
  matrix44 RightLegShift;
  vctr3 FreeLegTargetW;
  vctr3 FreeLegTargetPCI;
  double FreeLegSpeed = 0;
  vctr3 LeftClotchPRY;
  vctr3 RightClotchPRY;
  vctri InitLeftClotchPoint;
  vctri InitRightClotchPoint;
  vctri InitBodySize;
  vctri InitBodyMassShift;
  double InitBodyMass = 0;
  int32_t InitPivotLeg = 1;
  FLAG RobotFlag;

 protected:
  void PivotSetup();
  // Both pivot changes: fill the record, compute, seat the new pivot base.
  vctr3 ChangeSupport(bool exchange);
  // Puts a foot that the frames carried below the ground back on it.
  void KeepFeetOnGround();
  // One-shot reports of numerics the robot cannot use.
  void ReportOnce(uint32_t bit, const char* text);
  void ClearReport(uint32_t bit) { reported_ &= ~bit; }

 private:
  uint32_t reported_ = 0;
  // What SetLinkColor colours: each leg link, then the body.
  std::vector<PColor*> ColouredParts();
  // Link centres of one leg, so a mass-point refresh allocates nothing.
  vctr3 linkCentres_[16];
  vctr3 LegMassPoint(RealLinks* leg);
  // The pendulum's angles with their sines, cosines and sa2pr, kept: the
  // tick's end and the next tick's start read them again.
  struct PendulumAngles {
    bool valid = false;
    double sita = 0, alpha = 0, pitch = 0, roll = 0;
    double sinS = 0, cosS = 1, sinA = 0, cosA = 1;
  } pendulumPR_;
  const PendulumAngles& PendulumAt(double sita, double alpha);
  void PendulumPitchRoll(double sita, double alpha, double& pitch, double& roll);

 public:
  // The free leg's centre frame, from the body's hip-to-hip frame, the pivot
  // leg's top and the free thigh's length (the kinds' GetFreeLegCenterPCI);
  // and its first factor, which the pivot leg's moves leave as it is.
  FrameMemo FreeCentre;
  FrameMemo FreeCentreOnHip;
};

// The joint pitch and roll that turn the link's +x onto v.
void SetJointPitchRollFromVector(Joint* joint, const vctr3& v);

// Heights above 50 grow by 10 for each further factor 1.2.
double CompressHeight(double v);

// The pendulum's sub-steps in a tick of the given length: the setting Exact
// at the least (and for a tick of no length), more for a tick longer than
// Exact steps of PendulumExactTime.
unsigned PendulumSubSteps(double tick);

// The dinosaur's bio-model placed on the present posture: the six dishes of
// a leg from its nine shape vectors, the eight body dishes from their points
// in the body frame. Both always succeed.
bool SetupBioLeg(Tube& tube, RealLinks& leg, const vctr3& hipX, const vctr3* v);
bool SetupBioBody(Tube& tube, Body& body, const vctr3* p);

// Draws legs, body, mass-point balls and the direction and step pillars.
Display& DrawBipedRobot(Display& display, BipedRobot& robot);
