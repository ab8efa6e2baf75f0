// The robot control box and the drive dialog.
#include "dorvin/ctrlbox.h"

#include <cstring>
#include <new>
#include <string>

#include "idlg/dlgpos.h"
#include "idlg/rwmsg.h"
#include "platform/owl/evmacros.h"
#include "rbmain/view/perswin.h"

namespace {

constexpr const char* kSrc = "dorvin\\ctrlbox";

std::string Named(const char* member) { return std::string(member) + kSrc; }

// The control box goes below its view, left edges aligned; the cockpit
// below it, right edges aligned.
void PlaceBelowView(TWindow& box, place::Align align) {
  TWindow* view = box.GetParent();
  // Without a parent window that really exists there is nothing to align to, and the box stays
  // where it is.
  if (view && view->IsWindow()) PlaceBelow(box.HWindow, view->HWindow, align);
}
void PlaceCockpit(TWindow& dlg) { PlaceBelowView(dlg, place::Align::Right); }

// The member pointer picks the axis and sign the direction, so six buttons share one routine. An
// empty drive pointer makes the press a no-op.
void Step(PPTRW<vctr3>& drc, double vctr3::*component, double sign) {
  if (vctr3* v = drc.get()) StepDrc(v->*component, sign);
}

// Copies a sender's text into a box's buffer, cut to the buffer.
void Keep(char (&buffer)[255], const char* text) {
  // Null means "no change": the text from an earlier message stays in the buffer.
  if (!text) return;
  std::strncpy(buffer, text, sizeof buffer - 1);
  // strncpy writes no terminator when the source fills all 254 characters, so it is set by hand.
  buffer[sizeof buffer - 1] = '\0';
}

using owl::Ctl;

struct Registrar {
  Registrar() {
    // The drive cross shared by the three templates; stop is 24514 in the
    // control boxes and 70 in the cockpit.
    auto drive = [](int group, int stop) {
      // Ids 90 to 93 are the same in the three templates, so both response tables can lead them to
      // the same DriveBox handlers; just the stop id differs.
      return std::vector<owl::DialogItem>{
          {90, Ctl::BitmapButton, "Up", group, 0, 1}, {92, Ctl::BitmapButton, "Left", group, 1, 0},
          {stop, Ctl::BitmapButton, "Stop", group, 1, 1}, {93, Ctl::BitmapButton, "Right", group, 1, 2},
          {91, Ctl::BitmapButton, "Down", group, 2, 1}};
    };
    auto append = [](std::vector<owl::DialogItem>& to, std::vector<owl::DialogItem> more) {
      to.insert(to.end(), more.begin(), more.end());
    };

    // What the main and the sub control box share: the drive cross, the
    // up and down buttons beside it and the two status texts below.
    auto box = [&](const char* num, const char* control, int textRow) {
      std::vector<owl::DialogItem> items{
          {116, Ctl::Shade, "", 0, 0, 0},
          {117, Ctl::Shade, "", 0, 0, 1},
          {360, Ctl::BitmapButton, "High", 117, 0, 0},
          {361, Ctl::BitmapButton, "Low", 117, 1, 0},
          {115, Ctl::Static, num, 0, textRow, 0},
          {114, Ctl::Static, control, 0, textRow, 1, 1, 1, 24},
      };
      append(items, drive(116, 24514));
      return items;
    };
    // The texts go to row 2 here because the play buttons take row 1; the sub box has no play row
    // and uses row 1.
    std::vector<owl::DialogItem> main = box("NUM", "CONTROL", 2);
    append(main, {
                     {94, Ctl::BitmapButton, "Front", 117, 0, 1},
                     {95, Ctl::BitmapButton, "Back", 117, 1, 1},
                     {96, Ctl::BitmapButton, "ZoomIn", 117, 0, 2},
                     {97, Ctl::BitmapButton, "ZoomOut", 117, 1, 2},
                     {118, Ctl::Shade, "", 0, 1, 0, 1, 2},
                     {110, Ctl::BitmapButton, "Slow", 118, 0, 0},
                     {102, Ctl::BitmapButton, "Stop", 118, 0, 1},
                     {104, Ctl::BitmapButton, "Play", 118, 0, 2},
                     {108, Ctl::BitmapButton, "Twice", 118, 0, 3},
                     {107, Ctl::BitmapButton, "FastForward", 118, 0, 4},
                     {105, Ctl::BitmapButton, "Pause", 118, 0, 5},
                 });
    owl::RegisterDialog(101, {"Duror Control", "標準ゴシック", 10, main});

    std::vector<owl::DialogItem> sub = box("Num", "Control", 1);
    // Leads to ID_EndRobot. The main box shares the response table but has no such button.
    sub.push_back({24513, Ctl::Button, "X", 117, 2, 0});
    owl::RegisterDialog(102, {"Sub Control", "標準ゴシック", 10, sub});

    std::vector<owl::DialogItem> cockpit{
        {360, Ctl::Button, "High Kick", 0, 3, 0, 1, 3},
        {361, Ctl::Button, "Low Kick", 0, 4, 0, 1, 3},
    };
    append(cockpit, drive(0, 70));
    owl::RegisterDialog(350, {"Duror CockPit", "標準ゴシック", 10, cockpit});
  }
} registrar;

}  // namespace

// Moves a drive component one notch in the direction of sign, which must be 1 or -1. Working on
// sign * component lets one ladder serve both directions: beyond -5 the value shrinks by 1.2, then
// it jumps to -0.1, then to 5, and from there grows by 1.2. With sign 1, -7 goes to about -5.83,
// -4.86, -0.1, 5, 6 and 7.2.
void StepDrc(double& component, const double& sign) {
  double u = sign * component;
  if (u < -5)
    u *= 1.0 / 1.2;
  else if (u < -0.1)
    u = -0.1;
  else if (u < 5)
    u = 5;
  else
    u *= 1.2;
  // A second multiplication by 1 or -1 undoes the first: with sign -1, a component of 5 becomes u
  // = -5, then -0.1, and is stored as 0.1.
  component = sign * u;
}

// ---- DriveBox

DriveBox::DriveBox(TPersWin* view, TResId resId, vctr3* drive, ProtectPtr* myself, TModule* module)
    : ICDialog(view, resId, myself, module) {
  Drc.SetName(Named("Drc").c_str());
  Drc.set(drive, 0);
  Drc.get();
}

void DriveBox::ID_Accel(UINT) { Step(Drc, &vctr3::x, 1); }
void DriveBox::ID_Brake(UINT) { Step(Drc, &vctr3::x, -1); }
void DriveBox::ID_Left(UINT) { Step(Drc, &vctr3::z, -1); }
void DriveBox::ID_Right(UINT) { Step(Drc, &vctr3::z, 1); }
void DriveBox::ID_Up(UINT) { Step(Drc, &vctr3::y, 1); }
void DriveBox::ID_Down(UINT) { Step(Drc, &vctr3::y, -1); }

void DriveBox::ID_Stop(UINT) {
  if (vctr3* v = Drc.get()) {
    // Stop leaves a small forward value in x, not zero. A step from 0.1 or from 0 gives the same
    // size: Accel then sets x to 5 and Brake sets it to -5.
    v->x = 0.1;
    v->y = 0;
    v->z = 0;
  }
}

// ---- CtrlBox

DEFINE_RESPONSE_TABLE1(CtrlBox, DriveBox)
  EV_MESSAGE(RWM_SETUPTEXT, WMSetupEdit),
  EV_CHILD_NOTIFY_ALL_CODES(102, IDStop),
  EV_CHILD_NOTIFY_ALL_CODES(103, IDStart),
  EV_CHILD_NOTIFY_ALL_CODES(104, IDPlay),
  EV_CHILD_NOTIFY_ALL_CODES(105, IDPause),
  EV_CHILD_NOTIFY_ALL_CODES(107, IDFF),
  EV_CHILD_NOTIFY_ALL_CODES(108, IDTwice),
  EV_CHILD_NOTIFY_ALL_CODES(110, IDSlow),
  EV_CHILD_NOTIFY_ALL_CODES(90, ID_Accel),
  EV_CHILD_NOTIFY_ALL_CODES(91, ID_Brake),
  EV_CHILD_NOTIFY_ALL_CODES(92, ID_Left),
  EV_CHILD_NOTIFY_ALL_CODES(93, ID_Right),
  EV_CHILD_NOTIFY_ALL_CODES(24514, ID_Stop),
  EV_CHILD_NOTIFY_ALL_CODES(360, ID_Up),
  EV_CHILD_NOTIFY_ALL_CODES(361, ID_Down),
  EV_CHILD_NOTIFY_ALL_CODES(94, ID_ViewFront),
  EV_CHILD_NOTIFY_ALL_CODES(95, ID_ViewBack),
  EV_CHILD_NOTIFY_ALL_CODES(96, ID_ViewZoomUp),
  EV_CHILD_NOTIFY_ALL_CODES(97, ID_ViewZoomDown),
  EV_CHILD_NOTIFY_ALL_CODES(24513, ID_EndRobot),
END_RESPONSE_TABLE;

CtrlBox::CtrlBox(TPersWin* view, TResId resId, TWindow* mdiParent, vctr3* drive, ProtectPtr* myself,
                 TModule* module)
    : DriveBox(view, resId, drive, myself, module) {
  MDIParent.SetName(Named("MDIParent").c_str());
  TxtBox1.SetName(Named("TxtBox1").c_str());
  TxtBox2.SetName(Named("TxtBox2").c_str());
  // Kept apart from the box's parent view: the play and view buttons talk to the view, while
  // ID_EndRobot posts to this window.
  MDIParent.set(mdiParent, 0);
  MDIParent.get();
  // The limit of 255 matches the buffers Text1 and Text2, whose size Keep fixes through its
  // parameter type.
  TxtBox1.set(new TStatic(this, 114, 255), 0);
  TxtBox2.set(new TStatic(this, 115, 255), 0);
  KeptInSight.vital = {118};  // the play row
}

void CtrlBox::SetupWindow() {
  // Creates the window first, as the placing below works on its handle.
  ICDialog::SetupWindow();
  PlaceBelowView(*this, place::Align::Left);
}

// Sends synchronously to the parent view and returns whether the answer was non-zero; without a
// parent it returns false. The button handlers ignore the result, so an unhandled command passes
// silently.
bool CtrlBox::ID_Interface(const int& message) {
  TWindow* parent = GetParent();
  return parent && parent->SendMessage(static_cast<UINT>(message), 0, 0) != 0;
}

// Bit 0 shows Text1 in control 114 and bit 1 shows Text2 in control 115; flags = 3 refreshes both.
void CtrlBox::SetupText(unsigned flags) {
  if (flags & 1)
    if (TStatic* t = TxtBox1.get()) t->SetText(Text1);
  if (flags & 2)
    if (TStatic* t = TxtBox2.get()) t->SetText(Text2);
}

LRESULT CtrlBox::WMSetupEdit(WPARAM flags, LPARAM texts) {
  // Both texts are copied whatever the flags say, so flags = 0 stores them without showing them.
  // The sender's strings need to live just until the message returns. A null pointer shows the
  // stored texts again.
  if (const auto* t = reinterpret_cast<const ControlBoxTexts*>(texts)) {
    Keep(Text1, t->Text1);
    Keep(Text2, t->Text2);
  }
  SetupText(static_cast<unsigned>(flags));
  return 1;
}

void CtrlBox::IDStop(UINT) { ID_Interface(RWM_STOP); }
void CtrlBox::IDStart(UINT) { ID_Interface(RWM_START); }
void CtrlBox::IDPlay(UINT) { ID_Interface(RWM_PLAY); }
void CtrlBox::IDPause(UINT) { ID_Interface(RWM_PAUSE); }
void CtrlBox::IDFF(UINT) { ID_Interface(RWM_FF); }
void CtrlBox::IDTwice(UINT) { ID_Interface(RWM_TWICE); }
void CtrlBox::IDSlow(UINT) { ID_Interface(RWM_SLOW); }
void CtrlBox::ID_ViewFront(UINT) { ID_Interface(RWM_EYEFRONT); }
void CtrlBox::ID_ViewBack(UINT) { ID_Interface(RWM_EYEBACK); }
void CtrlBox::ID_ViewZoomUp(UINT) { ID_Interface(RWM_EYEZOOMUP); }
void CtrlBox::ID_ViewZoomDown(UINT) { ID_Interface(RWM_EYEZOOMDOWN); }

void CtrlBox::ID_EndRobot(UINT) {
  // Posted, not sent, so the receiver does not act on the box while its button handler is still
  // running. The box travels as a raw pointer and must still exist when the message is taken from
  // the queue.
  if (TWindow* client = MDIParent.get()) client->PostMessage(RWM_ENDROBOT, 0, reinterpret_cast<LPARAM>(this));
}

// ---- DrcDialog

DEFINE_RESPONSE_TABLE1(DrcDialog, DriveBox)
  EV_CHILD_NOTIFY_ALL_CODES(90, ID_Accel),
  EV_CHILD_NOTIFY_ALL_CODES(91, ID_Brake),
  EV_CHILD_NOTIFY_ALL_CODES(92, ID_Left),
  EV_CHILD_NOTIFY_ALL_CODES(93, ID_Right),
  EV_CHILD_NOTIFY_ALL_CODES(70, ID_Stop),
  EV_CHILD_NOTIFY_ALL_CODES(360, ID_Up),
  EV_CHILD_NOTIFY_ALL_CODES(361, ID_Down),
END_RESPONSE_TABLE;

DrcDialog::DrcDialog(TPersWin* view, TResId resId, vctr3* drive, ProtectPtr* myself, TModule* module)
    : DriveBox(view, resId, drive, myself, module) {}

void DrcDialog::SetupWindow() {
  ICDialog::SetupWindow();
  // Overrides the left alignment of the control box with the right edge, so the two dialogs can
  // share the space below one view.
  PlaceCockpit(*this);
}


// ---- creators

CtrlBox* OpenCtrlBox(TPersWin* view, TResId resId, TWindow* mdiParent, vctr3* drive, ProtectPtr* myself,
                     TModule* module) {
  // Returns null when the allocation fails; the caller has to test for it.
  return new (std::nothrow) CtrlBox(view, resId, mdiParent, drive, myself, module);
}

DrcDialog* OpenDrcDialog(TPersWin* view, TResId resId, const unsigned& robot, vctr3* drive, ProtectPtr* myself,
                         TModule* module) {
  // PlaceCockpit is handed over as well, so the helper has the same placing routine that
  // SetupWindow uses.
  return static_cast<DrcDialog*>(SetDlgNumberCaption(new (std::nothrow) DrcDialog(view, resId, drive, myself, module),
                                                     nullptr, robot, PlaceCockpit));
}
