/*
 * Drives the renderer on windows and checks the results from outside: state bits, the current
 * OpenGL context, window pixels, camera values, recorded text and message boxes. Most tests use a
 * View, which brings a window and a renderer whose context is already made, and draw through its
 * Frame callback or through the draw calls directly. Settings are taken when a renderer is
 * constructed, so a test that changes one writes it to the file before it declares the renderer.
 * Boxes go to a list with queued answers, which a test fills before the call that raises one.
 */
#include <cmath>

#include "ogl/oglerror.h"
#include "ogl/tests/harness.h"
#include "platform/gdi/dc.h"
#include "win3d/solids.h"

namespace {

using RendererTest = GLTest;

TEST_F(RendererTest, NullWindowHandlesAreRefused) {
  STREAM3D r;
  // Each refusal raises a box of its own, so one answer is queued before each call. The list keeps
  // call order: entry 0 is from Init, entry 1 from Create.
  robottest::Boxes().Push(IDOK);
  EXPECT_FALSE(r.Init(nullptr));
  robottest::Boxes().Push(IDOK);
  EXPECT_FALSE(r.Create(static_cast<HWND>(nullptr)));
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 2u);
  EXPECT_EQ(robottest::Boxes().Boxes()[0].text, "[STREAM3D::Init] window handle unabled");
  EXPECT_EQ(robottest::Boxes().Boxes()[0].caption, "stream 3d");
  EXPECT_EQ(robottest::Boxes().Boxes()[1].text, "[STREAM3D::Create] window handle unabled");
  EXPECT_EQ(r.GetState() & (S3D_INIT | S3D_CONTEXT), 0u);
  EXPECT_EQ(r.GetContext(), nullptr);
}

TEST_F(RendererTest, LifecycleStates) {
  View v;
  EXPECT_EQ(v.r->GetState() & (S3D_INIT | S3D_CONTEXT | S3D_DRAWABLE), S3D_INIT | S3D_CONTEXT | S3D_DRAWABLE);
  EXPECT_FALSE(v.r->Init(v.hwnd));  // once only
  EXPECT_NE(v.r->GetContext(), nullptr);
  // The drawable bit is set at this point, yet a null handle still gets 0: the answer depends on
  // the window asked about, not on the bit alone.
  EXPECT_EQ(v.r->IsDrawable(nullptr), 0u);
  EXPECT_NE(v.r->IsDrawable(v.hwnd), 0u);

  EXPECT_TRUE(v.r->Destroy(v.hwnd));
  EXPECT_NE(v.r->GetState() & S3D_DESTROYED, 0u);
  EXPECT_EQ(v.r->GetContext(), nullptr);
  EXPECT_FALSE(v.r->Destroy(v.hwnd));
  // Not brought back to life.
  EXPECT_TRUE(v.r->Create(v.hwnd));
  // Create returned true just above although no context exists. After a Destroy, callers must look
  // at GetContext() and not at the result of Create.
  EXPECT_EQ(v.r->GetContext(), nullptr);
}

// Destroy returns false in both halves, but with different effects. A renderer that never tried to
// make a context stays unmarked, while one that has a context loses it and is marked destroyed
// even when the window handle is null. The state bit tells the two apart, the return value does
// not.
TEST_F(RendererTest, DestroyWithoutContextOrWindow) {
  ViewWindow w;
  HWND h = w.Open(50, 50);
  STREAM3D none;
  EXPECT_FALSE(none.Destroy(h));
  EXPECT_EQ(none.GetState() & S3D_DESTROYED, 0u);

  STREAM3D r;
  ASSERT_TRUE(r.Create(h));
  EXPECT_FALSE(r.Destroy(nullptr));
  EXPECT_NE(r.GetState() & S3D_DESTROYED, 0u);
  EXPECT_EQ(r.GetContext(), nullptr);
  EXPECT_EQ(wglGetCurrentContext(), nullptr);
}

TEST_F(RendererTest, AFailedContextIsReportedAndNotTriedAgain) {
  // Without a pixel format the DC takes no context.
  WritePrivateProfileStringA("COLOR", "_bSetupPixelFormat", "0", STRM3D_INI);
  ViewWindow w;
  HWND h = w.Open(60, 40);
  STREAM3D r;
  robottest::Boxes().AllowUnscripted();
  EXPECT_FALSE(r.Create(h));
  // The bit records that a context was tried, not that one exists. This is why the second Create
  // below returns true, makes no new attempt and adds no box.
  EXPECT_NE(r.GetState() & S3D_CONTEXT, 0u);
  EXPECT_EQ(r.GetContext(), nullptr);
  const size_t shown = robottest::Boxes().Boxes().size();
  EXPECT_GE(shown, 1u);
  EXPECT_NE(Records().find("(hRC = wglCreateContext( tdc ))"), std::string::npos);
  EXPECT_TRUE(r.Create(h));
  EXPECT_EQ(r.GetContext(), nullptr);
  EXPECT_EQ(robottest::Boxes().Boxes().size(), shown);
  // Frames without a context say so once, not on every frame.
  auto frame = [&] {
    // The three calls form one complete frame in their required order. DrawFinish runs even after
    // DrawTrans has failed, so that every started frame is also ended.
    r.DrawStartUp(h, nullptr);
    EXPECT_FALSE(r.DrawTrans(nullptr));
    r.DrawFinish();
  };
  frame();
  ASSERT_EQ(robottest::Boxes().Boxes().size(), shown + 1);
  EXPECT_EQ(robottest::Boxes().Boxes().back().text.find("(hdc = wglGetCurrentDC())"), 0u);
  // With the frame above this makes 21 frames without a context and still a single box for them.
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(robottest::Boxes().Boxes().size(), shown + 1);
  EXPECT_FALSE(r.Destroy(h));  // no context; the DC goes back all the same
  EXPECT_NE(r.GetState() & S3D_DESTROYED, 0u);
}

TEST_F(RendererTest, ARendererDroppedWithoutDestroyGivesItsContextBack) {
  View v;
  // The handle is copied out first, because the renderer that knows it is gone after reset().
  const HGLRC rc = v.r->GetContext();
  ASSERT_NE(rc, nullptr);
  ASSERT_EQ(wglGetCurrentContext(), rc);
  v.r.reset();
  EXPECT_EQ(wglGetCurrentContext(), nullptr);
  HDC dc = GetDC(v.hwnd);
  EXPECT_FALSE(wglMakeCurrent(dc, rc));  // deleted
  ReleaseDC(v.hwnd, dc);

  // After Destroy there is nothing left to give back.
  View w;
  EXPECT_TRUE(w.r->Destroy(w.hwnd));
  w.r.reset();
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(RendererTest, FrameDrawsLitShapesIntoTheWindow) {
  View v;
  // About one pixel per unit: pixel (160 + x, 120 - y).
  v.Frame([](STREAM3D& r) {
    r.SelectObject(TColor::LtRed);
    // By the mapping above, the drum's centre (-80, 40) lands on pixel (80, 80), and the middle of
    // the pillar, (80, 40), on (240, 80).
    EXPECT_TRUE(r.PolyDrum(vctr3(-80, 40, 0), vctr3(0, 1, 0), vctr3(1, 0, 0), 20, 1.0, 30, true, 0));
    r.SelectObject(TColor::LtGreen);
    Piller p(TColor::LtGreen, vctr3(80, 20, 0), vctr3(80, 60, 0), vctr3(1, 0, 0), 15);
    EXPECT_TRUE(r.OglPiller(p.corner));
    r.SelectObject(TColor::LtBlue);
    EXPECT_TRUE(r.OglLine(vctr3(-100, -60, 0), vctr3(100, -60, 0)));
    // The radius is a vector pointing along the line of sight, yet the rim is expected 25 to the
    // right of the centre and 25 above it. Only its length counts, and the circle is turned to
    // face the eye.
    EXPECT_TRUE(r.PolyCircle(vctr3(0, 40, 0), vctr3(0, 0, 25)));
    r.SelectObject(TColor(255, 255, 0));
    // The long radius 40 runs along x and the short one is 40 x 0.5 = 20. The rim therefore passes
    // through (40, -20), pixel (200, 140), and (0, 0), pixel (160, 120).
    EXPECT_TRUE(r.PolyEllipseZ(vctr3(0, -20, 0), vctr3(1, 0, 0), 40, 0.5));
  });
  EXPECT_TRUE(Reddish(v.Pixel(80, 80))) << std::hex << v.Pixel(80, 80);
  EXPECT_TRUE(Greenish(v.Pixel(240, 80))) << std::hex << v.Pixel(240, 80);
  EXPECT_TRUE(v.Near(160, 180, 2, Bluish));
  EXPECT_TRUE(v.Near(185, 80, 2, Bluish));   // circle rim, right
  EXPECT_TRUE(v.Near(160, 55, 2, Bluish));   // circle rim, top
  EXPECT_TRUE(Dark(v.Pixel(160, 80)));        // circle centre
  auto yellow = [](COLORREF c) { return GetRValue(c) > 60 && GetGValue(c) > 60 && GetBValue(c) + 40 < GetRValue(c); };
  EXPECT_TRUE(v.Near(200, 140, 2, yellow));  // ellipse, long axis
  EXPECT_TRUE(v.Near(160, 120, 2, yellow));  // ellipse, short axis
  EXPECT_TRUE(Dark(v.Pixel(10, 10)));
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(RendererTest, TwoRenderersDrawIndependently) {
  View a, b;  // b's context was made last
  auto fill = [](TColor c) {
    return [c](STREAM3D& r) {
      r.SelectObject(c);
      Piller p(c, vctr3(0, -100, 0), vctr3(0, 100, 0), vctr3(1, 0, 0), 100);
      r.OglPiller(p.corner);
    };
  };
  a.Frame(fill(TColor::LtRed));
  b.Frame(fill(TColor::LtGreen));
  // The frames alternate so that each must select its own context first. If one drew into
  // whichever context was current, the centre pixels would not end up blue in one window and green
  // in the other.
  a.Frame(fill(TColor::LtBlue));
  EXPECT_TRUE(Bluish(a.Pixel(160, 120))) << std::hex << a.Pixel(160, 120);
  EXPECT_TRUE(Greenish(b.Pixel(160, 120))) << std::hex << b.Pixel(160, 120);

  // Destroying one view leaves the other's context alone.
  EXPECT_TRUE(a.r->Destroy(a.hwnd));
  // The window was green before, so red proves that a new frame was drawn and not just that old
  // pixels survived.
  b.Frame(fill(TColor::LtRed));
  EXPECT_TRUE(Reddish(b.Pixel(160, 120)));
  EXPECT_NE(b.r->GetContext(), nullptr);
}

TEST_F(RendererTest, ProjectionFollowsTheClientArea) {
  View v(400, 300);
  GLint viewport[4];
  _PtMudGl->glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 400);
  EXPECT_EQ(viewport[3], 300);
  GLfloat proj[16];
  _PtMudGl->glGetFloatv(GL_PROJECTION_MATRIX, proj);
  // Element 5 is the cotangent of half the field of view and element 0 is the same divided by the
  // aspect ratio, so the quotient is the aspect. It is width plus one over height: 401/300 =
  // 1.33667, which the tolerance keeps apart from 400/300 = 1.33333.
  EXPECT_NEAR(proj[5] / proj[0], 401.0 / 300.0, 1e-5);
  EXPECT_NEAR(proj[5], 1 / std::tan(23.0 / 2 * M_PI / 180), 1e-4);

  // The camera's matrix is the GL viewing transform with depth turned.
  matrix44 m = v.r->Get();
  vctr3 look = vctr3(0, 0, 0) * m, eye = vctr3(0, 0, 600) * m;
  EXPECT_NEAR(look.x, 0, 1e-3);
  EXPECT_NEAR(look.y, 0, 1e-3);
  EXPECT_NEAR(look.z, 600, 1e-3);
  EXPECT_NEAR(eye.z, 0, 1e-3);
  EXPECT_EQ(m.m[3][3], 1.0);

  // Shrinking posts a paint; growing does not.
  struct Case {
    int w, h;
    bool paint;
  } cases[] = {{380, 300, true}, {420, 320, false}, {420, 200, true}};
  // Each size is compared with the one before, so the order of the cases matters: 400 to 380
  // shrinks the width, 380x300 to 420x320 grows both sides, and 320 to 200 shrinks the height.
  for (const Case& c : cases) {
    v.window.paints = 0;
    MoveWindow(v.hwnd, 0, 0, c.w, c.h, FALSE);
    platform::ProcessPendingMessages();
    // Moving the window can cause paints too. They are handled and the counter cleared first, so
    // that what is counted below comes from ReSize.
    v.window.paints = 0;
    EXPECT_TRUE(v.r->ReSize(v.hwnd));
    platform::ProcessPendingMessages();
    EXPECT_EQ(v.window.paints > 0, c.paint) << c.w << "x" << c.h;
    EXPECT_EQ(v.r->GetDisplayRect().right, c.w);
  }
}

TEST_F(RendererTest, MouseNavigationMovesTheCamera) {
  struct Case {
    int headLight;
  } cases[] = {{1}, {0}};
  for (const Case& c : cases) {
    WritePrivateProfileStringA("LIGHT", "HeadLight", c.headLight ? "1" : "0", STRM3D_INI);
    View v;
    STREAM3D& r = *v.r;
    matrix44 before = r.Get();
    TPoint p0(100, 100), p1(110, 100);
    r.EvLButtonDown(MK_LBUTTON, p0);
    EXPECT_TRUE(r.EvMouseMove(MK_LBUTTON, p1));
    // Ty(-0.1) in the coordinates of the view before the move.
    vctr3 e = r.GetEye() * before;
    // Ten pixels turn the camera by 0.1 radian, 0.01 per pixel. The eye circles the look point at
    // a constant distance of 600, which moves it sideways by 600 x sin(0.1) = 59.9.
    EXPECT_NEAR(e.x, 600 * std::sin(0.1), 1e-2);
    EXPECT_NEAR(e.y, 0, 1e-2);
    EXPECT_NEAR((r.GetEye() - r.GetLook()).norm(true), 600, 1e-6);
    const float* light = r.Lights().GetLight(0).GetPosition();
    if (c.headLight) {
      EXPECT_FLOAT_EQ(light[0], static_cast<float>(r.GetEye().x));
      EXPECT_FLOAT_EQ(light[2], static_cast<float>(r.GetEye().z));
      // A fourth component of 0 makes this a directional light in OpenGL: it shines from the eye's
      // direction, not from a point.
      EXPECT_EQ(light[3], 0.0f);
    } else {
      EXPECT_EQ(light[0], 10000.0f);
    }
  }

  View v;
  STREAM3D& r = *v.r;
  r.SetZoomRate(0.001);
  r.setScreen(100);
  TPoint q0(50, 50), q1(50, 60);
  r.EvRButtonDown(MK_RBUTTON, q0);
  EXPECT_TRUE(r.EvMouseMove(MK_RBUTTON, q1));
  // Ten pixels at a rate of 0.001 change the scale by 0.01: the field of view shrinks to 23 x 0.99
  // = 22.77 while hScr grows to 100 x 1.01 = 101. The eye does not move.
  EXPECT_NEAR(r.GetFovy(), 23 * 0.99, 1e-9);
  EXPECT_NEAR(r.hScr, 101, 1e-9);
  EXPECT_NEAR(r.GetEye().z, 600, 1e-9);

  TPoint none(0, 0);
  EXPECT_FALSE(r.EvMouseMove(0, none));

  // The first two-button move only records its point.
  TPoint b0(200, 100), b1(210, 100);
  vctr3 look = r.GetLook();
  EXPECT_TRUE(r.EvMouseMove(MK_LBUTTON | MK_RBUTTON, b0));
  EXPECT_NEAR((r.GetLook() - look).norm(true), 0, 1e-9);
  EXPECT_TRUE(r.EvMouseMove(MK_LBUTTON | MK_RBUTTON, b1));
  // With both buttons the eye stays and the look point swings around it, the reverse of the
  // left-button drag. Ten pixels again give 0.1 radian.
  vctr3 sight = r.GetLook() - r.GetEye();
  EXPECT_NEAR(sight.norm(true), 600, 1e-6);
  EXPECT_NEAR(std::acos(-sight.z / 600), 0.1, 1e-9);
  EXPECT_NEAR(r.GetEye().z, 600, 1e-9);

  // A zoom that would close the field of view is ignored.
  r.ViewZoom_Base(0.0);
  r.ViewZoom_Base(-1.0);
  EXPECT_NEAR(r.GetFovy(), 23 * 0.99, 1e-9);
  r.ViewZoom_Base(2.0);
  EXPECT_NEAR(r.GetFovy(), 46 * 0.99, 1e-9);
}

TEST_F(RendererTest, OpenGLErrorsAreRecordedWithoutABox) {
  View v;
  v.r->DrawStartUp(v.hwnd, nullptr);
  // OpenGL holds the error until it is queried, so it is still pending when DrawFinish asks for
  // it. The frame nevertheless counts as finished.
  _PtMudGl->glEnable(0x7FFF);  // not a capability
  EXPECT_TRUE(v.r->DrawFinish());
  std::string rec = Records();
  EXPECT_NE(rec.find("\nOpneGL Err [STREAM3D::DrawFinish]\t"), std::string::npos) << rec;
  EXPECT_NE(rec.find("\tOglGetError(\"STREAM3D::DrawFinish\")\t"), std::string::npos) << rec;
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());

  // Without a text from GLU the code itself is written.
  auto* saved = _PtMudGlu->gluErrorString;
  // The function table is shared, so the real entry has to be put back before anything else asks
  // for an error text.
  _PtMudGlu->gluErrorString = [](GLenum) -> const GLubyte* { return nullptr; };
  _PtMudGl->glLineWidth(-1);
  EXPECT_EQ(OglGetError("first"), static_cast<unsigned>(GL_INVALID_VALUE));
  // Reading an error clears it, so the second query finds nothing and must not write a record.
  EXPECT_EQ(OglGetError("none"), 0u);
  _PtMudGlu->gluErrorString = saved;
  rec = Records();
  EXPECT_NE(rec.find("\nOpneGL Err [first]\t1281"), std::string::npos) << rec;
  EXPECT_EQ(rec.find("[none]"), std::string::npos);
  // Inserting a null text can put a C++ stream into a failed state in which later output is lost.
  // This write shows that the stream still works.
  GetHarlic() << "\nstill good";
  EXPECT_NE(Records().find("still good"), std::string::npos);
}

TEST_F(RendererTest, PaletteIsNeededByNoFormatHere) {
  View v;
  STREAM3D& r = *v.r;
  struct Case {
    int i;
    unsigned bits, shift;
    int value;
  } cases[] = {{255, 3, 0, 255}, {64, 2, 6, 85}, {1, 1, 0, 255}, {2, 3, 0, 73}, {5, 4, 0, 0}, {7, 0, 0, 0}, {255, 3, 40, 0}};
  // The bits above the shift are masked and stretched to 0..255: 64 >> 6 is 1, and 1 of 3 gives
  // 85; 2 of 7 gives 72.9, rounded to 73. Widths of 0 or 4 bits and a shift of 40 give 0.
  for (const Case& c : cases) EXPECT_EQ(r.ComponentFromIndex(c.i, c.bits, c.shift), c.value) << c.i;
  TDC dc(GetDC(v.hwnd));
  EXPECT_TRUE(r.CreateRGBPalette(dc));
  EXPECT_TRUE(r.PaletteChanged(v.hwnd, static_cast<unsigned>(reinterpret_cast<uintptr_t>(v.hwnd))));
  EXPECT_TRUE(r.QueryNewPalette(v.hwnd));
  ReleaseDC(v.hwnd, dc.GetHDC());
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

}  // namespace

namespace {

TEST_F(RendererTest, TestFrameWithoutADisplayLeavesTheTeapotOut) {
  unsetenv("DISPLAY");
  View v;
  EXPECT_TRUE(v.r->Draw(v.hwnd));
  EXPECT_TRUE(v.r->Draw(v.hwnd));
  // The wire cube around the teapot: its front top edge at y = 100.
  int top = static_cast<int>(std::lround(120 - 100 * 600.0 / 500));
  // The front face is 500 from the eye instead of 600, which enlarges it by 1.2 and puts the edge
  // nominally at row 0. The exact scale is slightly below one pixel per unit, so it falls near row
  // 2, inside the tolerance of 3.
  EXPECT_TRUE(v.Near(160, top, 3, Bluish));
  EXPECT_TRUE(Dark(v.Pixel(160, 120)));
  EXPECT_EQ(Count(Records(), "the teapot of STREAM3D::DrawParts() is left out"), 1);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

}  // namespace

namespace {

TEST_F(RendererTest, DebugModeTracesTheNavigation) {
  WritePrivateProfileStringA("DEBAG", "Debag", "1", STRM3D_INI);
  // The number is read before the View exists, because switching debugging on opens the trace file
  // under this number.
  int file = *GetHarlicNo();
  View v;
  ASSERT_NE(v.r->GetState() & S3D_DEBAG, 0u);
  TPoint p0(10, 10), p1(14, 13);
  v.r->EvLButtonDown(MK_LBUTTON, p0);
  v.r->EvMouseMove(MK_LBUTTON, p1);
  GetHarlic().flush();
  std::string trace = robottest::ReadFile("str3d" + std::to_string(file) + ".txt");
  // The drag from (10, 10) to (14, 13) gives the delta 4 3. The right button was never pressed, so
  // its last point is still 0 0.
  for (const char* line : {"\nMK_LBUTTON\nLook  ", "\nEye   ", "\nsight ", "\npoint 14 13\nDelta 4 3\nLastMsPointR 0 0",
                           "\nSTREAM3D::SynchPrjMx()\nEye ", "\nFovy 23", "\nmbuf "})
    EXPECT_NE(trace.find(line), std::string::npos) << line;
}

}  // namespace
