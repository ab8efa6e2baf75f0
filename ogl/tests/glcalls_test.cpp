// What the pillar, the drum and the lit line send to OpenGL: recorded by
// swapping the bound GL entries, so winding, normals and light moves are
// checked exactly.
#include <vector>

#include "ogl/tests/harness.h"
#include "win3d/solids.h"

namespace {

// Line pairs land here as well as faces, since a record is opened for whatever mode glBegin is
// given.
struct Polygon {
  GLenum mode;
  std::vector<vctr3> normals;
  std::vector<vctr3> vertices;
};

// The four values are copied, because the pointer given to glLightfv need not stay valid after the
// call.
struct LightCall {
  GLenum light, pname;
  float v[4];
};

std::vector<Polygon> polygons;
// Calls are kept in the order sent, which lets the line test tell the moved light from the
// restored one.
std::vector<LightCall> lightCalls;
vctr3 normal;

// Replaces the entries the solids use for as long as it lives.
class RecordingGl {
 public:
  // Clearing both lists here makes the counts in a test belong to the latest scope alone, even
  // when one renderer draws several cases.
  RecordingGl() : gl_(*_PtMudGl) {
    polygons.clear();
    lightCalls.clear();
    // Reads four floats whatever the parameter name, so the caller must pass at least four, as
    // GL_POSITION requires.
    _PtMudGl->glLightfv = [](GLenum l, GLenum p, const GLfloat* v) {
      lightCalls.push_back({l, p, {v[0], v[1], v[2], v[3]}});
    };
    _PtMudGl->glBegin = [](GLenum m) { polygons.push_back({m, {}, {}}); };
    _PtMudGl->glEnd = [] {};
    _PtMudGl->glNormal3d = [](GLdouble x, GLdouble y, GLdouble z) { normal = vctr3(x, y, z); };
    _PtMudGl->glVertex3d = [](GLdouble x, GLdouble y, GLdouble z) {
      polygons.back().normals.push_back(normal);
      polygons.back().vertices.push_back(vctr3(x, y, z));
    };
    // The renderers in these tests are never given a context, so error queries are answered here
    // instead of by the driver.
    _PtMudGl->glGetError = []() -> GLenum { return GL_NO_ERROR; };
  }
  // Runs at the end of the inner block, so the real entries are back before the first check, and
  // an early return from a failed ASSERT cannot leave them swapped.
  ~RecordingGl() {
    _PtMudGl->glBegin = gl_.glBegin;
    _PtMudGl->glEnd = gl_.glEnd;
    _PtMudGl->glNormal3d = gl_.glNormal3d;
    _PtMudGl->glVertex3d = gl_.glVertex3d;
    _PtMudGl->glGetError = gl_.glGetError;
    _PtMudGl->glLightfv = gl_.glLightfv;
  }

 private:
  struct Saved {
    explicit Saved(const TModuleGl& m)
        : glBegin(m.glBegin), glEnd(m.glEnd), glNormal3d(m.glNormal3d), glVertex3d(m.glVertex3d),
          glGetError(m.glGetError), glLightfv(m.glLightfv) {}
    decltype(TModuleGl::glBegin) glBegin;
    decltype(TModuleGl::glEnd) glEnd;
    decltype(TModuleGl::glNormal3d) glNormal3d;
    decltype(TModuleGl::glVertex3d) glVertex3d;
    decltype(TModuleGl::glGetError) glGetError;
    decltype(TModuleGl::glLightfv) glLightfv;
  } gl_;
};

// The polygon's own normal by its vertex order (Newell), so its sign shows
// the winding: along the outward direction for counter-clockwise seen from
// outside.
vctr3 OrderNormal(const std::vector<vctr3>& v) {
  vctr3 n(0, 0, 0);
  // Writing the bound as i + 1 < size keeps an empty list from wrapping the unsigned count.
  // Because the loop of vertices is closed, the sum does not depend on where the polygon lies in
  // space.
  for (size_t i = 0; i + 1 < v.size(); ++i) n = n + exmul(v[i], v[i + 1]);
  return n;
}

vctr3 Centre(const std::vector<vctr3>& v) {
  vctr3 c(0, 0, 0);
  for (size_t i = 0; i + 1 < v.size(); ++i) c = c + v[i];
  return c / static_cast<double>(v.size() - 1);
}

using GLCallsTest = GLTest;

TEST_F(GLCallsTest, PillarFacesPointOutwardAndWindByTheirCorners) {
  struct Case {
    const char* name;
    std::vector<vctr3> corners;
    vctr3 centre;
    double winding;  // +1 counter-clockwise seen from outside, -1 clockwise
  };
  Piller pillar(TColor::Gray, vctr3(0, 0, 0), vctr3(0, 0, 100), vctr3(1, 0, 0), 10);
  Piller slanted(TColor::Gray, vctr3(5, -3, 2), vctr3(40, 60, -20), vctr3(0, 1, 1), 6);
  HighSpeedCube cube(TColor::Gray, vctr3(1, 2, 3), vctr3(2, 4, 6));
  Box box(TColor::Gray, 1, 1, 1);
  vctr3 boxCorners[8];
  box.InitCorner(boxCorners);
  const Case cases[] = {
      {"pillar", {pillar.corner, pillar.corner + 8}, vctr3(0, 0, 50), 1},
      {"slanted pillar", {slanted.corner, slanted.corner + 8}, vctr3(22.5, 28.5, -9), 1},
      {"unit box", {boxCorners, boxCorners + 8}, vctr3(0, 0, 0), 1},
      {"cube", {cube.corner, cube.corner + 8}, vctr3(1, 2, 3), -1},
  };
  STREAM3D r;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      RecordingGl gl;
      EXPECT_TRUE(r.OglPiller(c.corners.data()));
    }
    ASSERT_EQ(polygons.size(), 6u);
    for (const Polygon& p : polygons) {
      EXPECT_EQ(p.mode, static_cast<GLenum>(GL_POLYGON));
      ASSERT_EQ(p.vertices.size(), 5u);
      EXPECT_EQ((p.vertices[4] - p.vertices[0]).norm(true), 0.0);
      // In a box the line from the solid's centre to a face's centre runs along that face's
      // normal, so this unit vector can serve as the expected normal.
      const vctr3 out = (Centre(p.vertices) - c.centre).one(true);
      for (const vctr3& n : p.normals) {
        EXPECT_EQ((n - p.normals[0]).norm(true), 0.0);  // flat
        EXPECT_NEAR(n.norm(true), 1, 1e-12);
        EXPECT_NEAR(n * out, 1, 1e-9);  // square faces: straight outward
      }
      // Tests the vertex order separately from the normals sent: the cube passes the outward
      // normal checks above, yet its corners run clockwise.
      EXPECT_GT(c.winding * (OrderNormal(p.vertices) * out), 0);
    }
    // The fourth face takes the third's normal turned round.
    EXPECT_EQ(polygons[3].normals[0].x, -polygons[2].normals[0].x);
    EXPECT_EQ(polygons[3].normals[0].z, -polygons[2].normals[0].z);
  }
}

TEST_F(GLCallsTest, DrumIsClosedAndWindsOneWayFromOutside) {
  struct Case {
    vctr3 p0, dir;
    bool circle;
    int ele;
  } cases[] = {
      {vctr3(0, 0, 0), vctr3(0, 1, 0), true, 12},
      {vctr3(10, 20, -5), vctr3(1, 2, -2), true, 7},
      {vctr3(0, 0, 0), vctr3(0, 0, 1), false, 0},
  };
  STREAM3D r;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dir.x << "," << c.dir.y << "," << c.dir.z << " ele " << c.ele);
    {
      RecordingGl gl;
      EXPECT_TRUE(r.PolyDrum(c.p0, c.dir, vctr3(1, 0, 0), 20, 0.5, 30, c.circle, c.ele));
    }
    // An element count of 0 leaves the choice to the drum, and 12 sides are expected then.
    const int ele = c.ele > 0 ? c.ele : 12;
    // One polygon for each side plus two lids: 7 elements give 9 polygons. The indexing below
    // relies on the sides coming first.
    ASSERT_EQ(polygons.size(), static_cast<size_t>(ele + 2));
    const vctr3 u = c.dir.one(true);
    for (int i = 0; i < ele; ++i) {
      const Polygon& side = polygons[i];
      ASSERT_EQ(side.vertices.size(), 5u);
      vctr3 out = Centre(side.vertices) - c.p0;
      out = out - u * (out * u);
      // Only the sign is checked, since on an ellipse the normal need not line up with the
      // direction from the axis.
      EXPECT_GT(side.normals[0] * out, 0);  // radial
      EXPECT_GT(OrderNormal(side.vertices) * out, 0) << "side " << i;
    }
    const Polygon& first = polygons[ele];
    const Polygon& second = polygons[ele + 1];
    ASSERT_EQ(first.vertices.size(), static_cast<size_t>(ele + 1));
    ASSERT_EQ(second.vertices.size(), static_cast<size_t>(ele + 1));
    // The first lid faces against the axis and the second along it. For dir (1, 2, -2), of length
    // 3, the axis u is (1/3, 2/3, -2/3).
    EXPECT_NEAR(first.normals[0] * u, -1, 1e-12);
    EXPECT_NEAR(second.normals[0] * u, 1, 1e-12);
    EXPECT_NEAR((Centre(first.vertices) - c.p0) * u, -15, 1e-9);
    EXPECT_NEAR((Centre(second.vertices) - c.p0) * u, 15, 1e-9);
    EXPECT_LT(OrderNormal(first.vertices) * u, 0);
    EXPECT_GT(OrderNormal(second.vertices) * u, 0);
  }
}

// Opens the state word to switch the line-top light.
class LineRenderer : public STREAM3D {
 public:
  // Changes this one bit and keeps the rest: state 0x05 becomes 0x1005 when on and 0x05 again when
  // off.
  void TopLight(bool on) { S3DState = on ? S3DState | S3D_LINETOPLIGHT : S3DState & ~S3D_LINETOPLIGHT; }
};

TEST_F(GLCallsTest, LineFromAboveLightPutsLightZeroBack) {
  LineRenderer r;
  // A position unlike the overhead one, so the second light call can only match if the stored
  // values were sent again.
  r.Lights().GetLight(0).SetPosition(1, 2, 3, 0);
  struct Case {
    bool topLight;
    size_t calls;
  } cases[] = {{true, 2}, {false, 0}};
  // Both cases use the same renderer, so the second also shows that clearing the bit stops the
  // light calls.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.topLight);
    r.TopLight(c.topLight);
    {
      RecordingGl gl;
      EXPECT_TRUE(r.OglLine(vctr3(0, 0, 0), vctr3(10, 0, 0)));
    }
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].mode, static_cast<GLenum>(GL_LINES));
    ASSERT_EQ(polygons[0].normals.size(), 2u);
    for (const vctr3& n : polygons[0].normals) EXPECT_EQ((n - vctr3(0, 1, 0)).norm(true), 0.0);
    ASSERT_EQ(lightCalls.size(), c.calls);
    // With the bit off there are no light calls, and the indexing below would run past the empty
    // list.
    if (c.calls == 0) continue;
    // The light first goes high up on +y, the direction of the line's normals, as a point light
    // with w = 1. The stored position then follows with its own w of 0.
    const float high[4] = {0, 1000000, 0, 1}, stored[4] = {1, 2, 3, 0};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(lightCalls[0].v[k], high[k]);
      EXPECT_EQ(lightCalls[1].v[k], stored[k]);
    }
    for (const LightCall& l : lightCalls) {
      EXPECT_EQ(l.light, static_cast<GLenum>(GL_LIGHT0));
      EXPECT_EQ(l.pname, static_cast<GLenum>(GL_POSITION));
    }
  }
}

}  // namespace
