// The meter's painting: where the bar ends, the percentage text in the
// inverse colours on each side, values outside the range, fonts and colours.
#include "fixture.h"

namespace meter_test {
namespace {

constexpr COLORREF kWhite = 0x00FFFFFF, kBlue = 0x00FF0000, kBlack = 0, kRed = 0x000000FF;

class MeterPaint : public MeterTest {
 protected:
  void SetUp() override {
    MeterTest::SetUp();
    set(MP_FORECOLOR, kBlue);
  }
  void show(int min, int max, int value, HCTL c = 0) {
    set(MP_MINVALUE, min, c);
    set(MP_MAXVALUE, max, c);
    set(MP_VALUE, value, c);
  }
};

TEST_F(MeterPaint, HorizontalHalfWithSplitText) {
  show(0, 100, 50);  // 200 by 40
  const std::vector<COLORREF> img = pixels();
  // Row 2 lies above the text: the bar ends at x = 100.
  EXPECT_EQ(count(img, 200, 1, 2, 100, 3, kBlue), 99);
  EXPECT_EQ(count(img, 200, 100, 2, 199, 3, kWhite), 99);
  // The text straddles x = 100: BackColor letters on the bar, ForeColor ones beside it.
  const int onBar = count(img, 200, 1, 1, 100, 39, kWhite);
  const int beside = count(img, 200, 100, 1, 199, 39, kBlue);
  EXPECT_GT(onBar, 10);
  EXPECT_GT(beside, 10);
  EXPECT_EQ(count(img, 200, 1, 1, 100, 39, kBlue) + onBar, 99 * 38);
  EXPECT_EQ(count(img, 200, 100, 1, 199, 39, kWhite) + beside, 99 * 38);
  // The Regular border is drawn over both passes.
  EXPECT_EQ(img[0], kBlack);
  EXPECT_EQ(img[199], kBlack);
  EXPECT_EQ(img[39 * 200 + 199], kBlack);
}

TEST_F(MeterPaint, VerticalFillsFromTheBottom) {
  HCTL v = make(250, 10, 40, 80, "v");
  set(MP_FORECOLOR, kBlue, v);
  set(MP_METERSTYLE, 1, v);
  show(0, 100, 25, v);  // p = 80 - 25 * 80 / 100 = 60
  const std::vector<COLORREF> img = pixels(v);
  EXPECT_EQ(count(img, 40, 2, 1, 3, 60, kWhite), 59);
  EXPECT_EQ(count(img, 40, 2, 60, 3, 79, kBlue), 19);
  // "25%" is centred in the empty part, drawn in ForeColor.
  EXPECT_GT(count(img, 40, 1, 1, 39, 60, kBlue), 10);
  EXPECT_EQ(count(img, 40, 1, 60, 39, 79, kBlue), 38 * 19);
}

// Whether any pixel inside the border differs from the given fill.
bool uniform(const std::vector<COLORREF>& img, int w, int h, COLORREF fill) {
  return count(img, w, 1, 1, w - 1, h - 1, fill) == (w - 2) * (h - 2);
}

TEST_F(MeterPaint, OutsideTheRangeEmptyWithoutText) {
  struct Case {
    int min, max, value;
  } cases[] = {
      {0, 100, -1},   // the start value
      {0, 100, 101},  // pct 101
      {0, 1000, -5},  // below MinValue although the truncated percentage is 0
      {7, 7, 7},      // an empty range
      {100, 0, 101},  // a reversed range, the value beyond its start
  };
  HCTL v = make(250, 10, 40, 80, "v");
  set(MP_FORECOLOR, kBlue, v);
  set(MP_METERSTYLE, 1, v);
  for (const Case& c : cases) {
    show(c.min, c.max, c.value);
    show(c.min, c.max, c.value, v);
    EXPECT_TRUE(uniform(pixels(), 200, 40, kWhite)) << c.min << " " << c.max << " " << c.value;
    EXPECT_TRUE(uniform(pixels(v), 40, 80, kWhite)) << c.min << " " << c.max << " " << c.value;
  }
}

TEST_F(MeterPaint, FullBarAndEqualPercentagesLookAlike) {
  show(0, 100, 100);
  const std::vector<COLORREF> full = pixels();
  EXPECT_GT(count(full, 200, 1, 1, 199, 39, kWhite), 10);  // "100%"
  EXPECT_EQ(count(full, 200, 1, 1, 199, 39, kWhite) + count(full, 200, 1, 1, 199, 39, kBlue), 198 * 38);
  // A value a little beyond MaxValue still truncates to 100%: the full bar, not a stale window.
  show(0, 1000, 1005);
  EXPECT_EQ(pixels(), full);

  show(0, 100, 50);
  const std::vector<COLORREF> half = pixels();
  show(10, 20, 15);
  EXPECT_EQ(pixels(), half);
  show(-20000, 20000, 0);
  EXPECT_EQ(pixels(), half);
  show(100, 0, 50);  // a reversed range counts from MinValue too
  EXPECT_EQ(pixels(), half);
}

TEST_F(MeterPaint, DisplayTextOffShowsTheBarAlone) {
  set(MP_DISPLAYTEXT, 0);
  show(0, 100, 50);
  const std::vector<COLORREF> img = pixels();
  EXPECT_EQ(count(img, 200, 1, 1, 100, 39, kBlue), 99 * 38);
  EXPECT_EQ(count(img, 200, 100, 1, 199, 39, kWhite), 99 * 38);
}

TEST_F(MeterPaint, BorderAndSystemColours) {
  set(MP_BORDERTYPE, 4);  // Drop Shadow
  set(MP_BORDERCOLOR, kRed);
  set(MP_SHADOWCOLOR, 0x0000FF00);
  set(MP_FORECOLOR, 0x80000000 | COLOR_HIGHLIGHT);
  show(0, 100, 50);
  EXPECT_EQ(pixel(0, 0), kRed);
  EXPECT_EQ(pixel(197, 37), kRed);
  EXPECT_EQ(pixel(199, 39), 0x0000FF00u);
  EXPECT_EQ(pixel(5, 2), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(pixel(195, 2), kWhite);
}

TEST_F(MeterPaint, FontFromWmSetFont) {
  HFONT big = CreateFont(-30, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  ASSERT_NE(big, 0);
  HCTL m = make(10, 100, 200, 60, "big");
  set(MP_FORECOLOR, kBlue, m);
  show(0, 100, 100, m);
  // Rows that hold letters, in the system font and then in the big one.
  auto text_rows = [&] {
    const std::vector<COLORREF> img = pixels(m);
    int rows = 0;
    for (int y = 1; y < 59; ++y) rows += count(img, 200, 1, y, 199, y + 1, kWhite) > 0;
    return rows;
  };
  const int small = text_rows();
  EXPECT_GT(small, 0);

  SendMessage(hwnd(m), WM_SETFONT, big, 0);  // no repaint asked for
  RECT upd;
  EXPECT_FALSE(GetUpdateRect(hwnd(m), &upd, FALSE));
  EXPECT_EQ(static_cast<HFONT>(SendMessage(hwnd(m), WM_GETFONT, 0, 0)), big);
  SendMessage(hwnd(m), WM_SETFONT, big, 1);
  EXPECT_TRUE(GetUpdateRect(hwnd(m), &upd, FALSE));
  EXPECT_GT(text_rows(), small + 5);

  vbx::destroy_control(m);
  LOGFONT lf;
  EXPECT_NE(GetObject(big, sizeof lf, &lf), 0);  // the meter never deletes the font it was given
  DeleteObject(big);
}

TEST_F(MeterPaint, PaintsIntoTheGivenDeviceContext) {
  show(0, 100, 25);
  idle();
  HDC screen = GetDC(hwnd());
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 200, 40);
  HGDIOBJ old = SelectObject(mem, bmp);
  SendMessage(hwnd(), WM_PAINT, mem, 0);
  EXPECT_EQ(GetPixel(mem, 10, 2), kBlue);
  EXPECT_EQ(GetPixel(mem, 60, 2), kWhite);
  EXPECT_EQ(GetPixel(mem, 0, 0), kBlack);
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(hwnd(), screen);
}

TEST_F(MeterPaint, ExtremeRangesPaintSafely) {
  const int cases[][3] = {{-32768, 32767, 32767}, {-32768, 32767, -32768}, {32767, -32768, 0},
                          {-32768, 32767, 0},     {0, 1, 1},               {0, -1, -1}};
  for (const auto& c : cases) {
    show(c[0], c[1], c[2]);
    const std::vector<COLORREF> img = pixels();
    EXPECT_EQ(img.size(), 200u * 40u);
  }
  show(-32768, 32767, 32767);  // 100%: the whole bar
  EXPECT_EQ(pixel(2, 2), kBlue);
  EXPECT_EQ(pixel(197, 2), kBlue);
  MoveWindow(hwnd(), 10, 10, 0, 0, TRUE);
  idle();
  MoveWindow(hwnd(), 10, 10, 3, 3, TRUE);
  idle();
  EXPECT_TRUE(IsWindow(hwnd()));
}

}  // namespace
}  // namespace meter_test
