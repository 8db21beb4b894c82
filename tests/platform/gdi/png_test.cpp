// PNG output read back by libpng: every pixel as the surface holds it, for
// images made of runs, of rows repeated, of noise, and at the size limits.
#include <png.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "gdi_internal.h"

namespace {

using w16::IRect;
using w16::Surface;

// Without VX_BUILD_DIR the images land in the working directory. The tests here all pass different
// file names, so no test overwrites another's image.
std::string out_path(const std::string& name) {
  const char* dir = std::getenv("VX_BUILD_DIR");
  return std::string(dir ? dir : ".") + "/" + name;
}

// The file's pixels as 0x00BBGGRR, or empty when libpng refuses it.
std::vector<uint32_t> read_png(const std::string& path, int* w, int* h) {
  // The simplified libpng API needs the structure zeroed and the version set before the read
  // begins.
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  // Both failure returns leave *w and *h untouched. The callers start them at 0, so their size
  // checks stop the test before the empty vector is indexed.
  if (!png_image_begin_read_from_file(&img, path.c_str())) return {};
  // Asking for RGB makes libpng convert whatever colour type the file uses to three bytes per
  // pixel, so the comparison does not depend on how the image was encoded.
  img.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, rgb.data(), 0, nullptr)) return {};
  *w = int(img.width);
  *h = int(img.height);
  std::vector<uint32_t> px(size_t(*w) * size_t(*h));
  // Red goes into the low byte: file bytes 0x56, 0x34, 0x12 give 0x123456.
  for (size_t i = 0; i < px.size(); ++i)
    px[i] = uint32_t(rgb[i * 3]) | (uint32_t(rgb[i * 3 + 1]) << 8) | (uint32_t(rgb[i * 3 + 2]) << 16);
  return px;
}

// The name becomes part of both the file name and the test name, so it must be unique and hold
// only letters, digits and underscores. The colours must keep their top byte zero, because
// read_png returns it as zero and whole words are compared.
struct Case {
  const char* name;
  int w, h;
  std::function<uint32_t(int, int)> pixel;
};

// The same position gives the same colour on each call. Unsigned arithmetic wraps by definition,
// and the final mask clears the top byte.
uint32_t noise(int x, int y) {
  uint32_t v = uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u;
  v ^= v >> 13;
  v *= 0x5bd1e995u;
  return (v ^ (v >> 15)) & 0xFFFFFF;
}

// As RGB, a row of 8192 pixels takes 24576 bytes and fits the 32768-byte deflate window, while one
// of 11000 takes 33000 and does not.
const Case kCases[] = {
    {"one_pixel", 1, 1, [](int, int) { return 0x123456u; }},
    {"flat_screen", 640, 480, [](int, int) { return 0xC0C0C0u; }},
    {"noise", 37, 23, noise},
    {"runs_and_repeated_rows", 700, 40,
     [](int x, int y) { return y % 10 < 5 ? (x / 90 % 2 ? 0x800000u : 0xFFFFFFu) : uint32_t(x % 256) * 0x010101u; }},
    {"blocks_of_noise_rows", 64, 30, [](int x, int y) { return noise(x, y / 3); }},
    {"widest_screen_row", 8192, 3, [](int x, int y) { return x < 4000 ? 0x00FF00u : noise(x, y) & 0x808080u; }},
    {"row_beyond_the_window", 11000, 3, [](int x, int) { return (x / 7) % 2 ? 0x0000FFu : 0u; }},
};

class PngOutput : public ::testing::TestWithParam<Case> {};

TEST_P(PngOutput, ReadsBackEveryPixel) {
  const Case& c = GetParam();
  Surface s;
  s.resize(c.w, c.h);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) s.row(y)[x] = c.pixel(x, y);
  const std::string path = out_path(std::string("png_") + c.name + ".png");
  ASSERT_TRUE(w16::gdi_write_png(s, IRect{0, 0, c.w, c.h}, path.c_str()));
  int w = 0, h = 0;
  const std::vector<uint32_t> px = read_png(path, &w, &h);
  ASSERT_EQ(w, c.w);
  ASSERT_EQ(h, c.h);
  // Counts each mismatch but reports only the first five, so a badly broken image does not flood
  // the log.
  int wrong = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (px[size_t(y) * size_t(w) + size_t(x)] != s.row(y)[x] && ++wrong <= 5)
        ADD_FAILURE() << "pixel " << x << "," << y;
  EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Images, PngOutput, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A part of a surface, clipped to it, after a larger image; an area wholly
// outside or a path that cannot be written fails.
TEST(PngOutputArea, PartOfASurface) {
  Surface s;
  s.resize(50, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 50; ++x) s.row(y)[x] = noise(x, y);
  const std::string path = out_path("png_part.png");
  ASSERT_TRUE(w16::gdi_write_png(s, IRect{0, 0, 50, 40}, path.c_str()));
  // The area is cut to the 50 x 40 surface: 80 becomes 50 and 60 becomes 40, which leaves 20 x 15
  // pixels starting at (30, 25).
  ASSERT_TRUE(w16::gdi_write_png(s, IRect{30, 25, 80, 60}, path.c_str()));
  int w = 0, h = 0;
  const std::vector<uint32_t> px = read_png(path, &w, &h);
  ASSERT_EQ(w, 20);
  ASSERT_EQ(h, 15);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) ASSERT_EQ(px[size_t(y * w + x)], s.row(25 + y)[30 + x]) << x << "," << y;
  EXPECT_FALSE(w16::gdi_write_png(s, IRect{60, 0, 90, 10}, path.c_str()));
  EXPECT_FALSE(w16::gdi_write_png(s, IRect{0, 0, 10, 10}, "/nonexistent-dir/x.png"));
}

// A screen of one colour stays small.
TEST(PngOutputArea, FlatScreenIsSmall) {
  Surface s;
  s.resize(640, 480, 0xC0C0C0);
  const std::string path = out_path("png_flat_size.png");
  ASSERT_TRUE(w16::gdi_write_png(s, IRect{0, 0, 640, 480}, path.c_str()));
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_TRUE(f);
  std::fseek(f, 0, SEEK_END);
  const long size = std::ftell(f);
  std::fclose(f);
  // Uncompressed, the image would take 640 * 480 * 3 = 921600 bytes.
  EXPECT_LT(size, 16 * 1024);
}

}  // namespace
