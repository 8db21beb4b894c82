// The meter and gauge demonstration. The active control is the one whose
// "Active Control" radio button is on: the horizontal meter first, then the
// vertical one, else the gauge.
#include "Vx_meter.h"

#include <string>

namespace demo {

namespace {

constexpr int kRadioValue = 31;  // vxRADIO / vxCHECK Value
// The meters and the gauge number border and value differently, so a handler must pick the
// constant together with the control.
constexpr int kMeterBorder = 24, kMeterValue = 29, kMeterDisplayText = 32;
constexpr int kGaugeBorder = 19, kGaugeValue = 27;

}  // namespace

Tw_vxmeter_demo::Tw_vxmeter_demo(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("FormCreate", [this](cl::EventArgs&) { this->app().set_cursor(cl::Cursor::Default); });
  bind("opt_horzClick", [this](cl::EventArgs&) { meter_chosen("vxMeter1"); });
  bind("opt_vertClick", [this](cl::EventArgs&) { meter_chosen("vxMeter2"); });
  // The gauge branch reads its own property numbers and switches ck_display off, because this form
  // has no display-text property for the gauge. meter_chosen switches the check box back on.
  bind("vxRadio3Click", [this](cl::EventArgs&) {
    cl::VbxControl& g = vbx("vxGauge1");
    select_border(g.get_enum(kGaugeBorder));
    vbx("ck_display").set_enabled(false);
    get<cl::ScrollBar>("HScroll1").set_position(g.get_int(kGaugeValue));
  });
  bind("HScroll1Change", [this](cl::EventArgs&) {
    const int16_t pos = static_cast<int16_t>(get<cl::ScrollBar>("HScroll1").position());
    switch (active()) {
      case Active::HorzMeter: vbx("vxMeter1").set_int(kMeterValue, pos); break;
      case Active::VertMeter: vbx("vxMeter2").set_int(kMeterValue, pos); break;
      case Active::Gauge: vbx("vxGauge1").set_int(kGaugeValue, pos); break;
    }
  });
  bind("ck_displayClick", [this](cl::EventArgs&) {
    const bool on = vbx("ck_display").get_bool(kRadioValue);
    // Everything but the horizontal meter goes to vxMeter2 here, the gauge case included, so this
    // line relies on ck_display being disabled while the gauge is active.
    vbx(active() == Active::HorzMeter ? "vxMeter1" : "vxMeter2").set_bool(kMeterDisplayText, on);
  });
  for (int n = 0; n <= 5; ++n) {
    // n is captured by value, so each handler keeps its own border number after the loop ends.
    bind("opt_style" + std::to_string(n) + "Click", [this, n](cl::EventArgs&) {
      switch (active()) {
        case Active::HorzMeter: vbx("vxMeter1").set_enum(kMeterBorder, static_cast<uint8_t>(n)); break;
        case Active::VertMeter: vbx("vxMeter2").set_enum(kMeterBorder, static_cast<uint8_t>(n)); break;
        case Active::Gauge: vbx("vxGauge1").set_enum(kGaugeBorder, static_cast<uint8_t>(n)); break;
      }
    });
  }
  bind("Button1Click", [this](cl::EventArgs&) { close(); });
  load("Tw_vxmeter_demo");
}

// The order of the tests decides, and the gauge is the fallback: it is also the answer when
// neither meter button is on.
Tw_vxmeter_demo::Active Tw_vxmeter_demo::active() {
  if (vbx("opt_horz").get_bool(kRadioValue)) return Active::HorzMeter;
  if (vbx("opt_vert").get_bool(kRadioValue)) return Active::VertMeter;
  return Active::Gauge;
}

// Marks the border radio button of a border type; any other value marks none.
void Tw_vxmeter_demo::select_border(int type) {
  if (type < 0 || type > 5) return;
  vbx("opt_style" + std::to_string(type)).set_bool(kRadioValue, true);
}

// Copies the chosen meter's border, text flag and value into the shared controls, so they show
// that meter's state and not that of the control active before.
void Tw_vxmeter_demo::meter_chosen(const char* meter) {
  cl::VbxControl& m = vbx(meter);
  select_border(m.get_enum(kMeterBorder));
  cl::VbxControl& ck = vbx("ck_display");
  ck.set_enabled(true);
  ck.set_bool(kRadioValue, m.get_bool(kMeterDisplayText));
  get<cl::ScrollBar>("HScroll1").set_position(m.get_int(kMeterValue));
}

}  // namespace demo
