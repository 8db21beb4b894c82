// winshow: a few overlapping captioned windows with scroll bars. Headless, it
// writes the screen to VX_SCREENSHOT (default winshow.png) when its loop ends.
#include <win16.h>
#include <win16/ext_display.h>

#include <cstdlib>
#include <cstring>

// The 8 in text_proc's paint loop and the scroll range 0 to 7 both follow from the number of lines
// here.
static const char* const kLines[] = {"The quick brown fox", "jumps over the lazy dog.", "Line three",
                                     "Line four", "Line five", "Line six", "Line seven", "Line eight"};

static LRESULT CALLBACK text_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      // The scroll position is the index of the top line: at 2, "Line three" is drawn at y 2 and
      // "Line four" at y 18. The scroll bar itself holds the position, so the windows sharing this
      // procedure need no variable for it.
      int first = GetScrollPos(hwnd, SB_VERT);
      for (int i = first, y = 2; i < 8; ++i, y += 16) TextOut(dc, 4, y, kLines[i], int(strlen(kLines[i])));
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_VSCROLL: {
      int pos = GetScrollPos(hwnd, SB_VERT);
      if (wp == SB_LINEDOWN) pos++;
      if (wp == SB_LINEUP) pos--;
      // In Win16 the thumb position is in the low word of lp, while wp holds just the scroll code.
      if (wp == SB_THUMBPOSITION) pos = int16_t(LOWORD(lp));
      SetScrollPos(hwnd, SB_VERT, pos, TRUE);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case WM_DESTROY:
      // Each window of this class posts the quit message, so closing any one ends the program.
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProc(hwnd, msg, wp, lp);
}

int PASCAL WinMain(HINSTANCE inst, HINSTANCE, LPSTR, int show) {
  // The backend reads the variable when the loop ends. One that is set but empty counts as set
  // here, so no picture is written.
  if (!getenv("VX_SCREENSHOT")) setenv("VX_SCREENSHOT", "winshow.png", 0);
  WNDCLASS wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  wc.lpfnWndProc = text_proc;
  wc.hInstance = inst;
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  wc.hIcon = LoadIcon(0, IDI_APPLICATION);
  wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
  wc.lpszClassName = "WinShowText";
  if (!RegisterClass(&wc)) return 1;

  HWND back = CreateWindow("WinShowText", "Notepad - README.TXT", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL,
                           20, 20, 360, 240, 0, 0, inst, nullptr);
  // The window is still hidden, so nothing is redrawn until ShowWindow.
  SetScrollRange(back, SB_VERT, 0, 7, FALSE);
  SetScrollPos(back, SB_VERT, 2, FALSE);
  SetScrollRange(back, SB_HORZ, 0, 10, FALSE);
  ShowWindow(back, show);

  HWND mid = CreateWindow("WinShowText", "File Manager", WS_OVERLAPPEDWINDOW | WS_VSCROLL, 200, 110, 300, 200, 0, 0,
                          inst, nullptr);
  SetScrollRange(mid, SB_VERT, 0, 7, FALSE);
  HWND bar = CreateWindow("SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_HORZ, 10, 150, 250, 17, mid, HMENU(5), inst,
                          nullptr);
  SetScrollRange(bar, SB_CTL, 0, 100, FALSE);
  SetScrollPos(bar, SB_CTL, 70, FALSE);
  ShowWindow(mid, show);

  // Created with WS_VISIBLE, so unlike the other two it needs no ShowWindow.
  HWND front = CreateWindow("WinShowText", "About", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 400, 290, 220,
                            150, 0, 0, inst, nullptr);
  (void)front;
  // The first window is active, so the others show inactive captions.
  SetActiveWindow(mid);

  MSG m;
  while (GetMessage(&m, 0, 0, 0)) {
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  return int(m.wParam);
}
