// Numbers as quenda's files and boxes hold them: the "C" notation whatever
// the process's locale, doubles in general format with 6 significant digits.
#pragma once

#include <locale>
#include <sstream>
#include <string>

namespace quenda {

template <class T>
std::string Text(const T& v) {
  std::ostringstream s;
  s.imbue(std::locale::classic());
  s << v;
  return s.str();
}

inline std::istringstream TextIn(const std::string& text) {
  std::istringstream s(text);
  s.imbue(std::locale::classic());
  return s;
}

}  // namespace quenda
