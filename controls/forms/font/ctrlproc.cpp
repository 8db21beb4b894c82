// The font dialog control's procedure: start values, FontName and the shared
// dialog control messages.
#include <vxmodel.h>

#include "font.h"

using namespace font;

namespace {

constexpr WORD kFontName = offsetof(FontData, fontName);

void start_values(HCTL hctl, FontData* d) {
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
  vx::replace_string(hctl, kFontName, "System");
}

}  // namespace

VXAPI LRESULT FONTCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  FontData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  switch (msg) {
    case WM_NCCREATE:
      start_values(hctl, d);
      break;
    case WM_DESTROY:
      vx::free_string(hctl, kFontName);
      break;
    case HM_SETPROPERTY:
      if (wp == FP_FONTNAME) {
        vx::replace_string(hctl, kFontName, reinterpret_cast<const char*>(lp));
        return 0;
      }
      break;
  }
  LRESULT result = 0;
  if (vx::dialog_message(kDialog, FP_ACTION, FP_ABOUT, hctl, hwnd, msg, wp, lp, &result)) return result;
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
