// COMMDLG internals: the shared state of the dialogs (last error, answering
// switch, records, idle call), the dialog frame that every dialog runs in (hook
// protocol, Help, modality), and the drive map.
#pragma once

#include <win16.h>
#include <win16/ext_commdlg.h>

#include <functional>
#include <string>
#include <vector>

namespace w16::cd {

// ---- state.cpp
void set_error(DWORD e);

struct Answer {
  enum Kind { None, File, Font, Color, Cancel, Error } kind = None;
  std::string path;
  LOGFONT font{};
  int point_size = 0;
  COLORREF color = 0;
  bool has_custom = false;
  COLORREF custom[16]{};
  DWORD error = 0;
};
bool auto_answer();
// The next queued answer (kind None when the queue is empty).
Answer take_answer();
// An injected error waiting at the head of the queue is taken (true, its code).
bool take_queued_error(DWORD* code);

// Starts a record of a dialog asked for; answers its index.
int record_new(int kind, HWND owner, DWORD flags);
W16CDRECORD* record_at(int index);
void record_result(int index, BOOL ok, DWORD error);

void copy_cut(char* dst, size_t size, const char* src);

// One running dialog: the frame calls the hook and the dialog's own handler.
struct Dialog {
  virtual ~Dialog() = default;
  HWND hdlg = 0;
  HWND owner = 0;             // hwndOwner as given
  LPARAM structure = 0;       // passed to the hook at WM_INITDIALOG and with Help
  LPOFNHOOKPROC hook = nullptr;
  bool hooked = false;        // the hook has had WM_INITDIALOG
  bool confirmed = false;     // the dialog wrote its results and ends with OK
  int record = -1;
  void bind(HWND o, LPARAM s, int r, LPOFNHOOKPROC h) {
    owner = o;
    structure = s;
    record = r;
    hook = h;
  }
  // Fills the controls (before the hook's WM_INITDIALOG).
  virtual void init() = 0;
  // After the hook's WM_INITDIALOG (the colour dialog takes its size here).
  virtual void after_init() {}
  // The dialog's own handling of a message the hook left alone (the frame
  // handles Cancel, Help, item heights and, for dialogs that paint, WM_PAINT).
  virtual BOOL handle(UINT msg, WPARAM wp, LPARAM lp) = 0;
  // Dialogs that paint parts of their own draw them here.
  virtual void paint(HDC) {}
  bool paints = false;
  // The brush of a WM_CTLCOLOR, through the hook; 0 for the default colours.
  HBRUSH ctl_brush(HDC dc, HWND ctl, int type);
  // Fills a rectangle of the dialog with its background (as the hook colours it).
  void fill_background(HDC dc, const RECT& r);
  // Help pressed: the hook saw the command; the owner gets "commdlg_help".
  void help();
  // Ends the dialog with OK (results written) or cancelled.
  void finish(bool ok);
};

// Makes the dialog from its template and runs it modally (or, with the
// answering switch, only makes it). Answers 1 when the dialog ended with OK,
// 0 when it was cancelled or ended from outside, -1 when it could not be made.
int run_dialog(Dialog& d, const std::vector<BYTE>& tmpl, bool answer_now);

// One call of a dialog function. begin_call clears the error, records the call
// and answers its record; `*injected` is an error queued for it (0 for none).
int begin_call(int kind, HWND owner, DWORD flags, DWORD* injected);
BOOL fail_call(int record, DWORD error);
// The hook and owner checks of every call: 0, CDERR_NOHOOK or CDERR_DIALOGFAILURE.
DWORD check_hook_and_owner(bool hook_asked, bool hook_given, HWND owner);
// Runs the dialog `d` (owner, structure, hook and record set). With the
// answering switch on, an answer of `kind` is written by `apply`, which
// answers 0 or the extended error the call fails with.
BOOL finish_call(Dialog& d, const std::vector<BYTE>& tmpl, Answer::Kind kind,
                 const std::function<DWORD(const Answer&)>& apply);

// Draws text pixel art ('.' transparent; other characters looked up in
// `palette` as pairs of a character and a colour).
struct Art {
  int w, h;
  const char* const* rows;
};
struct ArtColor {
  char key;
  COLORREF color;
};
void draw_art(HDC dc, int x, int y, const Art& art, const std::vector<ArtColor>& palette);

// Dialog templates built in code (dialog units).
struct TItem {
  int16_t x, y, cx, cy;
  WORD id;
  DWORD style;
  const char* cls;
  std::string text;
};
std::vector<BYTE> build_template(DWORD style, int16_t cx, int16_t cy, const std::string& caption,
                                 const std::vector<TItem>& items);

// ---- drives.cpp: Win16 paths on the drive map
struct Entry {
  std::string name;   // as stored
  bool dir = false;
};
struct Path {
  char drive = 0;                       // 'A'..'Z'
  std::vector<std::string> parts;       // real names below the drive's root
  std::string win16() const;            // "C:\\DATA\\SUB" ("C:\\" at the root)
  std::string host() const;
};
bool drive_mapped(char letter);
std::vector<char> drives();
Path current_dir();
void set_current(const Path& p);
// Resolves a Win16 path, absolute or relative to `base`, to a directory (dir
// true) or to an existing entry. '.' and '..' are followed ('..' stops at the
// root). Answers false when a part does not exist (`*missing_at` is then the
// index of the first part that does not, with the parts before it resolved).
enum class Kind { Missing, Dir, File };
Kind resolve(const Path& base, const std::string& text, Path* out, size_t* missing_at = nullptr);
// The entries of a directory that a Win16 path can carry, sorted without case.
std::vector<Entry> list_dir(const Path& dir);
// A name a Win16 path can carry: printable characters other than the blank and
// \ / : * ? " < > | + , ; = [ ].
bool valid_name(const std::string& name, bool wildcards);
bool match_pattern(const std::string& name, const std::string& pattern);  // one pattern, no ';'
bool ieq(const std::string& a, const std::string& b);

}  // namespace w16::cd
