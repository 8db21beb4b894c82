// Lines and filled figures: MoveTo/LineTo, Polyline, Polygon, Rectangle,
// RoundRect, Ellipse, Arc, Pie and Chord, with the pen and brush of the DC.
#include <algorithm>
#include <cmath>

#include "gdi_impl.h"

namespace w16::gdi {

using Pt = std::pair<int32_t, int32_t>;

// Gives the pen as the drawing code wants it. With no pen or PS_NULL the paint keeps its default
// null state, which callers test before stroking; a width of zero or less becomes 1.
PenPaint realize_pen(DC* dc) {
  PenPaint p;
  Pen* pen = pen_of(dc->s.pen);
  if (!pen || pen->lp.lopnStyle == PS_NULL) return p;
  p.null = false;
  p.width = std::max<int>(1, pen->lp.lopnWidth.x);
  p.style = int(pen->lp.lopnStyle);
  // Must be read before the next line, which replaces the style by PS_SOLID. figure_parts needs
  // the flag to keep a wide outline within the box.
  p.inside_frame = p.style == PS_INSIDEFRAME;
  if (p.width > 1 || p.inside_frame) p.style = PS_SOLID;  // styles apply to 1-pixel pens only
  p.color = device_color(dc, pen->lp.lopnColor);
  return p;
}

// On/off run lengths of the cosmetic pen styles.
static const std::vector<int>& style_runs(int style) {
  // Even entries are drawn pixels and odd entries gaps. Every styled list has an even length, so
  // wrapping to entry 0 begins a drawn run again. The empty list means a solid line.
  static const std::vector<int> dash{18, 6}, dot{3, 3}, dashdot{9, 6, 3, 6}, dashdotdot{9, 3, 3, 3, 3, 3};
  static const std::vector<int> none;
  switch (style) {
    case PS_DASH: return dash;
    case PS_DOT: return dot;
    case PS_DASHDOT: return dashdot;
    case PS_DASHDOTDOT: return dashdotdot;
    default: return none;
  }
}

// Position within a pen's dash pattern. stroke_path shares one cursor between all segments of a
// thin path, so the pattern carries on around corners. runs must stay declared before left, whose
// initialiser reads it.
struct StyleCursor {
  const std::vector<int>& runs;
  size_t run = 0;
  int left;
  explicit StyleCursor(int style) : runs(style_runs(style)), left(runs.empty() ? 0 : runs[0]) {}
  // True when the next pixel is "on"; advances.
  bool next() {
    if (runs.empty()) return true;
    // The answer is taken before advancing, so PS_DASH gives 18 drawn pixels and the 18th call
    // moves on to the gap of 6.
    bool on = (run % 2) == 0;
    if (--left <= 0) {
      run = (run + 1) % runs.size();
      left = runs[run];
    }
    return on;
  }
  // Moves on by m pixels without drawing them.
  void skip(int64_t m) {
    if (runs.empty() || m <= 0) return;
    int64_t total = 0, pos = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
      if (i < run) pos += runs[i];
      total += runs[i];
    }
    // The position is turned into an offset from the pattern's start, moved, and wrapped. For
    // PS_DASH with 10 pixels left in the first run, skipping 20 gives 8 + 20 = 28, wrapped by 24
    // to 4, so 14 pixels of that run remain.
    pos = (pos + (runs[run] - left) + m) % total;
    for (run = 0; pos >= runs[run]; ++run) pos -= runs[run];
    left = runs[run] - static_cast<int>(pos);
  }
};

// Rows [lo, hi) of the clip bounds widened by `margin`: what a figure needs to
// generate, the rest being clipped away anyway.
struct RowLimit {
  int32_t lo, hi;
};
static RowLimit row_limit(DC* dc, int32_t margin) {
  const IRect& cb = clip_bounds(dc);
  // An empty range starting at 0 makes the row loops of the figures end before their first row.
  if (cb.empty()) return RowLimit{0, 0};
  return RowLimit{cb.top - margin, cb.bottom + margin};
}

// The first step i in [lo, hi) at which pred turns true (pred is false, then
// true, as i grows); hi when it never does.
template <typename Pred>
static int64_t first_step(int64_t lo, int64_t hi, Pred pred) {
  while (lo < hi) {
    // Halving is valid only because pred changes once. A true mid may itself be the answer, so it
    // stays in the range; a false one is excluded.
    const int64_t mid = lo + (hi - lo) / 2;
    if (pred(mid)) hi = mid;
    else lo = mid + 1;
  }
  return lo;
}

// A one-pixel line from a to b, b excluded (Bresenham). Only the steps whose
// pixels fall inside the clip bounds are stepped; the others are skipped in
// one move, the pen style advancing over them.
static void thin_line(DC* dc, Pt a, Pt b, const PenPaint& pen, StyleCursor& st, bool include_end) {
  int32_t x = a.first, y = a.second;
  int32_t dx = std::abs(b.first - x), dy = std::abs(b.second - y);
  int32_t sxs = x < b.first ? 1 : -1, sys = y < b.second ? 1 : -1;
  // From (0,0) to (5,2) there are 5 steps, drawing x 0 to 4. In a path the next segment draws the
  // shared vertex, so a raster operation such as XOR does not touch it twice.
  int32_t n = std::max(dx, dy) + (include_end ? 1 : 0);
  // Along the major axis the position moves one pixel a step; across it,
  // after i steps, by floor((2 minor i + major - 1) / (2 major)).
  const bool xmajor = dx >= dy;
  const int64_t major = xmajor ? dx : dy, minor = xmajor ? dy : dx;
  const int32_t m0 = xmajor ? x : y, c0 = xmajor ? y : x, ms = xmajor ? sxs : sys, cs = xmajor ? sys : sxs;
  // Closed form of the stepping loop below, so that it can start anywhere. With major 5 and minor
  // 2, steps 0 to 4 give offsets 0, 0, 1, 1, 2. A line of zero length has major 0 and must not
  // divide.
  auto across = [&](int64_t i) { return major ? (2 * minor * i + major - 1) / (2 * major) : 0; };
  const IRect& cb = clip_bounds(dc);
  const int64_t mlo = xmajor ? cb.left : cb.top, mhi = xmajor ? cb.right : cb.bottom;
  const int64_t clo = xmajor ? cb.top : cb.left, chi = xmajor ? cb.bottom : cb.right;
  int64_t lo = 0, hi = n;
  if (cb.empty()) {
    hi = 0;
  } else if (ms > 0) {
    lo = std::max<int64_t>(lo, mlo - m0);
    hi = std::min<int64_t>(hi, mhi - m0);
  } else {
    // Moving towards smaller coordinates, step i is at m0 - i, so the limits swap roles. From 10
    // with clip [2, 8), steps 3 to 8 remain, which are positions 7 down to 2.
    lo = std::max<int64_t>(lo, m0 - mhi + 1);
    hi = std::min<int64_t>(hi, m0 - mlo + 1);
  }
  if (lo < hi) {
    auto cpos = [&](int64_t i) { return c0 + cs * across(i); };
    // The offset across the line never decreases with i, so entering and leaving the clip are each
    // a single change that first_step can find. The second search starts at the entry step. For a
    // falling line the two bounds trade places.
    if (cs > 0) {
      lo = first_step(lo, hi, [&](int64_t i) { return cpos(i) >= clo; });
      hi = first_step(lo, hi, [&](int64_t i) { return cpos(i) >= chi; });
    } else {
      lo = first_step(lo, hi, [&](int64_t i) { return cpos(i) < chi; });
      hi = first_step(lo, hi, [&](int64_t i) { return cpos(i) < clo; });
    }
  }
  if (lo >= hi) {
    // A segment out of sight still uses up its share of the dash pattern; otherwise the dashes of
    // later segments would shift with the clip.
    st.skip(n);
    return;
  }
  st.skip(lo);
  const int64_t k = across(lo);
  if (xmajor) {
    x = static_cast<int32_t>(m0 + ms * lo);
    y = static_cast<int32_t>(c0 + cs * k);
  } else {
    y = static_cast<int32_t>(m0 + ms * lo);
    x = static_cast<int32_t>(c0 + cs * k);
  }
  // The Bresenham error as it would stand on reaching step lo: the initial value, plus 2 minor for
  // each step, less 2 major for each move across. For major 5, minor 2 and lo 2 it is 4 - 5 + 8 -
  // 10 = -3.
  const int64_t err_at = 2 * minor - major + 2 * minor * lo - 2 * major * k;
  // Taken before n is reduced to the visible steps; the cursor is moved on by this much at the
  // end.
  const int64_t skipped_after = n - hi;
  n = static_cast<int32_t>(hi - lo);
  uint32_t bk = device_color(dc, dc->s.bk);
  bool opaque_gaps = dc->s.bk_mode == OPAQUE;
  int rop = dc->s.rop2;
  // Only unstyled lines qualify, so returning without advancing the cursor loses nothing. Going
  // left from x 9 with n 4, the pixels are the span [6, 10).
  if (st.runs.empty() && (dx == 0 || dy == 0)) {
    // A solid horizontal or vertical line: one span or one column.
    if (dy == 0)
      span_rop2(dc, y, sxs > 0 ? x : x - n + 1, sxs > 0 ? x + n : x + 1, pen.color, rop);
    else
      column_rop2(dc, x, sys > 0 ? y : y - n + 1, sys > 0 ? y + n : y + 1, pen.color, rop);
    return;
  }
  // The steps left all lie inside the clip bounds: with one clip rectangle
  // every pixel is written without a test.
  const bool one_rect = clip_rects(dc).size() == 1;
  const bool copy = rop == R2_COPYPEN;
  Surface& surf = *dc->surface;
  auto put = [&](int32_t px, int32_t py, uint32_t c) {
    if (!one_rect) return pixel_rop2(dc, px, py, c, rop);
    uint32_t& d = surf.row(py)[px];
    d = copy ? c : rop2_apply(rop, c, d);
  };
  // Each call uses one step of the pen style, even when a gap stays unpainted because the
  // background is transparent. It must therefore run exactly once per pixel, in drawing order.
  auto plot = [&](int32_t px, int32_t py) {
    if (st.next())
      put(px, py, pen.color);
    else if (opaque_gaps)
      put(px, py, bk);
  };
  if (dx >= dy) {
    int64_t err = err_at;
    for (int32_t i = 0; i < n; ++i) {
      plot(x, y);
      if (err > 0) {
        y += sys;
        err -= 2 * dx;
      }
      err += 2 * dy;
      x += sxs;
    }
  } else {
    int64_t err = err_at;
    for (int32_t i = 0; i < n; ++i) {
      plot(x, y);
      if (err > 0) {
        x += sxs;
        err -= 2 * dy;
      }
      err += 2 * dx;
      y += sys;
    }
  }
  st.skip(skipped_after);
}

// Pixels whose centres lie within `r` of the segment a-b (a round-ended band).
// A centre exactly on the band's edge counts only on its top or left side, so
// a band of width 2r covers 2r pixels across: each sample point is nudged
// right and down by kNudge.
static void capsule(SpanSet& s, Pt a, Pt b, double r, RowLimit rows) {
  constexpr double kNudge = 1e-6;
  double ax = a.first + 0.5, ay = a.second + 0.5, bx = b.first + 0.5, by = b.second + 0.5;
  double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy, len = std::sqrt(len2);
  int32_t y0 = int32_t(std::floor(std::min(ay, by) - r)), y1 = int32_t(std::ceil(std::max(ay, by) + r));
  y0 = std::max(y0, rows.lo);
  y1 = std::min(y1, rows.hi - 1);
  for (int32_t y = y0; y <= y1; ++y) {
    double yc = y + 0.5 + kNudge;
    // The band is convex, so a row meets it in one interval. lo and hi collect the union of the
    // two end discs and the rectangle between them; they start inverted to mean no pixels.
    double lo = 1e300, hi = -1e300;
    auto disc = [&](double px, double py) {
      double d = yc - py;
      if (std::fabs(d) <= r) {
        double h = std::sqrt(r * r - d * d);
        lo = std::min(lo, px - h);
        hi = std::max(hi, px + h);
      }
    };
    disc(ax, ay);
    disc(bx, by);
    if (len > 0) {
      // Unit normal of the segment. The first constraint keeps the distance from the line within
      // r, the second keeps the projection between both ends. A segment of zero length has no
      // direction and is just a disc.
      double nx = -dy / len, ny = dx / len;
      // |(x - ax) nx + (yc - ay) ny| <= r and 0 <= (x - ax) dx + (yc - ay) dy <= len2
      double l = -1e300, h = 1e300;
      auto constrain = [&](double coef, double base, double mn, double mx) {
        // mn <= coef * x + base <= mx
        if (std::fabs(coef) < 1e-12) {
          if (base < mn || base > mx) l = 1e300, h = -1e300;
          return;
        }
        double p = (mn - base) / coef, q = (mx - base) / coef;
        // Dividing by a negative coefficient reverses the order of the limits.
        if (p > q) std::swap(p, q);
        l = std::max(l, p);
        h = std::min(h, q);
      };
      constrain(nx, -ax * nx + (yc - ay) * ny, -r, r);
      constrain(dx, -ax * dx + (yc - ay) * dy, 0, len2);
      if (l <= h) {
        lo = std::min(lo, l);
        hi = std::max(hi, h);
      }
    }
    if (lo > hi) continue;
    // Turns the interval into pixels whose nudged centres lie in it. A vertical band of width 2 at
    // x 5 spans 4.5 to 6.5, which gives pixels 4 and 5.
    int32_t x0 = int32_t(std::ceil(lo - 0.5 - kNudge)), x1 = int32_t(std::floor(hi - 0.5 - kNudge));
    if (x0 <= x1) s.add(y, x0, x1 + 1);
  }
}

// Thin pens draw each segment directly and leave out the last point of an open path. Wide pens
// first gather all segments into one SpanSet and fill it once, because the segments overlap at
// joints and painting them separately would apply rop2 there repeatedly. A single point is visible
// with a wide pen only.
void stroke_path(DC* dc, const std::vector<Pt>& pts, bool closed, const PenPaint& pen) {
  if (pen.null || pts.empty()) return;
  if (pen.width <= 1) {
    StyleCursor st(pen.style);
    for (size_t i = 0; i + 1 < pts.size(); ++i) thin_line(dc, pts[i], pts[i + 1], pen, st, false);
    if (closed && pts.size() > 1) thin_line(dc, pts.back(), pts.front(), pen, st, false);
    return;
  }
  SpanSet s;
  double r = pen.width / 2.0;
  const RowLimit rows = row_limit(dc, 0);
  if (pts.size() == 1) capsule(s, pts[0], pts[0], r, rows);
  for (size_t i = 0; i + 1 < pts.size(); ++i) capsule(s, pts[i], pts[i + 1], r, rows);
  // With two points the closing segment would only repeat the band already added.
  if (closed && pts.size() > 2) capsule(s, pts.back(), pts.front(), r, rows);
  s.normalize();
  fill_spans_color(dc, s, pen.color, dc->s.rop2);
}

// The spans of polygons' rows in [row_lo, row_hi), top to bottom and left to
// right along each row; within a row they neither overlap nor repeat.
template <typename Emit>
static void polygon_rows(const std::vector<std::vector<std::pair<double, double>>>& polys, bool winding,
                         int32_t row_lo, int32_t row_hi, Emit emit) {
  // An edge stored with y0 < y1; dir remembers whether it originally ran down (1) or up (-1),
  // which the winding rule sums.
  struct Edge {
    double x0, y0, x1, y1;
    int dir;
  };
  std::vector<Edge> edges;
  double ymin = 1e300, ymax = -1e300;
  for (const auto& poly : polys) {
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
      auto a = poly[i], b = poly[(i + 1) % n];
      // A horizontal edge separates no rows and would cause a division by zero when crossings are
      // computed.
      if (a.second == b.second) continue;
      int dir = a.second < b.second ? 1 : -1;
      if (a.second > b.second) std::swap(a, b);
      edges.push_back({a.first, a.second, b.first, b.second, dir});
      ymin = std::min(ymin, a.second);
      ymax = std::max(ymax, b.second);
    }
  }
  if (edges.empty()) return;
  std::vector<std::pair<double, int>> xs;
  const int32_t first = std::max<int32_t>(int32_t(std::floor(ymin)), row_lo);
  const int32_t last = std::min<int32_t>(int32_t(std::ceil(ymax)), row_hi - 1);
  for (int32_t y = first; y <= last; ++y) {
    double yc = y + 0.5;
    xs.clear();
    // The lower end is excluded, so a vertex shared by an upper and a lower edge counts as one
    // crossing, not two. Counting it twice would flip inside and outside for the rest of the row.
    for (const Edge& e : edges)
      if (yc >= e.y0 && yc < e.y1) xs.push_back({e.x0 + (yc - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir});
    if (xs.size() < 2) continue;
    std::sort(xs.begin(), xs.end());
    int wind = 0;
    // Each gap between neighbouring crossings is judged by itself: by the running sum of
    // directions under the winding rule, otherwise by parity, where gaps 0, 2, 4 are inside.
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      bool inside;
      if (winding) {
        wind += xs[i].second;
        inside = wind != 0;
      } else {
        inside = (i % 2) == 0;
      }
      if (!inside) continue;
      // A pixel belongs to the span when its centre is at or after the left crossing and before
      // the right one. Crossings 2.5 and 6.5 give [2, 6), and a following span starts at 6, so
      // neighbours neither overlap nor leave a hole.
      int32_t a = int32_t(std::ceil(xs[i].first - 0.5)), b = int32_t(std::ceil(xs[i + 1].first - 0.5));
      if (a < b) emit(y, a, b);
    }
  }
}

void fill_polygon_spans(const std::vector<std::vector<std::pair<double, double>>>& polys, bool winding,
                        SpanSet& out, int32_t row_lo, int32_t row_hi) {
  polygon_rows(polys, winding, row_lo, row_hi, [&](int32_t y, int32_t a, int32_t b) { out.add(y, a, b); });
  out.normalize();
}

// ---- Figures bounded by a box: rows of an ellipse, a rounded or a plain rectangle ----

struct Row {
  int32_t x0 = 1, x1 = 0;  // inclusive; empty when x0 > x1
  bool empty() const { return x0 > x1; }
};

// Rows of an ellipse inscribed in [l, r) x [t, b).
static Row ellipse_row(double l, double t, double r, double b, int32_t y) {
  Row out;
  double w = r - l, h = b - t;
  if (w <= 0 || h <= 0) return out;
  double cx = l + w / 2, cy = t + h / 2;
  // Height of the row's centre scaled so that the ellipse reaches from -1 to 1. In a 4 by 4 box
  // row 0 gives -0.75, a half width of about 1.32 and pixels 1 to 2; row 1 gives pixels 0 to 3.
  double dy = (y + 0.5 - cy) / (h / 2);
  if (std::fabs(dy) > 1) return out;
  double half = (w / 2) * std::sqrt(std::max(0.0, 1 - dy * dy));
  // The tiny tolerance keeps centres lying exactly on the curve from being lost to rounding.
  out.x0 = int32_t(std::ceil(cx - half - 0.5 - 1e-9));
  out.x1 = int32_t(std::floor(cx + half - 0.5 + 1e-9));
  return out;
}

enum class Shape { Rect, Ellipse, Round };

// A shape in a half-open box that can report the single run of pixels it covers in a row. Rows
// outside the box come back empty, and figure_parts relies on that to find the first and last
// rows. ew and eh matter to Shape::Round alone.
struct Figure {
  Shape shape;
  int32_t l, t, r, b;
  int32_t ew = 0, eh = 0;
  Row row(int32_t y) const {
    Row out;
    if (y < t || y >= b || r <= l) return out;
    switch (shape) {
      case Shape::Rect: out.x0 = l, out.x1 = r - 1; return out;
      case Shape::Ellipse: return ellipse_row(l, t, r, b, y);
      case Shape::Round: {
        // The corner ellipse may not exceed the box. Below 2 pixels either way there is no curve
        // left to draw, so the row is that of a plain rectangle.
        int32_t w = std::min(ew, r - l), h = std::min(eh, b - t);
        if (w < 2 || h < 2) {
          out.x0 = l, out.x1 = r - 1;
          return out;
        }
        Row e;
        if (y < t + h / 2)
          e = ellipse_row(l, t, l + w, t + h, y);
        else if (y >= b - h / 2)
          e = ellipse_row(l, b - h, l + w, b, y);
        else {
          out.x0 = l, out.x1 = r - 1;
          return out;
        }
        if (e.empty()) return e;
        out.x0 = e.x0;
        // Only the left corner is computed; the right end mirrors its inset. With l 0, r 20 and a
        // left end of 3, the row ends at 19 - 3 = 16.
        out.x1 = (r - 1) - (e.x0 - l);
        return out;
      }
    }
    return out;
  }
  // Moves all four sides inward by d and shrinks the corner ellipse to match; a negative d grows
  // the figure.
  Figure deflate(int32_t d) const {
    Figure f = *this;
    f.l += d, f.t += d, f.r -= d, f.b -= d;
    f.ew = std::max(0, ew - 2 * d), f.eh = std::max(0, eh - 2 * d);
    return f;
  }
};

// Outline and interior of a figure for the pen of the DC.
struct Parts {
  SpanSet outline, interior;
};

// Only the rows inside `rows` are made: the others would be clipped away.
static Parts figure_parts(const Figure& box, const PenPaint& pen, RowLimit rows) {
  Parts p;
  if (pen.null) {
    // Without a pen the figure is one pixel smaller in width and height.
    Figure f = box;
    f.r -= 1, f.b -= 1;
    if (f.shape == Shape::Round) f.ew = std::max(0, f.ew - 1), f.eh = std::max(0, f.eh - 1);
    for (int32_t y = std::max(f.t, rows.lo); y < std::min(f.b, rows.hi); ++y) {
      Row r = f.row(y);
      if (!r.empty()) p.interior.add(y, r.x0, r.x1 + 1);
    }
    return p;
  }
  if (pen.width <= 1) {
    for (int32_t y = std::max(box.t, rows.lo); y < std::min(box.b, rows.hi); ++y) {
      // A pixel is interior only if its left, right, upper and lower neighbours are in the figure
      // too. In a 4 by 4 ellipse row 1 covers 0 to 3 but row 0 only 1 to 2, so pixels 0 and 3 are
      // outline. The neighbouring rows are asked of the figure, not of the clip range, so clipping
      // creates no false edges.
      Row r = box.row(y), up = box.row(y - 1), dn = box.row(y + 1);
      if (r.empty()) continue;
      int32_t in0 = r.x0 + 1, in1 = r.x1 - 1;
      if (up.empty() || dn.empty()) {
        in0 = r.x1 + 1, in1 = r.x1;  // nothing inside on the first and last rows
      } else {
        in0 = std::max({in0, up.x0, dn.x0});
        in1 = std::min({in1, up.x1, dn.x1});
      }
      if (in0 > in1) {
        p.outline.add(y, r.x0, r.x1 + 1);
      } else {
        p.outline.add(y, r.x0, in0);
        p.outline.add(y, in1 + 1, r.x1 + 1);
        p.interior.add(y, in0, in1 + 1);
      }
    }
    return p;
  }
  int32_t w = pen.width;
  // A wide outline straddles the box edge: width 5 reaches 2 pixels outward and 3 inward, width 4
  // reaches 1 and 3. With inside_frame all of it goes inward.
  Figure outer = pen.inside_frame ? box : box.deflate(-((w - 1) / 2));
  Figure inner = outer.deflate(w);
  for (int32_t y = std::max(outer.t, rows.lo); y < std::min(outer.b, rows.hi); ++y) {
    Row r = outer.row(y);
    if (r.empty()) continue;
    Row in = inner.row(y);
    // Rows of the top and bottom border have no interior, nor does any row when the pen is thick
    // enough to fill the whole figure.
    if (in.empty()) {
      p.outline.add(y, r.x0, r.x1 + 1);
    } else {
      p.outline.add(y, r.x0, in.x0);
      p.outline.add(y, in.x1 + 1, r.x1 + 1);
      p.interior.add(y, in.x0, in.x1 + 1);
    }
  }
  return p;
}

static Figure make_figure(DC* dc, Shape shape, int l, int t, int r, int b, int ew = 0, int eh = 0) {
  int32_t x0 = sx(dc, l), x1 = sx(dc, r), y0 = sy(dc, t), y1 = sy(dc, b);
  // Corners are ordered after conversion, so swapped arguments or an axis that the conversion
  // reverses still give a proper box.
  Figure f{shape, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), std::abs(ew), std::abs(eh)};
  return f;
}

// Draws a closed figure with the DC's brush and pen. Outline and interior share no pixel, so rop2
// is applied once to each.
static void draw_figure(DC* dc, const Figure& f) {
  PenPaint pen = realize_pen(dc);
  Parts parts = figure_parts(f, pen, row_limit(dc, 0));
  BrushPaint brush = realize_brush(dc, dc->s.brush);
  fill_spans_brush(dc, parts.interior, brush, dc->s.rop2);
  if (!pen.null) fill_spans_color(dc, parts.outline, pen.color, dc->s.rop2);
}

// ---- Arcs ----

enum class ArcKind { Arc, Pie, Chord };

static void draw_arc(DC* dc, ArcKind kind, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  Figure f = make_figure(dc, Shape::Ellipse, l, t, r, b);
  if (f.r - f.l < 1 || f.b - f.t < 1) return;
  double cx = (f.l + f.r) / 2.0, cy = (f.t + f.b) / 2.0;
  double sxp = sx(dc, xs) + 0.5, syp = sy(dc, ys) + 0.5, exp_ = sx(dc, xe) + 0.5, eyp = sy(dc, ye) + 0.5;
  // Surface y grows downward, so it is negated to make angles increase anticlockwise on screen.
  double a0 = std::atan2(-(syp - cy), sxp - cx), a1 = std::atan2(-(eyp - cy), exp_ - cx);
  const double two_pi = 2 * M_PI;
  // Adding two full turns keeps the operand of fmod positive. A start straight up and an end to
  // the right give 3.5 pi, reduced to 1.5 pi: three quarters of a turn, anticlockwise. Equal
  // directions give zero, which is taken as the full ellipse.
  double sweep = std::fmod(a1 - a0 + 2 * two_pi, two_pi);
  bool full = sweep < 1e-12;
  auto in_range = [&](int32_t x, int32_t y) {
    if (full) return true;
    double a = std::atan2(-(y + 0.5 - cy), x + 0.5 - cx);
    return std::fmod(a - a0 + 2 * two_pi, two_pi) <= sweep + 1e-9;
  };
  // Where a radial meets the ellipse through the pixel centres.
  double ra = (f.r - f.l) / 2.0 - 0.5, rb = (f.b - f.t) / 2.0 - 0.5;
  auto on_ellipse = [&](double px, double py) -> Pt {
    double dx = px - cx, dy = py - cy;
    // k tells how many times farther out the point lies than the ellipse along the same ray, so
    // dividing by it lands on the curve: with ra 5, a point 10 to the right has k 2 and moves to
    // 5. A point at the centre has no direction and yields the centre pixel.
    double k = std::sqrt((ra > 0 ? dx * dx / (ra * ra) : 0) + (rb > 0 ? dy * dy / (rb * rb) : 0));
    if (k < 1e-12) return {int32_t(std::floor(cx)), int32_t(std::floor(cy))};
    return {int32_t(std::floor(cx + dx / k)), int32_t(std::floor(cy + dy / k))};
  };
  Pt ps = on_ellipse(sxp, syp), pe = on_ellipse(exp_, eyp);
  Pt centre{int32_t(std::floor(cx)), int32_t(std::floor(cy))};
  PenPaint pen = realize_pen(dc);
  PenPaint outline_pen = pen;
  if (outline_pen.null) outline_pen.width = 1;
  Parts parts = figure_parts(f, kind == ArcKind::Arc && pen.null ? outline_pen : pen, row_limit(dc, 0));
  // Tests pixels one by one, so only inside the clip.
  const IRect& cb = clip_bounds(dc);
  auto filter = [&](const SpanSet& in, auto keep) {
    SpanSet out;
    for (size_t i = 0; i < in.rows.size(); ++i) {
      int32_t y = in.top + int32_t(i);
      if (y < cb.top || y >= cb.bottom) continue;
      for (auto& span : in.rows[i]) {
        std::pair<int32_t, int32_t> sp{std::max(span.first, cb.left), std::min(span.second, cb.right)};
        if (sp.first >= sp.second) continue;
        int32_t run = sp.first;
        // The loop goes one past the span so that its last run is closed as well; keep is not
        // called for that extra position.
        for (int32_t x = sp.first; x <= sp.second; ++x) {
          bool k = x < sp.second && keep(x, y);
          if (!k) {
            if (x > run) out.add(y, run, x);
            run = x + 1;
          }
        }
      }
    }
    return out;
  };
  if (kind != ArcKind::Arc) {
    SpanSet inside;
    if (kind == ArcKind::Pie) {
      inside = filter(parts.interior, in_range);
    } else {
      // The sign of the cross product tells the side of the line from ps to pe. With y upward, a
      // start at (5,0) and an end at (0,5) give -10 for a point near (3.5,3.5), so values up to
      // zero select the side of the anticlockwise arc.
      double ux = pe.first - ps.first, uy = -(pe.second - ps.second);
      inside = filter(parts.interior, [&](int32_t x, int32_t y) {
        double vx = x - ps.first, vy = -(y - ps.second);
        if (full) return true;
        return ux * vy - uy * vx <= 0;
      });
    }
    fill_spans_brush(dc, inside, realize_brush(dc, dc->s.brush), dc->s.rop2);
  }
  if (pen.null) return;
  SpanSet arc = filter(parts.outline, in_range);
  fill_spans_color(dc, arc, pen.color, dc->s.rop2);
  // A full ellipse gets no radials or chord. The pie's radials form one path through the centre,
  // so a dashed pen continues from one to the other.
  if (kind == ArcKind::Pie && !full) {
    stroke_path(dc, {ps, centre, pe}, false, pen);
  } else if (kind == ArcKind::Chord && !full) {
    stroke_path(dc, {ps, pe}, false, pen);
  }
}

static std::vector<Pt> surface_points(DC* dc, const POINT* points, int count) {
  std::vector<Pt> pts;
  // count must not be negative, since the cast would make it enormous. Polyline and PolyPolygon
  // require at least 2 beforehand.
  pts.reserve(size_t(count));
  for (int i = 0; i < count; ++i) pts.push_back({sx(dc, points[i].x), sy(dc, points[i].y)});
  return pts;
}

}  // namespace w16::gdi

using namespace w16;
using namespace w16::gdi;

// Packs two signed 16-bit values, x in the low word and y in the high word: (-1, 2) becomes
// 0x0002FFFF. The inner casts stop the sign of x from spilling into y.
static DWORD pack(int32_t x, int32_t y) { return DWORD(uint16_t(int16_t(x))) | (DWORD(uint16_t(int16_t(y))) << 16); }

extern "C" {

// The position is stored as passed in and converted only when a line is drawn. A result of 0 can
// mean either position (0, 0) or no DC.
DWORD MoveTo(HDC hdc, int x, int y) {
  DC* dc = dc_of(hdc);
  if (!dc) return 0;
  DWORD prev = pack(dc->s.cur_x, dc->s.cur_y);
  dc->s.cur_x = x;
  dc->s.cur_y = y;
  return prev;
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous) {
  DC* dc = dc_of(hdc);
  if (!dc) return FALSE;
  if (previous) *previous = POINT{int16_t(dc->s.cur_x), int16_t(dc->s.cur_y)};
  dc->s.cur_x = x;
  dc->s.cur_y = y;
  return TRUE;
}

DWORD GetCurrentPosition(HDC hdc) {
  DC* dc = dc_of(hdc);
  if (!dc) return 0;
  return pack(dc->s.cur_x, dc->s.cur_y);
}

BOOL LineTo(HDC hdc, int x, int y) {
  DC* dc = dc_of(hdc);
  if (!dc) return FALSE;
  // With a thin pen the target pixel is left undrawn, and the next LineTo starts on it. Each call
  // begins the dash pattern anew, unlike the segments of one Polyline.
  stroke_path(dc, {{sx(dc, dc->s.cur_x), sy(dc, dc->s.cur_y)}, {sx(dc, x), sy(dc, y)}}, false, realize_pen(dc));
  dc->s.cur_x = x;
  dc->s.cur_y = y;
  return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
  DC* dc = dc_of(hdc);
  if (!dc || !points || count < 2) return FALSE;
  stroke_path(dc, surface_points(dc, points, count), false, realize_pen(dc));
  return TRUE;
}

BOOL PolyPolygon(HDC hdc, const POINT* points, const int* counts, int polygons) {
  DC* dc = dc_of(hdc);
  if (!dc || !points || !counts || polygons <= 0) return FALSE;
  // Polygons wholly outside the clip (by their points' box, widened by the pen)
  // draw nothing.
  {
    const IRect& cb = clip_bounds(dc);
    // The whole pen width plus one is more than the half width a stroke reaches beyond its points,
    // so nothing visible is rejected.
    const int32_t margin = realize_pen(dc).width + 1;
    int64_t l = INT64_MAX, t = INT64_MAX, r = INT64_MIN, b = INT64_MIN;
    const POINT* q = points;
    for (int i = 0; i < polygons; ++i) {
      // Checked for every polygon that the loop reaches before its points are read, so a bad count
      // fails the call before anything is painted.
      if (counts[i] < 2) return FALSE;
      for (int k = 0; k < counts[i]; ++k, ++q) {
        const int64_t x = sx(dc, q->x), y = sy(dc, q->y);
        l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
      }
    }
    if (cb.empty() || r + margin < cb.left || l - margin >= cb.right || b + margin < cb.top || t - margin >= cb.bottom)
      return TRUE;
  }
  std::vector<std::vector<std::pair<double, double>>> polys;
  std::vector<std::vector<Pt>> outlines;
  const POINT* p = points;
  for (int i = 0; i < polygons; ++i) {
    if (counts[i] < 2) return FALSE;
    std::vector<Pt> pts = surface_points(dc, p, counts[i]);
    std::vector<std::pair<double, double>> poly;
    // Vertices sit at pixel centres, the same places the strokes run through, so fill and outline
    // line up.
    for (auto& q : pts) poly.push_back({q.first + 0.5, q.second + 0.5});
    polys.push_back(std::move(poly));
    outlines.push_back(std::move(pts));
    p += counts[i];
  }
  const RowLimit rows = row_limit(dc, 0);
  const BrushPaint brush = realize_brush(dc, dc->s.brush);
  const int rop2 = dc->s.rop2;
  // All polygons go into one scan, so they combine under the fill mode: without WINDING, a polygon
  // inside another cuts a hole. Spans are painted as they are found, which works because those of
  // a row do not overlap.
  polygon_rows(polys, dc->s.fill_mode == WINDING, rows.lo, rows.hi,
               [&](int32_t y, int32_t a, int32_t b) { span_brush(dc, y, a, b, brush, rop2); });
  PenPaint pen = realize_pen(dc);
  // Stroked after the fill so that the pen lies over the brush along the edges. Each outline is
  // closed here, so callers need not repeat the first point.
  for (auto& o : outlines) stroke_path(dc, o, true, pen);
  return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* points, int count) {
  int counts[1] = {count};
  return PolyPolygon(hdc, points, counts, 1);
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  DC* dc = dc_of(hdc);
  if (!dc) return FALSE;
  draw_figure(dc, make_figure(dc, Shape::Rect, left, top, right, bottom));
  return TRUE;
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int ew, int eh) {
  DC* dc = dc_of(hdc);
  if (!dc) return FALSE;
  draw_figure(dc, make_figure(dc, Shape::Round, left, top, right, bottom, ew, eh));
  return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  DC* dc = dc_of(hdc);
  if (!dc) return FALSE;
  draw_figure(dc, make_figure(dc, Shape::Ellipse, left, top, right, bottom));
  return TRUE;
}

// The box defines the ellipse; (xs, ys) and (xe, ye) only give directions from its centre and need
// not lie on the curve. Pie and Chord take them the same way.
BOOL Arc(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  DC* dc = dc_of(hdc);
  if (!dc) return FALSE;
  draw_arc(dc, ArcKind::Arc, l, t, r, b, xs, ys, xe, ye);
  return TRUE;
}

BOOL Pie(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  DC* dc = dc_of(hdc);
  if (!dc) return FALSE;
  draw_arc(dc, ArcKind::Pie, l, t, r, b, xs, ys, xe, ye);
  return TRUE;
}

BOOL Chord(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  DC* dc = dc_of(hdc);
  if (!dc) return FALSE;
  draw_arc(dc, ArcKind::Chord, l, t, r, b, xs, ys, xe, ye);
  return TRUE;
}

}  // extern "C"
