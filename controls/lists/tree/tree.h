// The tree control (VXTREE.VBX, class vxTREE): instance record, node record,
// property and event numbers, and the routines the library's files share.
#pragma once

#include <vxcommon.h>

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------------------
// Property numbers (position in the property list)

enum TreeProp : WORD {
  TP_NAME = 0,
  TP_BACKCOLOR = 2,
  TP_FORECOLOR = 3,
  TP_ENABLED = 16,
  TP_ABOUT = 24,
  TP_PICCOLS = 25,
  TP_PICROWS = 26,
  TP_PICTURE = 27,
  TP_BORDERTYPE = 28,
  TP_SHADOWCOLOR = 29,
  TP_BORDERCOLOR = 30,
  TP_LOADTYPE = 31,
  TP_HEIGHTOFFSET = 32,
  TP_TEXTXOFFSET = 33,
  TP_TEXTYOFFSET = 34,
  TP_PICTURECLOSE = 35,
  TP_PICTUREMINUS = 36,
  TP_PICTUREOPEN = 37,
  TP_PICTUREPLUS = 38,
  TP_PICTURELEAF = 39,
  TP_PICTURETYPE = 40,
  TP_TREELINES = 41,
  TP_TREELINECOLOR = 42,
  TP_PICXOFFSET = 43,
  TP_PICYOFFSET = 44,
  TP_SELBACKCOLOR = 45,
  TP_SELTEXTCOLOR = 46,
  TP_SELECTED = 47,
  TP_TEXT = 48,
  TP_HIGHLIGHTALL = 49,
  TP_MULTILINE = 50,
  TP_MULTISELECT = 51,
  TP_LISTCOUNT = 52,
  TP_REDRAW = 53,
  TP_ADDNODE = 54,
  TP_REMOVENODE = 55,
  TP_CLEARNODES = 56,
  TP_GETINFO = 57,
  TP_LEVEL = 58,
  TP_NODEBACK = 59,
  TP_NODEFORE = 60,
  TP_NODEPICTURE = 61,
  TP_NODEPICEXPAND = 62,
  TP_NODEEXPAND = 63,
  TP_NODEPICSELECT = 64,
  TP_GETNODE = 65,
  TP_NODEDRAGOVER = 66,
  TP_NODEDRAGDROP = 67,
  TP_NODEINDEX = 68,
  TP_SUPPRESSLINES = 69,
  TP_NODESELECTED = 70,
  TP_COUNT = 71
};

// Event numbers (position in the event list)
enum TreeEvent : WORD {
  TE_CLICK = 0,
  TE_CHANGE = 12,
  TE_COLLAPSE = 13,
  TE_ERROR = 14,
  TE_EXPAND = 15,
  TE_GETNODE = 16,
  TE_NODEINFO = 17,
  TE_DROPNODE = 18,
  TE_COUNT = 19
};

// Errors reported through the Error event
enum TreeError : int16_t {
  TREE_ERR_LEVEL = 32001,      // a level that the node's position does not allow
  TREE_ERR_MEMORY = 32002,     // allocating or growing a block failed
  TREE_ERR_LOCK = 32003,       // locking a block failed on insertion
  TREE_ERR_HIDDEN = 32004,     // NodeExpand on a node that is not displayed
  TREE_ERR_INDEX = 32005,      // an index outside 0 .. ListCount - 1
  TREE_ERR_FULL = 32006,       // AddNode when the tree holds TREE_MAX_NODES
};

constexpr int TREE_MAX_NODES = 32000;
constexpr int TREE_ROWS = 100;       // entries of the row table
constexpr int TREE_TEXT_MAX = 255;   // characters kept of a node text
constexpr int TREE_PATH_MAX = 512;   // buffer of a full path, terminator included

// ---------------------------------------------------------------------------
// Records. Both are laid out byte for byte (no padding): the host addresses
// the instance record by the offsets of the property descriptors.

#pragma pack(push, 1)

struct TREENODE {
  uint32_t textOffset;    // start of the text in the text block (0 in virtual mode)
  int16_t level;          // 1 = top level
  int16_t parent;         // parent index, -1 at top level
  uint16_t hasChildren;
  uint16_t expanded;
  uint16_t lastSibling;
  uint16_t selected;      // member of the multiple selection
  int16_t nodeIndex;      // NodeIndex
  int16_t picture;        // grid cell, -1 none
  int16_t picExpand;
  int16_t picSelect;
  uint32_t fore;          // text colour, 0xFFFFFFFF = ForeColor
  uint32_t back;          // row colour, 0xFFFFFFFF = no fill
};

struct PicSize {
  int16_t height, width;
};

struct TreeData {
  int16_t current;          // current node: node operations and AddNode's insertion point
  int16_t selected;         // Selected
  uint16_t listCount;       // ListCount
  uint16_t displayed;       // number of displayed nodes
  uint16_t topNode;         // node on the first row
  int16_t lastRow;          // index of the last drawn row
  int16_t scrollMax;        // upper end of the scroll range
  uint32_t textUsed;        // bytes in use in the text block
  HGLOBAL hNodes;           // TREENODE records
  HGLOBAL hText;            // node texts (load-all mode)
  HOSTSTRING text;          // Text
  int16_t level;            // current-node properties
  int16_t nodePicture;
  int16_t nodePicExpand;
  int16_t nodePicSelect;
  int16_t nodeIndex;
  uint32_t nodeBack;
  uint32_t nodeFore;
  uint16_t nodeExpand;
  HOSTSTRING addNode;       // value slot; never holds a string
  int16_t removeNode;       // value slots of action properties
  uint16_t clearNodes;
  uint16_t nodeSelected;
  uint16_t pictureType;     // enumeration in the low byte
  int16_t suppressLines;
  uint16_t loadType;
  int16_t heightOffset;
  int16_t textXOffset;
  int16_t textYOffset;
  int16_t picXOffset;
  int16_t picYOffset;
  uint16_t borderType;
  int16_t borderTop;
  int16_t borderBottom;
  int16_t borderRight;
  int16_t borderLeft;
  int16_t rowHeight;
  int16_t selLast;          // multiple-selection range
  int16_t selFirst;
  int16_t dropRow;          // row under a drag, -1 none
  int16_t getInfo;
  int16_t getNode;
  int16_t nodeDragOver;
  int16_t nodeDragDrop;
  uint32_t backColor;
  uint32_t foreColor;
  uint32_t shadowColor;
  uint32_t borderColor;
  uint32_t treeLineColor;
  uint32_t selBackColor;
  uint32_t selTextColor;
  uint16_t treeLines;
  uint16_t multiLine;
  uint16_t highlightAll;
  uint16_t multiSelect;
  uint16_t reDraw;
  uint16_t layoutPending;   // set by WM_SIZE, cleared by the next paint's layout
  int16_t picCols;
  int16_t picRows;
  int16_t picWidth;         // size of the Picture bitmap and of one grid cell
  int16_t picHeight;
  int16_t cellWidth;
  int16_t cellHeight;
  HPIC picture;
  HPIC picPlus;
  HPIC picMinus;
  HPIC picOpen;
  HPIC picClose;
  HPIC picLeaf;
  PicSize sizePlus;         // drawn size of each plus/minus and folder picture
  PicSize sizeMinus;
  PicSize sizeClose;
  PicSize sizeLeaf;
  PicSize sizeOpen;
  HFONT font;               // from WM_SETFONT; never deleted here
  HWND scrollBar;
  uint16_t scrollUsed;      // the user drags the scroll box
  uint16_t hasFocus;
  int16_t dropRect[4];      // left, top, right, bottom of the last drop frame
  int16_t rows[TREE_ROWS];  // node on each row, -1 empty
};

#pragma pack(pop)

static_assert(sizeof(TREENODE) == 32);
static_assert(offsetof(TreeData, textUsed) == 14 && offsetof(TreeData, hNodes) == 18);
static_assert(offsetof(TreeData, text) == 22 && offsetof(TreeData, level) == 26);
static_assert(offsetof(TreeData, nodeBack) == 36 && offsetof(TreeData, nodeFore) == 40);
static_assert(offsetof(TreeData, nodeExpand) == 44 && offsetof(TreeData, addNode) == 46);
static_assert(offsetof(TreeData, pictureType) == 56 && offsetof(TreeData, loadType) == 60);
static_assert(offsetof(TreeData, borderType) == 72 && offsetof(TreeData, rowHeight) == 82);
static_assert(offsetof(TreeData, getInfo) == 90 && offsetof(TreeData, backColor) == 98);
static_assert(offsetof(TreeData, selTextColor) == 122 && offsetof(TreeData, treeLines) == 126);
static_assert(offsetof(TreeData, picCols) == 138 && offsetof(TreeData, picture) == 150);
static_assert(offsetof(TreeData, picLeaf) == 160 && offsetof(TreeData, sizePlus) == 162);
static_assert(offsetof(TreeData, font) == 182 && offsetof(TreeData, dropRect) == 190);
static_assert(offsetof(TreeData, rows) == 198 && sizeof(TreeData) == 398);
// Every field a property descriptor names lies below 256.
static_assert(offsetof(TreeData, picLeaf) < 256);

constexpr uint32_t TREE_NO_COLOR = 0xFFFFFFFFu;

// ---------------------------------------------------------------------------
// Shared routines

namespace tree {

inline TreeData* data(HCTL hctl) { return static_cast<TreeData*>(HOSTDEREFCONTROL(hctl)); }
inline bool virtual_mode(const TreeData* d) { return (d->loadType & 0xFF) == 1; }
inline int picture_type(const TreeData* d) { return d->pictureType & 0xFF; }

// Node block access. A lock is never held while an event fires: a handler may
// change or free the blocks.
TREENODE* lock_nodes(TreeData* d);
void unlock_nodes(TreeData* d);
char* lock_text(TreeData* d);
void unlock_text(TreeData* d);
// Node i's text, cut to TREE_TEXT_MAX characters ("" when there is none).
void node_text(TreeData* d, const TREENODE* nodes, int i, char* out, int size);

// The node block locked for a scope; false (and get() null) without one.
class NodeLock {
 public:
  explicit NodeLock(TreeData* d) : d_(d), nodes_(lock_nodes(d)) {}
  ~NodeLock() {
    if (nodes_) unlock_nodes(d_);
  }
  NodeLock(const NodeLock&) = delete;
  NodeLock& operator=(const NodeLock&) = delete;
  explicit operator bool() const { return nodes_ != nullptr; }
  TREENODE* get() const { return nodes_; }
  TREENODE& operator[](int i) const { return nodes_[i]; }

 private:
  TreeData* d_;
  TREENODE* nodes_;
};

// The HOSTSTRING field of Text.
constexpr WORD kTextField = offsetof(TreeData, text);

// Events
void fire_change(HCTL hctl, int index);
void fire_error(HCTL hctl, int index, int error);
void fire_index(HCTL hctl, WORD event, int index);  // Expand, Collapse, GetNode
void fire_get_info(HCTL hctl, int index);
void fire_drop_node(HCTL hctl, int index);
void fire_node_info(HCTL hctl, int index, const char* text, int level, int parent);

// Node store (nodes.cpp); n = the locked node block of d
bool display_node(const TreeData* d, const TREENODE* n, int i);
int previous_node(const TreeData* d, const TREENODE* n, int i);
int next_node(const TreeData* d, const TREENODE* n, int i);
// Inserts text (len characters) after the current node of d, the control's
// block; true when the top node moved down with the view. *fired tells whether
// an Error event fired (d must then be looked up again).
bool add_node(HCTL hctl, TreeData* d, const char* text, size_t len, bool* fired);
void change_node_item(HCTL hctl, HWND hwnd, TreeData* d, int kind, int32_t value);
void sync_scroll_pos(HCTL hctl);  // scroll position = displayed nodes above the top node
void sync_scroll_pos(TreeData* d);
void test_end(HCTL hctl);                        // the last-sibling flag before an append
void relevel(HCTL hctl, int level, bool middle);  // the current node: last (false) or in the middle
void shift_node(HCTL hctl, int to, int from);     // copies one record over another
void examine_node(HCTL hctl, HWND hwnd);
void expand_node(HCTL hctl, HWND hwnd, int node);
void collapse_node(HCTL hctl, HWND hwnd, int node);
void check_collapse(TreeData* d, const TREENODE* n);
void remove_node(HCTL hctl, HWND hwnd);
void delete_all_nodes(TreeData* d);

// Layout and painting (paint.cpp)
void calc_border_width(HCTL hctl);
void get_pic_size(HCTL hctl);
void get_pic_plus(HCTL hctl);
void get_pic_minus(HCTL hctl);
void get_pic_open(HCTL hctl);
void get_pic_close(HCTL hctl);
void get_pic_leaf(HCTL hctl);
void builtin_pic_sizes(TreeData* d);
void size_list(HWND hwnd, HCTL hctl);
void size_list(HWND hwnd, TreeData* d);
// The scroll range of the displayed count and the laid-out rows.
void set_range(TreeData* d);
void paint_ctrl(HWND hwnd, HCTL hctl, HDC hdc);
void paint_border(HWND hwnd, HCTL hctl, HDC hdc);
// Right edge of the row area (the scroll bar excluded when it is needed).
int16_t rows_right(HWND hwnd, const TreeData* d, int16_t clientRight);

// Input, selection and scrolling (input.cpp)
int press_line(const TreeData* d, int y);
bool in_list(HWND hwnd, HCTL hctl, bool scroll);
void invalidate_list(HWND hwnd, const TreeData* d);
bool is_vscroll(HWND hwnd, const TreeData* d);
bool is_vscroll(const RECT& client, const TreeData* d);
void vert_get_position(HWND hwnd, const TreeData* d, RECT* r);
void vert_set_position(HWND hwnd, HCTL hctl);
// The rows and the scroll bar laid out again (size_list, then vert_set_position).
void relayout(HWND hwnd, HCTL hctl);
void vert_set_range(TreeData* d, int maximum);
void set_scroll_pos(TreeData* d, int pos);
int scroll_pos(const TreeData* d);
void set_selects(HCTL hctl, WORD keys);
void remove_selects(HCTL hctl);
bool check_select(const TreeData* d, const TREENODE* n, int j);
void on_button_down(HCTL hctl, HWND hwnd, WPARAM keys, int y);
void on_key_down(HCTL hctl, HWND hwnd, WORD vk);
void on_vscroll(HCTL hctl, HWND hwnd, WORD code, int16_t pos);

// Drag and drop, node information (drag.cpp)
void remove_drag(TreeData* d);
void drag_over(HCTL hctl, HWND hwnd, LPARAM info);
void drag_drop(HCTL hctl, HWND hwnd, LPARAM info);
void node_drag_over(HCTL hctl, HWND hwnd, int y);
void node_drag_drop(HCTL hctl, HWND hwnd, int y);
void draw_drag_border(HWND hwnd, HCTL hctl);
void get_info(HCTL hctl, int kind);
void full_path_info(HCTL hctl, int index);

}  // namespace tree
