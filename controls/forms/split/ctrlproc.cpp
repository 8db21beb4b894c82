// The splitter bar's control procedure: start values, property rules,
// painting and the drag of the bar.
#include <vxdraw.h>
#include <vxmodel.h>

#include <algorithm>

#include "split.h"

namespace split {
namespace {

// Handles the splitter bar's messages, from start values through property changes and painting to
// the mouse drag. A resize or a new bar setting recomputes the bar from BarPosition, repaints, and
// has the sizing controls re-aligned. A drag works the other way: moves update only the drag
// rectangle, painting shows it as a focus rectangle, and the release turns it into a new
// BarPosition and fires BarMove. State lives in SplitData, where painted holds back BarMove until
// the first paint and dropped keeps the bar where the mouse left it.
const vx::BorderBinding kBorder = {offsetof(SplitData, borderType), SP_BORDERCOLOR, VX_NO_PROPERTY, {0, 0, 0, 0}};

void start_values(HWND hwnd, SplitData* d) {
  // BarPosition counts thousandths of the client extent, so 500 puts the bar in the middle.
  d->barPosition = 500;
  d->borderType = 0;
  d->barThickness = 5;
  d->splitType = 0;
  d->barPixel = 0;
  d->overBar = 0;
  const HDC dc = GetDC(hwnd);
  const int16_t lx = static_cast<int16_t>(GetDeviceCaps(dc, LOGPIXELSX));
  const int16_t ly = static_cast<int16_t>(GetDeviceCaps(dc, LOGPIXELSY));
  ReleaseDC(hwnd, dc);
  // A twip is 1/1440 inch, so 96 pixels per inch gives 15 twips per pixel. A reported resolution
  // of zero also falls back to 15, which avoids the division by zero.
  d->twipsX = static_cast<int16_t>(lx ? 1440 / lx : 15);
  d->twipsY = static_cast<int16_t>(ly ? 1440 / ly : 15);
  d->margin = 0;
  d->resizeOffset = 0;
  d->backColor = 0x00FFFFFF;
  d->barColor = 0x00C0C0C0;
  d->borderColor = 0;
  d->painted = d->dragging = d->dropped = 0;
  d->cursor = LoadCursor(0, IDC_ARROW);
  SetClassWord(hwnd, GCW_HCURSOR, d->cursor);
  d->bar = d->drag = d->focus = RECT{};
}

// A zero right or bottom edge counts as empty, which lets a cleared RECT mean that no focus
// rectangle is on the screen.
bool empty_corner(const RECT& r) { return r.right == 0 || r.bottom == 0; }

// XOR-draws the focus rectangle on the screen (a second draw erases it).
void draw_focus(const RECT& r) {
  const HDC screen = GetDC(0);
  DrawFocusRect(screen, &r);
  ReleaseDC(0, screen);
}

// Clearing the rectangle after the second XOR draw makes a repeated call harmless; drawing once
// more would bring the outline back.
void erase_focus(SplitData* d) {
  if (!empty_corner(d->focus)) draw_focus(d->focus);
  d->focus = RECT{};
}

void paint(HCTL hctl, HWND hwnd, HDC dc) {
  SplitData* d = data(hctl);
  // While dragging, only the outline changes. The old one goes first, since the XOR needs the
  // exact rectangle that was drawn, and the window's own contents are left as they are.
  if (d->dragging) {
    erase_focus(d);
    follow_pointer(hwnd, hctl);
    RECT wr;
    GetWindowRect(hwnd, &wr);
    RECT f = d->drag;
    // The drag rectangle is in client coordinates but is drawn on the screen. With the window at x
    // = 100, edges 40 and 45 become 140 and 145.
    OffsetRect(&f, wr.left, wr.top);
    d->focus = f;
    draw_focus(f);
    return;
  }
  RECT rc;
  GetClientRect(hwnd, &rc);
  vx::fill(dc, rc, GETCONTROLCOLOR(hctl, SP_BACKCOLOR));
  PAINTSPLIT(hwnd, hctl, dc);
  vx::paint_border(kBorder, 4, hwnd, hctl, dc);
  d = data(hctl);
  if (!d->painted) {
    // Set before the event fires, so a paint caused by the handler does not enter this first-time
    // branch again.
    d->painted = 1;
    fire_bar_move(hwnd, hctl);
    InvalidateRect(hwnd, nullptr, FALSE);
    // Flag 0 selects SIZECTRLREALIGN for this first alignment; the layout changes elsewhere pass
    // 1.
    check_size_controls(hwnd, 0);
  }
}

void set_cursor(HWND hwnd, SplitData* d, HCURSOR c) {
  d->cursor = c;
  // Default WM_SETCURSOR handling shows the class cursor, so changing it here needs no handler for
  // that message. The class value is shared by the windows of the class.
  SetClassWord(hwnd, GCW_HCURSOR, c);
}

void mouse_move(HCTL hctl, HWND hwnd, LPARAM lp) {
  SplitData* d = data(hctl);
  // The casts keep the sign: with the mouse captured, a point left of the window arrives as 0xFFFB
  // and must become -5, not 65531.
  const POINT p{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))};
  if (d->dragging) {
    d->mouseX = p.x;
    d->mouseY = p.y;
    follow_pointer(hwnd, hctl);
    InvalidateRect(hwnd, nullptr, FALSE);
    return;
  }
  if (PtInRect(&d->bar, p)) {
    d->overBar = 1;
    set_cursor(hwnd, d, LoadCursor(vx::frame_state().instance, d->splitType == 0 ? "CURSOR_WE" : "CURSOR_NS"));
  } else {
    d->overBar = 0;
    set_cursor(hwnd, d, LoadCursor(0, IDC_ARROW));
  }
}

void press(HCTL hctl, HWND hwnd, LPARAM lp) {
  SplitData* d = data(hctl);
  const POINT p{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))};
  // In design mode the press starts no drag.
  if (HOSTMODE() == HOSTMODE_DESIGN) return;
  d = data(hctl);
  if (!PtInRect(&d->bar, p)) return;
  SetFocus(hwnd);
  // Capture keeps moves and the button release coming here after the pointer leaves the window.
  // The record is fetched again afterwards, because SetFocus sends messages that can run other
  // code.
  SetCapture(hwnd);
  d = data(hctl);
  d->dragging = 1;
  d->mouseX = p.x;
  d->mouseY = p.y;
  follow_pointer(hwnd, hctl);  // a release before the next paint drops here
  InvalidateRect(hwnd, nullptr, FALSE);
}

void release(HCTL hctl, HWND hwnd) {
  ReleaseCapture();
  SplitData* d = data(hctl);
  if (d->overBar) {
    d->overBar = 0;
    set_cursor(hwnd, d, LoadCursor(0, IDC_ARROW));
  }
  if (d->dragging) {
    d->dragging = 0;
    erase_focus(d);
    // The order matters. The leading edge becomes barPixel, find_bar_position derives BarPosition
    // from it, and dropped is set before the event so that place_bar keeps the dragged edges. At
    // width 400 and thickness 5, a drop at 198 gives BarPosition 495; centring on that again would
    // put the edge at 196.
    d->barPixel = d->splitType == 0 ? d->drag.left : d->drag.top;
    find_bar_position(hwnd, hctl);
    d->bar = d->drag;
    d->dropped = 1;
    fire_bar_move(hwnd, hctl);
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
  }
  d = data(hctl);
  // The event handler has run by now, so the record is looked up and tested again before the
  // rectangles are cleared.
  if (d) d->drag = d->focus = RECT{};
}

// The steps after a change of the bar: a new pixel position, BarMove once
// painted, the repaint and the sizing controls.
void relayout(HCTL hctl, HWND hwnd, bool fire, bool update) {
  find_window_size(hwnd, hctl);
  // The painted test keeps BarMove from firing before the first paint has announced the initial
  // panes.
  if (fire && data(hctl)->painted) fire_bar_move(hwnd, hctl);
  InvalidateRect(hwnd, nullptr, FALSE);
  if (update) UpdateWindow(hwnd);
  check_size_controls(hwnd, 1);
}

LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  SplitData* d = data(hctl);
  const int16_t v = static_cast<int16_t>(LOWORD(lp));
  switch (prop) {
    case SP_BACKCOLOR:
    case SP_BARCOLOR:
    case SP_BORDERCOLOR:
    case SP_BORDERTYPE:
      // Colours and border type do not affect the geometry, so a repaint is enough.
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case SP_BARPOSITION:
      // Out-of-range values are pulled in, not refused: 1200 becomes 1000 and -5 becomes 0.
      // Clearing dropped then lets the bar be centred on the new position.
      d->barPosition = std::clamp<int16_t>(v, 0, 1000);
      d->dropped = 0;
      relayout(hctl, hwnd, true, true);
      return 0;
    case SP_BARTHICKNESS:
      d->barThickness = std::clamp<int16_t>(v, 3, 1000);
      d->dropped = 0;
      relayout(hctl, hwnd, false, true);
      return 0;
    case SP_SPLITTYPE:
      d->dropped = 0;
      relayout(hctl, hwnd, false, false);
      return 0;
    case SP_MARGIN:
    case SP_RESIZEOFFSET:
      if (prop == SP_MARGIN) d->margin = v < 0 ? 0 : v;
      // Only negative margins are corrected above; the upper limit depends on the window size and
      // bar thickness and is applied here.
      check_margin(hwnd, hctl);
      relayout(hctl, hwnd, false, false);
      return 0;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
}

}  // namespace
}  // namespace split

using namespace split;

// The exported forms test for a record first, because the internal routines use the pointer
// without checking it.
VXAPI void FINDWINDOWSIZE(HWND hwnd, HCTL hctl) {
  if (data(hctl)) find_window_size(hwnd, hctl);
}
VXAPI void FINDBARPOSN(HWND hwnd, HCTL hctl) {
  if (data(hctl)) find_bar_position(hwnd, hctl);
}
VXAPI void CHECKMARGIN(HWND hwnd, HCTL hctl) {
  if (data(hctl)) check_margin(hwnd, hctl);
}
VXAPI void FIREBARMOVE(HWND hwnd, HCTL hctl) {
  if (data(hctl)) fire_bar_move(hwnd, hctl);
}
VXAPI void CHECKSIZECTRL(HWND hwnd, WORD flag) { check_size_controls(hwnd, flag); }

VXAPI void PAINTSPLIT(HWND hwnd, HCTL hctl, HDC dc) {
  if (!data(hctl) || !dc) return;
  // Refreshes the bar rectangle first, so the drawing fits the present client size even if nothing
  // else has placed the bar.
  place_bar(hwnd, hctl);
  const SplitData* d = data(hctl);
  const RECT b = d->bar;
  vx::ScopedBrush brush(dc, GETCONTROLCOLOR(hctl, SP_BARCOLOR));
  Rectangle(dc, b.left, b.top, b.right, b.bottom);
}
VXAPI void PAINTCTRL(HWND hwnd, HCTL hctl, HDC dc) {
  if (data(hctl) && dc) paint(hctl, hwnd, dc);
}
VXAPI void PAINTBORDER(HWND hwnd, HCTL hctl, HDC dc) {
  if (dc) vx::paint_border(kBorder, 4, hwnd, hctl, dc);
}

VXAPI LRESULT SPLITCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  SplitData* d = data(hctl);
  // Without a record, messages go straight to the host's default handling.
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  LRESULT r = 0;
  switch (msg) {
    case WM_NCCREATE:
      start_values(hwnd, d);
      break;
    case WM_MOVE:
    case WM_SIZE:
      // A new size recentres the bar from BarPosition, while a mere move keeps the edges of a
      // dropped bar.
      if (msg == WM_SIZE) d->dropped = 0;
      find_window_size(hwnd, hctl);
      check_margin(hwnd, hctl);
      if (data(hctl)->painted) fire_bar_move(hwnd, hctl);
      InvalidateRect(hwnd, nullptr, FALSE);
      UpdateWindow(hwnd);
      check_size_controls(hwnd, 1);
      break;
    case WM_PAINT:
      vx::paint_message(hctl, hwnd, wp, paint);
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      press(hctl, hwnd, lp);
      break;
    case WM_MOUSEMOVE:
      mouse_move(hctl, hwnd, lp);
      break;
    case WM_LBUTTONUP:
      release(hctl, hwnd);
      break;
    case SPLIT_GETPANE:
      // Returned directly, since the packed pane values are the sender's answer and default
      // handling would replace them. Cases that break do their own work and then still reach the
      // host.
      return pane(hwnd, hctl, wp, lp);
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
    case HM_CHECKPROPERTY:
      return 0;
    default:
      if (vx::about_message(hctl, hwnd, SP_ABOUT, msg, wp, lp, &r)) return r;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
