// Program start and the main window: tool bar, status line, menus, the
// opening of the demonstrations, Large Buttons and the exit confirmation.
#include "demo.h"

namespace demo {

// Drives the main window from three parallel tables: entry i of the button names, the form names
// and the Controls menu items belongs to one demonstration, so an insertion or a new order must be
// made in all three. The constructor binds one handler per entry. A click then reaches open_demo,
// which shows a modal form, or for entry 3 open_sched, which allows one window at a time through
// Sched_Open. The Toolbar, StatusBar and LargeButtons handlers flip a menu check mark and make the
// panels follow it. start_program makes the main window before the other forms.
const char* const kToolButtons[20] = {"bt_fold",  "bt_date", "bt_clock", "bt_sched", "bt_move", "bt_slide", "bt_push",
                                      "bt_tabs",  "bt_clip", "bt_text",  "bt_meter", "bt_list", "bt_tips",  "bt_split",
                                      "bt_tree",  "bt_frmfx", "bt_month", "bt_color", "bt_ctrl", "bt_data"};
// Entry i is the class name passed to create_demo_form: a click on entry 14, bt_tree, asks for
// Tw_vxTree_demo.
const char* const kToolForms[20] = {
    "Tw_vxfold_demo",  "Tw_vxdate_demo", "Tw_vxclock_demo", "Tw_vxsched_demo", "Tw_vxmove_demo",
    "Tw_vxslide_demo", "Tw_vxpush_demo", "Tw_vxtabs_demo",  "Tw_vxclip_demo",  "Tw_vxtext_demo",
    "Tw_vxmeter_demo", "Tw_vxlist_demo", "Tw_vxtips_demo",  "Tw_vxsplit_demo", "Tw_vxTree_demo",
    "Tw_frmfx_demo",   "Tw_vxmonth_demo", "Tw_common_dialog", "Tw_vxctrl_demo", "Tw_vxdata_demo"};

namespace {

// The Controls menu's items, in the tool bar's order.
const char* const kControlItems[20] = {
    "m_tabs_folder",        "CalendarControl1",      "ClockControl1",        "SchedulingBarsandRuler1",
    "AnimatedPushButttons1", "SliderControl1",       "PicturePushButton1",   "PageTabControl1",
    "PictureClipControl1",  "StaticTextControl1",    "MeterandGaugeControls1", "PictureListBox1",
    "PopupHelpTips1",       "SplitterBarControl1",   "HierarchyTreeControl1", "FormEffectsDemo1",
    "MonthlyDaytimerCalendar1", "CommonDialogueControls1", "GeneralControls1", "DataNavigationandSpinButtons1"};

// Property numbers for the vbx setters. A number holds for one kind of control only: 43 is the
// height here, while the tour reads 43 of vxFold1 as the side of the tabs.
constexpr int PUSH_PICONLY = 42, PUSH_BUTTONHEIGHT = 43, PUSH_BUTTONWIDTH = 44;
constexpr int MENU_FORMHANDLE = 8, FORMFX_MDIHANDLE = 32;

}  // namespace

// Demonstration i of the tables has command number i + 5, so bt_tree at 14 gives 19. The gaps 4,
// 25 and 29 fall to the default. The two leading blanks belong to the text, and the tour compares
// them too.
std::string Tw_mdi_main::status_text(int nMenu) {
  switch (nMenu) {
    case 3: return "  Exit Program";
    case 5: return "  Tabbed File Folder Control Demo";
    case 6: return "  Monthly Calendar Control Demo";
    case 7: return "  Clock Control Demo";
    case 8: return "  Scheduling Bars and Ruler Control Demo";
    case 9: return "  Animated Push Button Control Demo";
    case 10: return "  Slider Control Demo";
    case 11: return "  Picture Push Button Control Demo";
    case 12: return "  Page Tabs Control Demo";
    case 13: return "  Picture Clip Control Demo";
    case 14: return "  Enhanced Static Text Control Demo";
    case 15: return "  Meter and Gauge Control Demo";
    case 16: return "  Virtual List Box Control Demo";
    case 17: return "  Popup Help Tips Control Demo";
    case 18: return "  Splitter Bars and Elastic Control Demo";
    case 19: return "  Hierarchy Tree List / Outliner Demo";
    case 20: return "  Form Effects Demo";
    case 21: return "  Monthly Daytimer Control Demo";
    case 22: return "  Common Dialogs Controls Demo";
    case 23: return "  Enhanced General Controls Demo";
    case 24: return "  Miscellaneous Controls Demo";
    case 26: return "  Display / Hide Toolbar";
    case 27: return "  Display / Hide Status Bar";
    case 28: return "  Enlarge / Shrink Toolbar Buttons";
    case 30: return "  About Varnix";
    default: return "";
  }
}

Tw_mdi_main::Tw_mdi_main(cl::Application& app) : cl::Form(app) {
  bind("FormCreate", [this](cl::EventArgs&) {
    Sched_Open = false;
    // The property takes a signed 16-bit value, so a handle above 32767 goes in as a negative
    // number with the same bits: 0x8004 becomes -32764.
    vbx("vxMenu1").set_int(MENU_FORMHANDLE, static_cast<int16_t>(handle()));
    vbx("vxFormFX1").set_int(FORMFX_MDIHANDLE, static_cast<int16_t>(handle()));
  });
  for (int i = 0; i < 20; ++i) {
    // A copy made in each pass, which the lambda then captures by value, so that every handler
    // keeps its own class name after the loop.
    std::string form = kToolForms[i];
    cl::Handler open = i == 3 ? cl::Handler([this](cl::EventArgs&) { open_sched(); })
                              : cl::Handler([this, form](cl::EventArgs&) { open_demo(form); });
    // Button and menu item share one handler, so both ways of opening a demonstration behave
    // alike.
    bind(std::string(kToolButtons[i]) + "Click", open);
    bind(std::string(kControlItems[i]) + "Click", open);
  }
  bind("Exit1Click", [this](cl::EventArgs&) { Exit1Click(); });
  bind("Toolbar1Click", [this](cl::EventArgs&) {
    // The check mark holds the state and the panel follows it. LargeButtons1Click can therefore
    // lay out a hidden tool bar without showing it.
    cl::MenuItem& m = menu_item("Toolbar1");
    m.set_checked(!m.checked());
    component("pnl_toolbar").set_visible(m.checked());
  });
  bind("StatusBar1Click", [this](cl::EventArgs&) {
    cl::MenuItem& m = menu_item("StatusBar1");
    m.set_checked(!m.checked());
    component("pnl_status").set_visible(m.checked());
  });
  bind("LargeButtons1Click", [this](cl::EventArgs&) { LargeButtons1Click(); });
  bind("AboutVarnix1Click", [this](cl::EventArgs&) {
    // The pointer stays null until start_program has made the About window, and also when making
    // it failed.
    if (about) about->show_modal();
  });
  // Runs as the highlight moves through the menus. A number without a text gives "", which clears
  // the line when the menu closes.
  bind("vxMenu1MenuSelect", [this](cl::EventArgs& a) { vbx("vxText1").set_caption(status_text(a.integer(0))); });
  // Comes after all the binds, so that the handlers are in place when the form's description is
  // read.
  load("Tw_mdi_main");
}

void Tw_mdi_main::open_demo(const std::string& form_class) {
  app().set_cursor(cl::Cursor::HourGlass);
  std::unique_ptr<cl::Form> form;
  try {
    form = create_demo_form(form_class, app(), this);
  } catch (...) {
    app().set_cursor(cl::Cursor::Default);  // a failed opening leaves no hourglass behind
    throw;
  }
  form->show_modal();  // freed on the way out, also after an error
}

// Shows the window without a modal loop, so the main window stays usable and the button can be
// clicked again while the child is open.
void Tw_mdi_main::open_sched() {
  if (Sched_Open) return;
  app().set_cursor(cl::Cursor::HourGlass);
  // Set before the form is made, so that a second click arriving during the creation returns at
  // once. sched_closed clears it when the window goes.
  Sched_Open = true;
  try {
    std::unique_ptr<cl::Form> form = create_demo_form("Tw_vxsched_demo", app(), this);
    // The plain pointer is taken first because the move into adopt leaves form empty.
    cl::Form* f = form.get();
    app().adopt(std::move(form));
    f->show();
    f->bring_to_front();
  } catch (...) {
    Sched_Open = false;  // no window came of it
    app().set_cursor(cl::Cursor::Default);
    throw;
  }
}

void Tw_mdi_main::LargeButtons1Click() {
  cl::MenuItem& m = menu_item("LargeButtons1");
  m.set_checked(!m.checked());
  bool large = m.checked();
  cl::Component& panel = component("pnl_toolbar");
  // The panel shrinks before the buttons are placed and grows only after them, at the end.
  if (!large) panel.set_height(32);
  for (int i = 0; i < 20; ++i) {
    cl::VbxControl& b = vbx(kToolButtons[i]);
    if (large) {
      b.set_int(PUSH_BUTTONWIDTH, 56);
      b.set_int(PUSH_BUTTONHEIGHT, 42);
      // A step of 55 for a width of 56 lets neighbours share one pixel column: button 2 starts at
      // 110, where button 1, from 55, has its last column.
      b.set_left(55 * i);
      b.set_top(0);
      b.set_bool(PUSH_PICONLY, false);
    } else {
      // Small buttons start 7 pixels in, so button 2 stands at 57. No width or height is written
      // here, yet check_layout expects 26 by 25 once the picture-only property is set.
      b.set_left(25 * i + 7);
      b.set_top(2);
      b.set_bool(PUSH_PICONLY, true);
    }
  }
  if (large) panel.set_height(43);
}

void Tw_mdi_main::Exit1Click() {
  if (app().message_box("Do you really want to exit this program", "Exit Varnix Demo", MB_ICONQUESTION | MB_YESNO) ==
      IDYES)
    close();
}

Tw_mdi_main* start_program(cl::Application& app) {
  app.set_title("Varnix");
  // Not guarded, unlike the forms below: without a main window there is no program, so the error
  // goes up to WinMain.
  Tw_mdi_main* main = app.create_form<Tw_mdi_main>();
  app.guard([&] { main->about = app.create_form<Tw_about>(); });
  // Each form has a guard call of its own, rather than one around the loop, so that a form that
  // cannot load does not stop the later ones.
  for (const char* cls : {"Tw_common_dialog", "Tw_vxTree_demo", "Tw_frmfx_demo", "Tw_vxsplit_demo", "Tw_vxmonth_demo"})
    app.guard([&] { app.adopt(create_demo_form(cls, app, nullptr)); });
  return main;
}

}  // namespace demo
