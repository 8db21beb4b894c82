// SHOWOPEN, SHOWSAVE and FILEHOOK: the Open and Save dialogs from the
// control's properties, and the chosen file, title and directory after OK.
#include <vxmodel.h>

#include <cstring>
#include <iterator>

#include "file.h"

VXAPI UINT FILEHOOK(HWND dialog, UINT msg, WPARAM wp, LPARAM lp);

namespace file {
namespace {

vx::DialogState g_dialog;

// What a dialog of one kind leaves for the next when File or FileTitle is empty.
struct KindBuffers {
  char file[80];
  char title[14];
};
KindBuffers g_open, g_save;

const char kDefaultFilter[] = "All Files (*.*)\0*.*\0";  // with the literal's NUL: two at the end

void run(HWND hwnd, HCTL hctl, WORD action) { show_file(hwnd, hctl, action == 2); }

// The outermost ancestor of the control's window; 0 when it has no parent.
HWND outermost(HWND hwnd) {
  HWND top = 0;
  for (HWND w = GetParent(hwnd); w; w = GetParent(w)) top = w;
  return top;
}

const char* text(HCTL hctl, WPARAM prop) { return vx::string_text(hctl, string_offset(prop)); }

}  // namespace

const vx::DialogBinding kDialog = {&g_dialog,
                                   XP_BACKCOLOR,
                                   XP_DIALOGUELEFT,
                                   XP_DIALOGUETOP,
                                   offsetof(FileData, open),
                                   offsetof(FileData, showHelp),
                                   false,
                                   "File Dialogue Box Already Displayed for this Control",
                                   run,
                                   kStrings,
                                   std::size(kStrings)};

void show_file(HWND hwnd, HCTL hctl, bool save) {
  KindBuffers& kind = save ? g_save : g_open;
  HDC dc = GetDC(hwnd);
  vx::dialog_prepare(kDialog, hwnd, dc);
  ReleaseDC(hwnd, dc);

  OPENFILENAME ofn{};
  ofn.lStructSize = 72;
  ofn.hwndOwner = outermost(hwnd);

  // Each copy is cut to its buffer; the filter keeps room for its second NUL.
  char dir[128], title[256], name[256], nameTitle[128], filter[256];
  vx::copy_cut(dir, sizeof dir, text(hctl, XP_DIRECTORY));
  if (*dir) ofn.lpstrInitialDir = dir;
  vx::copy_cut(title, sizeof title, text(hctl, XP_DLGTITLE));
  if (*title) ofn.lpstrTitle = title;
  vx::copy_cut(name, sizeof name, text(hctl, XP_FILE));
  ofn.lpstrFile = *name ? name : kind.file;
  vx::copy_cut(nameTitle, sizeof nameTitle, text(hctl, XP_FILETITLE));
  ofn.lpstrFileTitle = *nameTitle ? nameTitle : kind.title;
  vx::copy_cut(filter, sizeof filter - 1, text(hctl, XP_FILTER));
  if (*filter) {
    const size_t n = std::strlen(filter);
    for (size_t i = 0; i < n; ++i)
      if (filter[i] == '|' || filter[i] == ',') filter[i] = 0;
    filter[n + 1] = 0;
    ofn.lpstrFilter = filter;
  } else {
    ofn.lpstrFilter = kDefaultFilter;
  }
  ofn.nMaxFile = 80;
  ofn.nMaxFileTitle = 14;
  g_dialog.hook = MakeProcInstance(reinterpret_cast<FARPROC>(FILEHOOK), vx::frame_state().instance);
  ofn.lpfnHook = reinterpret_cast<LPOFNHOOKPROC>(g_dialog.hook);

  const FileData* d = data(hctl);
  if (!d) return;
  // The Save dialog takes the Open dialog's flags: it too wants a file that exists.
  ofn.Flags = OFN_ENABLEHOOK | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | (d->showHelp ? OFN_SHOWHELP : 0) |
              (d->hideReadOnly ? OFN_HIDEREADONLY : 0) | (d->overWritePrompt ? OFN_OVERWRITEPROMPT : 0) |
              (d->allowMultiSelect ? OFN_ALLOWMULTISELECT : 0);

  const BOOL ok = save ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn);
  if (!vx::dialog_alive(kDialog)) return;
  if (ok) {
    char* path = ofn.lpstrFile;
    vx::replace_string(hctl, string_offset(XP_FILE), path);
    vx::replace_string(hctl, string_offset(XP_FILETITLE), ofn.lpstrFileTitle);
    // The directory is what precedes the name, without its backslash ("E:" at a
    // root); an offset that names no place in the path leaves no directory.
    const size_t offset = ofn.nFileOffset;
    if (offset >= 1 && offset <= std::strlen(path)) path[offset - 1] = 0;
    else path[0] = 0;
    vx::replace_string(hctl, string_offset(XP_DIRECTORY), path);
    HOSTFIREEVENT(hctl, vx::DLG_EVENT_OK, nullptr);
    return;
  }
  if (const DWORD e = CommDlgExtendedError()) HOSTSETERROR(static_cast<WORD>(error_number(e)), error_text(e));
  HOSTFIREEVENT(hctl, vx::DLG_EVENT_CANCEL, nullptr);
}

}  // namespace file

VXAPI UINT FILEHOOK(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
  return vx::dialog_hook(file::kDialog, dialog, msg, wp, lp);
}
VXAPI void SHOWOPEN(HWND hwnd, HCTL hctl) {
  if (file::data(hctl)) file::show_file(hwnd, hctl, false);
}
VXAPI void SHOWSAVE(HWND hwnd, HCTL hctl) {
  if (file::data(hctl)) file::show_file(hwnd, hctl, true);
}
