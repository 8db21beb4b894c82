// The font dialog control's model: property and event lists.
#include "font.h"

// Lays out the font control for the host: property descriptors over FontData, their numbered list
// and the class model that points to both the list and FONTCTRLPROC. A property's number is its
// position in kProperties, so an insertion shifts those after it and FontProp has to move with it.
VXAPI LRESULT FONTCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

#define VX_BLOCK FontData

VX_PROP(BackColor, COLOR, backColor);
// PROPF_SETMSG turns an assignment to Action into a message for FONTCTRLPROC, whose shared handler
// is told FP_ACTION.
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
    VX_DIALOG_PROPERTIES(&pBackColor),  // 0-8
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
    vx::kDialogEvents,
    FP_ACTION,
    vx::DLG_EVENT_OK,
    FP_ACTION,
    0};

}  // namespace

// A const alone would keep this name local to the file; extern makes it visible to the linker.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
