// The radio button's model: the shared property and event lists under the
// radio library's class and control procedure.
#include "radiocheck.h"

VXAPI LRESULT RADIOCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

namespace {

const CONTROLMODEL kModel = radiocheck::model(RADIOCTRLPROC, "vxRadio", "vxRADIO");

}  // namespace

extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
