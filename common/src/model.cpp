// The model kit: the shared "(About)" descriptor, strings and captions, and
// the answers every control procedure gives alike.
#include <vxmodel.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace vx {

const PROPERTYDESC kAboutProperty = {
    "(About)", PROPTYPE_STRING | PROPF_READMSG | PROPF_TEXTMSG | PROPF_ABOUT, 0, 0, 0, nullptr, 0};

namespace {

// The result points into the control's block, which may move during a host call, so fetch it again
// after each one instead of keeping it.
HOSTSTRING* string_field(HCTL hctl, WORD offset) {
  auto* block = static_cast<BYTE*>(HOSTDEREFCONTROL(hctl));
  return block ? reinterpret_cast<HOSTSTRING*>(block + offset) : nullptr;
}

}  // namespace

bool replace_string(HCTL hctl, WORD offset, const char* text) {
  // Tested before anything is created, so a control without a block costs no string.
  if (!string_field(hctl, offset)) return false;
  const HOSTSTRING hs = HOSTCREATESTRING(HIWORD(hctl), text ? text : "");
  HOSTSTRING* field = string_field(hctl, offset);  // the block may have moved meanwhile
  if (!field) {
    // The block is gone, so nothing would own the new string; it is freed here.
    if (hs) HOSTFREESTRING(hs);
    return false;
  }
  // Creation failed: the field keeps its old string.
  if (!hs) return false;
  HOSTSTRING old;
  // Copied with memcpy because an offset into the block need not be aligned for a HOSTSTRING.
  std::memcpy(&old, field, sizeof old);
  std::memcpy(field, &hs, sizeof hs);
  // Freed last, when the field already holds the new handle, so the field does not name a freed
  // string at any point.
  if (old) HOSTFREESTRING(old);
  return true;
}

void free_string(HCTL hctl, WORD offset) {
  HOSTSTRING* field = string_field(hctl, offset);
  if (!field) return;
  HOSTSTRING old;
  std::memcpy(&old, field, sizeof old);
  const HOSTSTRING none = 0;
  // Cleared before the string is freed, so a repeated call finds 0 and does not free it twice.
  std::memcpy(field, &none, sizeof none);
  if (old) HOSTFREESTRING(old);
}

// Works in two passes: it first reads and zeroes the handles through one block pointer, then frees
// them. A host call between the reads could move the block and leave that pointer stale.
void free_owned(HCTL hctl, std::initializer_list<WORD> strings, std::initializer_list<WORD> pictures) {
  auto* block = static_cast<BYTE*>(HOSTDEREFCONTROL(hctl));
  if (!block) return;
  // Room for eight strings and eight pictures; the loops stop there, so a caller must not list
  // more of either.
  constexpr size_t kMax = 8;
  HOSTSTRING hs[kMax] = {};
  HPIC pics[kMax] = {};
  size_t ns = 0, np = 0;
  for (const WORD o : strings) {
    if (ns == kMax) break;
    std::memcpy(&hs[ns++], block + o, sizeof(HOSTSTRING));
    std::memset(block + o, 0, sizeof(HOSTSTRING));
  }
  for (const WORD o : pictures) {
    if (np == kMax) break;
    std::memcpy(&pics[np++], block + o, sizeof(HPIC));
    std::memset(block + o, 0, sizeof(HPIC));
  }
  for (size_t i = 0; i < ns; ++i)
    if (hs[i]) HOSTFREESTRING(hs[i]);
  for (size_t i = 0; i < np; ++i)
    if (pics[i]) HOSTFREEPICTURE(pics[i]);
}

// Gives an empty string, not null, when the block, handle or text is absent. The text belongs to
// the host string, so use it before that string is replaced or freed.
const char* string_text(HCTL hctl, WORD offset) {
  HOSTSTRING* field = string_field(hctl, offset);
  if (!field) return "";
  HOSTSTRING hs;
  std::memcpy(&hs, field, sizeof hs);
  const char* s = hs ? HOSTDEREFSTRING(hs) : nullptr;
  return s ? s : "";
}

LRESULT copy_text(const char* text, WPARAM size, char* buffer) {
  if (size == 0 || !buffer) return 0;
  if (!text) text = "";
  // The size counts the terminator. With size 4 and "Hello", n = min(4, 6) = 4, so "Hel" and a
  // zero are written and 3 is returned.
  const size_t n = std::min<size_t>(size, std::strlen(text) + 1);
  std::memcpy(buffer, text, n - 1);
  buffer[n - 1] = 0;
  return static_cast<LRESULT>(n - 1);
}

bool caption_message(const CaptionBinding& b, HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp,
                     LRESULT* result) {
  switch (msg) {
    case WM_SETTEXT:
      replace_string(hctl, b.offset, reinterpret_cast<const char*>(lp));
      InvalidateRect(hwnd, nullptr, b.erase);
      *result = 0;
      return true;
    case WM_GETTEXT:
      *result = copy_text(string_text(hctl, b.offset), wp, reinterpret_cast<char*>(lp));
      return true;
    case WM_GETTEXTLENGTH:
      *result = static_cast<LRESULT>(std::strlen(string_text(hctl, b.offset)));
      return true;
  }
  return false;
}

void paint_message(HCTL hctl, HWND hwnd, WPARAM wp, void (*paint)(HCTL, HWND, HDC)) {
  paint_message_with(hwnd, wp, [&](HDC dc) { paint(hctl, hwnd, dc); });
}

LRESULT caption_reply(const CaptionBinding& b, HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  LRESULT result = 0;
  // The handled flag is dropped: a message the binding does not answer gives 0.
  caption_message(b, hctl, hwnd, msg, wp, lp, &result);
  return result;
}

LRESULT font_reply(HCTL hctl, HWND hwnd, WORD offset, FontRedraw redraw, WORD msg, WPARAM wp, LPARAM lp) {
  LRESULT result = 0;
  // The low word of lp is WM_SETFONT's redraw flag; clearing it makes font_message skip the
  // InvalidateRect.
  if (redraw == FontRedraw::never && msg == WM_SETFONT) lp = 0;
  font_message(hctl, hwnd, offset, redraw == FontRedraw::erase, msg, wp, lp, &result);
  return result;
}

LRESULT about_reply(HCTL hctl, HWND hwnd, WORD aboutProp, WORD msg, WPARAM wp, LPARAM lp) {
  LRESULT result = 0;
  about_message(hctl, hwnd, aboutProp, msg, wp, lp, &result);
  return result;
}

bool font_message(HCTL hctl, HWND hwnd, WORD offset, bool erase, WORD msg, WPARAM wp, LPARAM lp,
                  LRESULT* result) {
  if (msg != WM_SETFONT && msg != WM_GETFONT) return false;
  auto* block = static_cast<BYTE*>(HOSTDEREFCONTROL(hctl));
  *result = 0;
  // Without a block the message still counts as handled, with 0 as its answer.
  if (!block) return true;
  if (msg == WM_GETFONT) {
    HFONT font;
    std::memcpy(&font, block + offset, sizeof font);
    *result = font;
    return true;
  }
  const HFONT font = static_cast<HFONT>(wp);
  // Only the handle is stored and the previous font is not deleted, so fonts stay with whoever
  // sent them.
  std::memcpy(block + offset, &font, sizeof font);
  if (LOWORD(lp)) InvalidateRect(hwnd, nullptr, erase);
  return true;
}

bool about_message(HCTL hctl, HWND hwnd, WORD aboutProp, WORD msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  // Counts as handled for any property, since property_text answers 0 for those other than
  // aboutProp.
  if (msg == HM_GETPROPERTYTEXT) {
    *result = property_text(hctl, static_cast<WORD>(wp), lp, aboutProp);
    return true;
  }
  if (msg == HM_PROPERTYPOPUP) {
    *result = property_popup(hctl, hwnd, wp, lp, aboutProp);
    return true;
  }
  return false;
}

LRESULT check_property(HCTL hctl, WPARAM prop, LPARAM lp, std::initializer_list<WORD> pictures) {
  // Only the listed picture properties are checked, with the picture handle in the low word of lp.
  // Any other property gets 0, the same answer as an accepted picture.
  for (const WORD p : pictures)
    if (p == prop) return CHECKPICTURE(hctl, LOWORD(lp));
  return 0;
}

bool class_contains(HWND w, const char* fragment) {
  char name[128] = {};
  if (!GetClassName(w, name, sizeof name)) return false;
  // The name is upper-cased before the search, so the fragment must be given in upper case. The
  // unsigned char cast matters because toupper is undefined for negative values.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return std::strstr(name, fragment) != nullptr;
}

}  // namespace vx
