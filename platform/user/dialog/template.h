// The Win16 dialog template, read into plain records.
#pragma once

#include <win16.h>

#include <cstddef>
#include <string>
#include <vector>

namespace w16 {

struct DlgName {
  bool ordinal = false;
  WORD id = 0;
  std::string name;
  bool empty() const { return !ordinal && name.empty(); }
  LPCSTR as_resource() const { return ordinal ? MAKEINTRESOURCE(id) : name.c_str(); }
};

struct DlgItem {
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  WORD id = 0;
  DWORD style = 0;
  std::string cls;  // "BUTTON", "EDIT", ... for the one-byte class codes
  DlgName text;
  std::vector<BYTE> extra;
};

struct DlgTemplate {
  DWORD style = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  DlgName menu;
  DlgName cls;
  std::string caption;
  WORD point_size = 0;
  std::string face;
  std::vector<DlgItem> items;
};

// Parses `size` bytes (or, with size 0, as many as the template says, trusting it).
// False for a truncated or malformed template.
bool dlg_parse(const void* bytes, size_t size, DlgTemplate* out);

// Builds the binary form (used by MessageBox and by tests).
std::vector<BYTE> dlg_build(const DlgTemplate& t);

}  // namespace w16
