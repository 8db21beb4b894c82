// The month day-timer (VXMONTH.VBX, class vxMONTH): instance record, property
// and event numbers, the cell geometry, and the routines the library's files
// share.
#pragma once

#include <vxcalendar.h>

#include <cstddef>
#include <cstdint>

// Property numbers (position in the property list)
enum MonthProp : WORD {
  MP_BACKCOLOR = 2,
  MP_FORECOLOR = 3,
  MP_ABOUT = 25,
  MP_BORDERCOLOR = 26,
  MP_DATE = 27,
  MP_DAY = 28,
  MP_MONTH = 29,
  MP_YEAR = 30,
  MP_DAYFIRST = 31,
  MP_DAYHEADER = 32,
  MP_MONTHNAMES = 33,
  MP_BORDERTYPE = 34,
  MP_ACTION = 35,
  MP_DATEBORDER = 36,
  MP_SELECTBACKCOLOR = 37,
  MP_SELECTTEXTCOLOR = 38,
  MP_SELECTBORDER = 39,
  MP_TITLETYPE = 40,
  MP_KEYBOARDSCAN = 41,
  MP_PICTURE = 42,
  MP_PICCOLS = 43,
  MP_PICROWS = 44,
  MP_MULTISELECT = 45,
  MP_FILLDATES = 46,
  MP_FILLCOLOR = 47,
  MP_TITLEBACKCOLOR = 48,
  MP_TITLETEXTCOLOR = 49,
  MP_WEEKENDCOLOR = 50,
  MP_TITLEBORDER = 51,
  MP_HEADERBORDER = 52,
  MP_DATEALIGN = 53,
  MP_DATEPOSITION = 54,
  MP_DATEXOFFSET = 55,
  MP_DATEYOFFSET = 56,
  MP_PICXOFFSET = 57,
  MP_PICYOFFSET = 58,
  MP_HEADERBACKCOLOR = 59,
  MP_HEADERTEXTCOLOR = 60,
  MP_DISABLEDCOLOR = 61,
  MP_TITLEBUTTONS = 62,
  MP_TEXTCOLOR = 63,
  MP_TEXTALIGN = 64,
  MP_TEXTPOSITION = 65,
  MP_TEXTWRAP = 66,
  MP_TEXTBOTTOM = 67,
  MP_TEXTLEFT = 68,
  MP_TEXTRIGHT = 69,
  MP_TEXTTOP = 70,
  MP_DATEPICTURE = 71,
  MP_DATESELECTED = 72,
  MP_DATECOLOR = 73,
  MP_DATEDISABLED = 74,
  MP_DATETEXT = 75,
  MP_DRAGDROP = 76,
  MP_DRAGOVER = 77,
  MP_DRAGX = 78,
  MP_DRAGY = 79,
  MP_COUNT = 80
};

enum MonthEvent : WORD {
  ME_CLICK = 0,
  ME_DATECHANGE = 12,
  ME_PAGECHANGE = 13,
  ME_DATEOVER = 14,
  ME_DROPDATE = 15,
  ME_COUNT = 16
};

constexpr int MONTH_DAYS = 32;  // per-day arrays: element i for day i, element 0 without a day

// Laid out byte for byte: the host addresses it by the descriptors' offsets.
#pragma pack(push, 1)
struct MONTHCTL {
  int16_t day, month, year;   // the shown date
  uint16_t borderType;        // enumerations: the host writes the low byte
  uint16_t dateBorder;
  uint16_t dateAlign;
  uint16_t datePosition;
  int16_t dateXOffset, dateYOffset;
  uint16_t headerBorder;
  uint16_t dayFirst;
  int16_t action;             // data slot of Action, never written
  uint16_t titleType;
  uint16_t titleBorder;
  uint16_t selectBorder;
  int16_t hoverDay;           // the day under the mouse, 0 = none
  int16_t dragOverDay;        // the day that shows drop feedback, -1 = none
  uint16_t textAlign;
  uint16_t textPosition;
  int16_t textLeft, textRight, textTop, textBottom;
  int16_t dragX, dragY;       // client point of DragDrop and DragOver
  int16_t dragValue;          // the last DragDrop or DragOver value
  int32_t date;               // serial of the shown date
  int16_t firstPaint;         // set by the first paint
  int16_t keyboardScan;
  int16_t multiSelect;
  int16_t fillDates;
  int16_t titleButtons;
  int16_t textWrap;
  HFONT font;                 // from WM_SETFONT; never deleted here
  HOSTSTRING dayHeader;       // owned by the control
  HOSTSTRING monthNames;
  uint32_t backColor;
  uint32_t selectBackColor;
  uint32_t selectTextColor;
  uint32_t foreColor;
  uint32_t borderColor;
  uint32_t titleBackColor;    // -1 = no fill
  uint32_t titleTextColor;
  uint32_t headerBackColor;   // -1 = no fill
  uint32_t headerTextColor;
  uint32_t weekendColor;      // -1 = no fill
  uint32_t fillColor;
  uint32_t disabledColor;
  uint32_t textColor;
  HPIC picture;               // picture grid (host-owned)
  int16_t picRows, picCols;
  int16_t cellWidth, cellHeight;      // written by RECALCPICTURE
  int16_t bitmapWidth, bitmapHeight;
  int16_t picXOffset, picYOffset;
  int16_t dragRect[4];        // drop feedback drawn: left, top, right, bottom; all 0 = none
  int16_t datePicture[MONTH_DAYS];
  int16_t dateDisabled[MONTH_DAYS];
  int16_t dateSelected[MONTH_DAYS];
  uint32_t dateColor[MONTH_DAYS];     // used as stored; -1 = none
  HOSTSTRING dateText[MONTH_DAYS];    // owned by the control; 0 = none
};
#pragma pack(pop)

static_assert(offsetof(MONTHCTL, borderType) == 6 && offsetof(MONTHCTL, dayFirst) == 20);
static_assert(offsetof(MONTHCTL, hoverDay) == 30 && offsetof(MONTHCTL, dragOverDay) == 32);
static_assert(offsetof(MONTHCTL, textLeft) == 38 && offsetof(MONTHCTL, dragX) == 46);
static_assert(offsetof(MONTHCTL, dragValue) == 50 && offsetof(MONTHCTL, date) == 52);
static_assert(offsetof(MONTHCTL, firstPaint) == 56 && offsetof(MONTHCTL, textWrap) == 66);
static_assert(offsetof(MONTHCTL, font) == 68 && offsetof(MONTHCTL, dayHeader) == 70);
static_assert(offsetof(MONTHCTL, monthNames) == 74 && offsetof(MONTHCTL, backColor) == 78);
static_assert(offsetof(MONTHCTL, borderColor) == 94 && offsetof(MONTHCTL, textColor) == 126);
static_assert(offsetof(MONTHCTL, picture) == 130 && offsetof(MONTHCTL, picRows) == 132);
static_assert(offsetof(MONTHCTL, cellWidth) == 136 && offsetof(MONTHCTL, bitmapWidth) == 140);
static_assert(offsetof(MONTHCTL, picXOffset) == 144 && offsetof(MONTHCTL, dragRect) == 148);
static_assert(offsetof(MONTHCTL, datePicture) == 156 && offsetof(MONTHCTL, dateDisabled) == 220);
static_assert(offsetof(MONTHCTL, dateSelected) == 284 && offsetof(MONTHCTL, dateColor) == 348);
static_assert(offsetof(MONTHCTL, dateText) == 476 && sizeof(MONTHCTL) == 604);

namespace month {

inline MONTHCTL* data(HCTL hctl) { return static_cast<MONTHCTL*>(HOSTDEREFCONTROL(hctl)); }

extern const vx::CalendarBinding kCalendar;

// The cell geometry of a client rectangle: cell width W and height H, the
// grid's left x0, and the one pixel e that Regular cells grow to share lines.
struct Geometry {
  int w, h, x0, e;
};
Geometry geometry(const RECT& rc, const MONTHCTL& d);
RECT cell_rect(const Geometry& g, const RECT& rc, int row, int column);
// The cell of day 1..31 of the shown month; false for any other number.
bool day_cell(const MONTHCTL& d, const RECT& rc, int day, RECT* cell);

void reset_dates(HCTL hctl, WORD flag);
void fire_page_change(HCTL hctl, int16_t month, int16_t year);
void recalc_picture(HCTL hctl);

int16_t hit_test(HWND hwnd, HCTL hctl, LPARAM point);
void title_click(HWND hwnd, HCTL hctl, LPARAM point);
void invalidate_dates(HWND hwnd);
void fire_date_over(HCTL hctl, int16_t day);
void fire_drop_date(HCTL hctl, int16_t day, int16_t source);
void remove_drag(HCTL hctl);
// The mouse, key and host drag messages; each goes on to HOSTDEFCONTROLPROC afterwards.
void input_message(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);
// The DragOver and DragDrop properties.
void drag_over_property(HCTL hctl, HWND hwnd);
void drag_drop_property(HCTL hctl, HWND hwnd, int16_t source);

void paint_ctrl(HWND hwnd, HCTL hctl, HDC hdc);
void paint_title(HCTL hctl, HDC hdc, const RECT& rc);
void paint_header(HCTL hctl, HDC hdc, const RECT& rc);
void paint_pic_cell(HCTL hctl, HDC hdc, int16_t n, const RECT& cell);
void paint_date_text(HCTL hctl, HDC hdc, int16_t day, const RECT& cell);
void paint_drag_rect(HWND hwnd, HCTL hctl);
void paint_border(HCTL hctl, HDC hdc, const RECT* rc, WORD style, int16_t width);

}  // namespace month
