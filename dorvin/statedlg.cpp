/*
 * Runs two small dialogs on messages: one shows a robot's slot number and its 32 state bits as
 * marks, the other shows a step period and changes it in place. RWM_SETUPTEXT brings StateDialog a
 * record to format, while RWM_SETUPEDIT makes StepTimeDlg read the period again through its
 * pointer. The step buttons write only the period, so the number on screen follows at the next
 * RWM_SETUPEDIT.
 */
#include "dorvin/statedlg.h"

#include <algorithm>
#include <new>

#include "diagnostics/harlic.h"
#include "idlg/dlgpos.h"
#include "platform/owl/scene.h"
#include "idlg/rwmsg.h"
#include "platform/owl/evmacros.h"
#include "rbmain/view/perswin.h"

namespace {

constexpr const char* kSrc = "dorvin\\statedlg";

enum : int {
  DlgState = 24511,
  IdStateMarks = 24512,
  IdStateNumber = 115,
  DlgStepTime = 455,
  IdStepValue = 456,
  IdStepShade = 134,
  IdStepUp = 90,
  IdStepDown = 91,
};

// The marks are strings and not chars, as neither symbol fits in one byte.
constexpr const char* kSetMark = "■";
constexpr const char* kClearMark = "□";

std::string Repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// The bool exists so that the lambda runs once during static initialisation. Sixteen pairs make 32
// marks, the same number as StateText gives, so the template's text has the length of the real
// one.
const bool registered = [] {
  owl::RegisterDialog(DlgState, {"State Flag",
                                 "標準ゴシック",
                                 9,
                                 {
                                     {IdStateNumber, owl::Ctl::Static, "10", 0, 0, 0},
                                     {IdStateMarks, owl::Ctl::Static, Repeat("■□", 16), 0, 0, 1},
                                     {IDOK, owl::Ctl::DefButton, "OK", 0, 0, 2},
                                 }});
  owl::RegisterDialog(DlgStepTime, {"StepTime",
                                    "標準ゴシック",
                                    9,
                                    {
                                        {IdStepShade, owl::Ctl::Shade, "", 0, 0, 0},
                                        {IdStepValue, owl::Ctl::Static, "Logical Interval", IdStepShade, 0, 0, 1, 1, 14},
                                        {IdStepUp, owl::Ctl::BitmapButton, "Up", IdStepShade, 0, 1},
                                        {IdStepDown, owl::Ctl::BitmapButton, "Down", IdStepShade, 0, 2},
                                    }});
  return true;
}();

}  // namespace

DEFINE_RESPONSE_TABLE1(StateDialog, ICDialog)
  EV_MESSAGE(RWM_SETUPTEXT, WMSetupEdit),
  EV_MESSAGE(RWM_RESETPOS, WMResetPos),
END_RESPONSE_TABLE;

StateDialog::StateDialog(TPersWin* parent, TRoboClient* client, TResId resId, ProtectPtr* myself, TModule* module)
    : ICDialog(parent, resId, myself, module),
      KeepClient(client),
      TxtBox1("StateDialog::TxtBox1"),
      TxtBox2("StateDialog::TxtBox2") {
  // Either allocation may give null, which is why WMSetupEdit tests both boxes before use.
  TxtBox1.Set(new (std::nothrow) TStatic(this, IdStateNumber, 255), 0);
  TxtBox2.Set(new (std::nothrow) TStatic(this, IdStateMarks, 255), 0);
}

void StateDialog::SetupWindow() { ICDialog::SetupWindow(); }

// Widened before the addition, so the largest slot, 2147483647, gives 2147483648 instead of
// overflowing.
std::string StateDialog::NumberText(int32_t slot) { return std::to_string(static_cast<int64_t>(slot) + 1); }

// A state of 5 gives 29 clear marks for bits 31 to 3, then set, clear, set.
std::string StateDialog::StateText(uint32_t state) {
  std::string text;
  for (int bit = 31; bit >= 0; --bit) text += (state >> bit) & 1u ? kSetMark : kClearMark;
  return text;
}

LRESULT StateDialog::WMSetupEdit(WPARAM, LPARAM lParam) {
  // The view sends this every frame: a missing record is logged, not boxed.
  const auto* record = reinterpret_cast<const RobotStateRecord*>(lParam);
  // Without a record the texts of the last good one stay on screen.
  if (!HARLIC_CHECK_QUIET(record, kSrc)) return 1;
  Text1 = NumberText(record->slot);
  Text2 = StateText(record->state);
  // A box can exist before its window does, so both are tested; the text is kept in Text1 either
  // way.
  if (TStatic* box = TxtBox1.Get(); box && box->HWindow) box->SetText(Text1.c_str());
  if (TStatic* box = TxtBox2.Get(); box && box->HWindow) box->SetText(Text2.c_str());
  return 1;
}

LRESULT StateDialog::WMResetPos(WPARAM, LPARAM) {
  if (!HWindow || !Parent || !Parent->HWindow) return 0;
  TRect mine = GetWindowRect();
  TRect parent = owl::SeenWindow(Parent->HWindow).frame;
  // The frame's thickness is taken off so the dialog stays inside the border: with a parent right
  // edge of 800, a width of 200 and a frame of 4, x is 596.
  int x = parent.right - mine.Width() - GetSystemMetrics(SM_CXFRAME);
  int y = parent.bottom - mine.Height() - GetSystemMetrics(SM_CYFRAME);
  PlaceNear(HWindow, TPoint(x, y));
  return 0;
}

StateDialog* OpenStateDialog(TPersWin* view, TRoboClient* client, TResId resId, ProtectPtr* myself,
                             TModule* module) {
  return new (std::nothrow) StateDialog(view, client, resId, myself, module);
}

DEFINE_RESPONSE_TABLE1(StepTimeDlg, ICDialog)
  EV_CHILD_NOTIFY_ALL_CODES(IdStepUp, ID_UP),
  EV_CHILD_NOTIFY_ALL_CODES(IdStepDown, ID_DOWN),
  EV_MESSAGE(RWM_SETUPEDIT, WMSetupEdit),
END_RESPONSE_TABLE;

StepTimeDlg::StepTimeDlg(TPersWin* parent, TResId resId, double* cycleTime, ProtectPtr* myself, TModule* module)
    : ICDialog(parent, resId, myself, module), PTCycleTime("StepTimeDlg::PTCycleTime") {
  PTCycleTime.Set(cycleTime, 0);
  // No pointers are kept, since the presses come back by id through the response table.
  new (std::nothrow) TButton(this, IdStepUp);
  new (std::nothrow) TButton(this, IdStepDown);
  Value = new (std::nothrow) TEditValu(this, IdStepValue, "%5.5f", 32);
}

void StepTimeDlg::SetupWindow() {
  ICDialog::SetupWindow();
  // Placed once more, so the step-time box sits one cascade step further.
  SetDlgCountPos(HWindow);
  // Shows the period at once instead of leaving the template's text until the first message.
  WMSetupEdit(0, 0);
}

LRESULT StepTimeDlg::WMSetupEdit(WPARAM, LPARAM) {
  if (!Value || !PTCycleTime.Valid()) return 0;
  Value->SetValu(*PTCycleTime.Get());
  return 0;
}

void StepTimeDlg::ID_UP(UINT) { StepCycle(+CycleStep); }

void StepTimeDlg::ID_DOWN(UINT) { StepCycle(-CycleStep); }

// Writes straight into the caller's period, held to the range after the step: 0.5 goes up to 0.52,
// 0.99 stops at 1.0, and 3.0 pressed down lands on 1.0.
void StepTimeDlg::StepCycle(double delta) {
  double* cycle = PTCycleTime.Get();
  if (!cycle) return;
  // A period from a file outside the range comes back into it at the first press.
  *cycle = std::clamp(*cycle + delta, MinCycle, MaxCycle);
}

// The robot number serves only the caption, while the period comes through cycle, so the caller
// must pass both for the same robot.
StepTimeDlg* OpenStepTimeDlg(TPersWin* view, TResId resId, double* cycle, const unsigned& robot, ProtectPtr* myself,
                             TModule* module) {
  auto* dlg = new (std::nothrow) StepTimeDlg(view, resId, cycle, myself, module);
  SetDlgNumberCaption(dlg, nullptr, robot);
  return dlg;
}
