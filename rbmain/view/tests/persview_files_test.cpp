// The main view's file and colour commands: saving the focus robot, saving
// and loading the ground, and the colour of the surface shown.
#include <optional>
#include <string>

#include "platform/owl/commdlg.h"
#include "rbmain/view/tests/persview_fixture.h"

using namespace mainviewtest;

namespace {

// Stands in for the user at the file box: each request is recorded, and answer is returned as the
// chosen name. An empty optional plays a cancelled box.
class MainViewFileTest : public MainViewTest {
 protected:
  void SetUp() override {
    MainViewTest::SetUp();
    previous = platform::SetFileAnswerer([this](const platform::FileRequest& r) -> std::optional<std::string> {
      requests.push_back(r);
      return answer;
    });
  }
  void TearDown() override {
    // The handler captures this fixture's address, so it must be replaced before the fixture is
    // destroyed. The base is torn down last, the reverse of SetUp.
    platform::SetFileAnswerer(previous);
    MainViewTest::TearDown();
  }
  platform::FileAnswerer previous;
  std::vector<platform::FileRequest> requests;
  std::optional<std::string> answer;
};

TEST_F(MainViewFileTest, SavingTheRobotOffersItsNumberedNameAndWritesTheChosenFile) {
  BipedRobot* r = Make(0);
  // This count supplies the number in the offered name: 3 gives "Bipd0003.rbt".
  r->WalkCount = 3;
  RobotPersWin* v = OpenMain();
  answer = std::nullopt;
  v->CmSaveRobot();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].Save);
  EXPECT_EQ(requests[0].InitialName, "Bipd0003.rbt");
  // The box was cancelled, so the offered name must not have been written.
  EXPECT_TRUE(robottest::ReadFile("Bipd0003.rbt").empty());

  answer = "mine.rbt";
  v->CmSaveRobot();
  EXPECT_FALSE(robottest::ReadFile("mine.rbt").empty());
  // Neither the cancelled nor the completed save may leave a hold behind.
  EXPECT_EQ(v->GetHoldNo(), 0);
}

TEST_F(MainViewFileTest, AGroundSavedAndLoadedAgainKeepsItsHeightsAndIsShown) {
  BipedRobot* r = Make(0);
  r->WalkCount = 2;
  RobotPersWin* v = OpenMain();
  // Saving does nothing while the sheet is shown.
  v->CmSaveGround();
  EXPECT_TRUE(requests.empty());

  v->CmGround();
  // One height is changed as a mark that has to survive the trip through the file.
  v->GetGround().SetPoint(2, 3, 55.0);
  answer = "ROBO0002.grd";
  v->CmSaveGround();
  // Still a single request, since the earlier save with the sheet shown never opened a box.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].InitialName, "ROBO0002.grd");
  EXPECT_FALSE(robottest::ReadFile("ROBO0002.grd").empty());

  // Switches back to the sheet, so the load has to bring the ground up by itself.
  v->CmGround();
  ASSERT_FALSE(v->GroundShown());
  v->CmLoadGround();
  EXPECT_FALSE(requests.back().Save);
  EXPECT_TRUE(v->GroundShown());
  EXPECT_DOUBLE_EQ(v->GetGround().GetPoint(2, 3).y, 55.0);
  // The robot's own surface link must follow the surface shown.
  EXPECT_EQ(r->sheet.GetRaw(), &v->GetGround());
}

TEST_F(MainViewFileTest, AGroundFileThatCannotBeReadLeavesTheSheet) {
  Make(0);
  RobotPersWin* v = OpenMain();
  // The ground is put up first, so the failed load has something to take down.
  v->CmGround();
  ASSERT_TRUE(v->GroundShown());
  // Queued ahead of the load, since the answer must be ready when the message box opens.
  robottest::Boxes().Push(IDOK);
  answer = "missing.grd";
  v->CmLoadGround();
  EXPECT_FALSE(v->GroundShown());
  EXPECT_EQ(v->GetGround().Grid(), nullptr);
  EXPECT_EQ(client->RobotAt(0)->sheet.GetRaw(), &v->GetGraphSheet());
  // A cancelled box changes nothing.
  answer = std::nullopt;
  v->CmLoadGround();
  EXPECT_FALSE(v->GroundShown());
}

TEST_F(MainViewFileTest, TheSheetColourGoesToTheSurfaceShown) {
  Make(0);
  RobotPersWin* v = OpenMain();
  COLORREF chosen = RGB(1, 2, 3);
  // chosen is captured by reference, so assigning it later changes the answer without a new
  // handler.
  platform::SetColorAnswerer([&](platform::ColorRequest&) -> std::optional<COLORREF> { return chosen; });
  v->CmColorSheet();
  EXPECT_EQ(v->GetGraphSheet().GetValue(), RGB(1, 2, 3));
  chosen = RGB(4, 5, 6);
  v->CmGround();
  v->CmColorSheet();
  EXPECT_EQ(v->GetGround().GetValue(), RGB(4, 5, 6));
  // The sheet keeps its first colour, which shows that the second choice went to the ground alone.
  EXPECT_EQ(v->GetGraphSheet().GetValue(), RGB(1, 2, 3));
  // The handler refers to a local variable and must be removed before the test returns. The checks
  // above are EXPECTs, so a failed one still lets the test reach this line.
  platform::SetColorAnswerer(nullptr);
}

}  // namespace
