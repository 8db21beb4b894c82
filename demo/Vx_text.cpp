// The static-text demonstration: lists, a check box, a scroll bar and an
// edit change one text control's settings; hidden picture clips hold the
// pictures that it can show.
#include "Vx_text.h"

#include <string>

namespace demo {

namespace {

// vxTEXT property numbers; vxCLIP Picture
constexpr int BORDERTYPE = 24, TEXTPOSITION = 25, PICPOSITION = 26, TEXTANGLE = 27, PICTURE = 28, THREEDTEXT = 34,
              ALIGNMENT = 36;
constexpr int CLIP_PICTURE = 19;

struct List {
  const char* name;
  int property;  // set to the selected index
  std::initializer_list<const char*> items;
  int selected;
};

const List kLists[] = {
    {"cmb_text", TEXTPOSITION, {"0 - Top", "1 - Center", "2 - Bottom"}, 1},
    {"cmb_align", ALIGNMENT, {"0 - Left Justified", "1 - Right Justified", "2 - Centered"}, 2},
    {"cmb_pict",
     PICPOSITION,
     {"0 - Center", "1 - Top Left", "2 - Top Center", "3 - Top Right", "4 - Middle Left", "5 - Middle Right",
      "6 - Bottom Left", "7 - Bottom Center", "8 - Bottom Right", "9 - Stretch to Fit", "10 - Tile", "11 - Hide"},
     10},
    {"cmb_bord", BORDERTYPE, {"0 - Regular", "1 - None", "2 - Raised", "3 - Lowered", "4 - Drop Shadow", "5 - Inset"}, 3},
    {"cmb_pics", PICTURE, {"0 - Honey", "1 - Cars", "2 - Egypt", "3 - Bricks", "4 - Text Icon"}, 0},
};

}  // namespace

Tw_vxtext_demo::Tw_vxtext_demo(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("FormCreate", [this](cl::EventArgs&) {
    for (const List& l : kLists) {
      auto& c = get<cl::ComboBox>(l.name);
      for (const char* item : l.items) c.add(item);
      c.set_item_index(l.selected);
    }
    this->app().set_cursor(cl::Cursor::Default);
  });
  for (const List& l : kLists) {
    if (l.property == PICTURE) continue;
    bind(std::string(l.name) + "Change", [this, &l](cl::EventArgs&) {
      int i = get<cl::ComboBox>(l.name).item_index();
      if (i >= 0) vbx("vx_text").set_enum(l.property, static_cast<uint8_t>(i));
    });
  }
  // the picture of the holder of the chosen index only
  bind("cmb_picsChange", [this](cl::EventArgs&) {
    int k = get<cl::ComboBox>("cmb_pics").item_index();
    if (k < 0 || k > 4) return;
    vbx("vx_text").set_picture(PICTURE, vbx("Picture" + std::to_string(k + 1)).get_picture(CLIP_PICTURE));
  });
  bind("CheckBox1Click",
       [this](cl::EventArgs&) { vbx("vx_text").set_bool(THREEDTEXT, get<cl::CheckBox>("CheckBox1").checked()); });
  bind("ScrollBar1Change", [this](cl::EventArgs&) {
    vbx("vx_text").set_int(TEXTANGLE, static_cast<int16_t>(get<cl::ScrollBar>("ScrollBar1").position()));
  });
  bind("Edit1Change", [this](cl::EventArgs&) { vbx("vx_text").set_caption(get<cl::Edit>("Edit1").text()); });
  bind("Button1Click", [this](cl::EventArgs&) { close(); });
  load("Tw_vxtext_demo");
}

}  // namespace demo
