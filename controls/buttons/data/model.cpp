// The data-navigation bar's model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "data.h"

namespace {

// Describes the control to the host in constant tables: property descriptors tie names to offsets
// in NavBarData, event descriptors give names and parameters, and kModel joins both lists to
// DATACTLPROC and the block size. An entry's position in its list is the number the control
// procedure switches on or fires, so the lists must keep the order of DataProp and DataEvent in
// data.h.
#define VX_BLOCK NavBarData

// Saved, read from the block and followed by HM_SETPROPERTY; the control alone stores them.
constexpr DWORD kControl = PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG;

// A Boolean stored by the host with a descriptor default of its own.
#define BOOL_PROP(name, field, flags, def)                                                                    \
  const PROPERTYDESC p##name = {#name, PROPTYPE_BOOLEAN | VX_OWN_FLAGS | (flags), VX_OFS(field), 0, def, \
                                nullptr, 0}

// Each text ends in its own null, and the literal's implicit null closes the list; a text's
// position is the value stored, so "1 - Next Records" matches the test in next_style.
VX_PROP_ENUM(Style, style,
             "0 - Previous Records\0"
             "1 - Next Records\0",
             1);
VX_PROP(ArrowColor, COLOR, arrowColor);
VX_PROP_ENUM(ArrowSize, arrowSize,
             "0 - Small\0"
             "1 - Large\0",
             1);
VX_PROP(BorderColor, COLOR, borderColor);
// set_property raises negative values to 0 before storing them, which is why the host must leave
// the storing to the control.
VX_PROP_FLAGS(BevelSize, INTEGER, kControl, bevelSize);
// Stored as at least 1, because the repeat interval divides by it.
VX_PROP_FLAGS(RepeatRate, INTEGER, kControl, repeatRate);
VX_PROP_ENUM(AmountButtons, amountButtons,
             "0 - Two Buttons\0"
             "1 - Three Buttons\0",
             1);
VX_PROP_FLAGS(SkipValue, INTEGER, kControl, skipValue);
BOOL_PROP(DisableCenter, disableCenter, 0, 1);
BOOL_PROP(DisableLeft, disableLeft, 0, 1);
BOOL_PROP(DisableRight, disableRight, 0, 1);
// The offset reaches into a nested record: center starts at 97 and picture is its first field, so
// this is 97.
VX_PROP_PICTURE(PictureCenter, center.picture);
// The size flag follows the two-byte picture handle, so its offset here is 99.
BOOL_PROP(SizePictureCenter, center.size, PROPF_DEFAULT, 0);
VX_PROP_PICTURE(PictureLeft, left.picture);
BOOL_PROP(SizePictureLeft, left.size, PROPF_DEFAULT, 0);
VX_PROP_PICTURE(PictureRight, right.picture);
BOOL_PROP(SizePictureRight, right.size, PROPF_DEFAULT, 0);
BOOL_PROP(RepeatCenter, repeatCenter, PROPF_DEFAULT, 0);
BOOL_PROP(RepeatLeft, repeatLeft, PROPF_DEFAULT, 0);
BOOL_PROP(RepeatRight, repeatRight, PROPF_DEFAULT, 0);

// The order is the property numbering: SkipValue must stay at index 22 because DP_SKIPVALUE is 22.
// The null pointer ends the list.
const PROPERTYDESC* const kProperties[] = {
    PPROP_STD(STDPROP_NAME),        // 0
    PPROP_STD(STDPROP_INDEX),       // 1
    PPROP_STD(STDPROP_LEFT),        // 2
    PPROP_STD(STDPROP_TOP),         // 3
    PPROP_STD(STDPROP_WIDTH),       // 4
    PPROP_STD(STDPROP_HEIGHT),      // 5
    PPROP_STD(STDPROP_VISIBLE),     // 6
    PPROP_STD(STDPROP_PARENT),      // 7
    PPROP_STD(STDPROP_DRAGMODE),    // 8
    PPROP_STD(STDPROP_DRAGICON),    // 9
    PPROP_STD(STDPROP_TAG),         // 10
    &pStyle,                        // 11
    &pArrowColor,
    &pArrowSize,
    &pBorderColor,
    &pBevelSize,                    // 15
    &pRepeatRate,
    &pAmountButtons,
    PPROP_STD(STDPROP_DATASOURCE),  // 18
    PPROP_STD(STDPROP_TABSTOP),
    PPROP_STD(STDPROP_TABINDEX),    // 20
    PPROP_STD(STDPROP_HWND),
    &pSkipValue,                    // 22
    &pDisableCenter,
    &pDisableLeft,
    &pDisableRight,                 // 25
    VX_ABOUT,
    &pPictureCenter,
    &pSizePictureCenter,
    &pPictureLeft,
    &pSizePictureLeft,              // 30
    &pPictureRight,
    &pSizePictureRight,
    &pRepeatCenter,
    &pRepeatLeft,
    &pRepeatRight,                  // 35
    nullptr};
// Checks the length only, 36 entries and the terminator; two swapped entries would still compile
// and send property numbers to the wrong case.
static_assert(sizeof kProperties / sizeof kProperties[0] == DP_COUNT + 1);

const WORD kButtonType[] = {EVPARAM_INTEGER};
// The three side clicks must stay adjacent and in button order, because FIREBUTTONCLICK computes
// DE_CLICKLEFT + button - 1: button 3 gives event 2.
const EVENTDESC eClickLeft = {"ClickLeft", 0, 0, nullptr, "", 0};
const EVENTDESC eClickCenter = {"ClickCenter", 0, 0, nullptr, "", 0};
const EVENTDESC eClickRight = {"ClickRight", 0, 0, nullptr, "", 0};
// The single integer is the button number, 1 to 3, which FIREBUTTONCLICK passes by address.
const EVENTDESC eClick = {"Click", 1, 2, kButtonType, "nButton as Integer", 0};
const EVENTDESC eMouseLeft = {"MouseLeft", 0, 0, nullptr, "", 0};
const EVENTDESC eMouseCenter = {"MouseCenter", 0, 0, nullptr, "", 0};
const EVENTDESC eMouseRight = {"MouseRight", 0, 0, nullptr, "", 0};

// Three standard events fill slots 4 to 6, so MouseLeft lands on 7, the base from which hover
// counts.
const EVENTDESC* const kEvents[] = {&eClickLeft,
                                    &eClickCenter,
                                    &eClickRight,
                                    &eClick,
                                    PEVENT_STD(STDEVENT_DRAGDROP),
                                    PEVENT_STD(STDEVENT_DRAGOVER),
                                    PEVENT_STD(STDEVENT_MOUSEMOVE),
                                    &eMouseLeft,
                                    &eMouseCenter,
                                    &eMouseRight,
                                    nullptr};
// Ten events and the terminator; like the property check, it does not catch a wrong order.
static_assert(sizeof kEvents / sizeof kEvents[0] == DE_COUNT + 1);

// The block size is 113 bytes, fixed by the assertions in data.h; DP_STYLE and DE_CLICK are
// positions in the two lists above and shift with them.
const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             0,
                             DATACTLPROC,
                             3,
                             0,
                             sizeof(NavBarData),
                             8000,
                             "vxData",
                             "vxDATA",
                             nullptr,
                             kProperties,
                             kEvents,
                             DP_STYLE,
                             DE_CLICK,
                             DP_STYLE,
                             0};

}  // namespace

// The extern keyword gives this constant external linkage, which a const at namespace scope would
// otherwise lack.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_ICON};
