// Building a renderer with its settings file ".\STRM3D.INI", as every view
// does when it opens: the file as the program leaves it (read, nothing to
// write), a missing file (written once), and a whole view opening with its
// OpenGL context on an 800 x 600 window.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/benchmain.h"
#include "ogl/ogldll.h"
#include "ogl/stream3d.h"
#include "platform/wgl/wgl.h"
#include "platform/gdi/paintwindow.h"

namespace {

void RendererSettings(benchmark::State& state) {
  { STREAM3D first; }  // the file as the program leaves it
  for (auto _ : state) {
    STREAM3D r;
    benchmark::DoNotOptimize(r.GetFovy());
  }
}
BENCHMARK(RendererSettings)->Unit(benchmark::kMillisecond);

void RendererSettingsFileMissing(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove("STRM3D.INI");
    state.ResumeTiming();
    STREAM3D r;
    benchmark::DoNotOptimize(r.GetFovy());
  }
}
BENCHMARK(RendererSettingsFileMissing)->Unit(benchmark::kMillisecond);

void ViewOpening(benchmark::State& state) {
  if (!platform::OpenGLAvailable() || (!_PtMudGl && !SetupOpengl())) {
    state.SkipWithError("no off-screen OpenGL");
    return;
  }
  { STREAM3D first; }
  platform::PaintWindow w;
  HWND h = w.Create(800, 600);
  for (auto _ : state) {
    STREAM3D r;
    r.Init(h);
    r.Create(h);
    r.ReSize(h);
    r.Destroy(h);
  }
}
BENCHMARK(ViewOpening)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn("strm3d_bench", argc, argv); }
