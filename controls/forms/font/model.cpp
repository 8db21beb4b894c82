// The font dialog control's model: property and event lists.
#include <vxmodel.h>

#include "font.h"

VXAPI LRESULT FONTCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

#define VX_BLOCK FontData

VX_PROP(BackColor, COLOR, backColor);
VX_PROP_FLAGS(Action, INTEGER, PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG, action);
VX_PROP(TextColor, COLOR, textColor);
VX_PROP(DialogueLeft, INTEGER, dialogueLeft);
VX_PROP(DialogueTop, INTEGER, dialogueTop);
VX_PROP(ShowHelp, BOOLEAN, showHelp);
VX_PROP(FontBold, BOOLEAN, fontBold);
VX_PROP(FontItalic, BOOLEAN, fontItalic);
VX_PROP(FontName, STRING, fontName);
VX_PROP(FontStrikeOut, BOOLEAN, fontStrikeOut);
VX_PROP(FontUnderline, BOOLEAN, fontUnderline);
VX_PROP(FontSize, INTEGER, fontSize);

const PROPERTYDESC* const kProperties[] = {
    PPROP_STD(STDPROP_NAME),     // 0
    &pBackColor,                 // 1
    PPROP_STD(STDPROP_INDEX),    // 2
    PPROP_STD(STDPROP_ENABLED),  // 3
    PPROP_STD(STDPROP_PARENT),   // 4
    PPROP_STD(STDPROP_TAG),      // 5
    PPROP_STD(STDPROP_LEFT),     // 6
    PPROP_STD(STDPROP_TOP),      // 7
    VX_ABOUT,                    // 8
    &pAction,                    // 9
    &pTextColor,                 // 10
    &pDialogueLeft,              // 11
    &pDialogueTop,               // 12
    &pShowHelp,                  // 13
    &pFontBold,                  // 14
    &pFontItalic,                // 15
    &pFontName,                  // 16
    &pFontStrikeOut,             // 17
    &pFontUnderline,             // 18
    &pFontSize,                  // 19
    nullptr};
static_assert(sizeof kProperties / sizeof kProperties[0] == FP_COUNT + 1);

const EVENTDESC eCancel = {"Cancel", 0, 0, nullptr, "", 0};
const EVENTDESC eOK = {"OK", 0, 0, nullptr, "", 0};
const EVENTDESC eHelp = {"Help", 0, 0, nullptr, "", 0};
const EVENTDESC* const kEvents[] = {&eCancel, &eOK, &eHelp, nullptr};

const CONTROLMODEL kModel = {
    CONTROLMODEL_VERSION,
    MODELF_LOADEDMSG | MODELF_INVISIBLE,
    FONTCTRLPROC,
    CS_VREDRAW | CS_HREDRAW,
    0,
    sizeof(FontData),
    8000,
    "vxFont",
    "vxFONT",
    nullptr,
    kProperties,
    kEvents,
    FP_ACTION,
    vx::DLG_EVENT_OK,
    FP_ACTION,
    0};

}  // namespace

extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
