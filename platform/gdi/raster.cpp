// Span filling with brushes and ROP2 modes; the rectangle calls (FillRect,
// FrameRect, InvertRect, DrawFocusRect, PatBlt), pixels and region painting.
#include <algorithm>
#include <cwchar>

#include "gdi_impl.h"

namespace w16::gdi {

// Paints rectangles, spans, pixels and regions onto a DC's surface within its clip rectangles. The
// exported calls resolve their handles, map logical coordinates to the surface, and mostly go
// through realize_brush and then rect_rop3; line and shape code can use the span and column
// functions instead. Raster operations are reduced to a BitOp before the pixel loops, so the loops
// need not know the mode. The span and column loops stop early at the first clip rectangle that
// lies too low, so the clip list must be ordered by top.
static const uint8_t kHatch[6][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},  // HS_HORIZONTAL
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // HS_VERTICAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // HS_FDIAGONAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // HS_BDIAGONAL
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},  // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // HS_DIAGCROSS
};

// Turns a brush into a snapshot in device colours, valid for the DC's present colours, background
// mode and origins; realize it again after any of them changes. An unknown handle or a BS_NULL
// brush returns before null is cleared, which makes the painters skip it.
BrushPaint realize_brush(DC* dc, HBRUSH h) {
  BrushPaint p;
  Brush* b = brush_of(h);
  if (!b || b->style == BS_NULL) return p;
  bool mono = dc->surface && dc->surface->bpp == 1;
  p.null = false;
  // The tile is anchored in surface coordinates at the DC's origin plus its brush origin, so
  // adjoining fills line up.
  p.org_x = dc->ox + dc->s.brush_x;
  p.org_y = dc->oy + dc->s.brush_y;
  switch (b->style) {
    case BS_SOLID: {
      p.solid = true;
      COLORREF c = b->sys_index >= 0 ? sys_color(b->sys_index) : b->color;
      p.color = device_color(dc, c);
      break;
    }
    case BS_HATCHED: {
      uint32_t fg = device_color(dc, b->color), bg = device_color(dc, dc->s.bk);
      // With a transparent background the gaps between hatch lines must keep the pixels below;
      // opaque marks the tile pixels that belong to a line.
      p.masked = dc->s.bk_mode == TRANSPARENT;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
          // The high bit is the leftmost column: row 0 of HS_FDIAGONAL is 0x80 and sets x = 0, row
          // 7 is 0x01 and sets x = 7, so the line falls to the right.
          bool on = kHatch[b->hatch][y] & (0x80 >> x);
          p.tile[y * 8 + x] = on ? fg : bg;
          p.opaque[y * 8 + x] = on ? 1 : 0;
        }
      break;
    }
    case BS_PATTERN: {
      uint32_t fg = device_color(dc, dc->s.text), bg = device_color(dc, dc->s.bk);
      for (int i = 0; i < 64; ++i) {
        uint32_t v = b->pattern[i];
        // On a colour surface, set bits of a monochrome pattern take the background colour and
        // clear bits the text colour. A colour pattern on a monochrome surface is reduced instead;
        // when both sides match, the values pass unchanged.
        if (b->mono_pattern && !mono)
          v = v ? bg : fg;
        else if (!b->mono_pattern && mono)
          v = to_mono(v);
        p.tile[i] = v;
      }
      break;
    }
    default: p.null = true; break;
  }
  return p;
}

// Every raster operation here is bitwise: for a fixed pattern colour p the result
// is f0 where the destination bit is 0 and f1 where it is 1, that is
// f0 ^ (d & (f0 ^ f1)). A row is then one fill (when f0 == f1) or one loop that
// the compiler vectorises, whatever the operation.
struct BitOp {
  // fx marks the bits whose result depends on the destination. In one byte, XOR with 0x0F gives f0
  // = 0x0F and fx = 0xFF, so a destination of 0x3C becomes 0x0F ^ 0x3C = 0x33.
  uint32_t f0 = 0, fx = 0;
  static BitOp rop2(int mode, uint32_t p) {
    uint32_t a = rop2_apply(mode, p, 0), b = rop2_apply(mode, p, kWhite);
    return BitOp{a, a ^ b};
  }
  // The source operand is fixed at 0, since the callers here have a pattern and a destination but
  // no source.
  static BitOp rop3(unsigned index, uint32_t p) {
    uint32_t a = rop3_apply(index, p, 0, 0), b = rop3_apply(index, p, 0, kWhite);
    return BitOp{a, a ^ b};
  }
  static BitOp keep() { return BitOp{0, ~0u}; }  // leaves the pixel as it is
};

void fill_row(uint32_t* p, int32_t n, uint32_t v) {
  // A negative count would turn into a huge size_t below.
  if (n <= 0) return;
  if constexpr (sizeof(wchar_t) == sizeof(uint32_t))
    std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(v), size_t(n));
  else
    std::fill(p, p + n, v);
}

static void apply_row(uint32_t* p, int32_t n, BitOp op) {
  // With fx at 0 the old pixel has no influence, so the row need not be read.
  if (op.fx == 0) return fill_row(p, n, op.f0);
  const uint32_t f0 = op.f0, fx = op.fx;
  for (int32_t i = 0; i < n; ++i) p[i] = f0 ^ (p[i] & fx);
}

// A row of a tiled brush: the operation of each of the eight tile columns.
static void apply_row_tiled(uint32_t* p, int32_t x0, int32_t n, const BitOp ops[8], int org_x) {
  // The mask also wraps a start left of the origin: x0 = 3 with org_x = 5 gives -2 & 7 = 6, the
  // column that ends just before the origin.
  int j = (x0 - org_x) & 7;
  for (int32_t i = 0; i < n; ++i, j = (j + 1) & 7) p[i] = ops[j].f0 ^ (p[i] & ops[j].fx);
}

// Paints x0 up to but not including x1. The test against the clip bounds comes first, so spans
// that cannot show cost neither a BitOp nor a row lookup. With copy set, color is written as it is
// and rop2 is ignored.
static void span_op(DC* dc, int32_t y, int32_t x0, int32_t x1, uint32_t color, int rop2, bool copy) {
  if (x1 <= x0 || !dc->surface) return;
  const IRect& cb = clip_bounds(dc);
  if (y < cb.top || y >= cb.bottom || x1 <= cb.left || x0 >= cb.right) return;
  const BitOp op = copy ? BitOp{} : BitOp::rop2(rop2, color);
  uint32_t* row = dc->surface->row(y);
  for (const IRect& r : clip_rects(dc)) {
    // Later rectangles start at this top or lower, so none of them can hold y.
    if (y < r.top) break;
    if (y >= r.bottom) continue;
    int32_t a = std::max(x0, r.left), b = std::min(x1, r.right);
    if (a >= b) continue;
    if (copy)
      fill_row(row + a, b - a, color);
    else
      apply_row(row + a, b - a, op);
  }
}

void span_rop2(DC* dc, int32_t y, int32_t x0, int32_t x1, uint32_t color, int rop2) {
  span_op(dc, y, x0, x1, color, rop2, rop2 == R2_COPYPEN);
}

void column_rop2(DC* dc, int32_t x, int32_t y0, int32_t y1, uint32_t color, int rop2) {
  if (y1 <= y0 || !dc->surface) return;
  const IRect& cb = clip_bounds(dc);
  if (x < cb.left || x >= cb.right || y1 <= cb.top || y0 >= cb.bottom) return;
  const bool copy = rop2 == R2_COPYPEN;
  const BitOp op = copy ? BitOp{} : BitOp::rop2(rop2, color);
  Surface& s = *dc->surface;
  // Stepping down by the width assumes that rows follow each other without padding.
  const size_t stride = size_t(s.width);
  for (const IRect& r : clip_rects(dc)) {
    if (r.top >= y1) break;
    if (x < r.left || x >= r.right) continue;
    // A rectangle that ends above y0 gives b <= a, and the loop below does not run.
    int32_t a = std::max(y0, r.top), b = std::min(y1, r.bottom);
    uint32_t* p = s.row(a) + x;
    for (int32_t y = a; y < b; ++y, p += stride) *p = copy ? color : op.f0 ^ (*p & op.fx);
  }
}

void pixel_rop2(DC* dc, int32_t x, int32_t y, uint32_t color, int rop2) { span_rop2(dc, y, x, x + 1, color, rop2); }

void span_brush(DC* dc, int32_t y, int32_t x0, int32_t x1, const BrushPaint& b, int rop2) {
  if (b.null) return;
  if (b.solid) return span_rop2(dc, y, x0, x1, b.color, rop2);
  if (x1 <= x0 || !dc->surface) return;
  BitOp ops[8];
  // Entry i belongs to column org_x + i, the numbering apply_row_tiled uses. The row's eight
  // operations are worked out once, however many clip rectangles it crosses.
  for (int i = 0; i < 8; ++i) {
    int32_t x = b.org_x + i;
    ops[i] = b.covers(x, y) ? BitOp::rop2(rop2, b.at(x, y)) : BitOp::keep();
  }
  uint32_t* row = dc->surface->row(y);
  for (const IRect& r : clip_rects(dc)) {
    if (y < r.top) break;
    if (y >= r.bottom) continue;
    int32_t a = std::max(x0, r.left), e = std::min(x1, r.right);
    if (a < e) apply_row_tiled(row + a, a, e - a, ops, b.org_x);
  }
}

// Fills q, in surface coordinates, with the ternary operation whose 8-bit index is rop. The form
// is chosen once: plain copy, one operation for whole rows, or a tiled row.
void rect_rop3(DC* dc, const IRect& q, const BrushPaint& b, unsigned rop) {
  if (!dc->surface || q.empty()) return;
  Surface& s = *dc->surface;
  // The high half of the index holds the results for a pattern bit of 1, the low half those for 0;
  // equal halves mean the pattern has no effect. 0xF0 compares 15 with 0 and needs the brush, 0x55
  // compares 5 with 5 and does not.
  bool uses_pat = ((rop >> 4) & 0x0F) != (rop & 0x0F);
  if (b.null && uses_pat) return;
  // Whole-row forms: one value, or one operation on the destination.
  const bool tiled = uses_pat && !b.solid;
  const bool copy = rop == 0xF0 && b.solid;  // the brush colour as it is
  const BitOp op = copy ? BitOp{} : BitOp::rop3(rop, uses_pat ? b.color : 0);
  for (const IRect& c : clip_rects(dc)) {
    IRect r = c.intersect(q);
    if (r.empty()) continue;
    for (int32_t y = r.top; y < r.bottom; ++y) {
      uint32_t* row = s.row(y) + r.left;
      if (copy) {
        fill_row(row, r.right - r.left, b.color);
      } else if (!tiled) {
        apply_row(row, r.right - r.left, op);
      } else {
        // The tile changes with y, so the eight operations are rebuilt for each row.
        BitOp ops[8];
        for (int i = 0; i < 8; ++i) {
          int32_t x = b.org_x + i;
          if (!b.covers(x, y))
            ops[i] = BitOp::keep();
          else
            ops[i] = rop == 0xF0 ? BitOp{b.at(x, y), 0} : BitOp::rop3(rop, b.at(x, y));
        }
        apply_row_tiled(row, r.left, r.right - r.left, ops, b.org_x);
      }
    }
  }
}

// rows[k] holds the spans of line top + k, in the order added; empty spans are dropped.
void SpanSet::add(int32_t y, int32_t x0, int32_t x1) {
  if (x1 <= x0) return;
  if (rows.empty()) {
    top = y;
    rows.resize(1);
  }
  if (y < top) {
    // Growing upwards shifts the rows: with top = 10, adding y = 7 inserts three rows in front and
    // makes top 7.
    rows.insert(rows.begin(), size_t(top - y), {});
    top = y;
  }
  if (size_t(y - top) >= rows.size()) rows.resize(size_t(y - top) + 1);
  rows[size_t(y - top)].push_back({x0, x1});
}

// Sorts each row and joins spans that overlap or touch: 0-5, 5-8 and 10-12 become 0-8 and 10-12.
// Without this, a mode such as XOR would hit a shared pixel twice and undo itself.
void SpanSet::normalize() {
  for (auto& row : rows) {
    if (row.size() < 2) continue;
    std::sort(row.begin(), row.end());
    std::vector<std::pair<int32_t, int32_t>> out;
    for (auto& sp : row) {
      if (!out.empty() && sp.first <= out.back().second)
        out.back().second = std::max(out.back().second, sp.second);
      else
        out.push_back(sp);
    }
    row.swap(out);
  }
}

// Spans are drawn as they stand, so call normalize first if they may overlap and the mode reads
// the destination.
void fill_spans_brush(DC* dc, const SpanSet& s, const BrushPaint& b, int rop2) {
  for (size_t i = 0; i < s.rows.size(); ++i)
    for (auto& sp : s.rows[i]) span_brush(dc, s.top + int32_t(i), sp.first, sp.second, b, rop2);
}

void fill_spans_color(DC* dc, const SpanSet& s, uint32_t color, int rop2) {
  for (size_t i = 0; i < s.rows.size(); ++i)
    for (auto& sp : s.rows[i]) span_rop2(dc, s.top + int32_t(i), sp.first, sp.second, color, rop2);
}

// A logical rectangle in surface coordinates, normalised.
static IRect surf_rect(DC* dc, int32_t l, int32_t t, int32_t r, int32_t b) {
  int32_t x0 = sx(dc, l), x1 = sx(dc, r), y0 = sy(dc, t), y1 = sy(dc, b);
  return IRect{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

// Region rectangles are in logical coordinates, so each is mapped on its own.
static void region_rects(DC* dc, const Region& rgn, std::vector<IRect>& out) {
  for (const IRect& r : rgn.rects()) out.push_back(surf_rect(dc, r.left, r.top, r.right, r.bottom));
}

}  // namespace w16::gdi

using namespace w16;
using namespace w16::gdi;

extern "C" {

// A value that resolves to a real brush is used as such; only otherwise is it tried as a colour
// index. An empty rectangle counts as success and paints nothing.
int FillRect(HDC hdc, const RECT* rc, HBRUSH brush) {
  DC* dc = dc_of(hdc);
  if (!dc || !rc) return 0;
  // A system colour index + 1 stands for that colour's brush, as in window classes.
  if (brush >= 1 && brush <= COLOR_BTNHIGHLIGHT + 1 && !brush_of(brush)) brush = sys_brush(brush - 1);
  if (!brush_of(brush)) return 0;
  if (rc->right <= rc->left || rc->bottom <= rc->top) return 1;
  IRect r = surf_rect(dc, rc->left, rc->top, rc->right, rc->bottom);
  rect_rop3(dc, r, realize_brush(dc, brush), 0xF0);
  return 1;
}

// The edges are one surface pixel thick. The sides run from top + 1 to bottom - 1, leaving the
// corners to the horizontal edges; at a height of 1 or 2 they are empty and rect_rop3 ignores
// them.
int FrameRect(HDC hdc, const RECT* rc, HBRUSH brush) {
  DC* dc = dc_of(hdc);
  if (!dc || !rc || !brush_of(brush)) return 0;
  if (rc->right <= rc->left || rc->bottom <= rc->top) return 1;
  IRect r = surf_rect(dc, rc->left, rc->top, rc->right, rc->bottom);
  BrushPaint b = realize_brush(dc, brush);
  rect_rop3(dc, {r.left, r.top, r.right, r.top + 1}, b, 0xF0);
  if (r.bottom - 1 > r.top) rect_rop3(dc, {r.left, r.bottom - 1, r.right, r.bottom}, b, 0xF0);
  rect_rop3(dc, {r.left, r.top + 1, r.left + 1, r.bottom - 1}, b, 0xF0);
  if (r.right - 1 > r.left) rect_rop3(dc, {r.right - 1, r.top + 1, r.right, r.bottom - 1}, b, 0xF0);
  return 1;
}

void InvertRect(HDC hdc, const RECT* rc) {
  DC* dc = dc_of(hdc);
  if (!dc || !rc) return;
  if (rc->right <= rc->left || rc->bottom <= rc->top) return;
  // Operation 0x55 inverts the destination without using the pattern, so an empty BrushPaint will
  // do.
  rect_rop3(dc, surf_rect(dc, rc->left, rc->top, rc->right, rc->bottom), BrushPaint(), 0x55);
}

void DrawFocusRect(HDC hdc, const RECT* rc) {
  DC* dc = dc_of(hdc);
  if (!dc || !rc || !dc->surface) return;
  if (rc->right <= rc->left || rc->bottom <= rc->top) return;
  IRect r = surf_rect(dc, rc->left, rc->top, rc->right, rc->bottom);
  // Every other pixel of the frame, by the checkerboard of device coordinates,
  // inverted: drawing the same rectangle again restores the pixels.
  auto dot = [&](int32_t x, int32_t y) {
    if (((x - dc->ox + y - dc->oy) & 1) == 0) pixel_rop2(dc, x, y, kWhite, R2_XORPEN);
  };
  for (int32_t x = r.left; x < r.right; ++x) {
    dot(x, r.top);
    // A second XOR would erase the dot, so a frame one row high skips its bottom edge, and the
    // columns below leave out the corners for the same reason.
    if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
  }
  for (int32_t y = r.top + 1; y < r.bottom - 1; ++y) {
    dot(r.left, y);
    if (r.right - 1 > r.left) dot(r.right - 1, y);
  }
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
  DC* dc = dc_of(hdc);
  if (!dc) return FALSE;
  // The operation index sits in bits 16 to 23: PATCOPY, 0x00F00021, gives 0xF0.
  unsigned idx = (rop >> 16) & 0xFF;
  // A negative extent works because surf_rect orders the edges: x = 10 with width -4 spans the
  // logical range 6 to 10.
  IRect r = surf_rect(dc, x, y, x + width, y + height);
  rect_rop3(dc, r, realize_brush(dc, dc->s.brush), idx);
  return TRUE;
}

// Returns the colour actually stored, which device_color may have changed, or CLR_INVALID when the
// point is clipped away.
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  DC* dc = dc_of(hdc);
  if (!dc || !dc->surface) return CLR_INVALID;
  int32_t px = sx(dc, x), py = sy(dc, y);
  for (const IRect& r : clip_rects(dc))
    if (r.contains(px, py)) {
      uint32_t c = device_color(dc, color);
      dc->surface->row(py)[px] = c;
      return c;
    }
  return CLR_INVALID;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  DC* dc = dc_of(hdc);
  if (!dc || !dc->surface) return CLR_INVALID;
  int32_t px = sx(dc, x), py = sy(dc, y);
  for (const IRect& r : clip_rects(dc))
    if (r.contains(px, py)) return dc->surface->row(py)[px] & kWhite;
  return CLR_INVALID;
}

BOOL FillRgn(HDC hdc, HRGN rgn, HBRUSH brush) {
  DC* dc = dc_of(hdc);
  RegionObj* r = region_of(rgn);
  if (!dc || !r || !brush_of(brush)) return FALSE;
  std::vector<IRect> rects;
  region_rects(dc, r->rgn, rects);
  BrushPaint b = realize_brush(dc, brush);
  for (const IRect& q : rects) rect_rop3(dc, q, b, 0xF0);
  return TRUE;
}

BOOL PaintRgn(HDC hdc, HRGN rgn) {
  DC* dc = dc_of(hdc);
  if (!dc) return FALSE;
  return FillRgn(hdc, rgn, dc->s.brush);
}

BOOL InvertRgn(HDC hdc, HRGN rgn) {
  DC* dc = dc_of(hdc);
  RegionObj* r = region_of(rgn);
  if (!dc || !r) return FALSE;
  std::vector<IRect> rects;
  region_rects(dc, r->rgn, rects);
  // This needs rectangles that do not overlap; a pixel in two of them would be inverted back.
  for (const IRect& q : rects) rect_rop3(dc, q, BrushPaint(), 0x55);
  return TRUE;
}

BOOL FrameRgn(HDC hdc, HRGN rgn, HBRUSH brush, int width, int height) {
  DC* dc = dc_of(hdc);
  RegionObj* r = region_of(rgn);
  if (!dc || !r || !brush_of(brush) || width < 0 || height < 0) return FALSE;
  // The frame is the region less the region shrunk by width and height.
  Region inner = r->rgn;
  Region outside;
  IRect b = r->rgn.bounds();
  // The margin of one beyond width and height keeps a ring around the region even when both are 0.
  outside.add(IRect{b.left - width - 1, b.top - height - 1, b.right + width + 1, b.bottom + height + 1});
  outside.subtract(r->rgn);
  // Growing each outside piece by the frame size eats into the region's edge. For a 10x10 region
  // at 0,0 and a frame of 1 by 1, the piece above it grows down to y = 1 and removes row 0; with
  // the other sides, 1,1 to 9,9 remains as inner.
  for (const IRect& q : outside.rects())
    inner.subtract(IRect{q.left - width, q.top - height, q.right + width, q.bottom + height});
  Region frame = r->rgn;
  frame.subtract(inner);
  std::vector<IRect> rects;
  region_rects(dc, frame, rects);
  BrushPaint bp = realize_brush(dc, brush);
  for (const IRect& q : rects) rect_rop3(dc, q, bp, 0xF0);
  return TRUE;
}

}  // extern "C"
