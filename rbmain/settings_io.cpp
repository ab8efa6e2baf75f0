#include "rbmain/settings_io.h"

#include <set>

#include "diagnostics/harlic.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "sstr/sstr.h"

namespace settings_io {

namespace {

const std::string kRule(50, '=');

// Files that are there but were not read: saving over them would replace
// what the user has with what was never read from it.
std::set<std::string>& Unread() {
  static std::set<std::string> files;
  return files;
}

void SaveFailed(const char* fileName) {
  std::string text = std::string(fileName) + "\nファイルに書き込めません.";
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
    SaveFailed(fileName);
    return false;
  }
  out << '\n' << kRule << '\n' << __ProgramName() << '\n' << headLine << '\n' << kRule << '\n';
  return true;
}

bool CloseSaved(platform::SafeOut& out, const char* fileName) {
  if (out.Commit()) return true;
  SaveFailed(fileName);
  return false;
}

}  // namespace settings_io
