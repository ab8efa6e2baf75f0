// The dialogs of the main view, each opened and closed by its toggle.
#include "dorvin/ctrlbox.h"
#include "dorvin/statedlg.h"
#include "idlg/rwmsg.h"
#include "platform/owl/dialog.h"
#include "rbmain/view/subview.h"
#include "rbmain/view/tests/persview_fixture.h"

using namespace mainviewtest;

namespace {

// Opens the box by a direct call and closes it by RWM_CTRLBOX, so both ways into the toggle are
// covered.
TEST_F(MainViewTest, TheControlBoxToggleOpensTheFocusRobotsBoxAndClosesIt) {
  Make(0);
  RobotPersWin* v = OpenMain();
  v->ToggleCtrlBox();
  TDialog* box = v->CtlDlg.GetRaw();
  ASSERT_NE(box, nullptr);
  // The handle is copied because the box object may be gone when the window is checked at the end.
  const HWND h = box->HWindow;
  EXPECT_TRUE(::IsWindow(h));
  auto* ctrl = dynamic_cast<CtrlBox*>(box);
  ASSERT_NE(ctrl, nullptr);
  // Texts reach the box only with both parameters given.
  ControlBoxTexts first{"LIFT UP", "(1, 2, 3)"}, second{"RESET", "(0, 0, 0)"};
  // Both messages answer 1, so the return value does not tell whether the texts were taken; the
  // text checks below do.
  EXPECT_EQ(v->SendMessage(RWM_SETUPTEXT, 0, reinterpret_cast<LPARAM>(&second)), 1);
  EXPECT_EQ(v->SendMessage(RWM_SETUPTEXT, 1, reinterpret_cast<LPARAM>(&first)), 1);
  EXPECT_STREQ(ctrl->GetText1(), "LIFT UP");
  EXPECT_STREQ(ctrl->GetText2(), "(1, 2, 3)");
  v->SendMessage(RWM_CTRLBOX, 0, 0);
  Pump();
  EXPECT_FALSE(v->CtlDlg.Valid());
  EXPECT_FALSE(::IsWindow(h));
}

TEST_F(MainViewTest, TheStateDialogToggleClosesAndOpensAFreshDialog) {
  Make(0);
  RobotPersWin* v = OpenMain();
  v->CmStateDialog();
  TDialog* first = v->GetStateDialog();
  ASSERT_NE(first, nullptr);
  const HWND h = first->HWindow;
  EXPECT_TRUE(::IsWindow(h));
  // It shows the focus robot's slot and state from the start.
  auto* state = dynamic_cast<StateDialog*>(first);
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->Text1, StateDialog::NumberText(0));
  // The expected text is built from the robot's own state, so the test does not fix its wording.
  EXPECT_EQ(state->Text2, StateDialog::StateText(client->RobotAt(0)->UpdateState(false)));
  v->CmStateDialog();
  // The view must drop its link at once, before Pump; only the window may take until then to
  // vanish.
  EXPECT_EQ(v->GetStateDialog(), nullptr);
  Pump();
  EXPECT_FALSE(::IsWindow(h));
  v->CmStateDialog();
  // Not compared with first, whose address a new dialog could reuse.
  ASSERT_NE(v->GetStateDialog(), nullptr);
  EXPECT_TRUE(v->GetStateDialog()->IsWindow());
}

TEST_F(MainViewTest, EveryCustomGroundCommandOpensOneMoreGroundDialog) {
  Make(0);
  RobotPersWin* v = OpenMain();
  v->CmGround();
  v->CmCustomGround();
  TDialog* first = v->PTDlg.GetRaw();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsWindow());
  EXPECT_EQ(first->GetWindowTextString(), "Ground");
  v->CmCustomGround();
  TDialog* second = v->PTDlg.GetRaw();
  ASSERT_NE(second, nullptr);
  // The first dialog was never closed, so its address cannot have been reused, and different
  // pointers do mean two dialogs. PTDlg follows the latest one.
  EXPECT_NE(second, first);
  EXPECT_TRUE(first->IsWindow());
}

TEST_F(MainViewTest, ASecondaryViewAsksTheMainViewForItsEyeCockpit) {
  Make(0);
  RobotPersWin* v = OpenMain();
  auto* top = new RobotGroundWin(*client, 0);
  ASSERT_TRUE(top->Create());
  // Counted once both windows exist, so that any later difference comes from the command alone.
  const unsigned mainChildren = v->NumChildren(), topChildren = top->NumChildren();
  top->CmEyeDialog();
  // The request is posted to the main view, so no dialog can be expected before the queue has run.
  Pump();
  EXPECT_EQ(v->NumChildren(), mainChildren + 1);
  EXPECT_EQ(top->NumChildren(), topChildren);
}

}  // namespace
