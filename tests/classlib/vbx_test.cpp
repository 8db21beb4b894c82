// The hosting object: typed access by number both ways with refusals, the
// standard properties it forwards, events with typed parameters, pictures,
// and class-library components on a control's window.
#include "fixture.h"

#include <win16/ext_gdi.h>

namespace cltest {

using VbxTest = ClassLibTest;

namespace {
const char* kControls =
    "form F\n"
    "  ClientWidth = 300\n  ClientHeight = 200\n"
    "  vbx Push 10 10 60 30 VXPUSH.VBX vxPUSH\n"
    "  end\n"
    "  vbx List 80 10 120 100 VXLIST.VBX vxLIST\n"
    "  end\n"
    "end\n";
}  // namespace

TEST_F(VbxTest, TypedAccessPerModelTypeBothWays) {
  cl::Form* f = load(kControls);
  cl::VbxControl& push = f->vbx("Push");
  cl::VbxControl& list = f->vbx("List");
  vbx::Value raw;
  // Boolean: 1 and 0 go in; anything but 0 reads true
  push.set_bool(34, false);
  ASSERT_TRUE(vbx::get_property(push.hctl(), 34, &raw));
  EXPECT_EQ(raw.number, 0);
  push.set_bool(34, true);
  EXPECT_TRUE(push.get_bool(34));
  // Integer: sign-extended in, low 16 bits out
  push.set_int(39, -5);
  EXPECT_EQ(push.get_int(39), -5);
  // Long: 32 bits both ways (the list keeps at most 32767 rows, and -1 for no selection)
  list.set_long(31, 30000);
  EXPECT_EQ(list.get_long(31), 30000);
  list.set_long(37, -1);
  EXPECT_EQ(list.get_long(37), -1);
  ASSERT_TRUE(vbx::get_property(list.hctl(), 37, &raw));
  EXPECT_EQ(raw.number, -1);
  // Enumeration: the byte
  push.set_enum(29, 3);
  EXPECT_EQ(push.get_enum(29), 3);
  // Color: a system colour goes in as 0x80000000 + index and comes back as -(index + 1)
  push.set_color(2, cl::sys_color(COLOR_BTNFACE));
  ASSERT_TRUE(vbx::get_property(push.hctl(), 2, &raw));
  EXPECT_EQ(raw.number, 0x8000000F);
  EXPECT_EQ(push.get_color(2), -16);
  push.set_color(2, 0x00C0C0C0);
  EXPECT_EQ(push.get_color(2), 0x00C0C0C0);
  // String: a copy in, a new copy out (the standard Caption)
  push.set_caption("&Go");
  size_t strings = vbx::counts().strings;
  EXPECT_EQ(push.caption(), "&Go");
  EXPECT_EQ(vbx::counts().strings, strings) << "a read leaves no host string behind";
  // Picture: the 16-bit handle
  HPIC pic = vbx::picture_from_resource(app_->resources(), "PIC", false);
  push.set_picture(26, pic);
  EXPECT_EQ(push.get_picture(26), pic);
  vbx::free_picture(pic);
  push.set_picture(26, 0);
}

TEST_F(VbxTest, RefusalsRaiseTheHostingErrors) {
  cl::Form* f = load(kControls);
  cl::VbxControl& push = f->vbx("Push");
  struct Case {
    std::function<void()> call;
    const char* error;
  };
  const Case cases[] = {
      {[&] { push.set_enum(29, 9); }, "Error setting property at index #29"},  // beyond the enumeration
      {[&] { push.set_int(250, 1); }, "Error setting property at index #250"},
      {[&] { push.get_int(250); }, "Error getting property at index #250"},
      {[&] { push.set_string(39, "text"); }, "Error setting property at index #39"},  // a String into an Integer
      {[&] { push.set_element_long(39, 1, 5); }, "Error setting property at index #39"},  // not an array
  };
  for (const Case& k : cases) {
    try {
      k.call();
      ADD_FAILURE() << "accepted: " << k.error;
    } catch (const cl::Error& e) {
      EXPECT_STREQ(e.what(), k.error);
    }
  }
  vbx::destroy_control(f->vbx("List").hctl());
  EXPECT_THROW(f->vbx("List").clear(), cl::Error);
  try {
    f->vbx("List").clear();
  } catch (const cl::Error& e) {
    EXPECT_STREQ(e.what(), "Error in Clear method");
  }
}

TEST_F(VbxTest, EventsByNumberWithIntegerParametersByReference) {
  // the host's test control fires Ask(nValue, lTotal, cText) when Ask (17) is
  // set and keeps the Integer that the handler writes back in Count (8)
  std::vector<std::string> seen;
  cl::Form* f = load("form F\n  vbx Ask 1 1 40 20 VXHOSTT.VBX vxHOSTT\n    9 = 70000\n    Event 1 = Ask\n  end\nend\n",
                     {{"Ask", [&](cl::EventArgs& a) {
                        seen.push_back(std::to_string(a.integer(0)) + " " + std::to_string(a.long_value(1)) + " " +
                                       a.text(2));
                        a.integer(0) = 99;
                      }}});
  cl::VbxControl& v = f->vbx("Ask");
  v.set_int(17, 7);
  EXPECT_EQ(seen, std::vector<std::string>{"7 70000 ask me"});
  EXPECT_EQ(v.get_int(8), 99);
  // a parameter asked for as another type is refused, not misread
  v.on("#1", [](cl::EventArgs& a) { a.integer(2); });
  v.set_int(17, 1);
  EXPECT_EQ(boxes(), std::vector<std::string>{"Event parameter 2 is not an Integer"});
}

TEST_F(VbxTest, FontAtItsPixelHeightOrPointsAndStandardStateThroughTheHost) {
  cl::Form* f = load(
      "form F\n  vbx Push 10 10 60 30 VXPUSH.VBX vxPUSH\n    Font = \"Arial\" 11 bold\n    Visible = 0\n"
      "    Enabled = 0\n  end\nend\n");
  cl::VbxControl& push = f->vbx("Push");
  auto std_value = [&](const char* name) {
    vbx::Value v;
    vbx::get_property(push.hctl(), vbx::property_number(push.hctl(), name), &v);
    return v;
  };
  EXPECT_EQ(std_value("FontName").text, "Arial");
  EXPECT_EQ(std_value("FontSize").number, 8);  // 11 px is nearest 8 points
  EXPECT_EQ(std_value("FontBold").number, 1);
  EXPECT_FALSE(IsWindowVisible(push.handle()));
  EXPECT_FALSE(IsWindowEnabled(push.handle()));
  push.set_font_size(18);
  EXPECT_EQ(std_value("FontSize").number, 18);
  push.set_visible(true);
  push.set_enabled(true);
  EXPECT_EQ(std_value("Visible").number, 1);
  EXPECT_TRUE(IsWindowEnabled(push.handle()));
  // bounds follow the window when it moves
  MoveWindow(push.handle(), 33, 44, 50, 20, TRUE);
  EXPECT_EQ(push.left(), 33);
  EXPECT_EQ(push.top(), 44);
  EXPECT_EQ(push.width(), 50);
}

TEST_F(VbxTest, APictureTwoControlsHoldOutlivesEither) {
  cl::Form* f = load(
      "form F\n  vbx A 1 1 30 30 VXPUSH.VBX vxPUSH\n    26 = picture:PIC\n  end\n"
      "  vbx B 40 1 30 30 VXPUSH.VBX vxPUSH\n  end\nend\n");
  HPIC pic = f->vbx("A").get_picture(26);
  ASSERT_NE(pic, 0);
  EXPECT_EQ(vbx::picture_refs(pic), 1);  // the loader's own reference is given back
  f->vbx("B").set_picture(26, pic);
  EXPECT_EQ(vbx::picture_refs(pic), 2);
  f->vbx("A").set_picture(26, 0);
  EXPECT_EQ(vbx::picture_refs(pic), 1);
  PICTUREINFO info{};
  EXPECT_TRUE(vbx::picture_info(pic, &info));
  EXPECT_EQ(f->vbx("B").get_picture(26), pic);
}

TEST_F(VbxTest, ComponentsOnAControlsWindow) {
  cl::Form* f = load(
      "form F\n  ClientWidth = 300\n  ClientHeight = 200\n"
      "  vbx Frame 10 10 200 150 VXFRAME.VBX vxFRAME\n"
      "    2 = silver\n"
      "    Event 5 = FrameDown\n"
      "    label Tag 20 20 60 16\n"
      "      Caption = \"tag\"\n"
      "      Color = red\n"
      "      OnClick = TagClick\n"
      "    end\n"
      "    button Go 20 60 80 25\n"
      "      Caption = \"Go\"\n"
      "      OnClick = GoClick\n"
      "    end\n"
      "    scrollbar Bar 20 100 150 16\n"
      "      Max = 10\n"
      "      OnChange = BarChange\n"
      "    end\n"
      "  end\n"
      "end\n",
      {{"FrameDown", note("frame down")}, {"TagClick", note("tag click")}, {"GoClick", note("go click")},
       {"BarChange", note("bar change")}});
  f->show();
  pump();
  cl::VbxControl& frame = f->vbx("Frame");
  // the label is painted over the frame, after the frame paints
  InvalidateRect(frame.handle(), nullptr, TRUE);
  UpdateWindow(frame.handle());
  POINT p = screen(frame, 30, 25);
  HDC dc = GetDC(0);
  EXPECT_EQ(GetPixel(dc, p.x, p.y), 0x0000FFu);
  ReleaseDC(0, dc);
  // its press is its own, not the control's
  click(frame, 30, 25);
  EXPECT_EQ(log_, std::vector<std::string>{"tag click"});
  log_.clear();
  // a standard button on the control gets its click; a scroll bar its change
  click(f->get<cl::Button>("Go"), 10, 10);
  click(f->get<cl::ScrollBar>("Bar"), 145, 8);
  EXPECT_EQ(log_, (std::vector<std::string>{"go click", "bar change"}));
  EXPECT_EQ(f->get<cl::ScrollBar>("Bar").position(), 1);
  log_.clear();
  click(frame, 150, 140);
  EXPECT_EQ(log_, std::vector<std::string>{"frame down"});
}

}  // namespace cltest

namespace cltest {

TEST_F(VbxTest, ASubclassAddedLaterOutlivesTheHostingObject) {
  static WNDPROC before;
  static int destroyed;
  destroyed = 0;
  cl::Form* f = load(kControls);
  HWND w = f->vbx("Push").handle();
  before = reinterpret_cast<WNDPROC>(GetWindowLong(w, GWL_WNDPROC));
  WNDPROC later = [](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == WM_NCDESTROY) ++destroyed;
    return CallWindowProc(before, h, m, wp, lp);
  };
  SetWindowLong(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(later));
  app_->set_cursor(cl::Cursor::HourGlass);
  EXPECT_EQ(SendMessage(w, WM_SETCURSOR, w, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), TRUE) << "the class library still answers";
  app_->set_cursor(cl::Cursor::Default);
  forms_.clear();  // the form, the hosting object and the control go
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_TRUE(vbx::controls().empty());
}

}  // namespace cltest
