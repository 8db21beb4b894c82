// The common-dialog demonstration: each page of the folder sets up one dialog
// control; "Dialogue" opens the page's dialog inside the Action write, and
// the OK handlers show what was chosen.
#include "Vx_dialg.h"

#include <string>

namespace demo {

namespace {

constexpr int SELECTEDTAB = 42;  // vxFOLD
constexpr int VALUE = 31;        // vxCHECK
constexpr int FRAME_BACKCOLOR = 2;
// vxCOLOR
constexpr int C_ACTION = 9, C_COLOR = 10, C_LEFT = 11, C_TOP = 12, C_FLAGS = 13, C_SHOWHELP = 14;
// vxFONT
constexpr int F_ACTION = 9, F_TEXTCOLOR = 10, F_LEFT = 11, F_TOP = 12, F_SHOWHELP = 13, F_BOLD = 14, F_ITALIC = 15,
              F_NAME = 16, F_STRIKEOUT = 17, F_UNDERLINE = 18, F_SIZE = 19;
// vxFILE
constexpr int D_ACTION = 9, D_LEFT = 10, D_TOP = 11, D_SHOWHELP = 12, D_TITLE = 13, D_DIRECTORY = 14,
              D_FILETITLE = 17;

}  // namespace

// The frame r_color is shared by the colour and font pages: both dialogs start from its background
// colour, and both OK handlers write the chosen colour back to it.
Tw_common_dialog::Tw_common_dialog(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  // A position edit: exactly "-1" centres the dialog, any other text is converted.
  auto position = [this](const char* edit) -> int16_t {
    const std::string t = get<cl::Edit>(edit).text();
    return t == "-1" ? int16_t{-1} : static_cast<int16_t>(cl::to_int(t));
  };
  auto checked = [this](const char* box) { return vbx(box).get_bool(VALUE); };

  bind("FormCreate", [this](cl::EventArgs&) {
    // The order of the items matters: the index of the selected one is written as the colour
    // dialog's flags, so it has to match the number at the front of the text. Item 0 is selected
    // at the start.
    auto& flags = get<cl::ComboBox>("cmb_color");
    for (const char* s : {"0 - Regular", "1 - Prevent Full Open", "2 - Full Open"}) flags.add(s);
    flags.set_item_index(0);
    this->app().set_cursor(cl::Cursor::Default);
  });
  bind("vxFold1TabChange", [this](cl::EventArgs&) {
    const int tab = vbx("vxFold1").get_int(SELECTEDTAB);
    // A tab outside 1 to 3 has no group box, so the boxes stay as they are; otherwise exactly one
    // of them is shown.
    if (tab < 1 || tab > 3) return;
    for (int i = 1; i <= 3; ++i) component("GroupBox" + std::to_string(i)).set_visible(i == tab);
  });
  // The two helpers are captured by copy because they are locals of the constructor, while this
  // handler runs later.
  bind("Button1Click", [this, position, checked](cl::EventArgs&) {
    switch (vbx("vxFold1").get_int(SELECTEDTAB)) {
      case 1: {
        cl::VbxControl& c = vbx("vxColor1");
        c.set_color(C_COLOR, vbx("r_color").get_color(FRAME_BACKCOLOR));
        c.set_bool(C_SHOWHELP, checked("vxColor_Help"));
        c.set_enum(C_FLAGS, static_cast<uint8_t>(get<cl::ComboBox>("cmb_color").item_index()));
        c.set_int(C_LEFT, position("color_xText"));
        c.set_int(C_TOP, position("color_yText"));
        // This write must stay last: the dialog opens inside it and uses the properties set above.
        // The font and file pages keep the same order.
        c.set_int(C_ACTION, 1);
        break;
      }
      case 2: {
        // The page's boxes and edits are copied into the control before each opening, so edits
        // made by hand since the last dialog are taken up.
        cl::VbxControl& f = vbx("vxFont1");
        f.set_color(F_TEXTCOLOR, vbx("r_color").get_color(FRAME_BACKCOLOR));
        f.set_bool(F_SHOWHELP, checked("vxFont_Help"));
        f.set_bool(F_BOLD, checked("chk_bold"));
        f.set_bool(F_ITALIC, checked("chk_italic"));
        f.set_bool(F_STRIKEOUT, checked("chk_strike"));
        f.set_bool(F_UNDERLINE, checked("chk_underline"));
        f.set_string(F_NAME, get<cl::Edit>("lbl_fontname").text());
        int16_t size = static_cast<int16_t>(cl::to_int(get<cl::Edit>("lbl_fontsize").text()));
        // Sizes below 6, zero and negative numbers included, are replaced by 10: 5 becomes 10,
        // while 6 is kept.
        if (size < 6) size = 10;
        f.set_int(F_SIZE, size);
        f.set_int(F_LEFT, position("font_xText"));
        f.set_int(F_TOP, position("font_yText"));
        f.set_int(F_ACTION, 1);
        break;
      }
      case 3: {
        cl::VbxControl& d = vbx("vxFile1");
        d.set_bool(D_SHOWHELP, checked("vxFile_Help"));
        d.set_string(D_TITLE, get<cl::Edit>("sle_title").text());
        d.set_int(D_LEFT, position("file_xText"));
        d.set_int(D_TOP, position("file_yText"));
        // The action number selects the kind of file dialog: 1 when rb_open is ticked, 2
        // otherwise.
        d.set_int(D_ACTION, get<cl::CheckBox>("rb_open").checked() ? 1 : 2);
        break;
      }
      default:
        break;
    }
  });
  // Storing the colour in the frame also makes it the starting colour the next time either dialog
  // is opened.
  bind("vxColor1OK",
       [this](cl::EventArgs&) { vbx("r_color").set_color(FRAME_BACKCOLOR, vbx("vxColor1").get_color(C_COLOR)); });
  // Mirrors the settings made before opening, property by property, so the next font dialog starts
  // from the font chosen last. A property added on one side needs its counterpart on the other.
  bind("vxFont1OK", [this](cl::EventArgs&) {
    cl::VbxControl& f = vbx("vxFont1");
    vbx("r_color").set_color(FRAME_BACKCOLOR, f.get_color(F_TEXTCOLOR));
    vbx("chk_bold").set_bool(VALUE, f.get_bool(F_BOLD));
    vbx("chk_italic").set_bool(VALUE, f.get_bool(F_ITALIC));
    vbx("chk_strike").set_bool(VALUE, f.get_bool(F_STRIKEOUT));
    vbx("chk_underline").set_bool(VALUE, f.get_bool(F_UNDERLINE));
    get<cl::Edit>("lbl_fontname").set_text(f.get_string(F_NAME));
    get<cl::Edit>("lbl_fontsize").set_text(std::to_string(f.get_int(F_SIZE)));
  });
  // The directory and the file title are shown in separate edits. Neither is written back to the
  // control before the next opening.
  bind("vxFile1OK", [this](cl::EventArgs&) {
    cl::VbxControl& d = vbx("vxFile1");
    get<cl::Edit>("sle_directory").set_text(d.get_string(D_DIRECTORY));
    get<cl::Edit>("sle_file").set_text(d.get_string(D_FILETITLE));
  });
  bind("Button2Click", [this](cl::EventArgs&) { close(); });
  load("Tw_common_dialog");
}

}  // namespace demo
