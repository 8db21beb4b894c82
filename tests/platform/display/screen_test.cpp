// The screen before and at its first paint. The screen's pixels are made on
// first use, so each test here needs a process of its own in which nothing has
// drawn yet (ctest runs every test on its own).
#include <win16.h>
#include <win16/ext_display.h>
#include <win16/ext_user.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kDesktop = RGB(0xC0, 0xC0, 0xC0);

std::string out_path(const char* name) {
  const char* dir = std::getenv("VX_BUILD_DIR");
  return std::string(dir ? dir : ".") + "/" + name;
}

std::vector<unsigned char> file_bytes(const std::string& path) {
  std::vector<unsigned char> bytes;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    unsigned char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
  }
  return bytes;
}

bool mapped(const char* library) {
  bool found = false;
  if (FILE* f = std::fopen("/proc/self/maps", "r")) {
    char line[4096];
    while (std::fgets(line, sizeof line, f))
      if (std::strstr(line, library)) found = true;
    std::fclose(f);
  }
  return found;
}

struct Spot {
  int x, y;
};
const Spot kCorners[] = {{0, 0}, {639, 0}, {0, 479}, {639, 479}, {320, 240}};

// The screen holds the desktop colour of the moment the platform started, even
// when that colour changes before anything is drawn; the desktop's first paint
// then brings the new colour.
TEST(Screen, UnpaintedScreenKeepsTheDesktopColourOfItsStart) {
  ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
  const int index = COLOR_BACKGROUND;
  const COLORREF red = RGB(200, 0, 0);
  SetSysColors(1, &index, &red);
  HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  ASSERT_TRUE(dc);
  for (const Spot& s : kCorners) EXPECT_EQ(GetPixel(dc, s.x, s.y), kDesktop) << s.x << "," << s.y;
  w16_run_until_idle();
  for (const Spot& s : kCorners) EXPECT_EQ(GetPixel(dc, s.x, s.y), red) << s.x << "," << s.y;
  DeleteDC(dc);
  SetSysColors(1, &index, &kDesktop);
}

// A window's first paint lands on the screen beside the unpainted desktop.
TEST(Screen, FirstPaintOfAWindow) {
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
  wc.lpszClassName = "Plain";
  ASSERT_TRUE(RegisterClass(&wc));
  HWND w = CreateWindow("Plain", "w", WS_POPUP | WS_VISIBLE, 100, 50, 200, 100, 0, 0, 0, nullptr);
  ASSERT_TRUE(w);
  UpdateWindow(w);
  HDC dc = GetDC(0);
  EXPECT_EQ(GetPixel(dc, 100, 50), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 299, 149), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 99, 50), kDesktop);
  EXPECT_EQ(GetPixel(dc, 300, 149), kDesktop);
  EXPECT_EQ(GetPixel(dc, 639, 479), kDesktop);
  ReleaseDC(0, dc);
  DestroyWindow(w);
}

// A screenshot taken before anything drew shows the whole desktop, the same
// picture as one taken after the desktop has painted.
TEST(Screen, ScreenshotBeforeAnyPaint) {
  const std::string first = out_path("screen_first.png"), later = out_path("screen_later.png");
  ASSERT_TRUE(w16_screenshot(first.c_str()));
  InvalidateRect(0, nullptr, TRUE);
  w16_run_until_idle();
  ASSERT_TRUE(w16_screenshot(later.c_str()));
  const std::vector<unsigned char> a = file_bytes(first), b = file_bytes(later);
  EXPECT_GT(a.size(), 24u);
  EXPECT_EQ(a, b);
  HDC dc = GetDC(0);
  for (const Spot& s : kCorners) EXPECT_EQ(GetPixel(dc, s.x, s.y), kDesktop) << s.x << "," << s.y;
  ReleaseDC(0, dc);
}

// The font libraries are mapped only once text is drawn; a screenshot needs no
// PNG library.
TEST(Screen, FontLibrariesOpenOnFirstText) {
  HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  ASSERT_TRUE(dc);
  Rectangle(dc, 10, 10, 50, 50);
  ASSERT_TRUE(w16_screenshot(out_path("screen_libs.png").c_str()));
  EXPECT_FALSE(mapped("libpng"));
  EXPECT_FALSE(mapped("libfreetype"));
  EXPECT_FALSE(mapped("libfontconfig"));
  RECT r{0, 0, 200, 40};
  FillRect(dc, &r, HBRUSH(GetStockObject(WHITE_BRUSH)));
  TextOut(dc, 2, 2, "Text", 4);
  EXPECT_TRUE(mapped("libfreetype"));  // fontconfig only where the packaged faces are missing
  int ink = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) ink += GetPixel(dc, x, y) == RGB(0, 0, 0);
  EXPECT_GT(ink, 20);
  DeleteDC(dc);
}

}  // namespace
