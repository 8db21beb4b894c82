// Accelerator tables: LoadAccelerators from the resource store and
// TranslateAccelerator turning key messages into WM_COMMAND.

#include <cctype>
#include <vector>

#include "handles.h"
#include "menu.h"
#include "user_internal.h"

namespace {

// Turns key messages into WM_COMMAND using tables read from resources. LoadAccelerators unpacks a
// resource into a vector of these entries and puts it behind an HACCEL. TranslateAccelerator gets
// the vector back through accel_get and walks it in load order, so the first matching entry
// decides. Before it sends the command it lets the window refresh its menu, then reads the item's
// state.
struct Accel {
  BYTE flags;
  WORD key;
  WORD cmd;
};
using AccelTable = std::vector<Accel>;

AccelTable* accel_get(HACCEL h) { return w16::handle_cast<AccelTable>(h, w16::HandleKind::Accel); }

bool down(int vk) { return GetKeyState(vk) < 0; }

}  // namespace

extern "C" {

HACCEL LoadAccelerators(HINSTANCE hinst, LPCSTR lpszTableName) {
  auto* table = new AccelTable;
  w16::user_with_resource(hinst, lpszTableName, RT_ACCELERATOR, [&](const void* bytes, DWORD size) {
    const BYTE* p = static_cast<const BYTE*>(bytes);
    // A record is five bytes: flags, then key and command, low byte first, so 41 00 gives key
    // 0x0041. A partial record at the end is ignored.
    for (DWORD off = 0; off + 5 <= size; off += 5) {
      table->push_back(
          {BYTE(p[off] & 0x7F), WORD(p[off + 1] | (p[off + 2] << 8)), WORD(p[off + 3] | (p[off + 4] << 8))});
      // The end mark sits on the last record itself, hence the test after the push.
      if (p[off] & 0x80) break;
    }
  });
  HACCEL h = table->empty() ? 0 : w16::handle_alloc(w16::HandleKind::Accel, table);
  if (!h) delete table;
  return h;
}

int TranslateAccelerator(HWND hwnd, HACCEL haccl, MSG* lpmsg) {
  AccelTable* t = accel_get(haccl);
  if (!t || !lpmsg || !IsWindow(hwnd)) return 0;
  UINT m = lpmsg->message;
  bool key = m == WM_KEYDOWN || m == WM_SYSKEYDOWN;
  bool chr = m == WM_CHAR || m == WM_SYSCHAR;
  if (!key && !chr) return 0;
  bool alt = (lpmsg->lParam & 0x20000000) != 0 || down(VK_MENU);
  for (const Accel& a : *t) {
    if (a.flags & FVIRTKEY) {
      if (!key || a.key != lpmsg->wParam) continue;
      if (bool(a.flags & FSHIFT) != down(VK_SHIFT)) continue;
      if (bool(a.flags & FCONTROL) != down(VK_CONTROL)) continue;
      if (bool(a.flags & FALT) != alt) continue;
    } else {
      if (!chr || a.key != lpmsg->wParam) continue;
      if (bool(a.flags & FALT) != alt) continue;
    }
    HMENU menu = GetMenu(hwnd);
    HMENU owner;
    int index;
    if (menu && w16::menu_find(menu, a.cmd, MF_BYCOMMAND, &owner, &index)) {
      SendMessage(hwnd, WM_INITMENU, menu, 0);
      UINT state = GetMenuState(menu, a.cmd, MF_BYCOMMAND);
      // The WM_INITMENU handler may just have changed this state. A disabled item swallows the key
      // without a command.
      if (state != 0xFFFF && (state & (MF_GRAYED | MF_DISABLED))) return 1;
    }
    SendMessage(hwnd, WM_COMMAND, a.cmd, MAKELPARAM(0, 1));
    return 1;
  }
  return 0;
}

}  // extern "C"
