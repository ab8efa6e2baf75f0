// The renderer settings file ".\STRM3D.INI": read key by key and written
// straight back, so a missing file or key fills itself with the defaults.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale>
#include <sstream>
#include <string>

#include "diagnostics/harlic.h"
#include "ogl/inifile.h"
#include "ogl/stream3d.h"
#include "platform/base/language.h"
#include "platform/base/numtext.h"
#include "platform/base/profile.h"

using namespace strm3d;

namespace {

// The 3-3-2 palette of the Win32 OpenGL samples: component ramps and the
// twelve static colours it places at their 3-3-2 indices.
constexpr BYTE kThreeTo8[8] = {0, 0111 >> 1, 0222 >> 1, 0333 >> 1, 0444 >> 1, 0555 >> 1, 0666 >> 1, 0377};
// Two bits spread evenly over a byte in steps of 85: 1 gives 85, 2 gives 170, 3 gives 255.
constexpr BYTE kTwoTo8[4] = {0, 0x55, 0xaa, 0xff};
constexpr BYTE kOneTo8[2] = {0, 255};
constexpr int32_t kDefaultOverride[13] = {0, 3, 24, 27, 64, 67, 88, 173, 181, 236, 247, 164, 91};
constexpr PALETTEENTRY kDefaultPalEntry[20] = {
    {0, 0, 0, 0},       {0x80, 0, 0, 0},    {0, 0x80, 0, 0},    {0x80, 0x80, 0, 0}, {0, 0, 0x80, 0},
    {0x80, 0, 0x80, 0}, {0, 0x80, 0x80, 0}, {0xC0, 0xC0, 0xC0, 0}, {192, 220, 192, 0}, {166, 202, 240, 0},
    {255, 251, 240, 0}, {160, 160, 164, 0}, {0x80, 0x80, 0x80, 0}, {0xFF, 0, 0, 0},  {0, 0xFF, 0, 0},
    {0xFF, 0xFF, 0, 0}, {0, 0, 0xFF, 0},    {0xFF, 0, 0xFF, 0}, {0, 0xFF, 0xFF, 0}, {0xFF, 0xFF, 0xFF, 0}};

// Zero means not read yet; the lower limit of 3 keeps a value from the file from looking like
// that.
int dishElementCache = 0;

// ReadWord gets no limits here, so it only keeps the low 16 bits: 65537 in the file is handed on
// as 1.
template <typename T>
void ReadWords(const char* name, T* values, int def, int n) {
  char key[64];
  for (int i = 0; i < n; ++i) {
    std::snprintf(key, sizeof key, "%s[%d]", name, i);
    values[i] = ReadWord("COLOR", key, def);
  }
}

template <typename T>
void WriteWords(const char* name, const T* values, int n) {
  char key[64];
  for (int i = 0; i < n; ++i) {
    std::snprintf(key, sizeof key, "%s[%d]", name, i);
    WriteInt("COLOR", key, values[i]);
  }
}

// White gives "1", tab, "1", tab, "1". The same form serves as default, as value in force and as
// text written, so the three can be compared as strings.
std::string ColourText(const double* c) { return NumberText(c[0]) + '\t' + NumberText(c[1]) + '\t' + NumberText(c[2]); }

}  // namespace

// Fewer rim points make no solid; more only cost memory and time.
constexpr int kDishElementMin = 3;
constexpr int kDishElementMax = 256;

// May run before Init_data: the first call then reads the file for this one key. Limits apply
// after the reduction to 16 bits, so 300 falls back to 12 and is reported, while 65548 becomes 12
// and is accepted.
int GetDishElement() {
  if (dishElementCache == 0) dishElementCache = ReadWord("SHADING", "DishElement", 12, kDishElementMin, kDishElementMax);
  return dishElementCache;
}

void STREAM3D::Init_data() {
  // Held to the end of the function, so the reads and writes below share one copy of the file,
  // with one save and one box. Without it each helper would open and close a session of its own.
  Session settings;
  const double lookDef[3] = {0.0, 0.0, 0.0};
  const double eyeDef[3] = {200.0, 200.0, 1000.0};
  const char* lookKeys[3] = {"look.x", "look.y", "look.z"};
  const char* eyeKeys[3] = {"eye.x", "eye.y", "eye.z"};
  double v[3];
  // v is used again for the eye, so the look point must be set and written back before the next
  // reads.
  for (int i = 0; i < 3; ++i) v[i] = ReadReal("SIGHT", lookKeys[i], lookDef[i]);
  SetLook(vctr3(v[0], v[1], v[2], 1));
  for (int i = 0; i < 3; ++i) WriteReal("SIGHT", lookKeys[i], v[i]);
  for (int i = 0; i < 3; ++i) v[i] = ReadReal("PERS", eyeKeys[i], eyeDef[i]);
  SetEye(vctr3(v[0], v[1], v[2], 1));
  // A missing eye.x is read as 200 and written as "200.00".
  for (int i = 0; i < 3; ++i) WriteReal("PERS", eyeKeys[i], v[i]);
  SetSight(vctr3(0, 1, 0, 1));
  GetColor() = vctr3(1, 1, 1, 1);
  GetOldColor() = vctr3(1, 1, 1, 1);

  // A perspective frustum needs a near plane in front of the eye, so zero and negative distances
  // fall back to the default.
  NearPlane = ReadReal("PERS", "NearPlane", 100.0, RealCheck::Positive);
  FarPlane = ReadReal("PERS", "FarPlane", 1000000.0, RealCheck::Positive);
  // OpenGL's frustum refuses near = far (the view then stays blank) and
  // turns the depth round for near > far.
  if (!(NearPlane < FarPlane)) {
    const char* why = platform::LanguageText("NearPlane は FarPlane より小さくなければなりません.",
                                             "NearPlane must be less than FarPlane.");
    // Both keys are refused, since either may be the cause, but only those present in the file are
    // named. With NearPlane=2000000 and no FarPlane, the box names NearPlane alone. The defaults
    // passed here must equal the values assigned below: the later writes then match what was
    // recorded, and the user's lines stay.
    Refuse("PERS", "NearPlane", 100.0, why);
    Refuse("PERS", "FarPlane", 1000000.0, why);
    NearPlane = 100.0;
    FarPlane = 1000000.0;
  }
  WriteReal("PERS", "NearPlane", NearPlane);
  WriteReal("PERS", "FarPlane", FarPlane);
  Fovy = ReadReal("PERS", "Fovy", 23.0, RealCheck::FieldOfView);
  // A whole angle is written without decimals: 23 as "23", but 23.5 as "23.50".
  WriteWhole("PERS", "Fovy", Fovy);

  // The list of accepted counts below is written out by hand; this stops the build if the limit
  // changes without it.
  static_assert(GLLights::kMaxLights == 8);
  // A count of 0 or 9 is not in the list, so one light is created and the user's text stays.
  const int32_t lightNum = ReadInt("LIGHT", "LightNum", 1, {1, 2, 3, 4, 5, 6, 7, 8});
  WriteInt("LIGHT", "LightNum", lightNum);
  lights.CreateLight(lightNum);
  lights.Init_data();

  // The defaults are doubles but are narrowed to float before being recorded and written, so both
  // sides compare the same value; 0.1 is still written as "0.10".
  const double ambient[4] = {0.1, 0.1, 0.1, 1.0};
  const double diffuse[4] = {1.0, 1.0, 1.0, 1.0};
  const double specular[4] = {0.5, 0.5, 0.5, 1.0};
  const double matAmbient[4] = {0.05, 0.05, 0.05, 1.0};
  const double shininess[1] = {1.0};
  ReadFloats("LIGHT", "light_ambient", light_ambient, ambient, 4);
  ReadFloats("LIGHT", "def_material_diffuse", def_material_diffuse, diffuse, 4);
  ReadFloats("LIGHT", "def_material_specular", def_material_specular, specular, 4);
  ReadFloats("LIGHT", "def_material_ambient", def_material_ambient, matAmbient, 4);
  // Even a single value is read as an array, so its key is "def_mat_shininess[0]". OpenGL accepts
  // exponents from 0 to 128.
  ReadFloats("LIGHT", "def_mat_shininess", def_mat_shininess, shininess, 1, RealCheck::Shininess);

  Smooth = ReadAndWriteInt("SHADING", "Smooth", 1);
  EdgeFlag = ReadAndWriteInt("SHADING", "EdgeFlag", 0);
  HeadLight = ReadAndWriteInt("LIGHT", "HeadLight", 1);

  // The values OpenGL takes for each (GL_POINT, GL_LINE, GL_FILL; GL_CW,
  // GL_CCW; GL_FRONT, GL_BACK, GL_FRONT_AND_BACK); the switches take any.
  const std::initializer_list<int32_t> polygonModes = {6912, 6913, 6914}, faces = {2304, 2305},
                                       culled = {1028, 1029, 1032}, any = {};
  // Copying an initializer_list does not copy its elements, so the named lists above must live as
  // long as this table. An empty list turns the membership check off.
  struct IntKey {
    const char* key;
    int def;
    int32_t* field;
    std::initializer_list<int32_t> allowed;
  } const shading[] = {
      {"PolygonModeFront", 6914, &PolygonModeFront, polygonModes},
      {"PolygonModeBack", 6913, &PolygonModeBack, polygonModes},
      {"PolygonModeFrontBack", 6914, &PolygonModeFrontBack, polygonModes},
      {"PolygonModeFBEnable", 0, &PolygonModeFBEnable, any},
      {"FrontFace", 2304, &FrontFace, faces},
      {"CullFace", 1029, &CullFace, culled},
      {"CullFaceEnable", 1, &CullFaceEnable, any},
  };
  // PolygonModeBack=5 is a valid integer but not in its list: the field gets 6913, and the write
  // below leaves the user's 5 in place.
  for (const IntKey& k : shading) *k.field = ReadInt("SHADING", k.key, k.def, k.allowed);
  for (const IntKey& k : shading) WriteInt("SHADING", k.key, *k.field);

  // Read afresh instead of through GetDishElement, which would answer an earlier cached value and
  // miss a change in the file.
  dishElementCache = ReadWord("SHADING", "DishElement", 12, kDishElementMin, kDishElementMax);
  WriteInt("SHADING", "DishElement", dishElementCache);

  ClearDepth = ReadReal("DEPTH", "ClearDepth", 1.0, RealCheck::DepthRange);
  ColorDepth = ReadWord("COLOR", "ColorDepth", 24);
  ReadWords("ColorBits", ColorBits, 0, 6);
  AlphaBuffer = ReadWord("COLOR", "AlphaBuffer", 0);
  ShiftBit = ReadWord("COLOR", "ShiftBit", 0);
  AccumulationBuffer = ReadWord("COLOR", "AccumulationBuffer", 24);
  ReadWords("AccumBits", AccumBits, 0, 4);
  StencilBuffer = ReadWord("COLOR", "StencilBuffer", 0);
  AuxiliaryBuffer = ReadWord("COLOR", "AuxiliaryBuffer", 0);
  Reserved = ReadWord("COLOR", "Reserved", 0);
  ReadWords("LayerMasks", LayerMasks, 0, 3);
  WriteReal("DEPTH", "ClearDepth", ClearDepth);
  WriteInt("COLOR", "ColorDepth", ColorDepth);
  WriteWords("ColorBits", ColorBits, 6);
  WriteInt("COLOR", "AlphaBuffer", AlphaBuffer);
  WriteInt("COLOR", "ShiftBit", ShiftBit);
  WriteInt("COLOR", "AccumulationBuffer", AccumulationBuffer);
  WriteWords("AccumBits", AccumBits, 4);
  WriteInt("COLOR", "StencilBuffer", StencilBuffer);
  WriteInt("COLOR", "AuxiliaryBuffer", AuxiliaryBuffer);
  WriteInt("COLOR", "Reserved", Reserved);
  WriteWords("LayerMasks", LayerMasks, 3);

  // The word itself is kept beside its bit, so a switch given as 2 is written back as 2, not as 1.
  struct Switch {
    const char* section;
    const char* key;
    uint32_t bit;
    uint16_t value;
  } switches[] = {
      {"COLOR", "_CreateRGBPalette", S3D_RGBPALETTE, 0}, {"COLOR", "_bSetupPixelFormat", S3D_PIXELFORMAT, 0},
      {"COLOR", "_PaletteChanged", S3D_PALCHANGED, 0},   {"COLOR", "_QueryNewPalette", S3D_QUERYPALETTE, 0},
      {"SHADING", "_DrmQuidStrip", S3D_DRUMSTRIP, 0},    {"LIGHT", "LineTopLight", S3D_LINETOPLIGHT, 0},
  };
  for (Switch& s : switches) {
    s.value = ReadWord(s.section, s.key, 1);
    // Any non-zero word counts as on. The reduction to 16 bits comes first, so -1 becomes 65535
    // and is on, while 65536 becomes 0 and adds no bit.
    if (s.value) S3DState |= s.bit;
  }
  for (const Switch& s : switches) WriteInt(s.section, s.key, s.value);

  // The sizes are those of the destination arrays, so each constant table must match its member in
  // element type and length.
  std::memcpy(threeto8, kThreeTo8, sizeof threeto8);
  std::memcpy(twoto8, kTwoTo8, sizeof twoto8);
  std::memcpy(oneto8, kOneTo8, sizeof oneto8);
  std::memcpy(defaultOverride, kDefaultOverride, sizeof defaultOverride);
  std::memcpy(defaultPalEntry, kDefaultPalEntry, sizeof defaultPalEntry);
  ghPalette = nullptr;
  S3DState |= S3D_SETTINGS;
  EllipseEllement = 12;

  TeapotSize = ReadAndWriteReal("DEBAG", "TeapotSize", 100.0);
  const double white[3] = {1, 1, 1};
  // The default is built as text, so a missing key passes through the same parsing as a line from
  // the file.
  const std::string text = ReadText("DEBAG", "TeapotColor", ColourText(white).c_str());
  for (int i = 0; i < 3; ++i) TeapotColor[i] = white[i];
  // The original read the value into 128 characters: a text that filled them was cut; keep white.
  if (text.size() < 126) {
    std::istringstream in(text);
    // The stream only splits the text into words; the classic locale fixes which characters
    // separate them, whatever locale the program runs in.
    in.imbue(std::locale::classic());
    // Parsed into a local copy so that a bad word changes nothing: "0.5 red 0" leaves all three
    // components white. Components not given stay 1, so "0.5 0.2" gives 0.5, 0.2, 1, and words
    // after the third are ignored.
    double read[3] = {1, 1, 1};
    bool numbers = true;
    std::string word;
    for (int i = 0; i < 3 && numbers && (in >> word); ++i) {
      const std::optional<double> c = platform::ReadNumberWord(word);
      numbers = c.has_value();
      if (numbers) read[i] = *c;
    }
    // A word that is no number keeps white, and the user's text as it is.
    if (numbers) std::memcpy(TeapotColor, read, sizeof read);
    else Refuse("DEBAG", "TeapotColor", 1.0, nullptr);
  }
  // Must come after Refuse, which records the single number "1", and before WriteText, which
  // passes all three. With the full text recorded, the user's own spacing, a refused word or an
  // overlong line stays in the file.
  Took("DEBAG", "TeapotColor", ColourText(TeapotColor));
  WriteText("DEBAG", "TeapotColor", ColourText(TeapotColor).c_str());
}
