// The colour dialog control's procedure: start values and the shared dialog
// control messages.
#include "color.h"

using namespace color;

// Once a record exists, a message goes first to the shared dialog handler and, if unclaimed, to
// the host's default procedure. WM_NCCREATE takes the same route after the colours are set to
// white and the position to -1, -1.
VXAPI LRESULT COLORCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  ColorData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  if (msg == WM_NCCREATE) {
    d->dialogueLeft = -1;
    d->dialogueTop = -1;
    d->flags = 0;
    d->open = 0;
    d->showHelp = 0;
    d->color = 0x00FFFFFF;
    d->backColor = 0x00FFFFFF;
    for (uint32_t& c : d->customColor) c = 0x00FFFFFF;
  }
  LRESULT result = 0;
  if (vx::dialog_message(kDialog, KP_ACTION, KP_ABOUT, hctl, hwnd, msg, wp, lp, &result)) return result;
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
