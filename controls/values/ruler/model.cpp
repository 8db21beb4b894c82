// The ruler's model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "ruler.h"

// The model table below takes this procedure's address; ctrlproc.cpp defines it.
VXAPI LRESULT RULERCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

// Must precede the first VX_PROP line, since those lines name fields of this record.
#define VX_BLOCK RulerData

// Used for the two markers alone. A new value reaches the control by message and move_marker
// writes the field, after it has compared old with new.
constexpr DWORD kKept = PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG;

// Shared by LinePosition and TextPosition. The literals merge into one string in which each text
// ends with its own null, and a text's index is the value paint_scale compares with the PLACE_
// constants, so the order is fixed.
#define PLACES \
  "0 - Top/Left\0"   \
  "1 - Bottom/Right\0" \
  "2 - Center\0"

VX_PROP(BackColor, COLOR, backColor);
VX_PROP(ForeColor, COLOR, foreColor);
VX_PROP(BorderColor, COLOR, borderColor);
VX_PROP_ENUM(BorderType, borderType, VX_BORDER4_TEXTS, 3);
// MinValue and MaxValue place the markers only. The ticks and labels come from ShowMin, ShowMax
// and ShowDivisions, so the two scales can differ.
VX_PROP(MaxValue, INTEGER, maxValue);
VX_PROP(MinValue, INTEGER, minValue);
VX_PROP(InnerBottom, INTEGER, innerBottom);
VX_PROP(InnerLeft, INTEGER, innerLeft);
VX_PROP(InnerRight, INTEGER, innerRight);
VX_PROP(InnerTop, INTEGER, innerTop);
// Vertical is 0 here, the reverse of the meter's style list, so the values cannot be carried over
// from one control to the other.
VX_PROP_ENUM(RulerType, rulerType,
             "0 - Vertical\0"
             "1 - Horizontal\0",
             1);
// Multiplies each label: a factor of 10 turns 0, 1, 2 into 0, 10, 20 without moving a tick.
VX_PROP(ShowMultiply, INTEGER, showMultiply);
// May be smaller than ShowMin, in which case the labels count down along the scale.
VX_PROP(ShowMax, INTEGER, showMax);
VX_PROP(ShowMin, INTEGER, showMin);
// The index picks a suffix in label_text. The number itself is not divided, so 5 becomes "5.0",
// "5.00" or "5:00".
VX_PROP_ENUM(ShowType, showType,
             "0 - Normal View\0"
             "1 - One Decimal (x.0)\0"
             "2 - Two Decimals (x.00)\0"
             "3 - Time Value (x:00)\0",
             3);
// The number of intervals per labelled unit; 0 leaves just the labelled ticks.
VX_PROP(ShowDivisions, INTEGER, showDivisions);
VX_PROP_ENUM(LinePosition, linePosition, PLACES, 2);
VX_PROP_ENUM(TextPosition, textPosition, PLACES, 2);
VX_PROP(LineAlternate, BOOLEAN, lineAlternate);
VX_PROP(LineThreeD, BOOLEAN, lineThreeD);
VX_PROP(TextXOffset, INTEGER, textXOffset);
VX_PROP(TextYOffset, INTEGER, textYOffset);
VX_PROP(MarkerColor, COLOR, markerColor);
// The control stores the markers itself, so that it still knows the old value.
VX_PROP_FLAGS(MarkerValue1, INTEGER, kKept, markerValue1);
VX_PROP_FLAGS(MarkerValue2, INTEGER, kKept, markerValue2);
// Regular folds the label into 12 hours, so 13 shows as 1; Military folds it into 24, so 24 shows
// as 0.
VX_PROP_ENUM(TimeFormat, timeFormat,
             "0 - None\0"
             "1 - Regular\0"
             "2 - Military\0",
             2);

// The position is the property number that the control procedure receives, so the order must match
// the RP_ constants. The numbers are the ruler's own: the about entry is 24 here and 25 in the
// meter.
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
    VX_ABOUT,                          // 24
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
// Catches a missing or extra entry, but not two entries in the wrong order.
static_assert(sizeof kProperties / sizeof kProperties[0] == RP_COUNT + 1);

// Positions are event numbers too, and the null pointer ends the list.
const EVENTDESC* const kEvents[] = {PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),
                                    PEVENT_STD(STDEVENT_DRAGDROP),  PEVENT_STD(STDEVENT_DRAGOVER),
                                    PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN),
                                    PEVENT_STD(STDEVENT_MOUSEUP),   nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == RE_COUNT + 1);

// A resize invalidates the whole window through the two redraw class styles, as the spacing of all
// ticks depends on the track length.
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

// External linkage comes from the extern "C"; a plain const object would be local to this file, as
// kModel is.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
