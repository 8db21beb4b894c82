// The tab-folder demonstration: the boxes, radio buttons and lists of the
// form set the folder's levels, size, colour sequences, border, side,
// picture position and disabled tabs; a label follows its selection.
#include "Vx_fold.h"

namespace demo {

namespace {

// vxFOLD property numbers
constexpr int PICPOSITION = 35, TABSIDE = 43, LEVELS = 46, FIXEDSIZE = 49, BACKSEQUENCE = 50, TEXTSEQUENCE = 51,
              TABBORDER = 57, DISABLESEQUENCE = 59;

}  // namespace

Tw_vxfold_demo::Tw_vxfold_demo(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("FormCreate", [this](cl::EventArgs&) {
    // In both lists the position of an item equals the number at the front of its text. The change
    // handlers pass the index straight to the folder, so items must not be reordered or inserted
    // without regard to that number.
    auto& side = get<cl::ComboBox>("cmb_side");
    for (const char* s : {"0 - Top", "1 - Bottom", "2 - Left", "3 - Right"}) side.add(s);
    side.set_item_index(0);
    auto& pic = get<cl::ComboBox>("cmb_pic");
    for (const char* s : {"0 - None", "1 - Top", "2 - Bottom", "3 - Left", "4 - Right"}) pic.add(s);
    // Index 3 selects "3 - Left", the fourth item.
    pic.set_item_index(3);
    this->app().set_cursor(cl::Cursor::Default);
  });
  bind("RadioButton1Click", [this](cl::EventArgs&) { vbx("vxFold1").set_int(LEVELS, 1); });
  bind("RadioButton2Click", [this](cl::EventArgs&) { vbx("vxFold1").set_int(LEVELS, 2); });
  bind("chk_fixedClick",
       [this](cl::EventArgs&) { vbx("vxFold1").set_bool(FIXEDSIZE, get<cl::CheckBox>("chk_fixed").checked()); });
  // The two sequences are switched together so that background and text colours stay matched. Each
  // has six entries: the first pairs background 1 with text 5, the third background 3 with text 0.
  bind("chk_colorClick", [this](cl::EventArgs&) {
    bool on = get<cl::CheckBox>("chk_color").checked();
    cl::VbxControl& fold = vbx("vxFold1");
    fold.set_string(BACKSEQUENCE, on ? "1,2,3,4,5,1" : "");
    fold.set_string(TEXTSEQUENCE, on ? "5,5,0,0,1,0" : "");
  });
  bind("chk_flatClick", [this](cl::EventArgs&) {
    // The value is inverted against the box: ticked gives border 0, cleared gives 1.
    vbx("vxFold1").set_enum(TABBORDER, get<cl::CheckBox>("chk_flat").checked() ? 0 : 1);
  });
  bind("cmb_sideChange", [this](cl::EventArgs&) {
    vbx("vxFold1").set_enum(TABSIDE, static_cast<uint8_t>(get<cl::ComboBox>("cmb_side").item_index()));
  });
  bind("cmb_picChange", [this](cl::EventArgs&) {
    vbx("vxFold1").set_enum(PICPOSITION, static_cast<uint8_t>(get<cl::ComboBox>("cmb_pic").item_index()));
  });
  // All six boxes share one handler body that needs no index, because any click rebuilds the whole
  // sequence from the current state of every box.
  for (int i = 1; i <= 6; ++i)
    bind("cbx_" + std::to_string(i) + "Click",
         [this](cl::EventArgs&) { vbx("vxFold1").set_string(DISABLESEQUENCE, Disabled_Tabs()); });
  bind("vxFold1TabChange",
       [this](cl::EventArgs& a) { get<cl::Label>("lbl_tab").set_caption(std::to_string(a.integer(0))); });
  bind("Button1Click", [this](cl::EventArgs&) { close(); });
  load("Tw_vxfold_demo");
}

// Entries follow the box numbers, and each ends in a comma, the last one too. With boxes 2 and 5
// ticked the result is "1,0,1,1,0,1,". The boxes are looked up by name, so cbx_1 to cbx_6 must
// exist on the form.
std::string Tw_vxfold_demo::Disabled_Tabs() const {
  std::string s;
  for (int i = 1; i <= 6; ++i) s += get<cl::CheckBox>("cbx_" + std::to_string(i)).checked() ? "0," : "1,";
  return s;
}

}  // namespace demo
