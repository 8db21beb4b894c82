// gallery: a small program that shows every standard control, a menu bar, a
// dialog from a template, a message box and an MDI frame with two children.
// Live, it is an ordinary program. Headless (or with VX_GALLERY_TOUR=1) it tours
// them on a timer and writes one screenshot per step into the directory named on
// its command line, then ends; it answers the number of screenshots that failed.

#include <win16.h>
#include <win16/ext_display.h>
#include <win16/ext_user.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The values from 100 to 122 are the WM_COMMAND ids that frame_proc switches on, so the menu and
// accelerator resources have to use the same numbers. The MDI client numbers its children upward
// from ID_FIRSTCHILD (1000 for the first, 1001 for the second). That base must stay clear of the
// command ids, or picking a child from the menu would run a command.
enum {
  ID_DIALOG = 100,
  ID_MSGBOX = 101,
  ID_EXIT = 102,
  ID_TILE = 120,
  ID_CASCADE = 121,
  ID_ARRANGE = 122,
  ID_FIRSTCHILD = 1000,
};

HINSTANCE g_inst;
// g_client is set inside frame_proc's WM_CREATE, so it is ready before CreateWindow returns
// g_frame and new_child can use it at once.
HWND g_frame, g_client, g_controls, g_lists;
std::string g_dir = ".";
int g_failed = 0;
// The tour case that the next tick will run; WinMain reads it after the loop to see how far the
// tour got.
int g_step = 0;

// The control ids 20 to 22, 30 and 40 must match the SAMPLE template.
BOOL CALLBACK sample_proc(HWND h, UINT m, WPARAM wp, LPARAM) {
  switch (m) {
    case WM_INITDIALOG: {
      const char* items[] = {"Apples", "Bananas", "Cherries", "Dates", "Elderberries", "Figs"};
      for (const char* s : items) SendDlgItemMessage(h, 40, LB_ADDSTRING, 0, LPARAM(s));
      // List indexes start at 0, so 2 selects "Cherries".
      SendDlgItemMessage(h, 40, LB_SETCURSEL, 2, 0);
      CheckRadioButton(h, 20, 22, 20);
      CheckDlgButton(h, 30, 1);
      return TRUE;
    }
    case WM_COMMAND:
      // Escape arrives here as IDCANCEL, which is how the tour closes the dialog.
      if (wp == IDOK || wp == IDCANCEL) {
        EndDialog(h, wp);
        return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

// For a child window the menu argument carries the control id. Controls that nothing addresses
// later, such as labels and group boxes, pass -1.
HWND make(const char* cls, const char* text, DWORD style, int x, int y, int w, int h, HWND parent, int id) {
  return CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, HMENU(id), g_inst, nullptr);
}

void fill_controls(HWND p) {
  make("BUTTON", "Buttons", BS_GROUPBOX, 6, 4, 150, 128, p, -1);
  make("BUTTON", "&Default", BS_DEFPUSHBUTTON | WS_TABSTOP, 14, 22, 64, 24, p, 1);
  make("BUTTON", "&Push", BS_PUSHBUTTON | WS_TABSTOP, 84, 22, 64, 24, p, 2);
  HWND off = make("BUTTON", "Disabled", BS_PUSHBUTTON, 14, 50, 134, 24, p, 3);
  EnableWindow(off, FALSE);
  HWND c1 = make("BUTTON", "&Check box", BS_AUTOCHECKBOX | WS_TABSTOP, 14, 80, 134, 18, p, 4);
  SendMessage(c1, BM_SETCHECK, 1, 0);
  HWND c2 = make("BUTTON", "&Three-state", BS_AUTO3STATE | WS_TABSTOP, 14, 102, 134, 18, p, 5);
  // Check state 2 is the greyed, indeterminate state, which a three-state button has besides 0 and
  // 1.
  SendMessage(c2, BM_SETCHECK, 2, 0);

  make("BUTTON", "Radio buttons", BS_GROUPBOX, 162, 4, 150, 84, p, -1);
  // WS_GROUP starts the radio group here; checking one automatic radio button clears the others in
  // its group.
  HWND r1 = make("BUTTON", "&One", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 170, 22, 130, 18, p, 6);
  make("BUTTON", "T&wo", BS_AUTORADIOBUTTON, 170, 42, 130, 18, p, 7);
  make("BUTTON", "Th&ree", BS_AUTORADIOBUTTON, 170, 62, 130, 18, p, 8);
  SendMessage(r1, BM_SETCHECK, 1, 0);

  make("STATIC", "Left text", SS_LEFT, 162, 94, 150, 16, p, -1);
  make("STATIC", "Centred text", SS_CENTER, 162, 110, 150, 16, p, -1);
  make("STATIC", "Right text", SS_RIGHT, 162, 126, 150, 16, p, -1);
  make("STATIC", "", SS_BLACKFRAME, 6, 140, 40, 24, p, -1);
  make("STATIC", "", SS_GRAYRECT, 52, 140, 40, 24, p, -1);
  make("STATIC", "", SS_BLACKRECT, 98, 140, 40, 24, p, -1);
  // An SS_ICON control takes its text as the name of an icon resource, not as words to show.
  make("STATIC", "GALLERY", SS_ICON, 170, 142, 32, 32, p, -1);
  make("EDIT", "Single-line edit", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 6, 172, 150, 22, p, 9);
}

void fill_lists(HWND p) {
  HWND lb = make("LISTBOX", "", WS_BORDER | WS_VSCROLL | LBS_NOTIFY | WS_TABSTOP, 6, 6, 120, 100, p, 1);
  const char* items[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "Holiday"};
  for (const char* s : items) SendMessage(lb, LB_ADDSTRING, 0, LPARAM(s));
  SendMessage(lb, LB_SETCURSEL, 1, 0);
  // The height of a drop-down combo box includes its open list, so 120 reaches past the next box
  // at y 36 without covering it while closed.
  HWND cb = make("COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 134, 6, 130, 120, p, 2);
  HWND cd = make("COMBOBOX", "", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 134, 36, 130, 120, p, 3);
  HWND cs = make("COMBOBOX", "", CBS_SIMPLE | WS_VSCROLL | WS_TABSTOP, 134, 66, 130, 80, p, 4);
  const char* colours[] = {"Red", "Green", "Blue", "Yellow"};
  for (HWND c : {cb, cd, cs})
    for (const char* s : colours) SendMessage(c, CB_ADDSTRING, 0, LPARAM(s));
  SendMessage(cb, CB_SETCURSEL, 0, 0);
  SendMessage(cd, CB_SETCURSEL, 2, 0);
  make("EDIT", "A multi-line edit\r\nwith two lines", WS_BORDER | ES_MULTILINE | WS_VSCROLL | WS_TABSTOP, 6, 112, 120,
       60, p, 5);
  HWND hs = make("SCROLLBAR", "", SBS_HORZ, 134, 152, 130, 17, p, 6);
  // The range is set without a redraw and the position with one, so the bar is painted once with
  // both values.
  SetScrollRange(hs, SB_CTL, 0, 10, FALSE);
  SetScrollPos(hs, SB_CTL, 3, TRUE);
  HWND vs = make("SCROLLBAR", "", SBS_VERT, 270, 6, 17, 160, p, 7);
  SetScrollRange(vs, SB_CTL, 0, 10, FALSE);
  SetScrollPos(vs, SB_CTL, 7, TRUE);
}

// Fills a new MDI child according to the kind given to new_child: 1 gets the controls, anything
// else the lists. For an MDI child, lpCreateParams points to the MDICREATESTRUCT, so the kind is
// one step further in, in its lParam. WM_CREATE still goes on to DefMDIChildProc, which does the
// MDI bookkeeping.
LRESULT CALLBACK child_proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_CREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
    auto* mcs = static_cast<MDICREATESTRUCT*>(cs->lpCreateParams);
    if (mcs && mcs->lParam == 1) fill_controls(h);
    else fill_lists(h);
  }
  return DefMDIChildProc(h, m, wp, lp);
}

// The structure can live on the stack because SendMessage returns only after the child has been
// created and child_proc has read it.
HWND new_child(const char* title, LPARAM kind, int x, int y, int w, int h) {
  MDICREATESTRUCT mcs{"GalleryChild", title, g_inst, int16_t(x), int16_t(y), int16_t(w), int16_t(h), 0, kind};
  return HWND(SendMessage(g_client, WM_MDICREATE, 0, LPARAM(&mcs)));
}

LRESULT CALLBACK frame_proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_CREATE: {
      // The client lists its open children in the popup at position 2, the third on the bar. It is
      // created with no size because DefFrameProc fits it to the frame on WM_SIZE.
      CLIENTCREATESTRUCT ccs{GetSubMenu(GetMenu(h), 2), ID_FIRSTCHILD};
      g_client = CreateWindow("MDIClient", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0, h, HMENU(1),
                              g_inst, &ccs);
      return 0;
    }
    case WM_COMMAND:
      switch (wp) {
        case ID_DIALOG:
          DialogBox(g_inst, "SAMPLE", h, sample_proc);
          return 0;
        case ID_MSGBOX:
          MessageBox(h, "This is a message box with a question mark.", "Gallery", MB_YESNOCANCEL | MB_ICONQUESTION);
          return 0;
        case ID_EXIT:
          if (MessageBox(h, "Leave the gallery?", "Gallery", MB_YESNO | MB_ICONQUESTION) == IDYES) DestroyWindow(h);
          return 0;
        case ID_TILE:
          SendMessage(g_client, WM_MDITILE, 0, 0);
          return 0;
        case ID_CASCADE:
          SendMessage(g_client, WM_MDICASCADE, 0, 0);
          return 0;
        case ID_ARRANGE:
          SendMessage(g_client, WM_MDIICONARRANGE, 0, 0);
          return 0;
      }
      // Unmatched commands must reach DefFrameProc, which activates the child picked from the
      // window list.
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefFrameProc(h, g_client, m, wp, lp);
}

// A failed picture is counted and the tour goes on; the count becomes the exit code.
void shot(const char* name) {
  std::string path = g_dir + "/gallery-" + name + ".png";
  if (!w16_screenshot(path.c_str())) ++g_failed;
}

void alt_key(UINT vk, char ch) {
  w16_key_down(VK_MENU, 0, 0);
  w16_key_down(vk, 0, ch);
  w16_key_up(vk, 0);
  w16_key_up(VK_MENU, 0);
}

// One step per tick; the steps that open a menu, a dialog or a message box leave
// it open and the next tick, which runs inside that modal loop, photographs it.
void CALLBACK tour(HWND, UINT, UINT id, DWORD) {
  // The step advances before its case runs, so a tick inside a modal loop finds the following
  // step.
  switch (g_step++) {
    case 0:
      shot("1-mdi");
      alt_key('F', 'f');  // the File menu drops
      break;
    case 1:
      shot("2-menu");
      // The first Escape closes the popup, the second leaves the menu bar.
      w16_key_press(VK_ESCAPE);
      w16_key_press(VK_ESCAPE);
      break;
    case 2:
      // Posted, not sent: sending would hold this timer callback inside DialogBox until the dialog
      // closed.
      PostMessage(g_frame, WM_COMMAND, ID_DIALOG, 0);
      break;
    case 3:
      shot("3-dialog");
      w16_key_press(VK_ESCAPE);
      break;
    case 4:
      PostMessage(g_frame, WM_COMMAND, ID_MSGBOX, 0);
      break;
    case 5:
      shot("4-msgbox");
      w16_key_press(VK_ESCAPE);
      break;
    case 6: {
      SendMessage(g_client, WM_MDIMAXIMIZE, g_controls, 0);
      shot("5-maximized");
      // A click on the child's system-menu box at the left end of the frame's bar.
      POINT p{4, int16_t(-GetSystemMetrics(SM_CYMENU) / 2)};
      // The negative y lies above the client area, in the menu bar: with a bar 20 high it is -10,
      // the middle of the bar.
      ClientToScreen(g_frame, &p);
      w16_mouse_click(p.x + 4, p.y);
      break;
    }
    case 7:
      shot("6-child-menu");
      w16_key_press(VK_ESCAPE);
      w16_key_press(VK_ESCAPE);
      break;
    case 8:
      SendMessage(g_client, WM_MDIRESTORE, g_controls, 0);
      break;
    default:
      // The timer goes first so that no further tick finds the frame destroyed.
      KillTimer(0, id);
      DestroyWindow(g_frame);
      break;
  }
}

}  // namespace

int PASCAL WinMain(HINSTANCE inst, HINSTANCE, LPSTR cmd, int show) {
  g_inst = inst;
  if (cmd && *cmd) g_dir = cmd;
  WNDCLASS wc{};
  wc.lpfnWndProc = frame_proc;
  wc.hInstance = inst;
  wc.hIcon = LoadIcon(inst, "GALLERY");
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  wc.hbrBackground = HBRUSH(COLOR_APPWORKSPACE + 1);
  wc.lpszClassName = "GalleryFrame";
  if (!RegisterClass(&wc)) return 1;
  wc.lpfnWndProc = child_proc;
  wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
  wc.lpszClassName = "GalleryChild";
  if (!RegisterClass(&wc)) return 1;

  g_frame = CreateWindow("GalleryFrame", "Gallery", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                         GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 0, LoadMenu(inst, "GALLERY"), inst, nullptr);
  if (!g_frame) return 1;
  g_controls = new_child("Controls", 1, 4, 4, 330, 240);
  g_lists = new_child("Lists", 2, 300, 120, 310, 230);
  ShowWindow(g_frame, show);
  UpdateWindow(g_frame);
  HACCEL acc = LoadAccelerators(inst, "GALLERY");

  const char* tour_env = std::getenv("VX_GALLERY_TOUR");
  bool headless = std::strcmp(w16_display_backend(), "headless") == 0;
  // A timer without a window is delivered by whichever loop dispatches messages, including those
  // of menus and dialogs. The system picks its id, so tour kills it by the id it receives.
  if (headless || (tour_env && *tour_env == '1')) SetTimer(0, 1, 300, tour);

  MSG msg;
  while (GetMessage(&msg, 0, 0, 0)) {
    // MDI keys such as Ctrl+F4 are tried first, then the frame's accelerators; a key used by
    // either is not translated or dispatched again.
    if (TranslateMDISysAccel(g_client, &msg)) continue;
    if (acc && TranslateAccelerator(g_frame, acc, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  // Case 8 leaves g_step at 9, so a smaller value means some step never ran.
  if (headless && g_step < 9) ++g_failed;  // the tour ended early
  return g_failed;
}
