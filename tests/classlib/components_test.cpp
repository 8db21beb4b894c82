// The standard components' rules, text to integer, and forms: modal showing,
// closing, freeing after an error.
#include "fixture.h"

namespace cltest {

using ComponentTest = ClassLibTest;

// Checks both ends of the 16-bit range and one step past each: 32767 passes and 32768 is refused.
// Overflow, an empty text, a lone sign, blanks and hex give the same message, which quotes the
// text as passed.
TEST(TextToInteger, SignAndDigitsWithin16Bits) {
  struct Case {
    const char* text;
    int value;  // or the error when ok is false
    bool ok;
  };
  const Case cases[] = {{"0", 0, true},      {"-32768", -32768, true}, {"32767", 32767, true}, {"+12", 12, true},
                        {"007", 7, true},    {"32768", 0, false},      {"-32769", 0, false},   {"70000", 0, false},
                        {"99999999999", 0, false}, {"", 0, false},     {"-", 0, false},        {"abc", 0, false},
                        {"12a", 0, false},   {" 1", 0, false},        {"1 ", 0, false},       {"0x10", 0, false}};
  for (const Case& k : cases) {
    if (k.ok) {
      EXPECT_EQ(cl::to_int(k.text), k.value) << k.text;
      continue;
    }
    try {
      cl::to_int(k.text);
      // Reached when to_int returns instead of throwing; without it a wrongly accepted text would
      // go unnoticed.
      ADD_FAILURE() << "accepted " << k.text;
    } catch (const cl::Error& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(k.text) + "' is not a valid integer value");
    }
  }
}

TEST_F(ComponentTest, CheckedRunsClickOnChangeAndRadiosAreExclusivePerParent) {
  cl::Form* f = load(
      "form F\n  ClientWidth = 300\n  ClientHeight = 150\n"
      "  checkbox C 1 1 80 20\n    OnClick = C\n  end\n"
      "  groupbox G1 1 30 100 80\n"
      "    radiobutton A 5 15 80 20\n      OnClick = A\n    end\n"
      "    radiobutton B 5 40 80 20\n      Checked = 1\n      OnClick = B\n    end\n"
      "  end\n"
      "  groupbox G2 110 30 100 80\n"
      "    radiobutton X 5 15 80 20\n      Checked = 1\n      OnClick = X\n    end\n"
      "  end\n"
      "end\n",
      {{"C", note("C")}, {"A", note("A")}, {"B", note("B")}, {"X", note("X")}});
  auto& c = f->get<cl::CheckBox>("C");
  c.set_checked(false);  // no change
  c.set_checked(true);
  c.set_checked(true);
  // The box starts unchecked, so of the three writes above just the first set_checked(true) is a
  // change and logs.
  EXPECT_EQ(log_, std::vector<std::string>{"C"});
  // Asks the window itself, so a component that changed its own flag alone would fail.
  EXPECT_EQ(SendMessage(c.handle(), BM_GETCHECK, 0, 0), 1);
  log_.clear();
  f->get<cl::RadioButton>("A").set_checked(true);
  EXPECT_EQ(log_, std::vector<std::string>{"A"});  // B is cleared without a click
  EXPECT_FALSE(f->get<cl::RadioButton>("B").checked());
  EXPECT_TRUE(f->get<cl::RadioButton>("X").checked()) << "another parent's radio button";
  // a user's click on a checked radio button changes nothing
  log_.clear();
  f->show();
  click(f->get<cl::RadioButton>("A"), 5, 5);
  EXPECT_TRUE(log_.empty());
  // C is still checked from the program's writes, so one click clears it and runs OnClick once.
  click(f->get<cl::CheckBox>("C"), 5, 5);
  EXPECT_FALSE(c.checked());
  EXPECT_EQ(log_, std::vector<std::string>{"C"});
}

TEST_F(ComponentTest, ScrollBarPositionIsClampedAndChangesOnlyOnAChange) {
  cl::Form* f = load("form F\n  scrollbar S 1 1 100 16\n    Min = 1\n    Max = 11\n    Position = 1\n    OnChange = S\n  end\nend\n",
                     {{"S", note("S")}});
  auto& s = f->get<cl::ScrollBar>("S");
  struct Case {
    int write, position;
    size_t changes;
  };
  // The last number is a running total, as log_ is not cleared between cases. A value is clamped
  // first and then compared: 50 becomes 11 and is the second change, so the 11 after it adds
  // nothing; -4 becomes 1 for the third, and 0, clamped to 1 as well, leaves the total at three.
  const Case cases[] = {{1, 1, 0}, {7, 7, 1}, {50, 11, 2}, {11, 11, 2}, {-4, 1, 3}, {0, 1, 3}};
  for (const Case& k : cases) {
    s.set_position(k.write);
    EXPECT_EQ(s.position(), k.position) << k.write;
    EXPECT_EQ(GetScrollPos(s.handle(), SB_CTL), k.position);
    EXPECT_EQ(log_.size(), k.changes) << k.write;
  }
}

TEST_F(ComponentTest, ListsEditsAndSpinEdit) {
  cl::Form* f = load(
      "form F\n  ClientWidth = 300\n  ClientHeight = 150\n"
      "  combobox Cb 1 1 100 20\n    OnChange = Cb\n  end\n"
      "  edit E 1 30 100 20\n    Text = \"start\"\n    OnChange = E\n  end\n"
      "  listbox L 1 60 100 60\n    ItemHeight = 14\n  end\n"
      "  spinedit Sp 120 1 50 22\n    MinValue = 1\n    MaxValue = 15\n    Value = 1\n    OnChange = Sp\n  end\n"
      "end\n",
      {{"Cb", note("Cb")}, {"E", note("E")}, {"Sp", note("Sp")}});
  auto& cb = f->get<cl::ComboBox>("Cb");
  cb.add("0 - Top");
  cb.add("1 - Bottom");
  cb.set_item_index(1);  // set by the program: no Change
  EXPECT_EQ(cb.item_index(), 1);
  EXPECT_TRUE(log_.empty());
  // The id in wParam is 0, so the form has to find the combo box by the window handle in lParam.
  SendMessage(f->handle(), WM_COMMAND, 0, MAKELPARAM(cb.handle(), CBN_SELCHANGE));  // the user's choice
  EXPECT_EQ(log_, std::vector<std::string>{"Cb"});
  auto& e = f->get<cl::Edit>("E");
  EXPECT_EQ(e.text(), "start");
  log_.clear();
  // Unlike set_item_index on the combo box, set_text from the program does run OnChange.
  e.set_text("next");
  EXPECT_EQ(e.text(), "next");
  EXPECT_EQ(log_, std::vector<std::string>{"E"});
  auto& l = f->get<cl::ListBox>("L");
  l.add("one");
  l.add("two");
  EXPECT_EQ(l.count(), 2);
  EXPECT_EQ(l.item(1), "two");
  l.clear();
  EXPECT_EQ(l.count(), 0);
  auto& sp = f->get<cl::SpinEdit>("Sp");
  log_.clear();
  sp.set_value(20);
  EXPECT_EQ(sp.value(), 15);
  f->show();
  click(sp, sp.width() - 4, 3);  // the upper arrow, already at the top
  EXPECT_EQ(sp.value(), 15);
  click(sp, sp.width() - 4, sp.height() - 3);
  EXPECT_EQ(sp.value(), 14);
  // Three actions give two entries: the write of 20 moves 1 to 15, the upper arrow changes
  // nothing, and the lower one moves 15 to 14.
  EXPECT_EQ(log_, (std::vector<std::string>{"Sp", "Sp"}));
}

TEST_F(ComponentTest, EditsAndListsAreSunkenUnlessFlat) {
  struct Case {
    const char* form_flat;
    const char* edit_flat;  // nullptr: as the form
    bool sunken;
  };
  // The edit's own Flat wins over the form's in both directions; without one the form's applies.
  const Case cases[] = {{"0", nullptr, true}, {"1", nullptr, false}, {"0", "1", false}, {"1", "0", true}};
  for (const Case& k : cases) {
    std::string text = std::string("form F\n  ClientWidth = 200\n  ClientHeight = 100\n  Color = white\n  Flat = ") +
                       k.form_flat + "\n  edit E 20 20 100 22\n" +
                       (k.edit_flat ? std::string("    Flat = ") + k.edit_flat + "\n" : std::string()) + "  end\nend\n";
    cl::Form* f = load(text);
    f->show();
    pump();
    HDC dc = GetDC(f->handle());
    // The edit covers 20 to 119 across and 20 to 41 down, so 19,19 and 120,42 lie just outside its
    // corners, where the edge shows on the form. Only the upper left tells sunken from flat: the
    // lower right is white in both cases.
    EXPECT_EQ(GetPixel(dc, 19, 19), k.sunken ? 0x808080u : 0xFFFFFFu) << text;
    EXPECT_EQ(GetPixel(dc, 120, 42), 0xFFFFFFu);
    ReleaseDC(f->handle(), dc);
    // The fixture keeps each form until TearDown, so this one is hidden lest it cover the next
    // case's form.
    ShowWindow(f->handle(), SW_HIDE);
  }
}

// show_modal returns only when the dialog ends, so the test acts from timers that fire inside its
// message loop. The 5 ms timer samples the main form before the 10 ms one closes the dialog.
TEST_F(ComponentTest, ModalShowingDisablesTheOtherFormsUntilTheCloseBox) {
  cl::Form* main = load("form Main\n  ClientWidth = 200\n  ClientHeight = 100\nend\n");
  app_->set_title("Test");
  main->show();
  cl::Form* dialog = load("form D\n  Border = dialog\n  ClientWidth = 100\n  ClientHeight = 50\n  Position = center\n"
                          "  button Ok 10 10 60 25\n    Caption = \"OK\"\n    ModalResult = 1\n  end\nend\n");
  // Starts as true so that a probe that did not run fails the check below.
  bool main_enabled = true;
  // the user closes the dialog with its close box while it runs modally
  SetTimer(0, 0, 10, [](HWND, UINT, UINT id, DWORD) {
    KillTimer(0, id);
    PostMessage(GetActiveWindow(), WM_CLOSE, 0, 0);
  });
  struct Probe {
    cl::Form* main;
    bool* enabled;
  };
  // The timer callback captures nothing, so the form and the address of the result reach it
  // through a static, filled by assignment because a static's initializer runs just once.
  static Probe probe;
  probe = {main, &main_enabled};
  SetTimer(0, 0, 5, [](HWND, UINT, UINT id, DWORD) {
    KillTimer(0, id);
    *probe.enabled = IsWindowEnabled(probe.main->handle());
  });
  EXPECT_EQ(dialog->show_modal(), 2);
  EXPECT_FALSE(main_enabled);
  EXPECT_TRUE(IsWindowEnabled(main->handle()));
  EXPECT_FALSE(IsWindowVisible(dialog->handle()));
  // a button with a modal result ends the loop with it; the form stays for the next showing
  SetTimer(0, 0, 20, [](HWND, UINT, UINT id, DWORD) {
    KillTimer(0, id);
    // The dialog was loaded after the main form, so it is the last in the list.
    cl::Form* d = static_cast<cl::Form*>(cl::Application::instance()->forms().back());
    d->get<cl::Button>("Ok").click();
  });
  EXPECT_EQ(dialog->show_modal(), 1);
}

TEST_F(ComponentTest, AnErrorInAHandlerShowsAndTheModalLoopGoesOn) {
  static std::vector<std::string>* log;
  log = &log_;
  // Made here rather than with load(), which would hand the form to forms_; this test has to free
  // it itself.
  auto dialog = std::make_unique<cl::Form>(*app_);
  dialog->bind("Boom", [](cl::EventArgs&) {
    log->push_back("boom");
    throw cl::Error("it broke");
  });
  dialog->load_text("form D\n  button B 1 1 50 20\n    OnClick = Boom\n  end\nend\n");
  SetTimer(0, 0, 10, [](HWND, UINT, UINT id, DWORD) {
    KillTimer(0, id);
    cl::Form* d = cl::Application::instance()->forms().back();
    // SendMessage returns after the handler has thrown, so the "after" entry shows that the error
    // was caught on the way and did not unwind into this callback.
    SendMessage(d->handle(), WM_COMMAND, 0, MAKELPARAM(d->get<cl::Button>("B").handle(), BN_CLICKED));
    log->push_back("after");
    d->close();
  });
  // Kept for comparing addresses only; the form is gone by the time it is used.
  cl::Form* raw = dialog.get();
  {
    std::unique_ptr<cl::Form> owned = std::move(dialog);
    EXPECT_EQ(owned->show_modal(), 2);
  }  // freed after the modal loop
  EXPECT_EQ(log_, (std::vector<std::string>{"boom", "after"}));
  EXPECT_EQ(boxes(), std::vector<std::string>{"it broke"});
  for (cl::Form* f : app_->forms()) EXPECT_NE(f, raw);
}

TEST_F(ComponentTest, ACloseHandlerThatFreesTheForm) {
  app_->create_form<cl::Form>()->load_text("form Main\nend\n");  // the first form is the main window
  // create_form leaves the form out of the fixture's forms_, so freeing it on close does not clash
  // with a second owner.
  cl::Form* f = app_->create_form<cl::Form>();
  f->bind("Close", [](cl::EventArgs& a) { a.free_on_close = true; });
  f->load_text("form F\n  OnClose = Close\nend\n");
  f->show();
  SendMessage(f->handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(app_->forms().size(), 2u);  // still there until the message is done
  pump();
  EXPECT_EQ(app_->forms().size(), 1u);
}

TEST_F(ComponentTest, TheScreenCursorOverEveryWindow) {
  cl::Form* f = load("form F\n  ClientWidth = 200\n  ClientHeight = 100\n  button B 10 10 80 25\n  end\n"
                     "  vbx P 100 10 60 30 VXPUSH.VBX vxPUSH\n  end\nend\n");
  f->show();
  pump();
  HCURSOR wait = LoadCursor(0, IDC_WAIT), arrow = LoadCursor(0, IDC_ARROW);
  app_->set_cursor(cl::Cursor::HourGlass);
  for (POINT p : {screen(*f, 150, 80), screen(f->get<cl::Button>("B"), 5, 5), screen(f->vbx("P"), 5, 5)}) {
    // Puts the arrow back before each move, so the hourglass must come from the window under the
    // pointer and not from the step before.
    SetCursor(arrow);
    w16_mouse_move(p.x, p.y);
    pump();
    EXPECT_EQ(w16_current_cursor(), wait);
  }
  app_->set_cursor(cl::Cursor::Default);
  // The arrow is back without another mouse move.
  EXPECT_EQ(w16_current_cursor(), arrow);
}

}  // namespace cltest
