// The page-tabs demonstration: eleven letter ranges of a telephone directory
// as the tabs of a page-tabs control that shows six at a time; a scroll bar
// selects and scrolls them, and the empty ranges are drawn in grey.
#include "Vx_tabs.h"

#include <vector>

namespace demo {

namespace {

// vxTABS property numbers
constexpr int SELECTEDTAB = 16, OFFSET = 20, TABTEXTCOLOR = 41;
// Must agree with the number of tabs that the control really shows, since scrBarChange works out
// the offset from it.
constexpr int kShown = 6;  // tabs Offset + 1 to Offset + 6 are visible

struct Entry {
  const char* name;
  const char* phone;
};
struct Page {
  const char* range;
  std::vector<Entry> entries;
};

// Tab numbers start at 1, so tab t is element t - 1. A page may hold at most four entries, because
// each takes two of the eight fields.
const Page kDirectory[11] = {
    {"A-B", {{"Ambler, Ted", "615-2290"}, {"Archer, Nan", "508-1147"}, {"Bowden, Sid", "390-6621"}}},
    {"C-D", {{"Corbin, Hal", "461-0982"}, {"Dorsey, Kit", "317-5520"}}},
    {"E-F", {{"Ellery, Vic", "628-4013"}, {"Fenwick, Ray", "559-3306"}, {"Fulton, G.", "702-1184"}}},
    {"G-H", {{"Garrick, Ned", "346-9071"}}},
    {"I-K", {}},
    {"L-M", {{"Lomax, Jed", "283-6650"}, {"Marlow, Sue", "1-735-2219"}, {"Mercer, T.", "604-7392"}}},
    {"N-O", {{"Nesbitt, Harold", "419-2065"}, {"Orton, Liz", "571-3348"}}},
    {"P-R", {{"Pickett, Wade", "826-1573"}, {"Rowland, Frances", "350-9924"}, {"Rudd, Alf.", "437-8816"}}},
    {"S-T", {{"Stanton, Ward", "692-4407"}, {"Tindall, Roy", "781-3150"}}},
    {"U-V", {{"Upton, Gil", "268-5593"}}},
    {"W-Z", {}},
};

std::string field(int k) { return "vxText" + std::to_string(k); }

}  // namespace

Tw_vxtabs_demo::Tw_vxtabs_demo(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("FormCreate", [this](cl::EventArgs&) {
    const auto& first = kDirectory[0].entries;
    // Entry k fills a pair of fields, the name in 2k + 1 and the phone in 2k + 2; entry 1 uses
    // fields 3 and 4.
    for (size_t k = 0; k < first.size(); ++k) {
      vbx(field(2 * k + 1)).set_caption(first[k].name);
      vbx(field(2 * k + 2)).set_caption(first[k].phone);
    }
    this->app().set_cursor(cl::Cursor::Default);
  });
  bind("vxTabs1TabChange", [this](cl::EventArgs& a) { vxTabs1TabChange(a.integer(0)); });
  bind("vxTabs1DrawTab", [this](cl::EventArgs& a) {
    int tab = a.integer(0);
    // Tabs 5 and 11 are the "I-K" and "W-Z" pages, which have no entries. The numbers are fixed
    // here, so a change to kDirectory must be matched in this test.
    if (tab == 5 || tab == 11) vbx("vxTabs1").set_color(TABTEXTCOLOR, 0x505050);
  });
  bind("scrBarChange", [this](cl::EventArgs&) { scrBarChange(); });
  bind("Button1Click", [this](cl::EventArgs&) { close(); });
  load("Tw_vxtabs_demo");
}

// Brings the scroll bar into line with the new tab, then shows its page. All eight fields are
// blanked first, since a shorter page would otherwise leave names of the previous one behind.
void Tw_vxtabs_demo::vxTabs1TabChange(int nNewTab) {
  get<cl::ScrollBar>("scrBar").set_position(nNewTab);  // clamped to 1..11
  for (int k = 1; k <= 8; ++k) vbx(field(k)).set_caption("");
  // Guards the index into kDirectory; a number outside the range leaves the fields blank and
  // lbl_cap unchanged.
  if (nNewTab < 1 || nNewTab > 11) return;
  const Page& page = kDirectory[nNewTab - 1];
  get<cl::Label>("lbl_cap").set_caption(page.range);
  for (size_t k = 0; k < page.entries.size(); ++k) {
    vbx(field(2 * k + 1)).set_caption(page.entries[k].name);
    vbx(field(2 * k + 2)).set_caption(page.entries[k].phone);
  }
}

// Moves the selection to the scroll position and shifts the offset only as far as needed to keep
// that tab in view. When both already agree nothing is set, so a position that merely mirrors the
// selected tab goes no further.
void Tw_vxtabs_demo::scrBarChange() {
  cl::VbxControl& tabs = vbx("vxTabs1");
  int s = tabs.get_int(SELECTEDTAB);
  int p = get<cl::ScrollBar>("scrBar").position();
  if (s < p) {
    tabs.set_int(SELECTEDTAB, static_cast<int16_t>(p));
    // Scrolling right puts the tab last in view: p = 9 with offset 0 gives offset 3, which shows
    // tabs 4 to 9.
    if (p - tabs.get_int(OFFSET) > kShown) tabs.set_int(OFFSET, static_cast<int16_t>(p - kShown));
  } else if (s > p) {
    tabs.set_int(SELECTEDTAB, static_cast<int16_t>(p));
    // Scrolling left puts the tab first in view: p = 3 with offset 5 gives offset 2, which shows
    // tabs 3 to 8.
    if (p <= tabs.get_int(OFFSET)) tabs.set_int(OFFSET, static_cast<int16_t>(p - 1));
  }
}

}  // namespace demo
