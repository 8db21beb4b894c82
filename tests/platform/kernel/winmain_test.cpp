// A program started by win16main: its WinMain gets its instance, with the
// program's resources, and the command line. Exits 0 when all holds.
#include <win16/ext_kernel.h>

#include <cstdio>
#include <cstring>

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
  int failures = 0;
  auto check = [&](bool ok, const char* what) {
    if (!ok) {
      std::fprintf(stderr, "failed: %s\n", what);
      ++failures;
    }
  };
  check(hInstance >= 0x20, "instance");
  check(hPrevInstance == 0, "no previous instance");
  check(nCmdShow == 1, "SW_SHOWNORMAL");
  check(GetModuleHandle(nullptr) == hInstance, "the program's module");
  check(lpCmdLine && std::strcmp(lpCmdLine, "alpha beta") == 0, "command line");
  check(FindResource(hInstance, "dllbitmap", RT_BITMAP) != 0, "the program's resources");
  return failures;
}
