// PNG output of a surface: 8-bit RGB, one IDAT chunk, compressed with a
// deflate stream of fixed Huffman codes whose matches look back one pixel
// (runs of a colour) or one row (what repeats from the row above). Screens
// are mostly such runs, so this is small and much quicker than a general
// compressor.
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

#include "gdi_impl.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixels are copied out as bytes R, G, B");

namespace w16 {
namespace {

class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
  // Writes the n low bits of v, least significant first (n <= 32).
  void put(uint32_t v, int n) {
    acc_ |= uint64_t(v) << bits_;
    bits_ += n;
    while (bits_ >= 8) {
      out_.push_back(uint8_t(acc_));
      acc_ >>= 8;
      bits_ -= 8;
    }
  }
  void flush() {
    if (bits_ > 0) out_.push_back(uint8_t(acc_));
    acc_ = 0;
    bits_ = 0;
  }

 private:
  std::vector<uint8_t>& out_;
  uint64_t acc_ = 0;
  int bits_ = 0;
};

uint32_t reverse_bits(uint32_t v, int n) {
  uint32_t r = 0;
  for (int i = 0; i < n; ++i) r |= ((v >> i) & 1u) << (n - 1 - i);
  return r;
}

// The fixed literal/length code of each symbol 0..287, bit-reversed for the
// least-significant-first bit stream, and its length.
struct FixedCodes {
  uint16_t code[288];
  uint8_t bits[288];
  FixedCodes() {
    for (int s = 0; s < 288; ++s) {
      if (s < 144) {
        bits[s] = 8;
        code[s] = uint16_t(reverse_bits(0x30 + s, 8));
      } else if (s < 256) {
        bits[s] = 9;
        code[s] = uint16_t(reverse_bits(0x190 + s - 144, 9));
      } else if (s < 280) {
        bits[s] = 7;
        code[s] = uint16_t(reverse_bits(s - 256, 7));
      } else {
        bits[s] = 8;
        code[s] = uint16_t(reverse_bits(0xC0 + s - 280, 8));
      }
    }
  }
};

const uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const uint16_t kDistBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const uint8_t kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// A distance's code, bit-reversed, with its extra bits appended: one put().
struct DistCode {
  uint32_t bits = 0;
  int count = 0;
};

DistCode dist_code(uint32_t d) {
  int c = 29;
  while (kDistBase[c] > d) --c;
  DistCode r;
  r.bits = reverse_bits(uint32_t(c), 5) | ((d - kDistBase[c]) << 5);
  r.count = 5 + kDistExtra[c];
  return r;
}

// Length 3..258 as its symbol's code and extra bits, ready for one put().
struct LengthCodes {
  uint32_t bits[259];
  uint8_t count[259];
  LengthCodes(const FixedCodes& f) {
    for (int len = 3; len <= 258; ++len) {
      int c = 28;
      while (kLengthBase[c] > len) --c;
      const int sym = 257 + c;
      bits[len] = f.code[sym] | (uint32_t(len - kLengthBase[c]) << f.bits[sym]);
      count[len] = uint8_t(f.bits[sym] + kLengthExtra[c]);
    }
  }
};

// How far data[i..] repeats data[i - d..], up to limit bytes.
size_t match_length(const uint8_t* data, size_t i, size_t d, size_t limit) {
  const uint8_t* a = data + i;
  const uint8_t* b = a - d;
  size_t n = 0;
  while (n + 8 <= limit) {
    uint64_t x, y;
    std::memcpy(&x, a + n, 8);
    std::memcpy(&y, b + n, 8);
    if (x != y) return n + size_t(__builtin_ctzll(x ^ y) / 8);
    n += 8;
  }
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

// Adler-32, 32 bytes a step: over a block of k bytes d, a grows by their sum
// and b by k * a plus each byte weighted by k - i.
uint32_t adler32(const uint8_t* data, size_t size) {
  uint64_t a = 1, b = 0;
  size_t p = 0;
  while (p < size) {
    const size_t end = p + std::min<size_t>(5536, size - p);  // a whole number of steps, far below overflow
    for (; p + 32 <= end; p += 32) {
      uint32_t sum = 0, weighted = 0;
      for (int i = 0; i < 32; ++i) {
        sum += data[p + i];
        weighted += uint32_t(32 - i) * data[p + i];
      }
      b += 32 * a + weighted;
      a += sum;
    }
    for (; p < end; ++p) {
      a += data[p];
      b += a;
    }
    a %= 65521;
    b %= 65521;
  }
  return uint32_t((b << 16) | a);
}

// A zlib stream of data: one fixed-code deflate block.
void deflate_fixed(const uint8_t* data, size_t size, size_t row, std::vector<uint8_t>& out) {
  static const FixedCodes fixed;
  static const LengthCodes lengths(fixed);
  out.push_back(0x78);  // deflate, 32 KB window
  out.push_back(0x01);  // fastest compression; no dictionary
  BitWriter bw(out);
  bw.put(1, 1);  // the final block
  bw.put(1, 2);  // fixed codes
  const size_t dists[2] = {3, row};
  const DistCode codes[2] = {dist_code(3), dist_code(uint32_t(row))};
  const bool row_ok = row <= 32768;
  size_t i = 0;
  while (i < size) {
    const size_t limit = std::min<size_t>(258, size - i);
    size_t best = 0;
    int which = 0;
    for (int k = 0; k < 2; ++k) {
      if (i < dists[k] || (k == 1 && !row_ok)) continue;
      const size_t len = match_length(data, i, dists[k], limit);
      if (len > best) {
        best = len;
        which = k;
      }
    }
    if (best >= 3) {
      bw.put(lengths.bits[best], lengths.count[best]);
      bw.put(codes[which].bits, codes[which].count);
      i += best;
    } else {
      bw.put(fixed.code[data[i]], fixed.bits[data[i]]);
      ++i;
    }
  }
  bw.put(fixed.code[256], fixed.bits[256]);
  bw.flush();
  const uint32_t adler = adler32(data, size);
  for (int sh = 24; sh >= 0; sh -= 8) out.push_back(uint8_t(adler >> sh));
}

uint32_t crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
  static const auto table = [] {
    std::vector<uint32_t> t(256);
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void put32(std::vector<uint8_t>& v, uint32_t x) {
  for (int s = 24; s >= 0; s -= 8) v.push_back(uint8_t(x >> s));
}

void chunk(std::vector<uint8_t>& file, const char type[4], const std::vector<uint8_t>& data) {
  put32(file, uint32_t(data.size()));
  const size_t start = file.size();
  file.insert(file.end(), type, type + 4);
  file.insert(file.end(), data.begin(), data.end());
  put32(file, crc32(file.data() + start, file.size() - start));
}

}  // namespace

bool gdi_write_png(const Surface& s, const IRect& area, const char* path) {
  if (!path) return false;
  IRect r = area.intersect(IRect{0, 0, s.width, s.height});
  if (r.empty()) return false;
  const int w = r.right - r.left, h = r.bottom - r.top;
  // The image rows, each after its filter byte (0: none). A pixel is stored
  // as four bytes whose last the next pixel (or row) overwrites, hence the
  // one byte to spare at the end. A buffer of up to a large screen's size
  // stays for the next screenshot, whose pages are then already there.
  const size_t row = size_t(w) * 3 + 1;
  const size_t size = row * size_t(h);
  thread_local std::vector<uint8_t> kept;
  std::vector<uint8_t> once;
  std::vector<uint8_t>& raw = size <= (size_t(8) << 20) ? kept : once;
  if (raw.size() < size + 1) raw.resize(size + 1);
  for (int y = 0; y < h; ++y) {
    const uint32_t* src = s.row(r.top + y) + r.left;
    uint8_t* p = raw.data() + size_t(y) * row;
    *p++ = 0;
    for (int x = 0; x < w; ++x, p += 3) std::memcpy(p, &src[x], 4);  // 0x00BBGGRR: R, G, B in memory order
  }
  std::vector<uint8_t> idat;
  idat.reserve(size / 16 + 64);
  deflate_fixed(raw.data(), size, row, idat);

  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  put32(ihdr, uint32_t(w));
  put32(ihdr, uint32_t(h));
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
  chunk(file, "IHDR", ihdr);
  chunk(file, "IDAT", idat);
  chunk(file, "IEND", {});
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace w16
