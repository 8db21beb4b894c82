// The group box's control procedure: start values, the caption kept as a
// HOSTSTRING in place of the window text, the font, repaints.
#include <algorithm>
#include <cstring>

#include "group.h"

namespace group {
namespace {

void invalidate(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

void start_values(GroupData* d) {
  d->borderType = GB_LOWEREDINSET;
  d->alignment = GA_LEFT;
  d->textPosition = GT_TOP;
  d->font = 0;
  d->caption = 0;
  d->backColor = 0x00C0C0C0;
  d->foreColor = 0;
  d->borderColor = 0x00808080;
}

// The new string is made before the old one is freed: the text may be the
// old string's own.
void set_caption(HCTL hctl, const char* text) {
  HOSTSTRING hs = HOSTCREATESTRING(HIWORD(hctl), text ? text : "");
  GroupData* d = data(hctl);
  HOSTSTRING old = d->caption;
  d->caption = hs;
  if (old) HOSTFREESTRING(old);
}

const char* caption_text(const GroupData* d) {
  const char* s = d->caption ? HOSTDEREFSTRING(d->caption) : nullptr;
  return s ? s : "";
}

LRESULT get_text(const GroupData* d, WPARAM size, char* buffer) {
  if (size == 0 || !buffer) return 0;
  const char* s = caption_text(d);
  size_t n = std::min<size_t>(size, std::strlen(s) + 1);
  std::memcpy(buffer, s, n - 1);
  buffer[n - 1] = 0;
  return static_cast<LRESULT>(n - 1);
}

void paint(HCTL hctl, HWND hwnd, HDC given) {
  if (given) {
    PAINTCTRL(given, hctl, hwnd);
    return;
  }
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (dc) PAINTCTRL(dc, hctl, hwnd);
  EndPaint(hwnd, &ps);
}

}  // namespace
}  // namespace group

using namespace group;

VXAPI LRESULT GROUPCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  GroupData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  switch (msg) {
    case WM_NCCREATE:
      start_values(d);
      break;
    case WM_NCDESTROY:
      if (HOSTSTRING hs = d->caption) {
        d->caption = 0;
        HOSTFREESTRING(hs);
      }
      break;
    case WM_SETTEXT:
      set_caption(hctl, reinterpret_cast<const char*>(lp));
      invalidate(hwnd);
      return 0;
    case WM_GETTEXT:
      return get_text(d, wp, reinterpret_cast<char*>(lp));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(std::strlen(caption_text(d)));
    case WM_PAINT:
      paint(hctl, hwnd, static_cast<HDC>(wp));
      break;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFONT:
      d->font = static_cast<HFONT>(wp);
      if (LOWORD(lp)) invalidate(hwnd);
      return 0;
    case WM_GETFONT:
      return d->font;
    case HM_SETPROPERTY:
      switch (wp) {
        case GP_BACKCOLOR:
        case GP_FORECOLOR:
        case GP_ALIGNMENT:
        case GP_BORDERCOLOR:
        case GP_BORDERTYPE:
        case GP_TEXTPOSITION:
          invalidate(hwnd);
          return 0;
        default:
          break;
      }
      break;
    case HM_GETPROPERTYTEXT:
      return vx::property_text(hctl, static_cast<WORD>(wp), lp, GP_ABOUT);
    case HM_PROPERTYPOPUP:
      return vx::property_popup(hctl, hwnd, wp, lp, GP_ABOUT);
    default:
      break;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
