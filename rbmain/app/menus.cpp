// The main menu in Japanese (24508) and English (24510), its unused copy
// (24509) and the frame's accelerators: one bilingual table.
#include "rbmain/app/menus.h"

#include <string>
#include <vector>

#include "platform/base/language.h"
#include "platform/owl/menu.h"
#include "platform/owl/resource.h"
#include "platform/window/keys.h"
#include "rbmain/app/robotapp.h"

namespace {

using owl::BilingualMenuEntry;

// Holds the path of one popup in both languages, the levels joined by slashes. The two strings are
// always extended together, so they stay at the same depth and an entry sits at the same place in
// both menus even where its captions are no translations of each other.
struct P {
  // The slash divides levels, so no popup caption in this table contains one. Item texts such as
  // "1/1" may, because they never become part of a path.
  std::string Ja, En;
};
// Adds one level below p and returns a new pair; p itself stays as it was, so one popup can be the
// parent of many. Sub(File, "編集(&E)", "&Edit") gives "ﾌｧｲﾙ(&F)/編集(&E)" and "&File/&Edit".
P Sub(const P& p, const char* ja, const char* en) { return {p.Ja + "/" + ja, p.En + "/" + en}; }

// Top-level popups.
const P File{"ﾌｧｲﾙ(&F)", "&File"};
// These constants are strings built while the program's statics are initialised, not at compile
// time. Table() reads them, so RobotMenuTable() must not be called from the static initialiser of
// another source file, which may run before this one.
const P Sim{"ｼﾐｭﾚｰｼｮﾝ(&S)", "&Simulation"};
const P Ctrl{"ｺﾝﾄﾛｰﾙ(&C)", "&Control"};
// The ampersand marks the letter that opens the popup with Alt. Here it is the l, as W belongs to
// Window; the seven English letters F, S, C, l, O, W and ? all differ, and so do the Japanese F,
// S, C, B, O, W and H. A new popup needs a free letter in both sets.
const P Walk{"歩行制御(&B)", "Wa&lk"};
const P Opt{"ｵﾌﾟｼｮﾝ(&O)", "&Option"};
const P Win{"ｳｨﾝﾄﾞｳ(&W)", "&Window"};
const P Help{"?(&H)", "&?"};

// Builds the whole table anew at each call; RobotMenuTable() keeps the one result that the program
// uses. Every popup below the top level is first given a name here, and its entries refer to that
// name. Typed out per entry, a path that differed in a single character would be another path and
// would part the entry from its popup.
std::vector<BilingualMenuEntry> Table() {
  const P edit = Sub(File, "編集(&E)", "&Edit");
  const P find = Sub(File, "検索(&F)", "&Search");
  // The Japanese caption and the English one are independent texts, and so are their mnemonics. A
  // change in one language has no effect on the paths of the other.
  const P robot = Sub(File, "ロボット(&R)", "&Duror");
  const P wpar = Sub(File, "歩行パラメータ(&W)", "&Walk Parameter");
  const P wcmd = Sub(File, "歩行制御コマンド(&C)", "Walk &Command");
  // A third level: the parent is wcmd, not File, so wcmd must be declared first. The English path
  // becomes "&File/Walk &Command/&Option".
  const P wopt = Sub(wcmd, "オプション(&O)", "&Option");
  const P del = Sub(Sim, "ロボットの削除(&D)", "&Delete Duror");
  const P color = Sub(Ctrl, "色(&L)", "Co&lor");
  // Nested in the colour popup, so the entries of the body parts have the path
  // "&Control/Co&lor/&Parts" in English.
  const P parts = Sub(color, "&各部の色", "&Parts");
  // The caption "&Option" occurs three times in the English menu: at the top level, here below
  // Control, and below the walk commands in File. Only the full path tells them apart, so code
  // that looks for a popup must compare the path and not its last level.
  const P copt = Sub(Ctrl, "オプション(&O)", "&Option");
  const P area = Sub(Walk, "重心境界イベントオプション", "Mass Point &Event Option");
  const P ogl = Sub(Opt, "OpenGL", "OpenGL");
  const P tube = Sub(Opt, "チューブオプション", "T&ube Option");
  // The trace and the stick popup offer the same five captions, 1/1 to 1/20. Their entries differ
  // by path and by command id: 24445 to 24449 here, 24450 to 24454 for the stick lines.
  const P trace = Sub(Opt, "トレースオプション", "Trace O&ption");
  const P stick = Sub(Opt, "スティック線図オプション", "Stick Line Op&tion");
  const P mon = Sub(Opt, "モニタ(&M)", "&Monitor");
  // The two frame popups hang below the monitor popup. Copy24509 renames that popup inside the
  // paths, so both of them move along with it.
  const P link = Sub(mon, "リンク座標系", "&Link Frames");
  const P joint = Sub(mon, "ジョイント座標系", "&Joint Frames");
  const P dbg = Sub(Opt, "デバッグ", "De&bug");

  // Makes one command entry. A single id and a single flags value serve both languages, so an item
  // cannot be greyed in one menu alone. A caption may carry a key name after a tab; that is text
  // only, and the key itself works through the accelerators registered in RegisterRobotMenus. An
  // empty caption marks an entry that belongs to the other language's menu, as in the Window
  // popup.
  auto I = [](const P& p, int id, const char* ja, const char* en, uint32_t flags = 0) {
    return BilingualMenuEntry{p.Ja, p.En, id, ja, en, flags};
  };
  // Makes a separator: id 0 and "-" in both languages. The dash is more than a look, since an
  // empty Japanese text would make Copy24509 drop the entry.
  auto S = [](const P& p) { return BilingualMenuEntry{p.Ja, p.En, 0, "-", "-", 0}; };
  // Marks the entries 24402, 118 and 120 as greyed, in both languages.
  const uint32_t G = owl::MenuGrayed;

  // Ids follow no order that code could count on. Robots 1 to 10 are 24411 to 24420, but 11 to 20
  // are 24469 to 24478. In the delete popup robots 2 to 10 are 24423 to 24431, while robot 1 is
  // 24432, because 24422 is the customise command. Nor is an id unique: 24341, 24336, 24342 and
  // 24343 stand in the simulation popup and again, for English only, in the Window popup, where
  // the Japanese entries have the ids 21001, 21002, 24003 and 24004.
  return {
      I(File, 24331, "新規作成(&N)", "&New"),
      I(File, 24332, "開く(&O)...", "&Open File..."),
      I(File, 24339, "閉じる(&C)", "&Close"),
      S(File),
      I(File, 24333, "上書き保存(&S)", "&Replace"),
      I(File, 24334, "名前を付けて保存(&A)...", "&Save..."),
      S(File),
      I(edit, 24321, "元に戻す(&U)\tAlt+BkSp", "&Undo\tAlt+BkSp"),
      S(edit),
      I(edit, 24322, "切り取り(&T)\tShift+Del", "Cu&t\tShift+Del"),
      I(edit, 24323, "コピー(&C)\tCtrl+Ins", "&Copy\tCtrl+Ins"),
      I(edit, 24324, "貼り付け(&P)\tShift+Ins", "&Paste\tShift+Ins"),
      I(edit, 24325, "削除(&D)\tDel", "&Delete\tDel"),
      I(edit, 24326, "すべて削除(&L)\tCtrl+Del", "C&lear\tCtrl+Del"),
      I(find, 24351, "文字列の検索(&F)...", "&Find String..."),
      I(find, 24352, "文字列の置換(&R)...", "&Replace String..."),
      I(find, 24353, "次を検索(&N)F3", "Find &NextF3"),
      I(robot, 24344, "ロボットの読み込み(&L)", "&Load Duror"),
      I(robot, 24348, "ロボットの保存(&S)", "&Save Duror"),
      I(robot, 24349, "ロボットデータ編集(&E)", "&Edit Duror"),
      I(robot, 24355, "ロボットファイルオープン(&O)", "&Open Duror File"),
      I(robot, 24356, "保存 && リセット", "Save && &Reset"),
      I(wpar, 24346, "歩行パラメータ読み込み(&L)", "&Load Walk Parameter"),
      I(wpar, 24347, "歩行パラメータ保存(&S)", "&Save Walk Parameter"),
      I(wpar, 24368, "歩行パラメータ編集(&E)", "&Edit Walk Parameter"),
      I(wpar, 24371, "歩行パラメータファイル保存･読み込み(&R)", "Save && Set(&R)"),
      I(wcmd, 24359, "歩行制御コマンド記録(&C)", "Record Walk &Command"),
      I(wcmd, 24363, "歩行制御コマンド読み込み(&P)", "&Load Walk Command"),
      I(wcmd, 24366, "歩行制御コマンド編集(&E)", "&Edit Walk Command"),
      I(wcmd, 24367, "歩行制御コマンドファイル保存･歩行リセット(&R)", "Save && &Reset"),
      I(wopt, 24370, "アイドル状態保存(&N)", "Save &Idle "),
      I(wopt, 13, "状態フラグ保存(&S)", "Save &State Flag"),
      I(wopt, 14, "動作状態フラグ保存(&A)", "Save &Action Flag"),
      S(File),
      I(File, 24406, "保存・リセット(&A)", "Save && &Reset(&A)"),
      I(File, 150, "歩行物理データ記録(&D)", "Record &Data"),
      S(File),
      I(File, 24340, "印刷プレビュー(&V)...", "Pre&view Print..."),
      I(File, 24337, "印刷(&P)...", "&Print..."),
      I(File, 24338, "印刷の設定(&R)...", "Printer Set&up..."),
      S(File),
      I(File, 24310, "終了(&X)\tAlt+F4", "E&xit\tAlt+F4"),

      I(Sim, 24335, "パース表示 (開始 &P)", "&Pers(Start)"),
      S(Sim),
      I(Sim, 24341, "側方面表示(&S)", "&Side"),
      I(Sim, 24336, "水平面表示(&H)", "&Horizontal"),
      I(Sim, 24342, "前面表示(&F)", "&Front"),
      I(Sim, 24343, "ステレオ表示(&3)", "Stereo(&3D)"),
      S(Sim),
      I(Sim, 24409, "ヒト型モデル(&M)", "Hu&man Type"),
      I(Sim, 24410, "トリ型モデル(&B)", "&Bird Type"),
      I(Sim, 24459, "恐竜型モデル(&R)", "&Dinosaur Type"),
      S(Sim),
      I(Sim, 24422, "ロボットのカスタマイズ(&C)", "&Customize Duror"),
      S(Sim),
      I(Sim, 24411, "ロボット&1", "ROBOT&1"),
      I(Sim, 24412, "ロボット&2", "ROBOT&2"),
      I(Sim, 24413, "ロボット&3", "ROBOT&3"),
      I(Sim, 24414, "ロボット&4", "ROBOT&4"),
      I(Sim, 24415, "ロボット&5", "ROBOT&5"),
      I(Sim, 24416, "ロボット&6", "ROBOT&6"),
      I(Sim, 24417, "ロボット&7", "ROBOT&7"),
      I(Sim, 24418, "ロボット&8", "ROBOT&8"),
      I(Sim, 24419, "ロボット&9", "ROBOT&9"),
      I(Sim, 24420, "ロボット1&0", "ROBOT1&0"),
      I(Sim, 24469, "ロボット11", "ROBOT11", owl::MenuBreak),
      I(Sim, 24470, "ロボット12", "ROBOT12"),
      I(Sim, 24471, "ロボット13", "ROBOT13"),
      I(Sim, 24472, "ロボット14", "ROBOT14"),
      I(Sim, 24473, "ロボット15", "ROBOT15"),
      I(Sim, 24474, "ロボット16", "ROBOT16"),
      I(Sim, 24475, "ロボット17", "ROBOT17"),
      I(Sim, 24476, "ロボット18", "ROBOT18"),
      I(Sim, 24477, "ロボット19", "ROBOT19"),
      I(Sim, 24478, "ロボット20", "ROBOT20"),
      S(Sim),
      I(Sim, 24421, "一括操作(&A)", "Control &All"),
      I(del, 24432, "ロボット(&1)", "ROBOT&1"),
      I(del, 24423, "ロボット(&2)", "ROBOT&2"),
      I(del, 24424, "ロボット(&3)", "ROBOT&3"),
      I(del, 24425, "ロボット(&4)", "ROBOT&4"),
      I(del, 24426, "ロボット(&5)", "ROBOT&5"),
      I(del, 24427, "ロボット(&6)", "ROBOT&6"),
      I(del, 24428, "ロボット(&7)", "ROBOT&7"),
      I(del, 24429, "ロボット(&8)", "ROBOT&8"),
      I(del, 24430, "ロボット(&9)", "ROBOT&9"),
      I(del, 24431, "ロボット(1&0)", "ROBOT1&0"),

      I(Ctrl, 102, "シミュレーション制御(&C)", "Simulation &Control"),
      I(Ctrl, 103, "ｱﾆﾒｰｼｮﾝﾏﾆｭｱﾙ制御(&M)", "&Manual Control"),
      S(Ctrl),
      I(Ctrl, 105, "視点(&E)", "&Eye Point"),
      I(Ctrl, 106, "視線(&L)", "&Look Point"),
      I(Ctrl, 109, "オートビュー(A&)", "&Auto View"),
      I(Ctrl, 24433, "凝視点を自動制御", "Auto L&ook"),
      I(Ctrl, 24434, "視点を自動制御", "Auto E&ye"),
      I(Ctrl, 24435, "凝視点高の自動制御", "Auto Loo&k Height"),
      I(Ctrl, 24436, "視点高の自動制御", "Auto Eye He&ight"),
      I(Ctrl, 111, "時間表示(&T)", "&Time"),
      S(Ctrl),
      I(Ctrl, 127, "WinGを使用(&G)", "Win&G"),
      I(Ctrl, 24482, "OpenGLを使用(&O)", "&OpenGL"),
      S(Ctrl),
      I(Ctrl, 24456, "ジョイスティックを使用", "Use Joy Stick(Game Port)"),
      I(Ctrl, 24457, "ジョイスティックの調整", "Joy Stick(Game Port) Configration"),
      I(Ctrl, 24458, "ジョイスティックI/Oを直接使用", "Use Game Port Direct"),
      I(color, 113, "背景色黒(&B)", "&Black Screen"),
      I(color, 10, "カラーコントロール(&C)", "Open &Color Control Dialog Box"),
      S(color),
      I(color, 1, "シート(&S)", "&Sheet"),
      I(color, 5, "ロボット(&R)", "&Duror"),
      I(color, 6, "進行方向ベクトル(&D)", "&Direction Vector"),
      I(color, 7, "足跡(&F)", "&Foot Trace"),
      I(color, 8, "重心(&M)", "&Mass Point"),
      I(color, 9, "重心遊脚先端ベクトルトレース(&V)", "&Vector from Mass Point to Free Foot"),
      I(color, 12, "重心軸脚先端ベクトルトレース(&P)", "Vector from Mass Point to &Pivot"),
      I(parts, 129, "胴体", "&Body"),
      I(parts, 130, "左脚", "&Left Leg"),
      I(parts, 131, "右脚", "&Right Leg"),
      I(parts, 133, "左脚第２節", "Left 2nd Link"),
      I(parts, 134, "左脚第３節", "Left 3rd Link"),
      I(parts, 136, "左脚第４節", "Left 4th Link"),
      I(parts, 137, "右脚第２節", "Right 2nd Link"),
      I(parts, 138, "右脚第３節", "Right 3rd Link"),
      I(parts, 139, "右脚第４節", "Right 4th Link"),
      I(copt, 107, "視点ベクトル編集(&E)", "Edit &Eye"),
      I(copt, 108, "視線ベクトル編集(&L)", "Edit &Look"),
      I(copt, 110, "画面座標(&A)", "Edit &Screen"),
      I(copt, 104, "メモリDC(&M)", "&Memory DC"),
      I(copt, 112, "歩行リセットメッセージ", "&Reset Message"),

      I(Walk, 114, "歩行リセット(&R)", "&Reset Walk"),
      I(Walk, 115, "進行方向を制御(&D)", "Control &Direction"),
      I(Walk, 116, "歩行方程式(&E)", "Walk &Equation"),
      I(Walk, 128, "状態フラグの表示(&S)", "&Status Flag"),
      I(Walk, 117, "ステップタイム(&T)", "&Step Time"),
      I(Walk, 24407, "重心境界イベント設定", "Costumize Mass Point Event"),
      I(Walk, 2, "重心速度係数行列", "Cofficient Matrix Mass &Velosity"),
      I(Walk, 3, "重心位置係数行列", "Cofficient Matrix Mass &Point"),
      I(Walk, 4, "進行速度係数行列", "Cofficient Matrix &Direction Vector"),
      S(Walk),
      I(Walk, 119, "RULE1 (トロット)", "RULE&1 (trot)"),
      I(Walk, 24402, "RULE2 (クイックウォーク)", "RULE&2 (walk)", G),
      I(Walk, 118, "RULE3 (ウォーク)", "RULE&3 (walk)", G),
      I(Walk, 120, "RULE4 (重心制御)", "RULE&4 (Keep Mass Point)", G),
      I(Walk, 121, "RULE5 (胴体補正制御l)", "RULE&5 (Keep Body Direction)"),
      I(Walk, 122, "RULE6 (キック [重心ベクトル])", "RULE&6 (Kick)"),
      I(Walk, 123, "RULE7 (ギャロップ)", "RULE&7 (gallop)"),
      I(Walk, 124, "RULE8 (サジタルキープ)", "RULE&8 (Save Leg Cross)"),
      I(Walk, 125, "RULE9 (ステップタイム制御l)", "RULE&9 (Control Step Time)"),
      I(Walk, 126, "RULE10  (初回ステップ乱数化)", "RULE1&0  (Randomize 1st Step)"),
      I(Walk, 151, "RULE11 (タイマーイベントの使用)", "RULE11 (&Timer Event)"),
      I(Walk, 152, "RULE12 (重心エリアアウトイベント)", "RULE12 (&Mass Point Event)"),
      I(Walk, 155, "RULE13 (キック [鉛直ベクトル])", "RULE13 (&Vertical Kick)"),
      I(Walk, 156, "RULE14 (軸足交換制限)", "RULE14 (Keep Step by &Unreach)"),
      I(Walk, 157, "RULE15 (遠心力制限)", "RULE15 (Keep Step by &Centrifugal Forth)"),
      I(Walk, 158, "RULE16 (ホッピング)", "RULE16 (&Hopping)"),
      I(Walk, 160, "RULE17 (着地イベント)", "RULE17 (Event by Touching &Ground)"),
      I(Walk, 24439, "RULE18 (遊脚エリアアウトイベント)", "RULE18 (Event by Out of &Area)"),
      S(Walk),
      I(Walk, 153, "遠心力による浮脚", "&Flow Body of Cetrifugal Forth"),
      I(Walk, 154, "ジャンプ優先", "Give Jump &Priority"),
      I(Walk, 24438, "遊脚接地補正", "Re&vice Touch"),
      I(Walk, 24440, "遊脚方程式補正", "Rev&ice Free Leg Control "),
      I(Walk, 24441, "遊脚方程式トレース", "R&evice Free Leg Move"),
      I(Walk, 24401, "制御停止", "&Stop Control"),
      I(Walk, 24373, "動力学演算停止", "Stop D&ynamics"),
      S(Walk),
      I(Walk, 24460, "ﾛｰﾙﾋﾟｯﾁ拘束ダイナミクス", "Roll &Pitch Dynamic Control"),
      I(Walk, 24461, "極座標系拘束ダイナミクス", "Polar A&xis Dynamic Control"),
      I(Walk, 24462, "ﾛｰﾙﾋﾟｯﾁ拘束ステップ", "Roll Pitch Step Control"),
      I(Walk, 24463, "極座標系拘束ステップ", "Polar A&xis Step Control"),
      I(area, 24400, "直方体", "S&quare Cube"),
      I(area, 24395, "立方体", "&Cube"),
      I(area, 24399, "正方形", "&Square"),
      I(area, 24397, "長方形", "&Rect"),
      I(area, 24393, "球体", "&Ball"),
      I(area, 24394, "円形", "C&ircle"),
      I(area, 24398, "ラグビーボール", "Rice Ball"),
      I(area, 24396, "楕円形", "&Ellipse"),
      S(area),
      I(area, 24408, "境界中心に重心位置を使用", "&Mass Point Center"),
      I(area, 24392, "イベントの切替え", "Swich Set &of Event Mode"),

      I(Opt, 132, "重心", "&Mass Point"),
      I(Opt, 135, "脚重心", "Mass Point of &Legs"),
      I(Opt, 140, "胴体重心", "Mass Point of &Body"),
      I(Opt, 141, "脚と胴体の重心", "Mass Point of &Body && Legs"),
      I(Opt, 142, "全パーツ重心", "Mass Point of &All Parts"),
      I(Opt, 143, "平衡ベクトル", "Direction Vector"),
      I(Opt, 24437, "ステップベクトル", "Step Vector"),
      I(Opt, 24391, "重心イベント境界", "Mass Point Event Area"),
      I(Opt, 24404, "フットエリア", "Foot Event Area"),
      S(Opt),
      I(Opt, 24455, "関節の表示", "Draw Joint"),
      I(Opt, 24464, "リンクベース座標形", "Draw Link Base Axis"),
      I(Opt, 24465, "リンクトップ座標形", "Draw Link Top Axis"),
      I(Opt, 24466, "ラインフレーム表示", "Draw Duror with Line"),
      I(Opt, 24467, "リンクポール表示", "Draw Duror with Pole"),
      I(Opt, 24468, "ドラムポール表示", "Draw Duror with Drum"),
      I(ogl, 24483, "シェーディング表示", "Shading Polygon"),
      I(ogl, 24484, "ライン表示", "Polyline"),
      I(tube, 24479, "円周ライン", "Circle"),
      I(tube, 24480, "円筒ライン", "Drum"),
      I(tube, 24481, "座標ライン", "Axis"),
      S(Opt),
      I(Opt, 144, "足跡トレース", "&Foot Trace"),
      I(Opt, 24442, "左足トレース", "&Left Foot Trace"),
      I(Opt, 24443, "右足トレース", "&Right Foot Trace"),
      I(Opt, 145, "重心トレース", "Mass &Trace"),
      I(Opt, 187, "重心遊脚ベクトルトレース", "&Vector from Mass Point to Free Foot"),
      I(Opt, 188, "重心軸脚ベクトルトレース", "Vector from Mass Point to &Pivot"),
      I(Opt, 24444, "スティック線図", "Stick Line"),
      I(trace, 24445, "1/1", "1/1"),
      I(trace, 24446, "1/2", "1/2"),
      I(trace, 24447, "1/5", "1/5"),
      I(trace, 24448, "1/10", "1/10"),
      I(trace, 24449, "1/20", "1/20"),
      I(stick, 24450, "1/1", "1/1"),
      I(stick, 24451, "1/2", "1/2"),
      I(stick, 24452, "1/5", "1/5"),
      I(stick, 24453, "1/10", "1/10"),
      I(stick, 24454, "1/20", "1/20"),
      S(Opt),
      I(Opt, 146, "地表面", "&Ground"),
      I(Opt, 147, "地面の保存", "&Save Ground"),
      I(Opt, 148, "地面の読み込み", "&Losd Ground"),
      I(Opt, 149, "土木作業", "&Contruct Ground"),
      I(Opt, 55530, "行列演算最適化", "Optimi&ze Matrix Arithmetic"),
      I(mon, 168, "ステップベクトル", "&Step Vector"),
      I(mon, 169, "進行方向ベクトル", "&Directoin Vector"),
      I(mon, 189, "重心位置", "Mass &Point"),
      I(mon, 171, "重心速度ベクトル", "Mass &Velosity"),
      I(link, 172, "胴体座標系", "&Body Frame"),
      I(link, 173, "Left Link1 (Knee)", "Left Link1 (Knee)"),
      I(link, 174, "Left Link2 (Center)", "Left Link2 (Center)"),
      I(link, 175, "Left Link3 (Crotch)", "Left Link3 (Crotch)"),
      I(link, 176, "Right Link1 (Knee)", "Right Link1 (Knee)"),
      I(link, 177, "Right Link2 (Center)", "Right Link2 (Center)"),
      I(link, 178, "Right Link3 (Crotch)", "Right Link3 (Crotch)"),
      I(joint, 179, "Left Joint1 (Foot)", "Left Joint1 (Foot)"),
      I(joint, 180, "Left Joint2 (Knee)", "Left Joint2 (Knee)"),
      I(joint, 181, "Left Joint3 (Center)", "Left Joint3 (Center)"),
      I(joint, 182, "Left Joint4 (Crotch)", "Left Joint4 (Crotch)"),
      I(joint, 183, "Right Joint1 (Foot)", "Right Joint1 (Foot)"),
      I(joint, 184, "Right Joint2 (Knee)", "Right Joint2 (Knee)"),
      I(joint, 185, "Right Joint3 (Center)", "Right Joint3 (Center)"),
      I(joint, 186, "Right Joint4 (Crotch)", "Right Joint4 (Crotch)"),
      I(dbg, 24386, "初期化データリセット", "Reset Initial Data"),
      I(dbg, 24403, "デバッグモニタ", "Debag Moniter"),
      I(dbg, 24405, "ステップ実行", "Step Simulate"),
      S(dbg),
      I(dbg, 24389, "メモリチェック", "Check Memory"),
      I(dbg, 24388, "入出力メモリチェック", "Check Memory Input/Output"),
      I(dbg, 24390, "パース演算過程記録", "Record Pers Calculation"),
      I(dbg, 24387, "リンク演算過程記録", "Record Links Calculation"),
      I(dbg, 24374, "倒立振子チェック", "Record Pendulum Calculation"),
      I(dbg, 24375, "軸足変換運動方程式チェック", "Check Change Pivot"),
      I(dbg, 24376, "脚運動監視", "Check Leg Dynamics"),
      I(dbg, 24377, "歩行方程式チェック", "Check Mode 4"),
      I(dbg, 24378, "Check Mode 5", "Check Mode 5"),
      I(dbg, 24379, "Check Mode 6", "Check Mode 6"),
      I(dbg, 24380, "Check Mode 7", "Check Mode 7"),
      I(dbg, 24381, "Check Mode 8", "Check Mode 8"),
      I(dbg, 24382, "Check Mode 9", "Check Mode 9"),
      I(dbg, 24383, "Check Mode A", "Check Mode A"),
      I(dbg, 24384, "Check Mode B", "Check Mode B"),
      I(dbg, 24385, "Check Mode C", "Check Mode C"),

      I(Win, 24361, "重ねて表示(&C)", "&Cascade "),
      I(Win, 24362, "並べて表示(&T)", "&Tile"),
      I(Win, 24364, "アイコンの整列(&I)", "Arrange &Icons"),
      I(Win, 24365, "すべて閉じる(&L)", "C&lose All"),
      S(Win),
      I(Win, 21001, "側方面表示(&S)", ""),
      I(Win, 21002, "水平面表示(&H)", ""),
      I(Win, 24003, "前面表示(&F)", ""),
      I(Win, 24004, "ステレオ表示(&3)", ""),
      I(Win, 24341, "", "&Side"),
      I(Win, 24336, "", "&Horizontal"),
      I(Win, 24342, "", "&Front"),
      I(Win, 24343, "", "Stereo(&3D)"),

      I(Help, 2010, "ヘルプ(&H)", "&Help"),
      I(Help, 2011, "Master", "Master"),
      S(Help),
      I(Help, 2012, "&Us Menu", "&Jp Menu"),
      S(Help),
      I(Help, 2009, "\"BRELVANO\" について(&A)...", "About \"BRELVANO\" ..."),
  };
}

// The copy 24509: no matrix-optimisation item, the monitor popup titled
// with half-width katakana.
std::vector<owl::MenuEntry> Copy24509(const std::vector<BilingualMenuEntry>& table) {
  // The text searched for includes the mnemonic and must match the caption given to mon in Table()
  // byte for byte. If that caption changes and this one does not, the search finds nothing and the
  // popup silently keeps its name.
  const std::string from = "モニタ(&M)", to = "ﾓﾆﾀ(&M)";
  std::vector<owl::MenuEntry> out;
  for (const BilingualMenuEntry& b : table) {
    // An empty Japanese text belongs to an entry made for the English menu, such as the second
    // 24341. Separators pass, as their text is "-". Id 55530 stands between two commands and not
    // beside a separator, so leaving it out brings no two separators together.
    if (b.Ja.empty() || b.Id == 55530) continue;
    // Works on a copy of the path, because the table is shared with the two main menus and must
    // stay as it is.
    std::string path = b.PathJa;
    // Entries deeper down are renamed as well: "ｵﾌﾟｼｮﾝ(&O)/モニタ(&M)/リンク座標系" becomes
    // "ｵﾌﾟｼｮﾝ(&O)/ﾓﾆﾀ(&M)/リンク座標系". Without that the frame popups would stay behind under a popup
    // of the old name. A path holds the caption once at most, so one replacement is enough. The
    // lengths are counted in bytes and may differ between the two texts.
    if (size_t at = path.find(from); at != std::string::npos) path.replace(at, from.size(), to);
    // A separator changes its form here: the "-" of the bilingual table becomes an empty text in
    // the single-language list. The flags go along, so the entries greyed in the main menus are
    // greyed in the copy too.
    out.push_back({path, b.Id, b.Ja == "-" ? std::string() : b.Ja, b.Flags});
  }
  return out;
}

}  // namespace

// The reference stays valid until the program ends and leads to the same vector each time, so
// callers may keep it. They cannot change the menus through it, as it is const.
const std::vector<owl::BilingualMenuEntry>& RobotMenuTable() {
  // Built at the first call and not with the other statics of this file, so that the popup
  // constants are ready by then. Later calls cost nothing more.
  static const std::vector<BilingualMenuEntry> table = Table();
  return table;
}

// One table feeds all three menus, so a new command is entered once, in Table(), and appears in
// each of them unless its Japanese text is empty or Copy24509 leaves it out.
void RegisterRobotMenus() {
  // Both languages are registered in one call from the same entries, which keeps the ids of the
  // two menus equal apart from entries with one caption only.
  owl::RegisterMenus(IDM_ROBOT_JA, IDM_ROBOT_EN, RobotMenuTable());
  owl::RegisterMenu(IDM_ROBOT_JA2, Copy24509(RobotMenuTable()));
  // Ties keys to the ids of the edit and search entries; the key names in the captions must be
  // kept in step by hand. Shift+Del cuts (24322), Ctrl+Ins copies (24323), Shift+Ins pastes
  // (24324), Ctrl+Del clears (24326) and Alt+Backspace undoes (24321). VK_F1 + 2 is F3, as the
  // codes of the function keys are consecutive. Del, shown at 24325, has no row: an accelerator is
  // taken before the focused window sees the key, and typing in a text window needs it.
  owl::RegisterAccelerators(IDM_ROBOT_JA, {
                                              {owl::AccVirtKey | owl::AccShift, VK_DELETE, 24322},
                                              {owl::AccVirtKey | owl::AccControl, VK_INSERT, 24323},
                                              {owl::AccVirtKey | owl::AccShift, VK_INSERT, 24324},
                                              {owl::AccVirtKey | owl::AccControl, VK_DELETE, 24326},
                                              {owl::AccVirtKey | owl::AccAlt, VK_BACK, 24321},
                                              {owl::AccVirtKey, VK_F1 + 2, 24353},
                                          });
}

// Describes each icon by a letter and two colours under its resource id, so no image is needed. An
// icon has to be registered before a window asks for it by that id.
void RegisterRobotIcons() {
  owl::RegisterFace(IDI_ROBOT, {"R", RGB(255, 255, 255), RGB(0, 0, 128)});
  // The small icon is a resource of its own with the same face. A change of the letter or the
  // colours has to be made in both lines, or the two sizes will differ.
  owl::RegisterFace(IDI_ROBOT_SMALL, {"R", RGB(255, 255, 255), RGB(0, 0, 128)});
  owl::RegisterFace(IDI_EDITCHILD, {"T", RGB(0, 0, 0), RGB(255, 255, 224)});
}

// The choice is made at the moment of the call. A text picked earlier stays in its language after
// a switch, so whoever shows it has to ask again.
const char* MenuLanguageText(const char* japanese, const char* english) {
  return platform::LanguageText(japanese, english);
}

// The ids are those of the menu commands themselves: 24337 prints, 24338 opens the printer set-up
// and 24340 the preview. That is how a hint finds its item, so a command that gets a new id in
// Table() needs the same change here.
void RegisterRobotStrings() {
  struct Hint {
    UINT id;
    const char* ja;
    const char* en;
  };
  // Both languages stay in the program, since the loop below may run again with the other one
  // chosen.
  static const Hint hints[] = {
      {24337, "この文書を印刷します", "Prints this document"},
      {24338, "この文書に対する印刷属性を指定します", "Sets the print attributes for this document"},
      {24340, "書き込み禁止状態で，ページ全体を表示します", "Shows whole pages, read-only"},
  };
  // Only the text of the current language is registered for each id.
  for (const Hint& h : hints) owl::RegisterString(h.id, MenuLanguageText(h.ja, h.en));
}
