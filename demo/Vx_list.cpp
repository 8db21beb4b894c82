// The virtual-list demonstration: a list of the named pictures whose text
// side the radio buttons choose, and a three-column list with grid lines in
// which a double click switches a row's picture. Rows come through the Load
// properties while the lists paint; only rows 1 to 20 have data.
#include "Vx_list.h"

namespace demo {

namespace {

// vxLIST property numbers
constexpr int TEXTPOSITION = 25, SELECTED = 37, UPDATELIST = 46, LOADBACKCOLOR = 51, LOADFORECOLOR = 52,
              LOADPICTURE = 53, LOADTEXT = 54;
constexpr int kRows = 20;
constexpr int16_t kEmptyBox = 5, kEmptyBoxDown = 17;

bool has_row(int i) { return i >= 1 && i <= kRows; }

}  // namespace

Tw_vxlist_demo::Tw_vxlist_demo(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("FormCreate", [this](cl::EventArgs&) {
    PicName = {"",
               "Stop Sign",
               "Happy Face",
               "Empty Diamond",
               "Blue Diamond",
               "Empty Box",
               "Cross Box",
               "Green Start",
               "Previous Page",
               "Last Record",
               "Next Record",
               "Next Page",
               "Green End",
               "Stop Sign (down)",
               "Happy Face (down)",
               "Empty Diamond (down)",
               "Blue Diamond (down)",
               "Empty Box (down)",
               "Cross Box (down)",
               "Green Start (down)",
               "Previous Page (down)"};
    RowPic.fill(kEmptyBox);
    this->app().set_cursor(cl::Cursor::Default);
  });
  bind("vxList1GetText", [this](cl::EventArgs& a) {
    int i = a.integer(0);
    if (!has_row(i)) return;  // an empty row
    cl::VbxControl& list = vbx("vxList1");
    list.set_int(LOADPICTURE, static_cast<int16_t>(i));
    list.set_string(LOADTEXT, PicName[i]);
  });
  bind("vxList2GetText", [this](cl::EventArgs& a) { vxList2GetText(a.integer(0)); });
  bind("vxList2DblClick", [this](cl::EventArgs&) { vxList2DblClick(); });
  const uint8_t positions[4] = {1, 0, 3, 2};  // Left, Right, Top, Bottom
  for (int k = 0; k < 4; ++k)
    bind("vxRadio" + std::to_string(k + 1) + "Click",
         [this, p = positions[k]](cl::EventArgs&) { vbx("vxList1").set_enum(TEXTPOSITION, p); });
  bind("Button1Click", [this](cl::EventArgs&) { close(); });
  load("Tw_vxlist_demo");
}

void Tw_vxlist_demo::vxList2GetText(int i) {
  if (!has_row(i)) return;
  cl::VbxControl& list = vbx("vxList2");
  list.set_string(LOADTEXT, "Record #" + std::to_string(i) + "\tColumn\t" + PicName[i]);
  list.set_int(LOADPICTURE, RowPic[i]);
  if (i == 5 || i == 10 || i == 15) {
    list.set_color(LOADFORECOLOR, 0x0000FF);
    list.set_color(LOADBACKCOLOR, 0x50FFFF);
  }
}

void Tw_vxlist_demo::vxList2DblClick() {
  cl::VbxControl& list = vbx("vxList2");
  int32_t selected = list.get_long(SELECTED);
  if (!has_row(selected + 1)) return;  // none selected, or a row without data
  int16_t& pic = RowPic[selected + 1];
  pic = pic == kEmptyBox ? kEmptyBoxDown : kEmptyBox;
  list.set_int(UPDATELIST, 0);
}

}  // namespace demo
