// The message queue and loop: posted messages, input, paint and timer messages
// taken in Windows' order, idling, modal loops and the loop-running extensions.
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "clock.h"
#include "gdi_internal.h"
#include "handles.h"
#include "user_core.h"
#include "controls/clipboard_internal.h"

namespace w16 {

namespace {

// Gathers posted messages, input, paints and timers into one ordered stream. take_message picks
// the next message without waiting, and idle_wait waits or moves the virtual clock when there is
// none; GetMessage, the modal loop and user_pump_one are built from these two. The queues and
// flags live in the shared state behind S(). Quit is a flag rather than a queued message, and the
// inner loops set it again after taking it, so that the outer loops end as well.
DisplayBackend g_headless;
DisplayBackend* g_backend = nullptr;

bool in_filter(UINT msg, UINT lo, UINT hi) {
  // A range of 0 to 0 means no filter, as in GetMessage.
  if (lo == 0 && hi == 0) return true;
  return msg >= lo && msg <= hi;
}

// Only the exact window matches; messages for its children do not.
bool hwnd_matches(HWND filter, HWND h) { return !filter || filter == h; }

}  // namespace

MSG make_msg(HWND h, UINT m, WPARAM wp, LPARAM lp, DWORD time, POINT pt) {
  MSG msg{};
  msg.hwnd = h;
  msg.message = m;
  msg.wParam = wp;
  msg.lParam = lp;
  msg.time = time;
  msg.pt = pt;
  return msg;
}

void user_set_backend(DisplayBackend* b) { g_backend = b; }
// Never null: with no backend set, the built-in headless one answers.
DisplayBackend* user_backend() { return g_backend ? g_backend : &g_headless; }

LRESULT user_send(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
  if (!w || !w->hwnd || !w->proc) return 0;
  return CallWindowProc(w->proc, w->hwnd, msg, wp, lp);
}

// Takes the next message in Windows' order: posted messages, then WM_QUIT, then input,
// then WM_PAINT, then WM_TIMER. Never waits.
bool take_message(MSG* m, HWND filter, UINT lo, UINT hi, bool remove, bool) {
  UserState& s = S();
  user_ensure_started();
  free_graveyard();
  for (auto it = s.posted.begin(); it != s.posted.end(); ++it) {
    // Refused messages stay in the queue in their order.
    if (!hwnd_matches(filter, it->hwnd) || !in_filter(it->message, lo, hi)) continue;
    *m = *it;
    if (remove) s.posted.erase(it);
    return true;
  }
  // Tested after the posted queue, so messages posted before or after PostQuitMessage are still
  // delivered first.
  if (s.quit_posted && in_filter(WM_QUIT, lo, hi)) {
    *m = make_msg(0, WM_QUIT, WPARAM(s.quit_code), 0, now_ms32(), s.cursor);
    if (remove) s.quit_posted = false;
    return true;
  }
  // Input is cooked when it is taken; a message the filter refuses waits at the front.
  MSG& pending = s.pending_input;
  bool& has_pending = s.has_pending_input;
  while (has_pending || !s.input.empty()) {
    if (!has_pending) {
      RawInput in = s.input.front();
      s.input.pop_front();
      // Raw events that produce no message are dropped and the next one is tried.
      if (!cook_input(in, &pending)) continue;
      has_pending = true;
    }
    // Stops instead of skipping ahead, because later input must not overtake this message.
    if (!hwnd_matches(filter, pending.hwnd) || !in_filter(pending.message, lo, hi)) break;
    *m = pending;
    if (remove) {
      has_pending = false;
      // Tied to removal, so peeking at a press and then taking it notifies the parents once.
      if (m->message == WM_LBUTTONDOWN || m->message == WM_RBUTTONDOWN || m->message == WM_MBUTTONDOWN)
        if (Window* w = window_from(m->hwnd)) parent_notify(w, m->message, &m->pt);
    }
    s.msg_time = m->time;
    return true;
  }
  if (!lo && !hi ? true : in_filter(WM_PAINT, lo, hi)) {
    HWND h = 0;
    // The remove flag plays no part: taking WM_PAINT clears nothing here, and the message returns
    // for as long as a paint is pending.
    if (paint_pending(filter, &h)) {
      *m = make_msg(h, WM_PAINT, 0, 0, now_ms32(), s.cursor);
      return true;
    }
  }
  if (!lo && !hi ? true : (in_filter(WM_TIMER, lo, hi) || in_filter(WM_SYSTIMER, lo, hi))) {
    if (Timer* t = due_timer(filter)) {
      UINT msg = t->system ? WM_SYSTIMER : WM_TIMER;
      if (in_filter(msg, lo, hi)) {
        *m = make_msg(t->hwnd, msg, WPARAM(t->id), LPARAM(t->proc), now_ms32(), s.cursor);
        // The next tick counts from now, so late ticks are not made up: a 100 ms timer taken at
        // 350 is next due at 450. The minimum of 1 keeps a zero interval from being due again at
        // once.
        if (remove) t->due = clock_now_ms() + std::max<int64_t>(1, t->ms);  // ticks coalesce
        purge_timers();
        return true;
      }
    }
  }
  return false;
}

// Idles until something can be taken: presents the screen, then lets the backend
// wait (live) or jumps the clock to the next timer (headless). False when nothing
// will ever come.
// `filtered`: the caller takes only some messages, so those waiting do not count.
static bool idle_wait(bool filtered = false) {
  UserState& s = S();
  // Drawing done so far has to reach the screen before the program goes quiet.
  user_backend()->present();
  // A caller with a filter has already refused what is waiting; counting it would make that caller
  // spin.
  if (!filtered && (!s.posted.empty() || !s.input.empty() || s.has_pending_input || s.quit_posted)) return true;
  int64_t due = next_timer_due();
  if (clock_is_virtual()) {
    if (user_backend()->wait_events(0) && !filtered && (!s.input.empty() || !s.posted.empty())) return true;
    // The platform's own timers (caret blink, scroll repeat) do not keep a program
    // alive on their own: without a timer of the program nothing new can happen.
    bool program_timer = false;
    for (const Timer& t : s.timers)
      if (!t.dead && !t.system) program_timer = true;
    if (due == INT64_MAX || !program_timer) return false;
    // A program that runs on its timers alone, with no input for a while, would run
    // forever in virtual time: after VX_IDLE_MS (default 10 s) without input it ends.
    static const int64_t limit = [] {
      const char* e = getenv("VX_IDLE_MS");
      long v = e ? atol(e) : 0;
      return int64_t(v > 0 ? v : 10000);
    }();
    // With the last input at 1000, a timer due at 12000 is 11000 away and ends the program.
    if (due - s.last_input_ms > limit) return false;
    int64_t now = clock_now_ms();
    if (due > now) clock_advance_ms(due - now);
    return true;
  }
  int64_t now = clock_now_ms();
  // -1 waits without limit when no timer is set; an overdue timer gives 0.
  int timeout = due == INT64_MAX ? -1 : int(std::max<int64_t>(0, due - now));
  if (!user_backend()->wait_events(timeout)) return due != INT64_MAX;
  return true;
}

// Returns true only if a message was dispatched. False covers both an empty queue and WM_QUIT,
// which quit tells apart.
bool user_pump_one(bool wait, bool* quit) {
  if (quit) *quit = false;
  MSG m;
  for (;;) {
    if (take_message(&m, 0, 0, 0, true, false)) break;
    if (!wait || !idle_wait()) return false;
  }
  if (m.message == WM_QUIT) {
    if (quit) *quit = true;
    // Taking the message cleared the flag; setting it again lets the caller's own loop see the
    // quit.
    S().quit_posted = true;
    S().quit_code = int(m.wParam);
    return false;
  }
  TranslateMessage(&m);
  DispatchMessage(&m);
  return true;
}

// Runs until done holds, testing it before each message. False means that it ended early, by
// WM_QUIT or because nothing more can arrive, so the caller must clean up in both cases.
bool user_modal_loop(const std::function<bool()>& done, const std::function<bool(MSG&)>& filter) {
  UserState& s = S();
  while (!done()) {
    MSG m;
    bool got = take_message(&m, 0, 0, 0, true, false);
    if (!got) {
      if (!idle_wait()) return false;
      continue;
    }
    if (m.message == WM_QUIT) {
      s.quit_posted = true;
      s.quit_code = int(m.wParam);
      return false;
    }
    if (filter && filter(m)) continue;
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  return true;
}

}  // namespace w16

using namespace w16;

extern "C" {

// Calls the window procedure directly and returns its result, bypassing the queue. An unknown
// window gives 0.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = window_from(hwnd);
  if (!w) return 0;
  return user_send(w, msg, wp, lp);
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  user_ensure_started();
  UserState& s = S();
  if (hwnd == 0xFFFF) {
    // HWND_BROADCAST: every top-level window.
    for (Window* c : s.desktop->children) s.posted.push_back(make_msg(c->hwnd, msg, wp, lp, now_ms32(), s.cursor));
    return TRUE;
  }
  // Window 0 is allowed: the message is queued for the loop to see, and DispatchMessage ignores it
  // unless it is a timer callback.
  if (hwnd && !window_from(hwnd)) return FALSE;
  s.posted.push_back(make_msg(hwnd, msg, wp, lp, now_ms32(), s.cursor));
  return TRUE;
}

void PostQuitMessage(int code) {
  UserState& s = S();
  s.quit_posted = true;
  s.quit_code = code;
}

BOOL GetMessage(MSG* m, HWND hwnd, UINT lo, UINT hi) {
  if (!m) return FALSE;
  for (;;) {
    if (take_message(m, hwnd, lo, hi, true, false)) break;
    // With a filter set, messages outside it do not count as something to wait for.
    if (!idle_wait(hwnd || lo || hi)) {
      // Nothing posted, nothing to paint, no timer: the program cannot progress.
      *m = make_msg(0, WM_QUIT, 0, 0, now_ms32(), S().cursor);
      break;
    }
  }
  S().msg_time = m->time;
  S().msg_pos = DWORD(MAKELONG(m->pt.x, m->pt.y));
  if (m->message == WM_QUIT) {
    user_backend()->loop_ended();
    return FALSE;
  }
  return TRUE;
}

// Retries once after presenting the screen, so a program that polls in a loop still updates its
// display and, on the real clock, receives input.
BOOL PeekMessage(MSG* m, HWND hwnd, UINT lo, UINT hi, UINT flags) {
  if (!m) return FALSE;
  if (!take_message(m, hwnd, lo, hi, (flags & PM_REMOVE) != 0, false)) {
    user_backend()->present();
    if (!clock_is_virtual()) user_backend()->wait_events(0);  // let host input in
    if (!take_message(m, hwnd, lo, hi, (flags & PM_REMOVE) != 0, false)) return FALSE;
  }
  S().msg_time = m->time;
  S().msg_pos = DWORD(MAKELONG(m->pt.x, m->pt.y));
  return TRUE;
}

LRESULT DispatchMessage(const MSG* m) {
  if (!m) return 0;
  // Comes before the window lookup, because a timer with a callback need not belong to a window.
  if ((m->message == WM_TIMER || m->message == WM_SYSTIMER) && m->lParam) {
    TIMERPROC p = reinterpret_cast<TIMERPROC>(m->lParam);
    p(m->hwnd, m->message, m->wParam, now_ms32());
    return 0;
  }
  Window* w = window_from(m->hwnd);
  if (!w) return 0;
  if (m->message == WM_PAINT) {
    send_paint(w);
    return 0;
  }
  return user_send(w, m->message, m->wParam, m->lParam);
}

BOOL InSendMessage(void) { return FALSE; }

UINT RegisterWindowMessage(LPCSTR name) {
  if (!name || !*name) return 0;
  UserState& s = S();
  std::string key(name);
  // Names differing only in case share one number, so "Find" and "FIND" get the same message.
  for (char& c : key) c = char(toupper(static_cast<unsigned char>(c)));
  auto it = s.registered.find(key);
  if (it != s.registered.end()) return it->second;
  // 0 is the failure result, so a counter that stands at 0 hands out nothing more.
  if (s.next_registered == 0) return 0;
  UINT n = s.next_registered++;
  s.registered[key] = n;
  return n;
}

void WaitMessage(void) {
  UserState& s = S();
  if (!s.posted.empty() || !s.input.empty()) return;
  HWND h;
  if (paint_pending(0, &h)) return;
  idle_wait();
}

DWORD GetMessageTime(void) { return S().msg_time; }
DWORD GetMessagePos(void) { return S().msg_pos; }

// Dispatches what is ready without moving the clock itself, and returns the number of messages
// dispatched.
int w16_run_until_idle(void) {
  int n = 0;
  MSG m;
  while (take_message(&m, 0, 0, 0, true, false)) {
    if (m.message == WM_QUIT) {
      S().quit_posted = true;
      S().quit_code = int(m.wParam);
      break;
    }
    TranslateMessage(&m);
    DispatchMessage(&m);
    ++n;
    // Stops a program that keeps posting to itself.
    if (n > 1000000) break;
  }
  user_backend()->present();
  return n;
}

// Steps from timer to timer, so each fires at its own time. Advancing 250 ms with one 100 ms timer
// stops at 100 and 200, then goes on to 250.
void w16_advance_time(DWORD ms) {
  int64_t target = clock_now_ms() + int64_t(ms);
  w16_run_until_idle();
  for (;;) {
    int64_t due = next_timer_due();
    // Also leaves the loop when no timer is set, since the due time is then INT64_MAX.
    if (due > target) break;
    int64_t now = clock_now_ms();
    if (due > now) clock_advance_ms(due - now);
    w16_run_until_idle();
    if (S().quit_posted) return;
  }
  int64_t now = clock_now_ms();
  if (target > now) clock_advance_ms(target - now);
  w16_run_until_idle();
}

HCURSOR w16_current_cursor(void) { return S().cursor_shape; }

void w16_user_reset(void) {
  UserState& s = S();
  user_ensure_started();
  caret_reset();
  clipboard_reset();
  // Windows go before their classes are deleted and before the queues are cleared, so messages
  // posted during destruction are discarded too.
  destroy_all_windows();
  free_graveyard();
  for (WindowClass* c : s.classes) delete c;
  s.classes.clear();
  s.posted.clear();
  s.input.clear();
  s.has_pending_input = false;
  // Restarts the idle limit in idle_wait, which measures from the last input.
  s.last_input_ms = clock_now_ms();
  s.quit_posted = false;
  s.quit_code = 0;
  s.timers.clear();
  s.focus = s.active = s.capture = s.sysmodal = 0;
  memset(s.keys, 0, sizeof s.keys);
  memset(s.async_keys, 0, sizeof s.async_keys);
  input_reset();
  s.last_click_valid = false;
  s.dblclk_time = 500;
  const IRect scr = gdi_screen_rect();
  s.desktop->wrect = s.desktop->crect = scr;
  // Puts the pointer at the centre: 320, 240 on a 640 by 480 screen.
  s.cursor = s.async_cursor = POINT{int16_t(scr.right / 2), int16_t(scr.bottom / 2)};
  s.cursor_shape = 0;
  s.cursor_show = 0;
  s.desktop->update.clear();
  // Marks the whole desktop for repainting, to cover what the old windows left behind.
  s.desktop->update.add(scr);
  s.desktop->erase = true;
}

}  // extern "C"
