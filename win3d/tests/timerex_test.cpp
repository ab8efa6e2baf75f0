/*
 * Checks which setters of TimerEx recompute the interval and which leave the old one standing.
 * Several tests read the interval between two calls for that reason, so the order of the calls is
 * part of what is tested. Fields are written directly where a setter would replace the value.
 */
#include <gtest/gtest.h>

#include "win3d/timerex.h"

namespace {

TEST(TimerExTest, ConstructionAppliesItsArguments) {
  TimerEx t(100, 0, 1, 10.0);
  EXPECT_EQ(t.GetTimer(), 100u);
  EXPECT_DOUBLE_EQ(t.GetBaseInterval(), 100.0);
  EXPECT_DOUBLE_EQ(t.GetMag(), 10.0);
  EXPECT_DOUBLE_EQ(t._GetInterval(), 1000.0);
  EXPECT_EQ(t.GetFPC(), 1u);
  EXPECT_EQ(t.GetMode(), 0u);
  EXPECT_DOUBLE_EQ(t.GetCounter(), 0.0);
  // Mode 0 makes Init answer 0 although the interval itself is 1000. With mode 1 it answers the
  // interval, 40 * 2 = 80.
  EXPECT_DOUBLE_EQ(t.Init(100, 0, 1, 10.0), 0.0);
  EXPECT_DOUBLE_EQ(t.Init(40, 1, 3, 2.0), 80.0);
  EXPECT_EQ(t.GetFPC(), 3u);
}

TEST(TimerExTest, SettersKeepTheIntervalConsistent) {
  TimerEx t(40, 0, 1, 10.0);
  // Zero derives the base from the period: 40 * 0.001 = 0.04.
  EXPECT_DOUBLE_EQ(t.SetBaseInterval(0), 0.04);
  EXPECT_DOUBLE_EQ(t._GetInterval(), 400.0);  // the base was not re-multiplied yet
  t.SetMag(0);
  EXPECT_DOUBLE_EQ(t.GetMag(), 1.0);
  EXPECT_DOUBLE_EQ(t._GetInterval(), 0.04);

  t.SetInterval(5.0);
  EXPECT_DOUBLE_EQ(t._GetInterval(), 5.0);
  // Zero keeps the old count, but the call still recomputes the interval and so overwrites the 5.0
  // set by hand.
  t.SetFPC(0);
  EXPECT_EQ(t.GetFPC(), 1u);
  EXPECT_DOUBLE_EQ(t._GetInterval(), 0.04);

  EXPECT_EQ(t.SetTimer(0), 0u);
  EXPECT_EQ(t.GetTimer(), 40u);

  // A negative base keeps the base and recomputes the interval.
  t.SetMag(3.0);
  EXPECT_DOUBLE_EQ(t.SetBaseInterval(-1.0), 0.04);
  EXPECT_DOUBLE_EQ(t._GetInterval(), 0.12);
}

TEST(TimerExTest, ZeroBaseGivesZeroIntervalInEveryMode) {
  for (unsigned mode : {0u, 1u}) {
    TimerEx t(100, mode, 1, 10.0);
    // Passing 0 to SetBaseInterval would give 0.1 from the period instead.
    t.baseInterval = 0.0;
    EXPECT_DOUBLE_EQ(t.ResetInterval(), 0.0) << mode;
  }
}

TEST(TimerExTest, ModeFallsBackToTheBaseForAZeroProduct) {
  TimerEx t(100, 1, 1, 10.0);
  t.SetBaseInterval(0.01);
  t.mag = 0.0;  // only reachable by writing the field
  EXPECT_DOUBLE_EQ(t.ResetInterval(), 0.01);
  t.mode = 0;
  EXPECT_DOUBLE_EQ(t.ResetInterval(), 0.0);
}

TEST(TimerExTest, SetModeAnswersTheModeAndMayChangeTheBase) {
  TimerEx t(100, 0, 1, 10.0);
  EXPECT_EQ(t.SetMode(0, 0.01), 0u);
  EXPECT_DOUBLE_EQ(t.GetBaseInterval(), 0.01);
  EXPECT_DOUBLE_EQ(t._GetInterval(), 1000.0);  // a positive base only stores
  EXPECT_EQ(t.SetMode(1), 1u);
  EXPECT_DOUBLE_EQ(t._GetInterval(), 0.1);
  EXPECT_EQ(t.GetMode(), 1u);
}

TEST(TimerExTest, CounterAdvancesByTheInterval) {
  TimerEx t(100, 1, 1, 10.0);
  t.SetMode(1, 0.01);
  // The first call only stored the base; this one recomputes the interval to 0.01 * 10 = 0.1.
  // Without it each advance would still add 1000.
  t.SetMode(1);
  t.AdvanceCounter();
  t.AdvanceCounter();
  EXPECT_NEAR(t.GetCounter(), 0.2, 1e-12);
  t.SetCounter(0.0);
  EXPECT_DOUBLE_EQ(t.GetCounter(), 0.0);
}

}  // namespace
