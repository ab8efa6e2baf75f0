// The state dialog's marks and corner placement; the step-time dialog's
// buttons, refresh, caption and double cascade placement.
#include "dorvin/statedlg.h"

#include <gtest/gtest.h>

#include <string>

#include "dorvin/tests/monitorfixture.h"
#include "idlg/dlgpos.h"
#include "idlg/rwmsg.h"

namespace {

using dorvintest::Monitors;

std::string Text(TDialog* d, int id) {
  auto* c = dynamic_cast<TStatic*>(d->GetControl(id));
  return c ? c->GetText() : std::string("<none>");
}

std::string Marks(const char* first, int middle, const char* middleMark, const char* last) {
  std::string s = first;
  for (int i = 0; i < middle; ++i) s += middleMark;
  return s + last;
}

TEST_F(Monitors, StateDialogShowsSlotFromOneAndBitsFromTheTop) {
  ProtectPtr holder("holder");
  StateDialog* d = OpenStateDialog(view, client, 24511, &holder);
  ASSERT_TRUE(d);
  holder.set(d, 0);
  ASSERT_TRUE(d->Create());
  struct Case {
    int32_t slot;
    uint32_t state;
    std::string number;
    std::string marks;
  } cases[] = {
      {4, 0x80000001u, "5", Marks("■", 30, "□", "■")},
      {0, 0u, "1", Marks("□", 30, "□", "□")},
      {19, 0xFFFFFFFFu, "20", Marks("■", 30, "■", "■")},
      {2, 0x40000000u, "3", Marks("□", 0, "", "■") + Marks("", 30, "□", "")},
  };
  for (const Case& c : cases) {
    RobotStateRecord record{c.slot, c.state};
    EXPECT_EQ(d->SendMessage(RWM_SETUPTEXT, 0, reinterpret_cast<LPARAM>(&record)), 1);
    EXPECT_EQ(Text(d, 115), c.number) << c.state;
    EXPECT_EQ(Text(d, 24512), c.marks) << c.state;
  }
  // A message without its record changes nothing and shows no box.
  d->SendMessage(RWM_SETUPTEXT, 0, 0);
  EXPECT_EQ(Text(d, 115), "3");
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  d->CloseWindow(IDOK);
  EXPECT_FALSE(holder.Valid());
}

// The dialog goes to its view's bottom-right inner corner, which lies on
// the view's picture: with room below the view, it goes there instead, its
// right edge where the corner's is, and leaves the picture in sight.
TEST_F(Monitors, StateDialogMovesToItsParentsBottomRightCornerLeavingThePictureInSight) {
  // A view wider than the dialog, so that its corner leaves it on the screen.
  ASSERT_TRUE(app.GetMainWindow()->SetWindowPos(nullptr, 0, 0, 760, 560, SWP_NOZORDER));
  ASSERT_TRUE(view->SetWindowPos(nullptr, 0, 0, 700, 400, SWP_NOZORDER));
  StateDialog* d = OpenStateDialog(view, client, 24511, nullptr);
  ASSERT_TRUE(d && d->Create());
  TRect before = d->GetWindowRect();
  EXPECT_EQ(d->SendMessage(RWM_RESETPOS, 0, 0), 0);
  TRect parent = view->GetWindowRect();
  TRect after = d->GetWindowRect();
  EXPECT_EQ(after.right, parent.right - GetSystemMetrics(SM_CXFRAME));
  EXPECT_EQ(after.top, parent.bottom);
  EXPECT_EQ(after.Size(), before.Size());
}

TEST_F(Monitors, StepTimeButtonsKeepThePeriodInAWalkingRange) {
  cycle = 0.3;
  GetDlgCascade() = DlgCascade{};
  StepTimeDlg* d = OpenStepTimeDlg(view, 455, &cycle, 4, nullptr);
  ASSERT_TRUE(d && d->HWindow);
  EXPECT_STREQ(d->GetCaption(), "StepTime [5]");
  EXPECT_EQ(Text(d, 456), "0.30000");
  auto press = [&](int id, int times) {
    for (int i = 0; i < times; ++i) dynamic_cast<TButton*>(d->GetControl(id))->Click();
  };
  press(91, 1);
  EXPECT_NEAR(cycle, 0.28, 1e-12);
  // The handler does not refresh; the view's next refresh shows the value.
  EXPECT_EQ(Text(d, 456), "0.30000");
  d->SendMessage(RWM_SETUPEDIT, 0, 0);
  EXPECT_EQ(Text(d, 456), "0.28000");
  // Never down to a period of 0 or below, nor up to one the robot falls in.
  press(91, 20);
  EXPECT_DOUBLE_EQ(cycle, StepTimeDlg::MinCycle);
  press(90, 100);
  EXPECT_DOUBLE_EQ(cycle, StepTimeDlg::MaxCycle);
  // A period from a file outside the range comes into it at the first press.
  cycle = 0.0;
  press(90, 1);
  EXPECT_DOUBLE_EQ(cycle, StepTimeDlg::MinCycle);
}

TEST_F(Monitors, StepTimeDialogTakesTwoCascadePlaces) {
  cycle = 0.5;
  GetDlgCascade() = DlgCascade{};
  StepTimeDlg* d = OpenStepTimeDlg(view, 455, &cycle, 0, nullptr);
  ASSERT_TRUE(d && d->HWindow);
  TRect r = d->GetWindowRect();
  // Placed at (400, 40) first, then once more directly below itself.
  EXPECT_EQ(r.left, 400);
  EXPECT_GT(r.top, 40);
  EXPECT_EQ(GetDlgCascade().DlgPosY - r.top, r.top - 40);
}

}  // namespace
