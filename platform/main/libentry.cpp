// A control library's start-up, linked into every library: when the shared
// object is loaded it registers the library as a module with its resources and
// calls the library's LibMain. FreeLibrary calls the exported WEP.
#include <win16/ext_kernel.h>

extern "C" __attribute__((weak)) int PASCAL LibMain(HINSTANCE hInstance, WORD wDataSeg, WORD cbHeapSize,
                                                    LPSTR lpszCmdLine);

// Referenced with the linker's --undefined so that this member is always linked.
extern "C" W16_HIDDEN const int w16_dll_startup_anchor = 1;

namespace {

__attribute__((constructor)) void dll_startup() {
  w16_dll_attach(reinterpret_cast<const void*>(&dll_startup), W16_MODULE_RESOURCES, LibMain);
}

}  // namespace
