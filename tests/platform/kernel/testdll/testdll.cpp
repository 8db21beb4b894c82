// A tiny library loaded by the module tests: built like a control library
// (hidden visibility, the library start-up, resources of its own).
#include <win16/ext_kernel.h>

#define KTEST_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
HINSTANCE g_instance;
int g_libmain_calls;
}  // namespace

// WEP leaves its count in the task data segment, which outlives the library.
constexpr int kWepCountOffset = 0x200;

KTEST_EXPORT int PASCAL LibMain(HINSTANCE hInstance, WORD, WORD, LPSTR) {
  g_instance = hInstance;
  ++g_libmain_calls;
#ifdef KTEST_FAIL_LIBMAIN
  return 0;
#else
  return 1;
#endif
}

KTEST_EXPORT int PASCAL WEP(int) {
  ++static_cast<BYTE*>(w16_task_data_segment())[kWepCountOffset];
  return 1;
}

KTEST_EXPORT HINSTANCE KTESTINSTANCE(void) { return g_instance; }
KTEST_EXPORT int KTESTLIBMAINCALLS(void) { return g_libmain_calls; }
