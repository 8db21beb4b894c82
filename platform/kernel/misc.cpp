// Failure switches for tests, and the task data-segment stand-in.
#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include <win16/ext_kernel.h>

#include "../internal/failswitch.h"

namespace w16::detail {

// pending.size(): while 0 no call takes the lock or reaches the table.
constinit std::atomic<std::size_t> g_armed{0};

}  // namespace w16::detail

using w16::detail::g_armed;

namespace {

// Maps a function name to the number of failures still due; mu guards the map, and each change
// updates g_armed before releasing it.
struct Switches {
  std::mutex mu;
  std::map<std::string, int> pending;
};

Switches& switches() {
  static Switches* s = new Switches();
  return *s;
}

alignas(16) unsigned char g_task_data[1024];

}  // namespace

// Uses up one pending failure. After w16_fail_next("GlobalLock", 2) the first call leaves 1, the
// second removes the entry, and a third returns FALSE.
BOOL w16::detail::take_switch(const char* what) {
  Switches& s = switches();
  std::lock_guard<std::mutex> g(s.mu);
  auto it = s.pending.find(what);
  if (it == s.pending.end()) return FALSE;
  if (--it->second <= 0) s.pending.erase(it);
  // Stored under the lock so that concurrent changes cannot leave an outdated count behind.
  g_armed.store(s.pending.size(), std::memory_order_relaxed);
  return TRUE;
}

extern "C" {

void w16_fail_next(const char* what, int count) {
  if (!what) return;
  Switches& s = switches();
  std::lock_guard<std::mutex> g(s.mu);
  // A count of 0 or less cancels the switch; a positive one replaces what was pending and does not
  // add to it.
  if (count <= 0)
    s.pending.erase(what);
  else
    s.pending[what] = count;
  g_armed.store(s.pending.size(), std::memory_order_relaxed);
}

BOOL w16_should_fail(const char* what) { return w16::detail::should_fail(what) ? TRUE : FALSE; }

void w16_fail_reset(void) {
  Switches& s = switches();
  std::lock_guard<std::mutex> g(s.mu);
  s.pending.clear();
  g_armed.store(0, std::memory_order_relaxed);
}

LPVOID w16_task_data_segment(void) { return g_task_data; }

}  // extern "C"
