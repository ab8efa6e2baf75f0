// Stepping and drawing every robot of the registry, the camera that follows
// the focus robot, the grid sheet's re-centring and the stereo eye.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "rbmain/tests/robottestkit.h"
#include "rbmain/view/persview_scene.h"
#include "rbmain/view/robotwin.h"
#include "win3d/tests/display_fixture.h"

using namespace robottest;

namespace {

// A Display that records which robot slot was current at every robot drawn
// and which operators ran, through the colours the traces carry.
class RobotSceneTest : public RecordingDisplay {
 protected:
  void SetUp() override {
    RecordingDisplay::SetUp();
    saved_ = GetSettings();
    ResetSkip();
  }
  void TearDown() override {
    GetSettings() = saved_;
    RecordingDisplay::TearDown();
  }
  Bird_Man_Robot* Make(int slot) {
    Bird_Man_Robot* r = CreateRobot(client, slot, Kind::Bird);
    r->PtRoboChild.Set(&child, 0);
    return r;
  }
  // Drawing calls made with a pen of exactly this colour.
  int Lines(COLORREF colour) {
    int n = 0;
    COLORREF pen = 0;
    for (const auto& c : platform::Recorded(dc)) {
      if (c.name == "SelectObject" && c.args[0] == OBJ_PEN) pen = static_cast<COLORREF>(c.args[3]);
      const bool draws = c.name == "LineTo" || c.name == "Polyline" || c.name == "Polygon" || c.name == "Ellipse";
      if (draws && pen == colour) ++n;
    }
    return n;
  }

  RobotClient client;
  RobotChild child;
  SettingsRecord saved_;
};

TEST_F(RobotSceneTest, DrawsRobotsInSlotOrderAndRestoresTheCurrentSlot) {
  Make(3);
  Make(7);
  client.CurrentRobot = 5;
  // Each robot draws its legs in its own colour, so the order shows.
  static_cast<BipedRobot*>(client.RobotAt(3))->SetLinkColor(TColor(1, 2, 3));
  static_cast<BipedRobot*>(client.RobotAt(7))->SetLinkColor(TColor(4, 5, 6));
  d.SetEyeLook(vctr3(3000, 1000, 3000), vctr3(0, 300, 0), 0);
  DrawRobotsScene(d, client, RobotScene::Main);
  EXPECT_EQ(client.CurrentRobot, 5);
  std::vector<COLORREF> order;
  for (const auto& c : platform::Recorded(dc))
    if (c.name == "SelectObject" && c.args[0] == OBJ_PEN) {
      const COLORREF p = static_cast<COLORREF>(c.args[3]);
      if ((p == RGB(1, 2, 3) || p == RGB(4, 5, 6)) && (order.empty() || order.back() != p)) order.push_back(p);
    }
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], RGB(1, 2, 3));
  EXPECT_EQ(order[1], RGB(4, 5, 6));
}

TEST_F(RobotSceneTest, ReachCircleOnlyForItsFlagAndRedWhileTheFreeLegIsOutOfItsArea) {
  BipedRobot* r = Make(0);
  d.SetEyeLook(vctr3(3000, 1000, 3000), vctr3(0, 300, 0), 0);
  const COLORREF red = TColor::LtRed.GetValue(), cyan = TColor::LtCyan.GetValue();
  DrawRobotsScene(d, client, RobotScene::Main);
  EXPECT_EQ(Lines(red) + Lines(cyan), 0);

  r->GetBodyFlag().Set(static_cast<int32_t>(0x80000000u));
  Clear();
  r->State &= ~STT_OVERLEGAREA;
  DrawRobotsScene(d, client, RobotScene::Main);
  EXPECT_GT(Lines(cyan), 1);
  EXPECT_EQ(Lines(red), 0);

  Clear();
  r->State |= STT_OVERLEGAREA;
  DrawRobotsScene(d, client, RobotScene::Main);
  EXPECT_GT(Lines(red), 1);
  EXPECT_EQ(Lines(cyan), 0);

  // The secondary views never draw the reach.
  Clear();
  DrawRobotsScene(d, client, RobotScene::Secondary);
  EXPECT_EQ(Lines(red) + Lines(cyan), 0);
}

TEST_F(RobotSceneTest, TracesFollowTheirFlagsAndTheSecondaryViewsLeaveOutTopTracesAndSticks) {
  BipedRobot* r = Make(0);
  d.SetEyeLook(vctr3(3000, 1000, 3000), vctr3(0, 300, 0), 0);
  GetSettings().FootTrace = 10;
  r->LTopTrace.Init(10);
  r->MassTrace.Init(10);
  // Two distinct points in each trace, so each draws at least one line.
  for (Trace* t : {static_cast<Trace*>(&r->LTopTrace), static_cast<Trace*>(&r->MassTrace)}) {
    t->Set(vctr3(0, 0, 0, 1));
    t->Set(vctr3(300, 0, 300, 1));
  }
  r->LTopTrace.SetColor(7, 7, 7);
  r->MassTrace.SetColor(9, 9, 9);
  r->GetRobotFlag().Set(0x1);
  r->GetBodyFlag().Set(0x200000);

  DrawRobotsScene(d, client, RobotScene::Main);
  EXPECT_GT(Lines(RGB(7, 7, 7)), 0);
  EXPECT_GT(Lines(RGB(9, 9, 9)), 0);

  Clear();
  DrawRobotsScene(d, client, RobotScene::Secondary);
  EXPECT_EQ(Lines(RGB(7, 7, 7)), 0);
  EXPECT_GT(Lines(RGB(9, 9, 9)), 0);

  Clear();
  r->GetBodyFlag().Clear(0x200000);
  r->GetRobotFlag().Clear(0x1);
  DrawRobotsScene(d, client, RobotScene::Main);
  EXPECT_EQ(Lines(RGB(7, 7, 7)) + Lines(RGB(9, 9, 9)), 0);
}

class FollowCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cam.SetEyeLook(vctr3(2800, 1800, 2800), vctr3(0, 200, 0), 0);
  }
  PersView cam;
};

TEST_F(FollowCameraTest, FollowsTheMassPointAsTheModeBitsAsk) {
  const vctr3 m(1000, 500, -400);
  struct Case {
    uint32_t mode;
    vctr3 look, eye;
    bool moved;
  } cases[] = {
      {0, {0, 200, 0}, {2800, 1800, 2800}, false},
      {VM_LOOKFOLLOW | VM_EYEFOLLOW, {1000, 200, -400}, {3800, 1800, 2400}, true},
      {VM_LOOKFOLLOW, {1000, 200, -400}, {2800, 1800, 2800}, true},
      {VM_EYEFOLLOW, {0, 200, 0}, {3800, 1800, 2400}, true},
      // Look height 0.6 x 500 = 300; the eye keeps its height without 0x08.
      {VM_LOOKFOLLOW | VM_EYEFOLLOW | VM_LOOKHEIGHT, {1000, 300, -400}, {3800, 1800, 2400}, true},
      {VM_LOOKFOLLOW | VM_EYEFOLLOW | VM_LOOKHEIGHT | VM_EYEHEIGHT, {1000, 300, -400}, {3800, 1900, 2400}, true},
  };
  for (const Case& c : cases) {
    SetUp();
    EXPECT_EQ(FollowRobot(cam, m, c.mode, 0.6), c.moved) << c.mode;
    const vctr3 l = cam.GetLook(), e = cam.GetEye();
    EXPECT_NEAR(l.x, c.look.x, 1e-9) << c.mode;
    EXPECT_NEAR(l.y, c.look.y, 1e-9) << c.mode;
    EXPECT_NEAR(l.z, c.look.z, 1e-9) << c.mode;
    EXPECT_NEAR(e.x, c.eye.x, 1e-9) << c.mode;
    EXPECT_NEAR(e.y, c.eye.y, 1e-9) << c.mode;
    EXPECT_NEAR(e.z, c.eye.z, 1e-9) << c.mode;
  }
}

TEST(SheetRecenter, MovesTheSheetInWholeCellsAfterTheMassPoint) {
  struct Case {
    double mx, mz;
    double xc, zc;
  } cases[] = {
      {0, 0, 0, 0},          // inside: unchanged
      {1000, -1000, 0, 0},   // on the edges: unchanged
      {1050, 0, 200, 0},     // just over an edge: one cell
      {-1050, 0, -200, 0},
      {0, 1050, 0, 200},
      {0, -1250, 0, -600},   // passes 1 and 2 move 1 + 2 cells
      {1600, 0, 600, 0},
  };
  for (const Case& c : cases) {
    double xc = 0, zc = 0;
    RecenterOn(xc, zc, vctr3(c.mx, 0, c.mz, 1), 1000, -1000, 1000, -1000, 11, 11);
    EXPECT_DOUBLE_EQ(xc, c.xc) << c.mx << " " << c.mz;
    EXPECT_DOUBLE_EQ(zc, c.zc) << c.mx << " " << c.mz;
    // The sheet now holds the mass point.
    EXPECT_LE(c.mx, xc + 1000);
    EXPECT_GE(c.mx, xc - 1000);
  }
}

TEST(SheetRecenter, AnAxisWithoutCellsStays) {
  double xc = 5, zc = 7;
  RecenterOn(xc, zc, vctr3(5000, 0, 5000, 1), 1000, -1000, 1000, -1000, 1, 0);
  EXPECT_EQ(xc, 5);
  EXPECT_EQ(zc, 7);
  RecenterOn(xc, zc, vctr3(NAN, 0, NAN, 1), 1000, -1000, 1000, -1000, 11, 11);
  EXPECT_EQ(xc, 5);
  EXPECT_EQ(zc, 7);
}

TEST(StereoEye, EyeShiftsAcrossTheHorizontalLineOfSight) {
  const vctr3 e = StereoEye(vctr3(0, 1000, -3000), vctr3(0, 0, 0), 100);
  const double n = std::sqrt(1000.0 * 1000 + 3000.0 * 3000);
  EXPECT_NEAR(e.x, 100 * 3000 / n, 1e-9);
  EXPECT_NEAR(e.y, 1000, 1e-9);
  EXPECT_NEAR(e.z, -3000, 1e-9);

  // Straight down, or eye on the look point: no shift, no NaN.
  for (const vctr3& eye : {vctr3(0, 5000, 0), vctr3(0, 0, 0)}) {
    const vctr3 s = StereoEye(eye, vctr3(0, 0, 0), 100);
    EXPECT_EQ(s.x, eye.x);
    EXPECT_EQ(s.y, eye.y);
    EXPECT_EQ(s.z, eye.z);
  }
}

}  // namespace
