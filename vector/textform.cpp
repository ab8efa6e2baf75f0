/*
 * Writes doubles in the shortest form that reads back to the same value, and reads runs of
 * whitespace-separated numbers.
 */
#include "vector/textform.h"

#include <charconv>
#include <istream>
#include <ostream>

namespace vectortext {

void WriteNumber(std::ostream& out, double value) {
  // The longest shortest form of a double has 24 characters, so 32 suffice; no terminator is
  // added.
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  out.write(buf, res.ptr - buf);
}

bool ReadNumbers(std::istream& in, double* values, int count) {
  for (int i = 0; i < count; ++i) {
    // Earlier entries are already overwritten at this point, so callers that must keep their old
    // values read into a temporary.
    if (!(in >> values[i])) return false;
  }
  return true;
}

}  // namespace vectortext
