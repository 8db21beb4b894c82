// The model, the start values, the set rules and the caption as window text.
#include <cstring>

#include "fixture.h"

namespace move_test {
namespace {

TEST_F(MoveTest, ModelAndStartValues) {
  const CONTROLMODEL* cm = vbx::control_model(control());
  ASSERT_NE(cm, nullptr);
  EXPECT_STREQ(cm->className, "vxMOVE");
  EXPECT_STREQ(cm->defaultName, "vxMove");
  EXPECT_EQ(cm->windowStyle, 0x42000000u);
  EXPECT_EQ(cm->classStyle, CS_VREDRAW | CS_HREDRAW);
  EXPECT_EQ(cm->flags, 0u);
  EXPECT_EQ(cm->defaultProperty, MP_CAPTION);
  EXPECT_EQ(cm->valueProperty, MP_CAPTION);
  EXPECT_EQ(cm->defaultEvent, ME_CLICK);
  std::vector<vbx::PropertyInfo> props = vbx::properties(cm);
  // An assertion that stops the test, because the checks below index the list by property number.
  ASSERT_EQ(props.size(), static_cast<size_t>(MP_COUNT));
  const char* names[] = {"BackColor", "ForeColor", "BorderType", "TextPosition", "Picture", "(About)",
                         "Caption", "ShadowColor", "BorderColor", "ActivePicture", "MaximumCells", "PicCols",
                         "PicRows", "RepeatRate", "SequenceType", "Offset", "Sequence", "ShowFocus",
                         "KillTimer", "Action"};
  // numbers[i] is the list index at which names[i] must stand, so the two arrays keep one order.
  // Numbers 0, 1 and 4 to 23 are not checked by name.
  const int numbers[] = {2, 3, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41};
  for (size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(props[numbers[i]].name, names[i]);
  // stored by the host, by the control alone, or by nobody (the hidden actions)
  for (int p : {2, 3, 24, 25, 26, 29, 30, 32, 36, 39}) EXPECT_TRUE(props[p].flags & PROPF_STOREDATA) << p;
  // (About), Caption and Sequence (27, 28 and 38) are in neither list. The properties that the
  // next test sees clamped are all among these control-held ones.
  for (int p : {31, 33, 34, 35, 37, 40, 41}) EXPECT_FALSE(props[p].flags & PROPF_STOREDATA) << p;
  for (int p : {40, 41}) EXPECT_TRUE(props[p].flags & PROPF_HIDDEN) << p;
  EXPECT_TRUE(props[26].flags & PROPF_CHECKMSG);
  EXPECT_EQ(vbx::property_text(control(), MP_ABOUT), "Click on '...' for the About box");
  EXPECT_EQ(vbx::events(cm), (std::vector<std::string>{"Click", "DblClick", "DragDrop", "DragOver", "GotFocus",
                                              "LostFocus", "MouseMove", "MouseDown", "MouseUp", "EndSequence"}));

  struct Start {
    int prop;
    int64_t value;
  };
  // ActivePicture starts at 1 because a run numbers its cells from 1. MaximumCells 0 sets no bound
  // of its own, which leaves the grid's size to decide.
  for (const Start& s : {Start{MP_BACKCOLOR, 0x00FFFFFF}, Start{MP_FORECOLOR, 0}, Start{MP_BORDERTYPE, 0},
                         Start{MP_TEXTPOSITION, 0}, Start{MP_SHADOWCOLOR, 0x00808080}, Start{MP_BORDERCOLOR, 0},
                         Start{MP_ACTIVEPICTURE, 1}, Start{MP_MAXIMUMCELLS, 0}, Start{MP_PICCOLS, 1},
                         Start{MP_PICROWS, 1}, Start{MP_REPEATRATE, 5}, Start{MP_SEQUENCETYPE, 0},
                         Start{MP_OFFSET, 3}, Start{MP_SHOWFOCUS, 1}, Start{MP_KILLTIMER, 0}, Start{MP_ACTION, 0}})
    EXPECT_EQ(get(s.prop), s.value) << s.prop;
  EXPECT_EQ(get_text(MP_SEQUENCE), "");
}

TEST_F(MoveTest, SetRulesClampAndTheActionsStoreNothing) {
  struct Case {
    int prop, value, stored;
  };
  // PicCols and PicRows hold at least 1; Offset, RepeatRate and ActivePicture hold at least 0.
  // ActivePicture has no clamp to the grid: 40 is kept although the grid is 1 by 1 by then.
  const Case cases[] = {
      {MP_PICCOLS, 4, 4},         {MP_PICCOLS, 0, 1},          {MP_PICROWS, -3, 1},
      {MP_OFFSET, 7, 7},          {MP_OFFSET, -2, 0},          {MP_REPEATRATE, -1, 0},
      {MP_REPEATRATE, 20, 20},    {MP_ACTIVEPICTURE, -5, 0},   {MP_ACTIVEPICTURE, 40, 40},
      {MP_MAXIMUMCELLS, -4, -4},  // stored by the host as given
  };
  for (const Case& c : cases) {
    set(c.prop, c.value);
    EXPECT_EQ(get(c.prop), c.stored) << c.prop << " := " << c.value;
  }
  set(MP_REPEATRATE, 0);
  set(MP_ACTION, 3);
  set(MP_KILLTIMER, 1);
  // RepeatRate 0 keeps Action from leaving a timer behind. The 3 and the 1 just set both read back
  // as 0.
  EXPECT_EQ(get(MP_ACTION), 0);
  EXPECT_EQ(get(MP_KILLTIMER), 0);
  set_text(MP_SEQUENCE, "1,2");
  set_text(MP_SEQUENCE, "3,4");  // the old string is freed (checked by the sanitizer build)
  EXPECT_EQ(get_text(MP_SEQUENCE), "3,4");
}

TEST_F(MoveTest, PicturesOtherThanBitmapsAndIconsAreRefused) {
  std::string error;
  const HPIC meta = vbx::load_picture(vxtest::write_wmf(), &error);
  ASSERT_NE(meta, 0) << error;
  // An icon is held first, so that a refusal which keeps the old picture can be told from one that
  // clears it to 0.
  set_icon();
  const int64_t held = get(MP_PICTURE);
  vbx::Status st = try_set(MP_PICTURE, meta);
  EXPECT_EQ(st.error, VX_ERR_PICTURE_FORMAT);
  EXPECT_EQ(st.text, "Picture format not supported.");
  EXPECT_EQ(get(MP_PICTURE), held);
  vbx::free_picture(meta);
}

TEST_F(MoveTest, CaptionIsTheWindowText) {
  char buf[16];
  // The filler shows whether the control wrote a terminator, which memory that is already zero
  // would hide.
  std::memset(buf, 'x', sizeof buf);
  // Without a caption the answer is 0 characters, yet the terminator must still be written.
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf)), 0);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXTLENGTH, 0, 0), 0);
  set_text(MP_CAPTION, "Hello");
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXTLENGTH, 0, 0), 5);
  struct Case {
    WPARAM size;
    LRESULT answer;
    const char* text;
  };
  // The size passed in counts the terminator and the answer does not: size 3 gives "He" and
  // answers 2, size 1 has room for the terminator alone, and size 6 is the exact fit for the five
  // letters of "Hello".
  for (const Case& c : {Case{1, 0, ""}, Case{3, 2, "He"}, Case{6, 5, "Hello"}, Case{16, 5, "Hello"}}) {
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXT, c.size, reinterpret_cast<LPARAM>(buf)), c.answer) << c.size;
    EXPECT_STREQ(buf, c.text);
  }
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXT, 0, reinterpret_cast<LPARAM>(buf)), 0);
  EXPECT_EQ(buf[0], 'x');  // a buffer of size 0 receives nothing
  // The cut copies above must leave the stored caption whole.
  EXPECT_EQ(get_text(MP_CAPTION), "Hello");
}

}  // namespace
}  // namespace move_test
