// Button faces: a dialog's bitmap button shows the face its template item
// names, a control-bar button the face of its bitmap id; neither ever shows
// an id number.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>

#include "platform/owl/dialog.h"
#include "platform/owl/widgets.h"
#include "platform/testing/testing.h"

namespace {

// The ink of a face: how many pixels, and whether its middle has some.
struct Ink {
  int pixels = 0;
  bool centre = false;
};

Ink InkOf(const QIcon& icon) {
  QImage image = icon.pixmap(20, 20).toImage().convertToFormat(QImage::Format_ARGB32);
  Ink ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      QColor c = image.pixelColor(x, y);
      if (c.alpha() > 128 && c.lightness() < 100) ++ink.pixels;
    }
  QColor mid = image.pixelColor(10, 10);
  ink.centre = mid.alpha() > 128 && mid.lightness() < 100;
  return ink;
}

TEST(Faces, DrawingsSwatchesAndGlyphs) {
  struct Case {
    const char* name;
    bool drawn;
    bool inkInTheMiddle;
  } cases[] = {
      {"Stop", true, true},     {"Play", true, true},        {"Slow", true, false},  {"Pause", true, false},
      {"RollLeft", true, false}, {"FastForward", true, true}, {"#000000", true, true}, {"#FFFFFF", true, false},
      {"Stop ", false, false},  {"#12345", false, false},    {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(owl::IsDrawnFace(c.name), c.drawn) << c.name;
    if (!c.drawn) continue;
    Ink ink = InkOf(owl::FaceIcon(owl::Face{c.name}));
    EXPECT_GT(ink.pixels, 0) << c.name;
    EXPECT_EQ(ink.centre, c.inkInTheMiddle) << c.name;
  }
  // A bitmap without a face is a blank button, not its number.
  EXPECT_EQ(InkOf(owl::FaceIcon(TResId(31234))).pixels, 0);
  owl::RegisterFace(31235, owl::Face{"Pause"});
  EXPECT_GT(InkOf(owl::FaceIcon(TResId(31235))).pixels, 0);
}

TEST(Faces, DialogButtonsShowTheirTemplatesFaceNotTheFaceTablesEntryOfTheirId) {
  enum : int { Dlg = 31200, Stop = 102, White = 22, Plain = 31201 };
  owl::RegisterFace(Stop, owl::Face{"操"});  // a control bar's face of the same id
  owl::RegisterFace(White, owl::Face{"11+"});
  owl::RegisterDialog(Dlg, {"faces",
                            "標準ゴシック",
                            9,
                            {{Stop, owl::Ctl::BitmapButton, "Stop", 0, 0, 0},
                             {White, owl::Ctl::BitmapButton, "#FFFFFF", 0, 0, 1},
                             {Plain, owl::Ctl::BitmapButton, "Kick", 0, 0, 2}}});
  TDialog d(nullptr, Dlg);
  ASSERT_TRUE(d.Create());
  auto button = [&](int id) { return qobject_cast<QPushButton*>(owl::WidgetOf(d.GetDlgItem(id))); };
  ASSERT_NE(button(Stop), nullptr);
  EXPECT_TRUE(button(Stop)->text().isEmpty());
  EXPECT_TRUE(InkOf(button(Stop)->icon()).centre);  // the square, not a glyph
  EXPECT_TRUE(button(White)->text().isEmpty());
  QImage white = button(White)->icon().pixmap(20, 20).toImage();
  EXPECT_EQ(white.pixelColor(10, 10), QColor(255, 255, 255));
  // A name that is no face stays the button's text.
  EXPECT_EQ(button(Plain)->text(), "Kick");
  EXPECT_TRUE(button(Plain)->icon().isNull());
  d.Destroy();
}

}  // namespace
