// The radio button's model: the shared property and event lists under the
// radio library's class and control procedure.
#include "radiocheck.h"

VXAPI LRESULT RADIOCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

const CONTROLMODEL kModel = {CONTROLMODEL_VERSION,
                             MODELF_TABSTOP | MODELF_MNEMONIC | MODELF_LOADEDMSG,
                             RADIOCTRLPROC,
                             CS_VREDRAW | CS_HREDRAW,
                             WS_CHILD | WS_CLIPCHILDREN | BS_OWNERDRAW,
                             sizeof(RadioData),
                             8000,
                             "vxRadio",
                             "vxRADIO",
                             "Button",
                             radiocheck::kProperties,
                             radiocheck::kEvents,
                             RP_VALUE,
                             RE_CLICK,
                             RP_VALUE,
                             0};

}  // namespace

extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
