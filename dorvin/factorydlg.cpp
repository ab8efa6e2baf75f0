/*
 * Turns a press of a step button into a change of the current robot, led by one table that ties
 * edits, buttons, values and steps together. Press finds the row by control id and hands signed
 * steps to a step routine, the shared clock picks slow or fast, and the robot is reshaped before
 * Check reads its values back into the edits. The same table lays out the dialog template during
 * static initialisation, so its order, the group starts and the Text indices must agree. The two
 * radio groups hold the leg choice and the body type and refresh the dialog through Check.
 */
#include "dorvin/factorydlg.h"

#include <new>
#include <string>

#include "links/links.h"
#include "platform/owl/evmacros.h"
#include "rbmain/robotall.h"
#include "rbmain/view/roboclnt.h"
#include "rbmain/view/robotwin.h"

// While false, TypeGroup::SelectionChanged returns at once, so a radio change during construction
// or set-up cannot rewrite the robot's type bits.
bool FactorDialog::Ready = false;
FactorClickClock FactorDialog::Clock;

namespace {

// The reciprocal of the rounded Pi below, not of a more exact one, so degrees turned to radians
// and back come out even: 10 degrees become 0.1745329252 and show as 10.00000 again. Change the
// two together.
constexpr double InvPi = 0.318309886142228;
constexpr double Pi = 3.141592654;

// RowValue answers the first four from the robot itself and looks up a leg link for the other
// four.
enum class Value { BodySize, BodyMass, HipPoint, HipAngle, Length, Width, Weight, Angle };

// One row of the dialog: its edit, its two buttons, what it changes and its
// slow and fast steps (degrees for angles). Rows run in the edits' order.
struct FactorRow {
  // Control ids. Up and Down must match the ids in FACTDLG_BUTTONS, because Press searches the
  // table by id and does nothing when no row has it.
  int Edit, Up, Down;
  Value What;
  // Null on the mass, link and joint rows, so it may be applied only after What has been checked.
  double vctr3::*Axis;  // body size, hip point and hip angle rows
  // Index into the leg's links, which runs below the number in the titles: index 2 serves both
  // "Link 4" and "Joint 3".
  unsigned Link;        // link and joint rows
  // 0, 1 and 2 stand under the labels Pitch, Roll and Yaw.
  unsigned Angle;       // joint rows
  double Slow, Fast;
};

// Text[i] shows row i, Groups points in by index and the mass row must stay last. The array size
// is fixed at 28, so a forgotten row would still compile and leave a zeroed body size row with a
// null Axis at the end.
constexpr FactorRow Rows[FactorDialog::Rows] = {
    {104, 106, 107, Value::BodySize, &vctr3::x, 0, 0, 1, 10},
    {108, 109, 110, Value::BodySize, &vctr3::y, 0, 0, 1, 10},
    {111, 112, 113, Value::BodySize, &vctr3::z, 0, 0, 1, 10},
    {176, 178, 179, Value::HipPoint, &vctr3::x, 0, 0, 1, 10},
    {180, 181, 182, Value::HipPoint, &vctr3::y, 0, 0, 1, 10},
    {183, 184, 185, Value::HipPoint, &vctr3::z, 0, 0, 1, 10},
    {114, 116, 117, Value::HipAngle, &vctr3::z, 0, 0, 1, 10},  // pitch
    {118, 119, 120, Value::HipAngle, &vctr3::x, 0, 0, 1, 10},  // roll
    {121, 122, 123, Value::HipAngle, &vctr3::y, 0, 0, 1, 10},  // yaw
    {124, 126, 127, Value::Length, nullptr, 2, 0, 1, 10},
    {128, 129, 130, Value::Width, nullptr, 2, 0, 1, 10},
    {131, 132, 133, Value::Weight, nullptr, 2, 0, 1, 10},
    {134, 136, 137, Value::Angle, nullptr, 2, 0, 1, 10},
    {138, 139, 140, Value::Angle, nullptr, 2, 1, 1, 10},
    {141, 142, 143, Value::Angle, nullptr, 2, 2, 1, 10},
    {144, 146, 147, Value::Length, nullptr, 1, 0, 1, 10},
    {148, 149, 150, Value::Width, nullptr, 1, 0, 1, 10},
    {151, 152, 153, Value::Weight, nullptr, 1, 0, 1, 10},
    {154, 156, 157, Value::Angle, nullptr, 1, 0, 1, 10},
    {158, 159, 160, Value::Angle, nullptr, 1, 1, 1, 10},
    {161, 162, 163, Value::Angle, nullptr, 1, 2, 1, 10},
    {164, 166, 167, Value::Length, nullptr, 0, 0, 1, 10},
    {168, 169, 170, Value::Width, nullptr, 0, 0, 1, 10},
    {171, 172, 173, Value::Weight, nullptr, 0, 0, 1, 10},
    {174, 186, 187, Value::Angle, nullptr, 0, 0, 1, 10},
    {188, 189, 190, Value::Angle, nullptr, 0, 1, 1, 10},
    {191, 192, 193, Value::Angle, nullptr, 0, 2, 1, 10},
    {198, 199, 200, Value::BodyMass, nullptr, 0, 0, 1, 10},
};

// Answers null for a missing leg, an index past its links or an unset link array, so callers can
// skip that leg. The leg is tested first because the other tests read through it.
RealLink* LegLink(RealLinks* leg, unsigned n) {
  if (!leg || n >= leg->Number || !leg->links.Valid()) return nullptr;
  return leg->GetRealLink(n);
}

// Follows robot without a test; callers rule out null first.
RealLinks* LegOf(BipedRobot* robot, bool right) { return right ? robot->GetRightLeg() : robot->GetLeftLeg(); }

// Whatever is neither right nor both counts as left, as in the last branch of StepLegPair. With
// choice 0 the left leg answers true and the right leg false.
bool Chosen(int choice, bool right) {
  if (choice == FACTDLG_CHOICE_BOTH) return true;
  return right ? choice == FACTDLG_CHOICE_RIGHT : choice != FACTDLG_CHOICE_RIGHT;
}

// Asking moves the clock on, so call this once per press. A second call for the same press would
// normally fall in the same second and come back fast.
double ClickStep(double slow, double fast) { return FactorDialog::Clock.Click() ? fast : slow; }

// Shared path of the length, width and weight steps: add receives a link and the signed step. A
// leg without link n is skipped while the other is still changed.
void StepLinkValue(BipedRobot* robot, int choice, unsigned n, void (*add)(RealLink&, double), double slow,
                   double fast) {
  if (!robot) return;
  // Taken once before the loop, so both legs move by the same amount.
  double step = ClickStep(slow, fast);
  for (bool right : {false, true})
    if (Chosen(choice, right))
      if (RealLink* link = LegLink(LegOf(robot, right), n)) add(*link, step);
  // Once, after both legs have their new values.
  ReapplyBody(robot);
}

// Group boxes of the template, each a grid of label, edit, ▲ and ▼ rows.
struct FactorGroup {
  int Id;
  const char* Title;
  int Row, Col;
  int First;  // first row of the table in the group
  const char* Labels[4];
};

// First rises by three, as the template loop takes three rows per group: the fifth group, "Joint
// 3", starts at row 12. The fourth label is not read.
constexpr FactorGroup Groups[] = {
    {105, "Body", 1, 0, 0, {"BODY X", "BODY Y", "BODY Z", nullptr}},
    {177, "Clotch Point", 1, 1, 3, {"X", "Y", "Z", nullptr}},
    {115, "Clotch Joint", 2, 0, 6, {"Pitch", "Roll", "Yaw", nullptr}},
    {125, "Link 4", 2, 1, 9, {"Length", "Width", "Weight", nullptr}},
    {135, "Joint 3", 3, 0, 12, {"Pitch", "Roll", "Yaw", nullptr}},
    {145, "Link 3", 3, 1, 15, {"Length", "Width", "Weight", nullptr}},
    {155, "Joint 2", 4, 0, 18, {"Pitch", "Roll", "Yaw", nullptr}},
    {165, "Link 2", 4, 1, 21, {"Length", "Width", "Weight", nullptr}},
    {175, "Joint 1", 5, 0, 24, {"Pitch", "Roll", "Yaw", nullptr}},
};

// Puts one table row on line "at" of its group box: label, edit, up and down in columns 0 to 3.
void AddRow(owl::DialogTemplate& t, int group, int at, const char* label, const FactorRow& row) {
  t.Items.push_back({-1, owl::Ctl::Static, label, group, at, 0});
  owl::DialogItem edit{row.Edit, owl::Ctl::Edit, "", group, at, 1, 1, 1, 10};
  // A joint's yaw edit is read-only, yet its buttons still step the value through Press. The hip
  // yaw row is a HipAngle row and is not touched here.
  if (row.What == Value::Angle && row.Angle == 2) edit.Style = ES_READONLY;
  t.Items.push_back(edit);
  t.Items.push_back({row.Up, owl::Ctl::Button, "▲", group, at, 2});
  t.Items.push_back({row.Down, owl::Ctl::Button, "▼", group, at, 3});
}

// Registers the template from a constructor that runs during static initialisation. Rows and
// Groups are constexpr, so they are filled by then whatever the order of other initialisers.
struct FactorTemplate {
  FactorTemplate() {
    using owl::Ctl;
    // Radio buttons name their group box as container and count their cells inside it; the group
    // boxes themselves name 0, the dialog.
    owl::DialogTemplate t{"Duror Factory",
                          "標準ゴシック",
                          10,
                          {
                              {FACTDLG_TYPE, Ctl::GroupBox, "Duror Type", 0, 0, 0},
                              {FACTDLG_BIRD, Ctl::Radio, "Bird", FACTDLG_TYPE, 0, 0},
                              {FACTDLG_HUMAN, Ctl::Radio, "Human", FACTDLG_TYPE, 0, 1},
                              {FACTDLG_LEG, Ctl::GroupBox, "Leg", 0, 0, 1},
                              {FACTDLG_BOTH, Ctl::Radio, "Both", FACTDLG_LEG, 0, 0},
                              {FACTDLG_LEFT, Ctl::Radio, "Left", FACTDLG_LEG, 0, 1},
                              {FACTDLG_RIGHT, Ctl::Radio, "Right", FACTDLG_LEG, 0, 2},
                          }};
    for (const FactorGroup& g : Groups) {
      t.Items.push_back({g.Id, Ctl::GroupBox, g.Title, 0, g.Row, g.Col});
      for (int i = 0; i < 3; ++i) AddRow(t, g.Id, i, g.Labels[i], Rows[g.First + i]);
    }
    AddRow(t, 105, 3, "Mass", Rows[FactorDialog::Rows - 1]);
    owl::RegisterDialog(FACTDLG_TEMPLATE, t);
  }
} const registrar;

}  // namespace

// With both times equal to now, a first press within the same second already takes the fast step.
void FactorClickClock::Start() { Previous = Latest = Now(); }

// The system clock counts whole seconds here, so the difference is 0 or at least 1 and 0.1 parts
// the two. After a Start at 98, presses at 100, 100 and 101 give slow, fast, slow. Two quick
// presses on either side of a second's change are both slow.
bool FactorClickClock::Click() {
  Previous = Latest;
  Latest = Now();
  return difftime(Latest, Previous) < 0.1;
}

// Changes the two values only; the caller reshapes the robot afterwards and has already turned
// angle steps into radians.
void StepLegPair(double& left, double& right, int choice, double slow, double fast) {
  double step = ClickStep(slow, fast);
  if (choice == FACTDLG_CHOICE_BOTH) {
    left += step;
    right += step;
  } else if (choice == FACTDLG_CHOICE_RIGHT) {
    right += step;
  } else {
    left += step;
  }
}

// Length goes through SetLength with the new total, where width and weight are added to in place:
// a length of 30 and a step of -1 pass 29.
void StepLinkLength(BipedRobot* robot, int choice, unsigned n, double slow, double fast) {
  StepLinkValue(robot, choice, n, [](RealLink& l, double d) { l.SetLength(l.Length + d); }, slow, fast);
}

void StepLinkWidth(BipedRobot* robot, int choice, unsigned n, double slow, double fast) {
  StepLinkValue(robot, choice, n, [](RealLink& l, double d) { l.Width += d; }, slow, fast);
}

void StepLinkWeight(BipedRobot* robot, int choice, unsigned n, double slow, double fast) {
  StepLinkValue(robot, choice, n, [](RealLink& l, double d) { l.Weight += d; }, slow, fast);
}

// The left link decides whether the press counts, even when the choice is the right leg.
void StepJointAngle(BipedRobot* robot, int choice, unsigned n, unsigned k, double slow, double fast) {
  if (!robot) return;
  RealLink* left = LegLink(robot->GetLeftLeg(), n);
  if (!left || !left->InRange(k)) return;
  // Initial angles are held in radians: a fast step of 10 degrees adds about 0.17453.
  double step = ClickStep(slow, fast) * (1.0 / 180.0) * Pi;
  for (bool right : {false, true}) {
    if (!Chosen(choice, right)) continue;
    RealLink* link = right ? LegLink(robot->GetRightLeg(), n) : left;
    // The right link is tested by itself, since the test above spoke for the left one only.
    if (link && link->InRange(k)) link->SetInitData(k, link->GetInitData(k) + step);
  }
  ReapplyBody(robot);
}

// Last step of each change to the robot's measures; without it the new numbers would stand in the
// fields but not reach the body.
void ReapplyBody(BipedRobot* robot) {
  if (robot) robot->Reshape();
}

namespace {

// The current robot through the local checked pointer: an empty slot is
// reported with its name and answers null.
BipedRobot* CurrentRobot(KeepClient& keep) {
  // IsRobot is asked first, so GetRobot is not called on an empty slot. A robot that is no
  // BipedRobot also gives null, through the dynamic_cast in GetRobot.
  PPTR<BipedRobot> BR("BRdorvin\\factrdlg", keep.IsRobot() ? keep.GetRobot() : nullptr);
  return BR.Get();
}

// The row's value as the edit shows it (angles in degrees); false when the
// leg's link lacks it.
bool RowValue(const FactorRow& row, BipedRobot* robot, bool right, double& v) {
  // Values held by the robot return from this switch; link and joint rows fall through to the link
  // lookup. The robot must not be null, and v is left alone when the answer is false.
  switch (row.What) {
    case Value::BodySize:
      v = robot->InitBodySize.*row.Axis;
      return true;
    case Value::BodyMass:
      v = robot->InitBodyMass;
      return true;
    case Value::HipPoint:
      v = (right ? robot->InitRightClotchPoint : robot->InitLeftClotchPoint).*row.Axis;
      return true;
    case Value::HipAngle:
      // Radians to degrees: 0.5235987757 is shown as 30.00000.
      v = (right ? robot->RightClotchPRY : robot->LeftClotchPRY).*row.Axis * 180 * InvPi;
      return true;
    default:
      break;
  }
  RealLink* link = LegLink(LegOf(robot, right), row.Link);
  if (!link) return false;
  switch (row.What) {
    case Value::Length:
      v = link->Length;
      return true;
    case Value::Width:
      v = link->Width;
      return true;
    case Value::Weight:
      v = link->Weight;
      return true;
    default:
      // Only Angle rows get here, the other kinds having returned above.
      if (!link->InRange(row.Angle)) return false;
      v = link->GetInitData(row.Angle) * 180 * InvPi;
      return true;
  }
}

// Splits a refresh in two: Check fills these rows, which are the same for both legs, and ShowLeg
// fills the rest.
bool IsBodyRow(const FactorRow& row) { return row.What == Value::BodySize || row.What == Value::BodyMass; }

void SetRadio(PPTR<TRadioButton>& button, bool on) {
  if (TRadioButton* b = button.Get()) b->SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
}

// A parent that is not a factory dialog is ignored. The 0 leaves the radio buttons as the user's
// click has set them.
void CheckOwner(TWindow* parent) {
  if (auto* owner = dynamic_cast<FactorDialog*>(parent)) owner->Check(0);
}

}  // namespace

TypeGroup::TypeGroup(TWindow* parent, TRoboClient* client, int id, TModule* module)
    : TGroupBox(parent, id, module), KeepClient(client) {
  // This runs inside the dialog's constructor, and Ready stays false until the end of SetupWindow.
  FactorDialog::Ready = false;
  if (IsRobot())
    if (BipedRobot* robot = GetRobot()) IsHuman = robot->GetBodyFlag().Test(RB_HUMAN) ? 1 : 0;
}

void TypeGroup::SelectionChanged(int controlId) {
  // Skips the refresh below as well, not just the type bits.
  if (!FactorDialog::Ready) return;
  if (controlId == FACTDLG_BIRD || controlId == FACTDLG_HUMAN) {
    bool human = controlId == FACTDLG_HUMAN;
    IsHuman = human ? 1 : 0;
    if (BipedRobot* robot = CurrentRobot(*this)) {
      // Bird and human exclude each other, so one bit is set and the other cleared: "Human" leaves
      // RB_HUMAN on and RB_BIRD off.
      robot->GetBodyFlag().Set(human ? RB_HUMAN : RB_BIRD);
      robot->GetBodyFlag().Clear(human ? RB_BIRD : RB_HUMAN);
    }
  }
  CheckOwner(Parent);
}

LegGroup::LegGroup(TWindow* parent, TRoboClient* client, int id, TModule* module)
    : TGroupBox(parent, id, module), KeepClient(client) {}

// Not held back by Ready, unlike the type group. An id that matches none of the three keeps the
// old choice, and the edits are refreshed either way.
void LegGroup::SelectionChanged(int controlId) {
  if (controlId == FACTDLG_LEFT) Choice = FACTDLG_CHOICE_LEFT;
  if (controlId == FACTDLG_RIGHT) Choice = FACTDLG_CHOICE_RIGHT;
  if (controlId == FACTDLG_BOTH) Choice = FACTDLG_CHOICE_BOTH;
  CheckOwner(Parent);
}

// Builds one table entry per button: X(3, BodyXUp, 106) gives EV_BN_CLICKED(106,
// BNClicked3_BodyXUp).
#define FACTDLG_ENTRY_(n, name, id) EV_BN_CLICKED(id, BNClicked##n##_##name),
DEFINE_RESPONSE_TABLE1(FactorDialog, IDialog)
  FACTDLG_BUTTONS(FACTDLG_ENTRY_)
END_RESPONSE_TABLE;
#undef FACTDLG_ENTRY_

// The handler bodies come from the same list: BNClicked3_BodyXUp calls Press(106).
#define FACTDLG_DEFINE_(n, name, id) \
  void FactorDialog::BNClicked##n##_##name() { Press(id); }
FACTDLG_BUTTONS(FACTDLG_DEFINE_)
#undef FACTDLG_DEFINE_

FactorDialog::FactorDialog(TWindow* parent, TRoboClient* client, TResId resId, ProtectPtr* myself, TModule* module)
    : IDialog(parent, resId, myself, module),
      KeepClient(client),
      Leg("Legdorvin\\factrdlg"),
      Type("Typedorvin\\factrdlg"),
      Human("Humandorvin\\factrdlg"),
      Bird("Birddorvin\\factrdlg"),
      Both("Bothdorvin\\factrdlg"),
      Left("Leftdorvin\\factrdlg"),
      Right("Rightdorvin\\factrdlg") {
  // The groups come before the radio buttons, which are handed their group's pointer.
  Type.Set(new TypeGroup(this, client, FACTDLG_TYPE, module), 0);
  Leg.Set(new LegGroup(this, client, FACTDLG_LEG, module), 0);
  Human.Set(new TRadioButton(this, FACTDLG_HUMAN, Type.Get()), 0);
  Bird.Set(new TRadioButton(this, FACTDLG_BIRD, Type.Get()), 0);
  Left.Set(new TRadioButton(this, FACTDLG_LEFT, Leg.Get()), 0);
  Right.Set(new TRadioButton(this, FACTDLG_RIGHT, Leg.Get()), 0);
  Both.Set(new TRadioButton(this, FACTDLG_BOTH, Leg.Get()), 0);
  // Plain Rows is the class's count of 28; ::Rows is the table. Text[i] gets the edit of table row
  // i, which Check and ShowLeg rely on.
  for (int i = 0; i < Rows; ++i) {
    Text[i].SetName("Text[i]dorvin\\factrdlg");
    Text[i].Set(new TEditValu(this, ::Rows[i].Edit, "%5.5f", 32, nullptr), 0);
  }
}

// A dialog closed earlier already told its owner; its owner's pointer may
// hold a new dialog by the time this one is deleted.
FactorDialog::~FactorDialog() {
  if (HWindow) Destroy(IDCANCEL);
}

// The base goes first so that the controls have their windows before they are set. The radio
// defaults stand only if Check finds no robot to read; otherwise Check(1) replaces them.
void FactorDialog::SetupWindow() {
  IDialog::SetupWindow();
  Clock.Start();
  SetRadio(Both, true);
  SetRadio(Left, false);
  SetRadio(Right, false);
  if (TypeGroup* type = Type.Get()) type->IsHuman = 0;
  SetRadio(Bird, true);
  SetRadio(Human, false);
  Check(1);
  // Last, once the radio buttons show the robot's own type.
  Ready = true;
}

void FactorDialog::Check(int refresh) {
  if (!IsRobot() || !::IsWindow(GetParentH())) {
    CloseWindow(1);
    return;
  }
  BipedRobot* robot = GetRobot();
  LegGroup* leg = Leg.Get();
  // A slot can be filled and still give null here when its robot is no BipedRobot; the edits then
  // keep their text.
  if (!robot || !leg) return;
  if (refresh) {
    if (TypeGroup* type = Type.Get()) {
      type->IsHuman = robot->GetBodyFlag().Test(RB_HUMAN) ? 1 : 0;
      SetRadio(Human, type->IsHuman == 1);
      SetRadio(Bird, type->IsHuman != 1);
    }
    SetRadio(Left, leg->Choice == FACTDLG_CHOICE_LEFT);
    SetRadio(Right, leg->Choice == FACTDLG_CHOICE_RIGHT);
    SetRadio(Both, leg->Choice == FACTDLG_CHOICE_BOTH);
  }
  double v = 0;
  for (int i = 0; i < Rows; ++i)
    if (IsBodyRow(::Rows[i]) && RowValue(::Rows[i], robot, false, v))
      if (TEditValu* edit = Text[i].Get()) edit->SetValu(v);
  // "Both" shows the left leg, as there is one set of edits for two legs.
  if (leg->Choice == FACTDLG_CHOICE_RIGHT)
    Check1();
  else
    Check2();
  InvalidateMainView();
}

void FactorDialog::Check1() { ShowLeg(true); }
void FactorDialog::Check2() { ShowLeg(false); }

// A row whose link or angle is missing keeps its earlier text: with only two links in the leg,
// rows 9 to 14 are not written.
void FactorDialog::ShowLeg(bool right) {
  BipedRobot* robot = CurrentRobot(*this);
  if (!robot) return;
  double v = 0;
  for (int i = 0; i < Rows; ++i)
    if (!IsBodyRow(::Rows[i]) && RowValue(::Rows[i], robot, right, v))
      if (TEditValu* edit = Text[i].Get()) edit->SetValu(v);
}

RealLink* FactorDialog::LEFT(const unsigned& n) {
  BipedRobot* robot = CurrentRobot(*this);
  return robot ? LegLink(robot->GetLeftLeg(), n) : nullptr;
}

RealLink* FactorDialog::RIGHT(const unsigned& n) {
  BipedRobot* robot = CurrentRobot(*this);
  return robot ? LegLink(robot->GetRightLeg(), n) : nullptr;
}

// Traced for id 107, the Down button of the first row: the steps are -1 and -10, so a body X of 50
// goes to 49 on a slow press and to 39 on a fast one in the same second.
void FactorDialog::Press(int controlId) {
  for (const FactorRow& row : ::Rows) {
    if (controlId != row.Up && controlId != row.Down) continue;
    double sign = controlId == row.Up ? 1 : -1;
    double slow = sign * row.Slow, fast = sign * row.Fast;
    LegGroup* leg = Leg.Get();
    // Without a leg group the change goes to both legs.
    int choice = leg ? leg->Choice : FACTDLG_CHOICE_BOTH;
    if (BipedRobot* robot = CurrentRobot(*this)) {
      switch (row.What) {
        case Value::BodySize:
          robot->InitBodySize.*row.Axis += ClickStep(slow, fast);
          ReapplyBody(robot);
          break;
        case Value::BodyMass:
          robot->InitBodyMass += ClickStep(slow, fast);
          ReapplyBody(robot);
          break;
        case Value::HipPoint:
          StepLegPair(robot->InitLeftClotchPoint.*row.Axis, robot->InitRightClotchPoint.*row.Axis, choice, slow,
                      fast);
          ReapplyBody(robot);
          break;
        case Value::HipAngle:
          // The table holds degrees and the hip angles are radians, so both steps are converted
          // before the clock picks one.
          StepLegPair(robot->LeftClotchPRY.*row.Axis, robot->RightClotchPRY.*row.Axis, choice,
                      slow * (1.0 / 180.0) * Pi, fast * (1.0 / 180.0) * Pi);
          ReapplyBody(robot);
          break;
        case Value::Length:
          // The link and joint routines reshape the robot themselves, so these cases do not call
          // ReapplyBody.
          StepLinkLength(robot, choice, row.Link, slow, fast);
          break;
        case Value::Width:
          StepLinkWidth(robot, choice, row.Link, slow, fast);
          break;
        case Value::Weight:
          StepLinkWeight(robot, choice, row.Link, slow, fast);
          break;
        case Value::Angle:
          StepJointAngle(robot, choice, row.Link, row.Angle, slow, fast);
          break;
      }
    }
    // Also reached when no robot was found; Check then closes the dialog if the slot is empty.
    Check(0);
    return;
  }
}

// Null when there is no memory for the dialog object, so the caller has to test the result.
FactorDialog* OpenFactorDialog(TWindow* parent, TRoboClient* client, TResId resId, ProtectPtr* myself,
                               TModule* module) {
  return new (std::nothrow) FactorDialog(parent, client, resId, myself, module);
}

void FactorDialog::InvalidateMainView() {
  // Valid is asked before Get, so a dialog without a client leaves quietly.
  if (!PtClient.Valid()) return;
  // False asks for a repaint without erasing the background first.
  if (RobotWin* view = PtClient.Get()->MainView()) view->Invalidate(false);
}
