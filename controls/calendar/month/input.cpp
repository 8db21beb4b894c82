// The month day-timer's input: the cell geometry and hit test, clicks and
// Shift+clicks, the title buttons, hover tracking, keys, and the drop target
// through the host's drag messages and through the drag properties.
#include <vxdraw.h>

#include "month.h"

namespace month {

// Turns mouse, key and drag messages into date changes, events and drop feedback. input_message
// picks the handler, and hit_test turns a client point into a day number, with 0 for no day, from
// the cell sizes geometry computes. A click stores the new date, renews the selection, fires the
// event and repaints the dates; a point on no day may go on to the title buttons. Hover and drag
// remember the last day in hoverDay and dragOverDay and act only when it changes. A dragOverDay of
// -1 means no drag, 0 a drag over no day.
Geometry geometry(const RECT& rc, const MONTHCTL& d) {
  Geometry g;
  // The cast applies to the difference and the division follows. A client area of 214 by 164 gives
  // cells of 30 by 20 and a left margin of (214 - 210) / 2 = 2.
  g.w = static_cast<int16_t>(rc.right - rc.left - 4) / 7;
  g.h = static_cast<int16_t>(rc.bottom - rc.top - 4) / 8;
  g.x0 = static_cast<int16_t>(rc.right - 7 * g.w) / 2;
  // With grid lines, neighbouring cells share the line between them, so each rectangle is one
  // pixel larger.
  g.e = d.dateBorder == 0 ? 1 : 0;
  return g;
}

RECT cell_rect(const Geometry& g, const RECT& rc, int row, int column) {
  const int left = rc.left + g.x0 + column * g.w, top = rc.top + row * g.h;
  return vx::rect(left, top, left + g.w + g.e, top + g.h + g.e);
}

// Finds the cell of a day without walking the grid. A day outside the month gives false and leaves
// *cell as it was.
bool day_cell(const MONTHCTL& d, const RECT& rc, int day, RECT* cell) {
  const vx::DayGrid grid = vx::day_grid(d.month, d.year, static_cast<int16_t>(d.dayFirst));
  const int k = grid.first + day - 1;
  if (day < 1 || k > grid.last) return false;
  // k counts the date cells from 1, and 13 skips the title and day-name rows: k = 1 gives row 2,
  // column 0; k = 7 gives row 2, column 6; k = 8 gives row 3, column 0.
  const int row = (k + 13) / 7, column = (k + 13) % 7;
  *cell = cell_rect(geometry(rc, d), rc, row, column);
  return true;
}

int16_t hit_test(HWND hwnd, HCTL hctl, LPARAM point) {
  RECT rc{};
  GetClientRect(hwnd, &rc);
  const MONTHCTL* d = data(hctl);
  if (!d) return 0;
  // The halves of the point are signed: left of or above the window they are negative and would
  // otherwise become large positive numbers.
  const POINT pt = vx::pt(static_cast<int16_t>(LOWORD(point)), static_cast<int16_t>(HIWORD(point)));
  const Geometry g = geometry(rc, *d);
  return vx::find_day(vx::day_grid(d->month, d->year, static_cast<int16_t>(d->dayFirst)), [&](int row, int column, int) {
    const RECT cell = cell_rect(g, rc, row, column);
    // PtInRect leaves out the right and bottom edge. Where cells share a grid line, the one
    // visited first gets the point.
    return PtInRect(&cell, pt) != 0;
  });
}

void invalidate_dates(HWND hwnd) {
  RECT rc{};
  GetClientRect(hwnd, &rc);
  // Skips the title and day-name rows. The height formula must match geometry: for 164 pixels, a
  // cell height of 20 puts the top at 40.
  rc.top = static_cast<int16_t>(rc.top + 2 * (static_cast<int16_t>(rc.bottom - rc.top - 4) / 8));
  InvalidateRect(hwnd, &rc, FALSE);
}

void fire_date_over(HCTL hctl, int16_t day) {
  int16_t nDay = day;
  EVENTPARAMS params = {reinterpret_cast<EVENTPARAM>(&nDay)};
  HOSTFIREEVENT(hctl, ME_DATEOVER, params);
}

void fire_drop_date(HCTL hctl, int16_t day, int16_t source) {
  int16_t nDay = day, nSource = source;
  // The source comes first in the array and the day second, the reverse of the function's
  // arguments.
  EVENTPARAMS params = {reinterpret_cast<EVENTPARAM>(&nSource), reinterpret_cast<EVENTPARAM>(&nDay)};
  HOSTFIREEVENT(hctl, ME_DROPDATE, params);
}

// Clears the drag state without drawing; end_drag is the variant that also updates the screen.
void remove_drag(HCTL hctl) {
  MONTHCTL* d = data(hctl);
  if (!d) return;
  d->dragOverDay = -1;
  for (int16_t& v : d->dragRect) v = 0;
}

void title_click(HWND hwnd, HCTL hctl, LPARAM point) {
  RECT rc{};
  GetClientRect(hwnd, &rc);
  const MONTHCTL* d = data(hctl);
  if (!d) return;
  const Geometry g = geometry(rc, *d);
  // For a cell height of 28, top and bottom start at 5 and 26, the inset is 21 / 8 + 2 = 4, and
  // the buttons run from 9 to 22 with a width of 13 / 2 - 1 = 5.
  int top = 5, bottom = g.h - 2;
  const int inset = (bottom - top) / 8 + 2;
  top += inset;
  bottom -= inset;
  const int s = (bottom - top) / 2 - 1;
  struct Part {
    int left, right;
    WORD previous, next;
  };
  const Part full[] = {{g.x0, g.x0 + 7 * g.w, vx::CA_PREVIOUS_MONTH, vx::CA_NEXT_MONTH}};
  // The split title gives four columns to the month and three to the year, each with its own pair
  // of buttons.
  const Part split[] = {{g.x0, g.x0 + 4 * g.w - 1, vx::CA_PREVIOUS_MONTH, vx::CA_NEXT_MONTH},
                        {g.x0 + 4 * g.w + 2, g.x0 + 7 * g.w, vx::CA_PREVIOUS_YEAR, vx::CA_NEXT_YEAR}};
  const bool is_split = d->titleType == 1;
  const POINT pt = vx::pt(static_cast<int16_t>(LOWORD(point)), static_cast<int16_t>(HIWORD(point)));
  const Part* parts = is_split ? split : full;
  for (int n = 0; n < (is_split ? 2 : 1); ++n) {
    const Part& p = parts[n];
    const RECT left = vx::rect(p.left + 9, top, p.left + 9 + s, bottom);
    const RECT right = vx::rect(p.right - 9 - s, top, p.right - 9, bottom);
    const RECT buttons[] = {left, right};
    const WORD codes[] = {p.previous, p.next};
    for (int b = 0; b < 2; ++b) {
      if (!PtInRect(&buttons[b], pt)) continue;
      vx::calendar_action(kCalendar, hctl, codes[b]);
      InvalidateRect(hwnd, nullptr, FALSE);
    }
  }
}

namespace {

void click(HCTL hctl, HWND hwnd, WPARAM keys, LPARAM point) {
  SetFocus(hwnd);
  remove_drag(hctl);
  const int16_t h = hit_test(hwnd, hctl, point);
  MONTHCTL* d = data(hctl);
  if (!d) return;
  if (h > 0) {
    // Shift toggles a day only when MultiSelect is on; otherwise it is an ordinary click.
    const bool toggle = d->multiSelect && (keys & MK_SHIFT);
    // A click on the current day changes nothing and fires nothing, but a toggle must still be
    // able to clear it.
    if (h == d->day && !toggle) return;
    if (d->dateDisabled[h]) return;
    d->day = h;
    d->date = vx::date_serial(d->day, d->month, d->year);
    vx::serial_to_date(kCalendar, hctl, d->date);
    if (toggle) {
      d = data(hctl);
      // serial_to_date can run callbacks, so the block was looked up again before this write.
      d->dateSelected[h] = d->dateSelected[h] == 0 ? 1 : 0;
    } else {
      // A plain click leaves only the new day selected, even with MultiSelect on.
      reset_dates(hctl, 0);
    }
    // Fired once date and selection agree, so the handler reads the new state.
    vx::fire_date_change(kCalendar, hctl);
    invalidate_dates(hwnd);
  } else if (d->titleButtons) {
    title_click(hwnd, hctl, point);
  }
}

void hover(HCTL hctl, HWND hwnd, LPARAM point) {
  MONTHCTL* d = data(hctl);
  // An ordinary mouse move means that the drag is over, so leftover feedback is removed first.
  if (d->dragOverDay != -1) {
    d->dragOverDay = -1;
    paint_drag_rect(hwnd, hctl);
  }
  const int16_t h = hit_test(hwnd, hctl, point);
  d = data(hctl);
  if (h == d->hoverDay) return;
  // Stored before the event, so the same day is not reported twice. Leaving the days reports 0.
  d->hoverDay = h;
  fire_date_over(hctl, h);
}

// Drop feedback on the day under a client point (0: on no day), redrawn on a change.
void drag_to(HCTL hctl, HWND hwnd, LPARAM point) {
  const int16_t h = hit_test(hwnd, hctl, point);
  MONTHCTL* d = data(hctl);
  if (h == d->dragOverDay) return;
  d->dragOverDay = h;
  paint_drag_rect(hwnd, hctl);
}

void end_drag(HCTL hctl, HWND hwnd) {
  MONTHCTL* d = data(hctl);
  if (!d || d->dragOverDay == -1) return;
  d->dragOverDay = -1;
  paint_drag_rect(hwnd, hctl);
}

// Keeps the low 16 bits of each coordinate, which hit_test reads back as signed: -5 is packed as
// 65531 and becomes -5 again.
LPARAM packed(POINT pt) { return MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)); }

}  // namespace

void drag_over_property(HCTL hctl, HWND hwnd) {
  const MONTHCTL* d = data(hctl);
  // -1 in either coordinate ends the feedback; other values are taken as a client point.
  if (d->dragX == -1 || d->dragY == -1) end_drag(hctl, hwnd);
  else drag_to(hctl, hwnd, MAKELPARAM(static_cast<WORD>(d->dragX), static_cast<WORD>(d->dragY)));
}

void drag_drop_property(HCTL hctl, HWND hwnd, int16_t source) {
  const MONTHCTL* d = data(hctl);
  const int16_t h = hit_test(hwnd, hctl, MAKELPARAM(static_cast<WORD>(d->dragX), static_cast<WORD>(d->dragY)));
  // A drop on no day fires no event, but the feedback below is still removed.
  if (h > 0) fire_drop_date(hctl, h, source);
  // The handler of DropDate may have ended the control, so the block is looked up again.
  d = data(hctl);
  if (!d) return;
  data(hctl)->dragOverDay = -1;
  paint_drag_rect(hwnd, hctl);
}

void input_message(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      click(hctl, hwnd, wp, lp);
      break;
    case WM_MOUSEMOVE:
      hover(hctl, hwnd, lp);
      break;
    case WM_LBUTTONUP:
    case WM_KEYUP:
      ReleaseCapture();
      break;
    case WM_KEYDOWN:
      // KeyboardScan switches the calendar keys off here; the key still reaches the default
      // processing.
      if (data(hctl)->keyboardScan) vx::month_key_down(kCalendar, hwnd, hctl, wp);
      break;
    case HM_DRAGOVER:
    case HM_DRAGDROP: {
      auto* info = reinterpret_cast<DRAGINFO*>(lp);
      if (!info) break;
      // A drag state other than DRAGSTATE_OVER removes the feedback, and the point is not looked
      // at.
      if (msg == HM_DRAGOVER && info->state != DRAGSTATE_OVER) {
        end_drag(hctl, hwnd);
        break;
      }
      // The record's point becomes a client point in place; the default
      // processing that follows reports the point the host sent.
      ScreenToClient(hwnd, &info->pt);
      if (msg == HM_DRAGOVER) {
        drag_to(hctl, hwnd, packed(info->pt));
        break;
      }
      const int16_t h = hit_test(hwnd, hctl, packed(info->pt));
      if (h > 0) fire_drop_date(hctl, h, static_cast<int16_t>(HOSTCONTROLWINDOW(info->source)));
      // Comes after the event, so the feedback stays on screen while the handler runs.
      end_drag(hctl, hwnd);
      break;
    }
  }
}

}  // namespace month
