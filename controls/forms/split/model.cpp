// The splitter bar's model.
#include <vxmodel.h>

#include "split.h"

// Describes the splitter bar to its host through constant tables. Descriptors bind property names
// to fields of SplitData, ordered lists number the properties and events, and kModel connects them
// with SPLITCTRLPROC and the record size. BarMove is declared here with its parameters, while
// fire_bar_move supplies the values and also fills the panes array behind the W1_ and W2_
// properties. The SP_ and SE_ numbers used by the control code must agree with the list positions.
VXAPI LRESULT SPLITCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

#define VX_BLOCK SplitData
// Used for the eight pane properties. A write arrives as a property message, and set_property has
// no case for them, so it goes on to the host's default procedure.
constexpr DWORD kMessageOnly = PROPF_SAVE | PROPF_READDATA | PROPF_HIDDEN | PROPF_SETMSG;

VX_PROP(BackColor, COLOR, backColor);
VX_PROP(BarColor, COLOR, barColor);
VX_PROP(BarPosition, INTEGER, barPosition);
VX_PROP(BarThickness, INTEGER, barThickness);
VX_PROP(BorderColor, COLOR, borderColor);
// The final 3 is the highest choice, not the number of texts, so adding a fifth text would make it
// 4.
VX_PROP_ENUM(BorderType, borderType,
             "0 - Regular\0"
             "1 - None\0"
             "2 - Raised\0"
             "3 - Lowered\0",
             3);
VX_PROP_ENUM(SplitType, splitType,
             "0 - Vertical\0"
             "1 - Horizontal\0",
             1);
// The panes indexes follow the order in which fire_bar_move stores its results: top, left, bottom,
// right of the first pane at 0 to 3, then the second at 4 to 7. Both places must keep the same
// order.
VX_PROP_FLAGS(W1_Top, INTEGER, kMessageOnly, panes[0]);
VX_PROP_FLAGS(W1_Left, INTEGER, kMessageOnly, panes[1]);
VX_PROP_FLAGS(W1_Bottom, INTEGER, kMessageOnly, panes[2]);
VX_PROP_FLAGS(W1_Right, INTEGER, kMessageOnly, panes[3]);
VX_PROP_FLAGS(W2_Top, INTEGER, kMessageOnly, panes[4]);
VX_PROP_FLAGS(W2_Left, INTEGER, kMessageOnly, panes[5]);
VX_PROP_FLAGS(W2_Bottom, INTEGER, kMessageOnly, panes[6]);
VX_PROP_FLAGS(W2_Right, INTEGER, kMessageOnly, panes[7]);
VX_PROP(Margin, INTEGER, margin);
VX_PROP(ReSizeOffset, INTEGER, resizeOffset);

// Position gives the property number, so pBarPosition at 17 has to equal SP_BARPOSITION or
// set_property would act on another property.
const PROPERTYDESC* const kProperties[] = {
    PPROP_STD(STDPROP_NAME),      // 0
    PPROP_STD(STDPROP_HWND),      // 1
    PPROP_STD(STDPROP_PARENT),    // 2
    PPROP_STD(STDPROP_TAG),       // 3
    PPROP_STD(STDPROP_LEFT),      // 4
    PPROP_STD(STDPROP_TOP),       // 5
    PPROP_STD(STDPROP_WIDTH),     // 6
    PPROP_STD(STDPROP_HEIGHT),    // 7
    PPROP_STD(STDPROP_ENABLED),   // 8
    PPROP_STD(STDPROP_DRAGMODE),  // 9
    PPROP_STD(STDPROP_DRAGICON),  // 10
    PPROP_STD(STDPROP_TABSTOP),   // 11
    PPROP_STD(STDPROP_TABINDEX),  // 12
    PPROP_STD(STDPROP_VISIBLE),   // 13
    VX_ABOUT,                     // 14
    &pBackColor,                  // 15
    &pBarColor,                   // 16
    &pBarPosition,                // 17
    &pBarThickness,               // 18
    &pBorderColor,                // 19
    &pBorderType,                 // 20
    &pSplitType,                  // 21
    &pW1_Top,                     // 22
    &pW1_Left,                    // 23
    &pW1_Bottom,                  // 24
    &pW1_Right,                   // 25
    &pW2_Top,                     // 26
    &pW2_Left,                    // 27
    &pW2_Bottom,                  // 28
    &pW2_Right,                   // 29
    &pMargin,                     // 30
    &pReSizeOffset,               // 31
    nullptr};
// Counts 32 properties plus the closing null. It catches a missing or extra row, but not two rows
// in the wrong order.
static_assert(sizeof kProperties / sizeof kProperties[0] == SP_COUNT + 1);

// One type for each of the eight parameters. The event passes pointers to 16-bit integers, so a
// changed type also needs a change in fire_bar_move.
const WORD kBarMoveTypes[] = {EVPARAM_INTEGER, EVPARAM_INTEGER, EVPARAM_INTEGER, EVPARAM_INTEGER,
                              EVPARAM_INTEGER, EVPARAM_INTEGER, EVPARAM_INTEGER, EVPARAM_INTEGER};
// The parameter text names the values in the order of the panes array, while the array handed to
// HOSTFIREEVENT holds them in reverse.
const EVENTDESC eBarMove = {"BarMove", 8, 16, kBarMoveTypes,
                            "W1_Top as Integer, W1_Left as Integer, W1_Bottom as Integer, W1_Right as Integer, "
                            "W2_Top as Integer, W2_Left as Integer, W2_Bottom as Integer, W2_Right as Integer",
                            0};
// BarMove follows the seven standard events at index 7, the position SE_BARMOVE has to name when
// the event is fired.
const EVENTDESC* const kEvents[] = {PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),
                                    PEVENT_STD(STDEVENT_DRAGDROP),  PEVENT_STD(STDEVENT_DRAGOVER),
                                    PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN),
                                    PEVENT_STD(STDEVENT_MOUSEUP),   &eBarMove,
                                    nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == SE_COUNT + 1);

// sizeof(SplitData) ties the record size to the structure, so a new field needs no edit here.
// SP_BARTHICKNESS and SE_BARMOVE refer to rows of the two lists and must follow any renumbering.
const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             MODELF_CONTAINER,
                             SPLITCTRLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             WS_CHILD,
                             sizeof(SplitData),
                             8000,
                             "vxSplit",
                             "vxSPLIT",
                             nullptr,
                             kProperties,
                             kEvents,
                             SP_BARTHICKNESS,
                             SE_BARMOVE,
                             SP_BARTHICKNESS,
                             0};

}  // namespace

// Exposes the model under an unmangled name; kModel itself has internal linkage and is reached
// through this pointer.
extern "C" const VxLibrary vx_library = {&kModel, "vxPOPUP", VX_PICTURES_BITMAP};
