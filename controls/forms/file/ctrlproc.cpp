// The file dialog control's procedure: start values, the five strings and
// the shared dialog control messages.
#include <vxmodel.h>

#include "file.h"

using namespace file;

namespace file {

WORD string_offset(WPARAM prop) {
  switch (prop) {
    case XP_DLGTITLE: return offsetof(FileData, dlgTitle);
    case XP_DIRECTORY: return offsetof(FileData, directory);
    case XP_FILE: return offsetof(FileData, file);
    case XP_FILTER: return offsetof(FileData, filter);
    case XP_FILETITLE: return offsetof(FileData, fileTitle);
  }
  return 0;
}

}  // namespace file

namespace {

constexpr WPARAM kStrings[] = {XP_DLGTITLE, XP_DIRECTORY, XP_FILETITLE, XP_FILE, XP_FILTER};

void start_values(HCTL hctl, FileData* d) {
  d->dialogueLeft = -1;
  d->dialogueTop = -1;
  d->open = 0;
  d->showHelp = 0;
  d->hideReadOnly = 0;
  d->overWritePrompt = 0;
  d->allowMultiSelect = 0;
  d->backColor = 0x00FFFFFF;
  for (WPARAM p : kStrings)
    vx::replace_string(hctl, string_offset(p), p == XP_FILE || p == XP_FILETITLE ? "*.*" : "");
}

}  // namespace

VXAPI LRESULT FILECTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  FileData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  switch (msg) {
    case WM_NCCREATE:
      start_values(hctl, d);
      break;
    case WM_DESTROY:
      for (WPARAM p : kStrings) vx::free_string(hctl, string_offset(p));
      break;
    case HM_SETPROPERTY:
      if (const WORD offset = string_offset(wp)) {
        vx::replace_string(hctl, offset, reinterpret_cast<const char*>(lp));
        return 0;
      }
      break;
  }
  LRESULT result = 0;
  if (vx::dialog_message(kDialog, XP_ACTION, XP_ABOUT, hctl, hwnd, msg, wp, lp, &result)) return result;
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
