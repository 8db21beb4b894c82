// The splitter, form-effects, help-tips and common-dialog demonstrations
// through the class library and the host.
#include <win16/ext_commdlg.h>

#include "Vx_dialg.h"
#include "Vx_frmfx.h"
#include "Vx_split.h"
#include "Vx_tips.h"
#include "form_test.h"
#include "tips.h"

#include <cstring>
#include <string>

namespace {

// Shares its name with the base, so the base is qualified here and a plain FormTest further down
// means this class. It adds looking up a control's window by name, measuring it in its parent and
// dragging with the mouse; the four fixtures below build on it.
class FormTest : public demotest::FormTest {
 protected:
  HWND window(const char* name) { return form_->get<cl::WinControl>(name).handle(); }
  // A window's rectangle in its parent's client pixels.
  RECT place(const char* name) {
    const HWND w = window(name);
    RECT r;
    GetWindowRect(w, &r);
    POINT a{static_cast<int16_t>(r.left), static_cast<int16_t>(r.top)};
    POINT b{static_cast<int16_t>(r.right), static_cast<int16_t>(r.bottom)};
    // The parent is the control's direct one, so a control nested in a pane gets coordinates
    // counted from that pane and not from the form. Two rectangles may be compared by position if
    // they share a parent; across parents, compare sizes.
    ScreenToClient(GetParent(w), &a);
    ScreenToClient(GetParent(w), &b);
    return RECT{a.x, a.y, b.x, b.y};
  }
  void drag(HWND w, int x0, int y0, int x1, int y1) {
    // Both ends are given in client pixels of the dragged window and turned into screen points
    // before the press, so the target stays put even if that window moves or is laid out again
    // during the drag.
    POINT a = screen(w, x0, y0), b = screen(w, x1, y1);
    w16_mouse_move(a.x, a.y);
    w16_mouse_down(a.x, a.y);
    // The press is handled before the pointer moves. The way to the target then goes through the
    // midpoint, so the window sees movement with the button down and not just a jump, and the last
    // position is processed before the release.
    w16_run_until_idle();
    w16_mouse_move((a.x + b.x) / 2, (a.y + b.y) / 2);
    w16_mouse_move(b.x, b.y);
    w16_run_until_idle();
    w16_mouse_up(b.x, b.y);
    w16_run_until_idle();
  }
};

// ---------------------------------------------------------------------------
class SplitFormTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    open<demo::Tw_vxsplit_demo>("Tw_vxsplit_demo");
  }
  static int width(const RECT& r) { return r.right - r.left; }
  static int height(const RECT& r) { return r.bottom - r.top; }
  // Each pane's children fill it inside its spaces: the group box and the
  // nested splitter across their panes, the buttons and check boxes across
  // theirs and stacked downwards.
  void expect_panes_filled() {
    const RECT s2 = place("vxSize2"), s3 = place("vxSize3"), s4 = place("vxSize4"), s5 = place("vxSize5");
    // The spaces on two opposite sides of a pane add up to 22 pixels, so a pane 125 wide leaves
    // 103 for its child. The nested splitter, checked next, has no such spaces and takes the full
    // size of its pane.
    EXPECT_EQ(width(place("GroupBox1")), width(s2) - 22);
    EXPECT_EQ(height(place("GroupBox1")), height(s2) - 22);
    EXPECT_EQ(width(place("vxSplit2")), width(s3));
    EXPECT_EQ(height(place("vxSplit2")), height(s3));
    EXPECT_EQ(width(s4), width(s3));
    EXPECT_EQ(width(s5), width(s3));
    // One gap is vertical and the other horizontal, and each is taken between the two panes of one
    // splitter, so the different origins of the two splitters cancel out.
    EXPECT_EQ(s5.top - s4.bottom, place("vxSize3").left - place("vxSize2").right) << "both bars leave one gap";
    // Holds the bottom of the previous child. Starting at 0 and comparing strictly means the first
    // button must lie below the pane's top edge, and the second must leave at least one free row
    // under the first.
    int y = 0;
    for (const char* b : {"Button2", "Button3"}) {
      const RECT r = place(b);
      EXPECT_EQ(width(r), width(s4) - 22) << b;
      EXPECT_GT(r.top, y) << b;
      EXPECT_LE(r.bottom, height(s4)) << b;
      y = r.bottom;
    }
    // Starts over, because the check boxes are measured from the top of a different pane than the
    // buttons.
    y = 0;
    for (const char* c : {"CheckBox1", "CheckBox2", "CheckBox3"}) {
      const RECT r = place(c);
      EXPECT_EQ(width(r), width(s5) - 22) << c;
      EXPECT_GT(r.top, y) << c;
      EXPECT_LE(r.bottom, height(s5)) << c;
      y = r.bottom;
    }
  }
};

TEST_F(SplitFormTest, OpensLaidOutByItsControls) {
  EXPECT_EQ(app_->cursor(), cl::Cursor::Default);
  EXPECT_EQ(boxes(), 0);
  RECT c;
  GetClientRect(form_->handle(), &c);
  EXPECT_EQ(width(place("vxSize1")), c.right);
  EXPECT_EQ(height(place("vxSize1")), 73);
  const RECT t = place("vxText1");
  EXPECT_EQ(t.left, 10);
  EXPECT_EQ(t.top, 5);
  // The text keeps 10 pixels free at the left and right and 5 above and below, so the width loses
  // 20 and the header's 73 rows leave 73 - 2 * 5 = 63.
  EXPECT_EQ(width(t), c.right - 20);
  EXPECT_EQ(height(t), 63);
  EXPECT_EQ(place("vxSize2").left, 0);
  EXPECT_EQ(place("vxSize3").right, 337);
  expect_panes_filled();
}

TEST_F(SplitFormTest, AFormResizeStretchesTheHeaderAndKeepsTheSplitters) {
  const RECT split = place("vxSplit1"), pane = place("vxSize2");
  // The steps add up, since the form's size is read again in each round: first 100 wider, then 60
  // narrower, which ends 40 wider than at the start. The height grows by 40 both times.
  for (int dw : {100, -60}) {
    SCOPED_TRACE(dw);
    RECT f;
    GetWindowRect(form_->handle(), &f);
    SetWindowPos(form_->handle(), 0, 0, 0, width(f) + dw, height(f) + 40, SWP_NOMOVE | SWP_NOZORDER);
    w16_run_until_idle();
    RECT c;
    GetClientRect(form_->handle(), &c);
    EXPECT_EQ(width(place("vxSize1")), c.right);
    EXPECT_EQ(height(place("vxSize1")), 73);
    EXPECT_EQ(width(place("vxText1")), c.right - 20);
    EXPECT_EQ(height(place("vxText1")), 63);
    // the splitter is a plain child of the form: it keeps its designed place
    EXPECT_EQ(place("vxSplit1").right, split.right);
    EXPECT_EQ(place("vxSize2").right, pane.right);
    expect_panes_filled();
  }
}

TEST_F(SplitFormTest, DraggingEitherBarRelaysOutItsPanes) {
  const RECT s2 = place("vxSize2");
  // The bar is gripped 3 pixels past the pane's edge and released 43 past it, and the edge is
  // expected at 41, 2 pixels short of the release point. The second drag follows the same rule:
  // released at -27, the edge lands at -29.
  drag(window("vxSplit1"), s2.right + 3, 100, s2.right + 43, 100);
  EXPECT_EQ(place("vxSize2").right, s2.right + 41);
  EXPECT_EQ(place("vxSize3").right, 337);
  // With the right edge still at 337, a width of 125 puts the pane's left edge at 212. The outer
  // splitter keeps its size, and what one pane gains the other loses.
  EXPECT_EQ(width(place("vxSize3")), 125);
  expect_panes_filled();

  // Measured again after the first drag, which laid out the nested splitter anew. The check box
  // height must also be taken before the second drag, as it is the value to beat.
  const RECT s4 = place("vxSize4");
  const int check_height = height(place("CheckBox1"));
  drag(window("vxSplit2"), 60, s4.bottom + 3, 60, s4.bottom - 27);
  EXPECT_EQ(place("vxSize4").bottom, s4.bottom - 29);
  EXPECT_EQ(place("vxSize5").bottom, 205);
  EXPECT_GT(height(place("CheckBox1")), check_height) << "the taller pane spreads its check boxes";
  expect_panes_filled();
}

// ---------------------------------------------------------------------------
class FrmfxFormTest : public FormTest {};

TEST_F(FrmfxFormTest, TheDialogPaintsItsOwnBackgroundAndLeavesTheMainWindowsAlone) {
  demo::Tw_mdi_main* main = demo::start_program(*app_);
  main->show();
  w16_run_until_idle();
  const HWND client = main->mdi_client();
  RECT mc;
  GetClientRect(client, &mc);
  // Two reference pixels of the main window's client area, near opposite corners. They are
  // compared again at the end, after a forced repaint with the dialog still open.
  const COLORREF corner = vxtest::read_pixel(client, mc.right - 1, mc.bottom - 1);
  const COLORREF top_left = vxtest::read_pixel(client, 5, 5);
  w16_msgbox_clear();

  // The hourglass is set on purpose: the check for the default cursor below then proves that
  // creating and showing the form puts it back, and does not pass merely because nothing had
  // changed it.
  app_->set_cursor(cl::Cursor::HourGlass);
  form_ = demo::create_demo_form("Tw_frmfx_demo", *app_, main);
  form_->show();
  w16_run_until_idle();
  EXPECT_EQ(app_->cursor(), cl::Cursor::Default);
  EXPECT_EQ(boxes(), 0);
  const HWND w = form_->handle();
  // the 16-pixel tile repeats across the client area, below the frame too
  struct Px {
    int x, y;
    COLORREF c;
  };
  // Positions repeat modulo 16. Pixel 39,199 falls on 7,7 of the tile, and 440,270 falls on 8,14,
  // whose colour is read from the first tile and not written out. COLORREF holds blue in the high
  // byte, so 0x808000 is teal.
  const Px tile[] = {{0, 0, 0x008000}, {1, 0, 0x808000}, {7, 0, 0x808080}, {16, 0, 0x008000},
                     {17, 200, 0x808000}, {7 + 32, 7 + 192, 0x808080}, {440, 270, vxtest::read_pixel(w, 440 % 16, 270 % 16)}};
  for (const Px& p : tile) EXPECT_EQ(vxtest::read_pixel(w, p.x, p.y), p.c) << p.x << "," << p.y;
  // the title at the top left, 10 px in, in aqua over a black shadow
  int aqua = 0, black = 0;
  // Counts title pixels in a box that begins 10 pixels in from the left and the top. Both limits
  // are lower bounds, so the exact shapes of the letters don't matter, just that both colours are
  // clearly there.
  for (int y = 10; y < 50; ++y)
    for (int x = 10; x < 320; ++x) {
      const COLORREF c = vxtest::read_pixel(w, x, y);
      aqua += c == 0xFFFF00;
      black += c == 0x000000;
    }
  EXPECT_GT(aqua, 200);
  EXPECT_GT(black, 50);
  for (int x = 0; x < 10; ++x) EXPECT_NE(vxtest::read_pixel(w, x, 20), 0xFFFF00u) << x;
  EXPECT_EQ(vxtest::read_pixel(form_->get<cl::WinControl>("vxFrame1").handle(), 200, 3), 0xC0C0C0u);

  // Passing TRUE erases the background too, so the main window has to draw it afresh while the
  // dialog exists. Without this the old pixels could still be standing there and the comparison
  // would prove nothing.
  InvalidateRect(client, nullptr, TRUE);
  w16_run_until_idle();
  EXPECT_EQ(vxtest::read_pixel(client, mc.right - 1, mc.bottom - 1), corner);
  EXPECT_EQ(vxtest::read_pixel(client, 5, 5), top_left);
  EXPECT_FALSE(main->vbx("vxFormFX1").get_bool(33));
  form_.reset();
}

// ---------------------------------------------------------------------------
class TipsFormTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    // the form's windows get handles of 0x8000 and above
    for (HGDIOBJ b = 0; static_cast<WORD>(b) < 0x8000;) {
      b = CreateSolidBrush(0);
      DeleteObject(b);
    }
    open<demo::Tw_vxtips_demo>("Tw_vxtips_demo");
  }
  cl::VbxControl& tips() { return vbx("vxTips1"); }
  // Reads the tip window from the control's own data, so it can be measured and sampled like other
  // windows.
  HWND tip() { return static_cast<TipsData*>(vbx::control_data(tips().hctl()))->tip; }
  // Rests the pointer on a window's client point for n timer ticks.
  void rest(const char* name, int x = 10, int y = 10, int n = 20) {
    const POINT p = screen(window(name), x, y);
    w16_mouse_move(p.x, p.y);
    // Time advances in steps of 100 and not in one jump, so the control's timer can fire along the
    // way. The default of 20 steps makes 2000 in all.
    for (int i = 0; i < n; ++i) w16_advance_time(100);
    w16_run_until_idle();
  }
  std::string shown() {
    // A hidden tip reads as an empty string, so comparing the result with a text checks both that
    // the tip is visible and what it says.
    if (!IsWindowVisible(tip())) return "";
    char buf[600] = {};
    GetWindowText(tip(), buf, sizeof buf);
    return buf;
  }
  void click(const char* name) {
    const POINT p = screen(window(name), 5, 5);
    w16_mouse_click(p.x, p.y);
    w16_run_until_idle();
  }
};

TEST_F(TipsFormTest, EachRegisteredControlShowsItsTipRestyledBeforeItShows) {
  EXPECT_EQ(app_->cursor(), cl::Cursor::Default);
  EXPECT_EQ(boxes(), 0);
  struct Case {
    const char* control;
    const char* text;
    COLORREF back, fore;
    int align;
  };
  // Button3 comes first and again after Button2, so the colours go from red to the normal pair and
  // back, and the alignment from 3 to 2 and back. Settings left over from the previous tip would
  // show up here.
  const Case cases[] = {
      {"Button3", "A Red Help Tip", 0x0000FF, 0x00FFFF, 3},
      {"Button1", "A Normal Help Tip", 0x80FFFF, 0x000000, 3},
      {"Button2", "This tip has\nMultiple Lines", 0x80FFFF, 0x000000, 2},
      {"Button3", "A Red Help Tip", 0x0000FF, 0x00FFFF, 3},
      {"Button4", "Exit Demo", 0x80FFFF, 0x000000, 3},
      {"vxText1", "Handle of Current Control", 0x80FFFF, 0x000000, 3},
      {"vxText2", "Handle of Previous Control", 0x80FFFF, 0x000000, 3},
      {"vxRadio1", "Align Under Cursor", 0x80FFFF, 0x000000, 3},
      {"vxRadio2", "Align Under Control", 0x80FFFF, 0x000000, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    // A handle below this would let the rest of the case pass without touching the upper half of
    // the range that SetUp prepared.
    ASSERT_GE(static_cast<WORD>(window(c.control)), 0x8000);
    rest(c.control);
    EXPECT_EQ(shown(), c.text);
    EXPECT_EQ(tips().get_color(12), static_cast<cl::Color>(c.back));
    EXPECT_EQ(tips().get_color(13), static_cast<cl::Color>(c.fore));
    EXPECT_EQ(tips().get_enum(22), c.align);
    w16_run_until_idle();  // shown above the form
    // Reads the screen as well as the properties: the colour must have reached the painted tip,
    // not just the control's settings.
    EXPECT_EQ(vxtest::read_pixel(tip(), 1, 1), c.back);
  }
  // the two lines stack: the multi-line tip is taller than a one-line one
  rest("Button1");
  RECT one;
  GetWindowRect(tip(), &one);
  rest("Button2");
  RECT two;
  GetWindowRect(tip(), &two);
  EXPECT_GT(two.bottom - two.top, one.bottom - one.top);
}

TEST_F(TipsFormTest, TheRadioButtonsAlignTheTipUnderThePointerOrUnderTheControl) {
  struct Case {
    const char* radio;
    int alignment;
  };
  for (const Case& c : {Case{"vxRadio2", 1}, Case{"vxRadio1", 0}}) {
    SCOPED_TRACE(c.radio);
    click(c.radio);
    EXPECT_EQ(tips().get_enum(16), c.alignment);
    // Goes to another control first, so the pointer arrives at Button1 anew and its tip is placed
    // under the alignment just chosen.
    rest("Button4");
    rest("Button1", 30, 20);
    ASSERT_EQ(shown(), "A Normal Help Tip");
    RECT t, b;
    GetWindowRect(tip(), &t);
    GetWindowRect(window("Button1"), &b);
    POINT p;
    GetCursorPos(&p);
    if (c.alignment == 1) {
      // The two halves are rounded down separately, and that matters to the pixel. For a button
      // from 100 to 180 and a tip 51 wide this gives 140 - 25 = 115, while halving the difference
      // would give 114.
      EXPECT_EQ(t.left, (b.left + b.right) / 2 - (t.right - t.left) / 2);
      EXPECT_EQ(t.top, b.bottom + 5);
    } else {
      EXPECT_EQ(t.left, p.x - 2);
      // The offset follows the system's cursor height: with a cursor 32 high and the pointer at
      // 100, the tip's top is at 122.
      EXPECT_EQ(t.top, p.y + GetSystemMetrics(SM_CYCURSOR) - 10);
    }
  }
}

TEST_F(TipsFormTest, TheHandleFieldsShowTheWindowsPassedOverUnsigned) {
  // The order decides the result: the control rested on last is the current one, and the one
  // before it becomes the previous.
  rest("Button1");
  rest("Button3");
  const std::string now = std::to_string(window("Button3")), old = std::to_string(window("Button1"));
  // Makes sure the number really needs the unsigned reading. As a signed 16-bit value 32769 would
  // appear as -32767.
  EXPECT_GE(std::stoi(now), 32768);
  EXPECT_EQ(vbx("vxText1").caption(), now);
  EXPECT_EQ(vbx("vxText2").caption(), old);
}

// ---------------------------------------------------------------------------
class DialogFormTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    // In automatic mode the common dialogs are answered from a queue and recorded, so nothing
    // waits for a user. The queue and the drive state are reset before the form opens, so nothing
    // from an earlier test can reach it.
    w16_commdlg_set_auto(TRUE);
    w16_commdlg_clear();
    w16_drive_reset();
    open<demo::Tw_common_dialog>("Tw_common_dialog");
  }
  void TearDown() override {
    // The queue is emptied and automatic mode switched off before the base takes its own part
    // down.
    w16_commdlg_clear();
    w16_commdlg_set_auto(FALSE);
    FormTest::TearDown();
  }
  void tab(int t) {
    vbx("vxFold1").set_int(42, static_cast<int16_t>(t));
    w16_run_until_idle();
  }
  void press_dialogue() {
    vxtest::click(window("Button1"), 10, 10);
    w16_run_until_idle();
  }
  void type(const char* edit, const char* text) { form_->get<cl::Edit>(edit).set_text(text); }
  std::string text(const char* edit) { return form_->get<cl::Edit>(edit).text(); }
  W16CDRECORD record(int i) {
    W16CDRECORD r{};
    // An index without a record fails the test here but still returns a zeroed structure, so the
    // caller's next checks run on defined values.
    EXPECT_TRUE(w16_commdlg_record(i, &r));
    return r;
  }
  cl::Color swatch() { return vbx("r_color").get_color(2); }
  std::string last_box() {
    W16MSGBOXRECORD r{};
    return w16_msgbox_record(w16_msgbox_count() - 1, &r) ? r.text : "";
  }
};

TEST_F(DialogFormTest, TheTabsShowTheirPagesAndTheFlagsListIsFilled) {
  EXPECT_EQ(app_->cursor(), cl::Cursor::Default);
  EXPECT_EQ(boxes(), 0);
  auto& flags = form_->get<cl::ComboBox>("cmb_color");
  EXPECT_EQ(flags.item_index(), 0);
  EXPECT_EQ(flags.count(), 3);
  EXPECT_EQ(flags.item(2), "2 - Full Open");
  // Ends on page 1, which is what the loop after this one relies on when it expects the first
  // group box to stay visible for 0 and 4.
  for (int t : {2, 3, 1}) {
    SCOPED_TRACE(t);
    tab(t);
    for (int g = 1; g <= 3; ++g)
      EXPECT_EQ(form_->component("GroupBox" + std::to_string(g)).visible(), g == t) << g;
  }
  // any other tab number shows the same page and opens no dialog
  for (int t : {0, 4}) {
    SCOPED_TRACE(t);
    tab(t);
    press_dialogue();
    EXPECT_TRUE(form_->component("GroupBox1").visible());
    EXPECT_FALSE(form_->component("GroupBox2").visible());
    EXPECT_FALSE(form_->component("GroupBox3").visible());
  }
  EXPECT_EQ(w16_commdlg_count(), 0);
  EXPECT_EQ(boxes(), 0);
}

TEST_F(DialogFormTest, AChosenColourReachesTheSwatchAndStartsTheFontDialog) {
  EXPECT_EQ(swatch(), 0x800000);
  form_->get<cl::ComboBox>("cmb_color").set_item_index(2);
  // The answer has to be queued before the button is pressed, because the dialog runs and ends
  // within the press.
  w16_commdlg_queue_color(0x00FF00, nullptr);
  press_dialogue();
  ASSERT_EQ(w16_commdlg_count(), 1);
  EXPECT_EQ(record(0).kind, W16_CD_COLOR);
  // Record 0 keeps the colour the dialog was opened with, while the swatch already has the chosen
  // one, so both directions can be checked after a single press.
  EXPECT_EQ(record(0).color, 0x800000u) << "the dialog starts with the swatch's colour";
  EXPECT_TRUE(record(0).full_open);
  EXPECT_EQ(swatch(), 0x00FF00);

  tab(2);
  LOGFONT lf{};
  lf.lfHeight = -16;
  lf.lfWeight = FW_NORMAL;
  lf.lfItalic = 1;
  lf.lfUnderline = 1;
  std::strcpy(lf.lfFaceName, "Arial");
  // The size is in tenths of a point, so 120 comes back to the page as "12". Strike-out is left at
  // zero in the structure, and its check box must therefore be off.
  w16_commdlg_queue_font(&lf, 120, 0x0000FF);
  press_dialogue();
  ASSERT_EQ(w16_commdlg_count(), 2);
  EXPECT_EQ(record(1).kind, W16_CD_FONT);
  EXPECT_EQ(record(1).color, 0x00FF00u) << "the font dialog starts with the swatch's colour";
  EXPECT_EQ(record(1).font.lfWeight, FW_BOLD);
  EXPECT_STREQ(record(1).font.lfFaceName, "System");
  // what was chosen comes back to the page
  EXPECT_EQ(swatch(), 0x0000FF);
  EXPECT_EQ(text("lbl_fontname"), "Arial");
  EXPECT_EQ(text("lbl_fontsize"), "12");
  EXPECT_FALSE(vbx("chk_bold").get_bool(31));
  EXPECT_TRUE(vbx("chk_italic").get_bool(31));
  EXPECT_FALSE(vbx("chk_strike").get_bool(31));
  EXPECT_TRUE(vbx("chk_underline").get_bool(31));
  EXPECT_EQ(boxes(), 0);
}

TEST_F(DialogFormTest, ATextThatIsNoIntegerStopsBeforeTheDialogAndKeepsWhatWasWritten) {
  struct Case {
    int tab;
    const char* edit;       // the one that reads "abc"
    const char* before;     // a position edit read before it, "40", or null
    const char* dialog;
    int written, unwritten;  // a property set before the bad edit, one after it
  };
  // The numbers follow the order in which a page is read. With font_yText bad, font_xText has
  // already put 40 into property 11, while property 12 must be untouched.
  const Case cases[] = {
      {1, "color_xText", nullptr, "vxColor1", 13, 11},       {1, "color_yText", "color_xText", "vxColor1", 11, 12},
      {2, "lbl_fontsize", nullptr, "vxFont1", 16, 19},       {2, "font_xText", nullptr, "vxFont1", 19, 11},
      {2, "font_yText", "font_xText", "vxFont1", 11, 12},    {3, "file_xText", nullptr, "vxFile1", 13, 10},
      {3, "file_yText", "file_xText", "vxFile1", 10, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    tab(c.tab);
    // 77 is a marker: if it is still there after the press, the property behind the bad edit was
    // not written.
    vbx(c.dialog).set_int(c.unwritten, 77);
    // All position edits and the size get valid values first, so the one edit set to "abc"
    // afterwards is the sole reason for stopping.
    for (const char* e : {"color_xText", "color_yText", "font_xText", "font_yText", "file_xText", "file_yText"})
      type(e, "-1");
    type("lbl_fontsize", "8");
    type("lbl_fontname", "Courier");
    type("sle_title", "Title");
    form_->get<cl::ComboBox>("cmb_color").set_item_index(1);
    type(c.edit, "abc");
    if (c.before) type(c.before, "40");
    w16_msgbox_clear();
    press_dialogue();
    EXPECT_EQ(w16_commdlg_count(), 0);
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(last_box(), "'abc' is not a valid integer value");
    EXPECT_EQ(vbx(c.dialog).get_int(c.unwritten), 77);
    // Property 13 is an enumeration on vxColor1 but a string on vxFile1, so the page number has to
    // pick the right getter. The last branch is the font size, where the typed 8 must have
    // arrived.
    if (c.before) EXPECT_EQ(vbx(c.dialog).get_int(c.written), 40);
    else if (c.written == 13 && c.tab == 1) EXPECT_EQ(vbx(c.dialog).get_enum(13), 1);
    else if (c.written == 13) EXPECT_EQ(vbx(c.dialog).get_string(13), "Title");
    else if (c.written == 16) EXPECT_EQ(vbx(c.dialog).get_string(16), "Courier");
    else EXPECT_EQ(vbx(c.dialog).get_int(19), 8);
  }
  // "-1" centres
  tab(1);
  type("color_xText", "-1");
  type("color_yText", "-1");
  press_dialogue();
  // The dialog records are not cleared in this test, so a count of one also confirms that none of
  // the rounds above opened a dialog.
  ASSERT_EQ(w16_commdlg_count(), 1);
  EXPECT_EQ(vbx("vxColor1").get_int(11), -1);
  EXPECT_EQ(vbx("vxColor1").get_int(12), -1);
}

TEST_F(DialogFormTest, AFontSizeBelowSixOpensTheDialogWithTen) {
  tab(2);
  struct Case {
    const char* typed;
    int size;
  };
  // Six is the smallest size passed on as typed; 5, 4 and -3 all become 10. The replacement goes
  // to the dialog control alone, and the edit keeps its text.
  for (const Case& c : {Case{"4", 10}, Case{"5", 10}, Case{"-3", 10}, Case{"6", 6}, Case{"14", 14}}) {
    SCOPED_TRACE(c.typed);
    type("lbl_fontsize", c.typed);
    press_dialogue();  // nothing queued: cancelled
    EXPECT_EQ(vbx("vxFont1").get_int(19), c.size);
    EXPECT_EQ(text("lbl_fontsize"), c.typed) << "a cancel changes nothing";
  }
  EXPECT_EQ(w16_commdlg_count(), 5);
}

TEST_F(DialogFormTest, OpenOrSaveAndTheChosenFileComesBack) {
  tab(3);
  struct Case {
    const char* radio;
    int kind;
    const char* path;
    const char* directory;
    const char* title;
  };
  const Case cases[] = {
      {"rb_save", W16_CD_SAVE, "C:\\DATA\\REPORT.TXT", "C:\\DATA", "REPORT.TXT"},
      {"rb_open", W16_CD_OPEN, "C:\\TMP\\A.DAT", "C:\\TMP", "A.DAT"},
  };
  type("sle_title", "Pick a file");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radio);
    form_->get<cl::CheckBox>(c.radio).set_checked(true);
    // Clearing in each round makes record 0 belong to the current dialog, be it save or open.
    w16_commdlg_clear();
    w16_commdlg_queue_file(c.path);
    press_dialogue();
    ASSERT_EQ(w16_commdlg_count(), 1);
    EXPECT_EQ(record(0).kind, c.kind);
    EXPECT_STREQ(record(0).title, "Pick a file");
    EXPECT_EQ(text("sle_directory"), c.directory);
    EXPECT_EQ(text("sle_file"), c.title);
  }
}

TEST_F(DialogFormTest, ACancelOrAFailedDialogChangesNothing) {
  struct Case {
    int tab;
    bool fail;
  };
  for (const Case& c : {Case{1, false}, Case{1, true}, Case{2, true}, Case{3, false}, Case{3, true}}) {
    // Combines page and outcome in one number for the failure message: 31 is page 3 with a failed
    // dialog.
    SCOPED_TRACE(c.tab * 10 + c.fail);
    tab(c.tab);
    w16_commdlg_clear();
    if (c.fail) w16_commdlg_queue_error(CDERR_INITIALIZATION);
    else w16_commdlg_queue_cancel();
    press_dialogue();
    EXPECT_EQ(w16_commdlg_count(), 1);
    // These are the form's starting values. They are checked in full after each round, whichever
    // page was used, so a result written to the wrong page is noticed too.
    EXPECT_EQ(swatch(), 0x800000);
    EXPECT_EQ(text("lbl_fontname"), "System");
    EXPECT_EQ(text("lbl_fontsize"), "10");
    EXPECT_TRUE(vbx("chk_bold").get_bool(31));
    EXPECT_EQ(text("sle_directory"), "");
    EXPECT_EQ(text("sle_file"), "");
  }
}

}  // namespace
