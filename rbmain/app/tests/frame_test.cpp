// The frame keeps its placement in the settings; printer changes.
#include <functional>
#include <string>
#include <QScreen>
#include <QWidget>

#include "platform/owl/printer.h"
#include "platform/owl/widgets.h"
#include "rbmain/app/tests/apptestkit.h"

namespace {

using apptest::AppTest;
using apptest::Pump;
using apptest::ShownFrameTest;

class MaximisedAppTest : public AppTest {
 protected:
  void Configure(SettingsRecord& s) override {
    AppTest::Configure(s);
    s.MainWinMAX = 1;
  }
};

TEST_F(MaximisedAppTest, FrameOpensMaximisedAndStoresItsStateWhenItCloses) {
  TFrameWindow* frame = app->GetMainWindow();
  EXPECT_EQ(app->nCmdShow, SW_SHOWMAXIMIZED);
  EXPECT_TRUE(frame->IsZoomed());
  frame->ShowWindow(SW_SHOWNORMAL);
  Pump();
  frame->SendMessage(WM_CLOSE);
  Pump();
  EXPECT_EQ(GetSettings().MainWinMAX, 0);
}

TEST_F(AppTest, FrameStoresWhereItWasShown) {
  TFrameWindow* frame = app->GetMainWindow();
  frame->ShowWindow(SW_SHOWNORMAL);
  frame->MoveWindow(30, 40, 500, 400);
  Pump();
  const TRect shown = frame->GetWindowRect();
  frame->SendMessage(WM_CLOSE);
  Pump();
  const SettingsRecord& s = GetSettings();
  EXPECT_EQ(s.MainWinMAX, 0);
  EXPECT_EQ(s.MainWinX, shown.left);
  EXPECT_EQ(s.MainWinY, shown.top);
  // The size it was given, without the frame around it: the next start
  // makes it as large again.
  EXPECT_EQ(s.MainWinW, 500);
  EXPECT_EQ(s.MainWinH, 400);
}

// A desktop of three screens side by side: the first at 0,0 (1600x1200), a
// large one right of it and one left of it (tests/data/three-screens.json,
// given by the CTest tests robotapp.screens.*).
class WideDesktop : public ShownFrameTest {
 protected:
  void SetUp() override {
    if (QWidget().screen()->virtualSiblings().size() < 3) GTEST_SKIP() << "needs the desktop of three screens";
    ShownFrameTest::SetUp();
  }
  QWidget* Top() const { return owl::WidgetOf(frame->HWindow)->window(); }
};

// Wherever the user leaves the frame on the desktop, the next start shows it
// there again, as large, without a word; however the user quits.
TEST_F(WideDesktop, TheFrameReopensWhereTheUserLeftItOnAnyScreen) {
  const struct {
    const char* where;
    QPoint corner;  // of the frame
    QSize size;     // of its inside
    // The offscreen platform moves a window whose inside would start left of
    // x = 0 right by the frame's edge each time it is moved or sized.
    int nudge;
  } places[] = {
      {"on the second screen", {1650, 60}, {800, 600}, 0},
      {"wider and taller than the first screen, on the large one", {1700, 100}, {1800, 1700}, 0},
      {"on the screen left of the first", {-1500, 40}, {900, 700}, 4},
  };
  const struct {
    const char* how;
    std::function<bool(TFrameWindow*)> quit;
  } quits[] = {
      {"its close box", [](TFrameWindow* f) { robottest::CloseByTitleBar(f->HWindow); return true; }},
      {"File > Exit", [](TFrameWindow* f) { return robottest::ChooseMenuItem(f->HWindow, {apptest::menu::kFile, "終了(&X)"}); }},
  };
  for (const auto& place : places)
    for (const auto& quit : quits) {
      SCOPED_TRACE(std::string(place.where) + ", closed by " + quit.how);
      // The user drags the frame there and sizes it, as the window manager
      // tells the program.
      Top()->move(place.corner);
      Top()->resize(place.size);
      Pump();
      const TRect shown = frame->GetWindowRect();
      ASSERT_NEAR(shown.left, place.corner.x(), place.nudge);
      ASSERT_EQ(shown.top, place.corner.y());
      ASSERT_TRUE(quit.quit(frame));
      Pump();
      ASSERT_FALSE(frame->IsWindow()) << "the program did not quit";
      Restart();  // no box: any would fail the test
      const TRect again = frame->GetWindowRect();
      EXPECT_NEAR(again.left, shown.left, place.nudge);
      EXPECT_EQ(again.top, shown.top);
      EXPECT_EQ(again.Size(), shown.Size());
      EXPECT_EQ(Top()->size(), place.size);
      EXPECT_EQ(GetSettings().MainWinX, shown.left);
      EXPECT_EQ(GetSettings().MainWinY, shown.top);
      EXPECT_EQ(GetSettings().MainWinW, place.size.width());
      EXPECT_EQ(GetSettings().MainWinH, place.size.height());
    }
}

// A place that no screen shows any more (a screen since unplugged) is
// taken without a word, and the frame comes up whole on a screen.
TEST_F(WideDesktop, AFrameLeftOnAScreenThatIsGoneComesBackOnAScreen) {
  Restart([] {
    SettingsRecord& s = GetSettings();
    s.MainWinX = 20000;
    s.MainWinY = -9000;
    s.MainWinW = 900;
    s.MainWinH = 700;
    s.MainWinMAX = 0;
    ASSERT_EQ(SaveInit(s, "Duror.ini"), 0);
  });
  const TRect shown = frame->GetWindowRect();
  const QRect outer(shown.left, shown.top, shown.Width(), shown.Height());
  QScreen* screen = Top()->screen()->virtualSiblingAt(outer.center());
  ASSERT_NE(screen, nullptr) << "the frame is on no screen";
  EXPECT_TRUE(screen->availableGeometry().contains(outer));
  EXPECT_EQ(Top()->size(), QSize(900, 700));
}

TEST_F(AppTest, OnlyAChangeOfTheWindowsSectionTouchesTheHeldPrinter) {
  app->EvWinIniChange("windows");
  EXPECT_FALSE(app->Printer.Valid()) << "no printer is made for the change";
  TPrinter* printer = app->GetPrinter();
  ASSERT_NE(printer, nullptr);
  app->EvWinIniChange("intl");
  EXPECT_EQ(app->Printer.GetRaw(), printer);
  app->EvWinIniChange(nullptr);
  EXPECT_EQ(app->Printer.GetRaw(), printer);
}

}  // namespace
