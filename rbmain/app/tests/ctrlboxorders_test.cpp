// The main view's control box shows the focus robot's walk orders, also
// after the user closed it and opened it again from the menu.
#include <string>

#include "idlg/rwmsg.h"
#include "rbmain/app/tests/apptestkit.h"

namespace {

using apptest::AppTest;
using apptest::Pump;

constexpr UINT CmMainCtrlBox = 102;
constexpr int IdOrderText = 114;

class ControlBoxOrders : public AppTest {
 protected:
  static std::string OrderText(TDialog& box) {
    auto* text = TWindow::FromHWND(box.GetDlgItem(IdOrderText));
    return text ? text->GetWindowTextString() : "";
  }
  void Command(UINT id) {
    app->GetMainWindow()->SendMessage(WM_COMMAND, id, 0);
    Pump(1);
  }
  // Frames of the playing main view until its box shows a walk order.
  std::string OrderShown(TDialog& box) {
    RobotPersWin* view = client->PersView();
    apptest::PressControlButton(view, apptest::kPlayButton);
    std::string text;
    for (int i = 0; i < 400; ++i) {
      view->SendMessage(WM_TIMER, view->TimerId);
      view->UpdateWindow();
      text = OrderText(box);
      if (text != "CONTROL") break;
    }
    apptest::PressControlButton(view, apptest::kStopButton);
    return text;
  }
};

TEST_F(ControlBoxOrders, AReopenedBoxShowsTheNextOrder) {
  ASSERT_NE(OpenMainView(), nullptr);
  RobotPersWin* view = client->PersView();
  ASSERT_TRUE(view->CtlDlg.Valid());
  EXPECT_NE(OrderShown(*view->CtlDlg.GetRaw()), "CONTROL");

  Command(CmMainCtrlBox);
  ASSERT_FALSE(view->CtlDlg.Valid());
  Command(CmMainCtrlBox);
  ASSERT_TRUE(view->CtlDlg.Valid());
  TDialog* reopened = view->CtlDlg.GetRaw();
  ASSERT_EQ(OrderText(*reopened), "CONTROL");
  EXPECT_NE(OrderShown(*reopened), "CONTROL");
  EXPECT_EQ(client->CtlDlg[0].GetRaw(), reopened);
}

}  // namespace
