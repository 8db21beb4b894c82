// Test helpers: an in-memory dialog template builder, small stand-in control
// classes, and a recorder of the messages a window receives.
#pragma once

#include <gtest/gtest.h>
#include <win16.h>
#include <win16/ext_dialog.h>
#include <win16/ext_user.h>

#include <string>
#include <vector>

namespace dlgtest {

// Position and size are in dialog units, relative to the dialog's client area.
struct Item {
  int x, y, cx, cy;
  WORD id;
  DWORD style;
  std::string cls;  // "BUTTON" etc. become the one-byte codes
  std::string text;
};

// Writes the packed 16-bit template, with no padding between fields. The point size and face are
// written only when the style has DS_SETFONT and are ignored otherwise. The item count is one
// byte, so 255 items is the limit.
inline std::vector<BYTE> build_template(DWORD style, int x, int y, int cx, int cy, const std::string& caption,
                                        const std::vector<Item>& items, WORD points = 0,
                                        const std::string& face = "") {
  std::vector<BYTE> v;
  // Low byte first: 0x1234 becomes 34 12.
  auto w = [&v](WORD x) {
    v.push_back(BYTE(x));
    v.push_back(BYTE(x >> 8));
  };
  auto s = [&v](const std::string& t) {
    v.insert(v.end(), t.begin(), t.end());
    v.push_back(0);
  };
  w(WORD(style)), w(WORD(style >> 16));
  v.push_back(BYTE(items.size()));
  w(WORD(x)), w(WORD(y)), w(WORD(cx)), w(WORD(cy));
  v.push_back(0);  // no menu
  v.push_back(0);  // default class
  s(caption);
  if (style & DS_SETFONT) {
    w(points);
    s(face);
  }
  static const char* const codes[] = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX"};
  for (const Item& it : items) {
    w(WORD(it.x)), w(WORD(it.y)), w(WORD(it.cx)), w(WORD(it.cy)), w(it.id);
    w(WORD(it.style)), w(WORD(it.style >> 16));
    int code = -1;
    for (int i = 0; i < 6; ++i)
      if (it.cls == codes[i]) code = i;
    // "EDIT" has index 1 and becomes the single byte 0x81; a name not in the table, such as
    // "TBUTTON", is written out with its ending zero.
    if (code >= 0) v.push_back(BYTE(0x80 + code));
    else s(it.cls);
    s(it.text);
    // No creation data follows the item.
    v.push_back(0);
  }
  return v;
}

// Stand-in controls that answer WM_GETDLGCODE as the standard classes do:
// "TBUTTON" (BS_ styles in the low nibble; a space press and release clicks it),
// "TSTATIC" (a label), "TEDIT" (wants characters, has EM_SETSEL).
struct Events {
  std::vector<std::string> log;
  void add(const std::string& s) { log.push_back(s); }
};
inline Events& events() {
  static Events e;
  return e;
}

inline LRESULT CALLBACK tbutton_proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  static std::vector<std::pair<HWND, int>> checks;
  auto check = [](HWND b) -> int& {
    for (auto& c : checks)
      if (c.first == b) return c.second;
    checks.push_back({b, 0});
    return checks.back().second;
  };
  DWORD st = DWORD(GetWindowLong(h, GWL_STYLE));
  UINT kind = st & 0x0F;
  switch (m) {
    case WM_GETDLGCODE:
      if (kind == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
      if (kind == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      if (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON) return DLGC_BUTTON | DLGC_RADIOBUTTON;
      return DLGC_BUTTON;
    case BM_SETSTYLE:
      // Replaces the button kind in the low four bits and keeps the rest, such as WS_TABSTOP and
      // WS_GROUP.
      SetWindowLong(h, GWL_STYLE, (st & ~0x0Fu) | (wp & 0x0F));
      return 0;
    case BM_GETCHECK:
      return check(h);
    case BM_SETCHECK:
      check(h) = wp;
      return 0;
    case WM_KEYUP:
      if (wp == VK_SPACE) {
        // The state changes before WM_COMMAND is sent, so the parent already reads the new check
        // when it handles the click.
        if (kind == BS_AUTORADIOBUTTON) check(h) = 1;
        if (kind == BS_AUTOCHECKBOX) check(h) ^= 1;
        SendMessage(GetParent(h), WM_COMMAND, GetWindowWord(h, GWW_ID), MAKELPARAM(h, BN_CLICKED));
      }
      return 0;
    case WM_NCDESTROY:
      for (auto it = checks.begin(); it != checks.end(); ++it)
        if (it->first == h) {
          checks.erase(it);
          break;
        }
      break;
  }
  return DefWindowProc(h, m, wp, lp);
}

inline LRESULT CALLBACK tstatic_proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_GETDLGCODE) return DLGC_STATIC;
  return DefWindowProc(h, m, wp, lp);
}

inline LRESULT CALLBACK tedit_proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  // Wanting characters keeps typed letters from acting as access keys, wanting arrows keeps them
  // in the edit, and DLGC_HASSETSEL asks for EM_SETSEL when the dialog manager gives it the focus.
  if (m == WM_GETDLGCODE) return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  if (m == EM_SETSEL) events().add("EM_SETSEL " + std::to_string(GetWindowWord(h, GWW_ID)));
  if (m == WM_CHAR) events().add(std::string("char ") + char(wp));
  return DefWindowProc(h, m, wp, lp);
}

// Must run before a dialog is built from these classes, since an unknown class fails the whole
// dialog.
inline void register_test_classes() {
  struct {
    const char* name;
    WNDPROC proc;
  } classes[] = {{"TBUTTON", tbutton_proc}, {"TSTATIC", tstatic_proc}, {"TEDIT", tedit_proc}};
  for (auto& c : classes) {
    WNDCLASS wc{};
    wc.lpfnWndProc = c.proc;
    wc.lpszClassName = c.name;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    RegisterClass(&wc);
  }
}

// A top-level window that records the messages named in `watch`.
struct Recorder {
  struct Msg {
    UINT msg;
    WPARAM wp;
    LPARAM lp;
  };
  // One list for all windows that use proc; nothing here clears it.
  static std::vector<Msg>& log() {
    static std::vector<Msg> l;
    return l;
  }
  static bool watched(UINT m) {
    switch (m) {
      case WM_INITMENU:
      case WM_INITMENUPOPUP:
      case WM_MENUSELECT:
      case WM_COMMAND:
      case WM_SYSCOMMAND:
      case WM_MENUCHAR:
        return true;
      default:
        return false;
    }
  }
  // Notes a watched message before acting on it. WM_COMMAND ends here, while the others still
  // reach DefWindowProc so that the default menu handling goes on.
  static LRESULT CALLBACK proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (watched(m)) log().push_back({m, wp, lp});
    if (m == WM_COMMAND) return 0;
    return DefWindowProc(h, m, wp, lp);
  }
};

}  // namespace dlgtest
