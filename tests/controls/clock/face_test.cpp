// The face: the layout of the square face, the analog hands and numbers, the
// digital text in each format, and the time set by the mouse.
#include <vxreal.h>

#include <cmath>

#include "fixture.h"

namespace clock_test {
namespace {

using Ev = std::vector<std::string>;

constexpr COLORREF kHour = RGB(255, 0, 0), kMinute = RGB(0, 160, 0), kSecond = RGB(0, 0, 255);

class FaceTest : public ClockTest {
 protected:
  void colour_hands() {
    set(CP_HOURCOLOR, kHour);
    set(CP_MINUTECOLOR, kMinute);
    set(CP_SECONDCOLOR, kSecond);
  }
  // The client pixels of the clock against the digital text drawn alone:
  // the same pixels, on a BackColor field with ForeColor text.
  bool shows_text(const char* text, int dx = 0, int dy = 0) {
    idle();
    RECT rc;
    GetClientRect(hwnd(), &rc);
    HDC screen = GetDC(0);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, rc.right, rc.bottom);
    HGDIOBJ old = SelectObject(mem, bmp);
    HBRUSH white = CreateSolidBrush(0xFFFFFF);
    FillRect(mem, &rc, white);
    DeleteObject(white);
    SetBkMode(mem, TRANSPARENT);
    RECT box = rc;
    OffsetRect(&box, dx, dy);
    DrawText(mem, text, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    int differ = 0, ink = 0;
    for (int y = 0; y < rc.bottom; ++y)
      for (int x = 0; x < rc.right; ++x) {
        const COLORREF want = GetPixel(mem, x, y);
        ink += want != 0xFFFFFF;
        differ += vxtest::read_pixel(hwnd(), x, y) != want;
      }
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(0, screen);
    return ink > 0 && differ == 0;
  }
};

TEST_F(FaceTest, FaceIsTheLargestCentredSquare) {
  struct Row {
    int w, h, border;
    int l, t, r, b;
  } rows[] = {{100, 100, 1, 0, 0, 100, 100}, {120, 100, 1, 10, 0, 110, 100}, {100, 120, 1, 0, 10, 100, 110},
              {100, 100, 2, 2, 2, 98, 98},   {120, 100, 2, 10, 2, 108, 98}};
  for (const Row& r : rows) {
    set(CP_BORDERTYPE, r.border);
    MoveWindow(hwnd(), 10, 10, r.w, r.h, TRUE);
    const CLOCKCTL* d = data();
    EXPECT_EQ((std::vector<int>{d->face[0], d->face[1], d->face[2], d->face[3]}),
              (std::vector<int>{r.l, r.t, r.r, r.b}))
        << r.w << "x" << r.h << " border " << r.border;
  }
}

TEST_F(FaceTest, HandsFromThePivot) {
  colour_hands();
  fixed_analog(3, 30, 15);
  idle();
  // Minute hand straight down, 33 long; second hand to the right, 41 long;
  // hour hand at position 105, 25 long: its end is at (74, 56).
  EXPECT_TRUE(near(50, 80, kMinute));
  EXPECT_FALSE(near(50, 86, kMinute));
  EXPECT_TRUE(near(88, 50, kSecond));
  EXPECT_FALSE(near(93, 50, kSecond));
  EXPECT_TRUE(near(62, 53, kHour));
  EXPECT_TRUE(near(72, 55, kHour));
  EXPECT_FALSE(near(78, 57, kHour));
  // Without seconds, no second hand; the sizes add to the lengths.
  set(CP_INCLUDESECONDS, 0);
  set(CP_MINUTESIZE, -10);
  idle();
  EXPECT_FALSE(near(80, 50, kSecond));
  EXPECT_FALSE(near(50, 78, kMinute));
  EXPECT_TRUE(near(50, 70, kMinute));
}

TEST_F(FaceTest, MilitaryDialAndOffsetPivot) {
  colour_hands();
  fixed_analog(18, 0, 0);
  set(CP_INCLUDESECONDS, 0);
  set(CP_MILITARYTIME, 1);
  idle();
  EXPECT_TRUE(near(30, 50, kHour));  // 18:00 points straight left
  set(CP_MILITARYTIME, 0);
  idle();
  EXPECT_FALSE(near(30, 50, kHour));  // 6 o'clock: straight down
  EXPECT_TRUE(near(50, 70, kHour));
  // ClockXOffset moves the pivot; the face stays where it was.
  set(CP_CLOCKXOFFSET, 10);
  idle();
  EXPECT_TRUE(near(60, 70, kHour));
  EXPECT_TRUE(near(60, 25, kMinute));
  EXPECT_EQ(pixel(0, 50), 0u);  // the face's outline, BorderColor black
}

TEST_F(FaceTest, DigitalFormats) {
  set(CP_BORDERTYPE, 1);
  MoveWindow(hwnd(), 10, 10, 180, 40, TRUE);
  set(CP_TIMETYPE, 1);
  struct Row {
    int h, m, s, military, seconds, ampm;
    const char* text;
  } rows[] = {{0, 5, 9, 0, 1, 1, "12:05:09 AM"}, {13, 5, 9, 0, 1, 1, "1:05:09 PM"}, {13, 5, 9, 1, 1, 1, "13:05:09 PM"},
              {9, 7, 0, 1, 0, 0, "09:07"},       {12, 0, 3, 0, 1, 0, "12:00:03"},   {11, 59, 0, 0, 0, 1, "11:59 AM"},
              {-5, 3, 0, 0, 0, 1, "-5:03 AM"}};
  for (const Row& r : rows) {
    set(CP_CURRENTHOUR, r.h);
    set(CP_CURRENTMINUTE, r.m);
    set(CP_CURRENTSECOND, r.s);
    set(CP_MILITARYTIME, r.military);
    set(CP_INCLUDESECONDS, r.seconds);
    set(CP_INCLUDEAMPM, r.ampm);
    EXPECT_TRUE(shows_text(r.text)) << r.text;
  }
  set(CP_CLOCKXOFFSET, 10);
  set(CP_CLOCKYOFFSET, -3);
  EXPECT_TRUE(shows_text("-5:03 AM", 10, -3));
}

// The dial numbers stand on a circle around the client centre, of radius half
// the face's right coordinate less the number height, plus NumberOffset; the
// pivot's offsets do not move them. The clock's red ink is compared with the
// numbers drawn alone in their boxes.
TEST_F(FaceTest, DialNumbersAroundTheClientCentre) {
  constexpr COLORREF kRed = RGB(255, 0, 0);
  struct Row {
    int w, h, numberOffset, xOffset, military;
  } rows[] = {{100, 100, 0, 0, 0}, {120, 100, 0, 0, 0}, {120, 100, 0, 10, 0}, {100, 120, 7, 0, 0}, {140, 140, 0, 0, 1}};
  fixed_analog(0, 0, 0);
  set(CP_INCLUDESECONDS, 0);
  set(CP_FORECOLOR, kRed);
  for (const Row& r : rows) {
    MoveWindow(hwnd(), 10, 10, r.w, r.h, TRUE);
    set(CP_NUMBEROFFSET, r.numberOffset);
    set(CP_CLOCKXOFFSET, r.xOffset);
    set(CP_MILITARYTIME, r.military);
    const int faceRight = data()->face[2];
    set(CP_HOURSIZE, -(faceRight / 4));  // hands of no length
    set(CP_MINUTESIZE, -(r.w / 3));
    idle();

    HDC screen = GetDC(0);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, r.w, r.h);
    HGDIOBJ old = SelectObject(mem, bmp);
    const RECT all = {0, 0, static_cast<int16_t>(r.w), static_cast<int16_t>(r.h)};
    FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(mem, TRANSPARENT);
    SetTextColor(mem, kRed);
    const DWORD extent = GetTextExtent(mem, "12", 2);
    const int tw = LOWORD(extent) + 2, th = HIWORD(extent) + 4;
    const int radius = faceRight / 2 - th + r.numberOffset;
    for (int n = 1; n <= (r.military ? 24 : 12); ++n) {
      const int p = r.military ? n % 24 * 15 : n % 12 * 30;
      const vx::real a = (p + 90) % 360 * vx::rconst(vxclock::DEGTORAD);
      const int x = r.w / 2 - vx::rtrunc(radius * std::cos(a)), y = r.h / 2 - vx::rtrunc(radius * std::sin(a));
      RECT box = {static_cast<int16_t>(x - tw / 2), static_cast<int16_t>(y - th / 2 + 1),
                  static_cast<int16_t>(x + tw / 2), static_cast<int16_t>(y + th / 2 + 1)};
      const std::string text = std::to_string(n);
      DrawText(mem, text.c_str(), -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    int ink = 0, differ = 0;
    for (int y = 0; y < r.h; ++y)
      for (int x = 0; x < r.w; ++x) {
        const bool want = GetPixel(mem, x, y) == kRed;
        ink += want;
        differ += want != (vxtest::read_pixel(hwnd(), x, y) == kRed);
      }
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(0, screen);
    EXPECT_GT(ink, 0);
    EXPECT_EQ(differ, 0) << r.w << "x" << r.h << " offsets " << r.numberOffset << ", " << r.xOffset;
  }
}

// Presses around the pivot (50, 50) of a 100 by 100 clock.
TEST_F(FaceTest, MouseSetsTheHands) {
  fixed_analog(0, 0, 0);
  struct Row {
    int x, y;
    int minute;           // left press
    int hour, hminute;    // right press, 12-hour dial
    int mhour, mminute;   // right press, 24-hour dial
  } rows[] = {{90, 50, 15, 3, 0, 6, 0},    {50, 90, 30, 6, 0, 12, 0},  {10, 50, 45, 9, 0, 18, 0},
              {50, 10, 0, 0, 0, 0, 0},     {90, 10, 7, 1, 30, 3, 0},   {90, 90, 22, 4, 28, 8, 56},
              {10, 90, 37, 7, 28, 14, 56}, {10, 10, 52, 10, 30, 21, 0}, {90, 58, 16, 3, 22, 6, 44}};
  for (const Row& r : rows) {
    set(CP_MILITARYTIME, 0);
    clear_events();
    click(r.x, r.y);
    EXPECT_EQ(get(CP_CURRENTMINUTE), r.minute) << r.x << "," << r.y;
    vxtest::mouse_move(hwnd(), r.x, r.y);
    POINT pt = {static_cast<int16_t>(r.x), static_cast<int16_t>(r.y)};
    ClientToScreen(hwnd(), &pt);
    w16_mouse_button(W16_BUTTON_RIGHT, TRUE, pt.x, pt.y);
    w16_mouse_button(W16_BUTTON_RIGHT, FALSE, pt.x, pt.y);
    idle();
    EXPECT_EQ(get(CP_CURRENTHOUR), r.hour) << r.x << "," << r.y;
    EXPECT_EQ(get(CP_CURRENTMINUTE), r.hminute) << r.x << "," << r.y;
    set(CP_MILITARYTIME, 1);
    w16_mouse_button(W16_BUTTON_RIGHT, TRUE, pt.x, pt.y);
    w16_mouse_button(W16_BUTTON_RIGHT, FALSE, pt.x, pt.y);
    idle();
    EXPECT_EQ(get(CP_CURRENTHOUR), r.mhour) << r.x << "," << r.y;
    EXPECT_EQ(get(CP_CURRENTMINUTE), r.mminute) << r.x << "," << r.y;
  }
  // Each press reports the new time; the seconds stay.
  set(CP_MILITARYTIME, 0);
  set(CP_CURRENTSECOND, 42);
  clear_events();
  click(50, 90);
  Ev ev = events();
  EXPECT_NE(std::find(ev.begin(), ev.end(), "TimeChange(6,30,42)"), ev.end());
}

TEST_F(FaceTest, MouseWithOffsetsAndDrags) {
  fixed_analog(0, 0, 0);
  set(CP_CLOCKXOFFSET, 10);
  click(60, 10);  // straight above the moved pivot
  EXPECT_EQ(get(CP_CURRENTMINUTE), 0);
  click(50, 10);  // a little left of it
  EXPECT_EQ(get(CP_CURRENTMINUTE), 57);
  set(CP_CLOCKXOFFSET, 0);

  // A drag with the left button moves the minute hand, firing on each change.
  vxtest::mouse_move(hwnd(), 90, 50);
  POINT a = {90, 50}, b = {50, 90};
  ClientToScreen(hwnd(), &a);
  ClientToScreen(hwnd(), &b);
  w16_mouse_button(W16_BUTTON_LEFT, TRUE, a.x, a.y);
  idle();
  clear_events();
  vxtest::mouse_move(hwnd(), 90, 51);  // the same minute: nothing
  vxtest::mouse_move(hwnd(), 50, 90);
  w16_mouse_button(W16_BUTTON_LEFT, FALSE, b.x, b.y);
  idle();
  Ev ev;
  for (const std::string& e : events())
    if (e.rfind("TimeChange", 0) == 0) ev.push_back(e);
  EXPECT_EQ(ev, (Ev{"TimeChange(0,30,0)"}));
  EXPECT_EQ(GetCapture(), HWND{0});
}

TEST_F(FaceTest, MouseIgnoredUnlessAnalogSetByMouseAtRunTime) {
  fixed_analog(0, 0, 0);
  for (int variant = 0; variant < 3; ++variant) {
    if (variant == 0) set(CP_TIMETYPE, 0);
    if (variant == 1) set(CP_CLOCKTYPE, 0);
    if (variant == 2) vbx::set_mode(HOSTMODE_DESIGN);
    set(CP_STARTTIMER, 0);
    click(90, 50);
    EXPECT_EQ(get(CP_CURRENTMINUTE), 0) << variant;
    fixed_analog(0, 0, 0);
  }
}

}  // namespace
}  // namespace clock_test
