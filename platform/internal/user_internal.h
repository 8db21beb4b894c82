// What the USER core offers the rest of USER (standard classes, dialogs, menus,
// MDI) and the display backends: the window and class records, the non-client
// hooks, window DCs, the modal-loop helper and the system class registry.
//
// Coordinates: IRect values named *_screen are screen pixels; Window::wrect and
// Window::crect are in the parent's client coordinates (the screen for top-level
// windows), as Windows keeps them.
#pragma once

#include <win16/user.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "handles.h"
#include "region.h"

namespace w16 {

struct WindowClass {
  std::string name;
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int cls_extra = 0;
  int wnd_extra = 0;
  HINSTANCE instance = 0;
  HICON icon = 0;
  HCURSOR cursor = 0;
  HBRUSH background = 0;
  std::string menu_name;   // empty with menu_id 0: none
  uint16_t menu_id = 0;    // set when the menu was named by a number
  bool global = false;     // CS_GLOBALCLASS or a system class
  bool system = false;     // registered through user_register_system_class
  int windows = 0;         // live windows of the class (UnregisterClass fails while > 0)
  std::vector<uint8_t> extra;
};

struct ScrollBarState {
  int min = 0, max = 0, pos = 0;
  bool visible = false;      // window scroll bars: shown (SB_CTL: always true)
  UINT disabled = 0;         // ESB_ flags
};

struct WindowProp {
  std::string name;  // atom-named props are kept as "#<number>"
  HANDLE data = 0;
};

struct Window {
  HWND hwnd = 0;
  WindowClass* cls = nullptr;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD ex_style = 0;
  HINSTANCE instance = 0;
  UINT id = 0;          // child windows: the control id; others: 0
  HMENU menu = 0;       // top-level windows: the menu bar (menus layer)
  IRect wrect;          // window rectangle, parent client coordinates
  IRect crect;          // client rectangle, parent client coordinates
  IRect restore_rect;   // wrect before minimise or maximise
  Window* parent = nullptr;       // the desktop for top-level windows
  Window* owner = nullptr;        // popups and overlapped windows
  std::vector<Window*> children;  // z-order, topmost first
  std::string text;
  std::vector<uint8_t> extra;
  std::vector<WindowProp> props;

  // painting
  Region update;            // client coordinates of this window
  bool erase = false;       // WM_ERASEBKGND due at the next BeginPaint
  bool nc_dirty = false;    // WM_NCPAINT due
  bool internal_paint = false;
  bool in_paint = false;
  int positioning = 0;      // SetWindowPos calls on this window under way
  unsigned validations = 0; // BeginPaint and Validate* calls, to spot a WM_PAINT left unanswered

  ScrollBarState hscroll, vscroll;  // window scroll bars, or the control's (SB_CTL) in vscroll
  bool active_frame = false;        // WM_NCACTIVATE state: caption drawn active
  bool destroying = false;
  bool hidden_by_owner = false;     // hidden because its owner was minimised
  bool created = false;             // WM_CREATE answered

  // Room for the other USER layers (dialog manager, menus, MDI, controls).
  void* dlg = nullptr;
  void* mdi = nullptr;
  LONG_PTR dlg_proc = 0;    // DWL_DLGPROC, read and written pointer-wide
};

// ---- registry
// nullptr when h is not a live window
inline Window* user_window(HWND h) { return static_cast<Window*>(handle_get(h, HandleKind::Window)); }
Window* user_desktop();
WindowClass* user_find_class(const char* name, HINSTANCE instance);  // incl. global and system
bool user_is_top_level(const Window* w);   // parent is the desktop
Window* user_top_level(Window* w);         // the top-level ancestor (w itself if top-level)

// Registers a class as a global system class (BUTTON, EDIT, the dialog class...).
// Call it from an initialiser added with UserClassInit; the registry survives
// w16_user_reset.
ATOM user_register_system_class(const WNDCLASS& wc);
// A file that registers system classes declares one static UserClassInit; its
// function runs once, when USER first starts (before the first window or class).
struct UserClassInit {
  explicit UserClassInit(void (*fn)());
};
void user_ensure_started();

// ---- geometry
IRect user_window_screen_rect(const Window* w);
IRect user_client_screen_rect(const Window* w);
// Non-client layout of a window of this style (frame, caption, menu bar, scroll bars):
// the client rectangle inside `window_rect` (any coordinate space).
IRect user_calc_client(const Window* w, const IRect& window_rect);
int user_frame_width(DWORD style, DWORD ex_style);  // pixels of border on each side
bool user_has_caption(DWORD style);

// ---- painting and DCs
// The part of the screen a DC of the window may draw: the window (client=false) or
// its client area, cut to its ancestors' clients, minus windows above it and, with
// WS_CLIPCHILDREN, its children; empty when the window or an ancestor is hidden.
// With `own_children` false the window's children are not cut out even under
// WS_CLIPCHILDREN (the area the window and its children show).
Region user_visible_region(const Window* w, bool client, bool own_children = true);
// A DC on the screen for the window: origin at its client (or window) top-left, clipped
// to its visible region; `extra_clip` (client or window coordinates) narrows it further.
HDC user_get_dc(Window* w, bool client, const Region* extra_clip = nullptr);
void user_release_dc(HDC hdc);
// Adds a screen area to the update regions of every window showing there, desktop
// included; windows without WS_CLIPCHILDREN take the area of their children too.
void user_invalidate_screen(const Region& screen_area);
// Invalidates part of one window's client (client coordinates); children as InvalidateRect.
void user_invalidate_client(Window* w, const Region& client_area, bool erase, bool children);
// Paints what is due right away (UpdateWindow for every window, desktop first).
void user_update_all();

// ---- non-client area
// Hooks the menus layer installs: the menu-bar height for a window whose bar is
// `width` pixels wide (without the one-pixel COLOR_WINDOWFRAME line that the core
// draws below the bar), drawing it into the window DC at `bar` (window coordinates),
// running the menu loop for a click (HTMENU) or a system-menu click (HTSYSMENU) at
// a screen point, or for a key (SC_KEYMENU with the character in `key`, 0 for Alt
// or F10), and forgetting a window that is destroyed. A top-level window has a bar
// when Window::menu is set; without hooks the bar is SM_CYMENU of COLOR_MENU.
struct MenuHooks {
  int (*bar_height)(Window* w, int width) = nullptr;
  void (*bar_paint)(Window* w, HDC window_dc, const RECT& bar) = nullptr;
  void (*track_bar)(Window* w, int hit, POINT screen_pt) = nullptr;
  void (*key_menu)(Window* w, UINT key) = nullptr;
  void (*window_destroyed)(Window* w) = nullptr;
};
MenuHooks& user_menu_hooks();
// The menu-bar rectangle in window coordinates (empty when there is none).
IRect user_menu_bar_rect(const Window* w);
// Draws the frame, caption, menu bar and scroll bars into a window DC.
void user_paint_nonclient(Window* w, HDC window_dc);
LRESULT user_nc_hittest(Window* w, POINT screen_pt);
void user_redraw_frame(Window* w);  // WM_NCPAINT now, if visible

// ---- messages
LRESULT user_send(Window* w, UINT msg, WPARAM wp, LPARAM lp);
// Runs a nested message loop until `done()` answers true. Each message retrieved is
// offered to `filter` first (return true to drop it, as IsDialogMessage does), then
// translated and dispatched. Timers and posted messages keep running. Answers false
// when a WM_QUIT arrived (it is posted again for the outer loop) or when the
// headless program cannot progress (nothing posted, painted or timed).
bool user_modal_loop(const std::function<bool()>& done,
                     const std::function<bool(MSG&)>& filter = {});
// One step of the loop: takes and dispatches one message if there is one; with
// `wait`, idles first (headless: the clock jumps to the next timer). False when
// there was nothing to do (or WM_QUIT was taken; `*quit` then says so).
bool user_pump_one(bool wait, bool* quit = nullptr);

// A timer of the platform itself (caret blink, scroll-bar repeat): sends WM_SYSTIMER
// with `id` to the window; the same (window, id) replaces it; dies with the window.
bool user_set_system_timer(HWND hwnd, UINT id, UINT ms);
bool user_kill_system_timer(HWND hwnd, UINT id);

// ---- input state (what the display backends feed, see ext_user.h)
void user_set_cursor_shape(HCURSOR c);
HCURSOR user_cursor_shape();
POINT user_cursor_pos();

// ---- module resources: calls `use` with a resource's locked bytes and size, then
// unlocks and frees it; false, and `use` not called, when it is missing or does not lock.
bool user_with_resource(HINSTANCE inst, LPCSTR name, LPCSTR type,
                        const std::function<void(const void* bytes, DWORD size)>& use);

// ---- system colours brush for a COLOR_ index (not to be deleted)
HBRUSH user_sys_brush(int color_index);

// The scroll-bar painter shared by window scroll bars and the SCROLLBAR class: `r`
// includes the outline; `track` fills the page areas (0: COLOR_SCROLLBAR);
// `pressed_part` is 0 or one of the parts below, held down.
enum ScrollPart { SB_PART_NONE = 0, SB_PART_LINEUP, SB_PART_LINEDOWN, SB_PART_PAGEUP, SB_PART_PAGEDOWN, SB_PART_THUMB };
void user_paint_scrollbar(HDC hdc, const IRect& r, bool vertical, const ScrollBarState& s,
                          int pressed_part, bool enabled, HBRUSH track = 0);

// ---- display backends
// The screen is presented, and host events are pumped, through one backend: the
// headless one (no window, virtual time) unless another installs itself.
struct DisplayBackend {
  virtual ~DisplayBackend() = default;
  // The screen surface changed (called when the program goes idle after painting).
  virtual void present() {}
  // Waits up to `timeout_ms` (-1: until something happens) for host input and feeds
  // it through ext_user.h. Answers false when there is no host to wait for (headless).
  virtual bool wait_events(int timeout_ms) { (void)timeout_ms; return false; }
  // Called when a program's message loop ends (GetMessage answered FALSE).
  virtual void loop_ended() {}
};
void user_set_backend(DisplayBackend* b);  // nullptr: headless
DisplayBackend* user_backend();

}  // namespace w16
