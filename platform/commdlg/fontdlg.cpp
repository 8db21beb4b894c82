// The font dialog.

#include <cstring>

#include "commdlg_impl.h"

namespace w16::cd {
namespace {

constexpr DWORD kCfSize = 46;

BOOL run_font(CHOOSEFONT* cf) {
  set_error(0);
  int rec = record_new(W16_CD_FONT, cf ? cf->hwndOwner : HWND(0), cf ? cf->Flags : 0);
  auto fail = [rec](DWORD e) {
    set_error(e);
    record_result(rec, FALSE, e);
    return FALSE;
  };
  DWORD injected = 0;
  if (take_queued_error(&injected)) return fail(injected);
  if (!cf || cf->lStructSize != kCfSize) return fail(CDERR_STRUCTSIZE);
  W16CDRECORD* r = record_at(rec);
  if (cf->lpLogFont) r->font = *cf->lpLogFont;
  r->color = cf->rgbColors;
  if ((cf->Flags & CF_ENABLEHOOK) && !cf->lpfnHook) return fail(CDERR_NOHOOK);
  if (cf->hwndOwner && !IsWindow(cf->hwndOwner)) return fail(CDERR_DIALOGFAILURE);
  if (!cf->lpLogFont) return fail(CDERR_INITIALIZATION);
  if (auto_answer()) {
    Answer a = take_answer();
    if (a.kind != Answer::Font) {
      record_result(rec, FALSE, 0);
      return FALSE;
    }
    *cf->lpLogFont = a.font;
    cf->iPointSize = int16_t(a.point_size);
    if (cf->Flags & CF_EFFECTS) cf->rgbColors = a.color;
    cf->nFontType = SCREEN_FONTTYPE | (a.font.lfWeight > FW_MEDIUM ? BOLD_FONTTYPE : REGULAR_FONTTYPE) |
                    (a.font.lfItalic ? ITALIC_FONTTYPE : 0);
    record_result(rec, TRUE, 0);
    return TRUE;
  }
  return fail(CDERR_DIALOGFAILURE);
}

}  // namespace
}  // namespace w16::cd

using namespace w16::cd;

extern "C" BOOL ChooseFont(CHOOSEFONT* lpcf) { return run_font(lpcf); }
