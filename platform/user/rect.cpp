// Rectangle arithmetic (right and bottom edges exclusive).
#include <algorithm>

#include <win16/user.h>

extern "C" {

// These helpers build, test and combine rectangles held as 16-bit edges, and they tolerate null
// pointers. Moving and inflating compute in int and narrow on store, so 32767 plus 1 wraps to
// -32768. The combining calls rely on IsRectEmpty, which counts null and inverted rectangles as
// empty.
void SetRect(RECT* r, int l, int t, int rt, int b) {
  if (r) *r = RECT{int16_t(l), int16_t(t), int16_t(rt), int16_t(b)};
}

void SetRectEmpty(RECT* r) {
  if (r) *r = RECT{0, 0, 0, 0};
}

void CopyRect(RECT* d, const RECT* s) {
  if (d && s) *d = *s;
}

BOOL IsRectEmpty(const RECT* r) { return !r || r->right <= r->left || r->bottom <= r->top; }

BOOL PtInRect(const RECT* r, POINT p) {
  return r && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom;
}

void OffsetRect(RECT* r, int dx, int dy) {
  if (!r) return;
  r->left = int16_t(r->left + dx);
  r->right = int16_t(r->right + dx);
  r->top = int16_t(r->top + dy);
  r->bottom = int16_t(r->bottom + dy);
}

// Negative amounts shrink the rectangle and may invert it: edges 0 and 10 with dx -6 become 6 and
// 4, which IsRectEmpty reports as empty.
void InflateRect(RECT* r, int dx, int dy) {
  if (!r) return;
  r->left = int16_t(r->left - dx);
  r->right = int16_t(r->right + dx);
  r->top = int16_t(r->top - dy);
  r->bottom = int16_t(r->bottom + dy);
}

// Rectangles that merely touch do not intersect, because right and bottom are exclusive.
BOOL IntersectRect(RECT* d, const RECT* a, const RECT* b) {
  if (!d) return FALSE;
  if (!a || !b || IsRectEmpty(a) || IsRectEmpty(b) || a->left >= b->right || b->left >= a->right ||
      a->top >= b->bottom || b->top >= a->bottom) {
    SetRectEmpty(d);
    return FALSE;
  }
  *d = RECT{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
            std::min(a->bottom, b->bottom)};
  return TRUE;
}

BOOL UnionRect(RECT* d, const RECT* a, const RECT* b) {
  if (!d || !a || !b) return FALSE;
  bool ea = IsRectEmpty(a), eb = IsRectEmpty(b);
  if (ea && eb) {
    SetRectEmpty(d);
    return FALSE;
  }
  // An empty input is ignored so that its leftover coordinates cannot stretch the union.
  if (ea) {
    *d = *b;
    return TRUE;
  }
  if (eb) {
    *d = *a;
    return TRUE;
  }
  *d = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
            std::max(a->bottom, b->bottom)};
  return TRUE;
}

BOOL SubtractRect(RECT* d, const RECT* a, const RECT* b) {
  if (!d || !a || !b) return FALSE;
  RECT i;
  *d = *a;
  if (!IntersectRect(&i, a, b)) return !IsRectEmpty(d);
  // Only a band that removes a whole side shrinks the rectangle.
  if (i.left == a->left && i.right == a->right) {
    // Taking rows 0 to 4 from rows 0 to 10 at full width leaves 4 to 10; a band touching neither
    // end changes nothing.
    if (i.top == a->top) d->top = i.bottom;
    else if (i.bottom == a->bottom) d->bottom = i.top;
  } else if (i.top == a->top && i.bottom == a->bottom) {
    if (i.left == a->left) d->left = i.right;
    else if (i.right == a->right) d->right = i.left;
  }
  if (IsRectEmpty(d)) {
    SetRectEmpty(d);
    return FALSE;
  }
  return TRUE;
}

BOOL EqualRect(const RECT* a, const RECT* b) {
  return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

}  // extern "C"
