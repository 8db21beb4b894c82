// The list's control procedure: window and host messages, property rules,
// the layout every setter runs, the column-width parser and the row exchange.
#include <algorithm>
#include <cstring>

#include <vxmodel.h>

#include "list.h"

namespace list {

// Keeps a list's layout in step with its properties and fetches row texts from the program through
// an event. LISTCTLPROC sends most property changes and every WM_SIZE to LISTSIZE, which measures
// font and picture, derives row height and visible rows, and then sets up the scroll bars. For a
// row's text, a reflected LISTN_GETTEXT leads to FIREGETTEXT, which reads its request from a
// record and writes the answer back there. That record is one static shared by all lists of the
// library, so an answer must be used before the next request.
GETTEXTREQUEST& request() {
  alignas(8) static GETTEXTREQUEST record;
  return record;
}

namespace {

void invalidate(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

// Measures first and invalidates second, so the paint that follows works with the new row height
// and ranges.
void lay_out(HCTL hctl, HWND hwnd) {
  LISTSIZE(hctl, hwnd);
  invalidate(hwnd);
}

void start_values(HCTL hctl) {
  ListData* d = data(hctl);
  d->borderType = d->textPosition = d->style = 0;
  d->borderTop = d->borderBottom = d->borderRight = d->borderLeft = 1;
  d->heightOffset = d->picXOffset = d->picYOffset = d->textXOffset = d->textYOffset = 0;
  d->columns = 1;
  d->loadType = 0;
  d->shadowColor = 0x00808080;
  // -1 means that no row is selected.
  d->selected = -1;
  d->selTextColor = 0;
  d->selBackColor = 0x00808080;
  d->gridLineColor = 0x00C0C0C0;
  d->listCount = 0;
  d->topItem = 0;
  d->picCols = d->picRows = 1;
  d->visibleRows = 0;
  d->hasFocus = 0;
  d->vscroll = d->hscroll = 0;
  d->paintDirect = 0;
  d->gridLines = 0;
  for (int k = 0; k < LIST_COLUMNS; ++k) d->widths[k] = LIST_WIDTH_DEFAULT;
  vx::replace_string(hctl, offsetof(ListData, columnWidths), "15");
  // The record is filled before these calls, since setting a property through the host can send
  // messages back to this control's procedure.
  HOSTSETPROPERTY(hctl, LP_BACKCOLOR, 0x00FFFFFF);
  HOSTSETPROPERTY(hctl, LP_FORECOLOR, 0);
}

// A new string or picture field in ListData has to be named here too, or its handle is lost with
// the control.
void destroy(HCTL hctl) {
  vx::free_owned(hctl, {offsetof(ListData, columnWidths), offsetof(ListData, loadText)},
                 {offsetof(ListData, picture)});
}

// The cases that only lay out again rely on the value being in the record already; those that
// limit or parse it store the result themselves.
LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  ListData* d = data(hctl);
  int16_t low = static_cast<int16_t>(LOWORD(lp));
  switch (prop) {
    case LP_ENABLED:
      // The scroll bar is a window of its own and has to be enabled or disabled along with the
      // list.
      if (d->vbar) EnableWindow(d->vbar, LOWORD(lp));
      invalidate(hwnd);
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
    case LP_BORDERTYPE:
      LISTBORDERWIDTH(hctl);
      LISTPLACEVSCROLL(hctl);
      LISTPLACEHSCROLL(hctl);
      invalidate(hwnd);
      return 0;
    case LP_TEXTPOSITION:
    case LP_PICTURE:
    case LP_SHADOWCOLOR:
    case LP_VSCROLL:
    case LP_STYLE:
    case LP_SELECTED:
    case LP_HEIGHTOFFSET:
    case LP_PICXOFFSET:
    case LP_PICYOFFSET:
    case LP_TEXTXOFFSET:
    case LP_TEXTYOFFSET:
    case LP_HSCROLL:
    case LP_GRIDLINES:
    case LP_GRIDLINECOLOR:
      lay_out(hctl, hwnd);
      return 0;
    // Values below 1 become 1, because picture_cells divides the bitmap by these counts.
    case LP_PICCOLS:
    case LP_PICROWS:
      (prop == LP_PICCOLS ? d->picCols : d->picRows) = low > 0 ? low : 1;
      lay_out(hctl, hwnd);
      return 0;
    case LP_LISTCOUNT:
      d->listCount = low;
      // The number of rows changes neither row height nor visible rows, so only the scroll range
      // is renewed.
      LISTVSCROLLRANGE(hctl);
      invalidate(hwnd);
      return 0;
    case LP_COLUMNS:
      d->columns = low > 1 ? low : 1;
      lay_out(hctl, hwnd);
      return 0;
    case LP_COLUMNWIDTHS: {
      const char* text = reinterpret_cast<const char*>(lp);
      // The numbers serve the layout, while the text is kept beside them as the property's own
      // value.
      PARSECOLUMNWIDTHS(d->widths, text);
      vx::replace_string(hctl, offsetof(ListData, columnWidths), text);
      LISTHSCROLLRANGE(hctl);
      lay_out(hctl, hwnd);
      return 0;
    }
    case LP_UPDATELIST:
      if (low == 1) {
        // Scrolls the selected row to the top, but not past the last full page: with row 95
        // selected, 100 rows and 10 visible, the top becomes min(95, 90) = 90. With nothing
        // selected, -1 is raised to 0. Values other than 1 only lay out again.
        int32_t top = std::min<int32_t>(int32_t{d->selected}, d->listCount - d->visibleRows);
        d->topItem = top > 0 ? top : 0;
        if (d->vbar) SetScrollPos(d->vbar, SB_CTL, static_cast<int16_t>(d->topItem), TRUE);
      }
      lay_out(hctl, hwnd);
      return 0;
    case LP_LOADTEXT:
      vx::replace_string(hctl, offsetof(ListData, loadText), reinterpret_cast<const char*>(lp));
      return 0;
    default:
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
  }
}

void paint(HCTL hctl, HWND hwnd, HDC dc) { LISTPAINT(hwnd, hctl, dc); }

}  // namespace

void LISTBORDERWIDTH(HCTL hctl) {
  // Raised and Lowered are single rings here, as wide as Regular; None keeps a pixel.
  static const vx::BorderWidths kWidths[6] = {
      {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 3, 1, 3}, {2, 1, 2, 2}};
  vx::calc_border_width(kBorder, kWidths, 6, hctl);
}

// Reads widths separated by semicolons or commas into the array, after setting every column to the
// default, so columns the text does not reach keep that. Spaces are skipped even inside a number:
// "1 2;" reads as 12. Two separators in a row give a width of 0. A null text counts as empty.
void PARSECOLUMNWIDTHS(int16_t* widths, const char* text) {
  for (int k = 0; k < LIST_COLUMNS; ++k) widths[k] = LIST_WIDTH_DEFAULT;
  if (!text) text = "";
  // The running value saturates instead of wrapping: a long run of digits
  // reads as the largest width, never as a negative one.
  int32_t v = 0;
  int k = 0;
  for (int i = 0; i < LIST_TEXT_MAX && text[i] && k < LIST_COLUMNS; ++i) {
    char ch = text[i];
    if (ch >= '0' && ch <= '9') {
      // The clamp comes at each digit, so the largest product, 32767 * 10 + 9, still fits in 32
      // bits.
      v = std::min<int32_t>(v * 10 + (ch - '0'), 32767);
    } else if (ch == ';' || ch == ',') {
      widths[k++] = static_cast<int16_t>(std::min<int32_t>(v, LIST_WIDTH_MAX));
      v = 0;
    } else if (ch == ' ') {
      continue;
    } else {
      // Any other character closes the column at the default width and discards the digits before
      // it.
      widths[k++] = LIST_WIDTH_DEFAULT;
      v = 0;
    }
  }
  int32_t last = std::min<int32_t>(v, LIST_WIDTH_MAX);
  widths[k] = static_cast<int16_t>(last <= LIST_WIDTH_DEFAULT ? LIST_WIDTH_DEFAULT : last);
}

// Gives the size of one cell in the picture grid: a 64 by 32 bitmap with 4 PicCols and 2 PicRows
// has cells of 16 by 16. Without a picture, or with one that is no readable bitmap, both sizes are
// 0 and so is the handle. The handle still belongs to the picture, so callers must not delete it.
void picture_cells(HCTL hctl, int16_t* cellWidth, int16_t* cellHeight, HBITMAP* bitmap) {
  ListData* d = data(hctl);
  HPIC pic = d->picture;
  *cellWidth = *cellHeight = 0;
  if (bitmap) *bitmap = 0;
  if (!pic) return;
  PICTUREINFO info{};
  vx::read_picture(pic, &info);
  if (info.type != PICTYPE_BITMAP) return;
  int16_t w = 0, h = 0;
  if (!vx::bitmap_size(info.handle, &w, &h)) return;
  d = data(hctl);
  int16_t cols = d->picCols > 0 ? d->picCols : 1;
  int16_t rows = d->picRows > 0 ? d->picRows : 1;
  *cellWidth = static_cast<int16_t>(w / cols);
  *cellHeight = static_cast<int16_t>(h / rows);
  if (bitmap) *bitmap = info.handle;
}

// Works in a fixed order: cell and text height, then row height, then visible rows, then the
// scroll bars, each step using the results before it.
void LISTSIZE(HCTL hctl, HWND hwnd) {
  int16_t cw, ch;
  picture_cells(hctl, &cw, &ch, nullptr);
  ListData* d = data(hctl);
  d->cellWidth = cw;
  d->cellHeight = ch;

  HWND win = HOSTCONTROLWINDOW(hctl);
  d = data(hctl);
  if (HDC dc = GetDC(win)) {
    HGDIOBJ old = d->font ? SelectObject(dc, d->font) : 0;
    TEXTMETRIC tm{};
    if (GetTextMetrics(dc, &tm)) d->textHeight = tm.tmHeight;
    // The old font goes back before the DC is released, so the list's font is not left selected in
    // it.
    if (old) SelectObject(dc, old);
    ReleaseDC(win, dc);
  }

  RECT rc{};
  GetClientRect(hwnd, &rc);
  int clientW = rc.right - rc.left, clientH = rc.bottom - rc.top;
  int avail = clientH - d->borderTop - d->borderBottom;
  // A horizontal scroll bar takes its height from the rows.
  if (d->hscroll) avail -= GetSystemMetrics(SM_CYHSCROLL);

  int row;
  switch (text_position(d)) {
    case 0:
    case 1:
      // Positions 0 and 1 need room for the taller of text and cell, 2 and 3 for both added
      // together, 4 for the cell alone. With text 16, cell 32 and no offset, the rows are 36, 55
      // and 36 pixels high.
      row = std::max(d->textHeight, d->cellHeight) + d->heightOffset + 4;
      break;
    case 2:
    case 3:
      row = d->textHeight + d->cellHeight + d->heightOffset + 7;
      break;
    case 4:
      row = d->cellHeight + d->heightOffset + 4;
      break;
    default:
      row = 0;
      break;
  }
  d->rowHeight = static_cast<int16_t>(row);
  // A row height of 0 or less (a HeightOffset negative enough) shows no rows.
  d->visibleRows = d->rowHeight > 0 ? static_cast<int16_t>(avail / d->rowHeight) : 0;
  // Borders and scroll bar can exceed a very small client area, which makes the count negative.
  if (d->visibleRows < 0) d->visibleRows = 0;

  LISTVSCROLLRANGE(hctl);
  LISTPLACEVSCROLL(hctl);
  LISTHSCROLLRANGE(hctl);
  LISTPLACEHSCROLL(hctl);

  d = data(hctl);
  int minW = GetSystemMetrics(SM_CXVSCROLL) + d->cellWidth + 10;
  int minH = 2 * d->rowHeight;
  // Keeps the list wide enough for the scroll bar, one cell and 10 pixels, and two rows high. The
  // new size brings another WM_SIZE and so a second pass through this function.
  if (clientW < minW || clientH < minH) {
    int w = std::min(std::max(clientW, minW), 32767);
    int h = std::min(std::max(clientH, minH), 32767);
    SetWindowPos(hwnd, 0, 0, 0, w, h, SWP_NOZORDER | SWP_NOMOVE);
  }
}

// Copies the request into locals, gives the handler their addresses and writes the results back.
// The row index is not written back, so a handler's change to it has no effect.
void FIREGETTEXT(HCTL hctl, HWND hwnd) {
  auto* rec = reinterpret_cast<GETTEXTREQUEST*>(SendMessage(hwnd, LIST_GETTEXTRECORD, 0, 0));
  if (!rec) return;
  int16_t listIndex = rec->listIndex;
  int16_t alignment = rec->alignment;
  int16_t picture = rec->picture;
  int32_t back = static_cast<int32_t>(rec->backColor);
  int32_t fore = static_cast<int32_t>(rec->foreColor);
  // Terminates the buffer at its last byte so that strlen cannot run past it.
  rec->text[LIST_TEXT_MAX] = 0;
  HOSTTEXT ht = HOSTCREATETEXT(rec->text, static_cast<WORD>(std::strlen(rec->text)));
  EVENTPARAM params[6] = {
      reinterpret_cast<EVENTPARAM>(&fore),      reinterpret_cast<EVENTPARAM>(&back),
      reinterpret_cast<EVENTPARAM>(&alignment), reinterpret_cast<EVENTPARAM>(&picture),
      static_cast<EVENTPARAM>(ht),              reinterpret_cast<EVENTPARAM>(&listIndex)};
  HOSTFIREEVENT(hctl, LE_GETTEXT, params);
  rec->alignment = alignment;
  rec->picture = picture;
  rec->backColor = static_cast<uint32_t>(back);
  rec->foreColor = static_cast<uint32_t>(fore);
  // The length is asked again after the event because the handler may have replaced the text. The
  // copy goes by this length, is cut at LIST_TEXT_MAX and gets its own terminator; with no text
  // object the row's text becomes empty.
  WORD len = ht ? HOSTTEXTLENGTH(ht) : 0;
  const char* text = len ? HOSTDEREFTEXT(ht) : nullptr;
  size_t n = 0;
  if (text) {
    n = std::min<size_t>(len, LIST_TEXT_MAX);
    std::memcpy(rec->text, text, n);
  }
  rec->text[n] = 0;
  if (ht) HOSTFREETEXT(ht);
}

}  // namespace list

using namespace list;

VXAPI LRESULT LISTCTLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  ListData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  switch (msg) {
    case WM_NCCREATE:
      start_values(hctl);
      break;
    case WM_NCDESTROY:
      destroy(hctl);
      break;
    case HM_CREATED:
      create_scroll_bars(hctl, hwnd);
      break;
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
    case HM_CHECKPROPERTY:
      return vx::check_property(hctl, wp, lp, {LP_PICTURE});
    case HM_GETPROPERTYTEXT:
    case HM_PROPERTYPOPUP:
      return vx::about_reply(hctl, hwnd, LP_ABOUT, msg, wp, lp);
    case WM_SIZE:
      LISTSIZE(hctl, hwnd);
      InvalidateRect(hwnd, nullptr, FALSE);
      break;
    case WM_SETFONT:
      d->font = static_cast<HFONT>(wp);
      // The low word says whether to redraw now; without it the new font is only noted, and the
      // row height waits for the next LISTSIZE.
      if (LOWORD(lp)) {
        LISTSIZE(hctl, hwnd);
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    case WM_GETFONT:
      return d->font;
    case WM_PAINT:
      vx::paint_message(hctl, hwnd, wp, paint);
      return 0;
    case WM_ERASEBKGND:
      return vx::erase_background();
    case LIST_GETTEXTRECORD:
      return reinterpret_cast<LRESULT>(&request());
    case HM_REFLECTEDCOMMAND:
      if (HIWORD(lp) == LISTN_GETTEXT) FIREGETTEXT(hctl, hwnd);
      break;
    case WM_VSCROLL:
      LISTVSCROLL(hwnd, hctl, static_cast<WORD>(wp), static_cast<int16_t>(LOWORD(lp)));
      break;
    case WM_HSCROLL:
      LISTHSCROLL(hwnd, hctl, static_cast<WORD>(wp), static_cast<int16_t>(LOWORD(lp)));
      break;
    case WM_KEYDOWN:
      SetFocus(hwnd);
      // The mouse stays captured from key press to key release, which is why WM_KEYUP shares its
      // case with the button release.
      SetCapture(hwnd);
      LISTKEYDOWN(hwnd, hctl, static_cast<WORD>(wp));
      break;
    case WM_KEYUP:
    case WM_LBUTTONUP:
      ReleaseCapture();
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      on_click(hwnd, hctl, static_cast<int16_t>(HIWORD(lp)));
      break;
    case WM_MOUSEMOVE:
      // Pointer movement counts only while the left button is held.
      if (wp & MK_LBUTTON) on_drag(hwnd, hctl, static_cast<int16_t>(HIWORD(lp)));
      break;
    case WM_SETFOCUS:
      d->hasFocus = 1;
      InvalidateRect(hwnd, nullptr, FALSE);
      break;
    case WM_KILLFOCUS:
      d->hasFocus = 0;
      // For WM_KILLFOCUS wp is the window that receives the focus, and it can be 0.
      d->range = static_cast<HWND>(wp);
      InvalidateRect(hwnd, nullptr, FALSE);
      break;
    default:
      break;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
