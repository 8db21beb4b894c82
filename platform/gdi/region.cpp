/*
 * Represents an area of pixels as a list of rectangles and does set arithmetic on it. The list is
 * kept disjoint: adding inserts just the parts not yet covered, and subtracting splits rectangles
 * into pieces that do not overlap. Both go through cut, while intersection clips rectangles pair
 * by pair. Measuring area depends on that disjointness, and comparing two regions is built on
 * subtraction.
 */
#include "region.h"

#include <algorithm>

namespace w16 {

IRect IRect::intersect(const IRect& o) const {
  IRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
  // Rectangles that miss each other give inverted edges here, so they are replaced by a default
  // rectangle.
  if (r.empty()) return {};
  return r;
}

IRect Region::bounds() const {
  if (rects_.empty()) return {};
  IRect b = rects_.front();
  for (const IRect& r : rects_) {
    b.left = std::min(b.left, r.left);
    b.top = std::min(b.top, r.top);
    b.right = std::max(b.right, r.right);
    b.bottom = std::max(b.bottom, r.bottom);
  }
  return b;
}

bool Region::contains(int32_t x, int32_t y) const {
  for (const IRect& r : rects_)
    if (r.contains(x, y)) return true;
  return false;
}

bool Region::intersects(const IRect& q) const {
  for (const IRect& r : rects_)
    if (!r.intersect(q).empty()) return true;
  return false;
}

int64_t Region::area() const {
  int64_t a = 0;
  // One factor is widened first so that the product is computed in 64 bits. Overlapping rectangles
  // would be counted twice.
  for (const IRect& r : rects_) a += int64_t(r.right - r.left) * (r.bottom - r.top);
  return a;
}

// Pieces of a that lie outside b (up to four), appended to out.
static void cut(const IRect& a, const IRect& b, std::vector<IRect>& out) {
  IRect i = a.intersect(b);
  if (i.empty()) {
    out.push_back(a);
    return;
  }
  // The top and bottom strips take the full width, the side strips just the rows of i, so no
  // corner is emitted twice. Cutting {3,4,6,8} from {0,0,10,10} leaves areas 40, 20, 12 and 16,
  // which is 100 less 12.
  if (a.top < i.top) out.push_back({a.left, a.top, a.right, i.top});
  if (i.bottom < a.bottom) out.push_back({a.left, i.bottom, a.right, a.bottom});
  if (a.left < i.left) out.push_back({a.left, i.top, i.left, i.bottom});
  if (i.right < a.right) out.push_back({i.right, i.top, a.right, i.bottom});
}

void Region::subtract(const IRect& r) {
  if (r.empty() || rects_.empty()) return;
  std::vector<IRect> out;
  out.reserve(rects_.size() + 4);
  for (const IRect& a : rects_) cut(a, r, out);
  rects_.swap(out);
}

void Region::add(const IRect& r) {
  if (r.empty()) return;
  // Keep the rectangles disjoint: add the parts of r not yet covered.
  std::vector<IRect> pieces{r};
  for (const IRect& a : rects_) {
    if (pieces.empty()) break;
    std::vector<IRect> next;
    for (const IRect& p : pieces) cut(p, a, next);
    pieces.swap(next);
  }
  rects_.insert(rects_.end(), pieces.begin(), pieces.end());
}

void Region::intersect(const IRect& r) {
  std::vector<IRect> out;
  for (const IRect& a : rects_) {
    IRect i = a.intersect(r);
    if (!i.empty()) out.push_back(i);
  }
  rects_.swap(out);
}

void Region::add(const Region& o) {
  for (const IRect& r : o.rects_) add(r);
}

void Region::subtract(const Region& o) {
  for (const IRect& r : o.rects_) subtract(r);
}

void Region::intersect(const Region& o) {
  std::vector<IRect> out;
  for (const IRect& a : rects_)
    for (const IRect& b : o.rects_) {
      IRect i = a.intersect(b);
      if (!i.empty()) out.push_back(i);
    }
  rects_.swap(out);
}

void Region::offset(int32_t dx, int32_t dy) {
  for (IRect& r : rects_) r = r.offset(dx, dy);
}

bool Region::equals(const Region& o) const {
  // The same area can be split into different rectangles, so the lists are not compared; the
  // regions are equal when neither has anything left after subtracting the other.
  Region a = *this;
  a.subtract(o);
  if (!a.empty()) return false;
  Region b = o;
  b.subtract(*this);
  return b.empty();
}

}  // namespace w16
