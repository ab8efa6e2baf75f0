/*
 * Keeps menus as trees of items and answers the Win32 menu calls on them. Handles resolve through
 * one table that each Menu joins when built and leaves when destroyed. A menu starts as a root in
 * a shared list; appending it to another as a popup moves its ownership into that item, so
 * destroying a root frees the whole tree below it. Calls that change items raise the revision of
 * the roots, by which a view learns that it must resync.
 */
#include "platform/owl/menu.h"

#include <cstring>

#include "platform/base/handles.h"

namespace owl {

namespace {

platform::HandleTable<Menu, HMENU>& Menus() {
  static platform::HandleTable<Menu, HMENU> table(platform::HandleKind::Menu);
  return table;
}

// Owned top-level menus; popups belong to their parent item.
std::vector<std::unique_ptr<Menu>>& Roots() {
  static std::vector<std::unique_ptr<Menu>> roots;
  return roots;
}

// The pointer leads into the menu's item vector, so it holds only until items are added or removed
// there. By position only this menu's own items count; by command the popups are searched too.
Menu::Item* ItemOf(HMENU menu, UINT item, UINT flags) {
  Menu* m = MenuOf(menu);
  if (!m) return nullptr;
  if (flags & MF_BYPOSITION) return item < m->Items.size() ? &m->Items[item] : nullptr;
  return m->FindCommand(item);
}

// Raises the revision of every root, so a menu bar holding a changed popup
// sees the change too.
void TouchAll() {
  for (auto& r : Roots()) ++r->Revision;
}

// Empty parts are dropped, so "File//Recent/" gives "File" and "Recent". An empty path gives no
// parts, which leaves the entry directly in the bar.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start < path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

void Collect(const Menu& m, std::vector<UINT>& out) {
  for (const Menu::Item& i : m.Items) {
    if (i.Popup)
      Collect(*i.Popup, out);
    else if (!(i.Flags & MF_SEPARATOR))
      out.push_back(i.Id);
  }
}

}  // namespace

// The table keeps this address, so a Menu has to stay where it was built; only its unique_ptr
// moves between owners, and the handle remains valid.
Menu::Menu() { Handle = Menus().Add(this); }
Menu::~Menu() { Menus().Remove(Handle); }

// Depth first in item order, so the first match wins when an id occurs twice. An item with a popup
// is never matched itself, and separators are skipped because their id is usually 0.
Menu::Item* Menu::FindCommand(UINT id) {
  for (Item& i : Items) {
    if (i.Popup) {
      if (Item* found = i.Popup->FindCommand(id)) return found;
    } else if (!(i.Flags & MF_SEPARATOR) && i.Id == id) {
      return &i;
    }
  }
  return nullptr;
}

Menu* MenuOf(HMENU menu) { return Menus().Find(menu); }

// Each entry walks down from the bar by its path, reusing popups of the same name and making those
// that lack. Two entries with path "File" therefore share one popup, placed where the first of
// them stood.
HMENU BuildMenu(const std::vector<MenuEntry>& entries) {
  HMENU bar = CreateMenu();
  for (const MenuEntry& e : entries) {
    Menu* at = MenuOf(bar);
    for (const std::string& name : SplitPath(e.Path)) {
      Menu::Item* popup = nullptr;
      for (Menu::Item& i : at->Items)
        if (i.Popup && i.Text == name) popup = &i;
      if (!popup) {
        Menu::Item item;
        item.Text = name;
        item.Flags = MF_POPUP;
        item.Popup = std::make_unique<Menu>();
        at->Items.push_back(std::move(item));
        // The pointer is taken after the push, which may have moved the items. It is used up
        // before anything else is added to this vector.
        popup = &at->Items.back();
      }
      at = popup->Popup.get();
    }
    Menu::Item item;
    item.Id = static_cast<UINT>(e.Id);
    item.Text = e.Text;
    // Both must be missing: an entry with id 0 and a text stays a normal item.
    if (e.Id == 0 && e.Text.empty()) item.Flags |= MF_SEPARATOR;
    if (e.Flags & MenuGrayed) item.Flags |= MF_GRAYED;
    if (e.Flags & MenuChecked) item.Flags |= MF_CHECKED;
    item.Checkable = (e.Flags & MenuChecked) != 0;
    if (e.Flags & MenuBreak) item.Flags |= MF_MENUBREAK;
    at->Items.push_back(std::move(item));
  }
  return bar;
}

std::vector<UINT> MenuCommands(HMENU menu) {
  std::vector<UINT> out;
  if (Menu* m = MenuOf(menu)) Collect(*m, out);
  return out;
}

}  // namespace owl

using owl::Menu;
using owl::MenuOf;

// Every call builds a fresh tree, so changes to one loaded menu don't show in another. The result
// is a root until DestroyMenu frees it or AppendMenu takes it in.
HMENU LoadMenu(HINSTANCE, const char* name) {
  const std::vector<owl::MenuEntry>* entries = owl::FindMenu(TResId(name));
  return entries ? owl::BuildMenu(*entries) : nullptr;
}

HMENU LoadMenuA(HINSTANCE instance, const char* name) { return LoadMenu(instance, name); }

HMENU CreateMenu() {
  owl::Roots().push_back(std::make_unique<Menu>());
  return owl::Roots().back()->Handle;
}

HMENU CreatePopupMenu() { return CreateMenu(); }

BOOL DestroyMenu(HMENU menu) {
  auto& roots = owl::Roots();
  for (auto it = roots.begin(); it != roots.end(); ++it) {
    if ((*it)->Handle == menu) {
      roots.erase(it);
      return TRUE;
    }
  }
  return FALSE;  // unknown, or a popup owned by its menu
}

BOOL IsMenu(HMENU menu) { return MenuOf(menu) != nullptr; }

BOOL AppendMenu(HMENU menu, UINT flags, uintptr_t idOrPopup, const char* text) {
  Menu* m = MenuOf(menu);
  if (!m) return FALSE;
  Menu::Item item;
  item.Flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP | MF_MENUBREAK);
  item.Text = text ? text : "";
  item.Checkable = (flags & MF_CHECKED) != 0;
  // Only a root can be attached. A handle that is unknown or already sits inside a menu finds no
  // match, and the call fails before the target has changed.
  if (flags & MF_POPUP) {
    HMENU sub = reinterpret_cast<HMENU>(idOrPopup);
    auto& roots = owl::Roots();
    for (auto it = roots.begin(); it != roots.end(); ++it) {
      if ((*it)->Handle == sub) {  // the popup moves into the menu
        item.Popup = std::move(*it);
        roots.erase(it);
        break;
      }
    }
    if (!item.Popup) return FALSE;
  } else {
    item.Id = static_cast<UINT>(idOrPopup);
  }
  m->Items.push_back(std::move(item));
  owl::TouchAll();
  return TRUE;
}

BOOL AppendMenuA(HMENU menu, UINT flags, uintptr_t idOrPopup, const char* text) {
  return AppendMenu(menu, flags, idOrPopup, text);
}

BOOL DeleteMenu(HMENU menu, UINT item, UINT flags) {
  Menu* m = MenuOf(menu);
  if (!m) return FALSE;
  if (flags & MF_BYPOSITION) {
    if (item >= m->Items.size()) return FALSE;
    // Erasing an item with a popup destroys that whole subtree, and its handles stop resolving.
    m->Items.erase(m->Items.begin() + item);
    owl::TouchAll();
    return TRUE;
  }
  // By command, as the search of the other calls: the popups too.
  for (size_t i = 0; i < m->Items.size(); ++i) {
    Menu::Item& it = m->Items[i];
    if (it.Popup) {
      if (DeleteMenu(it.Popup->Handle, item, flags)) return TRUE;
    } else if (!(it.Flags & MF_SEPARATOR) && it.Id == item) {
      // Going through the position branch keeps the erase and the revision change in one place.
      // The return matters too, as the erase invalidates the reference and shifts the later items.
      return DeleteMenu(menu, static_cast<UINT>(i), MF_BYPOSITION);
    }
  }
  return FALSE;
}

int GetMenuItemCount(HMENU menu) {
  Menu* m = MenuOf(menu);
  return m ? static_cast<int>(m->Items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int pos) {
  Menu* m = MenuOf(menu);
  if (!m || pos < 0 || pos >= static_cast<int>(m->Items.size())) return 0xFFFFFFFF;
  const Menu::Item& i = m->Items[pos];
  // A popup gives the same value as a position out of range; GetSubMenu tells the two apart.
  return i.Popup ? 0xFFFFFFFF : i.Id;
}

HMENU GetSubMenu(HMENU menu, int pos) {
  Menu* m = MenuOf(menu);
  if (!m || pos < 0 || pos >= static_cast<int>(m->Items.size())) return nullptr;
  const Menu::Item& i = m->Items[pos];
  return i.Popup ? i.Popup->Handle : nullptr;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  Menu::Item* i = owl::ItemOf(menu, item, flags);
  if (!i) return 0xFFFFFFFF;
  // A popup with 3 items and no other flags gives 0x0310: the count above, MF_POPUP in the low
  // byte.
  if (i->Popup) return (static_cast<UINT>(i->Popup->Items.size()) << 8) | (i->Flags & 0xFF);
  return i->Flags;
}

int GetMenuString(HMENU menu, UINT item, char* text, int max, UINT flags) {
  Menu::Item* i = owl::ItemOf(menu, item, flags);
  if (!i) return 0;
  // Without a buffer the answer is the full length, not counting the terminator, so a caller can
  // size one first.
  if (!text || max <= 0) return static_cast<int>(i->Text.size());
  // One place is kept for the terminator: "Open" with max 3 is stored as "Op" and returns 2.
  size_t n = std::min(i->Text.size(), static_cast<size_t>(max - 1));
  std::memcpy(text, i->Text.data(), n);
  text[n] = '\0';
  return static_cast<int>(n);
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  Menu::Item* i = owl::ItemOf(menu, item, enable & MF_BYPOSITION);
  if (!i) return 0xFFFFFFFF;
  UINT old = i->Flags & (MF_GRAYED | MF_DISABLED);
  i->Flags = (i->Flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  // Enablers may set the same state again and again; the revision rises only on a real change,
  // which spares the views a resync.
  if (old != (i->Flags & (MF_GRAYED | MF_DISABLED))) owl::TouchAll();
  return old;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
  Menu::Item* i = owl::ItemOf(menu, item, check & MF_BYPOSITION);
  if (!i) return 0xFFFFFFFF;
  UINT old = i->Flags & MF_CHECKED;
  const bool checkable = i->Checkable;
  i->Flags = (i->Flags & ~MF_CHECKED) | (check & MF_CHECKED);
  i->Checkable = true;
  // The first call on an item counts as a change even if it only unchecks: the item turns
  // checkable, and a view has to show that.
  if (old != (i->Flags & MF_CHECKED) || !checkable) owl::TouchAll();
  return old;
}
