// The per-control module: library start and end, and the "(About)" property
// with its popup window and dialog.
#include <vxcommon.h>

namespace vx {

FrameState& frame_state() {
  // Zero-initialised on first use, so LibMain can store the instance here before anything else has
  // run.
  static FrameState state{};
  return state;
}

WORD frame_init(WORD runtime) {
  if (!frame_begin(runtime)) return 0;
  // Needs the instance that LibMain stored. The result is the host's answer, or 0 when frame_begin
  // failed.
  return HOSTREGISTERMODEL(frame_state().instance, vx_library.model);
}

bool frame_begin(WORD runtime) {
  FrameState& st = frame_state();
  ++st.initCount;
  // A nonzero runtime gets no popup class, and the flag keeps a second initialisation from
  // registering the class again.
  if (runtime == 0 && !st.popupRegistered) {
    WNDCLASS wc{};
    wc.style = 0;
    wc.lpfnWndProc = ABOUTPOPUPWNDPROC;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = st.instance;
    wc.lpszClassName = vx_library.popupClass;
    if (!RegisterClass(&wc)) return false;
    st.popupRegistered = true;
  }
  return true;
}

void frame_term(void) {
  FrameState& st = frame_state();
  --st.initCount;
  if (st.initCount == 0 && st.popupRegistered) UnregisterClass(vx_library.popupClass, st.instance);
}

// The slot is an address, passed as an LPARAM, that receives the new string's handle. For other
// properties or a null slot nothing is written, and the answer is 0 in each case.
LRESULT property_text(HCTL hctl, WORD prop, LPARAM slot, WORD aboutProp) {
  if (prop == aboutProp && slot) {
    HOSTSTRING hs = ABOUTTEXT(hctl);
    *reinterpret_cast<HOSTSTRING*>(slot) = hs;
  }
  return 0;
}

LRESULT property_popup(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp, WORD aboutProp) {
  if (prop != aboutProp) return HOSTDEFCONTROLPROC(hctl, hwnd, HM_PROPERTYPOPUP, prop, lp);
  FrameState& st = frame_state();
  if (st.popupOpen) return 0;
  // Set before the window is created and cleared by WM_DESTROY in ABOUTPOPUPWNDPROC, so a second
  // press while the popup exists returns 0 above.
  st.popupOpen = true;
  HWND popup = POPUPCREATE();
  if (!popup) st.popupOpen = false;  // nothing was made: later presses may try again
  return popup;
}

}  // namespace vx

extern "C" {

// Weak, so the strong LibMain of the subclassing table replaces it in a library that links both.
__attribute__((weak, visibility("default"))) int PASCAL LibMain(HINSTANCE hinst, WORD, WORD, LPSTR) {
  vx::frame_state().instance = hinst;
  return 1;
}

__attribute__((weak, visibility("default"))) WORD VBINITCC(WORD, WORD runtime) {
  return vx::frame_init(runtime);
}

__attribute__((weak, visibility("default"))) void VBTERMCC(void) { vx::frame_term(); }

__attribute__((visibility("default"))) int _WEP(int) { return 1; }

__attribute__((visibility("default"))) int WEP(int exitParam) { return _WEP(exitParam); }

HOSTSTRING ABOUTTEXT(HCTL hctl) {
  return HOSTCREATESTRING(HIWORD(hctl), "Click on '...' for the About box");
}

HWND POPUPCREATE(void) {
  // Created without WS_VISIBLE and with no size. Its job is to receive messages: the dialog starts
  // only when the window is shown.
  return CreateWindow(vx_library.popupClass, nullptr, WS_POPUP, 0, 0, 0, 0, 0, 0, vx::frame_state().instance,
                      nullptr);
}

__attribute__((visibility("default"))) LRESULT ABOUTPOPUPWNDPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SHOWWINDOW:
      if (wp == 0) break;
      // Posted rather than handled at once, so the modal dialog opens after the call that shows
      // the window has finished, not nested inside it.
      PostMessage(hwnd, WM_USER, 0, 0);
      return 0;
    case WM_USER:
      HOSTDIALOGBOX(vx::frame_state().instance, "ABOUT", ABOUTDLGPROC, 0);
      return 0;
    case WM_DESTROY:
      // Allows property_popup to create the next popup.
      vx::frame_state().popupOpen = false;
      break;
  }
  return DefWindowProc(hwnd, msg, wp, lp);
}

__attribute__((visibility("default"))) BOOL ABOUTDLGPROC(HWND hdlg, UINT msg, WPARAM wp, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG: {
      RECT r;
      GetWindowRect(hdlg, &r);
      int16_t w = static_cast<int16_t>(r.right - r.left);
      int16_t h = static_cast<int16_t>(r.bottom - r.top);
      // Centres the dialog across and leaves a third of the spare height above it. On a 640 by 480
      // screen, a 300 by 180 dialog goes to x = 340 / 2 = 170 and y = 300 / 3 = 100.
      int16_t x = static_cast<int16_t>(static_cast<int16_t>(GetSystemMetrics(SM_CXSCREEN) - w) / 2);
      int16_t y = static_cast<int16_t>(static_cast<int16_t>(GetSystemMetrics(SM_CYSCREEN) - h) / 3);
      MoveWindow(hdlg, x, y, w, h, FALSE);
      return 1;
    }
    case WM_COMMAND:
      // Command 1 is IDOK. Other command ids fall through and leave the dialog open.
      if (wp == 1) {
        EndDialog(hdlg, 1);
        return 1;
      }
      break;
  }
  return 0;
}

}  // extern "C"
