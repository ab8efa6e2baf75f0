// The ground data file: a ground read from the input answers heights within
// the range a file may hold everywhere on and around it; saved, read and
// saved again it writes the same text.
#include <cmath>

#include "platform/testing/fuzzkit.h"
#include "win3d/ground.h"

namespace {

using robotfuzz::Check;

void CheckGround(Ground& g) {
  Check(static_cast<long long>(g.Xn) * g.Zn <= Ground::kMaxPoints, "lattice within its limit");
  if (!g.Grid()) return;
  for (int i = 0; i < g.Xn * g.Zn; ++i) {
    const vctr3& p = g.Grid()[i];
    Check(std::isfinite(p.x) && std::isfinite(p.z), "lattice point finite");
    Check(std::fabs(p.y) <= Ground::kMaxHeight, "height in range");
  }
  const double xs[] = {g.X0, 0.5 * (g.X0 + g.X1), g.X1, g.X0 - 100, g.X1 + 100};
  const double zs[] = {g.Z0, 0.5 * (g.Z0 + g.Z1), g.Z1, g.Z0 - 100, g.Z1 + 100};
  for (double x : xs)
    for (double z : zs) {
      if (!std::isfinite(x) || !std::isfinite(z)) continue;
      const vctr3 h = g.GetHeight(vctr3(x, 0, z));
      Check(std::fabs(h.y) <= Ground::kMaxHeight, "height in range");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file = robotfuzz::Begin(data, size);
  Ground g(100, -1000, -1000, 1000, 1000);
  g.Load(robotfuzz::WriteInput("input.grd", file).c_str());
  CheckGround(g);
  if (!g.Save("saved.grd")) return 0;
  const std::string once = robotfuzz::ReadBytes("saved.grd");
  Ground again(100, -1000, -1000, 1000, 1000);
  Check(again.Load("saved.grd") > 0 || g.Xn * g.Zn == 0, "a saved ground loads");
  CheckGround(again);
  Check(again.Save("saved.grd") && robotfuzz::ReadBytes("saved.grd") == once, "save, load, save gives the same text");
  return 0;
}
