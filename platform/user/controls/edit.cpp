// The EDIT class: single- and multi-line text with a caret, selection by mouse and
// keys, one level of undo, the clipboard, and the EM_ messages.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "clipboard_internal.h"
#include "controls.h"

namespace w16::ctl {
namespace {

// Holds each edit window's text as one string plus a table of line ranges over it, and answers
// window messages from the two. Messages enter at edit_proc, which looks up the window's state.
// Typing, pasting and deleting go through replace_sel, while set_text and do_undo swap the whole
// text. After a change of text, font or formatting rectangle, layout must rebuild the table before
// line_of, pos_to_point or point_to_pos are used, because they trust its offsets. Scroll bars,
// caret and painting are then derived from the table and the scroll offsets.
struct Line {
  int start = 0;
  int end = 0;   // end of the visible text (before any line break)
  // For "ab\r\ncd" the first line is {0, 2, 4}. At a soft wrap, and on the last line, next equals
  // end.
  int next = 0;  // start of the next line
};

// A snapshot of the whole text and its selection. While valid is false there is nothing to undo.
struct Undo {
  bool valid = false;
  std::string text;
  int anchor = 0, caret = 0;
};

struct Edit {
  std::string text;
  // Byte offsets into text, kept within 0 and its length. The selection is the range between them,
  // in either order, and is empty when they are equal; extending it moves only the caret.
  int anchor = 0, caret = 0;
  int limit = 30000;
  bool modified = false;
  // The character drawn in place of each text character; zero shows the text itself.
  char password = 0;
  HFONT font = 0;
  bool focus = false;
  bool tracking = false;
  bool typing = false;  // consecutive typing shares one undo step
  Undo undo;
  int line_h = 16;
  int widths[256] = {};
  int ave = 8;
  std::vector<Line> lines;
  int top = 0;   // first visible line
  int xoff = 0;  // horizontal scroll in pixels
  // Pixel column that vertical moves aim for, or -1 when none is remembered. Keeping it over
  // several moves lets the caret pass a short line and return to its old column.
  int goal_x = -1;
  RECT fmt{};  // formatting rectangle
  // True while the rectangle comes from EM_SETRECT or EM_SETRECTNP; set_default_fmt then leaves
  // fmt alone.
  bool fmt_set = false;
  std::vector<int> tabs;
  bool redraw = true;
  bool vbar = false, hbar = false;  // created with window scroll bars
};

StateMap<Edit> g_edits;

bool multiline(HWND h) { return (style_of(h) & ES_MULTILINE) != 0; }
bool readonly(HWND h) { return (style_of(h) & ES_READONLY) != 0; }

int sel_lo(const Edit* e) { return std::min(e->anchor, e->caret); }
int sel_hi(const Edit* e) { return std::max(e->anchor, e->caret); }
int len(const Edit* e) { return static_cast<int>(e->text.size()); }

void load_metrics(HWND hwnd, Edit* e) {
  ClientDC dc(hwnd, e->font);
  if (!dc.get()) return;
  TEXTMETRIC tm{};
  if (GetTextMetrics(dc, &tm)) {
    // The minimum of 1 matters because line_h and, through tab_width, ave are used as divisors.
    e->line_h = std::max<int>(1, tm.tmHeight);
    e->ave = std::max<int>(1, tm.tmAveCharWidth);
  }
  // When the width table can't be read, each character counts as average width, so layout and hit
  // testing still work.
  if (!GetCharWidth(dc, 0, 255, e->widths)) {
    for (int& w : e->widths) w = e->ave;
  }
}

char shown(const Edit* e, char c) { return e->password ? e->password : c; }

int char_w(const Edit* e, char c) { return e->widths[static_cast<unsigned char>(shown(e, c))]; }

int tab_width(const Edit* e) {
  if (!e->tabs.empty()) return std::max(1, e->tabs[0]);
  return 8 * e->ave;
}

// Where a tab at x (from the start of the line) moves the text to.
int next_tab_x(const Edit* e, int x) {
  // Two or more stops are positions in pixels from the line start; past the last one a tab adds no
  // width. A single stop is instead a spacing that repeats, handled below through tab_width.
  if (e->tabs.size() > 1) {
    for (int t : e->tabs)
      if (t > x) return t;
    return x;
  }
  // A tab moves on even from an exact stop: with a spacing of 64, x = 64 and x = 70 both go to
  // 128.
  int tw = tab_width(e);
  return (x / tw + 1) * tw;
}

// Width of text[from, to) drawn from the start of its line.
int run_x(const Edit* e, int line_start, int to) {
  int x = 0;
  for (int i = line_start; i < to; ++i) {
    char c = e->text[static_cast<size_t>(i)];
    // In a password field a tab is drawn as the mask character, so it takes that character's
    // width.
    if (c == '\t' && !e->password) {
      x = next_tab_x(e, x);
    } else {
      x += char_w(e, c);
    }
  }
  return x;
}

int fmt_width(const Edit* e) { return std::max(1, e->fmt.right - e->fmt.left); }

// Counts whole lines only: a height of 50 with 16-pixel lines gives 3. The minimum of 1 keeps
// paging and scrolling moving in a very low window.
int visible_lines(const Edit* e) { return std::max(1, (e->fmt.bottom - e->fmt.top) / e->line_h); }

void set_default_fmt(HWND hwnd, Edit* e) {
  if (e->fmt_set) return;
  RECT rc;
  GetClientRect(hwnd, &rc);
  if (multiline(hwnd)) {
    e->fmt = RECT{1, 0, static_cast<int16_t>(std::max(1, rc.right - 1)), rc.bottom};
  } else {
    // Centres the single line vertically. A client height of 24 with a 16-pixel line gives top 4
    // and bottom 20. This needs line_h, so load_metrics has to run first.
    int top = std::max(0, (rc.bottom - e->line_h) / 2);
    e->fmt = RECT{2, static_cast<int16_t>(top), static_cast<int16_t>(std::max(2, rc.right - 2)),
                  static_cast<int16_t>(top + e->line_h)};
  }
}

// Multi-line text wraps unless it may scroll sideways; where it wraps, scroll_to_caret and
// EM_LINESCROLL leave xoff alone.
bool wraps(HWND hwnd) { return multiline(hwnd) && !(style_of(hwnd) & ES_AUTOHSCROLL); }

// Length of the line break at i: 2 for CR LF, 1 for a lone LF, 0 otherwise. A lone CR counts as an
// ordinary character, and the end of the text gives 0, which is what ends the loop in layout.
int break_len(const std::string& t, int i) {
  if (i >= static_cast<int>(t.size())) return 0;
  if (t[static_cast<size_t>(i)] == '\r' && i + 1 < static_cast<int>(t.size()) &&
      t[static_cast<size_t>(i) + 1] == '\n')
    return 2;
  if (t[static_cast<size_t>(i)] == '\n') return 1;
  return 0;
}

// Rebuilds the line table from scratch and leaves at least one line, even for empty text, so
// callers can index it without a check. A closing break yields an empty last line: "ab\r\n"
// becomes {0, 2, 4} and {4, 4, 4}.
void layout(HWND hwnd, Edit* e) {
  e->lines.clear();
  int n = len(e);
  if (!multiline(hwnd)) {
    e->lines.push_back(Line{0, n, n});
    return;
  }
  bool wrap = wraps(hwnd);
  int width = fmt_width(e);
  int start = 0;
  while (true) {
    int i = start;
    while (i < n && !break_len(e->text, i)) ++i;
    int para_end = i;
    int brk = break_len(e->text, para_end);
    // Break the paragraph [start, para_end) into lines that fit.
    int ls = start;
    while (wrap && ls < para_end) {
      int x = 0, k = ls, last_space = -1;
      while (k < para_end) {
        char c = e->text[static_cast<size_t>(k)];
        int w = c == '\t' ? next_tab_x(e, x) - x : char_w(e, c);
        // A space may run past the right edge and stays at the end of its line; only another
        // character that doesn't fit ends the line.
        if (x + w > width && c != ' ') break;
        x += w;
        if (c == ' ') last_space = k;
        ++k;
      }
      if (k >= para_end) break;
      // Cuts after the last space, or before the character that didn't fit when the line has no
      // space. With width 40 and 8-pixel characters, "abc defgh" stops at the e (k = 5) and cuts
      // at 4, giving "abc " and "defgh". The ls + 1 takes at least one character, without which a
      // rectangle narrower than a character would loop for ever.
      int cut = last_space >= ls ? last_space + 1 : std::max(k, ls + 1);
      e->lines.push_back(Line{ls, cut, cut});
      ls = cut;
    }
    e->lines.push_back(Line{ls, para_end, para_end + brk});
    if (brk == 0) break;
    start = para_end + brk;
  }
}

// Searches from the end for the last line that starts at or before pos, so a position within a
// line break belongs to the line it ends. Relies on layout having sorted the starts.
int line_of(const Edit* e, int pos) {
  for (int i = static_cast<int>(e->lines.size()) - 1; i >= 0; --i)
    if (e->lines[static_cast<size_t>(i)].start <= pos) return i;  // a soft wrap starts the next line
  return 0;
}

// Text wider than the rectangle starts at the left edge whatever the alignment. Right alignment
// leaves one pixel over: width 100 and text 60 give 39, so the one-pixel caret after the text
// still falls inside.
int align_offset(HWND hwnd, const Edit* e, const Line& ln) {
  DWORD style = style_of(hwnd);
  int w = run_x(e, ln.start, ln.end);
  if (style & ES_CENTER) return std::max(0, (fmt_width(e) - w) / 2);
  if (style & ES_RIGHT) return std::max(0, fmt_width(e) - w - 1);
  return 0;
}

// A position beyond the line's visible end is placed at that end. The result can lie outside the
// rectangle when the line or column is scrolled out of view.
POINT pos_to_point(HWND hwnd, const Edit* e, int pos) {
  int li = line_of(e, pos);
  const Line& ln = e->lines[static_cast<size_t>(li)];
  int x = e->fmt.left + align_offset(hwnd, e, ln) + run_x(e, ln.start, std::min(pos, ln.end)) - e->xoff;
  int y = e->fmt.top + (li - e->top) * e->line_h;
  return POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

int point_to_pos(HWND hwnd, const Edit* e, int x, int y) {
  int li = e->top + (y - e->fmt.top) / e->line_h;
  // Division rounds towards zero, so points above the rectangle need their own formula. With
  // 16-pixel lines, 1 to 16 pixels above give top - 1 and 17 gives top - 2, which lets a drag
  // upwards reach hidden lines.
  if (y < e->fmt.top) li = e->top - 1 - (e->fmt.top - y - 1) / e->line_h;
  li = std::clamp(li, 0, static_cast<int>(e->lines.size()) - 1);
  const Line& ln = e->lines[static_cast<size_t>(li)];
  int rel = x - e->fmt.left + e->xoff - align_offset(hwnd, e, ln);
  int px = 0;
  for (int i = ln.start; i < ln.end; ++i) {
    char c = e->text[static_cast<size_t>(i)];
    int nx = (c == '\t' && !e->password) ? next_tab_x(e, px) : px + char_w(e, c);
    // Picks the nearer side of the character. For one spanning 0 to 8 the limit is 4: rel 3 lands
    // before it, rel 4 goes on to the next.
    if (rel < (px + nx + 1) / 2) return i;
    px = nx;
  }
  return ln.end;
}

void update_scrollbars(HWND hwnd, Edit* e) {
  // The bars stay shown: an empty range would hide them.
  if (e->vbar) {
    // The upper end matches the highest top line that on_scroll allows, so thumb positions are
    // line numbers.
    SetScrollRange(hwnd, SB_VERT, 0, std::max(1, static_cast<int>(e->lines.size()) - 1), FALSE);
    SetScrollPos(hwnd, SB_VERT, e->top, TRUE);
  }
  if (e->hbar) {
    SetScrollRange(hwnd, SB_HORZ, 0, 100, FALSE);
    int widest = 0;
    for (const Line& ln : e->lines) widest = std::max(widest, run_x(e, ln.start, ln.end));
    // The horizontal bar works in percent of the widest line: an offset of 50 in a 200-pixel line
    // shows as 25. With no text the division is skipped.
    int pos = widest > 0 ? std::min(100, e->xoff * 100 / widest) : 0;
    SetScrollPos(hwnd, SB_HORZ, pos, TRUE);
  }
}

void place_caret(HWND hwnd, Edit* e) {
  // The caret is shared by all windows, so moving it without the focus would disturb the window
  // that owns it.
  if (!e->focus) return;
  POINT p = pos_to_point(hwnd, e, e->caret);
  SetCaretPos(p.x, p.y);
}

void invalidate(HWND hwnd, Edit* e) {
  // No erase is requested because paint fills the whole client area itself. While WM_SETREDRAW is
  // off nothing is queued here; turning it on again repaints everything.
  if (e->redraw) InvalidateRect(hwnd, nullptr, FALSE);
}

// Scrolls so that the caret is inside the formatting rectangle.
void scroll_to_caret(HWND hwnd, Edit* e) {
  DWORD style = style_of(hwnd);
  bool changed = false;
  int li = line_of(e, e->caret);
  if (multiline(hwnd)) {
    int vis = visible_lines(e);
    int top = e->top;
    if (li < top) top = li;
    if (li >= top + vis) top = li - vis + 1;
    top = std::max(0, top);
    if (top != e->top) {
      e->top = top;
      changed = true;
    }
  }
  if (!wraps(hwnd) && ((style & ES_AUTOHSCROLL) || e->xoff)) {
    const Line& ln = e->lines[static_cast<size_t>(li)];
    int cx = run_x(e, ln.start, e->caret);
    int w = fmt_width(e);
    int x = e->xoff;
    // Leaves a quarter of the width beyond the caret, so that the next few characters don't scroll
    // again. With w = 100 and x = 0, a caret at 100 gives x = 26 and appears at 74; one at 50 with
    // x = 60 gives x = 25.
    if (cx < x) x = std::max(0, cx - w / 4);
    if (cx >= x + w) x = cx - w + w / 4 + 1;
    // Without automatic scrolling an offset left by a scroll message goes back to 0.
    if (!(style & ES_AUTOHSCROLL)) x = 0;
    if (x != e->xoff) {
      e->xoff = x;
      changed = true;
    }
  }
  if (changed) {
    update_scrollbars(hwnd, e);
    invalidate(hwnd, e);
  }
  place_caret(hwnd, e);
}

void set_sel(HWND hwnd, Edit* e, int anchor, int caret) {
  anchor = std::clamp(anchor, 0, len(e));
  caret = std::clamp(caret, 0, len(e));
  // A position inside a CR LF pair moves before it.
  auto fix = [&](int p) {
    if (p > 0 && p < len(e) && e->text[static_cast<size_t>(p) - 1] == '\r' &&
        e->text[static_cast<size_t>(p)] == '\n')
      return p - 1;
    return p;
  };
  anchor = fix(anchor);
  caret = fix(caret);
  bool had = e->anchor != e->caret, has = anchor != caret;
  bool differs = anchor != e->anchor || caret != e->caret;
  e->anchor = anchor;
  e->caret = caret;
  // Moving a bare caret changes no highlighting, so a repaint is needed only if there was a
  // selection before or there is one now.
  if (differs && (had || has)) invalidate(hwnd, e);
  place_caret(hwnd, e);
}

// The parent hears EN_UPDATE before the new text is drawn and EN_CHANGE after it, since
// UpdateWindow paints at once when redrawing is on. Text, lines and selection must be final before
// this call, as the parent may query them in its handlers.
void changed_notify(HWND hwnd, Edit* e) {
  notify(hwnd, EN_UPDATE);
  invalidate(hwnd, e);
  if (e->redraw) UpdateWindow(hwnd);
  notify(hwnd, EN_CHANGE);
}

std::string convert_case(HWND hwnd, std::string s) {
  DWORD style = style_of(hwnd);
  for (char& c : s) {
    if ((style & ES_UPPERCASE) && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if ((style & ES_LOWERCASE) && c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return s;
}

// Replaces the single undo level with the current state, so it has to run while the old text and
// selection are still in place.
void save_undo(Edit* e) {
  e->undo.valid = true;
  e->undo.text = e->text;
  e->undo.anchor = e->anchor;
  e->undo.caret = e->caret;
}

// Replaces the selection with `ins`, within the length limit and, without automatic
// scrolling, within what the formatting rectangle can show. Answers whether the text
// changed.
bool replace_sel(HWND hwnd, Edit* e, std::string ins, bool typing) {
  if (!multiline(hwnd)) {
    size_t cut = ins.find_first_of("\r\n");
    if (cut != std::string::npos) ins.resize(cut);
  }
  ins = convert_case(hwnd, ins);
  int lo = sel_lo(e), hi = sel_hi(e);
  bool max_hit = false;
  // The selected characters make room for the new ones: limit 10, length 8 and 3 selected leave
  // room for 5. The result is negative when the text is already over the limit, hence the max with
  // 0 below.
  int room = e->limit - (len(e) - (hi - lo));
  // Cuts the insertion to n characters, never between the CR and LF of a line break.
  auto cut_to = [&](size_t n) {
    if (n > 0 && n < ins.size() && ins[n - 1] == '\r' && ins[n] == '\n') --n;
    ins.resize(n);
  };
  if (static_cast<int>(ins.size()) > std::max(0, room)) {
    cut_to(static_cast<size_t>(std::max(0, room)));
    max_hit = true;
  }
  DWORD style = style_of(hwnd);
  std::string before = e->text;
  // Each trial starts again from the saved text, so attempts don't pile up, and lays it out
  // because overflows counts lines.
  auto apply = [&](const std::string& s) {
    e->text = before;
    e->text.replace(static_cast<size_t>(lo), static_cast<size_t>(hi - lo), s);
    layout(hwnd, e);
  };
  apply(ins);
  bool limited_h = !multiline(hwnd) && !(style & ES_AUTOHSCROLL);
  bool limited_v = multiline(hwnd) && !(style & ES_AUTOVSCROLL);
  auto overflows = [&]() {
    if (limited_h) return run_x(e, 0, len(e)) > fmt_width(e);
    if (limited_v) return static_cast<int>(e->lines.size()) > visible_lines(e);
    return false;
  };
  if (!ins.empty() && overflows()) {
    // The longest part of the insertion that still fits.
    size_t lo_n = 0, hi_n = ins.size() - 1;
    // Binary search, starting below the full length because that is known not to fit. Rounding mid
    // up makes lo_n advance. For 5 characters of which 3 fit, mid is 2 (fits), 3 (fits), then 4
    // (too long), ending at 3.
    while (lo_n < hi_n) {
      size_t mid = (lo_n + hi_n + 1) / 2;
      apply(ins.substr(0, mid));
      if (overflows()) {
        hi_n = mid - 1;
      } else {
        lo_n = mid;
      }
    }
    cut_to(lo_n);
    max_hit = true;
    apply(ins);
  }
  if (max_hit) notify(hwnd, EN_MAXTEXT);
  // Nothing inserted and nothing selected means no edit: the undo step, the modified flag and the
  // change notifications are left out. An empty insertion over a selection goes on as a deletion.
  if (ins.empty() && lo == hi) {
    e->text = before;
    layout(hwnd, e);
    return false;
  }
  std::string after = e->text;
  // The old text is put back for a moment so that save_undo records the state before the edit;
  // anchor and caret still hold their old values here.
  e->text = before;
  // A run of typed characters keeps the snapshot from its first one, so undo after typing "abc"
  // takes away all three. Moving the caret, deleting or pasting ends the run.
  if (!(typing && e->typing)) save_undo(e);
  e->text = after;
  e->typing = typing;
  e->anchor = e->caret = lo + static_cast<int>(ins.size());
  e->modified = true;
  e->goal_x = -1;
  update_scrollbars(hwnd, e);
  scroll_to_caret(hwnd, e);
  changed_notify(hwnd, e);
  return true;
}

// Starts afresh: selection, scroll offsets, modified flag and undo are reset, and a null pointer
// counts as empty text. No notification is sent here; WM_SETTEXT adds them, and creation goes
// without.
void set_text(HWND hwnd, Edit* e, const char* s) {
  e->text = s ? s : "";
  if (!multiline(hwnd)) {
    size_t cut = e->text.find_first_of("\r\n");
    if (cut != std::string::npos) e->text.resize(cut);
  }
  e->anchor = e->caret = 0;
  e->top = 0;
  e->xoff = 0;
  e->modified = false;
  e->undo = Undo{};
  e->typing = false;
  layout(hwnd, e);
  update_scrollbars(hwnd, e);
  place_caret(hwnd, e);
}

// ---- clipboard

void copy(HWND hwnd, Edit* e) {
  // Returns before opening the clipboard, so its old contents survive an empty selection, and
  // masked text can't be copied out.
  if (e->anchor == e->caret || e->password) return;
  int lo = sel_lo(e), hi = sel_hi(e);
  if (!OpenClipboard(hwnd)) return;
  EmptyClipboard();
  // One byte more than the selection, for the terminating zero that CF_TEXT requires.
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(hi - lo + 1));
  if (h) {
    char* p = static_cast<char*>(GlobalLock(h));
    if (p) {
      std::memcpy(p, e->text.data() + lo, static_cast<size_t>(hi - lo));
      p[hi - lo] = 0;
      GlobalUnlock(h);
      // The clipboard owns the block from here on, so it is unlocked first and GlobalFree is left
      // to the branch where locking failed.
      SetClipboardData(CF_TEXT, h);
    } else {
      GlobalFree(h);
    }
  }
  CloseClipboard();
}

void paste(HWND hwnd, Edit* e) {
  if (readonly(hwnd) || !OpenClipboard(hwnd)) return;
  std::string s;
  HANDLE h = GetClipboardData(CF_TEXT);
  if (h) {
    const char* p = static_cast<const char*>(GlobalLock(h));
    if (p) {
      DWORD n = GlobalSize(h);
      // The search for the terminating zero stops at the block's size, in case the data has none.
      s.assign(p, strnlen(p, n));
      GlobalUnlock(h);
    }
  }
  // Closed before the text is inserted, because replace_sel sends notifications and the parent's
  // code should not run while this window holds the clipboard.
  CloseClipboard();
  if (!s.empty()) replace_sel(hwnd, e, s, false);
}

void clear_sel(HWND hwnd, Edit* e) {
  if (e->anchor != e->caret && !readonly(hwnd)) replace_sel(hwnd, e, "", false);
}

void cut(HWND hwnd, Edit* e) {
  // Checked up front so that a password field isn't emptied by a cut whose copy step would do
  // nothing.
  if (readonly(hwnd) || e->password) return;
  copy(hwnd, e);
  clear_sel(hwnd, e);
}

// Swaps the current state with the snapshot, so a second undo brings the undone edit back. The
// snapshot is copied first because save_undo overwrites it.
bool do_undo(HWND hwnd, Edit* e) {
  if (!e->undo.valid) return false;
  Undo prev = e->undo;
  save_undo(e);
  e->text = prev.text;
  e->anchor = prev.anchor;
  e->caret = prev.caret;
  e->modified = true;
  e->typing = false;
  layout(hwnd, e);
  update_scrollbars(hwnd, e);
  scroll_to_caret(hwnd, e);
  changed_notify(hwnd, e);
  return true;
}

// ---- movement

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Skips the spaces before p, then the word before them: in "one two", 7 goes to 4 and 4 goes to 0.
// Line breaks count as spaces, so the move crosses lines.
int word_left(const Edit* e, int p) {
  while (p > 0 && is_space(e->text[static_cast<size_t>(p) - 1])) --p;
  while (p > 0 && !is_space(e->text[static_cast<size_t>(p) - 1])) --p;
  return p;
}

// Skips the rest of the word and the spaces after it, landing on the next word's start: in "one
// two", 0 goes to 4.
int word_right(const Edit* e, int p) {
  int n = len(e);
  while (p < n && !is_space(e->text[static_cast<size_t>(p)])) ++p;
  while (p < n && is_space(e->text[static_cast<size_t>(p)])) ++p;
  return p;
}

// Steps over CR LF as one character, so the caret doesn't stop inside the pair; at the start of
// the text it stays at 0.
int char_left(const Edit* e, int p) {
  if (p >= 2 && e->text[static_cast<size_t>(p) - 2] == '\r' && e->text[static_cast<size_t>(p) - 1] == '\n')
    return p - 2;
  return std::max(0, p - 1);
}

int char_right(const Edit* e, int p) {
  int b = break_len(e->text, p);
  return std::min(len(e), p + std::max(1, b));
}

int line_move(HWND hwnd, Edit* e, int p, int dl) {
  int li = line_of(e, p);
  const Line& cur = e->lines[static_cast<size_t>(li)];
  // The column is measured only on the first of several vertical moves; later ones reuse it.
  if (e->goal_x < 0) e->goal_x = align_offset(hwnd, e, cur) + run_x(e, cur.start, p);
  int target = std::clamp(li + dl, 0, static_cast<int>(e->lines.size()) - 1);
  // Already on the first or last line, so the caret keeps its place.
  if (target == li) return p;
  int y = e->fmt.top + (target - e->top) * e->line_h;
  int goal = e->goal_x;
  // point_to_pos takes off fmt.left and adds xoff again, which leaves goal as the column. It also
  // subtracts the target line's own alignment offset, so centred and right-aligned lines match on
  // screen position.
  int pos = point_to_pos(hwnd, e, e->fmt.left + goal - e->xoff, y);
  e->goal_x = goal;
  return pos;
}

// Ends the typing run, so characters typed afterwards get an undo step of their own. With extend
// the anchor stays and the selection grows or shrinks to p.
void move_to(HWND hwnd, Edit* e, int p, bool extend) {
  e->typing = false;
  set_sel(hwnd, e, extend ? e->anchor : p, p);
  scroll_to_caret(hwnd, e);
}

bool on_keydown(HWND hwnd, Edit* e, WPARAM vk) {
  bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
  bool ml = multiline(hwnd);
  int p = e->caret;
  bool keep_goal = false;
  switch (vk) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
      // In a single-line field Up and Down act as Left and Right.
      bool left = vk == VK_LEFT || (!ml && vk == VK_UP);
      bool vertical = ml && (vk == VK_UP || vk == VK_DOWN);
      if (vertical) {
        p = line_move(hwnd, e, p, vk == VK_UP ? -1 : 1);
        keep_goal = true;
      } else if (!shift && e->anchor != e->caret && !ctrl) {
        p = left ? sel_lo(e) : sel_hi(e);
      } else if (ctrl) {
        p = left ? word_left(e, p) : word_right(e, p);
      } else {
        p = left ? char_left(e, p) : char_right(e, p);
      }
      break;
    }
    case VK_HOME:
      p = ctrl ? 0 : e->lines[static_cast<size_t>(line_of(e, p))].start;
      break;
    case VK_END:
      p = ctrl ? len(e) : e->lines[static_cast<size_t>(line_of(e, p))].end;
      break;
    case VK_PRIOR:
    case VK_NEXT:
      if (!ml) return true;
      // Moves one line less than a page, so a line of the old view stays visible: 10 visible lines
      // move by 9.
      p = line_move(hwnd, e, p, (vk == VK_PRIOR ? -1 : 1) * std::max(1, visible_lines(e) - 1));
      keep_goal = true;
      break;
    case VK_DELETE:
      if (readonly(hwnd)) return true;
      if (shift) {
        cut(hwnd, e);
      } else if (e->anchor != e->caret) {
        clear_sel(hwnd, e);
      } else if (e->caret < len(e)) {
        // Selects the next character, or a whole CR LF, and deletes it as a selection. Since the
        // undo snapshot is taken with this anchor, undo brings the character back selected.
        e->anchor = char_right(e, e->caret);
        replace_sel(hwnd, e, "", false);
      }
      return true;
    case VK_INSERT:
      if (ctrl) copy(hwnd, e);
      else if (shift) paste(hwnd, e);
      return true;
    default:
      return false;
  }
  int goal = e->goal_x;
  move_to(hwnd, e, p, shift);
  // Any other movement forgets the column, so the next vertical move measures from the new place.
  e->goal_x = keep_goal ? goal : -1;
  return true;
}

void on_char(HWND hwnd, Edit* e, WPARAM ch) {
  bool ml = multiline(hwnd);
  switch (ch) {
    case 3:  // Ctrl+C
      copy(hwnd, e);
      return;
    case 22:  // Ctrl+V
      paste(hwnd, e);
      return;
    case 24:  // Ctrl+X
      cut(hwnd, e);
      return;
    case 26:  // Ctrl+Z
      if (!readonly(hwnd)) do_undo(hwnd, e);
      return;
    default:
      break;
  }
  // Comes after the clipboard keys so that Ctrl+C still works in a read-only field; cut and paste
  // test for read-only themselves.
  if (readonly(hwnd)) return;
  if (ch == 8) {
    if (e->anchor == e->caret) {
      if (e->caret == 0) return;
      e->anchor = char_left(e, e->caret);
    }
    replace_sel(hwnd, e, "", false);
    return;
  }
  if (ch == '\r' || ch == '\n') {
    // Enter is stored as CR LF and, not counting as typing, gets its own undo step. Single-line
    // fields ignore it.
    if (ml) replace_sel(hwnd, e, "\r\n", false);
    return;
  }
  if (ch == '\t') {
    if (ml) replace_sel(hwnd, e, "\t", true);
    return;
  }
  if (ch < 0x20 || ch == 0x7F) return;
  replace_sel(hwnd, e, std::string(1, static_cast<char>(ch)), true);
}

// ---- painting

void paint(HWND hwnd, Edit* e, HDC hdc) {
  HGDIOBJ old_font = SelectObject(hdc, font_or_system(e->font));
  // Has to come before the colours are read, since the parent sets them in the DC while answering.
  HBRUSH bg = ctl_color(hwnd, hdc, CTLCOLOR_EDIT);
  COLORREF text_color = IsWindowEnabled(hwnd) ? GetTextColor(hdc) : GetSysColor(COLOR_GRAYTEXT);
  COLORREF bk_color = GetBkColor(hdc);
  RECT rc;
  GetClientRect(hwnd, &rc);
  FillRect(hdc, &rc, bg);
  // Set after the background fill, so that the margins are painted while the text stays within the
  // formatting rectangle.
  IntersectClipRect(hdc, e->fmt.left, e->fmt.top, e->fmt.right, e->fmt.bottom);
  bool show_sel = e->anchor != e->caret && (e->focus || (style_of(hwnd) & ES_NOHIDESEL));
  int lo = sel_lo(e), hi = sel_hi(e);
  // One line more than fits whole, for a line partly visible at the bottom.
  int vis = visible_lines(e) + 1;
  std::string masked;
  for (int li = e->top; li < static_cast<int>(e->lines.size()) && li < e->top + vis; ++li) {
    const Line& ln = e->lines[static_cast<size_t>(li)];
    int y = e->fmt.top + (li - e->top) * e->line_h;
    int x0 = e->fmt.left + align_offset(hwnd, e, ln) - e->xoff;
    // Segments: before, inside and after the selection.
    int cuts[4] = {ln.start, std::clamp(lo, ln.start, ln.end), std::clamp(hi, ln.start, ln.end), ln.end};
    for (int s = 0; s < 3; ++s) {
      int a = cuts[s], b = cuts[s + 1];
      if (b <= a) continue;
      bool sel = show_sel && s == 1;
      const char* str = e->text.data() + a;
      if (e->password) {
        masked.assign(static_cast<size_t>(b - a), e->password);
        str = masked.data();
      }
      // Measured from the start of the line rather than of the segment, so tabs land on the same
      // stops wherever the selection cuts the line. x0 serves as the tab origin below for the same
      // reason.
      int xa = x0 + run_x(e, ln.start, a);
      if (sel) {
        int xb = x0 + run_x(e, ln.start, b);
        RECT r{static_cast<int16_t>(xa), static_cast<int16_t>(y), static_cast<int16_t>(xb),
               static_cast<int16_t>(y + e->line_h)};
        fill(hdc, r, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
      } else {
        SetTextColor(hdc, text_color);
      }
      SetBkColor(hdc, bk_color);
      SetBkMode(hdc, TRANSPARENT);
      int tabs = e->tabs.empty() ? 0 : static_cast<int>(e->tabs.size());
      TabbedTextOut(hdc, xa, y, str, b - a, tabs, tabs ? e->tabs.data() : nullptr, x0);
    }
  }
  SelectObject(hdc, old_font);
}

void on_scroll(HWND hwnd, Edit* e, bool vertical, WPARAM code, LPARAM lp, bool from_bar) {
  // EM_SCROLL passes from_bar as false, so scrolling on the program's own request sends no
  // notification.
  if (from_bar && code != SB_ENDSCROLL) notify(hwnd, vertical ? EN_VSCROLL : EN_HSCROLL);
  if (vertical) {
    int top = e->top;
    int vis = visible_lines(e);
    int maxtop = std::max(0, static_cast<int>(e->lines.size()) - 1);
    switch (code) {
      case SB_LINEUP: --top; break;
      case SB_LINEDOWN: ++top; break;
      case SB_PAGEUP: top -= std::max(1, vis - 1); break;
      case SB_PAGEDOWN: top += std::max(1, vis - 1); break;
      case SB_THUMBTRACK:
      // The thumb position arrives in the low word of lParam and the scroll code in wParam.
      case SB_THUMBPOSITION: top = static_cast<int16_t>(LOWORD(lp)); break;
      case SB_TOP: top = 0; break;
      case SB_BOTTOM: top = maxtop; break;
      default: return;
    }
    top = std::clamp(top, 0, maxtop);
    if (top == e->top) return;
    e->top = top;
  } else {
    int x = e->xoff;
    int w = fmt_width(e);
    switch (code) {
      case SB_LINELEFT: x -= e->ave; break;
      case SB_LINERIGHT: x += e->ave; break;
      case SB_PAGELEFT: x -= w; break;
      case SB_PAGERIGHT: x += w; break;
      case SB_LEFT: x = 0; break;
      default: return;
    }
    x = std::max(0, x);
    if (x == e->xoff) return;
    e->xoff = x;
  }
  update_scrollbars(hwnd, e);
  invalidate(hwnd, e);
  place_caret(hwnd, e);
}

void on_focus(HWND hwnd, Edit* e, bool gained, HWND other) {
  e->focus = gained;
  HWND combo = 0;
  bool in_combo = combo_owner_of(hwnd, &combo);
  if (gained) {
    CreateCaret(hwnd, 0, 1, e->line_h);
    place_caret(hwnd, e);
    ShowCaret(hwnd);
    // The highlight is shown only with the focus, unless ES_NOHIDESEL is set, so a change of focus
    // has to redraw a selection.
    if (e->anchor != e->caret) invalidate(hwnd, e);
    notify(hwnd, EN_SETFOCUS);
    if (in_combo) combo_child_focus(combo, hwnd, true, other);
  } else {
    // Losing the focus ends a mouse drag; otherwise later mouse moves would go on extending the
    // selection.
    if (e->tracking) {
      e->tracking = false;
      if (GetCapture() == hwnd) ReleaseCapture();
    }
    HideCaret(hwnd);
    DestroyCaret();
    if (e->anchor != e->caret && !(style_of(hwnd) & ES_NOHIDESEL)) invalidate(hwnd, e);
    notify(hwnd, EN_KILLFOCUS);
    if (in_combo) combo_child_focus(combo, hwnd, false, other);
  }
}

// Reads a line number as signed 16 bits, where -1 stands for the caret's line. When ok comes back
// false the result is out of range and must not be used as an index.
int line_arg(const Edit* e, WPARAM wp, bool* ok) {
  int li = static_cast<int16_t>(wp);
  *ok = true;
  if (li == -1) return line_of(e, e->caret);
  if (li < 0 || li >= static_cast<int>(e->lines.size())) *ok = false;
  return li;
}

}  // namespace

LRESULT CALLBACK edit_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    Edit* e = g_edits.create(hwnd);
    auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
    if (cs && (static_cast<DWORD>(cs->style) & ES_PASSWORD)) e->password = '*';
    if (cs && (static_cast<DWORD>(cs->style) & ES_MULTILINE)) {
      e->vbar = (static_cast<DWORD>(cs->style) & WS_VSCROLL) != 0;
      e->hbar = (static_cast<DWORD>(cs->style) & WS_HSCROLL) != 0;
    }
    LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
    // The order matters: the default rectangle needs the line height, and the layout in set_text
    // needs the rectangle's width.
    load_metrics(hwnd, e);
    set_default_fmt(hwnd, e);
    set_text(hwnd, e, cs && !IS_INTRESOURCE(cs->lpszName) ? cs->lpszName : "");
    return r;
  }
  Edit* e = g_edits.get(hwnd);
  if (!e) {
    // A window that missed its WM_NCCREATE here (a subclass that kept it) starts empty.
    e = g_edits.create(hwnd);
    load_metrics(hwnd, e);
    set_default_fmt(hwnd, e);
    // The line table starts empty, while the handlers below index it without a check, so it must
    // be filled before any message is handled.
    layout(hwnd, e);
  }
  switch (msg) {
    case WM_NCDESTROY: {
      // The state is dropped last, so messages sent during default handling still find it; e is
      // invalid after the drop.
      LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
      g_edits.drop(hwnd);
      return r;
    }
    case WM_SYSTIMER:
      if (caret_system_timer(hwnd, wp)) return 0;
      break;
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      // Without this flag a dialog would keep Enter for its default button.
      if (multiline(hwnd) && (style_of(hwnd) & ES_WANTRETURN)) code |= DLGC_WANTALLKEYS;
      HWND combo = 0;
      if (combo_owner_of(hwnd, &combo) && combo_is_dropped(combo)) code |= DLGC_WANTALLKEYS;
      return code;
    }
    case WM_SETTEXT:
      DefWindowProc(hwnd, msg, wp, lp);
      set_text(hwnd, e, reinterpret_cast<const char*>(lp));
      changed_notify(hwnd, e);
      return TRUE;
    case WM_GETTEXT: {
      char* buf = reinterpret_cast<char*>(lp);
      int n = static_cast<int>(wp);
      if (!buf || n <= 0) return 0;
      // The size includes the terminating zero, the result doesn't: a buffer of 5 takes "hell" and
      // returns 4.
      int c = std::min(n - 1, len(e));
      std::memcpy(buf, e->text.data(), static_cast<size_t>(c));
      buf[c] = 0;
      return c;
    }
    case WM_GETTEXTLENGTH:
      return len(e);
    case WM_SETFONT:
      e->font = static_cast<HFONT>(wp);
      load_metrics(hwnd, e);
      // A new font discards a rectangle set by the program. Metrics, rectangle and layout follow
      // in that order, each using the one before.
      e->fmt_set = false;
      set_default_fmt(hwnd, e);
      layout(hwnd, e);
      if (e->focus) {
        // A caret's height is fixed when it is created, so a new line height needs a new caret.
        CreateCaret(hwnd, 0, 1, e->line_h);
        place_caret(hwnd, e);
        ShowCaret(hwnd);
      }
      if (LOWORD(lp)) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return e->font;
    case WM_SIZE:
      if (!e->fmt_set) {
        set_default_fmt(hwnd, e);
        layout(hwnd, e);
      }
      scroll_to_caret(hwnd, e);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      // The caret is hidden so that drawing doesn't clash with its image on the screen. The inner
      // block ends the paint before the caret is shown again.
      HideCaret(hwnd);
      {
        PaintDC dc(hwnd, wp);
        if (dc.get()) paint(hwnd, e, dc);
      }
      ShowCaret(hwnd);
      return 0;
    }
    case WM_SETREDRAW:
      e->redraw = wp != 0;
      if (e->redraw) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_SETFOCUS:
      on_focus(hwnd, e, true, static_cast<HWND>(wp));
      return 0;
    case WM_KILLFOCUS:
      on_focus(hwnd, e, false, static_cast<HWND>(wp));
      return 0;
    case WM_LBUTTONDOWN: {
      // The focus comes first because place_caret does nothing without it.
      if (GetFocus() != hwnd) SetFocus(hwnd);
      // The coordinates are read as signed: while the mouse is captured, points left of or above
      // the window are negative.
      int p = point_to_pos(hwnd, e, static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp)));
      e->tracking = true;
      SetCapture(hwnd);
      move_to(hwnd, e, p, (wp & MK_SHIFT) != 0);
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      if (GetFocus() != hwnd) SetFocus(hwnd);
      int p = point_to_pos(hwnd, e, static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp)));
      int a = p, b = p;
      while (a > 0 && !is_space(e->text[static_cast<size_t>(a) - 1])) --a;
      while (b < len(e) && !is_space(e->text[static_cast<size_t>(b)])) ++b;
      // Both ends were widened from the click to the nearest spaces: in "one two" a click at 5
      // selects 4 to 7, without any space after the word.
      e->typing = false;
      set_sel(hwnd, e, a, b);
      scroll_to_caret(hwnd, e);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (e->tracking) {
        int p = point_to_pos(hwnd, e, static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp)));
        move_to(hwnd, e, p, true);
      }
      return 0;
    case WM_CANCELMODE:
    case WM_LBUTTONUP:
      if (e->tracking) {
        e->tracking = false;
        if (GetCapture() == hwnd) ReleaseCapture();
      }
      return 0;
    case WM_KEYDOWN: {
      HWND combo = 0;
      // The combo box sees the key first; only what it doesn't use reaches the editing code.
      if (combo_owner_of(hwnd, &combo) && combo_child_key(combo, msg, wp, lp)) return 0;
      if (on_keydown(hwnd, e, wp)) return 0;
      break;
    }
    case WM_SYSKEYDOWN: {
      HWND combo = 0;
      if (combo_owner_of(hwnd, &combo) && combo_child_key(combo, msg, wp, lp)) return 0;
      if (wp == VK_BACK && !readonly(hwnd)) {
        do_undo(hwnd, e);
        return 0;
      }
      break;
    }
    case WM_CHAR: {
      HWND combo = 0;
      if (combo_owner_of(hwnd, &combo) && combo_child_key(combo, msg, wp, lp)) return 0;
      on_char(hwnd, e, wp);
      return 0;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
      on_scroll(hwnd, e, msg == WM_VSCROLL, wp, lp, true);
      return 0;
    case WM_CUT:
      cut(hwnd, e);
      return 0;
    case WM_COPY:
      copy(hwnd, e);
      return 0;
    case WM_PASTE:
      paste(hwnd, e);
      return 0;
    case WM_CLEAR:
      clear_sel(hwnd, e);
      return 0;
    case WM_UNDO:
    case EM_UNDO:
      return do_undo(hwnd, e) ? TRUE : FALSE;

    case EM_GETSEL:
      return MAKELRESULT(sel_lo(e), sel_hi(e));
    case EM_SETSEL: {
      int a = static_cast<int16_t>(LOWORD(lp)), b = static_cast<int16_t>(HIWORD(lp));
      e->typing = false;
      // A start of -1 drops the selection at the caret. Otherwise an end of -1 means the end of
      // the text, so 0 and -1 select everything.
      if (a == -1) {
        set_sel(hwnd, e, e->caret, e->caret);
      } else {
        if (b == -1 || b > len(e)) b = len(e);
        if (a < 0) a = 0;
        set_sel(hwnd, e, a, b);
      }
      if (!wp) scroll_to_caret(hwnd, e);
      return TRUE;
    }
    case EM_REPLACESEL: {
      const char* s = reinterpret_cast<const char*>(lp);
      e->typing = false;
      replace_sel(hwnd, e, s ? s : "", false);
      return 0;
    }
    case EM_LIMITTEXT:
      // Zero asks for the largest limit. Existing text isn't shortened; the limit is applied on
      // the next insertion.
      e->limit = wp ? static_cast<int>(wp) : 0xFFFF;
      return 0;
    case EM_GETMODIFY:
      return e->modified ? TRUE : FALSE;
    case EM_SETMODIFY:
      e->modified = wp != 0;
      return 0;
    case EM_GETLINECOUNT:
      return multiline(hwnd) ? static_cast<LRESULT>(e->lines.size()) : 1;
    case EM_LINEINDEX: {
      if (!multiline(hwnd)) return static_cast<int16_t>(wp) > 0 ? -1 : 0;
      bool ok;
      int li = line_arg(e, wp, &ok);
      return ok ? e->lines[static_cast<size_t>(li)].start : -1;
    }
    case EM_LINEFROMCHAR: {
      if (!multiline(hwnd)) return 0;
      int p = static_cast<int16_t>(wp);
      if (p == -1) p = sel_lo(e);
      return line_of(e, std::clamp(p, 0, len(e)));
    }
    case EM_LINELENGTH: {
      int p = static_cast<int16_t>(wp);
      if (!multiline(hwnd)) return len(e);
      if (p == -1) {
        const Line& a = e->lines[static_cast<size_t>(line_of(e, sel_lo(e)))];
        const Line& b = e->lines[static_cast<size_t>(line_of(e, sel_hi(e)))];
        return (sel_lo(e) - a.start) + (b.end - std::min(b.end, sel_hi(e)));
      }
      const Line& ln = e->lines[static_cast<size_t>(line_of(e, std::clamp(p, 0, len(e))))];
      return ln.end - ln.start;
    }
    case EM_GETLINE: {
      char* buf = reinterpret_cast<char*>(lp);
      if (!buf) return 0;
      // On entry the first word of the buffer holds its capacity, so it is read before the text
      // overwrites it. No terminating zero is written; the caller goes by the returned count.
      WORD cap;
      std::memcpy(&cap, buf, sizeof cap);
      int li = multiline(hwnd) ? static_cast<int16_t>(wp) : 0;
      if (li < 0 || li >= static_cast<int>(e->lines.size())) return 0;
      const Line& ln = e->lines[static_cast<size_t>(li)];
      int n = std::min<int>(cap, ln.end - ln.start);
      std::memcpy(buf, e->text.data() + ln.start, static_cast<size_t>(n));
      return n;
    }
    case EM_GETFIRSTVISIBLELINE:
      return multiline(hwnd) ? e->top : 0;
    case EM_LINESCROLL: {
      if (!multiline(hwnd)) return FALSE;
      int dl = static_cast<int16_t>(LOWORD(lp)), dc = static_cast<int16_t>(HIWORD(lp));
      int maxtop = std::max(0, static_cast<int>(e->lines.size()) - 1);
      e->top = std::clamp(e->top + dl, 0, maxtop);
      if (!wraps(hwnd)) e->xoff = std::max(0, e->xoff + dc * e->ave);
      update_scrollbars(hwnd, e);
      invalidate(hwnd, e);
      place_caret(hwnd, e);
      return TRUE;
    }
    case EM_SCROLL:
      if (!multiline(hwnd)) return FALSE;
      if (wp > SB_PAGEDOWN) return FALSE;
      {
        int before = e->top;
        on_scroll(hwnd, e, true, wp, 0, false);
        // The low word tells how many lines really moved, which is less than asked for at either
        // end of the text.
        return MAKELRESULT(e->top - before, TRUE);
      }
    case EM_GETRECT:
      if (lp) *reinterpret_cast<RECT*>(lp) = e->fmt;
      return 0;
    case EM_SETRECT:
    case EM_SETRECTNP:
      // A null rectangle returns to the default one, which again follows the window's size.
      if (!lp) {
        e->fmt_set = false;
        set_default_fmt(hwnd, e);
      } else {
        e->fmt = *reinterpret_cast<const RECT*>(lp);
        e->fmt_set = true;
      }
      layout(hwnd, e);
      scroll_to_caret(hwnd, e);
      if (msg == EM_SETRECT) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case EM_CANUNDO:
      return e->undo.valid ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER:
      e->undo = Undo{};
      return 0;
    case EM_SETREADONLY: {
      DWORD style = style_of(hwnd);
      // The state lives in the window style, which readonly() reads on each call, so the change
      // takes effect at once.
      style = wp ? (style | ES_READONLY) : (style & ~static_cast<DWORD>(ES_READONLY));
      SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case EM_SETPASSWORDCHAR: {
      if (multiline(hwnd)) return FALSE;
      e->password = static_cast<char>(wp);
      DWORD style = style_of(hwnd);
      style = wp ? (style | ES_PASSWORD) : (style & ~static_cast<DWORD>(ES_PASSWORD));
      SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
      layout(hwnd, e);
      // The mask character can differ in width from the text, so the caret's column and the scroll
      // offset are worked out again.
      scroll_to_caret(hwnd, e);
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case EM_GETPASSWORDCHAR:
      return static_cast<unsigned char>(e->password);
    case EM_SETTABSTOPS: {
      if (!multiline(hwnd)) return FALSE;
      e->tabs.clear();
      const int* tabs = reinterpret_cast<const int*>(lp);
      int base = LOWORD(GetDialogBaseUnits());
      if (base <= 0) base = e->ave;
      if (wp == 0 || !tabs) {
        // Stops come in dialog units, a quarter of the base width each: with a base of 8, 32 units
        // make 64 pixels. As the only entry it repeats along the line.
        e->tabs.push_back(32 * base / 4);
      } else {
        for (int k = 0; k < static_cast<int>(wp); ++k) e->tabs.push_back(tabs[k] * base / 4);
      }
      layout(hwnd, e);
      invalidate(hwnd, e);
      return TRUE;
    }
    case EM_FMTLINES:
      return wp;
    case EM_GETHANDLE:
    case EM_SETHANDLE:
    case EM_SETWORDBREAK:
    case EM_SETWORDBREAKPROC:
    case EM_GETWORDBREAKPROC:
    case EM_GETTHUMB:
      return 0;
    default:
      break;
  }
  return DefWindowProc(hwnd, msg, wp, lp);
}

}  // namespace w16::ctl
