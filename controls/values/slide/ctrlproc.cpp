// The slider's control procedure: start values, property rules, the thumb
// and picture measurements, and the exported routines.
#include <vxmodel.h>

#include "slide.h"

namespace slide {
namespace {

// Runs at WM_NCCREATE ahead of recalc_thumb, which reads the slider and thumb styles set here to
// pick the first built-in bitmap.
void start_values(HWND hwnd, SlideData* d) {
  GetClientRect(hwnd, &d->client);
  d->innerBorder = SB_NONE;
  d->outerBorder = SB_REGULAR;
  d->sliderStyle = SLIDE_VERT;
  d->thumbStyle = THUMB_REGULAR;
  d->sliderType = TYPE_MARKED;
  d->minValue = 0;
  d->maxValue = 100;
  d->keyMove = 1;
  d->pageMove = 5;
  // ShowMin and ShowMax scale only the ticks and labels, not Value. From 0 to 2 with 4 divisions
  // gives 2 * 4 = 8 intervals, as long as the track has at least 6 pixels for each, so 48 in all.
  d->showMin = 0;
  d->showMax = 2;
  d->showIncrement = 1;
  d->showDivisions = 4;
  d->showMultiply = 1;
  d->innerTop = d->innerBottom = d->innerLeft = d->innerRight = 10;
  d->sliderOffset = 0;
  d->thumbVert = d->thumbHorz = 0;
  // Must be 0 before the first recalc_thumb, which deletes whatever handle it finds here.
  d->thumbBitmap = 0;
  d->value = 0;
  d->backColor = 0x00C0C0C0;
  d->foreColor = 0;
  d->innerColor = 0x00FFFFFF;
  d->borderColor = 0;
  d->dragging = 0;
  // make_slide_bmp deletes a background that is not 0, so the first paint relies on this.
  d->background = 0;
  // A host that hands over a used block must not leave these behind.
  d->backWidth = d->backHeight = 0;
  d->thumbX = d->thumbY = 0;
  d->font = 0;
}

// No erase is asked for: the next paint copies a bitmap of the whole client area over the old
// picture.
void repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

// Needs minValue <= maxValue, which range_rule restores before it calls this.
void clamp_value(SlideData* d) {
  if (d->value < d->minValue) d->value = d->minValue;
  else if (d->value > d->maxValue) d->value = d->maxValue;
}

// The host has stored the new end; a new end beyond the other one exchanges
// the two. Then Value is brought back into the range.
void range_rule(SlideData* d, WPARAM prop) {
  // With a range of 0 to 100, storing 150 in MinValue gives 100 to 150, and a Value of 30 then
  // rises to 100.
  if (prop == SP_MINVALUE && d->minValue > d->maxValue) {
    const int16_t v = d->minValue;
    d->minValue = d->maxValue;
    d->maxValue = v;
  } else if (prop == SP_MAXVALUE && d->maxValue < d->minValue) {
    const int16_t v = d->maxValue;
    d->maxValue = d->minValue;
    d->minValue = v;
  }
  // Value can change here without a SlideChange event; the caller only repaints.
  clamp_value(d);
}

// The host has already stored the new value in the block, so each case only corrects it, refreshes
// what is derived from it and repaints. Returning 0 ends the message; other properties go on to
// the host's default.
LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  SlideData* d = data(hctl);
  switch (prop) {
    case SP_KEYMOVE:
      if (d->keyMove < 1) d->keyMove = 1;
      return 0;
    case SP_PAGEMOVE:
      if (d->pageMove < 1) d->pageMove = 1;
      return 0;
    case SP_SLIDEROFFSET:
      if (d->sliderOffset < 0) d->sliderOffset = 0;
      repaint(hwnd);
      return 0;
    // Setting Value from the host fires SlideChange even when the clamped number equals the old
    // one, unlike a drag or a key, which skip equal values.
    case SP_VALUE:
      clamp_value(d);
      repaint(hwnd);
      fire(hctl, SE_SLIDECHANGE);
      return 0;
    case SP_MINVALUE:
    case SP_MAXVALUE:
      range_rule(d, prop);
      repaint(hwnd);
      return 0;
    // The slider style belongs here too, because each built-in thumb has one bitmap per direction.
    case SP_SLIDERSTYLE:
    case SP_THUMBSTYLE:
    case SP_PICTURETHUMB:
      recalc_thumb(hctl);
      repaint(hwnd);
      return 0;
    // paint_picture tiles with the stored size, so it has to be measured again before the repaint.
    case SP_PICTUREBACK:
      recalc_picture(hctl);
      repaint(hwnd);
      return 0;
    // Painting reads these straight from the block, so nothing derived needs refreshing.
    case SP_BACKCOLOR:
    case SP_FORECOLOR:
    case SP_INNERBORDER:
    case SP_OUTERBORDER:
    case SP_BORDERCOLOR:
    case SP_INNERCOLOR:
    case SP_INNERBOTTOM:
    case SP_INNERLEFT:
    case SP_INNERRIGHT:
    case SP_INNERTOP:
    case SP_SLIDERTYPE:
    case SP_SHOWMAX:
    case SP_SHOWMIN:
    case SP_SHOWINCREMENT:
    case SP_SHOWDIVISIONS:
    case SP_THUMBVERT:
    case SP_THUMBHORZ:
    case SP_SHOWMULTIPLY:
      repaint(hwnd);
      return 0;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
}

// The order matters: make_slide_bmp replaces the background handle, so the block is read after it,
// and the thumb comes last because the background does not contain it.
void paint(HCTL hctl, HWND hwnd, HDC hdc) {
  make_slide_bmp(hwnd, hctl, hdc);
  const SlideData* d = data(hctl);
  if (!d) return;
  draw_bitmap(hdc, d->background, 0, 0);
  paint_thumb(hctl, hdc);
}

// Shared end of a mouse drag and of a key press. The capture is given up even when the block can't
// be found.
void release(HCTL hctl) {
  if (SlideData* d = data(hctl)) d->dragging = 0;
  ReleaseCapture();
}

// The picture handles are copied out and their fields zeroed before the host frees them, so the
// block never names a freed picture. The font is left alone because it isn't owned here.
void destroy(HCTL hctl) {
  SlideData* d = data(hctl);
  if (d->thumbBitmap) DeleteObject(d->thumbBitmap);
  if (d->background) DeleteObject(d->background);
  d->thumbBitmap = d->background = 0;
  const HPIC back = d->pictureBack, thumb = d->pictureThumb;
  d->pictureBack = d->pictureThumb = 0;
  if (back) HOSTFREEPICTURE(back);
  if (thumb) HOSTFREEPICTURE(thumb);
}

// The size of a picture property's bitmap, 0 x 0 when it is no bitmap; the
// bitmap handle, or 0.
HBITMAP picture_bitmap(HPIC pic, int16_t* w, int16_t* h) {
  PICTUREINFO info{};
  vx::read_picture(pic, &info);
  *w = *h = 0;
  if (info.type != PICTYPE_BITMAP) return 0;
  const HBITMAP bmp = static_cast<HBITMAP>(info.handle);
  // A bitmap that can't be measured still returns its handle, but with size 0 x 0.
  if (!vx::bitmap_size(bmp, w, h)) *w = *h = 0;
  return bmp;
}

}  // namespace

void fire(HCTL hctl, WORD event) { HOSTFIREEVENT(hctl, event, nullptr); }

// A size of 0 x 0 makes paint_picture draw no tiles, so a missing picture needs no flag of its
// own.
void recalc_picture(HCTL hctl) {
  SlideData* d = data(hctl);
  if (!d) return;
  int16_t w, h;
  picture_bitmap(d->pictureBack, &w, &h);
  // The block is looked up again after the picture has been read, rather than trusting the earlier
  // pointer.
  if ((d = data(hctl)) == nullptr) return;
  d->backWidth = w;
  d->backHeight = h;
}

// Only built-in thumbs leave a handle in the block. For a user thumb just the size is kept, and
// paint_thumb asks user_thumb for the bitmap each time.
void recalc_thumb(HCTL hctl) {
  SlideData* d = data(hctl);
  if (!d) return;
  int16_t pw, ph;
  picture_bitmap(d->pictureThumb, &pw, &ph);
  if ((d = data(hctl)) == nullptr) return;
  if (d->thumbBitmap) {
    DeleteObject(d->thumbBitmap);
    d->thumbBitmap = 0;
  }
  struct Builtin {
    const char* name;
    int16_t w, h;
  };
  // Rows follow ThumbStyle, columns are horizontal then vertical: style 1 on a vertical slider
  // picks Point_Right, 12 by 11.
  static const Builtin kThumbs[3][2] = {{{"Thumb_Horz", 13, 24}, {"Thumb_Vert", 24, 13}},
                                        {{"Point_Up", 11, 12}, {"Point_Right", 12, 11}},
                                        {{"Point_Down", 11, 12}, {"Point_Left", 12, 11}}};
  // The style is unsigned, so this one test keeps the row index within 0 to 2.
  if (d->thumbStyle <= THUMB_POINTER2) {
    const Builtin& b = kThumbs[d->thumbStyle][horizontal(*d) ? 0 : 1];
    d->thumbBitmap = LoadBitmap(vx::frame_state().instance, b.name);
    d->thumbWidth = b.w;
    d->thumbHeight = b.h;
  } else if (d->thumbStyle == THUMB_USER) {
    d->thumbWidth = pw;
    d->thumbHeight = ph;
  }
}

// The returned bitmap belongs to the host's picture, so callers must not delete it.
HBITMAP user_thumb(HCTL hctl) {
  const SlideData* d = data(hctl);
  if (!d) return 0;
  int16_t w, h;
  return picture_bitmap(d->pictureThumb, &w, &h);
}

}  // namespace slide

using namespace slide;

// A case that breaks still passes its message to the host's default procedure; a case that returns
// keeps it from there.
VXAPI LRESULT SLIDECTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  SlideData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  LRESULT result = 0;
  if (vx::font_message(hctl, hwnd, offsetof(SlideData, font), false, msg, wp, lp, &result) ||
      vx::about_message(hctl, hwnd, SP_ABOUT, msg, wp, lp, &result))
    return result;
  switch (msg) {
    case WM_NCCREATE:
      start_values(hwnd, d);
      recalc_thumb(hctl);
      break;
    // No repaint is needed, since the class styles in the model redraw the window on a size
    // change.
    case WM_SIZE:
      GetClientRect(hwnd, &d->client);
      break;
    case WM_SETFOCUS:
      repaint(hwnd);
      break;
    case WM_KILLFOCUS:
      // A key holds the capture until its key-up; when the focus leaves first,
      // the key's capture goes with it. A mouse drag keeps its own.
      if (!d->dragging && GetCapture() == hwnd) release(hctl);
      repaint(hwnd);
      break;
    case WM_PAINT:
      vx::paint_message(hctl, hwnd, wp, paint);
      break;
    // Claims the erase as done; the paint covers the whole client area, and erasing first would
    // flicker.
    case WM_ERASEBKGND:
      return 1;
    case WM_NCDESTROY:
      destroy(hctl);
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      press(hctl, hwnd, lp);
      break;
    case WM_MOUSEMOVE:
      // Dragging is set only by a press on the thumb, so moving over the bare track with the
      // button down does nothing. The casts keep the sign, as captured coordinates go negative
      // left of or above the window.
      if ((wp & MK_LBUTTON) && d->dragging)
        follow(hctl, hwnd, horizontal(*d) ? static_cast<int16_t>(LOWORD(lp)) : static_cast<int16_t>(HIWORD(lp)),
               horizontal(*d));
      break;
    case WM_LBUTTONUP:
    case WM_KEYUP:
      release(hctl);
      break;
    case WM_KEYDOWN:
      SetFocus(hwnd);
      SetCapture(hwnd);
      key_down(hctl, hwnd, wp);
      break;
    case HM_CHECKPROPERTY:
      return vx::check_property(hctl, wp, lp, {SP_PICTUREBACK, SP_PICTURETHUMB});
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
