// Heights of a shaped ground against the triangles the renderer draws: a
// foot stands on the surface the user sees.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ogl/ogldll.h"
#include "platform/testing/testing.h"
#include "platform/wgl/wgl.h"
#include "win3d/display.h"
#include "win3d/ground.h"
#include "win3d/tests/glframe.h"

namespace {

struct Triangle {
  vctr3 p[3];
};

std::vector<Triangle>* gDrawn = nullptr;
std::vector<vctr3> gCorners;
decltype(TModuleGl::glBegin) realBegin;
decltype(TModuleGl::glVertex3d) realVertex;

void LogBegin(GLenum mode) {
  gCorners.clear();
  realBegin(mode);
}
void LogVertex(GLdouble x, GLdouble y, GLdouble z) {
  gCorners.push_back(vctr3(x, y, z));
  if (gCorners.size() == 3) gDrawn->push_back({{gCorners[0], gCorners[1], gCorners[2]}});
  realVertex(x, y, z);
}

// The triangles of one OpenGL frame of the ground.
std::vector<Triangle> DrawnTriangles(Ground& ground) {
  std::vector<Triangle> drawn;
  DrawGlFrame(vctr3(0, 3000, -3000), [&](Display& d) {
    gDrawn = &drawn;
    realBegin = _PtMudGl->glBegin;
    realVertex = _PtMudGl->glVertex3d;
    _PtMudGl->glBegin = LogBegin;
    _PtMudGl->glVertex3d = LogVertex;
    d << ground;
    _PtMudGl->glBegin = realBegin;
    _PtMudGl->glVertex3d = realVertex;
    gDrawn = nullptr;
  });
  return drawn;
}

// A ground file as the program writes it, with random bumps of 0 to 20 mm.
std::string BumpyGroundFile(double unit, double x0, double z0, double x1, double z1, std::mt19937& random) {
  Ground shape(unit, x0, z0, x1, z1);
  std::uniform_real_distribution<double> bump(0, 20);
  std::ostringstream text;
  text << "\nUnit\t" << unit << "\nX0\t" << x0 << "\nZ0\t" << z0 << "\nX1\t" << x1 << "\nZ1\t" << z1
       << "\n\nHeightData\n";
  for (int r = 0; r < shape.Xn; ++r) {
    text << "\n";
    for (int c = 0; c < shape.Zn; ++c) text << bump(random) << "\t";
  }
  return text.str();
}

class GroundHeightDrawn : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!platform::OpenGLAvailable()) GTEST_SKIP() << "no off-screen OpenGL";
    if (!_PtMudGl) {
      ASSERT_TRUE(SetupOpengl());
    }
  }
};

// Points of every drawn triangle (its corners, the middles of its edges and
// random points inside) stand at the triangle's height, and GetHeight_Low
// gives the mean of its corners; on the lattice of Option > Ground, whose
// rows run toward smaller x and z, and on one growing the other way.
TEST_F(GroundHeightDrawn, EveryPointOfADrawnTriangleHasItsHeight) {
  struct Case {
    double x0, z0, x1, z1;
  } cases[] = {{1000, 1000, -1000, -1000}, {-700, -500, 900, 1100}};
  std::mt19937 random(20240611);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x0 << " " << c.z0);
    robottest::WriteFile("bumps.grd", BumpyGroundFile(200, c.x0, c.z0, c.x1, c.z1, random));
    Ground g(200, -2000, -2000, 2000, 2000);
    ASSERT_GT(g.Load("bumps.grd"), 0);
    const std::vector<Triangle> drawn = DrawnTriangles(g);
    ASSERT_EQ(drawn.size(), static_cast<size_t>(2 * (g.Xn - 1) * (g.Zn - 1)));
    std::uniform_real_distribution<double> share(0, 1);
    int off = 0;
    for (const Triangle& t : drawn) {
      const vctr3 &a = t.p[0], &b = t.p[1], &e = t.p[2];
      std::vector<std::pair<double, double>> weights = {{0, 0},     {1, 0},     {0, 1},      {0.5, 0},
                                                        {0, 0.5},   {0.5, 0.5}, {1. / 3, 1. / 3}};
      for (int i = 0; i < 8; ++i) {
        double u = share(random), v = share(random);
        if (u + v > 1) u = 1 - u, v = 1 - v;
        weights.push_back({u, v});
      }
      for (auto [u, v] : weights) {
        const vctr3 p = a + (b - a) * u + (e - a) * v;
        const vctr3 h = g.GetHeight(vctr3(p.x, 500, p.z));
        const double low = g.GetHeight_Low(vctr3(p.x, 500, p.z)).y;
        // Inside a triangle only its own corners count; on its edges and
        // corners the neighbour shares the height.
        const bool inside = u > 1e-6 && v > 1e-6 && u + v < 1 - 1e-6;
        const bool ok = std::fabs(h.y - p.y) < 1e-9 && h.x == p.x && h.z == p.z &&
                        (!inside || std::fabs(low - (a.y + b.y + e.y) / 3) < 1e-9);
        if (!ok && off++ < 5)
          ADD_FAILURE() << "at (" << p.x << ", " << p.z << ") drawn " << p.y << ", answered " << h.y << " and "
                        << low;
      }
    }
    EXPECT_EQ(off, 0);
  }
}

}  // namespace
