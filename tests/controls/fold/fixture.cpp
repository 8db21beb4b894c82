/*
 * Looks up an exported routine by name in a library that is already loaded, without loading it
 * itself.
 */
#include "fixture.h"

#include <dlfcn.h>

namespace fold_test {

void* FoldTest::entry(const char* name) {
  const std::string path = vbx::library_dir() + "/VXFOLD.VBX";
  void* lib = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
  if (!lib) return nullptr;
  void* sym = dlsym(lib, name);
  dlclose(lib);
  return sym;
}

}  // namespace fold_test
