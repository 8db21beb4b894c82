// The folder's control procedure: start values, property setters, the list
// strings, the minimum size and the invalidation of the tab band.
#include <algorithm>
#include <cstring>

#include <tabchange.h>
#include <vxmodel.h>

#include "fold.h"

namespace fold {
namespace {

// Receives the control's messages and turns them into changes of the FoldData block and repaint
// requests. FOLDCTRLPROC sets start values at WM_NCCREATE and frees strings and picture at
// WM_NCDESTROY. Property changes go through set_property, which limits some numbers, chooses
// between the tab band and the whole window, and in many cases sets or clears paintOffscreen for
// the next paint. A new SelectedTab also goes through fire_tab_change. GETSEQUENCE reads one
// number from a list string for the painting code.
const vx::PictureGridBinding kGrid = {offsetof(FoldData, picture),     offsetof(FoldData, picCols),
                                      offsetof(FoldData, picRows),     offsetof(FoldData, bitmapWidth),
                                      offsetof(FoldData, bitmapHeight), offsetof(FoldData, cellWidth),
                                      offsetof(FoldData, cellHeight)};

const vx::TabChangeBinding kTabChange = {offsetof(FoldData, selectedTab), offsetof(FoldData, reportedTab),
                                         FE_TABCHANGE};

void invalidate(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

// The HOSTSTRING field of a string property.
WORD string_offset(WPARAM prop) {
  switch (prop) {
    case FP_BACKSEQUENCE: return offsetof(FoldData, backSequence);
    case FP_TEXTSEQUENCE: return offsetof(FoldData, textSequence);
    case FP_PICSEQUENCE: return offsetof(FoldData, picSequence);
    case FP_DISABLESEQUENCE: return offsetof(FoldData, disableSequence);
    default: return offsetof(FoldData, caption);
  }
}

void start_values(HCTL hctl) {
  FoldData* d = data(hctl);
  d->picPosition = 0;
  d->tabSide = 0;
  d->levels = 1;
  d->levelOffset = 20;
  d->amount = 2;
  d->tabWidth = 30;
  d->tabHeight = 30;
  d->selectedTab = 1;
  d->reportedTab = 1;
  d->textXOffset = d->textYOffset = 0;
  d->picXOffset = d->picYOffset = 0;
  d->tabBorder = 1;
  d->textAngle = 0;
  d->selFontBold = 1;
  d->selFontItalic = d->selFontStrikeOut = d->selFontUnderline = 0;
  d->fixedSize = 0;
  d->tabLine = 0;
  d->paintOffscreen = 0;
  d->backSequence = d->textSequence = d->picSequence = d->disableSequence = 0;
  d->backColor = 0x00FFFFFF;
  d->tabColor = 0x00C0C0C0;
  d->textColor = 0;
  d->unTabColor = 0x00C0C0C0;
  d->unTextColor = 0;
  for (uint32_t& c : d->customColor) c = 0x00FFFFFF;
  d->disableColor = 0x00808080;
  d->picRows = d->picCols = 1;
  // Cleared before the first replace_string, so that call finds no leftover handle in the field.
  d->caption = 0;
  vx::replace_string(hctl, offsetof(FoldData, caption), "vxFold");
}

void destroy(HCTL hctl) {
  vx::free_owned(hctl,
                 {offsetof(FoldData, caption), offsetof(FoldData, backSequence), offsetof(FoldData, textSequence),
                  offsetof(FoldData, disableSequence), offsetof(FoldData, picSequence)},
                 {offsetof(FoldData, picture)});
}

LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  FoldData* d = data(hctl);
  const int16_t v = static_cast<int16_t>(LOWORD(lp));
  switch (prop) {
    case FP_CAPTION:
    case FP_BACKSEQUENCE:
    case FP_TEXTSEQUENCE:
    case FP_PICSEQUENCE:
    case FP_DISABLESEQUENCE:
      vx::replace_string(hctl, string_offset(prop), reinterpret_cast<const char*>(lp));
      // The block pointer is fetched anew after the string call instead of being used across it.
      if (prop == FP_DISABLESEQUENCE) data(hctl)->paintOffscreen = 1;
      INVALIDATETABS(hwnd, hctl);
      return 0;
    case FP_PICTURE:
      RECALCPICTURE(hctl);
      INVALIDATETABS(hwnd, hctl);
      return 0;
    case FP_PICCOLS:
    case FP_PICROWS:
      (prop == FP_PICCOLS ? d->picCols : d->picRows) = std::max<int16_t>(v, 1);
      RECALCPICTURE(hctl);
      INVALIDATETABS(hwnd, hctl);
      return 0;
    case FP_SELECTEDTAB:
      // The model leaves storing this number to the control, so d still holds the old one here and
      // setting the same tab again does nothing. A negative value is stored as 0.
      if (v != d->selectedTab) {
        d->selectedTab = v > 0 ? v : 0;
        d->paintOffscreen = 1;
        // The event comes before the repaint, with the new number already in the block;
        // UpdateWindow then paints at once instead of waiting for the message queue.
        fire_tab_change(hctl);
        INVALIDATETABS(hwnd, hctl);
        UpdateWindow(hwnd);
      }
      return 0;
    case FP_TABHEIGHT:
    case FP_TABWIDTH:
      (prop == FP_TABHEIGHT ? d->tabHeight : d->tabWidth) = v > 10 ? v : 10;
      // card_rect uses the tab size, so the cards themselves can move and repainting the band
      // alone is not enough.
      invalidate(hwnd);
      return 0;
    case FP_LEVELS:
      d->levels = std::max<int16_t>(v, 1);
      // Keeps Amount at or above Levels, so there is at least one tab for each card: Levels 4 with
      // Amount 2 raises Amount to 4, and a later Amount of 3 is stored as 4.
      if (d->levels > d->amount) d->amount = d->levels;
      invalidate(hwnd);
      return 0;
    case FP_AMOUNT:
      d->amount = std::max<int16_t>(v, d->levels);
      // card_rect does not read Amount, so the cards stay where they are and the band is enough.
      INVALIDATETABS(hwnd, hctl);
      return 0;
    case FP_TEXTCOLOR:
    case FP_UNTABCOLOR:
    case FP_UNTEXTCOLOR:
    case FP_CUSTOMCOLOR1:
    case FP_CUSTOMCOLOR1 + 1:
    case FP_CUSTOMCOLOR1 + 2:
    case FP_CUSTOMCOLOR1 + 3:
    case FP_CUSTOMCOLOR5:
    case FP_PICPOSITION:
    case FP_SELFONTBOLD:
    case FP_SELFONTITALIC:
    case FP_SELFONTSTRIKEOUT:
    case FP_SELFONTUNDERLINE:
    case FP_TEXTXOFFSET:
    case FP_TEXTYOFFSET:
    case FP_TABLINE:
    case FP_DISABLECOLOR:
      d->paintOffscreen = 0;
      INVALIDATETABS(hwnd, hctl);
      return 0;
    case FP_BACKCOLOR:
    case FP_TABCOLOR:
    case FP_TABSIDE:
    case FP_LEVELOFFSET:
    case FP_FIXEDSIZE:
    case FP_PICXOFFSET:
    case FP_PICYOFFSET:
    case FP_TABBORDER:
    case FP_TEXTANGLE:
      d->paintOffscreen = 0;
      invalidate(hwnd);
      return 0;
    default:
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
  }
}

void paint(HCTL hctl, HWND hwnd, HDC dc) { PAINTCTRL(hwnd, hctl, dc); }

}  // namespace

void fire_tab_change(HCTL hctl) { vx::fire_tab_change(kTabChange, hctl); }

}  // namespace fold

using namespace fold;

// Counts separators up to entry n, numbered from 1, and gathers that entry's digits: in "3,0;12"
// entry 3 gives 12. An n below 1, a missing or empty entry, or one with a character other than
// digits and spaces gives 0, which PAINTTABS takes as no special setting. Spaces are skipped even
// inside a number, so "1 2" reads as 12.
VXAPI int16_t GETSEQUENCE(HCTL hctl, int16_t n, WORD which) {
  FoldData* d = data(hctl);
  if (!d) return 0;
  HOSTSTRING hs = which == SEQ_BACK      ? d->backSequence
                  : which == SEQ_TEXT    ? d->textSequence
                  : which == SEQ_DISABLE ? d->disableSequence
                                         : d->picSequence;
  const char* text = hs ? HOSTDEREFSTRING(hs) : nullptr;
  if (!text) text = "";
  const int len = static_cast<int>(strnlen(text, FOLD_TEXT_MAX));
  uint16_t value = 0;
  int k = 0;
  for (int i = 0; i < len && k + 1 <= n; ++i) {
    const char ch = text[i];
    if (ch == ',' || ch == ';') {
      ++k;
    } else if (k + 1 == n) {
      if (ch >= '0' && ch <= '9') {
        value = static_cast<uint16_t>(value * 10 + (ch - '0'));  // wraps as 16-bit arithmetic does
      } else if (ch != ' ') {
        value = 0;
        break;
      }
    }
  }
  return static_cast<int16_t>(value);
}

VXAPI void CHECKSIZE(HWND hwnd) {
  RECT rc{};
  if (!IsWindow(hwnd)) return;
  GetClientRect(hwnd, &rc);
  const int w = rc.right - rc.left, h = rc.bottom - rc.top;
  // MoveWindow below can send another WM_SIZE, which FOLDCTRLPROC passes back here; this return
  // ends the nesting once both sides are large enough.
  if (w >= FOLD_MIN_SIZE && h >= FOLD_MIN_SIZE) return;
  POINT pt = {0, 0};
  ClientToScreen(hwnd, &pt);
  if (HWND parent = GetParent(hwnd)) ScreenToClient(parent, &pt);
  MoveWindow(hwnd, pt.x, pt.y, std::max(w, FOLD_MIN_SIZE), std::max(h, FOLD_MIN_SIZE), TRUE);
}

VXAPI void INVALIDATETABS(HWND hwnd, HCTL hctl) {
  FoldData* d = data(hctl);
  RECT rc{};
  if (!d || !IsWindow(hwnd)) return;
  GetClientRect(hwnd, &rc);
  const int16_t W = rc.right, H = rc.bottom;
  // The 3 extra pixels cover the front card's black edge and its two bevel lines, which a selected
  // tab paints over. Two levels of height 30 give 63, and those lines lie in rows 60 to 62.
  const int16_t depth = static_cast<int16_t>((horizontal(d) ? d->tabHeight : d->tabWidth) * d->levels + 3);
  RECT band = {0, 0, W, H};
  switch (tab_side(d)) {
    case 0: band.bottom = std::min(depth, H); break;
    case 1: band.top = static_cast<int16_t>(H - depth); break;
    case 2: band.right = std::min(depth, W); break;
    case 3: band.left = static_cast<int16_t>(W - depth); break;
    default: break;
  }
  InvalidateRect(hwnd, &band, FALSE);
}

VXAPI void RECALCPICTURE(HCTL hctl) { vx::recalc_picture(kGrid, hctl); }

VXAPI LRESULT FOLDCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  FoldData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  // A break passes the message on to the host's default handling as well; a return ends it here.
  switch (msg) {
    case WM_NCCREATE:
      start_values(hctl);
      break;
    case WM_NCDESTROY:
      destroy(hctl);
      break;
    case WM_SIZE:
      CHECKSIZE(hwnd);
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // TABTEXT reads this flag to draw the focus rectangle on the selected tab.
      d->hasFocus = msg == WM_SETFOCUS;
      d->paintOffscreen = 1;
      invalidate(hwnd);
      break;
    case WM_PAINT:
      vx::paint_message(hctl, hwnd, wp, paint);
      break;
    case WM_ERASEBKGND:
      return vx::erase_background();
    case WM_SETFONT:
    case WM_GETFONT:
      return vx::font_reply(hctl, hwnd, offsetof(FoldData, font), vx::FontRedraw::repaint, msg, wp, lp);
    case WM_KEYDOWN:
      FOLDKEYDOWN(hwnd, hctl, static_cast<WORD>(wp));
      break;
    case WM_KEYUP:
    case WM_LBUTTONUP:
      ReleaseCapture();
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // When the focus moves here, WM_SETFOCUS arrives inside this call, so hasFocus is already
      // updated when CHECKCLICK runs.
      SetFocus(hwnd);
      CHECKCLICK(hwnd, hctl, lp);
      ReleaseCapture();
      break;
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
    case HM_CHECKPROPERTY:
      return vx::check_property(hctl, wp, lp, {FP_PICTURE});
    case HM_GETPROPERTYTEXT:
    case HM_PROPERTYPOPUP:
      return vx::about_reply(hctl, hwnd, FP_ABOUT, msg, wp, lp);
    default:
      break;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
