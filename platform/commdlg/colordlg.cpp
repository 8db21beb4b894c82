// The colour dialog: 48 basic and 16 custom colours, Define Custom Colors, and
// the full-open part (spectrum, luminance bar, Color|Solid, the Hue/Sat/Lum and
// Red/Green/Blue edits, Add to Custom Colors).

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "commdlg_impl.h"

namespace w16::cd {
namespace {

// Runs the modal colour dialog behind ChooseColor. run_color checks the caller's structure, then
// builds a ColorDialog over the template from color_template. The dialog holds the choice twice,
// as RGB in current and as hue, luminance and saturation in hls, and each way of picking a colour
// has to leave the two in step. Clicks and arrow keys on the swatch buttons come through
// grid_proc, which finds its dialog in grids(); clicks on the spectrum and the luminance bar reach
// handle directly. Working copies go back to the caller's structure on OK.
constexpr DWORD kCcSize = 32;
constexpr int kHueMax = 239, kSatMax = 240, kLumMax = 240;

const COLORREF kBasic[48] = {
    RGB(255, 128, 128), RGB(255, 255, 128), RGB(128, 255, 128), RGB(0, 255, 128),
    RGB(128, 255, 255), RGB(0, 128, 255),   RGB(255, 128, 192), RGB(255, 128, 255),
    RGB(255, 0, 0),     RGB(255, 255, 0),   RGB(128, 255, 0),   RGB(0, 255, 64),
    RGB(0, 255, 255),   RGB(0, 128, 192),   RGB(128, 128, 192), RGB(255, 0, 255),
    RGB(128, 64, 64),   RGB(255, 128, 64),  RGB(0, 255, 0),     RGB(0, 128, 128),
    RGB(0, 64, 128),    RGB(128, 128, 255), RGB(128, 0, 64),    RGB(255, 0, 128),
    RGB(128, 0, 0),     RGB(255, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 64),
    RGB(0, 0, 255),     RGB(0, 0, 160),     RGB(128, 0, 128),   RGB(128, 0, 255),
    RGB(64, 0, 0),      RGB(128, 64, 0),    RGB(0, 64, 0),      RGB(0, 64, 64),
    RGB(0, 0, 128),     RGB(0, 0, 64),      RGB(64, 0, 64),     RGB(64, 0, 128),
    RGB(0, 0, 0),       RGB(128, 128, 0),   RGB(128, 128, 64),  RGB(128, 128, 128),
    RGB(64, 128, 128),  RGB(192, 192, 192), RGB(64, 0, 64),     RGB(255, 255, 255),
};

// ---- HLS on the dialog's scales: hue 0..239, saturation and luminance 0..240
struct Hls {
  // The order is h, l, s, so brace lists such as Hls{hue, kLumMax / 2, sat} give luminance before
  // saturation.
  int h = 0, l = 0, s = 0;
};

// Luminance is the mean of the largest and smallest channel, and hue depends on which channel is
// largest. RGB(0, 128, 255) gives l = (255 * 240 + 255) / 510 = 120, s = 240 and hue (4 - 128 /
// 255) * 40 = 139.9, rounded to 140.
Hls to_hls(COLORREF c) {
  int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  int mx = std::max({r, g, b}), mn = std::min({r, g, b});
  Hls o;
  o.l = ((mx + mn) * kLumMax + 255) / 510;
  // Greys leave here with saturation 0. This also keeps the divisors below from being zero, since
  // black and white both have mx == mn.
  if (mx == mn) {
    o.h = 160;  // undefined hue: the dialog's convention
    return o;
  }
  int d = mx - mn;
  // Saturation is the channel spread measured against the largest spread possible at this
  // luminance. Half the divisor is added first so that the integer division rounds.
  if (o.l <= kLumMax / 2) o.s = (d * kSatMax + (mx + mn) / 2) / (mx + mn);
  else o.s = (d * kSatMax + (510 - mx - mn) / 2) / (510 - mx - mn);
  double hue;
  if (r == mx) hue = double(g - b) / d;
  else if (g == mx) hue = 2.0 + double(b - r) / d;
  else hue = 4.0 + double(r - g) / d;
  hue *= 40.0;  // 240 / 6
  // Reds that lean to blue come out negative: RGB(255, 0, 128) gives -20.1, which wraps to 219.9
  // and rounds to 220.
  if (hue < 0) hue += 240.0;
  // The remainder turns a hue that rounds up to 240 back into 0, so h stays within 0..239.
  o.h = int(hue + 0.5) % 240;
  return o;
}

// Gives one channel's level at hue h: it climbs from m1 to m2 over 0..40, holds m2 to 120, falls
// back by 160 and then stays at m1. The two corrections at the top take the caller's offsets of 80
// either way.
double hue_part(double m1, double m2, double h) {
  if (h < 0) h += 240;
  if (h > 240) h -= 240;
  if (h < 40) return m1 + (m2 - m1) * h / 40;
  if (h < 120) return m2;
  if (h < 160) return m1 + (m2 - m1) * (160 - h) / 40;
  return m1;
}

// Inverse of to_hls up to rounding. Hue 140, luminance 120, saturation 240 gives m1 = 0 and m2 =
// 1; red looks up 220 and gets 0, green 140 and gets 0.5, blue 60 and gets 1, so the result is
// RGB(0, 128, 255).
COLORREF to_rgb(const Hls& c) {
  double l = double(c.l) / kLumMax, s = double(c.s) / kSatMax;
  if (c.s == 0) {
    int v = int(l * 255 + 0.5);
    return RGB(v, v, v);
  }
  double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
  double m1 = 2 * l - m2;
  auto v = [&](double h) { return int(hue_part(m1, m2, h) * 255 + 0.5); };
  return RGB(v(c.h + 80), v(c.h), v(c.h - 80));
}

struct ColorDialog;
// Maps a dialog window to its object, because grid_proc receives nothing but a window handle. The
// function-local static is built on first use.
std::unordered_map<HWND, ColorDialog*>& grids() {
  static std::unordered_map<HWND, ColorDialog*> m;
  return m;
}
// The window procedure the swatch buttons had before init replaced it. One variable serves both
// grids, as both are of the BUTTON class, and it is kept for later dialogs too.
WNDPROC button_proc = nullptr;
LRESULT CALLBACK grid_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp);

struct ColorDialog : Dialog {
  // The map holds raw pointers, so the entry must go before the object does; grid_proc then falls
  // back to the plain button procedure.
  ~ColorDialog() override { grids().erase(hdlg); }
  CHOOSECOLOR* cc = nullptr;
  COLORREF custom[16]{};
  COLORREF current = 0;
  Hls hls;
  bool full = false;
  // Index of the marked swatch, or -1. At most one of the two is set; a colour typed or picked
  // with the mouse in the full part clears both.
  int selected_basic = -1, selected_custom = -1;
  int next_custom = 0;    // the custom box that Add to Custom Colors fills
  // Setting an edit's text sends EN_CHANGE back at once, and edit_changed ignores it while this is
  // set.
  bool updating = false;  // edits being set by the dialog itself
  int tracking = 0;       // 1 spectrum, 2 luminance bar
  // Depends on the size alone, not on the chosen colour, so it can be kept between paints. The
  // luminance bar changes with hue and saturation and is rebuilt on each paint.
  std::vector<BYTE> spectrum;  // cached 24-bit rows of the spectrum
  int spectrum_w = 0, spectrum_h = 0;

  // Turns a position and size in dialog units into a pixel rectangle for this dialog's font.
  RECT du(int x, int y, int cx, int cy) const {
    RECT r{int16_t(x), int16_t(y), int16_t(x + cx), int16_t(y + cy)};
    MapDialogRect(hdlg, &r);
    return r;
  }
  // This and custom_area must match the COLOR_BOX1 and COLOR_CUSTOM1 items in color_template,
  // since press works out the clicked swatch from them.
  RECT basic_area() const { return du(4, 14, 140, 86); }
  RECT custom_area() const { return du(4, 116, 140, 28); }
  RECT rainbow_area() const { return du(152, 4, 118, 116); }
  RECT lum_area() const { return du(280, 4, 8, 116); }
  // Reaches 4 units above and below the luminance bar, leaving room for the arrow's corners at
  // either end.
  RECT arrow_area() const { return du(288, 0, 8, 124); }
  RECT current_area() const { return du(152, 124, 40, 26); }
  // Cells run row by row: with 8 columns, index 10 is column 2 of row 1. Pixels left over from the
  // division stay unused at the right and bottom.
  static RECT cell(const RECT& area, int cols, int rows, int i) {
    int w = (area.right - area.left) / cols, h = (area.bottom - area.top) / rows;
    int c = i % cols, r = i / cols;
    return RECT{int16_t(area.left + c * w), int16_t(area.top + r * h), int16_t(area.left + (c + 1) * w),
                int16_t(area.top + (r + 1) * h)};
  }

  void init() override {
    paints = true;
    // Registered before the buttons are subclassed, so that grid_proc can find the dialog from its
    // first message.
    grids()[hdlg] = this;
    for (int id : {COLOR_BOX1, COLOR_CUSTOM1}) {
      HWND g = GetDlgItem(hdlg, id);
      LONG_PTR old = SetWindowLong(g, GWL_WNDPROC, LONG_PTR(grid_proc));
      if (!button_proc) button_proc = reinterpret_cast<WNDPROC>(old);
    }
    // A working copy: Add to Custom Colors changes this array, and the caller's is written on OK.
    std::memcpy(custom, cc->lpCustColors, sizeof custom);
    // Without CC_RGBINIT the dialog starts on black, which the search below finds at index 40. The
    // mask drops the top byte, which is no part of the RGB value and would defeat the comparisons.
    current = (cc->Flags & CC_RGBINIT) ? (cc->rgbResult & 0xFFFFFF) : 0;
    // The first match wins: RGB(64, 0, 64) stands at 38 and 46, and 38 gets the mark. Custom
    // colours are searched when no basic one matches.
    for (int i = 0; i < 48 && selected_basic < 0; ++i)
      if (kBasic[i] == current) selected_basic = i;
    for (int i = 0; i < 16 && selected_basic < 0 && selected_custom < 0; ++i)
      if (custom[i] == current) selected_custom = i;
    hls = to_hls(current);
    if (!(cc->Flags & CC_SHOWHELP)) ShowWindow(GetDlgItem(hdlg, pshHelp), SW_HIDE);
    if (cc->Flags & CC_PREVENTFULLOPEN) EnableWindow(GetDlgItem(hdlg, COLOR_MIX), FALSE);
    // CC_PREVENTFULLOPEN overrides CC_FULLOPEN when both are given.
    full = (cc->Flags & CC_FULLOPEN) && !(cc->Flags & CC_PREVENTFULLOPEN);
    if (full) EnableWindow(GetDlgItem(hdlg, COLOR_MIX), FALSE);
    for (int id : {COLOR_HUE, COLOR_SAT, COLOR_LUM, COLOR_RED, COLOR_GREEN, COLOR_BLUE})
      SendDlgItemMessage(hdlg, id, EM_LIMITTEXT, 3, 0);
    show_values();
    enable_full_part();
    if (W16CDRECORD* r = record_at(record)) r->full_open = full;
  }

  // The dialog takes its size now, so that the hook sees it as WM_SIZE.
  void after_init() override { resize(); }

  // Closed, the client is 148 units wide, so the controls from x = 152 on lie outside it; full, it
  // is 300. The frame is added to the client size because SetWindowPos takes the outer size.
  void resize() {
    RECT c = du(0, 0, full ? 300 : 148, 186);
    RECT w = c;
    AdjustWindowRectEx(&w, DWORD(GetWindowLong(hdlg, GWL_STYLE)), FALSE, DWORD(GetWindowLong(hdlg, GWL_EXSTYLE)));
    SetWindowPos(hdlg, 0, 0, 0, w.right - w.left, w.bottom - w.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // While the dialog is narrow these controls are out of sight but still exist, so they are
  // disabled to keep Tab and mnemonics from reaching them.
  void enable_full_part() {
    for (int id : {COLOR_HUE, COLOR_SAT, COLOR_LUM, COLOR_RED, COLOR_GREEN, COLOR_BLUE, COLOR_ADD, COLOR_SOLID})
      EnableWindow(GetDlgItem(hdlg, id), full);
  }

  // Writes all six edits from hls and current. Without the updating flag, the first one set would
  // call edit_changed and recompute the colour from values half old and half new.
  void show_values() {
    updating = true;
    SetDlgItemInt(hdlg, COLOR_HUE, UINT(hls.h), FALSE);
    SetDlgItemInt(hdlg, COLOR_SAT, UINT(hls.s), FALSE);
    SetDlgItemInt(hdlg, COLOR_LUM, UINT(hls.l), FALSE);
    SetDlgItemInt(hdlg, COLOR_RED, GetRValue(current), FALSE);
    SetDlgItemInt(hdlg, COLOR_GREEN, GetGValue(current), FALSE);
    SetDlgItemInt(hdlg, COLOR_BLUE, GetBValue(current), FALSE);
    updating = false;
  }

  // Callers that have just set hls pass keep_hls, because RGB can't carry it back: at luminance
  // 240 any hue gives white, and to_hls would turn that into hue 160, saturation 0.
  void set_color(COLORREF c, bool keep_hls = false) {
    current = c & 0xFFFFFF;
    if (!keep_hls) hls = to_hls(current);
    show_values();
    redraw();
  }

  void edit_changed(int id) {
    if (updating) return;
    BOOL ok = FALSE;
    int v = int(GetDlgItemInt(hdlg, id, &ok, FALSE));
    // An empty edit doesn't parse and leaves the colour alone, so a field can be cleared before a
    // new number is typed.
    if (!ok) return;
    int r = GetRValue(current), g = GetGValue(current), b = GetBValue(current);
    switch (id) {
      // Too large a number is clamped in the state but not in the edit: typing 300 for the hue
      // uses 239 while the field still shows 300.
      case COLOR_HUE: hls.h = std::min(v, kHueMax); break;
      case COLOR_SAT: hls.s = std::min(v, kSatMax); break;
      case COLOR_LUM: hls.l = std::min(v, kLumMax); break;
      case COLOR_RED: r = std::min(v, 255); break;
      case COLOR_GREEN: g = std::min(v, 255); break;
      case COLOR_BLUE: b = std::min(v, 255); break;
    }
    selected_basic = selected_custom = -1;
    // Rewrites just the other three edits. Touching the group being typed in would replace the
    // user's text, and rounding could alter its neighbours.
    if (id == COLOR_HUE || id == COLOR_SAT || id == COLOR_LUM) {
      current = to_rgb(hls);
      updating = true;
      SetDlgItemInt(hdlg, COLOR_RED, GetRValue(current), FALSE);
      SetDlgItemInt(hdlg, COLOR_GREEN, GetGValue(current), FALSE);
      SetDlgItemInt(hdlg, COLOR_BLUE, GetBValue(current), FALSE);
      updating = false;
    } else {
      current = RGB(r, g, b);
      hls = to_hls(current);
      updating = true;
      SetDlgItemInt(hdlg, COLOR_HUE, UINT(hls.h), FALSE);
      SetDlgItemInt(hdlg, COLOR_SAT, UINT(hls.s), FALSE);
      SetDlgItemInt(hdlg, COLOR_LUM, UINT(hls.l), FALSE);
      updating = false;
    }
    InvalidateRect(hdlg, nullptr, FALSE);
  }

  // ---- painting
  void frame_sunken(HDC dc, const RECT& r) {
    // Dark lines along the top and left and light ones along the bottom and right make the box
    // look pressed in. The old pen goes back before the deletes, since a selected pen must not be
    // deleted.
    HPEN dark = CreatePen(PS_SOLID, 1, 0x808080), light = CreatePen(PS_SOLID, 1, 0xFFFFFF);
    HGDIOBJ old = SelectObject(dc, dark);
    MoveTo(dc, r.left, r.bottom - 1);
    LineTo(dc, r.left, r.top);
    LineTo(dc, r.right - 1, r.top);
    SelectObject(dc, light);
    LineTo(dc, r.right - 1, r.bottom - 1);
    LineTo(dc, r.left, r.bottom - 1);
    SelectObject(dc, old);
    DeleteObject(dark);
    DeleteObject(light);
  }

  // From the cell's edge inwards come the focus rectangle at 0, the two black selection frames at
  // 1 and 2, and the sunken swatch at 3, so none covers another. With nothing selected, the focus
  // shows on cell 0, where key also starts.
  void paint_swatches(HDC dc, const RECT& area, int rows, const COLORREF* colors, int selected, bool focus) {
    fill_background(dc, area);
    for (int i = 0; i < rows * 8; ++i) {
      RECT c = cell(area, 8, rows, i);
      if (focus && i == std::max(selected, 0)) DrawFocusRect(dc, &c);
      RECT s{int16_t(c.left + 3), int16_t(c.top + 3), int16_t(c.right - 3), int16_t(c.bottom - 3)};
      if (i == selected) {
        HBRUSH black = HBRUSH(GetStockObject(BLACK_BRUSH));
        RECT o{int16_t(c.left + 1), int16_t(c.top + 1), int16_t(c.right - 1), int16_t(c.bottom - 1)};
        FrameRect(dc, &o, black);
        InflateRect(&o, -1, -1);
        FrameRect(dc, &o, black);
      }
      frame_sunken(dc, s);
      InflateRect(&s, -1, -1);
      HBRUSH b = CreateSolidBrush(colors[i]);
      FillRect(dc, &s, b);
      DeleteObject(b);
    }
  }

  void build_spectrum(int w, int h) {
    if (w == spectrum_w && h == spectrum_h && !spectrum.empty()) return;
    spectrum_w = w, spectrum_h = h;
    // DIB rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, stored as 16.
    int stride = (w * 3 + 3) & ~3;
    spectrum.assign(size_t(stride) * size_t(h), 0);
    for (int y = 0; y < h; ++y) {
      BYTE* row = &spectrum[size_t(h - 1 - y) * size_t(stride)];  // bottom-up
      // Saturation runs from 240 in the top row to 0 in the bottom one, and hue from 0 to 239
      // across, all at half luminance. pick_spectrum uses the same formulas, so a click picks the
      // hue and saturation shown there. The size tests avoid dividing by zero.
      int sat = h > 1 ? kSatMax - y * kSatMax / (h - 1) : kSatMax;
      for (int x = 0; x < w; ++x) {
        int hue = w > 1 ? x * kHueMax / (w - 1) : 0;
        COLORREF c = to_rgb(Hls{hue, kLumMax / 2, sat});
        row[x * 3] = GetBValue(c), row[x * 3 + 1] = GetGValue(c), row[x * 3 + 2] = GetRValue(c);
      }
    }
  }

  void blit_rows(HDC dc, int x, int y, int w, int h, const BYTE* bits) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = w;
    // A positive height means the first row in memory is the bottom one, which is how both callers
    // fill their buffers.
    bi.bmiHeader.biHeight = h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    bi.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, x, y, w, h, 0, 0, 0, UINT(h), bits, &bi, DIB_RGB_COLORS);
  }

  void paint_full(HDC dc) {
    RECT ra = rainbow_area();
    frame_sunken(dc, RECT{int16_t(ra.left - 1), int16_t(ra.top - 1), int16_t(ra.right + 1), int16_t(ra.bottom + 1)});
    int w = ra.right - ra.left, h = ra.bottom - ra.top;
    build_spectrum(w, h);
    blit_rows(dc, ra.left, ra.top, w, h, spectrum.data());
    // The cross at the current hue and saturation.
    int cx = ra.left + hls.h * (w - 1) / kHueMax, cy = ra.top + (kSatMax - hls.s) * (h - 1) / kSatMax;
    // The stock pen stays selected through the arrow's Polygon below; frame_sunken, called in
    // between, puts it back after use.
    HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
    // Four arms of 6 pixels leave the middle open, so the chosen colour stays visible. LineTo
    // doesn't draw its end point: the left arm covers cx - 9 to cx - 4.
    for (auto [x0, y0, x1, y1] : {std::array<int, 4>{cx - 9, cy, cx - 3, cy}, {cx + 4, cy, cx + 10, cy},
                                  {cx, cy - 9, cx, cy - 3}, {cx, cy + 4, cx, cy + 10}}) {
      MoveTo(dc, x0, y0);
      LineTo(dc, x1, y1);
    }
    // The luminance bar of the current hue and saturation, and its arrow.
    RECT la = lum_area();
    frame_sunken(dc, RECT{int16_t(la.left - 1), int16_t(la.top - 1), int16_t(la.right + 1), int16_t(la.bottom + 1)});
    int lw = la.right - la.left, lh = la.bottom - la.top;
    int stride = (lw * 3 + 3) & ~3;
    std::vector<BYTE> bar(size_t(stride) * size_t(lh));
    for (int y = 0; y < lh; ++y) {
      // Top to bottom is 240 to 0, the same mapping pick_lum uses.
      int lum = lh > 1 ? kLumMax - y * kLumMax / (lh - 1) : kLumMax;
      COLORREF c = to_rgb(Hls{hls.h, lum, hls.s});
      BYTE* row = &bar[size_t(lh - 1 - y) * size_t(stride)];
      for (int x = 0; x < lw; ++x) row[x * 3] = GetBValue(c), row[x * 3 + 1] = GetGValue(c), row[x * 3 + 2] = GetRValue(c);
    }
    blit_rows(dc, la.left, la.top, lw, lh, bar.data());
    RECT aa = arrow_area();
    // Clears the strip first: the dialog is invalidated without erasing, so the arrow's former
    // position would otherwise remain.
    fill_background(dc, aa);
    int ay = la.top + (kLumMax - hls.l) * (lh - 1) / kLumMax;
    POINT tri[3] = {{int16_t(la.right + 2), int16_t(ay)}, {int16_t(la.right + 8), int16_t(ay - 5)},
                    {int16_t(la.right + 8), int16_t(ay + 5)}};
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Polygon(dc, tri, 3);
    SelectObject(dc, old);
    // Color|Solid: the colour as chosen, and the solid colour the screen shows for it.
    RECT cr = current_area();
    frame_sunken(dc, cr);
    InflateRect(&cr, -1, -1);
    HBRUSH b = CreateSolidBrush(current);
    FillRect(dc, &cr, b);
    DeleteObject(b);
  }

  // Draws the full part alone; the swatch grids are child windows and paint through WM_DRAWITEM.
  void paint(HDC dc) override {
    if (full) paint_full(dc);
  }

  // The swatch grids are owner-drawn buttons, so that they take the focus and
  // the arrow keys.
  void draw_grid(const DRAWITEMSTRUCT* di) {
    bool basic = di->CtlID == COLOR_BOX1;
    paint_swatches(di->hDC, di->rcItem, basic ? 6 : 2, basic ? kBasic : custom, basic ? selected_basic : selected_custom,
                   (di->itemState & ODS_FOCUS) != 0);
  }

  // The grids are windows of their own, so each is invalidated by itself to move the selection
  // mark.
  void redraw() {
    InvalidateRect(hdlg, nullptr, FALSE);
    InvalidateRect(GetDlgItem(hdlg, COLOR_BOX1), nullptr, FALSE);
    InvalidateRect(GetDlgItem(hdlg, COLOR_CUSTOM1), nullptr, FALSE);
  }

  void pick_basic(int i) {
    selected_basic = i, selected_custom = -1;
    set_color(kBasic[i]);
  }
  // Also makes this the box that Add to Custom Colors fills next, so a user can choose which one
  // to overwrite.
  void pick_custom(int i) {
    selected_custom = i, selected_basic = -1;
    next_custom = i;
    set_color(custom[i]);
  }

  // Arrow keys move the selection within a grid.
  void key(int id, UINT vk) {
    bool basic = id == COLOR_BOX1;
    int rows = basic ? 6 : 2;
    int i = std::max(basic ? selected_basic : selected_custom, 0);
    int r = i / 8, c = i % 8;
    switch (vk) {
      // Left and right wrap within the row, up and down within the column: left from 8 goes to 15,
      // and up from 0 in the basic grid goes to 40.
      case VK_LEFT: c = (c + 7) % 8; break;
      case VK_RIGHT: c = (c + 1) % 8; break;
      case VK_UP: r = (r + rows - 1) % rows; break;
      case VK_DOWN: r = (r + 1) % rows; break;
      default: return;
    }
    if (basic) pick_basic(r * 8 + c);
    else pick_custom(r * 8 + c);
  }

  // ---- mouse
  void pick_spectrum(POINT p) {
    RECT ra = rainbow_area();
    int w = ra.right - ra.left, h = ra.bottom - ra.top;
    // Clamping lets a drag that leaves the spectrum carry on along its nearest edge.
    int x = std::clamp(p.x - ra.left, 0, w - 1), y = std::clamp(p.y - ra.top, 0, h - 1);
    hls.h = w > 1 ? x * kHueMax / (w - 1) : 0;
    hls.s = h > 1 ? kSatMax - y * kSatMax / (h - 1) : kSatMax;
    selected_basic = selected_custom = -1;
    set_color(to_rgb(hls), true);
  }
  void pick_lum(POINT p) {
    RECT la = lum_area();
    int h = la.bottom - la.top;
    // Just the height matters, so a press on the arrow strip beside the bar works like one on the
    // bar.
    int y = std::clamp(p.y - la.top, 0, h - 1);
    hls.l = h > 1 ? kLumMax - y * kLumMax / (h - 1) : kLumMax;
    selected_basic = selected_custom = -1;
    set_color(to_rgb(hls), true);
  }

  // Takes dialog client coordinates, whether from the dialog's own mouse messages or converted by
  // grid_proc.
  void press(POINT p) {
    RECT ba = basic_area(), ca = custom_area();
    if (PtInRect(&ba, p)) {
      int w = (ba.right - ba.left) / 8, h = (ba.bottom - ba.top) / 6;
      // The limits catch pixels left over from the division: in an area 283 wide, cells are 35
      // wide, and x = 281 would give column 8 instead of 7.
      pick_basic(std::min((p.y - ba.top) / h, 5) * 8 + std::min((p.x - ba.left) / w, 7));
      return;
    }
    if (PtInRect(&ca, p)) {
      int w = (ca.right - ca.left) / 8, h = (ca.bottom - ca.top) / 2;
      pick_custom(std::min((p.y - ca.top) / h, 1) * 8 + std::min((p.x - ca.left) / w, 7));
      return;
    }
    if (!full) return;
    RECT ra = rainbow_area(), la = lum_area(), aa = arrow_area();
    if (PtInRect(&ra, p)) tracking = 1;
    else if (PtInRect(&la, p) || PtInRect(&aa, p)) tracking = 2;
    if (!tracking) return;
    // With the mouse captured, moves and the button release still arrive when the pointer is
    // outside the dialog.
    SetCapture(hdlg);
    if (tracking == 1) pick_spectrum(p);
    else pick_lum(p);
  }

  BOOL handle(UINT msg, WPARAM wp, LPARAM lp) override {
    switch (msg) {
      case WM_DRAWITEM:
        draw_grid(reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
        return TRUE;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        // LOWORD and HIWORD are unsigned. The casts bring back the sign, which a captured drag to
        // the left of or above the dialog needs.
        press(POINT{int16_t(LOWORD(lp)), int16_t(HIWORD(lp))});
        return TRUE;
      case WM_MOUSEMOVE:
        // Checking the capture as well stops the drag from following the mouse if another window
        // has taken the capture.
        if (tracking && GetCapture() == hdlg) {
          POINT p{int16_t(LOWORD(lp)), int16_t(HIWORD(lp))};
          if (tracking == 1) pick_spectrum(p);
          else pick_lum(p);
        }
        return TRUE;
      case WM_LBUTTONUP:
        if (tracking) {
          tracking = 0;
          ReleaseCapture();
        }
        return TRUE;
      case WM_COMMAND:
        switch (wp) {
          case IDOK:
            cc->rgbResult = current;
            std::memcpy(cc->lpCustColors, custom, sizeof custom);
            finish(true);
            return TRUE;
          case COLOR_MIX:
            // Opening is one-way: nothing sets full back to false, and the button is disabled
            // afterwards. The edits are enabled before the hue edit is given the focus, as a
            // disabled window can't take it.
            if (!full && !(cc->Flags & CC_PREVENTFULLOPEN)) {
              full = true;
              enable_full_part();
              resize();
              InvalidateRect(hdlg, nullptr, TRUE);
              EnableWindow(GetDlgItem(hdlg, COLOR_MIX), FALSE);
              SetFocus(GetDlgItem(hdlg, COLOR_HUE));
            }
            return TRUE;
          case COLOR_ADD:
            // Fills the box, marks it and moves on, wrapping from 15 to 0, so repeated adds go
            // through all 16 boxes before overwriting the first.
            custom[next_custom] = current;
            selected_custom = next_custom, selected_basic = -1;
            next_custom = (next_custom + 1) % 16;
            redraw();
            return TRUE;
          case COLOR_HUE:
          case COLOR_SAT:
          case COLOR_LUM:
          case COLOR_RED:
          case COLOR_GREEN:
          case COLOR_BLUE:
            // The control ID is in wp, and the notification code in the high word of lp.
            if (HIWORD(lp) == EN_CHANGE) edit_changed(wp);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
  }
};

// Subclass procedure of both swatch grids. It takes over arrows, clicks and erasing, and leaves
// the rest, painting included, to the button's own procedure, which asks the dialog to draw with
// WM_DRAWITEM.
LRESULT CALLBACK grid_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  auto it = grids().find(GetParent(h));
  ColorDialog* d = it == grids().end() ? nullptr : it->second;
  if (d) {
    switch (msg) {
      case WM_GETDLGCODE:
        // Arrows move in the grid; Enter stays with the default button.
        return DLGC_BUTTON | DLGC_WANTARROWS;
      case WM_KEYDOWN:
        if (wp == VK_LEFT || wp == VK_RIGHT || wp == VK_UP || wp == VK_DOWN) {
          d->key(GetDlgCtrlID(h), wp);
          return 0;
        }
        break;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK: {
        POINT p{int16_t(LOWORD(lp)), int16_t(HIWORD(lp))};
        // Goes through screen coordinates to get from the button's client area to the dialog's,
        // which press expects.
        ClientToScreen(h, &p);
        ScreenToClient(d->hdlg, &p);
        // The button never sees this click, so it can't take the focus by itself.
        SetFocus(h);
        d->press(p);
        return 0;
      }
      // Swallowed because the matching press was kept from the button as well.
      case WM_LBUTTONUP:
        return 0;
      // Claims the background is erased; paint_swatches fills the whole area itself, which avoids
      // flicker.
      case WM_ERASEBKGND:
        return 1;
    }
  }
  return CallWindowProc(button_proc, h, msg, wp, lp);
}

std::vector<BYTE> color_template() {
  const DWORD tab = WS_VISIBLE | WS_TABSTOP;
  const DWORD edit = tab | WS_BORDER | ES_AUTOHSCROLL;
  // The order is the Tab order, and each label stands right before its control, because a label's
  // mnemonic moves the focus to the control after it.
  std::vector<TItem> items = {
      {4, 4, 140, 9, 0xFFFF, WS_VISIBLE, "STATIC", "&Basic Colors:"},
      {4, 14, 140, 86, COLOR_BOX1, tab | WS_GROUP | BS_OWNERDRAW, "BUTTON", ""},
      {4, 106, 140, 9, 0xFFFF, WS_VISIBLE, "STATIC", "&Custom Colors:"},
      {4, 116, 140, 28, COLOR_CUSTOM1, tab | WS_GROUP | BS_OWNERDRAW, "BUTTON", ""},
      {4, 150, 140, 14, COLOR_MIX, tab | WS_GROUP | BS_PUSHBUTTON, "BUTTON", "&Define Custom Colors..."},
      {4, 168, 44, 14, IDOK, tab | WS_GROUP | BS_DEFPUSHBUTTON, "BUTTON", "OK"},
      {52, 168, 44, 14, IDCANCEL, tab | WS_GROUP | BS_PUSHBUTTON, "BUTTON", "Cancel"},
      {100, 168, 44, 14, pshHelp, tab | WS_GROUP | BS_PUSHBUTTON, "BUTTON", "&Help"},
      {152, 152, 40, 9, COLOR_SOLID, WS_VISIBLE | SS_CENTER, "STATIC", "Color|Sol&id"},
      {196, 126, 22, 9, 0xFFFF, WS_VISIBLE | SS_RIGHT, "STATIC", "Hu&e:"},
      {220, 124, 18, 12, COLOR_HUE, edit | WS_GROUP, "EDIT", ""},
      {196, 140, 22, 9, 0xFFFF, WS_VISIBLE | SS_RIGHT, "STATIC", "&Sat:"},
      {220, 138, 18, 12, COLOR_SAT, edit, "EDIT", ""},
      {196, 154, 22, 9, 0xFFFF, WS_VISIBLE | SS_RIGHT, "STATIC", "&Lum:"},
      {220, 152, 18, 12, COLOR_LUM, edit, "EDIT", ""},
      {244, 126, 26, 9, 0xFFFF, WS_VISIBLE | SS_RIGHT, "STATIC", "&Red:"},
      {272, 124, 18, 12, COLOR_RED, edit, "EDIT", ""},
      {244, 140, 26, 9, 0xFFFF, WS_VISIBLE | SS_RIGHT, "STATIC", "&Green:"},
      {272, 138, 18, 12, COLOR_GREEN, edit, "EDIT", ""},
      {244, 154, 26, 9, 0xFFFF, WS_VISIBLE | SS_RIGHT, "STATIC", "Bl&ue:"},
      {272, 152, 18, 12, COLOR_BLUE, edit, "EDIT", ""},
      {152, 168, 144, 14, COLOR_ADD, tab | WS_GROUP | BS_PUSHBUTTON, "BUTTON", "&Add to Custom Colors"},
  };
  // Made without a client height: the dialog takes its size once the hook has
  // had WM_INITDIALOG.
  return build_template(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 148, 0, "Color", items);
}

// Checks run in a fixed order, and the first failure decides the error code. A null cc is passed
// on as zeros to begin_call and then rejected together with a wrong structure size, before any
// other field is read.
BOOL run_color(CHOOSECOLOR* cc) {
  DWORD e = 0;
  int rec = begin_call(W16_CD_COLOR, cc ? cc->hwndOwner : HWND(0), cc ? cc->Flags : 0, &e);
  if (e) return fail_call(rec, e);
  if (!cc || cc->lStructSize != kCcSize) return fail_call(rec, CDERR_STRUCTSIZE);
  W16CDRECORD* r = record_at(rec);
  // The input colours are recorded before the remaining checks, so a call that fails those has
  // them in its record too.
  r->color = cc->rgbResult;
  if (cc->lpCustColors) std::memcpy(r->custom, cc->lpCustColors, sizeof r->custom);
  if ((e = check_hook_and_owner(cc->Flags & CC_ENABLEHOOK, cc->lpfnHook, cc->hwndOwner))) return fail_call(rec, e);
  // init copies from this array without a test, so a null pointer has to be refused here.
  if (!cc->lpCustColors) return fail_call(rec, CDERR_INITIALIZATION);
  ColorDialog d;
  d.cc = cc;
  d.bind(cc->hwndOwner, LPARAM(cc), rec, (cc->Flags & CC_ENABLEHOOK) ? cc->lpfnHook : nullptr);
  // The callback puts an Answer's colour into the caller's structure. The custom colours are
  // replaced when has_custom is set; otherwise the caller's 16 stay as they were.
  return finish_call(d, color_template(), Answer::Color, [cc](const Answer& a) {
    cc->rgbResult = a.color;
    if (a.has_custom) std::memcpy(cc->lpCustColors, a.custom, sizeof a.custom);
    return DWORD(0);
  });
}

}  // namespace
}  // namespace w16::cd

using namespace w16::cd;

// Exported with C linkage, so the name isn't mangled.
extern "C" BOOL ChooseColor(CHOOSECOLOR* lpcc) { return run_color(lpcc); }
