// A window with a double-buffered format and its own context, for the tests
// of the GL binding.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QImage>

#include "platform/gdi/gdi.h"
#include "platform/wgl/wgl.h"
#include "platform/window/window.h"

namespace wgltest {

class GLWindow : public platform::WindowObject {};

// A window with a double-buffered format and its own current context.
struct GLView {
  GLWindow window;
  HWND hwnd = nullptr;
  HDC dc = nullptr;
  HGLRC rc = nullptr;

  GLView(int width, int height) {
    platform::WindowObject::CreateParams p;
    p.width = width;
    p.height = height;
    p.host = false;
    hwnd = window.CreateHandle(p);
    dc = GetDC(hwnd);
    PIXELFORMATDESCRIPTOR want;
    want.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    want.cColorBits = 24;
    want.cDepthBits = 32;
    int n = ChoosePixelFormat(dc, &want);
    EXPECT_GT(n, 0);
    EXPECT_TRUE(SetPixelFormat(dc, n, &want));
    rc = wglCreateContext(dc);
    EXPECT_NE(rc, nullptr);
  }
  ~GLView() {
    DeleteContext();
    ReleaseDC(hwnd, dc);
  }
  // As a closing view gives up its context.
  void DeleteContext() {
    if (!rc) return;
    if (wglGetCurrentContext() == rc) wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(rc);
    rc = nullptr;
  }
  void Current() { ASSERT_TRUE(wglMakeCurrent(dc, rc)); }
  void Clear(float r, float g, float b) {
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  const QImage& Surface() { return window.Surface(); }
};

class Wgl : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!platform::OpenGLAvailable()) GTEST_SKIP() << "no off-screen OpenGL on this machine";
  }
};

}  // namespace wgltest
