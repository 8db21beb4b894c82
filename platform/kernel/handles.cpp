/*
 * Hands out 16-bit handles that are indexes into one fixed array of slots, each holding a kind and
 * an object pointer. A slot is free while its kind is None, and lookups, changes and releases
 * succeed only if the caller names the kind stored there. The table does not own the objects, and
 * it takes no lock.
 */
#include "handles.h"

#include <array>

namespace w16 {

detail::HandleSlot detail::handle_slots[detail::kHandleSpace];

namespace {

constexpr uint32_t kFirst = detail::kFirstHandle;
constexpr uint32_t kSpace = detail::kHandleSpace;

using Slot = detail::HandleSlot;

// Constant-initialised and never destroyed: handles may be released during exit.
struct Table {
  Slot* slots;
  uint32_t next;
  uint32_t live;
  std::array<unsigned, 256> per_kind;
};

constinit Table g_table{detail::handle_slots, kFirst, 0, {}};

Table& table() { return g_table; }

}  // namespace

uint16_t handle_alloc(HandleKind kind, void* object) {
  Table& t = table();
  if (kind == HandleKind::None || t.live >= kSpace - kFirst) return 0;
  // The search goes on from the last handle given out and wraps to kFirst, so a freed number is
  // not reused at once and a stale handle tends to find an empty slot.
  for (uint32_t tries = 0; tries < kSpace; ++tries) {
    uint32_t h = t.next;
    t.next = (t.next + 1 < kSpace) ? t.next + 1 : kFirst;
    Slot& s = t.slots[h];
    if (s.kind == HandleKind::None) {
      s.kind = kind;
      s.object = object;
      ++t.live;
      ++t.per_kind[static_cast<uint8_t>(kind)];
      return static_cast<uint16_t>(h);
    }
  }
  return 0;
}

HandleKind handle_kind(uint16_t h) {
  if (h < kFirst) return HandleKind::None;
  return table().slots[h].kind;
}

bool handle_free(uint16_t h, HandleKind kind) {
  if (h < kFirst || kind == HandleKind::None) return false;
  Table& t = table();
  Slot& s = t.slots[h];
  // A wrong kind or a second release fails here, before the counts are touched.
  if (s.kind != kind) return false;
  s.kind = HandleKind::None;
  s.object = nullptr;
  --t.live;
  --t.per_kind[static_cast<uint8_t>(kind)];
  return true;
}

bool handle_set(uint16_t h, HandleKind kind, void* object) {
  if (h < kFirst || kind == HandleKind::None) return false;
  Slot& s = table().slots[h];
  if (s.kind != kind) return false;
  s.object = object;
  return true;
}

unsigned handle_count(HandleKind kind) { return table().per_kind[static_cast<uint8_t>(kind)]; }

}  // namespace w16
