/*
 * Opens settings files for loading, guards their saving and collects the texts a load could not
 * hold. A load decides whether its file may be saved later: one that exists but could not be read
 * is remembered, and Save refuses it until a later load reads it or finds it missing. Failed saves
 * are remembered by their text, so a repeat can be kept quiet while a TellOnce lives. These
 * records go by the name as passed, so load and save must spell it alike.
 */
#include "rbmain/settings_io.h"

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "diagnostics/harlic.h"
#include "platform/base/files.h"
#include "platform/base/language.h"
#include "platform/base/msgbox.h"
#include "platform/base/takenvalues.h"
#include "sstr/sstr.h"

namespace settings_io {

namespace {

// Files that are there but were not read: saving over them would replace
// what the user has with what was never read from it.
std::set<std::string>& Unread() {
  static std::set<std::string> files;
  return files;
}

// What each file's last failed save that was told said; a good save
// forgets it.
std::map<std::string, std::string>& Told() {
  static std::map<std::string, std::string> told;
  return told;
}
int tellOnce = 0;

void SaveFailed(const char* fileName, const std::string& text) {
  auto told = Told().find(fileName);
  const bool repeat = told != Told().end() && told->second == text;
  // Stored even when no box follows; the comparison has to come first, or each failure would look
  // like a repeat.
  Told()[fileName] = text;
  if (repeat && tellOnce > 0) return;
  MessageBox(nullptr, text.c_str(), __ProgramName(), MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

std::unique_ptr<std::istream> OpenForLoad(const char* fileName, const char* missingText) {
  ResetSkip();
  platform::TakenValues(fileName).Forget();
  platform::ReadError error;
  std::unique_ptr<std::istream> in = platform::OpenTextIn(fileName, platform::kParameterFileLimit, &error);
  // A missing file holds nothing that a save could destroy, so it lifts the block just as a
  // successful read does.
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

bool Save(quenda::KeyedSave& save, const char* fileName) {
  if (Unread().count(fileName)) return false;
  if (save.Save()) {
    Told().erase(fileName);
    return true;
  }
  SaveFailed(fileName, save.FailureText());
  return false;
}

void TextsNotHeld::Take(const char* key, const std::string& text, char* field, size_t size, const char* def) {
  const bool zero = text.find('\0') != std::string::npos;
  // The NUL needs a byte too: with size 255 a text of 254 bytes fits and one of 255 does not.
  const bool fits = text.size() < size;
  if (fits && !zero) {
    std::memcpy(field, text.c_str(), text.size() + 1);
    return;
  }
  // The length of def is not checked here; the caller must pass one that fits the field with its
  // NUL.
  std::memcpy(field, def, std::strlen(def) + 1);
  said_.append("\n").append(key).append(": ");
  if (zero) said_.append(platform::LanguageText("文字コード 0 が含まれています.", "it holds a zero byte."));
  else if (platform::EnglishTexts()) said_.append("longer than " + std::to_string(size - 1) + " bytes.");
  else said_.append(std::to_string(size - 1) + " バイトを超えています.");
}

void TextsNotHeld::Tell(const char* fileName) {
  if (said_.empty()) return;
  const std::string text =
      fileName + said_ +
      platform::LanguageText("\nその項目には既定値を使います. ファイルのその行は書かれたまま残します.",
                             "\nThose items take their defaults; their lines stay in the file as written.");
  MessageBox(nullptr, text.c_str(), __ProgramName(), MB_OK);
  // Emptied so that a second Tell on the same object shows no old keys.
  said_.clear();
}

// A count and not a switch, so that when two of these overlap, the end of one leaves the other in
// force.
TellOnce::TellOnce() { ++tellOnce; }
TellOnce::~TellOnce() { --tellOnce; }

}  // namespace settings_io
