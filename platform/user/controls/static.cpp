// The STATIC class: text, icons, filled rectangles and frames.
#include <cstdlib>
#include <string>

#include "controls.h"

namespace w16::ctl {
namespace {

struct Static {
  // Stays 0 until WM_SETFONT arrives. Painting passes it through font_or_system, and WM_GETFONT
  // reports the raw value, so 0 can be returned.
  HFONT font = 0;
  HICON icon = 0;
};

StateMap<Static> g_statics;

// The control type is a number in the low four bits, not a set of flags, so it must be masked out
// and compared whole. For instance 0x50000083 (child, visible, SS_NOPREFIX, SS_ICON) gives 3,
// which is SS_ICON.
int type_of(DWORD style) { return static_cast<int>(style & 0x0F); }

std::string window_text(HWND hwnd) {
  int n = GetWindowTextLength(hwnd);
  // GetWindowText needs room for the terminator: a text of 5 characters gets a 6 byte buffer, then
  // the string is cut back to the count really copied.
  std::string s(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
  int got = GetWindowText(hwnd, s.data(), static_cast<int>(s.size()));
  s.resize(static_cast<size_t>(got > 0 ? got : 0));
  return s;
}

// The icon a window text names: "#123" and numeric ordinals by number, else by name.
HICON load_named_icon(HINSTANCE inst, LPCSTR name) {
  if (!name) return 0;
  // Must come before any read through name, because an integer resource is a number in pointer
  // form and not an address.
  if (IS_INTRESOURCE(name)) return LoadIcon(inst, name);
  if (!*name) return 0;
  if (name[0] == '#') {
    // "#12" loads icon 12. "#abc" converts to 0 and falls through to a lookup by the whole string,
    // the '#' included.
    int n = std::atoi(name + 1);
    if (n > 0) return LoadIcon(inst, MAKEINTRESOURCE(n));
  }
  return LoadIcon(inst, name);
}

void size_to_icon(HWND hwnd) {
  SetWindowPos(hwnd, 0, 0, 0, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void paint(HWND hwnd, Static* s, HDC hdc) {
  DWORD style = style_of(hwnd);
  RECT rc;
  GetClientRect(hwnd, &rc);
  int t = type_of(style);
  switch (t) {
    case SS_BLACKRECT:
      FillRect(hdc, &rc, sys_brush(COLOR_WINDOWFRAME));
      return;
    case SS_GRAYRECT:
      FillRect(hdc, &rc, sys_brush(COLOR_BACKGROUND));
      return;
    case SS_WHITERECT:
      FillRect(hdc, &rc, sys_brush(COLOR_WINDOW));
      return;
    case SS_BLACKFRAME:
      FrameRect(hdc, &rc, sys_brush(COLOR_WINDOWFRAME));
      return;
    case SS_GRAYFRAME:
      FrameRect(hdc, &rc, sys_brush(COLOR_BACKGROUND));
      return;
    case SS_WHITEFRAME:
      FrameRect(hdc, &rc, sys_brush(COLOR_WINDOW));
      return;
    case SS_USERITEM:
      return;
    default:
      break;
  }
  // Rectangles, frames and SS_USERITEM have returned by now, so ctl_color runs only for icons and
  // text.
  HBRUSH bg = ctl_color(hwnd, hdc, CTLCOLOR_STATIC);
  if (t == SS_ICON) {
    FillRect(hdc, &rc, bg);
    if (s->icon) DrawIcon(hdc, 0, 0, s->icon);
    return;
  }
  HGDIOBJ old_font = SelectObject(hdc, font_or_system(s->font));
  // The background is filled here because WM_ERASEBKGND reports success without drawing. Without
  // this, old text would show through after a change.
  FillRect(hdc, &rc, bg);
  std::string text = window_text(hwnd);
  UINT fmt = DT_EXPANDTABS;
  switch (t) {
    case SS_CENTER:
      fmt |= DT_CENTER | DT_WORDBREAK;
      break;
    case SS_RIGHT:
      fmt |= DT_RIGHT | DT_WORDBREAK;
      break;
    case SS_SIMPLE:
      // Assigned rather than or-ed, so SS_SIMPLE drops DT_EXPANDTABS as well as word wrap.
      fmt = DT_SINGLELINE | DT_LEFT;
      break;
    case SS_LEFTNOWORDWRAP:
      fmt |= DT_LEFT;
      break;
    default:
      fmt |= DT_LEFT | DT_WORDBREAK;
      break;
  }
  // Without DT_NOPREFIX, DrawText takes '&' as a mnemonic mark and underlines the next character.
  if (style & SS_NOPREFIX) fmt |= DT_NOPREFIX;
  // The text in the background mode and colour that the parent's WM_CTLCOLOR answer left.
  if (!IsWindowEnabled(hwnd)) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
  if (!text.empty()) DrawText(hdc, text.c_str(), -1, &rc, fmt);
  SelectObject(hdc, old_font);
}

}  // namespace

LRESULT CALLBACK static_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    g_statics.create(hwnd);
    auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
    if (cs && (static_cast<DWORD>(cs->style) & 0x0F) == SS_ICON && IS_INTRESOURCE(cs->lpszName)) {
      // An icon named by number: no window text to keep.
      CREATESTRUCT copy = *cs;
      g_statics.get(hwnd)->icon = LoadIcon(cs->hInstance, cs->lpszName);
      // The default handler gets an empty string in place of the number, which it could not read
      // as text. The caller's structure is left untouched because only the copy changes.
      copy.lpszName = "";
      return DefWindowProc(hwnd, msg, wp, reinterpret_cast<LPARAM>(&copy));
    }
    return DefWindowProc(hwnd, msg, wp, lp);
  }
  Static* s = g_statics.ensure(hwnd);
  switch (msg) {
    case WM_CREATE: {
      auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
      if (cs && type_of(static_cast<DWORD>(cs->style)) == SS_ICON) {
        // Skipped when WM_NCCREATE has already loaded an icon by number. What remains is a real
        // string, which load_named_icon can read.
        if (!s->icon && !IS_INTRESOURCE(cs->lpszName)) s->icon = load_named_icon(cs->hInstance, cs->lpszName);
        size_to_icon(hwnd);
      }
      return 0;
    }
    case WM_NCDESTROY: {
      LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
      // Dropped after the default handling, and s is not used again past this point.
      g_statics.drop(hwnd);
      return r;
    }
    case WM_NCHITTEST:
      // Mouse hits pass through to the window underneath, so a label does not swallow clicks.
      return HTTRANSPARENT;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PaintDC dc(hwnd, wp);
      if (dc.get()) paint(hwnd, s, dc);
      return 0;
    }
    case WM_SETFONT:
      s->font = static_cast<HFONT>(wp);
      if (LOWORD(lp)) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return s->font;
    case WM_SETTEXT: {
      // The text is stored first. For an icon control the same string then names the new icon, and
      // a null or empty name clears it.
      LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
      if (type_of(style_of(hwnd)) == SS_ICON) {
        HINSTANCE inst = GetWindowWord(hwnd, GWW_HINSTANCE);
        s->icon = load_named_icon(inst, reinterpret_cast<LPCSTR>(lp));
      }
      InvalidateRect(hwnd, nullptr, TRUE);
      return r;
    }
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case STM_SETICON: {
      // The previous icon goes back to the caller and is not destroyed here.
      HICON old = s->icon;
      s->icon = static_cast<HICON>(wp);
      InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    case STM_GETICON:
      return s->icon;
    default:
      break;
  }
  return DefWindowProc(hwnd, msg, wp, lp);
}

}  // namespace w16::ctl
