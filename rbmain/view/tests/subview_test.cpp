// The top, side and front views: placement, a camera that slides with the
// focus robot, and closing when the main view or the focus robot is gone.
#include <string>

#include "rbmain/view/subview.h"
#include "rbmain/view/tests/persview_fixture.h"

using namespace mainviewtest;

namespace {

// Opens a secondary view with timer id 0. The check is an EXPECT because a fatal assertion cannot
// stand in a function that returns a value, so a view that failed to open is still returned.
template <class V>
V* OpenSub(TRoboClient& client) {
  auto* v = new V(client, 0);
  EXPECT_TRUE(v->Create());
  return v;
}

TEST_F(MainViewTest, EachSecondaryViewTakesItsKindPlaceEyeAndCaption) {
  BipedRobot* r = Make(0);
  OpenMain();
  // Building the table opens the views, so all three stand together while they are checked. The
  // offset is the eye's place relative to the point looked at.
  struct Case {
    RobotGroundWin* view;
    unsigned kind;
    vctr3 offset;
    int x, y, w, h;
    const char* caption;
  } cases[] = {
      {OpenSub<RobotGroundWin>(*client), 102, vctr3(-10, 10000, 0, 1), 400, 0, 200, 200, "Quarvelon (Ground)"},
      {OpenSub<RobotSideWin>(*client), 103, vctr3(0, 0, 20000, 1), 400, 200, 200, 200, "Quarvelon (Side)"},
      {OpenSub<RobotFrontWin>(*client), 104, vctr3(15000, 0, 0, 1), 600, 0, 200, 250, "Quarvelon (Front)"},
  };
  // The look point takes x from the mass point and a fixed height of 200, so the ground view's eye
  // stands at m.x - 10 and height 10200.
  const vctr3 m = r->GetMassPoint(false);
  for (const Case& c : cases) {
    RobotGroundWin* v = c.view;
    EXPECT_EQ(v->GetKindId(), c.kind);
    EXPECT_EQ(v->Attr.X, c.x);
    EXPECT_EQ(v->Attr.Y, c.y);
    EXPECT_EQ(v->Attr.W, c.w);
    EXPECT_EQ(v->Attr.H, c.h);
    EXPECT_EQ(std::string(v->GetCaption()), c.caption);
    EXPECT_EQ(v->PlayTimer.GetMode(), 0u);
    EXPECT_DOUBLE_EQ(v->Dsp.GetRaw()->hScr, 3000.0);
    const vctr3 look = v->Dsp.GetRaw()->GetLook(), eye = v->Dsp.GetRaw()->GetEye();
    EXPECT_NEAR(look.x, m.x, 1e-9);
    EXPECT_NEAR(look.y, 200, 1e-9);
    EXPECT_NEAR(eye.x - look.x, c.offset.x, 1e-9);
    EXPECT_NEAR(eye.y - look.y, c.offset.y, 1e-9);
    EXPECT_NEAR(eye.z - look.z, c.offset.z, 1e-9);
  }
}

TEST_F(MainViewTest, TheTopViewSlidesWithTheFocusRobotWithoutStepping) {
  BipedRobot* r = Make(0);
  RobotPersWin* main = OpenMain();
  main->SendMessage(RWM_PLAY, 0, 0);
  auto* v = OpenSub<RobotGroundWin>(*client);
  r->MassPoint.x += 500;
  // The main view is playing, so a step taken by the secondary view's drawing would move this
  // clock.
  const double clock = r->Clock;
  v->DrawScene(v->Dsp);
  EXPECT_EQ(r->Clock, clock);
  EXPECT_NEAR(v->Dsp.GetRaw()->GetLook().x, r->GetMassPoint(false).x, 1e-9);
  EXPECT_NEAR(v->Dsp.GetRaw()->GetEye().x, r->GetMassPoint(false).x - 10, 1e-9);
}

TEST_F(MainViewTest, ASecondaryViewClosesItselfWithoutTheFocusRobot) {
  Make(0);
  OpenMain();
  auto* v = OpenSub<RobotSideWin>(*client);
  // The handle is kept because the view object may be gone once its window has closed.
  const HWND h = v->HWindow;
  client->DeleteRobot(0, "test");
  v->DrawScene(v->Dsp);
  Pump();
  EXPECT_FALSE(::IsWindow(h));
}

// Pixels of the window in exactly this colour.
int Pixels(TWindow& w, COLORREF colour) {
  // The repaint is forced through before reading, so the count reflects the settings and colours
  // of this moment.
  w.Invalidate(false);
  w.UpdateWindow();
  HDC dc = GetDC(w.HWindow);
  const TRect r = w.GetClientRect();
  int n = 0;
  for (int y = 0; y < r.Height(); ++y)
    for (int x = 0; x < r.Width(); ++x) n += GetPixel(dc, x, y) == colour;
  ReleaseDC(w.HWindow, dc);
  return n;
}

TEST_F(MainViewTest, TheSecondaryViewsDrawTheMainSurfaceOnlyWhenTheSettingAsks) {
  Make(0);
  RobotPersWin* main = OpenMain();
  auto* v = OpenSub<RobotFrontWin>(*client);
  // Two distinct colours let each count tell which surface was drawn, the graph sheet or the
  // ground.
  main->GetGraphSheet().SetColor(0, 200, 0);
  main->GetGround().SetColor(0, 0, 200);
  const COLORREF sheet = RGB(0, 200, 0), ground = RGB(0, 0, 200);
  GetSettings().ViewSheetOnHrWin = 0;
  EXPECT_EQ(Pixels(*v, sheet), 0);
  GetSettings().ViewSheetOnHrWin = 1;
  EXPECT_GT(Pixels(*v, sheet), 0);
  EXPECT_EQ(Pixels(*v, ground), 0);
  main->CmGround();
  ASSERT_TRUE(main->GroundShown());
  EXPECT_EQ(Pixels(*v, sheet), 0);
  EXPECT_GT(Pixels(*v, ground), 0);
}

}  // namespace
