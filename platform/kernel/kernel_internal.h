// State shared by the KERNEL units: global blocks and the module table.
#pragma once

#include <win16/ext_kernel.h>

#include <string>
#include <vector>

namespace w16 {

struct ResourceInfo;

struct GlobalBlock {
  BYTE* data = nullptr;
  DWORD size = 0;
  DWORD capacity = 0;
  UINT flags = 0;        // GMEM_MOVEABLE, GMEM_DISCARDABLE as allocated or modified
  int locks = 0;
  bool discarded = false;
  ResourceInfo* resource = nullptr;  // set while the block holds a loaded resource
};

GlobalBlock* global_block(HGLOBAL h);
// A new moveable, discardable block holding a copy of the bytes (resources).
// Neither this nor global_lock_block consults the failure switches.
HGLOBAL global_alloc_copy(const BYTE* data, DWORD size);
void* global_lock_block(HGLOBAL h);

struct Module;

struct ResourceInfo {
  Module* module = nullptr;
  const W16RESOURCE* entry = nullptr;
  HRSRC handle = 0;
  HGLOBAL loaded = 0;
  int loads = 0;
};

struct Module {
  HINSTANCE handle = 0;
  std::string path;        // full path of the file
  std::string file_upper;  // "VXTREE.VBX"
  std::string name_upper;  // "VXTREE"
  const void* base = nullptr;  // where the object is mapped (dladdr's dli_fbase)
  void* dl = nullptr;          // dlopen handle of a library
  const W16RESOURCETABLE* resources = nullptr;
  int usage = 0;
  bool program = false;
  bool failed = false;  // LibMain answered 0
  std::vector<ResourceInfo*> infos;  // one per resource entry, made on demand
};

Module* module_get(HINSTANCE h);
// Frees the module's resource handles and loaded blocks.
void module_release_resources(Module* m);

// ANSI case mapping (Windows Latin 1).
unsigned char ansi_upper(unsigned char c);
unsigned char ansi_lower(unsigned char c);

}  // namespace w16
