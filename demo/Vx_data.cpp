// The miscellaneous-controls demonstration. The navigation bars are bound to
// no data control: their click events move a simulated record number, and
// their auto-repeat repeats the events while a button is held.
#include "Vx_data.h"

namespace demo {

namespace {

const char* const kPicNames[12] = {"Stop Sign",     "Happy Face",  "Empty Diamond", "Blue Diamond",
                                   "Empty Box",     "Cross Box",   "Green Start",   "Previous Page",
                                   "Last Record",   "Next Record", "Next Page",     "Green End"};

// Pairs a mouse event of a navigation bar with the hint shown for it.
struct Hover {
  const char* handler;
  const char* text;
};
const Hover kHovers[6] = {{"vxData1MouseLeft", "Skip to First Record"},
                          {"vxData1MouseCenter", "Skip backwards a Page of Records"},
                          {"vxData1MouseRight", "Skip Backward One Record"},
                          {"vxData2MouseLeft", "Skip forward One Record"},
                          {"vxData2MouseCenter", "Skip forward a Page of Records"},
                          {"vxData2MouseRight", "Skip to the Last Record"}};

// Pairs a click event with a step that changes the record number in place. The steps capture
// nothing, so plain function pointers can hold them.
struct Move {
  const char* handler;
  void (*move)(int16_t&);
};
// Each step keeps a record number within 1 to 100. The page steps test before they add or
// subtract: back from 7 or 10 gives 1, from 11 also 1; forward from 85 gives 95, from 95 it stops
// at 100.
const Move kMoves[6] = {
    {"vxData1ClickLeft", [](int16_t& r) { r = 1; }},
    {"vxData1ClickCenter", [](int16_t& r) { r = r <= 10 ? 1 : static_cast<int16_t>(r - 10); }},
    {"vxData1ClickRight", [](int16_t& r) { if (r > 1) --r; }},
    {"vxData2ClickLeft", [](int16_t& r) { if (r < 100) ++r; }},
    {"vxData2ClickCenter", [](int16_t& r) { r = r > 90 ? 100 : static_cast<int16_t>(r + 10); }},
    {"vxData2ClickRight", [](int16_t& r) { if (r < 100) r = 100; }},
};

}  // namespace

Tw_vxdata_demo::Tw_vxdata_demo(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("FormCreate", [this](cl::EventArgs&) {
    RecNo = 1;
    SpinCount = 0;
    NameNo = 1;
    for (int i = 0; i < 12; ++i) PicName[i] = kPicNames[i];
    this->app().set_cursor(cl::Cursor::Default);
  });
  // Capturing by reference is sound here because m refers to an element of a table with static
  // lifetime, not to a copy local to the loop.
  for (const Move& m : kMoves) bind(m.handler, [this, &m](cl::EventArgs&) { page(m.move); });
  for (const Hover& h : kHovers) bind(h.handler, [this, &h](cl::EventArgs&) { vbx("vxText").set_caption(h.text); });
  // Moving over the form itself clears the hint that a navigation bar left behind.
  bind("FormMouseMove", [this](cl::EventArgs&) { vbx("vxText").set_caption(""); });
  // A first parameter of 1 counts up and any other value counts down. The count stops at 0 and 15
  // instead of wrapping.
  bind("vxSpin1Click", [this](cl::EventArgs& a) {
    if (a.integer(0) == 1) {
      if (SpinCount < 15) ++SpinCount;
    } else if (SpinCount > 0) {
      --SpinCount;
    }
    vbx("TextSpin").set_caption(std::to_string(SpinCount));
  });
  bind("vxSpin2Click", [this](cl::EventArgs& a) {
    if (a.integer(0) == 1) {
      if (NameNo < 12) ++NameNo;
    } else if (NameNo > 1) {
      --NameNo;
    }
    // NameNo counts from 1 while the array starts at 0, so name 12 is element 11.
    vbx("lbl_string").set_caption(PicName[NameNo - 1]);
  });
  // The direction is the reverse of the other two spins: 1 moves the bar towards 0, any other
  // value towards 100.
  bind("vxSpin3Click", [this](cl::EventArgs& a) {
    auto& bar = get<cl::ScrollBar>("hBar");
    const int p = bar.position();
    if (a.integer(0) == 1) {
      if (p > 0) bar.set_position(p - 1);
    } else if (p < 100) {
      bar.set_position(p + 1);
    }
  });
  bind("vxDial1DialChange", [this](cl::EventArgs& a) { vbx("vxText1").set_caption(std::to_string(a.integer(0))); });
  bind("Button1Click", [this](cl::EventArgs&) { close(); });
  load("Tw_vxdata_demo");
}

// The edits are rewritten even when the step leaves the number unchanged at either end.
void Tw_vxdata_demo::page(void (*move)(int16_t&)) {
  move(RecNo);
  show_record();
}

void Tw_vxdata_demo::show_record() {
  get<cl::Edit>("Text1").set_text("Name #" + std::to_string(RecNo));
  get<cl::Edit>("Text2").set_text("Address #" + std::to_string(RecNo));
}

}  // namespace demo
