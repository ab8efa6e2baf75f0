// The view control dialogs: which message each button sends its view, what
// follows it, where the play box sits, and the manual timer's arithmetic.
#include <gtest/gtest.h>

#include "idlg/rwmsg.h"
#include "tpersdlg/tests/ferrowtestkit.h"
#include "tpersdlg/tpersdlg.h"

namespace {

using ferrowtest::ViewDialogs;

// Sends the command straight to the dialog, so it also works for an id that has no button, such as
// 103 in the play box.
void Click(TDialog& d, int id) { d.SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0); }

// Takes the buttons through their control objects, so it covers the template, the objects and the
// response table together.
TEST_F(ViewDialogs, ViewAxisButtonsShiftTheViewAndRedrawIt) {
  PPTR<ViewWindowDialog> holder("holder");
  ViewWindowDialog* d = OpenViewWindowDialog(view, 150, &holder);
  ASSERT_NE(d, nullptr);
  holder.Set(d, 0);
  ASSERT_TRUE(d->Create());
  EXPECT_STREQ(d->GetCaption(), "Window Axis");
  const struct {
    int button;
    UINT message;
  } cases[] = {{90, RWM_SHIFTUP},    {91, RWM_SHIFTDOWN},  {93, RWM_SHIFTRIGHT},   {92, RWM_SHIFTLEFT},
               {94, RWM_SHIFTFRONT}, {95, RWM_SHIFTBACK},  {96, RWM_SHIFTZOOMUP},  {97, RWM_SHIFTZOOMDOWN}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    view->messages.clear();
    static_cast<TButton*>(d->GetControl(c.button))->Click();
    // The shift is sent, so it is recorded before the click returns. The redraw is still in the
    // queue at this point and joins the record only once the pending messages are processed.
    EXPECT_EQ(view->messages, (std::vector<UINT>{c.message}));
    platform::ProcessPendingMessages();
    EXPECT_EQ(view->messages, (std::vector<UINT>{c.message, RWM_REDRAW}));
  }
  d->CloseWindow();
  // Closing the window must also clear the pointer that was handed to the creator, so that its
  // holder can tell that the dialog is gone.
  EXPECT_FALSE(holder.Valid());
}

// The counterpart of the axis test: the same recording must show one message for each command and
// no redraw.
TEST_F(ViewDialogs, PlayButtonsSendTheirMessageAndNothingAfter) {
  TAW_CtrlBox* d = OpenTAW_CtrlBox(view, 112, nullptr);
  ASSERT_TRUE(d->Create());
  const struct {
    int button;
    UINT message;
  } cases[] = {{102, RWM_STOP}, {103, RWM_START},     {104, RWM_PLAY}, {105, RWM_PAUSE},
               {106, RWM_REW},  {107, RWM_FF},        {108, RWM_TWICE}, {109, RWM_BACK},
               {110, RWM_SLOW}, {111, RWM_SLOWBACK},  {113, RWM_TWICEBACK}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    view->messages.clear();
    Click(*d, c.button);
    // The queue is emptied before the comparison, since a redraw that was posted by mistake would
    // not show up earlier.
    platform::ProcessPendingMessages();
    EXPECT_EQ(view->messages, (std::vector<UINT>{c.message}));
  }
  // Only some buttons have objects; the template has no button 103.
  EXPECT_TRUE(d->BT_Play.Valid());
  EXPECT_FALSE(d->BT_Twice.Valid());
  EXPECT_EQ(d->GetDlgItem(103), nullptr);
}

// Starts the cascade from a known place, which the fixture puts back afterwards. Only the vertical
// position moves on, although the box itself ends up under the view and not at the cascade's
// place.
TEST_F(ViewDialogs, ThePlayBoxAdvancesTheCascadeAndSitsUnderItsView) {
  DlgCascade& c = GetDlgCascade();
  c.DlgPosX = 10;
  c.DlgPosY = 40;
  TAW_CtrlBox* d = OpenTAW_CtrlBox(view, 112, nullptr);
  ASSERT_TRUE(d->Create());
  EXPECT_EQ(d->Placed, 1);
  EXPECT_EQ(c.DlgPosX, 10);
  EXPECT_GT(c.DlgPosY, 40);
  const TRect under = view->GetWindowRect();
  const TRect box = d->GetWindowRect();
  EXPECT_EQ(box.left, under.left);
  EXPECT_EQ(box.top, under.bottom);
}

// Opens the timer dialog on the fixture's view with both factors 2 and a frame step of 1. The base
// set-up has to run first, because it creates the view.
class JogBox : public ViewDialogs {
 protected:
  void SetUp() override {
    ViewDialogs::SetUp();
    jog = OpenTAW_JogBox(view, 121, 2, 2, 1, nullptr);
    ASSERT_NE(jog, nullptr);
    ASSERT_TRUE(jog->Create());
  }
  TimerEx& Timer() { return view->GetTimer(); }
  TAW_JogBox* jog = nullptr;
};

// Each row steps down and then up from the result. From 3 with step 2 the count goes to 1 and back
// to 3; from 2 with step 2 it stays at 2 and then rises to 4.
TEST_F(JogBox, FramesPerCallNeverStepBelowOne) {
  const struct {
    unsigned fpc;
    int step;
    unsigned down;
  } cases[] = {{1, 1, 1}, {3, 2, 1}, {2, 2, 2}, {5, 1, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fpc << " step " << c.step);
    jog->SetStep(2, 2, c.step);
    Timer().SetFPC(c.fpc);
    Click(*jog, 129);
    EXPECT_EQ(Timer().GetFPC(), c.down);
    Click(*jog, 128);
    EXPECT_EQ(Timer().GetFPC(), c.down + c.step);
  }
}

// Covers the rounding of the division: 3 / 2 gives 1, and a period of 1 must stay 1 although 1 / 2
// is 0 in whole numbers.
TEST_F(JogBox, TheRealPeriodStepsByItsFactorAndTellsTheView) {
  const struct {
    unsigned period;
    int button;
    unsigned after;
  } cases[] = {{100, 126, 200}, {100, 127, 50}, {1, 127, 1}, {3, 127, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.period << " button " << c.button);
    Timer().SetTimer(c.period);
    view->messages.clear();
    Click(*jog, c.button);
    EXPECT_EQ(Timer().GetTimer(), c.after);
    // No queue is processed here: the notice is sent, so it has reached the view by the time the
    // click returns.
    EXPECT_EQ(view->messages, (std::vector<UINT>{RWM_TIMERCHANGED}));
  }
}

// The interval factor is 4 and the period factor 2, so a handler that used the wrong one would
// fail. The values run 0.01, 0.04, 0.01, 0.0025.
TEST_F(JogBox, TheLogicalIntervalStepsByItsFactorAndIsShown) {
  jog->SetStep(4, 2, 1);
  Timer().SetInterval(0.01);
  Click(*jog, 124);
  EXPECT_DOUBLE_EQ(Timer()._GetInterval(), 0.04);
  EXPECT_EQ(jog->ED_Logic.Get()->GetText(), "0.04000");
  Click(*jog, 125);
  Click(*jog, 125);
  EXPECT_DOUBLE_EQ(Timer()._GetInterval(), 0.0025);
  EXPECT_EQ(jog->ED_Logic.Get()->GetText(), "0.00250");
}

TEST_F(JogBox, RefreshesShowTheTimerButLeaveATypedFieldAlone) {
  Timer().SetTimer(250);
  Timer().SetFPC(3);
  jog->ED_Frame.Get()->SetText("7");
  // The modify flag marks the field as being typed in. The refresh must then keep the 7, while the
  // period field, which is not marked, takes its new value.
  jog->ED_Frame.Get()->SetModify(true);
  jog->SendMessage(RWM_REFRESHDLG);
  EXPECT_EQ(jog->ED_Pract.Get()->GetText(), "250.00000");
  EXPECT_EQ(jog->ED_Frame.Get()->GetText(), "7");
  Click(*jog, 132);  // the count buttons only refresh
  EXPECT_EQ(jog->ED_Frame.Get()->GetText(), "7");
  // The typed 7 stays in the field and does not reach the timer.
  EXPECT_EQ(Timer().GetFPC(), 3u);
}

TEST_F(JogBox, FactorsBelowOneNeverReachADivision) {
  jog->SetStep(0, -3, 0);
  Timer().SetTimer(100);
  Timer().SetInterval(0.5);
  Click(*jog, 127);
  Click(*jog, 125);
  EXPECT_EQ(Timer().GetTimer(), 100u);
  EXPECT_DOUBLE_EQ(Timer()._GetInterval(), 0.5);
}

TEST_F(ViewDialogs, ADialogWithoutViewIsReportedAndStillBuilt) {
  // The missing view is reported in a message box, which the test has to allow before the dialog
  // is built.
  robottest::Boxes().AllowUnscripted();
  TAW_JogBox* d = OpenTAW_JogBox(nullptr, 121, 2, 2, 1, nullptr);
  ASSERT_NE(d, nullptr);
  bool named = false;
  for (const platform::BoxRecord& b : robottest::Boxes().Boxes())
    named = named || b.text.find("PersParent") != std::string::npos;
  EXPECT_TRUE(named);
  // Create was not called, so there is no window to close and the object is deleted directly.
  delete d;
}

}  // namespace
