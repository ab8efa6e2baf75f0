/*
 * Runs a save under each injected fault and checks that it reports failure and leaves the old
 * content alone. Two harsher settings stand beside it: a save cut off in a forked process, and a
 * tmpfs that can be filled up.
 */
#include "platform/testing/savefault.h"

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/testing/testing.h"

namespace robottest {

SmallTmpfs::SmallTmpfs(const std::string& folder, const char* size) : folder_(folder) {
  std::filesystem::create_directories(folder_);
  const std::string options = std::string("size=") + size;
  mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallTmpfs::~SmallTmpfs() {
  // A lazy detach succeeds even while a file on the mount is still open.
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

void ExpectFailedSavesKeep(const std::string& file, const std::string& old, const std::function<bool()>& save,
                           size_t boxes, const std::string& shown, bool saysWhy) {
  for (const SaveFaultCase& c : kSaveFaults) {
    WriteFile(file, old);
    Boxes().Clear();
    for (size_t i = 0; i < boxes; ++i) Boxes().Push(IDOK);
    {
      // The fault ends with this block, so the checks below and the next round's WriteFile run
      // without it.
      ScopedSaveFault fault(c);
      EXPECT_FALSE(save()) << file << ", " << c.what;
    }
    EXPECT_EQ(Boxes().Boxes().size(), boxes) << file << ", " << c.what;
    if (!shown.empty() && !Boxes().Boxes().empty()) {
      const std::string& text = Boxes().Boxes()[0].text;
      EXPECT_NE(text.find(shown), std::string::npos) << text;
      // Takes effect only when `shown` is not empty.
      if (saysWhy) {
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        EXPECT_NE(text.find(kOldFileKept), std::string::npos) << text;
      }
    }
    EXPECT_EQ(ReadFile(file), old) << file << ", " << c.what;
  }
  Boxes().Clear();
}

void KilledSave(const std::string& file) {
  const pid_t child = ::fork();
  if (child == 0) {
    platform::SafeOut out(file);
    out << "cut";
    // _exit runs no destructors, so bytes still buffered in the stream would be lost without this.
    out.flush();
    ::_exit(0);
  }
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
}

void SmallTmpfs::Fill(const std::string& name, size_t room) {
  const std::string path = folder_ + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::vector<char> block(512, 'x');
  // Flushing each 512-byte block brings a full disk to light here; fwrite alone may only fill the
  // buffer.
  while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
  }
  std::fclose(f);
  // `room` must not exceed the file's size, since the subtraction is unsigned.
  if (room) std::filesystem::resize_file(path, std::filesystem::file_size(path) - room);
}

}  // namespace robottest
