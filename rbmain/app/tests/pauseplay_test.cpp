// The control box's pause on a view drawn with OpenGL: it holds the walk
// without a box, and Play (or Pause again) lets it go on.
#include <string>
#include <vector>

#include "platform/testing/uidriver.h"
#include "platform/window/window.h"
#include "platform/wgl/wgl.h"
#include "rbmain/app/tests/apptestkit.h"

namespace pauseplay {

using apptest::AppTest;
using apptest::Pump;

constexpr int IdStop = 102, IdPlay = 104, IdPause = 105;

class PausePlay : public AppTest {
 protected:
  void Configure(SettingsRecord& s) override {
    AppTest::Configure(s);
    s.ActOpenGL = 1;
  }
  void Click(int id) {
    robottest::ClickWindow(view->CtlDlg.GetRaw()->GetDlgItem(id));
    Pump(1);
  }
  // The view's own timer, run as its time coming would; the walk's ticks
  // meanwhile.
  int Ticks(int frames) {
    const int32_t before = robot->TraceTick;
    for (int i = 0; i < frames; ++i) {
      platform::FireTimer(view->HWindow, view->TimerId);
      view->UpdateWindow();
      Pump(1);
    }
    return robot->TraceTick - before;
  }
  RobotPersWin* view = nullptr;
  BipedRobot* robot = nullptr;
};

TEST_F(PausePlay, PlayEndsThePauseWithoutABox) {
  if (!client->Option.Test(CLOPT_OGLREADY) || !platform::OpenGLAvailable()) GTEST_SKIP() << "no OpenGL here";
  robot = OpenMainView();
  view = client->PersView();
  ASSERT_TRUE(robot && view && view->CtlDlg.Valid());
  ASSERT_TRUE(view->IsOpenGL());
  // Buttons pressed in turn, from the view as it opens (stopped); whether
  // the walk then runs. A box of any kind fails the test.
  struct Step {
    std::vector<int> buttons;
    bool runs;
  } steps[] = {
      {{IdPause, IdPlay}, true},            // paused while stopped, then played
      {{IdPause}, false},                   // paused while playing
      {{IdPlay}, true},                     // played again
      {{IdPause, IdPause}, true},           // the second pause ends the first
      {{IdPause, IdStop, IdPause}, false},  // a stop ends the pause: nothing to go on with
      {{IdPlay}, true},
  };
  std::string pressed;
  for (const Step& step : steps) {
    for (int id : step.buttons) {
      Click(id);
      pressed += id == IdPlay ? " Play" : id == IdPause ? " Pause" : " Stop";
    }
    const int ticks = Ticks(5);
    if (step.runs)
      EXPECT_GE(ticks, 5) << "after" << pressed;
    else
      EXPECT_EQ(ticks, 0) << "after" << pressed;
  }
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

}  // namespace pauseplay
