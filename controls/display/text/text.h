// The enhanced static text (VXTEXT.VBX, class vxTEXT): instance record,
// property numbers and the routines the library's files share.
#pragma once

#include <vxcommon.h>
#include <vxreal.h>

#include <cstddef>
#include <cstdint>

enum TextProp : WORD {
  TP_NAME = 0,
  TP_BACKCOLOR = 2,
  TP_FORECOLOR = 3,
  TP_ENABLED = 16,
  TP_BORDERTYPE = 24,
  TP_TEXTPOSITION = 25,
  TP_PICPOSITION = 26,
  TP_TEXTANGLE = 27,
  TP_PICTURE = 28,
  TP_ABOUT = 29,
  TP_CAPTION = 30,
  TP_SHADOWCOLOR = 31,
  TP_SINGLELINE = 32,
  TP_THREEDCOLOR = 33,
  TP_THREEDTEXT = 34,
  TP_BORDERCOLOR = 35,
  TP_ALIGNMENT = 36,
  TP_TEXTXOFFSET = 37,
  TP_TEXTYOFFSET = 38,
  TP_WORDWRAP = 39,
  TP_COUNT = 40
};

enum TextEvent : WORD { TE_CLICK = 0, TE_COUNT = 9 };

enum TextBorder : uint16_t { TB_REGULAR = 0, TB_NONE = 1, TB_RAISED, TB_LOWERED, TB_DROPSHADOW, TB_INSET };
enum TextPlace : uint16_t { TT_TOP = 0, TT_CENTER = 1, TT_BOTTOM = 2 };
enum TextAlign : uint16_t { TA_LEFTJ = 0, TA_RIGHTJ = 1, TA_CENTERED = 2 };
enum PicPlace : uint16_t {
  PP_CENTER = 0,
  PP_TOPLEFT,
  PP_TOPCENTER,
  PP_TOPRIGHT,
  PP_MIDDLELEFT,
  PP_MIDDLERIGHT,
  PP_BOTTOMLEFT,
  PP_BOTTOMCENTER,
  PP_BOTTOMRIGHT,
  PP_STRETCH,
  PP_TILE,
  PP_HIDE
};

#pragma pack(push, 1)

// Laid out byte for byte: the host addresses it by the descriptors' offsets.
struct TextData {
  uint16_t borderType;  // enumerations: the host writes the low byte
  uint16_t textPosition;
  uint16_t alignment;
  uint16_t picPosition;
  uint16_t textAngle;  // 0..359
  int16_t textXOffset;
  int16_t textYOffset;
  HFONT font;           // from WM_SETFONT; 0 = none
  HOSTSTRING caption;   // 0 = none
  uint32_t backColor;
  uint32_t foreColor;
  uint32_t shadowColor;
  uint32_t borderColor;
  uint32_t threeDColor;
  int16_t singleLine;
  int16_t threeDText;
  int16_t wordWrap;
  int16_t insetTop;  // set from BorderType at each paint
  int16_t insetBottom;
  int16_t insetLeft;
  int16_t insetRight;
  HPIC picture;
  int16_t picWidth;  // drawn size of the picture
  int16_t picHeight;
  int16_t bitmapWidth;  // size of a bitmap picture
  int16_t bitmapHeight;
};

#pragma pack(pop)

static_assert(offsetof(TextData, textAngle) == 8 && offsetof(TextData, textYOffset) == 12);
static_assert(offsetof(TextData, font) == 14 && offsetof(TextData, caption) == 16);
static_assert(offsetof(TextData, backColor) == 20 && offsetof(TextData, threeDColor) == 36);
static_assert(offsetof(TextData, singleLine) == 40 && offsetof(TextData, wordWrap) == 44);
static_assert(offsetof(TextData, insetTop) == 46 && offsetof(TextData, insetRight) == 52);
static_assert(offsetof(TextData, picture) == 54 && offsetof(TextData, picWidth) == 56);
static_assert(offsetof(TextData, bitmapWidth) == 60 && sizeof(TextData) == 64);

namespace text {

inline TextData* data(HCTL hctl) { return static_cast<TextData*>(HOSTDEREFCONTROL(hctl)); }

// The origin of rotated text of width w and height h centred in a client of
// W by H, with every product and halving truncated toward 0.
POINT rotated_origin(int angle, int h, int w, int W, int H);

}  // namespace text

VXAPI LRESULT TEXTCTLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);
VXAPI void TEXTPAINT(HWND hwnd, HCTL hctl);
VXAPI void TEXTPICSIZE(HWND hwnd, HCTL hctl);
VXAPI void TEXTPAINTPICTURE(HWND hwnd, HCTL hctl, HDC hdc);
// The six-style border widths and the rectangle border painter, internal here.
extern "C" void CALCBORDERWIDTH(HCTL hctl);
extern "C" void PAINTBORDERRECT(HCTL hctl, HDC hdc, const RECT* rect);
