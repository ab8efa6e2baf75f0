// Menus: a tree of items behind HMENU handles, built from the menu tables of
// owl/resource.h. A frame window shows its menu in a Qt menu bar and runs the
// command enablers of a popup's items when the popup opens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/windef.h"
#include "platform/owl/resource.h"

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_SEPARATOR = 0x0800;

HMENU LoadMenu(HINSTANCE instance, const char* name);
HMENU LoadMenuA(HINSTANCE instance, const char* name);
HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
BOOL AppendMenu(HMENU menu, UINT flags, uintptr_t idOrPopup, const char* text);
BOOL AppendMenuA(HMENU menu, UINT flags, uintptr_t idOrPopup, const char* text);
// Removes the item (a popup with its items).
BOOL DeleteMenu(HMENU menu, UINT item, UINT flags);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int pos);
HMENU GetSubMenu(HMENU menu, int pos);
// MF_CHECKED / MF_GRAYED / MF_DISABLED / MF_SEPARATOR bits of an item (for a
// popup: MF_POPUP and its item count in the high byte); 0xFFFFFFFF when the
// item does not exist. By command, the search covers every popup.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuString(HMENU menu, UINT item, char* text, int max, UINT flags);
UINT EnableMenuItem(HMENU menu, UINT item, UINT enable);  // old state or 0xFFFFFFFF
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);   // old state or 0xFFFFFFFF

namespace owl {

struct MenuNode;

// One menu or popup.
struct Menu {
  struct Item {
    UINT Id = 0;
    std::string Text;
    UINT Flags = 0;  // MF_GRAYED, MF_CHECKED, MF_SEPARATOR, MF_POPUP, MF_MENUBREAK
    // The program checks this item at times, so it shows a check box; a
    // plain command never does.
    bool Checkable = false;
    std::unique_ptr<Menu> Popup;
  };
  HMENU Handle = nullptr;
  std::vector<Item> Items;
  unsigned Revision = 0;  // raised by every change, so views know to resync

  Menu();
  ~Menu();
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;
  // The item with the command id anywhere below, or null.
  Item* FindCommand(UINT id);
};

Menu* MenuOf(HMENU menu);
// A new menu built from a menu table.
HMENU BuildMenu(const std::vector<MenuEntry>& entries);
// Every command id of the menu and its popups, in menu order.
std::vector<UINT> MenuCommands(HMENU menu);

}  // namespace owl
