// The registered model, the property and event lists, and the start values.
#include <cstring>

#include "fixture.h"

namespace tree_test {
namespace {

using ModelTest = TreeTest;

// Reads the model as the host registered it. The ASSERT ends the test on a missing class, before
// the pointer is used.
TEST_F(ModelTest, RegistersTheTreeClassOnTheListBox) {
  const CONTROLMODEL* m = vbx::find_model("vxTREE");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->version, 0x0300);
  EXPECT_EQ(m->flags, 0x33u);
  EXPECT_EQ(m->classStyle, CS_VREDRAW | CS_HREDRAW);
  EXPECT_EQ(m->windowStyle, 0x44000121u);
  // The fixture casts the host's data block to TreeData, so the size asked for here must match the
  // struct exactly.
  EXPECT_EQ(m->dataSize, sizeof(TreeData));
  EXPECT_EQ(m->paletteBitmap, 8000);
  EXPECT_STREQ(m->defaultName, "vxTree");
  EXPECT_STREQ(m->baseClassName, "LISTBOX");
  // 47 is the number of Selected in the property list, and event 17 below is NodeInfo. Both are
  // positions in their lists, so inserting an entry earlier shifts them.
  EXPECT_EQ(m->defaultProperty, 47);
  EXPECT_EQ(m->valueProperty, 47);
  EXPECT_EQ(m->defaultEvent, 17);
  EXPECT_EQ(m->controlVersion, 0);
}

// Checks a sample of the property table by number, because code and saved forms that use a number
// depend on its position.
TEST_F(ModelTest, PropertyNumbersNamesAndFlags) {
  // Only "design" has PROPF_STOREDATA. The other two leave the stored value to the control:
  // PicCols set to 0 reads back 1, and ListCount set to 5 on an empty tree reads back 0.
  const DWORD design = PROPF_SAVE | PROPF_STOREDATA | PROPF_SETMSG | PROPF_READDATA;
  const DWORD kept = PROPF_SAVE | PROPF_SETMSG | PROPF_READDATA;
  const DWORD run = PROPF_SAVE | PROPF_SETMSG | PROPF_HIDDEN | PROPF_READDATA;
  struct Row {
    int number;
    const char* name;
    int type;
    DWORD flags;
    size_t offset;
  };
  // NodeSelected, the last row, is an array: it has PROPF_READMSG in place of PROPF_READDATA, so
  // its reads go to the control as a message with an index.
  const Row rows[] = {
      {2, "BackColor", PROPTYPE_COLOR, design, offsetof(TreeData, backColor)},
      {25, "PicCols", PROPTYPE_INTEGER, kept, offsetof(TreeData, picCols)},
      {27, "Picture", PROPTYPE_PICTURE, design | PROPF_CHECKMSG, offsetof(TreeData, picture)},
      {28, "BorderType", PROPTYPE_ENUM, design, offsetof(TreeData, borderType)},
      {31, "LoadType", PROPTYPE_ENUM, design, offsetof(TreeData, loadType)},
      {35, "PictureClose", PROPTYPE_PICTURE, design | PROPF_CHECKMSG, offsetof(TreeData, picClose)},
      {39, "PictureLeaf", PROPTYPE_PICTURE, design | PROPF_CHECKMSG, offsetof(TreeData, picLeaf)},
      {40, "PictureType", PROPTYPE_ENUM, design, offsetof(TreeData, pictureType)},
      {47, "Selected", PROPTYPE_INTEGER, kept, offsetof(TreeData, selected)},
      {48, "Text", PROPTYPE_STRING, run, offsetof(TreeData, text)},
      {52, "ListCount", PROPTYPE_INTEGER, run, offsetof(TreeData, listCount)},
      {54, "AddNode", PROPTYPE_STRING, run, offsetof(TreeData, addNode)},
      {59, "NodeBack", PROPTYPE_COLOR, run, offsetof(TreeData, nodeBack)},
      {63, "NodeExpand", PROPTYPE_BOOLEAN, run, offsetof(TreeData, nodeExpand)},
      {68, "NodeIndex", PROPTYPE_INTEGER, run, offsetof(TreeData, nodeIndex)},
      {69, "SuppressLines", PROPTYPE_INTEGER, design, offsetof(TreeData, suppressLines)},
      {70, "NodeSelected", PROPTYPE_BOOLEAN, PROPF_ARRAY | PROPF_SETMSG | PROPF_HIDDEN | PROPF_READMSG,
       offsetof(TreeData, nodeSelected)},
  };
  std::vector<vbx::PropertyInfo> props = vbx::properties(vbx::control_model(tree_));
  // Numbers run from 0 to 70. The ASSERT keeps the indexing below inside the vector when the list
  // is shorter.
  ASSERT_EQ(props.size(), 71u);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const PROPERTYDESC* d = props[r.number].desc;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(props[r.number].name, r.name);
    // The low byte of the flags holds the property type and the remaining bits the PROPF flags, so
    // the two are compared apart.
    EXPECT_EQ(d->flags & 0xFF, static_cast<DWORD>(r.type));
    EXPECT_EQ(d->flags & ~0xFFu, r.flags);
    EXPECT_EQ(d->dataOffset, r.offset);
    EXPECT_EQ(d->defaultValue, 0u);
  }
  EXPECT_EQ(props[24].name, "(About)");
  // Pairs of property number and standard code; these entries are recognised by std_code and not
  // by a descriptor.
  const int standard[][2] = {{0, STDPROP_NAME}, {1, STDPROP_INDEX}, {4, STDPROP_LEFT}, {8, STDPROP_VISIBLE},
                             {9, STDPROP_PARENT}, {12, STDPROP_TAG}, {13, STDPROP_TABSTOP}, {14, STDPROP_TABINDEX},
                             {15, STDPROP_HWND}, {16, STDPROP_ENABLED}, {22, STDPROP_FONTSIZE},
                             {23, STDPROP_HELPCONTEXTID}};
  for (const auto& s : standard) EXPECT_EQ(props[s[0]].std_code, s[1]) << "property " << s[0];
  // The comparison ends at the first terminator, so only the first choice is checked here. The
  // highest value is checked through enumMax.
  const char* enums = props[40].desc->enumTexts;
  EXPECT_STREQ(enums, "0 - Text Only");
  EXPECT_EQ(props[40].desc->enumMax, 3);
  // Border types 0 to 5, the six rows of BorderWidthTable below.
  EXPECT_EQ(props[28].desc->enumMax, 5);
}

TEST_F(ModelTest, EventNumbersAndParameterTexts) {
  std::vector<std::string> ev = vbx::events(vbx::control_model(tree_));
  ASSERT_EQ(ev.size(), 19u);
  const char* names[] = {"Change", "Collapse", "Error", "Expand", "GetNode", "NodeInfo", "DropNode"};
  // The control's own events follow 12 standard ones: 12 + 7 gives the 19 above, and NodeInfo, the
  // sixth name, is event 12 + 5 = 17.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(ev[12 + i], names[i]);
  EXPECT_EQ(ev[0], "Click");
  EXPECT_EQ(ev[5], "LostFocus");
  EXPECT_EQ(ev[7], "MouseDown");
  const EVENTDESC* info = vbx::control_model(tree_)->events[17];
  EXPECT_STREQ(info->paramText, "nIndex as Integer, cText as String, nLevel as Integer, nParent as Integer");
  EXPECT_EQ(info->paramCount, 4);
  EXPECT_EQ(info->paramTypes[1], EVPARAM_STRING);
}

// Checks a fresh control before any node or property is set. An index of -1 means none: no current
// node, no selection, no drop row.
TEST_F(ModelTest, StartValues) {
  TreeData* d = data();
  EXPECT_EQ(d->current, -1);
  EXPECT_EQ(d->selected, -1);
  EXPECT_EQ(d->pictureType, 3);
  EXPECT_EQ(d->selFirst, -1);
  EXPECT_EQ(d->selLast, -1);
  EXPECT_EQ(d->dropRow, -1);
  EXPECT_EQ(d->treeLines, 1);
  EXPECT_EQ(d->picCols, 1);
  EXPECT_EQ(d->picRows, 1);
  // Colours are COLORREF values, blue in the highest of the three bytes: 0x00800000 is dark blue,
  // the selection's background under white text.
  EXPECT_EQ(uint32_t{d->backColor}, 0x00FFFFFFu);
  EXPECT_EQ(uint32_t{d->shadowColor}, 0x00808080u);
  EXPECT_EQ(uint32_t{d->selBackColor}, 0x00800000u);
  EXPECT_EQ(uint32_t{d->selTextColor}, 0x00FFFFFFu);
  // A row that shows no node holds -1; the first row and row 99 stand for the array.
  EXPECT_EQ(d->rows[0], -1);
  EXPECT_EQ(d->rows[99], -1);
  EXPECT_NE(d->scrollBar, 0);
  // Built-in picture sizes, width by height.
  EXPECT_EQ(d->sizePlus.width, 13);
  EXPECT_EQ(d->sizePlus.height, 13);
  EXPECT_EQ(d->sizeOpen.width, 13);
  EXPECT_EQ(d->sizeOpen.height, 10);
  EXPECT_EQ(d->sizeClose.width, 12);
  EXPECT_EQ(d->sizeClose.height, 10);
  EXPECT_EQ(d->sizeLeaf.width, 10);
  EXPECT_EQ(d->sizeLeaf.height, 11);
  EXPECT_EQ(get(TP_SELECTED), -1);
  EXPECT_EQ(get(TP_LISTCOUNT), 0);
  // The scroll bar is hidden until it is needed.
  EXPECT_FALSE(IsWindowVisible(d->scrollBar));
}

// The control corrects or refuses values on its own, without an event: counts below 1 become 1,
// larger ones are kept.
TEST_F(ModelTest, ClampingAndStoredValues) {
  set(TP_PICCOLS, 0);
  EXPECT_EQ(get(TP_PICCOLS), 1);
  set(TP_PICROWS, -4);
  EXPECT_EQ(get(TP_PICROWS), 1);
  set(TP_PICCOLS, 3);
  EXPECT_EQ(get(TP_PICCOLS), 3);
  set(TP_LISTCOUNT, 5);  // the control keeps its own count
  EXPECT_EQ(get(TP_LISTCOUNT), 0);
  set(TP_BORDERTYPE, 4);
  TreeData* d = data();
  EXPECT_EQ(d->borderTop, 1);
  EXPECT_EQ(d->borderBottom, 3);
  EXPECT_EQ(d->borderLeft, 1);
  EXPECT_EQ(d->borderRight, 3);
  EXPECT_TRUE(events().empty());
}

TEST_F(ModelTest, BorderWidthTable) {
  // Each row is top, bottom, left, right, indexed by BorderType; type 4 gives 1, 3, 1, 3.
  const int16_t rows[6][4] = {{1, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 2}, {2, 1, 1, 2}, {1, 3, 1, 3}, {2, 1, 2, 2}};
  for (int t = 0; t < 6; ++t) {
    set(TP_BORDERTYPE, t);
    TreeData* d = data();
    EXPECT_EQ(d->borderTop, rows[t][0]) << t;
    EXPECT_EQ(d->borderBottom, rows[t][1]) << t;
    EXPECT_EQ(d->borderLeft, rows[t][2]) << t;
    EXPECT_EQ(d->borderRight, rows[t][3]) << t;
  }
}

// Follows strings and picture references from the moment the control takes them until it is
// destroyed.
TEST_F(ModelTest, AboutTextPicturesAndStringsReleased) {
  EXPECT_EQ(vbx::property_text(tree_, TP_ABOUT), "Click on '...' for the About box");
  add({"a", "b"});
  set(TP_SELECTED, 1);  // Change stores the node's text as Text
  EXPECT_EQ(get_text(TP_TEXT), "b");
  // A replacing picture: its drawn size, and the reference the control holds.
  std::string error;
  HPIC p = vbx::picture_from_resource(GetModuleHandle("VXTREE.VBX"), "Node_Close", false);
  ASSERT_NE(p, 0);
  set(TP_PICTUREPLUS, p);
  EXPECT_EQ(data()->sizePlus.width, 12);
  EXPECT_EQ(data()->sizePlus.height, 10);
  // One reference is the test's own, from loading the picture, and one is the control's.
  EXPECT_EQ(vbx::picture_refs(p), 2);
  set(TP_PICTUREPLUS, 0);
  EXPECT_EQ(data()->sizePlus.width, 13);
  set(TP_PICTURELEAF, p);
  vbx::Counts before = vbx::counts();
  // The counter must be at least 1, or the subtraction after the destruction would wrap around.
  EXPECT_GE(before.strings, 1u);
  vbx::destroy_control(tree_);
  // tree_ is a reference to the fixture's control_, so this also clears the handle there and
  // nothing later uses the destroyed control.
  tree_ = 0;
  // Exactly one string goes with the control: the Text that Change stored.
  EXPECT_EQ(vbx::counts().strings, before.strings - 1);
  // The control has dropped its PictureLeaf reference, which leaves the test's own to free.
  EXPECT_EQ(vbx::picture_refs(p), 1);
  vbx::free_picture(p);
}

TEST_F(ModelTest, TextPropertyByLoadType) {
  add({"a"});
  set_text(TP_TEXT, "ignored");  // load-all mode: Text only comes from Change
  // Zero means that no string was ever stored, not an empty one.
  EXPECT_EQ(uint32_t{data()->text}, 0u);
  set(TP_LOADTYPE, 1);
  set_text(TP_TEXT, std::string(300, 'v'));
  // In LoadType 1 the text is kept, but cut to 255 characters.
  EXPECT_EQ(get_text(TP_TEXT), std::string(255, 'v'));
}

// The control answers WM_GETFONT with 0 until the host gives it a font, then with the handle it
// keeps in its data.
TEST_F(ModelTest, FontFromTheHost) {
  EXPECT_EQ(SendMessage(hwnd(), WM_GETFONT, 0, 0), 0);
  set_text(17, "Arial");  // font name: the host hands the control a new font
  HFONT f = data()->font;
  EXPECT_NE(f, 0);
  EXPECT_EQ(static_cast<HFONT>(SendMessage(hwnd(), WM_GETFONT, 0, 0)), f);
}

// With the host reporting version 0x100, picture sizes must still come out right, here 10 by 11,
// without a single control flag call.
TEST_F(ModelTest, PictureSizesFromAFirstVersionHost) {
  ASSERT_TRUE(vbx::set_version(0x100));
  HPIC p = vbx::picture_from_resource(GetModuleHandle("VXTREE.VBX"), "Node_Leaf", false);
  ASSERT_NE(p, 0);
  set(TP_PICTURE, p);
  set(TP_PICTUREOPEN, p);
  EXPECT_EQ(data()->picWidth, 10);
  EXPECT_EQ(data()->cellHeight, 11);
  EXPECT_EQ(data()->sizeOpen.width, 10);
  EXPECT_EQ(vbx::control_flag_calls(tree_), 0u);
  vbx::free_picture(p);
}

TEST_F(ModelTest, ExportsTheNamedRoutines) {
  HINSTANCE inst = GetModuleHandle("VXTREE.VBX");
  ASSERT_NE(inst, 0);
  // EXPECT and not ASSERT, so one run lists every missing name.
  for (const char* name :
       {"TREECTRLPROC", "DISPLAYNODE", "PREVIOUSNODE", "NEXTNODE", "ADDNODEITEM", "ADDVIRTUALNODE", "TESTENDNODE",
        "CHANGENODEITEM", "CHANGENODELEVEL", "MOVEINSERTLEVEL", "EXAMINENODE", "EXPANDNODE", "COLLAPSENODE",
        "CHECKCOLLAPSE", "REMOVENODE", "DELETEALLNODES", "SHIFTNODE", "CALCBORDERWIDTH", "GETPICSIZE", "GETPICPLUS",
        "SIZELIST", "PAINTCTRL", "PAINTBORDER", "PRESSLINE", "INLIST", "INVALIDATELIST", "IS_VSCROLL",
        "VERTGETPOSITION", "VERTSETPOSITION", "VERTSETRANGE", "SETSELECTS", "REMOVESELECTS", "CHECKSELECT",
        "WM_KEYDOWN", "WM_VSCROLL", "NODEDRAGOVER", "NODEDRAGDROP", "DRAWDRAGBORDER", "REMOVEDRAG", "FIRECHANGE",
        "FIREDROPNODE", "GETINFO", "FIREGETINFO", "FULLPATHINFO"})
    EXPECT_NE(GetProcAddress(inst, name), nullptr) << name;
}

TEST_F(ModelTest, LibraryResources) {
  HINSTANCE inst = GetModuleHandle("VXTREE.VBX");
  ASSERT_NE(inst, 0);
  struct Pic {
    const char* name;
    int w, h;
  };
  // The same sizes as in StartValues, read here from the bitmaps themselves: a changed bitmap
  // needs both tests changed.
  for (const Pic& p : {Pic{"Node_Plus", 13, 13}, Pic{"Node_Minus", 13, 13}, Pic{"Node_Open", 13, 10},
                       Pic{"Node_Close", 12, 10}, Pic{"Node_Leaf", 10, 11}}) {
    HBITMAP b = LoadBitmap(inst, p.name);
    ASSERT_NE(b, 0) << p.name;
    BITMAP bm{};
    GetObject(b, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, p.w) << p.name;
    EXPECT_EQ(bm.bmHeight, p.h) << p.name;
    // Colour depth is planes times bits per pixel, so 4 planes of 1 bit and 1 plane of 4 bits both
    // pass as 16 colours.
    EXPECT_EQ(bm.bmPlanes * bm.bmBitsPixel >= 4, true) << p.name;
    DeleteObject(b);
  }
}

}  // namespace
}  // namespace tree_test
