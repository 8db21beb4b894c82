// DrawText's layout, with its one-line path optional (tests compare the two), and the
// packaged face files.
#pragma once

#include <win16/gdi.h>

#include <string>

namespace w16::gdi {

// DrawText; with `one_line` false a line without breaks to find goes through the
// general layout of lines in scratch buffers too.
int draw_text(HDC hdc, LPCSTR text, int count, RECT* rc, UINT format, bool one_line);

// The file of a face-map family as its package installs it, or "" when it is
// not there (fontconfig is asked then).
std::string packaged_face(const std::string& family, bool bold, bool italic);

}  // namespace w16::gdi
