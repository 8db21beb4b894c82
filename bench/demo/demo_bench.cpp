// Cold start of the demonstration program, headless: the libraries loaded,
// every start-up form made (the hidden instances too), the main window shown
// and painted. Each iteration ends the program and unloads the libraries, so
// that the next one starts cold. Target: under 150 ms.
#include <benchmark/benchmark.h>
#include <vxtest/host.h>
#include <win16/ext_dialog.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include "demo.h"

namespace {

void BM_ColdStartToFirstPaint(benchmark::State& state) {
  vxtest::start_host();
  w16_msgbox_set_auto(TRUE);  // the forms not built yet report in message boxes
  HINSTANCE inst = w16_start_program(W16_MODULE_RESOURCES, "");
  for (auto _ : state) {
    {
      cl::Application app;
      app.set_resources(inst);
      demo::Tw_mdi_main* main = demo::start_program(app);
      main->show();          // shows and paints the main window
      w16_run_until_idle();  // and every window on it
      benchmark::DoNotOptimize(main);
      state.PauseTiming();
    }
    vbx::shutdown();
    w16_msgbox_clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ColdStartToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
