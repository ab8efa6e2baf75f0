// The fixture that keeps the settings as every test found them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/testing/testing.h"
#include "rbmain/tests/robotstandins.h"
#include "sstr/sstr.h"

namespace robottest {

class RobotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = GetSettings();
    ResetSkip();
  }
  void TearDown() override { GetSettings() = saved_; }

 private:
  SettingsRecord saved_;
};

}  // namespace robottest
