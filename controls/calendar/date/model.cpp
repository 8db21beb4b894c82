// The date calendar's model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "date.h"

// Builds the constant tables that describe the control to the host. Each property descriptor names
// its type and the DATECTL field that holds the value. The property and event lists then put the
// descriptors in index order, and kModel joins both lists with the window procedure and the size
// of the data block. vx_library exports that model. The position of an entry is its DP_ or DE_
// number, so a new entry needs the matching constant at the same place.
VXAPI LRESULT DATECTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

// Must stand before the first VX_PROP, because the field names in the descriptors below are
// members of this struct.
#define VX_BLOCK DATECTL

// Shared by Day, Month, Year and Action. These go through VX_PROP_FLAGS with the flags spelled
// out, PROPF_SETMSG among them: a write to one of them concerns more than its own field, as a new
// Day also means a new Date.
constexpr DWORD kKept = PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG;

VX_PROP(BackColor, COLOR, backColor);
VX_PROP(ForeColor, COLOR, foreColor);
VX_PROP(BorderColor, COLOR, borderColor);
// The property numbers start at 1 and the array at 0, so CustomColor1 is customColor[0] and
// CustomColor5 is customColor[4].
VX_PROP(CustomColor1, COLOR, customColor[0]);
VX_PROP(CustomColor2, COLOR, customColor[1]);
VX_PROP(CustomColor3, COLOR, customColor[2]);
VX_PROP(CustomColor4, COLOR, customColor[3]);
VX_PROP(CustomColor5, COLOR, customColor[4]);
VX_PROP(Date, LONG, date);
VX_PROP_FLAGS(Day, INTEGER, kKept, day);
VX_PROP_FLAGS(Month, INTEGER, kKept, month);
VX_PROP_FLAGS(Year, INTEGER, kKept, year);
// Each text ends in a zero byte, and the zero that closes the literal marks the end of the list.
// The last argument is the highest value, not the count: seven days give 6. Texts and maximum must
// change together.
VX_PROP_ENUM(DayFirst, dayFirst,
             "0 - Sunday\0" "1 - Monday\0" "2 - Tuesday\0" "3 - Wednesday\0" "4 - Thursday\0" "5 - Friday\0"
             "6 - Saturday\0",
             6);
VX_PROP(DayHeader, STRING, dayHeader);
VX_PROP(MonthNames, STRING, monthNames);
VX_PROP_ENUM(BorderType, borderType, VX_BORDER4_TEXTS, 3);
VX_PROP_FLAGS(Action, INTEGER, kKept, action);
// Painting branches on this value: 0 draws shared grid lines, while 2 and 3 give each day its own
// frame. The title frame uses the same style.
VX_PROP_ENUM(DateBorder, dateBorder, VX_BORDER4_TEXTS, 3);
VX_PROP(FocusColor, COLOR, focusColor);
VX_PROP(TitleBorder, BOOLEAN, titleBorder);
// Read and written through PROPARRAYREQUEST, never by offset.
const PROPERTYDESC pMarkDate = {"MarkDate", PROPTYPE_INTEGER | PROPF_ARRAY | PROPF_SETMSG | PROPF_HIDDEN | PROPF_READMSG,
                                0, 0, 0, nullptr, 0};
// Values 2 and 3 both centre the text; 3 also draws the two triangles at the ends of the title
// row.
VX_PROP_ENUM(TitleAlign, titleAlign, "0 - Left Justify\0" "1 - Right Justify\0" "2 - Center\0" "3 - Center with Buttons\0",
             3);
VX_PROP(TitleColor, COLOR, titleColor);
// With 0 the weekend days get no fill of their own; 1 to 5 pick one of the custom colours, by the
// same numbers as a mark in markDate.
VX_PROP_ENUM(WeekendMark, weekendMark,
             "0 - Default\0" "1 - Custom Color #1\0" "2 - Custom Color #2\0" "3 - Custom Color #3\0"
             "4 - Custom Color #4\0" "5 - Custom Color #5\0",
             5);
// 0 outlines the current day, 1 fills its cell with FocusColor, and 2 and 3 fill it and add a
// border of that style.
VX_PROP_ENUM(FocusType, focusType, "0 - Regular\0" "1 - Flat\0" "2 - Raised\0" "3 - Lowered\0", 3);
VX_PROP(LevelColor, COLOR, levelColor);
// Tells how far down the LevelColor band reaches: 1 ends it near the foot of the title row, 2 near
// the foot of the day names. LevelOffset then moves that edge by pixels.
VX_PROP_ENUM(LevelDepth, levelDepth, "0 - None\0" "1 - Title\0" "2 - Header\0", 2);
VX_PROP(LevelOffset, INTEGER, levelOffset);
// An amount added to the computed cell width, not the width itself, so 0 keeps the automatic size
// and a negative number narrows the cells.
VX_PROP(DateXSize, INTEGER, dateXSize);
VX_PROP(DateYSize, INTEGER, dateYSize);
VX_PROP(KeyboardScan, BOOLEAN, keyboardScan);
VX_PROP(ClearDateBuffer, BOOLEAN, clearDateBuffer);

// Code elsewhere asks for a property by its place here, as painting does with DP_FOCUSCOLOR.
// Insert or move an entry only together with the DP_ constants.
const PROPERTYDESC* const kProperties[] = {
    PPROP_STD(STDPROP_NAME),           // 0
    PPROP_STD(STDPROP_INDEX),          // 1
    &pBackColor,                       // 2
    PPROP_STD(STDPROP_LEFT),           // 3
    PPROP_STD(STDPROP_TOP),            // 4
    PPROP_STD(STDPROP_WIDTH),          // 5
    PPROP_STD(STDPROP_HEIGHT),         // 6
    PPROP_STD(STDPROP_VISIBLE),        // 7
    PPROP_STD(STDPROP_PARENT),         // 8
    PPROP_STD(STDPROP_DRAGMODE),       // 9
    PPROP_STD(STDPROP_DRAGICON),       // 10
    PPROP_STD(STDPROP_TAG),            // 11
    PPROP_STD(STDPROP_TABSTOP),        // 12
    PPROP_STD(STDPROP_TABINDEX),       // 13
    PPROP_STD(STDPROP_HWND),           // 14
    PPROP_STD(STDPROP_ENABLED),        // 15
    PPROP_STD(STDPROP_FONTNAME),       // 16
    PPROP_STD(STDPROP_FONTBOLD),       // 17
    PPROP_STD(STDPROP_FONTITALIC),     // 18
    PPROP_STD(STDPROP_FONTSTRIKE),     // 19
    PPROP_STD(STDPROP_FONTUNDER),      // 20
    PPROP_STD(STDPROP_FONTSIZE),       // 21
    PPROP_STD(STDPROP_HELPCONTEXTID),  // 22
    VX_ABOUT,                          // 23
    &pForeColor,                       // 24
    &pBorderColor,                     // 25
    &pCustomColor1,                    // 26
    &pCustomColor2,                    // 27
    &pCustomColor3,                    // 28
    &pCustomColor4,                    // 29
    &pCustomColor5,                    // 30
    &pDate,                            // 31
    &pDay,                             // 32
    &pMonth,                           // 33
    &pYear,                            // 34
    &pDayFirst,                        // 35
    &pDayHeader,                       // 36
    &pMonthNames,                      // 37
    &pBorderType,                      // 38
    &pAction,                          // 39
    &pDateBorder,                      // 40
    &pFocusColor,                      // 41
    PPROP_STD(STDPROP_BORDERSTYLE),    // 42
    &pTitleBorder,                     // 43
    &pMarkDate,                        // 44
    &pTitleAlign,                      // 45
    &pTitleColor,                      // 46
    &pWeekendMark,                     // 47
    &pFocusType,                       // 48
    &pLevelColor,                      // 49
    &pLevelDepth,                      // 50
    &pLevelOffset,                     // 51
    &pDateXSize,                       // 52
    &pDateYSize,                       // 53
    &pKeyboardScan,                    // 54
    &pClearDateBuffer,                 // 55
    nullptr};
// Compares only the length, the closing nullptr included. Two swapped entries still compile and
// would give both properties the wrong number.
static_assert(sizeof kProperties / sizeof kProperties[0] == DP_COUNT + 1);

const WORD kInts[] = {EVPARAM_INTEGER, EVPARAM_INTEGER, EVPARAM_INTEGER, EVPARAM_INTEGER};
// The count 4, the four types in kInts and the four names in the text describe the same arguments
// and have to stay in step.
const EVENTDESC eDateChange = {"DateChange", 4, 8, kInts,
                               "nDOW as Integer,nDay as Integer,nMonth as Integer,nYear as Integer", 0};

const EVENTDESC* const kEvents[] = {
    PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),  PEVENT_STD(STDEVENT_DRAGDROP),
    PEVENT_STD(STDEVENT_DRAGOVER),  PEVENT_STD(STDEVENT_GOTFOCUS),  PEVENT_STD(STDEVENT_KEYDOWN),
    PEVENT_STD(STDEVENT_KEYPRESS),  PEVENT_STD(STDEVENT_KEYUP),     PEVENT_STD(STDEVENT_LOSTFOCUS),
    PEVENT_STD(STDEVENT_MOUSEDOWN), PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEUP),
    &eDateChange,                   nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == DE_COUNT + 1);

// The initialisers go by position. CS_VREDRAW and CS_HREDRAW repaint the whole window on a size
// change, which a centred grid needs because every cell moves. sizeof(DATECTL) is the size of the
// block kept for one control.
const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             MODELF_ARROWS | MODELF_TABSTOP | MODELF_LOADEDMSG,
                             DATECTRLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             0,
                             sizeof(DATECTL),
                             8000,
                             "vxDate",
                             "vxDATE",
                             nullptr,
                             kProperties,
                             kEvents,
                             DP_DATE,
                             DE_CLICK,
                             DP_DATE,
                             0};

}  // namespace

// A const object at file level is normally local to its file; extern "C" gives it external linkage
// and a plain name by which it can be found.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
