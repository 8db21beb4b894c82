// Opening the tree, virtual-list, tab-folder and page-tabs demonstrations,
// headless: from the opener's hourglass to the end of the form's first paint
// (the libraries already loaded, as after the program's start). Target: under
// 30 ms each.
#include <benchmark/benchmark.h>
#include <vxtest/host.h>
#include <win16/ext_dialog.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include "demo.h"

namespace {

void BM_OpenForm(benchmark::State& state, const char* form_class) {
  vxtest::start_host();
  w16_msgbox_set_auto(TRUE);
  HINSTANCE inst = w16_start_program(W16_MODULE_RESOURCES, "");
  {
    cl::Application app;
    app.set_resources(inst);
    demo::Tw_mdi_main* main = demo::start_program(app);
    main->show();
    w16_run_until_idle();
    for (auto _ : state) {
      app.set_cursor(cl::Cursor::HourGlass);
      std::unique_ptr<cl::Form> form = demo::create_demo_form(form_class, app, main);
      form->show();
      UpdateWindow(form->handle());
      w16_run_until_idle();  // every window of the form painted
      state.PauseTiming();
      form.reset();
      w16_run_until_idle();
      state.ResumeTiming();
    }
  }
  vbx::shutdown();
  w16_msgbox_clear();
}
BENCHMARK_CAPTURE(BM_OpenForm, tree, "Tw_vxTree_demo")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenForm, list, "Tw_vxlist_demo")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenForm, fold, "Tw_vxfold_demo")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenForm, tabs, "Tw_vxtabs_demo")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
