// STATIC, the clipboard and caret calls on their own, WM_CTLCOLOR, and a
// screenshot of every standard control.
#include <cstdlib>
#include <cstring>
#include <string>

#include "stdctl_test.h"

namespace stdctl {
namespace {

using StaticTest = Fixture;
using ClipboardTest = Fixture;
using CaretTest = Fixture;
using LookTest = Fixture;
using ContractTest = Fixture;

// Checks standard controls from the outside: their answers to common messages, refused arguments,
// the drawing of statics and buttons, clipboard ownership, the caret's hide count, and finally
// screenshots of a full window. The tests share the fixture's parent, whose record both keeps what
// controls send and decides how WM_CTLCOLOR is answered. A brush has to be in that record before
// the control is created, because child() already lets it paint. Clipboard and caret are not tied
// to one control, so their tests rely on the reset in the fixture's set-up.
TEST_F(ContractTest, DialogCodesFontsAndClassNames) {
  // The code is compared as a whole, so an extra flag fails the test just as a missing one does.
  struct Case {
    const char* cls;
    DWORD style;
    LRESULT code;
  } cases[] = {
      {"BUTTON", BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
      {"BUTTON", BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
      {"BUTTON", BS_OWNERDRAW, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
      {"BUTTON", BS_AUTOCHECKBOX, DLGC_BUTTON},
      {"BUTTON", BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
      {"BUTTON", BS_GROUPBOX, DLGC_STATIC},
      {"STATIC", SS_LEFT, DLGC_STATIC},
      {"EDIT", ES_AUTOHSCROLL, DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS},
      {"EDIT", ES_MULTILINE | ES_WANTRETURN,
       DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | DLGC_WANTALLKEYS},
      {"LISTBOX", 0, DLGC_WANTARROWS | DLGC_WANTCHARS},
      {"COMBOBOX", CBS_DROPDOWNLIST, DLGC_WANTARROWS | DLGC_WANTCHARS},
  };
  HFONT font = CreateFont(-11, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
  for (const Case& c : cases) {
    HWND h = child(c.cls, "", c.style, 10, 10, 100, 60, 1);
    EXPECT_EQ(SendMessage(h, WM_GETDLGCODE, 0, 0), c.code) << c.cls << " " << c.style;
    // Zero means that no font has been set and the control draws with the system font.
    EXPECT_EQ(SendMessage(h, WM_GETFONT, 0, 0), 0) << c.cls;
    SendMessage(h, WM_SETFONT, font, TRUE);
    EXPECT_EQ(SendMessage(h, WM_GETFONT, 0, 0), font) << c.cls;
    char name[16] = {};
    GetClassName(h, name, sizeof name);
    EXPECT_STREQ(name, c.cls);
    DestroyWindow(h);
  }
  // A control does not own the font it is given. Deleting it here, after the loop, means that no
  // window still uses it.
  DeleteObject(font);
}

TEST_F(ContractTest, NullPointersAndBadIndexesAreRefused) {
  HWND l = child("LISTBOX", "", 0, 10, 10, 100, 60, 1);
  HWND e = child("EDIT", "text", ES_MULTILINE, 10, 80, 100, 60, 2);
  HWND c = child("COMBOBOX", "", CBS_DROPDOWNLIST, 120, 10, 100, 80, 3);
  // With one item in each list, index 0 is valid for LB_GETTEXT and CB_GETLBTEXT, so it is the
  // null pointer that gets refused.
  SendMessage(l, LB_ADDSTRING, 0, LPARAM("a"));
  SendMessage(c, CB_ADDSTRING, 0, LPARAM("a"));
  struct Case {
    HWND h;
    UINT msg;
    WPARAM wp;
    LRESULT answer;
  } cases[] = {
      {l, LB_GETTEXT, 0, LB_ERR},          {l, LB_GETSELITEMS, 4, LB_ERR}, {l, LB_GETITEMRECT, 0, LB_ERR},
      {l, LB_FINDSTRING, WPARAM(-1), LB_ERR}, {e, EM_GETLINE, 0, 0},      {e, WM_GETTEXT, 10, 0},
      {c, CB_GETLBTEXT, 0, CB_ERR},        {c, CB_GETDROPPEDCONTROLRECT, 0, CB_ERR},
      {c, WM_SETTEXT, 0, CB_ERR},
  };
  // The lParam is 0 in every case; for these messages it would carry the buffer, the rectangle or
  // the text.
  for (const Case& k : cases) EXPECT_EQ(SendMessage(k.h, k.msg, k.wp, 0), k.answer) << k.msg;
  // Null texts count as empty ones.
  EXPECT_EQ(SendMessage(l, LB_ADDSTRING, 0, 0), 1);
  // The first two calls only have to return; WM_SETTEXT with null then empties the edit, which the
  // length below confirms.
  SendMessage(e, EM_REPLACESEL, 0, 0);
  SendMessage(e, EM_GETRECT, 0, 0);
  SendMessage(e, WM_SETTEXT, 0, 0);
  EXPECT_EQ(GetWindowTextLength(e), 0);
  // Messages a class does not know go to the default procedure.
  for (HWND h : {l, e, c}) EXPECT_EQ(SendMessage(h, WM_USER + 200, 1, 1), 0);
}

TEST_F(StaticTest, RectanglesFramesAndText) {
  struct Case {
    DWORD style;
    int color;  // COLOR_ index of the pixel at (1, 1)
    int inner;  // ... and in the middle, -1 for a frame
  } cases[] = {
      {SS_BLACKRECT, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME}, {SS_GRAYRECT, COLOR_BACKGROUND, COLOR_BACKGROUND},
      {SS_WHITERECT, COLOR_WINDOW, COLOR_WINDOW},           {SS_BLACKFRAME, COLOR_WINDOW, -1},
  };
  for (const Case& c : cases) {
    HWND s = child("STATIC", "", c.style, 10, 10, 30, 20, 1);
    // A frame is checked at two opposite corners, (0, 0) and (29, 19) of the 30 by 20 control, and
    // its middle must differ from the frame colour.
    if (c.inner < 0) {
      EXPECT_EQ(pixel(s, 0, 0), GetSysColor(COLOR_WINDOWFRAME)) << c.style;
      EXPECT_EQ(pixel(s, 29, 19), GetSysColor(COLOR_WINDOWFRAME)) << c.style;
      EXPECT_NE(pixel(s, 15, 10), GetSysColor(COLOR_WINDOWFRAME)) << c.style;
    } else {
      EXPECT_EQ(pixel(s, 1, 1), GetSysColor(c.color)) << c.style;
      EXPECT_EQ(pixel(s, 15, 10), GetSysColor(c.inner)) << c.style;
    }
    DestroyWindow(s);
  }
  // Text statics ask their parent for colours and fill with the brush it answers.
  rec().ctl_brush = CreateSolidBrush(RGB(0, 0, 255));
  rec().ctl_text = RGB(255, 255, 0);
  HWND t = child("STATIC", "Hi", SS_LEFT, 10, 40, 60, 20, 2);
  // Stops the test here when nothing was recorded, since back() on an empty vector is undefined.
  ASSERT_FALSE(rec().ctlcolors.empty());
  EXPECT_EQ(rec().ctlcolors.back(), (std::pair<HWND, int>{t, CTLCOLOR_STATIC}));
  // The text starts at the left, so this point near the bottom right corner shows the brush alone.
  EXPECT_EQ(pixel(t, 58, 18), RGB(0, 0, 255));
  // One pixel in the text colour is enough, which keeps the check independent of the shapes of the
  // letters.
  bool yellow = false;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 20; ++x) yellow |= pixel(t, x, y) == RGB(255, 255, 0);
  EXPECT_TRUE(yellow);
  // The order matters: the window goes first, then its brush, then the handle in the record, so
  // that no later paint is answered with a deleted brush.
  DestroyWindow(t);
  DeleteObject(rec().ctl_brush);
  rec().ctl_brush = 0;
}

// Text statics, check boxes and radio buttons draw their text in the background
// that the parent's WM_CTLCOLOR answer left; push buttons on their face.
TEST_F(StaticTest, TextInTheBackgroundTheParentLeft) {
  rec().ctl_brush = CreateSolidBrush(RGB(0, 0, 255));
  rec().ctl_text = RGB(255, 255, 0);
  // OPAQUE makes parent_proc set ctl_bk as well. Three distinct colours then tell the sources
  // apart: blue for the brush, yellow for the letters, red for the background behind them.
  rec().ctl_bk_mode = OPAQUE;
  rec().ctl_bk = RGB(255, 0, 0);
  struct Case {
    const char* cls;
    DWORD style;
    bool opaque;
  } cases[] = {{"STATIC", SS_LEFT, true}, {"BUTTON", BS_AUTOCHECKBOX, true},
               {"BUTTON", BS_AUTORADIOBUTTON, true}, {"BUTTON", BS_PUSHBUTTON, false}};
  int id = 10;
  for (const Case& c : cases) {
    HWND w = child(c.cls, "Hi", c.style, 10, 40, 80, 24, id++);
    w16_run_until_idle();
    // Counting instead of stopping at the first hit lets a failure message show how much red there
    // was.
    int red = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 80; ++x) red += pixel(w, x, y) == RGB(255, 0, 0);
    EXPECT_EQ(red > 0, c.opaque) << c.cls << " " << c.style << ": " << red;
    // The corner must show the parent's brush for these controls; the push button is left out
    // because it paints its own face.
    if (c.opaque) {
      EXPECT_EQ(pixel(w, 78, 22), RGB(0, 0, 255)) << c.cls << " " << c.style;
    }
    DestroyWindow(w);
  }
  rec().ctl_bk_mode = TRANSPARENT;
  DeleteObject(rec().ctl_brush);
  rec().ctl_brush = 0;
}

TEST_F(StaticTest, IconStaticSizesItselfToTheIcon) {
  // With SS_ICON the window text names the icon, here a predefined one. The size of 5 by 5 is
  // wrong on purpose, so matching the icon metrics proves that the control resized itself.
  HWND s = CreateWindow("STATIC", IDI_HAND, WS_CHILD | WS_VISIBLE | SS_ICON, 10, 10, 5, 5, parent, HMENU(1), 0,
                        nullptr);
  ASSERT_TRUE(s);
  w16_run_until_idle();
  RECT r;
  GetClientRect(s, &r);
  EXPECT_EQ(r.right, GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(r.bottom, GetSystemMetrics(SM_CYICON));
  EXPECT_TRUE(SendMessage(s, STM_GETICON, 0, 0));
  // A name that finds no icon leaves the static empty, nothing more.
  HWND none = CreateWindow("STATIC", "NoSuchIcon", WS_CHILD | WS_VISIBLE | SS_ICON, 60, 10, 5, 5, parent,
                           HMENU(2), 0, nullptr);
  // A missing icon must not make the creation itself fail.
  ASSERT_TRUE(none);
  EXPECT_EQ(SendMessage(none, STM_GETICON, 0, 0), 0);
}

// Returns an unlocked moveable block with the text and its closing null. The caller owns it until
// SetClipboardData accepts it.
HGLOBAL text_block(const char* s) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, DWORD(std::strlen(s) + 1));
  std::strcpy(static_cast<char*>(GlobalLock(h)), s);
  GlobalUnlock(h);
  return h;
}

// The counters are globals because a window procedure is a plain callback; the test that uses them
// sets them to zero first.
int g_destroy_calls = 0;
int g_render_calls = 0;
// Renders on demand: wp is the wanted format, and the data is set without OpenClipboard because
// the reader that asked already holds the clipboard open.
LRESULT CALLBACK owner_proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_DESTROYCLIPBOARD) ++g_destroy_calls;
  if (m == WM_RENDERFORMAT) {
    ++g_render_calls;
    SetClipboardData(wp, text_block("rendered"));
    return 0;
  }
  return DefWindowProc(h, m, wp, lp);
}

TEST_F(ClipboardTest, OpenEmptySetAndGetFollowTheRules) {
  HWND a = child("STATIC", "", 0, 0, 0, 1, 1, 1);
  HWND b = child("STATIC", "", 0, 0, 0, 1, 1, 2);
  // Nothing works while the clipboard is closed.
  EXPECT_FALSE(CloseClipboard());
  EXPECT_FALSE(EmptyClipboard());
  HGLOBAL stray = text_block("x");
  EXPECT_EQ(SetClipboardData(CF_TEXT, stray), 0);
  // A refused block still belongs to the caller and has to be freed here. The blocks accepted
  // further down belong to the clipboard and are not freed.
  GlobalFree(stray);
  EXPECT_FALSE(OpenClipboard(HWND(0x7777)));
  ASSERT_TRUE(OpenClipboard(a));
  EXPECT_FALSE(OpenClipboard(b)) << "one opener at a time";
  // Emptying also makes the opener, a, the owner, and it stays so after the clipboard is closed.
  EXPECT_TRUE(EmptyClipboard());
  HGLOBAL h = text_block("one");
  EXPECT_EQ(SetClipboardData(CF_TEXT, h), h);
  EXPECT_EQ(SetClipboardData(CF_OEMTEXT, text_block("two")) != 0, true);
  EXPECT_EQ(CountClipboardFormats(), 2);
  // Enumeration starts with 0, and each call takes the previous format and answers the next in the
  // order they were set, with 0 at the end.
  EXPECT_EQ(EnumClipboardFormats(0), UINT(CF_TEXT));
  EXPECT_EQ(EnumClipboardFormats(CF_TEXT), UINT(CF_OEMTEXT));
  EXPECT_EQ(EnumClipboardFormats(CF_OEMTEXT), 0u);
  EXPECT_TRUE(CloseClipboard());
  EXPECT_EQ(GetClipboardOwner(), a);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(GetClipboardData(CF_TEXT), 0) << "reading needs the clipboard open";
  // A window destroyed while it holds the clipboard open does not keep it.
  ASSERT_TRUE(OpenClipboard(b));
  DestroyWindow(b);
  EXPECT_TRUE(OpenClipboard(0));
  // The same handle comes back, because b opened the clipboard without emptying it and so left the
  // data of a alone.
  EXPECT_EQ(GetClipboardData(CF_TEXT), h);
  EXPECT_TRUE(CloseClipboard());
}

TEST_F(ClipboardTest, OwnerHearsOfEmptyingAndRendersOnDemand) {
  WNDCLASS wc{};
  wc.lpfnWndProc = owner_proc;
  wc.lpszClassName = "ClipOwner";
  RegisterClass(&wc);
  HWND owner = CreateWindow("ClipOwner", "", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, nullptr);
  g_destroy_calls = g_render_calls = 0;
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  SetClipboardData(CF_TEXT, 0);  // rendered when asked for
  CloseClipboard();
  // A promised format counts as available before any data exists, and asking does not trigger the
  // rendering.
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  ASSERT_TRUE(OpenClipboard(0));
  // The owner gets WM_RENDERFORMAT inside this call and supplies the block before the call
  // returns.
  HANDLE got = GetClipboardData(CF_TEXT);
  ASSERT_TRUE(got);
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(got)), "rendered");
  GlobalUnlock(got);
  EXPECT_EQ(g_render_calls, 1);
  EmptyClipboard();
  // The count comes from the second EmptyClipboard alone; at the first one there was no owner to
  // tell.
  EXPECT_EQ(g_destroy_calls, 1);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  CloseClipboard();
}

TEST_F(CaretTest, HideAndShowCountAndOnlyTheOwnerCounts) {
  HWND w = child("STATIC", "", SS_WHITERECT, 10, 10, 50, 30, 1);
  HWND other = child("STATIC", "", SS_WHITERECT, 100, 10, 50, 30, 2);
  CreateCaret(HWND(0x7777), 0, 2, 10);  // not a window: nothing happens
  CreateCaret(w, 0, 2, 10);
  SetCaretPos(5, 5);
  POINT p;
  GetCaretPos(&p);
  EXPECT_EQ(p.x, 5);
  EXPECT_EQ(pixel(w, 5, 5), kWhite) << "a new caret is hidden";
  ShowCaret(w);
  // The caret inverts what lies under it, so on this white static it shows as black.
  EXPECT_EQ(pixel(w, 5, 5), kBlack);
  // A caret 2 wide and 10 high at (5, 5) covers x 5 to 6 and y 5 to 14, so this is its last pixel
  // and (7, 5) lies just outside.
  EXPECT_EQ(pixel(w, 6, 14), kBlack);
  EXPECT_EQ(pixel(w, 7, 5), kWhite);
  HideCaret(other);  // not the caret's window
  EXPECT_EQ(pixel(w, 5, 5), kBlack);
  HideCaret(w);
  // A null window means the caret wherever it is, so this counts as a second hide and two calls of
  // ShowCaret are needed.
  HideCaret(0);
  EXPECT_EQ(pixel(w, 5, 5), kWhite);
  ShowCaret(w);
  EXPECT_EQ(pixel(w, 5, 5), kWhite) << "hidden twice, shown once";
  ShowCaret(w);
  EXPECT_EQ(pixel(w, 5, 5), kBlack);
  // A repaint under the visible caret takes it off and puts it back.
  InvalidateRect(w, nullptr, TRUE);
  UpdateWindow(w);
  EXPECT_EQ(pixel(w, 5, 5), kBlack) << "the caret survives a repaint";
  HideCaret(w);
  EXPECT_EQ(pixel(w, 5, 5), kWhite) << "no stale inverted pixel after the repaint";
  ShowCaret(w);
  // Moving a visible caret must restore the old place as well as draw the new one, and both are
  // checked.
  SetCaretPos(20, 5);
  EXPECT_EQ(pixel(w, 5, 5), kWhite);
  EXPECT_EQ(pixel(w, 20, 5), kBlack);
  DestroyWindow(w);
  GetCaretPos(&p);
  EXPECT_EQ(p.x, 0) << "the caret went with its window";
  DestroyCaret();
}

TEST_F(LookTest, ScreenshotOfEveryControl) {
  // The layout needs 420 by 330 and the fixture's parent is only 400 by 300, so it is replaced by
  // a larger one of the same class.
  DestroyWindow(parent);
  parent = CreateWindow("StdctlParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 420, 330, 0, 0, 0, nullptr);
  // A class background may be a system colour index plus one instead of a real brush.
  SetClassWord(parent, GCW_HBRBACKGROUND, HBRUSH(COLOR_BTNFACE + 1));
  // A stock brush, so the end of the test only clears the handle and does not delete it.
  rec().ctl_brush = HBRUSH(GetStockObject(LTGRAY_BRUSH));
  rec().ctl_text = RGB(0, 0, 0);
  // Edits and lists keep their default colours, while the other controls blend into the grey
  // parent.
  rec().ctl_brush_for_fields = false;
  HWND push = child("BUTTON", "Push", BS_PUSHBUTTON, 10, 10, 80, 26, 1);
  child("BUTTON", "Default", BS_DEFPUSHBUTTON, 100, 10, 80, 26, 2);
  HWND pressed = child("BUTTON", "Pressed", BS_PUSHBUTTON, 190, 10, 80, 26, 3);
  HWND off = child("BUTTON", "Disabled", BS_PUSHBUTTON, 280, 10, 80, 26, 4);
  EnableWindow(off, FALSE);
  HWND group = child("BUTTON", "Options", BS_GROUPBOX, 10, 44, 190, 110, 5);
  (void)group;
  HWND c1 = child("BUTTON", "Check box", BS_AUTOCHECKBOX | WS_GROUP, 20, 64, 120, 20, 6);
  HWND c2 = child("BUTTON", "Three state", BS_AUTO3STATE, 20, 84, 120, 20, 7);
  HWND r1 = child("BUTTON", "Radio one", BS_AUTORADIOBUTTON | WS_GROUP, 20, 104, 120, 20, 8);
  child("BUTTON", "Radio two", BS_AUTORADIOBUTTON, 20, 124, 120, 20, 9);
  SendMessage(c1, BM_SETCHECK, 1, 0);
  // A value of 2 is the third, undetermined state, which only three-state boxes have.
  SendMessage(c2, BM_SETCHECK, 2, 0);
  SendMessage(r1, BM_SETCHECK, 1, 0);
  child("STATIC", "A static text that wraps over two lines.", SS_LEFT, 210, 46, 110, 50, 10);
  child("STATIC", "", SS_BLACKFRAME, 330, 50, 40, 40, 11);
  // The size can be zero because an icon static takes its size from the icon.
  child("STATIC", IDI_ASTERISK, SS_ICON, 375, 50, 0, 0, 12);
  HWND e1 = child("EDIT", "Edit text", WS_BORDER | ES_AUTOHSCROLL, 210, 98, 150, 24, 13);
  child("EDIT", "Line one\r\nLine two is longer\r\nThree", WS_BORDER | ES_MULTILINE | WS_VSCROLL, 210, 130, 190,
        60, 14);
  HWND lb = child("LISTBOX", "", WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 10, 165, 120, 90, 15);
  for (const char* s : {"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta"})
    SendMessage(lb, LB_ADDSTRING, 0, LPARAM(s));
  SendMessage(lb, LB_SETCURSEL, 1, 0);
  HWND cb = child("COMBOBOX", "", CBS_DROPDOWNLIST, 140, 200, 120, 100, 16);
  HWND cb2 = child("COMBOBOX", "", CBS_DROPDOWN, 270, 200, 130, 100, 17);
  for (const char* s : {"First", "Second", "Third"}) {
    SendMessage(cb, CB_ADDSTRING, 0, LPARAM(s));
    SendMessage(cb2, CB_ADDSTRING, 0, LPARAM(s));
  }
  SendMessage(cb, CB_SETCURSEL, 0, 0);
  SendMessage(cb2, CB_SETCURSEL, 2, 0);
  // Sets the pressed look by message, so it lasts through the picture with no mouse button held.
  SendMessage(pressed, BM_SETSTATE, TRUE, 0);
  SetFocus(e1);
  SendMessage(e1, EM_SETSEL, 0, MAKELPARAM(0, 4));
  w16_run_until_idle();
  SetFocus(cb);
  key(VK_F4);
  ASSERT_TRUE(SendMessage(cb, CB_GETDROPPEDSTATE, 0, 0));
  const char* dir = std::getenv("VX_BUILD_DIR");
  // The directory from the environment needs a slash added, while TempDir() already ends with one.
  std::string path = (dir ? std::string(dir) + "/" : ::testing::TempDir()) + "stdctl-controls.png";
  RECT area{0, 0, 420, 330};
  EXPECT_TRUE(w16_write_screen_png(path.c_str(), &area));
  // Closes the dropped list so that it does not cover other controls in the later pictures.
  key(VK_ESCAPE);
  // The second picture: the focus on a push button, then on a check box and in the list.
  std::string focus_path = (dir ? std::string(dir) + "/" : ::testing::TempDir()) + "stdctl-focus.png";
  SetFocus(push);
  w16_run_until_idle();
  RECT top_row{0, 0, 420, 40};
  EXPECT_TRUE(w16_write_screen_png(focus_path.c_str(), &top_row));
  SetFocus(c1);
  // Running until idle between focus changes lets the control losing the focus and the one gaining
  // it repaint before the next step.
  w16_run_until_idle();
  SetFocus(lb);
  w16_run_until_idle();
  std::string list_path = (dir ? std::string(dir) + "/" : ::testing::TempDir()) + "stdctl-focus-list.png";
  EXPECT_TRUE(w16_write_screen_png(list_path.c_str(), &area));
  rec().ctl_brush = 0;
}

}  // namespace
}  // namespace stdctl
