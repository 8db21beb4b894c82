// The date calendar's layout and painting: the square-celled grid centred in
// the window, the band, title and day names, grid lines or cell borders, the
// marks and the current day, through one off-screen bitmap.
#include <vxdraw.h>
#include <vxmodel.h>
#include <vxreal.h>

#include "date.h"

namespace vxdate {
namespace {

// Computes the cell size and grid origin from the window, then paints from those stored numbers.
// date_layout has to run before painting and again after a change of window size, DateXSize or
// DateYSize, since the paint functions only read its results. paint_ctrl works from back to front:
// background, band, title, day names, grid lines, days, outer border. The helpers use the font and
// text colour that paint_ctrl has already set in the memory context. The data block is looked up
// again after calls that could end the control.
constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// The box is passed by value because DrawText takes a pointer to a RECT it may change. Text beyond
// the box is clipped, as DT_NOCLIP is not set.
void draw_text(HDC hdc, const char* text, RECT box, UINT format) { DrawText(hdc, text, -1, &box, format); }

// Fills the cell first, then writes the number, then draws the focus and the frame, so that the
// fill covers none of them.
void paint_day(HCTL hctl, HDC hdc, const DATECTL& d, int row, int column, int16_t day) {
  // right and bottom are the last pixels inside the cell: with gridLeft 10, cellWidth 20 and
  // column 2, left is 50 and right is 69.
  int left = d.gridLeft + column * d.cellWidth, top = d.gridTop + row * d.cellHeight;
  const int right = left + d.cellWidth - 1, bottom = top + d.cellHeight - 1;
  // Grid lines run along the left and top edge of the cell and are already drawn, so the cell
  // starts one pixel further in.
  if (d.dateBorder == 0) {
    ++left;
    ++top;
  }
  const RECT cell = vx::rect(left, top, right, bottom);
  // Indexed by day number. Values outside 1 to 5 count as no mark.
  const int16_t mark = d.markDate[day];
  const bool marked = mark >= 1 && mark <= 5;
  // Days of the week count from 1 for Sunday to 7 for Saturday here, whatever DayFirst says.
  const int16_t dow = vx::day_of_week(day, d.month, d.year);
  const bool weekend = (dow == 1 || dow == 7) && d.weekendMark != 0;
  const bool current = day == d.day;
  const bool focusFill = current && d.focusType != 0;
  if (marked || weekend || focusFill) {
    // One colour wins: the focus fill before the day's own mark, and the mark before the weekend
    // colour.
    const COLORREF c = focusFill ? GETCONTROLCOLOR(hctl, DP_FOCUSCOLOR)
                       : marked  ? mark_color(hctl, mark)
                                 : mark_color(hctl, static_cast<int16_t>(d.weekendMark));
    // A framed cell keeps two pixels free on each side for the frame. Without a frame the fill
    // takes in right and bottom too, hence the + 1 for a rectangle whose far edges are exclusive.
    const bool ring = d.dateBorder == 2 || d.dateBorder == 3;
    vx::fill(hdc, ring ? vx::rect(left + 2, top + 2, right - 2, bottom - 2) : vx::rect(left, top, right + 1, bottom + 1),
             c);
  }
  char text[8];
  wsprintf(text, "%d", day);
  draw_text(hdc, text, cell, kCentred);
  if (current) {
    if (d.focusType == 0) {
      const int a = d.dateBorder == 1 ? 1 : 0, e = d.dateBorder == 0 ? 0 : 1;
      vx::ScopedPen pen(hdc, PS_SOLID, 0, GETCONTROLCOLOR(hctl, DP_FOCUSCOLOR));
      // Two outlines, the second one pixel larger, make a line two pixels thick. With grid lines
      // and a cell from 51 to 69, the second runs from 50 to 70 and so covers the lines around the
      // cell.
      for (int out = 0; out < 2; ++out) {
        const int l = left + a - out, t = top + a - out, r = right - e + out, b = bottom - e + out;
        vx::polyline(hdc, {vx::pt(l, t), vx::pt(r, t), vx::pt(r, b), vx::pt(l, b), vx::pt(l, t)});
      }
    } else if (d.focusType == 2 || d.focusType == 3) {
      const int grow = d.dateBorder <= 1 ? 1 : 0;
      const RECT r = vx::rect(left, top, right + grow, bottom + grow);
      paint_border(hctl, hdc, &r, d.focusType, 1);
    }
  }
  if (d.dateBorder == 2 || d.dateBorder == 3) {
    const RECT r = vx::rect(left + 1, top + 1, right - 1, bottom - 1);
    paint_border(hctl, hdc, &r, d.dateBorder, 1);
  }
}

}  // namespace

void date_layout(HWND hwnd, HCTL hctl) {
  RECT rc{};
  GetClientRect(hwnd, &rc);
  DATECTL* d = data(hctl);
  if (!d) return;
  // The shorter side decides, so the cells are square until DateXSize or DateYSize changes them.
  const int16_t s = rc.right < rc.bottom ? rc.right : rc.bottom;
  // Eight rows have to fit: title, day names and six weeks. A client area of 204 by 164 gives (164
  // - 4) / 8 = 20 pixels.
  d->cellWidth = static_cast<int16_t>((s - 4) / 8 + d->dateXSize);
  d->cellHeight = static_cast<int16_t>((s - 4) / 8 + d->dateYSize);
  // Half of the eight rows lies above the middle: 82 - 80 = 2 in the same example.
  d->gridTop = static_cast<int16_t>(rc.bottom / 2 - 4 * d->cellHeight);
  // Half of seven columns is 3.5 cells, so an odd width leaves a fraction to cut: width 20 gives
  // 102 - 70 = 32, width 21 gives 28.5 and then 28.
  d->gridLeft = static_cast<int16_t>(
      vx::rtrunc(static_cast<vx::real>(rc.right / 2) - static_cast<vx::real>(d->cellWidth) * vx::rconst(3.5)));
}

void paint_title(HCTL hctl, HDC hdc) {
  const DATECTL* block = data(hctl);
  if (!block) return;
  const DATECTL d = *block;
  const RECT box = vx::rect(d.gridLeft, d.gridTop, d.gridLeft + 7 * d.cellWidth, d.gridTop + d.cellHeight);
  if (d.titleBorder) paint_border(hctl, hdc, &box, d.dateBorder, 1);
  char name[vx::kListEntryMax];
  vx::list_entry(vx::string_text(hctl, offsetof(DATECTL, monthNames)), d.month, name);
  // A name of up to 1023 characters with the year: wsprintf cuts the title to its 1024-byte buffer.
  char text[vx::kListEntryMax];
  wsprintf(text, "%s %d", name, d.year);
  const UINT align = d.titleAlign == 0 ? DT_LEFT : d.titleAlign == 1 ? DT_RIGHT : DT_CENTER;
  draw_text(hdc, text, box, DT_VCENTER | DT_SINGLELINE | align);
  if (d.titleAlign != 3) return;
  // The memory context's own pen outlines the triangles; the brush goes back out before it is deleted.
  vx::ScopedBrush brush(hdc, GETCONTROLCOLOR(hctl, DP_TITLECOLOR));
  // For a row 20 pixels high s is 9: the left triangle has its tip at (l + 1, t + 10) and its base
  // at l + 10, from t + 1 to t + 19.
  const int s = (box.bottom - box.top) / 2 - 1;
  const int l = box.left, t = box.top, r = box.right;
  const POINT west[] = {vx::pt(l + 1, t + s + 1), vx::pt(l + s + 1, t + 1), vx::pt(l + s + 1, t + 2 * s + 1)};
  const POINT east[] = {vx::pt(r - 2, t + s + 1), vx::pt(r - 2 - s, t + 1), vx::pt(r - 2 - s, t + 2 * s + 1)};
  Polygon(hdc, west, 3);
  Polygon(hdc, east, 3);
}

void paint_header(HCTL hctl, HDC hdc) {
  const DATECTL* block = data(hctl);
  if (!block) return;
  const DATECTL d = *block;
  const char* list = vx::string_text(hctl, offsetof(DATECTL, dayHeader));
  for (int c = 1; c <= 7; ++c) {
    char name[vx::kListEntryMax];
    // c is the screen column from 1 to 7; day_name_entry turns it into the place in the name list
    // for the chosen first day.
    vx::list_entry(list, vx::day_name_entry(c, static_cast<int16_t>(d.dayFirst)), name);
    // The box is 10 pixels wider than the cell on both sides, so a long day name can run into its
    // neighbours' space before it is clipped.
    draw_text(hdc, name,
              vx::rect(d.gridLeft + (c - 1) * d.cellWidth - 10, d.gridTop + d.cellHeight,
                       d.gridLeft + c * d.cellWidth + 10, d.gridTop + 2 * d.cellHeight),
              kCentred);
  }
}

void paint_ctrl(HWND hwnd, HCTL hctl, HDC hdc) {
  // DateChange is fired once before the first painting, so the program learns the starting date.
  // Its handler can end the control, hence the new lookup before the flag is set.
  if (!data(hctl)->firstPaint) {
    vx::fire_date_change(kCalendar, hctl);
    if (DATECTL* d = data(hctl)) d->firstPaint = 1;
  }
  RECT rc{};
  GetClientRect(hwnd, &rc);
  vx::OffscreenBuffer buffer(hdc, rc.right, rc.bottom);
  const HDC mem = buffer.dc();
  vx::fill(mem, rc, GETCONTROLCOLOR(hctl, DP_BACKCOLOR));
  const DATECTL* block = data(hctl);
  if (!block) return;
  DATECTL d = *block;
  if (d.levelDepth != 0) {
    // With gridTop 2, cellHeight 20 and no offset, the band ends at 24 for the title alone and at
    // 40 for title and day names.
    const int bottom = d.levelDepth == 1 ? d.gridTop + d.cellHeight + d.levelOffset + 2
                                         : d.gridTop + 2 * d.cellHeight + d.levelOffset - 2;
    vx::fill(mem, vx::rect(rc.left, rc.top, rc.right, bottom), GETCONTROLCOLOR(hctl, DP_LEVELCOLOR));
  }
  const vx::DayGrid grid = vx::day_grid(d.month, d.year, static_cast<int16_t>(d.dayFirst));
  vx::Selected font(mem, d.font);
  SetBkMode(mem, TRANSPARENT);
  // This colour serves both the title and the day names; the day numbers get ForeColor below.
  SetTextColor(mem, GETCONTROLCOLOR(hctl, DP_TITLECOLOR));
  paint_title(hctl, mem);
  paint_header(hctl, mem);
  SetTextColor(mem, GETCONTROLCOLOR(hctl, DP_FORECOLOR));
  if (d.dateBorder == 0) {
    vx::ScopedPen pen(mem, PS_SOLID, 0, GETCONTROLCOLOR(hctl, DP_BORDERCOLOR));
    const int l = d.gridLeft, t = d.gridTop, w = d.cellWidth, h = d.cellHeight;
    // Rows 0 and 1 have no lines. Seven horizontal lines bound the six weeks and eight vertical
    // ones the seven days.
    for (int i = 2; i <= 8; ++i) vx::line(mem, l, t + i * h, l + 7 * w, t + i * h);
    for (int j = 0; j <= 7; ++j) vx::line(mem, l + j * w, t + 2 * h, l + j * w, t + 8 * h + 1);
  }
  // Returning true stops the walk over the days, here when the block has gone. The copy is
  // refreshed for each day.
  vx::find_day(grid, [&](int row, int column, int day) {
    block = data(hctl);
    if (!block) return true;
    d = *block;
    paint_day(hctl, mem, d, row, column, static_cast<int16_t>(day));
    return false;
  });
  if (!data(hctl)) return;
  // Drawn last, so the outer border lies over whatever reaches the window's edge.
  paint_border(hctl, mem, &rc, data(hctl)->borderType, 2);
}

}  // namespace vxdate
