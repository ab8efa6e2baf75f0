// The dialog bases: the owner's pointer is cleared however the dialog ends,
// buttons reach the parent followed by a redraw, and the cascaded base
// places itself.
#include <gtest/gtest.h>

#include <functional>

#include "idlg/dlgpos.h"
#include "idlg/idialog.h"
#include "idlg/rwmsg.h"
#include "idlg/tests/dlgtestkit.h"
#include "platform/testing/testing.h"

namespace {

using dlgtest::Recorder;

// The parent records the commands it receives. Closed dialogs wait for owl::DeleteCondemned, which
// TearDown runs last so that none is left over for the next test.
class DialogBases : public ::testing::Test {
 protected:
  void SetUp() override {
    dlgtest::RegisterTestDialog();
    parent = new Recorder;
    ASSERT_TRUE(parent->Create());
  }
  void TearDown() override {
    delete parent;
    owl::DeleteCondemned();
  }
  Recorder* parent = nullptr;
};

TEST_F(DialogBases, EveryWayOfEndingClearsTheOwnersPointer) {
  struct Case {
    const char* name;
    std::function<void(IDialog&)> end;
  };
  // EvClose is reached through WM_CLOSE rather than called directly, so the path from the message
  // to the handler is tested as well.
  const Case cases[] = {
      {"CloseWindow", [](IDialog& d) { d.CloseWindow(IDCANCEL); }},
      {"Destroy", [](IDialog& d) { d.Destroy(IDCANCEL); }},
      {"EvClose", [](IDialog& d) { d.SendMessage(WM_CLOSE); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PPTR<IDialog> holder("holder");
    auto* d = new IDialog(parent, dlgtest::TestDlg, &holder);
    // The constructor only notes where the holder is; the owner fills it in afterwards.
    // ForgetMyself clears a holder only if it holds this very dialog, so without this line there
    // would be nothing to clear.
    holder.Set(d, 0);
    ASSERT_TRUE(d->Create());
    EXPECT_TRUE(holder.Valid());
    c.end(*d);
    EXPECT_FALSE(holder.Valid());
    EXPECT_FALSE(d->IsWindow());
    // Deletes the dialog before the next round; d must not be used after this.
    owl::DeleteCondemned();
  }
}

TEST_F(DialogBases, AClosedDialogLeavesTheOwnersNextDialogAlone) {
  PPTR<IDialog> holder("holder");
  auto* first = new IDialog(parent, dlgtest::TestDlg, &holder);
  holder.Set(first, 0);
  ASSERT_TRUE(first->Create());
  // Closing clears the holder and also the dialog's own link to it, and the second half of the
  // test depends on that link being gone.
  first->CloseWindow(IDCANCEL);
  ASSERT_FALSE(holder.Valid());

  // The owner opens the dialog again before the first one is deleted.
  auto* second = new IDialog(parent, dlgtest::TestDlg, &holder);
  holder.Set(second, 0);
  ASSERT_TRUE(second->Create());
  // Ends the first dialog a second time. Its link is already cleared, so ForgetMyself returns at
  // once and the holder keeps the second dialog.
  first->Destroy(IDCANCEL);
  owl::DeleteCondemned();
  EXPECT_TRUE(holder.Valid());
  EXPECT_EQ(holder.Get(), second);

  second->CloseWindow(IDCANCEL);
  EXPECT_FALSE(holder.Valid());
  owl::DeleteCondemned();
}

TEST_F(DialogBases, ADialogWithoutOwnerPointerClosesQuietly) {
  // With no owner pointer ProPtrMyself is never set, and ForgetMyself must stop before reading it.
  auto* d = new IDialog(parent, dlgtest::TestDlg, nullptr);
  ASSERT_TRUE(d->Create());
  EXPECT_FALSE(d->ProPtrMyself.Valid());
  d->CloseWindow();
  EXPECT_FALSE(d->IsWindow());
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(DialogBases, AMissingParentIsReportedAndTheDialogIsBuilt) {
  // The constructor itself raises the report, so the answer has to be queued before the dialog is
  // declared.
  robottest::Boxes().Push(IDOK);
  IDialog d(nullptr, dlgtest::TestDlg);
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_NE(robottest::Boxes().Boxes()[0].text.find("AParent"), std::string::npos);
  EXPECT_TRUE(d.Create());
  EXPECT_EQ(d.Placed, 0);
}

TEST_F(DialogBases, ForwardedButtonsAreFollowedByAPostedRedraw) {
  IDialog d(parent, dlgtest::TestDlg);
  ASSERT_TRUE(d.Create());
  parent->answer = 0;  // the parent ignores the command: the redraw comes all the same
  EXPECT_TRUE(d.ID_Interface(RWM_SHIFTUP));
  // The command is sent, so the parent has handled it before ID_Interface returns. The redraw is
  // posted and shows up only once the pending messages are processed.
  EXPECT_EQ(parent->messages, (std::vector<UINT>{RWM_SHIFTUP}));
  platform::ProcessPendingMessages();
  EXPECT_EQ(parent->messages, (std::vector<UINT>{RWM_SHIFTUP, RWM_REDRAW}));
}

TEST_F(DialogBases, TheClassIconIsTheApplicationsIcon) {
  // Registers an icon under the number that GetWindowClass loads; without it the load would fail
  // and be reported.
  owl::RegisterFace(4, {"R"});
  IDialog d(parent, dlgtest::TestDlg);
  WNDCLASS wc;
  d.GetWindowClass(wc);
  EXPECT_EQ(wc.hIcon, LoadIcon(nullptr, MAKEINTRESOURCE(4)));
  EXPECT_NE(wc.hIcon, nullptr);
}

TEST_F(DialogBases, TheCascadedDialogPlacesItselfAndAdvancesTheCascade) {
  DlgCascade& c = GetDlgCascade();
  c.DlgPosX = 120;
  c.DlgPosY = 30;
  ICDialog d(parent, dlgtest::TestDlg);
  // Placement happens in SetupWindow, which runs during Create, so a dialog that is merely
  // constructed has not used up a cascade position.
  EXPECT_EQ(d.Placed, 0);
  ASSERT_TRUE(d.Create());
  EXPECT_EQ(d.Placed, 1);
  TRect r = d.GetWindowRect();
  EXPECT_EQ(r.left, 120);
  EXPECT_EQ(r.top, 30);
  EXPECT_EQ(c.DlgPosX, 120);
  // Placed with its frame: the next dialog starts right below it.
  EXPECT_EQ(c.DlgPosY, r.bottom);
  // The step must be a real window height, not a token offset: from 30 the next top has to lie
  // beyond 50.
  EXPECT_GT(c.DlgPosY, 30 + 20);
}

}  // namespace
