// The page tabs (VXTABS.VBX, class vxTABS): instance record, property and
// event numbers and the routines the library's files share.
#pragma once

#include <vxcommon.h>

#include <cstddef>
#include <cstdint>

enum TabsProp : WORD {
  TP_BACKCOLOR = 2,
  TP_TABSTYLE = 10,
  TP_TABCOLOR = 11,
  TP_AMOUNT = 12,
  TP_DISTANCEAPART = 13,
  TP_TABWIDTH = 14,
  TP_TABINDENTATION = 15,
  TP_SELECTEDTAB = 16,
  TP_SELECTEDTABCOLOR = 17,
  TP_SELECTEDTEXTCOLOR = 18,
  TP_SELECTEDSTYLE = 19,
  TP_OFFSET = 20,
  TP_TEXTCOLOR = 21,
  TP_CAPTION = 22,
  TP_SELFONTBOLD = 29,
  TP_SELFONTITALIC = 30,
  TP_SELFONTSTRIKEOUT = 31,
  TP_SELFONTUNDERLINE = 32,
  TP_BASELINE = 35,
  TP_THREED = 36,
  TP_ABOUT = 38,
  TP_TABBACKCOLOR = 40,
  TP_TABTEXTCOLOR = 41,
  TP_COUNT = 42
};

enum TabsEvent : WORD { TE_TABCHANGE = 3, TE_DRAWTAB = 4, TE_COUNT = 5 };

enum TabStyle : uint8_t { TABS_BOTTOM = 0, TABS_TOP = 1 };

constexpr int TABS_TEXT_MAX = 127;  // characters of the caption that are read

#pragma pack(push, 1)

struct TabsData {
  RECT client;  // the client rectangle, refreshed at every WM_SIZE
  int16_t distanceApart;
  int16_t tabWidth;
  int16_t tabIndentation;
  int16_t selectedTab;
  int16_t reportedTab;  // the SelectedTab that TabChange last reported as new
  int16_t amount;
  int16_t offset;
  uint8_t tabStyle;
  uint8_t selectedStyle;  // 1 = Open
  uint32_t backColor;
  uint32_t tabColor;
  uint32_t textColor;
  uint32_t selectedTabColor;
  uint32_t selectedTextColor;
  uint32_t tabBackColor;  // scratch colours of the tab being drawn
  uint32_t tabTextColor;
  int16_t selFontBold;
  int16_t selFontItalic;
  int16_t selFontUnderline;
  int16_t selFontStrikeOut;
  int16_t baseLine;
  int16_t threeD;
  HFONT font;  // from WM_SETFONT; never deleted here
  HOSTSTRING caption;
};

#pragma pack(pop)

static_assert(offsetof(TabsData, distanceApart) == 8 && offsetof(TabsData, selectedTab) == 14);
static_assert(offsetof(TabsData, reportedTab) == 16 && offsetof(TabsData, offset) == 20);
static_assert(offsetof(TabsData, tabStyle) == 22 && offsetof(TabsData, selectedStyle) == 23);
static_assert(offsetof(TabsData, backColor) == 24 && offsetof(TabsData, tabBackColor) == 44);
static_assert(offsetof(TabsData, selFontBold) == 52 && offsetof(TabsData, threeD) == 62);
static_assert(offsetof(TabsData, font) == 64 && offsetof(TabsData, caption) == 66 && sizeof(TabsData) == 70);

// Exported routine
VXAPI LRESULT TABSCTLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace tabs {

inline TabsData* data(HCTL hctl) { return static_cast<TabsData*>(HOSTDEREFCONTROL(hctl)); }

// The tab number that a click at (x, y) selected, 0 when the selection did not change.
int16_t hit_test(HCTL hctl, int16_t x, int16_t y);
void fire_tab_change(HCTL hctl);
void fire_draw_tab(HCTL hctl, int16_t tab);

void paint(HWND hwnd, HCTL hctl, HDC hdc);
void paint_tab_shape(HCTL hctl, HDC hdc, int16_t j);
int16_t paint_tab_caption(HCTL hctl, HDC hdc, int16_t k, bool selected);

// The caption rectangle's left and right edges for a tab whose left edge is at x.
int16_t caption_left(int x, int indentation);
int16_t caption_right(int x, int width, int indentation);

}  // namespace tabs
