// The robot factory: the shared click clock, the leg choice, joints that
// lack an angle, the robot type, the body re-applied, the robot reshaped at
// once, and closing when the robot is gone.
#include <cmath>

#include "dorvin/factorydlg.h"
#include "dorvin/tests/robotregistry.h"
#include "rbmain/robotall.h"
#include "rbmain/tests/robotstandins.h"
#include "rbmain/tests/robotview.h"

using namespace dlgbtest;

namespace {

// Drives the robot factory dialog by pressing its buttons and checks what a press leaves in the
// robot's values and the dialog's texts. The dialog's clock reads this variable, so a test picks
// the step by moving it: a press in the same second as the one before steps ten times as far.
// SetUp installs that clock before it opens the dialog on the robot in slot 0, and TearDown puts
// the system clock back. One longer test compares the pressed robot with a second one built from
// the same values.
time_t fakeNow = 1000;
time_t FakeNow() { return fakeNow; }

constexpr double Deg = 3.141592654 / 180;

class FactoryTest : public RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    robot = AddRobot(client, 0);
    fakeNow = 1000;
    // The fake clock goes in before the dialog opens, so the set-up is recorded at 1000 and a
    // press at 1000 already counts as the same second.
    FactorDialog::Clock.Now = FakeNow;
    dlg = OpenFactorDialog(&parent, &client, FACTDLG_TEMPLATE, &holder, nullptr);
    ASSERT_TRUE(dlg);
    holder.Set(dlg, 0);
    ASSERT_TRUE(dlg->Create());
    fakeNow = 2000;  // later presses are slow unless a test says otherwise
  }
  void TearDown() override {
    FactorDialog::Clock.Now = FactorClickClock::SystemNow;
    RegistryTest::TearDown();
  }
  // Takes n from 0 to 2. The dialog numbers the parts differently: its link number is n + 2 and
  // its joint number n + 1, so n = 2 is Link 4 and Joint 3.
  RealLink* LinkOf(bool right, unsigned n) {
    return (right ? robot->GetRightLeg() : robot->GetLeftLeg())->GetRealLink(n);
  }

  Bird_Man_Robot* robot = nullptr;
  FactorDialog* dlg = nullptr;
};

TEST_F(FactoryTest, PressesInOneClockSecondTakeTheFastStep) {
  fakeNow = 1000;  // the second of the set-up: already fast
  double x = robot->InitBodySize.x;
  Click(dlg, 106);
  EXPECT_DOUBLE_EQ(robot->InitBodySize.x, x + 10);
  fakeNow = 1003;
  Click(dlg, 106);
  EXPECT_DOUBLE_EQ(robot->InitBodySize.x, x + 11);
  Click(dlg, 200);  // another button, same second: fast, and down
  EXPECT_DOUBLE_EQ(robot->InitBodySize.x, x + 11);
  fakeNow = 1004;
  Click(dlg, 107);
  EXPECT_DOUBLE_EQ(robot->InitBodySize.x, x + 10);
  EXPECT_EQ(FactorDialog::Clock.Previous, 1003);
  EXPECT_EQ(FactorDialog::Clock.Latest, 1004);
  char shown[32];
  snprintf(shown, sizeof shown, "%5.5f", x + 10);
  EXPECT_EQ(ItemText(dlg, 104), shown);
}

TEST_F(FactoryTest, LegChoiceSaysWhichLegsStep) {
  struct Case {
    int radio;
    double left, right;
  } cases[] = {{FACTDLG_BOTH, 101, 121}, {FACTDLG_LEFT, 101, 120}, {FACTDLG_RIGHT, 100, 121}};
  // Each round restores both lengths and moves the clock on, so the step is 1: with both legs
  // chosen 100 becomes 101 and 120 becomes 121, and with one leg chosen the other keeps its
  // length.
  for (const Case& c : cases) {
    LinkOf(false, 2)->Length = 100;
    LinkOf(true, 2)->Length = 120;
    Click(dlg, c.radio);
    fakeNow += 5;
    Click(dlg, 126);  // Link 4 length up
    EXPECT_DOUBLE_EQ(LinkOf(false, 2)->Length, c.left) << c.radio;
    EXPECT_DOUBLE_EQ(LinkOf(true, 2)->Length, c.right) << c.radio;
  }
}

TEST_F(FactoryTest, EditsShowTheRightLegOnlyWhenItIsChosen) {
  // The values are written without the dialog's knowledge; the press on a leg choice brings them
  // into the edits. With both legs chosen the edits show the left leg.
  robot->InitLeftClotchPoint.x = 11;
  robot->InitRightClotchPoint.x = 22;
  LinkOf(false, 0)->Weight = 3;
  LinkOf(true, 0)->Weight = 4;
  struct Case {
    int radio;
    const char *hip, *weight;
  } cases[] = {{FACTDLG_RIGHT, "22.00000", "4.00000"}, {FACTDLG_LEFT, "11.00000", "3.00000"},
               {FACTDLG_BOTH, "11.00000", "3.00000"}};
  for (const Case& c : cases) {
    Click(dlg, c.radio);
    EXPECT_EQ(ItemText(dlg, 176), c.hip) << c.radio;
    EXPECT_EQ(ItemText(dlg, 171), c.weight) << c.radio;
    EXPECT_TRUE(Checked(dlg, c.radio));
  }
}

TEST_F(FactoryTest, JointAnglesStepInDegreesAndMissingAnglesChangeNothing) {
  RealLink* knee = LinkOf(false, 1);
  ASSERT_FALSE(knee->InRange(1));  // Joint 2 has no roll
  Click(dlg, FACTDLG_RIGHT);
  std::string shown = ItemText(dlg, 158);
  // The time is 2000 here, so a press that was recorded would move Latest from 1500 to 2000. A
  // button whose angle is missing leaves the clock alone too.
  FactorDialog::Clock.Latest = 1500;
  Click(dlg, 159);
  Click(dlg, 160);
  EXPECT_EQ(FactorDialog::Clock.Latest, 1500);
  EXPECT_EQ(ItemText(dlg, 158), shown);

  Click(dlg, FACTDLG_BOTH);
  ASSERT_TRUE(LinkOf(false, 2)->InRange(0));
  double left = LinkOf(false, 2)->GetInitData(0), right = LinkOf(true, 2)->GetInitData(0);
  Click(dlg, 136);  // Joint 3 pitch up, slow: 1 degree
  EXPECT_NEAR(LinkOf(false, 2)->GetInitData(0), left + Deg, 1e-12);
  EXPECT_NEAR(LinkOf(true, 2)->GetInitData(0), right + Deg, 1e-12);
  char expect[32];
  // The robot keeps radians and the edit shows degrees. The factor is the reciprocal of the
  // rounded pi used in Deg, so the five decimals agree.
  snprintf(expect, sizeof expect, "%5.5f", (left + Deg) * 180 * 0.318309886142228);
  EXPECT_EQ(ItemText(dlg, 134), expect);
}

TEST_F(FactoryTest, HipRowsFollowTheLegChoiceAndHipAnglesStepByADegree) {
  Click(dlg, FACTDLG_LEFT);
  double leftY = robot->InitLeftClotchPoint.y, rightY = robot->InitRightClotchPoint.y;
  Click(dlg, 182);  // hip point y down
  EXPECT_DOUBLE_EQ(robot->InitLeftClotchPoint.y, leftY - 1);
  EXPECT_DOUBLE_EQ(robot->InitRightClotchPoint.y, rightY);
  double pitch = robot->LeftClotchPRY.z, roll = robot->LeftClotchPRY.x;
  fakeNow += 5;
  Click(dlg, 116);  // hip pitch up: the z component
  EXPECT_NEAR(robot->LeftClotchPRY.z, pitch + Deg, 1e-12);
  EXPECT_DOUBLE_EQ(robot->LeftClotchPRY.x, roll);
}

TEST_F(FactoryTest, EveryStepReappliesTheBody) {
  Body* body = robot->GetBody();
  ASSERT_TRUE(body);
  Click(dlg, 109);  // body y up
  Click(dlg, 199);  // mass up
  fakeNow += 5;
  Click(dlg, 184);  // hip point z up (both legs)
  EXPECT_DOUBLE_EQ(body->size.y, robot->InitBodySize.y);
  EXPECT_DOUBLE_EQ(body->Mass, robot->InitBodyMass);
  EXPECT_DOUBLE_EQ(body->LeftClotchPoint.z, robot->InitLeftClotchPoint.z);
  EXPECT_DOUBLE_EQ(body->RightClotchPoint.z, robot->InitRightClotchPoint.z);
  // Nothing bounds a value.
  robot->InitBodyMass = 0.5;
  // In a new second the step is 1, which takes 0.5 to -0.5.
  fakeNow += 5;
  Click(dlg, 200);
  EXPECT_DOUBLE_EQ(robot->InitBodyMass, -0.5);
  EXPECT_EQ(ItemText(dlg, 198), "-0.50000");
}

// The robot's values the factory changes, and its pose, copied from one robot
// to another.
void CopyValues(Bird_Man_Robot& from, Bird_Man_Robot& to) {
  // Carries over values only: the receiving robot needs a Setup afterwards to be built from them,
  // and its joint angles come with CopyPose.
  to.InitBodySize = from.InitBodySize;
  to.InitBodyMass = from.InitBodyMass;
  to.InitLeftClotchPoint = from.InitLeftClotchPoint;
  to.InitRightClotchPoint = from.InitRightClotchPoint;
  to.LeftClotchPRY = from.LeftClotchPRY;
  to.RightClotchPRY = from.RightClotchPRY;
  for (bool right : {false, true})
    for (unsigned n = 0; n < 3; ++n) {
      RealLink& a = *(right ? from.GetRightLeg() : from.GetLeftLeg())->GetRealLink(n);
      RealLink& b = *(right ? to.GetRightLeg() : to.GetLeftLeg())->GetRealLink(n);
      b.SetLength(a.Length);
      b.Width = a.Width;
      b.Weight = a.Weight;
    }
}

void CopyPose(Bird_Man_Robot& from, Bird_Man_Robot& to) {
  constexpr int32_t pivots = RB_LEFTPIVOT | RB_RIGHTPIVOT;
  // The pivot bits are cleared before they are set, because Set only adds bits: copying a left
  // pivot to a robot on its right one would otherwise leave both set. The two valid bits are
  // cleared so that nothing kept from the old pose passes as current.
  to.GetBodyFlag().Clear(pivots | RB_HIPVALID | RB_BODYVALID);
  to.GetBodyFlag().Set(from.GetBodyFlag().Get() & pivots);
  for (bool right : {false, true})
    for (unsigned n = 0; n < 3; ++n) {
      RealLink& a = *(right ? from.GetRightLeg() : from.GetLeftLeg())->GetRealLink(n);
      RealLink& b = *(right ? to.GetRightLeg() : to.GetLeftLeg())->GetRealLink(n);
      const double* d = a.Data.Get();
      // The counts bound the loops, so an angle the link lacks is neither read nor written: a link
      // with Roll_no 0 skips the second loop.
      for (unsigned i = 0; i < a.Pitch_no; ++i) b.P(d[a.p(i)], i);
      for (unsigned i = 0; i < a.Roll_no; ++i) b.R(d[a.r(i)], i);
      for (unsigned i = 0; i < a.Yaw_no; ++i) b.Y(d[a.y(i)], i);
    }
  // The pivot leg is asked for after the pivot bits are copied, and SetupMatrix runs once the
  // angles and the shift are in place. GetMassPoint is called for its effect alone; its result is
  // dropped.
  to.GetPivotLeg()->SetShift(from.GetPivotLeg()->Shift);
  to.SetupMatrix();
  to.GetMassPoint(true);
}

void ExpectSamePlace(const vctr3& a, const vctr3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-9) << what;
  EXPECT_NEAR(a.y, b.y, 1e-9) << what;
  EXPECT_NEAR(a.z, b.z, 1e-9) << what;
}

// A press reshapes the walking robot at once: its next frame, the feet, the
// hips (the legs' tops), the mass point and the picture, is that of a robot
// built with the new values and set in the same pose; and the robot walks on
// with the new shape.
TEST_F(FactoryTest, APressReshapesTheRobotAtOnce) {
  struct Row {
    const char* name;
    int up;
    bool shape;  // false: a weight, which moves only the mass point, by less than a pixel
  };
  const Row rows[] = {
      {"link 4 length", 126, true},  {"link 3 length", 146, true},  {"link 2 length", 166, true},
      {"link 4 width", 129, true},   {"link 3 width", 149, true},   {"link 2 width", 169, true},
      {"link 4 weight", 132, false}, {"link 3 weight", 152, false}, {"link 2 weight", 172, false},
      {"hip point x", 178, true},    {"hip point y", 181, true},    {"hip point z", 184, true},
      {"hip pitch", 116, true},      {"hip roll", 119, true},       {"hip yaw", 122, true},
  };
  const struct {
    const char* name;
    int radio;
  } legs[] = {{"left", FACTDLG_LEFT}, {"right", FACTDLG_RIGHT}, {"both", FACTDLG_BOTH}};
  // Both robots draw with the same bits, as their pictures are compared pixel by pixel. The
  // direction and step marks are off, since the built robot has taken no steps of its own.
  constexpr int32_t kShown = RB_DRAW_MASS | RB_DRAW_PARTMASS;
  constexpr int32_t kWalkShown = RB_DRAW_DIRECTION | RB_DRAW_STEP;
  robottest::RobotView view(160, 160, false);
  ASSERT_TRUE(view.Open());
  robottest::RobotChild child;
  // The 15 rows and 3 leg choices make 45 rounds, each with a fresh robot but all with the one
  // dialog.
  for (const Row& row : rows)
    for (const auto& leg : legs) {
      SCOPED_TRACE(std::string(row.name) + ", " + leg.name);
      // The open dialog goes on with the new robot in slot 0. No button may be pressed while the
      // slot is empty, since such a press closes the dialog.
      client.PtRobots[0].Delete();
      robot = AddRobot(client, 0);
      robot->PtRoboChild.Set(&child, 0);
      robot->SetDirection(vctr3(20, 0, 0, 1));
      for (int t = 0; t < 70; ++t) robot->Step(child.timer);
      robot->GetBodyFlag().Set(kShown);
      robot->GetBodyFlag().Clear(kWalkShown);
      // The view is aimed once a round, so the pictures before and after the presses and that of
      // the built robot share one viewpoint.
      const vctr3 look = robot->GetMassPoint(false);
      view.Aim(look, vctr3(900, 300, -1300));
      auto picture = [&](BipedRobot& r) {
        view.Frame([&](Display& d) { DrawBipedRobot(d, r); });
        return view.Pixels();
      };
      const std::vector<COLORREF> before = picture(*robot);
      const vctr3 massPoint = robot->GetMassPoint(false);

      Click(dlg, leg.radio);
      // Five presses, as a user steps a value: 1, then 10 at a time.
      FactorDialog::Clock.Latest = 0;
      // Latest is 0, so the first press is slow; holding the clock at the recorded second makes
      // the other four fast: 1 + 4 * 10 = 41 in all, or 41 degrees for a hip angle.
      for (int i = 0; i < 5; ++i) {
        Click(dlg, row.up);
        fakeNow = FactorDialog::Clock.Latest;
      }
      fakeNow += 5;

      Bird_Man_Robot* built = AddRobot(client, 1);
      built->GetBodyFlag().Set(kShown);
      built->GetBodyFlag().Clear(kWalkShown);
      // The order matters: Setup builds the robot from the copied values, and CopyPose then puts
      // it in the walking robot's pose.
      CopyValues(*robot, *built);
      built->Setup();
      CopyPose(*robot, *built);
      ExpectSamePlace(robot->GetLeftFootPoint(), built->GetLeftFootPoint(), "left foot");
      ExpectSamePlace(robot->GetRightFootPoint(), built->GetRightFootPoint(), "right foot");
      ExpectSamePlace(robot->GetLeftLeg()->GetTopTopMatrix().bottom(),
                      built->GetLeftLeg()->GetTopTopMatrix().bottom(), "left hip");
      ExpectSamePlace(robot->GetRightLeg()->GetTopTopMatrix().bottom(),
                      built->GetRightLeg()->GetTopTopMatrix().bottom(), "right hip");
      ExpectSamePlace(robot->GetMassPoint(false), built->GetMassPoint(false), "mass point");
      const std::vector<COLORREF> after = picture(*robot);
      if (row.shape) {
        EXPECT_TRUE(after != before) << "the picture";
      } else {
        EXPECT_GT((robot->GetMassPoint(false) - massPoint).norm(), 0.1) << "the mass point";
      }
      EXPECT_TRUE(after == picture(*built)) << "the picture";

      // Walking on, the robot's kept frames stay those a robot built at its
      // pose has.
      for (int t = 0; t < 30; ++t) robot->Step(child.timer);
      // Only the pose is copied again. The built robot keeps the shape it was given above, so a
      // walk that fell back to an old length or hip point would show as a different hip.
      CopyPose(*robot, *built);
      ExpectSamePlace(robot->GetLeftLeg()->GetTopTopMatrix().bottom(),
                      built->GetLeftLeg()->GetTopTopMatrix().bottom(), "left hip, walking");
      ExpectSamePlace(robot->GetRightLeg()->GetTopTopMatrix().bottom(),
                      built->GetRightLeg()->GetTopTopMatrix().bottom(), "right hip, walking");
      client.PtRobots[1].Delete();
    }
}

TEST_F(FactoryTest, TypeButtonsSwapTheTypeBitsOnceSetUp) {
  EXPECT_TRUE(Checked(dlg, FACTDLG_BIRD));
  Click(dlg, FACTDLG_HUMAN);
  EXPECT_TRUE(robot->GetBodyFlag().Test(RB_HUMAN));
  EXPECT_FALSE(robot->GetBodyFlag().Test(RB_BIRD));
  Click(dlg, FACTDLG_BIRD);
  EXPECT_TRUE(robot->GetBodyFlag().Test(RB_BIRD));
  EXPECT_FALSE(robot->GetBodyFlag().Test(RB_HUMAN));
  // Ready is static and shared by the factories, so it must be true again before the next test.
  FactorDialog::Ready = false;  // as while another factory is being set up
  Click(dlg, FACTDLG_HUMAN);
  EXPECT_FALSE(robot->GetBodyFlag().Test(RB_HUMAN));
  FactorDialog::Ready = true;
}

TEST_F(FactoryTest, AnEditTheUserTypedInKeepsItsText) {
  auto* edit = dynamic_cast<TEdit*>(TWindow::FromHWND(dlg->GetDlgItem(104)));
  ASSERT_TRUE(edit);
  edit->SetText("typed");
  edit->SetModify(true);
  Click(dlg, 106);
  EXPECT_EQ(ItemText(dlg, 104), "typed");
}

TEST_F(FactoryTest, ClosesWhenItsRobotIsGone) {
  client.PtRobots[0].Delete();
  robottest::Boxes().Push(IDOK);  // the press reaches the robot through its checked pointer
  Click(dlg, 106);
  ASSERT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_NE(robottest::Boxes().Boxes()[0].text.find("BRdorvin\\factrdlg"), std::string::npos);
  EXPECT_FALSE(holder.Valid());
  EXPECT_FALSE(dlg->IsWindow());
}

TEST_F(FactoryTest, AHumanRobotShowsHumanAtSetUp) {
  AddRobot(client, 1, RB_HUMAN);
  client.CurrentRobot = 1;
  // The first dialog is still in holder, so this one needs a pointer of its own. Closing the
  // dialog empties it before it goes out of scope.
  PPTRW<TDialog> second;
  FactorDialog* d = OpenFactorDialog(&parent, &client, FACTDLG_TEMPLATE, &second, nullptr);
  second.Set(d, 0);
  ASSERT_TRUE(d->Create());
  EXPECT_TRUE(Checked(d, FACTDLG_HUMAN));
  EXPECT_FALSE(Checked(d, FACTDLG_BIRD));
  EXPECT_TRUE(Checked(d, FACTDLG_BOTH));
  d->CloseWindow(IDCANCEL);
  EXPECT_FALSE(second.Valid());
}

}  // namespace
