// The help tips (VXTIPS.VBX, class vxTIPS): instance record, property and
// event numbers, and the routines the library's files share.
#pragma once

#include <vxcommon.h>

#include <cstddef>
#include <cstdint>

enum TipsProp : WORD {
  TP_BACKCOLOR = 12,
  TP_FORECOLOR = 13,
  TP_ABOUT = 14,
  TP_DELAY = 15,
  TP_ALIGNMENT = 16,
  TP_ADDTIP = 17,
  TP_TIMERID = 18,
  TP_ACTIVE = 20,
  TP_PARENTONLY = 21,
  TP_TEXTALIGN = 22,
  TP_BREAKCHAR = 23,
  TP_TEXT = 24,
  TP_COUNT = 25
};

enum TipsEvent : WORD { TE_ITEMCHECK = 0, TE_ITEMOVER = 1, TE_COUNT = 2 };

#define VX_TIPS_PAIRS 128
#define VX_TIPS_TEXT 512  // the tip text buffer, terminator included
#define VX_TIPS_CLASS "vxTIPS"

#pragma pack(push, 1)
struct TipsData {
  int16_t alignment;
  int16_t textAlign;
  int16_t delay;
  int16_t ticks;          // since the pointer settled
  int16_t timerId;
  int16_t tipCount;
  uint32_t backColor;
  uint32_t foreColor;
  int16_t active;
  int16_t parentOnly;
  HOSTSTRING text;        // set by an ItemCheck handler
  HOSTSTRING addTip;      // never written: AddTip reads back no text
  HOSTSTRING breakChar;
  RECT target;            // screen rectangle of the window whose tip is shown
  HFONT font;
  HWND previous;          // under the pointer at the last tick
  HWND tip;               // the popup
  HWND asked;             // the window the last tip was asked for
  HWND tipWindows[VX_TIPS_PAIRS];
  HOSTSTRING tipTexts[VX_TIPS_PAIRS];
  int16_t shown;          // a non-empty tip is on the screen
};
#pragma pack(pop)

static_assert(offsetof(TipsData, backColor) == 12 && offsetof(TipsData, active) == 20);
static_assert(offsetof(TipsData, text) == 24 && offsetof(TipsData, breakChar) == 32);
static_assert(offsetof(TipsData, target) == 36 && offsetof(TipsData, font) == 44 && offsetof(TipsData, asked) == 50);
static_assert(offsetof(TipsData, tipWindows) == 52 && offsetof(TipsData, tipTexts) == 308);
static_assert(offsetof(TipsData, shown) == 820 && sizeof(TipsData) == 822);

VXAPI LRESULT TIPSCTRLWNDPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
VXAPI int16_t GETSTDPROPINDEX(WORD code, const CONTROLMODEL* m);

namespace tips {

inline TipsData* data(HCTL hctl) { return static_cast<TipsData*>(HOSTDEREFCONTROL(hctl)); }

// The control that owns a tip window, from its two window properties.
HCTL tip_owner(HWND tip);
void show_help(HCTL hctl, HWND under, HWND controlWindow);

}  // namespace tips
