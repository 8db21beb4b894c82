// The date calendar's model, start values, the date setters and the marks
// with ClearDateBuffer.
#include <dlfcn.h>

#include "fixture.h"

namespace date_test {
namespace {

TEST_F(DateTest, PropertyAndEventNumbers) {
  const std::pair<int, const char*> props[] = {
      {2, "BackColor"},     {14, "hWnd"},           {22, "HelpContextID"}, {23, "(About)"},     {24, "ForeColor"},
      {25, "BorderColor"},  {26, "CustomColor1"},   {30, "CustomColor5"},  {31, "Date"},        {32, "Day"},
      {33, "Month"},        {34, "Year"},           {35, "DayFirst"},      {36, "DayHeader"},   {37, "MonthNames"},
      {38, "BorderType"},   {39, "Action"},         {40, "DateBorder"},    {41, "FocusColor"},  {42, "BorderStyle"},
      {43, "TitleBorder"},  {44, "MarkDate"},       {45, "TitleAlign"},    {46, "TitleColor"},  {47, "WeekendMark"},
      {48, "FocusType"},    {49, "LevelColor"},     {50, "LevelDepth"},    {51, "LevelOffset"}, {52, "DateXSize"},
      {53, "DateYSize"},    {54, "KeyboardScan"},   {55, "ClearDateBuffer"}};
  for (auto [number, name] : props) EXPECT_EQ(vbx::property_number(date_, name), number) << name;
  // ClearDateBuffer, 55, is the last property, so asking for 56 finds nothing and answers -1.
  EXPECT_EQ(vbx::property_info(date_, 56).number, -1);
  const CONTROLMODEL* m = vbx::control_model(date_);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(vbx::events(m).size(), 13u);
  EXPECT_EQ(vbx::events(m)[12], "DateChange");
  EXPECT_EQ(m->flags, 0x23u);
  EXPECT_EQ(m->defaultProperty, DP_DATE);
  EXPECT_STREQ(m->defaultName, "vxDate");
  const DWORD own = PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG | PROPF_STOREDATA;
  // Property 42, BorderStyle, is left out of the flag check; the others from 24 to 55 must match
  // exactly, apart from their type.
  for (int p = 24; p <= 55; ++p) {
    if (p == 42) continue;
    DWORD want = own;
    // Day, Month, Year and Action lack PROPF_STOREDATA, so the host does not store their values
    // itself. Date, 31, keeps all four flags.
    if ((p >= DP_DAY && p <= DP_YEAR) || p == DP_ACTION) want = own & ~PROPF_STOREDATA;
    // As an array, MarkDate is both written and read by message, and without PROPF_SAVE it is not
    // saved with the form.
    if (p == DP_MARKDATE) want = PROPF_ARRAY | PROPF_SETMSG | PROPF_HIDDEN | PROPF_READMSG;
    // The low byte carries the data type; masking it off lets one expected value serve colours,
    // numbers and strings alike.
    EXPECT_EQ(vbx::property_info(date_, p).flags & ~0xFFu, want) << p;
  }
}

TEST_F(DateTest, StartValues) {
  // Date agrees with the three parts listed before it: 34500 is the serial of 15.6.1994.
  const std::pair<int, int64_t> starts[] = {
      {DP_DAY, 15},           {DP_MONTH, 6},          {DP_YEAR, 1994},        {DP_DATE, 34500},
      {DP_BORDERTYPE, 2},     {DP_DATEBORDER, 0},     {DP_DAYFIRST, 0},       {DP_TITLEALIGN, 2},
      {DP_WEEKENDMARK, 0},    {DP_FOCUSTYPE, 0},      {DP_LEVELDEPTH, 0},     {DP_LEVELOFFSET, 0},
      {DP_DATEXSIZE, 0},      {DP_DATEYSIZE, 0},      {DP_TITLEBORDER, 1},    {DP_KEYBOARDSCAN, 1},
      {DP_CLEARDATEBUFFER, 1}, {DP_BACKCOLOR, 0xC0C0C0}, {DP_FOCUSCOLOR, 0},   {DP_FORECOLOR, 0},
      {DP_BORDERCOLOR, 0},    {DP_LEVELCOLOR, 0x808080}, {DP_CUSTOMCOLOR1, 0xFFFFFF}, {DP_CUSTOMCOLOR5, 0xFFFFFF},
      {DP_TITLECOLOR, 0}};
  for (auto [prop, value] : starts) EXPECT_EQ(get(prop), value) << prop;
  EXPECT_EQ(get_text(DP_DAYHEADER), "S,M,T,W,T,F,S");
  for (int i = 0; i < DATE_MARKS; ++i) EXPECT_EQ(mark(i), 0);
}

TEST_F(DateTest, SettersReportChangedDates) {
  struct Row {
    const char* what;
    int prop;
    int64_t value;
    const char* shown;
    // DateChange carries the weekday, counted from Sunday as 1, then day, month and year: 5 July
    // 1994 was a Tuesday, hence (3,5,7,1994). An empty list means that no event may fire.
    Ev events;
  } rows[] = {{"Date", DP_DATE, 34520, "5.7.1994", {"DateChange(3,5,7,1994)"}},
              {"Date unchanged", DP_DATE, 34500, "15.6.1994", {}},
              {"Day 31 of June", DP_DAY, 31, "1.7.1994", {"DateChange(6,1,7,1994)"}},
              {"Day -4", DP_DAY, -4, "1.6.1994", {"DateChange(4,1,6,1994)"}},
              {"Month 13", DP_MONTH, 13, "15.12.1994", {"DateChange(5,15,12,1994)"}},
              {"Month 6", DP_MONTH, 6, "15.6.1994", {}},
              {"Year 12", DP_YEAR, 12, "15.6.1000", {"DateChange(1,15,6,1000)"}},
              {"Date far out", DP_DATE, -5000000, "1.1.1", {"DateChange(2,1,1,1)"}}};
  // Out-of-range parts are not all treated alike. Day 31 runs on from June's 30 days into 1 July,
  // while Day -4 is raised to 1, Month 13 lowered to 12 and Year 12 raised to 1000.
  for (const Row& r : rows) {
    show(15, 6, 1994);
    set_mark(0, 2);
    // This must follow the write to MarkDate(0), which fills every day with 2 while
    // ClearDateBuffer is on. The lone 5 then shows whether the setter caused a refill.
    set_mark(9, 5);
    // Drops whatever the set-up above fired, so that only the setter's own events are compared.
    clear_events();
    set(r.prop, r.value);
    EXPECT_EQ(shown(), r.shown) << r.what;
    EXPECT_EQ(own(), r.events) << r.what;
    EXPECT_EQ(mark(9), r.events.empty() ? 5 : 2) << r.what;  // a changed date refills from MarkDate(0)
  }
  show(31, 3, 2000);
  set(DP_MONTH, 4);  // Day stays past the month's end
  EXPECT_EQ(shown(), "31.4.2000");
  // Date counts the surplus day onwards: April has 30 days, so 31.4.2000 reads as the serial of
  // 1.5.2000, although Day and Month still show 31 and 4.
  EXPECT_EQ(get(DP_DATE), vx::date_serial(1, 5, 2000));
}

TEST_F(DateTest, MarksAndClearDateBuffer) {
  // Writing MarkDate(0) refills every day, with ClearDateBuffer only.
  ASSERT_TRUE(set_mark(0, 3));
  for (int i = 0; i < DATE_MARKS; ++i) EXPECT_EQ(mark(i), 3) << i;
  set(DP_CLEARDATEBUFFER, 0);
  // With ClearDateBuffer off only element 0 changes. The 4 waits there as the next refill value,
  // while the other days keep 3.
  ASSERT_TRUE(set_mark(0, 4));
  EXPECT_EQ(mark(0), 4);
  EXPECT_EQ(mark(5), 3);
  set(DP_ACTION, 2);  // a date change without ClearDateBuffer keeps the marks
  EXPECT_EQ(mark(5), 3);
  set(DP_ACTION, 8);  // action 8 refills whatever ClearDateBuffer says
  EXPECT_EQ(mark(5), 4);

  // The refill comes before DateChange reaches the handler: its marks stay.
  set(DP_CLEARDATEBUFFER, 1);
  on_event = [this](vbx::Event& ev) {
    if (ev.name == "DateChange") set_mark(20, 1);
  };
  // This 5 is bait: the click's refill must overwrite it with the 4 from MarkDate(0), which proves
  // that a refill took place. Day 20, written by the handler afterwards, must keep its 1.
  set_mark(7, 5);
  const POINT p = day_point(3);
  click(p.x, p.y);
  EXPECT_EQ(shown(), "3.7.1994");
  EXPECT_EQ(mark(20), 1);
  EXPECT_EQ(mark(7), 4);
}

TEST_F(DateTest, MarkDateIndexErrors) {
  // 65536 has a low word of 0, so an index cut to 16 bits would pass as the valid element 0.
  for (int index : {32, -1, 65536}) {
    vbx::Status st = set_mark(index, 1);
    EXPECT_EQ(st.error, 32000) << index;
    EXPECT_EQ(st.text, "MarkDate Index must be between 0 and 31.");
  }
  vbx::Value v;
  // Reading with a bad index gives error 73, unlike writing, which gives 32000 and a text of its
  // own.
  EXPECT_EQ(vbx::get_property_element(date_, DP_MARKDATE, 32, &v).error, 73);
  EXPECT_EQ(vbx::get_property_element(date_, DP_MARKDATE, 65536, &v).error, 73);
  // Shows that none of the refused writes, 65536 included, landed in element 0.
  EXPECT_EQ(mark(0), 0);
}

TEST_F(DateTest, ExportedNamesAndStrings) {
  // RTLD_NOLOAD yields a handle only if the library is already loaded, so this looks at the copy
  // the host uses. The handle still counts as a reference, which dlclose gives back.
  void* lib = dlopen((vbx::library_dir() + "/VXDATE.VBX").c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr);
  for (const char* name : {"DATECTRLPROC", "PAINTCTRL", "PAINTBORDER"}) EXPECT_NE(dlsym(lib, name), nullptr) << name;
  dlclose(lib);
  // Taken before the second control exists, so the two extra strings cover its creation and the
  // MonthNames write together; destroying it must release both.
  const size_t before = vbx::counts().strings;
  HCTL other = make(170, 10, 100, 100, "other");
  set_text(DP_MONTHNAMES, "Jan;Feb", other);
  EXPECT_EQ(vbx::counts().strings, before + 2);
  vbx::destroy_control(other);
  EXPECT_EQ(vbx::counts().strings, before);
}

}  // namespace
}  // namespace date_test
