// The tour through the month, date, clock, static-text, animated-picture and
// picture-clip demonstrations: each opened from its tool-bar button, worked
// with mouse and keys, closed with its exit button; then opened from the
// Controls menu and closed with the close box.
#include "tour_display_calendar.h"

#include "tour_steps.h"

#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

namespace demo {

using namespace tour;

namespace {

// Presses at one window's point and releases over another's, moving between.
void drag(HWND from, int fx, int fy, HWND to, int tx, int ty) {
  // Both points are worked out before the button goes down, so the path stays the same even if a
  // window moves during the drag.
  POINT p = at(from, fx, fy), q = at(to, tx, ty);
  // Sets the press apart in time from an earlier click, with which it could otherwise count as a
  // double-click.
  w16_clock_advance(1000);
  w16_mouse_down(p.x, p.y);
  // Several moves, not one jump: from x = 100 to 200 the mouse passes 150, 200 and 201. The target
  // thus sees movement over itself before the release.
  w16_mouse_move((p.x + q.x) / 2, (p.y + q.y) / 2);
  w16_mouse_move(q.x, q.y);
  w16_mouse_move(q.x + 1, q.y);
  // Releases exactly where the last move ended.
  w16_mouse_up(q.x + 1, q.y);
}

}  // namespace

std::vector<TourStep> display_calendar_tour(cl::Application& application, Tw_mdi_main& main) {
  // Plain pointers, because the steps run after this function has returned. Capturing the
  // reference parameters with [=] would try to copy the objects themselves.
  cl::Application* app = &application;
  Tw_mdi_main* m = &main;
  // Looked up when a step runs, not when the list is built: each opening makes a new form, and the
  // open one is the last in the list.
  auto top = [app]() -> cl::Form& { return *app->forms().back(); };
  // The qualified name is needed, since the local closed hides the function of the same name. The
  // same goes for tool below.
  auto closed = [m] { return tour::closed(m); };
  auto tool = [m](const char* button) { return tour::tool(m, button); };
  // Only builds an action; nothing is clicked until a step calls it. The name is kept as a
  // pointer, so it must be a literal or live as long as the steps.
  auto click = [top](const char* name, int x = -1, int y = -1) {
    return [top, name, x, y] {
      auto& w = top().get<cl::WinControl>(name);
      // Each coordinate left at -1 becomes the middle by itself: a control 80 by 24 is pressed at
      // 40, 12.
      press(w.handle(), x < 0 ? w.width() / 2 : x, y < 0 ? w.height() / 2 : y);
    };
  };
  // Posted rather than sent, so the step returns at once and the form closes from its own message
  // loop.
  auto close_box = [top] { PostMessage(top().handle(), WM_SYSCOMMAND, SC_CLOSE, 0); };
  // Each title serves two steps, the opening from the tool bar and the one from the menu.
  const char* month = "vxMonth (Monthly Daytimer Calendar) Demo";
  const char* date = "vxDATE (Monthly Calendar) Demo";
  const char* clock = "vxCLOCK (Clock Control) Demo";
  const char* text = "vxTEXT (Enhanced Static Text) Demo";
  const char* move = "vxMOVE (Animated Push Button) Demo";
  const char* clip = "vxCLIP (Picture Clips) Demo";

  // Each form must be closed before the next is opened, since the main window is disabled under a
  // modal form. The number given to controls_item is the button's index in kToolButtons, such as
  // 16 for bt_month.
  return {
      // the month day-timer
      {"month-open", tool("bt_month"), is_open(month)},
      {"month-colours",
       [=] {
         // The second pair of brackets runs the built action at once, so three clicks make one
         // step. The check then asks that the form is still the one in front.
         click("Button1")();
         click("Button2")();
         click("Button3")();
       },
       is_open(month)},
      {"month-drop",
       [=] {
         // The picture is reached through the form's window, so its own left and top are added: at
         // 20, 30 the press lands on 36, 44.
         cl::Form& f = top();
         HWND image = f.handle();
         cl::Component& pic = f.component("Image1");
         drag(image, pic.left() + 16, pic.top() + 14, f.vbx("vxMonth1").handle(), 170, 150);
       },
       [=] { return expect(!app->dragging(), "the drag did not end"); }},
      {"month-exit", click("btnExit"), closed()},
      {"month-menu", [] { controls_item(16); }, is_open(month)},
      {"month-close-box", close_box, closed()},
      // the date calendar
      {"date-open", tool("bt_date"), is_open(date)},
      {"date-next-month", click("vxData2", 35, 13),
       [=] { return expect(!top().get<cl::Edit>("sle_date").text().empty(), "no date text"); }},
      {"date-drop-down", click("vxPush1"),
       [=] { return expect(top().vbx("vxDate2").visible(), "the drop-down calendar is not shown"); }},
      {"date-pick", click("vxDate2", 89, 100),
       [=] { return expect(top().get<cl::Edit>("Edit2").text().find(" / ") != std::string::npos, "no date picked"); }},
      {"date-close-drop-down", click("vxDate1", 100, 120),
       [=] { return expect(!top().vbx("vxDate2").visible(), "the drop-down calendar stays"); }},
      {"date-exit", click("Button1"), closed()},
      {"date-menu", [] { controls_item(1); }, is_open(date)},
      {"date-close-box", close_box, closed()},
      // the clock
      {"clock-open", tool("bt_clock"), is_open(clock)},
      {"clock-alarm", click("Button2"),
       [=] { return expect(top().vbx("vxClock1").get_int(44) >= 0, "no alarm set"); }},
      {"clock-analog", click("vxRadio1", 8, 8),
       [=] { return expect(top().vbx("vxClock1").get_enum(25) == 1, "the clock is not analog"); }},
      {"clock-set-by-mouse", click("vxClock2", 160, 60),
       [=] { return expect(top().vbx("vxText1").caption() != "1:50", "the time text did not change"); }},
      {"clock-exit", click("Button1"), closed()},
      {"clock-menu", [] { controls_item(2); }, is_open(clock)},
      {"clock-close-box", close_box, closed()},
      // the static text
      {"text-open", tool("bt_text"), is_open(text)},
      {"text-angle",
       [=] {
         // Presses near the lower end, 24 pixels above the bottom: at y = 96 in a bar 120 high.
         // Three presses must bring the angle above 0.
         auto& s = top().get<cl::ScrollBar>("ScrollBar1");
         for (int k = 0; k < 3; ++k) press(s.handle(), 8, s.height() - 24);
       },
       [=] { return expect(top().vbx("vx_text").get_int(27) > 0, "the angle did not change"); }},
      {"text-picture",
       [=] {
         // Keys go to the window with the focus, so the box needs it before the Down keys.
         SetFocus(top().get<cl::ComboBox>("cmb_pics").handle());
         for (int k = 0; k < 4; ++k) w16_key_press(VK_DOWN);
       },
       [=] {
         cl::Form& f = top();
         // The picture has a different property number on each control, 28 and 19. The check asks
         // that both hold the same picture.
         return expect(f.vbx("vx_text").get_picture(28) == f.vbx("Picture5").get_picture(19), "not the text icon");
       }},
      {"text-typing",
       [=] {
         SetFocus(top().get<cl::Edit>("Edit1").handle());
         // End puts the caret behind the text, so that "!" is appended and the caption can equal
         // the old text plus that sign.
         w16_key_press(VK_END);
         w16_key_char('!');
       },
       [=] { return expect(top().vbx("vx_text").caption() == "vxTEXT Demonstration!", "the caption did not follow"); }},
      {"text-exit", click("Button1"), closed()},
      {"text-menu", [] { controls_item(9); }, is_open(text)},
      {"text-close-box", close_box, closed()},
      // the animated pictures
      {"move-open", tool("bt_move"), is_open(move)},
      {"move-send-b",
       [=] {
         // Two clicks in one step, the choice and then the sending. The long wait of 2000 ms lets
         // the animation finish before the middle box is checked.
         click("Button3")();
         click("vxMove_mail")();
       },
       [=] { return expect(top().vbx("vxClip2").get_int(16) == 2, "no mail in the middle box"); }, 2000},
      {"move-trash",
       [=] {
         // Needs the mail that the step before brought into the middle box. The check expects
         // property 16 to go from 2 back to 1.
         cl::Form& f = top();
         drag(f.vbx("vxClip2").handle(), 12, 13, f.vbx("vxMove2").handle(), 54, 34);
       },
       [=] { return expect(top().vbx("vxClip2").get_int(16) == 1, "the middle box is not empty"); }, 1000},
      {"move-exit", click("Button1"), closed()},
      {"move-menu", [] { controls_item(4); }, is_open(move)},
      {"move-close-box", close_box, closed()},
      // the picture clips
      {"clip-open", tool("bt_clip"), is_open(clip)},
      {"clip-frame", click("vxClip1"),
       [=] { return expect(top().vbx("vxClip1").get_int(16) == 2, "the animation did not advance"); }},
      {"clip-face", click("vxClip2"),
       [=] { return expect(top().vbx("vxClip2").get_int(16) == 2, "the face button did not advance"); }},
      {"clip-picture-3", click("Button4"),
       [=] { return expect(top().vbx("vx_pic").get_int(16) == 3, "not the third picture"); }},
      {"clip-exit", click("Button1"), closed()},
      {"clip-menu", [] { controls_item(8); }, is_open(clip)},
      {"clip-close-box", close_box, closed()},
  };
}

}  // namespace demo
