// The clipboard inside the program: one store of format -> global memory handle,
// opened by one window (or by the task, with a null window) at a time.
#include <win16/kernel.h>
#include <win16/user.h>

#include <map>

#include "clipboard_internal.h"

namespace {

struct Clipboard {
  bool open = false;
  HWND opener = 0;
  HWND owner = 0;
  std::map<UINT, HANDLE> formats;  // in the order formats are enumerated
};

Clipboard& C() {
  static Clipboard c;
  return c;
}

// A clipboard left open by a window that no longer exists counts as closed.
bool open_by_caller() {
  Clipboard& c = C();
  if (!c.open) return false;
  if (c.opener && !IsWindow(c.opener)) {
    c.open = false;
    c.opener = 0;
    return false;
  }
  return true;
}

void free_all() {
  for (auto& [fmt, h] : C().formats)
    if (h) GlobalFree(h);
  C().formats.clear();
}

}  // namespace

namespace w16 {

void clipboard_reset() {
  free_all();
  C() = Clipboard{};
}

}  // namespace w16

extern "C" {

BOOL OpenClipboard(HWND hwnd) {
  if (hwnd && !IsWindow(hwnd)) return FALSE;
  if (open_by_caller()) return C().opener == hwnd && hwnd ? TRUE : FALSE;
  C().open = true;
  C().opener = hwnd;
  return TRUE;
}

BOOL CloseClipboard(void) {
  if (!open_by_caller()) return FALSE;
  C().open = false;
  C().opener = 0;
  return TRUE;
}

BOOL EmptyClipboard(void) {
  if (!open_by_caller()) return FALSE;
  Clipboard& c = C();
  HWND old_owner = c.owner;
  if (old_owner && IsWindow(old_owner)) SendMessage(old_owner, WM_DESTROYCLIPBOARD, 0, 0);
  free_all();
  c.owner = c.opener;
  return TRUE;
}

HANDLE SetClipboardData(UINT uFormat, HANDLE hData) {
  if (!open_by_caller() || uFormat == 0) return 0;
  if (hData && !GlobalSize(hData) && uFormat != CF_BITMAP && uFormat != CF_PALETTE) return 0;
  auto& slot = C().formats[uFormat];
  if (slot && slot != hData) GlobalFree(slot);
  slot = hData;
  return hData;
}

HANDLE GetClipboardData(UINT uFormat) {
  if (!open_by_caller()) return 0;
  Clipboard& c = C();
  auto it = c.formats.find(uFormat);
  if (it == c.formats.end()) return 0;
  if (!it->second && c.owner && IsWindow(c.owner)) {
    // Delayed rendering: the owner puts the data in place with SetClipboardData.
    SendMessage(c.owner, WM_RENDERFORMAT, uFormat, 0);
    it = c.formats.find(uFormat);
    if (it == c.formats.end()) return 0;
  }
  return it->second;
}

BOOL IsClipboardFormatAvailable(UINT uFormat) {
  return C().formats.count(uFormat) ? TRUE : FALSE;
}

int CountClipboardFormats(void) { return static_cast<int>(C().formats.size()); }

UINT EnumClipboardFormats(UINT uFormat) {
  if (!open_by_caller()) return 0;
  auto& f = C().formats;
  auto it = uFormat == 0 ? f.begin() : f.upper_bound(uFormat);
  return it == f.end() ? 0 : it->first;
}

HWND GetClipboardOwner(void) {
  HWND o = C().owner;
  return (o && IsWindow(o)) ? o : 0;
}

}  // extern "C"
