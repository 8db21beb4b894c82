// The form effects' control procedure and its subclass of the target
// window, which paints the effects under the target's own painting.
#include <vxdraw.h>
#include <vxmodel.h>

#include "frmfx.h"

// Paints a control's background, picture and caption onto another window, its target, and answers
// the host's messages for the control. A handle arrives through a property or FRMFX_SETTARGET,
// PREPAREFORM gives it to the shared subclass code, and the target's messages then come through
// SUBCLASSFORM to handle, which paints for the controls aimed at that window. Changed settings
// merely invalidate the target, so the drawing waits for its next WM_PAINT. The record behind
// data(hctl) is the shared state, and it can be absent.
VXAPI LRESULT SUBCLASSFORM(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

namespace frmfx {
namespace {

const vx::SubclassBinding kSubclass = {offsetof(FrmFxData, subclassed), offsetof(FrmFxData, savedProc),
                                       offsetof(FrmFxData, procInstance), SUBCLASSFORM};
const vx::PictureSizeBinding kPictureSize = {offsetof(FrmFxData, picture), offsetof(FrmFxData, picWidth),
                                             offsetof(FrmFxData, picHeight)};
const vx::CaptionBinding kCaption = {offsetof(FrmFxData, caption), false};

void start_values(FrmFxData* d) {
  d->threeD = 0;
  d->threeDXOffset = 2;
  d->threeDYOffset = 2;
  d->smoothPaint = 0;
  d->gradientFill = 0;
  d->gradColorFrom = 0x00FF0000;
  d->gradColorTo = 0x00800000;
  d->foreColor = 0;
  d->threeDColor = 0x00C0C0C0;
  d->textAlign = 2;
  d->textPosition = 1;
  d->textXOffset = 0;
  d->textYOffset = 0;
  d->picPosition = PICPOS_CENTER;
  d->picXOffset = 0;
  d->picYOffset = 0;
}

// Repaints the window the control paints on, if any.
void invalidate_target(HCTL hctl) {
  const FrmFxData* d = data(hctl);
  if (d && d->subclassed) InvalidateRect(d->subclassed, nullptr, FALSE);
}

// The three steps on the whole client area of the target, through an
// off-screen bitmap with SmoothPaint.
void paint_target(HCTL hctl, HWND w, void*) {
  const FrmFxData* d = data(hctl);
  if (!d) return;
  const bool smooth = d->smoothPaint != 0;
  // GetDC leaves the update region as it is, unlike BeginPaint, so the target's own WM_PAINT still
  // has its area to paint over the effects.
  const HDC dc = GetDC(w);
  if (!dc) return;
  RECT rc;
  GetClientRect(w, &rc);
  auto steps = [&](HDC into) {
    // The order is the stacking: the fill covers the whole client area, so the picture and the
    // text must come after it.
    paint_fill(w, hctl, into);
    paint_clip(w, hctl, into);
    paint_text(w, hctl, into);
  };
  if (smooth && rc.right > 0 && rc.bottom > 0) {
    vx::OffscreenBuffer buffer(dc, rc.right, rc.bottom);
    steps(buffer.dc());
  } else {
    steps(dc);
  }
  ReleaseDC(w, dc);
}

// True means the message is answered with *result; false lets it go on to the target's own
// procedure.
bool handle(HWND w, UINT msg, WPARAM, LPARAM, LRESULT* result) {
  switch (msg) {
    case WM_PAINT:
      vx::for_each_aimed(w, paint_target, nullptr);
      return false;
    // Claiming the erase as done keeps the class brush from wiping the effects.
    case WM_ERASEBKGND:
      *result = 1;
      return true;
    case WM_SIZE:
      // Centring and gradient bands depend on the full size, so the whole area is repainted, not
      // just the newly exposed strip.
      InvalidateRect(w, nullptr, FALSE);
      return false;
  }
  return false;
}

LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  switch (prop) {
    case FP_FORMHANDLE:
      PREPAREFORM(hctl, lp);
      break;
    case FP_PICTURE:
      // paint_clip places the picture by the stored width and height, so they are measured again
      // before the repaint.
      vx::picture_size(kPictureSize, hctl);
      invalidate_target(hctl);
      return 0;
    case FP_SMOOTHPAINT:
      break;
    case FP_MDIHANDLE: {
      // The low word carries the control's window, to which FINDMDICLIENT sends the handle it
      // finds. The enumeration is synchronous, so this is done before the repaint below.
      if (const HWND frame = LOWORD(lp)) EnumChildWindows(frame, FINDMDICLIENT, MAKELONG(hwnd, LOWORD(lp)));
      const FrmFxData* d = data(hctl);
      if (d) InvalidateRect(d->subclassed, nullptr, FALSE);
      break;
    }
    case FP_GETPARENT:
      if (lp) PREPAREFORM(hctl, MAKELONG(GetParent(hwnd), 0));
      break;
    default:
      // Numbers 16 to 30, including the two text offsets 21 and 22, which have no name in
      // FrmFxProp.
      if (prop >= FP_PICPOSITION && prop <= FP_THREEDYOFFSET) invalidate_target(hctl);
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
}

void destroy(HCTL hctl) {
  FrmFxData* d = data(hctl);
  const HPIC pic = d->picture;
  d->picture = 0;
  if (pic) HOSTFREEPICTURE(pic);
  vx::subclass_release(kSubclass, hctl);
  vx::free_string(hctl, offsetof(FrmFxData, caption));
}

}  // namespace
}  // namespace frmfx

using namespace frmfx;

VXAPI LRESULT SUBCLASSFORM(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return vx::subclass_proc(kSubclass, hwnd, msg, wp, lp, handle);
}

VXAPI void PREPAREFORM(HCTL hctl, LPARAM target) { vx::prepare_form(kSubclass, hctl, LOWORD(target)); }

// Returning 1 keeps the enumeration going after a match, so a later matching window is sent as
// well.
VXAPI BOOL FINDMDICLIENT(HWND hwnd, LPARAM lp) {
  if (vx::class_contains(hwnd, "MDICLIENT")) SendMessage(LOWORD(lp), FRMFX_SETTARGET, 0, MAKELONG(hwnd, 0));
  return 1;
}

VXAPI void RECALCPICTURE(HCTL hctl) { vx::picture_size(kPictureSize, hctl); }

VXAPI void PAINTFILL(HWND target, HCTL hctl, HDC dc) {
  if (data(hctl) && dc) paint_fill(target, hctl, dc);
}
VXAPI void PAINTCLIP(HWND target, HCTL hctl, HDC dc) {
  if (data(hctl) && dc) paint_clip(target, hctl, dc);
}
VXAPI void PAINTTEXT(HWND target, HCTL hctl, HDC dc) {
  if (data(hctl) && dc) paint_text(target, hctl, dc);
}

VXAPI LRESULT FRMFXCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  FrmFxData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  LRESULT r = 0;
  switch (msg) {
    case WM_NCCREATE:
      start_values(d);
      vx::subclass_claim(kSubclass, hctl, hwnd);
      break;
    case WM_NCDESTROY:
      destroy(hctl);
      break;
    case WM_SETTEXT:
      vx::replace_string(hctl, kCaption.offset, reinterpret_cast<const char*>(lp));
      invalidate_target(hctl);
      return 0;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      vx::caption_message(kCaption, hctl, hwnd, msg, wp, lp, &r);
      return r;
    case WM_SETFONT:
      // The font is borrowed: destroy frees the picture and the caption but not this handle. The
      // low word of lp is the redraw flag.
      d->font = static_cast<HFONT>(wp);
      if (LOWORD(lp)) invalidate_target(hctl);
      return 0;
    case WM_GETFONT:
      return d->font;
    case FRMFX_SETTARGET:
      PREPAREFORM(hctl, lp);
      return 0;
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
    case HM_CHECKPROPERTY:
      break;  // the host's picture test only
    default:
      if (vx::about_message(hctl, hwnd, FP_ABOUT, msg, wp, lp, &r)) return r;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
