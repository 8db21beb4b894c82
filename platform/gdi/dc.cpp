// Device contexts: the screen, surface DCs for USER, memory DCs, their state,
// coordinates, clipping, regions and the system colours.
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <sys/mman.h>
#include <utility>

#include "gdi_impl.h"

namespace w16::gdi {
namespace {

// Creates, configures and removes device contexts and works out which parts of a surface they may
// draw on. A memory DC draws on the bitmap selected into it; other DCs draw on a given surface
// with an origin and a visible region. Clip changes just mark the DC dirty, and clip_rects or
// clip_bounds recompute the rectangles when drawing code asks. Pens, brushes, fonts and palettes
// in a DC carry selection counts, so code that replaces the state has to release the old set and
// count the new one. Region calls and the system colour table sit beside this and feed the clip
// and the screen's background.
unsigned g_memory_dcs = 0;

// Indexed by the COLOR_ constants, so the order is fixed. Values are 0x00BBGGRR: 0x800000 is dark
// blue.
COLORREF g_sys_colors[21] = {
    0xC0C0C0,  // COLOR_SCROLLBAR
    0xC0C0C0,  // COLOR_BACKGROUND
    0x800000,  // COLOR_ACTIVECAPTION
    0xFFFFFF,  // COLOR_INACTIVECAPTION
    0xFFFFFF,  // COLOR_MENU
    0xFFFFFF,  // COLOR_WINDOW
    0x000000,  // COLOR_WINDOWFRAME
    0x000000,  // COLOR_MENUTEXT
    0x000000,  // COLOR_WINDOWTEXT
    0xFFFFFF,  // COLOR_CAPTIONTEXT
    0xC0C0C0,  // COLOR_ACTIVEBORDER
    0xC0C0C0,  // COLOR_INACTIVEBORDER
    0xFFFFFF,  // COLOR_APPWORKSPACE
    0x800000,  // COLOR_HIGHLIGHT
    0xFFFFFF,  // COLOR_HIGHLIGHTTEXT
    0xC0C0C0,  // COLOR_BTNFACE
    0x808080,  // COLOR_BTNSHADOW
    0x808080,  // COLOR_GRAYTEXT
    0x000000,  // COLOR_BTNTEXT
    0x000000,  // COLOR_INACTIVECAPTIONTEXT
    0xFFFFFF,  // COLOR_BTNHIGHLIGHT
};

// The screen: its size is fixed at first use, its pixels (the desktop colour of
// that moment) are made only when something draws on or reads the screen.
struct Screen {
  Surface surface;
  uint32_t fill = 0;
  bool made = false;
};

Screen& screen() {
  static Screen* s = [] {
    auto* scr = new Screen();
    int w = 640, h = 480;
    if (const char* env = std::getenv("VX_SCREEN")) {
      int a = 0, b = 0;
      char x = 0;
      // Both numbers and the letter between them must be read: "800x600" is accepted, while "800"
      // or "800*600" leaves 640 x 480.
      if (std::sscanf(env, "%d%c%d", &a, &x, &b) == 3 && (x == 'x' || x == 'X') && a > 0 && b > 0 && a <= 8192 &&
          b <= 8192) {
        w = a;
        h = b;
      }
    }
    scr->surface.width = w;
    scr->surface.height = h;
    scr->fill = g_sys_colors[COLOR_BACKGROUND];
    return scr;
  }();
  return *s;
}

Surface& screen_surface() {
  Screen& scr = screen();
  if (!scr.made) {
    // The pages are faulted in with one call before the fill writes them.
    const size_t n = size_t(scr.surface.width) * size_t(scr.surface.height);
    // Reserving gives the buffer an address without filling it, so the pages can be requested
    // first.
    scr.surface.pixels.reserve(n);
    const uintptr_t page = 4096;
    // Rounded up here and down below, so the range covers whole pages inside the buffer: 0x1010
    // becomes 0x2000.
    const uintptr_t first = (uintptr_t(scr.surface.pixels.data()) + page - 1) & ~(page - 1);
    const uintptr_t end = (uintptr_t(scr.surface.pixels.data() + n)) & ~(page - 1);
    // The result is ignored because this is just a speed-up; the fill that follows touches the
    // same pages anyway.
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
    scr.surface.resize(scr.surface.width, scr.surface.height, scr.fill);
    scr.made = true;
  }
  return scr.surface;
}

void select_counted(HGDIOBJ h) {
  if (ObjHeader* o = header_of(h, nullptr)) ++o->selected;
}
void unselect_counted(HGDIOBJ h) {
  // The count stops at zero.
  if (ObjHeader* o = header_of(h, nullptr))
    if (o->selected > 0) --o->selected;
}

// Counts a DC state's pen, brush, font and palette as selected.
void select_all(const DCState& s) {
  // The bitmap is left out; attach_bitmap and detach_bitmap count it.
  select_counted(s.pen);
  select_counted(s.brush);
  select_counted(s.font);
  select_counted(s.palette);
}

// Puts obj in one of a DC's selection slots, moving the selection count from what was
// there, and returns that.
HGDIOBJ reselect(HGDIOBJ& slot, HGDIOBJ obj) {
  HGDIOBJ prev = slot;
  // Selecting the same object again leaves its count alone.
  if (prev != obj) {
    unselect_counted(prev);
    slot = obj;
    select_counted(obj);
  }
  return prev;
}

// h must name a bitmap. The bitmap remembers its DC so that SelectObject can refuse it elsewhere;
// stock bitmaps skip this and may sit in several DCs at once.
void attach_bitmap(DC* dc, HDC self, HBITMAP h) {
  Bitmap* b = bitmap_of(h);
  dc->s.bitmap = h;
  ++b->selected;
  if (!b->stock) b->dc = self;
  dc->surface = &b->surf;
  invalidate_clip(dc);
}

// dc->surface still points at the old bitmap afterwards, so the caller must attach another bitmap
// or delete the DC.
void detach_bitmap(DC* dc) {
  if (Bitmap* b = bitmap_of(dc->s.bitmap)) {
    if (b->selected > 0) --b->selected;
    if (!b->stock) b->dc = 0;
  }
  dc->s.bitmap = 0;
}

DC* new_dc() {
  // select_defaults needs the stock objects, so they must exist before the first DC does.
  ensure_stock();
  return new DC();
}

}  // namespace

unsigned memory_dc_count() { return g_memory_dcs; }

DC* dc_of(HDC h) { return handle_cast<DC>(h, HandleKind::DC); }

void invalidate_clip(DC* dc) { dc->clip_dirty = true; }

static void compute_clip(DC* dc) {
  // Cleared first, so the early return below also leaves a valid, empty clip.
  dc->clip_dirty = false;
  dc->eff.clear();
  dc->eff_bounds = {};
  if (!dc->surface) return;
  IRect whole{0, 0, dc->surface->width, dc->surface->height};
  Region r;
  if (dc->memory) {
    r.add(whole);
  } else {
    // Cutting the visible region to the surface keeps row access in bounds even when a window
    // hangs over the edge.
    r = dc->vis;
    r.intersect(whole);
  }
  if (dc->s.clip) {
    Region c = *dc->s.clip;
    // The application's clip is relative to the DC's origin: with ox = 100 a left edge of 5
    // becomes surface column 105.
    c.offset(dc->ox, dc->oy);
    r.intersect(c);
  }
  dc->eff = r.rects();
  // Row-major order makes blits and span fills walk memory forward.
  std::sort(dc->eff.begin(), dc->eff.end(), [](const IRect& a, const IRect& b) {
    return a.top != b.top ? a.top < b.top : a.left < b.left;
  });
  dc->eff_bounds = r.bounds();
}

// The reference shows the new rectangles once the clip is recomputed, so do not keep it across
// clip changes.
const std::vector<IRect>& clip_rects(DC* dc) {
  if (dc->clip_dirty) compute_clip(dc);
  return dc->eff;
}

const IRect& clip_bounds(DC* dc) {
  if (dc->clip_dirty) compute_clip(dc);
  return dc->eff_bounds;
}

// Overwrites the four slots without releasing them, so use it on a new DC or after
// release_selection.
void select_defaults(DC* dc) {
  DCState& s = dc->s;
  s.pen = stock(BLACK_PEN);
  s.brush = stock(WHITE_BRUSH);
  s.font = stock(SYSTEM_FONT);
  s.palette = stock(DEFAULT_PALETTE);
  select_all(s);
}

void release_selection(DCState& s, HDC) {
  unselect_counted(s.pen);
  unselect_counted(s.brush);
  unselect_counted(s.font);
  unselect_counted(s.palette);
  // Cleared so that the same objects are not uncounted twice.
  s.pen = s.brush = s.font = s.palette = 0;
}

uint32_t resolve_color(const DC* dc, COLORREF c) {
  // A high byte of 1 marks a palette index: 0x01000003 means entry 3. An index past the end falls
  // back to entry 0, and a DC without a usable palette falls back to the default one.
  if ((c >> 24) == 0x01) {
    Palette* p = palette_of(dc ? dc->s.palette : 0);
    if (!p) p = palette_of(stock(DEFAULT_PALETTE));
    unsigned i = c & 0xFFFF;
    if (!p || i >= p->entries.size()) i = 0;
    if (!p || p->entries.empty()) return 0;
    const PALETTEENTRY& e = p->entries[i];
    return uint32_t(e.peRed) | (uint32_t(e.peGreen) << 8) | (uint32_t(e.peBlue) << 16);
  }
  // Other flag bytes are dropped and the value is taken as plain RGB.
  return c & 0x00FFFFFF;
}

COLORREF sys_color(int index) {
  if (index < 0 || index > COLOR_BTNHIGHLIGHT) return 0;
  return g_sys_colors[index];
}

}  // namespace w16::gdi

namespace w16 {
using namespace gdi;

Surface& gdi_screen() { return screen_surface(); }

IRect gdi_screen_rect() {
  // Goes to screen() directly, so asking for the size does not create the pixels.
  const Surface& s = screen().surface;
  return IRect{0, 0, s.width, s.height};
}

void gdi_resize_screen(int width, int height) {
  if (width <= 0 || height <= 0) return;
  Surface& s = screen_surface();
  Surface n;
  n.resize(width, height, g_sys_colors[COLOR_BACKGROUND]);
  // The overlapping top left part is kept; new area shows the background colour.
  for (int y = 0; y < std::min(height, s.height); ++y)
    std::memcpy(n.row(y), s.row(y), sizeof(uint32_t) * size_t(std::min(width, s.width)));
  // Assigned in place, so the surface keeps its address and DCs that point to it stay valid.
  s = std::move(n);
  // Every DC that draws on the screen recomputes its clip against the new size.
  for (uint32_t h = 0x20; h < 0x10000; ++h)
    if (DC* dc = dc_of(uint16_t(h)))
      if (dc->surface == &s) invalidate_clip(dc);
}

// The surface stays the caller's and must outlive the DC. clip is in surface coordinates, unlike a
// region given to SelectClipRgn.
HDC gdi_create_surface_dc(Surface* surface, int origin_x, int origin_y, const Region& clip) {
  if (!surface) return 0;
  DC* dc = new_dc();
  dc->surface = surface;
  dc->from_user = true;
  dc->ox = origin_x;
  dc->oy = origin_y;
  dc->vis = clip;
  uint16_t h = handle_alloc(HandleKind::DC, dc);
  if (!h) {
    delete dc;
    return 0;
  }
  // Selected after the handle exists, so a failed allocation leaves no counts behind.
  select_defaults(dc);
  return h;
}

// Moves an existing DC to a new place while its colours, objects and application clip stay as they
// are.
bool gdi_set_surface_dc(HDC hdc, int origin_x, int origin_y, const Region& clip) {
  DC* dc = dc_of(hdc);
  if (!dc || dc->memory) return false;
  dc->ox = origin_x;
  dc->oy = origin_y;
  dc->vis = clip;
  invalidate_clip(dc);
  return true;
}

bool gdi_reset_dc(HDC hdc) {
  DC* dc = dc_of(hdc);
  if (!dc) return false;
  release_selection(dc->s, hdc);
  // The bitmap handle is carried over because surface still points to its pixels. Saved states can
  // simply be dropped, as they hold no selection counts.
  HBITMAP bm = dc->s.bitmap;
  dc->s = DCState();
  dc->s.bitmap = bm;
  dc->saved.clear();
  select_defaults(dc);
  invalidate_clip(dc);
  return true;
}

bool gdi_delete_surface_dc(HDC hdc) {
  DC* dc = dc_of(hdc);
  if (!dc || dc->memory) return false;
  release_selection(dc->s, hdc);
  handle_free(hdc, HandleKind::DC);
  delete dc;
  return true;
}

Surface* gdi_dc_surface(HDC hdc, int* origin_x, int* origin_y) {
  DC* dc = dc_of(hdc);
  if (!dc) return nullptr;
  if (origin_x) *origin_x = dc->ox;
  if (origin_y) *origin_y = dc->oy;
  return dc->surface;
}

}  // namespace w16

using namespace w16;
using namespace w16::gdi;

// x goes in the low word and y in the high word: (-1, 2) gives 0x0002FFFF.
static DWORD pack_point(int32_t x, int32_t y) { return DWORD(uint16_t(int16_t(x))) | (DWORD(uint16_t(int16_t(y))) << 16); }

// Moves a window or viewport origin (kept to 16 bits) and returns the old one packed.
static DWORD exchange_origin(int32_t& x, int32_t& y, int32_t nx, int32_t ny) {
  DWORD prev = pack_point(x, y);
  // Values wrap at 16 bits, so 40000 is stored as -25536.
  x = int16_t(nx);
  y = int16_t(ny);
  return prev;
}

static RECT to_rect(const IRect& r) {
  // Clamped, not wrapped: an edge at 1 << 20 is reported as 32767.
  auto c = [](int32_t v) { return int16_t(std::clamp<int32_t>(v, -32768, 32767)); };
  return RECT{c(r.left), c(r.top), c(r.right), c(r.bottom)};
}

// A region whose pieces fill their bounding box is one rectangle, however it is cut.
static int region_type(const Region& r) {
  if (r.empty()) return NULLREGION;
  IRect b = r.bounds();
  // An L shape of area 75 in a 10 x 10 box is complex; two rectangles that together fill the box
  // are simple.
  return r.area() == int64_t(b.right - b.left) * (b.bottom - b.top) ? SIMPLEREGION : COMPLEXREGION;
}

extern "C" {

HDC CreateCompatibleDC(HDC hdc) {
  // hdc is checked for validity but sets nothing: the new DC starts with the default bitmap
  // whatever its depth.
  if (hdc && !dc_of(hdc)) return 0;
  DC* dc = new_dc();
  dc->memory = true;
  uint16_t h = handle_alloc(HandleKind::DC, dc);
  if (!h) {
    delete dc;
    return 0;
  }
  ++g_memory_dcs;
  select_defaults(dc);
  // Needs the handle, which a bitmap may record as its owner, so it comes after handle_alloc.
  attach_bitmap(dc, h, default_bitmap());
  return h;
}

HDC CreateDC(LPCSTR driver, LPCSTR, LPCSTR, const void*) {
  if (!driver || (strcasecmp(driver, "DISPLAY") != 0)) return 0;
  Surface& s = gdi_screen();
  HDC h = gdi_create_surface_dc(&s, 0, 0, Region(IRect{0, 0, s.width, s.height}));
  // gdi_create_surface_dc marks its DCs as belonging to USER, and DeleteDC refuses those.
  if (DC* dc = dc_of(h)) dc->from_user = false;  // this one DeleteDC removes
  return h;
}

BOOL DeleteDC(HDC hdc) {
  DC* dc = dc_of(hdc);
  if (!dc) return FALSE;
  if (dc->from_user) return FALSE;  // a window DC goes back through USER
  if (!dc->memory) return gdi_delete_surface_dc(hdc) ? TRUE : FALSE;
  release_selection(dc->s, hdc);
  // Frees the bitmap for selection into another DC; the bitmap itself is not deleted.
  detach_bitmap(dc);
  handle_free(hdc, HandleKind::DC);
  --g_memory_dcs;
  delete dc;
  return TRUE;
}

int SaveDC(HDC hdc) {
  DC* dc = dc_of(hdc);
  if (!dc) return 0;
  // The copy adds no selection counts, so a saved object may be deleted before RestoreDC. The
  // result is the new depth, starting at 1.
  dc->saved.push_back(dc->s);
  return int(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int saved) {
  DC* dc = dc_of(hdc);
  if (!dc || dc->saved.empty()) return FALSE;
  int n = int(dc->saved.size());
  // Negative values count back from the latest: with three saved states, -1 means 3 and -3 means
  // 1.
  if (saved < 0) saved = n + 1 + saved;
  if (saved < 1 || saved > n) return FALSE;
  // Copied out before the resize below removes this level and the ones above it.
  DCState st = dc->saved[size_t(saved - 1)];
  dc->saved.resize(size_t(saved - 1));
  // Objects deleted since the save fall back to the defaults.
  if (!pen_of(st.pen)) st.pen = stock(BLACK_PEN);
  if (!brush_of(st.brush)) st.brush = stock(WHITE_BRUSH);
  if (!font_of(st.font)) st.font = stock(SYSTEM_FONT);
  if (!palette_of(st.palette)) st.palette = stock(DEFAULT_PALETTE);
  release_selection(dc->s, hdc);
  HBITMAP cur_bm = dc->s.bitmap;
  HBITMAP want_bm = st.bitmap;
  dc->s = st;
  // The current bitmap stays recorded for now, so that detach_bitmap releases the one really
  // attached.
  dc->s.bitmap = cur_bm;
  select_all(dc->s);
  if (dc->memory && want_bm != cur_bm) {
    Bitmap* b = bitmap_of(want_bm);
    // The saved bitmap may have been deleted or selected into another DC since; the default bitmap
    // then takes its place.
    if (!b || (b->dc && b->dc != hdc)) want_bm = default_bitmap();
    detach_bitmap(dc);
    attach_bitmap(dc, hdc, want_bm);
  }
  invalidate_clip(dc);
  return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj) {
  DC* dc = dc_of(hdc);
  if (!dc) return 0;
  HGDIOBJ* slot = nullptr;
  switch (handle_kind(obj)) {
    case HandleKind::Pen: slot = &dc->s.pen; break;
    case HandleKind::Brush: slot = &dc->s.brush; break;
    case HandleKind::Font: slot = &dc->s.font; break;
    // A region is copied into the clip and not held in a slot, so the result is a region type code
    // and not a previous handle.
    case HandleKind::Region: return HGDIOBJ(SelectClipRgn(hdc, obj));
    case HandleKind::Bitmap: {
      if (!dc->memory) return 0;
      Bitmap* b = bitmap_of(obj);
      if (b->dc && b->dc != hdc) return 0;  // a bitmap lives in one memory DC at a time
      HBITMAP prev = dc->s.bitmap;
      // Returning early avoids detaching and reattaching the same bitmap.
      if (prev == obj) return prev;
      detach_bitmap(dc);
      attach_bitmap(dc, hdc, obj);
      return prev;
    }
    // Palettes end up here as well; they go through SelectPalette.
    default: return 0;
  }
  return reselect(*slot, obj);
}

HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL) {
  DC* dc = dc_of(hdc);
  if (!dc || !palette_of(palette)) return 0;
  return reselect(dc->s.palette, palette);
}

// Palette indexes are looked up when a colour is resolved, so there are no entries to report as
// remapped; 0xFFFF signals a bad DC.
UINT RealizePalette(HDC hdc) { return dc_of(hdc) ? 0 : UINT(0xFFFF); }

COLORREF GetNearestColor(HDC hdc, COLORREF color) {
  DC* dc = dc_of(hdc);
  if (!dc) return CLR_INVALID;
  return device_color(dc, color);
}

int GetDeviceCaps(HDC hdc, int index) {
  if (!dc_of(hdc)) return 0;
  // The answers describe the screen, for memory DCs too.
  const IRect s = gdi_screen_rect();
  switch (index) {
    case DRIVERVERSION: return 0x030A;
    case TECHNOLOGY: return DT_RASDISPLAY;
    // Pixels to millimetres in whole numbers, with 25.4 written as 254 / 10. At 96 pixels per
    // inch, 640 pixels would give 169.
    case HORZSIZE: return s.right * 254 / (kLogPixels * 10);
    case VERTSIZE: return s.bottom * 254 / (kLogPixels * 10);
    case HORZRES: return s.right;
    case VERTRES: return s.bottom;
    case BITSPIXEL: return 24;
    case PLANES: return 1;
    case NUMBRUSHES: return -1;
    case NUMPENS: return -1;
    case NUMMARKERS: return 0;
    case NUMFONTS: return 0;
    case NUMCOLORS: return -1;
    case PDEVICESIZE: return 0;
    case CURVECAPS: return 0x00FF;
    case LINECAPS: return 0x00FE;
    case POLYGONALCAPS: return 0x00FF;
    case TEXTCAPS: return 0x7E07;
    case CLIPCAPS: return 1;
    case RASTERCAPS:
      return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT | RC_STRETCHBLT |
             RC_STRETCHDIB;
    case ASPECTX: return 36;
    case ASPECTY: return 36;
    // The diagonal follows from the two sides: the root of 36 * 36 + 36 * 36 is about 51.
    case ASPECTXY: return 51;
    case LOGPIXELSX: return kLogPixels;
    case LOGPIXELSY: return kLogPixels;
    case SIZEPALETTE: return 0;
    case NUMRESERVED: return 20;
    case COLORRES: return 24;
    default: return 0;
  }
}

// ---- Attributes ----
#define DC_OR(ret)            \
  DC* dc = dc_of(hdc);       \
  if (!dc) return ret

COLORREF SetTextColor(HDC hdc, COLORREF color) {
  // DC_OR declares dc and returns its argument if the handle names no DC. It expands to two
  // statements, so it belongs at the top of a function body.
  DC_OR(CLR_INVALID);
  // Stored as given and resolved when used, so a palette index follows later palette changes.
  return std::exchange(dc->s.text, color);
}
COLORREF GetTextColor(HDC hdc) {
  DC_OR(0);
  return dc->s.text;
}
COLORREF SetBkColor(HDC hdc, COLORREF color) {
  DC_OR(CLR_INVALID);
  return std::exchange(dc->s.bk, color);
}
COLORREF GetBkColor(HDC hdc) {
  DC_OR(0);
  return dc->s.bk;
}
int SetBkMode(HDC hdc, int mode) {
  DC_OR(0);
  // An unknown mode changes nothing and returns 0.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return std::exchange(dc->s.bk_mode, mode);
}
int GetBkMode(HDC hdc) {
  DC_OR(0);
  return dc->s.bk_mode;
}
int SetROP2(HDC hdc, int mode) {
  DC_OR(0);
  if (mode < R2_BLACK || mode > R2_WHITE) return 0;
  return std::exchange(dc->s.rop2, mode);
}
int GetROP2(HDC hdc) {
  DC_OR(0);
  return dc->s.rop2;
}
int SetPolyFillMode(HDC hdc, int mode) {
  DC_OR(0);
  if (mode != ALTERNATE && mode != WINDING) return 0;
  return std::exchange(dc->s.fill_mode, mode);
}
int GetPolyFillMode(HDC hdc) {
  DC_OR(0);
  return dc->s.fill_mode;
}
int SetStretchBltMode(HDC hdc, int mode) {
  DC_OR(0);
  if (mode < BLACKONWHITE || mode > COLORONCOLOR) return 0;
  return std::exchange(dc->s.stretch_mode, mode);
}
int GetStretchBltMode(HDC hdc) {
  DC_OR(0);
  return dc->s.stretch_mode;
}
UINT SetTextAlign(HDC hdc, UINT align) {
  DC_OR(0);
  return std::exchange(dc->s.align, align);
}
UINT GetTextAlign(HDC hdc) {
  DC_OR(0);
  return dc->s.align;
}
int SetTextCharacterExtra(HDC hdc, int extra) {
  // Zero is a normal spacing, so failure needs a different value.
  DC_OR(0x8000);
  return std::exchange(dc->s.char_extra, extra);
}
int GetTextCharacterExtra(HDC hdc) {
  DC_OR(0x8000);
  return dc->s.char_extra;
}
int SetTextJustification(HDC hdc, int break_extra, int break_count) {
  DC_OR(0);
  // A count of zero or less switches justification off and clears both values together.
  dc->s.break_extra = break_count > 0 ? break_extra : 0;
  dc->s.break_count = break_count > 0 ? break_count : 0;
  return 1;
}
DWORD SetBrushOrg(HDC hdc, int x, int y) {
  DC_OR(0);
  // The origin is stored at full width, but the returned value keeps 16 bits of each coordinate.
  DWORD prev = pack_point(dc->s.brush_x, dc->s.brush_y);
  dc->s.brush_x = x;
  dc->s.brush_y = y;
  return prev;
}
DWORD GetBrushOrg(HDC hdc) {
  DC_OR(0);
  return pack_point(dc->s.brush_x, dc->s.brush_y);
}

// ---- Coordinates ----
int SetMapMode(HDC hdc, int mode) {
  DC_OR(0);
  if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  int prev = dc->s.map_mode;
  dc->s.map_mode = MM_TEXT;  // only MM_TEXT is drawn; the others are accepted and ignored
  return prev;
}
int GetMapMode(HDC hdc) {
  DC_OR(0);
  return dc->s.map_mode;
}
DWORD SetWindowOrg(HDC hdc, int x, int y) {
  DC_OR(0);
  return exchange_origin(dc->s.win_x, dc->s.win_y, x, y);
}
DWORD GetWindowOrg(HDC hdc) {
  DC_OR(0);
  return pack_point(dc->s.win_x, dc->s.win_y);
}
DWORD OffsetWindowOrg(HDC hdc, int dx, int dy) {
  DC_OR(0);
  return exchange_origin(dc->s.win_x, dc->s.win_y, dc->s.win_x + dx, dc->s.win_y + dy);
}
DWORD SetViewportOrg(HDC hdc, int x, int y) {
  DC_OR(0);
  return exchange_origin(dc->s.vp_x, dc->s.vp_y, x, y);
}
DWORD GetViewportOrg(HDC hdc) {
  DC_OR(0);
  return pack_point(dc->s.vp_x, dc->s.vp_y);
}
DWORD OffsetViewportOrg(HDC hdc, int dx, int dy) {
  DC_OR(0);
  return exchange_origin(dc->s.vp_x, dc->s.vp_y, dc->s.vp_x + dx, dc->s.vp_y + dy);
}
// Without scaling, extents stay at 1 by 1, so the arguments are ignored and 0x00010001 is
// returned.
DWORD SetWindowExt(HDC hdc, int, int) {
  DC_OR(0);
  return pack_point(1, 1);
}
DWORD GetWindowExt(HDC hdc) {
  DC_OR(0);
  return pack_point(1, 1);
}
DWORD SetViewportExt(HDC hdc, int, int) {
  DC_OR(0);
  return pack_point(1, 1);
}
DWORD GetViewportExt(HDC hdc) {
  DC_OR(0);
  return pack_point(1, 1);
}
BOOL DPtoLP(HDC hdc, POINT* points, int count) {
  DC_OR(FALSE);
  if (!points || count < 0) return FALSE;
  for (int i = 0; i < count; ++i) {
    // Device to logical removes the viewport origin and adds the window origin: 50 with vp_x = 10
    // and win_x = 100 gives 140.
    points[i].x = int16_t(points[i].x - dc->s.vp_x + dc->s.win_x);
    points[i].y = int16_t(points[i].y - dc->s.vp_y + dc->s.win_y);
  }
  return TRUE;
}
BOOL LPtoDP(HDC hdc, POINT* points, int count) {
  DC_OR(FALSE);
  if (!points || count < 0) return FALSE;
  for (int i = 0; i < count; ++i) {
    points[i].x = int16_t(to_dev_x(dc, points[i].x));
    points[i].y = int16_t(to_dev_y(dc, points[i].y));
  }
  return TRUE;
}
DWORD GetDCOrg(HDC hdc) {
  DC_OR(0);
  // The origin on the surface, which DPtoLP and LPtoDP do not include.
  return pack_point(dc->ox, dc->oy);
}

// ---- Regions ----
HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  // Swapped edges are put in order, so the corners may come in either way round.
  IRect r{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
  return gdi_create_region(Region(r));
}
HRGN CreateRectRgnIndirect(const RECT* rc) {
  if (!rc) return 0;
  return CreateRectRgn(rc->left, rc->top, rc->right, rc->bottom);
}
void SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
  RegionObj* r = region_of(rgn);
  if (!r) return;
  // Refills the existing object, so the handle stays the same.
  r->rgn.clear();
  r->rgn.add(IRect{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)});
}
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode) {
  RegionObj* d = region_of(dest);
  RegionObj* a = region_of(src1);
  RegionObj* b = region_of(src2);
  if (!d || !a || (mode != RGN_COPY && !b)) return ERROR;
  // Built in a separate region, which lets dest be the same handle as a source.
  Region out = a->rgn;
  switch (mode) {
    case RGN_AND: out.intersect(b->rgn); break;
    case RGN_OR: out.add(b->rgn); break;
    case RGN_XOR: {
      // The exclusive part is the union minus the overlap, so the overlap has to be taken from the
      // original a.
      Region both = a->rgn;
      both.intersect(b->rgn);
      out.add(b->rgn);
      out.subtract(both);
      break;
    }
    case RGN_DIFF: out.subtract(b->rgn); break;
    case RGN_COPY: break;
    default: return ERROR;
  }
  d->rgn = std::move(out);
  return region_type(d->rgn);
}
BOOL EqualRgn(HRGN a, HRGN b) {
  RegionObj* x = region_of(a);
  RegionObj* y = region_of(b);
  if (!x || !y) return FALSE;
  return x->rgn.equals(y->rgn) ? TRUE : FALSE;
}
int OffsetRgn(HRGN rgn, int dx, int dy) {
  RegionObj* r = region_of(rgn);
  if (!r) return ERROR;
  r->rgn.offset(dx, dy);
  return region_type(r->rgn);
}
int GetRgnBox(HRGN rgn, RECT* rc) {
  RegionObj* r = region_of(rgn);
  if (!r || !rc) return ERROR;
  *rc = to_rect(r->rgn.bounds());
  return region_type(r->rgn);
}
BOOL PtInRegion(HRGN rgn, int x, int y) {
  RegionObj* r = region_of(rgn);
  return (r && r->rgn.contains(x, y)) ? TRUE : FALSE;
}
BOOL RectInRegion(HRGN rgn, const RECT* rc) {
  RegionObj* r = region_of(rgn);
  if (!r || !rc) return FALSE;
  return r->rgn.intersects(IRect{rc->left, rc->top, rc->right, rc->bottom}) ? TRUE : FALSE;
}

int SelectClipRgn(HDC hdc, HRGN rgn) {
  DC_OR(ERROR);
  // A null handle removes the application clip and leaves the visible region as the limit.
  if (!rgn) {
    dc->s.clip.reset();
    invalidate_clip(dc);
    return SIMPLEREGION;
  }
  RegionObj* r = region_of(rgn);
  if (!r) return ERROR;
  // A copy, so the region may be changed or deleted afterwards without touching the DC.
  dc->s.clip = r->rgn;  // device coordinates
  invalidate_clip(dc);
  Region eff = *dc->s.clip;
  return region_type(eff);
}

static Region& clip_or_all(DC* dc) {
  // No clip means no limit, but cutting needs a real region to start from. A million units each
  // way exceeds the range of 16-bit coordinates.
  if (!dc->s.clip) dc->s.clip = Region(IRect{-(1 << 20), -(1 << 20), 1 << 20, 1 << 20});
  return *dc->s.clip;
}

static IRect logical_rect_to_dev(DC* dc, int left, int top, int right, int bottom) {
  int32_t l = to_dev_x(dc, left), r = to_dev_x(dc, right), t = to_dev_y(dc, top), b = to_dev_y(dc, bottom);
  return IRect{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DC_OR(ERROR);
  // Arguments are logical while the stored clip is in device coordinates, so they are converted
  // first.
  clip_or_all(dc).intersect(logical_rect_to_dev(dc, left, top, right, bottom));
  invalidate_clip(dc);
  return region_type(*dc->s.clip);
}
int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DC_OR(ERROR);
  clip_or_all(dc).subtract(logical_rect_to_dev(dc, left, top, right, bottom));
  invalidate_clip(dc);
  return region_type(*dc->s.clip);
}
int OffsetClipRgn(HDC hdc, int dx, int dy) {
  DC_OR(ERROR);
  // The offset is in device units. Without a clip there is nothing to move.
  if (dc->s.clip) dc->s.clip->offset(dx, dy);
  invalidate_clip(dc);
  return dc->s.clip ? region_type(*dc->s.clip) : SIMPLEREGION;
}
int GetClipBox(HDC hdc, RECT* rc) {
  DC_OR(ERROR);
  if (!rc) return ERROR;
  const std::vector<IRect>& rects = clip_rects(dc);
  IRect b = clip_bounds(dc);
  // Takes surface coordinates back to logical ones: with ox = 100 and both mapping origins 0, a
  // left edge of 105 is reported as 5.
  int32_t dx = -dc->ox + dc->s.win_x - dc->s.vp_x, dy = -dc->oy + dc->s.win_y - dc->s.vp_y;
  *rc = to_rect(b.empty() ? IRect{} : b.offset(dx, dy));
  if (rects.empty()) return NULLREGION;
  // The same test as region_type, applied to the cached rectangles.
  int64_t area = 0;
  for (const IRect& r : rects) area += int64_t(r.right - r.left) * (r.bottom - r.top);
  return area == int64_t(b.right - b.left) * (b.bottom - b.top) ? SIMPLEREGION : COMPLEXREGION;
}
BOOL PtVisible(HDC hdc, int x, int y) {
  DC_OR(FALSE);
  int32_t px = sx(dc, x), py = sy(dc, y);
  for (const IRect& r : clip_rects(dc))
    if (r.contains(px, py)) return TRUE;
  return FALSE;
}
BOOL RectVisible(HDC hdc, const RECT* rc) {
  DC_OR(FALSE);
  if (!rc) return FALSE;
  // The DC origin is added because clip rectangles are in surface coordinates. Overlapping one of
  // them is enough.
  IRect q = logical_rect_to_dev(dc, rc->left, rc->top, rc->right, rc->bottom).offset(dc->ox, dc->oy);
  for (const IRect& r : clip_rects(dc))
    if (!r.intersect(q).empty()) return TRUE;
  return FALSE;
}

// ---- System colours ----
COLORREF GetSysColor(int index) { return sys_color(index); }

void SetSysColors(int count, const int* indices, const COLORREF* colors) {
  if (!indices || !colors) return;
  // Indexes outside the table are skipped and the rest still apply. Pixels already drawn keep
  // their old colour.
  for (int i = 0; i < count; ++i)
    if (indices[i] >= 0 && indices[i] <= COLOR_BTNHIGHLIGHT) g_sys_colors[indices[i]] = colors[i] & 0x00FFFFFF;
}

}  // extern "C"
