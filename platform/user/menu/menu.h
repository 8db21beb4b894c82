// Menus inside USER: the record behind an HMENU, shared by the menu API, the
// menu bar in the non-client area, the menu loop and MDI.
#pragma once

#include <win16.h>

#include <string>
#include <vector>

namespace w16 {

struct MenuItem {
  UINT flags = 0;        // MF_ state and kind bits (MF_POPUP, MF_SEPARATOR, MF_CHECKED...)
  UINT id = 0;           // command; for a popup item the popup's HMENU
  std::string text;      // "&File\tCtrl+F"
  HBITMAP bitmap = 0;    // MF_BITMAP
  DWORD_PTR data = 0;    // MF_OWNERDRAW item data
  RECT rect{};           // laid out: bar items in window coordinates, popup items in the popup's client
};

struct Menu {
  bool popup = false;    // made by CreatePopupMenu (or a template's sub-menu)
  bool system = false;   // a window's system menu
  std::vector<MenuItem> items;
  int laid_out_width = -1;  // bar: the width the layout was made for
  int bar_height = 0;       // bar: the height of the last layout
};

Menu* menu_get(HMENU h);
HMENU menu_new(bool popup);
// Item lookup: by position in `h`, or by command anywhere in `h` and its popups.
// Answers the menu that holds the item and the item's index there.
bool menu_find(HMENU h, UINT item, UINT flags, HMENU* owner, int* index);
// The access key of a text ("&File" -> 'F', upper case), 0 when none.
char menu_access_key(const std::string& text);

// The bar item under a window-relative point of a window's menu bar, -1 when none.
int menu_bar_hit(HWND hwnd, POINT window_pt);

// The menu loop from the keyboard (an access key, or 0 for Alt / F10, ' ' for the
// system menu), and for TrackPopupMenu.
void menu_loop_bar_key(HWND hwnd, char access_key);
BOOL menu_loop_popup(HMENU hmenu, UINT flags, int x, int y, HWND owner);

// The system menu items of a standard overlapped window.
HMENU menu_make_system(bool child);

}  // namespace w16
