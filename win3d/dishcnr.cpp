/*
 * Holds a row of dishes in one array, copies their fields in from parallel arrays, and for a tube
 * computes and projects them one after another. The array form of Init does not compute rim
 * points; that is left to Tube::Setup, and Tube::StartUp projects them. Dish::Setup refuses a dish
 * without a rim buffer, so the buffers, as made by SetElement, have to exist before Tube::Setup.
 */
#include <new>

#include "diagnostics/harlic.h"
#include "win3d/dish.h"

namespace {
constexpr const char* kSrc = "win3d\\dishcnr";
constexpr const char* kTube = "win3d\\tube";
}  // namespace

Dish_Contener::Dish_Contener(const PColor& c, int n) : PColor(c) {
  drawflag.SetDefault(0);
  drawflag.Assign(TUBE_RIMS | TUBE_LINES);
  if (!Init(n)) HARLIC_REPORT(0, kSrc, "FALSE");
}

Dish_Contener::~Dish_Contener() { Dishes.Delete(); }

// The same count keeps the dishes and their contents; any other count discards them all. Zero, a
// negative count or a failed allocation leaves an empty row and returns 0.
int Dish_Contener::Init(const int& n) {
  if (n == number) return number != 0;
  Dishes.Delete();
  if (n > 0) {
    Dishes.Set(new (std::nothrow) Dish[n], n);
    if (!Dishes.Valid()) HARLIC_REPORT(0, kSrc, "NULL");
  }
  number = (n > 0 && Dishes.Valid()) ? n : 0;
  return number != 0;
}

Dish* Dish_Contener::GetDish(const int& i) {
  if (!Dishes.Valid()) {
    HARLIC_REPORT(0, kSrc, "NULL");
    return nullptr;
  }
  if (i < 0 || i >= number) return nullptr;
  return Dishes.get() + i;
}

// Forms the whole body of a setter: it returns 0 for an empty row, otherwise the number of dishes,
// whatever stmt returned. An array passed in must have an entry for each dish.
#define FOR_EACH_DISH(stmt)                                   \
  if (!Dishes.Valid() || number == 0) return 0;               \
  for (int i = 0; i < number; ++i) {                          \
    Dish& d = Dishes.get()[i];                                \
    stmt;                                                     \
  }                                                           \
  return number

int Dish_Contener::SetElement(const int& n) { FOR_EACH_DISH(d.InitBuffer(n)); }
int Dish_Contener::SetCenter(vctra* a) { FOR_EACH_DISH(d.center = a[i]); }
int Dish_Contener::SetDirection(vctri* a) { FOR_EACH_DISH(d.direction = a[i]); }
int Dish_Contener::SetRadianLong(vctri* a) { FOR_EACH_DISH(d.radian_long = a[i]); }
int Dish_Contener::SetRadian(double* a) { FOR_EACH_DISH(d.radian = a[i]); }
int Dish_Contener::SetHenpei(double* a) { FOR_EACH_DISH(d.henpei = a[i]); }

#undef FOR_EACH_DISH

// A missing required array is reported and the others are still applied, so a result of 0 can
// leave the row partly changed.
int Dish_Contener::Init(vctra* centres, vctri* directions, vctri* longs, double* radii, double* flat, int ele) {
  bool ok = true;
  if (ele != 0) SetElement(ele);
  if (!centres || !SetCenter(centres)) ok = (HARLIC_REPORT(0, kSrc, "0"), false);
  if (!directions || !SetDirection(directions)) ok = (HARLIC_REPORT(0, kSrc, "0"), false);
  if (!longs || !SetRadianLong(longs)) ok = (HARLIC_REPORT(0, kSrc, "0"), false);
  if (!radii || !SetRadian(radii)) ok = (HARLIC_REPORT(0, kSrc, "0"), false);
  if (flat) SetHenpei(flat);
  return ok;
}

int Tube::Setup() {
  bool ok = true;
  for (int i = 0; i < number && Dishes.Valid(); ++i) {
    Dish& d = Dishes.get()[i];
    if (!d.Setup()) {
      HARLIC_REPORT(0, kTube, "FALSE");
      ok = false;
    }
    d.SetColor(GetTColor());
  }
  return ok ? number : 0;
}

bool Tube::StartUp(Display& display, vctr3* buffer) {
  bool ok = number > 0;
  for (int i = 0; i < number && Dishes.Valid(); ++i) {
    Dish& d = Dishes.get()[i];
    if (!d.StartUp(display, buffer)) {
      HarlicReportAt(DBGBOX_NOBOX, kTube, __LINE__, "FALSE");
      ok = false;
    }
    d.SetColor(GetTColor());
  }
  return ok;
}
