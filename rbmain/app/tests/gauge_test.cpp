// The start-up gauge: one mark per eight steps, redrawn on every ninth
// message, back to empty after 200.
#include <gtest/gtest.h>

#include <string>

#include "rbmain/app/robotapp.h"

namespace {

// The text is always Marks squares long: Bar(1) is one ■ and then only □.
std::string Bar(int full) {
  std::string text;
  for (int i = 0; i < MatorDialog::Marks; ++i) text += i < full ? "■" : "□";
  return text;
}

TEST(MatorDialog, GainsOneMarkPerEightStepsAndStartsOverAfterTwoHundred) {
  MatorDialog gauge(nullptr);
  EXPECT_EQ(gauge.Text(), Bar(0));
  for (int i = 0; i < 8; ++i) gauge.Step();
  EXPECT_EQ(gauge.Text(), Bar(0)) << "unchanged after eight messages";
  gauge.Step();
  EXPECT_EQ(gauge.Text(), Bar(1));
  // Here i counts the steps already taken, so nine more, 9 to 17, make eighteen.
  for (int i = 9; i < 18; ++i) gauge.Step();
  EXPECT_EQ(gauge.Text(), Bar(2));
  for (int i = 18; i < 200; ++i) gauge.Step();
  EXPECT_EQ(gauge.StepCount, 200);
  // The count reaches 200 and stays there until this 201st step.
  gauge.Step();
  EXPECT_EQ(gauge.StepCount, 0);
}

TEST(MatorDialog, StepsThroughItsMessageWhileItsWindowLives) {
  MatorDialog gauge(nullptr);
  ASSERT_TRUE(gauge.Create());
  // Fewer than nine would prove nothing: after eight steps the text still equals Bar(0).
  for (int i = 0; i < 9; ++i) gauge.SendMessage(103);
  ASSERT_NE(gauge.inimater.GetRaw(), nullptr);
  EXPECT_EQ(gauge.inimater.GetRaw()->GetText(), Bar(1));
  gauge.Destroy();
}

}  // namespace
