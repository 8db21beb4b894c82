// The list's model: property and event lists, enumeration texts.
#include "list.h"

VXAPI LRESULT LISTCTLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

#define OFS(f) static_cast<BYTE>(offsetof(ListData, f))

// Flag sets of the property list: the host stores the value (kHost), or only
// the control does (kControl); all are saved, read from the block and followed
// by HM_SETPROPERTY. The string properties carry PROPF_STOREDATA as well, but
// the host leaves a string field to the control, which keeps its HOSTSTRING.
constexpr DWORD kHost = PROPF_SAVE | PROPF_STOREDATA | PROPF_SETMSG | PROPF_READDATA;
constexpr DWORD kControl = PROPF_SAVE | PROPF_SETMSG | PROPF_READDATA;
constexpr DWORD kString = kHost;
constexpr DWORD kPicture = kHost | PROPF_CHECKMSG;
constexpr DWORD kHidden = PROPF_HIDDEN;

#define PROP(name, type, flags, field) \
  const PROPERTYDESC p##name = {#name, PROPTYPE_##type | (flags), OFS(field), 0, 0, nullptr, 0}

const PROPERTYDESC pAbout = {"(About)", PROPTYPE_STRING | PROPF_READMSG | PROPF_TEXTMSG | PROPF_ABOUT, 0, 0, 0,
                             nullptr, 0};
const PROPERTYDESC pBorderType = {"BorderType", PROPTYPE_ENUM | kHost, OFS(borderType), 0, 0,
                                  "0 - Regular\0"
                                  "1 - None\0"
                                  "2 - Raised\0"
                                  "3 - Lowered\0"
                                  "4 - Drop Shadow\0"
                                  "5 - Inset\0",
                                  5};
const PROPERTYDESC pTextPosition = {"TextPosition", PROPTYPE_ENUM | kHost, OFS(textPosition), 0, 0,
                                    "0 - Right\0"
                                    "1 - Left\0"
                                    "2 - Bottom\0"
                                    "3 - Top\0"
                                    "4 - None\0",
                                    4};
PROP(PicCols, INTEGER, kControl, picCols);
PROP(PicRows, INTEGER, kControl, picRows);
PROP(Picture, PICTURE, kPicture, picture);
PROP(ShadowColor, COLOR, kHost, shadowColor);
PROP(ListCount, LONG, kControl, listCount);
PROP(VScroll, BOOLEAN, kHost, vscroll);
const PROPERTYDESC pStyle = {"Style", PROPTYPE_ENUM | kHost, OFS(style), 0, 0,
                             "0 - Normal\0"
                             "1 - Raised\0"
                             "2 - Lowered\0",
                             2};
PROP(SelectedTextColor, COLOR, kHost, selTextColor);
PROP(SelectedBackColor, COLOR, kHost, selBackColor);
PROP(Range, INTEGER, kControl | kHidden, range);
PROP(Selected, LONG, kHost, selected);
PROP(Columns, INTEGER, kHost, columns);
PROP(HeightOffset, INTEGER, kHost, heightOffset);
PROP(PicXOffset, INTEGER, kHost, picXOffset);
PROP(PicYOffset, INTEGER, kHost, picYOffset);
PROP(TextXOffset, INTEGER, kHost, textXOffset);
PROP(TextYOffset, INTEGER, kHost, textYOffset);
PROP(HScroll, BOOLEAN, kHost, hscroll);
PROP(ColumnWidths, STRING, kString, columnWidths);
PROP(UpdateList, INTEGER, kControl | kHidden, updateList);
PROP(GridLines, BOOLEAN, kHost, gridLines);
PROP(GridLineColor, COLOR, kHost, gridLineColor);
const PROPERTYDESC pLoadType = {"LoadType", PROPTYPE_ENUM | kHost, OFS(loadType), 0, 0,
                                "0 - From Event\0"
                                "1 - From Variables\0",
                                1};
PROP(LoadAlignment, INTEGER, kHost | kHidden, loadAlignment);
PROP(LoadBackColor, COLOR, kHost | kHidden, loadBackColor);
PROP(LoadForeColor, COLOR, kHost | kHidden, loadForeColor);
PROP(LoadPicture, INTEGER, kHost | kHidden, loadPicture);
PROP(LoadText, STRING, kString | kHidden, loadText);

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
    &pAbout,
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
static_assert(sizeof kProperties / sizeof kProperties[0] == LP_COUNT + 1);

const WORD kGetTextTypes[] = {EVPARAM_INTEGER, EVPARAM_STRING, EVPARAM_INTEGER,
                              EVPARAM_INTEGER, EVPARAM_LONG,   EVPARAM_LONG};
const EVENTDESC eGetText = {"GetText", 6, 12, kGetTextTypes,
                            "ListIndex as Integer, Text as String, Picture as Integer, Alignment as Integer, "
                            "BackColor as Long, ForeColor as Long",
                            0x1};
const EVENTDESC eChange = {"Change", 0, 0, nullptr, "", 0};

const EVENTDESC* const kEvents[] = {
    PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),  PEVENT_STD(STDEVENT_DRAGDROP),
    PEVENT_STD(STDEVENT_DRAGOVER),  PEVENT_STD(STDEVENT_GOTFOCUS),  PEVENT_STD(STDEVENT_LOSTFOCUS),
    PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN), PEVENT_STD(STDEVENT_MOUSEUP),
    &eGetText,                      &eChange,                       PEVENT_STD(STDEVENT_KEYDOWN),
    PEVENT_STD(STDEVENT_KEYPRESS),  PEVENT_STD(STDEVENT_KEYUP),     nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == LE_COUNT + 1);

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

extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
