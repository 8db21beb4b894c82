// The system-dialog controls' shared routines (file, font and colour
// libraries): the library-wide dialog state, the Action sequence around one
// dialog, and the dialog hook in its two forms (placed at WM_INITDIALOG, or
// at every WM_SIZE).
//
//   vx::DialogState g_dialog;                 // the library's own
//   const vx::DialogBinding kDialog = {&g_dialog, 1, 10, 11, VX_OFS(open), VX_OFS(showHelp),
//                                      false, "File Dialogue Box Already Displayed for this Control",
//                                      run_dialog, kStrings, 5};
//   VXAPI UINT FILEHOOK(HWND d, UINT m, WPARAM w, LPARAM l) { return vx::dialog_hook(kDialog, d, m, w, l); }
#pragma once

#include <vxmodel.h>

#include <cstddef>

namespace vx {

// Events of every dialog control.
enum DialogEvent : WORD { DLG_EVENT_CANCEL = 0, DLG_EVENT_OK = 1, DLG_EVENT_HELP = 2 };

// The event list of every dialog control.
extern const EVENTDESC* const kDialogEvents[];

}  // namespace vx

// Properties 0 to 8 of every dialog model, BackColor's descriptor given.
#define VX_DIALOG_PROPERTIES(backColor)                                                             \
  PPROP_STD(STDPROP_NAME), backColor, PPROP_STD(STDPROP_INDEX), PPROP_STD(STDPROP_ENABLED),         \
      PPROP_STD(STDPROP_PARENT), PPROP_STD(STDPROP_TAG), PPROP_STD(STDPROP_LEFT), PPROP_STD(STDPROP_TOP), \
      VX_ABOUT

namespace vx {

// A String property the control keeps as a HOSTSTRING in its block.
struct DialogString {
  WORD prop;
  WORD offset;
};

// Library-wide state, one per library, shared by all its controls.
struct DialogState {
  HWND guard;        // window of the control whose dialog runs; 0 = none
  HWND dialog;       // the dialog window, set by the hook
  HBRUSH brush;      // the brush the control's parent paints it with
  FARPROC hook;      // the hook's procedure instance
  UINT helpMessage;  // "commdlg_help", 0 until registered
  HWND window;       // the running control's window and handle
  HCTL control;
  bool running;      // a dialog of this library is on the screen
  bool destroyed;    // the running control was destroyed while its dialog ran
};

struct DialogBinding {
  DialogState* state;
  WORD backColorProp;              // text background in the dialog
  WORD leftProp, topProp;          // DialogueLeft, DialogueTop (twips; negative = centred)
  WORD openOffset;                 // 16-bit open flag in the block
  WORD showHelpOffset;             // 16-bit ShowHelp in the block
  bool placeOnSize;                // place at every WM_SIZE (colour) instead of WM_INITDIALOG
  const char* warning;             // text of the warning box
  void (*run)(HWND hwnd, HCTL hctl, WORD action);  // SHOWOPEN ...: one dialog
  const DialogString* strings;     // freed at WM_DESTROY, replaced at HM_SETPROPERTY
  size_t stringCount;
};

// The messages a dialog control answers alike: WM_NCCREATE's guard rule (the
// caller writes its start values and passes the message on), WM_DESTROY's end
// of a running dialog and its strings freed, HM_CREATED, HM_CHECKPROPERTY, Action
// (HM_SETPROPERTY for actionProp) and the String properties, the help
// message and "(About)". True when the message is answered, with
// *result; false for the control's own handling or HOSTDEFCONTROLPROC.
bool dialog_message(const DialogBinding& b, WORD actionProp, WORD aboutProp, HCTL hctl, HWND hwnd, WORD msg,
                    WPARAM wp, LPARAM lp, LRESULT* result);

// In a run routine: the guard and the brush before the dialog call, and
// whether the control outlived the call (when false, the routine touches no
// block or string and fires nothing).
void dialog_prepare(const DialogBinding& b, HWND hwnd, HDC dc);
bool dialog_alive(const DialogBinding& b);

// The hook: places the dialog, colours it with the parent's brush and
// BackColor, and turns its Help button into the control's Help event.
UINT dialog_hook(const DialogBinding& b, HWND dialog, UINT msg, WPARAM wp, LPARAM lp);

// Copies text into a buffer of `size` bytes, cut to size - 1 characters.
void copy_cut(char* buffer, size_t size, const char* text);

}  // namespace vx
