// The form-effects demonstration: once loaded, the form-effects control is
// told to paint the background of the form that holds it.
#include "Vx_frmfx.h"

namespace demo {

namespace {

constexpr int GETPARENT = 33;  // vxFORMFX

}  // namespace

Tw_frmfx_demo::Tw_frmfx_demo(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("FormCreate", [this](cl::EventArgs&) {
    vbx("vxFormFX").set_bool(GETPARENT, true);
    this->app().set_cursor(cl::Cursor::Default);
  });
  bind("Button1Click", [this](cl::EventArgs&) { close(); });
  load("Tw_frmfx_demo");
}

}  // namespace demo
