#include <sstream>

#include "platform/base/profile.h"

#include "ogl/stream3d.h"
#include "ogl/tests/harness.h"

namespace {

// Opens the protected settings for the checks.
class Renderer : public STREAM3D {
 public:
  using STREAM3D::def_material_specular;
  using STREAM3D::FrontFace;
  using STREAM3D::TeapotColor;
  using STREAM3D::TeapotSize;
};

class SettingsTest : public ErrorFileTest {
 protected:
  static std::string Ini() { return robottest::ReadFile("STRM3D.INI"); }
  static void WriteIni(const std::string& text) { robottest::WriteFile("STRM3D.INI", text); }
  static std::string Data(const std::string& name) { return robottest::ReadFile(std::string(TEST_DATA_DIR) + "/" + name); }
  static bool Has(const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
  }
};

TEST_F(SettingsTest, MissingFileIsWrittenWholeWithDefaults) {
  Renderer r;
  EXPECT_EQ(Ini(), Data("strm3d_default.ini"));
  EXPECT_EQ(r.GetState() & (S3D_SETTINGS | S3D_RGBPALETTE | S3D_PIXELFORMAT | S3D_PALCHANGED | S3D_QUERYPALETTE |
                            S3D_DRUMSTRIP | S3D_LINETOPLIGHT | S3D_DEBAG),
            S3D_SETTINGS | S3D_RGBPALETTE | S3D_PIXELFORMAT | S3D_PALCHANGED | S3D_QUERYPALETTE | S3D_DRUMSTRIP |
                S3D_LINETOPLIGHT);
  EXPECT_DOUBLE_EQ(r.GetEye().z, 1000.0);
  EXPECT_DOUBLE_EQ(r.GetFovy(), 23.0);
  EXPECT_EQ(r.Lights().Count(), 1);
  EXPECT_EQ(r.GetEllipseEllement(), 12);
  EXPECT_EQ(GetDishElement(), 12);
  EXPECT_FLOAT_EQ(r.Lights().GetLight(0).GetDiffuse()[0], 0.7f);
  EXPECT_FLOAT_EQ(r.Lights().GetLight(0).GetPosition()[3], 0.0f);
}

TEST_F(SettingsTest, TheFileRoundTrips) {
  { Renderer first; }
  std::string once = Ini();
  { Renderer second; }
  EXPECT_EQ(Ini(), once);

  // Edited values survive a rebuild in their written forms.
  WriteIni("[PERS]\neye.x=1e3\nFovy=23.7\n[SIGHT]\nlook.x=12.345\n[LIGHT]\ndef_material_specular[0]=0.333\n"
           "[LIGHT0]\nlight_position[0]=2500.9\nlight_position[1]=-40\n");
  Renderer r;
  std::string ini = Ini();
  EXPECT_DOUBLE_EQ(r.GetEye().x, 1000.0);
  EXPECT_DOUBLE_EQ(r.GetFovy(), 23.7);
  EXPECT_DOUBLE_EQ(r.GetLook().x, 12.345);
  EXPECT_FLOAT_EQ(r.def_material_specular[0], 0.333f);
  EXPECT_FLOAT_EQ(r.Lights().GetLight(0).GetPosition()[0], 2500.0f);
  EXPECT_FLOAT_EQ(r.Lights().GetLight(0).GetPosition()[1], -40.0f);
  for (const char* line : {"eye.x=1000.00", "Fovy=23", "look.x=12.35", "def_material_specular[0]=0.33",
                           "light_position[0]=2500", "light_position[1]=-40"})
    EXPECT_TRUE(Has(ini, line)) << line;
  // [SIGHT] stands where the file had it, after [PERS].
  EXPECT_LT(ini.find("[PERS]"), ini.find("[SIGHT]"));
}

TEST_F(SettingsTest, ExtremeValuesAreWrittenBackAsRead) {
  struct Case {
    std::string file;
    const char* written;
  } cases[] = {
      {"[PERS]\nFovy=1e30\n", "Fovy=2147483647"},
      {"[PERS]\nFovy=-1e30\n", "Fovy=-2147483648"},
      {"[PERS]\nFovy=nan\n", "Fovy=0"},
      {"[LIGHT0]\nlight_position[0]=2147483647\n", "light_position[0]=2147483647"},
      {"[LIGHT0]\nlight_position[2]=-2147483648\n", "light_position[2]=-2147483648"},
      {"[PERS]\nFarPlane=1e100\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteIni(c.file);
    { Renderer first; }
    std::string once = Ini();
    if (c.written) {
      EXPECT_TRUE(Has(once, c.written));
    }
    Renderer second;
    EXPECT_EQ(Ini(), once);
    if (!c.written) {
      EXPECT_DOUBLE_EQ(second.GetFarPlane(), 1e100);
    }
  }
}

TEST_F(SettingsTest, ValuesOutOfRangeAreReplaced) {
  struct Case {
    std::string file;
    int lights;
    int dish;
    const char* written;
    bool recorded;
  } cases[] = {
      {"[LIGHT]\nLightNum=12\n", 8, 12, "LightNum=8", true},
      {"[LIGHT]\nLightNum=0\n", 1, 12, "LightNum=1", true},
      {"[LIGHT]\nLightNum=-3\n", 1, 12, "LightNum=1", true},
      {"[LIGHT]\nLightNum=3\n[SHADING]\nDishElement=65548\n", 3, 12, "DishElement=12", false},
      {"[LIGHT]\nLightNum=abc\n", 1, 12, "LightNum=1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteIni(c.file);
    Reopen();
    Renderer r;
    EXPECT_EQ(r.Lights().Count(), c.lights);
    EXPECT_EQ(GetDishElement(), c.dish);
    std::string ini = Ini();
    EXPECT_TRUE(Has(ini, c.written));
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(ini.find("[LIGHT" + std::to_string(i) + "]") != std::string::npos, i < c.lights) << i;
    EXPECT_EQ(Records().find("LightNum=") != std::string::npos, c.recorded);
  }
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(SettingsTest, SwitchesAndDishCountFollowTheFile) {
  WriteIni("[COLOR]\n_bSetupPixelFormat=0\n_CreateRGBPalette=0\n[SHADING]\n_DrmQuidStrip=0\nDishElement=0\n"
           "FrontFace=2305\n[LIGHT]\nLineTopLight=65536\n");
  Renderer off;
  EXPECT_EQ(off.GetState() & (S3D_PIXELFORMAT | S3D_RGBPALETTE | S3D_DRUMSTRIP | S3D_LINETOPLIGHT), 0u);
  EXPECT_EQ(off.GetState() & (S3D_PALCHANGED | S3D_QUERYPALETTE), S3D_PALCHANGED | S3D_QUERYPALETTE);
  EXPECT_EQ(off.FrontFace, 2305);
  // A count of 0 is looked up again at every call.
  EXPECT_EQ(GetDishElement(), 0);
  WritePrivateProfileStringA("SHADING", "DishElement", "20", STRM3D_INI);
  EXPECT_EQ(GetDishElement(), 20);
  EXPECT_EQ(GetDishElement(), 20);

  WritePrivateProfileStringA("COLOR", "_bSetupPixelFormat", "1", STRM3D_INI);
  Renderer on;
  EXPECT_NE(on.GetState() & S3D_PIXELFORMAT, 0u);
}

TEST_F(SettingsTest, TeapotColourTextForms) {
  struct Case {
    std::string text;
    double r, g, b;
    const char* written;
  } cases[] = {
      {"0.5 0.25\t1", 0.5, 0.25, 1, "TeapotColor=0.5\t0.25\t1"},
      {std::string(127, '0'), 1, 1, 1, "TeapotColor=1\t1\t1"},
      {"0.2 x", 0.2, 1, 1, "TeapotColor=0.2\t1\t1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WriteIni("[DEBAG]\nTeapotColor=" + c.text + "\nTeapotSize=7.5\n");
    Renderer r;
    EXPECT_DOUBLE_EQ(r.TeapotColor[0], c.r);
    EXPECT_DOUBLE_EQ(r.TeapotColor[1], c.g);
    EXPECT_DOUBLE_EQ(r.TeapotColor[2], c.b);
    EXPECT_DOUBLE_EQ(r.TeapotSize, 7.5);
    EXPECT_TRUE(Has(Ini(), c.written));
  }
}

TEST_F(SettingsTest, DebugSwitchRedirectsTheErrorFile) {
  WriteIni("[DEBAG]\nDebag=1\n");
  int next = *GetHarlicNo();
  {
    Renderer r;
    EXPECT_NE(r.GetState() & S3D_DEBAG, 0u);
    GetHarlic() << "\nmarker";
  }
  EXPECT_NE(robottest::ReadFile("str3d" + std::to_string(next) + ".txt").find("marker"), std::string::npos);
  EXPECT_TRUE(Has(Ini(), "Debag=1"));
}

TEST(LightsTest, ArrayNumbersAndIndexes) {
  GLLights lights(3);
  ASSERT_EQ(lights.Count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lights.GetLight(i).GetLightNo(), i);
  EXPECT_EQ(&lights.GetLight(5), &lights.GetLight(0));
  EXPECT_EQ(&lights.GetLight(-1), &lights.GetLight(0));
  EXPECT_TRUE(lights.CreateLight(2));
  EXPECT_EQ(lights.Count(), 2);
  EXPECT_FALSE(lights.CreateLight(9));
  EXPECT_EQ(lights.Count(), 0);

  struct Case {
    unsigned number;
    int index;
  } cases[] = {{0x4000, 0}, {0x4006, 6}, {0x4007, 7}, {0x4008, 0}, {5, 0}};
  for (const Case& c : cases) EXPECT_EQ(GLLight(c.number).GetLightNo(), c.index) << c.number;

  GLLight l(0x4001);
  EXPECT_TRUE(l.SetPosition(1, 2, 3, 0));
  EXPECT_FLOAT_EQ(l.GetPosition()[2], 3.0f);
}

}  // namespace
