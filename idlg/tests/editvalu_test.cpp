// The numeric field: shown through its format, left alone while the user
// types, read back as a number.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "idlg/editvalu.h"
#include "idlg/tests/dlgtestkit.h"
#include "platform/base/numtext.h"
#include "platform/testing/testing.h"
#include "platform/testing/uidriver.h"
#include "platform/window/keys.h"

namespace {

constexpr int kTwoFields = 9010;
constexpr int kOther = 9011;

// A dialog that keeps the notification codes its field sends.
class Listening : public TDialog {
 public:
  using TDialog::TDialog;
  std::vector<UINT> codes;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WM_COMMAND && LOWORD(wParam) == dlgtest::TestEdit) codes.push_back(HIWORD(wParam));
    return TDialog::WindowProc(msg, wParam, lParam);
  }
};

class EditValu : public ::testing::Test {
 protected:
  void SetUp() override {
    owl::RegisterDialog(kTwoFields, {"Test", "標準ゴシック", 9,
                                     {{dlgtest::TestEdit, owl::Ctl::Edit, "", 0, 0, 0},
                                      {kOther, owl::Ctl::Edit, "", 0, 1, 0}}});
    dialog = new Listening(nullptr, kTwoFields);
    edit = new TEditValu(dialog, dlgtest::TestEdit, "%5.5f", 32);
    ASSERT_TRUE(dialog->Create());
  }
  void TearDown() override { delete dialog; }
  void Type(const char* text) { robottest::TypeInto(edit->HWindow, text); }
  void Leave() { robottest::MoveFocusTo(dialog->GetDlgItem(kOther)); }
  void Enter() { robottest::PressKey(edit->HWindow, VK_RETURN); }
  // The two ways the user ends the typing in a field.
  struct End {
    const char* how;
    void (EditValu::*end)();
  };
  static constexpr End kEnds[] = {{"leaving the field", &EditValu::Leave}, {"Enter", &EditValu::Enter}};
  Listening* dialog = nullptr;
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
  EXPECT_FALSE(edit->TypedValu());  // nothing typed yet
  Type("12");
  EXPECT_TRUE(edit->SetValu(3.0));
  EXPECT_EQ(edit->GetText(), "12");
  EXPECT_DOUBLE_EQ(edit->GetValu(), 12.0);
  EXPECT_TRUE(edit->SetValu(3.0));
  EXPECT_EQ(edit->GetText(), "3.00000");
  Type("0,5");
  EXPECT_DOUBLE_EQ(edit->GetValu(), 0.5);
  // Read back, a text that is no number gives the value shown before it.
  Type("12abc");
  EXPECT_DOUBLE_EQ(edit->GetValu(), 0.5);
}

// Typed key by key, the whole text is one number, with a decimal point or
// a decimal comma, or there is none and the value shown before the typing
// stays in force; the field the user leaves, or takes with Enter, shows the
// value in force.
TEST_F(EditValu, TheWholeTypedTextIsOneNumberOrNone) {
  constexpr double kBefore = 7;
  const struct {
    const char* typed;
    std::optional<double> number;
  } cases[] = {
      {"250,5", 250.5}, {"777,5", 777.5},  {"-0,25", -0.25},   {"2,5e2", 250.0}, {"1,5E-1", 0.15},
      {"250.5", 250.5}, {" 12 ", 12.0},    {"+2.5", 2.5},      {",5", 0.5},      {"3,", 3.0},
      {"1.234,5", {}},  {"1,5,5", {}},     {"12,abc", {}},     {"12abc", {}},    {"abc", {}},
      {"-", {}},        {"-.", {}},        {",", {}},          {"1e", {}},       {"1e400", {}},
      {"-1e400", {}},   {"0x10", {}},      {"inf", {}},        {"nan", {}},      {"1 2", {}},
  };
  for (const End& e : kEnds)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.typed) + ", then " + e.how);
      ASSERT_TRUE(edit->SetValu(kBefore));
      Type(c.typed);
      EXPECT_EQ(edit->GetText(), c.typed);
      const double inForce = c.number.value_or(kBefore);
      EXPECT_EQ(edit->TypedValu(), inForce);
      (this->*e.end)();
      EXPECT_FALSE(edit->IsModified());
      EXPECT_EQ(edit->GetText(), platform::FormatNumber("%5.5f", inForce));
    }
}

// A field that only shows a value (nothing applies what is typed into it)
// shows that value again once the user leaves it or presses Enter, and the
// refreshes write it again; the next key typed holds them off again. The
// dialog hears that the typing ended.
TEST_F(EditValu, AFieldThatOnlyShowsGoesBackToItsValueWhenTheTypingEnds) {
  for (const End& e : kEnds) {
    SCOPED_TRACE(e.how);
    ASSERT_TRUE(edit->SetValu(2.5));
    Type("40");
    EXPECT_TRUE(edit->SetValu(3.0));  // refreshed while the user types
    EXPECT_EQ(edit->GetText(), "40");
    dialog->codes.clear();
    (this->*e.end)();
    EXPECT_EQ(std::count_if(dialog->codes.begin(), dialog->codes.end(), EndsTyping), 1);
    EXPECT_EQ(edit->GetText(), "3.00000");
    EXPECT_TRUE(edit->SetValu(4.0));
    EXPECT_EQ(edit->GetText(), "4.00000");
    Type("5");
    EXPECT_TRUE(edit->SetValu(6.0));
    EXPECT_EQ(edit->GetText(), "5");
    Leave();
  }
}

// A refresh leaves a field the user is in as the user has it: the text and
// the selection the user made stay until Enter or leaving the field, and a
// refresh that changes nothing rewrites nothing; the field the dialog gave
// the focus to follows its value.
TEST_F(EditValu, ARefreshLeavesTheSelectionOfTheUserAlone) {
  auto selection = [this] {
    int start = 0, end = 0;
    edit->GetSelection(start, end);
    return std::pair(start, end);
  };
  ASSERT_TRUE(edit->SetValu(1800));
  robottest::MoveFocusTo(edit->HWindow);
  ASSERT_TRUE(edit->SetValu(1801));
  EXPECT_EQ(edit->GetText(), "1801.00000") << "focused by the dialog, not by the user";
  for (const End& e : kEnds) {
    SCOPED_TRACE(e.how);
    robottest::MoveFocusTo(edit->HWindow);
    robottest::PressKey(edit->HWindow, VK_END);
    robottest::PressKey(edit->HWindow, VK_HOME, true);
    ASSERT_EQ(selection(), std::pair(0, 10));
    EXPECT_TRUE(edit->SetValu(1802));
    EXPECT_EQ(edit->GetText(), "1801.00000");
    EXPECT_EQ(selection(), std::pair(0, 10));
    (this->*e.end)();
    EXPECT_EQ(edit->GetText(), "1802.00000");
    EXPECT_TRUE(edit->SetValu(1801));
    EXPECT_EQ(edit->GetText(), "1801.00000");
  }
  // The program's own selection stays through a refresh of the same value.
  edit->SetSelection(0, 4);
  EXPECT_TRUE(edit->SetValu(1801));
  EXPECT_EQ(selection(), std::pair(0, 4));
}

TEST_F(EditValu, AnEmptyFieldReadsAsZeroWithALogLineOnly) {
  edit->SetText("");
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
