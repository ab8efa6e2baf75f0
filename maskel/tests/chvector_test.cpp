#include <cmath>
#include <limits>
#include <sstream>

#include "links/tests/testlink.h"
#include "maskel/chvector.h"

namespace {

// A record on the default settings' check slot, with the pendulum's rates.
struct Change {
  explicit Change(uint32_t flag) {
    cv.Flag = flag;
    cv.Opt = opt;
  }
  PRM_ChangeVector cv;
  double opt[4] = {0.05, 0, 0, 0};
};

vctr3 Pole(double r, double sita, double alpha) {
  return vctr3(r * std::sin(sita) * std::cos(alpha), r * std::cos(sita), r * std::sin(sita) * std::sin(alpha));
}

bool AllFinite(const PRM_ChangeVector& cv) {
  for (double d : {cv.dt_alpha, cv.dt_sita, cv.new_dt_alpha, cv.new_dt_sita, cv.Opt ? cv.Opt[0] : 0.0})
    if (!std::isfinite(d)) return false;
  for (const vctr3* v : {&cv.DED_VCT, &cv.NEW_MV_FTW, &cv.NEW_MP_PTW, &cv.MV_PTW})
    if (!std::isfinite(v->x) || !std::isfinite(v->y) || !std::isfinite(v->z) || !std::isfinite(v->t)) return false;
  return true;
}

// Equation 0: the velocity turned into the new pole's frame. For a pole in
// the x-y plane tilted by S the frame is the turn by S about z.
TEST(ChangeVector, EquationZero) {
  const double S = 0.3, c = std::cos(S), s = std::sin(S);
  struct Case {
    vctr3 pole, velocity;
    int32_t rule;
    double kick;
    vctr3 moved;  // the velocity in the new pole's frame
  };
  const Case cases[] = {
      {vctr3(0, 1000, 0), vctr3(100, 20, 50), 0, 0, vctr3(100, 20, 50)},
      {Pole(1000, S, 0), vctr3(100, 0, 50), 0, 0, vctr3(100 * c, 100 * s, 50)},
      // Kick straight up, then along the old pole (which wins over up).
      {vctr3(0, 1000, 0), vctr3(100, 0, 0), CHV_KICK_UP, 30, vctr3(100, 30, 0)},
      {vctr3(0, 1000, 0), vctr3(100, 0, 0), CHV_KICK_UP | CHV_KICK_POLE, 30, vctr3(76, 18, 0)},
  };
  for (const Case& k : cases) {
    Change ch(0);
    ch.cv.MP_FTW = k.pole;
    ch.cv.MP_PTW = vctr3(-800, 600, 0);
    ch.cv.MV_PTW = k.velocity;
    ch.cv.Rule = k.rule;
    ch.cv.Kick = k.kick;
    EXPECT_TRUE(GetChangeVector(ch.cv));
    ExpectVectorNear(ch.cv.NEW_MV_FTW, k.moved);
    EXPECT_NEAR(ch.cv.new_dt_sita, k.moved.x / 1000, 1e-12);
    EXPECT_NEAR(ch.cv.new_dt_alpha, k.moved.z / 1000, 1e-12);
    ExpectVectorNear(ch.cv.DED_VCT, k.moved.one(true) * k.moved.y);
    EXPECT_EQ(ch.opt[0], ch.cv.new_dt_alpha);
    ExpectVectorNear(ch.cv.NEW_MP_PTW, vctr3(0, 0, 0));
    EXPECT_EQ(ch.cv.NEW_MP_PTW.t, 0.0);
  }
}

TEST(ChangeVector, KickWithZeroCoefficientStillMakesAPoint) {
  Change ch(0);
  ch.cv.MP_FTW = vctr3(0, 1000, 0);
  ch.cv.MP_PTW = vctr3(0, 1000, 0);
  ch.cv.MV_PTW = vctr3(100, 0, 0, 0);
  ch.cv.Rule = CHV_KICK_POLE;
  ChangeVelocityTransfer(ch.cv);
  EXPECT_EQ(ch.cv.NEW_MV_FTW.t, 1.0);
  ch.cv.Rule = 0;
  ChangeVelocityTransfer(ch.cv);
  EXPECT_EQ(ch.cv.NEW_MV_FTW.t, 0.0);
}

TEST(ChangeVector, EquationOne) {
  const double S = 0.3;
  struct Case {
    vctr3 pole, velocity;
    double dtSita, dtAlpha, check;
  };
  const Case cases[] = {
      // Velocity across a tilted pole: the radial part goes, the rest turns.
      {Pole(1000, S, 0), vctr3(100, 0, 0), -0.1 * (1 - std::cos(S)), 0, 0},
      // Horizontal pole at 45 degrees, vertical velocity.
      {Pole(1000, M_PI / 2, M_PI / 4), vctr3(0, 100, 0), 0, 0.1 / std::sin(M_PI / 4), 0},
      // Pole straight up: no spherical angles, no rates.
      {vctr3(0, 1000, 0), vctr3(100, 0, 40), 0, 0, 0},
  };
  for (const Case& k : cases) {
    Change ch(1);
    ch.cv.MP_FTW = k.pole;
    ch.cv.MV_PTW = k.velocity;
    GetChangeVector(ch.cv);
    EXPECT_NEAR(ch.cv.new_dt_sita, k.dtSita, 1e-12);
    EXPECT_NEAR(ch.cv.new_dt_alpha, k.dtAlpha, 1e-12);
    EXPECT_NEAR(ch.opt[0], k.check, 1e-12);
  }

  // No velocity: no dead vector, the transfer alone.
  Change still(1);
  still.cv.MP_FTW = Pole(1000, S, 0);
  still.cv.MV_PTW = vctr3(0, 0, 0);
  GetChangeVector(still.cv);
  ExpectVectorNear(still.cv.DED_VCT, vctr3(0, 0, 0));
  EXPECT_EQ(still.cv.DED_VCT.t, 1.0);
  ExpectVectorNear(still.cv.NEW_MV_FTW, vctr3(0, 0, 0));
}

TEST(ChangeVector, EquationTwo) {
  struct Case {
    double step;
    bool nullOpt;
  };
  for (const Case& k : {Case{50, false}, Case{0, false}, Case{0, true}}) {
    Change ch(2);
    ch.opt[1] = k.step;
    if (k.nullOpt) ch.cv.Opt = nullptr;
    ch.cv.MP_FTW = Pole(1000, 0.3, 0.2);
    ch.cv.MP_PTW = vctr3(0, 1000, 0);
    ch.cv.dt_alpha = 0.4;
    ch.cv.dt_sita = -0.2;
    GetChangeVector(ch.cv);
    EXPECT_TRUE(AllFinite(ch.cv));
    ExpectVectorNear(ch.cv.NEW_MV_FTW, vctr3(0, 0, 0));
    ExpectVectorNear(ch.cv.DED_VCT, vctr3(0, 0, 0));
    if (k.step != 0) {
      EXPECT_EQ(ch.cv.new_dt_alpha, 0.0);
      EXPECT_EQ(ch.cv.new_dt_sita, 0.0);
    } else {
      // Without a step rate (the program's callers pass 0) the pendulum
      // keeps the rates it came with.
      EXPECT_EQ(ch.cv.new_dt_alpha, 0.4);
      EXPECT_EQ(ch.cv.new_dt_sita, -0.2);
    }
    if (!k.nullOpt) {
      EXPECT_EQ(ch.opt[0], 0.4);
    }
  }
}

TEST(ChangeVector, EquationThree) {
  struct Case {
    double kick;
    vctr3 pole;
    double dtSita, dtAlpha;
  };
  const Case cases[] = {
      {2, vctr3(0, 500, 0), 0.4, 0.2},
      {0, vctr3(0, 500, 0), 0, 0},
      // Pole along +x: turned by pi/2 about z, x goes to y.
      {1, vctr3(500, 0, 0), 0, 0.1},
  };
  for (const Case& k : cases) {
    Change ch(3);
    ch.cv.MP_FTW = k.pole;
    ch.cv.MV_PTW = vctr3(100, 0, 50);
    ch.cv.Kick = k.kick;
    GetChangeVector(ch.cv);
    EXPECT_NEAR(ch.cv.new_dt_sita, k.dtSita, 1e-12);
    EXPECT_NEAR(ch.cv.new_dt_alpha, k.dtAlpha, 1e-12);
    EXPECT_EQ(ch.opt[0], 0.05);
  }
}

TEST(ChangeVector, NoEquationLeavesTheRecord) {
  Change ch(4);
  ch.cv.new_dt_alpha = 3;
  ch.cv.new_dt_sita = 4;
  ch.cv.NEW_MV_FTW = vctr3(1, 2, 3);
  ch.cv.MP_FTW = vctr3(0, 1000, 0);
  GetChangeVector(ch.cv);
  EXPECT_EQ(ch.cv.new_dt_alpha, 3);
  EXPECT_EQ(ch.cv.new_dt_sita, 4);
  ExpectVectorNear(ch.cv.NEW_MV_FTW, vctr3(0, 0, 0));
  EXPECT_EQ(ch.opt[0], 0.05);

  Change zero(0);
  zero.opt[0] = 0;
  zero.cv.MP_FTW = vctr3(0, 1000, 0);
  zero.cv.MV_PTW = vctr3(10, 0, 0);
  GetChangeVector(zero.cv);
  EXPECT_EQ(zero.opt[0], 0.0);
}

// Old speed mv = |MP_PTW| hypot(dt_sita, dt_alpha) = 1000 x 0.5 = 500.
TEST(ChangeVector, FirstCorrectionRaisesTheOldVelocity) {
  struct Case {
    vctr3 velocity;
    double dtSita;
    vctr3 after;
  };
  const Case cases[] = {
      {vctr3(30, 0, 40), 0.5, vctr3(300, 0, 400)},
      {vctr3(300, 0, 400), 0.5, vctr3(300, 0, 400)},
      {vctr3(600, 0, 0), 0.5, vctr3(600, 0, 0)},
      {vctr3(30, 0, 40), 0, vctr3(30, 0, 40)},
      {vctr3(0, 0, 0), 0.5, vctr3(0, 0, 0)},
  };
  for (const Case& k : cases) {
    Change ch(0x1000 | 4);
    ch.cv.MP_PTW = vctr3(0, 1000, 0);
    ch.cv.MP_FTW = vctr3(0, 1000, 0);
    ch.cv.MV_PTW = k.velocity;
    ch.cv.dt_sita = k.dtSita;
    GetChangeVector(ch.cv);
    ExpectVectorNear(ch.cv.MV_PTW, k.after);
  }
}

// Default flags 0x30300: equation 0, then the new velocity is cut to
// mv s, s the sine between the old velocity and the new pole.
TEST(ChangeVector, SecondCorrection) {
  struct Case {
    uint32_t flag;
    vctr3 velocity;
    double dtSita;
    int32_t rule;
    double kick;
    vctr3 after;
  };
  // Pole (0, 1000, 0): the transfer keeps the velocity as it is; mv = 1000 dt_sita.
  const Case cases[] = {
      {0x30300, vctr3(300, 0, 400), 0.1, 0, 0, vctr3(60, 0, 80)},        // cut to 100
      {0x30300, vctr3(30, 0, 40), 0.1, 0, 0, vctr3(30, 0, 40)},          // shorter than mv: kept
      {0x30300, vctr3(300, 0, 400), 0, 0, 0, vctr3(300, 0, 400)},        // mv 0: kept
      {0x30300, vctr3(300, 0, 400), 0.1, CHV_KICK_UP, 5, vctr3(300, 5, 400)},  // kick: stop
      {0x10200, vctr3(0, 0, 0), 0.1, CHV_KICK_UP, 5, vctr3(0, 105, 0)},    // set to mv, then kicked
      {0x00200, vctr3(300, 400, 0), 0.1, 0, 0, vctr3(36, 48, 0)},        // s = 0.6
      {0x00200, vctr3(0, 400, 0), 0.1, 0, 0, vctr3(0, 0, 0)},            // along the pole: s = 0
  };
  for (const Case& k : cases) {
    Change ch(k.flag);
    ch.cv.MP_PTW = vctr3(0, 1000, 0);
    ch.cv.MP_FTW = vctr3(0, 1000, 0);
    ch.cv.MV_PTW = k.velocity;
    ch.cv.dt_sita = k.dtSita;
    ch.cv.Rule = k.rule;
    ch.cv.Kick = k.kick;
    GetChangeVector(ch.cv);
    ExpectVectorNear(ch.cv.NEW_MV_FTW, k.after);
    EXPECT_NEAR(ch.cv.new_dt_sita, k.after.x / 1000, 1e-12);
    EXPECT_NEAR(ch.cv.new_dt_alpha, k.after.z / 1000, 1e-12);
    EXPECT_TRUE(AllFinite(ch.cv));
  }
}

TEST(ChangeVector, SignFixesNegateTheIncomingRate) {
  struct Case {
    uint32_t flag;
    vctr3 pole, velocity;
    double dtSita, after;
    const char* note;
  };
  const Case cases[] = {
      {0x400, vctr3(100, 1000, 100), vctr3(-50, 0, -50), 0.2, -0.2, "== revice mass velosity (+) =="},
      {0x400, vctr3(100, 1000, 100), vctr3(50, 0, 50), 0.2, 0.2, nullptr},
      {0x400, vctr3(100, 1000, 0), vctr3(-50, 0, -50), 0.2, 0.2, nullptr},  // a zero never matches
      {0x800, vctr3(-100, 1000, 100), vctr3(-50, 0, 50), -0.2, 0.2, "== revice mass velosity (-) =="},
      {0x800, vctr3(-100, 1000, 100), vctr3(-50, 0, 50), 0.2, 0.2, nullptr},
  };
  for (const Case& k : cases) {
    ErrorFile errors;
    Change ch(k.flag | 4);
    ch.cv.MP_FTW = k.pole;
    ch.cv.MP_PTW = vctr3(0, 1000, 0);
    ch.cv.NEW_MV_FTW = k.velocity;
    ch.cv.dt_sita = k.dtSita;
    revice_new_massvelo(ch.cv);
    EXPECT_EQ(ch.cv.dt_sita, k.after);
    const std::string text = errors.Text();
    if (k.note) {
      EXPECT_NE(text.find(std::string("\n") + k.note + "\nMP_FTW     = "), std::string::npos);
      std::ostringstream rate;
      rate << "\ndt_sita    = " << k.after;
      EXPECT_NE(text.find(rate.str()), std::string::npos);
    } else {
      EXPECT_EQ(text.find("revice mass velosity"), std::string::npos);
    }
  }
}

// Degenerate geometry never lets a NaN or an infinity out.
TEST(ChangeVector, DegenerateInputsStayFinite) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    uint32_t flag;
    vctr3 mpFtw, mpPtw, mvPtw;
  };
  const Case cases[] = {
      {0x30300, vctr3(0, 0, 0), vctr3(0, 1000, 0), vctr3(100, 0, 0)},
      {0x30301, vctr3(0, 0, 0), vctr3(0, 1000, 0), vctr3(100, 0, 0)},
      {0x30302, vctr3(0, 0, 0), vctr3(0, 1000, 0), vctr3(100, 0, 0)},
      {0x30303, vctr3(0, 0, 0), vctr3(0, 1000, 0), vctr3(100, 0, 0)},
      {0x3F3F0, vctr3(0, 1000, 0), vctr3(0, 0, 0), vctr3(0, 0, 0)},
      {0x3F3F0, vctr3(0, 1000, 0), vctr3(0, 1000, 0), vctr3(0, 0, 0)},
      {0x3F3F1, vctr3(1e-300, 1e-300, 0), vctr3(0, 1000, 0), vctr3(1e300, 0, 0)},
      {0x3F3F0, vctr3(0, 1000, 0), vctr3(0, 1000, 0), vctr3(nan, 0, 0)},
  };
  for (const Case& k : cases) {
    Change ch(k.flag);
    ch.cv.MP_FTW = k.mpFtw;
    ch.cv.MP_PTW = k.mpPtw;
    ch.cv.MV_PTW = k.mvPtw;
    ch.cv.dt_alpha = 0.3;
    ch.cv.dt_sita = 0.1;
    ch.cv.Rule = CHV_KICK_POLE;
    ch.cv.Kick = 1;
    GetChangeVector(ch.cv);
    EXPECT_TRUE(AllFinite(ch.cv)) << std::hex << k.flag;
  }

  // A pole of no length keeps the incoming rates.
  Change still(0);
  still.cv.MP_FTW = vctr3(0, 0, 0);
  still.cv.MV_PTW = vctr3(100, 0, 0);
  still.cv.dt_alpha = 0.3;
  still.cv.dt_sita = 0.1;
  GetChangeVector(still.cv);
  EXPECT_EQ(still.cv.new_dt_alpha, 0.3);
  EXPECT_EQ(still.cv.new_dt_sita, 0.1);
}

}  // namespace
