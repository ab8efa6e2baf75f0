#include "platform/base/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <iconv.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "platform/base/language.h"

namespace platform {

bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len;
    uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + len > n) return false;
    for (size_t k = 1; k < len; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

namespace {

std::string Convert(std::string_view in, const char* to, const char* from, const char* replacement,
                    bool* replaced = nullptr) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  std::string out;
  out.reserve(in.size() * 3 / 2 + 16);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  std::vector<char> buf(4096);
  while (srcLeft > 0) {
    char* dst = buf.data();
    size_t dstLeft = buf.size();
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf.data(), buf.size() - dstLeft);
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // An invalid or cut-off sequence: replace one byte (or character) and go on.
      out += replacement;
      if (replaced) *replaced = true;
      if (from == std::string_view("UTF-8")) {
        // skip the whole UTF-8 character
        size_t skip = 1;
        while (skip < srcLeft && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
        src += skip;
        srcLeft -= skip;
      } else {
        ++src;
        --srcLeft;
      }
    }
  }
  iconv_close(cd);
  return out;
}

bool Exists(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0;
}

// Finds an entry of the folder whose name equals name but for letter case.
std::optional<std::string> CaseBlindEntry(const std::string& folder, const std::string& name) {
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, name.c_str()) == 0) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

}  // namespace

std::string DecodeText(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return DecodeCp932(bytes);
}

std::string DecodeCp932(std::string_view bytes) { return Convert(bytes, "UTF-8", "CP932", "\xEF\xBF\xBD"); }

std::string EncodeCp932(std::string_view utf8, bool* lossy) {
  if (lossy) *lossy = false;
  return Convert(utf8, "CP932", "UTF-8", "?", lossy);
}

std::string MapPath(std::string_view path) {
  std::string p = DecodeText(path);
  for (char& c : p)
    if (c == '\\') c = '/';
  if (p.empty() || Exists(p)) return p;

  // Resolve component by component, letting letter case differ.
  std::string resolved;
  size_t pos = 0;
  if (p[0] == '/') {
    resolved = "/";
    pos = 1;
  }
  while (pos <= p.size()) {
    size_t next = p.find('/', pos);
    if (next == std::string::npos) next = p.size();
    std::string part = p.substr(pos, next - pos);
    if (!part.empty()) {
      std::string candidate = resolved + part;
      if (!Exists(candidate) && part != "." && part != "..") {
        std::string folder = resolved.empty() ? "." : resolved;
        if (auto e = CaseBlindEntry(folder, part)) candidate = resolved + *e;
        else return p;  // nothing matches: the name as written
      }
      resolved = candidate;
      if (next < p.size()) resolved += '/';
    }
    pos = next + 1;
  }
  return resolved;
}

namespace {

// Opens the file for reading when it is one a reader takes: a regular file
// (a folder opens as a stream on Linux) of at most limit bytes. -1 and why
// otherwise.
int OpenForRead(const std::string& mapped, std::uintmax_t limit, struct stat& st, ReadError& why) {
  if (::stat(mapped.c_str(), &st) != 0) {
    why = errno == ENOENT || errno == ENOTDIR ? ReadError::Missing : ReadError::Unreadable;
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    why = ReadError::Unreadable;
    return -1;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > limit) {
    why = ReadError::TooLarge;
    return -1;
  }
  // The name may have become a pipe since it was looked at: the open does
  // not wait for a writer, and what it opened is looked at again.
  int fd = ::open(mapped.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat opened;
  if (fd >= 0 && (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))) {
    ::close(fd);
    fd = -1;
  }
  if (fd < 0) why = ReadError::Unreadable;
  return fd;
}

}  // namespace

ReadError CheckTextFile(std::string_view path, std::uintmax_t limit) {
  ReadError why = ReadError::None;
  struct stat st;
  int fd = OpenForRead(MapPath(path), limit, st, why);
  if (fd >= 0) ::close(fd);
  return why;
}

std::optional<std::string> ReadFileBytes(std::string_view path, std::uintmax_t limit, ReadError* error) {
  ReadError dummy;
  ReadError& why = error ? *error : dummy;
  why = ReadError::None;
  struct stat st;
  int fd = OpenForRead(MapPath(path), limit, st, why);
  if (fd < 0) return std::nullopt;
  // Read into one buffer of the file's size; a file that grows meanwhile is
  // read on up to the limit.
  std::string text;
  text.resize(static_cast<size_t>(st.st_size));
  size_t have = 0;
  char more[4096];
  for (;;) {
    const bool inBuffer = have < text.size();
    ssize_t n = inBuffer ? ::read(fd, text.data() + have, text.size() - have) : ::read(fd, more, sizeof more);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      why = ReadError::Unreadable;
      return std::nullopt;
    }
    if (n == 0) break;
    if (!inBuffer) {
      if (text.size() + static_cast<size_t>(n) > limit) {
        ::close(fd);
        why = ReadError::TooLarge;
        return std::nullopt;
      }
      text.append(more, static_cast<size_t>(n));
    }
    have += static_cast<size_t>(n);
  }
  ::close(fd);
  text.resize(have);
  return text;
}

namespace {

std::string TextOfBytes(std::string bytes) {
  std::string text = IsValidUtf8(bytes) ? std::move(bytes) : DecodeText(bytes);
  // CR LF and a lone CR become LF, in place.
  size_t out = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') continue;
      text[out++] = '\n';
      continue;
    }
    text[out++] = text[i];
  }
  text.resize(out);
  return text;
}

}  // namespace

std::optional<std::string> ReadTextFile(std::string_view path, std::uintmax_t limit, ReadError* error) {
  auto bytes = ReadFileBytes(path, limit, error);
  if (!bytes) return std::nullopt;
  return TextOfBytes(std::move(*bytes));
}

std::unique_ptr<std::istream> OpenTextIn(std::string_view path, std::uintmax_t limit, ReadError* error) {
  auto text = ReadTextFile(path, limit, error);
  if (!text) return nullptr;
  return std::make_unique<std::istringstream>(std::move(*text));
}

namespace {

// Why a file that is there cannot be read, in a few words; empty when the
// system does not tell.
std::string UnreadableReason(std::string_view path) {
  const std::string mapped = MapPath(path);
  struct stat st;
  if (::stat(mapped.c_str(), &st) != 0)
    return errno == ELOOP ? LanguageText("リンクが循環しています", "its links go round in a loop") : "";
  if (S_ISDIR(st.st_mode)) return LanguageText("フォルダです", "it is a folder");
  if (!S_ISREG(st.st_mode)) return LanguageText("普通のファイルではありません", "it is not a plain file");
  if (::access(mapped.c_str(), R_OK) != 0) return LanguageText("読む権限がありません", "no permission to read it");
  return {};
}

}  // namespace

std::string ReadErrorText(std::string_view path, ReadError error, std::uintmax_t limit) {
  const std::string name = DecodeText(path);
  switch (error) {
    case ReadError::None:
      return name;
    case ReadError::Missing:
      return name + LanguageText("\nファイルが見つかりません.", "\nThe file was not found.");
    case ReadError::Unreadable: {
      const std::string reason = UnreadableReason(path);
      if (EnglishTexts())
        return name + "\nThe file is there but cannot be read" + (reason.empty() ? "" : ": " + reason) + ".";
      return name + "\nファイルはありますが読み取れません" + (reason.empty() ? "" : ": " + reason) + ".";
    }
    case ReadError::TooLarge:
      if (EnglishTexts())
        return name + "\nThe file is too large (at most " + std::to_string(limit >> 10) +
               " KB). No file of this kind is that large, so it is not read.";
      return name + "\nファイルが大きすぎます (上限 " + std::to_string(limit >> 10) +
             " KB). この種類のファイルではありえない大きさなので読み込みません.";
  }
  return name;
}

std::string DefaultsUsedText(std::string_view path, ReadError error, std::uintmax_t limit) {
  return ReadErrorText(path, error, limit) +
         LanguageText("\n内部デフォルトデータを使用します.", "\nThe built-in defaults are used.");
}

int OpenRegularOut(std::string_view path, bool append, int* error) {
  // Without a reader a named pipe refuses a non-blocking open; with one, it
  // is no regular file.
  int fd = ::open(MapPath(path).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | (append ? O_APPEND : 0), 0666);
  int why = fd < 0 ? errno : 0;
  struct stat st;
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) why = ENXIO;
  if (!why && !append && ::ftruncate(fd, 0) != 0) why = errno;
  if (why) {
    if (fd >= 0) ::close(fd);
    if (error) *error = why;
    return -1;
  }
  return fd;
}

bool FileExists(std::string_view path) { return Exists(MapPath(path)); }

int HighestFileNumber(std::string_view head, std::string_view tail) {
  std::string h = DecodeText(head);
  for (char& c : h)
    if (c == '\\') c = '/';
  const size_t slash = h.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : MapPath(h.substr(0, slash + 1));
  const std::string base = slash == std::string::npos ? h : h.substr(slash + 1);
  std::string end(1, '.');
  end += DecodeText(tail);
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return -1;
  int highest = -1;
  while (dirent* e = ::readdir(d)) {
    const std::string_view name(e->d_name);
    if (name.size() <= base.size() + end.size() || ::strncasecmp(e->d_name, base.c_str(), base.size()) != 0) continue;
    const std::string_view digits = name.substr(base.size(), name.size() - base.size() - end.size());
    if (::strcasecmp(e->d_name + name.size() - end.size(), end.c_str()) != 0 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
      continue;
    long long n = 0;
    for (char c : digits) n = std::min<long long>(n * 10 + (c - '0'), INT_MAX - 1);
    highest = std::max(highest, static_cast<int>(n));
  }
  ::closedir(d);
  return highest;
}

namespace {

struct Fault {
  SaveStep step;
  int error;
};
std::optional<Fault> saveFault;

int InjectedError(SaveStep step) { return saveFault && saveFault->step == step ? saveFault->error : 0; }

// Permissions for a new file: those of the file it replaces, else what the
// process's umask allows.
mode_t NewFileMode(const std::string& target) {
  struct stat st;
  if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A link is followed, so that saving replaces the file and keeps the link.
std::string SaveTarget(std::string_view path) {
  std::string mapped = MapPath(path);
  struct stat st;
  if (::lstat(mapped.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char real[PATH_MAX];
    if (::realpath(mapped.c_str(), real)) return real;
  }
  return mapped;
}

}  // namespace

void SetSaveFault(SaveStep step, int error) {
  if (error) saveFault = Fault{step, error};
  else saveFault.reset();
}

int SaveFault(SaveStep step) { return InjectedError(step); }

namespace {

// A save's new file: "." + the target's name (at most 200 bytes, so it stays
// within the folder's name length) + ".robot-save-" + six letters or
// digits. The mark is the program's own: a user's file next to the target
// (".Duror.ini.backup") never takes that form, so the cleaner never takes it.
constexpr const char kTempMark[] = ".robot-save-";

std::string TempPrefix(const std::string& name) {
  std::string prefix(1, '.');
  prefix.append(name, 0, 200).append(kTempMark);
  return prefix;
}

bool IsTempOf(const char* entry, const std::string& prefix) {
  const size_t n = std::strlen(entry);
  if (n != prefix.size() + 6 || std::strncmp(entry, prefix.c_str(), prefix.size()) != 0) return false;
  for (size_t i = prefix.size(); i < n; ++i)
    if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return false;
  return true;
}

// Removes the new files of earlier saves of the same target that no live
// save holds: what a process killed between making one and renaming it left.
void RemoveStaleTemps(const std::string& folder, const std::string& prefix) {
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return;
  std::vector<std::string> found;
  while (dirent* e = ::readdir(d))
    if (IsTempOf(e->d_name, prefix)) found.push_back(folder + e->d_name);
  ::closedir(d);
  for (const std::string& path : found) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat held, named;
    // Still the file that was locked: a name is never taken from a live save.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
        ::lstat(path.c_str(), &named) == 0 && held.st_ino == named.st_ino && held.st_dev == named.st_dev)
      ::unlink(path.c_str());
    ::close(fd);
  }
}

}  // namespace

SafeOut::~SafeOut() { Discard(); }

bool SafeOut::Open(std::string_view path) {
  Discard();
  clear();
  error_ = 0;
  target_ = SaveTarget(path);
  if (target_.empty()) {
    Fail(ENOENT);
    return false;
  }
  if (int e = InjectedError(SaveStep::Create)) {
    Fail(e);
    return false;
  }
  const size_t slash = target_.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : target_.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
  const std::string prefix = TempPrefix(name);
  RemoveStaleTemps(folder, prefix);
  // A cleaner of another process may take the new file between its making
  // and its lock; then a fresh one is made.
  for (int tries = 0; tries < 8 && lock_ < 0; ++tries) {
    std::string pattern = folder + prefix + "XXXXXX";
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
      Fail(errno);
      return false;
    }
    struct stat st;
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) {
      temp_ = pattern;
      lock_ = fd;
    } else {
      ::close(fd);
    }
  }
  if (lock_ < 0) {
    Fail(EAGAIN);
    return false;
  }
  ::fchmod(lock_, NewFileMode(target_));
  std::ofstream::open(temp_, std::ios::binary | std::ios::trunc);
  if (!is_open()) {
    Fail(errno ? errno : EIO);
    return false;
  }
  return true;
}

bool SafeOut::Commit() {
  if (temp_.empty() || !is_open()) {
    if (!error_) error_ = EBADF;
    return false;
  }
  flush();
  if (int e = InjectedError(SaveStep::Write)) {
    Fail(e);
    return false;
  }
  if (fail()) {
    Fail(errno ? errno : EIO);
    return false;
  }
  std::ofstream::close();
  if (fail()) {
    Fail(errno ? errno : EIO);
    return false;
  }
  // The data reach the disk before the name does, so a crash leaves either
  // the old file or the whole new one.
  if (::fsync(lock_) != 0) {
    Fail(errno);
    return false;
  }
  if (int e = InjectedError(SaveStep::Replace)) {
    Fail(e);
    return false;
  }
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    Fail(errno);
    return false;
  }
  temp_.clear();
  ::close(lock_);
  lock_ = -1;
  return true;
}

std::string SafeOut::ErrorText() const { return SaveFailureText(target_, error_ ? error_ : EIO); }

void SafeOut::Fail(int error) {
  error_ = error ? error : EIO;
  setstate(std::ios::failbit);
  Discard();
}

void SafeOut::Discard() {
  if (is_open()) std::ofstream::close();
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  if (lock_ >= 0) ::close(lock_);
  lock_ = -1;
}

std::string WriteErrorReason(int error) {
  // The program's own words for every reason a write meets, in the menus'
  // language: the C library's text follows the desktop's language instead.
  struct Reason {
    int error;
    const char *ja, *en;
  };
  static const Reason kReasons[] = {
      {ENOSPC, "ディスクに空きがありません", "the disk is full"},
      {EDQUOT, "ディスクに空きがありません", "the disk is full"},
      {EROFS, "読み取り専用のディスクです", "the disk is read-only"},
      {EACCES, "書き込む権限がありません", "no permission to write it"},
      {EPERM, "書き込む権限がありません", "no permission to write it"},
      {ENOENT, "フォルダがありません", "its folder does not exist"},
      {ENOTDIR, "フォルダがありません", "its folder does not exist"},
      {EISDIR, "同じ名前のフォルダがあります", "a folder has that name"},
      {ENAMETOOLONG, "名前が長すぎます", "the name is too long"},
      {ENXIO, "普通のファイルではありません", "it is not a plain file"},
      {ELOOP, "リンクが循環しています", "its links go round in a loop"},
      {EIO, "入出力エラーで書き込みに失敗しました", "the writing failed with an input/output error"},
      {EFBIG, "ファイルが大きすぎます", "the file is too large"},
      {EMFILE, "開いているファイルが多すぎます", "too many files are open"},
      {ENFILE, "開いているファイルが多すぎます", "too many files are open"},
      {ENOMEM, "メモリが足りません", "there is not enough memory"},
      {EBUSY, "使用中です", "it is in use"},
      {ETXTBSY, "使用中です", "it is in use"},
      {EXDEV, "別のディスクへは移せません", "it cannot be moved to another disk"},
      {EINTR, "書き込みが中断されました", "the writing was interrupted"},
      {EAGAIN, "書き込みが中断されました", "the writing was interrupted"},
      {ESTALE, "ネットワーク上のファイルが見えなくなりました", "the file on the network is gone"},
      {ENODEV, "その装置がありません", "the device is not there"},
      {EMLINK, "フォルダの項目が多すぎます", "its folder holds too many entries"},
  };
  for (const Reason& r : kReasons)
    if (r.error == error) return LanguageText(r.ja, r.en);
  return EnglishTexts() ? "the writing failed (error number " + std::to_string(error) + ")"
                        : "書き込みに失敗しました (エラー番号 " + std::to_string(error) + ")";
}

std::string SaveFailureText(std::string_view path, int error) {
  const std::string name = DecodeText(path);
  std::string text =
      name + LanguageText("\nファイルに書き込めません: ", "\nThe file cannot be written: ") + WriteErrorReason(error) + ".";
  struct stat st;
  if (::stat(MapPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode))
    text += LanguageText("\n元のファイルはそのまま残っています.", "\nThe old file is kept as it was.");
  return text;
}

}  // namespace platform
