// The enhanced static text's painting, through one off-screen bitmap: the
// background, the picture, the caption (rotated through the font's
// escapement when the control has a font and an angle) and the border. The
// six-style border routines are bound here.
#include <cmath>
#include <cstring>

#include <vxdraw.h>

#include "text.h"

namespace text {
namespace {

// Paints the static text into an off-screen buffer, back to front: background, picture, caption,
// border. TEXTPAINT brackets the work with BeginPaint and EndPaint, and paint_face does the
// drawing. The insets in TextData link the steps, so CALCBORDERWIDTH runs before picture and
// caption are placed. Picture sizes come from an earlier TEXTPICSIZE call. The caption takes one
// of two routes: DrawText in a box, or TextOut from a computed origin when a rotated font could be
// made.
const vx::BorderWidthFields kWidths = {offsetof(TextData, insetTop), offsetof(TextData, insetBottom),
                                       offsetof(TextData, insetLeft), offsetof(TextData, insetRight)};

const vx::BorderBinding kBorder = {offsetof(TextData, borderType), TP_BORDERCOLOR, TP_SHADOWCOLOR, kWidths};

// Left and top need no flag, as DT_LEFT and DT_TOP are zero. DrawText applies DT_VCENTER and
// DT_BOTTOM to single-line text, so wrapped text starts at the top whatever textPosition says.
UINT text_flags(const TextData& d) {
  UINT f = 0;
  if (d.singleLine && !d.wordWrap) f |= DT_SINGLELINE;
  if (d.wordWrap) f |= DT_WORDBREAK;
  if (d.alignment == TA_RIGHTJ) f |= DT_RIGHT;
  if (d.alignment == TA_CENTERED) f |= DT_CENTER;
  if (d.textPosition == TT_CENTER) f |= DT_VCENTER;
  if (d.textPosition == TT_BOTTOM) f |= DT_BOTTOM;
  return f;
}

RECT moved(const RECT& r, int dx, int dy) {
  return RECT{static_cast<int16_t>(r.left + dx), static_cast<int16_t>(r.top + dy),
              static_cast<int16_t>(r.right + dx), static_cast<int16_t>(r.bottom + dy)};
}

// The caption, its three-dimensional copies first.
void draw_caption(HCTL hctl, HDC dc, const TextData& d, const char* caption, bool rotated, POINT at,
                  const RECT& box) {
  const UINT flags = text_flags(d);
  const int n = static_cast<int>(std::strlen(caption));
  // Two copies in the second colour go down first, so the caption covers their middle and leaves
  // an edge on either side. For a caption at 50, 40 they stand at 48, 42 and 51, 39.
  if (d.threeDText) {
    SetTextColor(dc, GETCONTROLCOLOR(hctl, TP_THREEDCOLOR));
    if (rotated) {
      TextOut(dc, at.x - 2, at.y + 2, caption, n);
      TextOut(dc, at.x + 1, at.y - 1, caption, n);
    } else {
      RECT r = moved(box, -2, 2);
      DrawText(dc, caption, -1, &r, flags);
      r = moved(box, 1, -1);
      DrawText(dc, caption, -1, &r, flags);
    }
  }
  SetTextColor(dc, GETCONTROLCOLOR(hctl, TP_FORECOLOR));
  if (rotated) {
    TextOut(dc, at.x, at.y, caption, n);
  } else {
    RECT r = box;
    DrawText(dc, caption, -1, &r, flags);
  }
}

}  // namespace

// Finds the starting corner that centres text turned by angle degrees in a W by H area: from the
// centre, back by half the width along the text and by half the height across it. A negative h, as
// LOGFONT uses for character height, gives the upper corner. For 90 degrees, W 200, H 100, w 80
// and h -16, the start is 92, 90; the text runs up to y 10 and covers x 92 to 108.
POINT rotated_origin(int angle, int h, int w, int W, int H) {
  const vx::real a = vx::rradians(angle);
  const int hw = w / 2;
  const int x = W / 2 - vx::rcos(hw, a) + vx::rsin(h, a) / 2;
  const int y = H / 2 + vx::rsin(hw, a) + vx::rcos(h, a) / 2;
  return POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

}  // namespace text

using namespace text;

void CALCBORDERWIDTH(HCTL hctl) { vx::calc_border_width(kBorder, 6, hctl); }

void PAINTBORDERRECT(HCTL hctl, HDC hdc, const RECT* rect) { vx::paint_border_rect(kBorder, hctl, hdc, rect); }

VXAPI void TEXTPICSIZE(HWND, HCTL hctl) {
  TextData* d = data(hctl);
  if (!d) return;
  PICTUREINFO info;
  vx::read_picture(d->picture, &info);
  d = data(hctl);
  if (!d) return;
  int16_t w = 0, h = 0;
  if (info.type == PICTYPE_BITMAP && vx::bitmap_size(info.handle, &w, &h)) {
    // The bitmap's own size is kept apart for stretching, which needs the full source area. An
    // icon leaves these two fields as they were.
    d->bitmapWidth = w;
    d->bitmapHeight = h;
  } else if (info.type == PICTYPE_ICON) {
    w = h = 32;
  }
  d->picWidth = w;
  d->picHeight = h;
}

VXAPI void TEXTPAINTPICTURE(HWND hwnd, HCTL hctl, HDC hdc) {
  const TextData* block = data(hctl);
  if (!block) return;
  PICTUREINFO info;
  vx::read_picture(block->picture, &info);
  block = data(hctl);
  if (!block || !info.handle || (info.type != PICTYPE_BITMAP && info.type != PICTYPE_ICON)) return;
  // A copy of the block, so the calls that follow work on one fixed set of values.
  const TextData d = *block;
  RECT client{};
  GetClientRect(hwnd, &client);
  const int W = client.right, H = client.bottom;
  const int pw = d.picWidth, ph = d.picHeight;
  // Adding 1 rounds an odd remainder up: a picture 32 wide in 101 starts at 35, in 100 at 34. The
  // centre ignores the insets, unlike the edge positions below.
  const int cx = (W - pw + 1) / 2, cy = (H - ph + 1) / 2;
  const int left = d.insetLeft, top = d.insetTop;
  const int right = W - pw - d.insetRight, bottom = H - ph - d.insetBottom;
  // Both axes start centred, and a case replaces just the axis it moves. Centre and stretch
  // therefore need no case.
  int x = cx, y = cy;
  switch (d.picPosition) {
    case PP_TOPLEFT: x = left, y = top; break;
    case PP_TOPCENTER: y = top; break;
    case PP_TOPRIGHT: x = right, y = top; break;
    case PP_MIDDLELEFT: x = left; break;
    case PP_MIDDLERIGHT: x = right; break;
    case PP_BOTTOMLEFT: x = left, y = bottom; break;
    case PP_BOTTOMCENTER: y = bottom; break;
    case PP_BOTTOMRIGHT: x = right, y = bottom; break;
    default: break;
  }

  const bool bitmap = info.type == PICTYPE_BITMAP;
  if (d.picPosition == PP_TILE) {
    // A picture of no size has no grid.
    const int sw = bitmap ? pw : 32, sh = bitmap ? ph : 32;
    if (sw <= 0 || sh <= 0) return;
    // The inclusive bound adds a last, partly visible column. With W 100 and tiles of 32, i runs
    // from 0 to 3 and the four columns reach past the right edge. Tiles that spill into the border
    // area are covered when the border is drawn afterwards.
    for (int i = 0; i <= W / sw; ++i) {
      for (int j = 0; j <= H / sh; ++j) {
        const int tx = left + i * sw, ty = top + j * sh;
        if (bitmap) {
          vx::blit_bitmap(hdc, info.handle, tx, ty, pw, ph);
        } else {
          DrawIcon(hdc, tx, ty, info.handle);
        }
      }
    }
    return;
  }
  // Tested before stretching, so an icon under PP_STRETCH is drawn centred in its natural size.
  if (!bitmap) {
    DrawIcon(hdc, x, y, info.handle);
    return;
  }
  if (d.picPosition == PP_STRETCH) {
    vx::stretch_bitmap(hdc, info.handle, left, top, W - d.insetRight - left, H - d.insetBottom - top, 0, 0,
                       d.bitmapWidth, d.bitmapHeight);
    return;
  }
  vx::blit_bitmap(hdc, info.handle, x, y, pw, ph);
}

namespace text {
namespace {

void paint_face(HWND hwnd, HCTL hctl, HDC paint, int W, int H) {
  vx::OffscreenBuffer buf(paint, W, H);
  const HDC mem = buf.dc();
  SetBkMode(mem, TRANSPARENT);

  RECT all = {0, 0, static_cast<int16_t>(W), static_cast<int16_t>(H)};
  vx::fill(mem, all, GETCONTROLCOLOR(hctl, TP_BACKCOLOR));
  CALCBORDERWIDTH(hctl);
  if (const TextData* d = data(hctl); d && d->picPosition != PP_HIDE) TEXTPAINTPICTURE(hwnd, hctl, mem);

  const TextData* block = data(hctl);
  const TextData d = block ? *block : TextData{};
  // Equal shifts on both sides keep the width: with W 100, insets of 2 and textXOffset 5, the box
  // runs from 8 to 102, otherwise from 3 to 97.
  RECT box = {static_cast<int16_t>(d.insetLeft + d.textXOffset + 1), static_cast<int16_t>(d.insetTop + d.textYOffset),
              static_cast<int16_t>(W - d.insetRight + d.textXOffset - 1),
              static_cast<int16_t>(H - d.insetBottom + d.textYOffset)};

  // The font: rotated through its escapement when there is an angle. A font
  // that cannot be read is treated as no font.
  LOGFONT lf{};
  const bool turn = d.font && d.textAngle != 0 && GetObject(d.font, sizeof lf, &lf) == static_cast<int>(sizeof lf);
  // Escapement counts tenths of a degree, so 45 becomes 450. The largest stored angle, 359, gives
  // 3590 and fits 16 bits.
  if (turn) lf.lfEscapement = static_cast<int16_t>(d.textAngle * 10);
  vx::Owned rotatedFont(mem, turn ? CreateFontIndirect(&lf) : 0);
  // The angle decides between the two fonts. If it is set but no rotated font could be made,
  // neither applies, and the caption is drawn level in the font the buffer already has.
  vx::Selected plainFont(mem, d.font && d.textAngle == 0 ? d.font : 0);
  const bool rotated = rotatedFont.ok();
  POINT at{};
  if (rotated) {
    const char* s = d.caption ? HOSTDEREFSTRING(d.caption) : nullptr;
    // Measured after the rotated font has been set up on the buffer, since the origin depends on
    // the width in that font. A missing caption counts as width 0.
    const int w = s ? static_cast<int16_t>(LOWORD(GetTextExtent(mem, s, static_cast<int>(std::strlen(s))))) : 0;
    RECT client{};
    GetClientRect(hwnd, &client);
    at = rotated_origin(d.textAngle, lf.lfHeight, w, client.right, client.bottom);
  }

  if (const char* caption = d.caption ? HOSTDEREFSTRING(d.caption) : nullptr) {
    draw_caption(hctl, mem, d, caption, rotated, at, box);
  }

  if (d.borderType != TB_NONE) PAINTBORDERRECT(hctl, mem, &all);
}

}  // namespace
}  // namespace text

VXAPI void TEXTPAINT(HWND hwnd, HCTL hctl) {
  PAINTSTRUCT ps;
  HDC paint = BeginPaint(hwnd, &ps);
  RECT wr{};
  HOSTCONTROLRECT(hctl, &wr);
  const int W = wr.right - wr.left, H = wr.bottom - wr.top;
  // An empty control skips the drawing, as a buffer of no size would hold nothing. EndPaint still
  // follows, so that the update region is validated and WM_PAINT does not keep coming.
  if (paint && W > 0 && H > 0 && data(hctl)) paint_face(hwnd, hctl, paint, W, H);
  EndPaint(hwnd, &ps);
}
