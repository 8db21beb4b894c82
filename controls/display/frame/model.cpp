// The frame's model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "frame.h"

namespace {

// Holds the frame's constant description for the host. The macros below tie property names to
// FrameData fields, kProperties and kEvents fix their numbering, and kModel combines both lists
// with FRAMECTRLPROC and the record size. The control procedure and the painting refer to
// properties by these same numbers, so the lists and the enumerations in frame.h have to change
// together.
#define VX_BLOCK FrameData

// BackColor has a descriptor of its own instead of the standard one, because its value lives in
// FrameData.
VX_PROP(BackColor, COLOR, backColor);
VX_PROP(BorderColor, COLOR, borderColor);
// Both borders share one set of texts. Their positions must match FrameStyle, where 5 is FS_INSET.
VX_PROP_ENUM(InnerBorder, innerBorder, VX_BORDER6_TEXTS, 5);
VX_PROP(InnerWidth, INTEGER, innerWidth);
VX_PROP_ENUM(OuterBorder, outerBorder, VX_BORDER6_TEXTS, 5);
VX_PROP(OuterWidth, INTEGER, outerWidth);
VX_PROP(ShadowColor, COLOR, shadowColor);
VX_PROP(ShowTop, BOOLEAN, showTop);
VX_PROP(ShowBottom, BOOLEAN, showBottom);
// Property order and record order differ: ShowRight is number 25 and ShowLeft 26, yet showLeft
// comes before showRight in FrameData.
VX_PROP(ShowRight, BOOLEAN, showRight);
VX_PROP(ShowLeft, BOOLEAN, showLeft);
VX_PROP(DistanceApart, INTEGER, distanceApart);

// The index in this list is the number that reaches set_property, so the entries follow FrameProp
// exactly. BorderStyle and Align close the list as standard properties without a field in
// FrameData.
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
    &pBorderColor,
    &pInnerBorder,
    &pInnerWidth,
    &pOuterBorder,                     // 20
    &pOuterWidth,
    &pShadowColor,
    &pShowTop,
    &pShowBottom,
    &pShowRight,
    &pShowLeft,
    &pDistanceApart,
    PPROP_STD(STDPROP_BORDERSTYLE),    // 28
    PPROP_STD(STDPROP_ALIGN),          // 29
    nullptr};
// Thirty properties and the closing nullptr make 31 entries; only the count is checked, not the
// order.
static_assert(sizeof kProperties / sizeof kProperties[0] == FP_COUNT + 1);

const EVENTDESC* const kEvents[] = {
    PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),  PEVENT_STD(STDEVENT_DRAGDROP),
    PEVENT_STD(STDEVENT_DRAGOVER),  PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN),
    PEVENT_STD(STDEVENT_MOUSEUP),   nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == FE_COUNT + 1);

// MODELF_CONTAINER marks the frame as a control that can hold others. OuterBorder and Click are
// given by index, so they follow any renumbering of the lists through their FP_ and FE_ names.
const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             MODELF_CONTAINER,
                             FRAMECTRLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             0,
                             sizeof(FrameData),
                             8000,
                             "vxFrame",
                             "vxFRAME",
                             nullptr,
                             kProperties,
                             kEvents,
                             FP_OUTERBORDER,
                             FE_CLICK,
                             FP_OUTERBORDER,
                             0};

}  // namespace

// The one symbol that leaves this module; the model and its lists are reached through it.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
