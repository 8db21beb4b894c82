// The slider demonstration: vxSlide1's value is a time of day in steps of five
// minutes; the red, green and blue sliders colour the box vxFrame1.
#include "Vx_slide.h"

namespace demo {

namespace {

constexpr int kValue = 32;       // vxSLIDE Value
constexpr int kBackColor = 2;    // vxFRAME BackColor

}  // namespace

Tw_vxslide_demo::Tw_vxslide_demo(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("FormCreate", [this](cl::EventArgs&) {
    // Until this is set, Show_Time and Mix_Color return without touching any control, so slider
    // events that come earlier have no effect.
    FormReady = true;
    this->app().set_cursor(cl::Cursor::Default);
  });
  auto show_time = [this](cl::EventArgs&) { Show_Time(); };
  bind("vxSlide1SlideChange", show_time);
  bind("rb_amClick", show_time);
  bind("rb_pmClick", show_time);
  auto mix = [this](cl::EventArgs&) { Mix_Color(); };
  bind("vxslide_redSlideChange", mix);
  bind("vxSlide_greenSlideChange", mix);
  bind("vxSlide_blueSlideChange", mix);
  bind("Button1Click", [this](cl::EventArgs&) { close(); });
  load("Tw_vxslide_demo");
}

// Twelve steps make an hour: v = 30 gives h = 2 and m = 30, so "2:30". Hour 0 is written as 12, so
// v = 5 gives "12:25", and a single-digit minute gets a leading zero.
std::string Tw_vxslide_demo::time_text(int v, bool pm) {
  const int16_t h = static_cast<int16_t>(v / 12);
  const int16_t m = static_cast<int16_t>((v % 12) * 5);
  std::string hour = h == 0 ? "12" : std::to_string(h);
  std::string minute = std::to_string(m);
  if (minute.size() == 1) minute = "0" + minute;
  const bool other_half = v == 144;
  // The comparison of the two flags acts as an exclusive or: at 144 the suffix flips, so pm with v
  // = 144 gives "12:00 A.M.".
  const char* suffix = (pm != other_half) ? "P.M." : "A.M.";
  return hour + ":" + minute + " " + suffix;
}

void Tw_vxslide_demo::Show_Time() {
  if (!FormReady) return;
  const int v = vbx("vxSlide1").get_int(kValue);
  get<cl::Edit>("Edit1").set_text(time_text(v, get<cl::CheckBox>("rb_pm").checked()));
}

void Tw_vxslide_demo::Mix_Color() {
  if (!FormReady) return;
  // The mask keeps each part within 0 to 255, so no colour can spill into the next byte.
  auto low = [this](const char* name) { return static_cast<int32_t>(vbx(name).get_int(kValue) & 0xFF); };
  // Red is the lowest byte: red 255, green 128 and blue 0 give 255 + 32768 = 33023.
  const int32_t c = low("vxslide_red") + 256 * low("vxSlide_green") + 65536 * low("vxSlide_blue");
  vbx("vxFrame1").set_color(kBackColor, c);
}

}  // namespace demo
