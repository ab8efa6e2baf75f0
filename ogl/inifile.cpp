#include "ogl/inifile.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "ogl/stream3d.h"
#include "platform/base/language.h"
#include "platform/base/msgbox.h"
#include "platform/base/numtext.h"
#include "platform/base/profile.h"

namespace strm3d {

namespace {

struct State {
  int depth = 0;
  std::unique_ptr<platform::ProfileFile> file;
  std::set<std::string> bad;          // section + "\n" + key of the values kept at their defaults
  std::string fault;                  // the file's name and why it was not read or written
  std::vector<std::string> problems;  // one line each for the box
  std::string lastShown;              // the box shown last, not shown again while nothing changes
  int holdBack = 0;                   // HoldBackBox objects alive
  // Defaults the program gave (section + "\n" + key): they outlive a file
  // that is lost or cannot be read.
  std::map<std::string, int32_t> given;
};

State& Current() {
  static State state;
  return state;
}

std::string Where(const char* section, const char* key) { return std::string(section) + "\n" + key; }

void Bad(const char* section, const char* key, const std::string& text, const std::string& def,
         const char* why = nullptr) {
  State& s = Current();
  if (!s.bad.insert(Where(section, key)).second) return;
  std::string line = "[";
  line.append(section).append("] ").append(key).append("=").append(text);
  line.append(platform::LanguageText("  (既定値 ", "  (default ")).append(def).append(")");
  if (why) line.append("  ").append(why);
  s.problems.push_back(std::move(line));
}

std::string Trim(const std::string& t) {
  size_t b = t.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return t.substr(b, t.find_last_not_of(" \t") - b + 1);
}

// The profile integer syntax, whole: optional sign, then decimal or 0x hex;
// a decimal may carry a fraction, which the integer reader drops.
bool IsInteger(const std::string& t) {
  size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
  const bool hex = t.size() > i + 1 && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X');
  if (hex) i += 2;
  const size_t digits = i;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (!((c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))))) break;
  }
  if (i == digits) return false;
  if (!hex && i < t.size() && t[i] == '.')
    for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9';) ++i;
  return i == t.size();
}

bool Passes(double v, RealCheck check) {
  if (!std::isfinite(v)) return false;
  switch (check) {
    case RealCheck::Finite: return true;
    case RealCheck::Positive: return v > 0;
    case RealCheck::NonNegative: return v >= 0;
    case RealCheck::FieldOfView: return v > 0 && v < 180;
    case RealCheck::DepthRange: return v >= 0 && v <= 1;
    case RealCheck::Shininess: return v >= 0 && v <= 128;
  }
  return true;
}

// The file has always held reals with two decimals; where those lose
// something, or take more digits than the value needs (1e300 in hundreds of
// them), the fewest digits that keep the value instead.
template <typename T>
std::string ExactText(T value) {
  const std::string fewest = NumberText(value, std::is_same_v<T, float>);
  const std::string fixed = platform::FormatNumber("%.2f", value);
  if (fixed.size() <= fewest.size() + 3 && static_cast<T>(platform::ParseNumber(fixed.c_str())) == value)
    return fixed;
  return fewest;
}

std::optional<std::string> Value(const char* section, const char* key) {
  Session s;
  return Current().file->Get(section, key);
}

// What a number read or written stands for: equal texts, equal values.
std::string Canon(double value) { return NumberText(value); }

// The user's line stays while it stands for `value` (see
// platform/base/takenvalues.h): a refused word, digits or a form of the
// user's own.
void Write(const char* section, const char* key, const std::string& text, const std::string& value) {
  Session s;
  Current().file->Put(section, key, text, value);
}

double ReadChecked(const char* section, const char* key, double def, RealCheck check, bool asFloat) {
  auto text = Value(section, key);
  if (!text) return def;
  const std::optional<double> v = platform::ReadNumberWord(Trim(*text));
  // Beyond the float range OpenGL would be handed an infinity.
  const bool fits = v && (!asFloat || std::fabs(*v) <= std::numeric_limits<float>::max());
  if (fits && Passes(*v, check)) return *v;
  Bad(section, key, *text, NumberText(def));
  return def;
}

void ShowOnce(State& s) {
  std::string text;
  if (!s.fault.empty() || !s.problems.empty()) {
    text = (s.fault.empty() ? std::string(STRM3D_INI) : s.fault) + "\n";
    for (const std::string& p : s.problems) text += p + "\n";
    if (!s.bad.empty())
      text += platform::LanguageText("この値は使えないため既定値を使います.",
                                     "These values cannot be used: their defaults are in force.");
  }
  if (s.holdBack) return;
  if (!text.empty() && text != s.lastShown) MessageBox(nullptr, text.c_str(), "stream 3d", MB_OK | MB_ICONEXCLAMATION);
  s.lastShown = text;
}

}  // namespace

void Took(const char* section, const char* key, const std::string& value) {
  Session s;
  Current().file->Took(section, key, value);
}

Session::Session() {
  State& s = Current();
  if (s.depth++ > 0) return;
  s.file = std::make_unique<platform::ProfileFile>(STRM3D_INI);
  s.bad.clear();
  s.problems.clear();
  s.fault.clear();
  if (s.file->Status() != platform::ReadError::None)
    s.fault = platform::ReadErrorText(STRM3D_INI, s.file->Status(), platform::kParameterFileLimit);
}

Session::~Session() {
  State& s = Current();
  if (--s.depth > 0) return;
  // A file that was not read is left alone; its defaults are in force.
  if (s.file->Status() == platform::ReadError::None && !s.file->Save())
    s.fault = platform::SaveFailureText(STRM3D_INI, s.file->SaveError());
  s.file.reset();
  ShowOnce(s);
}

HoldBackBox::HoldBackBox() { ++Current().holdBack; }
HoldBackBox::~HoldBackBox() { --Current().holdBack; }

std::string NumberText(double value, bool asFloat) {
  // Plain digits while they stay short; very large and very small values
  // with an exponent.
  char text[32];
  auto write = [&](auto... format) {
    return asFloat ? std::to_chars(text, text + sizeof text, static_cast<float>(value), format...)
                   : std::to_chars(text, text + sizeof text, value, format...);
  };
  std::to_chars_result r = write(std::chars_format::fixed);
  if (r.ec != std::errc()) r = write();
  return std::string(text, r.ptr);
}

void Refuse(const char* section, const char* key, double def, const char* why) {
  if (auto text = Value(section, key)) Bad(section, key, *text, NumberText(def), why);
  Took(section, key, Canon(def));
}

namespace {

int32_t IntOf(const char* section, const char* key, int def, std::initializer_list<int32_t> allowed) {
  auto text = Value(section, key);
  if (!text) return def;
  const std::string t = Trim(*text);
  const std::optional<UINT> word = IsInteger(t) ? platform::ProfileInt(t.c_str()) : std::nullopt;
  if (word) {
    const int32_t v = static_cast<int32_t>(*word);
    if (allowed.size() == 0) return v;
    for (int32_t a : allowed)
      if (a == v) return v;
  }
  Bad(section, key, *text, std::to_string(def));
  return def;
}

}  // namespace

int32_t ReadInt(const char* section, const char* key, int def, std::initializer_list<int32_t> allowed) {
  if (auto it = Current().given.find(Where(section, key)); it != Current().given.end()) def = it->second;
  const int32_t v = IntOf(section, key, def, allowed);
  Took(section, key, Canon(v));
  return v;
}

void WriteInt(const char* section, const char* key, long long value) {
  Write(section, key, std::to_string(value), Canon(static_cast<double>(value)));
}

bool WriteGiven(const char* section, const char* key, int32_t value) {
  Current().given[Where(section, key)] = value;
  return WritePrivateProfileString(section, key, std::to_string(value).c_str(), STRM3D_INI) != FALSE;
}

double ReadReal(const char* section, const char* key, double def, RealCheck check) {
  const double v = ReadChecked(section, key, def, check, false);
  Took(section, key, Canon(v));
  return v;
}

float ReadFloat(const char* section, const char* key, double def, RealCheck check) {
  const float v = static_cast<float>(ReadChecked(section, key, def, check, true));
  Took(section, key, Canon(v));
  return v;
}

void WriteReal(const char* section, const char* key, double value) {
  Write(section, key, ExactText(value), Canon(value));
}

void WriteFloat(const char* section, const char* key, float value) {
  Write(section, key, ExactText(value), Canon(value));
}

void WriteWhole(const char* section, const char* key, double value) {
  if (value == std::trunc(value) && value == Truncate(value))
    WriteInt(section, key, Truncate(value));
  else
    WriteReal(section, key, value);
}

void ReadFloats(const char* section, const char* name, float* values, const double* defaults, int n,
                RealCheck check) {
  auto key = [name](int i) { return std::string(name) + "[" + std::to_string(i) + "]"; };
  for (int i = 0; i < n; ++i) values[i] = ReadFloat(section, key(i).c_str(), defaults[i], check);
  for (int i = 0; i < n; ++i) WriteFloat(section, key(i).c_str(), values[i]);
}

int32_t Truncate(double value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value);
}

uint16_t ReadWord(const char* section, const char* key, int def, int min, int max) {
  uint16_t v = static_cast<uint16_t>(static_cast<uint32_t>(ReadInt(section, key, def)) & 0xFFFFu);
  if (min < max && (v < min || v > max)) {
    Bad(section, key, Value(section, key).value_or(""), std::to_string(def));
    v = static_cast<uint16_t>(def);
  }
  Took(section, key, Canon(v));
  return v;
}

std::string ReadText(const char* section, const char* key, const char* def) {
  auto text = Value(section, key);
  return text ? *text : std::string(def);
}

void WriteText(const char* section, const char* key, const char* value) { Write(section, key, value, value); }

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
