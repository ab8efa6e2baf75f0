// Shared by the renderer tests: a fresh error file per test and its records.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "diagnostics/harlic.h"
#include "platform/testing/testing.h"

class ErrorFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    *DebagBoxFlag() = 0;
    Reopen();
  }
  // A fresh error file (renderers close it when they go).
  void Reopen() { no_ = SetupHarlic("GalvexTest", "gt"); }
  void TearDown() override { CloseHarlic(); }
  std::string ErrorFile() {
    GetHarlic().flush();
    return robottest::ReadFile("gt" + std::to_string(no_) + ".txt");
  }
  // The error file after its header (the header ends with the second rule).
  std::string Records() {
    std::string all = ErrorFile();
    std::string rule(75, '=');
    size_t second = all.find(rule, all.find(rule) + 75);
    return second == std::string::npos ? all : all.substr(second + 75);
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
  }
  int no_ = 0;
};
