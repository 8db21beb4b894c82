// Layout (row height, last row, scroll range) and the painted pixels.
#include <vxtest/files.h>

#include <algorithm>

#include "fixture.h"

namespace tree_test {
namespace {

constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr COLORREF kBlack = 0x00000000;
constexpr COLORREF kSelBack = 0x00800000;
constexpr COLORREF kGrey = 0x00808080;
constexpr COLORREF kYellow = 0x0000FFFF;

// A 24-bit BMP whose left half is `left` and right half `right`.
std::string write_bmp(int w, int h, COLORREF left, COLORREF right) {
  return vxtest::write_bmp(w, h, [=](int x, int) { return x < w / 2 ? left : right; });
}

using LayoutTest = TreeTest;

TEST_F(LayoutTest, RowHeightFromTheSystemFontAndPictures) {
  TreeData* d = data();
  SendMessage(hwnd(), WM_SIZE, 0, MAKELPARAM(200, 200));
  idle();
  d = data();
  EXPECT_EQ(d->rowHeight, 19);  // 16-pixel system font + 3
  EXPECT_EQ(d->lastRow, 10);    // 198 / 19 = 10 rows and 8 pixels: an eleventh, partial row
  set(TP_HEIGHTOFFSET, 1);
  EXPECT_EQ(data()->rowHeight, 20);
  set(TP_MULTILINE, 1);
  EXPECT_EQ(data()->rowHeight, 36);
  set(TP_MULTILINE, 0);
  set(TP_HEIGHTOFFSET, 0);
  // A picture cell taller than the text sets the height.
  vbx::Value pic;
  std::string error;
  HPIC p = vbx::load_picture(write_bmp(20, 30, 0x0000FF, 0xFF0000), &error);
  ASSERT_NE(p, 0) << error;
  set(TP_PICTURE, p);
  vbx::free_picture(p);
  d = data();
  EXPECT_EQ(d->picWidth, 20);
  EXPECT_EQ(d->cellHeight, 30);
  EXPECT_EQ(d->rowHeight, 33);
  set(TP_PICROWS, 2);
  EXPECT_EQ(data()->cellHeight, 15);
  EXPECT_EQ(data()->rowHeight, 19);
}

TEST_F(LayoutTest, LastRowIndexFromTheAvailableHeight) {
  struct Case {
    int height, last;
  };
  // 20-pixel rows (HeightOffset 1), borders 1 and 1.
  const Case cases[] = {{102, 4}, {106, 4}, {107, 5}, {6, -1}};
  for (const Case& c : cases) {
    HCTL t = make(220, 10, 100, c.height, ("t" + std::to_string(c.height)).c_str());
    set(TP_HEIGHTOFFSET, 1, t);
    EXPECT_EQ(data(t)->lastRow, c.last) << "height " << c.height;
  }
}

TEST_F(LayoutTest, NoRowHeightDividesNothing) {
  add({"a", "b"});
  set(TP_HEIGHTOFFSET, -100);
  EXPECT_LE(data()->rowHeight, 0);
  EXPECT_EQ(data()->lastRow, -1);
  idle();
  click(50, 5);
  key(VK_DOWN);
  set(TP_NODEDRAGOVER, 5);
  EXPECT_EQ(data()->rows[0], -1);
  EXPECT_EQ(data()->selected, -1);
}

TEST_F(LayoutTest, ScrollRangeAndScrollBar) {
  std::vector<std::string> t(20, "n");
  add(t);
  idle();
  TreeData* d = data();
  EXPECT_EQ(d->scrollMax, 10);  // 20 displayed - last row 10
  EXPECT_TRUE(IsWindowVisible(d->scrollBar));
  int lo = -1, hi = -1;
  GetScrollRange(d->scrollBar, SB_CTL, &lo, &hi);
  EXPECT_EQ(hi, 10);
  RECT r;
  GetWindowRect(d->scrollBar, &r);
  POINT o = {0, 0};
  ClientToScreen(hwnd(), &o);
  EXPECT_EQ(r.right - o.x, 200);  // client right - 1 - 1 + 2
  EXPECT_EQ(r.top - o.y, 0);
  EXPECT_EQ(r.bottom - o.y, 200);
  set(TP_CLEARNODES, 1);
  idle();
  EXPECT_FALSE(IsWindowVisible(data()->scrollBar));
}

// A Level that hides or shows the last node moves the range by one; after a resize
// not yet laid out by a paint it lays the rows out for the new height.
TEST_F(LayoutTest, LevelThatHidesOrShowsANodeMovesTheRange) {
  std::vector<std::string> t(20, "n");
  add(t);
  idle();
  set(TP_LEVEL, 2);
  TreeData* d = data();
  int lo = -1, hi = -1;
  GetScrollRange(d->scrollBar, SB_CTL, &lo, &hi);
  EXPECT_EQ(d->displayed, 19);
  EXPECT_EQ(hi, 9);
  EXPECT_EQ(d->scrollMax, 9);
  MoveWindow(hwnd(), 0, 0, 202, 102, FALSE);  // no paint yet: the layout is pending
  set(TP_LEVEL, 1);
  d = data();
  EXPECT_EQ(d->lastRow, 5);
  GetScrollRange(d->scrollBar, SB_CTL, &lo, &hi);
  EXPECT_EQ(hi, 15);  // 20 displayed - last row 5
}

TEST_F(LayoutTest, ScrollBarTestDoesNotWrapWithThousandsOfRows) {
  set(TP_HEIGHTOFFSET, 1);  // 20-pixel rows: 3277 rows are 65540 pixels
  for (int i = 0; i < 3277; ++i) vbx::call_method(tree_, HMETHOD_ADDITEM, vbx::Value::of(std::string("n")));
  idle();
  EXPECT_TRUE(IsWindowVisible(data()->scrollBar));
}

class PaintTest : public TreeTest {
 protected:
  void SetUp() override {
    TreeTest::SetUp();
    set(TP_BORDERCOLOR, 0x000000FF);
  }
};

// Row 0 of a 19-pixel layout: R = (2, 1) - (199, 20); line column of level 1 at x 11, middle row y 10.
TEST_F(PaintTest, BackgroundBorderAndTreeLines) {
  add({"a", "b"});
  EXPECT_EQ(pixel(0, 0), 0x000000FFu);
  EXPECT_EQ(pixel(199, 199), 0x000000FFu);
  EXPECT_EQ(pixel(150, 150), kWhite);
  // Node 0 (not a last sibling): horizontal line to x 20, vertical line through the row.
  EXPECT_EQ(pixel(15, 10), kBlack);
  EXPECT_EQ(pixel(20, 10), kBlack);
  EXPECT_EQ(pixel(21, 10), kWhite);
  EXPECT_EQ(pixel(11, 1), kBlack);
  EXPECT_EQ(pixel(11, 19), kBlack);
  // Node 1 (last sibling): the vertical line stops at the middle of its row.
  EXPECT_EQ(pixel(11, 20), kBlack);
  EXPECT_EQ(pixel(11, 29), kBlack);
  EXPECT_EQ(pixel(11, 30), kWhite);
  set(TP_TREELINECOLOR, 0x0000FF00);
  EXPECT_EQ(pixel(15, 10), 0x0000FF00u);
  set(TP_BACKCOLOR, 0x00336699);
  EXPECT_EQ(pixel(150, 150), 0x00336699u);
}

TEST_F(PaintTest, SuppressLinesByLevel) {
  add({"a", ">b", ">>c", "d"});
  set(TP_SELECTED, 0);
  set(TP_NODEEXPAND, 1);
  set(TP_SELECTED, 1);
  set(TP_NODEEXPAND, 1);
  set(TP_SUPPRESSLINES, 1);
  set(TP_PICTURETYPE, 0);
  // Row 2 holds "c" (level 3): lines in the columns of levels 2 and 3 only.
  const int y = 1 + 2 * 19;
  EXPECT_EQ(pixel(11, y + 2), kWhite);               // level 1 column
  EXPECT_EQ(pixel(2 + 19 + 9, y + 2), kWhite);       // level 2: "b" is a last sibling
  EXPECT_EQ(pixel(2 + 38 + 9, y + 2), kBlack);       // level 3 vertical, up to the middle
  EXPECT_EQ(pixel(2 + 38 + 12, y + 9), kBlack);      // level 3 horizontal
  // Row 1 holds "b" (level 2): its own horizontal line.
  EXPECT_EQ(pixel(2 + 19 + 12, 1 + 19 + 9), kBlack);
}

TEST_F(PaintTest, PlusMinusBoxesAndFolders) {
  add({"a", ">b", "c"});
  // Plus box at (6, 5), closed folder at (25, 6), leaf page of "c" at (26, 25).
  EXPECT_EQ(pixel(8, 7), kGrey);
  EXPECT_EQ(pixel(12, 9), kBlack);   // the plus's vertical bar
  EXPECT_EQ(pixel(27, 8), kYellow);
  EXPECT_EQ(pixel(29, 9), kYellow);  // closed: no front edge
  EXPECT_EQ(pixel(26, 25), kBlack);  // page corner
  set(TP_SELECTED, 0);
  set(TP_NODEEXPAND, 1);
  EXPECT_EQ(pixel(12, 9), kWhite);   // minus
  EXPECT_EQ(pixel(12, 11), kBlack);
  EXPECT_EQ(pixel(29, 9), kBlack);   // open folder's front edge
  set(TP_PICTURETYPE, 0);
  EXPECT_EQ(pixel(8, 7), kWhite);
  EXPECT_NE(pixel(27, 8), kYellow);
}

TEST_F(PaintTest, TextPositionByLinesAndPictureType) {
  struct Case {
    int lines, type, selLeft;  // selection fill starts 2 pixels before the text
  };
  // w = 2 + (H when the node's column is reserved) + pictures + 1; S.left = 1 + w - 2.
  const Case cases[] = {{1, 0, 21}, {0, 0, 2}, {0, 1, 21}, {0, 2, 21}, {1, 3, 40}};
  add({"a"});
  set(TP_SELECTED, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE("lines " + std::to_string(c.lines) + " type " + std::to_string(c.type));
    set(TP_TREELINES, c.lines);
    set(TP_PICTURETYPE, c.type);
    EXPECT_NE(pixel(c.selLeft - 1, 3), kSelBack);
    EXPECT_EQ(pixel(c.selLeft, 3), kSelBack);
    EXPECT_EQ(pixel(190, 3), kSelBack);
  }
}

TEST_F(PaintTest, SelectionHighlightAllAndNodeColours) {
  add({"a", "b", "c"});
  set(TP_SELECTED, 0);
  EXPECT_EQ(pixel(40, 3), kSelBack);
  EXPECT_EQ(pixel(39, 3), kWhite);
  set(TP_HIGHLIGHTALL, 1);
  EXPECT_EQ(pixel(3, 3), kSelBack);
  set(TP_SELBACKCOLOR, 0x000000FF);
  EXPECT_EQ(pixel(3, 3), 0x000000FFu);
  // NodeBack fills the whole row of an unselected node.
  TreeData* d = data();
  d->current = 1;
  set(TP_NODEBACK, 0x0000FF00);
  set(TP_REDRAW, 1);
  EXPECT_EQ(pixel(3, 19 + 3), 0x0000FF00u);
  EXPECT_EQ(pixel(3, 38 + 3), kWhite);
}

TEST_F(PaintTest, FocusRectangleOnlyWithTheFocus) {
  add({"a", "b"});
  set(TP_SELECTED, 0);
  auto edge_touched = [&] {
    int off = 0;
    for (int x = 40; x < 80; ++x) off += pixel(x, 1) != kSelBack;
    return off;
  };
  SetFocus(0);
  idle();
  EXPECT_EQ(edge_touched(), 0);
  SetFocus(hwnd());
  idle();
  EXPECT_EQ(data()->hasFocus, 1);
  EXPECT_GT(edge_touched(), 0);
}

TEST_F(PaintTest, PictureGridCells) {
  std::string error;
  HPIC p = vbx::load_picture(write_bmp(20, 10, 0x000000FF, 0x00FF0000), &error);
  ASSERT_NE(p, 0) << error;
  set(TP_PICTURE, p);
  vbx::free_picture(p);
  set(TP_PICCOLS, 2);
  add({"a", "b"});
  // Cell at x = 2 + 19 + 19 + (19 - 10) / 2 + 1 = 45, y = 1 + 4 + 1 = 6.
  TreeData* d = data();
  d->current = 0;
  set(TP_NODEPICTURE, 2);
  set(TP_REDRAW, 1);
  EXPECT_EQ(pixel(50, 10), 0x00FF0000u);
  d = data();
  d->current = 0;
  set(TP_NODEPICSELECT, 1);
  set(TP_SELECTED, 0);
  EXPECT_EQ(pixel(50, 10), 0x000000FFu);
  set(TP_SELECTED, 1);
  d = data();
  d->current = 0;
  for (int bad : {0, 3}) {
    set(TP_NODEPICTURE, bad);
    set(TP_REDRAW, 1);
    EXPECT_EQ(pixel(50, 10), kWhite) << "cell " << bad;
  }
  set(TP_PICXOFFSET, 5);
  set(TP_NODEPICTURE, 2);
  set(TP_REDRAW, 1);
  EXPECT_EQ(pixel(47, 10), kWhite);
  EXPECT_EQ(pixel(52, 7), 0x00FF0000u);
}

TEST_F(PaintTest, DesignTimeDrawsOnlyTheName) {
  vbx::set_mode(HOSTMODE_DESIGN);
  HCTL t = make(220, 10, 150, 100, "designed");
  add({"a", "b"});
  set_text(TP_ADDNODE, "x", t);
  int ink = 0;
  for (int y = 3; y < 19; ++y)
    for (int x = 4; x < 60; ++x) ink += pixel(x, y, t) == kBlack;
  EXPECT_GT(ink, 10);
  EXPECT_EQ(pixel(11, 10, t), kWhite);  // no tree line
  vbx::set_mode(HOSTMODE_RUN);
}

TEST_F(PaintTest, VirtualModeAsksForEachRow) {
  set(TP_LOADTYPE, 1);
  for (const char* t : {"a", "b", "c"}) set_text(TP_ADDNODE, t);
  on_event = [this](vbx::Event& ev) {
    if (ev.name == "GetNode" && *ev.params[0].integer == 1)
      vbx::set_property(tree_, TP_TEXT, vbx::Value::of(std::string("virtual text")));
  };
  InvalidateRect(hwnd(), nullptr, FALSE);
  idle();
  EXPECT_EQ(events(), (std::vector<std::string>{"GetNode(0)", "GetNode(1)", "GetNode(2)"}));
  int ink0 = 0, ink1 = 0;
  for (int x = 44; x < 120; ++x)
    for (int y = 2; y < 19; ++y) {
      ink0 += pixel(x, y) == kBlack;
      ink1 += pixel(x, y + 19) == kBlack;
    }
  EXPECT_EQ(ink0, 0);  // no Text from the handler: no text
  EXPECT_GT(ink1, 10);
}

TEST_F(PaintTest, HandlerThatChangesTheTreeWhilePainting) {
  set(TP_LOADTYPE, 1);
  for (int i = 0; i < 8; ++i) set_text(TP_ADDNODE, "n");
  on_event = [this](vbx::Event& ev) {
    if (ev.name != "GetNode") return;
    if (*ev.params[0].integer == 2) vbx::set_property(tree_, TP_REMOVENODE, vbx::Value::of(5));
    if (*ev.params[0].integer == 4) vbx::set_property(tree_, TP_CLEARNODES, vbx::Value::of(1));
  };
  InvalidateRect(hwnd(), nullptr, FALSE);
  idle();
  on_event = nullptr;
  std::vector<std::string> ev = events();
  EXPECT_EQ(ev.front(), "GetNode(0)");
  EXPECT_EQ(get(TP_LISTCOUNT), 0);
  InvalidateRect(hwnd(), nullptr, FALSE);
  idle();
}

TEST_F(PaintTest, RowsBeyondTheRowTable) {
  HCTL tall = make(220, 0, 150, 2100, "tall");
  std::vector<std::string> t(120, "n");
  for (const std::string& s : t) set_text(TP_ADDNODE, s, tall);
  InvalidateRect(hwnd(tall), nullptr, FALSE);
  idle();
  TreeData* d = data(tall);
  EXPECT_GT(d->lastRow, 100);
  EXPECT_EQ(d->rows[99], 99);
  clear_events();
  // A press on row 105 selects nothing but still clicks.
  SendMessage(hwnd(tall), WM_LBUTTONDOWN, 0, MAKELPARAM(50, 1 + 105 * 19 + 5));
  SendMessage(hwnd(tall), WM_LBUTTONUP, 0, MAKELPARAM(50, 1 + 105 * 19 + 5));
  EXPECT_EQ(get(TP_SELECTED, tall), -1);
  std::vector<std::string> ev = events();
  EXPECT_NE(std::find(ev.begin(), ev.end(), "Click()"), ev.end());
  for (const std::string& e : ev) EXPECT_NE(e.rfind("Change", 0), 0u) << e;
}

}  // namespace
}  // namespace tree_test
