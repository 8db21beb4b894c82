// Shared helpers of the standard control classes (BUTTON, STATIC, EDIT, LISTBOX,
// COMBOBOX): per-window state, parent notifications, colours, fonts and the DC
// wrappers the painters use.
#pragma once

#include <win16/gdi.h>
#include <win16/kernel.h>
#include <win16/user.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace w16::ctl {

// Per-window state of one class, keyed by window handle. Created at WM_NCCREATE
// (or lazily when a message arrives first), dropped at WM_NCDESTROY; a handle
// reused later starts afresh at its own WM_NCCREATE.
template <typename T>
class StateMap {
 public:
  T* get(HWND h) {
    auto it = map_.find(h);
    return it == map_.end() ? nullptr : it->second.get();
  }
  T* create(HWND h) {
    auto& slot = map_[h];
    slot = std::make_unique<T>();
    return slot.get();
  }
  T* ensure(HWND h) {
    T* s = get(h);
    return s ? s : create(h);
  }
  void drop(HWND h) { map_.erase(h); }

 private:
  std::unordered_map<HWND, std::unique_ptr<T>> map_;
};

inline DWORD style_of(HWND h) { return static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)); }
inline UINT ctl_id(HWND h) { return GetWindowWord(h, GWW_ID); }

// WM_COMMAND (id, MAKELONG(hwnd, code)) to `to`, or to the parent when `to` is 0.
LRESULT notify(HWND hwnd, int code, HWND to = 0);

// Sends WM_CTLCOLOR (hdc, MAKELONG(hwnd, type)) to the parent and answers the brush;
// without a parent, or when the parent answers no brush, sets the defaults
// (window text on window background) and answers the window brush.
HBRUSH ctl_color(HWND hwnd, HDC hdc, int type, HWND parent = 0);

// The brush of a system colour (never deleted).
HBRUSH sys_brush(int color_index);

// The font a control draws with: its WM_SETFONT font, else the system font.
HFONT font_or_system(HFONT f);

// Draws a 1-pixel horizontal or vertical run in a colour.
void hline(HDC hdc, int x0, int x1, int y, COLORREF c);  // x1 exclusive
void vline(HDC hdc, int x, int y0, int y1, COLORREF c);  // y1 exclusive
void fill(HDC hdc, const RECT& r, COLORREF c);

// The client DC of a window with a font selected; restores and releases on exit.
class ClientDC {
 public:
  ClientDC(HWND hwnd, HFONT font);
  ~ClientDC();
  ClientDC(const ClientDC&) = delete;
  ClientDC& operator=(const ClientDC&) = delete;
  HDC get() const { return hdc_; }
  operator HDC() const { return hdc_; }

 private:
  HWND hwnd_;
  HDC hdc_;
  HGDIOBJ old_font_ = 0;
};

// The DC of a WM_PAINT: the one in wParam, else BeginPaint/EndPaint.
class PaintDC {
 public:
  PaintDC(HWND hwnd, WPARAM wparam);
  ~PaintDC();
  PaintDC(const PaintDC&) = delete;
  PaintDC& operator=(const PaintDC&) = delete;
  HDC get() const { return hdc_; }
  operator HDC() const { return hdc_; }
  const PAINTSTRUCT& ps() const { return ps_; }
  bool began() const { return began_; }

 private:
  HWND hwnd_;
  HDC hdc_;
  bool began_ = false;
  PAINTSTRUCT ps_{};
};

// Line height of a font (tmHeight) and its average character width.
struct FontMetrics {
  int height = 16;
  int ave_width = 8;
};
FontMetrics font_metrics(HWND hwnd, HFONT font);

int text_width(HDC hdc, const char* s, int n);

// True when the window belongs to a combo box (the list or edit of one); `combo`
// receives the combo box. Implemented by the combo box.
bool combo_owner_of(HWND child, HWND* combo);
bool combo_is_dropped(HWND combo);
// Key and focus traffic a combo box's children pass to their combo box.
bool combo_child_key(HWND combo, UINT msg, WPARAM wp, LPARAM lp);
void combo_child_focus(HWND combo, HWND child, bool gained, HWND other);
// Puts a combo box's list into (or out of) its dropped mode: it holds the capture,
// follows the mouse with its selection and reports the choice to its combo box.
void list_drop_mode(HWND list, bool on, bool button_down);
// A combo box's list tells it that the user chose (ok) or cancelled while dropped.
void combo_list_done(HWND combo, bool ok);

// Window procedures, registered as global system classes.
LRESULT CALLBACK button_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK static_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK edit_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK listbox_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK combobox_proc(HWND, UINT, WPARAM, LPARAM);

}  // namespace w16::ctl
