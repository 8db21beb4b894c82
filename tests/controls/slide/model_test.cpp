// The slider's model, start values, property rules, the thumbs it loads and
// the pictures it accepts.
#include <dlfcn.h>

#include "fixture.h"

namespace slide_test {
namespace {

TEST_F(SlideTest, PropertyAndEventNumbers) {
  const std::pair<int, const char*> props[] = {
      {2, "BackColor"},     {3, "ForeColor"},     {4, "Left"},          {16, "Enabled"},      {17, "FontName"},
      {23, "HelpContextID"}, {24, "(About)"},     {25, "InnerBorder"},  {26, "OuterBorder"},  {27, "SliderStyle"},
      {28, "KeyMove"},      {29, "PageMove"},     {30, "BorderColor"},  {31, "InnerColor"},   {32, "Value"},
      {33, "MinValue"},     {34, "MaxValue"},     {35, "InnerBottom"},  {36, "InnerLeft"},    {37, "InnerRight"},
      {38, "InnerTop"},     {39, "SliderType"},   {40, "ShowMax"},      {41, "ShowMin"},      {42, "ShowIncrement"},
      {43, "ShowDivisions"}, {44, "SliderOffset"}, {45, "ThumbVert"},   {46, "ThumbHorz"},    {47, "PictureBack"},
      {48, "PictureThumb"}, {49, "ThumbStyle"},   {50, "ShowMultiply"}};
  for (auto [number, name] : props) EXPECT_EQ(vbx::property_number(control(), name), number) << name;
  // 50 is the last number, so 51 yields the end marker -1 rather than a descriptor.
  EXPECT_EQ(vbx::property_info(control(), 51).number, -1);

  const CONTROLMODEL* m = vbx::control_model(control());
  ASSERT_NE(m, nullptr);
  // The order counts as well as the names: whole lists are compared, so an event added or moved
  // fails here.
  EXPECT_EQ(vbx::events(m), (std::vector<std::string>{"Click", "DblClick", "DragDrop", "DragOver", "MouseMove",
                                                      "MouseDown", "MouseUp", "SlideChange", "ThumbClick",
                                                      "GotFocus", "LostFocus"}));
  EXPECT_EQ(m->flags, 0x03u);
  EXPECT_EQ(m->classStyle, 3);
  EXPECT_EQ(m->windowStyle, 0x42000000u);
  EXPECT_EQ(m->defaultProperty, SP_VALUE);
  EXPECT_EQ(m->valueProperty, SP_VALUE);
  EXPECT_EQ(m->defaultEvent, SE_SLIDECHANGE);
  EXPECT_STREQ(m->defaultName, "vxSlide");
  EXPECT_STREQ(m->className, "vxSLIDE");

  const DWORD own = PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG | PROPF_STOREDATA;
  // Only the bits above the low byte are compared. The two pictures also carry PROPF_CHECKMSG,
  // which fits the check that PicturesMustBeBitmaps exercises.
  for (int p : {2, 3, 25, 32, 39, 46, 47, 48, 50}) {
    const DWORD extra = p == SP_PICTUREBACK || p == SP_PICTURETHUMB ? PROPF_CHECKMSG : 0;
    EXPECT_EQ(vbx::property_info(control(), p).flags & ~0xFFu, own | extra) << p;
  }
  EXPECT_EQ(vbx::property_text(control(), SP_ABOUT), "Click on '...' for the About box");

  // RTLD_NOLOAD gives a handle only if the library is already in the process, so this inspects the
  // host's copy. The handle still counts as a reference, which dlclose gives back.
  void* lib = dlopen("VXSLIDE.VBX", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr);
  for (const char* name : {"SLIDECTRLPROC", "SLIDE_HORIZONTAL", "SLIDE_VERTICAL", "MOVEHORZSLIDE", "MOVEVERTSLIDE",
                           "MAKESLIDEBMP", "DRAWBITMAP", "DRAWBITMAPRECT", "PAINTTHUMB", "PAINTHORZMARKS",
                           "PAINTVERTMARKS", "PAINTHORZRULER", "PAINTVERTRULER", "PAINTHORZPIC", "PAINTVERTPIC",
                           "PAINTBORDER"})
    EXPECT_NE(dlsym(lib, name), nullptr) << name;
  EXPECT_EQ(dlsym(lib, "SLIDEKEYDOWN"), nullptr);
  dlclose(lib);
}

TEST_F(SlideTest, StartValues) {
  const std::pair<int, int64_t> starts[] = {
      {SP_BACKCOLOR, 0x00C0C0C0}, {SP_FORECOLOR, 0},     {SP_INNERBORDER, 1},   {SP_OUTERBORDER, 0},
      {SP_SLIDERSTYLE, 1},        {SP_KEYMOVE, 1},       {SP_PAGEMOVE, 5},      {SP_BORDERCOLOR, 0},
      {SP_INNERCOLOR, 0x00FFFFFF}, {SP_VALUE, 0},        {SP_MINVALUE, 0},      {SP_MAXVALUE, 100},
      {SP_INNERBOTTOM, 10},       {SP_INNERLEFT, 10},    {SP_INNERRIGHT, 10},   {SP_INNERTOP, 10},
      {SP_SLIDERTYPE, 0},         {SP_SHOWMAX, 2},       {SP_SHOWMIN, 0},       {SP_SHOWINCREMENT, 1},
      {SP_SHOWDIVISIONS, 4},      {SP_SLIDEROFFSET, 0},  {SP_THUMBVERT, 0},     {SP_THUMBHORZ, 0},
      {SP_PICTUREBACK, 0},        {SP_PICTURETHUMB, 0},  {SP_THUMBSTYLE, 0},    {SP_SHOWMULTIPLY, 1}};
  for (auto [prop, value] : starts) EXPECT_EQ(get(prop), value) << prop;
  // SliderType's descriptor names 2, but only WM_NCCREATE's values stand.
  EXPECT_EQ(vbx::property_info(control(), SP_SLIDERTYPE).desc->defaultValue, 2u);
  const SlideData* d = data();
  EXPECT_EQ(d->client.right, 120);
  EXPECT_EQ(d->client.bottom, 60);
  // SliderStyle starts at 1, so the thumb is the vertical one, 24 by 13 rather than 13 by 24.
  EXPECT_EQ(d->thumbWidth, 24);  // a vertical slider's regular thumb
  EXPECT_EQ(d->thumbHeight, 13);
  EXPECT_NE(d->thumbBitmap, 0);
}

TEST_F(SlideTest, StepsAndOffsetAreClampedNeverRefused) {
  // try_set reports success even for a value out of range; the nearest limit is stored instead, 1
  // for both steps and 0 for the offset, so -7 becomes 1 and -5 becomes 0.
  const struct {
    int prop, in, stored;
  } cases[] = {{SP_KEYMOVE, 0, 1},       {SP_KEYMOVE, -7, 1},     {SP_KEYMOVE, 4, 4},
               {SP_PAGEMOVE, -3, 1},     {SP_PAGEMOVE, 1, 1},     {SP_PAGEMOVE, 30, 30},
               {SP_SLIDEROFFSET, -5, 0}, {SP_SLIDEROFFSET, 0, 0}, {SP_SLIDEROFFSET, 6, 6}};
  for (const auto& c : cases) {
    EXPECT_TRUE(try_set(c.prop, c.in)) << c.prop;
    EXPECT_EQ(get(c.prop), c.stored) << c.prop << " := " << c.in;
  }
}

TEST_F(SlideTest, RangeRuleExchangesTheEndsAndClampsValue) {
  // After an exchange Value is clamped to the new ends. MinValue 150 on 0..100 gives 100..150, so
  // 50 rises to 100. MaxValue -20 gives -20..0; the 120 listed there has already been cut to 100
  // by the set-up and drops to 0.
  const struct {
    int min, max, value;  // before
    int prop, v;
    int newMin, newMax, newValue;
  } cases[] = {
      {0, 100, 50, SP_MINVALUE, 150, 100, 150, 100},  // MinValue beyond MaxValue: the two exchange
      {0, 100, 0, SP_MINVALUE, 150, 100, 150, 100},
      {0, 100, 120, SP_MAXVALUE, -20, -20, 0, 0},     // MaxValue below MinValue: the two exchange
      {0, 100, 50, SP_MINVALUE, 60, 60, 100, 60},     // Value raised to the new MinValue
      {0, 100, 50, SP_MAXVALUE, 40, 0, 40, 40},       // Value lowered to the new MaxValue
      {0, 100, 50, SP_MAXVALUE, 0, 0, 0, 0},          // equal ends are kept
      {-32768, 32767, 0, SP_MINVALUE, 32767, 32767, 32767, 32767},
  };
  // The range is opened fully first, MinValue before MaxValue, so that no row's set-up trips the
  // exchange and Value is stored before the row's own limits apply.
  for (const auto& c : cases) {
    set(SP_MINVALUE, -32768);
    set(SP_MAXVALUE, 32767);
    set(SP_VALUE, c.value);
    set(SP_MINVALUE, c.min);
    set(SP_MAXVALUE, c.max);
    // The set-up's own write of Value fires SlideChange, so the record is emptied before the step
    // under test.
    clear_events();
    set(c.prop, c.v);
    EXPECT_EQ(get(SP_MINVALUE), c.newMin) << c.prop << " := " << c.v;
    EXPECT_EQ(get(SP_MAXVALUE), c.newMax) << c.prop << " := " << c.v;
    EXPECT_EQ(get(SP_VALUE), c.newValue) << c.prop << " := " << c.v;
    EXPECT_TRUE(events().empty());  // the range rule fires nothing
  }
}

TEST_F(SlideTest, EveryValueSetClampsAndFiresSlideChange) {
  set(SP_MINVALUE, 10);
  set(SP_MAXVALUE, 20);
  clear_events();
  // 15 twice fires twice: a program's write reports each time, unlike a drag or a key, which
  // reports only a changed value. Values outside 10..20 fire once as well, with the nearer end
  // stored.
  const std::pair<int, int> cases[] = {{15, 15}, {15, 15}, {5, 10}, {25, 20}, {20, 20}, {-32768, 10}};
  for (auto [in, stored] : cases) {
    set(SP_VALUE, in);
    EXPECT_EQ(get(SP_VALUE), stored) << in;
    EXPECT_EQ(events(), std::vector<std::string>{"SlideChange()"}) << in;
  }
}

TEST_F(SlideTest, ThumbIsLoadedByStyleAndDirection) {
  // A vertical slider's thumb has the horizontal one's sides exchanged, 24 by 13 against 13 by 24.
  // Styles 1 and 2 share their sizes, so the size alone does not tell them apart.
  const struct {
    int thumbStyle, sliderStyle, w, h;
  } cases[] = {{0, 0, 13, 24}, {0, 1, 24, 13}, {1, 0, 11, 12}, {1, 1, 12, 11}, {2, 0, 11, 12}, {2, 1, 12, 11}};
  for (const auto& c : cases) {
    set(SP_THUMBSTYLE, c.thumbStyle);
    set(SP_SLIDERSTYLE, c.sliderStyle);
    const SlideData* d = data();
    EXPECT_EQ(d->thumbWidth, c.w) << c.thumbStyle << "/" << c.sliderStyle;
    EXPECT_EQ(d->thumbHeight, c.h) << c.thumbStyle << "/" << c.sliderStyle;
    // The bitmap itself has the size the table gives.
    BITMAP bm{};
    // GetObject returns the number of bytes it filled in; a full BITMAP shows that the handle is a
    // live bitmap.
    ASSERT_EQ(GetObject(d->thumbBitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, c.w);
    EXPECT_EQ(bm.bmHeight, c.h);
  }
  // A reload replaces the bitmap, it does not pile them up.
  const unsigned objects = w16_gdi_object_count();
  // The remainder alternates the direction, starting from the vertical one left by the last row,
  // so each of the five writes needs a different bitmap; an old one left undeleted would raise the
  // count.
  for (int i = 0; i < 5; ++i) set(SP_SLIDERSTYLE, i % 2);
  EXPECT_EQ(w16_gdi_object_count(), objects);
}

TEST_F(SlideTest, UserThumbTakesThePicturesSize) {
  set(SP_THUMBSTYLE, THUMB_USER);
  // Until a picture arrives the user thumb is empty, zero in size and without a bitmap, and such a
  // thumb cannot be pressed.
  EXPECT_EQ(data()->thumbWidth, 0);
  EXPECT_EQ(data()->thumbHeight, 0);
  EXPECT_EQ(data()->thumbBitmap, 0);
  const HPIC pic = load_bmp(7, 9, [](int, int) { return 0x000000FF; });
  set(SP_PICTURETHUMB, pic);
  EXPECT_EQ(data()->thumbWidth, 7);
  EXPECT_EQ(data()->thumbHeight, 9);
  // Another style loads its own bitmap and forgets the picture's size.
  set(SP_THUMBSTYLE, THUMB_POINTER1);
  EXPECT_EQ(data()->thumbWidth, 12);
  vbx::free_picture(pic);
}

TEST_F(SlideTest, PicturesMustBeBitmaps) {
  const HPIC icon = vbx::picture_from_resource(GetModuleHandle("VXSLIDE.VBX"), "MAIN", true);
  ASSERT_NE(icon, 0);
  for (int prop : {SP_PICTUREBACK, SP_PICTURETHUMB}) {
    const vbx::Status st = try_set(prop, icon);
    EXPECT_EQ(st.error, 32000) << prop;
    EXPECT_EQ(st.text, "Picture format not supported.");
    // The refused picture is not stored; the property keeps the 0 it started with.
    EXPECT_EQ(get(prop), 0);
  }
  const HPIC pic = load_bmp(30, 8, [](int, int) { return 0; });
  set(SP_PICTUREBACK, pic);
  EXPECT_EQ(data()->backWidth, 30);
  EXPECT_EQ(data()->backHeight, 8);
  set(SP_PICTUREBACK, 0);
  EXPECT_EQ(data()->backWidth, 0);
  EXPECT_EQ(data()->backHeight, 0);
  vbx::free_picture(pic);
  vbx::free_picture(icon);
}

TEST_F(SlideTest, ExportsRefuseBadHandles) {
  void* lib = dlopen("VXSLIDE.VBX", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr);
  auto fn = [lib](const char* name) { return dlsym(lib, name); };
  // A number that is no control's handle. The exports return nothing, so the test is that the
  // calls come back and, at the end, that Value is still 0.
  const HCTL bad = 0x7777;
  HDC dc = GetDC(hwnd());
  const RECT r = {0, 0, 10, 10};
  reinterpret_cast<void (*)(HWND, HCTL, int)>(fn("SLIDE_HORIZONTAL"))(hwnd(), bad, 5);
  reinterpret_cast<void (*)(HWND, HCTL, int)>(fn("MOVEVERTSLIDE"))(hwnd(), bad, 5);
  reinterpret_cast<void (*)(HWND, HCTL, HDC)>(fn("MAKESLIDEBMP"))(hwnd(), bad, dc);
  reinterpret_cast<void (*)(HCTL, HDC)>(fn("PAINTTHUMB"))(bad, dc);
  reinterpret_cast<void (*)(HCTL, HDC, const RECT*)>(fn("PAINTHORZRULER"))(bad, dc, &r);
  // Here the control is good and the rectangle is missing; the two bitmap calls below get a bad
  // bitmap handle and then no device context.
  reinterpret_cast<void (*)(HCTL, HDC, const RECT*)>(fn("PAINTVERTPIC"))(control(), dc, nullptr);
  reinterpret_cast<void (*)(HCTL, HDC, const RECT*, int)>(fn("PAINTBORDER"))(bad, dc, &r, 2);
  reinterpret_cast<void (*)(HDC, HBITMAP, int, int)>(fn("DRAWBITMAP"))(dc, 0x5555, 0, 0);
  reinterpret_cast<void (*)(HDC, HBITMAP, const RECT*)>(fn("DRAWBITMAPRECT"))(0, data()->thumbBitmap, &r);
  const auto recalc = reinterpret_cast<void (*)(HCTL)>(fn("RECALCPICTURE"));
  ASSERT_NE(recalc, nullptr);
  recalc(bad);
  // With a good handle it measures PictureBack again.
  const HPIC pic = load_bmp(30, 8, [](int, int) { return 0; });
  set(SP_PICTUREBACK, pic);
  // Zeroed by hand, since setting the picture has already measured it and the call would otherwise
  // prove nothing.
  data()->backWidth = data()->backHeight = 0;
  recalc(control());
  EXPECT_EQ(data()->backWidth, 30);
  EXPECT_EQ(data()->backHeight, 8);
  ReleaseDC(hwnd(), dc);
  dlclose(lib);
  EXPECT_EQ(get(SP_VALUE), 0);
  set(SP_PICTUREBACK, 0);
  vbx::free_picture(pic);
}

TEST_F(SlideTest, FontIsKeptNotOwned) {
  const HFONT font = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
  EXPECT_EQ(SendMessage(hwnd(), WM_SETFONT, font, 0), 0);
  // The same handle comes back, so the slider keeps the caller's font rather than a copy.
  EXPECT_EQ(static_cast<HFONT>(SendMessage(hwnd(), WM_GETFONT, 0, 0)), font);
  vbx::destroy_control(control());
  // The fixture's handle is cleared with its control gone, so that nothing later uses it by
  // default.
  control_ = 0;
  LOGFONT lf{};
  EXPECT_NE(GetObject(font, sizeof lf, &lf), 0);
}

}  // namespace
}  // namespace slide_test
