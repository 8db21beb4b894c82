// The date-calendar demonstration: the first calendar marks holidays of the
// month it shows and reports its date in an edit; an edit, a picture button
// and a second, hidden calendar make a drop-down calendar.
#include "Vx_date.h"

namespace demo {

namespace {

// vxDATE property numbers
constexpr int ACTION = 39, DATEBORDER = 40, MARKDATE = 44, FOCUSTYPE = 48;
// The enumerators count on from 1, so TODAY is 7. They are the values written to the ACTION
// property.
enum Action : int16_t { NEXT_DAY = 1, NEXT_MONTH, NEXT_YEAR, PREVIOUS_DAY, PREVIOUS_MONTH, PREVIOUS_YEAR, TODAY };

// A day to be marked, without a year, so the same days are marked whatever year is shown.
struct Mark {
  int month, day, colour;
};
constexpr Mark kMarks[] = {{1, 1, 2},  {2, 14, 4}, {4, 14, 2},  {5, 22, 2},  {7, 1, 2},   {7, 4, 2},
                           {9, 9, 2},  {10, 4, 2}, {11, 11, 2}, {12, 24, 3}, {12, 25, 2}, {12, 26, 3}};

const char* const kAbbreviations[] = {"Jan.", "Feb.", "Mar.", "Apr.", "May",  "June",
                                      "July", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdays[] = {"Sunday ",   "Monday ", "Tuesday ", "Wednesday ",
                                 "Thursday ", "Friday ", "Saturday "};

// The name of n (from 1) in a table, or `other` beyond it.
template <size_t N>
const char* name_of(const char* const (&table)[N], int n, const char* other) {
  // The range test comes before the access, so 0 or a number past the end yields the fallback and
  // never indexes the table.
  return n >= 1 && n <= static_cast<int>(N) ? table[n - 1] : other;
}

}  // namespace

// The cut to 50 characters is made before the weekday is put in front, so it does not count the
// weekday. A month outside the table leaves its leading space: weekday 1, day 1, month 0, year
// 1995 gives "Sunday", two spaces, then "1 / 1995".
std::string Tw_vxdate_demo::date_text(int dow, int day, int month, int year) {
  std::string s = name_of(kAbbreviations, month, "");
  s += " " + std::to_string(day) + " / " + std::to_string(year);
  if (s.size() > 50) s.resize(50);
  return name_of(kWeekdays, dow, "") + s;
}

std::string Tw_vxdate_demo::long_date_text(int day, int month, int year) {
  return std::string(name_of(kMonths, month, "???")) + " " + std::to_string(day) + " / " + std::to_string(year);
}

Tw_vxdate_demo::Tw_vxdate_demo(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("FormCreate", [this](cl::EventArgs&) {
    vbx("vxDate1").set_int(ACTION, TODAY);
    vbx("vxDate2").set_int(ACTION, TODAY);
    this->app().set_cursor(cl::Cursor::Default);
  });
  // One pass serves two groups of buttons: with i = 2, RadioButton3 sets border 2 and RadioButton7
  // sets focus type 2.
  for (int i = 0; i < 4; ++i) {
    bind("RadioButton" + std::to_string(i + 1) + "Click",
         [this, i](cl::EventArgs&) { vbx("vxDate1").set_enum(DATEBORDER, static_cast<uint8_t>(i)); });
    bind("RadioButton" + std::to_string(i + 5) + "Click",
         [this, i](cl::EventArgs&) { vbx("vxDate1").set_enum(FOCUSTYPE, static_cast<uint8_t>(i)); });
  }
  // Builds a handler for one action. The handler holds its own copy of the number and of this, so
  // it stays valid after the constructor has returned.
  auto action = [this](int16_t a) { return [this, a](cl::EventArgs&) { vbx("vxDate1").set_int(ACTION, a); }; };
  bind("Button2Click", action(TODAY));
  // The first bar steps back and the second steps forward. The day steps are at the adjoining ends
  // of the two lists and the year steps at the outer ends.
  bind("vxData1ClickLeft", action(PREVIOUS_YEAR));
  bind("vxData1ClickCenter", action(PREVIOUS_MONTH));
  bind("vxData1ClickRight", action(PREVIOUS_DAY));
  bind("vxData2ClickLeft", action(NEXT_DAY));
  bind("vxData2ClickCenter", action(NEXT_MONTH));
  bind("vxData2ClickRight", action(NEXT_YEAR));
  bind("vxDate1DateChange", [this](cl::EventArgs& a) {
    // The parameters arrive as weekday, day, month, year, the same order that date_text takes.
    int dow = a.integer(0), day = a.integer(1), month = a.integer(2), year = a.integer(3);
    // (also while the form loads: the sender, not yet found by name)
    auto& d = static_cast<cl::VbxControl&>(*a.sender);
    // Every entry of the shown month is marked, so December sets the 24th, 25th and 26th, while
    // March has none.
    for (const Mark& m : kMarks)
      if (m.month == month) d.set_element_long(MARKDATE, m.day, m.colour);
    get<cl::Edit>("sle_date").set_text(date_text(dow, day, month, year));
  });
  bind("vxPush1Click", [this](cl::EventArgs&) {
    component("Label3").set_visible(true);
    cl::VbxControl& d = vbx("vxDate2");
    d.set_visible(true);
    // The calendar takes the focus once it is visible; leaving it then raises the Exit event,
    // whose handler hides it and the label again.
    d.set_focus();
  });
  bind("vxDate2Exit", [this](cl::EventArgs&) {
    vbx("vxDate2").set_visible(false);
    component("Label3").set_visible(false);
  });
  // Parameter 0, the weekday, is not used. Choosing a date updates the edit but does not hide the
  // calendar; that is left to the Exit handler.
  bind("vxDate2DateChange", [this](cl::EventArgs& a) {
    get<cl::Edit>("Edit2").set_text(long_date_text(a.integer(1), a.integer(2), a.integer(3)));
  });
  bind("Button1Click", [this](cl::EventArgs&) { close(); });
  // Loading comes last because date changes can already arrive during it, and their handler must
  // be bound by then.
  load("Tw_vxdate_demo");
}

}  // namespace demo
