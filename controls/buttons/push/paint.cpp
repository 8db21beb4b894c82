// The push button's painting: face, picture, caption, frame and bevel, drawn
// straight into the paint context.
#include <algorithm>
#include <string>

#include <vxdraw.h>
#include <vxreal.h>

#include "push.h"

namespace push {

namespace {

// A button that is down (state 0) has its picture and caption moved one pixel right and down,
// which makes it look pressed.
int16_t shift_of(const PushData* d) { return d->state == 0 ? 1 : 0; }

// Measures the caption without its '&' marks, centres a box of that size at a point chosen by the
// picture position, then draws the original text so that DrawText can underline the access key.
// The font must already be selected, since the measuring depends on it.
void single_line_caption(const PushData* d, HDC hdc, const char* text) {
  int16_t W = d->face.right, H = d->face.bottom;
  int16_t shift = shift_of(d);
  std::string bare;
  // The limit of 512 characters applies to the measuring; DrawText below gets the whole text.
  for (int i = 0; i < 512 && text[i]; ++i)
    if (text[i] != '&') bare += text[i];
  DWORD ext = GetTextExtent(hdc, bare.c_str(), static_cast<int>(bare.size()));
  int16_t w = static_cast<int16_t>(LOWORD(ext) + 4);
  int16_t h = static_cast<int16_t>(HIWORD(ext) + 2);
  int x0, y0;
  // The caption goes to the side away from the picture. With the picture on top (1), H = 40 and h
  // = 16, the centre is at 30 and y0 = 22; with it at the bottom (2) the centre is at 10 and y0 =
  // 2.
  switch (pic_position(d)) {
    case 1:
      x0 = W / 2 - w / 2, y0 = vx::rmul(H, 0.75) - h / 2;
      break;
    case 2:
      x0 = W / 2 - w / 2, y0 = vx::rmul(H, 0.25) - h / 2;
      break;
    case 3:
      x0 = vx::rmul(W, 0.7) - w / 2, y0 = H / 2 - h / 2;
      break;
    case 4:
      x0 = vx::rmul(W, 0.3) - w / 2, y0 = H / 2 - h / 2;
      break;
    default:
      x0 = W / 2 - w / 2, y0 = H / 2 - h / 2;
      break;
  }
  RECT r;
  r.left = static_cast<int16_t>(x0 + shift + d->textXOffset);
  r.right = static_cast<int16_t>(r.left + w);
  r.top = static_cast<int16_t>(y0 + shift + d->textYOffset);
  r.bottom = static_cast<int16_t>(r.top + h);
  DrawText(hdc, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (d->focused && d->enabled == 1) DrawFocusRect(hdc, &r);
}

// Breaks the caption into lines inside the face less the bevel, moved by the press shift and text
// offsets. A picture at the left or right leaves the caption the other half: with W = 100, bevel
// 2, no offset and the button up, position 4 gives left 2 and right 50.
void wrapped_caption(const PushData* d, HDC hdc, const char* text) {
  int W = d->face.right, H = d->face.bottom;
  int s = shift_of(d), bevel = d->bevelSize, tx = d->textXOffset, ty = d->textYOffset;
  int left = s + tx + bevel, right = W + s + tx - bevel;
  int top = s + ty + bevel, bottom = H + s + ty - bevel;
  switch (pic_position(d)) {
    case 1:
      top = H / 2 + s + ty + bevel;
      bottom = H + s - bevel;
      break;
    case 3:
      left = W / 2 + s + tx + bevel;
      right = W + s + bevel;
      break;
    case 4:
      right = W / 2 + s + tx;
      break;
    default:
      break;
  }
  RECT r{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
         static_cast<int16_t>(bottom)};
  UINT align = multi_line(d) == 2 ? DT_RIGHT : multi_line(d) == 3 ? DT_CENTER : DT_LEFT;
  DrawText(hdc, text, -1, &r, align | DT_VCENTER | DT_WORDBREAK | DT_EXPANDTABS | DT_EXTERNALLEADING);
}

// An empty slot or a metafile fails this test, and PUSHPAINTPICTURE then falls back to the up
// picture.
bool drawable(const PICTUREINFO& info) { return info.type == PICTYPE_BITMAP || info.type == PICTYPE_ICON; }

}  // namespace

void PUSHPAINTPICTURE(HCTL hctl, HDC hdc) {
  PushData* d = data(hctl);
  int16_t shift = shift_of(d);
  // The picture for the state, by its offset in the record (the block may move).
  size_t slot = d->enabled == 0 ? offsetof(PushData, disabled) : d->state == 0 ? offsetof(PushData, down)
                                                                                 : offsetof(PushData, up);
  // The lambda holds d by reference, so after each new data(hctl) it finds the slot in the
  // record's current place. A stored PushPicture pointer would go stale when the block moves.
  auto picture = [&](size_t at) { return reinterpret_cast<const PushPicture*>(reinterpret_cast<char*>(d) + at); };
  PICTUREINFO info;
  int16_t unused;
  picture_info(picture(slot)->picture, &info, &unused, &unused);
  d = data(hctl);
  // A missing disabled or down picture is replaced by the up picture. This comes before the size
  // is read, so width and height belong to the picture that is drawn.
  if (slot != offsetof(PushData, up) && !drawable(info)) {
    slot = offsetof(PushData, up);
    picture_info(d->up.picture, &info, &unused, &unused);
    d = data(hctl);
  }
  int16_t w = picture(slot)->width, h = picture(slot)->height;
  int16_t W = d->face.right, H = d->face.bottom;
  int x, y;
  // The picture is centred in a quarter line of the face: with H = 80 and h = 32, position 1 gives
  // y = 20 - 16 = 4 and position 2 gives 60 - 16 = 44.
  switch (pic_position(d)) {
    case 1:
      x = W / 2 - w / 2, y = H / 4 - h / 2;
      break;
    case 2:
      x = W / 2 - w / 2, y = (H / 4) * 3 - h / 2;
      break;
    case 3:
      x = W / 4 - w / 2, y = H / 2 - h / 2;
      break;
    case 4:
      x = (W / 4) * 3 - w / 2, y = H / 2 - h / 2;
      break;
    default:
      x = y = 0;
      break;
  }
  x += d->picXOffset;
  y += d->picYOffset;

  // Icons are handled before PicOnly and PicExpand, so those two settings do not change how an
  // icon is placed or sized.
  if (info.type == PICTYPE_ICON) {
    DrawIcon(hdc, x + shift, y + shift, info.handle);
    return;
  }
  if (info.type != PICTYPE_BITMAP) return;
  if (d->picOnly) {
    // PicOnly ignores position and offsets. Bevel 2 and picture bevel 3 put the picture at 6, 6
    // when up and 7, 7 when down.
    int o = d->bevelSize + d->picBevel + shift + 1;
    vx::blit_bitmap(hdc, info.handle, o, o, w, h);
  } else if (d->picExpand) {
    int o = d->bevelSize + shift;
    int edge = 2 * (d->bevelSize + 1);
    vx::stretch_bitmap(hdc, info.handle, o, o, d->buttonWidth - edge, d->buttonHeight - edge, 0, 0, w, h);
  } else {
    vx::blit_bitmap(hdc, info.handle, x + shift, y + shift, w, h);
  }
}

// Paints from back to front: background, picture, caption, then frame and bevel, which cover
// whatever ran into the edge. The record is fetched again after calls that may move it.
void PUSHPAINT(HCTL hctl, HDC hdc) {
  PushData* d = data(hctl);
  if (!d || !hdc) return;
  RECT face = d->face;
  vx::fill(hdc, face, GETCONTROLCOLOR(hctl, PP_BACKCOLOR));
  d = data(hctl);
  const vx::Selected font(hdc, d->font);
  if (pic_position(d) != 0) PUSHPAINTPICTURE(hctl, hdc);

  d = data(hctl);
  if (!d->picOnly) {
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GETCONTROLCOLOR(hctl, d->enabled == 1 ? PP_FORECOLOR : PP_DISABLECOLOR));
    d = data(hctl);
    const char* text = d->caption ? HOSTDEREFSTRING(d->caption) : nullptr;
    // The text is copied so that drawing does not depend on a pointer into the host's string
    // storage; no caption becomes an empty string.
    std::string caption = text ? text : "";
    if (multi_line(d) == 0) {
      single_line_caption(d, hdc, caption.c_str());
    } else {
      wrapped_caption(d, hdc, caption.c_str());
    }
  }
  PAINTBORDER(hctl, hdc);
  SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
}

}  // namespace push

using namespace push;

VXAPI void PAINTBORDER(HCTL hctl, HDC hdc) {
  PushData* d = data(hctl);
  if (!d || !hdc) return;
  int l = d->face.left, t = d->face.top, r = d->face.right, b = d->face.bottom;
  const vx::Selected black(hdc, GetStockObject(BLACK_PEN));
  vx::polyline(hdc, {vx::pt(l, b - 1), vx::pt(l, t), vx::pt(r - 1, t), vx::pt(r - 1, b - 1), vx::pt(l, b - 1)});
  int bl = l, bt = t, br = r, bb = b;
  // The focus border is a second black frame one pixel further in, so the bevel rectangle shrinks
  // by one pixel on each side to stay inside it.
  if (d->focused && d->focusBorder) {
    vx::polyline(hdc, {vx::pt(l + 1, b - 2), vx::pt(l + 1, t + 1), vx::pt(r - 2, t + 1), vx::pt(r - 2, b - 2),
                       vx::pt(l + 1, b - 2)});
    bl = l + 1, bt = t + 1, br = r - 1, bb = b - 1;
  }
  // The corner pixels are repainted in the background colour, which must follow the outline that
  // has just blackened them.
  if (d->roundCorners) {
    COLORREF back = GETCONTROLCOLOR(hctl, PP_BACKCOLOR);
    SetPixel(hdc, l, t, back);
    SetPixel(hdc, l, b - 1, back);
    SetPixel(hdc, r - 1, t, back);
    SetPixel(hdc, r - 1, b - 1, back);
    d = data(hctl);
  }
  // The quarter is taken from the shorter side of the whole face, not of the shrunken rectangle:
  // 100 by 40 gives 10.
  vx::button_bevel(hdc, bl, bt, br, bb, d->bevelSize, std::min(r - l, b - t) / 4, d->state == 0);
}
