// The ruler (VXRULER.VBX, class vxRULER): instance record, property and
// event numbers, and the routines the library's files share.
#pragma once

#include <vxcommon.h>

#include <cstddef>
#include <cstdint>

// Property numbers (position in the property list)
enum RulerProp : WORD {
  RP_BACKCOLOR = 2,
  RP_FORECOLOR = 3,
  RP_ABOUT = 24,
  RP_BORDERCOLOR = 25,
  RP_BORDERTYPE = 26,
  RP_MAXVALUE = 27,
  RP_MINVALUE = 28,
  RP_INNERBOTTOM = 29,
  RP_INNERLEFT = 30,
  RP_INNERRIGHT = 31,
  RP_INNERTOP = 32,
  RP_RULERTYPE = 33,
  RP_SHOWMULTIPLY = 34,
  RP_SHOWMAX = 35,
  RP_SHOWMIN = 36,
  RP_SHOWTYPE = 37,
  RP_SHOWDIVISIONS = 38,
  RP_LINEPOSITION = 39,
  RP_TEXTPOSITION = 40,
  RP_LINEALTERNATE = 41,
  RP_LINETHREED = 42,
  RP_TEXTXOFFSET = 43,
  RP_TEXTYOFFSET = 44,
  RP_MARKERCOLOR = 45,
  RP_MARKERVALUE1 = 46,
  RP_MARKERVALUE2 = 47,
  RP_TIMEFORMAT = 48,
  RP_COUNT = 49
};

// Event numbers; the ruler fires none itself.
enum RulerEvent : WORD { RE_CLICK = 0, RE_COUNT = 7 };

enum RulerType : WORD { RULER_VERTICAL = 0, RULER_HORIZONTAL = 1 };
enum RulerPlace : WORD { PLACE_TOPLEFT = 0, PLACE_BOTTOMRIGHT = 1, PLACE_CENTER = 2 };

// Laid out byte for byte: the host addresses it by the descriptors' offsets.
#pragma pack(push, 1)
struct RulerData {
  int16_t maxValue;
  int16_t minValue;
  uint16_t borderType;  // enumeration in the low byte
  int16_t innerTop;
  int16_t innerBottom;
  int16_t innerLeft;
  int16_t innerRight;
  int16_t borderTop;    // written by CALCBORDERWIDTH
  int16_t borderBottom;
  int16_t borderLeft;
  int16_t borderRight;
  uint16_t rulerType;
  int16_t markerValue1;  // stored by the control, not the host
  int16_t markerValue2;
  uint16_t timeFormat;
  int16_t showDivisions;
  int16_t showMax;
  int16_t showMin;
  int16_t showMultiply;
  uint16_t showType;
  uint16_t textPosition;
  int16_t textXOffset;
  int16_t textYOffset;
  uint16_t linePosition;
  int16_t lineThreeD;
  int16_t lineAlternate;
  int16_t buffered;      // 1: the next paint goes through an off-screen bitmap
  uint32_t backColor;
  uint32_t borderColor;
  uint32_t foreColor;
  uint32_t markerColor;
  HFONT font;            // from WM_SETFONT; never deleted here
  RECT client;
};
#pragma pack(pop)

static_assert(offsetof(RulerData, borderTop) == 14 && offsetof(RulerData, rulerType) == 22);
static_assert(offsetof(RulerData, markerValue1) == 24 && offsetof(RulerData, timeFormat) == 28);
static_assert(offsetof(RulerData, showType) == 38 && offsetof(RulerData, buffered) == 52);
static_assert(offsetof(RulerData, backColor) == 54 && offsetof(RulerData, markerColor) == 66);
static_assert(offsetof(RulerData, font) == 70 && offsetof(RulerData, client) == 72);
static_assert(sizeof(RulerData) == 80);

namespace ruler {

inline RulerData* data(HCTL hctl) { return static_cast<RulerData*>(HOSTDEREFCONTROL(hctl)); }

void calc_border_width(HCTL hctl);
void paint_border(HWND hwnd, HCTL hctl, HDC hdc);
void paint_ctrl(HWND hwnd, HCTL hctl, HDC hdc);
int horz_posn(const RulerData& d, int v);
int vert_posn(const RulerData& d, int v);
void invalidate_horz(HWND hwnd, HCTL hctl, int oldValue, int newValue);
void invalidate_vert(HWND hwnd, HCTL hctl, int oldValue, int newValue);
void paint_horz_ruler(HCTL hctl, HDC hdc, const RECT& inner);
void paint_vert_ruler(HCTL hctl, HDC hdc, const RECT& inner);
void paint_horz_marker(HCTL hctl, HDC hdc, int v);
void paint_vert_marker(HCTL hctl, HDC hdc, int v);

}  // namespace ruler
