// The help tips' model.
#include <vxmodel.h>

#include "tips.h"

// Describes the help tips control to the host through constant tables: properties tied to TipsData
// fields, two events, and the model that joins them to TIPSCTRLPROC. VBINITCC registers that model
// through vx_library. A table position is the number by which the rest of the library knows a
// property or event, so the tables and the TP_ and TE_ numbers have to change together.
VXAPI LRESULT TIPSCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

#define VX_BLOCK TipsData
// These flags ask for a message on a write but not for the host to store the value, so
// set_property does the storing.
constexpr DWORD kMessageOnly = PROPF_SAVE | PROPF_READDATA | PROPF_HIDDEN | PROPF_SETMSG;

VX_PROP(BackColor, COLOR, backColor);
VX_PROP(ForeColor, COLOR, foreColor);
VX_PROP(Delay, INTEGER, delay);
// The last argument is the highest choice, 1 for two texts. Each text ends in a zero, and the
// literal's own terminator closes the list.
VX_PROP_ENUM(Alignment, alignment,
             "0 - Display Under Pointer\0"
             "1 - Center Under Control\0",
             1);
VX_PROP_FLAGS(AddTip, STRING, kMessageOnly, addTip);
VX_PROP_FLAGS(TimerID, INTEGER, PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG, timerId);
VX_PROP(Active, BOOLEAN, active);
VX_PROP(ParentOnly, BOOLEAN, parentOnly);
VX_PROP_ENUM(TextAlign, textAlign,
             "0 - Left Justify\0"
             "1 - Right Justify\0"
             "2 - Center\0"
             "3 - Single Line\0",
             3);
VX_PROP(BreakChar, STRING, breakChar);
VX_PROP_FLAGS(Text, STRING, kMessageOnly, text);

const PROPERTYDESC* const kProperties[] = {
    PPROP_STD(STDPROP_NAME),        // 0
    PPROP_STD(STDPROP_HWND),        // 1
    PPROP_STD(STDPROP_PARENT),      // 2
    PPROP_STD(STDPROP_TAG),         // 3
    PPROP_STD(STDPROP_LEFT),        // 4
    PPROP_STD(STDPROP_TOP),         // 5
    PPROP_STD(STDPROP_FONTNAME),    // 6
    PPROP_STD(STDPROP_FONTBOLD),    // 7
    PPROP_STD(STDPROP_FONTITALIC),  // 8
    PPROP_STD(STDPROP_FONTSTRIKE),  // 9
    PPROP_STD(STDPROP_FONTUNDER),   // 10
    PPROP_STD(STDPROP_FONTSIZE),    // 11
    &pBackColor,                    // 12
    &pForeColor,                    // 13
    VX_ABOUT,                       // 14
    &pDelay,                        // 15
    &pAlignment,                    // 16
    &pAddTip,                       // 17
    &pTimerID,                      // 18
    PPROP_STD(STDPROP_ENABLED),     // 19
    &pActive,                       // 20
    &pParentOnly,                   // 21
    &pTextAlign,                    // 22
    &pBreakChar,                    // 23
    &pText,                         // 24
    nullptr};
// The extra entry is the closing null. Only the length is checked here: two swapped entries would
// still compile and answer to each other's numbers.
static_assert(sizeof kProperties / sizeof kProperties[0] == TP_COUNT + 1);

const WORD kCheckTypes[] = {EVPARAM_INTEGER};
// One parameter takes two words because it is passed as a far address; ItemOver therefore has 2
// and 4.
const EVENTDESC eItemCheck = {"ItemCheck", 1, 2, kCheckTypes, "HANDLE as Integer", 0};
const WORD kOverTypes[] = {EVPARAM_INTEGER, EVPARAM_INTEGER};
const EVENTDESC eItemOver = {"ItemOver", 2, 4, kOverTypes, "hwndNew as Integer, hwndOld as Integer", 0};
const EVENTDESC* const kEvents[] = {&eItemCheck, &eItemOver, nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == TE_COUNT + 1);

// The record size given here reserves the memory that data() returns. Delay is both the default
// and the value property, and ItemCheck is the default event.
const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             MODELF_LOADEDMSG | MODELF_INVISIBLE,
                             TIPSCTRLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             WS_CHILD,
                             sizeof(TipsData),
                             8000,
                             "vxTips",
                             "vxTIPS",
                             nullptr,
                             kProperties,
                             kEvents,
                             TP_DELAY,
                             TE_ITEMCHECK,
                             TP_DELAY,
                             0};

}  // namespace

// A const at this level would otherwise be private to its file; extern makes it visible to
// VBINITCC.
extern "C" const VxLibrary vx_library = {&kModel, "vxPOPUP", VX_PICTURES_BITMAP};
