// The font dialog control: model, start values, the LOGFONT and CHOOSEFONT it
// fills, the font it reads back, placement, Help, the warning box and the
// control's end while its dialog runs.
#include <vxtest/dialog_test.h>

#include <cstring>

#include "font.h"

namespace {

// Gives each test a 30 by 30 vxFONT control. Setting FP_ACTION to 1 runs the whole dialog inside
// that call, so queued answers, event handlers and modal callbacks must be in place before it.
class FontTest : public vxtest::DialogTest {
 protected:
  FontTest() : DialogTest({.library = "VXFONT.VBX", .cls = "vxFONT", .name = "f", .w = 30, .h = 30}) {}

  // The face may have at most 31 characters plus its terminator. The height stays at -16 whatever
  // size a test wants, because the chosen size reaches the control through the separate points
  // argument of the queue call.
  LOGFONT logfont(const char* face, int weight, int italic = 0, int underline = 0, int strikeout = 0) {
    LOGFONT lf{};
    std::strcpy(lf.lfFaceName, face);
    lf.lfHeight = -16;
    lf.lfWeight = static_cast<int16_t>(weight);
    lf.lfItalic = static_cast<BYTE>(italic);
    lf.lfUnderline = static_cast<BYTE>(underline);
    lf.lfStrikeOut = static_cast<BYTE>(strikeout);
    return lf;
  }
};

TEST_F(FontTest, Model) {
  const char* names[] = {"Name",        "BackColor", "Index",      "Enabled",  "Parent",
                         "Tag",         "Left",      "Top",        "(About)",  "Action",
                         "TextColor",   "DialogueLeft", "DialogueTop", "ShowHelp", "FontBold",
                         "FontItalic",  "FontName",  "FontStrikeOut", "FontUnderline", "FontSize"};
  // The position in the list is the expected property number, so TextColor must be 10 and FontSize
  // 19; a property added in the middle shifts all that follow.
  for (int p = 0; p < FP_COUNT; ++p) EXPECT_EQ(vbx::property_number(control_, names[p]), p) << names[p];
  EXPECT_EQ(vbx::property_info(control_, FP_COUNT).number, -1);

  const DWORD stored = PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG | PROPF_STOREDATA;
  // Action is the one entry here without PROPF_STOREDATA.
  const std::pair<int, DWORD> flags[] = {
      {FP_BACKCOLOR, stored | PROPTYPE_COLOR},     {FP_ACTION, PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG | PROPTYPE_INTEGER},
      {FP_TEXTCOLOR, stored | PROPTYPE_COLOR},     {FP_DIALOGUETOP, stored | PROPTYPE_INTEGER},
      {FP_FONTBOLD, stored | PROPTYPE_BOOLEAN},    {FP_FONTNAME, stored | PROPTYPE_STRING},
      {FP_FONTSIZE, stored | PROPTYPE_INTEGER}};
  for (auto [p, f] : flags) EXPECT_EQ(vbx::property_info(control_, p).flags, f) << p;

  check_model(3, 0, sizeof(FontData), "vxFont", "vxFONT");
  // Other tests reach FONTCTRLPROC and FONTHOOK by these names, so the library has to keep
  // exporting them.
  for (const char* name : {"FONTCTRLPROC", "SHOWFONT", "FONTHOOK"})
    EXPECT_NE(vxtest::library_symbol("VXFONT.VBX", name), nullptr) << name;
}

TEST_F(FontTest, HostMessagesAnsweredOrPassedOn) { check_host_messages("VXFONT.VBX", "FONTCTRLPROC", FP_FONTSIZE); }

TEST_F(FontTest, StartValues) {
  const std::pair<int, int64_t> starts[] = {{FP_BACKCOLOR, 0xFFFFFF}, {FP_ACTION, 0},       {FP_TEXTCOLOR, 0},
                                            {FP_DIALOGUELEFT, -1},    {FP_DIALOGUETOP, -1}, {FP_SHOWHELP, 0},
                                            {FP_FONTBOLD, 1},         {FP_FONTITALIC, 0},   {FP_FONTSTRIKEOUT, 0},
                                            {FP_FONTUNDERLINE, 0},    {FP_FONTSIZE, 10}};
  for (auto [p, v] : starts) EXPECT_EQ(get(p), v) << p;
  EXPECT_EQ(get_text(FP_FONTNAME), "System");
}

// The LOGFONT and flags the dialog starts from; the height is the 16-bit
// product of LOGPIXELSY (96) and the size, divided by 72 and then negated.
TEST_F(FontTest, TheDialogStartsFromTheProperties) {
  // Size 10 gives 960 / 72 = 13, so -13. Size 400 gives 38400, which wraps to -27136 in 16 bits;
  // divided by 72 that is -376, negated 376. Size -5 gives -480 / 72 = -6, so 6.
  struct Case {
    int size, bold, italic, strike, underline, help;
    int height, weight;
    // The property value is narrowed to a byte rather than turned into 0 or 1: italic -1 arrives
    // as 255.
    BYTE lfItalic;
  } cases[] = {{10, 1, 0, 0, 0, 0, -13, 700, 0}, {12, 0, 1, 1, 1, 1, -16, 400, 1}, {8, 0, -1, 0, 0, 0, -10, 400, 255},
               {72, 1, 0, 0, 0, 0, -96, 700, 0}, {400, 0, 0, 0, 0, 0, 376, 400, 0},  {-5, 0, 0, 0, 0, 0, 6, 400, 0}};
  set(FP_TEXTCOLOR, 0x80000008);
  set_text(FP_FONTNAME, "Courier New");
  for (const Case& c : cases) {
    // Drops the record of the previous pass, so that the count below is 1 each time and dialog()
    // answers this pass's record.
    w16_commdlg_clear();
    set(FP_FONTSIZE, c.size);
    set(FP_FONTBOLD, c.bold);
    set(FP_FONTITALIC, c.italic);
    set(FP_FONTSTRIKEOUT, c.strike);
    set(FP_FONTUNDERLINE, c.underline);
    set(FP_SHOWHELP, c.help);
    set(FP_ACTION, 1);
    ASSERT_EQ(dialog_count(), 1);
    const W16CDRECORD r = dialog();
    EXPECT_EQ(r.kind, W16_CD_FONT);
    // The two values differ only in bit 0x4, which ShowHelp adds.
    EXPECT_EQ(r.flags, c.help ? 0x14Du : 0x149u);
    EXPECT_EQ(r.owner, hwnd()) << "the control owns its dialog";
    // The colour is handed over with its high bit intact, not resolved to an RGB value first.
    EXPECT_EQ(r.color, 0x80000008u);
    EXPECT_EQ(r.help_shown, c.help != 0);
    EXPECT_EQ(r.font.lfHeight, c.height) << c.size;
    EXPECT_EQ(r.font.lfWeight, c.weight);
    EXPECT_EQ(r.font.lfItalic, c.lfItalic);
    EXPECT_EQ(r.font.lfStrikeOut, c.strike);
    EXPECT_EQ(r.font.lfUnderline, c.underline);
    // The bitwise OR is 0 only if all four fields are 0.
    EXPECT_EQ(r.font.lfWidth | r.font.lfEscapement | r.font.lfOrientation | r.font.lfCharSet, 0);
    EXPECT_STREQ(r.font.lfFaceName, "Courier New");
    // With no answer queued the dialog ends as cancelled.
    EXPECT_EQ(events(), std::vector<std::string>{"Cancel()"});
  }
  set(FP_ACTION, 0);
  EXPECT_EQ(dialog_count(), 1) << "Action 0 opens nothing";
}

// A FontName longer than the LOGFONT's face holds is cut to 31 characters.
TEST_F(FontTest, LongFontNameIsCut) {
  const std::string name(40, 'x');
  set_text(FP_FONTNAME, name);
  set(FP_ACTION, 1);
  EXPECT_EQ(std::string(dialog().font.lfFaceName), name.substr(0, 31));
  EXPECT_EQ(get_text(FP_FONTNAME), name) << "the property itself is kept";
}

TEST_F(FontTest, OkReadsTheFontBack) {
  // Points come in tenths and are truncated: 125 stores 12 and 95 stores 9. Bold starts above 550,
  // so 551 sets it and 550 does not.
  struct Case {
    int weight, points;
    int bold, size;
  } cases[] = {{600, 120, 1, 12}, {500, 125, 0, 12}, {551, 80, 1, 8}, {550, 95, 0, 9}, {400, 720, 0, 72}};
  for (const Case& c : cases) {
    const LOGFONT lf = logfont("Arial", c.weight, 1, 1, 0);
    w16_commdlg_queue_font(&lf, c.points, 0x000000FF);
    set(FP_ACTION, 1);
    EXPECT_EQ(events(), std::vector<std::string>{"OK()"});
    EXPECT_EQ(get(FP_FONTBOLD), c.bold) << c.weight;
    EXPECT_EQ(get(FP_FONTSIZE), c.size) << c.points;
    EXPECT_EQ(get(FP_FONTITALIC), 1);
    EXPECT_EQ(get(FP_FONTUNDERLINE), 1);
    EXPECT_EQ(get(FP_FONTSTRIKEOUT), 0);
    EXPECT_EQ(get(FP_TEXTCOLOR), 0xFF);
    EXPECT_EQ(get_text(FP_FONTNAME), "Arial");
  }
  // the next dialog starts from what was chosen
  set(FP_ACTION, 1);
  EXPECT_STREQ(dialog().font.lfFaceName, "Arial");
  // The last case left size 72, and 96 * 72 / 72 = 96; the -16 in the queued LOGFONT plays no
  // part.
  EXPECT_EQ(dialog().font.lfHeight, -96);
}

TEST_F(FontTest, CancelAndFailureChangeNothing) {
  // The answers are used up in order, one for each Action: first the cancel, then the failure.
  // Both must end in a single Cancel event, with the Action assignment itself succeeding.
  w16_commdlg_queue_cancel();
  w16_commdlg_queue_error(CDERR_INITIALIZATION);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(try_set(FP_ACTION, 1));
    EXPECT_EQ(events(), std::vector<std::string>{"Cancel()"});
  }
  // These are the start values, so any write-back on either path would show.
  EXPECT_EQ(get_text(FP_FONTNAME), "System");
  EXPECT_EQ(get(FP_FONTSIZE), 10);
  EXPECT_EQ(get(FP_FONTBOLD), 1);
}

// Placed at WM_INITDIALOG from DialogueLeft (11) and DialogueTop (12).
TEST_F(FontTest, Placement) {
  // The first two numbers of a row are the properties in twips, the last two the pixels: 1440 / 15
  // = 96 and 300 / 15 = 20. A -1 stays -1, even beside a 0.
  check_placement(FP_DIALOGUELEFT, FP_DIALOGUETOP, FP_ACTION, {{-1, -1, -1, -1}, {1440, 300, 96, 20}, {-1, 0, -1, 0}});
}

TEST_F(FontTest, ActionWhileADialogRunsWarns) {
  // Cancel fires while the control still counts its dialog as running, so this nested Action must
  // warn. If it opened a dialog instead, that one's Cancel would nest another.
  on_event = [&](vbx::Event& ev) {
    if (ev.name == "Cancel") set(FP_ACTION, 1);
  };
  set(FP_ACTION, 1);
  expect_one_warning("Font Dialogue Box Already Displayed for this Control");
  EXPECT_EQ(dialog_count(), 1);
}

// The control owns its dialog, which sends it "commdlg_help" besides the
// hook: Help fires once a press; the hook paints with the parent's brush.
TEST_F(FontTest, HelpOncePerPressAndTheHookColours) {
  set(FP_SHOWHELP, 1);
  set(FP_BACKCOLOR, 0x00FF00FF);
  // Both results start at values the checks below reject, so the test also fails if the callback
  // never runs.
  COLORREF bk = 0;
  UINT dlg_brush = 0;
  modal([&](HWND dlg) {
    press_help(dlg);
    HDC dc = GetDC(dlg);
    // The 16-bit WM_CTLCOLOR packs the window in the low word of lParam and the control type in
    // the high word.
    vxtest::call_hook("VXFONT.VBX", "FONTHOOK", dlg, WM_CTLCOLOR, WPARAM(dc), MAKELONG(dlg, CTLCOLOR_BTN));
    // The hook leaves the colour in the device context, so it has to be read before ReleaseDC.
    bk = GetBkColor(dc);
    dlg_brush = vxtest::call_hook("VXFONT.VBX", "FONTHOOK", dlg, WM_CTLCOLOR, WPARAM(dc), MAKELONG(dlg, CTLCOLOR_DLG));
    ReleaseDC(dlg, dc);
    EndDialog(dlg, 0);
  });
  set(FP_ACTION, 1);
  // One press arrives by two routes but may raise only one Help; EndDialog with 0 then gives the
  // Cancel.
  EXPECT_EQ(events(), (std::vector<std::string>{"Help()", "Cancel()"}));
  EXPECT_EQ(bk, 0x00FF00FFu);
  EXPECT_NE(dlg_brush, 0u);
}

TEST_F(FontTest, DestroyedWhileItsDialogRuns) {
  set(FP_SHOWHELP, 1);
  on_event = [&](vbx::Event& ev) {
    // Destroys the control from inside its own event, while the Action assignment is still on the
    // stack.
    if (ev.name == "Help") vbx::destroy_control(ev.control);
  };
  modal([&](HWND dlg) { press_help(dlg); });
  set(FP_ACTION, 1);
  EXPECT_FALSE(vbx::is_control(control_));
  // No Cancel may follow, since the control that would raise it is gone.
  EXPECT_EQ(events(), std::vector<std::string>{"Help()"});
  EXPECT_EQ(vbx::counts().strings, 0u) << "FontName freed once, nothing made after";
  // The handler would otherwise stay active for the second control.
  on_event = nullptr;
  // The next Action has no modal callback to end its dialog, so dialogs must answer themselves
  // again.
  w16_commdlg_set_auto(TRUE);
  // A fresh control shows that the library still works after the interrupted dialog.
  HCTL next = make(0, 0, 30, 30, "next");
  set(FP_ACTION, 1, next);
  EXPECT_EQ(events(), std::vector<std::string>{"Cancel()"});
}

}  // namespace
