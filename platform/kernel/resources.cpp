// Resources: lookup by type and name in a module's compiled-in table.
#include <cstdlib>
#include <cstring>

#include "handles.h"
#include "kernel_internal.h"

namespace w16 {
namespace {

// A query as a number (MAKEINTRESOURCE or "#123") or a string.
struct Key {
  bool is_id = false;
  WORD id = 0;
  const char* name = nullptr;
};

// Reduces a query to an id or a name. "#123" gives id 123, while "#12a" (digits cut short) and
// "#70000" (above 0xFFFF) stay names. The pointer must not be null: find_entry checks this before
// it calls.
Key key_of(LPCSTR q) {
  Key k;
  if (IS_INTRESOURCE(q)) {
    k.is_id = true;
    k.id = static_cast<WORD>(reinterpret_cast<uintptr_t>(q));
  } else if (q[0] == '#' && q[1]) {
    char* end = nullptr;
    unsigned long v = std::strtoul(q + 1, &end, 10);
    if (*end == 0 && v <= 0xFFFF) {
      k.is_id = true;
      k.id = static_cast<WORD>(v);
    } else {
      k.name = q;
    }
  } else {
    k.name = q;
  }
  return k;
}

bool same_name(const char* a, const char* b) {
  for (;; ++a, ++b) {
    // Both characters are equal past this test, so one zero check covers the end of both strings.
    if (ansi_upper(static_cast<unsigned char>(*a)) != ansi_upper(static_cast<unsigned char>(*b))) return false;
    if (!*a) return true;
  }
}

bool matches(const Key& k, WORD id, const char* name) {
  // An entry that has a name is never found by number, even if its id field happens to match.
  if (k.is_id) return !name && id == k.id;
  return name && same_name(k.name, name);
}

ResourceInfo* info_of(HRSRC h) { return handle_cast<ResourceInfo>(h, HandleKind::Resource); }

// Linear search in which the first match wins. *index is written only on success and is also the
// entry's slot in Module::infos.
const W16RESOURCE* find_entry(Module* m, LPCSTR name, LPCSTR type, size_t* index) {
  if (!m || !m->resources || !name || !type) return nullptr;
  Key kn = key_of(name), kt = key_of(type);
  const W16RESOURCETABLE* t = m->resources;
  for (DWORD i = 0; i < t->count; ++i) {
    const W16RESOURCE& e = t->entries[i];
    if (matches(kt, e.type_id, e.type_name) && matches(kn, e.name_id, e.name)) {
      *index = i;
      return &e;
    }
  }
  return nullptr;
}

}  // namespace

void module_release_resources(Module* m) {
  for (ResourceInfo* r : m->infos) {
    if (!r) continue;
    if (GlobalBlock* b = global_block(r->loaded)) {
      // The block lets go of the ResourceInfo before that is deleted below, and its lock count is
      // zeroed before the free.
      b->resource = nullptr;
      b->locks = 0;
      GlobalFree(r->loaded);
    }
    handle_free(r->handle, HandleKind::Resource);
    delete r;
  }
  m->infos.clear();
}

}  // namespace w16

using namespace w16;

extern "C" {

HRSRC FindResource(HINSTANCE hInstance, LPCSTR lpName, LPCSTR lpType) {
  Module* m = module_get(hInstance);
  size_t i = 0;
  const W16RESOURCE* e = find_entry(m, lpName, lpType, &i);
  if (!e) return 0;
  // infos runs parallel to the resource table and is sized on the first successful lookup. Its
  // slots stay null until their entry is found.
  if (m->infos.size() < m->resources->count) m->infos.resize(m->resources->count, nullptr);
  // A reference to the slot, so the new object is cached and later lookups return the same handle.
  ResourceInfo*& r = m->infos[i];
  if (!r) {
    r = new ResourceInfo();
    r->module = m;
    r->entry = e;
    r->handle = handle_alloc(HandleKind::Resource, r);
    if (!r->handle) {
      delete r;
      // Emptying the slot lets the next call try again instead of finding a deleted object.
      r = nullptr;
      return 0;
    }
  }
  return r->handle;
}

HGLOBAL LoadResource(HINSTANCE hInstance, HRSRC hResInfo) {
  ResourceInfo* r = info_of(hResInfo);
  if (!r || (hInstance && module_get(hInstance) != r->module)) return 0;
  // The first load makes a copy; later loads share it and only raise the count. If the block no
  // longer exists, a new copy is made and counting starts again.
  if (!global_block(r->loaded)) {
    r->loaded = global_alloc_copy(r->entry->data, r->entry->size);
    GlobalBlock* b = global_block(r->loaded);
    if (!b) return 0;
    b->resource = r;
    r->loads = 0;
  }
  ++r->loads;
  return r->loaded;
}

LPVOID LockResource(HGLOBAL hResData) { return global_lock_block(hResData); }

BOOL FreeResource(HGLOBAL hResData) {
  GlobalBlock* b = global_block(hResData);
  if (!b || !b->resource) return TRUE;
  ResourceInfo* r = b->resource;
  // After two loads, the first call leaves the count at 1 and the block in place, and the second
  // releases it.
  if (--r->loads > 0) return FALSE;
  b->resource = nullptr;
  b->locks = 0;
  r->loaded = 0;
  r->loads = 0;
  GlobalFree(hResData);
  return FALSE;
}

DWORD SizeofResource(HINSTANCE hInstance, HRSRC hResInfo) {
  ResourceInfo* r = info_of(hResInfo);
  if (!r || (hInstance && module_get(hInstance) != r->module)) return 0;
  return r->entry->size;
}

int LoadString(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax) {
  if (!lpBuffer || cchBufferMax <= 0) return 0;
  lpBuffer[0] = 0;
  Module* m = module_get(hInstance);
  size_t i = 0;
  // Strings are stored in blocks of 16. Id 37 is in block (37 >> 4) + 1 = 3, at position 37 & 15 =
  // 5.
  const W16RESOURCE* e = find_entry(m, MAKEINTRESOURCE((uID >> 4) + 1), RT_STRING, &i);
  if (!e) return 0;
  const BYTE* p = e->data;
  const BYTE* end = e->data + e->size;
  for (unsigned n = 0; p < end; ++n) {
    // Each string is a length byte followed by that many characters, with no terminator, so
    // earlier strings must be stepped over.
    unsigned len = *p++;
    if (len > static_cast<unsigned>(end - p)) return 0;  // malformed block
    if (n == (uID & 15u)) {
      // Leaves one byte for the terminator; longer strings are cut and the cut length is returned.
      unsigned copy = len < static_cast<unsigned>(cchBufferMax - 1) ? len : static_cast<unsigned>(cchBufferMax - 1);
      std::memcpy(lpBuffer, p, copy);
      lpBuffer[copy] = 0;
      return static_cast<int>(copy);
    }
    p += len;
  }
  return 0;
}

}  // extern "C"
