// Timers: WM_TIMER and WM_SYSTIMER are made when the loop finds a timer due, so
// ticks of one timer coalesce.
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <algorithm>
#include <climits>

#include "clock.h"
#include "user_core.h"

namespace w16 {

namespace {

UINT add_timer(HWND hwnd, UINT id, UINT ms, TIMERPROC proc, bool system) {
  UserState& s = S();
  int64_t interval = std::max<int64_t>(1, ms);
  for (Timer& t : s.timers)
    if (!t.dead && t.hwnd == hwnd && t.id == id && t.system == system && hwnd) {
      t.ms = ms;
      t.proc = proc;
      t.due = clock_now_ms() + interval;
      return id ? id : 1;
    }
  if (!hwnd && !system) {
    // Window-less timers get an id of their own.
    static UINT next = 1;
    id = next++;
    if (!next) next = 1;
  }
  Timer t;
  t.hwnd = hwnd;
  t.id = id;
  t.ms = ms;
  t.proc = proc;
  t.system = system;
  t.due = clock_now_ms() + interval;
  s.timers.push_back(t);
  return hwnd ? (id ? id : 1) : id;
}

}  // namespace

// Timers due now, earliest first.
Timer* due_timer(HWND filter) {
  UserState& s = S();
  int64_t now = clock_now_ms();
  Timer* best = nullptr;
  for (Timer& t : s.timers) {
    if (t.dead || t.due > now) continue;
    if (filter && t.hwnd != filter) continue;
    if (!best || t.due < best->due) best = &t;
  }
  return best;
}

void purge_timers() {
  auto& v = S().timers;
  v.erase(std::remove_if(v.begin(), v.end(), [](const Timer& t) { return t.dead; }), v.end());
}

int64_t next_timer_due() {
  int64_t best = INT64_MAX;
  for (const Timer& t : S().timers)
    if (!t.dead) best = std::min(best, t.due);
  return best;
}

void timers_window_gone(HWND h) {
  for (Timer& t : S().timers)
    if (t.hwnd == h) t.dead = true;
}

bool user_set_system_timer(HWND hwnd, UINT id, UINT ms) {
  if (!window_from(hwnd)) return false;
  add_timer(hwnd, id, ms, nullptr, true);
  return true;
}

bool user_kill_system_timer(HWND hwnd, UINT id) {
  for (Timer& t : S().timers)
    if (!t.dead && t.system && t.hwnd == hwnd && t.id == id) {
      t.dead = true;
      return true;
    }
  return false;
}

}  // namespace w16

using namespace w16;

extern "C" {

UINT SetTimer(HWND hwnd, UINT id, UINT ms, TIMERPROC proc) {
  user_ensure_started();
  if (hwnd && !window_from(hwnd)) return 0;
  if (w16_should_fail("SetTimer")) return 0;
  return add_timer(hwnd, id, ms, proc, false);
}

BOOL KillTimer(HWND hwnd, UINT id) {
  BOOL found = FALSE;
  for (Timer& t : S().timers)
    if (!t.dead && !t.system && t.hwnd == hwnd && t.id == id) {
      t.dead = true;
      found = TRUE;
    }
  // Messages of the timer already queued do not exist here: ticks are made on retrieval.
  purge_timers();
  return found;
}

}  // extern "C"
