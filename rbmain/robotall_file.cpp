// The robot parameter file: type, body, hip joints and both leg chains.
#include <charconv>
#include <cstring>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <strings.h>

#include "diagnostics/harlic.h"
#include "links/linkdump.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "rbmain/robotall.h"
#include "rbmain/settings.h"
#include "sstr/sstr.h"
#include "sstr/vsstr.h"

namespace {

// Reads a robot's parameter file into a BipedRobot and writes it back. FileLoad opens the file,
// lets LoadData fill the members, and resets the robot once the values are in; FileSave runs
// SaveData into an output that counts only after its commit. LoadData and SaveData must keep the
// same words in the same order, and they share the section names below. Angles are degrees in the
// file and radians in memory, so each passes through ToRadians or ToDegrees on its way.
constexpr const char* kSectionLeft[3] = {"Left0", "Left1", "Left2"};
constexpr const char* kSectionRight[3] = {"Right0", "Right1", "Right2"};
// Indexed like the section names: link 0 and link 1 of either leg get 300, link 2 gets 100.
constexpr double kLinkLength[3] = {300, 300, 100};
constexpr const char* kDefaultSaveName = "test0001.txt";

const std::string& Rule75() {
  static const std::string r(75, '=');
  return r;
}

double ToRadians(double degrees) { return degrees / 180 * RB_PI; }

// The shortest degree value that reads back as the same angle: the file is
// written exactly, and a plain conversion there and back moves the last digit
// on every save (190 becoming 190.00000000000003, then ...06).
double ToDegrees(double radians) {
  // For the angle of 190 degrees, one digit gives 200, which is another angle; two digits give
  // 1.9e+02, read back as 190, and the search stops there. The test compares radians, because
  // those are what a later load has to reproduce.
  const double degrees = radians * 180 / RB_PI;
  char text[32];
  for (int digits = 1; digits <= 17; ++digits) {
    // The text gets no terminating zero, so from_chars has to be given written.ptr as its end. 17
    // digits with sign, point and exponent stay well inside 32 characters.
    const auto written = std::to_chars(text, text + sizeof text, degrees, std::chars_format::general, digits);
    double shortest = 0;
    std::from_chars(text, written.ptr, shortest);
    if (ToRadians(shortest) == radians) return shortest;
  }
  // Reached when no digit count gives back the exact radians, and for a NaN, which equals nothing.
  return degrees;
}

// The fourth component is a weight, not an angle, so it passes unconverted in both directions.
vctr3 ToDegrees(const vctr3& v) { return vctr3(ToDegrees(v.x), ToDegrees(v.y), ToDegrees(v.z), v.t); }
vctr3 ToRadians(const vctr3& v) { return vctr3(ToRadians(v.x), ToRadians(v.y), ToRadians(v.z), v.t); }

// The calendar time; mode 0 ends it with a line break.
std::string TimeText(int mode) {
  // CTIME's array is owned here and released with delete[]; a null result becomes an empty string.
  std::unique_ptr<char[]> t(CTIME(mode));
  return t ? std::string(t.get()) : std::string();
}

// A leg's shift: the axes of a frame (no element beyond 1 in a real file) and
// a translation, the bottom row, as far as a point may lie.
matrix44 ShiftBounds(double sign) {
  // Called with -1 for the lower bounds and 1 for the upper ones: the first three rows, fourth
  // column included, may then run from -10 to 10, while the last row takes the matching end of the
  // point range.
  matrix44 m;
  const quenda::PointRange point = quenda::PointBounds(1000000);
  const vctr3& p = sign < 0 ? point.min : point.max;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) m.m[i][j] = sign * 10;
  m.m[3][0] = p.x;
  m.m[3][1] = p.y;
  m.m[3][2] = p.z;
  m.m[3][3] = p.t;
  return m;
}

void CannotOpen(const char* text) { MessageBox(nullptr, text, "Cannot Open File", MB_OK | MB_SYSTEMMODAL); }

}  // namespace

// Returns 1 once the file could be opened and 0 otherwise; the stream state after LoadData does
// not enter the result. The link trace is switched on for this load and set to 0 on the way out,
// whichever branch ran.
int BipedRobot::FileLoad(const char* fileName) {
  ResetSkip();
  SetLinkTrace(GetSettings().TraceRobotLoad);
  const bool log = (GetChkMode() & 0x100) != 0;
  platform::RecordOut& ferr = get_ferr();
  if (log) {
    // Said once while the trace cannot be written, not at every load.
    static bool told = false;
    ferr.close();
    if (OpenDiagnostic(ferr, "robofile.txt", TimeText(0) + "\n" + (fileName ? fileName : ""), told)) told = false;
  }
  // A null fileName never reaches OpenTextIn, so this starting value sends it to the general
  // message at the end.
  platform::ReadError error = platform::ReadError::Missing;
  std::unique_ptr<std::istream> in =
      fileName ? platform::OpenTextIn(fileName, platform::kParameterFileLimit, &error) : nullptr;
  const bool opened = in && *in;
  if (opened) {
    LoadData(*in, fileName);
    // The file is closed before the reset, which needs every parameter in place and nothing more
    // from the stream.
    in.reset();
    OrderReset(false);
  } else if (error == platform::ReadError::TooLarge) {
    CannotOpen(platform::ReadErrorText(fileName, error, platform::kParameterFileLimit).c_str());
  } else {
    CannotOpen("BipedRobot::FileLoad");
  }
  if (log) ferr.close();
  SetLinkTrace(0);
  return opened ? 1 : 0;
}

std::istream& BipedRobot::LoadData(std::istream& in, const char* fileName) {
  const SettingsRecord& s = GetSettings();
  RobotName.SetName(fileName);
  FLAG& f = GetBodyFlag();
  char type[64] = {};
  GetData(in, fileName, "RobotType", type, "BIRD");
  // Words are compared without regard to case. WHICH asks the user and records that it did, so
  // SaveData writes WHICH again and the next load asks once more.
  if (strcasecmp(type, "WHICH") == 0) {
    AskRobotType();
    f.Set(RB_TYPE_ASKED);
  } else if (strcasecmp(type, "BIRD") == 0) {
    f.Clear(RB_TYPES);
    f.Set(RB_BIRD);
  } else if (strcasecmp(type, "HUMAN") == 0) {
    f.Clear(RB_TYPES);
    f.Set(RB_HUMAN);
  } else if (strcasecmp(type, "DINOSAUR") == 0) {
    f.Clear(RB_TYPES);
    f.Set(RB_DINOSAUR);
  } else {
    // An unknown word also asks, but the asked mark is taken off: the next save writes the chosen
    // type in place of that word.
    AskRobotType();
    f.Clear(RB_TYPE_ASKED);
  }

  const quenda::PointRange point = quenda::PointBounds(1000000);
  const vctri lo = point.min, hi = point.max;
  getdata_i(in, fileName, "InitLeftClotchPoint", InitLeftClotchPoint, s.InitLeftClotchPoint, lo, hi);
  getdata_i(in, fileName, "InitRightClotchPoint", InitRightClotchPoint, s.InitRightClotchPoint, lo, hi);
  getdata_i(in, fileName, "InitBodyMassShift", InitBodyMassShift, s.InitBodyMassShift, lo, hi);
  GetData(in, fileName, "InitBodyMass", InitBodyMass, s.InitBodyMass, 0.0, 10000000.0);
  getdata_i(in, fileName, "InitBodySize", InitBodySize, s.InitBodySize, lo, hi);
  const quenda::PointRange angles = quenda::PointBounds(361);
  const vctr3 zero(0, 0, 0, 1);
  // Holds the degrees as read, so the members receive nothing but radians.
  vctr3 deg;
  getdata_v(in, fileName, "LeftClotchPRY", deg, zero, angles.min, angles.max);
  LeftClotchPRY = ToRadians(deg);
  getdata_v(in, fileName, "RightClotchPRY", deg, zero, angles.min, angles.max);
  RightClotchPRY = ToRadians(deg);

  unsigned count = 3;
  GetData(in, fileName, "LegsNumber", count, 3u, 1u, 10u);
  // One row per leg lets a single loop load both. kept points at the robot's own copy of the
  // shift, which SaveData writes later; leg may be null.
  struct Side {
    const char* section;
    const char* number;
    const char* shift;
    const char* const* links;
    matrix44* kept;
    RealLinks* leg;
  };
  const Side sides[2] = {
      {"LeftLegSection", "LeftLegNumber", "LeftLegShift", kSectionLeft, &LeftLegShift, GetLeftLeg()},
      {"RightLegSection", "RightLegNumber", "RightLegShift", kSectionRight, &RightLegShift, GetRightLeg()}};
  // The section and length tables have three entries, so a leg of five links has only its first
  // three loaded.
  const unsigned links = GetLegLinkNumber() < 3 ? GetLegLinkNumber() : 3;
  for (const Side& side : sides) {
    SearchWord(in, fileName, side.section);
    GetData(in, fileName, side.number, count, 3u, 1u, 10u);
    getdata_m(in, fileName, side.shift, *side.kept, matrix44(), ShiftBounds(-1), ShiftBounds(1));
    // Without a chain the number and shift have still been read, so the robot's kept shift is
    // filled either way.
    if (!side.leg) continue;
    side.leg->SetShift(*side.kept);
    for (unsigned i = 0; i < links && i < side.leg->Number; ++i) {
      SearchWord(in, fileName, side.links[i]);
      auto* link = dynamic_cast<RealLink*>(side.leg->GetLink(i));
      // A link of another class than RealLink gives null in the cast and keeps its values.
      if (link) link->Load(in, fileName, side.links[i], 10, 10, kLinkLength[i], 4, 0, 1, 1, 1);
    }
  }
  return in;
}

// Returns the name written to, or null after a message when opening or committing fails. The
// pointer is the caller's own or the constant default name, so nobody has to free it.
const char* BipedRobot::FileSave(const char* fileName) {
  const char* name = fileName ? fileName : kDefaultSaveName;
  platform::SafeOut out;
  if (!out.Open(name)) {
    CannotOpen(out.ErrorText().c_str());
    return nullptr;
  }
  // No line break follows the name, since SaveData begins with one.
  out << name;
  SaveData(out);
  if (!out.Commit()) {
    CannotOpen(out.ErrorText().c_str());
    return nullptr;
  }
  return name;
}

std::ostream& BipedRobot::SaveData(std::ostream& out) {
  FLAG& f = GetBodyFlag();
  // The asked mark is tested before the types: a robot that became a bird through the question has
  // both flags and must still be saved as WHICH. A robot without any type flag is saved as WHICH
  // too.
  const char* type = f.Test(RB_TYPE_ASKED) ? "WHICH"
                     : f.Test(RB_BIRD)     ? "BIRD"
                     : f.Test(RB_HUMAN)    ? "HUMAN"
                     : f.Test(RB_DINOSAUR) ? "DINOSAUR"
                                           : "WHICH";
  out << "\n" << Rule75() << "\n" << "BipedRobot Data" << "\n" << TimeText(1) << "\n" << Rule75();
  SetData(out, "RobotType", type);
  out << "\n" << Rule75() << "\n" << "Body";
  SetData(out, "InitLeftClotchPoint", InitLeftClotchPoint);
  SetData(out, "InitRightClotchPoint", InitRightClotchPoint);
  SetData(out, "InitBodyMassShift", InitBodyMassShift);
  SetData(out, "InitBodyMass", InitBodyMass);
  SetData(out, "InitBodySize", InitBodySize);
  out << "\n" << Rule75() << "\n" << "Clotch";
  SetData(out, "LeftClotchPRY", ToDegrees(LeftClotchPRY));
  SetData(out, "RightClotchPRY", ToDegrees(RightClotchPRY));
  out << "\n" << Rule75() << "\n" << "Leg";
  SetData(out, "LegsNumber", static_cast<unsigned long>(GetLegLinkNumber()));
  struct Side {
    const char* section;
    const char* prefix;
    const char* const* links;
    const matrix44* kept;
    RealLinks* leg;
  };
  const Side sides[2] = {{"LeftLegSection", "LeftLeg", kSectionLeft, &LeftLegShift, GetLeftLeg()},
                         {"RightLegSection", "RightLeg", kSectionRight, &RightLegShift, GetRightLeg()}};
  for (const Side& side : sides) {
    out << "\n" << Rule75() << "\n" << side.section;
    if (!side.leg) continue;
    // The file keeps the shift that was loaded, not the chain's present one.
    const matrix44 present = side.leg->Shift;
    side.leg->SetShift(*side.kept);
    side.leg->Save(out, side.prefix);
    // Puts the chain back where it stood, so that saving does not move the robot.
    side.leg->SetShift(present);
    // Links past the third have no section name and are left out, matching the limit in LoadData.
    for (unsigned i = 0; i < side.leg->Number && i < 3; ++i) {
      out << "\n" << std::string(31, '-') << "\n" << side.links[i];
      side.leg->GetLink(i)->Save(out, side.links[i]);
    }
  }
  return out;
}

void BipedRobot::AskRobotType() {
  const int answer = MessageBox("ロボットのタイプを選択して下さい\nトリ型(Bird)  [はい/YES]\nヒト型(Human) [いいえ/NO]",
                                __ProgramName(), MB_YESNO);
  FLAG& f = GetBodyFlag();
  // The answer names exactly one type.
  f.Clear(RB_TYPES);
  // Any answer other than Yes counts as human.
  f.Set(answer == IDYES ? RB_BIRD : RB_HUMAN);
}
