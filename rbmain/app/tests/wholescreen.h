// The whole screen as the user sees it after each step of a walk through
// the program: what the program places must leave in sight what the user
// works with, top-level windows and windows inside the frame alike. Used
// under a window manager (frames read from the X server) and on the
// offscreen platform (frames as the toolkit keeps them).
#pragma once

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/geometry/placement.h"
#include "platform/owl/gadgets.h"
#include "platform/owl/widgets.h"
#include "platform/testing/sightcheck.h"
#include "platform/testing/uidriver.h"
#include "rbmain/app/tests/apptestkit.h"

namespace wholescreen {

// How the test sees the screen.
struct Eyes {
  std::function<QRect(QWidget*)> frame;     // a shown top-level window's outer frame
  std::function<QRect(QWidget*)> freeArea;  // the part of that window's screen left free for windows
  std::function<void()> settle;             // waits until the shown windows stand where the program put them
};

inline std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

inline TRect ToTRect(const QRect& r) { return TRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }

// The main control box's row of play buttons.
constexpr int kPlayRow = 118;

class WholeScreen {
 public:
  WholeScreen(Eyes eyes, robotApp& app) : eyes_(std::move(eyes)), app_(app) {}

  // The screen after the step: no window of the program over the frame's
  // title, menu or tool bars, or off the frame's screen, or passing the
  // edge of the free area (a window inside the frame, of the client area);
  // and no window the
  // step opened, moved or sized over what another keeps in sight (a title
  // bar, the frame's bars, a box's play row; a view's picture, a dialog's
  // fields) while it had room elsewhere (sight::Faults).
  ::testing::AssertionResult Clear(const std::string& step) {
    eyes_.settle();
    const sight::Look now = See();
    if (now.scene.frame.IsEmpty()) return ::testing::AssertionFailure() << step << ": no frame";
    std::vector<std::string> faults = sight::Faults(last_, now);
    const place::Screen* screen = place::ScreenOf(now.scene.screens, now.scene.frame);
    for (const sight::Seen& s : now.windows) {
      const TRect& f = s.window.frame;
      if (s.window.layer == place::Layer::Inside && (f & now.scene.client) != f)
        faults.push_back("\"" + s.name + "\" " + sight::Text(f) + " passes the client area " +
                         sight::Text(now.scene.client));
      if (s.window.layer < place::Layer::TopLevel) continue;
      if (screen && (f & screen->work) != f)
        faults.push_back("\"" + s.name + "\" " + sight::Text(f) + " passes the edge of the free area " +
                         sight::Text(screen->work));
      if (!(f & now.scene.bars).IsNull())
        faults.push_back("\"" + s.name + "\" " + sight::Text(f) + " lies over the frame's bars " +
                         sight::Text(now.scene.bars));
      const TPoint centre((f.left + f.right) / 2, (f.top + f.bottom) / 2);
      if (screen && !screen->monitor.Contains(centre))
        faults.push_back("\"" + s.name + "\" " + sight::Text(f) + " lies off the frame's screen " +
                         sight::Text(screen->monitor));
    }
    last_ = now;
    if (faults.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << step << ":";
    for (const std::string& f : faults) failure << "\n  " << f;
    return failure;
  }

  // The window inside the frame chosen in the Window menu: no top-level
  // window covers its title bar, or its picture, where the client area had
  // a place for it that none covers.
  ::testing::AssertionResult InSight(TMDIChild* child) {
    eyes_.settle();
    const sight::Look now = See();
    last_ = now;
    QWidget* sub = child ? owl::OuterOf(child->HWindow) : nullptr;
    const auto self = std::find_if(now.windows.begin(), now.windows.end(), [&](const sight::Seen& s) { return s.id == sub; });
    if (self == now.windows.end()) return ::testing::AssertionFailure() << "the chosen window is not shown";
    place::Scene above = now.scene;
    int64_t vital = 0, needed = 0;
    for (const sight::Seen& s : now.windows) {
      if (s.window.layer <= place::Layer::Inside) continue;
      above.windows.push_back(s.window);
      vital += sight::Covered(s.window.frame, self->window.vital);
      needed += sight::Covered(s.window.frame, self->window.needed);
    }
    const place::Cost least = place::Least(above, place::ShapeOf(self->window), now.scene.client);
    if ((vital > 0 && least.vital == 0) || (needed > 0 && least.vital == 0 && least.needed == 0))
      return ::testing::AssertionFailure() << "\"" << self->name << "\" " << sight::Text(self->window.frame)
                                           << " lies under a top-level window, though the client area had room";
    return ::testing::AssertionSuccess();
  }

  static QWidget* Top(TWindow* w) { return w && w->IsWindow() ? owl::WidgetOf(w->HWindow)->window() : nullptr; }
  // The robots' control boxes, the main view's among them.
  static std::set<QWidget*> Boxes(robotMDIClient& client) {
    std::set<QWidget*> boxes;
    if (RobotPersWin* view = client.PersView(); view && view->CtlDlg.Valid()) boxes.insert(Top(view->CtlDlg.GetRaw()));
    for (int slot = 0; slot < ManageRobot::MaxRobots; ++slot)
      if (client.CtlDlg[slot].Valid()) boxes.insert(Top(client.CtlDlg[slot].GetRaw()));
    boxes.erase(nullptr);
    return boxes;
  }

  // The window, below the main view with their right edges aligned where
  // that place lies free (on the free area, over no other window and
  // covering nothing kept in sight).
  ::testing::AssertionResult BelowTheViewRightAligned(QWidget* window) {
    eyes_.settle();
    robotMDIClient* client = app_.mdiClient.GetRaw();
    RobotPersWin* view = client ? client->PersView() : nullptr;
    if (!window || !view) return ::testing::AssertionFailure() << "no window or view";
    QWidget* sub = owl::WidgetOf(view->HWindow)->parentWidget();
    const QRect viewFrame(sub->mapToGlobal(QPoint(0, 0)), sub->size());
    const sight::Look now = See();
    place::Scene others = now.scene;
    place::Window self;
    for (const sight::Seen& s : now.windows)
      (s.id == window ? self : others.windows.emplace_back()) = s.window;
    const place::Shape shape = place::ShapeOf(self);
    const TRect place(TPoint(viewFrame.right() + 1 - shape.size.cx, viewFrame.bottom() + 1), shape.size);
    const TRect area = place::FrameScreen(others).work;
    if ((place & area) != place || !place::CostAt(others, shape, place).Free())
      return ::testing::AssertionSuccess() << "not free";
    if (self.frame == place) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << sight::Text(self.frame) << ", not " << sight::Text(place)
                                         << " below the view " << Text(viewFrame);
  }

 private:
  // The screen as the test sees it: the frame where the eyes see it, its
  // bars above the client area; the windows inside the frame in their
  // stacking order, each with its title bar and, for a view, its picture;
  // the top-level windows in the order they came, each with its title bar
  // and fields, and the main box its play row.
  sight::Look See() {
    sight::Look look;
    robotMDIClient* client = app_.mdiClient.GetRaw();
    QWidget* frame = Top(app_.GetMainWindow());
    auto* mdi = client ? qobject_cast<QMdiArea*>(owl::WidgetOf(client->HWindow)) : nullptr;
    if (!frame || !mdi) return look;
    place::Scene& scene = look.scene;
    for (QScreen* s : frame->screen()->virtualSiblings()) {
      const QRect work = s == frame->screen() ? eyes_.freeArea(frame) : s->availableGeometry();
      scene.screens.push_back({ToTRect(s->geometry()), ToTRect(work)});
    }
    scene.frame = ToTRect(eyes_.frame(frame));
    scene.bars = TRect(scene.frame.left, scene.frame.top, scene.frame.right, mdi->mapToGlobal(QPoint(0, 0)).y());
    scene.client = ToTRect(QRect(mdi->viewport()->mapToGlobal(QPoint(0, 0)), mdi->viewport()->size()));
    look.windows.push_back({frame, "the frame", {scene.frame, {scene.bars}, {}, place::Layer::Frame}});
    for (QMdiSubWindow* sub : mdi->subWindowList(QMdiArea::StackingOrder)) {
      if (!sub->isVisible()) continue;
      const TRect f = ToTRect(QRect(sub->mapToGlobal(QPoint(0, 0)), sub->size()));
      place::Window w{f, {TRect(f.left, f.top, f.right, f.top + std::max(1, sub->contentsMargins().top())) & scene.client},
                      {}, place::Layer::Inside};
      QWidget* inside = sub->widget();
      if (inside && !sub->isMinimized() && dynamic_cast<PersWin*>(TWindow::FromHWND(owl::WindowOfWidget(inside))))
        w.needed.push_back(ToTRect(QRect(inside->mapToGlobal(QPoint(0, 0)), inside->size())) & scene.client);
      look.windows.push_back({sub, sub->windowTitle().toStdString(), w});
    }
    // A window gone is forgotten (another may come at its address); one
    // shown again comes on top.
    const std::vector<QWidget*> shown = robottest::ShownWindows();
    std::erase_if(came_, [&](QWidget* w) { return std::find(shown.begin(), shown.end(), w) == shown.end(); });
    for (QWidget* w : shown)
      if (w != frame && (w->windowType() & Qt::Popup) != Qt::Popup &&
          std::find(came_.begin(), came_.end(), w) == came_.end())
        came_.push_back(w);
    RobotPersWin* view = client->PersView();
    QWidget* mainBox = view && view->CtlDlg.Valid() ? Top(view->CtlDlg.GetRaw()) : nullptr;
    for (QWidget* w : came_) {
      const TRect f = ToTRect(eyes_.frame(w));
      const TRect inside = ToTRect(w->geometry());
      place::Window seen{f, {TRect(f.left, f.top, f.right, inside.top)}, {inside}, place::Layer::TopLevel};
      if (w == mainBox)
        if (QWidget* row = owl::WidgetOf(view->CtlDlg.GetRaw()->GetDlgItem(kPlayRow)))
          seen.vital.push_back(ToTRect(QRect(row->mapToGlobal(QPoint(0, 0)), row->size())));
      if (w->windowFlags() & Qt::WindowStaysOnTopHint) seen.layer = place::Layer::OnTop;
      look.windows.push_back({w, w->windowTitle().toStdString(), seen});
    }
    return look;
  }

  Eyes eyes_;
  robotApp& app_;
  sight::Look last_;
  std::vector<QWidget*> came_;  // the top-level windows in the order they came
};

// The user's walk, with a look at the whole screen after each step: the
// main view and the other views from the toolbar; every dialog the menus
// open, one after another (the cockpit first, below its view where that is
// free), then closed by their title bars; robots 2 to 20 from the toolbar;
// Window > Tile and Cascade; File > New five times; then each window
// inside the frame chosen in the Window menu. `choose` clicks a menu item.
inline void WalkTheScreen(WholeScreen& screen, robotApp& app,
                          const std::function<bool(const std::vector<std::string>&)>& choose) {
  using namespace apptest::menu;
  robotMDIClient* client = app.mdiClient.GetRaw();
  auto click = [&](PPTRW<TControlBar>& bar, size_t index) {
    ASSERT_TRUE(bar.Valid());
    app.IdleAction(0);  // the program waits for the user: the bar's buttons are up to date
    ASSERT_TRUE(robottest::ClickBarButton(bar.GetRaw()->HWindow, index));
    apptest::Pump();
  };
  EXPECT_TRUE(screen.Clear("the frame"));

  ASSERT_NO_FATAL_FAILURE(click(app.PTControlBar, 0));
  ASSERT_TRUE(client->PersView());
  EXPECT_TRUE(screen.Clear("the main view"));
  const char* const views[] = {"the side view", "the top view", "the front view", "the stereo view"};
  for (size_t v = 0; v < 4; ++v) {
    ASSERT_NO_FATAL_FAILURE(click(app.PTControlBar, 2 + v));
    EXPECT_TRUE(screen.Clear(views[v]));
  }

  const std::string ctrl = "ｺﾝﾄﾛｰﾙ(&C)", walk = "歩行制御(&B)", mon = "モニタ(&M)";
  std::vector<std::vector<std::string>> dialogs = {
      {walk, "進行方向を制御(&D)"},
      {ctrl, "ｱﾆﾒｰｼｮﾝﾏﾆｭｱﾙ制御(&M)"},
      {ctrl, "視点(&E)"},
      {ctrl, "視線(&L)"},
      {ctrl, "オプション(&O)", "視点ベクトル編集(&E)"},
      {ctrl, "オプション(&O)", "視線ベクトル編集(&L)"},
      {walk, "状態フラグの表示(&S)"},
      {walk, "ステップタイム(&T)"},
      {walk, "重心境界イベント設定"},
      {walk, "重心速度係数行列"},
      {walk, "重心位置係数行列"},
      {walk, "進行速度係数行列"},
      {kOption, mon, "ステップベクトル"},
      {kOption, mon, "進行方向ベクトル"},
      {kOption, mon, "重心位置"},
      {kOption, mon, "重心速度ベクトル"},
      {walk, "歩行方程式(&E)"},
      {ctrl, "色(&L)", "カラーコントロール(&C)"},
      {kSim, "ロボットのカスタマイズ(&C)"},
  };
  for (const char* link : {"胴体座標系", "Left Link1 (Knee)", "Left Link2 (Center)", "Left Link3 (Crotch)",
                           "Right Link1 (Knee)", "Right Link2 (Center)", "Right Link3 (Crotch)"})
    dialogs.push_back({kOption, mon, "リンク座標系", link});
  for (const char* joint : {"Left Joint1 (Foot)", "Left Joint2 (Knee)", "Left Joint3 (Center)", "Left Joint4 (Crotch)",
                            "Right Joint1 (Foot)", "Right Joint2 (Knee)", "Right Joint3 (Center)",
                            "Right Joint4 (Crotch)"})
    dialogs.push_back({kOption, mon, "ジョイント座標系", joint});
  for (const std::vector<std::string>& path : dialogs) {
    const std::vector<QWidget*> before = robottest::ShownWindows();
    ASSERT_TRUE(choose(path));
    EXPECT_TRUE(screen.Clear(path.back()));
    if (&path != &dialogs.front()) continue;
    for (QWidget* w : robottest::ShownWindows()) {
      if (std::find(before.begin(), before.end(), w) != before.end()) continue;
      EXPECT_TRUE(screen.BelowTheViewRightAligned(w)) << w->windowTitle().toStdString();
    }
  }
  const std::set<QWidget*> boxes = WholeScreen::Boxes(*client);
  for (QWidget* w : robottest::ShownWindows())
    if (HWND h = owl::WindowOfWidget(w); h && !boxes.count(w) && w != WholeScreen::Top(app.GetMainWindow()))
      robottest::CloseByTitleBar(h);
  apptest::Pump();
  EXPECT_TRUE(screen.Clear("the dialogs closed"));

  for (size_t robot = 2; robot <= 20; ++robot) {
    ASSERT_NO_FATAL_FAILURE(click(app.PTControlBar3, robot - 1));
    ASSERT_TRUE(client->CtlDlg[robot - 1].Valid()) << "robot " << robot;
    EXPECT_TRUE(screen.Clear("robot " + std::to_string(robot)));
  }
  const std::string window = "ｳｨﾝﾄﾞｳ(&W)";
  ASSERT_TRUE(choose({window, "並べて表示(&T)"}));
  EXPECT_TRUE(screen.Clear("Tile"));
  ASSERT_TRUE(choose({window, "重ねて表示(&C)"}));
  EXPECT_TRUE(screen.Clear("Cascade"));
  for (int n = 1; n <= 5; ++n) {
    ASSERT_TRUE(choose({kFile, "新規作成(&N)"}));
    EXPECT_TRUE(screen.Clear("File > New " + std::to_string(n)));
  }
  const std::vector<TMDIChild*> children = client->MDIChildren();
  for (size_t i = 0; i < children.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    QWidget* sub = owl::OuterOf(children[i]->HWindow);
    const std::string item = (i < 9 ? "&" + n : n) + " " + sub->windowTitle().toStdString();
    ASSERT_TRUE(choose({window, item}));
    EXPECT_TRUE(screen.InSight(children[i])) << item;
  }
}

}  // namespace wholescreen
