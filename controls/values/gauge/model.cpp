// The gauge's model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "gauge.h"

// Lists the gauge's properties and events for the host and binds them to the control procedure and
// the GaugeData record through kModel. Each descriptor names a record field, and its place in the
// list is the number that the control procedure and the painting code use, so the order here and
// the enumerations in gauge.h must change together. The host finds the model through vx_library.
VXAPI LRESULT GAUGECTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

#define VX_BLOCK GaugeData

VX_PROP(BackColor, COLOR, backColor);
VX_PROP(AngleEnd, INTEGER, angleEnd);
VX_PROP(AngleStart, INTEGER, angleStart);
// The gauge has six border styles, 0 to 5, and the same six are assumed where paint.cpp passes the
// count to the border routines.
VX_PROP_ENUM(BorderType, borderType, VX_BORDER6_TEXTS, 5);
VX_PROP(MaxValue, INTEGER, maxValue);
VX_PROP(MinValue, INTEGER, minValue);
VX_PROP(NeedleColor, COLOR, needleColor);
// The order of the texts is fixed by paint_needle, which splits the number into row and column: 5
// gives row 1, column 2, the middle right. Each text ends in its own null, and the literal's final
// null closes the list.
VX_PROP_ENUM(NeedlePosition, needlePosition,
             "0 - Top Left\0"
             "1 - Top Center\0"
             "2 - Top Right\0"
             "3 - Middle Left\0"
             "4 - Middle Center\0"
             "5 - Middle Right\0"
             "6 - Bottom Left\0"
             "7 - Bottom Center\0"
             "8 - Bottom Right\0",
             8);
VX_PROP(NeedleXOffset, INTEGER, needleXOffset);
VX_PROP(NeedleYOffset, INTEGER, needleYOffset);
// The field holds a handle, not a plain value: GAUGECTRLPROC has a new picture checked, resizes
// for it and releases it with the window.
VX_PROP_PICTURE(Picture, picture);
VX_PROP(Value, INTEGER, value);
VX_PROP(BorderColor, COLOR, borderColor);
VX_PROP(ShadowColor, COLOR, shadowColor);
VX_PROP(NeedleThickness, INTEGER, needleThickness);
VX_PROP(NeedleSize, INTEGER, needleSize);
VX_PROP(NeedleSolid, BOOLEAN, needleSolid);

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
    PPROP_STD(STDPROP_HELPCONTEXTID),  // 15
    VX_ABOUT,                          // 16
    &pAngleEnd,                        // 17
    &pAngleStart,                      // 18
    &pBorderType,                      // 19
    &pMaxValue,                        // 20
    &pMinValue,                        // 21
    &pNeedleColor,                     // 22
    &pNeedlePosition,                  // 23
    &pNeedleXOffset,                   // 24
    &pNeedleYOffset,                   // 25
    &pPicture,                         // 26
    &pValue,                           // 27
    &pBorderColor,                     // 28
    &pShadowColor,                     // 29
    &pNeedleThickness,                 // 30
    &pNeedleSize,                      // 31
    &pNeedleSolid,                     // 32
    PPROP_STD(STDPROP_ENABLED),        // 33
    nullptr};
// Expects 34 properties and the closing null, 35 entries; the order is not checked.
static_assert(sizeof kProperties / sizeof kProperties[0] == GP_COUNT + 1);

// MouseMove comes before MouseDown here, unlike in the dial's list, so event numbers cannot be
// carried over from one control to the other.
const EVENTDESC* const kEvents[] = {PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),
                                    PEVENT_STD(STDEVENT_DRAGDROP),  PEVENT_STD(STDEVENT_DRAGOVER),
                                    PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN),
                                    PEVENT_STD(STDEVENT_MOUSEUP),   nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == GE_COUNT + 1);

// sizeof(GaugeData) has to describe the same record that data() casts to. GP_VALUE and GE_CLICK
// are positions in the two lists above.
const CONTROLMODEL kModel = {
    CONTROLMODEL_VERSION,
    0,
    GAUGECTRLPROC,
    CS_VREDRAW | CS_HREDRAW,
    0,
    sizeof(GaugeData),
    8000,
    "vxGauge",
    "vxGAUGE",
    nullptr,
    kProperties,
    kEvents,
    GP_VALUE,
    GE_CLICK,
    GP_VALUE,
    0};

}  // namespace

// kModel is local to this translation unit, so its address here is how code elsewhere gets to it.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
