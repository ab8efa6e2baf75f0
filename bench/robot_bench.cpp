// Walk ticks of default robots, as the main view runs them every frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "rbmain/tests/robotstandins.h"

using namespace robottest;

namespace {

// n robots of the three kinds in turn, each stepped once per iteration.
void WalkTicks(benchmark::State& state) {
  GetSettings().RandomBase1stStep = 0;
  const int n = static_cast<int>(state.range(0));
  RobotClient client;
  RobotChild child;
  const Kind kinds[3] = {Kind::Bird, Kind::Human, Kind::Dinosaur};
  for (int i = 0; i < n; ++i) {
    Bird_Man_Robot* r = CreateRobot(client, i, kinds[i % 3]);
    r->PtRoboChild.Set(&child, 0);
    r->SetDirection(vctr3(20, 0, 0, 1));
  }
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) client.RobotAt(i)->Step(child.timer);
    child.timer.AdvanceCounter();
  }
  state.counters["ticks"] = benchmark::Counter(static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate);
}
BENCHMARK(WalkTicks)->Arg(1)->Arg(20);

}  // namespace

int main(int argc, char** argv) {
  // Robots may write logs into the working folder.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "robot_bench";
  std::filesystem::create_directories(dir);
  if (::chdir(dir.c_str()) != 0) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
