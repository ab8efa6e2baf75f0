// The all-parts colour grid over the client's registry, and the preset
// colour dialogs on one colour, one chain and one robot.
#include "dorvin/colordlg.h"

#include <gtest/gtest.h>

#include "dorvin/tests/testview.h"
#include "idlg/rwmsg.h"
#include "maskel/body.h"
#include "platform/testing/testing.h"
#include "rbmain/birdman.h"
#include "rbmain/view/roboclnt.h"

namespace {

using dorvintest::Click;

// Counts RWM_BLACKDISPLAY and hands every message on to TRoboClient, so the client's own handling
// still runs and the count is a pure side record.
class Client : public TRoboClient {
 public:
  LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
    if (msg == RWM_BLACKDISPLAY) ++blackDisplays;
    return TRoboClient::WindowProc(msg, w, l);
  }
  int blackDisplays = 0;
};

COLORREF Rgb(int r, int g, int b) { return RGB(r, g, b); }

class ColourGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without a main view each click reports the client's empty view pointer.
    robottest::Boxes().AllowUnscripted();
    client.Create();
  }
  // The robot goes into its registry slot before Initialize, Reset and Setup run, so the client
  // can already reach it while it is being set up. CurrentRobot is left alone; a test that wants
  // the focus elsewhere sets it itself.
  BipedRobot* AddRobot(int slot) {
    auto* robot = new Bird_Man_Robot(static_cast<InterfaceRobotClient*>(&client));
    client.PtRobots[slot].Set(robot, 0);
    robot->Initialize(nullptr);
    robot->Walk::Reset();
    robot->Setup();
    return robot;
  }
  // The dialog is given the address of owner, and owner is pointed at the dialog before its window
  // exists. Closing can then clear owner, which the black display test checks.
  AllSelectDlg* Open() {
    dlg = OpenAllSelectDlg(nullptr, &client, 468, &owner, nullptr);
    owner.set(dlg, 0);
    EXPECT_TRUE(dlg->Create());
    return dlg;
  }
  // Closing a dialog does not free it, so the object is deleted here. A test that never calls Open
  // leaves dlg null, and deleting null does nothing.
  void TearDown() override { delete dlg; }
  static COLORREF Link(Links* chain, unsigned k) { return chain->GetLink(k)->GetValue(); }

  Client client;
  PPTRW<TDialog> owner;
  AllSelectDlg* dlg = nullptr;
};

TEST_F(ColourGrid, OneButtonColoursOnePartOfTheFocusedRobot) {
  BipedRobot* robot = AddRobot(0);
  // The neighbours' colours are read before the first click; comparing with them afterwards shows
  // that one button changes one part and no other.
  const COLORREF link1 = Link(robot->GetLeftLeg(), 1);
  const COLORREF right0 = Link(robot->GetRightLeg(), 0);
  Open();
  Click(*dlg, 16);  // row 0, column 0
  EXPECT_EQ(Link(robot->GetLeftLeg(), 0), Rgb(0, 0, 255));
  EXPECT_EQ(Link(robot->GetLeftLeg(), 1), link1);
  EXPECT_EQ(Link(robot->GetRightLeg(), 0), right0);
  // Ids start at 16 and grow by 256 a row and 1 a column: 16 + 9 * 256 + 7 = 2327.
  Click(*dlg, 2327);  // row 9, column 7
  EXPECT_EQ(robot->DirectionPiller.GetValue(), Rgb(64, 64, 64));
  Click(*dlg, AllSelectDlg::GridId(19, 9));
  EXPECT_EQ(robot->Stick.GetValue(), Rgb(200, 200, 200));
  Click(*dlg, AllSelectDlg::GridId(7, 2));
  EXPECT_EQ(robot->MassTrace.GetValue(), Rgb(0, 255, 255));
  EXPECT_NE(robot->FootTrace.GetValue(), Rgb(0, 255, 255));
}

TEST_F(ColourGrid, GroupRowsColourLegsAndBody) {
  BipedRobot* robot = AddRobot(0);
  Open();
  // 16 + 11 * 256 + 1 = 2833. This green is also the background for the next click, where the left
  // leg and the body must keep it.
  Click(*dlg, 2833);  // row 11, column 1: the whole robot green
  for (unsigned k = 0; k < 3; ++k) {
    EXPECT_EQ(Link(robot->GetLeftLeg(), k), Rgb(0, 255, 0)) << k;
    EXPECT_EQ(Link(robot->GetRightLeg(), k), Rgb(0, 255, 0)) << k;
  }
  EXPECT_EQ(robot->GetBody()->GetValue(), Rgb(0, 255, 0));
  Click(*dlg, AllSelectDlg::GridId(13, 3));  // the right leg red
  EXPECT_EQ(Link(robot->GetRightLeg(), 2), Rgb(255, 0, 0));
  EXPECT_EQ(Link(robot->GetLeftLeg(), 2), Rgb(0, 255, 0));
  EXPECT_EQ(robot->GetBody()->GetValue(), Rgb(0, 255, 0));
}

TEST_F(ColourGrid, BatchModeColoursEveryRobotAndKeepsTheFocus) {
  BipedRobot* a = AddRobot(2);
  BipedRobot* b = AddRobot(5);
  // Slots 2 and 5 are filled with empty slots around them, and the focus is put on the higher one.
  // Reaching every robot must skip the gaps and leave CurrentRobot where it was.
  client.CurrentRobot = 5;
  client.MutiOperate = 1;
  Open();
  Click(*dlg, AllSelectDlg::GridId(6, 3));
  EXPECT_EQ(a->GetBody()->GetValue(), Rgb(255, 0, 0));
  EXPECT_EQ(b->GetBody()->GetValue(), Rgb(255, 0, 0));
  EXPECT_EQ(client.CurrentRobot, 5);
}

// The robot sits in slot 1 while the focus keeps its starting value, so the click finds an empty
// slot and must not fall back on the robot next to it.
TEST_F(ColourGrid, EmptyFocusSlotReportedAndNothingChanged) {
  BipedRobot* robot = AddRobot(1);
  const COLORREF body = robot->GetBody()->GetValue();
  Open();
  // Counted after Open, so that boxes raised while the dialog was being built cannot satisfy the
  // check.
  const size_t before = robottest::Boxes().Boxes().size();
  Click(*dlg, AllSelectDlg::GridId(6, 3));
  EXPECT_GT(robottest::Boxes().Boxes().size(), before);
  EXPECT_EQ(robot->GetBody()->GetValue(), body);
}

TEST_F(ColourGrid, BlackDisplayGoesToTheClientAndClosingForgetsTheDialog) {
  Open();
  Click(*dlg, 144);
  EXPECT_EQ(client.blackDisplays, 1);
  dlg->SendMessage(WM_CLOSE, 0, 0);
  EXPECT_FALSE(owner.valid());
}

TEST_F(ColourGrid, PresetDialogsColourAColourAChainAndARobot) {
  BipedRobot* robot = AddRobot(0);
  PColor colour(TColor(0));
  SelectColorDialog* one = OpenSelectColorDialog(nullptr, "ID_DIALOG_SHEET", 2, colour, nullptr, nullptr);
  ASSERT_NE(one, nullptr);
  // The caption counts from one: index 2 gives [3].
  EXPECT_EQ(one->GetWindowTextString(), "Object [3]");
  Click(*one, 225);
  EXPECT_EQ(colour.GetValue(), Rgb(255, 255, 0));
  delete one;

  LinksColorDlg* chain = OpenLinksColorDlg(nullptr, "ID_DIALOG_SHEET", 0, robot->GetLeftLeg(), nullptr, nullptr);
  Click(*chain, 228);
  for (unsigned k = 0; k < robot->GetLeftLeg()->Number; ++k)
    EXPECT_EQ(Link(robot->GetLeftLeg(), k), Rgb(125, 125, 125)) << k;
  delete chain;

  // The same template serves all three dialogs; what differs is how far a click reaches. The right
  // leg was outside the chain coloured above, so its red can only come from this dialog.
  RobotColorDlg* whole = OpenRobotColorDlg(nullptr, "ID_DIALOG_SHEET", 0, robot, nullptr, nullptr);
  Click(*whole, 223);
  EXPECT_EQ(Link(robot->GetRightLeg(), 0), Rgb(255, 0, 0));
  EXPECT_EQ(robot->GetBody()->GetValue(), Rgb(255, 0, 0));
  EXPECT_EQ(robot->DirectionPiller.GetValue(), Rgb(255, 0, 0));
  delete whole;
}

}  // namespace
