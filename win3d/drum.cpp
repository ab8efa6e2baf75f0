/*
 * Builds a drum from two end dishes, base and top, and two point buffers of equal size. The
 * constructors hand over to an Init overload and report its failure. The height form turns into an
 * offset and the offset into a second centre, from which both dishes are placed. MakeDishes has to
 * succeed before Base() or Top() is used, and flag is assigned before InitBuffer, because
 * InitBuffer records its outcome there in DRUM_BUFFER.
 */
#include <new>

#include "diagnostics/harlic.h"
#include "ogl/stream3d.h"
#include "win3d/dish.h"

namespace {
constexpr const char* kSrc = "win3d\\drum";
}

Drum::Drum(const PColor& c, Dish& base, Dish& top, int32_t f) : PColor(c) {
  if (!Init(base, top, f)) HARLIC_REPORT(0, kSrc, "FALSE");
}

Drum::Drum(const PColor& c, Dish& d, const vctri& offset, int32_t f) : PColor(c) {
  if (!Init(d, offset, f)) HARLIC_REPORT(0, kSrc, "FALSE");
}

Drum::Drum(const PColor& c, Dish& d, const vctra& c2, int32_t f) : PColor(c) {
  if (!Init(d, c2, f)) HARLIC_REPORT(0, kSrc, "FALSE");
}

Drum::Drum(const PColor& c, Dish& d, const double& h, int32_t f) : PColor(c) {
  if (!Init(d, h, f)) HARLIC_REPORT(0, kSrc, "FALSE");
}

Drum::Drum(const PColor& c, const vctra& baseCentre, const vctra& topCentre, const vctri& topDirection,
           const vctri& baseDirection, const vctri& topLong, const vctri& baseLong, const double& topRadius,
           const double& baseRadius, const double& topHenpei, const double& baseHenpei, int32_t f, int ele)
    : PColor(c) {
  if (!Init(baseCentre, topCentre, topDirection, baseDirection, topLong, baseLong, topRadius, baseRadius, topHenpei,
            baseHenpei, f, ele))
    HARLIC_REPORT(0, kSrc, "FALSE");
}

Drum::~Drum() {
  PtDish.Delete();
  vectors_top.Delete();
  vectors_base.Delete();
}

bool Drum::MakeDishes() {
  // An existing pair is kept, so a repeated Init can take one of this drum's own dishes as its
  // source.
  if (!PtDish.Valid()) PtDish.Set(new (std::nothrow) Dish[2], 2);
  if (PtDish.Valid()) return true;
  HARLIC_REPORT(0, kSrc, "NULL");
  return false;
}

bool Drum::InitBuffer(int n) {
  if (n == 0) n = GetDishElement();
  if (n == element && vectors_top.Valid() && vectors_base.Valid()) return true;
  // Zero has already become the default count; a negative count ends with both buffers freed,
  // element 0 and DRUM_BUFFER cleared.
  bool ok = n > 0;
  vectors_top.Delete();
  vectors_base.Delete();
  if (ok) {
    vectors_top.Set(new (std::nothrow) vctr3[n], n);
    if (!vectors_top.Valid()) ok = (HARLIC_REPORT(0, kSrc, "NULL"), false);
    vectors_base.Set(new (std::nothrow) vctr3[n], n);
    if (!vectors_base.Valid()) ok = (HARLIC_REPORT(0, kSrc, "NULL"), false);
  }
  if (ok) {
    element = n;
    flag.Set(DRUM_BUFFER);
  } else {
    element = 0;
    flag.Clear(DRUM_BUFFER);
  }
  return ok;
}

bool Drum::Init(const vctra& baseCentre, const vctra& topCentre, const vctri& topDirection,
                const vctri& baseDirection, const vctri& topLong, const vctri& baseLong, const double& topRadius,
                const double& baseRadius, const double& topHenpei, const double& baseHenpei, int32_t f, int ele) {
  flag.Assign(f);
  if (!MakeDishes()) return false;
  if (!InitBuffer(ele)) {
    HARLIC_REPORT(0, kSrc, "FALSE");
    return false;
  }
  // A dish that fails to initialise is reported, yet the drum still counts as built.
  if (!Base()->Init(baseCentre, baseDirection, baseLong, baseRadius, baseHenpei, ele)) HARLIC_REPORT(0, kSrc, "FALSE");
  if (!Top()->Init(topCentre, topDirection, topLong, topRadius, topHenpei, ele)) HARLIC_REPORT(0, kSrc, "FALSE");
  return true;
}

bool Drum::Init(Dish& d, const vctra& c2, int32_t f) {
  flag.Assign(f);
  if (!MakeDishes()) return false;
  bool ok = true;
  const vctr3 X = c2 - d.center;
  vctr3 base = d.center, top = c2;
  // With d.center at z = 2 and c2 at z = 12, X is 10: the plain form spans 2 to 12, the centred
  // one -3 to 7, and the far-side one 2 down to -8. DRUM_CENTRED wins when both flags are set.
  if (flag.Test(DRUM_CENTRED)) {
    base = d.center - X / 2;
    top = d.center + X / 2;
  } else if (flag.Test(DRUM_FARSIDE)) {
    top = d.center - X;
  }
  // Copies first: d may be one of this drum's own dishes.
  const vctri lng = d.radian_long;
  const double r = d.radian, h = d.henpei;
  const int ele = d.element;
  if (!Base()->Init(vctra(base), vctri(X), lng, r, h, ele)) ok = (HARLIC_REPORT(0, kSrc, "FALSE"), false);
  if (!Top()->Init(vctra(top), vctri(X), lng, r, h, ele)) ok = (HARLIC_REPORT(0, kSrc, "FALSE"), false);
  if (!InitBuffer(ele)) ok = (HARLIC_REPORT(0, kSrc, "FALSE"), false);
  return ok;
}

bool Drum::Init(Dish& d, const vctri& offset, int32_t f) { return Init(d, vctra(d.center + offset), f); }

// The direction is brought to unit length first, so h alone sets the height, and a negative h puts
// the top on the other side.
bool Drum::Init(Dish& d, const double& h, int32_t f) { return Init(d, vctri(d.direction.one(true) * h), f); }

bool Drum::Init(Dish& base, Dish& top, int32_t f) {
  flag.Assign(f);
  if (!MakeDishes()) return false;
  if (!InitBuffer(base.element)) {
    HARLIC_REPORT(0, kSrc, "FALSE");
    return false;
  }
  // The address test avoids copying a dish onto itself when the caller passes this drum's own.
  if (&base != Base() && !Base()->Copy(base)) HARLIC_REPORT(0, kSrc, "FALSE");
  if (&top != Top() && !Top()->Copy(top)) HARLIC_REPORT(0, kSrc, "FALSE");
  return true;
}
