/*
 * Runs a live vxFRAME control around each test and reads back its properties and pixels. SetUp
 * brings up the host, then the library, the form and the frame in that order, and the accessors
 * work on the frame it leaves in frame_. TearDown shuts the host down before it destroys the form.
 */
#include "fixture.h"

namespace frame_test {

void FrameTest::SetUp() {
  // The static flag outlives the fixture objects, so the program starts once per process while the
  // host restarts for each test.
  static bool started = false;
  if (!started) {
    w16_start_program(W16_MODULE_RESOURCES, "");
    started = true;
  }
  vbx::start();
  vbx::set_version(0x300);
  vbx::set_mode(HOSTMODE_RUN);
  std::string error;
  ASSERT_TRUE(vbx::load_library("VXFRAME.VBX", &error)) << error;
  form_ = vbx::create_form("frame test", 300, 200);
  ASSERT_NE(form_, 0);
  ShowWindow(form_, SW_SHOW);
  frame_ = vbx::create_control("vxFRAME", "f", form_, 10, 10, kW, kH, &error);
  ASSERT_NE(frame_, 0u) << error;
  ShowWindow(hwnd(), SW_SHOW);
  idle();
}

void FrameTest::TearDown() {
  vbx::shutdown();
  if (form_ && IsWindow(form_)) DestroyWindow(form_);
  form_ = 0;
  w16_fail_reset();
  w16_user_reset();
}

void FrameTest::set(int prop, int64_t v) {
  vbx::Status st = vbx::set_property(frame_, prop, vbx::Value::of(v));
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error << " " << st.text;
}

int64_t FrameTest::get(int prop) {
  vbx::Value v;
  vbx::Status st = vbx::get_property(frame_, prop, &v);
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error;
  return v.number;
}

COLORREF FrameTest::pixel(int x, int y) {
  idle();
  // Invalidating the whole client area makes UpdateWindow paint at once, so GetPixel reads the
  // current property values.
  InvalidateRect(hwnd(), nullptr, FALSE);
  UpdateWindow(hwnd());
  idle();
  HDC dc = GetDC(hwnd());
  COLORREF p = GetPixel(dc, x, y);
  ReleaseDC(hwnd(), dc);
  return p;
}

void FrameTest::distinct_colours() {
  set(FP_BACKCOLOR, kBlue);
  set(FP_BORDERCOLOR, kRed);
  set(FP_SHADOWCOLOR, kGreen);
}

}  // namespace frame_test
