// The group box's model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "group.h"

namespace {

// Describes the group box to the host: which properties and events it has, in what order, and
// which GroupData fields hold the values. Descriptors made by the macros are mixed with the host's
// standard ones in kProperties, and kModel ties the lists to GROUPCTRLPROC. Caption and the font
// properties are standard entries; the control receives their values through the text and font
// messages.
#define VX_BLOCK GroupData

VX_PROP(BackColor, COLOR, backColor);
VX_PROP(ForeColor, COLOR, foreColor);
// Each text ends in a zero and the literal adds one more, so the list closes with an empty text.
// The final 2 is the highest value, one less than the number of texts.
VX_PROP_ENUM(Alignment, alignment,
             "0 - Left\0"
             "1 - Right\0"
             "2 - Center\0",
             2);
VX_PROP(BorderColor, COLOR, borderColor);
// A text's position is the value stored in borderType, which PAINTBORDER compares with
// GroupBorder: the fourth text is value 3, GB_RAISEDINSET.
VX_PROP_ENUM(BorderType, borderType,
             "0 - Regular\0"
             "1 - Raised\0"
             "2 - Lowered\0"
             "3 - Raised Inset\0"
             "4 - Lowered Inset\0",
             4);
VX_PROP_ENUM(TextPosition, textPosition,
             "0 - Top\0"
             "1 - Bottom\0",
             1);

// The order must match GroupProp. ForeColor takes place 3 here, so Left is 4 and the standard
// entries after it sit one higher than in the frame's list.
const PROPERTYDESC* const kProperties[] = {
    PPROP_STD(STDPROP_NAME),           // 0
    PPROP_STD(STDPROP_INDEX),          // 1
    &pBackColor,                       // 2
    &pForeColor,                       // 3
    PPROP_STD(STDPROP_LEFT),           // 4
    PPROP_STD(STDPROP_TOP),            // 5
    PPROP_STD(STDPROP_WIDTH),          // 6
    PPROP_STD(STDPROP_HEIGHT),         // 7
    PPROP_STD(STDPROP_VISIBLE),        // 8
    PPROP_STD(STDPROP_PARENT),         // 9
    PPROP_STD(STDPROP_DRAGMODE),       // 10
    PPROP_STD(STDPROP_DRAGICON),       // 11
    PPROP_STD(STDPROP_TAG),            // 12
    PPROP_STD(STDPROP_TABSTOP),        // 13
    PPROP_STD(STDPROP_TABINDEX),       // 14
    PPROP_STD(STDPROP_HWND),           // 15
    PPROP_STD(STDPROP_ENABLED),        // 16
    PPROP_STD(STDPROP_FONTNAME),       // 17
    PPROP_STD(STDPROP_FONTBOLD),       // 18
    PPROP_STD(STDPROP_FONTITALIC),     // 19
    PPROP_STD(STDPROP_FONTSTRIKE),     // 20
    PPROP_STD(STDPROP_FONTUNDER),      // 21
    PPROP_STD(STDPROP_FONTSIZE),       // 22
    PPROP_STD(STDPROP_HELPCONTEXTID),  // 23
    PPROP_STD(STDPROP_CAPTION),        // 24
    VX_ABOUT,                          // 25
    &pAlignment,
    &pBorderColor,
    &pBorderType,
    &pTextPosition,                    // 29
    nullptr};
// A forgotten entry stops the build here instead of shifting every later property number at run
// time.
static_assert(sizeof kProperties / sizeof kProperties[0] == GP_COUNT + 1);

// Click is first because GE_CLICK is 0; the nullptr ends the list.
const EVENTDESC* const kEvents[] = {
    PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),  PEVENT_STD(STDEVENT_DRAGDROP),
    PEVENT_STD(STDEVENT_DRAGOVER),  PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN),
    PEVENT_STD(STDEVENT_MOUSEUP),   nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == GE_COUNT + 1);

// The group box is a container like the frame. Caption is the property named in both index places,
// so GP_CAPTION must keep pointing at the standard caption entry.
const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             MODELF_CONTAINER,
                             GROUPCTRLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             0,
                             sizeof(GroupData),
                             8000,
                             "vxGroup",
                             "vxGROUP",
                             nullptr,
                             kProperties,
                             kEvents,
                             GP_CAPTION,
                             GE_CLICK,
                             GP_CAPTION,
                             0};

}  // namespace

// Declared with C linkage, since a plain const at namespace scope would be visible in this module
// alone.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
