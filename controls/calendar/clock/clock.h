// The clock (VXCLOCK.VBX, class vxCLOCK): instance record, property and event
// numbers, and the routines the library's files share.
#pragma once

#include <vxcommon.h>

#include <cstddef>
#include <cstdint>

// Property numbers (position in the property list)
enum ClockProp : WORD {
  CP_BACKCOLOR = 2,
  CP_FORECOLOR = 3,
  CP_ABOUT = 24,
  CP_CLOCKTYPE = 25,
  CP_BORDERTYPE = 26,
  CP_BORDERCOLOR = 27,
  CP_CLOCKXOFFSET = 28,
  CP_CLOCKYOFFSET = 29,
  CP_HOURCOLOR = 30,
  CP_MINUTECOLOR = 31,
  CP_SECONDCOLOR = 32,
  CP_CLOCKCOLOR = 33,
  CP_PICTURE = 34,
  CP_INCLUDEAMPM = 35,
  CP_INCLUDESECONDS = 36,
  CP_MILITARYTIME = 37,
  CP_HOURSIZE = 38,
  CP_MINUTESIZE = 39,
  CP_SECONDSIZE = 40,
  CP_NUMBEROFFSET = 41,
  CP_ALARMHOUR = 42,
  CP_ALARMMINUTE = 43,
  CP_ALARMSECOND = 44,
  CP_SETHOUR = 45,
  CP_SETMINUTE = 46,
  CP_SETSECOND = 47,
  CP_TIMETYPE = 48,
  CP_CURRENTHOUR = 49,
  CP_CURRENTMINUTE = 50,
  CP_CURRENTSECOND = 51,
  CP_STARTTIMER = 52,
  CP_ACTION = 53,
  CP_COUNT = 54
};

enum ClockEvent : WORD {
  CE_CLICK = 0,
  CE_TIMECHANGE = 9,
  CE_ALARM = 10,
  CE_COUNT = 11
};

constexpr WORD CLOCK_TIMER_ID = 1010;
constexpr UINT CLOCK_TIMER_MS = 995;

// Laid out byte for byte: the host addresses it by the descriptors' offsets.
#pragma pack(push, 1)
struct CLOCKCTL {
  int16_t clockXOffset;     // shift of the pivot and of the digital text
  int16_t clockYOffset;
  uint16_t borderType;      // enumeration in the low byte
  uint16_t clockType;       // 0 digital, 1 analog
  int16_t hourSize;         // added to the hands' lengths
  int16_t minuteSize;
  int16_t secondSize;
  int16_t timer;            // SetTimer's answer, 0 = none
  int16_t numberOffset;     // added to the dial numbers' radius
  int16_t borderTop;        // written by CALCBORDERWIDTH
  int16_t borderBottom;
  int16_t borderLeft;
  int16_t borderRight;
  int16_t alarmHour;        // -1 = any
  int16_t alarmMinute;
  int16_t alarmSecond;
  int16_t setHour;          // offset subtracted from the local time
  int16_t setMinute;
  int16_t setSecond;
  uint16_t timeType;        // 1 = set by the mouse
  int16_t currentHour;      // the time shown
  int16_t currentMinute;
  int16_t currentSecond;
  int16_t action;           // data slot of Action, never written
  int16_t includeSeconds;
  int16_t includeAmPm;
  int16_t militaryTime;
  int16_t startTimer;
  HFONT font;               // from WM_SETFONT; never deleted here
  uint32_t backColor;
  uint32_t foreColor;
  uint32_t borderColor;
  uint32_t clockColor;      // face fill
  uint32_t hourColor;
  uint32_t minuteColor;
  uint32_t secondColor;
  HPIC picture;             // replaces the face (host-owned)
  int16_t picWidth;         // written by CLOCK_SIZE and CLOCKLAYOUT
  int16_t picHeight;
  int16_t face[4];          // left, top, right, bottom: written by CLOCKLAYOUT
};
#pragma pack(pop)

static_assert(offsetof(CLOCKCTL, borderType) == 4 && offsetof(CLOCKCTL, timer) == 14);
static_assert(offsetof(CLOCKCTL, numberOffset) == 16 && offsetof(CLOCKCTL, borderTop) == 18);
static_assert(offsetof(CLOCKCTL, borderRight) == 24 && offsetof(CLOCKCTL, alarmHour) == 26);
static_assert(offsetof(CLOCKCTL, setHour) == 32 && offsetof(CLOCKCTL, timeType) == 38);
static_assert(offsetof(CLOCKCTL, currentHour) == 40 && offsetof(CLOCKCTL, action) == 46);
static_assert(offsetof(CLOCKCTL, includeSeconds) == 48 && offsetof(CLOCKCTL, startTimer) == 54);
static_assert(offsetof(CLOCKCTL, font) == 56 && offsetof(CLOCKCTL, backColor) == 58);
static_assert(offsetof(CLOCKCTL, clockColor) == 70 && offsetof(CLOCKCTL, secondColor) == 82);
static_assert(offsetof(CLOCKCTL, picture) == 86 && offsetof(CLOCKCTL, picHeight) == 90);
static_assert(offsetof(CLOCKCTL, face) == 92 && sizeof(CLOCKCTL) == 100);

namespace vxclock {

inline CLOCKCTL* data(HCTL hctl) { return static_cast<CLOCKCTL*>(HOSTDEREFCONTROL(hctl)); }

// Degrees to radians and back, with pi taken as 3.14285.
constexpr double DEGTORAD = 0.01746027777777778;
constexpr double RADTODEG = 57.27285743831236;

void calc_border_width(HCTL hctl);
void clock_size(HCTL hctl);
void clock_layout(HWND hwnd, HCTL hctl);
void paint_border(HWND hwnd, HCTL hctl, HDC hdc);

void test_time(HCTL hctl);
void set_time(HCTL hctl);
void test_alarm(HCTL hctl);
void fire_time_change(HCTL hctl);
WORD tone_beep(int16_t tone, int16_t ticks);
int16_t check_mouse_time(HWND hwnd, HCTL hctl, LPARAM point);
// The mouse setting of a press or a move (analog, set by the mouse, at run time).
void mouse_setting(HWND hwnd, HCTL hctl, WORD msg, WPARAM keys, LPARAM point);

void paint_ctrl(HWND hwnd, HCTL hctl, HDC hdc);
void paint_analog(HCTL hctl, HDC hdc, const RECT& rc);
void paint_digital(HCTL hctl, HWND hwnd, HDC hdc);

}  // namespace vxclock
