// The shared state of the common dialogs: the last extended error, the test
// switch that answers dialogs from queued answers, the record of dialogs asked
// for, the idle call, and the frame every dialog runs in.

#include <cstdlib>
#include <cstring>
#include <deque>
#include <unordered_map>

#include "commdlg_impl.h"
#include "dialog/dialog.h"
#include "user_internal.h"

namespace w16::cd {
namespace {

// One instance, reached through S(), is shared by all the dialogs. The dialogs map doesn't own its
// pointers: frame_proc adds an entry at WM_INITDIALOG and removes it at WM_NCDESTROY.
struct State {
  DWORD error = 0;
  bool auto_answer = false;
  bool env_read = false;
  std::deque<Answer> answers;
  std::vector<W16CDRECORD> records;
  W16CDIDLEPROC idle = nullptr;
  void* idle_data = nullptr;
  std::vector<HWND> running;  // innermost last
  std::unordered_map<HWND, Dialog*> dialogs;
};

// The environment is read on the first call only, so a later w16_commdlg_set_auto takes
// precedence. Unset, empty and "0" mean off; another value, such as "1", means on.
State& S() {
  static State s;
  if (!s.env_read) {
    s.env_read = true;
    const char* e = std::getenv("VX_COMMDLG_AUTO");
    s.auto_answer = e && *e && std::strcmp(e, "0") != 0;
  }
  return s;
}

// Gives 0 when h is not a window, in which case run_dialog has no owner to disable.
HWND top_level(HWND h) {
  Window* w = user_window(h);
  return w ? user_top_level(w)->hwnd : HWND(0);
}

// Dialog procedure for every dialog. WM_INITDIALOG ties the window to its Dialog; later messages
// go to the hook first, then to the shared handling here, and last to the dialog's own handle().
// Messages that arrive before that tie exists are left to the default.
BOOL CALLBACK frame_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  State& s = S();
  if (msg == WM_INITDIALOG) {
    Dialog* d = reinterpret_cast<Dialog*>(lp);
    s.dialogs[h] = d;
    d->hdlg = h;
    // Runs before the hook, so the hook finds the controls already filled. Because hooked is still
    // false, messages set off by init() don't reach the hook.
    d->init();
    BOOL r = TRUE;
    if (d->hook) {
      d->hooked = true;
      r = BOOL(d->hook(h, WM_INITDIALOG, wp, d->structure));
    }
    // The hook may have destroyed the window.
    if (IsWindow(h)) d->after_init();
    return r;
  }
  auto it = s.dialogs.find(h);
  if (it == s.dialogs.end()) return FALSE;
  Dialog* d = it->second;
  if (msg == WM_NCDESTROY) {
    s.dialogs.erase(it);
    return FALSE;
  }
  if (d->hooked) {
    UINT r = d->hook(h, msg, wp, lp);
    if (r) return BOOL(r);
    // A hook can close the dialog and still return 0; nothing further may then touch the window.
    if (!IsWindow(h)) return TRUE;
  }
  switch (msg) {
    case WM_PAINT:
      if (!d->paints) break;
      PAINTSTRUCT ps;
      d->paint(BeginPaint(h, &ps));
      EndPaint(h, &ps);
      return TRUE;
    case WM_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(lp)->itemHeight = 14;
      return TRUE;
    case WM_COMMAND:
      if (wp == IDCANCEL) {
        d->finish(false);
        return TRUE;
      }
      if (wp == pshHelp) {
        d->help();
        return TRUE;
      }
      break;
  }
  return d->handle(msg, wp, lp);
}

}  // namespace

void set_error(DWORD e) { S().error = e; }
bool auto_answer() { return S().auto_answer; }

Answer take_answer() {
  State& s = S();
  if (s.answers.empty()) return Answer{};
  // Copied before pop_front, which destroys the element that front() refers to.
  Answer a = s.answers.front();
  s.answers.pop_front();
  return a;
}

bool take_queued_error(DWORD* code) {
  State& s = S();
  // Only an error at the head of the queue is taken. Another kind of answer stays there for
  // finish_call.
  if (!s.auto_answer || s.answers.empty() || s.answers.front().kind != Answer::Error) return false;
  *code = s.answers.front().error;
  s.answers.pop_front();
  return true;
}

void copy_cut(char* dst, size_t size, const char* src) {
  // With size 0 there is no room even for the terminator, and size - 1 below would wrap around.
  // Otherwise the text is cut to fit: a size of 32 keeps at most 31 characters, and a null src
  // gives an empty string.
  if (!size) return;
  size_t n = src ? std::strlen(src) : 0;
  if (n > size - 1) n = size - 1;
  if (n) std::memcpy(dst, src, n);
  dst[n] = 0;
}

int record_new(int kind, HWND owner, DWORD flags) {
  W16CDRECORD r{};
  r.kind = kind;
  r.owner = owner;
  r.flags = flags;
  S().records.push_back(r);
  return int(S().records.size()) - 1;
}

// The pointer goes stale when a record is added or the log is cleared, so callers keep the index
// and look it up again.
W16CDRECORD* record_at(int index) {
  State& s = S();
  return index >= 0 && size_t(index) < s.records.size() ? &s.records[size_t(index)] : nullptr;
}

void record_result(int index, BOOL ok, DWORD error) {
  if (W16CDRECORD* r = record_at(index)) {
    r->ok = ok;
    r->error = error;
  }
}

// Asks the dialog itself, which gives a hook the chance to supply the brush.
HBRUSH Dialog::ctl_brush(HDC dc, HWND ctl, int type) {
  return HBRUSH(SendMessage(hdlg, WM_CTLCOLOR, dc, MAKELPARAM(ctl, type)));
}

void Dialog::fill_background(HDC dc, const RECT& r) {
  HBRUSH b = ctl_brush(dc, hdlg, CTLCOLOR_DLG);
  FillRect(dc, &r, b ? b : HBRUSH(GetStockObject(LTGRAY_BRUSH)));
}

void Dialog::help() {
  // Registered once, on first use; the owner must register the same string to recognise the
  // message.
  static UINT msg = RegisterWindowMessage(HELPMSGSTRING);
  if (owner && IsWindow(owner)) SendMessage(owner, msg, hdlg, structure);
}

// run_dialog takes its result from confirmed, so it is set before the dialog ends.
void Dialog::finish(bool ok) {
  confirmed = ok;
  EndDialog(hdlg, ok ? IDOK : IDCANCEL);
}

// A character with no entry in the palette draws nothing, which leaves those pixels transparent.
void draw_art(HDC dc, int x, int y, const Art& art, const std::vector<ArtColor>& palette) {
  for (int r = 0; r < art.h; ++r)
    for (int c = 0; c < art.w; ++c) {
      char k = art.rows[r][c];
      for (const ArtColor& p : palette)
        if (p.key == k) SetPixel(dc, x + c, y + r, p.color);
    }
}

// Packs a Win16 dialog template: byte-packed, with no alignment between fields. The item count is
// a single byte, so a dialog can hold at most 255 controls.
std::vector<BYTE> build_template(DWORD style, int16_t cx, int16_t cy, const std::string& caption,
                                 const std::vector<TItem>& items) {
  std::vector<BYTE> v;
  // Low byte first: 0x1234 is stored as 34 12. A 32-bit style is written as two such words, low
  // word first.
  auto w = [&v](WORD x) {
    v.push_back(BYTE(x));
    v.push_back(BYTE(x >> 8));
  };
  auto str = [&v](const std::string& t) {
    v.insert(v.end(), t.begin(), t.end());
    v.push_back(0);
  };
  style |= DS_SETFONT;
  w(WORD(style)), w(WORD(style >> 16));
  v.push_back(BYTE(items.size()));
  w(36), w(24), w(WORD(cx)), w(WORD(cy));
  v.push_back(0);  // no menu
  v.push_back(0);  // the dialog class
  str(caption);
  // The point size and face name are present because DS_SETFONT was set above; a reader of the
  // template expects them only with that bit.
  w(8);
  str("MS Sans Serif");
  // The position gives the class byte, 0x80 plus the index, so "COMBOBOX" at 5 becomes 0x85. A
  // class not listed is written out as a string.
  static const char* const codes[] = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX"};
  for (const TItem& it : items) {
    w(WORD(it.x)), w(WORD(it.y)), w(WORD(it.cx)), w(WORD(it.cy)), w(it.id);
    DWORD st = it.style | WS_CHILD;
    w(WORD(st)), w(WORD(st >> 16));
    int code = -1;
    for (int i = 0; i < 6; ++i)
      if (std::strcmp(it.cls, codes[i]) == 0) code = i;
    if (code >= 0) v.push_back(BYTE(0x80 + code));
    else str(it.cls);
    str(it.text);
    // The length of the control's creation data: none.
    v.push_back(0);
  }
  return v;
}

// Returns -1 if the window could not be created or did not survive its setup, 1 if confirmed, and
// 0 otherwise. With answer_now the dialog is still created, so init and the hook run and the
// record is filled, but it is destroyed without a modal loop.
int run_dialog(Dialog& d, const std::vector<BYTE>& tmpl, bool answer_now) {
  State& s = S();
  HWND top = top_level(d.owner);
  // Noted only if the owner was enabled, so a nested dialog doesn't re-enable a window that an
  // outer one disabled.
  bool disabled = !answer_now && top && IsWindowEnabled(top);
  if (disabled) EnableWindow(top, FALSE);
  HWND h = CreateDialogIndirectParam(0, tmpl.data(), d.owner, frame_proc, LPARAM(&d));
  if (!h || !IsWindow(h)) {
    if (disabled && IsWindow(top)) EnableWindow(top, TRUE);
    return -1;
  }
  // Looked up by index at this point because a hook may have opened another dialog during creation
  // and moved the records.
  if (W16CDRECORD* r = record_at(d.record)) {
    GetWindowRect(h, &r->window);
    HWND help = GetDlgItem(h, pshHelp);
    r->help_shown = help && (GetWindowLong(help, GWL_STYLE) & WS_VISIBLE) != 0;
  }
  if (answer_now) {
    DestroyWindow(h);
    return 0;
  }
  s.running.push_back(h);
  dialog_run_modal(h, top, disabled, [h] {
    State& st = S();
    // The idle call is for the innermost visible dialog only, and waits until no message is
    // pending.
    if (!st.idle || !IsWindowVisible(h) || st.running.empty() || st.running.back() != h) return;
    MSG m;
    if (PeekMessage(&m, 0, 0, 0, PM_NOREMOVE)) return;
    W16CDIDLEPROC fn = st.idle;
    void* data = st.idle_data;
    // Cleared before the call, so it fires once and fn is free to arm another.
    st.idle = nullptr;
    fn(h, data);
    // One more turn of the loop, so that a call armed meanwhile finds it idle.
    if (IsWindow(h)) PostMessage(h, WM_NULL, 0, 0);
  });
  s.running.pop_back();
  return d.confirmed ? 1 : 0;
}

int begin_call(int kind, HWND owner, DWORD flags, DWORD* injected) {
  set_error(0);
  int rec = record_new(kind, owner, flags);
  *injected = 0;
  take_queued_error(injected);
  return rec;
}

BOOL fail_call(int record, DWORD error) {
  set_error(error);
  record_result(record, FALSE, error);
  return FALSE;
}

// Returns 0 when the call may go on. An owner of 0 is allowed; one that is not a window is
// refused.
DWORD check_hook_and_owner(bool hook_asked, bool hook_given, HWND owner) {
  if (hook_asked && !hook_given) return CDERR_NOHOOK;
  if (owner && !IsWindow(owner)) return CDERR_DIALOGFAILURE;
  return 0;
}

// Runs the dialog and settles the record and return value. In automatic mode the next queued
// answer decides: one of a different kind, a queued cancel included, ends the call as cancelled
// with error 0, and a matching one goes to apply, whose nonzero result becomes the error.
BOOL finish_call(Dialog& d, const std::vector<BYTE>& tmpl, Answer::Kind kind,
                 const std::function<DWORD(const Answer&)>& apply) {
  bool now = auto_answer();
  int res = run_dialog(d, tmpl, now);
  if (res < 0) return fail_call(d.record, CDERR_DIALOGFAILURE);
  if (now) {
    Answer a = take_answer();
    if (a.kind != kind) {
      record_result(d.record, FALSE, 0);
      return FALSE;
    }
    if (DWORD e = apply(a)) return fail_call(d.record, e);
    record_result(d.record, TRUE, 0);
    return TRUE;
  }
  // When not confirmed, records whatever error was set since begin_call reset it, which is 0 for a
  // plain cancel.
  record_result(d.record, res == 1, res == 1 ? 0 : CommDlgExtendedError());
  return res == 1;
}

}  // namespace w16::cd

using namespace w16::cd;

extern "C" {

DWORD CommDlgExtendedError(void) { return S().error; }

void w16_commdlg_set_auto(BOOL on) { S().auto_answer = on != FALSE; }

void w16_commdlg_queue_file(LPCSTR path) {
  Answer a;
  a.kind = Answer::File;
  a.path = path ? path : "";
  S().answers.push_back(a);
}

void w16_commdlg_queue_font(const LOGFONT* font, int point_size, COLORREF color) {
  Answer a;
  a.kind = Answer::Font;
  if (font) a.font = *font;
  a.point_size = point_size;
  a.color = color;
  S().answers.push_back(a);
}

void w16_commdlg_queue_color(COLORREF color, const COLORREF* custom) {
  Answer a;
  a.kind = Answer::Color;
  a.color = color;
  if (custom) {
    a.has_custom = true;
    // Copies the whole array, so custom must point to as many colours as a.custom holds.
    std::memcpy(a.custom, custom, sizeof a.custom);
  }
  S().answers.push_back(a);
}

void w16_commdlg_queue_cancel(void) {
  Answer a;
  a.kind = Answer::Cancel;
  S().answers.push_back(a);
}

void w16_commdlg_queue_error(DWORD code) {
  Answer a;
  a.kind = Answer::Error;
  a.error = code;
  S().answers.push_back(a);
}

int w16_commdlg_count(void) { return int(S().records.size()); }

BOOL w16_commdlg_record(int index, W16CDRECORD* out) {
  W16CDRECORD* r = record_at(index);
  if (!r || !out) return FALSE;
  *out = *r;
  return TRUE;
}

// Leaves the automatic switch, the last error and running dialogs alone.
void w16_commdlg_clear(void) {
  State& s = S();
  s.records.clear();
  s.answers.clear();
  s.idle = nullptr;
  s.idle_data = nullptr;
}

void w16_commdlg_on_idle(W16CDIDLEPROC fn, void* data) {
  S().idle = fn;
  S().idle_data = data;
}

// Dialogs answered from the queue never appear here, because run_dialog returns before adding them
// to running.
HWND w16_commdlg_current(void) { return S().running.empty() ? HWND(0) : S().running.back(); }

}  // extern "C"
