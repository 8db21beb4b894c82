// The spin button's control procedure: window and host messages, property
// rules, the layout of the two buttons, the press and its auto-repeat.
#include <algorithm>

#include <vxmodel.h>

#include "spin.h"

using namespace spin;

namespace {

// Turns a mouse press into Click events that repeat while the button is held. A left press is
// hit-tested against the two rectangles SPINSIZE stored, and the answer goes into the record's
// pressed field. SPINPRESS then starts the timer, takes the mouse capture and fires the first
// Click; timer ticks fire the rest until a mouse button or key release clears pressed. Painting
// reads the same field, so whatever changes it also has to invalidate the button. The rectangles
// must be laid out before a hit test or a paint can use them.
LRESULT repaint(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, FALSE);
  return 0;
}

// Leaves out firstTick, which SPINPRESS sets, and the button rectangles, which SPINSIZE fills on
// WM_SIZE.
void start_values(SpinData* d) {
  d->bevelSize = 2;
  d->spinStyle = 0;
  d->repeatRate = 50;
  d->initialDelay = 200;
  d->pressed = 0;
  d->arrowSize = 0;
  d->enabled = 1;
  d->backColor = 0x00C0C0C0;
  d->borderColor = 0;
  d->arrowColor = 0;
  d->disableColor = 0x00808080;
}

LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  SpinData* d = data(hctl);
  int16_t v = static_cast<int16_t>(LOWORD(lp));
  switch (prop) {
    case SP_ENABLED:
      // True arrives as -1 and is stored as 1. The default procedure still gets the message
      // afterwards.
      d->enabled = static_cast<int16_t>(v < 0 ? -v : v);
      repaint(hwnd);
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
    case SP_BACKCOLOR:
    case SP_ARROWCOLOR:
    case SP_BORDERCOLOR:
    case SP_DISABLECOLOR:
    case SP_ARROWSIZE:
      return repaint(hwnd);
    case SP_BEVELSIZE:
      d->bevelSize = std::max<int16_t>(v, 0);
      return repaint(hwnd);
    case SP_REPEATRATE:
      // The floor of 1 keeps the division in repeat_interval defined. A timer already repeating
      // keeps its old interval, because the rate is read only when a timer is set.
      d->repeatRate = std::max<int16_t>(v, 1);
      return 0;
    case SP_INITIALDELAY:
      d->initialDelay = std::max<int16_t>(v, 0);
      return 0;
    case SP_SPINSTYLE:
      // The style decides whether the height or the width is split, so the rectangles are rebuilt
      // before the repaint.
      SPINSIZE(hwnd, hctl);
      return repaint(hwnd);
    default:
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
  }
}

void paint(HCTL hctl, HWND, HDC dc) { PAINTCTRL(hctl, dc); }

// The end of a press: the timer, the capture, the button drawn up.
void release(HWND hwnd, SpinData* d) {
  KillTimer(hwnd, SPIN_TIMER);
  ReleaseCapture();
  // Must come before pressed is cleared, since pressed picks the rectangle: 1 gives button[0], any
  // other value button[1].
  InvalidateRect(hwnd, &d->button[d->pressed == 1 ? 0 : 1], FALSE);
  d->pressed = 0;
}

void tick(HWND hwnd, HCTL hctl) {
  SpinData* d = data(hctl);
  // The first tick ends the initial delay, so the timer is set again at the repeat interval. With
  // the start values it comes after 200 ms and the later ones every 1000 / 50 = 20 ms.
  if (d->firstTick == 1) {
    d->firstTick = 0;
    KillTimer(hwnd, SPIN_TIMER);
    SetTimer(hwnd, SPIN_TIMER, static_cast<UINT>(repeat_interval(d)), nullptr);
  }
  if (d->pressed == 1 || d->pressed == 2) FIRESPINCLICK(hctl, static_cast<WORD>(d->pressed));
}

// The right and bottom edges are outside, as is usual for Windows rectangles.
bool inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

}  // namespace

// The rectangles share one row or column, and button 1 is tested first, so it wins there. A
// missing record or a disabled control answers 0, which starts no press.
VXAPI WORD SPINHITTEST(HCTL hctl, DWORD point) {
  const SpinData* d = data(hctl);
  if (!d || !d->enabled) return 0;
  // The casts restore the sign, so a point left of or above the client area stays negative.
  int x = static_cast<int16_t>(LOWORD(point)), y = static_cast<int16_t>(HIWORD(point));
  if (inside(d->button[0], x, y)) return 1;
  if (inside(d->button[1], x, y)) return 2;
  return 0;
}

// Expects pressed to hold 1 or 2 already; with any other value it does nothing.
VXAPI void SPINPRESS(HWND hwnd, HCTL hctl) {
  SpinData* d = data(hctl);
  if (!d || d->pressed < 1 || d->pressed > 2) return;
  InvalidateRect(hwnd, &d->button[d->pressed - 1], FALSE);
  int interval = repeat_interval(d);
  // The first wait is never shorter than a repeat: at 2 clicks per second the interval of 500 ms
  // replaces an initial delay of 200.
  int delay = d->initialDelay > interval ? d->initialDelay : interval;
  if (SetTimer(hwnd, SPIN_TIMER, static_cast<UINT>(delay), nullptr)) {
    d->firstTick = 1;
    SetCapture(hwnd);
  } else {
    // Without a timer the press is dropped, and the cleared field also suppresses the Click below.
    d->pressed = 0;
  }
  if (d->pressed == 1 || d->pressed == 2) FIRESPINCLICK(hctl, static_cast<WORD>(d->pressed));
}

VXAPI void FIRESPINCLICK(HCTL hctl, WORD button) {
  int16_t n = static_cast<int16_t>(button);
  // The event gets the address of a local copy, so a write through it cannot change pressed.
  EVENTPARAMS params = {reinterpret_cast<EVENTPARAM>(&n)};
  HOSTFIREEVENT(hctl, SE_CLICK, params);
}

VXAPI void SPINSIZE(HWND hwnd, HCTL hctl) {
  SpinData* d = data(hctl);
  if (!d || !IsWindow(hwnd)) return;
  RECT rc{};
  GetClientRect(hwnd, &rc);
  int w = rc.right - rc.left, h = rc.bottom - rc.top;
  bool stacked = spin_style(d) == 0;
  int extent = stacked ? h : w;
  // An odd extent lets the two buttons come out equal although they share a pixel line. A height
  // of 30 becomes 29; 20 becomes 19 and is then raised to 23.
  int fixed = extent % 2 ? extent : extent - 1;
  fixed = std::max<int>(fixed, SPIN_MIN_EXTENT);
  // MoveWindow sends WM_SIZE, which enters this routine again. The corrected extent passes this
  // test unchanged, so the nesting stops there.
  if (fixed != extent) {
    POINT pt = {0, 0};
    ClientToScreen(hwnd, &pt);
    // MoveWindow places a child in its parent's client coordinates, hence the way through the
    // screen.
    ScreenToClient(GetParent(hwnd), &pt);
    if (stacked) h = fixed;
    else w = fixed;
    MoveWindow(hwnd, pt.x, pt.y, w, h, TRUE);
    // The move ran other message handling, so the record is fetched again rather than used through
    // the old pointer.
    d = data(hctl);
    if (!d) return;
  }
  auto r16 = [](int v) { return static_cast<int16_t>(v); };
  if (stacked) {
    // For a height of 29 the buttons span 0 to 15 and 14 to 29: 15 rows each, with row 14 in both.
    d->button[0] = RECT{0, 0, r16(w), r16(h / 2 + 1)};
    d->button[1] = RECT{0, r16(h / 2), r16(w), r16(h)};
  } else {
    d->button[0] = RECT{0, 0, r16(w / 2 + 1), r16(h)};
    d->button[1] = RECT{r16(w / 2), 0, r16(w), r16(h)};
  }
}

// Cases that break still reach the default procedure at the end; those that return keep the
// message from it.
VXAPI LRESULT SPINCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  SpinData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  switch (msg) {
    case WM_NCCREATE:
      start_values(d);
      break;
    case WM_SIZE:
      SPINSIZE(hwnd, hctl);
      break;
    case WM_ENABLE:
      // Goes through the property, so set_property updates the record and repaints in one place.
      HOSTSETPROPERTY(hctl, SP_ENABLED, static_cast<DWORD>(wp));
      return 0;
    case WM_PAINT:
      vx::paint_message(hctl, hwnd, wp, paint);
      break;
    case WM_ERASEBKGND:
      return vx::erase_background();
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // The second press of a quick pair arrives as a double-click and is treated as a press too,
      // so it also fires Click.
      d->pressed = static_cast<int16_t>(SPINHITTEST(hctl, static_cast<DWORD>(lp)));
      if (d->pressed) SPINPRESS(hwnd, hctl);
      break;
    case WM_LBUTTONUP:
    case WM_KEYUP:
      release(hwnd, d);
      break;
    case WM_TIMER:
      tick(hwnd, hctl);
      break;
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
    case HM_CHECKPROPERTY:  // no picture properties: every value is accepted
      return 0;
    case HM_GETPROPERTYTEXT:
    case HM_PROPERTYPOPUP:
      return vx::about_reply(hctl, hwnd, SP_ABOUT, msg, wp, lp);
    default:
      break;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
