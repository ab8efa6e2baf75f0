// Saved joint, link and chain sections of the robot parameter file. Angles
// are radians inside and degrees in the file.
#include <string>

#include "diagnostics/harlic.h"
#include "links/link.h"
#include "links/links.h"
#include "links/reportcheck.h"
#include "sstr/sstr.h"

namespace {

constexpr const char* kSrc = "links\\link";
constexpr long double kOneOverPi = 0.318309886183790671537767526745028724L;
constexpr double kPi = 3.141592654;

// One key per angle for any count; the first eleven are "Data0" to "Data10".
std::string DataKey(unsigned i) { return "Data" + std::to_string(i); }

// A null prefix becomes an empty string, since putting a null char pointer into a stream is
// undefined behaviour.
const char* Prefix(const char* P) { return P ? P : ""; }

}  // namespace

// Writes the initial angles, not the current pose. Load() does not read N back; it adds up the
// three counts.
std::ostream& JointData::Save(std::ostream& s, const char* prefix) {
  const char* P = Prefix(prefix);
  const unsigned n = Count();
  s << "\n" << P << "JointData";
  s << "\n" << P << "N" << "\t" << n;
  s << "\n" << P << "Pitch_no" << "\t" << Pitch_no;
  s << "\n" << P << "Roll_no" << "\t" << Roll_no;
  s << "\n" << P << "Yaw_no" << "\t" << Yaw_no;
  for (unsigned i = 0; i < n; ++i) {
    // A right angle, about 1.5708 radians, is written as 90.
    const double degrees = static_cast<double>(GetInitData(i) * 180 * kOneOverPi);
    s << "\n" << P << DataKey(i) << "\t" << degrees;
  }
  return s;
}

std::ostream& Link::Save(std::ostream& s, const char* prefix) {
  const char* P = Prefix(prefix);
  s << "\n" << P << "Link";
  s << "\n" << P << "Length" << "\t" << Length;
  s << "\n" << P << "DrawFlag" << "\t" << static_cast<uint32_t>(DrawFlag.Get());
  // The qualified call keeps this from dispatching back to the derived Save(). Sections come out
  // as RealLink, Link, JointData, the order in which the Load() methods search for them.
  return JointData::Save(s, P);
}

std::ostream& RealLink::Save(std::ostream& s, const char* prefix) {
  const char* P = Prefix(prefix);
  s << "\n" << P << "RealLink";
  s << "\n" << P << "Weight" << "\t" << Weight;
  s << "\n" << P << "Width" << "\t" << Width;
  return Link::Save(s, P);
}

// Writes the chain's own fields only; its links are not saved from here.
std::ostream& Links::Save(std::ostream& s, const char* prefix) {
  const char* P = Prefix(prefix);
  s << "\n" << P << "Links";
  s << "\n" << P << "Number" << "\t" << Number;
  s << "\n" << P << "Shift" << Shift;
  return s;
}

std::istream& JointData::Load(std::istream& in, const char* file, const char* prefix, double defAngle,
                              unsigned defPitch, unsigned defRoll, unsigned defYaw) {
  const char* P = Prefix(prefix);
  // Has to be taken before the counts are overwritten, because the test for a larger array
  // compares against it.
  const unsigned m = Count();
  SearchWord(in, file, "JointData", P);
  const unsigned lo = 0, hi = 1024;
  GetData(in, file, "Pitch_no", P, Pitch_no, defPitch, lo, hi);
  GetData(in, file, "Roll_no", P, Roll_no, defRoll, lo, hi);
  GetData(in, file, "Yaw_no", P, Yaw_no, defYaw, lo, hi);
  const unsigned n = Count();
  // The array is replaced only when the count rises. Going from 3 angles to 2 keeps the six slots,
  // and the initial half then starts at slot 2; going from 3 to 5 allocates ten zeroed slots and
  // drops the old angles.
  if (n > m) {
    REPORT_UNLESS(Data.Valid(), "Data");
    Data.Delete();
    AllocData(n);
    REPORT_UNLESS(Data.Valid(), "Data");
  }
  for (unsigned i = 0; i < n; ++i) {
    double degrees = defAngle;
    GetData(in, file, DataKey(i).c_str(), P, degrees, defAngle, -kJointAngleLimit, kJointAngleLimit);
    // Fills the initial half: 90 degrees become about 1.5708. InitData() has to run afterwards to
    // make these the current angles and mark the cached frames stale; Links::InitJoints() does so
    // for a whole chain.
    SetInitData(i, degrees * kPi * (1.0 / 180));
  }
  return in;
}

std::istream& Link::Load(std::istream& in, const char* file, const char* prefix, const double& defLength,
                         const long& defDrawFlag, const double& defAngle, unsigned defPitch, unsigned defRoll,
                         unsigned defYaw) {
  const char* P = Prefix(prefix);
  SearchWord(in, file, "Link", P);
  GetData(in, file, "Length", P, Length, defLength, 0.0, kLinkSizeLimit);
  long f = defDrawFlag;
  GetData(in, file, "DrawFlag", P, f, defDrawFlag, 0L, 0L);
  JointData::Load(in, file, P, defAngle, defPitch, defRoll, defYaw);
  DrawFlag = static_cast<int>(f);
  return in;
}

std::istream& RealLink::Load(std::istream& in, const char* file, const char* prefix, const double& defWeight,
                             const double& defWidth, const double& defLength, const long& defDrawFlag,
                             const double& defAngle, unsigned defPitch, unsigned defRoll, unsigned defYaw) {
  const char* P = Prefix(prefix);
  SearchWord(in, file, "RealLink", P);
  GetData(in, file, "Weight", P, Weight, defWeight, 0.0, kLinkWeightLimit);
  GetData(in, file, "Width", P, Width, defWidth, 0.0, kLinkSizeLimit);
  // The default angle is passed on in degrees; JointData::Load() converts it in the same way as a
  // value from the file.
  return Link::Load(in, file, P, defLength, defDrawFlag, defAngle, defPitch, defRoll, defYaw);
}
