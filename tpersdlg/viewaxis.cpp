/*
 * Turns eight bitmap buttons into shift messages for a view. The template and the button faces are
 * registered at static initialisation, the constructor attaches a button object to each id, and
 * the response table calls one handler per button. Each handler only names its message;
 * ID_Interface of the base class delivers it, and the tests see a redraw follow from the queue.
 */
#include "tpersdlg/viewaxis.h"

#include "idlg/rwmsg.h"
#include "rbmain/view/perswin.h"

namespace {

// The ids follow the order left, right, while the response table and the constructor list right
// before left; the names keep them matched.
enum : int { IdUp = 90, IdDown = 91, IdLeft = 92, IdRight = 93, IdFront = 94, IdBack = 95, IdZoomUp = 96,
             IdZoomDown = 97, IdShade = 98 };

// The cross of the four shifts, then front/back and the zoom pair beside it.
struct Registrar {
  // Positions are given as row and column: up is at 0, 1, left at 1, 0, right at 1, 2 and down at
  // 2, 1, which leaves the middle of the cross at 1, 1 empty.
  Registrar() {
    owl::RegisterDialog(150, {"View CockPit", "標準ゴシック", 9,
                              {{IdShade, owl::Ctl::Shade, "", 0, 0, 0},
                               {IdUp, owl::Ctl::BitmapButton, "Up", IdShade, 0, 1},
                               {IdLeft, owl::Ctl::BitmapButton, "Left", IdShade, 1, 0},
                               {IdRight, owl::Ctl::BitmapButton, "Right", IdShade, 1, 2},
                               {IdDown, owl::Ctl::BitmapButton, "Down", IdShade, 2, 1},
                               {IdFront, owl::Ctl::BitmapButton, "Front", IdShade, 0, 3},
                               {IdBack, owl::Ctl::BitmapButton, "Back", IdShade, 2, 3},
                               {IdZoomUp, owl::Ctl::BitmapButton, "ZoomIn", IdShade, 0, 4},
                               {IdZoomDown, owl::Ctl::BitmapButton, "ZoomOut", IdShade, 2, 4}}});
    const struct {
      int id;
      const char* glyph;
    } faces[] = {{IdUp, "▲"},    {IdDown, "▼"},    {IdLeft, "◀"},   {IdRight, "▶"},
                 {IdFront, "◎"}, {IdBack, "○"},    {IdZoomUp, "＋"}, {IdZoomDown, "－"}};
    // Faces are registered by control id and not by dialog, so the table needs one entry for each
    // bitmap button of the template.
    for (const auto& f : faces) owl::RegisterFace(f.id, {f.glyph});
  }
} registrar;

}  // namespace

// The handlers are virtual, so a class derived from this one can reuse the table and have its own
// overrides called for the same buttons.
DEFINE_RESPONSE_TABLE1(ViewWindowDialog, ICDialog)
  EV_COMMAND(IdUp, ID_ViewUp),
  EV_COMMAND(IdDown, ID_ViewDown),
  EV_COMMAND(IdRight, ID_ViewRight),
  EV_COMMAND(IdLeft, ID_ViewLeft),
  EV_COMMAND(IdFront, ID_ViewFront),
  EV_COMMAND(IdBack, ID_ViewBack),
  EV_COMMAND(IdZoomUp, ID_ViewZoomUp),
  EV_COMMAND(IdZoomDown, ID_ViewZoomDown),
END_RESPONSE_TABLE;

ViewWindowDialog::ViewWindowDialog(TPersWin* view, TResId resId, ProtectPtr* myself, TModule* module)
    : ICDialog(view, resId, myself, module),
      KeepPersWin(view),
      BT_ViewUp("BT_ViewUptpersdlg\\viewaxis.cpp"),
      BT_ViewDown("BT_ViewDowntpersdlg\\viewaxis.cpp"),
      BT_ViewRight("BT_ViewRighttpersdlg\\viewaxis.cpp"),
      BT_ViewLeft("BT_ViewLefttpersdlg\\viewaxis.cpp"),
      BT_ViewFront("BT_ViewFronttpersdlg\\viewaxis.cpp"),
      BT_ViewBack("BT_ViewBacktpersdlg\\viewaxis.cpp"),
      BT_ViewZoomUp("BT_ViewZoomUptpersdlg\\viewaxis.cpp"),
      BT_ViewZoomDown("BT_ViewZoomDowntpersdlg\\viewaxis.cpp") {
  // Replaces the caption of the template, so the window shows this text and not View CockPit.
  SetCaption("Window Axis");
  // Each object must carry the id of its template item, as the two are joined by that number
  // alone.
  BT_ViewUp.Set(new TButton(this, IdUp, module), 0);
  BT_ViewDown.Set(new TButton(this, IdDown, module), 0);
  BT_ViewRight.Set(new TButton(this, IdRight, module), 0);
  BT_ViewLeft.Set(new TButton(this, IdLeft, module), 0);
  BT_ViewFront.Set(new TButton(this, IdFront, module), 0);
  BT_ViewBack.Set(new TButton(this, IdBack, module), 0);
  BT_ViewZoomUp.Set(new TButton(this, IdZoomUp, module), 0);
  BT_ViewZoomDown.Set(new TButton(this, IdZoomDown, module), 0);
}

// The handlers do not look at the view themselves, so a change to how messages are delivered
// belongs in ID_Interface.
void ViewWindowDialog::ID_ViewUp() { ID_Interface(RWM_SHIFTUP); }
void ViewWindowDialog::ID_ViewDown() { ID_Interface(RWM_SHIFTDOWN); }
void ViewWindowDialog::ID_ViewRight() { ID_Interface(RWM_SHIFTRIGHT); }
void ViewWindowDialog::ID_ViewLeft() { ID_Interface(RWM_SHIFTLEFT); }
void ViewWindowDialog::ID_ViewFront() { ID_Interface(RWM_SHIFTFRONT); }
void ViewWindowDialog::ID_ViewBack() { ID_Interface(RWM_SHIFTBACK); }
void ViewWindowDialog::ID_ViewZoomUp() { ID_Interface(RWM_SHIFTZOOMUP); }
void ViewWindowDialog::ID_ViewZoomDown() { ID_Interface(RWM_SHIFTZOOMDOWN); }
