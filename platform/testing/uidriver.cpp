/*
 * Plays a user's mouse and keyboard by sending Qt test events to the widgets behind the window
 * handles. The menu functions share OpenPopupsTo, which clicks the popups open and stops before
 * the last item of the path; the caller then clicks, points at or measures that item. OpenMenuTo
 * and PointAtMenuItem leave the popups open, so a test ends with CloseMenus. The typing functions
 * either send keys to where the focus already is (KeyTarget) or first bring window and focus to
 * the control (Activate, SetFocus).
 */
#include "platform/testing/uidriver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include "platform/owl/widgets.h"
#include "platform/testing/testing.h"
#include "platform/window/keys.h"

namespace robottest {

namespace {

// Drops the shortcut after the tab: "&Save\tCtrl+S" gives "&Save". The ampersand stays, so the
// paths that tests pass must spell it too.
QString Shown(const QAction* a) {
  QString t = a->text();
  int tab = t.indexOf('\t');
  return tab < 0 ? t : t.left(tab);
}

// Keys go to the focused widget when it is the window or lies inside it, else to the window's own
// widget, so focus elsewhere never receives them.
QWidget* KeyTarget(HWND window) {
  QWidget* w = owl::WidgetOf(window);
  if (!w) return nullptr;
  QWidget* focus = QApplication::focusWidget();
  for (QWidget* f = focus; f; f = f->parentWidget())
    if (f == w) return focus;
  return w;
}

// The user's click into a control makes its window the active one, so the
// focus moves as it does on a desktop, with its focus events.
void Activate(QWidget* w) {
  QWidget* top = w->window();
  if (QApplication::activeWindow() == top) return;
  top->activateWindow();
  // activateWindow only asks the window system; this makes Qt itself treat the window as active at
  // once.
  QApplication::setActiveWindow(top);
}

// Where the bar or popup shows the item.
QRect ItemRect(QWidget* where, QAction* a) {
  if (auto* bar = qobject_cast<QMenuBar*>(where)) return bar->actionGeometry(a);
  // The cast holds because OpenPopupsTo hands out only the menu bar or a QMenu.
  return static_cast<QMenu*>(where)->actionGeometry(a);
}

// Leaves out the button Qt adds to a tool bar that is too narrow, so that indexes and counts cover
// the bar's other buttons only.
std::vector<QToolButton*> BarButtons(HWND bar) {
  std::vector<QToolButton*> buttons;
  if (QWidget* w = owl::WidgetOf(bar))
    for (QToolButton* b : w->findChildren<QToolButton*>())
      if (b->objectName() != "qt_toolbar_ext_button") buttons.push_back(b);
  return buttons;
}

}  // namespace

namespace {

// Clicks the menu bar's popups open along the path but its last item; the
// popup (or the bar) that shows that item and the item. False, with a test
// failure, when an item is missing or a popup does not open.
bool OpenPopupsTo(QMainWindow* host, const std::vector<std::string>& path, QWidget*& where, QAction*& item) {
  where = host->menuBar();
  QList<QAction*> actions = host->menuBar()->actions();
  for (size_t i = 0; i < path.size(); ++i) {
    QAction* a = nullptr;
    // Without a break, the last of several items with the same text is taken.
    for (QAction* c : actions)
      if (Shown(c) == QString::fromStdString(path[i])) a = c;
    if (!a) {
      ADD_FAILURE() << "no menu item " << path[i];
      return false;
    }
    // With a path of two, the first item is clicked open in round 0 and the second is handed back
    // unclicked in round 1.
    if (i + 1 == path.size()) {
      item = a;
      return true;
    }
    QTest::mouseClick(where, Qt::LeftButton, {}, ItemRect(where, a).center());
    // An item without a popup before the end of the path has already been clicked here, so its
    // command may have run before the failure is reported.
    QMenu* next = a->menu();
    if (!next || !QTest::qWaitFor([next] { return next->isVisible(); }, kPatienceMs)) {
      ADD_FAILURE() << "popup " << path[i] << " did not open";
      return false;
    }
    where = next;
    actions = next->actions();
  }
  // Reached only with an empty path, since the last round of the loop returns.
  ADD_FAILURE() << "no menu item";
  return false;
}

QMainWindow* FrameHost(HWND frame) {
  auto* host = qobject_cast<QMainWindow*>(owl::WidgetOf(frame));
  if (!host) ADD_FAILURE() << "no frame with a menu bar";
  return host;
}

}  // namespace

bool ChooseMenuItem(HWND frame, const std::vector<std::string>& path) {
  QMainWindow* host = FrameHost(frame);
  QWidget* where = nullptr;
  QAction* item = nullptr;
  if (!host || !OpenPopupsTo(host, path, where, item)) return false;
  // The click runs the command, so one with a modal loop of its own keeps this call from returning
  // until that loop ends.
  QTest::mouseClick(where, Qt::LeftButton, {}, ItemRect(where, item).center());
  // The closed menu gives the activation back to the frame, as the window
  // system does (offscreen, the hidden popup keeps it). The command may have
  // closed the frame.
  QPointer<QMainWindow> frameHost = host;
  QCoreApplication::processEvents();
  // Only a menu that still holds the activation loses it; a window the command opened and
  // activated stays active.
  if (frameHost && frameHost->isVisible() && qobject_cast<QMenu*>(QApplication::activeWindow())) {
    frameHost->activateWindow();
    QApplication::setActiveWindow(frameHost);
  }
  return true;
}

bool OpenMenuTo(HWND frame, const std::vector<std::string>& path, POINT& itemCentre) {
  QMainWindow* host = FrameHost(frame);
  QWidget* where = nullptr;
  QAction* item = nullptr;
  if (!host || !OpenPopupsTo(host, path, where, item)) return false;
  // Global coordinates, so the caller needs no knowledge of which popup shows the item.
  const QPoint centre = where->mapToGlobal(ItemRect(where, item).center());
  itemCentre = {centre.x(), centre.y()};
  return true;
}

bool PointAtMenuItem(HWND frame, const std::vector<std::string>& path) {
  QMainWindow* host = FrameHost(frame);
  QWidget* where = nullptr;
  QAction* item = nullptr;
  if (!host || !OpenPopupsTo(host, path, where, item)) return false;
  QTest::mouseMove(where, ItemRect(where, item).center());
  return MenuItemHighlighted(path.back());
}

std::vector<std::string> MenuShown(HWND frame, const std::vector<std::string>& path) {
  QMainWindow* host = FrameHost(frame);
  QWidget* where = nullptr;
  QAction* popup = nullptr;
  std::vector<std::string> items;
  if (!host || !OpenPopupsTo(host, path, where, popup)) return items;
  // Here the last item must open a popup too, and its content is what is listed.
  QTest::mouseClick(where, Qt::LeftButton, {}, ItemRect(where, popup).center());
  QMenu* shown = popup->menu();
  if (!shown || !QTest::qWaitFor([shown] { return shown->isVisible(); }, kPatienceMs)) {
    ADD_FAILURE() << "popup " << path.back() << " did not open";
  } else {
    // A separator is listed as "-" and a checked item "Grid" as "[x] Grid".
    for (QAction* a : shown->actions())
      items.push_back(a->isSeparator() ? "-" : (a->isChecked() ? "[x] " : "") + Shown(a).toStdString());
  }
  CloseMenus();
  return items;
}

::testing::AssertionResult ChildTitleBarsInSight(HWND mdiClient) {
  auto* area = qobject_cast<QMdiArea*>(owl::WidgetOf(mdiClient));
  if (!area) return ::testing::AssertionFailure() << "no MDI client";
  auto place = [](QRect r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
  };
  const QRect inside = area->viewport()->rect();
  QList<QMdiSubWindow*> stacked;
  // Qt lists the topmost window last, so a window can be covered only by those after it in the
  // list.
  for (QMdiSubWindow* s : area->subWindowList(QMdiArea::StackingOrder))
    if (s->isVisible()) stacked.push_back(s);
  auto named = [&](const QMdiSubWindow* s) { return s->windowTitle().toStdString() + " at " + place(s->geometry()); };
  for (qsizetype low = 0; low < stacked.size(); ++low) {
    const QRect r = stacked[low]->geometry();
    // The top margin of the contents is the title bar's height: a window at 10,20 of 300x200 with
    // a margin of 25 has its bar at 10,20 300x25.
    const QRect bar(r.topLeft(), QSize(r.width(), stacked[low]->contentsMargins().top()));
    if (!inside.contains(bar))
      return ::testing::AssertionFailure() << named(stacked[low]) << " passes the client area " << place(inside);
    for (qsizetype high = low + 1; high < stacked.size(); ++high)
      if (stacked[high]->geometry().intersects(bar))
        return ::testing::AssertionFailure() << named(stacked[high]) << " covers the title bar of "
                                             << named(stacked[low]);
  }
  return ::testing::AssertionSuccess();
}

// `by` is the distance to move, not the place to reach.
void DragChildByTitleBar(HWND child, POINT by) {
  auto* sub = qobject_cast<QMdiSubWindow*>(owl::OuterOf(child));
  if (!sub) {
    ADD_FAILURE() << "not a window inside the frame";
    return;
  }
  // On the title bar, clear of its icon and buttons; the window follows the
  // mouse, so each point is taken where the window stands then.
  const QPoint grip = sub->mapToGlobal(QPoint(sub->width() / 2, std::max(1, sub->contentsMargins().top() / 2)));
  QTest::mouseMove(sub, sub->mapFromGlobal(grip));  // the mouse comes to rest on the title bar first
  QTest::mousePress(sub, Qt::LeftButton, Qt::NoModifier, sub->mapFromGlobal(grip));
  // A drag by 100,40 passes 25,10, 50,20 and 75,30 before it reaches 100,40, so the window sees
  // the mouse travel.
  for (int step = 1; step <= 4; ++step)
    QTest::mouseMove(sub, sub->mapFromGlobal(grip + QPoint(by.x, by.y) * step / 4));
  QTest::mouseRelease(sub, Qt::LeftButton, Qt::NoModifier, sub->mapFromGlobal(grip + QPoint(by.x, by.y)));
}

// Looks at the active popup only; an item highlighted in a parent menu does not count.
bool MenuItemHighlighted(const std::string& item) {
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  return popup && popup->activeAction() && Shown(popup->activeAction()) == QString::fromStdString(item);
}

// Each close makes the next open menu the active popup; the loop stops at a popup that is no
// QMenu.
void CloseMenus() {
  while (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) popup->close();
}

void ClickWindow(HWND window) {
  if (QWidget* w = owl::WidgetOf(window)) QTest::mouseClick(w, Qt::LeftButton);
}

void DoubleClickAt(HWND window, POINT at) {
  if (QWidget* w = owl::WidgetOf(window)) QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(at.x, at.y));
}

// Both points are in the window's own coordinates, and the mouse goes from one to the other in a
// single move.
void DragWithin(HWND window, POINT from, POINT to) {
  QWidget* w = owl::WidgetOf(window);
  if (!w) return;
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(from.x, from.y));
  QTest::mouseMove(w, QPoint(to.x, to.y));
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(to.x, to.y));
}

// True says that the button exists and got the click; a disabled button counts as well.
bool ClickBarButton(HWND bar, size_t index) {
  std::vector<QToolButton*> buttons = BarButtons(bar);
  if (index >= buttons.size()) return false;
  QTest::mouseClick(buttons[index], Qt::LeftButton);
  return true;
}

size_t BarButtonCount(HWND bar) { return BarButtons(bar).size(); }

// Leaves focus and selection as they are, so the text goes in at the cursor, where TypeInto
// replaces what was there.
void TypeText(HWND window, const std::string& text) {
  if (QWidget* w = KeyTarget(window)) QTest::keyClicks(w, QString::fromStdString(text));
}

void TypeInto(HWND control, const std::string& text) {
  QWidget* w = owl::WidgetOf(control);
  if (!w) return;
  Activate(w);
  ::SetFocus(control);
  QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(w, QString::fromStdString(text));
}

bool TypeIntoFileBox(QWidget* box, const std::string& name) {
  // The name that Qt's own file dialog gives its name field; another kind of box gives false.
  QLineEdit* field = box ? box->findChild<QLineEdit*>("fileNameEdit") : nullptr;
  if (!field) return false;
  Activate(field);
  field->setFocus();
  QTest::keyClicks(field, QString::fromStdString(name));
  QTest::keyClick(field, Qt::Key_Return);
  return true;
}

void MoveFocusTo(HWND control) {
  if (QWidget* w = owl::WidgetOf(control)) Activate(w);
  ::SetFocus(control);
}

void PressKey(HWND window, int virtualKey, bool shift, bool control) {
  Qt::KeyboardModifiers mods;
  if (shift) mods |= Qt::ShiftModifier;
  if (control) mods |= Qt::ControlModifier;
  if (QWidget* w = KeyTarget(window)) QTest::keyClick(w, static_cast<Qt::Key>(platform::QtKeyOfVirtualKey(virtualKey)), mods);
}

void ActivateWindow(HWND window) {
  if (QWidget* w = owl::WidgetOf(window)) Activate(w);
}

// Unlike Activate, this goes on when the window is already active, and sets the focus itself.
void ActivateAndFocus(HWND window) {
  QWidget* w = owl::WidgetOf(window);
  if (!w) return;
  QWidget* top = w->window();
  top->activateWindow();
  QApplication::setActiveWindow(top);
  QWidget* target = w;
  // The first visible, enabled child that accepts focus gets it; with none, the window's own
  // widget does.
  for (QWidget* c : w->findChildren<QWidget*>())
    if (c->focusPolicy() != Qt::NoFocus && c->isVisible() && c->isEnabled()) {
      target = c;
      break;
    }
  target->setFocus();
}

std::vector<QWidget*> ShownWindows() {
  std::vector<QWidget*> shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) shown.push_back(w);
  return shown;
}

// Closes the top-level window around the widget: for an MDI child that is the whole frame, so
// CloseBox is the one to use there.
void CloseByTitleBar(HWND window) {
  if (QWidget* w = owl::WidgetOf(window)) w->window()->close();
}

// Reads the enabled states only; a window that Qt's modality blocks without disabling it still
// answers true.
bool TakesInput(HWND window) {
  QWidget* w = owl::WidgetOf(window);
  return w && w->isEnabled() && w->window()->isEnabled();
}

}  // namespace robottest
