// The COMBOBOX class: an edit field (or, for CBS_DROPDOWNLIST, a selection field
// it draws itself) over a list that is always shown (CBS_SIMPLE) or drops down in
// a popup window when the button or the keyboard asks for it.
#include <algorithm>
#include <string>

#include "controls.h"

namespace w16::ctl {
namespace {

// Runs a combo box as a thin layer over a list box window, which holds the items and the current
// selection, plus an edit window in the two kinds that have one. Messages reach combobox_proc,
// which forwards the item requests to the list and handles focus, keys, painting and size itself.
// drop and close_up open and close the popup list, and sel_at_drop remembers the last selection
// already dealt with, so that a close can undo or report a change. The setting_text and sizing
// flags mark changes the combo box makes itself, so their echoes are not taken for outside ones.
struct Combo {
  HWND edit = 0;
  HWND list = 0;
  HFONT font = 0;
  int kind = CBS_SIMPLE;
  int item_h = 16;
  int field_h = 22;
  // Height of the popup list, taken from the part of the window's height that exceeds the field.
  int drop_h = 100;
  bool dropped = false;
  bool focus = false;
  // Extended keyboard interface: F4 does nothing and the Down key opens a closed list.
  bool ext_ui = false;
  bool setting_text = false;
  bool sizing = false;
  // Selection that Close::Cancel goes back to and that close_up compares with; -1 is none. Each
  // path that changes the selection and has dealt with it must update this, or the next close
  // reports it again.
  int sel_at_drop = -1;
};

StateMap<Combo> g_combos;

constexpr int kEditId = 1001;
constexpr int kListId = 1000;

int button_width() { return GetSystemMetrics(SM_CXVSCROLL) + 1; }

// Narrowing to 16 bits makes LB_ERR come out as -1, even when it arrives as 0xFFFF.
int cur_sel(Combo* c) { return static_cast<int16_t>(SendMessage(c->list, LB_GETCURSEL, 0, 0)); }

std::string item_text(Combo* c, int i) {
  LRESULT n = SendMessage(c->list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
  if (static_cast<int16_t>(n) < 0) return {};
  // LB_GETTEXTLEN leaves out the terminating zero, but LB_GETTEXT writes it, so the buffer gets
  // one extra byte that is trimmed off afterwards.
  std::string s(static_cast<size_t>(n) + 1, '\0');
  SendMessage(c->list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(s.data()));
  s.resize(static_cast<size_t>(n));
  return s;
}

// An owner-drawn list without the HASSTRINGS style stores the program's own values in place of
// text, so callers ask here before they read an item as a string.
bool list_has_strings(HWND hwnd) {
  DWORD style = style_of(hwnd);
  return !(style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) || (style & CBS_HASSTRINGS);
}

// The edit field (or the drawn field) shows the selected item.
void show_selection(HWND hwnd, Combo* c) {
  int i = cur_sel(c);
  if (c->edit) {
    std::string s = i >= 0 && list_has_strings(hwnd) ? item_text(c, i) : std::string();
    // Keeps the WM_COMMAND handler from passing the edit's change messages to the parent as if the
    // user had typed.
    c->setting_text = true;
    SetWindowText(c->edit, s.c_str());
    c->setting_text = false;
    SendMessage(c->edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
  }
  InvalidateRect(hwnd, nullptr, FALSE);
}

// Places the list below the field, or above it when it would pass the bottom of the screen and
// there is room on top. With a screen height of 600, a field from 500 to 522 and drop_h 100, the
// bottom would be 622, so the list goes from 400 to 500. If neither side fits it stays below.
RECT drop_rect(HWND hwnd, Combo* c) {
  RECT wr;
  GetWindowRect(hwnd, &wr);
  int h = c->drop_h;
  RECT r{wr.left, wr.bottom, wr.right, static_cast<int16_t>(wr.bottom + h)};
  int screen_h = GetSystemMetrics(SM_CYSCREEN);
  if (r.bottom > screen_h && wr.top - h >= 0) {
    r.top = static_cast<int16_t>(wr.top - h);
    r.bottom = wr.top;
  }
  return r;
}

void drop(HWND hwnd, Combo* c, bool button_down) {
  if (c->dropped || c->kind == CBS_SIMPLE || !c->list) return;
  // Sent before the position and selection are read, because the parent may fill the list or
  // change the selection in its handler. It may also destroy the combo box, hence the check that
  // follows.
  notify(hwnd, CBN_DROPDOWN);
  if (!IsWindow(hwnd)) return;
  RECT r = drop_rect(hwnd, c);
  c->sel_at_drop = cur_sel(c);
  SetWindowPos(c->list, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
  if (c->sel_at_drop >= 0) SendMessage(c->list, LB_SETTOPINDEX, static_cast<WPARAM>(c->sel_at_drop), 0);
  c->dropped = true;
  list_drop_mode(c->list, true, button_down);
  UpdateWindow(c->list);
  InvalidateRect(hwnd, nullptr, FALSE);
}

// How a drop ends: Ok keeps the list's selection, Cancel puts back sel_at_drop, and Quiet keeps it
// too but sends neither CBN_SELENDOK nor CBN_SELENDCANCEL.
enum class Close { Ok, Cancel, Quiet };

void close_up(HWND hwnd, Combo* c, Close how) {
  if (!c->dropped) return;
  // Cleared before anything is sent, so a nested close_up, for example from a focus change in a
  // handler, returns at once.
  c->dropped = false;
  list_drop_mode(c->list, false, false);
  if (how == Close::Ok) notify(hwnd, CBN_SELENDOK);
  if (how == Close::Cancel) {
    notify(hwnd, CBN_SELENDCANCEL);
    SendMessage(c->list, LB_SETCURSEL, static_cast<WPARAM>(c->sel_at_drop), 0);
  }
  if (!IsWindow(hwnd)) return;
  ShowWindow(c->list, SW_HIDE);
  notify(hwnd, CBN_CLOSEUP);
  if (!IsWindow(hwnd)) return;
  // After a cancel the two are normally equal again, so nothing is reported. Otherwise a selection
  // that moved while the list was open is shown and reported here, after CBN_CLOSEUP.
  if (cur_sel(c) != c->sel_at_drop) {
    c->sel_at_drop = cur_sel(c);
    show_selection(hwnd, c);
    notify(hwnd, CBN_SELCHANGE);
  }
  InvalidateRect(hwnd, nullptr, FALSE);
}

// Moves the selection by the keyboard and reports it at once.
void key_select(HWND hwnd, Combo* c, int i) {
  int n = static_cast<int16_t>(SendMessage(c->list, LB_GETCOUNT, 0, 0));
  if (n <= 0) return;
  // Callers may pass an index outside the list: -3 becomes 0, and 0x7FFF in a list of 10 becomes
  // 9. An empty list has already returned above, as clamp needs a valid range.
  i = std::clamp(i, 0, n - 1);
  if (i == cur_sel(c)) return;
  SendMessage(c->list, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
  // Marks the new item as reported, so close_up does not send CBN_SELCHANGE again. It also means
  // that Escape goes back to this item, not to the one selected when the list opened.
  c->sel_at_drop = i;
  show_selection(hwnd, c);
  notify(hwnd, CBN_SELCHANGE);
}

// Returns true when the key is used up; on false the caller lets it go on to default handling or
// to the edit.
bool on_key(HWND hwnd, Combo* c, UINT msg, WPARAM vk) {
  if (msg == WM_SYSKEYDOWN) {
    if (vk != VK_DOWN && vk != VK_UP) return false;
    if (c->dropped) {
      close_up(hwnd, c, Close::Ok);
    } else {
      drop(hwnd, c, false);
    }
    return true;
  }
  if (msg == WM_CHAR) {
    if (c->kind != CBS_DROPDOWNLIST || vk < ' ') return vk == '\r' || vk == 27 ? c->dropped : false;
    char prefix[2] = {static_cast<char>(vk), 0};
    // The search begins after the current item and wraps round, so typing the same letter again
    // steps through the items that start with it.
    int i = static_cast<int16_t>(SendMessage(c->list, LB_FINDSTRING, static_cast<WPARAM>(cur_sel(c)),
                                             reinterpret_cast<LPARAM>(prefix)));
    if (i >= 0) key_select(hwnd, c, i);
    return true;
  }
  int cur = cur_sel(c);
  // A page is one item less than fits in the list, so one stays in view: 100 / 16 gives 6, hence
  // 5. It is at least 1, and the inner max avoids a division by zero.
  int page = std::max(1, c->drop_h / std::max(1, c->item_h) - 1);
  switch (vk) {
    case VK_F4:
      if (c->ext_ui) return true;
      if (c->dropped) {
        close_up(hwnd, c, Close::Ok);
      } else {
        drop(hwnd, c, false);
      }
      return true;
    case VK_UP:
      // With nothing selected, cur is -1: Up picks item 0 here, and Down gets there through cur +
      // 1.
      key_select(hwnd, c, cur < 0 ? 0 : cur - 1);
      return true;
    case VK_DOWN:
      if (c->ext_ui && !c->dropped && c->kind != CBS_SIMPLE) {
        drop(hwnd, c, false);
        return true;
      }
      key_select(hwnd, c, cur + 1);
      return true;
    case VK_PRIOR:
      key_select(hwnd, c, cur - page);
      return true;
    case VK_NEXT:
      key_select(hwnd, c, cur + page);
      return true;
    case VK_HOME:
    case VK_END:
      // The kinds with an edit leave Home and End to it for moving its caret.
      if (c->kind != CBS_DROPDOWNLIST) return false;
      key_select(hwnd, c, vk == VK_HOME ? 0 : 0x7FFF);
      return true;
    case VK_RETURN:
      // Enter and Escape are only taken while the list is open, so that a closed combo box leaves
      // them to others.
      if (!c->dropped) return false;
      close_up(hwnd, c, Close::Ok);
      return true;
    case VK_ESCAPE:
      if (!c->dropped) return false;
      close_up(hwnd, c, Close::Cancel);
      return true;
    default:
      return false;
  }
}

void layout(HWND hwnd, Combo* c) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  int w = rc.right;
  if (c->kind == CBS_SIMPLE) {
    // The list starts one pixel above the field's lower edge so that their borders overlap. With a
    // client height of 121 and field_h 22 it starts at 21 and is 100 high.
    int list_h = std::max(0, rc.bottom - c->field_h + 1);
    DWORD style = style_of(hwnd);
    int ih = c->list ? static_cast<int>(SendMessage(c->list, LB_GETITEMHEIGHT, 0, 0)) : c->item_h;
    if (!(style & (CBS_NOINTEGRALHEIGHT | CBS_OWNERDRAWVARIABLE)) && ih > 0 && !c->sizing) {
      // Whole items only: the combo box shrinks to the last one that fits.
      int fit = std::max(1, (list_h - 2) / ih) * ih + 2;
      // The 2 stands for the list's top and bottom border. For list_h 100 and 16-pixel items, 98 /
      // 16 gives 6 items and fit is 98, so the window loses 2 pixels. The sizing flag stops the
      // WM_SIZE this causes from shrinking it again.
      if (fit < list_h) {
        RECT wr;
        GetWindowRect(hwnd, &wr);
        c->sizing = true;
        SetWindowPos(hwnd, 0, 0, 0, wr.right - wr.left, wr.bottom - wr.top - (list_h - fit),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        c->sizing = false;
        list_h = fit;
      }
    }
    if (c->edit) MoveWindow(c->edit, 0, 0, w, c->field_h, TRUE);
    if (c->list) MoveWindow(c->list, 0, c->field_h - 1, w, list_h, TRUE);
  } else if (c->kind == CBS_DROPDOWN) {
    if (c->edit) MoveWindow(c->edit, 0, 0, std::max(0, w - button_width() + 1), c->field_h, TRUE);
  }
}

// Splits the height a program gives the window: the field keeps field_h and the rest becomes the
// popup's height. A window 122 high with field_h 22 gets drop_h 100 and is then cut to 22. The
// list keeps room for at least one item and its borders.
void set_field_height(HWND hwnd, Combo* c) {
  if (c->kind == CBS_SIMPLE || c->sizing) return;
  RECT wr;
  GetWindowRect(hwnd, &wr);
  int h = wr.bottom - wr.top;
  if (h == c->field_h) return;
  if (h > c->field_h) c->drop_h = std::max(c->item_h + 2, h - c->field_h);
  c->sizing = true;
  SetWindowPos(hwnd, 0, 0, 0, wr.right - wr.left, c->field_h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  c->sizing = false;
}

void measure(HWND hwnd, Combo* c) {
  FontMetrics m = font_metrics(hwnd, c->font);
  c->item_h = m.height;
  // Leaves 6 pixels for borders and margins, so a font 16 high gives a field of 22. This replaces
  // a height set earlier with CB_SETITEMHEIGHT.
  c->field_h = m.height + 6;
}

void paint_button(HDC hdc, const RECT& r, bool pressed) {
  constexpr COLORREF black = RGB(0, 0, 0);
  int l = r.left, t = r.top, rt = r.right, b = r.bottom;
  hline(hdc, l, rt, t, black);
  hline(hdc, l, rt, b - 1, black);
  vline(hdc, l, t, b, black);
  vline(hdc, rt - 1, t, b, black);
  RECT face{static_cast<int16_t>(l + 1), static_cast<int16_t>(t + 1), static_cast<int16_t>(rt - 1),
            static_cast<int16_t>(b - 1)};
  fill(hdc, face, GetSysColor(COLOR_BTNFACE));
  COLORREF hi = GetSysColor(COLOR_BTNHIGHLIGHT), sh = GetSysColor(COLOR_BTNSHADOW);
  if (pressed) {
    hline(hdc, face.left, face.right, face.top, sh);
    vline(hdc, face.left, face.top, face.bottom, sh);
  } else {
    hline(hdc, face.left, face.right - 1, face.top, hi);
    vline(hdc, face.left, face.top, face.bottom - 1, hi);
    for (int i = 0; i < 2; ++i) {
      hline(hdc, face.left + 1 + i, face.right, face.bottom - 1 - i, sh);
      vline(hdc, face.right - 1 - i, face.top + 1 + i, face.bottom, sh);
    }
  }
  // The arrow over a bar.
  int cx = (l + rt) / 2 + (pressed ? 1 : 0), cy = (t + b) / 2 - 2 + (pressed ? 1 : 0);
  COLORREF arrow = GetSysColor(COLOR_BTNTEXT);
  // Each row loses a pixel at both ends, so the rows are 7, 5, 3 and 1 pixels wide and form a
  // triangle that points down.
  for (int i = 0; i < 4; ++i) hline(hdc, cx - 3 + i, cx + 4 - i, cy - 1 + i, arrow);
  hline(hdc, cx - 3, cx + 4, cy + 4, arrow);
  hline(hdc, cx - 3, cx + 4, cy + 5, arrow);
}

void paint(HWND hwnd, Combo* c, HDC hdc) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  HGDIOBJ old_font = SelectObject(hdc, font_or_system(c->font));
  if (c->kind == CBS_SIMPLE) {
    // The edit and list windows draw themselves, so only the background behind them is filled.
    HBRUSH bg = ctl_color(hwnd, hdc, CTLCOLOR_LISTBOX);
    FillRect(hdc, &rc, bg);
    SelectObject(hdc, old_font);
    return;
  }
  int bw = button_width();
  RECT btn{static_cast<int16_t>(rc.right - bw), 0, rc.right, rc.bottom};
  if (c->kind == CBS_DROPDOWNLIST) {
    // Reaches one pixel into the button so that the two black frames share a column: with a width
    // of 100 and a button of 17, the field ends at 84 and the button starts at 83. The button is
    // painted last and covers it.
    RECT field{0, 0, static_cast<int16_t>(rc.right - bw + 1), rc.bottom};
    HBRUSH bg = ctl_color(hwnd, hdc, CTLCOLOR_EDIT);
    // Read after ctl_color, so that a text colour the parent sets on hdc in its WM_CTLCOLOR answer
    // is used.
    COLORREF text_color = IsWindowEnabled(hwnd) ? GetTextColor(hdc) : GetSysColor(COLOR_GRAYTEXT);
    FillRect(hdc, &field, bg);
    FrameRect(hdc, &field, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT in = field;
    InflateRect(&in, -2, -2);
    int i = cur_sel(c);
    DWORD style = style_of(hwnd);
    HWND parent = GetParent(hwnd);
    if ((style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) && parent) {
      // The parent draws the selected item in the field, as it does in the list.
      DRAWITEMSTRUCT dis{};
      dis.CtlType = ODT_COMBOBOX;
      dis.CtlID = ctl_id(hwnd);
      dis.itemID = static_cast<UINT>(i);
      dis.itemAction = ODA_DRAWENTIRE;
      dis.itemState = static_cast<UINT>((c->focus && !c->dropped ? ODS_SELECTED | ODS_FOCUS : 0) |
                                        (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED));
      dis.hwndItem = hwnd;
      dis.hDC = hdc;
      dis.rcItem = in;
      dis.itemData = i >= 0 ? static_cast<DWORD_PTR>(SendMessage(c->list, LB_GETITEMDATA, i, 0)) : 0;
      // With no selection there is no item to draw, so the parent is not asked and the field stays
      // as filled above.
      if (i >= 0) SendMessage(parent, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
      paint_button(hdc, btn, c->dropped);
      SelectObject(hdc, old_font);
      return;
    }
    std::string s = i >= 0 && list_has_strings(hwnd) ? item_text(c, i) : std::string();
    // While the list is open it shows the selection itself, so the field drops its highlight and
    // keeps only the focus rectangle.
    bool hilite = c->focus && !c->dropped;
    if (hilite) {
      fill(hdc, in, GetSysColor(COLOR_HIGHLIGHT));
      SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
      SetTextColor(hdc, text_color);
    }
    SetBkMode(hdc, TRANSPARENT);
    RECT tr = in;
    tr.left = static_cast<int16_t>(tr.left + 1);
    DrawText(hdc, s.c_str(), -1, &tr, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    if (c->focus) DrawFocusRect(hdc, &in);
  } else {
    RECT gap{0, 0, static_cast<int16_t>(rc.right - bw), rc.bottom};
    FillRect(hdc, &gap, ctl_color(hwnd, hdc, CTLCOLOR_EDIT));
  }
  paint_button(hdc, btn, c->dropped);
  SelectObject(hdc, old_font);
}

void create_children(HWND hwnd, Combo* c, const CREATESTRUCT* cs) {
  DWORD style = static_cast<DWORD>(cs->style);
  c->kind = static_cast<int>(style & 3);
  // Programs may leave out the kind bits; such a combo box is treated as CBS_SIMPLE.
  if (c->kind == 0) c->kind = CBS_SIMPLE;
  measure(hwnd, c);
  HINSTANCE inst = cs->hInstance;
  if (c->kind != CBS_DROPDOWNLIST) {
    DWORD es = WS_CHILD | WS_VISIBLE | WS_BORDER | ((style & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0);
    c->edit = CreateWindow("EDIT", "", es, 0, 0, 10, c->field_h, hwnd,
                           static_cast<HMENU>(kEditId), inst, nullptr);
  }
  // LBS_NOTIFY makes the list send LBN_SELCHANGE and LBN_DBLCLK, which the WM_COMMAND handler
  // turns into combo box notifications.
  DWORD ls = WS_BORDER | LBS_NOTIFY | (style & WS_VSCROLL);
  if (style & CBS_SORT) ls |= LBS_SORT;
  if (style & CBS_HASSTRINGS) ls |= LBS_HASSTRINGS;
  if (style & CBS_OWNERDRAWFIXED) ls |= LBS_OWNERDRAWFIXED;
  if (style & CBS_OWNERDRAWVARIABLE) ls |= LBS_OWNERDRAWVARIABLE;
  if (style & CBS_DISABLENOSCROLL) ls |= LBS_DISABLENOSCROLL;
  if (c->kind == CBS_SIMPLE) {
    ls |= WS_CHILD | WS_VISIBLE | LBS_NOINTEGRALHEIGHT;
    if (style & CBS_NOINTEGRALHEIGHT) ls |= LBS_NOINTEGRALHEIGHT;
    c->list = CreateWindow("COMBOLBOX", "", ls, 0, c->field_h, 10, 10, hwnd,
                           static_cast<HMENU>(kListId), inst,
                           reinterpret_cast<void*>(static_cast<uintptr_t>(hwnd)));
  } else {
    // A popup is not clipped to the combo box, so it can extend below the field. It is created
    // without WS_VISIBLE and stays hidden until drop shows it.
    ls |= WS_POPUP | LBS_NOINTEGRALHEIGHT;
    c->drop_h = std::max(c->item_h + 2, cs->cy - c->field_h);
    c->list = CreateWindow("COMBOLBOX", "", ls, 0, 0, cs->cx, c->drop_h, hwnd, 0, inst,
                           reinterpret_cast<void*>(static_cast<uintptr_t>(hwnd)));
  }
  if (c->font) {
    if (c->edit) SendMessage(c->edit, WM_SETFONT, c->font, 0);
    if (c->list) SendMessage(c->list, WM_SETFONT, c->font, 0);
  }
}

}  // namespace

bool combo_owner_of(HWND child, HWND* combo) {
  // GetParent gives the owner for a popup window, so this finds the combo box for a dropped list
  // as well as for child windows. The out value is written only on success.
  HWND p = GetParent(child);
  Combo* c = p ? g_combos.get(p) : nullptr;
  if (c && (c->edit == child || c->list == child)) {
    *combo = p;
    return true;
  }
  return false;
}

bool combo_is_dropped(HWND combo) {
  Combo* c = g_combos.get(combo);
  return c && c->dropped;
}

bool combo_child_key(HWND combo, UINT msg, WPARAM wp, LPARAM) {
  Combo* c = g_combos.get(combo);
  if (!c) return false;
  if (msg == WM_CHAR) {
    // The edit types its own characters; Enter and Escape only end a drop.
    return (wp == '\r' || wp == 27) && c->dropped;
  }
  return on_key(combo, c, msg, wp);
}

void combo_child_focus(HWND combo, HWND child, bool gained, HWND other) {
  Combo* c = g_combos.get(combo);
  if (!c) return;
  // Focus moving between the combo box, its edit and its list stays inside the control, so it
  // neither closes the list nor sends CBN_KILLFOCUS.
  bool other_inside = other && (other == combo || other == c->edit || other == c->list);
  (void)child;
  if (gained) {
    if (!c->focus) {
      c->focus = true;
      notify(combo, CBN_SETFOCUS);
    }
  } else if (!other_inside) {
    c->focus = false;
    close_up(combo, c, Close::Cancel);
    notify(combo, CBN_KILLFOCUS);
  }
}

// Ends a drop from the list's side: ok accepts its current selection, otherwise the earlier one
// comes back. An accepted text is selected in full, so typing replaces it.
void combo_list_done(HWND combo, bool ok) {
  Combo* c = g_combos.get(combo);
  if (!c) return;
  close_up(combo, c, ok ? Close::Ok : Close::Cancel);
  if (ok && c->edit && IsWindow(c->edit)) SendMessage(c->edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

LRESULT CALLBACK combobox_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    g_combos.create(hwnd);
    // WS_VSCROLL and WS_HSCROLL are meant for the list: the combo box has no bars.
    DWORD style = style_of(hwnd);
    // Only the window's own style loses these bits; create_children still takes WS_VSCROLL for the
    // list from the CREATESTRUCT.
    if (style & (WS_VSCROLL | WS_HSCROLL))
      SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG_PTR>(style & ~(WS_VSCROLL | WS_HSCROLL)));
    return DefWindowProc(hwnd, msg, wp, lp);
  }
  Combo* c = g_combos.ensure(hwnd);
  switch (msg) {
    case WM_CREATE: {
      auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
      if (!cs) return -1;
      create_children(hwnd, c, cs);
      // The list is required, because later messages are sent to it without a check, so creation
      // fails without one.
      if (!c->list) return -1;
      set_field_height(hwnd, c);
      layout(hwnd, c);
      return 0;
    }
    case WM_DESTROY:
      if (c->dropped) {
        c->dropped = false;
        list_drop_mode(c->list, false, false);
      }
      // The list of a CBS_SIMPLE combo box is a child and goes with its parent; the popup is
      // destroyed here.
      if (c->list && IsWindow(c->list) && c->kind != CBS_SIMPLE) DestroyWindow(c->list);
      c->list = 0;
      return DefWindowProc(hwnd, msg, wp, lp);
    case WM_NCDESTROY: {
      LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
      // Dropped last, as default handling may still need the window's state; c must not be used
      // after this.
      g_combos.drop(hwnd);
      return r;
    }
    case WM_SIZE:
      if (!c->sizing) set_field_height(hwnd, c);
      layout(hwnd, c);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_GETDLGCODE:
      // While the list is open a dialog must not take Enter and Escape for its default and cancel
      // buttons, so all keys are claimed.
      return DLGC_WANTARROWS | DLGC_WANTCHARS | (c->dropped ? DLGC_WANTALLKEYS : 0);
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PaintDC dc(hwnd, wp);
      if (dc.get()) paint(hwnd, c, dc);
      return 0;
    }
    case WM_CTLCOLOR: {
      HWND parent = GetParent(hwnd);
      // The edit and list ask their parent, the combo box, for colours; passing the request on
      // lets the program's window choose them.
      if (parent) return SendMessage(parent, msg, wp, lp);
      break;
    }
    case WM_SETFONT:
      c->font = static_cast<HFONT>(wp);
      if (c->edit) SendMessage(c->edit, WM_SETFONT, wp, 0);
      if (c->list) SendMessage(c->list, WM_SETFONT, wp, 0);
      // New heights first, then the window, then the children, since each step uses the result of
      // the one before.
      measure(hwnd, c);
      set_field_height(hwnd, c);
      layout(hwnd, c);
      if (LOWORD(lp)) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return c->font;
    case WM_ENABLE:
      if (c->edit) EnableWindow(c->edit, wp != 0);
      if (c->list) EnableWindow(c->list, wp != 0);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_SETFOCUS:
      if (c->edit) {
        if (!c->focus) {
          // Set before SetFocus, so that combo_child_focus, when it hears of the edit gaining
          // focus, does not send CBN_SETFOCUS a second time.
          c->focus = true;
          notify(hwnd, CBN_SETFOCUS);
        }
        SetFocus(c->edit);
        SendMessage(c->edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
      } else {
        HWND from = static_cast<HWND>(wp);
        if (!c->focus && from != c->list) {
          c->focus = true;
          notify(hwnd, CBN_SETFOCUS);
        }
        c->focus = true;
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    case WM_KILLFOCUS:
      // With an edit, focus loss is handled by combo_child_focus, because the edit is the window
      // that holds the focus.
      if (!c->edit) {
        HWND to = static_cast<HWND>(wp);
        if (to != c->list) {
          c->focus = false;
          close_up(hwnd, c, Close::Cancel);
          notify(hwnd, CBN_KILLFOCUS);
        }
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (c->kind == CBS_SIMPLE) return 0;
      POINT pt{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))};
      RECT rc;
      GetClientRect(hwnd, &rc);
      bool on_button = pt.x >= rc.right - button_width();
      // A CBS_DROPDOWNLIST opens on a click anywhere, the kind with an edit only on its button.
      // Focus is taken first, so CBN_SETFOCUS comes before CBN_DROPDOWN.
      if (c->kind == CBS_DROPDOWNLIST) {
        if (GetFocus() != hwnd) SetFocus(hwnd);
      } else if (!on_button) {
        return 0;
      } else if (c->edit && GetFocus() != c->edit) {
        SetFocus(c->edit);
      }
      if (c->dropped) {
        close_up(hwnd, c, Close::Cancel);
      } else {
        drop(hwnd, c, true);
      }
      return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CHAR:
      if (on_key(hwnd, c, msg, wp)) return 0;
      break;
    case WM_CANCELMODE:
      close_up(hwnd, c, Close::Cancel);
      return 0;
    case WM_COMMAND: {
      HWND from = static_cast<HWND>(LOWORD(lp));
      int code = static_cast<int16_t>(HIWORD(lp));
      // The second test keeps a missing edit, whose handle is 0, from matching a command that
      // carries no window.
      if (from == c->edit && c->edit) {
        if (c->setting_text) return 0;
        if (code == EN_CHANGE) notify(hwnd, CBN_EDITCHANGE);
        if (code == EN_UPDATE) notify(hwnd, CBN_EDITUPDATE);
        if (code == EN_ERRSPACE) notify(hwnd, CBN_ERRSPACE);
      } else if (from == c->list && c->list) {
        if (code == LBN_SELCHANGE) {
          c->sel_at_drop = cur_sel(c);
          show_selection(hwnd, c);
          notify(hwnd, CBN_SELCHANGE);
        } else if (code == LBN_DBLCLK) {
          notify(hwnd, CBN_DBLCLK);
        } else if (code == LBN_ERRSPACE) {
          notify(hwnd, CBN_ERRSPACE);
        }
      }
      return 0;
    }
    case WM_SETTEXT: {
      const char* s = reinterpret_cast<const char*>(lp);
      if (c->edit) {
        SetWindowText(c->edit, s ? s : "");
        return TRUE;
      }
      // Without an edit the text can only be that of an existing item, so the exact match is
      // selected, searching from the start. No match gives CB_ERR and leaves the selection alone.
      int i = static_cast<int16_t>(SendMessage(c->list, LB_FINDSTRINGEXACT, 0xFFFF, lp));
      if (i < 0) return CB_ERR;
      SendMessage(c->list, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
      c->sel_at_drop = i;
      InvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    }
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
      if (c->edit) return SendMessage(c->edit, msg, wp, lp);
      int i = cur_sel(c);
      std::string s = i >= 0 && list_has_strings(hwnd) ? item_text(c, i) : std::string();
      if (msg == WM_GETTEXTLENGTH) return static_cast<LRESULT>(s.size());
      char* buf = reinterpret_cast<char*>(lp);
      if (!buf || wp == 0) return 0;
      // wp counts the terminating zero: for "Apple" and wp 4, three characters are copied and
      // "App" results.
      size_t n = std::min<size_t>(s.size(), static_cast<size_t>(wp) - 1);
      s.copy(buf, n);
      buf[n] = 0;
      return static_cast<LRESULT>(n);
    }

    case CB_ADDSTRING:
      return SendMessage(c->list, LB_ADDSTRING, 0, lp);
    case CB_INSERTSTRING:
      return SendMessage(c->list, LB_INSERTSTRING, wp, lp);
    case CB_DELETESTRING: {
      int before = cur_sel(c);
      LRESULT r = SendMessage(c->list, LB_DELETESTRING, wp, lp);
      if (before >= 0 && cur_sel(c) < 0 && !c->edit) InvalidateRect(hwnd, nullptr, FALSE);
      // Deleting an item may shift or clear the selection, so the index is read again; a stale one
      // would look like a user's change at the next close.
      c->sel_at_drop = cur_sel(c);
      return r;
    }
    case CB_RESETCONTENT:
      SendMessage(c->list, LB_RESETCONTENT, 0, 0);
      c->sel_at_drop = -1;
      if (c->edit) {
        c->setting_text = true;
        SetWindowText(c->edit, "");
        c->setting_text = false;
      }
      InvalidateRect(hwnd, nullptr, FALSE);
      return CB_OKAY;
    case CB_GETCOUNT:
      return SendMessage(c->list, LB_GETCOUNT, 0, 0);
    case CB_GETCURSEL:
      return SendMessage(c->list, LB_GETCURSEL, 0, 0);
    case CB_SETCURSEL: {
      LRESULT r = SendMessage(c->list, LB_SETCURSEL, wp, 0);
      // A selection made by the program is recorded but not reported, so neither this message nor
      // a later close sends CBN_SELCHANGE for it.
      c->sel_at_drop = cur_sel(c);
      show_selection(hwnd, c);
      return r;
    }
    case CB_SELECTSTRING: {
      LRESULT r = SendMessage(c->list, LB_SELECTSTRING, wp, lp);
      // A failed search returns the error and leaves the shown text as it is.
      if (static_cast<int16_t>(r) >= 0) {
        c->sel_at_drop = cur_sel(c);
        show_selection(hwnd, c);
      }
      return r;
    }
    case CB_GETLBTEXT:
      return SendMessage(c->list, LB_GETTEXT, wp, lp);
    case CB_GETLBTEXTLEN:
      return SendMessage(c->list, LB_GETTEXTLEN, wp, lp);
    case CB_FINDSTRING:
      return SendMessage(c->list, LB_FINDSTRING, wp, lp);
    case CB_FINDSTRINGEXACT:
      return SendMessage(c->list, LB_FINDSTRINGEXACT, wp, lp);
    case CB_GETITEMDATA:
      return SendMessage(c->list, LB_GETITEMDATA, wp, lp);
    case CB_SETITEMDATA:
      return SendMessage(c->list, LB_SETITEMDATA, wp, lp);
    case CB_SHOWDROPDOWN:
      if (wp) {
        drop(hwnd, c, false);
      } else {
        close_up(hwnd, c, Close::Quiet);
      }
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return c->dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: {
      RECT* r = reinterpret_cast<RECT*>(lp);
      if (!r) return CB_ERR;
      if (c->kind == CBS_SIMPLE) {
        GetWindowRect(c->list, r);
      } else {
        *r = drop_rect(hwnd, c);
      }
      return CB_OKAY;
    }
    case CB_SETEXTENDEDUI:
      c->ext_ui = wp != 0;
      return CB_OKAY;
    case CB_GETEXTENDEDUI:
      return c->ext_ui ? TRUE : FALSE;
    case CB_SETITEMHEIGHT: {
      int h = static_cast<int16_t>(LOWORD(lp));
      if (h <= 0 || h > 255) return CB_ERR;
      // Index -1 means the field itself; other indexes go on to the list. Heights outside 1 to 255
      // have been refused above.
      if (static_cast<int16_t>(wp) == -1) {
        c->field_h = h;
        set_field_height(hwnd, c);
        layout(hwnd, c);
        InvalidateRect(hwnd, nullptr, TRUE);
        return CB_OKAY;
      }
      // Kept here as well, because on_key works out its page from it and set_field_height the
      // smallest drop height.
      c->item_h = h;
      return SendMessage(c->list, LB_SETITEMHEIGHT, wp, lp);
    }
    case CB_GETITEMHEIGHT:
      if (static_cast<int16_t>(wp) == -1) return c->field_h;
      return SendMessage(c->list, LB_GETITEMHEIGHT, wp, 0);
    case CB_LIMITTEXT:
      if (!c->edit) return CB_ERR;
      SendMessage(c->edit, EM_LIMITTEXT, wp, 0);
      return TRUE;
    case CB_GETEDITSEL:
      if (!c->edit) return CB_ERR;
      return SendMessage(c->edit, EM_GETSEL, 0, 0);
    case CB_SETEDITSEL:
      if (!c->edit) return CB_ERR;
      SendMessage(c->edit, EM_SETSEL, 0, lp);
      return TRUE;
    case CB_DIR:
      return CB_ERR;
    default:
      break;
  }
  return DefWindowProc(hwnd, msg, wp, lp);
}

}  // namespace w16::ctl
