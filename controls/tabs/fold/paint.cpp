// The folder's painting: background, cards from back to front with their
// bevel rings, and each card's row of tabs with caption and picture cell.
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include <vxdraw.h>
#include <vxreal.h>

#include "fold.h"

namespace fold {
namespace {

// Draws the whole control from the record in one pass. PAINTCTRL fills the background and then,
// for each card from back to front, fills the card, has PAINTBORDER draw its edge and lets
// PAINTTABS add the tabs, so later cards cover earlier ones. For each tab PAINTTABS takes a span
// from tab_span, chooses a brush, calls the painter for the tab side, and then adds text and
// picture. The order matters: tabs paint over the card edge to join it, and text and picture go
// over the tab.
constexpr COLORREF kGrey = 0x00808080;
constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr COLORREF kBlack = 0x00000000;


// A product of an integer and a real constant, truncated toward zero.
int16_t scaled(int v, double k) { return i16(vx::rmul(v, k)); }

// Leaves the pen selected. GDI does not draw a polyline's last point, so the end coordinates in
// the tab painters lie one pixel beyond the last one coloured.
void polyline(HDC dc, HGDIOBJ pen, std::initializer_list<POINT> pts) {
  SelectObject(dc, pen);
  Polyline(dc, pts.begin(), static_cast<int>(pts.size()));
}

void polygon(HDC dc, std::initializer_list<POINT> pts) { Polygon(dc, pts.begin(), static_cast<int>(pts.size())); }

// FillRect leaves out the right column and the bottom row: a call from y + 1 to y + 3 colours two
// rows, not three.
void fill(HDC dc, int l, int t, int r, int b, HBRUSH brush) {
  RECT rc = {i16(l), i16(t), i16(r), i16(b)};
  FillRect(dc, &rc, brush);
}

POINT P(int x, int y) { return POINT{i16(x), i16(y)}; }

// The parameters every tab painter takes, and what they derive from them.
struct Tab {
  HDC dc;
  bool selected;
  // b is the card's black edge line, s0 and s1 the first and last pixel along it, and D how far
  // the tab stands out from it.
  int b, s0, s1, D;
  bool first;       // m = 0
  bool closesRow;   // the card's last tab, spread over the card
  bool joined;      // an unselected tab joined to its back card
  bool raised;      // TabBorder Raised
  HBRUSH brush;
  HPEN grey;
};

// On failure *t is not written and the caller must return. Otherwise the brush and the black pen
// stay selected, so the caller's Polygon fills and outlines the tab with them. closesRow needs
// FixedSize off, because a fixed row can end short of the card's corner.
bool make_tab(HCTL hctl, HDC dc, BOOL selected, int16_t base, int16_t start, int16_t end, int16_t m, int16_t count,
              HBRUSH brush, HPEN grey, int16_t level, bool vertical, Tab* t) {
  const FoldData* d = data(hctl);
  if (!d || !dc) return false;
  *t = Tab{dc,
           selected != 0,
           base,
           start,
           end,
           vertical ? d->tabWidth : d->tabHeight,
           m == 0,
           m + 1 == count && !d->fixedSize,
           !d->tabLine && level != d->levels,
           tab_border(d) == 1,
           brush,
           grey};
  SelectObject(dc, brush);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  return true;
}

// Cuts entry n, numbered from 1, out of the caption at semicolons: "One;Two;;Four" gives "Two" for
// 2 and an empty string for 3 or 5. FOLD_TEXT_MAX applies to the whole caption, so entries beyond
// it come out cut or empty.
std::string caption_entry(const FoldData* d, int16_t n) {
  const char* text = d->caption ? HOSTDEREFSTRING(d->caption) : nullptr;
  if (!text || n < 1) return {};
  const size_t len = strnlen(text, FOLD_TEXT_MAX);
  int k = 1;
  std::string out;
  for (size_t i = 0; i < len && k <= n; ++i) {
    if (text[i] == ';')
      ++k;
    else if (k == n)
      out += text[i];
  }
  return out;
}

}  // namespace
}  // namespace fold

using namespace fold;

// Draws a tab standing on the card's top edge. A selected tab reaches down to y + 2, over the
// black edge and both bevel lines of the front card, so the two look like one surface. With y 60
// and D 30 the tab's top is at row 30 and the cut corners run from row 35 to row 30.
VXAPI void PAINTTOPTAB(HCTL hctl, HDC dc, BOOL selected, int16_t base, int16_t start, int16_t end, int16_t m,
                       int16_t count, HBRUSH brush, HPEN grey, int16_t level) {
  Tab t;
  if (!make_tab(hctl, dc, selected, base, start, end, m, count, brush, grey, level, false, &t)) return;
  const int x0 = t.s0, x1 = t.s1, y = t.b, D = t.D;
  HGDIOBJ white = GetStockObject(WHITE_PEN);
  if (t.selected) {
    polygon(dc, {P(x0, y + 2), P(x0, y - D + 5), P(x0 + 5, y - D), P(x1 - 5, y - D), P(x1, y - D + 5), P(x1, y + 2),
                 P(x0, y + 2)});
    // Covers the polygon's black closing line at y + 2, which would separate tab and card.
    fill(dc, x0, y + 1, x1, y + 3, brush);
    polyline(dc, grey, {P(x1 - 1, y + 2), P(x1 - 1, y - D + 5), P(x1 - 5, y - D + 1)});
    polyline(dc, grey, {P(x1 - 2, y + 2), P(x1 - 2, y - D + 5), P(x1 - 5, y - D + 2)});
    polyline(dc, white, {P(x0 + 1, y + 2), P(x0 + 1, y - D + 5), P(x0 + 5, y - D + 1), P(x1 - 4, y - D + 1)});
    polyline(dc, white, {P(x0 + 2, y + 2), P(x0 + 2, y - D + 5), P(x0 + 5, y - D + 2), P(x1 - 4, y - D + 2)});
    // At the card's own corner the black outline runs on; beside another tab the white bevel of
    // the card's top runs up to the selected tab.
    const COLORREF left = t.first ? kBlack : kWhite, right = t.closesRow ? kBlack : kWhite;
    SetPixel(dc, x0, y + 1, left);
    SetPixel(dc, x0, y + 2, left);
    SetPixel(dc, x1, y + 1, right);
    SetPixel(dc, x1, y + 2, right);
    SetPixel(dc, x1 - 1, y + 2, t.closesRow ? kGrey : kWhite);
    return;
  }
  polygon(dc, {P(x0, y), P(x0, y - D + 5), P(x0 + 5, y - D), P(x1 - 5, y - D), P(x1, y - D + 5), P(x1, y), P(x0, y)});
  if (t.joined) {
    // A back card has at most one bevel line, so two rows are enough: the black edge at y and the
    // line at y + 1.
    fill(dc, x0 + 1, y, x1, y + 2, brush);
    if (t.raised) {
      SetPixel(dc, x0 + 1, y, kWhite);
      SetPixel(dc, x0 + 1, y + 1, kWhite);
      SetPixel(dc, x1 - 1, y, kGrey);
      SetPixel(dc, x1 - 1, y + 1, kGrey);
    }
  }
  if (t.raised) {
    polyline(dc, grey, {P(x1 - 1, y - 1), P(x1 - 1, y - D + 5), P(x1 - 5, y - D + 1)});
    polyline(dc, white, {P(x0 + 1, y - 1), P(x0 + 1, y - D + 5), P(x0 + 5, y - D + 1), P(x1 - 4, y - D + 1)});
  }
}

// Mirror of the top tab around the card's lower edge. The light still comes from the upper left,
// so white keeps to the left side and grey runs along the right side and the outer bottom.
VXAPI void PAINTBOTTOMTAB(HCTL hctl, HDC dc, BOOL selected, int16_t base, int16_t start, int16_t end, int16_t m,
                          int16_t count, HBRUSH brush, HPEN grey, int16_t level) {
  Tab t;
  if (!make_tab(hctl, dc, selected, base, start, end, m, count, brush, grey, level, false, &t)) return;
  const int s0 = t.s0, s1 = t.s1, b = t.b, D = t.D;
  HGDIOBJ white = GetStockObject(WHITE_PEN);
  if (t.selected) {
    polygon(dc, {P(s0, b - 2), P(s0, b + D - 5), P(s0 + 5, b + D), P(s1 - 5, b + D), P(s1, b + D - 5), P(s1, b - 2),
                 P(s0, b - 2)});
    fill(dc, s0 + 1, b - 2, s1, b + 1, brush);
    polyline(dc, white, {P(s0 + 1, b - 2), P(s0 + 1, b + D - 5), P(s0 + 5, b + D - 1)});
    polyline(dc, white, {P(s0 + 2, b - 2), P(s0 + 2, b + D - 5), P(s0 + 5, b + D - 2)});
    polyline(dc, grey, {P(s1 - 1, b - 2), P(s1 - 1, b + D - 5), P(s1 - 5, b + D - 1), P(s0 + 4, b + D - 1)});
    polyline(dc, grey, {P(s1 - 2, b - 2), P(s1 - 2, b + D - 5), P(s1 - 5, b + D - 2), P(s0 + 4, b + D - 2)});
    // The card's bottom bevel is grey, so grey continues it beside a neighbour where the top tab
    // uses white.
    const COLORREF left = t.first ? kBlack : kGrey, right = t.closesRow ? kBlack : kGrey;
    SetPixel(dc, s0, b - 1, left);
    SetPixel(dc, s0, b - 2, left);
    SetPixel(dc, s1, b - 1, right);
    SetPixel(dc, s1, b - 2, right);
    SetPixel(dc, s0 + 1, b - 2, t.first ? kWhite : kGrey);
    return;
  }
  polygon(dc, {P(s0, b), P(s0, b + D - 5), P(s0 + 5, b + D), P(s1 - 5, b + D), P(s1, b + D - 5), P(s1, b), P(s0, b)});
  if (t.joined) {
    fill(dc, s0 + 1, b - 1, s1, b + 1, brush);
    if (t.raised) {
      SetPixel(dc, s0 + 1, b - 1, kWhite);
      SetPixel(dc, s0 + 1, b, kWhite);
      SetPixel(dc, s1 - 1, b - 1, kGrey);
      SetPixel(dc, s1 - 1, b, kGrey);
    }
  }
  if (t.raised) {
    polyline(dc, white, {P(s0 + 1, b + 1), P(s0 + 1, b + D - 5), P(s0 + 5, b + D - 1)});
    polyline(dc, grey, {P(s1 - 1, b + 1), P(s1 - 1, b + D - 5), P(s1 - 5, b + D - 1), P(s0 + 4, b + D - 1)});
  }
}

// The top tab's drawing with rows and columns exchanged: the depth D is TabWidth and the span runs
// downward. White takes the upper side and the outer left edge, grey the lower side.
VXAPI void PAINTLEFTTAB(HCTL hctl, HDC dc, BOOL selected, int16_t base, int16_t start, int16_t end, int16_t m,
                        int16_t count, HBRUSH brush, HPEN grey, int16_t level) {
  Tab t;
  if (!make_tab(hctl, dc, selected, base, start, end, m, count, brush, grey, level, true, &t)) return;
  const int s0 = t.s0, s1 = t.s1, b = t.b, D = t.D;
  HGDIOBJ white = GetStockObject(WHITE_PEN);
  if (t.selected) {
    polygon(dc, {P(b + 2, s0), P(b - D + 5, s0), P(b - D, s0 + 5), P(b - D, s1 - 5), P(b - D + 5, s1), P(b + 2, s1),
                 P(b + 2, s0)});
    // The joining fill covers the card's two bevel columns under the tab, as
    // on the other sides.
    fill(dc, b + 1, s0, b + 3, s1, brush);
    polyline(dc, grey, {P(b + 2, s1 - 1), P(b - D + 5, s1 - 1), P(b - D + 1, s1 - 5)});
    polyline(dc, grey, {P(b + 2, s1 - 2), P(b - D + 5, s1 - 2), P(b - D + 1, s1 - 5)});
    polyline(dc, white, {P(b + 2, s0 + 1), P(b - D + 5, s0 + 1), P(b - D + 1, s0 + 5), P(b - D + 1, s1 - 4)});
    polyline(dc, white, {P(b + 2, s0 + 2), P(b - D + 5, s0 + 2), P(b - D + 2, s0 + 5), P(b - D + 2, s1 - 4)});
    const COLORREF top = t.first ? kBlack : kWhite, bottom = t.closesRow ? kBlack : kWhite;
    SetPixel(dc, b + 1, s0, top);
    SetPixel(dc, b + 2, s0, top);
    SetPixel(dc, b + 1, s1, bottom);
    SetPixel(dc, b + 2, s1, bottom);
    SetPixel(dc, b + 2, s1 - 1, t.closesRow ? kGrey : kWhite);
    return;
  }
  polygon(dc, {P(b, s0), P(b - D + 5, s0), P(b - D, s0 + 5), P(b - D, s1 - 5), P(b - D + 5, s1), P(b, s1), P(b, s0)});
  if (t.joined) {
    fill(dc, b, s0 + 1, b + 2, s1, brush);
    if (t.raised) {
      SetPixel(dc, b, s0 + 1, kWhite);
      SetPixel(dc, b + 1, s0 + 1, kWhite);
      SetPixel(dc, b, s1 - 1, kGrey);
      SetPixel(dc, b + 1, s1 - 1, kGrey);
    }
  }
  if (t.raised) {
    polyline(dc, grey, {P(b - 1, s1 - 1), P(b - D + 5, s1 - 1), P(b - D + 1, s1 - 5)});
    polyline(dc, white, {P(b - 1, s0 + 1), P(b - D + 5, s0 + 1), P(b - D + 1, s0 + 5), P(b - D + 1, s1 - 4)});
  }
}

// Mirror of the left tab. The outer edge faces right, away from the light, so it is grey, and
// white remains on the upper side.
VXAPI void PAINTRIGHTTAB(HCTL hctl, HDC dc, BOOL selected, int16_t base, int16_t start, int16_t end, int16_t m,
                         int16_t count, HBRUSH brush, HPEN grey, int16_t level) {
  Tab t;
  if (!make_tab(hctl, dc, selected, base, start, end, m, count, brush, grey, level, true, &t)) return;
  const int s0 = t.s0, s1 = t.s1, b = t.b, D = t.D;
  HGDIOBJ white = GetStockObject(WHITE_PEN);
  if (t.selected) {
    polygon(dc, {P(b - 2, s0), P(b + D - 5, s0), P(b + D, s0 + 5), P(b + D, s1 - 5), P(b + D - 5, s1), P(b - 2, s1),
                 P(b - 2, s0)});
    fill(dc, b - 3, s0 + 2, b - 1, s1 - 2, brush);
    polyline(dc, grey, {P(b - 2, s1 - 1), P(b + D - 5, s1 - 1), P(b + D - 1, s1 - 5), P(b + D - 1, s0 + 4)});
    polyline(dc, grey, {P(b - 2, s1 - 2), P(b + D - 5, s1 - 2), P(b + D - 2, s1 - 5), P(b + D - 2, s0 + 4)});
    polyline(dc, white, {P(b - 2, s0 + 1), P(b + D - 5, s0 + 1), P(b + D - 1, s0 + 5)});
    polyline(dc, white, {P(b - 2, s0 + 2), P(b + D - 5, s0 + 2), P(b + D - 2, s0 + 5)});
    const COLORREF top = t.first ? kBlack : kGrey, bottom = t.closesRow ? kBlack : kGrey;
    SetPixel(dc, b - 1, s0, top);
    SetPixel(dc, b - 2, s0, top);
    SetPixel(dc, b - 1, s1, bottom);
    SetPixel(dc, b - 2, s1, bottom);
    SetPixel(dc, b - 2, s0 + 1, t.first ? kWhite : kGrey);
    return;
  }
  polygon(dc, {P(b, s0), P(b + D - 5, s0), P(b + D, s0 + 5), P(b + D, s1 - 5), P(b + D - 5, s1), P(b, s1), P(b, s0)});
  if (t.joined) {
    fill(dc, b - 1, s0 + 1, b + 1, s1, brush);
    if (t.raised) {
      SetPixel(dc, b, s0 + 1, kWhite);
      SetPixel(dc, b - 1, s0 + 1, kWhite);
      SetPixel(dc, b, s1 - 1, kGrey);
      SetPixel(dc, b - 1, s1 - 1, kGrey);
    }
  }
  if (t.raised) {
    polyline(dc, grey, {P(b + 1, s1 - 1), P(b + D - 5, s1 - 1), P(b + D - 1, s1 - 5), P(b + D - 1, s0 + 4)});
    polyline(dc, white, {P(b + 1, s0 + 1), P(b + D - 5, s0 + 1), P(b + D - 1, s0 + 5)});
  }
}

// The caller owns the new brush and must delete it after taking it out of the device context.
// Numbers outside 1 to 4 lead to CustomColor5, so PAINTTABS checks for 1 to 5 before it calls.
VXAPI HBRUSH CSTABBRUSH(int16_t entry, HCTL hctl) {
  const WORD prop = entry >= 1 && entry <= 4 ? static_cast<WORD>(FP_CUSTOMCOLOR1 + entry - 1) : WORD{FP_CUSTOMCOLOR5};
  return CreateSolidBrush(GETCONTROLCOLOR(hctl, prop));
}

// Entry 0, which GETSEQUENCE also gives for a missing one, selects UnTextColor; 2 selects
// CustomColor2.
VXAPI void SETSEQTEXTCOLOR(HCTL hctl, HDC hdc, int16_t entry) {
  const WORD prop = entry >= 1 && entry <= 5 ? static_cast<WORD>(FP_CUSTOMCOLOR1 + entry - 1) : WORD{FP_UNTEXTCOLOR};
  SetTextColor(hdc, GETCONTROLCOLOR(hctl, prop));
}

// Writes caption entry n into the tab and returns its length, or 0 when there is nothing to draw.
// Unrotated text goes through DrawText with centring flags, while for rotated text the starting
// point is computed here and passed to TextOut.
VXAPI int16_t TABTEXT(HCTL hctl, HDC hdc, int16_t n, BOOL selected, const RECT* tab) {
  FoldData* d = data(hctl);
  if (!d || !hdc || !tab) return 0;
  const int angles[4] = {0, 90, 180, 270};
  const int a = angles[text_angle(d) <= 3 ? text_angle(d) : 0];
  const std::string entry = caption_entry(d, n);
  if (entry.empty()) return 0;

  HFONT created = 0;
  int height = 0;  // the font height the rotated placement uses
  LOGFONT lf{};
  if (d->font && GetObject(d->font, sizeof lf, &lf)) {
    // Selected text takes weight, italics, underline and strikeout from the selFont fields,
    // replacing what the font had; other tabs keep the font's own style.
    if (selected) {
      lf.lfItalic = static_cast<BYTE>(d->selFontItalic != 0);
      lf.lfUnderline = static_cast<BYTE>(d->selFontUnderline != 0);
      lf.lfStrikeOut = static_cast<BYTE>(d->selFontStrikeOut != 0);
      lf.lfWeight = d->selFontBold ? 700 : 400;
    }
    // GDI takes tenths of a degree, so 90 becomes 900.
    lf.lfEscapement = static_cast<int16_t>(a * 10);
    created = CreateFontIndirect(&lf);
    height = lf.lfHeight;
  } else {
    // No font of its own: the placement uses the character height of the
    // device context's font, given as a font's height is (negative).
    TEXTMETRIC tm{};
    if (GetTextMetrics(hdc, &tm)) height = -(tm.tmHeight - tm.tmInternalLeading);
  }
  const vx::Owned font(hdc, created);

  RECT rc = *tab;
  OffsetRect(&rc, d->textXOffset, d->textYOffset);
  // With a picture position set, three tenths of the tab are kept for the picture: at position 3 a
  // tab 100 wide leaves the right 70 for text.
  const int16_t w3 = scaled(tab->right - tab->left, 0.3), h3 = scaled(tab->bottom - tab->top, 0.3);
  switch (pic_position(d)) {
    case 1: rc.top = i16(rc.top + h3); break;
    case 2: rc.bottom = i16(rc.bottom - h3); break;
    case 3: rc.left = i16(rc.left + w3); break;
    case 4: rc.right = i16(rc.right - w3); break;
    default: break;
  }
  const int mx = rc.left + (rc.right - rc.left) / 2, my = rc.top + (rc.bottom - rc.top) / 2;
  if (a == 0) {
    DrawText(hdc, entry.c_str(), -1, &rc, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  } else {
    const int half = LOWORD(GetTextExtent(hdc, entry.c_str(), static_cast<int>(entry.size()))) / 2;
    const vx::real r = vx::rradians(a);
    const long P = vx::rcos(half, r), Q = vx::rsin(half, r);
    const long U = vx::rsin(height, r), V = vx::rcos(height, r);
    // Steps back half the width along the writing direction and half the height across it. At 90
    // degrees with half 20 and height -12, P and V are 0, Q is 20 and U is -12, so the text starts
    // at mx - 6, my + 20 and runs upward.
    TextOut(hdc, i16(mx - P + U / 2), i16(my + Q + V / 2), entry.c_str(), static_cast<int>(entry.size()));
  }

  d = data(hctl);
  if (d && d->hasFocus && selected) {
    // DrawText does not show a single '&' but underlines the next character, so the width is
    // measured without it.
    std::string plain;
    for (size_t i = 0; i < entry.size() && i < 512; ++i)
      if (entry[i] != '&') plain += entry[i];
    const DWORD ext = GetTextExtent(hdc, plain.c_str(), static_cast<int>(plain.size()));
    const int cx = LOWORD(ext), cy = HIWORD(ext);
    RECT focus;
    // At 0 and 180 degrees the text width lies along x; at 90 and 270 the two extents change
    // places. Width 40 and height 12 at angle 0 give a frame of 44 by 14.
    if (a == 0 || a == 180) {
      focus.left = i16(mx - (cx + 4) / 2);
      focus.top = i16(my - (cy + 2) / 2 - 1);
      focus.right = i16(focus.left + cx + 4);
      focus.bottom = i16(focus.top + cy + 2);
    } else {
      focus.left = i16(mx - (cy + 2) / 2 - 1);
      focus.top = i16(my - (cx + 4) / 2);
      focus.right = i16(focus.left + cy + 2);
      focus.bottom = i16(focus.top + cx + 6);
    }
    DrawFocusRect(hdc, &focus);
  }

  return i16(static_cast<long>(entry.size()));
}

// Centres one cell of the picture grid at a quarter or three quarters of the tab's height or
// width, by PicPosition. A tab 40 high with a cell 16 high puts it 2 below the top at position 1
// and 22 below it at position 2, before the offsets. Without a position, a matching cell or a
// bitmap nothing is drawn.
VXAPI void PAINTCLIP(HCTL hctl, HDC hdc, int16_t cell, const RECT* tab, BOOL selected) {
  const FoldData* d = data(hctl);
  if (!d || !hdc || !tab) return;
  const int w = tab->right - tab->left, h = tab->bottom - tab->top;
  const int cw = d->cellWidth, ch = d->cellHeight;
  int x, y;
  switch (pic_position(d)) {
    case 1: x = tab->left + w / 2 - cw / 2, y = tab->top + h / 4 - ch / 2; break;
    case 2: x = tab->left + w / 2 - cw / 2, y = tab->top + scaled(h, 0.75) - ch / 2; break;
    case 3: x = tab->left + w / 4 - cw / 2, y = tab->top + h / 2 - ch / 2; break;
    case 4: x = tab->left + scaled(w, 0.75) - cw / 2, y = tab->top + h / 2 - ch / 2; break;
    default: return;
  }
  x += d->picXOffset;
  y += d->picYOffset;
  // The picture of the selected tab moves one pixel towards the card, whichever side the tabs are
  // on.
  if (selected) {
    switch (tab_side(d)) {
      case 0: ++y; break;
      case 1: --y; break;
      case 2: ++x; break;
      case 3: --x; break;
      default: break;
    }
  }
  POINT origin;
  if (!vx::picture_cell_origin(cell, d->picCols, d->picRows, i16(cw), i16(ch), &origin)) return;
  const HPIC pic = d->picture;
  if (!pic) return;
  PICTUREINFO info;
  vx::read_picture(pic, &info);
  if (info.type != PICTYPE_BITMAP || !info.handle) return;
  vx::blit_bitmap(hdc, info.handle, i16(x), i16(y), i16(cw), i16(ch), origin.x, origin.y);
}

// Paints the row of one card, which must already be filled and bordered. Brushes shared by the row
// are made once; a brush from CSTABBRUSH lives for one tab.
VXAPI void PAINTTABS(HCTL hctl, HDC hdc, const RECT* card, int16_t level) {
  FoldData* d = data(hctl);
  if (!d || !hdc || !card) return;
  HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(BLACK_PEN));
  HGDIOBJ oldBrush = SelectObject(hdc, GetStockObject(WHITE_BRUSH));
  HPEN grey = CreatePen(PS_SOLID, 1, kGrey);
  HBRUSH unTab = CreateSolidBrush(GETCONTROLCOLOR(hctl, FP_UNTABCOLOR));
  HBRUSH tabBrush = CreateSolidBrush(GETCONTROLCOLOR(hctl, FP_TABCOLOR));
  SelectObject(hdc, tabBrush);

  d = data(hctl);
  const CardRow row = card_row(d, level);
  const int side = tab_side(d);
  for (int m = 0; m < row.count; ++m) {
    d = data(hctl);
    int16_t start, end;
    if (!tab_span(d, *card, m, row.count, &start, &end)) continue;
    const int16_t n = i16(row.first + m);
    const bool selected = level == d->levels && n == d->selectedTab;
    HBRUSH brush = unTab, own = 0;
    if (selected) {
      brush = tabBrush;
    } else {
      const int16_t back = GETSEQUENCE(hctl, n, SEQ_BACK);
      if (back >= 1 && back <= 5) brush = own = CSTABBRUSH(back, hctl);
    }
    int16_t base;
    switch (side) {
      default:
      case 0:
        base = card->top;
        PAINTTOPTAB(hctl, hdc, selected, base, start, end, i16(m), row.count, brush, grey, level);
        break;
      case 1:
        // A RECT ends one past the last pixel, and PAINTBORDER draws the lower edge at bottom - 1.
        base = i16(card->bottom - 1);
        PAINTBOTTOMTAB(hctl, hdc, selected, base, start, end, i16(m), row.count, brush, grey, level);
        break;
      case 2:
        base = card->left;
        PAINTLEFTTAB(hctl, hdc, selected, base, start, end, i16(m), row.count, brush, grey, level);
        break;
      case 3:
        base = i16(card->right - 1);
        PAINTRIGHTTAB(hctl, hdc, selected, base, start, end, i16(m), row.count, brush, grey, level);
        break;
    }
    if (own) {
      // A brush must not be deleted while it is selected, so a stock brush takes its place first.
      SelectObject(hdc, GetStockObject(WHITE_BRUSH));
      DeleteObject(own);
    }
    // The order sets the priority: a selected tab uses TextColor even when the list disables it,
    // and a disabled one ignores its text entry.
    if (selected)
      SetTextColor(hdc, GETCONTROLCOLOR(hctl, FP_TEXTCOLOR));
    else if (GETSEQUENCE(hctl, n, SEQ_DISABLE) != 0)
      SetTextColor(hdc, GETCONTROLCOLOR(hctl, FP_DISABLECOLOR));
    else
      SETSEQTEXTCOLOR(hctl, hdc, GETSEQUENCE(hctl, n, SEQ_TEXT));
    d = data(hctl);
    const RECT tr = tab_rect(d, *card, start, end);
    TABTEXT(hctl, hdc, n, selected, &tr);
    d = data(hctl);
    if (pic_position(d) != 0) {
      const int16_t k = GETSEQUENCE(hctl, n, SEQ_PIC);
      d = data(hctl);
      // Cell numbers run from 1 to rows times columns; with 2 rows of 3, an entry of 7 draws
      // nothing.
      if (k > 0 && static_cast<int32_t>(d->picRows) * d->picCols >= k) PAINTCLIP(hctl, hdc, k, &tr, selected);
    }
  }

  SelectObject(hdc, GetStockObject(WHITE_BRUSH));
  SelectObject(hdc, oldPen);
  if (oldBrush) SelectObject(hdc, oldBrush);
  DeleteObject(unTab);
  DeleteObject(tabBrush);
  DeleteObject(grey);
}

VXAPI void PAINTBORDER(HCTL hctl, HDC hdc, const RECT* card, BOOL front) {
  const FoldData* d = data(hctl);
  if (!d || !hdc || !card) return;
  const int l = card->left, t = card->top, r = card->right, b = card->bottom;
  HPEN grey = CreatePen(PS_SOLID, 1, kGrey);
  HGDIOBJ white = GetStockObject(WHITE_PEN);
  HGDIOBJ old = SelectObject(hdc, GetStockObject(BLACK_PEN));
  polyline(hdc, GetStockObject(BLACK_PEN), {P(l, t), P(r - 1, t), P(r - 1, b - 1), P(l, b - 1), P(l, t)});
  // The front card gets two bevel lines whatever TabBorder says; a back card gets one when
  // TabBorder is Raised. The tab painters count on this when they cover the edge.
  const int rings = front ? 2 : tab_border(d) == 1 ? 1 : 0;
  for (int k = 1; k <= rings; ++k) {
    // Each line leaves out its last point, where the other colour begins, so white and grey share
    // no corner pixel.
    polyline(hdc, white, {P(l + k, b - k - 1), P(l + k, t + k), P(r - k - 1, t + k)});
    polyline(hdc, grey, {P(r - k - 1, t + k), P(r - k - 1, b - k - 1), P(l + k, b - k - 1)});
  }
  SelectObject(hdc, old);
  DeleteObject(grey);
}

VXAPI void PAINTCTRL(HWND hwnd, HCTL hctl, HDC hdc) {
  FoldData* d = data(hctl);
  RECT client{};
  if (!d || !hdc || !IsWindow(hwnd)) return;
  GetClientRect(hwnd, &client);
  const int W = client.right, H = client.bottom;
  {
    // Off-screen only when asked; without the bitmap straight into the window.
    vx::OffscreenBuffer buf(hdc, d->paintOffscreen ? i16(W) : 0, d->paintOffscreen ? i16(H) : 0);
    const HDC target = buf.dc();
    SetBkMode(target, TRANSPARENT);
    vx::fill(target, client, GETCONTROLCOLOR(hctl, FP_BACKCOLOR));
    d = data(hctl);
    const int levels = d->levels;
    for (int i = 0; i < levels; ++i) {
      d = data(hctl);
      const RECT card = card_rect(d, i, W, H);
      vx::ScopedBrush tabBrush(target, GETCONTROLCOLOR(hctl, FP_TABCOLOR));
      FillRect(target, &card, static_cast<HBRUSH>(tabBrush.get()));
      PAINTBORDER(hctl, target, &card, i + 1 == levels);
      PAINTTABS(hctl, target, &card, i16(i + 1));
    }
  }
  // The request holds for one paint; code that wants the next one buffered must set it again.
  if ((d = data(hctl))) d->paintOffscreen = 0;
}
