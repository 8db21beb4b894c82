// The tree demonstration: the folder's tabs reload the tree as a plain tree,
// with node pictures and colours, in virtual mode, with multiple selection and
// node queries, as a drop target and as a flat word-wrapping list.
#include "Vx_tree.h"

namespace demo {

namespace {

// vxTREE property and event numbers
constexpr int LOADTYPE = 31, TEXTXOFFSET = 33, PICTURETYPE = 40, TREELINES = 41, SELECTED = 47, TEXT = 48,
              HIGHLIGHTALL = 49, MULTILINE = 50, MULTISELECT = 51, REDRAW = 53, ADDNODE = 54, GETINFO = 57,
              LEVEL = 58, NODEBACK = 59, NODEPICTURE = 61, NODEPICEXPAND = 62, NODEEXPAND = 63, NODEPICSELECT = 64,
              NODEDRAGOVER = 66, NODEDRAGDROP = 67;

// The order is that of the folder's tabs: element i is the page of tab i + 1.
const char* const kPages[6] = {"Page1", "page2", "page3", "page4", "page5", "page6"};

std::string numbered(const char* text, int n) { return text + std::to_string(n); }

}  // namespace

Tw_vxTree_demo::Tw_vxTree_demo(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("FormCreate", [this](cl::EventArgs&) {
    this->app().set_cursor(cl::Cursor::Default);
    Load_Tree_Tab();
  });
  bind("vxFold1TabChange", [this](cl::EventArgs& a) { vxFold1TabChange(a.integer(0)); });
  // Button i + 1 sets picture type i, so RadioButton4 stands for type 3, the type with which
  // Load_Nodes_Tab starts.
  for (int i = 0; i < 4; ++i)
    bind("RadioButton" + std::to_string(i + 1) + "Click",
         [this, i](cl::EventArgs&) { vbx("vxTree1").set_enum(PICTURETYPE, static_cast<uint8_t>(i)); });
  bind("Button2Click", [this](cl::EventArgs&) {
    // The list is emptied before the query because the vxTree1NodeInfo handler only appends to it.
    get<cl::ListBox>("ListBox1").clear();
    vbx("vxTree1").set_int(GETINFO, 1);
  });
  bind("Button3Click", [this](cl::EventArgs&) {
    get<cl::ListBox>("ListBox1").clear();
    vbx("vxTree1").set_int(GETINFO, 2);
  });
  bind("vxTree1NodeInfo", [this](cl::EventArgs& a) { get<cl::ListBox>("ListBox1").add(a.text(1)); });
  // Supplies a node's text on request, built from the number in the event, such as "Virtual Item
  // #5". Load_Virtual_Tab gives its nodes no text of their own.
  bind("vxTree1GetNode", [this](cl::EventArgs& a) {
    vbx("vxTree1").set_string(TEXT, numbered("Virtual Item #", a.integer(0)));
  });
  bind("CheckBox1Click", [this](cl::EventArgs&) {
    bool on = get<cl::CheckBox>("CheckBox1").checked();
    cl::VbxControl& tree = vbx("vxTree1");
    tree.set_bool(MULTILINE, on);
    // The text offset goes with word wrapping: 6 while it is on, and back to 0, the value that
    // reset sets, when it is off.
    tree.set_int(TEXTXOFFSET, on ? 6 : 0);
  });
  bind("CheckBox2Click", [this](cl::EventArgs&) {
    vbx("vxTree1").set_bool(HIGHLIGHTALL, get<cl::CheckBox>("CheckBox2").checked());
  });
  // the class library's drag of the page-5 picture, as the tree's drop feedback
  bind("vxTree1DragOver", [this](cl::EventArgs& a) {
    a.accept = true;
    // Only a Move passes the pointer's height; any other drag state passes -1 in place of a
    // position.
    vbx("vxTree1").set_int(NODEDRAGOVER, static_cast<int16_t>(a.state == cl::DragState::Move ? a.y : -1));
  });
  bind("vxTree1DragDrop", [this](cl::EventArgs& a) { vbx("vxTree1").set_int(NODEDRAGDROP, static_cast<int16_t>(a.y)); });
  bind("vxTree1DropNode", [this](cl::EventArgs& a) {
    vbx("vxText1").set_caption("  " + std::to_string(a.integer(0)));
    vbx("vxText2").set_caption("  " + a.text(1));
  });
  bind("Button1Click", [this](cl::EventArgs&) { close(); });
  load("Tw_vxTree_demo");
}

// Each loader calls this first, so that neither nodes nor settings of the previous tab carry over.
// It does not set REDRAW; the loader does that itself once its nodes are in.
void Tw_vxTree_demo::reset(uint8_t load_type, uint8_t picture_type, bool tree_lines, bool multi_select) {
  cl::VbxControl& tree = vbx("vxTree1");
  tree.clear();
  tree.set_enum(LOADTYPE, load_type);
  tree.set_int(TEXTXOFFSET, 0);
  tree.set_enum(PICTURETYPE, picture_type);
  tree.set_bool(TREELINES, tree_lines);
  tree.set_bool(MULTILINE, false);
  tree.set_bool(MULTISELECT, multi_select);
  tree.set_bool(HIGHLIGHTALL, false);
}

void Tw_vxTree_demo::add(const std::string& text) { vbx("vxTree1").set_string(ADDNODE, text); }

// Adds 90 nodes in 30 groups of three. FormCreate also calls it directly, to fill the tree before
// any tab change.
void Tw_vxTree_demo::Load_Tree_Tab() {
  reset(0, 3, true, false);
  cl::VbxControl& tree = vbx("vxTree1");
  for (int n = 1; n <= 30; ++n) {
    add(numbered("Level 1 item #", n));
    add(numbered("Level 2a item #", n));
    // A node's level is set straight after its own add, before the next one; first-level nodes are
    // left without a setting. The other text-loading tabs follow the same order.
    tree.set_int(LEVEL, 2);
    add(numbered("Level 2b item #", n));
    tree.set_int(LEVEL, 2);
  }
  tree.set_bool(REDRAW, true);
}

void Tw_vxTree_demo::Load_Nodes_Tab() {
  reset(0, 3, true, false);
  // Keeps the radio buttons in step with picture type 3, which reset has just set.
  get<cl::RadioButton>("RadioButton4").set_checked(true);
  cl::VbxControl& tree = vbx("vxTree1");
  static const cl::Color kBack[4] = {0x0000FF, 0x00FF00, 0xFF0000, 0x800080};
  for (int n = 1; n <= 20; ++n) {
    add(numbered("Level 1 item #", n));
    tree.set_int(NODEPICTURE, 1);
    tree.set_int(NODEPICEXPAND, 2);
    add(numbered("Level 2a item #", n));
    tree.set_int(LEVEL, 2);
    // Cycles through pictures 3 to 6: n = 1 gives 4, n = 3 gives 6 and n = 4 gives 3.
    tree.set_int(NODEPICTURE, static_cast<int16_t>(n % 4 + 3));
    add(numbered("Level 2b item #", n));
    tree.set_int(LEVEL, 2);
    // The remainder is always a valid index into the four colours: n = 1 takes the second, n = 4
    // the first.
    tree.set_color(NODEBACK, kBack[n % 4]);
  }
  tree.set_bool(REDRAW, true);
}

// The one loader that passes load type 1. It adds 80 nodes, four for each n.
void Tw_vxTree_demo::Load_Virtual_Tab() {
  reset(1, 2, true, false);
  // in virtual mode the text of AddNode is the new node's level
  for (int n = 1; n <= 20; ++n)
    for (const char* level : {"1", "2", "2", "3"}) add(level);
  vbx("vxTree1").set_bool(REDRAW, true);
}

// The one loader that turns multiple selection on, for the two query buttons. It also empties the
// list, so results from an earlier visit do not stay beside the reloaded tree.
void Tw_vxTree_demo::Load_Info_Tab() {
  reset(0, 3, true, true);
  get<cl::ListBox>("ListBox1").clear();
  cl::VbxControl& tree = vbx("vxTree1");
  for (int n = 1; n <= 15; ++n) {
    add(numbered("Item 1 #", n));
    // Set while the parent is the latest node, before its children are added.
    tree.set_bool(NODEEXPAND, true);
    for (const char* text : {"Item 2a #", "Item 2b #", "Item 2c #"}) {
      add(numbered(text, n));
      tree.set_int(LEVEL, 2);
    }
    add(numbered("Item 3 #", n));
    tree.set_int(LEVEL, 3);
  }
  // Written after all 75 nodes are in and before REDRAW is set.
  tree.set_int(SELECTED, 0);
  tree.set_bool(REDRAW, true);
}

void Tw_vxTree_demo::Load_Drag_Tab() {
  reset(0, 3, true, false);
  // Blanks both drop fields, so the result of an earlier drop does not stay beside the reloaded
  // tree.
  vbx("vxText1").set_caption(" ");
  vbx("vxText2").set_caption(" ");
  cl::VbxControl& tree = vbx("vxTree1");
  for (int n = 1; n <= 7; ++n) {
    add(numbered("Item #", n));
    tree.set_bool(NODEEXPAND, true);
    add(numbered("Item 2A #", n));
    tree.set_int(LEVEL, 2);
    add(numbered("Item 2B #", n));
    tree.set_int(LEVEL, 2);
  }
  tree.set_bool(REDRAW, true);
}

// Sets no LEVEL and passes false for the tree lines, which gives the flat list. The check boxes
// are cleared to match reset, which has just turned MULTILINE and HIGHLIGHTALL off.
void Tw_vxTree_demo::Load_Etc_Tab() {
  reset(0, 0, false, false);
  get<cl::CheckBox>("CheckBox1").set_checked(false);
  get<cl::CheckBox>("CheckBox2").set_checked(false);
  cl::VbxControl& tree = vbx("vxTree1");
  for (int n = 1; n <= 30; ++n) {
    add(numbered("General Item #", n) + "   This is just some extra text");
    tree.set_int(NODEPICTURE, 1);
    tree.set_int(NODEPICSELECT, 2);
  }
  tree.set_bool(REDRAW, true);
}

// Loads the tree for the tab, then shows that tab's page and hides the other five: tab 3 leaves
// only element 2 of kPages visible. An unknown number returns before either step, so tree and
// pages stay as they were.
void Tw_vxTree_demo::vxFold1TabChange(int nNewTab) {
  switch (nNewTab) {
    case 1: Load_Tree_Tab(); break;
    case 2: Load_Nodes_Tab(); break;
    case 3: Load_Virtual_Tab(); break;
    case 4: Load_Info_Tab(); break;
    case 5: Load_Drag_Tab(); break;
    case 6: Load_Etc_Tab(); break;
    default: return;
  }
  for (int i = 0; i < 6; ++i) component(kPages[i]).set_visible(i == nNewTab - 1);
}

}  // namespace demo
