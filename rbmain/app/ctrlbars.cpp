/*
 * Turns constant tables of command ids into the tool bars of the main frame. ControlBarGadgets
 * picks a table, BuildBar walks it to its end mark and inserts separators and buttons made by
 * NewBarButton, then puts the finished bar into the frame. Button faces are text glyphs,
 * registered during static initialization and looked up by face id. robotApp starts the work
 * through SetupControlBars, which needs the frame to exist, and its holders keep the bars.
 */
#include "rbmain/app/ctrlbars.h"

#include <string>

#include "diagnostics/harlic.h"
#include "rbmain/app/robotapp.h"
#include "rbmain/settings.h"

namespace {

constexpr const char* kSrc = "rbmain\\ctrlbars";
constexpr int kSeparatorWidth = 6;
// Face id shared by the buttons of slots 10 to 19. It lies in the same number space as the command
// ids, so it must differ from every command that has a face of its own.
constexpr int kRobotManyFace = 22;

// Command id, face (0: the command's) and the glyph the layer draws on it.
struct Face {
  // The key a button looks its face up by: usually the command id, but the Bitmap value where a
  // gadget names one.
  int Id;
  const char* Glyph;
};

constexpr BarGadget Sep{0, 0, false};
// BuildBar stops at a negative command, so each table must finish with this row; 0 can't serve as
// the end because it marks a separator.
constexpr BarGadget End{-1, 0, false};

// Cut, copy, find and the like have no row in the client's command table; the class library serves
// them.
const BarGadget kFileEdit[] = {
    {24331, 0, false}, {24332, 0, false}, {24333, 0, false}, Sep, {24322, 0, false}, {24323, 0, false},
    {24324, 0, false}, Sep, {24321, 0, false}, Sep, {24351, 0, false}, {24353, 0, false}, Sep,
    {24337, 0, false}, {24340, 0, false}, End,
};

const BarGadget kViewSim[] = {
    {24335, 0, false}, {24344, 0, false}, {24341, 0, false}, {24336, 0, false}, {24342, 0, false},
    {24343, 0, false}, Sep, {105, 0, false}, {106, 0, false}, {109, 0, false}, {111, 0, false}, Sep,
    {102, 0, false}, {103, 0, false}, {24456, 0, false}, {114, 0, false}, Sep, {145, 0, false},
    {24442, 0, false}, {24443, 0, false}, {187, 0, false}, {188, 0, false}, {144, 0, false},
    {24444, 0, false}, {143, 0, false}, {24437, 0, false}, {24404, 0, false}, {132, 0, false},
    {128, 0, false}, Sep, {24455, 0, false}, {24464, 0, false}, {24465, 0, false}, {24466, 0, false},
    {24467, 0, false}, {24468, 0, false}, {24479, 0, false}, {24480, 0, false}, {24481, 0, false}, End,
};

// The first button after the second separator sends 24392 but wears the face of 24391, so kFaces
// holds a glyph for 24391 and none for 24392.
const BarGadget kRules[] = {
    {10, 0, false}, {113, 0, false}, {24482, 0, false}, Sep, {146, 0, false}, {149, 0, false}, Sep,
    {24392, 24391, false}, {24407, 0, false}, {119, 0, false}, {24402, 0, false}, {118, 0, false},
    {120, 0, false}, {121, 0, false}, {122, 0, false}, {123, 0, false}, {124, 0, false}, {125, 0, false},
    {126, 0, false}, {151, 0, false}, {152, 0, false}, {155, 0, false}, {156, 0, false}, {157, 0, false},
    {158, 0, false}, {160, 0, false}, {24439, 0, false}, Sep, {153, 0, false}, {154, 0, false},
    {24438, 0, false}, {24460, 0, false}, {24461, 0, false}, {24462, 0, false}, {24463, 0, false},
    {24373, 0, false}, {24440, 0, false}, {24441, 0, false}, {24401, 0, false}, End,
};

// Button order follows the robot slots, although the ids jump from 24420 to 24469 between slots 9
// and 10. From there on the buttons share the face "11+", and the plain shadow sets them apart
// from the first ten.
const BarGadget kRobots[] = {
    {24411, 0, false}, {24412, 0, false}, {24413, 0, false}, {24414, 0, false}, {24415, 0, false},
    {24416, 0, false}, {24417, 0, false}, {24418, 0, false}, {24419, 0, false}, {24420, 0, false},
    {24469, kRobotManyFace, true}, {24470, kRobotManyFace, true}, {24471, kRobotManyFace, true},
    {24472, kRobotManyFace, true}, {24473, kRobotManyFace, true}, {24474, kRobotManyFace, true},
    {24475, kRobotManyFace, true}, {24476, kRobotManyFace, true}, {24477, kRobotManyFace, true},
    {24478, kRobotManyFace, true}, {24421, 0, false}, Sep, {24410, 0, false}, {24409, 0, false},
    {24459, 0, false}, Sep, {24349, 0, false}, {24368, 0, false}, {24406, 0, false}, End,
};

// Faces of the buttons: short glyphs in place of the bitmaps.
const Face kFaces[] = {
    {24331, "新"}, {24332, "開"}, {24333, "保"}, {24322, "切"}, {24323, "写"}, {24324, "貼"},
    {24321, "戻"}, {24351, "検"}, {24353, "次"}, {24337, "印"}, {24340, "プ"},
    {24335, "透"}, {24344, "R"}, {24341, "側"}, {24336, "上"}, {24342, "前"}, {24343, "立"},
    {105, "目"}, {106, "注"}, {109, "自"}, {111, "時"}, {102, "操"}, {103, "手"}, {24456, "J"},
    {114, "初"}, {145, "M"}, {24442, "左"}, {24443, "右"}, {187, "遊"}, {188, "軸"}, {144, "足"},
    {24444, "棒"}, {143, "方"}, {24437, "歩"}, {24404, "域"}, {132, "重"}, {128, "状"},
    {24455, "節"}, {24464, "基"}, {24465, "端"}, {24466, "線"}, {24467, "柱"}, {24468, "筒"},
    {24479, "○"}, {24480, "◎"}, {24481, "軸"},
    {10, "色"}, {113, "黒"}, {24482, "GL"}, {146, "地"}, {149, "造"}, {24391, "T/M"}, {24407, "MP"},
    {119, "1"}, {24402, "2"}, {118, "3"}, {120, "4"}, {121, "5"}, {122, "6"}, {123, "7"}, {124, "8"},
    {125, "9"}, {126, "10"}, {151, "11"}, {152, "12"}, {155, "13"}, {156, "14"}, {157, "15"},
    {158, "16"}, {160, "17"}, {24439, "18"}, {153, "遠"}, {154, "跳"}, {24438, "補"}, {24460, "RP"},
    {24461, "PA"}, {24462, "rp"}, {24463, "pa"}, {24373, "停"}, {24440, "式"}, {24441, "跡"},
    {24401, "止"}, {24411, "1"}, {24412, "2"}, {24413, "3"}, {24414, "4"}, {24415, "5"}, {24416, "6"},
    {24417, "7"}, {24418, "8"}, {24419, "9"}, {24420, "10"}, {kRobotManyFace, "11+"}, {24421, "全"},
    {24410, "鳥"}, {24409, "人"}, {24459, "恐"}, {24349, "編"}, {24368, "歩"}, {24406, "適"},
};

// An object at file scope, so that its constructor registers the glyphs before SetupControlBars
// can make a button. kFaces holds only constants and is ready by then.
const struct FaceRegistrar {
  FaceRegistrar() {
    for (const Face& f : kFaces) owl::RegisterFace(f.Id, owl::Face{f.Glyph});
  }
} faceRegistrar;

void BuildBar(TDecoratedFrame& frame, PPTRW<TControlBar>& holder, ControlBarKind kind, const char* holderName) {
  // The holder gets the bar before it is filled, and the code below works on the pointer read back
  // from it. If that is null, the failure is reported under the holder's name and only this bar is
  // left out.
  holder.Set(new TControlBar(&frame, TGadgetWindow::Horizontal, new TGadgetWindowFont(10)), 0);
  TControlBar* bar = holder.GetRaw();
  if (!bar) {
    HarlicReportAt(0, kSrc, __LINE__, holderName);
    return;
  }
  for (const BarGadget* g = ControlBarGadgets(kind); g->Command >= 0; ++g) {
    if (g->Command == 0) {
      bar->Insert(*new TSeparatorGadget(kSeparatorWidth));
      continue;
    }
    // A Bitmap of 0 falls back to the command id: {24331, 0} gives face 24331, while {24469, 22}
    // gives face 22 and still sends 24469.
    TButtonGadget* button = NewBarButton(g->Bitmap ? g->Bitmap : g->Command, g->Command);
    if (!button) {
      HarlicReportAt(0, kSrc, __LINE__, "bt");
      continue;
    }
    // NewBarButton has already set the double shadow, so this must come after it to take effect.
    if (g->PlainShadow) button->SetShadowStyle(TButtonGadget::SingleShadow);
    bar->Insert(*button);
  }
  frame.Insert(*bar, TDecoratedFrame::Top);
}

}  // namespace

const BarGadget* ControlBarGadgets(ControlBarKind kind) {
  switch (kind) {
    case FileEditBar: return kFileEdit;
    case ViewSimBar: return kViewSim;
    case RuleBar: return kRules;
    case RobotBar: return kRobots;
  }
  // A value outside the enum gets a table that ends at once, so BuildBar makes an empty bar and
  // never meets a null pointer.
  return &End;
}

TButtonGadget* NewBarButton(int bitmapId, int commandId) {
  // The first false leaves the button disabled until the client's enabler for its command turns it
  // on; the last one switches auto-repeat off, so holding the button down sends no repeated
  // commands.
  auto* button = new TButtonGadget(bitmapId, commandId, TButtonGadget::Command, false, TButtonGadget::Up, false);
  button->SetShadowStyle(TButtonGadget::DoubleShadow);
  return button;
}

// The robot holder comes before the rule holder in the parameters, but the rule bar is built
// first. Both have the same type, so the compiler would not notice a swap. A bar switched off in
// the settings leaves its holder untouched.
void BuildControlBars(TDecoratedFrame& frame, PPTRW<TControlBar>& fileEdit, PPTRW<TControlBar>& viewSim,
                      PPTRW<TControlBar>& robots, PPTRW<TControlBar>& rules) {
  const SettingsRecord& s = GetSettings();
  if (s.UseDefBotton) BuildBar(frame, fileEdit, FileEditBar, "PTControlBar2");
  BuildBar(frame, viewSim, ViewSimBar, "PTControlBar");
  BuildBar(frame, rules, RuleBar, "PTControlBar4");
  if (s.UseMultiSimBar) BuildBar(frame, robots, RobotBar, "PTControlBar3");
}

// The application's side.

void robotApp::SetupControlBars() {
  robotDecoratedMDIFrame* frame = Frame.GetRaw();
  if (!frame) return;
  BuildControlBars(*frame, PTControlBar2, PTControlBar, PTControlBar3, PTControlBar4);
}

// One id serves as both face and command, so the glyph must be registered under the command's own
// id.
TButtonGadget* robotApp::MakeButtonGadget(int id) { return NewBarButton(id, id); }

TButtonGadget* robotApp::MakeButtonGadget(int bitmapId, int commandId) { return NewBarButton(bitmapId, commandId); }
