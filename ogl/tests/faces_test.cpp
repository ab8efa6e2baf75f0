// The polygons the pillar and the drum send: recorded by swapping the bound
// GL entries, so winding and normals are checked exactly.
#include <vector>

#include "ogl/tests/harness.h"
#include "win3d/solids.h"

namespace {

// Keeps one run from glBegin to glEnd as the solid sent it. The two lists grow together, so
// normals[i] is the normal that was in force when vertices[i] arrived. A test draws inside a
// RecordingGl scope and reads these records after the scope has closed.
struct Polygon {
  GLenum mode;
  std::vector<vctr3> normals;
  std::vector<vctr3> vertices;
};

// The recorder's lambdas capture nothing, so what they write has to live at namespace scope. Each
// new RecordingGl empties the list, and the results stay readable until then.
std::vector<Polygon> polygons;
// Plays the part of OpenGL's current normal: it holds until the next glNormal3d, so one normal
// sent ahead of five vertices is recorded five times.
vctr3 normal;

// Replaces the entries the solids use for as long as it lives.
class RecordingGl {
 public:
  // gl_ copies the bound entries before the body overwrites them. _PtMudGl must be loaded by now,
  // which GLTest::SetUp sees to.
  RecordingGl() : gl_(*_PtMudGl) {
    polygons.clear();
    _PtMudGl->glBegin = [](GLenum m) { polygons.push_back({m, {}, {}}); };
    _PtMudGl->glEnd = [] {};
    _PtMudGl->glNormal3d = [](GLdouble x, GLdouble y, GLdouble z) { normal = vctr3(x, y, z); };
    // Needs a glBegin first, because back() on an empty list is undefined.
    _PtMudGl->glVertex3d = [](GLdouble x, GLdouble y, GLdouble z) {
      polygons.back().normals.push_back(normal);
      polygons.back().vertices.push_back(vctr3(x, y, z));
    };
    _PtMudGl->glGetError = []() -> GLenum { return GL_NO_ERROR; };
  }
  ~RecordingGl() {
    _PtMudGl->glBegin = gl_.glBegin;
    _PtMudGl->glEnd = gl_.glEnd;
    _PtMudGl->glNormal3d = gl_.glNormal3d;
    _PtMudGl->glVertex3d = gl_.glVertex3d;
    _PtMudGl->glGetError = gl_.glGetError;
  }

 private:
  // An entry swapped in the constructor must also be saved here and put back in the destructor, or
  // later tests sharing _PtMudGl would go on calling the lambda.
  struct Saved {
    explicit Saved(const TModuleGl& m)
        : glBegin(m.glBegin), glEnd(m.glEnd), glNormal3d(m.glNormal3d), glVertex3d(m.glVertex3d),
          glGetError(m.glGetError) {}
    decltype(TModuleGl::glBegin) glBegin;
    decltype(TModuleGl::glEnd) glEnd;
    decltype(TModuleGl::glNormal3d) glNormal3d;
    decltype(TModuleGl::glVertex3d) glVertex3d;
    decltype(TModuleGl::glGetError) glGetError;
  } gl_;
};

// The polygon's own normal by its vertex order (Newell), so its sign shows
// the winding: along the outward direction for counter-clockwise seen from
// outside.
vctr3 OrderNormal(const std::vector<vctr3>& v) {
  vctr3 n(0, 0, 0);
  // The closing vertex repeats the first, so stopping one short still covers every edge. The unit
  // square (0,0), (1,0), (1,1), (0,1), (0,0) in the xy plane adds up to (0, 0, 2), twice its area
  // along +z.
  for (size_t i = 0; i + 1 < v.size(); ++i) n = n + exmul(v[i], v[i + 1]);
  return n;
}

vctr3 Centre(const std::vector<vctr3>& v) {
  vctr3 c(0, 0, 0);
  for (size_t i = 0; i + 1 < v.size(); ++i) c = c + v[i];
  // The repeated last vertex is left out: five vertices are averaged over four. The list needs at
  // least two entries.
  return c / static_cast<double>(v.size() - 1);
}

using FacesTest = GLTest;

TEST_F(FacesTest, PillarFacesPointOutwardAndWindByTheirCorners) {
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
  // Pillar centres are the midpoints of their axes: for the slanted one (5+40)/2 = 22.5, (-3+60)/2
  // = 28.5 and (2-20)/2 = -9.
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
      const vctr3 out = (Centre(p.vertices) - c.centre).one(true);
      for (const vctr3& n : p.normals) {
        EXPECT_EQ((n - p.normals[0]).norm(true), 0.0);  // flat
        EXPECT_NEAR(n.norm(true), 1, 1e-12);
        EXPECT_NEAR(n * out, 1, 1e-9);  // square faces: straight outward
      }
      // The cube's order normal points inward, so its -1 turns the product positive, although the
      // normals it sends still point outward.
      EXPECT_GT(c.winding * (OrderNormal(p.vertices) * out), 0);
    }
    // The fourth face takes the third's normal turned round.
    EXPECT_EQ(polygons[3].normals[0].x, -polygons[2].normals[0].x);
    EXPECT_EQ(polygons[3].normals[0].z, -polygons[2].normals[0].z);
  }
}

TEST_F(FacesTest, DrumIsClosedAndWindsOneWayFromOutside) {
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
    const int ele = c.ele > 0 ? c.ele : 12;
    ASSERT_EQ(polygons.size(), static_cast<size_t>(ele + 2));
    const vctr3 u = c.dir.one(true);
    for (int i = 0; i < ele; ++i) {
      const Polygon& side = polygons[i];
      ASSERT_EQ(side.vertices.size(), 5u);
      vctr3 out = Centre(side.vertices) - c.p0;
      // Taking away the part along the axis leaves the purely radial direction.
      out = out - u * (out * u);
      EXPECT_GT(side.normals[0] * out, 0);  // radial
      EXPECT_GT(OrderNormal(side.vertices) * out, 0) << "side " << i;
    }
    const Polygon& first = polygons[ele];
    const Polygon& second = polygons[ele + 1];
    ASSERT_EQ(first.vertices.size(), static_cast<size_t>(ele + 1));
    ASSERT_EQ(second.vertices.size(), static_cast<size_t>(ele + 1));
    EXPECT_NEAR(first.normals[0] * u, -1, 1e-12);
    EXPECT_NEAR(second.normals[0] * u, 1, 1e-12);
    // The lids lie half the height of 30 to either side of p0, the one against the axis first.
    EXPECT_NEAR((Centre(first.vertices) - c.p0) * u, -15, 1e-9);
    EXPECT_NEAR((Centre(second.vertices) - c.p0) * u, 15, 1e-9);
    EXPECT_LT(OrderNormal(first.vertices) * u, 0);
    EXPECT_GT(OrderNormal(second.vertices) * u, 0);
  }
}

}  // namespace
