/*
 * Turns joint angles into frames and carries a link's frame to its top, each computed only when
 * asked for. One array holds the current angles followed by the initial ones, and InitData()
 * copies the second half over the first. Changing an angle or shift clears both valid bits in
 * Flag; the next Frame() or TopFrame() rebuilds what it needs and sets them again.
 */
#include "links/link.h"

#include <atomic>

#include "diagnostics/harlic.h"
#include "links/reportcheck.h"

namespace {
constexpr const char* kSrc = "links\\link";
}

// The first stamp is 1, which leaves 0 to mean that no frame was made yet. Relaxed order is enough
// because only uniqueness counts.
uint64_t NewFrameStamp() {
  static std::atomic<uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// ---------------------------------------------------------------- JointData

JointData::JointData(const unsigned& p, const unsigned& r, const unsigned& y) : Data("Datalinks\\link") {
  const unsigned n = p + r + y;
  REPORT_UNLESS(n, "n");
  AllocData(n);
  REPORT_UNLESS(Data.Valid(), "Data");
  Pitch_no = p;
  Roll_no = r;
  Yaw_no = y;
  // Virtual calls during construction stay in JointData, so its own GetInitShift() and
  // GetInitData() are used here; overrides count only from a later InitShift() or InitData().
  REPORT_UNLESS(InitShift(), "InitShift()");
  REPORT_UNLESS(InitData(), "InitData()");
  Flag = 0;
}

JointData::~JointData() {
  Pitch_no = Roll_no = Yaw_no = 0;
  if (REPORT_UNLESS(Data.Valid(), "Data")) Data.Delete();
}

// Holds at least one element, so the pointer always records an array.
void JointData::AllocData(unsigned n) {
  // With n = 3 there are six zeroed slots: 0 to 2 for the current angles, 3 to 5 for the initial
  // ones.
  const unsigned count = n ? 2 * n : 1;
  Data.Set(new double[count](), count);
}

bool JointData::InRange(const unsigned& i) { return i < Count(); }

double JointData::GetInitData(const unsigned& i) {
  const unsigned n = Count();
  if (!REPORT_UNLESS(i < n, "i<n")) return 0;
  return Data.Get()[n + i];
}

// Changes the initial angle only. The current one stays until InitData() runs, so the cached
// frames remain valid.
double JointData::SetInitData(const unsigned& i, const double& value) {
  const unsigned n = Count();
  if (!REPORT_UNLESS(i < n, "i<n")) return 0;
  return Data.Get()[n + i] = value;
}

vctr3 JointData::GetInitShift() { return vctr3(0, 0, 0, 0); }

// An empty group has index 0, which may be another group's angle, so a zero count returns before
// anything is written. With one pitch and two roll angles, R(v, 1) writes slot 2.
double JointData::SetAngle(uint32_t count, unsigned index, const double& v, bool add) {
  if (count == 0) return 0;
  Invalidate();
  double& a = Data.Get()[index];
  return a = add ? a + v : v;
}

double JointData::P(const double& v, unsigned i) { return SetAngle(Pitch_no, p(i), v, false); }
double JointData::R(const double& v, unsigned i) { return SetAngle(Roll_no, r(i), v, false); }
double JointData::Y(const double& v, unsigned i) { return SetAngle(Yaw_no, y(i), v, false); }
double JointData::AddP(const double& v, unsigned i) { return SetAngle(Pitch_no, p(i), v, true); }
double JointData::AddR(const double& v, unsigned i) { return SetAngle(Roll_no, r(i), v, true); }
double JointData::AddY(const double& v, unsigned i) { return SetAngle(Yaw_no, y(i), v, true); }

bool JointData::InitData() {
  Invalidate();
  const bool trace = GetChkMode() & CHK_LINKCALC;
  if (trace) *PtGetHarlic() << "\n" << "VOID \tJointData::InitData()";
  if (!REPORT_UNLESS(Data.Valid(), "Data")) return false;
  const unsigned n = Count();
  for (unsigned i = 0; i < n; ++i) {
    Data.Get()[i] = GetInitData(i);
    if (trace) *PtGetHarlic() << "\n" << "Data.Get()[" << i << "]= " << Data.Get()[i];
  }
  return true;
}

bool JointData::InitShift() {
  Invalidate();
  Shift = GetInitShift();
  return true;
}

vctr3 JointData::SetShift(const vctr3& v) {
  Invalidate();
  Shift = v;
  return Shift;
}

// ---------------------------------------------------------------- Joint

matrix44 Joint::Get() { return Frame(); }

void Joint::MakeFrame() {
  Jmx = GetJointMatrix();
  // Whatever the derived class put in the translation row is replaced.
  Jmx.m[3][0] = Shift.x;
  Jmx.m[3][1] = Shift.y;
  Jmx.m[3][2] = Shift.z;
  Jmx.m[3][3] = 1;
  // The new stamp lets Links::Stale() notice a rebuild even though the valid bit is set again.
  MxStamp = NewFrameStamp();
  Flag |= JOINT_MX_VALID;
}

matrix44 Joint::GetArc() { return arc(Get()); }

// ---------------------------------------------------------------- Link

Link::Link(const unsigned& p, const unsigned& r, const unsigned& y, const double& length)
    : Joint(p, r, y), PColor(TColor::Black), Length(length), DrawFlag(0) {
  DrawFlag = GetDefaultDrawFlag();
}

matrix44 Link::Top() { return TopFrame(); }

void Link::MakeTop() {
  // Frame() sets the joint bit itself if it rebuilds, so both bits that TopFrame() tests are set
  // on return.
  Flag |= JOINT_TOP_VALID;
  TdpMulInto(Length, 0, 0, Frame(), TopMx);
}

matrix44 Link::ArcTop() { return arc(Top()); }
matrix44 Link::ArcBase() { return arc(Get()); }
matrix44 Link::Top2Base() { return ArcBase() * ArcTransLength(); }
matrix44 Link::ArcTransLength() { return Tdp(-Length, 0, 0, 1); }
