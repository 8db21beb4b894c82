// The headless display: screenshots of the screen and of one window, and the
// screenshot written when a program's message loop ends.
#include <win16.h>
#include <win16/ext_display.h>
#include <win16/ext_user.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Files go to the directory named by VX_BUILD_DIR, or to the current one when it is unset, so
// "a.png" becomes "./a.png".
std::string OutPath(const char* name) {
  const char* dir = getenv("VX_BUILD_DIR");
  return std::string(dir ? dir : ".") + "/" + name;
}

// Width and height from a PNG file's header, or {0, 0}.
std::pair<int, int> PngSize(const std::string& path) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return {0, 0};
  unsigned char h[24] = {};
  size_t n = fread(h, 1, sizeof h, f);
  fclose(f);
  // The 24 bytes reach just past the width and height in the IHDR chunk, so a shorter file cannot
  // be measured.
  if (n < 24 || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
  // PNG stores numbers high byte first: 00 00 02 80 gives (2 << 8) | 0x80 = 640.
  auto be = [&](int i) { return (h[i] << 24) | (h[i + 1] << 16) | (h[i + 2] << 8) | h[i + 3]; };
  return {be(16), be(20)};
}

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w16_user_reset();
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    // A class brush may be a system colour index plus one; the one keeps index 0 apart from a null
    // brush.
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "Plain";
    ASSERT_TRUE(RegisterClass(&wc));
  }
  void TearDown() override { w16_user_reset(); }
};

TEST_F(DisplayTest, HeadlessIsTheBackendWithoutADisplay) {
  if (getenv("DISPLAY") || getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display is present";
  EXPECT_STREQ(w16_display_backend(), "headless");
}

// The live backend's library is opened only when that backend is chosen.
TEST_F(DisplayTest, HeadlessProcessMapsNoSdl) {
  if (std::string(w16_display_backend()) != "headless") GTEST_SKIP() << "the live display runs";
  HWND w = CreateWindow("Plain", "w", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 80, 0, 0, 0, nullptr);
  ASSERT_TRUE(w);
  UpdateWindow(w);
  // On Linux this lists what the process has mapped. It is read after a window was made and
  // updated, so a library pulled in by drawing would show up too.
  FILE* f = fopen("/proc/self/maps", "r");
  ASSERT_TRUE(f);
  char line[4096];
  bool sdl = false;
  while (fgets(line, sizeof line, f))
    if (std::string(line).find("libSDL2") != std::string::npos) sdl = true;
  fclose(f);
  EXPECT_FALSE(sdl);
  DestroyWindow(w);
}

TEST_F(DisplayTest, ScreenAndWindowScreenshots) {
  HWND a = CreateWindow("Plain", "Back", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE, 20, 20, 300, 200, 0, 0, 0,
                        nullptr);
  // This window covers x 150 to 449 and y 120 to 319, overlapping the first one, and being newer
  // it is in front and active.
  HWND b = CreateWindow("Plain", "Front", WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VISIBLE, 150, 120, 300, 200, 0, 0, 0,
                        nullptr);
  ASSERT_TRUE(a && b);
  std::string screen = OutPath("display_screen.png"), window = OutPath("display_window.png");
  ASSERT_TRUE(w16_screenshot(screen.c_str()));
  EXPECT_EQ(PngSize(screen), std::make_pair(640, 480));
  ASSERT_TRUE(w16_screenshot_window(b, window.c_str()));
  EXPECT_EQ(PngSize(window), std::make_pair(300, 200));
  // The active caption is drawn in its colour, the inactive one in the other.
  HDC dc = GetDC(0);
  // Ten rows below the front window's top edge; the next two points hit the back window's caption
  // and bare desktop.
  EXPECT_EQ(GetPixel(dc, 300, 130), GetSysColor(COLOR_ACTIVECAPTION));
  EXPECT_EQ(GetPixel(dc, 100, 30), GetSysColor(COLOR_INACTIVECAPTION));
  EXPECT_EQ(GetPixel(dc, 600, 450), GetSysColor(COLOR_BACKGROUND));
  ReleaseDC(0, dc);
  EXPECT_FALSE(w16_screenshot_window(0x3333, window.c_str()));
  EXPECT_FALSE(w16_screenshot(""));
}

TEST_F(DisplayTest, LoopEndWritesVxScreenshot) {
  std::string path = OutPath("display_loop_end.png");
  // A picture left by an earlier run would otherwise satisfy the size check.
  remove(path.c_str());
  setenv("VX_SCREENSHOT", path.c_str(), 1);
  CreateWindow("Plain", "Loop", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, 0, 0, 0, nullptr);
  MSG m;
  while (GetMessage(&m, 0, 0, 0)) DispatchMessage(&m);
  unsetenv("VX_SCREENSHOT");
  // The picture is of the whole screen, not of the 200 x 100 window.
  EXPECT_EQ(PngSize(path), std::make_pair(640, 480));
}

}  // namespace
