// The gauge (VXGAUGE.VBX, class vxGAUGE): instance record, property and
// event numbers, and the routines the library's files share.
#pragma once

#include <vxcommon.h>
#include <vxreal.h>

#include <cstddef>
#include <cstdint>

// Property numbers (position in the property list)
enum GaugeProp : WORD {
  GP_BACKCOLOR = 2,
  GP_ABOUT = 16,
  GP_ANGLEEND = 17,
  GP_ANGLESTART = 18,
  GP_BORDERTYPE = 19,
  GP_MAXVALUE = 20,
  GP_MINVALUE = 21,
  GP_NEEDLECOLOR = 22,
  GP_NEEDLEPOSITION = 23,
  GP_NEEDLEXOFFSET = 24,
  GP_NEEDLEYOFFSET = 25,
  GP_PICTURE = 26,
  GP_VALUE = 27,
  GP_BORDERCOLOR = 28,
  GP_SHADOWCOLOR = 29,
  GP_NEEDLETHICKNESS = 30,
  GP_NEEDLESIZE = 31,
  GP_NEEDLESOLID = 32,
  GP_ENABLED = 33,
  GP_COUNT = 34
};

// Event numbers (position in the event list); the gauge fires none itself.
enum GaugeEvent : WORD {
  GE_CLICK = 0,
  GE_DBLCLICK = 1,
  GE_DRAGDROP = 2,
  GE_DRAGOVER = 3,
  GE_MOUSEMOVE = 4,
  GE_MOUSEDOWN = 5,
  GE_MOUSEUP = 6,
  GE_COUNT = 7
};

// Laid out byte for byte: the host addresses it by the descriptors' offsets.
#pragma pack(push, 1)
struct GaugeData {
  int16_t minValue;
  int16_t maxValue;
  int16_t value;
  int16_t angleStart;
  int16_t angleEnd;
  uint16_t borderType;      // enumeration in the low byte
  uint16_t needlePosition;  // enumeration in the low byte: 3 x row + column
  int16_t needleXOffset;
  int16_t needleYOffset;
  int16_t needleThickness;
  int16_t needleSize;
  int16_t borderTop;        // written by CALCBORDERWIDTH
  int16_t borderBottom;
  int16_t borderRight;
  int16_t borderLeft;
  uint16_t needleSolid;
  uint32_t backColor;
  uint32_t needleColor;
  uint32_t borderColor;
  uint32_t shadowColor;
  HPIC picture;             // host-owned
  int16_t picWidth;         // written by GAUGE_SIZE
  int16_t picHeight;
};
#pragma pack(pop)

static_assert(offsetof(GaugeData, borderType) == 10 && offsetof(GaugeData, needleSize) == 20);
static_assert(offsetof(GaugeData, borderTop) == 22 && offsetof(GaugeData, borderLeft) == 28);
static_assert(offsetof(GaugeData, needleSolid) == 30 && offsetof(GaugeData, backColor) == 32);
static_assert(offsetof(GaugeData, shadowColor) == 44 && offsetof(GaugeData, picture) == 48);
static_assert(sizeof(GaugeData) == 54);

namespace gauge {

inline GaugeData* data(HCTL hctl) { return static_cast<GaugeData*>(HOSTDEREFCONTROL(hctl)); }

void calc_border_width(HCTL hctl);
void gauge_size(HCTL hctl);
void paint_border(HWND hwnd, HCTL hctl, HDC hdc);
void paint_gauge(HWND hwnd, HCTL hctl, HDC hdc);
void paint_clip(HCTL hctl, HDC hdc);
void paint_needle(HWND hwnd, HCTL hctl, HDC hdc);

}  // namespace gauge
