// The headless tour: the program drives itself as a user would (mouse, keys,
// menus), one step per timer tick, so that steps also run inside the modal
// loops that earlier steps opened. After each step it checks what the step
// should have done and writes a screenshot.
#include "demo.h"
#include "tour_lists_tabs.h"

#include <win16/ext_display.h>
#include <win16/ext_user.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace demo {

namespace {

// Plays a list of steps against the running program from a timer. start_tour arms startup_tick,
// which answers error boxes while the forms are made; run_tour stops it, builds the list, arms
// tick and enters the message loop. Each tick checks the step before, then acts on the next and
// sets the timer again with that step's wait, so input has time to be handled before it is judged.
// The state lives in one global Tour, because a timer callback gets no pointer of its own. Steps
// build on the window state left by earlier ones, so their order matters.
struct Step {
  const char* name;
  std::function<void()> act;
  std::function<std::string()> check;  // "" when the step did what it should
  UINT wait = 150;                     // ms before the check
};

// next counts the steps already acted on, so step next - 1 is the one whose check is due. window
// owns the timer, and done is set only after the last check.
struct Tour {
  cl::Application* app = nullptr;
  Tw_mdi_main* main = nullptr;
  std::string dir;
  std::vector<Step> steps;
  size_t next = 0;
  int failed = 0;
  int startup_boxes = 0;
  HWND window = 0;
  bool done = false;
};

Tour g_tour_state;
// Null outside a tour. The callbacks use it without a test, so it must be set before a timer is
// armed and cleared only after the timer is killed.
Tour* g_tour = nullptr;
// Both callbacks use this one id on the same window, so setting the timer replaces a pending one
// and a single KillTimer stops either.
constexpr UINT kTourTimer = 77;

// Gives screen coordinates, as the mouse calls need: edges at 100 and 126 give 113.
POINT centre(HWND w) {
  RECT r;
  GetWindowRect(w, &r);
  return POINT{static_cast<int16_t>((r.left + r.right) / 2), static_cast<int16_t>((r.top + r.bottom) / 2)};
}

void click(HWND w) {
  POINT p = centre(w);
  w16_mouse_click(p.x, p.y);
}

// Alt+letter opens a drop-down of the menu bar; the other keys follow.
void menu_keys(char letter, std::vector<UINT> keys) {
  // Alt is held for the letter alone and released before the other keys, which would otherwise
  // arrive as Alt combinations.
  w16_key_down(VK_MENU, 0, 0);
  w16_key_char(letter);
  w16_key_up(VK_MENU, 0);
  // The drop-down opens with its first item highlighted, so Enter alone takes item one, and Down,
  // Down, Enter takes item three, Large Buttons in the 'o' menu.
  for (UINT k : keys) w16_key_press(k);
}

// Answers "" for a null window and cuts longer texts to 255 characters.
std::string window_text(HWND w) {
  char buf[256] = {0};
  if (w) GetWindowText(w, buf, sizeof buf);
  return buf;
}

// Carries the wanted text into the enumeration and the match out of it, through the one LPARAM
// that the callback gets.
struct Find {
  const char* text;
  HWND found;
};

BOOL CALLBACK find_child(HWND w, LPARAM lp) {
  auto* f = reinterpret_cast<Find*>(lp);
  // Captions hold & before their shortcut letter, so "&No" has to be stripped before it can equal
  // "No".
  std::string t = window_text(w), plain;
  for (char c : t)
    if (c != '&') plain += c;
  if (plain == f->text) {
    f->found = w;
    // FALSE ends the enumeration, so the first match is the one kept.
    return FALSE;
  }
  return TRUE;
}

// Gives 0 for a null box or when no child matches, which startup_tick uses as a test for the kind
// of box.
HWND button_of(HWND box, const char* text) {
  Find f{text, 0};
  if (box) EnumChildWindows(box, find_child, reinterpret_cast<LPARAM>(&f));
  return f.found;
}

// An empty string means success throughout the tour, and any other text is the reason printed for
// the failure.
std::string expect(bool ok, const std::string& what) { return ok ? std::string() : what; }

// Repeats the numbers of LargeButtons1Click, so the two must change together. For bt_tree, i = 14,
// it wants x = 770 when large and 357 when small. The first button out of place ends the check.
std::string check_layout(Tw_mdi_main& m, bool large) {
  for (int i = 0; i < 20; ++i) {
    cl::Component& b = m.component(kToolButtons[i]);
    int x = large ? 55 * i : 7 + 25 * i, y = large ? 0 : 2, w = large ? 56 : 26, h = large ? 42 : 25;
    if (b.left() != x || b.top() != y || b.width() != w || b.height() != h) {
      char buf[160];
      std::snprintf(buf, sizeof buf, "%s at %d,%d %dx%d, expected %d,%d %dx%d", kToolButtons[i], b.left(), b.top(),
                    b.width(), b.height(), x, y, w, h);
      return buf;
    }
  }
  int ph = m.component("pnl_toolbar").height();
  if (ph != (large ? 43 : 32)) return "tool-bar panel " + std::to_string(ph) + " high";
  return "";
}

// Reads the control that the vxMenu1MenuSelect handler writes, so it tests the whole path from the
// menu to the status line.
std::string status_line(Tw_mdi_main& m, const std::string& want) {
  if (!m.find("vxMenu1")) return "";  // no menu notification without its library
  std::string now = m.vbx("vxText1").caption();
  return expect(now == want, "status line \"" + now + "\", expected \"" + want + "\"");
}

void shot(Tour& t, size_t i) {
  if (t.dir.empty()) return;
  char path[512];
  // Files count from 1, like the printed lines, so that step 0 gives 01-start.png and the names
  // sort in running order.
  std::snprintf(path, sizeof path, "%s/%02zu-%s.png", t.dir.c_str(), i + 1, t.steps[i].name);
  w16_screenshot(path);
}

// While the forms are made: a message box of the program (a form that cannot
// load) is answered with Enter after its screenshot.
void CALLBACK startup_tick(HWND hwnd, UINT, UINT id, DWORD) {
  KillTimer(hwnd, id);
  Tour& t = *g_tour;
  HWND active = GetActiveWindow();
  // Three signs together mark an error box: it is active, it bears the program's title and it has
  // an OK button. A form being made at that moment gets no key.
  if (active && window_text(active) == t.app->title() && button_of(active, "OK")) {
    ++t.startup_boxes;
    if (!t.dir.empty()) {
      char path[512];
      std::snprintf(path, sizeof path, "%s/00-start-up-box-%d.png", t.dir.c_str(), t.startup_boxes);
      w16_screenshot(path);
    }
    char text[256] = {0};
    HWND label = GetWindow(active, GW_CHILD);
    // Walks the box's children for the message itself. label is non-null only if the loop broke
    // off at a match, so text then holds that message.
    for (; label; label = GetWindow(label, GW_HWNDNEXT)) {
      GetWindowText(label, text, sizeof text);
      if (std::string(text).find("Could not") != std::string::npos) break;
    }
    std::printf("tour start-up: %s\n", label ? text : "a message box");
    std::fflush(stdout);
    // Sent after the screenshot and the text, since the box is gone once the key is handled.
    w16_key_press(VK_RETURN);
  }
  // Set again whether or not a box was found, as several forms may fail in turn. run_tour ends the
  // chain.
  SetTimer(hwnd, kTourTimer, 100, startup_tick);
}

void CALLBACK tick(HWND hwnd, UINT, UINT id, DWORD) {
  // Makes the timer a one-shot: no further tick can come in while this one checks and acts.
  KillTimer(hwnd, id);
  Tour& t = *g_tour;
  // On the first tick no step has acted yet, so there is nothing to check.
  if (t.next > 0) {
    size_t i = t.next - 1;
    std::string why;
    try {
      why = t.steps[i].check();
    } catch (const std::exception& e) {
      // A check may look up a control or form that is not there. The exception then counts as a
      // failure of that step, and the tour goes on.
      why = e.what();
    }
    shot(t, i);
    if (!why.empty()) ++t.failed;
    std::printf("tour %02zu %-20s %s%s\n", i + 1, t.steps[i].name, why.empty() ? "ok" : "FAILED: ", why.c_str());
    std::fflush(stdout);
  }
  // Reached one tick after the last action, when its check has run. The timer is not set again.
  if (t.next == t.steps.size()) {
    t.done = true;
    return;
  }
  // next moves on before the action, so that run_tour can tell that this step's check is still due
  // if the action ends the message loop.
  Step& s = t.steps[t.next++];
  s.act();
  SetTimer(hwnd, kTourTimer, s.wait, tick);
}

}  // namespace

void start_tour(cl::Application& app, const char* shots_dir) {
  // A fresh Tour clears the counts and steps of an earlier run.
  g_tour_state = Tour{};
  g_tour = &g_tour_state;
  g_tour->app = &app;
  g_tour->dir = shots_dir ? shots_dir : "";
  // The hint window serves as timer owner because the tour starts before the main window is made.
  g_tour->window = app.hint_window();
  SetTimer(g_tour->window, kTourTimer, 100, startup_tick);
}

int run_tour(cl::Application& app, Tw_mdi_main& main) {
  if (!g_tour) start_tour(app, nullptr);
  Tour& t = *g_tour;
  // Stops the start-up chain, which would otherwise press Enter on the error box that a later step
  // wants to see.
  KillTimer(t.window, kTourTimer);
  t.main = &main;
  Tw_mdi_main& m = main;
  // Kept for the step after the failed schedule window, which compares the cursor with it.
  HCURSOR arrow = LoadCursor(0, IDC_ARROW);
  auto active_caption = [] { return window_text(GetActiveWindow()); };
  auto none = [] {};

  // The lambdas refer to locals of this function, so they may run only while it is on the stack:
  // inside app.run or in the last check below it.
  t.steps = {
      {"start", none,
       [&] {
         if (!IsWindowVisible(m.handle()) || !IsZoomed(m.handle())) return std::string("main window not maximised");
         return check_layout(m, false);
       }},
      {"large-buttons", [] { menu_keys('o', {VK_DOWN, VK_DOWN, VK_RETURN}); },
       [&] {
         if (!m.menu_item("LargeButtons1").checked()) return std::string("Large Buttons not checked");
         return check_layout(m, true);
       }},
      {"small-buttons", [] { menu_keys('o', {VK_DOWN, VK_DOWN, VK_RETURN}); }, [&] { return check_layout(m, false); }},
      {"hint", [&] {
         // The mouse only rests on the button. The check waits 900 ms instead of 150, to give the
         // hint time to appear.
         POINT p = centre(m.vbx("bt_tree").handle());
         w16_mouse_move(p.x, p.y);
       },
       [&] {
         return expect(IsWindowVisible(app.hint_window()) && app.hint_text() == "Hierarchy Tree List",
                       "no hint \"Hierarchy Tree List\"");
       },
       900},
      {"menu-status", [] { menu_keys('c', {}); }, [&] { return status_line(m, "  Tabbed File Folder Control Demo"); }},
      {"menu-down", [] { w16_key_press(VK_DOWN); }, [&] { return status_line(m, "  Monthly Calendar Control Demo"); }},
      {"menu-closed", [] {
         // The first Escape closes the drop-down, the second leaves the menu bar.
         w16_key_press(VK_ESCAPE);
         w16_key_press(VK_ESCAPE);
       },
       [&] { return status_line(m, ""); }},
      {"about", [] { menu_keys('a', {VK_RETURN}); },
       [&] { return expect(m.about && IsWindowVisible(m.about->handle()), "About not shown"); }},
      {"about-ok", [&] { click(m.about->get<cl::Button>("Button1").handle()); },
       [&] {
         // A modal form disables the main window, so its being enabled again shows that the modal
         // loop has ended.
         return expect(!IsWindowVisible(m.about->handle()) && IsWindowEnabled(m.handle()), "About still open");
       }},
      {"about-again", [] { menu_keys('a', {VK_RETURN}); },
       [&] { return expect(IsWindowVisible(m.about->handle()), "About not shown the second time"); }},
      {"about-close-box",
       [] {
         w16_key_down(VK_MENU, 0, 0);  // Alt+F4, the close box's key
         w16_key_press(VK_F4);
         w16_key_up(VK_MENU, 0);
       },
       [&] { return expect(!IsWindowVisible(m.about->handle()), "About still open"); }},
      {"sched-not-built", [&] { click(m.vbx("bt_sched").handle()); },
       [&] { return expect(active_caption() == "Varnix", "no error box, active \"" + active_caption() + "\""); }},
      {"sched-error-ok", [] { w16_key_press(VK_RETURN); },
       [&] {
         // Tests both things that open_sched must undo after a failure: the flag, without which
         // the window could never be opened again, and the cursor.
         if (m.sched_open()) return std::string("Sched_Open stayed True");
         return expect(w16_current_cursor() == arrow, "the hourglass stayed");
       }},
      {"hide-tool-bar", [] { menu_keys('o', {VK_RETURN}); },
       [&] { return expect(!m.component("pnl_toolbar").visible(), "tool bar still shown"); }},
      {"large-while-hidden", [] { menu_keys('o', {VK_DOWN, VK_DOWN, VK_RETURN}); },
       [&] {
         // The toggle must lay out the buttons while the panel is hidden, and must not bring the
         // panel back.
         cl::Component& p = m.component("pnl_toolbar");
         if (p.visible()) return std::string("tool bar shown again");
         return check_layout(m, true);
       }},
      {"show-small-again",
       [] {
         menu_keys('o', {VK_DOWN, VK_DOWN, VK_RETURN});
         menu_keys('o', {VK_RETURN});
       },
       [&] {
         if (!m.component("pnl_toolbar").visible()) return std::string("tool bar hidden");
         return check_layout(m, false);
       }},
      {"exit-box", [] { menu_keys('f', {VK_RETURN}); },
       [&] { return expect(active_caption() == "Exit Varnix Demo", "no exit box, active \"" + active_caption() + "\""); }},
      {"exit-no", [&] { click(button_of(GetActiveWindow(), "No")); },
       [&] { return expect(IsWindowVisible(m.handle()) && !m.closed(), "the program ended"); }},
      {"exit-yes-box", [] { menu_keys('f', {VK_RETURN}); },
       [&] { return expect(active_caption() == "Exit Varnix Demo", "no exit box"); }},
      {"exit-yes", [&] { click(button_of(GetActiveWindow(), "Yes")); }, [&] { return expect(m.closed(), "still running"); }},
  };
  // the demonstrations' own steps, before the exit
  auto exit_step = std::find_if(t.steps.begin(), t.steps.end(),
                                [](const Step& s) { return s.name == std::string("exit-box"); });
  std::vector<Step> forms;
  // Copies field by field, since TourStep and Step are separate types.
  for (TourStep& s : lists_tabs_tour(app, m)) forms.push_back({s.name, s.act, s.check, s.wait});
  // Put before exit-box because the steps from there on close the program.
  t.steps.insert(exit_step, forms.begin(), forms.end());
  SetTimer(t.window, kTourTimer, 100, tick);
  // Returns when the program ends, normally through the Yes of exit-yes, which leaves that step's
  // check still to run.
  app.run();
  // the last check runs when the loop has ended
  if (!t.done && t.next == t.steps.size()) tick(t.window, 0, kTourTimer, 0);
  else if (!t.done) {
    std::printf("tour ended early after step %zu\n", t.next);
    // Counts the steps never started plus the one whose check never ran: with 40 steps and next at
    // 30, that is 10 + 1 = 11.
    t.failed += static_cast<int>(t.steps.size() - t.next) + 1;
  }
  KillTimer(t.window, kTourTimer);
  // A later run_tour then starts afresh. t still refers to the static Tour, so the count can be
  // read after this.
  g_tour = nullptr;
  return t.failed;
}

}  // namespace demo
