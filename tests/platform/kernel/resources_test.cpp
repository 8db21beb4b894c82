/*
 * Reads the program's compiled resources back through the Win16 calls and compares them with the
 * expected contents. Most tests copy a resource into a byte vector and decode it by hand: pictures
 * through parse_dib, dialogs and menus through Reader, which consumes the fields in order. Names,
 * load counts and strings are checked on the calls themselves. The expected values mirror the
 * resource script linked into the test program, so the two must change together.
 */
#include <win16/ext_kernel.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// May be called repeatedly: the tests rely on getting an instance that finds the same resources
// each time.
HINSTANCE program() { return w16_start_program(W16_MODULE_RESOURCES, ""); }

// Returns a copy, so the bytes outlive the unlock and free done here. An empty vector means the
// resource was not found.
std::vector<BYTE> resource_bytes(LPCSTR name, LPCSTR type) {
  HRSRC r = FindResource(program(), name, type);
  if (!r) return {};
  HGLOBAL g = LoadResource(program(), r);
  auto* p = static_cast<const BYTE*>(LockResource(g));
  std::vector<BYTE> out(p, p + SizeofResource(program(), r));
  UnlockResource(g);
  FreeResource(g);
  return out;
}

// Low byte first: 0x34, 0x12 gives 0x1234. The checked at() throws beyond the end, so a resource
// that is too short fails the test.
WORD word_at(const std::vector<BYTE>& b, size_t at) { return static_cast<WORD>(b.at(at) | b.at(at + 1) << 8); }
DWORD dword_at(const std::vector<BYTE>& b, size_t at) { return word_at(b, at) | DWORD(word_at(b, at + 2)) << 16; }

// A packed DIB read back: the colour of each pixel as 0xRRGGBB, top row first.
struct Dib {
  BITMAPINFOHEADER h{};
  // Palette as 0xRRGGBB; it stays empty for 24-bit pictures, which store the colours directly.
  std::vector<DWORD> table;
  std::vector<DWORD> rgb;
  std::vector<int> and_mask;  // icons and cursors: 1 where the screen shows
};

// Decodes the picture that starts at offset at: header, palette, colour rows and, with has_mask, a
// 1-bit mask. It ends by checking that these parts fill the rest of the vector exactly. The vector
// must hold at least 40 bytes from at onwards, because the header is copied without a bounds
// check.
Dib parse_dib(const std::vector<BYTE>& b, size_t at, bool has_mask) {
  Dib d;
  std::memcpy(&d.h, b.data() + at, sizeof d.h);
  EXPECT_EQ(d.h.biSize, 40u);
  EXPECT_EQ(d.h.biPlanes, 1);
  EXPECT_EQ(d.h.biCompression, DWORD(BI_RGB));
  const int bits = d.h.biBitCount;
  const int w = d.h.biWidth;
  // With a mask the header counts both images: a stored height of 8 means 4 rows of pixels.
  const int h = has_mask ? d.h.biHeight / 2 : d.h.biHeight;
  size_t p = at + 40;
  // A palette entry takes four bytes in the order blue, green, red, unused, and the table has 2 to
  // the power of bits entries.
  if (bits <= 8)
    for (int i = 0; i < (1 << bits); ++i, p += 4)
      d.table.push_back(DWORD(b.at(p + 2)) << 16 | DWORD(b.at(p + 1)) << 8 | b.at(p));
  // Rows are padded to a multiple of 4 bytes: 5 pixels of 4 bits are 20 bits, (20 + 31) / 32 * 4 =
  // 4 bytes. The mask always has 1 bit per pixel and so gets a stride of its own.
  const size_t stride = static_cast<size_t>((w * bits + 31) / 32 * 4);
  const size_t mstride = static_cast<size_t>((w + 31) / 32 * 4);
  for (int y = 0; y < h; ++y) {
    // Rows are stored bottom first, so row 0 of the picture is the last one in the data.
    const size_t row = p + static_cast<size_t>(h - 1 - y) * stride;
    for (int x = 0; x < w; ++x) {
      DWORD v;
      if (bits == 24) {
        size_t q = row + static_cast<size_t>(x) * 3;
        v = DWORD(b.at(q + 2)) << 16 | DWORD(b.at(q + 1)) << 8 | b.at(q);
      } else {
        size_t bit = static_cast<size_t>(x * bits);
        // The leftmost pixel sits in the highest bits. With 4 bits and x = 1, bit is 4 and the
        // shift is 8 - 4 - 4 = 0, which picks the low half of the first byte.
        int idx = (b.at(row + bit / 8) >> (8 - bits - static_cast<int>(bit % 8))) & ((1 << bits) - 1);
        v = d.table.at(static_cast<size_t>(idx));
      }
      d.rgb.push_back(v);
      if (has_mask) {
        // The mask begins after all h colour rows and is stored bottom first as well.
        size_t mrow = p + static_cast<size_t>(h) * stride + static_cast<size_t>(h - 1 - y) * mstride;
        d.and_mask.push_back((b.at(mrow + static_cast<size_t>(x / 8)) >> (7 - x % 8)) & 1);
      }
    }
  }
  // p now points just past the palette. For Node_Plus the sum is 40 + 64 + 3 * 4 = 116 bytes.
  EXPECT_EQ(b.size() - at, p - at + static_cast<size_t>(h) * stride + (has_mask ? static_cast<size_t>(h) * mstride : 0));
  return d;
}

constexpr DWORD K = 0x000000, R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF, Y = 0xFFFF00;

TEST(Resources, FoundByNameInAnyCaseAndByNumber) {
  // A number may be given as MAKEINTRESOURCE or as text after #, for names and types alike: #8000
  // finds bitmap 8000, and #4 stands for RT_MENU.
  struct Case {
    LPCSTR name;
    LPCSTR type;
    bool found;
  } cases[] = {
      {"Node_Plus", RT_BITMAP, true},       {"NODE_PLUS", RT_BITMAP, true},
      {"node_plus", RT_BITMAP, true},       {MAKEINTRESOURCE(8000), RT_BITMAP, true},
      {"#8000", RT_BITMAP, true},           {MAKEINTRESOURCE(8001), RT_BITMAP, false},
      {"Node_Plus", RT_ICON, false},        {"Node_Plu", RT_BITMAP, false},
      {"about", RT_DIALOG, true},           {"MAIN", RT_GROUP_ICON, true},
      {"cursor_we", RT_GROUP_CURSOR, true}, {MAKEINTRESOURCE(77), RT_RCDATA, true},
      {"included", RT_RCDATA, true},        {"MAINMENU", RT_MENU, true},
      {"MAINMENU", "#4", true},             {"", RT_BITMAP, false},
  };
  for (const Case& c : cases) {
    // A numeric name is not a pointer to text, so it must be turned into digits here and never
    // read as a string.
    SCOPED_TRACE(IS_INTRESOURCE(c.name) ? std::to_string(LOWORD(reinterpret_cast<uintptr_t>(c.name))) : c.name);
    EXPECT_EQ(FindResource(program(), c.name, c.type) != 0, c.found);
  }
  EXPECT_EQ(FindResource(0, "Node_Plus", RT_BITMAP), 0) << "no module";
  EXPECT_EQ(FindResource(program(), nullptr, RT_BITMAP), 0);
  // The expected bytes show values stored low byte first, after two plain characters.
  EXPECT_EQ(resource_bytes(MAKEINTRESOURCE(77), RT_RCDATA),
            (std::vector<BYTE>{'a', 'b', 0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89}));
}

TEST(Resources, LoadLockAndFreeFollowTheLoadCount) {
  HRSRC r = FindResource(program(), "MONO", RT_BITMAP);
  ASSERT_NE(r, 0);
  EXPECT_EQ(FindResource(program(), "mono", RT_BITMAP), r);
  HGLOBAL a = LoadResource(program(), r);
  HGLOBAL b = LoadResource(program(), r);
  ASSERT_NE(a, 0);
  // Both loads give one block with a load count of 2, so it takes two FreeResource calls to
  // release it.
  EXPECT_EQ(a, b) << "a loaded resource is loaded once";
  EXPECT_EQ(GlobalSize(a), SizeofResource(program(), r));
  ASSERT_NE(LockResource(a), nullptr);
  UnlockResource(a);
  // FALSE means success here. The count falls to 1 and then to 0, and a third call on the freed
  // handle answers non-zero.
  EXPECT_EQ(FreeResource(a), FALSE);
  EXPECT_NE(GlobalLock(a), nullptr) << "still loaded once";
  GlobalUnlock(a);
  EXPECT_EQ(FreeResource(a), FALSE);
  EXPECT_EQ(GlobalLock(a), nullptr) << "freed with the last load";
  EXPECT_NE(FreeResource(a), FALSE);
  EXPECT_EQ(LoadResource(program(), 0), 0);
  EXPECT_EQ(SizeofResource(program(), 0x1234), 0u);
}

TEST(Resources, PixelArtBitmapsReadBackWithPixelsAndPalette) {
  // Pixels are listed row by row from the top left. MONO is 11 wide, an odd number, so its
  // alternating list makes the second row begin with white.
  struct Case {
    LPCSTR name;
    int bits, width, height;
    std::vector<DWORD> pixels;
  } cases[] = {
      {"Node_Plus", 4, 5, 3, {K, R, G, B, K, R, R, R, R, R, B, G, K, G, B}},
      {MAKEINTRESOURCE(8000), 4, 3, 2, {W, Y, K, K, Y, W}},
      {"MONO", 1, 11, 2, {K, W, K, W, K, W, K, W, K, W, K, W, K, W, K, W, K, W, K, W, K, W}},
      {"DEEP", 24, 2, 3, {0x123456, 0xFEDCBA, 0xFEDCBA, 0x123456, 0x123456, 0xFEDCBA}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    std::vector<BYTE> b = resource_bytes(c.name, RT_BITMAP);
    // parse_dib needs a complete header, so a missing resource stops the test here.
    ASSERT_FALSE(b.empty());
    Dib d = parse_dib(b, 0, false);
    EXPECT_EQ(d.h.biBitCount, c.bits);
    EXPECT_EQ(d.h.biWidth, c.width);
    EXPECT_EQ(d.h.biHeight, c.height);
    EXPECT_EQ(d.rgb, c.pixels);
  }
  // The VGA palette keeps the standard order of the sixteen colours.
  Dib vga = parse_dib(resource_bytes(MAKEINTRESOURCE(8000), RT_BITMAP), 0, false);
  // The picture uses only three colours, yet its table must hold all sixteen, in this order.
  EXPECT_EQ(vga.table, (std::vector<DWORD>{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080,
                                           0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF,
                                           0x00FFFF, 0xFFFFFF}));
}

TEST(Resources, IconAndCursorImagesCarryTheirMasksAndHotspot) {
  // Four rows of four. Black with mask 1 leaves the screen as it is; white with mask 0 is white,
  // as at index 9. At index 15 white meets mask 1, which inverts the screen.
  const std::vector<DWORD> xor_pixels = {K, K, K, K, K, K, K, K, K, W, K, K, K, K, K, W};
  const std::vector<int> and_mask = {0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1};

  std::vector<BYTE> group = resource_bytes("MAIN", RT_GROUP_ICON);
  // A 6-byte directory header followed by a single 14-byte entry.
  ASSERT_EQ(group.size(), 6u + 14u);
  EXPECT_EQ(word_at(group, 2), 1) << "icon directory";
  EXPECT_EQ(word_at(group, 4), 1);
  EXPECT_EQ(group[6], 4);   // width
  EXPECT_EQ(group[7], 4);   // height
  EXPECT_EQ(group[8], 2);   // colours
  EXPECT_EQ(word_at(group, 12), 1);  // bits
  // The entry ends with the number of the image resource, at 6 + 12 = 18; the image's size in
  // bytes comes just before it, at 14.
  std::vector<BYTE> icon = resource_bytes(MAKEINTRESOURCE(word_at(group, 18)), RT_ICON);
  EXPECT_EQ(dword_at(group, 14), icon.size());
  Dib d = parse_dib(icon, 0, true);
  EXPECT_EQ(d.h.biHeight, 8) << "XOR and AND images";
  EXPECT_EQ(d.rgb, xor_pixels);
  EXPECT_EQ(d.and_mask, and_mask);

  std::vector<BYTE> cgroup = resource_bytes("CURSOR_WE", RT_GROUP_CURSOR);
  ASSERT_EQ(cgroup.size(), 6u + 14u);
  EXPECT_EQ(word_at(cgroup, 2), 2) << "cursor directory";
  // A cursor entry stores width and height as words where the icon entry has bytes, and its height
  // covers both images: 8 for 4 rows.
  EXPECT_EQ(word_at(cgroup, 6), 4);
  EXPECT_EQ(word_at(cgroup, 8), 8);
  std::vector<BYTE> cursor = resource_bytes(MAKEINTRESOURCE(word_at(cgroup, 18)), RT_CURSOR);
  EXPECT_EQ(dword_at(cgroup, 14), cursor.size());
  // The hotspot, column 1 and row 2, comes ahead of the picture, so parsing starts at offset 4.
  EXPECT_EQ(word_at(cursor, 0), 1);
  EXPECT_EQ(word_at(cursor, 2), 2);
  Dib c = parse_dib(cursor, 4, true);
  EXPECT_EQ(c.rgb, xor_pixels);
  EXPECT_EQ(c.and_mask, and_mask);
}

// Reads fields one after another and moves p past each. It keeps a reference, so the vector must
// outlive it. One field read with the wrong size shifts those after it, so the order of the reads
// is itself part of the check.
struct Reader {
  const std::vector<BYTE>& b;
  size_t p = 0;
  BYTE byte() { return b.at(p++); }
  WORD word() {
    WORD w = word_at(b, p);
    p += 2;
    return w;
  }
  DWORD dword() {
    DWORD d = dword_at(b, p);
    p += 4;
    return d;
  }
  // Collects characters up to the zero byte and steps over that too, so the next read starts at
  // the following field.
  std::string str() {
    std::string s;
    while (BYTE c = byte()) s += static_cast<char>(c);
    return s;
  }
};

TEST(Resources, DialogTemplateReadsBackWithItsFields) {
  std::vector<BYTE> b = resource_bytes("About", RT_DIALOG);
  ASSERT_FALSE(b.empty());
  Reader r{b};
  EXPECT_EQ(r.dword(), 0x80C000C0u);
  // The loop below reads four items, so a different count stops the test before it reads misplaced
  // fields.
  ASSERT_EQ(r.byte(), 4);
  EXPECT_EQ(r.word(), 41);
  EXPECT_EQ(r.word(), 45);
  EXPECT_EQ(r.word(), 192);
  EXPECT_EQ(r.word(), 125);
  EXPECT_EQ(r.byte(), 0) << "no menu";
  EXPECT_EQ(r.str(), "") << "default class";
  EXPECT_EQ(r.str(), "About vxTEST.vbx Custom Control");
  EXPECT_EQ(r.word(), 8);
  EXPECT_EQ(r.str(), "MS Sans Serif");
  struct Item {
    WORD x, y, cx, cy, id;
    DWORD style;
    int cls;  // predefined class byte, or -1 for a named class
    std::string name, text;
  } items[] = {
      {0, 8, 190, 8, 0, 0x50000001, 0x82, "", "vxTEST Custom Control"},
      {87, 33, 18, 20, 0, 0x50000003, 0x82, "", "MAIN"},
      {74, 102, 45, 15, 1, 0x50010000, 0x80, "", "OK"},
      {1, 2, 3, 4, 7, 0x40000000, -1, "vxCustom", ""},
  };
  for (const Item& it : items) {
    SCOPED_TRACE(it.text);
    EXPECT_EQ(r.word(), it.x);
    EXPECT_EQ(r.word(), it.y);
    EXPECT_EQ(r.word(), it.cx);
    EXPECT_EQ(r.word(), it.cy);
    EXPECT_EQ(r.word(), it.id);
    EXPECT_EQ(r.dword(), it.style);
    // A predefined class is a single byte with no terminator, while a named class is a
    // zero-terminated string; reading the wrong form would misplace the item's text.
    if (it.cls >= 0) {
      EXPECT_EQ(r.byte(), it.cls);
    } else {
      EXPECT_EQ(r.str(), it.name);
    }
    EXPECT_EQ(r.str(), it.text);
    EXPECT_EQ(r.byte(), 0) << "no extra bytes";
  }
  // Ending exactly at the last byte shows that nothing follows the fourth control.
  EXPECT_EQ(r.p, b.size());
}

TEST(Resources, MenuTemplateMarksPopupsAndLastItems) {
  std::vector<BYTE> b = resource_bytes("MainMenu", RT_MENU);
  Reader r{b};
  // Two header words come first. After them an ordinary item is flags, id and text, while a popup
  // has no id, so its text follows the flags directly.
  EXPECT_EQ(r.word(), 0);
  EXPECT_EQ(r.word(), 0);
  EXPECT_EQ(r.word(), 0x0010) << "popup";
  EXPECT_EQ(r.str(), "&File");
  EXPECT_EQ(r.word(), 0);
  EXPECT_EQ(r.word(), 100);
  EXPECT_EQ(r.str(), "&Open");
  EXPECT_EQ(r.word(), 0x0800) << "separator";
  EXPECT_EQ(r.word(), 0);
  EXPECT_EQ(r.str(), "");
  // The template holds no item count: 0x0080 closes a level, first the popup and then the bar. The
  // File popup lacks it because Help follows.
  EXPECT_EQ(r.word(), 0x0080 | 0x0008 | 0x0001) << "last of the popup, checked, grayed";
  EXPECT_EQ(r.word(), 101);
  EXPECT_EQ(r.str(), "E&xit");
  EXPECT_EQ(r.word(), 0x0080 | 0x4000) << "last of the bar, help";
  EXPECT_EQ(r.word(), 200);
  EXPECT_EQ(r.str(), "&Help");
  EXPECT_EQ(r.p, b.size());
}

TEST(Resources, StringsAndAccelerators) {
  char buf[32];
  // max counts the terminator: 6 leaves room for the 5 characters of "thirt", and 1 for an empty
  // string. A missing string also gives length 0 and empty text.
  struct Case {
    UINT id;
    int max;
    int len;
    const char* text;
  } cases[] = {
      {1, 32, 3, "one"},          {17, 32, 9, "seventeen"}, {31, 32, 10, "thirty-one"},
      {31, 6, 5, "thirt"},        {18, 32, 0, ""},          {2, 32, 0, ""},
      {1000, 32, 0, ""},          {1, 1, 0, ""},
  };
  for (const Case& c : cases) {
    // Filling the buffer first makes a missing terminator show up in the string comparison.
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(LoadString(program(), c.id, buf, c.max), c.len) << c.id;
    EXPECT_STREQ(buf, c.text) << c.id;
  }
  EXPECT_EQ(LoadString(0, 1, buf, 32), 0);

  std::vector<BYTE> a = resource_bytes("KEYS", RT_ACCELERATOR);
  // Five bytes per entry: flags, key as a word, command as a word. 0x2C, 0x01 is command 300, and
  // 0x80 in the flags marks the last entry.
  EXPECT_EQ(a, (std::vector<BYTE>{0x00, 3, 0, 0x2C, 0x01, 0x80 | FVIRTKEY | FSHIFT, 0x70, 0, 0x2D, 0x01}));
}

}  // namespace
