// Model kit of the control libraries: property-descriptor macros, the shared
// "(About)" descriptor, string and caption handling, and one-call helpers for
// the messages every control procedure answers the same way.
//
//   #define VX_BLOCK GaugeData
//   VX_PROP(MaxValue, INTEGER, maxValue);            // const PROPERTYDESC pMaxValue
//   VX_PROP_ENUM(BorderType, borderType, kBorderTexts, 5);
//   VX_PROP_PICTURE(Picture, picture);
//   ... kProperties[] = {..., VX_ABOUT, &pMaxValue, ...};
#pragma once

#include <vxcommon.h>

#include <cstddef>
#include <initializer_list>

// Offset of a data-block field as a descriptor stores it. A library defines
// VX_BLOCK as its data-block type before using the macros below.
#define VX_OFS(field) static_cast<BYTE>(offsetof(VX_BLOCK, field))

// The flags of a property the control keeps in its block and is told about.
#define VX_OWN_FLAGS (PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG | PROPF_STOREDATA)

// const PROPERTYDESC p<name>: a stored, saved property of the given type.
#define VX_PROP(name, type, field) \
  const PROPERTYDESC p##name = {#name, PROPTYPE_##type | VX_OWN_FLAGS, VX_OFS(field), 0, 0, nullptr, 0}
// The same with extra flags or, for an unsaved property, flags of its own.
#define VX_PROP_FLAGS(name, type, flags, field) \
  const PROPERTYDESC p##name = {#name, PROPTYPE_##type | (flags), VX_OFS(field), 0, 0, nullptr, 0}
// An enumeration with its texts ("0 - None\0" "1 - ...\0") and highest value.
#define VX_PROP_ENUM(name, field, texts, max) \
  const PROPERTYDESC p##name = {#name, PROPTYPE_ENUM | VX_OWN_FLAGS, VX_OFS(field), 0, 0, texts, max}
// A picture property, checked with HM_CHECKPROPERTY.
#define VX_PROP_PICTURE(name, field) \
  const PROPERTYDESC p##name = {#name, PROPTYPE_PICTURE | VX_OWN_FLAGS | PROPF_CHECKMSG, VX_OFS(field), 0, 0, nullptr, 0}

namespace vx {

// The "(About)" property of every model.
extern const PROPERTYDESC kAboutProperty;

}  // namespace vx

#define VX_ABOUT (&vx::kAboutProperty)

// The enumeration texts of the six border styles and of the four-style set.
#define VX_BORDER6_TEXTS \
  "0 - Regular\0"        \
  "1 - None\0"           \
  "2 - Raised\0"         \
  "3 - Lowered\0"        \
  "4 - Drop Shadow\0"    \
  "5 - Inset\0"
#define VX_BORDER4_TEXTS \
  "0 - Regular\0"        \
  "1 - None\0"           \
  "2 - Raised\0"         \
  "3 - Lowered\0"

namespace vx {

// ---------------------------------------------------------------------------
// Strings

// Replaces the HOSTSTRING at a data-block offset with a new one made from
// text (null reads as empty). The new string is made before the old one is
// freed, so text may be the old string's own. False when the block is gone
// or the string cannot be made (the old one then stays).
bool replace_string(HCTL hctl, WORD offset, const char* text);
// Frees the HOSTSTRING at an offset and clears the field.
void free_string(HCTL hctl, WORD offset);
// The text of the HOSTSTRING at an offset, "" when there is none.
const char* string_text(HCTL hctl, WORD offset);
// The strings and pictures a block owns, released at the end: every listed
// field (HOSTSTRING, HPIC; at most eight of each) is cleared first, then each
// handle is freed.
void free_owned(HCTL hctl, std::initializer_list<WORD> strings, std::initializer_list<WORD> pictures = {});

// Copies text into a caller's buffer as WM_GETTEXT does: n = min(size,
// length + 1) bytes with a terminator at n - 1; answers n - 1. A size of 0
// or a null buffer writes nothing and answers 0.
LRESULT copy_text(const char* text, WPARAM size, char* buffer);

// A caption kept as a HOSTSTRING in the block, served as the window text:
// WM_SETTEXT replaces it, invalidates the window (erasing when `erase`) and
// answers 0; WM_GETTEXT copies it; WM_GETTEXTLENGTH answers its length (0
// without a caption). Answers true and sets *result for those three messages.
struct CaptionBinding {
  WORD offset;  // HOSTSTRING field
  bool erase;   // InvalidateRect's erase flag at WM_SETTEXT
};
bool caption_message(const CaptionBinding& b, HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp,
                     LRESULT* result);

// ---------------------------------------------------------------------------
// Messages every control procedure answers

// WM_PAINT: paints into the DC that wParam gives, else between BeginPaint and
// EndPaint (nothing is painted when BeginPaint gives no DC).
void paint_message(HCTL hctl, HWND hwnd, WPARAM wp, void (*paint)(HCTL hctl, HWND hwnd, HDC hdc));
// The same for a painter that needs more than the control and window: any
// callable taking the DC.
template <class Paint>
void paint_message_with(HWND hwnd, WPARAM wp, Paint&& paint) {
  if (const HDC given = static_cast<HDC>(wp)) {
    paint(given);
    return;
  }
  PAINTSTRUCT ps;
  if (const HDC dc = BeginPaint(hwnd, &ps)) paint(dc);
  EndPaint(hwnd, &ps);
}

// WM_SETFONT stores the font at a 16-bit field and, when lParam asks for it,
// invalidates the window (erasing when `erase`); WM_GETFONT answers the
// field. True for those two.
bool font_message(HCTL hctl, HWND hwnd, WORD offset, bool erase, WORD msg, WPARAM wp, LPARAM lp,
                  LRESULT* result);

// HM_GETPROPERTYTEXT and HM_PROPERTYPOPUP for the "(About)" property at
// aboutProp (others go on as the frame says). True for those two.
bool about_message(HCTL hctl, HWND hwnd, WORD aboutProp, WORD msg, WPARAM wp, LPARAM lp, LRESULT* result);

// The same answers in the form a switch over messages uses: each is called
// only for the messages it names and answers what the control answers.
//   case WM_SETTEXT: case WM_GETTEXT: case WM_GETTEXTLENGTH:
//     return vx::caption_reply(kCaption, hctl, hwnd, msg, wp, lp);
LRESULT caption_reply(const CaptionBinding& b, HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);
// WM_SETFONT / WM_GETFONT. Redraw: whether WM_SETFONT invalidates when lParam asks.
enum class FontRedraw : BYTE { never, repaint, erase };
LRESULT font_reply(HCTL hctl, HWND hwnd, WORD offset, FontRedraw redraw, WORD msg, WPARAM wp, LPARAM lp);
// HM_GETPROPERTYTEXT / HM_PROPERTYPOPUP.
LRESULT about_reply(HCTL hctl, HWND hwnd, WORD aboutProp, WORD msg, WPARAM wp, LPARAM lp);
// WM_ERASEBKGND of a control whose painter covers every pixel: nothing is
// erased, and the answer says the background is done.
constexpr LRESULT erase_background() { return 1; }
// Whether the window's class name, read into 128 characters and upper-cased,
// contains fragment ("VXSIZE", "MDICLIENT").
bool class_contains(HWND w, const char* fragment);

// HM_CHECKPROPERTY: CHECKPICTURE for the listed picture properties, 0 for all others.
LRESULT check_property(HCTL hctl, WPARAM prop, LPARAM lp, std::initializer_list<WORD> pictures);

}  // namespace vx
