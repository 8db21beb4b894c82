// The form effects on a target window: gradient bands, picture positions,
// the caption and its shadow, SmoothPaint, the targets it can be pointed at,
// the form's controls left intact, and a chain with a second library.
#include <vxtest/control_test.h>
#include <vxtest/files.h>

#include "frmfx.h"
#include "menu.h"

namespace frmfx_test {
namespace {

constexpr COLORREF kRed = 0x000000FF, kGreen = 0x0000FF00, kBlue = 0x00FF0000, kWhite = 0x00FFFFFF;

LRESULT target_proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProc(w, msg, wp, lp); }

class FormFx : public vxtest::ControlTest {
 protected:
  FormFx() : ControlTest({.library = "VXFRMFX.VBX", .cls = "vxFORMFX", .name = "fx", .w = 10, .h = 10}) {}
  void SetUp() override {
    ControlTest::SetUp();
    WNDCLASS wc{};
    wc.lpfnWndProc = target_proc;
    wc.lpszClassName = "FXTARGET";
    RegisterClass(&wc);
  }
  // A plain child window of the form to paint on.
  HWND target(int w, int h, int x = 200, int y = 10) {
    return CreateWindow("FXTARGET", "", WS_CHILD | WS_VISIBLE, x, y, w, h, form_, 0, 0, nullptr);
  }
  void aim(HWND w, HCTL c = 0) { set(FP_FORMHANDLE, static_cast<int16_t>(w), c); }
  FrmFxData* data(HCTL c = 0) { return static_cast<FrmFxData*>(vbx::control_data(control(c))); }
  COLORREF at(HWND w, int x, int y) {
    idle();
    vxtest::paint(w);
    return vxtest::read_pixel(w, x, y);
  }
  HPIC solid_bmp(int w, int h, COLORREF c) {
    std::string error;
    HPIC pic = vbx::load_picture(vxtest::write_bmp(w, h, [c](int, int) { return c; }), &error);
    EXPECT_NE(pic, 0) << error;
    return pic;
  }
  void set_picture(HPIC pic) {
    vbx::Status st = vbx::set_property(control(), FP_PICTURE, vbx::Value::of(static_cast<int64_t>(pic)));
    EXPECT_TRUE(st) << st.text;
  }
};

TEST_F(FormFx, GradientBandsRunFromTheFirstColourToExactlyTheSecond) {
  struct Case {
    int height;
    COLORREF from, to;
    std::vector<std::pair<int, COLORREF>> rows;
  } cases[] = {
      // 32 bands of 3 rows and a last one of 4 in exactly To; the start
      // colours: blue falls from 255 to 128, truncated toward zero
      {100, 0x00FF0000, 0x00800000,
       {{0, RGB(0, 0, 255)}, {2, RGB(0, 0, 255)}, {3, RGB(0, 0, 252)}, {50, RGB(0, 0, 192)},
        {95, RGB(0, 0, 132)}, {96, RGB(0, 0, 128)}, {99, RGB(0, 0, 128)}}},
      // 20 bands of 1 row and an empty last one; channels move apart
      {20, 0x000000FF, 0x0010FF00, {{0, RGB(255, 0, 0)}, {1, RGB(243, 12, 0)}, {19, RGB(13, 242, 15)}}},
  };
  set(FP_GRADIENTFILL, 1);
  for (const Case& c : cases) {
    HWND w = target(50, c.height);
    set(FP_GRADCOLORFROM, c.from);
    set(FP_GRADCOLORTO, c.to);
    aim(w);
    for (auto [row, colour] : c.rows) EXPECT_EQ(at(w, 10, row), colour) << c.height << " row " << row;
    DestroyWindow(w);
  }
}

TEST_F(FormFx, ATargetWithoutRowsGetsNoGradientAndNoPicture) {
  // Height 0 would divide by a band count of 0; Tile without a picture by a width of 0.
  HWND w = target(50, 0);
  set(FP_GRADIENTFILL, 1);
  set(FP_PICPOSITION, PICPOS_TILE);
  aim(w);
  vxtest::paint(w);
  HWND v = target(50, 30, 200, 100);
  aim(v);
  EXPECT_EQ(at(v, 5, 0), RGB(0, 0, 255));
  DestroyWindow(w);
  DestroyWindow(v);
}

TEST_F(FormFx, PicturePositionsAndOffsets) {
  // A 20 by 10 picture on a 100 by 60 target; its top-left pixel, offsets (5, 3).
  HWND w = target(100, 60);
  HPIC pic = solid_bmp(20, 10, kRed);
  set_picture(pic);
  set(FP_PICXOFFSET, 5);
  set(FP_PICYOFFSET, 3);
  aim(w);
  const struct {
    int pos, x, y;
  } cases[] = {{0, 40, 25}, {1, 0, 0}, {2, 40, 0}, {3, 80, 0}, {4, 0, 25},
               {5, 80, 25}, {6, 0, 50}, {7, 40, 50}, {8, 80, 50}};
  for (auto c : cases) {
    set(FP_PICPOSITION, c.pos);
    EXPECT_EQ(at(w, c.x + 5, c.y + 3), kRed) << c.pos;
    EXPECT_EQ(at(w, c.x + 4, c.y + 3), kWhite) << c.pos;
    EXPECT_EQ(at(w, c.x + 5, c.y + 2), kWhite) << c.pos;
    EXPECT_EQ(at(w, c.x + 19, c.y + 9), kRed) << c.pos;  // its last pixel is cut off
  }
  set(FP_PICPOSITION, PICPOS_HIDE);
  EXPECT_EQ(at(w, 45, 28), kWhite);
  set(FP_PICPOSITION, PICPOS_TILE);  // the offsets do not apply
  for (POINT p : {POINT{0, 0}, POINT{19, 9}, POINT{60, 30}, POINT{99, 59}}) EXPECT_EQ(at(w, p.x, p.y), kRed);
  vbx::free_picture(pic);
  DestroyWindow(w);
}

TEST_F(FormFx, CaptionAndItsShadow) {
  HWND w = target(120, 40);
  aim(w);
  SetWindowText(hwnd(), "MMMM");
  set(FP_FORECOLOR, kRed);
  set(FP_THREEDCOLOR, kGreen);
  auto count = [&](COLORREF c, int x0, int x1) {
    vxtest::paint(w);
    idle();
    int n = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = x0; x < x1; ++x) n += vxtest::read_pixel(w, x, y) == c;
    return n;
  };
  EXPECT_GT(count(kRed, 0, 120), 0);
  EXPECT_EQ(count(kGreen, 0, 120), 0);
  set(FP_THREED, 1);
  EXPECT_GT(count(kGreen, 0, 120), 0);  // the shadow, drawn first, shows beside the text
  set(FP_TEXTALIGN, 0);                 // left justified: nothing in the right half
  EXPECT_EQ(count(kRed, 60, 120), 0);
  set(FP_TEXTALIGN, 1);
  EXPECT_EQ(count(kRed, 0, 60), 0);
  SetWindowText(hwnd(), "");
  EXPECT_EQ(count(kRed, 0, 120), 0);
  DestroyWindow(w);
}

TEST_F(FormFx, TheCaptionIsTheWindowTextAndIsFreedWithTheControl) {
  const size_t strings = vbx::counts().strings;
  SetWindowText(hwnd(), "Hello");
  EXPECT_EQ(GetWindowTextLength(hwnd()), 5);
  char buf[8] = "xxxxxxx";
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXT, 3, reinterpret_cast<LPARAM>(buf)), 2);
  EXPECT_STREQ(buf, "He");
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXT, 0, reinterpret_cast<LPARAM>(buf)), 0);
  EXPECT_EQ(vbx::counts().strings, strings + 1);
  vbx::destroy_control(control());
  control_ = 0;
  EXPECT_EQ(vbx::counts().strings, strings);
}

TEST_F(FormFx, SmoothPaintGivesTheSamePictureAndRepaintsNothingByItself) {
  HWND w = target(100, 60);
  set(FP_GRADIENTFILL, 1);
  SetWindowText(hwnd(), "Smooth");
  aim(w);
  std::vector<COLORREF> direct, smooth;
  vxtest::paint(w);
  for (int y = 0; y < 60; y += 3)
    for (int x = 0; x < 100; x += 3) direct.push_back(vxtest::read_pixel(w, x, y));
  set(FP_SMOOTHPAINT, 1);
  RECT update;
  EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));
  vxtest::paint(w);
  for (int y = 0; y < 60; y += 3)
    for (int x = 0; x < 100; x += 3) smooth.push_back(vxtest::read_pixel(w, x, y));
  EXPECT_EQ(direct, smooth);
  DestroyWindow(w);
}

TEST_F(FormFx, TargetsFormHandleGetParentAndTheMdiClient) {
  CLIENTCREATESTRUCT ccs{0, 1000};
  HWND frame = vxtest::make_form("frame", 300, 200, true);
  HWND client = CreateWindow("MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 300, 200, frame,
                             0, 0, &ccs);
  ASSERT_NE(client, 0);
  set(FP_GETPARENT, 0);
  EXPECT_EQ(data()->subclassed, 0);
  set(FP_MDIHANDLE, static_cast<int16_t>(frame));
  EXPECT_EQ(data()->subclassed, client);
  set(FP_GRADIENTFILL, 1);
  EXPECT_EQ(at(client, 5, 0), RGB(0, 0, 255));
  EXPECT_EQ(at(client, 5, 199), RGB(0, 0, 128));
  set(FP_GETPARENT, 1);
  EXPECT_EQ(data()->subclassed, form_);
  EXPECT_EQ(get(FP_MDIHANDLE), 0);
  EXPECT_EQ(get(FP_FORMHANDLE), 0);
  DestroyWindow(frame);
}

TEST_F(FormFx, APartialRepaintOfTheFormLeavesItsControlsIntact) {
  HWND child = target(40, 40, 300, 200);
  set(FP_GRADIENTFILL, 1);
  aim(form_);
  idle();
  HDC dc = GetDC(child);  // the child's own picture
  {
    HBRUSH b = CreateSolidBrush(kBlue);
    RECT r{0, 0, 40, 40};
    FillRect(dc, &r, b);
    DeleteObject(b);
  }
  ReleaseDC(child, dc);
  RECT part{0, 0, 50, 50};  // away from the child
  InvalidateRect(form_, &part, FALSE);
  UpdateWindow(form_);
  EXPECT_EQ(vxtest::read_pixel(child, 20, 20), kBlue);
  EXPECT_EQ(vxtest::read_pixel(form_, 100, 290), RGB(0, 0, 128));  // the whole client was painted
  DestroyWindow(child);
}

// Two libraries on one window: the form effects and the menu notification,
// taken out in both orders.
TEST_F(FormFx, ChainedWithASecondLibraryRemovedInEitherOrder) {
  load("VXMENU.VBX");
  const LONG_PTR formProc = GetWindowLong(form_, GWL_WNDPROC);
  for (bool fxFirst : {true, false}) {
    HCTL fx = make_control("vxFORMFX", "fx2", 0, 0, 10, 10);
    set(FP_GRADIENTFILL, 1, fx);
    set(FP_FORMHANDLE, static_cast<int16_t>(form_), fx);
    HCTL menu = make_control("vxMENU", "m", 0, 0, 10, 10);
    set(MP_FORMHANDLE, static_cast<int16_t>(form_), menu);
    SendMessage(form_, WM_MENUSELECT, 5, 0);
    EXPECT_EQ(events(), std::vector<std::string>{"MenuSelect(5)"});
    EXPECT_EQ(at(form_, 50, 0), RGB(0, 0, 255));
    vbx::destroy_control(fxFirst ? fx : menu);
    SendMessage(form_, WM_MENUSELECT, 6, 0);
    EXPECT_EQ(events().size(), fxFirst ? 1u : 0u) << fxFirst;
    InvalidateRect(form_, nullptr, TRUE);  // erased by the form again once the effects are gone
    EXPECT_EQ(at(form_, 50, 0), fxFirst ? COLORREF(kWhite) : RGB(0, 0, 255)) << fxFirst;
    vbx::destroy_control(fxFirst ? menu : fx);
    SetWindowText(form_, "still works");
    char text[16] = {};
    GetWindowText(form_, text, sizeof text);
    EXPECT_STREQ(text, "still works");
    if (!fxFirst) {
      EXPECT_EQ(GetWindowLong(form_, GWL_WNDPROC), formProc);  // in order: all restored
    }
  }
}

}  // namespace
}  // namespace frmfx_test
