/*
 * Turns the presses of one dialog into edits of the walk's area: its size, its offset and its mode
 * bits. A press arrives through the response table or a group box's SelectionChanged and becomes a
 * lambda, which ApplyToRobots runs on the robots chosen. Two tables map control ids to mode bits
 * and to an axis with a direction, so a new button of either kind needs a row rather than new
 * arithmetic. SetupWindow fills the radio buttons through Check; the press handlers write to the
 * robots without calling it again.
 */
#include "dorvin/mpareadlg.h"

#include <functional>
#include <new>

#include "platform/owl/evmacros.h"
#include "rbmain/mparea.h"
#include "rbmain/robotall.h"

namespace {

struct ShapeButton {
  int Id;
  int32_t Bit;
};

// The order matters: Check pairs row i of this table with entry i of its own array of radio
// buttons, so a row added or moved here needs the same change there.
constexpr ShapeButton Shapes[] = {
    {MPADLG_SQUARECUBE, MPA_SQUARECUBE}, {MPADLG_CUBE, MPA_CUBE},         {MPADLG_SQUARE, MPA_SQUARE},
    {MPADLG_RECT, MPA_RECT},             {MPADLG_BALL, MPA_BALL},         {MPADLG_CIRCLE, MPA_CIRCLE},
    {MPADLG_RICEBALL, MPA_RICEBALL},     {MPADLG_ELLIPSE, MPA_ELLIPSE},
};

// A size button multiplies one axis of the size; an offset button adds or
// takes off that axis of the step.
struct AreaButton {
  // Press walks the whole table without stopping at a match, so an id must stand in one row only;
  // a second row with it would be applied as well.
  int Id;
  bool Size;
  // A pointer to member, so one row can pick the same axis in the area's size or offset and in the
  // step vector.
  double vctr3::*Axis;
  bool Up;
};

// Front and back run along x, up and down along y, right and left along z; the first of each pair
// takes the positive direction.
constexpr AreaButton Buttons[] = {
    {MPADLG_AREAXUP, true, &vctr3::x, true},          {MPADLG_AREAXDOWN, true, &vctr3::x, false},
    {MPADLG_AREAYUP, true, &vctr3::y, true},          {MPADLG_AREAYDOWN, true, &vctr3::y, false},
    {MPADLG_AREAZUP, true, &vctr3::z, true},          {MPADLG_AREAZDOWN, true, &vctr3::z, false},
    {MPADLG_OFFSETFRONT, false, &vctr3::x, true},     {MPADLG_OFFSETBACK, false, &vctr3::x, false},
    {MPADLG_OFFSETUP, false, &vctr3::y, true},        {MPADLG_OFFSETDOWN, false, &vctr3::y, false},
    {MPADLG_OFFSETRIGHT, false, &vctr3::z, true},     {MPADLG_OFFSETLEFT, false, &vctr3::z, false},
};

// Down multiplies by 1 / 1.2, so one press up and one down cancel apart from rounding: 10 becomes
// 12, then 10 again. Being a factor, it keeps the sign of a size and leaves a size of 0 at 0.
constexpr double AreaFactor = 1.2;

// The change goes to the current robot, or with the multi-operation switch
// to each robot of the registry in turn as the current one; the current
// number is given back afterwards.
void ApplyToRobots(KeepClient& keep, const std::function<void(MPArea&)>& change) {
  // Asks for the robot anew on each call, which is why the loop below can reuse it after changing
  // the current number. With no robot or no area, nothing is changed.
  auto current = [&] {
    BipedRobot* robot = keep.GetRobot();
    if (!robot) return;
    if (MPAreaEx* area = robot->PtMpArea.Get()) change(*area);
  };
  if (!keep.GetMutiOperate()) {
    current();
    return;
  }
  // Taken before the loop, since each SetRobotNumber replaces it; without the restore the client
  // would stay on the last robot visited.
  unsigned saved = keep.GetRobotNumber();
  // The registry may have gaps, so every slot is tried and the empty ones are passed over instead
  // of stopping at the first.
  for (unsigned n = 0; n < ManageRobot::MaxRobots; ++n)
    if (keep.IsRobot(n)) {
      keep.SetRobotNumber(n);
      current();
    }
  keep.SetRobotNumber(saved);
}

// The constructor does the work: the one static object below registers the template during static
// initialisation, so no opener has to do it.
struct AreaTemplate {
  AreaTemplate() {
    using owl::Ctl;
    // Each radio button's row names its group box, and MassPointArea's constructor must give the
    // matching TRadioButton the same group.
    owl::RegisterDialog(
        MPADLG_TEMPLATE,
        {"イベント境界",
         "Arial",
         8,
         {
             {MPADLG_SHAPES, Ctl::GroupBox, "Area Type", 0, 0, 0, 1, 3},
             {MPADLG_SQUARECUBE, Ctl::Radio, "Square Cube", MPADLG_SHAPES, 0, 0},
             {MPADLG_CUBE, Ctl::Radio, "Cube", MPADLG_SHAPES, 0, 1},
             {MPADLG_SQUARE, Ctl::Radio, "Square", MPADLG_SHAPES, 1, 0},
             {MPADLG_RECT, Ctl::Radio, "Rect", MPADLG_SHAPES, 1, 1},
             {MPADLG_BALL, Ctl::Radio, "Ball", MPADLG_SHAPES, 2, 0},
             {MPADLG_CIRCLE, Ctl::Radio, "Circle", MPADLG_SHAPES, 2, 1},
             {MPADLG_RICEBALL, Ctl::Radio, "Rice Ball", MPADLG_SHAPES, 3, 0},
             {MPADLG_ELLIPSE, Ctl::Radio, "Ellipse", MPADLG_SHAPES, 3, 1},
             {MPADLG_CENTRE, Ctl::GroupBox, "Area Center", 0, 0, 3, 1, 3},
             {MPADLG_MASSPOINT, Ctl::Radio, "Mass Point", MPADLG_CENTRE, 0, 0},
             {MPADLG_PIVOTPOLE, Ctl::Radio, "Pivot Pole", MPADLG_CENTRE, 1, 0},
             {-1, Ctl::Static, "Area Size", 0, 1, 0, 1, 2},
             {MPADLG_AREAXUP, Ctl::Button, "X ▲", 0, 2, 0},
             {MPADLG_AREAXDOWN, Ctl::Button, "X ▼", 0, 2, 1},
             {MPADLG_AREAYUP, Ctl::Button, "Y ▲", 0, 3, 0},
             {MPADLG_AREAYDOWN, Ctl::Button, "Y ▼", 0, 3, 1},
             {MPADLG_AREAZUP, Ctl::Button, "Z ▲", 0, 4, 0},
             {MPADLG_AREAZDOWN, Ctl::Button, "Z ▼", 0, 4, 1},
             {-1, Ctl::Static, "Area Offset", 0, 1, 3, 1, 3},
             {MPADLG_OFFSETUP, Ctl::Button, "Up", 0, 2, 4},
             {MPADLG_OFFSETLEFT, Ctl::Button, "Left", 0, 3, 3},
             {151, Ctl::Static, "◎", 0, 3, 4},
             {MPADLG_OFFSETRIGHT, Ctl::Button, "Right", 0, 3, 5},
             {MPADLG_OFFSETDOWN, Ctl::Button, "Down", 0, 4, 4},
             {MPADLG_OFFSETFRONT, Ctl::Button, "Front", 0, 2, 3},
             {MPADLG_OFFSETBACK, Ctl::Button, "Back", 0, 2, 5},
         }});
  }
} const registrar;

}  // namespace

MpaModeGroup::MpaModeGroup(TWindow* parent, TRoboClient* client, int id, TModule* module)
    : TGroupBox(parent, id, module), KeepClient(client) {}

// The clearing and the setting both sit inside the match, so an id that is not in Shapes leaves
// the area's shape as it was.
void MpaModeGroup::SelectionChanged(int controlId) {
  ApplyToRobots(*this, [controlId](MPArea& area) {
    for (const ShapeButton& s : Shapes)
      if (s.Id == controlId) {
        // The old shape has to go first, as Set only adds bits: going from cube to ball without
        // this would leave both bits on, and Check would then mark both buttons.
        area.Mode.Clear(MPA_SHAPES);
        area.Mode.Set(s.Bit);
      }
  });
}

MpaEventModeGroup::MpaEventModeGroup(TWindow* parent, TRoboClient* client, int id, TModule* module)
    : TGroupBox(parent, id, module), KeepClient(client) {}

// Both choices share one bit: mass point is MPA_MASSPOINT set, pivot pole is the same bit clear.
// Another id changes nothing.
void MpaEventModeGroup::SelectionChanged(int controlId) {
  ApplyToRobots(*this, [controlId](MPArea& area) {
    if (controlId == MPADLG_MASSPOINT) area.Mode.Set(MPA_MASSPOINT);
    if (controlId == MPADLG_PIVOTPOLE) area.Mode.Clear(MPA_MASSPOINT);
  });
}

// The handlers ignore the notification code, so whatever code a button sends counts as a press.
DEFINE_RESPONSE_TABLE1(MassPointArea, IDialog)
  EV_CHILD_NOTIFY_ALL_CODES(MPADLG_AREAXUP, ID_AreaXUp),
  EV_CHILD_NOTIFY_ALL_CODES(MPADLG_AREAXDOWN, ID_AreaXDown),
  EV_CHILD_NOTIFY_ALL_CODES(MPADLG_AREAYUP, ID_AreaYUp),
  EV_CHILD_NOTIFY_ALL_CODES(MPADLG_AREAYDOWN, ID_AreaYDown),
  EV_CHILD_NOTIFY_ALL_CODES(MPADLG_AREAZUP, ID_AreaZUp),
  EV_CHILD_NOTIFY_ALL_CODES(MPADLG_AREAZDOWN, ID_AreaZDown),
  EV_CHILD_NOTIFY_ALL_CODES(MPADLG_OFFSETFRONT, ID_OffsetFront),
  EV_CHILD_NOTIFY_ALL_CODES(MPADLG_OFFSETBACK, ID_OffsetBack),
  EV_CHILD_NOTIFY_ALL_CODES(MPADLG_OFFSETUP, ID_OffsetUp),
  EV_CHILD_NOTIFY_ALL_CODES(MPADLG_OFFSETDOWN, ID_OffsetDown),
  EV_CHILD_NOTIFY_ALL_CODES(MPADLG_OFFSETRIGHT, ID_OffsetRight),
  EV_CHILD_NOTIFY_ALL_CODES(MPADLG_OFFSETLEFT, ID_OffsetLeft),
END_RESPONSE_TABLE;

// Step is held as a copy, so a later change to the caller's vector does not alter what an offset
// button adds.
MassPointArea::MassPointArea(TWindow* parent, TRoboClient* client, const vctr3& step, TResId resId,
                             ProtectPtr* myself, TModule* module)
    : IDialog(parent, resId, myself, module),
      KeepClient(client),
      Step(step),
      ModeGroup("ModeGroupdorvin\\mpadlg"),
      ModeEventGroup("ModeEventGroupdorvin\\mpadlg"),
      mode_circle("mode_circledorvin\\mpadlg"),
      mode_ellipse("mode_ellipsedorvin\\mpadlg"),
      mode_square("mode_squaredorvin\\mpadlg"),
      mode_rect("mode_rectdorvin\\mpadlg"),
      mode_ball("mode_balldorvin\\mpadlg"),
      mode_riceball("mode_riceballdorvin\\mpadlg"),
      mode_squarecube("mode_squarecubedorvin\\mpadlg"),
      mode_cube("mode_cubedorvin\\mpadlg"),
      mode_areamp("mode_areampdorvin\\mpadlg"),
      mode_areaPp("mode_areaPpdorvin\\mpadlg") {
  // The two groups are built before any radio button, because each button takes a pointer to its
  // group and reports its selection there. The groups get the client too, so that they can reach
  // the robots without going through the dialog.
  ModeGroup.Set(new MpaModeGroup(this, client, MPADLG_SHAPES, module), 0);
  ModeEventGroup.Set(new MpaEventModeGroup(this, client, MPADLG_CENTRE, module), 0);
  TGroupBox* shapes = ModeGroup.Get();
  TGroupBox* centre = ModeEventGroup.Get();
  mode_circle.Set(new TRadioButton(this, MPADLG_CIRCLE, shapes), 0);
  mode_ellipse.Set(new TRadioButton(this, MPADLG_ELLIPSE, shapes), 0);
  mode_square.Set(new TRadioButton(this, MPADLG_SQUARE, shapes), 0);
  mode_rect.Set(new TRadioButton(this, MPADLG_RECT, shapes), 0);
  mode_ball.Set(new TRadioButton(this, MPADLG_BALL, shapes), 0);
  mode_riceball.Set(new TRadioButton(this, MPADLG_RICEBALL, shapes), 0);
  mode_squarecube.Set(new TRadioButton(this, MPADLG_SQUARECUBE, shapes), 0);
  mode_cube.Set(new TRadioButton(this, MPADLG_CUBE, shapes), 0);
  mode_areamp.Set(new TRadioButton(this, MPADLG_MASSPOINT, centre), 0);
  mode_areaPp.Set(new TRadioButton(this, MPADLG_PIVOTPOLE, centre), 0);
}

// The base call comes first: Check sets marks on the radio buttons, and they need their windows
// for that.
void MassPointArea::SetupWindow() {
  IDialog::SetupWindow();
  Check();
}

// Reads the current robot alone, even when the multi-operation switch is on, so the marks may not
// match the other robots. Without a robot or an area the buttons stay as they are.
void MassPointArea::Check() {
  BipedRobot* robot = GetRobot();
  if (!robot) return;
  MPAreaEx* area = robot->PtMpArea.Get();
  if (!area) return;
  auto show = [](PPTR<TRadioButton>& button, bool on) {
    if (TRadioButton* b = button.Get()) b->SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
  };
  PPTR<TRadioButton>* shapeButtons[] = {&mode_squarecube, &mode_cube, &mode_square, &mode_rect,
                                        &mode_ball,       &mode_circle, &mode_riceball, &mode_ellipse};
  // Each button follows its own bit, so a mode without a shape bit leaves all eight unchecked.
  for (size_t i = 0; i < std::size(Shapes); ++i) show(*shapeButtons[i], area->Mode.Test(Shapes[i].Bit) != 0);
  // The centre pair is derived from one bit, so exactly one of the two is shown as checked.
  bool onMassPoint = area->Mode.Test(MPA_MASSPOINT) != 0;
  show(mode_areamp, onMassPoint);
  show(mode_areaPp, !onMassPoint);
}

// The change is relative, so with several robots each keeps its own size and offset and only moves
// from there. No limit is applied, and an offset may become negative.
void MassPointArea::Press(int controlId) {
  for (const AreaButton& b : Buttons) {
    if (b.Id != controlId) continue;
    vctr3 step = Step;
    ApplyToRobots(*this, [&b, &step](MPArea& area) {
      // The vector is copied, changed on one axis and written back whole. With a size of (10, 4,
      // 4), the X up button gives (12, 4, 4); with an offset x of 1 and a step x of 0.5, the back
      // button gives 0.5.
      vctr3 v = b.Size ? area.AreaSize : area.AreaOffset;
      if (b.Size)
        v.*b.Axis *= b.Up ? AreaFactor : 1.0 / AreaFactor;
      else
        v.*b.Axis += b.Up ? step.*b.Axis : -(step.*b.Axis);
      (b.Size ? area.AreaSize : area.AreaOffset) = v;
    });
  }
}

// The response table binds member functions, not ids, so each button needs its own handler; it
// hands its id to Press, which finds the row.
void MassPointArea::ID_AreaXUp(UINT) { Press(MPADLG_AREAXUP); }
void MassPointArea::ID_AreaXDown(UINT) { Press(MPADLG_AREAXDOWN); }
void MassPointArea::ID_AreaYUp(UINT) { Press(MPADLG_AREAYUP); }
void MassPointArea::ID_AreaYDown(UINT) { Press(MPADLG_AREAYDOWN); }
void MassPointArea::ID_AreaZUp(UINT) { Press(MPADLG_AREAZUP); }
void MassPointArea::ID_AreaZDown(UINT) { Press(MPADLG_AREAZDOWN); }
void MassPointArea::ID_OffsetFront(UINT) { Press(MPADLG_OFFSETFRONT); }
void MassPointArea::ID_OffsetBack(UINT) { Press(MPADLG_OFFSETBACK); }
void MassPointArea::ID_OffsetUp(UINT) { Press(MPADLG_OFFSETUP); }
void MassPointArea::ID_OffsetDown(UINT) { Press(MPADLG_OFFSETDOWN); }
void MassPointArea::ID_OffsetRight(UINT) { Press(MPADLG_OFFSETRIGHT); }
void MassPointArea::ID_OffsetLeft(UINT) { Press(MPADLG_OFFSETLEFT); }

// Gives null when there is no memory for the dialog object, so the caller has to test the result.
MassPointArea* OpenMassPointArea(TWindow* parent, TRoboClient* client, const vctr3& step, TResId resId,
                                 ProtectPtr* myself, TModule* module) {
  return new (std::nothrow) MassPointArea(parent, client, step, resId, myself, module);
}
