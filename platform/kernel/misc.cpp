// Failure switches for tests, and the task data-segment stand-in.
#include <map>
#include <mutex>
#include <string>

#include <win16/ext_kernel.h>

namespace {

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

extern "C" {

void w16_fail_next(const char* what, int count) {
  if (!what) return;
  Switches& s = switches();
  std::lock_guard<std::mutex> g(s.mu);
  if (count <= 0)
    s.pending.erase(what);
  else
    s.pending[what] = count;
}

BOOL w16_should_fail(const char* what) {
  if (!what) return FALSE;
  Switches& s = switches();
  std::lock_guard<std::mutex> g(s.mu);
  auto it = s.pending.find(what);
  if (it == s.pending.end()) return FALSE;
  if (--it->second <= 0) s.pending.erase(it);
  return TRUE;
}

void w16_fail_reset(void) {
  Switches& s = switches();
  std::lock_guard<std::mutex> g(s.mu);
  s.pending.clear();
}

LPVOID w16_task_data_segment(void) { return g_task_data; }

}  // extern "C"
