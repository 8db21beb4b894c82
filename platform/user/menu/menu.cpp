// The menu API: menus as records in the handle space, items by position or by
// command, templates from memory and from the resource store.

#include "menu.h"

#include <cctype>
#include <cstring>
#include <unordered_map>

#include "handles.h"
#include "user_internal.h"

namespace w16 {

namespace {

// Keeps each menu as a heap record behind an HMENU and implements the calls that build, search,
// change and free it. A popup item stores its sub-menu's handle in id, so nested menus form a tree
// that lookup, destruction and template loading walk recursively. fill_item makes the items for
// append, insert and modify. menu_find turns a position or command into an owner menu and an
// index, and callers then work on that owner. Changes to an item list reset the cached bar width,
// so the next layout measures again.
constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE |
                            MF_MENUBARBREAK | MF_MENUBREAK | MF_HELP;
constexpr UINT kKindBits = MF_POPUP | MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW;

// Rebuilds the item from scratch, so nothing of its former content survives. Fails only for
// MF_POPUP with an id that is not a live menu; callers run it before they touch the item list.
bool fill_item(MenuItem& it, UINT flags, UINT id, LPCSTR data) {
  UINT kind = flags & kKindBits;
  it = MenuItem{};
  // A new item starts without a highlight, even if the caller passes MF_HILITE.
  it.flags = (flags & (kStateBits | kKindBits)) & ~UINT(MF_HILITE);
  if (kind & MF_POPUP) {
    if (!menu_get(HMENU(id))) return false;
    it.id = id;
  } else if (kind & MF_SEPARATOR) {
    it.id = 0;
    it.flags &= ~UINT(MF_POPUP);
  } else {
    it.id = id;
  }
  if (kind & MF_BITMAP) {
    // For a bitmap item the string argument carries the handle in its low 16 bits.
    it.bitmap = HBITMAP(uintptr_t(data) & 0xFFFF);
  } else if (kind & MF_OWNERDRAW) {
    it.data = DWORD_PTR(data);
  } else if (!(kind & MF_SEPARATOR) && data && !IS_INTRESOURCE(data)) {
    // Reached only with a real string pointer, which is copied. Null or a small integer value
    // leaves the text empty instead of being dereferenced.
    it.text = data;
  }
  return true;
}

void destroy_recursive(HMENU h, int depth) {
  Menu* m = menu_get(h);
  if (!m || depth > 32) return;
  // The handle goes first and the record last, because the loop between them still reads m->items.
  handle_free(h, HandleKind::Menu);
  for (auto& it : m->items)
    if (it.flags & MF_POPUP) destroy_recursive(HMENU(it.id), depth + 1);
  delete m;
}

void invalidate_layout(HMENU h) {
  // No real bar width is -1, so menu_bar_layout_menu cannot mistake the old layout for a current
  // one.
  if (Menu* m = menu_get(h)) m->laid_out_width = -1;
}

}  // namespace

Menu* menu_get(HMENU h) { return handle_cast<Menu>(h, HandleKind::Menu); }

HMENU menu_new(bool popup) {
  auto* m = new Menu;
  m->popup = popup;
  HMENU h = handle_alloc(HandleKind::Menu, m);
  // Without a handle nobody could reach the record, so it is freed here and the caller gets 0.
  if (!h) delete m;
  return h;
}

// Searches this menu's own commands before entering any popup. With command 5 both in the popup at
// index 0 and directly at index 3, the answer is this menu and index 3.
static bool find_rec(HMENU h, UINT id, HMENU* owner, int* index, int depth) {
  Menu* m = menu_get(h);
  if (!m || depth > 32) return false;
  for (size_t i = 0; i < m->items.size(); ++i) {
    const MenuItem& it = m->items[i];
    // Separators are stored with id 0, so without this test a lookup of command 0 could land on
    // one.
    if (!(it.flags & MF_POPUP) && !(it.flags & MF_SEPARATOR) && it.id == id) {
      *owner = h;
      *index = int(i);
      return true;
    }
  }
  for (size_t i = 0; i < m->items.size(); ++i) {
    const MenuItem& it = m->items[i];
    if (it.flags & MF_POPUP) {
      // The popup's contents are tried before its own handle, so a command inside it wins over an
      // equal handle value.
      if (find_rec(HMENU(it.id), id, owner, index, depth + 1)) return true;
      // A popup can be named by its own handle, as Windows allows.
      if (it.id == id) {
        *owner = h;
        *index = int(i);
        return true;
      }
    }
  }
  return false;
}

// A position counts in this menu alone, while a command may be found in a nested popup. The
// outputs are written only on success.
bool menu_find(HMENU h, UINT item, UINT flags, HMENU* owner, int* index) {
  Menu* m = menu_get(h);
  if (!m) return false;
  if (flags & MF_BYPOSITION) {
    if (item >= m->items.size()) return false;
    *owner = h;
    *index = int(item);
    return true;
  }
  return find_rec(h, item, owner, index, 0);
}

// Stops at the tab, so the shortcut text is not searched. A doubled '&' is a literal one: "A&&B&c"
// skips the pair and answers 'C'. The loop bound keeps text[i + 1] inside the string when '&'
// comes last.
char menu_access_key(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '\t') break;
    if (text[i] == '&') {
      if (text[i + 1] == '&') {
        ++i;
        continue;
      }
      return char(std::toupper(static_cast<unsigned char>(text[i + 1])));
    }
  }
  return 0;
}

// Builds a fresh menu on each call, which the caller then owns. The child form differs in the
// shortcut shown for Close and in its last command.
HMENU menu_make_system(bool child) {
  HMENU h = menu_new(true);
  if (!h) return 0;
  AppendMenu(h, MF_STRING, SC_RESTORE, "&Restore");
  AppendMenu(h, MF_STRING, SC_MOVE, "&Move");
  AppendMenu(h, MF_STRING, SC_SIZE, "&Size");
  AppendMenu(h, MF_STRING, SC_MINIMIZE, "Mi&nimize");
  AppendMenu(h, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
  AppendMenu(h, MF_SEPARATOR, 0, nullptr);
  AppendMenu(h, MF_STRING, SC_CLOSE, child ? "&Close\tCtrl+F4" : "&Close\tAlt+F4");
  if (child) {
    AppendMenu(h, MF_SEPARATOR, 0, nullptr);
    AppendMenu(h, MF_STRING, SC_NEXTWINDOW, "Nex&t\tCtrl+F6");
  } else {
    AppendMenu(h, MF_SEPARATOR, 0, nullptr);
    AppendMenu(h, MF_STRING, SC_TASKLIST, "S&witch To...\tCtrl+Esc");
  }
  if (Menu* m = menu_get(h)) m->system = true;
  return h;
}

}  // namespace w16

using namespace w16;

namespace {

// Reads one level of a menu template; answers false on a malformed template.
bool load_level(HMENU into, const BYTE*& p, const BYTE* end, int depth) {
  // Limits recursion on deeply nested data: depths 0 to 16 are read, and anything deeper makes the
  // whole template fail.
  if (depth > 16) return false;
  for (;;) {
    if (end - p < 2) return false;
    UINT flags = UINT(p[0] | (p[1] << 8));
    p += 2;
    UINT id = 0;
    // A popup entry has no id word; its text follows the flags directly.
    if (!(flags & MF_POPUP)) {
      if (end - p < 2) return false;
      id = UINT(p[0] | (p[1] << 8));
      p += 2;
    }
    const BYTE* s = p;
    while (p < end && *p) ++p;
    // The text ran to the end of the data without a terminating zero.
    if (p >= end) return false;
    std::string text(reinterpret_cast<const char*>(s), size_t(p - s));
    ++p;
    // MF_END only marks the last entry of a level in the template, so it is kept out of the stored
    // item.
    UINT item_flags = flags & ~UINT(MF_END);
    if (flags & MF_POPUP) {
      HMENU sub = CreatePopupMenu();
      if (!sub) return false;
      // The recursion advances the shared p past the nested level, so this level resumes right
      // behind it. On failure the sub-menu is not attached yet and must be destroyed here; those
      // already attached go with their parent.
      if (!load_level(sub, p, end, depth + 1)) {
        DestroyMenu(sub);
        return false;
      }
      AppendMenu(into, item_flags, sub, text.c_str());
    } else if ((flags & MF_SEPARATOR) || (id == 0 && text.empty())) {
      AppendMenu(into, MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenu(into, item_flags, id, text.c_str());
    }
    // Tested after the entry is added, since the marked entry belongs to the menu too. For a popup
    // its children have been read by now.
    if (flags & MF_END) return true;
  }
}

HMENU load_template(const void* data, size_t size) {
  if (!data || size < 4) return 0;
  const BYTE* p = static_cast<const BYTE*>(data);
  const BYTE* end = p + size;
  // The second header word counts extra bytes to skip before the items: with 04 00 there, the
  // items start at offset 8.
  UINT header = UINT(p[2] | (p[3] << 8));
  p += 4;
  if (size_t(end - p) < header) return 0;
  p += header;
  HMENU h = CreateMenu();
  if (!h) return 0;
  if (p == end) return h;  // an empty menu bar
  if (!load_level(h, p, end, 0)) {
    // Also frees the sub-menus attached before the error, so a bad template leaves no partial menu
    // behind.
    DestroyMenu(h);
    return 0;
  }
  return h;
}

}  // namespace

extern "C" {

HMENU CreateMenu(void) { return menu_new(false); }
HMENU CreatePopupMenu(void) { return menu_new(true); }

BOOL DestroyMenu(HMENU hmenu) {
  if (!menu_get(hmenu)) return FALSE;
  destroy_recursive(hmenu, 0);
  return TRUE;
}

BOOL IsMenu(HMENU hmenu) { return menu_get(hmenu) ? TRUE : FALSE; }

BOOL AppendMenu(HMENU hmenu, UINT fuFlags, UINT idNewItem, LPCSTR lpNewItem) {
  Menu* m = menu_get(hmenu);
  if (!m) return FALSE;
  MenuItem it;
  if (!fill_item(it, fuFlags, idNewItem, lpNewItem)) return FALSE;
  m->items.push_back(std::move(it));
  invalidate_layout(hmenu);
  return TRUE;
}

BOOL InsertMenu(HMENU hmenu, UINT idItem, UINT fuFlags, UINT idNewItem, LPCSTR lpNewItem) {
  Menu* m = menu_get(hmenu);
  if (!m) return FALSE;
  MenuItem it;
  if (!fill_item(it, fuFlags, idNewItem, lpNewItem)) return FALSE;
  // A position at or past the end appends: with three items, position 3 works like AppendMenu. An
  // unknown command fails further down instead.
  if ((fuFlags & MF_BYPOSITION) && (idItem == 0xFFFF || idItem >= m->items.size())) {
    m->items.push_back(std::move(it));
    invalidate_layout(hmenu);
    return TRUE;
  }
  HMENU owner;
  int index;
  if (!menu_find(hmenu, idItem, fuFlags, &owner, &index)) return FALSE;
  // By command the match may sit in a nested popup, and the new item then goes into that popup,
  // before the match.
  Menu* om = menu_get(owner);
  om->items.insert(om->items.begin() + index, std::move(it));
  invalidate_layout(owner);
  return TRUE;
}

// Replaces the whole item, state bits included, so a check or grey state not passed again is lost.
BOOL ModifyMenu(HMENU hmenu, UINT idItem, UINT fuFlags, UINT idNewItem, LPCSTR lpNewItem) {
  HMENU owner;
  int index;
  if (!menu_find(hmenu, idItem, fuFlags, &owner, &index)) return FALSE;
  MenuItem it;
  if (!fill_item(it, fuFlags, idNewItem, lpNewItem)) return FALSE;
  Menu* om = menu_get(owner);
  MenuItem& old = om->items[size_t(index)];
  // A popup replaced by something else is destroyed, as DeleteMenu would.
  if ((old.flags & MF_POPUP) && !((it.flags & MF_POPUP) && it.id == old.id))
    destroy_recursive(HMENU(old.id), 0);
  old = std::move(it);
  invalidate_layout(owner);
  return TRUE;
}

static BOOL remove_item(HMENU hmenu, UINT idItem, UINT fuFlags, bool destroy) {
  HMENU owner;
  int index;
  if (!menu_find(hmenu, idItem, fuFlags, &owner, &index)) return FALSE;
  Menu* om = menu_get(owner);
  // Copied because the erase invalidates the element, while its popup handle is still needed
  // below. DeleteMenu destroys that popup; RemoveMenu leaves it alive for the caller to reuse or
  // destroy.
  MenuItem it = om->items[size_t(index)];
  om->items.erase(om->items.begin() + index);
  invalidate_layout(owner);
  if (destroy && (it.flags & MF_POPUP)) destroy_recursive(HMENU(it.id), 0);
  return TRUE;
}

BOOL DeleteMenu(HMENU hmenu, UINT idItem, UINT fuFlags) { return remove_item(hmenu, idItem, fuFlags, true); }
BOOL RemoveMenu(HMENU hmenu, UINT idItem, UINT fuFlags) { return remove_item(hmenu, idItem, fuFlags, false); }

BOOL CheckMenuItem(HMENU hmenu, UINT idCheckItem, UINT fuCheck) {
  HMENU owner;
  int index;
  // fuCheck carries both the lookup mode and the new state. -1 means not found, since 0 is a valid
  // previous state.
  if (!menu_find(hmenu, idCheckItem, fuCheck, &owner, &index)) return BOOL(-1);
  MenuItem& it = menu_get(owner)->items[size_t(index)];
  BOOL prev = BOOL(it.flags & MF_CHECKED);
  it.flags = (it.flags & ~UINT(MF_CHECKED)) | (fuCheck & MF_CHECKED);
  return prev;
}

BOOL EnableMenuItem(HMENU hmenu, UINT idEnableItem, UINT fuEnable) {
  HMENU owner;
  int index;
  if (!menu_find(hmenu, idEnableItem, fuEnable, &owner, &index)) return BOOL(-1);
  MenuItem& it = menu_get(owner)->items[size_t(index)];
  BOOL prev = BOOL(it.flags & (MF_GRAYED | MF_DISABLED));
  // Both bits are replaced together, so passing neither enables the item.
  it.flags = (it.flags & ~UINT(MF_GRAYED | MF_DISABLED)) | (fuEnable & (MF_GRAYED | MF_DISABLED));
  return prev;
}

BOOL HiliteMenuItem(HWND hwnd, HMENU hmenu, UINT idHiliteItem, UINT fuHilite) {
  HMENU owner;
  int index;
  if (!IsWindow(hwnd) || !menu_find(hmenu, idHiliteItem, fuHilite, &owner, &index)) return FALSE;
  MenuItem& it = menu_get(owner)->items[size_t(index)];
  it.flags = (it.flags & ~UINT(MF_HILITE)) | (fuHilite & MF_HILITE);
  // Redraws only when the item sits directly on this window's bar; a highlight inside a popup
  // changes just the flag.
  if (owner == hmenu && GetMenu(hwnd) == hmenu) DrawMenuBar(hwnd);
  return TRUE;
}

// Child windows answer 0 whatever their menu field holds, and so does a window whose menu handle
// is no longer live.
HMENU GetMenu(HWND hwnd) {
  Window* w = user_window(hwnd);
  if (!w || (w->style & WS_CHILD)) return 0;
  return menu_get(w->menu) ? w->menu : HMENU(0);
}

BOOL SetMenu(HWND hwnd, HMENU hmenu) {
  Window* w = user_window(hwnd);
  if (!w || (w->style & WS_CHILD)) return FALSE;
  if (hmenu && !menu_get(hmenu)) return FALSE;
  // The previous menu is only detached, not destroyed; it stays with the caller. A handle of 0
  // removes the bar.
  w->menu = hmenu;
  invalidate_layout(hmenu);
  // SWP_FRAMECHANGED has the frame recalculated, as the bar takes its height from the client area.
  SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return TRUE;
}

HMENU GetSubMenu(HMENU hmenu, int nPos) {
  Menu* m = menu_get(hmenu);
  if (!m || nPos < 0 || size_t(nPos) >= m->items.size()) return 0;
  const MenuItem& it = m->items[size_t(nPos)];
  return (it.flags & MF_POPUP) ? HMENU(it.id) : 0;
}

// 0xFFFF stands for a popup as well as for a bad menu or position; a separator answers 0.
UINT GetMenuItemID(HMENU hmenu, int pos) {
  Menu* m = menu_get(hmenu);
  if (!m || pos < 0 || size_t(pos) >= m->items.size()) return 0xFFFF;
  const MenuItem& it = m->items[size_t(pos)];
  if (it.flags & MF_POPUP) return 0xFFFF;
  if (it.flags & MF_SEPARATOR) return 0;
  return it.id;
}

int GetMenuItemCount(HMENU hmenu) {
  Menu* m = menu_get(hmenu);
  return m ? int(m->items.size()) : -1;
}

UINT GetMenuState(HMENU hmenu, UINT idItem, UINT fuFlags) {
  HMENU owner;
  int index;
  if (!menu_find(hmenu, idItem, fuFlags, &owner, &index)) return 0xFFFF;
  const MenuItem& it = menu_get(owner)->items[size_t(index)];
  if (it.flags & MF_POPUP) {
    Menu* sub = menu_get(HMENU(it.id));
    UINT count = sub ? UINT(sub->items.size()) : 0;
    // A popup packs its item count above the low flag byte: three items with just MF_POPUP (0x10)
    // give 0x0310.
    return UINT((count << 8) | (it.flags & 0xFF));
  }
  return it.flags;
}

int GetMenuString(HMENU hmenu, UINT idItem, LPSTR lpsz, int cbMax, UINT fuFlags) {
  HMENU owner;
  int index;
  if (!menu_find(hmenu, idItem, fuFlags, &owner, &index)) return 0;
  const std::string& t = menu_get(owner)->items[size_t(index)].text;
  if (!lpsz || cbMax <= 0) return 0;
  // cbMax includes the terminating zero: "&File" with cbMax 4 is cut to "&Fi" and answers 3.
  size_t n = t.size() < size_t(cbMax - 1) ? t.size() : size_t(cbMax - 1);
  std::memcpy(lpsz, t.data(), n);
  lpsz[n] = 0;
  return int(n);
}

void DrawMenuBar(HWND hwnd) {
  HMENU h = GetMenu(hwnd);
  if (!h) return;
  invalidate_layout(h);
  SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

HMENU LoadMenuIndirect(const void* lpmt) {
  // The template carries no size: the walk stops at the last MF_END.
  return load_template(lpmt, size_t(1) << 20);
}

HMENU LoadMenu(HINSTANCE hinst, LPCSTR lpszMenuName) {
  HMENU h = 0;
  // h keeps its 0 if the callback does not run or the template is malformed.
  user_with_resource(hinst, lpszMenuName, RT_MENU, [&](const void* p, DWORD size) { h = load_template(p, size); });
  return h;
}

}  // extern "C"
