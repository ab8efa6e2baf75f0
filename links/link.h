// Joints and links of a leg: a joint turns its angles into a frame, a link
// carries that frame to its top. Row vectors: p x M carries p outwards.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

#include "diagnostics/flag.h"
#include "diagnostics/pptr.h"
#include "win3d/pcolor.h"
#include "vector/vector.h"

// The largest values the saved data of a link may hold, far beyond any real
// robot's: lengths and widths in millimetres, a weight (bounded as the
// body's mass is) and joint angles in degrees. Larger ones are refused.
inline constexpr double kLinkSizeLimit = 1000000;
inline constexpr double kLinkWeightLimit = 10000000;
inline constexpr double kJointAngleLimit = 1000000;

// A number no frame was stamped with before. A cached frame takes a new
// stamp each time it is computed, so that what was made from it can tell
// whether it is still what it was made from.
uint64_t NewFrameStamp();

// A frame made from two stamped frames and a vector, kept until either frame
// takes a new stamp or the vector changes.
class FrameMemo {
 public:
  const matrix44* Find(uint64_t a, uint64_t b, const vctr3& v) const {
    return a != 0 && b != 0 && a == a_ && b == b_ && SameBits(v, v_) ? &frame_ : nullptr;
  }
  const matrix44& Keep(uint64_t a, uint64_t b, const vctr3& v, const matrix44& frame) {
    a_ = a;
    b_ = b;
    v_ = v;
    return frame_ = frame;
  }

 private:
  uint64_t a_ = 0, b_ = 0;
  vctr3 v_;
  matrix44 frame_;
};

// Cache bits of JointData::Flag.
constexpr uint8_t JOINT_MX_VALID = 0x01;
constexpr uint8_t JOINT_TOP_VALID = 0x02;

class JointData {
 public:
  JointData(const unsigned& p, const unsigned& r, const unsigned& y);
  virtual ~JointData();
  JointData(const JointData&) = delete;
  JointData& operator=(const JointData&) = delete;

  virtual bool InRange(const unsigned& i);
  virtual double GetInitData(const unsigned& i);
  virtual double SetInitData(const unsigned& i, const double& value);
  virtual vctr3 GetInitShift();
  virtual std::ostream& Save(std::ostream& s, const char* prefix);

  // Index of angle i of each group in Data (0 when the group is empty).
  unsigned p(const unsigned& i) const { return Pitch_no ? i : 0; }
  unsigned r(const unsigned& i) const { return Roll_no ? Pitch_no + i : 0; }
  unsigned y(const unsigned& i) const { return Yaw_no ? Pitch_no + Roll_no + i : 0; }

  double P(const double& v, unsigned i);
  double R(const double& v, unsigned i);
  double Y(const double& v, unsigned i);
  double AddP(const double& v, unsigned i);
  double AddR(const double& v, unsigned i);
  double AddY(const double& v, unsigned i);

  bool InitData();
  bool InitShift();
  vctr3 SetShift(const vctr3& v);

  unsigned Count() const { return Pitch_no + Roll_no + Yaw_no; }

  std::istream& Load(std::istream& in, const char* file, const char* P, double defAngle, unsigned defPitch,
                     unsigned defRoll, unsigned defYaw);

  vctr3 Shift;
  uint32_t Pitch_no = 0;
  uint32_t Roll_no = 0;
  uint32_t Yaw_no = 0;
  PPTR<double> Data;
  matrix44 Jmx;
  uint64_t MxStamp = 0;  // of Jmx
  uint8_t Flag = 0;

 protected:
  // A changed angle or shift makes both cached frames stale.
  void Invalidate() { Flag &= static_cast<uint8_t>(~(JOINT_MX_VALID | JOINT_TOP_VALID)); }

 private:
  void AllocData(unsigned n);
  double SetAngle(uint32_t count, unsigned index, const double& v, bool add);
};

class Joint : public JointData {
 public:
  Joint(const unsigned& p, const unsigned& r, const unsigned& y) : JointData(p, r, y) {}

  virtual matrix44 GetJointMatrix() = 0;
  virtual matrix44 Get();
  // The joint's frame as Get() makes it, read in place.
  const matrix44& Frame() {
    if (!(Flag & JOINT_MX_VALID)) MakeFrame();
    return Jmx;
  }
  virtual uint8_t GetFlag() { return Flag; }
  virtual matrix44 GetArc();

 private:
  void MakeFrame();
};

class Link : public Joint, public PColor {
 public:
  Link(const unsigned& p, const unsigned& r, const unsigned& y, const double& length);

  // The joint's cache byte; the colour's attribute word is PColor::GetFlag.
  using Joint::GetFlag;

  std::ostream& Save(std::ostream& s, const char* prefix) override;
  virtual int32_t GetDefaultDrawFlag() { return 4; }
  virtual matrix44 Top();
  // The top frame as Top() makes it, read in place: the chains multiply it
  // on every tick.
  const matrix44& TopFrame() {
    if ((Flag & (JOINT_MX_VALID | JOINT_TOP_VALID)) != (JOINT_MX_VALID | JOINT_TOP_VALID)) MakeTop();
    return TopMx;
  }
  virtual matrix44* TopPointer() { return &TopMx; }
  virtual matrix44 Base() { return Get(); }
  virtual matrix44 ArcTop();
  virtual matrix44 ArcBase();
  virtual matrix44 Top2Base();
  virtual matrix44 ArcTransLength();

  std::istream& Load(std::istream& in, const char* file, const char* P, const double& defLength,
                     const long& defDrawFlag, const double& defAngle, unsigned defPitch, unsigned defRoll,
                     unsigned defYaw);

  // A new length makes the link's frames stale, so the chains that carry
  // it make theirs again.
  void SetLength(double length) {
    Length = length;
    Invalidate();
  }

  double Length;
  matrix44 TopMx;
  FLAG DrawFlag;

 private:
  void MakeTop();
};

class RealLink : public Link {
 public:
  RealLink(const unsigned& p, const unsigned& r, const unsigned& y, const double& length, double width,
           double weight)
      : Link(p, r, y, length), Weight(weight), Width(width) {}

  std::ostream& Save(std::ostream& s, const char* prefix) override;

  std::istream& Load(std::istream& in, const char* file, const char* P, const double& defWeight,
                     const double& defWidth, const double& defLength, const long& defDrawFlag,
                     const double& defAngle, unsigned defPitch, unsigned defRoll, unsigned defYaw);

  double Weight;
  double Width;
};
