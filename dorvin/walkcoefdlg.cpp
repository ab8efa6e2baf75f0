/*
 * Registers the dialog's template at start-up, builds a control object for each field and step
 * button in it, and copies the focused robot's values into the fields. One macro list yields both
 * the response table entries and the handler bodies, so a button's number, matrix element and
 * direction come from the same tokens. A click ends in StepElement, which changes the robots'
 * matrices and posts RWM_SETUPMATRIX; the fields then refill by the same path as any other
 * refresh. Each refresh reads the robot again, so the dialog holds no copy of the coefficients.
 */
#include "dorvin/walkcoefdlg.h"

#include <new>
#include <string>

#include "diagnostics/harlic.h"
#include "idlg/rwmsg.h"
#include "platform/owl/evmacros.h"
#include "rbmain/robotall.h"
#include "rbmain/view/robotwin.h"

namespace {

constexpr const char* kSrc = "dorvin\\walkcoefdlg";
constexpr int DlgWalkCoef = 413;
constexpr int FirstVectorField = 49;  // mp, vp, dp, fp: four fields each

// The template: per matrix a vector row above its 4 x 4 block; each element
// is its field and its two buttons; the formula's signs between the blocks.
owl::DialogTemplate WalkCoefTemplate() {
  owl::DialogTemplate t{"Matrix Dialog  ･･･  fp = mp*Mmp + vp*Mvp - dp*Mdp", "標準ゴシック", 9, {}};
  auto label = [&](const char* text, int row, int col) { t.Items.push_back({-1, owl::Ctl::Static, text, 0, row, col}); };
  auto vectorRow = [&](int v, int row) {
    for (int j = 0; j < 4; ++j)
      t.Items.push_back({FirstVectorField + 4 * v + j, owl::Ctl::Static, "0.00000", 0, row, 1 + 3 * j, 1, 3, 12});
  };
  const char* vectors[] = {"mp", "vp", "dp"};
  const char* matrices[] = {"Mmp", "Mvp", "Mdp"};
  const char* signs[] = {"", "+", "-"};
  int row = 0;
  for (int m = 0; m < 3; ++m) {
    if (*signs[m]) label(signs[m], row++, 0);
    label(vectors[m], row, 0);
    vectorRow(m, row++);
    label("*", row++, 0);
    label(matrices[m], row, 0);
    for (int i = 0; i < 4; ++i, ++row)
      for (int j = 0; j < 4; ++j) {
        // Each element takes three columns: field, up, down. For m = 1, i = 2, j = 3 the field is
        // 1 + 16 + 8 + 3 = 28, its up button 92 and its down button 140. The constructor makes its
        // controls by the same numbers, so both must change together.
        t.Items.push_back({1 + 16 * m + 4 * i + j, owl::Ctl::Static, "0.00000", 0, row, 1 + 3 * j, 1, 1, 12});
        t.Items.push_back({WTCDialog::UpButton(m, i, j), owl::Ctl::Button, "▲", 0, row, 2 + 3 * j});
        t.Items.push_back({WTCDialog::DownButton(m, i, j), owl::Ctl::Button, "▼", 0, row, 3 + 3 * j});
      }
  }
  label("=", row++, 0);
  label("fp", row, 0);
  vectorRow(3, row++);
  label("T", row, 0);
  return t;
}

// Runs during static initialization, whose order between source files is not fixed, so
// RegisterDialog must not rely on another file's globals being constructed.
const bool registered = [] {
  owl::RegisterDialog(DlgWalkCoef, WalkCoefTemplate());
  return true;
}();

// Answers a reference, so StepElement writes straight into the walk. The order must match MatrixOf
// and the template's blocks; an m other than 0 or 1 selects DirectionMx.
matrix44& Coefficients(Walk& walk, int m) {
  return m == 0 ? walk.MassPointMx : m == 1 ? walk.MassVelosityMx : walk.DirectionMx;
}

}  // namespace

// Matrix and direction from the handler's name: p, v, d and Up, Down.
constexpr int MatrixOf(char m) { return m == 'p' ? 0 : m == 'v' ? 1 : 2; }
constexpr int SignOf(char d) { return d == 'U' ? +1 : -1; }
constexpr int ButtonOf(char m, char d, int i, int j) {
  return SignOf(d) > 0 ? WTCDialog::UpButton(MatrixOf(m), i, j) : WTCDialog::DownButton(MatrixOf(m), i, j);
}

// The stringized names supply the letters: v, Down, 2, 3 binds button 140 to ID_MvDown23.
#define WTC_ENTRY(M, D, I, J) EV_CHILD_NOTIFY_ALL_CODES(ButtonOf(#M[0], #D[0], I, J), ID_M##M##D##I##J),

DEFINE_RESPONSE_TABLE1(WTCDialog, IDialog)
  WTC_BUTTONS(WTC_ENTRY)
  EV_MESSAGE(RWM_SETUPEDIT, WMSetupEdit),
  EV_MESSAGE(RWM_SETUPMATRIX, WMSetupMatrix),
END_RESPONSE_TABLE;
#undef WTC_ENTRY

#define WTC_DEFINE(M, D, I, J) \
  void WTCDialog::ID_M##M##D##I##J(UINT) { StepElement(MatrixOf(#M[0]), I, J, SignOf(#D[0])); }
WTC_BUTTONS(WTC_DEFINE)
#undef WTC_DEFINE

WTCDialog::WTCDialog(RobotWin* parent, TRoboClient* client, TResId resId, const double& step, ProtectPtr* myself,
                     TModule* module)
    : IDialog(parent, resId, myself, module), KeepClient(client), step(step) {
  // Without the array the constructor stops before making any button, and Show then drops every
  // value.
  Txt = new (std::nothrow) TEditValu*[FieldCount]();
  if (!Txt) {
    HARLIC_REPORT(0, kSrc, "Txt");
    return;
  }
  // Index i holds control i + 1; Show and both refresh handlers count from the index, one below
  // the control's number.
  for (int i = 0; i < FieldCount; ++i)
    if (!(Txt[i] = new (std::nothrow) TEditValu(this, i + 1, "%5.5f", 32))) HARLIC_REPORT(0, kSrc, "Txt[i]");
  for (int i = 0; i < 48; ++i)
    if (!new (std::nothrow) TButton(this, 64 + 1 + i)) HARLIC_REPORT(0, kSrc, "new TButton(this,64+1+i)");
  for (int i = 0; i < 48; ++i)
    if (!new (std::nothrow) TButton(this, 64 + 32 + 16 + 1 + i))
      HARLIC_REPORT(0, kSrc, "new TButton(this,64+32+16+1+i)");
}

// Frees only the array of pointers. The controls were constructed with this dialog as parent, and
// an OWL window deletes its children.
WTCDialog::~WTCDialog() { delete[] Txt; }

void WTCDialog::SetupWindow() {
  // Must come first: Show skips a field that has no HWindow yet.
  IDialog::SetupWindow();
  WMSetupMatrix(0, 0);
  WMSetupEdit(0, 0);
}

// Despite the name, nothing is read from the fields; they are refilled from the robot.
void WTCDialog::GetEdit() {
  WMSetupMatrix(0, 0);
  WMSetupEdit(0, 0);
}

void WTCDialog::Show(int field, double value) {
  if (Txt && Txt[field] && Txt[field]->HWindow) Txt[field]->SetValu(value);
}

LRESULT WTCDialog::WMSetupMatrix(WPARAM, LPARAM) {
  // Refreshed every frame: an empty focused slot shows nothing, without a box.
  if (!IsRobot()) return 1;
  Walk* walk = GetRobot();
  if (!walk) return 1;
  for (int m = 0; m < 3; ++m) {
    const matrix44& M = Coefficients(*walk, m);
    // k runs along the rows: with m = 1, k = 11 fills index 27 from element [2][3].
    for (int k = 0; k < 16; ++k) Show(16 * m + k, M.m[k / 4][k % 4]);
  }
  return 1;
}

LRESULT WTCDialog::WMSetupEdit(WPARAM, LPARAM) {
  if (!IsRobot()) return 1;
  BipedRobot* robot = GetRobot();
  if (!robot) return 1;
  // The order is that of the template's vector rows: mp, vp, dp, fp.
  const vctr3 vectors[] = {robot->GetMassPointPTW(false, false), robot->GetVelosityVectorW(), robot->Direction,
                           robot->StepV};
  for (int v = 0; v < 4; ++v) {
    // Index, not control number: v = 3 starts at 60, and its t lands in 63, the last field.
    const int first = FirstVectorField - 1 + 4 * v;
    Show(first, vectors[v].x);
    Show(first + 1, vectors[v].y);
    Show(first + 2, vectors[v].z);
    Show(first + 3, vectors[v].t);
  }
  return 1;
}

void WTCDialog::StepElement(int m, int i, int j, int sign) {
  // step is the dialog's own copy, taken at construction, so a later change of the caller's
  // variable has no effect here.
  const double delta = sign * step;
  auto change = [&](BipedRobot* robot) {
    if (robot) Coefficients(*robot, m).m[i][j] += delta;
  };
  if (GetMutiOperate()) {
    for (unsigned n = 0; n < ManageRobot::MaxRobots; ++n)
      if (IsRobot(n)) change(GetRobot(n));
  } else if (IsRobot()) {
    change(GetRobot());
  }
  // Posted, so the fields refill after this handler has returned. The vectors wait for the next
  // RWM_SETUPEDIT.
  PostMessage(RWM_SETUPMATRIX, 0, 0);
}

// Only constructs the dialog; showing it is left to the caller, who must also expect null when
// memory runs out.
WTCDialog* OpenWTCDialog(RobotWin* view, TRoboClient* client, TResId resId, const double& step, ProtectPtr* myself,
                         TModule* module) {
  return new (std::nothrow) WTCDialog(view, client, resId, step, myself, module);
}

bool WTCD_WMSetupMx(TDialog* ptdlg) {
  if (!ptdlg) {
    HARLIC_REPORT(0, kSrc, "ptdlg");
    return false;
  }
  // A dialog of another kind is left alone and still answers true.
  if (auto* dlg = dynamic_cast<WTCDialog*>(ptdlg)) {
    dlg->WMSetupMatrix(0, 0);
    dlg->WMSetupEdit(0, 0);
  }
  return true;
}
