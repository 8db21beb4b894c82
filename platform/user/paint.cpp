// Update regions, WM_PAINT, BeginPaint/EndPaint, window DCs and their clipping,
// scrolling of window contents.
#include <algorithm>
#include <cstring>
#include <map>

#include "gdi_internal.h"
#include "handles.h"
#include "user_core.h"
#include "controls/clipboard_internal.h"

namespace w16 {

bool is_visible_tree(const Window* w);

namespace {

// Holds each window or screen DC handed out and not yet released. A screen DC is stored with
// window 0.
std::map<HDC, HWND>& dc_owners() {
  static std::map<HDC, HWND> m;
  return m;
}

IRect screen_rect() {
  Surface& s = gdi_screen();
  return IRect{0, 0, s.width, s.height};
}

IRect client_local(const Window* w) {
  return IRect{0, 0, w->crect.right - w->crect.left, w->crect.bottom - w->crect.top};
}

}  // namespace

// Starts from the window's own rectangle in screen coordinates and cuts away what hides it, going
// up through its ancestors. The result is empty for a null window or one that is_visible_tree
// rejects.
Region user_visible_region(const Window* w, bool client, bool own_children) {
  Region r;
  if (!w || !is_visible_tree(w)) return r;
  Window* desk = S().desktop;
  r.add(client ? user_client_screen_rect(w) : user_window_screen_rect(w));
  r.intersect(screen_rect());
  for (const Window* a = w; a->parent; a = a->parent) {
    // An icon shows none of its children.
    if (a->parent != desk && (a->parent->style & WS_MINIMIZE)) return Region();
    if (a->parent != desk) r.intersect(user_client_screen_rect(a->parent));
    // Children are listed front to back, so only the siblings before a can cover it and the loop
    // stops on reaching it.
    for (const Window* sib : a->parent->children) {
      if (sib == a) break;
      if (!(sib->style & WS_VISIBLE)) continue;
      // Top-level windows are always clipped by those above them; deeper ones only if they have
      // WS_CLIPSIBLINGS. The test is made at every level, since a window in front of an ancestor
      // hides this one too.
      if (a->parent == desk || (a->style & WS_CLIPSIBLINGS)) r.subtract(user_window_screen_rect(sib));
    }
  }
  if (own_children && ((w->style & WS_CLIPCHILDREN) || w == desk)) {
    for (const Window* c : w->children)
      if (c->style & WS_VISIBLE) r.subtract(user_window_screen_rect(c));
  }
  return r;
}

// extra is relative to the same corner as the DC's origin, so a copy is shifted to screen
// coordinates before it limits the visible region. The DC must go back through user_release_dc.
HDC user_get_dc(Window* w, bool client, const Region* extra) {
  if (!w) return 0;
  Region vis = user_visible_region(w, client);
  IRect o = client ? user_client_screen_rect(w) : user_window_screen_rect(w);
  if (extra) {
    Region e = *extra;
    e.offset(o.left, o.top);
    vis.intersect(e);
  }
  HDC dc = gdi_create_surface_dc(&gdi_screen(), o.left, o.top, vis);
  if (dc) dc_owners()[dc] = w->hwnd;
  return dc;
}

void user_release_dc(HDC hdc) {
  auto it = dc_owners().find(hdc);
  // An unknown handle is ignored, which makes a second release or a handle of 0 harmless.
  if (it == dc_owners().end()) return;
  dc_owners().erase(it);
  gdi_delete_surface_dc(hdc);
}

// area is in client coordinates of w and is cut to its client area. The erase flag is only ever
// raised here, so a call without erase does not cancel an earlier request.
void user_invalidate_client(Window* w, const Region& area, bool erase, bool children) {
  if (!w) return;
  Region r = area;
  r.intersect(client_local(w));
  if (r.empty()) return;
  w->update.add(r);
  if (erase) w->erase = true;
  if (!children) return;
  for (Window* c : w->children) {
    if (!(c->style & WS_VISIBLE)) continue;
    Region part = r;
    part.intersect(c->wrect);
    if (part.empty()) continue;
    Region inner = part;
    inner.intersect(c->crect);
    // A child's rectangles are in its parent's client coordinates. If the part touching the child
    // is larger than what falls in its client area, its frame is hit too. For a child of
    // 10,10,60,60 with client 11,11,59,59 and area 0,0,20,20, the frame becomes dirty and the
    // child gets 0,0,9,9.
    if (!Region(part).equals(inner)) c->nc_dirty = true;
    inner.offset(-c->crect.left, -c->crect.top);
    // A child with WS_CLIPCHILDREN is itself invalidated, but the descent ends there.
    user_invalidate_client(c, inner, erase, !(c->style & WS_CLIPCHILDREN));
  }
}

namespace {

// A window without WS_CLIPCHILDREN paints over its descendants: every visible one
// under `area` (client coordinates of w), at any depth and whatever its own style,
// is invalidated so that it paints again after w.
void cover_descendants(Window* w, const Region& area) {
  for (Window* c : w->children) {
    if (!(c->style & WS_VISIBLE)) continue;
    Region part = area;
    part.intersect(c->wrect);
    if (part.empty()) continue;
    Region inner = part;
    inner.intersect(c->crect);
    if (!Region(part).equals(inner)) c->nc_dirty = true;
    if (inner.empty()) continue;
    inner.offset(-c->crect.left, -c->crect.top);
    // Added directly, because user_invalidate_client would stop at a child with WS_CLIPCHILDREN.
    c->update.add(inner);
    c->erase = true;
    cover_descendants(c, inner);
  }
}

void invalidate_screen_in(Window* w, const Region& area) {
  for (Window* c : w->children) {
    if (!(c->style & WS_VISIBLE)) continue;
    // Skips the whole subtree: descendants are clipped to this window's client area and cannot
    // show outside it.
    if (!area.intersects(user_window_screen_rect(c))) continue;
    // area is in screen coordinates. The visible part is split into client and frame, as the first
    // is kept in the update region and the second only as a flag.
    Region wv = user_visible_region(c, false);
    wv.intersect(area);
    if (!wv.empty()) {
      IRect cs = user_client_screen_rect(c);
      Region cl = wv;
      cl.intersect(cs);
      Region nc = wv;
      nc.subtract(cs);
      if (!nc.empty()) c->nc_dirty = true;
      if (!cl.empty()) {
        cl.offset(-cs.left, -cs.top);
        c->update.add(cl);
        c->erase = true;
      }
    }
    invalidate_screen_in(c, area);
  }
}

}  // namespace

void user_invalidate_screen(const Region& area) {
  Window* d = user_desktop();
  Region dv = user_visible_region(d, true);
  dv.intersect(area);
  if (!dv.empty()) {
    d->update.add(dv);
    d->erase = true;
  }
  invalidate_screen_in(d, area);
}

void on_window_removed_from_screen(const IRect& r) {
  if (!r.empty()) user_invalidate_screen(Region(r));
}

// Replaces the update region with the whole client area. Visible descendants always get their
// frames redrawn as well, whatever was passed for w and whatever their clipping style.
void invalidate_window_all(Window* w, bool erase, bool frame) {
  if (!w) return;
  if (frame) w->nc_dirty = true;
  w->update.clear();
  w->update.add(client_local(w));
  if (erase) w->erase = true;
  for (Window* c : w->children)
    if (c->style & WS_VISIBLE) invalidate_window_all(c, erase, true);
}

static bool needs_paint(const Window* w) {
  return !w->update.empty() || w->nc_dirty || w->internal_paint;
}

static Window* find_paint(Window* w, HWND filter) {
  // Bottom of the z-order first, parents before their children.
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
    Window* c = *it;
    if (!(c->style & WS_VISIBLE)) continue;
    // With a filter only that exact window matches; the search still goes down through others to
    // find it.
    if (needs_paint(c) && (!filter || c->hwnd == filter)) return c;
    if (c->style & WS_MINIMIZE) continue;  // its children are not shown
    if (Window* d = find_paint(c, filter)) return d;
  }
  return nullptr;
}

// The desktop gets no WM_PAINT, only WM_ERASEBKGND. Its region is copied and cleared before the
// message, so anything invalidated meanwhile stays pending.
void paint_desktop_now() {
  Window* d = user_desktop();
  if (d->update.empty()) return;
  Region r = d->update;
  d->update.clear();
  d->erase = false;
  HDC dc = user_get_dc(d, true, &r);
  if (!dc) return;
  user_send(d, WM_ERASEBKGND, dc, 0);
  user_release_dc(dc);
}

// The desktop is painted first, as it lies behind everything. *out is written only when the result
// is true.
bool paint_pending(HWND filter, HWND* out) {
  paint_desktop_now();
  Window* w = find_paint(user_desktop(), filter);
  if (!w) return false;
  *out = w->hwnd;
  return true;
}

void send_paint(Window* w) {
  HWND h = w->hwnd;
  // BeginPaint, ValidateRect and ValidateRgn raise this counter, so an unchanged value after the
  // message shows that none of them ran for the window.
  unsigned before = w->validations;
  user_send(w, WM_PAINT, 0, 0);
  // The procedure may have destroyed the window, so it is looked up again by handle.
  w = window_from(h);
  // A procedure that neither paints nor validates would be asked forever: its
  // region goes, as DefWindowProc would have taken it.
  if (w && w->validations == before) {
    w->update.clear();
    w->nc_dirty = false;
    w->internal_paint = false;
    w->erase = false;
  }
}

static void paint_tree(Window* w) {
  HWND h = w->hwnd;
  if (needs_paint(w) && is_visible_tree(w)) {
    send_paint(w);
    w = window_from(h);
    if (!w) return;
  }
  if (w->style & WS_MINIMIZE) return;
  // Painting can create, destroy or reorder windows, so handles are copied first and each is
  // looked up again. The reverse order goes from back to front.
  std::vector<HWND> kids;
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) kids.push_back((*it)->hwnd);
  for (HWND k : kids)
    if (Window* c = window_from(k)) paint_tree(c);
}

void user_update_all() {
  paint_desktop_now();
  std::vector<HWND> tops;
  Window* d = user_desktop();
  for (auto it = d->children.rbegin(); it != d->children.rend(); ++it) tops.push_back((*it)->hwnd);
  for (HWND h : tops)
    if (Window* w = window_from(h)) paint_tree(w);
}

void user_redraw_frame(Window* w) {
  if (!w || !is_visible_tree(w)) return;
  // The flag is cleared before sending, so a request made by the handler survives. For a window
  // that is not visible the flag stays set until it can be drawn.
  w->nc_dirty = false;
  user_send(w, WM_NCPAINT, 1, 0);
}

}  // namespace w16

using namespace w16;

extern "C" {

void InvalidateRect(HWND hwnd, const RECT* rc, BOOL erase) {
  if (!hwnd) {
    user_invalidate_screen(Region(IRect{0, 0, gdi_screen().width, gdi_screen().height}));
    return;
  }
  Window* w = window_from(hwnd);
  if (!w) return;
  if (rc && rc->right <= rc->left) return;
  // Nothing to add where the area is already invalid and no child shares it.
  if (!erase || w->erase) {
    IRect q = client_local(w);
    if (rc) {
      q = IRect{std::max<int32_t>(q.left, rc->left), std::max<int32_t>(q.top, rc->top),
                std::min<int32_t>(q.right, rc->right), std::min<int32_t>(q.bottom, rc->bottom)};
      if (q.empty()) q = IRect{};
    }
    bool shared = false;
    // A visible child in the area may have painted itself since, so the request still has to reach
    // it.
    if (!(w->style & WS_CLIPCHILDREN))
      for (const Window* c : w->children) shared = shared || ((c->style & WS_VISIBLE) && !c->wrect.intersect(q).empty());
    if (!shared)
      for (const IRect& u : w->update.rects())
        if (q.empty() || (u.left <= q.left && u.top <= q.top && u.right >= q.right && u.bottom >= q.bottom)) return;
  }
  // Without a rectangle an oversized one is used; user_invalidate_client cuts it to the client
  // area.
  Region r(rc ? IRect{rc->left, rc->top, rc->right, rc->bottom} : IRect{0, 0, 0x7FFF, 0x7FFF});
  user_invalidate_client(w, r, erase != 0, !(w->style & WS_CLIPCHILDREN));
}

void InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
  Window* w = window_from(hwnd);
  if (!w) return;
  if (!rgn) {
    InvalidateRect(hwnd, nullptr, erase);
    return;
  }
  Region* r = gdi_region(rgn);
  if (!r) return;
  user_invalidate_client(w, *r, erase != 0, !(w->style & WS_CLIPCHILDREN));
}

void ValidateRect(HWND hwnd, const RECT* rc) {
  Window* w = window_from(hwnd);
  if (!w) return;
  // Counted even if nothing is subtracted, since this tells send_paint that the window answered.
  ++w->validations;
  if (!rc) {
    // A dirty frame is left alone and keeps the window waiting for paint.
    w->update.clear();
    w->internal_paint = false;
    return;
  }
  w->update.subtract(IRect{rc->left, rc->top, rc->right, rc->bottom});
}

void ValidateRgn(HWND hwnd, HRGN rgn) {
  Window* w = window_from(hwnd);
  if (!w) return;
  if (!rgn) {
    ValidateRect(hwnd, nullptr);
    return;
  }
  ++w->validations;
  if (Region* r = gdi_region(rgn)) w->update.subtract(*r);
}

// Erases ahead of painting. The update region stays, so WM_PAINT still follows, but with the flag
// cleared BeginPaint will not erase again.
static void erase_now(Window* w) {
  if (!w->erase || w->update.empty()) return;
  w->erase = false;
  Region r = w->update;
  HDC dc = user_get_dc(w, true, &r);
  if (!dc) return;
  if (!(w->style & WS_CLIPCHILDREN)) cover_descendants(w, r);
  user_send(w, WM_ERASEBKGND, dc, 0);
  user_release_dc(dc);
}

BOOL GetUpdateRect(HWND hwnd, RECT* rc, BOOL erase) {
  Window* w = window_from(hwnd);
  if (!w) return FALSE;
  // Erasing comes first because its handler may change the region that is reported next.
  if (erase) erase_now(w);
  IRect b = w->update.bounds();
  if (rc) {
    if (w->update.empty())
      *rc = RECT{0, 0, 0, 0};
    else
      *rc = RECT{int16_t(b.left), int16_t(b.top), int16_t(b.right), int16_t(b.bottom)};
  }
  return !w->update.empty();
}

int GetUpdateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
  Window* w = window_from(hwnd);
  Region* r = gdi_region(rgn);
  if (!w || !r) return 0;  // ERROR
  if (erase) erase_now(w);
  *r = w->update;
  if (w->update.empty()) return 1;  // NULLREGION
  return w->update.rects().size() == 1 ? 2 : 3;  // SIMPLEREGION, COMPLEXREGION
}

BOOL RedrawWindow(HWND hwnd, const RECT* rc, HRGN rgn, UINT flags) {
  Window* w = hwnd ? window_from(hwnd) : user_desktop();
  if (!w) return FALSE;
  Region area;
  if (rgn) {
    if (Region* r = gdi_region(rgn)) area = *r;
  } else if (rc) {
    area.add(IRect{rc->left, rc->top, rc->right, rc->bottom});
  } else {
    area.add(IRect{0, 0, 0x7FFF, 0x7FFF});
  }
  // RDW_ALLCHILDREN wins over RDW_NOCHILDREN; with neither, WS_CLIPCHILDREN decides.
  bool kids = (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w->style & WS_CLIPCHILDREN));
  if (flags & RDW_INVALIDATE) {
    user_invalidate_client(w, area, (flags & RDW_ERASE) != 0, kids);
    if (flags & RDW_FRAME) w->nc_dirty = true;
  }
  if (flags & RDW_INTERNALPAINT) w->internal_paint = true;
  // Runs after the invalidation, so with both flags set the area ends up valid. Only w's own
  // region is reduced, not those of its children.
  if (flags & RDW_VALIDATE) {
    w->update.subtract(area);
    if (flags & RDW_NOFRAME) w->nc_dirty = false;
    if (flags & RDW_NOINTERNALPAINT) w->internal_paint = false;
  }
  if (flags & RDW_UPDATENOW)
    UpdateWindow(w->hwnd);
  else if (flags & RDW_ERASENOW) {
    // Only reached without RDW_UPDATENOW, which takes precedence. Redrawing the frame runs window
    // code, hence the check before erasing.
    if (w->nc_dirty) user_redraw_frame(w);
    if (window_alive(w)) erase_now(w);
  }
  return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  Window* w = window_from(hwnd);
  if (!w || !ps) return 0;
  memset(ps, 0, sizeof(*ps));
  ++w->validations;
  if (w->nc_dirty) {
    // The frame is drawn before the client DC exists, and its handler may destroy the window.
    user_redraw_frame(w);
    if (!window_alive(w)) return 0;
  }
  Region r = w->update;
  // The window may have shrunk since the area was invalidated.
  r.intersect(client_local(w));
  // Region and flags are cleared before the erase message, so whatever its handler invalidates
  // stays pending for another WM_PAINT.
  w->update.clear();
  w->internal_paint = false;
  bool erase = w->erase;
  w->erase = false;
  HDC dc = user_get_dc(w, true, &r);
  if (!dc) return 0;
  if (!(w->style & WS_CLIPCHILDREN)) cover_descendants(w, r);
  caret_paint_begin(hwnd);
  w->in_paint = true;
  ps->hdc = dc;
  ps->fErase = TRUE;
  bool icon = (w->style & WS_MINIMIZE) && w->cls && w->cls->icon;
  // fErase is TRUE only if an erase was due and the handler returned zero, leaving the background
  // to the caller. A minimized window whose class has an icon gets the icon message instead.
  if (erase) ps->fErase = user_send(w, icon ? WM_ICONERASEBKGND : WM_ERASEBKGND, dc, 0) ? FALSE : TRUE;
  else ps->fErase = FALSE;
  IRect b = r.bounds();
  ps->rcPaint = RECT{int16_t(b.left), int16_t(b.top), int16_t(b.right), int16_t(b.bottom)};
  return dc;
}

void EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  Window* w = window_from(hwnd);
  if (w) w->in_paint = false;
  // The DC is released even if the window was destroyed while painting. The caret call pairs with
  // the one in BeginPaint and comes after the release.
  if (ps) user_release_dc(ps->hdc);
  if (w) caret_paint_end(hwnd);
}

void UpdateWindow(HWND hwnd) {
  Window* w = window_from(hwnd);
  if (!w) return;
  if (w == S().desktop) {
    user_update_all();
    return;
  }
  paint_desktop_now();
  // Paints w and its descendants at once by sending the messages directly, not through the queue.
  paint_tree(w);
}

HDC GetDC(HWND hwnd) {
  if (!hwnd) {
    IRect s = screen_rect();
    // Covers the whole screen with no window clipped out, which lets xor_outline draw across all
    // of them.
    HDC dc = gdi_create_surface_dc(&gdi_screen(), 0, 0, Region(s));
    if (dc) dc_owners()[dc] = 0;
    return dc;
  }
  Window* w = window_from(hwnd);
  if (!w) return 0;
  return user_get_dc(w, true);
}

HDC GetWindowDC(HWND hwnd) {
  if (!hwnd) return GetDC(0);
  Window* w = window_from(hwnd);
  if (!w) return 0;
  return user_get_dc(w, false);
}

int ReleaseDC(HWND hwnd, HDC hdc) {
  (void)hwnd;
  // The window argument plays no part; the table alone decides, and 0 is returned for a DC it does
  // not hold.
  auto it = dc_owners().find(hdc);
  if (it == dc_owners().end()) return 0;
  user_release_dc(hdc);
  return 1;
}

void ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip) {
  Window* w = window_from(hwnd);
  if (!w || (!dx && !dy)) return;
  IRect cl = client_local(w);
  IRect area = scroll ? IRect{scroll->left, scroll->top, scroll->right, scroll->bottom}.intersect(cl) : cl;
  if (clip) area = area.intersect(IRect{clip->left, clip->top, clip->right, clip->bottom});
  IRect cs = user_client_screen_rect(w);
  Region vis = user_visible_region(w, true);
  vis.offset(-cs.left, -cs.top);
  // Pixels that can be moved: the source visible, the destination inside the area.
  Region src(area);
  src.intersect(vis);
  // A client 100 high scrolled by dy = -10 can keep rows 0 to 90; the remaining 90 to 100 become
  // exposed further down.
  Region dst = src;
  dst.offset(dx, dy);
  dst.intersect(area);
  dst.intersect(vis);
  caret_paint_begin(hwnd);
  Surface& scr = gdi_screen();
  // Source and destination usually overlap, so pixels are read from a copy; reading the live
  // screen would pick up rows already overwritten.
  std::vector<uint32_t> copy = scr.pixels;
  for (const IRect& r : dst.rects()) {
    for (int y = r.top; y < r.bottom; ++y) {
      int sy = y - dy + cs.top, ty = y + cs.top;
      if (sy < 0 || sy >= scr.height || ty < 0 || ty >= scr.height) continue;
      for (int x = r.left; x < r.right; ++x) {
        int sx = x - dx + cs.left, tx = x + cs.left;
        if (sx < 0 || sx >= scr.width || tx < 0 || tx >= scr.width) continue;
        scr.pixels[size_t(ty) * size_t(scr.width) + size_t(tx)] = copy[size_t(sy) * size_t(scr.width) + size_t(sx)];
      }
    }
  }
  // The pending update moves with the contents.
  Region moved = w->update;
  // The part of the old update region inside the area is taken out, shifted and added back, so a
  // spot still waiting for paint is repainted where its contents now are.
  moved.intersect(area);
  w->update.subtract(area);
  moved.offset(dx, dy);
  moved.intersect(area);
  w->update.add(moved);
  Region exposed(area);
  // Besides the strip left behind, this includes places whose source was hidden and could not be
  // copied.
  exposed.subtract(dst);
  caret_paint_end(hwnd);
  user_invalidate_client(w, exposed, true, !(w->style & WS_CLIPCHILDREN));
  if (!scroll) {
    // Children move only when the whole client area scrolls. Their handles are copied because
    // SetWindowPos can run window code that changes the list.
    std::vector<HWND> kids;
    for (Window* c : w->children) kids.push_back(c->hwnd);
    for (HWND k : kids)
      if (Window* c = window_from(k))
        SetWindowPos(k, 0, c->wrect.left + dx, c->wrect.top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

BOOL ScrollDC(HDC hdc, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update, RECT* rcupdate) {
  RECT box;
  if (GetClipBox(hdc, &box) == 0) return FALSE;
  IRect area = scroll ? IRect{scroll->left, scroll->top, scroll->right, scroll->bottom}
                      : IRect{box.left, box.top, box.right, box.bottom};
  if (clip) area = area.intersect(IRect{clip->left, clip->top, clip->right, clip->bottom});
  // Empty when the distance is larger than the area; nothing is copied then and all of it counts
  // as exposed.
  IRect dst = area.offset(dx, dy).intersect(area);
  if (!dst.empty())
    BitBlt(hdc, dst.left, dst.top, dst.right - dst.left, dst.bottom - dst.top, hdc, dst.left - dx,
           dst.top - dy, 0x00CC0020 /* SRCCOPY */);
  // Shifting 0 to 100 by dx = 10 exposes 0 to 10. Unlike ScrollWindow this invalidates nothing:
  // the exposed part is only reported through update and rcupdate, and the caller has to repaint
  // it.
  Region exposed(area);
  exposed.subtract(dst);
  if (update)
    if (Region* r = gdi_region(update)) *r = exposed;
  if (rcupdate) {
    IRect b = exposed.bounds();
    *rcupdate = RECT{int16_t(b.left), int16_t(b.top), int16_t(b.right), int16_t(b.bottom)};
  }
  return TRUE;
}

}  // extern "C"
