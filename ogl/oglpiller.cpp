// The renderer's solid for every eight-cornered shape: six flat-shaded faces.
#include "diagnostics/harlic.h"
#include "ogl/oglerror.h"
#include "ogl/s3platform.h"
#include "ogl/stream3d.h"

namespace {

constexpr const char* kSrc = "ogl\\oglpiller";

struct Face {
  int v[4];
  int from, to;  // normal = unit(c[from] - c[to])
};

// Corner numbering of the solids: bit 2 the end, bit 1 and bit 0 the sides.
constexpr Face kFaces[6] = {
    {{0, 1, 3, 2}, 0, 4}, {{4, 5, 1, 0}, 4, 6}, {{0, 2, 6, 4}, 0, 1},
    {{5, 7, 3, 1}, 1, 0}, {{2, 3, 7, 6}, 6, 4}, {{6, 7, 5, 4}, 4, 0},
};

}  // namespace

bool STREAM3D::OglPiller(const vctr3* c) {
  bool result = true;
  if (!CheckColor()) {
    unsigned line = __LINE__;
    defDebagLog(0, kSrc, line, nullptr, "CheckColor()", nullptr, 0, 0, 0);
  }
  if (!_PtMudGl) return result;
  vctr3 previous;
  for (int f = 0; f < 6; ++f) {
    const Face& face = kFaces[f];
    // The fourth face takes the third's normal turned round.
    const vctr3 n = f == 3 ? vctr3(-previous.x, -previous.y, -previous.z) : (c[face.from] - c[face.to]).one(true);
    previous = n;
    GL_.glBegin(GL_POLYGON);
    for (int k = 0; k < 5; ++k) {
      const vctr3& p = c[face.v[k % 4]];
      GL_.glNormal3d(n.x, n.y, n.z);
      GL_.glVertex3d(p.x, p.y, p.z);
    }
    GL_.glEnd();
  }
  if (OglGetError("Display::OglPiller") != 0) {
    HARLIC_REPORT(DBGBOX_NOBOX, kSrc, "OglGetError(\"Display::OglPiller\")");
    result = false;
  }
  return result;
}
