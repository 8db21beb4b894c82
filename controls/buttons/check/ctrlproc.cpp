// The check button's control procedure.
#include "radiocheck.h"

namespace {

const RadioCheckBinding kBinding = {"Check", nullptr};

}  // namespace

VXAPI LRESULT CHECKCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  return radiocheck::control_proc(kBinding, hctl, hwnd, msg, wp, lp);
}
