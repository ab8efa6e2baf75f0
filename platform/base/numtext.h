// Numbers as files and fields hold them: the decimal point, whatever the
// desktop's language. The C library formats and reads numbers in the
// process's locale (a German desktop gives "3,14" and reads "0.5" as 0), so
// these run the C calls in the "C" locale on the calling thread only.
// Header only, so that every library may use it without linking more.
#pragma once

#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class CNumbers {
 public:
  CNumbers() : old_(Locale() ? uselocale(Locale()) : nullptr) {}
  ~CNumbers() {
    if (old_) uselocale(old_);
  }
  CNumbers(const CNumbers&) = delete;
  CNumbers& operator=(const CNumbers&) = delete;

 private:
  static locale_t Locale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
  }
  locale_t old_;
};

// snprintf in the "C" notation.
inline int FormatC(char* buffer, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
inline int FormatC(char* buffer, std::size_t size, const char* format, ...) {
  CNumbers c;
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(buffer, size, format, args);
  va_end(args);
  return n;
}

// One number in a printf format of one conversion, as a string.
inline std::string FormatNumber(const char* format, double value) {
  char buffer[512];
  int n = FormatC(buffer, sizeof buffer, format, value);
  if (n < 0) return {};
  return std::string(buffer, static_cast<std::size_t>(n) < sizeof buffer ? static_cast<std::size_t>(n)
                                                                            : sizeof buffer - 1);
}

// The fewest digits that read back as the value, laid out as "%g" lays
// them out (0.3, 3000, 1e-05, 1.23456789e+08): what a settings file holds
// of a real number the program sets.
inline std::string ExactNumberText(double value) {
  char buffer[32];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
  return std::string(buffer, r.ptr);
}

// strtod in the "C" notation: the longest leading number; *end (when given)
// is where it stopped, text itself when there was none.
inline double ParseNumber(const char* text, const char** end = nullptr) {
  CNumbers c;
  char* stop = nullptr;
  double v = std::strtod(text, &stop);
  if (end) *end = stop;
  return v;
}

// Where a decimal number's sign stands: files write the point alone;
// fields also take the comma many desktops write.
enum class DecimalSign { Point, PointOrComma };

// The one reading of a real number's word, in a file or a field: the whole
// word is one decimal number (optional sign, digits with an optional
// fraction, optional exponent) that is finite as a double, or the word holds
// none. Never hexadecimal, "inf" or "nan", never a number cut from a longer
// word ("0,5" in a file, "12abc", "-5.5.5", "1e", "1e400").
inline std::optional<double> ReadNumberWord(std::string_view word, DecimalSign decimal = DecimalSign::Point) {
  std::string t(word);
  std::size_t i = 0;
  auto sign = [&] {
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  };
  auto digits = [&] {
    const std::size_t from = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i - from;
  };
  sign();
  std::size_t mantissa = digits();
  if (i < t.size() && (t[i] == '.' || (t[i] == ',' && decimal == DecimalSign::PointOrComma))) {
    t[i++] = '.';
    mantissa += digits();
  }
  if (mantissa == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    sign();
    if (digits() == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  const char* end = nullptr;
  const double v = ParseNumber(t.c_str(), &end);
  if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The whole word is one decimal integer with an optional sign, or it holds
// none (also when it lies beyond a long long). The caller checks the range.
inline std::optional<long long> ReadIntegerWord(std::string_view word) {
  std::size_t i = 0;
  const bool negative = !word.empty() && word[0] == '-';
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) ++i;
  if (i == word.size()) return std::nullopt;
  // Counted as a negative number, which reaches one further.
  long long v = 0;
  constexpr long long kLowest = std::numeric_limits<long long>::min();
  for (; i < word.size(); ++i) {
    if (word[i] < '0' || word[i] > '9') return std::nullopt;
    const int d = word[i] - '0';
    if (v < (kLowest + d) / 10) return std::nullopt;
    v = v * 10 - d;
  }
  if (negative) return v;
  if (v == kLowest) return std::nullopt;
  return -v;
}

// A number as a user types it into a field: the whole text, blanks around
// it aside, is one number of ReadNumberWord, its decimal sign a point or a
// comma ("250,5" is 250.5, "2,5e2" 250). "1.234,5", "12abc", "-", "1e" and a
// number beyond a double hold none, so no part of a text is ever taken for
// the whole.
inline std::optional<double> ReadTypedNumber(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  return ReadNumberWord(text.substr(first, text.find_last_not_of(" \t") + 1 - first), DecimalSign::PointOrComma);
}

}  // namespace platform
