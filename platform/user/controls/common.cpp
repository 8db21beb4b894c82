// Helpers shared by the standard control classes, and their registration as
// global system classes.
#include "controls.h"

#include "user_internal.h"

namespace w16::ctl {

// Gives the control classes one way to reach their parent window, choose colours and fonts and
// draw, and registers their window procedures as global classes. notify and ctl_color fall back to
// GetParent when the caller names no target. ClientDC and PaintDC tie a device context to a scope,
// and font_metrics measures through the former. Registration runs from a static object that is
// handed register_controls.
LRESULT notify(HWND hwnd, int code, HWND to) {
  if (!to) to = GetParent(hwnd);
  if (!to) return 0;
  return SendMessage(to, WM_COMMAND, static_cast<WPARAM>(ctl_id(hwnd)),
                     MAKELPARAM(hwnd, static_cast<WORD>(code)));
}

HBRUSH sys_brush(int color_index) { return user_sys_brush(color_index); }

HBRUSH ctl_color(HWND hwnd, HDC hdc, int type, HWND parent) {
  if (!parent) parent = GetParent(hwnd);
  HBRUSH br = 0;
  if (parent) {
    br = static_cast<HBRUSH>(
        SendMessage(parent, WM_CTLCOLOR, static_cast<WPARAM>(hdc), MAKELPARAM(hwnd, type)));
  } else {
    br = static_cast<HBRUSH>(
        DefWindowProc(hwnd, WM_CTLCOLOR, static_cast<WPARAM>(hdc), MAKELPARAM(hwnd, type)));
  }
  // With no brush there are no agreed colours either, so the DC's text and background colours are
  // set too; painters such as the edit control's read them back from the DC.
  if (!br) {
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
    br = sys_brush(COLOR_WINDOW);
  }
  return br;
}

HFONT font_or_system(HFONT f) {
  if (f) return f;
  return static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

void fill(HDC hdc, const RECT& r, COLORREF c) {
  // An empty or reversed rectangle draws nothing, so hline and vline may be called with x1 <= x0
  // or y1 <= y0.
  if (r.right <= r.left || r.bottom <= r.top) return;
  HBRUSH br = CreateSolidBrush(c);
  FillRect(hdc, &r, br);
  DeleteObject(br);
}

void hline(HDC hdc, int x0, int x1, int y, COLORREF c) {
  RECT r{static_cast<int16_t>(x0), static_cast<int16_t>(y), static_cast<int16_t>(x1),
         static_cast<int16_t>(y + 1)};
  fill(hdc, r, c);
}

void vline(HDC hdc, int x, int y0, int y1, COLORREF c) {
  RECT r{static_cast<int16_t>(x), static_cast<int16_t>(y0), static_cast<int16_t>(x + 1),
         static_cast<int16_t>(y1)};
  fill(hdc, r, c);
}

ClientDC::ClientDC(HWND hwnd, HFONT font) : hwnd_(hwnd), hdc_(GetDC(hwnd)) {
  if (hdc_) old_font_ = SelectObject(hdc_, font_or_system(font));
}

ClientDC::~ClientDC() {
  if (!hdc_) return;
  if (old_font_) SelectObject(hdc_, old_font_);
  ReleaseDC(hwnd_, hdc_);
}

PaintDC::PaintDC(HWND hwnd, WPARAM wparam) : hwnd_(hwnd), hdc_(static_cast<HDC>(wparam)) {
  // A DC passed in belongs to the sender: began_ stays false and the destructor skips EndPaint.
  // Without BeginPaint there is no update region, so the whole client area stands in for rcPaint.
  if (!hdc_) {
    hdc_ = BeginPaint(hwnd, &ps_);
    began_ = true;
  } else {
    GetClientRect(hwnd, &ps_.rcPaint);
    ps_.hdc = hdc_;
  }
}

PaintDC::~PaintDC() {
  if (began_) EndPaint(hwnd_, &ps_);
}

FontMetrics font_metrics(HWND hwnd, HFONT font) {
  FontMetrics m;
  ClientDC dc(hwnd, font);
  TEXTMETRIC tm{};
  if (dc.get() && GetTextMetrics(dc, &tm)) {
    if (tm.tmHeight > 0) m.height = tm.tmHeight;
    if (tm.tmAveCharWidth > 0) m.ave_width = tm.tmAveCharWidth;
  }
  return m;
}

int text_width(HDC hdc, const char* s, int n) {
  if (n <= 0) return 0;
  return LOWORD(GetTextExtent(hdc, s, n));
}

namespace {

void register_one(const char* name, WNDPROC proc, UINT style, LPCSTR cursor) {
  WNDCLASS wc{};
  wc.style = static_cast<UINT>(style | CS_GLOBALCLASS);
  wc.lpfnWndProc = proc;
  wc.hCursor = LoadCursor(0, cursor);
  wc.lpszClassName = name;
  user_register_system_class(wc);
}

void register_controls() {
  register_one("BUTTON", button_proc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, IDC_ARROW);
  register_one("STATIC", static_proc, 0, IDC_ARROW);
  register_one("EDIT", edit_proc, CS_DBLCLKS, IDC_IBEAM);
  register_one("LISTBOX", listbox_proc, CS_DBLCLKS, IDC_ARROW);
  register_one("COMBOBOX", combobox_proc, CS_DBLCLKS, IDC_ARROW);
  // The combo box's list runs the same procedure as LISTBOX; CS_SAVEBITS asks the system to keep
  // the screen image it covers.
  register_one("COMBOLBOX", listbox_proc, CS_DBLCLKS | CS_SAVEBITS, IDC_ARROW);
}

UserClassInit controls_init(register_controls);

}  // namespace

}  // namespace w16::ctl
