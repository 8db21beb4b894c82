// The host's records and the routines its files share.
#pragma once

#include <vbxhost/vbxhost.h>

#include "textform.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vbx {

struct Library;

struct Model {
  const CONTROLMODEL* model = nullptr;
  Library* library = nullptr;
  HINSTANCE instance = 0;
  HINSTANCE class_instance = 0;  // the window class's: the library's, or the host's when the library has its own class of that name
  std::string class_name;
  WNDPROC base_proc = nullptr;  // the superclassed standard class, or null
  int base_wnd_extra = 0;
  int prop_count = 0;
  int event_count = 0;
  // Each event's parameter names, parsed from its text on the first firing.
  std::vector<std::optional<std::vector<std::string>>> param_names;
};

struct Library {
  std::string file;
  HINSTANCE instance = 0;
  int loads = 0;
  VBTERMCCPROC term = nullptr;
  std::vector<std::string> models;  // class names this library registered
};

// The values of the standard properties that the host keeps.
struct StdValues {
  std::string name, tag, datasource;
  int16_t index = 0;
  DWORD back_color = 0x80000005u, fore_color = 0x80000008u;
  bool enabled = true, visible = true;
  int16_t mouse_pointer = 0, tab_index = 0, drag_mode = 0, border_style = 0, align = 0;
  bool tab_stop = false;
  int32_t help_context = 0;
  HPIC drag_icon = 0;
  std::string font_name = "MS Sans Serif";
  bool font_bold = false, font_italic = false, font_strike = false, font_under = false;
  int16_t font_size = 8;
  int16_t font_pixels = 0;  // a height in pixels set through set_font; 0: from font_size
  std::map<int, int32_t> other;  // standard codes without a meaning of their own
};

struct Control {
  HCTL hctl = 0;
  Model* model = nullptr;
  HWND hwnd = 0;
  HWND parent = 0;
  std::vector<uint8_t> data;
  StdValues std;
  HFONT font = 0;
  HBRUSH brush = 0;          // the BackColor brush that WM_CTLCOLOR answers
  COLORREF brush_colour = 0;
  DWORD flags = 0;
  unsigned flag_calls = 0;
  std::map<int, HPIC> pictures;  // picture properties the control does not store in its block
  bool dying = false;
  uint64_t serial = 0;
  // host drag and drop (DragMode automatic)
  bool dragging = false;
  HCTL drag_target = 0;
  // The events a paint fired (number and parameter values), to spot a paint
  // whose handlers invalidate the control again with the same exchange.
  int painting = 0;
  std::string paint_events, last_paint_events;
  bool paint_left_invalid = false;
};

struct HostState {
  WORD version = 0x300;
  WORD mode = HOSTMODE_RUN;
  std::map<std::string, std::unique_ptr<Library>> libraries;  // by upper-case file name
  std::map<std::string, std::unique_ptr<Model>> models;       // by upper-case class name
  std::map<HCTL, std::unique_ptr<Control>> controls;
  Control* last_found = nullptr;  // get_control's last answer (cleared when a control leaves `controls`)
  std::map<HWND, HCTL> by_window;
  // The control that by_window and `controls` gave for window_hwnd last (null:
  // look again; cleared when either of them changes).
  HWND window_hwnd = 0;
  Control* window_control = nullptr;
  Control* creating = nullptr;   // the control whose window is being created
  Library* loading = nullptr;    // the library in VBINITCC
  HCTL next_hctl = 0x00010020u;
  uint64_t next_serial = 1;
  EventHandler handler;
  ChildMessageHandler child_handler;
  // the error a control registered with HOSTSETERROR during the current request
  WORD error_number = 0;
  std::string error_text;
  bool published = false;
};

// The one host of the process.
extern HostState g_host;
inline HostState& state() { return g_host; }
// Publishes the dispatch entry and registers the form class, once.
void publish_host();
inline void ensure_started() {
  if (!g_host.published) publish_host();
}

Control* find_control_slow(HCTL hctl);
// The control behind a handle, null when there is none.
inline Control* get_control(HCTL hctl) {
  Control* last = g_host.last_found;
  return last && last->hctl == hctl ? last : find_control_slow(hctl);
}
Model* model_of(const CONTROLMODEL* m);

// dispatch.cpp
intptr_t host_dispatch(WORD op, const intptr_t* args);
void publish_dispatch();

// control.cpp
LRESULT CALLBACK control_wndproc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT default_control_proc(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);
LRESULT send_to_control(Control* c, WORD msg, WPARAM wp, LPARAM lp);
HWND form_of(HWND hwnd);
void register_form_class();
void destroy_all_controls();
// A control destroyed while a call up the stack may still be inside its
// procedure: its block stays readable until that call returns.
Control* dying_control(HCTL hctl);
extern int call_depth;

// property.cpp
const PROPERTYDESC* prop_entry(const Model* m, int number);
const EVENTDESC* event_entry(const Model* m, int number);
// HOSTSETPROPERTY / HOSTGETPROPERTY from a control: value as HM_SETPROPERTY carries it.
WORD op_set_property(Control* c, int number, LPARAM value);
WORD op_get_property(Control* c, int number, void* buffer);
const char* std_property_name(int code);
int std_property_type(int code);
bool std_property_saved(int code);
void release_control_pictures(Control* c);
LRESULT default_get_property(Control* c, int number, PROPARRAYREQUEST* req);
std::string error_text_for(WORD error);

// event.cpp
void fire_event(Control* c, int number, EVENTPARAM* params);
// Fires a standard event when the model lists it; params in declaration order.
void fire_std_event(Control* c, int code, std::vector<EventParam>& params);
const char* std_event_name(int code);

// strings.cpp
HOSTSTRING string_create(const char* text);
void string_free(HOSTSTRING hs);
char* string_deref(HOSTSTRING hs);
char* string_lock(HOSTSTRING hs);
void string_unlock(HOSTSTRING hs);
bool string_valid(HOSTSTRING hs);
HOSTTEXT text_create(const char* text, WORD length);
void text_free(HOSTTEXT ht);
WORD text_length(HOSTTEXT ht);
char* text_deref(HOSTTEXT ht);
// A handler's new value of a String event parameter, written back into its text.
void text_assign(HOSTTEXT ht, const std::string& text);
size_t string_count();
size_t text_count();

// picture.cpp
bool picture_valid(HPIC pic);
void picture_get(HPIC pic, PICTUREINFO* info, bool extended);
size_t picture_count();
void free_all_pictures();


}  // namespace vbx
