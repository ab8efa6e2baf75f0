// The curved solids: a Dish is a circle or ellipse in space held as a polygon
// of rim points; a Drum is the solid between two dishes; a Dish_Contener is
// a row of dishes and a Tube draws one as a chain of drums; a Ball is a
// coloured centre and radius. The rim point count of 0 means the renderer
// setting DishElement.
#pragma once

#include <cstdint>

#include "diagnostics/flag.h"
#include "diagnostics/pptr.h"
#include "vector/vector.h"
#include "win3d/pcolor.h"

class Display;

// Dish state bits.
constexpr int32_t DISH_INIT = 0x01;
constexpr int32_t DISH_BUFFER = 0x02;
constexpr int32_t DISH_SETUP = 0x04;
constexpr int32_t DISH_DRAWN = 0x08;
constexpr int32_t DISH_STARTUP = 0x20;
constexpr int32_t DISH_AXES = 0x40;

class Dish : public PColor {
 public:
  explicit Dish(PColor c);
  // The element of dish arrays: black, nothing computed.
  Dish() : Dish(PColor(TColor::Black)) {}
  Dish(const PColor& c, const vctra& centre, const vctri& direction, const vctri& longDirection,
       const double& radius, const double& henpei, int element);
  Dish(Dish& d);
  ~Dish() override;
  Dish& operator=(const Dish&) = delete;

  bool Init(int element);
  bool Init(const vctra& centre, const vctri& direction, const vctri& longDirection, const double& radius,
            const double& henpei, int element);
  bool InitBuffer(int n);
  // Computes the rim points from the fields.
  bool Setup();
  // The rim points through the display's projection into buffer.
  bool StartUp(Display& display, vctr3* buffer);
  bool Copy(Dish& d);

  PPTR<vctr3> vectors{"vectorswin3d\\dish"};
  int element = 0;
  int state = 0;
  vctra center;
  vctri direction;
  vctri radian_long;  // after Setup: the first semi-axis itself
  double radian = 0;
  double henpei = 1;  // second semi-axis over the first
  int phase = 0;
  vctr3 radian_short;  // the second semi-axis, computed by Setup
};

// The library's process-wide dish debug word.
int32_t SetDbgFlag(const int32_t& v);

class Dish_Contener : public PColor {
 public:
  Dish_Contener(const PColor& c, int n);
  ~Dish_Contener() override;
  Dish_Contener(const Dish_Contener&) = delete;
  Dish_Contener& operator=(const Dish_Contener&) = delete;

  virtual Dish* GetDish(const int& i);
  virtual int Init(const int& n);
  virtual int GetNumber() { return number; }
  virtual FLAG* GetDrawFlag() { return &drawflag; }
  virtual int SetElement(const int& n);
  virtual int SetCenter(vctra* a);
  virtual int SetDirection(vctri* a);
  virtual int SetRadianLong(vctri* a);
  virtual int SetRadian(double* a);
  virtual int SetHenpei(double* a);
  virtual int Init(vctra* centres, vctri* directions, vctri* longs, double* radii, double* henpei, int element);

  PPTR<Dish> Dishes{"Disheswin3d\\dishcnr"};
  int number = 0;
  FLAG drawflag{0};
};

// Drawing options of a tube.
constexpr int32_t TUBE_RIMS = 0x01;
constexpr int32_t TUBE_AXES = 0x02;
constexpr int32_t TUBE_LINES = 0x04;

class Tube : public Dish_Contener {
 public:
  Tube(const PColor& c, int n) : Dish_Contener(c, n) {}
  int Setup();
  bool StartUp(Display& display, vctr3* buffer);
};

// Drum option bits.
constexpr int32_t DRUM_FARSIDE = 0x04;
constexpr int32_t DRUM_CENTRED = 0x08;
constexpr int32_t DRUM_BUFFER = 0x20;
constexpr int32_t DRUM_BASECAP = 0x80;
constexpr int32_t DRUM_TOPCAP = 0x100;
constexpr int32_t DRUM_DRAWN = 0x8000;

class Drum : public PColor {
 public:
  Drum(const PColor& c, Dish& base, Dish& top, int32_t f);
  Drum(const PColor& c, Dish& d, const vctri& offset, int32_t f);
  Drum(const PColor& c, Dish& d, const vctra& c2, int32_t f);
  Drum(const PColor& c, Dish& d, const double& h, int32_t f);
  Drum(const PColor& c, const vctra& baseCentre, const vctra& topCentre, const vctri& topDirection,
       const vctri& baseDirection, const vctri& topLong, const vctri& baseLong, const double& topRadius,
       const double& baseRadius, const double& topHenpei, const double& baseHenpei, int32_t f, int element);
  ~Drum() override;
  Drum(const Drum&) = delete;
  Drum& operator=(const Drum&) = delete;

  virtual FLAG* GetDrawFlag() { return &flag; }

  bool Init(Dish& base, Dish& top, int32_t f);
  bool Init(Dish& d, const vctri& offset, int32_t f);
  bool Init(Dish& d, const vctra& c2, int32_t f);
  bool Init(Dish& d, const double& h, int32_t f);
  bool Init(const vctra& baseCentre, const vctra& topCentre, const vctri& topDirection, const vctri& baseDirection,
            const vctri& topLong, const vctri& baseLong, const double& topRadius, const double& baseRadius,
            const double& topHenpei, const double& baseHenpei, int32_t f, int element);
  bool InitBuffer(int n);
  Dish* Base() { return PtDish.GetRaw(); }
  Dish* Top() { return PtDish.GetRaw() ? PtDish.GetRaw() + 1 : nullptr; }

  PPTR<Dish> PtDish{"PtDishwin3d\\drum"};
  FLAG flag{0};
  PPTR<vctr3> vectors_top{"vectors_topwin3d\\drum"};
  PPTR<vctr3> vectors_base{"vectors_basewin3d\\drum"};
  int element = 0;

 private:
  bool MakeDishes();
};

class Ball : public PColor {
 public:
  explicit Ball(const PColor& c) : PColor(c) {}
  Ball(const PColor& c, const vctr3& centre, const double& r) : PColor(c), center(centre), radius(r) {}

  vctr3 center;
  double radius = 0;
};
