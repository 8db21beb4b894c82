// The test control: model, control procedure and exported routine wrappers.
#include "testctl.h"

#include <vxcommon.h>

#ifndef TESTCTL_ICON_FORM
#define TESTCTL_CLASS "vxTEST"
#define TESTCTL_DEFNAME "vxTest"
#define TESTCTL_POPUP "vxABOUT"
#define TESTCTL_FORM VX_PICTURES_BITMAP
#else
#define TESTCTL_CLASS "vxTESTI"
#define TESTCTL_DEFNAME "vxTestI"
#define TESTCTL_POPUP "vxPOPUP"
#define TESTCTL_FORM VX_PICTURES_ICON
#endif

namespace {

// The host's descriptors hold a field's position in one byte, so a bound field has to start below
// offset 256; the cast would cut a larger offset without an error.
#define OFS(f) static_cast<BYTE>(offsetof(TestCtlData, f))

// Values with these flags live in the control's data block. A property adds PROPF_CHECKMSG or
// PROPF_SETMSG when control_proc must see the change as well.
const DWORD kData = PROPF_STOREDATA | PROPF_READDATA | PROPF_SAVE;

const PROPERTYDESC kAbout = {"(About)", PROPTYPE_STRING | PROPF_READMSG | PROPF_TEXTMSG | PROPF_ABOUT, 0, 0, 0,
                             nullptr, 0};
// Each choice ends in its own \0, and the literal's closing null adds the empty string that ends
// the list. The last 5 is the highest value, so it goes up with each new style.
const PROPERTYDESC kBorderType = {"BorderType", PROPTYPE_ENUM | kData | PROPF_SETMSG, OFS(borderType), 0, 0,
                                  "0 - Regular\0" "1 - None\0" "2 - Raised\0" "3 - Lowered\0" "4 - Drop Shadow\0"
                                  "5 - Inset\0",
                                  5};
const PROPERTYDESC kBorderColor = {"BorderColor", PROPTYPE_COLOR | kData, OFS(borderColor), 0, 0, nullptr, 0};
const PROPERTYDESC kShadowColor = {"ShadowColor", PROPTYPE_COLOR | kData, OFS(shadowColor), 0, 0x808080, nullptr,
                                   0};
const PROPERTYDESC kPicture = {"Picture", PROPTYPE_PICTURE | kData | PROPF_CHECKMSG | PROPF_SETMSG, OFS(picture),
                               0, 0, nullptr, 0};
const PROPERTYDESC kPicCols = {"PicCols", PROPTYPE_INTEGER | kData | PROPF_SETMSG, OFS(picCols), 0, 1, nullptr, 0};
const PROPERTYDESC kPicRows = {"PicRows", PROPTYPE_INTEGER | kData | PROPF_SETMSG, OFS(picRows), 0, 1, nullptr, 0};

// The position in this table is the property number, so the order must match TestCtlProp: kPicture
// is entry 6, TESTPROP_PICTURE. An entry put in the middle shifts all later numbers.
const PROPERTYDESC* const kProperties[] = {
    PPROP_STD(STDPROP_NAME), &kAbout, PPROP_STD(STDPROP_BACKCOLOR), &kBorderType, &kBorderColor,
    &kShadowColor, &kPicture, &kPicCols, &kPicRows, PPROP_STD(STDPROP_FORECOLOR), nullptr};

const EVENTDESC* const kEvents[] = {PEVENT_STD(STDEVENT_CLICK), nullptr};

LRESULT control_proc(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

const CONTROLMODEL kModel = {CONTROLMODEL_VERSION, 0, control_proc, 3, WS_CHILD, sizeof(TestCtlData), 8000,
                             TESTCTL_DEFNAME, TESTCTL_CLASS, nullptr, kProperties, kEvents, TESTPROP_BORDERTYPE,
                             0, TESTPROP_BORDERTYPE, 0};

// Both border bindings write to these same four fields, so the widths in the block are those of
// whichever calculation ran last, six-style or four-style.
const vx::BorderWidthFields kWidths = {OFS(widthTop), OFS(widthBottom), OFS(widthLeft), OFS(widthRight)};
const vx::BorderBinding kBorder6 = {OFS(borderType), TESTPROP_BORDERCOLOR, TESTPROP_SHADOWCOLOR, kWidths};
const vx::BorderBinding kBorder4 = {OFS(borderType), TESTPROP_BORDERCOLOR, VX_NO_PROPERTY, kWidths};
const vx::PictureGridBinding kGrid = {OFS(picture),     OFS(picCols),      OFS(picRows),  OFS(bitmapWidth),
                                      OFS(bitmapHeight), OFS(cellWidth), OFS(cellHeight)};
const vx::PictureSizeBinding kSize = {OFS(picture), OFS(pictureWidth), OFS(pictureHeight)};

// Fixes the binding and style count so that kClock can hold the calculation as a plain function of
// the control.
void calc6(HCTL hctl) { vx::calc_border_width(kBorder6, 6, hctl); }
const vx::SizeToPictureBinding kClock = {kSize, kWidths, calc6};

TestCtlData* data(HCTL hctl) { return static_cast<TestCtlData*>(HOSTDEREFCONTROL(hctl)); }

// Property messages are answered here and return at once; WM_NCCREATE and everything else go on to
// the host's default procedure.
LRESULT control_proc(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_NCCREATE:
      if (TestCtlData* d = data(hctl)) {
        // These repeat the defaults in the property descriptors, so the two places must be changed
        // together.
        d->picCols = 1;
        d->picRows = 1;
        d->shadowColor = 0x808080;
      }
      break;
    case HM_GETPROPERTYTEXT:
      return vx::property_text(hctl, wp, lp, TESTPROP_ABOUT);
    case HM_PROPERTYPOPUP:
      return vx::property_popup(hctl, hwnd, wp, lp, TESTPROP_ABOUT);
    case HM_CHECKPROPERTY:
      return wp == TESTPROP_PICTURE ? CHECKPICTURE(hctl, LOWORD(lp)) : 0;
    case HM_SETPROPERTY:
      // The host has already stored the value, so it is corrected in place: PicCols set to -3
      // reads back as 1, and the grid keeps at least one column and row.
      if (wp == TESTPROP_PICCOLS || wp == TESTPROP_PICROWS) {
        TestCtlData* d = data(hctl);
        if (!d) return 0;
        int16_t& f = wp == TESTPROP_PICCOLS ? d->picCols : d->picRows;
        if (f < 1) f = 1;
      }
      return 0;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}

}  // namespace

// The extern matters: a namespace-scope const would otherwise have internal linkage and be
// invisible to other modules.
extern "C" const VxLibrary vx_library = {&kModel, TESTCTL_POPUP, TESTCTL_FORM};

VXAPI void PAINTBORDER(HWND hwnd, HCTL hctl, HDC hdc) { vx::paint_border(kBorder6, 6, hwnd, hctl, hdc); }
VXAPI void PAINTBORDER4(HWND hwnd, HCTL hctl, HDC hdc) { vx::paint_border(kBorder4, 4, hwnd, hctl, hdc); }
VXAPI void PAINTBORDERRECT(HCTL hctl, HDC hdc, const RECT* rect) { vx::paint_border_rect(kBorder6, hctl, hdc, rect); }
VXAPI void CALCBORDERWIDTH(HCTL hctl) { vx::calc_border_width(kBorder6, 6, hctl); }
VXAPI void CALCBORDERWIDTH4(HCTL hctl) { vx::calc_border_width(kBorder4, 4, hctl); }
VXAPI void RECALCPICTURE(HCTL hctl) { vx::recalc_picture(kGrid, hctl); }
VXAPI void PICTURESIZE(HCTL hctl) { vx::picture_size(kSize, hctl); }
VXAPI void CLOCK_SIZE(HCTL hctl) { vx::size_to_picture(kClock, hctl); }
VXAPI LRESULT TESTCTLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  return control_proc(hctl, hwnd, msg, wp, lp);
}

// Uses the cell size already in the block, so RECALCPICTURE has to run first. Without a block it
// returns FALSE and leaves origin untouched.
VXAPI BOOL TESTCELLORIGIN(HCTL hctl, int16_t n, POINT* origin) {
  const TestCtlData* d = data(hctl);
  return d && vx::picture_cell_origin(n, d->picCols, d->picRows, d->cellWidth, d->cellHeight, origin);
}

// The caller must supply room for four values; the array bound in the parameter is not checked.
VXAPI void TESTFRAMESTATE(int16_t out[4]) {
  const vx::FrameState& st = vx::frame_state();
  out[0] = static_cast<int16_t>(st.instance);
  out[1] = st.initCount;
  out[2] = st.popupRegistered;
  out[3] = st.popupOpen;
}
