// The file dialog control's procedure: start values and the shared dialog
// control messages.
#include "file.h"

using namespace file;

// Gives a new record its start values at WM_NCCREATE, then offers that message, like the others,
// to the shared dialog handler before the host's default procedure.
VXAPI LRESULT FILECTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  FileData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  if (msg == WM_NCCREATE) {
    d->dialogueLeft = -1;
    d->dialogueTop = -1;
    d->open = 0;
    d->showHelp = 0;
    d->hideReadOnly = 0;
    d->overWritePrompt = 0;
    d->allowMultiSelect = 0;
    d->backColor = 0x00FFFFFF;
    // The fields hold host string handles, so they are set by offset through replace_string, not
    // by assignment.
    for (const vx::DialogString& s : kStrings)
      vx::replace_string(hctl, s.offset, s.prop == XP_FILE || s.prop == XP_FILETITLE ? "*.*" : "");
  }
  LRESULT result = 0;
  if (vx::dialog_message(kDialog, XP_ACTION, XP_ABOUT, hctl, hwnd, msg, wp, lp, &result)) return result;
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
