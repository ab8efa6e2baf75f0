#include "platform/base/recordout.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/base/files.h"

namespace platform {

// A buffer over a file descriptor that remembers why a write failed (a
// filebuf forgets the errno before anyone can ask), and hands the system
// whole lines only: a record's lines begin with their line break, so a line
// ends where the next one's break begins. Whatever stops the program, the
// file then ends at the end of a line, as a closed record does; only an
// explicit flush or the close hands over the line being written.
class RecordOut::Buffer : public std::streambuf {
 public:
  Buffer() : data_(kChunk) { Empty(); }
  ~Buffer() override { Close(); }

  void Attach(int fd) {
    Close();
    fd_ = fd;
    error_ = 0;
    // What the file holds already (an appended log) stays as it is.
    struct stat st;
    written_ = whole_ = ::fstat(fd, &st) == 0 ? st.st_size : 0;
  }
  bool IsOpen() const { return fd_ >= 0; }
  int Error() const { return error_; }

  bool Close() {
    if (fd_ < 0) return error_ == 0;
    Drain(Pending());
    if (::close(fd_) != 0 && !error_) error_ = errno ? errno : EIO;
    fd_ = -1;
    return error_ == 0;
  }

 protected:
  int_type overflow(int_type c) override {
    // Up to the last line's break; a line longer than the buffer grows it.
    const char* cut = pptr();
    while (cut > pbase() && cut[-1] != '\n') --cut;
    if (cut > pbase()) --cut;
    if (!Drain(static_cast<size_t>(cut - pbase()))) return traits_type::eof();
    if (pptr() == epptr()) Grow();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return Drain(Pending()) ? 0 : -1; }
  // Only where the file stands: what is written and what waits to be.
  pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override {
    if (off != 0 || dir != std::ios_base::cur || !(which & std::ios_base::out) || fd_ < 0) return pos_type(off_type(-1));
    return pos_type(written_ + (pptr() - pbase()));
  }

 private:
  static constexpr size_t kChunk = 1 << 14;

  size_t Pending() const { return static_cast<size_t>(pptr() - pbase()); }
  void Empty() { setp(data_.data(), data_.data() + data_.size()); }
  void Grow() {
    const size_t kept = Pending();
    data_.resize(data_.size() * 2);
    Empty();
    pbump(static_cast<int>(kept));
  }

  // Writes out the first n characters of the buffer and keeps the rest.
  // After a failure nothing more is written: the record ends at its last
  // whole line (a cut row could be read as another value), and the error
  // says why it stopped.
  bool Drain(size_t n) {
    const size_t kept = Pending() - n;
    if (fd_ < 0 || error_) {
      Empty();
      return false;
    }
    const char* p = pbase();
    if (n > 0)
      if (int e = SaveFault(SaveStep::Write)) error_ = e;
    const off_t from = written_;
    while (n > 0 && !error_) {
      const ssize_t w = ::write(fd_, p, n);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        error_ = w < 0 ? errno : EIO;
        break;
      }
      written_ += w;
      p += w;
      n -= static_cast<size_t>(w);
    }
    if (!error_) {
      whole_ = written_;
      std::memmove(data_.data(), p, kept);
      Empty();
      pbump(static_cast<int>(kept));
      return true;
    }
    // A line is whole up to where the next one's break begins.
    for (const char* q = pbase() + (written_ - from); q > pbase(); --q)
      if (q[-1] == '\n') {
        whole_ = std::max(whole_, from + static_cast<off_t>(q - 1 - pbase()));
        break;
      }
    if (written_ != whole_ && ::ftruncate(fd_, whole_) == 0) written_ = whole_;
    Empty();
    return false;
  }

  int fd_ = -1;
  int error_ = 0;
  off_t written_ = 0;  // the file's length
  off_t whole_ = 0;    // the end of its last whole line
  std::vector<char> data_;
};

RecordOut::RecordOut() : std::ostream(nullptr), buffer_(std::make_unique<Buffer>()) { rdbuf(buffer_.get()); }

RecordOut::~RecordOut() { buffer_->Close(); }

bool RecordOut::OpenNew(std::string_view path, int* error) {
  close();
  clear();
  name_ = path;
  // MapPath finds a file of the name in another letter case, which the
  // exclusive create then refuses.
  const int fd = ::open(MapPath(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (error) *error = errno;
    setstate(std::ios::badbit);
    return false;
  }
  buffer_->Attach(fd);
  return true;
}

bool RecordOut::Open(std::string_view path, bool append, int* error) {
  close();
  clear();
  name_ = path;
  const int fd = OpenRegularOut(path, append, error);
  if (fd < 0) {
    setstate(std::ios::badbit);
    return false;
  }
  buffer_->Attach(fd);
  return true;
}

bool RecordOut::is_open() const { return buffer_->IsOpen(); }

bool RecordOut::Flush() {
  flush();
  return is_open() && Error() == 0;
}

bool RecordOut::close() {
  if (!is_open()) return Error() == 0;
  return buffer_->Close();
}

void RecordOut::Remove() {
  close();
  if (!name_.empty()) ::unlink(MapPath(name_).c_str());
}

int RecordOut::Error() const { return buffer_->Error(); }

}  // namespace platform
