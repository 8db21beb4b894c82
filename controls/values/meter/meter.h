// The percentage meter (VXMETER.VBX, class vxMETER): instance record,
// property and event numbers, and the routines the library's files share.
#pragma once

#include <vxcommon.h>

#include <cstddef>
#include <cstdint>

// Property numbers (position in the property list)
enum MeterProp : WORD {
  MP_BACKCOLOR = 2,
  MP_FORECOLOR = 3,
  MP_BORDERTYPE = 24,
  MP_ABOUT = 25,
  MP_METERSTYLE = 26,
  MP_SHADOWCOLOR = 27,
  MP_BORDERCOLOR = 28,
  MP_VALUE = 29,
  MP_MINVALUE = 30,
  MP_MAXVALUE = 31,
  MP_DISPLAYTEXT = 32,
  MP_COUNT = 33
};

// Event numbers (position in the event list); the meter fires none itself.
enum MeterEvent : WORD {
  ME_DRAGDROP = 0,
  ME_DRAGOVER = 1,
  ME_MOUSEMOVE = 2,
  ME_MOUSEDOWN = 3,
  ME_MOUSEUP = 4,
  ME_COUNT = 5
};

enum MeterStyle : WORD { METER_HORIZONTAL = 0, METER_VERTICAL = 1 };

// Laid out byte for byte: the host addresses it by the descriptors' offsets.
#pragma pack(push, 1)
struct MeterData {
  uint16_t borderType;  // enumeration in the low byte
  uint16_t meterStyle;
  int16_t minValue;
  int16_t maxValue;
  int16_t value;
  HFONT font;           // from WM_SETFONT; never deleted here
  uint32_t backColor;
  uint32_t foreColor;
  uint32_t shadowColor;
  uint32_t borderColor;
  uint16_t displayText;
  int16_t borderTop;    // written by CALCBORDERWIDTH
  int16_t borderBottom;
  int16_t borderLeft;
  int16_t borderRight;
};
#pragma pack(pop)

static_assert(offsetof(MeterData, meterStyle) == 2 && offsetof(MeterData, value) == 8);
static_assert(offsetof(MeterData, font) == 10 && offsetof(MeterData, backColor) == 12);
static_assert(offsetof(MeterData, borderColor) == 24 && offsetof(MeterData, displayText) == 28);
static_assert(offsetof(MeterData, borderTop) == 30 && offsetof(MeterData, borderRight) == 36);
static_assert(sizeof(MeterData) == 38);

namespace meter {

inline MeterData* data(HCTL hctl) { return static_cast<MeterData*>(HOSTDEREFCONTROL(hctl)); }

void calc_border_width(HCTL hctl);
void paint_border(HWND hwnd, HCTL hctl, HDC hdc);
void paint_ctrl(HWND hwnd, HCTL hctl, HDC hdc);

}  // namespace meter
