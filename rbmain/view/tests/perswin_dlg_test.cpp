/*
 * Checks the boxes a view opens on itself: the play controls, the jog box, and the dialogs for
 * axis, eye and look. The view keeps a pointer to a box it allows once, and that pointer must
 * become invalid when the box closes, by toggle or by its own button, or the next command would
 * reach a dead window. Closing is completed by pumping the waiting messages, so the tests pump
 * before they count children or open a box again.
 */
#include "idlg/rwmsg.h"
#include "rbmain/view/tests/viewtestkit.h"
#include "tpersdlg/tpersdlg.h"

namespace viewtest {
namespace {

TEST_F(ViewTest, ThePlayControlBoxTogglesAndSitsUnderItsView) {
  CountingView* v = MakeView();
  v->ToggleCtrlBox();
  ASSERT_TRUE(v->CtlDlg.Valid());
  TDialog* box = v->CtlDlg.GetRaw();
  ASSERT_TRUE(box->IsWindow());
  v->MoveWindow(30, 40, 220, 180, true);
  // Both rectangles are read after the move, so the box must have followed the view and not just
  // been placed when it opened.
  const TRect view = v->GetWindowRect();
  const TRect placed = box->GetWindowRect();
  EXPECT_EQ(placed.left, view.left);
  EXPECT_EQ(placed.top, view.bottom);

  // Its buttons drive the view.
  box->SendMessage(WM_COMMAND, 102, 0);
  EXPECT_EQ(v->GetTimerMode(), 0u);

  v->ToggleCtrlBox();
  EXPECT_FALSE(v->CtlDlg.Valid());
  // The toggle clears the pointer at once, but the box leaves the view's child list only when the
  // messages are handled.
  app.PumpWaitingMessages();
  EXPECT_EQ(v->NumChildren(), 0u);
}

TEST_F(ViewTest, ABoxClosedByItsOwnButtonIsForgottenAndTheNextToggleOpensOne) {
  CountingView* v = MakeView();
  v->ToggleCtrlBox();
  ASSERT_TRUE(v->CtlDlg.Valid());
  v->CtlDlg.GetRaw()->SendMessage(WM_CLOSE);
  app.PumpWaitingMessages();
  EXPECT_FALSE(v->CtlDlg.Valid());
  v->MoveWindow(50, 50, 200, 200, true);  // nothing left to move
  v->ToggleCtrlBox();
  EXPECT_TRUE(v->CtlDlg.Valid());
}

TEST_F(ViewTest, TheJogBoxAndTheViewAxisDialogOpenAsChildrenOfTheView) {
  CountingView* v = MakeView();
  v->OpenJogBox();
  ASSERT_TRUE(v->JogBox.Valid());
  EXPECT_TRUE(v->JogBox.GetRaw()->IsWindow());
  EXPECT_EQ(v->JogBox.GetRaw()->GetParent(), v);
  const unsigned before = v->NumChildren();
  v->CmViewDialog();
  EXPECT_EQ(v->NumChildren(), before + 1);
  EXPECT_TRUE(Boxes().Boxes().empty());
}

// No pointer guards the cockpit, so three commands give three children.
TEST_F(ViewTest, EveryCockpitCommandOpensOneMoreCockpit) {
  CountingView* v = MakeView();
  v->SendMessage(WM_COMMAND, 159, 0);
  v->SendMessage(WM_COMMAND, 190, 0);
  v->CmEyeDialog();
  ASSERT_EQ(v->NumChildren(), 3u);
  for (TWindow* w : v->Children()) EXPECT_TRUE(w->IsWindow());
}

TEST_F(ViewTest, OneEyeVectorDialogAtATimeAndANewOneAfterItCloses) {
  CountingView* v = MakeView();
  v->SendMessage(WM_COMMAND, 170, 0);
  ASSERT_TRUE(v->Pevdialog.Valid());
  TDialog* first = v->Pevdialog.GetRaw();
  EXPECT_EQ(first->GetWindowTextString(), "Eye Vector");
  EXPECT_EQ(first->GetParent(), v);
  // While the first dialog is open the command adds no child and keeps the same pointer.
  v->CmEyeVectorDialog();
  EXPECT_EQ(v->NumChildren(), 1u);
  EXPECT_EQ(v->Pevdialog.GetRaw(), first);

  first->SendMessage(WM_CLOSE);
  app.PumpWaitingMessages();
  EXPECT_FALSE(v->Pevdialog.Valid());
  v->CmEyeVectorDialog();
  EXPECT_TRUE(v->Pevdialog.Valid());

  v->CmLookVectorDialog();
  ASSERT_TRUE(v->Plvdialog.Valid());
  EXPECT_EQ(v->Plvdialog.GetRaw()->GetWindowTextString(), "Look Vector");
}

}  // namespace
}  // namespace viewtest
