#include "rbmain/settings_io.h"

#include <map>
#include <set>
#include <string>

#include "diagnostics/harlic.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "sstr/sstr.h"

namespace settings_io {

namespace {

const std::string kRule(50, '=');

// Files that are there but were not read, or not whole: saving over them
// would replace what the user has with what was never read from it.
std::set<std::string>& Unread() {
  static std::set<std::string> files;
  return files;
}

// The errno of each file's last failed save that was told; a good save
// forgets it.
std::map<std::string, int>& Told() {
  static std::map<std::string, int> told;
  return told;
}
int tellOnce = 0;

void SaveFailed(const char* fileName, int error) {
  auto told = Told().find(fileName);
  const bool repeat = told != Told().end() && told->second == error;
  Told()[fileName] = error;
  if (repeat && tellOnce > 0) return;
  const std::string text = platform::SaveFailureText(fileName, error);
  MessageBox(nullptr, text.c_str(), __ProgramName(), MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

std::unique_ptr<std::istream> OpenForLoad(const char* fileName, const char* missingText) {
  ResetSkip();
  platform::ReadError error;
  std::unique_ptr<std::istream> in = platform::OpenTextIn(fileName, platform::kParameterFileLimit, &error);
  if (in || error == platform::ReadError::Missing) Unread().erase(fileName);
  else Unread().insert(fileName);
  if (!in) {
    // A file that is there but not read is not called missing.
    const std::string text = error == platform::ReadError::Missing
                                 ? std::string(missingText)
                                 : platform::ReadErrorText(fileName, error, platform::kParameterFileLimit) +
                                       "\n内部デフォルトデータを使用します.";
    MessageBox(nullptr, text.c_str(), __ProgramName(), MB_OK);
  }
  return in;
}

bool OpenForSave(platform::SafeOut& out, const char* fileName, const std::string& headLine) {
  if (Unread().count(fileName)) return false;
  if (!out.Open(fileName)) {
    SaveFailed(fileName, out.Error());
    return false;
  }
  out << '\n' << kRule << '\n' << __ProgramName() << '\n' << headLine << '\n' << kRule << '\n';
  return true;
}

bool CloseSaved(platform::SafeOut& out, const char* fileName) {
  if (out.Commit()) {
    Told().erase(fileName);
    return true;
  }
  SaveFailed(fileName, out.Error());
  return false;
}

void KeepAsItIs(const char* fileName) { Unread().insert(fileName); }

TellOnce::TellOnce() { ++tellOnce; }
TellOnce::~TellOnce() { --tellOnce; }

}  // namespace settings_io
