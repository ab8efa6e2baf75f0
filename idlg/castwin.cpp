// "castwin.ini": the cascade's restart point, read when the library is
// loaded and written back when it is unloaded (a missing file so fills
// itself), unless the program saved it first; the user's lines stay as
// written. A file missing at load, or one whose values must be asked
// about, is told once the program can show a box.
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "diagnostics/harlic.h"
#include "idlg/dlgpos.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "platform/base/takenvalues.h"
#include "sstr/keyedsave.h"
#include "sstr/sstr.h"

namespace {

constexpr int kMin = 0;
constexpr int kMax = 2000;

// A file that is there but was not read is not saved over at the end.
bool unread = false;
// Whether the file was saved since it was loaded: the program saves it at
// its close, where a failure can be shown, and the unload then leaves it.
bool saved = false;

struct CastWinKey {
  const char* name;
  int DlgCascade::*value;
  int start;
};
constexpr CastWinKey kKeys[] = {
    {"INI_DlgPositionX", &DlgCascade::INI_DlgPositionX, 400},
    {"INI_DlgPositionY", &DlgCascade::INI_DlgPositionY, 40},
    {"INI_DlgPositionDX", &DlgCascade::INI_DlgPositionDX, 0},
    {"INI_DlgPositionDY", &DlgCascade::INI_DlgPositionDY, 15},
};

}  // namespace

namespace {

constexpr const char* kMissing = "LoadInit() Couldn't Find Initial File. Use Default Data.";

std::string RefusalText(const char* fileName, platform::ReadError error) {
  return error == platform::ReadError::Missing ? kMissing : platform::DefaultsUsedText(fileName, error);
}

// Why the library's load could not read the file, not told yet (None once
// told): said in the language of the moment it is told.
platform::ReadError untold = platform::ReadError::None;
// Whether the library's load met values it must ask about.
bool askLater = false;

}  // namespace

bool LoadCastWin(const char* fileName, bool tell) {
  askLater = false;
  DlgCascade& c = GetDlgCascade();
  for (const CastWinKey& k : kKeys) c.*k.value = k.start;
  saved = false;
  platform::TakenValues taken(fileName);
  taken.Forget();
  platform::ReadError error;
  std::unique_ptr<std::istream> in = platform::OpenTextIn(fileName, platform::kParameterFileLimit, &error);
  unread = !in && error != platform::ReadError::Missing;
  if (!in) {
    if (tell)
      ::MessageBox(nullptr, RefusalText(fileName, error).c_str(), __ProgramName(), MB_OK);
    else
      untold = error;
    return false;
  }
  ResetSkip();
  {
    // Before the program can ask, a file that would need asking about is
    // read again once it can.
    std::optional<quenda::HeldBoxes> held;
    if (!tell) held.emplace();
    for (const CastWinKey& k : kKeys) GetData(*in, fileName, k.name, c.*k.value, k.start, kMin, kMax);
    askLater = held && held->Count() > 0;
  }
  // A key read, refused or skipped keeps the user's line until its value is set anew.
  for (const CastWinKey& k : kKeys) taken.Take("", k.name, std::to_string(c.*k.value));
  return true;
}

bool SaveCastWin(const char* fileName) {
  saved = true;
  if (unread) return false;
  quenda::KeyedSave save(fileName, std::string("InitialFile ") + CastWinFileName);
  const DlgCascade& c = GetDlgCascade();
  for (const CastWinKey& k : kKeys) save.Put(k.name, std::to_string(c.*k.value));
  if (save.Save()) return true;
  ::MessageBox(nullptr, save.FailureText().c_str(), __ProgramName(), MB_OK | MB_ICONEXCLAMATION);
  return false;
}

namespace {

// The one owner of the file for the life of the library. It loads before
// the program has an application, when a box could only go to standard
// error: the program tells of a missing file at start-up instead.
struct CastWinKeeper {
  CastWinKeeper() { LoadCastWin(CastWinFileName, false); }
  ~CastWinKeeper() {
    if (!saved) SaveCastWin();
  }
};
CastWinKeeper keeper;

}  // namespace

void TellMissingCastWin() {
  if (askLater) {
    askLater = false;
    LoadCastWin(CastWinFileName, true);
    return;
  }
  if (untold == platform::ReadError::None) return;
  const platform::ReadError error = untold;
  untold = platform::ReadError::None;
  // A file written since (by an earlier run's end or a test) is no news.
  if (!platform::OpenTextIn(CastWinFileName))
    ::MessageBox(nullptr, RefusalText(CastWinFileName, error).c_str(), __ProgramName(), MB_OK);
}
