// One view frame of the OpenGL renderer on an 800 x 600 window: lit drums,
// pillars and line segments, as a robot view draws its legs, body and traces.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/benchmain.h"
#include "ogl/ogldll.h"
#include "ogl/stream3d.h"
#include "platform/wgl/wgl.h"
#include "platform/gdi/paintwindow.h"
#include "win3d/solids.h"

namespace {

// Sets up one STREAM3D on one window and times whole frames from DrawStartUp to DrawFinish;
// creating and destroying the renderer's context stay outside the loop. The argument is the number
// of shapes, 20 or 200, each made of a drum, a pillar and ten line segments, so the two runs show
// how the cost grows with the scene.
void RendererFrame(benchmark::State& state) {
  if (!platform::OpenGLAvailable() || (!_PtMudGl && !SetupOpengl())) {
    state.SkipWithError("no off-screen OpenGL");
    return;
  }
  platform::PaintWindow w;
  HWND h = w.Create(800, 600);
  STREAM3D r;
  r.Init(h);
  r.Create(h);
  r.ReSize(h);
  r.SetEyeLook(vctr3(400, 300, 1500), vctr3(0, 0, 0), 0.0);
  const int shapes = static_cast<int>(state.range(0));
  for (auto _ : state) {
    r.DrawStartUp(h, nullptr);
    for (int i = 0; i < shapes; ++i) {
      // Each shape sits 0.3 rad further round a circle of radius 200, and its height starts over
      // after ten: i = 13 gives angle 3.9 and height 60.
      const double a = i * 0.3;
      const vctr3 c(200 * std::cos(a), (i % 10) * 20.0, 200 * std::sin(a));
      r.SelectObject(TColor::LtRed);
      r.PolyDrum(c, vctr3(std::sin(a), 1, 0), vctr3(1, 0, 0), 10, 1.0, 40, true, 0);
      r.SelectObject(TColor::LtGreen);
      Piller pill(TColor::LtGreen, c, c + vctr3(0, 60, 0), vctr3(1, 0, 0), 8);
      r.OglPiller(pill.corner);
      r.RestorePen();
      for (int k = 0; k < 10; ++k) r.OglLine(c, c + vctr3(k * 5.0, -30, 0));
    }
    r.DrawTrans(nullptr);
    r.DrawFinish();
  }
  r.Destroy(h);
}
BENCHMARK(RendererFrame)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn("galvex_ogl_bench", argc, argv); }
