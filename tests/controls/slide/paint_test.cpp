// The slider's painting: marks and their minor-tick switch, ruler labels,
// picture tiles, its own borders, and the partial repaint of a move.
#include <set>
#include <vector>

#include "fixture.h"

namespace slide_test {
namespace {

class PaintTest : public SlideTest {
 protected:
  // A slider without a thumb, so that the track shows whole.
  HCTL bare(int w, int h, int style, const char* name = "t", int y = 80) {
    const HCTL c = slider(w, h, style, name, y);
    set(SP_THUMBSTYLE, THUMB_USER, c);
    return c;
  }
  // Two horizontal rulers of the same size, one below the other.
  std::pair<HCTL, HCTL> rulers(int w) {
    const std::pair<HCTL, HCTL> pair = {bare(w, 60, SLIDE_HORZ), bare(w, 60, SLIDE_HORZ, "u", 150)};
    for (HCTL c : {pair.first, pair.second}) set(SP_SLIDERTYPE, TYPE_RULER, c);
    return pair;
  }
  // The columns (or rows of a vertical slider) in which a line crosses the
  // given row (column) inside the inner rectangle.
  std::set<int> crossings(HCTL c, bool horz, int across, int from, int to) {
    repaint(c);
    std::set<int> out;
    for (int p = from; p < to; ++p)
      if ((horz ? pixel(p, across, c) : pixel(across, p, c)) == kBlack) out.insert(p);
    return out;
  }
  std::vector<COLORREF> block(HCTL c, int x0, int y0, int w, int h) {
    std::vector<COLORREF> out;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) out.push_back(pixel(x, y, c));
    return out;
  }
};

TEST_F(PaintTest, MarksCountTicksAndSwitchMinorTicks) {
  // Track of 300 pixels (or 40) from 10; major ticks cross row 21, minor ones only row 25.
  const struct {
    int length, showMin, showMax, divisions;
    std::set<int> major, minor;
  } cases[] = {
      {300, 0, 2, 4, {160}, {47, 85, 122, 197, 235, 272}},  // 8 intervals, the 4th tick major
      {40, 0, 2, 4, {30}, {}},                               // too narrow: whole units only
      {300, 2, 0, 4, {160}, {47, 85, 122, 197, 235, 272}},   // the span is unsigned
      {300, 0, 2, 0, {160}, {}},
      {300, 0, 3, 1, {110, 210}, {}},                        // one tick per unit, all major
      {300, 0, 1, -2, {}, {}},                               // a negative count draws none
      {300, 0, 200, 0, {}, {}},                              // 16-bit T x k would misplace these
  };
  for (const auto& c : cases) {
    const HCTL s = bare(c.length + 20, 60, SLIDE_HORZ);
    set(SP_SHOWMIN, c.showMin, s);
    set(SP_SHOWMAX, c.showMax, s);
    set(SP_SHOWDIVISIONS, c.divisions, s);
    const std::set<int> at21 = crossings(s, true, 21, 11, 10 + c.length);
    std::set<int> at25 = crossings(s, true, 25, 11, 10 + c.length);
    for (int x : at21) at25.erase(x);
    if (c.showMax == 200) {
      // 199 ticks at 10 + 3k/2, the last at 308.
      EXPECT_EQ(at21.size(), 199u);
      EXPECT_EQ(*at21.rbegin(), 308);
    } else {
      EXPECT_EQ(at21, c.major) << c.length << " " << c.showMin << ".." << c.showMax << "/" << c.divisions;
      EXPECT_EQ(at25, c.minor) << c.length << " " << c.showMin << ".." << c.showMax << "/" << c.divisions;
    }
    vbx::destroy_control(s);
  }
}

TEST_F(PaintTest, WideSpanCountsInThirtyTwoBits) {
  // 16384 x 4 is 65536: in 16 bits 0, one interval and no ticks at all.
  const HCTL s = bare(320, 60, SLIDE_HORZ);
  set(SP_SHOWMAX, 16384, s);
  set(SP_SHOWDIVISIONS, 4, s);
  EXPECT_EQ(crossings(s, true, 21, 10, 310).size(), 300u);
}

TEST_F(PaintTest, MarksGeometry) {
  // Horizontal, 320 by 60: inner (10, 10, 310, 50), groove rows 29 to 31.
  HCTL s = bare(320, 60, SLIDE_HORZ);
  const struct {
    int x, y;
    COLORREF c;
  } horz[] = {{160, 20, kBlack}, {160, 19, kWhite}, {160, 40, kBlack}, {160, 41, kWhite},  // major
              {47, 23, kBlack},  {47, 22, kWhite},  {47, 36, kBlack},  {47, 37, kWhite},   // minor
              {10, 29, kBlack},  {10, 30, kBlack},  {10, 31, kBlack},  {309, 29, kBlack},
              {309, 30, kBlack}, {309, 31, kBlack}, {11, 30, kLight},  {307, 30, kLight},
              {308, 30, kWhite}, {9, 30, kLight},   {310, 30, kLight}};
  for (const auto& p : horz) EXPECT_EQ(pixel(p.x, p.y, s), p.c) << p.x << "," << p.y;
  vbx::destroy_control(s);
  // Vertical, 60 by 320: the major tick ends a pixel short of the horizontal form's.
  s = bare(60, 320, SLIDE_VERT);
  const struct {
    int x, y;
    COLORREF c;
  } vert[] = {{20, 160, kBlack}, {39, 160, kBlack}, {40, 160, kWhite}, {23, 47, kBlack}, {36, 47, kBlack},
              {37, 47, kWhite},  {29, 10, kBlack},  {30, 10, kBlack},  {30, 11, kLight}, {30, 307, kLight},
              {30, 308, kWhite}, {31, 309, kBlack}};
  for (const auto& p : vert) EXPECT_EQ(pixel(p.x, p.y, s), p.c) << p.x << "," << p.y;
}

TEST_F(PaintTest, RulerLabelsCountBothWays) {
  // One label per unit at 70, 130, 190 and 250: ascending 1..4, descending 4..1.
  const auto [up, down] = rulers(320);
  for (HCTL c : {up, down}) {
    set(SP_SHOWDIVISIONS, 1, c);
    set(SP_FORECOLOR, 0x000000FF, c);
  }
  set(SP_SHOWMAX, 5, up);
  set(SP_SHOWMIN, 5, down);
  set(SP_SHOWMAX, 0, down);
  repaint(up);
  repaint(down);
  bool red = false;
  for (int i = 1; i <= 4; ++i) {
    const std::vector<COLORREF> a = block(up, 10 + 60 * i - 10, 10, 20, 40);
    EXPECT_EQ(a, block(down, 10 + 60 * (5 - i) - 10, 10, 20, 40)) << i;
    EXPECT_NE(a, block(up, 10 + 60 * (i % 4 + 1) - 10, 10, 20, 40)) << i;
    for (COLORREF c : a) red = red || c == 0x000000FF;
  }
  EXPECT_TRUE(red);  // in ForeColor
  // With ShowMultiply each label reads ten times as much: "10" is wider than "1".
  set(SP_SHOWMULTIPLY, 10, up);
  EXPECT_NE(block(up, 60, 10, 20, 40), block(down, 240, 10, 20, 40));
}

TEST_F(PaintTest, NarrowRulerLabelsWholeUnits) {
  // 100 pixels for 5 units in quarters is too narrow for minor ticks: the
  // ruler then shows the one-label-per-unit scale of ShowDivisions 1.
  const auto [fine, coarse] = rulers(120);
  for (HCTL c : {fine, coarse}) set(SP_SHOWMAX, 5, c);
  set(SP_SHOWDIVISIONS, 1, fine);
  set(SP_SHOWDIVISIONS, 4, coarse);
  repaint(fine);
  repaint(coarse);
  EXPECT_EQ(block(fine, 0, 0, 120, 60), block(coarse, 0, 0, 120, 60));
}

TEST_F(PaintTest, RulerTicksBetweenLabels) {
  // ShowIncrement 2: labels at every second unit, ticks between; minor ticks
  // cross rows 25 to 33 of the inner height 40, majors rows 20 to 39.
  const HCTL s = bare(320, 60, SLIDE_HORZ);
  set(SP_SLIDERTYPE, TYPE_RULER, s);
  set(SP_SHOWMAX, 4, s);
  set(SP_SHOWDIVISIONS, 2, s);
  set(SP_SHOWINCREMENT, 2, s);
  // 8 intervals of 37.5 pixels: labels at k = 4 (x 160); majors at k = 2, 6; minors at odd k.
  EXPECT_EQ(crossings(s, true, 21, 11, 310), (std::set<int>{85, 235}));
  std::set<int> at27 = crossings(s, true, 27, 11, 310);
  std::erase_if(at27, [](int x) { return x > 145 && x < 175; });  // the label
  EXPECT_EQ(at27, (std::set<int>{47, 85, 122, 197, 235, 272}));
  EXPECT_EQ(pixel(47, 24, s), kWhite);
  EXPECT_EQ(pixel(47, 25, s), kBlack);
  EXPECT_EQ(pixel(47, 33, s), kBlack);
  EXPECT_EQ(pixel(47, 34, s), kWhite);
}

TEST_F(PaintTest, VerticalRulerCountsFromTheBottom) {
  // 60 by 320: a track of 300 from the inner bottom at 310; with ShowMax 5 and
  // ShowDivisions 1 the labels 1 to 4 stand at 250, 190, 130 and 70, each centred
  // across the inner width in a box as high as its text plus 4.
  constexpr COLORREF kRed = 0x000000FF;
  const HCTL s = bare(60, 320, SLIDE_VERT);
  set(SP_SLIDERTYPE, TYPE_RULER, s);
  set(SP_SHOWMAX, 5, s);
  set(SP_SHOWDIVISIONS, 1, s);
  set(SP_FORECOLOR, kRed, s);
  repaint(s);
  HDC screen = GetDC(0);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 60, 320);
  HGDIOBJ old = SelectObject(mem, bmp);
  const RECT all = {0, 0, 60, 320};
  FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(mem, TRANSPARENT);
  SetTextColor(mem, kRed);
  for (int k = 1; k <= 4; ++k) {
    const std::string text = std::to_string(k);
    const int y = 310 - 60 * k, half = HIWORD(GetTextExtent(mem, text.c_str(), 1)) / 2;
    RECT box = {10, static_cast<int16_t>(y - half - 2), 50, static_cast<int16_t>(y + half + 2)};
    DrawText(mem, text.c_str(), -1, &box, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  }
  int ink = 0, differ = 0;
  for (int y = 10; y < 310; ++y)
    for (int x = 10; x < 50; ++x) {
      const bool want = GetPixel(mem, x, y) == kRed;
      ink += want;
      differ += want != (pixel(x, y, s) == kRed);
    }
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(0, screen);
  EXPECT_GT(ink, 0);
  EXPECT_EQ(differ, 0);
}

TEST_F(PaintTest, PictureTilesWithAShortLastTile) {
  auto colour = [](int x, int y) -> COLORREF { return RGB(4 * x, 4 * y, 100); };
  const HPIC wide = load_bmp(60, 20, colour);
  const HPIC tall = load_bmp(60, 60, colour);
  // Track of 250 pixels from 10: tiles at 10, 70, 130, 190 and 10 pixels at 250.
  HCTL s = bare(270, 60, SLIDE_HORZ);
  set(SP_SLIDERTYPE, TYPE_PICTURE, s);
  set(SP_PICTUREBACK, wide, s);
  for (int x : {10, 70, 130, 190, 250})
    for (int dx : {0, 5, 9}) EXPECT_EQ(pixel(x + dx, 25, s), colour(dx, 5)) << x + dx;
  EXPECT_EQ(pixel(69, 25, s), colour(59, 5));
  EXPECT_EQ(pixel(260, 25, s), kLight);  // the last tile stops at the track's end
  EXPECT_EQ(pixel(100, 19, s), kWhite);  // 20 rows centred in 40: rows 20 to 39
  EXPECT_EQ(pixel(100, 39, s), colour(30, 19));
  EXPECT_EQ(pixel(100, 40, s), kWhite);
  // Higher than the track: cut to the track's 40 rows from source row 10.
  set(SP_PICTUREBACK, tall, s);
  EXPECT_EQ(pixel(100, 10, s), colour(30, 10));
  EXPECT_EQ(pixel(100, 49, s), colour(30, 49));
  vbx::destroy_control(s);
  // Vertical: the mirror, a 60-pixel wide bitmap cut to the 40 columns from 10.
  s = bare(60, 270, SLIDE_VERT);
  set(SP_SLIDERTYPE, TYPE_PICTURE, s);
  set(SP_PICTUREBACK, tall, s);
  for (int y : {10, 70, 250}) EXPECT_EQ(pixel(10, y + 3, s), colour(10, 3)) << y;
  EXPECT_EQ(pixel(49, 259, s), colour(49, 9));
  EXPECT_EQ(pixel(30, 260, s), kLight);
  vbx::free_picture(wide);
  vbx::free_picture(tall);
}

TEST_F(PaintTest, OwnBordersLeaveTheTopRightCorner) {
  // 10 by 10 borders: the outer bottom-right line ends at (r-1, t).
  constexpr COLORREF kBlue = 0x00FF0000;
  const HCTL s = bare(30, 30, SLIDE_HORZ);
  set(SP_BACKCOLOR, kBlue, s);
  set(SP_INNERTOP, 10, s);
  set(SP_INNERLEFT, 10, s);
  set(SP_INNERBOTTOM, 10, s);
  set(SP_INNERRIGHT, 10, s);
  set(SP_SHOWDIVISIONS, 0, s);
  set(SP_SHOWMAX, 0, s);
  data(s)->sliderType = 3;  // no track
  const struct {
    int style;
    COLORREF corner, topRow, rightCol, innerCorner, innerRight, innerTop, bottom;
  } cases[] = {{SB_RAISED, kBlue, kWhite, kGrey, kBlack, kBlack, kLight, kGrey},
               {SB_LOWERED, kBlue, kGrey, kWhite, kLight, kLight, kBlack, kWhite}};
  for (const auto& c : cases) {
    set(SP_OUTERBORDER, c.style, s);
    EXPECT_EQ(pixel(29, 0, s), c.corner) << c.style;
    EXPECT_EQ(pixel(28, 0, s), c.topRow) << c.style;
    EXPECT_EQ(pixel(0, 29, s), c.bottom) << c.style;
    EXPECT_EQ(pixel(29, 1, s), c.rightCol) << c.style;
    EXPECT_EQ(pixel(28, 1, s), c.innerCorner) << c.style;
    EXPECT_EQ(pixel(28, 27, s), c.innerRight) << c.style;
    EXPECT_EQ(pixel(27, 1, s), c.innerTop) << c.style;
  }
  // Regular in BorderColor on the inner rectangle; None draws nothing.
  set(SP_OUTERBORDER, SB_NONE, s);
  set(SP_BORDERCOLOR, 0x0000FF00, s);
  set(SP_INNERBORDER, SB_REGULAR, s);
  EXPECT_EQ(pixel(10, 10, s), 0x0000FF00);
  EXPECT_EQ(pixel(19, 19, s), 0x0000FF00);
  EXPECT_EQ(pixel(19, 10, s), 0x0000FF00);
  EXPECT_EQ(pixel(11, 11, s), kWhite);
  EXPECT_EQ(pixel(29, 0, s), kBlue);
}

TEST_F(PaintTest, MoveRedrawsOnlyTheThumbAndTheStripItLeft) {
  // Each move, either way in either style, leaves the picture a full paint
  // would give, but for two marks that only a full paint would wipe.
  const struct {
    int style, w, h;
    UINT vk;
  } cases[] = {{SLIDE_HORZ, 220, 60, VK_RIGHT}, {SLIDE_HORZ, 220, 60, VK_LEFT}, {SLIDE_HORZ, 220, 60, VK_END},
               {SLIDE_VERT, 60, 220, VK_UP},    {SLIDE_VERT, 60, 220, VK_DOWN}, {SLIDE_VERT, 60, 220, VK_HOME}};
  for (const auto& c : cases) {
    const HCTL s = slider(c.w, c.h, c.style);
    set(SP_KEYMOVE, 10, s);
    set(SP_VALUE, 50, s);
    SetFocus(hwnd(s));
    repaint(s);
    const POINT marks[] = {{2, 2}, {static_cast<int16_t>(c.w - 3), static_cast<int16_t>(c.h - 3)}};
    HDC dc = GetDC(hwnd(s));
    for (POINT m : marks) SetPixel(dc, m.x, m.y, 0x00FF00FF);
    ReleaseDC(hwnd(s), dc);
    vxtest::key(hwnd(s), c.vk);
    EXPECT_NE(get(SP_VALUE, s), 50) << c.style << " " << c.vk;
    std::vector<COLORREF> moved;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) moved.push_back(vxtest::read_pixel(hwnd(s), x, y));
    for (POINT m : marks) {
      EXPECT_EQ(moved[m.y * c.w + m.x], 0x00FF00FFu) << c.style << " " << c.vk;
      moved[m.y * c.w + m.x] = kLight;
    }
    repaint(s);
    EXPECT_EQ(moved, block(s, 0, 0, c.w, c.h)) << c.style << " " << c.vk;
    vbx::destroy_control(s);
  }
}

TEST_F(PaintTest, PaintsKeepNoObjects) {
  const HPIC pic = load_bmp(30, 30, [](int x, int) { return RGB(x, 0, 0); });
  const HCTL s = slider(200, 60, SLIDE_HORZ);
  set(SP_PICTUREBACK, pic, s);
  repaint(s);
  const unsigned objects = w16_gdi_object_count();
  for (int type = 0; type <= 2; ++type)
    for (int border = 0; border <= 3; ++border) {
      set(SP_SLIDERTYPE, type, s);
      set(SP_OUTERBORDER, border, s);
      set(SP_INNERBORDER, border, s);
      repaint(s);
      key(VK_RIGHT);
    }
  EXPECT_EQ(w16_gdi_object_count(), objects);
  vbx::free_picture(pic);
}

}  // namespace
}  // namespace slide_test
