// The font dialog: face, style and size lists, Effects (Strikeout, Underline
// and the sixteen-colour Color list) under CF_EFFECTS, and the Sample.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "commdlg_impl.h"

namespace w16::cd {
namespace {

// The lStructSize run_font insists on; a CHOOSEFONT that reports another size is refused with
// CDERR_STRUCTSIZE before its other pointers are followed.
constexpr DWORD kCfSize = 46;
// Ids for the static labels. kStcColor is also used in init, which hides the Color label along
// with the rest of the Effects controls.
constexpr WORD kStcFace = 0x0440, kStcStyle = 0x0441, kStcSize = 0x0442, kStcColor = 0x0443;

// Sizes offered for a face that is not raster. They are suggestions only, since any whole number
// from 1 to 999 can be typed.
const int kScalableSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// The order is a bit code that style(), chosen() and init rely on: bit 0 is italic and bit 1 is
// bold, so index 3 is "Bold Italic". Reordering the names would break that arithmetic.
const char* const kStyles[] = {"Regular", "Italic", "Bold", "Bold Italic"};

struct NamedColor {
  const char* name;
  COLORREF color;
};
// An entry's index here is also its index in the Color list, which is filled in this order and has
// no sorting style. The owner-draw code and the selection handler both index straight into this
// table.
const NamedColor kColors[16] = {
    {"Black", RGB(0, 0, 0)},         {"Maroon", RGB(128, 0, 0)},     {"Green", RGB(0, 128, 0)},
    {"Olive", RGB(128, 128, 0)},     {"Navy", RGB(0, 0, 128)},       {"Purple", RGB(128, 0, 128)},
    {"Teal", RGB(0, 128, 128)},      {"Gray", RGB(128, 128, 128)},   {"Silver", RGB(192, 192, 192)},
    {"Red", RGB(255, 0, 0)},         {"Lime", RGB(0, 255, 0)},       {"Yellow", RGB(255, 255, 0)},
    {"Blue", RGB(0, 0, 255)},        {"Fuchsia", RGB(255, 0, 255)},  {"Aqua", RGB(0, 255, 255)},
    {"White", RGB(255, 255, 255)},
};

struct Face {
  std::string name;
  bool raster = false;
  std::vector<int> points;  // raster faces: the sizes they come in
  BYTE pitch_family = 0;
};

// EnumFonts callback that adds one Face for each font reported; data is the vector to fill.
// Returning 1 keeps the enumeration going.
int CALLBACK collect_face(const LOGFONT* lf, const TEXTMETRIC*, int type, LPARAM data) {
  auto* faces = reinterpret_cast<std::vector<Face>*>(data);
  Face f;
  f.name = lf->lfFaceName;
  f.raster = (type & RASTER_FONTTYPE) != 0;
  f.pitch_family = lf->lfPitchAndFamily;
  faces->push_back(f);
  return 1;
}

// EnumFonts callback for one raster face, run once for each size it comes in; data is that face's
// points vector.
int CALLBACK collect_size(const LOGFONT*, const TEXTMETRIC* tm, int, LPARAM data) {
  auto* points = reinterpret_cast<std::vector<int>*>(data);
  // Character height is the cell height less the internal leading, turned into points at 96 pixels
  // per inch; adding 48 rounds to nearest. Height 16 with leading 3 gives (13 * 72 + 48) / 96 = 10
  // points.
  int pt = ((tm->tmHeight - tm->tmInternalLeading) * 72 + 48) / 96;
  if (points->empty() || points->back() != pt) points->push_back(pt);
  return 1;
}

// Vertical pixels per inch of the screen, with 96 as the fallback so that callers can divide by
// the result.
int dpi_y() {
  HDC dc = GetDC(0);
  int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(0, dc);
  return dpi > 0 ? dpi : 96;
}

// State behind the dialog. The members face, size and color hold the current choice and are
// updated as notifications arrive, while style and the two Effects boxes are read from their
// controls when needed. The caller's CHOOSEFONT is written only in ok(), once the input has passed
// its checks.
struct FontDialog : Dialog {
  CHOOSEFONT* cf = nullptr;
  std::vector<Face> faces;
  // Index into faces, or -1 when the text in the Font box matches no installed face; the sample is
  // then left blank.
  int face = -1;
  int size = 0;  // points
  COLORREF color = 0;
  bool effects = false;

  HWND item(int id) const { return GetDlgItem(hdlg, id); }

  void init() override {
    // Makes frame_proc route WM_PAINT to paint(), which draws the sample.
    paints = true;
    HDC dc = GetDC(0);
    EnumFonts(dc, nullptr, collect_face, LPARAM(&faces));
    // Sizes are gathered in a second pass, after faces has stopped growing, because the address of
    // each points vector is handed to the callback and a reallocation would move it.
    for (Face& f : faces)
      if (f.raster) EnumFonts(dc, f.name.c_str(), collect_size, LPARAM(&f.points));
    ReleaseDC(0, dc);
    // The Font list has no sorting style, so a list index equals an index into faces; the
    // WM_COMMAND code depends on that.
    for (const Face& f : faces) SendMessage(item(cmb1), CB_ADDSTRING, 0, LPARAM(f.name.c_str()));
    for (const char* s : kStyles) SendMessage(item(cmb2), CB_ADDSTRING, 0, LPARAM(s));
    for (const NamedColor& c : kColors) SendMessage(item(cmb4), CB_ADDSTRING, 0, LPARAM(c.name));
    effects = (cf->Flags & CF_EFFECTS) != 0;
    if (!effects)
      for (int id : {grp1, chx1, chx2, int(kStcColor), cmb4}) ShowWindow(item(id), SW_HIDE);
    if (!(cf->Flags & CF_SHOWHELP)) ShowWindow(item(pshHelp), SW_HIDE);
    color = cf->rgbColors;
    // Read whatever the flags say, so lpLogFont must not be null; run_font refuses a null one
    // before the dialog is created.
    const LOGFONT& lf = *cf->lpLogFont;
    if (cf->Flags & CF_INITTOLOGFONTSTRUCT) {
      for (size_t i = 0; i < faces.size(); ++i)
        if (ieq(faces[i].name, lf.lfFaceName)) face = int(i);
      // Builds an index into kStyles. A weight of 700 with italic set gives 1 + 2 = 3, "Bold
      // Italic"; FW_MEDIUM itself still counts as regular.
      int style = (lf.lfItalic ? 1 : 0) + (lf.lfWeight > FW_MEDIUM ? 2 : 0);
      SendMessage(item(cmb2), CB_SETCURSEL, WPARAM(style), 0);
      size = start_points(lf);
      if (effects) {
        CheckDlgButton(hdlg, chx1, lf.lfStrikeOut ? 1 : 0);
        CheckDlgButton(hdlg, chx2, lf.lfUnderline ? 1 : 0);
      }
    } else {
      SendMessage(item(cmb2), CB_SETCURSEL, 0, 0);
    }
    // The first face is a default only when the caller gave no starting font. A requested face
    // that is not installed leaves face at -1, and its name is shown in the edit box instead.
    if (face < 0 && !faces.empty() && !(cf->Flags & CF_INITTOLOGFONTSTRUCT)) face = 0;
    if (face >= 0) {
      // A raster face can't show every size, so the starting size is moved to one it has before
      // the size list is filled.
      SendMessage(item(cmb1), CB_SETCURSEL, WPARAM(face), 0);
      if (faces[size_t(face)].raster && size > 0) size = nearest_raster(size);
    } else if (cf->Flags & CF_INITTOLOGFONTSTRUCT) {
      SetWindowText(item(cmb1), lf.lfFaceName);
    }
    // Covers both a zero lfHeight and a caller that supplied no LOGFONT.
    if (size <= 0) size = 10;
    // Needs face and size settled, as it picks the list from one and the selection from the other.
    fill_sizes();
    for (int i = 0; i < 16; ++i)
      if (kColors[i].color == color) SendMessage(item(cmb4), CB_SETCURSEL, WPARAM(i), 0);
  }

  // The point size nearest the LOGFONT's height on this screen.
  int start_points(const LOGFONT& lf) const {
    // A negative lfHeight is a character height and converts directly: -13 at 96 dpi is 13 * 72 /
    // 96 = 9.75, rounded to 10. A positive one is a cell height that includes internal leading, so
    // the font has to be created and measured to find the leading to subtract. Zero means no size
    // was asked for, and init falls back to 10.
    int dpi = dpi_y();
    if (lf.lfHeight < 0) return int(std::lround(double(-lf.lfHeight) * 72.0 / dpi));
    if (lf.lfHeight == 0) return 0;
    HDC dc = GetDC(0);
    HFONT f = CreateFontIndirect(&lf);
    HGDIOBJ old = SelectObject(dc, f);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    // The font must be out of the DC before it can be deleted.
    SelectObject(dc, old);
    DeleteObject(f);
    ReleaseDC(0, dc);
    return int(std::lround(double(tm.tmHeight - tm.tmInternalLeading) * 72.0 / dpi));
  }

  // Requires face >= 0. Ties go to the size listed first: with 8, 10 and 12 available, 11 becomes
  // 10, because 12 is no closer. A face with no sizes leaves pt unchanged.
  int nearest_raster(int pt) const {
    const std::vector<int>& pts = faces[size_t(face)].points;
    int best = pts.empty() ? pt : pts[0];
    for (int p : pts)
      if (std::abs(p - pt) < std::abs(best - pt)) best = p;
    return best;
  }

  // Rebuilds the size list for the current face and shows the current size in it. Call it after
  // changing face or size from code; it also repaints the sample.
  void fill_sizes() {
    HWND sizes = item(cmb3);
    SendMessage(sizes, CB_RESETCONTENT, 0, 0);
    std::vector<int> pts;
    if (face >= 0 && faces[size_t(face)].raster) pts = faces[size_t(face)].points;
    else pts.assign(std::begin(kScalableSizes), std::end(kScalableSizes));
    // A size missing from the list, such as 13 for a scalable face, selects nothing and is written
    // into the edit box instead.
    int sel = -1;
    for (int p : pts) {
      int i = int(SendMessage(sizes, CB_ADDSTRING, 0, LPARAM(std::to_string(p).c_str())));
      if (p == size) sel = i;
    }
    if (sel >= 0) SendMessage(sizes, CB_SETCURSEL, WPARAM(sel), 0);
    else SetWindowText(sizes, std::to_string(size).c_str());
    redraw_sample();
  }

  // The cast to 16 bits turns CB_ERR into -1, so having no selection counts as Regular.
  int style() const {
    int s = int16_t(SendMessage(item(cmb2), CB_GETCURSEL, 0, 0));
    return s < 0 ? 0 : s;
  }

  // The size typed or chosen: 0 when it is not a number of points.
  int typed_size() const {
    // Trailing spaces are accepted but other trailing text is not: "12 " gives 12, while "12pt",
    // an empty box and "1000" all give 0.
    char buf[16] = {};
    GetWindowText(item(cmb3), buf, sizeof buf);
    char* end = nullptr;
    long v = std::strtol(buf, &end, 10);
    while (end && *end == ' ') ++end;
    if (!buf[0] || (end && *end) || v < 1 || v > 999) return 0;
    return int(v);
  }

  // Builds the LOGFONT from the members and the controls. Both the sample and ok() use it, so the
  // preview shows the same font that the caller receives.
  LOGFONT chosen() const {
    LOGFONT lf{};
    int dpi = dpi_y();
    // Negative, to ask for character height rather than cell height: 10 points at 96 dpi is 13.33
    // pixels, stored as -13. start_points turns that back into 10.
    lf.lfHeight = int16_t(-int(std::lround(double(size) * dpi / 72.0)));
    lf.lfWeight = int16_t((style() & 2) ? FW_BOLD : FW_NORMAL);
    lf.lfItalic = BYTE((style() & 1) ? 1 : 0);
    if (effects) {
      lf.lfStrikeOut = BYTE(IsDlgButtonChecked(hdlg, chx1) ? 1 : 0);
      lf.lfUnderline = BYTE(IsDlgButtonChecked(hdlg, chx2) ? 1 : 0);
    }
    lf.lfCharSet = ANSI_CHARSET;
    if (face >= 0) {
      lf.lfPitchAndFamily = faces[size_t(face)].pitch_family;
      copy_cut(lf.lfFaceName, LF_FACESIZE, faces[size_t(face)].name.c_str());
    }
    return lf;
  }

  // The stc5 control is created without WS_VISIBLE and serves only to mark where the sample goes.
  // Its corners are mapped from screen to client coordinates, which paint() and InvalidateRect
  // use.
  RECT sample_rect() const {
    RECT r{};
    GetWindowRect(item(stc5), &r);
    POINT a{r.left, r.top}, b{r.right, r.bottom};
    ScreenToClient(hdlg, &a);
    ScreenToClient(hdlg, &b);
    return RECT{a.x, a.y, b.x, b.y};
  }

  void redraw_sample() {
    RECT r = sample_rect();
    InvalidateRect(hdlg, &r, TRUE);
  }

  // The background is filled first, even with no face chosen, so that an earlier sample doesn't
  // remain.
  void paint(HDC dc) override {
    RECT r = sample_rect();
    fill_background(dc, r);
    if (face < 0) return;
    LOGFONT lf = chosen();
    HFONT f = CreateFontIndirect(&lf);
    HGDIOBJ old = SelectObject(dc, f);
    // The mask drops the high byte of the COLORREF, leaving plain red, green and blue. Without
    // CF_EFFECTS the sample is black whatever rgbColors held.
    SetTextColor(dc, effects ? (color & 0xFFFFFF) : 0);
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, "AaBbYyZz", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    SelectObject(dc, old);
    DeleteObject(f);
  }

  void box(const char* text) {
    MessageBox(hdlg, text, "Font", MB_OK | MB_ICONEXCLAMATION);
  }

  // Checks the text in the boxes again rather than relying on earlier notifications. A bad face or
  // size brings up a message, moves the focus to that box and leaves the dialog open with the
  // caller's structure untouched.
  void ok() {
    char buf[LF_FACESIZE + 16] = {};
    GetWindowText(item(cmb1), buf, sizeof buf);
    face = -1;
    for (size_t i = 0; i < faces.size(); ++i)
      if (ieq(faces[i].name, buf)) face = int(i);
    if (face < 0) {
      box("There is no font with that name.\nChoose a font from the list of fonts.");
      SetFocus(item(cmb1));
      return;
    }
    int s = typed_size();
    if (!s) {
      box("Size must be between 1 and 999 points.");
      SetFocus(item(cmb3));
      return;
    }
    // Stored before chosen() runs, because chosen() reads the size and face members.
    size = s;
    *cf->lpLogFont = chosen();
    // In tenths of a point; the upper limit of 999 points gives 9990, which fits in 16 bits.
    cf->iPointSize = int16_t(size * 10);
    if (effects) cf->rgbColors = color;
    cf->nFontType = SCREEN_FONTTYPE | ((style() & 2) ? BOLD_FONTTYPE : REGULAR_FONTTYPE) | ((style() & 1) ? ITALIC_FONTTYPE : 0);
    finish(true);
  }

  // Expects a valid index into faces. A raster face pulls the size to one it has; a scalable face
  // keeps the current size.
  void choose_face(int i) {
    face = i;
    if (faces[size_t(i)].raster) size = nearest_raster(size);
    fill_sizes();
  }

  void draw_color_item(const DRAWITEMSTRUCT* di) {
    // An owner-draw combo box with nothing selected sends item -1, which must not be used as an
    // index into kColors.
    if (int16_t(di->itemID) < 0 || di->itemID >= 16) return;
    HDC dc = di->hDC;
    RECT r = di->rcItem;
    bool sel = (di->itemState & ODS_SELECTED) != 0;
    HBRUSH bg = CreateSolidBrush(GetSysColor(sel ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    FillRect(dc, &r, bg);
    DeleteObject(bg);
    // The swatch is 22 pixels wide inside a 2-pixel margin; the name starts at 28, four pixels
    // past its right edge.
    RECT sw{int16_t(r.left + 2), int16_t(r.top + 2), int16_t(r.left + 24), int16_t(r.bottom - 2)};
    HBRUSH c = CreateSolidBrush(kColors[di->itemID].color);
    FillRect(dc, &sw, c);
    DeleteObject(c);
    FrameRect(dc, &sw, HBRUSH(GetStockObject(BLACK_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(sel ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT tr{int16_t(r.left + 28), r.top, r.right, r.bottom};
    DrawText(dc, kColors[di->itemID].name, -1, &tr, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }

  // Runs after frame_proc has offered the message to the hook and dealt with Cancel and Help, so
  // neither of those ids needs a case here.
  BOOL handle(UINT msg, WPARAM wp, LPARAM lp) override {
    switch (msg) {
      case WM_DRAWITEM:
        draw_color_item(reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
        return TRUE;
      case WM_COMMAND: {
        // In the Win16 packing the notification code is the high word of lp and wp holds just the
        // control id, so the switch can compare wp directly.
        WORD code = HIWORD(lp);
        switch (wp) {
          case IDOK:
            ok();
            return TRUE;
          case cmb1:
            if (code == CBN_SELCHANGE) {
              int i = int16_t(SendMessage(item(cmb1), CB_GETCURSEL, 0, 0));
              if (i >= 0 && i < int(faces.size())) choose_face(i);
            } else if (code == CBN_EDITCHANGE) {
              // A face typed in full is chosen as if picked from the list.
              char buf[LF_FACESIZE + 16] = {};
              GetWindowText(item(cmb1), buf, sizeof buf);
              // Skipping the face already chosen avoids rebuilding the size list when an edit
              // still names the same font.
              for (size_t i = 0; i < faces.size(); ++i)
                if (ieq(faces[i].name, buf) && int(i) != face) choose_face(int(i));
            }
            return TRUE;
          case cmb2:
            if (code == CBN_SELCHANGE) redraw_sample();
            return TRUE;
          case cmb3:
            if (code == CBN_SELCHANGE) {
              // The text is taken from the list because the edit part may not yet hold the new
              // choice when CBN_SELCHANGE arrives. With no selection buf stays empty, atoi gives 0
              // and the size is kept.
              int i = int16_t(SendMessage(item(cmb3), CB_GETCURSEL, 0, 0));
              char buf[16] = {};
              if (i >= 0) SendMessage(item(cmb3), CB_GETLBTEXT, WPARAM(i), LPARAM(buf));
              if (int v = std::atoi(buf); v > 0) size = v;
              redraw_sample();
            } else if (code == CBN_EDITCHANGE) {
              // Text that isn't a valid size keeps the previous size, so the sample stays drawn
              // while the box is being edited.
              if (int v = typed_size()) size = v;
              redraw_sample();
            }
            return TRUE;
          case cmb4:
            if (code == CBN_SELCHANGE) {
              int i = int16_t(SendMessage(item(cmb4), CB_GETCURSEL, 0, 0));
              if (i >= 0 && i < 16) color = kColors[i].color;
              redraw_sample();
            }
            return TRUE;
          case chx1:
          case chx2:
            redraw_sample();
            return TRUE;
        }
        return FALSE;
      }
    }
    return FALSE;
  }
};

// Lays out the dialog in dialog units. The cmb4 height of 100 runs past the 138-unit dialog
// because, for a drop-down combo box, it includes the opened list.
std::vector<BYTE> font_template() {
  const DWORD tab = WS_VISIBLE | WS_TABSTOP;
  // Shared by the three list boxes with an edit field on top. Leaving out CBS_SORT matters, since
  // list positions are used as indices into faces and kStyles.
  const DWORD simple = tab | WS_VSCROLL | CBS_SIMPLE | CBS_AUTOHSCROLL | CBS_DISABLENOSCROLL | CBS_HASSTRINGS;
  std::vector<TItem> items = {
      {6, 3, 90, 9, kStcFace, WS_VISIBLE, "STATIC", "&Font:"},
      {6, 13, 94, 54, cmb1, simple | WS_GROUP, "COMBOBOX", ""},
      {108, 3, 64, 9, kStcStyle, WS_VISIBLE, "STATIC", "Font St&yle:"},
      {108, 13, 64, 54, cmb2, simple | WS_GROUP, "COMBOBOX", ""},
      {179, 3, 32, 9, kStcSize, WS_VISIBLE, "STATIC", "&Size:"},
      {179, 13, 32, 54, cmb3, simple | WS_GROUP, "COMBOBOX", ""},
      {218, 6, 40, 14, IDOK, tab | WS_GROUP | BS_DEFPUSHBUTTON, "BUTTON", "OK"},
      {218, 23, 40, 14, IDCANCEL, tab | WS_GROUP | BS_PUSHBUTTON, "BUTTON", "Cancel"},
      {218, 40, 40, 14, pshHelp, tab | WS_GROUP | BS_PUSHBUTTON, "BUTTON", "&Help"},
      {6, 72, 84, 34, grp1, WS_VISIBLE | WS_GROUP | BS_GROUPBOX, "BUTTON", "Effects"},
      {10, 82, 49, 10, chx1, tab | BS_AUTOCHECKBOX, "BUTTON", "Stri&keout"},
      {10, 94, 51, 10, chx2, WS_VISIBLE | BS_AUTOCHECKBOX, "BUTTON", "&Underline"},
      {6, 110, 30, 9, kStcColor, WS_VISIBLE, "STATIC", "&Color:"},
      {6, 120, 84, 100, cmb4, tab | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
       "COMBOBOX", ""},
      {98, 72, 160, 49, grp2, WS_VISIBLE | WS_GROUP | BS_GROUPBOX, "BUTTON", "Sample"},
      {104, 81, 149, 37, stc5, SS_LEFT, "STATIC", ""},
  };
  return build_template(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 264, 138, "Font", items);
}

// Checks the call, then runs the dialog. The record is made first, so refused calls are logged
// too, and a queued error wins over the checks that follow.
BOOL run_font(CHOOSEFONT* cf) {
  DWORD e = 0;
  int rec = begin_call(W16_CD_FONT, cf ? cf->hwndOwner : HWND(0), cf ? cf->Flags : 0, &e);
  if (e) return fail_call(rec, e);
  if (!cf || cf->lStructSize != kCfSize) return fail_call(rec, CDERR_STRUCTSIZE);
  // Points into the records vector, so it is used at once, before another dialog call could add a
  // record and move the storage.
  W16CDRECORD* r = record_at(rec);
  if (cf->lpLogFont) r->font = *cf->lpLogFont;
  r->color = cf->rgbColors;
  if ((e = check_hook_and_owner(cf->Flags & CF_ENABLEHOOK, cf->lpfnHook, cf->hwndOwner))) return fail_call(rec, e);
  if (!cf->lpLogFont) return fail_call(rec, CDERR_INITIALIZATION);
  FontDialog d;
  d.cf = cf;
  d.bind(cf->hwndOwner, LPARAM(cf), rec, (cf->Flags & CF_ENABLEHOOK) ? cf->lpfnHook : nullptr);
  // The lambda runs only when a queued answer stands in for the user; in a live dialog ok() has
  // already filled in the structure. It writes the same fields, and returning 0 reports success.
  return finish_call(d, font_template(), Answer::Font, [cf](const Answer& a) {
    *cf->lpLogFont = a.font;
    cf->iPointSize = int16_t(a.point_size);
    if (cf->Flags & CF_EFFECTS) cf->rgbColors = a.color;
    cf->nFontType = SCREEN_FONTTYPE | (a.font.lfWeight > FW_MEDIUM ? BOLD_FONTTYPE : REGULAR_FONTTYPE) |
                    (a.font.lfItalic ? ITALIC_FONTTYPE : 0);
    return DWORD(0);
  });
}

}  // namespace
}  // namespace w16::cd

using namespace w16::cd;

extern "C" BOOL ChooseFont(CHOOSEFONT* lpcf) { return run_font(lpcf); }
