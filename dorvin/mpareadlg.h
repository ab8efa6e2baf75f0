// The mass-point area dialog ("イベント境界"): grows, shrinks and moves the
// walk's mass-point event area and picks its shape and centre, on the
// client's current robot or, with the multi-operation switch on, on every
// robot of the registry. It shows no numbers.
#pragma once

#include "diagnostics/pptr.h"
#include "dorvin/dorvin.h"
#include "idlg/idialog.h"
#include "platform/owl/control.h"
#include "vector/vector.h"

// The template id the client passes.
constexpr int MPADLG_TEMPLATE = 24407;

// Group boxes and radio buttons of the template.
constexpr int MPADLG_SHAPES = 24409;
constexpr int MPADLG_CENTRE = 24410;
constexpr int MPADLG_SQUARECUBE = 96;
constexpr int MPADLG_CUBE = 97;
constexpr int MPADLG_SQUARE = 98;
constexpr int MPADLG_RECT = 99;
constexpr int MPADLG_BALL = 100;
constexpr int MPADLG_RICEBALL = 101;
constexpr int MPADLG_CIRCLE = 102;
constexpr int MPADLG_ELLIPSE = 103;
constexpr int MPADLG_MASSPOINT = 104;
constexpr int MPADLG_PIVOTPOLE = 105;

// The size and offset buttons.
constexpr int MPADLG_AREAXUP = 90;
constexpr int MPADLG_AREAXDOWN = 91;
constexpr int MPADLG_AREAZDOWN = 92;
constexpr int MPADLG_AREAZUP = 93;
constexpr int MPADLG_AREAYUP = 94;
constexpr int MPADLG_AREAYDOWN = 95;
constexpr int MPADLG_OFFSETFRONT = 152;
constexpr int MPADLG_OFFSETBACK = 153;
constexpr int MPADLG_OFFSETLEFT = 154;
constexpr int MPADLG_OFFSETRIGHT = 155;
constexpr int MPADLG_OFFSETUP = 156;
constexpr int MPADLG_OFFSETDOWN = 157;

class MpaModeGroup : public TGroupBox, public KeepClient {
 public:
  MpaModeGroup(TWindow* parent, TRoboClient* client, int id, TModule* module);
  // A shape button: the area takes that shape; the other mode bits stay.
  void SelectionChanged(int controlId) override;
};

class MpaEventModeGroup : public TGroupBox, public KeepClient {
 public:
  MpaEventModeGroup(TWindow* parent, TRoboClient* client, int id, TModule* module);
  // "Mass Point" or "Pivot Pole": what the area is centred on.
  void SelectionChanged(int controlId) override;
};

class MassPointArea : public IDialog, public KeepClient {
 public:
  MassPointArea(TWindow* parent, TRoboClient* client, const vctr3& step, TResId resId, ProtectPtr* myself,
                TModule* module);
  void SetupWindow() override;
  // The radio buttons from the current robot's mode flag.
  void Check();

  void ID_AreaXUp(UINT code);
  void ID_AreaXDown(UINT code);
  void ID_AreaYUp(UINT code);
  void ID_AreaYDown(UINT code);
  void ID_AreaZUp(UINT code);
  void ID_AreaZDown(UINT code);
  void ID_OffsetFront(UINT code);
  void ID_OffsetBack(UINT code);
  void ID_OffsetUp(UINT code);
  void ID_OffsetDown(UINT code);
  void ID_OffsetRight(UINT code);
  void ID_OffsetLeft(UINT code);

 protected:
  // The size or offset change of one button on every robot acted on.
  void Press(int controlId);

  vctr3 Step;
  PPTR<MpaModeGroup> ModeGroup;
  PPTR<MpaEventModeGroup> ModeEventGroup;
  PPTR<TRadioButton> mode_circle;
  PPTR<TRadioButton> mode_ellipse;
  PPTR<TRadioButton> mode_square;
  PPTR<TRadioButton> mode_rect;
  PPTR<TRadioButton> mode_ball;
  PPTR<TRadioButton> mode_riceball;
  PPTR<TRadioButton> mode_squarecube;
  PPTR<TRadioButton> mode_cube;
  PPTR<TRadioButton> mode_areamp;
  PPTR<TRadioButton> mode_areaPp;

  DECLARE_RESPONSE_TABLE(MassPointArea);
};
