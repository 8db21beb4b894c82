// The scheduling bars (VXSCHED.VBX, class vxSCHED): instance record,
// property and event numbers, and the routines the library's files share.
#pragma once

#include <vxcommon.h>

#include <cstddef>
#include <cstdint>

// Property numbers (position in the property list)
enum SchedProp : WORD {
  HP_BACKCOLOR = 2,
  HP_ABOUT = 17,
  HP_BARCOLOR = 18,
  HP_BAREND = 19,
  HP_BARSTART = 20,
  HP_BORDERCOLOR = 21,
  HP_BORDERTYPE = 22,
  HP_MAXVALUE = 23,
  HP_MINVALUE = 24,
  HP_PICTUREEND = 25,
  HP_PICENDXOFFSET = 26,
  HP_PICENDYOFFSET = 27,
  HP_PICTURESTART = 28,
  HP_PICSTARTXOFFSET = 29,
  HP_PICSTARTYOFFSET = 30,
  HP_INNERBOTTOM = 31,
  HP_INNERLEFT = 32,
  HP_INNERRIGHT = 33,
  HP_INNERTOP = 34,
  HP_BARBORDER = 35,
  HP_TIPSIZE = 36,
  HP_ALLOWOVERLAP = 37,
  HP_ALLOWREVERSAL = 38,
  HP_INNERCOLOR = 39,
  HP_PICENDFRONT = 40,
  HP_PICSTARTFRONT = 41,
  HP_REVERSEOFFSETS = 42,
  HP_PICENDHIDE = 43,
  HP_PICSTARTHIDE = 44,
  HP_TIPEXTENSION = 45,
  HP_COUNT = 46
};

// Event numbers (position in the event list)
enum SchedEvent : WORD {
  HE_CLICK = 0,
  HE_DBLCLICK = 1,
  HE_DRAGDROP = 2,
  HE_DRAGOVER = 3,
  HE_GOTFOCUS = 4,
  HE_LOSTFOCUS = 5,
  HE_MOUSEMOVE = 6,
  HE_MOUSEDOWN = 7,
  HE_MOUSEUP = 8,
  HE_KEYDOWN = 9,
  HE_KEYPRESS = 10,
  HE_KEYUP = 11,
  HE_BARCHANGE = 12,
  HE_COUNT = 13
};

// Hit zones of a press
enum SchedZone : int16_t { ZONE_NONE = 0, ZONE_NEW = 1, ZONE_END = 2, ZONE_START = 3, ZONE_MOVE = 4 };

// Laid out byte for byte: the host addresses it by the descriptors' offsets.
#pragma pack(push, 1)
struct SchedData {
  int16_t maxValue;
  int16_t minValue;
  int16_t barEnd;
  int16_t barStart;
  int16_t anchor;         // the value under the mouse at the press or the last accepted step
  int16_t picEndXOffset;
  int16_t picEndYOffset;
  int16_t picStartXOffset;
  int16_t picStartYOffset;
  uint16_t borderType;    // enumeration in the low byte
  int16_t innerTop;
  int16_t innerBottom;
  int16_t innerLeft;
  int16_t innerRight;
  int16_t borderTop;      // written by CALCBORDERWIDTH
  int16_t borderBottom;
  int16_t borderLeft;
  int16_t borderRight;
  int16_t zone;           // of the press being dragged, 0 after the release
  int16_t tipSize;
  int16_t tipExtension;
  int16_t barBorder;      // Booleans: any non-zero value is true
  int16_t allowOverlap;
  int16_t allowReversal;
  int16_t picEndFront;
  int16_t picStartFront;
  int16_t reverseOffsets;
  int16_t picEndHide;
  int16_t picStartHide;
  uint32_t backColor;
  uint32_t borderColor;
  uint32_t barColor;
  uint32_t innerColor;
  HPIC pictureStart;      // host-owned
  int16_t startWidth;     // written by PICTURESIZE
  int16_t startHeight;
  HPIC pictureEnd;        // host-owned
  int16_t endWidth;
  int16_t endHeight;
  HCURSOR savedCursor;    // the cursor before the press, 0 = none
};
#pragma pack(pop)

static_assert(offsetof(SchedData, anchor) == 8 && offsetof(SchedData, borderType) == 18);
static_assert(offsetof(SchedData, innerRight) == 26 && offsetof(SchedData, borderTop) == 28);
static_assert(offsetof(SchedData, borderRight) == 34 && offsetof(SchedData, zone) == 36);
static_assert(offsetof(SchedData, tipExtension) == 40 && offsetof(SchedData, picStartHide) == 56);
static_assert(offsetof(SchedData, backColor) == 58 && offsetof(SchedData, innerColor) == 70);
static_assert(offsetof(SchedData, pictureStart) == 74 && offsetof(SchedData, pictureEnd) == 80);
static_assert(offsetof(SchedData, savedCursor) == 86 && sizeof(SchedData) == 88);

namespace sched {

inline SchedData* data(HCTL hctl) { return static_cast<SchedData*>(HOSTDEREFCONTROL(hctl)); }
inline bool has_bar(const SchedData& d) { return d.barStart != 0 || d.barEnd != 0; }

int16_t rect_posn(const SchedData& d, int v, int width);
int16_t bar_posn(HWND hwnd, const SchedData& d, int x);
int16_t click_in_bar(HWND hwnd, HCTL hctl, LPARAM point);
void move_bar(HWND hwnd, HCTL hctl, LPARAM point);
void press(HCTL hctl, HWND hwnd, LPARAM point);
void release(HCTL hctl, HWND hwnd);
void key_move_bar(HWND hwnd, HCTL hctl, WORD vk);
void fire_bar_change(HCTL hctl);

void calc_border_width(HCTL hctl);
void paint_border(HWND hwnd, HCTL hctl, HDC hdc);
void paint_ctrl(HWND hwnd, HCTL hctl, HDC hdc);
void paint_picture(HCTL hctl, HDC hdc, int x, int height, int which);

}  // namespace sched
