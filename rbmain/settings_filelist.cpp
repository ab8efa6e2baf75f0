#include "rbmain/settings_filelist.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "diagnostics/harlic.h"
#include "platform/base/msgbox.h"
#include "rbmain/settings_io.h"
#include "sstr/sstr.h"

namespace {

constexpr const char* kSrc = "rbmain\\settings_filelist";
constexpr const char* kDefault = "DEFAULT";

std::string Key(int i) {
  char key[32];
  if (i < FILE_NAME_LIST_SLOTS)
    std::snprintf(key, sizeof key, "FILE_ROBOT%02d", i + 1);
  else
    std::snprintf(key, sizeof key, "FILE_WALK%02d", i - FILE_NAME_LIST_SLOTS + 1);
  return key;
}

}  // namespace

FileNameList& GetFileNameList() {
  static FileNameList list = [] {
    FileNameList l{};
    ResetFileNameList(l);
    return l;
  }();
  return list;
}

void ResetFileNameList(FileNameList& list) {
  for (auto& entry : list.Entry) std::strcpy(entry, kDefault);
}

namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// What follows the key on its line, without the blanks around it: an entry
// is the rest of the line, as SaveFileNameList writes it (a path may hold
// blanks).
std::string RestOfLine(const std::string& line) {
  size_t b = 0;
  while (b < line.size() && Blank(line[b])) ++b;
  while (b < line.size() && !Blank(line[b])) ++b;
  while (b < line.size() && Blank(line[b])) ++b;
  size_t e = line.size();
  while (e > b && Blank(line[e - 1])) --e;
  return line.substr(b, e - b);
}

}  // namespace

int _LoadInitFile(FileNameList& list, const char* fileName) {
  if (!HARLIC_CHECK(fileName, kSrc)) return 1;
  auto in = settings_io::OpenForLoad(
      fileName,
      "_LoadInitFile()\nロボットデータファイル名初期化ファイルが見つかりません.\n内部デフォルトデータを使用します.");
  if (!in) return 1;
  // Entries that cannot be held whole; the file then keeps them as the user
  // wrote them, since saving would write back something else.
  std::string unread;
  bool keep = false;
  for (int i = 0; i < FILE_NAME_LIST_ENTRIES; ++i) {
    const std::string key = Key(i);
    std::string word;
    const std::string line = GetData(*in, fileName, key.c_str(), word, kDefault);
    const std::string entry = line.empty() ? std::string() : RestOfLine(line);
    const size_t zero = entry.find('\0');
    if (zero != std::string::npos || entry.size() >= FILE_NAME_LIST_TEXT_SIZE) {
      keep = true;
      std::strcpy(list.Entry[i], kDefault);
      const auto cut = entry.begin() + static_cast<std::ptrdiff_t>(std::min(zero, entry.size()));
      const bool inFirstWord = std::find_if(entry.begin(), cut, Blank) == cut;
      if (zero == std::string::npos)
        unread += "\n" + key + ": " + std::to_string(FILE_NAME_LIST_TEXT_SIZE - 1) + " バイトを超える名前です.";
      else if (!inFirstWord)  // one in the first word the reader has told of
        unread += "\n" + key + ": 名前に文字コード 0 が含まれています.";
    } else {
      std::strcpy(list.Entry[i], entry.empty() ? word.c_str() : entry.c_str());
    }
  }
  if (keep) settings_io::KeepAsItIs(fileName);
  if (!unread.empty()) {
    const std::string text = std::string(fileName) + unread + "\nその項目には DEFAULT を使います. このファイルは書き換えません.";
    MessageBox(nullptr, text.c_str(), __ProgramName(), MB_OK);
  }
  return in->bad() ? 1 : 0;
}

int LoadFileNameList(FileNameList& list, const char* fileName) { return _LoadInitFile(list, fileName); }

int SaveFileNameList(const FileNameList& list, const char* fileName) {
  if (!HARLIC_CHECK(fileName, kSrc)) return 1;
  platform::SafeOut out;
  if (!settings_io::OpenForSave(out, fileName, "InitialFile for FileNameDuror.ini")) return 1;
  for (int i = 0; i < FILE_NAME_LIST_ENTRIES; ++i) SetData(out, Key(i).c_str(), list.Entry[i]);
  return settings_io::CloseSaved(out, fileName) ? 0 : 1;
}
