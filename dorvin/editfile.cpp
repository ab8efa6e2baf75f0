#include "dorvin/editfile.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/base/language.h"
#include "platform/base/msgbox.h"
#include "platform/owl/applicat.h"
#include "platform/owl/commdlg.h"

namespace {

constexpr unsigned kFileBuffer = 1024;
constexpr unsigned kCustomFilter = 40;  // the least the system box takes

// A chosen name that does not fit the buffer it must go into is refused,
// and the user is told why nothing was opened or saved.
void TooLong(HWND owner, const char* chosen, size_t limit) {
  const std::string bytes = std::to_string(limit - 1);
  std::string text = platform::EnglishTexts() ? "The file name is too long (at most " + bytes + " bytes)."
                                              : "ファイル名が長すぎます (" + bytes + " バイトまで).";
  if (chosen && *chosen) text.append("\n").append(chosen);
  TApplication* app = GetApplicationObject();
  ::MessageBox(owner, text.c_str(), app ? app->GetName() : "", MB_ICONEXCLAMATION | MB_OK);
}

}  // namespace

dbgEditFile::dbgEditFile(TWindow* parent, int id, const char* text, int x, int y, int w, int h, const char* fileName,
                         TModule* module)
    : TEditFile(parent, id, text, x, y, w, h, fileName, module) {}

dbgEditFile::~dbgEditFile() = default;

bool dbgEditFile::SaveAs() {
  // A name longer than the data's buffer is not offered; the box starts empty.
  const std::string current = GetFileName() ? GetFileName() : "";
  const bool fits = static_cast<int>(current.size()) < FileData.MaxPath;
  std::strcpy(FileData.FileName, fits ? current.c_str() : "");
  if (!GetFile(HWindow, FileData, 1)) return false;
  const std::string chosen = FileData.FileName;
  if (Write(chosen.c_str())) {
    SetFileName(chosen.c_str());
    SetDocTitle(std::filesystem::path(chosen).filename().string().c_str(), 0);
    return true;
  }
  if (!WriteDeclined()) SaveFailed(chosen);
  return false;
}

int GetFile(HWND owner, TOpenSaveDialog::TData& data, int save) {
  const bool named = data.FileName && *data.FileName;
  char file[kFileBuffer] = {};
  char title[kFileBuffer] = {};
  std::strncpy(file, named ? data.FileName : "*.*", kFileBuffer - 1);
  if (named) std::strncpy(title, data.FileName, kFileBuffer - 1);
  OPENFILENAME ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = data.Filter;
  ofn.lpstrCustomFilter = data.CustomFilter;
  ofn.nMaxCustFilter = data.CustomFilter ? kCustomFilter : 0;
  ofn.lpstrFile = file;
  ofn.nMaxFile = kFileBuffer;
  ofn.lpstrFileTitle = title;
  ofn.nMaxFileTitle = kFileBuffer;
  ofn.Flags = data.Flags;
  ofn.lpstrDefExt = data.DefExt && *data.DefExt ? data.DefExt : "TXT";
  const BOOL ok = save ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn);
  if (!ok) {
    if (CommDlgExtendedError() == FNERR_BUFFERTOOSMALL) TooLong(owner, nullptr, kFileBuffer);
    return 0;
  }
  // The working folder stays where it is, so the caller keeps the full path.
  if (!data.FileName) return 0;
  if (std::strlen(file) >= static_cast<size_t>(data.MaxPath)) {
    TooLong(owner, file, static_cast<size_t>(data.MaxPath));
    return 0;
  }
  std::strcpy(data.FileName, file);
  return ok;
}
