// vbxrun [SCRIPT]: runs a script of host commands (standard input without one).
#include "script.h"

#include <win16/ext_kernel.h>

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: vbxrun [SCRIPT]\n");
    return 2;
  }
  w16_start_program(W16_MODULE_RESOURCES, "");
  bool ok;
  {
    // The block ends the Script before vbx::shutdown(), so its destructor has already cleared the
    // event handler. The exit status is 1 if any line failed, and 2 for bad usage or an unreadable
    // script.
    vbxrun::Script script(stdout, stderr);
    if (argc == 2) {
      std::ifstream in(argv[1]);
      if (!in) {
        std::fprintf(stderr, "vbxrun: cannot read '%s'\n", argv[1]);
        return 2;
      }
      ok = script.run(in);
    } else {
      ok = script.run(std::cin);
    }
  }
  vbx::shutdown();
  return ok ? 0 : 1;
}
