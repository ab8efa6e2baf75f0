// Long and double profile values.
#include "sstr/profval.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/msgbox.h"
#include "platform/base/profile.h"
#include "sstr/numtext.h"
#include "sstr/sstr.h"

namespace {

constexpr DWORD kBufferSize = 1024;

// The default goes in as text and is parsed like a value from the file, so a double default comes
// back with six significant digits: 0.1234567 becomes 0.123457.
template <class T>
T GetValue(const char* section, const char* key, T def, const char* file) {
  // Room for 1023 characters and the closing zero; a longer value arrives cut.
  std::vector<char> buffer(kBufferSize, '\0');
  GetPrivateProfileString(section, key, quenda::Text(def).c_str(), buffer.data(), kBufferSize, file);
  // The value is the whole text, blanks around it aside: no number is cut
  // from a longer one.
  std::string_view text(buffer.data());
  const std::size_t first = text.find_first_not_of(" \t");
  // For two blanks, "12" and one more blank, first is 2 and the last non-blank is 3, so the length
  // is 3 + 1 - 2 = 2.
  text = first == std::string_view::npos ? std::string_view() : text.substr(first, text.find_last_not_of(" \t") + 1 - first);
  // NumberIn reads just the first word, so "1 2" would pass as 1 without this test.
  if (text.find_first_of(" \t") != std::string_view::npos) return T{};
  return quenda::NumberIn<T>(text).value_or(T{});
}

template <class T>
int SetValue(const char* section, const char* key, T value, const char* file, const char* caption) {
  int ok = WritePrivateProfileString(section, key, quenda::Text(value).c_str(), file);
  if (!ok) MessageBox(nullptr, "Write Error", caption, MB_OK);
  return ok;
}

}  // namespace

long GetPrivateProfileLong(const char* section, const char* key, long def, const char* file) {
  return GetValue(section, key, def, file);
}

int SetPrivateProfileLong(const char* section, const char* key, long value, const char* file) {
  return SetValue(section, key, value, file, "SetPrivateProfileLong");
}

double GetPrivateProfileDouble(const char* section, const char* key, double def, const char* file) {
  return GetValue(section, key, def, file);
}

int SetPrivateProfileDouble(const char* section, const char* key, double value, const char* file) {
  return SetValue(section, key, value, file, "SetPrivateProfileDouble");
}
