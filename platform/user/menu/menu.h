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

// Menu bar of a top-level window (its menu handle is kept in the window's id word).
// Lays the bar out for a window `width` pixels wide and answers its height (0 without a menu).
int menu_bar_layout(HWND hwnd, int width);
// Paints the bar into a window DC at `bar` (window coordinates; top edge of the bar area).
void menu_bar_paint(HWND hwnd, HDC window_dc, const RECT& bar);
// The bar item under a window-relative point, -1 when none.
int menu_bar_hit(HWND hwnd, POINT window_pt);

// Menu loop. From the bar of `hwnd` (mouse on item `start`, or keyboard from an
// access key / Alt / F10), or a floating popup. Answers the chosen command, 0 for none.
void menu_loop_bar_mouse(HWND hwnd, int start_item);
void menu_loop_bar_key(HWND hwnd, char access_key);
BOOL menu_loop_popup(HMENU hmenu, UINT flags, int x, int y, HWND owner);
bool menu_loop_active();

// The system menu items of a standard overlapped window.
HMENU menu_make_system(bool child);

}  // namespace w16
