// Windows: creation, destruction, the tree of parents, owners and z-order,
// position, size and visibility, and the queries over the tree.
#include <win16/ext_user.h>

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "gdi_internal.h"
#include "handles.h"
#include "user_core.h"

namespace w16 {

namespace {

// Narrows the client corner to 16 bits, as ClientToScreen, ScreenToClient and MapWindowPoints do
// with their results.
POINT client_origin_screen(const Window* w) {
  IRect c = user_client_screen_rect(w);
  return POINT{int16_t(c.left), int16_t(c.top)};
}

// Takes w out of its parent's list but leaves w->parent as it was. A caller that puts the window
// elsewhere must set the new parent itself, as link does.
void unlink(Window* w) {
  if (!w->parent) return;
  auto& v = w->parent->children;
  v.erase(std::remove(v.begin(), v.end(), w), v.end());
}

// Inserts w among its siblings: after `after`, or at the top (HWND_TOP) or bottom.
void link(Window* w, Window* parent, HWND after) {
  // A former parent must drop w before w->parent is overwritten. When the parent stays the same,
  // the erase below does that job, so a window is not listed twice.
  if (w->parent && w->parent != parent) unlink(w);
  w->parent = parent;
  auto& v = parent->children;
  v.erase(std::remove(v.begin(), v.end(), w), v.end());
  if (after == HWND_TOP) {
    v.insert(v.begin(), w);
    return;
  }
  if (after == HWND_BOTTOM) {
    v.push_back(w);
    return;
  }
  // With siblings A, B, C and `after` = A, linking C gives A, C, B. A handle that names no window,
  // or a window with another parent, is not found and puts w on top.
  Window* a = window_from(after);
  auto it = std::find(v.begin(), v.end(), a);
  if (it == v.end())
    v.insert(v.begin(), w);
  else
    v.insert(it + 1, w);
}

// Counts the overlapped windows that were given a default position, so that CreateWindowEx can
// cascade them.
int default_pos_counter = 0;

void send_parent_notify(Window* w, UINT event) { parent_notify(w, event, nullptr); }

}  // namespace

// Child handle and id are read once, before w starts climbing, so without `screen_pt` each
// receiver gets the same pair: the window where it began, not the one just below the receiver.
void parent_notify(Window* w, UINT event, const POINT* screen_pt) {
  HWND child = w->hwnd;
  UINT id = w->id;
  // The parent is told, then each ancestor, up to the first window that is not a
  // child or has WS_EX_NOPARENTNOTIFY.
  while (w && (w->style & WS_CHILD) && !(w->ex_style & WS_EX_NOPARENTNOTIFY)) {
    Window* p = w->parent;
    if (!p || p == S().desktop) return;
    // The handler may destroy the parent, so its handle is kept and looked up again after the
    // send. A null result ends the climb.
    HWND ph = p->hwnd;
    LPARAM lp = MAKELPARAM(child, id);
    if (screen_pt) {
      POINT c = *screen_pt;
      ScreenToClient(ph, &c);
      lp = MAKELPARAM(c.x, c.y);
    }
    user_send(p, WM_PARENTNOTIFY, event, lp);
    w = window_from(ph);
  }
}

// Fills in defaults, then lets the window change them. A maximised window overhangs its parent's
// client by one frame width on each side: with a 640x480 parent and a frame of 4 it is 648x488 at
// (-4,-4). The message may destroy w, so callers must check window_alive before they go on.
void minmax_info(Window* w, MINMAXINFO* mi) {
  Surface& scr = gdi_screen();
  int fw = user_frame_width(w->style, w->ex_style);
  IRect pr = w->parent ? user_client_screen_rect(w->parent) : IRect{0, 0, scr.width, scr.height};
  int pw = pr.right - pr.left, ph = pr.bottom - pr.top;
  mi->ptReserved = POINT{0, 0};
  mi->ptMaxSize = POINT{int16_t(pw + 2 * fw), int16_t(ph + 2 * fw)};
  mi->ptMaxPosition = POINT{int16_t(-fw), int16_t(-fw)};
  mi->ptMinTrackSize = POINT{int16_t(GetSystemMetrics(SM_CXMINTRACK)), int16_t(GetSystemMetrics(SM_CYMINTRACK))};
  mi->ptMaxTrackSize = POINT{int16_t(scr.width + 2 * fw), int16_t(scr.height + 2 * fw)};
  user_send(w, WM_GETMINMAXINFO, 0, LPARAM(mi));
}

// True for a window with a sizing frame, and for an overlapped one, which has neither WS_POPUP nor
// WS_CHILD.
bool wants_minmax(const Window* w) {
  return (w->style & WS_THICKFRAME) || !(w->style & (WS_POPUP | WS_CHILD));
}

namespace {

void destroy_tree(Window* w);

// Owned popups hide with their owner's minimising and come back with its restoring.
void tell_owned(Window* w, bool showing) {
  // Handles are gathered before any message goes out, because a handler may destroy windows or
  // reorder the desktop's list during the loop.
  std::vector<HWND> owned;
  for (Window* c : S().desktop->children)
    if (c->owner == w && (c->style & WS_POPUP)) owned.push_back(c->hwnd);
  for (HWND h : owned)
    if (Window* c = window_from(h)) {
      // When hiding, only popups now visible are told. When showing, only those marked
      // hidden_by_owner are, so a popup that was hidden for another reason stays hidden.
      if (showing ? c->hidden_by_owner : (c->style & WS_VISIBLE) != 0)
        user_send(c, WM_SHOWWINDOW, showing ? TRUE : FALSE, showing ? SW_PARENTOPENING : SW_PARENTCLOSING);
    }
}

}  // namespace

// A rectangle of w kept in its parent's client coordinates, moved to the screen.
static IRect on_screen(const Window* w, IRect r) {
  // The parent's client rectangle is itself found through on_screen, so this climbs to the root,
  // which has no parent and is already in screen coordinates. A child at 10 in a parent whose
  // client starts at 54 on the screen ends at 64.
  if (w->parent) {
    IRect pc = user_client_screen_rect(w->parent);
    r = r.offset(pc.left, pc.top);
  }
  return r;
}

IRect user_window_screen_rect(const Window* w) { return w ? on_screen(w, w->wrect) : IRect{}; }

IRect user_client_screen_rect(const Window* w) { return w ? on_screen(w, w->crect) : IRect{}; }

// One hidden ancestor hides the whole branch, and the desktop's own WS_VISIBLE counts too. A null
// window gives true, so callers must test for null first.
bool is_visible_tree(const Window* w) {
  for (; w; w = w->parent)
    if (!(w->style & WS_VISIBLE)) return false;
  return true;
}

// Returning 1 for WM_ERASEBKGND says that the background has been erased. The brush comes from the
// system colour, not from the window's class.
LRESULT desktop_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_ERASEBKGND) {
    RECT r;
    GetClientRect(hwnd, &r);
    FillRect(HDC(wp), &r, user_sys_brush(COLOR_BACKGROUND));
    return 1;
  }
  return DefWindowProc(hwnd, msg, wp, lp);
}

namespace {

// The caller sets w->destroying first. WM_DESTROY goes from parent to child and WM_NCDESTROY from
// child to parent: for w with one child c the order is w destroy, c destroy, c ncdestroy, w
// ncdestroy.
void destroy_tree(Window* w) {
  user_send(w, WM_DESTROY, 0, 0);
  if (!window_alive(w)) return;
  // Children, topmost first; the vector may change while they go.
  while (true) {
    // The search starts again from the front after each child. As `destroying` is set before the
    // recursion, a child is picked at most once, and the loop ends even if one stays in the list.
    Window* child = nullptr;
    for (Window* c : w->children)
      if (!c->destroying) {
        child = c;
        break;
      }
    if (!child) break;
    child->destroying = true;
    destroy_tree(child);
  }
  if (!window_alive(w)) return;
  user_send(w, WM_NCDESTROY, 0, 0);
  // Release everything the window held.
  UserState& s = S();
  // No field of the shared state may go on naming this window once its handle is freed, so each is
  // cleared before handle_free.
  if (s.capture == w->hwnd) s.capture = 0;
  if (s.focus == w->hwnd) s.focus = 0;
  if (s.active == w->hwnd) s.active = 0;
  if (s.sysmodal == w->hwnd) s.sysmodal = 0;
  if (s.last_click_hwnd == w->hwnd) s.last_click_valid = false;
  // This only marks the timers dead. The entries stay in the vector until purge_timers runs, and
  // due_timer and next_timer_due pass over them meanwhile.
  timers_window_gone(w->hwnd);
  if (user_menu_hooks().window_destroyed) user_menu_hooks().window_destroyed(w);
  w->props.clear();
  // Orphaned children (those a procedure re-parented elsewhere are not here).
  for (Window* c : w->children) c->parent = nullptr;
  w->children.clear();
  unlink(w);
  // Owned windows (all top-level) lose their owner.
  for (Window* c : s.desktop->children)
    if (c->owner == w) c->owner = nullptr;
  // Balances the increment in CreateWindowEx.
  if (w->cls) --w->cls->windows;
  handle_free(w->hwnd, HandleKind::Window);
  // Callers further up the stack still hold w and ask window_alive about it, so the object goes to
  // the graveyard instead of being deleted here.
  w->hwnd = 0;
  s.graveyard.push_back(w);
}

}  // namespace

// Reads the front of the list afresh each time, since destroying one window can take its owned
// windows with it. The desktop itself is kept.
void destroy_all_windows() {
  UserState& s = S();
  if (!s.desktop) return;
  while (!s.desktop->children.empty()) {
    Window* w = s.desktop->children.front();
    HWND h = w->hwnd;
    DestroyWindow(h);
    if (!s.desktop->children.empty() && s.desktop->children.front() == w) {
      // Refused (already being destroyed): unlink it so the loop ends.
      unlink(w);
    }
  }
}

}  // namespace w16

using namespace w16;

namespace {

int clamp_coord(int v) { return std::clamp(v, -0x8000, 0x7FFF); }
// A size from a position: the far edge stays a 16-bit coordinate too.
int clamp_extent(int at, int size) { return std::clamp(size, 0, 0x7FFF - std::max(at, 0)); }

// What is due to be painted, in every window: taken when a window is moved
// from inside its own paint, and put back when it ends where it began, so
// that a paint whose handlers move the window and back does not paint again
// for nothing (and so never cycles through the paint queue).
struct PaintDue {
  // A handle and not a pointer, because the window may be destroyed between the taking and the
  // putting back.
  HWND hwnd;
  Region update;
  bool erase, nc_dirty, internal_paint;
};

// Walks the whole subtree and copies each update region, so later invalidation does not alter what
// was saved.
void take_paint_due(Window* w, std::vector<PaintDue>* out) {
  out->push_back(PaintDue{w->hwnd, w->update, w->erase, w->nc_dirty, w->internal_paint});
  for (Window* c : w->children) take_paint_due(c, out);
}

// Windows that are gone are skipped, and windows created since the snapshot keep whatever paint
// state they have.
void put_back_paint_due(const std::vector<PaintDue>& due) {
  for (const PaintDue& d : due) {
    Window* w = window_from(d.hwnd);
    if (!w) continue;
    w->update = d.update;
    w->erase = d.erase;
    w->nc_dirty = d.nc_dirty;
    w->internal_paint = d.internal_paint;
  }
}

}  // namespace

extern "C" {

HWND CreateWindow(LPCSTR cls, LPCSTR name, DWORD style, int x, int y, int cx, int cy, HWND parent,
                  HMENU menu, HINSTANCE inst, void* param) {
  return CreateWindowEx(0, cls, name, style, x, y, cx, cy, parent, menu, inst, param);
}

// Builds the window hidden, links it into the tree, sends the creation messages in order and shows
// it last. Any of these messages may destroy the window, so window_alive is asked after each one
// and creation then returns 0.
HWND CreateWindowEx(DWORD ex, LPCSTR clsname, LPCSTR name, DWORD style, int x, int y, int cx, int cy,
                    HWND hparent, HMENU menu, HINSTANCE inst, void* param) {
  user_ensure_started();
  UserState& s = S();
  WindowClass* cls = user_find_class(clsname, inst);
  if (!cls) return 0;
  Window* parent = s.desktop;
  Window* owner = nullptr;
  if (style & WS_CHILD) {
    // A child needs a live parent. One already being destroyed is refused, so that no new window
    // joins a tree that is being taken down.
    parent = window_from(hparent);
    if (!parent || parent->destroying) return 0;
  } else if (hparent) {
    // For a window without WS_CHILD, hparent names the owner. It is raised to its top-level
    // window, so passing a button inside a dialog makes the dialog the owner.
    owner = window_from(hparent);
    if (!owner) return 0;
    owner = user_top_level(owner);
  }
  Surface& scr = gdi_screen();
  bool overlapped = !(style & (WS_CHILD | WS_POPUP));
  if (overlapped) style |= WS_CLIPSIBLINGS | WS_CAPTION;
  // The 16-bit form of the default marker is accepted as well as the constant. The third window
  // placed this way has step 48, and the ninth starts again at 0. A y given explicitly is kept.
  if (x == CW_USEDEFAULT || int16_t(x) == int16_t(0x8000)) {
    if (overlapped) {
      int step = (default_pos_counter++ % 8) * 24;
      x = step;
      if (y == CW_USEDEFAULT || int16_t(y) == int16_t(0x8000)) y = step;
    } else {
      x = y = 0;
    }
  }
  // A default width makes cy irrelevant: an overlapped window takes three quarters of the screen
  // both ways, 480x360 on a 640x480 screen.
  if (cx == CW_USEDEFAULT || int16_t(cx) == int16_t(0x8000)) {
    if (overlapped) {
      cx = scr.width * 3 / 4;
      cy = scr.height * 3 / 4;
    } else {
      cx = cy = 0;
    }
  }
  if (y == CW_USEDEFAULT) y = 0;

  Window* w = new Window;
  w->cls = cls;
  w->proc = cls->proc;
  // WS_VISIBLE is held back so that handlers run on a hidden window and ShowWindow at the end sees
  // a real change. The local `style` still carries the bit.
  w->style = style & ~WS_VISIBLE;
  w->ex_style = ex;
  w->instance = inst;
  w->owner = owner;
  w->extra.assign(size_t(cls->wnd_extra), 0);
  // The same argument is the control id of a child and the menu of any other window.
  if (style & WS_CHILD)
    w->id = menu;
  else
    w->menu = menu;
  w->text = (name && !IS_INTRESOURCE(name)) ? name : "";
  w->hwnd = handle_alloc(HandleKind::Window, w);
  // Nothing refers to w yet, so it can be deleted outright. That holds only while this test comes
  // before the class count and link.
  if (!w->hwnd) {
    delete w;
    return 0;
  }
  ++cls->windows;
  // Destruction sets w->hwnd to 0, so later checks and calls use this copy.
  HWND h = w->hwnd;
  // New children go below their siblings, so the first one created stays topmost. New top-level
  // windows start on top.
  link(w, parent, (style & WS_CHILD) ? HWND_BOTTOM : HWND_TOP);
  // Positions and sizes live in the 16-bit coordinate space, so that no sum
  // of them overflows.
  x = clamp_coord(x);
  y = clamp_coord(y);
  // The position must be clamped before the size, since the room left is worked out from it. At x
  // = 32000 a width of 2000 becomes 767, which puts the right edge at 32767. A negative size
  // becomes 0.
  cx = clamp_extent(x, cx);
  cy = clamp_extent(y, cy);

  if (wants_minmax(w)) {
    MINMAXINFO mi;
    minmax_info(w, &mi);
    if (!window_alive(w)) return 0;
    // std::clamp needs its low bound to be no greater than its high one, and the handler may have
    // set them the other way round. The maximum then wins: a minimum of 100 with a maximum of 80
    // gives 80.
    cx = std::clamp<int>(cx, std::min<int>(mi.ptMinTrackSize.x, mi.ptMaxTrackSize.x), mi.ptMaxTrackSize.x);
    cy = std::clamp<int>(cy, std::min<int>(mi.ptMinTrackSize.y, mi.ptMaxTrackSize.y), mi.ptMaxTrackSize.y);
  }
  w->wrect = IRect{x, y, x + cx, y + cy};
  // Holds until nc_set_window_rect works out the real client area, after WM_NCCREATE.
  w->crect = w->wrect;

  // Both creation messages get this same structure. Its style still includes WS_VISIBLE though the
  // window's own does not, and nothing in it is read back afterwards.
  CREATESTRUCT cs{};
  cs.lpCreateParams = param;
  cs.hInstance = inst;
  cs.hMenu = menu;
  cs.hwndParent = (style & WS_CHILD) ? parent->hwnd : (owner ? owner->hwnd : 0);
  cs.cx = int16_t(cx);
  cs.cy = int16_t(cy);
  cs.x = int16_t(x);
  cs.y = int16_t(y);
  cs.style = LONG(style);
  cs.lpszName = name;
  cs.lpszClass = clsname;
  cs.dwExStyle = ex;

  // Zero refuses the window. The handler may also have destroyed it already, so the handle is
  // looked up before DestroyWindow.
  if (!user_send(w, WM_NCCREATE, 0, LPARAM(&cs))) {
    if (window_from(h)) DestroyWindow(h);
    return 0;
  }
  if (!window_alive(w)) return 0;
  // Done before WM_CREATE, so that its handler can already ask for the client size.
  nc_set_window_rect(w, w->wrect);
  if (!window_alive(w)) return 0;
  // Only -1 refuses here. Any other result, 0 included, lets creation go on.
  if (user_send(w, WM_CREATE, 0, LPARAM(&cs)) == -1) {
    if (window_from(h)) DestroyWindow(h);
    return 0;
  }
  if (!window_alive(w)) return 0;
  w->created = true;
  user_send(w, WM_SIZE, SIZE_RESTORED,
            MAKELPARAM(w->crect.right - w->crect.left, w->crect.bottom - w->crect.top));
  if (!window_alive(w)) return 0;
  user_send(w, WM_MOVE, 0, MAKELPARAM(w->crect.left, w->crect.top));
  if (!window_alive(w)) return 0;
  if (style & WS_MINIMIZE) {
    // ShowWindow does its minimising only when the bit is clear. Left set, the window would merely
    // be shown at its normal size. The maximise branch does the same for its bit.
    w->style &= ~WS_MINIMIZE;
    ShowWindow(h, SW_MINIMIZE);
  } else if (style & WS_MAXIMIZE) {
    w->style &= ~WS_MAXIMIZE;
    ShowWindow(h, SW_MAXIMIZE);
  }
  if (!window_alive(w)) return 0;
  send_parent_notify(w, WM_CREATE);
  if (!window_alive(w)) return 0;
  if (style & WS_VISIBLE) ShowWindow(h, SW_SHOW);
  return window_from(h) ? h : 0;
}

// Sets `destroying` before the first message, so a handler that calls this again for the same
// window gets FALSE. Once past the first test the result is TRUE, even if a handler has already
// finished the job.
BOOL DestroyWindow(HWND hwnd) {
  Window* w = window_from(hwnd);
  if (!w || w == S().desktop || w->destroying) return FALSE;
  UserState& s = S();
  w->destroying = true;
  // Place and visibility are read now, because hiding and unlinking change both, and the repaint
  // at the end needs them.
  IRect screen = user_window_screen_rect(w);
  bool was_visible = is_visible_tree(w);
  // The parent hears of it before anything else happens to the window.
  send_parent_notify(w, WM_DESTROY);
  if (!window_alive(w)) return TRUE;
  if (w->style & WS_VISIBLE) {
    SetWindowPos(hwnd, 0, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    if (!window_alive(w)) return TRUE;
  }
  // Owned windows go first.
  for (bool again = true; again;) {
    // Each call can change the desktop's list, so the scan starts over after every owned window.
    // The test of `destroying` stops it from picking the same one twice.
    again = false;
    for (Window* c : s.desktop->children)
      if (c->owner == w && !c->destroying) {
        DestroyWindow(c->hwnd);
        again = true;
        break;
      }
  }
  if (!window_alive(w)) return TRUE;
  // Focus and activation move away from the dying tree without messages to it.
  if (s.focus) {
    Window* f = window_from(s.focus);
    // IsChild climbs the parent links, so focus and capture must be settled before destroy_tree
    // cuts them.
    if (f && (f == w || IsChild(hwnd, s.focus))) s.focus = 0;
  }
  // destroy_tree clears s.active, so this has to be remembered beforehand.
  bool was_active = s.active == hwnd;
  if (s.capture && (s.capture == hwnd || IsChild(hwnd, s.capture))) s.capture = 0;
  destroy_tree(w);
  if (was_active) {
    s.active = 0;
    // Activate the next visible top-level window.
    for (Window* c : s.desktop->children)
      if ((c->style & WS_VISIBLE) && !(c->style & WS_DISABLED) && !c->destroying) {
        activate_window(c, false);
        break;
      }
  }
  if (was_visible) on_window_removed_from_screen(screen);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return window_from(hwnd) != nullptr; }

BOOL IsWindowVisible(HWND hwnd) {
  Window* w = window_from(hwnd);
  return w && is_visible_tree(w);
}

BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = window_from(hwnd);
  return w && !(w->style & WS_DISABLED);
}

BOOL IsIconic(HWND hwnd) {
  Window* w = window_from(hwnd);
  return w && (w->style & WS_MINIMIZE);
}

BOOL IsZoomed(HWND hwnd) {
  Window* w = window_from(hwnd);
  return w && (w->style & WS_MAXIMIZE);
}

// Matches at any depth, but a window is not its own child. The climb stops at the first window
// without WS_CHILD, so a popup does not count as a child of its owner or of the desktop.
BOOL IsChild(HWND hparent, HWND hwnd) {
  Window* p = window_from(hparent);
  Window* w = window_from(hwnd);
  if (!p || !w) return FALSE;
  while (w && (w->style & WS_CHILD)) {
    w = w->parent;
    if (w == p) return TRUE;
  }
  return FALSE;
}

// Returns whether the window was disabled before. WM_ENABLE is sent only on a real change, after
// the style bit has been set or cleared.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = window_from(hwnd);
  if (!w) return FALSE;
  bool was_disabled = (w->style & WS_DISABLED) != 0;
  if (enable && was_disabled) {
    w->style &= ~WS_DISABLED;
    user_send(w, WM_ENABLE, TRUE, 0);
  } else if (!enable && !was_disabled) {
    // Sent while the window is still enabled, so that it can leave any mode it is in before it
    // stops taking input.
    user_send(w, WM_CANCELMODE, 0, 0);
    if (!window_alive(w)) return FALSE;
    w->style |= WS_DISABLED;
    UserState& s = S();
    if (s.focus && (s.focus == hwnd || IsChild(hwnd, s.focus))) SetFocus(0);
    if (s.capture == hwnd) ReleaseCapture();
    if (window_alive(w)) user_send(w, WM_ENABLE, FALSE, 0);
  }
  return was_disabled;
}

static BOOL set_window_pos(Window* w, HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags);

BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
  Window* w = window_from(hwnd);
  if (!w || w == S().desktop) return FALSE;
  // The snapshot is needed only for the outermost call made from inside the window's own paint.
  // `positioning` counts the nesting, so calls from within a positioning message take this plain
  // path.
  if (!w->in_paint || w->positioning) {
    ++w->positioning;
    const BOOL r = set_window_pos(w, hwnd, after, x, y, cx, cy, flags);
    // The window may have been destroyed inside the call, so it is looked up again before the
    // count is lowered.
    if ((w = window_from(hwnd))) --w->positioning;
    return r;
  }
  std::vector<PaintDue> due;
  // Taken from the desktop down, since moving one window can also uncover parts of others.
  take_paint_due(S().desktop, &due);
  const IRect wrect = w->wrect, crect = w->crect;
  const DWORD style = w->style;
  // These pointers are only compared later, never followed, so it does no harm if a sibling has
  // been destroyed.
  const std::vector<Window*> siblings = w->parent ? w->parent->children : std::vector<Window*>{};
  ++w->positioning;
  const BOOL r = set_window_pos(w, hwnd, after, x, y, cx, cy, flags);
  if (!(w = window_from(hwnd))) return r;
  --w->positioning;
  // Rectangles, style and sibling order must all be as before. A move from 10 to 20 within a paint
  // keeps its new invalid areas; one that ends at 10 again gets the saved ones back.
  if (w->wrect == wrect && w->crect == crect && w->style == style &&
      (w->parent ? w->parent->children : std::vector<Window*>{}) == siblings)
    put_back_paint_due(due);
  return r;
}

// Works in fixed steps: propose the change to the window, apply rectangle, order and visibility,
// invalidate what changed on the screen, activate, then report the result.
static BOOL set_window_pos(Window* w, HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
  UserState& s = S();
  x = clamp_coord(x);
  y = clamp_coord(y);
  cx = clamp_extent(x, cx);
  cy = clamp_extent(y, cy);
  // The old rectangles, visibility and visible region must be read before any message is sent,
  // because the redraw step compares against them.
  IRect old_w = w->wrect, old_c = w->crect;
  IRect old_screen = user_window_screen_rect(w);
  bool was_visible = is_visible_tree(w);
  Region old_shown = user_visible_region(w, false, false);
  // Unused arguments are replaced by the current values, so the message carries a full rectangle
  // whatever the flags say.
  if (flags & SWP_NOMOVE) {
    x = old_w.left;
    y = old_w.top;
  }
  if (flags & SWP_NOSIZE) {
    cx = old_w.right - old_w.left;
    cy = old_w.bottom - old_w.top;
  }
  WINDOWPOS wp{hwnd, after, int16_t(x), int16_t(y), int16_t(cx), int16_t(cy), flags};
  user_send(w, WM_WINDOWPOSCHANGING, 0, LPARAM(&wp));
  if (!window_alive(w)) return FALSE;
  // The handler may have changed flags, position and size in wp, so the flags are taken from
  // there, and a size it set is clamped again.
  flags = wp.flags;
  if (!(flags & SWP_NOMOVE)) {
    x = wp.x;
    y = wp.y;
  }
  if (!(flags & SWP_NOSIZE)) {
    cx = clamp_extent(x, wp.cx);
    cy = clamp_extent(y, wp.cy);
  }
  IRect nr{x, y, x + cx, y + cy};
  bool moved_or_sized = !(nr == old_w);
  // SWP_FRAMECHANGED recomputes the client area even when the outer rectangle stays the same, as
  // after a change of style.
  if (moved_or_sized || (flags & SWP_FRAMECHANGED)) {
    nc_set_window_rect(w, nr);
    if (!window_alive(w)) return FALSE;
  }
  bool z_changed = false;
  if (!(flags & SWP_NOZORDER) && w->parent) {
    std::vector<Window*> before = w->parent->children;
    HWND a = wp.hwndInsertAfter;
    if (a == HWND_TOPMOST) {
      w->ex_style |= WS_EX_TOPMOST;
      a = HWND_TOP;
    } else if (a == HWND_NOTOPMOST) {
      w->ex_style &= ~WS_EX_TOPMOST;
      a = HWND_TOP;
    }
    // link removes w before it looks for `after`, so a window placed after itself would not be
    // found and would jump to the top.
    if (a != hwnd) link(w, w->parent, a);
    // Topmost windows stay above the others.
    if (w->parent == s.desktop) {
      // The stable form keeps the order within each group: A, B, C, D with B and D topmost becomes
      // B, D, A, C.
      std::stable_partition(s.desktop->children.begin(), s.desktop->children.end(),
                            [](Window* c) { return (c->ex_style & WS_EX_TOPMOST) != 0; });
    }
    z_changed = before != w->parent->children;
  }
  bool shown = false, hidden = false;
  if ((flags & SWP_SHOWWINDOW) && !(w->style & WS_VISIBLE)) {
    w->style |= WS_VISIBLE;
    shown = true;
  } else if ((flags & SWP_HIDEWINDOW) && (w->style & WS_VISIBLE)) {
    w->style &= ~WS_VISIBLE;
    hidden = true;
    // A hidden window must not go on receiving the mouse, nor may any window inside it.
    if (s.capture && (s.capture == hwnd || IsChild(hwnd, s.capture))) s.capture = 0;
  }
  bool now_visible = is_visible_tree(w);
  // Hiding is repainted even with SWP_NOREDRAW.
  if (!(flags & SWP_NOREDRAW) || hidden) {
    if (was_visible && (moved_or_sized || hidden || z_changed || (flags & SWP_FRAMECHANGED))) {
      Region old(old_screen);
      // Only what the window no longer covers is left: moved 20 to the right, it uncovers a strip
      // 20 wide at its old left edge. A hidden window uncovers its whole old rectangle.
      if (!hidden && now_visible) old.subtract(user_window_screen_rect(w));
      on_window_removed_from_screen(old.bounds());
      if (!hidden) {
        for (const IRect& r : old.rects()) user_invalidate_screen(Region(r));
      }
    }
    if (now_visible && (shown || moved_or_sized || z_changed || (flags & SWP_FRAMECHANGED))) {
      IRect new_c = w->crect;
      int ow = old_c.right - old_c.left, oh = old_c.bottom - old_c.top;
      int nw = new_c.right - new_c.left, nh = new_c.bottom - new_c.top;
      // Pixels can stay only if the top left corner of both window and client is where it was, so
      // dragging the left or top edge leads to a full redraw.
      bool client_stays = old_w.left == w->wrect.left && old_w.top == w->wrect.top && old_c.left == new_c.left &&
                          old_c.top == new_c.top;
      UINT cs = w->cls ? w->cls->style : 0;
      bool redraw_all = ((cs & CS_HREDRAW) && ow != nw) || ((cs & CS_VREDRAW) && oh != nh);
      if (was_visible && !shown && moved_or_sized && client_stays && !redraw_all &&
          !(flags & (SWP_FRAMECHANGED | SWP_NOCOPYBITS))) {
        // Resized in place: the client keeps its pixels and only what it gained is
        // painted (CS_HREDRAW / CS_VREDRAW ask for all of it); the frame is redrawn.
        Region gained(IRect{0, 0, nw, nh});
        // From 100x50 to 120x60 this leaves a strip 20 wide on the right and one 10 high at the
        // bottom. A client that only shrank gains nothing, yet its frame is still marked dirty.
        gained.subtract(IRect{0, 0, ow, oh});
        w->nc_dirty = true;
        user_invalidate_client(w, gained, true, !(w->style & WS_CLIPCHILDREN));
      } else if (shown || moved_or_sized || (flags & SWP_FRAMECHANGED)) {
        invalidate_window_all(w, true, true);
      } else {
        // Only a change of z-order: what was covered before shows now.
        Region gained = user_visible_region(w, false, false);
        gained.subtract(old_shown);
        if (!gained.empty()) user_invalidate_screen(gained);
      }
    }
  }
  if (!(flags & SWP_NOACTIVATE) && now_visible && w->parent == s.desktop)
    activate_window(w, false);
  if (!window_alive(w)) return TRUE;
  // The two flags are set again from what happened to the client rectangle, whatever the caller
  // passed. A plain resize from the right edge reports SWP_NOMOVE and clears SWP_NOSIZE.
  UINT done = flags;
  if (w->crect.left == old_c.left && w->crect.top == old_c.top) done |= SWP_NOMOVE;
  else done &= ~SWP_NOMOVE;
  if (w->crect.right - w->crect.left == old_c.right - old_c.left &&
      w->crect.bottom - w->crect.top == old_c.bottom - old_c.top)
    done |= SWP_NOSIZE;
  else
    done &= ~SWP_NOSIZE;
  WINDOWPOS changed{hwnd, wp.hwndInsertAfter, int16_t(w->wrect.left), int16_t(w->wrect.top),
                    int16_t(w->wrect.right - w->wrect.left), int16_t(w->wrect.bottom - w->wrect.top), done};
  user_send(w, WM_WINDOWPOSCHANGED, 0, LPARAM(&changed));
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL repaint) {
  return SetWindowPos(hwnd, 0, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// Without SWP_NOACTIVATE, this also activates a visible top-level window.
BOOL BringWindowToTop(HWND hwnd) {
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Except for SW_SHOWNA and some early exits, the result is the window's own WS_VISIBLE bit from
// before the call, not whether its ancestors were visible.
BOOL ShowWindow(HWND hwnd, int cmd) {
  Window* w = window_from(hwnd);
  if (!w || w == S().desktop) return FALSE;
  UserState& s = S();
  bool was_visible = (w->style & WS_VISIBLE) != 0;
  bool top = w->parent == s.desktop;
  // Only windows directly under the desktop are activated, so for any other window every command
  // carries SWP_NOACTIVATE.
  UINT noact = top ? 0 : SWP_NOACTIVATE;
  switch (cmd) {
    case SW_HIDE: {
      if (!was_visible) return FALSE;
      user_send(w, WM_SHOWWINDOW, FALSE, 0);
      if (!window_alive(w)) return TRUE;
      // Read before the window is hidden, as handlers may change the activation during that call.
      bool active = s.active == hwnd;
      SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      if (!window_alive(w)) return TRUE;
      if (s.focus && (s.focus == hwnd || IsChild(hwnd, s.focus))) {
        if (w->style & WS_CHILD)
          SetFocus(w->parent->hwnd);
        else
          SetFocus(0);
      }
      if (active) {
        // Cleared first so that the test after the loop can tell whether another window took over.
        // If none did, activation is given up explicitly.
        s.active = 0;
        for (Window* c : s.desktop->children)
          if (c != w && (c->style & WS_VISIBLE) && !(c->style & WS_DISABLED)) {
            activate_window(c, false);
            break;
          }
        if (!s.active) activate_window(nullptr, false);
      }
      return TRUE;
    }
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: {
      if (!was_visible) {
        user_send(w, WM_SHOWWINDOW, TRUE, 0);
        if (!window_alive(w)) return FALSE;
      }
      if (!(w->style & WS_MINIMIZE)) {
        // Owned popups are told before the owner's style changes, and restoring runs in the
        // reverse order.
        tell_owned(w, false);
        if (!window_alive(w)) return was_visible;
        // A maximised window already has its normal rectangle stored, and overwriting it here
        // would lose that.
        if (!(w->style & WS_MAXIMIZE)) w->restore_rect = w->wrect;
        w->style &= ~WS_MAXIMIZE;
        w->style |= WS_MINIMIZE;
        // Iconic windows line up along the bottom of their parent.
        IRect pc = w->parent->crect;
        int ph = pc.bottom - pc.top;
        int n = 0;
        for (Window* c : w->parent->children)
          if (c != w && (c->style & WS_MINIMIZE)) ++n;
        // With one icon already present and a parent client 480 high, the new one goes to (80,
        // 416).
        int ix = 16 + n * 64, iy = ph - 16 - 32 - 16;
        SetWindowPos(hwnd, 0, ix, iy, 32, 32,
                     SWP_SHOWWINDOW | SWP_FRAMECHANGED | SWP_NOZORDER |
                         ((cmd == SW_SHOWMINIMIZED) ? noact : SWP_NOACTIVATE));
      } else {
        SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      if (window_alive(w) && s.focus && (s.focus == hwnd || IsChild(hwnd, s.focus))) SetFocus(0);
      // Only SW_MINIMIZE hands the activation on. The other two commands skip this search.
      if (cmd == SW_MINIMIZE && top && window_alive(w) && s.active == hwnd) {
        // The next top-level window that is not an icon takes the activation.
        for (Window* c : s.desktop->children)
          if (c != w && (c->style & WS_VISIBLE) && !(c->style & (WS_DISABLED | WS_MINIMIZE)) && !c->destroying) {
            activate_window(c, false);
            break;
          }
      }
      return was_visible;
    }
    case SW_SHOWMAXIMIZED: {
      if (!was_visible) {
        user_send(w, WM_SHOWWINDOW, TRUE, 0);
        if (!window_alive(w)) return FALSE;
      }
      if (!(w->style & WS_MAXIMIZE)) {
        if (!(w->style & WS_MINIMIZE)) w->restore_rect = w->wrect;
        MINMAXINFO mi;
        // Asked before the style bits change, so the handler still sees the window in its former
        // state.
        minmax_info(w, &mi);
        if (!window_alive(w)) return FALSE;
        w->style &= ~WS_MINIMIZE;
        w->style |= WS_MAXIMIZE;
        SetWindowPos(hwnd, 0, mi.ptMaxPosition.x, mi.ptMaxPosition.y, mi.ptMaxSize.x, mi.ptMaxSize.y,
                     SWP_SHOWWINDOW | SWP_FRAMECHANGED | noact);
      } else {
        SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | noact);
      }
      return was_visible;
    }
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWNOACTIVATE: {
      // Activation and raising go together below: when `act` is set, SWP_NOZORDER is added and the
      // window keeps its place among its siblings.
      UINT act = (cmd == SW_SHOWNOACTIVATE) ? SWP_NOACTIVATE : noact;
      if (!was_visible) {
        user_send(w, WM_SHOWWINDOW, TRUE, 0);
        if (!window_alive(w)) return FALSE;
      }
      if (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) {
        bool was_min = (w->style & WS_MINIMIZE) != 0;
        w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
        IRect r = w->restore_rect;
        if (was_min) {
          SetWindowPos(hwnd, 0, r.left, r.top, r.right - r.left, r.bottom - r.top,
                       SWP_SHOWWINDOW | SWP_FRAMECHANGED | act | (act ? SWP_NOZORDER : 0));
          if (window_alive(w)) tell_owned(w, true);
          return was_visible;
        }
        SetWindowPos(hwnd, 0, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_SHOWWINDOW | SWP_FRAMECHANGED | act | (act ? SWP_NOZORDER : 0));
      } else {
        SetWindowPos(hwnd, 0, 0, 0, 0, 0,
                     SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | act | (act ? SWP_NOZORDER : 0));
      }
      return was_visible;
    }
    case SW_SHOW:
    case SW_SHOWNA: {
      if (was_visible) {
        if (cmd == SW_SHOW && top && s.active != hwnd) activate_window(w, false);
        return TRUE;
      }
      user_send(w, WM_SHOWWINDOW, TRUE, 0);
      if (!window_alive(w)) return FALSE;
      UINT act = (cmd == SW_SHOWNA) ? SWP_NOACTIVATE : noact;
      SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | act | (act ? SWP_NOZORDER : 0));
      return FALSE;
    }
  }
  return was_visible;
}

void AdjustWindowRect(RECT* r, DWORD style, BOOL menu) { AdjustWindowRectEx(r, style, menu, 0); }

// Grows a client rectangle to the window around it, going by the style alone. With a frame of 1
// and a caption metric of 20, (0, 0, 100, 50) becomes (-1, -20, 101, 51). A menu counts as one
// row, and the sums are narrowed to 16 bits.
void AdjustWindowRectEx(RECT* r, DWORD style, BOOL menu, DWORD ex) {
  if (!r) return;
  int f = user_frame_width(style, ex);
  r->left = int16_t(r->left - f);
  r->right = int16_t(r->right + f);
  r->top = int16_t(r->top - f);
  r->bottom = int16_t(r->bottom + f);
  if (user_has_caption(style)) r->top = int16_t(r->top - (GetSystemMetrics(SM_CYCAPTION) - 1));
  if (menu) r->top = int16_t(r->top - (GetSystemMetrics(SM_CYMENU) + 1));
}

// For a window without WS_CHILD this is the owner. A child placed directly on the desktop reports
// 0.
HWND GetParent(HWND hwnd) {
  Window* w = window_from(hwnd);
  if (!w) return 0;
  if (w->style & WS_CHILD) return (w->parent && w->parent != S().desktop) ? w->parent->hwnd : 0;
  return w->owner ? w->owner->hwnd : 0;
}

HWND SetParent(HWND hchild, HWND hparent) {
  Window* w = window_from(hchild);
  if (!w || w == S().desktop) return 0;
  Window* p = hparent ? window_from(hparent) : S().desktop;
  if (!p) return 0;
  // Climbing from the new parent must not meet w. The test also refuses to make a window its own
  // parent.
  for (Window* a = p; a; a = a->parent)
    if (a == w) return 0;  // no cycles
  HWND old = w->parent ? w->parent->hwnd : 0;
  bool vis = is_visible_tree(w);
  // wrect is not converted, so the same numbers now count from the new parent's client and the
  // window may move on the screen. The old place has to be saved for repainting.
  IRect old_screen = user_window_screen_rect(w);
  link(w, p, HWND_TOP);
  if (vis) on_window_removed_from_screen(old_screen);
  if (is_visible_tree(w)) invalidate_window_all(w, true, true);
  return old == S().desktop->hwnd ? GetDesktopWindow() : old;
}

// The front of a list is the topmost window, so GW_HWNDNEXT goes down the z-order and GW_HWNDPREV
// goes up. Past either end the result is 0.
HWND GetWindow(HWND hwnd, UINT rel) {
  Window* w = window_from(hwnd);
  if (!w) return 0;
  if (rel == GW_CHILD) return w->children.empty() ? 0 : w->children.front()->hwnd;
  if (rel == GW_OWNER) return (w->style & WS_CHILD) ? 0 : (w->owner ? w->owner->hwnd : 0);
  if (!w->parent) return 0;
  auto& v = w->parent->children;
  auto it = std::find(v.begin(), v.end(), w);
  if (it == v.end()) return 0;
  switch (rel) {
    case GW_HWNDFIRST: return v.front()->hwnd;
    case GW_HWNDLAST: return v.back()->hwnd;
    case GW_HWNDNEXT: return (it + 1 == v.end()) ? 0 : (*(it + 1))->hwnd;
    case GW_HWNDPREV: return (it == v.begin()) ? 0 : (*(it - 1))->hwnd;
  }
  return 0;
}

HWND GetTopWindow(HWND hwnd) {
  Window* w = hwnd ? window_from(hwnd) : user_desktop();
  if (!w || w->children.empty()) return 0;
  return w->children.front()->hwnd;
}

HWND GetNextWindow(HWND hwnd, UINT flag) {
  if (flag != GW_HWNDNEXT && flag != GW_HWNDPREV) return 0;
  return GetWindow(hwnd, flag);
}

HWND GetDesktopWindow(void) { return user_desktop()->hwnd; }

namespace {

// Collects handles first so that callbacks may move or destroy windows; each is
// checked again before its callback.
void collect(Window* w, std::vector<HWND>& out) {
  // Lists each child before its own descendants, and siblings from the top down.
  for (Window* c : w->children) {
    out.push_back(c->hwnd);
    collect(c, out);
  }
}

}  // namespace

BOOL EnumChildWindows(HWND hparent, WNDENUMPROC fn, LPARAM lp) {
  Window* p = window_from(hparent);
  if (!p || !fn) return FALSE;
  std::vector<HWND> list;
  collect(p, list);
  for (HWND h : list) {
    if (window_from(hparent) != p) break;  // the parent went, and its tree with it
    // Skip what a callback destroyed or moved out of the tree meanwhile.
    Window* w = window_from(h);
    while (w && w != p) w = w->parent;
    if (!w) continue;
    // A callback that returns zero stops the walk, and the call then returns FALSE.
    if (!fn(h, lp)) return FALSE;
  }
  return TRUE;
}

BOOL EnumWindows(WNDENUMPROC fn, LPARAM lp) {
  if (!fn) return FALSE;
  std::vector<HWND> list;
  for (Window* c : user_desktop()->children) list.push_back(c->hwnd);
  for (HWND h : list) {
    if (!IsWindow(h)) continue;
    if (!fn(h, lp)) return FALSE;
  }
  return TRUE;
}

// Searches top-level windows from the top down and returns the first match. A null class or title
// matches anything. Class names ignore case, titles do not, and a class may be given as an atom.
HWND FindWindow(LPCSTR cls, LPCSTR title) {
  for (Window* c : user_desktop()->children) {
    if (cls && !(IS_INTRESOURCE(cls) ? c->cls->atom == ATOM(uintptr_t(cls)) : strcasecmp(c->cls->name.c_str(), cls) == 0))
      continue;
    if (title && c->text != title) continue;
    return c->hwnd;
  }
  return 0;
}

namespace {

// The first child hit is the topmost one, so siblings beneath it are not looked at. If none is
// hit, the answer is w itself.
Window* deepest_at(Window* w, int x, int y) {
  for (Window* c : w->children) {
    if (!(c->style & WS_VISIBLE)) continue;
    if (!user_window_screen_rect(c).contains(x, y)) continue;
    // A child shows only inside its parent's client, so a part that sticks out cannot be hit.
    if ((c->style & WS_CHILD) && !user_client_screen_rect(w).contains(x, y)) continue;
    // A disabled window is the answer itself, and its children are not searched.
    if (c->style & WS_DISABLED) return c;
    // The search goes deeper only through the client area. A point on the frame, or on an icon,
    // belongs to the window itself.
    if (user_client_screen_rect(c).contains(x, y) && !(c->style & WS_MINIMIZE)) return deepest_at(c, x, y);
    return c;
  }
  return w;
}

}  // namespace

HWND WindowFromPoint(POINT pt) {
  Window* d = user_desktop();
  Window* w = deepest_at(d, pt.x, pt.y);
  return w == d ? 0 : w->hwnd;
}

// Looks at direct children only, and hidden or disabled ones count. Outside the parent's client
// the result is 0; inside it but on no child, it is the parent.
HWND ChildWindowFromPoint(HWND hparent, POINT pt) {
  Window* p = window_from(hparent);
  if (!p) return 0;
  IRect c = p->crect.offset(-p->crect.left, -p->crect.top);
  if (!c.contains(pt.x, pt.y)) return 0;
  IRect pc = user_client_screen_rect(p);
  int sx = pt.x + pc.left, sy = pt.y + pc.top;
  for (Window* ch : p->children)
    if (user_window_screen_rect(ch).contains(sx, sy)) return ch->hwnd;
  return hparent;
}

// With an unknown handle, *r is left as it was.
void GetWindowRect(HWND hwnd, RECT* r) {
  Window* w = window_from(hwnd);
  if (!r) return;
  if (!w) return;
  IRect s = user_window_screen_rect(w);
  *r = RECT{int16_t(s.left), int16_t(s.top), int16_t(s.right), int16_t(s.bottom)};
}

void GetClientRect(HWND hwnd, RECT* r) {
  Window* w = window_from(hwnd);
  if (!r || !w) return;
  *r = RECT{0, 0, int16_t(w->crect.right - w->crect.left), int16_t(w->crect.bottom - w->crect.top)};
}

void ClientToScreen(HWND hwnd, POINT* p) {
  Window* w = window_from(hwnd);
  if (!w || !p) return;
  POINT o = client_origin_screen(w);
  p->x = int16_t(p->x + o.x);
  p->y = int16_t(p->y + o.y);
}

void ScreenToClient(HWND hwnd, POINT* p) {
  Window* w = window_from(hwnd);
  if (!w || !p) return;
  POINT o = client_origin_screen(w);
  p->x = int16_t(p->x - o.x);
  p->y = int16_t(p->y - o.y);
}

// A null handle stands for the screen. With origins at 100 and 30, a point at 5 becomes 75. The
// sum is made in int and narrowed once at the end.
void MapWindowPoints(HWND from, HWND to, POINT* pts, UINT n) {
  if (!pts) return;
  Window* f = from ? window_from(from) : user_desktop();
  Window* t = to ? window_from(to) : user_desktop();
  if (!f || !t) return;
  POINT a = client_origin_screen(f), b = client_origin_screen(t);
  for (UINT i = 0; i < n; ++i) {
    pts[i].x = int16_t(pts[i].x + a.x - b.x);
    pts[i].y = int16_t(pts[i].y + a.y - b.y);
  }
}

}  // extern "C"
