// The state and act dumps and the order texts sent to the control box.
#include "rbmain/walktext.h"

#include <sstream>
#include <string>

#include "platform/window/window.h"
#include "rbmain/settings.h"
#include "rbmain/walk.h"

namespace {

// One row serves both the dumps and StateWordName. The hexadecimal value in the text is not
// derived from bit, so a changed constant needs its text changed too. Where console is set, it
// differs from log only by one tab less.
struct StateLine {
  uint32_t bit;
  const char* word;
  const char* log;
  const char* console;  // null: as in the log
};

// In the order the dumps write them.
constexpr StateLine kStateLines[] = {
    {STT_START, "STT_START", "STT_START\t\t\t0x00000001L 不明状態", nullptr},
    {STT_REACH, "STT_REACH", "STT_REACH\t\t\t0x00000002L\t動作完了,到達", nullptr},
    {STT_IDLE, "STT_IDLE", "STT_IDLE\t\t\t0x00000008L\t指令待ち状態", nullptr},
    {STT_FALLDOWN, "STT_FALLDOWN", "STT_FALLDOWN\t\t0x00000010L 特権状態", nullptr},
    {STT_FALLDOWNZONE, "STT_FALLDOWNZONE", "STT_FALLDOWNZONE\t0x00000020L 特権状態", nullptr},
    {STT_DOUBLETOUCH, "STT_DOUBLETOUCH", "STT_DOUBLETOUCH\t\t0x00000080L\tダブルタッチ",
     "STT_DOUBLETOUCH\t0x00000080L\tダブルタッチ"},
    {STT_LIFTDOWNTIME, "STT_LIFTDOWNTIME", "STT_LIFTDOWNTIME\t0x00000100L\tリフトダウンの時間になっている", nullptr},
    {STT_TOUCHDOWNTIME, "STT_TOUCHDOWNTIME", "STT_TOUCHDOWNTIME\t0x00000200L\tタッチダウンの時間になっている",
     nullptr},
    {STT_LIFTUPTIME, "STT_LIFTUPTIME", "STT_LIFTUPTIME\t\t0x00000400L\tリフトアップ,タッチアップ中", nullptr},
    {STT_CYCLETIME, "STT_CYCLETIME", "STT_CYCLETIME\t\t0x00000800L\t軸足交換の時間になっている", nullptr},
    {STT_LOADFILE, "STT_LOADFILE", "STT_LOADFILE\t\t0x00001000L ファイルから歩行制御コマンドを読み込み制御", nullptr},
    {STT_LOADFILEFIRST, "STT_LOADFILEFIRST",
     "STT_LOADFILEFIRST\t0x00002000L ファイルから最初の行の歩行制御コマンドを読み込み制御", nullptr},
    {STT_TOUCHING_PIVOT, "STT_TOUCHING_PIVOT", "STT_TOUCHING_PIVOT\t0x00004000L\t軸脚接地", nullptr},
    {STT_TOUCHING_FREE, "STT_TOUCHING_FREE", "STT_TOUCHING_FREE\t0x00008000L\t遊脚接地", nullptr},
    {STT_LANDING_PIVOT, "STT_LANDING_PIVOT", "STT_LANDING_PIVOT\t0x00010000L\t軸脚着地", nullptr},
    {STT_LANDING_FREE, "STT_LANDING_FREE", "STT_LANDING_FREE\t0x00020000L\t遊脚着地", nullptr},
    {STT_JUMPING, "STT_JUMPING", "STT_JUMPING\t\t\t0x00040000L\t両脚が地面に付いていない",
     "STT_JUMPING\t\t0x00040000L\t両脚が地面に付いていない"},
    {STT_JUMP, "STT_JUMP", "STT_JUMP\t\t\t0x00080000L\tジャンプした状態 (離陸)", nullptr},
    {STT_LANDING, "STT_LANDING", "STT_LANDING\t\t\t0x00100000L\t着地", "STT_LANDING\t\t0x00100000L\t着地"},
    {STT_LEGMOVING, "STT_LEGMOVING", "STT_LEGMOVING\t\t0x00200000L\t遊脚が動作中", nullptr},
    {STT_LEGREVICING, "STT_LEGREVICING", "STT_LEGREVICING\t\t0x00400000L\t遊脚の補正中",
     "STT_LEGREVICING\t0x00400000L\t遊脚の補正中"},
    {STT_LEGREACH, "STT_LEGREACH", "STT_LEGREACH\t\t0x00800000L\t遊脚が制御目標点に到達", nullptr},
    {STT_LEGMOVE_RLT, "STT_LEGMOVE_RLT", "STT_LEGMOVE_RLT\t\t0x01000000L\t遊脚が相対値動作中",
     "STT_LEGMOVE_RLT\t0x01000000L\t遊脚が相対値動作中"},
    {STT_LEGMOVE_WLD, "STT_LEGMOVE_WLD", "STT_LEGMOVE_WLD\t\t0x02000000L\t遊脚が絶対値動作中",
     "STT_LEGMOVE_WLD\t0x02000000L\t遊脚が絶対値動作中"},
    {STT_MP_OUTAREA, "STT_MP_OUTAREA", "STT_MP_OUTAREA\t\t0x04000000L\t重心位置が指定した領域を出ている", nullptr},
    {STT_MP_OUTMOVE, "STT_MP_OUTMOVE", "STT_MP_OUTMOVE\t\t0x08000000L\t重心速度ベクトルが外に向いてる", nullptr},
    {STT_MPLOWER, "STT_MPLOWER", "STT_MPLOWER\t\t\t0x10000000L\t重心がピボットの位置より低い",
     "STT_MPLOWER\t\t0x10000000L\t重心がピボットの位置より低い"},
    {STT_OVEROUTFORTH, "STT_OVEROUTFORTH", "STT_OVEROUTFORTH\t0x20000000L\t遠心力の鉛直成分がGを超える･･･脚が浮く",
     nullptr},
    {STT_OVERLEGAREA, "STT_OVERLEGAREA", "STT_OVERLEGAREA\t\t0x40000000L\t軸足交換時に遊脚が指定着地点に届かない",
     "STT_OVERLEGAREA\t0x40000000L\t軸足交換時に遊脚が指定着地点に届かない"},
};

// test may cover several bits. By the values in the texts, ACT_MOVING is 0x3C, which takes in
// 0x04, 0x08, 0x10 and 0x20, so an act of 0x04 dumps two lines, ACT_MOVING and ACT_LIFT.
struct ActLine {
  uint32_t test;
  const char* word;
  const char* line;
};

constexpr ActLine kActLines[] = {
    {ACT_MOVING, "ACT_MOVING", "ACT_MOVING\t\t\t0x0000003CL 動作中"},
    {ACT_NOACT, "ACT_NOACT", "ACT_NOACT\t\t\t0x00000001L 動作停止"},
    {ACT_CHANGEPIVOT, "ACT_CHANGEPIVOT", "ACT_CHANGEPIVOT\t\t0x00000002L ピボット交換"},
    {ACT_LIFT, "ACT_LIFT", "ACT_LIFT\t\t\t0x00000004L 遊脚上昇動作"},
    {ACT_APPROACH, "ACT_APPROACH", "ACT_APPROACH\t\t0x00000008L 遊脚着地点接近動作"},
    {ACT_LANDING, "ACT_LANDING", "ACT_LANDING\t\t\t0x00000010L 遊脚着地点着地動作"},
    {ACT_TOUCHUP, "ACT_TOUCHUP", "ACT_TOUCHUP\t\t\t0x00000020L 遊脚離地動作"},
    {ACT_STOP, "ACT_STOP", "ACT_STOP\t\t\t0x00000040L\t停止"},
    {ACT_LOADFILE, "ACT_LOADFILE", "ACT_LOADFILE\t\t0x00000080L\tファイルから歩行制御"},
    {ACT_PVTCHENGECMD, "ACT_PVTCHENGECMD", "ACT_PVTCHENGECMD\t0x00000100L\t強制ピボット交換指令受信行動中"},
    {ACT_RESETCMD, "ACT_RESETCMD", "ACT_RESETCMD\t\t0x00000200L\t強制リセット指令受信実行中"},
};

constexpr const char* kRule = "===========================================================================";

// Each line begins with its line break and none follows the last, so whoever writes next has to
// start a new line. The rule is written even for a state of 0.
void DumpStateLines(uint32_t state, std::ostream& out, bool console) {
  out << "\n" << kRule;
  for (const StateLine& l : kStateLines)
    if (state & l.bit) out << "\n" << (console && l.console ? l.console : l.log);
}

// The order last shown by any walk; 3 stands for a jump that was shown.
uint32_t lastShownOrder = ORD_NOORD;
// Stored in place of Order during flight, so that the first call after landing gets past the check
// for an unchanged order even when Order is still ORD_NOORD.
constexpr uint32_t kShownInFlight = 3;

}  // namespace

// The value is shared by all walks. After this call ORD_NOORD counts as already shown, and any
// other order is handled afresh at the next ShowOrderText.
void ForgetShownOrder() { lastShownOrder = ORD_NOORD; }

void DumpState(uint32_t state, std::ostream& log) { DumpStateLines(state, log, false); }

void DumpStateText(uint32_t state, std::ostream& text) { DumpStateLines(state, text, true); }

void DumpAct(uint32_t act, std::ostream& log) {
  for (const ActLine& l : kActLines)
    if (act & l.test) log << "\n" << l.line;
}

// Codes such as ORD_JUMPDOWN give null, so test the result before printing it. The names are
// literals and must not be freed.
const char* OrderWordName(uint32_t order) {
  switch (order) {
    case ORD_NOORD:
      return "ORD_NOORD";
    case ORD_RESET:
      return "ORD_RESET";
    case ORD_LIFT:
      return "ORD_LIFT";
    case ORD_APPROACH:
      return "ORD_APPROACH";
    case ORD_TOUCHDOWN:
      return "ORD_TOUCHDOWN";
    case ORD_TOUCHUP:
      return "ORD_TOUCHUP";
    case ORD_STOP:
      return "ORD_STOP";
    case ORD_CHANGEPIVOT:
      return "ORD_CHANGEPIVOT";
    default:
      return nullptr;
  }
}

// The argument must equal the bit exactly, unlike the mask test of the dumps: 0x03, by the table's
// texts STT_START and STT_REACH together, gives null.
const char* StateWordName(uint32_t bit) {
  for (const StateLine& l : kStateLines)
    if (l.bit == bit) return l.word;
  return nullptr;
}

// An exact match again, so ACT_LIFT gives its own name although the ACT_MOVING row stands first
// and shares its bit.
const char* ActWordName(uint32_t bit) {
  for (const ActLine& l : kActLines)
    if (l.test == bit) return l.word;
  return nullptr;
}

// Returns 1 when the order was already shown, 0 when there is no dialog, and otherwise the
// dialog's own answer, so a 0 or 1 does not tell these cases apart for certain.
int Walk::ShowOrderText() {
  if (Order == lastShownOrder) return 1;
  // The foothold is asked for even without a dialog to show it: the walk
  // keeps what that asking sets. Text is made only for a dialog, so the tick
  // allocates nothing.
  const char* text = "";
  vctr3 v;
  bool hasVector = true;
  // Either sign is enough: no foot touching, or the jumping bit. One touching foot with
  // STT_JUMPING set still counts as flight.
  const bool inFlight = !(State & (STT_TOUCHING_PIVOT | STT_TOUCHING_FREE)) || (State & STT_JUMPING);
  switch (Order) {
    case ORD_RESET:
      text = "RESET";
      hasVector = false;
      break;
    case ORD_LIFT:
      text = "LIFT UP";
      v = Lift;
      break;
    case ORD_APPROACH:
      text = "APPROACH";
      v = Aproach;
      break;
    case ORD_TOUCHDOWN:
      text = "TOUCH DOWN";
      v = GetTouchPointW(1.0);
      break;
    case ORD_TOUCHUP:
      text = "TOUCH UP";
      v = Aproach;
      break;
    case ORD_CHANGEPIVOT:
      text = "CHANGE PIVOT";
      v = PivotTarget();
      break;
    case ORD_JUMPDOWN:
      text = "LANDING";
      v = PivotTarget();
      break;
    // Reached only after another order or a flight was recorded, since a repeated ORD_NOORD has
    // returned above. On the ground the empty text is sent.
    case ORD_NOORD:
      if (inFlight) text = "JUMP!";
      hasVector = false;
      break;
    // ORD_STOP lands here too: text and vector both go out empty.
    default:
      hasVector = false;
      break;
  }
  // Set before the dialog is looked for, so an order given on the ground without a dialog counts
  // as shown; a dialog opened later gets nothing until the order changes.
  lastShownOrder = inFlight ? kShownInFlight : Order;

  HWND dialog = GetControlDialog();
  if (!dialog) return 0;
  std::ostringstream vect;
  if (hasVector) vect << v;
  const std::string vectText = vect.str();
  const char* texts[2] = {text, vectText.c_str()};
  // SendMessage returns only after the dialog has handled the message, which keeps the two local
  // strings valid; a posted message could arrive after they are gone. A receiver that wants the
  // words later must copy them.
  return static_cast<int>(::SendMessage(dialog, RWM_SETUPTEXT, static_cast<WPARAM>(GetSettings().CtrlBoxTxtMode),
                                        reinterpret_cast<LPARAM>(texts)));
}
