// What the window-manager tests share: openbox on the test program's display,
// the started program with its frame shown, menu commands chosen with the
// mouse, and what the X server says of the windows.
#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <set>
#include <string>
#include <vector>

#include "platform/owl/widgets.h"
#include "platform/testing/uidriver.h"
#include "platform/testing/wm.h"
#include "rbmain/app/tests/apptestkit.h"
#include "rbmain/app/tests/wholescreen.h"

namespace wmtest {

using apptest::Pump;

// Up before the program's toolkit starts, as on a desktop.
struct WindowManager {
  WindowManager() : trouble(robottest::StartWindowManager()) {}
  ~WindowManager() { robottest::StopWindowManager(); }
  std::string trouble;
};
inline WindowManager windowManager;

inline QWidget* TopOf(TWindow* w) { return w && w->IsWindow() ? owl::WidgetOf(w->HWindow)->window() : nullptr; }

inline std::string Text(QRect r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

inline ::testing::AssertionResult OnFreeArea(QRect frame) {
  const QRect area = robottest::FreeArea();
  if (area.contains(frame)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Text(frame) << " passes the edge of " << Text(area);
}

// Every button of the top-level window is seen, once the window manager
// has stacked the windows: each corner and the middle of it show that
// window, no other.
inline ::testing::AssertionResult ButtonsSeen(QWidget* window) {
  std::string hidden;
  robottest::Eventually([&] {
    hidden.clear();
    const std::vector<std::pair<QWidget*, QRect>> stacking = robottest::Stacking();
    auto seenAt = [&](QPoint p) -> QWidget* {
      for (const auto& [w, frame] : stacking)
        if (frame.contains(p)) return w;
      return nullptr;
    };
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
      if (!b->isVisible()) continue;
      const QRect r(b->mapToGlobal(QPoint(1, 1)), b->size() - QSize(2, 2));
      for (QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()})
        if (QWidget* seen = seenAt(p); seen != window) {
          hidden = "a button of \"" + window->windowTitle().toStdString() + "\" at " + std::to_string(p.x()) + "," +
                   std::to_string(p.y()) + " lies under \"" +
                   (seen ? seen->windowTitle().toStdString() : std::string("another window")) + "\"";
          return false;
        }
    }
    return true;
  });
  if (hidden.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << hidden;
}

// The whole screen as the X server shows it.
inline wholescreen::Eyes XEyes() {
  return {robottest::FrameOnScreen, [](QWidget*) { return robottest::FreeArea(); }, robottest::SettleShownWindows};
}

class Desktop : public apptest::AppTest {
 protected:
  // The splash stays (as long as the settings let it) until a test runs
  // its timer.
  void Configure(SettingsRecord& s) override {
    AppTest::Configure(s);
    s.StartDlgCount = 32767;
  }
  void SetUp() override {
    ASSERT_EQ(windowManager.trouble, "");
    AppTest::SetUp();
    frame = app->GetMainWindow();
    ASSERT_TRUE(robottest::WaitShown(TopOf(frame)));
  }
  bool Choose(const std::vector<std::string>& path) {
    const bool chosen = robottest::ChooseMenuItem(frame->HWindow, path);
    Pump();
    return chosen;
  }
  // The top-level window a menu command opens.
  QWidget* ChooseAndFind(const std::vector<std::string>& path) {
    const std::vector<QWidget*> shown = robottest::ShownWindows();
    const std::set<QWidget*> before(shown.begin(), shown.end());
    if (!Choose(path)) return nullptr;
    for (QWidget* w : robottest::ShownWindows())
      if (!before.count(w) && robottest::WaitShown(w)) return w;
    ADD_FAILURE() << path.back() << " opened no window";
    return nullptr;
  }

  // The user opens the main view and adds robots 2 to `robots` from the
  // Simulation menu, once the splash has gone, the whole screen clear after
  // each (WholeScreen); after Window > Tile and after Window > Cascade the
  // whole screen is clear again, every control box lies whole on the free
  // area and each of its buttons is seen.
  void ControlBoxesStayClear(int robots) {
    const std::string sim = "ｼﾐｭﾚｰｼｮﾝ(&S)", win = "ｳｨﾝﾄﾞｳ(&W)";
    ASSERT_TRUE(client->FireTimerId(SPLASH_TIMER)) << "the splash's time is up";
    Pump();
    wholescreen::WholeScreen screen(XEyes(), *app);
    ASSERT_TRUE(Choose({sim, "パース表示 (開始 &P)"}));
    EXPECT_TRUE(screen.Clear("the main view"));
    for (int n = 2; n <= robots; ++n) {
      const std::string number = std::to_string(n);
      const std::string item = n < 10 ? "ロボット&" + number : n == 10 ? "ロボット1&0" : "ロボット" + number;
      ASSERT_TRUE(Choose({sim, item}));
      EXPECT_TRUE(screen.Clear("robot " + number));
    }
    std::set<TWindow*> boxes{client->PersView()->CtlDlg.GetRaw()};
    for (int slot = 1; slot < ManageRobot::MaxRobots; ++slot) boxes.insert(client->CtlDlg[slot].GetRaw());
    boxes.erase(nullptr);
    ASSERT_EQ(boxes.size(), static_cast<size_t>(robots));
    for (const char* arrange : {"並べて表示(&T)", "重ねて表示(&C)"}) {
      SCOPED_TRACE(arrange);
      ASSERT_TRUE(Choose({win, arrange}));
      EXPECT_TRUE(screen.Clear(arrange));
      for (TWindow* box : boxes) ASSERT_TRUE(robottest::WaitShown(TopOf(box)));
      for (TWindow* box : boxes) {
        QWidget* top = TopOf(box);
        EXPECT_TRUE(OnFreeArea(robottest::FrameOnScreen(top))) << box->GetCaption();
        EXPECT_TRUE(ButtonsSeen(top));
      }
    }
  }

  TFrameWindow* frame = nullptr;
};

}  // namespace wmtest
