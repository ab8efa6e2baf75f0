// Contexts kept for reuse: a context given up by one window and taken by the
// next must draw and answer exactly as a new one.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <functional>
#include <vector>

#include "platform/wgl/tests/glview.h"
#include "platform/wgl/wgl.h"

namespace {

using wgltest::GLView;

// Empties the pool around each test, so that the kept counts a test checks come from its own
// views.
class GLPool : public wgltest::Wgl {
 protected:
  void SetUp() override {
    wgltest::Wgl::SetUp();
    platform::DropKeptGL();
  }
  // Views that live to the end of a test give their contexts back when its body ends, before this
  // runs, so they are dropped here too.
  void TearDown() override { platform::DropKeptGL(); }
};

// State a program may rely on, read back as numbers.
struct Query {
  GLenum name;
  int count;
  const char* text;
};
// The name is also kept as text, so a failed comparison can say which state differed.
#define Q(name, count) {name, count, #name}
// Viewport and scissor box follow the window's size, so two readings can be compared only between
// windows of equal size.
const Query kQueries[] = {
    Q(GL_LIGHTING, 1), Q(GL_LIGHT0, 1), Q(GL_LIGHT1, 1), Q(GL_DEPTH_TEST, 1), Q(GL_CULL_FACE, 1),
    Q(GL_NORMALIZE, 1), Q(GL_AUTO_NORMAL, 1), Q(GL_BLEND, 1), Q(GL_COLOR_MATERIAL, 1), Q(GL_TEXTURE_2D, 1),
    Q(GL_FOG, 1), Q(GL_SCISSOR_TEST, 1), Q(GL_LINE_STIPPLE, 1), Q(GL_DITHER, 1), Q(GL_VERTEX_ARRAY, 1),
    Q(GL_MATRIX_MODE, 1), Q(GL_MODELVIEW_MATRIX, 16), Q(GL_PROJECTION_MATRIX, 16), Q(GL_MODELVIEW_STACK_DEPTH, 1),
    Q(GL_PROJECTION_STACK_DEPTH, 1), Q(GL_ATTRIB_STACK_DEPTH, 1), Q(GL_VIEWPORT, 4), Q(GL_SCISSOR_BOX, 4),
    Q(GL_DEPTH_RANGE, 2), Q(GL_COLOR_CLEAR_VALUE, 4), Q(GL_DEPTH_CLEAR_VALUE, 1), Q(GL_ACCUM_CLEAR_VALUE, 4),
    Q(GL_DEPTH_FUNC, 1), Q(GL_DEPTH_WRITEMASK, 1), Q(GL_COLOR_WRITEMASK, 4), Q(GL_BLEND_SRC, 1),
    Q(GL_BLEND_DST, 1), Q(GL_SHADE_MODEL, 1), Q(GL_FRONT_FACE, 1), Q(GL_CULL_FACE_MODE, 1),
    Q(GL_POLYGON_MODE, 2), Q(GL_LINE_WIDTH, 1), Q(GL_POINT_SIZE, 1), Q(GL_EDGE_FLAG, 1), Q(GL_CURRENT_COLOR, 4),
    Q(GL_CURRENT_NORMAL, 3), Q(GL_CURRENT_RASTER_POSITION, 4), Q(GL_LIGHT_MODEL_AMBIENT, 4),
    Q(GL_LIGHT_MODEL_TWO_SIDE, 1), Q(GL_PACK_ALIGNMENT, 1), Q(GL_UNPACK_ALIGNMENT, 1), Q(GL_PACK_ROW_LENGTH, 1),
    Q(GL_DRAW_BUFFER, 1), Q(GL_READ_BUFFER, 1), Q(GL_FOG_MODE, 1), Q(GL_FOG_COLOR, 4), Q(GL_ALPHA_TEST_FUNC, 1),
    Q(GL_STENCIL_FUNC, 1), Q(GL_PERSPECTIVE_CORRECTION_HINT, 1), Q(GL_LIST_BASE, 1), Q(GL_RENDER_MODE, 1),
};
#undef Q

// The result holds one vector for each query in table order, followed by eight more: light and
// material in turn for each of four parameters. The first test relies on that order to name what
// differs.
std::vector<std::vector<float>> ReadState() {
  std::vector<std::vector<float>> values;
  for (const Query& q : kQueries) {
    // Sixteen floats hold the longest answer, a matrix; the vector is then cut to the query's
    // count.
    std::vector<float> v(16, -7.0f);
    glGetFloatv(q.name, v.data());
    v.resize(static_cast<size_t>(q.count));
    values.push_back(v);
  }
  // Light and material state has its own getters.
  for (GLenum pname : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_POSITION}) {
    std::vector<float> v(4);
    glGetLightfv(GL_LIGHT0, pname, v.data());
    values.push_back(v);
    // A material has no position, so its emission is read in that place.
    glGetMaterialfv(GL_BACK, pname == GL_POSITION ? GL_EMISSION : pname, v.data());
    values.push_back(v);
  }
  return values;
}

// What a view leaves behind when it closes: its whole drawing set-up, an
// unbalanced stack or two and an error it never read.
void Dirty() {
  glViewport(3, 4, 20, 10);
  glScissor(1, 2, 3, 4);
  glEnable(GL_SCISSOR_TEST);
  glMatrixMode(GL_PROJECTION);
  // This push and the modelview one below are never popped, so each stack is left at depth 2 and
  // loading an identity alone would not restore it.
  glPushMatrix();
  glFrustum(-1, 1, -1, 1, 1, 10);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glTranslatef(1, 2, 3);
  glRotatef(30, 0, 1, 0);
  // Lighting, colour material and normal generation stay on while the context is given up, so the
  // reset has to switch them off before it sets the values they affect.
  for (GLenum cap : {GL_LIGHTING, GL_LIGHT0, GL_LIGHT1, GL_DEPTH_TEST, GL_CULL_FACE, GL_NORMALIZE, GL_AUTO_NORMAL,
                     GL_BLEND, GL_COLOR_MATERIAL, GL_TEXTURE_2D, GL_FOG, GL_LINE_STIPPLE})
    glEnable(cap);
  glDisable(GL_DITHER);
  glEnableClientState(GL_VERTEX_ARRAY);
  const GLfloat c[4] = {0.3f, 0.6f, 0.9f, 0.5f};
  glLightfv(GL_LIGHT0, GL_AMBIENT, c);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, c);
  glLightfv(GL_LIGHT0, GL_SPECULAR, c);
  glLightfv(GL_LIGHT0, GL_POSITION, c);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, c);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, c);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, c);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, c);
  glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, c);
  glClearColor(0.1f, 0.2f, 0.3f, 0.4f);
  glClearDepth(0.5);
  glClearAccum(0.5f, 0.5f, 0.5f, 0.5f);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDepthRange(0.2, 0.8);
  glColorMask(GL_FALSE, GL_TRUE, GL_FALSE, GL_TRUE);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glShadeModel(GL_FLAT);
  glFrontFace(GL_CW);
  glCullFace(GL_FRONT);
  glPolygonMode(GL_FRONT, GL_LINE);
  glPolygonMode(GL_BACK, GL_POINT);
  glLineWidth(3);
  glPointSize(4);
  glEdgeFlag(GL_FALSE);
  // With GL_COLOR_MATERIAL on, this colour also becomes the ambient and diffuse material of both
  // faces.
  glColor4f(0.2f, 0.4f, 0.6f, 0.8f);
  glNormal3f(1, 0, 0);
  glRasterPos3f(0.5f, 0.5f, 0.5f);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
  glPixelStorei(GL_PACK_ROW_LENGTH, 7);
  glDrawBuffer(GL_FRONT);
  glReadBuffer(GL_FRONT);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogfv(GL_FOG_COLOR, c);
  glAlphaFunc(GL_GREATER, 0.5f);
  glStencilFunc(GL_EQUAL, 1, 1);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glListBase(5);
  // The stacks now hold the changed values. A reset that popped them after setting the defaults
  // would bring these values back.
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  glLoadIdentity();  // inside glBegin: an error left unread
  glBegin(GL_LINES);
  glLoadIdentity();
  glEnd();
}

// A lit triangle drawn only with what a new context starts with: the default
// light, material, matrices, viewport, depth test and clear colour.
QImage DrawWithDefaults(GLView& v) {
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_DEPTH_TEST);
  // Clears with whatever colour and depth the context holds, so a clear value left by an earlier
  // user would show in the picture.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glBegin(GL_TRIANGLES);
  // A unit normal at an angle to the default light, which comes from along z: diffuse 0.8 * 0.8 =
  // 0.64 plus ambient 0.2 * 0.2 = 0.04 gives 0.68, a grey of about 173.
  glNormal3f(0, 0.6f, 0.8f);
  glVertex3f(-0.8f, -0.8f, 0.5f);
  glVertex3f(0.8f, -0.8f, 0.5f);
  glVertex3f(0, 0.8f, -0.5f);
  glEnd();
  EXPECT_TRUE(SwapBuffers(v.dc));
  // Surface returns a reference to the window's own image, so the picture is copied to outlast
  // later changes.
  return v.Surface().copy();
}

// A first view records the expected state and picture, a second spoils its context and gives it
// up, and a third must match the first. The first view keeps its context throughout, so the one
// taken by the third can only be the spoiled one.
TEST_F(GLPool, AContextGivenUpAndTakenAgainStartsAsANewOne) {
  GLView fresh(64, 48);
  fresh.Current();
  // Read before drawing, because DrawWithDefaults enables lighting and the depth test.
  const auto expected = ReadState();
  const QImage picture = DrawWithDefaults(fresh);
  ASSERT_GT(QColor(picture.pixel(32, 24)).red(), 60);  // the triangle is there, lit grey
  {
    // A size other than 64 by 48, so a viewport kept from this window would fail the comparison.
    GLView closing(50, 40);
    closing.Current();
    Dirty();
    closing.DeleteContext();
  }
  ASSERT_EQ(platform::KeptGLContexts(), 1u);
  GLView next(64, 48);
  EXPECT_EQ(platform::KeptGLContexts(), 0u);  // taken, not made
  next.Current();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const auto got = ReadState();
  for (size_t i = 0; i < std::size(kQueries); ++i)
    EXPECT_EQ(got[i], expected[i]) << kQueries[i].text;
  for (size_t i = std::size(kQueries); i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "light or material " << i;
  // Pixel for pixel, which also covers state that is not in the query table but affects this
  // drawing.
  EXPECT_EQ(DrawWithDefaults(next), picture);
}

// One kept context meets two new windows: the first view takes it and the second has to be given a
// new one.
TEST_F(GLPool, TwoWindowsAtOnceGetContextsOfTheirOwn) {
  {
    GLView closed(30, 30);
    closed.Current();
    closed.DeleteContext();
  }
  ASSERT_EQ(platform::KeptGLContexts(), 1u);
  GLView a(40, 30), b(40, 30);
  ASSERT_NE(a.rc, b.rc);
  EXPECT_EQ(platform::KeptGLContexts(), 0u);
  a.Current();
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // The first window's frame is drawn but not yet swapped when the second context becomes current.
  b.Current();
  // The other context's clear colour is not this one's.
  GLfloat clear[4] = {};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  EXPECT_EQ(clear[0], 0.0f);
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // The second window is current here, so this frame is read back through the context that drew
  // it.
  ASSERT_TRUE(SwapBuffers(a.dc));
  ASSERT_TRUE(SwapBuffers(b.dc));
  EXPECT_EQ(a.Surface().pixelColor(5, 5), QColor(Qt::red));
  EXPECT_EQ(b.Surface().pixelColor(5, 5), QColor(Qt::blue));
}

TEST_F(GLPool, RefusalsStayWhileAContextIsKept) {
  GLView v(20, 20);
  v.Current();
  // Noted beforehand, because DeleteContext clears the view's handle.
  const HGLRC old = v.rc;
  v.DeleteContext();
  ASSERT_EQ(platform::KeptGLContexts(), 1u);
  // The handle of the given-up context stays dead, whoever takes its context.
  GLView next(20, 20);
  EXPECT_NE(next.rc, old);
  EXPECT_FALSE(wglMakeCurrent(v.dc, old));
  // Deleting by the old handle must fail rather than destroy the context that the new view now
  // uses.
  EXPECT_FALSE(wglDeleteContext(old));
  // Puts the context back, so that the refusal below happens with one available.
  next.DeleteContext();
  // A window without a format gets no context, kept ones notwithstanding.
  wgltest::GLWindow bare;
  HWND h = bare.CreateHandle(platform::WindowObject::CreateParams{nullptr, 0, 0, 10, 10, "", false, false});
  HDC dc = GetDC(h);
  EXPECT_EQ(wglCreateContext(dc), nullptr);
  EXPECT_EQ(platform::KeptGLContexts(), 1u);
  ReleaseDC(h, dc);
}

// A context that was never current has no start state and needs no reset. It must then behave like
// a new one at its first binding, and like a used one after that.
TEST_F(GLPool, AContextNeverBoundIsKeptAsNew) {
  {
    GLView unused(10, 10);
    unused.DeleteContext();
  }
  ASSERT_EQ(platform::KeptGLContexts(), 1u);
  GLView v(32, 16);
  EXPECT_EQ(platform::KeptGLContexts(), 0u);
  v.Current();
  GLint viewport[4] = {};
  // No code of the binding sets this viewport: the context counts as new, so EGL gives it the
  // buffer's size of 32 by 16.
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 32);
  EXPECT_EQ(viewport[3], 16);
  v.Clear(0, 1, 0);
  ASSERT_TRUE(SwapBuffers(v.dc));
  EXPECT_EQ(v.Surface().pixelColor(31, 15), QColor(Qt::green));
  // Bound now, it is reset when given up.
  glEnable(GL_LIGHTING);
  v.DeleteContext();
  GLView next(32, 16);
  next.Current();
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
}

// Each change of width swaps the window's buffer, and from the third step on both sizes have been
// used before. The colour tells them apart: red at 40 wide, blue at 41.
TEST_F(GLPool, AWindowResizedToAndFroDrawsAtEachSize) {
  GLView v(40, 30);
  v.Current();
  for (auto [w, h] : {std::pair{41, 30}, std::pair{40, 30}, std::pair{41, 30}, std::pair{40, 30}}) {
    // The size hook fits the current window's buffer during this call, so the viewport and clear
    // that follow already act on the new one.
    MoveWindow(v.hwnd, 0, 0, w, h, FALSE);
    glViewport(0, 0, w, h);
    v.Clear(w == 40 ? 1.0f : 0.0f, 0, w == 40 ? 0.0f : 1.0f);
    ASSERT_TRUE(SwapBuffers(v.dc));
    EXPECT_EQ(v.Surface().size(), QSize(w, h));
    // The last pixel of the last row shows that the frame fills the whole size.
    EXPECT_EQ(v.Surface().pixelColor(w - 1, h - 1), w == 40 ? QColor(Qt::red) : QColor(Qt::blue));
  }
}

}  // namespace
