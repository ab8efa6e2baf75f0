/*
 * Checks how the client closes its secondary views and how it pauses play. Each test begins with
 * OpenViews, which creates the main, top and side views and hands the last two to the client's
 * pointers. CloseViews then ends those two at once or, with PostCloseMsg set, when Pump runs the
 * message loop; the main view stays.
 */
#include "rbmain/view/subview.h"
#include "rbmain/view/tests/persview_fixture.h"

namespace mainviewtest {
namespace {

class ClientViews : public MainViewTest {
 protected:
  void OpenViews() {
    Make(0);
    main = OpenMain();
    top = new RobotGroundWin(*client, GetSettings().HTimerHoriz);
    side = new RobotSideWin(*client, GetSettings().HTimerSide);
    client->PtHorizWin.Set(top, 0);
    client->PtSideWin.Set(side, 0);
    ASSERT_TRUE(top->Create());
    ASSERT_TRUE(side->Create());
  }
  RobotPersWin* main = nullptr;
  RobotGroundWin* top = nullptr;
  RobotSideWin* side = nullptr;
};

TEST_F(ClientViews, ClosingTheSecondaryViewsNowOrByPostKeepsTheMainView) {
  OpenViews();
  GetSettings().PostCloseMsg = 0;
  client->CloseViews(false);
  EXPECT_FALSE(top->IsWindow());
  EXPECT_FALSE(side->IsWindow());
  EXPECT_TRUE(main->IsWindow());
}

TEST_F(ClientViews, PostedClosesWaitForTheMessageLoop) {
  OpenViews();
  GetSettings().PostCloseMsg = 1;
  client->CloseViews(false);
  EXPECT_TRUE(top->IsWindow());
  Pump();
  // The base client answers no close notice; the views, once deleted, are
  // forgotten all the same, so closing the main view later is safe.
  EXPECT_FALSE(client->PtHorizWin.Valid());
  EXPECT_FALSE(client->PtSideWin.Valid());
  EXPECT_TRUE(main->IsWindow());
}

TEST_F(ClientViews, TheClientPausesThroughItsMainView) {
  OpenViews();
  main->Start();
  EXPECT_EQ(client->Hold(), 1);
  EXPECT_EQ(main->GetTimerMode(), 0u);
  // Hold gave 1 with the timer mode at 0; UnHold brings the count back to 0 and the mode leaves 0.
  EXPECT_EQ(client->UnHold(), 0);
  EXPECT_NE(main->GetTimerMode(), 0u);
}

}  // namespace
}  // namespace mainviewtest
