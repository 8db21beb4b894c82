// The tour through the tree, virtual-list, tab-folder and page-tabs
// demonstrations: each opened from its tool-bar button, worked with mouse and
// keys, closed with its exit button; then opened from the Controls menu and
// closed with the close box.
#include "tour_lists_tabs.h"

#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include "Vx_list.h"

namespace demo {

namespace {

// Builds the steps that run_tour puts before its exit steps, each an action that plays mouse or
// key input and a check that answers "" on success. Nothing is played while the list is built: the
// lambdas find the open form when they are called. Small helpers turn a point inside a window into
// a screen position and click there. Steps lean on those before them, as tree-drop releases what
// tree-drag still holds, and each form must be closed before the next can be opened from the main
// window.
POINT at(HWND w, int x, int y) {
  POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(w, &p);
  return p;
}

void press(HWND w, int x, int y, bool twice = false) {
  POINT p = at(w, x, y);
  w16_clock_advance(1000);  // apart from any earlier click
  w16_mouse_click(p.x, p.y);
  // The clock is not advanced between the two clicks, so they count as a double-click.
  if (twice) w16_mouse_click(p.x, p.y);
}

// Opens the Controls menu and chooses the item at position i.
void controls_item(int i) {
  w16_key_down(VK_MENU, 0, 0);
  w16_key_char('c');
  w16_key_up(VK_MENU, 0);
  // The first item is highlighted when the menu opens, so i presses of Down reach position i: 0
  // takes the tab folder, 14 the tree.
  for (int k = 0; k < i; ++k) w16_key_press(VK_DOWN);
  w16_key_press(VK_RETURN);
}

// Answers "" when no window is active, so that is_open then fails with an empty name in its
// message.
std::string caption_of(HWND w) {
  char buf[256] = {0};
  if (w) GetWindowText(w, buf, sizeof buf);
  return buf;
}

std::string expect(bool ok, const std::string& what) { return ok ? std::string() : what; }

}  // namespace

std::vector<TourStep> lists_tabs_tour(cl::Application& application, Tw_mdi_main& main) {
  // the steps outlive this function: everything is captured by value
  cl::Application* app = &application;
  // A pointer for the same reason: a captured reference parameter would mean a copy of the main
  // window.
  Tw_mdi_main* m = &main;
  // The return type is spelled out because a lambda would otherwise return the form by value.
  auto top = [app]() -> cl::Form& { return *app->forms().back(); };
  auto is_open = [](const char* caption) {
    // Returns the check for a step to run later. The whole caption must match, so an error box in
    // front is reported by its own title.
    return [caption] {
      return expect(caption_of(GetActiveWindow()) == caption, "active \"" + caption_of(GetActiveWindow()) + "\"");
    };
  };
  auto closed = [m]() -> std::function<std::string()> {
    return [m] {
      // A modal form disables the main window, so both conditions together show that the form is
      // gone and its loop has ended.
      return expect(GetActiveWindow() == m->handle() && IsWindowEnabled(m->handle()), "the form is still open");
    };
  };
  // Clicks the real button, so the step also tests the binding made in the main window's
  // constructor.
  auto tool = [m](const char* button) {
    return [m, button] {
      HWND b = m->vbx(button).handle();
      RECT r;
      GetClientRect(b, &r);
      press(b, r.right / 2, r.bottom / 2);
    };
  };
  auto exit_button = [top] {
    // The four forms here share this name for their exit button.
    cl::Button& b = top().get<cl::Button>("Button1");
    press(b.handle(), b.width() / 2, b.height() / 2);
  };
  // Posted, so the step returns before the form is destroyed.
  auto close_box = [top] { PostMessage(top().handle(), WM_SYSCOMMAND, SC_CLOSE, 0); };
  // a tab of a folder whose six tabs share its width on one row
  auto fold_tab = [top](int tab, int tab_height) {
    cl::VbxControl& f = top().vbx("vxFold1");
    // The middle of a tab one sixth of the width wide: at 600 pixels, tab 2 covers 100 to 200 and
    // 600 * 3 / 12 gives 150.
    press(f.handle(), f.width() * (2 * tab - 1) / 12, tab_height / 2);
  };
  const char* tree = "vxTREE (Hierarchy Tree List / Outliner) Demo";
  const char* list = "vxLIST (Picture List Box) Demo";
  const char* fold = "vxFOLD (Tabbed File Folder) Demo";
  const char* tabs = "vxTABS (Multiple Page Tabs) Demo";

  // Within a form the order counts: the tree's tabs are worked from left to right, and its exit
  // comes before the opening from the menu.
  return {
      // the tree
      {"tree-open", tool("bt_tree"), is_open(tree)},
      {"tree-nodes", [=] { fold_tab(2, 30); },
       [=] { return expect(top().vbx("vxTree1").get_int(52) == 60, "Nodes not loaded"); }},
      {"tree-virtual", [=] { fold_tab(3, 30); },
       [=] {
         cl::Form& f = top();
         // Checks the value 80 as well as the page, since the Nodes tab before it left 60 in the
         // same property.
         return expect(f.vbx("vxTree1").get_int(52) == 80 && f.component("page3").visible(), "Virtual not loaded");
       }},
      {"tree-info", [=] { fold_tab(4, 30); },
       [=] { return expect(top().vbx("vxTree1").get_bool(51), "Info not loaded"); }},
      {"tree-children",
       [=] {
         cl::Button& b = top().get<cl::Button>("Button3");
         press(b.handle(), 20, 10);
       },
       [=] { return expect(top().get<cl::ListBox>("ListBox1").count() == 4, "no four children listed"); }},
      {"tree-drag-tab", [=] { fold_tab(5, 30); },
       [=] { return expect(top().component("page5").visible(), "Drag page not shown"); }},
      {"tree-drag",
       [=] {
         cl::Form& f = top();
         POINT p = at(f.vbx("page5").handle(), 100, 120);
         w16_clock_advance(1000);
         // The button goes down here and stays down past the end of the step, so that the next
         // check sees a drag in progress. tree-drop must follow to release it.
         w16_mouse_down(p.x, p.y);
         POINT q = at(f.vbx("vxTree1").handle(), 60, 30);
         w16_mouse_move(q.x, q.y);
         // A second small move over the tree, so that the drag is seen moving there and not just
         // arriving.
         w16_mouse_move(q.x + 2, q.y);
       },
       [=] { return expect(app->dragging(), "no drag"); }},
      {"tree-drop",
       [=] {
         // x = 62 is where the last move of tree-drag ended, 60 + 2.
         POINT q = at(top().vbx("vxTree1").handle(), 62, 30);
         w16_mouse_up(q.x, q.y);
       },
       [=] {
         std::string t = top().vbx("vxText2").caption();
         // rfind with position 0 tests only the beginning of the text, so the item's number does
         // not matter.
         return expect(t.rfind("  Item", 0) == 0, "dropped text \"" + t + "\"");
       }},
      {"tree-etc", [=] { fold_tab(6, 30); },
       [=] { return expect(top().component("page6").visible(), "Etc page not shown"); }},
      {"tree-word-wrap",
       [=] {
         cl::CheckBox& c = top().get<cl::CheckBox>("CheckBox1");
         press(c.handle(), 6, 8);
       },
       [=] { return expect(top().vbx("vxTree1").get_bool(50), "no word wrap"); }},
      {"tree-exit", exit_button, closed()},
      {"tree-menu", [] { controls_item(14); }, is_open(tree)},
      {"tree-close-box", close_box, closed()},
      // the virtual list
      {"list-open", tool("bt_list"), is_open(list)},
      {"list-double-click",
       [=] {
         cl::VbxControl& l = top().vbx("vxList2");
         press(l.handle(), 60, 40, true);
       },
       [=] {
         // The cast fails if another form is in front. s is then -1, and the range test stops
         // before f is used.
         auto* f = dynamic_cast<Tw_vxlist_demo*>(&top());
         int32_t s = f ? f->vbx("vxList2").get_long(37) : -1;
         // The selection counts from 0 and RowPic from 1: a double-click on row 4 must show in
         // RowPic[5].
         return expect(s >= 0 && s < 20 && f->RowPic[s + 1] == 17, "no row switched");
       }},
      {"list-top",
       [=] {
         cl::VbxControl& r = top().vbx("vxRadio3");
         press(r.handle(), 8, 8);
       },
       [=] { return expect(top().vbx("vxList1").get_enum(25) == 3, "text not on top"); }},
      {"list-exit", exit_button, closed()},
      {"list-menu", [] { controls_item(11); }, is_open(list)},
      {"list-close-box", close_box, closed()},
      // the tab folder
      {"fold-open", tool("bt_fold"), is_open(fold)},
      {"fold-disable-3",
       [=] {
         cl::CheckBox& c = top().get<cl::CheckBox>("cbx_3");
         press(c.handle(), 6, 8);
       },
       [=] {
         // One flag per tab with a comma after each, the last included, so the comparison needs
         // that final comma.
         return expect(top().vbx("vxFold1").get_string(59) == "0,0,1,0,0,0,", "tab 3 not disabled");
       }},
      {"fold-colours",
       [=] {
         cl::CheckBox& c = top().get<cl::CheckBox>("chk_color");
         press(c.handle(), 6, 8);
       },
       [=] { return expect(top().vbx("vxFold1").get_string(50) == "1,2,3,4,5,1", "no colour sequence"); }},
      {"fold-right",
       [=] {
         HWND c = top().get<cl::ComboBox>("cmb_side").handle();
         // The Down keys go to the window with the focus. Three presses must bring the side
         // property to 3.
         SetFocus(c);
         for (int k = 0; k < 3; ++k) w16_key_press(VK_DOWN);
       },
       [=] { return expect(top().vbx("vxFold1").get_enum(43) == 3, "tabs not on the right"); }},
      {"fold-exit", exit_button, closed()},
      {"fold-menu", [] { controls_item(0); }, is_open(fold)},
      {"fold-close-box", close_box, closed()},
      // the page tabs
      {"tabs-open", tool("bt_tabs"), is_open(tabs)},
      {"tabs-scroll-right",
       [=] {
         cl::ScrollBar& s = top().get<cl::ScrollBar>("scrBar");
         // Six presses on the right arrow, 6 pixels from the edge. The check wants tab 7, which
         // takes one tab per press from tab 1.
         for (int k = 0; k < 6; ++k) press(s.handle(), s.width() - 6, s.height() / 2);
       },
       [=] {
         cl::VbxControl& t = top().vbx("vxTabs1");
         return expect(t.get_int(16) == 7 && t.get_int(20) == 1, "tab 7 not selected at Offset 1");
       }},
      {"tabs-click-tab",
       [=] {
         cl::VbxControl& t = top().vbx("vxTabs1");
         // With Offset 1 the first tab shown is tab 2. Steps of 45 pixels put x = 117 inside the
         // third one.
         press(t.handle(), 45 * 2 + 27, 10);  // the third tab shown: tab 4
       },
       [=] {
         cl::Form& f = top();
         // The link is tested in the other direction from the step before: a click on a tab must
         // move the bar, and the label must have changed from "L-M".
         return expect(f.get<cl::ScrollBar>("scrBar").position() == f.vbx("vxTabs1").get_int(16) &&
                           f.get<cl::Label>("lbl_cap").caption() != "L-M",
                       "the bar does not follow the tab");
       },
       400},
      {"tabs-exit", exit_button, closed()},
      {"tabs-menu", [] { controls_item(7); }, is_open(tabs)},
      {"tabs-close-box", close_box, closed()},
  };
}

}  // namespace demo
