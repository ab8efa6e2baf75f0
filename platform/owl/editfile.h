// Text editing windows: TEditSearch adds find, replace and find next to a
// multi-line edit; TEditFile binds it to a file (new, open, save, save as)
// and asks before it drops a changed text. The find and replace boxes are
// modal dialogs of the class library (scriptable like every dialog).
#pragma once

#include <string>

#include "platform/base/files.h"
#include "platform/base/keptfile.h"
#include "platform/owl/control.h"
#include "platform/owl/opensave.h"

constexpr DWORD FR_DOWN = 0x00000001;
constexpr DWORD FR_WHOLEWORD = 0x00000002;
constexpr DWORD FR_MATCHCASE = 0x00000004;

class TEditSearch : public TEdit {
 public:
  struct TSearchData {
    std::string FindWhat;
    std::string ReplaceWith;
    DWORD Flags = FR_DOWN;
  };
  TEditSearch(TWindow* parent = nullptr, int id = 0, const char* text = nullptr, int x = 0, int y = 0, int w = 0,
              int h = 0, TModule* module = nullptr);

  TSearchData SearchData;
  // Finds the next occurrence from the selection; false (with a box) when
  // there is none.
  bool DoSearch();
  // Replaces the selection when it holds the text, then finds the next one;
  // with all, every occurrence after the caret. Answers the replacements.
  int DoReplace(bool all);

  void CmEditFind();
  void CmEditReplace();
  void CmEditFindNext();
  void CeEditFindReplace(TCommandEnabler& ce) { ce.Enable(true); }
  void CeEditFindNext(TCommandEnabler& ce) { ce.Enable(!SearchData.FindWhat.empty()); }

  DECLARE_RESPONSE_TABLE(TEditSearch);
};

class TEditFile : public TEditSearch {
 public:
  TEditFile(TWindow* parent = nullptr, int id = 0, const char* text = nullptr, int x = 0, int y = 0, int w = 0,
            int h = 0, const char* fileName = nullptr, TModule* module = nullptr);

  const char* GetFileName() const { return FileName.empty() ? nullptr : FileName.c_str(); }
  void SetFileName(const char* name);
  bool Read(const char* fileName = nullptr);
  // Writes what the user did not change as it was read, the changed lines in
  // the file's encoding and line end; asks first when a changed line cannot
  // be written as it stands. False when the write failed or the user said
  // No (WriteDeclined).
  bool Write(const char* fileName = nullptr);
  bool WriteDeclined() const { return declined_; }
  // Says that the file could not be written: its name, why, and that the
  // old file is kept.
  void SaveFailed(const std::string& name);
  void NewFile();
  void Open();
  void ReplaceWith(const char* fileName);
  bool Save();
  // Virtual so that an editor can ask for the name its own way.
  virtual bool SaveAs();
  virtual bool CanClear();
  bool CanClose() override;
  void SetupWindow() override;

  void CmFileNew() { NewFile(); }
  void CmFileOpen() { Open(); }
  void CmFileSave() { Save(); }
  void CmFileSaveAs() { SaveAs(); }
  void CmSaveEnable(TCommandEnabler& ce) { ce.Enable(IsModified()); }

  TOpenSaveDialog::TData FileData;

 protected:
  std::string FileName;

 private:
  // Why the last Write failed, in the user's words.
  std::string writeFailure_;
  bool declined_ = false;
  // Why the last Read failed.
  platform::ReadError readError_ = platform::ReadError::None;
  // The file as read, or as last written.
  platform::KeptFile kept_;
  void ReadFailed(const std::string& name);

  DECLARE_RESPONSE_TABLE(TEditFile);
};
