// Platform extensions of the display: screenshots and the choice of backend.
//
// Backends: "headless" (no window; virtual time that moves when the program is idle
// or a test advances it) and "live" (a window on the desktop, real time) once one is
// built in. VX_BACKEND=headless|live chooses; live is the default when a display is
// present and a live backend exists. VX_SCREENSHOT=FILE.png writes the screen when
// the program's message loop ends (GetMessage answers FALSE).
#pragma once

#include <win16/types.h>

W16_BEGIN_DECLS

// Paints what is pending, then writes the whole screen, or one window as it shows
// on the screen (its window rectangle, clipped to the screen), as a PNG file.
BOOL w16_screenshot(const char* path);
BOOL w16_screenshot_window(HWND hwnd, const char* path);

// Starts the platform's display (the program's main calls it before WinMain).
void w16_platform_startup(int argc, char** argv);

// The name of the backend in use: "headless" or "live".
const char* w16_display_backend(void);

W16_END_DECLS
