#include "rbmain/settings.h"

#include <cstring>
#include <string>

#include "diagnostics/harlic.h"
#include "ogl/inifile.h"
#include "platform/base/files.h"
#include "platform/base/numtext.h"
#include "platform/base/takenvalues.h"
#include "platform/window/window.h"
#include "rbmain/settings_io.h"
#include "rbmain/settings_keys.h"
#include "sstr/keyedsave.h"
#include "sstr/numtext.h"
#include "sstr/sstr.h"
#include "sstr/vsstr.h"

namespace {

using R = SettingsRecord;
constexpr const char* kSrc = "rbmain\\settings";

template <typename V>
V Vector(double x, double y, double z, double t) {
  V v;
  v.x = x;
  v.y = y;
  v.z = z;
  v.t = t;
  return v;
}

template <typename V>
V DefaultVector(const SettingKey& k) {
  return Vector<V>(k.def[0], k.def[1], k.def[2], k.def[3]);
}

void CopyText(char* field, const char* text) {
  std::strncpy(field, text, SETTINGS_TEXT_SIZE - 1);
  field[SETTINGS_TEXT_SIZE - 1] = '\0';
}

void StoreDefault(R& r, const SettingKey& k) {
  switch (k.kind) {
    case SettingKind::Int:
    case SettingKind::Long:
      r.*std::get<int32_t R::*>(k.field) = static_cast<int32_t>(k.def[0]);
      break;
    case SettingKind::ULong:
    case SettingKind::Colour:
      r.*std::get<uint32_t R::*>(k.field) = static_cast<uint32_t>(k.def[0]);
      break;
    case SettingKind::Real:
      r.*std::get<double R::*>(k.field) = k.def[0];
      break;
    case SettingKind::Vctr3:
      r.*std::get<vctr3 R::*>(k.field) = DefaultVector<vctr3>(k);
      break;
    case SettingKind::Vctri:
      r.*std::get<vctri R::*>(k.field) = DefaultVector<vctri>(k);
      break;
    case SettingKind::Text:
      CopyText(r.*std::get<char (R::*)[SETTINGS_TEXT_SIZE]>(k.field), k.text);
      break;
  }
}

void StoreDefaults(R& r) {
  for (const SettingKey& k : SettingKeys()) StoreDefault(r, k);
}

// Every word is read through a 32-bit reader, so a number that does not fit
// its field keeps the default instead of wrapping. Colours are Windows colour
// values carried by the signed reader.
template <typename Field, typename Read>
void ReadInto(std::istream& f, const char* file, const SettingKey& k, Field& field) {
  Read v{};
  GetData(f, file, k.name, v, static_cast<Read>(static_cast<Field>(k.def[0])), static_cast<Read>(k.min),
          static_cast<Read>(k.max));
  field = static_cast<Field>(v);
}

template <typename V, typename Reader>
void ReadVector(std::istream& f, const char* file, const SettingKey& k, V& field, Reader reader) {
  // The fourth component of a point (1 by default) is a point's weight; that
  // of the others (a window's height, a pillar's length) carries no range:
  // equal bounds leave it untested.
  const bool point = k.def[3] == 1;
  reader(f, file, k.name, field, DefaultVector<V>(k),
         Vector<V>(k.min, k.min, k.min, point ? quenda::kPointWeightMin : 0),
         Vector<V>(k.max, k.max, k.max, point ? quenda::kPointWeightMax : 0));
}

void ReadKey(std::istream& f, const char* file, const SettingKey& k, R& r, settings_io::TextsNotHeld& unheld) {
  switch (k.kind) {
    case SettingKind::Int:
    case SettingKind::Long:
      ReadInto<int32_t, int32_t>(f, file, k, r.*std::get<int32_t R::*>(k.field));
      break;
    case SettingKind::Colour:
      ReadInto<uint32_t, int32_t>(f, file, k, r.*std::get<uint32_t R::*>(k.field));
      break;
    case SettingKind::ULong:
      ReadInto<uint32_t, uint32_t>(f, file, k, r.*std::get<uint32_t R::*>(k.field));
      break;
    case SettingKind::Real:
      GetData(f, file, k.name, r.*std::get<double R::*>(k.field), k.def[0], k.min, k.max);
      break;
    case SettingKind::Vctr3:
      ReadVector(f, file, k, r.*std::get<vctr3 R::*>(k.field), getdata_v);
      break;
    case SettingKind::Vctri:
      ReadVector(f, file, k, r.*std::get<vctri R::*>(k.field), getdata_i);
      break;
    case SettingKind::Text: {
      // A text is the rest of its line: a path or name may hold blanks.
      std::string text;
      GetRestOfLine(f, file, k.name, text, k.text);
      unheld.Take(k.name, text, r.*std::get<char (R::*)[SETTINGS_TEXT_SIZE]>(k.field), SETTINGS_TEXT_SIZE, k.text);
      break;
    }
  }
}

// A value as the file holds it; reals in the fewest digits that read back
// as the same number.
std::string ValueText(const SettingKey& k, const R& r) {
  switch (k.kind) {
    case SettingKind::Int:
    case SettingKind::Long:
      return std::to_string(r.*std::get<int32_t R::*>(k.field));
    case SettingKind::Colour:
      return std::to_string(static_cast<int32_t>(r.*std::get<uint32_t R::*>(k.field)));
    case SettingKind::ULong:
      return std::to_string(r.*std::get<uint32_t R::*>(k.field));
    case SettingKind::Real:
      return platform::ExactNumberText(r.*std::get<double R::*>(k.field));
    case SettingKind::Vctr3:
      return quenda::Text(r.*std::get<vctr3 R::*>(k.field));
    case SettingKind::Vctri:
      return quenda::Text(r.*std::get<vctri R::*>(k.field));
    case SettingKind::Text:
      return r.*std::get<char (R::*)[SETTINGS_TEXT_SIZE]>(k.field);
  }
  return {};
}

// The file is read group by group: the switches, counts, identifiers, flags
// and colours, then the texts, the real numbers and last the vectors.
int LoadGroup(SettingKind kind) {
  switch (kind) {
    case SettingKind::Text:
      return 1;
    case SettingKind::Real:
      return 2;
    case SettingKind::Vctr3:
    case SettingKind::Vctri:
      return 3;
    default:
      return 0;
  }
}

void Progress(const R& r) {
  if (r.ProgressWnd) SendMessage(r.ProgressWnd, SETTINGS_PROGRESS_MESSAGE, 0, 0);
}

}  // namespace

SettingsRecord& GetSettings() {
  static SettingsRecord record = [] {
    SettingsRecord r{};
    StoreDefaults(r);
    r.ProgressWnd = nullptr;
    return r;
  }();
  return record;
}

BOOL WriteShadingProfile() {
  // 2305 is the OpenGL value of counter-clockwise front faces.
  return strm3d::WriteGiven("SHADING", "FrontFace", 2305) ? TRUE : FALSE;
}

BOOL SetDefaultSettings(SettingsRecord& r) {
  StoreDefaults(r);
  return WriteShadingProfile();
}

int LoadInit(SettingsRecord& r, const char* fileName) {
  if (!HARLIC_CHECK(fileName, kSrc)) return 1;
  auto in = settings_io::OpenForLoad(
      fileName, "LoadInit() 初期データファイルが見つかりません.\n内部デフォルトデータを使用します.");
  if (!in) return 1;
  settings_io::TextsNotHeld unheld;
  for (int group = 0; group < 4; ++group) {
    for (const SettingKey& k : SettingKeys()) {
      if (LoadGroup(k.kind) != group) continue;
      ReadKey(*in, fileName, k, r, unheld);
      Progress(r);
    }
  }
  unheld.Tell(fileName);
  // What each key stands for now, read, refused or skipped: its line stays
  // as the user wrote it until the value is set anew.
  platform::TakenValues taken(fileName);
  for (const SettingKey& k : SettingKeys()) taken.Take("", k.name, ValueText(k, r));
  return in->bad() ? 1 : 0;
}

int SaveInit(SettingsRecord& r, const char* fileName) {
  if (!HARLIC_CHECK(fileName, kSrc)) return 1;
  quenda::KeyedSave save(fileName, std::string("InitialFile ") + fileName);
  for (const SettingKey& k : SettingKeys()) save.Put(k.name, ValueText(k, r));
  return settings_io::Save(save, fileName) ? 0 : 1;
}

