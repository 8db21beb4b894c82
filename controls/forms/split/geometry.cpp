// The splitter bar's geometry: the bar from BarPosition and back, the
// margin, the drag rectangle, the panes in pixels and twips, and the
// re-alignment of the sizing controls on it.
#include "split.h"

#include <algorithm>

// Converts between BarPosition in thousandths, bar pixels and pane rectangles, and passes the
// result on to the sizing controls. find_window_size goes from position to pixels and
// find_bar_position goes back after a drag, while place_bar builds the rectangle that painting,
// BarMove and pane queries use. follow_pointer keeps a separate drag rectangle, so the real bar
// stays put until the drop. The routines share SplitData and expect it to exist. splitType 0
// selects horizontal measures, and other values vertical ones.
VXAPI BOOL SIZECTRLREALIGN(HWND hwnd, LPARAM lp);

namespace split {

int16_t extent(HWND hwnd, const SplitData* d) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  return d->splitType == 0 ? rc.right : rc.bottom;
}

void find_window_size(HWND hwnd, HCTL hctl) {
  SplitData* d = data(hctl);
  // The product needs 32 bits: 500 * 800 is 400000, and dividing by 1000 gives pixel 400.
  d->barPixel = static_cast<int16_t>(static_cast<int32_t>(d->barPosition) * extent(hwnd, d) / 1000);
  place_bar(hwnd, hctl);
  check_size_controls(hwnd, 1);
}

void find_bar_position(HWND hwnd, HCTL hctl) {
  SplitData* d = data(hctl);
  const int16_t ext = extent(hwnd, d);
  // The far end is limited first and zero last, so a window narrower than the bar ends at 0:
  // extent 3 and thickness 5 give -2, then 0.
  if (d->barPixel + d->barThickness > ext) d->barPixel = static_cast<int16_t>(ext - d->barThickness);
  if (d->barPixel < 0) d->barPixel = 0;
  if (ext == 0) return;  // no extent: BarPosition stays
  // Division rounds down, so a round trip can lose a pixel: pixel 100 of 300 gives 333, which
  // converts back to 99.
  d->barPosition = static_cast<int16_t>(static_cast<int32_t>(d->barPixel) * 1000 / ext);
}

void check_margin(HWND hwnd, HCTL hctl) {
  SplitData* d = data(hctl);
  // Leaves room for the bar and two pixels between equal margins: extent 400 and thickness 5 give
  // 196. A very small window makes the limit negative, which the last test turns into 0.
  const int16_t limit = static_cast<int16_t>((extent(hwnd, d) - d->barThickness - 2) / 2);
  if (d->margin > limit) d->margin = limit;
  if (d->margin < 0) d->margin = 0;
}

// The bar rectangle that painting draws: a dropped bar keeps its edges
// along the bar's axis, otherwise it is centred on the bar pixel position.
void place_bar(HWND hwnd, HCTL hctl) {
  SplitData* d = data(hctl);
  RECT rc;
  GetClientRect(hwnd, &rc);
  const int16_t t = d->barThickness;
  RECT b = d->bar;
  if (d->splitType == 0) {
    if (!d->dropped) {
      // Pixel 200 with thickness 5 gives edges 198 and 203. The far edge is computed after the
      // limit at 0, so the bar keeps its full thickness there.
      b.left = static_cast<int16_t>(d->barPixel - t / 2);
      if (b.left < 0) b.left = 0;
      b.right = static_cast<int16_t>(b.left + t);
    }
    // The cross edges are taken from the client area even for a dropped bar, so it still spans the
    // window.
    b.top = rc.top;
    b.bottom = rc.bottom;
  } else {
    if (!d->dropped) {
      b.top = static_cast<int16_t>(d->barPixel - t / 2);
      if (b.top < 0) b.top = 0;
      b.bottom = static_cast<int16_t>(b.top + t);
    }
    b.left = rc.left;
    b.right = rc.right;
  }
  d->bar = b;
}

// The drag rectangle under the mouse point, kept Margin pixels from each end.
void follow_pointer(HWND hwnd, HCTL hctl) {
  SplitData* d = data(hctl);
  RECT rc;
  GetClientRect(hwnd, &rc);
  const int16_t t = d->barThickness, m = d->margin;
  const bool vertical = d->splitType == 0;
  const int16_t at = vertical ? d->mouseX : d->mouseY;
  const int16_t end = vertical ? rc.right : rc.bottom;
  int16_t lead = m > at - t / 2 ? m : static_cast<int16_t>(at - t / 2);
  int16_t trail = static_cast<int16_t>(lead + t);
  // With margin 10, thickness 5 and extent 400, a pointer at 3 gives 10 to 15 and one at 399 gives
  // 385 to 390. This end is tested last, so it wins when both margins cannot be met.
  if (trail > end - m) {
    trail = static_cast<int16_t>(end - m);
    lead = static_cast<int16_t>(end - m - t);
  }
  d->drag = vertical ? RECT{lead, rc.top, trail, rc.bottom} : RECT{rc.left, lead, rc.right, trail};
}

void fire_bar_move(HWND hwnd, HCTL hctl) {
  place_bar(hwnd, hctl);
  SplitData* d = data(hctl);
  RECT rc;
  GetClientRect(hwnd, &rc);
  const RECT b = d->bar;
  const int16_t tx = d->twipsX, ty = d->twipsY;
  // A product above 32767 wraps: 2200 * 15 becomes -32536. The stored panes then hold 0, while the
  // event carries the wrapped number.
  auto mul = [](int a, int16_t f) { return static_cast<int16_t>(a * f); };  // 16 bits, wrapping
  int16_t v[8];
  if (d->splitType == 0) {
    // The order is top, left, bottom, right for the first pane, then the second. A 400 by 300
    // client with the bar at 198 to 203 and 15 twips per pixel gives 0, 0, 4500, 2970 and 0, 3045,
    // 4500, 6000.
    const int16_t w[8] = {0, 0, mul(rc.bottom, ty), mul(b.left, tx), 0, mul(b.right, tx), mul(rc.bottom, ty),
                          mul(rc.right, tx)};
    std::copy(w, w + 8, v);
  } else {
    const int16_t w[8] = {0, 0, mul(b.top, ty), mul(rc.right, tx), mul(b.bottom, ty), 0, mul(rc.bottom, ty),
                          mul(rc.right, tx)};
    std::copy(w, w + 8, v);
  }
  for (int i = 0; i < 8; ++i) d->panes[i] = v[i] < 0 ? 0 : v[i];
  // Passed by reference to copies: a handler's changes are dropped.
  int16_t copy[8];
  std::copy(v, v + 8, copy);
  // The array runs backwards from the declared parameters: W2_Right goes in first and W1_Top last.
  EVENTPARAMS params = {reinterpret_cast<EVENTPARAM>(&copy[7]), reinterpret_cast<EVENTPARAM>(&copy[6]),
                        reinterpret_cast<EVENTPARAM>(&copy[5]), reinterpret_cast<EVENTPARAM>(&copy[4]),
                        reinterpret_cast<EVENTPARAM>(&copy[3]), reinterpret_cast<EVENTPARAM>(&copy[2]),
                        reinterpret_cast<EVENTPARAM>(&copy[1]), reinterpret_cast<EVENTPARAM>(&copy[0])};
  HOSTFIREEVENT(hctl, SE_BARMOVE, params);
  check_size_controls(hwnd, 1);
}

// A which of 6 asks for the first pane and other values for the second; a nonzero low word of what
// asks for its size instead of its origin. The first pane's origin stays 0, 0. With the bar at 198
// to 203, client width 400 and no offset, the first width is 199 and the second pane starts at 202
// with width 198, so each overlaps one pixel of the bar. x or width travels in the low word.
LRESULT pane(HWND hwnd, HCTL hctl, WPARAM which, LPARAM what) {
  const SplitData* d = data(hctl);
  RECT rc;
  GetClientRect(hwnd, &rc);
  const RECT b = d->bar;
  const int16_t off = d->resizeOffset;
  const bool first = which == 6, size = LOWORD(what) != 0;
  int x = 0, y = 0;
  if (d->splitType == 0) {
    if (first && size) x = b.left - off + 1, y = rc.bottom;
    else if (!first && !size) x = b.right + off - 1, y = 0;
    else if (!first) x = rc.right - b.right - off + 1, y = rc.bottom;
  } else {
    if (first && size) x = rc.right, y = b.top - off + 1;
    else if (!first && !size) x = 0, y = b.bottom + off - 1;
    else if (!first) x = rc.right, y = rc.bottom - b.bottom - off + 1;
  }
  return MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y));
}

void check_size_controls(HWND hwnd, WORD flag) {
  const WNDENUMPROC proc = flag ? ENUMSIZECONTROLS : SIZECTRLREALIGN;
  const FARPROC inst = MakeProcInstance(reinterpret_cast<FARPROC>(proc), vx::frame_state().instance);
  EnumChildWindows(hwnd, reinterpret_cast<WNDENUMPROC>(inst), 0);
  // EnumChildWindows returns only after the last callback, so the procedure instance can be
  // released here.
  FreeProcInstance(inst);
}

}  // namespace split

VXAPI BOOL SIZECTRLREALIGN(HWND hwnd, LPARAM) {
  if (vx::class_contains(hwnd, "VXSIZE")) SendMessage(hwnd, SIZE_REALIGNPANE2, 0, 0);
  // A nonzero result keeps the enumeration going, so several sizing controls can be reached.
  return 1;
}
