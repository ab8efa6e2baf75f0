// The robot kinds: the bird-type robot with knee-jointed legs of three links,
// the class the program creates for every robot (bird, human or dinosaur by
// the type bits of its body flag) and the human-type robot class.
#pragma once

#include <iosfwd>

#include "links/link.h"
#include "rbmain/robotall.h"

class ManageRobot;

// Leg links, counted from the foot: the shin, the thigh (its joint is the
// knee) and the top link whose joint the inverse kinematics turns.
class SecondLink : public RealLink {
 public:
  SecondLink(unsigned p, unsigned r, unsigned y, double length, double width, double weight,
             double initPitchDeg = 120);
  matrix44 GetJointMatrix() override;
};

class ThirdLink : public RealLink {
 public:
  ThirdLink(unsigned p, unsigned r, unsigned y, double length, double width, double weight,
            double initPitchDeg = -60);
  matrix44 GetJointMatrix() override;
};

class FourthLink : public RealLink {
 public:
  FourthLink(unsigned p, unsigned r, unsigned y, double length, double width, double weight,
             double initPitchDeg = 120);
  matrix44 GetJointMatrix() override;
};

// The human-type links: the same joints, other initial pitches.
class SecondLinkH : public SecondLink {
 public:
  SecondLinkH(unsigned p, unsigned r, unsigned y, double length, double width, double weight)
      : SecondLink(p, r, y, length, width, weight, 90) {}
};
class ThirdLinkH : public ThirdLink {
 public:
  ThirdLinkH(unsigned p, unsigned r, unsigned y, double length, double width, double weight)
      : ThirdLink(p, r, y, length, width, weight, 0) {}
};
class FourthLinkH : public FourthLink {
 public:
  FourthLinkH(unsigned p, unsigned r, unsigned y, double length, double width, double weight)
      : FourthLink(p, r, y, length, width, weight, 90) {}
};

// Solves a leg of three links as a two-link leg hanging from the joint of
// its third link: bend +1 bends the knee as a bird's, -1 as a human's.
vctr3 SolveThreeLinkLeg(BipedRobot& robot, const vctr3& point, bool freeLeg, double bend);

class BirdTypeRobot : public BipedRobot {
 public:
  explicit BirdTypeRobot(InterfaceRobotClient* client);

  Joint* GetFreeClotch() override;
  Joint* GetPivotClotch() override;
  unsigned GetLegLinkNumber() override { return 3; }
  matrix44 GetPivotLegCenterPCI() override;
  matrix44 GetFreeLegCenterPCI() override;
  void SetFreeClotchPR(const double& pitch, const double& roll) override;
  void SetPivotClotchPR(const double& pitch, const double& roll) override;
  double SetFreeKneeP(const double& angle) override;
  void SetupType() override;
  void SetupLegLinks() override;
  vctr3 SetFootPointPCI(const vctr3& point) override;
  vctr3 SetPivotPointPCI(const vctr3& point) override;

  SecondLink LeftLink0;
  ThirdLink LeftLink1;
  FourthLink LeftLink2;
  SecondLink RightLink0;
  ThirdLink RightLink1;
  FourthLink RightLink2;
};

class Bird_Man_Robot : public BirdTypeRobot {
 public:
  explicit Bird_Man_Robot(InterfaceRobotClient* client);
  explicit Bird_Man_Robot(ManageRobot* client);

  std::ostream& SaveData(std::ostream& out) override;
  std::istream& LoadData(std::istream& in, const char* fileName) override;
  double SetFreeKneeP(const double& angle) override;
  uint32_t SetupDrawFlag() override;
  void SetupType() override;
  void Initialize(const char* fileName) override;
  vctr3 SetFootPointPCI(const vctr3& point) override;
  vctr3 SetPivotPointPCI(const vctr3& point) override;

  virtual void SetupHumanType();
  virtual void SetupDinosaurLegs();
  virtual void SetupDinosaurBody();

  bool IsHuman() { return GetBodyFlag().Test(RB_HUMAN) != 0; }
  bool IsDinosaur() { return !IsHuman() && GetBodyFlag().Test(RB_DINOSAUR) != 0; }
};

// A robot with human legs; the program builds Bird_Man_Robot instead.
class HumanTypeRobot : public virtual BipedRobot {
 public:
  explicit HumanTypeRobot(InterfaceRobotClient* client);

  unsigned GetLegLinkNumber() override { return 3; }
  void SetupType() override;
  void SetupLegLinks() override;
  matrix44 GetFreeLegCenterPCI() override;
  matrix44 GetPivotLegCenterPCI() override;
  void SetFreeClotchPR(const double& pitch, const double& roll) override;
  void SetPivotClotchPR(const double& pitch, const double& roll) override;
  double SetFreeKneeP(const double& angle) override;
  Joint* GetFreeClotch() override;
  Joint* GetPivotClotch() override;
  vctr3 SetFootPointPCI(const vctr3& point) override;
  vctr3 SetPivotPointPCI(const vctr3& point) override;

  SecondLinkH LeftLink0;
  ThirdLinkH LeftLink1;
  FourthLinkH LeftLink2;
  SecondLinkH RightLink0;
  ThirdLinkH RightLink1;
  FourthLinkH RightLink2;
};

// Frames of a three-link leg: the joint of link 2 turned half a turn about z.
matrix44 ThreeLinkPivotCenter(RealLinks* leg);
matrix44 ThreeLinkFreeCenter(BipedRobot& robot);
