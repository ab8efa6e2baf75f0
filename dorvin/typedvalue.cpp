/*
 * Yields a number only when the field was modified and its text, without surrounding blanks,
 * parses completely to a finite value.
 */
#include "dorvin/typedvalue.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/owl/control.h"

std::optional<double> TypedValue(TEdit* field) {
  if (!field || !field->HWindow || !field->IsModified()) return std::nullopt;
  std::string text = field->GetText();
  size_t first = text.find_first_not_of(" \t");
  size_t last = text.find_last_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // "+-5" keeps its plus and is refused; without the second test it would pass as -5.
  if (*begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;  // from_chars takes no plus sign
  double value = 0;
  auto [stop, error] = std::from_chars(begin, end, value);
  // The stop test refuses "3x"; from_chars accepts "inf" and "nan", so isfinite must refuse those.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}
