// A user's day with every robot kind: views, the robots' control boxes and
// every dialog bound to a robot or a view are opened, frames run, and then
// dialogs are closed by their own buttons and close boxes, robots deleted,
// views and the frame closed, in several orders with frames between. Commands
// go to the frame as a menu sends them, close boxes and buttons through the
// window system. No window, dialog or robot may be used after it went (the
// sanitizer build reports any such use) and no message box may appear.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "idlg/rwmsg.h"
#include "rbmain/app/tests/apptestkit.h"

namespace {

using apptest::AppTest;
using apptest::Pump;

enum : UINT {
  CmHuman = 24409,
  CmBird = 24410,
  CmDinosaur = 24459,
  CmPersView = 24335,
  CmTopView = 24336,
  CmSideView = 24341,
  CmFrontView = 24342,
  CmStereoView = 24343,
  CmMainCtrlBox = 102,
  CmStateDialog = 128,
  CmDeleteRobot3 = 24424,
  IdEndRobot = 24513,
};

// Robot 1 to 20 of the Robots menu.
UINT CmSelectRobot(int number) {
  static const UINT ids[] = {24411, 24412, 24413, 24414, 24415, 24416, 24417, 24418, 24419, 24420,
                             24469, 24470, 24471, 24472, 24473, 24474, 24475, 24476, 24477, 24478};
  return ids[number - 1];
}

// Every viewer that a robot view opens on the current robot: vectors,
// body, link and joint frames, coefficient matrices, drive and step time.
const UINT Viewers[] = {168, 169, 171, 189, 172, 173, 174, 175, 176, 177, 178, 179, 180,
                        181, 182, 183, 184, 185, 186, 2,   3,   4,   115, 117};
constexpr size_t NumberedViewers = std::size(Viewers);

struct Kind {
  const char* name;
  UINT command;
  int bodyBit;
};

class Lifetimes : public AppTest, public ::testing::WithParamInterface<Kind> {
 protected:
  TFrameWindow& Frame() { return *app->GetMainWindow(); }

  // A menu command, as the frame receives it from its menu.
  void Command(UINT id) {
    Frame().SendMessage(WM_COMMAND, id, 0);
    Pump(1);
  }

  // Frames of the main view while it plays; with no main view the message
  // loop still turns.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      if (RobotPersWin* view = client->PersView()) {
        if (i == 0) view->SendMessage(RWM_PLAY);
        view->SendMessage(WM_TIMER, view->TimerId);
        view->UpdateWindow();
      }
      Pump(1);
    }
  }

  // Every open dialog in the frame, with its caption.
  std::vector<TDialog*> Dialogs() {
    std::vector<TDialog*> found;
    std::vector<TWindow*> todo{&Frame()};
    while (!todo.empty()) {
      TWindow* w = todo.back();
      todo.pop_back();
      if (auto* d = dynamic_cast<TDialog*>(w); d && d->IsWindow()) found.push_back(d);
      for (TWindow* c : w->Children()) todo.push_back(c);
    }
    return found;
  }
  std::vector<std::string> CaptionsOfRobot(int number) {
    const std::string mark = " [" + std::to_string(number) + "]";
    std::vector<std::string> captions;
    for (TDialog* d : Dialogs()) {
      std::string caption = d->GetWindowTextString();
      if (caption.size() >= mark.size() && caption.compare(caption.size() - mark.size(), mark.size(), mark) == 0)
        captions.push_back(caption);
    }
    std::sort(captions.begin(), captions.end());
    return captions;
  }
  TDialog* DialogCaptioned(const std::string& caption) {
    for (TDialog* d : Dialogs())
      if (d->GetWindowTextString() == caption) return d;
    return nullptr;
  }
  static void Click(TWindow& dialog, int id) { ::SendMessage(dialog.GetDlgItem(id), BM_CLICK, 0, 0); }

  // The main view with robots 1 to 3 of the chosen kind, the four other
  // views and every viewer on robots 2 and 3.
  void OpenEverything() {
    Command(GetParam().command);
    Command(CmPersView);
    ASSERT_NE(client->PersView(), nullptr);
    ASSERT_TRUE(client->PersView()->CtlDlg.Valid()) << "the main control box opens with the view";
    Command(CmSelectRobot(2));
    Command(CmSelectRobot(3));
    for (int slot = 0; slot < 3; ++slot) {
      BipedRobot* robot = client->RobotOfSlot(slot);
      ASSERT_NE(robot, nullptr) << slot;
      EXPECT_TRUE(robot->GetBodyFlag().Test(GetParam().bodyBit)) << GetParam().name;
    }
    for (UINT view : {CmTopView, CmSideView, CmFrontView, CmStereoView}) Command(view);
    Command(CmStateDialog);
    for (int number : {3, 2}) {
      Command(CmSelectRobot(number));
      for (UINT viewer : Viewers) Command(viewer);
      EXPECT_EQ(CaptionsOfRobot(number).size(), NumberedViewers);
    }
    Frames(5);
  }
};

TEST_P(Lifetimes, DialogsCloseByTheirButtonsAndBoxesThenRobotsAndViewsGo) {
  OpenEverything();
  // Own buttons and close boxes.
  TDialog* state = client->PersView()->GetStateDialog();
  ASSERT_NE(state, nullptr);
  Click(*state, IDOK);
  Frames(2);
  EXPECT_EQ(client->PersView()->GetStateDialog(), nullptr);
  for (const char* caption : {"Body Matrix [2]", "StepTime [3]", "Step Vector [2]"}) {
    TDialog* d = DialogCaptioned(caption);
    ASSERT_NE(d, nullptr) << caption;
    ASSERT_TRUE(robottest::CloseBox(d->HWindow));
    Frames(2);
    EXPECT_EQ(DialogCaptioned(caption), nullptr) << caption;
  }

  // Robot 2 ends by its control box's end button: every dialog on it goes.
  TDialog* box2 = client->CtlDlg[1].GetRaw();
  ASSERT_NE(box2, nullptr);
  Click(*box2, IdEndRobot);
  Frames(3);
  EXPECT_FALSE(client->PtRobots[1].Valid());
  EXPECT_FALSE(client->CtlDlg[1].Valid());
  EXPECT_EQ(CaptionsOfRobot(2), std::vector<std::string>());
  EXPECT_FALSE(CaptionsOfRobot(3).empty());

  // Robot 3 by the menu; then the main control box by its close box.
  Command(CmDeleteRobot3);
  Frames(3);
  EXPECT_EQ(CaptionsOfRobot(3), std::vector<std::string>());
  TDialog* mainBox = client->PersView()->CtlDlg.GetRaw();
  ASSERT_NE(mainBox, nullptr);
  EXPECT_EQ(client->CtlDlg[0].GetRaw(), mainBox) << "robot 1's box is the main view's";
  ASSERT_TRUE(robottest::CloseBox(mainBox->HWindow));
  EXPECT_FALSE(client->PersView()->CtlDlg.Valid()) << "both holders forget the box at once";
  EXPECT_FALSE(client->CtlDlg[0].Valid());
  Frames(5);
  for (int i = 0; i < 3; ++i) {
    // Moving the main view places its box again; the menu item toggles it.
    client->PersView()->MoveWindow(20 + i, 20, 400, 400, true);
    Command(CmMainCtrlBox);
    Frames(2);
  }
  EXPECT_TRUE(client->PersView()->CtlDlg.Valid());

  // A secondary view by its close box, then the main view by its own.
  ASSERT_NE(client->PtHorizWin.View(), nullptr);
  ASSERT_TRUE(robottest::CloseBox(client->PtHorizWin.View()->HWindow));
  EXPECT_FALSE(client->PtHorizWin.Valid());
  Frames(3);
  ASSERT_TRUE(robottest::CloseBox(client->PersView()->HWindow));
  Frames(3);
  EXPECT_EQ(client->PersView(), nullptr);
  EXPECT_TRUE(Dialogs().empty());
  for (int slot = 0; slot < ManageRobot::MaxRobots; ++slot) EXPECT_FALSE(client->PtRobots[slot].Valid()) << slot;

  // Once more, then the frame closes with everything open.
  OpenEverything();
  ASSERT_TRUE(robottest::CloseBox(Frame().HWindow));
  Pump();
  EXPECT_FALSE(client->IsWindow());
}

TEST_P(Lifetimes, TheMainViewClosesFirstWithEveryDialogOpen) {
  OpenEverything();
  Command(CmPersView);  // the item toggles the main view
  Frames(3);
  EXPECT_EQ(client->PersView(), nullptr);
  EXPECT_EQ(client->PtSubPersWin.View(), nullptr);
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_FALSE(client->CtlDlg[0].Valid());
  EXPECT_FALSE(client->CtlDlg[1].Valid());

  // A new main view with robots that walk as before.
  Command(CmPersView);
  Command(CmSelectRobot(2));
  for (UINT viewer : Viewers) Command(viewer);
  Frames(5);
  BipedRobot* robot = client->RobotOfSlot(1);
  ASSERT_NE(robot, nullptr);
  EXPECT_EQ(robot->GetPtRoboChild(), static_cast<InterfaceRobotChild*>(client->PersView()));
}

TEST_P(Lifetimes, ARobotEndsWhileItsDialogsRefreshAndOthersWalkOn) {
  OpenEverything();
  // Robot 3 ends while its viewers and the other robots' boxes are open;
  // deleting the same robot twice through the menu is refused quietly.
  Command(CmDeleteRobot3);
  Frames(3);
  EXPECT_EQ(CaptionsOfRobot(3), std::vector<std::string>());
  EXPECT_EQ(CaptionsOfRobot(2).size(), NumberedViewers);
  Command(CmDeleteRobot3);
  Frames(3);
  // Robot 3 again, in the same slot: its old dialogs stay gone.
  Command(CmSelectRobot(3));
  Frames(3);
  EXPECT_EQ(CaptionsOfRobot(3), std::vector<std::string>());
  ASSERT_TRUE(client->CtlDlg[2].Valid());
  Click(*client->CtlDlg[2].GetRaw(), IdEndRobot);
  Frames(3);
  EXPECT_FALSE(client->PtRobots[2].Valid());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Lifetimes,
                         ::testing::Values(Kind{"bird", CmBird, 0x2000000}, Kind{"human", CmHuman, 0x4000000},
                                           Kind{"dinosaur", CmDinosaur, 0x8000000}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ignore in the existing-robot box builds the robot anew in place, with new
// leg chains: a viewer on a joint frame of the old chains closes, viewers on
// the robot's own vectors and its control box stay and go on refreshing.
TEST_P(Lifetimes, ARobotBuiltAnewClosesOnlyTheViewersOfItsOldLegs) {
  Command(GetParam().command);
  Command(CmPersView);
  ASSERT_NE(client->PersView(), nullptr);
  for (UINT viewer : {168u, 172u, 173u, 179u, 186u}) Command(viewer);
  Frames(3);
  robottest::Boxes().Push(IDIGNORE);
  EXPECT_TRUE(client->CreateRobot());
  Frames(3);
  EXPECT_EQ(CaptionsOfRobot(1), std::vector<std::string>({"Body Matrix [1]", "Step Vector [1]"}));
  EXPECT_TRUE(client->PersView()->CtlDlg.Valid());
}

// Abort in the existing-robot box cancels the load that asked for the robot:
// the client, the view and the robot stay as they were.
TEST_F(AppTest, AbortInTheExistingRobotBoxLeavesEverythingAsItWas) {
  BipedRobot* robot = OpenMainView();
  ASSERT_NE(robot, nullptr);
  RobotPersWin* view = client->PersView();
  robottest::Boxes().Push(IDABORT);
  EXPECT_FALSE(client->GetRobot(""));
  EXPECT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_TRUE(client->IsWindow());
  EXPECT_EQ(client->PersView(), view);
  EXPECT_EQ(client->FocusRobot(), robot);
  Pump();
  EXPECT_TRUE(client->IsWindow());
  EXPECT_TRUE(view->IsWindow());
}

}  // namespace
