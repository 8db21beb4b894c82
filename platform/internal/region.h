// A region as a set of disjoint rectangles in 32-bit device coordinates,
// right and bottom edges exclusive. Used for clipping, update regions and
// visible areas.
#pragma once

#include <cstdint>
#include <vector>

namespace w16 {

struct IRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
  IRect intersect(const IRect& o) const;
  IRect offset(int32_t dx, int32_t dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  bool operator==(const IRect&) const = default;
};

class Region {
 public:
  Region() = default;
  explicit Region(const IRect& r) { add(r); }

  bool empty() const { return rects_.empty(); }
  const std::vector<IRect>& rects() const { return rects_; }
  IRect bounds() const;
  bool contains(int32_t x, int32_t y) const;
  bool intersects(const IRect& r) const;
  int64_t area() const;

  void clear() { rects_.clear(); }
  void add(const IRect& r);            // union with a rectangle
  void subtract(const IRect& r);
  void intersect(const IRect& r);
  void add(const Region& o);
  void subtract(const Region& o);
  void intersect(const Region& o);
  void offset(int32_t dx, int32_t dy);
  bool equals(const Region& o) const;  // same point set

 private:
  std::vector<IRect> rects_;
};

}  // namespace w16
