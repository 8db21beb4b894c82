// The group box (VXGROUP.VBX, class vxGROUP): instance record, property
// numbers and the routines the library's files share.
#pragma once

#include <vxcommon.h>

#include <cstddef>
#include <cstdint>

enum GroupProp : WORD {
  GP_NAME = 0,
  GP_BACKCOLOR = 2,
  GP_FORECOLOR = 3,
  GP_ENABLED = 16,
  GP_FONTNAME = 17,
  GP_CAPTION = 24,
  GP_ABOUT = 25,
  GP_ALIGNMENT = 26,
  GP_BORDERCOLOR = 27,
  GP_BORDERTYPE = 28,
  GP_TEXTPOSITION = 29,
  GP_COUNT = 30
};

enum GroupEvent : WORD { GE_CLICK = 0, GE_COUNT = 7 };

enum GroupBorder : uint16_t {
  GB_REGULAR = 0,
  GB_RAISED = 1,
  GB_LOWERED = 2,
  GB_RAISEDINSET = 3,
  GB_LOWEREDINSET = 4
};

enum GroupAlignment : uint16_t { GA_LEFT = 0, GA_RIGHT = 1, GA_CENTER = 2 };
enum GroupTextPosition : uint16_t { GT_TOP = 0, GT_BOTTOM = 1 };

constexpr int GROUP_MARGIN = 7;         // the caption keeps this far from either side
constexpr int GROUP_MEASURE_MAX = 511;  // characters of the caption that are measured

#pragma pack(push, 1)

// Laid out byte for byte: the host addresses it by the descriptors' offsets.
struct GroupData {
  uint16_t borderType;    // enumerations: the host writes the low byte
  uint16_t alignment;
  uint16_t textPosition;
  HFONT font;             // from WM_SETFONT, 0 = none; never deleted here
  HOSTSTRING caption;     // 0 = none
  uint32_t backColor;
  uint32_t foreColor;
  uint32_t borderColor;
};

#pragma pack(pop)

static_assert(offsetof(GroupData, alignment) == 2 && offsetof(GroupData, textPosition) == 4);
static_assert(offsetof(GroupData, font) == 6 && offsetof(GroupData, caption) == 8);
static_assert(offsetof(GroupData, backColor) == 12 && offsetof(GroupData, foreColor) == 16);
static_assert(offsetof(GroupData, borderColor) == 20 && sizeof(GroupData) == 24);

namespace group {

inline GroupData* data(HCTL hctl) { return static_cast<GroupData*>(HOSTDEREFCONTROL(hctl)); }

}  // namespace group

VXAPI void PAINTCTRL(HDC hdc, HCTL hctl, HWND hwnd);
VXAPI void PAINTBORDER(HCTL hctl, HDC hdc, const RECT* rect);
VXAPI LRESULT GROUPCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);
