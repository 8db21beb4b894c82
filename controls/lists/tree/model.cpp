// The tree's model: property and event lists, enumeration texts.
#include "tree.h"

VXAPI LRESULT TREECTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

#define OFS(f) static_cast<BYTE>(offsetof(TreeData, f))

// Flag sets of the property list
constexpr DWORD kDesign = PROPF_SAVE | PROPF_STOREDATA | PROPF_SETMSG | PROPF_READDATA;
constexpr DWORD kKept = PROPF_SAVE | PROPF_SETMSG | PROPF_READDATA;
constexpr DWORD kPicture = kDesign | PROPF_CHECKMSG;
constexpr DWORD kRunTime = PROPF_SAVE | PROPF_SETMSG | PROPF_HIDDEN | PROPF_READDATA;
constexpr DWORD kArray = PROPF_ARRAY | PROPF_SETMSG | PROPF_HIDDEN | PROPF_READMSG;

#define PROP(name, type, flags, field) \
  const PROPERTYDESC p##name = {#name, PROPTYPE_##type | (flags), OFS(field), 0, 0, nullptr, 0}

const PROPERTYDESC pAbout = {"(About)", PROPTYPE_STRING | PROPF_READMSG | PROPF_TEXTMSG | PROPF_ABOUT, 0, 0, 0,
                             nullptr, 0};
PROP(BackColor, COLOR, kDesign, backColor);
PROP(ForeColor, COLOR, kDesign, foreColor);
PROP(PicCols, INTEGER, kKept, picCols);
PROP(PicRows, INTEGER, kKept, picRows);
PROP(Picture, PICTURE, kPicture, picture);
const PROPERTYDESC pBorderType = {"BorderType", PROPTYPE_ENUM | kDesign, OFS(borderType), 0, 0,
                                  "0 - Regular\0"
                                  "1 - None\0"
                                  "2 - Raised\0"
                                  "3 - Lowered\0"
                                  "4 - Drop Shadow\0"
                                  "5 - Inset\0",
                                  5};
PROP(ShadowColor, COLOR, kDesign, shadowColor);
PROP(BorderColor, COLOR, kDesign, borderColor);
const PROPERTYDESC pLoadType = {"LoadType", PROPTYPE_ENUM | kDesign, OFS(loadType), 0, 0,
                                "0 - Load All Data\0"
                                "1 - Virtual Mode\0",
                                1};
PROP(HeightOffset, INTEGER, kDesign, heightOffset);
PROP(TextXOffset, INTEGER, kDesign, textXOffset);
PROP(TextYOffset, INTEGER, kDesign, textYOffset);
PROP(PictureClose, PICTURE, kPicture, picClose);
PROP(PictureMinus, PICTURE, kPicture, picMinus);
PROP(PictureOpen, PICTURE, kPicture, picOpen);
PROP(PicturePlus, PICTURE, kPicture, picPlus);
PROP(PictureLeaf, PICTURE, kPicture, picLeaf);
const PROPERTYDESC pPictureType = {"PictureType", PROPTYPE_ENUM | kDesign, OFS(pictureType), 0, 0,
                                   "0 - Text Only\0"
                                   "1 - Plus/Minus and Text\0"
                                   "2 - Picture and Text\0"
                                   "3 - Plus/Minus, Picture, and Text\0",
                                   3};
PROP(TreeLines, BOOLEAN, kDesign, treeLines);
PROP(TreeLineColor, COLOR, kDesign, treeLineColor);
PROP(PicXOffset, INTEGER, kDesign, picXOffset);
PROP(PicYOffset, INTEGER, kDesign, picYOffset);
PROP(SelectedBackColor, COLOR, kDesign, selBackColor);
PROP(SelectedTextColor, COLOR, kDesign, selTextColor);
PROP(Selected, INTEGER, kKept, selected);
PROP(Text, STRING, kRunTime, text);
PROP(HighlightAll, BOOLEAN, kDesign, highlightAll);
PROP(MultiLine, BOOLEAN, kDesign, multiLine);
PROP(MultiSelect, BOOLEAN, kDesign, multiSelect);
PROP(ListCount, INTEGER, kRunTime, listCount);
PROP(ReDraw, BOOLEAN, kRunTime, reDraw);
PROP(AddNode, STRING, kRunTime, addNode);
PROP(RemoveNode, INTEGER, kRunTime, removeNode);
PROP(ClearNodes, BOOLEAN, kRunTime, clearNodes);
PROP(GetInfo, INTEGER, kRunTime, getInfo);
PROP(Level, INTEGER, kRunTime, level);
PROP(NodeBack, COLOR, kRunTime, nodeBack);
PROP(NodeFore, COLOR, kRunTime, nodeFore);
PROP(NodePicture, INTEGER, kRunTime, nodePicture);
PROP(NodePicExpand, INTEGER, kRunTime, nodePicExpand);
PROP(NodeExpand, BOOLEAN, kRunTime, nodeExpand);
PROP(NodePicSelect, INTEGER, kRunTime, nodePicSelect);
PROP(GetNode, INTEGER, kRunTime, getNode);
PROP(NodeDragOver, INTEGER, kRunTime, nodeDragOver);
PROP(NodeDragDrop, INTEGER, kRunTime, nodeDragDrop);
PROP(NodeIndex, INTEGER, kRunTime, nodeIndex);
PROP(SuppressLines, INTEGER, kDesign, suppressLines);
PROP(NodeSelected, BOOLEAN, kArray, nodeSelected);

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
    &pAbout,                          // 24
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
static_assert(sizeof kProperties / sizeof kProperties[0] == TP_COUNT + 1);

const WORD kIndexType[] = {EVPARAM_INTEGER};
const WORD kIndexText[] = {EVPARAM_INTEGER, EVPARAM_STRING};
const WORD kErrorTypes[] = {EVPARAM_INTEGER, EVPARAM_INTEGER};
const WORD kInfoTypes[] = {EVPARAM_INTEGER, EVPARAM_STRING, EVPARAM_INTEGER, EVPARAM_INTEGER};

// Every parameter is passed as a far reference or a text handle: two words.
const EVENTDESC eChange = {"Change", 2, 4, kIndexText, "nIndex as Integer, cText as String", 0};
const EVENTDESC eCollapse = {"Collapse", 1, 2, kIndexType, "nIndex as Integer", 0};
const EVENTDESC eError = {"Error", 2, 4, kErrorTypes, "nError as Integer, nIndex as Integer", 0};
const EVENTDESC eExpand = {"Expand", 1, 2, kIndexType, "nIndex as Integer", 0};
const EVENTDESC eGetNode = {"GetNode", 1, 2, kIndexType, "nIndex as Integer", 0};
const EVENTDESC eNodeInfo = {"NodeInfo", 4, 8, kInfoTypes,
                             "nIndex as Integer, cText as String, nLevel as Integer, nParent as Integer", 0};
const EVENTDESC eDropNode = {"DropNode", 2, 4, kIndexText, "nIndex as Integer, cText as String", 0};

const EVENTDESC* const kEvents[] = {
    PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),  PEVENT_STD(STDEVENT_DRAGDROP),
    PEVENT_STD(STDEVENT_DRAGOVER),  PEVENT_STD(STDEVENT_GOTFOCUS),  PEVENT_STD(STDEVENT_LOSTFOCUS),
    PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN), PEVENT_STD(STDEVENT_MOUSEUP),
    PEVENT_STD(STDEVENT_KEYDOWN),   PEVENT_STD(STDEVENT_KEYPRESS),  PEVENT_STD(STDEVENT_KEYUP),
    &eChange,                       &eCollapse,                     &eError,
    &eExpand,                       &eGetNode,                      &eNodeInfo,
    &eDropNode,                     nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == TE_COUNT + 1);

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

extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
