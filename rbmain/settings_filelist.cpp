/*
 * Keeps the process's list of start-up file names and carries it between memory and a keyed text
 * file. A load opens the file through settings_io, reads one text per key and stores either that
 * text or the default; a save puts the same keys back. Both directions take their key names from
 * Key, so an index must keep its name or saved entries would land in other slots.
 */
#include "rbmain/settings_filelist.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "diagnostics/harlic.h"
#include "platform/base/takenvalues.h"
#include "rbmain/settings_io.h"
#include "sstr/sstr.h"

namespace {

constexpr const char* kSrc = "rbmain\\settings_filelist";
constexpr const char* kDefault = "DEFAULT";

// Numbers restart at 1 for the walk half: index 0 gives FILE_ROBOT01, 19 gives FILE_ROBOT20, 20
// gives FILE_WALK01 and 39 gives FILE_WALK20.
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

int _LoadInitFile(FileNameList& list, const char* fileName) {
  if (!HARLIC_CHECK(fileName, kSrc)) return 1;
  auto in = settings_io::OpenForLoad(
      fileName,
      "_LoadInitFile()\nロボットデータファイル名初期化ファイルが見つかりません.\n内部デフォルトデータを使用します.");
  if (!in) return 1;
  // An entry is the rest of its line, as SaveFileNameList writes it (a path
  // may hold blanks); one that cannot be held whole is not cut.
  settings_io::TextsNotHeld unheld;
  for (int i = 0; i < FILE_NAME_LIST_ENTRIES; ++i) {
    const std::string key = Key(i);
    std::string entry;
    GetRestOfLine(*in, fileName, key.c_str(), entry, kDefault);
    unheld.Take(key.c_str(), entry, list.Entry[i], FILE_NAME_LIST_TEXT_SIZE, kDefault);
  }
  unheld.Tell(fileName);
  platform::TakenValues taken(fileName);
  // Runs after the loop above has settled the entries, so a key whose text was not held is noted
  // with the default now in its field.
  for (int i = 0; i < FILE_NAME_LIST_ENTRIES; ++i) taken.Take("", Key(i), list.Entry[i]);
  // Reaching the end of the file does not set badbit, so only a real read error counts as failure
  // here.
  return in->bad() ? 1 : 0;
}

int LoadFileNameList(FileNameList& list, const char* fileName) { return _LoadInitFile(list, fileName); }

int SaveFileNameList(const FileNameList& list, const char* fileName) {
  if (!HARLIC_CHECK(fileName, kSrc)) return 1;
  quenda::KeyedSave save(fileName, "InitialFile for FileNameDuror.ini");
  for (int i = 0; i < FILE_NAME_LIST_ENTRIES; ++i) save.Put(Key(i).c_str(), list.Entry[i]);
  return settings_io::Save(save, fileName) ? 0 : 1;
}
