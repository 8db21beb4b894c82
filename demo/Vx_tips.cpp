// The help-tips demonstration: eight tips registered by window handle, the
// "Multi-Line" and "Red" tips restyled as they are about to show, and the
// handles of the windows the pointer passes over.
#include "Vx_tips.h"

#include <cstdint>
#include <string>

namespace demo {

namespace {

// vxTIPS property numbers
constexpr int BACKCOLOR = 12, FORECOLOR = 13, ALIGNMENT = 16, ADDTIP = 17, TEXTALIGN = 22;
constexpr uint32_t kPaleYellow = 0x80FFFF, kBlack = 0x000000, kRed = 0x0000FF, kYellow = 0x00FFFF;

// A window handle as the unsigned decimal number the tips and the fields show.
std::string handle_text(uint16_t h) { return std::to_string(h); }

}  // namespace

Tw_vxtips_demo::Tw_vxtips_demo(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("FormCreate", [this](cl::EventArgs&) {
    static const struct {
      const char* control;
      const char* tip;
    } kTips[] = {
        {"vxText1", "Handle of Current Control"}, {"vxText2", "Handle of Previous Control"},
        {"Button1", "A Normal Help Tip"},         {"Button2", "This tip has\nMultiple Lines"},
        {"Button3", "A Red Help Tip"},            {"Button4", "Exit Demo"},
        {"vxRadio1", "Align Under Cursor"},       {"vxRadio2", "Align Under Control"},
    };
    cl::VbxControl& tips = vbx("vxTips1");
    for (const auto& t : kTips) {
      tips.set_string(ADDTIP, handle_text(get<cl::WinControl>(t.control).handle()) + "|" + t.tip);
    }
    this->app().set_cursor(cl::Cursor::Default);
  });
  bind("vxRadio1Click", [this](cl::EventArgs&) { vbx("vxTips1").set_enum(ALIGNMENT, 0); });
  bind("vxRadio2Click", [this](cl::EventArgs&) { vbx("vxTips1").set_enum(ALIGNMENT, 1); });
  bind("vxTips1ItemOver", [this](cl::EventArgs& a) {
    vbx("vxText1").set_caption(handle_text(static_cast<uint16_t>(a.integer(0))));
    vbx("vxText2").set_caption(handle_text(static_cast<uint16_t>(a.integer(1))));
  });
  bind("vxTips1ItemCheck", [this](cl::EventArgs& a) {
    const HWND w = static_cast<uint16_t>(a.integer(0));
    cl::VbxControl& tips = vbx("vxTips1");
    if (w == get<cl::WinControl>("Button2").handle()) {
      tips.set_color(BACKCOLOR, kPaleYellow);
      tips.set_color(FORECOLOR, kBlack);
      tips.set_enum(TEXTALIGN, 2);
    } else if (w == get<cl::WinControl>("Button3").handle()) {
      tips.set_color(BACKCOLOR, kRed);
      tips.set_color(FORECOLOR, kYellow);
      tips.set_enum(TEXTALIGN, 3);
    } else {
      tips.set_color(BACKCOLOR, kPaleYellow);
      tips.set_color(FORECOLOR, kBlack);
      tips.set_enum(TEXTALIGN, 3);
    }
  });
  bind("Button4Click", [this](cl::EventArgs&) { close(); });
  load("Tw_vxtips_demo");
}

}  // namespace demo
