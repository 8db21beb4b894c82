// The common dialogs on the headless screen: the Open dialog over a directory
// of 10,000 files (shown with its list filled, a change of pattern, scrolling
// to the end) and the paint of a fully open colour dialog.

#include <benchmark/benchmark.h>
#include <win16.h>
#include <win16/ext_commdlg.h>
#include <win16/ext_user.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A directory of 10,000 files, mapped as drive D: (made once, removed at exit).
struct BigDir {
  fs::path dir;
  BigDir() {
    char tmpl[] = "/tmp/vx_cdbench_XXXXXX";
    dir = mkdtemp(tmpl);
    for (int i = 0; i < 10000; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "F%05d.%s", i, i % 2 ? "TXT" : "DAT");
      std::FILE* f = std::fopen((dir / name).c_str(), "wb");
      if (f) std::fclose(f);
    }
  }
  ~BigDir() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void map() const {
    w16_drive_unmap_all();
    w16_drive_map('D', dir.c_str());
    w16_set_current_dir("D:\\");
  }
};

const BigDir& big_dir() {
  static BigDir d;
  return d;
}

void press(HWND d, int id) { SendMessage(d, WM_COMMAND, WPARAM(id), MAKELPARAM(GetDlgItem(d, id), BN_CLICKED)); }

// Runs an Open dialog and calls `fn` once it is up.
template <typename Fn>
void with_open_dialog(Fn fn) {
  static Fn* current;
  current = &fn;
  w16_commdlg_on_idle([](HWND d, void*) {
    (*current)(d);
    press(d, IDCANCEL);
  }, nullptr);
  char file[80] = "";
  OPENFILENAME o{};
  o.lStructSize = 72;
  o.lpstrFilter = "All Files (*.*)\0*.*\0Text (*.txt)\0*.txt\0";
  o.lpstrFile = file;
  o.nMaxFile = sizeof file;
  GetOpenFileName(&o);
}

void BM_OpenDialogShown(benchmark::State& state) {
  big_dir().map();
  size_t listed = 0;
  for (auto _ : state) {
    with_open_dialog([&](HWND d) { listed = size_t(SendDlgItemMessage(d, lst1, LB_GETCOUNT, 0, 0)); });
  }
  if (listed != 10000) state.SkipWithError("the list is not filled");
  w16_user_reset();
}
BENCHMARK(BM_OpenDialogShown)->Unit(benchmark::kMillisecond);

void BM_OpenDialogPatternChange(benchmark::State& state) {
  big_dir().map();
  with_open_dialog([&](HWND d) {
    bool txt = false;
    for (auto _ : state) {
      txt = !txt;
      SetDlgItemText(d, edt1, txt ? "*.txt" : "*.*");
      press(d, IDOK);
      UpdateWindow(d);
    }
  });
  w16_user_reset();
}
BENCHMARK(BM_OpenDialogPatternChange)->Unit(benchmark::kMillisecond);

void BM_OpenDialogScrollToEnd(benchmark::State& state) {
  big_dir().map();
  with_open_dialog([&](HWND d) {
    HWND list = GetDlgItem(d, lst1);
    SetFocus(list);
    bool end = false;
    for (auto _ : state) {
      end = !end;
      SendMessage(list, WM_KEYDOWN, end ? VK_END : VK_HOME, 0);
      UpdateWindow(list);
    }
  });
  w16_user_reset();
}
BENCHMARK(BM_OpenDialogScrollToEnd)->Unit(benchmark::kMillisecond);

void BM_ColorDialogFullOpenPaint(benchmark::State& state) {
  static benchmark::State* st;
  st = &state;
  w16_commdlg_on_idle([](HWND d, void*) {
    for (auto _ : *st) {
      InvalidateRect(d, nullptr, TRUE);
      UpdateWindow(d);
    }
    press(d, IDCANCEL);
  }, nullptr);
  COLORREF custom[16] = {};
  CHOOSECOLOR cc{};
  cc.lStructSize = 32;
  cc.lpCustColors = custom;
  cc.Flags = CC_FULLOPEN;
  ChooseColor(&cc);
  w16_user_reset();
}
BENCHMARK(BM_ColorDialogFullOpenPaint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
