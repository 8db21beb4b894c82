// What the caret and the clipboard offer the rest of USER.
#pragma once

#include <win16/types.h>

namespace w16 {

// The id of the system timer (WM_SYSTIMER) that blinks the caret.
constexpr UINT kCaretTimerId = 0xCA7E;

// Toggles the caret when `id` is the caret's blink timer of `hwnd`; answers whether
// it was. DefWindowProc calls it for WM_SYSTIMER.
bool caret_system_timer(HWND hwnd, UINT id);
// BeginPaint and ScrollWindow take the caret of `hwnd` off the screen while they
// draw (caret_paint_begin) and put it back afterwards (caret_paint_end).
void caret_paint_begin(HWND hwnd);
void caret_paint_end(HWND hwnd);

// Forget the caret and empty the clipboard (between tests).
void caret_reset();
void clipboard_reset();

}  // namespace w16
