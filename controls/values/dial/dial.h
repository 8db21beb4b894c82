// The dial (VXDIAL.VBX, class vxDIAL): instance record, property and event
// numbers, and the routines the library's files share.
#pragma once

#include <vxcommon.h>
#include <vxreal.h>

#include <cstddef>
#include <cstdint>

// Property numbers (position in the property list)
enum DialProp : WORD {
  DP_BACKCOLOR = 2,
  DP_ENABLED = 15,
  DP_ABOUT = 17,
  DP_BORDERTYPE = 18,
  DP_BORDERCOLOR = 19,
  DP_DIALCOLOR = 20,
  DP_DIALOFFSET = 21,
  DP_MINVALUE = 22,
  DP_MAXVALUE = 23,
  DP_VALUE = 24,
  DP_ANGLESTART = 25,
  DP_ANGLEEND = 26,
  DP_MARKERSIZE = 27,
  DP_SURFACESHINE = 28,
  DP_MARKERCOLOR = 29,
  DP_BORDERSIZE = 30,
  DP_MARKEROFFSET = 31,
  DP_COUNT = 32
};

// Event numbers (position in the event list)
enum DialEvent : WORD {
  DE_CLICK = 0,
  DE_DBLCLICK = 1,
  DE_GOTFOCUS = 2,
  DE_LOSTFOCUS = 3,
  DE_DRAGDROP = 4,
  DE_DRAGOVER = 5,
  DE_MOUSEDOWN = 6,
  DE_MOUSEMOVE = 7,
  DE_MOUSEUP = 8,
  DE_DIALCHANGE = 9,
  DE_COUNT = 10
};

// Laid out byte for byte: the host addresses it by the descriptors' offsets.
#pragma pack(push, 1)
struct DialData {
  uint16_t borderType;  // enumeration in the low byte
  int16_t minValue;
  int16_t maxValue;
  int16_t value;
  int16_t angleStart;
  int16_t angleEnd;
  int16_t dialOffset;
  int16_t markerSize;
  int16_t markerOffset;
  int16_t borderSize;
  int16_t borderTop;  // written by CALCBORDERWIDTH
  int16_t borderBottom;
  int16_t borderLeft;
  int16_t borderRight;
  uint16_t surfaceShine;
  uint32_t backColor;
  uint32_t borderColor;
  uint32_t dialColor;
  uint32_t markerColor;
  int16_t knobLeft;  // written by CALCDIALRECT
  int16_t knobTop;
  int16_t knobRight;
  int16_t knobBottom;
};
#pragma pack(pop)

static_assert(offsetof(DialData, minValue) == 2 && offsetof(DialData, borderSize) == 18);
static_assert(offsetof(DialData, borderTop) == 20 && offsetof(DialData, borderRight) == 26);
static_assert(offsetof(DialData, surfaceShine) == 28 && offsetof(DialData, backColor) == 30);
static_assert(offsetof(DialData, markerColor) == 42 && offsetof(DialData, knobLeft) == 46);
static_assert(sizeof(DialData) == 54);

namespace dial {

inline DialData* data(HCTL hctl) { return static_cast<DialData*>(HOSTDEREFCONTROL(hctl)); }

void calc_border_width(HCTL hctl);
void paint_border(HWND hwnd, HCTL hctl, HDC hdc);
void calc_dial_rect(HWND hwnd, HCTL hctl);
int16_t check_dial_posn(HWND hwnd, HCTL hctl, LPARAM point);
void paint_ctrl(HWND hwnd, HCTL hctl, HDC hdc);
void paint_knob(HCTL hctl, HDC hdc);
void paint_marker(HWND hwnd, HCTL hctl, HDC hdc);
void paint_shine(HWND hwnd, HCTL hctl, HDC hdc);

}  // namespace dial
