/*
 * Runs a box of playback buttons that does no playing itself. A press arrives as a command id, the
 * response table picks the handler, and the handler sends one RWM_ message to the parent window,
 * which does the work. The ids therefore have to agree between the registered template, the
 * response table and the button objects.
 */
#include "tpersdlg/tawctrl.h"

#include "idlg/dlgpos.h"
#include "idlg/rwmsg.h"
#include "rbmain/view/perswin.h"

namespace {

// The one static object registers template 112 during static initialisation, before any dialog can
// be made from it in main.
struct Registrar {
  Registrar() {
    owl::RegisterDialog(112, {"Animtion Control", "標準ゴシック", 9,
                              {{106, owl::Ctl::Button, "＜＜", 0, 0, 0},
                               {109, owl::Ctl::Button, "＜", 0, 0, 1},
                               {102, owl::Ctl::Button, "■", 0, 0, 2},
                               {105, owl::Ctl::Button, "||", 0, 0, 3},
                               {104, owl::Ctl::Button, "＞", 0, 0, 4},
                               {107, owl::Ctl::Button, "＞＞", 0, 0, 5},
                               {113, owl::Ctl::Button, "<<", 0, 1, 0},
                               {111, owl::Ctl::Button, "<", 0, 1, 1},
                               {110, owl::Ctl::Button, ">", 0, 1, 4},
                               {108, owl::Ctl::Button, ">>", 0, 1, 5}}});
  }
} registrar;

}  // namespace

// Dispatch goes by id alone, so a button needs no TButton object to work: 108, 110, 111 and 113
// have none.
DEFINE_RESPONSE_TABLE1(TAW_CtrlBox, ICDialog)
  EV_COMMAND(102, IDStop),
  EV_COMMAND(103, IDStart),
  EV_COMMAND(104, IDPlay),
  EV_COMMAND(105, IDPause),
  EV_COMMAND(106, IDRew),
  EV_COMMAND(107, IDFF),
  EV_COMMAND(108, IDTwice),
  EV_COMMAND(109, IDBack),
  EV_COMMAND(110, IDSlow),
  EV_COMMAND(111, IDSlowBack),
  EV_COMMAND(113, IDTwiceBack),
END_RESPONSE_TABLE;

// The same view serves twice: as the parent window, which receives the messages, and as the
// pointer held by KeepPersWin.
TAW_CtrlBox::TAW_CtrlBox(TPersWin* view, TResId resId, ProtectPtr* myself, TModule* module)
    : ICDialog(view, resId, myself, module),
      KeepPersWin(view),
      BT_Stop("BT_Stoptpersdlg\\tawctrl.cpp"),
      BT_Start("BT_Starttpersdlg\\tawctrl.cpp"),
      BT_Play("BT_Playtpersdlg\\tawctrl.cpp"),
      BT_Pause("BT_Pausetpersdlg\\tawctrl.cpp"),
      BT_Rew("BT_Rewtpersdlg\\tawctrl.cpp"),
      BT_FF("BT_FFtpersdlg\\tawctrl.cpp"),
      BT_Twice("BT_Twicetpersdlg\\tawctrl.cpp"),
      BT_Back("BT_Backtpersdlg\\tawctrl.cpp"),
      BT_Slow("BT_Slowtpersdlg\\tawctrl.cpp"),
      BT_SlowBack("BT_SlowBacktpersdlg\\tawctrl.cpp"),
      BT_TwiceBack("BT_TwiceBacktpersdlg\\tawctrl.cpp") {
  // These ids are the six buttons of the template's first row, in its order from left to right.
  KeptInSight.vital = {106, 109, 102, 105, 104, 107};  // the play row
  // The other buttons of the template reach their handlers all the same.
  BT_Stop.Set(new TButton(this, 102, module), 0);
  BT_Play.Set(new TButton(this, 104, module), 0);
  BT_Pause.Set(new TButton(this, 105, module), 0);
  BT_Rew.Set(new TButton(this, 106, module), 0);
  BT_FF.Set(new TButton(this, 107, module), 0);
  BT_Back.Set(new TButton(this, 109, module), 0);
}

// SendMessage returns only after the parent has handled the message, so a handler below does not
// finish before the view has reacted. True means the parent answered with something other than 0;
// the handlers ignore it.
bool TAW_CtrlBox::ID_Interface(const int& message) {
  return ::SendMessage(GetParentH(), static_cast<UINT>(message), 0, 0) != 0;
}

void TAW_CtrlBox::SetupWindow() {
  ICDialog::SetupWindow();
  // Placing needs the handles of both windows, so it follows the base set-up and is left out when
  // there is no parent or its window does not exist.
  if (TWindow* view = GetParent(); view && view->IsWindow()) PlaceBelow(HWindow, view->HWindow, place::Align::Left);
}

// A press of button 104, for example, reaches IDPlay through the table and becomes RWM_PLAY with
// both parameters 0.
void TAW_CtrlBox::IDStop() { ID_Interface(RWM_STOP); }
void TAW_CtrlBox::IDStart() { ID_Interface(RWM_START); }
void TAW_CtrlBox::IDPlay() { ID_Interface(RWM_PLAY); }
void TAW_CtrlBox::IDPause() { ID_Interface(RWM_PAUSE); }
void TAW_CtrlBox::IDRew() { ID_Interface(RWM_REW); }
void TAW_CtrlBox::IDFF() { ID_Interface(RWM_FF); }
void TAW_CtrlBox::IDTwice() { ID_Interface(RWM_TWICE); }
void TAW_CtrlBox::IDBack() { ID_Interface(RWM_BACK); }
void TAW_CtrlBox::IDSlow() { ID_Interface(RWM_SLOW); }
void TAW_CtrlBox::IDSlowBack() { ID_Interface(RWM_SLOWBACK); }
void TAW_CtrlBox::IDTwiceBack() { ID_Interface(RWM_TWICEBACK); }
