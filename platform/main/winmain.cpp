// A program's start-up: registers the program's module and its resources,
// starts the platform and calls the program's WinMain.
#include <string>

#include <win16/ext_kernel.h>

// Provided by the display layer when it is linked: chooses and starts the backend.
extern "C" __attribute__((weak)) void w16_platform_startup(int argc, char** argv);

int main(int argc, char** argv) {
  std::string command_line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) command_line += ' ';
    command_line += argv[i];
  }
  HINSTANCE instance = w16_start_program(W16_MODULE_RESOURCES, command_line.c_str());
  if (w16_platform_startup) w16_platform_startup(argc, argv);
  return WinMain(instance, 0, w16_command_line(), 1 /* SW_SHOWNORMAL */);
}
