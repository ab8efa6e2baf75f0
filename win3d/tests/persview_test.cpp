#include <gtest/gtest.h>

#include <cmath>

#include "win3d/persview.h"

namespace {

constexpr double kEps = 1e-9;

void ExpectNear(const vctr3& a, const vctr3& b, double eps = 1e-7) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

double Angle(const vctr3& a, const vctr3& b) { return std::acos((a * b) / (a.norm(true) * b.norm(true))); }

// Counts what the back ends override, to show which calls go through the
// table and which the drag keeps to the camera's own.
class CountingView : public PersView {
 public:
  bool Tv() override {
    ++tv;
    return PersView::Tv();
  }
  void ViewZoom_Base(const double& f) override {
    ++zoom;
    PersView::ViewZoom_Base(f);
  }
  int tv = 0;
  int zoom = 0;
};

class Camera : public ::testing::Test {
 protected:
  void SetUp() override { cam.SetEyeLook(vctr3(0, 0, -100), vctr3(0, 0, 0), 0.0); }
  void Drag(unsigned keys, TPoint from, TPoint to) {
    if (keys & MK_LBUTTON) cam.EvLButtonDown(keys, from);
    if (keys & MK_RBUTTON) cam.EvRButtonDown(keys, from);
    EXPECT_TRUE(cam.EvMouseMove(keys, to));
  }
  CountingView cam;
};

TEST_F(Camera, ConstructionAndInitialView) {
  PersView fresh;
  ExpectNear(fresh.GetEye(), vctr3(100, 100, 100));
  ExpectNear(fresh.GetLook(), vctr3(0, 0, 0));
  ExpectNear(fresh.GetSight(), vctr3(0, 1, 0));
  fresh.SetScreen(0.7);
  EXPECT_EQ(fresh.GetScreen(), 0.7);
  EXPECT_TRUE(fresh.InitEyeLook());
  ExpectNear(fresh.GetEye(), vctr3(-200, -200, -180));
  ExpectNear(fresh.GetLook(), vctr3(0, 0, 0));
  EXPECT_EQ(fresh.GetScreen(), 0.0);
  // The view transform takes the eye to the origin and the look point onto +z.
  matrix44 v = fresh.Get();
  ExpectNear(vctr3(-200, -200, -180) * v, vctr3(0, 0, 0));
  ExpectNear(vctr3(0, 0, 0) * v, vctr3(0, 0, std::sqrt(200.0 * 200 * 2 + 180 * 180)));
}

TEST_F(Camera, SetEyeLookStoresTheTwistAndRecomputesThroughTheTable) {
  cam.tv = 0;
  cam.SetEyeLook(vctr3(0, 50, -100), vctr3(0, 0, 0), 0.25);
  EXPECT_EQ(cam.GetScreen(), 0.25);
  EXPECT_EQ(cam.tv, 1);
}

TEST_F(Camera, RotationsWithTheIdentityKeepThePoints) {
  cam.SetEyeLook(vctr3(30, 40, -120), vctr3(5, -7, 9), 0.0);
  cam.EyeRot(matrix44());
  ExpectNear(cam.GetEye(), vctr3(30, 40, -120));
  cam.LookRot(matrix44());
  ExpectNear(cam.GetLook(), vctr3(5, -7, 9));
}

TEST_F(Camera, FrontBackScalesTheEyeDistance) {
  struct Case {
    double f;
    vctr3 eye;
  } cases[] = {
      {2.0, vctr3(0, 0, -200)}, {1.0, vctr3(0, 0, -100)}, {0.5, vctr3(0, 0, -50)},
      // Zero and negative factors would lose the view for good: ignored.
      {0.0, vctr3(0, 0, -100)}, {-1.0, vctr3(0, 0, -100)}, {NAN, vctr3(0, 0, -100)},
  };
  for (const Case& c : cases) {
    cam.SetEye(vctr3(0, 0, -100));
    cam.FrontBack(c.f);
    ExpectNear(cam.GetEye(), c.eye);
  }
}

TEST_F(Camera, LeftDragOrbitsTheEyeAboutTheLookPoint) {
  // In the coordinates of the view before the drag: 10 pixels right turns
  // the line of sight by Ty(-0.1), which carries the eye to the right.
  const double s = 100 * std::sin(0.1), c = 100 * (1 - std::cos(0.1));
  struct Case {
    TPoint to;
    vctr3 eyeInOldView;
  } cases[] = {
      {TPoint(10, 0), vctr3(s, 0, c)},
      {TPoint(-10, 0), vctr3(-s, 0, c)},
      {TPoint(0, 10), vctr3(0, s, c)},  // down: Tx(0.1) lifts the eye
      {TPoint(0, -10), vctr3(0, -s, c)},
  };
  for (Case& k : cases) {
    cam.SetEyeLook(vctr3(0, 0, -100), vctr3(0, 0, 0), 0.0);
    matrix44 before = cam.Get();
    Drag(MK_LBUTTON, TPoint(0, 0), k.to);
    ExpectNear(cam.GetEye() * before, k.eyeInOldView);
    ExpectNear(cam.GetLook(), vctr3(0, 0, 0));
    cam.EvLButtonUp(MK_LBUTTON, k.to);
  }
}

TEST_F(Camera, BothButtonsTurnTheLookPointAboutTheEye) {
  cam.SetRotateRate(0.02);
  Drag(MK_LBUTTON | MK_RBUTTON, TPoint(0, 0), TPoint(10, 0));
  ExpectNear(cam.GetEye(), vctr3(0, 0, -100));
  vctr3 sight = cam.GetLook() - cam.GetEye();
  EXPECT_NEAR(sight.norm(true), 100, 1e-7);
  EXPECT_NEAR(Angle(sight, vctr3(0, 0, 1)), 0.2, 1e-9);
  EXPECT_NEAR(cam.GetLook().y, 0, kEps);
}

TEST_F(Camera, RightDragZoomsAndMovesTheEye) {
  cam.setScreen(100);
  Drag(MK_RBUTTON, TPoint(0, 0), TPoint(0, 10));
  EXPECT_NEAR(cam.hScr, 110, 1e-9);
  ExpectNear(cam.GetEye(), vctr3(0, 0, -100));
  TPoint right(10, 10);
  EXPECT_TRUE(cam.EvMouseMove(MK_RBUTTON, right));
  EXPECT_NEAR(cam.hScr, 110, 1e-9);
  ExpectNear(cam.GetEye(), vctr3(0, 0, -110));
  // The drag keeps to the camera's own zoom, never the override.
  EXPECT_EQ(cam.zoom, 0);
  EXPECT_GT(cam.tv, 0);
}

TEST_F(Camera, ZoomThatWouldReachZeroIsIgnored) {
  cam.setScreen(100);
  Drag(MK_RBUTTON, TPoint(0, 100), TPoint(0, 0));  // factor 1 - 100 x 0.01 = 0
  EXPECT_EQ(cam.hScr, 100);
  cam.PersView::ViewZoom_Base(-2);
  EXPECT_EQ(cam.hScr, 100);
  cam.PersView::ViewZoom_Base(0.5);
  EXPECT_EQ(cam.hScr, 50);
}

TEST_F(Camera, MoveWithoutButtonsChangesNothing) {
  TPoint p(40, 40);
  cam.tv = 0;
  EXPECT_FALSE(cam.EvMouseMove(0, p));
  EXPECT_EQ(cam.tv, 0);
  ExpectNear(cam.GetEye(), vctr3(0, 0, -100));
}

TEST_F(Camera, LeftPressResumesFromTheLastRelease) {
  TPoint p(0, 0), q(5, 0), r(20, 0);
  cam.EvLButtonDown(MK_LBUTTON, p);
  cam.EvLButtonUp(0, q);           // released 5 pixels on, without a move
  cam.EvLButtonDown(MK_LBUTTON, r);  // anchor 15
  EXPECT_TRUE(cam.EvMouseMove(MK_LBUTTON, r));
  EXPECT_NEAR(Angle(cam.GetEye(), vctr3(0, 0, -100)), 0.05, 1e-9);
}

}  // namespace
