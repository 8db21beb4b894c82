// The sizing control (VXSIZE.VBX, class vxSIZE): instance record, property
// numbers and the routines the library's files share.
#pragma once

#include <vxcommon.h>
#include <vxsizemsg.h>
#include <vxsubclass.h>

#include <cstddef>
#include <cstdint>

// Defines the record kept for each sizing control, the numbers of its properties and the routines
// that work on both. Most routines take the window and the control handle and reach the record
// through data(), so layout, painting and child handling share their state there. The ZP_ numbers
// must match the positions in the model's property list. The record is packed, and its offsets are
// pinned by assertions.
enum SizeProp : WORD {
  ZP_BACKCOLOR = 2,
  ZP_ABOUT = 16,
  ZP_ALIGN = 17,
  ZP_BORDERCOLOR = 18,
  ZP_BORDERTYPE = 19,
  ZP_FORMHANDLE = 20,
  ZP_SIZEHEIGHT = 21,
  ZP_SIZEWIDTH = 22,
  ZP_RESET = 23,
  ZP_CHILDALIGN = 24,
  ZP_CHILDSPACING = 25,
  ZP_SPACEBOTTOM = 26,
  ZP_SPACELEFT = 27,
  ZP_SPACERIGHT = 28,
  ZP_SPACETOP = 29,
  ZP_ADJUSTFONT = 30,
  ZP_COUNT = 31
};

// These values are stored in the align field and equal the positions of the Align texts in the
// model, so reordering them changes what a chosen text does.
enum SizeAlign : int16_t { ALIGN_NONE, ALIGN_TOP, ALIGN_BOTTOM, ALIGN_RIGHT, ALIGN_LEFT, ALIGN_FILL, ALIGN_SPLIT1, ALIGN_SPLIT2 };
enum ChildAlign : int16_t { CHILD_NONE, CHILD_HORIZONTAL, CHILD_VERTICAL, CHILD_PROPORTIONAL1, CHILD_PROPORTIONAL2 };

// Length of the five arrays that end SizeData. At 2 bytes an entry each takes 256 bytes, a figure
// the assertions below repeat and that must change with this one.
#define VX_SIZE_CHILDREN 128

#pragma pack(push, 1)
// Nineteen 16-bit fields put backColor at offset 38. Packing keeps it there; 4-byte alignment
// would move it to 40 and break the assertions.
struct SizeData {
  int16_t borderType;
  int16_t align;
  int16_t childAlign;
  int16_t childSpacing;
  int16_t spaceBottom;
  int16_t spaceTop;
  int16_t spaceLeft;
  int16_t spaceRight;
  int16_t borderBottom;  // written by CALCBORDERWIDTH
  int16_t borderTop;
  int16_t borderLeft;
  int16_t borderRight;
  int16_t sizeWidth;
  int16_t sizeHeight;
  int16_t childCount;
  int16_t busy;          // set while the control moves itself
  int16_t reset;         // never written by the control
  int16_t adjustFont;
  int16_t needsSort;
  uint32_t backColor;
  uint32_t borderColor;
  RECT last;             // client rectangle at the last paint or re-alignment
  int16_t formHandle;    // never written after creation
  HWND subclassed;
  WNDPROC savedProc;
  FARPROC procInstance;
  HWND children[VX_SIZE_CHILDREN];
  HFONT fonts[VX_SIZE_CHILDREN];           // made by the proportional layout, deleted by the control
  int16_t keys[VX_SIZE_CHILDREN];          // sort keys
  int16_t baseHeights[VX_SIZE_CHILDREN];
  int16_t baseFontHeights[VX_SIZE_CHILDREN];
};
#pragma pack(pop)

// Offset of the first array: 58 bytes up to savedProc, then the two pointers savedProc and
// procInstance. With 4-byte pointers this is 66 and the whole record takes 66 + 1280 = 1346 bytes.
constexpr size_t kSizeTail = 58 + 2 * sizeof(void*);
static_assert(offsetof(SizeData, borderBottom) == 16 && offsetof(SizeData, sizeWidth) == 24);
static_assert(offsetof(SizeData, needsSort) == 36 && offsetof(SizeData, backColor) == 38);
static_assert(offsetof(SizeData, last) == 46 && offsetof(SizeData, formHandle) == 54);
static_assert(offsetof(SizeData, subclassed) == 56 && offsetof(SizeData, savedProc) == 58);
static_assert(offsetof(SizeData, children) == kSizeTail && offsetof(SizeData, fonts) == kSizeTail + 256);
static_assert(offsetof(SizeData, baseFontHeights) == kSizeTail + 4 * 256 && sizeof(SizeData) == kSizeTail + 5 * 256);

VXAPI void PREPAREFORM(HCTL hctl, HWND target);
VXAPI BOOL COLLECTCHILD(HWND child, LPARAM lp);

namespace sizing {

// Looks the record up from the handle at each call, so routines can pass the handle around and
// fetch a fresh pointer when they need one.
inline SizeData* data(HCTL hctl) { return static_cast<SizeData*>(HOSTDEREFCONTROL(hctl)); }

void notify_parent(HWND hwnd, HCTL hctl, LPARAM child, WORD event);
void check_children(HWND hwnd, HCTL hctl);
void align_control(HWND hwnd, HCTL hctl);
void size_controls(HWND hwnd, HCTL hctl);
void sort_children(HCTL hctl);
// Takes the record pointer directly, unlike its neighbours, with the bounds of the range as 16-bit
// values.
void quick_sort(SizeData* d, int16_t lo, int16_t hi);
void paint_ctrl(HWND hwnd, HCTL hctl, HDC dc);
void paint_border(HWND hwnd, HCTL hctl, HDC dc);
void calc_border_width(HCTL hctl);

}  // namespace sizing
