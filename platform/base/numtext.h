// Numbers as files and fields hold them: the decimal point, whatever the
// desktop's language. The C library formats and reads numbers in the
// process's locale (a German desktop gives "3,14" and reads "0.5" as 0), so
// these run the C calls in the "C" locale on the calling thread only.
// Header only, so that every library may use it without linking more.
#pragma once

#include <locale.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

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

// strtod in the "C" notation: the longest leading number; *end (when given)
// is where it stopped, text itself when there was none.
inline double ParseNumber(const char* text, const char** end = nullptr) {
  CNumbers c;
  char* stop = nullptr;
  double v = std::strtod(text, &stop);
  if (end) *end = stop;
  return v;
}

// A number as a user types it into a field: as ParseNumber, but a comma
// standing where the decimal point would (digits, the comma, a digit) is
// taken as the decimal sign, as many desktops write it: "250,5" is 250.5,
// never 250.
inline double ParseTypedNumber(const char* text, const char** end = nullptr) {
  const char* stop = text;
  double v = ParseNumber(text, &stop);
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const std::string before(text, stop);
  if (*stop == ',' && digit(stop[1]) && stop > text && digit(stop[-1]) &&
      before.find_first_of(".eExX") == std::string::npos) {
    std::string typed(text);
    typed[before.size()] = '.';
    const char* stop2 = nullptr;
    v = ParseNumber(typed.c_str(), &stop2);
    stop = text + (stop2 - typed.c_str());
  }
  if (end) *end = stop;
  return v;
}

}  // namespace platform
