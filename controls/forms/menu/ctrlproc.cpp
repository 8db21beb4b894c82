// The menu notification's control procedure and its subclass of the window
// that owns the menu: every WM_MENUSELECT there becomes MenuSelect.
#include <vxmodel.h>

#include "menu.h"

// Turns WM_MENUSELECT on a subclassed window into the control's event. The FormHandle property
// names that window; its messages then pass through SUBCLASSMENU to handle, which calls notify for
// the controls aimed at it, and notify fires the event while the control is active. The messages
// themselves still go on to the window.
VXAPI LRESULT SUBCLASSMENU(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

namespace {

const vx::SubclassBinding kSubclass = {offsetof(MenuData, subclassed), offsetof(MenuData, savedProc),
                                       offsetof(MenuData, procInstance), SUBCLASSMENU};

MenuData* data(HCTL hctl) { return static_cast<MenuData*>(HOSTDEREFCONTROL(hctl)); }

void fire_menu_select(HCTL hctl, int16_t item) {
  int16_t n = item;  // the handler's change is dropped
  EVENTPARAMS params = {reinterpret_cast<EVENTPARAM>(&n)};
  HOSTFIREEVENT(hctl, ME_MENUSELECT, params);
}

void notify(HCTL hctl, HWND, void* ctx) {
  const MenuData* d = data(hctl);
  // ctx points to handle's own wp, which lives as long as the loop over the controls. The cast
  // keeps 16 bits, so an item number such as 0xF000 reaches the event as -4096.
  if (d && d->active) fire_menu_select(hctl, static_cast<int16_t>(*static_cast<WPARAM*>(ctx)));
}

bool handle(HWND w, UINT msg, WPARAM wp, LPARAM, LRESULT*) {
  if (msg == WM_MENUSELECT) vx::for_each_aimed(w, notify, &wp);
  return false;  // every message goes on, WM_MENUSELECT included
}

}  // namespace

VXAPI LRESULT SUBCLASSMENU(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return vx::subclass_proc(kSubclass, hwnd, msg, wp, lp, handle);
}

VXAPI void FIREMENUSELECT(HCTL hctl, int16_t nMenu) { fire_menu_select(hctl, nMenu); }

VXAPI void PREPAREFORM(HCTL hctl, LPARAM target) { vx::prepare_form(kSubclass, hctl, LOWORD(target)); }

VXAPI LRESULT MENUCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  MenuData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  LRESULT r = 0;
  switch (msg) {
    case WM_NCCREATE:
      // Active from the start, so the event fires without the property being set.
      d->active = 1;
      d->formHandle = 0;
      vx::subclass_claim(kSubclass, hctl, hwnd);
      break;
    case WM_NCDESTROY:
      vx::subclass_release(kSubclass, hctl);
      break;
    case HM_SETPROPERTY:
      // The break lets the host's default handler see the property too.
      if (wp == MP_FORMHANDLE) PREPAREFORM(hctl, lp);
      break;
    case HM_CHECKPROPERTY:
      return 0;
    default:
      if (vx::about_message(hctl, hwnd, MP_ABOUT, msg, wp, lp, &r)) return r;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
