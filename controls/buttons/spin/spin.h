// The spin button (VXSPIN.VBX, class vxSPIN): instance record, property and
// event numbers, and the routines the library's files share.
#pragma once

#include <vxcommon.h>

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------------------
// Property numbers (position in the property list)

enum SpinProp : WORD {
  SP_NAME = 0,
  SP_BACKCOLOR = 2,
  SP_ENABLED = 15,
  SP_ABOUT = 17,
  SP_ARROWCOLOR = 18,
  SP_BEVELSIZE = 19,
  SP_BORDERCOLOR = 20,
  SP_DISABLECOLOR = 21,
  SP_REPEATRATE = 22,
  SP_INITIALDELAY = 23,
  SP_SPINSTYLE = 24,
  SP_ARROWSIZE = 25,
  SP_COUNT = 26
};

// Event numbers (position in the event list)
enum SpinEvent : WORD {
  SE_CLICK = 0,
  SE_COUNT = 5
};

constexpr UINT SPIN_TIMER = 101;    // the auto-repeat timer's id
constexpr int16_t SPIN_MIN_EXTENT = 23;  // least height (stacked) or width (side by side)

// ---------------------------------------------------------------------------
// The instance record, laid out byte for byte: the host addresses it by the
// offsets of the property descriptors.

#pragma pack(push, 1)

struct SpinData {
  int16_t bevelSize;      // at least 0
  uint16_t spinStyle;     // enumerations: the host writes the low byte
  int16_t repeatRate;     // clicks per second while held, at least 1
  int16_t initialDelay;   // least delay in ms before the first repeat
  int16_t pressed;        // 0 none, else the button held down (1 or 2)
  uint16_t arrowSize;     // 0 small, 1 large
  int16_t enabled;        // absolute value of Enabled
  int16_t firstTick;      // 1 until the first tick has re-armed the timer
  uint32_t backColor;
  uint32_t borderColor;
  uint32_t arrowColor;
  uint32_t disableColor;
  RECT button[2];         // button 1 (up or left), button 2 (down or right)
};

#pragma pack(pop)

static_assert(offsetof(SpinData, spinStyle) == 2 && offsetof(SpinData, repeatRate) == 4);
static_assert(offsetof(SpinData, initialDelay) == 6 && offsetof(SpinData, pressed) == 8);
static_assert(offsetof(SpinData, arrowSize) == 10 && offsetof(SpinData, enabled) == 12);
static_assert(offsetof(SpinData, firstTick) == 14 && offsetof(SpinData, backColor) == 16);
static_assert(offsetof(SpinData, borderColor) == 20 && offsetof(SpinData, arrowColor) == 24);
static_assert(offsetof(SpinData, disableColor) == 28 && offsetof(SpinData, button) == 32);
static_assert(sizeof(RECT) == 8 && sizeof(SpinData) == 48);

// ---------------------------------------------------------------------------
// Exported routines

VXAPI LRESULT SPINCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);
VXAPI void PAINTCTRL(HCTL hctl, HDC hdc);
VXAPI void PAINTBUTTON(HCTL hctl, HDC hdc, WORD button);
VXAPI void PAINTARROW(HCTL hctl, HDC hdc, WORD button, const RECT* rect);
VXAPI WORD SPINHITTEST(HCTL hctl, DWORD point);
VXAPI void SPINPRESS(HWND hwnd, HCTL hctl);
VXAPI void FIRESPINCLICK(HCTL hctl, WORD button);
VXAPI void SPINSIZE(HWND hwnd, HCTL hctl);

namespace spin {

inline SpinData* data(HCTL hctl) { return static_cast<SpinData*>(HOSTDEREFCONTROL(hctl)); }
inline int spin_style(const SpinData* d) { return d->spinStyle & 0xFF; }
inline int arrow_size(const SpinData* d) { return d->arrowSize & 0xFF; }
// 1000 / RepeatRate; a rate below 1 that reached the record unchecked counts as 1.
inline int repeat_interval(const SpinData* d) { return 1000 / (d->repeatRate > 0 ? d->repeatRate : 1); }

}  // namespace spin
