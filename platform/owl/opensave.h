// The class library's file and colour boxes over the common dialogs
// (owl/commdlg.h): Execute answers IDOK with the data filled in, or
// IDCANCEL.
#pragma once

#include <string>

#include "platform/gdi/color.h"
#include "platform/owl/commdlg.h"
#include "platform/owl/window.h"

constexpr int MAX_PATH = 260;

class TOpenSaveDialog {
 public:
  class TData {
   public:
    explicit TData(DWORD flags = 0, const char* filter = nullptr, char* customFilter = nullptr,
                   const char* initialDir = nullptr, const char* defExt = nullptr, int maxPath = 0);
    TData(const TData& other);
    TData& operator=(const TData& other);
    ~TData();

    // "desc|pattern|..." (the bars become the system's separators).
    void SetFilter(const char* filter = nullptr);
    void SetDefExt(const char* ext);
    void SetInitialDir(const char* dir);

    DWORD Flags;
    DWORD Error = 0;
    char* FileName = nullptr;  // MaxPath characters
    char* Filter = nullptr;    // "desc\0pattern\0...\0\0"
    char* CustomFilter;        // the caller's buffer, or null
    int FilterIndex = 0;
    char* InitialDir = nullptr;
    char* DefExt = nullptr;
    int MaxPath;

   private:
    size_t filterSize_ = 0;
  };

  // Fills a system record from the data (file buffer: the data's name).
  static void Fill(OPENFILENAME& ofn, HWND owner, TData& data, const char* title);
};

class TFileOpenDialog : public TOpenSaveDialog {
 public:
  TFileOpenDialog(TWindow* parent, TData& data, TResId templateId = 0, const char* title = nullptr,
                  TModule* module = nullptr);
  virtual int Execute();

 protected:
  TWindow* Parent;
  TData& Data;
  std::string Title;
  bool Save = false;
};

class TFileSaveDialog : public TFileOpenDialog {
 public:
  TFileSaveDialog(TWindow* parent, TData& data, TResId templateId = 0, const char* title = nullptr,
                  TModule* module = nullptr);
};

class TChooseColorDialog {
 public:
  class TData {
   public:
    DWORD Flags = 0;
    DWORD Error = 0;
    TColor Color;
    TColor* CustColors = nullptr;  // 16 colours, or null
  };
  TChooseColorDialog(TWindow* parent, TData& data, TResId templateId = 0, const char* title = nullptr,
                     TModule* module = nullptr);
  virtual int Execute();

 protected:
  TWindow* Parent;
  TData& Data;
};
