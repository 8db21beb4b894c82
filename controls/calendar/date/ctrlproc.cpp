// The date calendar's control procedure: start values, the calendar binding,
// the marks, clicks and title buttons, and the property setters.
#include <vxmodel.h>

#include "date.h"

namespace vxdate {
namespace {

// Handles the date calendar's messages: DATECTRLPROC offers each one to the about and font helpers
// first, then acts on it, and passes most of them on to the host's default procedure. Clicks, keys
// and property changes reach the shared calendar routines through kCalendar, which tells them
// where DATECTL keeps its date and which functions to call back. The date is held twice, as day,
// month and year and as a serial, and both must change together. A date chosen by a click also
// resets the day marks when ClearDateBuffer is on, before DateChange is fired.
const char kMonthNames[] = "January,February,March,April,May,June,July,August,September,October,November,December";
const char kDayHeader[] = "S,M,T,W,T,F,S";

// With ClearDateBuffer off the marks stay as they are when the date changes. Also serves as a
// callback in kCalendar.
void refill_if_clearing(HCTL hctl) {
  const DATECTL* d = data(hctl);
  if (d && d->clearDateBuffer) refill_marks(hctl);
}

// Runs at WM_NCCREATE, before other messages rely on the record. The strings set here are released
// at WM_NCDESTROY.
void start_values(HCTL hctl) {
  DATECTL* d = data(hctl);
  d->borderType = 2;
  d->dateBorder = 0;
  d->dayFirst = 0;
  for (int16_t& m : d->markDate) m = 0;
  d->titleAlign = 2;
  d->weekendMark = 0;
  d->focusType = 0;
  d->levelDepth = 0;
  d->levelOffset = 0;
  d->dateXSize = d->dateYSize = 0;
  d->titleBorder = 1;
  d->firstPaint = 0;
  d->keyboardScan = 1;
  d->clearDateBuffer = 1;
  d->backColor = 0xC0C0C0;
  d->focusColor = 0;
  d->foreColor = 0;
  d->borderColor = 0;
  d->levelColor = 0x808080;
  for (int i = 0; i < 5; ++i) d->customColor[i] = 0xFFFFFF;
  d->titleColor = 0;
  vx::replace_string(hctl, offsetof(DATECTL, dayHeader), kDayHeader);
  vx::replace_string(hctl, offsetof(DATECTL, monthNames), kMonthNames);
  // Comes last, once the first weekday, the marks and ClearDateBuffer have their start values,
  // because the calendar routines use them through kCalendar.
  vx::calendar_action(kCalendar, hctl, vx::CA_TODAY);
}

void click(HCTL hctl, HWND hwnd, LPARAM point) {
  SetFocus(hwnd);
  const int16_t h = hit_test(hctl, point);
  DATECTL* d = data(hctl);
  // hit_test gives 0 outside the days. A click on the day already shown changes nothing and fires
  // no DateChange, but still ends in Click.
  if (d && h > 0 && h != d->day) {
    d->day = h;
    d->date = vx::date_serial(d->day, d->month, d->year);
    vx::serial_to_date(kCalendar, hctl, d->date);
    // The marks are reset before the event, so marks that a DateChange handler sets for the new
    // date survive and show in the repaint below.
    refill_if_clearing(hctl);
    vx::fire_date_change(kCalendar, hctl);
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
  } else if (d && h == 0 && d->titleAlign == 3) {
    title_click(hwnd, hctl, point);
  }
  HOSTFIREEVENT(hctl, DE_CLICK, nullptr);
}

// Gives -1 for a null request or an index outside 0 to 31, so the callers have one test to make
// before they touch markDate.
int mark_index(const PROPARRAYREQUEST* req) {
  if (!req) return -1;
  const int32_t i = static_cast<int32_t>(req->index);
  return i >= 0 && i < DATE_MARKS ? i : -1;
}

// A case that breaks repaints the window and returns 0, while a property not handled here goes to
// the host's default procedure without that repaint.
LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  switch (prop) {
    case DP_DATE:
    case DP_DAY:
    case DP_MONTH:
    case DP_YEAR: {
      const vx::CalendarField f = prop == DP_DATE ? vx::CF_DATE : prop == DP_DAY ? vx::CF_DAY
                                  : prop == DP_MONTH ? vx::CF_MONTH : vx::CF_YEAR;
      vx::set_calendar_field(kCalendar, hctl, f, static_cast<int32_t>(lp));
      break;
    }
    case DP_DAYHEADER:
    case DP_MONTHNAMES:
      vx::replace_string(hctl, prop == DP_DAYHEADER ? offsetof(DATECTL, dayHeader) : offsetof(DATECTL, monthNames),
                         reinterpret_cast<const char*>(lp));
      break;
    case DP_ACTION:
      vx::calendar_action(kCalendar, hctl, LOWORD(lp));
      break;
    case DP_MARKDATE: {
      const auto* req = reinterpret_cast<const PROPARRAYREQUEST*>(lp);
      const int i = mark_index(req);
      // Returns before the repaint, with the marks unchanged.
      if (i < 0) return HOSTSETERROR(32000, "MarkDate Index must be between 0 and 31.");
      data(hctl)->markDate[i] = static_cast<int16_t>(req->value);
      // Element 0 is the default for the days. With ClearDateBuffer on, setting it to 3 makes
      // elements 1 to 31 equal 3 as well; with it off, just element 0 changes.
      if (i == 0) refill_if_clearing(hctl);
      break;
    }
    case DP_DATEXSIZE:
    case DP_DATEYSIZE:
      // The cell sizes depend on these two, so the layout has to be redone before the repaint.
      date_layout(hwnd, hctl);
      break;
    case DP_BACKCOLOR:
    case DP_DAYFIRST:
    case DP_BORDERTYPE:
    case DP_DATEBORDER:
    case DP_FOCUSCOLOR:
    case DP_TITLEBORDER:
      break;
    default:
      // Covers numbers 24 to 30 and 45 to 51, which need no more than a repaint. The test relies
      // on the numbering in DateProp, so a property added inside either range would be treated the
      // same way.
      if ((prop >= DP_FORECOLOR && prop <= DP_CUSTOMCOLOR5) || (prop >= DP_TITLEALIGN && prop <= DP_LEVELOFFSET)) break;
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
  }
  InvalidateRect(hwnd, nullptr, FALSE);
  return 0;
}

}  // namespace

// The initialisers go by position. The last two are different callbacks: the first respects
// ClearDateBuffer, the second refills the marks regardless.
const vx::CalendarBinding kCalendar = {offsetof(DATECTL, day),      offsetof(DATECTL, month),
                                       offsetof(DATECTL, year),     offsetof(DATECTL, date),
                                       offsetof(DATECTL, dayFirst), DE_DATECHANGE,
                                       DP_BORDERCOLOR,              nullptr,
                                       nullptr,                     nullptr,
                                       refill_if_clearing,          refill_marks};

void refill_marks(HCTL hctl) {
  DATECTL* d = data(hctl);
  if (!d) return;
  for (int i = 1; i < DATE_MARKS; ++i) d->markDate[i] = d->markDate[0];
}

COLORREF mark_color(HCTL hctl, int16_t mark) {
  // Relies on the five CustomColor numbers being consecutive: mark 1 gives property 26 and mark 5
  // gives 30. Any other mark, 0 included, yields white.
  return mark >= 1 && mark <= 5 ? GETCONTROLCOLOR(hctl, static_cast<WORD>(DP_CUSTOMCOLOR1 + mark - 1)) : 0xFFFFFF;
}

int16_t hit_test(HCTL hctl, LPARAM point) {
  const DATECTL* d = data(hctl);
  if (!d) return 0;
  const POINT pt = {static_cast<int16_t>(LOWORD(point)), static_cast<int16_t>(HIWORD(point))};
  // find_day tries the month's cells with this test and returns the day whose cell holds the
  // point. PtInRect leaves out the right and bottom edges, so a point on a shared edge belongs to
  // one cell only.
  return vx::find_day(vx::day_grid(d->month, d->year, static_cast<int16_t>(d->dayFirst)), [&](int row, int column, int) {
    const int left = d->gridLeft + column * d->cellWidth, top = d->gridTop + row * d->cellHeight;
    const RECT cell = {static_cast<int16_t>(left), static_cast<int16_t>(top),
                       static_cast<int16_t>(left + d->cellWidth), static_cast<int16_t>(top + d->cellHeight)};
    return PtInRect(&cell, pt) != 0;
  });
}

// The arrows beside the title; a click between them does nothing.
void title_click(HWND hwnd, HCTL hctl, LPARAM point) {
  const DATECTL* d = data(hctl);
  if (!d) return;
  const POINT pt = {static_cast<int16_t>(LOWORD(point)), static_cast<int16_t>(HIWORD(point))};
  const int l = d->gridLeft, t = d->gridTop, w = d->cellWidth, h = d->cellHeight;
  // Both arrow zones are half a cell plus 2 wide. With l = 0 and w = 20 the left one spans 0 to 12
  // and the right one 128 to 140.
  const RECT left = {static_cast<int16_t>(l), static_cast<int16_t>(t), static_cast<int16_t>(l + w / 2 + 2),
                     static_cast<int16_t>(t + h)};
  const RECT right = {static_cast<int16_t>(l + 7 * w - 2 - w / 2), static_cast<int16_t>(t),
                      static_cast<int16_t>(l + 7 * w), static_cast<int16_t>(t + h)};
  WORD code;
  if (PtInRect(&left, pt)) code = vx::CA_PREVIOUS_MONTH;
  else if (PtInRect(&right, pt)) code = vx::CA_NEXT_MONTH;
  else return;
  vx::calendar_action(kCalendar, hctl, code);
  InvalidateRect(hwnd, nullptr, FALSE);
}

void paint_border(HCTL hctl, HDC hdc, const RECT* rc, WORD style, int16_t width) {
  vx::paint_calendar_border(kCalendar, hctl, hdc, rc, style, width);
}

}  // namespace vxdate

using namespace vxdate;

VXAPI LRESULT DATECTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  DATECTL* d = data(hctl);
  // Without a record there is nothing to work on, so the message goes straight to the host.
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  LRESULT answer;
  if (vx::about_message(hctl, hwnd, DP_ABOUT, msg, wp, lp, &answer)) return answer;
  if (vx::font_message(hctl, hwnd, offsetof(DATECTL, font), false, msg, wp, lp, &answer)) return answer;
  switch (msg) {
    case WM_NCCREATE:
      start_values(hctl);
      break;
    case WM_NCDESTROY:
      // The strings belong to the control and are freed while the record that holds them can still
      // be reached.
      vx::free_string(hctl, offsetof(DATECTL, monthNames));
      vx::free_string(hctl, offsetof(DATECTL, dayHeader));
      break;
    case WM_SIZE:
      date_layout(hwnd, hctl);
      break;
    case WM_PAINT:
      // The lambda only swaps the first two arguments, as paint_ctrl takes the window before the
      // control.
      vx::paint_message(hctl, hwnd, wp, [](HCTL c, HWND w, HDC dc) { paint_ctrl(w, c, dc); });
      break;
    case WM_ERASEBKGND:
      // A nonzero answer tells Windows that the background is dealt with, so it isn't erased
      // before each paint.
      return 1;
    case WM_KEYDOWN:
      if (d->keyboardScan) vx::month_key_down(kCalendar, hwnd, hctl, wp);
      break;
    case WM_KEYUP:
    case WM_LBUTTONUP:
      ReleaseCapture();
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // The click ends in a break, so the host's default procedure sees the message as well.
      click(hctl, hwnd, lp);
      break;
    case HM_CHECKPROPERTY:
      return 0;
    case HM_SETPROPERTY:
      // Returned directly, because set_property already forwards to the host what it doesn't
      // handle; a break would pass the message on a second time.
      return set_property(hctl, hwnd, wp, lp);
    case HM_GETPROPERTY:
      if (wp == DP_MARKDATE) {
        auto* req = reinterpret_cast<PROPARRAYREQUEST*>(lp);
        const int i = mark_index(req);
        // Reading with a bad index returns an error number and leaves the request's value
        // untouched.
        if (i < 0) return 73;
        req->value = d->markDate[i];
        return 0;
      }
      break;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}

VXAPI void PAINTCTRL(HWND hwnd, HCTL hctl, HDC hdc) {
  // A call without a record or a device context does nothing.
  if (data(hctl) && hdc) paint_ctrl(hwnd, hctl, hdc);
}
VXAPI void PAINTBORDER(HCTL hctl, HDC hdc, const RECT* rc, WORD style, WORD width) {
  if (data(hctl) && hdc) paint_border(hctl, hdc, rc, style, static_cast<int16_t>(width));
}
