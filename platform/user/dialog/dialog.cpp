// The dialog manager: dialogs from templates, DefDlgProc, the modal loop and
// the dialog item helpers.

#include "dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "template.h"
#include "user_internal.h"

namespace w16 {

namespace {

// Per-dialog state, hung on Window::dlg by create_from_template and deleted in DefDlgProc at
// WM_NCDESTROY. A window counts as a dialog while that pointer is set.
struct DlgState {
  HFONT font = 0;
  // True when the font was created from the template; WM_NCDESTROY then deletes it.
  bool own_font = false;
  // Average character width and height in pixels, the basis for turning dialog units into pixels.
  int base_x = 8, base_y = 16;
  WORD def_id = 0;
  HWND focus = 0;  // saved across deactivation
  bool modal = false;
  HWND modal_owner = 0;   // enabled again when the dialog ends
  // Set while enabling the owner is still owed. EndDialog and dialog_run_modal both clear it, so
  // the owner is not enabled a second time after the program may have disabled it again.
  bool reenable = false;
  bool ended = false;
  int result = 0;
};

// Null for a dead window or one that is not a dialog. Sending a message can destroy the dialog, so
// callers fetch the state again afterwards instead of keeping the old pointer.
DlgState* state(HWND h) {
  Window* w = user_window(h);
  return w ? static_cast<DlgState*>(w->dlg) : nullptr;
}

DLGPROC proc_of(HWND h) {
  Window* w = user_window(h);
  return (w && w->dlg) ? reinterpret_cast<DLGPROC>(w->dlg_proc) : nullptr;
}

// Climbs through child windows to the first one without WS_CHILD. A child whose parent cannot be
// found is returned itself.
HWND top_level(HWND h) {
  while (h && (GetWindowLong(h, GWL_STYLE) & WS_CHILD)) {
    HWND p = GetParent(h);
    if (!p) break;
    h = p;
  }
  return h;
}

UINT dlg_code(HWND h, MSG* m = nullptr) { return UINT(SendMessage(h, WM_GETDLGCODE, 0, LPARAM(m))); }

// Messages whose answer is the dialog procedure's return value itself.
bool returns_directly(UINT msg) {
  // For these the value matters to the sender, such as a brush or an item index, so DefDlgProc
  // returns it as it is instead of reading DWL_MSGRESULT.
  switch (msg) {
    case WM_CTLCOLOR:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_INITDIALOG:
      return true;
    default:
      return false;
  }
}

DWORD system_base_units() {
  // Measured once and then kept. If measuring fails, 8 by 16 is returned but not stored, so the
  // next call tries again.
  static DWORD units = 0;
  if (units) return units;
  HDC dc = GetDC(0);
  TEXTMETRIC tm{};
  HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  bool ok = GetTextMetrics(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(0, dc);
  if (ok && tm.tmAveCharWidth > 0 && tm.tmHeight > 0) units = DWORD(MAKELONG(tm.tmAveCharWidth, tm.tmHeight));
  return units ? units : DWORD(MAKELONG(8, 16));
}

bool is_push_button(UINT code) { return code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON); }

// Push buttons whose look BM_SETSTYLE may switch; an owner-drawn or user button
// (and any superclass built on them) keeps its style.
bool restylable(HWND h) {
  // The kind of button is in the low four bits of the style.
  LONG type = LONG(GetWindowLong(h, GWL_STYLE) & 0x0F);
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// Gives the default-button look to `hbtn` (0, or a button that cannot take the
// look: back to the dialog's default id).
void show_default(HWND hdlg, HWND hbtn) {
  DlgState* s = state(hdlg);
  if (!s) return;
  if (hbtn && !restylable(hbtn)) hbtn = 0;
  HWND target = hbtn ? hbtn : (s->def_id ? GetDlgItem(hdlg, s->def_id) : HWND(0));
  // Takes the look away from the other buttons first and gives it to the target afterwards, so
  // that two buttons do not show as default at once.
  for (HWND c = GetWindow(hdlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    UINT code = dlg_code(c);
    if ((code & DLGC_DEFPUSHBUTTON) && c != target && restylable(c)) SendMessage(c, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  }
  if (target && (dlg_code(target) & DLGC_UNDEFPUSHBUTTON) && restylable(target)) SendMessage(target, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

}  // namespace

bool dialog_is(HWND hwnd) { return state(hwnd) != nullptr; }

DWORD dialog_base_units(HWND hdlg) {
  if (DlgState* s = state(hdlg)) return DWORD(MAKELONG(s->base_x, s->base_y));
  return system_base_units();
}

void dialog_set_focus(HWND hdlg, HWND hctl) {
  if (!hctl || !IsWindow(hctl)) return;
  // Asked before SetFocus, whose notifications run program code that may change or destroy the
  // control.
  UINT code = dlg_code(hctl);
  SetFocus(hctl);
  // Selects the whole text of an edit control, so that typing replaces it.
  if (code & DLGC_HASSETSEL) SendMessage(hctl, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
  // A focused push button becomes the default one; with the focus on another control, the look
  // returns to the button named by def_id.
  if (is_push_button(code)) show_default(hdlg, hctl);
  else show_default(hdlg, 0);
}

// Runs messages until EndDialog has been called or the window is gone, then enables and activates
// the owner and destroys the dialog. The answer is EndDialog's result, or -1 if the window
// vanished without one.
int dialog_run_modal(HWND hdlg, HWND owner, bool reenable, const std::function<void()>& each_turn) {
  DlgState* s = state(hdlg);
  if (!s) {
    // The dialog was destroyed before the loop could start, but the owner was disabled for it and
    // must not stay that way.
    if (reenable && IsWindow(owner)) EnableWindow(owner, TRUE);
    return -1;
  }
  s->modal = true;
  s->modal_owner = owner;
  s->reenable = reenable;
  if (!IsWindowVisible(hdlg)) ShowWindow(hdlg, SW_SHOWNORMAL);
  UpdateWindow(hdlg);
  int result = -1;
  user_modal_loop([hdlg, &each_turn] {
    // The callback runs before the state is fetched, because it may end or destroy the dialog
    // itself.
    if (each_turn) each_turn();
    DlgState* st = state(hdlg);
    return !st || st->ended;
  }, [hdlg](MSG& m) { return IsDialogMessage(hdlg, &m) != FALSE; });
  if (DlgState* st = state(hdlg)) {
    if (st->ended) result = st->result;
    // EndDialog may already have enabled the owner, so the state's flag replaces the argument. If
    // the state is gone, the argument still holds and the owner is enabled below.
    reenable = st->reenable;
    st->reenable = false;
  }
  // The owner has to be enabled before the dialog is destroyed; otherwise activation could pass to
  // some other window.
  if (reenable && IsWindow(owner)) EnableWindow(owner, TRUE);
  HWND act = GetActiveWindow();
  if (owner && IsWindow(owner) && (!act || act == hdlg)) SetActiveWindow(owner);
  if (IsWindow(hdlg)) DestroyWindow(hdlg);
  return result;
}

static LRESULT CALLBACK dialog_class_proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefDlgProc(h, m, w, l); }

void dialog_register_class() {
  WNDCLASS wc{};
  wc.style = CS_GLOBALCLASS | CS_SAVEBITS | CS_DBLCLKS;
  wc.lpfnWndProc = dialog_class_proc;
  // Room in each dialog window for the DWL_ values, among them the DWL_MSGRESULT that DefDlgProc
  // reads.
  wc.cbWndExtra = DLGWINDOWEXTRA;
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  wc.lpszClassName = kDialogClass;
  user_register_system_class(wc);
}

static UserClassInit dialog_class_init(dialog_register_class);

}  // namespace w16

using namespace w16;

namespace {

// Works out the units, makes the hidden dialog window, attaches its state, adds the controls,
// sends WM_INITDIALOG and shows the dialog last. Returns 0 if the owner is invalid, a window
// cannot be made, or the dialog is destroyed on the way.
HWND create_from_template(HINSTANCE hinst, const DlgTemplate& t, HWND owner, DLGPROC proc, LPARAM init) {
  if (owner && !IsWindow(owner)) return 0;
  DlgState st;
  DWORD units = system_base_units();
  st.base_x = LOWORD(units);
  st.base_y = HIWORD(units);
  if ((t.style & DS_SETFONT) && !t.face.empty()) {
    // Points to pixels at 96 per inch, with 36 added to round to nearest: 8 points give (768 + 36)
    // / 72 = 11. The negative sign asks for character height rather than cell height.
    int height = -int((long(t.point_size) * 96 + 36) / 72);
    st.font = CreateFont(height, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, t.face.c_str());
    if (st.font) {
      st.own_font = true;
      HDC dc = GetDC(0);
      HGDIOBJ old = SelectObject(dc, st.font);
      TEXTMETRIC tm{};
      if (GetTextMetrics(dc, &tm) && tm.tmAveCharWidth > 0 && tm.tmHeight > 0) {
        st.base_x = tm.tmAveCharWidth;
        st.base_y = tm.tmHeight;
      }
      SelectObject(dc, old);
      ReleaseDC(0, dc);
    }
  }
  const int bx = st.base_x, by = st.base_y;
  // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
  // height. With 8 by 16, a width of 50 is 100 pixels and a height of 14 is 28.
  auto dx = [bx](int v) { return v * bx / 4; };
  auto dy = [by](int v) { return v * by / 8; };

  HMENU menu = 0;
  if (!t.menu.empty()) menu = LoadMenu(hinst, t.menu.as_resource());

  // Visibility is held back until the controls exist and WM_INITDIALOG has run, so the dialog is
  // not seen half built.
  DWORD style = t.style & ~DWORD(WS_VISIBLE);
  DWORD exstyle = (t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0;
  RECT rc;
  // Position and size are converted separately, so that rounding does not make the size depend on
  // the position: with a base width of 7, dx(1) + dx(1) is 2 but dx(2) is 3. The template gives
  // the client area; the next call adds the frame, caption and menu.
  SetRect(&rc, dx(t.x), dy(t.y), dx(t.x) + dx(t.cx), dy(t.y) + dy(t.cy));
  AdjustWindowRectEx(&rc, style, menu != 0, exstyle);
  HWND parent = owner;
  if (!(style & WS_CHILD)) {
    parent = owner ? top_level(owner) : HWND(0);
    // Coordinates count from the owner's client area unless the template asks for screen
    // coordinates.
    if (!(t.style & DS_ABSALIGN) && owner) {
      POINT o{0, 0};
      ClientToScreen(owner, &o);
      OffsetRect(&rc, o.x, o.y);
    }
    // Keep a top-level dialog on the screen.
    int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    // Right and bottom are corrected before left and top, so a dialog larger than the screen keeps
    // its top-left corner in view.
    if (rc.right > sw) OffsetRect(&rc, sw - rc.right, 0);
    if (rc.bottom > sh) OffsetRect(&rc, 0, sh - rc.bottom);
    if (rc.left < 0) OffsetRect(&rc, -rc.left, 0);
    if (rc.top < 0) OffsetRect(&rc, 0, -rc.top);
  }
  const char* cls = t.cls.empty() ? kDialogClass : t.cls.as_resource();
  HWND hdlg = CreateWindowEx(exstyle, cls, t.caption.c_str(), style, rc.left, rc.top, rc.right - rc.left,
                             rc.bottom - rc.top, parent, menu, hinst, nullptr);
  if (!hdlg) {
    // With no window to take them over, the menu and font must be freed here. Later the menu goes
    // with the window and the font with WM_NCDESTROY.
    if (menu) DestroyMenu(menu);
    if (st.own_font) DeleteObject(st.font);
    return 0;
  }
  Window* w = user_window(hdlg);
  // Attached after CreateWindowEx, so messages sent during creation find no state and do not reach
  // the dialog procedure.
  w->dlg = new DlgState(st);
  w->dlg_proc = LONG_PTR(proc);
  if (st.font) SendMessage(hdlg, WM_SETFONT, st.font, FALSE);

  for (const DlgItem& it : t.items) {
    std::string text;
    // Text given as a number is passed on as a string: 12 becomes "#12".
    if (it.text.ordinal) text = "#" + std::to_string(it.text.id);
    else text = it.text.name;
    HWND c = CreateWindowEx(WS_EX_NOPARENTNOTIFY, it.cls.c_str(), text.c_str(), it.style | WS_CHILD, dx(it.x), dy(it.y), dx(it.cx),
                            dy(it.cy), hdlg, HMENU(it.id), hinst,
                            it.extra.empty() ? nullptr : const_cast<BYTE*>(it.extra.data()));
    if (!c) {
      // Destroying the dialog takes the controls made so far with it, and its WM_NCDESTROY frees
      // the state and the font.
      DestroyWindow(hdlg);
      return 0;
    }
    // Moves each new control below its siblings, so that walking the children, as GetDlgItem does,
    // follows the template's order.
    SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
    if (st.font) SendMessage(c, WM_SETFONT, st.font, FALSE);
    DlgState* s = state(hdlg);
    // The first control that reports itself as a default push button supplies the default id;
    // later ones do not replace it.
    if (s && !s->def_id && (dlg_code(c) & DLGC_DEFPUSHBUTTON)) s->def_id = it.id;
  }
  if (!IsWindow(hdlg)) return 0;

  HWND first = GetNextDlgTabItem(hdlg, 0, FALSE);
  LRESULT r = SendMessage(hdlg, WM_INITDIALOG, first, init);
  if (!IsWindow(hdlg)) return 0;
  // Nonzero asks for the default focus. The first tab stop is looked up again because the
  // procedure may have disabled, hidden or added controls.
  if (r) {
    first = GetNextDlgTabItem(hdlg, 0, FALSE);
    if (first) dialog_set_focus(hdlg, first);
  }
  if (t.style & DS_SYSMODAL) SetSysModalWindow(hdlg);
  if (t.style & WS_VISIBLE) {
    ShowWindow(hdlg, SW_SHOWNORMAL);
    UpdateWindow(hdlg);
  }
  return hdlg;
}

HWND create_indirect(HINSTANCE hinst, const void* bytes, size_t size, HWND owner, DLGPROC proc, LPARAM init) {
  DlgTemplate t;
  if (!dlg_parse(bytes, size, &t)) return 0;
  return create_from_template(hinst, t, owner, proc, init);
}

HWND create_from_resource(HINSTANCE hinst, LPCSTR name, HWND owner, DLGPROC proc, LPARAM init) {
  DlgTemplate t;
  bool ok = false;
  // Parsing happens inside the callback, while the resource bytes are at hand; the dialog is
  // created after it has returned.
  user_with_resource(hinst, name, RT_DIALOG, [&](const void* p, DWORD size) { ok = dlg_parse(p, size, &t); });
  return ok ? create_from_template(hinst, t, owner, proc, init) : HWND(0);
}

// A modal dialog: the owner's top-level window is disabled before the dialog is
// made (its procedure sees it disabled from WM_INITDIALOG on) until it ends.
template <typename Create>
int run_modal(HWND owner, Create create) {
  HWND top = owner ? top_level(owner) : HWND(0);
  // Remembers whether the owner was enabled, so that one already disabled, for instance by an
  // outer modal dialog, stays disabled at the end.
  bool disabled = top && IsWindowEnabled(top);
  if (disabled) EnableWindow(top, FALSE);
  HWND hdlg = create();
  if (!hdlg) {
    if (disabled && IsWindow(top)) EnableWindow(top, TRUE);
    return -1;
  }
  return dialog_run_modal(hdlg, top, disabled);
}

bool valid_owner(HWND owner) { return !owner || IsWindow(owner); }

}  // namespace

extern "C" {

HWND CreateDialogIndirectParam(HINSTANCE hinst, const void* lpvDlgTmp, HWND hwndOwner, DLGPROC dlgprc,
                               LPARAM lParamInit) {
  return create_indirect(hinst, lpvDlgTmp, 0, hwndOwner, dlgprc, lParamInit);
}

HWND CreateDialogIndirect(HINSTANCE hinst, const void* lpvDlgTmp, HWND hwndOwner, DLGPROC dlgprc) {
  return CreateDialogIndirectParam(hinst, lpvDlgTmp, hwndOwner, dlgprc, 0);
}

HWND CreateDialogParam(HINSTANCE hinst, LPCSTR lpszTemplate, HWND hwndOwner, DLGPROC dlgprc, LPARAM lParamInit) {
  return create_from_resource(hinst, lpszTemplate, hwndOwner, dlgprc, lParamInit);
}

HWND CreateDialog(HINSTANCE hinst, LPCSTR lpszTemplate, HWND hwndOwner, DLGPROC dlgprc) {
  return CreateDialogParam(hinst, lpszTemplate, hwndOwner, dlgprc, 0);
}

int DialogBoxParam(HINSTANCE hinst, LPCSTR lpszTemplate, HWND hwndOwner, DLGPROC dlgprc, LPARAM lParamInit) {
  // Checked before run_modal, which would otherwise have nothing valid to disable.
  if (!valid_owner(hwndOwner)) return -1;
  return run_modal(hwndOwner, [&] { return create_from_resource(hinst, lpszTemplate, hwndOwner, dlgprc, lParamInit); });
}

int DialogBox(HINSTANCE hinst, LPCSTR lpszTemplate, HWND hwndOwner, DLGPROC dlgprc) {
  return DialogBoxParam(hinst, lpszTemplate, hwndOwner, dlgprc, 0);
}

int DialogBoxIndirectParam(HINSTANCE hinst, HGLOBAL hglbDlgTemplate, HWND hwndOwner, DLGPROC dlgprc,
                           LPARAM lParamInit) {
  if (!valid_owner(hwndOwner)) return -1;
  const void* p = GlobalLock(hglbDlgTemplate);
  if (!p) return -1;
  DWORD size = GlobalSize(hglbDlgTemplate);
  DlgTemplate t;
  bool ok = dlg_parse(p, size, &t);
  // Unlocked before the dialog runs, so the memory block is not held locked for as long as the
  // dialog is open.
  GlobalUnlock(hglbDlgTemplate);
  if (!ok) return -1;
  return run_modal(hwndOwner, [&] { return create_from_template(hinst, t, hwndOwner, dlgprc, lParamInit); });
}

int DialogBoxIndirect(HINSTANCE hinst, HGLOBAL hglbDlgTemplate, HWND hwndOwner, DLGPROC dlgprc) {
  return DialogBoxIndirectParam(hinst, hglbDlgTemplate, hwndOwner, dlgprc, 0);
}

// Does not destroy the window: it records the result, gives activation back and hides the dialog.
// The loop in dialog_run_modal then sees `ended` and does the destroying. A modeless dialog is
// marked but otherwise left as it is.
void EndDialog(HWND hwndDlg, int nResult) {
  DlgState* s = state(hwndDlg);
  if (!s) return;
  s->ended = true;
  s->result = nResult;
  if (s->modal) {
    // The owner comes back first, so that hiding the dialog activates it.
    if (s->reenable && IsWindow(s->modal_owner)) EnableWindow(s->modal_owner, TRUE);
    s->reenable = false;
    if (s->modal_owner && IsWindow(s->modal_owner) && GetActiveWindow() == hwndDlg) SetActiveWindow(s->modal_owner);
    ShowWindow(hwndDlg, SW_HIDE);
    PostMessage(hwndDlg, WM_NULL, 0, 0);  // wakes the modal loop when called from outside it
  }
}

// Offers each message to the dialog procedure first and falls back on the defaults below when that
// answers FALSE.
LRESULT DefDlgProc(HWND hwndDlg, UINT msg, WPARAM wParam, LPARAM lParam) {
  DlgState* s = state(hwndDlg);
  if (DLGPROC proc = proc_of(hwndDlg)) {
    // Cleared for each message, so that a result left by an earlier one is not returned for this
    // one.
    SetWindowLong(hwndDlg, DWL_MSGRESULT, 0);
    BOOL r = proc(hwndDlg, msg, wParam, lParam);
    // The procedure may have destroyed the dialog, and with it the state fetched above.
    s = state(hwndDlg);
    if (r) {
      if (returns_directly(msg)) return r;
      return IsWindow(hwndDlg) ? LRESULT(GetWindowLong(hwndDlg, DWL_MSGRESULT)) : 0;
    }
  }
  switch (msg) {
    case WM_ERASEBKGND: {
      // The dialog asks itself for its brush, which gives the dialog procedure a chance to colour
      // the background. With no brush in the answer the window colour is used.
      HBRUSH br = HBRUSH(SendMessage(hwndDlg, WM_CTLCOLOR, wParam, MAKELPARAM(hwndDlg, CTLCOLOR_DLG)));
      RECT rc{};
      GetClientRect(hwndDlg, &rc);
      FillRect(HDC(wParam), &rc, br ? br : user_sys_brush(COLOR_WINDOW));
      return 1;
    }
    case WM_GETFONT:
      return s ? s->font : 0;
    case WM_CLOSE: {
      HWND cancel = GetDlgItem(hwndDlg, IDCANCEL);
      // Closing acts as a press of Cancel. A disabled Cancel button blocks it, while a dialog
      // without one still gets the command.
      if (!cancel || IsWindowEnabled(cancel)) PostMessage(hwndDlg, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel, BN_CLICKED));
      return 0;
    }
    case WM_ACTIVATE:
      if (s) {
        if (wParam == WA_INACTIVE) {
          // Remembers which control had the focus, to put it back when the dialog is activated
          // again.
          HWND f = GetFocus();
          if (f && IsChild(hwndDlg, f)) s->focus = f;
        } else {
          HWND f = GetFocus();
          if (f && IsChild(hwndDlg, f)) {
            // already inside: keep it
          } else if (s->focus && IsWindow(s->focus) && IsChild(hwndDlg, s->focus)) {
            SetFocus(s->focus);
          } else if (HWND first = GetNextDlgTabItem(hwndDlg, 0, FALSE)) {
            dialog_set_focus(hwndDlg, first);
          } else {
            SetFocus(hwndDlg);
          }
        }
        return 0;
      }
      return DefWindowProc(hwndDlg, msg, wParam, lParam);
    case WM_SETFOCUS:
      if (s) {
        // The dialog does not keep the focus itself: it goes to the remembered control if that is
        // still a child, or else to the first tab stop.
        HWND f = (s->focus && IsWindow(s->focus) && IsChild(hwndDlg, s->focus)) ? s->focus
                                                                                 : GetNextDlgTabItem(hwndDlg, 0, FALSE);
        if (f) SetFocus(f);
      }
      return 0;
    case WM_SHOWWINDOW:
      if (s && !wParam) {
        HWND f = GetFocus();
        if (f && IsChild(hwndDlg, f)) s->focus = f;
      }
      return DefWindowProc(hwndDlg, msg, wParam, lParam);
    case WM_NEXTDLGCTL: {
      HWND f = GetFocus();
      // A nonzero low word of lParam means that wParam is the control to go to. Otherwise wParam
      // gives the direction, nonzero for the previous tab stop.
      HWND next = LOWORD(lParam) ? HWND(wParam) : GetNextDlgTabItem(hwndDlg, f, wParam != 0);
      if (next && IsChild(hwndDlg, next)) dialog_set_focus(hwndDlg, next);
      return 0;
    }
    case DM_GETDEFID:
      if (s && s->def_id) return MAKELRESULT(s->def_id, DC_HASDEFID);
      return 0;
    case DM_SETDEFID:
      if (s) {
        s->def_id = wParam;
        HWND f = GetFocus();
        // A push button that has the focus keeps the default look, so the new default id does not
        // show until the focus moves to something else.
        if (!(f && IsChild(hwndDlg, f) && is_push_button(dlg_code(f)))) show_default(hwndDlg, 0);
      }
      return TRUE;
    case WM_NCDESTROY:
      if (s) {
        // The font handle is copied out before the state is deleted. The window is detached first,
        // so that later calls see a plain window rather than a freed pointer.
        HFONT font = s->own_font ? s->font : HFONT(0);
        Window* w = user_window(hwndDlg);
        w->dlg = nullptr;
        w->dlg_proc = 0;
        delete s;
        if (font) DeleteObject(font);
      }
      return DefWindowProc(hwndDlg, msg, wParam, lParam);
    default:
      return DefWindowProc(hwndDlg, msg, wParam, lParam);
  }
}

// Searches direct children in their z-order and answers the first match, also when ids repeat. Ids
// compare as 16-bit words, so -1 finds a control with id 0xFFFF.
HWND GetDlgItem(HWND hwndDlg, int idControl) {
  if (!IsWindow(hwndDlg)) return 0;
  for (HWND c = GetWindow(hwndDlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (GetWindowWord(c, GWW_ID) == WORD(idControl)) return c;
  return 0;
}

int GetDlgCtrlID(HWND hwndControl) {
  if (!IsWindow(hwndControl)) return 0;
  return GetWindowWord(hwndControl, GWW_ID);
}

void SetDlgItemText(HWND hwndDlg, int idControl, LPCSTR lpsz) {
  if (HWND c = GetDlgItem(hwndDlg, idControl)) SetWindowText(c, lpsz);
}

int GetDlgItemText(HWND hwndDlg, int idControl, LPSTR lpsz, int cbMax) {
  HWND c = GetDlgItem(hwndDlg, idControl);
  if (!c) {
    // Leaves an empty string, so the caller does not read an unset buffer.
    if (lpsz && cbMax > 0) lpsz[0] = 0;
    return 0;
  }
  return GetWindowText(c, lpsz, cbMax);
}

void SetDlgItemInt(HWND hwndDlg, int idControl, UINT uValue, BOOL fSigned) {
  char buf[16];
  // Signed values are read as 16 bits: 0xFFFF is written as "-1" when signed and "65535" when not.
  if (fSigned) std::snprintf(buf, sizeof buf, "%d", int(int16_t(uValue)));
  else std::snprintf(buf, sizeof buf, "%u", unsigned(uValue));
  SetDlgItemText(hwndDlg, idControl, buf);
}

// Accepts spaces, an optional minus when signed, digits, then spaces to the end. " 42 " gives 42,
// while "4x" or an empty text gives 0. Since 0 is also a valid number, *lpfTranslated tells the
// two apart.
UINT GetDlgItemInt(HWND hwndDlg, int idControl, BOOL* lpfTranslated, BOOL fSigned) {
  if (lpfTranslated) *lpfTranslated = FALSE;
  char buf[64];
  HWND c = GetDlgItem(hwndDlg, idControl);
  if (!c) return 0;
  GetWindowText(c, buf, sizeof buf);
  const char* p = buf;
  while (*p == ' ') ++p;
  bool neg = false;
  if (fSigned && *p == '-') {
    neg = true;
    ++p;
  }
  if (!std::isdigit(static_cast<unsigned char>(*p))) return 0;
  long v = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) {
    v = v * 10 + (*p++ - '0');
    // Stopping here keeps a long row of digits from overflowing `v`.
    if (v > 65535) return 0;
  }
  while (*p == ' ') ++p;
  if (*p) return 0;
  if (neg) v = -v;
  // The signed limits are tested after the sign is applied, so -32768 passes and 32768 does not.
  if (fSigned ? (v < -32768 || v > 32767) : v > 65535) return 0;
  if (lpfTranslated) *lpfTranslated = TRUE;
  return UINT(v);
}

void CheckDlgButton(HWND hwndDlg, int idButton, UINT uCheck) { SendDlgItemMessage(hwndDlg, idButton, BM_SETCHECK, uCheck, 0); }

UINT IsDlgButtonChecked(HWND hwndDlg, int idButton) {
  HWND c = GetDlgItem(hwndDlg, idButton);
  return c ? UINT(SendMessage(c, BM_GETCHECK, 0, 0)) : 0;
}

// Goes through the ids in the range, checks the chosen one and clears the others; ids without a
// control are skipped. If idCheckButton is outside the range, the whole group ends up cleared.
void CheckRadioButton(HWND hwndDlg, int idFirstButton, int idLastButton, int idCheckButton) {
  if (!IsWindow(hwndDlg)) return;
  // Ids are 16-bit words: the range never runs past 0xFFFF.
  for (long id = std::max(idFirstButton, 0); id <= std::min(idLastButton, 0xFFFF); ++id)
    if (HWND c = GetDlgItem(hwndDlg, int(id))) SendMessage(c, BM_SETCHECK, id == idCheckButton, 0);
}

LRESULT SendDlgItemMessage(HWND hwndDlg, int idControl, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  HWND c = GetDlgItem(hwndDlg, idControl);
  return c ? SendMessage(c, uMsg, wParam, lParam) : 0;
}

void MapDialogRect(HWND hwndDlg, RECT* lprc) {
  if (!lprc || !IsWindow(hwndDlg)) return;
  // Uses the dialog's own font units, or the system's for a window that is not a dialog. With 8 by
  // 16, the point (4, 8) becomes (8, 16).
  DWORD u = dialog_base_units(hwndDlg);
  int bx = LOWORD(u), by = HIWORD(u);
  lprc->left = int16_t(lprc->left * bx / 4);
  lprc->right = int16_t(lprc->right * bx / 4);
  lprc->top = int16_t(lprc->top * by / 8);
  lprc->bottom = int16_t(lprc->bottom * by / 8);
}

// Describes the system font, so it does not fit a dialog whose template sets its own;
// MapDialogRect handles that case.
DWORD GetDialogBaseUnits(void) { return system_base_units(); }

}  // extern "C"
