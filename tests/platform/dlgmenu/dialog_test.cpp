// The dialog manager: creation from templates, the keyboard interface, the
// modal loop and the item helpers.

#include "dlgtest.h"

#include <cstring>

using namespace dlgtest;

namespace {

// One list for the whole process, filled by record_proc and cleared by SetUp, so a test sees just
// its own commands in the order they came.
std::vector<int>& commands() {
  static std::vector<int> c;
  return c;
}

// Returning TRUE for WM_INITDIALOG leaves the choice of the first focus to the dialog manager. A
// command is noted by its id alone and never ends the dialog, so one test can send several in a
// row.
BOOL CALLBACK record_proc(HWND, UINT m, WPARAM wp, LPARAM) {
  if (m == WM_INITDIALOG) return TRUE;
  if (m == WM_COMMAND) {
    commands().push_back(wp);
    return TRUE;
  }
  return FALSE;
}

class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    register_test_classes();
    commands().clear();
    events().log.clear();
  }
  void TearDown() override { w16_user_reset(); }

  // Ids: 10 label "&Name:", 11 edit, 20/21/22 radio group, 30 check (no tab stop),
  // 40 hidden button, 41 disabled button, IDOK default, IDCANCEL.
  HWND make() {
    const DWORD vis = WS_CHILD | WS_VISIBLE;
    std::vector<Item> items = {
        {4, 4, 40, 10, 10, vis, "TSTATIC", "&Name:"},
        {50, 4, 80, 12, 11, vis | WS_TABSTOP | WS_GROUP, "TEDIT", ""},
        {4, 20, 60, 10, 20, vis | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, "TBUTTON", "&Red"},
        {4, 30, 60, 10, 21, vis | BS_AUTORADIOBUTTON, "TBUTTON", "&Green"},
        {4, 40, 60, 10, 22, vis | BS_AUTORADIOBUTTON, "TBUTTON", "&Blue"},
        {4, 54, 60, 10, 30, vis | WS_GROUP | BS_AUTOCHECKBOX, "TBUTTON", "&Loud"},
        {70, 54, 40, 14, 40, WS_CHILD | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, "TBUTTON", "&Hidden"},
        {70, 70, 40, 14, 41, vis | WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON, "TBUTTON", "&Off"},
        {120, 54, 40, 14, IDOK, vis | WS_TABSTOP | BS_DEFPUSHBUTTON, "TBUTTON", "OK"},
        {120, 70, 40, 14, IDCANCEL, vis | WS_TABSTOP | BS_PUSHBUTTON, "TBUTTON", "Cancel"},
    };
    tmpl_ = build_template(WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME, 10, 10, 170, 90, "Test", items);
    HWND d = CreateDialogIndirect(0, tmpl_.data(), 0, record_proc);
    // Simulated keys go to the active window's focus, so the dialog must be active before a test
    // presses anything.
    if (d) SetActiveWindow(d);
    return d;
  }
  static void key(UINT vk) {
    w16_key_press(vk);
    w16_run_until_idle();
  }
  static int focus_id() { return GetDlgCtrlID(GetFocus()); }
  // Keyboard input reaches a modeless dialog through IsDialogMessage in the program's loop.
  void pump(HWND d) {
    // Runs until the queue is empty, so everything a key press set off has happened before the
    // test looks at the result. Messages IsDialogMessage takes must not be dispatched again; the
    // others go the usual way, where TranslateMessage turns key presses into WM_CHAR.
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE))
      if (!IsDialogMessage(d, &m)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
      }
  }
  void press(HWND d, UINT vk, bool shift = false) {
    // Shift goes down and up around the key before pump handles any of the three, so the dialog
    // manager has to see Shift as it was at the time of the key, not as it is now.
    if (shift) w16_key_down(VK_SHIFT, 0, 0);
    w16_key_press(vk);
    if (shift) w16_key_up(VK_SHIFT, 0);
    pump(d);
  }
  void type(HWND d, char c) {
    w16_key_char(c);
    pump(d);
  }
  std::vector<BYTE> tmpl_;
};

TEST_F(Dialogs, InitDialogTrueFocusesTheFirstTabStopAndSelectsAnEdit) {
  HWND d = make();
  ASSERT_TRUE(d);
  // The label 10 comes first in the template but has no WS_TABSTOP, so the edit gets the focus.
  EXPECT_EQ(focus_id(), 11);
  ASSERT_FALSE(events().log.empty());
  // The dialog manager selects the text because tedit_proc answers WM_GETDLGCODE with
  // DLGC_HASSETSEL.
  EXPECT_EQ(events().log.front(), "EM_SETSEL 11");
  // Controls keep the template's order.
  EXPECT_EQ(GetWindow(d, GW_CHILD), GetDlgItem(d, 10));
  EXPECT_EQ(GetWindow(GetDlgItem(d, 10), GW_HWNDNEXT), GetDlgItem(d, 11));
  EXPECT_EQ(SendMessage(d, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
}

TEST_F(Dialogs, TabWalksTheTabStopsSkippingHiddenAndDisabledAndWraps) {
  HWND d = make();
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    press(d, VK_TAB);
    seen.push_back(focus_id());
  }
  // From 11 the first Tab gives 20. Then 21, 22 and 30 are passed over for want of WS_TABSTOP, 40
  // because it is hidden and 41 because it is disabled, which leads to IDOK. After IDCANCEL the
  // walk wraps past the label to 11.
  EXPECT_EQ(seen, (std::vector<int>{20, IDOK, IDCANCEL, 11, 20}));
  // Shift+Tab goes back from 20 to 11, and the next one wraps from the first tab stop to the last.
  press(d, VK_TAB, true);
  EXPECT_EQ(focus_id(), 11);
  press(d, VK_TAB, true);
  EXPECT_EQ(focus_id(), IDCANCEL);
  EXPECT_EQ(GetNextDlgTabItem(d, GetDlgItem(d, IDCANCEL), FALSE), GetDlgItem(d, 11));
  // A handle that is no window gives 0.
  EXPECT_EQ(GetNextDlgTabItem(0x1234, 0, FALSE), 0);
}

TEST_F(Dialogs, ArrowsMoveInsideTheGroupAndCheckAutomaticRadios) {
  HWND d = make();
  press(d, VK_TAB);
  ASSERT_EQ(focus_id(), 20);
  press(d, VK_DOWN);
  // The group runs from 20, which has WS_GROUP, up to the next control with that style, 30. So the
  // arrows visit 20, 21 and 22 and nothing else.
  EXPECT_EQ(focus_id(), 21);
  // tbutton_proc sets this check by itself only on a released space, so here it is the dialog
  // manager that brings it about while handling the arrow.
  EXPECT_EQ(IsDlgButtonChecked(d, 21), 1u);
  press(d, VK_DOWN);
  press(d, VK_DOWN);  // wraps to the group's first control
  EXPECT_EQ(focus_id(), 20);
  press(d, VK_UP);
  EXPECT_EQ(focus_id(), 22);
  // The last argument picks the direction: FALSE goes forward, from 22 round to 20, and TRUE goes
  // back, from 20 round to 22.
  EXPECT_EQ(GetNextDlgGroupItem(d, GetDlgItem(d, 22), FALSE), GetDlgItem(d, 20));
  EXPECT_EQ(GetNextDlgGroupItem(d, GetDlgItem(d, 20), TRUE), GetDlgItem(d, 22));
  // The check box is a group of its own.
  EXPECT_EQ(GetNextDlgGroupItem(d, GetDlgItem(d, 30), FALSE), GetDlgItem(d, 30));
}

TEST_F(Dialogs, EnterAndEscapeSendTheirCommands) {
  HWND d = make();
  press(d, VK_RETURN);  // focus on the edit: the default button
  press(d, VK_ESCAPE);
  // Moves the default from OK to Cancel, so the next Enter in the edit sends IDCANCEL instead of
  // IDOK.
  SendMessage(d, DM_SETDEFID, IDCANCEL, 0);
  press(d, VK_RETURN);
  // A focused push button answers Enter itself.
  SetFocus(GetDlgItem(d, IDOK));
  press(d, VK_RETURN);
  // A default id whose control is disabled sends nothing.
  SendMessage(d, DM_SETDEFID, 41, 0);
  SetFocus(GetDlgItem(d, 11));
  press(d, VK_RETURN);
  // In order: Enter with OK as default, Escape, Enter with Cancel as default, Enter on the focused
  // OK button. The fifth press, with the disabled 41 as default, adds no entry.
  EXPECT_EQ(commands(), (std::vector<int>{IDOK, IDCANCEL, IDCANCEL, IDOK}));
  // The default look follows DM_SETDEFID.
  EXPECT_EQ(GetWindowLong(GetDlgItem(d, IDOK), GWL_STYLE) & 0x0F, BS_PUSHBUTTON);
}

TEST_F(Dialogs, AccessKeysFocusLabelledControlsAndPressButtons) {
  HWND d = make();
  // A button does not ask for characters, so with the focus here a plain letter counts as an
  // access key.
  SetFocus(GetDlgItem(d, IDOK));
  type(d, 'n');  // the label gives the focus to the edit after it
  EXPECT_EQ(focus_id(), 11);
  EXPECT_TRUE(commands().empty());
  // The edit wants characters: a letter typed there is no access key.
  type(d, 'b');
  EXPECT_EQ(focus_id(), 11);
  EXPECT_EQ(events().log.back(), "char b");
  // Alt+letter always is.
  w16_key_down(VK_MENU, 0, 0);
  // B goes down and up while Alt is held, and all four events are queued before the dialog sees
  // the first.
  w16_key_down('B', 0, 'b');
  w16_key_up('B', 0);
  w16_key_up(VK_MENU, 0);
  pump(d);
  EXPECT_EQ(focus_id(), 22);
  EXPECT_EQ(IsDlgButtonChecked(d, 22), 1u);
  EXPECT_EQ(commands(), (std::vector<int>{22}));
  // The focus is now on radio button 22, so plain letters work as access keys again. This one
  // clicks the check box, which adds its id 30 to the commands.
  type(d, 'l');
  EXPECT_EQ(IsDlgButtonChecked(d, 30), 1u);
  type(d, 'o');  // a disabled button's key does nothing
  type(d, 'h');  // nor a hidden one's
  EXPECT_EQ(focus_id(), 30);
  EXPECT_EQ(commands(), (std::vector<int>{22, 30}));
}

TEST_F(Dialogs, ItemHelpers) {
  HWND d = make();
  // WORD(-42) is 65494; TRUE makes the helper read those 16 bits as signed and write "-42".
  SetDlgItemInt(d, 11, WORD(-42), TRUE);
  char buf[16];
  GetDlgItemText(d, 11, buf, sizeof buf);
  EXPECT_STREQ(buf, "-42");
  BOOL ok = FALSE;
  // The result comes back unsigned, so the cast restores the sign of its low 16 bits.
  EXPECT_EQ(int16_t(GetDlgItemInt(d, 11, &ok, TRUE)), -42);
  EXPECT_TRUE(ok);
  EXPECT_EQ(GetDlgItemInt(d, 11, &ok, FALSE), 0u);  // a sign is not a digit when unsigned
  EXPECT_FALSE(ok);
  // Each row is a text, how to read it, and the expected success flag and value. The rows sit on
  // the 16-bit limits: 65535 is the largest unsigned value, 32768 is one too many for signed, and
  // -32768 still fits as 0x8000. Blanks around the digits are accepted, a trailing letter is not,
  // and a failure gives 0.
  struct {
    const char* text;
    BOOL is_signed;
    BOOL ok;
    UINT value;
  } cases[] = {{" 17 ", FALSE, TRUE, 17}, {"65535", FALSE, TRUE, 65535}, {"65536", FALSE, FALSE, 0},
               {"32768", TRUE, FALSE, 0}, {"-32768", TRUE, TRUE, 0x8000}, {"12x", FALSE, FALSE, 0},
               {"", FALSE, FALSE, 0}};
  for (auto& c : cases) {
    SetDlgItemText(d, 11, c.text);
    EXPECT_EQ(GetDlgItemInt(d, 11, &ok, c.is_signed), c.value) << c.text;
    EXPECT_EQ(ok, c.ok) << c.text;
  }
  // Checks 21 and clears the rest of the range 20 to 22.
  CheckRadioButton(d, 20, 22, 21);
  EXPECT_EQ(IsDlgButtonChecked(d, 20), 0u);
  EXPECT_EQ(IsDlgButtonChecked(d, 21), 1u);
  CheckDlgButton(d, 30, 1);
  EXPECT_EQ(SendDlgItemMessage(d, 30, BM_GETCHECK, 0, 0), 1);
  EXPECT_EQ(GetDlgItem(d, 999), 0);
  EXPECT_EQ(SendDlgItemMessage(d, 999, BM_GETCHECK, 0, 0), 0);
  // The buffer still holds "-42" from above, so the empty string checked next shows that a missing
  // control clears it.
  EXPECT_EQ(GetDlgItemText(d, 999, buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "");
  // The template names no font, so the system's base units apply. Horizontal units are quarters of
  // the base width and vertical ones eighths of the base height: with a base of 8 x 16, right
  // becomes 8 * 8 / 4 = 16 and bottom 16 * 16 / 8 = 32.
  RECT r{4, 8, 8, 16};
  MapDialogRect(d, &r);
  DWORD u = GetDialogBaseUnits();
  EXPECT_EQ(r.right, 8 * LOWORD(u) / 4);
  EXPECT_EQ(r.bottom, 16 * HIWORD(u) / 8);
}

// A dialog procedure's return value only says whether it handled the message. The result for the
// sender goes into DWL_MSGRESULT, and TRUE makes the dialog manager hand it on.
BOOL CALLBACK answering_proc(HWND h, UINT m, WPARAM, LPARAM) {
  if (m == WM_USER + 100) {
    SetWindowLong(h, DWL_MSGRESULT, 1234);
    return TRUE;
  }
  return m == WM_INITDIALOG;
}

TEST_F(Dialogs, ProcedureSlotsAndMessageResults) {
  HWND d = make();
  EXPECT_EQ(GetWindowLong(d, DWL_DLGPROC), LONG_PTR(record_proc));
  // record_proc returns FALSE for this message, so the sender gets the default result. The same
  // message gives 1234 once the procedure is replaced.
  EXPECT_EQ(SendMessage(d, WM_USER + 100, 0, 0), 0);
  SetWindowLong(d, DWL_DLGPROC, LONG_PTR(answering_proc));
  EXPECT_EQ(SendMessage(d, WM_USER + 100, 0, 0), 1234);
  // WM_NEXTDLGCTL: the next tab stop, or a given control.
  SendMessage(d, WM_NEXTDLGCTL, 0, FALSE);
  // With a last argument of FALSE, the first one is a direction: 0 goes from 11 to the next tab
  // stop and 1 goes back. With TRUE it is the handle of the control to focus.
  EXPECT_EQ(focus_id(), 20);
  SendMessage(d, WM_NEXTDLGCTL, 1, FALSE);
  EXPECT_EQ(focus_id(), 11);
  SendMessage(d, WM_NEXTDLGCTL, GetDlgItem(d, IDCANCEL), TRUE);
  EXPECT_EQ(focus_id(), IDCANCEL);
}

TEST_F(Dialogs, MalformedTemplatesAndBadOwnersFail) {
  std::vector<Item> items = {{0, 0, 10, 10, 1, WS_CHILD, "TBUTTON", "x"}};
  std::vector<BYTE> t = build_template(WS_POPUP, 0, 0, 50, 50, "T", items);
  // The cuts fall inside the style, inside the height, and just before the zero that ends the
  // item's text, so the reader has to check its bounds in the header as well as in the items.
  for (size_t cut : {size_t(3), size_t(12), t.size() - 2}) {
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, DWORD(cut));
    std::memcpy(GlobalLock(g), t.data(), cut);
    GlobalUnlock(g);
    EXPECT_EQ(DialogBoxIndirect(0, g, 0, record_proc), -1) << cut;
    GlobalFree(g);
  }
  HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, DWORD(t.size()));
  std::memcpy(GlobalLock(g), t.data(), t.size());
  GlobalUnlock(g);
  // The template is whole this time, so the failure comes from the owner handle, which is no
  // window.
  EXPECT_EQ(DialogBoxIndirect(0, g, 0x1234, record_proc), -1);
  GlobalFree(g);
  // A control of an unknown class fails the whole dialog.
  items[0].cls = "NOSUCHCLASS";
  t = build_template(WS_POPUP, 0, 0, 50, 50, "T", items);
  EXPECT_EQ(CreateDialogIndirect(0, t.data(), 0, record_proc), 0);
  EXPECT_EQ(DialogBox(0, "NOSUCH", 0, record_proc), -1);
}

// The same keyboard interface over the standard classes themselves.
TEST_F(Dialogs, StandardControlsTakePartInTheKeyboardInterface) {
  const DWORD vis = WS_CHILD | WS_VISIBLE;
  std::vector<Item> items = {
      {4, 4, 40, 10, 0xFFFF, vis, "STATIC", "&Name:"},
      {50, 4, 80, 12, 11, vis | WS_BORDER | WS_TABSTOP | WS_GROUP, "EDIT", "abc"},
      {4, 20, 60, 10, 20, vis | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, "BUTTON", "&Red"},
      {4, 30, 60, 10, 21, vis | BS_AUTORADIOBUTTON, "BUTTON", "&Green"},
      {4, 54, 60, 10, 30, vis | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, "BUTTON", "&Loud"},
      {120, 54, 40, 14, IDOK, vis | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, "BUTTON", "OK"},
      {120, 70, 40, 14, IDCANCEL, vis | WS_TABSTOP | BS_PUSHBUTTON, "BUTTON", "Cancel"},
  };
  tmpl_ = build_template(WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME, 10, 10, 170, 90, "Std", items);
  HWND d = CreateDialogIndirect(0, tmpl_.data(), 0, record_proc);
  ASSERT_TRUE(d);
  SetActiveWindow(d);
  // Controls made from a template do not notify the dialog of their creation or presses.
  EXPECT_TRUE(GetWindowLong(GetDlgItem(d, IDOK), GWL_EXSTYLE) & WS_EX_NOPARENTNOTIFY);
  EXPECT_EQ(focus_id(), 11);
  EXPECT_EQ(SendMessage(GetDlgItem(d, 11), EM_GETSEL, 0, 0), MAKELRESULT(0, 3));  // all selected
  // Red is checked beforehand, so the Down below has a check to take away from it.
  CheckRadioButton(d, 20, 21, 20);
  press(d, VK_TAB);
  press(d, VK_DOWN);  // Green gets the check, Red loses it
  EXPECT_EQ(focus_id(), 21);
  EXPECT_EQ(IsDlgButtonChecked(d, 21), 1u);
  EXPECT_EQ(IsDlgButtonChecked(d, 20), 0u);
  type(d, 'l');  // toggles the check box
  EXPECT_EQ(IsDlgButtonChecked(d, 30), 1u);
  // Focus on Cancel takes the default look from OK; leaving the buttons gives it back.
  press(d, VK_TAB);
  // The access key left the focus on the check box 30, so the first Tab reaches OK and the second
  // Cancel.
  press(d, VK_TAB);
  ASSERT_EQ(focus_id(), IDCANCEL);
  // The low four bits of a button's style hold its kind.
  auto kind = [d](int id) { return GetWindowLong(GetDlgItem(d, id), GWL_STYLE) & 0x0F; };
  EXPECT_EQ(kind(IDCANCEL), BS_DEFPUSHBUTTON);
  EXPECT_EQ(kind(IDOK), BS_PUSHBUTTON);
  press(d, VK_RETURN);
  type(d, 'n');
  EXPECT_EQ(focus_id(), 11);
  EXPECT_EQ(kind(IDOK), BS_DEFPUSHBUTTON);
  EXPECT_EQ(kind(IDCANCEL), BS_PUSHBUTTON);
  press(d, VK_RETURN);
  std::vector<int> clicks;
  // The standard controls also send WM_COMMAND for other events, such as the edit gaining the
  // focus, and record_proc keeps no notification code. Picking these ids leaves the arrow to
  // Green, the access key for Loud, and the two Enters.
  for (int c : commands())
    if (c == IDOK || c == IDCANCEL || c == 21 || c == 30) clicks.push_back(c);
  EXPECT_EQ(clicks, (std::vector<int>{21, 30, IDCANCEL, IDOK}));
}

// A button that draws itself keeps its style when the focus passes over it; the
// default look stays with the default push button meanwhile.
TEST_F(Dialogs, OwnerDrawnButtonsKeepTheirStyleUnderTheFocus) {
  const DWORD vis = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  std::vector<Item> items = {
      {4, 4, 40, 14, 50, vis | BS_OWNERDRAW, "BUTTON", "Own"},
      {50, 4, 40, 14, IDOK, vis | BS_DEFPUSHBUTTON, "BUTTON", "OK"},
  };
  tmpl_ = build_template(WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME, 10, 10, 100, 40, "Own", items);
  HWND d = CreateDialogIndirect(0, tmpl_.data(), 0, record_proc);
  ASSERT_TRUE(d);
  SetActiveWindow(d);
  auto kind = [d](int id) { return GetWindowLong(GetDlgItem(d, id), GWL_STYLE) & 0x0F; };
  ASSERT_EQ(focus_id(), 50);
  // The kind is a single value in the low four bits, so writing the default style there would wipe
  // out BS_OWNERDRAW.
  EXPECT_EQ(kind(50), BS_OWNERDRAW);
  EXPECT_EQ(kind(IDOK), BS_DEFPUSHBUTTON);
  press(d, VK_TAB);
  // Two Tabs go from 50 to OK and back, so the focus has both left and entered the owner-drawn
  // button.
  press(d, VK_TAB);
  EXPECT_EQ(focus_id(), 50);
  EXPECT_EQ(kind(50), BS_OWNERDRAW);
  EXPECT_EQ(kind(IDOK), BS_DEFPUSHBUTTON);
}

// ---- modal dialogs

HWND g_owner, g_dlg;
// Noted during WM_INITDIALOG, because the owner is enabled again by the time DialogBoxIndirect
// returns.
bool g_owner_disabled_inside;
int g_posted_seen;

// The message posted to the owner can be counted only if the dialog's loop also dispatches for
// other windows. The results 77 and 78 differ from the command ids, so a test can tell that the
// value came from EndDialog.
BOOL CALLBACK modal_proc(HWND h, UINT m, WPARAM wp, LPARAM) {
  switch (m) {
    case WM_INITDIALOG:
      g_dlg = h;
      g_owner_disabled_inside = !IsWindowEnabled(g_owner);
      PostMessage(g_owner, WM_USER + 5, 0, 0);
      return TRUE;
    case WM_COMMAND:
      if (wp == IDOK || wp == IDCANCEL) EndDialog(h, wp == IDOK ? 77 : 78);
      return TRUE;
  }
  return FALSE;
}

LRESULT CALLBACK owner_proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_USER + 5) ++g_posted_seen;
  return DefWindowProc(h, m, wp, lp);
}

// The timer belongs to no window, so its id is the one passed in here. g_dlg is set by
// WM_INITDIALOG, so this must run inside the dialog's own loop.
void CALLBACK end_from_timer(HWND, UINT, UINT id, DWORD) {
  KillTimer(0, id);
  EndDialog(g_dlg, 55);
}

class Modal : public Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    WNDCLASS wc{};
    wc.lpfnWndProc = owner_proc;
    wc.lpszClassName = "OWNER";
    RegisterClass(&wc);
    g_owner = CreateWindow("OWNER", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, 0, 0, 0, nullptr);
    // Passed as owner in one test, where the dialog must disable the top-level window above it,
    // g_owner.
    g_child_of_owner = CreateWindow("OWNER", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 40, g_owner, 0, 0, nullptr);
    g_posted_seen = 0;
    std::vector<Item> items = {{10, 10, 40, 14, IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                                "TBUTTON", "OK"}};
    tmpl_ = build_template(WS_POPUP | WS_CAPTION | DS_MODALFRAME, 10, 10, 100, 60, "Modal", items);
    // DialogBoxIndirect takes the template as a global memory handle, where CreateDialogIndirect
    // takes a pointer.
    g_ = GlobalAlloc(GMEM_MOVEABLE, DWORD(tmpl_.size()));
    std::memcpy(GlobalLock(g_), tmpl_.data(), tmpl_.size());
    GlobalUnlock(g_);
  }
  void TearDown() override {
    GlobalFree(g_);
    Dialogs::TearDown();
  }
  HGLOBAL g_ = 0;
  HWND g_child_of_owner = 0;
};

TEST_F(Modal, EnterEndsTheLoopAndTheOwnersTopLevelIsDisabledMeanwhile) {
  w16_key_press(VK_RETURN);  // waits in the queue for the dialog's loop
  int r = DialogBoxIndirect(0, g_, g_child_of_owner, modal_proc);
  EXPECT_EQ(r, 77);
  EXPECT_TRUE(g_owner_disabled_inside);
  EXPECT_TRUE(IsWindowEnabled(g_owner));
  EXPECT_FALSE(IsWindow(g_dlg));
  EXPECT_EQ(g_posted_seen, 1);  // posted messages ran inside the modal loop
}

TEST_F(Modal, EndDialogFromOutsideTheDialogProcedureEndsIt) {
  SetTimer(0, 9, 500, end_from_timer);
  EXPECT_EQ(DialogBoxIndirect(0, g_, g_owner, modal_proc), 55);
  EXPECT_TRUE(IsWindowEnabled(g_owner));
}

HBRUSH g_dlg_brush;
COLORREF g_background;
bool g_sysmodal_inside;

// The pixel is read while the dialog is still on screen, two pixels in from the bottom right
// corner and so well away from the button. For WM_CTLCOLOR the return value is the brush itself,
// not a yes or no.
BOOL CALLBACK coloured_proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_CTLCOLOR && HIWORD(lp) == CTLCOLOR_DLG) return BOOL(g_dlg_brush);
  if (m == WM_COMMAND && wp == IDOK) {
    HDC dc = GetDC(h);
    RECT rc;
    GetClientRect(h, &rc);
    g_background = GetPixel(dc, rc.right - 2, rc.bottom - 2);
    ReleaseDC(h, dc);
    g_sysmodal_inside = GetSysModalWindow() == h;
    EndDialog(h, 1);
    return TRUE;
  }
  return m == WM_INITDIALOG;
}

TEST_F(Modal, TheDialogBackgroundComesFromCtlColorDlgAndSysModalHoldsTheSystem) {
  std::vector<Item> items = {{10, 10, 40, 14, IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                              "TBUTTON", "OK"}};
  tmpl_ = build_template(WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SYSMODAL, 10, 10, 100, 60, "Sys", items);
  // A separate block for this template; the fixture's g_ keeps its own copy and is freed by
  // TearDown.
  HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, DWORD(tmpl_.size()));
  std::memcpy(GlobalLock(g), tmpl_.data(), tmpl_.size());
  GlobalUnlock(g);
  g_dlg_brush = CreateSolidBrush(RGB(0, 128, 128));
  w16_key_press(VK_RETURN);
  EXPECT_EQ(DialogBoxIndirect(0, g, g_owner, coloured_proc), 1);
  EXPECT_EQ(g_background, RGB(0, 128, 128));
  EXPECT_TRUE(g_sysmodal_inside);
  EXPECT_EQ(GetSysModalWindow(), 0);
  // The brush has to outlive the dialog that paints with it.
  DeleteObject(g_dlg_brush);
  GlobalFree(g);
}

TEST_F(Modal, EscapeReachesTheProcedureAsIdCancel) {
  // The template has no Cancel button, so IDCANCEL arrives without a control behind it.
  w16_key_press(VK_ESCAPE);
  EXPECT_EQ(DialogBoxIndirect(0, g_, g_owner, modal_proc), 78);
}

}  // namespace
