// The model: start values, set rules, sizing, pictures and the caption.
#include <cstring>

#include "fixture.h"

namespace push_test {
namespace {

TEST_F(PushTest, Model) {
  const CONTROLMODEL* m = vbx::find_model("vxPUSH");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->flags, 0x26u);
  EXPECT_EQ(m->windowStyle, 0x0000000Bu);
  EXPECT_STREQ(m->defaultName, "vxPush");
  EXPECT_STREQ(m->baseClassName, "Button");
  EXPECT_EQ(m->defaultProperty, PP_CAPTION);
  EXPECT_EQ(m->valueProperty, PP_CAPTION);
  EXPECT_EQ(vbx::events(m), (std::vector<std::string>{"Click", "DblClick", "DragDrop", "DragOver", "GotFocus",
                                                      "LostFocus", "MouseMove", "MouseDown", "MouseUp", "KeyDown",
                                                      "KeyPress", "KeyUp"}));
  EXPECT_EQ(m->events[0]->paramCount, 0);
  const char* names[] = {"BackColor",   "ForeColor",    "Picture",     "PictureDisabled", "PictureDown",
                         "PicPosition", "RepeatRate",   "RoundCorners", "BevelSize",      "DisableColor",
                         "State",       "Toggle",       "TextXOffset", "TextYOffset",     "PicXOffset",
                         "PicYOffset",  "FocusBorder",  "PicExpand",   "PicOnly",         "ButtonHeight",
                         "ButtonWidth", "PicBevel",     "MultiLine"};
  // Same order as names: numbers[i] is the property number that names[i] must resolve to.
  const int numbers[] = {2, 3, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46};
  for (size_t i = 0; i < std::size(names); ++i) {
    const int n = numbers[i];
    EXPECT_EQ(vbx::property_number(button_, names[i]), n) << names[i];
    const DWORD flags = m->properties[n]->flags;
    // Compared with the whole mask, because a plain test of the masked bits would pass with just
    // one of the three flags set.
    EXPECT_EQ(flags & (PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG), PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG)
        << names[i];
    // RepeatRate is the one property in this list that the host does not store.
    EXPECT_EQ((flags & PROPF_STOREDATA) != 0, n != PP_REPEATRATE) << names[i];
    // The three picture properties have neighbouring numbers, 26 to 28, so a range test picks them
    // out.
    EXPECT_EQ((flags & PROPF_CHECKMSG) != 0, n >= PP_PICTURE && n <= PP_PICTUREDOWN) << names[i];
    EXPECT_EQ(flags & PROPF_DEFAULT, 0u) << names[i];
  }
  EXPECT_EQ(vbx::property_number(button_, "Caption"), PP_CAPTION);
  EXPECT_EQ(vbx::property_number(button_, "(About)"), PP_ABOUT);
}

TEST_F(PushTest, StartValues) {
  EXPECT_EQ(get(PP_BACKCOLOR), 0x00C0C0C0);
  EXPECT_EQ(get(PP_FORECOLOR), 0);
  EXPECT_EQ(get(PP_DISABLECOLOR), 0x00808080);
  EXPECT_EQ(get(PP_BEVELSIZE), 2);
  EXPECT_EQ(get(PP_PICBEVEL), 1);
  EXPECT_EQ(get(PP_ROUNDCORNERS), 1);
  EXPECT_EQ(get(PP_STATE), 1);
  EXPECT_EQ(get(PP_TOGGLE), 0);
  EXPECT_EQ(get(PP_PICPOSITION), 0);
  EXPECT_EQ(get(PP_BUTTONWIDTH), 80);  // follows the window
  EXPECT_EQ(get(PP_BUTTONHEIGHT), 40);
  // The size used for PicOnly while there is no picture; PicOnlySizesTheWindowToThePicture sees
  // the window snap to it.
  EXPECT_EQ(data()->picOnlyWidth, 10);
  EXPECT_EQ(data()->picOnlyHeight, 10);
  // 1 means up, for latch as for State.
  EXPECT_EQ(data()->latch, 1);
  EXPECT_EQ(data()->enabled, 1);
  const RECT& f = data()->face;
  EXPECT_EQ(f.left, 0);
  EXPECT_EQ(f.right, 80);
  EXPECT_EQ(f.bottom, 40);
}

TEST_F(PushTest, SetRulesClampTheirValues) {
  struct Case {
    int prop;
    int set, stored;
  };
  // The button's width and height hold at least 5, the rate and the bevels at least 0. The order
  // matters: the last width (120) and the last height (-2, stored as 5) are what the window is
  // measured against after the loop.
  for (Case c : {Case{PP_REPEATRATE, -3, 0}, Case{PP_REPEATRATE, 4, 4}, Case{PP_BEVELSIZE, -1, 0},
                 Case{PP_PICBEVEL, -5, 0}, Case{PP_BUTTONWIDTH, 3, 5}, Case{PP_BUTTONHEIGHT, -2, 5},
                 Case{PP_BUTTONWIDTH, 120, 120}}) {
    set(c.prop, c.set);
    EXPECT_EQ(get(c.prop), c.stored) << "property " << c.prop << " set to " << c.set;
  }
  // The window follows the stored size at once.
  SIZE s = window_size();
  EXPECT_EQ(s.cx, 120);
  EXPECT_EQ(s.cy, 5);
}

TEST_F(PushTest, ButtonSizeKeepsTheWindowPosition) {
  set(PP_BUTTONWIDTH, 50);
  RECT r;
  GetWindowRect(hwnd(), &r);
  POINT pt{r.left, r.top};
  // GetWindowRect answers in screen coordinates, while the control's place is given in the form's
  // client area.
  ScreenToClient(form_, &pt);
  EXPECT_EQ(pt.x, 10);
  EXPECT_EQ(pt.y, 10);
}

TEST_F(PushTest, OnlyTheFirstPictureChoosesAPosition) {
  set_bitmap(PP_PICTUREDOWN, 8, 6, RGB(0, 0, 255));
  // A PictureDown alone leaves the position at 0; the first Picture below moves it to 1.
  EXPECT_EQ(get(PP_PICPOSITION), 0);
  EXPECT_EQ(data()->down.width, 8);
  EXPECT_EQ(data()->down.height, 6);
  set_bitmap(PP_PICTURE, 12, 10, RGB(255, 0, 0));
  EXPECT_EQ(get(PP_PICPOSITION), 1);
  set(PP_PICPOSITION, 3);
  set_bitmap(PP_PICTURE, 12, 10, RGB(255, 0, 0));
  // Setting Picture again must not undo a position chosen since.
  EXPECT_EQ(get(PP_PICPOSITION), 3);
  set(PP_PICTURE, 0);
  // Clearing the picture also clears its measured size, which the layout would otherwise go on
  // using.
  EXPECT_EQ(data()->up.width, 0);
}

TEST_F(PushTest, PicOnlySizesTheWindowToThePicture) {
  // No picture: the window keeps the button size until a WM_SIZE snaps it
  // to the stored picture-only size.
  set(PP_PICONLY, 1);
  EXPECT_EQ(window_size().cx, 80);
  EXPECT_EQ(window_size().cy, 40);
  // The 60 by 30 asked for is overruled by the picture-only size of 10 by 10.
  MoveWindow(hwnd(), 10, 10, 60, 30, TRUE);
  EXPECT_EQ(window_size().cx, 10);
  EXPECT_EQ(window_size().cy, 10);
  // The button size is kept apart from the window's size, which is how clearing PicOnly can bring
  // back 80 by 40 at the end.
  EXPECT_EQ(get(PP_BUTTONWIDTH), 80);

  set_icon(PP_PICTURE);
  EXPECT_EQ(window_size().cx, 40);  // 2 * (2 + 1 + 1) + 32
  EXPECT_EQ(window_size().cy, 40);
  // The largest of the three pictures counts, and the bevels widen it.
  set_bitmap(PP_PICTUREDOWN, 50, 20, RGB(0, 0, 255));
  set(PP_BEVELSIZE, 3);
  // Width and height may come from different pictures: 2 * (3 + 1 + 1) + 50 = 60 from the bitmap,
  // and 2 * (3 + 1 + 1) + 32 = 42 from the icon, which is taller than the bitmap's 20.
  EXPECT_EQ(window_size().cx, 60);
  EXPECT_EQ(window_size().cy, 42);
  // Back to the button size.
  set(PP_PICONLY, 0);
  EXPECT_EQ(window_size().cx, 80);
  EXPECT_EQ(window_size().cy, 40);
}

TEST_F(PushTest, PicturesAreBitmapsOrIcons) {
  set_icon(PP_PICTUREDISABLED);
  EXPECT_NE(data()->disabled.picture, 0);
  EXPECT_EQ(data()->disabled.width, 32);
  vbx::Status st = try_set(PP_PICTURE, 0x1234);  // no picture of the host
  EXPECT_FALSE(st);
  // A refused set leaves the slot empty and does not keep the bad handle.
  EXPECT_EQ(data()->up.picture, 0);
}

TEST_F(PushTest, CaptionTextAndLength) {
  vbx::Status st = vbx::set_property(button_, PP_CAPTION, vbx::Value::of(std::string("&Cancel")));
  ASSERT_TRUE(st) << st.text;
  // The access key's ampersand counts as a character, so "&Cancel" is 7 long.
  EXPECT_EQ(GetWindowTextLength(hwnd()), 7);
  char buf[16];
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXT, 0, reinterpret_cast<LPARAM>(buf)), 0);
  EXPECT_EQ(buf[0], 'x');  // a zero-sized buffer is left alone
  // Size 4 has room for three characters and the terminator, and the answer leaves out the
  // terminator.
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXT, 4, reinterpret_cast<LPARAM>(buf)), 3);
  EXPECT_STREQ(buf, "&Ca");
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf)), 7);
  EXPECT_STREQ(buf, "&Cancel");
  vbx::Value v;
  ASSERT_TRUE(vbx::get_property(button_, PP_CAPTION, &v));
  EXPECT_EQ(v.text, "&Cancel");

  // A second button that never had a caption must answer an empty string and still write its
  // terminator.
  HCTL bare = make(100, 10, 40, 20, "bare");
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(SendMessage(hwnd(bare), WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf)), 0);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(GetWindowTextLength(hwnd(bare)), 0);
}

TEST_F(PushTest, EnabledFollowsTheWindowAndTheProperty) {
  set(PP_ENABLED, 0);
  EXPECT_EQ(data()->enabled, 0);
  EXPECT_FALSE(IsWindowEnabled(hwnd()));
  set(PP_ENABLED, -1);  // the host's true
  // -1 is kept as 1 in the control's own data, as State does with the host's true.
  EXPECT_EQ(data()->enabled, 1);
  EXPECT_TRUE(IsWindowEnabled(hwnd()));
  // The other direction: disabling the window itself must reach both the control's data and the
  // property.
  EnableWindow(hwnd(), FALSE);
  EXPECT_EQ(data()->enabled, 0);
  EXPECT_EQ(get(PP_ENABLED), 0);
}

TEST_F(PushTest, FontIsKeptNotOwned) {
  // A stock font needs no deleting, so the test has nothing to release afterwards.
  HFONT f = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
  SendMessage(hwnd(), WM_SETFONT, f, 0);
  // The very handle that was set comes back, not that of a copy.
  EXPECT_EQ(static_cast<HFONT>(SendMessage(hwnd(), WM_GETFONT, 0, 0)), f);
}

TEST_F(PushTest, DestroyReleasesPicturesAndCaption) {
  std::string error;
  HPIC p = vbx::load_picture(write_bmp(4, 4, RGB(1, 2, 3)), &error);
  ASSERT_NE(p, 0) << error;
  set(PP_PICTURE, p);
  set(PP_PICTUREDOWN, p);
  // Counted after both sets, so the control's two references are included. The test's own
  // reference keeps the picture alive, so that its count can still be read after the destroy.
  int refs = vbx::picture_refs(p);
  vbx::destroy_control(button_);
  // button_ is a reference to the base fixture's control_, so this clears the dead handle there
  // too.
  button_ = 0;
  EXPECT_EQ(vbx::picture_refs(p), refs - 2);
  vbx::free_picture(p);
}

}  // namespace
}  // namespace push_test
