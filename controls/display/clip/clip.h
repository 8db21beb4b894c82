// The picture clip (VXCLIP.VBX, class vxCLIP): instance record, property
// numbers and the routines the library's files share.
#pragma once

#include <vxcommon.h>

#include <cstddef>
#include <cstdint>

enum ClipProp : WORD {
  CP_NAME = 0,
  CP_BACKCOLOR = 2,
  CP_ENABLED = 15,
  CP_ACTIVEPICTURE = 16,
  CP_PICCOLS = 17,
  CP_PICROWS = 18,
  CP_PICTURE = 19,
  CP_REPEATRATE = 20,
  CP_ABOUT = 21,
  CP_BORDERTYPE = 22,
  CP_BORDERCOLOR = 23,
  CP_SHADOWCOLOR = 24,
  CP_HELPCONTEXTID = 25,
  CP_COUNT = 26
};

enum ClipEvent : WORD { CE_CLICK = 0, CE_COUNT = 7 };

constexpr UINT CLIP_TIMER = 1;
constexpr UINT CLIP_FIRST_DELAY = 200;  // the shortest delay before the first repeat, in ms

#pragma pack(push, 1)

// Laid out byte for byte: the host addresses it by the descriptors' offsets.
struct ClipData {
  int16_t activePicture;
  int16_t picCols;
  int16_t picRows;
  int16_t repeatRate;
  int16_t repeating;      // the repeat timer exists
  uint16_t borderType;    // enumeration: the host writes the low byte
  int16_t firstTick;      // the repeat timer still runs at its starting delay
  uint32_t borderColor;
  uint32_t shadowColor;
  int16_t insetLeft;
  int16_t insetTop;
  int16_t insetRight;
  int16_t insetBottom;
  HPIC picture;
  int16_t picWidth;
  int16_t picHeight;
};

#pragma pack(pop)

static_assert(offsetof(ClipData, picCols) == 2 && offsetof(ClipData, picRows) == 4);
static_assert(offsetof(ClipData, repeatRate) == 6 && offsetof(ClipData, repeating) == 8);
static_assert(offsetof(ClipData, borderType) == 10 && offsetof(ClipData, firstTick) == 12);
static_assert(offsetof(ClipData, borderColor) == 14 && offsetof(ClipData, shadowColor) == 18);
static_assert(offsetof(ClipData, insetLeft) == 22 && offsetof(ClipData, insetBottom) == 28);
static_assert(offsetof(ClipData, picture) == 30 && offsetof(ClipData, picHeight) == 34);
static_assert(sizeof(ClipData) == 36);

namespace clip {

inline ClipData* data(HCTL hctl) { return static_cast<ClipData*>(HOSTDEREFCONTROL(hctl)); }

}  // namespace clip

VXAPI LRESULT CLIPCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);
VXAPI void SIZETOCELL(HCTL hctl);
VXAPI void PAINTCLIPCELL(HWND hwnd, HCTL hctl, HDC hdc);
VXAPI void PAINTBORDER(HWND hwnd, HCTL hctl, HDC hdc);
VXAPI void CALCBORDERWIDTH(HCTL hctl);
