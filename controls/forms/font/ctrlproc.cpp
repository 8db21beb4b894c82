// The font dialog control's procedure: start values and the shared dialog
// control messages.
#include "font.h"

using namespace font;

// Prepares a new font record at WM_NCCREATE with 10 point bold System in black, and passes
// messages to the shared dialog handler, then to the host's default procedure if they remain
// unclaimed. Without a record only the default procedure runs.
VXAPI LRESULT FONTCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  FontData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  if (msg == WM_NCCREATE) {
    d->dialogueLeft = -1;
    d->dialogueTop = -1;
    d->fontSize = 10;
    d->open = 0;
    d->showHelp = 0;
    d->fontBold = 1;
    d->fontItalic = 0;
    d->fontStrikeOut = 0;
    d->fontUnderline = 0;
    d->backColor = 0x00FFFFFF;
    d->textColor = 0;
    vx::replace_string(hctl, offsetof(FontData, fontName), "System");
  }
  LRESULT result = 0;
  if (vx::dialog_message(kDialog, FP_ACTION, FP_ABOUT, hctl, hwnd, msg, wp, lp, &result)) return result;
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
