// The preset-colour dialogs.
#include "dorvin/colordlg.h"

#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "idlg/rwmsg.h"
#include "platform/owl/evmacros.h"
#include "rbmain/mparea.h"
#include "rbmain/robotall.h"
#include "rbmain/view/persview.h"
#include "rbmain/view/roboclnt.h"

// The order is part of the interface: a grid column and a button 220 + k both index this array
// directly, so reordering it changes what existing buttons paint.
const std::array<PresetColour, 10> PresetColours{{{0, 0, 255},
                                                   {0, 255, 0},
                                                   {0, 255, 255},
                                                   {255, 0, 0},
                                                   {255, 0, 255},
                                                   {255, 255, 0},
                                                   {255, 255, 255},
                                                   {64, 64, 64},
                                                   {125, 125, 125},
                                                   {200, 200, 200}}};

namespace {

constexpr const char* kSrc = "dorvin\\colordlg";

// Joins without a separator: "Colour" becomes "Colourdorvin\colordlg".
std::string Named(const char* member) { return std::string(member) + kSrc; }

// What a grid row colours: one part, or a group through the group setters.
enum class RowKind { Part, Sheet, Robot, Left, Right };
struct GridRow {
  const char* label;
  RowKind kind;
};
// For a Part row the index is also the part number in PartTable: "L2" is row 0 and part 0, "MP" is
// row 14 and part 14. Rows 10 to 13 are groups, whose kind decides what is painted. Inserting a
// row would shift both the button ids and the part numbers after it.
constexpr GridRow kRows[AllSelectDlg::Rows] = {
    {"L2", RowKind::Part}, {"L3", RowKind::Part},     {"L4", RowKind::Part},   {"R2", RowKind::Part},
    {"R3", RowKind::Part}, {"R4", RowKind::Part},     {"B", RowKind::Part},    {"Tm", RowKind::Part},
    {"Tf", RowKind::Part}, {"Dr", RowKind::Part},     {"St", RowKind::Sheet},  {"All", RowKind::Robot},
    {"L", RowKind::Left},  {"R", RowKind::Right},     {"MP", RowKind::Part},   {"MF", RowKind::Part},
    {"MPA", RowKind::Part}, {"LT", RowKind::Part},    {"RT", RowKind::Part},   {"Stick", RowKind::Part}};

// Link k of a chain, or null when the chain has none.
PColor* ChainLink(Links* chain, unsigned k) {
  // The tests run left to right, so the chain is not read when null and GetLink is reached just
  // for an index below Number with a valid link store.
  if (!chain || k >= chain->Number || !chain->links.valid()) return nullptr;
  return chain->GetLink(k);
}

// A null chain and missing links are skipped, so callers can pass a robot's leg without checking
// it.
void PaintChain(Links* chain, const PresetColour& c) {
  if (!chain) return;
  for (unsigned k = 0; k < chain->Number; ++k)
    if (PColor* link = ChainLink(chain, k)) link->SetColor(c.r, c.g, c.b);
}

using owl::Ctl;

// Each colour button shows its colour: its face is a swatch "#RRGGBB".
std::string Swatch(const PresetColour& c) {
  // Seven characters and the terminator fill the buffer exactly; an unsigned char never needs more
  // than two hex digits. {125, 125, 125} gives "#7D7D7D".
  char name[8];
  std::snprintf(name, sizeof name, "#%02X%02X%02X", c.r, c.g, c.b);
  return name;
}

struct Registrar {
  Registrar() {
    std::vector<owl::DialogItem> grid{{230, Ctl::Shade, "", 0, 0, 0}};
    // The label takes grid column 0, so preset colour c stands in column c + 1.
    for (int r = 0; r < AllSelectDlg::Rows; ++r) {
      grid.push_back({-1, Ctl::Static, kRows[r].label, 230, r, 0});
      for (int c = 0; c < 10; ++c)
        grid.push_back({AllSelectDlg::GridId(r, c), Ctl::BitmapButton, Swatch(PresetColours[c]), 230, r, c + 1});
    }
    grid.push_back({144, Ctl::Button, "Black Display", 0, 1, 0});
    owl::RegisterDialog(468, {"Colors", "Arial", 8, grid});

    std::vector<owl::DialogItem> sheet{{230, Ctl::Shade, "", 0, 0, 0}};
    // Two rows of five: k = 7 lands in row 1, column 2.
    for (int k = 0; k < 10; ++k)
      sheet.push_back({220 + k, Ctl::BitmapButton, Swatch(PresetColours[k]), 230, k / 5, k % 5});
    owl::RegisterDialog("ID_DIALOG_SHEET", {"Object", "Arial", 8, sheet});
  }
} registrar;

}  // namespace

// ---- AllSelectDlg

DEFINE_RESPONSE_TABLE1(AllSelectDlg, TDialog)
  EV_CHILD_NOTIFY_ALL_CODES(144, ID_BlackDisplay),
  EV_WM_CLOSE,
END_RESPONSE_TABLE;

// The address in myself is kept for the dialog's life, so that ProtectPtr must outlive the dialog.
// A null one leaves ProPtrMyself empty, and ForgetMyself then does nothing.
AllSelectDlg::AllSelectDlg(TWindow* parent, TRoboClient* client, TResId resId, ProtectPtr* myself,
                           TModule* module)
    : TDialog(parent, resId, module), KeepClient(client), ProPtrMyself(Named("ProPtrMyself").c_str()) {
  if (myself) ProPtrMyself.set(myself, 0);
  new TButton(this, 144);
}

// Reached from CloseWindow, Destroy and EvClose, so it may run more than once for one dialog; it
// has to stay repeatable.
void AllSelectDlg::ForgetMyself() {
  if (ProPtrMyself.valid()) ProPtrMyself.GetRaw()->Cls();
}

void AllSelectDlg::CloseWindow(int retValue) {
  // Done before the base call, since ProPtrMyself is a member and closing may end this object.
  ForgetMyself();
  TDialog::CloseWindow(retValue);
}

void AllSelectDlg::Destroy(int retValue) {
  ForgetMyself();
  TDialog::Destroy(retValue);
}

void AllSelectDlg::EvClose() {
  ForgetMyself();
  TDialog::EvClose();
}

// Built anew on each call from the robot's and the view's present state, so no pointer is held
// across a change of robot. With a null robot the two scene entries can still be filled.
std::array<PColor*, AllSelectDlg::Parts> AllSelectDlg::PartTable(BipedRobot* robot) {
  std::array<PColor*, Parts> t{};
  if (robot) {
    // Left links go to 0 to 2 and right links to 3 to 5: k = 1 fills parts 1 ("L3") and 4 ("R3").
    for (unsigned k = 0; k < 3; ++k) {
      t[k] = ChainLink(robot->GetLeftLeg(), k);
      t[3 + k] = ChainLink(robot->GetRightLeg(), k);
    }
    t[6] = robot->GetBody();
    t[7] = &robot->MassTrace;
    t[8] = &robot->FootTrace;
    t[9] = &robot->DirectionPiller;
    t[14] = &robot->MVctPTrace;
    t[15] = &robot->MVctTrace;
    t[16] = robot->PtMpArea.valid() ? &robot->PtMpArea.GetRaw()->Color : nullptr;
    t[17] = &robot->LTopTrace;
    t[18] = &robot->RTopTrace;
    t[19] = &robot->Stick;
  }
  // The sheet and the ground belong to the view, not to a robot, so a multi-robot pass gives them
  // the same colour once per robot.
  if (TRoboClient* client = PtClient.get()) {
    if (RobotPersWin* view = client->PtPersWin.get()) {
      t[10] = &view->GetGraphSheet();
      t[11] = &view->GetGround();
    }
  }
  return t;
}

void AllSelectDlg::SetPart(BipedRobot* robot, const unsigned& part, const PresetColour& c) {
  // The part is unsigned, so this one test covers the whole index range. A null table entry is
  // skipped silently below.
  if (part >= Parts) return;
  if (PColor* colour = PartTable(robot)[part]) colour->SetColor(c.r, c.g, c.b);
}

void AllSelectDlg::SetColor(const unsigned& part, uchar r, uchar g, uchar b) {
  const PresetColour c{r, g, b};
  if (!GetMutiOperate()) {
    SetPart(GetRobot(), part, c);
    return;
  }
  // GetRobot() follows the current robot number, so the loop moves that shared number from robot
  // to robot. The old value is saved here and must be put back at the end, or the user's focus
  // would jump to the last robot found.
  const unsigned current = GetRobotNumber();
  for (unsigned n = 0; n < static_cast<unsigned>(ManageRobot::MaxRobots); ++n) {
    if (!IsRobot(n)) continue;
    SetRobotNumber(n);
    SetPart(GetRobot(), part, c);
  }
  SetRobotNumber(current);
}

void AllSelectDlg::SetColorLeft(uchar r, uchar g, uchar b) {
  // Goes through SetColor for each part, so the multi-robot switch and an override of SetColor
  // apply to groups too.
  for (unsigned part : {0u, 1u, 2u}) SetColor(part, r, g, b);
}

void AllSelectDlg::SetColorRight(uchar r, uchar g, uchar b) {
  for (unsigned part : {3u, 4u, 5u}) SetColor(part, r, g, b);
}

// Paints parts 0 to 6, the legs and the body. The direction pillar (part 9) is left alone here,
// unlike in RobotColorDlg::SetColor.
void AllSelectDlg::SetColorRobo(uchar r, uchar g, uchar b) {
  SetColorLeft(r, g, b);
  SetColorRight(r, g, b);
  SetColor(6, r, g, b);
}

void AllSelectDlg::GridPen(int row, int column) {
  // Guards both table lookups below. Row 12 with column 3, for example, passes and paints the left
  // leg (parts 0 to 2) red.
  if (row < 0 || row >= Rows || column < 0 || column >= 10) return;
  const PresetColour& c = PresetColours[column];
  switch (kRows[row].kind) {
    case RowKind::Part:
      SetColor(static_cast<unsigned>(row), c.r, c.g, c.b);
      break;
    case RowKind::Sheet:
      // One button paints two parts, the graph sheet and the ground. Part 11 has no row of its
      // own, as row 11 is the "All" group.
      SetColor(10, c.r, c.g, c.b);
      SetColor(11, c.r, c.g, c.b);
      break;
    case RowKind::Robot:
      SetColorRobo(c.r, c.g, c.b);
      break;
    case RowKind::Left:
      SetColorLeft(c.r, c.g, c.b);
      break;
    case RowKind::Right:
      SetColorRight(c.r, c.g, c.b);
      break;
  }
}

// The 200 grid buttons answer every notification of their control.
LRESULT AllSelectDlg::EvCommand(UINT id, HWND hWndCtl, UINT notifyCode) {
  // Undoes GridId: id 0xE13 gives offset 0xE03, so row 14 and column 3, which paints "MP" red.
  const int offset = static_cast<int>(id) - 0x10;
  // The tests keep other commands out: IDOK gives a negative offset, and button 144 gives offset
  // 128, whose remainder is not below 10. Those go on to the base class and the response table, as
  // do commands without a control window.
  if (hWndCtl && offset >= 0 && offset % 0x100 < 10 && offset / 0x100 < Rows) {
    GridPen(offset / 0x100, offset % 0x100);
    return 0;
  }
  return TDialog::EvCommand(id, hWndCtl, notifyCode);
}

void AllSelectDlg::ID_BlackDisplay(UINT) {
  if (TRoboClient* client = PtClient.get()) client->SendMessage(RWM_BLACKDISPLAY, 0, 0);
}

// ---- SelectColorDialog and its variants

DEFINE_RESPONSE_TABLE1(SelectColorDialog, TDialog)
  EV_CHILD_NOTIFY_ALL_CODES(220, ID_001Pen),
  EV_CHILD_NOTIFY_ALL_CODES(221, ID_010Pen),
  EV_CHILD_NOTIFY_ALL_CODES(222, ID_011Pen),
  EV_CHILD_NOTIFY_ALL_CODES(223, ID_100Pen),
  EV_CHILD_NOTIFY_ALL_CODES(224, ID_101Pen),
  EV_CHILD_NOTIFY_ALL_CODES(225, ID_110Pen),
  EV_CHILD_NOTIFY_ALL_CODES(226, ID_111Pen),
  EV_CHILD_NOTIFY_ALL_CODES(227, ID_222Pen),
  EV_CHILD_NOTIFY_ALL_CODES(228, ID_555Pen),
  EV_CHILD_NOTIFY_ALL_CODES(229, ID_777Pen),
END_RESPONSE_TABLE;

SelectColorDialog::SelectColorDialog(TWindow* parent, TResId resId, PColor* colour, ProtectPtr* myself,
                                     TModule* module)
    : TDialog(parent, resId, module), ProPtrMyself(Named("ProPtrMyself").c_str()) {
  Colour.SetName(Named("Colour").c_str());
  Colour.set(colour, 0);
  if (myself) ProPtrMyself.set(myself, 0);
  // The button objects are not stored here; as children they belong to the dialog window.
  for (int k = 0; k < 10; ++k) new TButton(this, 220 + k);
}

void SelectColorDialog::CloseWindow(int retValue) {
  if (ProPtrMyself.valid()) ProPtrMyself.GetRaw()->Cls();
  TDialog::CloseWindow(retValue);
}

void SelectColorDialog::SetColor(uchar r, uchar g, uchar b) {
  if (PColor* c = Colour.get()) c->SetColor(r, g, b);
}

// Calls the virtual SetColor, so the same ten handlers serve the chain and robot dialogs as well.
// There is no range check: k must be 0 to 9.
void SelectColorDialog::Pen(int k) {
  const PresetColour& c = PresetColours[static_cast<size_t>(k)];
  SetColor(c.r, c.g, c.b);
}

// The base class gets link 0, or null for an empty chain, but the override of SetColor paints
// through links instead.
LinksColorDlg::LinksColorDlg(TWindow* parent, TResId resId, Links* chain, ProtectPtr* myself, TModule* module)
    : SelectColorDialog(parent, resId, ChainLink(chain, 0), myself, module) {
  links.SetName(Named("links").c_str());
  links.set(chain, 0);
  links.get();
}

void LinksColorDlg::SetColor(uchar r, uchar g, uchar b) { PaintChain(links.get(), {r, g, b}); }

RobotColorDlg::RobotColorDlg(TWindow* parent, TResId resId, BipedRobot* robot, ProtectPtr* myself,
                             TModule* module)
    : SelectColorDialog(parent, resId, robot ? robot->GetBodyColor() : nullptr, myself, module) {
  br.SetName(Named("br").c_str());
  br.set(robot, 0);
  br.get();
}

void RobotColorDlg::SetColor(uchar r, uchar g, uchar b) {
  BipedRobot* robot = br.get();
  // A dialog opened without a robot stays usable; its buttons then paint nothing.
  if (!robot) return;
  PaintChain(robot->GetLeftLeg(), {r, g, b});
  PaintChain(robot->GetRightLeg(), {r, g, b});
  if (Body* body = robot->GetBody()) body->SetColor(r, g, b);
  robot->DirectionPiller.SetColor(r, g, b);
}

// ---- creators

AllSelectDlg* OpenAllSelectDlg(TWindow* parent, TRoboClient* client, TResId resId, ProtectPtr* myself,
                               TModule* module) {
  return new (std::nothrow) AllSelectDlg(parent, client, resId, myself, module);
}

// The address of colour is kept, so the referenced PColor must outlive the dialog.
SelectColorDialog* OpenSelectColorDialog(TWindow* parent, TResId resId, const unsigned& robot, PColor& colour,
                                         ProtectPtr* myself, TModule* module) {
  return static_cast<SelectColorDialog*>(SetDlgNumberCaption(
      new (std::nothrow) SelectColorDialog(parent, resId, &colour, myself, module), nullptr, robot));
}

LinksColorDlg* OpenLinksColorDlg(TWindow* parent, TResId resId, const unsigned& robot, Links* chain,
                                 ProtectPtr* myself, TModule* module) {
  // The downcast holds as long as SetDlgNumberCaption returns the dialog it was given.
  return static_cast<LinksColorDlg*>(
      SetDlgNumberCaption(new (std::nothrow) LinksColorDlg(parent, resId, chain, myself, module), nullptr, robot));
}

RobotColorDlg* OpenRobotColorDlg(TWindow* parent, TResId resId, const unsigned& robot, BipedRobot* robotObject,
                                 ProtectPtr* myself, TModule* module) {
  return static_cast<RobotColorDlg*>(SetDlgNumberCaption(
      new (std::nothrow) RobotColorDlg(parent, resId, robotObject, myself, module), nullptr, robot));
}
