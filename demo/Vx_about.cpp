// The About window.
#include "demo.h"

namespace demo {

Tw_about::Tw_about(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("Button1Click", [this](cl::EventArgs&) { set_modal_result(1); close(); });
  load("Tw_about");
}

}  // namespace demo
