/*
 * Checks how the renderer's constructor takes its settings from STRM3D.INI and what it leaves in
 * that file. A test puts a file in place, or none, then constructs a Renderer and compares three
 * things: the values in force, the text of the file and the message boxes. Constructing a second
 * Renderer plays the next start of the program, which must find the same values and change
 * nothing. The dish element count and the memory of problems already shown outlive a single
 * renderer. The last test covers the light array alone and needs no file.
 */
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "platform/base/profile.h"

#include "ogl/stream3d.h"
#include "ogl/tests/harness.h"
#include "platform/testing/savefault.h"

namespace {

// Opens the protected settings for the checks.
class Renderer : public STREAM3D {
 public:
  using STREAM3D::ClearDepth;
  using STREAM3D::CullFace;
  using STREAM3D::def_mat_shininess;
  using STREAM3D::def_material_diffuse;
  using STREAM3D::def_material_specular;
  using STREAM3D::FrontFace;
  using STREAM3D::light_ambient;
  using STREAM3D::PolygonModeBack;
  using STREAM3D::PolygonModeFront;
  using STREAM3D::PolygonModeFrontBack;
  using STREAM3D::Smooth;
  using STREAM3D::TeapotColor;
  using STREAM3D::TeapotSize;
};

// Reads and writes the settings file by its bare name, so it works in the current directory, while
// the expected texts come from the test data directory.
class SettingsTest : public ErrorFileTest {
 protected:
  static std::string Ini() { return robottest::ReadFile("STRM3D.INI"); }
  static void WriteIni(const std::string& text) { robottest::WriteFile("STRM3D.INI", text); }
  static std::string Data(const std::string& name) { return robottest::ReadFile(std::string(TEST_DATA_DIR) + "/" + name); }
  // Matches a whole line only: the break put in front lets the first line match, and the one
  // behind keeps "Fovy=23" from matching "Fovy=23.7". A last line without a line break is not
  // found.
  static bool Has(const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
  }
};

TEST_F(SettingsTest, MissingFileIsWrittenWholeWithDefaults) {
  Renderer r;
  EXPECT_EQ(Ini(), Data("strm3d_default.ini"));
  // The debug bit is in the mask but not in the expected value, so this also checks that debugging
  // is off by default.
  EXPECT_EQ(r.GetState() & (S3D_SETTINGS | S3D_RGBPALETTE | S3D_PIXELFORMAT | S3D_PALCHANGED | S3D_QUERYPALETTE |
                            S3D_DRUMSTRIP | S3D_LINETOPLIGHT | S3D_DEBAG),
            S3D_SETTINGS | S3D_RGBPALETTE | S3D_PIXELFORMAT | S3D_PALCHANGED | S3D_QUERYPALETTE | S3D_DRUMSTRIP |
                S3D_LINETOPLIGHT);
  EXPECT_DOUBLE_EQ(r.GetEye().z, 1000.0);
  EXPECT_DOUBLE_EQ(r.GetFovy(), 23.0);
  EXPECT_EQ(r.Lights().Count(), 1);
  EXPECT_EQ(r.GetEllipseEllement(), 12);
  // The count is read without a renderer: there is one for the whole program, set by the renderer
  // constructed last.
  EXPECT_EQ(GetDishElement(), 12);
  EXPECT_FLOAT_EQ(r.Lights().GetLight(0).GetDiffuse()[0], 0.7f);
  EXPECT_FLOAT_EQ(r.Lights().GetLight(0).GetPosition()[3], 0.0f);
}

TEST_F(SettingsTest, TheFileRoundTrips) {
  { Renderer first; }
  // The file is complete once the first constructor has run, so the second start has nothing to
  // add and must reproduce it byte for byte.
  std::string once = Ini();
  { Renderer second; }
  EXPECT_EQ(Ini(), once);

  // What the user wrote stays in the user's own forms, also where the
  // renderer takes less of it (a position is a whole number).
  WriteIni("[PERS]\neye.x=1e3\nFovy=23\n[SIGHT]\nlook.x=12.5\n[LIGHT0]\nlight_position[0]=2500.9\n"
           "light_position[1]=-40\n");
  Renderer r;
  std::string ini = Ini();
  EXPECT_DOUBLE_EQ(r.GetEye().x, 1000.0);
  EXPECT_DOUBLE_EQ(r.GetFovy(), 23.0);
  EXPECT_DOUBLE_EQ(r.GetLook().x, 12.5);
  EXPECT_FLOAT_EQ(r.Lights().GetLight(0).GetPosition()[0], 2500.0f);
  EXPECT_FLOAT_EQ(r.Lights().GetLight(0).GetPosition()[1], -40.0f);
  for (const char* line : {"eye.x=1e3", "Fovy=23", "look.x=12.5", "light_position[0]=2500.9", "light_position[1]=-40"})
    EXPECT_TRUE(Has(ini, line)) << line;
  // [SIGHT] stands where the file had it, after [PERS].
  EXPECT_LT(ini.find("[PERS]"), ini.find("[SIGHT]"));
}

// Every value the user wrote stays in the file as written, the next start
// reads the same value without a box, and leaves the file as it is.
TEST_F(SettingsTest, AValueWrittenBackReadsBackAsTheSameValue) {
  struct Case {
    std::string file;
    std::function<double(Renderer&)> value;
    // Compared exactly, so it has to carry the precision the renderer stores. A float setting
    // needs 0.333f, since 0.333 as a double is a different number, and 2147483647 held in a float
    // becomes 2147483648.
    double expected;
  } cases[] = {
      {"[PERS]\nFovy=0.5\n", [](Renderer& r) { return r.GetFovy(); }, 0.5},
      {"[PERS]\nFovy=23.7\n", [](Renderer& r) { return r.GetFovy(); }, 23.7},
      {"[PERS]\nFovy=179.5\n", [](Renderer& r) { return r.GetFovy(); }, 179.5},
      {"[PERS]\nNearPlane=0.001\n", [](Renderer& r) { return r.GetNearPlane(); }, 0.001},
      {"[PERS]\nNearPlane=0.001\nFarPlane=0.004\n", [](Renderer& r) { return r.GetFarPlane(); }, 0.004},
      {"[PERS]\nFarPlane=1e100\n", [](Renderer& r) { return r.GetFarPlane(); }, 1e100},
      {"[SIGHT]\nlook.x=12.345\n", [](Renderer& r) { return r.GetLook().x; }, 12.345},
      {"[DEPTH]\nClearDepth=0.999\n", [](Renderer& r) { return r.ClearDepth; }, 0.999},
      {"[LIGHT]\ndef_material_specular[0]=0.333\n", [](Renderer& r) { return r.def_material_specular[0]; },
       0.333f},
      {"[LIGHT]\ndef_mat_shininess[0]=128\n", [](Renderer& r) { return r.def_mat_shininess[0]; }, 128},
      {"[LIGHT]\nlight_ambient[2]=3e38\n", [](Renderer& r) { return r.light_ambient[2]; }, 3e38f},
      {"[LIGHT0]\nlight_diffuse[1]=0.125\n", [](Renderer& r) { return r.Lights().GetLight(0).GetDiffuse()[1]; },
       0.125},
      {"[LIGHT0]\nQuadraticAtt=0.0001\n",
       [](Renderer& r) { return r.Lights().GetLight(0).GetQuadraticAtt(); }, 0.0001f},
      {"[LIGHT0]\nlight_position[0]=2147483647\n",
       [](Renderer& r) { return r.Lights().GetLight(0).GetPosition()[0]; }, 2147483648.0},
      {"[LIGHT0]\nlight_position[2]=-2147483648\n",
       [](Renderer& r) { return r.Lights().GetLight(0).GetPosition()[2]; }, -2147483648.0},
      {"[DEBAG]\nTeapotColor=0.1234567 1 1\n", [](Renderer& r) { return r.TeapotColor[0]; }, 0.1234567},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteIni(c.file);
    {
      Renderer first;
      EXPECT_EQ(c.value(first), c.expected);
    }
    const std::string once = Ini();
    // Cuts off the section header and the final line break: in "[PERS]\nFovy=0.5\n" the text
    // starts at 7 and is 16 - 1 - 7 = 8 characters long, "Fovy=0.5". Where a case has two keys,
    // they must still stand next to each other in the file.
    const size_t lines = c.file.find('\n') + 1;
    EXPECT_TRUE(Has(once, c.file.substr(lines, c.file.size() - 1 - lines))) << once;
    Renderer second;
    EXPECT_EQ(c.value(second), c.expected);
    EXPECT_EQ(Ini(), once);
  }
  // Checked after the loop, so it covers both starts of every case.
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

// A value OpenGL or the drawing code cannot use keeps its default, the user's
// text stays in the file as it was, and one box names the file, the key and
// the default in force.
TEST_F(SettingsTest, BadValuesKeepTheirDefaultsWithOneBox) {
  // The cases cover text that is no number, numbers with something left over such as "150,5" or
  // "12abc", an empty value, nan and inf, and numbers outside the range of their key. A list with
  // one bad component is refused as a whole: "0.2 x" does not even set the first colour.
  struct Case {
    std::string line;  // in its section
    const char* def;   // as the box gives it
    std::function<bool(Renderer&)> defaultInForce;
  } cases[] = {
      {"[SHADING]\nCullFace=5", "1029", [](Renderer& r) { return r.CullFace == 1029; }},
      {"[SHADING]\nCullFace=abc", "1029", [](Renderer& r) { return r.CullFace == 1029; }},
      {"[SHADING]\nFrontFace=0", "2304", [](Renderer& r) { return r.FrontFace == 2304; }},
      {"[SHADING]\nPolygonModeFront=1", "6914", [](Renderer& r) { return r.PolygonModeFront == 6914; }},
      {"[SHADING]\nPolygonModeBack=6915", "6913", [](Renderer& r) { return r.PolygonModeBack == 6913; }},
      {"[SHADING]\nPolygonModeFrontBack=-1", "6914", [](Renderer& r) { return r.PolygonModeFrontBack == 6914; }},
      {"[SHADING]\nSmooth=yes", "1", [](Renderer& r) { return r.Smooth == 1; }},
      {"[SHADING]\nDishElement=0", "12", [](Renderer&) { return GetDishElement() == 12; }},
      {"[SHADING]\nDishElement=65535", "12", [](Renderer&) { return GetDishElement() == 12; }},
      {"[PERS]\nFovy=nan", "23", [](Renderer& r) { return r.GetFovy() == 23.0; }},
      {"[PERS]\nFovy=1e30", "23", [](Renderer& r) { return r.GetFovy() == 23.0; }},
      {"[PERS]\nFovy=-5", "23", [](Renderer& r) { return r.GetFovy() == 23.0; }},
      {"[PERS]\nNearPlane=0", "100", [](Renderer& r) { return r.GetNearPlane() == 100.0; }},
      {"[PERS]\nFarPlane=inf", "1000000", [](Renderer& r) { return r.GetFarPlane() == 1000000.0; }},
      {"[PERS]\neye.x=150,5", "200", [](Renderer& r) { return r.GetEye().x == 200.0; }},
      {"[PERS]\neye.x=0x10", "200", [](Renderer& r) { return r.GetEye().x == 200.0; }},
      {"[PERS]\neye.x=12abc", "200", [](Renderer& r) { return r.GetEye().x == 200.0; }},
      {"[DEBAG]\nTeapotColor=0,5 1 1", "1", [](Renderer& r) { return r.TeapotColor[0] == 1.0; }},
      {"[DEBAG]\nTeapotColor=0.2 x", "1", [](Renderer& r) { return r.TeapotColor[0] == 1.0; }},
      {"[SIGHT]\nlook.y=", "0", [](Renderer& r) { return r.GetLook().y == 0.0; }},
      {"[DEPTH]\nClearDepth=2", "1", [](Renderer& r) { return r.ClearDepth == 1.0; }},
      {"[LIGHT]\nLightNum=12", "1", [](Renderer& r) { return r.Lights().Count() == 1; }},
      {"[LIGHT]\nLightNum=0", "1", [](Renderer& r) { return r.Lights().Count() == 1; }},
      {"[LIGHT]\nlight_ambient[1]=0.1.2", "0.1", [](Renderer& r) { return r.light_ambient[1] == 0.1f; }},
      // OpenGL takes a shininess of 0 to 128 and every value as a float.
      {"[LIGHT]\ndef_mat_shininess[0]=128.5", "1", [](Renderer& r) { return r.def_mat_shininess[0] == 1.0f; }},
      {"[LIGHT]\ndef_mat_shininess[0]=-0.5", "1", [](Renderer& r) { return r.def_mat_shininess[0] == 1.0f; }},
      {"[LIGHT]\nlight_ambient[0]=1e39", "0.1", [](Renderer& r) { return r.light_ambient[0] == 0.1f; }},
      {"[LIGHT]\ndef_material_diffuse[2]=-4e38", "1", [](Renderer& r) { return r.def_material_diffuse[2] == 1.0f; }},
      {"[LIGHT0]\nlight_specular[0]=1e39", "0.4",
       [](Renderer& r) { return r.Lights().GetLight(0).GetSpecular()[0] == 0.4f; }},
      {"[LIGHT0]\nConstantAtt=1e39", "1", [](Renderer& r) { return r.Lights().GetLight(0).GetConstantAtt() == 1.0; }},
      {"[LIGHT0]\nLinearAtt=-1", "0", [](Renderer& r) { return r.Lights().GetLight(0).GetLinearAtt() == 0.0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Splits "[PERS]\nFovy=nan" into the section "[PERS]", the line "Fovy=nan" and the key "Fovy".
    // The box is expected to show them as "[PERS] Fovy=nan", followed by the default.
    const std::string section = c.line.substr(0, c.line.find('\n'));
    const std::string line = c.line.substr(c.line.find('\n') + 1);
    const std::string key = line.substr(0, line.find('='));
    WriteIni(c.line + "\n");
    // The list still holds the box of the previous case. It is emptied and a single answer queued,
    // so the count below belongs to this case alone.
    robottest::Boxes().Clear();
    robottest::Boxes().Push(IDOK);
    {
      Renderer r;
      EXPECT_TRUE(c.defaultInForce(r));
    }
    ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
    const std::string& text = robottest::Boxes().Boxes()[0].text;
    EXPECT_NE(text.find("STRM3D.INI"), std::string::npos) << text;
    EXPECT_NE(text.find(section + " " + line + "  (既定値 " + c.def + ")"), std::string::npos) << text;
    // The user's text is not replaced by the default.
    const std::string ini = Ini();
    EXPECT_TRUE(Has(ini, line)) << ini;
    // A default added as a second entry beside the user's line would make this 2. The "=" belongs
    // to the search text so that PolygonModeFront does not also count PolygonModeFrontBack.
    EXPECT_EQ(Count(ini, key + "="), 1);
    // The same problem is not shown again for the next view.
    Renderer again;
    // No second answer was queued. What has been shown is remembered beyond the life of a
    // renderer, but per problem, since each case of the table still gets its own box.
    EXPECT_EQ(robottest::Boxes().Boxes().size(), 1u);
    EXPECT_EQ(Ini(), ini);
  }
}

// The large file starts with a valid Fovy=40 and continues with a comment of 2 MiB. Getting 23
// therefore shows that nothing is taken from a file that is refused, not even the part that could
// be read.
TEST_F(SettingsTest, AFileThatCannotBeReadGivesTheDefaultsAndStaysUntouched) {
  struct Case {
    const char* why;
    std::function<void()> make;
    const char* shown;
  } cases[] = {
      {"far too large",
       [] { robottest::WriteFile("STRM3D.INI", "[PERS]\nFovy=40\n" + std::string(2u << 20, ';') + "\n"); },
       "大きすぎます"},
      {"a folder", [] { std::filesystem::create_directory("STRM3D.INI"); }, "読み取れません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Removes a file as well as a folder. Without it the file of the first case would be in the
    // way of the folder of the second.
    std::filesystem::remove_all("STRM3D.INI");
    c.make();
    // A folder has no text to compare. The empty string marks that case, and the comparison below
    // is skipped for it.
    const std::string before = std::filesystem::is_regular_file("STRM3D.INI") ? Ini() : "";
    robottest::Boxes().Clear();
    robottest::Boxes().Push(IDOK);
    Renderer r;
    EXPECT_DOUBLE_EQ(r.GetFovy(), 23.0);
    ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
    EXPECT_NE(robottest::Boxes().Boxes()[0].text.find("STRM3D.INI"), std::string::npos);
    EXPECT_NE(robottest::Boxes().Boxes()[0].text.find(c.shown), std::string::npos);
    if (!before.empty()) {
      EXPECT_EQ(Ini(), before);
    }
  }
  // The last case leaves a folder under the file's name; removing it makes the name usable again.
  std::filesystem::remove_all("STRM3D.INI");
}

TEST_F(SettingsTest, AFileWithNothingToChangeIsNotWrittenAgain) {
  { Renderer first; }
  struct stat before;
  // Taken between the two starts: the first has just written a complete file, so the second finds
  // every key present.
  ASSERT_EQ(::stat("STRM3D.INI", &before), 0);
  { Renderer second; }
  struct stat after;
  ASSERT_EQ(::stat("STRM3D.INI", &after), 0);
  // Every save makes a new file: the same inode means no save.
  EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST_F(SettingsTest, AFailedSaveOfTheSettingsLeavesTheFileAndSaysSoOnce) {
  // Only one key is present, so the constructor has defaults to add and must try to save. The
  // Windows line ends have to survive the failed attempt as well.
  const std::string old = "[PERS]\r\nFovy=30.5\r\n";
  robottest::ExpectFailedSavesKeep("STRM3D.INI", old, [] {
    Renderer r;
    return false;
  }, 1, "STRM3D.INI");
}

TEST_F(SettingsTest, AWordTakenInItsSixteenBitsStaysAsWritten) {
  // 65548 is 12 in the 16 bits the count is kept in.
  WriteIni("[LIGHT]\nLightNum=3\n[SHADING]\nDishElement=65548\n");
  Renderer r;
  // The number of lights also decides which sections are written: with 3, [LIGHT0] to [LIGHT2]
  // appear and [LIGHT3] to [LIGHT7] do not.
  EXPECT_EQ(r.Lights().Count(), 3);
  EXPECT_EQ(GetDishElement(), 12);
  std::string ini = Ini();
  EXPECT_TRUE(Has(ini, "DishElement=65548"));
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(ini.find("[LIGHT" + std::to_string(i) + "]") != std::string::npos, i < 3) << i;
  // The value is judged after the cut to 16 bits. 65548 becomes an acceptable 12 and raises no
  // box, while 65535 stays 65535 and is refused as a bad value.
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(SettingsTest, SwitchesAndDishCountFollowTheFile) {
  // All the switches are on by default, so a cleared bit proves that the file was followed.
  // LineTopLight=65536 has only zeros in its low 16 bits and therefore also means off.
  WriteIni("[COLOR]\n_bSetupPixelFormat=0\n_CreateRGBPalette=0\n[SHADING]\n_DrmQuidStrip=0\nDishElement=20\n"
           "FrontFace=2305\n[LIGHT]\nLineTopLight=65536\n");
  Renderer off;
  EXPECT_EQ(off.GetState() & (S3D_PIXELFORMAT | S3D_RGBPALETTE | S3D_DRUMSTRIP | S3D_LINETOPLIGHT), 0u);
  // Neither of these two is named in the file, so they keep their default although their
  // neighbours in [COLOR] are switched off.
  EXPECT_EQ(off.GetState() & (S3D_PALCHANGED | S3D_QUERYPALETTE), S3D_PALCHANGED | S3D_QUERYPALETTE);
  EXPECT_EQ(off.FrontFace, 2305);
  EXPECT_EQ(GetDishElement(), 20);

  // Changes one key in the existing file. A renderer constructed afterwards picks it up.
  WritePrivateProfileStringA("COLOR", "_bSetupPixelFormat", "1", STRM3D_INI);
  Renderer on;
  EXPECT_NE(on.GetState() & S3D_PIXELFORMAT, 0u);
}

TEST_F(SettingsTest, TeapotColourTextForms) {
  struct Case {
    std::string text;
    double r, g, b;
  } cases[] = {
      {"0.5 0.25\t1", 0.5, 0.25, 1},
      {std::string(127, '0'), 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WriteIni("[DEBAG]\nTeapotColor=" + c.text + "\nTeapotSize=7.5\n");
    Renderer r;
    // A tab separates the numbers as well as a blank does. The run of 127 zeros is a single number
    // where three are expected: all components stay at 1, and the first does not become 0.
    EXPECT_DOUBLE_EQ(r.TeapotColor[0], c.r);
    EXPECT_DOUBLE_EQ(r.TeapotColor[1], c.g);
    EXPECT_DOUBLE_EQ(r.TeapotColor[2], c.b);
    // The key after the colour is still read correctly, even after the long text.
    EXPECT_DOUBLE_EQ(r.TeapotSize, 7.5);
    EXPECT_TRUE(Has(Ini(), "TeapotColor=" + c.text));
  }
}

TEST_F(SettingsTest, DebugSwitchRedirectsTheErrorFile) {
  WriteIni("[DEBAG]\nDebag=1\n");
  // Read before the renderer exists, since its constructor moves the error output to the file with
  // this number.
  int next = *GetHarlicNo();
  {
    Renderer r;
    EXPECT_NE(r.GetState() & S3D_DEBAG, 0u);
    GetHarlic() << "\nmarker";
  }
  // Read only after the block has ended and the renderer is gone.
  EXPECT_NE(robottest::ReadFile("str3d" + std::to_string(next) + ".txt").find("marker"), std::string::npos);
  EXPECT_TRUE(Has(Ini(), "Debag=1"));
}

TEST(LightsTest, ArrayNumbersAndIndexes) {
  GLLights lights(3);
  ASSERT_EQ(lights.Count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lights.GetLight(i).GetLightNo(), i);
  // An index outside the array, above or below, yields the first light, so the reference is valid
  // as long as there is at least one light.
  EXPECT_EQ(&lights.GetLight(5), &lights.GetLight(0));
  EXPECT_EQ(&lights.GetLight(-1), &lights.GetLight(0));
  EXPECT_TRUE(lights.CreateLight(2));
  EXPECT_EQ(lights.Count(), 2);
  // A refused count does not keep the two lights made before: the array is empty afterwards, and
  // there is no first light left for GetLight to fall back on.
  EXPECT_FALSE(lights.CreateLight(9));
  EXPECT_EQ(lights.Count(), 0);

  struct Case {
    unsigned number;
    int index;
  } cases[] = {{0x4000, 0}, {0x4006, 6}, {0x4007, 7}, {0x4008, 0}, {5, 0}};
  // The index is the distance from GL_LIGHT0, which is 0x4000: 0x4006 gives 6. Numbers outside the
  // eight lights, such as 0x4008 or 5, give 0.
  for (const Case& c : cases) EXPECT_EQ(GLLight(c.number).GetLightNo(), c.index) << c.number;

  GLLight l(0x4001);
  EXPECT_TRUE(l.SetPosition(1, 2, 3, 0));
  EXPECT_FLOAT_EQ(l.GetPosition()[2], 3.0f);
}

}  // namespace
