// Global memory: moveable and fixed blocks behind 16-bit handles.
#include <cstdlib>
#include <cstring>

#include "failswitch.h"
#include "handles.h"
#include "kernel_internal.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define W16_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define W16_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define W16_POISON(p, n) ((void)(p), (void)(n))
#define W16_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace w16 {
namespace {

constexpr DWORD kMaxBlock = 0xFF0000;  // 16 MB - 64 KB

// The spare capacity past the size is poisoned under AddressSanitizer, so that
// an overrun of the block is caught although the memory is there.
void set_size(GlobalBlock* b, DWORD size) {
  // The whole capacity is opened first because the memset below may write into the poisoned tail.
  // Callers make sure that size does not exceed the capacity.
  W16_UNPOISON(b->data, b->capacity);
  if (size > b->size) std::memset(b->data + b->size, 0, size - b->size);
  b->size = size;
  W16_POISON(b->data + size, b->capacity - size);
}

// Resizes the memory and may move it, so pointers from earlier locks can become stale. New bytes
// are not cleared; set_size does that when the size grows over them.
bool set_capacity(GlobalBlock* b, DWORD capacity) {
  W16_UNPOISON(b->data, b->capacity);
  // At least one byte is requested, since realloc with 0 may free the block and return null, which
  // would look like a failure.
  BYTE* p = static_cast<BYTE*>(std::realloc(b->data, capacity ? capacity : 1));
  if (!p) {
    // A failed realloc leaves the old memory in place, so only the poisoning has to be restored.
    W16_POISON(b->data + b->size, b->capacity - b->size);
    return false;
  }
  b->data = p;
  b->capacity = capacity;
  if (b->size > capacity) b->size = capacity;
  W16_POISON(b->data + b->size, b->capacity - b->size);
  return true;
}

void release_data(GlobalBlock* b) {
  W16_UNPOISON(b->data, b->capacity);
  std::free(b->data);
  b->data = nullptr;
  b->size = 0;
  b->capacity = 0;
}

bool moveable(const GlobalBlock* b) { return (b->flags & GMEM_MOVEABLE) != 0; }

HGLOBAL alloc_block(UINT uFlags, DWORD dwBytes) {
  if (dwBytes > kMaxBlock) return 0;
  if (dwBytes == 0 && !(uFlags & GMEM_MOVEABLE)) return 0;
  auto* b = new GlobalBlock();
  b->flags = uFlags & (GMEM_MOVEABLE | GMEM_DISCARDABLE);
  // A moveable block of no bytes gets a handle but no memory and counts as discarded;
  // GlobalReAlloc can give it memory later.
  if (dwBytes == 0) {
    b->discarded = true;
  } else if (!set_capacity(b, dwBytes)) {
    delete b;
    return 0;
  } else {
    // set_capacity left the size at 0, so this clears the entire block.
    set_size(b, dwBytes);
  }
  HGLOBAL h = handle_alloc(HandleKind::Global, b);
  if (!h) {
    release_data(b);
    delete b;
  }
  return h;
}

}  // namespace

GlobalBlock* global_block(HGLOBAL h) { return handle_cast<GlobalBlock>(h, HandleKind::Global); }

// Resources are loaded past the "GlobalAlloc" failure switch, which is meant
// for the program's own allocations.
HGLOBAL global_alloc_copy(const BYTE* data, DWORD size) {
  // An empty resource still gets one byte, as a size of 0 would produce a discarded block that
  // cannot be locked.
  HGLOBAL h = alloc_block(GMEM_MOVEABLE | GMEM_DISCARDABLE, size ? size : 1);
  GlobalBlock* b = global_block(h);
  if (!b) return 0;
  if (size) std::memcpy(b->data, data, size);
  return h;
}

namespace {
// A live block's data with its lock count raised (moveable blocks only).
void* lock_live_block(GlobalBlock* b) {
  // The count stops at 255 so that it fits the low byte in which GlobalFlags reports it. Fixed
  // blocks stay at 0.
  if (moveable(b) && b->locks < 255) ++b->locks;
  return b->data;
}
}  // namespace

void* global_lock_block(HGLOBAL h) {
  GlobalBlock* b = global_block(h);
  if (!b || b->discarded) return nullptr;
  return lock_live_block(b);
}

}  // namespace w16

using namespace w16;

extern "C" {

HGLOBAL GlobalAlloc(UINT uFlags, DWORD dwBytes) {
  if (w16::detail::should_fail("GlobalAlloc")) return 0;
  return alloc_block(uFlags, dwBytes);
}

// Changes flags, discards, or resizes, and returns the same handle in each case because only the
// data behind it moves. On failure it returns 0 and the block keeps its contents.
HGLOBAL GlobalReAlloc(HGLOBAL hMem, DWORD dwBytes, UINT uFlags) {
  GlobalBlock* b = global_block(hMem);
  if (!b) return 0;
  if (w16::detail::should_fail("GlobalReAlloc")) return 0;
  // With GMEM_MODIFY the byte count is ignored, and flags are only added, never removed.
  if (uFlags & GMEM_MODIFY) {
    if (uFlags & GMEM_MOVEABLE) b->flags |= GMEM_MOVEABLE;
    if ((uFlags & GMEM_DISCARDABLE) && moveable(b)) b->flags |= GMEM_DISCARDABLE;
    return hMem;
  }
  if (dwBytes == 0) {
    // Discards a moveable, discardable, unlocked block; anything else fails.
    if (!(uFlags & GMEM_MOVEABLE) || !moveable(b) || !(b->flags & GMEM_DISCARDABLE) || b->locks) return 0;
    // The handle stays valid: until memory is given back it locks to null and has size 0.
    release_data(b);
    b->discarded = true;
    return hMem;
  }
  // Growing within the capacity: in place, the common case of a block that
  // grows step by step.
  if (dwBytes > b->size && dwBytes <= b->capacity && dwBytes >= b->capacity / 4 && !b->discarded) {
    set_size(b, dwBytes);
    return hMem;
  }
  if (dwBytes > kMaxBlock) return 0;
  if (b->discarded) {
    if (!set_capacity(b, dwBytes)) return 0;
    b->discarded = false;
    b->size = 0;
    // The old contents are gone, so the revived block starts out all zero.
    set_size(b, dwBytes);
    return hMem;
  }
  // A fixed or locked block may have its address in use, so it moves only if the caller passes
  // GMEM_MOVEABLE.
  const bool may_move = (moveable(b) && b->locks == 0) || (uFlags & GMEM_MOVEABLE);
  if (dwBytes > b->capacity) {
    if (!may_move) return 0;
    // Growing by at least half keeps repeated small growth cheap: a request for 101 bytes at
    // capacity 100 reserves 150, and later requests up to 150 stay in place.
    DWORD grown = b->capacity + b->capacity / 2;
    if (grown < 16) grown = 16;
    DWORD capacity = dwBytes > grown ? dwBytes : grown;
    if (capacity > kMaxBlock) capacity = kMaxBlock;
    if (!set_capacity(b, capacity)) return 0;
  } else if (may_move && dwBytes < b->capacity / 4) {
    // Memory is given back only below a quarter of the capacity: at 1000, a request for 200
    // shrinks it but one for 300 does not. The smaller of the two sizes is kept so that set_size
    // clears any bytes newly exposed.
    DWORD keep = b->size < dwBytes ? b->size : dwBytes;
    b->size = keep;
    set_capacity(b, dwBytes);  // failure to shrink leaves the larger capacity
  }
  set_size(b, dwBytes);
  return hMem;
}

LPVOID GlobalLock(HGLOBAL hMem) {
  GlobalBlock* b = global_block(hMem);
  if (!b || b->discarded) return nullptr;
  // Asked only once the block is known to be lockable, so a call with a bad handle does not use up
  // a pending failure.
  if (w16::detail::should_fail("GlobalLock")) return nullptr;
  return lock_live_block(b);
}

BOOL GlobalUnlock(HGLOBAL hMem) {
  GlobalBlock* b = global_block(hMem);
  if (!b || b->locks == 0) return FALSE;
  --b->locks;
  // TRUE means still locked; FALSE covers the last unlock as well as a bad handle or a block with
  // no locks.
  return b->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL hMem) {
  GlobalBlock* b = global_block(hMem);
  // Failure returns the handle itself and success returns 0. A locked block is not freed.
  if (!b || b->locks) return hMem;
  // The resource record must forget this handle, or it would go on naming a freed block.
  if (b->resource) {
    b->resource->loaded = 0;
    b->resource->loads = 0;
  }
  handle_free(hMem, HandleKind::Global);
  release_data(b);
  delete b;
  return 0;
}

DWORD GlobalSize(HGLOBAL hMem) {
  GlobalBlock* b = global_block(hMem);
  if (!b || b->discarded) return 0;
  return b->size;
}

UINT GlobalFlags(HGLOBAL hMem) {
  GlobalBlock* b = global_block(hMem);
  if (!b) return 0;
  UINT f = static_cast<UINT>(b->locks & GMEM_LOCKCOUNT);
  if (b->flags & GMEM_DISCARDABLE) f |= GMEM_DISCARDABLE;
  if (b->discarded) f |= GMEM_DISCARDED;
  return f;
}

}  // extern "C"
