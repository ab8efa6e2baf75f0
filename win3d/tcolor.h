// The class library's colour value: a COLORREF (0x00BBGGRR) with its named
// colours. A palette-index colour carries 0x01 in the top byte.
#pragma once

#include <cstdint>

#include "platform/base/windef.h"

class TColor {
 public:
  constexpr TColor() = default;
  constexpr TColor(COLORREF value) : Value(value) {}
  constexpr TColor(int r, int g, int b) : Value(RGB(r, g, b)) {}

  constexpr COLORREF GetValue() const { return Value; }
  constexpr void SetValue(COLORREF value) { Value = value; }
  constexpr operator COLORREF() const { return Value; }
  constexpr uint8_t Red() const { return static_cast<uint8_t>(Value & 0xFF); }
  constexpr uint8_t Green() const { return static_cast<uint8_t>((Value >> 8) & 0xFF); }
  constexpr uint8_t Blue() const { return static_cast<uint8_t>((Value >> 16) & 0xFF); }
  constexpr bool operator==(const TColor& o) const { return Value == o.Value; }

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

 private:
  COLORREF Value = 0;
};

inline constexpr TColor TColor::Black{0, 0, 0};
inline constexpr TColor TColor::LtGray{192, 192, 192};
inline constexpr TColor TColor::Gray{128, 128, 128};
inline constexpr TColor TColor::LtRed{255, 0, 0};
inline constexpr TColor TColor::LtGreen{0, 255, 0};
inline constexpr TColor TColor::LtYellow{255, 255, 0};
inline constexpr TColor TColor::LtBlue{0, 0, 255};
inline constexpr TColor TColor::LtMagenta{255, 0, 255};
inline constexpr TColor TColor::LtCyan{0, 255, 255};
inline constexpr TColor TColor::White{255, 255, 255};

// Palette and bitmap colour records whose colours a PColor takes over.
struct PALETTEENTRY {
  BYTE peRed = 0;
  BYTE peGreen = 0;
  BYTE peBlue = 0;
  BYTE peFlags = 0;
};

struct RGBQUAD {
  BYTE rgbBlue = 0;
  BYTE rgbGreen = 0;
  BYTE rgbRed = 0;
  BYTE rgbReserved = 0;
};

struct RGBTRIPLE {
  BYTE rgbtBlue = 0;
  BYTE rgbtGreen = 0;
  BYTE rgbtRed = 0;
};
