// The date calendar (VXDATE.VBX, class vxDATE): instance record, property and
// event numbers, and the routines the library's files share.
#pragma once

#include <vxcalendar.h>

#include <cstddef>
#include <cstdint>

// Property numbers (position in the property list)
enum DateProp : WORD {
  DP_BACKCOLOR = 2,
  DP_ABOUT = 23,
  DP_FORECOLOR = 24,
  DP_BORDERCOLOR = 25,
  DP_CUSTOMCOLOR1 = 26,
  DP_CUSTOMCOLOR2 = 27,
  DP_CUSTOMCOLOR3 = 28,
  DP_CUSTOMCOLOR4 = 29,
  DP_CUSTOMCOLOR5 = 30,
  DP_DATE = 31,
  DP_DAY = 32,
  DP_MONTH = 33,
  DP_YEAR = 34,
  DP_DAYFIRST = 35,
  DP_DAYHEADER = 36,
  DP_MONTHNAMES = 37,
  DP_BORDERTYPE = 38,
  DP_ACTION = 39,
  DP_DATEBORDER = 40,
  DP_FOCUSCOLOR = 41,
  DP_TITLEBORDER = 43,
  DP_MARKDATE = 44,
  DP_TITLEALIGN = 45,
  DP_TITLECOLOR = 46,
  DP_WEEKENDMARK = 47,
  DP_FOCUSTYPE = 48,
  DP_LEVELCOLOR = 49,
  DP_LEVELDEPTH = 50,
  DP_LEVELOFFSET = 51,
  DP_DATEXSIZE = 52,
  DP_DATEYSIZE = 53,
  DP_KEYBOARDSCAN = 54,
  DP_CLEARDATEBUFFER = 55,
  DP_COUNT = 56
};

enum DateEvent : WORD {
  DE_CLICK = 0,
  DE_DATECHANGE = 12,
  DE_COUNT = 13
};

constexpr int DATE_MARKS = 32;  // MarkDate: element i for day i, element 0 the default mark

// Laid out byte for byte: the host addresses it by the descriptors' offsets.
#pragma pack(push, 1)
struct DATECTL {
  int16_t day, month, year;    // the shown date
  uint16_t borderType;         // enumerations: the host writes the low byte
  uint16_t dateBorder;         // 0 Regular draws grid lines
  uint16_t dayFirst;
  int16_t action;              // data slot of Action, never written
  int16_t markDate[DATE_MARKS];  // 1..5 = CustomColor1..5
  int16_t gridLeft, gridTop;   // written by DATELAYOUT
  int16_t cellWidth, cellHeight;
  uint16_t titleAlign;         // 3 adds arrow buttons
  uint16_t weekendMark;        // mark colour of Saturdays and Sundays, 0 = none
  uint16_t focusType;
  uint16_t levelDepth;
  int16_t levelOffset;
  int16_t dateXSize, dateYSize;
  int32_t date;                // serial of the shown date
  int16_t titleBorder;
  int16_t firstPaint;          // set by the first paint
  int16_t keyboardScan;
  int16_t clearDateBuffer;
  HFONT font;                  // from WM_SETFONT; never deleted here
  HOSTSTRING dayHeader;        // owned by the control
  HOSTSTRING monthNames;
  uint32_t backColor;
  uint32_t focusColor;
  uint32_t foreColor;
  uint32_t borderColor;
  uint32_t levelColor;
  uint32_t customColor[5];
  uint32_t titleColor;
};
#pragma pack(pop)

static_assert(offsetof(DATECTL, borderType) == 6 && offsetof(DATECTL, action) == 12);
static_assert(offsetof(DATECTL, markDate) == 14 && offsetof(DATECTL, gridLeft) == 78);
static_assert(offsetof(DATECTL, cellHeight) == 84 && offsetof(DATECTL, titleAlign) == 86);
static_assert(offsetof(DATECTL, levelOffset) == 94 && offsetof(DATECTL, dateYSize) == 98);
static_assert(offsetof(DATECTL, date) == 100 && offsetof(DATECTL, titleBorder) == 104);
static_assert(offsetof(DATECTL, clearDateBuffer) == 110 && offsetof(DATECTL, font) == 112);
static_assert(offsetof(DATECTL, dayHeader) == 114 && offsetof(DATECTL, backColor) == 122);
static_assert(offsetof(DATECTL, levelColor) == 138 && offsetof(DATECTL, customColor) == 142);
static_assert(offsetof(DATECTL, titleColor) == 162 && sizeof(DATECTL) == 166);

namespace vxdate {

inline DATECTL* data(HCTL hctl) { return static_cast<DATECTL*>(HOSTDEREFCONTROL(hctl)); }

extern const vx::CalendarBinding kCalendar;

// MarkDate(1) to MarkDate(31) := MarkDate(0).
void refill_marks(HCTL hctl);
COLORREF mark_color(HCTL hctl, int16_t mark);
int16_t hit_test(HCTL hctl, LPARAM point);
void title_click(HWND hwnd, HCTL hctl, LPARAM point);
void date_layout(HWND hwnd, HCTL hctl);

void paint_ctrl(HWND hwnd, HCTL hctl, HDC hdc);
void paint_title(HCTL hctl, HDC hdc);
void paint_header(HCTL hctl, HDC hdc);
void paint_border(HCTL hctl, HDC hdc, const RECT* rc, WORD style, int16_t width);

}  // namespace vxdate
