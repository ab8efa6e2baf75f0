// Records written as they go (the mass-point and walk-command records, the
// walk log): a stream that keeps the errno of the first write that failed,
// so a full disk is told with its reason instead of leaving a cut file
// behind without a word.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace platform {

class RecordOut : public std::ostream {
 public:
  RecordOut();
  ~RecordOut() override;
  RecordOut(const RecordOut&) = delete;
  RecordOut& operator=(const RecordOut&) = delete;

  // A new file only (no file of that name exists yet, letter case aside),
  // so a record never empties a file it did not make. False, with the errno
  // in *error (EEXIST for a name that is taken), otherwise.
  bool OpenNew(std::string_view path, int* error = nullptr);
  // A regular file, emptied or appended to; anything else (a folder, a
  // named pipe) is refused at once instead of blocking.
  bool Open(std::string_view path, bool append = false, int* error = nullptr);
  bool is_open() const;
  // What is buffered goes to the file; false when a write failed.
  bool Flush();
  // Flushes and closes; false when a write of this file failed. Error then
  // says why until the next open.
  bool close();
  // Closes and removes the file: one that could not take its first lines
  // is no record, and nothing of it is left.
  void Remove();
  // The errno of the first failed write (0 while all is well).
  int Error() const;
  // The file as it was named to the open.
  const std::string& Name() const { return name_; }

 private:
  class Buffer;
  std::unique_ptr<Buffer> buffer_;
  std::string name_;
};

}  // namespace platform
