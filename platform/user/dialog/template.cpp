/*
 * Converts a dialog template between its packed binary form and plain records, in both directions.
 * dlg_parse walks the bytes through a Reader whose ok flag latches the first failure, so fields
 * are read in a row and the flag decides at the end; the caller's record is assigned only on
 * success. dlg_build writes the same fields in the same order with the put_ helpers, so a layout
 * change on one side has to be mirrored on the other.
 */
#include "template.h"

#include <cctype>
#include <cstring>

namespace w16 {

namespace {

struct Reader {
  const BYTE* p;
  const BYTE* end;
  bool ok = true;

  // Once a check fails, ok stays false, so later byte() and word() calls return 0 and leave p
  // alone.
  bool need(size_t n) {
    if (!ok || size_t(end - p) < n) ok = false;
    return ok;
  }
  BYTE byte() {
    if (!need(1)) return 0;
    return *p++;
  }
  WORD word() {
    if (!need(2)) return 0;
    WORD v = WORD(p[0] | (p[1] << 8));
    p += 2;
    return v;
  }
  DWORD dword() {
    DWORD lo = word();
    DWORD hi = word();
    return lo | (hi << 16);
  }
  // Takes the text up to its zero byte, which is consumed but not stored. Reaching the end without
  // one is a failure.
  std::string str() {
    const BYTE* s = p;
    while (p < end && *p) ++p;
    if (p >= end) {
      ok = false;
      return {};
    }
    std::string r(reinterpret_cast<const char*>(s), size_t(p - s));
    ++p;
    return r;
  }
  // A leading 0xFF marks an ordinal: FF 05 00 gives id 5, 41 00 gives the name "A", and a lone 00
  // an empty name.
  DlgName name() {
    DlgName n;
    if (!need(1)) return n;
    if (*p == 0xFF) {
      ++p;
      n.ordinal = true;
      n.id = word();
      return n;
    }
    n.name = str();
    return n;
  }
};

const char* const kClassCodes[] = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX"};

}  // namespace

bool dlg_parse(const void* bytes, size_t size, DlgTemplate* out) {
  if (!bytes || !out) return false;
  const BYTE* b = static_cast<const BYTE*>(bytes);
  Reader r{b, b + (size ? size : size_t(1) << 20)};
  DlgTemplate t;
  t.style = r.dword();
  int count = r.byte();
  t.x = int16_t(r.word());
  t.y = int16_t(r.word());
  t.cx = int16_t(r.word());
  t.cy = int16_t(r.word());
  t.menu = r.name();
  t.cls = r.name();
  t.caption = r.str();
  if (t.style & DS_SETFONT) {
    t.point_size = r.word();
    t.face = r.str();
  }
  for (int i = 0; i < count && r.ok; ++i) {
    DlgItem it;
    it.x = int16_t(r.word());
    it.y = int16_t(r.word());
    it.cx = int16_t(r.word());
    it.cy = int16_t(r.word());
    it.id = r.word();
    it.style = r.dword();
    // The byte is only peeked at, because without the top bit it is already the first letter of a
    // class name. With it, it is a code: 0x81 becomes EDIT.
    if (r.need(1) && (*r.p & 0x80)) {
      BYTE code = r.byte();
      if (code < 0x80 || code > 0x85) return false;
      it.cls = kClassCodes[code - 0x80];
    } else {
      it.cls = r.str();
    }
    it.text = r.name();
    BYTE n = r.byte();
    if (r.need(n)) {
      it.extra.assign(r.p, r.p + n);
      r.p += n;
    }
    t.items.push_back(std::move(it));
  }
  if (!r.ok) return false;
  *out = std::move(t);
  return true;
}

namespace {

void put_word(std::vector<BYTE>& v, WORD w) {
  v.push_back(BYTE(w & 0xFF));
  v.push_back(BYTE(w >> 8));
}
void put_str(std::vector<BYTE>& v, const std::string& s) {
  v.insert(v.end(), s.begin(), s.end());
  v.push_back(0);
}
void put_name(std::vector<BYTE>& v, const DlgName& n) {
  if (n.ordinal) {
    v.push_back(0xFF);
    put_word(v, n.id);
  } else {
    put_str(v, n.name);
  }
}

}  // namespace

std::vector<BYTE> dlg_build(const DlgTemplate& t) {
  std::vector<BYTE> v;
  put_word(v, WORD(t.style & 0xFFFF));
  put_word(v, WORD(t.style >> 16));
  v.push_back(BYTE(t.items.size()));
  put_word(v, WORD(t.x));
  put_word(v, WORD(t.y));
  put_word(v, WORD(t.cx));
  put_word(v, WORD(t.cy));
  put_name(v, t.menu);
  put_name(v, t.cls);
  put_str(v, t.caption);
  if (t.style & DS_SETFONT) {
    put_word(v, t.point_size);
    put_str(v, t.face);
  }
  for (const DlgItem& it : t.items) {
    put_word(v, WORD(it.x));
    put_word(v, WORD(it.y));
    put_word(v, WORD(it.cx));
    put_word(v, WORD(it.cy));
    put_word(v, it.id);
    put_word(v, WORD(it.style & 0xFFFF));
    put_word(v, WORD(it.style >> 16));
    // Stays 0 when no known class matches, and the name is then written out as text. STATIC, at
    // index 2, becomes 0x82.
    BYTE code = 0;
    for (int i = 0; i < 6; ++i)
      if (it.cls == kClassCodes[i]) code = BYTE(0x80 + i);
    if (code) v.push_back(code);
    else put_str(v, it.cls);
    put_name(v, it.text);
    v.push_back(BYTE(it.extra.size()));
    v.insert(v.end(), it.extra.begin(), it.extra.end());
  }
  return v;
}

}  // namespace w16
