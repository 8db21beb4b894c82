// The colour dialog.

#include <cstring>

#include "commdlg_impl.h"

namespace w16::cd {
namespace {

constexpr DWORD kCcSize = 32;

BOOL run_color(CHOOSECOLOR* cc) {
  set_error(0);
  int rec = record_new(W16_CD_COLOR, cc ? cc->hwndOwner : HWND(0), cc ? cc->Flags : 0);
  auto fail = [rec](DWORD e) {
    set_error(e);
    record_result(rec, FALSE, e);
    return FALSE;
  };
  DWORD injected = 0;
  if (take_queued_error(&injected)) return fail(injected);
  if (!cc || cc->lStructSize != kCcSize) return fail(CDERR_STRUCTSIZE);
  W16CDRECORD* r = record_at(rec);
  r->color = cc->rgbResult;
  if (cc->lpCustColors) std::memcpy(r->custom, cc->lpCustColors, sizeof r->custom);
  if ((cc->Flags & CC_ENABLEHOOK) && !cc->lpfnHook) return fail(CDERR_NOHOOK);
  if (cc->hwndOwner && !IsWindow(cc->hwndOwner)) return fail(CDERR_DIALOGFAILURE);
  if (!cc->lpCustColors) return fail(CDERR_INITIALIZATION);
  if (auto_answer()) {
    Answer a = take_answer();
    if (a.kind != Answer::Color) {
      record_result(rec, FALSE, 0);
      return FALSE;
    }
    cc->rgbResult = a.color;
    if (a.has_custom) std::memcpy(cc->lpCustColors, a.custom, sizeof a.custom);
    record_result(rec, TRUE, 0);
    return TRUE;
  }
  return fail(CDERR_DIALOGFAILURE);
}

}  // namespace
}  // namespace w16::cd

using namespace w16::cd;

extern "C" BOOL ChooseColor(CHOOSECOLOR* lpcc) { return run_color(lpcc); }
