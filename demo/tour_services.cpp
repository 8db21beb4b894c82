// The tour through the help-tips, splitter, form-effects and common-dialog
// demonstrations: each opened from its tool-bar button, worked with the mouse
// and keys, closed with its exit button; then opened from the Controls menu
// and closed with the close box.
#include "tour_services.h"

#include <win16/ext_commdlg.h>

#include <string>

#include "tour_steps.h"

namespace demo {

using namespace tour;

std::vector<TourStep> services_tour(cl::Application& application, Tw_mdi_main& main) {
  // the steps outlive this function: everything is captured by value
  cl::Application* app = &application;
  Tw_mdi_main* m = &main;
  auto top = [app]() -> cl::Form& { return *app->forms().back(); };
  auto closed = tour::closed(m);
  auto tool = [m](const char* button) { return tour::tool(m, button); };
  // the Controls item whose command number is n (the menu's first item is 5)
  auto menu = [](int n) { return [n] { controls_item(n - 5); }; };
  auto button = [top](const char* name) {
    return [top, name] {
      cl::Button& b = top().get<cl::Button>(name);
      press(b.handle(), b.width() / 2, b.height() / 2);
    };
  };
  auto close_box = [top] { PostMessage(top().handle(), WM_SYSCOMMAND, SC_CLOSE, 0); };
  const char* tips = "vxTIPS (Popup Help Tips) Demo";
  const char* split = "vxSPLIT and vxSIZE (Splitter Bars and Elastic) Demo";
  const char* frmfx = "vxFormFX (Form Effects) Demo";
  const char* dialg = "Common Dialogues Demo";

  return {
      // the help tips: rest on "Red", then align under the control
      {"tips-open", tool("bt_tips"), is_open(tips)},
      {"tips-red",
       [=] {
         POINT p = at(top().get<cl::Button>("Button3").handle(), 30, 12);
         w16_mouse_move(p.x, p.y);
       },
       [=] {
         cl::Form& f = top();
         const std::string now = std::to_string(f.get<cl::Button>("Button3").handle());
         return expect(f.vbx("vxText1").caption() == now && f.vbx("vxTips1").get_color(12) == 0x0000FF,
                       "no red tip for \"Red\"");
       },
       2000},
      {"tips-under-control",
       [=] {
         HWND r = top().vbx("vxRadio2").handle();
         press(r, 8, 8);
       },
       [=] { return expect(top().vbx("vxTips1").get_enum(16) == 1, "not aligned under the control"); }},
      {"tips-multi-line",
       [=] {
         POINT p = at(top().get<cl::Button>("Button2").handle(), 30, 12);
         w16_mouse_move(p.x, p.y);
       },
       [=] { return expect(top().vbx("vxTips1").get_enum(22) == 2, "the multi-line tip not centred"); }, 2000},
      {"tips-exit", button("Button4"), closed},
      {"tips-menu", menu(17), is_open(tips)},
      {"tips-close-box", close_box, closed},
      // the splitter: drag the vertical bar to the right
      {"split-open", tool("bt_split"), is_open(split)},
      {"split-drag",
       [=] {
         cl::Form& f = top();
         HWND s = f.vbx("vxSplit1").handle();
         const int x = f.vbx("vxSize2").width() + 3;
         POINT a = at(s, x, 100), b = at(s, x + 60, 100);
         w16_mouse_move(a.x, a.y);
         w16_mouse_down(a.x, a.y);
         w16_mouse_move(b.x, b.y);
         w16_mouse_up(b.x, b.y);
       },
       [=] { return expect(top().vbx("vxSize2").width() > 200, "the left pane did not grow"); }},
      {"split-exit", button("Button1"), closed},
      {"split-menu", menu(18), is_open(split)},
      {"split-close-box", close_box, closed},
      // the form effects
      {"frmfx-open", tool("bt_frmfx"), is_open(frmfx)},
      {"frmfx-exit", button("Button1"), closed},
      {"frmfx-menu", menu(20), is_open(frmfx)},
      {"frmfx-close-box", close_box, closed},
      // the common dialogs: the font page, its dialog confirmed with Enter
      {"dialg-open", tool("bt_color"), is_open(dialg)},
      {"dialg-font-tab",
       [=] {
         cl::VbxControl& f = top().vbx("vxFold1");
         press(f.handle(), f.width() / 2, 22);
       },
       [=] { return expect(top().component("GroupBox2").visible(), "the font page not shown"); }},
      {"dialg-font-dialog", button("Button1"),
       [] { return expect(w16_commdlg_current() != 0, "no font dialog"); }, 300},
      {"dialg-font-ok", [] { w16_key_press(VK_RETURN); },
       [=] {
         return expect(w16_commdlg_current() == 0 && top().get<cl::Edit>("lbl_fontname").text() == "System",
                       "the font dialog still up or its font lost");
       }},
      {"dialg-exit", button("Button2"), closed},
      {"dialg-menu", menu(22), is_open(dialg)},
      {"dialg-close-box", close_box, closed},
  };
}

}  // namespace demo
