// One 800 x 600 view frame through each back end: the memory back buffer
// (clear, lines, circles, text, copy to the window) and OpenGL (clear, lit
// triangles, swap into the window's surface).
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <cstdlib>

#include "platform/gdi/gdi.h"
#include "platform/wgl/wgl.h"
#include "platform/window/window.h"

namespace {

// Measures the platform layer directly through its GDI, WGL and window calls, without the
// program's own drawing classes. WindowOpen puts a window's whole life inside the timed loop,
// while MemoryFrame and OpenGLFrame build their window and drawing objects once and time only the
// frames. The argument of the two frame benchmarks is the number of lines or triangles, 200 or
// 2000. The main function makes the Qt application before any benchmark runs.
constexpr int kWidth = 800, kHeight = 600;

HWND MakeWindow(platform::WindowObject& w) {
  platform::WindowObject::CreateParams p;
  p.width = kWidth;
  p.height = kHeight;
  p.host = false;
  return w.CreateHandle(p);
}

// A window whose paint fills what it is asked to, as a view does.
class FillingWindow : public platform::WindowObject {
 public:
  // Fills just the rectangle that TakeUpdate hands back, and answers 0 for a handled paint; every
  // other message goes on to the base class.
  LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
    if (msg != WM_PAINT) return WindowObject::WindowProc(msg, w, l);
    RECT r;
    TakeUpdate(&r, nullptr);
    HDC dc = GetDC(Handle());
    PatBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, WHITENESS);
    ReleaseDC(Handle(), dc);
    return 0;
  }
};

// A window's life as a view opens and closes: made at one size, placed at
// another, painted once, destroyed.
void WindowOpen(benchmark::State& state) {
  for (auto _ : state) {
    FillingWindow w;
    HWND h = MakeWindow(w);
    MoveWindow(h, 10, 10, kWidth - 40, kHeight - 30, TRUE);
    // Pending messages are handled before the window is destroyed, so that the paint falls within
    // the measured iteration.
    platform::ProcessPendingMessages();
    DestroyWindow(h);
  }
}
BENCHMARK(WindowOpen)->Unit(benchmark::kMicrosecond);

void MemoryFrame(benchmark::State& state) {
  platform::WindowObject w;
  HWND h = MakeWindow(w);
  HDC dc = GetDC(h);
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bmp = CreateCompatibleBitmap(dc, kWidth, kHeight);
  // The DC's first bitmap is kept and selected back at the end, because a GDI object should not be
  // deleted while it is selected into a DC. The pen is treated the same way.
  HGDIOBJ oldBmp = SelectObject(mem, bmp);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 160));
  HGDIOBJ oldPen = SelectObject(mem, pen);
  SelectObject(mem, GetStockObject(NULL_BRUSH));
  RECT map{0, 0, kWidth, kHeight};
  for (HDC d : {dc, mem}) {
    // Both DCs get the same mapping and origin, so one set of logical coordinates fits source and
    // target of the BitBlt. In this mode y grows upwards.
    SetMapMode(d, MM_LOENGLISH);
    SetViewportOrgEx(d, kWidth / 2, kHeight / 2, nullptr);
  }
  // Turns the pixel rectangle into logical units by treating it as two points. With y upwards,
  // bottom - top comes out negative, which the PatBlt and BitBlt calls below take as it is.
  DPtoLP(mem, reinterpret_cast<POINT*>(&map), 2);
  const int lines = static_cast<int>(state.range(0));
  for (auto _ : state) {
    PatBlt(mem, map.left, map.top, map.right - map.left, map.bottom - map.top, WHITENESS);
    for (int i = 0; i < lines; ++i) {
      double a = i * 0.05;
      MoveToEx(mem, static_cast<int>(300 * std::cos(a)), static_cast<int>(250 * std::sin(a)), nullptr);
      LineTo(mem, static_cast<int>(-300 * std::sin(a)), static_cast<int>(250 * std::cos(a)));
    }
    for (int i = 0; i < 20; ++i) Ellipse(mem, -20 * i, 20 * i, 20 * i, -20 * i);
    TextOut(mem, -380, 280, "t= 1.00", -1);
    BitBlt(dc, map.left, map.top, map.right - map.left, map.bottom - map.top, mem, map.left, map.top, SRCCOPY);
  }
  benchmark::DoNotOptimize(w.Surface().constBits());
  SelectObject(mem, oldPen);
  SelectObject(mem, oldBmp);
  DeleteObject(pen);
  DeleteDC(mem);
  DeleteObject(bmp);
  ReleaseDC(h, dc);
}
BENCHMARK(MemoryFrame)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void OpenGLFrame(benchmark::State& state) {
  if (!platform::OpenGLAvailable()) {
    state.SkipWithError("no off-screen OpenGL");
    return;
  }
  platform::WindowObject w;
  HWND h = MakeWindow(w);
  HDC dc = GetDC(h);
  PIXELFORMATDESCRIPTOR pfd;
  pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  SetPixelFormat(dc, ChoosePixelFormat(dc, &pfd), &pfd);
  HGLRC rc = wglCreateContext(dc);
  wglMakeCurrent(dc, rc);
  glViewport(0, 0, kWidth, kHeight);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_DEPTH_TEST);
  const int triangles = static_cast<int>(state.range(0));
  for (auto _ : state) {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < triangles; ++i) {
      // The radius runs from 0.2 to 0.886 and repeats every 50 triangles; i = 25 gives 0.55. Each
      // triangle spans 0.04 rad of its 0.05 rad step.
      double a = i * 0.05, r = 0.2 + 0.7 * (i % 50) / 50.0;
      glNormal3d(0, 0, 1);
      glVertex3d(r * std::cos(a), r * std::sin(a), 0);
      glVertex3d(r * std::cos(a + 0.04), r * std::sin(a + 0.04), 0);
      glVertex3d(0, 0, 0.1);
    }
    glEnd();
    SwapBuffers(dc);
  }
  benchmark::DoNotOptimize(w.Surface().constBits());
  // The context is made not current before it is deleted, and the DC it was created on is released
  // last.
  wglMakeCurrent(nullptr, nullptr);
  wglDeleteContext(rc);
  ReleaseDC(h, dc);
}
BENCHMARK(OpenGLFrame)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt picks its platform while this object is built, so the variable has to be set before it; a
  // value already in the environment is kept.
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
