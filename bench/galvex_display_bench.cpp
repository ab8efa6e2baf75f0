// One frame of the main view's floor: the 25 x 20 ground of the program's
// default square and its grid sheet, on the memory back buffer and on OpenGL.
#include <benchmark/benchmark.h>

#include "bench/benchmain.h"
#include "ogl/ogldll.h"
#include "platform/gdi/gdi.h"
#include "platform/wgl/wgl.h"
#include "platform/window/window.h"
#include "win3d/display.h"
#include "win3d/ground.h"

namespace {

// Times one sheet and one ground drawn through two paths of Display, memory back buffer and
// OpenGL. Both benchmarks share MakeWindow, Aim and Floor, so window size, camera and scene are
// the same and the two results can be compared. Set-up and tear-down stay outside the timed loops;
// an iteration covers starting a frame, drawing it and bringing it to the window.
constexpr int kWidth = 800, kHeight = 600;

struct Floor {
  GraphSheet sheet{-2000, -2000, 2000, 2000};
  Ground ground{200, -2000, -2000, 2000, 2000};
  Floor() {
    sheet.SetLineNumber(21, 21);
    ground.SetHighLight(12, 10);
    // The values run through 0, 20, 40, 60 and 80 in a fixed pattern: row 1, column 2 gives (7 +
    // 6) % 5 = 3, so 60.
    for (int r = 0; r < ground.Xn; ++r)
      for (int c = 0; c < ground.Zn; ++c) ground.SetPoint(r, c, ((r * 7 + c * 3) % 5) * 20.0);
  }
};

HWND MakeWindow(platform::WindowObject& w) {
  platform::WindowObject::CreateParams p;
  p.width = kWidth;
  p.height = kHeight;
  p.host = false;
  return w.CreateHandle(p);
}

void Aim(Display& d) {
  d.setScreen(500);
  d.SetEyeLook(vctr3(1500, 2500, -4000), vctr3(0, 0, 0), 0);
}

void MemoryBackBufferFloor(benchmark::State& state) {
  platform::WindowObject w;
  HWND h = MakeWindow(w);
  Display d;
  d.GetFlag()->SetDefault(DF_MEMDSP);
  d.GetFlag()->Reset();
  d.Init(h);
  Aim(d);
  Floor floor;
  HDC dc = GetDC(h);
  TRect rect(0, 0, kWidth, kHeight);
  // Prepared once for all frames; the same dc serves every transfer and both closing calls, so it
  // is released only after them.
  d.StartMemoryDsp(dc, rect, h);
  for (auto _ : state) {
    d.CrearBlt();
    d << floor.sheet << floor.ground;
    d.TransMemoryDsp(dc, rect);
  }
  d.EndMemoryDsp(dc, rect);
  d.DeleteMemoryDsp(dc);
  ReleaseDC(h, dc);
}
BENCHMARK(MemoryBackBufferFloor)->Unit(benchmark::kMillisecond);

void OpenGLFloor(benchmark::State& state) {
  // SetupOpengl is tried only when _PtMudGl is not set yet.
  if (!platform::OpenGLAvailable() || (!_PtMudGl && !SetupOpengl())) {
    state.SkipWithError("no off-screen OpenGL");
    return;
  }
  platform::WindowObject w;
  HWND h = MakeWindow(w);
  Display d(true);
  d.GetFlag()->Reset();
  d.Init(h);
  d.Create(h);
  d.ReSize(h);
  Aim(d);
  Floor floor;
  for (auto _ : state) {
    d.DrawStartUp(h, nullptr);
    d.SelectObject(TColor::Gray);
    d << floor.sheet << floor.ground;
    d.RestorePen();
    d.DrawTrans(nullptr);
    d.DrawFinish();
  }
  d.Destroy(h);
}
BENCHMARK(OpenGLFloor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn("galvex_display_bench", argc, argv); }
