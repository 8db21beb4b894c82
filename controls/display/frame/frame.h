// The frame control (VXFRAME.VBX, class vxFRAME): instance record, property
// numbers and the routines the library's files share.
#pragma once

#include <vxcommon.h>

#include <cstddef>
#include <cstdint>

enum FrameProp : WORD {
  FP_NAME = 0,
  FP_BACKCOLOR = 2,
  FP_ABOUT = 16,
  FP_BORDERCOLOR = 17,
  FP_INNERBORDER = 18,
  FP_INNERWIDTH = 19,
  FP_OUTERBORDER = 20,
  FP_OUTERWIDTH = 21,
  FP_SHADOWCOLOR = 22,
  FP_SHOWTOP = 23,
  FP_SHOWBOTTOM = 24,
  FP_SHOWRIGHT = 25,
  FP_SHOWLEFT = 26,
  FP_DISTANCEAPART = 27,
  FP_BORDERSTYLE = 28,
  FP_ALIGN = 29,
  FP_COUNT = 30
};

enum FrameEvent : WORD { FE_CLICK = 0, FE_COUNT = 7 };

// Border styles of InnerBorder and OuterBorder.
enum FrameStyle : uint16_t {
  FS_REGULAR = 0,
  FS_NONE = 1,
  FS_RAISED = 2,
  FS_LOWERED = 3,
  FS_DROPSHADOW = 4,
  FS_INSET = 5
};

#pragma pack(push, 1)

// Laid out byte for byte: the host addresses it by the descriptors' offsets.
struct FrameData {
  int16_t distanceApart;
  uint16_t outerBorder;   // enumerations: the host writes the low byte
  int16_t outerWidth;
  uint16_t innerBorder;
  int16_t innerWidth;
  uint32_t backColor;
  uint32_t shadowColor;
  uint32_t borderColor;
  int16_t showTop;
  int16_t showBottom;
  int16_t showLeft;
  int16_t showRight;
};

#pragma pack(pop)

static_assert(offsetof(FrameData, outerBorder) == 2 && offsetof(FrameData, outerWidth) == 4);
static_assert(offsetof(FrameData, innerBorder) == 6 && offsetof(FrameData, innerWidth) == 8);
static_assert(offsetof(FrameData, backColor) == 10 && offsetof(FrameData, shadowColor) == 14);
static_assert(offsetof(FrameData, borderColor) == 18 && offsetof(FrameData, showTop) == 22);
static_assert(offsetof(FrameData, showLeft) == 26 && offsetof(FrameData, showRight) == 28);
static_assert(sizeof(FrameData) == 30);

namespace frame {

inline FrameData* data(HCTL hctl) { return static_cast<FrameData*>(HOSTDEREFCONTROL(hctl)); }

}  // namespace frame

// Painting (paint.cpp). kind: 1 outer border, 0 inner border.
VXAPI void PAINTFRAME(HDC hdc, HCTL hctl, HWND hwnd);
VXAPI void PAINTBORDER(HCTL hctl, HDC hdc, const RECT* rect, int16_t kind);
VXAPI LRESULT FRAMECTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);
