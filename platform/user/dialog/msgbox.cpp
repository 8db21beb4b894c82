// MessageBox: a modal dialog laid out from its text, icon and buttons, and the
// test switch that answers boxes without showing them.

#include <win16/ext_dialog.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "dialog.h"
#include "template.h"

using namespace w16;

namespace {

struct BoxState {
  bool auto_answer = false;
  bool env_read = false;
  // Taken from the front, one for each automatically answered box.
  std::deque<int> answers;
  std::vector<W16MSGBOXRECORD> records;
};

// The environment is read on first use only. The setters also come through here, so a later
// w16_msgbox_set_auto overrides the variable and is not undone by it. Unset, empty or "0" means
// off; other values mean on.
BoxState& B() {
  static BoxState b;
  if (!b.env_read) {
    b.env_read = true;
    const char* e = std::getenv("VX_MSGBOX_AUTO");
    b.auto_answer = e && *e && std::strcmp(e, "0") != 0;
  }
  return b;
}

struct ButtonDef {
  int id;
  const char* text;
};

// The order is both the left to right layout and the index that default_index picks from. An
// unknown type gives an empty list, which MessageBox turns into a result of 0.
std::vector<ButtonDef> buttons_for(UINT type) {
  switch (type) {
    case MB_OK: return {{IDOK, "OK"}};
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default: return {};
  }
}

int default_index(UINT style, size_t count) {
  // The default button field sits in bits 8 and up: MB_DEFBUTTON2 (0x100) gives 1. With MB_OK
  // there is one button, so 1 is out of range and index 0 is used.
  size_t i = (style & MB_DEFMASK) >> 8;
  return int(i < count ? i : 0);
}

LPCSTR icon_for(UINT style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONHAND: return IDI_HAND;
    case MB_ICONQUESTION: return IDI_QUESTION;
    case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
    case MB_ICONASTERISK: return IDI_ASTERISK;
    default: return nullptr;
  }
}

// Lives on MessageBox's stack for the whole modal loop; boxes() holds a plain pointer to it and
// owns nothing.
struct Box {
  std::string text;
  std::string caption;
  UINT style;
  std::vector<ButtonDef> buttons;
  HICON icon = 0;
  POINT icon_at{0, 0};
};

std::unordered_map<HWND, Box*>& boxes() {
  static std::unordered_map<HWND, Box*> m;
  return m;
}

BOOL CALLBACK box_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  auto found = boxes().find(h);
  // Messages sent before WM_INITDIALOG find no entry, so box is null and the cases below must
  // check it.
  Box* box = found == boxes().end() ? nullptr : found->second;
  switch (msg) {
    case WM_INITDIALOG: {
      box = reinterpret_cast<Box*>(lp);
      boxes()[h] = box;
      DWORD u = GetDialogBaseUnits();
      int bx = LOWORD(u), by = HIWORD(u);
      int margin = bx * 2, gap = bx;
      // Dialog units turned into pixels: with base units of 8 by 16, a button is 80 by 28, the
      // margin 16 and the gap 8.
      int btn_w = 40 * bx / 4, btn_h = 14 * by / 8;
      int icon_w = box->icon ? GetSystemMetrics(SM_CXICON) : 0;
      int icon_h = box->icon ? GetSystemMetrics(SM_CYICON) : 0;
      // Text wraps at five eighths of the screen width less the icon: 640 pixels and a 32 pixel
      // icon leave 368.
      int max_text = GetSystemMetrics(SM_CXSCREEN) * 5 / 8 - icon_w;
      HDC dc = GetDC(0);
      HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
      RECT tr{0, 0, int16_t(max_text), 0};
      // DT_CALCRECT draws nothing and only sets tr to the size needed. DT_NOPREFIX matches
      // SS_NOPREFIX on the label below, so ampersands are measured as they are shown.
      DrawText(dc, box->text.c_str(), -1, &tr, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
      SelectObject(dc, old);
      ReleaseDC(0, dc);
      // At least one line high, so an empty text still takes up room.
      int text_w = tr.right - tr.left, text_h = std::max<int>(tr.bottom - tr.top, by);
      int n = int(box->buttons.size());
      int row_w = n * btn_w + (n - 1) * gap;
      int body_w = icon_w + (icon_w ? margin : 0) + text_w;
      int client_w = std::max(body_w, row_w) + 2 * margin;
      int body_h = std::max(icon_h, text_h);
      // With by = 16, a margin of 16 and a 32 pixel body, this is 16 + 32 + 16 + 28 + 12 = 104.
      int client_h = margin + body_h + margin + btn_h + margin * 3 / 4;
      int body_x = (client_w - body_w) / 2;
      if (box->icon) box->icon_at = POINT{int16_t(body_x), int16_t(margin + (body_h - icon_h) / 2)};
      int text_x = body_x + icon_w + (icon_w ? margin : 0);
      int text_y = margin + (body_h - text_h) / 2;
      DWORD ss = (box->icon ? SS_LEFT : SS_CENTER) | SS_NOPREFIX;
      // The id 0xFFFF makes the keyboard code treat this as a label, which never takes the focus
      // from an access key.
      HWND t = CreateWindow("STATIC", box->text.c_str(), WS_CHILD | WS_VISIBLE | ss, text_x, text_y, text_w, text_h, h,
                            HMENU(0xFFFF), 0, nullptr);
      (void)t;
      int def = default_index(box->style, box->buttons.size());
      int x = (client_w - row_w) / 2, y = margin + body_h + margin;
      HWND focus = 0;
      for (int i = 0; i < n; ++i) {
        // Only the first button starts a group, so the arrow keys cycle through the whole row,
        // while WS_TABSTOP lets Tab reach each button.
        DWORD bs = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? WS_GROUP : 0) |
                   (i == def ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        HWND b = CreateWindow("BUTTON", box->buttons[size_t(i)].text, bs, x, y, btn_w, btn_h, h,
                              HMENU(box->buttons[size_t(i)].id), 0, nullptr);
        if (i == def) focus = b;
        x += btn_w + gap;
      }
      // Gives Enter a target when the focus is not on a push button.
      SendMessage(h, DM_SETDEFID, box->buttons[size_t(def)].id, 0);
      // The layout gave a client size; the frame and caption are added before the window is
      // centred on the screen.
      RECT wr{0, 0, int16_t(client_w), int16_t(client_h)};
      AdjustWindowRectEx(&wr, DWORD(GetWindowLong(h, GWL_STYLE)), FALSE, DWORD(GetWindowLong(h, GWL_EXSTYLE)));
      int ww = wr.right - wr.left, wh = wr.bottom - wr.top;
      MoveWindow(h, (GetSystemMetrics(SM_CXSCREEN) - ww) / 2, (GetSystemMetrics(SM_CYSCREEN) - wh) / 2, ww, wh, FALSE);
      if (focus) dialog_set_focus(h, focus);
      // FALSE tells the dialog manager that the focus is already set; TRUE would let it choose the
      // control itself.
      return FALSE;
    }
    case WM_PAINT:
      if (box && box->icon) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        DrawIcon(dc, box->icon_at.x, box->icon_at.y, box->icon);
        EndPaint(h, &ps);
        return TRUE;
      }
      return FALSE;
    case WM_COMMAND: {
      if (!box) return FALSE;
      int id = wp;
      bool has_cancel = false;
      for (auto& b : box->buttons) has_cancel |= b.id == IDCANCEL;
      // Escape sends IDCANCEL even when there is no such button. A plain OK box then answers IDOK;
      // other boxes without Cancel, such as Yes/No, stay open.
      if (id == IDCANCEL && !has_cancel) {
        if ((box->style & MB_TYPEMASK) == MB_OK) EndDialog(h, IDOK);
        return TRUE;
      }
      for (auto& b : box->buttons)
        if (b.id == id) {
          EndDialog(h, id);
          return TRUE;
        }
      return FALSE;
    }
    case WM_NCDESTROY:
      // Drops the pointer before the Box goes out of scope, and keeps a reused window handle from
      // finding an old entry.
      boxes().erase(h);
      return FALSE;
    default:
      return FALSE;
  }
}

void record(const Box& box, HWND owner, int answer) {
  // Zeroed first, and each copy stops one byte short, so longer strings are cut but stay
  // terminated.
  W16MSGBOXRECORD r{};
  std::strncpy(r.text, box.text.c_str(), sizeof r.text - 1);
  std::strncpy(r.caption, box.caption.c_str(), sizeof r.caption - 1);
  r.style = box.style;
  r.owner = owner;
  r.answer = answer;
  B().records.push_back(r);
}

}  // namespace

extern "C" {

int MessageBox(HWND hwndParent, LPCSTR lpszText, LPCSTR lpszTitle, UINT fuStyle) {
  if (hwndParent && !IsWindow(hwndParent)) return 0;
  Box box;
  box.text = lpszText ? lpszText : "";
  box.caption = lpszTitle ? lpszTitle : "Error";
  box.style = fuStyle;
  box.buttons = buttons_for(fuStyle & MB_TYPEMASK);
  if (box.buttons.empty()) return 0;
  BoxState& b = B();
  if (b.auto_answer) {
    // The default button answers unless a queued answer is waiting. MB_YESNO with MB_DEFBUTTON2
    // gives IDNO; a queued id is returned as it is, without comparing it with the buttons.
    int answer = box.buttons[size_t(default_index(fuStyle, box.buttons.size()))].id;
    if (!b.answers.empty()) {
      answer = b.answers.front();
      b.answers.pop_front();
    }
    record(box, hwndParent, answer);
    return answer;
  }
  if (LPCSTR icon = icon_for(fuStyle)) box.icon = LoadIcon(0, icon);
  // Only the style and caption go into the template; box_proc works out the size and creates the
  // controls.
  DlgTemplate t;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_ABSALIGN |
            ((fuStyle & MB_SYSTEMMODAL) ? DS_SYSMODAL : 0);
  t.caption = box.caption;
  std::vector<BYTE> bytes = dlg_build(t);
  // Climbs from a child window to its top-level window, the one that has to be disabled to block
  // input during the box.
  HWND owner = hwndParent;
  while (owner && (GetWindowLong(owner, GWL_STYLE) & WS_CHILD)) owner = GetParent(owner);
  // Remembers whether this call did the disabling, so an owner that was already disabled stays so
  // afterwards.
  bool disabled = owner && IsWindowEnabled(owner);
  if (disabled) EnableWindow(owner, FALSE);
  HWND dlg = CreateDialogIndirectParam(0, bytes.data(), hwndParent, box_proc, LPARAM(&box));
  int answer = 0;
  if (dlg) {
    answer = dialog_run_modal(dlg, owner, disabled);
    if (answer < 0) answer = 0;
  } else if (disabled) {
    // No modal loop ran to enable the owner again, so it is done here.
    EnableWindow(owner, TRUE);
  }
  record(box, hwndParent, answer);
  return answer;
}

void MessageBeep(UINT uAlert) { (void)uAlert; }

void w16_msgbox_set_auto(BOOL on) { B().auto_answer = on != FALSE; }
void w16_msgbox_queue_answer(int id) { B().answers.push_back(id); }
int w16_msgbox_count(void) { return int(B().records.size()); }
// Index 0 is the oldest record. On FALSE, out is left unchanged.
BOOL w16_msgbox_record(int index, W16MSGBOXRECORD* out) {
  if (index < 0 || size_t(index) >= B().records.size() || !out) return FALSE;
  *out = B().records[size_t(index)];
  return TRUE;
}
// Forgets records and queued answers, but leaves automatic answering switched as it was.
void w16_msgbox_clear(void) {
  B().records.clear();
  B().answers.clear();
}

}  // extern "C"
