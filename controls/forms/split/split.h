// The splitter bar (VXSPLIT.VBX, class vxSPLIT): instance record, property
// and event numbers, and the bar geometry the library's files share.
#pragma once

#include <vxcommon.h>
#include <vxsizemsg.h>

#include <cstddef>
#include <cstdint>

enum SplitProp : WORD {
  SP_ABOUT = 14,
  SP_BACKCOLOR = 15,
  SP_BARCOLOR = 16,
  SP_BARPOSITION = 17,
  SP_BARTHICKNESS = 18,
  SP_BORDERCOLOR = 19,
  SP_BORDERTYPE = 20,
  SP_SPLITTYPE = 21,
  SP_W1_TOP = 22,  // .. SP_W1_TOP + 7 = W2_Right
  SP_MARGIN = 30,
  SP_RESIZEOFFSET = 31,
  SP_COUNT = 32
};

enum SplitEvent : WORD { SE_BARMOVE = 7, SE_COUNT = 8 };

#pragma pack(push, 1)
struct SplitData {
  int16_t barPosition;   // per mille
  int16_t borderType;
  int16_t barThickness;
  int16_t splitType;     // 0 vertical bar, 1 horizontal
  int16_t barPixel;      // along x (vertical) or y (horizontal)
  int16_t overBar;
  int16_t twipsX;        // twips per pixel
  int16_t twipsY;
  int16_t margin;
  int16_t resizeOffset;
  int16_t panes[8];      // W1_Top, W1_Left, W1_Bottom, W1_Right, W2_Top, W2_Left, W2_Bottom, W2_Right
  int16_t mouseX, mouseY;
  uint32_t backColor;
  uint32_t barColor;
  uint32_t borderColor;
  int16_t painted;
  int16_t dragging;
  int16_t dropped;
  HCURSOR cursor;
  RECT bar;              // as last placed (client pixels)
  RECT drag;             // what a release would drop
  RECT focus;            // the drag rectangle on the screen, as last drawn
};
#pragma pack(pop)

static_assert(offsetof(SplitData, margin) == 16 && offsetof(SplitData, panes) == 20);
static_assert(offsetof(SplitData, mouseX) == 36 && offsetof(SplitData, backColor) == 40);
static_assert(offsetof(SplitData, painted) == 52 && offsetof(SplitData, cursor) == 58);
static_assert(offsetof(SplitData, bar) == 60 && offsetof(SplitData, drag) == 68 && offsetof(SplitData, focus) == 76);
static_assert(sizeof(SplitData) == 84);

VXAPI void PAINTSPLIT(HWND hwnd, HCTL hctl, HDC dc);

namespace split {

inline SplitData* data(HCTL hctl) { return static_cast<SplitData*>(HOSTDEREFCONTROL(hctl)); }

// The client width (vertical bar) or height.
int16_t extent(HWND hwnd, const SplitData* d);

void find_window_size(HWND hwnd, HCTL hctl);
void find_bar_position(HWND hwnd, HCTL hctl);
void check_margin(HWND hwnd, HCTL hctl);
void place_bar(HWND hwnd, HCTL hctl);
void follow_pointer(HWND hwnd, HCTL hctl);
void fire_bar_move(HWND hwnd, HCTL hctl);
LRESULT pane(HWND hwnd, HCTL hctl, WPARAM which, LPARAM what);
void check_size_controls(HWND hwnd, WORD flag);

}  // namespace split
