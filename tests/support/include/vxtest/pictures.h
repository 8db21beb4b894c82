// Picture files for tests: BMP at 1, 4, 8 or 24 bits and icons from a colour
// function, and a small placeable metafile.
#pragma once

#include <win16.h>

#include <concepts>
#include <functional>
#include <string>

namespace vxtest {

// A picture's colour at (x, y), y counted from the top: one colour, or a function.
struct Colour {
  Colour(COLORREF c) : at([c](int, int) { return c; }) {}
  template <typename F>
    requires std::invocable<F, int, int>
  Colour(F f) : at(std::move(f)) {}
  std::function<COLORREF(int, int)> at;
};

// The bytes of a BMP file of w by h pixels at 1, 4, 8 or 24 bits a pixel. Below
// 24 bits the colour table is black, then the other colours met (rows from the
// top), filled up with black to 1 << bits entries; a colour beyond them is entry 0.
std::string bmp_bytes(int w, int h, int bits, const Colour& colour);
// An icon file of one size by size image at 4 bits a pixel, opaque, its colour
// table made as for a BMP.
std::string ico_bytes(int size, const Colour& colour);
// A placeable metafile, 100 by 100 units at 1440 an inch, with one rectangle
// from (10, 10) to (90, 90).
std::string wmf_bytes();

// Those written into the scratch directory as name; each answers the path.
std::string write_bmp(const std::string& name, int w, int h, int bits, const Colour& colour);
std::string write_ico(const std::string& name, int size, const Colour& colour);
std::string write_wmf(const std::string& name);
// A 24-bit BMP under a new name at each call.
std::string write_bmp(int w, int h, const Colour& colour);
// An empty metafile (its header and the end record) under a new name at each call.
std::string write_wmf();

// The colour of cell n (from 1) of the grids that write_grid_bmp makes.
COLORREF grid_cell_colour(int n);
// A picture grid of cols by rows cells of cw by ch pixels, cell n (from 1,
// row by row) in grid_cell_colour(n); answers its path.
std::string write_grid_bmp(int cols, int rows, int cw, int ch);

}  // namespace vxtest
