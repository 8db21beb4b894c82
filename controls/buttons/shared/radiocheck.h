// The radio and check buttons (VXRADIO.VBX, VXCHECK.VBX): the instance record
// both libraries share, their property and event numbers, and the routines
// compiled into both. A library binds them with a RadioCheckBinding: the
// glyph names it loads and the behaviour that differs between the two.
#pragma once

#include <vxmodel.h>

#include <cstddef>
#include <cstdint>

// Property numbers (position in the property list), the same in both libraries.
enum RadioCheckProp : WORD {
  RP_BACKCOLOR = 2,
  RP_FORECOLOR = 3,
  RP_ENABLED = 16,
  RP_CAPTION = 24,
  RP_ABOUT = 25,
  RP_PICTURETRUE = 26,
  RP_PICTUREFALSE = 27,
  RP_PICSTYLE = 28,
  RP_ALIGNMENT = 29,
  RP_DISABLECOLOR = 30,
  RP_VALUE = 31,
  RP_SHOWFOCUS = 32,
  RP_COUNT = 33
};

enum RadioCheckEvent : WORD {
  RE_CLICK = 0,
  RE_CHANGEVALUE = 12,
  RE_COUNT = 13
};

// Sent by a radio button to each sibling radio button; the receiver clears its Value.
constexpr WORD RADIO_UNCHECK = WM_USER + 1;

constexpr int16_t RADIO_GLYPH = 15;        // built-in glyphs are 15 by 15
constexpr int RADIO_CAPTION_MAX = 512;     // characters of the caption that are measured

#pragma pack(push, 1)

struct RadioData {
  int16_t faceLeft;       // client rectangle, origin 0, 0
  int16_t faceTop;
  int16_t faceRight;
  int16_t faceBottom;
  uint16_t alignment;     // enumerations: the host writes the low byte
  uint16_t picStyle;
  int16_t focused;
  int16_t enabled;        // absolute value of Enabled
  int16_t value;          // non-zero = True
  int16_t pressed;        // the pressed glyph shows
  int16_t showFocus;
  int16_t tracking;       // the captured mouse is over the face
  HFONT font;             // from WM_SETFONT; never deleted here
  HOSTSTRING caption;     // 0 = none; owned by the control
  uint32_t backColor;
  uint32_t foreColor;
  uint32_t disableColor;
  HPIC pictureTrue;       // host-owned
  int16_t trueWidth;
  int16_t trueHeight;
  HPIC pictureFalse;
  int16_t falseWidth;
  int16_t falseHeight;
};

#pragma pack(pop)

static_assert(offsetof(RadioData, alignment) == 8 && offsetof(RadioData, picStyle) == 10);
static_assert(offsetof(RadioData, focused) == 12 && offsetof(RadioData, value) == 16);
static_assert(offsetof(RadioData, showFocus) == 20 && offsetof(RadioData, tracking) == 22);
static_assert(offsetof(RadioData, font) == 24 && offsetof(RadioData, caption) == 26);
static_assert(offsetof(RadioData, backColor) == 30 && offsetof(RadioData, disableColor) == 38);
static_assert(offsetof(RadioData, pictureTrue) == 42 && offsetof(RadioData, trueHeight) == 46);
static_assert(offsetof(RadioData, pictureFalse) == 48 && offsetof(RadioData, falseHeight) == 52);
static_assert(sizeof(RadioData) == 54);

// What differs between the two libraries.
struct RadioCheckBinding {
  const char* glyphPrefix;  // "Radio" or "Check": the glyph bitmaps' names start with it
  // The radio library's sibling routine: selection sets Value and unchecks the
  // siblings. Null in the check library, whose selection flips Value.
  void (*uncheckSiblings)(HWND hwnd);
};

namespace radiocheck {

inline RadioData* data(HCTL hctl) { return static_cast<RadioData*>(HOSTDEREFCONTROL(hctl)); }

// The property and event lists, the same in both models.
extern const PROPERTYDESC* const kProperties[RP_COUNT + 1];
extern const EVENTDESC* const kEvents[RE_COUNT + 1];

// Width and height of PictureTrue (slot 1) or PictureFalse (slot 2); 0 by 0 unless a bitmap.
void RADIOPICSIZE(HCTL hctl, WORD slot);
// ChangeValue with a copy of the value; a handler's change is not read back.
void FIRECHANGEVALUE(HCTL hctl, int16_t value);
// The whole face through an off-screen bitmap: background, caption, focus, glyph.
void RADIOPAINT(const RadioCheckBinding& b, HWND hwnd, HCTL hctl, HDC hdc);
// The glyph: a user picture (PicStyle 0) or the library's built-in bitmap.
void PAINTGLYPH(const RadioCheckBinding& b, HCTL hctl, HDC hdc);

// The model both libraries register, under a library's procedure and class names.
constexpr CONTROLMODEL model(CONTROLPROC proc, const char* className, const char* name) {
  return CONTROLMODEL{CONTROLMODEL_VERSION,
                      MODELF_TABSTOP | MODELF_MNEMONIC | MODELF_LOADEDMSG,
                      proc,
                      CS_VREDRAW | CS_HREDRAW,
                      WS_CHILD | WS_CLIPCHILDREN | BS_OWNERDRAW,
                      sizeof(RadioData),
                      8000,
                      className,
                      name,
                      "Button",
                      kProperties,
                      kEvents,
                      RP_VALUE,
                      RE_CLICK,
                      RP_VALUE,
                      0};
}

// The control procedure both libraries export under their own names.
LRESULT control_proc(const RadioCheckBinding& b, HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

}  // namespace radiocheck
