// The scheduling bars' painting: background, inner area, the bar with its
// two end pictures behind or in front, and the four-style border, through
// one off-screen bitmap.
#include <vxdraw.h>

#include <algorithm>

#include "schedbar.h"

namespace sched {
namespace {

// Where the shared border code finds the style and the four widths, in the order top, bottom,
// left, right.
const vx::BorderBinding kBorder = {
    offsetof(SchedData, borderType),
    HP_BORDERCOLOR,
    VX_NO_PROPERTY,
    {offsetof(SchedData, borderTop), offsetof(SchedData, borderBottom), offsetof(SchedData, borderLeft),
     offsetof(SchedData, borderRight)}};

// Values of paint_picture's which argument, also passed in as a plain int by the exported
// PAINTPICTURE.
enum Which { PIC_START = 0, PIC_END = 1 };

}  // namespace

// Stores the widths that the position mapping reads, so it has to run before a paint that follows
// a new size or style.
void calc_border_width(HCTL hctl) { vx::calc_border_width(kBorder, 4, hctl); }
void paint_border(HWND hwnd, HCTL hctl, HDC hdc) { vx::paint_border(kBorder, 4, hwnd, hctl, hdc); }

// Centred on its bar end across, and on the inner band inside the border.
void paint_picture(HCTL hctl, HDC hdc, int x, int height, int which) {
  const SchedData* d = data(hctl);
  const bool start = which == PIC_START;
  const HPIC pic = start ? d->pictureStart : d->pictureEnd;
  const int pw = start ? d->startWidth : d->endWidth, ph = start ? d->startHeight : d->endHeight;
  int xoff = start ? d->picStartXOffset : d->picEndXOffset;
  const int yoff = start ? d->picStartYOffset : d->picEndYOffset;
  // Mirrors the horizontal offset on a reversed bar, 6 becoming -6; the vertical one stays.
  if (d->barStart > d->barEnd && d->reverseOffsets) xoff = -xoff;
  const int x0 = x - pw / 2 + xoff;
  // With height 40, margins of 5, borders of 1 and a picture 16 high: 6 + 28 / 2 - 8 = 12, before
  // the offset.
  const int y0 = d->innerTop + d->borderTop +
                 (height - d->innerBottom - d->innerTop - d->borderBottom - d->borderTop) / 2 - ph / 2 + yoff;
  PICTUREINFO info{};
  // A picture of another type than bitmap or icon draws nothing. DrawIcon uses the system icon
  // size, not pw and ph.
  vx::read_picture(pic, &info);
  if (info.type == PICTYPE_BITMAP) vx::blit_bitmap(hdc, static_cast<HBITMAP>(info.handle), x0, y0, pw, ph);
  else if (info.type == PICTYPE_ICON) DrawIcon(hdc, x0, y0, static_cast<HICON>(info.handle));
}

void paint_ctrl(HWND hwnd, HCTL hctl, HDC hdc) {
  RECT client;
  GetClientRect(hwnd, &client);
  const int W = client.right, H = client.bottom;
  vx::OffscreenBuffer buffer(hdc, W, H);
  const HDC dc = buffer.dc();
  vx::fill(dc, client, GETCONTROLCOLOR(hctl, HP_BACKCOLOR));
  const SchedData* d = data(hctl);
  if (!d) return;
  if (d->innerColor != d->backColor) {
    const RECT inner = vx::rect(d->innerLeft, d->innerTop, W - d->innerRight, H - d->innerBottom);
    vx::fill(dc, inner, GETCONTROLCOLOR(hctl, HP_INNERCOLOR));
    // Fetched again after the host call; the bar below works on a copy of the record.
    d = data(hctl);
  }
  if (has_bar(*d)) {
    const SchedData s = *d;
    // Start and end, not lesser and greater: left exceeds right on a reversed bar.
    const int left = rect_posn(s, s.barStart, W), right = rect_posn(s, s.barEnd, W);
    const RECT bar = vx::rect(left, s.innerTop, right, H - s.innerBottom);
    // Pictures drawn before the bar lie behind it, those drawn after it in front. Hide overrides
    // Front.
    if (!s.picStartFront && !s.picStartHide) paint_picture(hctl, dc, left, H, PIC_START);
    if (!s.picEndFront && !s.picEndHide) paint_picture(hctl, dc, right, H, PIC_END);
    {
      const COLORREF barColor = GETCONTROLCOLOR(hctl, HP_BARCOLOR);
      const COLORREF borderColor = GETCONTROLCOLOR(hctl, HP_BORDERCOLOR);
      vx::ScopedBrush brush(dc, barColor);
      vx::ScopedPen pen(dc, PS_SOLID, 0, borderColor);
      if (s.barBorder) {
        Rectangle(dc, bar.left, bar.top, bar.right, bar.bottom);
      } else {
        // A reversed bar is filled between its two ends too.
        const RECT fillRect = vx::rect(std::min(left, right), bar.top, std::max(left, right), bar.bottom);
        // The right and bottom edges are left out, so ends on the same pixel fill nothing.
        FillRect(dc, &fillRect, static_cast<HBRUSH>(brush.get()));
      }
    }
    if (s.picStartFront && !s.picStartHide) paint_picture(hctl, dc, left, H, PIC_START);
    if (s.picEndFront && !s.picEndHide) paint_picture(hctl, dc, right, H, PIC_END);
  }
  // Last, so that the border covers whatever reaches into it.
  paint_border(hwnd, hctl, dc);
}

}  // namespace sched
