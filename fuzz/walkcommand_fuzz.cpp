// The walk command file: replayed by a robot, of the kind the input's head
// names, on its view's running timer for a few steps.
#include "fuzz/robotkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file = robotfuzz::Begin(data, size);
  robotfuzz::RobotBench bench;
  Bird_Man_Robot* r = bench.Make(robotfuzz::TakeKind());
  bench.client.CurrentRobot = 0;
  bench.client.OpenWalkCommandFile(robotfuzz::WriteInput("input.wcm", file).c_str());
  robotfuzz::CheckRobot(*r);
  bench.Walk();
  return 0;
}
