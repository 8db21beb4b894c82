// The scheduling bars' model, start values, the end rule and the rules of
// AllowOverlap and AllowReversal, margins, border widths and pictures.
#include "fixture.h"

namespace sched_test {
namespace {

// Property numbers come from the order of the control's own list: BarColor is 18 and each later
// name adds one, up to TipExtension at 45. A name inserted in the middle would shift every one
// after it, so this test fails on a reordering even when each property still works by name.
TEST_F(SchedTest, PropertyAndEventNumbers) {
  const char* const own[] = {"BarColor",     "BarEnd",          "BarStart",        "BorderColor",  "BorderType",
                             "MaxValue",     "MinValue",        "PictureEnd",      "PicEndXOffset", "PicEndYOffset",
                             "PictureStart", "PicStartXOffset", "PicStartYOffset", "InnerBottom",  "InnerLeft",
                             "InnerRight",   "InnerTop",        "BarBorder",       "TipSize",      "AllowOverlap",
                             "AllowReversal", "InnerColor",     "PicEndFront",     "PicStartFront", "ReverseOffsets",
                             "PicEndHide",   "PicStartHide",    "TipExtension"};
  for (int i = 0; i < 28; ++i) EXPECT_EQ(vbx::property_number(control(), own[i]), 18 + i) << own[i];
  const std::pair<int, const char*> std_props[] = {{2, "BackColor"}, {3, "Left"},     {14, "hWnd"},
                                                   {15, "Enabled"},  {16, "HelpContextID"}, {17, "(About)"}};
  for (auto [number, name] : std_props) EXPECT_EQ(vbx::property_number(control(), name), number) << name;
  // 18 plus the 28 own names makes 46 the first number past the end, and the lookup reports that
  // with a number of -1.
  EXPECT_EQ(vbx::property_info(control(), 46).number, -1);

  const CONTROLMODEL* m = vbx::control_model(control());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(vbx::events(m), (std::vector<std::string>{"Click", "DblClick", "DragDrop", "DragOver", "GotFocus",
                                                      "LostFocus", "MouseMove", "MouseDown", "MouseUp", "KeyDown",
                                                      "KeyPress", "KeyUp", "BarChange"}));
  EXPECT_STREQ(m->events[HE_BARCHANGE]->paramText, "nStartBar as Integer,nEndBar as Integer");
  EXPECT_EQ(m->flags, 0x03u);
  EXPECT_EQ(m->classStyle, 3);
  EXPECT_EQ(m->windowStyle, 0u);
  EXPECT_EQ(m->defaultProperty, HP_BARCOLOR);
  EXPECT_EQ(m->valueProperty, HP_BARCOLOR);
  EXPECT_EQ(m->defaultEvent, HE_CLICK);
  EXPECT_STREQ(m->defaultName, "vxSched");
  EXPECT_STREQ(m->className, "vxSCHED");

  // The low byte of a property's flags holds its data type, which the mask below leaves out. What
  // remains must match exactly, so an extra flag fails as surely as a lost one.
  const DWORD flags = PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG | PROPF_STOREDATA;
  for (int p = 18; p < HP_COUNT; ++p) {
    // The two picture properties also ask for a check message before a new value is taken.
    const DWORD extra = p == HP_PICTUREEND || p == HP_PICTURESTART ? PROPF_CHECKMSG : 0;
    EXPECT_EQ(vbx::property_info(control(), p).flags & ~0xFFu, flags | extra) << p;
  }
  EXPECT_EQ(vbx::property_text(control(), HP_ABOUT), "Click on '...' for the About box");
  // routine() gives null for a name it can't resolve, so the lookup alone proves the export. The
  // void() type is a placeholder and nothing is called through it.
  for (const char* name : {"SCHEDCTRLPROC", "BARPOSN", "GETRECTPOSN", "CLICKINBAR", "MOVEBAR", "PAINTCTRL",
                           "PAINTPICTURE", "CALCBORDERWIDTH", "PAINTBORDER"})
    EXPECT_NE(routine<void()>(name), nullptr) << name;
  // These two names must stay unexported.
  EXPECT_EQ(routine<void()>("KEYMOVEBAR"), nullptr);
  EXPECT_EQ(routine<void()>("FIREBARCHANGE"), nullptr);
}

TEST_F(SchedTest, StartValues) {
  const std::pair<int, int64_t> starts[] = {
      {HP_BACKCOLOR, 0x00FFFFFF}, {HP_BARCOLOR, 0x000000FF}, {HP_BAREND, 0},         {HP_BARSTART, 0},
      {HP_BORDERCOLOR, 0},        {HP_BORDERTYPE, 0},        {HP_MAXVALUE, 100},     {HP_MINVALUE, 0},
      {HP_PICTUREEND, 0},         {HP_PICENDXOFFSET, 0},     {HP_PICENDYOFFSET, 0},  {HP_PICTURESTART, 0},
      {HP_PICSTARTXOFFSET, 0},    {HP_PICSTARTYOFFSET, 0},   {HP_INNERBOTTOM, 5},    {HP_INNERLEFT, 0},
      {HP_INNERRIGHT, 0},         {HP_INNERTOP, 5},          {HP_BARBORDER, 0},      {HP_TIPSIZE, 4},
      {HP_ALLOWOVERLAP, 0},       {HP_ALLOWREVERSAL, 1},     {HP_INNERCOLOR, 0x00FFFFFF}, {HP_PICENDFRONT, 0},
      {HP_PICSTARTFRONT, 0},      {HP_REVERSEOFFSETS, 0},    {HP_PICENDHIDE, 0},     {HP_PICSTARTHIDE, 0},
      {HP_TIPEXTENSION, 0}};
  for (auto [prop, value] : starts) EXPECT_EQ(get(prop), value) << prop;
  const SchedData* d = data();
  // Only the sum is checked here, one pixel for each of four sides; BorderTypeSetsTheWidths checks
  // the sides one by one.
  EXPECT_EQ(d->borderTop + d->borderBottom + d->borderLeft + d->borderRight, 4);  // Regular, from WM_SIZE
  EXPECT_EQ(d->savedCursor, 0);
  EXPECT_EQ(d->zone, 0);
}

// The clamp to MinValue and MaxValue comes before the test for equal ends. With the bar at
// 100..60, setting BarEnd to 300 first gives 100, which equals the start, so both ends become 0.
TEST_F(SchedTest, EndRuleClampsAndClearsEqualEnds) {
  const struct {
    bool overlap;
    int start, end;  // before
    int prop, v;
    std::pair<int, int> after;
  } cases[] = {
      {false, 20, 60, HP_BARSTART, 150, {100, 60}},  // beyond MaxValue: MaxValue
      {false, 20, 60, HP_BAREND, -5, {20, 0}},       // below MinValue: MinValue
      {false, 20, 60, HP_BARSTART, 60, {0, 0}},      // equal ends: no bar
      {false, 20, 100, HP_BAREND, 500, {20, 100}},
      {false, 100, 60, HP_BAREND, 300, {0, 0}},      // clamped onto the other end
      {false, 20, 60, HP_BAREND, 10, {20, 10}},      // a reversed bar is allowed
      {true, 20, 60, HP_BARSTART, 150, {150, 60}},   // AllowOverlap stores as given
      {true, 20, 60, HP_BARSTART, 60, {60, 60}},
  };
  for (const auto& c : cases) {
    set(HP_ALLOWOVERLAP, c.overlap);
    // bar() writes the record directly, so each row starts from exactly these ends without the end
    // rule acting on them.
    bar(c.start, c.end);
    set(c.prop, c.v);
    EXPECT_EQ(ends(), c.after) << c.overlap << " " << c.prop << " := " << c.v;
  }
  EXPECT_TRUE(changes().empty());  // sets never fire BarChange
}

TEST_F(SchedTest, OverlapAndReversalSets) {
  const struct {
    int prop, v;
    int start, end;
    std::pair<int, int> after;
  } cases[] = {
      {HP_ALLOWOVERLAP, 0, -20, 140, {0, 100}},    // clearing clamps both ends
      {HP_ALLOWOVERLAP, 0, 120, 150, {0, 0}},      // ... onto one value: no bar
      {HP_ALLOWOVERLAP, 1, -20, 140, {-20, 140}},  // setting changes nothing
      {HP_ALLOWREVERSAL, 0, 60, 20, {20, 60}},     // clearing puts a reversed bar right
      {HP_ALLOWREVERSAL, 0, 20, 60, {20, 60}},
      {HP_ALLOWREVERSAL, 1, 60, 20, {60, 20}},
  };
  for (const auto& c : cases) {
    // The ends go in behind the properties' backs, as setting BarStart to -20 with AllowOverlap
    // off would already clamp it.
    bar(c.start, c.end);
    set(c.prop, c.v);
    EXPECT_EQ(ends(), c.after) << c.prop << " := " << c.v;
  }
}

TEST_F(SchedTest, MarginsAndWhatRepaints) {
  // A negative margin is stored as 0 and not refused.
  for (int prop : {HP_INNERBOTTOM, HP_INNERLEFT, HP_INNERRIGHT, HP_INNERTOP}) {
    set(prop, -3);
    EXPECT_EQ(get(prop), 0) << prop;
    set(prop, 7);
    EXPECT_EQ(get(prop), 7) << prop;
  }
  // MinValue and MaxValue are not ordered.
  set(HP_MINVALUE, 80);
  set(HP_MAXVALUE, 10);
  EXPECT_EQ(get(HP_MINVALUE), 80);
  EXPECT_EQ(get(HP_MAXVALUE), 10);
  // TipSize and TipExtension change no picture; the others repaint.
  const std::pair<int, bool> repaints[] = {{HP_TIPSIZE, false},  {HP_TIPEXTENSION, false}, {HP_BARCOLOR, true},
                                           {HP_BARBORDER, true}, {HP_PICSTARTHIDE, true},  {HP_INNERTOP, true}};
  for (auto [prop, expected] : repaints) {
    // Pending paints must run first, or the area invalidated by the previous row would still count
    // as this row's repaint.
    idle();
    set(prop, 3);
    RECT r;
    // The update region is read before any idle(), while a repaint caused by the set is still
    // waiting.
    EXPECT_EQ(GetUpdateRect(hwnd(), &r, FALSE) != 0, expected) << prop;
  }
}

TEST_F(SchedTest, BorderTypeSetsTheWidths) {
  const struct {
    int type, top, bottom, left, right;
  } rows[] = {{1, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {3, 2, 2, 2, 2}, {0, 1, 1, 1, 1}};
  for (const auto& r : rows) {
    set(HP_BORDERTYPE, r.type);
    const SchedData* d = data();
    EXPECT_EQ(d->borderTop, r.top) << r.type;
    EXPECT_EQ(d->borderBottom, r.bottom) << r.type;
    EXPECT_EQ(d->borderLeft, r.left) << r.type;
    EXPECT_EQ(d->borderRight, r.right) << r.type;
  }
  EXPECT_FALSE(try_set(HP_BORDERTYPE, 4));  // four styles only
}

TEST_F(SchedTest, PicturesAreMeasured) {
  // Width and height differ so that a swap of the two would show.
  const HPIC bmp = solid_bmp(12, 7, kGreen);
  const HPIC icon = vbx::picture_from_resource(GetModuleHandle("VXSCHED.VBX"), "MAIN", true);
  ASSERT_NE(icon, 0);
  set(HP_PICTURESTART, bmp);
  set(HP_PICTUREEND, icon);
  EXPECT_EQ(data()->startWidth, 12);
  EXPECT_EQ(data()->startHeight, 7);
  EXPECT_EQ(data()->endWidth, 32);
  EXPECT_EQ(data()->endHeight, 32);
  set(HP_PICTURESTART, 0);
  EXPECT_EQ(data()->startWidth, 0);
  EXPECT_EQ(data()->startHeight, 0);
  // The host's references go back when the control goes.
  const int refs = vbx::picture_refs(icon);
  // Destroying the control must give back exactly the one reference it held on the icon. The
  // test's own reference keeps the icon alive for the count afterwards.
  vbx::destroy_control(control());
  // The handle is dead now, so the fixture's copy is cleared.
  control_ = 0;
  EXPECT_EQ(vbx::picture_refs(icon), refs - 1);
  vbx::free_picture(bmp);
  vbx::free_picture(icon);
}

TEST_F(SchedTest, ExportsRefuseBadHandles) {
  const HCTL bad = 0x7777;
  HDC dc = GetDC(hwnd());
  // On the fixture's own control this position and the next would both come out above 0, so a 0
  // here means the handle was refused.
  EXPECT_EQ(routine<int(HWND, HCTL, int)>("BARPOSN")(hwnd(), bad, 5), 0);
  EXPECT_EQ(routine<int(HCTL, int, int)>("GETRECTPOSN")(bad, 5, 200), 0);
  EXPECT_EQ(routine<int(HWND, HCTL, DWORD)>("CLICKINBAR")(hwnd(), bad, MAKELONG(5, 5)), 0);
  // The void routines have no result to check: they must simply return, and the ends read at the
  // close must be untouched.
  routine<void(HWND, HCTL, DWORD)>("MOVEBAR")(hwnd(), bad, MAKELONG(5, 5));
  routine<void(HWND, HCTL, HDC)>("PAINTCTRL")(hwnd(), bad, dc);
  routine<void(HCTL, HDC, int, int, int)>("PAINTPICTURE")(bad, dc, 5, 40, 0);
  routine<void(HCTL)>("CALCBORDERWIDTH")(bad);
  routine<void(HWND, HCTL, HDC)>("PAINTBORDER")(hwnd(), bad, dc);
  // Here the control is good and the device context is the null one.
  routine<void(HWND, HCTL, HDC)>("PAINTCTRL")(hwnd(), control(), 0);
  ReleaseDC(hwnd(), dc);
  EXPECT_EQ(ends(), (std::pair{0, 0}));
}

TEST_F(SchedTest, MappingBothWays) {
  set(HP_BORDERTYPE, 1);
  set(HP_INNERLEFT, 10);
  set(HP_INNERRIGHT, 30);
  // 160 pixels from x = 10 for 0 to 100.
  const std::pair<int, int> toX[] = {{0, 10}, {50, 90}, {100, 170}, {-50, -70}, {33, 62}};
  // x is 10 + v * 160 / 100 with the fraction dropped: 33 gives 52.8, so 62. Values outside the
  // range are not clamped, which is how -50 reaches -70.
  for (auto [v, x] : toX) EXPECT_EQ(rect_posn(v), x) << v;
  const std::pair<int, int> toV[] = {{10, 0}, {-5, 0}, {11, 0}, {90, 50}, {170, 100}, {171, 100}, {169, 99}};
  // The way back does clamp: -5 gives 0 and 171 gives 100. It also drops the fraction, so 169 is
  // 159 * 100 / 160 = 99.375, giving 99.
  for (auto [x, v] : toV) EXPECT_EQ(bar_posn(x), v) << x;
  // A range from 100 down to 0 maps the same pixels the other way, both ways.
  set(HP_MINVALUE, 100);
  set(HP_MAXVALUE, 0);
  // 75 lies a quarter of the way from 100 down to 0, so it stands 40 pixels in from the left
  // margin of 10.
  EXPECT_EQ(rect_posn(75), 50);
  EXPECT_EQ(bar_posn(50), 75);
  EXPECT_EQ(rect_posn(0), 170);
  // No range: every position is 0.
  set(HP_MINVALUE, 0);
  // Both limits are 0 now, so there is no span to divide by. The result is a plain 0, not the left
  // margin of 10.
  EXPECT_EQ(rect_posn(40), 0);
  EXPECT_EQ(bar_posn(400), 0);
}

}  // namespace
}  // namespace sched_test
