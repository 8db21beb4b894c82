#include "vxtest/files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace vxtest {

std::string scratch_dir() {
  struct Dir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vx_test_" + std::to_string(getpid()));
    Dir() { std::filesystem::create_directories(path); }
    ~Dir() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static Dir dir;
  return dir.path.string();
}

std::string write_scratch(const std::string& name, const std::string& bytes) {
  std::string path = scratch_dir() + "/" + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string write_bmp(int w, int h, const std::function<COLORREF(int, int)>& colour) {
  auto put = [](std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  const int stride = (w * 3 + 3) & ~3;
  std::string s = "BM";
  put(s, 54 + stride * h, 4);
  put(s, 0, 4);
  put(s, 54, 4);
  put(s, 40, 4);
  put(s, w, 4);
  put(s, h, 4);
  put(s, 1, 2);
  put(s, 24, 2);
  for (int i = 0; i < 6; ++i) put(s, 0, 4);
  for (int y = h - 1; y >= 0; --y) {  // bottom-up rows
    std::string row;
    for (int x = 0; x < w; ++x) {
      COLORREF c = colour(x, y);
      row += static_cast<char>((c >> 16) & 0xFF);
      row += static_cast<char>((c >> 8) & 0xFF);
      row += static_cast<char>(c & 0xFF);
    }
    row.resize(stride, '\0');
    s += row;
  }
  static int serial = 0;
  return write_scratch("picture_" + std::to_string(serial++) + ".bmp", s);
}

std::string write_wmf() {
  const uint16_t words[12] = {1, 9, 0x300, 12, 0, 0, 3, 0, 0, 3, 0, 0};
  static int serial = 0;
  return write_scratch("metafile_" + std::to_string(serial++) + ".wmf",
                       std::string(reinterpret_cast<const char*>(words), sizeof words));
}

COLORREF grid_cell_colour(int n) { return RGB(20 * n, 255 - 20 * n, 40 + 10 * n); }

std::string write_grid_bmp(int cols, int rows, int cw, int ch) {
  return write_bmp(cols * cw, rows * ch, [&](int x, int y) {
    const int col = std::min(x / cw, cols - 1), row = std::min(y / ch, rows - 1);
    return grid_cell_colour(row * cols + col + 1);
  });
}

}  // namespace vxtest
