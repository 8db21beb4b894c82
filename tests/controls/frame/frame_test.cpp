// The frame: model, start values, the width rules and the geometry of every
// border style.
#include <vector>

#include <vxtest/dialog_test.h>

#include "fixture.h"

namespace frame_test {
namespace {

TEST_F(FrameTest, ModelAndStartValues) {
  const CONTROLMODEL* m = vbx::find_model("vxFRAME");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->flags, static_cast<DWORD>(MODELF_CONTAINER));
  EXPECT_EQ(m->windowStyle, 0u);
  EXPECT_EQ(m->classStyle, CS_VREDRAW | CS_HREDRAW);
  EXPECT_EQ(m->defaultProperty, FP_OUTERBORDER);
  EXPECT_EQ(m->valueProperty, FP_OUTERBORDER);
  EXPECT_STREQ(m->defaultName, "vxFrame");
  EXPECT_EQ(vbx::events(m).size(), 7u);
  const std::pair<const char*, int> names[] = {
      {"BackColor", FP_BACKCOLOR},     {"(About)", FP_ABOUT},         {"BorderColor", FP_BORDERCOLOR},
      {"InnerBorder", FP_INNERBORDER}, {"OuterWidth", FP_OUTERWIDTH}, {"ShowRight", FP_SHOWRIGHT},
      {"ShowLeft", FP_SHOWLEFT},       {"DistanceApart", FP_DISTANCEAPART}, {"BorderStyle", FP_BORDERSTYLE},
      {"Align", FP_ALIGN}};
  for (auto [name, number] : names) EXPECT_EQ(vbx::property_number(frame_, name), number) << name;
  EXPECT_EQ(vbx::property_text(frame_, FP_ABOUT), "Click on '...' for the About box");
  // Own properties are saved, and stored and read in the block by the host.
  constexpr DWORD kHost = PROPF_SAVE | PROPF_STOREDATA | PROPF_SETMSG | PROPF_READDATA;
  EXPECT_EQ(m->properties[FP_BACKCOLOR]->flags & kHost, kHost);
  for (int p = FP_BORDERCOLOR; p < FP_BORDERSTYLE; ++p) EXPECT_EQ(m->properties[p]->flags & kHost, kHost) << p;

  EXPECT_EQ(get(FP_DISTANCEAPART), 5);
  EXPECT_EQ(get(FP_OUTERBORDER), FS_REGULAR);
  EXPECT_EQ(get(FP_INNERBORDER), FS_NONE);
  EXPECT_EQ(get(FP_BACKCOLOR), 0xFFFFFF);
  EXPECT_EQ(get(FP_SHADOWCOLOR), 0x808080);
  EXPECT_NE(get(FP_SHOWLEFT), 0);
  // A one-pixel black ring on white, and no inner border.
  EXPECT_EQ(pixel(0, 0), kBlack);
  EXPECT_EQ(pixel(kW - 1, 20), kBlack);
  EXPECT_EQ(pixel(20, kH - 1), kBlack);
  EXPECT_EQ(pixel(0, 20), kBlack);
  for (int x : {1, 6, 7, 30}) EXPECT_EQ(pixel(x, 20), kWhite) << x;
}

TEST_F(FrameTest, HostMessagesAnsweredOrPassedOn) {
  // Property checks and texts are answered by the frame; only a popup other
  // than "(About)" goes on to the host.
  vxtest::PassedOn passed("VXFRAME.VBX", "FRAMECTRLPROC");
  EXPECT_EQ(passed(frame_, hwnd(),
                   {{HM_CHECKPROPERTY, FP_BACKCOLOR}, {HM_CHECKPROPERTY, FP_DISTANCEAPART},
                    {HM_GETPROPERTYTEXT, FP_BORDERCOLOR}, {HM_PROPERTYPOPUP, FP_BORDERCOLOR}}),
            (std::vector<WORD>{HM_PROPERTYPOPUP}));
}

TEST_F(FrameTest, WidthsAndGapBelowOneStoreOne) {
  for (int prop : {FP_INNERWIDTH, FP_OUTERWIDTH, FP_DISTANCEAPART}) {
    for (auto [value, stored] : {std::pair{0, 1}, {-5, 1}, {3, 3}, {1, 1}}) {
      set(prop, value);
      EXPECT_EQ(get(prop), stored) << "property " << prop << " := " << value;
    }
  }
}

TEST_F(FrameTest, InnerBorderStartsAfterOuterBorderAndGap) {
  struct Case {
    int outer, outerWidth, gap, first;
  };
  for (Case c : {Case{FS_INSET, 2, 5, 9}, Case{FS_REGULAR, 2, 5, 7}, Case{FS_NONE, 1, 1, 2}}) {
    distinct_colours();
    set(FP_OUTERBORDER, c.outer);
    set(FP_OUTERWIDTH, c.outerWidth);
    set(FP_DISTANCEAPART, c.gap);
    set(FP_INNERBORDER, FS_REGULAR);
    EXPECT_EQ(pixel(c.first, 20), kRed) << c.outer;
    EXPECT_EQ(pixel(c.first - 1, 20), kBlue) << c.outer;
    EXPECT_EQ(pixel(kW - 1 - c.first, 20), kRed) << c.outer;
    EXPECT_EQ(pixel(30, c.first), kRed) << c.outer;
  }
}

TEST_F(FrameTest, RaisedAndLoweredBevels) {
  for (int style : {FS_RAISED, FS_LOWERED}) {
    distinct_colours();
    set(FP_OUTERBORDER, style);
    set(FP_OUTERWIDTH, 2);
    const COLORREF light = style == FS_RAISED ? kWhite : kRed;
    const COLORREF dark = style == FS_RAISED ? kRed : kWhite;
    const struct {
      int x, y;
      COLORREF want;
    } points[] = {
        {0, 20, light},      {1, 20, light},      {30, 0, light},      {30, 1, light},
        {kW - 1, 20, dark},  {kW - 2, 20, dark},  {30, kH - 1, dark},  {30, kH - 2, dark},
        {0, kH - 1, light},  // the left side starts there; the bottom side stops short of it
        {kW - 1, 0, dark},   // the top side stops short of it; the right side starts there
        {1, kH - 2, light},  {2, 20, kBlue},
    };
    for (auto p : points) EXPECT_EQ(pixel(p.x, p.y), p.want) << style << " at " << p.x << "," << p.y;
  }
}

TEST_F(FrameTest, InsetIsAGrooveOfShiftedRings) {
  distinct_colours();
  set(FP_OUTERBORDER, FS_INSET);
  set(FP_OUTERWIDTH, 2);
  const COLORREF across[] = {kRed, kRed, kWhite, kWhite, kBlue};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(pixel(i, 20), across[i]) << "left " << i;
    EXPECT_EQ(pixel(30, i), across[i]) << "top " << i;
  }
  const COLORREF back[] = {kWhite, kWhite, kRed, kRed, kBlue};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(pixel(kW - 1 - i, 20), back[i]) << "right " << i;
    EXPECT_EQ(pixel(30, kH - 1 - i), back[i]) << "bottom " << i;
  }
}

TEST_F(FrameTest, DropShadowFillsWhateverTheSidesShow) {
  distinct_colours();
  set(FP_OUTERBORDER, FS_DROPSHADOW);
  set(FP_OUTERWIDTH, 3);
  EXPECT_EQ(pixel(0, 10), kRed);
  EXPECT_EQ(pixel(kW - 4, 10), kRed);  // the ring's right side, n in from the edge
  EXPECT_EQ(pixel(10, kH - 4), kRed);
  EXPECT_EQ(pixel(kW - 3, 10), kGreen);
  EXPECT_EQ(pixel(10, kH - 3), kGreen);
  EXPECT_EQ(pixel(kW - 2, 1), kBlue);  // the shadow starts n below the top
  EXPECT_EQ(pixel(kW - 2, 5), kGreen);
  EXPECT_EQ(pixel(1, kH - 1), kBlue);
  for (int prop : {FP_SHOWTOP, FP_SHOWBOTTOM, FP_SHOWLEFT, FP_SHOWRIGHT}) set(prop, 0);
  EXPECT_EQ(pixel(0, 10), kBlue);
  EXPECT_EQ(pixel(kW - 4, 10), kBlue);
  EXPECT_EQ(pixel(kW - 2, 5), kGreen);
  EXPECT_EQ(pixel(10, kH - 3), kGreen);
}

TEST_F(FrameTest, HiddenSideLeavesTheOthersWhole) {
  distinct_colours();
  set(FP_OUTERWIDTH, 2);
  set(FP_SHOWLEFT, 0);
  EXPECT_EQ(pixel(0, 20), kBlue);
  EXPECT_EQ(pixel(1, 20), kBlue);
  EXPECT_EQ(pixel(0, 0), kRed);  // the top side still starts at the left edge
  EXPECT_EQ(pixel(1, 1), kRed);
  EXPECT_EQ(pixel(0, kH - 1), kBlue);  // only the left side drew that corner
  EXPECT_EQ(pixel(kW - 1, 20), kRed);
  EXPECT_EQ(pixel(20, kH - 2), kRed);
}

TEST_F(FrameTest, HugeWidthsAndGapsDoNotWrap) {
  distinct_colours();
  set(FP_INNERBORDER, FS_INSET);
  // Past the frame's size the rings only cross over what is drawn already:
  // the widest border paints exactly what one of 200 rings paints.
  auto snapshot = [&] {
    std::vector<COLORREF> out;
    pixel(0, 0);
    HDC dc = GetDC(hwnd());
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) out.push_back(GetPixel(dc, x, y));
    ReleaseDC(hwnd(), dc);
    return out;
  };
  set(FP_INNERWIDTH, 200);
  std::vector<COLORREF> some = snapshot();
  set(FP_INNERWIDTH, 32767);
  EXPECT_EQ(snapshot(), some);
  EXPECT_EQ(pixel(30, 20), kWhite);  // the white rings come last
  // The inner ring lies 65534 pixels in, not at a wrapped-round offset.
  set(FP_OUTERBORDER, FS_INSET);
  set(FP_OUTERWIDTH, 32767);
  set(FP_DISTANCEAPART, 32767);
  set(FP_INNERBORDER, FS_REGULAR);
  set(FP_INNERWIDTH, 1);
  set(FP_OUTERBORDER, FS_NONE);
  for (auto [x, y] : {std::pair{0, 0}, {30, 20}, {kW - 1, kH - 1}, {2, 20}}) EXPECT_EQ(pixel(x, y), kBlue);
}

TEST_F(FrameTest, OwnPropertiesRepaint) {
  const std::pair<int, int64_t> changes[] = {
      {FP_BACKCOLOR, 0x123456}, {FP_BORDERCOLOR, 0x123456}, {FP_INNERBORDER, 2}, {FP_INNERWIDTH, 3},
      {FP_OUTERBORDER, 3},      {FP_OUTERWIDTH, 2},         {FP_SHADOWCOLOR, 1}, {FP_SHOWTOP, 0},
      {FP_SHOWBOTTOM, 0},       {FP_SHOWRIGHT, 0},          {FP_SHOWLEFT, 0},    {FP_DISTANCEAPART, 2}};
  for (auto [prop, value] : changes) {
    idle();
    ValidateRect(hwnd(), nullptr);
    set(prop, value);
    RECT r{};
    EXPECT_TRUE(GetUpdateRect(hwnd(), &r, FALSE)) << "property " << prop;
  }
}

TEST_F(FrameTest, PaintsIntoAGivenContextAndKeepsItsPen) {
  HDC screen = GetDC(hwnd());
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, kW, kH);
  ReleaseDC(hwnd(), screen);
  HGDIOBJ oldBmp = SelectObject(mem, bmp);
  HPEN mine = CreatePen(PS_SOLID, 1, kGreen);
  HGDIOBJ oldPen = SelectObject(mem, mine);
  set(FP_OUTERBORDER, FS_RAISED);
  set(FP_INNERBORDER, FS_INSET);
  EXPECT_EQ(SendMessage(hwnd(), WM_PAINT, mem, 0), 1);
  EXPECT_EQ(GetPixel(mem, 0, 20), kWhite);
  EXPECT_EQ(GetPixel(mem, kW - 1, 20), kBlack);
  EXPECT_EQ(GetPixel(mem, 30, 20), kWhite);
  EXPECT_EQ(SelectObject(mem, oldPen), mine);
  SelectObject(mem, oldBmp);
  DeleteObject(mine);
  DeleteObject(bmp);
  DeleteDC(mem);
}

}  // namespace
}  // namespace frame_test
