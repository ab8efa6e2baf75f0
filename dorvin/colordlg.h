// The preset-colour dialogs. AllSelectDlg ("Colors") is a grid of 20 rows,
// one per drawn part of a robot or the scene (or a group of parts), by ten
// preset colours; a click colours that part of the focused robot, or of
// every robot while the multi-operation switch is on. SelectColorDialog
// colours one PColor; LinksColorDlg every link of a chain; RobotColorDlg a
// whole robot.
#pragma once

#include <array>
#include <cstdint>

#include "diagnostics/pptr.h"
#include "dorvin/dorvin.h"
#include "platform/owl/dialog.h"

using uchar = unsigned char;

// The ten preset colours, in column order (blue, green, cyan, red, magenta,
// yellow, white, dark grey, grey, light grey).
struct PresetColour {
  uchar r, g, b;
};
extern const std::array<PresetColour, 10> PresetColours;

class AllSelectDlg : public TDialog, public KeepClient {
 public:
  static constexpr int Rows = 20;
  static constexpr int Parts = 20;

  AllSelectDlg(TWindow* parent, TRoboClient* client, TResId resId, ProtectPtr* myself, TModule* module = nullptr);

  void CloseWindow(int retValue = IDCANCEL) override;
  void Destroy(int retValue = IDCANCEL) override;

  // Sets one part of the focused robot, or of every robot in batch mode.
  virtual void SetColor(const unsigned& part, uchar r, uchar g, uchar b);
  virtual void SetColorRobo(uchar r, uchar g, uchar b);
  virtual void SetColorLeft(uchar r, uchar g, uchar b);
  virtual void SetColorRight(uchar r, uchar g, uchar b);
  void EvClose() override;

  void ID_BlackDisplay(UINT);
  // The grid button's id of a row and a column.
  static int GridId(int row, int column) { return 0x10 + row * 0x100 + column; }
  // What the grid button of a row and column does.
  void GridPen(int row, int column);

  LRESULT EvCommand(UINT id, HWND hWndCtl, UINT notifyCode) override;

 protected:
  // The colours of one robot's parts; null where the robot has no such part
  // (12 and 13 are always null).
  std::array<PColor*, Parts> PartTable(BipedRobot* robot);
  void SetPart(BipedRobot* robot, const unsigned& part, const PresetColour& c);
  void ForgetMyself();

  PPTR<ProtectPtr> ProPtrMyself;

  DECLARE_RESPONSE_TABLE(AllSelectDlg);
};

class SelectColorDialog : public TDialog {
 public:
  // colour may be null: the buttons then colour nothing.
  SelectColorDialog(TWindow* parent, TResId resId, PColor* colour, ProtectPtr* myself, TModule* module = nullptr);

  void CloseWindow(int retValue = IDCANCEL) override;
  virtual void SetColor(uchar r, uchar g, uchar b);

  // Button 220 + k sets preset colour k.
  void Pen(int k);
  void ID_001Pen(UINT) { Pen(0); }
  void ID_010Pen(UINT) { Pen(1); }
  void ID_011Pen(UINT) { Pen(2); }
  void ID_100Pen(UINT) { Pen(3); }
  void ID_101Pen(UINT) { Pen(4); }
  void ID_110Pen(UINT) { Pen(5); }
  void ID_111Pen(UINT) { Pen(6); }
  void ID_222Pen(UINT) { Pen(7); }
  void ID_555Pen(UINT) { Pen(8); }
  void ID_777Pen(UINT) { Pen(9); }

 protected:
  PPTRW<PColor> Colour;
  PPTR<ProtectPtr> ProPtrMyself;

  DECLARE_RESPONSE_TABLE(SelectColorDialog);
};

class LinksColorDlg : public SelectColorDialog {
 public:
  LinksColorDlg(TWindow* parent, TResId resId, Links* chain, ProtectPtr* myself, TModule* module = nullptr);
  // Every link of the chain.
  void SetColor(uchar r, uchar g, uchar b) override;

 protected:
  PPTRW<Links> links;
};

class RobotColorDlg : public SelectColorDialog {
 public:
  RobotColorDlg(TWindow* parent, TResId resId, BipedRobot* robot, ProtectPtr* myself, TModule* module = nullptr);
  // Both legs' links, the body and the direction pillar.
  void SetColor(uchar r, uchar g, uchar b) override;

 protected:
  PPTRW<BipedRobot> br;
};
