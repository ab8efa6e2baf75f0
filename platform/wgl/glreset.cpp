// The GL 1.2 to 1.4 calls below are exported by the GL library by name.
#define GL_GLEXT_PROTOTYPES 1
#include "platform/wgl/glreset.h"

#include <GL/glext.h>

#include <array>
#include <initializer_list>
#include <utility>

namespace platform {
namespace {

// Switches that a new context has off; GL_DITHER and GL_MULTISAMPLE start on.
constexpr GLenum kOffCaps[] = {
    GL_ALPHA_TEST,          GL_AUTO_NORMAL,           GL_BLEND,
    GL_CLIP_PLANE0,         GL_CLIP_PLANE1,           GL_CLIP_PLANE2,
    GL_CLIP_PLANE3,         GL_CLIP_PLANE4,           GL_CLIP_PLANE5,
    GL_COLOR_LOGIC_OP,      GL_COLOR_MATERIAL,        GL_COLOR_SUM,
    GL_CULL_FACE,           GL_DEPTH_TEST,            GL_FOG,
    GL_INDEX_LOGIC_OP,      GL_LIGHTING,              GL_LINE_SMOOTH,
    GL_LINE_STIPPLE,        GL_MAP1_COLOR_4,          GL_MAP1_INDEX,
    GL_MAP1_NORMAL,         GL_MAP1_TEXTURE_COORD_1,  GL_MAP1_TEXTURE_COORD_2,
    GL_MAP1_TEXTURE_COORD_3, GL_MAP1_TEXTURE_COORD_4, GL_MAP1_VERTEX_3,
    GL_MAP1_VERTEX_4,       GL_MAP2_COLOR_4,          GL_MAP2_INDEX,
    GL_MAP2_NORMAL,         GL_MAP2_TEXTURE_COORD_1,  GL_MAP2_TEXTURE_COORD_2,
    GL_MAP2_TEXTURE_COORD_3, GL_MAP2_TEXTURE_COORD_4, GL_MAP2_VERTEX_3,
    GL_MAP2_VERTEX_4,       GL_NORMALIZE,             GL_POINT_SMOOTH,
    GL_POLYGON_OFFSET_FILL, GL_POLYGON_OFFSET_LINE,   GL_POLYGON_OFFSET_POINT,
    GL_POLYGON_SMOOTH,      GL_POLYGON_STIPPLE,       GL_RESCALE_NORMAL,
    GL_SAMPLE_ALPHA_TO_COVERAGE, GL_SAMPLE_ALPHA_TO_ONE, GL_SAMPLE_COVERAGE,
    GL_SCISSOR_TEST,        GL_STENCIL_TEST,          GL_TEXTURE_1D,
    GL_TEXTURE_2D,          GL_TEXTURE_3D,            GL_TEXTURE_CUBE_MAP,
    GL_TEXTURE_GEN_Q,       GL_TEXTURE_GEN_R,         GL_TEXTURE_GEN_S,
    GL_TEXTURE_GEN_T,
};
// These two are enabled by the reset rather than disabled, so a switch must stand in just one of
// the two lists; the later loop would win.
constexpr GLenum kOnCaps[] = {GL_DITHER, GL_MULTISAMPLE};

// Array switches are client state, which glDisable does not reach; they go through
// glDisableClientState.
constexpr GLenum kClientArrays[] = {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY,        GL_COLOR_ARRAY,
                                    GL_INDEX_ARRAY,  GL_TEXTURE_COORD_ARRAY, GL_EDGE_FLAG_ARRAY};

// Each target has a binding of its own, so unbinding one leaves the other three as they were.
constexpr GLenum kTextureTargets[] = {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP};

constexpr GLenum kHints[] = {GL_PERSPECTIVE_CORRECTION_HINT, GL_POINT_SMOOTH_HINT, GL_LINE_SMOOTH_HINT,
                             GL_POLYGON_SMOOTH_HINT, GL_FOG_HINT};

// Pixel storage of both directions: name and start value.
struct PixelStore {
  GLenum name;
  GLint value;
};
// Only the two alignments start at something other than 0: with 4, a row of 5 bytes takes up 8.
constexpr PixelStore kPixelStores[] = {
    {GL_PACK_SWAP_BYTES, 0},   {GL_PACK_LSB_FIRST, 0},   {GL_PACK_ROW_LENGTH, 0},    {GL_PACK_SKIP_ROWS, 0},
    {GL_PACK_SKIP_PIXELS, 0},  {GL_PACK_ALIGNMENT, 4},   {GL_PACK_IMAGE_HEIGHT, 0},  {GL_PACK_SKIP_IMAGES, 0},
    {GL_UNPACK_SWAP_BYTES, 0}, {GL_UNPACK_LSB_FIRST, 0}, {GL_UNPACK_ROW_LENGTH, 0},  {GL_UNPACK_SKIP_ROWS, 0},
    {GL_UNPACK_SKIP_PIXELS, 0}, {GL_UNPACK_ALIGNMENT, 4}, {GL_UNPACK_IMAGE_HEIGHT, 0}, {GL_UNPACK_SKIP_IMAGES, 0},
};

// Kept apart from PixelStore because glPixelTransferf takes floats. Scales of 1 with biases,
// shifts and offsets of 0 leave pixel values unchanged.
struct PixelTransfer {
  GLenum name;
  GLfloat value;
};
constexpr PixelTransfer kPixelTransfers[] = {
    {GL_MAP_COLOR, 0},    {GL_MAP_STENCIL, 0}, {GL_INDEX_SHIFT, 0}, {GL_INDEX_OFFSET, 0}, {GL_RED_SCALE, 1},
    {GL_GREEN_SCALE, 1},  {GL_BLUE_SCALE, 1},  {GL_ALPHA_SCALE, 1}, {GL_DEPTH_SCALE, 1},  {GL_RED_BIAS, 0},
    {GL_GREEN_BIAS, 0},   {GL_BLUE_BIAS, 0},   {GL_ALPHA_BIAS, 0},  {GL_DEPTH_BIAS, 0},
};

// Objects of the context's own are looked for among the first names, where
// a context that made any has them.
constexpr GLuint kObjectNamesChecked = 64;

using Vec4 = std::array<GLfloat, 4>;

// Needs the modelview matrix to be an identity, because GL transforms light positions and spot
// directions by it when they are set. Needs GL_COLOR_MATERIAL off as well, or the ambient and
// diffuse material would follow the current colour and ignore the values given here. ResetGLState
// sees to both beforehand.
void ResetLights() {
  const Vec4 black{0, 0, 0, 1}, white{1, 1, 1, 1}, position{0, 0, 1, 0}, direction{0, 0, -1, 0};
  for (GLenum light = GL_LIGHT0; light <= GL_LIGHT7; ++light) {
    // Light 0 alone starts with white diffuse and specular light; the other seven start black, so
    // enabling one of them adds no light until it is set up.
    const Vec4& bright = light == GL_LIGHT0 ? white : black;
    glLightfv(light, GL_AMBIENT, black.data());
    glLightfv(light, GL_DIFFUSE, bright.data());
    glLightfv(light, GL_SPECULAR, bright.data());
    // A w of 0 makes this a direction: the light comes from along the positive z axis, not from a
    // point.
    glLightfv(light, GL_POSITION, position.data());
    glLightfv(light, GL_SPOT_DIRECTION, direction.data());
    glLightf(light, GL_SPOT_EXPONENT, 0);
    // 180 is the special value for no cone at all: the light shines in every direction.
    glLightf(light, GL_SPOT_CUTOFF, 180);
    glLightf(light, GL_CONSTANT_ATTENUATION, 1);
    glLightf(light, GL_LINEAR_ATTENUATION, 0);
    glLightf(light, GL_QUADRATIC_ATTENUATION, 0);
  }
  const Vec4 ambient{0.2f, 0.2f, 0.2f, 1};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient.data());
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_FALSE);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SINGLE_COLOR);
  const Vec4 diffuse{0.8f, 0.8f, 0.8f, 1};
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient.data());
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse.data());
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black.data());
  glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, black.data());
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0);
  const GLfloat indexes[3] = {0, 1, 1};
  glMaterialfv(GL_FRONT_AND_BACK, GL_COLOR_INDEXES, indexes);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
}

// Pops act on the stack of the current matrix mode, so the mode is set before its depth is read.
// Modelview comes last because a new context has that mode selected.
void ResetMatrices() {
  for (auto [mode, depth] : {std::pair{GL_TEXTURE, GL_TEXTURE_STACK_DEPTH},
                             std::pair{GL_PROJECTION, GL_PROJECTION_STACK_DEPTH},
                             std::pair{GL_MODELVIEW, GL_MODELVIEW_STACK_DEPTH}}) {
    glMatrixMode(mode);
    GLint n = 1;
    glGetIntegerv(depth, &n);
    // Stops at depth 1, since popping the last matrix raises an error and the reset would then
    // report failure. A depth of 3 gives two pops. If the query fails, n stays 1 and nothing is
    // popped.
    for (; n > 1; --n) glPopMatrix();
    glLoadIdentity();
  }
}

void ResetTexturing() {
  for (GLenum target : kTextureTargets) glBindTexture(target, 0);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  // The start planes make s equal to x and t equal to y, while r and q come out as 0.
  const Vec4 none{0, 0, 0, 0}, s{1, 0, 0, 0}, t{0, 1, 0, 0};
  glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, none.data());
  for (auto [coord, plane] : {std::pair{GL_S, s}, std::pair{GL_T, t}, std::pair{GL_R, none}, std::pair{GL_Q, none}}) {
    glTexGeni(coord, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
    glTexGenfv(coord, GL_OBJECT_PLANE, plane.data());
    // Eye planes go through the modelview matrix, an identity by now.
    glTexGenfv(coord, GL_EYE_PLANE, plane.data());
  }
}

void ResetRasterisation() {
  glShadeModel(GL_SMOOTH);
  glFrontFace(GL_CCW);
  glCullFace(GL_BACK);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glPolygonOffset(0, 0);
  // A stipple is 32 by 32 bits, which is 128 bytes; all ones let every pixel through.
  GLubyte solid[128];
  for (GLubyte& b : solid) b = 0xFF;
  glPolygonStipple(solid);
  glLineWidth(1);
  glLineStipple(1, 0xFFFF);
  glPointSize(1);
  glColor4f(1, 1, 1, 1);
  glSecondaryColor3f(0, 0, 0);
  glNormal3f(0, 0, 1);
  glTexCoord4f(0, 0, 0, 1);
  glEdgeFlag(GL_TRUE);
  glIndexf(1);
  glFogCoordf(0);
  // The raster position of a new context is the window's origin at depth 0:
  // with identity matrices that is the corner of a one-pixel viewport.
  glDepthRange(0, 1);
  // With this viewport the clip position (-1, -1, -1) lands at x = (-1 + 1) / 2 * 1 = 0, likewise
  // y = 0, and depth (-1 + 1) / 2 = 0. The viewport stays at one pixel until wglMakeCurrent gives
  // it the buffer's size.
  glViewport(0, 0, 1, 1);
  // The raster position also captures the current colour and texture coordinates, so it is set
  // after them.
  glRasterPos4f(-1, -1, -1, 1);
}

// The scissor box is not touched here, as it depends on the next buffer's size; wglMakeCurrent
// sets it together with the viewport.
void ResetFragmentOps(const GLStartState& start) {
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glIndexMask(~0u);
  glStencilFunc(GL_ALWAYS, 0, ~0u);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glStencilMask(~0u);
  // One times the source plus zero times the target: drawing replaces what was there.
  glBlendFunc(GL_ONE, GL_ZERO);
  glBlendEquation(GL_FUNC_ADD);
  glBlendColor(0, 0, 0, 0);
  glAlphaFunc(GL_ALWAYS, 0);
  glLogicOp(GL_COPY);
  glSampleCoverage(1, GL_FALSE);
  glClearColor(0, 0, 0, 0);
  glClearDepth(1);
  glClearAccum(0, 0, 0, 0);
  glClearStencil(0);
  glClearIndex(0);
  // These come from the caller because no constant fits every kind of buffer. Naming a buffer that
  // is not there raises an error, which the check at the end of ResetGLState would find.
  glDrawBuffer(static_cast<GLenum>(start.drawBuffer));
  glReadBuffer(static_cast<GLenum>(start.readBuffer));
  const Vec4 fogColour{0, 0, 0, 0};
  glFogi(GL_FOG_MODE, GL_EXP);
  glFogf(GL_FOG_DENSITY, 1);
  glFogf(GL_FOG_START, 0);
  glFogf(GL_FOG_END, 1);
  glFogf(GL_FOG_INDEX, 0);
  glFogfv(GL_FOG_COLOR, fogColour.data());
  glFogi(GL_FOG_COORDINATE_SOURCE, GL_FRAGMENT_DEPTH);
  for (GLenum hint : kHints) glHint(hint, GL_DONT_CARE);
}

void ResetPixels() {
  for (const PixelStore& p : kPixelStores) glPixelStorei(p.name, p.value);
  for (const PixelTransfer& p : kPixelTransfers) glPixelTransferf(p.name, p.value);
  glPixelZoom(1, 1);
  glMapGrid1d(1, 0, 1);
  glMapGrid2d(1, 0, 1, 1, 0, 1);
}

// Tries names 1 to 64 and stops at the first hit; a context whose only list is number 5 is found
// on the fifth round. Name 0 is left out because it stands for the default texture and is never a
// list.
bool HoldsObjects() {
  for (GLuint name = 1; name <= kObjectNamesChecked; ++name)
    if (glIsList(name) || glIsTexture(name)) return true;
  return false;
}

}  // namespace

// Must run straight after the first binding, before the program can choose other buffers, or its
// choice would be taken for the start state.
GLStartState ReadGLStartState() {
  GLStartState s;
  glGetIntegerv(GL_DRAW_BUFFER, &s.drawBuffer);
  glGetIntegerv(GL_READ_BUFFER, &s.readBuffer);
  return s;
}

// The context must be current. Modes and stacks are unwound first, then objects are looked for,
// and only then is state set. After a false return the context may be partly reset.
bool ResetGLState(const GLStartState& start) {
  // Errors the last user left are no part of a new context.
  for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {
  }
  GLint mode = GL_RENDER;
  glGetIntegerv(GL_RENDER_MODE, &mode);
  if (mode != GL_RENDER) glRenderMode(GL_RENDER);
  GLint depth = 0;
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth);
  // Each pop brings back saved values, the matrix mode among them, so popping after the resets
  // below would undo them.
  for (; depth > 0; --depth) glPopAttrib();
  glGetIntegerv(GL_CLIENT_ATTRIB_STACK_DEPTH, &depth);
  for (; depth > 0; --depth) glPopClientAttrib();
  if (HoldsObjects()) return false;
  ResetMatrices();
  // Switching off colour material, lighting and texture generation has to precede the value
  // resets: with GL_COLOR_MATERIAL on, the later glColor4f would also change the material.
  for (GLenum cap : kOffCaps) glDisable(cap);
  for (GLenum light = GL_LIGHT0; light <= GL_LIGHT7; ++light) glDisable(light);
  for (GLenum cap : kOnCaps) glEnable(cap);
  for (GLenum array : kClientArrays) glDisableClientState(array);
  // Pixel storage first: the stipple below is read through it.
  ResetPixels();
  ResetLights();
  ResetTexturing();
  ResetRasterisation();
  ResetFragmentOps(start);
  glListBase(0);
  // The error flag was emptied at the start, so an error found here was raised by the reset
  // itself.
  return glGetError() == GL_NO_ERROR;
}

}  // namespace platform
