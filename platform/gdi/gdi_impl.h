// GDI's private records and the rasterizer's building blocks.
#pragma once

#include <win16/gdi.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gdi_internal.h"
#include "handles.h"
#include "region.h"
#include "surface.h"

namespace w16::gdi {

constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr int kLogPixels = 96;

struct ObjHeader {
  bool stock = false;
  int selected = 0;  // number of DCs that have the object selected
};

struct Pen : ObjHeader {
  LOGPEN lp{};
};

struct Brush : ObjHeader {
  int style = BS_SOLID;
  COLORREF color = 0;
  int hatch = 0;
  int sys_index = -1;       // a system-colour brush follows GetSysColor
  bool mono_pattern = false;  // pattern from a monochrome bitmap: 0 = text colour, 1 = back colour
  uint32_t pattern[64] = {};  // 8x8 for BS_PATTERN
};

struct FontObj : ObjHeader {
  LOGFONT lf{};
  void* realized = nullptr;  // text.cpp's realised font for lf (shared, never freed)
};

struct Bitmap : ObjHeader {
  Surface surf;
  HDC dc = 0;  // the memory DC that has it selected
};

struct RegionObj {
  Region rgn;
};

struct Palette : ObjHeader {
  std::vector<PALETTEENTRY> entries;
};

struct DCState {
  HPEN pen = 0;
  HBRUSH brush = 0;
  HFONT font = 0;
  HBITMAP bitmap = 0;
  HPALETTE palette = 0;
  COLORREF text = 0;
  COLORREF bk = kWhite;
  int bk_mode = OPAQUE;
  int rop2 = R2_COPYPEN;
  int fill_mode = ALTERNATE;
  int stretch_mode = BLACKONWHITE;
  int map_mode = MM_TEXT;
  UINT align = TA_LEFT | TA_TOP;
  int char_extra = 0;
  int break_extra = 0, break_count = 0;
  int32_t cur_x = 0, cur_y = 0;
  int32_t win_x = 0, win_y = 0;
  int32_t vp_x = 0, vp_y = 0;
  int32_t brush_x = 0, brush_y = 0;
  std::optional<Region> clip;  // device coordinates
};

struct DC {
  DCState s;
  std::vector<DCState> saved;
  Surface* surface = nullptr;
  bool memory = false;      // CreateCompatibleDC
  bool from_user = false;   // gdi_create_surface_dc: only gdi_delete_surface_dc removes it
  int ox = 0, oy = 0;       // device origin on the surface
  Region vis;               // surface coordinates (surface DCs)
  // Effective clip in surface coordinates, recomputed when dirty.
  bool clip_dirty = true;
  std::vector<IRect> eff;
  IRect eff_bounds;
};

// ---- objects.cpp ----
void ensure_stock();
HGDIOBJ stock(int index);
HBITMAP default_bitmap();
Pen* pen_of(HPEN h);
Brush* brush_of(HBRUSH h);
FontObj* font_of(HFONT h);
Bitmap* bitmap_of(HBITMAP h);
RegionObj* region_of(HRGN h);
Palette* palette_of(HPALETTE h);
ObjHeader* header_of(HGDIOBJ h, HandleKind* kind);
HBITMAP new_bitmap(int w, int h, int bpp);

// ---- dc.cpp ----
DC* dc_of(HDC h);
const std::vector<IRect>& clip_rects(DC* dc);  // surface coordinates
const IRect& clip_bounds(DC* dc);
void invalidate_clip(DC* dc);
inline int32_t to_dev_x(const DC* dc, int32_t x) { return x - dc->s.win_x + dc->s.vp_x; }
inline int32_t to_dev_y(const DC* dc, int32_t y) { return y - dc->s.win_y + dc->s.vp_y; }
// Logical to surface coordinates.
inline int32_t sx(const DC* dc, int32_t x) { return to_dev_x(dc, x) + dc->ox; }
inline int32_t sy(const DC* dc, int32_t y) { return to_dev_y(dc, y) + dc->oy; }
void select_defaults(DC* dc);
void release_selection(DCState& s, HDC self);
unsigned memory_dc_count();
COLORREF sys_color(int index);
HBRUSH sys_brush(int index);

// ---- colours ----
uint32_t resolve_color(const DC* dc, COLORREF c);  // 0x00BBGGRR
inline uint32_t to_mono(uint32_t c) {
  unsigned r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  return (r * 30 + g * 59 + b * 11) >= 128 * 100 ? kWhite : 0;
}
// A colour as it lands on the DC's surface (monochrome surfaces take black or white).
inline uint32_t device_color(const DC* dc, COLORREF c) {
  uint32_t v = resolve_color(dc, c);
  return (dc->surface && dc->surface->bpp == 1) ? to_mono(v) : v;
}

// ---- raster.cpp: spans in surface coordinates, clipped to the DC ----
inline uint32_t rop2_apply(int mode, uint32_t p, uint32_t d) {
  unsigned code = unsigned(mode - 1) & 15;
  uint32_t r = 0;
  if (code & 1) r |= ~p & ~d;
  if (code & 2) r |= ~p & d;
  if (code & 4) r |= p & ~d;
  if (code & 8) r |= p & d;
  return r & kWhite;
}
inline uint32_t rop3_apply(unsigned index, uint32_t p, uint32_t s, uint32_t d) {
  uint32_t r = 0;
  for (unsigned i = 0; i < 8; ++i) {
    if (!(index & (1u << i))) continue;
    uint32_t m = ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    r |= m;
  }
  return r & kWhite;
}

// A brush realised for one DC: colour per pixel from an 8x8 tile (or one colour).
struct BrushPaint {
  bool null = true;
  bool solid = false;
  uint32_t color = 0;
  bool masked = false;        // hatches on a transparent background leave gaps
  uint32_t tile[64] = {};
  uint8_t opaque[64] = {};
  int org_x = 0, org_y = 0;  // surface x/y where the tile's column/row 0 starts
  int index(int32_t x, int32_t y) const { return ((y - org_y) & 7) * 8 + ((x - org_x) & 7); }
  uint32_t at(int32_t x, int32_t y) const { return solid ? color : tile[index(x, y)]; }
  bool covers(int32_t x, int32_t y) const { return !masked || opaque[index(x, y)]; }
};
BrushPaint realize_brush(DC* dc, HBRUSH h);

// Fills [x0, x1) of row y with a solid colour through a ROP2 mode, clipped.
void span_rop2(DC* dc, int32_t y, int32_t x0, int32_t x1, uint32_t color, int rop2);
// Fills [x0, x1) of row y with a brush through a ROP2 mode, clipped.
void span_brush(DC* dc, int32_t y, int32_t x0, int32_t x1, const BrushPaint& b, int rop2);
// Fills rows [y0, y1) of column x with a solid colour through a ROP2 mode, clipped.
void column_rop2(DC* dc, int32_t x, int32_t y0, int32_t y1, uint32_t color, int rop2);
// Stores n copies of v (a wide fill).
void fill_row(uint32_t* p, int32_t n, uint32_t v);
// Sets one pixel through a ROP2 mode, clipped.
void pixel_rop2(DC* dc, int32_t x, int32_t y, uint32_t color, int rop2);
// Fills a rectangle (surface coordinates) with a brush through a ROP3 (no source).
void rect_rop3(DC* dc, const IRect& r, const BrushPaint& b, unsigned rop_index);

// Per-row spans of a shape: row y covers [x0, x1) of each span listed.
struct SpanSet {
  int32_t top = 0;
  std::vector<std::vector<std::pair<int32_t, int32_t>>> rows;
  void add(int32_t y, int32_t x0, int32_t x1);
  void normalize();  // sorts and merges each row
};
void fill_spans_brush(DC* dc, const SpanSet& s, const BrushPaint& b, int rop2);
void fill_spans_color(DC* dc, const SpanSet& s, uint32_t color, int rop2);

// ---- lines (shapes.cpp) ----
struct PenPaint {
  bool null = true;
  int width = 1;
  int style = PS_SOLID;
  uint32_t color = 0;
  bool inside_frame = false;
};
PenPaint realize_pen(DC* dc);
// Strokes a polyline in surface coordinates; `closed` joins the last point to the first;
// the last point of an open line is not drawn (for a 1-pixel pen).
void stroke_path(DC* dc, const std::vector<std::pair<int32_t, int32_t>>& pts, bool closed, const PenPaint& pen);
void fill_polygon_spans(const std::vector<std::vector<std::pair<double, double>>>& polys, bool winding,
                        SpanSet& out,
                        int32_t row_lo = INT32_MIN, int32_t row_hi = INT32_MAX);

// ---- icons ----
struct IconObj {
  IconImage img;
};

}  // namespace w16::gdi
