// Painting: rows fetched from the host program one by one through the row
// exchange, text columns, picture cells, bevels, grid lines and the border.
#include <algorithm>
#include <cstring>

#include <vxdraw.h>
#include <vxmodel.h>

#include "list.h"

namespace list {
namespace {

// Coordinates are formed in 32 bits and cut to the 16-bit range of a RECT.
int16_t clamp16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 32767)); }

// Cutting keeps a far point on its own side: 40000 becomes 32767, where a plain cast would wrap to
// -25536 and draw across the window.
POINT pt(int32_t x, int32_t y) { return POINT{clamp16(x), clamp16(y)}; }

// Field j (from 1) of a tab-separated text.
void column_text(const char* text, int j, char* out, size_t size) {
  // Emptied first, so a text with too few tabs yields an empty column. For field 2 of three fields
  // one tab is skipped and the text up to the next tab is copied.
  out[0] = 0;
  const char* p = text;
  for (int f = 1; f < j; ++f) {
    p = std::strchr(p, '\t');
    if (!p) return;
    ++p;
  }
  size_t n = std::strcspn(p, "\t");
  n = std::min(n, size - 1);
  std::memcpy(out, p, n);
  out[n] = 0;
}

int32_t vbar_width(const ListData* d) { return vbar_shown(d) ? GetSystemMetrics(SM_CXVSCROLL) : 0; }

// Kind 1 is raised, with white at the left and top and the shadow colour at the right and bottom;
// kind 2 swaps them. Other kinds draw nothing, so callers may pass the style as it is.
void LISTROWBEVEL(HCTL hctl, HDC dc, int row, int kind, int32_t W) {
  if (kind != 1 && kind != 2) return;
  ListData* d = data(hctl);
  int32_t top = d->borderTop + row * d->rowHeight;
  int32_t bottom = top + d->rowHeight;
  int32_t left = d->borderLeft;
  // Beside a vertical bar the row runs one pixel under it, leaving no gap. With W = 200, a border
  // of 2 and a bar of 17, right is 182 while the bar starts at 181.
  int32_t right = W - d->borderRight - vbar_width(d) + (vbar_shown(d) ? 1 : 0) - (border_type(d) == 5 ? 1 : 0);
  COLORREF shadow = GETCONTROLCOLOR(hctl, LP_SHADOWCOLOR);
  // Declared ahead of both selections, so the pen outlives its use in the device context.
  const vx::ScopedPen shadowPen(dc, PS_SOLID, 0, shadow);
  const HGDIOBJ white = GetStockObject(WHITE_PEN);
  {
    const vx::Selected pen(dc, kind == 1 ? white : shadowPen.get());
    vx::polyline(dc, {pt(left, bottom), pt(left, top), pt(right, top)});
  }
  const vx::Selected pen(dc, kind == 1 ? shadowPen.get() : white);
  vx::polyline(dc, {pt(left, bottom - 1), pt(right - 1, bottom - 1), pt(right - 1, top)});
}

void LISTPAINTBORDER(HCTL hctl, HDC dc, const RECT& r) { vx::paint_border_single(kBorder, hctl, dc, &r); }

void LISTPAINTPICTURE(HWND hwnd, HCTL hctl, HDC dc, int16_t cell, int row, int32_t hoff) {
  int16_t cw, ch;
  HBITMAP bmp;
  picture_cells(hctl, &cw, &ch, &bmp);
  if (!bmp) return;
  ListData* d = data(hctl);
  // A grid count of 0 or less is taken as 1, which also keeps the divisions below from dividing by
  // zero.
  uint32_t cols = static_cast<uint16_t>(d->picCols > 0 ? d->picCols : 1);
  uint32_t rows = static_cast<uint16_t>(d->picRows > 0 ? d->picRows : 1);
  uint32_t n = static_cast<uint16_t>(cell);
  if (n < 1 || n > cols * rows) return;
  // Cells count from 1 along each row of the grid. With 4 columns, cell 6 is the second of row
  // two; cell 8 leaves no remainder and so means the fourth column.
  uint32_t c = n % cols;
  int32_t sx = static_cast<int32_t>((c ? c : cols) - 1) * cw;
  int32_t sy = static_cast<int32_t>((n - 1) / cols) * ch;

  RECT client{};
  GetClientRect(hwnd, &client);
  int32_t R = client.right - vbar_width(d);
  int32_t T = d->borderTop + row * d->rowHeight;
  int32_t x, y;
  // Beside the text, a picture lower than the text is centred on the text height; a taller one
  // starts at the row's top margin.
  int32_t besideY = T + 2 + (d->textHeight > ch ? (d->textHeight - ch) / 2 : 0);
  int32_t centreX = std::max<int32_t>(1, (R - client.left - cw) / 2);
  switch (text_position(d)) {
    case 0: x = d->borderLeft + 2, y = besideY; break;
    case 1: x = std::max<int32_t>(1, R - d->borderRight - cw - 3), y = besideY; break;
    case 2: x = centreX, y = T + 3; break;
    case 3: x = centreX, y = T + d->textHeight + 3; break;
    case 4: x = centreX, y = T + 2; break;
    default: x = 0, y = 0; break;
  }
  // The horizontal scroll offset moves the picture in each of the positions, so it travels with
  // the columns.
  x += d->picXOffset - hoff;
  y += d->picYOffset + d->heightOffset / 2;

  vx::blit_bitmap(dc, bmp, clamp16(x), clamp16(y), cw, ch, clamp16(sx), clamp16(sy));
}

void paint_row(HWND hwnd, HCTL hctl, HDC dc, int i, COLORREF back, COLORREF fore, int32_t W, int32_t hoff) {
  ListData* d = data(hctl);
  int tp = text_position(d);
  // The default alignment pulls the text towards the picture: left when the text is right of it,
  // right when it is left of it, centred otherwise.
  int16_t a0 = tp == 0 ? 0 : tp == 1 ? 2 : 1;
  GETTEXTREQUEST& rec = request();
  // Items count from 0 inside the control but from 1 for the program: top item 10 and row 2 ask
  // for item 13. The defaults filled in here stand wherever the program sets nothing.
  rec.listIndex = static_cast<int16_t>(d->topItem + i + 1);
  rec.picture = 0;
  rec.backColor = back;
  rec.foreColor = fore;
  rec.alignment = a0;
  rec.text[0] = 0;
  if ((d->loadType & 0xFF) == 1) {
    d->loadAlignment = a0;
    d->loadBackColor = back;
    d->loadForeColor = fore;
    d->loadPicture = 0;
    vx::free_string(hctl, offsetof(ListData, loadText));
    vx::replace_string(hctl, offsetof(ListData, loadText), "");
  }

  // SendMessage returns only after the parent has dealt with the request, so the answer can be
  // read right below. The handler may also destroy the control, hence the null check on the fresh
  // pointer.
  SendMessage(GetParent(hwnd), WM_COMMAND, static_cast<WPARAM>(GetWindowWord(hwnd, GWW_ID)),
              MAKELONG(hwnd, LISTN_GETTEXT));

  d = data(hctl);
  if (!d) return;
  COLORREF rowBack, rowFore;
  int16_t rowPicture;
  if ((d->loadType & 0xFF) == 1) {
    rec.alignment = d->loadAlignment;
    rowPicture = d->loadPicture;
    // The Load colours are colour properties: a system colour is resolved.
    rowBack = GETCONTROLCOLOR(hctl, LP_LOADBACKCOLOR);
    rowFore = GETCONTROLCOLOR(hctl, LP_LOADFORECOLOR);
    d = data(hctl);
    const char* t = d->loadText ? HOSTDEREFSTRING(d->loadText) : nullptr;
    d = data(hctl);
    size_t n = t ? strnlen(t, LIST_TEXT_MAX) : 0;
    if (n) std::memcpy(rec.text, t, n);
    rec.text[n] = 0;
  } else {
    rowBack = rec.backColor;
    rowFore = rec.foreColor;
    rowPicture = rec.picture;
  }
  // The program writes into this buffer itself, so the end is forced before the text is searched
  // for tabs.
  rec.text[LIST_TEXT_MAX] = 0;
  // The values 0 to 2 equal DT_LEFT, DT_CENTER and DT_RIGHT and go into the DrawText flags as they
  // are; another value would switch on unrelated flags.
  int16_t align = rec.alignment >= 0 && rec.alignment <= 2 ? rec.alignment : a0;

  int32_t T = d->borderTop + i * d->rowHeight;
  bool shown = vbar_shown(d);
  int32_t vs = vbar_width(d);
  RECT row{static_cast<int16_t>(d->borderLeft), clamp16(T), clamp16(W - d->borderRight - vs + (shown ? 1 : 0)),
           clamp16(T + d->rowHeight)};

  bool isSelected = d->topItem + i == d->selected;
  if (isSelected) {
    SetTextColor(dc, GETCONTROLCOLOR(hctl, LP_SELTEXTCOLOR));
    vx::fill(dc, row, GETCONTROLCOLOR(hctl, LP_SELBACKCOLOR));
  } else {
    SetTextColor(dc, rowFore);
    // The face already has the list's background, so only a row with a different colour is filled.
    // A selected row ignores the colours the program gave.
    if (rowBack != back) vx::fill(dc, row, rowBack);
  }
  d = data(hctl);

  int32_t X = d->textXOffset, Y = d->textYOffset;
  int32_t x = d->borderLeft + X - hoff;
  int32_t w = d->widths[0];
  int columns = std::min<int>(d->columns, LIST_COLUMNS);
  int32_t rightEdge = W - d->borderRight - vs;
  for (int j = 1; j <= columns; ++j) {
    char text[LIST_TEXT_MAX + 1];
    column_text(rec.text, j, text, sizeof text);
    // Only the first column makes room for the picture, but x keeps the shift, so later columns
    // move along with it.
    if (tp == 0 && j == 1) x += d->cellWidth + 2;
    int32_t top, bottom, left = x + X + 4, right;
    switch (tp) {
      case 0:
        top = T + Y, bottom = top + d->rowHeight + Y, right = rightEdge + X - 2;
        break;
      case 1:
        top = T + Y, bottom = top + d->rowHeight + Y;
        right = std::max<int32_t>(1, W - d->borderRight - d->cellWidth - vs - 6) + X - hoff;
        break;
      case 2:
        top = T + d->cellHeight + Y + 5, bottom = top + d->textHeight + Y, right = rightEdge + X - 2;
        break;
      case 3:
        top = T + Y + 2, bottom = top + d->textHeight + Y, right = rightEdge + X - 2;
        break;
      default:
        top = bottom = right = 0;
        break;
    }
    if (text[0] && tp < 4) {
      // Each column but the last is cut to its own width; the last may run on to the right edge.
      if (j < d->columns) right = std::min(right, left + w);
      RECT r{clamp16(left), clamp16(top), clamp16(right), clamp16(bottom)};
      DrawText(dc, text, -1, &r, static_cast<UINT>(align) | DT_VCENTER | DT_SINGLELINE);
    }
    x += d->widths[j - 1];
    // At j = 100 this reads widths[100], the spare entry, so the step after the last usable column
    // stays inside the array.
    w = d->widths[j];
  }

  if (rowPicture > 0) LISTPAINTPICTURE(hwnd, hctl, dc, rowPicture, i, hoff);

  d = data(hctl);
  int st = style(d);
  // The selected row takes the opposite bevel and looks pressed in a raised list, or lifted in a
  // lowered one.
  if (st == 1) LISTROWBEVEL(hctl, dc, i, isSelected ? 2 : 1, W);
  else if (st == 2) LISTROWBEVEL(hctl, dc, i, isSelected ? 1 : 2, W);

  d = data(hctl);
  // With no selection the first visible row carries the focus frame, so the user can still see
  // where the focus is.
  if (d->hasFocus && (isSelected || (d->selected == -1 && i == 0))) {
    RECT f = row;
    if (style(d) != 0) InflateRect(&f, -1, -1);
    DrawFocusRect(dc, &f);
  }
}

}  // namespace

namespace {

// The face into dc: background from the parent's WM_CTLCOLOR brush, rows (or
// the design-time name and bevels), grid lines and border. False when a
// handler destroyed the control meanwhile.
bool paint_face(HWND hwnd, HCTL hctl, HDC dc, const RECT& client, COLORREF back, COLORREF fore, int32_t W) {
  const HBRUSH brush = static_cast<HBRUSH>(
      SendMessage(GetParent(hwnd), WM_CTLCOLOR, static_cast<WPARAM>(dc), MAKELONG(hwnd, 0)));
  const vx::Selected brushSel(dc, brush);
  SetBkMode(dc, TRANSPARENT);
  // Without a brush from the parent the background is left as it is.
  if (brush) FillRect(dc, &client, brush);

  ListData* d = data(hctl);
  const vx::Selected font(dc, d->font);

  int32_t hoff = 0;
  // The bar counts in widths of the letter i, so the font must be selected before this is
  // measured. Position 10 with a letter 3 pixels wide shifts the columns by 30.
  if (d->hscroll && d->hbar) hoff = GetScrollPos(d->hbar, SB_CTL) * static_cast<int32_t>(LOWORD(GetTextExtent(dc, "i", 1)));

  // In design mode the rows are not requested; the control's name and empty bevels stand in for
  // them.
  if (HOSTMODE() == HOSTMODE_DESIGN) {
    HOSTSTRING name = 0;
    if (HOSTGETPROPERTY(hctl, LP_NAME, &name) == 0 && name) {
      const char* t = HOSTDEREFSTRING(name);
      if (t) {
        char buf[LIST_TEXT_MAX + 1];
        size_t n = strnlen(t, LIST_TEXT_MAX);
        std::memcpy(buf, t, n);
        buf[n] = 0;
        RECT r{static_cast<int16_t>(client.left + 3), static_cast<int16_t>(client.top + 2), client.right,
               client.bottom};
        DrawText(dc, buf, -1, &r, DT_SINGLELINE);
      }
      // The string from HOSTGETPROPERTY is released here even when it could not be dereferenced.
      HOSTFREESTRING(name);
    }
    d = data(hctl);
    for (int i = 0; i < d->visibleRows; d = data(hctl), ++i) LISTROWBEVEL(hctl, dc, i, style(d), W);
  } else {
    // The record is fetched again after each row, because a handler may have changed the list or
    // destroyed the control; a null pointer ends the loop.
    for (int i = 0; d && i < d->visibleRows && d->topItem + i < d->listCount; d = data(hctl), ++i)
      paint_row(hwnd, hctl, dc, i, back, fore, W, hoff);
  }

  d = data(hctl);
  if (!d) return false;
  if (d->gridLines) {
    int32_t x = d->borderLeft + d->textXOffset - hoff + (text_position(d) == 0 ? d->cellWidth : 0);
    SetROP2(dc, R2_XORPEN);
    COLORREF gc = GETCONTROLCOLOR(hctl, LP_GRIDLINECOLOR);
    d = data(hctl);
    const vx::ScopedPen pen(dc, PS_SOLID, 1, gc);
    int columns = std::min<int>(d->columns, LIST_COLUMNS);
    for (int j = 1; j < columns; ++j) {
      x += d->widths[j - 1];
      if (x > client.right) break;  // nothing further is visible
      MoveTo(dc, static_cast<int>(x), client.top);
      LineTo(dc, static_cast<int>(x), client.bottom);
    }
    SetROP2(dc, R2_COPYPEN);
  }

  // Drawn last, over the grid lines, which run the full height of the client area.
  LISTPAINTBORDER(hctl, dc, client);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  return true;
}

}  // namespace

// Resolves the colours, lets paint_face draw the whole face and then puts the vertical bar in
// place. paint_face runs program code for each row, so the control may be gone afterwards and its
// result decides whether the record is touched again.
void LISTPAINT(HWND hwnd, HCTL hctl, HDC given) {
  COLORREF back = GETCONTROLCOLOR(hctl, LP_BACKCOLOR);
  COLORREF fore = GETCONTROLCOLOR(hctl, LP_FORECOLOR);
  RECT wr{};
  HOSTCONTROLRECT(hctl, &wr);
  int32_t W = wr.right - wr.left, H = wr.bottom - wr.top;
  RECT client{};
  GetClientRect(hwnd, &client);

  bool alive;
  {
    // Straight into the window when asked, or without the bitmap.
    const bool direct = data(hctl)->paintDirect != 0;
    // A size of 0 asks for direct painting, so an empty control is given at least 1 by 1 to keep
    // the two cases apart.
    vx::OffscreenBuffer buf(given, direct ? 0 : std::max(W, 1), direct ? 0 : std::max(H, 1));
    alive = paint_face(hwnd, hctl, buf.dc(), client, back, fore, W);
    if (!alive) buf.discard();  // a handler destroyed the control
  }
  if (!alive) return;

  ListData* d = data(hctl);
  if (d && vbar_shown(d)) LISTPLACEVSCROLL(hctl);
  d = data(hctl);
  // Direct painting holds for one paint only; the next one is buffered unless the flag is set
  // again.
  if (d) d->paintDirect = 0;
}

}  // namespace list
