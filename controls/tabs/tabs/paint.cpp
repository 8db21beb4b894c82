// The page tabs' painting: background, base line, the unselected tabs from
// right to left (each announced with DrawTab), the selected tab last, all
// through an off-screen bitmap.
#include <cstring>

#include <vxdraw.h>
#include <vxreal.h>

#include "tabs.h"

namespace tabs {
namespace {

// Draws the control into a memory bitmap. paint lays down the background and base line, then for
// each visible unselected tab loads default colours, fires DrawTab and calls paint_tab_shape
// followed by paint_tab_caption; the selected tab comes last, with no event. Since a handler can
// change the control in the middle of this, the record pointer is fetched again around each event.
// The order must match hit_test, which gives a point in an overlap to the tab drawn on top.
constexpr COLORREF kGrey = 0x00808080;
constexpr COLORREF kLightGrey = 0x00C0C0C0;
// The share of the indentation by which a caption's rectangle is narrowed on
// each side, summed in extended precision and then truncated.
constexpr double kCaptionInset = 0.7;

// Shared by all instances; it is filled and used within one call, so nothing is carried from one
// caption to the next.
LOGFONT g_selectedFont;  // scratch record for the selected tab's font

inline int16_t c16(int v) { return static_cast<int16_t>(v); }

}  // namespace

// For a tab at 55 with indentation 5, 55 + 1 + 3.5 = 59.5 gives 59; caption_right with width 65
// gets 116.5 and gives 116.
int16_t caption_left(int x, int indentation) {
  return static_cast<int16_t>(vx::rtrunc(x + 1 + indentation * vx::rconst(kCaptionInset)));
}

int16_t caption_right(int x, int width, int indentation) {
  return static_cast<int16_t>(vx::rtrunc(x + width - indentation * vx::rconst(kCaptionInset)));
}

void paint_tab_shape(HCTL hctl, HDC dc, int16_t j) {
  const TabsData* d = data(hctl);
  if (!d) return;
  const int x0 = j * d->distanceApart;
  const int tw = d->tabWidth, ti = d->tabIndentation;
  const int t = d->client.top, b = d->client.bottom;
  const int dd = d->threeD ? 1 : 0;
  const bool top = d->tabStyle == TABS_TOP;
  // j counts places from the left edge, not tabs: with offset 2, place 1 is tab 4.
  const bool selected = d->selectedTab == j + d->offset + 1;

  POINT pts[4];
  // At x0 = 55, width 65, indentation 10 and height 20, a flat bottom tab has the corners (55,0),
  // (120,0), (110,19) and (65,19). In 3D the wide edge moves in one row, leaving the outer row to
  // the base line's second colour.
  if (!top) {
    pts[0] = {c16(x0), c16(t + dd)};
    pts[1] = {c16(x0 + tw), c16(t + dd)};
    pts[2] = {c16(x0 + tw - ti), c16(b - 1)};
    pts[3] = {c16(x0 + ti), c16(b - 1)};
  } else {
    pts[0] = {c16(x0 + ti), c16(t)};
    pts[1] = {c16(x0 + tw - ti), c16(t)};
    pts[2] = {c16(x0 + tw), c16(b - 1 - dd)};
    pts[3] = {c16(x0), c16(b - 1 - dd)};
  }
  Polygon(dc, pts, 4);

  if (d->threeD && selected) {
    {
      vx::Selected white(dc, GetStockObject(WHITE_PEN));
      if (!top) {
        vx::line(dc, x0 + 1, t + 1, x0 + ti + 1, b - 1);
      } else {
        vx::line(dc, x0 + 1, b - 2, x0 + ti + 1, t);
        vx::line(dc, x0 + 2, b - 2, x0 + ti + 2, t);
        vx::line(dc, x0 + ti + 1, t + 1, x0 + tw - ti, t + 1);
      }
    }
    vx::ScopedPen grey(dc, PS_SOLID, 1, kGrey);
    if (!top) {
      vx::line(dc, x0 + ti + 1, b - 2, x0 + tw - ti, b - 2);
      vx::line(dc, x0 + tw - 1, t + 1, x0 + tw - ti - 1, b - 1);
    } else {
      vx::line(dc, x0 + tw - 1, b - 2, x0 + tw - ti - 1, t);
    }
  }

  if (d->selectedStyle == 1 && selected) {
    // An open tab has its wide edge overdrawn in its own fill, so this colour must match the brush
    // that paint selected. In 3D that takes two rows: the outer one and the polygon's edge one row
    // in.
    vx::ScopedPen open(dc, PS_SOLID, 1, d->threeD ? kLightGrey : GETCONTROLCOLOR(hctl, TP_SELECTEDTABCOLOR));
    if (!top) {
      vx::line(dc, x0 + 1, t, x0 + tw, t);
      if (d->threeD) vx::line(dc, x0 + 2, t + 1, x0 + tw - 1, t + 1);
    } else {
      vx::line(dc, x0 + 1, b - 1, x0 + tw, b - 1);
      if (d->threeD) vx::line(dc, x0 + 3, b - 2, x0 + tw - 1, b - 2);
    }
  }
}

int16_t paint_tab_caption(HCTL hctl, HDC dc, int16_t k, bool selected) {
  const TabsData* d = data(hctl);
  if (!d || k < 0) return 0;
  const char* text = d->caption ? HOSTDEREFSTRING(d->caption) : nullptr;
  if (!text) return 0;
  // A copy, since the separator after the entry is overwritten with a null below.
  char caption[TABS_TEXT_MAX + 1];
  const size_t len = strnlen(text, TABS_TEXT_MAX);
  std::memcpy(caption, text, len);
  caption[len] = 0;

  // Entry k of the ";"-separated list.
  char* entry = caption;
  for (int i = 0; i < k; ++i) {
    entry = std::strchr(entry, ';');
    // Tabs beyond the last entry get no caption. In "One;;Three", k = 1 is empty and k = 2 is
    // Three.
    if (!entry) return 0;
    ++entry;
  }
  if (char* end = std::strchr(entry, ';')) *end = 0;
  const int n = static_cast<int>(std::strlen(entry));
  if (n == 0) return 0;

  const int x = (k - d->offset) * d->distanceApart;
  RECT rc = {caption_left(x, d->tabIndentation), d->client.top, caption_right(x, d->tabWidth, d->tabIndentation),
             d->client.bottom};

  HFONT made = 0;
  if (d->font && selected && GetObject(d->font, sizeof g_selectedFont, &g_selectedFont) != 0) {
    g_selectedFont.lfItalic = d->selFontItalic ? 1 : 0;
    g_selectedFont.lfUnderline = d->selFontUnderline ? 1 : 0;
    g_selectedFont.lfStrikeOut = d->selFontStrikeOut ? 1 : 0;
    g_selectedFont.lfWeight = d->selFontBold ? 700 : 400;
    made = CreateFontIndirect(&g_selectedFont);
  }
  vx::Owned selectedFont(dc, made);
  // Only one of the two carries a font: the derived one, or the control's own when none was made.
  vx::Selected font(dc, made ? 0 : d->font);
  DrawText(dc, entry, -1, &rc, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  return static_cast<int16_t>(n);
}

void paint(HWND hwnd, HCTL hctl, HDC hdc) {
  TabsData* d = data(hctl);
  if (!d) return;
  RECT client{};
  GetClientRect(hwnd, &client);
  const int w = client.right, h = client.bottom;
  vx::OffscreenBuffer buf(hdc, w, h);
  const HDC mem = buf.dc();
  vx::fill(mem, 0, 0, w, h, GETCONTROLCOLOR(hctl, TP_BACKCOLOR));

  const RECT r = d->client;
  const int dd = d->threeD ? 1 : 0;
  if (d->baseLine) {
    if (d->tabStyle != TABS_TOP) {
      vx::line(mem, r.left, r.top + dd, r.right, r.top + dd);
      if (d->threeD) {
        vx::ScopedPen grey(mem, PS_SOLID, 1, kGrey);
        vx::line(mem, r.left, r.top, r.right, r.top);
      }
    } else {
      vx::line(mem, r.left, r.bottom - 1 - dd, r.right, r.bottom - 1 - dd);
      if (d->threeD) {
        vx::Selected white(mem, GetStockObject(WHITE_PEN));
        vx::line(mem, r.left, r.bottom - 1, r.right, r.bottom - 1);
      }
    }
  }

  // Keeps the caption text from painting a background box over the tab.
  SetBkMode(mem, TRANSPARENT);
  const int sel = d->selectedTab - d->offset - 1;
  // With 6 tabs and offset 2, j runs from 3 to 0, drawing tabs 6 down to 3.
  for (int j = d->amount - d->offset - 1; j >= 0; --j) {
    d = data(hctl);  // a DrawTab handler may have changed the control
    if (!d) break;
    if (j == sel || r.left + j * d->distanceApart >= r.right) continue;
    // Reset before each event, so a colour set for one tab does not stay on the next.
    d->tabBackColor = d->tabColor;
    d->tabTextColor = d->textColor;
    fire_draw_tab(hctl, static_cast<int16_t>(j + d->offset + 1));
    d = data(hctl);
    if (!d) break;
    vx::ScopedBrush brush(mem, GETCONTROLCOLOR(hctl, TP_TABBACKCOLOR));
    SetTextColor(mem, GETCONTROLCOLOR(hctl, TP_TABTEXTCOLOR));
    paint_tab_shape(hctl, mem, static_cast<int16_t>(j));
    paint_tab_caption(hctl, mem, static_cast<int16_t>(j + d->offset), false);
  }

  d = data(hctl);
  // sel was worked out before the handlers ran, so it is checked against the present amount. A
  // selected tab scrolled off to the left has sel below 0 and is left out.
  if (d && sel >= 0 && sel < d->amount && r.left + sel * d->distanceApart < r.right) {
    vx::ScopedBrush brush(mem, d->threeD ? kLightGrey : GETCONTROLCOLOR(hctl, TP_SELECTEDTABCOLOR));
    paint_tab_shape(hctl, mem, static_cast<int16_t>(sel));
    SetTextColor(mem, GETCONTROLCOLOR(hctl, TP_SELECTEDTEXTCOLOR));
    paint_tab_caption(hctl, mem, static_cast<int16_t>(d->selectedTab - 1), true);
  }
}

}  // namespace tabs
