// Resources as data tables: dialog templates, menus, accelerators, strings,
// icons and button faces. The program registers its tables at start-up (or
// from static registrars) and the class library builds widgets from them.
//
// A dialog template is a caption, a font and a list of items, each with an
// id, a kind, a text, the group box it sits in (0: the dialog itself) and a
// cell of that group's grid (row, column, spans). There is no geometry: the
// layer lays the grid out.
//
//   owl::DialogTemplate t{"Walk", "標準ゴシック", 9, {
//       {101, owl::Ctl::GroupBox, "Mode", 0, 0, 0},
//       {102, owl::Ctl::Radio, "Timer", 101, 0, 0},
//       {103, owl::Ctl::Radio, "Mass point", 101, 1, 0},
//       {104, owl::Ctl::Edit, "", 0, 1, 0},
//       {IDOK, owl::Ctl::DefButton, "OK", 0, 2, 0}}};
//   owl::RegisterDialog(22000, t);
//
// A menu is a list of items, each with its popup path ("ﾌｧｲﾙ(&F)/編集(&E)",
// components separated by '/'), its command id and its text; id 0 with an
// empty text is a separator. Popups appear in the order their first item
// does.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/windef.h"

// Integer resource names travel as small pointer values.
inline const char* MAKEINTRESOURCE(int id) {
  return reinterpret_cast<const char*>(static_cast<uintptr_t>(static_cast<uint16_t>(id)));
}
inline bool IS_INTRESOURCE(const char* p) { return reinterpret_cast<uintptr_t>(p) <= 0xFFFF; }

// A numeric or named resource.
class TResId {
 public:
  TResId() = default;
  TResId(int id) : num_(id) {}  // NOLINT: converts as the system passes ids
  TResId(const char* name) {    // NOLINT
    if (IS_INTRESOURCE(name))
      num_ = static_cast<int>(reinterpret_cast<uintptr_t>(name));
    else
      name_ = name;
  }
  bool IsString() const { return !name_.empty(); }
  int GetInt() const { return num_; }
  const char* GetString() const { return name_.c_str(); }
  // "#123" or the upper-cased name: the table key.
  std::string Key() const;
  operator const char*() const { return IsString() ? name_.c_str() : MAKEINTRESOURCE(num_); }  // NOLINT

 private:
  int num_ = 0;
  std::string name_;
};

namespace owl {

// Kinds of dialog items.
enum class Ctl : uint8_t {
  Static,        // a label
  Edit,          // a one-line edit
  MultiEdit,     // a multi-line edit
  Button,        // a push button
  DefButton,     // the default push button
  CheckBox,
  Radio,         // radio button, exclusive within its group box
  GroupBox,      // a titled frame; items naming its id as group sit inside
  Shade,         // an untitled frame (a custom shade control); groups like a group box
  BitmapButton,  // a push button showing the face its text names
  ListBox,
  Gauge,         // a progress bar
};

struct DialogItem {
  int Id = -1;
  Ctl Kind = Ctl::Static;
  std::string Text;
  int Group = 0;
  int Row = 0;
  int Col = 0;
  int RowSpan = 1;
  int ColSpan = 1;
  int Chars = 0;  // width in characters (0: from the text)
  uint32_t Style = 0;
};

struct DialogTemplate {
  std::string Caption;
  std::string Font = "標準ゴシック";
  int PointSize = 9;
  std::vector<DialogItem> Items;
  uint32_t Style = 0;
};

// Menu item flags.
constexpr uint32_t MenuGrayed = 0x1;
constexpr uint32_t MenuChecked = 0x8;
constexpr uint32_t MenuBreak = 0x40;

struct MenuEntry {
  std::string Path;
  int Id = 0;
  std::string Text;
  uint32_t Flags = 0;
};

// One item of a menu kept in two languages: each language has its popup
// path and text; an empty text leaves the item out of that language's menu
// (a separator is id 0 with both texts "-").
struct BilingualMenuEntry {
  std::string PathJa;
  std::string PathEn;
  int Id = 0;
  std::string Ja;
  std::string En;
  uint32_t Flags = 0;
};

// Accelerator flags, as in a Win32 accelerator table.
constexpr uint8_t AccVirtKey = 0x01;
constexpr uint8_t AccShift = 0x04;
constexpr uint8_t AccControl = 0x08;
constexpr uint8_t AccAlt = 0x10;

struct AccelEntry {
  uint8_t Flags = AccVirtKey;
  uint16_t Key = 0;  // virtual key (with AccVirtKey) or character
  uint16_t Cmd = 0;
};

// A face's colour that follows the desktop's palette: ink in the buttons'
// text colour, paper the button's own face.
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

// A button face or icon drawn by the layer: a drawing's name (see
// IsDrawnFace), or a short glyph text on a colour.
struct Face {
  std::string Glyph;
  COLORREF Ink = CLR_DEFAULT;
  COLORREF Paper = CLR_DEFAULT;
};

void RegisterDialog(const TResId& id, DialogTemplate t);
void RegisterMenu(const TResId& id, std::vector<MenuEntry> entries);
// Registers the Japanese and the English menu of one bilingual table.
void RegisterMenus(const TResId& ja, const TResId& en, const std::vector<BilingualMenuEntry>& entries);
void RegisterAccelerators(const TResId& id, std::vector<AccelEntry> entries);
void RegisterString(UINT id, std::string text);
void RegisterStrings(const std::vector<std::pair<UINT, std::string>>& strings);
void RegisterFace(const TResId& id, Face face);  // bitmaps and icons share this table

const DialogTemplate* FindDialog(const TResId& id);
const std::vector<MenuEntry>* FindMenu(const TResId& id);
const std::vector<AccelEntry>* FindAccelerators(const TResId& id);
const std::string* FindString(UINT id);
const Face* FindFace(const TResId& id);
// Whether a face name is drawn by the layer: one of its drawings ("Up",
// "Stop", "RollLeft" ...) or a colour swatch "#RRGGBB".
bool IsDrawnFace(const std::string& name);
// Every registered dialog template, by its table key.
void ForEachDialog(const std::function<void(const std::string& key, const DialogTemplate&)>& visit);

}  // namespace owl

// A module holds resources. Every module of the process shares the one
// resource table, so a null module and the application find the same data.
class TModule {
 public:
  explicit TModule(const char* name = nullptr, HINSTANCE instance = nullptr);
  // A module of a library loaded by name (LoadLibrary) when shouldLoad;
  // GetInstance is null when it could not be loaded.
  TModule(const char* name, bool shouldLoad, bool mustLoad = false);
  virtual ~TModule();
  TModule(const TModule&) = delete;
  TModule& operator=(const TModule&) = delete;
  FARPROC GetProcAddress(const char* procName) const;
  HMENU LoadMenu(const TResId& id) const;
  const char* GetName() const { return name_.c_str(); }
  void SetName(const char* name) { name_ = name ? name : ""; }
  HINSTANCE GetInstance() const { return instance_; }
  operator HINSTANCE() const { return instance_; }  // NOLINT

  // Copies string id into the buffer (cut to size); answers the length, 0
  // when there is no such string.
  int LoadString(UINT id, char* buffer, int size) const;
  std::string LoadString(UINT id) const;
  bool HasDialog(const TResId& id) const { return owl::FindDialog(id) != nullptr; }

 private:
  std::string name_;
  HINSTANCE instance_;
  bool loaded_ = false;
};

// The module of the running program.
TModule* GetModule();

int LoadString(HINSTANCE instance, UINT id, char* buffer, int size);
int LoadStringA(HINSTANCE instance, UINT id, char* buffer, int size);
