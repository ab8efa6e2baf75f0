// Walk ticks of default robots, as the main view runs them every frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/benchmain.h"
#include "rbmain/tests/robotstandins.h"
#include "rbmain/tests/robotview.h"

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
  const double ticks = static_cast<double>(state.iterations()) * n;
  state.counters["ticks"] = benchmark::Counter(ticks, benchmark::Counter::kIsRate);
  // Against the landed tick (418,000 robot ticks a second) and the target of
  // a million.
  state.counters["vs_landed"] = benchmark::Counter(ticks / 418000, benchmark::Counter::kIsRate);
  state.counters["of_target"] = benchmark::Counter(ticks / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(WalkTicks)->Arg(1)->Arg(20);
// A fixed number of ticks, the same walk every run: for instruction counts
// (valgrind --tool=callgrind --toggle-collect='Walk::Step*'), which do not
// depend on the machine's load.
BENCHMARK(WalkTicks)->Name("WalkTicksCounted")->Arg(20)->Iterations(500);

// One view frame of 20 walking robots at 800 x 600, on the memory back
// buffer (0) or on OpenGL (1).
void RobotFrame(benchmark::State& state) {
  GetSettings().RandomBase1stStep = 0;
  RobotView view(800, 600, state.range(0) != 0);
  if (!view.Open()) {
    state.SkipWithError("no off-screen OpenGL");
    return;
  }
  RobotClient client;
  RobotChild child;
  const Kind kinds[3] = {Kind::Bird, Kind::Human, Kind::Dinosaur};
  for (int i = 0; i < 20; ++i) {
    Bird_Man_Robot* r = CreateRobot(client, i, kinds[i % 3]);
    r->LeftLegShift = Tdp((i % 5) * 1500.0, 0, (i / 5) * 1500.0, 1);
    r->Setup();
    r->PtRoboChild.Set(&child, 0);
    r->GetBodyFlag().Set(RB_DRAW_MASS | RB_DRAW_DIRECTION | RB_DRAW_STEP);
  }
  for (int tick = 0; tick < 50; ++tick)
    for (int i = 0; i < 20; ++i) client.RobotAt(i)->Step(child.timer);
  view.Aim(vctr3(3000, 500, 2250, 1), vctr3(4000, 4000, -9000));
  auto scene = [&](Display& d) {
    for (int i = 0; i < 20; ++i) DrawBipedRobot(d, *static_cast<BipedRobot*>(client.RobotAt(i)));
  };
  for (auto _ : state) view.Frame(scene);
}
BENCHMARK(RobotFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn("robot_bench", argc, argv); }
