// Bitmaps: device bitmaps, DIB conversion both ways, LoadBitmap from the
// resource store, icons and cursors.
#include <algorithm>
#include <cstring>

#include "gdi_impl.h"

#include <win16/ext_gdi.h>
#include <win16/kernel.h>

namespace w16::gdi {
namespace {

// Moves pixels between packed Windows bitmap layouts and surfaces that hold one uint32_t per pixel
// with red in the low byte (0x00BBGGRR). Incoming DIBs are decoded by DibView and copied by
// dib_to_surface, which flips bottom-up scan lines into top-down surface rows; callers run parse
// first, then set first_line if the bits are a band. GetBitmapBits and GetDIBits go the other way
// and pack surface pixels into the caller's buffer. Icons are kept as an XOR image plus an AND
// mask and are drawn through the DC's clip rectangles. Functions that write bitmap pixels leave
// stock bitmaps untouched.
const uint32_t kVga16[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
                             0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// RGBQUAD stores blue first, while surfaces want red lowest: blue 0x80 with red and green 0 gives
// 0x800000.
inline uint32_t quad_color(const RGBQUAD& q) {
  return uint32_t(q.rgbRed) | (uint32_t(q.rgbGreen) << 8) | (uint32_t(q.rgbBlue) << 16);
}

// A read-only view of a DIB: header, colour table and bits.
struct DibView {
  // After a successful parse height is positive and the sign survives in top_down.
  int32_t width = 0, height = 0;
  bool top_down = false;
  int bpp = 0;
  // Can be shorter than 1 << bpp when the header declares fewer colours.
  std::vector<uint32_t> colors;
  // Points into memory owned by someone else, so that buffer must outlive the view.
  const uint8_t* bits = nullptr;
  size_t stride = 0;
  size_t bits_size = 0;  // 0 = unknown (trust the caller)
  int32_t first_line = 0;  // a band of a bottom-up DIB: the bits start at this scan line

  // Null pixel_bits means the bits follow the colour table directly. avail is the byte count of
  // such a packed block and 0 turns the length checks off; a nonzero avail together with separate
  // bits fails, because bits_size then stays 0. Use a fresh view for each call, since colours are
  // appended, and ignore the fields after a false return.
  bool parse(const BITMAPINFO* info, const void* pixel_bits, UINT usage, DC* dc, size_t avail) {
    if (!info) return false;
    const auto* raw = reinterpret_cast<const uint8_t*>(info);
    DWORD hsize;
    // Copied out with memcpy because the block need not be aligned for a DWORD. The size decides
    // which header layout follows.
    std::memcpy(&hsize, raw, 4);
    const uint8_t* table;
    int ncolors = 0;
    if (hsize == sizeof(BITMAPCOREHEADER)) {
      BITMAPCOREHEADER h;
      std::memcpy(&h, raw, sizeof h);
      width = h.bcWidth;
      height = h.bcHeight;
      bpp = h.bcBitCount;
      table = raw + hsize;
      // Deeper formats keep ncolors at 0, so their bits start right after the header.
      if (bpp <= 8) ncolors = 1 << bpp;
      // Must come before the loop below, which reads the table.
      if (avail && hsize + size_t(ncolors) * 3 > avail) return false;
      // Core entries are three bytes, blue first, and are swapped here so that red ends up lowest.
      for (int i = 0; i < ncolors; ++i)
        colors.push_back(uint32_t(table[i * 3 + 2]) | (uint32_t(table[i * 3 + 1]) << 8) |
                         (uint32_t(table[i * 3]) << 16));
      if (!pixel_bits) {
        pixel_bits = table + ncolors * 3;
        if (avail) bits_size = avail - (hsize + size_t(ncolors) * 3);
      }
    } else if (hsize >= sizeof(BITMAPINFOHEADER)) {
      BITMAPINFOHEADER h;
      std::memcpy(&h, raw, sizeof h);
      // Compressed rows have no fixed length, and pixel() finds a row by multiplying the stride.
      if (h.biCompression != BI_RGB) return false;
      width = h.biWidth;
      height = h.biHeight;
      bpp = h.biBitCount;
      // Zero biClrUsed means a full table. At 8 bpp a value of 20 gives 20 entries, while 300 is
      // capped at 256.
      if (bpp <= 8) ncolors = h.biClrUsed ? int(std::min<DWORD>(h.biClrUsed, 1u << bpp)) : (1 << bpp);
      // Uses the declared size, so longer header versions are stepped over whole.
      table = raw + hsize;
      // Palette tables hold 16-bit indexes. This also moves the bits: a 16-colour table takes 32
      // bytes instead of 64.
      size_t entry = usage == DIB_PAL_COLORS ? 2 : 4;
      if (avail && hsize + size_t(ncolors) * entry > avail) return false;
      for (int i = 0; i < ncolors; ++i) {
        if (usage == DIB_PAL_COLORS) {
          WORD idx;
          std::memcpy(&idx, table + i * 2, 2);
          // Indexes become colours now, through the palette selected in dc, so a later palette
          // change does not affect this view. A null dc uses the default palette.
          colors.push_back(resolve_color(dc, PALETTEINDEX(idx)));
        } else {
          RGBQUAD q;
          std::memcpy(&q, table + i * 4, 4);
          colors.push_back(quad_color(q));
        }
      }
      if (!pixel_bits) {
        pixel_bits = table + size_t(ncolors) * entry;
        if (avail) bits_size = avail - (hsize + size_t(ncolors) * entry);
      }
    } else {
      return false;
    }
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
    if (width <= 0 || height == 0 || width > 32767) return false;
    // The sign has to be read before std::abs removes it.
    top_down = height < 0;
    height = std::abs(height);
    if (height > 32767) return false;
    // DIB rows are padded to four bytes: 10 pixels at 24 bpp are 240 bits, which rounds up to 8
    // DWORDs or 32 bytes.
    stride = ((size_t(width) * size_t(bpp) + 31) / 32) * 4;
    bits = static_cast<const uint8_t*>(pixel_bits);
    if (avail && bits_size < stride * size_t(height)) return false;
    return true;
  }

  // Pixel of DIB row `line` (0 = bottom row of the image) at column x.
  uint32_t pixel(int32_t line, int32_t x) const {
    const uint8_t* row = bits + stride * size_t(top_down ? height - 1 - line : line - first_line);
    // An index past a short colour table reads as black.
    auto idx = [&](unsigned i) { return i < colors.size() ? colors[i] : 0u; };
    switch (bpp) {
      // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
      case 1: return idx((row[x >> 3] >> (7 - (x & 7))) & 1);
      // Even columns sit in the high half of the byte.
      case 4: return idx((row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15);
      case 8: return idx(row[x]);
      case 16: {
        unsigned v = unsigned(row[x * 2]) | (unsigned(row[x * 2 + 1]) << 8);
        unsigned r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
        // Repeating the top three bits in the low end stretches 5 bits to the full 8-bit range: 31
        // becomes 255 and 16 becomes 132.
        return ((r << 3) | (r >> 2)) | (((g << 3) | (g >> 2)) << 8) | (((b << 3) | (b >> 2)) << 16);
      }
      case 24: return uint32_t(row[x * 3 + 2]) | (uint32_t(row[x * 3 + 1]) << 8) | (uint32_t(row[x * 3]) << 16);
      default: return uint32_t(row[x * 4 + 2]) | (uint32_t(row[x * 4 + 1]) << 8) | (uint32_t(row[x * 4]) << 16);
    }
  }
};

// Writes DIB rows [start, start+lines) into a surface (converting to monochrome when needed).
int dib_to_surface(const DibView& v, Surface& s, int32_t start, int32_t lines) {
  // Counts the lines that landed on the surface, which SetDIBits returns to its caller.
  int n = 0;
  for (int32_t line = start; line < start + lines && line < v.height; ++line) {
    int32_t y = v.height - 1 - line;  // surface rows run top-down
    if (y < 0 || y >= s.height) continue;
    uint32_t* row = s.row(y);
    int32_t w = std::min(v.width, s.width);
    for (int32_t x = 0; x < w; ++x) {
      uint32_t c = v.pixel(line, x);
      row[x] = s.bpp == 1 ? to_mono(c) : c;
    }
    ++n;
  }
  return n;
}

// The order of the two colours does not matter, because pixels are stored as resolved colours and
// not as indexes. A 1 bpp DIB that declares a single colour fails the test and stays in colour.
bool is_black_white(const DibView& v) {
  if (v.bpp != 1 || v.colors.size() != 2) return false;
  auto bw = [](uint32_t c) { return c == 0 || c == kWhite; };
  return bw(v.colors[0]) && bw(v.colors[1]);
}

HBITMAP bitmap_from_dib(const DibView& v, bool allow_mono) {
  bool mono = allow_mono && is_black_white(v);
  HBITMAP h = new_bitmap(v.width, v.height, mono ? 1 : 32);
  Bitmap* b = bitmap_of(h);
  // A stock bitmap is handed back unpainted, since writing to it would show up for its other
  // users.
  if (!b || b->stock) return h;
  dib_to_surface(v, b->surf, 0, v.height);
  return h;
}

// An unknown handle also answers 32, so callers that must reject bad DCs check the handle
// themselves.
int dc_bpp(HDC hdc) {
  if (!hdc) return 32;
  DC* dc = dc_of(hdc);
  return dc && dc->surface && dc->surface->bpp == 1 ? 1 : 32;
}

}  // namespace

// Converts a DIB into a new memory DC holding a bitmap, for the device calls.
struct DibDC {
  // Zero handles mean nothing to release, so a function may return halfway through filling these
  // in.
  HDC dc = 0;
  HBITMAP bm = 0, old = 0;
  // The DC goes before the bitmap because its surface pointer leads into the bitmap's pixels.
  ~DibDC() {
    if (dc) {
      SelectObject(dc, old);
      DeleteDC(dc);
    }
    if (bm) DeleteObject(bm);
  }
};

}  // namespace w16::gdi

namespace w16 {
using namespace gdi;

// ---- Icons and cursors ----

uint16_t gdi_create_icon_pixels(int width, int height, const uint32_t* image, const uint8_t* mask, HandleKind kind,
                                int hotspot_x, int hotspot_y) {
  // Both arrays are row-major with the top row first and hold width * height entries.
  if (width <= 0 || height <= 0 || width > 256 || height > 256 || !image || !mask) return 0;
  if (kind != HandleKind::Icon && kind != HandleKind::Cursor) return 0;
  auto* ic = new IconObj();
  ic->img.width = width;
  ic->img.height = height;
  ic->img.hotspot_x = hotspot_x;
  ic->img.hotspot_y = hotspot_y;
  ic->img.image.resize(width, height, 0);
  ic->img.mask.bpp = 1;
  ic->img.mask.resize(width, height, 0);
  for (size_t i = 0; i < size_t(width) * size_t(height); ++i) {
    ic->img.image.pixels[i] = image[i] & kWhite;
    // A set mask entry becomes all ones in the colour bits, so the AND in gdi_draw_icon keeps the
    // destination pixel; zero clears it.
    ic->img.mask.pixels[i] = mask[i] ? kWhite : 0;
  }
  // The handle table takes over the object on success; otherwise it is still ours to delete.
  uint16_t h = handle_alloc(kind, ic);
  if (!h) delete ic;
  return h;
}

uint16_t gdi_create_icon(const void* bytes, size_t size, HandleKind kind, int hotspot_x, int hotspot_y) {
  if (!bytes || size < sizeof(BITMAPINFOHEADER)) return 0;
  BITMAPINFOHEADER h;
  std::memcpy(&h, bytes, sizeof h);
  // The height counts image and mask together, so 64 means an icon 32 rows high. Odd heights
  // cannot be split, and top-down data is refused.
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biHeight <= 0 || h.biHeight % 2 || h.biWidth <= 0) return 0;
  int32_t w = h.biWidth, ih = h.biHeight / 2;
  // The XOR image is a DIB of half the height; the AND mask follows its bits.
  std::vector<uint8_t> hdr(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + size);
  // The halved height goes into a private copy, so the caller's data stays unchanged and parse
  // measures the XOR image alone. hdr has to live as long as v, whose bits point into it.
  BITMAPINFOHEADER half = h;
  half.biHeight = ih;
  std::memcpy(hdr.data(), &half, sizeof half);
  DibView v;
  if (!v.parse(reinterpret_cast<const BITMAPINFO*>(hdr.data()), nullptr, DIB_RGB_COLORS, nullptr, size)) return 0;
  size_t xor_off = size_t(v.bits - hdr.data());
  // The mask is 1 bpp with rows padded to four bytes: a width of 48 gives 8 bytes.
  size_t mask_stride = ((size_t(w) + 31) / 32) * 4;
  // parse has checked the XOR rows; this adds the mask rows. For a 32 x 32 image at 4 bpp that is
  // 512 bytes of XOR bits followed by 128 bytes of mask.
  if (xor_off + v.stride * size_t(ih) + mask_stride * size_t(ih) > size) return 0;
  const uint8_t* mask_bits = v.bits + v.stride * size_t(ih);
  std::vector<uint32_t> image(size_t(w) * size_t(ih));
  std::vector<uint8_t> mask(size_t(w) * size_t(ih));
  for (int32_t y = 0; y < ih; ++y)
    for (int32_t x = 0; x < w; ++x) {
      // Both parts are stored bottom-up and leave here with the top row first.
      int32_t line = ih - 1 - y;
      image[size_t(y) * size_t(w) + size_t(x)] = v.pixel(line, x);
      mask[size_t(y) * size_t(w) + size_t(x)] = (mask_bits[mask_stride * size_t(line) + size_t(x >> 3)] >> (7 - (x & 7))) & 1;
    }
  return gdi_create_icon_pixels(w, ih, image.data(), mask.data(), kind, hotspot_x, hotspot_y);
}

static IconObj* icon_obj(uint16_t h) {
  if (auto* i = handle_cast<IconObj>(h, HandleKind::Icon)) return i;
  return handle_cast<IconObj>(h, HandleKind::Cursor);
}

// The pointer stays good until gdi_destroy_icon deletes the object.
const IconImage* gdi_icon(uint16_t h) {
  IconObj* i = icon_obj(h);
  return i ? &i->img : nullptr;
}

bool gdi_destroy_icon(uint16_t h) {
  IconObj* i = icon_obj(h);
  if (!i) return false;
  // The kind is looked up because icon_obj accepts icons and cursors alike. The handle is released
  // before the delete so that it no longer leads to the object.
  handle_free(h, handle_kind(h));
  delete i;
  return true;
}

bool gdi_draw_icon(HDC hdc, int x, int y, uint16_t h) {
  DC* dc = dc_of(hdc);
  IconObj* ic = icon_obj(h);
  if (!dc || !ic || !dc->surface) return false;
  int32_t ox = sx(dc, x), oy = sy(dc, y);
  const IconImage& im = ic->img;
  bool mono = dc->surface->bpp == 1;
  IRect box{ox, oy, ox + im.width, oy + im.height};
  for (const IRect& c : clip_rects(dc)) {
    IRect r = c.intersect(box);
    for (int32_t yy = r.top; yy < r.bottom; ++yy) {
      uint32_t* row = dc->surface->row(yy);
      const uint32_t* ir = im.image.row(yy - oy);
      const uint32_t* mr = im.mask.row(yy - oy);
      for (int32_t xx = r.left; xx < r.right; ++xx) {
        uint32_t v = ir[xx - ox];
        // Reduced before the XOR, so a monochrome surface keeps holding black or white.
        if (mono) v = to_mono(v);
        // Mask 0 with image c gives c, a white mask with a black image leaves the pixel alone, and
        // a white mask with a white image inverts it.
        row[xx] = ((row[xx] & mr[xx - ox]) ^ v) & kWhite;
      }
    }
  }
  return true;
}

}  // namespace w16

using namespace w16;
using namespace w16::gdi;

extern "C" {

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits) {
  if (width < 0 || height < 0 || planes == 0 || bits_per_pixel == 0) return 0;
  int bpp = int(planes * bits_per_pixel);
  bool mono = bpp == 1;
  HBITMAP h = new_bitmap(width, height, mono ? 1 : 32);
  if (!h || !bits || bitmap_of(h)->stock) return h;
  // An unsupported depth still yields a bitmap; the supplied bits are ignored.
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return h;
  Bitmap* b = bitmap_of(h);
  // Eight-bit pixels index the system palette: the static colours sit at 0-9 and 246-255.
  Palette* sys = palette_of(stock(DEFAULT_PALETTE));
  auto palette_index = [&](unsigned i) -> uint32_t {
    // Index 250 maps to entry 14. The range 10 to 245 shares entry 20, and an entry past the end
    // of the palette gives black.
    unsigned e = i < 10 ? i : (i >= 246 ? i - 236 : 20);
    if (!sys || e >= sys->entries.size()) return 0;
    const PALETTEENTRY& p = sys->entries[e];
    return uint32_t(p.peRed) | (uint32_t(p.peGreen) << 8) | (uint32_t(p.peBlue) << 16);
  };
  // Ten pixels at 1 bpp take 2 bytes here, where a DIB row would take 4. Rows run top-down, so y
  // is not flipped.
  size_t stride = ((size_t(width) * size_t(bpp) + 15) / 16) * 2;  // device rows are word-aligned
  const auto* p = static_cast<const uint8_t*>(bits);
  for (int y = 0; y < height; ++y) {
    const uint8_t* r = p + stride * size_t(y);
    uint32_t* out = b->surf.row(y);
    for (int x = 0; x < width; ++x) {
      uint32_t c;
      switch (bpp) {
        case 1: c = ((r[x >> 3] >> (7 - (x & 7))) & 1) ? kWhite : 0; break;
        // The high half of the byte is the left pixel. Value 12 gives 0xFF0000, which is blue in
        // this layout.
        case 4: c = kVga16[(r[x >> 1] >> ((x & 1) ? 0 : 4)) & 15]; break;
        case 8: c = palette_index(r[x]); break;
        case 16: {
          unsigned v = unsigned(r[x * 2]) | (unsigned(r[x * 2 + 1]) << 8);
          unsigned cr = (v >> 10) & 31, cg = (v >> 5) & 31, cb = v & 31;
          c = ((cr << 3) | (cr >> 2)) | (((cg << 3) | (cg >> 2)) << 8) | (((cb << 3) | (cb >> 2)) << 16);
          break;
        }
        case 24: c = uint32_t(r[x * 3 + 2]) | (uint32_t(r[x * 3 + 1]) << 8) | (uint32_t(r[x * 3]) << 16); break;
        default: c = uint32_t(r[x * 4 + 2]) | (uint32_t(r[x * 4 + 1]) << 8) | (uint32_t(r[x * 4]) << 16); break;
      }
      out[x] = c;
    }
  }
  return h;
}

// bmWidthBytes is not read; CreateBitmap works out the row length from width and depth.
HBITMAP CreateBitmapIndirect(const BITMAP* bm) {
  if (!bm) return 0;
  return CreateBitmap(bm->bmWidth, bm->bmHeight, bm->bmPlanes, bm->bmBitsPixel, bm->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  DC* dc = dc_of(hdc);
  // Needed because dc_bpp would answer 32 for a handle that is no DC.
  if (!dc) return 0;
  return new_bitmap(width, height, dc_bpp(hdc));
}

HBITMAP CreateDiscardableBitmap(HDC hdc, int width, int height) { return CreateCompatibleBitmap(hdc, width, height); }

LONG GetBitmapBits(HBITMAP bitmap, LONG count, void* bits) {
  Bitmap* b = bitmap_of(bitmap);
  if (!b || !bits || count <= 0) return 0;
  const Surface& s = b->surf;
  // Colour surfaces are handed out as 24 bpp, whatever depth the bitmap was created from.
  int bpp = s.bpp == 1 ? 1 : 24;
  size_t stride = ((size_t(s.width) * size_t(bpp) + 15) / 16) * 2;
  size_t total = std::min(size_t(count), stride * size_t(s.height));
  auto* out = static_cast<uint8_t*>(bits);
  // Bits are ORed in below, and row padding must read as zero.
  std::memset(out, 0, total);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      uint32_t c = s.row(y)[x];
      if (bpp == 1) {
        size_t at = stride * size_t(y) + size_t(x >> 3);
        if (at < total && c) out[at] |= uint8_t(0x80 >> (x & 7));
      } else {
        size_t at = stride * size_t(y) + size_t(x) * 3;
        // A pixel is written whole or not at all; count = 4 yields one pixel and a zero byte.
        if (at + 2 < total) {
          out[at] = uint8_t((c >> 16) & 0xFF);
          out[at + 1] = uint8_t((c >> 8) & 0xFF);
          out[at + 2] = uint8_t(c & 0xFF);
        }
      }
    }
  return LONG(total);
}

// Expects the layout GetBitmapBits produces, so the two round-trip. Pixels past count keep their
// old value.
LONG SetBitmapBits(HBITMAP bitmap, DWORD count, const void* bits) {
  Bitmap* b = bitmap_of(bitmap);
  if (!b || b->stock || !bits) return 0;
  Surface& s = b->surf;
  int bpp = s.bpp == 1 ? 1 : 24;
  size_t stride = ((size_t(s.width) * size_t(bpp) + 15) / 16) * 2;
  size_t total = std::min(size_t(count), stride * size_t(s.height));
  const auto* in = static_cast<const uint8_t*>(bits);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      if (bpp == 1) {
        size_t at = stride * size_t(y) + size_t(x >> 3);
        if (at < total) s.row(y)[x] = ((in[at] >> (7 - (x & 7))) & 1) ? kWhite : 0;
      } else {
        size_t at = stride * size_t(y) + size_t(x) * 3;
        if (at + 2 < total)
          s.row(y)[x] = uint32_t(in[at + 2]) | (uint32_t(in[at + 1]) << 8) | (uint32_t(in[at]) << 16);
      }
    }
  return LONG(total);
}

int SetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
              UINT usage) {
  Bitmap* b = bitmap_of(bitmap);
  if (!b || b->stock || !bits) return 0;
  DibView v;
  // avail is 0 because the call carries no buffer size; the caller must supply the rows it
  // announces.
  if (!v.parse(info, bits, usage, dc_of(hdc), 0)) return 0;
  if (!v.top_down) v.first_line = int32_t(start);  // the bits hold scan lines start.. only
  else if (start != 0) return 0;
  return dib_to_surface(v, b->surf, int32_t(start), int32_t(lines));
}

HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
  if (!header) return 0;
  // A null hdc is allowed and gives a colour bitmap; a nonzero handle must name a DC.
  if (hdc && !dc_of(hdc)) return 0;
  // The size comes from header and the pixels from info. If they differ, dib_to_surface copies the
  // overlap. The bitmap is returned even when info cannot be parsed.
  HBITMAP h = new_bitmap(header->biWidth, std::abs(header->biHeight), dc_bpp(hdc));
  if (h && (init & CBM_INIT) && bits && info) {
    DibView v;
    if (v.parse(info, bits, usage, dc_of(hdc), 0)) {
      Bitmap* b = bitmap_of(h);
      if (!b->stock) dib_to_surface(v, b->surf, 0, v.height);
    }
  }
  return h;
}

int GetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT) {
  Bitmap* b = bitmap_of(bitmap);
  if (!b || !info || !dc_of(hdc)) return 0;
  BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biSize < sizeof(BITMAPINFOHEADER)) return 0;
  const Surface& s = b->surf;
  // A zero depth asks for the bitmap's natural format. With bits present the copy then goes on in
  // that format; without bits the call ends as a query and returns the height.
  if (h.biBitCount == 0 || !bits) {
    // Fill in the header only.
    h.biWidth = s.width;
    h.biHeight = s.height;
    h.biPlanes = 1;
    if (h.biBitCount == 0) h.biBitCount = WORD(s.bpp == 1 ? 1 : 24);
    h.biCompression = BI_RGB;
    h.biSizeImage = DWORD(((size_t(s.width) * h.biBitCount + 31) / 32) * 4 * size_t(s.height));
    if (!bits) return s.height;
  }
  int bpp = h.biBitCount;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return 0;
  std::vector<uint32_t> table;
  if (bpp == 1) table = {0, kWhite};
  if (bpp == 4) table.assign(kVga16, kVga16 + 16);
  if (bpp == 8) {
    // A 6 x 6 x 6 colour cube with red changing fastest, in steps of 51: i = 7 gives red 51, green
    // 51, blue 0.
    for (int i = 0; i < 216; ++i) table.push_back(uint32_t((i % 6) * 51) | (uint32_t(((i / 6) % 6) * 51) << 8) | (uint32_t((i / 36) * 51) << 16));
    // Forty greys fill the table to 256 entries, from 0 up to 39 * 255 / 39 = 255.
    for (int i = 0; i < 40; ++i) {
      uint32_t g = uint32_t(i * 255 / 39);
      table.push_back(g | (g << 8) | (g << 16));
    }
  }
  // The table goes right behind the header, so info needs room for it: 1024 bytes at 8 bpp.
  for (size_t i = 0; i < table.size(); ++i) {
    RGBQUAD q{BYTE((table[i] >> 16) & 0xFF), BYTE((table[i] >> 8) & 0xFF), BYTE(table[i] & 0xFF), 0};
    std::memcpy(reinterpret_cast<uint8_t*>(info) + h.biSize + i * 4, &q, 4);
  }
  h.biClrUsed = 0;
  auto nearest = [&](uint32_t c) {
    unsigned best = 0;
    long bd = -1;
    for (size_t i = 0; i < table.size(); ++i) {
      long dr = long(c & 0xFF) - long(table[i] & 0xFF), dg = long((c >> 8) & 0xFF) - long((table[i] >> 8) & 0xFF),
           db = long((c >> 16) & 0xFF) - long((table[i] >> 16) & 0xFF);
      long d = dr * dr + dg * dg + db * db;
      // The strict comparison keeps the lowest index on a tie; bd = -1 marks that nothing has been
      // compared yet.
      if (bd < 0 || d < bd) bd = d, best = unsigned(i);
    }
    return best;
  };
  // Based on the bitmap's own width, so the output buffer must be sized from that and not from
  // h.biWidth.
  size_t stride = ((size_t(s.width) * size_t(bpp) + 31) / 32) * 4;
  auto* out = static_cast<uint8_t*>(bits);
  int n = 0;
  for (UINT line = start; line < start + lines && int(line) < s.height; ++line) {
    int y = s.height - 1 - int(line);
    // The first requested line goes to the start of bits, whatever start is.
    uint8_t* row = out + stride * size_t(line - start);
    // The 1 and 4 bpp cases OR their pixels in, and the padding should come out as zero.
    std::memset(row, 0, stride);
    for (int x = 0; x < s.width; ++x) {
      uint32_t c = s.row(y)[x];
      switch (bpp) {
        case 1:
          if (c) row[x >> 3] |= uint8_t(0x80 >> (x & 7));
          break;
        case 4: row[x >> 1] |= uint8_t(nearest(c) << ((x & 1) ? 0 : 4)); break;
        case 8: row[x] = uint8_t(nearest(c)); break;
        case 24:
          row[x * 3] = uint8_t((c >> 16) & 0xFF);
          row[x * 3 + 1] = uint8_t((c >> 8) & 0xFF);
          row[x * 3 + 2] = uint8_t(c & 0xFF);
          break;
        default:
          row[x * 4] = uint8_t((c >> 16) & 0xFF);
          row[x * 4 + 1] = uint8_t((c >> 8) & 0xFF);
          row[x * 4 + 2] = uint8_t(c & 0xFF);
          row[x * 4 + 3] = 0;
          break;
      }
    }
    ++n;
  }
  return n;
}

int StretchDIBits(HDC hdc, int x, int y, int width, int height, int src_x, int src_y, int src_width,
                  int src_height, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
  DC* dc = dc_of(hdc);
  if (!dc || !bits) return 0;
  DibView v;
  if (!v.parse(info, bits, usage, dc, 0)) return 0;
  DibDC tmp;
  // Monochrome is ruled out because StretchBlt would replace its two colours with the DC's text
  // and background colours.
  tmp.bm = bitmap_from_dib(v, false);
  tmp.dc = CreateCompatibleDC(0);
  if (!tmp.bm || !tmp.dc) return 0;
  tmp.old = SelectObject(tmp.dc, tmp.bm);
  // DIB source coordinates count from the bottom row.
  int top = v.height - src_y - src_height;
  StretchBlt(hdc, x, y, width, height, tmp.dc, src_x, top, src_width, src_height, rop);
  return src_height;
}

int SetDIBitsToDevice(HDC hdc, int x, int y, int width, int height, int src_x, int src_y, UINT start,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
  DC* dc = dc_of(hdc);
  if (!dc || !bits) return 0;
  DibView v;
  if (!v.parse(info, bits, usage, dc, 0)) return 0;
  if (v.top_down && start != 0) return 0;
  if (!v.top_down) v.first_line = int32_t(start);  // the bits hold scan lines start.. only
  // Clamped so that the subtraction below cannot go negative: start = 50 in a DIB 40 high gives
  // first = 40 and count = 0.
  int32_t first = int32_t(std::min<UINT>(start, UINT(v.height)));
  int32_t count = int32_t(std::min<UINT>(lines, UINT(v.height - first)));
  DibDC tmp;
  // Full size although a band is filled, which lets source coordinates be used unchanged.
  tmp.bm = new_bitmap(v.width, v.height, 32);
  tmp.dc = CreateCompatibleDC(0);
  Bitmap* b = bitmap_of(tmp.bm);
  if (!b || b->stock || !tmp.dc) return 0;
  dib_to_surface(v, b->surf, first, count);
  tmp.old = SelectObject(tmp.dc, tmp.bm);
  // Only the rows of the band reach the device. Rows of the bitmap run top-down.
  int32_t top = v.height - src_y - height;
  int32_t band_top = v.height - first - count, band_bottom = v.height - first;
  int32_t a = std::max(top, band_top), e = std::min(top + height, band_bottom);
  // Moving y by a - top keeps a band in its place within the picture: if top is 0 and the band
  // begins at row 70, it is drawn at y + 70.
  if (a < e) BitBlt(hdc, x, y + (a - top), width, e - a, tmp.dc, src_x, a, SRCCOPY);
  return count;
}

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
  if (!instance || !name) return 0;
  HRSRC res = FindResource(instance, name, MAKEINTRESOURCE(2));  // RT_BITMAP
  if (!res) return 0;
  HGLOBAL mem = LoadResource(instance, res);
  if (!mem) return 0;
  const void* data = LockResource(mem);
  DWORD size = SizeofResource(instance, res);
  HBITMAP h = 0;
  if (data && size >= sizeof(BITMAPINFOHEADER)) {
    DibView v;
    // The resource size turns on parse's length checks. A purely black and white picture becomes a
    // monochrome bitmap and so takes on the DC's colours when blitted.
    if (v.parse(static_cast<const BITMAPINFO*>(data), nullptr, DIB_RGB_COLORS, nullptr, size))
      h = bitmap_from_dib(v, true);
  }
  // Released after the conversion, because the view reads straight from the locked resource.
  FreeResource(mem);
  return h;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) { return gdi_draw_icon(hdc, x, y, icon) ? TRUE : FALSE; }

BOOL w16_write_png(const char* path, HBITMAP bitmap) {
  Bitmap* b = bitmap_of(bitmap);
  if (!b) return FALSE;
  return gdi_write_png(b->surf, IRect{0, 0, b->surf.width, b->surf.height}, path) ? TRUE : FALSE;
}

BOOL w16_write_screen_png(const char* path, const RECT* area) {
  Surface& s = gdi_screen();
  IRect r{0, 0, s.width, s.height};
  if (area) r = IRect{area->left, area->top, area->right, area->bottom};
  return gdi_write_png(s, r, path) ? TRUE : FALSE;
}

}  // extern "C"
