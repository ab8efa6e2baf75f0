// The walk words: state bits, act bits, order codes and the bits of the walk's
// mode word, shared by the walk, the robot, the views and the dialogs.
#pragma once

#include <cstdint>

// State word.
constexpr uint32_t STT_START = 0x00000001;
constexpr uint32_t STT_REACH = 0x00000002;
constexpr uint32_t STT_IDLE = 0x00000008;
constexpr uint32_t STT_FALLDOWN = 0x00000010;
constexpr uint32_t STT_FALLDOWNZONE = 0x00000020;
constexpr uint32_t STT_DOUBLETOUCH = 0x00000080;
constexpr uint32_t STT_LIFTDOWNTIME = 0x00000100;
constexpr uint32_t STT_TOUCHDOWNTIME = 0x00000200;
constexpr uint32_t STT_LIFTUPTIME = 0x00000400;
constexpr uint32_t STT_CYCLETIME = 0x00000800;
constexpr uint32_t STT_LOADFILE = 0x00001000;
constexpr uint32_t STT_LOADFILEFIRST = 0x00002000;
constexpr uint32_t STT_TOUCHING_PIVOT = 0x00004000;
constexpr uint32_t STT_TOUCHING_FREE = 0x00008000;
constexpr uint32_t STT_LANDING_PIVOT = 0x00010000;
constexpr uint32_t STT_LANDING_FREE = 0x00020000;
constexpr uint32_t STT_JUMPING = 0x00040000;
constexpr uint32_t STT_JUMP = 0x00080000;
constexpr uint32_t STT_LANDING = 0x00100000;
constexpr uint32_t STT_LEGMOVING = 0x00200000;
constexpr uint32_t STT_LEGREVICING = 0x00400000;
constexpr uint32_t STT_LEGREACH = 0x00800000;
constexpr uint32_t STT_LEGMOVE_RLT = 0x01000000;
constexpr uint32_t STT_LEGMOVE_WLD = 0x02000000;
constexpr uint32_t STT_MP_OUTAREA = 0x04000000;
constexpr uint32_t STT_MP_OUTMOVE = 0x08000000;
constexpr uint32_t STT_MPLOWER = 0x10000000;
constexpr uint32_t STT_OVEROUTFORTH = 0x20000000;
constexpr uint32_t STT_OVERLEGAREA = 0x40000000;
// Mark of a rule-A decision; the pivot-change rows of rule A need it.
constexpr uint32_t STT_RULEA_PERMIT = 0x80000000;

// Act word.
constexpr uint32_t ACT_NOACT = 0x00000001;
constexpr uint32_t ACT_CHANGEPIVOT = 0x00000002;
constexpr uint32_t ACT_LIFT = 0x00000004;
constexpr uint32_t ACT_APPROACH = 0x00000008;
constexpr uint32_t ACT_LANDING = 0x00000010;
constexpr uint32_t ACT_TOUCHUP = 0x00000020;
constexpr uint32_t ACT_STOP = 0x00000040;
constexpr uint32_t ACT_LOADFILE = 0x00000080;
constexpr uint32_t ACT_PVTCHENGECMD = 0x00000100;
constexpr uint32_t ACT_RESETCMD = 0x00000200;
constexpr uint32_t ACT_MOVING = 0x0000003C;

// Order word: one code in bits 0-30, and the forced bit.
constexpr uint32_t ORD_NOORD = 0;
constexpr uint32_t ORD_RESET = 1;
constexpr uint32_t ORD_LIFT = 2;
constexpr uint32_t ORD_APPROACH = 4;
constexpr uint32_t ORD_TOUCHDOWN = 8;
constexpr uint32_t ORD_TOUCHUP = 16;
constexpr uint32_t ORD_STOP = 32;
constexpr uint32_t ORD_CHANGEPIVOT = 64;
constexpr uint32_t ORD_RETOUCHDOWN = 256;
constexpr uint32_t ORD_REAPPROACH = 512;
constexpr uint32_t ORD_JUMPDOWN = 1024;
constexpr uint32_t ORD_FORCED = 0x80000000;

// Mode word (the setting Rule).
constexpr uint32_t RULE_A = 0x00000001;                // "RULE1": rule A decides
constexpr uint32_t RULE_BODYKEEP = 0x00000010;         // "RULE5"
constexpr uint32_t RULE_KICK_MP = 0x00000020;          // "RULE6"
constexpr uint32_t RULE_B = 0x00000040;                // "RULE7": rule B decides
constexpr uint32_t RULE_SAGITTAL = 0x00000080;         // "RULE8"
constexpr uint32_t RULE_FIXEDCYCLE = 0x00000100;       // "RULE9"
constexpr uint32_t RULE_RANDOMFIRST = 0x00000200;      // "RULE10"
constexpr uint32_t RULE_COMMANDFILE = 0x00000400;      // orders from the walk command file
constexpr uint32_t RULE_NOCONTROL = 0x00000800;        // no automatic orders
constexpr uint32_t RULE_NODYNAMICS = 0x00001000;
constexpr uint32_t RULE_CYCLEEVENT = 0x00002000;       // "RULE11"
constexpr uint32_t RULE_MPEVENT = 0x00004000;          // "RULE12"
constexpr uint32_t RULE_RESETLOWER = 0x00008000;
constexpr uint32_t RULE_CENTRIFUGALLIFT = 0x00010000;
constexpr uint32_t RULE_JUMPFIRST = 0x00020000;
constexpr uint32_t RULE_KICK_VERTICAL = 0x00040000;    // "RULE13"
constexpr uint32_t RULE_PIVOTLIMIT = 0x00080000;       // "RULE14"
constexpr uint32_t RULE_CENTRIFUGALLIMIT = 0x00100000; // "RULE15"
constexpr uint32_t RULE_HOPPING = 0x00200000;          // "RULE16"
constexpr uint32_t RULE_RETOUCH = 0x00400000;
constexpr uint32_t RULE_LANDINGEVENT = 0x00800000;     // "RULE17"
constexpr uint32_t RULE_LEGAREAEVENT = 0x01000000;     // "RULE18"
constexpr uint32_t RULE_EQCORRECT = 0x02000000;
constexpr uint32_t RULE_EQTRACE = 0x04000000;

// Body flag bits the walk reads.
constexpr int32_t BODY_FALLEN = 0x4;
constexpr int32_t BODY_FALLZONE = 0x400;
constexpr int32_t BODY_LEGMOVING = 0x20;
constexpr int32_t BODY_LEGREVICING = 0x40;
constexpr int32_t BODY_LEGREACH = 0x80;
constexpr int32_t BODY_LEGMOVE_RLT = 0x800;
constexpr int32_t BODY_LEGMOVE_WLD = 0x80000;
constexpr int32_t BODY_THROWN = 0x20000000;

// Client option bits (the setting AplFlag).
constexpr int32_t APL_TRACEFILE = 0x1;
constexpr int32_t APL_REPLAY = 0x4;
constexpr int32_t APL_RECORD_NOORD = 0x8;
constexpr int32_t APL_RECORD_STATE = 0x10;
constexpr int32_t APL_RECORD_ACT = 0x20;
constexpr int32_t APL_RECORD = 0x100;

// The control box's text message (RWM_SETUPTEXT): lParam points at two text
// pointers. Its number is one of the program's private messages.
#include "idlg/rwmsg.h"

constexpr double WALK_GRAVITY = 9806.65;
