/*
 * Runs find and replace on a text edit and ties the text to a file. A command opens a SearchBox,
 * which stores the user's choices in SearchData when it closes with OK or Replace All; DoSearch
 * and DoReplace then work from that data and the current selection. On the file side, kept_ holds
 * the bytes last read or written, and Write builds its output from them and the edited text.
 * NewFile, Open and CanClose ask CanClear before the text may go. Write leaves its outcome in
 * declined_ and writeFailure_, which decide what Save and SaveAs report.
 */
#include "platform/owl/editfile.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <cerrno>
#include <cstdio>
#include <fstream>

#include "platform/base/files.h"
#include "platform/base/language.h"
#include "platform/base/msgbox.h"
#include "platform/owl/applicat.h"
#include "platform/owl/cmdids.h"
#include "platform/owl/dialog.h"
#include "platform/owl/evmacros.h"
#include "platform/owl/widgets.h"

namespace owl {

namespace {

// Ids of the find and replace boxes' items.
enum : int { IdFindWhat = 1152, IdReplaceWith = 1153, IdMatchCase = 1040, IdWholeWord = 1041, IdUp = 1056,
             IdDown = 1057, IdReplaceAll = 1024 };

// Registers both templates on the first call only. It has to run before a box is created, because
// SearchBox names its template by string. The two templates use the same ids for the items they
// share, so one class can serve both.
void RegisterSearchBoxes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterDialog("OWL_FIND", {"文字列の検索",
                              "標準ゴシック",
                              9,
                              {{0, Ctl::Static, "検索する文字列:", 0, 0, 0},
                               {IdFindWhat, Ctl::Edit, "", 0, 0, 1, 1, 2, 24},
                               {IdMatchCase, Ctl::CheckBox, "大文字と小文字を区別する", 0, 1, 0, 1, 2},
                               {IdWholeWord, Ctl::CheckBox, "単語単位で探す", 0, 2, 0, 1, 2},
                               {10, Ctl::GroupBox, "方向", 0, 1, 2, 2, 1},
                               {IdUp, Ctl::Radio, "上へ", 10, 0, 0},
                               {IdDown, Ctl::Radio, "下へ", 10, 0, 1},
                               {IDOK, Ctl::DefButton, "次を検索", 0, 3, 1},
                               {IDCANCEL, Ctl::Button, "キャンセル", 0, 3, 2}}});
  RegisterDialog("OWL_REPLACE", {"文字列の置換",
                                 "標準ゴシック",
                                 9,
                                 {{0, Ctl::Static, "検索する文字列:", 0, 0, 0},
                                  {IdFindWhat, Ctl::Edit, "", 0, 0, 1, 1, 2, 24},
                                  {0, Ctl::Static, "置換後の文字列:", 0, 1, 0},
                                  {IdReplaceWith, Ctl::Edit, "", 0, 1, 1, 1, 2, 24},
                                  {IdMatchCase, Ctl::CheckBox, "大文字と小文字を区別する", 0, 2, 0, 1, 2},
                                  {IdWholeWord, Ctl::CheckBox, "単語単位で探す", 0, 3, 0, 1, 2},
                                  {IDOK, Ctl::DefButton, "置換して次に", 0, 4, 0},
                                  {IdReplaceAll, Ctl::Button, "すべて置換", 0, 4, 1},
                                  {IDCANCEL, Ctl::Button, "キャンセル", 0, 4, 2}}});
}

// The find or replace box on the search data.
class SearchBox : public TDialog {
 public:
  // The data is held by reference and must outlive the box. The callers pass their own SearchData
  // and run the box modally, which keeps that true.
  SearchBox(TWindow* parent, bool replace, TEditSearch::TSearchData& data)
      : TDialog(parent, replace ? "OWL_REPLACE" : "OWL_FIND"), replace_(replace), data_(data) {}
  void SetupWindow() override {
    TDialog::SetupWindow();
    SetDlgItemText(HWindow, IdFindWhat, data_.FindWhat.c_str());
    if (replace_) SetDlgItemText(HWindow, IdReplaceWith, data_.ReplaceWith.c_str());
    CheckDlgButton(HWindow, IdMatchCase, (data_.Flags & FR_MATCHCASE) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(HWindow, IdWholeWord, (data_.Flags & FR_WHOLEWORD) ? BST_CHECKED : BST_UNCHECKED);
    // The call takes a range of ids and checks one in it, so the ids of the two radio buttons must
    // stay adjacent (1056 and 1057). The replace box has no direction items.
    if (!replace_) CheckRadioButton(HWindow, IdUp, IdDown, (data_.Flags & FR_DOWN) ? IdDown : IdUp);
  }
  void CloseWindow(int retValue) override {
    // The items are read before the base class closes the window. Any other end code skips this,
    // so Cancel leaves the previous search as it was.
    if (retValue == IDOK || retValue == IdReplaceAll) Store();
    TDialog::CloseWindow(retValue);
  }
  void CmReplaceAll() { CloseWindow(IdReplaceAll); }

 private:
  std::string Text(int id) {
    char buf[512];
    GetDlgItemText(HWindow, id, buf, sizeof buf);
    return buf;
  }
  void Store() {
    data_.FindWhat = Text(IdFindWhat);
    if (replace_) data_.ReplaceWith = Text(IdReplaceWith);
    DWORD f = 0;
    if (IsDlgButtonChecked(HWindow, IdMatchCase)) f |= FR_MATCHCASE;
    if (IsDlgButtonChecked(HWindow, IdWholeWord)) f |= FR_WHOLEWORD;
    // The replace box offers no direction and counts as downward, so a find next that follows it
    // also goes down.
    if (replace_ || IsDlgButtonChecked(HWindow, IdDown)) f |= FR_DOWN;
    data_.Flags = f;
  }
  bool replace_;
  TEditSearch::TSearchData& data_;
  DECLARE_RESPONSE_TABLE(SearchBox);
};

DEFINE_RESPONSE_TABLE1(SearchBox, TDialog)
  EV_COMMAND(IdReplaceAll, CmReplaceAll),
END_RESPONSE_TABLE;

// Puts the name in place of the first %s as plain text, not through printf, so a percent sign in a
// file name does no harm. A pattern without %s comes back unchanged.
std::string Format(const std::string& pattern, const std::string& name) {
  std::string out = pattern;
  size_t at = out.find("%s");
  if (at != std::string::npos) out.replace(at, 2, name);
  return out;
}

// A null module and an empty resource string both lead to the fallback.
std::string Text(TModule* module, UINT id, const char* fallback) {
  std::string s = module ? module->LoadString(id) : std::string();
  return s.empty() ? fallback : s;
}

}  // namespace

}  // namespace owl

DEFINE_RESPONSE_TABLE1(TEditSearch, TEdit)
  EV_COMMAND(CM_EDITFIND, CmEditFind),
  EV_COMMAND(CM_EDITREPLACE, CmEditReplace),
  EV_COMMAND(CM_EDITFINDNEXT, CmEditFindNext),
  EV_COMMAND_ENABLE(CM_EDITFIND, CeEditFindReplace),
  EV_COMMAND_ENABLE(CM_EDITREPLACE, CeEditFindReplace),
  EV_COMMAND_ENABLE(CM_EDITFINDNEXT, CeEditFindNext),
END_RESPONSE_TABLE;

TEditSearch::TEditSearch(TWindow* parent, int id, const char* text, int x, int y, int w, int h, TModule* module)
    : TEdit(parent, id, text, x, y, w, h, 0, true, module) {}

bool TEditSearch::DoSearch() {
  if (SearchData.FindWhat.empty()) return false;
  int start = 0, end = 0;
  GetSelection(start, end);
  bool down = SearchData.Flags & FR_DOWN;
  // Starts beyond the current hit so that it is not found again: with 5 to 8 selected, a downward
  // search begins at 8 and an upward one at 5.
  int pos = Search(down ? end : start, SearchData.FindWhat.c_str(), SearchData.Flags & FR_MATCHCASE,
                   SearchData.Flags & FR_WHOLEWORD, !down);
  if (pos >= 0) return true;
  std::string text = "\"" + SearchData.FindWhat + "\" が見つかりません。";
  MessageBox(text.c_str(), nullptr, MB_OK | MB_ICONINFORMATION);
  return false;
}

int TEditSearch::DoReplace(bool all) {
  if (SearchData.FindWhat.empty()) return 0;
  // A bare caret never matches. The selection offsets are applied to a QString rather than to the
  // UTF-8 bytes, since a Japanese character takes several bytes there.
  auto selectionMatches = [&] {
    int s = 0, e = 0;
    GetSelection(s, e);
    if (s == e) return false;
    QString all = QString::fromStdString(AllText());
    QString sel = all.mid(s, e - s);
    Qt::CaseSensitivity cs = (SearchData.Flags & FR_MATCHCASE) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return sel.compare(QString::fromStdString(SearchData.FindWhat), cs) == 0;
  };
  int count = 0;
  bool flags = SearchData.Flags & FR_MATCHCASE;
  bool whole = SearchData.Flags & FR_WHOLEWORD;
  // Each pass replaces the selection if it matches, then looks for the next hit from the
  // selection's end. A first single replace with nothing matching selected therefore only finds,
  // and the next one replaces. With all set, the loop ends when the search fails, and unlike
  // DoSearch it shows no box for that.
  do {
    if (selectionMatches()) {
      Insert(SearchData.ReplaceWith.c_str());
      modified_ = true;
      ++count;
    }
    int s = 0, e = 0;
    GetSelection(s, e);
    if (Search(e, SearchData.FindWhat.c_str(), flags, whole, false) < 0) break;
  } while (all);
  return count;
}

void TEditSearch::CmEditFind() {
  owl::RegisterSearchBoxes();
  owl::SearchBox box(this, false, SearchData);
  if (box.Execute() == IDOK) DoSearch();
}

void TEditSearch::CmEditReplace() {
  owl::RegisterSearchBoxes();
  owl::SearchBox box(this, true, SearchData);
  int r = box.Execute();
  if (r == IDOK) DoReplace(false);
  if (r == owl::IdReplaceAll) {
    // An empty selection at the top lets replace all cover the whole text, wherever the caret was.
    SetSelection(0, 0);
    DoReplace(true);
  }
}

void TEditSearch::CmEditFindNext() {
  if (SearchData.FindWhat.empty())
    CmEditFind();
  else
    DoSearch();
}

DEFINE_RESPONSE_TABLE1(TEditFile, TEditSearch)
  EV_COMMAND(CM_FILESAVE, CmFileSave),
  EV_COMMAND(CM_FILESAVEAS, CmFileSaveAs),
  EV_COMMAND_ENABLE(CM_FILESAVE, CmSaveEnable),
END_RESPONSE_TABLE;

TEditFile::TEditFile(TWindow* parent, int id, const char* text, int x, int y, int w, int h, const char* fileName,
                     TModule* module)
    : TEditSearch(parent, id, text, x, y, w, h, module), FileName(fileName ? fileName : "") {}

void TEditFile::SetupWindow() {
  TEditSearch::SetupWindow();
  // The open and save dialogs share FileData, so the flags combine the rule for opening (the file
  // must exist) with the one for saving (ask before overwriting).
  FileData.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  FileData.SetFilter(owl::Text(GetModule(), 32554, "ﾃｷｽﾄ ﾌｧｲﾙ (*.TXT)|*.TXT|すべてのﾌｧｲﾙ (*.*)|*.*|").c_str());
  std::string name = FileName;
  SetFileName(name.empty() ? nullptr : name.c_str());
  // A start file that cannot be read leaves the window untitled, so a later Save asks for a name
  // instead of writing to that path.
  if (!name.empty() && !Read()) {
    ReadFailed(name);
    SetFileName(nullptr);
  }
}

void TEditFile::SetFileName(const char* name) {
  FileName = name ? name : "";
  std::string title = FileName.empty() ? owl::Text(GetModule(), 32550, "無題") : FileName;
  SetDocTitle(title.c_str(), 0);
}

bool TEditFile::Read(const char* fileName) {
  std::string name = fileName ? fileName : FileName;
  if (name.empty()) return false;
  std::optional<std::string> bytes = platform::ReadFileBytes(name, platform::kTextFileLimit, &readError_);
  // On failure the text, kept_ and the file name all stay as they were. On success the text is
  // replaced without asking, so callers check CanClear first where changes matter.
  if (!bytes) return false;
  kept_ = platform::KeptFile(*bytes);
  SetAllText(kept_.Text());
  ClearModify();
  return true;
}

bool TEditFile::Write(const char* fileName) {
  std::string name = fileName ? fileName : FileName;
  // Both results are cleared first, so callers never report the reason of an earlier attempt.
  declined_ = false;
  writeFailure_.clear();
  if (name.empty()) return false;
  // What the user did not change is written back as it was read.
  bool lossy = false;
  const std::string bytes = kept_.Bytes(AllText(), &lossy);
  if (lossy) {
    const std::string text =
        name + platform::LanguageText(
                   "\n変更した行に Shift-JIS で書けない文字があります. その文字は ? として保存されます.\n保存しますか?",
                   "\nThe changed lines hold characters that Shift-JIS cannot write. They are saved as ?.\n"
                   "Save it?");
    if (MessageBox(text.c_str(), nullptr, MB_YESNO | MB_ICONQUESTION) != IDYES) {
      // A No is recorded apart from a failure, so that Save and SaveAs show no error for the
      // user's own choice.
      declined_ = true;
      return false;
    }
  }
  platform::SafeOut out(name);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.Commit()) {
    writeFailure_ = out.ErrorText();
    return false;
  }
  // The written bytes become the new base only after the commit. A failed write keeps the old base
  // and does not clear the modified mark.
  kept_ = platform::KeptFile(bytes);
  ClearModify();
  return true;
}

void TEditFile::NewFile() {
  if (!CanClear()) return;
  // Without this the next Write would still be built on the previous file's bytes.
  kept_ = platform::KeptFile();
  SetAllText("");
  Invalidate();
  ClearModify();
  SetFileName(nullptr);
}

void TEditFile::Open() {
  if (!CanClear()) return;
  FileData.FileName[0] = 0;
  if (TFileOpenDialog(this, FileData).Execute() == IDOK) ReplaceWith(FileData.FileName);
}

void TEditFile::ReplaceWith(const char* fileName) {
  // The name follows only after a successful read, so a failed open leaves the window on its old
  // file.
  if (Read(fileName)) {
    Invalidate();
    SetFileName(fileName);
  } else {
    ReadFailed(fileName ? fileName : "");
  }
}

bool TEditFile::Save() {
  if (!IsModified()) return true;
  if (FileName.empty()) return SaveAs();
  if (Write()) return true;
  if (!declined_) SaveFailed(FileName);
  return false;
}

bool TEditFile::SaveAs() {
  owl::CopyText(FileName, FileData.FileName, FileData.MaxPath);
  if (TFileSaveDialog(this, FileData).Execute() != IDOK) return false;
  std::string chosen = FileData.FileName;
  if (Write(chosen.c_str())) {
    // The new name is adopted only once the file is written; a cancelled or failed attempt keeps
    // the old one.
    SetFileName(chosen.c_str());
    return true;
  }
  if (!declined_) SaveFailed(chosen);
  return false;
}

// The file, why, and whether the old file is kept, as every other writer
// says it.
void TEditFile::SaveFailed(const std::string& name) {
  // Write gives no reason when it is refused for an empty name, so a general I/O error stands in.
  const std::string text = writeFailure_.empty() ? platform::SaveFailureText(name, EIO) : writeFailure_;
  MessageBox(text.c_str(), nullptr, MB_ICONEXCLAMATION | MB_OK);
}

// The file and why, as every other reader says it.
void TEditFile::ReadFailed(const std::string& name) {
  // Read returns before it sets a reason when the name is empty; None is then reported as a
  // missing file.
  const platform::ReadError why = readError_ == platform::ReadError::None ? platform::ReadError::Missing : readError_;
  MessageBox(platform::ReadErrorText(name, why).c_str(), nullptr, MB_ICONEXCLAMATION | MB_OK);
}

bool TEditFile::CanClear() {
  if (!IsModified()) return true;
  std::string name = FileName.empty() ? owl::Text(GetModule(), 32550, "無題") : FileName;
  std::string text = owl::Format(
      owl::Text(GetModule(), 32553, "ファイル %s のテキストは変更されています\n\n変更結果を保存しますか?"), name);
  // Yes allows clearing only if the save goes through: a failed, declined or cancelled save
  // answers false and the text stays. No gives the changes up, and any other answer stops the
  // action.
  switch (MessageBox(text.c_str(), nullptr, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return Save();
    case IDNO: return true;
    default: return false;
  }
}

bool TEditFile::CanClose() { return CanClear(); }
