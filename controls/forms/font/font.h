// The font dialog control (VXFONT.VBX, class vxFONT): instance record,
// property numbers and the routines the library's files share.
#pragma once

#include <vxdialog.h>

#include <cstddef>
#include <cstdint>

// Property numbers (position in the property list)
enum FontProp : WORD {
  FP_BACKCOLOR = 1,
  FP_ABOUT = 8,
  FP_ACTION = 9,
  FP_TEXTCOLOR = 10,
  FP_DIALOGUELEFT = 11,
  FP_DIALOGUETOP = 12,
  FP_SHOWHELP = 13,
  FP_FONTBOLD = 14,
  FP_FONTITALIC = 15,
  FP_FONTNAME = 16,
  FP_FONTSTRIKEOUT = 17,
  FP_FONTUNDERLINE = 18,
  FP_FONTSIZE = 19,
  FP_COUNT = 20
};

// Laid out byte for byte: the host addresses it by the descriptors' offsets.
#pragma pack(push, 1)
struct FontData {
  int16_t action;         // never written by the control
  int16_t dialogueLeft;
  int16_t dialogueTop;
  int16_t fontSize;       // points
  int16_t open;           // this control's dialog is on the screen
  int16_t showHelp;
  int16_t fontBold;
  int16_t fontItalic;
  int16_t fontStrikeOut;
  int16_t fontUnderline;
  HOSTSTRING fontName;
  uint32_t backColor;
  uint32_t textColor;
};
#pragma pack(pop)

static_assert(offsetof(FontData, fontSize) == 6 && offsetof(FontData, open) == 8);
static_assert(offsetof(FontData, fontBold) == 12 && offsetof(FontData, fontUnderline) == 18);
static_assert(offsetof(FontData, fontName) == 20 && offsetof(FontData, backColor) == 24);
static_assert(offsetof(FontData, textColor) == 28 && sizeof(FontData) == 32);

namespace font {

inline FontData* data(HCTL hctl) { return static_cast<FontData*>(HOSTDEREFCONTROL(hctl)); }

extern const vx::DialogBinding kDialog;

// Runs the font dialog for the control (SHOWFONT).
void show_font(HWND hwnd, HCTL hctl, WORD action);

}  // namespace font
