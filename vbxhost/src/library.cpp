// Host state, libraries and their models.
#include "host_internal.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include <win16/ext_kernel.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vbx {

// Libraries are keyed here by upper-cased file name, models by upper-cased class name and controls
// by handle. A model points into its library's descriptor and a control points at its model, so
// teardown goes from controls to models to the library.
HostState g_host;

std::string upper(std::string s) {
  // toupper is undefined for negative values, so a char above 127 goes through unsigned char
  // first.
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

bool iequals(const std::string& a, const std::string& b) { return upper(a) == upper(b); }

// Reads a whole file in binary mode. *out is assigned only on success, so a caller's string
// survives a failure, and an empty file succeeds with an empty string.
bool read_regular_file(const std::string& path, std::string* out) {
  struct stat st;
  // An ifstream may open a directory without complaint, so the file type is checked first. stat
  // follows symbolic links, so a link to a regular file passes.
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  if (f.bad()) return false;
  *out = ss.str();
  return true;
}

bool valid_control_name(const std::string& name) {
  // A name has 1 to 40 characters and starts with a letter; digits and underscores may follow.
  if (name.empty() || name.size() > 40 || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  for (const char ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') return false;
  return true;
}

void publish_host() {
  HostState& s = state();
  if (s.published) return;
  // Set before the two calls below, so a nested call returns at once. shutdown clears it, which
  // lets a later start publish again.
  s.published = true;
  publish_dispatch();
  register_form_class();
}

void start() { ensure_started(); }

Control* find_control_slow(HCTL hctl) {
  HostState& s = state();
  auto it = s.controls.find(hctl);
  if (it == s.controls.end()) return nullptr;
  // last_found is a plain pointer into the controls map, good only while that entry lives. A miss
  // leaves it unchanged.
  return s.last_found = it->second.get();
}

// Compares descriptor addresses, not names, so a copy of a registered CONTROLMODEL is not found.
Model* model_of(const CONTROLMODEL* m) {
  if (!m) return nullptr;
  for (auto& [name, model] : state().models)
    if (model->model == m) return model.get();
  return nullptr;
}

bool set_version(WORD version) {
  if (version != 0x100 && version != 0x200 && version != 0x300) return false;
  state().version = version;
  // After the first publication the dispatch is published again for the new version. Libraries
  // already loaded got the earlier version in VBINITCC; later ones get this one.
  if (state().published) publish_dispatch();
  return true;
}

WORD version() { return state().version; }

void set_mode(WORD mode) {
  // Other values are ignored without an error, and the mode stays as it was.
  if (mode == HOSTMODE_DESIGN || mode == HOSTMODE_RUN) state().mode = mode;
}

WORD mode() { return state().mode; }

std::string library_dir() {
  const char* env = std::getenv("VX_VBX_PATH");
  if (env && *env) return env;
  char buf[4096];
  // readlink writes no terminating zero, so the string below is built from the returned length.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "vbx";
  std::string exe(buf, static_cast<size_t>(n));
  size_t slash = exe.rfind('/');
  // Two path parts are cut: /opt/app/bin/host gives /opt/app/bin here, then /opt/app, and the
  // result is /opt/app/vbx.
  std::string bin = slash == std::string::npos ? "." : exe.substr(0, slash);
  slash = bin.rfind('/');
  std::string top = slash == std::string::npos ? "." : bin.substr(0, slash);
  return top + "/vbx";
}

namespace {

// Counts the entries before the terminating null pointer. A null list counts as empty, and the
// count stops at 4096.
size_t list_length(const void* const* list) {
  size_t n = 0;
  if (!list) return 0;
  while (n < 4096 && list[n]) ++n;
  return n;
}

// The file in dir whose name matches file ignoring case (Windows file names), or "".
std::string find_file(const std::string& dir, const std::string& file) {
  std::string exact = dir + "/" + file;
  struct stat st;
  // The exact spelling wins over other spellings; the directory is scanned only when it is absent,
  // and then the first match in directory order is taken.
  if (stat(exact.c_str(), &st) == 0) return exact;
  DIR* d = opendir(dir.c_str());
  if (!d) return {};
  std::string found;
  while (dirent* e = readdir(d)) {
    if (iequals(e->d_name, file)) {
      found = dir + "/" + e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

void drop_model(const std::string& class_name) {
  HostState& s = state();
  auto it = s.models.find(upper(class_name));
  if (it == s.models.end()) return;
  Model* m = it->second.get();
  // The handles are collected first, because destroying a control inside the loop could remove
  // entries from the map being walked.
  std::vector<HCTL> doomed;
  for (auto& [h, c] : s.controls)
    if (c->model == m) doomed.push_back(h);
  for (HCTL h : doomed) destroy_control(h);
  // UnregisterClass fails while windows of the class exist, so the controls go first. The model is
  // erased last because its name and instance are still needed here.
  UnregisterClass(m->class_name.c_str(), m->class_instance);
  s.models.erase(it);
}

}  // namespace

// HOSTREGISTERMODEL: the model is kept by class name and its window class registered.
WORD register_model(HINSTANCE inst, const CONTROLMODEL* cm) {
  HostState& s = state();
  // A model needs a class name and a control procedure. The 0 returned here, for a duplicate name
  // or for a failed class registration tells the library that nothing was kept.
  if (!cm || !cm->className || !*cm->className || !cm->ctlproc) return 0;
  std::string key = upper(cm->className);
  if (s.models.count(key)) return 0;
  auto m = std::make_unique<Model>();
  m->model = cm;
  m->library = s.loading;
  m->instance = inst;
  m->class_name = cm->className;
  m->prop_count = static_cast<int>(list_length(reinterpret_cast<const void* const*>(cm->properties)));
  m->event_count = static_cast<int>(list_length(reinterpret_cast<const void* const*>(cm->events)));
  WNDCLASS wc{};
  // With a known base class the new class starts from its settings and keeps its procedure and
  // window extra bytes in the model; otherwise it starts from a plain class.
  if (cm->baseClassName && *cm->baseClassName && GetClassInfo(0, cm->baseClassName, &wc)) {
    m->base_proc = wc.lpfnWndProc;
    m->base_wnd_extra = wc.cbWndExtra;
  } else {
    wc = WNDCLASS{};
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    // Forms clip their children, so a control that leaves its background to
    // the default erase gets the window colour rather than what lay beneath.
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
  }
  // CS_DBLCLKS is added for each model, since Windows sends double-click messages only to classes
  // that have it.
  wc.style = static_cast<UINT>(cm->classStyle | CS_DBLCLKS);
  wc.lpfnWndProc = control_wndproc;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = m->base_wnd_extra;
  wc.hInstance = inst;
  wc.lpszClassName = m->class_name.c_str();
  wc.lpszMenuName = nullptr;
  // A library may register a window class of its own under the model's name
  // (a popup of its own); the model's class then goes under the host's
  // instance, so that the library's CreateWindow and UnregisterClass with its
  // instance still reach its own class.
  WNDCLASS own{};
  // GetClassInfo can also find a class that is not the library's own, so the instance is compared
  // as well.
  const bool taken = GetClassInfo(inst, m->class_name.c_str(), &own) && own.hInstance == inst;
  m->class_instance = taken ? GetModuleHandle(nullptr) : inst;
  wc.hInstance = m->class_instance;
  // When the library's instance is the host's own, there is no second instance to move to, so the
  // name clash is refused.
  if (taken && m->class_instance == inst) return 0;
  if (!RegisterClass(&wc)) return 0;
  // The name joins the library's list only once its class exists, so unloading drops just what was
  // registered.
  if (s.loading) s.loading->models.push_back(m->class_name);
  s.models[key] = std::move(m);
  return 1;
}

bool load_library(const std::string& file, std::string* error) {
  ensure_started();
  HostState& s = state();
  auto fail = [&](const std::string& why) {
    if (error) *error = "cannot load '" + file + "': " + why;
    return false;
  };
  if (file.empty()) return fail("no file name");
  if (file.find('/') != std::string::npos || file.find('\\') != std::string::npos)
    return fail("a library is named by its bare file name, without a directory");
  std::string key = upper(file);
  auto it = s.libraries.find(key);
  if (it != s.libraries.end()) {
    // A repeated load only counts; VBINITCC does not run again. Two loads need two unload_library
    // calls before the library goes.
    ++it->second->loads;
    return true;
  }
  std::string path = find_file(library_dir(), file);
  if (path.empty()) return fail("file not found in " + library_dir());
  HINSTANCE inst = LoadLibrary(path.c_str());
  // LoadLibrary reports failure as a value below HINSTANCE_ERROR, which is an error code and not a
  // handle to free.
  if (inst < HINSTANCE_ERROR) {
    switch (inst) {
      case 2: return fail("file not found");
      case 11: return fail("not a loadable library");
      case 20: return fail("its LibMain failed");
      default: return fail("out of memory (error " + std::to_string(inst) + ")");
    }
  }
  auto init = reinterpret_cast<VBINITCCPROC>(GetProcAddress(inst, "VBINITCC"));
  auto term = reinterpret_cast<VBTERMCCPROC>(GetProcAddress(inst, "VBTERMCC"));
  if (!init) {
    FreeLibrary(inst);
    return fail("it exports no VBINITCC");
  }
  auto lib = std::make_unique<Library>();
  lib->file = file;
  lib->instance = inst;
  lib->loads = 1;
  lib->term = term;
  // register_model credits new models to s.loading. The outer value is restored afterwards, so a
  // load started inside another VBINITCC leaves the outer library's credit intact.
  Library* outer = s.loading;
  s.loading = lib.get();
  WORD ok = init(s.version, s.mode == HOSTMODE_RUN ? 1 : 0);
  s.loading = outer;
  if (!ok) {
    // VBINITCC counts its call and may have registered classes before it
    // failed: VBTERMCC balances it before the library goes
    for (const std::string& cls : lib->models) drop_model(cls);
    if (term) term();
    FreeLibrary(inst);
    return fail("VBINITCC answered 0");
  }
  // The library enters the table only after VBINITCC succeeded, so the failure path above has no
  // entry to remove.
  s.libraries[key] = std::move(lib);
  return true;
}

bool unload_library(const std::string& file) {
  HostState& s = state();
  auto it = s.libraries.find(upper(file));
  if (it == s.libraries.end()) return false;
  Library* lib = it->second.get();
  // Returns true while other loads remain. At the last one the order matters: models and their
  // controls first, then VBTERMCC, while the code they use is still mapped.
  if (--lib->loads > 0) return true;
  for (const std::string& cls : lib->models) drop_model(cls);
  if (lib->term) lib->term();
  // Copied out because erase destroys the Library, and FreeLibrary must come after the last use of
  // its code.
  HINSTANCE inst = lib->instance;
  s.libraries.erase(it);
  FreeLibrary(inst);
  return true;
}

std::vector<std::string> loaded_libraries() {
  std::vector<std::string> out;
  for (auto& [k, lib] : state().libraries) out.push_back(lib->file);
  return out;
}

const CONTROLMODEL* find_model(const std::string& class_name) {
  auto it = state().models.find(upper(class_name));
  return it == state().models.end() ? nullptr : it->second->model;
}

std::vector<std::string> model_names() {
  std::vector<std::string> out;
  for (auto& [k, m] : state().models) out.push_back(m->class_name);
  return out;
}

void shutdown() {
  HostState& s = state();
  // Controls go before the libraries whose code serves them, and pictures after both, so
  // references dropped during teardown still find their table.
  destroy_all_controls();
  while (!s.libraries.empty()) {
    auto it = s.libraries.begin();
    // Forces the count to 1, so that one unload_library call removes the entry and the loop ends
    // however often the library was loaded.
    it->second->loads = 1;
    unload_library(it->second->file);
  }
  free_all_pictures();
  if (s.published) {
    hostdispatch_publish(w16_task_data_segment(), nullptr, 0);
    s.published = false;
  }
}

bool is_control(HCTL hctl) { return get_control(hctl) != nullptr; }

HWND control_window(HCTL hctl) {
  Control* c = get_control(hctl);
  return c ? c->hwnd : 0;
}

HCTL window_control(HWND hwnd) {
  if (!hwnd) return 0;
  auto& bw = state().by_window;
  auto it = bw.find(hwnd);
  return it == bw.end() ? 0 : it->second;
}

const CONTROLMODEL* control_model(HCTL hctl) {
  Control* c = get_control(hctl);
  return c ? c->model->model : nullptr;
}

std::string control_name(HCTL hctl) {
  Control* c = get_control(hctl);
  return c ? c->std.name : std::string();
}

// Lists the controls on a form, nested ones included, or all of them when form is 0. Controls
// marked dying are left out.
std::vector<HCTL> controls(HWND form) {
  std::vector<std::pair<uint64_t, HCTL>> list;
  for (auto& [h, c] : state().controls) {
    if (c->dying) continue;
    if (form) {
      HWND w = c->hwnd ? c->hwnd : c->parent;
      bool below = false;
      for (HWND p = w; p; p = GetParent(p))
        if (p == form) {
          below = true;
          break;
        }
      // The recorded parent also counts, which covers a control whose window chain does not lead
      // to the form.
      if (!below && !(c->parent == form)) continue;
    }
    list.emplace_back(c->serial, h);
  }
  // Pairs compare by serial first, so the order does not depend on handle values, and find_control
  // returns the match with the lowest serial.
  std::sort(list.begin(), list.end());
  std::vector<HCTL> out;
  for (auto& [serial, h] : list) out.push_back(h);
  return out;
}

HCTL find_control(HWND form, const std::string& name) {
  for (HCTL h : controls(form)) {
    Control* c = get_control(h);
    if (c && iequals(c->std.name, name)) return h;
  }
  return 0;
}

// A result of 0 can mean no flags or an unknown handle; is_control tells them apart.
DWORD control_flags(HCTL hctl) {
  Control* c = get_control(hctl);
  return c ? c->flags : 0;
}

unsigned control_flag_calls(HCTL hctl) {
  Control* c = get_control(hctl);
  return c ? c->flag_calls : 0;
}

// The pointer leads into the control's own block and is good only until that block is resized or
// the control goes.
void* control_data(HCTL hctl) {
  Control* c = get_control(hctl);
  return c ? c->data.data() : nullptr;
}

Counts counts() {
  Counts n;
  n.strings = string_count();
  n.texts = text_count();
  n.pictures = picture_count();
  // This is the size of the whole table, so controls marked dying, which controls() skips, are
  // counted too.
  n.controls = state().controls.size();
  return n;
}

}  // namespace vbx
