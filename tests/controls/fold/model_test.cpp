// The model: start values, the list strings, the property rules, the minimum
// size and the band that a tab change repaints.
#include "fixture.h"

namespace fold_test {
namespace {

using GetSequence = int16_t (*)(HCTL, int16_t, WORD);

// Pins the values a new folder starts with, then the model it is registered under: flags,
// defaults, event order and property numbers.
TEST_F(FoldTest, StartValuesAndModel) {
  const FoldData* d = data();
  EXPECT_EQ(d->levels, 1);
  EXPECT_EQ(d->levelOffset, 20);
  EXPECT_EQ(d->amount, 2);
  EXPECT_EQ(d->tabWidth, 30);
  EXPECT_EQ(d->tabHeight, 30);
  EXPECT_EQ(d->selectedTab, 1);
  EXPECT_EQ(d->reportedTab, 1);
  EXPECT_EQ(d->tabBorder, 1);
  EXPECT_EQ(d->selFontBold, 1);
  // The unary plus passes a copy of the colour, so EXPECT_EQ, which takes its arguments by
  // reference, does not bind to the struct field itself.
  EXPECT_EQ(+d->backColor, 0x00FFFFFFu);
  EXPECT_EQ(+d->tabColor, 0x00C0C0C0u);
  EXPECT_EQ(+d->unTabColor, 0x00C0C0C0u);
  EXPECT_EQ(+d->customColor[4], 0x00FFFFFFu);
  EXPECT_EQ(+d->disableColor, 0x00808080u);
  EXPECT_EQ(d->picCols, 1);
  EXPECT_EQ(d->picRows, 1);
  EXPECT_EQ(get_text(FP_CAPTION), "vxFold");
  EXPECT_EQ(get(FP_SELECTEDTAB), 1);

  const CONTROLMODEL* m = vbx::find_model("vxFOLD");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->flags, 0x2Bu);
  EXPECT_EQ(m->classStyle, 3);
  EXPECT_EQ(m->windowStyle, 0u);
  EXPECT_STREQ(m->defaultName, "vxFold");
  EXPECT_EQ(m->defaultProperty, FP_SELECTEDTAB);
  EXPECT_EQ(m->valueProperty, FP_SELECTEDTAB);
  EXPECT_EQ(m->defaultEvent, FE_TABCHANGE);
  std::vector<std::string> ev = vbx::events(m);
  // A wrong count stops the test here, because ev[6] below would read past the end of a shorter
  // list.
  ASSERT_EQ(ev.size(), 7u);
  EXPECT_EQ(ev[FE_TABCHANGE], "TabChange");
  EXPECT_EQ(ev[6], "LostFocus");
  // Two Integer parameters, each a far pointer of two words.
  const EVENTDESC* tabChange = m->events[FE_TABCHANGE];
  EXPECT_EQ(tabChange->paramCount, 2);
  EXPECT_EQ(tabChange->paramWords, 4);
  EXPECT_STREQ(tabChange->paramText, "nNewTab as Integer, nOldTab as Integer");
  // Host programs address the properties by number.
  const std::pair<const char*, int> names[] = {{"BackColor", 2},      {"Caption", 23},      {"(About)", 24},
                                               {"Picture", 34},       {"SelectedTab", 42},  {"Amount", 48},
                                               {"DisableSequence", 59}, {"TextAngle", 61}};
  for (auto [name, number] : names) EXPECT_EQ(vbx::property_number(fold_, name), number) << name;
  const std::pair<int, DWORD> flags[] = {{FP_BACKCOLOR, 0x12605},    {FP_CAPTION, 0x12601},  {FP_PICTURE, 0x1A60C},
                                         {FP_PICCOLS, 0x12602},      {FP_FIXEDSIZE, 0x12604}, {FP_SELECTEDTAB, 0x12402},
                                         {FP_TEXTANGLE, 0x12606}};
  // The model's property table is indexed by the same numbers that set and get take.
  for (auto [p, f] : flags) EXPECT_EQ(m->properties[p]->flags, f) << "property " << p;
  const std::pair<int, int> enumMax[] = {{FP_PICPOSITION, 4}, {FP_TABSIDE, 3}, {FP_TABBORDER, 1}, {FP_TEXTANGLE, 3}};
  for (auto [p, max] : enumMax) EXPECT_EQ(m->properties[p]->enumMax, max) << "property " << p;
}

// Calls the exported parser directly on each list string. Entries count from 1, and 0 stands for
// no entry.
TEST_F(FoldTest, SequenceEntries) {
  auto seq = reinterpret_cast<GetSequence>(entry("GETSEQUENCE"));
  ASSERT_NE(seq, nullptr);
  // Blanks are skipped, any other character spoils its field, missing fields read 0.
  set_text(FP_BACKSEQUENCE, "3,,x1, 5");
  // Entry 1 is "3", entry 2 is empty, entry 3 is spoiled by the "x" although a digit follows, and
  // entry 4 is " 5" without its blank. Entry 0 and those past the end read 0.
  const int16_t want[] = {0, 3, 0, 0, 5, 0, 0};
  for (int16_t n = 0; n <= 6; ++n) EXPECT_EQ(seq(fold_, n, SEQ_BACK), want[n]) << "entry " << n;
  EXPECT_EQ(seq(fold_, -1, SEQ_BACK), 0);
  set_text(FP_TEXTSEQUENCE, "1 2;7");
  // The blank inside "1 2" is dropped and the digits join to 12. The semicolon separates fields
  // just as a comma does.
  EXPECT_EQ(seq(fold_, 1, SEQ_TEXT), 12);
  EXPECT_EQ(seq(fold_, 2, SEQ_TEXT), 7);
  set_text(FP_DISABLESEQUENCE, "0,1");
  EXPECT_EQ(seq(fold_, 2, SEQ_DISABLE), 1);
  set_text(FP_PICSEQUENCE, "4");
  EXPECT_EQ(seq(fold_, 1, 2), 4);
  EXPECT_EQ(seq(fold_, 1, 9), 4);  // any other selector reads PicSequence
  // BackSequence still has its first list: setting the other three strings left it alone.
  EXPECT_EQ(seq(fold_, 1, SEQ_BACK), 3);

  // Only the first 127 characters count: 63 fields "1," fill 126, then "45,6".
  std::string longList;
  for (int i = 0; i < 63; ++i) longList += "1,";
  set_text(FP_BACKSEQUENCE, longList + "45,6");
  EXPECT_EQ(seq(fold_, 63, SEQ_BACK), 1);
  // Character 127 is the "4" of "45", so field 64 ends there and the "6" is never reached.
  EXPECT_EQ(seq(fold_, 64, SEQ_BACK), 4);  // cut after its first digit
  EXPECT_EQ(seq(fold_, 65, SEQ_BACK), 0);
  EXPECT_EQ(seq(0, 1, SEQ_BACK), 0);  // no control
}

// Each events() call returns what was recorded and empties the record, so every check sees only
// the changes since the one before it.
TEST_F(FoldTest, SelectedTabSetter) {
  set(FP_AMOUNT, 4);
  set(FP_SELECTEDTAB, 1);  // unchanged: nothing fires
  EXPECT_TRUE(events().empty());
  set(FP_SELECTEDTAB, 2);
  EXPECT_EQ(events(), (std::vector<std::string>{"TabChange(2,1)"}));
  set(FP_SELECTEDTAB, -3);
  EXPECT_EQ(get(FP_SELECTEDTAB), 0);
  EXPECT_EQ(events(), (std::vector<std::string>{"TabChange(0,2)"}));
  set(FP_SELECTEDTAB, -3);  // differs from 0, stores 0 again
  // The new value is compared before it is raised to 0: -3 is not 0, so the change goes through
  // and reports 0 as both new and old tab.
  EXPECT_EQ(events(), (std::vector<std::string>{"TabChange(0,0)"}));
  set(FP_SELECTEDTAB, 9);   // no upper bound
  EXPECT_EQ(get(FP_SELECTEDTAB), 9);
  events();

  // The handler sees the new value and cannot change what was reported.
  int64_t seen = -1;
  std::string pair;
  // Runs inside the set call below. handle_event calls it before it records the event, so what it
  // writes to the parameters comes ahead of the recording.
  on_event = [&](vbx::Event& ev) {
    if (ev.name != "TabChange") return;
    // Reading the property here shows that the new tab is stored before the event fires.
    seen = get(FP_SELECTEDTAB);
    pair = std::to_string(*ev.params[0].integer) + "," + std::to_string(*ev.params[1].integer);
    *ev.params[0].integer = 77;
    *ev.params[1].integer = 77;
  };
  set(FP_SELECTEDTAB, 3);
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(pair, "3,9");
  EXPECT_EQ(data()->selectedTab, 3);
  EXPECT_EQ(data()->reportedTab, 3);
  // The handler holds references to locals of this test and would overwrite the next event's
  // parameters too, so it goes before the next change.
  on_event = nullptr;
  // Drops the event recorded after the handler had written 77 into its parameters.
  events();
  set(FP_SELECTEDTAB, 4);
  // The old tab is 3, not 77, so the handler's writes did not reach the control's state.
  EXPECT_EQ(events(), (std::vector<std::string>{"TabChange(4,3)"}));
}

// Out of range numbers are adjusted, not refused, and Levels and Amount are tied together: there
// are at least as many tabs as levels.
TEST_F(FoldTest, NumberClamps) {
  set(FP_LEVELS, 4);
  // Amount started at 2 and is pulled up to 4 by the new Levels.
  EXPECT_EQ(get(FP_AMOUNT), 4);
  set(FP_AMOUNT, 1);
  EXPECT_EQ(get(FP_AMOUNT), 4);
  set(FP_LEVELS, 0);
  EXPECT_EQ(get(FP_LEVELS), 1);
  // Lowering Levels does not bring Amount down again.
  EXPECT_EQ(get(FP_AMOUNT), 4);
  const std::pair<int, int> sizes[] = {{10, 10}, {11, 11}, {9, 10}, {-5, 10}};
  for (auto [v, want] : sizes) {
    set(FP_TABHEIGHT, v);
    set(FP_TABWIDTH, v);
    EXPECT_EQ(get(FP_TABHEIGHT), want) << v;
    EXPECT_EQ(get(FP_TABWIDTH), want) << v;
  }
  set(FP_PICCOLS, 0);
  set(FP_PICROWS, -2);
  EXPECT_EQ(get(FP_PICCOLS), 1);
  EXPECT_EQ(get(FP_PICROWS), 1);
}

TEST_F(FoldTest, PictureGrid) {
  HPIC pic = vbx::load_picture(write_bmp(100, 40, [](int, int) { return RGB(1, 2, 3); }), nullptr);
  ASSERT_NE(pic, 0);
  set(FP_PICTURE, pic);
  set(FP_PICCOLS, 3);
  set(FP_PICROWS, 2);
  EXPECT_EQ(data()->bitmapWidth, 100);
  EXPECT_EQ(data()->bitmapHeight, 40);
  // Whole division: 100 / 3 gives 33 and leaves one column of the bitmap over, while 40 / 2 gives
  // 20.
  EXPECT_EQ(data()->cellWidth, 33);
  EXPECT_EQ(data()->cellHeight, 20);
  set(FP_PICTURE, 0);
  EXPECT_EQ(data()->cellWidth, 0);
  vbx::free_picture(pic);

  HPIC icon = vbx::picture_from_resource(GetModuleHandle("VXFOLD.VBX"), "MAIN", true);
  ASSERT_NE(icon, 0);
  vbx::Status st = try_set(FP_PICTURE, icon);
  EXPECT_EQ(st.error, 32000);
  EXPECT_EQ(st.text, "Picture format not supported.");
  // The property was emptied above, and the refused icon leaves it so.
  EXPECT_EQ(data()->picture, 0);
  vbx::free_picture(icon);
}

TEST_F(FoldTest, AboutAndCaptionTexts) {
  EXPECT_EQ(vbx::property_text(fold_, FP_ABOUT), "Click on '...' for the About box");
  // Caption holds "vxFold" at this point, so this call does not return the property's value,
  // unlike get_text.
  EXPECT_EQ(vbx::property_text(fold_, FP_CAPTION), "");
}

TEST_F(FoldTest, StringsAndPictureReleasedWithTheControl) {
  // Counted before the second folder exists, so its default caption and all its other strings fall
  // within the difference.
  const size_t strings = vbx::counts().strings;
  HCTL c = make(220, 10, 100, 100, "g");
  set_text(FP_CAPTION, "a;b", c);
  set_text(FP_BACKSEQUENCE, "1", c);
  set_text(FP_TEXTSEQUENCE, "1", c);
  set_text(FP_PICSEQUENCE, "1", c);
  set_text(FP_DISABLESEQUENCE, "0", c);
  set_text(FP_CAPTION, "c;d", c);  // replaced, the old one freed
  // One string for each of the five properties. The default caption and "a;b" no longer count.
  EXPECT_EQ(vbx::counts().strings, strings + 5);
  HPIC pic = vbx::load_picture(write_bmp(8, 8, [](int, int) { return RGB(0, 0, 0); }), nullptr);
  set(FP_PICTURE, pic, c);
  const int refs = vbx::picture_refs(pic);
  ASSERT_TRUE(vbx::destroy_control(c));
  EXPECT_EQ(vbx::counts().strings, strings);
  // The control gives back only its own reference. The one from load_picture is the test's to
  // free.
  EXPECT_EQ(vbx::picture_refs(pic), refs - 1);
  vbx::free_picture(pic);
}

TEST_F(FoldTest, KeptAtLeastFiftyByFifty) {
  HCTL c = make(40, 60, 30, 20, "small");
  RECT rc;
  GetWindowRect(hwnd(c), &rc);
  POINT origin = {rc.left, rc.top};
  // GetWindowRect gives screen coordinates, but the position was given relative to the form.
  ScreenToClient(form_, &origin);
  EXPECT_EQ(origin.x, 40);
  EXPECT_EQ(origin.y, 60);
  // 30 by 20 grows to 50 by 50 with the top left corner staying in place.
  EXPECT_EQ(rc.right - rc.left, 50);
  EXPECT_EQ(rc.bottom - rc.top, 50);
  MoveWindow(hwnd(c), 40, 60, 80, 10, TRUE);
  GetWindowRect(hwnd(c), &rc);
  // Each direction is held to the minimum by itself: the width of 80 stands while the height of 10
  // becomes 50.
  EXPECT_EQ(rc.right - rc.left, 80);
  EXPECT_EQ(rc.bottom - rc.top, 50);
}

TEST_F(FoldTest, TabChangesRepaintTheTabBand) {
  HCTL c = make(220, 10, 120, 200, "g");
  set(FP_LEVELS, 2, c);
  struct Case {
    int side;
    RECT band;
  };
  // Depth 30 x 2 + 3 = 63 for top and bottom tabs, TabWidth 30 x 2 + 3 for side tabs.
  const Case cases[] = {{0, {0, 0, 120, 63}}, {1, {0, 137, 120, 200}}, {2, {0, 0, 63, 200}}, {3, {57, 0, 120, 200}}};
  for (const Case& k : cases) {
    set(FP_TABSIDE, k.side, c);
    // Lets the repaint caused by the TabSide change finish first, or its area would add to the
    // update rectangle measured below.
    idle();
    set(FP_TEXTCOLOR, RGB(1, 1, 1), c);  // repaints the tab band only
    RECT rc{};
    GetUpdateRect(hwnd(c), &rc, FALSE);
    EXPECT_EQ(rc.left, k.band.left) << k.side;
    EXPECT_EQ(rc.top, k.band.top) << k.side;
    EXPECT_EQ(rc.right, k.band.right) << k.side;
    EXPECT_EQ(rc.bottom, k.band.bottom) << k.side;
  }
}

// The exported routines can be called with any handle, so each gets a zero or made-up one and must
// return without effect.
TEST_F(FoldTest, ExportsRefuseBadArguments) {
  auto check_tabs = reinterpret_cast<int16_t (*)(HCTL, const RECT*, int16_t, LPARAM)>(entry("CHECKTABS"));
  auto tab_text = reinterpret_cast<int16_t (*)(HCTL, HDC, int16_t, BOOL, const RECT*)>(entry("TABTEXT"));
  auto paint = reinterpret_cast<void (*)(HWND, HCTL, HDC)>(entry("PAINTCTRL"));
  auto check_size = reinterpret_cast<void (*)(HWND)>(entry("CHECKSIZE"));
  auto invalidate = reinterpret_cast<void (*)(HWND, HCTL)>(entry("INVALIDATETABS"));
  auto recalc = reinterpret_cast<void (*)(HCTL)>(entry("RECALCPICTURE"));
  ASSERT_TRUE(check_tabs && tab_text && paint && check_size && invalidate && recalc);
  const RECT rc = {0, 30, 100, 100};
  HDC dc = GetDC(hwnd());
  // With good arguments this point lies on tab 1, in the 30 rows above the card, so the 0 comes
  // from the missing control.
  EXPECT_EQ(check_tabs(0, &rc, 1, MAKELONG(10, 10)), 0);
  EXPECT_EQ(check_tabs(fold_, nullptr, 1, MAKELONG(10, 10)), 0);
  EXPECT_EQ(tab_text(0x7FFF1234, dc, 1, TRUE, &rc), 0);
  EXPECT_EQ(tab_text(fold_, 0, 1, TRUE, &rc), 0);
  // These routines return nothing to compare. The test is that they come back, and that the folder
  // is unchanged at the end.
  paint(hwnd(), 0, dc);
  paint(0x4321, fold_, dc);
  check_size(0x4321);
  invalidate(0x4321, fold_);
  invalidate(hwnd(), 0);
  recalc(0);
  ReleaseDC(hwnd(), dc);
  EXPECT_EQ(get(FP_SELECTEDTAB), 1);  // nothing else disturbed
  EXPECT_TRUE(events().empty());
}

}  // namespace
}  // namespace fold_test
