/*
 * Checks the pendulum against values worked out by hand: the fall under gravity in sub-steps, the
 * azimuth acceleration, the speed cap, free motion, and the log and dump text. A typical test sets
 * factors and flags, places the state with Reset, runs a step and compares the public fields. Sita
 * is the angle from the vertical and Alpha the azimuth, in radians; lengths are in mm. Refused
 * steps are looked up in the error file's text, while the list of message boxes must stay empty.
 * Two short tests at the end cover FreePoleLink and doubles.
 */
#include <algorithm>
#include <cmath>

#include "links/tests/testlink.h"
#include "maskel/pendulum.h"

namespace {

// Gravity in mm/s², to match lengths in mm.
constexpr double g = 9806.65;

TEST(Pendulum, NewPendulum) {
  Pendulum p;
  EXPECT_EQ(p.Mass, 1000);
  EXPECT_EQ(p.Radian, 1000);
  EXPECT_EQ(p.MuDt, 0.1);
  EXPECT_EQ(p.MuDt2, 0.001);
  EXPECT_EQ(p.Exact, 1u);
  EXPECT_EQ(p.Flag.Get(), 0);
  ExpectVectorNear(p.GetVector(), vctr3(0, 1000, 0));
  p.Reset(1.570796327, 0, 0, 0, 0, 0, 0);
  ExpectVectorNear(p.GetVector(), vctr3(1000, 0, 0), 1e-6);
  p.Reset(0.5, 0.25, 2, 3, 0, 0, 0);
  // The speed joins two perpendicular parts: Radian * DtSita = 2000 mm/s along the meridian, and
  // Radian * sin(Sita) * DtAlpha around the vertical.
  EXPECT_NEAR(p.GetSpeed(), std::hypot(2000, std::sin(0.5) * 3000), 1e-9);
}

// Upright and still, the pendulum stays so; the plain azimuth form meets
// Sita 0 and records it without a box.
TEST(Pendulum, RestsUprightWithoutABox) {
  ErrorFile errors;
  Pendulum p;
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(p.Engine(0.02));
  EXPECT_EQ(p.Sita, 0.0);
  EXPECT_EQ(p.DtSita, 0.0);
  EXPECT_EQ(p.Dt2Alpha, 0.0);
  EXPECT_NEAR(p.Time, 1.0, 1e-12);
  // Engine leaves Mass * Radian² here: 1000 * 1000² = 1e9.
  EXPECT_EQ(p.InerMoment, 1000.0 * 1000 * 1000);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  EXPECT_NE(errors.Text().find("maskel\\pendulum"), std::string::npos);
}

TEST(Pendulum, SubStepsAndTime) {
  // One sub-step of 0.02 s against four of 0.005 s, by hand.
  for (unsigned exact : {1u, 4u}) {
    Pendulum p;
    p.SetFactor(1000, 1000, 0, 0);
    p.Exact = exact;
    p.Reset(0.1, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(p.Engine(0.02));
    EXPECT_NEAR(p.Time, 0.02, 1e-15);
    double sita = 0.1, rate = 0;
    const double dt = 0.02 / exact;
    // The rate is updated first and the angle then moves with the new rate; swapping the two gives
    // other numbers. With one sub-step the rate becomes 0.02 * sin(0.1) * 9.80665 = 0.01958 and
    // Sita 0.10039.
    for (unsigned i = 0; i < exact; ++i) {
      rate += dt * std::sin(sita) * g / 1000;
      sita += dt * rate;
    }
    EXPECT_NEAR(p.Sita, sita, 1e-15);
    EXPECT_NEAR(p.DtSita, rate, 1e-13);
    // BufSita holds the angle from before the last sub-step, not from before the whole Engine
    // call.
    EXPECT_NEAR(p.BufSita, sita - dt * rate, 1e-15);
  }
}

TEST(Pendulum, FallsThroughTheVerticalToTheOtherSide) {
  struct Case {
    double alpha, alphaAfter;
  };
  // Sita goes from 0.001 to about -0.009, so it is mirrored to +0.009, its rate changes sign and
  // Alpha makes a half turn: down from zero or above, up from below zero. The tolerance of 1e-12
  // is finer than the gap of about 4e-10 between 3.141592654 and M_PI, so the half turn has to use
  // the rounded constant.
  const Case cases[] = {{0.5, 0.5 - 3.141592654}, {-0.5, -0.5 + 3.141592654}, {0, -3.141592654}};
  for (const Case& c : cases) {
    Pendulum p;
    p.SetFactor(1000, 1000, 0, 0);
    p.Reset(0.001, c.alpha, -1, 0, 0, 0, 0);
    p.Engine(0.01);
    EXPECT_GE(p.Sita, 0.0);
    EXPECT_GT(p.DtSita, 0.0);
    EXPECT_NEAR(p.Alpha, c.alphaAfter, 1e-12);
  }
}

TEST(Pendulum, FrictionTerms) {
  Pendulum p;
  p.Flag.Set(PDL_NOAZIMUTHACC);
  p.Reset(0.3, 0, -0.5, 0, 0, 0, 0);
  p.Engine(0.001);
  // New pendulums carry friction factors 0.1 and 0.001. At a rate of -0.5 the linear term adds
  // 0.05 and the square term takes off 0.00025. DtAlpha is 0, so no term from the turning azimuth
  // appears.
  const double expected = std::sin(0.3) * g / 1000 + 0.5 * 0.1 - 0.25 * 0.001;
  EXPECT_NEAR(p.Dt2Sita, expected, 1e-12);
}

// For small angles the pendulum is the linear inverted pendulum:
// x(t) = x0 cosh(t/Tc) + Tc v0 sinh(t/Tc), Tc = sqrt(height / g). The
// explicit sub-steps lag the closed form by an amount proportional to the
// step, so halving the step halves the gap.
TEST(Pendulum, SmallAnglesFollowTheLinearInvertedPendulum) {
  const double height = 800, x0 = 0.8, v0 = 2;  // mm, mm/s
  const double Tc = std::sqrt(height / g);
  const double T = 0.3;
  // Returns the relative error in x after 0.3 s. Each of the 30 Engine calls covers 0.01 s, so 10
  // sub-steps mean 1e-3 s each and 20 mean 5e-4 s. The start angle is about 0.001 rad, small
  // enough for the linear form, and friction is switched off because the closed form has none.
  auto gapWithSubSteps = [&](unsigned exact) {
    Pendulum p;
    p.SetFactor(50, height, 0, 0);
    p.Exact = exact;
    p.Reset(std::asin(x0 / height), 0, v0 / height, 0, 0, 0, 0);
    for (int i = 0; i < 30; ++i) p.Engine(T / 30);
    const double x = p.GetVector().x;
    const double exact_x = x0 * std::cosh(T / Tc) + Tc * v0 * std::sinh(T / Tc);
    return std::fabs(x - exact_x) / exact_x;
  };
  const double coarse = gapWithSubSteps(10), fine = gapWithSubSteps(20);
  // Step 1e-3 s against Tc of 0.29 s: a few parts in a thousand.
  EXPECT_LT(coarse, 0.01);
  // The two bounds bracket a ratio of one half, the mark of an error proportional to the step.
  EXPECT_LT(fine, 0.6 * coarse);
  EXPECT_GT(fine, 0.4 * coarse);
  EXPECT_LT(gapWithSubSteps(1000), 1e-4);
}

TEST(Pendulum, AzimuthAcceleration) {
  struct Case {
    int mode;
    double sita, dtSita, dtAlpha;
    double dt2Alpha;
    bool ok;
  };
  const double s = 0.4, c = std::cos(0.4), si = std::sin(0.4);
  // Inertia form with InerMoment R^2 M: a = pi/2 - Sita.
  const double I = 1000.0 * 1000 * 1000, m = si * 1000 * si * 1000 * 1000;
  const double inertia = (si * (-(I - m)) * (-0.5) * 2 - si * I * (-0.5)) / (c * I);
  // The plain form divides by sin(Sita) and is refused at 0; the inertia form divides by cos(Sita)
  // and is refused at a quarter turn. The first case comes to about -2.37.
  const Case cases[] = {
      {0, s, 0.5, 2, -(2 / si) * c * 0.5, true},
      {PDL_NOAZIMUTHACC, s, 0.5, 2, 0, true},
      {PDL_INERTIA, s, 0.5, 2, inertia, true},
      {0, 0, 0.5, 2, 0, false},
      {PDL_INERTIA, 1.570796327, 0.5, 2, 0, false},
  };
  for (const Case& k : cases) {
    Pendulum p;
    p.Flag.Set(k.mode);
    p.InerMoment = I;
    // The sixth argument is 7, so that a refused case, too, has to end with Dt2Alpha at 0 and not
    // with a leftover value.
    p.Reset(k.sita, 0, k.dtSita, k.dtAlpha, 0, 7, 0);
    EXPECT_EQ(p.SetDt2Alpha(0.01), k.ok);
    EXPECT_NEAR(p.Dt2Alpha, k.dt2Alpha, 1e-9);
  }
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST(Pendulum, SpeedCap) {
  struct Case {
    double dtAlpha, bufSpeed;
    bool capped;
  };
  const Case cases[] = {{5, 100, true}, {-5, 100, true}, {0.1, 3000, false}};
  // The Sita part alone (100 mm/s) stays below the cap, so the speed
  // becomes the cap.
  for (const Case& c : cases) {
    Pendulum p;
    p.Flag.Set(PDL_CAPSPEED);
    p.Reset(M_PI / 2, 0, 0.1, c.dtAlpha, 0, 0, 0);
    p.BufSpeed = c.bufSpeed;
    p.RevSita(0.01);
    // The cap is the speed at the start plus what gravity can add in the step: 98.07 + 100 =
    // 198.07 mm/s. The first two cases run at hypot(100, 5000), about 5001, and are capped with
    // the turning direction kept; the third runs at 141 against 3098 and stays as it was.
    const double cap = 0.01 * g + c.bufSpeed;
    EXPECT_EQ(p.Flag.Test(PDL_SPEEDCAPPED) != 0, c.capped);
    if (c.capped) {
      EXPECT_NEAR(p.GetSpeed(), cap, 1e-9);
      EXPECT_EQ(p.DtAlpha > 0, c.dtAlpha > 0);
    } else {
      EXPECT_EQ(p.DtAlpha, c.dtAlpha);
    }
  }
}

// A capped sub-step inside Engine is the documented one: the speed at the
// start (BufSpeed), the rates, then RevSita against that speed. Cases far
// from the cap, and the rates on either side of where the cap starts to bite.
TEST(Pendulum, EngineCapsLikeRevSita) {
  // Engine against the reference sub-step; true when the cap bit.
  auto same = [](double dtAlpha) {
    Pendulum p, q;
    for (Pendulum* x : {&p, &q}) {
      x->Flag.Set(PDL_CAPSPEED | PDL_NOAZIMUTHACC);
      x->Reset(0.6, 0.3, 0.5, dtAlpha, 0, 0, 0);
      x->SetFactor(3000, 800, 0.1, 0.001);
    }
    p.Engine(0.01);
    q.BufSpeed = q.GetSpeed();
    // The results are compared with EXPECT_EQ, so the order of the floating-point operations
    // matters here: a rearranged but equal formula may differ in the last bit.
    q.Dt2Sita = std::sin(q.Sita) * g / q.Radian + q.DtAlpha * q.DtAlpha * std::cos(q.Sita) * 0.5 -
                q.DtSita * q.MuDt - (q.DtSita * q.DtSita) * q.MuDt2;
    q.DtSita += 0.01 * q.Dt2Sita;
    q.RevSita(0.01);
    q.Sita += 0.01 * q.DtSita;
    q.Alpha += 0.01 * q.DtAlpha;
    EXPECT_EQ(p.BufSpeed, q.BufSpeed) << dtAlpha;
    EXPECT_EQ(p.DtAlpha, q.DtAlpha) << dtAlpha;
    EXPECT_EQ(p.Sita, q.Sita) << dtAlpha;
    EXPECT_EQ(p.Alpha, q.Alpha) << dtAlpha;
    EXPECT_EQ(p.Flag.Get(), q.Flag.Get()) << dtAlpha;
    return q.Flag.Test(PDL_SPEEDCAPPED) != 0;
  };
  EXPECT_FALSE(same(0.2));
  EXPECT_FALSE(same(-3));
  EXPECT_TRUE(same(40));
  EXPECT_TRUE(same(-40));
  // Bisects until lo and hi are neighbouring doubles. Below lo's side the cap stays off and on
  // hi's side it bites; each probe also compares Engine with the reference, so the agreement is
  // tested right up to the edge. About 56 halvings are enough, well within the 200 allowed.
  double lo = 3, hi = 40;
  for (int i = 0; i < 200 && std::nextafter(lo, hi) < hi; ++i) {
    const double mid = lo + (hi - lo) / 2;
    (same(mid) ? hi : lo) = mid;
  }
  EXPECT_FALSE(same(lo));
  EXPECT_TRUE(same(hi));
}

TEST(Pendulum, FreeMotion) {
  Pendulum p;
  p.Exact = 2;
  p.Reset(0.1, 0.2, 1, 2, 0, 0, 5);
  EXPECT_TRUE(p.EngineFree(0.1, 10, -4));
  // Two sub-steps of 0.05 s take DtSita from 1 to 1.5 to 2 and DtAlpha from 2 to 1.8 to 1.6.
  // Gravity plays no part; the two given accelerations do all the work.
  EXPECT_NEAR(p.DtSita, 2, 1e-12);
  EXPECT_NEAR(p.DtAlpha, 1.6, 1e-12);
  EXPECT_NEAR(p.Sita, 0.1 + 0.05 * 1.5 + 0.05 * 2, 1e-12);
  EXPECT_NEAR(p.Alpha, 0.2 + 0.05 * 1.8 + 0.05 * 1.6, 1e-12);
  EXPECT_NEAR(p.Time, 5.1, 1e-12);

  // Free flight: velocity first, then position with the new velocity.
  Pendulum f;
  vctr3 mp(0, 1000, 0), mv(0, 0, 0);
  EXPECT_TRUE(f.EngineFreeMV(0.01, mp, mv, vctr3(0, 0, 0)));
  ExpectVectorNear(mv, vctr3(0, -g * 0.01, 0));
  ExpectVectorNear(mp, vctr3(0, 1000 - g * 0.0001, 0));
  // This form works on the caller's position and velocity and leaves the pendulum's own Time
  // alone.
  EXPECT_EQ(f.Time, 0.0);
  f.Exact = 3;
  vctr3 q(0, 0, 0), w(100, 0, 0);
  // The last argument is added to gravity, so g along y cancels the fall. Along z each 0.01 s step
  // adds 0.3 to the velocity: 0.3, 0.6, 0.9.
  f.EngineFreeMV(0.03, q, w, vctr3(0, g, 30));
  ExpectVectorNear(w, vctr3(100, 0, 0.9));
  ExpectVectorNear(q, vctr3(3, 0, 0.01 * (0.3 + 0.6 + 0.9)));
}

TEST(Pendulum, ZeroFactorsAreRecordedAndStepNothing) {
  ErrorFile errors;
  Pendulum p;
  p.Reset(0.2, 0, 0, 0, 0, 0, 0);
  p.Exact = 0;
  EXPECT_FALSE(p.Engine(0.01));
  EXPECT_EQ(p.Sita, 0.2);
  // Time moves on even though the step was refused.
  EXPECT_NEAR(p.Time, 0.01, 1e-15);
  EXPECT_FALSE(p.EngineFree(0.01, 1, 1));
  vctr3 a(0, 0, 0), b(0, 0, 0);
  EXPECT_FALSE(p.EngineFreeMV(0.01, a, b, a));
  p.Exact = 1;
  EXPECT_FALSE(p.Engine(0.01, 0));
  EXPECT_EQ(p.Sita, 0.2);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  const std::string text = errors.Text();
  EXPECT_NE(text.find("Exact"), std::string::npos);
  EXPECT_NE(text.find("Radian"), std::string::npos);
}

TEST(Pendulum, LogHeaderOncePerRunAndARowPerStep) {
  // The run number is part of the log file's name.
  const int run = SetupWinLog("test", 2, 1);
  Pendulum a, b;
  a.Engine(0.01);
  b.Engine(0.01);
  a.Engine(0.01);
  CloseWinLog();
  const std::string log = robottest::ReadFile("log1-" + std::to_string(run) + ".txt");
  const std::string header =
      "\nPendulum::log_Pendulum() \n"
      "Sita\tAlpha\tDtSita\tDtAlpha\tDt2Sita\tDt2Alpha\tTime\tMass\tRadian\tMuDt\tMuDt2\tExact\tInerMoment\tSpeed";
  const auto at = log.find(header);
  ASSERT_NE(at, std::string::npos);
  // Two pendulums share the run and the header still appears once, so it belongs to the run and
  // not to the object.
  EXPECT_EQ(log.find(header, at + 1), std::string::npos);
  EXPECT_NE(log.find(header + "\n0\t0\t0\t0\t0\t0\t0.01\t1000\t1000\t0.1\t0.001\t1\t1e+09\t0\n0\t"),
            std::string::npos);
  const std::string rows = log.substr(at + header.size());
  // A line break stands before each row, not after it: three steps, three breaks.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 3);
  EXPECT_NE(rows.rfind("\n0\t0\t0\t0\t0\t0\t0.02\t"), std::string::npos);

  // A new run number brings a new header.
  const int run2 = SetupWinLog("test", 2, 1);
  a.Engine(0.01);
  CloseWinLog();
  EXPECT_NE(robottest::ReadFile("log1-" + std::to_string(run2) + ".txt").find(header + "\n0\t0\t0\t0\t0\t0\t0.03"),
            std::string::npos);
}

TEST(Pendulum, DumpsUnderCheckMode) {
  ErrorFile errors;
  SetChkMode(CHK_PENDULUM);
  Pendulum p;
  p.Reset(0.1, 0, 0, 0, 0, 0, 0);
  p.Engine(0.01);
  // The check mode is switched off straight after the step, so that later tests do not dump.
  CutChkMode(CHK_PENDULUM);
  const std::string text = errors.Text();
  EXPECT_NE(text.find("Pendulum::Engine \nPendulum::err_Pendulum() \nPendulum::Engine(Double ramda_time) 1\n"
                      "Sita      =0.1 上下角"),
            std::string::npos);
  EXPECT_NE(text.find("Pendulum::Engine(Double ramda_time) 2"), std::string::npos);
  // The dump at the start of the step shows gravity still at 0; the one at the end shows sin(0.1)
  // * 9.80665 = 0.979.
  EXPECT_NE(text.find("\nramda_time=0.01\ngravity    =0\n"), std::string::npos);
  EXPECT_NE(text.find("\ngravity    =0.979"), std::string::npos);
  EXPECT_NE(text.find("\nGetSpeed  ="), std::string::npos);
  EXPECT_NE(text.find("\nExact     =1 精度 このループ回数だけエンジン内に計算する"), std::string::npos);
}

TEST(FreePoleLink, PointsAlongADirection) {
  FreePoleLink f;
  f.SetVector(vctr3(1, 1, 0));
  EXPECT_NEAR(f.Data.Get()[f.y(0)], M_PI / 2, 1e-12);
  EXPECT_NEAR(f.Data.Get()[f.p(0)], M_PI / 4, 1e-12);
  // A vector without a direction sets both angles to 0 and does not keep the previous ones.
  f.SetVector(vctr3(0, 0, 0));
  EXPECT_EQ(f.Data.Get()[f.p(0)], 0.0);
  EXPECT_EQ(f.Data.Get()[f.y(0)], 0.0);
  f.SetVector(vctr3(1, 0, 1));
  ExpectMatrixNear(f.GetTransfer(), Ty(-M_PI / 4) * Tz(M_PI / 2));
}

TEST(Doubles, HoldsItsArray) {
  // The check mode covers just the constructor, which must raise no box under it.
  SetChkMode(CHK_IOMEMORY);
  doubles d(4);
  CutChkMode(CHK_IOMEMORY);
  EXPECT_EQ(d.Data.Get()[3], 3.0);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

}  // namespace
