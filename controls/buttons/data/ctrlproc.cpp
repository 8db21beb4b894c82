// The data-navigation bar's control procedure: start values, property rules,
// the press with its repeat, the click events and the record-move requests.
#include <vxmodel.h>

#include "data.h"

using namespace navbar;

namespace navbar {
namespace {

// Turns mouse and timer messages into presses of the bar's buttons, and presses into events and
// record moves. DATACTLPROC stores the button found by BUTTONHIT in pressed and calls PRESSBUTTON,
// which starts the timer and fires the first click; later ticks can fire more until a release,
// key-up or focus loss ends the press. FIREBUTTONCLICK raises two events and then asks the data
// source to move. All state lives in the control's NavBarData block, which gets its start values
// at WM_NCCREATE, before the host's default handling.
void start_values(HWND hwnd, NavBarData* d) {
  GetClientRect(hwnd, &d->face);
  d->style = 0;
  d->arrowSize = 1;
  d->arrowColor = 0;
  d->borderColor = 0;
  d->repeatRate = 5;
  d->bevelSize = 2;
  d->amountButtons = 1;
  d->skipValue = 1;
  d->disableCenter = d->disableLeft = d->disableRight = 0;
  d->firstTick = 1;
  d->repeatCenter = d->repeatLeft = d->repeatRight = 1;
}

LRESULT repaint(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, TRUE);
  return 0;
}

LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  NavBarData* d = data(hctl);
  // Only the low word counts, read as signed: 0xFFFF becomes -1 and falls to the lower limit
  // below.
  const int16_t v = static_cast<int16_t>(LOWORD(lp));
  switch (prop) {
    case DP_STYLE:
    case DP_ARROWCOLOR:
    case DP_ARROWSIZE:
    case DP_BORDERCOLOR:
    case DP_DISABLECENTER:
    case DP_DISABLELEFT:
    case DP_DISABLERIGHT:
      return repaint(hwnd);
    case DP_BEVELSIZE:
      d->bevelSize = v > 0 ? v : 0;
      return repaint(hwnd);
    // A timer already running keeps its interval; the new rate counts from the next SetTimer, at
    // the first tick or the next press.
    case DP_REPEATRATE:
      d->repeatRate = v > 0 ? v : 1;
      return 0;
    case DP_SKIPVALUE:
      d->skipValue = v > 0 ? v : 1;
      return 0;
    case DP_AMOUNTBUTTONS:
    case DP_PICTURECENTER:
    case DP_SIZEPICTURECENTER:
    case DP_PICTURELEFT:
    case DP_SIZEPICTURELEFT:
    case DP_PICTURERIGHT:
    case DP_SIZEPICTURERIGHT:
      SIZEBUTTONS(hctl, hwnd);
      return repaint(hwnd);
    default:
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
  }
}

// The end of a press by a release, a key-up or the loss of the focus.
void end_press(HWND hwnd, NavBarData* d, bool erase_all) {
  KillTimer(hwnd, DATA_TIMER);
  ReleaseCapture();
  if (erase_all) InvalidateRect(hwnd, nullptr, TRUE);
  else InvalidateRect(hwnd, &button_rect(d, d->pressed), FALSE);
  // Cleared last, because button_rect indexes with pressed - 1 and needs a value from 1 to 3.
  d->pressed = DB_NONE;
}

// Whole milliseconds, rounded down: rate 5 gives 200, rate 3 gives 333, and a rate above 1000
// gives 0.
int interval(const NavBarData* d) { return 1000 / (d->repeatRate > 0 ? d->repeatRate : 1); }

void repeat_tick(HCTL hctl, HWND hwnd) {
  NavBarData* d = data(hctl);
  // The first tick ends the longer opening delay and re-arms the timer at the plain repeat
  // interval.
  if (d->firstTick == 1) {
    KillTimer(hwnd, DATA_TIMER);
    d->firstTick = 0;
    SetTimer(hwnd, DATA_TIMER, static_cast<UINT>(interval(d)), nullptr);
  }
  const int n = d->pressed;
  const bool repeats = (n == DB_LEFT && d->repeatLeft) || (n == DB_CENTER && d->repeatCenter) ||
                       (n == DB_RIGHT && d->repeatRight);
  // A button whose repeat flag is off leaves the timer running but fires nothing.
  if (repeats) FIREBUTTONCLICK(hctl, static_cast<WORD>(n));
}

// Disabled buttons raise no event here, since BUTTONHIT answers 0 for them.
void hover(HCTL hctl, LPARAM lp) {
  const int b = BUTTONHIT(data(hctl), static_cast<DWORD>(lp));
  if (b) HOSTFIREEVENT(hctl, static_cast<WORD>(DE_MOUSELEFT + b - 1), nullptr);
}

// PictureLeft, PictureRight, PictureCenter, each field cleared before its
// picture is freed; the block is fetched again after each host call.
void destroy(HCTL hctl) {
  for (int n : {DB_LEFT, DB_RIGHT, DB_CENTER}) {
    NavBarData* d = data(hctl);
    if (!d) return;
    NavPicture& p = button_picture(d, n);
    const HPIC pic = p.picture;
    p.picture = 0;
    if (pic) HOSTFREEPICTURE(pic);
  }
}

bool inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

void paint(HCTL hctl, HWND, HDC dc) { PAINTNAVBUTTONS(hctl, dc); }

}  // namespace
}  // namespace navbar

VXAPI WORD BUTTONHIT(const NavBarData* d, DWORD point) {
  if (!d) return 0;
  const int x = static_cast<int16_t>(LOWORD(point)), y = static_cast<int16_t>(HIWORD(point));
  // Neighbouring buttons share a border column, which goes to the first match; if the left button
  // is disabled, the column falls to its neighbour.
  if (inside(d->button[0], x, y) && !d->disableLeft) return DB_LEFT;
  // The centre rectangle is not updated while there are two buttons, so it counts only with three.
  if (inside(d->button[1], x, y) && three(d) && !d->disableCenter) return DB_CENTER;
  if (inside(d->button[2], x, y) && !d->disableRight) return DB_RIGHT;
  return DB_NONE;
}

// The caller must have set pressed; a value outside 1 to 3 does nothing.
VXAPI void PRESSBUTTON(NavBarData* d, HCTL hctl, HWND hwnd) {
  if (!d || d->pressed < DB_LEFT || d->pressed > DB_RIGHT) return;
  InvalidateRect(hwnd, &button_rect(d, d->pressed), FALSE);
  // Rate 2 waits 500 ms before the first repeat; rate 20 waits 200 ms, then repeats every 50 ms.
  const int first = interval(d) > DATA_FIRST_DELAY ? interval(d) : DATA_FIRST_DELAY;
  if (SetTimer(hwnd, DATA_TIMER, static_cast<UINT>(first), nullptr)) {
    d->firstTick = 1;
    SetCapture(hwnd);
  } else {
    d->pressed = DB_NONE;  // a press without its timer is dropped
  }
  // The click comes last because its event can run program code; the block is not read here
  // afterwards.
  if (d->pressed) FIREBUTTONCLICK(hctl, static_cast<WORD>(d->pressed));
}

VXAPI void FIREBUTTONCLICK(HCTL hctl, WORD button) {
  if (button < DB_LEFT || button > DB_RIGHT) return;
  HOSTFIREEVENT(hctl, static_cast<WORD>(DE_CLICKLEFT + button - 1), nullptr);
  int16_t n = static_cast<int16_t>(button);
  // The event receives the address of the local n, while the move below uses button, so a handler
  // that changes its argument does not redirect the move.
  EVENTPARAMS params = {reinterpret_cast<EVENTPARAM>(&n)};
  HOSTFIREEVENT(hctl, DE_CLICK, params);
  MOVERECORD(hctl, button);
}

VXAPI WORD MOVERECORD(HCTL hctl, WORD button) {
  WORD reserved = 0;
  const HCTL ds = HOSTDATASOURCE(hctl, &reserved);
  const NavBarData* d = data(hctl);
  if (!ds || !d) return 0;
  DATAMOVEREQUEST rq{};
  rq.signature = DATAMOVE_SIGNATURE;
  rq.dataControl = ds;
  rq.sender = hctl;
  rq.reserved16 = 0xFFFF;
  int count = 1;
  // With style 1, left and centre mean next and right means last; with style 0, left means first
  // and the other two mean previous.
  if (next_style(d)) {
    rq.action = button == DB_RIGHT ? DATAMOVE_LAST : DATAMOVE_NEXT;
  } else {
    rq.action = button == DB_LEFT ? DATAMOVE_FIRST : DATAMOVE_PREVIOUS;
  }
  // A skip of 10 sends ten single-record requests; the count is copied first, so the loop does not
  // read the block between host calls.
  if (button == DB_CENTER) count = d->skipValue;
  LRESULT answer = 0;
  for (int i = 0; i < count; ++i) answer = HOSTSENDMESSAGE(ds, HM_DATAMOVE, 0, reinterpret_cast<LPARAM>(&rq));
  return static_cast<WORD>(answer);
}

VXAPI LRESULT DATACTLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  NavBarData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  LRESULT result = 0;
  if (vx::about_message(hctl, hwnd, DP_ABOUT, msg, wp, lp, &result)) return result;
  switch (msg) {
    case WM_NCCREATE:
      start_values(hwnd, d);
      break;
    case WM_SIZE:
      SIZEBUTTONS(hctl, hwnd);
      break;
    case WM_KILLFOCUS:
      if (d->pressed) end_press(hwnd, d, true);
      break;
    case WM_PAINT:
      vx::paint_message(hctl, hwnd, wp, paint);
      break;
    case WM_ERASEBKGND:
      return 1;
    case WM_MOUSEMOVE:
      hover(hctl, lp);
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      d->pressed = static_cast<int16_t>(BUTTONHIT(d, static_cast<DWORD>(lp)));
      if (d->pressed) PRESSBUTTON(d, hctl, hwnd);
      break;
    case WM_LBUTTONUP:
    case WM_KEYUP:
      // Any key-up ends the press, whichever key it was.
      if (d->pressed) end_press(hwnd, d, false);
      break;
    case WM_TIMER:
      repeat_tick(hctl, hwnd);
      break;
    case WM_NCDESTROY:
      destroy(hctl);
      break;
    case HM_CHECKPROPERTY:
      return vx::check_property(hctl, wp, lp, {DP_PICTURECENTER, DP_PICTURELEFT, DP_PICTURERIGHT});
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
    default:
      break;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
