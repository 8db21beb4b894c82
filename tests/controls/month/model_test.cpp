// The month day-timer's model, start values, the date setters with the order
// of PageChange and DateChange, the per-day arrays and their errors.
#include <dlfcn.h>

#include "fixture.h"

namespace month_test {
namespace {

// Numbers and names are pinned as pairs because callers of a control may use either one. Inserting
// a property in the middle would shift every number after it and fail here row by row.
TEST_F(MonthTest, PropertyAndEventNumbers) {
  const std::pair<int, const char*> props[] = {
      {2, "BackColor"},       {3, "ForeColor"},       {15, "hWnd"},          {24, "BorderStyle"},
      {25, "(About)"},        {26, "BorderColor"},    {27, "Date"},          {28, "Day"},
      {29, "Month"},          {30, "Year"},           {31, "DayFirst"},      {32, "DayHeader"},
      {33, "MonthNames"},     {34, "BorderType"},     {35, "Action"},        {36, "DateBorder"},
      {37, "SelectBackColor"}, {38, "SelectTextColor"}, {39, "SelectBorder"}, {40, "TitleType"},
      {41, "KeyboardScan"},   {42, "Picture"},        {43, "PicCols"},       {44, "PicRows"},
      {45, "MultiSelect"},    {46, "FillDates"},      {47, "FillColor"},     {48, "TitleBackColor"},
      {49, "TitleTextColor"}, {50, "WeekendColor"},   {51, "TitleBorder"},   {52, "HeaderBorder"},
      {53, "DateAlign"},      {54, "DatePosition"},   {55, "DateXOffset"},   {56, "DateYOffset"},
      {57, "PicXOffset"},     {58, "PicYOffset"},     {59, "HeaderBackColor"}, {60, "HeaderTextColor"},
      {61, "DisabledColor"},  {62, "TitleButtons"},   {63, "TextColor"},     {64, "TextAlign"},
      {65, "TextPosition"},   {66, "TextWrap"},       {67, "TextBottom"},    {68, "TextLeft"},
      {69, "TextRight"},      {70, "TextTop"},        {71, "DatePicture"},   {72, "DateSelected"},
      {73, "DateColor"},      {74, "DateDisabled"},   {75, "DateText"},      {76, "DragDrop"},
      {77, "DragOver"},       {78, "DragX"},          {79, "DragY"}};
  for (auto [number, name] : props) EXPECT_EQ(vbx::property_number(month_, name), number) << name;
  // Number 80 finds nothing, so 79 (DragY) closes the list; a property appended after it has to
  // move this bound and the flag loop below.
  EXPECT_EQ(vbx::property_info(month_, 80).number, -1);

  const CONTROLMODEL* m = vbx::control_model(month_);
  ASSERT_NE(m, nullptr);
  const Ev std12 = {"Click",    "DblClick",  "DragDrop",  "DragOver",  "GotFocus",  "KeyDown",
                    "KeyPress", "KeyUp",     "LostFocus", "MouseDown", "MouseMove", "MouseUp"};
  // Order counts in this comparison: the twelve standard events come first and the control's own
  // four follow, so an event added between them changes the index of those behind it.
  Ev names = std12;
  for (const char* own : {"DateChange", "PageChange", "DateOver", "DropDate"}) names.push_back(own);
  EXPECT_EQ(vbx::events(m), names);
  EXPECT_STREQ(m->events[ME_DROPDATE]->paramText, "nDay as Integer,nSource as Integer");
  EXPECT_EQ(m->flags, 0x23u);
  EXPECT_EQ(m->classStyle, 3);
  EXPECT_EQ(m->defaultProperty, MP_DATE);
  EXPECT_EQ(m->valueProperty, MP_DATE);
  EXPECT_STREQ(m->defaultName, "vxMonth");

  // The two base masks: own is the starting point for the single-value properties from 26 on,
  // array is the whole set for the per-day arrays, which lack both PROPF_SAVE and PROPF_STOREDATA.
  const DWORD own = PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG | PROPF_STOREDATA;
  const DWORD array = PROPF_ARRAY | PROPF_SETMSG | PROPF_HIDDEN | PROPF_READMSG;
  // The steps run from general to special and a later one overrides an earlier one. Day, Month,
  // Year and Action lose PROPF_STOREDATA, the arrays 71 to 75 replace the mask completely, and 76
  // to 79 only add PROPF_HIDDEN.
  for (int p = 26; p <= 79; ++p) {
    DWORD want = own;
    if (p >= MP_DAY && p <= MP_YEAR) want = own & ~PROPF_STOREDATA;
    if (p == MP_ACTION) want = (own & ~PROPF_STOREDATA) | PROPF_HIDDEN;
    if (p == MP_PICTURE) want |= PROPF_CHECKMSG;
    if (p >= MP_DATEPICTURE && p <= MP_DATETEXT) want = array;
    if (p >= MP_DRAGDROP) want |= PROPF_HIDDEN;
    // The low byte is masked off on both counts of the loop's interest: only the PROPF bits above
    // it are compared, so this check says nothing about a property's data type.
    EXPECT_EQ(vbx::property_info(month_, p).flags & ~0xFFu, want) << p;
  }
}

// The date values depend on SetUp fixing the platform's date before the control is created. Date
// counts days, and 34500 is 15 June 1994, the same day that Day, Month and Year give.
TEST_F(MonthTest, StartValues) {
  const std::pair<int, int64_t> starts[] = {
      {MP_DAY, 15},          {MP_MONTH, 6},           {MP_YEAR, 1994},         {MP_DATE, 34500},
      {MP_BORDERTYPE, 2},    {MP_DATEBORDER, 2},      {MP_DATEALIGN, 2},       {MP_DATEPOSITION, 2},
      {MP_HEADERBORDER, 2},  {MP_DAYFIRST, 0},        {MP_TITLETYPE, 0},       {MP_TITLEBORDER, 3},
      {MP_SELECTBORDER, 3},  {MP_TEXTALIGN, 0},       {MP_TEXTPOSITION, 1},    {MP_KEYBOARDSCAN, 1},
      {MP_MULTISELECT, 0},   {MP_FILLDATES, 0},       {MP_TITLEBUTTONS, 0},    {MP_TEXTWRAP, 0},
      {MP_BACKCOLOR, 0xC0C0C0}, {MP_SELECTBACKCOLOR, 0xC0C0C0}, {MP_SELECTTEXTCOLOR, 0}, {MP_FORECOLOR, 0},
      {MP_BORDERCOLOR, 0x808080}, {MP_TITLEBACKCOLOR, 0xC0C0C0}, {MP_TITLETEXTCOLOR, 0},
      {MP_HEADERBACKCOLOR, 0xC0C0C0}, {MP_HEADERTEXTCOLOR, 0}, {MP_WEEKENDCOLOR, 0xC0C0C0},
      {MP_FILLCOLOR, 0x808080}, {MP_DISABLEDCOLOR, 0x808080}, {MP_TEXTCOLOR, 0x800000},
      {MP_PICROWS, 1},       {MP_PICCOLS, 1}};
  for (auto [prop, value] : starts) EXPECT_EQ(get(prop), value) << prop;
  EXPECT_EQ(get_text(MP_MONTHNAMES),
            "January,February,March,April,May,June,July,August,September,October,November,December");
  EXPECT_EQ(get_text(MP_DAYHEADER), "Sun,Mon,Tue,Wed,Thr,Fri,Sat");
  const MONTHCTL* d = data();
  EXPECT_EQ(d->dragOverDay, -1);
  EXPECT_EQ(d->firstPaint, 1);  // the fixture's first paint
  // The index is the day number itself, with an element 0 in front, so the single mark at 15
  // belongs to the current Day. 0xFFFFFFFF is what a day's colour holds until one is set.
  for (int i = 0; i < MONTH_DAYS; ++i) {
    EXPECT_EQ(d->dateColor[i], 0xFFFFFFFFu);
    EXPECT_EQ(d->dateSelected[i], i == 15 ? 1 : 0);
  }
  EXPECT_EQ(vbx::property_text(month_, MP_ABOUT), "Click on '...' for the About box");
}

TEST_F(MonthTest, FirstPaintReportsTheDateOnce) {
  // Today's date arrives at creation (action 7) and once more at the first paint.
  HCTL other = make(10, 170, 150, 100, "other");
  // The new control has not painted yet, so its flag is still 0; idle() below lets that first
  // paint happen.
  EXPECT_EQ(data(other)->firstPaint, 0);
  // Reading the events also empties the log, so each own() shows just what happened since the one
  // before. The leading 4 is the weekday counted from Sunday as 1: a Wednesday.
  EXPECT_EQ(own(), (Ev{"PageChange(0,0)", "DateChange(4,15,6,1994)"}));  // from the empty block
  idle();
  EXPECT_EQ(own(), Ev{"DateChange(4,15,6,1994)"});
  repaint(other);
  EXPECT_TRUE(own().empty());
}

// One setter call starting from 15 June 1994: prop receives value, then shown is the
// day.month.year in the control's fields, serial is what Date reads, events is the exact sequence,
// and arraysKept tells whether the per-day arrays survive.
struct SetterRow {
  const char* what;
  int prop;
  int64_t value;
  const char* shown;
  int32_t serial;
  Ev events;
  bool arraysKept;
};

TEST_F(MonthTest, DateSettersOrderPageChangeBeforeDateChange) {
  // Out-of-range parts are limited first: Day 40 becomes 31, Month 13 becomes 12, Year 500 becomes
  // 1000. Day 31 then runs past June's 30 days: 34486 (1 June) + 30 = 34516, which is 1 July. That
  // roll-over fires no PageChange and keeps the arrays, unlike a new month set through Date, Month
  // or Year. PageChange carries the month and year being left, DateChange the new date.
  const SetterRow rows[] = {
      {"Date into July", MP_DATE, 34520, "5.7.1994", 34520, {"PageChange(6,1994)", "DateChange(3,5,7,1994)"}, false},
      {"Date within June", MP_DATE, 34490, "5.6.1994", 34490, {"DateChange(1,5,6,1994)"}, true},
      {"Date unchanged", MP_DATE, 34500, "15.6.1994", 34500, {}, true},
      {"Day 31 of June", MP_DAY, 31, "1.7.1994", 34516, {"DateChange(6,1,7,1994)"}, true},
      {"Day 0", MP_DAY, 0, "1.6.1994", 34486, {"DateChange(4,1,6,1994)"}, true},
      {"Day 40", MP_DAY, 40, "1.7.1994", 34516, {"DateChange(6,1,7,1994)"}, true},
      {"Month 13", MP_MONTH, 13, "15.12.1994", 34683, {"PageChange(6,1994)", "DateChange(5,15,12,1994)"}, false},
      {"Month 6 again", MP_MONTH, 6, "15.6.1994", 34500, {}, true},
      {"Year 500", MP_YEAR, 500, "15.6.1000", -328551, {"PageChange(6,1994)", "DateChange(1,15,6,1000)"}, false},
  };
  for (const SetterRow& r : rows) {
    show(15, 6, 1994);
    // A marker colour on day 9, written again for each row because an earlier row may have cleared
    // it. If it is gone after the setter, the arrays were reset.
    set_element(MP_DATECOLOR, 9, 0x123456);
    set(r.prop, r.value);
    EXPECT_EQ(shown(), r.shown) << r.what;
    EXPECT_EQ(get(MP_DATE), r.serial) << r.what;
    EXPECT_EQ(own(), r.events) << r.what;
    EXPECT_EQ(element(MP_DATECOLOR, 9) == 0x123456, r.arraysKept) << r.what;
    // The mark has to sit on the new Day even where the arrays were just cleared, so marking must
    // come after clearing.
    EXPECT_EQ(element(MP_DATESELECTED, data()->day), 1) << r.what;
  }
  // PageChange also when the limited value is the Month already shown.
  show(15, 12, 1994);
  set(MP_MONTH, 13);
  // The limit turns 13 into 12, so the date stands still and no DateChange follows the PageChange.
  EXPECT_EQ(own(), Ev{"PageChange(12,1994)"});
  EXPECT_EQ(shown(), "15.12.1994");
}

// Unlike the Day setter, these two leave Day as it is when the new month is shorter. The fields
// then hold a day that does not exist while the serial counts on into the next month, so code must
// not assume that both name the same date.
TEST_F(MonthTest, MonthAndYearSettersKeepDayPastTheMonthEnd) {
  show(31, 3, 2000);
  set(MP_MONTH, 4);
  EXPECT_EQ(shown(), "31.4.2000");
  EXPECT_EQ(get(MP_DATE), vx::date_serial(1, 5, 2000));
  // The event mixes both sources: the weekday 2 comes from the serial's 1 May, the day, month and
  // year from the fields.
  EXPECT_EQ(own(), (Ev{"PageChange(3,2000)", "DateChange(2,31,4,2000)"}));  // 1 May 2000 is a Monday
  show(29, 2, 2000);
  set(MP_YEAR, 2001);
  // 2000 is a leap year and 2001 is not, so 29 February stays in the fields while Date reads 1
  // March.
  EXPECT_EQ(shown(), "29.2.2001");
  EXPECT_EQ(get(MP_DATE), vx::date_serial(1, 3, 2001));
}

TEST_F(MonthTest, DateOutsideTheRangeIsClamped) {
  // The range runs from 1.1.1 to 31.12.32767. -693593 is exactly 1.1.1 and passes unchanged; the
  // other three lie outside it.
  const std::pair<int64_t, const char*> rows[] = {
      {20000000, "31.12.32767"}, {-800000, "1.1.1"}, {0x7FFFFFFF, "31.12.32767"}, {-693593, "1.1.1"}};
  for (auto [value, want] : rows) {
    set(MP_DATE, value);
    EXPECT_EQ(shown(), want) << value;
    const MONTHCTL* d = data();
    // After clamping, the fields and the serial must agree again, so the limit has to be applied
    // before the date is split into day, month and year.
    EXPECT_EQ(d->date, vx::date_serial(d->day, d->month, d->year)) << value;
    EXPECT_EQ(element(MP_DATESELECTED, d->day), 1);
  }
}

TEST_F(MonthTest, ArrayIndexErrors) {
  // Writing and reading fail differently: a bad index on a write gives error 32000 with a text
  // naming the property, on a read the plain error 73.
  const std::pair<int, const char*> arrays[] = {{MP_DATEPICTURE, "DatePicture"},
                                                {MP_DATESELECTED, "DateSelected"},
                                                {MP_DATECOLOR, "DateColor"},
                                                {MP_DATEDISABLED, "DateDisabled"},
                                                {MP_DATETEXT, "DateText"}};
  for (auto [prop, name] : arrays)
    for (int index : {32, -1, 100000, -65536}) {
      // DateText takes a string and the other arrays a number. Among the indices, 32 is the first
      // one past the end, and -65536 has a low word of 0, so cutting it to 16 bits would wrongly
      // accept it.
      vbx::Status st = prop == MP_DATETEXT
                           ? vbx::set_property_element(month_, prop, index, vbx::Value::of(std::string("x")))
                           : set_element(prop, index, 255);
      EXPECT_EQ(st.error, 32000) << name << "(" << index << ")";
      EXPECT_EQ(st.text, std::string(name) + " Index must be between 0 and 31.");
      if (index < 0) continue;  // the host reads a negative index as none
      vbx::Value v;
      st = vbx::get_property_element(month_, prop, index, &v);
      EXPECT_EQ(st.error, 73) << name << "(" << index << ")";
    }
  // Index 65536 + 3 is no element 3: the whole 32-bit index counts.
  EXPECT_EQ(set_element(MP_DATECOLOR, 65539, 1).error, 32000);
  vbx::Value v;
  EXPECT_EQ(vbx::get_property_element(month_, MP_DATECOLOR, 65539, &v).error, 73);
  // Element 3 still has its unset colour, so the refused write did not land there.
  EXPECT_EQ(element(MP_DATECOLOR, 3), 0xFFFFFFFF);
}

TEST_F(MonthTest, ElementsReadBack) {
  ASSERT_TRUE(set_element(MP_DATEPICTURE, 3, -2));
  ASSERT_TRUE(set_element(MP_DATECOLOR, 0, 0x80000005));
  ASSERT_TRUE(set_element(MP_DATEDISABLED, 31, 1));
  // Signedness differs by array: DatePicture gives back -2, while DateColor must come back as an
  // unsigned 32-bit value. Sign extension into the 64-bit number would make 0x80000005 negative
  // and fail the next check.
  EXPECT_EQ(element(MP_DATEPICTURE, 3), -2);
  EXPECT_EQ(element(MP_DATECOLOR, 0), 0x80000005);
  EXPECT_EQ(element(MP_DATEDISABLED, 31), 1);
  // DateText: never set reads empty; a long text reads back whole.
  vbx::Value v;
  ASSERT_TRUE(vbx::get_property_element(month_, MP_DATETEXT, 7, &v));
  EXPECT_EQ(v.text, "");
  const std::string long_text(2000, 'q');
  ASSERT_TRUE(vbx::set_property_element(month_, MP_DATETEXT, 7, vbx::Value::of(long_text)));
  ASSERT_TRUE(vbx::get_property_element(month_, MP_DATETEXT, 7, &v));
  EXPECT_EQ(v.text, long_text);
}

TEST_F(MonthTest, DateSelectedMovesTheDay) {
  ASSERT_TRUE(set_element(MP_DATESELECTED, 0, 1));  // element 0: Day 1
  EXPECT_EQ(shown(), "1.6.1994");
  EXPECT_EQ(own(), Ev{"DateChange(4,1,6,1994)"});
  ASSERT_TRUE(set_element(MP_DATESELECTED, 20, 0));  // the new Day ends up selected whatever was written
  EXPECT_EQ(element(MP_DATESELECTED, 20), 1);
  // Without MultiSelect the mark moves with Day, so the former day loses its own.
  EXPECT_EQ(element(MP_DATESELECTED, 1), 0);
  EXPECT_EQ(own(), Ev{"DateChange(2,20,6,1994)"});
  // Element 31 of a 30-day month moves to the next month's first, without PageChange.
  ASSERT_TRUE(set_element(MP_DATESELECTED, 31, 1));
  EXPECT_EQ(shown(), "1.7.1994");
  EXPECT_EQ(own(), Ev{"DateChange(6,1,7,1994)"});
  show(20, 6, 1994);
  // With MultiSelect the marks stay and Day moves without an event.
  set(MP_MULTISELECT, 1);
  ASSERT_TRUE(set_element(MP_DATESELECTED, 5, 1));
  ASSERT_TRUE(set_element(MP_DATESELECTED, 8, 1));
  EXPECT_EQ(shown(), "8.6.1994");
  EXPECT_TRUE(own().empty());
  // Day 20 is still marked from show(), which ran before MultiSelect was switched on.
  for (int i : {5, 8, 20}) EXPECT_EQ(element(MP_DATESELECTED, i), 1) << i;
}

TEST_F(MonthTest, PictureGridAndPicColsRows) {
  // The test holds one reference to the bitmap and the control takes another, which the counts of
  // 2 and then 1 further down rely on.
  HPIC pic = load_bmp(100, 40, [](int, int) { return RGB(1, 2, 3); });
  set(MP_PICTURE, pic);
  set(MP_PICCOLS, 3);
  set(MP_PICROWS, 2);
  const MONTHCTL* d = data();
  EXPECT_EQ(d->bitmapWidth, 100);
  // Integer division drops the remainder: 100 / 3 = 33 leaves one pixel column unused, and 40 / 2
  // = 20.
  EXPECT_EQ(d->cellWidth, 33);
  EXPECT_EQ(d->cellHeight, 20);
  // Values below 1 are stored as 1, which also keeps the cell width from being divided by zero;
  // one column gives the full 100 pixels.
  for (int v : {0, -3}) {
    set(MP_PICCOLS, v);
    EXPECT_EQ(get(MP_PICCOLS), 1) << v;
    EXPECT_EQ(data()->cellWidth, 100);
  }
  HPIC icon = vbx::picture_from_resource(GetModuleHandle("VXMONTH.VBX"), "MAIN", true);
  vbx::Status st = vbx::set_property(month_, MP_PICTURE, vbx::Value::of(icon));
  EXPECT_EQ(st.error, 32000);
  EXPECT_EQ(st.text, "Picture format not supported.");
  vbx::free_picture(icon);
  // The refused icon left the bitmap in place: the control still holds its reference beside the
  // test's.
  EXPECT_EQ(vbx::picture_refs(pic), 2);
  vbx::destroy_control(month_);
  // month_ is a reference to the fixture's control_, so this clears the handle of the destroyed
  // control for the fixture as well.
  month_ = 0;
  EXPECT_EQ(vbx::picture_refs(pic), 1);
  vbx::free_picture(pic);
}

TEST_F(MonthTest, StringsAreReleased) {
  const size_t before = vbx::counts().strings;
  HCTL other = make(10, 170, 150, 100, "other");
  ASSERT_TRUE(vbx::set_property_element(other, MP_DATETEXT, 4, vbx::Value::of(std::string("a"))));
  ASSERT_TRUE(vbx::set_property_element(other, MP_DATETEXT, 31, vbx::Value::of(std::string("b"))));
  set_text(MP_DAYHEADER, "M,T,W,T,F,S,S", other);
  // Two of the four are the day texts; the other two belong to the control outside the per-day
  // array and are still there after the month changes.
  EXPECT_EQ(vbx::counts().strings, before + 4);
  set(MP_DATE, 34520, other);  // another month clears the texts
  EXPECT_EQ(vbx::counts().strings, before + 2);
  // A text is set again so that destroying the control has a per-day string to release, not just
  // its own two.
  ASSERT_TRUE(vbx::set_property_element(other, MP_DATETEXT, 4, vbx::Value::of(std::string("a"))));
  vbx::destroy_control(other);
  EXPECT_EQ(vbx::counts().strings, before);
}

TEST_F(MonthTest, ExportedNames) {
  // RTLD_NOLOAD yields a handle only if the host has already loaded the library, so the names are
  // looked up in the running copy. It still adds a reference, which dlclose gives back.
  void* lib = dlopen((vbx::library_dir() + "/VXMONTH.VBX").c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr);
  for (const char* name : {"MONTHCTRLPROC", "PAINTCTRL", "PAINTBORDER"}) EXPECT_NE(dlsym(lib, name), nullptr) << name;
  // GETCONTROLCOLOR must stay out of the exports.
  EXPECT_EQ(dlsym(lib, "GETCONTROLCOLOR"), nullptr);
  dlclose(lib);
}

}  // namespace
}  // namespace month_test
