// Registration of display backends other than the headless one (the live window).
#pragma once

#include "user_internal.h"

namespace w16 {

// A backend that can be chosen with VX_BACKEND=live; `available` tells whether it can
// run here (a display is present). The first registration wins.
void display_register_live(DisplayBackend* (*create)(), bool (*available)());

}  // namespace w16
