// The meter's model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "meter.h"

// Declared here because kModel needs its address; the definition is in ctrlproc.cpp.
VXAPI LRESULT METERCTLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

// Names the record whose fields the VX_PROP lines refer to, so it must be defined before the first
// of them.
#define VX_BLOCK MeterData

VX_PROP(BackColor, COLOR, backColor);
VX_PROP(ForeColor, COLOR, foreColor);
VX_PROP_ENUM(BorderType, borderType, VX_BORDER6_TEXTS, 5);
// A text's place in the list is the value stored, and paint_ctrl compares it with METER_VERTICAL.
// The last argument is the highest index, so two texts give 1; a further style needs both changed.
VX_PROP_ENUM(MeterStyle, meterStyle,
             "0 - Horizontal\0"
             "1 - Vertical\0",
             1);
VX_PROP(ShadowColor, COLOR, shadowColor);
VX_PROP(BorderColor, COLOR, borderColor);
VX_PROP(Value, INTEGER, value);
VX_PROP(MinValue, INTEGER, minValue);
VX_PROP(MaxValue, INTEGER, maxValue);
VX_PROP(DisplayText, BOOLEAN, displayText);

// An entry's position is its property number, so the order must match MeterProp. The null pointer
// ends the list.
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
    &pBorderType,                      // 24
    VX_ABOUT,                          // 25
    &pMeterStyle,                      // 26
    &pShadowColor,                     // 27
    &pBorderColor,                     // 28
    &pValue,                           // 29
    &pMinValue,                        // 30
    &pMaxValue,                        // 31
    &pDisplayText,                     // 32
    nullptr};
// Checks the length only, 33 properties plus the terminator. Two swapped entries would still
// compile, and set_property would then answer for the wrong property.
static_assert(sizeof kProperties / sizeof kProperties[0] == MP_COUNT + 1);

const EVENTDESC* const kEvents[] = {PEVENT_STD(STDEVENT_DRAGDROP),  PEVENT_STD(STDEVENT_DRAGOVER),
                                    PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN),
                                    PEVENT_STD(STDEVENT_MOUSEUP),   nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == ME_COUNT + 1);

// The two redraw class styles invalidate the whole window on a resize, which the meter needs
// because bar length and text position both depend on the client size.
const CONTROLMODEL kModel = {
    CONTROLMODEL_VERSION,
    0,
    METERCTLPROC,
    CS_VREDRAW | CS_HREDRAW,
    WS_CHILD | WS_CLIPCHILDREN,
    sizeof(MeterData),
    8000,
    "vxMeter",
    "vxMETER",
    nullptr,
    kProperties,
    kEvents,
    MP_VALUE,
    ME_MOUSEMOVE,
    MP_VALUE,
    0};

}  // namespace

// The extern "C" gives this const object external linkage, while kModel stays private and is
// reached through it. The ruler defines the same symbol, so the two cannot be linked into one
// module.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
