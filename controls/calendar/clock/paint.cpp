// The clock's face: the layout of the square face, the analog dial with its
// numbers and hands, the digital text, through one off-screen bitmap. The
// border and picture-size routines are bound here.
#include <vxdraw.h>
#include <vxreal.h>

#include <cmath>

#include "clock.h"

namespace vxclock {
namespace {

// Paints the clock into an off-screen bitmap: background first, then the analog or digital face,
// then the border on top. Both faces call update_time after their backdrop and before the hands or
// text, so a paint also advances the time, fires TimeChange and tests the alarm. The analog face
// relies on the rectangle that clock_layout stored in the record beforehand. Since host calls and
// events come in between, the functions fetch the record again afterwards and draw from a local
// copy.
const vx::BorderWidthFields kWidths = {offsetof(CLOCKCTL, borderTop), offsetof(CLOCKCTL, borderBottom),
                                       offsetof(CLOCKCTL, borderLeft), offsetof(CLOCKCTL, borderRight)};

// The shared border routines find the members by byte offset, which lets them work on a record
// type they don't know.
const vx::BorderBinding kBorder = {offsetof(CLOCKCTL, borderType), CP_BORDERCOLOR, VX_NO_PROPERTY, kWidths};

const vx::PictureSizeBinding kPicture = {offsetof(CLOCKCTL, picture), offsetof(CLOCKCTL, picWidth),
                                         offsetof(CLOCKCTL, picHeight)};

const vx::SizeToPictureBinding kSize = {kPicture, kWidths, calc_border_width};
// The layout's picture step: the same measure and resize without the widths.
const vx::SizeToPictureBinding kLayoutSize = {kPicture, kWidths, nullptr};

// The point at clock position p (degrees clockwise from 12) and distance r.
POINT clock_point(int cx, int cy, int p, int r) {
  // Adding 90 turns the angle so that 0 points up. For p = 0 the sine is 1 and the point is (cx,
  // cy - r); for p = 90 the cosine of 180 degrees is -1 and the point is (cx + r, cy), at 3
  // o'clock.
  const vx::real rad = static_cast<vx::real>((p + 90) % 360) * vx::rconst(DEGTORAD);
  return vx::pt(cx - vx::rtrunc(r * std::cos(rad)), cy - vx::rtrunc(r * std::sin(rad)));
}

void hand(HDC hdc, COLORREF color, int width, int px, int py, int p, int length) {
  vx::ScopedPen pen(hdc, PS_SOLID, width, color);
  if (!pen.ok()) return;
  const POINT end = clock_point(px, py, p, length);
  vx::line(hdc, px, py, end.x, end.y);
}

// A bitmap picture at the inner top-left corner.
void paint_picture(HCTL hctl, HDC hdc) {
  const CLOCKCTL* d = data(hctl);
  if (!d) return;
  PICTUREINFO info;
  vx::read_picture(d->picture, &info);
  d = data(hctl);
  // Other picture types draw nothing here. On the analog dial they still replace the ellipse and
  // numbers, so just the hands appear.
  if (d && info.type == PICTYPE_BITMAP)
    vx::blit_bitmap(hdc, info.handle, d->borderLeft, d->borderTop, d->picWidth, d->picHeight);
}

void update_time(HCTL hctl) {
  const CLOCKCTL* d = data(hctl);
  // When the mouse sets the time or StartTimer is off, the current fields stay as they are and no
  // event is fired from painting.
  if (!d || d->timeType == 1 || !d->startTimer) return;
  // The order matters: test_time writes the current fields that the next two calls report and
  // compare.
  test_time(hctl);
  fire_time_change(hctl);
  test_alarm(hctl);
}


}  // namespace

void calc_border_width(HCTL hctl) { vx::calc_border_width(kBorder, 4, hctl); }

void clock_size(HCTL hctl) { vx::size_to_picture(kSize, hctl); }

void paint_border(HWND hwnd, HCTL hctl, HDC hdc) { vx::paint_border(kBorder, 4, hwnd, hctl, hdc); }

void clock_layout(HWND hwnd, HCTL hctl) {
  RECT rc{};
  GetClientRect(hwnd, &rc);
  CLOCKCTL* d = data(hctl);
  if (!d) return;
  int l = rc.left + d->borderLeft, t = rc.top + d->borderTop;
  int r = rc.right - d->borderRight, b = rc.bottom - d->borderBottom;
  // Centres the face along the longer side. A borderless client area of 200 by 120 gives l = 40
  // and r = 160, with t = 0 and b = 120.
  if (r > b) {
    l = (r - b) / 2;
    r = l + b;
  } else if (b > r) {
    t = (b - r) / 2;
    b = t + r;
  }
  d->face[0] = static_cast<int16_t>(l);
  d->face[1] = static_cast<int16_t>(t);
  d->face[2] = static_cast<int16_t>(r);
  d->face[3] = static_cast<int16_t>(b);
  vx::size_to_picture(kLayoutSize, hctl);
}

void paint_analog(HCTL hctl, HDC hdc, const RECT& rc) {
  const CLOCKCTL* d = data(hctl);
  if (!d) return;
  PICTUREINFO info;
  vx::read_picture(d->picture, &info);
  if (info.type == PICTYPE_NONE) {
    {
      // The inner block ends the life of this brush and pen before the numbers are drawn.
      vx::ScopedBrush brush(hdc, GETCONTROLCOLOR(hctl, CP_CLOCKCOLOR));
      vx::ScopedPen pen(hdc, PS_SOLID, 0, GETCONTROLCOLOR(hctl, CP_BORDERCOLOR));
      d = data(hctl);
      Ellipse(hdc, d->face[0], d->face[1], d->face[2], d->face[3]);
    }
    const COLORREF fore = GETCONTROLCOLOR(hctl, CP_FORECOLOR);
    d = data(hctl);
    if (!d) return;
    const CLOCKCTL c = *d;
    vx::Selected font(hdc, c.font);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, fore);
    const int cx = rc.right / 2, cy = rc.bottom / 2;
    const DWORD extent = GetTextExtent(hdc, "12", 2);
    // The extent of "12" plus a small margin serves as the box for every number, so all of them
    // are centred alike.
    const int tw = LOWORD(extent) + 2, th = HIWORD(extent) + 4;
    const int count = c.militaryTime ? 24 : 12;
    // A positive NumberOffset moves the numbers outward, a negative one toward the centre.
    const int r = c.face[2] / 2 - th + c.numberOffset;
    for (int n = 1; n <= count; ++n) {
      // The remainder puts the last number at the top: 12 % 12 and 24 % 24 both give 0 degrees. In
      // between, 3 on the 12-hour dial and 6 on the 24-hour dial both land at 90.
      const int p = c.militaryTime ? (n % 24) * 15 : (n % 12) * 30;
      const POINT at = clock_point(cx, cy, p, r);
      RECT box = vx::rect(at.x - tw / 2, at.y - th / 2 + 1, at.x + tw / 2, at.y + th / 2 + 1);
      char text[8];
      const int len = wsprintf(text, "%d", n);
      DrawText(hdc, text, len, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
  } else {
    paint_picture(hctl, hdc);
  }
  // Comes before the colours and the copy are read, so the hands show the new time and any
  // property an event handler has just changed.
  update_time(hctl);

  const COLORREF hourColor = GETCONTROLCOLOR(hctl, CP_HOURCOLOR);
  const COLORREF minuteColor = GETCONTROLCOLOR(hctl, CP_MINUTECOLOR);
  const COLORREF secondColor = GETCONTROLCOLOR(hctl, CP_SECONDCOLOR);
  d = data(hctl);
  if (!d) return;
  const CLOCKCTL c = *d;
  const int px = rc.right / 2 + c.clockXOffset, py = rc.bottom / 2 + c.clockYOffset;
  // The minutes carry the hour hand on: 3:30 gives 90 + 15 = 105 degrees, and 18:40 on the 24-hour
  // dial gives 270 + 10 = 280. Hours above 12 on the 12-hour dial pass 360, which clock_point
  // reduces.
  const int hour = c.militaryTime ? c.currentHour * 15 + c.currentMinute / 4 : c.currentHour * 30 + c.currentMinute / 2;
  hand(hdc, hourColor, 3, px, py, hour, c.face[2] / 4 + c.hourSize);
  hand(hdc, minuteColor, 2, px, py, c.currentMinute * 6, rc.right / 3 + c.minuteSize);
  // Multiplying before dividing keeps the fraction: 200 * 5 / 12 is 83, while 5 / 12 alone would
  // be 0. Drawn last, this hand lies over the others.
  if (c.includeSeconds) hand(hdc, secondColor, 1, px, py, c.currentSecond * 6, rc.right * 5 / 12 + c.secondSize);
}

void paint_digital(HCTL hctl, HWND hwnd, HDC hdc) {
  paint_picture(hctl, hdc);
  update_time(hctl);
  const COLORREF fore = GETCONTROLCOLOR(hctl, CP_FORECOLOR);
  const CLOCKCTL* d = data(hctl);
  if (!d) return;
  const CLOCKCTL c = *d;
  char text[64];
  int len;
  if (c.militaryTime) {
    len = wsprintf(text, "%02d:%02d", c.currentHour, c.currentMinute);
  } else {
    // Hours 0 and 12 both read 12, and 13 reads 1.
    int h = c.currentHour % 12;
    if (h == 0) h = 12;
    len = wsprintf(text, "%d:%02d", h, c.currentMinute);
  }
  // wsprintf returns the characters written without the NUL, so text + len is where the next part
  // must start.
  if (c.includeSeconds) len += wsprintf(text + len, ":%02d", c.currentSecond);
  // An hour outside 0 to 23 (from negative offsets) reads AM below 12, PM from 12.
  if (c.includeAmPm) len += wsprintf(text + len, " %s", c.currentHour < 12 ? "AM" : "PM");
  vx::Selected font(hdc, c.font);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, fore);
  RECT rc{};
  GetClientRect(hwnd, &rc);
  // Moving the whole rectangle shifts the centred text by the offsets without changing the space
  // it has.
  OffsetRect(&rc, c.clockXOffset, c.clockYOffset);
  DrawText(hdc, text, len, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void paint_ctrl(HWND hwnd, HCTL hctl, HDC hdc) {
  RECT rc{};
  GetClientRect(hwnd, &rc);
  vx::OffscreenBuffer buffer(hdc, rc.right, rc.bottom);
  const HDC mem = buffer.dc();
  // The fill comes first because a new bitmap's contents are undefined.
  vx::fill(mem, rc, GETCONTROLCOLOR(hctl, CP_BACKCOLOR));
  const CLOCKCTL* d = data(hctl);
  if (!d) return;
  if (d->clockType == 1) paint_analog(hctl, mem, rc);
  else paint_digital(hctl, hwnd, mem);
  paint_border(hwnd, hctl, mem);
}

}  // namespace vxclock
