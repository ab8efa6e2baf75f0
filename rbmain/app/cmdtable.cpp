// The client's command table: every menu, accelerator and button command
// that the client serves, with its enabler. Ids of the class library's own
// commands (close, cut, find, cascade ...) are not here: the text windows
// and the MDI client of the class library serve them.
#include <algorithm>
#include <array>

#include "rbmain/app/robotmdi.h"
#include "rbmain/view/persview.h"

namespace {

using C = robotMDIClient;
using E = TCommandEnabler;

// Pastes a member name into a lambda that captures nothing and calls it on the client given by
// Find, so CM(CmFileNew) becomes a function running c.CmFileNew(). A handler named here must be
// callable without arguments; one that needs a bit or a number goes through CMA.
#define CM(f) [](C& c) { c.f(); }
// As CM, with one argument fixed in the row: CMA(CmRecordOption, 0x8) runs c.CmRecordOption(0x8).
// Nothing is captured, so the argument must be a constant and not a local value. This lets one
// handler serve a group of items that differ in a single bit or number.
#define CMA(f, a) [](C& c) { c.f(a); }
// The enabler form: Find takes the TCommandEnabler out of the message's LParam and passes it on as
// e. The handler must set the state through e, since Find ignores any result and then reports the
// enabler as handled.
#define CE(f) [](C& c, E& e) { c.f(e); }
// The enabler comes first and the row's argument second, so CEA(CeRule, 0x10) runs c.CeRule(e,
// 0x10). Handlers with the reverse order, such as CeRobotSlot, can't use this macro and need a
// lambda written out.
#define CEA(f, a) [](C& c, E& e) { c.f(e, a); }
// A null enabler does not disable the item. Find answers it with Enable(true), so the command
// stays available with no main view open and while CLOPT_BUSY is set, which CeDefault would
// refuse. Use it only for commands that can run in both states.
#define NOCE nullptr
// A command that runs one operation of the main view; its enabler is the
// common enabler.
#define VIEW(id, op) \
  {id, [](C& c) { c.CmMainView([](RobotPersWin& v) { v.op(); }); }, CE(CeDefaultOnly)}
// Command and enabler get the same bit, so the item shows the state of the bit that it changes.
// Rows whose command is CmRulePair, CmKickRule, CmRule9 or CmFreeLegEquation are written out,
// because only the enabler is shared there. Row 123 also calls Enable(false) after CeRule, and
// that order matters: the last call decides, so the item stays disabled whatever CeRule set.
#define RULE(id, bit) {id, CMA(CmRule, bit), CEA(CeRule, bit)}
// The bit travels as a signed int. 0x40000000 still fits, but the top bit does not, so row 24404
// casts 0x80000000u to int, which gives -2147483648 with the same bit pattern. Rows 144, 145, 187
// and 188 use the same enabler with a main view operation as their command.
#define BODY(id, bit) {id, CMA(CmBodyFlag, bit), CEA(CeBodyFlag, bit)}
// Slots count from 0, so the first robot's command 24411 selects slot 0. The ids run in two
// blocks, 24411 to 24420 for slots 0 to 9 and 24469 to 24478 for slots 10 to 19, so a slot can't
// be had by subtracting one base id: 24469 - 24411 is 58, but its slot is 10. CeRobotSlot takes
// the slot before the enabler, hence the lambda in place of CEA.
#define SLOT(id, slot) {id, CMA(CmSelectRobot, slot), [](C& c, E& e) { c.CeRobotSlot(slot, e); }}
// Here the ids don't follow the slots from the start: 24432 deletes slot 0, while 24423 to 24431
// delete slots 1 to 9. Keep the slot explicit in each row. Slots from 10 up can be selected by a
// command but have no delete command in this table.
#define DELETE_SLOT(id, slot) {id, CMA(CmDeleteRobot, slot), CEA(CeDeleteRobot, slot)}
// One bit from 0x1 to 0x80 for each of the eight shapes, with ids that are not in bit order: 24400
// has 0x1, but 24393 has 0x10. Bit 0x100 belongs to row 24408, which shares CeAreaMode but has a
// command of its own, CmAreaCenter.
#define AREA(id, bit) {id, CMA(CmAreaShape, bit), CEA(CeAreaMode, bit)}
// Sixteen single bits, 0x1 to 0x8000. From 0x10 on, ids and bits rise together, 24374 for 0x10 up
// to 24385 for 0x8000. The four low bits do not: 24388, 24389, 24387 and 24390 stand for 0x1, 0x2,
// 0x4 and 0x8.
#define CHECK(id, bit) {id, CMA(CmCheckMode, bit), CEA(CeCheckMode, bit)}

// Rows are grouped by menu for reading only; the search uses nothing but the id. The first row
// with an id wins, so a second row with the same id would never be reached. Two ids may share
// their handlers, as 24341 and 21001 do for the side view, and then act and are enabled alike. The
// closing row with id 0 and no command must stay last, because the search has no other bound.
const RobotCommand Commands[] = {
    // File menu.
    {24331, CM(CmFileNew), NOCE},
    {24332, CM(CmFileOpen), NOCE},
    {24337, CM(CmFilePrint), CE(CePrint)},
    {24338, CM(CmFilePrinterSetup), CE(CePrint)},
    {24340, CM(CmFilePrintPreview), CE(CePrint)},
    {24406, CM(CmSaveResetAll), CE(CeSaveResetAll)},
    {150, CM(CmRecordData), NOCE},
    {24344, CM(CmLoadRobot), NOCE},
    {24348, CM(CmSaveRobot), CE(CeDefaultOnly)},
    {24349, CM(CmEditRobot), CE(CeEditRobot)},
    {24355, CM(CmOpenRobotFile), CE(CeOpenRobotFile)},
    {24356, CM(CmSaveResetRobot), CE(CeSaveResetRobot)},
    {24346, CM(CmLoadWalkParam), CE(CeDefaultOnly)},
    {24347, CM(CmSaveWalkParam), CE(CeDefaultOnly)},
    {24368, CM(CmEditWalkParam), CE(CeEditWalkParam)},
    {24371, CM(CmSaveSetWalkParam), CE(CeSaveSetWalkParam)},
    {24359, CM(CmRecordWalkCommand), CE(CeRecordWalkCommand)},
    {24363, CM(CmLoadWalkCommand), CE(CeLoadWalkCommand)},
    {24366, CM(CmEditWalkCommand), CE(CeEditWalkCommand)},
    {24367, CM(CmSaveResetWalkCommand), CE(CeSaveResetWalkCommand)},
    {24370, CMA(CmRecordOption, 0x8), CEA(CeRecordOption, 0x8)},
    {13, CMA(CmRecordOption, 0x10), CEA(CeRecordOption, 0x10)},
    {14, CMA(CmRecordOption, 0x20), CEA(CeRecordOption, 0x20)},

    // Simulation menu.
    {24335, CM(CmOpenPersWin), CE(CeOpenPersWin)},
    {24341, CM(CmSideWin), CE(CeSideWin)},
    {21001, CM(CmSideWin), CE(CeSideWin)},
    {24336, CM(CmGroundWin), CE(CeGroundWin)},
    {21002, CM(CmGroundWin), CE(CeGroundWin)},
    {24342, CM(CmFrontWin), CE(CeFrontWin)},
    {24003, CM(CmFrontWin), CE(CeFrontWin)},
    {24343, CM(CmSubPersWin), CE(CeSubPersWin)},
    {24004, CM(CmSubPersWin), CE(CeSubPersWin)},
    {24409, CMA(CmRobotKind, 0x800), CEA(CeRobotKind, 0x800)},
    {24410, CMA(CmRobotKind, 0x400), CEA(CeRobotKind, 0x400)},
    {24459, CMA(CmRobotKind, 0x1000), CEA(CeRobotKind, 0x1000)},
    {24422, CM(CmRobotDialog), CE(CeRobotDialog)},
    {24421, CM(CmMultiOperate), CE(CeMultiOperate)},
    SLOT(24411, 0), SLOT(24412, 1), SLOT(24413, 2), SLOT(24414, 3), SLOT(24415, 4),
    SLOT(24416, 5), SLOT(24417, 6), SLOT(24418, 7), SLOT(24419, 8), SLOT(24420, 9),
    SLOT(24469, 10), SLOT(24470, 11), SLOT(24471, 12), SLOT(24472, 13), SLOT(24473, 14),
    SLOT(24474, 15), SLOT(24475, 16), SLOT(24476, 17), SLOT(24477, 18), SLOT(24478, 19),
    DELETE_SLOT(24432, 0), DELETE_SLOT(24423, 1), DELETE_SLOT(24424, 2), DELETE_SLOT(24425, 3),
    DELETE_SLOT(24426, 4), DELETE_SLOT(24427, 5), DELETE_SLOT(24428, 6), DELETE_SLOT(24429, 7),
    DELETE_SLOT(24430, 8), DELETE_SLOT(24431, 9),

    // Window and help menus.
    {24365, CM(CmCloseAll), NOCE},
    {2010, CM(CmHelp), NOCE},
    {2011, CM(CmHelpMaster), CE(CeHelpMaster)},

    // Control menu.
    {102, CM(CmCtrlBox), CE(CeCtrlBox)},
    VIEW(103, OpenJogBox),
    VIEW(105, CmEyeDialog),
    VIEW(106, CmLookDialog),
    {109, CM(CmAutoView), CE(CeAutoView)},
    {24433, CMA(CmViewMode, 0x1), CEA(CeViewMode, 0x1)},
    {24434, CMA(CmViewMode, 0x10), CEA(CeViewMode, 0x10)},
    {24435, CMA(CmViewMode, 0x4), CEA(CeViewMode, 0x4)},
    {24436, CMA(CmViewMode, 0x8), CEA(CeViewMode, 0x8)},
    {111, CM(CmTimeText), CE(CeTimeText)},
    {127, CM(CmWinG), CE(CeWinG)},
    {24482, CM(CmOpenGL), CE(CeOpenGL)},
    {24483, CM(CmOpenGL), CE(CeOpenGL)},
    {24456, CM(CmJoyStick), CE(CeJoyStick)},
    {24457, CM(CmJoyStickSetup), CE(CeJoyStickSetup)},
    {24458, CM(CmJoyStickDIO), CE(CeJoyStickDIO)},
    {113, CM(CmBlackScreen), CE(CeBlackScreen)},
    {10, CM(CmColorsDialog), CE(CeColorsDialog)},
    VIEW(1, CmColorSheet),
    VIEW(5, CmColorRobot),
    VIEW(6, CmColorDirection),
    VIEW(7, CmColorFootprint),
    VIEW(8, CmColorMassPoint),
    VIEW(9, CmColorFreeLegVector),
    VIEW(12, CmColorPivotLegVector),
    VIEW(129, CmColorBody),
    VIEW(130, CmColorLeftLeg),
    VIEW(131, CmColorRightLeg),
    VIEW(133, CmColorLeftLink2),
    VIEW(134, CmColorLeftLink3),
    VIEW(136, CmColorLeftLink4),
    VIEW(137, CmColorRightLink2),
    VIEW(138, CmColorRightLink3),
    VIEW(139, CmColorRightLink4),
    VIEW(107, CmEyeVectorDialog),
    VIEW(108, CmLookVectorDialog),
    {110, [](C& c) { c.CmMainView([](RobotPersWin& v) { v.CmViewDialog(); }); }, CE(CeAlwaysDisabled)},
    {104, CM(CmMemoryDsp), CE(CeMemoryDsp)},
    {112, CM(CmResetMessage), CE(CeResetMessage)},

    // Walk-control menu.
    {114, CM(CmResetWalk), CE(CeDefaultOnly)},
    VIEW(115, CmDirectionControl),
    {116, CM(CmWalkDialog), CE(CeWalkDialog)},
    {128, CM(CmStateDialog), CE(CeStateDialog)},
    VIEW(117, CmStepTime),
    {24407, CM(CmMPAreaDialog), CE(CeMPAreaDialog)},
    VIEW(2, CmMassVelocityCfc),
    VIEW(3, CmMassPointCfc),
    VIEW(4, CmDirectionCfc),
    {119, CMA(CmRulePair, 0x1), CEA(CeRule, 0x1)},
    {123, CMA(CmRulePair, 0x40), [](C& c, E& e) { c.CeRule(e, 0x40); e.Enable(false); }},
    RULE(121, 0x10),
    {122, CMA(CmKickRule, 0x20), CEA(CeRule, 0x20)},
    RULE(124, 0x80),
    {125, CM(CmRule9), CEA(CeRule, 0x100)},
    RULE(126, 0x200),
    RULE(151, 0x2000),
    RULE(152, 0x4000),
    {155, CMA(CmKickRule, 0x40000), CEA(CeRule, 0x40000)},
    RULE(156, 0x80000),
    RULE(157, 0x100000),
    {158, CMA(CmKickRule, 0x200000), CEA(CeRule, 0x200000)},
    RULE(160, 0x800000),
    RULE(24439, 0x1000000),
    RULE(153, 0x10000),
    RULE(154, 0x20000),
    RULE(24438, 0x400000),
    {24440, CMA(CmFreeLegEquation, 0x2000000), CEA(CeRule, 0x2000000)},
    {24441, CMA(CmFreeLegEquation, 0x4000000), CEA(CeRule, 0x4000000)},
    RULE(24401, 0x800),
    RULE(24373, 0x1000),
    {24460, CMA(CmDynamicsPair, 0x10), CEA(CeDynamicsPair, 0x10)},
    {24461, CMA(CmDynamicsPair, 0x20), CEA(CeDynamicsPair, 0x20)},
    {24462, CMA(CmDynamicsPair, 0x40), CEA(CeDynamicsPair, 0x40)},
    {24463, CMA(CmDynamicsPair, 0x80), CEA(CeDynamicsPair, 0x80)},
    AREA(24400, 0x1), AREA(24395, 0x2), AREA(24399, 0x4), AREA(24397, 0x8),
    AREA(24393, 0x10), AREA(24394, 0x20), AREA(24398, 0x40), AREA(24396, 0x80),
    {24408, CM(CmAreaCenter), CEA(CeAreaMode, 0x100)},
    {24392, CM(CmEventSwitch), CE(CeEventSwitch)},

    // Option menu.
    BODY(132, 0x2000),
    BODY(135, 0x4000),
    BODY(140, 0x8000),
    {141, CM(CmMassPointBodyLegs), CE(CeDefaultOnly)},
    BODY(142, 0x20000),
    BODY(143, 0x40000),
    BODY(24437, 0x40000000),
    {24391, CMA(CmBodyFlagCurrent, 0x1000000), CEA(CeBodyFlag, 0x1000000)},
    {24404, CMA(CmBodyFlagCurrent, static_cast<int>(0x80000000u)), CEA(CeBodyFlag, static_cast<int>(0x80000000u))},
    {24455, CM(CmDrawJoint), CE(CeDrawJoint)},
    {24464, CMA(CmLinkDraw, 0x100), CEA(CeLinkDraw, 0x100)},
    {24465, CMA(CmLinkDraw, 0x200), CEA(CeLinkDraw, 0x200)},
    {24466, CMA(CmLinkDraw, 0x2), CEA(CeLinkDraw, 0x2)},
    {24467, CMA(CmLinkDraw, 0x4), CEA(CeLinkDraw, 0x4)},
    {24468, CMA(CmLinkDraw, 0x40), CEA(CeLinkDraw, 0x40)},
    {24479, CMA(CmTubeLine, 0x1), CEA(CeTubeLine, 0x1)},
    {24480, CMA(CmTubeLine, 0x4), CEA(CeTubeLine, 0x4)},
    {24481, CMA(CmTubeLine, 0x2), CEA(CeTubeLine, 0x2)},
    {144, [](C& c) { c.CmMainView([](RobotPersWin& v) { v.CmFootTrace(); }); }, CEA(CeBodyFlag, 0x100000)},
    {145, [](C& c) { c.CmMainView([](RobotPersWin& v) { v.CmMassTrace(); }); }, CEA(CeBodyFlag, 0x200000)},
    {187, [](C& c) { c.CmMainView([](RobotPersWin& v) { v.CmFreeLegVectorTrace(); }); }, CEA(CeBodyFlag, 0x400000)},
    {188, [](C& c) { c.CmMainView([](RobotPersWin& v) { v.CmPivotLegVectorTrace(); }); }, CEA(CeBodyFlag, 0x800000)},
    {24442, CMA(CmTraceSwitch, 0x1), CEA(CeTraceSwitch, 0x1)},
    {24443, CMA(CmTraceSwitch, 0x2), CEA(CeTraceSwitch, 0x2)},
    {24444, CMA(CmTraceSwitch, 0x4), CEA(CeTraceSwitch, 0x4)},
    {24445, CMA(CmTraceModulus, 1), CEA(CeTraceModulus, 1)},
    {24446, CMA(CmTraceModulus, 2), CEA(CeTraceModulus, 2)},
    {24447, CMA(CmTraceModulus, 5), CEA(CeTraceModulus, 5)},
    {24448, CMA(CmTraceModulus, 10), CEA(CeTraceModulus, 10)},
    {24449, CMA(CmTraceModulus, 20), CEA(CeTraceModulus, 20)},
    {24450, CMA(CmStickModulus, 1), CEA(CeStickModulus, 1)},
    {24451, CMA(CmStickModulus, 2), CEA(CeStickModulus, 2)},
    {24452, CMA(CmStickModulus, 5), CEA(CeStickModulus, 5)},
    {24453, CMA(CmStickModulus, 10), CEA(CeStickModulus, 10)},
    {24454, CMA(CmStickModulus, 20), CEA(CeStickModulus, 20)},
    {146, CM(CmGround), CE(CeGround)},
    {147, [](C& c) { c.CmMainView([](RobotPersWin& v) { v.CmSaveGround(); }); }, CE(CeGroundShown)},
    VIEW(148, CmLoadGround),
    {149, [](C& c) { c.CmMainView([](RobotPersWin& v) { v.CmCustomGround(); }); }, CE(CeGroundShown)},
    {55530, CM(CmAfinOptimize), CE(CeAfinOptimize)},
    VIEW(168, CmStepVector),
    VIEW(169, CmDirectVector),
    VIEW(189, CmMassPointVector),
    VIEW(171, CmMassVelocityVector),
    VIEW(172, CmBodyMatrix),
    VIEW(173, CmLeftLink1Matrix),
    VIEW(174, CmLeftLink2Matrix),
    VIEW(175, CmLeftLink3Matrix),
    VIEW(176, CmRightLink1Matrix),
    VIEW(177, CmRightLink2Matrix),
    VIEW(178, CmRightLink3Matrix),
    VIEW(179, CmLeftJoint1Matrix),
    VIEW(180, CmLeftJoint2Matrix),
    VIEW(181, CmLeftJoint3Matrix),
    VIEW(182, CmLeftJoint4Matrix),
    VIEW(183, CmRightJoint1Matrix),
    VIEW(184, CmRightJoint2Matrix),
    VIEW(185, CmRightJoint3Matrix),
    VIEW(186, CmRightJoint4Matrix),
    {24386, CM(CmResetInitData), NOCE},
    {24403, CM(CmDebagMoniter), CE(CeDebagMoniter)},
    {24405, CM(CmStepSimulate), CE(CeStepSimulate)},
    CHECK(24389, 0x2), CHECK(24388, 0x1), CHECK(24390, 0x8), CHECK(24387, 0x4),
    CHECK(24374, 0x10), CHECK(24375, 0x20), CHECK(24376, 0x40), CHECK(24377, 0x80),
    CHECK(24378, 0x100), CHECK(24379, 0x200), CHECK(24380, 0x400), CHECK(24381, 0x800),
    CHECK(24382, 0x1000), CHECK(24383, 0x2000), CHECK(24384, 0x4000), CHECK(24385, 0x8000),

    {0, nullptr, nullptr},
};

}  // namespace

// Gives the first row of the table itself, not a copy. A caller that walks it must stop at the
// closing row, by the same test as FindRobotCommand, as no length is given. The rows are constant
// and last as long as the program.
const RobotCommand* RobotCommands() { return Commands; }

// robotMDIClient::Find calls this for commands and for enablers, so one row decides both what an
// item does and when it can be chosen. A new command needs only a row here, not an entry in the
// client's message table.
const RobotCommand* FindRobotCommand(UINT id) {
  // The scan goes on while a row has an id or a command, and ends at the row that has neither. An
  // id of 0 is therefore not found, since the closing row is never compared. For 24332 the first
  // row, 24331, fails and the second one is returned.
  for (const RobotCommand* row = Commands; row->Id != 0 || row->Cm; ++row)
    if (row->Id == id) return row;
  // Null is a normal answer, not an error: Find then tries its own message entries and at last
  // TRoboClient::Find, which is how the class library's commands reach their handlers.
  return nullptr;
}
