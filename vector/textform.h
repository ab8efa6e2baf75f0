// Numbers in text: shortest exact form out, next number in.
#pragma once

#include <iosfwd>

namespace vectortext {

void WriteNumber(std::ostream& out, double value);
// Reads the next `count` numbers into `values`; false (failbit set) when one
// is missing or malformed.
bool ReadNumbers(std::istream& in, double* values, int count);

}  // namespace vectortext
