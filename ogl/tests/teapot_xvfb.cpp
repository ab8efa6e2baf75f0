// The test object needs an X display for freeglut; this program runs under
// xvfb-run.
#include <cmath>

#include "ogl/tests/harness.h"

// freeglut's window keeps the X server's GL driver state until exit.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using TeapotTest = GLTest;

TEST_F(TeapotTest, TestFrameDrawsTheTeapotInItsCube) {
  ASSERT_NE(getenv("DISPLAY"), nullptr);
  // The renderer's own default winding, for which the teapot's faces front.
  WritePrivateProfileStringA("SHADING", "FrontFace", "2304", STRM3D_INI);
  View v;
  EXPECT_TRUE(v.r->Draw(v.hwnd));
  auto lit = [](COLORREF c) { return GetRValue(c) > 60 && GetGValue(c) > 60 && GetBValue(c) > 60; };
  EXPECT_TRUE(v.Near(160, 120, 3, lit)) << std::hex << v.Pixel(160, 120);
  EXPECT_EQ(Records().find("teapot"), std::string::npos);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

}  // namespace
