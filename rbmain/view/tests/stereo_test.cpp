// The stereo view: beside the main view, its camera copied from the main
// one with the sideways eye shift, and closing without the main view.
#include <cmath>
#include <string>

#include "rbmain/view/persview_scene.h"
#include "rbmain/view/stereo.h"
#include "rbmain/view/tests/persview_fixture.h"

using namespace mainviewtest;

namespace {

TEST_F(MainViewTest, TheStereoViewSitsRightOfTheMainViewWithItsSize) {
  Make(0);
  // A client with room for both, whatever frame edges the process has seen.
  ASSERT_TRUE(app.GetMainWindow()->MoveWindow(0, 0, 1000, 700));
  GetSettings().PersWinAttr = vctr3(0, 0, 300, 250);
  RobotPersWin* main = OpenMain();
  const TRect r = main->GetWindowRect();
  auto* v = new RobotSubPersWin(*client, 0);
  EXPECT_EQ(v->GetKindId(), 105u);
  EXPECT_EQ(v->Attr.W, r.Width());
  EXPECT_EQ(v->Attr.H, r.Height());
  ASSERT_TRUE(v->Create());
  EXPECT_EQ(std::string(v->GetCaption()), "Quarvelon (Sub Pers)");
  const TRect s = v->GetWindowRect();
  EXPECT_EQ(s.left, r.right);
  EXPECT_EQ(s.top, r.top);
}

TEST_F(MainViewTest, TheStereoCameraCopiesTheMainOneShiftedSideways) {
  Make(0);
  RobotPersWin* main = OpenMain();
  auto* v = new RobotSubPersWin(*client, 0);
  ASSERT_TRUE(v->Create());
  main->ViewMode = 0;
  main->Dsp.GetRaw()->SetEyeLook(vctr3(0, 1000, -3000), vctr3(0, 0, 0), 0);
  main->Dsp.GetRaw()->setScreen(1234);
  v->DrawScene(v->Dsp);
  Display* d = v->Dsp.GetRaw();
  const double n = std::sqrt(1000.0 * 1000 + 3000.0 * 3000);
  EXPECT_NEAR(d->GetEye().x, 100 * 3000 / n, 1e-9);
  EXPECT_NEAR(d->GetEye().y, 1000, 1e-9);
  EXPECT_NEAR(d->GetEye().z, -3000, 1e-9);
  EXPECT_NEAR(d->GetLook().x, 0, 1e-9);
  EXPECT_DOUBLE_EQ(d->hScr, 1234);
}

TEST_F(MainViewTest, TheStereoViewClosesItselfWithoutTheMainView) {
  Make(0);
  OpenMain();
  auto* v = new RobotSubPersWin(*client, 0);
  ASSERT_TRUE(v->Create());
  const HWND h = v->HWindow;
  v->DrawScene(v->Dsp);
  Pump();
  EXPECT_TRUE(::IsWindow(h));
  client->CrearPersWin();
  v->DrawScene(v->Dsp);
  Pump();
  EXPECT_FALSE(::IsWindow(h));
}

}  // namespace
