// The tree through the host: filling 32,000 nodes, painting a 400-pixel view
// at the top, middle and end, a virtual-mode paint, expanding a big node.
// The node texts ("Node 0" ... "Node 31999") and their property values are
// built once, outside the timed loops, so that the fills time the tree and the
// host, not the formatting and copying of the texts.
#include <benchmark/benchmark.h>
#include <vxtest/host.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tree.h"

namespace {

HWND g_form = 0;

HCTL make_tree() {
  if (!g_form) g_form = vxtest::start_with_library("VXTREE.VBX", 300, 450);
  std::string error;
  HCTL t = vxtest::make_control("vxTREE", "t", g_form, 10, 10, 260, 400, true, &error);
  vxtest::require(t != 0, error);
  w16_run_until_idle();
  return t;
}

void add(HCTL t, const vbx::Value& text, int level) {
  vbx::set_property(t, TP_ADDNODE, text);
  if (level > 1) vbx::set_property(t, TP_LEVEL, vbx::Value::of(level));
}

void add(HCTL t, const char* text, int level) { add(t, vbx::Value::of(std::string(text)), level); }

void paint(HCTL t) { vxtest::paint(vbx::control_window(t)); }

const std::vector<vbx::Value>& node_texts() {
  static const std::vector<vbx::Value> texts = [] {
    std::vector<vbx::Value> v;
    char buf[16];
    for (int i = 0; i < TREE_MAX_NODES; ++i) {
      std::snprintf(buf, sizeof buf, "Node %d", i);
      v.push_back(vbx::Value::of(std::string(buf)));
    }
    return v;
  }();
  return texts;
}

void fill_flat(HCTL t, int n) {
  const std::vector<vbx::Value>& texts = node_texts();
  for (int i = 0; i < n; ++i) add(t, texts[static_cast<size_t>(i)], 1);
}

void BM_AddFlatAndPaint(benchmark::State& state) {
  node_texts();
  for (auto _ : state) {
    state.PauseTiming();
    HCTL t = make_tree();
    state.ResumeTiming();
    fill_flat(t, TREE_MAX_NODES);
    paint(t);
    state.PauseTiming();
    vbx::destroy_control(t);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddFlatAndPaint)->Unit(benchmark::kMillisecond);

void BM_AddFourLevels(benchmark::State& state) {
  const vbx::Value text = vbx::Value::of(std::string("Node"));
  for (auto _ : state) {
    state.PauseTiming();
    HCTL t = make_tree();
    state.ResumeTiming();
    for (int i = 0; i < TREE_MAX_NODES; ++i) add(t, text, i % 4 + 1);
    paint(t);
    state.PauseTiming();
    vbx::destroy_control(t);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddFourLevels)->Unit(benchmark::kMillisecond);

// Each node inserted after node 0: the current node is put back on node 0
// before each add, so the whole block moves every time.
void BM_InsertAfterFirst(benchmark::State& state) {
  const vbx::Value inserted = vbx::Value::of(std::string("Inserted"));
  for (auto _ : state) {
    state.PauseTiming();
    HCTL t = make_tree();
    add(t, "First", 1);
    state.ResumeTiming();
    for (int i = 1; i < TREE_MAX_NODES; ++i) {
      static_cast<TreeData*>(vbx::control_data(t))->current = 0;
      add(t, inserted, 1);
    }
    paint(t);
    state.PauseTiming();
    vbx::destroy_control(t);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InsertAfterFirst)->Unit(benchmark::kMillisecond);

// The lower bound that the record array sets on the inserts above: the same
// record-block and text-block moves, each one memmove on plain buffers.
void BM_InsertAfterFirstMemmoveReference(benchmark::State& state) {
  constexpr size_t kRecord = sizeof(TREENODE);
  constexpr size_t kText = sizeof "Inserted";
  std::vector<unsigned char> nodes(TREE_MAX_NODES * kRecord);
  std::vector<char> text(sizeof "First" + (TREE_MAX_NODES - 1) * kText);
  for (auto _ : state) {
    size_t used = sizeof "First";
    std::memcpy(text.data(), "First", used);
    for (size_t count = 1; count < TREE_MAX_NODES; ++count) {
      // Records 1 .. count - 1 move up one place; the text of node 1 on moves
      // up by the new text's length.
      std::memmove(nodes.data() + 2 * kRecord, nodes.data() + kRecord, (count - 1) * kRecord);
      const size_t at = sizeof "First";
      std::memmove(text.data() + at + kText, text.data() + at, used - at);
      std::memcpy(text.data() + at, "Inserted", kText);
      used += kText;
    }
    benchmark::DoNotOptimize(nodes.data());
    benchmark::DoNotOptimize(text.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_InsertAfterFirstMemmoveReference)->Unit(benchmark::kMillisecond);

void BM_Paint(benchmark::State& state) {
  HCTL t = make_tree();
  fill_flat(t, TREE_MAX_NODES);
  w16_run_until_idle();
  TreeData* d = static_cast<TreeData*>(vbx::control_data(t));
  const int where = static_cast<int>(state.range(0));  // 0 top, 1 middle, 2 end
  const int pos = where == 0 ? 0 : where == 1 ? d->scrollMax / 2 : d->scrollMax;
  SendMessage(vbx::control_window(t), WM_VSCROLL, SB_THUMBTRACK, MAKELPARAM(pos, d->scrollBar));
  w16_run_until_idle();
  for (auto _ : state) paint(t);
  vbx::destroy_control(t);
}
BENCHMARK(BM_Paint)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_VirtualPaint(benchmark::State& state) {
  HCTL t = make_tree();
  vbx::set_property(t, TP_LOADTYPE, vbx::Value::of(1));
  for (int i = 0; i < TREE_MAX_NODES; ++i) add(t, "n", 1);
  vbx::set_event_handler([t](vbx::Event& ev) {
    if (ev.number == TE_GETNODE) {
      char buf[24];
      std::snprintf(buf, sizeof buf, "Virtual %d", *ev.params[0].integer);
      vbx::set_property(t, TP_TEXT, vbx::Value::of(std::string(buf)));
    }
  });
  w16_run_until_idle();
  for (auto _ : state) paint(t);
  vbx::set_event_handler(nullptr);
  vbx::destroy_control(t);
}
BENCHMARK(BM_VirtualPaint)->Unit(benchmark::kMicrosecond);

void BM_ExpandCollapse10000(benchmark::State& state) {
  HCTL t = make_tree();
  add(t, "Big", 1);
  for (int i = 0; i < 10000; ++i) add(t, "Child", i % 2 ? 3 : 2);
  add(t, "After", 1);
  for (auto _ : state) {
    static_cast<TreeData*>(vbx::control_data(t))->current = 0;
    vbx::set_property(t, TP_NODEEXPAND, vbx::Value::of(1));
    vbx::set_property(t, TP_NODEEXPAND, vbx::Value::of(0));
  }
  vbx::destroy_control(t);
}
BENCHMARK(BM_ExpandCollapse10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
