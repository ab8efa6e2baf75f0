// Default robots walking and drawn every 10th tick into a Display on the
// memory back buffer and on OpenGL; frames are written as PNG files.
#include <cmath>
#include <string>

#include "diagnostics/harlic.h"
#include "rbmain/tests/robotpng.h"
#include "rbmain/tests/robottestkit.h"
#include "rbmain/tests/robotview.h"

using namespace robottest;

namespace {

constexpr int kW = 400, kH = 300;

// While Measure scans, cx and cy hold sums of coordinates; at the end they become the mean
// position of the counted pixels. With no such pixel they stay 0.
struct Ink {
  int count = 0;
  int green = 0;
  double cx = 0, cy = 0;
};

// Pixels that differ clearly from the background (the top-left corner).
Ink Measure(const std::vector<COLORREF>& px) {
  Ink ink;
  // The scene must leave the top-left pixel free, since the other pixels are judged against it.
  const COLORREF bg = px[0];
  auto ch = [](COLORREF c, int s) { return static_cast<int>((c >> s) & 0xFF); };
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const COLORREF c = px[static_cast<size_t>(y) * kW + x];
      const int d = std::abs(ch(c, 0) - ch(bg, 0)) + std::abs(ch(c, 8) - ch(bg, 8)) + std::abs(ch(c, 16) - ch(bg, 16));
      // The three channel differences are added up: 30 in each channel gives 90 and counts as ink,
      // 29 in each gives 87 and is passed over.
      if (d < 90) continue;
      ++ink.count;
      ink.cx += x;
      ink.cy += y;
      if (ch(c, 8) > 150 && ch(c, 0) < 100 && ch(c, 16) < 100) ++ink.green;
    }
  }
  if (ink.count) {
    ink.cx /= ink.count;
    ink.cy /= ink.count;
  }
  return ink;
}

class RobotDrawTest : public RobotTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RobotDrawTest, WalkingRobotsShowInEveryFrame) {
  const bool gl = GetParam();
  RobotView view(kW, kH, gl);
  // A machine that cannot open the view skips the case and does not fail it.
  if (!view.Open()) GTEST_SKIP() << "no off-screen OpenGL";
  GetSettings().RandomBase1stStep = 0;
  RobotClient client;
  RobotChild child;
  const Kind kinds[3] = {Kind::Bird, Kind::Human, Kind::Dinosaur};
  const double heading[3] = {20, 20, 100};
  const TColor colours[3] = {TColor::LtRed, TColor::LtBlue, TColor::LtMagenta};
  for (int i = 0; i < 3; ++i) {
    Bird_Man_Robot* r = CreateRobot(client, i, kinds[i]);
    // The three robots get the z shifts -1500, 0 and 1500, so that they walk side by side.
    r->LeftLegShift = Tdp(0, 0, (i - 1) * 1500.0, 1);
    r->Setup();
    r->PtRoboChild.Set(&child, 0);
    r->SetDirection(vctr3(heading[i], 0, 0, 1));
    // None of the link colours is green, which lets the green count below stand for the step
    // pillar alone.
    r->SetLinkColor(PColor(colours[i]));
  }
  // The human shows its mass point, the direction and the step.
  client.RobotAt(1)->GetBodyFlag().Set(RB_DRAW_MASS | RB_DRAW_DIRECTION | RB_DRAW_STEP | RB_DRAW_PARTMASS);
  // The mean of the three mass points in x and z; the height is fixed at 400, so the camera
  // follows the walk but not the rise and fall of the bodies.
  auto centre = [&] {
    vctr3 c(0, 0, 0);
    for (int i = 0; i < 3; ++i) c += client.RobotAt(i)->GetMassPoint(false) / 3;
    return vctr3(c.x, 400, c.z, 1);
  };
  auto scene = [&](Display& d) {
    for (int i = 0; i < 3; ++i) DrawBipedRobot(d, *static_cast<BipedRobot*>(client.RobotAt(i)));
  };

  view.Aim(centre(), vctr3(3500, 1500, -5500));
  // An empty frame must measure as no ink at all. This shows that the background is even, so ink
  // in the later frames comes from the robots.
  view.Frame([](Display&) {});
  const Ink empty = Measure(view.Pixels());
  EXPECT_EQ(empty.count, 0);

  const std::string tag = gl ? "opengl" : "memory";
  int written = 0;
  for (int tick = 0; tick < 2000; ++tick) {
    for (int i = 0; i < 3; ++i) client.RobotAt(i)->Step(child.timer);
    child.timer.AdvanceCounter();
    // The robots step on every tick, but only every tenth is drawn: 200 frames in 2000 ticks.
    if (tick % 10 != 0) continue;
    // Aimed anew for each frame, because the centre moves along with the robots.
    view.Aim(centre(), vctr3(3500, 1500, -5500));
    view.Frame(scene);
    // Only ticks 0, 200, 400 and so on to 1800 are measured and written, which makes the 10
    // pictures expected at the end.
    if (tick % 200 != 0) continue;
    const std::vector<COLORREF> px = view.Pixels();
    const Ink ink = Measure(px);
    EXPECT_GT(ink.count, 400) << tag << " tick " << tick;
    // The upper bound is 400 * 300 / 3 = 40000 pixels; a frame filled by mistake would exceed it.
    EXPECT_LT(ink.count, kW * kH / 3) << tag << " tick " << tick;
    // The robots stand about the centre the camera looks at.
    EXPECT_NEAR(ink.cx, kW / 2.0, kW / 4.0) << tag << " tick " << tick;
    // With the bound above, the mean must lie within x 100 to 300 and y 50 to 250.
    EXPECT_NEAR(ink.cy, kH / 2.0, kH / 3.0) << tag << " tick " << tick;
    if (!gl) {
      EXPECT_GT(ink.green, 0) << "step pillar, tick " << tick;
    }
    const std::string name = tag + "_" + std::to_string(tick) + ".png";
    ASSERT_TRUE(WritePng(name, kW, kH, px));
    // A PNG file starts with the byte 0x89 and then the letters PNG, hence the offset of 1.
    EXPECT_EQ(ReadFile(name).substr(1, 3), "PNG");
    ++written;
  }
  EXPECT_EQ(written, 10);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, RobotDrawTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "OpenGL" : "MemoryBackBuffer"); });

TEST_F(RobotTest, HeightsAboveFiftyAreCompressed) {
  // Above 50 each factor of 1.2 adds 10: 50 * 1.2 = 60 stays 60, 60 * 1.2 = 72 becomes 70 and 72 *
  // 1.2 = 86.4 becomes 80. Negative heights mirror the positive ones.
  const double cases[][2] = {{0, 0}, {50, 50}, {60, 60}, {72, 70}, {86.4, 80}, {-72, -70}, {-30, -30}};
  for (const auto& c : cases) EXPECT_NEAR(CompressHeight(c[0]), c[1], 1e-9) << c[0];
}

}  // namespace

namespace {

// Balls counted as the ellipses a recording context receives.
class RobotBallTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    *DebagBoxFlag() = 0;
    ASSERT_TRUE(d.Init(nullptr));
    d.setScreen(400);
    d.SetEyeLook(vctr3(0, 500, -4000), vctr3(0, 500, 0), 0);
    dc = platform::CreateRecordingDC(400, 300);
    d.SetHDC(dc);
  }
  void TearDown() override {
    DeleteDC(dc);
    RobotTest::TearDown();
  }
  // Replaces the four mass flags of the robot by bits, leaves its other flags alone, draws it once
  // and counts the ellipses. The recording is cleared at the start and not at the end, so a test
  // can still look through the last drawing afterwards.
  int Ellipses(BipedRobot& r, int32_t bits) {
    platform::ClearRecorded(dc);
    r.GetBodyFlag().Clear(RB_DRAW_MASS | RB_DRAW_LEGMASS | RB_DRAW_BODYMASS | RB_DRAW_PARTMASS);
    r.GetBodyFlag().Set(bits);
    DrawBipedRobot(d, r);
    int n = 0;
    for (const auto& c : platform::Recorded(dc)) n += c.name == "Ellipse";
    return n;
  }
  Display d;
  HDC dc = nullptr;
};

TEST_F(RobotBallTest, OneBallPerMassButNoneForAMassOfOneOrLess) {
  RobotClient client;
  Bird_Man_Robot* human = CreateRobot(client, 0, Kind::Human);
  // Ellipses drawn without any mass flag are the baseline; subtracting it leaves just the balls
  // that a flag adds.
  const int plain = Ellipses(*human, 0);
  EXPECT_EQ(Ellipses(*human, RB_DRAW_MASS) - plain, 1);
  EXPECT_EQ(Ellipses(*human, RB_DRAW_LEGMASS) - plain, 2);
  EXPECT_EQ(Ellipses(*human, RB_DRAW_BODYMASS) - plain, 1);
  // Links 0 and 1 of each leg; the 1 g stub at the hip has no ball.
  EXPECT_EQ(Ellipses(*human, RB_DRAW_PARTMASS) - plain, 4);

  // A dinosaur without its tubes shows no legs or body, but its balls.
  Bird_Man_Robot* dino = CreateRobot(client, 1, Kind::Dinosaur);
  dino->BioLegL.Delete();
  // The baseline is 0 here, so the ball count further down needs no subtraction.
  EXPECT_EQ(Ellipses(*dino, 0), 0);
  int lines = 0;
  // Reads the recording left by the call above, so it must come before the next call of Ellipses
  // clears it.
  for (const auto& c : platform::Recorded(dc)) lines += c.name == "LineTo" || c.name == "Polyline";
  EXPECT_EQ(lines, 0);
  EXPECT_EQ(Ellipses(*dino, RB_DRAW_MASS), 1);
  // The missing tube must not raise a message box either.
  EXPECT_TRUE(Boxes().Boxes().empty());
}

}  // namespace
