// vbxrun's commands for the common dialogs: the drive map, answers queued for
// the next dialogs, a screenshot of the next dialog that runs, and the record
// of the dialogs asked for.

#include "dialogs.h"

#include <win16.h>
#include <win16/ext_commdlg.h>
#include <win16/ext_display.h>

#include <cstdlib>
#include <cstring>

namespace vbxrun {
namespace {

struct Shot {
  std::string file;
  bool ok = false;
  bool written = false;
};
// One shared request: the png command fills it, and take_shot reads it later because the callback
// is registered with a null context.
Shot& shot() {
  static Shot s;
  return s;
}

// Idle callback for the png command. The picture is taken first, since the button message that
// follows ends the dialog. That message imitates a click on OK or Cancel in the 16-bit layout: the
// id in wParam, the button's handle in the low word of lParam and BN_CLICKED in the high word.
void take_shot(HWND dialog, void*) {
  Shot& s = shot();
  s.written = w16_screenshot_window(dialog, s.file.c_str()) != FALSE;
  int id = s.ok ? IDOK : IDCANCEL;
  SendMessage(dialog, WM_COMMAND, WPARAM(id), MAKELPARAM(GetDlgItem(dialog, id), BN_CLICKED));
}

// Accepts text only if strtoll consumes all of it. Base 0 lets the prefix choose the radix: 16 and
// 0x10 both give 16, while 010 gives 8. *v may be overwritten even when the result is false.
bool number(const std::string& s, long long* v) {
  if (s.empty()) return false;
  char* end = nullptr;
  *v = std::strtoll(s.c_str(), &end, 0);
  return end && !*end;
}

const char* kind_name(int kind) {
  switch (kind) {
    case W16_CD_OPEN: return "open";
    case W16_CD_SAVE: return "save";
    case W16_CD_FONT: return "font";
    case W16_CD_COLOR: return "color";
    default: return "?";
  }
}

// Writes one line per record: the common fields, then those belonging to its kind, then the window
// position and outcome. A record that is neither ok nor carries an error code counts as cancelled.
void print_record(FILE* out, const W16CDRECORD& r) {
  std::fprintf(out, "dialog %s flags=0x%08X", kind_name(r.kind), unsigned(r.flags));
  if (r.kind == W16_CD_OPEN || r.kind == W16_CD_SAVE)
    std::fprintf(out, " title=\"%s\" filter=\"%s\" index=%u dir=\"%s\" file=\"%s\" max=%u,%u start=\"%s\"", r.title,
                 r.filter, unsigned(r.filter_index), r.initial_dir, r.file, unsigned(r.max_file),
                 unsigned(r.max_file_title), r.start_dir);
  if (r.kind == W16_CD_FONT)
    std::fprintf(out, " face=\"%s\" height=%d weight=%d italic=%d underline=%d strikeout=%d color=0x%08X",
                 r.font.lfFaceName, r.font.lfHeight, r.font.lfWeight, r.font.lfItalic, r.font.lfUnderline,
                 r.font.lfStrikeOut, unsigned(r.color));
  if (r.kind == W16_CD_COLOR) {
    std::fprintf(out, " color=0x%08X custom=", unsigned(r.color));
    for (int i = 0; i < 16; ++i) std::fprintf(out, "%s0x%06X", i ? "," : "", unsigned(r.custom[i]));
    std::fprintf(out, " full=%d", r.full_open ? 1 : 0);
  }
  std::fprintf(out, " at=%d,%d,%d,%d help=%d -> %s", r.window.left, r.window.top, r.window.right, r.window.bottom,
               r.help_shown ? 1 : 0, r.ok ? "ok" : r.error ? "error" : "cancel");
  if (r.error) std::fprintf(out, " 0x%04X", unsigned(r.error));
  std::fprintf(out, "\n");
}

// Runs one dialog owned by `owner` with plain settings and prints what it answered.
bool run_dialog(const std::string& kind, HWND owner, FILE* out) {
  // The result is false only for an unknown kind, before anything is printed. A cancelled or
  // failed dialog still returns true and shows up in the printed result, with error 0x0000 meaning
  // the user cancelled.
  if (kind == "open" || kind == "save") {
    char file[80] = "*.*", title[14] = "";
    OPENFILENAME o{};
    o.lStructSize = 72;
    o.hwndOwner = owner;
    // The filter is pairs of description and pattern, ended by an empty string. The literal's own
    // terminator after the last \0 supplies that ending.
    o.lpstrFilter = "All Files (*.*)\0*.*\0";
    o.lpstrFile = file;
    o.nMaxFile = sizeof file;
    o.lpstrFileTitle = title;
    o.nMaxFileTitle = sizeof title;
    o.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    BOOL ok = kind == "open" ? GetOpenFileName(&o) : GetSaveFileName(&o);
    if (ok) std::fprintf(out, "dialog result ok file=\"%s\" title=\"%s\"\n", file, title);
    else std::fprintf(out, "dialog result 0 error=0x%04X\n", unsigned(CommDlgExtendedError()));
  } else if (kind == "font") {
    LOGFONT lf{};
    lf.lfHeight = -13;
    lf.lfWeight = FW_BOLD;
    std::strcpy(lf.lfFaceName, "System");
    CHOOSEFONT cf{};
    cf.lStructSize = 46;
    cf.hwndOwner = owner;
    cf.lpLogFont = &lf;
    // CF_INITTOLOGFONTSTRUCT makes the dialog start from lf, which also receives the choice, so
    // the printed face, height and weight are read from there.
    cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
    if (ChooseFont(&cf))
      std::fprintf(out, "dialog result ok face=\"%s\" height=%d weight=%d points=%d color=0x%08X\n", lf.lfFaceName,
                   lf.lfHeight, lf.lfWeight, cf.iPointSize, unsigned(cf.rgbColors));
    else std::fprintf(out, "dialog result 0 error=0x%04X\n", unsigned(CommDlgExtendedError()));
  } else if (kind == "color") {
    COLORREF custom[16];
    // The dialog reads all sixteen custom colours as well as writing them, so they start out
    // white.
    for (COLORREF& c : custom) c = 0xFFFFFF;
    CHOOSECOLOR cc{};
    cc.lStructSize = 32;
    cc.hwndOwner = owner;
    cc.rgbResult = 0xFFFFFF;
    cc.lpCustColors = custom;
    cc.Flags = CC_RGBINIT;
    if (ChooseColor(&cc)) std::fprintf(out, "dialog result ok color=0x%08X\n", unsigned(cc.rgbResult));
    else std::fprintf(out, "dialog result 0 error=0x%04X\n", unsigned(CommDlgExtendedError()));
  } else {
    return false;
  }
  std::fflush(out);
  return true;
}

}  // namespace

// Needs at least one word in a. Any first word other than drive is handled as a dialog command.
// *error is written only on failure, so the caller must pass it in empty.
void dialog_command(const std::vector<std::string>& a, HWND owner, FILE* out, std::string* error) {
  // Index of the next record to print. It survives between calls, so each records command shows
  // just what was added since the previous one.
  static int printed = 0;
  auto fail = [error](const std::string& e) { *error = e; };
  if (a[0] == "drive") {
    if (a.size() != 3 || a[1].empty() || (a[1].size() == 2 && a[1][1] != ':') || a[1].size() > 2) {
      fail("drive LETTER DIR|none");
      return;
    }
    // The word none is passed as a null path, so a directory of that name has to be written
    // another way, such as ./none.
    if (!w16_drive_map(a[1][0], a[2] == "none" ? nullptr : a[2].c_str())) fail("cannot map " + a[1] + " to " + a[2]);
    return;
  }
  if (a.size() < 2) {
    fail("dialog answer|show|png|run|records ...");
    return;
  }
  const std::string& sub = a[1];
  if (sub == "show") {
    w16_commdlg_set_auto(FALSE);
  } else if (sub == "png") {
    if (a.size() < 3 || a.size() > 4 || (a.size() == 4 && a[3] != "ok" && a[3] != "cancel")) {
      fail("dialog png FILE [ok|cancel]");
      return;
    }
    // The request is stored before the callback is registered, and it holds its own copy of the
    // file name because a may be gone when the dialog runs. Without a fourth word the dialog is
    // cancelled.
    shot() = Shot{a[2], a.size() == 4 && a[3] == "ok", false};
    w16_commdlg_set_auto(FALSE);
    w16_commdlg_on_idle(take_shot, nullptr);
  } else if (sub == "run") {
    if (a.size() != 3 || !run_dialog(a[2], owner, out)) fail("dialog run open|save|font|color");
  } else if (sub == "records") {
    int n = w16_commdlg_count();
    // Fewer records than were already printed means the list has started again: with 5 printed and
    // 2 present, both are printed from index 0.
    if (printed > n) printed = 0;
    for (; printed < n; ++printed) {
      W16CDRECORD r{};
      if (w16_commdlg_record(printed, &r)) print_record(out, r);
    }
    std::fflush(out);
  } else if (sub == "answer" && a.size() >= 3) {
    const std::string& kind = a[2];
    long long v = 0;
    // Each branch tests its word count and number together, so a malformed answer falls through to
    // the usage message with nothing queued.
    if (kind == "file" && a.size() == 4) {
      w16_commdlg_queue_file(a[3].c_str());
    } else if (kind == "cancel" && a.size() == 3) {
      w16_commdlg_queue_cancel();
    } else if (kind == "error" && a.size() == 4 && number(a[3], &v)) {
      w16_commdlg_queue_error(DWORD(v));
    } else if (kind == "font" && a.size() >= 5 && number(a[4], &v) && v > 0 && v < 1000) {
      LOGFONT lf{};
      // lf starts zeroed and at most LF_FACESIZE - 1 characters are copied, so a long face name is
      // cut but stays terminated.
      std::strncpy(lf.lfFaceName, a[3].c_str(), LF_FACESIZE - 1);
      // Converts points to pixels at 96 per inch, rounded to nearest, and negates the result to
      // ask for character height. For 10 points, (1920 + 72) / 144 gives 13, so the height is -13.
      // The limit of 999 points keeps this well within 16 bits.
      lf.lfHeight = int16_t(-((v * 96 * 2 + 72) / 144));
      lf.lfWeight = FW_NORMAL;
      // Saved now because v is reused below when a colour is parsed.
      int points = int(v);
      COLORREF color = 0;
      for (size_t i = 5; i < a.size(); ++i) {
        if (a[i] == "bold") lf.lfWeight = FW_BOLD;
        else if (a[i] == "italic") lf.lfItalic = 1;
        else if (a[i] == "underline") lf.lfUnderline = 1;
        else if (a[i] == "strikeout") lf.lfStrikeOut = 1;
        else if (number(a[i], &v)) color = COLORREF(v);
        else {
          // Returning here leaves the queue and the automatic mode as they were.
          fail("'" + a[i] + "' is not bold, italic, underline, strikeout or a colour");
          return;
        }
      }
      // The size is passed in tenths of a point, the unit ChooseFont uses for iPointSize: 10
      // points becomes 100.
      w16_commdlg_queue_font(&lf, points * 10, color);
    } else if (kind == "color" && (a.size() == 4 || a.size() == 20) && number(a[3], &v)) {
      COLORREF custom[16];
      COLORREF color = COLORREF(v);
      for (size_t i = 4; i < a.size(); ++i) {
        if (!number(a[i], &v)) {
          fail("'" + a[i] + "' is not a colour");
          return;
        }
        // Twenty words fill the array exactly, a[4] going to custom[0] and a[19] to custom[15].
        // With four words the loop does not run and null is passed below instead of the unfilled
        // array.
        custom[i - 4] = COLORREF(v);
      }
      w16_commdlg_queue_color(color, a.size() == 20 ? custom : nullptr);
    } else {
      fail("dialog answer file PATH | font FACE POINTS [bold] [italic] [underline] [strikeout] [COLOR] | "
           "color COLOR [16 custom colours] | cancel | error CODE");
      return;
    }
    // Reached only once an answer has been queued, since the failing branches return first. It
    // reverses the FALSE set by show or png.
    w16_commdlg_set_auto(TRUE);
  } else {
    fail("dialog answer|show|png|run|records ...");
  }
}

}  // namespace vbxrun
