// The month day-timer's painting: title, day names, the week rows with their
// fills, pictures, texts, numbers and borders, the control border, all through
// one off-screen bitmap; and the drop feedback drawn on the window itself.
#include <vxdraw.h>
#include <vxmodel.h>

#include "month.h"

namespace month {
namespace {

// DrawText honours DT_VCENTER only together with DT_SINGLELINE.
constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// Turns the Align and Position property values into DrawText flags; a value other than 0 or 1
// means centre. Align 1 with position 2 gives DT_RIGHT | DT_VCENTER.
UINT align_bits(uint16_t align, uint16_t position) {
  const UINT h = align == 0 ? DT_LEFT : align == 1 ? DT_RIGHT : DT_CENTER;
  const UINT v = position == 0 ? DT_TOP : position == 1 ? DT_BOTTOM : DT_VCENTER;
  return h | v;
}

void draw_text(HDC hdc, const char* text, RECT box, UINT format) { DrawText(hdc, text, -1, &box, format); }

// A title or header box: the fill unless its colour is -1, the border, the centred text.
void paint_box(HCTL hctl, HDC hdc, RECT box, uint32_t back, WORD backProp, WORD border, const char* text) {
  // The stored value decides only whether to fill; the colour itself is fetched by property
  // number, so back and backProp must belong to the same property. Font and text colour are those
  // the caller has set in the DC.
  if (back != 0xFFFFFFFFu) vx::fill(hdc, box, GETCONTROLCOLOR(hctl, backProp));
  paint_border(hctl, hdc, &box, border, 1);
  draw_text(hdc, text, box, kCentred);
}

// Filled with the brush and outlined with the pen that are selected in hdc.
void triangle(HDC hdc, POINT a, POINT b, POINT c) {
  const POINT pts[] = {a, b, c};
  Polygon(hdc, pts, 3);
}

}  // namespace

void paint_title(HCTL hctl, HDC hdc, const RECT& rc) {
  const MONTHCTL* block = data(hctl);
  if (!block) return;
  // Taken as a copy, because the host calls below could leave a pointer into the record stale.
  const MONTHCTL d = *block;
  const Geometry g = geometry(rc, d);
  char name[vx::kListEntryMax];
  vx::list_entry(vx::string_text(hctl, offsetof(MONTHCTL, monthNames)), d.month, name);
  const int top = 5, bottom = g.h - 2;
  // A name of up to 1023 characters with the year: wsprintf cuts the title to its 1024-byte buffer.
  char text[vx::kListEntryMax];
  struct Part {
    int left, right, offset;
  } parts[2];
  int count;
  // Split gives the name four cell widths and the year three. With x0 0 and W 20 the boxes run
  // from 0 to 79 and from 81 to 140, right edges excluded, which leaves a gap of two pixels.
  if (d.titleType == 1) {
    wsprintf(text, "%s", name);
    paint_box(hctl, hdc, vx::rect(g.x0, top, g.x0 + 4 * g.w - 1, bottom), d.titleBackColor, MP_TITLEBACKCOLOR,
              d.titleBorder, text);
    wsprintf(text, "%d", d.year);
    paint_box(hctl, hdc, vx::rect(g.x0 + 4 * g.w + 1, top, g.x0 + 7 * g.w, bottom), d.titleBackColor,
              MP_TITLEBACKCOLOR, d.titleBorder, text);
    parts[0] = {g.x0, g.x0 + 4 * g.w - 1, 9};
    // This part starts one pixel inside its box, so offset 8 puts the arrow 9 pixels from the box
    // edge, the same as in the month part.
    parts[1] = {g.x0 + 4 * g.w + 2, g.x0 + 7 * g.w, 8};
    count = 2;
  } else {
    wsprintf(text, "%s %d", name, d.year);
    paint_box(hctl, hdc, vx::rect(g.x0, top, g.x0 + 7 * g.w, bottom), d.titleBackColor, MP_TITLEBACKCOLOR,
              d.titleBorder, text);
    parts[0] = {g.x0, g.x0 + 7 * g.w, 9};
    count = 1;
  }
  if (!d.titleButtons) return;
  vx::ScopedBrush brush(hdc, GETCONTROLCOLOR(hctl, MP_TITLETEXTCOLOR));
  vx::Selected pen(hdc, GetStockObject(NULL_PEN));
  // The arrows scale with the title. For H 30 the box runs from 5 to 28, inset is 4, t is 9, b is
  // 24 and s is 6: the left arrow has its tip at height 16 and its back edge from 10 to 22, 6
  // pixels to the right.
  const int inset = (bottom - top) / 8 + 2;
  const int t = top + inset, b = bottom - inset;
  const int s = (b - t) / 2 - 1;
  for (int n = 0; n < count; ++n) {
    const int l = parts[n].left + parts[n].offset, r = parts[n].right - 9;
    triangle(hdc, vx::pt(l, t + s + 1), vx::pt(l + s, t + 1), vx::pt(l + s, t + 2 * s + 1));
    triangle(hdc, vx::pt(r, t + s + 1), vx::pt(r - s, t + 1), vx::pt(r - s, t + 2 * s + 1));
  }
}

// Puts the day names in the second row of the grid, between H + 2 and 2H - 2. The list entry for a
// column depends on DayFirst.
void paint_header(HCTL hctl, HDC hdc, const RECT& rc) {
  const MONTHCTL* block = data(hctl);
  if (!block) return;
  const MONTHCTL d = *block;
  const Geometry g = geometry(rc, d);
  const char* list = vx::string_text(hctl, offsetof(MONTHCTL, dayHeader));
  for (int c = 1; c <= 7; ++c) {
    char name[vx::kListEntryMax];
    vx::list_entry(list, vx::day_name_entry(c, static_cast<int16_t>(d.dayFirst)), name);
    paint_box(hctl, hdc, vx::rect(g.x0 + (c - 1) * g.w, g.h + 2, g.x0 + c * g.w, 2 * g.h - 2), d.headerBackColor,
              MP_HEADERBACKCOLOR, d.headerBorder, name);
  }
}

void paint_pic_cell(HCTL hctl, HDC hdc, int16_t n, const RECT& cell) {
  const MONTHCTL* d = data(hctl);
  if (!d) return;
  PICTUREINFO info;
  vx::read_picture(d->picture, &info);
  // Fetched again, since reading the picture may have made the earlier pointer stale.
  d = data(hctl);
  if (!d || info.type != PICTYPE_BITMAP) return;
  POINT src;
  if (!vx::picture_cell_origin(n, d->picCols, d->picRows, d->cellWidth, d->cellHeight, &src)) return;
  // Centres the picture cell before the offset is added: in a day cell from 40 to 90, a picture 32
  // wide starts at 40 + 25 - 16 = 49.
  const int x = cell.left + (cell.right - cell.left) / 2 - d->cellWidth / 2 + d->picXOffset;
  const int y = cell.top + (cell.bottom - cell.top) / 2 - d->cellHeight / 2 + d->picYOffset;
  vx::blit_bitmap(hdc, info.handle, x, y, d->cellWidth, d->cellHeight, src.x, src.y);
}

void paint_date_text(HCTL hctl, HDC hdc, int16_t day, const RECT& cell) {
  // The colour is fetched before the record pointer, so no host call comes between the pointer and
  // the reading of the offsets.
  SetTextColor(hdc, GETCONTROLCOLOR(hctl, MP_TEXTCOLOR));
  const MONTHCTL* d = data(hctl);
  if (!d || day < 0 || day >= MONTH_DAYS) return;
  const RECT box = vx::rect(cell.left + d->textLeft + 3, cell.top + d->textTop + 3, cell.right + d->textRight - 3,
                            cell.bottom + d->textBottom - 3);
  const UINT format = (d->textWrap ? DT_WORDBREAK : DT_SINGLELINE) | align_bits(d->textAlign, d->textPosition);
  // Strings are addressed by their offset in the record, 4 bytes per day: day 5 is at 476 + 20 =
  // 496.
  draw_text(hdc, vx::string_text(hctl, static_cast<WORD>(offsetof(MONTHCTL, dateText) + 4 * day)), box, format);
}

void paint_ctrl(HWND hwnd, HCTL hctl, HDC hdc) {
  // The first paint reports the starting date. The event handler may change or remove the control,
  // so the record is fetched and tested again before the flag is set.
  if (!data(hctl)->firstPaint) {
    vx::fire_date_change(kCalendar, hctl);
    if (MONTHCTL* d = data(hctl)) d->firstPaint = 1;
  }
  RECT rc{};
  GetClientRect(hwnd, &rc);
  {
    // The inner block ends the buffer's life, and so copies it to the window, before the drop
    // feedback is drawn. The font selection is declared later and is therefore undone first.
    vx::OffscreenBuffer buffer(hdc, rc.right, rc.bottom);
    const HDC mem = buffer.dc();
    vx::fill(mem, rc, GETCONTROLCOLOR(hctl, MP_BACKCOLOR));
    const MONTHCTL* block = data(hctl);
    if (!block) return;
    const vx::DayGrid grid = vx::day_grid(block->month, block->year, static_cast<int16_t>(block->dayFirst));
    vx::Selected font(mem, block->font);
    SetBkMode(mem, TRANSPARENT);
    SetTextColor(mem, GETCONTROLCOLOR(hctl, MP_TITLETEXTCOLOR));
    paint_title(hctl, mem, rc);
    SetTextColor(mem, GETCONTROLCOLOR(hctl, MP_HEADERTEXTCOLOR));
    paint_header(hctl, mem, rc);

    int16_t day = 0;
    for (int row = 2; row <= 7; ++row)
      for (int column = 0; column < 7; ++column) {
        const MONTHCTL* d = data(hctl);
        if (!d) return;
        // Numbers the 42 cells from 1: row 2, column 0 gives 1 and row 7, column 6 gives 42. Rows
        // 0 and 1 are the title and the day names.
        const int k = 7 * row + column - 13;
        const bool in = k >= grid.first && k <= grid.last;
        if (!in && !d->fillDates) continue;
        const Geometry g = geometry(rc, *d);
        const RECT cell = cell_rect(g, rc, row, column);
        const RECT number = vx::rect(cell.left + d->dateXOffset + 3, cell.top + d->dateYOffset + 3,
                                     cell.right + d->dateXOffset - 3, cell.bottom + d->dateYOffset - 3);
        const UINT format = DT_SINGLELINE | align_bits(d->dateAlign, d->datePosition);
        char text[8];
        bool selected = false;
        if (in) {
          ++day;
          const MONTHCTL c = *d;
          selected = c.dateSelected[day] != 0;
          // The weekend follows from the date and not from the column, so DayFirst does not affect
          // it.
          const int16_t dow = vx::day_of_week(day, c.month, c.year);
          const bool weekend = (dow == 1 || dow == 7) && c.weekendColor != 0xFFFFFFFFu;
          // One fill at most: selection comes before the day's own colour, and that before the
          // weekend colour. Picture, text, number and border then go on top in this order.
          if (selected) vx::fill(mem, cell, GETCONTROLCOLOR(hctl, MP_SELECTBACKCOLOR));
          else if (c.dateColor[day] != 0xFFFFFFFFu) vx::fill(mem, cell, c.dateColor[day]);
          else if (weekend) vx::fill(mem, cell, GETCONTROLCOLOR(hctl, MP_WEEKENDCOLOR));
          const int16_t pic = c.datePicture[day];
          // Multiplied in 32 bits, as a grid of 200 by 200 gives 40000, too much for int16_t.
          if (pic > 0 && int32_t{c.picRows} * c.picCols >= pic) paint_pic_cell(hctl, mem, pic, cell);
          if (c.dateText[day]) paint_date_text(hctl, mem, day, cell);
          // Disabled wins over selected for the number, though the selection fill stays. This must
          // come after paint_date_text, which leaves its own text colour in the DC.
          const WORD colour = c.dateDisabled[day] ? MP_DISABLEDCOLOR : selected ? MP_SELECTTEXTCOLOR : MP_FORECOLOR;
          SetTextColor(mem, GETCONTROLCOLOR(hctl, colour));
          wsprintf(text, "%d", day);
        } else {
          SetTextColor(mem, GETCONTROLCOLOR(hctl, MP_FILLCOLOR));
          int shown;
          if (k < grid.first) {
            const int pm = d->month == 1 ? 12 : d->month - 1, py = d->month == 1 ? d->year - 1 : d->year;
            // Leading cells lie in the first week row. If the month starts at cell 4 after a month
            // of 31 days, columns 0 to 2 show 29, 30 and 31.
            shown = vx::days_in_month(pm, py) - (grid.first - column - 2);
          } else {
            shown = k - grid.last;
          }
          wsprintf(text, "%d", shown);
        }
        draw_text(mem, text, number, format);
        d = data(hctl);
        if (!d) return;
        paint_border(hctl, mem, &cell, selected ? d->selectBorder : d->dateBorder, 1);
      }
    paint_border(hctl, mem, &rc, data(hctl)->borderType, 2);
  }
  // The copy covered any drop feedback: draw it again where it is recorded.
  const MONTHCTL* d = data(hctl);
  if (d && (d->dragRect[2] || d->dragRect[3])) {
    RECT f = vx::rect(d->dragRect[0], d->dragRect[1], d->dragRect[2], d->dragRect[3]);
    DrawFocusRect(hdc, &f);
    InflateRect(&f, -1, -1);
    DrawFocusRect(hdc, &f);
  }
}

// DrawFocusRect inverts pixels, so drawing the recorded frame a second time erases it. The old
// frame therefore goes first, and then the frame for dragOverDay is drawn and recorded; with -1
// the call just erases.
void paint_drag_rect(HWND hwnd, HCTL hctl) {
  const HDC dc = GetDC(hwnd);
  if (!dc) return;
  RECT rc{};
  GetClientRect(hwnd, &rc);
  MONTHCTL* d = data(hctl);
  if (d && (d->dragRect[2] || d->dragRect[3])) {
    RECT f = vx::rect(d->dragRect[0], d->dragRect[1], d->dragRect[2], d->dragRect[3]);
    DrawFocusRect(dc, &f);
    InflateRect(&f, -1, -1);
    DrawFocusRect(dc, &f);
    // Cleared at once, so that the record says "none" if no new cell follows.
    for (int16_t& v : d->dragRect) v = 0;
  }
  RECT cell;
  if (d && d->dragOverDay != -1 && day_cell(*d, rc, d->dragOverDay, &cell)) {
    InflateRect(&cell, -1, -1);
    // Records the outer of two nested frames; the inner one is derived by shrinking it one pixel,
    // here and in paint_ctrl. Both places must do it alike, or the erase would leave traces.
    d->dragRect[0] = cell.left;
    d->dragRect[1] = cell.top;
    d->dragRect[2] = cell.right;
    d->dragRect[3] = cell.bottom;
    DrawFocusRect(dc, &cell);
    InflateRect(&cell, -1, -1);
    DrawFocusRect(dc, &cell);
  }
  ReleaseDC(hwnd, dc);
}

}  // namespace month
