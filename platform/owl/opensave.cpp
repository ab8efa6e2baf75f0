/*
 * Holds the data of the file and colour boxes and runs the common dialogs with it. TData owns its
 * strings, except the custom filter, and lends them to the system record that Fill sets up.
 * Execute passes the record to the dialog and brings the results back into the caller's TData,
 * which must therefore outlive the box object.
 */
#include "platform/owl/opensave.h"

#include <cstring>

namespace {

char* Copy(const char* s) {
  if (!s) return nullptr;
  char* c = new char[std::strlen(s) + 1];
  std::strcpy(c, s);
  return c;
}

}  // namespace

TOpenSaveDialog::TData::TData(DWORD flags, const char* filter, char* customFilter, const char* initialDir,
                              const char* defExt, int maxPath)
    : Flags(flags), CustomFilter(customFilter), MaxPath(maxPath > 0 ? maxPath : MAX_PATH) {
  // Zeroed, so the name starts out empty. A maxPath of 0 or less has already become MAX_PATH.
  FileName = new char[static_cast<size_t>(MaxPath)]();
  SetFilter(filter);
  InitialDir = Copy(initialDir);
  DefExt = Copy(defExt);
}

// The default constructor runs first, so the assignment finds valid or null pointers to delete.
TOpenSaveDialog::TData::TData(const TData& other) : TData() { *this = other; }

TOpenSaveDialog::TData& TOpenSaveDialog::TData::operator=(const TData& other) {
  if (this == &other) return *this;
  Flags = other.Flags;
  Error = other.Error;
  CustomFilter = other.CustomFilter;
  FilterIndex = other.FilterIndex;
  MaxPath = other.MaxPath;
  delete[] FileName;
  FileName = new char[static_cast<size_t>(MaxPath)]();
  // The whole buffer is copied, not just the text up to the first terminator.
  std::memcpy(FileName, other.FileName, static_cast<size_t>(MaxPath));
  delete[] Filter;
  Filter = nullptr;
  filterSize_ = other.filterSize_;
  if (other.Filter) {
    Filter = new char[filterSize_];
    // The filter has terminators inside it, so its length comes from filterSize_; a string copy
    // would stop after the first description.
    std::memcpy(Filter, other.Filter, filterSize_);
  }
  SetInitialDir(other.InitialDir);
  SetDefExt(other.DefExt);
  return *this;
}

TOpenSaveDialog::TData::~TData() {
  delete[] FileName;
  delete[] Filter;
  delete[] InitialDir;
  delete[] DefExt;
}

void TOpenSaveDialog::TData::SetFilter(const char* filter) {
  delete[] Filter;
  Filter = nullptr;
  filterSize_ = 0;
  if (!filter) return;
  size_t n = std::strlen(filter);
  // Two more bytes end the list: "A|*.a" has 5 characters and takes 7 bytes, "A", 0, "*.a", 0, 0.
  filterSize_ = n + 2;
  Filter = new char[filterSize_]();
  for (size_t i = 0; i < n; ++i) Filter[i] = filter[i] == '|' ? '\0' : filter[i];
}

void TOpenSaveDialog::TData::SetDefExt(const char* ext) {
  // Copied before the old string is freed, so passing the current DefExt itself works.
  char* c = Copy(ext);
  delete[] DefExt;
  DefExt = c;
}

void TOpenSaveDialog::TData::SetInitialDir(const char* dir) {
  char* c = Copy(dir);
  delete[] InitialDir;
  InitialDir = c;
}

// The record only borrows these pointers. The dialog writes the chosen name straight into
// data.FileName, so no copy back is needed.
void TOpenSaveDialog::Fill(OPENFILENAME& ofn, HWND owner, TData& data, const char* title) {
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = data.Filter;
  ofn.lpstrCustomFilter = data.CustomFilter;
  // A custom filter buffer carries no size of its own here, so the caller must provide at least 40
  // characters.
  ofn.nMaxCustFilter = data.CustomFilter ? 40 : 0;
  ofn.nFilterIndex = static_cast<DWORD>(data.FilterIndex);
  ofn.lpstrFile = data.FileName;
  ofn.nMaxFile = static_cast<DWORD>(data.MaxPath);
  ofn.lpstrInitialDir = data.InitialDir;
  ofn.lpstrTitle = title && *title ? title : nullptr;
  ofn.Flags = data.Flags;
  ofn.lpstrDefExt = data.DefExt;
}

TFileOpenDialog::TFileOpenDialog(TWindow* parent, TData& data, TResId, const char* title, TModule*)
    : Parent(parent), Data(data), Title(title ? title : "") {}

int TFileOpenDialog::Execute() {
  OPENFILENAME ofn;
  Fill(ofn, Parent ? Parent->HWindow : nullptr, Data, Title.c_str());
  BOOL ok = Save ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn);
  Data.Error = CommDlgExtendedError();
  // Taken over on cancel as well, like the error code.
  Data.FilterIndex = static_cast<int>(ofn.nFilterIndex);
  return ok ? IDOK : IDCANCEL;
}

TFileSaveDialog::TFileSaveDialog(TWindow* parent, TData& data, TResId templateId, const char* title,
                                 TModule* module)
    : TFileOpenDialog(parent, data, templateId, title, module) {
  // Execute is shared with the open box; this flag alone makes it ask for a save name.
  Save = true;
}

TChooseColorDialog::TChooseColorDialog(TWindow* parent, TData& data, TResId, const char*, TModule*)
    : Parent(parent), Data(data) {}

int TChooseColorDialog::Execute() {
  CHOOSECOLOR cc;
  cc.hwndOwner = Parent ? Parent->HWindow : nullptr;
  cc.rgbResult = Data.Color;
  // Without a table of its own the caller shares the process's table.
  static COLORREF process[16] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  COLORREF custom[16];
  for (int i = 0; i < 16; ++i) custom[i] = Data.CustColors ? COLORREF(Data.CustColors[i]) : process[i];
  cc.lpCustColors = custom;
  cc.Flags = Data.Flags;
  BOOL ok = ChooseColor(&cc);
  // The custom colours are kept even when the box is cancelled; the chosen colour below is stored
  // only on OK.
  for (int i = 0; i < 16; ++i) {
    if (Data.CustColors)
      Data.CustColors[i] = TColor(custom[i]);
    else
      process[i] = custom[i];
  }
  Data.Error = CommDlgExtendedError();
  if (!ok) return IDCANCEL;
  Data.Color = TColor(cc.rgbResult);
  return IDOK;
}
