// Platform extensions of COMMDLG that Windows does not have: the drive map of
// the file dialogs, a test switch that answers dialogs at once from queued
// answers, the record of every dialog asked for, and a call that runs a test's
// function once a dialog is up and idle.
#pragma once

#include <win16/commdlg.h>

W16_BEGIN_DECLS

// ---------------------------------------------------------------- drive map
// Drive letters stand for host directories. By default C: is the root of the
// host file system and the current directory is the process's working directory
// on it; VX_DRIVES="C=/some/dir;D=/other" replaces the map (the current
// directory is then the root of its first drive, unless the working directory
// lies on a mapped drive). The current drive and directory are the platform's
// own and never the process's.
//
// Maps (dir != NULL, an existing directory) or unmaps (NULL) a letter; FALSE
// for a bad letter or directory.
BOOL w16_drive_map(char letter, const char* host_dir);
// Unmaps every letter (no drive is left; w16_drive_reset restores the default).
void w16_drive_unmap_all(void);
// The default map and current directory again (as at start-up).
void w16_drive_reset(void);
// The current directory as a Win16 path ("C:\\DATA"); answers its length, 0
// when no drive is mapped. Setting it: FALSE when the path names no directory.
int w16_get_current_dir(LPSTR buffer, int size);
BOOL w16_set_current_dir(LPCSTR path);
// The host path of a Win16 path that exists (FALSE, "" otherwise).
BOOL w16_host_path(LPCSTR path, char* buffer, int size);

// ---------------------------------------------------------------- answering switch
#define W16_CD_OPEN 1
#define W16_CD_SAVE 2
#define W16_CD_FONT 3
#define W16_CD_COLOR 4

// On: every dialog is made (its hook sees WM_INITDIALOG, the colour dialog's its
// WM_SIZE), recorded, and answered at once, without running, by the next queued
// answer; with none queued, or one of another kind, it is cancelled. Off (the
// start state, or VX_COMMDLG_AUTO unset): dialogs run modally and queued
// answers wait.
void w16_commdlg_set_auto(BOOL on);
// OK with a path (a full Win16 path, or for a multiple selection the directory,
// a blank and the names separated by blanks); the outputs are written as the
// dialog writes them, without testing that the file exists, Read Only unchecked.
void w16_commdlg_queue_file(LPCSTR path);
// OK with a font: the LOGFONT, the size in tenths of a point and the colour.
void w16_commdlg_queue_font(const LOGFONT* font, int point_size, COLORREF color);
// OK with a colour; custom != NULL replaces the sixteen custom colours.
void w16_commdlg_queue_color(COLORREF color, const COLORREF* custom);
void w16_commdlg_queue_cancel(void);
// The call fails with this extended error (any value, CDERR_ and FNERR_ codes
// included), before its structure is looked at and without a dialog.
void w16_commdlg_queue_error(DWORD code);

// ---------------------------------------------------------------- record
typedef struct W16CDRECORD {
  int kind;                   // W16_CD_OPEN ...
  HWND owner;                 // hwndOwner as given
  DWORD flags;                // Flags as given
  char title[128];            // lpstrTitle, "" for none
  char filter[512];           // the pairs as "desc|pattern|desc|pattern"
  DWORD filter_index;         // nFilterIndex as given
  char initial_dir[128];      // lpstrInitialDir, "" for none
  char file[256];             // lpstrFile as given
  DWORD max_file, max_file_title;
  char start_dir[128];        // the directory the dialog listed first
  LOGFONT font;               // font dialog: *lpLogFont as given
  COLORREF color;             // rgbColors or rgbResult as given
  COLORREF custom[16];        // lpCustColors as given
  RECT window;                // the dialog's window rectangle once the hook placed it
  BOOL help_shown;            // the dialog has a visible Help button
  BOOL full_open;             // colour dialog: shown fully open at first
  BOOL ok;                    // what the call answered
  DWORD error;                // CommDlgExtendedError afterwards
} W16CDRECORD;

// Dialogs asked for since the last clear, oldest first (run or answered, also
// those that failed before a dialog was made).
int w16_commdlg_count(void);
BOOL w16_commdlg_record(int index, W16CDRECORD* out);  // FALSE for an index out of range
// Clears the records, the queued answers and the idle call (the switch stays).
void w16_commdlg_clear(void);

// ---------------------------------------------------------------- driving a dialog
// Runs `fn` once, when the next dialog that runs modally is shown and its loop
// is idle (to drive it with input, read it or take screenshots). Input that
// `fn` sends goes through the dialog's loop after it returns; `fn` may arm the
// call again for the next idle turn, or end the dialog. A dialog left up with
// nothing more to do ends as cancelled once its loop can no longer progress
// (headless).
typedef void (*W16CDIDLEPROC)(HWND dialog, void* data);
void w16_commdlg_on_idle(W16CDIDLEPROC fn, void* data);
// The dialog now running (0 for none).
HWND w16_commdlg_current(void);

W16_END_DECLS
