// The dialog keyboard interface: IsDialogMessage, tab and group order, access keys.

#include <cctype>
#include <string>
#include <vector>

#include "dialog.h"

using namespace w16;

namespace {

// Both halves look past the control's own style bits: IsWindowVisible also needs every parent to
// be visible.
bool usable(HWND h) { return IsWindowVisible(h) && IsWindowEnabled(h); }
LONG style_of(HWND h) { return LONG(GetWindowLong(h, GWL_STYLE)); }
// Passing the message lets a control base its answer on that very key; without one, lParam is 0
// and the answer is general.
UINT dlg_code(HWND h, MSG* m = nullptr) { return UINT(SendMessage(h, WM_GETDLGCODE, 0, LPARAM(m))); }

// Takes a snapshot in sibling order, which is the tab order the searches below walk by index. The
// cap of 4096 bounds the walk.
std::vector<HWND> children(HWND hdlg) {
  std::vector<HWND> v;
  for (HWND c = GetWindow(hdlg, GW_CHILD); c && v.size() < 4096; c = GetWindow(c, GW_HWNDNEXT)) v.push_back(c);
  return v;
}

// Answers -1 when h is missing, null included; callers either refuse that or use it as the place
// before index 0.
int index_of(const std::vector<HWND>& v, HWND h) {
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i] == h) return int(i);
  return -1;
}

// The direct child of the dialog that holds `h` (h itself for a control).
HWND dialog_child(HWND hdlg, HWND h) {
  // Climbs from a nested window, such as one inside a compound control, to the level that
  // children() lists. Reaching a window without WS_CHILD means h was not inside the dialog, and
  // the answer is 0.
  while (h && GetParent(h) != hdlg) {
    h = GetParent(h);
    if (!h || !(style_of(h) & WS_CHILD)) return 0;
  }
  return h;
}

// Finds the letter after the first single ampersand, in upper case, or 0 when there is none. A
// doubled ampersand is a literal one and is stepped over, so "A && &B" gives 'B'; a lone one at
// the end of the text is ignored.
char access_key(const char* text, bool noprefix) {
  if (noprefix) return 0;
  for (const char* p = text; *p && p[1]; ++p) {
    if (*p == '&') {
      if (p[1] == '&') {
        ++p;
        continue;
      }
      return char(std::toupper(static_cast<unsigned char>(p[1])));
    }
  }
  return 0;
}

bool is_static(HWND h, UINT code) { return (code & DLGC_STATIC) != 0 || GetDlgCtrlID(h) == 0xFFFF; }

// Presses a button the way its own keyboard interface does.
void press(HWND hbtn) {
  SendMessage(hbtn, WM_KEYDOWN, VK_SPACE, MAKELPARAM(1, 0x39));
  // Bits 30 and 31 mark the key as previously down and now released, as a real WM_KEYUP does.
  SendMessage(hbtn, WM_KEYUP, VK_SPACE, LPARAM(DWORD(MAKELONG(1, 0x39)) | 0xC0000000u));
}

// Checks an automatic radio button reached by the arrow keys and tells the dialog.
void select_radio(HWND hdlg, HWND hbtn) {
  // The low four style bits hold the button type. Other kinds of radio button only get the focus,
  // and one already checked is not pressed again.
  if ((style_of(hbtn) & 0x0F) != BS_AUTORADIOBUTTON) return;
  if (SendMessage(hbtn, BM_GETCHECK, 0, 0)) return;
  press(hbtn);
  (void)hdlg;
}

// Searches once round the children for a matching letter, beginning after the one with the focus
// and testing that one last. This lets a repeated key move on between controls sharing a letter.
// Returns true when the key was used up.
bool do_access_key(HWND hdlg, char ch, HWND focus) {
  ch = char(std::toupper(static_cast<unsigned char>(ch)));
  std::vector<HWND> kids = children(hdlg);
  if (kids.empty()) return false;
  // Without a focused child start is -1, so the first step gives (-1 + 1 + n) % n = 0, the first
  // child.
  int start = index_of(kids, dialog_child(hdlg, focus));
  int n = int(kids.size());
  for (int k = 1; k <= n; ++k) {
    HWND c = kids[size_t((start + k + n) % n)];
    if (!IsWindowVisible(c)) continue;
    UINT code = dlg_code(c);
    bool stat = is_static(c, code);
    if (!stat && !(code & DLGC_BUTTON) && !(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON | DLGC_RADIOBUTTON)))
      continue;
    char text[256];
    GetWindowText(c, text, sizeof text);
    bool noprefix = stat && (style_of(c) & SS_NOPREFIX) == SS_NOPREFIX;
    if (access_key(text, noprefix) != ch) continue;
    // A disabled match does not end the search; a later control with the same letter can still
    // take the key.
    if (!IsWindowEnabled(c)) continue;
    if (stat) {
      // A label gives the focus to the next control that takes it.
      int i = index_of(kids, c);
      for (int j = 1; j < n; ++j) {
        HWND t = kids[size_t((i + j) % n)];
        UINT tc = dlg_code(t);
        if (usable(t) && !is_static(t, tc)) {
          dialog_set_focus(hdlg, t);
          if (tc & DLGC_RADIOBUTTON) select_radio(hdlg, t);
          return true;
        }
      }
      // The label matched but no other control can take the focus; the key still counts as used.
      return true;
    }
    dialog_set_focus(hdlg, c);
    // Push buttons are reported to the dialog directly, while check boxes and radio buttons get a
    // space key so that their own handling changes the check.
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
      SendMessage(hdlg, WM_COMMAND, GetDlgCtrlID(c), MAKELPARAM(c, BN_CLICKED));
    } else {
      press(c);
    }
    return true;
  }
  return false;
}

// A missing control still produces WM_COMMAND, with a null handle, so Enter and Escape work in
// dialogs without such a button. A disabled one blocks the command.
void command(HWND hdlg, int id) {
  HWND c = GetDlgItem(hdlg, id);
  if (c && !IsWindowEnabled(c)) return;
  SendMessage(hdlg, WM_COMMAND, id, MAKELPARAM(c, BN_CLICKED));
}

}  // namespace

extern "C" {

HWND GetNextDlgTabItem(HWND hwndDlg, HWND hwndControl, BOOL fPrevious) {
  if (!IsWindow(hwndDlg)) return 0;
  std::vector<HWND> kids = children(hwndDlg);
  int n = int(kids.size());
  if (!n) return 0;
  int start = hwndControl ? index_of(kids, dialog_child(hwndDlg, hwndControl)) : -1;
  if (hwndControl && start < 0) return 0;
  // Chosen so that the first step lands on an end: with n = 4, going back gives (0 - 1 + 8) % 4 =
  // 3 and going forward (3 + 1) % 4 = 0.
  if (start < 0) start = fPrevious ? 0 : n - 1;
  for (int k = 1; k <= n; ++k) {
    int i = fPrevious ? (start - k + 2 * n) % n : (start + k) % n;
    HWND c = kids[size_t(i)];
    if ((style_of(c) & WS_TABSTOP) && usable(c)) return c;
  }
  // Reached only when no child qualifies, since the loop's last step tests the starting control
  // too.
  return hwndControl;
}

HWND GetNextDlgGroupItem(HWND hwndDlg, HWND hwndControl, BOOL fPrevious) {
  if (!IsWindow(hwndDlg)) return 0;
  std::vector<HWND> kids = children(hwndDlg);
  int n = int(kids.size());
  int cur = index_of(kids, dialog_child(hwndDlg, hwndControl));
  if (cur < 0) return 0;
  // The group: from the nearest WS_GROUP control at or before `cur` to the next one.
  int first = cur;
  while (first > 0 && !(style_of(kids[size_t(first)]) & WS_GROUP)) --first;
  int last = cur;
  while (last + 1 < n && !(style_of(kids[size_t(last + 1)]) & WS_GROUP)) ++last;
  int size = last - first + 1;
  for (int k = 1; k < size; ++k) {
    // Wraps inside the group. With first = 2, size = 3 and cur = 2, going back gives 2 + (0 - 1 +
    // 6) % 3 = 4, the group's last control.
    int i = fPrevious ? first + (cur - first - k + size * 2) % size : first + (cur - first + k) % size;
    HWND c = kids[size_t(i)];
    if (usable(c)) return c;
  }
  return hwndControl;
}

// TRUE means the message was consumed or has already been dispatched here, so the caller must not
// dispatch it again. FALSE leaves it untouched.
BOOL IsDialogMessage(HWND hwndDlg, MSG* lpmsg) {
  if (!lpmsg || !IsWindow(hwndDlg)) return FALSE;
  HWND target = lpmsg->hwnd;
  if (target != hwndDlg && !IsChild(hwndDlg, target)) return FALSE;
  HWND focus = GetFocus();
  if (focus && focus != hwndDlg && !IsChild(hwndDlg, focus)) focus = 0;
  HWND ctl = focus ? focus : target;
  // The dialog itself is not asked for a code; 0 means no key is claimed, so all the navigation
  // keys apply.
  UINT code = (ctl && ctl != hwndDlg) ? dlg_code(ctl, lpmsg) : 0;

  switch (lpmsg->message) {
    case WM_KEYDOWN:
      if (code & DLGC_WANTMESSAGE) break;
      switch (lpmsg->wParam) {
        case VK_TAB: {
          // Leaves only the inner switch; the break after it leads on to the normal dispatch,
          // which hands the key to the control.
          if (code & DLGC_WANTTAB) break;
          HWND next = GetNextDlgTabItem(hwndDlg, focus, GetKeyState(VK_SHIFT) < 0);
          if (next) dialog_set_focus(hwndDlg, next);
          return TRUE;
        }
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
          if (code & DLGC_WANTARROWS) break;
          if (!focus) return TRUE;
          bool back = lpmsg->wParam == VK_LEFT || lpmsg->wParam == VK_UP;
          HWND next = GetNextDlgGroupItem(hwndDlg, focus, back);
          if (next && next != focus) {
            dialog_set_focus(hwndDlg, next);
            if (dlg_code(next) & DLGC_RADIOBUTTON) select_radio(hwndDlg, next);
          }
          return TRUE;
        }
        case VK_RETURN: {
          int id = IDOK;
          // A focused push button wins over the dialog's default. Otherwise DM_GETDEFID decides,
          // and IDOK remains when the dialog reports no default.
          if (focus && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
            id = GetDlgCtrlID(focus);
          } else {
            LRESULT def = SendMessage(hwndDlg, DM_GETDEFID, 0, 0);
            if (HIWORD(def) == DC_HASDEFID) id = LOWORD(def);
          }
          command(hwndDlg, id);
          return TRUE;
        }
        case VK_ESCAPE:
          command(hwndDlg, IDCANCEL);
          return TRUE;
        default:
          break;
      }
      break;
    case WM_CHAR:
      if (code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) break;
      // These characters belong to keys handled under WM_KEYDOWN, so they are swallowed unless the
      // control asked for characters.
      if (lpmsg->wParam == '\t' || lpmsg->wParam == '\r' || lpmsg->wParam == 0x1B) return TRUE;
      if (do_access_key(hwndDlg, char(lpmsg->wParam), focus)) return TRUE;
      break;
    // The control's code is not consulted here, so Alt with a letter works even from an edit that
    // wants all characters.
    case WM_SYSCHAR:
      if (do_access_key(hwndDlg, char(lpmsg->wParam), focus)) return TRUE;
      break;
    default:
      break;
  }
  TranslateMessage(lpmsg);
  DispatchMessage(lpmsg);
  return TRUE;
}

}  // extern "C"
