/*
 * Checks how PColor turns each accepted colour form into a COLORREF, and which assignments also
 * carry its flag word. The tests need no display or device context.
 */
#include <gtest/gtest.h>

#include "win3d/pcolor.h"

namespace {

struct RgbCase {
  int r, g, b;
  COLORREF expected;
};

TEST(PColorTest, RedGreenBlueKeepTheLowBytes) {
  // COLORREF keeps red in the lowest byte and blue in the third. 300 keeps its low byte, 300 - 256
  // = 44; -1 becomes 0xFF and 0x102 becomes 0x02.
  const RgbCase cases[] = {
      {255, 0, 0, 0x0000FF},
      {0, 0, 255, 0xFF0000},
      {300, 0, 0, 44},
      {-1, 0x102, 0x1FF, 0xFF02FF},
      {1, 2, 3, 0x030201},
  };
  for (const RgbCase& c : cases) {
    PColor p(TColor::Black);
    EXPECT_EQ(p.SetColor(c.r, c.g, c.b), c.expected) << c.r << "," << c.g << "," << c.b;
    EXPECT_EQ(p.GetValue(), c.expected);
  }
}

TEST(PColorTest, OtherColourFormsMapToColorref) {
  PColor p(TColor::White);
  EXPECT_EQ(p.SetColor(1, 2, 3, 0x104), 0x04030201u);
  // A single integer is a palette index: the top byte is 1 and only the low 16 bits survive, so
  // 0x12345 gives 0x2345.
  EXPECT_EQ(p.SetColor(5), 0x01000005u);
  EXPECT_EQ(p.SetColor(0x12345), 0x01002345u);
  EXPECT_EQ(p.SetColor(PALETTEENTRY{10, 20, 30, 0xAA}), 0x1E140Au);
  // The Windows bitmap structures list blue first, so 30 is blue here but was blue's third place
  // in PALETTEENTRY; the extra 0xAA byte is dropped in both.
  EXPECT_EQ(p.SetColor(RGBQUAD{30, 20, 10, 0xAA}), 0x1E140Au);
  EXPECT_EQ(p.SetColor(RGBTRIPLE{30, 20, 10}), 0x1E140Au);
  EXPECT_EQ(p.SetColor(TColor::LtBlue), 0xFF0000u);
  EXPECT_EQ(TColor::LtRed.GetValue(), 0x0000FFu);
  EXPECT_EQ(TColor::LtGreen.GetValue(), 0x00FF00u);
}

TEST(PColorTest, OnlyCopyingAPColorReplacesTheAttributes) {
  PColor a(TColor::LtRed);
  a.GetFlag().SetDefault(0x10);
  a.GetFlag().Assign(PColor::PC_KEEPPEN | 1);

  a.SetColor(TColor::Gray);
  a.SetColor(1, 2, 3);
  a.SetColor(7);
  EXPECT_EQ(a.CopyFlag().Get(), PColor::PC_KEEPPEN | 1);
  EXPECT_EQ(a.CopyFlag().GetDefault(), 0x10);

  PColor b(TColor::LtGreen);
  b.GetFlag().Assign(4);
  // Assigning a whole PColor replaces the 4 set above and brings the default word along, unlike
  // the three plain colour forms tried on a.
  b.SetColor(a);
  EXPECT_EQ(b.GetValue(), a.GetValue());
  EXPECT_EQ(b.CopyFlag().Get(), PColor::PC_KEEPPEN | 1);
  EXPECT_EQ(b.CopyFlag().GetDefault(), 0x10);

  PColor c(a);
  EXPECT_EQ(c.CopyFlag().Get(), PColor::PC_KEEPPEN | 1);
  EXPECT_EQ(c.CopyFlag().GetDefault(), 0x10);

  PColor d(TColor::Gray);
  EXPECT_EQ(d.CopyFlag().Get(), 0);
  EXPECT_EQ(d.CopyFlag().GetDefault(), 0);
}

}  // namespace
