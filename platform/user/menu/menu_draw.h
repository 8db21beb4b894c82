// Layout and painting of menus, shared by the bar, the popup windows and the loop.
#pragma once

#include "menu.h"

namespace w16 {

// Bitmap "handles" below the handle space that name the pictures a maximised MDI
// child puts into its frame's menu bar.
inline constexpr HBITMAP kMenuBitmapSystem = 1;
inline constexpr HBITMAP kMenuBitmapRestore = 2;

int menu_bar_layout_menu(HMENU h, int width);
void menu_bar_paint_menu(HMENU h, HDC dc, const RECT& bar);
// Lays a popup out (item rects in its client) and answers its window size.
SIZE menu_popup_layout(HMENU h);
void menu_popup_paint(HMENU h, HDC dc, const RECT& client);

void menu_register_popup_class();
// From the non-client area: a click on the bar (HTMENU) or the system-menu box (HTSYSMENU).
void menu_track_nc(HWND hwnd, int hit, POINT screen_pt);
// A window went away: its system menu copy is dropped.
void menu_window_gone(HWND hwnd);

}  // namespace w16
