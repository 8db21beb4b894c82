// The window subclassing table of the libraries that act on a window not
// their own (common/src/subclass.cpp, compiled in by those libraries only).
//
// Each library keeps one table of 128 slots, cleared by the table form of
// LibMain. A control claims a slot at WM_NCCREATE and releases it at
// WM_NCDESTROY; prepare_form points its subclass at a window. One library
// subclasses a window once: the first control aimed at it installs the
// library's subclass procedure, every later control of the library aimed at
// the same window is served by that subclass, which passes to one of them
// when its owner goes. A subclass that cannot be taken out because another
// subclass was installed over it stays in the chain as a pass-through until
// the window's WM_DESTROY.
#pragma once

#include <vxcommon.h>

#define VX_SUBCLASS_SLOTS 128

#pragma pack(push, 1)
struct SUBCLASSSLOT {
  HCTL control;       // owner of the slot; 0 = free
  HWND subclassed;    // window whose procedure this control replaced; 0 = none
  HWND controlWindow; // the control's own window
};
#pragma pack(pop)
static_assert(offsetof(SUBCLASSSLOT, subclassed) == 4 && offsetof(SUBCLASSSLOT, controlWindow) == 6);
static_assert(sizeof(SUBCLASSSLOT) == 8);

namespace vx {

// A library's subclassing fields and procedure.
struct SubclassBinding {
  WORD subclassed;     // 16-bit window currently targeted
  WORD savedProc;      // pointer-wide saved window procedure (WNDPROC)
  WORD procInstance;   // pointer-wide procedure instance (FARPROC)
  WNDPROC proc;        // the library's exported subclass procedure
};

// The library's table (one per library).
SUBCLASSSLOT* subclass_table();

// WM_NCCREATE: claims the first free slot and makes the procedure instance;
// false when no slot is free (the control then never subclasses).
bool subclass_claim(const SubclassBinding& b, HCTL hctl, HWND hwnd);
// WM_NCDESTROY: takes the subclass out, releases the slot, frees the instance.
void subclass_release(const SubclassBinding& b, HCTL hctl);

// Retargets the control's subclass to target; 0 only removes it.
void prepare_form(const SubclassBinding& b, HCTL hctl, HWND target);

// The control whose slot names w as its control window, 0 when none.
HCTL control_of_window(HWND w);

// The subclass procedure's skeleton. `handle` runs first (unless no control
// of the library is aimed at w) and may answer the message itself by
// returning true; otherwise the message goes on to the procedure that was in
// place before the library's, taken before `handle` runs. WM_DESTROY of w
// restores that procedure, and afterwards every control forgets w.
LRESULT subclass_proc(const SubclassBinding& b, HWND w, UINT msg, WPARAM wp, LPARAM lp,
                      bool (*handle)(HWND w, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result));

// Calls fn for each control of the library aimed at w, in slot order.
void for_each_aimed(HWND w, void (*fn)(HCTL hctl, HWND w, void* ctx), void* ctx);

}  // namespace vx
