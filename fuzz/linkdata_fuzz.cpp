// The links' saved data: a link read from the input (section, joint counts,
// angles), then saved, read into a fresh link and saved again. The saves
// agree, the link's values lie in their ranges and its frame is finite.
#include <cmath>
#include <sstream>

#include "links/link.h"
#include "platform/base/files.h"
#include "platform/testing/fuzzkit.h"
#include "sstr/sstr.h"

namespace {

using robotfuzz::Check;

// A knee-like link: its joint turns about z by the first pitch angle.
class KneeLink : public RealLink {
 public:
  KneeLink() : RealLink(1, 0, 0, 300, 20, 1.5) {}
  matrix44 GetJointMatrix() override { return Pitch_no ? Tz(Data.Get()[0]) : matrix44(); }
};

void LoadFrom(KneeLink& link, const std::string& name) {
  auto in = platform::OpenTextIn(name);
  Check(in != nullptr, "the written file opens");
  ResetSkip();
  link.Load(*in, name.c_str(), "L1", 1.5, 20, 300, 4, 0, 1, 0, 0);
}

std::string Saved(KneeLink& link) {
  // The stream's own six digits, as the robot file writes them.
  std::ostringstream out;
  out << "links fuzz";
  link.Save(out, "L1");
  out << "\n";
  return out.str();
}

void CheckLink(KneeLink& link) {
  auto within = [](double v, double lo, double hi) { return v >= lo && v <= hi; };  // false for NaN
  Check(within(link.Length, 0, kLinkSizeLimit) && within(link.Weight, 0, kLinkWeightLimit) &&
            within(link.Width, 0, kLinkSizeLimit),
        "link sizes in range");
  for (unsigned i = 0; i < link.Count(); ++i)
    Check(std::fabs(link.Data.Get()[i]) <= kJointAngleLimit * 3.141592654 / 180 * (1 + 1e-12), "joint angle in range");
  const matrix44 top = link.Top();
  for (const auto& row : top.m)
    for (double v : row) Check(std::isfinite(v), "link frame finite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file = robotfuzz::Begin(data, size);
  KneeLink first;
  LoadFrom(first, robotfuzz::WriteInput("robot.rbt", file));
  CheckLink(first);
  const std::string once = Saved(first);
  robotfuzz::WriteInput("again.rbt", once);
  KneeLink second;
  LoadFrom(second, "again.rbt");
  CheckLink(second);
  Check(Saved(second) == once, "save, load, save gives the same text", once + "\n---- then\n" + Saved(second));
  return 0;
}
