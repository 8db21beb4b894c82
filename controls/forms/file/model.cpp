// The file dialog control's model: property and event lists.
#include "file.h"

// Publishes the file control's property list and class description to the host. Each descriptor
// binds a name and type to a FileData field, kProperties fixes the property numbers by position,
// and kModel brings the list together with FILECTRLPROC and the shared dialog events.
VXAPI LRESULT FILECTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

#define VX_BLOCK FileData

VX_PROP(BackColor, COLOR, backColor);
VX_PROP_FLAGS(Action, INTEGER, PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG, action);
VX_PROP(DialogueLeft, INTEGER, dialogueLeft);
VX_PROP(DialogueTop, INTEGER, dialogueTop);
VX_PROP(ShowHelp, BOOLEAN, showHelp);
VX_PROP(DlgTitle, STRING, dlgTitle);
VX_PROP(Directory, STRING, directory);
VX_PROP(File, STRING, file);
VX_PROP(Filter, STRING, filter);
VX_PROP(FileTitle, STRING, fileTitle);
VX_PROP(HideReadOnly, BOOLEAN, hideReadOnly);
VX_PROP(OverWritePrompt, BOOLEAN, overWritePrompt);
VX_PROP(AllowMultiSelect, BOOLEAN, allowMultiSelect);

// The order follows FileProp, not the record: File is number 15 at offset 28, while FileTitle is
// number 17 at offset 24.
const PROPERTYDESC* const kProperties[] = {
    VX_DIALOG_PROPERTIES(&pBackColor),  // 0-8
    &pAction,                    // 9
    &pDialogueLeft,              // 10
    &pDialogueTop,               // 11
    &pShowHelp,                  // 12
    &pDlgTitle,                  // 13
    &pDirectory,                 // 14
    &pFile,                      // 15
    &pFilter,                    // 16
    &pFileTitle,                 // 17
    &pHideReadOnly,              // 18
    &pOverWritePrompt,           // 19
    &pAllowMultiSelect,          // 20
    nullptr};
// 21 properties plus the closing null: an entry added to the list without raising XP_COUNT stops
// the build here.
static_assert(sizeof kProperties / sizeof kProperties[0] == XP_COUNT + 1);

const CONTROLMODEL kModel = {
    CONTROLMODEL_VERSION,
    MODELF_LOADEDMSG | MODELF_INVISIBLE,
    FILECTRLPROC,
    CS_VREDRAW | CS_HREDRAW,
    0,
    sizeof(FileData),
    8000,
    "vxFile",
    "vxFILE",
    nullptr,
    kProperties,
    vx::kDialogEvents,
    XP_ACTION,
    vx::DLG_EVENT_OK,
    XP_ACTION,
    0};

}  // namespace

extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
