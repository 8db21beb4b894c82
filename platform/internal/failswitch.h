// The failure switches' fast path for the platform's own calls: one relaxed
// load while no switch is armed.
#pragma once

#include <atomic>
#include <cstddef>

#include <win16.h>

namespace w16::detail {

extern constinit std::atomic<std::size_t> g_armed;  // number of armed switches
BOOL take_switch(const char* what);

inline bool should_fail(const char* what) {
  return g_armed.load(std::memory_order_relaxed) != 0 && what && take_switch(what);
}

}  // namespace w16::detail
