// GDI throughput on 640x480 surfaces: fills, lines, ellipses, blits and text.
#include <benchmark/benchmark.h>
#include <win16.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

constexpr int W = 640, H = 480;

struct Target {
  HDC dc;
  HBITMAP bm, old;
  explicit Target(bool mono = false) {
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    dc = CreateCompatibleDC(screen);
    bm = mono ? CreateBitmap(W, H, 1, 1, nullptr) : CreateCompatibleBitmap(screen, W, H);
    DeleteDC(screen);
    old = SelectObject(dc, bm);
    PatBlt(dc, 0, 0, W, H, WHITENESS);
  }
  ~Target() {
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bm);
  }
};

void BM_FillRect(benchmark::State& state) {
  Target t;
  HBRUSH b = CreateSolidBrush(RGB(10, 200, 30));
  RECT r{0, 0, W, H};
  for (auto _ : state) FillRect(t.dc, &r, b);
  DeleteObject(b);
  state.SetItemsProcessed(state.iterations() * W * H);
  state.SetLabel("pixels");
}
BENCHMARK(BM_FillRect);

void BM_LineToSolid(benchmark::State& state) {
  Target t;
  for (auto _ : state)
    for (int y = 0; y < H; y += 4) {
      MoveTo(t.dc, 0, y);
      LineTo(t.dc, W, H - 1 - y);
    }
  state.SetItemsProcessed(state.iterations() * (H / 4) * W);
  state.SetLabel("pixels");
}
BENCHMARK(BM_LineToSolid);

void BM_Ellipse(benchmark::State& state) {
  Target t;
  HBRUSH b = CreateSolidBrush(RGB(200, 20, 30));
  HGDIOBJ old = SelectObject(t.dc, b);
  for (auto _ : state) Ellipse(t.dc, 0, 0, W, H);
  SelectObject(t.dc, old);
  DeleteObject(b);
  state.SetItemsProcessed(state.iterations() * int64_t(W * H * 0.785));
  state.SetLabel("pixels");
}
BENCHMARK(BM_Ellipse);

void BM_BitBltSrcCopy(benchmark::State& state) {
  Target src, dst;
  PatBlt(src.dc, 0, 0, W, H, BLACKNESS);
  double blit_ns = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    BitBlt(dst.dc, 0, 0, W, H, src.dc, 0, 0, SRCCOPY);
    blit_ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
  }
  // A plain memcpy of the same bytes, measured in the same run.
  std::vector<uint32_t> a(size_t(W) * H, 1), b(size_t(W) * H);
  int reps = 200;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < reps; ++i) {
    std::memcpy(b.data(), a.data(), a.size() * sizeof(uint32_t));
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  double memcpy_ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / reps;
  state.SetItemsProcessed(state.iterations() * W * H);
  state.counters["memcpy_ratio"] = (blit_ns / double(state.iterations())) / memcpy_ns;
  state.SetLabel("pixels; memcpy_ratio = BitBlt time / memcpy time");
}
BENCHMARK(BM_BitBltSrcCopy);

void BM_BitBltMonoToColour(benchmark::State& state) {
  Target src(true), dst;
  SetTextColor(dst.dc, RGB(255, 0, 0));
  SetBkColor(dst.dc, RGB(0, 0, 255));
  for (auto _ : state) BitBlt(dst.dc, 0, 0, W, H, src.dc, 0, 0, SRCCOPY);
  state.SetItemsProcessed(state.iterations() * W * H);
  state.SetLabel("pixels");
}
BENCHMARK(BM_BitBltMonoToColour);

void BM_StretchBlt(benchmark::State& state) {
  Target src, dst;
  SetStretchBltMode(dst.dc, COLORONCOLOR);
  for (auto _ : state) StretchBlt(dst.dc, 0, 0, W, H, src.dc, 0, 0, W / 2, H / 2, SRCCOPY);
  state.SetItemsProcessed(state.iterations() * W * H);
  state.SetLabel("destination pixels");
}
BENCHMARK(BM_StretchBlt);

void BM_TextOut40(benchmark::State& state) {
  Target t;
  HFONT f = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
  HGDIOBJ old = SelectObject(t.dc, f);
  const char* line = "The quick brown fox jumps over the lazy.";  // 40 characters
  int y = 0;
  for (auto _ : state) {
    TextOut(t.dc, 0, y, line, 40);
    y = (y + 13) % (H - 13);
  }
  SelectObject(t.dc, old);
  DeleteObject(f);
  state.SetItemsProcessed(state.iterations() * 40);
  state.SetLabel("characters");
}
BENCHMARK(BM_TextOut40);

}  // namespace

BENCHMARK_MAIN();
