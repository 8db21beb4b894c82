// Platform extensions of the dialog manager that Windows does not have: a test
// switch that answers message boxes without showing them, and the record of
// every message box asked for.
#pragma once

#include <win16/types.h>

W16_BEGIN_DECLS

typedef struct W16MSGBOXRECORD {
  char text[512];     // cut to fit, NUL-terminated
  char caption[128];
  UINT style;         // the MB_ flags as given
  HWND owner;
  int answer;         // what MessageBox answered
} W16MSGBOXRECORD;

// On: MessageBox shows nothing and answers at once, with the next queued answer
// or, when none is queued, the id of the box's default button. Off (the start
// state, or VX_MSGBOX_AUTO unset): boxes run modally.
void w16_msgbox_set_auto(BOOL on);
// Queues the answer (IDOK, IDYES...) of the next automatically answered box.
void w16_msgbox_queue_answer(int id);
// Message boxes asked for since the last clear, oldest first (shown or answered).
int w16_msgbox_count(void);
BOOL w16_msgbox_record(int index, W16MSGBOXRECORD* out);  // FALSE for an index out of range
// Clears the records and the queued answers (the switch stays as it is).
void w16_msgbox_clear(void);

W16_END_DECLS
