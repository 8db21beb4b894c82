// Opening each demonstration form, headless: from the opener's hourglass to
// the end of the form's first paint (the libraries already loaded, as after
// the program's start). Target: under 30 ms each.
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
// the month, date, clock, static-text, animated-picture and picture-clip demonstrations
BENCHMARK_CAPTURE(BM_OpenForm, month, "Tw_vxmonth_demo")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenForm, date, "Tw_vxdate_demo")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenForm, clock, "Tw_vxclock_demo")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenForm, text, "Tw_vxtext_demo")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenForm, move, "Tw_vxmove_demo")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenForm, clip, "Tw_vxclip_demo")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenForm, slide, "Tw_vxslide_demo")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenForm, meter, "Tw_vxmeter_demo")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenForm, sched, "Tw_vxsched_demo")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenForm, push, "Tw_vxpush_demo")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenForm, ctrl, "Tw_vxctrl_demo")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenForm, data, "Tw_vxdata_demo")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenForm, split, "Tw_vxsplit_demo")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenForm, frmfx, "Tw_frmfx_demo")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenForm, tips, "Tw_vxtips_demo")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenForm, dialg, "Tw_common_dialog")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
