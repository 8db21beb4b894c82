// The tour through the slider, meter and gauge, schedule-bars, push-button,
// standard-controls and miscellaneous-controls demonstrations: each opened
// from its tool-bar button, worked with the mouse, closed with its exit
// button; then opened from the Controls menu and closed with the close box.
#include "tour_values_buttons.h"

#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <deque>

namespace demo {

namespace {

// Builds an ordered list of steps that drive the demo application mostly through simulated mouse
// and key input, then read window and control state back to see what happened. Building the list
// clicks nothing: forms and controls are looked up only when a step runs, because they don't exist
// before then. The steps depend on their order, since a step that opens a form leaves it on top
// for the steps that work it and the one that closes it. Checks go through expect, so an empty
// string means success and other text tells what went wrong.
std::string active_caption() {
  char buf[256] = {0};
  // With no active window the zeroed buffer gives an empty caption, which fails the comparison in
  // opened instead of crashing.
  if (HWND w = GetActiveWindow()) GetWindowText(w, buf, sizeof buf);
  return buf;
}

// A click at a point of a window given as fractions of its size.
void click_at(HWND w, double fx, double fy) {
  // GetWindowRect answers screen coordinates, frame included, so the computed point goes to the
  // mouse call without ClientToScreen.
  RECT r;
  GetWindowRect(w, &r);
  w16_mouse_click(r.left + static_cast<int>((r.right - r.left) * fx), r.top + static_cast<int>((r.bottom - r.top) * fy));
}

// A drag between two points of a window given as fractions of its size.
void drag(HWND w, double fx0, double fy0, double fx1, double fy1) {
  RECT r;
  GetWindowRect(w, &r);
  auto at = [&r](double fx, double fy) {
    // POINT holds 16-bit coordinates, so the fractional results are cut to whole pixels and cast
    // explicitly.
    return POINT{static_cast<int16_t>(r.left + (r.right - r.left) * fx), static_cast<int16_t>(r.top + (r.bottom - r.top) * fy)};
  };
  const POINT p0 = at(fx0, fy0), p1 = at(fx1, fy1);
  w16_mouse_move(p0.x, p0.y);
  w16_mouse_down(p0.x, p0.y);
  // Ten small moves let the control see a drag in progress instead of one jump. Multiplying before
  // dividing makes the last move land exactly on p1: from 100 to 155, i = 1 gives 105 and i = 10
  // gives 155.
  for (int i = 1; i <= 10; ++i) w16_mouse_move(p0.x + (p1.x - p0.x) * i / 10, p0.y + (p1.y - p0.y) * i / 10);
  w16_mouse_up(p1.x, p1.y);
}

// Alt+C opens the Controls menu on its first item; the item of a tool-bar
// index is that many steps down.
void controls_item(int index) {
  w16_key_down(VK_MENU, 0, 0);
  w16_key_char('c');
  w16_key_up(VK_MENU, 0);
  // Index 0 presses no Down key and takes the first item, already selected when the menu opens.
  for (int i = 0; i < index; ++i) w16_key_press(VK_DOWN);
  w16_key_press(VK_RETURN);
}

std::string expect(bool ok, const std::string& what) { return ok ? std::string() : what; }

}  // namespace

std::vector<TourStep> values_buttons_tour(cl::Application& app, Tw_mdi_main& m) {
  // A deque leaves existing elements in place when it grows at the end, so earlier c_str()
  // pointers stay valid; a vector could move its strings and break them. It is static because the
  // steps are used after this function returns.
  static std::deque<std::string> names;  // the steps keep pointers to their names
  auto name = [](const std::string& n) { return names.emplace_back(n).c_str(); };
  // The newest form is fetched at each call, so one lambda serves all the demos. It refers to app,
  // which must therefore outlive the returned steps, as must m.
  auto top = [&app]() -> cl::Form& { return *app.forms().back(); };
  auto win = [top](const char* n) { return top().get<cl::WinControl>(n).handle(); };
  auto opened = [](const std::string& caption) {
    return [caption] {
      return expect(active_caption() == caption, "active \"" + active_caption() + "\", expected \"" + caption + "\"");
    };
  };
  // A modal form disables the main window while it is up, so being active is not enough: the main
  // window must be enabled again too.
  auto closed = [&m] {
    return expect(GetActiveWindow() == m.handle() && IsWindowEnabled(m.handle()), "the form stayed open");
  };
  // The message is posted, not sent, so the act returns before the form closes; the wait before
  // the check gives it time to be handled.
  auto close_box = [&app] { PostMessage(app.forms().back()->handle(), WM_SYSCOMMAND, SC_CLOSE, 0); };

  struct Form {
    const char* tag;
    const char* button;
    // Counted from 0, as the number of Down presses controls_item makes.
    int index;  // in the Controls menu
    const char* caption;
    const char* exit;
  };
  std::vector<TourStep> steps;
  // a modal form: its button, the work, its exit button; its menu item and the close box
  auto modal = [&](const Form& f, std::vector<TourStep> work) {
    const std::string tag = f.tag;
    steps.push_back({name(tag + "-button"), [&m, f] { click_at(m.vbx(f.button).handle(), 0.5, 0.5); },
                     opened(f.caption), 300});
    for (TourStep& w : work) {
      // Prefixes the short name with the form's tag, so "time" under "slide" becomes "slide-time".
      w.name = name(tag + "-" + w.name);
      steps.push_back(w);
    }
    steps.push_back({name(tag + "-exit"), [win, f] { click_at(win(f.exit), 0.5, 0.5); }, closed});
    // Relies on the exit step having closed the form, since the menu keys must reach the main
    // window.
    steps.push_back({name(tag + "-menu"), [f] { controls_item(f.index); }, opened(f.caption), 300});
    steps.push_back({name(tag + "-close-box"), close_box, closed});
  };

  modal({"slide", "bt_slide", 5, "vxSLIDE (Slider Control) Demo", "Button1"},
        {{"time", [win] { drag(win("vxSlide1"), 0.015, 0.86, 0.55, 0.86); },
          [top] {
            std::string t = top().get<cl::Edit>("Edit1").text();
            return expect(t != "12:00 P.M.", "the time stayed " + t);
          }},
         {"colour",
          [win] {
            // Only red and blue are moved; green keeps its starting value but still counts in the
            // expected colour.
            drag(win("vxslide_red"), 0.5, 0.94, 0.5, 0.2);
            drag(win("vxSlide_blue"), 0.5, 0.94, 0.5, 0.6);
          },
          [top] {
            auto low = [top](const char* n) { return top().vbx(n).get_int(32) & 0xFF; };
            // Packs the three low bytes as 0x00BBGGRR: red 200, green 0 and blue 100 give 200 +
            // 6553600 = 6553800. The check also wants a non-zero result, so sliders that never
            // moved can't pass by matching a black box.
            const int32_t want = low("vxslide_red") + 256 * low("vxSlide_green") + 65536 * low("vxSlide_blue");
            const int32_t got = top().vbx("vxFrame1").get_color(2);
            return expect(want != 0 && got == want, "box colour " + std::to_string(got));
          }}});

  modal({"meter", "bt_meter", 10, "vxMETER and vxGAUGE (Meter and Gauge Controls) Demo", "Button1"},
        {{"vertical",
          [win] {
            click_at(win("opt_vert"), 0.5, 0.5);
            click_at(win("HScroll1"), 0.8, 0.5);
          },
          [top] {
            int pos = top().get<cl::ScrollBar>("HScroll1").position();
            return expect(pos == 55 && top().vbx("vxMeter2").get_int(29) == 55 && top().vbx("opt_style3").get_bool(31),
                          "vertical meter at " + std::to_string(pos));
          }},
         {"gauge",
          [win] {
            click_at(win("vxRadio3"), 0.5, 0.5);
            click_at(win("HScroll1"), 0.8, 0.5);
            click_at(win("HScroll1"), 0.8, 0.5);
            click_at(win("opt_style4"), 0.5, 0.5);
          },
          [top, win] {
            return expect(!IsWindowEnabled(win("ck_display")) && top().vbx("vxGauge1").get_int(27) == 10 &&
                              top().vbx("vxGauge1").get_enum(19) == 4,
                          "the gauge did not follow");
          }}});

  modal({"push", "bt_push", 6, "vxPUSH (Picture Push Button) Demo", "vxPush5"},
        {{"toggles",
          [win] {
            // btn_tog2 is clicked last and must undo the click on btn_tog1: property 34 has to be
            // false on btn_tog2 alone.
            click_at(win("btn_tog1"), 0.5, 0.5);
            click_at(win("btn_tog2"), 0.5, 0.5);
          },
          [top] {
            return expect(top().vbx("btn_tog1").get_bool(34) && !top().vbx("btn_tog2").get_bool(34) &&
                              top().vbx("btn_tog3").get_bool(34),
                          "more than #2 down");
          }},
         {"picture-only", [win] { click_at(win("vxCheck2"), 0.5, 0.5); },
          [top, win] {
            return expect(top().vbx("vxPush").get_bool(42) && IsWindowEnabled(win("txt_bevel")), "not picture only");
          }}});

  modal({"ctrl", "bt_ctrl", 18, "Enhanced Standard Controls Demo", "Button1"},
        {{"buttons",
          [win] {
            // The second radio click must clear the first, so the check wants vxRadio2 off and
            // vxRadio4 on.
            click_at(win("vxRadio2"), 0.5, 0.5);
            click_at(win("vxRadio4"), 0.5, 0.5);
            click_at(win("vxCheck4"), 0.5, 0.5);
          },
          [top] {
            return expect(!top().vbx("vxRadio2").get_bool(31) && top().vbx("vxRadio4").get_bool(31) &&
                              top().vbx("vxCheck4").get_bool(31),
                          "the buttons did not follow");
          }}});

  modal({"data", "bt_data", 19, "Miscellaneous Controls Demo", "Button1"},
        {{"records",
          [win] {
            click_at(win("vxData2"), 0.5, 0.5);
            click_at(win("vxData2"), 0.5, 0.5);
            click_at(win("vxData1"), 0.85, 0.5);
          },
          [top] {
            std::string t = top().get<cl::Edit>("Text1").text();
            return expect(t == "Name #20", "record " + t);
          }},
         {"hover", [win] { click_at(win("vxData2"), 0.85, 0.5); },
          [top] {
            std::string t = top().vbx("vxText").caption();
            return expect(t == "Skip to the Last Record", "hover line \"" + t + "\"");
          }},
         {"spins",
          [win] {
            click_at(win("vxSpin1"), 0.5, 0.2);
            click_at(win("vxSpin2"), 0.5, 0.2);
            click_at(win("vxSpin3"), 0.8, 0.5);
          },
          [top] {
            return expect(top().vbx("TextSpin").caption() == "1" && top().vbx("lbl_string").caption() == "Happy Face" &&
                              top().get<cl::ScrollBar>("hBar").position() == 1,
                          "the spins did not count");
          }}});

  // the schedule bars: the one MDI child, from the button and the menu
  const std::string sched = "vxSCHED and vxRULER (Scheduling Bars and Ruler) Demo";
  // An MDI child is never the active top-level window, so opened can't be used here; the MDI
  // client is asked for its active child, which must also be maximised.
  auto sched_shown = [&m, sched] {
    HWND child = static_cast<HWND>(SendMessage(m.mdi_client(), WM_MDIGETACTIVE, 0, 0));
    char buf[128] = {0};
    if (child) GetWindowText(child, buf, sizeof buf);
    return expect(m.sched_open() && buf == sched && IsZoomed(child), "no schedule window, active \"" + std::string(buf) + "\"");
  };
  steps.push_back({"sched-button", [&m] { click_at(m.vbx("bt_sched").handle(), 0.5, 0.5); }, sched_shown, 300});
  steps.push_back({"sched-bar", [win] { drag(win("vxSched2"), 0.3, 0.5, 0.6, 0.5); },
                   [top] {
                     cl::Form& f = top();
                     // The ruler's two markers must equal the dragged bar's own start and end, so
                     // no fixed positions are assumed.
                     int s = f.vbx("vxSched2").get_int(20), e = f.vbx("vxSched2").get_int(19);
                     return expect(s < e && f.vbx("vxRuler1").get_int(46) == s && f.vbx("vxRuler1").get_int(47) == e &&
                                       f.vbx("vxText2").font().bold,
                                   "the markers did not follow bar 2");
                   }});
  steps.push_back({"sched-button-again", [&m] { click_at(m.vbx("bt_sched").handle(), 0.5, 0.5); },
                   [&app, sched_shown] {
                     int n = 0;
                     // Each comparison adds 0 or 1, counting the MDI children. A second click on
                     // the button must bring up the existing window, not create another.
                     for (cl::Form* f : app.forms()) n += f->style() == cl::Form::Style::MdiChild;
                     return n == 1 ? sched_shown() : "schedule windows: " + std::to_string(n);
                   }});
  // closed would prove nothing here, because an MDI child leaves the main window active and
  // enabled; the main form's own flag is checked instead.
  steps.push_back({"sched-exit", [win] { click_at(win("Button1"), 0.5, 0.5); },
                   [&m] { return expect(!m.sched_open(), "Sched_Open stayed True"); }});
  steps.push_back({"sched-menu", [] { controls_item(3); }, sched_shown, 300});
  steps.push_back({"sched-close-box", close_box, [&m] { return expect(!m.sched_open(), "Sched_Open stayed True"); }});
  return steps;
}

}  // namespace demo
