/*
 * Turns the various colour forms into one TColor. The component overloads pack their values and
 * end in SetColor(const TColor&), which leaves the attribute word alone. Only copying another
 * PColor, by constructor, assignment or SetColor, brings its attributes along.
 */
#include "win3d/pcolor.h"

namespace {

// Each component keeps its low 8 bits: 256 becomes 0 and -1 becomes 255. Red is the lowest byte,
// so 255, 128, 0 packs to 0x000080FF.
COLORREF Pack(int r, int g, int b, int a = 0) {
  return static_cast<COLORREF>(r & 0xFF) | static_cast<COLORREF>(g & 0xFF) << 8 |
         static_cast<COLORREF>(b & 0xFF) << 16 | static_cast<COLORREF>(a & 0xFF) << 24;
}

}  // namespace

PColor::PColor(const TColor& c) { SetColor(c); }

PColor::PColor(const PColor& o) { SetColor(o); }

PColor& PColor::operator=(const PColor& o) {
  SetColor(o);
  return *this;
}

COLORREF PColor::SetColor(const int& r, const int& g, const int& b) { return SetColor(TColor(Pack(r, g, b))); }

COLORREF PColor::SetColor(const int& r, const int& g, const int& b, const int& a) {
  return SetColor(TColor(Pack(r, g, b, a)));
}

// High byte 1 marks a palette index in a COLORREF, with the index in the low 16 bits: 5 becomes
// 0x01000005.
COLORREF PColor::SetColor(const int& index) {
  return SetColor(TColor(0x01000000u | (static_cast<COLORREF>(index) & 0xFFFFu)));
}

COLORREF PColor::SetColor(const PALETTEENTRY& e) { return SetColor(e.peRed, e.peGreen, e.peBlue); }

COLORREF PColor::SetColor(const RGBQUAD& q) { return SetColor(q.rgbRed, q.rgbGreen, q.rgbBlue); }

COLORREF PColor::SetColor(const RGBTRIPLE& t) { return SetColor(t.rgbtRed, t.rgbtGreen, t.rgbtBlue); }

COLORREF PColor::SetColor(const TColor& c) {
  colour = c;
  return colour.GetValue();
}

COLORREF PColor::SetColor(const PColor& o) {
  FLAG f = o.CopyFlag();
  attributes.SetDefault(f.GetDefault());
  attributes.Assign(f.Get());
  return SetColor(o.colour);
}
