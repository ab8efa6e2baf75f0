// What every dialog of the library shares: the numbered caption of the
// creators that make the window themselves, and the colour and file boxes
// the program uses for its own choosers.
#include <algorithm>
#include <cstring>
#include <new>
#include <sstream>
#include <string>

#include "diagnostics/pptr.h"
#include "dorvin/dorvin.h"
#include "idlg/dlgpos.h"
#include "platform/base/msgbox.h"
#include "platform/owl/dialog.h"
#include "platform/owl/opensave.h"
#include "win3d/pcolor.h"

namespace {

constexpr const char* kSrc = "dorvin\\dialogs";
constexpr int kPathSize = 1024;

// One table for the whole process; the chooser may change it.
TColor* CustomColours() {
  static TColor table[16];
  static bool filled = false;
  if (!filled) {
    table[0] = TColor(0x010101);
    for (int i = 1; i < 16; ++i) table[i] = TColor(static_cast<COLORREF>(i * 0x101010));
    filled = true;
  }
  return table;
}

// The system's filter list, built from what the callers pass: a single
// pattern ("*.grd") is shown as its own description. A lone pattern handed
// over as is would leave the box reading past the end of the text.
std::string FilterList(const char* filter) {
  std::string list;
  if (filter && *filter) {
    for (const platform::FileFilter& f : std::strchr(filter, '|')
                                             ? platform::ParseBarFilter(filter)
                                             : std::vector<platform::FileFilter>{{filter, filter}}) {
      list += f.Description;
      list += '\0';
      list += f.Pattern;
      list += '\0';
    }
  }
  list += '\0';
  return list;
}

}  // namespace

TDialog* SetDlgNumberCaption(TDialog* dialog, const char* title, const unsigned& n, void (*place)(TWindow&)) {
  PPTR<TDialog> dlg((std::string("dlg") + kSrc).c_str(), dialog, 0);
  dlg.get();
  if (!dlg.valid()) return nullptr;
  const bool show = !dialog->HWindow && (dialog->Attr.Style & WS_VISIBLE);
  if (show) dialog->Attr.Style &= ~WS_VISIBLE;
  dialog->Create();
  if (show) dialog->Attr.Style |= WS_VISIBLE;
  if (dialog->IsWindow()) {
    char own[255] = {};
    if (!title) {
      dialog->GetWindowText(own, 254);
      title = own;
    }
    std::ostringstream caption;
    caption << title << " [" << n + 1 << "]";
    SetCaptionSettled(*dialog, caption.str().c_str(), place);
    if (show) dialog->ShowWindow(SW_SHOWNORMAL);
  } else {
    MessageBox(dialog->GetParentH(), "ウィンドウの生成に失敗", kSrc, MB_OK);
  }
  return dialog;
}

void GetColor(TWindow* window, PColor& colour) {
  TChooseColorDialog::TData data;
  data.Flags = CC_RGBINIT;
  data.Color = colour.GetTColor();
  data.CustColors = CustomColours();
  if (TChooseColorDialog(window, data).Execute() == IDOK) colour.SetColor(data.Color);
  if (window) window->SendMessage(WM_PAINT, 0, 0);
}

int GetFile(HWND owner, char* filter, char* path, int save) {
  char file[kPathSize] = {};
  char title[kPathSize] = {};
  if (path) std::strncpy(file, path, kPathSize - 1);
  const std::string filters = FilterList(filter);
  OPENFILENAME ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = filters.c_str();
  ofn.lpstrFile = file;
  ofn.nMaxFile = kPathSize;
  ofn.lpstrFileTitle = title;
  ofn.nMaxFileTitle = kPathSize;
  ofn.Flags = OFN_OVERWRITEPROMPT | OFN_SHOWHELP;
  const int answer = save ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn);
  if (answer && path) {
    file[kPathSize - 1] = '\0';
    std::memcpy(path, file, std::strlen(file) + 1);
  }
  return answer;
}
