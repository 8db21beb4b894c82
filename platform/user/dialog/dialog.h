// The dialog manager's shared internals (dialog records, focus helpers).
#pragma once

#include <win16.h>

#include <functional>

namespace w16 {

// The dialog class every template without a class name uses.
inline constexpr const char* kDialogClass = "#32770";
void dialog_register_class();

// Dialog base units of a dialog (x in the low word, y in the high word); the
// system font's when hwnd is not a dialog.
DWORD dialog_base_units(HWND hdlg);
// Moves the focus to a control the way the keyboard interface does (selects an
// edit's text, moves the default push button's look).
void dialog_set_focus(HWND hdlg, HWND hctl);
bool dialog_is(HWND hwnd);

// The modal loop of DialogBox (and MessageBox): runs until EndDialog, destroys the
// dialog and answers the result; `owner` is enabled again at the end when `reenable`.
// `each_turn`, when given, runs before every turn of the loop (the common dialogs
// use it to call a test's function once the dialog is idle).
int dialog_run_modal(HWND hdlg, HWND owner, bool reenable, const std::function<void()>& each_turn = {});

}  // namespace w16
