// The page tabs' control procedure: start values, property setters, the
// caption, the hit test and the two events.
#include <tabchange.h>
#include <vxmodel.h>

#include "tabs.h"

namespace tabs {
namespace {

// Handles the control's messages around one TabsData record. WM_NCCREATE fills it, WM_SIZE
// refreshes the client rectangle that hit_test and painting work from, and property sets go
// through set_property. A click only stores selectedTab and asks for a repaint; paint_message then
// finds it different from reportedTab and fires TabChange, while setting SelectedTab fires at
// once. Cases that break rather than return also pass the message to the host's default procedure.
const vx::TabChangeBinding kTabChange = {offsetof(TabsData, selectedTab), offsetof(TabsData, reportedTab),
                                         TE_TABCHANGE};

// Equal selectedTab and reportedTab keep the first paint from firing TabChange. Tabs 65 wide at
// steps of 55 overlap by 10 pixels.
void start_values(HWND hwnd, TabsData* d) {
  GetClientRect(hwnd, &d->client);
  d->distanceApart = 55;
  d->tabWidth = 65;
  d->tabIndentation = 10;
  d->selectedTab = 1;
  d->reportedTab = 1;
  d->amount = 1;
  d->offset = 0;
  d->tabStyle = TABS_BOTTOM;
  d->selectedStyle = 1;
  d->backColor = 0x00FFFFFF;
  d->tabColor = 0x00FFFFFF;
  d->textColor = 0x00808080;
  d->selectedTabColor = 0x00C0C0C0;
  d->selectedTextColor = 0;
  d->selFontBold = 1;
  d->threeD = 0;
}

void erase(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  TabsData* d = data(hctl);
  const int16_t v = static_cast<int16_t>(LOWORD(lp));
  switch (prop) {
    case TP_AMOUNT:
      // At least one tab remains, and both dependent fields are pulled into range: going from 5 to
      // 3 with offset 4 and tab 5 selected gives offset 2 and tab 3. No event is fired here; the
      // repaint does that when it finds selectedTab changed.
      d->amount = v > 0 ? v : 1;
      if (d->amount <= d->offset) d->offset = static_cast<int16_t>(d->amount - 1);
      if (d->amount <= d->selectedTab) d->selectedTab = d->amount;
      erase(hwnd);
      return 0;
    case TP_TABWIDTH:
      d->tabWidth = v;
      // Twice the indentation may not exceed the width, or the slanted sides would cross: width 15
      // cuts an indentation of 10 to 7.
      if (2 * d->tabIndentation > v) d->tabIndentation = static_cast<int16_t>(v / 2);
      erase(hwnd);
      return 0;
    case TP_TABINDENTATION:
      d->tabIndentation = 2 * v > d->tabWidth ? static_cast<int16_t>(d->tabWidth / 2) : v;
      erase(hwnd);
      return 0;
    case TP_SELECTEDTAB:
      if (v != d->selectedTab) {
        d->selectedTab = v > d->amount ? d->amount : v;
        fire_tab_change(hctl);
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    case TP_OFFSET:
      d->offset = v < d->amount ? v : static_cast<int16_t>(d->amount - 1);
      erase(hwnd);
      return 0;
    // The record is not written here for these; they only ask for a repaint.
    case TP_BACKCOLOR:
    case TP_TABSTYLE:
    case TP_TABCOLOR:
    case TP_DISTANCEAPART:
    case TP_SELECTEDTABCOLOR:
    case TP_SELECTEDTEXTCOLOR:
    case TP_SELECTEDSTYLE:
    case TP_TEXTCOLOR:
    case TP_SELFONTBOLD:
    case TP_SELFONTITALIC:
    case TP_SELFONTSTRIKEOUT:
    case TP_SELFONTUNDERLINE:
    case TP_BASELINE:
    case TP_THREED:
      erase(hwnd);
      return 0;
    default:
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
  }
}

const vx::CaptionBinding kCaption = {offsetof(TabsData, caption), true};

void paint_message(HCTL hctl, HWND hwnd, WPARAM wp) {
  vx::paint_message(hctl, hwnd, wp, [](HCTL c, HWND w, HDC dc) { paint(w, c, dc); });
  // Fetched again because painting fires DrawTab, whose handler can change the control.
  TabsData* d = data(hctl);
  if (d && d->selectedTab != d->reportedTab) fire_tab_change(hctl);
}

}  // namespace

void fire_tab_change(HCTL hctl) { vx::fire_tab_change(kTabChange, hctl); }

void fire_draw_tab(HCTL hctl, int16_t tab) {
  // The parameter array carries addresses, so the number goes out in a local, and whatever a
  // handler writes there is dropped.
  int16_t copy = tab;
  EVENTPARAMS params = {reinterpret_cast<EVENTPARAM>(&copy)};
  HOSTFIREEVENT(hctl, TE_DRAWTAB, params);
}

int16_t hit_test(HCTL hctl, int16_t x, int16_t y) {
  TabsData* d = data(hctl);
  if (!d) return 0;
  const RECT& r = d->client;
  const int h = r.bottom - r.top;
  const int tw = d->tabWidth, ti = d->tabIndentation, da = d->distanceApart;
  // A control of no height has no slant to speak of.
  int inset = h != 0 ? static_cast<int16_t>(y * ti) / h : 0;
  // The inset is how far the slanted side has moved in at y: with h = 20 and an indentation of 10,
  // y = 5 gives 2 for bottom tabs and 10 - 2 = 8 for top tabs, whose narrow edge is uppermost.
  if (d->tabStyle == TABS_TOP) inset = ti - inset;
  auto covers = [&](int xs) { return xs + inset <= x && x <= xs + tw - inset; };

  int16_t hit = 0;
  // The selected tab first: it is drawn over its neighbours. One scrolled off
  // to the left is not drawn and so cannot be hit.
  const int v = d->selectedTab - d->offset;
  if (v >= 1 && covers(r.left + (v - 1) * da)) hit = d->selectedTab;
  // Then from the left: each tab is drawn over the one to its right.
  for (int j = 0; hit == 0 && j <= d->amount - d->offset - 1; ++j) {
    // With 65-wide tabs at steps of 55, x = 60 on the wide edge lies in both of the first two
    // places; the left one is taken and ends the loop.
    const int xs = r.left + j * da;
    if (xs >= r.right) break;
    if (covers(xs)) {
      hit = static_cast<int16_t>(j + d->offset + 1);
      d->selectedTab = hit;
    }
  }
  // Compared with reportedTab, not the former selection, so a nonzero answer means the coming
  // paint has a change to report.
  return d->selectedTab == d->reportedTab ? 0 : hit;
}

}  // namespace tabs

using namespace tabs;

VXAPI LRESULT TABSCTLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  TabsData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  switch (msg) {
    case WM_NCCREATE:
      start_values(hwnd, d);
      break;
    case WM_NCDESTROY:
      // The caption string has to be released while the record holding its handle still exists.
      vx::free_string(hctl, kCaption.offset);
      break;
    case WM_SIZE:
      GetClientRect(hwnd, &d->client);
      break;
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      return vx::caption_reply(kCaption, hctl, hwnd, msg, wp, lp);
    case WM_PAINT:
      paint_message(hctl, hwnd, wp);
      break;
    case WM_ERASEBKGND:
      return vx::erase_background();
    case WM_SETFONT:
    case WM_GETFONT:
      return vx::font_reply(hctl, hwnd, offsetof(TabsData, font), vx::FontRedraw::never, msg, wp, lp);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (hit_test(hctl, static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))))
        InvalidateRect(hwnd, nullptr, FALSE);
      break;
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
    case HM_CHECKPROPERTY:
      return 0;  // no picture properties: every value is accepted here
    case HM_GETPROPERTYTEXT:
    case HM_PROPERTYPOPUP:
      return vx::about_reply(hctl, hwnd, TP_ABOUT, msg, wp, lp);
    default:
      break;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
