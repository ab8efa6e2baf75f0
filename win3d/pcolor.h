// PColor: the colour every drawable thing carries, a class-library colour
// with a word of drawing attributes.
#pragma once

#include <cstdint>

#include "diagnostics/flag.h"
#include "platform/gdi/color.h"

class PColor {
 public:
  // Attribute bit: draw with the pen already selected in the display.
  static constexpr int32_t PC_KEEPPEN = static_cast<int32_t>(0x80000000u);

  PColor(const TColor& colour);
  PColor(const PColor& o);
  PColor& operator=(const PColor& o);
  virtual ~PColor() = default;

  virtual FLAG& GetFlag() { return attributes; }
  virtual FLAG CopyFlag() const { return attributes; }

  COLORREF SetColor(const int& r, const int& g, const int& b);
  COLORREF SetColor(const int& r, const int& g, const int& b, const int& a);
  COLORREF SetColor(const int& index);
  COLORREF SetColor(const PALETTEENTRY& e);
  COLORREF SetColor(const RGBQUAD& q);
  COLORREF SetColor(const RGBTRIPLE& t);
  COLORREF SetColor(const TColor& c);
  COLORREF SetColor(const PColor& o);

  const TColor& GetTColor() const { return colour; }
  COLORREF GetValue() const { return colour.GetValue(); }
  operator TColor() const { return colour; }

 protected:
  TColor colour;
  FLAG attributes{0};
};
