// The window subclassing table, the table form of LibMain and the skeleton
// of the subclass procedures (see vxsubclass.h).
#include <vxsubclass.h>

#include <cstring>

// The library's table, in its data segment.
extern "C" __attribute__((visibility("default"))) SUBCLASSSLOT SUBCLASSTABLE[VX_SUBCLASS_SLOTS];
SUBCLASSSLOT SUBCLASSTABLE[VX_SUBCLASS_SLOTS];

namespace vx {
namespace {

SUBCLASSSLOT* const g_slots = SUBCLASSTABLE;
// The window each slot's control is aimed at (whether or not it installed
// the library's procedure there).
HWND g_aim[VX_SUBCLASS_SLOTS];

// The library's procedure installed on a window: the procedure it passes
// to, its own instance, and the slot of the control that owns it (-1: its
// control went while another subclass lay over it, so it only passes on).
struct Hook {
  HWND window;
  WNDPROC saved;
  FARPROC instance;
  int owner;
};
Hook g_hooks[VX_SUBCLASS_SLOTS];
int g_hookCount = 0;

BYTE* block(HCTL hctl) { return hctl ? static_cast<BYTE*>(HOSTDEREFCONTROL(hctl)) : nullptr; }

template <typename T>
T get(HCTL hctl, WORD ofs) {
  T v{};
  if (BYTE* d = block(hctl)) std::memcpy(&v, d + ofs, sizeof v);
  return v;
}
template <typename T>
void put(HCTL hctl, WORD ofs, T v) {
  if (BYTE* d = block(hctl)) std::memcpy(d + ofs, &v, sizeof v);
}

int slot_of(HCTL hctl) {
  for (int i = 0; i < VX_SUBCLASS_SLOTS; ++i)
    if (hctl && g_slots[i].control == hctl) return i;
  return -1;
}

Hook* hook_of(HWND w) {
  for (int i = 0; i < g_hookCount; ++i)
    if (g_hooks[i].window == w) return &g_hooks[i];
  return nullptr;
}

void drop_hook(Hook* h) {
  FreeProcInstance(h->instance);
  *h = g_hooks[--g_hookCount];
}

bool on_top(const Hook* h) {
  return GetWindowLong(h->window, GWL_WNDPROC) == reinterpret_cast<LONG_PTR>(h->instance);
}

void clear_control(const SubclassBinding& b, int i) {
  put<HWND>(g_slots[i].control, b.subclassed, 0);
  put<WNDPROC>(g_slots[i].control, b.savedProc, nullptr);
  g_slots[i].subclassed = 0;
  g_aim[i] = 0;
}

// Takes slot i's control off its window. An owner hands the subclass to the
// next control aimed at the window; with none left it puts the old procedure
// back when the library's is on top of the chain, and otherwise leaves it
// there passing every message on.
void remove(const SubclassBinding& b, int i) {
  const HWND w = get<HWND>(g_slots[i].control, b.subclassed);
  Hook* h = w ? hook_of(w) : nullptr;
  if (h && h->owner == i) {
    int heir = -1;
    for (int j = 0; j < VX_SUBCLASS_SLOTS && heir < 0; ++j)
      if (j != i && g_slots[j].control && g_aim[j] == w) heir = j;
    if (heir >= 0) {
      h->owner = heir;
      put<WNDPROC>(g_slots[heir].control, b.savedProc, h->saved);
      g_slots[heir].subclassed = w;
    } else if (on_top(h)) {
      SetWindowLong(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(h->saved));
      drop_hook(h);
    } else {
      h->owner = -1;
    }
  }
  clear_control(b, i);
}

void install(const SubclassBinding& b, int i, HWND target) {
  const HCTL hctl = g_slots[i].control;
  put<HWND>(hctl, b.subclassed, target);
  g_aim[i] = target;
  if (Hook* h = hook_of(target)) {
    if (h->owner >= 0) return;  // served by the subclass already there
    h->owner = i;               // a pass-through of the library: this control takes it over
    put<WNDPROC>(hctl, b.savedProc, h->saved);
    g_slots[i].subclassed = target;
    return;
  }
  const WNDPROC saved = reinterpret_cast<WNDPROC>(GetWindowLong(target, GWL_WNDPROC));
  put<WNDPROC>(hctl, b.savedProc, saved);
  g_slots[i].subclassed = target;
  if (!saved || g_hookCount == VX_SUBCLASS_SLOTS) return;
  const FARPROC inst = MakeProcInstance(reinterpret_cast<FARPROC>(b.proc), frame_state().instance);
  g_hooks[g_hookCount++] = {target, saved, inst, i};
  SetWindowLong(target, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(inst));
}

// Every control forgets w, which is being destroyed. The library's procedure
// goes with them unless `keep`: then it stays in the chain, passing on, for
// the messages that still reach it through a later subclass.
void forget(const SubclassBinding& b, HWND w, bool keep) {
  for (int i = 0; i < VX_SUBCLASS_SLOTS; ++i)
    if (g_slots[i].control && (g_aim[i] == w || g_slots[i].subclassed == w)) clear_control(b, i);
  if (Hook* h = hook_of(w)) {
    if (keep) h->owner = -1;
    else drop_hook(h);
  }
}

}  // namespace

SUBCLASSSLOT* subclass_table() { return g_slots; }

bool subclass_claim(const SubclassBinding& b, HCTL hctl, HWND hwnd) {
  put<FARPROC>(hctl, b.procInstance, MakeProcInstance(reinterpret_cast<FARPROC>(b.proc), frame_state().instance));
  for (int i = 0; i < VX_SUBCLASS_SLOTS; ++i) {
    if (g_slots[i].control) continue;
    g_slots[i] = {hctl, 0, hwnd};
    g_aim[i] = 0;
    return true;
  }
  return false;
}

void subclass_release(const SubclassBinding& b, HCTL hctl) {
  if (int i = slot_of(hctl); i >= 0) {
    remove(b, i);
    g_slots[i] = {0, 0, 0};
  }
  if (FARPROC inst = get<FARPROC>(hctl, b.procInstance)) {
    FreeProcInstance(inst);
    put<FARPROC>(hctl, b.procInstance, nullptr);
  }
}

void prepare_form(const SubclassBinding& b, HCTL hctl, HWND target) {
  const int i = slot_of(hctl);
  if (i < 0) return;  // no slot: the subclass procedure could never find this control
  remove(b, i);
  if (target) install(b, i, target);
}

HCTL control_of_window(HWND w) {
  for (const SUBCLASSSLOT& s : SUBCLASSTABLE)
    if (w && s.controlWindow == w) return s.control;
  return 0;
}

LRESULT subclass_proc(const SubclassBinding& b, HWND w, UINT msg, WPARAM wp, LPARAM lp,
                      bool (*handle)(HWND, UINT, WPARAM, LPARAM, LRESULT*)) {
  const Hook* h = hook_of(w);
  // Taken before acting: a handler may retarget or destroy the control.
  const WNDPROC next = h ? h->saved : nullptr;
  const bool served = h && h->owner >= 0;
  LRESULT result = 0;
  const bool answered = served && handle && handle(w, msg, wp, lp, &result);
  if (msg == WM_DESTROY || msg == WM_NCDESTROY) {
    // Under a later subclass the procedure cannot be taken out: it passes on
    // until the window's last message.
    const bool top = (h = hook_of(w)) && on_top(h);
    if (top) SetWindowLong(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(next));
    result = next ? CallWindowProc(next, w, msg, wp, lp) : DefWindowProc(w, msg, wp, lp);
    forget(b, w, msg == WM_DESTROY && h && !top);
    return result;
  }
  if (answered) return result;
  return next ? CallWindowProc(next, w, msg, wp, lp) : DefWindowProc(w, msg, wp, lp);
}

void for_each_aimed(HWND w, void (*fn)(HCTL, HWND, void*), void* ctx) {
  for (int i = 0; i < VX_SUBCLASS_SLOTS; ++i)
    if (w && g_slots[i].control && g_aim[i] == w) fn(g_slots[i].control, w, ctx);
}

}  // namespace vx

// The table form of LibMain: the instance handle, and every slot free.
extern "C" __attribute__((visibility("default"))) int PASCAL LibMain(HINSTANCE hinst, WORD, WORD, LPSTR) {
  vx::frame_state().instance = hinst;
  for (int i = 0; i < VX_SUBCLASS_SLOTS; ++i) {
    vx::g_slots[i] = {0, 0, 0};
    vx::g_aim[i] = 0;
  }
  vx::g_hookCount = 0;
  return 1;
}
