// Failed saves for tests: the faults a saver must survive (a read-only folder,
// a full disk, a rename that fails) and a really full disk on a small tmpfs.
#pragma once

#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/files.h"

namespace robottest {

struct SaveFaultCase {
  platform::SaveStep step;
  int error;
  const char* what;
};

inline const SaveFaultCase kSaveFaults[] = {
    {platform::SaveStep::Create, EROFS, "read-only folder"},
    {platform::SaveStep::Write, ENOSPC, "full disk"},
    {platform::SaveStep::Replace, EIO, "rename fails"},
};

class ScopedSaveFault {
 public:
  explicit ScopedSaveFault(const SaveFaultCase& c) { platform::SetSaveFault(c.step, c.error); }
  ~ScopedSaveFault() { platform::SetSaveFault(platform::SaveStep::Create, 0); }
  ScopedSaveFault(const ScopedSaveFault&) = delete;
  ScopedSaveFault& operator=(const ScopedSaveFault&) = delete;
};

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
  SmallTmpfs(const std::string& folder, const char* size) : folder_(folder) {
    std::filesystem::create_directories(folder_);
    std::string options = std::string("size=") + size;
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallTmpfs() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;
  bool Mounted() const { return mounted_; }
  // Fills the disk up with a file of its own, leaving `room` bytes free.
  void Fill(const std::string& name, size_t room = 0) {
    FILE* f = std::fopen((folder_ + "/" + name).c_str(), "wb");
    if (!f) return;
    std::vector<char> block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
    }
    std::fclose(f);
    if (room) std::filesystem::resize_file(folder_ + "/" + name, std::filesystem::file_size(folder_ + "/" + name) - room);
  }

 private:
  std::string folder_;
  bool mounted_ = false;
};

}  // namespace robottest
