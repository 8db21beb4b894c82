// The enhanced static text's control procedure: start values, the caption
// kept as a HOSTSTRING in place of the window text, the font, repaints.
#include <vxmodel.h>

#include "text.h"

namespace text {
namespace {

// Handles the messages of the static text: start values at creation, caption and font requests,
// property changes, painting and the final release. Branches that return give the complete answer,
// while those that break do their part and let the host's default procedure finish. For most
// properties set_property just asks for a repaint; TextAngle is also stored there, and a new
// picture is measured first. Repaints are requested without erasing, since TEXTPAINT fills the
// background itself.
void invalidate(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

// Called at WM_NCCREATE, before the host's default handling. Caption, font, picture and insets are
// not set here.
void start_values(TextData* d) {
  d->borderType = TB_REGULAR;
  d->textPosition = TT_CENTER;
  d->alignment = TA_LEFTJ;
  d->picPosition = PP_CENTER;
  d->textAngle = 0;
  d->textXOffset = d->textYOffset = 0;
  d->backColor = 0x00C0C0C0;
  d->foreColor = 0;
  d->shadowColor = 0;
  d->borderColor = 0;
  d->threeDColor = 0x00808080;
  d->singleLine = 1;
  d->threeDText = 0;
  d->wordWrap = 0;
}

const vx::CaptionBinding kCaption = {offsetof(TextData, caption), false};

LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  TextData* d = data(hctl);
  switch (prop) {
    case TP_TEXTANGLE:
      // Taken unsigned: -90 wraps through 65536 to 286.
      d->textAngle = static_cast<uint16_t>(LOWORD(lp) % 360);
      invalidate(hwnd);
      return 0;
    case TP_PICTURE:
      // Must precede the repaint: the painter places the picture by the picWidth and picHeight
      // stored by this call.
      TEXTPICSIZE(hwnd, hctl);
      invalidate(hwnd);
      return 0;
    case TP_BACKCOLOR:
    case TP_FORECOLOR:
    case TP_BORDERTYPE:
    case TP_TEXTPOSITION:
    case TP_PICPOSITION:
    case TP_SHADOWCOLOR:
    case TP_SINGLELINE:
    case TP_THREEDCOLOR:
    case TP_THREEDTEXT:
    case TP_BORDERCOLOR:
    case TP_ALIGNMENT:
    case TP_TEXTXOFFSET:
    case TP_TEXTYOFFSET:
    case TP_WORDWRAP:
      invalidate(hwnd);
      return 0;
    default:
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
  }
}

// Runs at WM_NCDESTROY, the last message a window receives, so no later paint can use the released
// caption or picture.
void destroy(HCTL hctl) {
  vx::free_owned(hctl, {}, {offsetof(TextData, picture)});
  vx::free_owned(hctl, {kCaption.offset});
}

}  // namespace
}  // namespace text

using namespace text;

VXAPI LRESULT TEXTCTLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  TextData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  switch (msg) {
    case WM_NCCREATE:
      start_values(d);
      break;
    case WM_NCDESTROY:
      destroy(hctl);
      break;
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      return vx::caption_reply(kCaption, hctl, hwnd, msg, wp, lp);
    case WM_PAINT:
      // The default procedure still runs afterwards, but EndPaint has by then validated the update
      // region.
      TEXTPAINT(hwnd, hctl);
      break;
    case WM_ERASEBKGND:
      return vx::erase_background();
    case WM_SETFONT:
    case WM_GETFONT:
      return vx::font_reply(hctl, hwnd, offsetof(TextData, font), vx::FontRedraw::repaint, msg, wp, lp);
    case HM_CHECKPROPERTY:
      return vx::check_property(hctl, wp, lp, {TP_PICTURE});
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
    case HM_GETPROPERTYTEXT:
    case HM_PROPERTYPOPUP:
      return vx::about_reply(hctl, hwnd, TP_ABOUT, msg, wp, lp);
    default:
      break;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
