// The walking-coefficient dialog: buttons change the right element by the
// step (of every robot in multi-operation mode), the matrices show after
// the posted refresh, the vectors follow every frame.
#include "dorvin/walkcoefdlg.h"

#include <gtest/gtest.h>

#include <string>

#include "dorvin/tests/monitorfixture.h"
#include "idlg/rwmsg.h"

namespace {

using dorvintest::Monitors;

// Tests prepare their robot first and then call Open, because the matrices are read when the
// dialog is created and after that only on request. The holder follows the dialog, so a test can
// see that closing it has cleared the pointer.
class WalkCoef : public Monitors {
 protected:
  // The holder is set before Create. The dialog is returned even when Create fails, which is why
  // tests check HWindow as well as the pointer.
  WTCDialog* Open() {
    WTCDialog* d = OpenWTCDialog(view, client, 413, 0.02, &holder);
    if (d) holder.set(d, 0);
    if (d) d->Create();
    return d;
  }
  void Press(WTCDialog* d, int id) {
    dynamic_cast<TButton*>(d->GetControl(id))->Click();
    app.PumpWaitingMessages();  // the matrix refresh is posted
  }
  std::string Field(WTCDialog* d, int id) { return dynamic_cast<TStatic*>(d->GetControl(id))->GetText(); }
  ProtectPtr holder{"holder"};
};

// Three presses of 0.02 take the element from 1.0 to 1.06.
TEST_F(WalkCoef, UpButtonsAddTheStepAndTheMatrixShowsAfterwards) {
  Bird_Man_Robot* robot = first;
  robot->MassPointMx.m[0][0] = 1.0;
  WTCDialog* d = Open();
  ASSERT_TRUE(d && d->HWindow);
  EXPECT_EQ(Field(d, 1), "1.00000");
  for (int i = 0; i < 3; ++i) Press(d, 65);
  EXPECT_NEAR(robot->MassPointMx.m[0][0], 1.06, 1e-12);
  EXPECT_EQ(Field(d, 1), "1.06000");
}

// The ids run row by row, 16 to a matrix, and the down buttons lie 48 above the up buttons. Button
// 103 is 65 + 2 * 16 + 6, so it is row 1, column 2 of the third matrix; 135 is 65 + 48 + 16 + 6,
// the same place in the second, downwards.
TEST_F(WalkCoef, EachButtonReachesItsOwnElement) {
  Bird_Man_Robot* robot = first;
  WTCDialog* d = Open();
  ASSERT_TRUE(d && d->HWindow);
  struct Case {
    int button;
    matrix44 Walk::*matrix;
    int i, j;
    double delta;
  } cases[] = {
      {65, &Walk::MassPointMx, 0, 0, +0.02},     {80, &Walk::MassPointMx, 3, 3, +0.02},
      {81, &Walk::MassVelosityMx, 0, 0, +0.02},  {103, &Walk::DirectionMx, 1, 2, +0.02},
      {113, &Walk::MassPointMx, 0, 0, -0.02},    {135, &Walk::MassVelosityMx, 1, 2, -0.02},
      {145, &Walk::DirectionMx, 0, 0, -0.02},    {160, &Walk::DirectionMx, 3, 3, -0.02},
  };
  for (const Case& c : cases) {
    // A copy, since the press changes the robot's own matrix. All 16 elements are compared, so a
    // button that also moves a neighbour fails.
    matrix44 before = (*robot).*c.matrix;
    Press(d, c.button);
    const matrix44& after = (*robot).*c.matrix;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        EXPECT_NEAR(after.m[i][j] - before.m[i][j], i == c.i && j == c.j ? c.delta : 0.0, 1e-12)
            << "button " << c.button << " element " << i << j;
  }
}

// The first press lowers all three robots by 0.02. With the mode off, the second reaches only the
// robot in slot 3, which ends 0.04 down while the first robot stays at 0.02.
TEST_F(WalkCoef, MultiOperationChangesEveryRobotAndSkipsEmptySlots) {
  Bird_Man_Robot* robots[] = {first, AddRobot(3), AddRobot(7)};
  client->CurrentRobot = 3;
  double before[3];
  for (int k = 0; k < 3; ++k) before[k] = robots[k]->DirectionMx.m[0][0];
  WTCDialog* d = Open();
  ASSERT_TRUE(d && d->HWindow);
  client->MutiOperate = 1;
  Press(d, 145);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(robots[k]->DirectionMx.m[0][0], before[k] - 0.02, 1e-12);
  client->MutiOperate = 0;
  Press(d, 145);
  EXPECT_NEAR(robots[0]->DirectionMx.m[0][0], before[0] - 0.02, 1e-12);
  EXPECT_NEAR(robots[1]->DirectionMx.m[0][0], before[1] - 0.04, 1e-12);
}

TEST_F(WalkCoef, VectorsFollowEveryFrameMatricesOnlyOnRequest) {
  Bird_Man_Robot* robot = first;
  WTCDialog* d = Open();
  ASSERT_TRUE(d && d->HWindow);
  robot->Direction = vctr3(1, 2, 3, 0.5);
  robot->StepV = vctr3(-4, 0, 9, 1);
  // Row 2, column 1 shows in field 1 + 2 * 4 + 1 = 10. The frame refresh leaves that field alone;
  // GetEdit brings in the 42.
  robot->MassPointMx.m[2][1] = 42;
  d->SendMessage(RWM_SETUPEDIT, 0, 0);
  EXPECT_EQ(Field(d, 57), "1.00000");
  EXPECT_EQ(Field(d, 59), "3.00000");
  EXPECT_EQ(Field(d, 60), "0.50000");
  EXPECT_EQ(Field(d, 61), "-4.00000");
  EXPECT_EQ(Field(d, 63), "9.00000");
  EXPECT_NE(Field(d, 10), "42.00000");
  d->GetEdit();
  EXPECT_EQ(Field(d, 10), "42.00000");
}

// Slot 5 holds no robot. The press must not fall back on the first robot, and closing must still
// clear the holder.
TEST_F(WalkCoef, AnEmptyFocusedSlotShowsAndChangesNothingWithoutABox) {
  client->CurrentRobot = 5;
  const matrix44 before = first->MassPointMx;
  WTCDialog* d = Open();
  ASSERT_TRUE(d && d->HWindow);
  d->SendMessage(RWM_SETUPEDIT, 0, 0);
  Press(d, 65);
  EXPECT_EQ(first->MassPointMx.m[0][0], before.m[0][0]);
  EXPECT_TRUE(robottest::Boxes().Boxes().empty());
  d->CloseWindow();
  EXPECT_FALSE(holder.Valid());
}

TEST_F(WalkCoef, RefreshByTheFreeFunction) {
  Bird_Man_Robot* robot = first;
  WTCDialog* d = Open();
  ASSERT_TRUE(d && d->HWindow);
  robot->MassVelosityMx.m[0][0] = -3;
  EXPECT_TRUE(WTCD_WMSetupMx(d));
  EXPECT_EQ(Field(d, 17), "-3.00000");
  // The answer is queued before the null call, which reports its argument in exactly one box.
  robottest::Boxes().Push(IDOK);
  EXPECT_FALSE(WTCD_WMSetupMx(nullptr));
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_NE(robottest::Boxes().Boxes()[0].text.find("ptdlg"), std::string::npos);
}

}  // namespace
