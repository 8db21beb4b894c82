// The colour dialog control (VXCOLOR.VBX, class vxCOLOR): instance record,
// property numbers and the routines the library's files share.
#pragma once

#include <vxdialog.h>

#include <cstddef>
#include <cstdint>

// Property numbers (position in the property list)
enum ColorProp : WORD {
  KP_BACKCOLOR = 1,
  KP_ABOUT = 8,
  KP_ACTION = 9,
  KP_COLOR = 10,
  KP_DIALOGUELEFT = 11,
  KP_DIALOGUETOP = 12,
  KP_FLAGS = 13,
  KP_SHOWHELP = 14,
  KP_CUSTOMCOLOR1 = 15,  // .. CustomColor16 at 30
  KP_COUNT = 31
};

// Laid out byte for byte: the host addresses it by the descriptors' offsets.
#pragma pack(push, 1)
struct ColorData {
  int16_t action;         // never written by the control
  int16_t dialogueLeft;
  int16_t dialogueTop;
  uint16_t flags;         // enumeration in the low byte
  int16_t open;           // this control's dialog is on the screen
  int16_t showHelp;
  uint32_t color;
  uint32_t backColor;
  uint32_t customColor[16];
};
#pragma pack(pop)

static_assert(offsetof(ColorData, flags) == 6 && offsetof(ColorData, open) == 8);
static_assert(offsetof(ColorData, color) == 12 && offsetof(ColorData, backColor) == 16);
static_assert(offsetof(ColorData, customColor) == 20 && sizeof(ColorData) == 84);

namespace color {

inline ColorData* data(HCTL hctl) { return static_cast<ColorData*>(HOSTDEREFCONTROL(hctl)); }

extern const vx::DialogBinding kDialog;

// Runs the colour dialog for the control (SHOWCOLOR).
void show_color(HWND hwnd, HCTL hctl, WORD action);

}  // namespace color
