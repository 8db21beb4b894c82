// The gauge's model, start values, property rules, border widths, the
// picture-sized window and exported names.
#include <dlfcn.h>

#include "fixture.h"

namespace gauge_test {
namespace {

TEST_F(GaugeTest, PropertyAndEventNumbers) {
  const std::pair<int, const char*> props[] = {
      {0, "Name"},          {2, "BackColor"},      {3, "Left"},           {6, "Height"},
      {14, "hWnd"},         {15, "HelpContextID"}, {16, "(About)"},       {17, "AngleEnd"},
      {18, "AngleStart"},   {19, "BorderType"},    {20, "MaxValue"},      {21, "MinValue"},
      {22, "NeedleColor"},  {23, "NeedlePosition"}, {24, "NeedleXOffset"}, {25, "NeedleYOffset"},
      {26, "Picture"},      {27, "Value"},         {28, "BorderColor"},   {29, "ShadowColor"},
      {30, "NeedleThickness"}, {31, "NeedleSize"}, {32, "NeedleSolid"},   {33, "Enabled"}};
  for (auto [number, name] : props) EXPECT_EQ(vbx::property_number(gauge_, name), number) << name;
  // The numbers end at 33, so asking for 34 must answer with the end mark -1.
  EXPECT_EQ(vbx::property_info(gauge_, 34).number, -1);

  const CONTROLMODEL* m = vbx::control_model(gauge_);
  // Stops the test here on a null model, as the checks below read through the pointer.
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(vbx::events(m), (std::vector<std::string>{"Click", "DblClick", "DragDrop", "DragOver", "MouseMove",
                                                      "MouseDown", "MouseUp"}));
  EXPECT_EQ(m->windowStyle, 0u);
  EXPECT_EQ(m->flags, 0u);
  EXPECT_EQ(m->defaultProperty, GP_VALUE);
  EXPECT_EQ(m->valueProperty, GP_VALUE);
  EXPECT_EQ(m->defaultEvent, GE_CLICK);
  EXPECT_STREQ(m->defaultName, "vxGauge");

  const DWORD own = PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG | PROPF_STOREDATA;
  for (int p = 17; p <= 32; ++p) {
    const DWORD extra = p == GP_PICTURE ? PROPF_CHECKMSG : 0;
    // The mask drops the low byte, so just the flag bits above it are compared. They must match
    // exactly: a property with one flag too many fails as well, and Picture is the one in this
    // range that adds PROPF_CHECKMSG.
    EXPECT_EQ(vbx::property_info(gauge_, p).flags & ~0xFFu, own | extra) << p;
  }
  EXPECT_EQ(vbx::property_info(gauge_, GP_BACKCOLOR).flags & ~0xFFu, own);
  EXPECT_EQ(vbx::property_text(gauge_, GP_ABOUT), "Click on '...' for the About box");
}

TEST_F(GaugeTest, StartValues) {
  const std::pair<int, int64_t> starts[] = {
      {GP_BACKCOLOR, 0x00FFFFFF}, {GP_ANGLEEND, 180},      {GP_ANGLESTART, 0},     {GP_BORDERTYPE, 0},
      {GP_MAXVALUE, 100},         {GP_MINVALUE, 0},        {GP_NEEDLECOLOR, 0},    {GP_NEEDLEPOSITION, 4},
      {GP_NEEDLEXOFFSET, 0},      {GP_NEEDLEYOFFSET, 0},   {GP_PICTURE, 0},        {GP_VALUE, 0},
      {GP_BORDERCOLOR, 0},        {GP_SHADOWCOLOR, 0x00808080}, {GP_NEEDLETHICKNESS, 2}, {GP_NEEDLESIZE, 0},
      {GP_NEEDLESOLID, 1}};
  for (auto [prop, value] : starts) EXPECT_EQ(get(prop), value) << prop;
  // The first WM_SIZE has measured the Regular border.
  const GaugeData* d = data();
  // One pixel on each of the four sides; a sum of 0 would mean the widths had not been measured
  // yet.
  EXPECT_EQ(d->borderTop + d->borderBottom + d->borderLeft + d->borderRight, 4);
}

TEST_F(GaugeTest, AngleRule) {
  // Negative angles become 0 rather than wrapping, so -20 gives 0 and not 340. Angles from 0 to
  // 360 stay as they are, 360 included. Larger ones are reduced modulo 360: 400 gives 40, 720
  // gives 0, and 32767 gives 7, as 91 full turns are 32760.
  const std::pair<int, int> cases[] = {{-20, 0}, {0, 0},   {1, 1},     {359, 359}, {360, 360},
                                       {361, 1}, {400, 40}, {720, 0},  {-360, 0},  {32767, 7}};
  for (int prop : {GP_ANGLESTART, GP_ANGLEEND})
    for (auto [in, stored] : cases) {
      set(prop, in);
      EXPECT_EQ(get(prop), stored) << prop << " := " << in;
    }
}

// The model neither swaps a reversed range nor clamps Value into it, so the painting has to cope
// with both; there a reversed range counts as 1.
TEST_F(GaugeTest, OtherValuesAreStoredUnchanged) {
  set(GP_MINVALUE, 50);
  set(GP_MAXVALUE, 10);
  set(GP_VALUE, 500);
  EXPECT_EQ(get(GP_MINVALUE), 50);
  EXPECT_EQ(get(GP_MAXVALUE), 10);
  EXPECT_EQ(get(GP_VALUE), 500);
}

TEST_F(GaugeTest, BorderTypeSetsTheWidths) {
  // Type 0 comes last on purpose of order: it is the start value, so setting it first could pass
  // without any new measurement. After type 5 the widths have to change back to 1.
  struct Row {
    int type, top, bottom, left, right;
  } rows[] = {{1, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {3, 2, 2, 2, 2}, {4, 1, 3, 1, 3}, {5, 2, 1, 2, 2}, {0, 1, 1, 1, 1}};
  for (const Row& r : rows) {
    set(GP_BORDERTYPE, r.type);
    const GaugeData* d = data();
    EXPECT_EQ(d->borderTop, r.top) << r.type;
    EXPECT_EQ(d->borderBottom, r.bottom) << r.type;
    EXPECT_EQ(d->borderLeft, r.left) << r.type;
    EXPECT_EQ(d->borderRight, r.right) << r.type;
  }
}

// Screen coordinates of the whole window, borders included, so right minus left is the full width.
RECT window_rect(HWND w) {
  RECT r;
  GetWindowRect(w, &r);
  return r;
}

TEST_F(GaugeTest, BitmapPictureSizesTheWindow) {
  HPIC pic = load_bmp(100, 80, [](int, int) { return RGB(0, 128, 0); });
  // Kept to show that taking on the picture's size leaves the top left corner where it was.
  const RECT before = window_rect(hwnd());
  set(GP_BORDERTYPE, 4);  // Drop Shadow: 1, 3, 1, 3
  set(GP_PICTURE, pic);
  RECT r = window_rect(hwnd());
  // Picture plus border: 1 + 100 + 3 across and 1 + 80 + 3 down.
  EXPECT_EQ(r.right - r.left, 104);
  EXPECT_EQ(r.bottom - r.top, 84);
  EXPECT_EQ(r.left, before.left);
  EXPECT_EQ(r.top, before.top);
  // The stored size is that of the picture alone, without the border.
  EXPECT_EQ(data()->picWidth, 100);
  EXPECT_EQ(data()->picHeight, 80);

  // A resize snaps back to the picture; a new border resizes around it.
  MoveWindow(hwnd(), 20, 30, 300, 300, TRUE);
  r = window_rect(hwnd());
  EXPECT_EQ(r.right - r.left, 104);
  EXPECT_EQ(r.bottom - r.top, 84);
  set(GP_BORDERTYPE, 2);
  // Raised adds 2 + 2, the same total as 1 + 3 before, so the size stays at 104 by 84. The change
  // to type 1, which has no border, is the one that shows the window following the widths.
  r = window_rect(hwnd());
  EXPECT_EQ(r.right - r.left, 104);
  EXPECT_EQ(r.bottom - r.top, 84);
  set(GP_BORDERTYPE, 1);
  r = window_rect(hwnd());
  EXPECT_EQ(r.right - r.left, 100);
  EXPECT_EQ(r.bottom - r.top, 80);

  // Without a picture the size is 0 by 0 and the window keeps its size.
  set(GP_PICTURE, 0);
  EXPECT_EQ(data()->picWidth, 0);
  EXPECT_EQ(data()->picHeight, 0);
  // With picWidth and picHeight at 0 the window no longer snaps back, so this size has to stick.
  MoveWindow(hwnd(), 20, 30, 150, 60, TRUE);
  r = window_rect(hwnd());
  EXPECT_EQ(r.right - r.left, 150);
  EXPECT_EQ(r.bottom - r.top, 60);
  vbx::free_picture(pic);
}

TEST_F(GaugeTest, FirstVersionHostReadsThePictureWithoutFlags) {
  // SetUp has already created the gauge under version 0x300; the lower version applies from here
  // on, when the picture is set and painted.
  ASSERT_TRUE(vbx::set_version(0x100));
  HPIC pic = load_bmp(60, 40, [](int, int) { return RGB(0, 0, 255); });
  // Read before the picture is set, so that the comparison at the end covers both the property
  // change and the painting that pixel triggers.
  const unsigned calls = vbx::control_flag_calls(gauge_);
  set(GP_PICTURE, pic);
  RECT r = window_rect(hwnd());
  // The Regular border adds 1 on each side: 60 + 2 by 40 + 2.
  EXPECT_EQ(r.right - r.left, 62);
  EXPECT_EQ(r.bottom - r.top, 42);
  // The first pixel inside the border is the picture's top left one, well clear of the needle.
  EXPECT_EQ(pixel(1, 1), RGB(0, 0, 255));
  EXPECT_EQ(vbx::control_flag_calls(gauge_), calls);
  vbx::free_picture(pic);
}

TEST_F(GaugeTest, IconsAreRefused) {
  HPIC pic = load_bmp(10, 10, [](int, int) { return RGB(255, 0, 0); });
  set(GP_PICTURE, pic);
  HPIC icon = vbx::picture_from_resource(GetModuleHandle("VXGAUGE.VBX"), "MAIN", true);
  ASSERT_NE(icon, 0);
  // Calls the host directly because the set helper expects success and would fail the test on the
  // refusal wanted here.
  vbx::Status st = vbx::set_property(gauge_, GP_PICTURE, vbx::Value::of(icon));
  EXPECT_EQ(st.error, 32000);
  EXPECT_EQ(st.text, "Picture format not supported.");
  // A refusal must come before anything is replaced: both the old picture and its measured size
  // are still in place.
  EXPECT_EQ(get(GP_PICTURE), pic);
  EXPECT_EQ(data()->picWidth, 10);
  vbx::free_picture(icon);
  vbx::free_picture(pic);
}

TEST_F(GaugeTest, PictureReleasedWithTheControl) {
  HPIC pic = load_bmp(20, 20, [](int, int) { return RGB(0, 0, 255); });
  set(GP_PICTURE, pic);
  // One reference is the test's own, from load_bmp, and the other is held for the Picture
  // property.
  EXPECT_EQ(vbx::picture_refs(pic), 2);
  vbx::destroy_control(gauge_);
  gauge_ = 0;
  // Destroying the control gives back its reference and no more, so the test's handle is still
  // valid and has to be freed below.
  EXPECT_EQ(vbx::picture_refs(pic), 1);
  vbx::free_picture(pic);
}

TEST_F(GaugeTest, ExportedNames) {
  // RTLD_NOLOAD answers a handle just when the library is already loaded, so this looks at the
  // copy SetUp loaded and never brings in another. The handle still counts as a reference, which
  // dlclose gives back.
  void* lib = dlopen((vbx::library_dir() + "/VXGAUGE.VBX").c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr);
  for (const char* name : {"GAUGECTRLPROC", "PAINTGAUGE", "PAINTCLIP", "PAINTNEEDLE", "GAUGE_SIZE",
                           "CALCBORDERWIDTH", "PAINTBORDER"})
    EXPECT_NE(dlsym(lib, name), nullptr) << name;
  // These names must not be found; dlsym also searches the libraries this one depends on, so they
  // may not come from there either.
  for (const char* name : {"CLOCK_SIZE", "GETCONTROLCOLOR"}) EXPECT_EQ(dlsym(lib, name), nullptr) << name;
  dlclose(lib);
}

}  // namespace
}  // namespace gauge_test
