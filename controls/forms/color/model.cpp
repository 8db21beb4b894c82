// The colour dialog control's model: property and event lists.
#include "color.h"

// Describes the colour control to the host: the descriptors tie property names to fields of
// ColorData, kProperties puts them in number order, kModel joins that list with the procedure and
// the record size, and vx_library hands the model out. The order of kProperties has to follow
// ColorProp, since the procedure and the dialog binding refer to properties by those numbers.
VXAPI LRESULT COLORCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

#define VX_BLOCK ColorData

constexpr DWORD kHidden = VX_OWN_FLAGS | PROPF_HIDDEN;

VX_PROP(BackColor, COLOR, backColor);
VX_PROP_FLAGS(Action, INTEGER, PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG, action);
VX_PROP(Color, COLOR, color);
VX_PROP(DialogueLeft, INTEGER, dialogueLeft);
VX_PROP(DialogueTop, INTEGER, dialogueTop);
// The stored value is the entry's index, 0 to 2, which flags_for turns into dialog flags.
VX_PROP_ENUM(Flags, flags,
             "0 - Regular\0"
             "1 - Prevent Full Open\0"
             "2 - Full Open\0",
             2);
VX_PROP(ShowHelp, BOOLEAN, showHelp);

// The array counts from 0 and the names from 1: CUSTOM(3) makes CustomColor3 at customColor[2],
// offset 20 + 2 * 4 = 28.
#define CUSTOM(n) \
  const PROPERTYDESC pCustomColor##n = {"CustomColor" #n, PROPTYPE_COLOR | kHidden, VX_OFS(customColor[n - 1]), 0, 0, nullptr, 0}
CUSTOM(1); CUSTOM(2); CUSTOM(3); CUSTOM(4); CUSTOM(5); CUSTOM(6); CUSTOM(7); CUSTOM(8);
CUSTOM(9); CUSTOM(10); CUSTOM(11); CUSTOM(12); CUSTOM(13); CUSTOM(14); CUSTOM(15); CUSTOM(16);

const PROPERTYDESC* const kProperties[] = {
    VX_DIALOG_PROPERTIES(&pBackColor),  // 0-8
    &pAction,                   // 9
    &pColor,                    // 10
    &pDialogueLeft,             // 11
    &pDialogueTop,              // 12
    &pFlags,                    // 13
    &pShowHelp,                 // 14
    &pCustomColor1,  &pCustomColor2,  &pCustomColor3,  &pCustomColor4,    // 15-18
    &pCustomColor5,  &pCustomColor6,  &pCustomColor7,  &pCustomColor8,    // 19-22
    &pCustomColor9,  &pCustomColor10, &pCustomColor11, &pCustomColor12,   // 23-26
    &pCustomColor13, &pCustomColor14, &pCustomColor15, &pCustomColor16,   // 27-30
    nullptr};
// 31 properties and the closing null make 32 entries; two swapped entries would still pass.
static_assert(sizeof kProperties / sizeof kProperties[0] == KP_COUNT + 1);

const CONTROLMODEL kModel = {
    CONTROLMODEL_VERSION,
    MODELF_LOADEDMSG | MODELF_INVISIBLE,
    COLORCTRLPROC,
    CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS,
    WS_CHILD,
    sizeof(ColorData),
    8000,
    "vxColor",
    "vxCOLOR",
    nullptr,
    kProperties,
    vx::kDialogEvents,
    KP_ACTION,
    vx::DLG_EVENT_OK,
    KP_ACTION,
    0};

}  // namespace

extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
