// The numeric field: shown through its format, left alone while the user
// types, read back as a number.
#include <gtest/gtest.h>

#include "idlg/editvalu.h"
#include "idlg/tests/dlgtestkit.h"
#include "platform/testing/testing.h"

namespace {

class EditValu : public ::testing::Test {
 protected:
  void SetUp() override {
    dlgtest::RegisterTestDialog();
    dialog = new TDialog(nullptr, dlgtest::TestDlg);
    edit = new TEditValu(dialog, dlgtest::TestEdit, "%5.5f", 32);
    ASSERT_TRUE(dialog->Create());
  }
  void TearDown() override { delete dialog; }
  // What the user's typing leaves: the text and the modified flag.
  void Type(const char* text) {
    edit->SetText(text);
    edit->SetModify(true);
  }
  TDialog* dialog = nullptr;
  TEditValu* edit = nullptr;
};

TEST_F(EditValu, ShowsTheValueThroughItsFormat) {
  EXPECT_TRUE(edit->SetValu(1.5));
  EXPECT_EQ(edit->GetText(), "1.50000");
  EXPECT_STREQ(edit->SetFormat("%.1f mm"), "%.1f mm");
  EXPECT_TRUE(edit->SetValu(-2.25));
  EXPECT_EQ(edit->GetText(), "-2.2 mm");
}

TEST_F(EditValu, TypedTextSurvivesRefreshesUntilItIsRead) {
  Type("12abc");
  EXPECT_TRUE(edit->SetValu(3.0));
  EXPECT_EQ(edit->GetText(), "12abc");
  EXPECT_DOUBLE_EQ(edit->GetValu(), 12.0);
  EXPECT_TRUE(edit->SetValu(3.0));
  EXPECT_EQ(edit->GetText(), "3.00000");
  Type("0.5");
  EXPECT_DOUBLE_EQ(edit->GetValu(), 0.5);
}

// A comma where the decimal point would be, as a German desktop writes
// numbers, is the decimal sign: never the whole part alone.
TEST_F(EditValu, ADecimalCommaIsTheDecimalSign) {
  const struct {
    const char* typed;
    double want;
  } cases[] = {
      {"250,5", 250.5}, {"-0,25", -0.25}, {"1,5e2", 150.0}, {"250.5", 250.5},
      {"1.5,5", 1.5},   {",5", 0.0},     {"12,abc", 12.0},
  };
  for (const auto& c : cases) {
    Type(c.typed);
    EXPECT_DOUBLE_EQ(edit->GetValu(), c.want) << c.typed;
  }
}

TEST_F(EditValu, AnEmptyFieldReadsAsZeroWithALogLineOnly) {
  Type("");
  EXPECT_DOUBLE_EQ(edit->GetValu(), 0.0);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
}

TEST_F(EditValu, AHugeNumberNeverOverrunsTheField) {
  EXPECT_TRUE(edit->SetValu(1e30));  // 37 characters with "%5.5f"
  EXPECT_EQ(edit->GetText(), "1e+30");
  EXPECT_TRUE(edit->SetValu(1e300));
  EXPECT_LT(edit->GetText().size(), TEDITVALULEN);
  EXPECT_DOUBLE_EQ(edit->GetValu(), 1e300);
}

TEST_F(EditValu, AFormatLongerThanTheBufferIsRefused) {
  EXPECT_EQ(edit->SetFormat("%5.5f and a very long tail of words"), nullptr);
  EXPECT_TRUE(edit->SetValu(1.5));
  EXPECT_EQ(edit->GetText(), "1.50000");
}

}  // namespace
