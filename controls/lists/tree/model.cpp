// The tree's model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "tree.h"

// Describes the control to its host as constant tables; the only behaviour is in the window
// procedure declared here. The property descriptors tie names to fields of TreeData and are
// gathered in one list, the events in another, and the model joins both lists with the procedure,
// the styles and the size of the instance data. The exported library record then leads to the
// model. A position in either list is the number by which other code names that property or event,
// so order matters as much as content.
VXAPI LRESULT TREECTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

// The property macros below are given bare field names such as backColor; this supplies the
// structure they belong to, so it must be defined before the first of them.
#define VX_BLOCK TreeData

// Assignments arrive as a message, so the procedure can act on them, while reads come straight
// from the stored field.
constexpr DWORD kKept = PROPF_SAVE | PROPF_SETMSG | PROPF_READDATA;
// The same flags as kKept plus PROPF_HIDDEN, used for properties that act on nodes or report on
// them.
constexpr DWORD kRunTime = PROPF_SAVE | PROPF_SETMSG | PROPF_HIDDEN | PROPF_READDATA;
// An array property has a value for each index, which one field cannot hold, so reads go through a
// message as well and nothing is marked for saving.
constexpr DWORD kArray = PROPF_ARRAY | PROPF_SETMSG | PROPF_HIDDEN | PROPF_READMSG;

VX_PROP(BackColor, COLOR, backColor);
VX_PROP(ForeColor, COLOR, foreColor);
VX_PROP_FLAGS(PicCols, INTEGER, kKept, picCols);
VX_PROP_FLAGS(PicRows, INTEGER, kKept, picRows);
VX_PROP_PICTURE(Picture, picture);
VX_PROP_ENUM(BorderType, borderType, VX_BORDER6_TEXTS, 5);
VX_PROP(ShadowColor, COLOR, shadowColor);
VX_PROP(BorderColor, COLOR, borderColor);
// Each text ends in its own zero, and the literal's closing zero adds the empty text that ends the
// list. The last argument is the highest value, not the number of texts: two texts give 1.
VX_PROP_ENUM(LoadType, loadType,
             "0 - Load All Data\0"
             "1 - Virtual Mode\0",
             1);
VX_PROP(HeightOffset, INTEGER, heightOffset);
VX_PROP(TextXOffset, INTEGER, textXOffset);
VX_PROP(TextYOffset, INTEGER, textYOffset);
VX_PROP_PICTURE(PictureClose, picClose);
VX_PROP_PICTURE(PictureMinus, picMinus);
VX_PROP_PICTURE(PictureOpen, picOpen);
VX_PROP_PICTURE(PicturePlus, picPlus);
VX_PROP_PICTURE(PictureLeaf, picLeaf);
// The values add up like bits: 1 is the plus/minus box, 2 the picture, and 3 shows both beside the
// text.
VX_PROP_ENUM(PictureType, pictureType,
             "0 - Text Only\0"
             "1 - Plus/Minus and Text\0"
             "2 - Picture and Text\0"
             "3 - Plus/Minus, Picture, and Text\0",
             3);
VX_PROP(TreeLines, BOOLEAN, treeLines);
VX_PROP(TreeLineColor, COLOR, treeLineColor);
VX_PROP(PicXOffset, INTEGER, picXOffset);
VX_PROP(PicYOffset, INTEGER, picYOffset);
VX_PROP(SelectedBackColor, COLOR, selBackColor);
VX_PROP(SelectedTextColor, COLOR, selTextColor);
VX_PROP_FLAGS(Selected, INTEGER, kKept, selected);
VX_PROP_FLAGS(Text, STRING, kRunTime, text);
VX_PROP(HighlightAll, BOOLEAN, highlightAll);
VX_PROP(MultiLine, BOOLEAN, multiLine);
VX_PROP(MultiSelect, BOOLEAN, multiSelect);
VX_PROP_FLAGS(ListCount, INTEGER, kRunTime, listCount);
VX_PROP_FLAGS(ReDraw, BOOLEAN, kRunTime, reDraw);
VX_PROP_FLAGS(AddNode, STRING, kRunTime, addNode);
VX_PROP_FLAGS(RemoveNode, INTEGER, kRunTime, removeNode);
VX_PROP_FLAGS(ClearNodes, BOOLEAN, kRunTime, clearNodes);
VX_PROP_FLAGS(GetInfo, INTEGER, kRunTime, getInfo);
VX_PROP_FLAGS(Level, INTEGER, kRunTime, level);
VX_PROP_FLAGS(NodeBack, COLOR, kRunTime, nodeBack);
VX_PROP_FLAGS(NodeFore, COLOR, kRunTime, nodeFore);
VX_PROP_FLAGS(NodePicture, INTEGER, kRunTime, nodePicture);
VX_PROP_FLAGS(NodePicExpand, INTEGER, kRunTime, nodePicExpand);
VX_PROP_FLAGS(NodeExpand, BOOLEAN, kRunTime, nodeExpand);
VX_PROP_FLAGS(NodePicSelect, INTEGER, kRunTime, nodePicSelect);
VX_PROP_FLAGS(GetNode, INTEGER, kRunTime, getNode);
VX_PROP_FLAGS(NodeDragOver, INTEGER, kRunTime, nodeDragOver);
VX_PROP_FLAGS(NodeDragDrop, INTEGER, kRunTime, nodeDragDrop);
VX_PROP_FLAGS(NodeIndex, INTEGER, kRunTime, nodeIndex);
VX_PROP(SuppressLines, INTEGER, suppressLines);
VX_PROP_FLAGS(NodeSelected, BOOLEAN, kArray, nodeSelected);

// The position of an entry is its TP_ number, so a new property needs the same place here and
// among those constants. The numbers in the margin help to check this: pSelected, for example, is
// entry 47.
const PROPERTYDESC* const kProperties[] = {
    PPROP_STD(STDPROP_NAME),          // 0
    PPROP_STD(STDPROP_INDEX),         // 1
    &pBackColor,                      // 2
    &pForeColor,                      // 3
    PPROP_STD(STDPROP_LEFT),          // 4
    PPROP_STD(STDPROP_TOP),           // 5
    PPROP_STD(STDPROP_WIDTH),         // 6
    PPROP_STD(STDPROP_HEIGHT),        // 7
    PPROP_STD(STDPROP_VISIBLE),       // 8
    PPROP_STD(STDPROP_PARENT),        // 9
    PPROP_STD(STDPROP_DRAGMODE),      // 10
    PPROP_STD(STDPROP_DRAGICON),      // 11
    PPROP_STD(STDPROP_TAG),           // 12
    PPROP_STD(STDPROP_TABSTOP),       // 13
    PPROP_STD(STDPROP_TABINDEX),      // 14
    PPROP_STD(STDPROP_HWND),          // 15
    PPROP_STD(STDPROP_ENABLED),       // 16
    PPROP_STD(STDPROP_FONTNAME),      // 17
    PPROP_STD(STDPROP_FONTBOLD),      // 18
    PPROP_STD(STDPROP_FONTITALIC),    // 19
    PPROP_STD(STDPROP_FONTSTRIKE),    // 20
    PPROP_STD(STDPROP_FONTUNDER),     // 21
    PPROP_STD(STDPROP_FONTSIZE),      // 22
    PPROP_STD(STDPROP_HELPCONTEXTID), // 23
    VX_ABOUT,                         // 24
    &pPicCols,
    &pPicRows,
    &pPicture,
    &pBorderType,
    &pShadowColor,
    &pBorderColor,                    // 30
    &pLoadType,
    &pHeightOffset,
    &pTextXOffset,
    &pTextYOffset,
    &pPictureClose,
    &pPictureMinus,
    &pPictureOpen,
    &pPicturePlus,
    &pPictureLeaf,
    &pPictureType,                    // 40
    &pTreeLines,
    &pTreeLineColor,
    &pPicXOffset,
    &pPicYOffset,
    &pSelectedBackColor,
    &pSelectedTextColor,
    &pSelected,
    &pText,
    &pHighlightAll,
    &pMultiLine,                      // 50
    &pMultiSelect,
    &pListCount,
    &pReDraw,
    &pAddNode,
    &pRemoveNode,
    &pClearNodes,
    &pGetInfo,
    &pLevel,
    &pNodeBack,
    &pNodeFore,                       // 60
    &pNodePicture,
    &pNodePicExpand,
    &pNodeExpand,
    &pNodePicSelect,
    &pGetNode,
    &pNodeDragOver,
    &pNodeDragDrop,
    &pNodeIndex,
    &pSuppressLines,
    &pNodeSelected,                   // 70
    nullptr};
// The extra one is the closing null: entries 0 to 70 make TP_COUNT 71 and the array 72 long. This
// catches a missing or surplus entry, but not two that are swapped.
static_assert(sizeof kProperties / sizeof kProperties[0] == TP_COUNT + 1);

// Events with the same parameters share one type array, so changing an array changes every event
// that points to it.
const WORD kIndexType[] = {EVPARAM_INTEGER};
const WORD kIndexText[] = {EVPARAM_INTEGER, EVPARAM_STRING};
const WORD kErrorTypes[] = {EVPARAM_INTEGER, EVPARAM_INTEGER};
const WORD kInfoTypes[] = {EVPARAM_INTEGER, EVPARAM_STRING, EVPARAM_INTEGER, EVPARAM_INTEGER};

// Every parameter is passed as a far reference or a text handle: two words.
const EVENTDESC eChange = {"Change", 2, 4, kIndexText, "nIndex as Integer, cText as String", 0};
const EVENTDESC eCollapse = {"Collapse", 1, 2, kIndexType, "nIndex as Integer", 0};
// The error code comes first for the handler, whereas fire_error is called with the node index
// before the code.
const EVENTDESC eError = {"Error", 2, 4, kErrorTypes, "nError as Integer, nIndex as Integer", 0};
const EVENTDESC eExpand = {"Expand", 1, 2, kIndexType, "nIndex as Integer", 0};
const EVENTDESC eGetNode = {"GetNode", 1, 2, kIndexType, "nIndex as Integer", 0};
// The parameter count, the size in words, the type array and the declaration text must agree: four
// parameters take 4 * 2 = 8 words.
const EVENTDESC eNodeInfo = {"NodeInfo", 4, 8, kInfoTypes,
                             "nIndex as Integer, cText as String, nLevel as Integer, nParent as Integer", 0};
const EVENTDESC eDropNode = {"DropNode", 2, 4, kIndexText, "nIndex as Integer, cText as String", 0};

// Positions are the TE_ numbers used when firing: the twelve standard events take 0 to 11, and the
// control's own run from eChange at 12 to eDropNode at 18.
const EVENTDESC* const kEvents[] = {
    PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),  PEVENT_STD(STDEVENT_DRAGDROP),
    PEVENT_STD(STDEVENT_DRAGOVER),  PEVENT_STD(STDEVENT_GOTFOCUS),  PEVENT_STD(STDEVENT_LOSTFOCUS),
    PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN), PEVENT_STD(STDEVENT_MOUSEUP),
    PEVENT_STD(STDEVENT_KEYDOWN),   PEVENT_STD(STDEVENT_KEYPRESS),  PEVENT_STD(STDEVENT_KEYUP),
    &eChange,                       &eCollapse,                     &eError,
    &eExpand,                       &eGetNode,                      &eNodeInfo,
    &eDropNode,                     nullptr};
// Nineteen events and the closing null make 20 pointers, so TE_COUNT is 19.
static_assert(sizeof kEvents / sizeof kEvents[0] == TE_COUNT + 1);

// The control is built on the system LISTBOX class, which is what gives the LBS_ styles their
// meaning. The TP_ and TE_ values near the end are positions in the two lists above, so they
// follow any renumbering of the constants.
const CONTROLMODEL kModel = {
    CONTROLMODEL_VERSION,
    MODELF_ARROWS | MODELF_TABSTOP | MODELF_FLAG10 | MODELF_LOADEDMSG,
    TREECTRLPROC,
    CS_VREDRAW | CS_HREDRAW,
    WS_CHILD | WS_CLIPSIBLINGS | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE | LBS_NOINTEGRALHEIGHT,
    sizeof(TreeData),
    8000,
    "vxTree",
    "vxTREE",
    "LISTBOX",
    kProperties,
    kEvents,
    TP_SELECTED,
    TE_NODEINFO,
    TP_SELECTED,
    0};

}  // namespace

// A const object at namespace scope would normally be private to its source file; extern "C" gives
// it external linkage and an unmangled name, so it can be found by name. The model itself stays
// private and is reached through this pointer.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
