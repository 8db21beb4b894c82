// The virtual list control (VXLIST.VBX, class vxLIST): instance record, the
// row request record, property and event numbers, and the routines the
// library's files share.
#pragma once

#include <vxcommon.h>

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------------------
// Property numbers (position in the property list)

enum ListProp : WORD {
  LP_NAME = 0,
  LP_BACKCOLOR = 2,
  LP_FORECOLOR = 3,
  LP_ENABLED = 16,
  LP_BORDERTYPE = 24,
  LP_TEXTPOSITION = 25,
  LP_PICCOLS = 26,
  LP_PICROWS = 27,
  LP_PICTURE = 28,
  LP_ABOUT = 29,
  LP_SHADOWCOLOR = 30,
  LP_LISTCOUNT = 31,
  LP_VSCROLL = 32,
  LP_STYLE = 33,
  LP_SELTEXTCOLOR = 34,
  LP_SELBACKCOLOR = 35,
  LP_RANGE = 36,
  LP_SELECTED = 37,
  LP_COLUMNS = 38,
  LP_HEIGHTOFFSET = 39,
  LP_PICXOFFSET = 40,
  LP_PICYOFFSET = 41,
  LP_TEXTXOFFSET = 42,
  LP_TEXTYOFFSET = 43,
  LP_HSCROLL = 44,
  LP_COLUMNWIDTHS = 45,
  LP_UPDATELIST = 46,
  LP_GRIDLINES = 47,
  LP_GRIDLINECOLOR = 48,
  LP_LOADTYPE = 49,
  LP_LOADALIGNMENT = 50,
  LP_LOADBACKCOLOR = 51,
  LP_LOADFORECOLOR = 52,
  LP_LOADPICTURE = 53,
  LP_LOADTEXT = 54,
  LP_COUNT = 55
};

// Event numbers (position in the event list)
enum ListEvent : WORD {
  LE_CLICK = 0,
  LE_GETTEXT = 9,
  LE_CHANGE = 10,
  LE_COUNT = 14
};

constexpr int LIST_COLUMNS = 100;        // usable entries of the width table
constexpr int LIST_TEXT_MAX = 511;       // characters of a row text or a width list
constexpr int16_t LIST_WIDTH_MAX = 4096; // widths are cut to this
constexpr int16_t LIST_WIDTH_DEFAULT = 15;

// Messages of the row exchange
constexpr WORD LIST_GETTEXTRECORD = WM_USER + 7;  // -> address of the library's GETTEXTREQUEST
constexpr WORD LISTN_GETTEXT = 100;               // WM_COMMAND notification code

// ---------------------------------------------------------------------------
// Records, laid out byte for byte: the host addresses the instance record by
// the offsets of the property descriptors.

#pragma pack(push, 1)

struct GETTEXTREQUEST {
  int16_t listIndex;   // item number from 1
  char text[512];      // row text, tab-separated columns
  int16_t alignment;   // 0 left, 1 centred, 2 right
  int16_t picture;     // grid cell from 1; 0 or less = none
  uint32_t backColor;
  uint32_t foreColor;
};

struct ListData {
  uint16_t borderType;      // enumerations: the host writes the low byte
  uint16_t textPosition;
  uint16_t style;
  int16_t borderTop;        // border widths inside the client rectangle
  int16_t borderBottom;
  int16_t borderRight;
  int16_t borderLeft;
  int16_t heightOffset;
  int16_t picXOffset;
  int16_t picYOffset;
  int16_t textXOffset;
  int16_t textYOffset;
  int16_t columns;
  uint16_t updateList;      // never written by the control
  uint16_t loadType;
  uint32_t shadowColor;
  int32_t selected;         // -1 = none
  uint32_t selTextColor;
  uint32_t selBackColor;
  uint32_t gridLineColor;
  int32_t listCount;
  int32_t topItem;          // item in the top row
  int16_t picCols;
  int16_t picRows;
  HPIC picture;
  int16_t textHeight;
  int16_t cellWidth;
  int16_t cellHeight;
  int16_t rowHeight;
  int16_t visibleRows;      // whole rows that fit
  HFONT font;               // from WM_SETFONT, 0 = system font; never deleted here
  HWND vbar;
  HWND hbar;
  HOSTSTRING columnWidths;  // ColumnWidths text
  HWND range;               // the window that took the focus last
  uint16_t hasFocus;
  uint16_t vscroll;
  uint16_t hscroll;
  uint16_t paintDirect;     // the next paint draws straight into the window
  uint16_t gridLines;
  HOSTSTRING loadText;
  int16_t loadAlignment;
  int16_t loadPicture;
  uint32_t loadBackColor;
  uint32_t loadForeColor;
  int16_t widths[LIST_COLUMNS + 1];  // entry 100 only takes a parser overflow
};

#pragma pack(pop)

static_assert(sizeof(GETTEXTREQUEST) == 526);
static_assert(offsetof(GETTEXTREQUEST, alignment) == 514 && offsetof(GETTEXTREQUEST, picture) == 516);
static_assert(offsetof(GETTEXTREQUEST, backColor) == 518 && offsetof(GETTEXTREQUEST, foreColor) == 522);

static_assert(offsetof(ListData, style) == 4 && offsetof(ListData, borderTop) == 6);
static_assert(offsetof(ListData, borderLeft) == 12 && offsetof(ListData, heightOffset) == 14);
static_assert(offsetof(ListData, textYOffset) == 22 && offsetof(ListData, columns) == 24);
static_assert(offsetof(ListData, loadType) == 28 && offsetof(ListData, shadowColor) == 30);
static_assert(offsetof(ListData, selected) == 34 && offsetof(ListData, gridLineColor) == 46);
static_assert(offsetof(ListData, listCount) == 50 && offsetof(ListData, topItem) == 54);
static_assert(offsetof(ListData, picCols) == 58 && offsetof(ListData, picture) == 62);
static_assert(offsetof(ListData, rowHeight) == 70 && offsetof(ListData, font) == 74);
static_assert(offsetof(ListData, vbar) == 76 && offsetof(ListData, columnWidths) == 80);
static_assert(offsetof(ListData, range) == 84 && offsetof(ListData, vscroll) == 88);
static_assert(offsetof(ListData, paintDirect) == 92 && offsetof(ListData, loadText) == 96);
static_assert(offsetof(ListData, loadAlignment) == 100 && offsetof(ListData, loadForeColor) == 108);
static_assert(offsetof(ListData, widths) == 112 && sizeof(ListData) == 314);

// ---------------------------------------------------------------------------
// Shared routines

namespace list {

inline ListData* data(HCTL hctl) { return static_cast<ListData*>(HOSTDEREFCONTROL(hctl)); }
inline int text_position(const ListData* d) { return d->textPosition & 0xFF; }
inline int style(const ListData* d) { return d->style & 0xFF; }
inline int border_type(const ListData* d) { return d->borderType & 0xFF; }
// The border: ForeColor for the lines of Regular and Drop Shadow, ShadowColor for the rest.
const vx::BorderBinding kBorder = {offsetof(ListData, borderType), LP_FORECOLOR, LP_SHADOWCOLOR,
                                   {offsetof(ListData, borderTop), offsetof(ListData, borderBottom),
                                    offsetof(ListData, borderLeft), offsetof(ListData, borderRight)}};

// The library's one row request record.
GETTEXTREQUEST& request();

// Model and layout (ctrlproc.cpp)
void LISTSIZE(HCTL hctl, HWND hwnd);
void LISTBORDERWIDTH(HCTL hctl);
// Fills widths[] from text (at most LIST_TEXT_MAX characters are read).
void PARSECOLUMNWIDTHS(int16_t* widths, const char* text);
void FIREGETTEXT(HCTL hctl, HWND hwnd);
// Cell size of the Picture's grid (0 by 0 when it is no bitmap); the bitmap
// handle in *bitmap when one is wanted.
void picture_cells(HCTL hctl, int16_t* cellWidth, int16_t* cellHeight, HBITMAP* bitmap);

// Painting (paint.cpp)
void LISTPAINT(HWND hwnd, HCTL hctl, HDC hdc);

// Scroll bars and input (input.cpp)
int32_t max_top(const ListData* d);
bool vbar_shown(const ListData* d);
void create_scroll_bars(HCTL hctl, HWND hwnd);
void LISTPLACEVSCROLL(HCTL hctl);
void LISTPLACEHSCROLL(HCTL hctl);
void LISTVSCROLLRANGE(HCTL hctl);
void LISTHSCROLLRANGE(HCTL hctl);
void LISTVSCROLL(HWND hwnd, HCTL hctl, WORD code, int16_t pos);
void LISTHSCROLL(HWND hwnd, HCTL hctl, WORD code, int16_t pos);
void LISTKEYDOWN(HWND hwnd, HCTL hctl, WORD vk);
int LISTHITTEST(const ListData* d, int y);
void on_click(HWND hwnd, HCTL hctl, int y);
void on_drag(HWND hwnd, HCTL hctl, int y);

}  // namespace list
