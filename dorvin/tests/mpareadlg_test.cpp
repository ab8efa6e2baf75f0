// The mass-point area dialog: size and offset buttons on one robot or on
// every robot, the shape and centre choices, and the buttons shown at set-up.
#include <algorithm>
#include <vector>

#include "dorvin/mpareadlg.h"
#include "dorvin/tests/robotregistry.h"
#include "rbmain/mparea.h"
#include "rbmain/robotall.h"

using namespace dlgbtest;

namespace {

// Presses the mass-point area dialog's buttons and reads the changes from the robots' areas.
// Robots stand in slots 0, 2 and 5 with 2 the current one, so a change to the current robot can be
// told from a change to every robot, and slot 3 is free for the case of no robot. The dialog heeds
// CurrentRobot and MutiOperate at the press, so tests may change them while it is open.
class AreaTest : public RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    for (int slot : {0, 2, 5}) AddRobot(client, slot);
    client.CurrentRobot = 2;
  }
  // The three offset steps differ, so a step taken from the wrong axis shows. All dialogs share
  // the one holder, so a test that opens several closes each before the next.
  MassPointArea* Open() {
    MassPointArea* d = OpenMassPointArea(&parent, &client, vctr3(20, 30, 40), MPADLG_TEMPLATE, &holder, nullptr);
    EXPECT_TRUE(d);
    holder.Set(d, 0);
    EXPECT_TRUE(d->Create());
    return d;
  }
  MPArea& Area(int slot) { return *client.PtRobots[slot].Get()->GetRobot()->PtMpArea.Get(); }
};

TEST_F(AreaTest, SizeButtonsScaleAndOffsetButtonsStepOneAxis) {
  MassPointArea* d = Open();
  struct Case {
    int up, down;
    bool size;
    double vctr3::*axis;
    double delta;  // size: the factor; offset: the step
  } cases[] = {
      {MPADLG_AREAXUP, MPADLG_AREAXDOWN, true, &vctr3::x, 1.2},
      {MPADLG_AREAYUP, MPADLG_AREAYDOWN, true, &vctr3::y, 1.2},
      {MPADLG_AREAZUP, MPADLG_AREAZDOWN, true, &vctr3::z, 1.2},
      {MPADLG_OFFSETFRONT, MPADLG_OFFSETBACK, false, &vctr3::x, 20},
      {MPADLG_OFFSETUP, MPADLG_OFFSETDOWN, false, &vctr3::y, 30},
      {MPADLG_OFFSETRIGHT, MPADLG_OFFSETLEFT, false, &vctr3::z, 40},
  };
  for (const Case& c : cases) {
    MPArea& area = Area(2);
    vctr3 before = c.size ? area.AreaSize : area.AreaOffset;
    Click(d, c.up);
    vctr3 after = c.size ? area.AreaSize : area.AreaOffset;
    // A size is multiplied by 1.2 on the way up and divided by it on the way down, which leads
    // back to the start but for rounding. An offset adds its own axis's step, 20, 30 or 40.
    EXPECT_DOUBLE_EQ(after.*c.axis, c.size ? before.*c.axis * c.delta : before.*c.axis + c.delta) << c.up;
    for (double vctr3::*other : {&vctr3::x, &vctr3::y, &vctr3::z}) {
      if (other != c.axis) {
        EXPECT_EQ(after.*other, before.*other) << c.up;
      }
    }
    Click(d, c.down);
    vctr3 back = c.size ? area.AreaSize : area.AreaOffset;
    EXPECT_NEAR(back.*c.axis, before.*c.axis, 1e-9) << c.down;
  }
  // Only the current robot changed.
  EXPECT_EQ(Area(0).AreaSize.x, Area(5).AreaSize.x);
}

TEST_F(AreaTest, MultiOperationChangesEveryRobotAndKeepsTheCurrentOne) {
  MassPointArea* d = Open();
  client.MutiOperate = 1;
  // An offset unlike the others' shows that a robot steps from its own value: 3 - 40 = -37.
  Area(5).AreaOffset = vctr3(1, 2, 3);
  double x0 = Area(0).AreaSize.x;
  Click(d, MPADLG_AREAXUP);
  Click(d, MPADLG_OFFSETLEFT);
  for (int slot : {0, 2, 5}) EXPECT_DOUBLE_EQ(Area(slot).AreaSize.x, x0 * 1.2) << slot;
  EXPECT_DOUBLE_EQ(Area(5).AreaOffset.z, 3 - 40);
  EXPECT_EQ(client.CurrentRobot, 2);
}

TEST_F(AreaTest, ShapeAndCentreKeepTheOtherModeBits) {
  MassPointArea* d = Open();
  // A shape press replaces the shape bits. The centre is the single bit 0x100, set for the mass
  // point and clear for the pivot pole, so 0x12300 becomes 0x12200 and back; the bits of 0x12200
  // belong to neither choice and stay.
  Area(2).Mode.Assign(0x12300 | MPA_CUBE);
  Click(d, MPADLG_ELLIPSE);
  EXPECT_EQ(Area(2).Mode.Get(), 0x12300 | MPA_ELLIPSE);
  Click(d, MPADLG_PIVOTPOLE);
  EXPECT_EQ(Area(2).Mode.Get(), 0x12200 | MPA_ELLIPSE);
  Click(d, MPADLG_MASSPOINT);
  EXPECT_EQ(Area(2).Mode.Get(), 0x12300 | MPA_ELLIPSE);
}

TEST_F(AreaTest, SetUpShowsTheModeFlag) {
  struct Case {
    int32_t mode;
    std::vector<int> checked;
  } cases[] = {
      {MPA_CIRCLE, {MPADLG_CIRCLE, MPADLG_PIVOTPOLE}},
      {MPA_MASSPOINT, {MPADLG_MASSPOINT}},
      {MPA_SQUARECUBE | MPA_RICEBALL | MPA_MASSPOINT, {MPADLG_SQUARECUBE, MPADLG_RICEBALL, MPADLG_MASSPOINT}},
  };
  const int all[] = {MPADLG_SQUARECUBE, MPADLG_CUBE,   MPADLG_SQUARE,   MPADLG_RECT,     MPADLG_BALL,
                     MPADLG_RICEBALL,   MPADLG_CIRCLE, MPADLG_ELLIPSE, MPADLG_MASSPOINT, MPADLG_PIVOTPOLE};
  for (const Case& c : cases) {
    // The mode is assigned before Open, since the buttons are set from it at set-up. With the
    // mass-point bit clear, as in MPA_CIRCLE alone, the pivot pole is checked.
    Area(2).Mode.Assign(c.mode);
    MassPointArea* d = Open();
    for (int id : all) {
      bool want = std::find(c.checked.begin(), c.checked.end(), id) != c.checked.end();
      EXPECT_EQ(Checked(d, id), want) << c.mode << " " << id;
    }
    d->CloseWindow(IDCANCEL);
    EXPECT_FALSE(holder.Valid());
  }
}

TEST_F(AreaTest, AnEmptyCurrentSlotIsReportedAndChangesNothing) {
  MassPointArea* d = Open();
  // Slot 3 holds no robot. The one box and the unchanged slot 2 show that the press does not fall
  // back to the robot that was current at the opening.
  client.CurrentRobot = 3;
  double x0 = Area(2).AreaSize.x;
  robottest::Boxes().Push(IDOK);
  Click(d, MPADLG_AREAXUP);
  EXPECT_EQ(robottest::Boxes().Boxes().size(), 1u);
  EXPECT_EQ(Area(2).AreaSize.x, x0);
}

}  // namespace
