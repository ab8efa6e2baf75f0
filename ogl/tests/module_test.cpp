#include "ogl/ogldll.h"

#include "ogl/tests/harness.h"
#include "platform/base/module.h"
#include "platform/wing/wing.h"
#include "win3d/wingmod.h"

namespace {

// A library stays loaded while a module object holds it, and a loaded
// library is found by name whatever the name map says. So each test starts
// and ends with no module objects: the loader sees only what the test maps.
// (The renderer tests of this program load the pair again when they need it.)
class ModuleTest : public ErrorFileTest {
 protected:
  void SetUp() override {
    ErrorFileTest::SetUp();
    ReleaseModules();
  }
  void TearDown() override {
    ReleaseModules();
    platform::MapLibraryName("opengl.dll", "");
    platform::MapLibraryName("glu.dll", "");
    platform::MapLibraryName("opengl32.dll", "libGL.so.1");
    ErrorFileTest::TearDown();
  }
  static void ReleaseModules() {
    delete _PtMudGl;
    delete _PtMudGlu;
    delete _PtWinG;
    _PtMudGl = nullptr;
    _PtMudGlu = nullptr;
    _PtWinG = nullptr;
  }
};

TEST_F(ModuleTest, TakesTheSecondPairWhenTheFirstIsMissing) {
  ASSERT_TRUE(SetupOpengl());
  std::string r = Records();
  EXPECT_NE(r.find("OpenFile(OPENGL_DLL_SGI, &glfile, OF_EXIST)"), std::string::npos);
  EXPECT_NE(r.find("OpenFile(GLU_DLL_SGI, &glufile,OF_EXIST)"), std::string::npos);
  EXPECT_EQ(Count(r, "nErrCode"), 2);
  EXPECT_NE(r.find("\nFind Opengl(95) Module!"), std::string::npos);
  EXPECT_NE(r.find("\nGet Opengl Module!"), std::string::npos);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());

  ASSERT_NE(_PtMudGl, nullptr);
  ASSERT_NE(_PtMudGlu, nullptr);
  EXPECT_EQ(_PtMudGl->Name(), "opengl32.dll");
  // The entries the renderer calls are bound.
  EXPECT_NE(_PtMudGl->glBegin, nullptr);
  EXPECT_NE(_PtMudGl->glGetFloatv, nullptr);
  EXPECT_NE(_PtMudGl->glViewport, nullptr);
  EXPECT_NE(_PtMudGlu->gluLookAt, nullptr);
  EXPECT_NE(_PtMudGlu->gluPerspective, nullptr);
  EXPECT_NE(_PtMudGlu->gluErrorString, nullptr);
  // Extensions this GLU lacks answer through the stand-ins.
  ASSERT_NE(_PtMudGlu->gluNewNurbsTessellatorEXT, nullptr);
  ASSERT_NE(_PtMudGlu->gluDeleteNurbsTessellatorEXT, nullptr);
  ASSERT_NE(_PtMudGlu->gluNurbsCallbackDataEXT, nullptr);
  EXPECT_EQ(_PtMudGlu->gluNewNurbsTessellatorEXT(), nullptr);
}

TEST_F(ModuleTest, PrefersTheFirstPairWhenBothExist) {
  platform::MapLibraryName("opengl.dll", "libGL.so.1");
  platform::MapLibraryName("glu.dll", "libGLU.so.1");
  ASSERT_TRUE(SetupOpengl());
  std::string r = Records();
  EXPECT_NE(r.find("\nFind Opengl(SGI) Module!"), std::string::npos);
  EXPECT_EQ(r.find("OpenFile("), std::string::npos);
  ASSERT_NE(_PtMudGl, nullptr);
  EXPECT_EQ(_PtMudGl->Name(), "opengl.dll");
}

TEST_F(ModuleTest, AHalfPresentFirstPairLeavesTwoRecords) {
  platform::MapLibraryName("opengl.dll", "libGL.so.1");
  ASSERT_TRUE(SetupOpengl());
  std::string r = Records();
  EXPECT_EQ(r.find("OPENGL_DLL_SGI"), std::string::npos);
  EXPECT_NE(r.find("OpenFile(GLU_DLL_SGI, &glufile,OF_EXIST)"), std::string::npos);
  EXPECT_EQ(Count(r, "nErrCode"), 1);
  EXPECT_NE(r.find("Find Opengl(95) Module!"), std::string::npos);
}

TEST_F(ModuleTest, NoPairAtAllFailsWithoutModules) {
  platform::MapLibraryName("opengl32.dll", "libNoSuchGL.so.9");
  EXPECT_FALSE(SetupOpengl());
  EXPECT_EQ(_PtMudGl, nullptr);
  // A record that comes again is written once, and counted when the file closes.
  CloseHarlic();
  EXPECT_EQ(Count(Records(), "nErrCode"), 3);
  EXPECT_EQ(Count(Records(), "\nREPEAT\tCount = 1\t"), 1);
  EXPECT_EQ(Records().find("Get Opengl Module!"), std::string::npos);
}

TEST_F(ModuleTest, WinGModuleBindsTheFiveEntries) {
  platform::RegisterWinG();
  ASSERT_TRUE(SetupWing());
  ASSERT_NE(_PtWinG, nullptr);
  EXPECT_NE(_PtWinG->WinGCreateDC, nullptr);
  EXPECT_NE(_PtWinG->WinGRecommendDIBFormat, nullptr);
  EXPECT_NE(_PtWinG->WinGBitBlt, nullptr);
  EXPECT_NE(_PtWinG->WinGCreateHalftonePalette, nullptr);
  EXPECT_NE(_PtWinG->WinGCreateBitmap, nullptr);
  EXPECT_EQ(Records().find("OpenFile(MODULEWinG"), std::string::npos);
}

TEST_F(ModuleTest, SystemPaletteIsClearedThroughTheScreen) { EXPECT_EQ(ClearSystemPalette(), 1); }

}  // namespace
