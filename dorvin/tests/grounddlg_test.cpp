// The ground editor's highlight walk, height steps and cleanup, and the
// walk-end report.
#include "dorvin/grounddlg.h"

#include <gtest/gtest.h>

#include "dorvin/resetwalk.h"
#include "dorvin/tests/testview.h"
#include "platform/owl/applicat.h"
#include "platform/testing/testing.h"
#include "win3d/ground.h"

namespace {

using dorvintest::Click;
using dorvintest::ViewOnClient;

// Runs two dialogs without a user: the ground editor on a flat grid of 21 by 11 points, and the
// report on a finished walk. Editor presses are checked in the ground itself, in hlRow, hlColumn
// and the point heights, because the dialog works on the caller's ground. The report is modal, so
// what the user would do is pushed as a script before Execute, which returns the code the dialog
// ended with.
class GroundEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sizes, the count and the grid must agree. The editor opens on the middle, 21 / 2 = 10
    // and 11 / 2 = 5 in whole numbers.
    ground.Xn = 21;
    ground.Zn = 11;
    ground.count = 21 * 11;
    ground.grid.reset(new vctr3[ground.count]);
    for (int k = 0; k < ground.count; ++k) ground.grid[k] = vctr3(0, 0, 0);
    ground.Unit = 200;
  }
  ViewOnClient vc;
  Ground ground{200, 0, 0, 1000, 1000};
  PPTRW<TDialog> owner;
};

TEST_F(GroundEditor, OpensOnTheMiddleCellAndTheHighlightStaysOnTheGrid) {
  CustomGroundDlg* d = OpenCustomGroundDlg(vc.view, 493, &ground, &owner, nullptr);
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->Create());
  EXPECT_EQ(ground.hlRow, 10);
  EXPECT_EQ(ground.hlColumn, 5);
  // The presses run past the edge on purpose: from 5, eight would reach 13, but the highlight
  // stops at 10.
  for (int i = 0; i < 8; ++i) Click(*d, 92);  // Left: z up to Zn - 1
  EXPECT_EQ(ground.hlColumn, 10);
  for (int i = 0; i < 12; ++i) Click(*d, 93);  // Right: z down to 0
  EXPECT_EQ(ground.hlColumn, 0);
  for (int i = 0; i < 12; ++i) Click(*d, 90);  // Front: x down to 0
  EXPECT_EQ(ground.hlRow, 0);
  for (int i = 0; i < 30; ++i) Click(*d, 91);  // Back: x up to Xn - 1
  EXPECT_EQ(ground.hlRow, 20);
  EXPECT_EQ(d->GetZIndex(), 0);
  delete d;
}

TEST_F(GroundEditor, UpAndDownStepAFifthOfTheCell) {
  CustomGroundDlg d(vc.view, 493, &ground, &owner);
  ASSERT_TRUE(d.Create());
  Click(d, 71);
  EXPECT_DOUBLE_EQ(ground.GetPoint(10, 5).y, 40);
  // One step is 200 / 5 = 40. From 40, one press up gives 80 and three down give -40, as a height
  // may go below zero.
  Click(d, 71);
  Click(d, 72);
  Click(d, 72);
  Click(d, 72);
  EXPECT_DOUBLE_EQ(ground.GetPoint(10, 5).y, -40);
  EXPECT_DOUBLE_EQ(ground.GetPoint(10, 6).y, 0);
}

TEST_F(GroundEditor, EveryWayOutClearsTheHighlightAndTheOwnersPointer) {
  for (bool byCloseBox : {false, true}) {
    auto* d = new CustomGroundDlg(vc.view, 493, &ground, &owner);
    owner.set(d, 0);
    ASSERT_TRUE(d->Create());
    ASSERT_EQ(ground.hlRow, 10);
    if (byCloseBox)
      d->SendMessage(WM_CLOSE, 0, 0);
    else
      d->CloseWindow();
    // -1 stands for no highlighted cell. Closing empties the owner's pointer but leaves the
    // object, so the test deletes it.
    EXPECT_EQ(ground.hlRow, -1) << byCloseBox;
    EXPECT_EQ(ground.hlColumn, -1) << byCloseBox;
    EXPECT_FALSE(owner.valid()) << byCloseBox;
    delete d;
  }
}

TEST(WalkEndReport, FilledCentredWithAllTextsAndEndsByItsButtons) {
  // The last text may be null and then shows as empty. Text k goes to item 22100 + k, so "3.2 m",
  // number 4, is read from 22104, while text 0 is read from the title item, 22199.
  const char* texts[15] = {"Robot 1", "歩行歩数", "12", "歩行距離", "3.2 m", "平均速度", "0.4", "平均歩幅",
                           "0.27",    "歩行化率", "0.9", "****",   "",      "****",     nullptr};
  FLAG flags;
  struct Case {
    int button;
    int code;
  } cases[] = {{IDOK, IDOK}, {IDCANCEL, IDCANCEL}};
  for (const Case& c : cases) {
    // A display time no test waits out: the buttons end the report.
    ResetWalkDlg* d = OpenResetWalkDlg(nullptr, 22100, 0, texts, flags, 32767, nullptr, nullptr);
    ASSERT_NE(d, nullptr);
    std::string title, value, last;
    owl::PushModalScript([&](TWindow& w) {
      char text[64];
      GetDlgItemText(w.HWindow, 22199, text, sizeof text);
      title = text;
      GetDlgItemText(w.HWindow, 22104, text, sizeof text);
      value = text;
      GetDlgItemText(w.HWindow, 22114, text, sizeof text);
      last = text;
      Click(static_cast<TDialog&>(w), c.button);
    });
    EXPECT_EQ(d->Execute(), c.code);
    EXPECT_EQ(title, "Robot 1");
    EXPECT_EQ(value, "3.2 m");
    EXPECT_EQ(last, "");
    delete d;
  }
  owl::ClearModalScripts();
}

TEST(WalkEndReport, ClosesItselfAsOkAfterItsDisplayTime) {
  const char* texts[15] = {"Robot 1", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n"};
  FLAG flags;
  ResetWalkDlg d(nullptr, 22100, texts, flags, 32767, nullptr);
  // Should the timer not end the report, the watchdog ends the modal loop with -1, and the test
  // fails instead of hanging.
  robottest::Watchdog dog([] { owl::EndAllModalLoops(-1); });
  // The user does nothing until the display time is over.
  owl::PushModalScript([](TWindow& w) { EXPECT_TRUE(platform::FireTimer(w.HWindow, ResetWalkDlg::CloseTimerId)); });
  EXPECT_EQ(d.Execute(), IDOK);
  EXPECT_FALSE(dog.Fired());
  EXPECT_FALSE(d.IsWindow());
}

TEST(WalkEndReport, AMissingTextLeavesTheTemplatesTexts) {
  const char* texts[15] = {"Robot 1", "a", "b", "c", "d", nullptr, "f", "g", "h", "i", "j", "k", "l", "m", "n"};
  FLAG flags;
  ResetWalkDlg d(nullptr, 22100, texts, flags, 32767, nullptr);
  std::string title;
  owl::PushModalScript([&](TWindow& w) {
    char text[64];
    GetDlgItemText(w.HWindow, 22199, text, sizeof text);
    title = text;
    static_cast<TDialog&>(w).CloseWindow(IDOK);
  });
  EXPECT_EQ(d.Execute(), IDOK);
  // Text 0 is present, yet the title keeps the template's words: one null among the earlier texts
  // holds back even those before it.
  EXPECT_EQ(title, "BRELVANO");
  owl::ClearModalScripts();
}

}  // namespace
