// Drop-target feedback, DropNode, and node information.
#include "fixture.h"

namespace tree_test {
namespace {

using Ev = std::vector<std::string>;

// Rows are 19 pixels high and start below a one-pixel border; the drag properties take a client y,
// not a row number.
class DragTest : public TreeTest {
 protected:
  // The middle of a row: row(1) is 29, within the row's pixels 20 to 38.
  static int row(int r) { return 1 + r * 19 + 9; }
  // Takes the events recorded since the last call and drops those whose names begin with Drag. A
  // bare own() discards what the setup fired.
  Ev own() {
    Ev out;
    for (const std::string& e : events())
      if (e.rfind("Drag", 0)) out.push_back(e);
    return out;
  }
  // Pixels of the top edge of row r that are not the background.
  int frame_pixels(int r) {
    int n = 0;
    // Any non-white pixel counts, so lines and pictures are switched off before the frame is
    // measured.
    for (int x = 1; x < 120; ++x) n += pixel(x, 1 + r * 19) != 0x00FFFFFF;
    return n;
  }
  POINT screen(int x, int y) {
    POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
    ClientToScreen(hwnd(), &pt);
    return pt;
  }
};

TEST_F(DragTest, FeedbackFrameDrawnMovedAndRemoved) {
  add({"a", "b", "c"});
  set(TP_TREELINES, 0);
  set(TP_PICTURETYPE, 0);
  idle();
  ASSERT_EQ(frame_pixels(1), 0);
  set(TP_NODEDRAGOVER, row(1));
  // This pointer is used only until the next property is set; later checks fetch the block again.
  TreeData* d = data();
  EXPECT_EQ(d->dropRow, 1);
  // Left, top, right, bottom: row 1 starts at 1 + 19 = 20 and ends at 20 + 19 = 39.
  EXPECT_EQ(d->dropRect[0], 1);
  EXPECT_EQ(d->dropRect[1], 20);
  EXPECT_EQ(d->dropRect[2], 199);
  EXPECT_EQ(d->dropRect[3], 39);
  const int drawn = frame_pixels(1);
  EXPECT_GT(drawn, 0);
  set(TP_NODEDRAGOVER, row(1) + 4);  // the same row: not drawn again
  EXPECT_EQ(frame_pixels(1), drawn);
  set(TP_NODEDRAGOVER, row(2));
  EXPECT_EQ(frame_pixels(1), 0);
  EXPECT_GT(frame_pixels(2), 0);
  set(TP_NODEDRAGOVER, row(6));  // an empty row: no frame
  EXPECT_EQ(data()->dropRow, -1);
  EXPECT_EQ(frame_pixels(2), 0);
  set(TP_NODEDRAGOVER, row(0));
  set(TP_NODEDRAGOVER, -1);
  EXPECT_EQ(data()->dropRow, -1);
  EXPECT_EQ(frame_pixels(0), 0);
  set(TP_NODEDRAGOVER, row(0));
  set(TP_NODEDRAGOVER, 0);  // 0 does nothing
  EXPECT_EQ(data()->dropRow, 0);
  EXPECT_TRUE(own().empty());
}

TEST_F(DragTest, DropNodeFromPropertiesAndHostMessages) {
  add({"a", "b", "c"});
  idle();
  set(TP_NODEDRAGOVER, row(1));
  set(TP_NODEDRAGDROP, row(2));
  // The drop position decides, not the row last framed: the frame was on b but c is reported.
  EXPECT_EQ(own(), Ev{"DropNode(2,\"c\")"});
  EXPECT_EQ(data()->dropRow, -1);
  EXPECT_EQ(get_text(TP_TEXT), "c");
  set(TP_NODEDRAGOVER, row(1));
  set(TP_NODEDRAGDROP, row(8));  // an empty row: nothing fired, the frame goes
  EXPECT_TRUE(own().empty());
  EXPECT_EQ(data()->dropRow, -1);
  set(TP_NODEDRAGDROP, 0);
  EXPECT_TRUE(own().empty());

  // Host drags carry screen coordinates, hence screen(); the tree is source and target at once.
  vbx::drag_over(tree_, tree_, screen(50, row(0)), DRAGSTATE_OVER);
  EXPECT_EQ(data()->dropRow, 0);
  vbx::drag_over(tree_, tree_, screen(50, row(0)), 0);  // leaving
  EXPECT_EQ(data()->dropRow, -1);
  vbx::drag_over(tree_, tree_, screen(50, row(1)), DRAGSTATE_OVER);
  vbx::drag_drop(tree_, tree_, screen(50, row(1)));
  EXPECT_EQ(own(), Ev{"DropNode(1,\"b\")"});
  EXPECT_EQ(data()->dropRow, -1);
  SendMessage(hwnd(), HM_DRAGOVER, 0, 0);  // no record: nothing
  SendMessage(hwnd(), HM_DRAGDROP, 0, 0);
  EXPECT_TRUE(own().empty());
}

TEST_F(DragTest, ClickAndScrollForgetTheDropTarget) {
  // Enough nodes to overflow the control, so that a line down really scrolls.
  std::vector<std::string> t(20, "n");
  add(t);
  idle();
  set(TP_NODEDRAGOVER, row(1));
  scroll(SB_LINEDOWN);
  EXPECT_EQ(data()->dropRow, -1);
  EXPECT_EQ(data()->dropRect[2], 0);
}

TEST_F(DragTest, GetInfoKinds) {
  // Each > puts a node one level deeper. NodeInfo reports index, text, level from 1, and parent
  // index, -1 at the top: c is (2, "c", 3, 1).
  add({"a", ">b", ">>c", ">d", "e"});
  set(TP_SELECTED, 0);
  own();
  set(TP_GETINFO, 1);
  EXPECT_EQ(own(), Ev{"NodeInfo(0,\"a\",1,-1)"});
  set(TP_GETINFO, 2);  // all descendants, displayed or not
  EXPECT_EQ(own(), (Ev{"NodeInfo(1,\"b\",2,0)", "NodeInfo(2,\"c\",3,1)", "NodeInfo(3,\"d\",2,0)"}));
  set(TP_GETINFO, 3);
  EXPECT_EQ(own(), Ev{"NodeInfo(3,\"d\",2,0)"});
  set(TP_GETINFO, 4);
  EXPECT_EQ(own(), Ev{"NodeInfo(0,\"\\a\",1,-1)"});
  set(TP_SELECTED, 4);
  own();
  set(TP_GETINFO, 2);  // no children
  EXPECT_TRUE(own().empty());
  set(TP_GETINFO, 3);
  EXPECT_EQ(own(), Ev{"NodeInfo(4,\"e\",1,-1)"});
  // A full path through the parents.
  data()->selected = 2;
  set(TP_GETINFO, 4);
  EXPECT_EQ(own(), Ev{"NodeInfo(2,\"\\a\\b\\c\",3,1)"});
}

TEST_F(DragTest, GetInfoWithNothingSelected) {
  add({"a", ">b"});
  // Kinds 1 and 4 still answer once, with index -1, while kinds 2 and 3 fire nothing.
  for (int kind : {1, 4}) {
    set(TP_GETINFO, kind);
    EXPECT_EQ(own(), Ev{"NodeInfo(-1,\"\",0,0)"}) << kind;
  }
  for (int kind : {2, 3}) {
    set(TP_GETINFO, kind);
    EXPECT_TRUE(own().empty()) << kind;
  }
}

TEST_F(DragTest, LongPathIsCutAtTheBuffer) {
  const std::string t(255, 'x');
  add({t, ">" + t, ">>" + t});
  data()->selected = 2;
  own();
  set(TP_GETINFO, 4);  // three pieces of 256 characters: cut to 511
  // A piece is a backslash and 255 characters. The cut at 511 keeps the first piece whole, 255
  // characters of the second and none of the third.
  EXPECT_EQ(own(), Ev{"NodeInfo(2,\"" + ("\\" + t + "\\" + t).substr(0, 511) + "\",3,1)"});
}

TEST_F(DragTest, DeepPathStartsAtTheTopLevel) {
  std::string want;
  for (int i = 0; i < 70; ++i) {
    set_text(TP_ADDNODE, std::to_string(i));
    if (i) set(TP_LEVEL, i + 1);
    // Ten pieces of 2 characters and sixty of 3 make 200, well below the cut, so only depth is
    // tested.
    want += "\\" + std::to_string(i);
  }
  data()->selected = 69;
  own();
  set(TP_GETINFO, 4);
  EXPECT_EQ(own(), Ev{"NodeInfo(69,\"" + want + "\",70,68)"});
}

TEST_F(DragTest, VirtualModeReportsNoTexts) {
  set(TP_LOADTYPE, 1);
  set_text(TP_ADDNODE, "a");
  set_text(TP_ADDNODE, "2");
  idle();
  own();
  set(TP_GETNODE, 1);
  // The second node's text "2" shows up as its level, and the text argument stays empty.
  EXPECT_EQ(own(), Ev{"NodeInfo(1,\"\",2,0)"});
  set(TP_NODEDRAGDROP, row(0));
  EXPECT_EQ(own(), Ev{"DropNode(0,\"\")"});
}

TEST_F(DragTest, NodeInfoHandlerThatEmptiesTheTree) {
  add({"a", ">b", ">c", ">d"});
  set(TP_SELECTED, 0);
  own();
  // Clears the tree while its children are being reported; the walk must stop after b instead of
  // going on to c and d.
  on_event = [this](vbx::Event& ev) {
    if (ev.name == "NodeInfo") vbx::set_property(tree_, TP_CLEARNODES, vbx::Value::of(1));
  };
  set(TP_GETINFO, 2);
  on_event = nullptr;
  Ev ev = own();
  // Change comes first because it fires inside the handler, before the NodeInfo event that called
  // it is recorded.
  EXPECT_EQ(ev, (Ev{"Change(-1,\"\")", "NodeInfo(1,\"b\",2,0)"}));
  EXPECT_EQ(get(TP_LISTCOUNT), 0);
}

}  // namespace
}  // namespace tree_test
