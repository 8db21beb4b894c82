// Files that tests write for the host to read: a directory of this process's
// own, removed at exit, and 24-bit BMP pictures.
#pragma once

#include <win16.h>

#include <functional>
#include <string>

namespace vxtest {

// The process's scratch directory (made on first use, removed at exit).
std::string scratch_dir();
// Writes bytes to name in the scratch directory; answers its path.
std::string write_scratch(const std::string& name, const std::string& bytes);

// A 24-bit BMP file (no colour table) of w by h pixels coloured by colour(x, y),
// y counted from the top; answers its path. Each call makes a new file.
std::string write_bmp(int w, int h, const std::function<COLORREF(int, int)>& colour);

// An empty Windows metafile (a header and the end record); answers its path.
std::string write_wmf();

// The colour of cell n (from 1) of the grids that write_grid_bmp makes.
COLORREF grid_cell_colour(int n);
// A picture grid of cols by rows cells of cw by ch pixels, cell n (from 1,
// row by row) in grid_cell_colour(n); answers its path.
std::string write_grid_bmp(int cols, int rows, int cw, int ch);

}  // namespace vxtest
