// The decorated MDI frame, which keeps its placement in the settings, and
// the start-up progress gauge.

#include "diagnostics/harlic.h"
#include "idlg/rwmsg.h"
#include "rbmain/app/robotapp.h"
#include "rbmain/settings.h"

DEFINE_RESPONSE_TABLE1(robotDecoratedMDIFrame, TDecoratedMDIFrame)
  EV_WM_DESTROY,
  EV_WM_DROPFILES,
  EV_WM_WININICHANGE,
END_RESPONSE_TABLE;

robotDecoratedMDIFrame::robotDecoratedMDIFrame(const char* title, TResId menuResId, TMDIClient& client,
                                               bool trackMenuSelection, TModule* module)
    : TDecoratedMDIFrame(title, menuResId, client, trackMenuSelection, module) {
  // The placement must be in Attr before the window is created, because creation reads it from
  // there.
  SettingsRecord& s = GetSettings();
  Attr.X = s.MainWinX;
  Attr.Y = s.MainWinY;
  Attr.W = s.MainWinW;
  Attr.H = s.MainWinH;
  if (s.MainWinMAX == 0) {
    Attr.Style &= ~WS_MAXIMIZE;
  } else {
    Attr.Style |= WS_MAXIMIZE;
    // The show command is set along with the style bit; without an application object the style
    // alone carries the maximised state.
    if (TApplication* app = GetApplicationObject()) app->nCmdShow = SW_SHOWMAXIMIZED;
  }
}

void robotDecoratedMDIFrame::EvDestroy() {
  TDecoratedMDIFrame::EvDestroy();
  SettingsRecord& s = GetSettings();
  s.MainWinX = Attr.X;
  s.MainWinY = Attr.Y;
  s.MainWinW = Attr.W;
  s.MainWinH = Attr.H;
  WINDOWPLACEMENT wpm;
  // The handle still exists while WM_DESTROY is handled, so the placement can be asked for. If
  // that fails, the error is reported and MainWinMAX keeps its earlier value.
  if (!GetWindowPlacement(&wpm))
    defDebagBox(0, ROBOTAPP_SRC, __LINE__, nullptr, "GetWindowPlacement(&wpm)", HARLIC_TAG, 0x2000, 0);
  else
    s.MainWinMAX = wpm.showCmd == SW_SHOWMAXIMIZED ? 1 : 0;
}

void robotDecoratedMDIFrame::EvDropFiles(TDropInfo drop) {
  if (robotApp* app = GetRobotApp())
    app->EvDropFiles(drop);
  else
    drop.DragFinish();
}

void robotDecoratedMDIFrame::EvWinIniChange(const char* section) {
  if (robotApp* app = GetRobotApp()) app->EvWinIniChange(section);
}

PPTRW<MatorDialog>& pMatorDlg() {
  // Built on the first call, so it does not depend on the initialisation order of other files.
  // Callers get a reference and share this one pointer.
  static PPTRW<MatorDialog> gauge;
  return gauge;
}

DEFINE_RESPONSE_TABLE1(MatorDialog, TDialog)
  EV_MESSAGE(RWM_START, Step),
END_RESPONSE_TABLE;

MatorDialog::MatorDialog(TWindow* parent, TResId resId, TModule* module) : TDialog(parent, resId, module) {
  inimater.SetName("MatorDialog::inimater");
  inimater.Set(new TStatic(this, IDC_INITDATA, 1024), 0);
  Rebuild();
}

void MatorDialog::Rebuild() {
  // Whole marks only: with a Divisor of 10, a StepCount of 35 fills three.
  int full = StepCount / Divisor;
  if (full > Marks) full = Marks;
  text_.clear();
  for (int i = 0; i < Marks; ++i) text_ += i < full ? "■" : "□";
}

LRESULT MatorDialog::Step(WPARAM, LPARAM) {
  // The count runs up to Marks * Divisor, a full gauge, and then starts again from empty.
  if (++StepCount > Marks * Divisor) StepCount = 0;
  // The test follows the increment, so the text is rebuilt on every (Divisor + 1)-th message: with
  // a Divisor of 10, on every 11th.
  if (++RefreshCount > Divisor) {
    RefreshCount = 0;
    Rebuild();
    if (TStatic* label = inimater.GetRaw(); label && label->IsWindow()) label->SetText(text_.c_str());
  }
  return 0;
}

namespace {
// The gauge's template: one static under the label.
struct MatorTemplate {
  // Runs during static initialisation, so the template is registered before main opens any dialog.
  MatorTemplate() {
    owl::RegisterDialog(IDD_INITDATA, owl::DialogTemplate{"Init Data", "標準ゴシック", 9,
                                                          {{IDC_INITDATA, owl::Ctl::Static, "", 0, 0, 0, 1, 1, 25}}});
  }
} matorTemplate;
}  // namespace
