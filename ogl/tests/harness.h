// Shared by the renderer tests: a fresh error file per test and its records.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "diagnostics/harlic.h"
#include "platform/testing/testing.h"

class ErrorFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    *DebagBoxFlag() = 0;
    Reopen();
  }
  // A fresh error file (renderers close it when they go).
  void Reopen() { no_ = SetupHarlic("GalvexTest", "gt"); }
  void TearDown() override { CloseHarlic(); }
  std::string ErrorFile() {
    GetHarlic().flush();
    return robottest::ReadFile("gt" + std::to_string(no_) + ".txt");
  }
  // The error file after its header (the header ends with the second rule).
  std::string Records() {
    std::string all = ErrorFile();
    std::string rule(75, '=');
    size_t second = all.find(rule, all.find(rule) + 75);
    return second == std::string::npos ? all : all.substr(second + 75);
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
  }
  int no_ = 0;
};

#include <functional>
#include <memory>

#include "ogl/ogldll.h"
#include "ogl/stream3d.h"
#include "platform/base/profile.h"
#include "platform/gdi/gdi.h"
#include "platform/wgl/wgl.h"
#include "platform/window/window.h"

// A view window that counts its paints.
class ViewWindow : public platform::WindowObject {
 public:
  LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
    if (msg == WM_PAINT) ++paints;
    return WindowObject::WindowProc(msg, w, l);
  }
  HWND Open(int width, int height) {
    platform::WindowObject::CreateParams p;
    p.width = width;
    p.height = height;
    p.host = false;
    return CreateHandle(p);
  }
  int paints = 0;
};

// A renderer on a window of its own, set up as a view sets it up: Init,
// Create, ReSize. Eye on +z looking at the origin, about one pixel per unit
// at the origin for a 320 x 240 client.
struct View {
  ViewWindow window;
  HWND hwnd = nullptr;
  std::unique_ptr<STREAM3D> r;

  explicit View(int width = 320, int height = 240) {
    hwnd = window.Open(width, height);
    r = std::make_unique<STREAM3D>();
    EXPECT_TRUE(r->Init(hwnd));
    EXPECT_TRUE(r->Create(hwnd));
    EXPECT_TRUE(r->ReSize(hwnd));
    r->SetEyeLook(vctr3(0, 0, 600), vctr3(0, 0, 0), 0.0);
  }
  ~View() {
    if (r) r->Destroy(hwnd);
  }
  void Frame(const std::function<void(STREAM3D&)>& scene) {
    EXPECT_TRUE(r->DrawStartUp(hwnd, nullptr));
    scene(*r);
    EXPECT_TRUE(r->DrawTrans(nullptr));
    EXPECT_TRUE(r->DrawFinish());
  }
  // The window surface's colour at a client pixel (0x00BBGGRR).
  COLORREF Pixel(int x, int y) {
    HDC dc = GetDC(hwnd);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return c;
  }
  // Whether some pixel within d of (x, y) has the colour test true.
  template <typename Test>
  bool Near(int x, int y, int d, Test test) {
    for (int j = y - d; j <= y + d; ++j)
      for (int i = x - d; i <= x + d; ++i)
        if (test(Pixel(i, j))) return true;
    return false;
  }
};

inline bool Reddish(COLORREF c) { return GetRValue(c) > 60 && GetRValue(c) > GetGValue(c) + 40 && GetRValue(c) > GetBValue(c) + 40; }
inline bool Greenish(COLORREF c) { return GetGValue(c) > 60 && GetGValue(c) > GetRValue(c) + 40 && GetGValue(c) > GetBValue(c) + 40; }
inline bool Bluish(COLORREF c) { return GetBValue(c) > 60 && GetBValue(c) > GetRValue(c) + 40 && GetBValue(c) > GetGValue(c) + 40; }
inline bool Dark(COLORREF c) { return GetRValue(c) < 30 && GetGValue(c) < 30 && GetBValue(c) < 30; }

// Renderer tests: GL loaded, front faces counter-clockwise as the program's
// settings make them, a fresh error file.
class GLTest : public ErrorFileTest {
 protected:
  void SetUp() override {
    ErrorFileTest::SetUp();
    if (!platform::OpenGLAvailable()) GTEST_SKIP() << "no off-screen OpenGL on this machine";
    if (!_PtMudGl) {
      ASSERT_TRUE(SetupOpengl());
    }
    WritePrivateProfileStringA("SHADING", "FrontFace", "2305", STRM3D_INI);
  }
};
