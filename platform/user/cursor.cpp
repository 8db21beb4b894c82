// Cursors and icons: the system ones drawn in code, those of a module loaded from
// its resources, SetCursor/ShowCursor, CreateIcon/CreateCursor.
#include <win16/kernel.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cctype>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "gdi_internal.h"
#include "handles.h"
#include "user_core.h"

namespace w16 {

namespace {

// Pixel art: 'X' black, 'o' white, '~' inverts the screen, anything else lets it through.
struct Art {
  int id;
  // Column and row within `rows`, counted from zero at the top-left corner of the art.
  int hot_x, hot_y;
  std::vector<const char*> rows;
};

// Each row starts at column 0 and may be shorter than the cursor is wide; whatever it does not
// reach stays transparent, and "" is a wholly transparent row. In 32515 the hot spot (8, 8) falls
// in the three-pixel gap at the middle of the crossbar.
const Art kCursors[] = {
    {32512, 0, 0, {"X", "XX", "XoX", "XooX", "XoooX", "XooooX", "XoooooX", "XooooooX", "XoooooooX",
                   "XooooooooX", "XoooooXXXXX", "XooXooX", "XoX XooX", "XX  XooX", "X    XooX",
                   "     XooX", "      XooX", "      XooX", "       XX"}},
    {32513, 4, 8, {"~~~ ~~~", "   ~", "   ~", "   ~", "   ~", "   ~", "   ~", "   ~", "   ~", "   ~",
                   "   ~", "   ~", "   ~", "   ~", "   ~", "~~~ ~~~"}},
    {32514, 7, 11, {"XXXXXXXXXXXXXXX", "XoooooooooooooX", " XXXXXXXXXXXXX ", " XoooooooooooX ",
                    " XoXoXoXoXoXoX ", "  XoXoXoXoXoX  ", "   XoXoXoXoX   ", "    XoXoXoX    ",
                    "     XoXoX     ", "      XoX      ", "      XoX      ", "     XoooX     ",
                    "    XoooooX    ", "   XoooXoooX   ", "  XoooooooooX  ", " XoooXoXoXoooX ",
                    " XooXoXoXoXooX ", " XoXoXoXoXoXoX ", " XXXXXXXXXXXXX ", "XoooooooooooooX",
                    "XXXXXXXXXXXXXXX"}},
    {32515, 8, 8, {"        X", "        X", "        X", "        X", "        X", "        X", "        X",
                   "", "XXXXXXX   XXXXXXX", "", "        X", "        X", "        X", "        X", "        X",
                   "        X", "        X"}},
    {32516, 6, 0, {"      X", "     XXX", "    XXXXX", "   XXXXXXX", "  XXXXXXXXX", " XXXXXXXXXXX",
                   "XXXXXXXXXXXXX", "    XXXXX", "    XXXXX", "    XXXXX", "    XXXXX", "    XXXXX",
                   "    XXXXX", "    XXXXX", "    XXXXX", "    XXXXX"}},
    {32640, 10, 10, {"          o", "         oXo", "        oXXXo", "       oXXXXXo", "      ooooXoooo",
                     "    oo   oXo   oo", "   oXo   oXo   oXo", "  oXXooooooXooooooXXo", " oXXXXXXXXXXXXXXXXXXXo",
                     "  oXXooooooXooooooXXo", "   oXo   oXo   oXo", "    oo   oXo   oo", "      ooooXoooo",
                     "       oXXXXXo", "        oXXXo", "         oXo", "          o"}},
    {32641, 8, 8, {"XXXXXXXXXXXXXXXX", "XooooooooooooooX", "XooooooooooooooX", "XooooooooooooooX",
                   "XooooooooooooooX", "XooooooooooooooX", "XooooooooooooooX", "XooooooooooooooX",
                   "XooooooooooooooX", "XooooooooooooooX", "XooooooooooooooX", "XooooooooooooooX",
                   "XooooooooooooooX", "XooooooooooooooX", "XooooooooooooooX", "XXXXXXXXXXXXXXXX"}},
    {32642, 7, 7, {"oooooooo", "oXXXXXo", "oXXXXo", "oXXXXo", "oXXXXXo", "oXXoXXXo", "oXo oXXXo",
                   "oo   oXXXo", "      oXXXo oo", "       oXXXooXo", "        oXXXXXo", "         oXXXXo",
                   "         oXXXXo", "        oXXXXXo", "       oooooooo"}},
    {32643, 7, 7, {"       oooooooo", "        oXXXXXo", "         oXXXXo", "         oXXXXo", "        oXXXXXo",
                   "       oXXXoXXo", "      oXXXo oXo", "     oXXXo   oo", "oo  oXXXo", "oXooXXXo",
                   "oXXXXXo", "oXXXXo", "oXXXXo", "oXXXXXo", "oooooooo"}},
    {32644, 10, 4, {"    o           o", "   oXo         oXo", "  oXXooooooooooXXo", " oXXXXXXXXXXXXXXXXo",
                    "oXXXXXXXXXXXXXXXXXXo", " oXXXXXXXXXXXXXXXXo", "  oXXooooooooooXXo", "   oXo         oXo",
                    "    o           o"}},
    {32645, 4, 10, {"    o", "   oXo", "  oXXXo", " oXXXXXo", "oXXXXXXXo", "ooooXoooo", "   oXo", "   oXo",
                    "   oXo", "   oXo", "   oXo", "   oXo", "   oXo", "   oXo", "ooooXoooo", "oXXXXXXXo",
                    " oXXXXXo", "  oXXXo", "   oXo", "    o"}},
};

// System cursors made so far, by id. An entry can outlive its handle, so system_cursor checks the
// handle before giving it out; is_system searches the same map to recognise handles that must not
// be destroyed.
std::map<int, HCURSOR>& cursor_cache() {
  static std::map<int, HCURSOR> m;
  return m;
}
// Separate from the cursor map because the ids overlap: 32513 is a cursor in kCursors and also an
// icon in make_icon.
std::map<int, HICON>& icon_cache() {
  static std::map<int, HICON> m;
  return m;
}

// Starts from a fully transparent 32 by 32 image (black, mask 1) and lets the art overwrite single
// pixels. Mask 0 makes a pixel opaque. With mask 1 the image colour is combined with the screen
// instead, so black changes nothing and white inverts.
HCURSOR make_cursor(const Art& a) {
  const int n = 32;
  std::vector<uint32_t> image(n * n, 0);
  std::vector<uint8_t> mask(n * n, 1);
  // Rows past the 32nd are dropped, and the inner loop stops at the end of the string or at column
  // 32, so the index stays inside both vectors. Row 2, column 1 gives 2 * 32 + 1 = 65.
  for (size_t y = 0; y < a.rows.size() && y < size_t(n); ++y) {
    const char* row = a.rows[y];
    for (int x = 0; row[x] && x < n; ++x) {
      size_t i = y * n + size_t(x);
      switch (row[x]) {
        case 'X': image[i] = 0x000000; mask[i] = 0; break;
        case 'o': image[i] = 0xFFFFFF; mask[i] = 0; break;
        case '~': image[i] = 0xFFFFFF; mask[i] = 1; break;
      }
    }
  }
  return gdi_create_icon_pixels(n, n, image.data(), mask.data(), HandleKind::Cursor, a.hot_x, a.hot_y);
}

// Glyphs for the message-box icons, 7 by 13, scaled by two.
const char* const kQuestion[] = {" XXXXX ", "XX   XX", "XX   XX", "     XX", "    XX ", "   XX  ", "   XX  ",
                                 "   XX  ", "       ", "       ", "   XX  ", "   XX  ", "       "};
const char* const kBang[] = {"  XXX  ", "  XXX  ", "  XXX  ", "  XXX  ", "  XXX  ", "  XXX  ", "   X   ",
                             "   X   ", "       ", "       ", "  XXX  ", "  XXX  ", "       "};
const char* const kInfo[] = {"  XXX  ", "  XXX  ", "       ", "       ", " XXXX  ", "  XXX  ", "  XXX  ",
                             "  XXX  ", "  XXX  ", "  XXX  ", "  XXX  ", " XXXXX ", "       "};

// Draws one of the message-box icons, or the application icon, into a transparent 32 by 32 image.
// The helpers below share `img` and `mask`, and later drawing covers earlier, so the disc must
// come before its glyph. Colours are 0x00BBGGRR: 0x0000FF is red and 0x800000 dark blue.
HICON make_icon(int id) {
  const int n = 32;
  std::vector<uint32_t> img(n * n, 0);
  std::vector<uint8_t> mask(n * n, 1);
  // Sets a pixel and makes it opaque. Points outside the image are ignored.
  auto put = [&](int x, int y, uint32_t c) {
    if (x < 0 || y < 0 || x >= n || y >= n) return;
    img[size_t(y) * n + size_t(x)] = c;
    mask[size_t(y) * n + size_t(x)] = 0;
  };
  auto disc = [&](uint32_t fill, uint32_t edge) {
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // The centre is 15.5 because the pixels run from 0 to 31. Distances above 13.3 up to 14.5
        // form the edge: (15, 2) is about 13.51 away and gets the edge colour, while (15, 1) is
        // about 14.51 away and stays transparent.
        double dx = x - 15.5, dy = y - 15.5, d = std::sqrt(dx * dx + dy * dy);
        if (d <= 14.5) put(x, y, d > 13.3 ? edge : fill);
      }
  };
  // Each 'X' becomes a 2 by 2 block, with bit 0 of k choosing the column and bit 1 the row. The
  // scaled glyph is 14 by 26, so the offsets 9 and 3 centre it in 32 by 32.
  auto glyph = [&](const char* const* rows, uint32_t c) {
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < 7; ++x)
        if (rows[y][x] == 'X')
          for (int k = 0; k < 4; ++k) put(9 + x * 2 + (k & 1), 3 + y * 2 + (k >> 1), c);
  };
  switch (id) {
    case 32513: {  // hand: a red stop disc with a white bar
      disc(0x0000FF, 0x000000);
      for (int y = 13; y < 19; ++y)
        for (int x = 6; x < 26; ++x) put(x, y, 0xFFFFFF);
      break;
    }
    case 32514: disc(0xFFFFFF, 0x000000); glyph(kQuestion, 0x800000); break;
    case 32515: disc(0x00FFFF, 0x000000); glyph(kBang, 0x000000); break;
    case 32516: disc(0xFFFFFF, 0x000000); glyph(kInfo, 0x800000); break;
    // Reached for 32512, since system_icon turns away ids outside 32512 to 32516 before calling
    // here.
    default: {  // application: a small window with a caption
      for (int y = 2; y < 30; ++y)
        for (int x = 1; x < 31; ++x) {
          bool edge = x == 1 || x == 30 || y == 2 || y == 29;
          // The edge test comes first so that the black frame wins over the caption. Inside it,
          // rows 3 to 7 are the caption, row 8 a black line, and rows 9 to 28 the white body.
          put(x, y, edge ? 0x000000 : (y < 8 ? 0x800000 : (y == 8 ? 0x000000 : 0xFFFFFF)));
        }
      break;
    }
  }
  return gdi_create_icon_pixels(n, n, img.data(), mask.data(), HandleKind::Icon, 16, 16);
}

// A module's icon or cursor from its group resource: the first image of the group.
uint16_t load_image(HINSTANCE inst, LPCSTR name, bool cursor) {
  // Two lookups are needed: the group resource holds a directory whose entries carry the id of an
  // image, and the image itself is a separate resource found by that id.
  HRSRC grp = FindResource(inst, name, cursor ? RT_GROUP_CURSOR : RT_GROUP_ICON);
  if (!grp) return 0;
  HGLOBAL g = LoadResource(inst, grp);
  const uint8_t* dir = static_cast<const uint8_t*>(LockResource(g));
  DWORD size = SizeofResource(inst, grp);
  // The directory has a 6-byte header and 14-byte entries. Requiring 20 bytes covers the reads
  // below, the last of which is e[13], byte 19 of the resource.
  if (!dir || size < 6 + 14) return 0;
  // Words are put together from bytes, low byte first, which works at any alignment and on any
  // host byte order: the bytes 02 01 give 0x0102, or 258.
  WORD count = WORD(dir[4] | (dir[5] << 8));
  if (!count) return 0;
  const uint8_t* e = dir + 6;
  WORD id = WORD(e[12] | (e[13] << 8));
  HRSRC img = FindResource(inst, MAKEINTRESOURCE(id), cursor ? RT_CURSOR : RT_ICON);
  if (!img) return 0;
  HGLOBAL ig = LoadResource(inst, img);
  const uint8_t* bytes = static_cast<const uint8_t*>(LockResource(ig));
  DWORD isize = SizeofResource(inst, img);
  if (!bytes) return 0;
  if (cursor) {
    // A cursor image begins with its hot spot as two words, x then y. Those 4 bytes are taken off
    // here, so gdi_create_icon sees the same layout as for an icon.
    if (isize < 4) return 0;
    int hx = bytes[0] | (bytes[1] << 8), hy = bytes[2] | (bytes[3] << 8);
    return gdi_create_icon(bytes + 4, isize - 4, HandleKind::Cursor, hx, hy);
  }
  return gdi_create_icon(bytes, isize, HandleKind::Icon, 0, 0);
}

// A resource is loaded once: loading it again answers the same handle, so that a
// program loading its cursor at every WM_SETCURSOR uses no more handles.
struct LoadedKey {
  HINSTANCE inst;
  std::string name;  // upper case, or "#<number>"
  // Part of the key because a module may have an icon and a cursor with the same name or number,
  // and each needs a handle of its own.
  bool cursor;
  bool operator<(const LoadedKey& o) const {
    return std::tie(inst, name, cursor) < std::tie(o.inst, o.name, o.cursor);
  }
};

std::map<LoadedKey, uint16_t>& loaded_images() {
  static std::map<LoadedKey, uint16_t> m;
  return m;
}

// Letter case is folded so that "Arrow" and "ARROW" share one entry. The number 5 becomes "#5",
// the same key as the string "#5", which is how Windows spells a numbered resource.
LoadedKey loaded_key(HINSTANCE inst, LPCSTR name, bool cursor) {
  std::string n;
  if (IS_INTRESOURCE(name)) {
    n = "#" + std::to_string(uintptr_t(name));
  } else {
    // The cast to unsigned char matters: toupper is undefined for the negative values a plain char
    // can have with accented letters.
    for (const char* p = name; *p; ++p) n += char(toupper(static_cast<unsigned char>(*p)));
  }
  return LoadedKey{inst, n, cursor};
}

uint16_t load_from_module(HINSTANCE inst, LPCSTR name, bool cursor) {
  LoadedKey key = loaded_key(inst, name, cursor);
  auto& m = loaded_images();
  auto it = m.find(key);
  if (it != m.end()) {
    // The handle may have been destroyed since it was stored, and its number may by now belong to
    // something of another kind, so both existence and kind are checked. A stale entry is erased
    // and the resource loaded afresh.
    if (gdi_icon(it->second) && handle_kind(it->second) == (cursor ? HandleKind::Cursor : HandleKind::Icon))
      return it->second;
    m.erase(it);
  }
  uint16_t h = load_image(inst, name, cursor);
  // A failure is not remembered, so the next call searches the module again.
  if (h) m[key] = h;
  return h;
}

// Drops the entries that hold this handle, so that load_from_module does not find it after it is
// destroyed. The loop goes on from the iterator erase returns, because the erased one is no longer
// valid.
void forget_loaded(uint16_t h) {
  auto& m = loaded_images();
  for (auto it = m.begin(); it != m.end();)
    it = it->second == h ? m.erase(it) : std::next(it);
}

// Win16 monochrome or colour bits, rows WORD-aligned, into the pixel form.
uint16_t create_from_bits(int hx, int hy, int w, int h, BYTE planes, BYTE bpp, const void* andbits,
                          const void* xorbits, HandleKind kind) {
  // The size limit also bounds the two vectors below, at 65536 pixels each.
  if (w <= 0 || h <= 0 || w > 256 || h > 256 || !andbits || !xorbits) return 0;
  int depth = planes * bpp;
  if (depth != 1 && depth != 4 && depth != 8 && depth != 24 && depth != 32) return 0;
  // Bytes per row, rounded up to a whole 16-bit word: 17 pixels at 1 bit give (17 + 15) / 16 = 2
  // words, so 4 bytes.
  auto stride = [](int width, int bits) { return ((width * bits + 15) / 16) * 2; };
  const uint8_t* a = static_cast<const uint8_t*>(andbits);
  const uint8_t* x = static_cast<const uint8_t*>(xorbits);
  std::vector<uint32_t> img(size_t(w) * size_t(h));
  std::vector<uint8_t> mask(size_t(w) * size_t(h));
  static const uint32_t vga[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
                                   0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  int as = stride(w, 1), xs = stride(w, depth);
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) {
      size_t i = size_t(yy) * size_t(w) + size_t(xx);
      // The leftmost pixel is the highest bit of its byte: for xx = 10 this reads byte 1 and
      // shifts by 5.
      mask[i] = (a[yy * as + xx / 8] >> (7 - xx % 8)) & 1;
      const uint8_t* row = x + yy * xs;
      uint32_t c = 0;
      switch (depth) {
        case 1: c = ((row[xx / 8] >> (7 - xx % 8)) & 1) ? 0xFFFFFF : 0; break;
        // Two pixels share a byte, the left one in the high half, so an even xx shifts by 4 and an
        // odd one by 0.
        case 4: c = vga[(row[xx / 2] >> ((xx & 1) ? 0 : 4)) & 15]; break;
        case 8: c = vga[row[xx] & 15]; break;
        // The bits hold blue, green, red in that order, while the pixel form wants red in the
        // lowest byte, so the first and third bytes trade places.
        case 24: c = uint32_t(row[xx * 3 + 2]) | (uint32_t(row[xx * 3 + 1]) << 8) | (uint32_t(row[xx * 3]) << 16); break;
        case 32: c = uint32_t(row[xx * 4 + 2]) | (uint32_t(row[xx * 4 + 1]) << 8) | (uint32_t(row[xx * 4]) << 16); break;
      }
      img[i] = c;
    }
  return gdi_create_icon_pixels(w, h, img.data(), mask.data(), kind, hx, hy);
}

}  // namespace

// Draws a cursor at its first request and keeps it. If the cached handle is no longer an icon, the
// cursor is drawn again and the entry replaced. An id that is not in kCursors gives 0.
HCURSOR system_cursor(int id) {
  auto& m = cursor_cache();
  auto it = m.find(id);
  if (it != m.end() && gdi_icon(it->second)) return it->second;
  for (const Art& a : kCursors)
    if (a.id == id) return m[id] = make_cursor(a);
  return 0;
}

HICON system_icon(int id) {
  // This check is needed because make_icon answers an unknown id with the application icon instead
  // of failing.
  if (id < 32512 || id > 32516) return 0;
  auto& m = icon_cache();
  auto it = m.find(id);
  if (it != m.end() && gdi_icon(it->second)) return it->second;
  return m[id] = make_icon(id);
}

void user_set_cursor_shape(HCURSOR c) { S().cursor_shape = c; }
HCURSOR user_cursor_shape() { return S().cursor_shape; }
POINT user_cursor_pos() { return S().async_cursor; }

}  // namespace w16

using namespace w16;

extern "C" {

HCURSOR LoadCursor(HINSTANCE inst, LPCSTR name) {
  if (!name) return 0;
  // Without a module, the name must be a system cursor's number; a string gives 0.
  if (!inst) return IS_INTRESOURCE(name) ? system_cursor(int(uintptr_t(name))) : 0;
  return load_from_module(inst, name, true);
}

HICON LoadIcon(HINSTANCE inst, LPCSTR name) {
  if (!name) return 0;
  if (!inst) return IS_INTRESOURCE(name) ? system_icon(int(uintptr_t(name))) : 0;
  return load_from_module(inst, name, false);
}

HICON CreateIcon(HINSTANCE, int w, int h, BYTE planes, BYTE bpp, const void* andbits, const void* xorbits) {
  // An icon has no hot spot of its own here, so its centre is used: 32 by 32 gives (16, 16).
  return create_from_bits(w / 2, h / 2, w, h, planes, bpp, andbits, xorbits, HandleKind::Icon);
}

HCURSOR CreateCursor(HINSTANCE, int hx, int hy, int w, int h, const void* andbits, const void* xorbits) {
  return create_from_bits(hx, hy, w, h, 1, 1, andbits, xorbits, HandleKind::Cursor);
}

// True for handles in either system cache. The Destroy functions use it to report success while
// leaving the shared image alive.
static bool is_system(uint16_t h) {
  for (auto& e : cursor_cache())
    if (e.second == h) return true;
  for (auto& e : icon_cache())
    if (e.second == h) return true;
  return false;
}

BOOL DestroyCursor(HCURSOR h) {
  if (handle_kind(h) != HandleKind::Cursor) return FALSE;
  if (is_system(h)) return TRUE;
  // The current shape is cleared before the handle goes, so that GetCursor does not go on
  // answering a destroyed cursor.
  if (S().cursor_shape == h) S().cursor_shape = 0;
  forget_loaded(h);
  return gdi_destroy_icon(h);
}

BOOL DestroyIcon(HICON h) {
  if (handle_kind(h) != HandleKind::Icon) return FALSE;
  if (is_system(h)) return TRUE;
  forget_loaded(h);
  return gdi_destroy_icon(h);
}

HCURSOR SetCursor(HCURSOR c) {
  HCURSOR old = S().cursor_shape;
  // Zero is accepted and stored as "no shape". A handle that is not an icon or cursor changes
  // nothing, and the caller still gets the current shape.
  if (c && !gdi_icon(c)) return old;
  S().cursor_shape = c;
  return old;
}

HCURSOR GetCursor(void) { return S().cursor_shape; }

// This is a counter, not a switch: two calls with FALSE need two with TRUE to undo them. The new
// count is returned.
int ShowCursor(BOOL show) {
  UserState& s = S();
  s.cursor_show += show ? 1 : -1;
  return s.cursor_show;
}

}  // extern "C"
