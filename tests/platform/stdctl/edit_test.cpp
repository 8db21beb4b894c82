// EDIT: typing and its notifications, selection by keys and mouse, the clipboard,
// limits, undo, multi-line queries, and the caret.
#include <cstring>

#include "stdctl_test.h"

namespace stdctl {
namespace {

using EditTest = Fixture;

// EM_GETSEL packs the selection into one value, start in the low word and end in the high word;
// equal halves mean a bare caret.
DWORD sel(HWND e) { return DWORD(SendMessage(e, EM_GETSEL, 0, 0)); }
// Builds the expected value in the same packing, so sel_of(0, 2) is 0x00020000.
DWORD sel_of(int a, int b) { return DWORD(MAKELONG(a, b)); }

TEST_F(EditTest, TypingNotifiesUpdateThenChangeAndSetsModify) {
  HWND e = child("EDIT", "", WS_BORDER | ES_AUTOHSCROLL, 10, 10, 150, 24, 4);
  SetFocus(e);
  w16_run_until_idle();
  EXPECT_EQ(codes_from(e), std::vector<int>{EN_SETFOCUS});
  clear_notes();
  EXPECT_FALSE(SendMessage(e, EM_GETMODIFY, 0, 0));
  type("ab");
  EXPECT_EQ(text_of(e), "ab");
  // Each character brings its own pair, with EN_UPDATE first, so two characters give four codes.
  EXPECT_EQ(codes_from(e), (std::vector<int>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
  EXPECT_TRUE(SendMessage(e, EM_GETMODIFY, 0, 0));
  EXPECT_EQ(sel(e), sel_of(2, 2));
  // Setting the text from the program clears the modify flag and still reports the change.
  clear_notes();
  SetWindowText(e, "hello");
  EXPECT_FALSE(SendMessage(e, EM_GETMODIFY, 0, 0));
  EXPECT_EQ(codes_from(e), (std::vector<int>{EN_UPDATE, EN_CHANGE}));
  // Selecting from the program reports nothing.
  clear_notes();
  // The 16-bit message carries both ends in lParam, start low and end high.
  SendMessage(e, EM_SETSEL, 0, MAKELPARAM(1, 3));
  EXPECT_TRUE(codes_from(e).empty());
  SetFocus(parent);
  w16_run_until_idle();
  EXPECT_EQ(codes_from(e), std::vector<int>{EN_KILLFOCUS});
}

TEST_F(EditTest, KeysMoveSelectAndReplace) {
  HWND e = child("EDIT", "one two three", WS_BORDER | ES_AUTOHSCROLL, 10, 10, 200, 24, 4);
  SetFocus(e);
  SendMessage(e, EM_SETSEL, 0, MAKELPARAM(0, 0));
  key(VK_END);
  // "one two three" has 13 characters, so End puts the caret at 13, and Ctrl+Left then goes back
  // to the start of "three" at 8.
  EXPECT_EQ(sel(e), sel_of(13, 13));
  key_with(VK_CONTROL, VK_LEFT);
  EXPECT_EQ(sel(e), sel_of(8, 8));
  key_with(VK_SHIFT, VK_HOME);
  EXPECT_EQ(sel(e), sel_of(0, 8));
  // The selection 0 to 8 covers "one two ", which the typed character replaces as a whole.
  type("X");
  EXPECT_EQ(text_of(e), "Xthree");
  key(VK_HOME);
  key_with(VK_SHIFT, VK_RIGHT);
  key_with(VK_SHIFT, VK_RIGHT);
  EXPECT_EQ(sel(e), sel_of(0, 2));
  // The two Shift+Right presses selected "Xt", and Delete removes the selection, not just one
  // character.
  key(VK_DELETE);
  EXPECT_EQ(text_of(e), "hree");
  key(VK_END);
  key(VK_BACK);
  EXPECT_EQ(text_of(e), "hre");
  key_with(VK_CONTROL, VK_HOME);
  // Only one word is left, so moving a word to the right ends at the end of the text, 3.
  key_with(VK_CONTROL, VK_RIGHT);
  EXPECT_EQ(sel(e), sel_of(3, 3));
}

TEST_F(EditTest, MouseDragSelectsAndDoubleClickSelectsAWord) {
  HWND e = child("EDIT", "alpha beta gamma", WS_BORDER | ES_AUTOHSCROLL, 10, 10, 250, 24, 4);
  RECT fmt;
  SendMessage(e, EM_GETRECT, 0, LPARAM(&fmt));
  // Halfway down the formatting rectangle, so that the mouse positions fall on the line of text.
  int y = (fmt.top + fmt.bottom) / 2;
  down(e, fmt.left, y);
  EXPECT_EQ(GetFocus(), e);
  EXPECT_EQ(GetCapture(), e);
  // 249 is the last column of the 250 pixel window, well past the text, so the drag takes in all
  // 16 characters.
  move(e, 249, y);
  up(e, 249, y);
  EXPECT_EQ(sel(e), sel_of(0, 16));
  EXPECT_EQ(GetCapture(), 0);
  // Shift+click extends from the anchor.
  SendMessage(e, EM_SETSEL, 0, MAKELPARAM(2, 2));
  // Shift has to stay down for the whole click, and is released before the next step so that it
  // can't affect the double click.
  w16_key_down(VK_SHIFT, 0, 0);
  click(e, fmt.left, y);
  w16_key_up(VK_SHIFT, 0);
  w16_run_until_idle();
  EXPECT_EQ(sel(e), sel_of(0, 2));
  // A double click in "beta" selects the word.
  HDC dc = GetDC(e);
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  // The width of "alpha be" leads to the middle of "beta", whatever the widths of the letters. It
  // is measured in the system font, which must be the one the control draws with.
  int x = fmt.left + LOWORD(GetTextExtent(dc, "alpha be", 8));
  ReleaseDC(e, dc);
  dblclick(e, x, y);
  // "beta" runs from 6 to 10; the space after it is left out.
  EXPECT_EQ(sel(e), sel_of(6, 10));
}

// Reads the clipboard text, giving an empty string when there is none and a marker when the
// clipboard can't be opened. The text is copied out before the unlock and close, because the
// handle stays the clipboard's. Closing again matters: a clipboard left open would block the next
// user.
std::string clipboard_text() {
  std::string s;
  if (!OpenClipboard(0)) return "<busy>";
  HANDLE h = GetClipboardData(CF_TEXT);
  if (h) {
    const char* p = static_cast<const char*>(GlobalLock(h));
    if (p) s = p;
    GlobalUnlock(h);
  }
  CloseClipboard();
  return s;
}

TEST_F(EditTest, CutCopyAndPasteGoThroughTheClipboard) {
  HWND a = child("EDIT", "copy me", WS_BORDER | ES_AUTOHSCROLL, 10, 10, 150, 24, 1);
  HWND b = child("EDIT", "[]", WS_BORDER | ES_AUTOHSCROLL, 10, 40, 150, 24, 2);
  SetFocus(a);
  SendMessage(a, EM_SETSEL, 0, MAKELPARAM(0, 4));
  key_with(VK_CONTROL, VK_INSERT);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(clipboard_text(), "copy");
  EXPECT_EQ(GetClipboardOwner(), a);
  SetFocus(b);
  SendMessage(b, EM_SETSEL, 0, MAKELPARAM(1, 1));
  // The caret stands between the brackets, so the paste lands there and replaces nothing.
  key_with(VK_SHIFT, VK_INSERT);
  EXPECT_EQ(text_of(b), "[copy]");
  // Shift+Del cuts; the message forms do the same.
  SendMessage(b, EM_SETSEL, 0, MAKELPARAM(0, 1));
  key_with(VK_SHIFT, VK_DELETE);
  EXPECT_EQ(text_of(b), "copy]");
  EXPECT_EQ(clipboard_text(), "[");
  // An end of -1 selects everything, so the paste replaces "copy]" with the "[" that was just cut.
  SendMessage(b, EM_SETSEL, 0, MAKELPARAM(0, -1));
  SendMessage(b, WM_PASTE, 0, 0);
  EXPECT_EQ(text_of(b), "[");
  // Control characters of the keyboard work too.
  SendMessage(a, EM_SETSEL, 0, MAKELPARAM(5, 7));
  // Character 3 is what Ctrl+C types; 5 to 7 is the "me" of "copy me".
  SendMessage(a, WM_CHAR, 3, 0);
  EXPECT_EQ(clipboard_text(), "me");
  // Pasting several lines into a single-line edit keeps the first.
  OpenClipboard(0);
  EmptyClipboard();
  // The text takes 13 bytes: 5 + 2 + 5 and the terminator.
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 16);
  std::strcpy(static_cast<char*>(GlobalLock(h)), "line1\r\nline2");
  GlobalUnlock(h);
  // From here the clipboard owns the block, so the test must not free it.
  SetClipboardData(CF_TEXT, h);
  CloseClipboard();
  SendMessage(b, EM_SETSEL, 0, MAKELPARAM(0, -1));
  SendMessage(b, WM_PASTE, 0, 0);
  EXPECT_EQ(text_of(b), "line1");
}

TEST_F(EditTest, LimitReadOnlyAndUndo) {
  HWND e = child("EDIT", "", WS_BORDER | ES_AUTOHSCROLL, 10, 10, 150, 24, 4);
  SetFocus(e);
  SendMessage(e, EM_LIMITTEXT, 3, 0);
  type("abcd");
  EXPECT_EQ(text_of(e), "abc");
  std::vector<int> codes = codes_from(e);
  // The fourth character goes over the limit of 3, is dropped, and is reported last.
  EXPECT_EQ(codes.back(), EN_MAXTEXT);
  // Undo takes back the typing; undo again brings it back.
  EXPECT_TRUE(SendMessage(e, EM_CANUNDO, 0, 0));
  // The three typed characters count as one undo step, so a single undo empties the field.
  SendMessage(e, EM_UNDO, 0, 0);
  EXPECT_EQ(text_of(e), "");
  SendMessage(e, EM_UNDO, 0, 0);
  EXPECT_EQ(text_of(e), "abc");
  SendMessage(e, EM_EMPTYUNDOBUFFER, 0, 0);
  EXPECT_FALSE(SendMessage(e, EM_CANUNDO, 0, 0));
  // Read-only: typing and cutting change nothing; copying still works.
  SendMessage(e, EM_SETREADONLY, TRUE, 0);
  EXPECT_TRUE(GetWindowLong(e, GWL_STYLE) & ES_READONLY);
  SendMessage(e, EM_SETSEL, 0, MAKELPARAM(0, -1));
  type("z");
  key(VK_BACK);
  SendMessage(e, WM_CUT, 0, 0);
  EXPECT_EQ(text_of(e), "abc");
  // Shows that the refused cut didn't touch the clipboard either; this needs a clipboard without
  // text at the start of the test.
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  SendMessage(e, WM_COPY, 0, 0);
  EXPECT_EQ(clipboard_text(), "abc");
  // A single-line edit without automatic scrolling takes only what fits.
  HWND narrow = child("EDIT", "", WS_BORDER, 10, 50, 40, 24, 5);
  SetFocus(narrow);
  clear_notes();
  type("wwwwwwwwwwwwwwwwwwww");
  // How many letters fit depends on the font, so the test asks only that some, but not all 20,
  // were taken.
  int n = GetWindowTextLength(narrow);
  EXPECT_GT(n, 0);
  EXPECT_LT(n, 20);
  EXPECT_EQ(codes_from(narrow).back(), EN_MAXTEXT);
}

TEST_F(EditTest, CaseConversionAndPassword) {
  HWND up = child("EDIT", "", ES_UPPERCASE | ES_AUTOHSCROLL, 10, 10, 150, 24, 1);
  HWND low = child("EDIT", "", ES_LOWERCASE | ES_AUTOHSCROLL, 10, 40, 150, 24, 2);
  HWND pw = child("EDIT", "", ES_PASSWORD | ES_AUTOHSCROLL, 10, 70, 150, 24, 3);
  // Typed keys go to the focus window, so each field gets the focus before its text.
  SetFocus(up);
  type("MiXed 1");
  SetFocus(low);
  type("MiXed 1");
  SetFocus(pw);
  type("secret");
  EXPECT_EQ(text_of(up), "MIXED 1");
  EXPECT_EQ(text_of(low), "mixed 1");
  // The mask affects only the display: the program still reads the real text.
  EXPECT_EQ(text_of(pw), "secret");
  EXPECT_EQ(SendMessage(pw, EM_GETPASSWORDCHAR, 0, 0), '*');
  // A password is never copied out.
  SendMessage(pw, EM_SETSEL, 0, MAKELPARAM(0, -1));
  SendMessage(pw, WM_COPY, 0, 0);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
}

TEST_F(EditTest, MultiLineLinesAndQueries) {
  HWND e = child("EDIT", "first\r\nsecond line\r\n\r\nlast",
                 ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_BORDER, 10, 10, 200, 100, 4);
  EXPECT_EQ(SendMessage(e, EM_GETLINECOUNT, 0, 0), 4);
  struct Case {
    int line, index, length;
  } cases[] = {{0, 0, 5}, {1, 7, 11}, {2, 20, 0}, {3, 22, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(SendMessage(e, EM_LINEINDEX, WPARAM(c.line), 0), c.index) << c.line;
    // EM_LINELENGTH takes a character index, not a line number, hence c.index.
    EXPECT_EQ(SendMessage(e, EM_LINELENGTH, WPARAM(c.index), 0), c.length) << c.line;
    EXPECT_EQ(SendMessage(e, EM_LINEFROMCHAR, WPARAM(c.index), 0), c.line) << c.line;
  }
  EXPECT_EQ(SendMessage(e, EM_LINEINDEX, 4, 0), -1);
  char buf[32] = {};
  *reinterpret_cast<WORD*>(buf) = sizeof buf;
  // On entry the first word of the buffer holds its capacity, which the copied text then
  // overwrites. It must therefore be set again before the next call, where 3 cuts the line to
  // three characters.
  EXPECT_EQ(SendMessage(e, EM_GETLINE, 1, LPARAM(buf)), 11);
  EXPECT_EQ(std::string(buf, 11), "second line");
  *reinterpret_cast<WORD*>(buf) = 3;
  EXPECT_EQ(SendMessage(e, EM_GETLINE, 1, LPARAM(buf)), 3);
  EXPECT_EQ(SendMessage(e, EM_GETLINE, 9, LPARAM(buf)), 0);
  // Enter breaks the line with CR LF; Up and Down move between lines.
  SetFocus(e);
  SendMessage(e, EM_SETSEL, 0, MAKELPARAM(2, 2));
  key(VK_RETURN);
  EXPECT_EQ(text_of(e), "fi\r\nrst\r\nsecond line\r\n\r\nlast");
  EXPECT_EQ(SendMessage(e, EM_GETLINECOUNT, 0, 0), 5);
  // "fi" and its CR LF take 4 characters, so "rst" starts at 4.
  EXPECT_EQ(SendMessage(e, EM_LINEINDEX, 1, 0), 4);
  key(VK_DOWN);
  // 0xFFFF, a 16-bit -1, asks for the line of the caret.
  EXPECT_EQ(SendMessage(e, EM_LINEFROMCHAR, 0xFFFF, 0), 2);
  key(VK_BACK);  // at the start of a line, Backspace joins it to the previous one
  EXPECT_EQ(text_of(e), "fi\r\nrstsecond line\r\n\r\nlast");
  EXPECT_EQ(SendMessage(e, EM_GETLINECOUNT, 0, 0), 4);
}

TEST_F(EditTest, MultiLineWrapsAtWordsWithoutHorizontalScrolling) {
  HWND e = child("EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL, 10, 10, 80, 200, 4);
  // With no ES_AUTOHSCROLL, the text has to wrap within the 80 pixel window.
  SetWindowText(e, "aaa bbb ccc ddd eee fff ggg");
  int lines = int(SendMessage(e, EM_GETLINECOUNT, 0, 0));
  EXPECT_GT(lines, 1);
  std::string t = text_of(e);
  EXPECT_EQ(t, "aaa bbb ccc ddd eee fff ggg");  // soft breaks add no characters
  for (int i = 1; i < lines; ++i) {
    int start = int(SendMessage(e, EM_LINEINDEX, WPARAM(i), 0));
    ASSERT_GT(start, 0);
    EXPECT_EQ(t[size_t(start) - 1], ' ') << "line " << i << " starts inside a word";
  }
}

TEST_F(EditTest, ScrollingKeepsTheCaretInView) {
  // Single line: the text slides left as the caret passes the right edge.
  HWND one = child("EDIT", "", WS_BORDER | ES_AUTOHSCROLL, 10, 10, 60, 24, 1);
  SetFocus(one);
  type("a fairly long line of text");
  RECT rc;
  GetClientRect(one, &rc);
  POINT p;
  GetCaretPos(&p);
  // Typing leaves the caret at the end of the text, so a position inside the client area means
  // that the text has scrolled.
  EXPECT_GT(p.x, 0);
  EXPECT_LT(p.x, rc.right);
  key(VK_HOME);
  GetCaretPos(&p);
  EXPECT_LE(p.x, 2);
  // Multi-line: the first visible line follows the caret and the scroll bar.
  HWND many = child("EDIT", "", WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, 10, 40, 150, 52, 2);
  std::string text;
  for (int i = 0; i < 10; ++i) text += "line\r\n";
  text += "end";
  SetWindowText(many, text.c_str());
  // Whole lines in view: 52 pixels less a one pixel border at top and bottom, at 16 pixels a line,
  // gives 3.
  int visible = 50 / 16;
  SetFocus(many);
  key_with(VK_CONTROL, VK_END);
  // Ten "line" rows and "end" make 11 lines; with 3 in view and the last at the bottom, the first
  // visible one is 8.
  EXPECT_EQ(SendMessage(many, EM_GETFIRSTVISIBLELINE, 0, 0), 11 - visible);
  EXPECT_EQ(GetScrollPos(many, SB_VERT), 11 - visible);
  SendMessage(many, WM_VSCROLL, SB_LINEUP, 0);
  EXPECT_EQ(SendMessage(many, EM_GETFIRSTVISIBLELINE, 0, 0), 10 - visible);
  SendMessage(many, EM_LINESCROLL, 0, MAKELPARAM(-100, 0));
  EXPECT_EQ(SendMessage(many, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  // Without ES_AUTOVSCROLL the text stops where the window does.
  HWND fixed = child("EDIT", "", WS_BORDER | ES_MULTILINE, 10, 100, 150, 52, 3);
  SetFocus(fixed);
  clear_notes();
  for (int i = 0; i < 6; ++i) {
    type("x");
    key(VK_RETURN);
  }
  // Six Enter presses are tried, but the line count stops at the 3 that fit.
  EXPECT_EQ(SendMessage(fixed, EM_GETLINECOUNT, 0, 0), visible);
  EXPECT_EQ(codes_from(fixed).back(), EN_MAXTEXT);
}

TEST_F(EditTest, CaretFollowsSelectionAndBlinks) {
  HWND e = child("EDIT", "abc", WS_BORDER | ES_AUTOHSCROLL, 10, 10, 150, 24, 4);
  SetFocus(e);
  SendMessage(e, EM_SETSEL, 0, MAKELPARAM(3, 3));
  w16_run_until_idle();
  POINT at3;
  GetCaretPos(&at3);
  SendMessage(e, EM_SETSEL, 0, MAKELPARAM(0, 0));
  POINT at0;
  GetCaretPos(&at0);
  EXPECT_GT(at3.x, at0.x);
  // The caret is shown inverted (black on the white field) and blinks on the clock.
  SendMessage(e, EM_SETSEL, 0, MAKELPARAM(3, 3));
  w16_run_until_idle();
  // Two pixels below the top of the caret, to sample inside it. The position measured earlier
  // still holds, since the caret is back at 3.
  int x = at3.x, y = at3.y + 2;
  EXPECT_EQ(pixel(e, x, y), kBlack);
  // One blink period turns the caret off, and a second turns it on again.
  w16_advance_time(GetCaretBlinkTime());
  EXPECT_EQ(pixel(e, x, y), kWhite);
  w16_advance_time(GetCaretBlinkTime());
  EXPECT_EQ(pixel(e, x, y), kBlack);
  // Losing the focus takes it away for good.
  SetFocus(parent);
  w16_run_until_idle();
  EXPECT_EQ(pixel(e, x, y), kWhite);
  // A single white reading could be just the off phase of the blink, so another period is let pass
  // to prove the caret is gone.
  w16_advance_time(GetCaretBlinkTime());
  EXPECT_EQ(pixel(e, x, y), kWhite);
}

}  // namespace
}  // namespace stdctl
