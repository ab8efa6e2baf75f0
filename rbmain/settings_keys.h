// The one table of the settings keys: name, kind, field, default and range.
// Defaults, loading and saving all walk this table, so they cannot drift apart.
#pragma once

#include <span>
#include <variant>

#include "rbmain/settings.h"

// The kind of a key says how it is read and written: Int and Long are both
// signed 32-bit (they differ only in the type the key is documented with),
// ULong is unsigned 32-bit, Colour a COLORREF read and written like a Long.
enum class SettingKind { Int, Long, ULong, Colour, Real, Vctr3, Vctri, Text };

using SettingField =
    std::variant<int32_t SettingsRecord::*, uint32_t SettingsRecord::*, double SettingsRecord::*,
                 vctr3 SettingsRecord::*, vctri SettingsRecord::*, char (SettingsRecord::*)[SETTINGS_TEXT_SIZE]>;

struct SettingKey {
  const char* name;
  SettingKind kind;
  SettingField field;
  double def[4];       // a number's default in def[0]; a vector's x, y, z, t
  double min, max;     // equal bounds: no range test; for vectors the bounds of x, y and z
  const char* text = nullptr;  // the default of a text
};

// Every key in the declared order of the record (the order of the file).
std::span<const SettingKey> SettingKeys();

// The key of that name, letter for letter; null when there is none.
const SettingKey* FindSettingKey(const char* name);
