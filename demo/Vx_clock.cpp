// The clock demonstration: type and formats of the first clock, an alarm
// three seconds ahead, and a second clock whose hands the mouse sets.
#include "Vx_clock.h"

namespace demo {

namespace {

// vxCLOCK property numbers; vxCHECK Value
constexpr int CLOCKTYPE = 25, INCLUDEAMPM = 35, INCLUDESECONDS = 36, MILITARYTIME = 37, ALARMHOUR = 42,
              ALARMMINUTE = 43, ALARMSECOND = 44, CURRENTHOUR = 49, CURRENTMINUTE = 50, CURRENTSECOND = 51;
constexpr int CHECK_VALUE = 31;

}  // namespace

// Adds three to the seconds and carries by hand. 10:20:30 gives 10:20:33. 23:59:58 gives second
// 61, which becomes 1 with a carry; minute 60 becomes 0 and hour 24 wraps to 0, so the result is
// 00:00:01.
Tw_vxclock_demo::Time Tw_vxclock_demo::alarm_after(Time t) {
  Time a{t.hour, t.minute, t.second + 3};
  if (a.second >= 60) {
    // One subtraction is enough: a second of at most 59 becomes at most 62.
    a.second -= 60;
    a.minute += 1;
    if (a.minute == 60) {
      a.minute = 0;
      a.hour = (a.hour + 1) % 24;
    }
  }
  return a;
}

// Only hour 0 is replaced, so other hours print as they come. Hour 0 and minute 5 give "12:05",
// the zero being added for minutes below 10.
std::string Tw_vxclock_demo::mouse_time_text(int hour, int minute) {
  std::string s = hour == 0 ? "12:" : std::to_string(hour) + ":";
  if (minute < 10) s += "0";
  return s + std::to_string(minute);
}

Tw_vxclock_demo::Tw_vxclock_demo(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("FormCreate", [this](cl::EventArgs&) { this->app().set_cursor(cl::Cursor::Default); });
  bind("vxRadio2Click", [this](cl::EventArgs&) {
    cl::VbxControl& c = vbx("vxClock1");
    c.set_enum(CLOCKTYPE, 0);
    c.set_font_size(18);
  });
  bind("vxRadio1Click", [this](cl::EventArgs&) {
    cl::VbxControl& c = vbx("vxClock1");
    c.set_enum(CLOCKTYPE, 1);
    c.set_font_size(8);
  });
  const std::pair<const char*, int> checks[] = {
      {"vxCheck1", MILITARYTIME}, {"vxCheck2", INCLUDESECONDS}, {"vxCheck3", INCLUDEAMPM}};
  // Each handler copies its name and property number, because the table and the loop variables are
  // gone once the constructor returns.
  for (auto [name, prop] : checks)
    bind(std::string(name) + "Click", [this, name, prop](cl::EventArgs&) {
      vbx("vxClock1").set_bool(prop, vbx(name).get_bool(CHECK_VALUE));
    });
  bind("Button2Click", [this](cl::EventArgs&) {
    cl::VbxControl& c = vbx("vxClock1");
    // The alarm counts from the time the clock holds at the click, read as three separate
    // properties.
    Time a = alarm_after({c.get_int(CURRENTHOUR), c.get_int(CURRENTMINUTE), c.get_int(CURRENTSECOND)});
    c.set_int(ALARMHOUR, static_cast<int16_t>(a.hour));
    c.set_int(ALARMMINUTE, static_cast<int16_t>(a.minute));
    c.set_int(ALARMSECOND, static_cast<int16_t>(a.second));
  });
  bind("vxClock2TimeChange",
       [this](cl::EventArgs& a) { vbx("vxText1").set_caption(mouse_time_text(a.integer(0), a.integer(1))); });
  bind("Button1Click", [this](cl::EventArgs&) { close(); });
  load("Tw_vxclock_demo");
}

}  // namespace demo
