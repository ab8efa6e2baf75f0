// The walk-end report.
#include "dorvin/resetwalk.h"

#include <new>
#include <string>
#include <vector>

#include "idlg/dlgpos.h"

namespace {

constexpr const char* kSrc = "dorvin\\resetwalk";

// Static k shows text k: the title line, then labels and values.
int StaticId(int k) { return k == 0 ? 22199 : 22100 + k; }

using owl::Ctl;

// Registers template 22100 during static initialisation, before a report can be opened.
struct Registrar {
  Registrar() {
    const char* labels[] = {"歩行歩数", "歩行距離", "平均速度", "平均歩幅", "歩行化率", "****", "****"};
    std::vector<owl::DialogItem> items{
        {22198, Ctl::Shade, "", 0, 0, 0, 1, 2},
        {21198, Ctl::Static, "歩行終了", 22198, 0, 0, 1, 2},
        {22199, Ctl::Static, "BRELVANO", 22198, 1, 0, 1, 2, 40},
        {22197, Ctl::Shade, "", 0, 1, 0, 1, 2},
        {IDOK, Ctl::DefButton, "OK", 0, 2, 0},
        {IDCANCEL, Ctl::Button, "次回から表示しない", 0, 2, 1},
        {9, Ctl::Button, "?", 0, 3, 0},
        {144, Ctl::BitmapButton, "Footprints", 0, 3, 1},
    };
    // Seven rows of two give statics 1 to 14, which with the title make the 15 of TextCount. Row
    // 2, for example, has its label at 22105 and its value at 22106.
    for (int k = 0; k < 7; ++k) {
      items.push_back({StaticId(2 * k + 1), Ctl::Static, labels[k], 22197, k, 0});
      items.push_back({StaticId(2 * k + 2), Ctl::Static, "", 22197, k, 1, 1, 1, 20});
    }
    owl::RegisterDialog(22100, {"", "標準ゴシック", 10, items});
  }
} registrar;

}  // namespace

ResetWalkDlg::ResetWalkDlg(TWindow* parent, int resId, const char** texts, FLAG& flags, int time,
                           ProtectPtr* myself, TModule* module)
    : TDialog(parent, resId, module),
      Texts(texts),
      Flags(flags),
      Time(time),
      ProPtrMyself((std::string("ProPtrMyself") + kSrc).c_str()) {
  if (myself) ProPtrMyself.set(myself, 0);
  for (int k = 0; k < TextCount; ++k) Statics[k] = new TStatic(this, StaticId(k), 255);
}

void ResetWalkDlg::SetupWindow() {
  TDialog::SetupWindow();
  // A time of 0 or less starts no timer, and the report waits for a button.
  if (Time > 0) SetTimer(CloseTimerId, static_cast<UINT>(Time));
  if (!Texts) return;
  // A null among the first fourteen texts ends the setup before centring, leaving the template's
  // own texts; a timer already started still runs. The last text may be null and is shown empty.
  for (int k = 0; k < TextCount - 1; ++k)
    if (!Texts[k]) return;
  CenterringWindow(HWindow);
  SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  for (int k = 0; k < TextCount; ++k) Statics[k]->SetText(Texts[k] ? Texts[k] : "");
}

void ResetWalkDlg::EvTimer(UINT timerId) {
  if (timerId != CloseTimerId) {
    TDialog::EvTimer(timerId);
    return;
  }
  // A Windows timer repeats until killed, so it is stopped before closing to keep a second tick
  // from arriving.
  KillTimer(CloseTimerId);
  CloseWindow(IDOK);
}

// The caller's pointer is handled before the base class closes the dialog. The valid test is
// needed because myself may be null.
void ResetWalkDlg::CloseWindow(int retValue) {
  if (ProPtrMyself.valid()) ProPtrMyself.GetRaw()->Cls();
  TDialog::CloseWindow(retValue);
}

ResetWalkDlg* OpenResetWalkDlg(TWindow* parent, int resId, const unsigned&, const char** texts, FLAG& flags,
                               int time, ProtectPtr* myself, TModule* module) {
  return new (std::nothrow) ResetWalkDlg(parent, resId, texts, flags, time, myself, module);
}
