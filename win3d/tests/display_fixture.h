// A ready GDI Display drawing onto a recording DC, looking from (0, 0, -1000)
// at the origin with hScr 100: a point (x, y, 0) lands on (-x/10, y/10).
// Other areas' drawing tests use it with a display class of their own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnostics/harlic.h"
#include "platform/gdi/gdi.h"
#include "platform/testing/testing.h"
#include "win3d/display.h"

template <class D = Display>
class RecordingDisplayT : public ::testing::Test {
 protected:
  void SetUp() override {
    *DebagBoxFlag() = 0;
    no_ = SetupHarlic("DisplayTest", "dt");
    ASSERT_TRUE(d.Init(nullptr));
    d.SetEyeLook(vctr3(0, 0, -1000), vctr3(0, 0, 0), 0);
    dc = platform::CreateRecordingDC(400, 300);
    d.SetHDC(dc);
  }
  void TearDown() override {
    CloseHarlic();
    DeleteDC(dc);
  }
  std::string Records() {
    GetHarlic().flush();
    return robottest::ReadFile("dt" + std::to_string(no_) + ".txt");
  }
  // The recorded calls of the given names.
  std::vector<platform::GdiCall> Calls(std::initializer_list<const char*> names = {"MoveToEx", "LineTo"}) {
    std::vector<platform::GdiCall> out;
    for (const auto& c : platform::Recorded(dc))
      for (const char* n : names)
        if (c.name == n) out.push_back(c);
    return out;
  }
  int Count(const char* name) { return static_cast<int>(Calls({name}).size()); }
  void Clear() { platform::ClearRecorded(dc); }

  D d;
  HDC dc = nullptr;
  int no_ = 0;
};

using RecordingDisplay = RecordingDisplayT<>;

inline platform::GdiCall Call(const char* name, std::vector<long long> args, std::string text = {}) {
  return platform::GdiCall{name, std::move(args), std::move(text)};
}
