// The schedule-bars demonstration. The ruler's two markers follow the focused
// bar (its start and end, and every change of them); the focused bar's
// employee name is bold. The window frees itself when it closes and tells the
// main window so that the next opening makes a new one.
#include "Vx_sched.h"

#include "demo.h"

#include <string>

namespace demo {

namespace {

constexpr int kBarEnd = 19, kBarStart = 20;            // vxSCHED
constexpr int kMarkerValue1 = 46, kMarkerValue2 = 47;  // vxRULER

}  // namespace

Tw_vxsched_demo::Tw_vxsched_demo(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("FormCreate", [this](cl::EventArgs&) { this->app().set_cursor(cl::Cursor::Default); });
  for (int k = 1; k <= 7; ++k) {
    const std::string bar = "vxSched" + std::to_string(k);
    bind(bar + "Enter", [this, k, bar](cl::EventArgs&) {
      set_name_bold(k, true);
      cl::VbxControl& b = vbx(bar);
      show_markers(b.get_int(kBarStart), b.get_int(kBarEnd));
    });
    bind(bar + "Exit", [this, k](cl::EventArgs&) { set_name_bold(k, false); });
    bind(bar + "BarChange", [this](cl::EventArgs& a) { show_markers(a.integer(0), a.integer(1)); });
  }
  bind("FormClose", [this](cl::EventArgs& a) {
    a.free_on_close = true;
    if (auto* main = dynamic_cast<Tw_mdi_main*>(this->owner())) main->sched_closed();
  });
  bind("Button1Click", [this](cl::EventArgs&) { close(); });
  load("Tw_vxsched_demo");
}

void Tw_vxsched_demo::show_markers(int start, int end) {
  cl::VbxControl& ruler = vbx("vxRuler1");
  ruler.set_int(kMarkerValue1, static_cast<int16_t>(start));
  ruler.set_int(kMarkerValue2, static_cast<int16_t>(end));
}

void Tw_vxsched_demo::set_name_bold(int k, bool bold) {
  cl::VbxControl& name = vbx("vxText" + std::to_string(k));
  cl::Font f = name.font();
  f.bold = bold;
  name.set_font(f);
}

}  // namespace demo
