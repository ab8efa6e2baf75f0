#include "rbmain/settings_io.h"

#include "diagnostics/harlic.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "sstr/sstr.h"

namespace settings_io {

namespace {

const std::string kRule(50, '=');

void SaveFailed(const char* fileName) {
  std::string text = std::string(fileName) + "\nファイルに書き込めません.";
  MessageBox(nullptr, text.c_str(), __ProgramName(), MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

std::unique_ptr<std::istream> OpenForLoad(const char* fileName, const char* missingText) {
  ResetSkip();
  std::unique_ptr<std::istream> in = platform::OpenTextIn(fileName);
  if (!in) MessageBox(nullptr, missingText, __ProgramName(), MB_OK);
  return in;
}

bool OpenForSave(platform::SafeOut& out, const char* fileName, const std::string& headLine) {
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
