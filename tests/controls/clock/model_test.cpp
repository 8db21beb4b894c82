// The clock's model, start values, setter remainders, border widths, the
// picture-sized window and the exported names.
#include <dlfcn.h>

#include "fixture.h"

namespace clock_test {
namespace {

// Checks the name-to-number map one way, by looking each name up. Numbers 1, 5 to 14 and 18 to 21
// are not in the list, so a change there goes unnoticed here.
TEST_F(ClockTest, PropertyAndEventNumbers) {
  const std::pair<int, const char*> props[] = {
      {0, "Name"},           {2, "BackColor"},      {3, "ForeColor"},      {4, "Left"},          {15, "hWnd"},
      {16, "Enabled"},       {17, "FontName"},      {22, "FontSize"},      {23, "HelpContextID"}, {24, "(About)"},
      {25, "ClockType"},     {26, "BorderType"},    {27, "BorderColor"},   {28, "ClockXOffset"}, {29, "ClockYOffset"},
      {30, "HourColor"},     {31, "MinuteColor"},   {32, "SecondColor"},   {33, "ClockColor"},   {34, "Picture"},
      {35, "IncludeAmPm"},   {36, "IncludeSeconds"}, {37, "MilitaryTime"}, {38, "HourSize"},     {39, "MinuteSize"},
      {40, "SecondSize"},    {41, "NumberOffset"},  {42, "AlarmHour"},     {43, "AlarmMinute"},  {44, "AlarmSecond"},
      {45, "SetHour"},       {46, "SetMinute"},     {47, "SetSecond"},     {48, "TimeType"},     {49, "CurrentHour"},
      {50, "CurrentMinute"}, {51, "CurrentSecond"}, {52, "StartTimer"},    {53, "Action"}};
  for (auto [number, name] : props) EXPECT_EQ(vbx::property_number(clock_, name), number) << name;
  // Action, 53, is the last property, so asking for 54 must give the number -1.
  EXPECT_EQ(vbx::property_info(clock_, 54).number, -1);

  const CONTROLMODEL* m = vbx::control_model(clock_);
  ASSERT_NE(m, nullptr);
  // The comparison covers order as well as names, because the CE_ constants index this list by
  // position.
  EXPECT_EQ(vbx::events(m), (std::vector<std::string>{"Click", "DblClick", "GotFocus", "LostFocus", "DragDrop",
                                                      "DragOver", "MouseDown", "MouseMove", "MouseUp", "TimeChange",
                                                      "Alarm"}));
  EXPECT_STREQ(m->events[CE_TIMECHANGE]->paramText, "nHour as Integer,nMinute as Integer,nSecond as Integer");
  EXPECT_EQ(m->flags, 0u);
  EXPECT_EQ(m->classStyle, CS_VREDRAW | CS_HREDRAW);
  EXPECT_EQ(m->windowStyle, 0u);
  EXPECT_EQ(m->paletteBitmap, 8000);
  EXPECT_EQ(m->defaultProperty, CP_CLOCKTYPE);
  EXPECT_EQ(m->valueProperty, CP_CLOCKTYPE);
  EXPECT_EQ(m->defaultEvent, CE_CLICK);
  EXPECT_STREQ(m->defaultName, "vxClock");
  // The fixture's data() casts the control's block to CLOCKCTL, so the model has to reserve
  // exactly that size.
  EXPECT_EQ(m->dataSize, sizeof(CLOCKCTL));

  // The range stops at StartTimer, 52. Action is tested separately because it lacks
  // PROPF_STOREDATA: setting it triggers work rather than storing a value.
  const DWORD own = PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG | PROPF_STOREDATA;
  for (int p = 25; p <= 52; ++p) {
    const DWORD extra = p == CP_PICTURE ? PROPF_CHECKMSG : 0;
    // The mask drops the low byte, so only the flag bits above it are compared.
    EXPECT_EQ(vbx::property_info(clock_, p).flags & ~0xFFu, own | extra) << p;
  }
  EXPECT_EQ(vbx::property_info(clock_, CP_ACTION).flags & ~0xFFu, PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG);
  EXPECT_EQ(vbx::property_text(clock_, CP_ABOUT), "Click on '...' for the About box");
}

TEST_F(ClockTest, StartValues) {
  // The three current fields are left out: with TimeType 0 and StartTimer 1 a paint fills them
  // from the local time, so they have no fixed start value.
  const std::pair<int, int64_t> starts[] = {
      {CP_BACKCOLOR, 0xFFFFFF},  {CP_FORECOLOR, 0},      {CP_CLOCKTYPE, 0},      {CP_BORDERTYPE, 0},
      {CP_BORDERCOLOR, 0},       {CP_CLOCKXOFFSET, 0},   {CP_CLOCKYOFFSET, 0},   {CP_HOURCOLOR, 0},
      {CP_MINUTECOLOR, 0},       {CP_SECONDCOLOR, 0},    {CP_CLOCKCOLOR, 0xFFFFFF}, {CP_PICTURE, 0},
      {CP_INCLUDEAMPM, 1},       {CP_INCLUDESECONDS, 1}, {CP_MILITARYTIME, 0},   {CP_HOURSIZE, 0},
      {CP_MINUTESIZE, 0},        {CP_SECONDSIZE, 0},     {CP_NUMBEROFFSET, 0},   {CP_ALARMHOUR, -1},
      {CP_ALARMMINUTE, -1},      {CP_ALARMSECOND, -1},   {CP_SETHOUR, 0},        {CP_SETMINUTE, 0},
      {CP_SETSECOND, 0},         {CP_TIMETYPE, 0},       {CP_STARTTIMER, 1}};
  for (auto [prop, value] : starts) EXPECT_EQ(get(prop), value) << prop;
  const CLOCKCTL* d = data();
  // BorderType 0 gives each side a width of 1, hence a sum of 4.
  EXPECT_EQ(d->borderTop + d->borderBottom + d->borderLeft + d->borderRight, 4);  // Regular, measured at WM_SIZE
}

// The remainder keeps the sign of the value, as % does in C++. Hours are taken by 24 and minutes
// and seconds by 60, so -25 hours is stored as -1, -130 seconds as -10, and 32767 seconds as 7,
// since 546 * 60 is 32760.
TEST_F(ClockTest, SettersKeepSignedRemainders) {
  struct Row {
    int prop, value, stored;
  } rows[] = {{CP_ALARMHOUR, 24, 0},      {CP_ALARMHOUR, -25, -1},      {CP_ALARMHOUR, -5, -5},
              {CP_ALARMMINUTE, 75, 15},   {CP_ALARMSECOND, -61, -1},    {CP_SETHOUR, 49, 1},
              {CP_SETMINUTE, 60, 0},      {CP_SETSECOND, -130, -10},    {CP_CURRENTHOUR, 23, 23},
              {CP_CURRENTHOUR, -24, 0},   {CP_CURRENTMINUTE, 119, 59},  {CP_CURRENTSECOND, 32767, 7}};
  for (const Row& r : rows) {
    set(r.prop, r.value);
    EXPECT_EQ(get(r.prop), r.stored) << r.prop << " := " << r.value;
  }
  // Other values of Action do nothing.
  set(CP_SETMINUTE, 5);
  set(CP_ACTION, 2);
  // Action 1 would overwrite SetMinute with the local minute, so a surviving 5 shows that Action 2
  // did not take that path.
  EXPECT_EQ(get(CP_SETMINUTE), 5);
}

// Type 0 comes last, after a width of 2, so its 1 has to be set afresh and cannot be left over
// from creation.
TEST_F(ClockTest, BorderTypeSetsTheFourRowWidths) {
  struct Row {
    int type, width;
  } rows[] = {{1, 0}, {2, 2}, {3, 2}, {0, 1}};
  for (const Row& r : rows) {
    set(CP_BORDERTYPE, r.type);
    const CLOCKCTL* d = data();
    EXPECT_EQ(d->borderTop, r.width) << r.type;
    EXPECT_EQ(d->borderBottom, r.width) << r.type;
    EXPECT_EQ(d->borderLeft, r.width) << r.type;
    EXPECT_EQ(d->borderRight, r.width) << r.type;
  }
  EXPECT_FALSE(try_set(CP_BORDERTYPE, 4));  // the four-style list ends at Lowered
}

// The result is in screen coordinates, so its corners can be compared only with those of another
// window_rect call.
RECT window_rect(HWND w) {
  RECT r;
  GetWindowRect(w, &r);
  return r;
}

TEST_F(ClockTest, BitmapFaceSizesTheWindow) {
  HPIC pic = load_bmp(64, 64, [](int x, int) { return x < 32 ? RGB(0, 128, 0) : RGB(0, 0, 255); });
  set(CP_BORDERTYPE, 2);
  set(CP_CLOCKTYPE, 1);
  // Taken before the picture is set, to show that the resize keeps the top left corner where it
  // was.
  const RECT before = window_rect(hwnd());
  set(CP_PICTURE, pic);
  RECT r = window_rect(hwnd());
  // 64 picture pixels plus a border of 2 on both sides make 68.
  EXPECT_EQ(r.right - r.left, 68);
  EXPECT_EQ(r.bottom - r.top, 68);
  EXPECT_EQ(r.left, before.left);
  EXPECT_EQ(r.top, before.top);
  EXPECT_EQ(data()->picWidth, 64);
  // The bitmap at (2, 2) in place of the face; the face rectangle follows the new size.
  EXPECT_EQ(pixel(2, 2), RGB(0, 128, 0));
  // Window column 65 is bitmap column 63, the last one. Blue there shows that the picture is drawn
  // unscaled and not cut off at the right.
  EXPECT_EQ(pixel(65, 10), RGB(0, 0, 255));
  EXPECT_EQ(data()->face[0], 2);
  // The right edge is the left border plus the picture width, 2 + 64.
  EXPECT_EQ(data()->face[2], 66);
  // A resize snaps back to the picture; without it the window keeps its size.
  MoveWindow(hwnd(), 10, 10, 200, 150, TRUE);
  r = window_rect(hwnd());
  EXPECT_EQ(r.right - r.left, 68);
  set(CP_PICTURE, 0);
  // The snap left the window at 68 pixels, so the same call is again a real change of size.
  MoveWindow(hwnd(), 10, 10, 200, 150, TRUE);
  r = window_rect(hwnd());
  EXPECT_EQ(r.right - r.left, 200);
  EXPECT_EQ(data()->picWidth, 0);
  vbx::free_picture(pic);
}

TEST_F(ClockTest, IconsAreRefusedAndPicturesReleased) {
  HPIC icon = vbx::picture_from_resource(GetModuleHandle("VXCLOCK.VBX"), "MAIN", true);
  ASSERT_NE(icon, 0);
  // Called directly rather than through set(), because the error number and text are in the
  // returned status.
  vbx::Status st = vbx::set_property(clock_, CP_PICTURE, vbx::Value::of(icon));
  EXPECT_EQ(st.error, 32000);
  EXPECT_EQ(st.text, "Picture format not supported.");
  vbx::free_picture(icon);

  HPIC pic = load_bmp(20, 20, [](int, int) { return RGB(0, 0, 255); });
  set(CP_PICTURE, pic);
  // One reference is the test's own and the other is held by the control.
  EXPECT_EQ(vbx::picture_refs(pic), 2);
  vbx::destroy_control(clock_);
  // clock_ is a reference to the base fixture's control_, so this clears the dead handle there
  // too.
  clock_ = 0;
  EXPECT_EQ(vbx::picture_refs(pic), 1);
  vbx::free_picture(pic);
}

TEST_F(ClockTest, ExportedNames) {
  // RTLD_NOLOAD gives a handle only if the library is already in the process, so this relies on
  // the fixture having loaded it. The call still adds a reference, which dlclose gives back.
  void* lib = dlopen((vbx::library_dir() + "/VXCLOCK.VBX").c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr);
  for (const char* name : {"CLOCKCTRLPROC", "TESTTIME", "SETTIME", "TESTALARM", "FIRETIMECHANGE", "TONEBEEP",
                           "CHECKMOUSETIME", "CLOCKLAYOUT", "PAINTCTRL", "PAINTANALOG", "PAINTDIGITAL", "CLOCK_SIZE",
                           "CALCBORDERWIDTH", "PAINTBORDER"})
    EXPECT_NE(dlsym(lib, name), nullptr) << name;
  EXPECT_EQ(dlsym(lib, "GETCONTROLCOLOR"), nullptr);
  dlclose(lib);
}

}  // namespace
}  // namespace clock_test
