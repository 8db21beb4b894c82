// The enhanced static text's model: property and event lists, enumeration texts.
#include <vxmodel.h>

#include "text.h"

namespace {

// Describes the static text to the host in constant tables: descriptors bound to TextData fields,
// an ordered property list, an event list and the model record that joins them to TEXTCTLPROC.
// List positions serve as property numbers, the ones the control procedure and the painter use
// through the TP_ constants. The enumeration texts follow the same principle, their position being
// the value stored in the field. Reordering a list therefore changes its meaning without changing
// its size.
#define VX_BLOCK TextData

VX_PROP(BackColor, COLOR, backColor);
VX_PROP(ForeColor, COLOR, foreColor);
// The 5 is the highest style number, which matches the 6 styles the painter passes when it
// measures the border.
VX_PROP_ENUM(BorderType, borderType, VX_BORDER6_TEXTS, 5);
VX_PROP_ENUM(TextPosition, textPosition,
             "0 - Top\0"
             "1 - Center\0"
             "2 - Bottom\0",
             2);
// The value is the text's position counted from 0, and the number inside the text is just for
// display. "10 - Tile" is the eleventh text and so stores 10; twelve texts make the highest value
// 11. The order has to match the PP_ constants by which TEXTPAINTPICTURE places the picture.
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
             "9 - Stretch to Fill\0"
             "10 - Tile\0"
             "11 - Hide\0",
             11);
// The control reduces a written angle itself in set_property: 450 is stored as 90, so reading the
// field back can give another number than was written.
VX_PROP(TextAngle, INTEGER, textAngle);
VX_PROP_PICTURE(Picture, picture);
VX_PROP(ShadowColor, COLOR, shadowColor);
VX_PROP(SingleLine, BOOLEAN, singleLine);
VX_PROP(ThreeDColor, COLOR, threeDColor);
VX_PROP(ThreeDText, BOOLEAN, threeDText);
VX_PROP(BorderColor, COLOR, borderColor);
VX_PROP_ENUM(Alignment, alignment,
             "0 - Left Justified\0"
             "1 - Right Justified\0"
             "2 - Centered\0",
             2);
// Both offsets move the caption's box as a whole, without changing its size. They have no effect
// on rotated text, which is centred in the client area.
VX_PROP(TextXOffset, INTEGER, textXOffset);
VX_PROP(TextYOffset, INTEGER, textYOffset);
// Takes precedence over SingleLine: with both set, text_flags leaves out DT_SINGLELINE and the
// caption wraps.
VX_PROP(WordWrap, BOOLEAN, wordWrap);

// Entries are found by index, so a new property goes right before nullptr and needs the next TP_
// number. Inserting one higher up would renumber those after it.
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
    &pBorderType,                      // 24
    &pTextPosition,                    // 25
    &pPicPosition,                     // 26
    &pTextAngle,                       // 27
    &pPicture,                         // 28
    VX_ABOUT,                          // 29
    PPROP_STD(STDPROP_CAPTION),        // 30
    &pShadowColor,                     // 31
    &pSingleLine,                      // 32
    &pThreeDColor,                     // 33
    &pThreeDText,                      // 34
    &pBorderColor,                     // 35
    &pAlignment,                       // 36
    &pTextXOffset,                     // 37
    &pTextYOffset,                     // 38
    &pWordWrap,                        // 39
    nullptr};
// Positions 0 to 39 and the closing nullptr make 41, so TP_COUNT has to be 40. Exchanged entries
// are not caught.
static_assert(sizeof kProperties / sizeof kProperties[0] == TP_COUNT + 1);

// Nine standard events and no event of the control's own, so TE_COUNT has to be 9.
const EVENTDESC* const kEvents[] = {
    PEVENT_STD(STDEVENT_CLICK),     PEVENT_STD(STDEVENT_DBLCLICK),  PEVENT_STD(STDEVENT_DRAGDROP),
    PEVENT_STD(STDEVENT_DRAGOVER),  PEVENT_STD(STDEVENT_GOTFOCUS),  PEVENT_STD(STDEVENT_LOSTFOCUS),
    PEVENT_STD(STDEVENT_MOUSEMOVE), PEVENT_STD(STDEVENT_MOUSEDOWN), PEVENT_STD(STDEVENT_MOUSEUP),
    nullptr};
static_assert(sizeof kEvents / sizeof kEvents[0] == TE_COUNT + 1);

// CS_VREDRAW and CS_HREDRAW repaint the whole window on a resize. Without them just the newly
// exposed strip would be redrawn, leaving centred text and pictures at their old place.
const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             MODELF_ARROWS | MODELF_TABSTOP | 0x10 | MODELF_LOADEDMSG,
                             TEXTCTLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             WS_CHILD | WS_CLIPCHILDREN,
                             sizeof(TextData),
                             8000,
                             "vxText",
                             "vxTEXT",
                             nullptr,
                             kProperties,
                             kEvents,
                             TP_CAPTION,
                             TE_CLICK,
                             TP_CAPTION,
                             0};

}  // namespace

// The exported entry to the tables. Its linkage has to be external, while the model it points to
// stays local to this file.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_ICON};
