// The month day-timer's model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "month.h"

// Describes the month control to the host as constant tables. The property descriptors tie names,
// types and flags to fields of the MONTHCTL record, and kProperties and kEvents put them in an
// order whose positions are the numbers in month.h. kModel joins those lists with the control
// procedure, the window styles and the record size, and vx_library exports the model. A change to
// a field, a list position or an enum value therefore has to be made here and in month.h together.
VXAPI LRESULT MONTHCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

// The field names in the VX_PROP lines below are members of this record, so it is defined ahead of
// their first use.
#define VX_BLOCK MONTHCTL

// Reads come straight from the record, but a set arrives as a message, so the control procedure
// has to act on it. That is why Action can have a data slot that is never written.
constexpr DWORD kKept = PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG;
constexpr DWORD kHiddenOwn = VX_OWN_FLAGS | PROPF_HIDDEN;
// Unlike kKept this has no PROPF_SAVE, and reads are messages too: the descriptors below give
// offset 0, which says nothing about where the elements are.
constexpr DWORD kArray = PROPF_ARRAY | PROPF_SETMSG | PROPF_HIDDEN | PROPF_READMSG;

// Every entry ends in its own \0, and the terminator of the joined literal adds the empty entry
// that closes the list. The pieces must stay separate literals: written as one, "\01 - Monday"
// would be read as the octal escape \01 and lose its digit.
#define DAY_TEXTS                                                                              \
  "0 - Sunday\0" "1 - Monday\0" "2 - Tuesday\0" "3 - Wednesday\0" "4 - Thursday\0" "5 - Friday\0" \
  "6 - Saturday\0"
// The order has to match align_bits in paint.cpp, which maps 0 to left, 1 to right and the rest to
// centre; POSITION_TEXTS follows the same pattern for top, bottom and centre.
#define ALIGN_TEXTS "0 - Left Justify\0" "1 - Right Justify\0" "2 - Center\0"
#define POSITION_TEXTS "0 - Top\0" "1 - Bottom\0" "2 - Center\0"

VX_PROP(BackColor, COLOR, backColor);
VX_PROP(ForeColor, COLOR, foreColor);
VX_PROP(BorderColor, COLOR, borderColor);
VX_PROP(Date, LONG, date);
VX_PROP_FLAGS(Day, INTEGER, kKept, day);
VX_PROP_FLAGS(Month, INTEGER, kKept, month);
VX_PROP_FLAGS(Year, INTEGER, kKept, year);
// The last argument is the highest value, one less than the number of texts: seven day names give
// 6, the two title types below give 1.
VX_PROP_ENUM(DayFirst, dayFirst, DAY_TEXTS, 6);
VX_PROP(DayHeader, STRING, dayHeader);
VX_PROP(MonthNames, STRING, monthNames);
VX_PROP_ENUM(BorderType, borderType, VX_BORDER4_TEXTS, 3);
VX_PROP_FLAGS(Action, INTEGER, kKept | PROPF_HIDDEN, action);
VX_PROP_ENUM(DateBorder, dateBorder, VX_BORDER4_TEXTS, 3);
VX_PROP(SelectBackColor, COLOR, selectBackColor);
VX_PROP(SelectTextColor, COLOR, selectTextColor);
// Painting passes this value to paint_border as the style, in the place where unselected days pass
// DateBorder.
VX_PROP_ENUM(SelectBorder, selectBorder, "0 - Regular\0" "1 - Flat\0" "2 - Raised\0" "3 - Lowered\0", 3);
VX_PROP_ENUM(TitleType, titleType, "0 - Full\0" "1 - Split\0", 1);
VX_PROP(KeyboardScan, BOOLEAN, keyboardScan);
VX_PROP_PICTURE(Picture, picture);
VX_PROP(PicCols, INTEGER, picCols);
VX_PROP(PicRows, INTEGER, picRows);
VX_PROP(MultiSelect, BOOLEAN, multiSelect);
VX_PROP(FillDates, BOOLEAN, fillDates);
// Despite the name this is a text colour: paint_ctrl writes the day numbers of the neighbouring
// months in it, and does so when FillDates is on.
VX_PROP(FillColor, COLOR, fillColor);
VX_PROP(TitleBackColor, COLOR, titleBackColor);
VX_PROP(TitleTextColor, COLOR, titleTextColor);
VX_PROP(WeekendColor, COLOR, weekendColor);
VX_PROP_ENUM(TitleBorder, titleBorder, VX_BORDER4_TEXTS, 3);
VX_PROP_ENUM(HeaderBorder, headerBorder, VX_BORDER4_TEXTS, 3);
VX_PROP_ENUM(DateAlign, dateAlign, ALIGN_TEXTS, 2);
VX_PROP_ENUM(DatePosition, datePosition, POSITION_TEXTS, 2);
VX_PROP(DateXOffset, INTEGER, dateXOffset);
VX_PROP(DateYOffset, INTEGER, dateYOffset);
VX_PROP(PicXOffset, INTEGER, picXOffset);
VX_PROP(PicYOffset, INTEGER, picYOffset);
VX_PROP(HeaderBackColor, COLOR, headerBackColor);
VX_PROP(HeaderTextColor, COLOR, headerTextColor);
VX_PROP(DisabledColor, COLOR, disabledColor);
VX_PROP(TitleButtons, BOOLEAN, titleButtons);
VX_PROP(TextColor, COLOR, textColor);
VX_PROP_ENUM(TextAlign, textAlign, ALIGN_TEXTS, 2);
VX_PROP_ENUM(TextPosition, textPosition, POSITION_TEXTS, 2);
VX_PROP(TextWrap, BOOLEAN, textWrap);
// The four Text offsets move one edge each, on top of a margin of 3 pixels. TextLeft 10 starts the
// box 13 pixels inside the cell, and TextRight must be negative to pull the right edge in further.
// DateXOffset and DateYOffset instead shift the whole number box.
VX_PROP(TextBottom, INTEGER, textBottom);
VX_PROP(TextLeft, INTEGER, textLeft);
VX_PROP(TextRight, INTEGER, textRight);
VX_PROP(TextTop, INTEGER, textTop);
// The arrays are read and written through PROPARRAYREQUEST, never by offset.
const PROPERTYDESC pDatePicture = {"DatePicture", PROPTYPE_INTEGER | kArray, 0, 0, 0, nullptr, 0};
const PROPERTYDESC pDateSelected = {"DateSelected", PROPTYPE_BOOLEAN | kArray, 0, 0, 0, nullptr, 0};
// Elements are painted as stored, without GETCONTROLCOLOR, and -1 leaves the day without a colour
// of its own.
const PROPERTYDESC pDateColor = {"DateColor", PROPTYPE_COLOR | kArray, 0, 0, 0, nullptr, 0};
const PROPERTYDESC pDateDisabled = {"DateDisabled", PROPTYPE_BOOLEAN | kArray, 0, 0, 0, nullptr, 0};
const PROPERTYDESC pDateText = {"DateText", PROPTYPE_STRING | kArray, 0, 0, 0, nullptr, 0};
// DragDrop and DragOver share the field dragValue, so reading either gives whichever value was
// stored last.
VX_PROP_FLAGS(DragDrop, INTEGER, kHiddenOwn, dragValue);
VX_PROP_FLAGS(DragOver, INTEGER, kHiddenOwn, dragValue);
VX_PROP_FLAGS(DragX, INTEGER, kHiddenOwn, dragX);
VX_PROP_FLAGS(DragY, INTEGER, kHiddenOwn, dragY);

// The position in this list is the property number: pDate stands at 27 because MP_DATE is 27. An
// entry inserted in the middle shifts the ones after it, so MonthProp must be renumbered with it.
// The nullptr ends the list.
const PROPERTYDESC* const kProperties[] = {
    PPROP_STD(STDPROP_NAME),           // 0
    PPROP_STD(STDPROP_INDEX),          // 1
    &pBackColor,                       // 2
    &pForeColor,                       // 3
    PPROP_STD(STDPROP_LEFT),           // 4
    PPROP_STD(STDPROP_TOP),            // 5
    PPROP_STD(STDPROP_WIDTH),          // 6
    PPROP_STD(STDPROP_HEIGHT),         // 7
    PPROP_STD(STDPROP_VISIBLE),        // 8
    PPROP_STD(STDPROP_PARENT),         // 9
    PPROP_STD(STDPROP_DRAGMODE),       // 10
    PPROP_STD(STDPROP_DRAGICON),       // 11
    PPROP_STD(STDPROP_TAG),            // 12
    PPROP_STD(STDPROP_TABSTOP),        // 13
    PPROP_STD(STDPROP_TABINDEX),       // 14
    PPROP_STD(STDPROP_HWND),           // 15
    PPROP_STD(STDPROP_ENABLED),        // 16
    PPROP_STD(STDPROP_FONTNAME),       // 17
    PPROP_STD(STDPROP_FONTBOLD),       // 18
    PPROP_STD(STDPROP_FONTITALIC),     // 19
    PPROP_STD(STDPROP_FONTSTRIKE),     // 20
    PPROP_STD(STDPROP_FONTUNDER),      // 21
    PPROP_STD(STDPROP_FONTSIZE),       // 22
    PPROP_STD(STDPROP_HELPCONTEXTID),  // 23
    PPROP_STD(STDPROP_BORDERSTYLE),    // 24
    VX_ABOUT,                          // 25
    &pBorderColor,                     // 26
    &pDate,                            // 27
    &pDay,                             // 28
    &pMonth,                           // 29
    &pYear,                            // 30
    &pDayFirst,                        // 31
    &pDayHeader,                       // 32
    &pMonthNames,                      // 33
    &pBorderType,                      // 34
    &pAction,                          // 35
    &pDateBorder,                      // 36
    &pSelectBackColor,                 // 37
    &pSelectTextColor,                 // 38
    &pSelectBorder,                    // 39
    &pTitleType,                       // 40
    &pKeyboardScan,                    // 41
    &pPicture,                         // 42
    &pPicCols,                         // 43
    &pPicRows,                         // 44
    &pMultiSelect,                     // 45
    &pFillDates,                       // 46
    &pFillColor,                       // 47
    &pTitleBackColor,                  // 48
    &pTitleTextColor,                  // 49
    &pWeekendColor,                    // 50
    &pTitleBorder,                     // 51
    &pHeaderBorder,                    // 52
    &pDateAlign,                       // 53
    &pDatePosition,                    // 54
    &pDateXOffset,                     // 55
    &pDateYOffset,                     // 56
    &pPicXOffset,                      // 57
    &pPicYOffset,                      // 58
    &pHeaderBackColor,                 // 59
    &pHeaderTextColor,                 // 60
    &pDisabledColor,                   // 61
    &pTitleButtons,                    // 62
    &pTextColor,                       // 63
    &pTextAlign,                       // 64
    &pTextPosition,                    // 65
    &pTextWrap,                        // 66
    &pTextBottom,                      // 67
    &pTextLeft,                        // 68
    &pTextRight,                       // 69
    &pTextTop,                         // 70
    &pDatePicture,                     // 71
    &pDateSelected,                    // 72
    &pDateColor,                       // 73
    &pDateDisabled,                    // 74
    &pDateText,                        // 75
    &pDragDrop,                        // 76
    &pDragOver,                        // 77
    &pDragX,                           // 78
    &pDragY,                           // 79
    nullptr};
// Checks the length alone, 80 properties and the nullptr; two swapped entries would still compile.
static_assert(sizeof kProperties / sizeof kProperties[0] == MP_COUNT + 1);

// Shared by the four events below, which use the first one, two or four elements. An event with
// more than four parameters needs a longer array.
const WORD kInts[] = {EVPARAM_INTEGER, EVPARAM_INTEGER, EVPARAM_INTEGER, EVPARAM_INTEGER};
// The parameter count, the number after it (two per parameter) and the argument text have to
// change together: 4 and 8 here, 2 and 4 for PageChange.
const EVENTDESC eDateChange = {"DateChange", 4, 8, kInts,
                               "nDOW as Integer,nDay as Integer,nMonth as Integer,nYear as Integer", 0};
const EVENTDESC ePageChange = {"PageChange", 2, 4, kInts, "nMonth as Integer,nYear as Integer", 0};
const EVENTDESC eDateOver = {"DateOver", 1, 2, kInts, "nDay as Integer", 0};
const EVENTDESC eDropDate = {"DropDate", 2, 4, kInts, "nDay as Integer,nSource as Integer", 0};

// Twelve standard events take positions 0 to 11, so DateChange gets 12, the value of
// ME_DATECHANGE. Another standard event added before it would move the control's own numbers.
const EVENTDESC* const kEvents[] = {
    PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),  PEVENT_STD(STDEVENT_DRAGDROP),
    PEVENT_STD(STDEVENT_DRAGOVER),  PEVENT_STD(STDEVENT_GOTFOCUS),  PEVENT_STD(STDEVENT_KEYDOWN),
    PEVENT_STD(STDEVENT_KEYPRESS),  PEVENT_STD(STDEVENT_KEYUP),     PEVENT_STD(STDEVENT_LOSTFOCUS),
    PEVENT_STD(STDEVENT_MOUSEDOWN), PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEUP),
    &eDateChange,                   &ePageChange,                   &eDateOver,
    &eDropDate,                     nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == ME_COUNT + 1);

// The values are matched to the members by position. CS_VREDRAW and CS_HREDRAW repaint the whole
// window when its size changes, which is needed because the cells are computed from the client
// rectangle. The MP_ and ME_ values refer to positions in the two lists above.
const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             MODELF_ARROWS | MODELF_TABSTOP | MODELF_LOADEDMSG,
                             MONTHCTRLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             0,
                             sizeof(MONTHCTL),
                             8000,
                             "vxMonth",
                             "vxMONTH",
                             nullptr,
                             kProperties,
                             kEvents,
                             MP_DATE,
                             ME_CLICK,
                             MP_DATE,
                             0};

}  // namespace

// A const object at namespace scope has internal linkage by default; extern "C" makes this one
// visible to the linker under its plain name.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
