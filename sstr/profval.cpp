// Long and double profile values.
#include "sstr/profval.h"

#include <string>
#include <vector>

#include "platform/base/msgbox.h"
#include "platform/base/profile.h"
#include "sstr/numtext.h"

namespace {

constexpr DWORD kBufferSize = 1024;

template <class T>
T GetValue(const char* section, const char* key, T def, const char* file) {
  std::vector<char> buffer(kBufferSize, '\0');
  GetPrivateProfileString(section, key, quenda::Text(def).c_str(), buffer.data(), kBufferSize, file);
  std::istringstream s = quenda::TextIn(buffer.data());
  T v{};
  if (!(s >> v)) v = T{};
  return v;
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
