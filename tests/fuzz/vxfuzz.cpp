// vxfuzz: hostile vbxrun scripts, picture files and form files from a seed,
// over every control library in the library directory.
//
//   vxfuzz --vbxrun PATH --seeds DIR --out DIR [--seed N] [--scripts N | --seconds N]
//          [--timeout S] [--jobs N] [--keep] [--skip FILE,...]
//
// The models (classes, properties with their types, events) are read by
// loading each library through the host, so a new library is fuzzed as soon
// as the build holds it. Each script runs in a vbxrun process of its own with
// a timeout. A finding is a crash or signal, a sanitizer report, a hang past
// the timeout, a refused form file that changed the form, or a saved form
// that does not load back with the same controls; its script and files are
// kept under DIR/findings and the run exits with 1.
#include <vbxhost/vbxhost.h>
#include <win16/ext_kernel.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Plain values copied from the host's property data, so that they can still be read after
// read_models() has shut the host down.
struct Prop {
  int number;
  std::string name;
  int type;
  DWORD flags;
  // Highest value of an enumerated property, or 0 where the library gives no description.
  int enum_max;
  // Used to single out the position and size properties, which are given 32-bit values as well.
  int std_code;
};

// One control class together with the library file that a script must load before creating it.
struct Model {
  std::string library;
  std::string cls;
  std::vector<Prop> props;
  std::vector<std::string> events;
};

struct Options {
  std::string vbxrun, seeds, out;
  uint64_t seed = 1;
  // Zero means not given. When both limits are given, scripts decides and seconds is ignored.
  long scripts = 0;
  double seconds = 0;
  int timeout = 20;
  int jobs = 4;
  bool keep = false;
  std::vector<std::string> skip;  // library files left out (test libraries)
};

// ---------------------------------------------------------------------------
// Models, read through the host

std::vector<std::string> library_files(const std::string& dir) {
  std::vector<std::string> out;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      // The match is case-sensitive, and a name must have something in front of the extension.
      if (n.size() > 4 && n.substr(n.size() - 4) == ".VBX") out.push_back(n);
    }
    closedir(d);
  }
  // readdir() promises no order. Sorting keeps the models in the same order on each run, which a
  // seed needs to give the same scripts again.
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<Model> read_models(const Options& o) {
  std::vector<Model> models;
  vbx::start();
  for (const std::string& file : library_files(vbx::library_dir())) {
    if (std::find(o.skip.begin(), o.skip.end(), file) != o.skip.end()) continue;
    // The host lists class names for everything loaded so far, so the classes of this library are
    // those that were not in the list before it was loaded.
    std::vector<std::string> before = vbx::model_names();
    std::string error;
    // A library that fails to load is reported and left out; the others are still read.
    if (!vbx::load_library(file, &error)) {
      std::fprintf(stderr, "vxfuzz: %s\n", error.c_str());
      continue;
    }
    for (const std::string& cls : vbx::model_names()) {
      if (std::find(before.begin(), before.end(), cls) != before.end()) continue;
      const CONTROLMODEL* m = vbx::find_model(cls);
      Model model{file, cls, {}, vbx::events(m)};
      for (const vbx::PropertyInfo& p : vbx::properties(m))
        model.props.push_back(Prop{p.number, p.name, p.type, p.flags, p.desc ? p.desc->enumMax : 0, p.std_code});
      models.push_back(model);
    }
  }
  vbx::shutdown();
  return models;
}

// ---------------------------------------------------------------------------
// Files

std::string read_all(const std::string& path) {
  // A file that cannot be opened reads as an empty string, with no error.
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void write_all(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary);
  f << bytes;
}

bool exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// ---------------------------------------------------------------------------
// One script

class Generator {
 public:
  // Keeps references to both lists, so they must outlive the generator. All choices come from one
  // random stream: the same seed, models and seed files give the same script, and one extra draw
  // anywhere changes all that follows it.
  Generator(const std::vector<Model>& models, const std::vector<std::string>& seed_files, uint64_t seed)
      : models_(models), seeds_(seed_files), rng_(seed) {}

  // Writes the pictures and form files the script uses into dir and answers
  // the script; *libraries gets the libraries it loads.
  std::string script(const std::string& dir, std::vector<std::string>* libraries);

 private:
  // A number from 0 to n - 1. For n of 0 or less it answers 0 and takes nothing from the random
  // stream.
  int pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(int percent) { return pick(100) < percent; }
  template <typename T>
  const T& one(const std::vector<T>& v) {
    // The list must not be empty, since index 0 is used even then. The seed files and a class's
    // events are tested for this before they are drawn from.
    return v[pick(static_cast<int>(v.size()))];
  }

  std::string integer_value(bool wide);
  std::string string_value();
  std::string value_for(const Prop& p, const std::string& dir);
  std::string picture_file(const std::string& dir);
  std::string mangle(std::string bytes);
  std::string form_file(const std::string& dir);
  std::string name_of(int i) const { return "c" + std::to_string(i); }
  std::string command(const std::string& dir, bool in_handler);

  // A control the script has created, as far as the generator knows. An event handler may destroy
  // it when the script runs, so later commands can name a control that is already gone.
  struct Live {
    std::string name;
    const Model* model;
  };

  const std::vector<Model>& models_;
  const std::vector<std::string>& seeds_;
  std::mt19937_64 rng_;
  std::vector<Live> live_;
  // Points into models_; new controls are drawn from these classes, so their libraries have been
  // loaded by the script.
  std::vector<const Model*> loaded_;
  // Shared by the c names of create commands and the f names in form files, so no number is given
  // out twice.
  int next_name_ = 0;
  int next_file_ = 0;
  // Numbers the form file loads from 0. judge() pairs the k-th loadform line with the files pre k
  // and post k, so this must advance once for each such line.
  int loads_ = 0;
};

std::string Generator::integer_value(bool wide) {
  static const std::vector<int64_t> edges = {0,     1,      -1,    2,      3,       5,      10,         15,
                                             16,    31,     32,    100,    255,     256,    1000,       1440,
                                             4096,  32000,  32001, 32767,  -32767,  -32768, 32768,      65535,
                                             65536, -65536, 99999, 100000, -100000, 1 << 24};
  static const std::vector<int64_t> wide_edges = {2147483647LL, -2147483648LL, 4294967295LL, 0x7FFF0000LL};
  // A wide value is a 32-bit limit in 20 of 100 draws. Of the rest, 60 of 100 come from the edges,
  // which crowd around the 8-bit and 16-bit limits, and the others lie between -100 and 499.
  if (wide && chance(20)) return std::to_string(one(wide_edges));
  if (chance(60)) return std::to_string(one(edges));
  return std::to_string(pick(600) - 100);
}

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char ch : s) {
    if (ch == '"' || ch == '\\') out += '\\';
    // Scripts and form files are read line by line, so a real line break would cut the value in
    // two. It is written as a backslash and an n; quotes and backslashes get a backslash in front,
    // while tabs pass unchanged.
    if (ch == '\n') {
      out += "\\n";
      continue;
    }
    out += ch;
  }
  return out + "\"";
}

std::string Generator::string_value() {
  static const std::vector<std::string> texts = {
      "",        "a",          "&Caption",   "Two\nlines", "tab\there", "1,2,3",   "10;20;30", "5|6|7",
      "-1,-2",   "32767,0,-1", ",,,",        ";;",         "&",         "&&x&",    "15",       "abc def ghi",
      "January,February,March,April,May,June,July,August,September,October,November,December",
      "S,M,T,W,T,F,S", "0", "x,", ",x"};
  if (chance(70)) return one(texts);
  // Past the fixed texts, nine in ten strings are shorter than 300 characters and the rest run up
  // to 20999. A length of 0 is possible.
  const int n = chance(90) ? pick(300) : pick(21000);
  std::string s;
  static const char alphabet[] = "abcXYZ019 ,;|&\t-_";
  // The size less one leaves out the terminating zero of the array.
  for (int i = 0; i < n; ++i) s += alphabet[pick(sizeof alphabet - 1)];
  return s;
}

// Makes one to six random edits on its own copy of the bytes and stops early once nothing is left.
// Edits build on each other, so positions are drawn from the current length.
std::string Generator::mangle(std::string b) {
  const int edits = 1 + pick(6);
  for (int i = 0; i < edits && !b.empty(); ++i) {
    const size_t at = static_cast<size_t>(pick(static_cast<int>(b.size())));
    switch (pick(5)) {
      case 0:
        b[at] = static_cast<char>(pick(256));
        break;
      case 1: {  // a 32-bit field set to an edge
        static const uint32_t edges[] = {0, 1, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu, 0xFFFFFF9Cu, 256, 65535};
        const uint32_t v = edges[pick(8)];
        // Written low byte first and cut off at the end of the data. The edge 0xFFFFFF9C, which is
        // -100 as a signed number, goes in as 9C FF FF FF.
        for (int k = 0; k < 4 && at + k < b.size(); ++k) b[at + k] = static_cast<char>(v >> (8 * k));
        break;
      }
      case 2:
        // Cuts the data at the chosen place. Place 0 empties it, which also ends the loop.
        b.resize(at);
        break;
      case 3:
        b.insert(at, std::string(1 + pick(64), static_cast<char>(pick(256))));
        break;
      default:
        b.erase(at, 1 + pick(16));
        break;
    }
  }
  return b;
}

std::string Generator::picture_file(const std::string& dir) {
  if (seeds_.empty()) return "none";
  const std::string& src = one(seeds_);
  // Half of the pictures are the seed files themselves, named by the path main() built. The others
  // are damaged copies in the run's own directory, named without a path because run() makes that
  // the current directory; they keep the seed's extension.
  if (chance(50)) return quoted(src);
  const std::string name = "p" + std::to_string(next_file_++) + src.substr(src.find_last_of('.'));
  write_all(dir + "/" + name, mangle(read_all(src)));
  return quoted(name);
}

std::string Generator::value_for(const Prop& p, const std::string& dir) {
  switch (p.type) {
    case PROPTYPE_STRING:
      return quoted(string_value());
    case PROPTYPE_PICTURE:
      return chance(15) ? "picture:none" : "picture:" + picture_file(dir);
    case PROPTYPE_ENUM:
      // Four in five values lie within the enumeration, both ends included; the rest may be out of
      // range, to exercise the control's checking.
      return chance(80) ? std::to_string(pick(p.enum_max + 1)) : integer_value(false);
    case PROPTYPE_BOOLEAN:
      return chance(80) ? (chance(50) ? "true" : "false") : integer_value(false);
    case PROPTYPE_COLOR: {
      static const std::vector<std::string> colours = {"0",          "0x00FFFFFF", "0x000000FF", "0x80000005",
                                                       "0x80000008", "0x800000FF", "0xFFFFFFFF", "0x00808080"};
      return one(colours);
    }
    case PROPTYPE_LONG:
      return integer_value(true);
    default:
      // The remaining types get the smaller set of values, except for the properties from left to
      // height, which may also get 32-bit limits.
      return integer_value(p.std_code >= STDPROP_LEFT && p.std_code <= STDPROP_HEIGHT);
  }
}

// Writes a small form file and answers its name. Its controls are not added to live_, so later
// commands in the script do not address them by name.
std::string Generator::form_file(const std::string& dir) {
  std::string text = "vxform 1\n";
  const int controls = 1 + pick(3);
  for (int i = 0; i < controls; ++i) {
    const Model* m = one(loaded_);
    text += "control " + m->cls + " f" + std::to_string(next_name_++) + "\n";
    // The limit is drawn again at each test, so at least one property is tried, at most six, and
    // short lists are the more frequent.
    for (int k = 0; k < 1 + pick(6); ++k) {
      const Prop& p = one(m->props);
      // Properties without the save flag are passed over. The try still counts, so a control may
      // end up with no property lines at all.
      if (!(p.flags & PROPF_SAVE)) continue;
      text += "  " + std::to_string(p.number) + " " + p.name + " " + value_for(p, dir) + "\n";
    }
    text += "end\n";
  }
  // Three in ten files stay well formed, so that both loading and refusal are exercised.
  if (chance(70)) text = mangle(text);
  const std::string name = "f" + std::to_string(next_file_++) + ".vxf";
  write_all(dir + "/" + name, text);
  return name;
}

// Answers one script line. The draw r falls into bands: below 38 sets a property, below 46 reads
// one, then come input, time, painting, messages, methods, handlers, destroying and creating. With
// in_handler set, the bands that make input, move time, paint, or add and remove controls are
// replaced by other commands, and live_ is left unchanged.
std::string Generator::command(const std::string& dir, bool in_handler) {
  if (live_.empty() && !in_handler) {
    const Model* m = one(loaded_);
    const std::string n = name_of(next_name_++);
    std::string parent;
    for (const Live& l : live_)
      if (chance(20)) parent = " " + l.name;
    live_.push_back(Live{n, m});
    return "create " + m->cls + " " + n + " " + integer_value(false) + " " + integer_value(false) + " " +
           std::to_string(pick(300)) + " " + std::to_string(pick(200)) + parent;
  }
  if (live_.empty()) return "echo none";
  // A reference into live_, so it must not be used after an element is added or erased. The
  // branches below that do so take the name first.
  const Live& c = one(live_);
  const int r = pick(100);
  const Prop& p = one(c.model->props);
  if (r < 38) {
    if (p.flags & PROPF_ARRAY) {
      // Indices around the start, around 32 and at the 16-bit limits, whatever the real size of
      // the array.
      static const std::vector<std::string> idx = {"0", "1", "2", "5", "31", "32", "-1", "100", "32767", "-32768"};
      return "setarray " + c.name + " " + p.name + " " + one(idx) + " " + value_for(p, dir);
    }
    return "set " + c.name + " " + std::to_string(p.number) + " " + value_for(p, dir);
  }
  if (r < 46) return (p.flags & PROPF_ARRAY ? "getarray " + c.name + " " + p.name + " " + std::to_string(pick(40) - 2)
                                            : "get " + c.name + " " + std::to_string(p.number));
  // A handler that makes input makes the events that run it again, without
  // end, on any system: handlers change properties and read, but make no input.
  if (in_handler && r < 74) return "set " + c.name + " " + std::to_string(p.number) + " " + value_for(p, dir);
  if (r < 60) {
    static const std::vector<std::string> kinds = {"down", "up", "move", "dblclick", "rdown", "rup"};
    // Positions run from -10 to 309 across and -10 to 209 down, so the pointer can fall outside
    // the control.
    std::string s = "mouse " + c.name + " " + one(kinds) + " " + std::to_string(pick(320) - 10) + " " +
                    std::to_string(pick(220) - 10);
    if (chance(15)) s += " shift";
    if (chance(10)) s += " ctrl";
    return s;
  }
  if (r < 63) return "click " + c.name + " " + std::to_string(pick(300)) + " " + std::to_string(pick(200));
  if (r < 72) {
    static const std::vector<std::string> keys = {"VK_LEFT", "VK_RIGHT", "VK_UP",     "VK_DOWN",  "VK_HOME",
                                                  "VK_END",  "VK_PRIOR", "VK_NEXT",   "VK_SPACE", "VK_RETURN",
                                                  "VK_TAB",  "VK_ESCAPE", "VK_DELETE", "VK_F1",   "a",
                                                  "VK_ADD",  "VK_SUBTRACT", "VK_INSERT"};
    static const std::vector<std::string> how = {"down", "up", "press"};
    std::string s = "key " + c.name + " " + one(how) + " " + one(keys);
    if (chance(20)) s += " shift";
    if (chance(10)) s += " ctrl";
    return s;
  }
  if (r < 74) return "type " + c.name + " " + quoted(chance(80) ? "ab1" : string_value());
  if (r < 80 && !in_handler) {
    static const std::vector<std::string> ms = {"1", "10", "55", "500", "1000", "2000", "60000"};
    return "time " + one(ms);
  }
  if (r < 85 && !in_handler) return chance(50) ? "paint" : "pixel " + c.name + " " + std::to_string(pick(40)) + " 3";
  if (r < 88) {
    static const std::vector<std::string> msgs = {"WM_SETTEXT 0 ", "WM_GETTEXT 0 ", "WM_GETTEXT 1 ",
                                                  "WM_GETTEXT 5 ", "WM_GETTEXTLENGTH 0 0", "WM_KILLFOCUS 0 0",
                                                  "WM_SETFOCUS 0 0", "WM_ENABLE 0 0",  "WM_ENABLE 1 0"};
    std::string m = one(msgs);
    // Entries that end in a space still need their text argument; the others are complete.
    if (m.back() == ' ') m += quoted(string_value());
    return "msg " + c.name + " " + m;
  }
  if (r < 91) {
    static const std::vector<std::string> codes = {"AddItem", "RemoveItem", "Clear", "0", "3", "7"};
    return "method " + c.name + " " + one(codes) + " " + (chance(50) ? quoted(string_value()) : integer_value(false));
  }
  if (r < 95 && !in_handler && !c.model->events.empty()) {
    const std::string ev = one(c.model->events);
    std::string act;
    switch (pick(4)) {
      // The control is destroyed from inside its own event. It stays in live_, because whether the
      // event ever fires is not known here.
      case 0: act = "destroy " + c.name; break;
      case 1: act = "echo " + ev + " $1 $2"; break;
      // Nests one level deep, since a command inside a handler cannot be another handler. It does
      // not change live_ either, so c is still valid on the return line.
      default: act = command(dir, true); break;
    }
    return "on " + c.name + " " + ev + " " + act;
  }
  if (r < 97 && !in_handler) {
    // The name is copied because erasing shifts the elements that c refers to.
    const std::string n = c.name;
    live_.erase(std::remove_if(live_.begin(), live_.end(), [&](const Live& l) { return l.name == n; }), live_.end());
    return "destroy " + n;
  }
  if (!in_handler) {
    const Model* m = one(loaded_);
    const std::string n = name_of(next_name_++);
    // Taken from c before push_back(), which may move the elements.
    std::string parent = chance(25) ? " " + c.name : "";
    live_.push_back(Live{n, m});
    return "create " + m->cls + " " + n + " " + integer_value(false) + " " + integer_value(false) + " " +
           std::to_string(pick(300)) + " " + std::to_string(pick(200)) + parent;
  }
  // Reached by handler commands with a draw of 91 or more, whose own bands are not open to them.
  return "get " + c.name + " " + std::to_string(p.number);
}

std::string Generator::script(const std::string& dir, std::vector<std::string>* libraries) {
  live_.clear();
  loaded_.clear();
  std::vector<std::string> libs;
  // Seven scripts in ten use one class; the others draw one to three times, and repeats are
  // dropped. At least one class is always loaded, which the later draws from loaded_ rely on.
  const int nlib = 1 + (chance(30) ? pick(3) : 0);
  for (int i = 0; i < nlib; ++i) {
    const Model* m = &one(models_);
    if (std::find(loaded_.begin(), loaded_.end(), m) == loaded_.end()) loaded_.push_back(m);
    // Kept apart from loaded_ because two classes may come from one library, which is loaded once.
    if (std::find(libs.begin(), libs.end(), m->library) == libs.end()) libs.push_back(m->library);
  }
  *libraries = libs;
  std::string s;
  if (chance(20)) s += "mode design\n";
  // The loads and the form come before the random commands, because creating a control needs both.
  for (const std::string& l : libs) s += "load " + l + "\n";
  s += "form " + std::to_string(100 + pick(540)) + " " + std::to_string(100 + pick(380)) + "\n";
  const int ops = 20 + pick(100);
  for (int i = 0; i < ops; ++i) {
    if (chance(3)) {
      // A form file, well formed or mangled, between two saves: a refused one
      // must leave the form as it was.
      const std::string k = std::to_string(loads_++);
      s += "save pre" + k + ".vxf\nloadform " + form_file(dir) + "\nsave post" + k + ".vxf\n";
      continue;
    }
    s += command(dir, false) + "\n";
  }
  // judge() loads this last save back; without the file it skips the round trip.
  s += "paint\nsave final.vxf\n";
  return s;
}

// ---------------------------------------------------------------------------
// Running

struct Outcome {
  int status = 0;     // exit status, or 128 + signal
  bool timed_out = false;
  std::string err;
};

// Runs one script in a child process with dir as its current directory, which is where the names
// without a path in the script resolve. Blocks until the child ends or is killed at the timeout.
Outcome run(const Options& o, const std::string& dir, const std::string& script_file) {
  Outcome out;
  const std::string err_file = dir + "/stderr.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    // 120 here and 121 after a failed execl() are neither 0 nor 1, so judge() reports them instead
    // of taking them for an ordinary run.
    if (chdir(dir.c_str()) != 0) _exit(120);
    const int null = open("/dev/null", O_WRONLY);
    const int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(null, 1);
    dup2(err, 2);
    // Status 86 also lies outside 0 and 1, so a sanitizer's exit stands out from a script that
    // merely had errors.
    setenv("ASAN_OPTIONS", "detect_leaks=1:exitcode=86", 1);
    setenv("UBSAN_OPTIONS", "halt_on_error=1:exitcode=86:print_stacktrace=1", 1);
    execl(o.vbxrun.c_str(), o.vbxrun.c_str(), script_file.c_str(), static_cast<char*>(nullptr));
    // _exit() leaves the standard streams copied from the parent unflushed, so nothing is printed
    // twice.
    _exit(121);
  }
  const auto start = std::chrono::steady_clock::now();
  int st = 0;
  for (;;) {
    // Polled without blocking, about every two milliseconds, so that the time limit can be checked
    // in between.
    const pid_t r = waitpid(pid, &st, WNOHANG);
    if (r == pid) break;
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(o.timeout)) {
      kill(pid, SIGKILL);
      // Collects the killed child, so that no zombie stays behind and st is filled in for the
      // status below.
      waitpid(pid, &st, 0);
      out.timed_out = true;
      break;
    }
    usleep(2000);
  }
  // A crash on signal 11 becomes 139, and the kill at the timeout, signal 9, becomes 137.
  out.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  out.err = read_all(err_file);
  return out;
}

// The line numbers (from 1) of a script's loadform commands.
std::vector<int> loadform_lines(const std::string& script) {
  // Counted from 1 to match the numbers in the "error N: " messages that judge() looks for.
  std::vector<int> out;
  std::istringstream in(script);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n)
    if (line.rfind("loadform ", 0) == 0) out.push_back(n);
  return out;
}

// The "control CLASS NAME [PARENT]" lines of a form file.
std::vector<std::string> control_lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("control ", 0) == 0) out.push_back(line);
  return out;
}

// What is wrong with a finished run, or "".
std::string judge(const Options& o, const std::string& dir, const std::string& script, const Outcome& r,
                  const std::vector<std::string>& libraries) {
  // Tested first, because a run killed at the timeout also has status 137 and would otherwise be
  // reported as an exit status.
  if (r.timed_out) return "hang: no end within " + std::to_string(o.timeout) + " s";
  if (r.err.find("Sanitizer") != std::string::npos || r.err.find("runtime error:") != std::string::npos)
    return "sanitizer report";
  // Status 1 is accepted as well as 0, since random commands are expected to produce script
  // errors.
  if (r.status != 0 && r.status != 1) return "exit status " + std::to_string(r.status);
  // A refused form file changes nothing: the form is saved the same before and after it.
  const std::vector<int> loads = loadform_lines(script);
  for (size_t k = 0; k < loads.size(); ++k) {
    // Looks for the error reported at this very line. A load that was accepted may change the
    // form, so it is not compared.
    if (r.err.find("error " + std::to_string(loads[k]) + ": ") == std::string::npos) continue;
    const std::string pre = dir + "/pre" + std::to_string(k) + ".vxf", post = dir + "/post" + std::to_string(k) + ".vxf";
    // Without the first save there is nothing to compare. If only the second is missing, it reads
    // as empty and counts as a change.
    if (exists(pre) && read_all(pre) != read_all(post))
      return "a refused form file (line " + std::to_string(loads[k]) + ") changed the form";
  }
  // The final saved form loads back into a fresh form with the same controls,
  // and what that form saves loads back to itself. (A control may derive a
  // saved value again on loading, such as a selection that names no item.)
  if (!exists(dir + "/final.vxf")) return "";
  // The first step loads the script's own save, the second loads what the first one saved; again2
  // serves to tell whether the values have settled.
  const std::pair<const char*, const char*> steps[] = {{"final", "again"}, {"again", "again2"}};
  for (const auto& [from, to] : steps) {
    std::string again;
    // Each step runs in a new process, so the libraries have to be loaded again before the form.
    for (const std::string& l : libraries) again += "load " + l + "\n";
    again += std::string("form 640 480\nloadform ") + from + ".vxf\nsave " + to + ".vxf\n";
    write_all(dir + "/" + to + ".vbr", again);
    const Outcome r2 = run(o, dir, std::string(to) + ".vbr");
    // Stricter than for the random script: these few commands must all succeed, so status 1 is a
    // finding here.
    if (r2.timed_out || r2.status != 0)
      return std::string("the saved form ") + from + ".vxf does not load back: " + r2.err.substr(0, 300);
  }
  // Compares class, name and parent of each control in order, and leaves the property values out.
  if (control_lines(read_all(dir + "/final.vxf")) != control_lines(read_all(dir + "/again.vxf")))
    return "the saved form loads back with other controls";
  // A control that derives a saved value from its window (a push button's
  // size that follows the window, then its minimum) may save another value
  // after loading: noted, not a finding.
  if (read_all(dir + "/again.vxf") != read_all(dir + "/again2.vxf")) write_all(dir + "/drift.txt", "drift");
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the following argument and moves i past it, so the loop does not read a value as an
    // option. A missing value ends the program with status 2.
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "vxfuzz: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--vbxrun") o.vbxrun = next();
    else if (a == "--seeds") o.seeds = next();
    else if (a == "--out") o.out = next();
    else if (a == "--seed") o.seed = std::strtoull(next().c_str(), nullptr, 10);
    else if (a == "--scripts") o.scripts = std::strtol(next().c_str(), nullptr, 10);
    else if (a == "--seconds") o.seconds = std::strtod(next().c_str(), nullptr);
    else if (a == "--timeout") o.timeout = std::atoi(next().c_str());
    else if (a == "--jobs") o.jobs = std::max(1, std::atoi(next().c_str()));
    else if (a == "--keep") o.keep = true;
    else if (a == "--skip") {
      std::stringstream list(next());
      for (std::string f; std::getline(list, f, ',');) o.skip.push_back(f);
    }
    else {
      std::fprintf(stderr, "usage: vxfuzz --vbxrun PATH --seeds DIR --out DIR [--seed N] [--scripts N | --seconds N]"
                           " [--timeout S] [--jobs N] [--keep] [--skip FILE,...]\n");
      return 2;
    }
  }
  // The seed directory may be left out; picture values are then always "none".
  if (o.vbxrun.empty() || o.out.empty() || (o.scripts <= 0 && o.seconds <= 0)) {
    std::fprintf(stderr, "vxfuzz: --vbxrun, --out and --scripts or --seconds are required\n");
    return 2;
  }
  {
    char real[4096];
    if (!realpath(o.vbxrun.c_str(), real)) {
      std::fprintf(stderr, "vxfuzz: no vbxrun at %s\n", o.vbxrun.c_str());
      return 2;
    }
    // Made absolute because run() changes directory before it starts the program.
    o.vbxrun = real;
  }
  w16_start_program(W16_MODULE_RESOURCES, "");
  const std::vector<Model> models = read_models(o);
  if (models.empty()) {
    std::fprintf(stderr, "vxfuzz: no control library found in %s\n", vbx::library_dir().c_str());
    return 2;
  }
  std::vector<std::string> seeds;
  if (!o.seeds.empty()) {
    char real[4096];
    // Absolute for the same reason: scripts name the seed files from within another directory. If
    // it cannot be resolved, the path is used as given, and a directory that does not open leaves
    // the list empty.
    const std::string base = realpath(o.seeds.c_str(), real) ? real : o.seeds;
    if (DIR* d = opendir(base.c_str())) {
      while (dirent* e = readdir(d))
        if (e->d_name[0] != '.') seeds.push_back(base + "/" + e->d_name);
      closedir(d);
    }
    // Sorted so that a seed picks the same files whatever order the directory lists them in.
    std::sort(seeds.begin(), seeds.end());
  }
  mkdir(o.out.c_str(), 0755);
  const std::string findings = o.out + "/findings";
  mkdir(findings.c_str(), 0755);

  std::map<std::string, long> per_library;
  long done = 0, found = 0, drifts = 0;
  const auto start = std::chrono::steady_clock::now();
  // Asked before each script is generated, so a time limit ends new work but lets the batch
  // already begun finish.
  auto more = [&](long n) {
    if (o.scripts > 0) return n < o.scripts;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < o.seconds;
  };
  // Scripts run in batches of --jobs processes, each in a directory of its own.
  for (long n = 0; more(n);) {
    struct Job {
      long number;
      std::string dir, script;
      std::vector<std::string> libs;
      pid_t pid;
    };
    std::vector<Job> jobs;
    // n advances here and not in the outer loop. With 10 scripts and 4 jobs the batches hold 4, 4
    // and 2.
    for (int j = 0; j < o.jobs && more(n); ++j, ++n) {
      Job job{n, o.out + "/run" + std::to_string(j), "", {}, 0};
      // The directories are reused from batch to batch. Emptying them keeps an earlier final.vxf
      // or drift.txt from being judged as this script's.
      std::system(("rm -rf '" + job.dir + "'").c_str());
      mkdir(job.dir.c_str(), 0755);
      // Each script has a generator of its own, so number n can be made again without the ones
      // before it. Seed 2 and script 5 give 2 * 1000003 + 5 = 2000011; runs with neighbouring
      // seeds stay apart for the first 1000003 scripts.
      Generator g(models, seeds, o.seed * 1000003u + static_cast<uint64_t>(n));
      // Also writes picture and form files, so the directory must exist by now.
      job.script = g.script(job.dir, &job.libs);
      write_all(job.dir + "/script.vbr", job.script);
      jobs.push_back(job);
    }
    // Each job judged in a child, so that the batch runs in parallel.
    for (Job& job : jobs) {
      job.pid = fork();
      if (job.pid == 0) {
        const Outcome r = run(o, job.dir, "script.vbr");
        const std::string verdict = judge(o, job.dir, job.script, r, job.libs);
        // The child shares no memory with the parent, so its verdict travels through a file; an
        // empty one means nothing was found.
        write_all(job.dir + "/verdict.txt", verdict);
        _exit(0);
      }
    }
    // Waits for the whole batch before the next one starts, since the next reuses these
    // directories.
    for (Job& job : jobs) {
      int st;
      waitpid(job.pid, &st, 0);
      ++done;
      // A script counts once for each library it loads, so these figures can add up to more than
      // the number of scripts.
      for (const std::string& l : job.libs) ++per_library[l];
      if (exists(job.dir + "/drift.txt")) ++drifts;
      const std::string verdict = read_all(job.dir + "/verdict.txt");
      if (!verdict.empty()) {
        ++found;
        const std::string keep = findings + "/seed" + std::to_string(o.seed) + "-" + std::to_string(job.number);
        // Copied now because the run directory is emptied for the next batch. An older copy is
        // removed first, or cp would put the new one inside it.
        std::system(("rm -rf '" + keep + "' && cp -r '" + job.dir + "' '" + keep + "'").c_str());
        std::printf("finding %s: %s\n", keep.c_str(), verdict.c_str());
        // Shows a finding at once even when the output goes to a pipe or a file.
        std::fflush(stdout);
      }
    }
  }
  std::printf("vxfuzz: %ld scripts, %ld findings, %ld saved forms whose values settle only on a second load (seed %llu)\n",
              done, found, drifts, static_cast<unsigned long long>(o.seed));
  for (const auto& [lib, count] : per_library) std::printf("  %s: %ld scripts\n", lib.c_str(), count);
  if (!o.keep)
    for (int j = 0; j < o.jobs; ++j) std::system(("rm -rf '" + o.out + "/run" + std::to_string(j) + "'").c_str());
  // 1 means findings and 0 none; wrong arguments or no control library end with 2 above.
  return found ? 1 : 0;
}
