#include "fixture.h"

#include <vxtest/files.h>

namespace frame_test {

namespace {

void put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}
void info_header(std::string& s, int w, int h, int bits, int colours) {
  put32(s, 40);
  put32(s, static_cast<uint32_t>(w));
  put32(s, static_cast<uint32_t>(h));
  put16(s, 1);
  put16(s, static_cast<unsigned>(bits));
  put32(s, 0);  // BI_RGB
  put32(s, 0);
  put32(s, 0);
  put32(s, 0);
  put32(s, static_cast<uint32_t>(colours));
  put32(s, 0);
}

}  // namespace

std::string write_bmp(const std::string& name, int w, int h, bool with_palette, COLORREF colour) {
  const int bits = with_palette ? 8 : 24;
  const int stride = ((w * bits / 8) + 3) & ~3;
  const int colours = with_palette ? 2 : 0;
  std::string body;
  info_header(body, w, h, bits, colours);
  if (with_palette) {
    put32(body, 0);  // index 0: black
    put32(body, ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF));  // index 1, as BGR0
  }
  for (int y = 0; y < h; ++y) {
    std::string row;
    for (int x = 0; x < w; ++x) {
      if (with_palette) {
        row += static_cast<char>(1);
      } else {
        row += static_cast<char>((colour >> 16) & 0xFF);
        row += static_cast<char>((colour >> 8) & 0xFF);
        row += static_cast<char>(colour & 0xFF);
      }
    }
    row.resize(static_cast<size_t>(stride), '\0');
    body += row;
  }
  std::string file = "BM";
  put32(file, static_cast<uint32_t>(14 + body.size()));
  put32(file, 0);
  put32(file, static_cast<uint32_t>(14 + 40 + colours * 4));
  return vxtest::write_scratch(name, file + body);
}

std::string write_ico(const std::string& name) {
  const int n = 16;
  std::string dib;
  info_header(dib, n, 2 * n, 4, 16);
  for (int i = 0; i < 16; ++i) put32(dib, i == 12 ? 0x000000FF : (i == 15 ? 0x00FFFFFF : 0));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n / 2; ++x) dib += static_cast<char>(y < n / 2 ? 0xCC : 0xFF);
  for (int y = 0; y < n; ++y) put32(dib, 0);  // AND mask: opaque, rows of 4 bytes
  std::string file;
  put16(file, 0);
  put16(file, 1);  // icon
  put16(file, 1);  // one image
  file += static_cast<char>(n);
  file += static_cast<char>(n);
  file += static_cast<char>(16);
  file += '\0';
  put16(file, 1);
  put16(file, 4);
  put32(file, static_cast<uint32_t>(dib.size()));
  put32(file, 22);
  return vxtest::write_scratch(name, file + dib);
}

std::string write_wmf(const std::string& name) {
  std::string head;
  put32(head, 0x9AC6CDD7u);
  put16(head, 0);
  put16(head, 0);
  put16(head, 0);
  put16(head, 100);
  put16(head, 100);
  put16(head, 1440);
  put32(head, 0);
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
  std::string mh;
  put16(mh, 1);
  put16(mh, 9);
  put16(mh, 0x300);
  put32(mh, static_cast<uint32_t>(9 + rec.size() / 2));
  put16(mh, 0);
  put32(mh, 7);
  put16(mh, 0);
  return vxtest::write_scratch(name, head + mh + rec);
}

void HostTest::TearDown() {
  for (HPIC p : pictures_) vbx::free_picture(p);
  pictures_.clear();
  ControlTest::TearDown();
}

HPIC HostTest::picture(const std::string& path) {
  std::string error;
  HPIC p = vbx::load_picture(path, &error);
  EXPECT_NE(p, 0) << path << ": " << error;
  if (p) pictures_.push_back(p);
  return p;
}

}  // namespace frame_test
