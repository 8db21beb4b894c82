// The splitter and sizing demonstration: the sizing controls and splitters
// lay the form out; the form itself only resets the cursor and closes.
#include "Vx_split.h"

namespace demo {

Tw_vxsplit_demo::Tw_vxsplit_demo(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("FormCreate", [this](cl::EventArgs&) { this->app().set_cursor(cl::Cursor::Default); });
  bind("Button1Click", [this](cl::EventArgs&) { close(); });
  load("Tw_vxsplit_demo");
}

}  // namespace demo
