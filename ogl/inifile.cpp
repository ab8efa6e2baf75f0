#include "ogl/inifile.h"

#include <cstdio>
#include <cstdint>
#include <cstdlib>

#include "ogl/stream3d.h"
#include "platform/base/numtext.h"
#include "platform/base/profile.h"

namespace strm3d {

int32_t ReadInt(const char* section, const char* key, int def) {
  return static_cast<int32_t>(GetPrivateProfileIntA(section, key, def, STRM3D_INI));
}

void WriteInt(const char* section, const char* key, long long value) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld", value);
  WritePrivateProfileStringA(section, key, text, STRM3D_INI);
}

double ReadReal(const char* section, const char* key, double def) {
  char deftext[64];
  platform::FormatC(deftext, sizeof deftext, "%f", def);
  char text[128] = {};
  GetPrivateProfileStringA(section, key, deftext, text, sizeof text, STRM3D_INI);
  return platform::ParseNumber(text);
}

void WriteReal(const char* section, const char* key, double value) {
  // Room for every double in fixed point, so no value is written cut.
  char text[400];
  platform::FormatC(text, sizeof text, "%.2f", value);
  WritePrivateProfileStringA(section, key, text, STRM3D_INI);
}

int32_t Truncate(double value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value);
}

uint16_t ReadWord(const char* section, const char* key, int def) {
  return static_cast<uint16_t>(static_cast<uint32_t>(ReadInt(section, key, def)) & 0xFFFFu);
}

double ReadAndWriteReal(const char* section, const char* key, double def) {
  double v = ReadReal(section, key, def);
  WriteReal(section, key, v);
  return v;
}

int32_t ReadAndWriteInt(const char* section, const char* key, int def) {
  int32_t v = ReadInt(section, key, def);
  WriteInt(section, key, v);
  return v;
}

uint16_t ReadAndWriteWord(const char* section, const char* key, int def) {
  uint16_t v = ReadWord(section, key, def);
  WriteInt(section, key, v);
  return v;
}

}  // namespace strm3d
