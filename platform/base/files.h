// Text and file names. Every file the system opens goes through MapPath, and
// every text file it reads through ReadTextFile/OpenTextIn: UTF-8, or
// Shift-JIS (CP932) when the bytes are not valid UTF-8, and LF, CR LF or CR
// at the end of a line. Files are written in UTF-8 with LF line ends.
#pragma once

#include <cstdint>
#include <fstream>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

bool IsValidUtf8(std::string_view bytes);

// UTF-8 text of the bytes: unchanged when valid UTF-8, otherwise converted
// from CP932 (bytes that are not CP932 either become U+FFFD).
std::string DecodeText(std::string_view bytes);

// CP932 bytes as UTF-8; bytes that are not CP932 become U+FFFD.
std::string DecodeCp932(std::string_view bytes);

// UTF-8 to CP932, for the few places that must measure or store bytes the way
// the original did. Characters without a CP932 form become '?' (and *lossy,
// when given, says whether any did).
std::string EncodeCp932(std::string_view utf8, bool* lossy = nullptr);

// A file name as the system writes it (".\\STRM3D.INI", "C:..\\x.rbt") mapped
// to this machine: decoded, backslashes turned into slashes, relative names
// left relative to the working folder. When the name does not exist as
// written, an existing file or folder that differs only in letter case is
// taken instead (files made on a case-blind system keep working).
std::string MapPath(std::string_view path);

// Why a text file was not read.
enum class ReadError { None, Missing, Unreadable, TooLarge };

// Largest files the readers take, far above any real file of the kind: a
// larger one is refused instead of filling the memory and taking minutes.
inline constexpr std::uintmax_t kTextFileLimit = 64u << 20;       // ground data, edited texts
inline constexpr std::uintmax_t kParameterFileLimit = 1u << 20;   // settings, robot, walk, profiles

// The bytes of a file as they are; nothing when the file is missing, cannot
// be read or is larger than limit bytes (error then says which).
std::optional<std::string> ReadFileBytes(std::string_view path, std::uintmax_t limit = kTextFileLimit,
                                         ReadError* error = nullptr);

// ReadFileBytes as text: decoded, every line ended by LF (CR LF and a lone
// CR end a line too).
std::optional<std::string> ReadTextFile(std::string_view path, std::uintmax_t limit = kTextFileLimit,
                                        ReadError* error = nullptr);

// Whether ReadTextFile would read the file, without reading it: the same
// reasons, from the file's kind and size and a trial open.
ReadError CheckTextFile(std::string_view path, std::uintmax_t limit = kTextFileLimit);

// An input stream over ReadTextFile's text; null when the file was not read.
std::unique_ptr<std::istream> OpenTextIn(std::string_view path, std::uintmax_t limit = kTextFileLimit,
                                         ReadError* error = nullptr);

// A message naming the file and why it was not read, in the program's
// language.
std::string ReadErrorText(std::string_view path, ReadError error, std::uintmax_t limit = kTextFileLimit);
// ReadErrorText of a settings file, then that its built-in defaults are used.
std::string DefaultsUsedText(std::string_view path, ReadError error, std::uintmax_t limit = kParameterFileLimit);

// Opens a file for writing (emptied, or to append to) through MapPath, when
// it is a regular file or a new one: a named pipe or a folder is refused at
// once, never waited on (ENXIO for anything but a folder or a regular file).
// The descriptor, or -1 with the errno in *error. Logs and records written
// as they go keep it (RecordOut); a file the user keeps is saved through
// SafeOut.
int OpenRegularOut(std::string_view path, bool append, int* error = nullptr);

// Saves a file whole or not at all. The text goes to a new file in the
// target's folder (".NAME.robot-save-XXXXXX"); Commit flushes it to the disk, closes it
// and renames it over the target. When any step fails (a full disk, a
// read-only folder) the new file is removed and the target stays byte for
// byte as it was; a SafeOut dropped without Commit leaves the target alone
// too. A new file that a killed process left behind is removed by the next
// save of the same target: each save holds a lock on its new file while it
// lives, so one that nobody holds is stale.
class SafeOut : public std::ofstream {
 public:
  SafeOut() = default;
  explicit SafeOut(std::string_view path) { Open(path); }
  SafeOut(const SafeOut&) = delete;
  SafeOut& operator=(const SafeOut&) = delete;
  ~SafeOut() override;

  bool Open(std::string_view path);
  bool Commit();
  // The errno of the step that failed (0 while all is well).
  int Error() const { return error_; }
  // The message of a failed save: SaveFailureText for this target.
  std::string ErrorText() const;

 private:
  void Fail(int error);
  void Discard();

  std::string target_;
  std::string temp_;
  int lock_ = -1;  // the new file, locked while this save lives
  int error_ = 0;
};

// The message of a save that failed with the errno `error`: the file, the
// reason in the user's words (a full disk, a read-only folder ...) and,
// when the file exists, that it is kept as it was; in the program's language.
std::string SaveFailureText(std::string_view path, int error);

// Why a write failed with the errno `error`, in the user's words (a full
// disk, a read-only folder ...) and in the menus' language, whatever the
// desktop's language; an error of no known kind by its number.
std::string WriteErrorReason(int error);

// The steps of a save, for tests that make one fail.
enum class SaveStep { Create, Write, Replace };

// Makes the given step of every save fail with the errno `error`, as a full
// disk (ENOSPC at Write) or a read-only folder (EROFS at Create) would; 0
// clears it. Tests only.
void SetSaveFault(SaveStep step, int error);
// The errno the step is made to fail with; 0 normally. Records written as
// they go fail at Write too.
int SaveFault(SaveStep step);

bool FileExists(std::string_view path);

// The highest n of the files named head, n, ".", tail (n of one digit or
// more, letter case aside) in head's folder; -1 when there is none.
int HighestFileNumber(std::string_view head, std::string_view tail);

}  // namespace platform
