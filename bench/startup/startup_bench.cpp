// Start-up: whole processes, each started with posix_spawn and waited for, in
// the environment of a headless run (no display, the headless backend).
// Every benchmark reports its time as a multiple of an empty C program's
// ("x_empty"), run beside it.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <ftw.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Library {
  const char* file;
  const char* model;
  bool first;  // one of the sixteen libraries of the first release
};

const Library kLibraries[] = {
    {"VXCHECK.VBX", "vxCHECK", true},   {"VXPUSH.VBX", "vxPUSH", true},     {"VXRADIO.VBX", "vxRADIO", true},
    {"VXSPIN.VBX", "vxSPIN", true},     {"VXCLIP.VBX", "vxCLIP", true},     {"VXFRAME.VBX", "vxFRAME", true},
    {"VXGROUP.VBX", "vxGROUP", true},   {"VXTEXT.VBX", "vxTEXT", true},     {"VXLIST.VBX", "vxLIST", true},
    {"VXTREE.VBX", "vxTREE", true},     {"VXFOLD.VBX", "vxFOLD", true},     {"VXTABS.VBX", "vxTABS", true},
    {"VXDIAL.VBX", "vxDIAL", true},     {"VXGAUGE.VBX", "vxGAUGE", true},   {"VXMETER.VBX", "vxMETER", true},
    {"VXRULER.VBX", "vxRULER", true},   {"VXDATA.VBX", "vxDATA", false},    {"VXMONTH.VBX", "vxMONTH", false},
    {"VXDATE.VBX", "vxDATE", false},    {"VXCLOCK.VBX", "vxCLOCK", false},  {"VXMOVE.VBX", "vxMOVE", false},
    {"VXSCHED.VBX", "vxSCHED", false},  {"VXSLIDE.VBX", "vxSLIDE", false},  {"VXSIZE.VBX", "vxSIZE", false},
    {"VXSPLIT.VBX", "vxSPLIT", false},  {"VXFRMFX.VBX", "vxFORMFX", false}, {"VXTIPS.VBX", "vxTIPS", false},
    {"VXMENU.VBX", "vxMENU", false},    {"VXFILE.VBX", "vxFILE", false},    {"VXFONT.VBX", "vxFONT", false},
    {"VXCOLOR.VBX", "vxCOLOR", false},
};

// The environment of a headless run: no display, the headless backend, the
// libraries of this build.
std::vector<std::string> headless_environment() {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    const std::string name = v.substr(0, v.find('='));
    if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "VX_BACKEND" && name != "VX_VBX_PATH" &&
        name != "VX_SCREENSHOT")
      env.push_back(v);
  }
  env.push_back("VX_BACKEND=headless");
  env.push_back(std::string("VX_VBX_PATH=") + STARTUP_VBX_DIR);
  return env;
}

// A scratch directory for the scripts and screenshots, removed at exit.
char g_scratch[] = "/tmp/vx-startup-XXXXXX";

int remove_entry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

std::string scratch() {
  static const bool made = [] {
    if (!mkdtemp(g_scratch)) return false;
    std::atexit([] { nftw(g_scratch, remove_entry, 8, FTW_DEPTH | FTW_PHYS); });
    return true;
  }();
  return made ? g_scratch : "/tmp";
}

// Runs one process to its end; answers its exit status (-1 when it did not start
// or did not exit normally).
int run(const std::vector<std::string>& args) {
  static const std::vector<std::string> env_strings = headless_environment();
  static std::vector<char*> env = [] {
    std::vector<char*> v;
    for (const std::string& s : env_strings) v.push_back(const_cast<char*>(s.c_str()));
    v.push_back(nullptr);
    return v;
  }();
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // What the programs print is not part of the measure.
  static posix_spawn_file_actions_t* quiet = [] {
    static posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    return &fa;
  }();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], quiet, nullptr, argv.data(), env.data()) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

double seconds(const std::vector<std::string>& args, int* rc) {
  const auto t0 = std::chrono::steady_clock::now();
  *rc = run(args);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Times the process; each run is paired with a run of the empty program
// outside the timing, and "x_empty" is the ratio of their total times, so that
// both are measured under the same load.
void time_process(benchmark::State& state, const std::vector<std::string>& args) {
  const std::vector<std::string> empty = {STARTUP_EMPTY};
  int rc = 0;
  seconds(empty, &rc);  // the page cache warm for both
  seconds(args, &rc);
  double total = 0, reference = 0;
  for (auto _ : state) {
    state.PauseTiming();
    reference += seconds(empty, &rc);
    state.ResumeTiming();
    total += seconds(args, &rc);
    if (rc != 0) {
      state.SkipWithError(("exit status " + std::to_string(rc) + " from " + args[0]).c_str());
      return;
    }
  }
  if (reference > 0) state.counters["x_empty"] = total / reference;
}

// A vbxrun script that loads the libraries and makes one control of each on a form.
std::string library_script(bool all) {
  const std::string path = scratch() + (all ? "/all.vbr" : "/first.vbr");
  std::ofstream out(path);
  out << "form 640 440\n";
  int i = 0;
  for (const Library& l : kLibraries) {
    if (!all && !l.first) continue;
    out << "load " << l.file << "\n";
    out << "create " << l.model << " c" << i << " " << 8 + (i % 6) * 104 << " " << 8 + (i / 6) * 72 << " 96 64\n";
    ++i;
  }
  return path;
}

void BM_Empty(benchmark::State& state) { time_process(state, {STARTUP_EMPTY}); }

void BM_Platform(benchmark::State& state) { time_process(state, {STARTUP_PLATFORM}); }

void BM_VbxrunLibraries(benchmark::State& state, bool all) {
  time_process(state, {STARTUP_VBXRUN, library_script(all)});
}

void BM_GalleryHeadless(benchmark::State& state) {
  const std::string dir = scratch() + "/gallery";
  mkdir(dir.c_str(), 0700);
  time_process(state, {STARTUP_GALLERY, dir});
}

BENCHMARK(BM_Empty)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Platform)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_VbxrunLibraries, sixteen, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_VbxrunLibraries, thirty_one, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GalleryHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
