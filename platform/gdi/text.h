// DrawText's layout, with its one-line path optional (tests compare the two).
#pragma once

#include <win16/gdi.h>

namespace w16::gdi {

// DrawText; with `one_line` false a line without breaks to find goes through the
// general layout of lines in scratch buffers too.
int draw_text(HDC hdc, LPCSTR text, int count, RECT* rc, UINT format, bool one_line);

}  // namespace w16::gdi
