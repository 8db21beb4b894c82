// SHOWCOLOR and COLORHOOK: the colour dialog from the control's properties,
// placed at every WM_SIZE.
#include <cstring>

#include "color.h"

// Shows the colour dialog with the control's stored colours and writes the choice back. SHOWCOLOR
// and the binding's callback both end in show_color, which keeps the hook of the running dialog in
// g_dialog; COLORHOOK passes the dialog's messages on with the same kDialog. The sixteen custom
// colours travel through a local array, so the record changes only after OK.
VXAPI UINT COLORHOOK(HWND dialog, UINT msg, WPARAM wp, LPARAM lp);

namespace color {
namespace {

vx::DialogState g_dialog;

// A value other than 1 or 2 gets the plain dialog. CC_RGBINIT stays in each case because without
// it the dialog ignores rgbResult as its starting colour.
DWORD flags_for(BYTE flags) {
  switch (flags) {
    case 1: return CC_RGBINIT | CC_PREVENTFULLOPEN | CC_ENABLEHOOK;
    case 2: return CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK;
  }
  return CC_RGBINIT | CC_ENABLEHOOK;
}

}  // namespace

const vx::DialogBinding kDialog = {&g_dialog,
                                   KP_BACKCOLOR,
                                   KP_DIALOGUELEFT,
                                   KP_DIALOGUETOP,
                                   offsetof(ColorData, open),
                                   offsetof(ColorData, showHelp),
                                   true,
                                   "Color Dialogue Box Already Displayed for this Control",
                                   show_color,
                                   nullptr,
                                   0};

void show_color(HWND hwnd, HCTL hctl, WORD) {
  COLORREF custom[16];
  HDC dc = GetDC(hwnd);
  vx::dialog_prepare(kDialog, hwnd, dc);
  ReleaseDC(hwnd, dc);
  g_dialog.hook = MakeProcInstance(reinterpret_cast<FARPROC>(COLORHOOK), vx::frame_state().instance);

  const ColorData* d = data(hctl);
  if (!d) return;
  std::memcpy(custom, d->customColor, sizeof custom);
  CHOOSECOLOR cc{};
  cc.lStructSize = 32;
  cc.hwndOwner = hwnd;
  cc.rgbResult = d->color;  // a system colour goes to the dialog as it is
  cc.lpCustColors = custom;
  cc.lpfnHook = reinterpret_cast<LPCCHOOKPROC>(g_dialog.hook);
  cc.Flags = flags_for(LOBYTE(d->flags)) | (d->showHelp ? CC_SHOWHELP : 0);

  const BOOL ok = ChooseColor(&cc);
  // ChooseColor runs its own message loop, so the control can be gone by now; hctl is not used
  // before this test, and the record is fetched again below instead of reusing d.
  if (!vx::dialog_alive(kDialog)) return;
  if (ok) {
    ColorData* after = data(hctl);
    if (!after) return;
    after->color = cc.rgbResult;
    std::memcpy(after->customColor, custom, sizeof custom);
  }
  HOSTFIREEVENT(hctl, ok ? vx::DLG_EVENT_OK : vx::DLG_EVENT_CANCEL, nullptr);
}

}  // namespace color

VXAPI UINT COLORHOOK(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
  return vx::dialog_hook(color::kDialog, dialog, msg, wp, lp);
}
VXAPI void SHOWCOLOR(HWND hwnd, HCTL hctl) {
  if (color::data(hctl)) color::show_color(hwnd, hctl, 1);
}
