// The Windows 3.1 non-client area: frames, caption with its boxes, the menu-bar
// slot, window scroll bars; hit testing; moving and sizing with the mouse.
#include <algorithm>

#include "gdi_internal.h"
#include "handles.h"
#include "user_core.h"

namespace w16 {

namespace {

// The kind decides both the thickness that user_frame_width reports and the rings that paint_frame
// draws, so a new kind needs a case in both.
enum class Frame { None, Thin, Dialog, Thick };

// The first match wins, so a sizing border beats a dialog border. WS_CAPTION is WS_BORDER and
// WS_DLGFRAME together; the masked comparison is true for WS_DLGFRAME alone, and a plain captioned
// window falls through to Thin.
Frame frame_kind(DWORD style, DWORD ex) {
  if (style & WS_THICKFRAME) return Frame::Thick;
  if ((ex & WS_EX_DLGMODALFRAME) || (style & WS_CAPTION) == WS_DLGFRAME) return Frame::Dialog;
  if (style & WS_BORDER) return Frame::Thin;
  return Frame::None;
}

// One more than the rows the caption takes from the client area: nc_layout uses 18 for the band
// and 1 for the line under it.
constexpr int kCaption = 20;   // SM_CYCAPTION
constexpr int kBox = 18;       // SM_CXSIZE
constexpr int kBar = 17;       // SM_CXVSCROLL

}  // namespace

// Either hook may be null. Callers test it first and fall back to a standard height or a plain
// fill.
MenuHooks& user_menu_hooks() {
  static MenuHooks h;
  return h;
}

HBRUSH user_sys_brush(int index) { return gdi_sys_color_brush(index); }

// These widths must equal what paint_frame draws: four nested one-pixel rings for Thick and
// Dialog, a single line for Thin. Layout and hit testing both start from this number.
int user_frame_width(DWORD style, DWORD ex) {
  switch (frame_kind(style, ex)) {
    case Frame::Thick: return 4;
    case Frame::Dialog: return 4;
    case Frame::Thin: return 1;
    case Frame::None: return 0;
  }
  return 0;
}

// Both bits have to be set; a bare AND would also accept a window that has only WS_BORDER.
bool user_has_caption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

// A child never gets a bar, whatever its menu field holds.
static bool has_menu_bar(const Window* w) {
  return w->menu && !(w->style & WS_CHILD) && !(w->style & WS_MINIMIZE);
}

// Peels the window from the outside in: frame, caption, menu bar, then scroll bars; what is left
// is the client area. Results are in the coordinates of wr, so painting passes a rectangle at 0,0
// and hit testing a screen one. A thick captioned window of 0,0,200,100 gives caption 4,4,196,22
// and client 4,23,196,96.
void nc_layout(const Window* w, const IRect& wr, IRect* client, IRect* caption, IRect* menu, IRect* vs,
               IRect* hs, IRect* sizebox) {
  IRect none{};
  // Absent parts must come back empty, because callers test empty() or contains() and not the
  // style bits. Every output except client may be null.
  if (caption) *caption = none;
  if (menu) *menu = none;
  if (vs) *vs = none;
  if (hs) *hs = none;
  if (sizebox) *sizebox = none;
  if (w->style & WS_MINIMIZE) {
    *client = wr;
    return;
  }
  int f = user_frame_width(w->style, w->ex_style);
  IRect r{wr.left + f, wr.top + f, wr.right - f, wr.bottom - f};
  if (user_has_caption(w->style)) {
    // The band is 18 rows high but r.top moves by 19; the spare row at caption->bottom is where
    // paint_caption draws its separating line.
    if (caption) *caption = IRect{r.left, r.top, r.right, r.top + kCaption - 2};
    r.top += kCaption - 1;
  }
  if (has_menu_bar(w)) {
    int h = GetSystemMetrics(SM_CYMENU);
    // The hook gets the inner width, so the bar's height may depend on it. A changed width can
    // therefore move the client area vertically too.
    if (user_menu_hooks().bar_height) h = user_menu_hooks().bar_height(const_cast<Window*>(w), r.right - r.left);
    if (menu) *menu = IRect{r.left, r.top, r.right, r.top + h};
    // The extra row holds the line that user_paint_nonclient draws below the bar.
    r.top += h + 1;
  }
  // With a frame, a bar 17 pixels wide costs the client only 16. If r.right is 196, the client
  // ends at 180 and the bar spans 180 to 197, its last column lying on the frame's inner line.
  int o = f > 0 ? 1 : 0;  // scroll bars overlap the border line
  bool v = (w->style & WS_VSCROLL) != 0, h = (w->style & WS_HSCROLL) != 0;
  // A window too narrow for the bar goes without it. Clearing v then keeps the horizontal bar from
  // leaving a corner for it.
  if (v && r.right - r.left >= kBar - o) {
    r.right -= kBar - o;
    if (vs) *vs = IRect{r.right, r.top - o, r.right + kBar, r.bottom + o};
  } else {
    v = false;
  }
  if (h && r.bottom - r.top >= kBar - o) {
    r.bottom -= kBar - o;
    // With both bars present they share one column and one row: this bar reaches a pixel into the
    // vertical one, whose bottom is pulled up below to overlap this bar's top line.
    if (hs) *hs = IRect{r.left - o, r.bottom, r.right + 1, r.bottom + kBar};
    if (v && vs) {
      // The vertical bar was laid out at full height before the horizontal one was known. The size
      // box fills the corner beyond the shared lines, and is produced only when the caller also
      // asks for vs.
      vs->bottom = r.bottom + 1;
      if (sizebox) *sizebox = IRect{r.right + 1, r.bottom + 1, r.right + kBar - o, r.bottom + kBar - o};
    }
    if (!v && hs) hs->right = r.right + o;
  }
  // In a window smaller than its own decorations the client shrinks to zero size instead of
  // turning inside out.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  *client = r;
}

IRect user_calc_client(const Window* w, const IRect& wr) {
  IRect c;
  nc_layout(w, wr, &c, nullptr, nullptr, nullptr, nullptr, nullptr);
  return c;
}

// Stores the new window rectangle, then lets the window procedure choose the client rectangle
// through WM_NCCALCSIZE. wrect is set before the message so that a handler reading it sees the new
// position. wr must not be inverted, since std::clamp needs its lower bound first.
void nc_set_window_rect(Window* w, const IRect& wr) {
  HWND h = w->hwnd;
  w->wrect = wr;
  NCCALCSIZE_PARAMS p{};
  p.rgrc[0] = RECT{int16_t(wr.left), int16_t(wr.top), int16_t(wr.right), int16_t(wr.bottom)};
  p.rgrc[1] = p.rgrc[0];
  p.rgrc[2] = p.rgrc[0];
  WINDOWPOS pos{h, 0, int16_t(wr.left), int16_t(wr.top), int16_t(wr.right - wr.left),
                int16_t(wr.bottom - wr.top), 0};
  p.lppos = &pos;
  // The window rectangle goes in through rgrc[0] and the client rectangle comes back there. Since
  // rgrc is the first member, lParam also serves a handler that treats it as a plain RECT pointer
  // when wParam is FALSE.
  user_send(w, WM_NCCALCSIZE, w->created ? TRUE : FALSE, LPARAM(&p));
  // The handler may have destroyed the window, so w must not be touched before this test.
  if (!window_alive(w)) return;
  const RECT& c = p.rgrc[0];
  // Whatever the handler answered is forced inside the window: with wr.left at 0, a returned left
  // of -10 becomes 0. An inverted answer then collapses to zero size.
  IRect cr{std::clamp<int>(c.left, wr.left, wr.right), std::clamp<int>(c.top, wr.top, wr.bottom),
           std::clamp<int>(c.right, wr.left, wr.right), std::clamp<int>(c.bottom, wr.top, wr.bottom)};
  if (cr.right < cr.left) cr.right = cr.left;
  if (cr.bottom < cr.top) cr.bottom = cr.top;
  w->crect = cr;
}

// The result is relative to the window's top left corner, as in a window DC, and is empty when the
// window has no bar.
IRect user_menu_bar_rect(const Window* w) {
  IRect c, m;
  IRect local = w->wrect.offset(-w->wrect.left, -w->wrect.top);
  nc_layout(w, local, &c, nullptr, &m, nullptr, nullptr, nullptr);
  return m;
}

// ---- painting

namespace {

void fill(HDC dc, const IRect& r, int color) {
  if (r.empty()) return;
  RECT rc{int16_t(r.left), int16_t(r.top), int16_t(r.right), int16_t(r.bottom)};
  FillRect(dc, &rc, user_sys_brush(color));
}

// This brush is created here and so has to be deleted here; the helpers that use user_sys_brush
// leave their brush alone.
void fill_rgb(HDC dc, const IRect& r, COLORREF c) {
  if (r.empty()) return;
  RECT rc{int16_t(r.left), int16_t(r.top), int16_t(r.right), int16_t(r.bottom)};
  HBRUSH b = CreateSolidBrush(c);
  FillRect(dc, &rc, b);
  DeleteObject(b);
}

void frame(HDC dc, const IRect& r, int color) {
  if (r.empty()) return;
  RECT rc{int16_t(r.left), int16_t(r.top), int16_t(r.right), int16_t(r.bottom)};
  FrameRect(dc, &rc, user_sys_brush(color));
}

// The end coordinate is excluded, as in the rectangles: x0 = 4 and x1 = 10 paint pixels 4 to 9.
void hline(HDC dc, int x0, int x1, int y, int color) { fill(dc, IRect{x0, y, x1, y + 1}, color); }
void vline(HDC dc, int x, int y0, int y1, int color) { fill(dc, IRect{x, y0, x + 1, y1}, color); }

// A raised 3D face: one pixel of highlight top and left, two of shadow bottom and right.
void raised(HDC dc, const IRect& r, bool pressed) {
  // The face goes down first because the edges are drawn over it.
  fill(dc, r, COLOR_BTNFACE);
  if (pressed) {
    hline(dc, r.left, r.right, r.top, COLOR_BTNSHADOW);
    vline(dc, r.left, r.top, r.bottom, COLOR_BTNSHADOW);
    return;
  }
  // The highlight stops a pixel short of the far corners, and the inner shadow lines start one
  // pixel in, so light and shadow meet on a diagonal.
  hline(dc, r.left, r.right - 1, r.top, COLOR_BTNHIGHLIGHT);
  vline(dc, r.left, r.top, r.bottom - 1, COLOR_BTNHIGHLIGHT);
  hline(dc, r.left, r.right, r.bottom - 1, COLOR_BTNSHADOW);
  hline(dc, r.left + 1, r.right, r.bottom - 2, COLOR_BTNSHADOW);
  vline(dc, r.right - 1, r.top, r.bottom, COLOR_BTNSHADOW);
  vline(dc, r.right - 2, r.top + 1, r.bottom, COLOR_BTNSHADOW);
}

// A solid triangle pointing up (dir 0), down (1), left (2) or right (3), centred at (cx, cy).
void triangle(HDC dc, int cx, int cy, int half, int dir, int color) {
  // Row i, counted from the tip, has 2i + 1 pixels. With half = 4 the rows are 1, 3, 5, 7 and 9
  // pixels long, running from cy - 2 to cy + 2 when pointing up.
  for (int i = 0; i <= half; ++i) {
    int len = 2 * i + 1;
    switch (dir) {
      case 0: hline(dc, cx - i, cx - i + len, cy - half / 2 + i, color); break;
      case 1: hline(dc, cx - i, cx - i + len, cy + half / 2 - i, color); break;
      case 2: vline(dc, cx - half / 2 + i, cy - i, cy - i + len, color); break;
      case 3: vline(dc, cx + half / 2 - i, cy - i, cy - i + len, color); break;
    }
  }
}

void paint_frame(Window* w, HDC dc, const IRect& wr) {
  Frame k = frame_kind(w->style, w->ex_style);
  bool active = w->active_frame;
  if (k == Frame::None) return;
  frame(dc, wr, COLOR_WINDOWFRAME);
  if (k == Frame::Thin) return;
  // The band of a sizing border has its own colours, while a dialog border takes those of the
  // caption.
  int band = (k == Frame::Thick) ? (active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                                 : (active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  IRect r1{wr.left + 1, wr.top + 1, wr.right - 1, wr.bottom - 1};
  frame(dc, r1, band);
  IRect r2{wr.left + 2, wr.top + 2, wr.right - 2, wr.bottom - 2};
  frame(dc, r2, band);
  IRect r3{wr.left + 3, wr.top + 3, wr.right - 3, wr.bottom - 3};
  frame(dc, r3, COLOR_WINDOWFRAME);
  if (k == Frame::Thick) {
    // Notches marking the corner sizing zones.
    int d = kCaption + 3;
    // Without room for both corners the notches would collide, so a small window gets none.
    if (wr.right - wr.left > 2 * d && wr.bottom - wr.top > 2 * d) {
      vline(dc, wr.left + d, wr.top, wr.top + 4, COLOR_WINDOWFRAME);
      vline(dc, wr.right - d - 1, wr.top, wr.top + 4, COLOR_WINDOWFRAME);
      vline(dc, wr.left + d, wr.bottom - 4, wr.bottom, COLOR_WINDOWFRAME);
      vline(dc, wr.right - d - 1, wr.bottom - 4, wr.bottom, COLOR_WINDOWFRAME);
      hline(dc, wr.left, wr.left + 4, wr.top + d, COLOR_WINDOWFRAME);
      hline(dc, wr.right - 4, wr.right, wr.top + d, COLOR_WINDOWFRAME);
      hline(dc, wr.left, wr.left + 4, wr.bottom - d - 1, COLOR_WINDOWFRAME);
      hline(dc, wr.right - 4, wr.right, wr.bottom - d - 1, COLOR_WINDOWFRAME);
    }
  }
}

}  // namespace

// Boxes inside the caption band.
static void caption_boxes(const Window* w, const IRect& cap, IRect* sys, IRect* minb, IRect* maxb, IRect* text) {
  IRect t = cap;
  *sys = *minb = *maxb = IRect{};
  if (w->style & WS_SYSMENU) {
    *sys = IRect{cap.left, cap.top, cap.left + kBox, cap.bottom};
    // The skipped column is for the line between the system box and the text.
    t.left = sys->right + 1;
  }
  int right = cap.right;
  if (w->style & WS_MAXIMIZEBOX) {
    *maxb = IRect{right - kBox, cap.top, right, cap.bottom};
    right -= kBox;
  }
  if (w->style & WS_MINIMIZEBOX) {
    *minb = IRect{right - kBox, cap.top, right, cap.bottom};
    right -= kBox;
  }
  t.right = right;
  *text = t;
}

// One value serves all windows; paint_caption compares it with each box's hit code, and 0 matches
// neither.
int g_pressed_box = 0;  // HTMINBUTTON / HTMAXBUTTON while the mouse holds it

static void paint_caption(Window* w, HDC dc, const IRect& cap) {
  bool active = w->active_frame;
  IRect sys, minb, maxb, text;
  caption_boxes(w, cap, &sys, &minb, &maxb, &text);
  fill(dc, text, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  // This row lies just below the band, in the space nc_layout left for it.
  hline(dc, cap.left, cap.right, cap.bottom, COLOR_WINDOWFRAME);
  if (!sys.empty()) {
    fill(dc, sys, COLOR_BTNFACE);
    vline(dc, sys.right, cap.top, cap.bottom, COLOR_WINDOWFRAME);
    // The system-menu bar: a white bar with a black outline and a grey shadow.
    int cy = (sys.top + sys.bottom) / 2;
    IRect bar{sys.left + 3, cy - 2, sys.right - 3, cy + 1};
    // The shadow is drawn first, one pixel right and down, so that the bar covers all of it but
    // its right and bottom edges.
    fill_rgb(dc, bar.offset(1, 1), GetSysColor(COLOR_BTNSHADOW));
    frame(dc, bar, COLOR_WINDOWFRAME);
    fill(dc, IRect{bar.left + 1, bar.top + 1, bar.right - 1, bar.bottom - 1}, COLOR_BTNHIGHLIGHT);
  }
  auto box = [&](const IRect& b, int kind) {
    if (b.empty()) return;
    vline(dc, b.left, b.top, b.bottom, COLOR_WINDOWFRAME);
    IRect face{b.left + 1, b.top, b.right, b.bottom};
    bool pressed = g_pressed_box == kind;
    raised(dc, face, pressed);
    // A pressed box moves its symbol one pixel right and down along with the changed edges.
    int cx = (face.left + face.right - 1) / 2 + (pressed ? 1 : 0);
    int cy = (face.top + face.bottom - 1) / 2 + (pressed ? 1 : 0);
    if (kind == HTMINBUTTON) {
      triangle(dc, cx, cy, 4, 1, COLOR_BTNTEXT);
    } else if (w->style & WS_MAXIMIZE) {
      // A maximized window shows an up and a down triangle, as this box then restores it.
      triangle(dc, cx, cy - 3, 3, 0, COLOR_BTNTEXT);
      triangle(dc, cx, cy + 3, 3, 1, COLOR_BTNTEXT);
    } else {
      triangle(dc, cx, cy, 4, 0, COLOR_BTNTEXT);
    }
  };
  box(minb, HTMINBUTTON);
  box(maxb, HTMAXBUTTON);
  if (!w->text.empty() && !text.empty()) {
    // The old font is put back at the end; the text colour and background mode stay changed in the
    // DC. DT_NOPREFIX makes an ampersand in a title show as itself.
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    RECT tr{int16_t(text.left + 2), int16_t(text.top), int16_t(text.right - 2), int16_t(text.bottom)};
    DrawText(dc, w->text.c_str(), -1, &tr, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
  }
}

// Draws in window coordinates, so dc must have its origin at the window's top left corner. The
// frame comes before the scroll bars because they overlap its inner line. An icon gets nothing
// here.
void user_paint_nonclient(Window* w, HDC dc) {
  IRect wr = w->wrect.offset(-w->wrect.left, -w->wrect.top);
  if (w->style & WS_MINIMIZE) return;
  IRect client, cap, menu, vs, hs, sb;
  nc_layout(w, wr, &client, &cap, &menu, &vs, &hs, &sb);
  paint_frame(w, dc, wr);
  if (!cap.empty()) paint_caption(w, dc, cap);
  if (!menu.empty()) {
    if (user_menu_hooks().bar_paint) {
      RECT mr{int16_t(menu.left), int16_t(menu.top), int16_t(menu.right), int16_t(menu.bottom)};
      user_menu_hooks().bar_paint(w, dc, mr);
    } else {
      fill(dc, menu, COLOR_MENU);
    }
    hline(dc, menu.left, menu.right, menu.bottom, COLOR_WINDOWFRAME);
  }
  bool enabled = !(w->style & WS_DISABLED);
  if (!vs.empty()) user_paint_scrollbar(dc, vs, true, w->vscroll, 0, enabled);
  if (!hs.empty()) user_paint_scrollbar(dc, hs, false, w->hscroll, 0, enabled);
  if (!sb.empty()) fill(dc, sb, COLOR_BTNFACE);
}

// pt is in screen coordinates. The client test uses the stored client rectangle and comes before
// the computed parts, so an area that a WM_NCCALCSIZE handler gave to the client wins over frame
// or caption.
LRESULT user_nc_hittest(Window* w, POINT pt) {
  IRect ws = user_window_screen_rect(w);
  if (!ws.contains(pt.x, pt.y)) return HTNOWHERE;
  // All of an icon counts as caption.
  if (w->style & WS_MINIMIZE) return HTCAPTION;
  IRect cs = user_client_screen_rect(w);
  if (cs.contains(pt.x, pt.y)) return HTCLIENT;
  IRect client, cap, menu, vs, hs, sb;
  nc_layout(w, ws, &client, &cap, &menu, &vs, &hs, &sb);
  int x = pt.x, y = pt.y;
  Frame k = frame_kind(w->style, w->ex_style);
  int f = user_frame_width(w->style, w->ex_style);
  bool in_frame = x < ws.left + f || x >= ws.right - f || y < ws.top + f || y >= ws.bottom - f;
  if (in_frame) {
    if (k != Frame::Thick) return HTBORDER;
    int d = kCaption + 3;
    // A corner reaches 23 pixels along both edges although the frame is only 4 thick. With the
    // window at 100,100 the point 101,110 is in the left frame, and 110 < 123 makes it HTTOPLEFT.
    bool l = x < ws.left + d, r = x >= ws.right - d, t = y < ws.top + d, b = y >= ws.bottom - d;
    if (x < ws.left + f) return t ? HTTOPLEFT : b ? HTBOTTOMLEFT : HTLEFT;
    if (x >= ws.right - f) return t ? HTTOPRIGHT : b ? HTBOTTOMRIGHT : HTRIGHT;
    if (y < ws.top + f) return l ? HTTOPLEFT : r ? HTTOPRIGHT : HTTOP;
    return l ? HTBOTTOMLEFT : r ? HTBOTTOMRIGHT : HTBOTTOM;
  }
  // The bottom row is included here so that the line under the caption belongs to it; otherwise it
  // would be a dead strip. The boxes exclude that row, so it gives HTCAPTION.
  if (!cap.empty() && y >= cap.top && y <= cap.bottom) {
    IRect sys, minb, maxb, text;
    caption_boxes(w, cap, &sys, &minb, &maxb, &text);
    if (sys.contains(x, y)) return HTSYSMENU;
    if (minb.contains(x, y)) return HTMINBUTTON;
    if (maxb.contains(x, y)) return HTMAXBUTTON;
    return HTCAPTION;
  }
  if (!menu.empty() && y >= menu.top && y <= menu.bottom) return HTMENU;
  if (vs.contains(x, y)) return HTVSCROLL;
  if (hs.contains(x, y)) return HTHSCROLL;
  // The corner between the scroll bars sizes the window only if it has a sizing border.
  if (sb.contains(x, y)) return (w->style & WS_THICKFRAME) ? HTGROWBOX : HTNOWHERE;
  return HTNOWHERE;
}

// ---- moving and sizing with the mouse: an inverted outline follows the mouse
// and the window moves when the button is released (Escape cancels).

static void xor_outline(const IRect& r) {
  // Inverting the same outline twice restores the screen, so every drawn outline needs a second
  // call with the same rectangle. The vertical strips leave out the corners, which would otherwise
  // be inverted twice and vanish.
  HDC dc = GetDC(0);
  if (!dc) return;
  HBRUSH b = CreateSolidBrush(RGB(128, 128, 128));
  HGDIOBJ old = SelectObject(dc, b);
  int t = 3;
  PatBlt(dc, r.left, r.top, r.right - r.left, t, 0x005A0049 /* PATINVERT */);
  PatBlt(dc, r.left, r.bottom - t, r.right - r.left, t, 0x005A0049);
  PatBlt(dc, r.left, r.top + t, t, r.bottom - r.top - 2 * t, 0x005A0049);
  PatBlt(dc, r.right - t, r.top + t, t, r.bottom - r.top - 2 * t, 0x005A0049);
  SelectObject(dc, old);
  DeleteObject(b);
  ReleaseDC(0, dc);
}

// Runs a modal loop until the drag ends; start is the screen point where it began. The window
// itself stays put meanwhile: cur is both the outline on screen and the rectangle applied at the
// end.
void nc_track_move_size(Window* w, int hit, POINT start) {
  HWND h = w->hwnd;
  UserState& s = S();
  IRect orig = user_window_screen_rect(w);
  IRect cur = orig;
  MINMAXINFO mi{};
  mi.ptMinTrackSize = POINT{int16_t(GetSystemMetrics(SM_CXMINTRACK)), int16_t(GetSystemMetrics(SM_CYMINTRACK))};
  mi.ptMaxTrackSize = POINT{int16_t(gdi_screen_rect().right + 8), int16_t(gdi_screen_rect().bottom + 8)};
  // The handler may change the size limits. A plain move never looks at them, so it is not asked.
  if (hit != HTCAPTION) user_send(w, WM_GETMINMAXINFO, 0, LPARAM(&mi));
  bool done = false, cancel = false;
  SetCapture(h);
  s.in_move_size = true;
  xor_outline(cur);
  auto apply = [&](POINT p) {
    // Each position is computed from the original rectangle and the total distance, not from the
    // last step, so clamping leaves no error behind when the mouse comes back.
    int dx = p.x - start.x, dy = p.y - start.y;
    IRect n = orig;
    if (hit == HTCAPTION) {
      n = orig.offset(dx, dy);
    } else {
      if (hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT) n.left += dx;
      if (hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT) n.right += dx;
      if (hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT) n.top += dy;
      if (hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT) n.bottom += dy;
      // Limits the size by moving only the dragged edge. With edges at 100 and 300 and a minimum
      // of 100, dragging the left edge to 280 leaves a size of 20, so it is set back to 200. The
      // std::max keeps the range valid if a handler returns a maximum below the minimum.
      auto clampw = [&](int& moving, int fixed, bool low) {
        int size = low ? fixed - moving : moving - fixed;
        int c = std::clamp<int>(size, mi.ptMinTrackSize.x, std::max<int>(mi.ptMinTrackSize.x, mi.ptMaxTrackSize.x));
        moving = low ? fixed - c : fixed + c;
      };
      auto clamph = [&](int& moving, int fixed, bool low) {
        int size = low ? fixed - moving : moving - fixed;
        int c = std::clamp<int>(size, mi.ptMinTrackSize.y, std::max<int>(mi.ptMinTrackSize.y, mi.ptMaxTrackSize.y));
        moving = low ? fixed - c : fixed + c;
      };
      // Only edges that moved are clamped, so a window already outside the limits does not jump
      // when merely clicked.
      if (n.left != orig.left) clampw(n.left, n.right, true);
      if (n.right != orig.right) clampw(n.right, n.left, false);
      if (n.top != orig.top) clamph(n.top, n.bottom, true);
      if (n.bottom != orig.bottom) clamph(n.bottom, n.top, false);
    }
    if (!(n == cur)) {
      xor_outline(cur);
      cur = n;
      xor_outline(cur);
    }
  };
  user_modal_loop([&] { return done || !window_alive(w); },
                  [&](MSG& m) {
                    if (m.message == WM_MOUSEMOVE || m.message == WM_LBUTTONUP) {
                      // The coordinates are signed: left of or above the client area they are
                      // negative, and without the int16_t cast they would become large positive
                      // numbers.
                      POINT p{int16_t(LOWORD(m.lParam)), int16_t(HIWORD(m.lParam))};
                      ClientToScreen(h, &p);
                      apply(p);
                      if (m.message == WM_LBUTTONUP) done = true;
                      return true;
                    }
                    if (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE) {
                      cancel = done = true;
                      return true;
                    }
                    if (m.message == WM_KEYDOWN && m.wParam == VK_RETURN) {
                      done = true;
                      return true;
                    }
                    return m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST;
                  });
  // Takes the last outline off the screen before the window moves; repainting first would leave
  // this inversion as a mark.
  xor_outline(cur);
  s.in_move_size = false;
  if (GetCapture() == h) ReleaseCapture();
  if (!window_alive(w) || cancel || cur == orig) return;
  // SetWindowPos wants coordinates relative to the parent's client area: with that area at screen
  // x 50, an outline at 120 becomes 70.
  IRect pc = w->parent ? user_client_screen_rect(w->parent) : IRect{};
  SetWindowPos(h, 0, cur.left - pc.left, cur.top - pc.top, cur.right - cur.left, cur.bottom - cur.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace w16
