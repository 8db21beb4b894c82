// DrawText's layout, with its one-line path optional (tests compare the two), and the
// packaged face files.
#pragma once

#include <win16/gdi.h>

#include <string>

namespace w16::gdi {

// DrawText; with `one_line` false a line without breaks to find goes through the
// general layout of lines in scratch buffers too.
int draw_text(HDC hdc, LPCSTR text, int count, RECT* rc, UINT format, bool one_line);

// A font file: its face index, and the styles the file itself provides.
struct FaceFile {
  std::string path;
  int index = 0;
  bool bold = false, italic = false;
};

// A face-map family's file where its package installs it (empty path when it is
// not there), and the file fontconfig matches.
FaceFile packaged_face(const std::string& family, bool bold, bool italic);
FaceFile fontconfig_face(const std::string& family, bool bold, bool italic);

}  // namespace w16::gdi
