/*
 * Pins down how the point rings fill, wrap, skip repeats and change size, without drawing
 * anything. The single ring comes first; the foot-to-mass and stick-figure traces are then checked
 * for moving all their rings in step. Index is the slot written next, so the tests read it after a
 * Set to see whether the ring wrapped. Rings of size 0 are covered as valid, empty traces.
 */
#include "links/tests/testlink.h"
#include "maskel/trace.h"

namespace {

const vctr3 a(1, 1, 1), b(2, 2, 2), c(3, 3, 3), d(4, 4, 4);

TEST(Trace, RingOverwritesTheOldestPoint) {
  Trace t(3);
  EXPECT_EQ(t.N, 3u);
  EXPECT_EQ(t.Size, 20u);
  EXPECT_EQ(t.GetValue(), 255u);
  // Set answers the slot it will write next: still the default point.
  ExpectVectorNear(t.Set(a), vctr3());
  t.Set(b);
  ExpectVectorNear(t.Set(c), a);  // wrapped: the next write goes to slot 0
  EXPECT_EQ(t.Index, 0u);
  // The fourth point replaces the oldest one: the slots now hold d, b, c.
  t.Set(d);
  EXPECT_EQ(t.Index, 1u);
  ExpectVectorNear(t.At(0), d);
  ExpectVectorNear(t.At(1), b);
  ExpectVectorNear(t.At(2), c);

  EXPECT_TRUE(t.Reset());
  EXPECT_EQ(t.Index, 0u);
  t.Set(a);
  ExpectVectorNear(t.At(0), a);
  // Reset rewinds the write position and leaves the slots alone, so b is still in slot 1.
  ExpectVectorNear(t.At(1), b);
}

TEST(Trace, SkipsARepeatedPointUnlessTheRingJustWrapped) {
  Trace t(2);
  t.flag.Set(TRACE_SKIP_SAME);
  t.Set(a);
  // Dropped as a repeat: Set hands back the point itself and Index stays at 1.
  ExpectVectorNear(t.Set(a), a);
  EXPECT_EQ(t.Index, 1u);
  t.Set(b);  // fills the last slot: wraps
  EXPECT_EQ(t.Index, 0u);
  t.Set(b);  // no comparison right after a wrap
  EXPECT_EQ(t.Index, 1u);
  ExpectVectorNear(t.At(0), b);
}

TEST(Trace, EmptyAndResizedRings) {
  Trace t(0);
  EXPECT_EQ(t.N, 0u);
  ExpectVectorNear(t.Set(c), c);
  EXPECT_EQ(t.Index, 0u);
  EXPECT_EQ(t.SetSize(0), 0u);
  EXPECT_EQ(t.Init(4), 4u);
  t.Set(a);
  t.Set(b);
  // Sizing again discards the stored points and starts at slot 0.
  EXPECT_EQ(t.Init(2), 2u);
  EXPECT_EQ(t.Index, 0u);
  EXPECT_TRUE(t.Destroy());
  EXPECT_EQ(t.N, 0u);
  // Destroying an empty trace counts as success.
  EXPECT_TRUE(t.Destroy());
  ExpectVectorNear(t.Set(d), d);

  MTrace m(5);
  m.Set(a);
  EXPECT_EQ(m.Index, 1u);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST(MPVectorTrace, FillsBothRingsInStep) {
  MPVectorTrace v(2);
  EXPECT_EQ(v.GetValue(), 255u);
  EXPECT_EQ(v.Set(a, b), 1u);
  EXPECT_EQ(v.Set(c, d), 0u);
  ExpectVectorNear(v.FootTrace.At(1), c);
  ExpectVectorNear(v.MassTrace.At(1), d);
  EXPECT_TRUE(v.Reset());
  EXPECT_EQ(v.MassTrace.Index, 0u);
  EXPECT_EQ(v.Init(0), 0u);
  EXPECT_EQ(v.Set(a, b), 0u);
  EXPECT_TRUE(v.Destroy());
}

TEST(StickTrace, SamplesFillAllNineRings) {
  StickTrace s(2);
  EXPECT_EQ(s.Use3rdLink, 0);
  EXPECT_EQ(s.GetValue(), 255u);
  StickData sample{vctr3(1, 0, 0), vctr3(2, 0, 0), vctr3(3, 0, 0), vctr3(4, 0, 0), vctr3(5, 0, 0),
                   vctr3(6, 0, 0), vctr3(7, 0, 0), vctr3(8, 0, 0), vctr3(9, 0, 0)};
  EXPECT_EQ(s.Set(sample), 1u);
  // Listed in the field order of StickData, so ring i must hold x = i + 1; a change to that order
  // has to be made here too.
  const Trace* rings[] = {&s.LeftFootTrace,  &s.Left2ndTrace,  &s.Left3rdTrace,  &s.LeftClcTrace, &s.RightFootTrace,
                          &s.Right2ndTrace, &s.Right3rdTrace, &s.RightClcTrace, &s.MassTrace};
  for (int i = 0; i < 9; ++i) {
    Trace* t = const_cast<Trace*>(rings[i]);
    EXPECT_EQ(t->Index, 1u);
    EXPECT_EQ(t->At(0).x, i + 1.0);
  }
  EXPECT_EQ(s.Set(sample), 0u);
  EXPECT_TRUE(s.Reset());
  EXPECT_EQ(s.Right3rdTrace.Index, 0u);

  StickTrace none(0);
  EXPECT_EQ(none.Set(sample), 0u);
  EXPECT_EQ(none.MassTrace.N, 0u);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

}  // namespace
