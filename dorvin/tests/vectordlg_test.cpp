// Vector monitors: what the fields show, the refresh pause while the user
// edits, the typed values, the step buttons of the E variant and the
// creators' refusals.
#include "dorvin/vectordlg.h"

#include <gtest/gtest.h>

#include <string>

#include "dorvin/tests/monitorfixture.h"
#include "idlg/dlgpos.h"
#include "idlg/rwmsg.h"
#include "platform/testing/uidriver.h"

namespace {

using dorvintest::Monitors;

constexpr int DlgEditable = 24970;  // a vector template with edit fields

void RegisterEditable() {
  owl::RegisterDialog(DlgEditable, {"Eye Vector",
                                    "標準ゴシック",
                                    9,
                                    {{171, owl::Ctl::Edit, "", 0, 0, 0},
                                     {172, owl::Ctl::Edit, "", 0, 1, 0},
                                     {173, owl::Ctl::Edit, "", 0, 2, 0},
                                     {174, owl::Ctl::Edit, "", 0, 3, 0}}});
}

std::string Text(TDialog* d, int id) {
  auto* c = dynamic_cast<TStatic*>(d->GetControl(id));
  return c ? c->GetText() : std::string("<none>");
}

TEST_F(Monitors, VectorDialogsShowComponentsAndLength) {
  v = vctr3(3, 4, 0, 1);
  VectorDialog* plain = OpenVectorDialog(view, 181, 0, "Mass Point", &v, nullptr);
  VectorDialogT* withT = OpenVectorDialogT(view, 175, 2, "Step Vector", &v, nullptr);
  ASSERT_TRUE(plain && plain->HWindow && withT && withT->HWindow);
  EXPECT_STREQ(plain->GetCaption(), "Mass Point [1]");
  EXPECT_STREQ(withT->GetCaption(), "Step Vector [3]");
  for (TDialog* d : {static_cast<TDialog*>(plain), static_cast<TDialog*>(withT)}) {
    EXPECT_EQ(Text(d, 171), "3.00000");
    EXPECT_EQ(Text(d, 172), "4.00000");
    EXPECT_EQ(Text(d, 173), "0.00000");
    EXPECT_EQ(Text(d, 174), "5.00000");
  }
  EXPECT_EQ(Text(withT, 176), "1.00000");
  EXPECT_EQ(plain->T, nullptr);
  v = vctr3(-1, 0, 0, 2);
  plain->SendMessage(RWM_SETUPEDIT, 0, 0);
  withT->SendMessage(RWM_SETUPEDIT, 0, 0);
  EXPECT_EQ(Text(plain, 171), "-1.00000");
  EXPECT_EQ(Text(plain, 174), "1.00000");
  EXPECT_EQ(Text(withT, 176), "2.00000");
}

// The field the user is in (here x, its number selected to copy it) holds
// its text through a refresh; the others follow the vector.
TEST_F(Monitors, TheFieldTheUserIsInHoldsTheOthersFollow) {
  v = vctr3(3, 4, 0, 1);
  VectorDialogT* d = OpenVectorDialogT(view, 175, 0, "v", &v, nullptr);
  ASSERT_TRUE(d && d->HWindow);
  robottest::MoveFocusTo(d->X->HWindow);
  robottest::PressKey(d->X->HWindow, 'A', false, true);
  v = vctr3(6, 8, 1, 7);
  d->SendMessage(RWM_SETUPEDIT, 0, 0);
  EXPECT_EQ(Text(d, 171), "3.00000");
  EXPECT_EQ(Text(d, 172), "8.00000");
  EXPECT_EQ(Text(d, 174), "10.04988");
  EXPECT_EQ(Text(d, 176), "7.00000");
}

TEST_F(Monitors, ValuesTypedIntoAnEditableVectorDialogReachTheVector) {
  RegisterEditable();
  vctr3 eye(2800, 1800, 2800, 1);
  VectorDialog* d = OpenVectorDialog(view, DlgEditable, 0, "Eye Vector", &eye, nullptr);
  ASSERT_TRUE(d && d->HWindow);
  // The user types into y: the field notifies the dialog.
  robottest::TypeInto(d->Y->HWindow, "-250.5");
  EXPECT_DOUBLE_EQ(eye.y, -250.5);
  EXPECT_DOUBLE_EQ(eye.x, 2800);
  // What the user typed stays while the frames refresh.
  d->SendMessage(RWM_SETUPEDIT, 0, 0);
  EXPECT_EQ(Text(d, 172), "-250.5");
  // Once the user moves on, the field follows the vector again.
  robottest::MoveFocusTo(d->X->HWindow);
  eye.y = 7;
  d->SendMessage(RWM_SETUPEDIT, 0, 0);
  EXPECT_EQ(Text(d, 172), "7.00000");
}

TEST_F(Monitors, StepButtonsScaleThenAdd) {
  v = vctr3();
  VectorDialogE* d = OpenVectorDialogE(view, 24411, 0, "Steps", &v, vctr3(2, 0, 0, 3), nullptr);
  ASSERT_TRUE(d && d->HWindow);
  EXPECT_EQ(d->StepMode.GetDefault(), VectorDialogE::MulStep);
  struct Case {
    int mode;
    int button;
    vctr3 before;
    vctr3 after;
  } cases[] = {
      {3, 24120, {3, 4, 0, 1}, {7.2, 9.6, 0, 1}},          // length up: x2 to (6, 8, 0), then n 10 + 2
      {3, 24121, {3, 4, 0, 1}, {0.3, 0.4, 0, 1}},          // length down: /2 to (1.5, 2, 0), then n 2.5 - 2
      {1, 24121, {0, 0, 0, 1}, {0, 0, 0, 1}},              // a zero vector has no direction to shorten
      {2, 24112, {3, 4, 0, 1}, {6, 4, 0, 1}},              // x up, multiplicative
      {2, 24113, {3, 4, 0, 1}, {1.5, 4, 0, 1}},            // x down, multiplicative
      {3, 24114, {3, 4, 0, 1}, {3, 4, 0, 1}},              // y step 0: no scaling, adds 0
      {1, 24118, {3, 4, 0, 1}, {3, 4, 0, 4}},              // t up, additive
      {3, 24119, {3, 4, 0, 6}, {3, 4, 0, -1}},             // t down: /3, then -3
      {0, 24112, {3, 4, 0, 1}, {3, 4, 0, 1}},              // no mode: nothing moves
  };
  for (const Case& c : cases) {
    d->StepMode.Assign(c.mode);
    v = c.before;
    dynamic_cast<TButton*>(d->GetControl(c.button))->Click();
    EXPECT_NEAR(v.x, c.after.x, 1e-12) << c.button << " mode " << c.mode;
    EXPECT_NEAR(v.y, c.after.y, 1e-12) << c.button << " mode " << c.mode;
    EXPECT_NEAR(v.z, c.after.z, 1e-12) << c.button << " mode " << c.mode;
    EXPECT_NEAR(v.t, c.after.t, 1e-12) << c.button << " mode " << c.mode;
  }
}

TEST_F(Monitors, VectorDialogTakesTwoCascadePlaces) {
  v = vctr3();
  GetDlgCascade() = DlgCascade{};
  VectorDialog* d = OpenVectorDialog(view, 181, 0, "v", &v, nullptr);
  ASSERT_TRUE(d && d->HWindow);
  TRect r = d->GetWindowRect();
  // Placed at (400, 40) first, then once more directly below itself.
  EXPECT_EQ(r.left, 400);
  EXPECT_GT(r.top, 40);
  EXPECT_EQ(GetDlgCascade().DlgPosY - r.top, r.top - 40);
}

TEST_F(Monitors, InnerCreatorsRefuseANullView) {
  v = vctr3();
  robottest::Boxes().Push(IDOK);
  robottest::Boxes().Push(IDOK);
  robottest::Boxes().Push(IDOK);
  EXPECT_EQ(_OpenVectorDialog(nullptr, 181, &v, nullptr), nullptr);
  EXPECT_EQ(_OpenVectorDialogT(nullptr, 175, &v, nullptr), nullptr);
  EXPECT_EQ(_OpenVectorDialogE(nullptr, 24411, &v, v, nullptr), nullptr);
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 3u);
  for (const auto& box : robottest::Boxes().Boxes()) EXPECT_NE(box.text.find("AParent"), std::string::npos);
}

}  // namespace
