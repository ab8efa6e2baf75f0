// The walk command file: replayed by a robot, of the kind the first byte
// names, on its view's running timer for a few dozen frames.
#include "fuzz/robotkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  robotfuzz::Begin();
  robotfuzz::RobotBench bench;
  Bird_Man_Robot* r = bench.Make(robotfuzz::KindOf(data, size));
  bench.client.CurrentRobot = 0;
  bench.client.OpenWalkCommandFile(robotfuzz::WriteInput("input.wcm", data, size).c_str());
  robotfuzz::CheckRobot(*r);
  bench.Walk(60);
  return 0;
}
