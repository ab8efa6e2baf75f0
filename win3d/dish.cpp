/*
 * Turns the centre, axes and radius of a circle or ellipse into a polygon of rim points and hands
 * them to a display for projection. Init sizes the buffer through InitBuffer and then runs Setup,
 * which fills it; StartUp projects the result. The bits in state follow these steps, and redoing a
 * step first clears the bits of the later ones.
 */
#include <cmath>
#include <new>

#include "diagnostics/harlic.h"
#include "ogl/stream3d.h"
#include "win3d/dish.h"
#include "win3d/display.h"

namespace {

constexpr const char* kSrc = "win3d\\dish";
constexpr double kTurn = 6.283185307;
int32_t dishDebug = 0;

// Rim failures come from drawing every frame: recorded without a box.
#define QUIET(text) HarlicReportAt(DBGBOX_NOBOX, kSrc, __LINE__, (text))

}  // namespace

int32_t SetDbgFlag(const int32_t& v) { return dishDebug = v; }

Dish::Dish(PColor c) : PColor(c) {}

Dish::Dish(const PColor& c, const vctra& centre, const vctri& dir, const vctri& longDirection, const double& radius,
           const double& flat, int ele)
    : PColor(c) {
  if (!Init(centre, dir, longDirection, radius, flat, ele)) HARLIC_REPORT(0, kSrc, "FALSE");
}

Dish::Dish(Dish& d) : PColor(d.GetTColor()) {
  if (!Copy(d)) HARLIC_REPORT(0, kSrc, "FALSE");
}

Dish::~Dish() { vectors.Delete(); }

// Keeps the present buffer when the count is unchanged and allocates afresh otherwise; 0 asks for
// GetDishElement. A negative count or a failed allocation ends with element 0 and DISH_BUFFER
// cleared.
bool Dish::InitBuffer(int n) {
  state &= ~(DISH_SETUP | DISH_STARTUP);
  if (n == 0) n = GetDishElement();
  if (n != element && vectors.Valid()) vectors.Delete();
  if (!vectors.Valid() && n > 0) vectors.Set(new (std::nothrow) vctr3[n], n);
  if (vectors.Valid() && n > 0) {
    element = n;
    state |= DISH_BUFFER;
    return true;
  }
  element = 0;
  state &= ~DISH_BUFFER;
  return false;
}

bool Dish::Init(int ele) {
  state &= ~(DISH_SETUP | DISH_STARTUP);
  if (InitBuffer(ele)) {
    state |= DISH_INIT;
    if (Setup()) return true;
    HARLIC_REPORT(0, kSrc, "FALSE");
    return false;
  }
  HARLIC_REPORT(0, kSrc, "FALSE");
  state &= ~(DISH_INIT | DISH_BUFFER);
  HARLIC_REPORT(0, kSrc, "InitBufferに失敗 Dish::Init(int ele)");
  return false;
}

bool Dish::Init(const vctra& centre, const vctri& dir, const vctri& longDirection, const double& radius,
                const double& flat, int ele) {
  center = centre;
  direction = dir;
  radian_long = longDirection;
  radian = radius;
  henpei = flat;
  // With element 0 the old buffer never matches the wanted count, so InitBuffer replaces it.
  element = 0;
  if (!Init(ele)) {
    HARLIC_REPORT(0, kSrc, "FALSE");
    return false;
  }
  return true;
}

bool Dish::Setup() {
  state &= ~(DISH_SETUP | DISH_STARTUP);
  if (!(state & DISH_BUFFER) || element == 0 || !vectors.Valid()) return false;
  const int n = element;
  const double step = kTurn / n;
  // one() drops the length first, so running Setup again on a radian_long it has already scaled
  // does not scale it twice.
  const vctr3 L = DPline(direction, radian_long).one(true) * radian;
  vctr3 E = exmul(L, direction).one(true) * radian;
  if (henpei != 1) E = E * henpei;
  radian_long = L;
  radian_short = E;
  vctr3* v = vectors.get();
  for (int i = 0; i < n; ++i) {
    // phase picks the rim point that gets index 0, for an ellipse only. With n = 4 a circle runs
    // center + L, + E, - L, - E; an ellipse with phase 1 starts at center + E.
    const int k = henpei != 1 ? i + phase : i;
    v[i] = center + L * std::cos(k * step) + E * std::sin(k * step);
  }
  state |= DISH_SETUP;
  return true;
}

bool Dish::StartUp(Display& display, vctr3* buffer) {
  state &= ~DISH_STARTUP;
  bool ok = true;
  // A null buffer skips the projection and only marks the dish as started.
  if (buffer) {
    if (!vectors.Valid() || element == 0) Init(0);
    if (!vectors.Valid() || element == 0 || !display.VectorsStartUp(buffer, vectors.get(), element)) {
      QUIET("FALSE");
      ok = false;
    }
  }
  if (ok) {
    state |= DISH_STARTUP;
    return true;
  }
  QUIET("StartUpに失敗 Dish::StartUp(Display& display,vctr3* buffer)");
  return false;
}

bool Dish::Copy(Dish& d) {
  vectors.Delete();
  element = 0;
  if (!InitBuffer(d.element)) {
    HARLIC_REPORT(0, kSrc, "FALSE");
    HARLIC_REPORT(0, kSrc, "メモリの確保に失敗 Dish::Copy(Dish& dish)");
    return false;
  }
  center = d.center;
  direction = d.direction;
  radian_long = d.radian_long;
  radian_short = d.radian_short;
  radian = d.radian;
  henpei = d.henpei;
  element = d.element;
  phase = d.phase;
  state = d.state;
  SetColor(d.GetTColor());
  // Points are copied only if the source had computed them; otherwise Setup builds them from the
  // copied fields.
  if ((state & DISH_SETUP) && d.vectors.Valid()) {
    const vctr3* src = d.vectors.get();
    vctr3* dst = vectors.get();
    for (int i = 0; i < element; ++i) dst[i] = src[i];
    return true;
  }
  if (!Setup()) {
    HARLIC_REPORT(0, kSrc, "FALSE");
    return false;
  }
  return true;
}
