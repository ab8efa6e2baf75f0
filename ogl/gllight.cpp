/*
 * Keeps the parameters of up to eight OpenGL lights and passes them on through the function table
 * _PtMudGl. CreateLight builds the array and numbers the lights; Init_data then fills each one
 * from its settings section, and glLightfv, glLightf and glEnable send the stored values. Storing
 * and sending are separate steps: a changed value has no effect on drawing until the matching send
 * is called. The array's methods all run through EachLight, which goes on after a failure and
 * returns one combined result. The numbering must come before Init_data, since the section name is
 * derived from it.
 */
#include "ogl/gllight.h"

#include <GL/gl.h>

#include <string>

#include "diagnostics/harlic.h"
#include "ogl/inifile.h"
#include "ogl/ogldll.h"
#include "ogl/oglerror.h"

namespace {

constexpr const char* kSrc = "ogl\\gllight";
// Entry i is the OpenGL name of light i. The names are consecutive, GL_LIGHT0 being 0x4000 and
// GL_LIGHT7 0x4007, which is what lets GetLightNo turn a name back into an index by subtraction.
// OpenGL guarantees at least eight lights, so each entry exists on every implementation.
constexpr unsigned kLightTable[GLLights::kMaxLights] = {GL_LIGHT0, GL_LIGHT1, GL_LIGHT2, GL_LIGHT3,
                                                        GL_LIGHT4, GL_LIGHT5, GL_LIGHT6, GL_LIGHT7};

// The light answered when the array is missing, so that callers never reach
// through a null array.
GLLight& SpareLight() {
  // Built on the first call and shared by all later ones, so a value written through the returned
  // reference stays there for the next caller. It bears the name GL_LIGHT0, so sending it sets
  // OpenGL's light 0.
  static GLLight spare(GL_LIGHT0);
  return spare;
}

// Shared last step of the three sending methods: an answer of 0 from OglGetError counts as
// success, and anything else is recorded without a message box and turned into false.
bool CheckGl() {
  if (OglGetError("GLLight::glLightfv") == 0) return true;
  HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "OglGetError(\"GLLight::glLightfv\")");
  return false;
}

}  // namespace

// The default argument 0x4000 in the header is GL_LIGHT0 and is what lets new GLLight[n] build an
// array. All its elements then bear that same name until CreateLight renumbers them. The other
// fields start at zero, so a light sent before Init_data or SetPosition would be black.
GLLight::GLLight(unsigned n) : number(n) {}

// Both bounds are tested before the subtraction, so the result stays within 0..7 and can be used
// as an index or in a section name. For example 0x4003 gives 0x4003 - 0x4000 = 3, while 0x4008
// lies past GL_LIGHT7 and gives 0.
int GLLight::GetLightNo() const { return number >= GL_LIGHT0 && number <= GL_LIGHT7 ? number - GL_LIGHT0 : 0; }

// Only stores the four coordinates; glLightfv(GL_POSITION) has to follow for OpenGL to see them.
// With w = 0 OpenGL takes x, y, z as a direction towards an infinitely distant light, with any
// other w as a place. The result is always true.
bool GLLight::SetPosition(float x, float y, float z, float w) {
  position[0] = x;
  position[1] = y;
  position[2] = z;
  position[3] = w;
  return true;
}

// Sends one of the stored four-float arrays, chosen by pname. For GL_POSITION the moment of the
// call matters: OpenGL transforms the position by the modelview matrix current at that time and
// keeps the result, so the view must be set first and the position sent again when the view
// changes.
bool GLLight::glLightfv(unsigned pname) {
  // Position, diffuse and specular are the only parameters stored as arrays. Another name, such as
  // GL_AMBIENT, gives null and makes the method return false before OpenGL is called.
  const float* p = pname == GL_POSITION ? position : pname == GL_DIFFUSE ? diffuse : pname == GL_SPECULAR ? specular
                                                                                                            : nullptr;
  // _PtMudGl is null while no OpenGL function table is available; the call then fails without a
  // report from here.
  if (!p || !_PtMudGl) return false;
  _PtMudGl->glLightfv(number, pname, p);
  return CheckGl();
}

// Counterpart of glLightfv for the three single-valued attenuation factors. OpenGL divides a
// positional light's intensity by constant + linear * d + quadratic * d * d, d being the distance
// to the vertex; with 1, 0 and 0 the divisor is 1 and the light does not fade.
bool GLLight::glLightf(unsigned pname) {
  double v;
  switch (pname) {
    case GL_CONSTANT_ATTENUATION: v = constantAtt; break;
    case GL_LINEAR_ATTENUATION: v = linearAtt; break;
    case GL_QUADRATIC_ATTENUATION: v = quadraticAtt; break;
    // Leaving here for other names also ensures that v has been assigned whenever the code below
    // reads it.
    default: return false;
  }
  if (!_PtMudGl) return false;
  // The factors are kept as double but OpenGL takes float, so they are narrowed only at this
  // point.
  _PtMudGl->glLightf(number, pname, static_cast<float>(v));
  return CheckGl();
}

// Switches on this one light. OpenGL uses it only while GL_LIGHTING is enabled too, which this
// method does not do.
bool GLLight::glEnable() {
  if (!_PtMudGl) return false;
  _PtMudGl->glEnable(number);
  return CheckGl();
}

// Fills the light from its settings section, using a default for each value, and sends nothing to
// OpenGL. The light must have its number before this call, or it would read the section of light
// 0. The result is always true.
bool GLLight::Init_data() {
  using namespace strm3d;
  // The section follows the light's index, not its OpenGL name: 0x4002 has index 2 and reads
  // LIGHT2.
  const std::string section = "LIGHT" + std::to_string(GetLightNo());
  const char* s = section.c_str();
  static const char* const kPosition[4] = {"light_position[0]", "light_position[1]", "light_position[2]",
                                           "light_position[3]"};
  // Coordinates are stored in the settings as whole numbers. The defaults give (10000, 10000,
  // 10000, 0): the w of 0 makes it a directional light, for which only the ratio of x, y and z
  // counts and OpenGL ignores the attenuation factors.
  for (int i = 0; i < 4; ++i) position[i] = static_cast<float>(ReadInt(s, kPosition[i], i < 3 ? 10000 : 0));
  // Truncate turns the float back into the whole number that WriteInt takes. Since the values were
  // read as integers just above, there is no fraction to lose.
  for (int i = 0; i < 4; ++i) WriteInt(s, kPosition[i], Truncate(position[i]));
  // Defaults in the order red, green, blue, alpha: a light grey diffuse colour and a darker grey
  // highlight, both with full alpha.
  const double diffuseDef[4] = {0.7, 0.7, 0.7, 1.0}, specularDef[4] = {0.4, 0.4, 0.4, 1.0};
  ReadFloats(s, "light_diffuse", diffuse, diffuseDef, 4);
  ReadFloats(s, "light_specular", specular, specularDef, 4);
  // OpenGL takes them as floats and refuses a negative attenuation.
  struct Att {
    const char* key;
    double def;
    // Points at the member of this light that belongs to the key, so the reading and the writing
    // loop share one table and cannot pair a key with different fields. A further factor needs
    // only another row here, plus a case in glLightf to be sent.
    double* field;
  } const att[] = {
      {"ConstantAtt", 1.0, &constantAtt}, {"LinearAtt", 0.0, &linearAtt}, {"QuadraticAtt", 0.0, &quadraticAtt}};
  // The defaults 1, 0 and 0 mean no fading with distance. All three factors are read before the
  // first is written back.
  for (const Att& a : att) *a.field = ReadFloat(s, a.key, a.def, RealCheck::NonNegative);
  // The cast writes the value at the precision that glLightf later sends, so the settings show
  // what OpenGL receives.
  for (const Att& a : att) WriteFloat(s, a.key, static_cast<float>(*a.field));
  return true;
}

// The result of CreateLight is not available to the caller here, so Count() tells whether it
// worked: it is 0 when n lay outside 1..8 or the array could not be made.
GLLights::GLLights(int n) { CreateLight(n); }

// The object is the sole owner of the array, as copying is deleted in the header. Destroy can be
// called before this as well, because it deletes only a valid array.
GLLights::~GLLights() { Destroy(); }

// Old lights are given up before n is checked, so a refused n such as 0 or 9 leaves the object
// empty instead of keeping the earlier array. On success the lights have only their numbers;
// Init_data must still fill in the parameters. References obtained from GetLight before this call
// must not be used afterwards.
bool GLLights::CreateLight(const int& n) {
  if (count != 0) Destroy();
  if (n < 1 || n > kMaxLights) return false;
  // Must be set before the numbering loop below, because GetLight checks its index against count.
  // With count still 0, each call would answer light 0 and the other lights would keep their
  // default name.
  count = n;
  lights.Set(new GLLight[n], static_cast<unsigned>(n));
  lights.Get();
  // Without a usable array the count goes back to 0, so that loops over Count() do not run.
  if (!lights.Valid()) {
    count = 0;
    return false;
  }
  // Gives each element its own OpenGL name in place of the shared default: with n = 3 the lights
  // become 0x4000, 0x4001 and 0x4002.
  for (int i = 0; i < n; ++i) GetLight(i).SetLightNo(kLightTable[i]);
  return true;
}

// The count is cleared even when there is no valid array to delete, so the object is empty after
// every call. References to its lights become invalid. This does not switch the lights off in
// OpenGL, which keeps its own state.
bool GLLights::Destroy() {
  count = 0;
  if (lights.Valid()) lights.Delete();
  return true;
}

// Callers always get a usable reference and no sign of a wrong index. A write through such a
// reference therefore changes light 0, or the shared spare when there is no array; check i against
// Count() where that matters.
GLLight& GLLights::GetLight(const int& i) {
  GLLight* all = lights.get();
  if (!all) return SpareLight();
  // With three lights, index 2 gives the third, while 3 and -1 both give the first.
  return i >= 0 && i < count ? all[i] : all[0];
}

namespace {

// Runs op on the lights in index order and does not stop at a failure: if light 1 of three fails,
// light 2 is still handled, one record is written and the result is false. With no lights op never
// runs and the result is true. The calling method passes its own __LINE__ and text, so that a
// record points at that method and not at this shared loop.
template <typename Op>
bool EachLight(GLLights& ls, Op op, const char* text, unsigned line) {
  bool ok = true;
  for (int i = 0; i < ls.Count(); ++i) {
    if (!op(ls.GetLight(i))) {
      HarlicReportAt(DBGBOX_NOBOX, kSrc, line, text);
      ok = false;
    }
  }
  return ok;
}

}  // namespace

// Loads the settings of all lights, each from the section of its own number, so CreateLight must
// have run before.
bool GLLights::Init_data() {
  return EachLight(*this, [](GLLight& l) { return l.Init_data(); }, "GetLight(i).Init_data()", __LINE__);
}

// Sends the same parameter for each light. A pname that GLLight does not store fails for every
// light and so leaves one record per light, eight for a full array. For GL_POSITION all lights are
// transformed by the same current modelview matrix.
bool GLLights::glLightfv(unsigned pname) {
  return EachLight(*this, [pname](GLLight& l) { return l.glLightfv(pname); }, "GetLight(i).glLightfv(pname)",
                   __LINE__);
}

// Takes one attenuation name per call, so sending the whole set needs three calls, with
// GL_CONSTANT_ATTENUATION, GL_LINEAR_ATTENUATION and GL_QUADRATIC_ATTENUATION.
bool GLLights::glLightf(unsigned pname) {
  return EachLight(*this, [pname](GLLight& l) { return l.glLightf(pname); }, "GetLight(i).glLightf(pname)",
                   __LINE__);
}

// Switches on every light of the array. Lights of OpenGL beyond Count() are left as they are, so
// after a rebuild with fewer lights those enabled earlier stay on until something else disables
// them.
bool GLLights::glEnable() {
  return EachLight(*this, [](GLLight& l) { return l.glEnable(); }, "GetLight(i).glEnable()", __LINE__);
}
