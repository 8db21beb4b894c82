// The month day-timer's control procedure: start values, the calendar
// binding, the property setters and the per-day arrays.
#include <vxmodel.h>

#include <cstring>

#include "month.h"

namespace month {
namespace {

// Answers the control's messages and keeps the values in MONTHCTL consistent. MONTHCTRLPROC offers
// each message to the shared about and font handlers first, then sends property writes to
// set_property, reads of the per-day arrays to get_element, and remaining messages to
// input_message. Date changes go through the shared calendar functions, which reach this control's
// fields and callbacks by way of kCalendar. reset_dates is the common step after a change: it
// clears the per-day state and selects the current day again. Cases that do not return end in the
// host's default processing.
const char kMonthNames[] = "January,February,March,April,May,June,July,August,September,October,November,December";
const char kDayHeader[] = "Sun,Mon,Tue,Wed,Thr,Fri,Sat";

// Answers 0 for a number outside the array or a control without a block, so the calendar code can
// ask without checking first.
int16_t disabled(HCTL hctl, int element) {
  const MONTHCTL* d = data(hctl);
  return d && element >= 0 && element < MONTH_DAYS ? d->dateDisabled[element] : 0;
}

// Gives reset_dates with flag 1 the one-argument form that the last callback of kCalendar needs.
void reset_all(HCTL hctl) { reset_dates(hctl, 1); }

// Offsets let the shared picture code work on this block without knowing its type. The order is
// fixed, with columns before rows.
const vx::PictureGridBinding kGrid = {offsetof(MONTHCTL, picture),     offsetof(MONTHCTL, picCols),
                                      offsetof(MONTHCTL, picRows),     offsetof(MONTHCTL, bitmapWidth),
                                      offsetof(MONTHCTL, bitmapHeight), offsetof(MONTHCTL, cellWidth),
                                      offsetof(MONTHCTL, cellHeight)};

// Needs an existing block, which MONTHCTRLPROC checks before WM_NCCREATE gets here.
void start_values(HCTL hctl) {
  MONTHCTL* d = data(hctl);
  d->borderType = 2;
  d->dateBorder = 2;
  d->dateAlign = 2;
  d->datePosition = 2;
  d->dateXOffset = d->dateYOffset = 0;
  d->headerBorder = 2;
  d->dayFirst = 0;
  d->titleType = 0;
  d->titleBorder = 3;
  d->selectBorder = 3;
  d->hoverDay = 0;
  // -1 means that no drag is going on; 0 is a real state, a drag that is over no day.
  d->dragOverDay = -1;
  d->textAlign = 0;
  d->textPosition = 1;
  d->textLeft = d->textRight = d->textTop = d->textBottom = 0;
  d->firstPaint = 0;
  d->keyboardScan = 1;
  d->multiSelect = 0;
  d->fillDates = 0;
  d->titleButtons = 0;
  d->textWrap = 0;
  d->backColor = 0xC0C0C0;
  d->selectBackColor = 0xC0C0C0;
  d->selectTextColor = 0;
  d->foreColor = 0;
  d->borderColor = 0x808080;
  d->titleBackColor = 0xC0C0C0;
  d->titleTextColor = 0;
  d->headerBackColor = 0xC0C0C0;
  d->headerTextColor = 0;
  d->weekendColor = 0xC0C0C0;
  d->fillColor = 0x808080;
  d->disabledColor = 0x808080;
  // Colours are stored as 0x00BBGGRR, so this is dark blue and not dark red.
  d->textColor = 0x800000;
  // Both counts stay at 1 or more; set_property keeps the same lower limit.
  d->picRows = d->picCols = 1;
  d->picXOffset = d->picYOffset = 0;
  // Not an RGB value, as those leave the top byte zero; it therefore differs from white,
  // 0x00FFFFFF.
  for (int i = 0; i < MONTH_DAYS; ++i) d->dateColor[i] = 0xFFFFFFFFu;
  vx::replace_string(hctl, offsetof(MONTHCTL, dayHeader), kDayHeader);
  vx::replace_string(hctl, offsetof(MONTHCTL, monthNames), kMonthNames);
  // Today's date has to be set before reset_dates, which selects the cell of the current day and
  // selects none while the day is 0.
  vx::calendar_action(kCalendar, hctl, vx::CA_TODAY);
  reset_dates(hctl, 1);
  remove_drag(hctl);
}

void destroy(HCTL hctl) {
  vx::free_string(hctl, offsetof(MONTHCTL, monthNames));
  vx::free_string(hctl, offsetof(MONTHCTL, dayHeader));
  // The text handles lie 4 bytes apart, so element 3 is at the offset of dateText plus 12. The
  // same sum is used wherever a day's text is set, read or freed.
  for (int i = 0; i < MONTH_DAYS; ++i) vx::free_string(hctl, static_cast<WORD>(offsetof(MONTHCTL, dateText) + 4 * i));
  MONTHCTL* d = data(hctl);
  const HPIC pic = d ? d->picture : 0;
  // The handle leaves the block before the picture is freed, so the block does not hold a freed
  // handle.
  if (d) d->picture = 0;
  if (pic) HOSTFREEPICTURE(pic);
}

const char* array_error(WPARAM prop) {
  switch (prop) {
    case MP_DATEPICTURE: return "DatePicture Index must be between 0 and 31.";
    case MP_DATESELECTED: return "DateSelected Index must be between 0 and 31.";
    case MP_DATECOLOR: return "DateColor Index must be between 0 and 31.";
    case MP_DATEDISABLED: return "DateDisabled Index must be between 0 and 31.";
    default: return "DateText Index must be between 0 and 31.";
  }
}

// The element index of a request, -1 when it names no element.
int element_index(const PROPARRAYREQUEST* req) {
  if (!req) return -1;
  // As a signed number, a huge unsigned index turns negative and fails the same range test.
  // Element 0 is accepted although no day has that number.
  const int32_t i = static_cast<int32_t>(req->index);
  return i >= 0 && i < MONTH_DAYS ? i : -1;
}

// Writing DateSelected also moves the current date to that day, so it follows the path of a date
// change and not that of a plain array write.
void select_day(HCTL hctl, HWND hwnd, int i, int16_t value) {
  MONTHCTL* d = data(hctl);
  // Without MultiSelect at most one day is selected, so the old selection goes first.
  if (!d->multiSelect)
    for (int16_t& s : d->dateSelected) s = 0;
  d->dateSelected[i] = value;
  const int32_t noted = d->date;
  // Element 0 has no date and counts as day 1.
  d->day = static_cast<int16_t>(i < 1 ? 1 : i);
  d->date = vx::date_serial(d->day, d->month, d->year);
  // Brings day, month and year into line with the new serial number. The binding it gets carries
  // event callbacks, so the block is looked up again afterwards.
  vx::serial_to_date(kCalendar, hctl, d->date);
  d = data(hctl);
  // reset_dates selects the new current day whatever value was written: with the date on the 10th,
  // setting element 15 to 0 still ends with the 15th selected. On the day that is already current,
  // the written value stays.
  if (d->date != noted && !d->multiSelect) {
    reset_dates(hctl, 0);
    vx::fire_date_change(kCalendar, hctl);
  }
  invalidate_dates(hwnd);
}

LRESULT set_element(HCTL hctl, HWND hwnd, WPARAM prop, const PROPARRAYREQUEST* req) {
  const int i = element_index(req);
  // A bad index changes nothing and gives the program an error text that names the property.
  if (i < 0) return HOSTSETERROR(32000, array_error(prop));
  const int32_t value = static_cast<int32_t>(req->value);
  MONTHCTL* d = data(hctl);
  switch (prop) {
    case MP_DATEPICTURE: d->datePicture[i] = static_cast<int16_t>(value); break;
    case MP_DATECOLOR: d->dateColor[i] = static_cast<uint32_t>(value); break;
    case MP_DATEDISABLED: d->dateDisabled[i] = static_cast<int16_t>(value); break;
    case MP_DATETEXT:
      // For DateText the request's value is a pointer to the text, so it is taken from req and not
      // from the 32-bit copy above.
      vx::replace_string(hctl, static_cast<WORD>(offsetof(MONTHCTL, dateText) + 4 * i),
                         reinterpret_cast<const char*>(req->value));
      break;
    case MP_DATESELECTED:
      select_day(hctl, hwnd, i, static_cast<int16_t>(value));
      // select_day has already asked for the repaint.
      return 0;
  }
  invalidate_dates(hwnd);
  return 0;
}

LRESULT get_element(HCTL hctl, WPARAM prop, PROPARRAYREQUEST* req) {
  const int i = element_index(req);
  if (i < 0) return 73;
  const MONTHCTL* d = data(hctl);
  switch (prop) {
    case MP_DATEPICTURE: req->value = d->datePicture[i]; break;
    case MP_DATESELECTED: req->value = d->dateSelected[i]; break;
    case MP_DATECOLOR: req->value = d->dateColor[i]; break;
    case MP_DATEDISABLED: req->value = d->dateDisabled[i]; break;
    default: {
      // A copy of the whole text, however long.
      const char* text = vx::string_text(hctl, static_cast<WORD>(offsetof(MONTHCTL, dateText) + 4 * i));
      req->value = static_cast<intptr_t>(HOSTCREATESTRING(HIWORD(hctl), text));
      break;
    }
  }
  return 0;
}

// A case that breaks has the whole window repainted. The array and drag cases return because they
// see to their own drawing, and unknown properties go to the host.
LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  MONTHCTL* d = data(hctl);
  switch (prop) {
    case MP_DATE:
      // The four date fields depend on each other, so a write goes through the shared setter and
      // not straight into the block.
      vx::set_calendar_field(kCalendar, hctl, vx::CF_DATE, static_cast<int32_t>(lp));
      break;
    case MP_DAY:
      vx::set_calendar_field(kCalendar, hctl, vx::CF_DAY, static_cast<int32_t>(lp));
      break;
    case MP_MONTH:
      vx::set_calendar_field(kCalendar, hctl, vx::CF_MONTH, static_cast<int32_t>(lp));
      break;
    case MP_YEAR:
      vx::set_calendar_field(kCalendar, hctl, vx::CF_YEAR, static_cast<int32_t>(lp));
      break;
    case MP_DAYHEADER:
    case MP_MONTHNAMES:
      vx::replace_string(hctl, prop == MP_DAYHEADER ? offsetof(MONTHCTL, dayHeader) : offsetof(MONTHCTL, monthNames),
                         reinterpret_cast<const char*>(lp));
      break;
    case MP_ACTION:
      vx::calendar_action(kCalendar, hctl, LOWORD(lp));
      break;
    case MP_PICCOLS:
    case MP_PICROWS: {
      int16_t& f = prop == MP_PICCOLS ? d->picCols : d->picRows;
      const int16_t v = static_cast<int16_t>(lp);
      // Zero and negative counts become 1. The new count must be stored before recalc_picture,
      // which reads it from the block.
      f = v > 1 ? v : 1;
      recalc_picture(hctl);
      break;
    }
    case MP_PICTURE:
      recalc_picture(hctl);
      break;
    case MP_DATEPICTURE:
    case MP_DATESELECTED:
    case MP_DATECOLOR:
    case MP_DATEDISABLED:
    case MP_DATETEXT:
      return set_element(hctl, hwnd, prop, reinterpret_cast<const PROPARRAYREQUEST*>(lp));
    case MP_DRAGDROP:
      drag_drop_property(hctl, hwnd, static_cast<int16_t>(LOWORD(lp)));
      return 0;
    case MP_DRAGOVER:
      drag_over_property(hctl, hwnd);
      return 0;
    // Nothing is stored for these; they are listed only to reach the repaint below.
    case MP_BACKCOLOR:
    case MP_FORECOLOR:
    case MP_BORDERCOLOR:
    case MP_DAYFIRST:
    case MP_BORDERTYPE:
    case MP_DATEBORDER:
    case MP_SELECTBACKCOLOR:
    case MP_SELECTTEXTCOLOR:
    case MP_SELECTBORDER:
    case MP_TITLETYPE:
    case MP_FILLDATES:
      break;
    default:
      // Relies on the numbers from MP_FILLCOLOR to MP_TEXTTOP being consecutive: a property added
      // between them gets a repaint and nothing else.
      if (prop >= MP_FILLCOLOR && prop <= MP_TEXTTOP) break;
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
  }
  InvalidateRect(hwnd, nullptr, FALSE);
  return 0;
}

}  // namespace

// Filled in by position: the field offsets, the event and colour numbers, then the callbacks. An
// entry in the wrong place of the same type would compile and act on the wrong field.
const vx::CalendarBinding kCalendar = {offsetof(MONTHCTL, day),      offsetof(MONTHCTL, month),
                                       offsetof(MONTHCTL, year),     offsetof(MONTHCTL, date),
                                       offsetof(MONTHCTL, dayFirst), ME_DATECHANGE,
                                       MP_BORDERCOLOR,               disabled,
                                       fire_page_change,             reset_dates,
                                       nullptr,                      reset_all};

// Flag 0 clears only the selection, as for a move to another day. A nonzero flag also removes each
// day's colour, picture, disabled state and text.
void reset_dates(HCTL hctl, WORD flag) {
  for (int i = 0; i < MONTH_DAYS; ++i) {
    // Looked up on each turn, so the loop stops if the control has gone.
    MONTHCTL* d = data(hctl);
    if (!d) return;
    d->dateSelected[i] = 0;
    if (!flag) continue;
    d->dateColor[i] = 0xFFFFFFFFu;
    d->datePicture[i] = 0;
    d->dateDisabled[i] = 0;
    vx::free_string(hctl, static_cast<WORD>(offsetof(MONTHCTL, dateText) + 4 * i));
  }
  MONTHCTL* d = data(hctl);
  // The range test keeps a day that is not yet set, such as 0, from being marked as selected.
  if (d && d->day >= 1 && d->day <= 31) d->dateSelected[d->day] = 1;
}

void fire_page_change(HCTL hctl, int16_t month, int16_t year) {
  int16_t nMonth = month, nYear = year;
  // The event gets addresses, so a handler that assigns to its arguments changes these local
  // copies and not the control. The year comes first in the array.
  EVENTPARAMS params = {reinterpret_cast<EVENTPARAM>(&nYear), reinterpret_cast<EVENTPARAM>(&nMonth)};
  HOSTFIREEVENT(hctl, ME_PAGECHANGE, params);
}

void recalc_picture(HCTL hctl) { vx::recalc_picture(kGrid, hctl); }

void paint_border(HCTL hctl, HDC hdc, const RECT* rc, WORD style, int16_t width) {
  vx::paint_calendar_border(kCalendar, hctl, hdc, rc, style, width);
}

}  // namespace month

using namespace month;

VXAPI LRESULT MONTHCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  MONTHCTL* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  LRESULT answer;
  // about_message and font_message return true when they have dealt with the message; their answer
  // is then final and the default processing is skipped.
  if (vx::about_message(hctl, hwnd, MP_ABOUT, msg, wp, lp, &answer)) return answer;
  if (vx::font_message(hctl, hwnd, offsetof(MONTHCTL, font), false, msg, wp, lp, &answer)) return answer;
  switch (msg) {
    case WM_NCCREATE:
      start_values(hctl);
      break;
    case WM_NCDESTROY:
      // Runs before the default processing, while the block and its handles can still be reached.
      destroy(hctl);
      break;
    case WM_PAINT:
      // The lambda swaps the first two arguments: paint_message passes the control first,
      // paint_ctrl wants the window first.
      vx::paint_message(hctl, hwnd, wp, [](HCTL c, HWND w, HDC dc) { paint_ctrl(w, c, dc); });
      break;
    case WM_ERASEBKGND:
      // 1 tells Windows that the background is done, which avoids a flash of blank window before
      // WM_PAINT.
      return 1;
    case HM_CHECKPROPERTY:
      return vx::check_property(hctl, wp, lp, {MP_PICTURE});
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
    case HM_GETPROPERTY:
      // The five array properties must keep consecutive numbers for this test. Other properties
      // are read by the host.
      if (wp >= MP_DATEPICTURE && wp <= MP_DATETEXT)
        return get_element(hctl, wp, reinterpret_cast<PROPARRAYREQUEST*>(lp));
      break;
    default:
      // Gives no answer of its own, so the default processing still sees each input message.
      input_message(hctl, hwnd, msg, wp, lp);
      break;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}

// Paints into a context supplied by the caller, outside WM_PAINT; the block is tested here because
// MONTHCTRLPROC is not involved.
VXAPI void PAINTCTRL(HWND hwnd, HCTL hctl, HDC hdc) {
  if (data(hctl) && hdc) paint_ctrl(hwnd, hctl, hdc);
}
VXAPI void PAINTBORDER(HCTL hctl, HDC hdc, const RECT* rc, WORD style, WORD width) {
  if (data(hctl) && hdc) paint_border(hctl, hdc, rc, style, static_cast<int16_t>(width));
}
