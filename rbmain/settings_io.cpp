#include "rbmain/settings_io.h"

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "diagnostics/harlic.h"
#include "platform/base/files.h"
#include "platform/base/language.h"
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
    const std::string text =
        error == platform::ReadError::Missing ? std::string(missingText) : platform::DefaultsUsedText(fileName, error);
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

void TextsNotHeld::Take(const char* key, const std::string& text, char* field, size_t size, const char* def) {
  const bool zero = text.find('\0') != std::string::npos;
  const bool fits = text.size() < size;
  if (fits && !zero) {
    std::memcpy(field, text.c_str(), text.size() + 1);
    return;
  }
  std::memcpy(field, def, std::strlen(def) + 1);
  said_.append("\n").append(key).append(": ");
  if (zero) said_.append(platform::LanguageText("文字コード 0 が含まれています.", "it holds a zero byte."));
  else if (platform::EnglishTexts()) said_.append("longer than " + std::to_string(size - 1) + " bytes.");
  else said_.append(std::to_string(size - 1) + " バイトを超えています.");
}

void TextsNotHeld::Tell(const char* fileName) {
  if (said_.empty()) return;
  KeepAsItIs(fileName);
  const std::string text = fileName + said_ +
                           platform::LanguageText("\nその項目には既定値を使います. このファイルは書き換えません.",
                                                  "\nThose items take their defaults. This file is not written over.");
  MessageBox(nullptr, text.c_str(), __ProgramName(), MB_OK);
  said_.clear();
}

TellOnce::TellOnce() { ++tellOnce; }
TellOnce::~TellOnce() { --tellOnce; }

}  // namespace settings_io
