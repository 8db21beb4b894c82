// The class library's drag and drop, hints, and focus with its enter and exit events.
#include "fixture.h"

namespace cltest {

using InputTest = ClassLibTest;

namespace {
// Inner's bounds count from Target's corner, which puts it at 110,30 on the form. Target and Text
// share their handlers, so the sender's name tells them apart in the events.
const char* kDrag =
    "form F\n"
    "  ClientWidth = 300\n  ClientHeight = 200\n  Left = 0\n  Top = 0\n  Position = designed\n  Border = dialog\n"
    "  image Pic 10 10 8 8\n    Picture = PIC\n    DragMode = automatic\n  end\n"
    "  panel Target 100 20 120 100\n    OnDragOver = Over\n    OnDragDrop = Drop\n"
    "    label Inner 10 10 40 20\n      Caption = \"in\"\n      OnDragOver = InnerOver\n    end\n"
    "  end\n"
    "  vbx Text 100 140 100 30 VXTEXT.VBX vxTEXT\n    OnDragOver = Over\n    OnDragDrop = Drop\n  end\n"
    "end\n";
}  // namespace

TEST_F(InputTest, DragStatesAndPointsInTheTargetsClientPixels) {
  std::vector<std::string> events;
  bool accept = true;
  auto over = [&](cl::EventArgs& a) {
    events.push_back(a.sender->name() + " over " + std::to_string(static_cast<int>(a.state)) + " " +
                     std::to_string(a.x) + "," + std::to_string(a.y) + " from " + a.source->name());
    // Read through a reference at each call, so the second half of the test can turn acceptance
    // off without loading another form.
    a.accept = accept;
  };
  auto drop = [&](cl::EventArgs& a) {
    events.push_back(a.sender->name() + " drop " + std::to_string(a.x) + "," + std::to_string(a.y));
  };
  cl::Form* f = load(kDrag, {{"Over", over}, {"Drop", drop}, {"InnerOver", over}});
  f->show();
  pump();
  auto at = [&](int x, int y) { return screen(*f, x, y); };
  POINT p = at(12, 12);
  w16_mouse_down(p.x, p.y);
  pump();
  // Stops the test if no drag began, as the source is dereferenced next.
  ASSERT_TRUE(app_->dragging());
  EXPECT_EQ(app_->drag_source()->name(), "Pic");
  struct Move {
    int x, y;
  };
  // Points are in the form's pixels, the events in the target's: 105,30 less Target's corner
  // 100,20 gives 5,10. 150,60 is just past Inner, so Inner gets a leave at 40,30 and Target a new
  // enter at 50,40. At 250,190 Target gets a leave outside its own bounds, 150,170, and the bare
  // form logs nothing.
  for (Move m : {Move{105, 30}, Move{107, 33}, Move{115, 35}, Move{150, 60}, Move{250, 190}, Move{150, 150}}) {
    p = at(m.x, m.y);
    w16_mouse_move(p.x, p.y);
    pump();
  }
  // The release is at a new point, so Text gets a move to 60,15 first and then the drop there.
  p = at(160, 155);
  w16_mouse_up(p.x, p.y);
  pump();
  EXPECT_FALSE(app_->dragging());
  const std::vector<std::string> want = {
      "Target over 0 5,10 from Pic",  // enter
      "Target over 2 7,13 from Pic",  // move
      "Target over 1 15,15 from Pic", // leave: the label inside takes over
      "Inner over 0 5,5 from Pic",
      "Inner over 1 40,30 from Pic",
      "Target over 0 50,40 from Pic",
      "Target over 1 150,170 from Pic",  // out to the form
      "Text over 0 50,10 from Pic",
      "Text over 2 60,15 from Pic",
      "Text drop 60,15",
  };
  EXPECT_EQ(events, want);
  // a target that does not accept gets no drop
  events.clear();
  accept = false;
  p = at(12, 12);
  // Keeps the second press from counting as a double click with the first.
  w16_clock_advance(1000);
  w16_mouse_down(p.x, p.y);
  p = at(150, 150);
  w16_mouse_move(p.x, p.y);
  w16_mouse_up(p.x, p.y);
  pump();
  // With no events at all the loop below would pass without a drag having taken place.
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "Text over 0 50,10 from Pic");
  for (const std::string& e : events) EXPECT_EQ(e.find("drop"), std::string::npos) << e;
}

// Src has a handler for its own press that would write to log_, so an empty log after the press
// shows that the drag took it. The panels then show the cursor for an accepting and a refusing
// target.
TEST_F(InputTest, AControlAsSourceAndTheDragCursors) {
  cl::Form* f = load(
      "form F\n  ClientWidth = 300\n  ClientHeight = 200\n  Border = dialog\n"
      "  vbx Src 10 10 60 30 VXTEXT.VBX vxTEXT\n    DragMode = automatic\n    Event 7 = SrcDown\n  end\n"
      "  panel Yes 100 10 80 80\n    OnDragOver = Yes\n    OnDragDrop = Drop\n  end\n"
      "  panel No 200 10 80 80\n    OnDragOver = No\n  end\n"
      "end\n",
      {{"SrcDown", note("control pressed")},
       {"Yes", [](cl::EventArgs& a) { a.accept = true; }},
       {"No", [](cl::EventArgs& a) { a.accept = false; }},
       {"Drop", [&](cl::EventArgs& a) { log_.push_back("dropped " + a.source->name()); }}});
  f->show();
  pump();
  HCURSOR drag = LoadCursor(app_->resources(), "DRAG"), nodrop = LoadCursor(app_->resources(), "NODROP");
  // A cursor that failed to load would be 0 and make the comparisons below worthless.
  ASSERT_NE(drag, 0);
  POINT p = screen(*f, 20, 20);
  w16_mouse_down(p.x, p.y);
  pump();
  EXPECT_TRUE(app_->dragging());
  EXPECT_TRUE(log_.empty()) << "the press never reaches the control";
  struct Step {
    int x, y;
    HCURSOR cursor;
  };
  // 40,20 is still over Src, which has no OnDragOver and so counts as refusing, just like the
  // panel No. The last step goes back to Yes so that the release ends in a drop.
  for (Step s : {Step{40, 20, nodrop}, Step{120, 30, drag}, Step{220, 30, nodrop}, Step{130, 40, drag}}) {
    p = screen(*f, s.x, s.y);
    w16_mouse_move(p.x, p.y);
    pump();
    EXPECT_EQ(w16_current_cursor(), s.cursor) << s.x;
  }
  w16_mouse_up(p.x, p.y);
  pump();
  EXPECT_EQ(log_, std::vector<std::string>{"dropped Src"});
  EXPECT_EQ(w16_current_cursor(), LoadCursor(0, IDC_ARROW));
}

TEST_F(InputTest, TheFormsMouseMoveIsForItsOwnArea) {
  std::vector<std::string> moves;
  cl::Form* f = load("form F\n  ClientWidth = 200\n  ClientHeight = 100\n  OnMouseMove = Move\n"
                     "  button B 10 10 80 25\n  end\n  label L 10 60 50 20\n    Caption = \"l\"\n  end\nend\n",
                     {{"Move", [&](cl::EventArgs& a) { moves.push_back(std::to_string(a.x) + "," + std::to_string(a.y)); }}});
  f->show();
  pump();
  // 20,20 lies on the button and 11,63 on the label, so neither may reach the form's handler; the
  // first and last points are bare form.
  for (POINT c : {POINT{150, 50}, POINT{20, 20}, POINT{11, 63}, POINT{160, 80}}) {
    POINT p = screen(*f, c.x, c.y);
    w16_mouse_move(p.x, p.y);
    pump();
  }
  EXPECT_EQ(moves, (std::vector<std::string>{"150,50", "160,80"}));
}

TEST_F(InputTest, HintsShowWhenThePointerRests) {
  cl::Form* f = load(
      "form F\n  ShowHint = 1\n  ClientWidth = 300\n  ClientHeight = 200\n"
      "  button B 10 10 80 25\n    Hint = \"Press me\"\n  end\n"
      "  label L 10 60 80 20\n    Caption = \"x\"\n    Hint = \"A label\"\n  end\n"
      "  vbx P 150 10 60 30 VXPUSH.VBX vxPUSH\n    Hint = \"A control\"\n  end\n"
      "  edit E 10 100 80 20\n  end\n"
      "end\n");
  // This form leaves ShowHint out, so its button's Hint must stay unseen. It is shown only for the
  // last check.
  cl::Form* quiet = load(
      "form Q\n  Position = designed\n  Left = 330\n  Top = 250\n  button B 10 10 80 25\n    Hint = \"never\"\n  end\nend\n");
  f->show();
  pump();
  struct Case {
    cl::WinControl* window;
    int x, y;
    const char* hint;  // nullptr: none
  };
  // The label's point is given in the form's pixels, with the form as the window; the others count
  // from their own corner.
  const Case cases[] = {{&f->get<cl::Button>("B"), 5, 5, "Press me"},
                        {f, 15, 65, "A label"},
                        {&f->vbx("P"), 5, 5, "A control"},
                        {&f->get<cl::Edit>("E"), 5, 5, nullptr}};
  for (const Case& k : cases) {
    POINT p = screen(*k.window, k.x, k.y);
    w16_mouse_move(p.x, p.y);
    pump();
    // From the second case on this also checks that the hint of the control before went away as
    // soon as the pointer moved on.
    EXPECT_FALSE(IsWindowVisible(app_->hint_window())) << "at once";
    w16_advance_time(600);
    if (k.hint) {
      EXPECT_TRUE(IsWindowVisible(app_->hint_window())) << k.hint;
      EXPECT_EQ(app_->hint_text(), k.hint);
    } else {
      EXPECT_FALSE(IsWindowVisible(app_->hint_window()));
    }
  }
  // a hint goes after a while, a key or a press, and comes back only after the pointer left
  POINT b = screen(f->get<cl::Button>("B"), 5, 5);
  w16_mouse_move(b.x, b.y);
  w16_advance_time(600);
  ASSERT_TRUE(IsWindowVisible(app_->hint_window()));
  // The pointer has not moved, so time alone takes the hint down.
  w16_advance_time(2600);
  EXPECT_FALSE(IsWindowVisible(app_->hint_window()));
  // One pixel further is still the same button, so resting again does not bring the hint back.
  w16_mouse_move(b.x + 1, b.y);
  w16_advance_time(600);
  EXPECT_FALSE(IsWindowVisible(app_->hint_window()));
  POINT l = screen(*f, 15, 65);
  w16_mouse_move(l.x, l.y);
  w16_advance_time(600);
  // Needed before the key press: if no hint were up, the check after it would pass for nothing.
  ASSERT_TRUE(IsWindowVisible(app_->hint_window()));
  w16_key_press(VK_SHIFT);
  pump();
  EXPECT_FALSE(IsWindowVisible(app_->hint_window()));
  quiet->show();
  POINT p = screen(quiet->get<cl::Button>("B"), 5, 5);
  w16_mouse_move(p.x, p.y);
  w16_advance_time(600);
  EXPECT_FALSE(IsWindowVisible(app_->hint_window())) << "a form that shows no hints";
}

// The description's order A, P, B, C is the tab order. Focus passes from an edit to a VBX control
// and on to another edit, so both kinds must report enter and exit and both must let Tab through.
TEST_F(InputTest, EnterAndExitAsTheFocusMovesAndTabOrder) {
  cl::Form* f = load(
      "form F\n  ClientWidth = 300\n  ClientHeight = 200\n"
      "  edit A 10 10 80 20\n    TabStop = 1\n    OnEnter = In\n    OnExit = Out\n  end\n"
      "  vbx P 150 10 60 30 VXPUSH.VBX vxPUSH\n    TabStop = 1\n    OnEnter = In\n    OnExit = Out\n  end\n"
      "  edit B 10 40 80 20\n    TabStop = 0\n  end\n"
      "  edit C 10 70 80 20\n    TabStop = 1\n    OnEnter = In\n    OnExit = Out\n  end\n"
      "end\n",
      {{"In", [&](cl::EventArgs& a) { log_.push_back("enter " + a.sender->name()); }},
       {"Out", [&](cl::EventArgs& a) { log_.push_back("exit " + a.sender->name()); }}});
  f->show();
  pump();
  f->get<cl::Edit>("A").set_focus();
  w16_key_press(VK_TAB);
  pump();
  w16_key_press(VK_TAB);  // B is no tab stop
  pump();
  // Shift is held down around the Tab, which turns the direction and takes the focus from C back
  // over B to P.
  w16_key_down(VK_SHIFT, 0, 0);
  w16_key_press(VK_TAB);
  w16_key_up(VK_SHIFT, 0);
  pump();
  // Each exit comes before the next enter. B has no handlers, but a stop there would still show,
  // as "enter C" would be missing after the second Tab. The list ends without an exit because P
  // keeps the focus.
  const std::vector<std::string> want = {"enter A", "exit A", "enter P", "exit P", "enter C", "exit C", "enter P"};
  EXPECT_EQ(log_, want);
  EXPECT_TRUE(f->vbx("P").focused());
  EXPECT_EQ(f->get<cl::Edit>("A").text(), "") << "the Tab is no character of the edit";
}

}  // namespace cltest
