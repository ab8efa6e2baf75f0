/*
 * Checks that a handle finds its object only in the table that issued it and only until it is
 * removed: null, foreign and removed handles find nothing, and a number no table gave out is no
 * window.
 */
#include <gtest/gtest.h>

#include "platform/base/handles.h"

namespace {

TEST(Handles, StaleForeignAndNullHandlesAreRefused) {
  platform::HandleTable<int, HWND> windows(platform::HandleKind::Window);
  platform::HandleTable<int, HDC> dcs(platform::HandleKind::DC);
  int a = 1, b = 2;
  HWND ha = windows.Add(&a);
  EXPECT_EQ(windows.Find(ha), &a);
  EXPECT_EQ(windows.Find(nullptr), nullptr);
  EXPECT_EQ(dcs.Find(reinterpret_cast<HDC>(ha)), nullptr);  // a window handle is no DC
  EXPECT_TRUE(windows.Remove(ha));
  EXPECT_FALSE(windows.Remove(ha));
  HWND hb = windows.Add(&b);  // reuses the slot with a new generation
  EXPECT_NE(ha, hb);
  EXPECT_EQ(windows.Find(ha), nullptr);
  EXPECT_EQ(windows.Find(hb), &b);
  EXPECT_FALSE(IsWindow(nullptr));
  EXPECT_FALSE(IsWindow(reinterpret_cast<HWND>(uintptr_t{12345})));
}

}  // namespace
