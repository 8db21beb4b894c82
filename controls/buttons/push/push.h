// The picture push button (VXPUSH.VBX, class vxPUSH): instance record,
// property and event numbers, and the routines the library's files share.
#pragma once

#include <vxcommon.h>

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------------------
// Property numbers (position in the property list)

enum PushProp : WORD {
  PP_BACKCOLOR = 2,
  PP_FORECOLOR = 3,
  PP_ENABLED = 16,
  PP_CAPTION = 24,
  PP_ABOUT = 25,
  PP_PICTURE = 26,
  PP_PICTUREDISABLED = 27,
  PP_PICTUREDOWN = 28,
  PP_PICPOSITION = 29,
  PP_REPEATRATE = 30,
  PP_ROUNDCORNERS = 31,
  PP_BEVELSIZE = 32,
  PP_DISABLECOLOR = 33,
  PP_STATE = 34,
  PP_TOGGLE = 35,
  PP_TEXTXOFFSET = 36,
  PP_TEXTYOFFSET = 37,
  PP_PICXOFFSET = 38,
  PP_PICYOFFSET = 39,
  PP_FOCUSBORDER = 40,
  PP_PICEXPAND = 41,
  PP_PICONLY = 42,
  PP_BUTTONHEIGHT = 43,
  PP_BUTTONWIDTH = 44,
  PP_PICBEVEL = 45,
  PP_MULTILINE = 46,
  PP_COUNT = 47
};

enum PushEvent : WORD { PE_CLICK = 0, PE_COUNT = 12 };

// Picture slots of PUSHPICSIZE
enum PushSlot : int16_t { PS_PICTURE = 1, PS_DISABLED = 2, PS_DOWN = 3 };

constexpr UINT PUSH_TIMER = 1;  // the auto-repeat timer

// ---------------------------------------------------------------------------
// The instance record, laid out byte for byte: the host addresses it by the
// offsets of the property descriptors.

#pragma pack(push, 1)

struct PushPicture {
  HPIC picture;  // host-owned picture handle, 0 = none
  int16_t width;
  int16_t height;
};

struct PushData {
  RECT face;                // client rectangle, origin 0, 0
  uint16_t picPosition;     // enumerations: the host writes the low byte
  int16_t bevelSize;
  int16_t repeatRate;
  int16_t textXOffset;
  int16_t textYOffset;
  int16_t picXOffset;
  int16_t picYOffset;
  int16_t buttonWidth;
  int16_t buttonHeight;
  int16_t picOnlyWidth;
  int16_t picOnlyHeight;
  int16_t picBevel;
  uint16_t multiLine;
  int16_t timerRunning;
  int16_t focused;
  int16_t roundCorners;
  int16_t enabled;
  int16_t state;            // 1 up, 0 down
  int16_t keyDown;
  int16_t toggle;
  int16_t latch;            // a toggle's resting state: 1 up, 0 latched down
  int16_t firstTick;
  int16_t inside;
  int16_t focusBorder;
  int16_t picExpand;
  int16_t picOnly;
  HFONT font;               // from WM_SETFONT; never deleted here
  HOSTSTRING caption;       // 0 = no caption
  uint32_t backColor;
  uint32_t foreColor;
  uint32_t disableColor;
  PushPicture up;           // Picture
  PushPicture down;         // PictureDown
  PushPicture disabled;     // PictureDisabled
};

#pragma pack(pop)

static_assert(offsetof(PushData, picPosition) == 8 && offsetof(PushData, repeatRate) == 12);
static_assert(offsetof(PushData, picYOffset) == 20 && offsetof(PushData, buttonWidth) == 22);
static_assert(offsetof(PushData, picOnlyWidth) == 26 && offsetof(PushData, multiLine) == 32);
static_assert(offsetof(PushData, timerRunning) == 34 && offsetof(PushData, state) == 42);
static_assert(offsetof(PushData, latch) == 48 && offsetof(PushData, picOnly) == 58);
static_assert(offsetof(PushData, font) == 60 && offsetof(PushData, caption) == 62);
static_assert(offsetof(PushData, backColor) == 66 && offsetof(PushData, disableColor) == 74);
static_assert(offsetof(PushData, up) == 78 && offsetof(PushData, down) == 84);
static_assert(offsetof(PushData, disabled) == 90 && sizeof(PushData) == 96);

// ---------------------------------------------------------------------------
// Shared routines

namespace push {

inline PushData* data(HCTL hctl) { return static_cast<PushData*>(HOSTDEREFCONTROL(hctl)); }
inline int pic_position(const PushData* d) { return d->picPosition & 0xFF; }
inline int multi_line(const PushData* d) { return d->multiLine & 0xFF; }

// Reads a picture: its record in *info, its size in *width, *height (an icon
// is 32 by 32; no picture or a metafile is 0 by 0).
void picture_info(HPIC pic, PICTUREINFO* info, int16_t* width, int16_t* height);
void PUSHPICSIZE(HCTL hctl, int16_t slot);

// Painting (paint.cpp)
void PUSHPAINT(HCTL hctl, HDC hdc);
void PUSHPAINTPICTURE(HCTL hctl, HDC hdc);

}  // namespace push

VXAPI LRESULT PUSHCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);
VXAPI void CHECKSIZE(HCTL hctl, HWND hwnd);
VXAPI void SETSIZE(HCTL hctl, HWND hwnd);
VXAPI void PAINTBORDER(HCTL hctl, HDC hdc);
