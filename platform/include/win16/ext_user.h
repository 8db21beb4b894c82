// Platform extensions of USER that Windows does not have: input injection that
// takes the road of real input (hit testing, capture, activation, focus, key
// state), running the message loop until idle, moving the clock while timers
// fire, and resetting USER between tests.
//
// Injected input is queued as raw input; it becomes mouse and key messages when a
// message loop retrieves it (GetMessage, PeekMessage, a modal loop, or
// w16_run_until_idle), exactly like input from a live display.
#pragma once

#include <win16/types.h>

W16_BEGIN_DECLS

// Mouse buttons for w16_mouse_button
#define W16_BUTTON_LEFT 0
#define W16_BUTTON_RIGHT 1
#define W16_BUTTON_MIDDLE 2

// Mouse at a screen point.
void w16_mouse_move(int x, int y);
void w16_mouse_button(int button, BOOL down, int x, int y);
void w16_mouse_down(int x, int y);  // left button
void w16_mouse_up(int x, int y);
void w16_mouse_click(int x, int y);  // move, down, up

// Keys by virtual-key code. `scan` 0 chooses the usual scan code of the key;
// `ch` is the character the key produces (0: the one of a US layout for the key and
// the Shift, Caps Lock and Ctrl state; TranslateMessage makes WM_CHAR from it). Alt
// held (VK_MENU down) turns key messages into WM_SYSKEY* ones and characters into
// WM_SYSCHAR. The layout has no dead keys, so WM_DEADCHAR does not occur.
void w16_key_down(UINT vk, UINT scan, char ch);
void w16_key_up(UINT vk, UINT scan);
// Presses and releases the key that types `ch` (with Shift for upper case and
// shifted symbols); w16_type_text does it for each character of a string.
void w16_key_char(char ch);
void w16_type_text(const char* text);
// Presses and releases a virtual key (VK_TAB, VK_RETURN, VK_F10...).
void w16_key_press(UINT vk);

// The US keyboard layout that injected keys and TranslateMessage use. The character
// the key `vk` types with Shift up or down (letters: lower case with Shift up), 0
// when it types none; and the key that types `ch`, with *shift set when that takes
// Shift (FALSE, nothing set, when no key types it). Either pointer may be null.
char w16_layout_char(UINT vk, BOOL shift);
BOOL w16_layout_key(char ch, UINT* vk, BOOL* shift);

// Retrieves and dispatches messages (input, posted, paint) until none is left,
// without moving the clock. Timers already due fire. Answers how many messages
// were dispatched. A WM_QUIT met on the way is left in the queue.
int w16_run_until_idle(void);
// Moves the clock forward by `ms`, stopping at each due timer to deliver it (and
// running until idle after each), then runs until idle at the end.
void w16_advance_time(DWORD ms);

// The cursor shape last set (the class cursor through WM_SETCURSOR, or SetCursor).
HCURSOR w16_current_cursor(void);

// Destroys every window, unregisters every class but the system ones, and clears
// queues, timers, capture, focus and key state (registered message numbers stay).
// For tests.
void w16_user_reset(void);

W16_END_DECLS
