// Opening the slider, meter and gauge, schedule-bars, push-button,
// standard-controls and miscellaneous-controls demonstrations, headless: from
// the opener's hourglass to the end of the form's first paint, with the
// libraries loaded as after the program's start. Target: under 30 ms each.
#include <benchmark/benchmark.h>
#include <vxtest/host.h>
#include <win16/ext_dialog.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include "demo.h"

namespace {

void BM_Open(benchmark::State& state, const char* form_class) {
  vxtest::start_host();
  w16_msgbox_set_auto(TRUE);  // the forms not built yet report at start-up
  HINSTANCE inst = w16_start_program(W16_MODULE_RESOURCES, "");
  {
    cl::Application app;
    app.set_resources(inst);
    demo::Tw_mdi_main* main = demo::start_program(app);
    main->show();
    w16_run_until_idle();
    for (auto _ : state) {
      app.set_cursor(cl::Cursor::HourGlass);
      auto form = demo::create_demo_form(form_class, app, main);
      form->show();
      UpdateWindow(form->handle());
      w16_run_until_idle();
      state.PauseTiming();
      form.reset();
      w16_run_until_idle();
      state.ResumeTiming();
    }
  }
  vbx::shutdown();
  w16_msgbox_clear();
}

#define VX_OPEN(tag, form) BENCHMARK_CAPTURE(BM_Open, tag, form)->Unit(benchmark::kMillisecond)->UseRealTime()
VX_OPEN(slide, "Tw_vxslide_demo");
VX_OPEN(meter, "Tw_vxmeter_demo");
VX_OPEN(sched, "Tw_vxsched_demo");
VX_OPEN(push, "Tw_vxpush_demo");
VX_OPEN(ctrl, "Tw_vxctrl_demo");
VX_OPEN(data, "Tw_vxdata_demo");

}  // namespace

BENCHMARK_MAIN();
