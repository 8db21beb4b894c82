// The dial's model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "dial.h"

// Describes the dial to the host in constant tables: property and event descriptors are gathered
// into two lists, which kModel ties to the control procedure and the DialData record. A
// descriptor's position in its list is the number the control procedure uses for it, so both lists
// must keep step with the enumerations in dial.h. vx_library is the entry point that leads to the
// model.
VXAPI LRESULT DIALCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

#define VX_BLOCK DialData

VX_PROP(BackColor, COLOR, backColor);
// The last argument is the highest index, not the count: 3 for four border styles.
VX_PROP_ENUM(BorderType, borderType, VX_BORDER4_TEXTS, 3);
VX_PROP(BorderColor, COLOR, borderColor);
VX_PROP(DialColor, COLOR, dialColor);
VX_PROP(DialOffset, INTEGER, dialOffset);
VX_PROP(MinValue, INTEGER, minValue);
VX_PROP(MaxValue, INTEGER, maxValue);
VX_PROP(Value, INTEGER, value);
VX_PROP(AngleStart, INTEGER, angleStart);
VX_PROP(AngleEnd, INTEGER, angleEnd);
VX_PROP(MarkerSize, INTEGER, markerSize);
VX_PROP(SurfaceShine, BOOLEAN, surfaceShine);
VX_PROP(MarkerColor, COLOR, markerColor);
VX_PROP(BorderSize, INTEGER, borderSize);
VX_PROP(MarkerOffset, INTEGER, markerOffset);

// An entry added in the middle shifts the numbers of those after it, and the DP_ values have to
// shift with them.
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
    PPROP_STD(STDPROP_HELPCONTEXTID),  // 16
    VX_ABOUT,                          // 17
    &pBorderType,                      // 18
    &pBorderColor,                     // 19
    &pDialColor,                       // 20
    &pDialOffset,                      // 21
    &pMinValue,                        // 22
    &pMaxValue,                        // 23
    &pValue,                           // 24
    &pAngleStart,                      // 25
    &pAngleEnd,                        // 26
    &pMarkerSize,                      // 27
    &pSurfaceShine,                    // 28
    &pMarkerColor,                     // 29
    &pBorderSize,                      // 30
    &pMarkerOffset,                    // 31
    nullptr};
// Expects 32 properties and the closing null, 33 entries. This catches a missing entry, but not
// two that have changed places.
static_assert(sizeof kProperties / sizeof kProperties[0] == DP_COUNT + 1);

const WORD kValueType[] = {EVPARAM_INTEGER};
// The type list has to agree with FIREDIALCHANGE, which passes the address of a 16-bit integer.
const EVENTDESC eDialChange = {"DialChange", 1, 2, kValueType, "nValue as Integer", 0};

const EVENTDESC* const kEvents[] = {PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),
                                    PEVENT_STD(STDEVENT_GOTFOCUS),  PEVENT_STD(STDEVENT_LOSTFOCUS),
                                    PEVENT_STD(STDEVENT_DRAGDROP),  PEVENT_STD(STDEVENT_DRAGOVER),
                                    PEVENT_STD(STDEVENT_MOUSEDOWN), PEVENT_STD(STDEVENT_MOUSEMOVE),
                                    PEVENT_STD(STDEVENT_MOUSEUP),   &eDialChange,
                                    nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == DE_COUNT + 1);

// The two redraw styles invalidate the whole window when its size changes; the dial needs this
// because the knob is centred in the client area and scaled to it.
const CONTROLMODEL kModel = {
    CONTROLMODEL_VERSION,
    0,
    DIALCTRLPROC,
    CS_VREDRAW | CS_HREDRAW,
    0,
    sizeof(DialData),
    8000,
    "vxDial",
    "vxDIAL",
    nullptr,
    kProperties,
    kEvents,
    DP_VALUE,
    DE_DIALCHANGE,
    DP_VALUE,
    0};

}  // namespace

// The linkage specification also makes this constant visible to other translation units; a plain
// const at namespace scope would be local to this one.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
