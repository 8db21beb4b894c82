// VX_DEMO: the program's entry. With a display it runs the main window until
// it closes; headless it drives itself through its tour (VX_DEMO_SHOTS names
// the directory of the tour's screenshots) and answers the failed steps.
#include "demo.h"

#include <win16/ext_display.h>

#include <cstdlib>
#include <cstring>

int PASCAL WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  int failed = 0;
  {
    cl::Application app;
    app.set_resources(instance);
    demo::Tw_mdi_main* main = nullptr;
    bool headless = std::strcmp(w16_display_backend(), "headless") == 0;
    if (headless) demo::start_tour(app, std::getenv("VX_DEMO_SHOTS"));
    try {
      main = demo::start_program(app);
    } catch (const std::exception& e) {
      app.show_error(e.what());
    }
    if (main) {
      main->show();
      if (headless) failed = demo::run_tour(app, *main);
      else app.run();
    } else {
      failed = 1;
    }
  }
  vbx::shutdown();
  return failed;
}
