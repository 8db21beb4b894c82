// The spin button's model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "spin.h"

namespace {

// Describes the control to the host in constant tables. Descriptors tie property names to types
// and SpinData fields, two null-terminated lists put properties and events in order, and kModel
// joins those lists to the control procedure and the record size. An entry's position is its
// number, so the lists and the enumerations in spin.h have to change together.
#define VX_BLOCK SpinData

VX_PROP(BackColor, COLOR, backColor);
VX_PROP(ArrowColor, COLOR, arrowColor);
VX_PROP(BevelSize, INTEGER, bevelSize);
VX_PROP(BorderColor, COLOR, borderColor);
VX_PROP(DisableColor, COLOR, disableColor);
VX_PROP(RepeatRate, INTEGER, repeatRate);
VX_PROP(InitialDelay, INTEGER, initialDelay);
// Each text ends in its own zero, and the literal's closing zero then makes the empty text that
// ends the list. The order gives the values: spin_style 0 stacks the buttons.
VX_PROP_ENUM(SpinStyle, spinStyle,
             "0 - Vertical\0"
             "1 - Horizontal\0",
             1);
// Value 1 makes PAINTARROW use three eighths instead of a quarter for half the arrow's base.
VX_PROP_ENUM(ArrowSize, arrowSize,
             "0 - Small\0"
             "1 - Large\0",
             1);

// Inserting an entry shifts all later numbers: pArrowColor has to stay at 18 to match
// SP_ARROWCOLOR.
const PROPERTYDESC* const kProperties[] = {
    PPROP_STD(STDPROP_NAME),          // 0
    PPROP_STD(STDPROP_INDEX),         // 1
    &pBackColor,                      // 2
    PPROP_STD(STDPROP_LEFT),          // 3
    PPROP_STD(STDPROP_TOP),           // 4
    PPROP_STD(STDPROP_WIDTH),         // 5
    PPROP_STD(STDPROP_HEIGHT),        // 6
    PPROP_STD(STDPROP_VISIBLE),       // 7
    PPROP_STD(STDPROP_PARENT),        // 8
    PPROP_STD(STDPROP_DRAGMODE),      // 9
    PPROP_STD(STDPROP_DRAGICON),      // 10
    PPROP_STD(STDPROP_TAG),           // 11
    PPROP_STD(STDPROP_TABSTOP),       // 12
    PPROP_STD(STDPROP_TABINDEX),      // 13
    PPROP_STD(STDPROP_HWND),          // 14
    PPROP_STD(STDPROP_ENABLED),       // 15
    PPROP_STD(STDPROP_HELPCONTEXTID), // 16
    VX_ABOUT,                         // 17
    &pArrowColor,                     // 18
    &pBevelSize,
    &pBorderColor,                    // 20
    &pDisableColor,
    &pRepeatRate,
    &pInitialDelay,
    &pSpinStyle,
    &pArrowSize,                      // 25
    nullptr};
// Counts 26 entries and the closing null. It catches a missing or extra entry, but not two that
// changed places.
static_assert(sizeof kProperties / sizeof kProperties[0] == SP_COUNT + 1);

const WORD kButtonType[] = {EVPARAM_INTEGER};
// The single integer parameter matches the int16_t whose address FIRESPINCLICK passes.
const EVENTDESC eClick = {"Click", 1, 2, kButtonType, "nButton as Integer", 0};

// Click stands first because SE_CLICK is 0.
const EVENTDESC* const kEvents[] = {&eClick, PEVENT_STD(STDEVENT_DBLCLICK), PEVENT_STD(STDEVENT_MOUSEMOVE),
                                    PEVENT_STD(STDEVENT_MOUSEDOWN), PEVENT_STD(STDEVENT_MOUSEUP), nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == SE_COUNT + 1);

const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             MODELF_ARROWS | MODELF_TABSTOP,
                             SPINCTRLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             0,
                             sizeof(SpinData),
                             8000,
                             "vxSpin",
                             "vxSPIN",
                             nullptr,
                             kProperties,
                             kEvents,
                             SP_ARROWCOLOR,
                             SE_CLICK,
                             SP_ARROWCOLOR,
                             0};

}  // namespace

// The extern "C" declaration also gives this constant external linkage; a plain const at this
// level would be invisible to other object files.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
