// "Duror.ini" and "inifiles.ini": the input read as each, saved, read again
// and saved again. Every value read lies in its key's range, every text is
// terminated, and the second save writes what the first wrote.
#include <cmath>
#include <cstring>
#include <type_traits>
#include <variant>

#include "platform/testing/fuzzkit.h"
#include "rbmain/settings.h"
#include "rbmain/settings_filelist.h"
#include "rbmain/settings_keys.h"
#include "sstr/vsstr.h"

namespace {

using robotfuzz::Check;

// A key whose min equals its max has no range, so any value passes: 0 and 0 accept 5000. With a
// real range NaN fails, since both comparisons are false.
bool InRange(double v, const SettingKey& k) { return k.min == k.max || (v >= k.min && v <= k.max); }

void CheckRecord(const SettingsRecord& r) {
  for (const SettingKey& k : SettingKeys()) {
    // The key table holds pointers to members of different types, and visit compiles the lambda
    // once for each. T is the member's type without reference and const, so a text keeps its array
    // size in the test below.
    std::visit(
        [&](auto field) {
          using T = std::remove_cvref_t<decltype(r.*field)>;
          const auto& v = r.*field;
          if constexpr (std::is_same_v<T, char[SETTINGS_TEXT_SIZE]>) {
            // The search stays within the array, so a lost terminator is found without reading
            // past the end.
            Check(std::memchr(v, 0, SETTINGS_TEXT_SIZE) != nullptr, "settings text terminated", k.name);
          } else if constexpr (std::is_arithmetic_v<T>) {
            Check(std::isfinite(static_cast<double>(v)), "settings number finite", k.name);
            // A colour only has to be finite; its key's range is not applied to it.
            if (k.kind != SettingKind::Colour) Check(InRange(static_cast<double>(v), k), "settings value in range", k.name);
          } else {
            Check(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z), "settings vector finite", k.name);
            Check(InRange(v.x, k) && InRange(v.y, k) && InRange(v.z, k), "settings vector in range", k.name);
            // A point's weight (1 by default) stays near 1.
            if (k.def[3] == 1)
              Check(v.t > quenda::kPointWeightMin && v.t < quenda::kPointWeightMax, "point weight in range", k.name);
          }
        },
        k.field);
  }
}

void Settings(const std::string& input) {
  SettingsRecord r;
  // Both records start from the same defaults, so a key that LoadInit does not set holds the same
  // value in each.
  SetDefaultSettings(r);
  LoadInit(r, input.c_str());
  CheckRecord(r);
  SaveInit(r, "Duror.ini");
  // The text is kept in memory because the second save goes to the same file name.
  const std::string first = robotfuzz::ReadBytes("Duror.ini");
  SettingsRecord again;
  SetDefaultSettings(again);
  LoadInit(again, "Duror.ini");
  CheckRecord(again);
  SaveInit(again, "Duror.ini");
  Check(robotfuzz::ReadBytes("Duror.ini") == first, "Duror.ini: save, load, save gives the same text");
}

void FileList(const std::string& input) {
  FileNameList list;
  ResetFileNameList(list);
  LoadFileNameList(list, input.c_str());
  // Termination is checked before the entries are used as C strings by strcmp and the message
  // below.
  for (const char* entry : list.Entry)
    Check(std::memchr(entry, 0, FILE_NAME_LIST_TEXT_SIZE) != nullptr, "file list entry terminated");
  SaveFileNameList(list, "inifiles.ini");
  const std::string first = robotfuzz::ReadBytes("inifiles.ini");
  FileNameList again;
  ResetFileNameList(again);
  LoadFileNameList(again, "inifiles.ini");
  // Comparing the two files alone would miss an entry lost in the first save, as both files would
  // then lack it. Comparing the entries finds it and names the text.
  for (int i = 0; i < FILE_NAME_LIST_ENTRIES; ++i)
    Check(std::strcmp(again[i], list[i]) == 0, "file list entry reads back",
          std::string("[") + list[i] + "] came back as [" + again[i] + "]");
  SaveFileNameList(again, "inifiles.ini");
  Check(robotfuzz::ReadBytes("inifiles.ini") == first, "inifiles.ini: save, load, save gives the same text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The input has a file name of its own, so the saves in Settings leave it whole for FileList to
  // read.
  const std::string input = robotfuzz::WriteInput("input.ini", robotfuzz::Begin(data, size));
  Settings(input);
  FileList(input);
  return 0;
}
