// The common dialogs: file open and save, and the colour chooser. The
// working folder never changes; callers get full paths.
//
// Tests script them: install an answerer that gets each request and answers
// a path (or a colour), or nothing for Cancel. With no answerer and no
// display, a box answers Cancel and says so on standard error.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/windef.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_SHOWHELP = 0x00000010;
constexpr DWORD OFN_NOVALIDATE = 0x00000100;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
constexpr DWORD OFN_EXPLORER = 0x00080000;

constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;
constexpr DWORD CDERR_STRUCTSIZE = 0x0001;

struct OPENFILENAME {
  DWORD lStructSize = sizeof(OPENFILENAME);
  HWND hwndOwner = nullptr;
  HINSTANCE hInstance = nullptr;
  const char* lpstrFilter = nullptr;  // "desc\0pattern\0...\0\0"
  char* lpstrCustomFilter = nullptr;
  DWORD nMaxCustFilter = 0;
  DWORD nFilterIndex = 0;
  char* lpstrFile = nullptr;
  DWORD nMaxFile = 0;
  char* lpstrFileTitle = nullptr;
  DWORD nMaxFileTitle = 0;
  const char* lpstrInitialDir = nullptr;
  const char* lpstrTitle = nullptr;
  DWORD Flags = 0;
  WORD nFileOffset = 0;
  WORD nFileExtension = 0;
  const char* lpstrDefExt = nullptr;
  LPARAM lCustData = 0;
  void* lpfnHook = nullptr;
  const char* lpTemplateName = nullptr;
};
using OPENFILENAMEA = OPENFILENAME;
using LPOPENFILENAME = OPENFILENAME*;

BOOL GetOpenFileName(OPENFILENAME* ofn);
BOOL GetOpenFileNameA(OPENFILENAME* ofn);
BOOL GetSaveFileName(OPENFILENAME* ofn);
BOOL GetSaveFileNameA(OPENFILENAME* ofn);
DWORD CommDlgExtendedError();

constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;
constexpr DWORD CC_PREVENTFULLOPEN = 0x00000004;
constexpr DWORD CC_SHOWHELP = 0x00000008;

struct CHOOSECOLOR {
  DWORD lStructSize = sizeof(CHOOSECOLOR);
  HWND hwndOwner = nullptr;
  HWND hInstance = nullptr;
  COLORREF rgbResult = 0;
  COLORREF* lpCustColors = nullptr;  // 16 colours
  DWORD Flags = 0;
  LPARAM lCustData = 0;
  void* lpfnHook = nullptr;
  const char* lpTemplateName = nullptr;
};
using CHOOSECOLORA = CHOOSECOLOR;

BOOL ChooseColor(CHOOSECOLOR* cc);
BOOL ChooseColorA(CHOOSECOLOR* cc);

namespace platform {

struct FileFilter {
  std::string Description;
  std::string Pattern;  // "*.rbt" or "*.TXT;*.DOC"
};

struct FileRequest {
  HWND Owner = nullptr;
  bool Save = false;
  std::string Title;
  std::vector<FileFilter> Filters;
  int FilterIndex = 0;      // 1-based as given, 0: none chosen
  std::string InitialName;  // the file buffer's text
  std::string InitialDir;
  std::string DefaultExt;
  DWORD Flags = 0;
};

// The answer is the chosen path (relative paths are taken from the working
// folder), or nothing for Cancel.
using FileAnswerer = std::function<std::optional<std::string>(const FileRequest&)>;
FileAnswerer SetFileAnswerer(FileAnswerer answerer);

struct ColorRequest {
  HWND Owner = nullptr;
  COLORREF Initial = 0;
  std::vector<COLORREF> Custom;  // 16 entries
  DWORD Flags = 0;
};
// The chosen colour, or nothing for Cancel. The answerer may change the
// custom colours.
using ColorAnswerer = std::function<std::optional<COLORREF>(ColorRequest&)>;
ColorAnswerer SetColorAnswerer(ColorAnswerer answerer);

// "desc|pattern|desc|pattern|" (the class library's form) into filters.
std::vector<FileFilter> ParseBarFilter(const std::string& filter);
// "desc\0pattern\0...\0\0" (the system's form) into filters.
std::vector<FileFilter> ParseNulFilter(const char* filter);

}  // namespace platform
