// The messages between the sizing controls and the splitter bar, and the
// callback that re-aligns sizing controls (common/src/sizeenum.cpp).
#pragma once

#include <vxmodel.h>

#define SPLIT_GETPANE     (WM_USER)      // (6 = pane 1 / other = pane 2, 0 = origin / non-zero = size)
#define SIZE_REALIGN      (WM_USER + 1)  // (0, ignored) -> 1
#define SIZE_REALIGNPANE2 (WM_USER + 2)  // (0, 0) -> 1

// EnumChildWindows callback: SIZE_REALIGN with lParam to each sizing control
// (a window whose upper-cased class name contains "VXSIZE").
VXAPI BOOL ENUMSIZECONTROLS(HWND w, LPARAM lp);
