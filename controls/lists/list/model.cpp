// The list's model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "list.h"

// Describes the list control to the host as constant tables: one descriptor for each property of
// its own, the ordered property and event lists, and the model record that joins them with the
// control procedure and the instance size. The host finds properties and events by their position,
// so the lists must keep the order of the LP_ and LE_ numbers in list.h. The descriptors refer to
// fields of ListData, whose layout is therefore part of this contract. The library record at the
// end makes the model reachable from outside.
VXAPI LRESULT LISTCTLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

// The record whose fields the property macros below name; the second name in each entry is a
// member of ListData.
#define VX_BLOCK ListData

// Flag sets of the property list: the host stores the value (VX_OWN_FLAGS), or
// only the control does (kControl); all are saved, read from the block and
// followed by HM_SETPROPERTY. The string properties carry PROPF_STOREDATA as
// well, but the host leaves a string field to the control, which keeps its
// HOSTSTRING.
constexpr DWORD kControl = PROPF_SAVE | PROPF_SETMSG | PROPF_READDATA;
// Equal to VX_OWN_FLAGS, but kept under its own name for the properties whose field is a
// HOSTSTRING.
constexpr DWORD kString = VX_OWN_FLAGS;
// Combined with one of the storage sets; it says nothing about who stores the value.
constexpr DWORD kHidden = PROPF_HIDDEN;

// The last argument is the highest value, one less than the number of texts.
VX_PROP_ENUM(BorderType, borderType, VX_BORDER6_TEXTS, 5);
// The number is the side of the text, and painting puts the picture opposite: with 0 - Right the
// picture is at the left. The order must match the switches over text_position in the painting
// code.
VX_PROP_ENUM(TextPosition, textPosition,
             "0 - Right\0"
             "1 - Left\0"
             "2 - Bottom\0"
             "3 - Top\0"
             "4 - None\0",
             4);
VX_PROP_FLAGS(PicCols, INTEGER, kControl, picCols);
VX_PROP_FLAGS(PicRows, INTEGER, kControl, picRows);
VX_PROP_PICTURE(Picture, picture);
VX_PROP(ShadowColor, COLOR, shadowColor);
VX_PROP_FLAGS(ListCount, LONG, kControl, listCount);
VX_PROP(VScroll, BOOLEAN, vscroll);
// Painting compares with 1 and 2 directly and swaps the two bevels for the selected row.
VX_PROP_ENUM(Style, style,
             "0 - Normal\0"
             "1 - Raised\0"
             "2 - Lowered\0",
             2);
VX_PROP(SelectedTextColor, COLOR, selTextColor);
VX_PROP(SelectedBackColor, COLOR, selBackColor);
VX_PROP_FLAGS(Range, INTEGER, kControl | kHidden, range);
// The host writes this field itself, without a range check by the control, so code that reads it
// must cope with values outside the list.
VX_PROP(Selected, LONG, selected);
VX_PROP(Columns, INTEGER, columns);
VX_PROP(HeightOffset, INTEGER, heightOffset);
VX_PROP(PicXOffset, INTEGER, picXOffset);
VX_PROP(PicYOffset, INTEGER, picYOffset);
VX_PROP(TextXOffset, INTEGER, textXOffset);
VX_PROP(TextYOffset, INTEGER, textYOffset);
VX_PROP(HScroll, BOOLEAN, hscroll);
VX_PROP_FLAGS(ColumnWidths, STRING, kString, columnWidths);
VX_PROP_FLAGS(UpdateList, INTEGER, kControl | kHidden, updateList);
VX_PROP(GridLines, BOOLEAN, gridLines);
VX_PROP(GridLineColor, COLOR, gridLineColor);
// Chooses where paint_row takes a row from after asking the program: the shared request record for
// 0, the Load properties below for 1.
VX_PROP_ENUM(LoadType, loadType,
             "0 - From Event\0"
             "1 - From Variables\0",
             1);
// The Load properties carry one row at a time. paint_row resets them before it asks for a row and
// reads them back when the program has answered.
VX_PROP_FLAGS(LoadAlignment, INTEGER, VX_OWN_FLAGS | kHidden, loadAlignment);
VX_PROP_FLAGS(LoadBackColor, COLOR, VX_OWN_FLAGS | kHidden, loadBackColor);
VX_PROP_FLAGS(LoadForeColor, COLOR, VX_OWN_FLAGS | kHidden, loadForeColor);
VX_PROP_FLAGS(LoadPicture, INTEGER, VX_OWN_FLAGS | kHidden, loadPicture);
VX_PROP_FLAGS(LoadText, STRING, kString | kHidden, loadText);

// An entry's index is its property number, so a new property needs a place here and the same
// number in ListProp. The closing null ends the list.
const PROPERTYDESC* const kProperties[] = {
    PPROP_STD(STDPROP_NAME),          // 0
    PPROP_STD(STDPROP_INDEX),         // 1
    PPROP_STD(STDPROP_BACKCOLOR),     // 2
    PPROP_STD(STDPROP_FORECOLOR),     // 3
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
    &pBorderType,                     // 24
    &pTextPosition,
    &pPicCols,
    &pPicRows,
    &pPicture,
    VX_ABOUT, 
    &pShadowColor,                    // 30
    &pListCount,
    &pVScroll,
    &pStyle,
    &pSelectedTextColor,
    &pSelectedBackColor,
    &pRange,
    &pSelected,
    &pColumns,
    &pHeightOffset,
    &pPicXOffset,                     // 40
    &pPicYOffset,
    &pTextXOffset,
    &pTextYOffset,
    &pHScroll,
    &pColumnWidths,
    &pUpdateList,
    &pGridLines,
    &pGridLineColor,
    &pLoadType,
    &pLoadAlignment,                  // 50
    &pLoadBackColor,
    &pLoadForeColor,
    &pLoadPicture,
    &pLoadText,
    nullptr};
// Checks the length only, with one more for the null. Two swapped entries would still compile and
// give each other's number.
static_assert(sizeof kProperties / sizeof kProperties[0] == LP_COUNT + 1);

// Picture comes before Alignment here, while GETTEXTREQUEST stores alignment first, so arguments
// cannot be copied across in record order.
const WORD kGetTextTypes[] = {EVPARAM_INTEGER, EVPARAM_STRING, EVPARAM_INTEGER,
                              EVPARAM_INTEGER, EVPARAM_LONG,   EVPARAM_LONG};
// The count of 6, the type array and the parameter names must be changed together.
const EVENTDESC eGetText = {"GetText", 6, 12, kGetTextTypes,
                            "ListIndex as Integer, Text as String, Picture as Integer, Alignment as Integer, "
                            "BackColor as Long, ForeColor as Long",
                            0x1};
// Has no parameters, which is why it can be fired with a null argument pointer.
const EVENTDESC eChange = {"Change", 0, 0, nullptr, "", 0};

// Positions are the LE_ numbers: GetText is entry 9 and Change entry 10, and the input code fires
// by these.
const EVENTDESC* const kEvents[] = {
    PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),  PEVENT_STD(STDEVENT_DRAGDROP),
    PEVENT_STD(STDEVENT_DRAGOVER),  PEVENT_STD(STDEVENT_GOTFOCUS),  PEVENT_STD(STDEVENT_LOSTFOCUS),
    PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN), PEVENT_STD(STDEVENT_MOUSEUP),
    &eGetText,                      &eChange,                       PEVENT_STD(STDEVENT_KEYDOWN),
    PEVENT_STD(STDEVENT_KEYPRESS),  PEVENT_STD(STDEVENT_KEYUP),     nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == LE_COUNT + 1);

// WS_CLIPCHILDREN keeps painting of the list off its scroll bars, which are child windows. The
// redraw styles repaint the whole window on a size change, as borders and columns depend on the
// width.
const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             MODELF_ARROWS | MODELF_TABSTOP | MODELF_FLAG10 | MODELF_LOADEDMSG,
                             LISTCTLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             WS_CHILD | WS_CLIPCHILDREN,
                             sizeof(ListData),
                             8000,
                             "vxList",
                             "vxLIST",
                             nullptr,
                             kProperties,
                             kEvents,
                             LP_PICCOLS,
                             LE_CLICK,
                             LP_PICCOLS,
                             0};

}  // namespace

// Stands outside the unnamed namespace, and extern "C" gives the constant external linkage, which
// a plain const at this level would lack.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
