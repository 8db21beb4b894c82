// The group box's control procedure: start values, the caption kept as a
// HOSTSTRING in place of the window text, the font, repaints.
#include <vxmodel.h>

#include "group.h"

namespace group {
namespace {

// Runs the group box from creation to destruction, with its caption and font handled by shared
// helpers that work on fields of GroupData. Text and font messages are answered in full from the
// record, while creation and destruction also pass to the default procedure. A change of colour,
// border or placement ends in an invalidation without erase, since PAINTCTRL fills the background
// itself.
void invalidate(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

void start_values(GroupData* d) {
  d->borderType = GB_LOWEREDINSET;
  d->alignment = GA_LEFT;
  d->textPosition = GT_TOP;
  // Font and caption must start as 0, which stands for none, so that no later call takes leftover
  // bytes for a handle.
  d->font = 0;
  d->caption = 0;
  d->backColor = 0x00C0C0C0;
  d->foreColor = 0;
  d->borderColor = 0x00808080;
}

const vx::CaptionBinding kCaption = {offsetof(GroupData, caption), false};

}  // namespace
}  // namespace group

using namespace group;

VXAPI LRESULT GROUPCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  GroupData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  switch (msg) {
    case WM_NCCREATE:
      start_values(d);
      break;
    case WM_NCDESTROY:
      // The caption string belongs to the control and is freed with it. The font is only borrowed
      // from whoever sent WM_SETFONT, so it is left alone.
      vx::free_string(hctl, kCaption.offset);
      break;
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      // Returning here keeps the default procedure from storing a second copy as window text.
      return vx::caption_reply(kCaption, hctl, hwnd, msg, wp, lp);
    case WM_PAINT:
      // The lambda only reorders the arguments for PAINTCTRL.
      vx::paint_message(hctl, hwnd, wp, [](HCTL c, HWND w, HDC dc) { PAINTCTRL(dc, c, w); });
      break;
    case WM_ERASEBKGND:
      return vx::erase_background();
    case WM_SETFONT:
    case WM_GETFONT:
      return vx::font_reply(hctl, hwnd, offsetof(GroupData, font), vx::FontRedraw::repaint, msg, wp, lp);
    case HM_SETPROPERTY:
      switch (wp) {
        case GP_BACKCOLOR:
        case GP_FORECOLOR:
        case GP_ALIGNMENT:
        case GP_BORDERCOLOR:
        case GP_BORDERTYPE:
        case GP_TEXTPOSITION:
          invalidate(hwnd);
          return 0;
        // Properties not listed, such as the caption, take the default route below.
        default:
          break;
      }
      break;
    case HM_CHECKPROPERTY:
      return 0;  // no picture properties
    case HM_GETPROPERTYTEXT:
    case HM_PROPERTYPOPUP:
      return vx::about_reply(hctl, hwnd, GP_ABOUT, msg, wp, lp);
    default:
      break;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
