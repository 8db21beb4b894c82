// The radio button's control procedure and the unchecking of its siblings.
#include "radiocheck.h"

#include <cstring>

extern "C" BOOL UNCHECKSIBLING(HWND hwnd, LPARAM lp);

namespace {

void uncheck_siblings(HWND hwnd) {
  HWND parent = GetParent(hwnd);
  if (parent) EnumChildWindows(parent, UNCHECKSIBLING, MAKELONG(hwnd, parent));
}

const RadioCheckBinding kBinding = {"Radio", uncheck_siblings};

}  // namespace

// Every radio button of any library whose class name holds "VXRADIO", with
// the same parent, is one group.
extern "C" BOOL UNCHECKSIBLING(HWND hwnd, LPARAM lp) {
  HWND own = static_cast<HWND>(LOWORD(lp));
  HWND parent = static_cast<HWND>(HIWORD(lp));
  if (hwnd == own || GetParent(hwnd) != parent) return 1;
  char name[128] = {};
  GetClassName(hwnd, name, sizeof name);
  AnsiUpper(name);
  if (std::strstr(name, "VXRADIO")) SendMessage(hwnd, RADIO_UNCHECK, 0, 0);
  return 1;
}

VXAPI LRESULT RADIOCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  return radiocheck::control_proc(kBinding, hctl, hwnd, msg, wp, lp);
}
