// The whole screen as the user sees it after each step of a walk through
// the program: what the program places must leave in sight what the user
// works with. Used under a window manager (frames read from the X server)
// and on the offscreen platform (frames as the toolkit keeps them).
#pragma once

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/geometry/freeplace.h"
#include "platform/owl/gadgets.h"
#include "platform/owl/widgets.h"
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

// Room for the boxes, [0] the main box, each clear of the others and of
// `avoid`: the main box where it stands when that is clear, and each box in
// turn at the first free place of the area. (A screen with room by another
// arrangement counts as full: the checks that need room are then left out.)
inline bool RoomFor(const std::vector<QRect>& boxes, const QRect& area, const std::vector<QRect>& avoid) {
  std::vector<TRect> taken;
  for (const QRect& r : avoid) taken.push_back(ToTRect(r));
  for (size_t i = 0; i < boxes.size(); ++i) {
    const TRect box = ToTRect(boxes[i]);
    if (i == 0 && LiesFree(box, ToTRect(area), taken)) {
      taken.push_back(box);
      continue;
    }
    std::optional<TPoint> free = FreePlace(ToTRect(area), box.Size(), taken);
    if (!free) return false;
    taken.emplace_back(*free, box.Size());
  }
  return true;
}

class WholeScreen {
 public:
  WholeScreen(Eyes eyes, robotApp& app) : eyes_(std::move(eyes)), app_(app) {}

  // Whether the MDI children's title bars are looked at.
  bool childrenChecked = true;

  // The child a step opened, of those the client held before it.
  static HWND Opened(robotMDIClient& client, const std::vector<TMDIChild*>& before) {
    for (TMDIChild* child : client.MDIChildren())
      if (std::find(before.begin(), before.end(), child) == before.end()) return child->HWindow;
    return nullptr;
  }

  // The screen after the step: no window of the program over the frame's
  // title, menu or tool bars, or off the frame's screen; no control box over
  // the main view's picture while the free area has room for the boxes
  // beside it; every MDI child's title bar inside the client area and
  // under no other child; no control box over another's buttons while the
  // free area has room for all; and a dialog new at this step over no
  // control box's buttons and no other window's fields while a free place
  // was left for it.
  ::testing::AssertionResult Clear(const std::string& step) {
    eyes_.settle();
    std::vector<std::string> faults;
    robotMDIClient* client = app_.mdiClient.GetRaw();
    QWidget* frame = Top(app_.GetMainWindow());
    auto* mdi = client ? qobject_cast<QMdiArea*>(owl::WidgetOf(client->HWindow)) : nullptr;
    if (!frame || !mdi) return ::testing::AssertionFailure() << step << ": no frame";
    const QRect outer = eyes_.frame(frame);
    const int clientTop = mdi->mapToGlobal(QPoint(0, 0)).y();
    const QRect bars(outer.left(), outer.top(), outer.width(), clientTop - outer.top());
    QRect area = eyes_.freeArea(frame);
    area.setTop(std::max(area.top(), clientTop));
    const QRect screen = frame->screen()->geometry();

    struct Seen {
      QWidget* widget;
      QRect frame, fields;
      std::vector<QRect> buttons;
      std::string title;
      bool box;
    };
    const std::set<QWidget*> boxes = Boxes(*client);
    std::vector<Seen> shown;
    std::vector<QRect> boxFrames;
    for (QWidget* w : robottest::ShownWindows()) {
      if (w == frame || (w->windowType() & Qt::Popup) == Qt::Popup) continue;
      Seen s{w, eyes_.frame(w), w->geometry(), {}, w->windowTitle().toStdString(), boxes.count(w) != 0};
      for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isVisible()) s.buttons.emplace_back(b->mapToGlobal(QPoint(0, 0)), b->size());
      if (s.box) boxFrames.push_back(s.frame);
      shown.push_back(s);
    }
    // The main box first, as the program places it first.
    if (RobotPersWin* view = client->PersView(); view && view->CtlDlg.Valid())
      if (QWidget* main = Top(view->CtlDlg.GetRaw()))
        std::stable_partition(boxFrames.begin(), boxFrames.end(),
                              [&](const QRect& r) { return r == eyes_.frame(main); });

    for (const Seen& s : shown) {
      if (s.frame.intersects(bars))
        faults.push_back("\"" + s.title + "\" " + Text(s.frame) + " lies over the frame's bars " + Text(bars));
      if (!screen.contains(s.frame.center()))
        faults.push_back("\"" + s.title + "\" " + Text(s.frame) + " lies off the frame's screen " + Text(screen));
    }

    if (RobotPersWin* view = client->PersView(); view && view->IsWindow()) {
      QWidget* picture = owl::WidgetOf(view->HWindow);
      const QRect shownPicture(picture->mapToGlobal(QPoint(0, 0)), picture->size());
      const QRect viewFrame(picture->parentWidget()->mapToGlobal(QPoint(0, 0)), picture->parentWidget()->size());
      if (RoomFor(boxFrames, area, {viewFrame}))
        for (const Seen& s : shown)
          if (s.box && s.frame.intersects(shownPicture))
            faults.push_back("the control box \"" + s.title + "\" " + Text(s.frame) + " lies over the main view's " +
                             "picture " + Text(shownPicture) + ", though there is room beside it");
    }

    if (RoomFor(boxFrames, area, {}))
      for (const Seen& s : shown)
        for (const Seen& other : shown)
          if (s.box && other.box && &s != &other && Covers(other.frame, s.buttons))
            faults.push_back("the control box \"" + other.title + "\" " + Text(other.frame) +
                             " covers buttons of \"" + s.title + "\" " + Text(s.frame) + " (" +
                             Text(*std::find_if(s.buttons.begin(), s.buttons.end(),
                                                [&](const QRect& b) { return other.frame.intersects(b); })) +
                             ")");

    for (const Seen& s : shown) {
      if (s.box || seen_.count(s.widget)) continue;
      std::vector<TRect> others;
      for (const Seen& other : shown)
        if (&other != &s) others.push_back(ToTRect(other.frame));
      if (!FreePlace(ToTRect(area), ToTRect(s.frame).Size(), others)) continue;
      for (const Seen& other : shown) {
        if (&other == &s) continue;
        if (other.box ? Covers(s.frame, other.buttons) : s.frame.intersects(other.fields))
          faults.push_back("\"" + s.title + "\" " + Text(s.frame) + " opened over " +
                           (other.box ? "the buttons of \"" : "the fields of \"") + other.title + "\" " +
                           Text(other.frame) + ", though a free place was left");
      }
    }
    seen_.clear();
    for (const Seen& s : shown) seen_.insert(s.widget);

    if (childrenChecked) {
      if (::testing::AssertionResult inSight = robottest::ChildTitleBarsInSight(client->HWindow); !inSight)
        faults.push_back(inSight.message());
    }

    if (faults.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << step << ":";
    for (const std::string& f : faults) failure << "\n  " << f;
    return failure;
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
  // that place lies free (on the free area, over no other window).
  ::testing::AssertionResult BelowTheViewRightAligned(QWidget* window) {
    eyes_.settle();
    robotMDIClient* client = app_.mdiClient.GetRaw();
    RobotPersWin* view = client ? client->PersView() : nullptr;
    QWidget* frame = Top(app_.GetMainWindow());
    if (!window || !view || !frame) return ::testing::AssertionFailure() << "no window, view or frame";
    QWidget* sub = owl::WidgetOf(view->HWindow)->parentWidget();
    const QRect viewFrame(sub->mapToGlobal(QPoint(0, 0)), sub->size());
    const QRect shown = eyes_.frame(window);
    const QRect place(QPoint(viewFrame.right() + 1 - shown.width(), viewFrame.bottom() + 1), shown.size());
    QRect area = eyes_.freeArea(frame);
    std::vector<TRect> others;
    for (QWidget* w : robottest::ShownWindows())
      if (w != window && w != frame && (w->windowType() & Qt::Popup) != Qt::Popup) others.push_back(ToTRect(eyes_.frame(w)));
    if (!LiesFree(ToTRect(place), ToTRect(area), others)) return ::testing::AssertionSuccess() << "not free";
    if (shown == place) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Text(shown) << ", not " << Text(place) << " below the view " << Text(viewFrame);
  }

 private:
  static bool Covers(const QRect& frame, const std::vector<QRect>& buttons) {
    return std::any_of(buttons.begin(), buttons.end(), [&](const QRect& b) { return frame.intersects(b); });
  }

  Eyes eyes_;
  robotApp& app_;
  std::set<QWidget*> seen_;
};

// The user's walk, with a look at the whole screen after each step: the
// main view and the other views from the toolbar; every dialog the menus
// open, one after another (the cockpit first, below its view where that is
// free), then closed by their title bars; robots 2 to 20 from the toolbar;
// Window > Tile and Cascade; File > New five times. `choose` clicks a menu
// item.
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
  const bool children = screen.childrenChecked;
  // The title bars stay in sight from a child's opening on only where the
  // client area had room for it when it opened (the main view comes up
  // again after a view opens); Tile and Cascade bring them all in sight.
  bool roomSoFar = true;
  auto opening = [&](const std::vector<TMDIChild*>& before, HWND comesUp) {
    const HWND opened = WholeScreen::Opened(*client, before);
    roomSoFar = roomSoFar && opened && robottest::RoomForChild(opened, comesUp);
    screen.childrenChecked = children && roomSoFar;
  };
  EXPECT_TRUE(screen.Clear("the frame"));

  ASSERT_NO_FATAL_FAILURE(click(app.PTControlBar, 0));
  ASSERT_TRUE(client->PersView());
  EXPECT_TRUE(screen.Clear("the main view"));
  const char* const views[] = {"the side view", "the top view", "the front view", "the stereo view"};
  for (size_t v = 0; v < 4; ++v) {
    const std::vector<TMDIChild*> before = client->MDIChildren();
    ASSERT_NO_FATAL_FAILURE(click(app.PTControlBar, 2 + v));
    opening(before, client->PersView()->HWindow);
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
  roomSoFar = true;
  screen.childrenChecked = children;
  ASSERT_TRUE(choose({window, "並べて表示(&T)"}));
  EXPECT_TRUE(screen.Clear("Tile"));
  ASSERT_TRUE(choose({window, "重ねて表示(&C)"}));
  EXPECT_TRUE(screen.Clear("Cascade"));
  for (int n = 1; n <= 5; ++n) {
    const std::vector<TMDIChild*> before = client->MDIChildren();
    ASSERT_TRUE(choose({kFile, "新規作成(&N)"}));
    opening(before, nullptr);
    EXPECT_TRUE(screen.Clear("File > New " + std::to_string(n)));
  }
  screen.childrenChecked = children;
}

}  // namespace wholescreen
