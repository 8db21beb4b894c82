// GDI objects: pens, brushes, fonts, bitmaps, palettes, the stock objects, and
// SelectObject / DeleteObject / GetObject.
#include <algorithm>
#include <cstring>
#include <new>

#include "gdi_impl.h"

namespace w16::gdi {
namespace {

// Creates, looks up, describes and deletes GDI objects behind 16-bit handles. The creation calls
// fill a heap object and pass it to make, which ties it to a handle; the *_of functions turn a
// handle back into a typed pointer. Stock objects sit in one shared table that ensure_stock builds
// on first use, so the getters of that table call it before reading. The stock flag makes
// DeleteObject leave an object alive, which lets the same handle go to many callers, and a
// positive selected count blocks deletion.
struct Stock {
  HGDIOBJ objs[17] = {};
  HBITMAP default_bitmap = 0;
  HBRUSH sys_brushes[21] = {};
  bool ready = false;
};

Stock& stock_table() {
  static Stock* s = new Stock();  // never destroyed: stock objects outlive everything
  return *s;
}

// Takes ownership of obj: when no handle can be had the object is deleted here and 0 goes back, so
// callers can return the result directly without cleaning up.
template <typename T>
uint16_t make(HandleKind kind, T* obj) {
  uint16_t h = handle_alloc(kind, obj);
  if (!h) delete obj;
  return h;
}

HPEN make_stock_pen(int style, COLORREF c) {
  auto* p = new Pen();
  // Without this flag DeleteObject would free a pen that the stock table still hands out.
  p->stock = true;
  p->lp.lopnStyle = UINT(style);
  p->lp.lopnWidth = {0, 0};
  p->lp.lopnColor = c;
  return make(HandleKind::Pen, p);
}

HBRUSH make_stock_brush(int style, COLORREF c) {
  auto* b = new Brush();
  b->stock = true;
  b->style = style;
  b->color = c;
  return make(HandleKind::Brush, b);
}

HFONT make_stock_font(int height, int weight, BYTE pitch, const char* face) {
  auto* f = new FontObj();
  f->stock = true;
  f->lf.lfHeight = int16_t(height);
  f->lf.lfWeight = int16_t(weight);
  f->lf.lfPitchAndFamily = pitch;
  std::strncpy(f->lf.lfFaceName, face, LF_FACESIZE - 1);
  return make(HandleKind::Font, f);
}

}  // namespace

// Builds the table once. Because ready is set before the work, a slot whose make failed stays 0
// and is not tried again.
void ensure_stock() {
  Stock& s = stock_table();
  if (s.ready) return;
  s.ready = true;
  s.objs[WHITE_BRUSH] = make_stock_brush(BS_SOLID, 0xFFFFFF);
  s.objs[LTGRAY_BRUSH] = make_stock_brush(BS_SOLID, 0xC0C0C0);
  s.objs[GRAY_BRUSH] = make_stock_brush(BS_SOLID, 0x808080);
  s.objs[DKGRAY_BRUSH] = make_stock_brush(BS_SOLID, 0x404040);
  s.objs[BLACK_BRUSH] = make_stock_brush(BS_SOLID, 0);
  s.objs[NULL_BRUSH] = make_stock_brush(BS_NULL, 0);
  s.objs[WHITE_PEN] = make_stock_pen(PS_SOLID, 0xFFFFFF);
  s.objs[BLACK_PEN] = make_stock_pen(PS_SOLID, 0);
  s.objs[NULL_PEN] = make_stock_pen(PS_NULL, 0);
  s.objs[OEM_FIXED_FONT] = make_stock_font(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Terminal");
  s.objs[ANSI_FIXED_FONT] = make_stock_font(-13, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier");
  s.objs[ANSI_VAR_FONT] = make_stock_font(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
  s.objs[SYSTEM_FONT] = make_stock_font(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System");
  s.objs[DEVICE_DEFAULT_FONT] = make_stock_font(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System");
  s.objs[SYSTEM_FIXED_FONT] = make_stock_font(16, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Fixedsys");
  {
    // The default palette: the twenty static colours.
    static const uint32_t colors[20] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000,
                                        0xC0C0C0, 0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0, 0x808080, 0x0000FF,
                                        0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    auto* p = new Palette();
    p->stock = true;
    // The constants hold red in the low byte: 0xF0CAA6 becomes red 0xA6, green 0xCA, blue 0xF0.
    for (uint32_t c : colors)
      p->entries.push_back({BYTE(c & 0xFF), BYTE((c >> 8) & 0xFF), BYTE((c >> 16) & 0xFF), 0});
    s.objs[DEFAULT_PALETTE] = make(HandleKind::Palette, p);
  }
  {
    auto* b = new Bitmap();
    b->stock = true;
    b->surf.bpp = 1;
    // One black monochrome pixel; new_bitmap also answers with this object when asked for a zero
    // width or height.
    b->surf.resize(1, 1, 0);
    s.default_bitmap = make(HandleKind::Bitmap, b);
  }
  for (int i = 0; i <= COLOR_BTNHIGHLIGHT; ++i) {
    auto* b = new Brush();
    b->stock = true;
    b->style = BS_SOLID;
    // The brush keeps the index instead of a colour, so realize_brush and GetObject look the
    // system colour up at each use and follow any change to it. The index must stay within the 21
    // slots of sys_brushes.
    b->sys_index = i;
    s.sys_brushes[i] = make(HandleKind::Brush, b);
  }
}

// An index outside 0..16 gives 0, and so does a slot that ensure_stock never fills.
HGDIOBJ stock(int index) {
  ensure_stock();
  if (index < 0 || index > 16) return 0;
  return stock_table().objs[index];
}

HBITMAP default_bitmap() {
  ensure_stock();
  return stock_table().default_bitmap;
}

HBRUSH sys_brush(int index) {
  ensure_stock();
  if (index < 0 || index > COLOR_BTNHIGHLIGHT) return 0;
  return stock_table().sys_brushes[index];
}

Pen* pen_of(HPEN h) { return handle_cast<Pen>(h, HandleKind::Pen); }
Brush* brush_of(HBRUSH h) { return handle_cast<Brush>(h, HandleKind::Brush); }
FontObj* font_of(HFONT h) { return handle_cast<FontObj>(h, HandleKind::Font); }
Bitmap* bitmap_of(HBITMAP h) { return handle_cast<Bitmap>(h, HandleKind::Bitmap); }
RegionObj* region_of(HRGN h) { return handle_cast<RegionObj>(h, HandleKind::Region); }
Palette* palette_of(HPALETTE h) { return handle_cast<Palette>(h, HandleKind::Palette); }

// Stores the kind even when the result is null. Regions end in the default branch, which is why
// DeleteObject has to deal with them before calling this.
ObjHeader* header_of(HGDIOBJ h, HandleKind* kind) {
  HandleKind k = handle_kind(h);
  if (kind) *kind = k;
  switch (k) {
    case HandleKind::Pen: return pen_of(h);
    case HandleKind::Brush: return brush_of(h);
    case HandleKind::Font: return font_of(h);
    case HandleKind::Bitmap: return bitmap_of(h);
    case HandleKind::Palette: return palette_of(h);
    default: return nullptr;
  }
}

// Returns 0 for a negative or too large size. A zero side yields the shared stock bitmap, not a
// fresh one, so callers must not assume they own what they get.
HBITMAP new_bitmap(int w, int h, int bpp) {
  if (w < 0 || h < 0 || w > 32767 || h > 32767) return 0;
  if (w == 0 || h == 0) return default_bitmap();  // Windows answers the 1x1 monochrome bitmap
  // The area is limited as well as the sides: 8192 x 4096 is exactly 1 << 25 pixels and passes,
  // while 32767 x 32767 passes the side test but fails here.
  if (int64_t(w) * h > (int64_t(1) << 25)) return 0;  // more than any display memory of the time
  auto* b = new Bitmap();
  // Only two depths are stored: 1 stays 1, and any other request, such as 4, 8 or 24, becomes 32.
  b->surf.bpp = bpp == 1 ? 1 : 32;
  try {
    b->surf.resize(w, h, 0);
  } catch (const std::bad_alloc&) {
    // No handle refers to the bitmap yet, so it has to be freed here when its pixels cannot be
    // allocated.
    delete b;
    return 0;
  }
  return make(HandleKind::Bitmap, b);
}

}  // namespace w16::gdi

namespace w16 {

HBRUSH gdi_sys_color_brush(int index) { return gdi::sys_brush(index); }

// The pointer leads into the object behind the handle and dangles once DeleteObject has deleted
// that region.
Region* gdi_region(HRGN h) {
  auto* r = gdi::region_of(h);
  return r ? &r->rgn : nullptr;
}

HRGN gdi_create_region(const Region& r) {
  auto* o = new gdi::RegionObj();
  o->rgn = r;
  return gdi::make(HandleKind::Region, o);
}

}  // namespace w16

using namespace w16;
using namespace w16::gdi;

extern "C" {

HGDIOBJ GetStockObject(int index) { return stock(index); }

HPEN CreatePen(int style, int width, COLORREF color) {
  if (style < PS_SOLID || style > PS_INSIDEFRAME) return 0;
  auto* p = new Pen();
  p->lp.lopnStyle = UINT(style);
  // Clamping comes before the narrowing cast, so 40000 becomes 32767 instead of wrapping to a
  // negative width, and -5 becomes 0.
  p->lp.lopnWidth = {int16_t(width < 0 ? 0 : std::min(width, 32767)), 0};
  p->lp.lopnColor = color;
  return make(HandleKind::Pen, p);
}

HPEN CreatePenIndirect(const LOGPEN* lp) {
  if (!lp) return 0;
  // Only the x part of the width counts; CreatePen stores 0 for y.
  return CreatePen(int(lp->lopnStyle), lp->lopnWidth.x, lp->lopnColor);
}

HBRUSH CreateSolidBrush(COLORREF color) {
  auto* b = new Brush();
  b->style = BS_SOLID;
  b->color = color;
  return make(HandleKind::Brush, b);
}

HBRUSH CreateHatchBrush(int style, COLORREF color) {
  // realize_brush indexes its table of hatch rows with this value unchecked, so the range has to
  // be enforced here.
  if (style < HS_HORIZONTAL || style > HS_DIAGCROSS) return 0;
  auto* b = new Brush();
  b->style = BS_HATCHED;
  b->hatch = style;
  b->color = color;
  return make(HandleKind::Brush, b);
}

// Copies an 8x8 tile out of the bitmap, so the brush does not depend on the bitmap afterwards. A
// smaller bitmap repeats through the modulo (with width 4, column 5 reads column 1); of a larger
// one only the top left 8x8 pixels count.
HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  Bitmap* bm = bitmap_of(bitmap);
  // A zero width or height would make the modulo below divide by zero.
  if (!bm || bm->surf.width == 0 || bm->surf.height == 0) return 0;
  auto* b = new Brush();
  b->style = BS_PATTERN;
  // A monochrome pattern keeps its raw bits; realize_brush gives them the DC's text and background
  // colours later.
  b->mono_pattern = bm->surf.bpp == 1;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      b->pattern[y * 8 + x] = bm->surf.row(y % bm->surf.height)[x % bm->surf.width];
  return make(HandleKind::Brush, b);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
  if (!lb) return 0;
  switch (lb->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(lb->lbColor);
    case BS_NULL: return stock(NULL_BRUSH);
    case BS_HATCHED: return CreateHatchBrush(lb->lbHatch, lb->lbColor);
    // For this style lbHatch carries the bitmap's handle, taken as unsigned 16 bits.
    case BS_PATTERN: return CreatePatternBrush(HBITMAP(uint16_t(lb->lbHatch)));
    default: return 0;
  }
}

HFONT CreateFontIndirect(const LOGFONT* lf) {
  if (!lf) return 0;
  auto* f = new FontObj();
  f->lf = *lf;
  // The caller's name may fill the whole field without a terminator.
  f->lf.lfFaceName[LF_FACESIZE - 1] = 0;
  return make(HandleKind::Font, f);
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strike_out, BYTE charset, BYTE out_precision, BYTE clip_precision,
                 BYTE quality, BYTE pitch_and_family, LPCSTR face) {
  LOGFONT lf{};
  lf.lfHeight = int16_t(height);
  lf.lfWidth = int16_t(width);
  lf.lfEscapement = int16_t(escapement);
  lf.lfOrientation = int16_t(orientation);
  lf.lfWeight = int16_t(weight);
  lf.lfItalic = italic;
  lf.lfUnderline = underline;
  lf.lfStrikeOut = strike_out;
  lf.lfCharSet = charset;
  lf.lfOutPrecision = out_precision;
  lf.lfClipPrecision = clip_precision;
  lf.lfQuality = quality;
  lf.lfPitchAndFamily = pitch_and_family;
  // The copy stops one byte short, and the zeroed structure supplies the terminator for a long
  // name.
  if (face) std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirect(&lf);
}

HPALETTE CreatePalette(const LOGPALETTE* lp) {
  if (!lp || lp->palNumEntries == 0) return 0;
  auto* p = new Palette();
  p->entries.assign(lp->palPalEntry, lp->palPalEntry + lp->palNumEntries);
  return make(HandleKind::Palette, p);
}

// With a null buffer the result is the palette's size. Otherwise it is the number copied, cut at
// the end: of 20 entries, start 18 and count 5 copy 2.
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) {
  Palette* p = palette_of(palette);
  if (!p) return 0;
  if (!entries) return UINT(p->entries.size());
  UINT n = 0;
  for (UINT i = start; i < p->entries.size() && n < count; ++i) entries[n++] = p->entries[i];
  return n;
}

UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries) {
  Palette* p = palette_of(palette);
  // Stock palettes are shared, so they are refused rather than changed.
  if (!p || p->stock || !entries) return 0;
  UINT n = 0;
  for (UINT i = start; i < p->entries.size() && n < count; ++i) p->entries[i] = entries[n++];
  return n;
}

UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color) {
  Palette* p = palette_of(palette);
  if (!p || p->entries.empty()) return 0;
  int r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
  UINT best = 0;
  long best_d = -1;
  for (size_t i = 0; i < p->entries.size(); ++i) {
    const PALETTEENTRY& e = p->entries[i];
    long d = long(e.peRed - r) * (e.peRed - r) + long(e.peGreen - g) * (e.peGreen - g) +
             long(e.peBlue - b) * (e.peBlue - b);
    // The strict comparison lets the lowest index win a tie, and the -1 start makes the first
    // entry always count. A result of 0 can also mean a bad handle or an empty palette.
    if (best_d < 0 || d < best_d) best_d = d, best = UINT(i);
  }
  return best;
}

// Nothing is reset: realize_brush reads the brush origin from the DC at each call, so a brush
// holds no realized state to drop.
BOOL UnrealizeObject(HGDIOBJ obj) {
  HandleKind k = handle_kind(obj);
  return (k == HandleKind::Brush || k == HandleKind::Palette) ? TRUE : FALSE;
}

BOOL DeleteObject(HGDIOBJ obj) {
  HandleKind kind;
  if (handle_kind(obj) == HandleKind::Region) {
    delete region_of(obj);
    handle_free(obj, HandleKind::Region);
    return TRUE;
  }
  ObjHeader* h = header_of(obj, &kind);
  if (!h) return FALSE;
  // Reports success although the object stays, so programs may delete stock handles without harm
  // to other users.
  if (h->stock) return TRUE;
  if (h->selected > 0) return FALSE;
  handle_free(obj, kind);
  // Casting back to the concrete type runs that type's destructor without relying on a virtual one
  // in ObjHeader.
  switch (kind) {
    case HandleKind::Pen: delete static_cast<Pen*>(h); break;
    case HandleKind::Brush: delete static_cast<Brush*>(h); break;
    case HandleKind::Font: delete static_cast<FontObj*>(h); break;
    case HandleKind::Bitmap: delete static_cast<Bitmap*>(h); break;
    case HandleKind::Palette: delete static_cast<Palette*>(h); break;
    default: break;
  }
  return TRUE;
}

int GetObject(HGDIOBJ obj, int size, void* buffer) {
  HandleKind kind = handle_kind(obj);
  // A null buffer asks for the size needed; otherwise at most size bytes are copied, possibly
  // cutting the structure short, and the count copied is returned.
  auto copy = [&](const void* src, int n) {
    if (!buffer) return n;
    if (size <= 0) return 0;
    int c = std::min(size, n);
    std::memcpy(buffer, src, size_t(c));
    return c;
  };
  switch (kind) {
    case HandleKind::Pen: {
      LOGPEN lp = pen_of(obj)->lp;
      return copy(&lp, sizeof lp);
    }
    case HandleKind::Brush: {
      Brush* b = brush_of(obj);
      LOGBRUSH lb{};
      lb.lbStyle = UINT(b->style);
      lb.lbColor = b->sys_index >= 0 ? GetSysColor(b->sys_index) : b->color;
      lb.lbHatch = int16_t(b->hatch);
      return copy(&lb, sizeof lb);
    }
    case HandleKind::Font: {
      LOGFONT lf = font_of(obj)->lf;
      return copy(&lf, sizeof lf);
    }
    case HandleKind::Bitmap: {
      Bitmap* b = bitmap_of(obj);
      BITMAP bm{};
      bm.bmType = 0;
      bm.bmWidth = int16_t(b->surf.width);
      bm.bmHeight = int16_t(b->surf.height);
      bm.bmPlanes = 1;
      // Colour surfaces hold 32 bits a pixel but are reported as 24.
      bm.bmBitsPixel = BYTE(b->surf.bpp == 1 ? 1 : 24);
      int row_bits = b->surf.width * bm.bmBitsPixel;
      // Rows are rounded up to whole 16-bit words: 10 pixels at 24 bits are 240 bits, or 30 bytes,
      // while 17 monochrome pixels need two words, or 4 bytes.
      bm.bmWidthBytes = int16_t(((row_bits + 15) / 16) * 2);
      bm.bmBits = nullptr;
      return copy(&bm, sizeof bm);
    }
    case HandleKind::Palette: {
      // For a palette the answer is only its entry count, not the entries.
      WORD n = WORD(palette_of(obj)->entries.size());
      return copy(&n, sizeof n);
    }
    default: return 0;
  }
}

unsigned w16_gdi_object_count(void) {
  // The stock objects must exist before their number is subtracted, or the unsigned result would
  // wrap below zero.
  ensure_stock();
  // Stock objects: 16 of the table (index 9 unused) + default bitmap + 21 system brushes.
  unsigned n = handle_count(HandleKind::Pen) + handle_count(HandleKind::Brush) + handle_count(HandleKind::Font) +
               handle_count(HandleKind::Bitmap) + handle_count(HandleKind::Palette) +
               handle_count(HandleKind::Region);
  unsigned stock_count = 16 + 1 + 21;
  // Memory DCs count too; surface DCs belong to USER.
  return n - stock_count + memory_dc_count();
}

}  // extern "C"
