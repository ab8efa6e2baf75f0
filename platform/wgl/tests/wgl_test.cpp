/*
 * Checks the WGL calls from outside, as a Windows program would use them, and judges drawing by
 * the pixels that reach the window's surface. Most drawing tests follow one path: a GLView makes a
 * window, format and context, Current binds them, GL calls draw, and SwapBuffers copies the frame
 * to the surface that is then read. The other tests cover the format rules, the layout of the
 * buffers, and the calls that must be refused once a context or window is gone. The fixture skips
 * the tests where no off-screen OpenGL is available.
 */
#include "platform/wgl/wgl.h"

#include "platform/wgl/egldisplay.h"
#include "platform/wgl/tests/glview.h"

namespace {

using wgltest::GLView;
using wgltest::GLWindow;
using wgltest::Wgl;

// Goes through the life of a window's format: choosing, describing, setting it once, and seeing it
// from another device context.
TEST_F(Wgl, PixelFormatsAreRgbaAndDescribedWithWin32Fields) {
  GLWindow w;
  HWND h = w.CreateHandle(platform::WindowObject::CreateParams{nullptr, 0, 0, 10, 10, "", false, false});
  HDC dc = GetDC(h);
  // Without a descriptor the call only returns the number of formats, which is also the highest
  // valid number.
  int count = DescribePixelFormat(dc, 1, 0, nullptr);
  ASSERT_GE(count, 1);
  struct Case {
    DWORD flags;
    BYTE type;
    bool doubleBuffered;
  } cases[] = {
      {PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER, PFD_TYPE_RGBA, true},
      {PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL, PFD_TYPE_RGBA, false},
      {PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER, PFD_TYPE_COLORINDEX, true},  // never a palette
  };
  for (const Case& c : cases) {
    PIXELFORMATDESCRIPTOR want;
    want.dwFlags = c.flags;
    want.iPixelType = c.type;
    // Eight bits in all are asked for, yet each format offers eight per colour: only the buffering
    // decides the choice.
    want.cColorBits = 8;
    int n = ChoosePixelFormat(dc, &want);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, count);
    PIXELFORMATDESCRIPTOR got;
    EXPECT_EQ(DescribePixelFormat(dc, n, sizeof got, &got), count);
    EXPECT_EQ(got.nSize, 40);
    EXPECT_EQ(got.nVersion, 1);
    EXPECT_EQ(got.iPixelType, PFD_TYPE_RGBA);
    EXPECT_EQ(got.dwFlags & (PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL), PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL);
    EXPECT_EQ((got.dwFlags & PFD_DOUBLEBUFFER) != 0, c.doubleBuffered);
    EXPECT_EQ(got.dwFlags & (PFD_NEED_PALETTE | PFD_NEED_SYSTEM_PALETTE), 0u);
    EXPECT_EQ(got.cRedBits, 8);
    EXPECT_EQ(got.cRedShift, 16);
    EXPECT_EQ(got.cBlueShift, 0);
    EXPECT_GE(got.cDepthBits, 16);
  }
  PIXELFORMATDESCRIPTOR d;
  // Numbers start at 1, so 0 and one past the count are both refused.
  EXPECT_EQ(DescribePixelFormat(dc, 0, sizeof d, &d), 0);
  EXPECT_EQ(DescribePixelFormat(dc, count + 1, sizeof d, &d), 0);
  // No context before the window has a format; the format is set once.
  EXPECT_EQ(GetPixelFormat(dc), 0);
  EXPECT_EQ(wglCreateContext(dc), nullptr);
  EXPECT_TRUE(SetPixelFormat(dc, 1, &d));
  EXPECT_EQ(GetPixelFormat(dc), 1);
  // Setting the same number again succeeds; only a different one is refused.
  EXPECT_TRUE(SetPixelFormat(dc, 1, &d));
  if (count > 1) {
    EXPECT_FALSE(SetPixelFormat(dc, 2, &d));
  }
  // Another context of the same window sees the format too.
  HDC other = GetDC(h);
  // The format belongs to the window and not to the device context it was set through.
  EXPECT_EQ(GetPixelFormat(other), 1);
  ReleaseDC(h, other);
  // A memory context takes no window format.
  HDC mem = CreateCompatibleDC(dc);
  // A memory context has no window for the format to be stored under.
  EXPECT_FALSE(SetPixelFormat(mem, 1, &d));
  DeleteDC(mem);
  ReleaseDC(h, dc);
}

// Window buffers hold eight bits a colour and alpha, the layout frames are
// read back in: a deeper one, or one without alpha, makes every read-back
// convert each pixel.
TEST_F(Wgl, WindowBuffersAreReadBackWithoutConversion) {
  const platform::Egl& egl = platform::TheEgl();
  if (!egl.ok) GTEST_SKIP() << "no off-screen OpenGL";
  const EGLint attrs[] = {EGL_RED_SIZE, EGL_GREEN_SIZE, EGL_BLUE_SIZE, EGL_ALPHA_SIZE};
  // All four sizes are checked on the one configuration that serves contexts of either format.
  for (EGLint a : attrs) {
    EGLint bits = 0;
    ASSERT_TRUE(eglGetConfigAttrib(egl.display, egl.config, a, &bits));
    EXPECT_EQ(bits, 8) << std::hex << a;
  }
}

// Takes one frame through the whole path, with light, material and orientation checked in the
// result.
TEST_F(Wgl, LitTriangleReachesTheWindowSurface) {
  GLView v(64, 48);
  v.Current();
  EXPECT_EQ(wglGetCurrentContext(), v.rc);
  EXPECT_EQ(wglGetCurrentDC(), v.dc);
  glViewport(0, 0, 64, 48);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  v.Clear(0, 0, 0);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  GLfloat pos[] = {0, 0, 1, 0};
  glLightfv(GL_LIGHT0, GL_POSITION, pos);
  // Diffuse red of 1 facing the light saturates the red channel, while green gets only the ambient
  // 0.2 * 0.2 = 0.04, about 10, well within the limits tested below.
  GLfloat red[] = {1, 0, 0, 1};
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, red);
  // A triangle in the upper half only: the surface must come out upright.
  glBegin(GL_TRIANGLES);
  glNormal3d(0, 0, 1);
  glVertex3d(-0.8, 0.1, 0);
  glVertex3d(0.8, 0.1, 0);
  glVertex3d(0, 0.9, 0);
  glEnd();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  ASSERT_TRUE(SwapBuffers(v.dc));
  const QImage& img = v.Surface();
  // Row 16 of 48 lies at a height of about 0.31, inside the triangle, which spans 0.1 to 0.9. Row
  // 40 lies at about -0.69, below it. A frame copied upside down would swap the two results.
  QColor top = img.pixelColor(32, 16);
  EXPECT_GT(top.red(), 150);
  EXPECT_LT(top.green(), 30);
  EXPECT_EQ(img.pixelColor(32, 40), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::black));
}

// The first window is swapped while the second is current, so its frame has to be read by binding
// it for a moment.
TEST_F(Wgl, TwoWindowsRenderTheirOwnPicturesInOneFrame) {
  GLView a(80, 60), b(40, 30);
  a.Current();
  a.Clear(1, 0, 0);
  b.Current();
  b.Clear(0, 0, 1);
  // Both swap after both drew.
  ASSERT_TRUE(SwapBuffers(a.dc));
  ASSERT_TRUE(SwapBuffers(b.dc));
  EXPECT_EQ(a.Surface().size(), QSize(80, 60));
  EXPECT_EQ(b.Surface().size(), QSize(40, 30));
  EXPECT_EQ(a.Surface().pixelColor(79, 59), QColor(Qt::red));
  EXPECT_EQ(b.Surface().pixelColor(39, 29), QColor(Qt::blue));
  // Swapping the other window must not change what is current.
  EXPECT_EQ(wglGetCurrentDC(), b.dc);
}

// The surface is looked at only after the next swap, once when growing and once when shrinking.
TEST_F(Wgl, ResizeTakesEffectOnTheNextFrame) {
  GLView v(40, 30);
  v.Current();
  v.Clear(0, 1, 0);
  ASSERT_TRUE(SwapBuffers(v.dc));
  MoveWindow(v.hwnd, 0, 0, 100, 70, FALSE);
  // GL keeps the old viewport when the buffer changes, so the program sets it, as it would on
  // Windows.
  glViewport(0, 0, 100, 70);
  v.Clear(0, 0, 1);
  ASSERT_TRUE(SwapBuffers(v.dc));
  const QImage& img = v.Surface();
  EXPECT_EQ(img.size(), QSize(100, 70));
  EXPECT_EQ(img.pixelColor(99, 69), QColor(Qt::blue));
  EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::blue));
  // Smaller again.
  MoveWindow(v.hwnd, 0, 0, 20, 10, FALSE);
  // No new viewport is needed here, because glClear is not limited by it.
  v.Clear(1, 1, 0);
  ASSERT_TRUE(SwapBuffers(v.dc));
  EXPECT_EQ(v.Surface().size(), QSize(20, 10));
  EXPECT_EQ(v.Surface().pixelColor(19, 9), QColor(Qt::yellow));
}

// Walks through the states in which a call has to fail: nothing drawn yet, a deleted context, and
// a destroyed window.
TEST_F(Wgl, ContextLifecycleAndRefusals) {
  GLView v(16, 16);
  EXPECT_FALSE(SwapBuffers(v.dc));  // nothing drawn there yet
  v.Current();
  ASSERT_TRUE(wglDeleteContext(v.rc));  // current: released first
  EXPECT_EQ(wglGetCurrentContext(), nullptr);
  EXPECT_EQ(wglGetCurrentDC(), nullptr);
  // The view still holds the handle of the deleted context, which must stay refused.
  EXPECT_FALSE(wglMakeCurrent(v.dc, v.rc));
  EXPECT_FALSE(wglDeleteContext(v.rc));
  v.rc = wglCreateContext(v.dc);
  v.Current();
  EXPECT_TRUE(wglMakeCurrent(nullptr, nullptr));
  EXPECT_EQ(wglGetCurrentContext(), nullptr);
  // A window that goes while its context is current takes its buffer along.
  v.Current();
  // The drawable and the format go with the window, so neither swapping nor binding finds anything
  // to work on.
  DestroyWindow(v.hwnd);
  EXPECT_FALSE(SwapBuffers(v.dc));
  EXPECT_FALSE(wglMakeCurrent(v.dc, v.rc));
  EXPECT_NE(wglGetProcAddress("glBegin"), nullptr);
}

}  // namespace
