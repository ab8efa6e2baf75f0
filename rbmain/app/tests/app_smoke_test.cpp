// The whole program offscreen: start-up, a robot that walks in the main
// view, and a clean close that writes the settings files.
#include "idlg/rwmsg.h"
#include "rbmain/app/tests/apptestkit.h"
#include "win3d/display.h"

namespace {

using apptest::AppTest;
using apptest::Pump;

// Plays the main view frame by frame until the walk advanced (its clock
// moved, or a run ended and started again) and the robot moved; false when
// that takes more than a few hundred frames.
bool Walks(RobotPersWin& view, BipedRobot& robot) {
  // The main view opens stopped; the user presses its control box's play.
  if (!apptest::PressControlButton(&view, apptest::kPlayButton)) return false;
  const vctr3 before = robot.GetMassPoint(true);
  const double clock = robot.Clock;
  const int32_t runs = robot.WalkCount;
  bool advanced = false, moved = false;
  for (int frame = 0; frame < 300 && !(advanced && moved); ++frame) {
    view.SendMessage(WM_TIMER, view.TimerId);  // a tick of the view's timer
    view.UpdateWindow();
    Pump(1);
    const vctr3 now = robot.GetMassPoint(true);
    advanced = robot.Clock != clock || robot.WalkCount != runs;
    moved = now.x != before.x || now.y != before.y || now.z != before.z;
  }
  EXPECT_TRUE(advanced) << "clock " << clock << " -> " << robot.Clock << ", runs " << runs << " -> "
                        << robot.WalkCount << ", play mode " << view.PlayTimer.GetMode();
  EXPECT_TRUE(moved);
  return advanced && moved;
}

TEST_F(AppTest, StartsWalksARobotAndClosesCleanly) {
  ASSERT_NE(app->GetMainWindow(), nullptr);
  EXPECT_TRUE(app->GetMainWindow()->IsWindow());
  EXPECT_TRUE(client->IsWindow());
  EXPECT_EQ(client->GetWindowTextString(), __ProgramName());

  BipedRobot* robot = OpenMainView();
  ASSERT_NE(robot, nullptr);
  RobotPersWin* view = client->PersView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsWindow());
  EXPECT_EQ(robot->GetPtRoboChild(), static_cast<InterfaceRobotChild*>(view));
  EXPECT_TRUE(robot->GetBodyFlag().Test(0x2000000)) << "bird type by default";

  EXPECT_TRUE(Walks(*view, *robot));

  // Closing the frame closes the view and deletes the robots.
  app->GetMainWindow()->SendMessage(WM_CLOSE);
  Pump();
  EXPECT_FALSE(client->PtRobots[0].Valid());
  EXPECT_NE(robottest::ReadFile("Duror.ini"), "");
  EXPECT_NE(robottest::ReadFile(GetSettings().InitFilesFile), "");
}

// With the settings' default, views draw with OpenGL when it can be loaded.
class OpenGLAppTest : public AppTest {
 protected:
  void Configure(SettingsRecord& s) override {
    AppTest::Configure(s);
    s.ActOpenGL = 1;
  }
};

TEST_F(OpenGLAppTest, TheRobotWalksInAnOpenGLView) {
  if (!client->Option.Test(CLOPT_OGLREADY)) GTEST_SKIP() << "no OpenGL on this machine";
  EXPECT_TRUE(client->Option.Test(CLOPT_OGL));
  BipedRobot* robot = OpenMainView();
  ASSERT_NE(robot, nullptr);
  RobotPersWin* view = client->PersView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->Dsp.Valid());
  EXPECT_TRUE(view->Dsp.GetRaw()->IsOpenGL());
  EXPECT_TRUE(Walks(*view, *robot));
}

TEST_F(AppTest, MenuLanguageSwitchesAndChecksOnlyWhileEnglish) {
  TFrameWindow* frame = app->GetMainWindow();
  auto english = [&] {
    TCommandEnabler ce(CM_MENULANGUAGE);
    app->HandleEnabler(ce);
    return ce.Check.value_or(-1);
  };
  EXPECT_EQ(english(), 0);
  char text[64] = {};
  frame->RouteCommand(CM_MENULANGUAGE);
  EXPECT_EQ(english(), 1);
  GetMenuString(frame->GetMenuHandle(), 24331, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "&New");
  frame->RouteCommand(CM_MENULANGUAGE);
  EXPECT_EQ(english(), 0);
  GetMenuString(frame->GetMenuHandle(), 24331, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "新規作成(&N)");
}

}  // namespace
