// The check button's model: the shared property and event lists under the
// check library's class and control procedure.
#include "radiocheck.h"

VXAPI LRESULT CHECKCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

const CONTROLMODEL kModel = radiocheck::model(CHECKCTRLPROC, "vxCheck", "vxCHECK");

}  // namespace

extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
