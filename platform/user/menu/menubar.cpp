// Menu layout and painting: the menu bar in a window's non-client area and the
// popup menu windows, plus the hooks the USER core calls for them.

#include <algorithm>
#include <cstring>

#include "menu.h"
#include "menu_draw.h"
#include "user_internal.h"

namespace w16 {

namespace {

// Measures and paints menu bars and popup windows, and hands the USER core the hooks through which
// it reaches them. Layout stores a rectangle in each item; painting and hit testing then read
// those rectangles, so layout has to come first. A bar's layout is cached by width in the Menu
// record, while a popup's is computed anew on each call. The hooks installed at the end pass on
// bar height, painting, tracking, keys and window destruction.
constexpr int kBarPad = 8;      // space left and right of a bar item's text
constexpr int kCheckWidth = 16;  // popup: column for the check mark
constexpr int kArrowWidth = 16;  // popup: column for the sub-menu arrow

// Screen DC for measuring without a window. It selects the same font as the paint functions, so
// measured widths fit the drawn text. The old font goes back before the DC is released.
struct TextDC {
  HDC dc;
  HGDIOBJ old;
  TextDC() {
    dc = GetDC(0);
    old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  }
  ~TextDC() {
    SelectObject(dc, old);
    ReleaseDC(0, dc);
  }
};

// Width of a text without its '&' prefixes.
int text_width(HDC dc, const std::string& s) {
  std::string plain;
  for (size_t i = 0; i < s.size(); ++i) {
    // Drops the '&' but keeps the character after it, so "a&&b" measures as "a&b". A lone '&' at
    // the end is counted as text.
    if (s[i] == '&' && i + 1 < s.size()) ++i;
    plain += s[i];
  }
  SIZE sz{0, 0};
  GetTextExtentPoint(dc, plain.c_str(), int(plain.size()), &sz);
  return sz.cx;
}

void split_tab(const std::string& s, std::string* left, std::string* right) {
  // Splits at the first tab only. Without one, t is npos and substr puts the whole text on the
  // left.
  size_t t = s.find('\t');
  *left = s.substr(0, t);
  *right = t == std::string::npos ? std::string() : s.substr(t + 1);
}

int bitmap_width(const MenuItem& it, int fallback) {
  // These two are marker values, not GDI objects, so there is no bitmap to ask for a size.
  if (it.bitmap == kMenuBitmapSystem || it.bitmap == kMenuBitmapRestore) return fallback;
  BITMAP bm{};
  if (GetObject(it.bitmap, sizeof bm, &bm)) return bm.bmWidth;
  return fallback;
}

void fill(HDC dc, const RECT& r, int color) { FillRect(dc, &r, user_sys_brush(color)); }

void draw_special_bitmap(HDC dc, const RECT& r, HBITMAP which, bool hilite) {
  // The document system-menu box and the restore button of a maximised MDI child.
  RECT b = r;
  InflateRect(&b, -1, -1);
  if (which == kMenuBitmapSystem) {
    fill(dc, b, hilite ? COLOR_HIGHLIGHT : COLOR_MENU);
    // A horizontal bar three pixels high, from one above the middle to one below it.
    RECT bar{int16_t(b.left + 3), int16_t((b.top + b.bottom) / 2 - 1), int16_t(b.right - 3),
             int16_t((b.top + b.bottom) / 2 + 2)};
    FillRect(dc, &bar, HBRUSH(GetStockObject(hilite ? WHITE_BRUSH : BLACK_BRUSH)));
    return;
  }
  fill(dc, b, COLOR_BTNFACE);
  FrameRect(dc, &b, HBRUSH(GetStockObject(BLACK_BRUSH)));
  HBRUSH text = user_sys_brush(COLOR_BTNTEXT);
  int cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
  for (int i = 0; i < 4; ++i) {  // up and down arrows
    // Row i is 2 * i + 1 pixels wide: 1, 3, 5, 7. The up arrow grows downwards from cy - 5 and the
    // down arrow upwards from cy + 4, which leaves a gap around the centre.
    RECT up{int16_t(cx - i), int16_t(cy - 5 + i), int16_t(cx + i + 1), int16_t(cy - 4 + i)};
    RECT dn{int16_t(cx - i), int16_t(cy + 4 - i), int16_t(cx + i + 1), int16_t(cy + 5 - i)};
    FillRect(dc, &up, text);
    FillRect(dc, &dn, text);
  }
}

void draw_check(HDC dc, int x, int y, COLORREF c) {
  // A check mark 7 pixels wide.
  static const int8_t pts[][2] = {{0, 3}, {1, 4}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}};
  for (auto& p : pts) {
    // Each point is drawn three pixels tall to give the stroke its weight.
    SetPixel(dc, x + p[0], y + p[1], c);
    SetPixel(dc, x + p[0], y + p[1] + 1, c);
    SetPixel(dc, x + p[0], y + p[1] + 2, c);
  }
}

void draw_arrow(HDC dc, int x, int y, COLORREF c) {
  // Draws columns from the tip leftwards: one pixel high at x + 3, seven high at x, so the arrow
  // points right.
  for (int i = 0; i < 4; ++i)
    for (int j = -i; j <= i; ++j) SetPixel(dc, x + 3 - i, y + j, c);
}

}  // namespace

int menu_bar_layout_menu(HMENU h, int width) {
  Menu* m = menu_get(h);
  if (!m) return 0;
  int row_h = GetSystemMetrics(SM_CYMENU);
  // Unchanged width means the stored rectangles still hold. Code that changes items must reset
  // laid_out_width, or the bar keeps its old positions.
  if (m->laid_out_width == width) return m->bar_height;
  TextDC t;
  int x = 0, y = 0, rows = 1;
  int help_from = -1;
  for (size_t i = 0; i < m->items.size(); ++i) {
    MenuItem& it = m->items[i];
    int w;
    // The two special pictures get 2 pixels more because draw_special_bitmap shrinks its box by
    // one on each side.
    if (it.flags & MF_BITMAP) w = bitmap_width(it, row_h) + ((it.bitmap == kMenuBitmapSystem || it.bitmap == kMenuBitmapRestore) ? 2 : 0);
    else if (it.flags & MF_SEPARATOR) w = kBarPad;
    else w = text_width(t.dc, it.text) + 2 * kBarPad;
    // In a bar 200 wide, items of 80 and 90 fill x to 170, so one of 60 starts a new row. The x >
    // 0 test keeps an item wider than the bar from wrapping away from an empty row.
    if ((it.flags & (MF_MENUBREAK | MF_MENUBARBREAK)) || (x > 0 && x + w > width)) {
      x = 0;
      y += row_h;
      ++rows;
    }
    if ((it.flags & MF_HELP) && help_from < 0) help_from = int(i);
    it.rect = RECT{int16_t(x), int16_t(y), int16_t(x + w), int16_t(y + row_h)};
    x += w;
  }
  // MF_HELP: that item and the ones after it sit at the right end of the last row.
  if (help_from >= 0) {
    // Free space right of the last item: width 300 with its right edge at 220 moves the group by
    // 80. Items on earlier rows stay, and a row that is already full is not shifted.
    int shift = width - m->items.back().rect.right;
    for (size_t i = size_t(help_from); i < m->items.size(); ++i)
      if (shift > 0 && m->items[i].rect.top == m->items.back().rect.top) OffsetRect(&m->items[i].rect, shift, 0);
  }
  m->laid_out_width = width;
  // The extra pixel is for the line menu_bar_paint_menu draws along the bottom.
  m->bar_height = rows * row_h + 1;
  return m->bar_height;
}

// Expects a finished layout, whose rectangles are relative to the bar's corner and are moved to
// bar here. An invalid menu still gets the background and the line.
void menu_bar_paint_menu(HMENU h, HDC dc, const RECT& bar) {
  Menu* m = menu_get(h);
  fill(dc, bar, COLOR_MENU);
  RECT line = bar;
  line.top = int16_t(bar.bottom - 1);
  fill(dc, line, COLOR_WINDOWFRAME);
  if (!m) return;
  HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  int mode = SetBkMode(dc, TRANSPARENT);
  for (const MenuItem& it : m->items) {
    RECT r = it.rect;
    OffsetRect(&r, bar.left, bar.top);
    // Keeps an item from painting over the bottom line.
    if (r.bottom > bar.bottom - 1) r.bottom = int16_t(bar.bottom - 1);
    bool hilite = (it.flags & MF_HILITE) != 0;
    if (it.flags & MF_BITMAP) {
      if (it.bitmap == kMenuBitmapSystem || it.bitmap == kMenuBitmapRestore) {
        draw_special_bitmap(dc, r, it.bitmap, hilite);
      } else {
        HDC mem = CreateCompatibleDC(dc);
        HGDIOBJ ob = SelectObject(mem, it.bitmap);
        BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, mem, 0, 0, SRCCOPY);
        // The bitmap still belongs to the item, so it is taken out of the memory DC before that is
        // deleted.
        SelectObject(mem, ob);
        DeleteDC(mem);
        if (hilite) InvertRect(dc, &r);
      }
      continue;
    }
    if (it.flags & MF_SEPARATOR) continue;
    if (hilite) fill(dc, r, COLOR_HIGHLIGHT);
    // Highlight wins over grey, so a grayed item under the selection is drawn in the highlight
    // text colour.
    SetTextColor(dc, GetSysColor(hilite ? COLOR_HIGHLIGHTTEXT : (it.flags & MF_GRAYED) ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
    DrawText(dc, it.text.c_str(), -1, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  }
  SetBkMode(dc, mode);
  SelectObject(dc, old);
}

int menu_bar_hit(HWND hwnd, POINT window_pt) {
  Window* w = user_window(hwnd);
  Menu* m = menu_get(GetMenu(hwnd));
  if (!w || !m) return -1;
  IRect bar = user_menu_bar_rect(w);
  // Brings the rectangles up to date with the current width before they are tested against a
  // bar-relative point.
  menu_bar_layout_menu(GetMenu(hwnd), bar.right - bar.left);
  POINT p{int16_t(window_pt.x - bar.left), int16_t(window_pt.y - bar.top)};
  for (size_t i = 0; i < m->items.size(); ++i)
    if (PtInRect(&m->items[i].rect, p)) return int(i);
  return -1;
}

// First finds the widest left and right texts, then gives all items the same width. With 60 and 40
// pixels the columns are 16 + 60 + (40 + 8) + 16 = 140, and the window is 142 wide with its
// border.
SIZE menu_popup_layout(HMENU h) {
  Menu* m = menu_get(h);
  SIZE sz{0, 0};
  if (!m) return sz;
  TextDC t;
  int item_h = GetSystemMetrics(SM_CYMENU);
  int left_w = 0, right_w = 0;
  for (const MenuItem& it : m->items) {
    std::string l, r;
    split_tab(it.text, &l, &r);
    if (it.flags & MF_BITMAP) left_w = std::max(left_w, bitmap_width(it, item_h));
    else left_w = std::max(left_w, text_width(t.dc, l));
    if (!r.empty()) right_w = std::max(right_w, text_width(t.dc, r) + kBarPad);
  }
  int width = kCheckWidth + left_w + right_w + kArrowWidth;
  int y = 0;
  for (MenuItem& it : m->items) {
    // Separators take half a row.
    int hgt = (it.flags & MF_SEPARATOR) ? item_h / 2 : item_h;
    it.rect = RECT{1, int16_t(y + 1), int16_t(width + 1), int16_t(y + 1 + hgt)};
    y += hgt;
  }
  sz.cx = int16_t(width + 2);  // one-pixel border on each side
  sz.cy = int16_t(y + 2);
  return sz;
}

// Uses the rectangles from the last menu_popup_layout call and does not lay out by itself.
void menu_popup_paint(HMENU h, HDC dc, const RECT& client) {
  Menu* m = menu_get(h);
  fill(dc, client, COLOR_MENU);
  FrameRect(dc, &client, HBRUSH(GetStockObject(BLACK_BRUSH)));
  if (!m) return;
  HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  int mode = SetBkMode(dc, TRANSPARENT);
  for (const MenuItem& it : m->items) {
    RECT r = it.rect;
    if (it.flags & MF_SEPARATOR) {
      RECT line{r.left, int16_t((r.top + r.bottom) / 2), r.right, int16_t((r.top + r.bottom) / 2 + 1)};
      fill(dc, line, COLOR_MENUTEXT);
      continue;
    }
    bool hilite = (it.flags & MF_HILITE) != 0;
    if (hilite) fill(dc, r, COLOR_HIGHLIGHT);
    COLORREF c = GetSysColor(hilite ? COLOR_HIGHLIGHTTEXT : (it.flags & MF_GRAYED) ? COLOR_GRAYTEXT : COLOR_MENUTEXT);
    SetTextColor(dc, c);
    int cy = (r.top + r.bottom) / 2;
    if (it.flags & MF_CHECKED) draw_check(dc, r.left + 4, cy - 4, c);
    if (it.flags & MF_BITMAP) {
      HDC mem = CreateCompatibleDC(dc);
      HGDIOBJ ob = SelectObject(mem, it.bitmap);
      // Limited to the space between the check and arrow columns, so a large bitmap cannot cover
      // them.
      BitBlt(dc, r.left + kCheckWidth, r.top, r.right - r.left - kCheckWidth - kArrowWidth, r.bottom - r.top, mem, 0, 0,
             SRCCOPY);
      SelectObject(mem, ob);
      DeleteDC(mem);
    } else {
      std::string l, rt;
      split_tab(it.text, &l, &rt);
      RECT tr{int16_t(r.left + kCheckWidth), r.top, int16_t(r.right - kArrowWidth), r.bottom};
      DrawText(dc, l.c_str(), -1, &tr, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
      // Shares the rectangle with the left text; menu_popup_layout made it wide enough for both
      // side by side.
      if (!rt.empty()) DrawText(dc, rt.c_str(), -1, &tr, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    }
    if (it.flags & MF_POPUP) draw_arrow(dc, r.right - kArrowWidth / 2 - 2, cy, c);
  }
  SetBkMode(dc, mode);
  SelectObject(dc, old);
}

namespace {

int hook_bar_height(Window* w, int width) { return menu_bar_layout_menu(w->menu, width); }
void hook_bar_paint(Window* w, HDC dc, const RECT& bar) {
  // The width may have changed since the last layout; when it has not, this returns from the
  // cache.
  menu_bar_layout_menu(w->menu, bar.right - bar.left);
  menu_bar_paint_menu(w->menu, dc, bar);
}
void hook_track_bar(Window* w, int hit, POINT screen_pt) { menu_track_nc(w->hwnd, hit, screen_pt); }
void hook_key_menu(Window* w, UINT key) { menu_loop_bar_key(w->hwnd, char(key)); }
void hook_window_destroyed(Window* w) {
  // A window that is not a child takes its menu and all attached popups with it. The field is then
  // cleared so the dead handle is not used again.
  if (!(w->style & WS_CHILD) && menu_get(w->menu)) DestroyMenu(w->menu);
  w->menu = 0;
  menu_window_gone(w->hwnd);
}

void install_hooks() {
  MenuHooks& h = user_menu_hooks();
  h.bar_height = hook_bar_height;
  h.bar_paint = hook_bar_paint;
  h.track_bar = hook_track_bar;
  h.key_menu = hook_key_menu;
  h.window_destroyed = hook_window_destroyed;
  menu_register_popup_class();
}

// A namespace-scope object, so install_hooks is handed over during static initialisation without
// an explicit call.
UserClassInit menu_init(install_hooks);

}  // namespace

}  // namespace w16
