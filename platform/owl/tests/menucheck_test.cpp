// Check boxes in the menus: only items that the program checks show one.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/owl/applicat.h"
#include "platform/owl/evmacros.h"
#include "platform/owl/framewin.h"
#include "platform/owl/menu.h"
#include "platform/owl/widgets.h"
#include "platform/testing/testing.h"

namespace menucheck {

enum : int { CmPlain = 200, CmToggle = 201, CmTableChecked = 202, CmSwitchedOn = 203, Menu = 700 };

class App : public TApplication {
 public:
  App() : TApplication("menus") {}
  bool on = false;
  void InitMainWindow() override { SetMainWindow(new TFrameWindow(nullptr, "Frame")); }
  void CmNothing() {}
  void CeToggle(TCommandEnabler& ce) { ce.SetCheck(on ? TCommandEnabler::Checked : TCommandEnabler::Unchecked); }
  DECLARE_RESPONSE_TABLE(App);
};

DEFINE_RESPONSE_TABLE(App)
  EV_COMMAND(CmPlain, CmNothing),
  EV_COMMAND(CmToggle, CmNothing),
  EV_COMMAND(CmTableChecked, CmNothing),
  EV_COMMAND(CmSwitchedOn, CmNothing),
  EV_COMMAND_ENABLE(CmToggle, CeToggle),
END_RESPONSE_TABLE;

// Opens the first popup of the menu bar with the mouse, as a user does, and
// answers it (null when it did not open).
QMenu* OpenFirstPopup(TFrameWindow& frame) {
  auto* host = qobject_cast<QMainWindow*>(owl::WidgetOf(frame.HWindow));
  if (!host) return nullptr;
  QMenuBar* bar = host->menuBar();
  QAction* first = bar->actions().value(0);
  if (!first) return nullptr;
  host->activateWindow();
  if (!QTest::qWaitForWindowActive(host, robottest::kPatienceMs)) return nullptr;
  QTest::mousePress(bar, Qt::LeftButton, {}, bar->actionGeometry(first).center());
  return first->menu() && first->menu()->isVisible() ? first->menu() : nullptr;
}

TEST(MenuCheckBoxes, OnlyItemsTheProgramChecksShowOne) {
  owl::RegisterMenu(Menu, {{"ﾌｧｲﾙ(&F)", CmPlain, "新規作成(&N)"},
                           {"ﾌｧｲﾙ(&F)", CmToggle, "切替(&T)"},
                           {"ﾌｧｲﾙ(&F)", CmTableChecked, "既定(&D)", owl::MenuChecked},
                           {"ﾌｧｲﾙ(&F)", CmSwitchedOn, "後から(&A)"}});
  App app;
  app.InitInstance();
  TFrameWindow* frame = app.GetMainWindow();
  ASSERT_TRUE(frame && frame->HWindow);
  ASSERT_TRUE(frame->AssignMenu(Menu));
  CheckMenuItem(frame->GetMenuHandle(), CmSwitchedOn, MF_BYCOMMAND | MF_CHECKED);

  QMenu* popup = OpenFirstPopup(*frame);
  ASSERT_NE(popup, nullptr);
  const QList<QAction*> items = popup->actions();
  ASSERT_EQ(items.size(), 4);
  struct Case {
    int index;
    bool checkable;
    bool checked;
  };
  const Case cases[] = {
      {0, false, false},  // a plain command
      {1, true, false},   // its enabler sets its check, off for now
      {2, true, true},    // checked in the menu table
      {3, true, true},    // checked by the program
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(items[c.index]->text().toStdString());
    EXPECT_EQ(items[c.index]->isCheckable(), c.checkable);
    EXPECT_EQ(items[c.index]->isChecked(), c.checked);
  }
  popup->hide();

  app.on = true;
  popup = OpenFirstPopup(*frame);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->actions()[1]->isChecked());
  EXPECT_FALSE(popup->actions()[0]->isCheckable());
  popup->hide();
}

}  // namespace menucheck
