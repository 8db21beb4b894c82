// State shared by the files of the USER core (not seen outside it).
#pragma once

#include <win16/user.h>
#include <win16/gdi.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "user_internal.h"

namespace w16 {

struct Timer {
  HWND hwnd = 0;
  UINT id = 0;
  UINT ms = 0;
  TIMERPROC proc = nullptr;
  bool system = false;   // WM_SYSTIMER
  int64_t due = 0;
  bool dead = false;
};

// Raw input waiting to become messages.
struct RawInput {
  enum Kind { Move, Button, Key } kind = Move;
  int x = 0, y = 0;
  int button = 0;
  bool down = false;
  UINT vk = 0, scan = 0;
  char ch = 0;
  DWORD time = 0;
};

struct UserState {
  bool started = false;
  Window* desktop = nullptr;
  std::vector<WindowClass*> classes;   // application classes
  std::vector<WindowClass*> system_classes;
  std::vector<Window*> graveyard;      // destroyed, freed when no message is being handled

  std::deque<MSG> posted;
  std::deque<RawInput> input;
  MSG pending_input{};           // cooked input that a message filter left waiting
  bool has_pending_input = false;
  int64_t last_input_ms = 0;     // clock time of the last injected input
  bool quit_posted = false;
  int quit_code = 0;
  std::vector<Timer> timers;
  std::map<std::string, UINT> registered;  // upper-case name -> number
  UINT next_registered = 0xC000;

  HWND focus = 0, active = 0, capture = 0, sysmodal = 0;
  BYTE keys[256] = {};        // as of the last message retrieved
  BYTE async_keys[256] = {};  // as injected
  POINT cursor{0, 0};        // as of the last input retrieved (message positions)
  POINT async_cursor{0, 0};  // as injected (GetCursorPos)
  HCURSOR cursor_shape = 0;
  int cursor_show = 0;
  UINT dblclk_time = 500;
  // last button press, for double clicks
  HWND last_click_hwnd = 0;
  DWORD last_click_msg = 0;  // the press message; 0x10000 set for a non-client press
  DWORD last_click_time = 0;
  POINT last_click_pt{0, 0};
  bool last_click_valid = false;

  DWORD msg_time = 0;
  DWORD msg_pos = 0;
  bool in_move_size = false;
};

UserState& S();
// Nesting of message handling (window procedures called through CallWindowProc).
inline constinit int g_message_depth = 0;
DWORD now_ms32();

extern int g_pressed_box;  // caption box held down (HTMINBUTTON / HTMAXBUTTON), else 0
bool is_visible_tree(const Window* w);

// window records
inline Window* window_from(HWND h) { return user_window(h); }
bool window_alive(const Window* w);
void free_graveyard();
void destroy_all_windows();
// WM_PARENTNOTIFY for `event` to the parent and on up the ancestors: the child and
// its id, or with `screen_pt` (button presses) the point in each receiver's client.
void parent_notify(Window* w, UINT event, const POINT* screen_pt);

// geometry helpers (nonclient.cpp)
void nc_layout(const Window* w, const IRect& wr, IRect* client, IRect* caption, IRect* menu,
               IRect* vscroll, IRect* hscroll, IRect* sizebox);
void nc_set_window_rect(Window* w, const IRect& wrect);  // also recomputes the client via WM_NCCALCSIZE

// painting (paint.cpp)
bool paint_pending(HWND filter, HWND* out);
void paint_desktop_now();
void send_paint(Window* w);  // WM_PAINT, taking the region of a window that ignores it
void invalidate_window_all(Window* w, bool erase, bool frame);
void on_window_removed_from_screen(const IRect& screen_rect);

// the queue and loop (message.cpp)
bool take_message(MSG* m, HWND filter, UINT lo, UINT hi, bool remove, bool allow_idle_end);
MSG make_msg(HWND h, UINT m, WPARAM wp, LPARAM lp, DWORD time, POINT pt);

// input and focus (input.cpp)
// Converts one raw input event into a message (or none); true when `out` was set.
bool cook_input(const RawInput& in, MSG* out);
void input_reset();  // forgets the characters given with injected keys
void set_focus_internal(Window* w);
void activate_window(Window* w, bool mouse);
void focus_window_gone(Window* w);

// timers (timer.cpp)
void timers_window_gone(HWND h);
int64_t next_timer_due();
Timer* due_timer(HWND filter);  // the earliest due now, or null
void purge_timers();            // drops the killed ones

// scroll bars (scrollbar.cpp)
void scrollbar_track_window(Window* w, int hit, POINT screen_pt);
ScrollBarState* scrollbar_state(Window* w, int bar);
void register_scrollbar_class();

// move and size with the mouse (nonclient.cpp)
void nc_track_move_size(Window* w, int hit, POINT screen_pt);

// cursors (cursor.cpp)
HCURSOR system_cursor(int id);
HICON system_icon(int id);

// WM_GETMINMAXINFO with the defaults filled in; which windows are asked (window.cpp)
void minmax_info(Window* w, MINMAXINFO* mi);
bool wants_minmax(const Window* w);

// desktop window procedure (window.cpp)
LRESULT desktop_proc(HWND, UINT, WPARAM, LPARAM);

}  // namespace w16
