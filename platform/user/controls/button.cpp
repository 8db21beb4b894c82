// The BUTTON class: push buttons, check boxes, radio buttons, group boxes, user
// buttons and owner-drawn buttons, drawn as Windows 3.1 drew them.
#include <algorithm>
#include <string>

#include "controls.h"

namespace w16::ctl {
namespace {

// One record per window, held in g_buttons. The low two bits of state are the check value: 0, 1 or
// 2 (indeterminate).
struct Button {
  WORD state = 0;  // BST_ check bits | BST_PUSHED | BST_FOCUS
  HFONT font = 0;
  bool tracking = false;  // left button pressed on the button, capture taken
  bool key_down = false;  // space bar held
};

// Entries are made at WM_NCCREATE and dropped after the default handling of WM_NCDESTROY. A Button
// pointer must not be used after its window is gone.
StateMap<Button> g_buttons;

// The button type is a number in the low four style bits, so types are compared for equality and
// not tested as flags.
int type_of(DWORD style) { return static_cast<int>(style & 0x0F); }

bool is_check(int t) {
  return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE;
}
bool is_radio(int t) { return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON; }
bool is_push(int t) { return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON; }

constexpr COLORREF kBlack = RGB(0, 0, 0);

std::string window_text(HWND hwnd) {
  int n = GetWindowTextLength(hwnd);
  // One byte more than the text for the terminator; the resize below trims the string to what was
  // really copied.
  std::string s(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
  int got = GetWindowText(hwnd, s.data(), static_cast<int>(s.size()));
  s.resize(static_cast<size_t>(got > 0 ? got : 0));
  return s;
}

// Owner-drawn buttons: WM_DRAWITEM to the parent.
void draw_item(HWND hwnd, Button* live, HDC hdc, UINT action) {
  // The calls to the parent below may destroy the button, so the state is read from a copy.
  Button snapshot = *live;
  Button* b = &snapshot;
  HWND parent = GetParent(hwnd);
  if (!parent) return;
  DRAWITEMSTRUCT dis{};
  dis.CtlType = ODT_BUTTON;
  dis.CtlID = ctl_id(hwnd);
  dis.itemID = 0;
  dis.itemAction = action;
  // Translates the button's own state bits into the ODS_ flags that the parent expects.
  dis.itemState = static_cast<UINT>(((b->state & BST_PUSHED) ? ODS_SELECTED : 0) |
                                    ((b->state & BST_FOCUS) ? ODS_FOCUS : 0) |
                                    (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED));
  dis.hwndItem = hwnd;
  dis.hDC = hdc;
  GetClientRect(hwnd, &dis.rcItem);
  dis.itemData = 0;
  // The parent can set the colours of the device context before it is asked to draw.
  ctl_color(hwnd, hdc, CTLCOLOR_BTN, parent);
  SendMessage(parent, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
}

// Push buttons draw their text on the face; check boxes and radio buttons in the
// background mode and colour that the parent's WM_CTLCOLOR answer left.
void draw_text(HWND hwnd, HDC hdc, const std::string& text, RECT r, UINT fmt, bool focus, bool on_face) {
  if (on_face) SetBkMode(hdc, TRANSPARENT);
  bool enabled = IsWindowEnabled(hwnd);
  // For an enabled button this sets the colour it already had, just to obtain the old value for
  // restoring.
  COLORREF old = SetTextColor(hdc, enabled ? GetTextColor(hdc) : GetSysColor(COLOR_GRAYTEXT));
  RECT calc = r;
  // With DT_CALCRECT nothing is drawn; calc is only resized to the text.
  DrawText(hdc, text.c_str(), -1, &calc, fmt | DT_CALCRECT);
  int tw = calc.right - calc.left, th = calc.bottom - calc.top;
  // The text is placed by hand so that t fits it closely and can serve for the focus rectangle
  // too. In a width of 100, centred text 40 wide starts 30 from the left.
  RECT t = r;
  if (fmt & DT_CENTER) {
    t.left = static_cast<int16_t>(r.left + (r.right - r.left - tw) / 2);
  } else if (fmt & DT_RIGHT) {
    t.left = static_cast<int16_t>(r.right - tw);
  }
  t.right = static_cast<int16_t>(t.left + tw);
  if (fmt & DT_VCENTER) t.top = static_cast<int16_t>(r.top + (r.bottom - r.top - th) / 2);
  t.bottom = static_cast<int16_t>(t.top + th);
  // The alignment is already in t, so its flags are removed before drawing.
  UINT draw_fmt = static_cast<UINT>(fmt & ~(DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM));
  if (!text.empty()) DrawText(hdc, text.c_str(), -1, &t, draw_fmt | DT_NOCLIP);
  SetTextColor(hdc, old);
  if (focus && !text.empty()) {
    RECT f = t;
    InflateRect(&f, 1, 1);
    // The focus frame lies one pixel outside the text but must not leave the area given to it.
    IntersectRect(&f, &f, &r);
    DrawFocusRect(hdc, &f);
  }
}

// Paints from back to front: background, black frame, face, bevel, then text. Each layer covers
// part of the one before, so the order matters.
void paint_push(HWND hwnd, Button* b, HDC hdc, DWORD style) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  int w = rc.right, h = rc.bottom;
  if (w <= 0 || h <= 0) return;
  HBRUSH bg = ctl_color(hwnd, hdc, CTLCOLOR_BTN);
  FillRect(hdc, &rc, bg);
  bool def = type_of(style) == BS_DEFPUSHBUTTON;
  bool pushed = (b->state & BST_PUSHED) != 0;
  // The black frame, its corner pixels left to the background.
  hline(hdc, 1, w - 1, 0, kBlack);
  hline(hdc, 1, w - 1, h - 1, kBlack);
  vline(hdc, 0, 1, h - 1, kBlack);
  vline(hdc, w - 1, 1, h - 1, kBlack);
  int edge = 1;
  // A default button gets a second black frame inside the first, and the face starts one pixel
  // further in.
  if (def) {
    RECT in{1, 1, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1)};
    FrameRect(hdc, &in, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    edge = 2;
  }
  RECT face{static_cast<int16_t>(edge), static_cast<int16_t>(edge), static_cast<int16_t>(w - edge),
            static_cast<int16_t>(h - edge)};
  fill(hdc, face, GetSysColor(COLOR_BTNFACE));
  COLORREF hi = GetSysColor(COLOR_BTNHIGHLIGHT), sh = GetSysColor(COLOR_BTNSHADOW);
  int l = face.left, t = face.top, r = face.right, btm = face.bottom;
  // A pressed button has a single shadow line at the top and left and no highlight. Its text moves
  // by one pixel to match.
  if (pushed) {
    hline(hdc, l, r, t, sh);
    vline(hdc, l, t, btm, sh);
  } else {
    // Two nested bevel lines. The line ends shift with i, so highlight and shadow meet diagonally
    // at the top right and bottom left corners.
    for (int i = 0; i < 2; ++i) {
      hline(hdc, l, r - 1 - i, t + i, hi);
      vline(hdc, l + i, t, btm - 1 - i, hi);
      hline(hdc, l + 1 + i, r, btm - 1 - i, sh);
      vline(hdc, r - 1 - i, t + 1 + i, btm, sh);
    }
  }
  RECT text_rc{static_cast<int16_t>(l + 2), static_cast<int16_t>(t + 2),
               static_cast<int16_t>(r - 2), static_cast<int16_t>(btm - 2)};
  if (pushed) OffsetRect(&text_rc, 1, 1);
  // Set after ctl_color, so the system's button text colour replaces one chosen by the parent.
  SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
  draw_text(hwnd, hdc, window_text(hwnd), text_rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
            (b->state & BST_FOCUS) != 0, true);
}

// The 13 by 13 check box square with an X when checked.
void paint_check_glyph(HDC hdc, int x, int y, WORD state, bool enabled) {
  RECT box{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + 13),
           static_cast<int16_t>(y + 13)};
  COLORREF frame = enabled ? kBlack : GetSysColor(COLOR_GRAYTEXT);
  COLORREF mark = frame;
  RECT in = box;
  InflateRect(&in, -1, -1);
  int check = state & 3;
  // The indeterminate state has a face-coloured box and a shadow-coloured X, which sets it apart
  // from a checked one.
  fill(hdc, in, check == BST_INDETERMINATE ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_WINDOW));
  if (check == BST_INDETERMINATE) mark = GetSysColor(COLOR_BTNSHADOW);
  hline(hdc, x, x + 13, y, frame);
  hline(hdc, x, x + 13, y + 12, frame);
  vline(hdc, x, y, y + 13, frame);
  vline(hdc, x + 12, y, y + 13, frame);
  // While pressed, a second frame inside the first makes the border two pixels thick.
  if (state & BST_PUSHED) {
    hline(hdc, x + 1, x + 12, y + 1, frame);
    hline(hdc, x + 1, x + 12, y + 11, frame);
    vline(hdc, x + 1, y + 1, y + 12, frame);
    vline(hdc, x + 11, y + 1, y + 12, frame);
  }
  if (check) {
    // The X runs from 1 to 11, or from 2 to 10 when pressed, so it stays inside the thicker
    // border. Both strokes cross at offset 6.
    int a = (state & BST_PUSHED) ? 2 : 1;
    for (int i = a; i <= 11 - (a - 1); ++i) {
      SetPixel(hdc, x + i, y + i, mark);
      SetPixel(hdc, x + 12 - i, y + i, mark);
    }
  }
}

// The round radio button, 12 by 12, with a dot when checked.
const char* const kRadioRing[12] = {
    "....KKKK....", "..KK....KK..", ".K........K.", ".K........K.",
    "K..........K", "K..........K", "K..........K", "K..........K",
    ".K........K.", ".K........K.", "..KK....KK..", "....KKKK....",
};
// Pixels to paint in the window colour. Positions that are '.' in both maps are left alone, so the
// background shows around the circle.
const char* const kRadioFill[12] = {
    "............", "....WWWW....", "..WWWWWWWW..", "..WWWWWWWW..",
    ".WWWWWWWWWW.", ".WWWWWWWWWW.", ".WWWWWWWWWW.", ".WWWWWWWWWW.",
    "..WWWWWWWW..", "..WWWWWWWW..", "....WWWW....", "............",
};

void paint_radio_glyph(HDC hdc, int x, int y, WORD state, bool enabled) {
  COLORREF ring = enabled ? kBlack : GetSysColor(COLOR_GRAYTEXT);
  COLORREF white = GetSysColor(COLOR_WINDOW);
  bool pushed = (state & BST_PUSHED) != 0;
  for (int r = 0; r < 12; ++r) {
    for (int c = 0; c < 12; ++c) {
      if (kRadioRing[r][c] == 'K') {
        SetPixel(hdc, x + c, y + r, ring);
      } else if (kRadioFill[r][c] == 'W') {
        bool inner_ring = false;
        // A fill pixel directly above, below or beside a ring pixel takes the ring colour, which
        // thickens the ring inwards while pressed.
        if (pushed) {
          static const int dr[4] = {-1, 1, 0, 0}, dc[4] = {0, 0, -1, 1};
          for (int k = 0; k < 4; ++k) {
            int rr = r + dr[k], cc = c + dc[k];
            if (rr >= 0 && rr < 12 && cc >= 0 && cc < 12 && kRadioRing[rr][cc] == 'K')
              inner_ring = true;
          }
        }
        SetPixel(hdc, x + c, y + r, inner_ring ? ring : white);
      }
    }
  }
  if (state & BST_CHECKED) {
    // The dot is the 4 by 4 centre without its corners, 12 pixels in all.
    for (int r = 4; r < 8; ++r)
      for (int c = 4; c < 8; ++c)
        if (!((r == 4 || r == 7) && (c == 4 || c == 7))) SetPixel(hdc, x + c, y + r, ring);
  }
}

void paint_check_or_radio(HWND hwnd, Button* b, HDC hdc, DWORD style) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  HBRUSH bg = ctl_color(hwnd, hdc, CTLCOLOR_BTN);
  FillRect(hdc, &rc, bg);
  HGDIOBJ old_font = SelectObject(hdc, font_or_system(b->font));
  int t = type_of(style);
  bool left_text = (style & BS_LEFTTEXT) != 0;
  int glyph = is_radio(t) ? 12 : 13;
  // Centres the glyph vertically: a 13 pixel box in a height of 20 starts at 3.
  int gy = (rc.bottom - glyph) / 2;
  // With BS_LEFTTEXT the glyph moves to the right edge and the text takes the space before it, 4
  // pixels away.
  int gx = left_text ? rc.right - glyph : 0;
  bool enabled = IsWindowEnabled(hwnd);
  if (is_radio(t)) {
    paint_radio_glyph(hdc, gx, gy, b->state, enabled);
  } else {
    paint_check_glyph(hdc, gx, gy, b->state, enabled);
  }
  RECT text_rc = rc;
  if (left_text) {
    text_rc.right = static_cast<int16_t>(gx - 4);
  } else {
    text_rc.left = static_cast<int16_t>(glyph + 4);
  }
  draw_text(hwnd, hdc, window_text(hwnd), text_rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
            (b->state & BST_FOCUS) != 0, false);
  SelectObject(hdc, old_font);
}

void paint_group(HWND hwnd, Button* b, HDC hdc) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  HBRUSH bg = ctl_color(hwnd, hdc, CTLCOLOR_BTN);
  HGDIOBJ old_font = SelectObject(hdc, font_or_system(b->font));
  TEXTMETRIC tm{};
  GetTextMetrics(hdc, &tm);
  std::string text = window_text(hwnd);
  // The frame's top line runs through the middle of the caption: with a font height of 16 it lies
  // at 8.
  int top = tm.tmHeight / 2;
  RECT frame = rc;
  frame.top = static_cast<int16_t>(top);
  FrameRect(hdc, &frame, sys_brush(COLOR_WINDOWFRAME));
  if (!text.empty()) {
    RECT t{static_cast<int16_t>(tm.tmAveCharWidth), 0, static_cast<int16_t>(rc.right - 2),
           static_cast<int16_t>(tm.tmHeight)};
    RECT calc = t;
    DrawText(hdc, text.c_str(), -1, &calc, DT_SINGLELINE | DT_LEFT | DT_CALCRECT);
    // The caption area ends two pixels after the text, unless the box is too narrow for that.
    t.right = static_cast<int16_t>(std::min<int>(t.right, calc.right + 2));
    RECT erase = t;
    erase.left = static_cast<int16_t>(erase.left - 1);
    // Wipes the frame line behind the caption, so it must come after the frame and before the
    // text. The rest of the interior is not filled.
    FillRect(hdc, &erase, bg);
    SetBkMode(hdc, TRANSPARENT);
    if (!IsWindowEnabled(hwnd)) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    DrawText(hdc, text.c_str(), -1, &t, DT_SINGLELINE | DT_LEFT);
  }
  SelectObject(hdc, old_font);
}

void paint(HWND hwnd, Button* live, HDC hdc) {
  // Painting notifies the parent, whose handler may destroy the button: draw
  // from a copy of its state.
  Button snapshot = *live;
  Button* b = &snapshot;
  DWORD style = style_of(hwnd);
  int t = type_of(style);
  // Selected for every type, as paint_push and draw_item do not select a font themselves.
  HGDIOBJ old_font = SelectObject(hdc, font_or_system(b->font));
  if (is_push(t)) {
    paint_push(hwnd, b, hdc, style);
  } else if (is_check(t) || is_radio(t)) {
    paint_check_or_radio(hwnd, b, hdc, style);
  } else if (t == BS_GROUPBOX) {
    paint_group(hwnd, b, hdc);
  } else if (t == BS_OWNERDRAW) {
    draw_item(hwnd, b, hdc, ODA_DRAWENTIRE);
  } else if (t == BS_USERBUTTON) {
    // A user button is not drawn here at all: the parent is told to paint it, and then told of its
    // pressed and disabled states.
    notify(hwnd, BN_PAINT);
    if (b->state & BST_PUSHED) notify(hwnd, BN_HILITE);
    if (!IsWindowEnabled(hwnd)) notify(hwnd, BN_DISABLE);
  } else {
    // The remaining type numbers are drawn as push buttons.
    paint_push(hwnd, b, hdc, style);
  }
  SelectObject(hdc, old_font);
}

// Draws at once instead of waiting for WM_PAINT. It can run parent code that destroys the button,
// so callers must fetch the state again with still() before using it afterwards.
void repaint_now(HWND hwnd, Button* b, UINT od_action) {
  // The caller has already stored the new state, so a hidden button shows it when it is next
  // painted.
  if (!IsWindowVisible(hwnd)) return;
  int t = type_of(style_of(hwnd));
  if (t == BS_USERBUTTON) {
    // User buttons hear only of press changes; focus and check changes send them nothing.
    if (od_action == ODA_SELECT) notify(hwnd, (b->state & BST_PUSHED) ? BN_HILITE : BN_UNHILITE);
    return;
  }
  HDC hdc = GetDC(hwnd);
  if (!hdc) return;
  if (t == BS_OWNERDRAW) {
    draw_item(hwnd, b, hdc, od_action);
  } else {
    paint(hwnd, b, hdc);
  }
  ReleaseDC(hwnd, hdc);
}

void set_pushed(HWND hwnd, Button* b, bool on) {
  bool was = (b->state & BST_PUSHED) != 0;
  // Mouse moves call this repeatedly, so an unchanged state must not cause a redraw.
  if (was == on) return;
  b->state = static_cast<WORD>(on ? (b->state | BST_PUSHED) : (b->state & ~BST_PUSHED));
  repaint_now(hwnd, b, ODA_SELECT);
}

void set_check(HWND hwnd, Button* b, int check) {
  int t = type_of(style_of(hwnd));
  if (!is_check(t) && !is_radio(t)) return;
  // Only the three-state types can hold 2; for the others it becomes 1.
  if (t != BS_3STATE && t != BS_AUTO3STATE && check > 1) check = 1;
  if ((b->state & 3) == check) return;
  b->state = static_cast<WORD>((b->state & ~3) | check);
  repaint_now(hwnd, b, ODA_DRAWENTIRE);
}

bool is_auto_radio(HWND h) {
  // The dialog code is asked first because a sibling may belong to another class, where the same
  // low style bits mean something else.
  return GetParent(h) && (SendMessage(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) &&
         type_of(style_of(h)) == BS_AUTORADIOBUTTON;
}

// Unchecks the other automatic radio buttons of the group (siblings from the one
// with WS_GROUP up to the next WS_GROUP).
void uncheck_group(HWND hwnd) {
  // With siblings A (WS_GROUP), B, C and D (WS_GROUP), a click on C walks back to A, clears A and
  // B, and stops at D. Without a WS_GROUP the walk starts at the first sibling.
  HWND first = hwnd;
  while (!(style_of(first) & WS_GROUP)) {
    HWND prev = GetWindow(first, GW_HWNDPREV);
    if (!prev) break;
    first = prev;
  }
  for (HWND h = first; h; h = GetWindow(h, GW_HWNDNEXT)) {
    if (h != first && (style_of(h) & WS_GROUP)) break;
    if (h != hwnd && is_auto_radio(h)) SendMessage(h, BM_SETCHECK, 0, 0);
  }
}

// A click: automatic styles change their check, then BN_CLICKED goes to the parent.
void click(HWND hwnd, Button* b) {
  int t = type_of(style_of(hwnd));
  switch (t) {
    case BS_AUTOCHECKBOX:
      // Any non-zero check is cleared, not only 1.
      set_check(hwnd, b, (b->state & 3) ? 0 : 1);
      break;
    case BS_AUTO3STATE:
      // Cycles 0, 1, 2 and back to 0.
      set_check(hwnd, b, ((b->state & 3) + 1) % 3);
      break;
    case BS_AUTORADIOBUTTON:
      set_check(hwnd, b, 1);
      uncheck_group(hwnd);
      break;
    default:
      break;
  }
  // Sent last, so the parent finds the new check values when it asks. The non-automatic types
  // arrive here unchanged and leave the check to the parent.
  notify(hwnd, BN_CLICKED);
}

// Tells the dialog manager how to treat the button. is_auto_radio also relies on the
// DLGC_RADIOBUTTON answer.
LRESULT dlg_code(DWORD style) {
  switch (type_of(style)) {
    case BS_DEFPUSHBUTTON:
      return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_OWNERDRAW:
    case BS_USERBUTTON:
      return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
      return DLGC_STATIC;
    default:
      return DLGC_BUTTON;
  }
}

bool inside(HWND hwnd, LPARAM lp) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  // The sign must be kept: with the mouse captured, a point left of the window arrives as 0xFFFB,
  // for example, and means -5.
  POINT pt{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))};
  return PtInRect(&rc, pt);
}

// The button's state after a call that may have run a handler which destroyed it.
Button* still(HWND hwnd) { return IsWindow(hwnd) ? g_buttons.get(hwnd) : nullptr; }

}  // namespace

// Many calls here can run the parent's code, which may destroy the window. The rule is to fetch b
// again with still() after such a call and return if it is null, before b is used again.
LRESULT CALLBACK button_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    g_buttons.create(hwnd);
    return DefWindowProc(hwnd, msg, wp, lp);
  }
  Button* b = g_buttons.ensure(hwnd);
  switch (msg) {
    case WM_NCDESTROY: {
      LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
      // Dropped only after the default handling has finished; b is invalid from here on.
      g_buttons.drop(hwnd);
      return r;
    }
    case WM_NCHITTEST:
      // Lets mouse input through to the controls that the group box surrounds.
      if (type_of(style_of(hwnd)) == BS_GROUPBOX) return HTTRANSPARENT;
      break;
    case WM_GETDLGCODE:
      return dlg_code(style_of(hwnd));
    case WM_ERASEBKGND:
      // Reports the background as erased without drawing; push, check and radio painting fill the
      // client area themselves.
      return 1;
    case WM_PAINT: {
      PaintDC dc(hwnd, wp);
      if (dc.get()) paint(hwnd, b, dc);
      return 0;
    }
    case WM_SETFONT:
      b->font = static_cast<HFONT>(wp);
      if (LOWORD(lp)) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return b->font;
    case WM_SETTEXT: {
      // The default handling stores the text, so it must run before the redraw is requested.
      LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
      InvalidateRect(hwnd, nullptr, TRUE);
      return r;
    }
    case WM_ENABLE:
      if (type_of(style_of(hwnd)) == BS_USERBUTTON && !wp) notify(hwnd, BN_DISABLE);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_SETFOCUS: {
      b->state |= BST_FOCUS;
      repaint_now(hwnd, b, ODA_FOCUS);
      if (!(b = still(hwnd))) return 0;
      // A radio button that gets the focus other than by the mouse selects itself.
      int t = type_of(style_of(hwnd));
      // tracking is set before a mouse press takes the focus, so such a press does not select here
      // but waits for the release. A negative key state means the mouse button is down.
      if (is_radio(t) && !b->tracking && !(b->state & BST_CHECKED) && GetKeyState(VK_LBUTTON) >= 0) {
        if (t == BS_AUTORADIOBUTTON) {
          click(hwnd, b);
        } else {
          notify(hwnd, BN_CLICKED);
        }
      }
      return 0;
    }
    case WM_KILLFOCUS:
      b->state &= static_cast<WORD>(~BST_FOCUS);
      // Losing the focus abandons a press by mouse or space bar without a click.
      if (b->key_down || b->tracking) {
        b->key_down = false;
        if (b->tracking) {
          // Cleared before the capture is released, so messages sent during the release no longer
          // find a press in progress.
          b->tracking = false;
          if (GetCapture() == hwnd) ReleaseCapture();
          if (!(b = still(hwnd))) return 0;
        }
        // Changed directly instead of through set_pushed, as the repaint below shows the lost
        // focus and the raised button together.
        b->state &= static_cast<WORD>(~BST_PUSHED);
      }
      repaint_now(hwnd, b, ODA_FOCUS);
      return 0;
    case WM_CANCELMODE:
      if (b->tracking) {
        b->tracking = false;
        if (GetCapture() == hwnd) ReleaseCapture();
        if (!(b = still(hwnd))) return 0;
        // The button comes up and no click is reported.
        set_pushed(hwnd, b, false);
      }
      return 0;
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONDOWN: {
      int t = type_of(style_of(hwnd));
      if (t == BS_GROUPBOX) return 0;
      if (msg == WM_LBUTTONDBLCLK &&
          (t == BS_USERBUTTON || t == BS_OWNERDRAW || is_radio(t))) {
        // The types that report double clicks do so first; the second press then goes on like an
        // ordinary one, so its release clicks again.
        notify(hwnd, BN_DOUBLECLICKED);
        if (!(b = still(hwnd))) return 0;
      }
      // Set before SetCapture and SetFocus, because WM_SETFOCUS tests it to tell a mouse press
      // from other focus changes.
      b->tracking = true;
      SetCapture(hwnd);
      if (!(b = still(hwnd))) return 0;
      if (GetFocus() != hwnd) SetFocus(hwnd);
      if (!(b = still(hwnd))) return 0;
      set_pushed(hwnd, b, true);
      return 0;
    }
    case WM_MOUSEMOVE:
      // Sliding off the button raises it and sliding back presses it again, as long as the press
      // lasts.
      if (b->tracking) set_pushed(hwnd, b, inside(hwnd, lp));
      return 0;
    case WM_LBUTTONUP:
      if (b->tracking) {
        b->tracking = false;
        // Decides the click: a release outside the button only ends the press. The button is
        // raised before the click is reported.
        bool in = inside(hwnd, lp);
        if (GetCapture() == hwnd) ReleaseCapture();
        if (!(b = still(hwnd))) return 0;
        set_pushed(hwnd, b, false);
        if (!(b = still(hwnd))) return 0;
        if (in) click(hwnd, b);
      }
      return 0;
    case WM_KEYDOWN:
      if (wp == VK_SPACE && !b->tracking) {
        if (type_of(style_of(hwnd)) == BS_GROUPBOX) break;
        b->key_down = true;
        // Repeated key messages have no effect, since set_pushed ignores an unchanged state.
        set_pushed(hwnd, b, true);
        return 0;
      }
      break;
    case WM_KEYUP:
      // Needs a matching key press on this button, so a space bar released after the focus moved
      // here does not click.
      if (wp == VK_SPACE && b->key_down) {
        b->key_down = false;
        set_pushed(hwnd, b, false);
        if (!(b = still(hwnd))) return 0;
        // An owner-drawn button leaves keyboard clicks to whoever draws it.
        if (type_of(style_of(hwnd)) != BS_OWNERDRAW) click(hwnd, b);
        return 0;
      }
      break;
    case WM_CHAR:
      // The space bar was already handled as a key, so its character stops here.
      if (wp == ' ') return 0;
      break;
    case BM_GETCHECK:
      return b->state & 3;
    case BM_SETCHECK:
      set_check(hwnd, b, wp);
      return 0;
    case BM_GETSTATE:
      // The whole word: check value, pressed bit and focus bit.
      return b->state;
    case BM_SETSTATE:
      // Changes only the pressed look; it starts no tracking and sends no click.
      set_pushed(hwnd, b, wp != 0);
      return 0;
    case BM_SETSTYLE: {
      DWORD style = style_of(hwnd);
      // Replaces the low word, which holds the button styles, and keeps the WS_ bits in the high
      // word.
      style = (style & ~0xFFFFUL) | wp;
      SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
      if (LOWORD(lp)) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    default:
      break;
  }
  return DefWindowProc(hwnd, msg, wp, lp);
}

}  // namespace w16::ctl
