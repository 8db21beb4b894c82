// Painting: title, day names and cells at the client geometry, fills,
// pictures, texts, numbers, neighbour days, borders, and the calendars'
// border painter with a ring width.
#include <dlfcn.h>
#include <win16/ext_gdi.h>

#include "fixture.h"

namespace month_test {
namespace {

constexpr COLORREF kWhite = 0xFFFFFF, kGrey = 0x808080, kSilver = 0xC0C0C0;

class PaintTest : public MonthTest {
 protected:
  // June 1994, DayFirst 0, client 200 by 150: the cell rectangle of a day.
  static RECT cell(int day, int dayFirst = 0) {
    const int k = vx::day_grid(6, 1994, static_cast<int16_t>(dayFirst)).first + day - 1;
    const int left = 2 + ((k + 13) % 7) * 28, top = ((k + 13) / 7) * 18;
    return RECT{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(left + 28),
                static_cast<int16_t>(top + 18)};
  }
  // How many pixels of a rectangle have the colour.
  int count(const RECT& r, COLORREF c) {
    idle();
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += screen_pixel(x, y) == c;
    return n;
  }
};

TEST_F(PaintTest, TitleHeaderAndCellsAtTheirPlaces) {
  struct Row {
    int x, y;
    COLORREF c;
  } rows[] = {
      {0, 0, kWhite},    {1, 1, kWhite},    {199, 0, kGrey},   {199, 149, kGrey}, {198, 148, kGrey},  // raised, 2 wide
      {2, 5, kGrey},     {2, 15, kGrey},    {197, 5, kWhite},  {197, 15, kWhite}, {5, 7, kSilver},    // lowered title
      {1, 10, kWhite},   {198, 10, kGrey},  {10, 4, kSilver},  {10, 16, kSilver},
      {2, 20, kWhite},   {29, 20, kGrey},   {29, 33, kGrey},   {2, 33, kWhite},   {30, 20, kWhite},   // day names
      {10, 34, kSilver}, {86, 36, kWhite},  {113, 53, kGrey},  {2, 36, kSilver},  {85, 40, kSilver},  // cells
  };
  for (const Row& r : rows) EXPECT_EQ(pixel(r.x, r.y), r.c) << r.x << "," << r.y;
}

TEST_F(PaintTest, FillsOfWeekendsSelectionAndDays) {
  set(MP_WEEKENDCOLOR, 0x00FF00);
  set(MP_SELECTBACKCOLOR, 0xFF00FF);
  set_element(MP_DATECOLOR, 15, 0x0000FF);   // selected: the selection colour wins
  set_element(MP_DATECOLOR, 16, 0x80000005);  // used as stored
  const auto inside = [](const RECT& r) { return POINT{static_cast<int16_t>(r.left + 3), static_cast<int16_t>(r.top + 3)}; };
  struct Row {
    int day, dayFirst;
    COLORREF c;
  } rows[] = {{5, 0, 0x00FF00}, {4, 0, 0x00FF00}, {6, 0, kSilver}, {15, 0, 0xFF00FF}, {16, 0, 0x000005},
              {5, 1, 0x00FF00}, {11, 1, 0x00FF00}, {10, 1, kSilver}};
  for (const Row& r : rows) {
    set(MP_DAYFIRST, r.dayFirst);
    const POINT p = inside(cell(r.day, r.dayFirst));
    EXPECT_EQ(pixel(p.x, p.y), r.c) << "day " << r.day << ", DayFirst " << r.dayFirst;
  }
  // Sunday and Saturday of DayFirst 1 in columns 6 and 5.
  EXPECT_EQ(cell(5, 1).left, 2 + 6 * 28);
  EXPECT_EQ(cell(4, 1).left, 2 + 5 * 28);
  set(MP_WEEKENDCOLOR, 0xFFFFFFFF);  // no fill
  const POINT p = inside(cell(5, 1));
  EXPECT_EQ(pixel(p.x, p.y), kSilver);
}

TEST_F(PaintTest, NumberColoursDisabledWins) {
  set(MP_FORECOLOR, 0x000080);
  set(MP_SELECTTEXTCOLOR, 0x00FF00);
  set(MP_DISABLEDCOLOR, 0x0000FF);
  EXPECT_GT(count(cell(15), 0x00FF00), 0);  // selected
  EXPECT_GT(count(cell(14), 0x000080), 0);
  set_element(MP_DATEDISABLED, 15, 1);
  EXPECT_EQ(count(cell(15), 0x00FF00), 0);
  EXPECT_GT(count(cell(15), 0x0000FF), 0);
}

TEST_F(PaintTest, PicturesFromTheGrid) {
  const COLORREF cells[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00};
  HPIC pic = load_bmp(60, 40, [&](int x, int y) { return cells[(y / 20) * 3 + x / 20]; });
  set(MP_PICTURE, pic);
  set(MP_PICCOLS, 3);
  set(MP_PICROWS, 2);
  set(MP_PICXOFFSET, 1);
  struct Row {
    int day, number;
    COLORREF c;
  } rows[] = {{20, 5, 0xFF00FF}, {21, 3, 0xFF0000}, {22, 4, 0x00FFFF}, {23, 6, 0xFFFF00}, {24, 9, kSilver},
              {25, 0, kSilver},  {26, -1, kSilver}};
  for (const Row& r : rows) set_element(MP_DATEPICTURE, r.day, r.number);
  for (const Row& r : rows) {
    // The picture cell of 20 by 20 centred on the day's cell, one pixel right.
    const RECT c = cell(r.day);
    const int x = c.left + 14 - 10 + 1, y = c.top + 9 - 10;
    EXPECT_EQ(pixel(x + 1, y + 2), r.c) << "day " << r.day << " picture " << r.number;
  }
  vbx::free_picture(pic);
  // A grid of 200 by 200 cells has 40000 of them: the count is taken in 32 bits.
  HPIC fine = load_bmp(400, 400, [](int, int y) { return y < 2 ? 0x0000FFu : 0x00FF00u; });
  set(MP_PICTURE, fine);
  set(MP_PICCOLS, 200);
  set(MP_PICROWS, 200);
  set(MP_PICXOFFSET, 0);
  set_element(MP_DATEPICTURE, 20, 201);  // the first cell of the second row: green, 2 by 2
  const RECT c = cell(20);
  EXPECT_EQ(pixel(c.left + 13, c.top + 8), 0x00FF00u);
  vbx::free_picture(fine);
}

TEST_F(PaintTest, DateTextAndNeighbourDays) {
  set(MP_TEXTCOLOR, 0x00FFFF);
  vbx::set_property_element(month_, MP_DATETEXT, 22, vbx::Value::of(std::string("XX")));
  EXPECT_GT(count(cell(22), 0x00FFFF), 0);
  EXPECT_EQ(count(cell(23), 0x00FFFF), 0);
  // Neighbour days: the three cells before the 1st and the two after the
  // 30th, in FillColor with DateBorder borders, only with FillDates.
  set(MP_FILLCOLOR, 0x008000);
  const RECT before = {2, 36, 2 + 3 * 28, 54}, after = {2 + 5 * 28, 108, 2 + 7 * 28, 126};
  EXPECT_EQ(count(before, 0x008000), 0);
  EXPECT_EQ(pixel(2, 36), kSilver);
  set(MP_FILLDATES, 1);
  for (int c = 0; c < 3; ++c) EXPECT_GT(count(RECT{static_cast<int16_t>(2 + c * 28), 36, static_cast<int16_t>(30 + c * 28), 54}, 0x008000), 0) << c;
  EXPECT_GT(count(RECT{2 + 6 * 28, 108, 2 + 7 * 28, 126}, 0x008000), 0);
  EXPECT_GT(count(after, 0x008000), 0);
  EXPECT_EQ(pixel(2, 36), kWhite);
}

// Client 337 by 285: W = 47, H = 35, x0 = 4; the triangles' tips lie on row
// 19. Left ones point at L + 9 (the year part's at L + 8, so x0 + 4 * W + 10),
// right ones at R - 9; the fill leaves the right-hand tips open.
TEST_F(PaintTest, TitleButtonTriangles) {
  MoveWindow(hwnd(), 10, 10, 337, 285, TRUE);
  set(MP_TITLEBUTTONS, 1);
  set(MP_TITLETEXTCOLOR, 0x0000FF);
  struct Row {
    int type, x;
    bool filled;
  } rows[] = {{0, 12, false},  {0, 13, true},   {0, 323, true},  {0, 324, false},  // part 4..333
              {1, 12, false},  {1, 13, true},   {1, 181, true},  {1, 182, false},  // month part 4..191
              {1, 201, false}, {1, 202, true},  {1, 323, true},  {1, 324, false}}; // year part 194..333
  for (const Row& r : rows) {
    set(MP_TITLETYPE, r.type);
    EXPECT_EQ(pixel(r.x, 19) == 0x0000FF, r.filled) << "TitleType " << r.type << " at x " << r.x;
  }
  set(MP_TITLEBUTTONS, 0);
  EXPECT_EQ(pixel(202, 19), kSilver);
}

TEST_F(PaintTest, BorderPainterRings) {
  void* lib = dlopen((vbx::library_dir() + "/VXMONTH.VBX").c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr);
  auto paint_border = reinterpret_cast<void (*)(HCTL, HDC, const RECT*, WORD, WORD)>(dlsym(lib, "PAINTBORDER"));
  ASSERT_NE(paint_border, nullptr);
  set(MP_BORDERCOLOR, 0x0000FF);
  // W white, B BorderColor, . untouched.
  const char* raised2[] = {"WWWWWWWWWB", "WWWWWWWWBB", "WW......BB", "WW......BB", "WW......BB",
                           "WW......BB", "WW......BB", "WW......BB", "WWBBBBBBBB", "WBBBBBBBBB"};
  const char* regular[] = {"BBBBBBBBBB", "B........B", "B........B", "B........B", "B........B",
                           "B........B", "B........B", "B........B", "B........B", "BBBBBBBBBB"};
  const char* lowered1[] = {"BBBBBBBBBW", "B........W", "B........W", "B........W", "B........W",
                            "B........W", "B........W", "B........W", "B........W", "BWWWWWWWWW"};
  const char* none[] = {"..........", "..........", "..........", "..........", "..........",
                        "..........", "..........", "..........", "..........", ".........."};
  struct Row {
    WORD style, width;
    const char* const* rows;
  } cases[] = {{2, 2, raised2}, {0, 5, regular}, {3, 1, lowered1}, {1, 2, none}, {4, 2, none}, {5, 1, none}};
  HDC screen = GetDC(0);
  for (const Row& c : cases) {
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, 10, 10);
    HGDIOBJ oldBmp = SelectObject(mem, bmp);
    const RECT all = {0, 0, 10, 10};
    HBRUSH fill = CreateSolidBrush(0x123456);
    FillRect(mem, &all, fill);
    DeleteObject(fill);
    HPEN mine = CreatePen(PS_SOLID, 0, 0x010203);
    HGDIOBJ oldPen = SelectObject(mem, mine);
    paint_border(month_, mem, &all, c.style, c.width);
    EXPECT_EQ(SelectObject(mem, oldPen), mine) << "style " << c.style;  // the caller's pen is back
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        const char want = c.rows[y][x];
        const COLORREF colour = want == 'W' ? kWhite : want == 'B' ? 0x0000FF : 0x123456;
        EXPECT_EQ(GetPixel(mem, x, y), colour) << "style " << c.style << " at " << x << "," << y;
      }
    DeleteObject(mine);
    SelectObject(mem, oldBmp);
    DeleteObject(bmp);
    DeleteDC(mem);
  }
  ReleaseDC(0, screen);
  dlclose(lib);
}

TEST_F(PaintTest, OverLongNamesAreCut) {
  // January's name takes the list's first 1023 characters; with the year the
  // title is longer than its buffer.
  show(15, 1, 1994);
  set_text(MP_MONTHNAMES, std::string(1500, 'N'));
  set_text(MP_DAYHEADER, std::string(1100, 'D') + ",Mon");
  for (int type : {0, 1}) {
    set(MP_TITLETYPE, type);
    repaint();
    EXPECT_EQ(pixel(5, 7), kSilver) << type;
  }
}

TEST_F(PaintTest, PaintsLeaveNoObjects) {
  set(MP_TITLEBUTTONS, 1);
  set(MP_TITLETYPE, 1);
  set(MP_FILLDATES, 1);
  repaint();
  const unsigned before = w16_gdi_object_count();
  for (int i = 0; i < 5; ++i) repaint();
  EXPECT_EQ(w16_gdi_object_count(), before);
}

}  // namespace
}  // namespace month_test
