// The number a user has typed into a value field. Text still being typed
// ("-", "1e", "." or nothing) holds no number yet, so it must not reach the
// value the field edits.
#pragma once

#include <optional>

class TEdit;

// The field's number when the user changed it (its modified mark) and its
// text is one whole number in the decimal-point form, whatever the locale.
std::optional<double> TypedValue(TEdit* field);
