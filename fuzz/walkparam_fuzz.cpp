// The walk parameter file: read into a robot of the kind the input's head
// names, which then walks a few steps; saved, read into a fresh robot and
// saved again it writes the same text.
#include <sstream>

#include "fuzz/robotkit.h"
#include "platform/base/files.h"

namespace {

std::string Saved(Walk& walk) {
  std::ostringstream out;
  walk.SaveWalkData(out);
  const std::string text = out.str();
  return text.substr(text.find('\n') + 1);  // the first line is the time
}

void LoadFrom(Walk& walk, const std::string& name) {
  auto in = platform::OpenTextIn(name);
  robotfuzz::Check(in != nullptr, "the written file opens");
  walk.LoadWalkData(*in, name.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using robotfuzz::Check;
  const std::string_view file = robotfuzz::Begin(data, size);
  robotfuzz::RobotBench bench;
  const robottest::Kind kind = robotfuzz::TakeKind();
  Bird_Man_Robot* r = bench.Make(kind);
  LoadFrom(*r, robotfuzz::WriteInput("input.wpr", file));
  bench.Walk();
  LoadFrom(*r, "input.wpr");
  const std::string once = Saved(*r);
  robotfuzz::WriteInput("saved.wpr", once);
  Bird_Man_Robot* again = bench.Make(kind, 1);
  LoadFrom(*again, "saved.wpr");
  Check(Saved(*again) == once, "save, load, save gives the same text", Saved(*again));
  return 0;
}
