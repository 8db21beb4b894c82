// The push button's model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "push.h"

namespace {

#define VX_BLOCK PushData

// These flags save the value, read it from the record and send HM_SETPROPERTY, but name no write
// by the host, so storing a new value is left to the control procedure. Of the properties below,
// RepeatRate is declared with them.
constexpr DWORD kControl = PROPF_SAVE | PROPF_SETMSG | PROPF_READDATA;

VX_PROP(BackColor, COLOR, backColor);
VX_PROP(ForeColor, COLOR, foreColor);
VX_PROP_PICTURE(Picture, up.picture);
VX_PROP_PICTURE(PictureDisabled, disabled.picture);
VX_PROP_PICTURE(PictureDown, down.picture);
// The number after the texts is the highest index, not the count: five texts, 0 to 4, give 4. The
// painting branches on these numbers through pic_position(), so reordering the texts means
// changing the cases in paint.cpp as well.
VX_PROP_ENUM(PicPosition, picPosition,
             "0 - None\0"
             "1 - Top\0"
             "2 - Bottom\0"
             "3 - Left\0"
             "4 - Right\0",
             4);
VX_PROP_FLAGS(RepeatRate, INTEGER, kControl, repeatRate);
VX_PROP(RoundCorners, BOOLEAN, roundCorners);
VX_PROP(BevelSize, INTEGER, bevelSize);
VX_PROP(DisableColor, COLOR, disableColor);
VX_PROP(State, BOOLEAN, state);
VX_PROP(Toggle, BOOLEAN, toggle);
VX_PROP(TextXOffset, INTEGER, textXOffset);
VX_PROP(TextYOffset, INTEGER, textYOffset);
VX_PROP(PicXOffset, INTEGER, picXOffset);
VX_PROP(PicYOffset, INTEGER, picYOffset);
VX_PROP(FocusBorder, BOOLEAN, focusBorder);
VX_PROP(PicExpand, BOOLEAN, picExpand);
VX_PROP(PicOnly, BOOLEAN, picOnly);
VX_PROP(ButtonHeight, INTEGER, buttonHeight);
VX_PROP(ButtonWidth, INTEGER, buttonWidth);
VX_PROP(PicBevel, INTEGER, picBevel);
// Value 0 leads to single_line_caption(); the others lead to wrapped_caption(), where 2 aligns
// right, 3 centres and 1 aligns left.
VX_PROP_ENUM(MultiLine, multiLine,
             "0 - None\0"
             "1 - Left\0"
             "2 - Right\0"
             "3 - Center\0",
             3);

// An entry's position is its property number and must agree with PushProp in push.h: pPicture
// follows VX_ABOUT at 25 and so is 26, PP_PICTURE. An entry put in the middle renumbers those
// after it.
const PROPERTYDESC* const kProperties[] = {
    PPROP_STD(STDPROP_NAME),          // 0
    PPROP_STD(STDPROP_INDEX),         // 1
    &pBackColor,                      // 2
    &pForeColor,                      // 3
    PPROP_STD(STDPROP_LEFT),          // 4
    PPROP_STD(STDPROP_TOP),           // 5
    PPROP_STD(STDPROP_WIDTH),         // 6
    PPROP_STD(STDPROP_HEIGHT),        // 7
    PPROP_STD(STDPROP_VISIBLE),       // 8
    PPROP_STD(STDPROP_PARENT),        // 9
    PPROP_STD(STDPROP_DRAGMODE),      // 10
    PPROP_STD(STDPROP_DRAGICON),      // 11
    PPROP_STD(STDPROP_TAG),           // 12
    PPROP_STD(STDPROP_TABSTOP),       // 13
    PPROP_STD(STDPROP_TABINDEX),      // 14
    PPROP_STD(STDPROP_HWND),          // 15
    PPROP_STD(STDPROP_ENABLED),       // 16
    PPROP_STD(STDPROP_FONTNAME),      // 17
    PPROP_STD(STDPROP_FONTBOLD),      // 18
    PPROP_STD(STDPROP_FONTITALIC),    // 19
    PPROP_STD(STDPROP_FONTSTRIKE),    // 20
    PPROP_STD(STDPROP_FONTUNDER),     // 21
    PPROP_STD(STDPROP_FONTSIZE),      // 22
    PPROP_STD(STDPROP_HELPCONTEXTID), // 23
    PPROP_STD(STDPROP_CAPTION),       // 24
    VX_ABOUT,                         // 25
    &pPicture,
    &pPictureDisabled,
    &pPictureDown,
    &pPicPosition,
    &pRepeatRate,                     // 30
    &pRoundCorners,
    &pBevelSize,
    &pDisableColor,
    &pState,
    &pToggle,
    &pTextXOffset,
    &pTextYOffset,
    &pPicXOffset,
    &pPicYOffset,
    &pFocusBorder,                    // 40
    &pPicExpand,
    &pPicOnly,
    &pButtonHeight,
    &pButtonWidth,
    &pPicBevel,
    &pMultiLine,
    nullptr};
// 47 properties and the closing null make 48 entries. This catches a missing or extra entry, but
// not two swapped ones.
static_assert(sizeof kProperties / sizeof kProperties[0] == PP_COUNT + 1);

const EVENTDESC eClick = {"Click", 0, 0, nullptr, "", 0};

// Position is the event number here too: eClick must stay first because PE_CLICK is 0.
const EVENTDESC* const kEvents[] = {
    &eClick,                        PEVENT_STD(STDEVENT_DBLCLICK),  PEVENT_STD(STDEVENT_DRAGDROP),
    PEVENT_STD(STDEVENT_DRAGOVER),  PEVENT_STD(STDEVENT_GOTFOCUS),  PEVENT_STD(STDEVENT_LOSTFOCUS),
    PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN), PEVENT_STD(STDEVENT_MOUSEUP),
    PEVENT_STD(STDEVENT_KEYDOWN),   PEVENT_STD(STDEVENT_KEYPRESS),  PEVENT_STD(STDEVENT_KEYUP),
    nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == PE_COUNT + 1);

// The base class is the Windows button with BS_OWNERDRAW, which leaves the drawing to this
// library. CS_VREDRAW and CS_HREDRAW invalidate the whole window on a size change, as the layout
// is worked out from the full width and height.
const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             MODELF_TABSTOP | MODELF_MNEMONIC | MODELF_LOADEDMSG,
                             PUSHCTRLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             BS_OWNERDRAW,
                             sizeof(PushData),
                             8000,
                             "vxPush",
                             "vxPUSH",
                             "Button",
                             kProperties,
                             kEvents,
                             PP_CAPTION,
                             PE_CLICK,
                             PP_CAPTION,
                             0};

}  // namespace

// Besides the plain name, extern "C" gives this const external linkage; a const at namespace scope
// would otherwise be visible in this file alone.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_ICON};
