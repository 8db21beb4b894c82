// USER state, window classes, window data words and longs, properties and text.
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>
#include <win16/kernel.h>

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "clock.h"
#include "gdi_internal.h"
#include "handles.h"
#include "user_core.h"

namespace w16 {

// Allocated once and never deleted, so code running during program exit can still reach the state.
UserState& S() {
  static UserState* s = new UserState;
  return *s;
}

// Keeps the low 32 bits, so the value wraps to 0 after 4294967295. Compare two times by unsigned
// subtraction, not by order.
DWORD now_ms32() { return DWORD(clock_now_ms()); }

namespace {

// The list lives inside a function so that it is built on first use. UserClassInit objects in
// other source files may be constructed before this file's own globals.
std::vector<void (*)()>& class_inits() {
  static std::vector<void (*)()> v;
  return v;
}

ATOM next_atom() {
  static ATOM a = 0xC100;
  // The first atom handed out is 0xC101. After 0xFFFF the 16-bit counter wraps to 0, and this line
  // moves it back up to 0xC100, keeping atoms out of the range below.
  if (++a < 0xC100) a = 0xC100;
  return a;
}

bool names_equal(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// Class names given as an atom (MAKEINTATOM) are matched by the atom.
bool class_matches(const WindowClass* c, const char* name) {
  if (IS_INTRESOURCE(name)) return c->atom == ATOM(uintptr_t(name));
  return names_equal(c->name, name);
}

// Copies the name and menu strings, so the caller's WNDCLASS need not outlive the call. The caller
// must have ruled out a null class name, and it owns adding the result to a class list.
WindowClass* make_class(const WNDCLASS& wc) {
  auto* c = new WindowClass;
  c->name = IS_INTRESOURCE(wc.lpszClassName) ? "#" + std::to_string(uintptr_t(wc.lpszClassName))
                                              : std::string(wc.lpszClassName);
  c->atom = next_atom();
  c->style = wc.style;
  c->proc = wc.lpfnWndProc;
  // Negative sizes count as 0. Otherwise the conversion to size_t below would ask for an enormous
  // buffer.
  c->cls_extra = std::max<int>(0, wc.cbClsExtra);
  c->wnd_extra = std::max<int>(0, wc.cbWndExtra);
  c->instance = wc.hInstance;
  c->icon = wc.hIcon;
  c->cursor = wc.hCursor;
  c->background = wc.hbrBackground;
  if (wc.lpszMenuName) {
    if (IS_INTRESOURCE(wc.lpszMenuName))
      c->menu_id = uint16_t(uintptr_t(wc.lpszMenuName));
    else
      c->menu_name = wc.lpszMenuName;
  }
  c->global = (wc.style & CS_GLOBALCLASS) != 0;
  c->extra.assign(size_t(c->cls_extra), 0);
  return c;
}

// A WORD or LONG at a byte offset of a class's or window's extra bytes: read as 0, and
// not written, when it does not lie wholly inside them.
template <class T>
T extra_get(const std::vector<uint8_t>& extra, int index) {
  // The negative test must come first, since the cast would turn -1 into a huge offset. With 4
  // extra bytes, a WORD at index 2 fits (2 + 2 = 4), while one at index 3 would end at 5 and reads
  // as 0.
  if (index < 0 || size_t(index) + sizeof(T) > extra.size()) return 0;
  T v;
  // Copied bytewise because the offset may be odd, and a direct typed read could be misaligned.
  memcpy(&v, extra.data() + index, sizeof(T));
  return v;
}

template <class T>
bool extra_set(std::vector<uint8_t>& extra, int index, T value) {
  if (index < 0 || size_t(index) + sizeof(T) > extra.size()) return false;
  memcpy(extra.data() + index, &value, sizeof(T));
  return true;
}

}  // namespace

// Only queues the function. It is called when user_ensure_started first runs, so an entry added
// after that is not called.
UserClassInit::UserClassInit(void (*fn)()) { class_inits().push_back(fn); }

void user_ensure_started() {
  UserState& s = S();
  if (s.started) return;
  // Set before any of the work below. A class init function that calls RegisterClass or
  // user_find_class re-enters here and must return at once instead of building a second desktop.
  s.started = true;
  Window* d = new Window;
  // Static because the desktop window keeps a pointer to it. It is not put on either class list
  // here, so user_find_class does not offer it by this registration.
  static WindowClass desktop_class;
  desktop_class.name = "#32769";
  desktop_class.proc = desktop_proc;
  desktop_class.global = true;
  desktop_class.system = true;
  d->cls = &desktop_class;
  d->proc = desktop_proc;
  d->style = WS_VISIBLE | WS_CLIPCHILDREN | WS_POPUP;
  const IRect scr = gdi_screen_rect();
  d->wrect = d->crect = scr;
  d->hwnd = handle_alloc(HandleKind::Window, d);
  d->created = true;
  // Published before the class init functions run, so that they can already use user_desktop().
  s.desktop = d;
  // The cursor starts in the middle of the screen: on 640 by 480 that is (320, 240).
  s.cursor = s.async_cursor = POINT{int16_t(scr.right / 2), int16_t(scr.bottom / 2)};
  register_scrollbar_class();
  for (auto fn : class_inits()) fn();
  // The desktop starts out needing its background.
  d->update.add(scr);
  d->erase = true;
}

Window* user_desktop() {
  user_ensure_started();
  return S().desktop;
}

// Reads w->hwnd, so w must still point to readable memory, which the graveyard provides for
// destroyed windows. Comparing the looked-up pointer with w also rejects a handle that now belongs
// to another window.
bool window_alive(const Window* w) { return w && w->hwnd && handle_get(w->hwnd, HandleKind::Window) == w; }

bool user_is_top_level(const Window* w) { return w && w->parent == S().desktop; }

// Climbs until the parent is the desktop or missing. A top-level window and the desktop itself
// both return themselves, and null returns null.
Window* user_top_level(Window* w) {
  while (w && w->parent && w->parent != S().desktop) w = w->parent;
  return w;
}

WindowClass* user_find_class(const char* name, HINSTANCE instance) {
  user_ensure_started();
  if (!name) return nullptr;
  UserState& s = S();
  // A module's own class first, then global classes, then the system ones.
  for (WindowClass* c : s.classes)
    if (c->instance == instance && !c->global && class_matches(c, name)) return c;
  for (WindowClass* c : s.classes)
    if (c->global && class_matches(c, name)) return c;
  for (WindowClass* c : s.system_classes)
    if (class_matches(c, name)) return c;
  // As a last resort, a private class of another module is accepted. Every narrower match has been
  // tried by now, so this cannot hide the caller's own class, a global one or a system one.
  for (WindowClass* c : s.classes)
    if (class_matches(c, name)) return c;
  return nullptr;
}

// Does not start USER itself, unlike RegisterClass. A name already among the system classes
// returns 0 and leaves the first registration in place.
ATOM user_register_system_class(const WNDCLASS& wc) {
  if (!wc.lpszClassName || !wc.lpfnWndProc) return 0;
  UserState& s = S();
  for (WindowClass* c : s.system_classes)
    if (class_matches(c, wc.lpszClassName)) return 0;
  WindowClass* c = make_class(wc);
  // System classes are marked global whatever their style bits say.
  c->global = c->system = true;
  s.system_classes.push_back(c);
  return c->atom;
}

// Destroyed windows stay readable until the outermost message loop runs again, so
// that code holding a Window* across a message can still ask window_alive().
void free_graveyard() {
  // CallWindowProc raises this depth around each call it makes. While it is above zero, a
  // procedure further up the stack may still hold a pointer to a destroyed window, so nothing is
  // deleted.
  if (g_message_depth > 0) return;
  UserState& s = S();
  for (Window* w : s.graveyard) delete w;
  s.graveyard.clear();
}

// Lends the locked bytes to the callback for the length of the call only; a callback that needs
// them later must copy them. Returns true only when the callback was run.
bool user_with_resource(HINSTANCE inst, LPCSTR name, LPCSTR type,
                        const std::function<void(const void* bytes, DWORD size)>& use) {
  HRSRC r = FindResource(inst, name, type);
  if (!r) return false;
  DWORD size = SizeofResource(inst, r);
  HGLOBAL g = LoadResource(inst, r);
  if (!g) return false;
  const void* p = LockResource(g);
  if (p) {
    use(p, size);
    GlobalUnlock(g);
  }
  // Runs even when the lock failed, because the load itself succeeded and has to be balanced.
  FreeResource(g);
  return p != nullptr;
}

}  // namespace w16

using namespace w16;

extern "C" {

ATOM RegisterClass(const WNDCLASS* wc) {
  user_ensure_started();
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
  // An integer name is excluded before the first character is read, as it cannot be dereferenced.
  if (!IS_INTRESOURCE(wc->lpszClassName) && !*wc->lpszClassName) return 0;
  if (w16_should_fail("RegisterClass")) return 0;
  UserState& s = S();
  bool global = (wc->style & CS_GLOBALCLASS) != 0;
  // Only s.classes is checked, so a module may register a name that a system class already has.
  // Its own class then wins in user_find_class, which looks there first.
  for (WindowClass* c : s.classes) {
    if (!class_matches(c, wc->lpszClassName)) continue;
    // A module may not register its own class twice, nor a second global class of a name.
    if (c->instance == wc->hInstance || (global && c->global)) return 0;
  }
  WindowClass* c = make_class(*wc);
  s.classes.push_back(c);
  return c->atom;
}

BOOL UnregisterClass(LPCSTR name, HINSTANCE inst) {
  if (!name) return FALSE;
  UserState& s = S();
  for (size_t i = 0; i < s.classes.size(); ++i) {
    WindowClass* c = s.classes[i];
    // A private class can be removed only by the instance that registered it, a global one by any
    // instance. System classes are on another list and are not reached.
    if (!class_matches(c, name) || (c->instance != inst && !c->global)) continue;
    // Windows hold a plain pointer to their class, so deleting one in use would leave those
    // pointers dangling.
    if (c->windows > 0) return FALSE;
    s.classes.erase(s.classes.begin() + ptrdiff_t(i));
    delete c;
    return TRUE;
  }
  return FALSE;
}

BOOL GetClassInfo(HINSTANCE inst, LPCSTR name, WNDCLASS* out) {
  if (!name || !out) return FALSE;
  WindowClass* c = user_find_class(name, inst);
  if (!c) return FALSE;
  out->style = c->style;
  out->lpfnWndProc = c->proc;
  out->cbClsExtra = int16_t(c->cls_extra);
  out->cbWndExtra = int16_t(c->wnd_extra);
  out->hInstance = c->instance;
  out->hIcon = c->icon;
  out->hCursor = c->cursor;
  out->hbrBackground = c->background;
  // A numeric menu id comes back in pointer form. A menu name points into the class itself and
  // becomes invalid once the class is unregistered.
  out->lpszMenuName = c->menu_id ? MAKEINTRESOURCE(c->menu_id)
                                 : (c->menu_name.empty() ? nullptr : c->menu_name.c_str());
  // This is the caller's own pointer, not a copy of the stored name, so it lasts only as long as
  // the caller's string.
  out->lpszClassName = name;
  return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buf, int max) {
  Window* w = window_from(hwnd);
  if (!w || !buf || max <= 0) return 0;
  // One byte is kept for the terminator: "Button" with max 4 gives "But" and returns 3.
  int n = std::min<int>(int(w->cls->name.size()), max - 1);
  memcpy(buf, w->cls->name.data(), size_t(n));
  buf[n] = 0;
  return n;
}

WORD GetClassWord(HWND hwnd, int index) {
  Window* w = window_from(hwnd);
  if (!w) return 0;
  WindowClass* c = w->cls;
  switch (index) {
    case GCW_HBRBACKGROUND: return c->background;
    case GCW_HCURSOR: return c->cursor;
    case GCW_HICON: return c->icon;
    case GCW_HMODULE: return c->instance;
    case GCW_CBWNDEXTRA: return WORD(c->wnd_extra);
    case GCW_CBCLSEXTRA: return WORD(c->cls_extra);
    case GCW_STYLE: return c->style;
    case GCW_ATOM: return c->atom;
  }
  // The GCW_ constants are negative, while an index of 0 or more is a byte offset into the class's
  // extra bytes. A negative index with no case above reads as 0.
  return extra_get<WORD>(c->extra, index);
}

// The class is shared, so a change here is seen by all its windows. The atom and the two
// extra-byte sizes have no case: their negative indexes are refused by extra_set, and the call
// returns 0.
WORD SetClassWord(HWND hwnd, int index, WORD value) {
  Window* w = window_from(hwnd);
  if (!w) return 0;
  WindowClass* c = w->cls;
  // Read before the switch overwrites it, since the previous value is the result.
  WORD old = GetClassWord(hwnd, index);
  switch (index) {
    case GCW_HBRBACKGROUND: c->background = value; return old;
    case GCW_HCURSOR: c->cursor = value; return old;
    case GCW_HICON: c->icon = value; return old;
    case GCW_STYLE: c->style = value; return old;
    case GCW_HMODULE: c->instance = value; return old;
  }
  return extra_set<WORD>(c->extra, index, value) ? old : 0;
}

LONG_PTR GetClassLong(HWND hwnd, int index) {
  Window* w = window_from(hwnd);
  if (!w) return 0;
  WindowClass* c = w->cls;
  if (index == GCL_WNDPROC) return LONG_PTR(c->proc);
  if (index == GCL_MENUNAME)
    return c->menu_id ? LONG_PTR(c->menu_id) : (c->menu_name.empty() ? 0 : LONG_PTR(c->menu_name.c_str()));
  return extra_get<LONG>(c->extra, index);
}

LONG_PTR SetClassLong(HWND hwnd, int index, LONG_PTR value) {
  Window* w = window_from(hwnd);
  if (!w) return 0;
  WindowClass* c = w->cls;
  LONG_PTR old = GetClassLong(hwnd, index);
  if (index == GCL_WNDPROC) {
    // Changes only the class. A window's messages go by its own proc field, which is not touched
    // here.
    c->proc = reinterpret_cast<WNDPROC>(value);
    return old;
  }
  return extra_set<LONG>(c->extra, index, LONG(value)) ? old : 0;
}

WORD GetWindowWord(HWND hwnd, int index) {
  Window* w = window_from(hwnd);
  if (!w) return 0;
  switch (index) {
    // A child window has an id and other windows have a menu handle, so the style decides which
    // one this index means. SetWindowWord makes the same choice.
    case GWW_ID: return (w->style & WS_CHILD) ? w->id : w->menu;
    case GWW_HINSTANCE: return w->instance;
    case GWW_HWNDPARENT: return GetParent(hwnd);
  }
  return extra_get<WORD>(w->extra, index);
}

WORD SetWindowWord(HWND hwnd, int index, WORD value) {
  Window* w = window_from(hwnd);
  if (!w) return 0;
  WORD old = GetWindowWord(hwnd, index);
  switch (index) {
    case GWW_ID:
      if (w->style & WS_CHILD) w->id = value; else w->menu = value;
      return old;
    case GWW_HINSTANCE: w->instance = value; return old;
    case GWW_HWNDPARENT: {
      // For a popup this changes the owner.
      Window* o = window_from(value);
      // A child's parent is not changed through this index; the call just reports the present one.
      if (w->style & WS_CHILD) return old;
      // The owner is raised to its top-level window, so passing a button's handle makes the window
      // that contains the button the owner. A value that finds no window clears the owner.
      w->owner = o ? user_top_level(o) : nullptr;
      return old;
    }
  }
  return extra_set<WORD>(w->extra, index, value) ? old : 0;
}

LONG_PTR GetWindowLong(HWND hwnd, int index) {
  Window* w = window_from(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_WNDPROC: return LONG_PTR(w->proc);
    case GWL_STYLE: return LONG(w->style);
    case GWL_EXSTYLE: return LONG(w->ex_style);
  }
  // DWL_DLGPROC is a non-negative index, so it overlaps the extra bytes. It must be tested before
  // them, and only for dialogs: in any other window the same index is ordinary extra data.
  if (w->dlg && index == DWL_DLGPROC) return w->dlg_proc;
  return extra_get<LONG>(w->extra, index);
}

LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value) {
  Window* w = window_from(hwnd);
  if (!w) return 0;
  LONG_PTR old = GetWindowLong(hwnd, index);
  switch (index) {
    case GWL_WNDPROC:
      // A null procedure is refused and the current one stays in place.
      if (!value) return 0;
      w->proc = reinterpret_cast<WNDPROC>(value);
      return old;
    // Only stores the bits. Nothing here repaints the window or recomputes its rectangles.
    case GWL_STYLE: w->style = DWORD(value); return old;
    case GWL_EXSTYLE: w->ex_style = DWORD(value); return old;
  }
  if (w->dlg && index == DWL_DLGPROC) {
    w->dlg_proc = value;
    return old;
  }
  return extra_set<LONG>(w->extra, index, LONG(value)) ? old : 0;
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (!proc) return 0;
  // Must be balanced by the decrement below. While it is raised, free_graveyard does nothing, so a
  // window destroyed inside proc stays readable for callers up the stack.
  ++g_message_depth;
  LRESULT r = proc(hwnd, msg, wp, lp);
  --g_message_depth;
  return r;
}

// ---- properties

static std::string prop_key(LPCSTR name) {
  // An integer atom is stored in text form: 5 becomes "#5". The string "#5" therefore names the
  // same property.
  if (IS_INTRESOURCE(name)) return "#" + std::to_string(uintptr_t(name));
  return name;
}

BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE data) {
  Window* w = window_from(hwnd);
  if (!w || !name) return FALSE;
  std::string key = prop_key(name);
  for (WindowProp& p : w->props)
    if (strcasecmp(p.name.c_str(), key.c_str()) == 0) {
      // Setting an existing name replaces its value, and case is ignored, so "Data" and "DATA"
      // share one entry.
      p.data = data;
      return TRUE;
    }
  w->props.push_back({key, data});
  return TRUE;
}

HANDLE GetProp(HWND hwnd, LPCSTR name) {
  Window* w = window_from(hwnd);
  if (!w || !name) return 0;
  std::string key = prop_key(name);
  for (WindowProp& p : w->props)
    if (strcasecmp(p.name.c_str(), key.c_str()) == 0) return p.data;
  return 0;
}

HANDLE RemoveProp(HWND hwnd, LPCSTR name) {
  Window* w = window_from(hwnd);
  if (!w || !name) return 0;
  std::string key = prop_key(name);
  for (size_t i = 0; i < w->props.size(); ++i)
    if (strcasecmp(w->props[i].name.c_str(), key.c_str()) == 0) {
      HANDLE d = w->props[i].data;
      w->props.erase(w->props.begin() + ptrdiff_t(i));
      // The stored handle goes back to the caller; removing the property does not free it.
      return d;
    }
  return 0;
}

int EnumProps(HWND hwnd, PROPENUMPROC fn) {
  Window* w = window_from(hwnd);
  if (!w || !fn) return -1;
  // A copy: the callback may remove properties.
  std::vector<WindowProp> props = w->props;
  // The result when there are no properties. Otherwise the callback's last return value is given.
  int last = -1;
  // Runs from the newest property to the oldest. Because it walks the copy, a property removed by
  // the callback partway through is still reported.
  for (auto it = props.rbegin(); it != props.rend(); ++it) {
    // Turns "#5" back into the atom 5, reversing prop_key. Other names point into the copy and are
    // valid only until EnumProps returns.
    const char* name = it->name[0] == '#' ? MAKEINTATOM(atoi(it->name.c_str() + 1)) : it->name.c_str();
    last = fn(hwnd, name, it->data);
    // The callback may destroy the window, in which case the remaining entries are skipped.
    if (!last || !window_alive(w)) break;
  }
  return last;
}

// ---- text

void SetWindowText(HWND hwnd, LPCSTR text) {
  Window* w = window_from(hwnd);
  if (!w) return;
  // Sent as a message rather than stored directly, so the window procedure can react; a STATIC
  // icon control loads a new icon this way. Null is sent as an empty string.
  user_send(w, WM_SETTEXT, 0, LPARAM(text ? text : ""));
}

int GetWindowText(HWND hwnd, LPSTR buf, int max) {
  Window* w = window_from(hwnd);
  if (!w || !buf || max <= 0) return 0;
  // Leaves a valid empty string even if the window procedure writes nothing.
  buf[0] = 0;
  // The size is capped at 65535 so that it fits a 16-bit count: a max of 70000 is sent as 65535
  // instead of wrapping to 4464.
  return int(user_send(w, WM_GETTEXT, WPARAM(std::min(max, 0xFFFF)), LPARAM(buf)));
}

int GetWindowTextLength(HWND hwnd) {
  Window* w = window_from(hwnd);
  if (!w) return 0;
  // The window procedure supplies the length, without the terminator, so callers add one when
  // sizing a buffer.
  return int(user_send(w, WM_GETTEXTLENGTH, 0, 0));
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return gdi_screen_rect().right;
    case SM_CYSCREEN: return gdi_screen_rect().bottom;
    case SM_CXVSCROLL: return 17;
    case SM_CYHSCROLL: return 17;
    case SM_CYCAPTION: return 20;
    case SM_CXBORDER: return 1;
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: return 4;
    case SM_CYDLGFRAME: return 4;
    case SM_CYVTHUMB: return 17;
    case SM_CXHTHUMB: return 17;
    case SM_CXICON: return 32;
    case SM_CYICON: return 32;
    case SM_CXCURSOR: return 32;
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 18;
    case SM_CXFULLSCREEN: return gdi_screen_rect().right;
    // The full-screen client height is the screen less the 20 pixel caption: 480 gives 460. Keep
    // it in step with SM_CYCAPTION.
    case SM_CYFULLSCREEN: return gdi_screen_rect().bottom - 20;
    case SM_CYKANJIWINDOW: return 0;
    case SM_MOUSEPRESENT: return 1;
    case SM_CYVSCROLL: return 17;
    case SM_CXHSCROLL: return 17;
    case SM_DEBUG: return 0;
    case SM_SWAPBUTTON: return 0;
    case SM_CXMIN: return 100;
    case SM_CYMIN: return 24;
    case SM_CXSIZE: return 18;
    case SM_CYSIZE: return 18;
    case SM_CXFRAME: return 4;
    case SM_CYFRAME: return 4;
    case SM_CXMINTRACK: return 100;
    case SM_CYMINTRACK: return 24;
    case SM_CXDOUBLECLK: return 4;
    case SM_CYDOUBLECLK: return 4;
    case SM_CXICONSPACING: return 64;
    case SM_CYICONSPACING: return 64;
    case SM_MENUDROPALIGNMENT: return 0;
    case SM_PENWINDOWS: return 0;
    case SM_DBCSENABLED: return 0;
  }
  // An unknown index gives 0, which a caller cannot tell from a metric that really is 0.
  return 0;
}

}  // extern "C"
