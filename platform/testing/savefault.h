// Failed saves for tests: the faults a saver must survive (a read-only folder,
// a full disk, a rename that fails) and a really full disk on a small tmpfs.
#pragma once

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/files.h"

namespace robottest {

struct SaveFaultCase {
  platform::SaveStep step;
  int error;
  const char* what;
  const char* reason;  // what the failure box says of it
};

inline const SaveFaultCase kSaveFaults[] = {
    {platform::SaveStep::Create, EROFS, "read-only folder", "読み取り専用のディスクです"},
    {platform::SaveStep::Write, ENOSPC, "full disk", "ディスクに空きがありません"},
    {platform::SaveStep::Replace, EIO, "rename fails", "書き込みに失敗しました"},
};

// What the box of a failed save says after the file's name and the reason.
inline const char* const kOldFileKept = "元のファイルはそのまま残っています.";

class ScopedSaveFault {
 public:
  explicit ScopedSaveFault(const SaveFaultCase& c) { platform::SetSaveFault(c.step, c.error); }
  ~ScopedSaveFault() { platform::SetSaveFault(platform::SaveStep::Create, 0); }
  ScopedSaveFault(const ScopedSaveFault&) = delete;
  ScopedSaveFault& operator=(const ScopedSaveFault&) = delete;
};

// Writes `old` into `file` and runs `save` under each fault of kSaveFaults:
// every save must answer false, show `boxes` boxes (answered OK), the first
// naming `shown` when it is given (and, with `saysWhy`, the fault's reason
// and that the old file is kept), and leave the file byte for byte as it
// was.
void ExpectFailedSavesKeep(const std::string& file, const std::string& old, const std::function<bool()>& save,
                           size_t boxes, const std::string& shown = {}, bool saysWhy = false);

// A save of `file` killed between making its new file and renaming it: a
// process of its own starts the save and ends at once, running nothing of
// the save's own clean-up.
void KilledSave(const std::string& file);

// The names in a folder, so a test sees that a failed save left nothing
// behind.
inline std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A tmpfs of a few kilobytes mounted on a new folder: a disk that really
// fills. Mounted() is false where the test may not mount (not root, no
// capability); the test then skips that variant.
class SmallTmpfs {
 public:
  SmallTmpfs(const std::string& folder, const char* size);
  ~SmallTmpfs();
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;
  bool Mounted() const { return mounted_; }
  // Fills the disk up with a file of its own, leaving about `room` bytes free.
  void Fill(const std::string& name, size_t room = 0);

 private:
  std::string folder_;
  bool mounted_ = false;
};

}  // namespace robottest
