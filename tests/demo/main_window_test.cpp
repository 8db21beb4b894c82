// The main window and the About window, through the class library and the
// host: start-up, menus and their numbers, the status line texts, the tool
// bar's two layouts, opening demonstrations (and the faults mended there),
// the exit confirmation.
#include "demo.h"
#include "form_test.h"

namespace {

// The program started as main() starts it, its main window shown.
class MainWindowTest : public demotest::FormTest {
 protected:
  // The base SetUp comes first because app_ is used straight after it. Running until idle after
  // show() lets the messages of start-up finish, so a test body begins with a settled window.
  void SetUp() override {
    demotest::FormTest::SetUp();
    main_ = demo::start_program(*app_);
    main_->show();
    w16_run_until_idle();
  }
  // Every message box shown, in order.
  std::vector<W16MSGBOXRECORD> boxes() const {
    // The host's record of boxes grows until w16_msgbox_clear(), so a test that counts boxes
    // clears it before it acts. The records are copied out, so the result stays as it was when
    // later boxes appear.
    std::vector<W16MSGBOXRECORD> out;
    for (int i = 0; i < w16_msgbox_count(); ++i) {
      W16MSGBOXRECORD r;
      w16_msgbox_record(i, &r);
      out.push_back(r);
    }
    return out;
  }
  // The numbers are the ones checked in MenuItemsTakeTheirNumbersInOrder. SendMessage returns when
  // the command has been handled, which for a modal demonstration is after it has closed; such a
  // test must set the timer that closes it beforehand.
  void command(int n) { SendMessage(main_->handle(), WM_COMMAND, static_cast<WPARAM>(n), 0); }
  void click_button(const char* name) {
    RECT r;
    GetWindowRect(main_->vbx(name).handle(), &r);
    // Moving the clock on first keeps two clicks on the same button apart in time, since two quick
    // clicks at one spot count as a double click in Windows.
    w16_clock_advance(1000);
    w16_mouse_click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    w16_run_until_idle();
  }
  // Answers the first button that is out of place, or "" when the whole bar matches. Button 3
  // belongs at x = 7 + 25 * 3 = 82 in the small layout and at 55 * 3 = 165 in the large one;
  // widths of 26 and 56 make neighbours overlap by one pixel. Property 42 must be the opposite of
  // large. The text gives position and size alone, so if those look right, property 42 is what
  // differed.
  std::string layout_error(bool large) {
    for (int i = 0; i < 20; ++i) {
      cl::VbxControl& b = main_->vbx(demo::kToolButtons[i]);
      int x = large ? 55 * i : 7 + 25 * i, y = large ? 0 : 2, w = large ? 56 : 26, h = large ? 42 : 25;
      if (b.left() != x || b.top() != y || b.width() != w || b.height() != h || b.get_bool(42) == large)
        return std::string(demo::kToolButtons[i]) + " at " + std::to_string(b.left()) + "," + std::to_string(b.top()) +
               " " + std::to_string(b.width()) + "x" + std::to_string(b.height());
    }
    return "";
  }

  demo::Tw_mdi_main* main_ = nullptr;
};

TEST_F(MainWindowTest, StartUpMakesTheFormsInOrder) {
  EXPECT_EQ(app_->title(), "Varnix");
  EXPECT_EQ(app_->main_form(), main_);
  EXPECT_EQ(main_->caption(), "Varnix 2.5 Demo");
  EXPECT_TRUE(IsZoomed(main_->handle()));
  // An ASSERT, because the next line goes through the pointer.
  ASSERT_NE(main_->about, nullptr);
  EXPECT_FALSE(IsWindowVisible(main_->about->handle()));
  // the five hidden instances, made after the main and About windows
  std::vector<std::string> texts;
  // A form that cannot load shows a message box, as the failed openings below do, so an empty list
  // means start-up raised no such complaint. The first text is printed if there is one.
  for (auto& b : boxes()) texts.push_back(b.text);
  EXPECT_TRUE(texts.empty()) << (texts.empty() ? "" : texts.front());
  // The checks below index up to forms()[6], so a shorter list has to end the test here.
  ASSERT_EQ(app_->forms().size(), 7u);
  EXPECT_EQ(app_->forms()[2]->name(), "Tw_common_dialog");
  EXPECT_EQ(app_->forms()[3]->name(), "Tw_vxTree_demo");
  EXPECT_EQ(app_->forms()[4]->name(), "Tw_frmfx_demo");
  EXPECT_EQ(app_->forms()[5]->name(), "Tw_vxsplit_demo");
  EXPECT_EQ(app_->forms()[6]->name(), "Tw_vxmonth_demo");
  for (size_t i = 2; i < 7; ++i) EXPECT_FALSE(IsWindowVisible(app_->forms()[i]->handle()));
}

TEST_F(MainWindowTest, OpeningADemonstrationMakesAFreshInstanceBesideTheHiddenOne) {
  // Static, because the timer callback is a plain function pointer and its lambda cannot capture
  // locals. Both are set again in the body before use.
  static cl::Form* hidden;
  static cl::Form* opened;
  hidden = app_->forms()[3];
  opened = nullptr;
  const size_t before = app_->forms().size();
  // The timer is set before command(19), which does not return while the demonstration is open;
  // the callback runs from the modal loop. It kills its own timer first so that it runs once,
  // using the id passed in because a timer without a window gets its id from the system.
  SetTimer(0, 0, 10, [](HWND, UINT, UINT id, DWORD) {
    KillTimer(0, id);
    // A newly made form goes to the end of forms(), so the last entry is the demonstration just
    // opened.
    opened = cl::Application::instance()->forms().back();
    EXPECT_TRUE(IsWindowVisible(opened->handle()));
    EXPECT_FALSE(IsWindowVisible(hidden->handle()));
    opened->close();
  });
  command(19);  // Hierarchy Tree Control
  ASSERT_NE(opened, nullptr);
  EXPECT_NE(opened, hidden);
  // The count is back to its old value, so the fresh instance was freed on closing and the hidden
  // one kept.
  EXPECT_EQ(app_->forms().size(), before);
  EXPECT_FALSE(IsWindowVisible(hidden->handle()));
}

TEST_F(MainWindowTest, MenuItemsTakeTheirNumbersInOrder) {
  const char* const items[] = {"File1",
                               "Exit1",
                               "Controls1",
                               "m_tabs_folder",
                               "CalendarControl1",
                               "ClockControl1",
                               "SchedulingBarsandRuler1",
                               "AnimatedPushButttons1",
                               "SliderControl1",
                               "PicturePushButton1",
                               "PageTabControl1",
                               "PictureClipControl1",
                               "StaticTextControl1",
                               "MeterandGaugeControls1",
                               "PictureListBox1",
                               "PopupHelpTips1",
                               "SplitterBarControl1",
                               "HierarchyTreeControl1",
                               "FormEffectsDemo1",
                               "MonthlyDaytimerCalendar1",
                               "CommonDialogueControls1",
                               "GeneralControls1",
                               "DataNavigationandSpinButtons1",
                               "Options1",
                               "Toolbar1",
                               "StatusBar1",
                               "LargeButtons1",
                               "About1",
                               "AboutVarnix1"};
  // Headers use up numbers too: File1 is 2, Exit1 is 3, Controls1 is 4 and the first demonstration
  // is 5. An item added in the middle shifts the later ones, and with them the literal numbers in
  // command() calls and in the status texts.
  int n = 2;
  for (const char* name : items) EXPECT_EQ(main_->menu_item(name).command(), n++) << name;
  EXPECT_TRUE(main_->menu_item("Toolbar1").checked());
  EXPECT_TRUE(main_->menu_item("StatusBar1").checked());
  EXPECT_FALSE(main_->menu_item("LargeButtons1").checked());
  char text[64];
  // Positions count from 0, so 2 is the third title of the menu bar, and 4 in the Controls menu
  // below is the fifth item, number 9.
  GetMenuString(main_->menu(), 2, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "&Options");
  GetMenuString(main_->menu_item("Controls1").popup(), 4, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "Animated Push Butttons");
}

TEST_F(MainWindowTest, StatusTextsByNumberAndNoneForHeadersOrClosing) {
  const std::map<int, const char*> texts = {
      {3, "  Exit Program"},
      {5, "  Tabbed File Folder Control Demo"},
      {6, "  Monthly Calendar Control Demo"},
      {7, "  Clock Control Demo"},
      {8, "  Scheduling Bars and Ruler Control Demo"},
      {9, "  Animated Push Button Control Demo"},
      {10, "  Slider Control Demo"},
      {11, "  Picture Push Button Control Demo"},
      {12, "  Page Tabs Control Demo"},
      {13, "  Picture Clip Control Demo"},
      {14, "  Enhanced Static Text Control Demo"},
      {15, "  Meter and Gauge Control Demo"},
      {16, "  Virtual List Box Control Demo"},
      {17, "  Popup Help Tips Control Demo"},
      {18, "  Splitter Bars and Elastic Control Demo"},
      {19, "  Hierarchy Tree List / Outliner Demo"},
      {20, "  Form Effects Demo"},
      {21, "  Monthly Daytimer Control Demo"},
      {22, "  Common Dialogs Controls Demo"},
      {23, "  Enhanced General Controls Demo"},
      {24, "  Miscellaneous Controls Demo"},
      {26, "  Display / Hide Toolbar"},
      {27, "  Display / Hide Status Bar"},
      {28, "  Enlarge / Shrink Toolbar Buttons"},
      {30, "  About Varnix"}};
  // The range runs past both ends of the map, so the gaps are checked as well as the texts: 4, 25
  // and 29 are headers, 0 is the closing menu, and -1 and 31 to 40 belong to no item.
  for (int n = -1; n <= 40; ++n) {
    auto it = texts.find(n);
    EXPECT_EQ(demo::Tw_mdi_main::status_text(n), it == texts.end() ? "" : it->second) << n;
  }
  // the drop-down headers report their menu handles, never one of the numbers
  for (const char* header : {"File1", "Controls1", "Options1", "About1"}) {
    HMENU h = main_->menu_item(header).popup();
    // The highest item number is 30, so a handle of at least 0x20 (32) cannot be mistaken for one.
    // The narrowing below turns a handle above 0x7FFF negative, which must give no text either.
    EXPECT_GE(h, 0x20) << header;
    EXPECT_EQ(demo::Tw_mdi_main::status_text(static_cast<int16_t>(h)), "") << header;
  }
}

TEST_F(MainWindowTest, HighlightedMenuItemsShowTheirStatusText) {
  cl::VbxControl& line = main_->vbx("vxText1");
  struct Case {
    WPARAM item;
    const char* text;
  };
  // The order matters: both empty cases follow one that set a text, so they show that the line is
  // cleared and not merely left empty.
  const Case cases[] = {{3, "  Exit Program"},
                        {19, "  Hierarchy Tree List / Outliner Demo"},
                        {main_->menu_item("Controls1").popup(), ""},  // a drop-down header
                        {28, "  Enlarge / Shrink Toolbar Buttons"},
                        {0, ""}};  // the menu closes
  for (const Case& k : cases) {
    // In the 16-bit form of this message wParam holds the item number, or the menu handle for a
    // drop-down, and the high word of lParam holds the menu it belongs to.
    SendMessage(main_->handle(), WM_MENUSELECT, k.item, MAKELPARAM(0, main_->menu()));
    EXPECT_EQ(line.caption(), k.text) << k.item;
  }
}

TEST_F(MainWindowTest, ToolBarAndStatusLine) {
  EXPECT_EQ(layout_error(false), "");
  EXPECT_EQ(main_->component("pnl_toolbar").height(), 32);
  EXPECT_EQ(main_->component("pnl_status").height(), 32);
  cl::VbxControl& text = main_->vbx("vxText1");
  EXPECT_EQ(text.left(), 4);
  EXPECT_EQ(text.top(), 4);
  EXPECT_EQ(text.width(), 369);
  EXPECT_EQ(text.caption(), "");
  cl::VbxControl& clock = main_->vbx("vxClock1");
  EXPECT_EQ(std::vector<int>({clock.left(), clock.top(), clock.width(), clock.height()}),
            std::vector<int>({376, 4, 89, 23}));
  // the form effects paint the MDI client: the gradient starts at its top
  HDC dc = GetDC(main_->mdi_client());
  // A COLORREF is laid out as 0x00BBGGRR, so this is full red and green with blue 0xE8, a pale
  // yellow.
  EXPECT_EQ(GetPixel(dc, 1, 1), 0xE8FFFFu);
  ReleaseDC(main_->mdi_client(), dc);
  EXPECT_EQ(main_->vbx("bt_tree").hint(), "Hierarchy Tree List");
  EXPECT_EQ(main_->vbx("bt_color").caption(), "Dialog");
  // the status panel sits at the bottom of the client area
  RECT client, status;
  GetClientRect(main_->handle(), &client);
  GetWindowRect(main_->get<cl::Panel>("pnl_status").handle(), &status);
  // GetWindowRect answers in screen coordinates, so the corner is converted before it is compared
  // with the client area. The panel is 32 high, so its top lies 32 above the bottom edge.
  POINT p{status.left, status.top};
  ScreenToClient(main_->handle(), &p);
  EXPECT_EQ(p.y, client.bottom - 32);
}

TEST_F(MainWindowTest, LargeButtonsTwiceReturnsToTheSmallLayout) {
  command(28);
  EXPECT_TRUE(main_->menu_item("LargeButtons1").checked());
  EXPECT_EQ(layout_error(true), "");
  EXPECT_EQ(main_->component("pnl_toolbar").height(), 43);
  // The same command toggles back. Checking each button again shows that the switch sets positions
  // outright instead of adding offsets to the current ones.
  command(28);
  EXPECT_EQ(layout_error(false), "");
  EXPECT_EQ(main_->component("pnl_toolbar").height(), 32);
}

TEST_F(MainWindowTest, HiddenToolBarStillSwitchesItsLayout) {
  command(26);
  EXPECT_FALSE(main_->menu_item("Toolbar1").checked());
  EXPECT_FALSE(IsWindowVisible(main_->get<cl::Panel>("pnl_toolbar").handle()));
  // Switching the layout resizes the bar and its buttons but must not bring a hidden bar back into
  // view.
  command(28);
  EXPECT_FALSE(IsWindowVisible(main_->get<cl::Panel>("pnl_toolbar").handle()));
  EXPECT_EQ(main_->component("pnl_toolbar").height(), 43);
  EXPECT_EQ(layout_error(true), "");
  command(27);
  EXPECT_FALSE(IsWindowVisible(main_->get<cl::Panel>("pnl_status").handle()));
  // The second 26 and 27 undo the first pair, so both panels end visible again with the large
  // layout still chosen.
  command(26);
  command(27);
  EXPECT_TRUE(IsWindowVisible(main_->get<cl::Panel>("pnl_toolbar").handle()));
  EXPECT_TRUE(IsWindowVisible(main_->get<cl::Panel>("pnl_status").handle()));
}

TEST_F(MainWindowTest, ExitAsksAndNoKeepsTheProgram) {
  w16_msgbox_clear();
  // The answer is queued before the command because the box appears, and is answered, inside the
  // SendMessage call.
  w16_msgbox_queue_answer(IDNO);
  command(3);
  auto b = boxes();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_STREQ(b[0].text, "Do you really want to exit this program");
  EXPECT_STREQ(b[0].caption, "Exit Varnix Demo");
  EXPECT_EQ(b[0].style, static_cast<UINT>(MB_ICONQUESTION | MB_YESNO));
  EXPECT_FALSE(main_->closed());
  // The same question answered with Yes must close the window, so the No above left the program
  // able to ask again.
  w16_msgbox_queue_answer(IDYES);
  command(3);
  EXPECT_TRUE(main_->closed());
}

TEST_F(MainWindowTest, TheCloseBoxEndsWithoutAsking) {
  w16_msgbox_clear();
  // WM_CLOSE goes to the window itself and not through menu command 3, which is where the question
  // is asked.
  SendMessage(main_->handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(main_->closed());
  EXPECT_EQ(w16_msgbox_count(), 0);
}

TEST_F(MainWindowTest, AboutTwiceIsTheSameWindowClosedByOkOrItsCloseBox) {
  demo::Tw_about* about = main_->about;
  SetTimer(0, 0, 10, [](HWND, UINT, UINT id, DWORD) {
    KillTimer(0, id);
    auto* m = static_cast<demo::Tw_mdi_main*>(cl::Application::instance()->main_form());
    // The 16-bit WM_COMMAND packs the button's handle in the low word of lParam and the
    // notification in the high word. The id is 0 here, so the button is identified by its handle.
    SendMessage(m->about->handle(), WM_COMMAND, 0,
                MAKELPARAM(m->about->get<cl::Button>("Button1").handle(), BN_CLICKED));
  });
  command(30);
  EXPECT_FALSE(IsWindowVisible(about->handle()));
  EXPECT_TRUE(IsWindowEnabled(main_->handle()));
  SetTimer(0, 0, 10, [](HWND, UINT, UINT id, DWORD) {
    KillTimer(0, id);
    auto* m = static_cast<demo::Tw_mdi_main*>(cl::Application::instance()->main_form());
    // Posted, not sent, so the close is handled by the modal loop after this callback has
    // returned.
    PostMessage(m->about->handle(), WM_CLOSE, 0, 0);
  });
  command(30);
  // Closing hides the About window and does not free it, so the pointer taken before the first
  // opening is still the one in use.
  EXPECT_EQ(main_->about, about);
  EXPECT_FALSE(IsWindowVisible(about->handle()));
  RECT r;
  GetClientRect(about->handle(), &r);
  EXPECT_EQ(r.right, 371);
  EXPECT_EQ(r.bottom, 217);
}

TEST_F(MainWindowTest, AModalDemonstrationDisablesTheMainWindowAndIsFreedAfter) {
  // Static for the captureless timer callback, which notes the state while the demonstration is
  // open so that it can be checked afterwards.
  static bool enabled_inside;
  static size_t forms_inside;
  SetTimer(0, 0, 10, [](HWND, UINT, UINT id, DWORD) {
    KillTimer(0, id);
    cl::Application* app = cl::Application::instance();
    enabled_inside = IsWindowEnabled(app->main_form()->handle());
    forms_inside = app->forms().size();
    cl::Form* fold = app->forms().back();
    // Button1 closes the demonstration; without this click click_button() below would not return.
    fold->get<cl::Button>("Button1").click();
  });
  size_t before = app_->forms().size();
  click_button("bt_fold");
  EXPECT_FALSE(enabled_inside);
  EXPECT_EQ(forms_inside, before + 1);
  EXPECT_EQ(app_->forms().size(), before) << "the demonstration is freed when it closes";
  EXPECT_TRUE(IsWindowEnabled(main_->handle()));
}

TEST_F(MainWindowTest, AFailedOpeningPutsTheArrowBack) {
  HCURSOR arrow = LoadCursor(0, IDC_ARROW);
  HINSTANCE inst = app_->resources();
  app_->set_resources(0);  // no descriptions: the slider form cannot load
  // The second round shows that one failure leaves nothing behind that changes the next attempt.
  for (int round = 0; round < 2; ++round) {
    w16_msgbox_clear();
    click_button("bt_slide");  // "Could not load", no hourglass left behind
    ASSERT_EQ(w16_msgbox_count(), 1);
    // The cursor the host shows and the one the class library remembers are checked separately,
    // since one could be restored without the other.
    EXPECT_EQ(w16_current_cursor(), arrow);
    EXPECT_EQ(app_->cursor(), cl::Cursor::Default);
  }
  app_->set_resources(inst);
}

TEST_F(MainWindowTest, OneScheduleWindowAtATime) {
  // the schedule form: one child, shown maximised
  click_button("bt_sched");
  EXPECT_TRUE(main_->sched_open());
  size_t forms = app_->forms().size();
  // Number 8 is the menu item for the same demonstration as the button. With the window open it
  // must add no form.
  command(8);
  EXPECT_EQ(app_->forms().size(), forms);
  cl::Form* sched = app_->forms().back();
  EXPECT_EQ(sched->style(), cl::Form::Style::MdiChild);
  EXPECT_TRUE(IsWindowVisible(sched->handle()));
  EXPECT_TRUE(IsZoomed(sched->handle()));
  EXPECT_EQ(GetParent(sched->handle()), main_->mdi_client());
  // a modal demonstration can still open on top of it
  SetTimer(0, 0, 10, [](HWND, UINT, UINT id, DWORD) {
    KillTimer(0, id);
    // The last form is the modal demonstration opened over the schedule window, so the schedule
    // window itself stays open.
    cl::Application::instance()->forms().back()->close();
  });
  command(5);
  EXPECT_EQ(app_->forms().size(), forms);
  // once the window has closed (its unit frees it and says so), the button opens a new one
  main_->sched_closed();
  // The test plays the part of the form's unit: it reports the closing, then frees the form. The
  // pointer sched is dangling from here on and is not used again.
  app_->free_form(sched);
  click_button("bt_sched");
  EXPECT_TRUE(main_->sched_open());
  EXPECT_EQ(app_->forms().size(), forms);
  EXPECT_EQ(app_->forms().back()->style(), cl::Form::Style::MdiChild);
}

TEST_F(MainWindowTest, AFailedScheduleOpeningLeavesSchedOpenFalse) {
  HINSTANCE inst = app_->resources();
  app_->set_resources(0);  // no descriptions: the schedule form cannot load
  for (int round = 0; round < 2; ++round) {
    w16_msgbox_clear();
    click_button("bt_sched");
    ASSERT_EQ(w16_msgbox_count(), 1) << "round " << round;
    W16MSGBOXRECORD r;
    w16_msgbox_record(0, &r);
    EXPECT_STREQ(r.text, "Could not load 'Tw_vxsched_demo'");
    // If a failed load left this set, the one-at-a-time rule would turn down later openings; the
    // click after the resources return proves that it does not.
    EXPECT_FALSE(main_->sched_open());
    EXPECT_EQ(w16_current_cursor(), LoadCursor(0, IDC_ARROW));
  }
  app_->set_resources(inst);
  click_button("bt_sched");
  EXPECT_TRUE(main_->sched_open());
}

// Every label of every demonstration lies inside the window that holds it:
// a label that takes its text's size must not run past its form's edge.
TEST_F(MainWindowTest, EveryLabelFitsInsideItsParent) {
  // Misfits are gathered and checked once at the end, so a single run names all of them.
  std::vector<std::string> outside;
  for (const char* cls : demo::kToolForms) {
    std::unique_ptr<cl::Form> f = demo::create_demo_form(cls, *app_, main_);
    f->show();
    w16_run_until_idle();
    RECT client;
    GetClientRect(f->handle(), &client);
    // A work list of containers still to visit. It begins with the form, and each windowed child
    // is added, so labels inside nested panels are reached too. The raw pointers hold while f owns
    // the form.
    std::vector<const cl::WinControl*> parents{f.get()};
    while (!parents.empty()) {
      const cl::WinControl* p = parents.back();
      parents.pop_back();
      // A label's position is relative to its parent. The form is measured by its client area, a
      // nested container by its own size. In a parent 371 wide, a label at left 300 with width 80
      // ends at 380 and is reported.
      const int width = p == f.get() ? client.right : p->width();
      const int height = p == f.get() ? client.bottom : p->height();
      for (const cl::Component* c : p->children()) {
        if (auto* w = dynamic_cast<const cl::WinControl*>(c)) parents.push_back(w);
        if (dynamic_cast<const cl::Label*>(c) && (c->left() < 0 || c->left() + c->width() > width || c->top() < 0 ||
                                                  c->top() + c->height() > height))
          outside.push_back(std::string(cls) + " " + c->name());
      }
    }
    // Tells the main window that the schedule form is finished with, before f frees it at the end
    // of this pass.
    if (f->style() == cl::Form::Style::MdiChild) main_->sched_closed();
  }
  EXPECT_TRUE(outside.empty()) << ::testing::PrintToString(outside);
}

}  // namespace
