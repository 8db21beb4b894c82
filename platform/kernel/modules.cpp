// Modules: the program and every loaded library, with their resources.
#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "handles.h"
#include "kernel_internal.h"

namespace w16 {
namespace {

// The mutex is recursive because LoadLibrary holds it across dlopen, and a library's initialisers
// may call w16_dll_attach on the same thread.
struct Modules {
  std::recursive_mutex mu;
  std::vector<Module*> all;
  Module* program = nullptr;
  std::string command_line;
};

Modules& modules() {
  static Modules* m = new Modules();
  return *m;
}

std::string upper(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = static_cast<char>(ansi_upper(static_cast<unsigned char>(c)));
  return r;
}

// Splits off the names used for lookup: "lib/vxtree.vbx" gives "VXTREE.VBX" and "VXTREE". Only the
// last dot counts, and a name without one is used whole for both.
void set_names(Module* m, const std::string& path) {
  m->path = path;
  std::string file = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  m->file_upper = upper(file);
  size_t dot = m->file_upper.find_last_of('.');
  m->name_upper = dot == std::string::npos ? m->file_upper : m->file_upper.substr(0, dot);
}

std::string program_path() {
  char buf[4096];
  // readlink adds no terminator, so one byte is held back for the zero written below.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "program";
  buf[n] = 0;
  return buf;
}

const void* object_base(const void* address) {
  Dl_info info{};
  if (!address || !dladdr(address, &info)) return nullptr;
  return info.dli_fbase;
}

// Where a dlopen handle's object is mapped.
const void* handle_base(void* dl) {
  link_map* lm = nullptr;
  if (dlinfo(dl, RTLD_DI_LINKMAP, &lm) != 0 || !lm) return nullptr;
  // l_ld points to the dynamic section, which lies inside the object. Passing it through dladdr
  // gives the same kind of base as a function address does, so the two can be compared in
  // find_by_base.
  return object_base(lm->l_ld);
}

// Registers a module with a handle and its names only; the caller fills in base, resources and
// usage. Returns null when no handle is free.
Module* add_module(const std::string& path) {
  auto* m = new Module();
  set_names(m, path);
  m->handle = handle_alloc(HandleKind::Module, m);
  if (!m->handle) {
    delete m;
    return nullptr;
  }
  modules().all.push_back(m);
  return m;
}

void remove_module(Module* m) {
  Modules& ms = modules();
  // Resources go first, while the module and its records still exist. Closing the dlopen handle is
  // left to the caller.
  module_release_resources(m);
  handle_free(m->handle, HandleKind::Module);
  for (size_t i = 0; i < ms.all.size(); ++i) {
    if (ms.all[i] == m) {
      ms.all.erase(ms.all.begin() + static_cast<long>(i));
      break;
    }
  }
  if (ms.program == m) ms.program = nullptr;
  delete m;
}

Module* find_by_base(const void* base) {
  // A module whose base could not be found holds null, so a null search must not match it.
  if (!base) return nullptr;
  for (Module* m : modules().all)
    if (m->base == base) return m;
  return nullptr;
}

// Creates the program's entry on first use. Callers hold the modules lock.
Module* program_module() {
  Modules& ms = modules();
  if (!ms.program) {
    Module* m = add_module(program_path());
    if (!m) return nullptr;
    m->program = true;
    m->usage = 1;
    if (void* self = dlopen(nullptr, RTLD_NOW)) {
      m->base = handle_base(self);
      // The reference was needed only to find the base; the program stays mapped after it is
      // dropped.
      dlclose(self);
    }
    ms.program = m;
  }
  return ms.program;
}

bool file_exists(const std::string& p) {
  struct stat st {};
  return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string find_library(const char* name) {
  std::string n = name;
  // A name with a slash is taken as given, without a search or a check that the file exists.
  if (n.find('/') != std::string::npos) return n;
  std::vector<std::string> dirs{"."};
  std::string exe = program_path();
  size_t slash = exe.find_last_of('/');
  if (slash != std::string::npos) {
    std::string dir = exe.substr(0, slash);
    dirs.push_back(dir);
    size_t up = dir.find_last_of('/');
    // For /opt/app/bin/prog the places searched are the current directory, /opt/app/bin and
    // /opt/app/vbx, in that order.
    dirs.push_back((up == std::string::npos ? std::string(".") : dir.substr(0, up)) + "/vbx");
  }
  for (const std::string& d : dirs) {
    std::string p = d + "/" + n;
    if (file_exists(p)) return p;
  }
  return std::string();
}

}  // namespace

Module* module_get(HINSTANCE h) {
  std::lock_guard<std::recursive_mutex> g(modules().mu);
  return handle_cast<Module>(h, HandleKind::Module);
}

}  // namespace w16

using namespace w16;

extern "C" {

HINSTANCE w16_start_program(const W16RESOURCETABLE* resources, const char* command_line) {
  Modules& ms = modules();
  std::lock_guard<std::recursive_mutex> g(ms.mu);
  Module* m = program_module();
  if (!m) return 0;
  // A different table makes the old resource handles meaningless, so they are released before the
  // switch. A null table leaves the present one in place.
  if (resources && m->resources != resources) {
    module_release_resources(m);
    m->resources = resources;
  }
  ms.command_line = command_line ? command_line : "";
  return m->handle;
}

// The pointer leads into the stored string and holds only until the next w16_start_program.
LPSTR w16_command_line(void) { return const_cast<LPSTR>(modules().command_line.c_str()); }

HMODULE w16_module_from_address(const void* address) {
  std::lock_guard<std::recursive_mutex> g(modules().mu);
  const void* base = object_base(address);
  if (!base) return 0;
  // Makes sure the program is registered, so that an address inside it can be matched too.
  program_module();
  Module* m = find_by_base(base);
  return m ? m->handle : 0;
}

// Registers the object that contains the address, then runs lib_main once the module can already
// be found by its handle. A repeated call returns the existing handle without running lib_main
// again.
HINSTANCE w16_dll_attach(const void* address, const W16RESOURCETABLE* resources, W16LIBMAINPROC lib_main) {
  Modules& ms = modules();
  HINSTANCE h;
  {
    std::lock_guard<std::recursive_mutex> g(ms.mu);
    Dl_info info{};
    if (!address || !dladdr(address, &info)) return 0;
    Module* m = find_by_base(info.dli_fbase);
    if (m) return m->handle;
    m = add_module(info.dli_fname ? info.dli_fname : "library");
    if (!m) return 0;
    m->base = info.dli_fbase;
    m->resources = resources;
    m->usage = 1;  // a library linked at start-up stays loaded; LoadLibrary takes this count over
    h = m->handle;
  }
  if (lib_main && !lib_main(h, 0, 0, const_cast<LPSTR>(""))) {
    std::lock_guard<std::recursive_mutex> g(ms.mu);
    // The module is looked up again because lib_main ran outside this function's lock. It stays
    // listed as failed so that LoadLibrary can report the failure and remove it.
    if (Module* m = handle_cast<Module>(h, HandleKind::Module)) m->failed = true;
    return 0;
  }
  return h;
}

HMODULE GetModuleHandle(LPCSTR name) {
  std::lock_guard<std::recursive_mutex> g(modules().mu);
  Module* prog = program_module();
  if (!name) return prog ? prog->handle : 0;
  // Such a value is a number in pointer form and must not be read as a string.
  if (IS_INTRESOURCE(name)) return 0;
  std::string n = name;
  size_t slash = n.find_last_of('/');
  if (slash != std::string::npos) n = n.substr(slash + 1);
  n = upper(n);
  // Directories and case are ignored and the extension is optional, so "vxtree" and "VXTREE.VBX"
  // find the same module.
  for (Module* m : modules().all)
    if (!m->failed && (m->file_upper == n || m->name_upper == n)) return m->handle;
  return 0;
}

int GetModuleFileName(HINSTANCE h, LPSTR buf, int size) {
  Module* m = module_get(h);
  if (!m || !buf || size <= 0) return 0;
  // A path that is too long is cut to size - 1 characters, and the length of the cut text is
  // returned.
  lstrcpyn(buf, m->path.c_str(), size);
  return lstrlen(buf);
}

int GetModuleUsage(HINSTANCE h) {
  Module* m = module_get(h);
  return m ? m->usage : 0;
}

// The procedure itself serves as the instance thunk, which leaves FreeProcInstance nothing to
// release.
FARPROC MakeProcInstance(FARPROC proc, HINSTANCE) { return proc; }
void FreeProcInstance(FARPROC) {}

// Returns a module handle, or a small error code: 2 for a file not found, 11 for one that exists
// but does not load, 20 when LibMain answered 0, and 0 when no handle is free.
HINSTANCE LoadLibrary(LPCSTR name) {
  if (!name || IS_INTRESOURCE(name) || !*name) return 2;
  std::string path = find_library(name);
  if (path.empty()) return 2;
  Modules& ms = modules();
  std::lock_guard<std::recursive_mutex> g(ms.mu);
  void* dl = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!dl) return file_exists(path) ? 11 : 2;
  const void* base = handle_base(dl);
  // A library that registers itself on start-up is already listed by now, so it is found by base
  // and not added twice.
  Module* m = find_by_base(base);
  if (m && m->failed) {
    remove_module(m);
    dlclose(dl);
    return 20;
  }
  if (!m) {  // a shared object without the library start-up
    m = add_module(path);
    if (!m) {
      dlclose(dl);
      return 0;
    }
    m->base = base;
    m->usage = 0;
  }
  if (m->program) {
    dlclose(dl);
    return m->handle;
  }
  if (m->dl) {
    // Loading the same library three times leaves usage at 3 but a single dlopen reference, which
    // the last FreeLibrary closes.
    dlclose(dl);  // the module keeps one reference of its own
    ++m->usage;
  } else {
    m->dl = dl;
    // The first load sets the count to 1 and does not add to it, since w16_dll_attach may have set
    // it to 1 already.
    m->usage = 1;
  }
  return m->handle;
}

void FreeLibrary(HINSTANCE h) {
  Modules& ms = modules();
  std::unique_lock<std::recursive_mutex> g(ms.mu);
  Module* m = handle_cast<Module>(h, HandleKind::Module);
  // The program and libraries linked at start-up have no dlopen handle here and are never
  // unloaded.
  if (!m || m->program || !m->dl) return;
  if (--m->usage > 0) return;
  // Copied out because remove_module deletes m, while the handle is still needed for WEP and
  // dlclose.
  void* dl = m->dl;
  // WEP has to run before the module entry goes and the code is unmapped, and only when the last
  // use ends.
  if (auto wep = reinterpret_cast<int(PASCAL*)(int)>(dlsym(dl, "WEP"))) wep(WEP_FREE_DLL);
  remove_module(m);
  dlclose(dl);
}

FARPROC GetProcAddress(HINSTANCE h, LPCSTR name) {
  Module* m = module_get(h);
  if (!m || !name || IS_INTRESOURCE(name)) return nullptr;
  void* dl = m->dl;
  bool temporary = false;
  if (!dl) {
    // Only the program may be searched without a stored handle; a library linked at start-up gives
    // null.
    if (!m->program) return nullptr;
    dl = dlopen(nullptr, RTLD_NOW);
    temporary = true;
  }
  void* p = dl ? dlsym(dl, name) : nullptr;
  // The address outlives the temporary handle because the program itself stays mapped.
  if (temporary && dl) dlclose(dl);
  return reinterpret_cast<FARPROC>(p);
}

}  // extern "C"
