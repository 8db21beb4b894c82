// The form effects' model.
#include <vxmodel.h>

#include "frmfx.h"

// Describes the control to its host as static tables: properties, one standard event and the model
// record that ties them to FRMFXCTRLPROC and to the size of FrmFxData. A property is known by its
// place in kProperties, and that number comes back as wp in HM_SETPROPERTY, where set_property
// compares it with FrmFxProp. The table, the enum and the record therefore have to change
// together.
VXAPI LRESULT FRMFXCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

#define VX_BLOCK FrmFxData
// For these properties set_property takes the value out of the HM_SETPROPERTY message; the
// painting code never reads the fields behind them.
constexpr DWORD kMessageOnly = PROPF_SAVE | PROPF_READDATA | PROPF_HIDDEN | PROPF_SETMSG;

VX_PROP_FLAGS(FormHandle, INTEGER, kMessageOnly, formHandle);
VX_PROP_PICTURE(Picture, picture);
// The list numbers are the stored values: paint_clip switches on 1 to 8, tiles on 9, draws nothing
// on 10 and centres on 0. The last argument is the highest number and grows with the list.
VX_PROP_ENUM(PicPosition, picPosition,
             "0 - Center\0"
             "1 - Top Left\0"
             "2 - Top Center\0"
             "3 - Top Right\0"
             "4 - Middle Left\0"
             "5 - Middle Right\0"
             "6 - Bottom Left\0"
             "7 - Bottom Center\0"
             "8 - Bottom Right\0"
             "9 - Tile\0"
             "10 - Hide\0",
             10);
VX_PROP(PicXOffset, INTEGER, picXOffset);
VX_PROP(PicYOffset, INTEGER, picYOffset);
// Right is 1 and centred is 2, the order paint_text tests for, which differs from the values of
// the DT_ constants.
VX_PROP_ENUM(TextAlign, textAlign,
             "0 - Left Justified\0"
             "1 - Right Justified\0"
             "2 - Centered\0",
             2);
VX_PROP_ENUM(TextPosition, textPosition,
             "0 - Top\0"
             "1 - Center\0"
             "2 - Bottom\0",
             2);
VX_PROP(TextXOffset, INTEGER, textXOffset);
VX_PROP(TextYOffset, INTEGER, textYOffset);
VX_PROP(ForeColor, COLOR, foreColor);
VX_PROP(GradientFill, BOOLEAN, gradientFill);
VX_PROP(GradColorFrom, COLOR, gradColorFrom);
VX_PROP(GradColorTo, COLOR, gradColorTo);
VX_PROP(ThreeD, BOOLEAN, threeD);
VX_PROP(ThreeDColor, COLOR, threeDColor);
VX_PROP(ThreeDXOffset, INTEGER, threeDXOffset);
VX_PROP(ThreeDYOffset, INTEGER, threeDYOffset);
VX_PROP(SmoothPaint, BOOLEAN, smoothPaint);
VX_PROP_FLAGS(MDIHandle, INTEGER, kMessageOnly, mdiHandle);
VX_PROP_FLAGS(GetParent, BOOLEAN, kMessageOnly, getParent);

// The index is the property number, so an inserted row shifts all later ones: &pPicture must stay
// at 15, the value of FP_PICTURE. The null entry ends the table.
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
    PPROP_STD(STDPROP_CAPTION),     // 12
    VX_ABOUT,                       // 13
    &pFormHandle,                   // 14
    &pPicture,                      // 15
    &pPicPosition,                  // 16
    &pPicXOffset,                   // 17
    &pPicYOffset,                   // 18
    &pTextAlign,                    // 19
    &pTextPosition,                 // 20
    &pTextXOffset,                  // 21
    &pTextYOffset,                  // 22
    &pForeColor,                    // 23
    &pGradientFill,                 // 24
    &pGradColorFrom,                // 25
    &pGradColorTo,                  // 26
    &pThreeD,                       // 27
    &pThreeDColor,                  // 28
    &pThreeDXOffset,                // 29
    &pThreeDYOffset,                // 30
    &pSmoothPaint,                  // 31
    &pMDIHandle,                    // 32
    &pGetParent,                    // 33
    nullptr};
// 34 properties and the null make 35. The check sees the count, not the order, so two swapped rows
// would still pass.
static_assert(sizeof kProperties / sizeof kProperties[0] == FP_COUNT + 1);

const EVENTDESC* const kEvents[] = {PEVENT_STD(STDEVENT_MOUSEMOVE), nullptr};

const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             MODELF_LOADEDMSG | MODELF_INVISIBLE,
                             FRMFXCTRLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             WS_CHILD,
                             sizeof(FrmFxData),
                             8000,
                             "vxFormFX",
                             "vxFORMFX",
                             nullptr,
                             kProperties,
                             kEvents,
                             FP_FORMHANDLE,
                             0,
                             FP_FORMHANDLE,
                             0};

}  // namespace

extern "C" const VxLibrary vx_library = {&kModel, "vxPOPUP", VX_PICTURES_ICON};
