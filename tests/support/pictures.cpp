/*
 * Pictures are built as byte strings, low byte first, and the write_ functions store them through
 * write_scratch and answer its path. dib makes the part that BMP and icon files share: the header,
 * the colour table and the rows. bmp_bytes and ico_bytes put their own file headers before it,
 * with sizes and offsets that must agree with what dib wrote. Below 24 bits a pixel's colour may
 * be asked for twice, once for the table and once for its row, so a colour function must answer
 * the same for the same point.
 */
#include "vxtest/pictures.h"

#include "vxtest/files.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vxtest {

namespace {

// Bits above the low 16 are dropped; 0x041B is appended as the bytes 1B 04.
void put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}
// A COLORREF has red in its lowest byte, while the files want blue first.
void put_bgr(std::string& s, COLORREF c) {
  s += static_cast<char>(GetBValue(c));
  s += static_cast<char>(GetGValue(c));
  s += static_cast<char>(GetRValue(c));
}

// The colour table of a picture at `bits` (none at 24): black, then the colours met.
std::vector<COLORREF> colour_table(int w, int h, int bits, const Colour& colour) {
  if (bits > 8) return {};
  const size_t n = size_t{1} << bits;
  std::vector<COLORREF> t{0};
  // The scan ends once the table is full. At 1 bit n is 2, so black and the first other colour met
  // fill it, and a picture all in one other colour gets index 1 throughout.
  for (int y = 0; y < h && t.size() < n; ++y)
    for (int x = 0; x < w && t.size() < n; ++x) {
      const COLORREF c = colour.at(x, y);
      if (std::find(t.begin(), t.end(), c) == t.end()) t.push_back(c);
    }
  // The table must have its full length, since bmp_bytes works out the start of the pixels from 1
  // << bits entries.
  t.resize(n, 0);
  return t;
}

// A BITMAPINFOHEADER, its colour table and its rows, bottom-up; an icon's image
// holds twice its height and an AND mask (all opaque) after the colours.
std::string dib(int w, int h, int bits, const Colour& colour, bool icon) {
  const std::vector<COLORREF> table = colour_table(w, h, bits, colour);
  std::string s;
  put32(s, 40);
  put32(s, static_cast<uint32_t>(w));
  put32(s, static_cast<uint32_t>(icon ? 2 * h : h));
  put16(s, 1);
  put16(s, static_cast<unsigned>(bits));
  for (int i = 0; i < 6; ++i) put32(s, 0);  // BI_RGB, sizes and counts left to the reader
  for (COLORREF c : table) {
    put_bgr(s, c);
    // The unused fourth byte makes an entry 4 bytes long.
    s += '\0';
  }
  // Rows are padded to whole 32-bit units: 3 pixels at 4 bits are 12 bits and take 4 bytes, at 24
  // bits they are 72 bits and take 12.
  const size_t stride = ((static_cast<size_t>(w) * bits + 31) / 32) * 4;
  for (int y = h - 1; y >= 0; --y) {
    std::string row(stride, '\0');
    for (int x = 0; x < w; ++x) {
      const COLORREF c = colour.at(x, y);
      if (bits == 24) {
        row[3 * x] = static_cast<char>(GetBValue(c));
        row[3 * x + 1] = static_cast<char>(GetGValue(c));
        row[3 * x + 2] = static_cast<char>(GetRValue(c));
        continue;
      }
      const auto it = std::find(table.begin(), table.end(), c);
      const unsigned index = it == table.end() ? 0 : static_cast<unsigned>(it - table.begin());
      const size_t bit = static_cast<size_t>(x) * bits;
      // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 gives shift 4 and x = 1
      // gives shift 0, both in byte 0.
      const unsigned shift = 8 - bits - static_cast<unsigned>(bit % 8);
      row[bit / 8] = static_cast<char>(static_cast<unsigned char>(row[bit / 8]) | (index << shift));
    }
    s += row;
  }
  // The mask has one bit a pixel, its rows padded like the others: 64 zero bytes for a 16 by 16
  // icon.
  if (icon) s += std::string(((static_cast<size_t>(w) + 31) / 32) * 4 * h, '\0');
  return s;
}

}  // namespace

std::string bmp_bytes(int w, int h, int bits, const Colour& colour) {
  const std::string body = dib(w, h, bits, colour, false);
  const uint32_t colours = bits <= 8 ? 1u << bits : 0;
  std::string s = "BM";
  put32(s, static_cast<uint32_t>(14 + body.size()));
  put32(s, 0);
  // At 4 bits the pixels start at 14 + 40 + 64 = 118, at 24 bits at 54.
  put32(s, 14 + 40 + 4 * colours);
  return s + body;
}

std::string ico_bytes(int size, const Colour& colour) {
  const std::string image = dib(size, size, 4, colour, true);
  std::string s;
  put16(s, 0);
  put16(s, 1);  // an icon
  put16(s, 1);  // of one image
  s += static_cast<char>(size);
  s += static_cast<char>(size);
  s += static_cast<char>(16);  // colours
  s += '\0';
  put16(s, 1);  // planes
  put16(s, 4);  // bits
  put32(s, static_cast<uint32_t>(image.size()));
  // 6 bytes of directory header and 16 of this one entry come before it.
  put32(s, 22);  // the image's offset
  return s + image;
}

std::string wmf_bytes() {
  std::string head;
  put32(head, 0x9AC6CDD7u);
  put16(head, 0);  // handle
  put16(head, 0);  // bounds: left, top, right, bottom
  put16(head, 0);
  put16(head, 100);
  put16(head, 100);
  put16(head, 1440);  // units an inch
  put32(head, 0);
  // The checksum is the XOR of the ten words before it, so it is taken after they are all in
  // place.
  unsigned sum = 0;
  for (size_t i = 0; i < head.size(); i += 2)
    sum ^= static_cast<unsigned char>(head[i]) | (static_cast<unsigned char>(head[i + 1]) << 8);
  put16(head, sum);
  std::string rec;
  put32(rec, 7);  // Rectangle(bottom, right, top, left)
  put16(rec, 0x041B);
  put16(rec, 90);
  put16(rec, 90);
  put16(rec, 10);
  put16(rec, 10);
  put32(rec, 3);  // end of file
  put16(rec, 0);
  std::string meta;
  put16(meta, 1);      // in memory
  put16(meta, 9);      // header words
  put16(meta, 0x300);  // version
  // The length is counted in 16-bit words: 9 of header and 10 of records make 19.
  put32(meta, static_cast<uint32_t>(9 + rec.size() / 2));
  put16(meta, 0);  // objects
  put32(meta, 7);  // the largest record
  put16(meta, 0);
  return head + meta + rec;
}

std::string write_bmp(const std::string& name, int w, int h, int bits, const Colour& colour) {
  return write_scratch(name, bmp_bytes(w, h, bits, colour));
}

std::string write_ico(const std::string& name, int size, const Colour& colour) {
  return write_scratch(name, ico_bytes(size, colour));
}

std::string write_wmf(const std::string& name) { return write_scratch(name, wmf_bytes()); }

std::string write_bmp(int w, int h, const Colour& colour) {
  static int serial = 0;
  return write_bmp("picture_" + std::to_string(serial++) + ".bmp", w, h, 24, colour);
}

std::string write_wmf() {
  // The fourth word is the whole length, 9 header words and the 3 of the end record. There is no
  // placeable header in front.
  const uint16_t words[12] = {1, 9, 0x300, 12, 0, 0, 3, 0, 0, 3, 0, 0};
  static int serial = 0;
  return write_scratch("metafile_" + std::to_string(serial++) + ".wmf",
                       std::string(reinterpret_cast<const char*>(words), sizeof words));
}

// Cell 1 is RGB(20, 235, 50). Up to cell 12, RGB(240, 15, 160), the parts stay within a byte and
// the colours differ.
COLORREF grid_cell_colour(int n) { return RGB(20 * n, 255 - 20 * n, 40 + 10 * n); }

std::string write_grid_bmp(int cols, int rows, int cw, int ch) {
  return write_bmp(cols * cw, rows * ch, [&](int x, int y) {
    // With 3 columns of 10 by 10 cells, the point (25, 12) is in column 2 of row 1, which is cell
    // 6.
    const int col = std::min(x / cw, cols - 1), row = std::min(y / ch, rows - 1);
    return grid_cell_colour(row * cols + col + 1);
  });
}

}  // namespace vxtest
