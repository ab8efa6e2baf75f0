// What the keyword-file tests share: the reader's box texts and a fixture
// that opens files as the system's loaders do.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/testing/testing.h"
#include "sstr/sstr.h"

namespace keytest {

inline const std::string kNotFound =
    "指定されたデータが見つかりません.\nデフォルトの値を使用します.\nキャンセル = スキップ";
inline const std::string kReadFailed =
    "データの読み取りに失敗しました.\nデフォルトの値を使用します.\nキャンセル = スキップ";
inline const std::string kBadRange = "設定値が不正です.\nコードをチェックしてください.\nキャンセル = スキップ";
inline const std::string kOutOfRange =
    "読み取ったデータが値域外です.\nデフォルトの値を使用します.\nキャンセル = スキップ";
// The per-component range box of vectors and matrices has no Cancel line.
inline const std::string kComponentOutOfRange = "読み取ったデータが値域外です.\nデフォルトの値を使用します.";

inline std::string G6(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

inline std::string BoxText(const std::string& file, const std::string& name, const std::string& v,
                           const std::string& min, const std::string& max, const std::string& def,
                           const std::string& comment) {
  return "ファイル      " + file + "\nデータ名      " + name + "\n読取値        " + v + "\n最少値        " + min + "\n最大値        " + max +
         "\nデフォルト値  " + def + "\n" + comment + "\n";
}

class KeyFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSkip(); }

  // Writes the file and opens it as the system's loaders do.
  std::istream& Open(const std::string& name, const std::string& text) {
    robottest::WriteFile(name, text);
    in_ = platform::OpenTextIn(name);
    EXPECT_TRUE(in_);
    return *in_;
  }

  const std::vector<platform::BoxRecord>& Boxes() { return robottest::Boxes().Boxes(); }

  std::unique_ptr<std::istream> in_;
};

}  // namespace keytest
