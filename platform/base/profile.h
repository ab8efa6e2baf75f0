// Profile files ("[section]" and "key=value" lines) with the semantics of the
// Windows profile calls: sections and keys match without regard to letter
// case, lines end in LF, CR LF or CR, every line but those of the values
// written is kept as it stands (blank lines and comments too), a missing
// file is created on write. A value is written so that it reads back
// the same (quoted when it has outer blanks or quotes). File names go through
// platform::MapPath.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/windef.h"

namespace platform {

class TakenValues;

// A profile file held in memory: read once, changed key by key, saved once.
// The Win32 calls below read or write the file whole on every call; a reader
// of many keys (the renderer's settings) keeps one of these instead.
class ProfileFile {
 public:
  // Reads the file; a missing file is an empty profile. A file that exists
  // but was not read (Status() says why) is never written over.
  explicit ProfileFile(std::string_view file);
  ~ProfileFile();
  ProfileFile(const ProfileFile&) = delete;
  ProfileFile& operator=(const ProfileFile&) = delete;

  const std::string& Name() const { return name_; }
  ReadError Status() const { return status_; }
  // The value (outer quotes removed), or nothing when the key is missing.
  std::optional<std::string> Get(const char* section, const char* key) const;
  // Replaces the value in place or adds the key at the end of its section
  // (the section at the end of the file); value null removes the key, key
  // null the section.
  void Set(const char* section, const char* key, const char* value);
  // The value the program took the key for as it read it, in the form Put
  // is given it (see platform/base/takenvalues.h).
  void Took(const char* section, const char* key, const std::string& value);
  // The value the program holds for the key: the user's line stays as
  // written while `value` is what the key was taken for; otherwise `text`
  // is written as Set writes it.
  void Put(const char* section, const char* key, const std::string& text, const std::string& value);
  bool Changed() const { return changed_; }
  // Writes the file whole when something changed; false when that failed or
  // the file may not be written.
  bool Save();
  // The errno of the last failed save.
  int SaveError() const { return saveError_; }

  std::vector<std::string> Sections() const;
  std::vector<std::string> Keys(const char* section) const;

 private:
  struct Data;
  std::string name_;
  ReadError status_ = ReadError::None;
  bool changed_ = false;
  int saveError_ = 0;
  std::unique_ptr<Data> data_;
  std::unique_ptr<TakenValues> taken_;
  std::vector<std::tuple<std::string, std::string, std::string>> put_;  // section, key, value
  TakenValues& Taken();
};

// A value as the profile integer reader takes it: optional sign, decimal or
// 0x hexadecimal; text that is not a number gives 0. A number beyond 32 bits
// (above 2^32 - 1, or below -2^31) gives nothing. With whole, so does a
// value that holds anything else besides blanks around it ("12abc", "0,5").
std::optional<UINT> ProfileInt(const char* text, bool whole = false);

}  // namespace platform

// section null: every section name; key null: every key of the section (each
// name zero-terminated, a second zero at the end). Returns the characters
// copied, not counting the final zero.
DWORD GetPrivateProfileString(const char* section, const char* key, const char* def, char* buffer, DWORD size,
                              const char* file);
DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* def, char* buffer, DWORD size,
                               const char* file);
UINT GetPrivateProfileInt(const char* section, const char* key, int def, const char* file);
UINT GetPrivateProfileIntA(const char* section, const char* key, int def, const char* file);
// key null: removes the section; value null: removes the key.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file);
BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* file);
// The user's profile ("win.ini" in the working folder).
DWORD GetProfileString(const char* section, const char* key, const char* def, char* buffer, DWORD size);
DWORD GetProfileStringA(const char* section, const char* key, const char* def, char* buffer, DWORD size);
UINT GetProfileInt(const char* section, const char* key, int def);
BOOL WriteProfileString(const char* section, const char* key, const char* value);
