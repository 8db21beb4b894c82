// SHOWFONT and FONTHOOK: the font dialog from the control's properties.
#include <vxmodel.h>

#include <cstring>

#include "font.h"

// Turns the control's font properties into a LOGFONT, lets the user change it in the font dialog
// and turns the result back into properties. Both SHOWFONT and the binding's callback lead to
// show_font; FONTHOOK feeds the running dialog's messages to the shared hook through kDialog.
// Cancel leaves the font properties as they were, and the OK event is fired only once the new ones
// are stored.
VXAPI UINT FONTHOOK(HWND dialog, UINT msg, WPARAM wp, LPARAM lp);

namespace font {
namespace {

vx::DialogState g_dialog;
const vx::DialogString kFontName[] = {{FP_FONTNAME, offsetof(FontData, fontName)}};

}  // namespace

const vx::DialogBinding kDialog = {&g_dialog,
                                   FP_BACKCOLOR,
                                   FP_DIALOGUELEFT,
                                   FP_DIALOGUETOP,
                                   offsetof(FontData, open),
                                   offsetof(FontData, showHelp),
                                   false,
                                   "Font Dialogue Box Already Displayed for this Control",
                                   show_font,
                                   kFontName,
                                   1};

void show_font(HWND hwnd, HCTL hctl, WORD) {
  HDC dc = GetDC(hwnd);
  vx::dialog_prepare(kDialog, hwnd, dc);
  const int16_t dpi = static_cast<int16_t>(GetDeviceCaps(dc, LOGPIXELSY));
  ReleaseDC(hwnd, dc);
  g_dialog.hook = MakeProcInstance(reinterpret_cast<FARPROC>(FONTHOOK), vx::frame_state().instance);

  LOGFONT lf{};
  vx::copy_cut(lf.lfFaceName, sizeof lf.lfFaceName, vx::string_text(hctl, offsetof(FontData, fontName)));
  const FontData* d = data(hctl);
  if (!d) return;
  // The product is 16-bit, divided before the sign changes: 10 points at 96 dpi give -13.
  const int16_t product = static_cast<int16_t>(dpi * d->fontSize);
  // A negative lfHeight asks for character height without internal leading, which is what a point
  // size measures.
  lf.lfHeight = static_cast<int16_t>(-(product / 72));
  lf.lfWeight = d->fontBold ? 700 : 400;
  lf.lfItalic = LOBYTE(d->fontItalic);
  lf.lfStrikeOut = LOBYTE(d->fontStrikeOut);
  lf.lfUnderline = LOBYTE(d->fontUnderline);

  CHOOSEFONT cf{};
  cf.lStructSize = 46;
  cf.hwndOwner = hwnd;
  cf.lpLogFont = &lf;
  cf.rgbColors = d->textColor;
  cf.lpfnHook = reinterpret_cast<LPCFHOOKPROC>(g_dialog.hook);
  // CF_INITTOLOGFONTSTRUCT makes lf the starting selection, and CF_EFFECTS brings in the colour,
  // strikeout and underline choices.
  cf.Flags = CF_SCREENFONTS | CF_ENABLEHOOK | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | (d->showHelp ? CF_SHOWHELP : 0);

  const BOOL ok = ChooseFont(&cf);
  // The control may have been destroyed while the dialog ran its message loop, so this comes
  // before any further use of hctl.
  if (!vx::dialog_alive(kDialog)) return;
  if (ok) {
    FontData* after = data(hctl);
    if (!after) return;
    after->textColor = cf.rgbColors;
    // A weight above 550 counts as bold: 600 becomes 1, 500 becomes 0, and the next dialog opens
    // with 700 or 400.
    after->fontBold = lf.lfWeight > 550;
    after->fontItalic = lf.lfItalic;
    after->fontStrikeOut = lf.lfStrikeOut;
    after->fontUnderline = lf.lfUnderline;
    // iPointSize is in tenths of a point and the fraction is dropped: 105 is stored as 10.
    after->fontSize = static_cast<int16_t>(cf.iPointSize / 10);
    char face[sizeof lf.lfFaceName + 1];
    vx::copy_cut(face, sizeof face, lf.lfFaceName);
    vx::replace_string(hctl, offsetof(FontData, fontName), face);
  }
  HOSTFIREEVENT(hctl, ok ? vx::DLG_EVENT_OK : vx::DLG_EVENT_CANCEL, nullptr);
}

}  // namespace font

VXAPI UINT FONTHOOK(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
  return vx::dialog_hook(font::kDialog, dialog, msg, wp, lp);
}
VXAPI void SHOWFONT(HWND hwnd, HCTL hctl) {
  if (font::data(hctl)) font::show_font(hwnd, hctl, 1);
}
