// The surface of the main view: the grid sheet kept under the focus robot,
// or the ground height field switched on, loaded, saved, shaped and coloured.
#include "diagnostics/harlic.h"
#include "dorvin/dorvin.h"
#include "idlg/dlgpos.h"
#include "rbmain/robotall.h"
#include "rbmain/settings.h"
#include "rbmain/view/persview.h"
#include "rbmain/view/persview_dlg.h"
#include "rbmain/view/persview_scene.h"

namespace {
constexpr double kGroundCell = 200.0;
constexpr int kCustomGroundId = 493;
}  // namespace

// The answer points into this view and depends on the VM_GROUND bit alone. Code that changes the
// bit must call SetSheetAll afterwards, or the robots go on standing on the former surface.
Sheet* RobotPersWin::GetSurface() {
  if (ViewMode & VM_GROUND) return &Ground_;
  return &Sheet_;
}

void RobotPersWin::SetSheetAll() {
  TRoboClient* client = PtParent.GetRaw();
  if (!client) return;
  for (int i = 0; i < ManageRobot::MaxRobots; ++i)
    if (BipedRobot* r = RobotInSlot(*client, i)) LendSurface(*r);
}

// Switching off empties the ground. Switching on builds it from the sheet's edges, and a 0 from
// SetPoints takes the bit back, so the view stays on the grid sheet.
void RobotPersWin::CmGround() {
  ViewMode ^= VM_GROUND;
  if (!(ViewMode & VM_GROUND)) {
    Ground_.Destroy();
  } else if (Ground_.SetPoints(kGroundCell, x0, z0, x1, z1) == 0) {
    ViewMode &= ~VM_GROUND;
  }
  SetSheetAll();
}

void RobotPersWin::CmSaveGround() {
  if (!(ViewMode & VM_GROUND)) return;
  Hold();
  TRoboClient* client = PtParent.GetRaw();
  Walk* first = client ? client->RobotAt(0) : nullptr;
  // With slot 0 empty the name takes the number 0.
  int count = first ? first->WalkCount : 0;
  char name[1024];
  MakeNumberedFileName(name, "ROBO", "grd", &count, sizeof name);
  char filter[] = "*.grd";
  if (GetFile(HWindow, filter, name, 1) == 1) Ground_.Save(name);
  UnHold();
}

// A cancelled dialog changes nothing while the ground is shown. A failed load does: the ground is
// emptied and the view goes back to the grid sheet.
void RobotPersWin::CmLoadGround() {
  if (!(ViewMode & VM_GROUND)) {
    Ground_.Destroy();
    SetSheetAll();
  }
  Hold();
  char name[1024] = "*.grd";
  char filter[] = "*.grd";
  if (GetFile(HWindow, filter, name, 0) == 1) {
    if (Ground_.Load(name) > 0) {
      ViewMode |= VM_GROUND;
    } else {
      Ground_.Destroy();
      ViewMode &= ~VM_GROUND;
    }
    // Comes after the bit is settled, because GetSurface reads it.
    SetSheetAll();
  }
  UnHold();
}

void RobotPersWin::CmCustomGround() {
  if (!(ViewMode & VM_GROUND)) return;
  // Every call opens one more dialog; an earlier one stays open.
  PTDlg.Cls();
  TDialog* dlg = NewCustomGroundDlg(this, kCustomGroundId, &Ground_);
  PTDlg.Set(dlg, 0);
  if (!dlg) return;
  dlg->Create();
  SetCaptionSettled(*dlg, "Ground");
}

void RobotPersWin::CmColorSheet() {
  if (ViewMode & VM_GROUND)
    GetColor(this, Ground_);
  else
    GetColor(this, Sheet_);
}

// Only the centre moves; the edges stay distances from it. With edges at -2000 and 2000 and a
// centre of 400 the sheet runs from -1600 to 2400. PreDraw calls this with the ground shown too,
// so the sheet is in place when the ground is switched off.
void RobotPersWin::RecenterSheet() {
  TRoboClient* client = PtParent.GetRaw();
  BipedRobot* focus = client ? FocusRobot(*client) : nullptr;
  if (!focus) return;
  const SettingsRecord& s = GetSettings();
  RecenterOn(xc, zc, focus->GetMassPoint(false), x0, x1, z0, z1, s.GSLineNumberX, s.GSLineNumberY);
  Sheet_.SetLineNumber(s.GSLineNumberX, s.GSLineNumberY);
  Sheet_.SetPoints(x0 + xc, z0 + zc, x1 + xc, z1 + zc);
}
