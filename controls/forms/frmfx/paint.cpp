// The form effects' painting on the target: the background, the picture
// and the caption.
#include <vxdraw.h>
#include <vxmodel.h>

#include "frmfx.h"

namespace frmfx {

// Draws the three layers of the effects on a target window: the background, then the picture, then
// the caption. Each function reads its settings from the control's record and its area from the
// target's client rectangle, so a resize needs no stored layout. paint_fill covers the whole area
// and must run first. The picture's size is the one measured earlier into picWidth and picHeight.
// The record has to exist, as the functions use it without a test.
void paint_fill(HWND target, HCTL hctl, HDC dc) {
  const FrmFxData* d = data(hctl);
  RECT rc;
  GetClientRect(target, &rc);
  if (!d->gradientFill) {
    vx::fill(dc, rc, GetBkColor(dc));
    return;
  }
  const int16_t height = static_cast<int16_t>(rc.bottom - rc.top);
  const int16_t n = height < 32 ? height : 32;
  if (n <= 0) return;  // no rows to fill
  // Whole rows per band; the rest goes to the last pass, i == n. A height of 100 gives 32 bands of
  // 3 rows, and rows 96 to 99 take the end colour.
  const int16_t h = static_cast<int16_t>(height / n);
  // The channels as stored: a system-colour value is not resolved.
  const uint32_t from = d->gradColorFrom, to = d->gradColorTo;
  // The largest product, 255 * 32, fits 16 bits. From 255 to 128 with n = 32, step 16 gives 255 -
  // 2032 / 32 = 192.
  auto channel = [n](uint32_t a, uint32_t b, int shift, int16_t i) {
    const int16_t ca = static_cast<int16_t>((a >> shift) & 0xFF), cb = static_cast<int16_t>((b >> shift) & 0xFF);
    return static_cast<BYTE>(static_cast<int16_t>(ca + static_cast<int16_t>((cb - ca) * i) / n));
  };
  for (int16_t i = 0; i <= n; ++i) {
    const int top = rc.top + i * h;
    const int bottom = i == n ? rc.bottom : rc.top + (i + 1) * h;
    vx::fill(dc, rc.left, top, rc.right, bottom,
             RGB(channel(from, to, 0, i), channel(from, to, 8, i), channel(from, to, 16, i)));
  }
}

namespace {

// An icon is drawn without w and h, at its own size; a type other than these two draws nothing.
void draw_picture(HDC dc, const PICTUREINFO& info, int x, int y, int w, int h) {
  if (info.type == PICTYPE_BITMAP) vx::blit_bitmap(dc, static_cast<HBITMAP>(info.handle), x, y, w, h);
  else if (info.type == PICTYPE_ICON) DrawIcon(dc, x, y, static_cast<HICON>(info.handle));
}

}  // namespace

void paint_clip(HWND target, HCTL hctl, HDC dc) {
  const FrmFxData* d = data(hctl);
  const int16_t pos = d->picPosition;
  if (pos == PICPOS_HIDE) return;
  const int16_t pw = d->picWidth, ph = d->picHeight;
  const int16_t dx = d->picXOffset, dy = d->picYOffset;
  PICTUREINFO info;
  vx::read_picture(d->picture, &info);
  RECT rc;
  GetClientRect(target, &rc);
  if (pos == PICPOS_TILE) {
    if (pw <= 0 || ph <= 0) return;  // nothing to repeat
    // The loops include the last index to cover a partial tile: 100 wide with a 30 wide picture
    // gives cols = 3 and tiles at 0, 30, 60 and 90.
    const int cols = (rc.right - rc.left) / pw, rows = (rc.bottom - rc.top) / ph;
    for (int i = 0; i <= cols; ++i)
      for (int j = 0; j <= rows; ++j) draw_picture(dc, info, rc.left + pw * i, rc.top + ph * j, pw, ph);
    return;
  }
  // The centre serves position 0 and whichever axis the cases below leave alone. It goes negative
  // for a picture larger than the area, which then hangs over both sides.
  const int16_t cx = static_cast<int16_t>((rc.right - rc.left - pw + 1) / 2);
  const int16_t cy = static_cast<int16_t>((rc.bottom - rc.top - ph + 1) / 2);
  int16_t x = cx, y = cy;
  switch (pos) {
    case 1: x = rc.left; y = rc.top; break;
    case 2: y = rc.top; break;
    case 3: x = static_cast<int16_t>(rc.right - pw); y = rc.top; break;
    case 4: x = rc.left; break;
    case 5: x = static_cast<int16_t>(rc.right - pw); break;
    case 6: x = rc.left; y = static_cast<int16_t>(rc.bottom - ph); break;
    case 7: y = static_cast<int16_t>(rc.bottom - ph); break;
    case 8: x = static_cast<int16_t>(rc.right - pw); y = static_cast<int16_t>(rc.bottom - ph); break;
  }
  draw_picture(dc, info, x + dx, y + dy, pw, ph);
}

void paint_text(HWND target, HCTL hctl, HDC dc) {
  const char* caption = vx::string_text(hctl, offsetof(FrmFxData, caption));
  if (!*caption) return;
  const FrmFxData* d = data(hctl);
  const int16_t textAlign = d->textAlign, textPosition = d->textPosition;
  const bool threeD = d->threeD != 0;
  const int16_t sx = d->threeDXOffset, sy = d->threeDYOffset;
  RECT r;
  GetClientRect(target, &r);
  OffsetRect(&r, d->textXOffset, d->textYOffset);
  SetBkMode(dc, TRANSPARENT);
  vx::Selected font(dc, d->font);
  // DT_VCENTER and DT_BOTTOM take effect only together with DT_SINGLELINE.
  UINT format = DT_SINGLELINE;
  if (textAlign == 1) format |= DT_RIGHT;
  else if (textAlign == 2) format |= DT_CENTER;
  if (textPosition == 1) format |= DT_VCENTER;
  else if (textPosition == 2) format |= DT_BOTTOM;
  // The shadow goes first so that the caption lies over it.
  if (threeD) {
    SetTextColor(dc, GETCONTROLCOLOR(hctl, FP_THREEDCOLOR));
    RECT s = r;
    OffsetRect(&s, sx, sy);
    DrawText(dc, vx::string_text(hctl, offsetof(FrmFxData, caption)), -1, &s, format);
  }
  SetTextColor(dc, GETCONTROLCOLOR(hctl, FP_FORECOLOR));
  DrawText(dc, vx::string_text(hctl, offsetof(FrmFxData, caption)), -1, &r, format);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
}

}  // namespace frmfx
