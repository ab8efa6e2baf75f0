// Every bitmap button of a dialog shows the face its own template names;
// pictures of the control box and the colour dialog show those faces, which
// stand out from their buttons under a light and a dark desktop palette.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "dorvin/colordlg.h"
#include "dorvin/ctrlbox.h"
#include "dorvin/tests/testview.h"
#include "platform/owl/snapshot.h"
#include "platform/owl/widgets.h"
#include "platform/testing/testing.h"
#include "rbmain/view/roboclnt.h"

namespace {

using dorvintest::ViewOnClient;

// The faces the program's bitmaps stand for, control by control.
struct FaceCase {
  int templateId;
  int control;
  const char* face;
};
constexpr FaceCase kFaces[] = {
    // The control box: playback, drive cross, kick and camera buttons.
    {101, 110, "Slow"}, {101, 102, "Stop"}, {101, 104, "Play"}, {101, 108, "Twice"},
    {101, 107, "FastForward"}, {101, 105, "Pause"}, {101, 90, "Up"}, {101, 91, "Down"},
    {101, 92, "Left"}, {101, 93, "Right"}, {101, 24514, "Stop"}, {101, 360, "High"},
    {101, 361, "Low"}, {101, 94, "Front"}, {101, 95, "Back"}, {101, 96, "ZoomIn"},
    {101, 97, "ZoomOut"},
    {102, 90, "Up"}, {102, 24514, "Stop"}, {102, 360, "High"}, {102, 361, "Low"},
    {350, 70, "Stop"}, {350, 93, "Right"},
    // The eye and look cockpits and the view axis dialog.
    {159, 90, "Up"}, {159, 94, "Front"}, {159, 96, "ZoomIn"}, {159, 97, "ZoomOut"},
    {159, 98, "RollLeft"}, {159, 99, "RollRight"},
    {150, 92, "Left"}, {150, 95, "Back"}, {150, 97, "ZoomOut"},
    // The ground editor, the step time and the walk-end report.
    {493, 90, "Up"}, {493, 92, "Left"}, {493, 71, "High"}, {493, 72, "Low"},
    {455, 90, "Up"}, {455, 91, "Down"},
    {22100, 144, "Footprints"},
    // The colour grid: each button its column's colour (22 is row L2's white).
    {468, 16, "#0000FF"}, {468, 22, "#FFFFFF"}, {468, 4880 + 7, "#404040"},
    {468, 0x10 + 13 * 0x100 + 9, "#C8C8C8"},
};

TEST(ButtonFaces, EveryBitmapButtonShowsTheFaceItsTemplateNames) {
  std::map<std::pair<std::string, int>, std::string> named;
  int buttons = 0;
  owl::ForEachDialog([&](const std::string& key, const owl::DialogTemplate& t) {
    for (const owl::DialogItem& item : t.Items) {
      if (item.Kind != owl::Ctl::BitmapButton) continue;
      ++buttons;
      named[{key, item.Id}] = item.Text;
      EXPECT_TRUE(owl::IsDrawnFace(item.Text)) << key << " button " << item.Id << " names \"" << item.Text << "\"";
    }
  });
  EXPECT_GT(buttons, 250);  // the colour grid alone has 210
  for (const FaceCase& c : kFaces) {
    auto it = named.find({TResId(c.templateId).Key(), c.control});
    ASSERT_NE(it, named.end()) << c.templateId << " button " << c.control;
    EXPECT_EQ(it->second, c.face) << c.templateId << " button " << c.control;
  }
}

// Where the pictures go: the test's folder, or ROBOT_TEST_PICTURES to keep them.
std::string PicturePath(const char* name) {
  const char* keep = std::getenv("ROBOT_TEST_PICTURES");
  return std::string(keep && *keep ? keep : robottest::TempDir().c_str()) + "/" + name;
}

// Makes the dialog's window, shows it and takes its picture (null image
// when any of that fails).
QImage Picture(TDialog* dialog, PPTRW<TDialog>& owner, const char* name) {
  if (!dialog) return QImage();
  owner.set(dialog, 0);
  if (!dialog->Create()) return QImage();
  dialog->ShowWindow(SW_SHOW);
  const std::string path = PicturePath(name);
  if (!owl::SaveWindowPicture(dialog->HWindow, path)) return QImage();
  return QImage(QString::fromStdString(path));
}

// The colour at the middle of a control in a picture of its dialog.
QColor Middle(const QImage& picture, TWindow& dialog, int control) {
  TRect r;
  ::GetWindowRect(dialog.GetDlgItem(control), &r);
  TPoint centre((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  TPoint origin(0, 0);
  dialog.ClientToScreen(origin);
  return picture.pixelColor(centre.x - origin.x, centre.y - origin.y);
}

TEST(ButtonFaces, PicturesOfTheControlBoxAndTheColourDialog) {
  ViewOnClient vc;
  TWindow mdi{nullptr, "client"};
  mdi.Create();
  vctr3 drive(0.1, 0, 0, 1);
  PPTRW<TDialog> boxOwner;
  CtrlBox* box = OpenCtrlBox(vc.view, 101, &mdi, &drive, &boxOwner, nullptr);
  QImage boxImage = Picture(box, boxOwner, "controlbox.png");
  ASSERT_FALSE(boxImage.isNull());
  // Drawn faces: ink in the middle of stop and play, none inside slow's
  // outlined triangle.
  EXPECT_LT(Middle(boxImage, *box, 102).lightness(), 100);
  EXPECT_LT(Middle(boxImage, *box, 24514).lightness(), 100);
  EXPECT_LT(Middle(boxImage, *box, 104).lightness(), 100);
  EXPECT_GT(Middle(boxImage, *box, 110).lightness(), 150);

  robottest::Boxes().AllowUnscripted();
  TRoboClient client;
  client.Create();
  PPTRW<TDialog> colourOwner;
  AllSelectDlg* colours = OpenAllSelectDlg(nullptr, &client, 468, &colourOwner, nullptr);
  QImage colourImage = Picture(colours, colourOwner, "colours.png");
  ASSERT_FALSE(colourImage.isNull());
  struct Swatch {
    int control;
    QColor colour;
  } swatches[] = {{16, QColor(0, 0, 255)}, {22, QColor(255, 255, 255)}, {0x10 + 5 * 0x100 + 3, QColor(255, 0, 0)},
                  {0x10 + 19 * 0x100 + 7, QColor(64, 64, 64)}};
  for (const Swatch& s : swatches) EXPECT_EQ(Middle(colourImage, *colours, s.control), s.colour) << s.control;
  colours->Destroy();
  delete colours;
  box->Destroy();
  delete box;
}

// How far apart two colours stand for the eye: the ratio of their relative
// luminances, 1 (the same) to 21 (black on white); 3 is the least that
// graphics need to be made out.
double Contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast between the ink of a button's face and the button
// around it, as the button shows on the screen.
double InkContrast(QAbstractButton* button) {
  const QImage image = button->grab().toImage();
  const QSize icon = button->iconSize() * image.devicePixelRatio();
  const QRect box(QPoint((image.width() - icon.width()) / 2, (image.height() - icon.height()) / 2), icon);
  const QColor face = image.pixelColor(box.topLeft());  // faces leave their edge blank
  double most = 1;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) most = std::max(most, Contrast(face, image.pixelColor(x, y)));
  return most;
}

// Every bitmap button of every dialog, the colour swatches among them: its
// face's ink (a swatch's frame, where the swatch is the button's own grey)
// stands out from the button, whatever the desktop's palette.
TEST(ButtonFaces, StandOutFromTheirButtonsUnderLightAndDarkPalettes) {
  robottest::Boxes().AllowUnscripted();
  for (const bool dark : {false, true}) {
    const char* theme = dark ? "dark" : "light";
    std::optional<robottest::DarkDesktop> desktop;
    if (dark) desktop.emplace();
    int faces = 0;
    owl::ForEachDialog([&](const std::string& key, const owl::DialogTemplate& t) {
      if (std::none_of(t.Items.begin(), t.Items.end(),
                       [](const owl::DialogItem& i) { return i.Kind == owl::Ctl::BitmapButton; }))
        return;
      TDialog dialog(nullptr, key[0] == '#' ? TResId(std::stoi(key.substr(1))) : TResId(key.c_str()));
      ASSERT_TRUE(dialog.Create()) << key;
      dialog.ShowWindow(SW_SHOW);
      for (const owl::DialogItem& item : t.Items) {
        auto* button = qobject_cast<QAbstractButton*>(owl::WidgetOf(dialog.GetDlgItem(item.Id)));
        if (item.Kind != owl::Ctl::BitmapButton || !button || button->icon().isNull()) continue;
        ++faces;
        EXPECT_GE(InkContrast(button), 3.0)
            << theme << " palette, dialog " << key << " button " << item.Id << " \"" << item.Text << "\"";
      }
      dialog.Destroy();
    });
    EXPECT_GT(faces, 250) << theme;
  }
}

}  // namespace
