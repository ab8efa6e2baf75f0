/*
 * Draws shapes in an OpenGL frame and checks the primitives they send. While a scene runs, three
 * entries of the function table _PtMudGl are swapped for hooks that note each call in the log
 * behind gLog and pass it on to the real entry. Draw installs and removes the hooks and returns
 * the log, which the tests compare as a list of modes and vertex counts. Every test is skipped
 * where off-screen OpenGL is not available.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ogl/ogldll.h"
#include "platform/base/profile.h"
#include "platform/gdi/gdi.h"
#include "platform/testing/testing.h"
#include "platform/wgl/wgl.h"
#include "win3d/shapeops.h"
#include "win3d/sheet.h"
#include "win3d/tests/glframe.h"

namespace {

// glBegin ... glEnd groups as the shapes sent them: the mode and the number
// of vertices. The real entries still draw.
struct GlLog {
  std::vector<std::pair<unsigned, int>> groups;
  // Counted over the whole scene, not per group.
  int normals = 0;
};
// The hooks are plain function pointers without a context argument, so they reach the log through
// this global. It is set only while a scene is drawn, and the hooks rely on that.
GlLog* gLog = nullptr;
decltype(TModuleGl::glBegin) realBegin;
decltype(TModuleGl::glVertex3d) realVertex;
decltype(TModuleGl::glNormal3d) realNormal;

void LogBegin(GLenum mode) {
  gLog->groups.push_back({mode, 0});
  realBegin(mode);
}
void LogVertex(GLdouble x, GLdouble y, GLdouble z) {
  // A vertex sent before the first glBegin is passed on but not counted, since back() needs a
  // group to exist.
  if (!gLog->groups.empty()) ++gLog->groups.back().second;
  realVertex(x, y, z);
}
void LogNormal(GLdouble x, GLdouble y, GLdouble z) {
  ++gLog->normals;
  realNormal(x, y, z);
}

class ShapesGl : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!platform::OpenGLAvailable()) GTEST_SKIP() << "no off-screen OpenGL";
    // Draw reads and writes the function table, so it must be there first. Once loaded it serves
    // the later tests too.
    if (!_PtMudGl) {
      ASSERT_TRUE(SetupOpengl());
    }
  }
  // Draws inside one frame of an OpenGL display and logs the groups.
  GlLog Draw(const std::function<void(Display&)>& scene, bool strip = true) {
    // Written on each call, so a test that asked for separate sides does not change the next one.
    WritePrivateProfileStringA("SHADING", "_DrmQuidStrip", strip ? "1" : "0", STRM3D_INI);
    GlLog log;
    DrawGlFrame(vctr3(0, 300, -1500), [&](Display& d) {
      // The log is set before the hooks go in, and the real entries return before it is cleared,
      // because a hook called without a log would follow a null pointer.
      gLog = &log;
      realBegin = _PtMudGl->glBegin;
      realVertex = _PtMudGl->glVertex3d;
      realNormal = _PtMudGl->glNormal3d;
      _PtMudGl->glBegin = LogBegin;
      _PtMudGl->glVertex3d = LogVertex;
      _PtMudGl->glNormal3d = LogNormal;
      scene(d);
      _PtMudGl->glBegin = realBegin;
      _PtMudGl->glVertex3d = realVertex;
      _PtMudGl->glNormal3d = realNormal;
      gLog = nullptr;
    });
    return log;
  }
};

using Groups = std::vector<std::pair<unsigned, int>>;

TEST_F(ShapesGl, DrumsAreAStripOrOnePolygonPerSide) {
  Dish base(TColor::LtBlue, vctra(0, 0, 0), vctri(0, 1, 0), vctri(1, 0, 0), 100, 1, 6);
  Drum drum(TColor::LtBlue, base, 200.0, DRUM_BASECAP | DRUM_TOPCAP);
  auto strip = Draw([&](Display& d) { d << drum; });
  // The strip has two vertices at each of the 6 rim points and closes with the first pair: 2 * 7 =
  // 14. Each cap has 6 + 1 = 7. One normal per vertex gives 14 + 7 + 7 = 28.
  EXPECT_EQ(strip.groups, (Groups{{GL_QUAD_STRIP, 14}, {GL_POLYGON, 7}, {GL_POLYGON, 7}}));
  EXPECT_EQ(strip.normals, 28);
  EXPECT_TRUE(drum.flag.Test(DRUM_DRAWN));

  drum.flag.Clear(DRUM_TOPCAP);
  auto sides = Draw([&](Display& d) { d << drum; }, false);
  // Without the strip each of the 6 sides is a polygon of its own, with one vertex more than its
  // four corners; the base cap comes last.
  Groups expected(6, {GL_POLYGON, 5});
  expected.push_back({GL_POLYGON, 7});
  EXPECT_EQ(sides.groups, expected);
}

TEST_F(ShapesGl, ATubeOfThreeDishesIsTwoCappedDrums) {
  Tube t(TColor::LtRed, 3);
  for (int i = 0; i < 3; ++i)
    t.GetDish(i)->Init(vctra(0, 100.0 * i, 0), vctri(0, 1, 0), vctri(1, 0, 0), 50, 1, 8);
  auto log = Draw([&](Display& d) { d << t; });
  // First segment: strip and base cap; second: strip and top cap.
  EXPECT_EQ(log.groups, (Groups{{GL_QUAD_STRIP, 18}, {GL_POLYGON, 9}, {GL_QUAD_STRIP, 18}, {GL_POLYGON, 9}}));
}

TEST_F(ShapesGl, ADishCountThatCannotDrawKeepsTwelveWithOneBox) {
  for (const char* bad : {"0", "65535"}) {
    SCOPED_TRACE(bad);
    robottest::WriteFile("STRM3D.INI", std::string("[SHADING]\nDishElement=") + bad + "\n");
    // The boxes of the previous pass are dropped, so the count of one below holds for each bad
    // value separately.
    robottest::Boxes().Clear();
    robottest::Boxes().Push(IDOK);
    // The dishes ask for 0 rim points, which leaves the count to the setting. Falling back to
    // twelve gives strips of 2 * 13 = 26 and caps of 13.
    Tube t(TColor::LtRed, 3);
    for (int i = 0; i < 3; ++i)
      t.GetDish(i)->Init(vctra(0, 100.0 * i, 0), vctri(0, 1, 0), vctri(1, 0, 0), 50, 1, 0);
    GlLog log;
    // Only the last frame's log is kept; the earlier frames are there to show that the box does
    // not come up again.
    for (int frame = 0; frame < 3; ++frame) log = Draw([&](Display& d) { d << t; });
    EXPECT_EQ(log.groups, (Groups{{GL_QUAD_STRIP, 26}, {GL_POLYGON, 13}, {GL_QUAD_STRIP, 26}, {GL_POLYGON, 13}}));
    ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
    EXPECT_NE(robottest::Boxes().Boxes()[0].text.find("DishElement"), std::string::npos);
  }
}

TEST_F(ShapesGl, PillarsBoxesAndPlanesGoToTheRenderer) {
  Piller p(TColor::LtRed, vctr3(0, 0, 0), vctr3(0, 300, 0), vctr3(1, 0, 0), 50);
  HighSpeedPiller fast(p);
  Box b(TColor::LtRed, 100, 100, 100);
  Plane cw(vctra(0, 0, 0), vctra(0, 0, 100), vctra(100, 0, 0));
  // The plane must come last, because the check below looks at the final group only.
  auto log = Draw([&](Display& d) { d << p << fast << b << cw; });
  ASSERT_FALSE(log.groups.empty());
  EXPECT_EQ(log.groups.back(), (std::pair<unsigned, int>{GL_POLYGON, 3}));
  // One upward normal per corner, whatever the winding.
  EXPECT_EQ(cw.Normal(), vctr3(0, 1, 0));
  // The edge product of the first plane points to +y and that of this one to -y, so the equal
  // normals show that the direction is corrected.
  Plane ccw(vctra(0, 0, 0), vctra(100, 0, 0), vctra(0, 0, 100));
  EXPECT_EQ(ccw.Normal(), vctr3(0, 1, 0));
}

TEST_F(ShapesGl, ADishRimIsDrawnTheGdiWayEvenOnOpenGL) {
  Dish rim(TColor::LtBlue, vctra(0, 0, 0), vctri(0, 0, 1), vctri(1, 0, 0), 100, 1, 4);
  HDC rec = platform::CreateRecordingDC(100, 100);
  auto log = Draw([&](Display& d) {
    // The recording context replaces the frame's own, so that GDI lines can be read back.
    d.SetHDC(rec);
    d << rim;
  });
  EXPECT_TRUE(log.groups.empty());
  std::vector<std::vector<long long>> lines;
  for (const auto& c : platform::Recorded(rec))
    if (c.name == "LineTo") lines.push_back(c.args);
  // The unprojected x and y of the rim points.
  EXPECT_EQ(lines, (std::vector<std::vector<long long>>{{0, -100}, {-100, 0}, {0, 100}, {100, 0}}));
  DeleteDC(rec);
}

}  // namespace
