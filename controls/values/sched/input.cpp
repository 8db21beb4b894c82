// The scheduling bars' mapping between values and positions, the hit zones
// with their cursors, the press, the drag of each zone, the release and the
// arrow keys.
#include <algorithm>

#include "schedbar.h"

namespace sched {
namespace {

int client_width(HWND hwnd) {
  RECT r;
  GetClientRect(hwnd, &r);
  return r.right;
}

int16_t point_x(LPARAM point) { return static_cast<int16_t>(LOWORD(point)); }

// Redraws the whole control at once, as every drag step does.
void redraw(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
}

void fire(HCTL hctl, HWND hwnd) {
  fire_bar_change(hctl);
  redraw(hwnd);
}

// The cursor of a zone; the one it replaces is kept unless one is kept already,
// so that the release brings back the cursor from before the press.
void zone_cursor(HCTL hctl, int16_t zone) {
  if (zone == ZONE_NONE) return;
  const HCURSOR old = SetCursor(LoadCursor(0, zone == ZONE_START || zone == ZONE_END ? IDC_CROSS : IDC_SIZEWE));
  SchedData* d = data(hctl);
  if (d && !d->savedCursor) d->savedCursor = old;
}

// The end being dragged: g is its new place, snapped to the range unless the
// ends may overlap it, and pulled back to the other end when it may not pass it.
void drag_end(HCTL hctl, HWND hwnd, int16_t SchedData::*end, int16_t SchedData::*other, bool isEnd, int v) {
  SchedData* d = data(hctl);
  const int g = d->*end + (v - d->anchor);
  const bool passes = isEnd ? g < d->*other : g > d->*other;
  if (!d->allowReversal && passes) {
    d->*end = d->*other;
    redraw(hwnd);
    return;
  }
  if (!d->allowOverlap) {
    // The end tests MaxValue first, the start MinValue first (a range with
    // MinValue above MaxValue meets both).
    const int limit = isEnd ? (g > d->maxValue ? d->maxValue : g < d->minValue ? d->minValue : g)
                            : (g < d->minValue ? d->minValue : g > d->maxValue ? d->maxValue : g);
    if (limit != g) {
      if (d->*end == limit) return;
      d->*end = static_cast<int16_t>(limit);
      fire(hctl, hwnd);
      return;
    }
  }
  d->*end = static_cast<int16_t>(g);
  d->anchor = static_cast<int16_t>(v);
  fire(hctl, hwnd);
}

// The whole bar moves; against a limit it is pinned there at its length.
void drag_bar(HCTL hctl, HWND hwnd, int v) {
  SchedData* d = data(hctl);
  const int dv = v - d->anchor;
  const int h = d->barStart + dv, l = d->barEnd + dv, len = l - h;
  const int lo = d->minValue, hi = d->maxValue;
  if (!d->allowOverlap) {
    int16_t SchedData::*pinned = nullptr;
    int limit = 0;
    if (h < lo && h < l) pinned = &SchedData::barStart, limit = lo;
    else if (l > hi && h < l) pinned = &SchedData::barEnd, limit = hi;
    else if (h > hi && l < h) pinned = &SchedData::barStart, limit = hi;
    else if (l < lo && l < h) pinned = &SchedData::barEnd, limit = lo;
    if (pinned) {
      if (d->*pinned == limit) return;
      const bool start = pinned == &SchedData::barStart;
      d->barStart = static_cast<int16_t>(start ? limit : limit - len);
      d->barEnd = static_cast<int16_t>(start ? limit + len : limit);
      fire(hctl, hwnd);
      return;
    }
  }
  d->barStart = static_cast<int16_t>(h);
  d->barEnd = static_cast<int16_t>(l);
  d->anchor = static_cast<int16_t>(v);
  fire(hctl, hwnd);
}

}  // namespace

// The signed range in both directions of the mapping: a range with MinValue
// above MaxValue maps as the mouse draws it.
int16_t rect_posn(const SchedData& d, int v, int width) {
  const int32_t range = int32_t{d.maxValue} - d.minValue;
  if (range == 0) return 0;
  const int32_t span = width - d.innerLeft - d.innerRight - d.borderLeft - d.borderRight;
  return static_cast<int16_t>(d.innerLeft + d.borderLeft + (v - d.minValue) * span / range);
}

int16_t bar_posn(HWND hwnd, const SchedData& d, int x) {
  const int lo = d.innerLeft + d.borderLeft, hi = client_width(hwnd) - d.innerRight - d.borderRight;
  if (x <= lo) return d.minValue;
  if (x > hi) return d.maxValue;
  return static_cast<int16_t>(d.minValue + (int32_t{d.maxValue} - d.minValue) * (x - lo) / (hi - lo));
}

int16_t click_in_bar(HWND hwnd, HCTL hctl, LPARAM point) {
  const SchedData* d = data(hctl);
  if (!d) return ZONE_NONE;
  RECT r;
  GetClientRect(hwnd, &r);
  const POINT p = {point_x(point), static_cast<int16_t>(HIWORD(point))};
  if (!PtInRect(&r, p)) return ZONE_NONE;
  int16_t zone = ZONE_NEW;
  if (has_bar(*d)) {
    const int s = rect_posn(*d, d->barStart, r.right), e = rect_posn(*d, d->barEnd, r.right);
    const int te = d->tipExtension, ts = d->tipSize, x = p.x;
    if (x < std::min(s, e) - te || x >= std::max(s, e) + te) return ZONE_NONE;
    auto in = [x](int from, int to) { return x >= from && x < to; };
    zone = ZONE_MOVE;
    if (s <= e) {
      if (in(s - te, std::min(s + ts, e))) zone = ZONE_START;
      if (in(std::max(e - ts, s), e + te)) zone = ZONE_END;
    } else {
      if (in(e - te, std::min(e + ts, s))) zone = ZONE_END;
      if (in(std::max(s - ts, e), s + te)) zone = ZONE_START;
    }
  }
  zone_cursor(hctl, zone);
  return zone;
}

void press(HCTL hctl, HWND hwnd, LPARAM point) {
  SetFocus(hwnd);
  HOSTFIREEVENT(hctl, HE_CLICK, nullptr);
  const int16_t zone = click_in_bar(hwnd, hctl, point);
  SchedData* d = data(hctl);
  if (!d) return;
  d->zone = zone;
  if (zone == ZONE_NONE) return;
  d->anchor = bar_posn(hwnd, *d, point_x(point));
  SetCapture(hwnd);
  if (zone == ZONE_NEW) d->barStart = d->barEnd = d->anchor;
}

void move_bar(HWND hwnd, HCTL hctl, LPARAM point) {
  SchedData* d = data(hctl);
  if (!d) return;
  const int v = bar_posn(hwnd, *d, point_x(point));
  switch (d->zone) {
    case ZONE_NEW:
      if (v == d->barEnd) return;
      d->barEnd = static_cast<int16_t>(v);
      fire(hctl, hwnd);
      return;
    case ZONE_END:
      if (v != d->anchor) drag_end(hctl, hwnd, &SchedData::barEnd, &SchedData::barStart, true, v);
      return;
    case ZONE_START:
      if (v != d->anchor) drag_end(hctl, hwnd, &SchedData::barStart, &SchedData::barEnd, false, v);
      return;
    case ZONE_MOVE:
      if (v != d->anchor) drag_bar(hctl, hwnd, v);
      return;
  }
}

// Ends a press or a key: a bar of no length is removed, a reversed one put
// right when reversal is not allowed, and the cursor from before the press
// comes back. BarChange is not fired.
void release(HCTL hctl, HWND hwnd) {
  ReleaseCapture();
  SchedData* d = data(hctl);
  if (!d) return;
  d->zone = ZONE_NONE;
  if (d->barStart == d->barEnd) {
    d->barStart = d->barEnd = 0;
    InvalidateRect(hwnd, nullptr, FALSE);
  } else if (!d->allowReversal && d->barStart > d->barEnd) {
    std::swap(d->barStart, d->barEnd);
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  if (const HCURSOR saved = d->savedCursor) {
    d->savedCursor = 0;
    SetCursor(saved);
  }
}

void key_move_bar(HWND hwnd, HCTL hctl, WORD vk) {
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  SchedData* d = data(hctl);
  if (!d || (vk != VK_LEFT && vk != VK_RIGHT)) return;
  const bool overlap = d->allowOverlap != 0;
  const int s = d->barStart, e = d->barEnd, lo = d->minValue, hi = d->maxValue;
  int ds = 0, de = 0;
  if (vk == VK_LEFT && !shift && (overlap || (s > lo && e > lo))) ds = de = -1;
  else if (vk == VK_LEFT && shift && (overlap || e > lo) && (d->allowReversal || e > s)) de = -1;
  else if (vk == VK_RIGHT && !shift && (overlap || (s < hi && e < hi))) ds = de = 1;
  else if (vk == VK_RIGHT && shift && (overlap || e < hi)) de = 1;
  if (ds == 0 && de == 0) return;
  d->barStart = static_cast<int16_t>(s + ds);
  d->barEnd = static_cast<int16_t>(e + de);
  fire_bar_change(hctl);
  InvalidateRect(hwnd, nullptr, FALSE);
}

// BarChange gets copies of the ends; what a handler writes there is not read back.
void fire_bar_change(HCTL hctl) {
  const SchedData* d = data(hctl);
  if (!d) return;
  int16_t start = d->barStart, end = d->barEnd;
  EVENTPARAMS params = {reinterpret_cast<EVENTPARAM>(&end), reinterpret_cast<EVENTPARAM>(&start)};
  HOSTFIREEVENT(hctl, HE_BARCHANGE, params);
}

}  // namespace sched
