// One 16-bit handle space for every kind of platform object.
//
// A handle value is never 0 and never below 0x20. Values are handed out
// round-robin, so a freed handle is not reused until the other 65,000 values
// have been used: a stale handle finds either nothing or an object of a kind
// that the caller did not ask for, and is refused. Because windows, DCs, GDI
// objects, memory blocks, modules and menus share the space, a handle of the
// wrong kind is refused too.
#pragma once

#include <cstdint>

namespace w16 {

enum class HandleKind : uint8_t {
  None = 0,
  Window,
  DC,
  Pen,
  Brush,
  Font,
  Bitmap,
  Region,
  Palette,
  Global,
  Module,
  Icon,
  Cursor,
  Menu,
  Resource,
  Accel,
  Metafile,
  Task,
  Other,
};

namespace detail {
struct HandleSlot {
  void* object;
  HandleKind kind;
};
constexpr uint32_t kFirstHandle = 0x20;
constexpr uint32_t kHandleSpace = 0x10000;
// Zero-initialised storage: pages are only touched once handles land on them.
extern HandleSlot handle_slots[kHandleSpace];
}  // namespace detail

// Returns 0 when the space is full.
uint16_t handle_alloc(HandleKind kind, void* object);
// The object behind h when h is live and of that kind, else nullptr.
inline void* handle_get(uint16_t h, HandleKind kind) {
  if (h < detail::kFirstHandle || kind == HandleKind::None) return nullptr;
  const detail::HandleSlot& s = detail::handle_slots[h];
  return s.kind == kind ? s.object : nullptr;
}
// The kind of a live handle, or None.
HandleKind handle_kind(uint16_t h);
// Frees a live handle of that kind; false when h is not one.
bool handle_free(uint16_t h, HandleKind kind);
// Replaces the object behind a live handle.
bool handle_set(uint16_t h, HandleKind kind, void* object);
// Number of live handles of a kind (for leak checks in tests).
unsigned handle_count(HandleKind kind);

template <typename T>
T* handle_cast(uint16_t h, HandleKind kind) {
  return static_cast<T*>(handle_get(h, kind));
}

}  // namespace w16
