// The push-button demonstration. A toggle that went down releases the other
// two; "Picture Only" enables the picture-bevel spin edit.
#include "Vx_push.h"

#include <string>

namespace demo {

namespace {

constexpr int kPicPosition = 29, kState = 34, kPicExpand = 41, kPicOnly = 42, kPicBevel = 45;  // vxPUSH
constexpr int kCheckValue = 31;                                                               // vxCHECK
constexpr cl::Color kDimmed = 0x505050;

std::string toggle(int k) { return "btn_tog" + std::to_string(k); }

}  // namespace

Tw_vxpush_demo::Tw_vxpush_demo(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("FormCreate", [this](cl::EventArgs&) { this->app().set_cursor(cl::Cursor::Default); });
  // k is captured by value, so each handler knows which toggle it serves.
  for (int k = 1; k <= 3; ++k) bind(toggle(k) + "Click", [this, k](cl::EventArgs&) { toggle_clicked(k); });
  // The sense is inverted: a checked box disables the button.
  bind("vxCheck1Click", [this](cl::EventArgs&) { vbx("vxPush").set_enabled(!vbx("vxCheck1").get_bool(kCheckValue)); });
  // The radio button's number is itself the enum value, so these buttons set 1 to 4 and never 0.
  for (int k = 1; k <= 4; ++k) {
    bind("RadioButton" + std::to_string(k) + "Click",
         [this, k](cl::EventArgs&) { vbx("vxPush").set_enum(kPicPosition, static_cast<uint8_t>(k)); });
  }
  bind("vxCheck2Click", [this](cl::EventArgs&) {
    const bool on = vbx("vxCheck2").get_bool(kCheckValue);
    vbx("vxPush").set_bool(kPicOnly, on);
    auto& bevel = get<cl::SpinEdit>("txt_bevel");
    bevel.set_enabled(on);
    const cl::Color c = on ? 0x000000 : kDimmed;
    get<cl::Label>("lbl_bevel").set_font_color(c);
    // The font is read into a copy, changed there and set back as a whole, which keeps its other
    // attributes.
    cl::Font f = bevel.font();
    f.color = c;
    bevel.set_font(f);
  });
  bind("vxCheck3Click", [this](cl::EventArgs&) {
    vbx("vxPush").set_bool(kPicExpand, vbx("vxCheck3").get_bool(kCheckValue));
  });
  bind("txt_bevelChange", [this](cl::EventArgs&) {
    vbx("vxPush").set_int(kPicBevel, static_cast<int16_t>(get<cl::SpinEdit>("txt_bevel").value()));
  });
  bind("vxPush5Click", [this](cl::EventArgs&) { close(); });
  load("Tw_vxpush_demo");
}

// State reads False while a toggle is down.
void Tw_vxpush_demo::toggle_clicked(int k) {
  if (vbx(toggle(k)).get_bool(kState)) return;
  for (int j = 1; j <= 3; ++j)
    if (j != k) vbx(toggle(j)).set_bool(kState, true);
}

}  // namespace demo
