// Pictures: bitmaps (with a palette when the file has a colour table), icons
// and metafiles, from files or resources, with reference counts.
#include "host_internal.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

namespace vbx {

namespace {

// One table entry: a GDI or global memory handle, with type deciding how destroy releases it. An
// entry starts with one reference, owned by whoever created the picture.
struct Picture {
  BYTE type = PICTYPE_NONE;
  WORD handle = 0;
  // Set for bitmaps with a colour table; 0 means there is no palette to free or report.
  WORD palette = 0;
  int refs = 1;
  std::string path;
  bool shared_icon = false;  // LoadIcon's: it belongs to its module
};

// The handle table. Numbers run from 0x20 to 0xFFFF and 0 is never given out, so 0 can stand for
// no picture throughout the host.
struct Pictures {
  std::map<HPIC, Picture> live;
  HPIC next = 0x20;
};

Pictures& pics() {
  static Pictures p;
  return p;
}

// Finds a free handle, going on from the last one given so that a freed number is not reused at
// once. After 0xFFFF the search returns to 0x20 and skips live handles. A result of 0 means the
// table is full, and the caller still owns the GDI handles.
HPIC add_picture(Picture p) {
  Pictures& s = pics();
  for (int tries = 0; tries < 0x10000; ++tries) {
    HPIC h = s.next;
    s.next = s.next == 0xFFFF ? 0x20 : static_cast<HPIC>(s.next + 1);
    if (!s.live.count(h)) {
      s.live[h] = std::move(p);
      return h;
    }
  }
  return 0;
}

// Releases what the entry owns by its type, without looking at the reference count; callers have
// already decided that the picture goes.
void destroy(Picture& p) {
  switch (p.type) {
    case PICTYPE_BITMAP:
      if (p.handle) DeleteObject(p.handle);
      break;
    case PICTYPE_ICON:
      // An icon from LoadIcon is shared and must not be passed to DestroyIcon. One built by
      // load_ico is owned here and must be.
      if (p.handle && !p.shared_icon) DestroyIcon(p.handle);
      break;
    case PICTYPE_METAFILE:
      if (p.handle) GlobalFree(p.handle);
      break;
    default:
      break;
  }
  if (p.palette) DeleteObject(p.palette);
}

bool read_file(const std::string& path, std::vector<uint8_t>* out) {
  std::string bytes;
  if (!read_regular_file(path, &bytes)) return false;
  out->assign(bytes.begin(), bytes.end());
  return true;
}

// Copies a structure out of the file image if it fits there whole. Subtracting only after the
// first test keeps a large offset from wrapping round, and memcpy avoids unaligned reads.
template <typename T>
bool read_at(const std::vector<uint8_t>& b, size_t off, T* out) {
  if (off > b.size() || b.size() - off < sizeof(T)) return false;
  std::memcpy(out, b.data() + off, sizeof(T));
  return true;
}

// Bytes in one DIB row, padded to a multiple of four. For a width of 5 at 24 bits: 120 + 31 = 151,
// 151 / 32 = 4, so 16 bytes for 15 bytes of pixels.
size_t row_bytes(int width, int bits) { return ((static_cast<size_t>(width) * bits + 31) / 32) * 4; }

// A bitmap from a .BMP file image.
bool load_bmp(const std::vector<uint8_t>& b, Picture* p, std::string* error) {
  BITMAPFILEHEADER fh;
  if (!read_at(b, 0, &fh)) {
    *error = "truncated BMP header";
    return false;
  }
  // The size field right after the 14-byte file header tells which kind of information header
  // follows.
  DWORD hsize;
  if (!read_at(b, 14, &hsize)) {
    *error = "truncated BMP header";
    return false;
  }
  BITMAPINFOHEADER bih{};
  std::vector<RGBQUAD> colours;
  size_t table_at = 14 + hsize;
  int ncolours = 0;
  // The old core header has 16-bit sizes and three-byte colours. It is turned into the newer form,
  // so the code below handles one layout.
  if (hsize == sizeof(BITMAPCOREHEADER)) {
    BITMAPCOREHEADER ch;
    if (!read_at(b, 14, &ch)) {
      *error = "truncated BMP header";
      return false;
    }
    bih.biSize = sizeof bih;
    bih.biWidth = ch.bcWidth;
    bih.biHeight = ch.bcHeight;
    bih.biPlanes = 1;
    bih.biBitCount = ch.bcBitCount;
    bih.biCompression = BI_RGB;
    // The core header has no colour count, so the table is full for the depth: 4 bits give 16
    // entries. Depths above 8 have no table.
    if (ch.bcBitCount <= 8) ncolours = 1 << ch.bcBitCount;
    for (int i = 0; i < ncolours; ++i) {
      RGBTRIPLE t;
      if (!read_at(b, table_at + 3 * i, &t)) {
        *error = "truncated colour table";
        return false;
      }
      colours.push_back(RGBQUAD{t.rgbtBlue, t.rgbtGreen, t.rgbtRed, 0});
    }
  } else if (hsize >= sizeof(BITMAPINFOHEADER)) {
    read_at(b, 14, &bih);
    // A longer header is cut to its first 40 bytes, so its size must be set to match; otherwise
    // the colours would be looked for too far on. table_at still uses the size in the file.
    bih.biSize = sizeof bih;
    if (bih.biPlanes != 1) {
      *error = "bad plane count";
      return false;
    }
    // The colour count is unsigned: a huge one is refused, never read as negative.
    if (bih.biBitCount <= 8) {
      const DWORD full = 1u << bih.biBitCount;
      if (bih.biClrUsed > full) {
        *error = "bad colour count";
        return false;
      }
      // A count of 0 means the full table: at 8 bits, 0 gives 256 entries while 16 gives 16.
      ncolours = static_cast<int>(bih.biClrUsed ? bih.biClrUsed : full);
    }
    for (int i = 0; i < ncolours; ++i) {
      RGBQUAD q;
      if (!read_at(b, table_at + 4 * i, &q)) {
        *error = "truncated colour table";
        return false;
      }
      colours.push_back(q);
    }
  } else {
    *error = "unknown BMP header";
    return false;
  }
  int bits = bih.biBitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24) {
    *error = "unsupported bit count " + std::to_string(bits);
    return false;
  }
  if (bih.biCompression != BI_RGB) {
    *error = "compressed BMP files are not supported";
    return false;
  }
  // Bounding both sides to 32767 also keeps the size calculation and the negation of the height
  // below from overflowing.
  if (bih.biWidth <= 0 || bih.biWidth > 32767 || bih.biHeight == 0 || bih.biHeight > 32767 ||
      bih.biHeight < -32767) {
    *error = "bad bitmap size";
    return false;
  }
  // A negative height means that rows are stored top down. Only the size check uses the magnitude;
  // bih keeps the sign for CreateDIBitmap.
  int height = bih.biHeight < 0 ? -bih.biHeight : bih.biHeight;
  size_t need = row_bytes(bih.biWidth, bits) * height;
  // CreateDIBitmap gets a bare pointer and no length, so the pixel data must be proved to lie
  // inside the file beforehand.
  if (fh.bfOffBits > b.size() || b.size() - fh.bfOffBits < need) {
    *error = "truncated pixel data";
    return false;
  }
  // Header and colour table must lie together in memory. The extra entry gives the block the one
  // colour that BITMAPINFO declares, even for a 24-bit image without a table.
  std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + colours.size() * sizeof(RGBQUAD) + sizeof(RGBQUAD));
  bih.biClrUsed = static_cast<DWORD>(colours.size());
  std::memcpy(info.data(), &bih, sizeof bih);
  if (!colours.empty()) std::memcpy(info.data() + sizeof bih, colours.data(), colours.size() * sizeof(RGBQUAD));
  const auto* bmi = reinterpret_cast<const BITMAPINFO*>(info.data());
  HDC screen = GetDC(0);
  HBITMAP bmp = CreateDIBitmap(screen, &bih, CBM_INIT, b.data() + fh.bfOffBits, bmi, DIB_RGB_COLORS);
  ReleaseDC(0, screen);
  if (!bmp) {
    *error = "cannot create the bitmap";
    return false;
  }
  p->type = PICTYPE_BITMAP;
  p->handle = bmp;
  // The palette repeats the colour table in order, so palette index i matches pixel value i. If
  // CreatePalette fails, the picture stays usable with palette 0.
  if (!colours.empty()) {
    std::vector<uint8_t> lp(sizeof(LOGPALETTE) + colours.size() * sizeof(PALETTEENTRY));
    auto* pal = reinterpret_cast<LOGPALETTE*>(lp.data());
    pal->palVersion = 0x300;
    pal->palNumEntries = static_cast<WORD>(colours.size());
    for (size_t i = 0; i < colours.size(); ++i) {
      pal->palPalEntry[i].peRed = colours[i].rgbRed;
      pal->palPalEntry[i].peGreen = colours[i].rgbGreen;
      pal->palPalEntry[i].peBlue = colours[i].rgbBlue;
      pal->palPalEntry[i].peFlags = 0;
    }
    p->palette = CreatePalette(pal);
  }
  return true;
}

// An icon from a .ICO file image: the first 32 by 32 image, else the first.
bool load_ico(const std::vector<uint8_t>& b, Picture* p, std::string* error) {
  WORD hdr[3];
  if (!read_at(b, 0, &hdr) || hdr[0] != 0 || hdr[1] != 1 || hdr[2] == 0) {
    *error = "not an ICO file";
    return false;
  }
  // Stays 0 when no 32 by 32 entry is found, which selects the first image. A short directory ends
  // the search, and the read below then checks the chosen entry.
  size_t pick = 0;
  for (size_t i = 0; i < hdr[2]; ++i) {
    uint8_t e[16];
    if (!read_at(b, 6 + 16 * i, &e)) break;
    if (e[0] == 32 && e[1] == 32) {
      pick = i;
      break;
    }
  }
  uint8_t e[16];
  if (!read_at(b, 6 + 16 * pick, &e)) {
    *error = "truncated icon directory";
    return false;
  }
  DWORD size, offset;
  std::memcpy(&size, e + 8, 4);
  std::memcpy(&offset, e + 12, 4);
  BITMAPINFOHEADER bih;
  if (offset > b.size() || !read_at(b, offset, &bih) || bih.biSize < sizeof bih) {
    *error = "bad icon image";
    return false;
  }
  // The stored height covers the colour image and the mask stacked together, so a 32 by 32 icon
  // says 64 here and is halved.
  int w = bih.biWidth, h = bih.biHeight / 2, bits = bih.biBitCount;
  if (w <= 0 || h <= 0 || w > 256 || h > 256 || (bits != 1 && bits != 4 && bits != 8 && bits != 24)) {
    *error = "unsupported icon image";
    return false;
  }
  // Unsigned, as in the file: a count above the bit depth's is refused.
  if (bits <= 8 && bih.biClrUsed > (1u << bits)) {
    *error = "bad icon colour count";
    return false;
  }
  // Indexed images have a table, full when the count is 0: 4 bits give 16 colours. A 24-bit image
  // has none.
  const int ncolours = bits <= 8 ? static_cast<int>(bih.biClrUsed ? bih.biClrUsed : 1u << bits) : 0;
  if (bih.biPlanes != 1 || bih.biSize > b.size() - offset) {
    *error = "bad icon image";
    return false;
  }
  size_t table = offset + bih.biSize;
  // The parts follow one another: header, colour table, colour rows, mask rows. Checking the end
  // of the last one therefore covers the earlier ones too.
  size_t xor_at = table + 4 * static_cast<size_t>(ncolours);
  size_t xor_row = row_bytes(w, bits), and_row = row_bytes(w, 1);
  size_t and_at = xor_at + xor_row * h;
  if (and_at + and_row * h > b.size()) {
    *error = "truncated icon image";
    return false;
  }
  std::vector<uint32_t> xor_bits(static_cast<size_t>(w) * h);
  // Mask rows are padded to 4 bytes in the file but to 2 in the device bits. A width of 48 takes 8
  // bytes there and 6 here, so rows cannot be copied as one block.
  size_t and_stride = ((static_cast<size_t>(w) + 15) / 16) * 2;  // device rows are word-aligned
  std::vector<uint8_t> and_bits(and_stride * h, 0);
  for (int y = 0; y < h; ++y) {
    // The file stores the bottom row first and CreateIcon wants the top row first, so row y is
    // read from h - 1 - y.
    const uint8_t* row = b.data() + xor_at + xor_row * (h - 1 - y);
    const uint8_t* mrow = b.data() + and_at + and_row * (h - 1 - y);
    for (int x = 0; x < w; ++x) {
      uint32_t px = 0;
      if (bits == 24) {
        px = row[3 * x] | (row[3 * x + 1] << 8) | (static_cast<uint32_t>(row[3 * x + 2]) << 16);
      } else {
        int idx;
        if (bits == 8) idx = row[x];
        else if (bits == 4) idx = (row[x / 2] >> ((x & 1) ? 0 : 4)) & 15;
        else idx = (row[x / 8] >> (7 - (x & 7))) & 1;
        // An index beyond a shortened colour table leaves the pixel black instead of reading past
        // the table.
        if (idx < ncolours) {
          RGBQUAD q;
          std::memcpy(&q, b.data() + table + 4 * idx, 4);
          px = q.rgbBlue | (q.rgbGreen << 8) | (static_cast<uint32_t>(q.rgbRed) << 16);
        }
      }
      xor_bits[static_cast<size_t>(y) * w + x] = px;
      // A set mask bit marks a transparent pixel. The leftmost pixel is the highest bit of its
      // byte, in the source and in the result.
      if ((mrow[x / 8] >> (7 - (x & 7))) & 1) and_bits[and_stride * y + x / 8] |= static_cast<uint8_t>(0x80 >> (x & 7));
    }
  }
  // device bits: 32 bits a pixel, blue, green, red and a zero byte, as RGBQUAD
  HICON icon = CreateIcon(0, w, h, 1, 32, and_bits.data(), xor_bits.data());
  if (!icon) {
    *error = "cannot create the icon";
    return false;
  }
  p->type = PICTYPE_ICON;
  p->handle = icon;
  return true;
}

// A metafile picture from a .WMF file image (with or without the placeable
// header): the metafile bits in a global memory block, which is the metafile's handle.
bool load_wmf(const std::vector<uint8_t>& b, Picture* p, std::string* error) {
  size_t at = 0;
  DWORD key;
  // The placeable header is 22 bytes long and not part of the metafile proper, so it is skipped
  // and not copied into the block.
  if (read_at(b, 0, &key) && key == 0x9AC6CDD7u) at = 22;
  WORD mh[9];
  // The checks are: type 1 or 2, a header of 9 words, and version 1.0 or 3.0.
  if (!read_at(b, at, &mh) || (mh[0] != 1 && mh[0] != 2) || mh[1] != 9 || (mh[2] != 0x100 && mh[2] != 0x300)) {
    *error = "not a metafile";
    return false;
  }
  DWORD words;
  std::memcpy(&words, &mh[3], 4);
  // The size is counted in 16-bit words, so 9 words is the 18-byte header alone, the least
  // accepted here.
  size_t bytes = static_cast<size_t>(words) * 2;
  if (bytes < 18 || bytes > b.size() - at) {
    *error = "truncated metafile";
    return false;
  }
  // Every record (a 32-bit size in words, a function) lies inside the
  // metafile, and the last one is the end record.
  for (size_t rec = at + 18, end = at + bytes;;) {
    DWORD rwords;
    WORD fn;
    // A record has at least 3 words, 2 for its size and 1 for its function, which also guarantees
    // that the loop moves on. Comparing with the words left keeps rec from passing end.
    if (end - rec < 6 || !read_at(b, rec, &rwords) || !read_at(b, rec + 4, &fn) || rwords < 3 ||
        rwords > (end - rec) / 2) {
      *error = "bad metafile record";
      return false;
    }
    if (fn == 0) break;
    rec += static_cast<size_t>(rwords) * 2;
  }
  // The block has to be moveable, as a metafile handle is. It is unlocked again after the copy,
  // and destroy later frees it with GlobalFree.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(bytes));
  void* dst = block ? GlobalLock(block) : nullptr;
  if (!dst) {
    if (block) GlobalFree(block);
    *error = "out of memory";
    return false;
  }
  std::memcpy(dst, b.data() + at, bytes);
  GlobalUnlock(block);
  p->type = PICTYPE_METAFILE;
  p->handle = block;
  return true;
}

}  // namespace

// Chooses the loader by the first bytes, not by the file extension. Returns a handle with one
// reference for the caller, or 0 with the path and reason in *error.
HPIC load_picture(const std::string& path, std::string* error) {
  ensure_started();
  std::string err;
  std::vector<uint8_t> bytes;
  Picture p;
  p.path = path;
  bool ok;
  if (!read_file(path, &bytes)) {
    err = "cannot read the file";
    ok = false;
  } else if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
    ok = load_bmp(bytes, &p, &err);
  } else if (bytes.size() >= 4 && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 1 && bytes[3] == 0) {
    ok = load_ico(bytes, &p, &err);
  } else {
    ok = load_wmf(bytes, &p, &err);
    // Metafiles are the last kind tried, so a failed signature there means that no known format
    // matched. Other metafile errors keep their own text.
    if (!ok && err == "not a metafile") err = "not a BMP, ICO or WMF file";
  }
  HPIC h = 0;
  if (ok) {
    // p is passed by copy, so its handles are still at hand for destroy when the table is full.
    h = add_picture(p);
    if (!h) {
      destroy(p);
      err = "too many pictures";
    }
  }
  if (!h && error) *error = "'" + path + "': " + err;
  return h;
}

// Makes a picture from a module's resource. It has no path, and a bitmap made this way has no
// palette. Returns 0 if the resource cannot be loaded or the table is full.
HPIC picture_from_resource(HINSTANCE inst, LPCSTR name, bool icon) {
  ensure_started();
  Picture p;
  if (icon) {
    p.type = PICTYPE_ICON;
    p.handle = LoadIcon(inst, name);
    p.shared_icon = true;
  } else {
    p.type = PICTYPE_BITMAP;
    p.handle = LoadBitmap(inst, name);
  }
  if (!p.handle) return 0;
  HPIC h = add_picture(p);
  if (!h) destroy(p);
  return h;
}

bool picture_valid(HPIC pic) { return pics().live.count(pic) != 0; }

// An unknown handle, 0 among them, is ignored, so callers can add a reference without testing for
// an empty slot.
void add_picture_ref(HPIC pic) {
  auto it = pics().live.find(pic);
  if (it != pics().live.end()) ++it->second.refs;
}

void free_picture(HPIC pic) {
  auto it = pics().live.find(pic);
  if (it == pics().live.end()) return;
  // While other references remain, only the count drops. With two holders the first call leaves 1
  // and the handles stay valid.
  if (--it->second.refs > 0) return;
  // The entry is copied and erased before its handles are destroyed, so the table does not list a
  // picture whose handles are gone.
  Picture p = it->second;
  pics().live.erase(it);
  destroy(p);
}

int picture_refs(HPIC pic) {
  auto it = pics().live.find(pic);
  return it == pics().live.end() ? 0 : it->second.refs;
}

std::string picture_path(HPIC pic) {
  auto it = pics().live.find(pic);
  return it == pics().live.end() ? std::string() : it->second.path;
}

void picture_get(HPIC pic, PICTUREINFO* info, bool extended) {
  if (!info) return;
  auto it = pics().live.find(pic);
  info->type = PICTYPE_NONE;
  info->handle = 0;
  // The palette field is written only for an extended request; a caller with the shorter structure
  // may have no room for it.
  if (extended) info->palette = 0;
  if (it == pics().live.end()) return;
  info->type = it->second.type;
  info->handle = it->second.handle;
  if (extended) info->palette = it->second.palette;
}

// The structure is filled even when the result is false: an unknown picture gives PICTYPE_NONE
// with zero handles.
bool picture_info(HPIC pic, PICTUREINFO* info) {
  picture_get(pic, info, true);
  return picture_valid(pic);
}

size_t picture_count() { return pics().live.size(); }

void free_all_pictures() {
  // Destroys each picture whatever its reference count. The map is emptied first, so references
  // released later find nothing and are ignored.
  auto all = std::move(pics().live);
  pics().live.clear();
  for (auto& [h, p] : all) destroy(p);
}

}  // namespace vbx
