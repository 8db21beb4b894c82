// The scheduling bars' model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "schedbar.h"

// Declared here because kModel needs its address; the body is in ctrlproc.cpp.
VXAPI LRESULT SCHEDCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

// The record whose fields the property entries below name as their last or third argument. Each
// entry's type has to fit its field: INTEGER and BOOLEAN stand on int16_t, COLOR on uint32_t.
#define VX_BLOCK SchedData

VX_PROP(BackColor, COLOR, backColor);
VX_PROP(BarColor, COLOR, barColor);
VX_PROP(BarEnd, INTEGER, barEnd);
VX_PROP(BarStart, INTEGER, barStart);
VX_PROP(BorderColor, COLOR, borderColor);
VX_PROP_ENUM(BorderType, borderType,
             "0 - Regular\0"
             "1 - None\0"
             "2 - Raised\0"
             "3 - Lowered\0",
             3);
VX_PROP(MaxValue, INTEGER, maxValue);
VX_PROP(MinValue, INTEGER, minValue);
VX_PROP_PICTURE(PictureEnd, pictureEnd);
VX_PROP(PicEndXOffset, INTEGER, picEndXOffset);
VX_PROP(PicEndYOffset, INTEGER, picEndYOffset);
VX_PROP_PICTURE(PictureStart, pictureStart);
VX_PROP(PicStartXOffset, INTEGER, picStartXOffset);
VX_PROP(PicStartYOffset, INTEGER, picStartYOffset);
VX_PROP(InnerBottom, INTEGER, innerBottom);
VX_PROP(InnerLeft, INTEGER, innerLeft);
VX_PROP(InnerRight, INTEGER, innerRight);
VX_PROP(InnerTop, INTEGER, innerTop);
VX_PROP(BarBorder, BOOLEAN, barBorder);
VX_PROP(TipSize, INTEGER, tipSize);
VX_PROP(AllowOverlap, BOOLEAN, allowOverlap);
VX_PROP(AllowReversal, BOOLEAN, allowReversal);
VX_PROP(InnerColor, COLOR, innerColor);
VX_PROP(PicEndFront, BOOLEAN, picEndFront);
VX_PROP(PicStartFront, BOOLEAN, picStartFront);
VX_PROP(ReverseOffsets, BOOLEAN, reverseOffsets);
VX_PROP(PicEndHide, BOOLEAN, picEndHide);
VX_PROP(PicStartHide, BOOLEAN, picStartHide);
VX_PROP(TipExtension, INTEGER, tipExtension);

// The position in this list is the property number, so it must agree with SchedProp: pBarColor
// stands at 18, which is HP_BARCOLOR. An entry put in the middle moves all later ones, and
// set_property would then apply its rules to the wrong properties. The null pointer ends the list.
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
    &pBarColor,                        // 18
    &pBarEnd,                          // 19
    &pBarStart,                        // 20
    &pBorderColor,                     // 21
    &pBorderType,                      // 22
    &pMaxValue,                        // 23
    &pMinValue,                        // 24
    &pPictureEnd,                      // 25
    &pPicEndXOffset,                   // 26
    &pPicEndYOffset,                   // 27
    &pPictureStart,                    // 28
    &pPicStartXOffset,                 // 29
    &pPicStartYOffset,                 // 30
    &pInnerBottom,                     // 31
    &pInnerLeft,                       // 32
    &pInnerRight,                      // 33
    &pInnerTop,                        // 34
    &pBarBorder,                       // 35
    &pTipSize,                         // 36
    &pAllowOverlap,                    // 37
    &pAllowReversal,                   // 38
    &pInnerColor,                      // 39
    &pPicEndFront,                     // 40
    &pPicStartFront,                   // 41
    &pReverseOffsets,                  // 42
    &pPicEndHide,                      // 43
    &pPicStartHide,                    // 44
    &pTipExtension,                    // 45
    nullptr};
// 46 properties and the closing null make 47. Only the count is checked; two entries in swapped
// places would still compile.
static_assert(sizeof kProperties / sizeof kProperties[0] == HP_COUNT + 1);

const WORD kBarTypes[] = {EVPARAM_INTEGER, EVPARAM_INTEGER};
// Two integers, described to the user as start, then end. fire_bar_change fills its parameters the
// other way round, the end at index 0 and the start at index 1, so a change to either place has to
// consider the other.
const EVENTDESC eBarChange = {"BarChange", 2, 4, kBarTypes, "nStartBar as Integer,nEndBar as Integer", 0};

// The position is the event number given to HOSTFIREEVENT, as in SchedEvent: Click is 0 and
// BarChange, the control's own event, comes last at 12.
const EVENTDESC* const kEvents[] = {PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),
                                    PEVENT_STD(STDEVENT_DRAGDROP),  PEVENT_STD(STDEVENT_DRAGOVER),
                                    PEVENT_STD(STDEVENT_GOTFOCUS),  PEVENT_STD(STDEVENT_LOSTFOCUS),
                                    PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN),
                                    PEVENT_STD(STDEVENT_MOUSEUP),   PEVENT_STD(STDEVENT_KEYDOWN),
                                    PEVENT_STD(STDEVENT_KEYPRESS),  PEVENT_STD(STDEVENT_KEYUP),
                                    &eBarChange,                    nullptr};
// 13 events and the closing null make 14; the order is not checked.
static_assert(sizeof kEvents / sizeof kEvents[0] == HE_COUNT + 1);

// Ties the lists, the control procedure and the record size together. sizeof(SchedData) is the
// room for each instance, which data() casts to the record. The two redraw styles repaint the
// whole control on a change of size, needed because rect_posn scales the bar to the width. The
// property and event numbers near the end refer to the lists above and must follow them.
const CONTROLMODEL kModel = {
    CONTROLMODEL_VERSION,
    MODELF_ARROWS | MODELF_TABSTOP,
    SCHEDCTRLPROC,
    CS_VREDRAW | CS_HREDRAW,
    0,
    sizeof(SchedData),
    8000,
    "vxSched",
    "vxSCHED",
    nullptr,
    kProperties,
    kEvents,
    HP_BARCOLOR,
    HE_CLICK,
    HP_BARCOLOR,
    0};

}  // namespace

// A const at namespace scope is normally local to its file; extern "C" gives this one external
// linkage and an unmangled name, so other files can refer to it.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_ICON};
