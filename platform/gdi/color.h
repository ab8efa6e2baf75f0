// The class library's colour value: a COLORREF (0x00BBGGRR; a palette index
// carries 0x01 in the top byte) with its named colours.
#pragma once

#include "platform/gdi/gditypes.h"

// Converts implicitly both from and to COLORREF, so either can be passed for the other. The top
// byte travels along unless Rgb() strips it.
class TColor {
 public:
  TColor() = default;
  TColor(COLORREF value) : Value(value) {}
  TColor(int r, int g, int b) : Value(RGB(r, g, b)) {}
  // The flags go in the top byte: TColor(5, 0, 0, 1) is 0x01000005, whose Index() is 5.
  TColor(int r, int g, int b, int flags) : Value(RGB(r, g, b) | (static_cast<COLORREF>(flags & 0xFF) << 24)) {}
  // This and the next two copy by field name, so the order in which the source stores its parts
  // does not matter; any flag or reserved byte is dropped.
  TColor(const PALETTEENTRY& e) : Value(RGB(e.peRed, e.peGreen, e.peBlue)) {}
  TColor(const RGBQUAD& q) : Value(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue)) {}
  TColor(const RGBTRIPLE& t) : Value(RGB(t.rgbtRed, t.rgbtGreen, t.rgbtBlue)) {}

  COLORREF GetValue() const { return Value; }
  void SetValue(COLORREF v) { Value = v; }
  operator COLORREF() const { return Value; }
  int Red() const { return GetRValue(Value); }
  int Green() const { return GetGValue(Value); }
  int Blue() const { return GetBValue(Value); }
  // The value is unsigned, so no sign is shifted in: None gives 255, not -1.
  int Flags() const { return static_cast<int>(Value >> 24); }
  int Index() const { return static_cast<int>(Value & 0xFFFF); }
  // None and Transparent both turn into Black here, so test for them first.
  TColor Rgb() const { return TColor(Value & 0x00FFFFFF); }
  // Compares the top byte too, which is what tells None from Black.
  bool operator==(const TColor& o) const { return Value == o.Value; }
  bool operator!=(const TColor& o) const { return Value != o.Value; }

  static const TColor Black;
  static const TColor LtGray;
  static const TColor Gray;
  static const TColor LtRed;
  static const TColor LtGreen;
  static const TColor LtYellow;
  static const TColor LtBlue;
  static const TColor LtMagenta;
  static const TColor LtCyan;
  static const TColor White;
  static const TColor None;         // no colour
  static const TColor Transparent;  // no colour, drawn as see-through

 private:
  COLORREF Value = 0;
};

// Defined outside the class because TColor is incomplete within its own body; inline lets many
// sources include this header and share one object.
inline const TColor TColor::Black(0, 0, 0);
inline const TColor TColor::LtGray(192, 192, 192);
inline const TColor TColor::Gray(128, 128, 128);
inline const TColor TColor::LtRed(255, 0, 0);
inline const TColor TColor::LtGreen(0, 255, 0);
inline const TColor TColor::LtYellow(255, 255, 0);
inline const TColor TColor::LtBlue(0, 0, 255);
inline const TColor TColor::LtMagenta(255, 0, 255);
inline const TColor TColor::LtCyan(0, 255, 255);
inline const TColor TColor::White(255, 255, 255);
inline const TColor TColor::None(0xFF000000u);
inline const TColor TColor::Transparent(0xFE000000u);
