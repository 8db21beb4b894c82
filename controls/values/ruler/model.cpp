// The ruler's model: property and event lists, enumeration texts.
#include "ruler.h"

VXAPI LRESULT RULERCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

#define OFS(f) static_cast<BYTE>(offsetof(RulerData, f))

constexpr DWORD kKept = PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG;
constexpr DWORD kOwn = kKept | PROPF_STOREDATA;

#define PROP(name, type, field) \
  const PROPERTYDESC p##name = {#name, PROPTYPE_##type | kOwn, OFS(field), 0, 0, nullptr, 0}
#define ENUMPROP(name, field, texts, max) \
  const PROPERTYDESC p##name = {#name, PROPTYPE_ENUM | kOwn, OFS(field), 0, 0, texts, max}

#define PLACES \
  "0 - Top/Left\0"   \
  "1 - Bottom/Right\0" \
  "2 - Center\0"

const PROPERTYDESC pAbout = {"(About)", PROPTYPE_STRING | PROPF_READMSG | PROPF_TEXTMSG | PROPF_ABOUT, 0, 0, 0,
                             nullptr, 0};
PROP(BackColor, COLOR, backColor);
PROP(ForeColor, COLOR, foreColor);
PROP(BorderColor, COLOR, borderColor);
ENUMPROP(BorderType, borderType,
         "0 - Regular\0"
         "1 - None\0"
         "2 - Raised\0"
         "3 - Lowered\0",
         3);
PROP(MaxValue, INTEGER, maxValue);
PROP(MinValue, INTEGER, minValue);
PROP(InnerBottom, INTEGER, innerBottom);
PROP(InnerLeft, INTEGER, innerLeft);
PROP(InnerRight, INTEGER, innerRight);
PROP(InnerTop, INTEGER, innerTop);
ENUMPROP(RulerType, rulerType,
         "0 - Vertical\0"
         "1 - Horizontal\0",
         1);
PROP(ShowMultiply, INTEGER, showMultiply);
PROP(ShowMax, INTEGER, showMax);
PROP(ShowMin, INTEGER, showMin);
ENUMPROP(ShowType, showType,
         "0 - Normal View\0"
         "1 - One Decimal (x.0)\0"
         "2 - Two Decimals (x.00)\0"
         "3 - Time Value (x:00)\0",
         3);
PROP(ShowDivisions, INTEGER, showDivisions);
ENUMPROP(LinePosition, linePosition, PLACES, 2);
ENUMPROP(TextPosition, textPosition, PLACES, 2);
PROP(LineAlternate, BOOLEAN, lineAlternate);
PROP(LineThreeD, BOOLEAN, lineThreeD);
PROP(TextXOffset, INTEGER, textXOffset);
PROP(TextYOffset, INTEGER, textYOffset);
PROP(MarkerColor, COLOR, markerColor);
// The control stores the markers itself, so that it still knows the old value.
const PROPERTYDESC pMarkerValue1 = {"MarkerValue1", PROPTYPE_INTEGER | kKept, OFS(markerValue1), 0, 0, nullptr, 0};
const PROPERTYDESC pMarkerValue2 = {"MarkerValue2", PROPTYPE_INTEGER | kKept, OFS(markerValue2), 0, 0, nullptr, 0};
ENUMPROP(TimeFormat, timeFormat,
         "0 - None\0"
         "1 - Regular\0"
         "2 - Military\0",
         2);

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
    &pAbout,                           // 24
    &pBorderColor,                     // 25
    &pBorderType,                      // 26
    &pMaxValue,                        // 27
    &pMinValue,                        // 28
    &pInnerBottom,                     // 29
    &pInnerLeft,                       // 30
    &pInnerRight,                      // 31
    &pInnerTop,                        // 32
    &pRulerType,                       // 33
    &pShowMultiply,                    // 34
    &pShowMax,                         // 35
    &pShowMin,                         // 36
    &pShowType,                        // 37
    &pShowDivisions,                   // 38
    &pLinePosition,                    // 39
    &pTextPosition,                    // 40
    &pLineAlternate,                   // 41
    &pLineThreeD,                      // 42
    &pTextXOffset,                     // 43
    &pTextYOffset,                     // 44
    &pMarkerColor,                     // 45
    &pMarkerValue1,                    // 46
    &pMarkerValue2,                    // 47
    &pTimeFormat,                      // 48
    nullptr};
static_assert(sizeof kProperties / sizeof kProperties[0] == RP_COUNT + 1);

const EVENTDESC* const kEvents[] = {PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),
                                    PEVENT_STD(STDEVENT_DRAGDROP),  PEVENT_STD(STDEVENT_DRAGOVER),
                                    PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN),
                                    PEVENT_STD(STDEVENT_MOUSEUP),   nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == RE_COUNT + 1);

const CONTROLMODEL kModel = {
    CONTROLMODEL_VERSION,
    0,
    RULERCTRLPROC,
    CS_VREDRAW | CS_HREDRAW,
    0,
    sizeof(RulerData),
    8000,
    "vxRuler",
    "vxRULER",
    nullptr,
    kProperties,
    kEvents,
    RP_MINVALUE,
    RE_CLICK,
    RP_MINVALUE,
    0};

}  // namespace

extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
