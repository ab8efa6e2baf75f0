// The windows inside the frame as the user opens them one after another,
// from the menus and the toolbar, on the screen of the test program
// (every size of the whole-screen program): the main view, the two
// parameter editors, every view and five new texts. Each opens inside the
// client area where every title bar stays in sight while the screen has
// room (wholescreen.h), and the Window menu lists them all, so that any of
// them can be brought to the front.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "rbmain/app/wmtests/wmkit.h"

namespace {

using apptest::Pump;

class ChildWindows : public wmtest::Desktop {
 protected:
  void SetUp() override {
    Desktop::SetUp();
    ASSERT_TRUE(client->FireTimerId(SPLASH_TIMER)) << "the splash's time is up";
    Pump();
    // The user works in the frame.
    robottest::ActivateAndFocus(frame->HWindow);
    ASSERT_TRUE(robottest::Eventually([&] { return wmtest::TopOf(frame)->isActiveWindow(); }));
    area = qobject_cast<QMdiArea*>(owl::WidgetOf(client->HWindow));
    ASSERT_TRUE(area);
  }

  // A button of the toolbar with the view and simulation commands.
  bool ClickViewButton(size_t index) {
    app->IdleAction(0);  // the program waits for the user: the bar's buttons are up to date
    const bool clicked = robottest::ClickBarButton(app->PTControlBar.GetRaw()->HWindow, index);
    Pump();
    return clicked;
  }

  QMdiSubWindow* SubOf(TWindow* w) { return w ? qobject_cast<QMdiSubWindow*>(owl::OuterOf(w->HWindow)) : nullptr; }

  // The Window menu's list of the children as it should read: each child in
  // the order it opened, numbered, the active one checked.
  std::vector<std::string> ExpectedList() {
    std::vector<std::string> list;
    QMdiSubWindow* active = SubOf(client->GetActiveMDIChild());
    int number = 0;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
      const std::string n = std::to_string(++number);
      list.push_back((sub == active ? "[x] " : "") + (number < 10 ? "&" + n : n) + " " +
                     sub->windowTitle().toStdString());
    }
    return list;
  }

  // The children's part of the Window menu as the user sees it open.
  std::vector<std::string> ShownList() {
    std::vector<std::string> items = robottest::MenuShown(frame->HWindow, {window});
    auto line = std::find(items.begin(), items.end(), "-");
    line = std::find(line + (line != items.end()), items.end(), "-");  // the list follows the second line
    return std::vector<std::string>(line == items.end() ? line : line + 1, items.end());
  }

  const std::string file = "ﾌｧｲﾙ(&F)", window = "ｳｨﾝﾄﾞｳ(&W)";
  QMdiArea* area = nullptr;
};

TEST_F(ChildWindows, EveryTitleBarStaysInSightAndTheWindowMenuReachesEveryChild) {
  struct Step {
    const char* what;
    std::function<bool()> act;
    bool afterMenu;  // the command ends by giving the main view the keyboard
  };
  const std::vector<std::string> newText = {file, "新規作成(&N)"};
  const Step steps[] = {
      {"the main view (toolbar)", [&] { return ClickViewButton(0); }, true},
      {"the robot editor (menu)", [&] { return Choose({file, "ロボット(&R)", "ロボットデータ編集(&E)"}); }, true},
      {"the walk editor (menu)", [&] { return Choose({file, "歩行パラメータ(&W)", "歩行パラメータ編集(&E)"}); }, true},
      {"the side view (toolbar)", [&] { return ClickViewButton(2); }, true},
      {"the top view (toolbar)", [&] { return ClickViewButton(3); }, true},
      {"the front view (toolbar)", [&] { return ClickViewButton(4); }, true},
      {"the stereo view (toolbar)", [&] { return ClickViewButton(5); }, true},
      {"new text 0", [&] { return Choose(newText); }, false},
      {"new text 1", [&] { return Choose(newText); }, false},
      {"new text 2", [&] { return Choose(newText); }, false},
      {"new text 3", [&] { return Choose(newText); }, false},
      {"new text 4", [&] { return Choose(newText); }, false},
  };
  const QRect inside = area->viewport()->rect();
  wholescreen::WholeScreen screen(wmtest::XEyes(), *app);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const QList<QMdiSubWindow*> before = area->subWindowList();
    // The user's click on the frame's menu bar or toolbar, before the
    // command, makes the frame the active window again (a control box may
    // have taken it).
    robottest::ActivateWindow(frame->HWindow);
    Pump();
    ASSERT_TRUE(step.act());
    const QList<QMdiSubWindow*> after = area->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(after.size(), before.size() + 1) << "one new window";
    QMdiSubWindow* opened = nullptr;
    for (QMdiSubWindow* sub : after)
      if (!before.contains(sub)) opened = sub;
    ASSERT_TRUE(opened);
    // Wholly inside, or, where it is larger than the area, its title bar.
    const QRect place = opened->geometry();
    const bool fits = place.width() <= inside.width() && place.height() <= inside.height();
    const QRect bar(place.topLeft(), QSize(place.width(), opened->contentsMargins().top()));
    EXPECT_TRUE(inside.contains(fits ? place : bar)) << wmtest::Text(place) << " in " << wmtest::Text(inside);
    // A command that gives the main view the keyboard brings that one up
    // again. Where the screen had room for the window, every title bar
    // stays in sight, of the windows inside the frame and of the boxes.
    QMdiSubWindow* mainView = SubOf(client->PersView());
    EXPECT_TRUE(screen.Clear(step.what));
    // The new window in front, but for the main view brought up so.
    for (qsizetype above = after.indexOf(opened) + 1; above < after.size(); ++above)
      EXPECT_TRUE(step.afterMenu && after[above] == mainView)
          << after[above]->windowTitle().toStdString() << " lies over the new window";
    EXPECT_EQ(ShownList(), ExpectedList());
  }

  // Each child chosen in the Window menu comes to the front, checked there.
  const QList<QMdiSubWindow*> children = area->subWindowList(QMdiArea::CreationOrder);
  for (qsizetype i = 0; i < children.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    const std::string item = (i < 9 ? "&" + n : n) + " " + children[i]->windowTitle().toStdString();
    SCOPED_TRACE(item);
    ASSERT_TRUE(Choose({window, item}));
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).back(), children[i]);
    EXPECT_EQ(SubOf(client->GetActiveMDIChild()), children[i]);
    const std::vector<std::string> list = ShownList();
    ASSERT_EQ(list.size(), static_cast<size_t>(children.size()));
    EXPECT_EQ(list[static_cast<size_t>(i)], "[x] " + item);
  }
}

}  // namespace
