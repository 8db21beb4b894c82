#include "handles.h"

#include <array>

namespace w16 {
namespace {

constexpr uint32_t kFirst = 0x20;
constexpr uint32_t kSpace = 0x10000;

struct Slot {
  void* object = nullptr;
  HandleKind kind = HandleKind::None;
};

struct Table {
  std::array<Slot, kSpace> slots{};
  uint32_t next = kFirst;
  uint32_t live = 0;
  std::array<unsigned, 256> per_kind{};
};

Table& table() {
  static Table* t = new Table();  // never destroyed: handles may be released during exit
  return *t;
}

}  // namespace

uint16_t handle_alloc(HandleKind kind, void* object) {
  Table& t = table();
  if (kind == HandleKind::None || t.live >= kSpace - kFirst) return 0;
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

void* handle_get(uint16_t h, HandleKind kind) {
  if (h < kFirst || kind == HandleKind::None) return nullptr;
  const Slot& s = table().slots[h];
  return s.kind == kind ? s.object : nullptr;
}

HandleKind handle_kind(uint16_t h) {
  if (h < kFirst) return HandleKind::None;
  return table().slots[h].kind;
}

bool handle_free(uint16_t h, HandleKind kind) {
  if (h < kFirst || kind == HandleKind::None) return false;
  Table& t = table();
  Slot& s = t.slots[h];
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
