// The file open and save dialogs: File Name over the file list, Directories
// with the path and a folder list, the file types from the filter pairs, the
// drives, OK, Cancel, Help and Read Only.

#include <cctype>
#include <cstdio>
#include <cstring>

#include "commdlg_impl.h"

namespace w16::cd {

// Declared ahead because both FileDialog::ok and the queued answers in run_file write their
// results through it.
DWORD write_file_result(OPENFILENAME* ofn, const std::string& dir, const std::vector<std::string>& names);

namespace {

// The one lStructSize that run_file accepts.
constexpr DWORD kOfnSize = 72;
constexpr WORD kStcName = 0x0442, kStcDirs = 0x0443, kStcDrives = 0x0445;

// Flattens the zero-separated list for the record: "Text", "*.TXT" and the closing empty string
// become "Text|*.TXT".
std::string filter_text(LPCSTR f) {
  std::string s;
  if (!f) return s;
  for (const char* p = f; *p; p += std::strlen(p) + 1) {
    if (!s.empty()) s += '|';
    s += p;
  }
  return s;
}

std::vector<std::pair<std::string, std::string>> filter_pairs(LPCSTR f) {
  std::vector<std::pair<std::string, std::string>> v;
  if (!f) return v;
  const char* p = f;
  while (*p) {
    std::string desc = p;
    p += desc.size() + 1;
    std::string pat = p;
    v.push_back({desc, pat});
    // An empty pattern here is the end of the list. Stopping keeps `p` from stepping past the
    // closing zero; the description stays, with an empty pattern.
    if (!*p) break;
    p += pat.size() + 1;
  }
  return v;
}

// Empty pieces are dropped, so "A;;B" gives two.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> v;
  size_t i = 0;
  while (i <= s.size()) {
    size_t j = s.find(sep, i);
    if (j == std::string::npos) j = s.size();
    if (j > i) v.push_back(s.substr(i, j - i));
    i = j + 1;
  }
  return v;
}

bool has_wildcard(const std::string& s) { return s.find_first_of("*?") != std::string::npos; }

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A start name or typed text that no Win16 path can carry.
bool valid_text(const std::string& text) {
  // Wildcards pass here, since ok() takes them as a new pattern. "C:\DATA\*.TXT" is accepted; "A
  // B" fails for its blank and "AB:C" for its colon.
  std::string t = text;
  if (t.size() >= 2 && t[1] == ':') {
    if (!std::isalpha(static_cast<unsigned char>(t[0]))) return false;
    t = t.substr(2);
  }
  for (const std::string& part : split(t, '\\'))
    if (part != "." && part != ".." && !valid_name(part, true)) return false;
  return t.find('/') == std::string::npos;
}

// ---- pictures of the directory and drive lists
const char* const kClosedRows[] = {
    "................",
    "..kkkkk.........",
    ".kyyyyyk........",
    "kkkkkkkkkkkkk...",
    "kyyyyyyyyyyyk...",
    "kyyyyyyyyyyyk...",
    "kyyyyyyyyyyyk...",
    "kyyyyyyyyyyyk...",
    "kyyyyyyyyyyyk...",
    "kyyyyyyyyyyyk...",
    "kkkkkkkkkkkkk...",
};
const char* const kOpenRows[] = {
    "................",
    "..kkkkk.........",
    ".kwwwwwk........",
    "kwwkkkkkkkkkkk..",
    "kwkyyyyyyyyyyyk.",
    "kwkyyyyyyyyyyk..",
    "kkyyyyyyyyyyyk..",
    "kkyyyyyyyyyyk...",
    "kyyyyyyyyyyyk...",
    "kyyyyyyyyyyk....",
    "kkkkkkkkkkkk....",
};
const char* const kDriveRows[] = {
    "................",
    "................",
    "..kkkkkkkkkkkk..",
    ".kwwwwwwwwwwwgk.",
    "kwwwwwwwwwwwgkk.",
    "kkkkkkkkkkkkkgk.",
    "kggggggggggggkk.",
    "kgggggggggGGgk..",
    "kkkkkkkkkkkkkk..",
    "................",
    "................",
};
// The sizes must agree with the row tables, 11 strings of 16 characters each, as draw_art is given
// no other bounds.
const Art kClosed{16, 11, kClosedRows}, kOpen{16, 11, kOpenRows}, kDrive{16, 11, kDriveRows};
// A COLORREF holds red in its lowest byte, so 0x00FFFF is yellow.
const std::vector<ArtColor> kArtColors = {
    {'k', 0x000000}, {'y', 0x00FFFF}, {'w', 0xFFFFFF}, {'g', 0xC0C0C0}, {'G', 0x00FF00}};

// `dir` and `pattern` decide what the lists show, and fill() rebuilds the lists from them. The
// controls lead to change_dir, to a new pattern or to ok(), which writes into `ofn` and ends the
// dialog. run_file must set `ofn` and `save` before the dialog is made.
struct FileDialog : Dialog {
  OPENFILENAME* ofn = nullptr;
  bool save = false;
  Path dir;
  std::string pattern = "*.*";
  std::string start_name;  // the edit's start text when it is not a pattern
  // A list index below this is a folder on the current path; from here on the items are
  // subfolders.
  int path_items = 0;      // the open folders at the top of the directory list

  HWND item(int id) const { return GetDlgItem(hdlg, id); }
  bool multi() const { return (ofn->Flags & OFN_ALLOWMULTISELECT) != 0; }
  // Also the title of the message boxes, and called by run_file before any window exists.
  std::string caption() const { return ofn->lpstrTitle && *ofn->lpstrTitle ? ofn->lpstrTitle : save ? "Save As" : "Open"; }

  void init() override {
    HWND types = item(cmb1);
    auto pairs = filter_pairs(ofn->lpstrFilter);
    for (auto& p : pairs) SendMessage(types, CB_ADDSTRING, 0, LPARAM(p.first.c_str()));
    if (!pairs.empty()) {
      // nFilterIndex counts from 1. Zero, or a number past the last pair, selects the first pair:
      // 3 with two pairs gives index 0.
      size_t index = ofn->nFilterIndex ? ofn->nFilterIndex - 1 : 0;
      if (index >= pairs.size()) index = 0;
      SendMessage(types, CB_SETCURSEL, WPARAM(index), 0);
      pattern = pairs[index].second;
    }
    // Added in the order of drives(), so that an index of the box is also an index of that list.
    for (char letter : drives()) {
      char text[4] = {char(std::tolower(static_cast<unsigned char>(letter))), ':', 0, 0};
      SendMessage(item(cmb2), CB_ADDSTRING, 0, LPARAM(text));
    }
    // The template holds Help and Read Only in all cases; they are hidden here when not wanted.
    if (!(ofn->Flags & OFN_SHOWHELP)) ShowWindow(item(pshHelp), SW_HIDE);
    if (ofn->Flags & OFN_HIDEREADONLY) ShowWindow(item(chx1), SW_HIDE);
    // Set even when the box is hidden, because ok() reads the flag back from it.
    CheckDlgButton(hdlg, chx1, (ofn->Flags & OFN_READONLY) ? 1 : 0);
    SendMessage(item(edt1), EM_LIMITTEXT, 127, 0);
    // The start directory and pattern: lpstrInitialDir, then a path in lpstrFile.
    dir = current_dir();
    Path p;
    // A start directory that does not resolve is passed over without an error, and the current one
    // stays.
    if (ofn->lpstrInitialDir && *ofn->lpstrInitialDir && resolve(dir, ofn->lpstrInitialDir, &p) == Kind::Dir) dir = p;
    // The caller's buffer may lack a final zero, so the read stops at nMaxFile. run_file has
    // already refused a null lpstrFile.
    std::string start(ofn->lpstrFile, strnlen(ofn->lpstrFile, ofn->nMaxFile));
    start = trim(start);
    if (!start.empty()) {
      // "C:\DATA\*.TXT" splits into "C:\DATA\" and "*.TXT"; "D:A.TXT" splits after the colon.
      size_t cut = start.find_last_of("\\:");
      std::string head = cut == std::string::npos ? "" : start.substr(0, cut + 1);
      std::string name = cut == std::string::npos ? start : start.substr(cut + 1);
      // Relative to lpstrInitialDir when that was taken. If the folder does not exist, the name
      // part is still used.
      if (!head.empty() && resolve(dir, head, &p) == Kind::Dir) dir = p;
      // A start pattern replaces the one from the filter.
      if (has_wildcard(name)) pattern = name;
      else start_name = name;
    }
    if (W16CDRECORD* r = record_at(record)) copy_cut(r->start_dir, sizeof r->start_dir, dir.win16().c_str());
    SetWindowText(item(edt1), start_name.empty() ? pattern.c_str() : start_name.c_str());
    fill();
  }

  // Lists the directory: the path in stc1, the folders, the files of the pattern.
  // The directory as the path label shows it: parts after the drive give way
  // to "..." until it fits.
  std::string shown_path() const {
    std::string full = lower(dir.win16());
    HWND label = item(stc1);
    RECT r{};
    GetClientRect(label, &r);
    HDC dc = GetDC(label);
    // The text must be measured in the dialog's font, not in the default font of a fresh DC.
    HGDIOBJ old = SelectObject(dc, HFONT(SendMessage(hdlg, WM_GETFONT, 0, 0)));
    auto fits = [&](const std::string& t) {
      SIZE ext{};
      GetTextExtentPoint(dc, t.c_str(), int(t.size()), &ext);
      return ext.cx <= r.right;
    };
    std::string shown = full;
    // Drops one more leading part per round: "c:\one\two\three" becomes "c:\...\two\three", then
    // "c:\...\three". The last part stays even when it is too wide.
    for (size_t first = 1; !fits(shown) && first < dir.parts.size(); ++first) {
      shown = lower(std::string(1, dir.drive)) + ":\\...";
      for (size_t i = first; i < dir.parts.size(); ++i) shown += "\\" + lower(dir.parts[i]);
    }
    // The old font goes back before the DC is released, as the dialog's font must not stay
    // selected in it.
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    return shown;
  }

  void fill() {
    SetWindowText(item(stc1), shown_path().c_str());
    HWND files = item(lst1), dirs = item(lst2);
    // Redrawing is off while the lists are rebuilt, to avoid a repaint per item; the
    // InvalidateRect calls below then paint them once.
    SendMessage(files, WM_SETREDRAW, FALSE, 0);
    SendMessage(dirs, WM_SETREDRAW, FALSE, 0);
    SendMessage(files, LB_RESETCONTENT, 0, 0);
    SendMessage(dirs, LB_RESETCONTENT, 0, 0);
    std::string root = std::string(1, char(std::tolower(static_cast<unsigned char>(dir.drive)))) + ":\\";
    // The root comes first, then one item per part, so an item's index is its depth. For
    // C:\DATA\SUB the items 0 to 2 are the path and path_items is 3. open_dir_item and draw_item
    // rely on this.
    SendMessage(dirs, LB_ADDSTRING, 0, LPARAM(root.c_str()));
    for (const std::string& part : dir.parts) SendMessage(dirs, LB_ADDSTRING, 0, LPARAM(part.c_str()));
    path_items = int(dir.parts.size()) + 1;
    std::vector<std::string> pats = split(pattern, ';');
    // Allows blanks after the separator, as in "*.TXT; *.DOC".
    for (std::string& s : pats) s = trim(s);
    for (const Entry& e : list_dir(dir)) {
      if (e.dir) {
        SendMessage(dirs, LB_ADDSTRING, 0, LPARAM(e.name.c_str()));
        continue;
      }
      for (const std::string& pat : pats)
        if (match_pattern(e.name, pat)) {
          SendMessage(files, LB_ADDSTRING, 0, LPARAM(e.name.c_str()));
          // A file that fits several patterns is listed once.
          break;
        }
    }
    SendMessage(dirs, LB_SETCURSEL, WPARAM(path_items - 1), 0);
    SendMessage(files, WM_SETREDRAW, TRUE, 0);
    SendMessage(dirs, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(files, nullptr, TRUE);
    InvalidateRect(dirs, nullptr, TRUE);
    int drive_index = 0;
    for (char letter : drives()) {
      if (letter == dir.drive) break;
      ++drive_index;
    }
    SendMessage(item(cmb2), CB_SETCURSEL, WPARAM(drive_index), 0);
  }

  // File Name shows `text`, selected, as after a new listing.
  void set_name(const std::string& text) {
    SetWindowText(item(edt1), text.c_str());
    // Win16 packs start and end into lParam; the large end reaches past the text and so selects
    // all of it.
    SendMessage(item(edt1), EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
  }

  // Browsing moves the platform's current directory at once, not just at OK. `dir` must be set
  // before fill() reads it.
  void change_dir(const Path& p) {
    dir = p;
    set_current(p);
    fill();
  }

  void box(const std::string& text, UINT style = MB_OK | MB_ICONEXCLAMATION) {
    MessageBox(hdlg, text.c_str(), caption().c_str(), style);
  }

  // OK: a pattern or a directory lists again; a file ends the dialog.
  void ok() {
    // The cases are tried in order: several names, a pattern, a directory, then a single file. A
    // refusal returns with the dialog still open, so the user can correct the text.
    char buf[256] = {};
    GetWindowText(item(edt1), buf, sizeof buf);
    std::string text = trim(buf);
    if (text.empty()) return;
    std::vector<std::string> names;
    // A blank separates names only in a multiple selection; elsewhere valid_text refuses it. These
    // names may hold no path or wildcard, so they all belong to `dir`.
    if (multi() && text.find(' ') != std::string::npos) {
      names = split(text, ' ');
      for (const std::string& n : names)
        if (!valid_name(n, false)) {
          box(n + "\nThis filename is not valid.");
          return;
        }
    }
    if (names.empty() && !valid_text(text)) {
      box(text + "\nThis filename is not valid.");
      return;
    }
    if (names.empty() && has_wildcard(text)) {
      size_t cut = text.find_last_of("\\:");
      std::string head = cut == std::string::npos ? "" : text.substr(0, cut + 1);
      std::string name = cut == std::string::npos ? text : text.substr(cut + 1);
      // Stays `dir` when the pattern has no folder part. "SUB\*.DOC" lists SUB with the new
      // pattern.
      Path p = dir;
      if (!head.empty() && resolve(dir, head, &p) != Kind::Dir) {
        box(text + "\nPath does not exist.\nPlease verify the correct path was given.");
        return;
      }
      // Must come before change_dir, whose fill() filters by it.
      pattern = name;
      set_name(pattern);
      change_dir(p);
      return;
    }
    Path target = dir;
    if (names.empty()) {
      Path p;
      size_t missing_at = 0;
      Kind k = resolve(dir, text, &p, &missing_at);
      // A typed directory is opened with the pattern unchanged.
      if (k == Kind::Dir) {
        set_name(pattern);
        change_dir(p);
        return;
      }
      // A name typed without an extension takes the default one.
      size_t last = text.find_last_of("\\:");
      std::string typed_name = last == std::string::npos ? text : text.substr(last + 1);
      // The text as typed is tried first, so an existing README is taken before README.TXT is
      // thought of.
      if (k == Kind::Missing && ofn->lpstrDefExt && *ofn->lpstrDefExt && !typed_name.empty() &&
          typed_name.find('.') == std::string::npos) {
        // At most three characters are added: "html" gives ".htm".
        text += "." + std::string(ofn->lpstrDefExt).substr(0, 3);
        k = resolve(dir, text, &p, &missing_at);
      }
      // The drive is cut off because `missing_at` counts the parts after it; the two must line up.
      std::vector<std::string> typed = split(text.size() >= 2 && text[1] == ':' ? text.substr(2) : text, '\\');
      if (k == Kind::Missing) {
        // True when just the last part is missing. For "DATA\A.TXT" with DATA present, missing_at
        // is 1 and 1 + 1 >= 2 holds; with DATA missing it is 0 and the test fails. A backslash at
        // the end asks for a folder, not a file.
        bool parent_exists = !typed.empty() && missing_at + 1 >= typed.size() && text.back() != '\\';
        // A drive that is not mapped holds no path at all.
        bool no_drive = text.size() >= 2 && text[1] == ':' && !drive_mapped(text[0]);
        if (no_drive || (!parent_exists && (ofn->Flags & OFN_PATHMUSTEXIST))) {
          box(text + "\nPath does not exist.\nPlease verify the correct path was given.");
          return;
        }
        if (parent_exists && (ofn->Flags & OFN_FILEMUSTEXIST)) {
          box(text + "\nFile not found.\nPlease verify the correct filename was given.");
          return;
        }
        // `p` ends before the first missing part. Without OFN_PATHMUSTEXIST the missing folders
        // are carried over as typed, so "NEW\A.TXT" gives the folder NEW and the name A.TXT.
        for (size_t i = missing_at; i + 1 < typed.size(); ++i) p.parts.push_back(typed[i]);
        target = p;
        names.push_back(typed.empty() ? text : typed.back());
      } else {
        // Takes the spelling on disk instead of the typed one.
        names.push_back(p.parts.back());
        p.parts.pop_back();
        target = p;
      }
      // Any answer but Yes goes back to the open dialog with nothing written.
      if (save && k == Kind::File && (ofn->Flags & OFN_OVERWRITEPROMPT)) {
        std::string full = target.win16();
        if (full.back() != '\\') full += '\\';
        if (MessageBox(hdlg, (full + names[0] + " already exists.\nDo you want to replace it?").c_str(),
                       caption().c_str(), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
          return;
      }
    } else {
      for (std::string& n : names) {
        Path p;
        Kind k = resolve(dir, n, &p);
        // A name that exists takes its spelling on disk; a missing one stays as typed unless
        // OFN_FILEMUSTEXIST refuses it.
        if (k == Kind::File) n = p.parts.back();
        else if (ofn->Flags & OFN_FILEMUSTEXIST) {
          box(n + "\nFile not found.\nPlease verify the correct filename was given.");
          return;
        }
      }
    }
    // The checks are over and results are written from here on. Both flags report back to the
    // caller, so old values are cleared first.
    ofn->Flags &= ~DWORD(OFN_READONLY | OFN_EXTENSIONDIFFERENT);
    if (IsDlgButtonChecked(hdlg, chx1)) ofn->Flags |= OFN_READONLY;
    if (ofn->lpstrDefExt && *ofn->lpstrDefExt) {
      // Judged by the first name alone and without case. A name with no dot has the extension "",
      // which counts as different.
      size_t dot = names[0].rfind('.');
      std::string ext = dot == std::string::npos ? "" : names[0].substr(dot + 1);
      if (!ieq(ext, ofn->lpstrDefExt)) ofn->Flags |= OFN_EXTENSIONDIFFERENT;
    }
    std::string d = target.win16();
    // A buffer that is too small ends the dialog too, as not OK and with the error set; the
    // current directory then stays as it is.
    DWORD e = write_file_result(ofn, d, names);
    set_error(e);
    if (!e && drive_mapped(target.drive)) {
      Path check;
      if (resolve(target, "", &check) == Kind::Dir) set_current(target);
    }
    finish(e == 0);
  }

  void selection_to_edit() {
    HWND files = item(lst1);
    std::string text;
    if (multi()) {
      int n = int(SendMessage(files, LB_GETSELCOUNT, 0, 0));
      std::vector<int> sel(size_t(n > 0 ? n : 0));
      if (n > 0) SendMessage(files, LB_GETSELITEMS, WPARAM(n), LPARAM(sel.data()));
      for (int i : sel) {
        char buf[256] = {};
        SendMessage(files, LB_GETTEXT, WPARAM(i), LPARAM(buf));
        // The blank is what ok() splits at. It cannot occur inside a listed name, since list_dir
        // leaves such names out.
        if (!text.empty()) text += ' ';
        text += buf;
      }
    } else {
      // The answer is a 16-bit number, and the cast turns 0xFFFF, for no selection, into -1.
      int i = int16_t(SendMessage(files, LB_GETCURSEL, 0, 0));
      if (i < 0) return;
      char buf[256] = {};
      SendMessage(files, LB_GETTEXT, WPARAM(i), LPARAM(buf));
      text = buf;
    }
    // With nothing selected the edit keeps its text.
    if (!text.empty()) SetWindowText(item(edt1), text.c_str());
  }

  void open_dir_item(int i) {
    if (i < 0) return;
    Path p = dir;
    if (i < path_items) {
      // Keeps the first `i` parts: on C:\DATA\SUB item 0 goes to the root and item 1 to C:\DATA.
      p.parts.resize(size_t(i));
    } else {
      char buf[256] = {};
      SendMessage(item(lst2), LB_GETTEXT, WPARAM(i), LPARAM(buf));
      Path q;
      // The folder may have gone since it was listed; then nothing happens.
      if (resolve(dir, buf, &q) != Kind::Dir) return;
      p = q;
    }
    change_dir(p);
  }

  // Draws both the directory list and the drive box, the two owner-drawn controls. An itemID of -1
  // means there is no item to draw.
  void draw_item(const DRAWITEMSTRUCT* di) {
    if (int16_t(di->itemID) < 0) return;
    HDC dc = di->hDC;
    RECT r = di->rcItem;
    char buf[256] = {};
    bool dirs = di->CtlID == lst2;
    SendMessage(di->hwndItem, dirs ? LB_GETTEXT : CB_GETLBTEXT, WPARAM(di->itemID), LPARAM(buf));
    int x = r.left + 2;
    const Art* art = &kDrive;
    if (dirs) {
      // Each open folder is indented 8 pixels more than its parent, and the subfolders share the
      // next step. With path_items 3 the path stands at 0, 8 and 16, the subfolders at 24.
      int level = int(di->itemID) < path_items ? int(di->itemID) : path_items;
      x += level * 8;
      art = int(di->itemID) < path_items ? &kOpen : &kClosed;
    }
    // This brush is not deleted here, unlike the highlight brush made below.
    HBRUSH bg = ctl_brush(dc, di->hwndItem, CTLCOLOR_LISTBOX);
    FillRect(dc, &r, bg ? bg : HBRUSH(GetStockObject(WHITE_BRUSH)));
    draw_art(dc, x, r.top + (r.bottom - r.top - art->h) / 2, *art, kArtColors);
    x += art->w + 3;
    SIZE ext{};
    GetTextExtentPoint(dc, buf, int(std::strlen(buf)), &ext);
    // Covers the text with one pixel on either side, so the highlight leaves the picture alone.
    // The casts fit the 16-bit fields of a Win16 RECT.
    RECT tr{int16_t(x - 1), r.top, int16_t(x + ext.cx + 1), r.bottom};
    bool selected = (di->itemState & ODS_SELECTED) != 0;
    if (selected) {
      HBRUSH hb = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
      FillRect(dc, &tr, hb);
      DeleteObject(hb);
      SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    }
    // Without this the text would paint its own background over the fill.
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, x, r.top + (r.bottom - r.top - ext.cy) / 2, buf, int(std::strlen(buf)));
    if (di->itemState & ODS_FOCUS) DrawFocusRect(dc, &tr);
  }

  BOOL handle(UINT msg, WPARAM wp, LPARAM lp) override {
    switch (msg) {
      case WM_DRAWITEM:
        draw_item(reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
        return TRUE;
      case WM_COMMAND: {
        WORD code = HIWORD(lp);
        switch (wp) {
          case IDOK: {
            // Enter arrives as IDOK. With the focus in the directory list it opens the selected
            // folder instead of accepting the file name.
            HWND f = GetFocus();
            if (f == item(lst2)) open_dir_item(int16_t(SendMessage(f, LB_GETCURSEL, 0, 0)));
            else ok();
            return TRUE;
          }
          case lst1:
            if (code == LBN_SELCHANGE) selection_to_edit();
            if (code == LBN_DBLCLK) {
              // Puts the clicked name into the edit first, because ok() reads it from there.
              selection_to_edit();
              ok();
            }
            return TRUE;
          case lst2:
            if (code == LBN_DBLCLK) open_dir_item(int16_t(SendMessage(item(lst2), LB_GETCURSEL, 0, 0)));
            return TRUE;
          case cmb1:
            if (code == CBN_SELCHANGE) {
              auto pairs = filter_pairs(ofn->lpstrFilter);
              size_t i = size_t(int16_t(SendMessage(item(cmb1), CB_GETCURSEL, 0, 0)));
              // No selection is -1, which becomes a huge size_t and fails this test.
              if (i < pairs.size()) {
                pattern = pairs[i].second;
                // Counted from 1 and written at once, so the caller sees the change even when the
                // dialog is cancelled later.
                ofn->nFilterIndex = DWORD(i + 1);
                set_name(pattern);
                fill();
              }
            }
            return TRUE;
          case cmb2:
            if (code == CBN_SELCHANGE) {
              size_t i = size_t(int16_t(SendMessage(item(cmb2), CB_GETCURSEL, 0, 0)));
              std::vector<char> letters = drives();
              if (i < letters.size() && letters[i] != dir.drive) {
                Path p;
                // The letter with a colon and no path leads to the directory remembered for that
                // drive.
                if (resolve(dir, std::string(1, letters[i]) + ":", &p) == Kind::Dir) change_dir(p);
              }
            }
            return TRUE;
        }
        return FALSE;
      }
    }
    return FALSE;
  }
};

std::vector<BYTE> file_template(bool save, const std::string& caption, bool multi) {
  const DWORD tab = WS_VISIBLE | WS_TABSTOP;
  const DWORD list = tab | WS_VSCROLL | WS_BORDER | LBS_NOTIFY | LBS_DISABLENOSCROLL | LBS_NOINTEGRALHEIGHT;
  // The order counts: Tab follows it, and the & letter of a label leads to the next control that
  // can take the focus. The path label has SS_NOPREFIX so that an & in a folder name shows as it
  // is. Extended selection is set just for `multi`, matching the messages selection_to_edit sends.
  std::vector<TItem> items = {
      {6, 6, 76, 9, kStcName, WS_VISIBLE, "STATIC", "File &Name:"},
      {6, 16, 90, 12, edt1, tab | WS_BORDER | ES_AUTOHSCROLL, "EDIT", ""},
      {6, 32, 90, 68, lst1, list | (multi ? DWORD(LBS_EXTENDEDSEL) : 0u), "LISTBOX", ""},
      {110, 6, 92, 9, kStcDirs, WS_VISIBLE, "STATIC", "&Directories:"},
      {110, 18, 92, 9, stc1, WS_VISIBLE | SS_NOPREFIX, "STATIC", ""},
      {110, 32, 92, 68, lst2, list | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, "LISTBOX", ""},
      {6, 104, 90, 9, stc2, WS_VISIBLE, "STATIC", save ? "Save File as &Type:" : "List Files of &Type:"},
      {6, 114, 90, 48, cmb1, tab | WS_VSCROLL | CBS_DROPDOWNLIST, "COMBOBOX", ""},
      {110, 104, 92, 9, kStcDrives, WS_VISIBLE, "STATIC", "Dri&ves:"},
      {110, 114, 92, 68, cmb2, tab | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, "COMBOBOX", ""},
      {208, 6, 50, 14, IDOK, tab | WS_GROUP | BS_DEFPUSHBUTTON, "BUTTON", "OK"},
      {208, 24, 50, 14, IDCANCEL, tab | WS_GROUP | BS_PUSHBUTTON, "BUTTON", "Cancel"},
      {208, 46, 50, 14, pshHelp, tab | WS_GROUP | BS_PUSHBUTTON, "BUTTON", "&Help"},
      {208, 68, 50, 12, chx1, tab | WS_GROUP | BS_AUTOCHECKBOX, "BUTTON", "&Read Only"},
  };
  return build_template(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 264, 134, caption, items);
}

// Splits an answer of the switch: "C:\\DIR\\NAME" or "C:\\DIR NAME NAME...".
void split_answer(const std::string& path, std::string* dir, std::vector<std::string>* names) {
  // A blank means the first piece is the directory: "C:\DIR A.TXT B.TXT" gives C:\DIR and two
  // names.
  size_t blank = path.find(' ');
  if (blank != std::string::npos) {
    *dir = path.substr(0, blank);
    *names = split(path.substr(blank + 1), ' ');
    return;
  }
  size_t slash = path.rfind('\\');
  if (slash == std::string::npos) {
    *dir = "";
    // A bare name leaves the directory empty, and run_file then puts in the current one.
    names->push_back(path);
    return;
  }
  *dir = path.substr(0, slash);
  // "C:\A.TXT" leaves "C:", which needs its backslash back to mean the root.
  if (dir->size() == 2 && (*dir)[1] == ':') *dir += '\\';
  names->push_back(path.substr(slash + 1));
}

// The call is recorded before the structure is checked, so refused calls leave a record too. The
// record is then filled from the input, before the later checks can fail and before the dialog
// changes anything in `ofn`.
BOOL run_file(OPENFILENAME* ofn, bool save) {
  DWORD e = 0;
  int rec = begin_call(save ? W16_CD_SAVE : W16_CD_OPEN, ofn ? ofn->hwndOwner : HWND(0), ofn ? ofn->Flags : 0, &e);
  // An injected error ends the call before `ofn` is looked at.
  if (e) return fail_call(rec, e);
  if (!ofn || ofn->lStructSize != kOfnSize) return fail_call(rec, CDERR_STRUCTSIZE);
  W16CDRECORD* r = record_at(rec);
  copy_cut(r->title, sizeof r->title, ofn->lpstrTitle);
  copy_cut(r->filter, sizeof r->filter, filter_text(ofn->lpstrFilter).c_str());
  r->filter_index = ofn->nFilterIndex;
  copy_cut(r->initial_dir, sizeof r->initial_dir, ofn->lpstrInitialDir);
  std::string start;
  if (ofn->lpstrFile && ofn->nMaxFile) start.assign(ofn->lpstrFile, strnlen(ofn->lpstrFile, ofn->nMaxFile));
  copy_cut(r->file, sizeof r->file, start.c_str());
  r->max_file = ofn->nMaxFile;
  r->max_file_title = ofn->nMaxFileTitle;
  if ((e = check_hook_and_owner(ofn->Flags & OFN_ENABLEHOOK, ofn->lpfnHook, ofn->hwndOwner))) return fail_call(rec, e);
  // Must come before the dialog is made, as FileDialog::init reads lpstrFile without a test.
  if (!ofn->lpstrFile || !ofn->nMaxFile) return fail_call(rec, CDERR_INITIALIZATION);
  if (!trim(start).empty() && !valid_text(trim(start))) return fail_call(rec, FNERR_INVALIDFILENAME);
  if (drives().empty()) return fail_call(rec, CDERR_INITIALIZATION);
  FileDialog d;
  d.ofn = ofn;
  d.save = save;
  // Without OFN_ENABLEHOOK a given lpfnHook is not used.
  d.bind(ofn->hwndOwner, LPARAM(ofn), rec, (ofn->Flags & OFN_ENABLEHOOK) ? ofn->lpfnHook : nullptr);
  // A queued answer does not pass through ok(): its name is not checked against the disk or the
  // flags, and the default extension is not added.
  return finish_call(d, file_template(save, d.caption(), d.multi()), Answer::File, [ofn](const Answer& a) {
    std::string dir;
    std::vector<std::string> names;
    split_answer(a.path, &dir, &names);
    if (dir.empty()) dir = current_dir().win16();
    DWORD err = write_file_result(ofn, dir, names);
    if (!err) ofn->Flags &= ~DWORD(OFN_READONLY);
    return err;
  });
}

}  // namespace

// Writes the outputs of a chosen file: lpstrFile (the full path, or for
// several names the directory, a blank and the names), lpstrFileTitle, the
// offsets. Answers 0 or the extended error.
DWORD write_file_result(OPENFILENAME* ofn, const std::string& dir, const std::vector<std::string>& names) {
  if (names.empty()) return FNERR_INVALIDFILENAME;
  std::string full;
  size_t offset;
  if (names.size() == 1) {
    // C:\DATA and A.TXT give "C:\DATA\A.TXT" with the name at offset 8.
    full = dir;
    if (full.empty() || full.back() != '\\') full += '\\';
    offset = full.size();
    full += names[0];
  } else {
    full = dir;
    // Here a blank follows the directory, so the first name of "C:\DATA A.TXT B.TXT" is also at
    // offset 8.
    offset = full.size() + 1;
    for (const std::string& n : names) full += ' ' + n;
  }
  // The extra character is the final zero. On this failure the title and the offsets keep their
  // old values.
  if (full.size() + 1 > ofn->nMaxFile) {
    // The size needed goes into the buffer's first two bytes, when it has them.
    if (ofn->nMaxFile >= 2) {
      WORD need = WORD(full.size() + 1);
      std::memcpy(ofn->lpstrFile, &need, 2);
    }
    return FNERR_BUFFERTOOSMALL;
  }
  std::memcpy(ofn->lpstrFile, full.c_str(), full.size() + 1);
  const std::string& first = names[0];
  size_t dot = first.rfind('.');
  ofn->nFileOffset = UINT(offset);
  // Points just after the last dot of the first name: 10 for A.TXT at offset 8. Without a dot it
  // points just past the name, so a single README at 8 gives 14, the final zero.
  ofn->nFileExtension = UINT(dot == std::string::npos ? offset + first.size() : offset + dot + 1);
  // A title too long for its buffer is cut and does not fail the call.
  if (ofn->lpstrFileTitle && ofn->nMaxFileTitle) copy_cut(ofn->lpstrFileTitle, ofn->nMaxFileTitle, first.c_str());
  return 0;
}

}  // namespace w16::cd

using namespace w16::cd;

extern "C" {

// Open and save differ in the record kind, the default title, the label of the type list and the
// overwrite question.
BOOL GetOpenFileName(OPENFILENAME* lpofn) { return run_file(lpofn, false); }
BOOL GetSaveFileName(OPENFILENAME* lpofn) { return run_file(lpofn, true); }

}  // extern "C"
