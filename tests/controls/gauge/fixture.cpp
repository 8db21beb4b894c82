/*
 * Puts a gauge on a form for each test and gives the test ways to drive it and look at it. SetUp
 * starts the host, loads the library, then creates and shows the form and the gauge in that order,
 * since each needs the one before; TearDown undoes this. Values go in and out through the host's
 * property calls, and load_bmp passes a bitmap through a temporary file to the host's picture
 * loader.
 */
#include "fixture.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace gauge_test {

void GaugeTest::SetUp() {
  // Static, so w16_start_program runs once per process while the host itself is started again for
  // each test.
  static bool started = false;
  if (!started) {
    w16_start_program(W16_MODULE_RESOURCES, "");
    started = true;
  }
  vbx::start();
  vbx::set_version(0x300);
  vbx::set_mode(HOSTMODE_RUN);
  std::string error;
  ASSERT_TRUE(vbx::load_library("VXGAUGE.VBX", &error)) << error;
  form_ = vbx::create_form("gauge test", 400, 300);
  ASSERT_NE(form_, 0);
  ShowWindow(form_, SW_SHOW);
  gauge_ = make(10, 10, 200, 100);
  idle();
}

void GaugeTest::TearDown() {
  // The host shuts down first and may take the form with it, hence the IsWindow test before
  // DestroyWindow.
  vbx::shutdown();
  if (form_ && IsWindow(form_)) DestroyWindow(form_);
  form_ = 0;
  w16_fail_reset();
  w16_user_reset();
}

HCTL GaugeTest::make(int x, int y, int w, int h, const char* name) {
  std::string error;
  HCTL c = vbx::create_control("vxGAUGE", name, form_, x, y, w, h, &error);
  EXPECT_NE(c, 0u) << error;
  if (c) ShowWindow(vbx::control_window(c), SW_SHOW);
  return c;
}

void GaugeTest::set(int prop, int64_t v, HCTL c) {
  vbx::Status st = vbx::set_property(c ? c : gauge_, prop, vbx::Value::of(v));
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error << " " << st.text;
}

int64_t GaugeTest::get(int prop, HCTL c) {
  vbx::Value v;
  vbx::Status st = vbx::get_property(c ? c : gauge_, prop, &v);
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error;
  return v.number;
}

COLORREF GaugeTest::pixel(int x, int y, HCTL c) {
  // Lets pending paints finish first; screen_pixel skips this, to show what is on the window
  // already.
  idle();
  return screen_pixel(x, y, c);
}

COLORREF GaugeTest::screen_pixel(int x, int y, HCTL c) {
  HWND w = hwnd(c);
  HDC dc = GetDC(w);
  COLORREF p = GetPixel(dc, x, y);
  ReleaseDC(w, dc);
  return p;
}

bool GaugeTest::near(int x, int y, COLORREF colour, HCTL c) {
  idle();
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (screen_pixel(x + dx, y + dy, c) == colour) return true;
  return false;
}

HPIC load_bmp(int w, int h, const std::function<COLORREF(int, int)>& colour) {
  auto put = [](std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  // BMP rows are padded to a multiple of 4 bytes: a width of 10 gives 30 bytes of colour and a
  // stride of 32.
  const int stride = (w * 3 + 3) & ~3;
  std::string s = "BM";
  put(s, 54 + stride * h, 4);
  put(s, 0, 4);
  put(s, 54, 4);
  put(s, 40, 4);
  put(s, w, 4);
  put(s, h, 4);
  put(s, 1, 2);
  put(s, 24, 2);
  for (int i = 0; i < 6; ++i) put(s, 0, 4);
  for (int y = h - 1; y >= 0; --y) {  // bottom-up rows
    std::string row;
    for (int x = 0; x < w; ++x) {
      const COLORREF c = colour(x, y);
      // A COLORREF has red in its low byte, but a BMP stores blue first.
      row += static_cast<char>((c >> 16) & 0xFF);
      row += static_cast<char>((c >> 8) & 0xFF);
      row += static_cast<char>(c & 0xFF);
    }
    row.resize(stride, '\0');
    s += row;
  }
  static int serial = 0;
  // Process id and serial number keep names apart between parallel runs and between calls.
  const std::string path = ::testing::TempDir() + "gauge_" + std::to_string(getpid()) + "_" +
                           std::to_string(serial++) + ".bmp";
  std::ofstream(path, std::ios::binary) << s;
  std::string error;
  const HPIC pic = vbx::load_picture(path, &error);
  EXPECT_NE(pic, 0) << error;
  std::remove(path.c_str());
  return pic;
}

}  // namespace gauge_test
