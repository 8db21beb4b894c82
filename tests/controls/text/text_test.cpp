// The enhanced static text: model, start values, the caption as window text,
// the angle rule, borders, three-dimensional and rotated text, pictures.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include <vxtest/control_test.h>
#include <vxtest/pictures.h>

#include "text.h"

namespace {

// A COLORREF keeps red in its lowest byte, hence 0x0000FF for red and 0xFF0000 for blue.
constexpr COLORREF kBlack = 0x000000, kGrey = 0xC0C0C0, kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF;

// Helpers for one 100 by 50 control. A control argument of 0 stands for the fixture's own control;
// tests that make another pass its handle.
class TextTest : public vxtest::ControlTest {
 protected:
  static constexpr int kW = 100, kH = 50;
  TextTest() : ControlTest({.library = "VXTEXT.VBX", .cls = "vxTEXT", .w = kW, .h = kH}) {}

  TextData* data(HCTL c = 0) { return static_cast<TextData*>(vbx::control_data(control(c))); }
  // Paints first, because pixel reads only what has already been drawn.
  COLORREF repainted(int x, int y, HCTL c = 0) {
    repaint(c);
    return pixel(x, y, c);
  }
  // The client pixels of a control of w by h, row by row.
  std::vector<COLORREF> image(int w, int h, HCTL c = 0) {
    // One repaint serves the whole scan; pixel (x, y) ends up at index y * w + x.
    repaint(c);
    std::vector<COLORREF> out;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) out.push_back(pixel(x, y, c));
    return out;
  }

  // A 24-bit bitmap picture of w by h: red at its top-left pixel, blue elsewhere.
  HPIC marked_bitmap(int w, int h) {
    // The single red pixel shows exactly where the picture's origin lands, which a plain colour
    // could not. The caller owns the returned handle and frees it with free_picture.
    const std::string path =
        vxtest::write_bmp(w, h, [](int x, int y) { return x == 0 && y == 0 ? 0x000000FFu : 0x00FF0000u; });
    std::string error;
    const HPIC pic = vbx::load_picture(path, &error);
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_NE(pic, 0) << error;
    std::remove(path.c_str());
    return pic;
  }
};

TEST_F(TextTest, ModelAndStartValues) {
  const CONTROLMODEL* m = vbx::find_model("vxTEXT");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->flags, 0x33u);
  // WS_CHILD (0x40000000) with WS_CLIPCHILDREN (0x02000000).
  EXPECT_EQ(m->windowStyle, 0x42000000u);
  EXPECT_EQ(m->classStyle, CS_VREDRAW | CS_HREDRAW);
  EXPECT_EQ(m->defaultProperty, TP_CAPTION);
  EXPECT_EQ(m->valueProperty, TP_CAPTION);
  EXPECT_EQ(m->defaultEvent, TE_CLICK);
  EXPECT_STREQ(m->defaultName, "vxText");
  EXPECT_EQ(vbx::events(m).size(), 9u);
  // Names are looked up on the live control, so a property moved in the model's table fails here
  // even if the enum still compiles.
  const std::pair<const char*, int> names[] = {
      {"BackColor", TP_BACKCOLOR},   {"ForeColor", TP_FORECOLOR},     {"Enabled", TP_ENABLED},
      {"FontSize", 22},              {"HelpContextID", 23},           {"BorderType", TP_BORDERTYPE},
      {"TextAngle", TP_TEXTANGLE},   {"Picture", TP_PICTURE},         {"(About)", TP_ABOUT},
      {"Caption", TP_CAPTION},       {"ShadowColor", TP_SHADOWCOLOR}, {"ThreeDText", TP_THREEDTEXT},
      {"Alignment", TP_ALIGNMENT},   {"WordWrap", TP_WORDWRAP}};
  for (auto [name, number] : names) EXPECT_EQ(vbx::property_number(control(), name), number) << name;
  for (int p : {TP_BACKCOLOR, TP_FORECOLOR, TP_BORDERTYPE, TP_PICTURE, TP_SHADOWCOLOR, TP_WORDWRAP})
    EXPECT_TRUE(m->properties[p]->flags & PROPF_STOREDATA) << p;
  EXPECT_FALSE(m->properties[TP_ABOUT]->flags & PROPF_STOREDATA);

  const std::pair<int, int64_t> starts[] = {
      {TP_BORDERTYPE, TB_REGULAR}, {TP_TEXTPOSITION, TT_CENTER}, {TP_ALIGNMENT, TA_LEFTJ},
      {TP_PICPOSITION, PP_CENTER}, {TP_TEXTANGLE, 0},            {TP_BACKCOLOR, 0xC0C0C0},
      {TP_FORECOLOR, 0},           {TP_SHADOWCOLOR, 0},          {TP_BORDERCOLOR, 0},
      {TP_THREEDCOLOR, 0x808080},  {TP_THREEDTEXT, 0},           {TP_WORDWRAP, 0}};
  for (auto [prop, value] : starts) EXPECT_EQ(get(prop), value) << prop;
  // Only known to be nonzero when set, so it is kept out of the table of exact values.
  EXPECT_NE(get(TP_SINGLELINE), 0);
  // A one-pixel black ring on grey.
  EXPECT_EQ(repainted(0, 0), kBlack);
  EXPECT_EQ(pixel(kW - 1, kH - 1), kBlack);
  EXPECT_EQ(pixel(1, 1), kGrey);
}

// The angle is taken as an unsigned 16-bit number before the remainder by 360. So -90 becomes
// 65446, and 65446 - 181 * 360 = 286, not the 270 that signed arithmetic would suggest; -1 becomes
// 65535 and leaves 15.
TEST_F(TextTest, TextAngleIsReducedUnsigned) {
  for (auto [value, stored] : {std::pair{450, 90}, {-90, 286}, {-1, 15}, {359, 359}, {360, 0}, {90, 90}}) {
    set(TP_TEXTANGLE, value);
    EXPECT_EQ(data()->textAngle, stored) << value;
  }
}

TEST_F(TextTest, CaptionIsTheWindowText) {
  // Filled with x so that a missing terminator or a write past the expected end shows up.
  char buf[16] = "xxxxxxxxxxxxxxx";
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXTLENGTH, 0, 0), 0);
  // Without a caption the copy still writes the terminator, though it reports 0 characters.
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf)), 0);
  EXPECT_STREQ(buf, "");

  EXPECT_EQ(SendMessage(hwnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Hello")), 0);
  EXPECT_NE(data()->caption, 0u);
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXTLENGTH, 0, 0), 5);
  std::memset(buf, 'x', sizeof buf - 1);
  // The size counts the terminator: 4 leaves room for "Hel" and a null. The comparison takes five
  // bytes, past that null, to prove the next x was not overwritten.
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXT, 4, reinterpret_cast<LPARAM>(buf)), 3);
  EXPECT_EQ(std::string(buf, 5), std::string("Hel\0x", 5));
  buf[0] = 'q';
  // With size 0 not even a terminator may be written, so the q must survive.
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXT, 0, reinterpret_cast<LPARAM>(buf)), 0);
  EXPECT_EQ(buf[0], 'q');

  // Caption set through the host must come back through WM_GETTEXT, as both use the same stored
  // text.
  set_text(TP_CAPTION, "Status");
  EXPECT_EQ(get_text(TP_CAPTION), "Status");
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf)), 6);
  EXPECT_STREQ(buf, "Status");
}

TEST_F(TextTest, BorderStylesSetTheInsets) {
  struct Case {
    int style;
    int16_t top, bottom, left, right;
    COLORREF corner;
  };
  // Insets are given as top, bottom, left, right. They need not be equal: the drop shadow takes 1
  // pixel at the top and left but 3 at the bottom and right.
  for (Case c : {Case{TB_REGULAR, 1, 1, 1, 1, kBlack}, Case{TB_NONE, 0, 0, 0, 0, kGrey},
                 Case{TB_RAISED, 2, 2, 2, 2, kWhite}, Case{TB_LOWERED, 2, 2, 2, 2, 0x808080},
                 Case{TB_DROPSHADOW, 1, 3, 1, 3, kBlack}, Case{TB_INSET, 2, 1, 2, 2, kBlack}}) {
    set(TP_BORDERTYPE, c.style);
    EXPECT_EQ(repainted(0, 0), c.corner) << c.style;
    const TextData* d = data();
    EXPECT_EQ(d->insetTop, c.top) << c.style;
    EXPECT_EQ(d->insetBottom, c.bottom) << c.style;
    EXPECT_EQ(d->insetLeft, c.left) << c.style;
    EXPECT_EQ(d->insetRight, c.right) << c.style;
  }
  // None leaves every edge pixel to the background.
  set(TP_BORDERTYPE, TB_NONE);
  repaint();
  // The top left corner and a point on each of the four edges.
  for (auto [x, y] : {std::pair{0, 0}, {kW - 1, 25}, {50, kH - 1}, {0, 25}}) EXPECT_EQ(pixel(x, y), kGrey);
}

// Records the black pixels of the plain text, then predicts every pixel of the shaded picture from
// them. This relies on text drawn in pure black without intermediate shades, and on no border
// adding black of its own.
TEST_F(TextTest, ThreeDTextDrawsTwoShiftedCopiesUnderTheText) {
  set(TP_BORDERTYPE, TB_NONE);
  set(TP_ALIGNMENT, TA_CENTERED);
  set_text(TP_CAPTION, "Hx");
  const std::vector<COLORREF> plain = image(kW, kH);
  std::set<std::pair<int, int>> ink;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (plain[y * kW + x] == kBlack) ink.insert({x, y});
  ASSERT_FALSE(ink.empty());

  set(TP_THREEDCOLOR, kRed);
  set(TP_THREEDTEXT, 1);
  const std::vector<COLORREF> shaded = image(kW, kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      COLORREF want = kGrey;
      // The text is tested first because it lies over both copies. One copy is 2 left and 2 down,
      // the other 1 right and 1 up: ink at (50, 20) gives red at (48, 22) and (51, 19).
      if (ink.count({x, y})) {
        want = kBlack;
      } else if (ink.count({x + 2, y - 2}) || ink.count({x - 1, y + 1})) {
        want = kRed;
      }
      // ASSERT stops at the first wrong pixel instead of reporting up to 5000.
      ASSERT_EQ(shaded[y * kW + x], want) << x << "," << y;
    }
  }
}

TEST_F(TextTest, RotatedTextIsCentredWhateverThePlacement) {
  // Taller than wide, so that the upward text has room and its direction can be told from the
  // shape of its ink.
  constexpr int w = 60, h = 140;
  HCTL c = make(150, 10, w, h, "rot");
  set(TP_BORDERTYPE, TB_NONE, c);
  set(22, 12, c);  // FontSize: the font arrives as WM_SETFONT
  ASSERT_NE(data(c)->font, 0);
  EXPECT_EQ(static_cast<HFONT>(SendMessage(hwnd(c), WM_GETFONT, 0, 0)), data(c)->font);
  set_text(TP_CAPTION, "Upward", c);
  set(TP_ALIGNMENT, TA_RIGHTJ, c);
  set(TP_TEXTPOSITION, TT_TOP, c);
  set(TP_TEXTXOFFSET, 20, c);
  // Angle 0 proves that alignment, position and offset take effect; angle 90 then shows that they
  // no longer do.
  for (int angle : {0, 90}) {
    set(TP_TEXTANGLE, angle, c);
    const std::vector<COLORREF> img = image(w, h, c);
    // The box starts inside out, so the first black pixel sets all four sides. If nothing was
    // drawn x1 stays -1, which the assertion after the loops catches.
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (img[y * w + x] != kBlack) continue;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    }
    ASSERT_GE(x1, 0) << angle;
    if (angle == 0) {
      // Right-justified at the top, moved 20 right: clipped at the right edge.
      EXPECT_LT(y0, 8);
      EXPECT_GT(x1, w - 4);
      EXPECT_GT(x1 - x0, y1 - y0);
    } else {
      // Upward and centred on the control's centre.
      EXPECT_GT(y1 - y0, 2 * (x1 - x0));
      // The middle of the ink must lie within 4 pixels of (30, 70); the glyphs' own shapes keep it
      // from being exact.
      EXPECT_NEAR((y0 + y1) / 2.0, h / 2.0, 4.0);
      EXPECT_NEAR((x0 + x1) / 2.0, w / 2.0, 4.0);
    }
  }

  // The font is kept; it repaints only when asked to.
  RECT r{};
  const HFONT font = data(c)->font;
  // Pending paints are finished and the window validated, so that any update region found below
  // comes from WM_SETFONT alone.
  idle();
  ValidateRect(hwnd(c), nullptr);
  SendMessage(hwnd(c), WM_SETFONT, font, 0);
  EXPECT_FALSE(GetUpdateRect(hwnd(c), &r, FALSE));
  SendMessage(hwnd(c), WM_SETFONT, font, 1);
  EXPECT_TRUE(GetUpdateRect(hwnd(c), &r, FALSE));
}

// FontSize is not set here, so no WM_SETFONT is sent by the test as in the rotated case above, and
// the angle must change no pixel.
TEST_F(TextTest, RotationWithoutAFontDrawsAsUnrotated) {
  set(TP_BORDERTYPE, TB_NONE);
  set_text(TP_CAPTION, "Hx");
  const std::vector<COLORREF> plain = image(kW, kH);
  set(TP_TEXTANGLE, 90);
  EXPECT_EQ(image(kW, kH), plain);
}

TEST_F(TextTest, PicturePositions) {
  const HPIC pic = marked_bitmap(10, 10);
  set(TP_PICTURE, pic);
  EXPECT_EQ(data()->picWidth, 10);
  EXPECT_EQ(data()->bitmapHeight, 10);
  struct Case {
    int position, x, y;
  };
  // The regular border leaves columns 1 to 98 and rows 1 to 48. A 10 by 10 picture is centred at
  // (100 - 10) / 2 = 45 and (50 - 10) / 2 = 20, and ends against the border at 99 - 10 = 89 and 49
  // - 10 = 39.
  for (Case c : {Case{PP_CENTER, 45, 20}, Case{PP_TOPLEFT, 1, 1}, Case{PP_TOPCENTER, 45, 1},
                 Case{PP_TOPRIGHT, 89, 1}, Case{PP_MIDDLELEFT, 1, 20}, Case{PP_MIDDLERIGHT, 89, 20},
                 Case{PP_BOTTOMLEFT, 1, 39}, Case{PP_BOTTOMCENTER, 45, 39}, Case{PP_BOTTOMRIGHT, 89, 39}}) {
    set(TP_PICPOSITION, c.position);
    EXPECT_EQ(repainted(c.x, c.y), kRed) << c.position;
    EXPECT_EQ(pixel(c.x + 9, c.y + 9), kBlue) << c.position;
    // Looks one pixel past the picture to catch a copy that is too large. Pictures at the right or
    // bottom are left out, as that pixel would be in the border.
    if (c.x + 10 < kW - 1 && c.y + 10 < kH - 1) {
      EXPECT_EQ(pixel(c.x + 10, c.y + 10), kGrey) << c.position;
    }
  }
  // Stretched into the insets; hidden.
  set(TP_PICPOSITION, PP_STRETCH);
  // The one red pixel is enlarged along with the rest, so it still covers the first pixel inside
  // the border.
  EXPECT_EQ(repainted(1, 1), kRed);
  EXPECT_EQ(pixel(kW - 2, kH - 2), kBlue);
  EXPECT_EQ(pixel(kW - 1, kH - 1), kBlack);
  set(TP_PICPOSITION, PP_HIDE);
  EXPECT_EQ(repainted(45, 20), kGrey);
  set(TP_PICTURE, 0);
  EXPECT_EQ(data()->picWidth, 0);
  vbx::free_picture(pic);
}

TEST_F(TextTest, TileCoversTheControl) {
  const HPIC pic = marked_bitmap(30, 20);
  set(TP_BORDERTYPE, TB_NONE);
  set(TP_PICPOSITION, PP_TILE);
  set(TP_PICTURE, pic);
  repaint();
  // Tiles start at x 0, 30, 60, 90 and y 0, 20, 40; the last column and row are cut by the
  // control's edge.
  for (int i = 0; i <= 3; ++i)
    for (int j = 0; j <= 2; ++j) EXPECT_EQ(pixel(30 * i, 20 * j), kRed) << i << "," << j;
  // This is pixel (9, 9) of the cut tile at (90, 40), so a partial tile must be drawn too.
  EXPECT_EQ(pixel(kW - 1, kH - 1), kBlue);
  EXPECT_EQ(pixel(29, 19), kBlue);
  vbx::free_picture(pic);
}

TEST_F(TextTest, IconsAreAcceptedAndMeasured32) {
  const HPIC icon = vbx::picture_from_resource(GetModuleHandle("VXTEXT.VBX"), "MAIN", true);
  ASSERT_NE(icon, 0);
  EXPECT_TRUE(try_set(TP_PICTURE, icon));
  EXPECT_EQ(data()->picWidth, 32);
  EXPECT_EQ(data()->picHeight, 32);
  // Stretch to Fill centres an icon; Tile repeats it every 32 pixels from the insets.
  set(TP_PICPOSITION, PP_CENTER);
  const std::vector<COLORREF> centred = image(kW, kH);
  set(TP_PICPOSITION, PP_STRETCH);
  EXPECT_EQ(image(kW, kH), centred);
  set(TP_PICPOSITION, PP_TILE);
  repaint();
  bool drawn = false;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Two empty tiles would also be equal, so at least one pixel has to differ from the
      // background.
      drawn = drawn || pixel(1 + x, 1 + y) != kGrey;
      // The second tile begins at 1 + 32 = 33.
      ASSERT_EQ(pixel(1 + x, 1 + y), pixel(33 + x, 1 + y)) << x << "," << y;
    }
  }
  EXPECT_TRUE(drawn);
  vbx::free_picture(icon);
}

TEST_F(TextTest, OwnPropertiesRepaint) {
  const std::pair<int, int64_t> changes[] = {
      {TP_BACKCOLOR, 0x123456}, {TP_FORECOLOR, 0x123456},   {TP_BORDERTYPE, 2},  {TP_TEXTPOSITION, 2},
      {TP_PICPOSITION, 3},      {TP_TEXTANGLE, 45},         {TP_SHADOWCOLOR, 1}, {TP_SINGLELINE, 0},
      {TP_THREEDCOLOR, 1},      {TP_THREEDTEXT, 1},         {TP_BORDERCOLOR, 1}, {TP_ALIGNMENT, 1},
      {TP_TEXTXOFFSET, 3},      {TP_TEXTYOFFSET, 3},        {TP_WORDWRAP, 1}};
  for (auto [prop, value] : changes) {
    // Repeated for each property, so that the invalid region can only come from the set that
    // follows.
    idle();
    ValidateRect(hwnd(), nullptr);
    set(prop, value);
    RECT r{};
    EXPECT_TRUE(GetUpdateRect(hwnd(), &r, FALSE)) << prop;
  }
}

}  // namespace
