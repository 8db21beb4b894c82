// The data-navigation bar (VXDATA.VBX, class vxDATA): instance record,
// property and event numbers, and the routines the library's files share.
#pragma once

#include <vxcommon.h>

#include <cstddef>
#include <cstdint>

enum DataProp : WORD {
  DP_NAME = 0,
  DP_STYLE = 11,
  DP_ARROWCOLOR = 12,
  DP_ARROWSIZE = 13,
  DP_BORDERCOLOR = 14,
  DP_BEVELSIZE = 15,
  DP_REPEATRATE = 16,
  DP_AMOUNTBUTTONS = 17,
  DP_DATASOURCE = 18,
  DP_SKIPVALUE = 22,
  DP_DISABLECENTER = 23,
  DP_DISABLELEFT = 24,
  DP_DISABLERIGHT = 25,
  DP_ABOUT = 26,
  DP_PICTURECENTER = 27,
  DP_SIZEPICTURECENTER = 28,
  DP_PICTURELEFT = 29,
  DP_SIZEPICTURELEFT = 30,
  DP_PICTURERIGHT = 31,
  DP_SIZEPICTURERIGHT = 32,
  DP_REPEATCENTER = 33,
  DP_REPEATLEFT = 34,
  DP_REPEATRIGHT = 35,
  DP_COUNT = 36
};

enum DataEvent : WORD {
  DE_CLICKLEFT = 0,
  DE_CLICKCENTER = 1,
  DE_CLICKRIGHT = 2,
  DE_CLICK = 3,
  DE_MOUSELEFT = 7,
  DE_MOUSECENTER = 8,
  DE_MOUSERIGHT = 9,
  DE_COUNT = 10
};

// Buttons: 1 left, 2 centre, 3 right.
enum DataButton : int16_t { DB_NONE = 0, DB_LEFT = 1, DB_CENTER = 2, DB_RIGHT = 3 };

constexpr UINT DATA_TIMER = 1;
constexpr int DATA_FIRST_DELAY = 200;  // the shortest delay before the first repeat, in ms
constexpr COLORREF DATA_GREY = 0x00808080;

#pragma pack(push, 1)

// A button's picture and where it is drawn, in client coordinates.
struct NavPicture {
  HPIC picture;      // host-owned
  int16_t size;      // SizePicture: fitted into the button
  int16_t x, y, w, h;
  int16_t bitmapWidth, bitmapHeight;
};

// Laid out byte for byte, without gaps: the host addresses it by the
// descriptors' offsets and writes the low byte of the 8-bit enumerations.
struct NavBarData {
  RECT face;          // the client rectangle, its width adjusted by SIZEBUTTONS
  RECT button[3];     // left, centre (three buttons only), right
  uint8_t style;      // 0 previous records, 1 next records
  uint8_t arrowSize;  // 0 small, 1 large
  uint32_t arrowColor;
  uint32_t borderColor;
  int16_t repeatRate;  // repeats per second, at least 1
  int16_t pressed;     // DataButton
  int16_t bevelSize;   // at least 0
  uint8_t amountButtons;  // 0 two buttons, 1 three
  int16_t skipValue;      // records per centre-button move, at least 1
  int16_t disableCenter, disableLeft, disableRight;
  int16_t firstTick;      // 1 until the first repeat tick has re-armed the timer
  int16_t repeatCenter, repeatLeft, repeatRight;
  NavPicture left, right, center;
};

#pragma pack(pop)

static_assert(sizeof(RECT) == 8 && sizeof(NavPicture) == 16);
static_assert(offsetof(NavBarData, button) == 8 && offsetof(NavBarData, style) == 32);
static_assert(offsetof(NavBarData, arrowSize) == 33 && offsetof(NavBarData, arrowColor) == 34);
static_assert(offsetof(NavBarData, borderColor) == 38 && offsetof(NavBarData, repeatRate) == 42);
static_assert(offsetof(NavBarData, pressed) == 44 && offsetof(NavBarData, bevelSize) == 46);
static_assert(offsetof(NavBarData, amountButtons) == 48 && offsetof(NavBarData, skipValue) == 49);
static_assert(offsetof(NavBarData, disableCenter) == 51 && offsetof(NavBarData, disableLeft) == 53);
static_assert(offsetof(NavBarData, disableRight) == 55 && offsetof(NavBarData, firstTick) == 57);
static_assert(offsetof(NavBarData, repeatCenter) == 59 && offsetof(NavBarData, repeatLeft) == 61);
static_assert(offsetof(NavBarData, repeatRight) == 63 && offsetof(NavBarData, left) == 65);
static_assert(offsetof(NavBarData, right) == 81 && offsetof(NavBarData, center) == 97);
static_assert(sizeof(NavBarData) == 113);

namespace navbar {

inline NavBarData* data(HCTL hctl) { return static_cast<NavBarData*>(HOSTDEREFCONTROL(hctl)); }
inline bool three(const NavBarData* d) { return d->amountButtons == 1; }
inline bool next_style(const NavBarData* d) { return d->style == 1; }
// The rectangle and picture of button n (1 left, 2 centre, 3 right).
inline RECT& button_rect(NavBarData* d, int n) { return d->button[n - 1]; }
inline NavPicture& button_picture(NavBarData* d, int n) {
  return n == DB_LEFT ? d->left : n == DB_CENTER ? d->center : d->right;
}
inline bool disabled(const NavBarData* d, int n) {
  return (n == DB_LEFT ? d->disableLeft : n == DB_CENTER ? d->disableCenter : d->disableRight) != 0;
}

}  // namespace navbar

VXAPI LRESULT DATACTLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);
VXAPI WORD BUTTONHIT(const NavBarData* d, DWORD point);
VXAPI void PRESSBUTTON(NavBarData* d, HCTL hctl, HWND hwnd);
VXAPI void FIREBUTTONCLICK(HCTL hctl, WORD button);
VXAPI WORD MOVERECORD(HCTL hctl, WORD button);
VXAPI void SIZEBUTTONS(HCTL hctl, HWND hwnd);
VXAPI void PLACEPICTURE(HCTL hctl, WORD button);
VXAPI void PAINTNAVBUTTONS(HCTL hctl, HDC hdc);
VXAPI void PAINTNAVBUTTON(HCTL hctl, HDC hdc, const RECT* rect, WORD button, HPEN grey, HPEN border);
VXAPI void PAINTARROWS(const NavBarData* d, HCTL hctl, HDC hdc, const RECT* rect, WORD button);
