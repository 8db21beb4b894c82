// The data-navigation bar through the host: a click on the centre button with
// SkipValue 32767, which sends as many record-move requests to the bound
// data control, each firing its DataMove event.
#include <benchmark/benchmark.h>
#include <vxtest/host.h>

#include <string>

#include "bound.h"
#include "data.h"

namespace {

void BM_CenterClickWithSkipValue32767(benchmark::State& state) {
  HWND form = vxtest::start_with_library("VXDATA.VBX", 300, 100);
  std::string error;
  vxtest::require(vbx::load_library("VXBOUND.VBX", &error), error);
  vbx::set_event_handler([](vbx::Event&) {});
  HCTL db = vxtest::make_control("vxBOUND", "db", form, 200, 10, 20, 20, true, &error);
  vxtest::require(db != 0, error);
  HCTL bar = vxtest::make_control("vxDATA", "bar", form, 10, 10, 100, 25, true, &error);
  vxtest::require(bar != 0, error);
  vbx::set_property(bar, DP_DATASOURCE, vbx::Value::of(std::string("db")));
  vbx::set_property(bar, DP_SKIPVALUE, vbx::Value::of(32767));
  HWND w = vbx::control_window(bar);
  w16_run_until_idle();
  auto* bound = static_cast<BoundData*>(vbx::control_data(db));
  for (auto _ : state) {
    bound->moves = 0;
    SendMessage(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 12));
    SendMessage(w, WM_LBUTTONUP, 0, MAKELPARAM(50, 12));
    UpdateWindow(w);
  }
  if (bound->moves != 32767) state.SkipWithError("the click did not send 32767 requests");
  state.SetItemsProcessed(state.iterations() * 32767);
  vbx::destroy_control(bar);
  vbx::destroy_control(db);
}
BENCHMARK(BM_CenterClickWithSkipValue32767)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
