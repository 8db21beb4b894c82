// The model: start values, property rules, the column-width parser and the layout.
#include <vector>

#include "fixture.h"

namespace list_test {
namespace {

// Sets properties through the host, then reads the ListData behind the control to see what each
// setter parsed, clamped or laid out. Layout values are derived: font, picture cells, TextPosition
// and HeightOffset give the row height, and the client height less the borders and a horizontal
// bar gives the visible rows. The table tests reuse one list for their cases, so a case also shows
// that values left by the previous one are replaced. This helper copies the first n column widths,
// so that a failed comparison prints whole lists.
std::vector<int> widths(const ListData* d, int n) { return std::vector<int>(d->widths, d->widths + n); }

TEST_F(ListTest, StartValues) {
  ListData* d = data();
  // The unary plus passes a copy of the field's value, because EXPECT_EQ takes its arguments by
  // reference.
  EXPECT_EQ(+d->selected, -1);
  EXPECT_EQ(d->columns, 1);
  EXPECT_EQ(d->picCols, 1);
  EXPECT_EQ(d->picRows, 1);
  EXPECT_EQ(+d->shadowColor, 0x00808080u);
  EXPECT_EQ(+d->selBackColor, 0x00808080u);
  EXPECT_EQ(+d->gridLineColor, 0x00C0C0C0u);
  EXPECT_EQ(d->borderTop + d->borderBottom + d->borderLeft + d->borderRight, 4);
  EXPECT_EQ(widths(d, 3), (std::vector<int>{15, 15, 15}));
  EXPECT_EQ(get_text(LP_COLUMNWIDTHS), "15");
  EXPECT_EQ(get(LP_BACKCOLOR), 0x00FFFFFF);
  EXPECT_EQ(get(LP_FORECOLOR), 0);
  EXPECT_EQ(get(LP_SELECTED), -1);
  // The model's names and numbers bind host programs.
  const CONTROLMODEL* m = vbx::find_model("vxLIST");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->flags, 0x33u);
  EXPECT_EQ(m->windowStyle, 0x42000000u);
  EXPECT_EQ(m->defaultProperty, LP_PICCOLS);
  std::vector<std::string> ev = vbx::events(m);
  // Stops the test on a wrong count, since the event numbers index this vector next.
  ASSERT_EQ(ev.size(), 14u);
  EXPECT_EQ(ev[LE_GETTEXT], "GetText");
  EXPECT_EQ(ev[LE_CHANGE], "Change");
  EXPECT_EQ(vbx::property_number(list_, "LoadText"), LP_LOADTEXT);
  EXPECT_EQ(vbx::property_number(list_, "(About)"), LP_ABOUT);
  // PROPF_STOREDATA on every own property but those that only the control
  // stores or nobody stores; the string properties carry it too.
  for (int p = LP_BORDERTYPE; p < LP_COUNT; ++p) {
    bool controlOnly = p == LP_PICCOLS || p == LP_PICROWS || p == LP_ABOUT || p == LP_LISTCOUNT ||
                       p == LP_RANGE || p == LP_UPDATELIST;
    EXPECT_EQ((m->properties[p]->flags & PROPF_STOREDATA) != 0, !controlOnly) << "property " << p;
  }
}

// A separator closes an entry and an empty one counts as 0, while a letter stores an entry of 15
// by itself: in "20;abc;30" the three letters give 15, 15, 15, the separator after them gives 0,
// then comes 30. Values are capped at 4096, and entries past the end of the text read 15.
TEST_F(ListTest, ColumnWidthsParsing) {
  struct Case {
    std::string text;
    std::vector<int> want;  // the first entries
  };
  // 509 blanks and "25" make exactly 511 characters. With one blank more the reading ends after
  // the "2", and that last value of 2 is raised to 15.
  const std::string blanks509(509, ' ');
  const Case cases[] = {
      {"100;70", {100, 70, 15, 15}},
      {"", {15, 15, 15}},
      {"20;abc;30", {20, 15, 15, 15, 0, 30, 15}},
      {"0;50", {0, 50, 15}},
      {"5;10", {5, 15, 15}},          // only the last entry is raised to 15
      {"5;16", {5, 16, 15}},
      {"60,,40", {60, 0, 40}},        // both separators, an empty entry in between
      {"1 0; 2 5", {10, 25, 15}},     // blanks are skipped
      {"12x34;7", {15, 34, 15, 15}},  // digits before a letter are dropped
      {"5000;4097;4096", {4096, 4096, 4096}},
      {"99999999;20", {4096, 20}},    // a long digit run never wraps negative
      {blanks509 + "25", {25, 15}},   // 511 characters are read...
      {blanks509 + " 25", {15, 15}},  // ...the 512th is not
  };
  for (const Case& c : cases) {
    set_text(LP_COLUMNWIDTHS, c.text);
    EXPECT_EQ(widths(data(), static_cast<int>(c.want.size())), c.want) << '"' << c.text << '"';
    // The property keeps the text as it was set, even where the parser cut, capped or replaced
    // values.
    EXPECT_EQ(get_text(LP_COLUMNWIDTHS), c.text);
  }
}

// The text is 305 characters long, well under the 511 that are read, so it is the limit of 100
// entries that ends the walk. The second text puts 77 in entry 99, the last one that is still
// parsed.
TEST_F(ListTest, ColumnWidthsOverflowEntry) {
  std::string text;
  for (int k = 0; k < 100; ++k) text += "30;";
  text += "77;88";
  set_text(LP_COLUMNWIDTHS, text);
  ListData* d = data();
  EXPECT_EQ(d->widths[0], 30);
  EXPECT_EQ(d->widths[99], 30);
  EXPECT_EQ(d->widths[100], 15);  // the walk stops at 100 entries; the last value (0) becomes 15
  std::string ninetyNine;
  for (int k = 0; k < 99; ++k) ninetyNine += "30;";
  set_text(LP_COLUMNWIDTHS, ninetyNine + "77");
  EXPECT_EQ(data()->widths[99], 77);
}

TEST_F(ListTest, ClampingSetters) {
  set(LP_LISTCOUNT, 40000);
  // ListCount wraps to 16 bits instead of being clamped: 40000 - 65536 = -25536.
  EXPECT_EQ(get(LP_LISTCOUNT), -25536);
  set(LP_LISTCOUNT, 32767);
  EXPECT_EQ(get(LP_LISTCOUNT), 32767);
  for (int v : {0, -5}) {
    set(LP_COLUMNS, v);
    EXPECT_EQ(get(LP_COLUMNS), 1);
    set(LP_PICCOLS, v);
    EXPECT_EQ(get(LP_PICCOLS), 1);
    set(LP_PICROWS, v);
    EXPECT_EQ(get(LP_PICROWS), 1);
  }
  set(LP_COLUMNS, 250);  // no upper bound when stored
  EXPECT_EQ(get(LP_COLUMNS), 250);
  // Range stores nothing when set.
  set(LP_RANGE, 1234);
  EXPECT_EQ(get(LP_RANGE), 0);
}

TEST_F(ListTest, BorderWidths) {
  struct Case {
    int type, top, bottom, right, left;
  };
  const Case cases[] = {{4, 1, 3, 3, 1}, {5, 2, 1, 2, 2}, {1, 1, 1, 1, 1}, {2, 1, 1, 1, 1}, {3, 1, 1, 1, 1}};
  for (const Case& c : cases) {
    set(LP_BORDERTYPE, c.type);
    ListData* d = data();
    EXPECT_EQ((std::vector<int>{d->borderTop, d->borderBottom, d->borderRight, d->borderLeft}),
              (std::vector<int>{c.top, c.bottom, c.right, c.left}))
        << "BorderType " << c.type;
  }
}

// Without a picture a row is 16 + 4 = 20 high with the text beside the cell, 16 + 7 = 23 with it
// above or below, and 4 for pictures only. HeightOffset is added to that: 16 + 5 + 4 = 25. Rows
// are whole ones within the 200 pixels between the borders, so 200 / 23 gives 8, and a horizontal
// bar 17 high leaves (200 - 17) / 20 = 9.
TEST_F(ListTest, RowLayout) {
  // System font: text height 16. Client 200 by 202, borders 1.
  struct Case {
    int textPosition, heightOffset, hscroll, rowHeight, rows;
  };
  const int hs = GetSystemMetrics(SM_CYHSCROLL);
  const Case cases[] = {
      {0, 0, 0, 20, 10}, {1, 0, 0, 20, 10}, {2, 0, 0, 23, 8},          {3, 0, 0, 23, 8},
      {4, 0, 0, 4, 50},  {0, 5, 0, 25, 8},  {0, 0, 1, 20, (200 - hs) / 20},
  };
  for (const Case& c : cases) {
    set(LP_TEXTPOSITION, c.textPosition);
    set(LP_HEIGHTOFFSET, c.heightOffset);
    set(LP_HSCROLL, c.hscroll);
    ListData* d = data();
    EXPECT_EQ(d->textHeight, 16);
    EXPECT_EQ(d->rowHeight, c.rowHeight) << "TextPosition " << c.textPosition;
    EXPECT_EQ(d->visibleRows, c.rows) << "TextPosition " << c.textPosition;
  }
}

TEST_F(ListTest, PictureCellsEnterTheRowHeight) {
  std::string error;
  HPIC p = vbx::load_picture(write_bmp(60, 40, [](int, int) { return RGB(255, 0, 0); }), &error);
  ASSERT_NE(p, 0) << error;
  set(LP_PICTURE, p);
  // Gives up the test's own handle at once; the cell sizes checked below are still worked out from
  // the picture that the control holds.
  vbx::free_picture(p);
  EXPECT_EQ(data()->cellWidth, 60);
  // A single cell takes the whole 60 by 40 bitmap, so the row is 40 + 4. After the split into 6 by
  // 4 cells the taller of text and cell counts, 16 + 4.
  EXPECT_EQ(data()->rowHeight, 44);
  set(LP_PICCOLS, 6);
  set(LP_PICROWS, 4);
  EXPECT_EQ(data()->cellWidth, 10);
  EXPECT_EQ(data()->cellHeight, 10);
  EXPECT_EQ(data()->rowHeight, 20);  // the text is taller than a cell
  set(LP_TEXTPOSITION, 2);
  // With text and picture stacked, both heights add up instead of the taller one counting.
  EXPECT_EQ(data()->rowHeight, 16 + 10 + 7);
  set(LP_PICTURE, 0);
  EXPECT_EQ(data()->cellWidth, 0);
}

TEST_F(ListTest, PictureCheckRefusesIcons) {
  HPIC icon = vbx::picture_from_resource(GetModuleHandle("VXLIST.VBX"), "MAIN", true);
  ASSERT_NE(icon, 0);
  // try_set hands back the error, so the refusal can be checked along with the picture field
  // staying 0.
  vbx::Status st = try_set(LP_PICTURE, icon);
  EXPECT_EQ(st.error, 32000);
  EXPECT_EQ(st.text, "Picture format not supported.");
  EXPECT_EQ(data()->picture, 0);
  vbx::free_picture(icon);
}

// The row height divides the client height, so 0 must not reach that division, and 16 - 30 + 4 =
// -10 must not yield a negative row count.
TEST_F(ListTest, NonPositiveRowHeightShowsNothing) {
  set(LP_LISTCOUNT, 50);
  set(LP_HEIGHTOFFSET, -20);  // 16 - 20 + 4 = 0
  EXPECT_EQ(data()->rowHeight, 0);
  EXPECT_EQ(data()->visibleRows, 0);
  set(LP_HEIGHTOFFSET, -30);
  EXPECT_LT(data()->rowHeight, 0);
  EXPECT_EQ(data()->visibleRows, 0);
  // Without this flag GetText is not recorded and the loop at the end would pass whatever
  // happened. Other events are allowed there.
  keep_gettext = true;
  repaint();
  click(20, 30);
  key(VK_NEXT);
  vscroll(SB_PAGEDOWN);
  for (const std::string& e : events()) EXPECT_EQ(e.rfind("GetText", 0), std::string::npos) << e;
}

TEST_F(ListTest, UpdateList) {
  set(LP_LISTCOUNT, 100);
  ASSERT_EQ(data()->visibleRows, 10);
  struct Case {
    int listCount, selected, top;
  };
  // The top item becomes Selected, limited to ListCount less the visible rows and to 0: 95 gives
  // 100 - 10 = 90, and a list of 5 stays at 0.
  const Case cases[] = {{100, 50, 50}, {100, 95, 90}, {100, -1, 0}, {5, 3, 0}};
  for (const Case& c : cases) {
    set(LP_LISTCOUNT, c.listCount);
    set(LP_SELECTED, c.selected);
    set(LP_UPDATELIST, 1);
    EXPECT_EQ(+data()->topItem, c.top) << "Selected " << c.selected;
    EXPECT_EQ(GetScrollPos(data()->vbar, SB_CTL), c.listCount > 10 ? c.top : 0);
  }
  set(LP_SELECTED, 20);
  set(LP_UPDATELIST, 2);  // only 1 moves the top item
  EXPECT_EQ(+data()->topItem, 0);
}

// The requested 10 by 10 is enlarged to a vertical bar's width plus 10, by 40.
TEST_F(ListTest, MinimumSize) {
  HCTL small = make(250, 10, 10, 10, "small");
  RECT r;
  GetClientRect(hwnd(small), &r);
  EXPECT_EQ(r.right, GetSystemMetrics(SM_CXVSCROLL) + 10);
  EXPECT_EQ(r.bottom, 40);
}

TEST_F(ListTest, FontAndAbout) {
  HFONT font = CreateFont(30, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  ASSERT_NE(font, 0);
  HDC dc = GetDC(hwnd());
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  // The font must leave the DC before the DC is released, and the control before DeleteObject
  // below.
  SelectObject(dc, old);
  ReleaseDC(hwnd(), dc);
  SendMessage(hwnd(), WM_SETFONT, font, 0);  // no redraw: no layout
  EXPECT_EQ(data()->textHeight, 16);
  EXPECT_EQ(static_cast<HFONT>(SendMessage(hwnd(), WM_GETFONT, 0, 0)), font);
  SendMessage(hwnd(), WM_SETFONT, font, 1);
  EXPECT_EQ(data()->textHeight, tm.tmHeight);
  EXPECT_EQ(data()->rowHeight, tm.tmHeight + 4);
  SendMessage(hwnd(), WM_SETFONT, 0, 1);
  DeleteObject(font);
  EXPECT_EQ(data()->textHeight, 16);
  EXPECT_EQ(vbx::property_text(list_, LP_ABOUT), "Click on '...' for the About box");
  // StartValues gets "15" from get_text for the same unset property, so the two calls are not
  // interchangeable.
  EXPECT_EQ(vbx::property_text(list_, LP_COLUMNWIDTHS), "");
}

TEST_F(ListTest, StringsAreReleased) {
  // Counted before the control exists, so strings made during its creation must be gone as well as
  // the two set here.
  size_t before = vbx::counts().strings;
  HCTL c = make(220, 10, 100, 100, "second");
  set_text(LP_COLUMNWIDTHS, "10;20", c);
  set_text(LP_LOADTEXT, "row", c);
  vbx::destroy_control(c);
  EXPECT_EQ(vbx::counts().strings, before);
}

}  // namespace
}  // namespace list_test
