// One frame of an OpenGL display on an off-screen window, for tests that
// watch what the renderer is handed.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/gdi/paintwindow.h"
#include "win3d/display.h"

inline void DrawGlFrame(const vctr3& eye, const std::function<void(Display&)>& scene) {
  platform::PaintWindow w;
  HWND h = w.Create(200, 150);
  Display d(true);
  d.GetFlag()->Reset();
  EXPECT_TRUE(d.Init(h));
  EXPECT_TRUE(d.Create(h));
  d.SetEyeLook(eye, vctr3(0, 0, 0), 0);
  EXPECT_TRUE(d.DrawStartUp(h, nullptr));
  scene(d);
  EXPECT_TRUE(d.DrawTrans(nullptr));
  d.Destroy(h);
}
