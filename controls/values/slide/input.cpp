// The slider's mouse and keys: the press on the thumb, the drag, the key
// steps, and the move that repaints only the thumb and the strip it left.
#include <vxdraw.h>

#include <algorithm>

#include "slide.h"

namespace slide {

// Every press takes the focus and fires Click; only one on the thumb starts a drag and fires
// ThumbClick. The block is looked up after each event because the handler runs in the host.
void press(HCTL hctl, HWND hwnd, LPARAM lp) {
  SetFocus(hwnd);
  fire(hctl, SE_CLICK);
  const SlideData* d = data(hctl);
  if (!d) return;
  const int x = static_cast<int16_t>(LOWORD(lp)), y = static_cast<int16_t>(HIWORD(lp));
  // Right and bottom edges are exclusive: a thumb at 10 with width 24 takes 10 to 33.
  if (x < d->thumbX || x >= d->thumbX + d->thumbWidth || y < d->thumbY || y >= d->thumbY + d->thumbHeight) return;
  SetCapture(hwnd);
  if (SlideData* dd = data(hctl)) dd->dragging = 1;
  fire(hctl, SE_THUMBCLICK);
}

// Mouse moves that map to the same value are dropped, so they fire no SlideChange.
void follow(HCTL hctl, HWND hwnd, int pos, bool horz) {
  const SlideData* d = data(hctl);
  if (!d) return;
  const int16_t v = value_at(*d, pos, horz);
  if (v != d->value) move(hctl, hwnd, v, horz);
}

void move(HCTL hctl, HWND hwnd, int16_t v, bool horz) {
  SlideData* d = data(hctl);
  if (!d) return;
  // The old place must be saved now, because paint_thumb overwrites thumbX and thumbY.
  const int X = d->thumbX, Y = d->thumbY, w = d->thumbWidth, h = d->thumbHeight;
  const int p = thumb_along(*d, v, horz);
  RECT strip;
  // The strip is what the old thumb covered and the new one doesn't. Going left from 50 to 30 with
  // width 13 leaves 43 to 63. On a vertical slider a larger value lies higher, so the test is
  // reversed.
  if (horz) strip = d->value > v ? vx::rect(p + w, Y, X + w, Y + h) : vx::rect(X, Y, p, Y + h);
  else strip = d->value < v ? vx::rect(X, p + h, X + w, Y + h) : vx::rect(X, Y, X + w, p);
  // Stored before painting, since paint_thumb places the thumb from Value.
  d->value = v;
  if (HDC dc = GetDC(hwnd)) {
    paint_thumb(hctl, dc);
    if ((d = data(hctl)) != nullptr) draw_bitmap_rect(dc, d->background, strip);
    ReleaseDC(hwnd, dc);
  }
  fire(hctl, SE_SLIDECHANGE);
}

// Steps are clamped to the range; a target equal to Value moves nothing.
void key_down(HCTL hctl, HWND hwnd, WORD vk) {
  const SlideData* d = data(hctl);
  if (!d) return;
  const bool horz = horizontal(*d);
  // Held in 32 bits so that a step near the top, such as 32760 + 10, can't wrap before it is
  // clamped.
  const int32_t lo = d->minValue, hi = d->maxValue, v = d->value;
  auto up = [&](int32_t step) { return std::min(v + step, hi); };
  auto down = [&](int32_t step) { return std::max(v - step, lo); };
  int32_t target;
  switch (vk) {
    // A vertical slider has its maximum at the top, so Home, Up and Page Up lead towards it, while
    // on a horizontal one they lead to the minimum.
    case VK_HOME: target = horz ? lo : hi; break;
    case VK_END: target = horz ? hi : lo; break;
    case VK_LEFT:
    case VK_UP: target = horz ? down(d->keyMove) : up(d->keyMove); break;
    case VK_RIGHT:
    case VK_DOWN: target = horz ? up(d->keyMove) : down(d->keyMove); break;
    case VK_PRIOR: target = horz ? down(d->pageMove) : up(d->pageMove); break;
    case VK_NEXT: target = horz ? up(d->pageMove) : down(d->pageMove); break;
    default: return;
  }
  if (target != v) move(hctl, hwnd, static_cast<int16_t>(target), horz);
}

}  // namespace slide
