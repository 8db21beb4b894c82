// The tab folder (VXFOLD.VBX, class vxFOLD): instance record, property and
// event numbers, the card geometry and the routines the library's files share.
#pragma once

#include <vxcommon.h>

#include <cstddef>
#include <cstdint>

enum FoldProp : WORD {
  FP_BACKCOLOR = 2,
  FP_ENABLED = 15,
  FP_CAPTION = 23,
  FP_ABOUT = 24,
  FP_TABCOLOR = 25,
  FP_TEXTCOLOR = 26,
  FP_UNTABCOLOR = 27,
  FP_UNTEXTCOLOR = 28,
  FP_CUSTOMCOLOR1 = 29,
  FP_CUSTOMCOLOR5 = 33,
  FP_PICTURE = 34,
  FP_PICPOSITION = 35,
  FP_PICCOLS = 36,
  FP_PICROWS = 37,
  FP_SELFONTBOLD = 38,
  FP_SELFONTITALIC = 39,
  FP_SELFONTSTRIKEOUT = 40,
  FP_SELFONTUNDERLINE = 41,
  FP_SELECTEDTAB = 42,
  FP_TABSIDE = 43,
  FP_TABHEIGHT = 44,
  FP_TABWIDTH = 45,
  FP_LEVELS = 46,
  FP_LEVELOFFSET = 47,
  FP_AMOUNT = 48,
  FP_FIXEDSIZE = 49,
  FP_BACKSEQUENCE = 50,
  FP_TEXTSEQUENCE = 51,
  FP_TEXTXOFFSET = 52,
  FP_TEXTYOFFSET = 53,
  FP_PICSEQUENCE = 54,
  FP_PICXOFFSET = 55,
  FP_PICYOFFSET = 56,
  FP_TABBORDER = 57,
  FP_TABLINE = 58,
  FP_DISABLESEQUENCE = 59,
  FP_DISABLECOLOR = 60,
  FP_TEXTANGLE = 61,
  FP_COUNT = 62
};

enum FoldEvent : WORD { FE_CLICK = 0, FE_TABCHANGE = 4, FE_COUNT = 7 };

// Which list GETSEQUENCE reads.
enum FoldSequence : WORD { SEQ_BACK = 0, SEQ_TEXT = 1, SEQ_PIC = 2, SEQ_DISABLE = 3 };

constexpr int FOLD_TEXT_MAX = 127;  // characters of a list string that are read
constexpr int FOLD_MIN_SIZE = 50;   // smallest client width and height

#pragma pack(push, 1)

struct FoldData {
  uint16_t picPosition;  // enumerations: the host writes the low byte
  uint16_t tabSide;
  int16_t levels;
  int16_t levelOffset;
  int16_t amount;
  int16_t tabWidth;
  int16_t tabHeight;
  int16_t selectedTab;
  int16_t reportedTab;   // the SelectedTab that TabChange last reported as new
  int16_t textXOffset;
  int16_t textYOffset;
  int16_t picXOffset;
  int16_t picYOffset;
  uint16_t tabBorder;
  uint16_t textAngle;
  int16_t selFontBold;
  int16_t selFontItalic;
  int16_t selFontStrikeOut;
  int16_t selFontUnderline;
  int16_t hasFocus;
  int16_t fixedSize;
  int16_t tabLine;
  int16_t paintOffscreen;  // the next paint goes through an off-screen bitmap
  HFONT font;              // from WM_SETFONT; never deleted here
  HOSTSTRING caption;
  HOSTSTRING backSequence;
  HOSTSTRING textSequence;
  HOSTSTRING picSequence;
  HOSTSTRING disableSequence;
  uint32_t backColor;
  uint32_t tabColor;
  uint32_t textColor;
  uint32_t unTabColor;
  uint32_t unTextColor;
  uint32_t customColor[5];
  uint32_t disableColor;
  HPIC picture;
  int16_t picRows;
  int16_t picCols;
  int16_t cellWidth;
  int16_t cellHeight;
  int16_t bitmapWidth;
  int16_t bitmapHeight;
};

#pragma pack(pop)

static_assert(offsetof(FoldData, selectedTab) == 14 && offsetof(FoldData, reportedTab) == 16);
static_assert(offsetof(FoldData, tabBorder) == 26 && offsetof(FoldData, hasFocus) == 38);
static_assert(offsetof(FoldData, paintOffscreen) == 44 && offsetof(FoldData, font) == 46);
static_assert(offsetof(FoldData, caption) == 48 && offsetof(FoldData, disableSequence) == 64);
static_assert(offsetof(FoldData, backColor) == 68 && offsetof(FoldData, customColor) == 88);
static_assert(offsetof(FoldData, disableColor) == 108 && offsetof(FoldData, picture) == 112);
static_assert(offsetof(FoldData, picRows) == 114 && offsetof(FoldData, cellWidth) == 118);
static_assert(offsetof(FoldData, bitmapHeight) == 124 && sizeof(FoldData) == 126);

// Exported routines
VXAPI LRESULT FOLDCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);
VXAPI int16_t GETSEQUENCE(HCTL hctl, int16_t n, WORD which);
VXAPI void CHECKSIZE(HWND hwnd);
VXAPI void INVALIDATETABS(HWND hwnd, HCTL hctl);
VXAPI void RECALCPICTURE(HCTL hctl);
VXAPI void CHECKCLICK(HWND hwnd, HCTL hctl, LPARAM point);
VXAPI int16_t CHECKTABS(HCTL hctl, const RECT* card, int16_t level, LPARAM point);
VXAPI void PAINTCTRL(HWND hwnd, HCTL hctl, HDC hdc);
VXAPI void PAINTBORDER(HCTL hctl, HDC hdc, const RECT* card, BOOL front);
VXAPI void PAINTTABS(HCTL hctl, HDC hdc, const RECT* card, int16_t level);
VXAPI void PAINTTOPTAB(HCTL hctl, HDC hdc, BOOL selected, int16_t base, int16_t start, int16_t end, int16_t m,
                       int16_t count, HBRUSH brush, HPEN grey, int16_t level);
VXAPI void PAINTBOTTOMTAB(HCTL hctl, HDC hdc, BOOL selected, int16_t base, int16_t start, int16_t end, int16_t m,
                          int16_t count, HBRUSH brush, HPEN grey, int16_t level);
VXAPI void PAINTLEFTTAB(HCTL hctl, HDC hdc, BOOL selected, int16_t base, int16_t start, int16_t end, int16_t m,
                        int16_t count, HBRUSH brush, HPEN grey, int16_t level);
VXAPI void PAINTRIGHTTAB(HCTL hctl, HDC hdc, BOOL selected, int16_t base, int16_t start, int16_t end, int16_t m,
                         int16_t count, HBRUSH brush, HPEN grey, int16_t level);
VXAPI HBRUSH CSTABBRUSH(int16_t entry, HCTL hctl);
VXAPI void SETSEQTEXTCOLOR(HCTL hctl, HDC hdc, int16_t entry);
VXAPI int16_t TABTEXT(HCTL hctl, HDC hdc, int16_t n, BOOL selected, const RECT* tab);
VXAPI void PAINTCLIP(HCTL hctl, HDC hdc, int16_t cell, const RECT* tab, BOOL selected);

namespace fold {

inline int16_t i16(long v) { return static_cast<int16_t>(v); }

inline FoldData* data(HCTL hctl) { return static_cast<FoldData*>(HOSTDEREFCONTROL(hctl)); }
inline int tab_side(const FoldData* d) { return d->tabSide & 0xFF; }
inline int pic_position(const FoldData* d) { return d->picPosition & 0xFF; }
inline int tab_border(const FoldData* d) { return d->tabBorder & 0xFF; }
inline int text_angle(const FoldData* d) { return d->textAngle & 0xFF; }
inline bool horizontal(const FoldData* d) { return tab_side(d) == 0 || tab_side(d) == 1; }

void fire_tab_change(HCTL hctl);
void FOLDKEYDOWN(HWND hwnd, HCTL hctl, WORD vk);

// Rows of the cards: tabs per full row, and the first tab and tab count of
// the card at a level (1 = back card, Levels = front card).
struct CardRow {
  int16_t per;
  int16_t first;
  int16_t count;
};
CardRow card_row(const FoldData* d, int16_t level);

// Rectangle of card i (0 = back card) in a W by H client area.
RECT card_rect(const FoldData* d, int i, int W, int H);

// Span of tab m of a row of count tabs on a card; false when a fixed-size tab
// passes the card's end edge (neither drawn nor hit).
bool tab_span(const FoldData* d, const RECT& card, int m, int count, int16_t* start, int16_t* end);

// The tab rectangle for a span on a card.
RECT tab_rect(const FoldData* d, const RECT& card, int16_t start, int16_t end);

}  // namespace fold
