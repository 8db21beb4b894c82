// The standard-controls demonstration.
#include "Vx_ctrl.h"

namespace demo {

// Only form creation and Button1 have handlers here; the other controls get no code from this
// class.
Tw_vxctrl_demo::Tw_vxctrl_demo(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("FormCreate", [this](cl::EventArgs&) { this->app().set_cursor(cl::Cursor::Default); });
  bind("Button1Click", [this](cl::EventArgs&) { close(); });
  load("Tw_vxctrl_demo");
}

}  // namespace demo
