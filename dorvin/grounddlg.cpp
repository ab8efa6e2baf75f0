// The ground editor.
#include "dorvin/grounddlg.h"

#include <algorithm>
#include <new>
#include <string>

#include "platform/owl/evmacros.h"
#include "rbmain/view/perswin.h"
#include "win3d/ground.h"

namespace {

// Appended to the checked pointer's name, so that a report tells which source it came from.
constexpr const char* kSrc = "dorvin\\grounddlg";

using owl::Ctl;

// Registers template 493 during static initialisation. The ids must match those in the response
// table.
struct Registrar {
  Registrar() {
    owl::RegisterDialog(493, {"Ground",
                              "標準ゴシック",
                              10,
                              {
                                  {96, Ctl::Shade, "", 0, 0, 0},
                                  {90, Ctl::BitmapButton, "Up", 96, 0, 1},
                                  {92, Ctl::BitmapButton, "Left", 96, 1, 0},
                                  {93, Ctl::BitmapButton, "Right", 96, 1, 2},
                                  {91, Ctl::BitmapButton, "Down", 96, 2, 1},
                                  {71, Ctl::BitmapButton, "High", 96, 0, 3},
                                  {72, Ctl::BitmapButton, "Low", 96, 2, 3},
                              }});
  }
} registrar;

}  // namespace

// Labels and handlers differ in wording: the "Up" arrow, 90, calls ID_Front, while ID_Up belongs
// to "High", 71.
DEFINE_RESPONSE_TABLE1(CustomGroundDlg, ICDialog)
  EV_CHILD_NOTIFY_ALL_CODES(92, ID_Left),
  EV_CHILD_NOTIFY_ALL_CODES(93, ID_Right),
  EV_CHILD_NOTIFY_ALL_CODES(90, ID_Front),
  EV_CHILD_NOTIFY_ALL_CODES(91, ID_Back),
  EV_CHILD_NOTIFY_ALL_CODES(71, ID_Up),
  EV_CHILD_NOTIFY_ALL_CODES(72, ID_Down),
  EV_WM_CLOSE,
END_RESPONSE_TABLE;

CustomGroundDlg::CustomGroundDlg(TPersWin* view, TResId resId, Ground* ground, ProtectPtr* myself,
                                 TModule* module)
    : ICDialog(view, resId, myself, module) {
  PTGR.SetName((std::string("PTGR") + kSrc).c_str());
  PTGR.set(ground, 0);
  if (Ground* g = PTGR.get()) {
    // Starts in the middle of the grid: 33 points put X at 16.
    X = g->Xn / 2;
    Z = g->Zn / 2;
    g->SetHighLight(X, Z);
  }
}

void CustomGroundDlg::Move(int dx, int dz) {
  Ground* g = PTGR.get();
  if (!g) return;
  // A grid without points leaves nowhere to go.
  X = std::max(0, std::min(X + dx, g->Xn - 1));
  // The upper limit is applied first and 0 last, so 0 wins when Zn is 0. With Zn at 10, a step on
  // from 9 stays at 9.
  Z = std::max(0, std::min(Z + dz, g->Zn - 1));
  g->SetHighLight(X, Z);
}

void CustomGroundDlg::Raise(double fifths) {
  Ground* g = PTGR.get();
  if (!g) return;
  const vctr3 p = g->GetPoint(X, Z);
  // Only the height changes: with Unit 50, one step down takes 30 to 20.
  g->SetPoint(X, Z, p.y + fifths * 0.2 * g->Unit);
}

// The pair (-1, -1) names no grid point and so takes the highlight away. A missing ground is
// passed over.
void CustomGroundDlg::ClearHighLight() {
  if (Ground* g = PTGR.GetRaw()) g->SetHighLight(-1, -1);
}

// Left and right walk along Z, front and back along X; left raises Z and front lowers X.
void CustomGroundDlg::ID_Left(UINT) { Move(0, 1); }
void CustomGroundDlg::ID_Right(UINT) { Move(0, -1); }
void CustomGroundDlg::ID_Front(UINT) { Move(-1, 0); }
void CustomGroundDlg::ID_Back(UINT) { Move(1, 0); }
void CustomGroundDlg::ID_Up(UINT) { Raise(1); }
void CustomGroundDlg::ID_Down(UINT) { Raise(-1); }

// The highlight goes before the base class closes the dialog.
void CustomGroundDlg::CloseWindow(int retValue) {
  ClearHighLight();
  ICDialog::CloseWindow(retValue);
}

// Closing by WM_CLOSE enters here, so it clears too; clearing twice merely sets (-1, -1) again.
void CustomGroundDlg::EvClose() {
  ClearHighLight();
  ICDialog::EvClose();
}

CustomGroundDlg* OpenCustomGroundDlg(TPersWin* view, TResId resId, Ground* ground, ProtectPtr* myself,
                                     TModule* module) {
  return new (std::nothrow) CustomGroundDlg(view, resId, ground, myself, module);
}
