// The VBX host: loads control libraries, places their controls on forms, and
// serves the host operations that the libraries call through HOSTDISPATCH.
//
// One host per process (the dispatch entry lives in the task's data segment).
// Everything runs on the thread of the program's message loop.
#pragma once

#include <vxhost.h>
#include <win16.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vbx {

// Host error numbers for requests that the host itself refuses.
enum HostError : WORD {
  ERR_INVALID_VALUE = 380,    // "Invalid property value"
  ERR_READ_ONLY = 383,        // "Property is read-only"
  ERR_WRITE_ONLY = 394,       // "Property is write-only"
  ERR_NO_PROPERTY = 422,      // "Property not found"
  ERR_NO_CONTROL = 426,       // "Control not found"
  ERR_ARRAY = 381,            // "Invalid property array index" (array used without index, or index on a plain property)
};

// A property value going in or coming out. Integer, Long, Boolean, Enum, Color
// and Picture values travel in `number` (a picture as its handle); String
// values in `text`.
struct Value {
  int64_t number = 0;
  std::string text;
  bool is_text = false;

  static Value of(int64_t n) { Value v; v.number = n; return v; }
  static Value of(std::string s) { Value v; v.text = std::move(s); v.is_text = true; return v; }
};

// The outcome of a request: 0 = done, else an error number and its text.
struct Status {
  WORD error = 0;
  std::string text;
  explicit operator bool() const { return error == 0; }
};

// A property of a control's model, standard or the control's own.
struct PropertyInfo {
  int number = -1;        // position in the model's list
  std::string name;
  int type = 0;           // PROPTYPE_
  DWORD flags = 0;        // the descriptor's flags (standard entries: PROPF_SAVE where the host saves them)
  int std_code = 0;       // STDPROP_ code, or 0 for the control's own
  const PROPERTYDESC* desc = nullptr;
};

// One parameter of an event as the handler sees it. Integer and Long
// parameters point at the control's variable: a handler that writes through
// them changes what the control reads back.
struct EventParam {
  int type = 0;               // EVPARAM_
  std::string name;           // from the parameter text, "nIndex"
  int16_t* integer = nullptr; // EVPARAM_INTEGER
  int32_t* long_value = nullptr;  // EVPARAM_LONG
  std::string text;           // EVPARAM_STRING (a copy of the HOSTTEXT)
  int64_t raw = 0;            // any other type: the entry as passed
};

struct Event {
  HCTL control = 0;
  int number = 0;             // position in the model's event list
  std::string name;           // "Change", "MouseDown"
  std::vector<EventParam> params;  // declaration order
};

using EventHandler = std::function<void(Event&)>;

// A program's handler for what a control's default processing gets from a child
// window that is not a control (a standard window the program put on a container
// control): WM_COMMAND, WM_CTLCOLOR, WM_HSCROLL and WM_VSCROLL, with the control
// and its window. It answers true with *result set when it handled the message;
// otherwise the default processing goes on.
using ChildMessageHandler = std::function<bool(HCTL, HWND, UINT, WPARAM, LPARAM, LRESULT*)>;

// A control's font by pixel height (a height that whole points cannot reach).
struct FontSpec {
  std::string face;
  int pixel_height = 0;
  bool bold = false, italic = false, underline = false, strikeout = false;
};

// Live object counts, for leak checks.
struct Counts {
  size_t strings = 0, texts = 0, pictures = 0, controls = 0;
};

// --- Set-up -----------------------------------------------------------------

// Publishes the dispatch entry (idempotent); every other call does it too.
void start();
// Destroys every control, unloads every library, withdraws the entry.
void shutdown();

// 0x100 (published as a first-version host), 0x200 or 0x300 (the default).
bool set_version(WORD version);
WORD version();
// HOSTMODE_DESIGN or HOSTMODE_RUN (the default). Libraries loaded afterwards
// get the matching run-time flag in VBINITCC.
void set_mode(WORD mode);
WORD mode();

// The directory searched for library files: VX_VBX_PATH when set, else the
// "vbx" directory beside the program's bin/ directory.
std::string library_dir();

// --- Libraries and models ---------------------------------------------------

// Loads a library by bare file name ("VXTREE.VBX") and runs VBINITCC. A second
// load of the same file is counted and answers true. On failure *error names
// the file and the reason and nothing stays loaded.
bool load_library(const std::string& file, std::string* error);
// Destroys the library's controls, runs VBTERMCC and unloads it (counted).
bool unload_library(const std::string& file);
std::vector<std::string> loaded_libraries();

const CONTROLMODEL* find_model(const std::string& class_name);
std::vector<std::string> model_names();
std::vector<PropertyInfo> properties(const CONTROLMODEL* model);
// Event names in list order (standard entries by their standard name).
std::vector<std::string> events(const CONTROLMODEL* model);

// --- Forms and controls -----------------------------------------------------

// A top-level window of the given client size whose procedure does the host's
// work for the controls on it (WM_COMMAND reflection, access keys). Hidden
// until shown with ShowWindow.
HWND create_form(const std::string& caption, int width, int height);
// For a parent window that a host program made itself: call from its window
// procedure; answers true with *result set when the host handled the message.
bool form_message(HWND form, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result);

// Creates a control of a registered class on parent at (x, y, w, h) in the
// parent's client pixels: data block, window, HM_CREATED. A missing class or a
// window that cannot be made answers 0 with *error set.
HCTL create_control(const std::string& class_name, const std::string& name, HWND parent, int x, int y,
                    int w, int h, std::string* error);
// Sends HM_LOADED to every control on parent (and below) whose model asks for it.
void form_loaded(HWND parent);
// Sends HM_LOADED to one control when its model asks for it: a control added
// to a form that has finished loading.
void control_loaded(HCTL hctl);
bool destroy_control(HCTL hctl);

bool is_control(HCTL hctl);
HWND control_window(HCTL hctl);
HCTL window_control(HWND hwnd);
const CONTROLMODEL* control_model(HCTL hctl);
std::string control_name(HCTL hctl);
// The control called name among the controls whose form (top-level parent) is form; 0 = none.
HCTL find_control(HWND form, const std::string& name);
// Controls in creation order (those on form and below when form is given).
std::vector<HCTL> controls(HWND form = 0);
// The bits set with HOSTSETCONTROLFLAGS, and how often it was called for the control.
DWORD control_flags(HCTL hctl);
unsigned control_flag_calls(HCTL hctl);
// The data block (valid until the next call into the host or the control).
void* control_data(HCTL hctl);

// --- Properties -------------------------------------------------------------

// The property number of name (case-insensitive), or -1.
int property_number(HCTL hctl, const std::string& name);
PropertyInfo property_info(HCTL hctl, int number);

Status set_property(HCTL hctl, int number, const Value& value);
Status get_property(HCTL hctl, int number, Value* out);
Status set_property_element(HCTL hctl, int number, int index, const Value& value);
Status get_property_element(HCTL hctl, int number, int index, Value* out);
// HM_METHOD with code and one argument (a text becomes a HOSTSTRING for the call).
Status call_method(HCTL hctl, WORD code, const Value& arg);

// --- Events -----------------------------------------------------------------

// The program's handler, called for every event of every control before the
// firing call returns.
void set_event_handler(EventHandler handler);

// The handler of child messages that no control takes (see ChildMessageHandler).
void set_child_message_handler(ChildMessageHandler handler);

// Sets the standard font values and builds the font at the given pixel height;
// FontSize then reads the nearest whole points, and a later FontSize write
// returns to points. False for a missing control, an empty face or a height <= 0.
bool set_font(HCTL hctl, const FontSpec& font);

// --- Strings, texts, pictures -----------------------------------------------

Counts counts();
// Loads a BMP (1, 4, 8, 24 bits; a palette when it has a colour table), ICO
// or WMF file. The caller holds one reference; release it with free_picture.
HPIC load_picture(const std::string& path, std::string* error);
// A picture from a library's or program's resource: a bitmap, or an icon when icon is set.
HPIC picture_from_resource(HINSTANCE inst, LPCSTR name, bool icon);
void add_picture_ref(HPIC pic);
void free_picture(HPIC pic);
bool picture_info(HPIC pic, PICTUREINFO* info);  // the extended record
int picture_refs(HPIC pic);
std::string picture_path(HPIC pic);  // the file it came from, or ""

// --- Design time ------------------------------------------------------------

// The "(About)" road: HM_PROPERTYPOPUP, show the popup, run messages while its
// dialog is open, destroy it. False when the control has no "(About)" or declines.
bool show_about(HCTL hctl);
// HM_GETPROPERTYTEXT for a property: the display text the control answers, or "".
std::string property_text(HCTL hctl, int number);

// --- Drag and drop ----------------------------------------------------------

// HM_DRAGOVER / HM_DRAGDROP to target with source and the point in screen
// coordinates; the default processing fires DragOver / DragDrop.
void drag_over(HCTL target, HCTL source, POINT screen, WORD state);
void drag_drop(HCTL target, HCTL source, POINT screen);

// --- Saved state --------------------------------------------------------------

// Writes every saved property of every control on form (controls by class and
// name, properties by number and name, pictures by file reference).
bool save_form(HWND form, const std::string& path, std::string* error);
std::string save_form_text(HWND form);
// Reads a form file and creates its controls on form; a malformed file is
// refused with "line N: ..." and creates nothing.
bool load_form(HWND form, const std::string& path, std::string* error);
bool load_form_text(HWND form, const std::string& text, std::string* error);

// One control's saved properties, for a host that re-creates the control
// (its window, its data block) and gives it its state back: the form file's
// "NUMBER NAME VALUE" lines. Restoring checks every line before it sets the
// first value; a refused set stops it with the line's number.
std::string save_control_state(HCTL hctl);
bool restore_control_state(HCTL hctl, const std::string& state, std::string* error);

}  // namespace vbx
