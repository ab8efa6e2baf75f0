// The program on today's desktops and in long sessions: the views and the
// print preview show the screen's own pixels at any scale (the Sharp suites
// run again on a screen scaled to 200 %), and a view or dialog opened and
// closed again and again leaves no memory behind.
#include <malloc.h>

#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/owl/printer.h"
#include "platform/owl/widgets.h"
#include "rbmain/app/printout.h"
#include "rbmain/app/tests/apptestkit.h"
#include "rbmain/view/stereo.h"
#include "rbmain/view/subview.h"

namespace {

using namespace apptest::menu;

using apptest::Pump;

// What the user sees of a window: its widget as the screen shows it, in the
// screen's own pixels.
QImage Shown(HWND hwnd) {
  QWidget* widget = owl::WidgetOf(hwnd);
  return widget ? widget->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

// The pixels of the screen to a unit of the program's windows that the run
// is for: ROBOT_TEST_SCALE when the run is on a scaled screen (the scale2
// run), else whatever the screen has.
void ExpectScale(const QImage& shown) {
  if (const char* scale = std::getenv("ROBOT_TEST_SCALE")) {
    EXPECT_EQ(shown.devicePixelRatio(), std::atof(scale)) << "the screen is not scaled as the run asks";
  }
}

// The picture's details one pixel of the screen wide: pixels unlike both
// their neighbours along a row or a column. A picture drawn at half the
// screen's pixels and doubled to them has none.
int FineDetails(const QImage& image) {
  int fine = 0;
  const int w = image.width();
  for (int y = 1; y + 1 < image.height(); ++y) {
    const auto* above = reinterpret_cast<const QRgb*>(image.constScanLine(y - 1));
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const auto* below = reinterpret_cast<const QRgb*>(image.constScanLine(y + 1));
    for (int x = 1; x + 1 < w; ++x) {
      const QRgb p = row[x];
      fine += (row[x - 1] != p && row[x + 1] != p) || (above[x] != p && below[x] != p);
    }
  }
  return fine;
}

// Whether each quarter of the picture holds something besides the colour of
// its top-left corner (the background): the drawing fills the window.
bool FillsAllQuarters(const QImage& image) {
  const QRgb back = image.pixel(0, 0);
  const int w = image.width() / 2, h = image.height() / 2;
  for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)}) {
    bool drawn = false;
    for (int y = corner.y(); y < corner.y() + h && !drawn; ++y)
      for (int x = corner.x(); x < corner.x() + w && !drawn; ++x) drawn = image.pixel(x, y) != back;
    if (!drawn) return false;
  }
  return true;
}

// The frame shown, its views drawn with OpenGL or through the memory back
// buffer as the case (a struct with a flag openGL) asks.
template <class Case>
class OnRoad : public apptest::ShownFrameTest, public ::testing::WithParamInterface<Case> {
 protected:
  void Configure(SettingsRecord& s) override {
    ShownFrameTest::Configure(s);
    s.ActOpenGL = this->GetParam().openGL ? 1 : 0;
  }
};

struct SharpRoad {
  const char* name;
  bool openGL;
};

class SharpViews : public OnRoad<SharpRoad> {};

// The square of a stop button's face, across its middle: how many pixels of
// ink, and how many neither ink nor the button's face (a blurred edge).
struct Square {
  int ink = 0;
  int blurred = 0;
};
Square StopSquare(HWND button) {
  const QImage face = Shown(button);
  Square s;
  if (face.isNull()) return s;
  const int y = face.height() / 2;
  const QColor paper = face.pixelColor(face.width() / 2 - face.height() / 4, y);
  const QColor ink = face.pixelColor(face.width() / 2, y);
  auto near = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24;
  };
  for (int x = face.width() / 2 - face.height() / 4; x <= face.width() / 2 + face.height() / 4; ++x) {
    const QColor c = face.pixelColor(x, y);
    if (near(c, ink)) ++s.ink;
    else if (!near(c, paper)) ++s.blurred;
  }
  return s;
}

// Grid lines and the robot's edges, one pixel wide in a view's drawing, are
// one pixel of the screen wide, and the drawing fills the window, in the main
// view and in each view beside it; the faces of the main view's control box
// are drawn at the screen's pixels too.
TEST_P(SharpViews, EveryViewShowsTheScreensOwnPixels) {
  if (GetParam().openGL && !client->Option.Test(CLOPT_OGL)) GTEST_SKIP() << "no OpenGL on this machine";
  ASSERT_TRUE(OpenMainView());
  RobotPersWin* view = client->PersView();
  ASSERT_TRUE(view);
  ASSERT_EQ(view->IsOpenGL(), GetParam().openGL);
  for (const char* item : {"側方面表示(&S)", "水平面表示(&H)", "前面表示(&F)", "ステレオ表示(&3)"})
    ASSERT_TRUE(Choose({kSim, item})) << item;
  const std::pair<const char*, PersWin*> views[] = {{"main", view},
                                                    {"side", client->PtSideWin.GetRaw()},
                                                    {"top", client->PtHorizWin.GetRaw()},
                                                    {"front", client->PtFrontWin.GetRaw()},
                                                    {"stereo", client->PtSubPersWin.GetRaw()}};
  for (const auto& [name, v] : views) {
    ASSERT_TRUE(v) << name;
    v->UpdateWindow();
    const QImage shown = Shown(v->HWindow);
    ASSERT_FALSE(shown.isNull()) << name;
    ExpectScale(shown);
    EXPECT_GT(FineDetails(shown), 150) << name << " view, scale " << shown.devicePixelRatio();
    EXPECT_TRUE(FillsAllQuarters(shown)) << name << " view, scale " << shown.devicePixelRatio();
  }

  // The stop square is 8 units of its 20-unit face wide, with hard edges.
  ASSERT_TRUE(view->CtlDlg.Valid());
  const Square stop = StopSquare(view->CtlDlg.GetRaw()->GetDlgItem(apptest::kStopButton));
  EXPECT_EQ(stop.ink, qRound(8 * owl::WidgetOf(view->HWindow)->devicePixelRatioF()));
  EXPECT_EQ(stop.blurred, 0);
}

INSTANTIATE_TEST_SUITE_P(Roads, SharpViews,
                         ::testing::Values(SharpRoad{"MemoryBackBuffer", false}, SharpRoad{"OpenGL", true}),
                         [](const auto& info) { return info.param.name; });

using SharpPreview = apptest::WalkCommandFrameTest;

// The preview's page is the printed page brought down to the screen's own
// pixels: its letters keep strokes one pixel of the screen wide.
TEST_F(SharpPreview, ThePreviewPageShowsTheScreensOwnPixels) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "ORD_STOP\t" + std::to_string(i) + "\t100\t0.0625\t0\n";
  ASSERT_TRUE(OpenWalkCommandEditor("walk.wcm", text));
  // A PDF printer of 150 dots to the inch: finer than the screen's pixels
  // of the page, and quick to lay out.
  app->Printer.Set(new TPrinter(app.get()), 0);
  app->Printer.GetRaw()->GetSetup().SetPdfOutput((robottest::TempDir() + "/preview.pdf").c_str());
  app->Printer.GetRaw()->GetSetup().GetDevMode()->dmPrintQuality = 150;
  robottest::Watchdog dog([] { owl::EndAllModalLoops(IDCANCEL); });
  QImage page;
  owl::PushModalScript([&](TWindow& w) {
    auto* preview = dynamic_cast<PreviewWindow*>(&w);
    ASSERT_TRUE(preview);
    preview->FirstPage()->UpdateWindow();
    page = Shown(preview->FirstPage()->HWindow);
    robottest::CloseByTitleBar(preview->HWindow);
  });
  ASSERT_TRUE(Choose({kFile, "印刷プレビュー(&V)..."}));
  EXPECT_FALSE(dog.Fired());
  ASSERT_FALSE(page.isNull());
  ExpectScale(page);
  EXPECT_GT(FineDetails(page), 300) << "scale " << page.devicePixelRatio();
}

// Bytes in use on the heap. The allocator keeps some freed blocks of each
// small size for reuse, counted as in use, as many as last time happened to
// leave: filled to the brim first, they count the same at every call.
size_t HeapInUse() {
  std::vector<void*> blocks;
  blocks.reserve(14 * 65);
  for (size_t size = 8; size <= 1032; size += 16)
    for (int i = 0; i < 14; ++i) blocks.push_back(std::malloc(size));
  for (void* block : blocks) std::free(block);
  return mallinfo2().uordblks;
}

// One turn of a message loop, as the program's own loop turns between the
// user's clicks: what a closing gave up for deletion goes then.
void LoopTurn() {
  QEventLoop loop;
  QTimer::singleShot(0, &loop, &QEventLoop::quit);
  loop.exec();
}

struct Opening {
  const char* name;
  bool openGL;
  bool colours;  // the colour dialog beside the main view, else the main view
  int times;
};

class Openings : public OnRoad<Opening> {
 protected:
  // The user opens it by its toolbar button and closes it by its close box.
  void OpenAndClose() {
    const bool colours = GetParam().colours;
    app->IdleAction(0);  // the program waits for the user: the bars' buttons are up to date
    ASSERT_TRUE(robottest::ClickBarButton((colours ? app->PTControlBar4 : app->PTControlBar).GetRaw()->HWindow, 0));
    Pump();
    TWindow* opened = colours ? static_cast<TWindow*>(client->PtDlgColors.GetRaw()) : client->PersView();
    ASSERT_TRUE(opened);
    ASSERT_TRUE(robottest::CloseBox(opened->HWindow));
    Pump();
    LoopTurn();
    ASSERT_FALSE(colours ? client->PtDlgColors.Valid() : client->PersView() != nullptr);
  }
};

// Each opening draws the same faces, windows and pictures as the one before
// and gives all of them back at its closing: after a few openings that fill
// the toolkit's caches, the heap stays as it is, within a few hundred bytes
// an opening (what the toolkit's drawing threads keep of their own); a view
// or dialog kept, or its faces drawn anew, is kilobytes an opening.
TEST_P(Openings, LeaveNoMemoryBehind) {
  if (GetParam().openGL && !client->Option.Test(CLOPT_OGL)) GTEST_SKIP() << "no OpenGL on this machine";
  if (GetParam().colours) {
    ASSERT_TRUE(OpenMainView());
  }
  for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(OpenAndClose());
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the openings went well; the sanitizer's allocator holds freed memory back on purpose";
#endif
  const size_t before = HeapInUse();
  for (int i = 0; i < GetParam().times; ++i) ASSERT_NO_FATAL_FAILURE(OpenAndClose());
  const size_t after = HeapInUse();
  EXPECT_LE(static_cast<double>(after) - static_cast<double>(before), 16384.0)
      << GetParam().times << " openings, " << before << " bytes in use before, " << after << " after";
}

INSTANTIATE_TEST_SUITE_P(ByToolbar, Openings,
                         ::testing::Values(Opening{"MainView", false, false, 40},
                                           Opening{"MainViewWithOpenGL", true, false, 20},
                                           Opening{"Colors", false, true, 30}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
