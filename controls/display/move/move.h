// The animated picture (VXMOVE.VBX, class vxMOVE): instance record, property
// and event numbers, and the routines the library's files share.
#pragma once

#include <vxcommon.h>

#include <cstddef>
#include <cstdint>

enum MoveProp : WORD {
  MP_NAME = 0,
  MP_BACKCOLOR = 2,
  MP_FORECOLOR = 3,
  MP_ENABLED = 16,
  MP_BORDERTYPE = 24,
  MP_TEXTPOSITION = 25,
  MP_PICTURE = 26,
  MP_ABOUT = 27,
  MP_CAPTION = 28,
  MP_SHADOWCOLOR = 29,
  MP_BORDERCOLOR = 30,
  MP_ACTIVEPICTURE = 31,
  MP_MAXIMUMCELLS = 32,
  MP_PICCOLS = 33,
  MP_PICROWS = 34,
  MP_REPEATRATE = 35,
  MP_SEQUENCETYPE = 36,
  MP_OFFSET = 37,
  MP_SEQUENCE = 38,
  MP_SHOWFOCUS = 39,
  MP_KILLTIMER = 40,
  MP_ACTION = 41,
  MP_COUNT = 42
};

enum MoveEvent : WORD { ME_CLICK = 0, ME_ENDSEQUENCE = 9, ME_COUNT = 10 };

enum MoveSequence : WORD { MS_ROTATION = 0, MS_BACKANDFORTH = 1, MS_USERDEFINED = 2 };
enum MoveTextPosition : WORD { MT_BOTTOM = 0, MT_TOP = 1, MT_LEFT = 2, MT_RIGHT = 3, MT_NONE = 4 };

constexpr UINT MOVE_TIMER = 1;
constexpr int MOVE_SEQUENCE_SCAN = 1023;  // characters of Sequence that a step reads

#pragma pack(push, 1)

// Laid out byte for byte: the host addresses it by the descriptors' offsets.
// Enumerations are 16-bit fields of which the host writes the low byte.
struct MoveData {
  uint16_t borderType;
  uint16_t textPosition;
  int16_t activePicture;  // the cell shown, from 1
  int16_t picCols;
  int16_t picRows;
  int16_t maximumCells;   // cells a run uses; 0: the whole grid
  uint16_t sequenceType;
  int16_t repeatRate;     // steps per second; 0: one step per start
  int16_t offset;
  int16_t sequenceStep;   // the Sequence field last played in this run
  int16_t backward;       // the next Back and Forth run goes backward
  int16_t action;         // never written: Action reads 0
  int16_t showFocus;
  int16_t running;        // the run's timer is set
  int16_t hasFocus;
  int16_t killTimer;      // never written: KillTimer reads 0
  HFONT font;
  HOSTSTRING caption;
  HOSTSTRING sequence;
  uint32_t backColor;
  uint32_t foreColor;
  uint32_t shadowColor;
  uint32_t borderColor;
  int16_t insetTop;
  int16_t insetBottom;
  int16_t insetLeft;
  int16_t insetRight;
  HPIC picture;
  int16_t cellWidth;
  int16_t cellHeight;
};

#pragma pack(pop)

static_assert(offsetof(MoveData, textPosition) == 2 && offsetof(MoveData, activePicture) == 4);
static_assert(offsetof(MoveData, picCols) == 6 && offsetof(MoveData, picRows) == 8);
static_assert(offsetof(MoveData, maximumCells) == 10 && offsetof(MoveData, sequenceType) == 12);
static_assert(offsetof(MoveData, repeatRate) == 14 && offsetof(MoveData, offset) == 16);
static_assert(offsetof(MoveData, sequenceStep) == 18 && offsetof(MoveData, backward) == 20);
static_assert(offsetof(MoveData, action) == 22 && offsetof(MoveData, showFocus) == 24);
static_assert(offsetof(MoveData, running) == 26 && offsetof(MoveData, hasFocus) == 28);
static_assert(offsetof(MoveData, killTimer) == 30 && offsetof(MoveData, font) == 32);
static_assert(offsetof(MoveData, caption) == 34 && offsetof(MoveData, sequence) == 38);
static_assert(offsetof(MoveData, backColor) == 42 && offsetof(MoveData, foreColor) == 46);
static_assert(offsetof(MoveData, shadowColor) == 50 && offsetof(MoveData, borderColor) == 54);
static_assert(offsetof(MoveData, insetTop) == 58 && offsetof(MoveData, insetBottom) == 60);
static_assert(offsetof(MoveData, insetLeft) == 62 && offsetof(MoveData, insetRight) == 64);
static_assert(offsetof(MoveData, picture) == 66 && offsetof(MoveData, cellWidth) == 68);
static_assert(offsetof(MoveData, cellHeight) == 70 && sizeof(MoveData) == 72);

namespace move {

inline MoveData* data(HCTL hctl) { return static_cast<MoveData*>(HOSTDEREFCONTROL(hctl)); }
inline int text_position(const MoveData* d) { return d->textPosition & 0xFF; }
// PicCols x PicRows in 32 bits.
inline int32_t grid_cells(const MoveData* d) { return static_cast<int32_t>(d->picCols) * d->picRows; }

}  // namespace move

VXAPI LRESULT MOVECTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);
VXAPI void STARTANIMATION(HWND hwnd, HCTL hctl);
VXAPI void NEXTFRAME(HWND hwnd, HCTL hctl);
VXAPI void CALCCELLSIZE(HWND hwnd, HCTL hctl);
VXAPI void PAINTMOVE(HWND hwnd, HCTL hctl);
VXAPI void PAINTCELL(HWND hwnd, HCTL hctl, HDC hdc);
// The six-style border widths and the rectangle border painter, internal here.
extern "C" void CALCBORDERWIDTH(HCTL hctl);
extern "C" void PAINTBORDERRECT(HCTL hctl, HDC hdc, const RECT* rect);
