// The picture-clip demonstration: an animation advanced by the clip's own
// auto-repeat, a push button made of 12 faces and their 12 pressed forms,
// and a picture switched by three buttons.
#include "Vx_clip.h"

namespace demo {

namespace {

constexpr int ACTIVEPICTURE = 16;  // vxCLIP
constexpr int FRAMES = 16, FACES = 12;
constexpr int LEFT_BUTTON = 1;

}  // namespace

Tw_vxclip_demo::Tw_vxclip_demo(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("FormCreate", [this](cl::EventArgs&) {
    FaceNo = 1;
    this->app().set_cursor(cl::Cursor::Default);
  });
  bind("vxClip1Click", [this](cl::EventArgs&) {
    cl::VbxControl& c = vbx("vxClip1");
    int16_t n = c.get_int(ACTIVEPICTURE);
    c.set_int(ACTIVEPICTURE, static_cast<int16_t>(n == FRAMES ? 1 : n + 1));
  });
  bind("vxClip2Click", [this](cl::EventArgs&) {
    FaceNo = static_cast<int16_t>(FaceNo < FACES ? FaceNo + 1 : 1);
    vbx("vxClip2").set_int(ACTIVEPICTURE, FaceNo);
  });
  // the pressed face whatever the mouse button
  bind("vxClip2MouseDown", [this](cl::EventArgs&) {
    cl::VbxControl& c = vbx("vxClip2");
    int16_t n = c.get_int(ACTIVEPICTURE);
    if (n <= FACES) c.set_int(ACTIVEPICTURE, static_cast<int16_t>(n + FACES));
  });
  bind("vxClip2MouseUp", [this](cl::EventArgs&) {
    cl::VbxControl& c = vbx("vxClip2");
    int16_t n = c.get_int(ACTIVEPICTURE);
    if (n > FACES) c.set_int(ACTIVEPICTURE, static_cast<int16_t>(n - FACES));
  });
  // parameters Button, Shift, X, Y; inside is 0 < x <= width, 0 <= y <= height
  bind("vxClip2MouseMove", [this](cl::EventArgs& a) {
    if (!(a.integer(0) & LEFT_BUTTON)) return;
    cl::VbxControl& c = vbx("vxClip2");
    int x = a.integer(2), y = a.integer(3);
    bool inside = x > 0 && x <= c.width() && y >= 0 && y <= c.height();
    int16_t n = c.get_int(ACTIVEPICTURE);
    if (inside && n <= FACES) c.set_int(ACTIVEPICTURE, static_cast<int16_t>(n + FACES));
    else if (!inside && n > FACES) c.set_int(ACTIVEPICTURE, static_cast<int16_t>(n - FACES));
  });
  for (int16_t i = 1; i <= 3; ++i)
    bind("Button" + std::to_string(i + 1) + "Click",
         [this, i](cl::EventArgs&) { vbx("vx_pic").set_int(ACTIVEPICTURE, i); });
  bind("Button1Click", [this](cl::EventArgs&) { close(); });
  load("Tw_vxclip_demo");
}

}  // namespace demo
