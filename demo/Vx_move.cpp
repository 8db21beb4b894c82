// The animated-picture demonstration: three pictures play their frame
// sequences when clicked; the "A", "B" and "C" buttons choose where the mail
// sequence delivers, and a mailbox dragged onto the trash can is emptied.
#include "Vx_move.h"

namespace demo {

namespace {

// vxMOVE property numbers; vxCLIP ActivePicture
constexpr int SEQUENCE = 38, ACTION = 41;
constexpr int ACTIVEPICTURE = 16;
constexpr int EMPTY = 1, WITH_MAIL = 2;

const char* const kBoxes[] = {"vxClip1", "vxClip2", "vxClip3"};

}  // namespace

Tw_vxmove_demo::Tw_vxmove_demo(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("FormCreate", [this](cl::EventArgs&) {
    MailTarget = 0;
    this->app().set_cursor(cl::Cursor::Default);
  });
  const char* const sequences[] = {"1,4,3,6,9,12,1", "1,4,7,10,1", "1,4,2,5,8,11,1"};
  for (int16_t t = 1; t <= 3; ++t)
    bind("Button" + std::to_string(t + 1) + "Click", [this, t, s = sequences[t - 1]](cl::EventArgs&) {
      MailTarget = t;
      vbx("vxMove_mail").set_string(SEQUENCE, s);
    });
  bind("vxMove_mailEndSequence", [this](cl::EventArgs&) {
    if (MailTarget >= 1 && MailTarget <= 3) vbx(kBoxes[MailTarget - 1]).set_int(ACTIVEPICTURE, WITH_MAIL);
  });
  bind("vxMove2DragOver", [](cl::EventArgs& a) { a.accept = true; });
  bind("vxMove2DragDrop", [this](cl::EventArgs& a) {
    vbx("vxMove2").set_int(ACTION, 1);
    for (const char* box : kBoxes)
      if (a.source == &component(box)) vbx(box).set_int(ACTIVEPICTURE, EMPTY);
  });
  bind("Button1Click", [this](cl::EventArgs&) { close(); });
  load("Tw_vxmove_demo");
}

}  // namespace demo
