// The tree, virtual-list, tab-folder and page-tabs demonstrations through the
// class library and the host: the loaders, rows, handlers and the faults
// mended in them.
#include "Vx_fold.h"
#include "Vx_list.h"
#include "Vx_tabs.h"
#include "Vx_tree.h"
#include "form_test.h"
#include "list.h"
#include "tree.h"

namespace {

using demotest::FormTest;

// ---------------------------------------------------------------------------
class TreeFormTest : public FormTest {
 protected:
  demo::Tw_vxTree_demo& open_tree() { return open<demo::Tw_vxTree_demo>("Tw_vxTree_demo"); }
  cl::VbxControl& tree() { return vbx("vxTree1"); }
  TreeData* data() { return static_cast<TreeData*>(vbx::control_data(tree().hctl())); }
  // Copies the listCount nodes out of the global block while it is locked and unlocks it before
  // returning. The result is a snapshot: call it again after anything that reloads the tree.
  std::vector<TREENODE> nodes() {
    TreeData* d = data();
    auto* p = static_cast<TREENODE*>(GlobalLock(d->hNodes));
    std::vector<TREENODE> out(p, p + d->listCount);
    GlobalUnlock(d->hNodes);
    return out;
  }
  // Setting property 65 to a node index makes the form's handler write that node's text into
  // ListBox1, which is emptied first. Anything but exactly one line gives "?", so a handler that
  // did not answer is not mistaken for a node with an empty text, which comes back as "".
  std::string node_text(int i) {  // through the form's NodeInfo handler
    get<cl::ListBox>("ListBox1").clear();
    tree().set_int(65, static_cast<int16_t>(i));
    auto l = items("ListBox1");
    return l.size() == 1 ? l[0] : "?";
  }
  // Runs the host until idle after the change, so that whatever the tab's handler posted is
  // finished before the caller looks at the tree or the pages.
  void select_tab(int tab) {
    vbx("vxFold1").set_int(42, static_cast<int16_t>(tab));
    w16_run_until_idle();
  }
  // Gives the y of the middle of a row, counted from 0 at the top of the window, not of a node
  // index. With borderTop 0 and rowHeight 16, row 2 gives 0 + 1 + 32 + 8 = 41.
  int row_y(int row) { return data()->borderTop + 1 + row * data()->rowHeight + data()->rowHeight / 2; }
  // Joins the names of all visible pages. Two pages showing at once would give "Page1page2", so
  // comparing with a single name also proves that the other five are hidden.
  std::string shown_page() {
    std::string shown;
    for (const char* p : {"Page1", "page2", "page3", "page4", "page5", "page6"})
      if (form_->component(p).visible()) shown += p;
    return shown;
  }
};

TEST_F(TreeFormTest, OpensOnTheTreeTabWithThirtyCollapsedGroups) {
  open_tree();
  EXPECT_EQ(app_->cursor(), cl::Cursor::Default);
  EXPECT_EQ(tree().get_int(52), 90);
  EXPECT_EQ(data()->displayed, 30);
  EXPECT_EQ(tree().get_enum(40), 3);
  EXPECT_EQ(shown_page(), "Page1");
  auto n = nodes();
  // The 90 nodes are 30 groups of three, a level 1 node followed by its two level 2 children, so
  // group g (from 0) starts at index 3 * g. Only the 30 level 1 nodes are displayed while the
  // groups are collapsed.
  for (int g = 0; g < 30; ++g) {
    EXPECT_EQ(n[3 * g].level, 1);
    EXPECT_EQ(n[3 * g + 1].level, 2);
    EXPECT_EQ(n[3 * g + 2].level, 2);
  }
  EXPECT_EQ(node_text(0), "Level 1 item #1");
  // Index 89 is 3 * 29 + 2, the second child of the last group.
  EXPECT_EQ(node_text(89), "Level 2b item #30");
  EXPECT_EQ(boxes(), 0) << "the stored Selected -1 is the tree's own Error event, not a refusal";
}

TEST_F(TreeFormTest, PageHeadingsAreBoldNavyArialAndParagraphsTakeTheFormFont) {
  open_tree();
  for (int n = 2; n <= 18; ++n) {
    if (n == 14 || n == 15) continue;  // the drag page's field labels
    SCOPED_TRACE(n);
    const cl::Font& f = get<cl::Label>(("Label" + std::to_string(n)).c_str()).font();
    bool heading = n == 2 || n == 5 || n == 7 || n == 10 || n == 12 || n == 16;
    EXPECT_EQ(f.face, heading ? "Arial" : "System");
    EXPECT_EQ(f.height, 13);
    EXPECT_EQ(f.bold, heading);
    // Colours hold blue in the high byte and red in the low one, so 0x800000 is navy.
    EXPECT_EQ(f.color, heading ? 0x800000u : 0u);
  }
}

TEST_F(TreeFormTest, EachTabLoadsItsNodesAndShowsItsPage) {
  struct Case {
    int tab;
    int count, displayed, load_type, picture_type;
    bool tree_lines, multi_select;
    const char* page;
  };
  // Tab 1 comes last although the form opens on it: its 90 nodes then have to replace the 30 of
  // tab 6, which tests a real reload and not the opening state.
  const Case cases[] = {
      {2, 60, 20, 0, 3, true, false, "page2"}, {3, 80, 20, 1, 2, true, false, "page3"},
      {4, 75, 60, 0, 3, true, true, "page4"},  {5, 21, 21, 0, 3, true, false, "page5"},
      {6, 30, 30, 0, 0, false, false, "page6"}, {1, 90, 30, 0, 3, true, false, "Page1"},
  };
  open_tree();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    select_tab(c.tab);
    EXPECT_EQ(tree().get_int(52), c.count);
    EXPECT_EQ(data()->displayed, c.displayed);
    EXPECT_EQ(tree().get_enum(31), c.load_type);
    EXPECT_EQ(tree().get_enum(40), c.picture_type);
    EXPECT_EQ(tree().get_bool(41), c.tree_lines);
    EXPECT_EQ(tree().get_bool(51), c.multi_select);
    EXPECT_FALSE(tree().get_bool(50));
    EXPECT_FALSE(tree().get_bool(49));
    EXPECT_EQ(shown_page(), c.page);
  }
  select_tab(7);  // no such tab: nothing is reloaded
  // The 90 nodes and Page1 are what the last case, tab 1, left behind.
  EXPECT_EQ(tree().get_int(52), 90);
  EXPECT_EQ(shown_page(), "Page1");
}

TEST_F(TreeFormTest, NodesTabGivesPicturesAndColoursAndRestoresAllPictures) {
  open_tree();
  select_tab(2);
  // Changes the picture type away from 3, so that the checks after the return to tab 2 can tell a
  // restored setting from one that never moved.
  get<cl::RadioButton>("RadioButton1").set_checked(true);  // "Text Only"
  EXPECT_EQ(tree().get_enum(40), 0);
  select_tab(1);
  EXPECT_FALSE(get<cl::RadioButton>("RadioButton4").checked()) << "the Tree tab leaves the page alone";
  select_tab(2);
  EXPECT_TRUE(get<cl::RadioButton>("RadioButton4").checked());
  EXPECT_EQ(tree().get_enum(40), 3);
  auto n = nodes();
  // Indexed by g % 4, so entry 0 belongs to every fourth group: group 1 gets back[1], green, and
  // group 4 gets back[0], red.
  const uint32_t back[4] = {0x0000FF, 0x00FF00, 0xFF0000, 0x800080};
  // Groups count from 1 here, as in the node texts, hence 3 * (g - 1) for the first node. Group 5
  // starts at index 12 and its first child has picture 5 % 4 + 3 = 4.
  for (int g = 1; g <= 20; ++g) {
    const TREENODE* t = &n[3 * (g - 1)];
    EXPECT_EQ(t[0].picture, 1);
    EXPECT_EQ(t[0].picExpand, 2);
    EXPECT_EQ(t[1].picture, g % 4 + 3);
    EXPECT_EQ(t[2].back, back[g % 4]);
  }
  // Index 58 is 3 * 19 + 1, the first child of group 20.
  EXPECT_EQ(node_text(58), "Level 2a item #20");
}

TEST_F(TreeFormTest, VirtualRowsTakeTheirTextsFromGetNode) {
  open_tree();
  select_tab(3);
  vxtest::paint(tree().handle());
  TreeData* d = data();
  // rows maps a screen row to a node index. The 80 nodes form 20 groups of four, so with all
  // groups collapsed row r shows node 4 * r.
  for (int r = 0; r <= d->lastRow; ++r) EXPECT_EQ(d->rows[r], 4 * r);
  // the last row drawn asked for its text last
  EXPECT_EQ(tree().get_string(48), "Virtual Item #" + std::to_string(d->rows[d->lastRow]));
  EXPECT_EQ(node_text(4), "") << "a virtual node keeps no text";
  // expanding the first row shows its two level-2 children with their own indexes
  vxtest::dblclick(tree().handle(), 60, row_y(0));
  // Paints again before rows is read, because the mapping must reflect the expanded group.
  vxtest::paint(tree().handle());
  d = data();
  // The 20 group rows plus the two children now shown. Node 3, the fourth of the group, stays
  // hidden, so the row after node 2 is node 4, the next group.
  EXPECT_EQ(d->displayed, 22);
  EXPECT_EQ(d->rows[1], 1);
  EXPECT_EQ(d->rows[2], 2);
  EXPECT_EQ(d->rows[3], 4);
}

TEST_F(TreeFormTest, InfoButtonsListSelectedNodesAndChildrenInIndexOrder) {
  open_tree();
  select_tab(4);
  EXPECT_EQ(tree().get_int(47), 0);
  vxtest::paint(tree().handle());
  // No row has been clicked yet: the button works on the selection the load left at node 0, and so
  // lists the other four nodes of group 1.
  get<cl::Button>("Button3").click();
  EXPECT_EQ(items("ListBox1"), (std::vector<std::string>{"Item 2a #1", "Item 2b #1", "Item 2c #1", "Item 3 #1"}));
  // Ctrl adds rows 8 and 4 (groups 3 and 2) to the selection
  vxtest::click(tree().handle(), 40, row_y(8), VK_CONTROL);
  vxtest::click(tree().handle(), 40, row_y(4), VK_CONTROL);
  // Row 8 was clicked before row 4, yet the list must run #1, #2, #3: the handler goes by node
  // index and not by the order of selection. Each group shows four rows here, which puts group 2
  // at row 4 and group 3 at row 8.
  get<cl::Button>("Button2").click();
  EXPECT_EQ(items("ListBox1"), (std::vector<std::string>{"Item 1 #1", "Item 1 #2", "Item 1 #3"}));
}

TEST_F(TreeFormTest, DraggingThePictureMarksAndDropsOnNodes) {
  open_tree();
  select_tab(5);
  EXPECT_EQ(vbx("vxText1").caption(), " ");
  vxtest::paint(tree().handle());
  HWND page = vbx("page5").handle(), t = tree().handle();
  POINT pic = screen(page, 100, 120);
  w16_clock_advance(1000);
  w16_mouse_down(pic.x, pic.y);
  w16_run_until_idle();
  // Stops the test here if no drag began, since the later moves and drops would mean nothing.
  ASSERT_TRUE(app_->dragging());
  POINT over = screen(t, 60, row_y(2));
  w16_mouse_move(over.x, over.y);  // entering marks nothing
  w16_run_until_idle();
  EXPECT_EQ(data()->dropRow, -1);
  // One pixel further is enough: the mark is set by a move within the tree, not by the move that
  // enters it.
  w16_mouse_move(over.x + 1, over.y);
  w16_run_until_idle();
  EXPECT_EQ(data()->dropRow, 2);
  w16_mouse_move(pic.x, pic.y);  // off the tree: the mark goes
  w16_run_until_idle();
  EXPECT_EQ(data()->dropRow, -1);
  POINT top = screen(t, 60, 0);  // the topmost pixel row: the tree ignores y 0
  w16_mouse_move(top.x, top.y);
  w16_mouse_up(top.x, top.y);
  w16_run_until_idle();
  // Both boxes keep their single blank, so a release at y 0 must not be taken as a drop on the
  // first node.
  EXPECT_EQ(vbx("vxText1").caption(), " ");
  EXPECT_EQ(vbx("vxText2").caption(), " ");
  // Moves the clock on by a second, past the usual double-click time, so that another press at the
  // same point counts as a new press.
  w16_clock_advance(1000);
  w16_mouse_down(pic.x, pic.y);
  POINT drop = screen(t, 60, row_y(1));
  // Just one move precedes the release, and an entering move sets no mark, so this drop has to
  // name its node without an earlier mark on the row.
  w16_mouse_move(drop.x, drop.y);
  w16_mouse_up(drop.x, drop.y);
  w16_run_until_idle();
  // All 21 nodes of this tab are displayed, so screen row 1 is also node index 1.
  EXPECT_EQ(vbx("vxText1").caption(), "  1");
  EXPECT_EQ(vbx("vxText2").caption(), "  Item 2A #1");
  EXPECT_EQ(data()->dropRow, -1);
}

TEST_F(TreeFormTest, TheResetUndoesEtcWhileItsBoxesKeepTheirTicks) {
  open_tree();
  select_tab(6);
  get<cl::CheckBox>("CheckBox1").set_checked(true);
  get<cl::CheckBox>("CheckBox2").set_checked(true);
  EXPECT_TRUE(tree().get_bool(50));
  EXPECT_EQ(tree().get_int(33), 6);
  EXPECT_TRUE(tree().get_bool(49));
  // Changing tab puts the three properties back but leaves the boxes of the hidden page ticked.
  // Coming back to tab 6 clears the boxes, and only then do page and tree agree again.
  select_tab(1);
  EXPECT_FALSE(tree().get_bool(50));
  EXPECT_EQ(tree().get_int(33), 0);
  EXPECT_FALSE(tree().get_bool(49));
  EXPECT_TRUE(get<cl::CheckBox>("CheckBox1").checked());
  select_tab(6);
  EXPECT_FALSE(get<cl::CheckBox>("CheckBox1").checked());
  EXPECT_FALSE(get<cl::CheckBox>("CheckBox2").checked());
  EXPECT_EQ(node_text(29), "General Item #30   This is just some extra text");
  auto n = nodes();
  EXPECT_EQ(n[0].picture, 1);
  EXPECT_EQ(n[0].picSelect, 2);
}

// ---------------------------------------------------------------------------
class ListFormTest : public FormTest {
 protected:
  demo::Tw_vxlist_demo& open_list() { return open<demo::Tw_vxlist_demo>("Tw_vxlist_demo"); }
  ListData* data(const char* name) { return static_cast<ListData*>(vbx::control_data(vbx(name).hctl())); }
  // Paints a list tall enough for all its rows, count rows long; the Load
  // properties then hold what the last row's GetText gave.
  void paint_rows(const char* name, int count) {
    cl::VbxControl& l = vbx(name);
    l.set_bounds(l.left(), 0, l.width(), 600);
    // Row number count, from 1, becomes the last one drawn, so a caller picks the row whose values
    // it wants to read by its choice of count.
    l.set_long(31, count);
    vxtest::paint(l.handle());
  }
  // The list's DblClick (event 1) as the host reports it, wherever the pointer is.
  void double_click(const char* name) { vbx(name).fire("#1"); }
};

TEST_F(ListFormTest, PictureListRowsShowEachCellAndItsName) {
  auto& f = open_list();
  EXPECT_EQ(app_->cursor(), cl::Cursor::Default);
  cl::VbxControl& l = vbx("vxList1");
  for (int i = 1; i <= 20; ++i) {
    SCOPED_TRACE(i);
    // With i rows the last GetText is for row i, so property 53 then holds its picture and 54 its
    // text. PicName is indexed from 1 in the same way.
    paint_rows("vxList1", i);
    EXPECT_EQ(l.get_int(53), i);
    EXPECT_EQ(l.get_string(54), f.PicName[i]);
  }
  EXPECT_EQ(f.PicName[13], "Stop Sign (down)");
  EXPECT_EQ(f.PicName[20], "Previous Page (down)");
}

TEST_F(ListFormTest, RowsBeyondTheTwentyAreEmpty) {
  open_list();
  for (const char* name : {"vxList1", "vxList2"}) {
    SCOPED_TRACE(name);
    // The last row asked for is row 25. Its picture must be 0 and its text empty, not values
    // carried over from row 20.
    paint_rows(name, 25);
    EXPECT_EQ(vbx(name).get_int(53), 0);
    EXPECT_EQ(vbx(name).get_string(54), "");
  }
  EXPECT_EQ(boxes(), 0);
}

TEST_F(ListFormTest, GridListRowsAndTheirColours) {
  auto& f = open_list();
  cl::VbxControl& l = vbx("vxList2");
  for (int i = 1; i <= 20; ++i) {
    SCOPED_TRACE(i);
    paint_rows("vxList2", i);
    EXPECT_EQ(l.get_string(54), "Record #" + std::to_string(i) + "\tColumn\t" + f.PicName[i]);
    EXPECT_EQ(l.get_int(53), 5);
    // True for rows 5, 10 and 15. Row 20 is a multiple of five too but keeps the plain colours.
    bool marked = i % 5 == 0 && i != 20;
    EXPECT_EQ(l.get_color(52), marked ? 0x0000FF : 0x000000);
    EXPECT_EQ(l.get_color(51), marked ? 0x50FFFF : 0xFFFFFF);
  }
  // row 5 drawn on pale yellow, row 4 on white (right of the picture)
  ListData* d = data("vxList2");
  // Rows start one pixel below the top edge, and three of them lie above row 4, so y4 is the
  // middle of row 4 and one rowHeight more is the middle of row 5. The loop has left all twenty
  // rows painted.
  int x = 80, y4 = 1 + 3 * d->rowHeight + d->rowHeight / 2;
  EXPECT_EQ(vxtest::read_pixel(l.handle(), x, y4 + d->rowHeight) & 0xFFFFFF, 0x50FFFFu);
  EXPECT_EQ(vxtest::read_pixel(l.handle(), x, y4) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(ListFormTest, RadioButtonsMoveTheTextOfEveryRow) {
  open_list();
  EXPECT_EQ(vbx("vxList1").get_enum(25), 0);
  // The radio numbers do not follow the position values: vxRadio4 gives 2 and vxRadio2 gives 0.
  // vxRadio2 comes last because 0 is also the opening value and would prove nothing earlier.
  const std::pair<const char*, int> cases[] = {{"vxRadio1", 1}, {"vxRadio3", 3}, {"vxRadio4", 2}, {"vxRadio2", 0}};
  for (auto [radio, position] : cases) {
    SCOPED_TRACE(radio);
    vxtest::click(vbx(radio).handle(), 8, 8);
    EXPECT_EQ(vbx("vxList1").get_enum(25), position);
    EXPECT_EQ(data("vxList1")->textPosition & 0xFF, position);
  }
}

TEST_F(ListFormTest, DoubleClickTogglesTheSelectedRowsPicture) {
  auto& f = open_list();
  cl::VbxControl& l = vbx("vxList2");
  double_click("vxList2");  // nothing selected
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(f.RowPic[i], 5);
  ListData* d = data("vxList2");
  // Aims at the middle of the third row. The list's selection counts from 0 and RowPic from 1, so
  // selection 2 toggles RowPic[3] from 5 to 17.
  vxtest::dblclick(l.handle(), 40, 1 + 2 * d->rowHeight + d->rowHeight / 2);
  EXPECT_EQ(l.get_long(37), 2);
  EXPECT_EQ(f.RowPic[3], 17);
  vxtest::paint(l.handle());
  // Makes row 3 the last one drawn, so that property 53 shows the picture the handler now gives
  // for it.
  paint_rows("vxList2", 3);
  EXPECT_EQ(l.get_int(53), 17);
  double_click("vxList2");
  EXPECT_EQ(f.RowPic[3], 5);
  // a selection beyond the twenty rows changes nothing
  l.set_long(31, 25);
  // Row 22 exists only because the count was raised to 25 first. It would stand for RowPic[23],
  // past the twenty rows, so the handler has to leave the array alone.
  l.set_long(37, 22);
  double_click("vxList2");
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(f.RowPic[i], 5);
  EXPECT_EQ(boxes(), 0);
}

// ---------------------------------------------------------------------------
class FoldFormTest : public FormTest {
 protected:
  demo::Tw_vxfold_demo& open_fold() { return open<demo::Tw_vxfold_demo>("Tw_vxfold_demo"); }
  cl::VbxControl& fold() { return vbx("vxFold1"); }
  void tick(const char* box, bool on) { get<cl::CheckBox>(box).set_checked(on); }
};

// A ticked box means an enabled tab, so clearing one writes a 1 at its place in the sequence:
// cbx_3 off gives "0,0,1,0,0,0,". Each of the six entries, the last included, is followed by a
// comma.
TEST_F(FoldFormTest, TabBoxesBuildTheDisableSequence) {
  auto& f = open_fold();
  EXPECT_EQ(f.Disabled_Tabs(), "0,0,0,0,0,0,");
  tick("cbx_3", false);
  EXPECT_EQ(fold().get_string(59), "0,0,1,0,0,0,");
  tick("cbx_6", false);
  EXPECT_EQ(fold().get_string(59), "0,0,1,0,0,1,");
  tick("cbx_3", true);
  tick("cbx_6", true);
  EXPECT_EQ(fold().get_string(59), "0,0,0,0,0,0,");
}

TEST_F(FoldFormTest, SettingsFollowTheirBoxesAndLists) {
  open_fold();
  EXPECT_EQ(app_->cursor(), cl::Cursor::Default);
  auto& side = get<cl::ComboBox>("cmb_side");
  auto& pic = get<cl::ComboBox>("cmb_pic");
  EXPECT_EQ(side.count(), 4);
  EXPECT_EQ(side.item_index(), 0);
  EXPECT_EQ(pic.item(pic.item_index()), "3 - Left");
  tick("chk_color", true);
  EXPECT_EQ(fold().get_string(50), "1,2,3,4,5,1");
  EXPECT_EQ(fold().get_string(51), "5,5,0,0,1,0");
  tick("chk_color", false);
  EXPECT_EQ(fold().get_string(50), "");
  EXPECT_EQ(fold().get_string(51), "");
  tick("chk_flat", true);
  // The box and the property run opposite ways: ticked gives 0, cleared gives 1.
  EXPECT_EQ(fold().get_enum(57), 0);
  tick("chk_flat", false);
  EXPECT_EQ(fold().get_enum(57), 1);
  tick("chk_fixed", true);
  EXPECT_TRUE(fold().get_bool(49));
  get<cl::RadioButton>("RadioButton1").set_checked(true);
  EXPECT_EQ(fold().get_int(46), 1);
  get<cl::RadioButton>("RadioButton2").set_checked(true);
  EXPECT_EQ(fold().get_int(46), 2);
}

TEST_F(FoldFormTest, TheSideListMovesTheTabsAndTheLabelFollowsEveryChange) {
  open_fold();
  // the user's choice in the drop-down lists: keys on the focused list
  HWND side = get<cl::ComboBox>("cmb_side").handle();
  // The list starts at item 0, so three presses of Down reach item 3. The picture list starts at
  // "3 - Left", and one press there gives 4.
  for (int k = 0; k < 3; ++k) vxtest::key(side, VK_DOWN);
  EXPECT_EQ(fold().get_enum(43), 3);
  HWND pic = get<cl::ComboBox>("cmb_pic").handle();
  vxtest::key(pic, VK_DOWN);
  EXPECT_EQ(fold().get_enum(35), 4);
  for (int tab : {4, 6, 1}) {
    // Sets the tab from code and not by a click: the label has to follow either way.
    fold().set_int(42, static_cast<int16_t>(tab));
    EXPECT_EQ(get<cl::Label>("lbl_tab").caption(), std::to_string(tab));
  }
}

// ---------------------------------------------------------------------------
class TabsFormTest : public FormTest {
 protected:
  demo::Tw_vxtabs_demo& open_tabs() { return open<demo::Tw_vxtabs_demo>("Tw_vxtabs_demo"); }
  cl::VbxControl& tabs() { return vbx("vxTabs1"); }
  cl::ScrollBar& bar() { return get<cl::ScrollBar>("scrBar"); }
  // Reads the eight boxes as four pairs, a name in each odd one and its number in the even one
  // after it.
  std::vector<std::string> fields() {
    std::vector<std::string> out;
    for (int k = 1; k <= 8; ++k) out.push_back(vbx(("vxText" + std::to_string(k)).c_str()).caption());
    return out;
  }
};

TEST_F(TabsFormTest, TabsFillThePageAndMoveTheScrollBar) {
  open_tabs();
  EXPECT_EQ(app_->cursor(), cl::Cursor::Default);
  using V = std::vector<std::string>;
  EXPECT_EQ(fields(), (V{"Ambler, Ted", "615-2290", "Archer, Nan", "508-1147", "Bowden, Sid", "390-6621", "", ""}));
  struct Case {
    int tab;
    const char* range;
    V texts;
  };
  // V(8) is eight empty strings, for a tab without entries. The order matters: three names, then
  // one, then none, so a box that is not cleared on a change would still show the previous tab's
  // text.
  const Case cases[] = {
      {6, "L-M", {"Lomax, Jed", "283-6650", "Marlow, Sue", "1-735-2219", "Mercer, T.", "604-7392", "", ""}},
      {4, "G-H", {"Garrick, Ned", "346-9071", "", "", "", "", "", ""}},
      {5, "I-K", V(8)},
      {8, "P-R", {"Pickett, Wade", "826-1573", "Rowland, Frances", "350-9924", "Rudd, Alf.", "437-8816", "", ""}},
      {11, "W-Z", V(8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    // Selecting a tab moves the bar, and the bar's Change in turn selects a tab. The checks below
    // make sure that this round trip settles on the tab first asked for.
    tabs().set_int(16, static_cast<int16_t>(c.tab));
    EXPECT_EQ(bar().position(), c.tab);
    EXPECT_EQ(get<cl::Label>("lbl_cap").caption(), c.range);
    EXPECT_EQ(fields(), c.texts);
    EXPECT_EQ(tabs().get_int(16), c.tab) << "the bar's Change finds the tab selected";
  }
}

TEST_F(TabsFormTest, ScrollBarSelectsAndScrollsTheTabs) {
  open_tabs();
  struct Case {
    int position, selected, offset;
  };
  // The offset is the number of tabs scrolled off at the left, and six tabs fit: 7 needs offset 7
  // - 6 = 1 and 11 needs 5. The order counts, since each case starts from the last offset: 6 stays
  // at 5 because tab 6 is then the leftmost one in view, while 1 scrolls back to 0.
  const Case cases[] = {{7, 7, 1}, {11, 11, 5}, {6, 6, 5}, {1, 1, 0}, {3, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    bar().set_position(c.position);
    EXPECT_EQ(tabs().get_int(16), c.selected);
    EXPECT_EQ(tabs().get_int(20), c.offset);
    EXPECT_EQ(bar().position(), c.position);
  }
}

TEST_F(TabsFormTest, EmptyRangesAreDrawnInDarkGrey) {
  open_tabs();
  // the unselected tabs are drawn from right to left, each after its DrawTab:
  // TabTextColor keeps what the handler gave the leftmost one, tab Offset + 1
  const std::pair<int, cl::Color> cases[] = {{4, 0x505050}, {5, 0}, {10, 0x505050}, {3, 0}};
  // Offset 4 puts tab 5 (I-K) leftmost and offset 10 tab 11 (W-Z), both without entries and so
  // grey; tabs 6 and 4 have entries and are black. Grey and black alternate, so a colour left from
  // the case before cannot pass.
  for (auto [offset, colour] : cases) {
    SCOPED_TRACE(offset);
    tabs().set_int(20, static_cast<int16_t>(offset));
    vxtest::paint(tabs().handle());
    EXPECT_EQ(tabs().get_color(41), colour);
  }
}

}  // namespace
