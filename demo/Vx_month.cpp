// The month day-timer demonstration: three buttons colour, picture and
// disable some days of the month shown; the picture beside the edit is
// dragged onto a date, which takes the edit's text.
#include "Vx_month.h"

namespace demo {

namespace {

// vxMONTH property and event numbers
constexpr int ACTION = 35, MULTISELECT = 45, FILLDATES = 46, TITLEBUTTONS = 62, DATEPICTURE = 71, DATECOLOR = 73,
              DATEDISABLED = 74, DATETEXT = 75, DRAGDROP = 76, DRAGOVER = 77, DRAGX = 78, DRAGY = 79;
constexpr int ACTION_TODAY = 7;

}  // namespace

Tw_vxmonth_demo::Tw_vxmonth_demo(cl::Application& app, cl::Form* owner) : cl::Form(app, owner) {
  bind("FormCreate", [this](cl::EventArgs&) {
    vbx("vxMonth1").set_int(ACTION, ACTION_TODAY);
    this->app().set_cursor(cl::Cursor::Default);
  });
  bind("chkFillClick",
       [this](cl::EventArgs&) { vbx("vxMonth1").set_bool(FILLDATES, get<cl::CheckBox>("chkFill").checked()); });
  bind("chkTitleClick",
       [this](cl::EventArgs&) { vbx("vxMonth1").set_bool(TITLEBUTTONS, get<cl::CheckBox>("chkTitle").checked()); });
  bind("chkMultiClick",
       [this](cl::EventArgs&) { vbx("vxMonth1").set_bool(MULTISELECT, get<cl::CheckBox>("chkMulti").checked()); });
  bind("Button1Click", [this](cl::EventArgs&) {
    cl::VbxControl& m = vbx("vxMonth1");
    m.set_element_long(DATECOLOR, 2, 0x0000FF);
    m.set_element_long(DATECOLOR, 12, 0x00FF00);
    m.set_element_long(DATECOLOR, 16, 0x80FFFF);
    m.set_element_long(DATECOLOR, 24, 0xFF0000);
  });
  bind("Button2Click", [this](cl::EventArgs&) {
    cl::VbxControl& m = vbx("vxMonth1");
    // day 29 asks for a cell that the 3 by 2 grid does not hold: it shows none
    const int pictures[][2] = {{3, 3}, {13, 1}, {18, 2}, {25, 4}, {14, 5}, {29, 9}};
    for (const auto& p : pictures) m.set_element_long(DATEPICTURE, p[0], p[1]);
  });
  bind("Button3Click", [this](cl::EventArgs&) {
    cl::VbxControl& m = vbx("vxMonth1");
    for (int day : {4, 15, 21, 22}) m.set_element_long(DATEDISABLED, day, 1);
  });
  bind("vxMonth1DragOver", [this](cl::EventArgs& a) {
    a.accept = true;
    cl::VbxControl& m = vbx("vxMonth1");
    m.set_int(DRAGX, static_cast<int16_t>(a.x));
    m.set_int(DRAGY, static_cast<int16_t>(a.y));
    m.set_int(DRAGOVER, 0);
  });
  bind("vxMonth1DragDrop", [this](cl::EventArgs& a) {
    cl::VbxControl& m = vbx("vxMonth1");
    m.set_int(DRAGX, static_cast<int16_t>(a.x));
    m.set_int(DRAGY, static_cast<int16_t>(a.y));
    m.set_int(DRAGDROP, 0);
  });
  bind("vxMonth1DropDate", [this](cl::EventArgs& a) {
    vbx("vxMonth1").set_element_string(DATETEXT, a.integer(0), get<cl::Edit>("Edit1").text());
  });
  bind("btnExitClick", [this](cl::EventArgs&) { close(); });
  load("Tw_vxmonth_demo");
}

}  // namespace demo
