/*
 * Checks that each FLAG operation returns the new or tested value and that operators reach
 * overridden methods. The first test carries one object through all its steps, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include "diagnostics/flag.h"

namespace {

TEST(FLAG, Operations) {
  FLAG f(5);
  EXPECT_EQ(f.Get(), 5);
  EXPECT_EQ(f.GetDefault(), 5);
  EXPECT_EQ(f.Toggle(4), 1);
  EXPECT_EQ(f.Reset(), 5);

  EXPECT_EQ(f.SetDefault(0x30), 0x30);
  // Changing the default leaves the value alone until Reset.
  EXPECT_EQ(f.Get(), 5);
  EXPECT_EQ(f.Reset(), 0x30);
  EXPECT_EQ(f.AddDefault(1), 0x31);

  // 0xF0 & 0x3C is 0x30, and the value becomes exactly that.
  EXPECT_EQ(f.SetMasked(0xF0, 0x3C), 0x30);
  EXPECT_EQ(f.Set(0), 0x30);
  EXPECT_EQ(f.Clear(0), 0x30);
  EXPECT_EQ(f | 1, 0x31);
  EXPECT_EQ(f.Get(), 0x30);
  EXPECT_EQ(f & 0x10, 0x10);
  EXPECT_EQ(f.Test(1), 0);
  EXPECT_EQ(f.Clear(0x10), 0x20);
  EXPECT_EQ(f.And(0), 0);
  EXPECT_EQ(f = 7, 7);
  EXPECT_EQ(f |= 8, 15);
  EXPECT_EQ(f ^= 1, 14);
  EXPECT_EQ(f &= 6, 6);
  EXPECT_EQ(f.Value(), 6);
}

// The operator forms go through the named operations.
struct CountingFlag : FLAG {
  int sets = 0;
  int Set(const int& m) override {
    ++sets;
    return FLAG::Set(m);
  }
};

TEST(FLAG, OperatorFormsCallNamedTwins) {
  CountingFlag f;
  f |= 2;
  EXPECT_EQ(f.sets, 1);
  EXPECT_EQ(f.Get(), 2);
}

}  // namespace
