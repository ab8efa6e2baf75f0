// The four control bars of the main frame: tables of command buttons, each
// issuing a menu command of the MDI client; the client's enablers set the
// buttons' states as for the menu items of the same ids.
#pragma once

#include "platform/owl/owl.h"
#include "rbmain/walkman.h"

// One gadget of a bar: a command button, or a separator (Command 0).
struct BarGadget {
  int Command;
  int Bitmap;         // the face; 0: the face of the command
  bool PlainShadow;   // keeps the class library's shadow style
};

enum ControlBarKind { FileEditBar, ViewSimBar, RuleBar, RobotBar };

// The gadgets of one bar in order, ending with a row of Command -1.
const BarGadget* ControlBarGadgets(ControlBarKind kind);

// A disabled, released command button without auto-repeat and with the
// double shadow; its face is the bitmap id.
TButtonGadget* NewBarButton(int bitmapId, int commandId);

// Builds the bars into the frame (top, in the order the settings choose:
// the file bar when UseDefBotton, the view bar, the rule bar, the robot bar
// when UseMultiSimBar) and keeps each in its holder: file, view, robot, rule.
void BuildControlBars(TDecoratedFrame& frame, PPTRW<TControlBar>& fileEdit, PPTRW<TControlBar>& viewSim,
                      PPTRW<TControlBar>& robots, PPTRW<TControlBar>& rules);
