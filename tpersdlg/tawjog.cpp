/*
 * Shows the timer of a view in a small dialog and steps its values by button. A template
 * registered at static initialisation lays out the rows, the constructor ties a control object to
 * each field and button by id, and the response table takes each button's command to its handler.
 * The handlers work on the view's own timer and then read it back into the fields, so the dialog
 * keeps no copy of the values. Text typed into a field is not read here.
 */
#include "tpersdlg/tawjog.h"

#include <cstdint>
#include <limits>

#include "diagnostics/harlic.h"
#include "idlg/rwmsg.h"
#include "rbmain/view/perswin.h"

namespace {

constexpr const char* kSrc = "tpersdlg\\tawjog";

// The template, the control objects and the response table meet through these ids, and the tests
// send them as plain numbers.
enum : int { IdLogic = 122, IdPract = 123, IdLogicUp = 124, IdLogicDown = 125, IdPractUp = 126,
             IdPractDown = 127, IdFrameUp = 128, IdFrameDown = 129, IdFrame = 130, IdCount = 131,
             IdCountUp = 132, IdCountDown = 133, IdShade = 134 };

// One row per timer value: its label, field, and up and down buttons.
struct Registrar {
  // Runs when the static object below is built, so template 121 is registered before a dialog is
  // opened by that number.
  Registrar() {
    owl::DialogTemplate t{"Manual Controll", "標準ゴシック", 9, {{IdShade, owl::Ctl::Shade, "", 0, 0, 0}}};
    const struct {
      const char* label;
      int edit, up, down;
    } rows[] = {{"Logical Interval", IdLogic, IdLogicUp, IdLogicDown},
                {"Real", IdPract, IdPractUp, IdPractDown},
                {"Frame", IdFrame, IdFrameUp, IdFrameDown},
                {"Time", IdCount, IdCountUp, IdCountDown}};
    int row = 0;
    for (const auto& r : rows) {
      // Columns 0 to 3 hold the label, the field, the up button and the down button. The label
      // takes id -1 because no code here looks it up.
      t.Items.push_back({-1, owl::Ctl::Static, r.label, IdShade, row, 0});
      t.Items.push_back({r.edit, owl::Ctl::Edit, "", IdShade, row, 1, 1, 1, 12});
      t.Items.push_back({r.up, owl::Ctl::Button, "▲", IdShade, row, 2});
      t.Items.push_back({r.down, owl::Ctl::Button, "▼", IdShade, row, 3});
      ++row;
    }
    owl::RegisterDialog(121, std::move(t));
  }
} registrar;

}  // namespace

DEFINE_RESPONSE_TABLE1(TAW_JogBox, ICDialog)
  EV_COMMAND(IdLogicUp, IDLogicUp),
  EV_COMMAND(IdLogicDown, IDLogicDown),
  EV_COMMAND(IdPractUp, IDPractUp),
  EV_COMMAND(IdPractDown, IDPractDown),
  EV_COMMAND(IdFrameUp, IDFrameUp),
  EV_COMMAND(IdFrameDown, IDFrameDown),
  EV_COMMAND(IdCountUp, IDCountUp),
  EV_COMMAND(IdCountDown, IDCountDown),
  EV_MESSAGE(RWM_REFRESHDLG, WMSetupEdit),
END_RESPONSE_TABLE;

// The view goes to ICDialog as the parent and to KeepPersWin, from which the handlers fetch it
// again with GetPersWin.
TAW_JogBox::TAW_JogBox(TPersWin* view, TResId resId, ProtectPtr* myself, TModule* module)
    : ICDialog(view, resId, myself, module),
      KeepPersWin(view),
      ED_Logic("ED_Logictpersdlg\\tawjog.cpp"),
      ED_Pract("ED_Practtpersdlg\\tawjog.cpp"),
      ED_Frame("ED_Frametpersdlg\\tawjog.cpp"),
      ED_Count("ED_Counttpersdlg\\tawjog.cpp"),
      BT_LogicUp("BT_LogicUptpersdlg\\tawjog.cpp"),
      BT_LogicDown("BT_LogicDowntpersdlg\\tawjog.cpp"),
      BT_PractUp("BT_PractUptpersdlg\\tawjog.cpp"),
      BT_PractDown("BT_PractDowntpersdlg\\tawjog.cpp"),
      BT_FrameUp("BT_FrameUptpersdlg\\tawjog.cpp"),
      BT_FrameDown("BT_FrameDowntpersdlg\\tawjog.cpp"),
      BT_CountUp("BT_CountUptpersdlg\\tawjog.cpp"),
      BT_CountDown("BT_CountDowntpersdlg\\tawjog.cpp") {
  // The format gives five decimals, so 0.04 is shown as 0.04000 and a period of 250 as 250.00000.
  ED_Logic.Set(new TEditValu(this, IdLogic, "%5.5f", 32, module), 0);
  ED_Pract.Set(new TEditValu(this, IdPract, "%5.5f", 32, module), 0);
  ED_Frame.Set(new TEditValu(this, IdFrame, "%5.5f", 32, module), 0);
  ED_Count.Set(new TEditValu(this, IdCount, "%5.5f", 32, module), 0);
  BT_LogicUp.Set(new TButton(this, IdLogicUp, module), 0);
  BT_LogicDown.Set(new TButton(this, IdLogicDown, module), 0);
  BT_PractUp.Set(new TButton(this, IdPractUp, module), 0);
  BT_PractDown.Set(new TButton(this, IdPractDown, module), 0);
  BT_FrameUp.Set(new TButton(this, IdFrameUp, module), 0);
  BT_FrameDown.Set(new TButton(this, IdFrameDown, module), 0);
  BT_CountUp.Set(new TButton(this, IdCountUp, module), 0);
  BT_CountDown.Set(new TButton(this, IdCountDown, module), 0);
}

// Raising each value to at least 1 here keeps the handlers simple: they divide by the factors and
// cast them to unsigned without a check of their own. SetStep(0, -3, 0) therefore stores 1, 1, 1,
// with which the two factor rows no longer change anything.
void TAW_JogBox::SetStep(int logicFactor, int realFactor, int frameStep) {
  LogicFactor = logicFactor < 1 ? 1 : logicFactor;
  RealFactor = realFactor < 1 ? 1 : realFactor;
  FrameStep = frameStep < 1 ? 1 : frameStep;
}

// The base set-up runs first, and the fields get their first values after it.
void TAW_JogBox::SetupWindow() {
  ICDialog::SetupWindow();
  Refresh();
}

// Serves both as the handler of RWM_REFRESHDLG and as a direct call from Refresh; the message
// arguments are not used. Without a view there is no timer to read, so it returns false before
// touching a field.
LRESULT TAW_JogBox::WMSetupEdit(WPARAM, LPARAM) {
  TPersWin* view = GetPersWin();
  if (!view) return false;
  TimerEx& timer = view->GetTimer();
  const struct {
    PPTR<TEditValu>& field;
    double value;
    const char* text;
  } fields[] = {
      {ED_Logic, timer._GetInterval(), "ED_Logic.get()->SetValu( GetPersWin() ->GetTimer()._GetInterval())"},
      {ED_Pract, static_cast<double>(timer.GetTimer()), "ED_Pract.get()->SetValu( GetPersWin() ->GetTimer().GetTimer())"},
      {ED_Frame, static_cast<double>(timer.GetFPC()), "ED_Frame.get()->SetValu( GetPersWin() ->GetTimer().GetFPC())"},
      {ED_Count, timer.GetCounter(), "ED_Count.get()->SetValu( GetPersWin() ->GetTimer().GetCounter())"},
  };
  bool all = true;
  // A field that fails is reported with its own text and the loop goes on, so one bad field does
  // not keep the others from being shown.
  for (const auto& f : fields) {
    TEditValu* edit = f.field.get();
    if (!edit || !edit->SetValu(f.value)) {
      HARLIC_REPORT(0, kSrc, f.text);
      all = false;
    }
  }
  return all;
}

// Reports the refresh as a whole, in addition to the report of a single field. With no view this
// is the only report, since WMSetupEdit then returns early.
void TAW_JogBox::Refresh() {
  if (!WMSetupEdit(0, 0)) HARLIC_REPORT(0, kSrc, "WMSetupEdit(0,0)");
}

// Multiplies in floating point: with a factor of 4 an interval of 0.01 becomes 0.04.
void TAW_JogBox::IDLogicUp() {
  if (TPersWin* view = GetPersWin()) view->GetTimer().SetInterval(view->GetTimer()._GetInterval() * LogicFactor);
  Refresh();
}

// The division is in floating point too, so small intervals are not cut to 0: 0.04 divided by 4
// twice gives 0.0025.
void TAW_JogBox::IDLogicDown() {
  if (TPersWin* view = GetPersWin()) view->GetTimer().SetInterval(view->GetTimer()._GetInterval() / LogicFactor);
  Refresh();
}

// The product is formed in 64 bits so that it can be compared with the 32-bit limit before it is
// narrowed. The parent window is told by RWM_TIMERCHANGED even when the period was left as it was.
void TAW_JogBox::IDPractUp() {
  if (TPersWin* view = GetPersWin()) {
    // A period that would not fit in 32 bits stays as it is.
    const uint64_t period = uint64_t{view->GetTimer().GetTimer()} * static_cast<unsigned>(RealFactor);
    if (period <= std::numeric_limits<unsigned>::max()) view->GetTimer().SetTimer(static_cast<unsigned>(period));
    ::SendMessage(GetParentH(), RWM_TIMERCHANGED, 0, 0);
  }
  Refresh();
}

void TAW_JogBox::IDPractDown() {
  if (TPersWin* view = GetPersWin()) {
    // Whole-number division drops the remainder: 100 / 2 gives 50 and 3 / 2 gives 1. From 1 it
    // hands 0 to SetTimer, after which the tests expect to read a period of 1.
    view->GetTimer().SetTimer(view->GetTimer().GetTimer() / static_cast<unsigned>(RealFactor));
    ::SendMessage(GetParentH(), RWM_TIMERCHANGED, 0, 0);
  }
  Refresh();
}

void TAW_JogBox::IDFrameUp() {
  if (TPersWin* view = GetPersWin()) view->GetTimer().SetFPC(view->GetTimer().GetFPC() + FrameStep);
  Refresh();
}

void TAW_JogBox::IDFrameDown() {
  if (TPersWin* view = GetPersWin()) {
    const unsigned fpc = view->GetTimer().GetFPC();
    // The count is unsigned, so the comparison must come before the subtraction, which would
    // otherwise wrap. With step 2, a count of 3 goes to 1, while 2 stays 2 because the step would
    // leave 0.
    if (fpc > static_cast<unsigned>(FrameStep)) view->GetTimer().SetFPC(fpc - FrameStep);
  }
  Refresh();
}

void TAW_JogBox::IDCountUp() { Refresh(); }
void TAW_JogBox::IDCountDown() { Refresh(); }
