// The virtual list through the host: a paint of a 30-row view over 32,000
// items with a GetText handler that supplies three tab-separated columns, and
// paging through every item with the keyboard.
#include <benchmark/benchmark.h>
#include <vxtest/host.h>

#include <cstdio>
#include <string>

#include "list.h"

namespace {

// Shared by both benchmarks and kept between their runs; zero means not started yet.
HWND g_form = 0;

void start() {
  // The library may call a benchmark function several times, so the form and the handler are set
  // up just once.
  if (g_form) return;
  g_form = vxtest::start_with_library("VXLIST.VBX", 340, 640);
  vbx::set_event_handler([](vbx::Event& ev) {
    if (ev.name != "GetText") return;
    int index = *ev.params[0].integer;
    char buf[64];
    // Item 5 gives "Item 5", "column two" and "35", parted by tabs, one for each of the three
    // columns.
    std::snprintf(buf, sizeof buf, "Item %d\tcolumn two\t%d", index, index * 7);
    ev.params[1].text = buf;
    // Tints the odd rows; even rows keep the colour the event came with.
    if (index % 2) *ev.params[4].long_value = RGB(240, 240, 255);
  });
}

// 30 rows of 20 pixels inside a one-pixel border.
HCTL make_list() {
  start();
  std::string error;
  HCTL l = vxtest::make_control("vxLIST", "l", g_form, 10, 10, 300, 602, true, &error);
  vxtest::require(l != 0, error);
  vbx::set_property(l, LP_COLUMNS, vbx::Value::of(3));
  vbx::set_property(l, LP_COLUMNWIDTHS, vbx::Value::of(std::string("90;110")));
  vbx::set_property(l, LP_GRIDLINES, vbx::Value::of(1));
  vbx::set_property(l, LP_STYLE, vbx::Value::of(1));
  vbx::set_property(l, LP_LISTCOUNT, vbx::Value::of(32000));
  vbx::set_property(l, LP_SELECTED, vbx::Value::of(3));
  w16_run_until_idle();
  return l;
}

void BM_PaintThirtyRows(benchmark::State& state) {
  HCTL l = make_list();
  HWND w = vbx::control_window(l);
  auto* d = static_cast<ListData*>(vbx::control_data(l));
  // The item count below assumes 30 rows. An error raised before the loop makes it run no pass,
  // and the control is still destroyed.
  if (d->visibleRows != 30) state.SkipWithError("the view does not hold 30 rows");
  // Scrolls to the middle of the list. The position is in the low word and the scroll bar's handle
  // in the high word.
  SendMessage(w, WM_VSCROLL, SB_THUMBTRACK, MAKELPARAM(16000, d->vbar));
  for (auto _ : state) vxtest::paint(w);
  state.SetItemsProcessed(state.iterations() * 30);
  vbx::destroy_control(l);
}
BENCHMARK(BM_PaintThirtyRows)->Unit(benchmark::kMicrosecond);

void BM_PageThroughAllRows(benchmark::State& state) {
  HCTL l = make_list();
  HWND w = vbx::control_window(l);
  SetFocus(w);
  w16_run_until_idle();
  for (auto _ : state) {
    SendMessage(w, WM_KEYDOWN, VK_HOME, 0);
    UpdateWindow(w);
    // This makes 1067 presses: at 30 items each, 1066 reach item 31,980 and one more covers the
    // last 19.
    for (int page = 0; page < 32000 / 30 + 1; ++page) {
      SendMessage(w, WM_KEYDOWN, VK_NEXT, 0);
      // Paints after each press; otherwise the invalid areas would merge and the pages between
      // would never be drawn.
      UpdateWindow(w);
    }
  }
  auto* d = static_cast<ListData*>(vbx::control_data(l));
  // Indexes start at 0, so this is the last of 32,000. A shorter page step would stop before it
  // and void the timing.
  if (d->selected != 31999) state.SkipWithError("paging did not reach the last item");
  vbx::destroy_control(l);
}
BENCHMARK(BM_PageThroughAllRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
