// The menu notification's model.
#include <vxmodel.h>

#include "menu.h"

// Describes the menu control to its host: two properties of its own beside the standard ones, one
// event, and the model record that binds them to MENUCTRLPROC and MenuData.
VXAPI LRESULT MENUCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

#define VX_BLOCK MenuData
VX_PROP(Active, BOOLEAN, active);
VX_PROP_FLAGS(FormHandle, INTEGER, PROPF_SAVE | PROPF_READDATA | PROPF_HIDDEN | PROPF_SETMSG, formHandle);

// The index is the property number: &pFormHandle at 8 is the MP_FORMHANDLE that MENUCTRLPROC
// compares with wp.
const PROPERTYDESC* const kProperties[] = {
    PPROP_STD(STDPROP_NAME),    // 0
    PPROP_STD(STDPROP_HWND),    // 1
    PPROP_STD(STDPROP_PARENT),  // 2
    PPROP_STD(STDPROP_TAG),     // 3
    PPROP_STD(STDPROP_LEFT),    // 4
    PPROP_STD(STDPROP_TOP),     // 5
    VX_ABOUT,                   // 6
    &pActive,                   // 7
    &pFormHandle,               // 8
    nullptr};
// Nine properties and the null entry; the count is checked, not the order.
static_assert(sizeof kProperties / sizeof kProperties[0] == MP_COUNT + 1);

const WORD kMenuType[] = {EVPARAM_INTEGER};
// The single Integer matches the one pointer that fire_menu_select puts in its parameter array;
// the two change together.
const EVENTDESC eMenuSelect = {"MenuSelect", 1, 2, kMenuType, "nMenu as Integer", 0};
const EVENTDESC* const kEvents[] = {&eMenuSelect, nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == ME_COUNT + 1);

const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             MODELF_LOADEDMSG | MODELF_INVISIBLE,
                             MENUCTRLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             WS_CHILD,
                             sizeof(MenuData),
                             8000,
                             "vxMenu",
                             "vxMENU",
                             nullptr,
                             kProperties,
                             kEvents,
                             MP_ACTIVE,
                             ME_MENUSELECT,
                             MP_ACTIVE,
                             0};

}  // namespace

extern "C" const VxLibrary vx_library = {&kModel, "vxPOPUP", VX_PICTURES_BITMAP};
