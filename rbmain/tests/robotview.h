// A view that draws registry robots into a Display on a memory back buffer
// or on OpenGL, frame by frame as the robot views do, and reads back what
// its window shows: for tests and benchmarks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ogl/ogldll.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/paintwindow.h"
#include "platform/wgl/wgl.h"
#include "rbmain/robotall.h"
#include "win3d/display.h"

namespace robottest {

class RobotView {
 public:
  RobotView(int width, int height, bool openGL) : width_(width), height_(height), gl_(openGL), d_(openGL) {}
  ~RobotView() {
    if (ready_ && gl_) d_.Destroy(h_);
    if (ready_ && !gl_) d_.DeleteMemoryDsp(nullptr);
  }

  // False when the back end cannot run here (no off-screen OpenGL).
  bool Open() {
    if (gl_ && (!platform::OpenGLAvailable() || (!_PtMudGl && !SetupOpengl()))) return false;
    h_ = window_.Create(width_, height_);
    if (!gl_) {
      d_.GetFlag()->SetDefault(DF_MEMDSP);
      d_.GetFlag()->Reset();
    } else {
      d_.GetFlag()->Reset();
    }
    ready_ = d_.Init(h_) && (!gl_ || (d_.Create(h_) && d_.ReSize(h_)));
    return ready_;
  }

  void Aim(const vctr3& look, const vctr3& fromLook) {
    d_.setScreen(400);
    d_.SetEyeLook(look + fromLook, look, 0);
  }

  // One frame of the view's cycle with the scene drawn inside it.
  void Frame(const std::function<void(Display&)>& scene) {
    if (gl_) {
      d_.DrawStartUp(h_, nullptr);
      scene(d_);
      d_.DrawTrans(nullptr);
      d_.DrawFinish();
      return;
    }
    HDC dc = GetDC(h_);
    RECT r{};
    GetClientRect(h_, &r);
    TRect rect(r);
    d_.StartMemoryDsp(dc, rect, h_);
    d_.CrearBlt();
    scene(d_);
    d_.TransMemoryDsp(dc, rect);
    d_.EndMemoryDsp(dc, rect);
    ReleaseDC(h_, dc);
  }

  // What the window shows, 0x00BBGGRR per pixel, row by row.
  std::vector<COLORREF> Pixels() {
    std::vector<COLORREF> px;
    px.reserve(static_cast<size_t>(width_) * height_);
    HDC dc = GetDC(h_);
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) px.push_back(GetPixel(dc, x, y) & 0xFFFFFF);
    ReleaseDC(h_, dc);
    return px;
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  Display& GetDisplay() { return d_; }

 private:
  int width_, height_;
  bool gl_;
  bool ready_ = false;
  platform::PaintWindow window_;
  HWND h_ = nullptr;
  Display d_;
};

}  // namespace robottest
