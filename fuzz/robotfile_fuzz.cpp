// The robot parameter file with its dish data: loaded into a robot of the
// kind the input's head names, which then walks a few steps; saved, loaded
// into a fresh robot and saved again it writes the same text.
#include "fuzz/robotkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using robotfuzz::Check;
  const std::string_view file = robotfuzz::Begin(data, size);
  robotfuzz::RobotBench bench;
  const robottest::Kind kind = robotfuzz::TakeKind();
  Bird_Man_Robot* r = bench.Make(kind);
  r->FileLoad(robotfuzz::WriteInput("input.rbt", file).c_str());
  r->Setup();
  robotfuzz::CheckRobot(*r);
  bench.Walk();
  if (r->FileSave("saved.rbt")) {
    const std::string once = robotfuzz::WithoutTimeLine(robotfuzz::ReadBytes("saved.rbt"));
    Bird_Man_Robot* again = bench.Make(kind, 1);
    Check(again->FileLoad("saved.rbt") == 1, "a saved robot file loads");
    again->FileSave("saved.rbt");
    const std::string twice = robotfuzz::WithoutTimeLine(robotfuzz::ReadBytes("saved.rbt"));
    Check(twice == once, "save, load, save gives the same text", once + "\n---- then\n" + twice);
  }
  return 0;
}
