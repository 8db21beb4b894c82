// The drive map: drive letters standing for host directories, the platform's
// own current drive and directory, and Win16 paths resolved on them.
//
// Only the directories named are read (one at a time, to match a name without
// regard to case or to list it); no file is opened. A name that a Win16 path
// cannot carry, or that starts with '.', is neither listed nor matched, and an
// entry whose real location lies outside its drive is never entered.

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>

#include "commdlg_impl.h"

namespace w16::cd {
namespace {

// One shared instance sits behind D(). The letters in `roots` decide which drives exist, so code
// that removes or remaps a letter must also mend `current` and `drive_dirs`. A `current.drive` of
// 0 stands for no current drive.
struct DriveState {
  bool started = false;
  std::map<char, std::string> roots;  // letter -> real host directory, no trailing '/'
  Path current;
  std::map<char, Path> drive_dirs;    // each drive's own current directory
};

// Links and ".." are resolved first, because locate and stays_inside compare host paths by prefix.
// A missing path or one that is not a directory gives "".
std::string real_dir(const std::string& host) {
  char buf[PATH_MAX];
  if (!realpath(host.c_str(), buf)) return {};
  struct stat st;
  if (stat(buf, &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  std::string r = buf;
  if (r.size() > 1 && r.back() == '/') r.pop_back();
  return r;
}

// The drive and parts of a real host path inside one of the mapped roots.
bool locate(const std::map<char, std::string>& roots, const std::string& real, Path* out) {
  // Letters are tried in map order, so the first root that holds the path wins, even when a later
  // root lies deeper.
  for (const auto& [letter, root] : roots) {
    // The slash at the end of the prefix keeps a root "/srv/c" from claiming "/srv/cd".
    std::string prefix = root == "/" ? "/" : root + "/";
    if (real != root && real.compare(0, prefix.size(), prefix) != 0) continue;
    Path p;
    p.drive = letter;
    std::string rest = real == root ? "" : real.substr(prefix.size());
    size_t i = 0;
    while (i < rest.size()) {
      size_t j = rest.find('/', i);
      if (j == std::string::npos) j = rest.size();
      std::string part = rest.substr(i, j - i);
      // One part that no Win16 path can carry makes the whole directory unusable.
      if (!valid_name(part, false) || part[0] == '.') return false;
      p.parts.push_back(part);
      i = j + 1;
    }
    *out = p;
    return true;
  }
  return false;
}

// Builds the whole map anew, on first use and again for w16_drive_reset.
void start_default(DriveState& s) {
  s.roots.clear();
  s.current = Path{};
  s.drive_dirs.clear();
  // "C=/srv/c;D=/srv/d" maps two drives. Items whose directory does not resolve are dropped, and a
  // repeated letter takes the last good one. When the variable is set but yields nothing, no drive
  // is mapped; C is not put in its place.
  const char* env = std::getenv("VX_DRIVES");
  if (env && *env) {
    std::string e = env;
    size_t i = 0;
    while (i < e.size()) {
      size_t j = e.find(';', i);
      if (j == std::string::npos) j = e.size();
      std::string item = e.substr(i, j - i);
      if (item.size() > 2 && item[1] == '=' && std::isalpha(static_cast<unsigned char>(item[0]))) {
        std::string r = real_dir(item.substr(2));
        if (!r.empty()) s.roots[char(std::toupper(static_cast<unsigned char>(item[0])))] = r;
      }
      i = j + 1;
    }
  } else {
    // "/" is the one root that ends in a slash, which is why code that joins names to a root tests
    // the last character.
    s.roots.insert_or_assign('C', std::string(1, '/'));
  }
  char cwd[PATH_MAX];
  Path p;
  // The process directory becomes the start when it lies on a mapped drive: with C at /srv/c,
  // /srv/c/data starts at C:\data. Otherwise the root of the first letter is used.
  if (getcwd(cwd, sizeof cwd) && locate(s.roots, real_dir(cwd), &p)) s.current = p;
  else if (!s.roots.empty()) s.current.drive = s.roots.begin()->first;
  if (s.current.drive) s.drive_dirs[s.current.drive] = s.current;
}

// The first call from anywhere builds the default map, so even w16_drive_map adds to the defaults.
DriveState& D() {
  static DriveState s;
  if (!s.started) {
    s.started = true;
    start_default(s);
  }
  return s;
}

// The cast is needed because tolower is undefined for a negative char.
char lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

// The real host path of an entry stays on its drive (a link leading elsewhere does not).
bool stays_inside(char drive, const std::string& host) {
  auto it = D().roots.find(drive);
  if (it == D().roots.end()) return false;
  char buf[PATH_MAX];
  if (!realpath(host.c_str(), buf)) return false;
  std::string real = buf, root = it->second;
  // A separate case, since "/" plus "/" would be a prefix that no real path has.
  if (root == "/") return true;
  return real == root || real.compare(0, root.size() + 1, root + "/") == 0;
}

// stat follows links, so a link to a directory counts as Dir. Devices, pipes and sockets count as
// Missing and so stay out of lists and paths.
Kind kind_of(const std::string& host) {
  struct stat st;
  if (stat(host.c_str(), &st) != 0) return Kind::Missing;
  if (S_ISDIR(st.st_mode)) return Kind::Dir;
  if (S_ISREG(st.st_mode)) return Kind::File;
  return Kind::Missing;
}

// The real name of `name` in the directory `dir` (matched without case); "" when none.
std::string find_entry(const Path& dir, const std::string& name, Kind* kind) {
  // resolve has checked that the drive is mapped, so `base` is not empty here. The exact spelling
  // is tried first: with "DATA" and "Data" on the host, "Data" finds itself, while "data" falls
  // through to the listing and takes "DATA", which sorts first.
  std::string base = dir.host();
  std::string exact = base + (base.back() == '/' ? "" : "/") + name;
  if (name[0] != '.' && valid_name(name, false)) {
    Kind k = kind_of(exact);
    if (k != Kind::Missing && stays_inside(dir.drive, exact)) {
      *kind = k;
      return name;
    }
  }
  for (const Entry& e : list_dir(dir))
    if (ieq(e.name, name)) {
      *kind = e.dir ? Kind::Dir : Kind::File;
      return e.name;
    }
  return {};
}

}  // namespace

bool ieq(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

bool valid_name(const std::string& name, bool wildcards) {
  if (name.empty()) return false;
  for (unsigned char c : name) {
    // Drops control characters, the blank and bytes above ASCII. Length is not limited.
    if (c <= 0x20 || c > 0x7E) return false;
    if (std::strchr("\\/:\"<>|+,;=[]", c)) return false;
    if (!wildcards && (c == '*' || c == '?')) return false;
  }
  return true;
}

bool match_pattern(const std::string& name, const std::string& pattern) {
  // "*.*" and "*" match every name; a pattern without a dot matches names without one.
  const char* n = name.c_str();
  const char* p = pattern.c_str();
  if (pattern == "*.*" || pattern == "*") return true;
  const char* star_p = nullptr;
  const char* star_n = nullptr;
  while (*n) {
    if (*p == '?' || (*p && lower(*p) == lower(*n))) {
      ++p, ++n;
    } else if (*p == '*') {
      // Remembers the star and where it began to match, starting with an empty match.
      star_p = p++;
      star_n = n;
    } else if (star_p) {
      // On a mismatch the latest star takes one more character and matching resumes after it. For
      // "*.TXT" against "A.B.TXT" the star grows from "A" to "A.B".
      p = star_p + 1;
      n = ++star_n;
    } else {
      return false;
    }
  }
  while (*p == '*') ++p;
  if (*p == '.' && p[1] == '*' && !p[2]) return true;  // "NAME.*" matches "NAME"
  if (*p == '.' && !p[1]) return true;                 // "NAME." matches "NAME"
  // Pattern left over means no match: "A?" does not match "A".
  return !*p;
}

// The root ends in a backslash and deeper paths do not, so callers that add a name must test for
// it.
std::string Path::win16() const {
  std::string s;
  s += drive;
  s += ":\\";
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) s += '\\';
    s += parts[i];
  }
  return s;
}

// The parts are joined as stored, so they must have the host's own spelling. An unmapped drive
// gives "".
std::string Path::host() const {
  auto it = D().roots.find(drive);
  if (it == D().roots.end()) return {};
  std::string s = it->second;
  for (const std::string& p : parts) {
    if (s.back() != '/') s += '/';
    s += p;
  }
  return s;
}

bool drive_mapped(char letter) { return D().roots.count(char(std::toupper(static_cast<unsigned char>(letter)))) != 0; }

// Sorted by letter; the file dialog uses positions in this list as indexes of its drive box.
std::vector<char> drives() {
  std::vector<char> v;
  for (const auto& r : D().roots) v.push_back(r.first);
  return v;
}

Path current_dir() { return D().current; }
// Nothing is checked here: the caller passes a path it has resolved.
void set_current(const Path& p) {
  D().current = p;
  D().drive_dirs[p.drive] = p;
}

std::vector<Entry> list_dir(const Path& dir) {
  std::vector<Entry> out;
  std::string base = dir.host();
  if (base.empty()) return out;
  DIR* d = opendir(base.c_str());
  if (!d) return out;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name[0] == '.' || !valid_name(name, false)) continue;
    std::string host = base + (base.back() == '/' ? "" : "/") + name;
    // Some file systems do not report a type; such entries are examined like links, with stat and
    // the test that they stay on the drive.
    bool link = e->d_type == DT_LNK || e->d_type == DT_UNKNOWN;
    Kind k = e->d_type == DT_DIR ? Kind::Dir : e->d_type == DT_REG ? Kind::File : kind_of(host);
    if (k == Kind::Missing) continue;
    if (link && !stays_inside(dir.drive, host)) continue;
    out.push_back({name, k == Kind::Dir});
  }
  closedir(d);
  std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
    size_t n = std::min(a.name.size(), b.name.size());
    for (size_t i = 0; i < n; ++i)
      if (lower(a.name[i]) != lower(b.name[i])) return lower(a.name[i]) < lower(b.name[i]);
    // The last two tests settle ties, so names that differ only in case have a fixed order.
    if (a.name.size() != b.name.size()) return a.name.size() < b.name.size();
    return a.name < b.name;
  });
  return out;
}

Kind resolve(const Path& base, const std::string& text, Path* out, size_t* missing_at) {
  Path p = base;
  std::string rest = text;
  if (rest.size() >= 2 && rest[1] == ':') {
    char letter = char(std::toupper(static_cast<unsigned char>(rest[0])));
    if (!drive_mapped(letter)) {
      // For an unmapped drive `*out` is left untouched.
      if (missing_at) *missing_at = 0;
      return Kind::Missing;
    }
    if (letter != p.drive) {
      // "D:SUB" starts from the directory last current on D, or from D's root when none is
      // remembered. The letter of `base` itself keeps the parts of `base`.
      auto it = D().drive_dirs.find(letter);
      if (it != D().drive_dirs.end()) {
        p = it->second;
      } else {
        p = Path{};
        p.drive = letter;
      }
    }
    rest = rest.substr(2);
  }
  if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) p.parts.clear();
  if (!drive_mapped(p.drive)) return Kind::Missing;
  std::vector<std::string> parts;
  size_t i = 0;
  while (i <= rest.size()) {
    size_t j = rest.find_first_of("\\/", i);
    if (j == std::string::npos) j = rest.size();
    // Empty parts are dropped, so doubled and trailing separators do not count, and an empty text
    // gives `base` back.
    if (j > i) parts.push_back(rest.substr(i, j - i));
    i = j + 1;
  }
  Kind k = Kind::Dir;
  for (size_t n = 0; n < parts.size(); ++n) {
    const std::string& part = parts[n];
    // A file cannot have parts below it: "A.TXT\B" reports index 1.
    if (k != Kind::Dir) {
      if (missing_at) *missing_at = n;
      *out = p;
      return Kind::Missing;
    }
    if (part == ".") continue;
    if (part == "..") {
      if (!p.parts.empty()) p.parts.pop_back();
      continue;
    }
    Kind found = Kind::Missing;
    std::string real = valid_name(part, false) ? find_entry(p, part, &found) : std::string();
    if (real.empty()) {
      if (missing_at) *missing_at = n;
      *out = p;
      return Kind::Missing;
    }
    // Keeps the host's spelling rather than the typed one, so that host() names the real entry.
    p.parts.push_back(real);
    k = found;
  }
  *out = p;
  return k;
}

}  // namespace w16::cd

using namespace w16::cd;

extern "C" {

BOOL w16_drive_map(char letter, const char* host_dir) {
  if (!std::isalpha(static_cast<unsigned char>(letter))) return FALSE;
  char l = char(std::toupper(static_cast<unsigned char>(letter)));
  DriveState& s = D();
  if (!host_dir) {
    s.roots.erase(l);
    s.drive_dirs.erase(l);
    if (s.current.drive == l) {
      // The current drive has gone: move to the root of the first one left, or to no drive.
      s.current = Path{};
      if (!s.roots.empty()) s.current.drive = s.roots.begin()->first;
    }
    return TRUE;
  }
  std::string r = real_dir(host_dir);
  // A bad directory leaves an earlier mapping of the letter as it was.
  if (r.empty()) return FALSE;
  s.roots[l] = r;
  // The remembered directory belonged to the old root.
  s.drive_dirs.erase(l);
  if (s.current.drive == l || !s.current.drive) {
    s.current = Path{};
    s.current.drive = l;
  }
  return TRUE;
}

// The defaults do not come back by themselves after this; w16_drive_reset restores them.
void w16_drive_unmap_all(void) {
  D().roots.clear();
  D().drive_dirs.clear();
  D().current = Path{};
}

void w16_drive_reset(void) { start_default(D()); }

// Answers the full length without the final zero, even when the buffer is cut or null: 7 for
// C:\DATA.
int w16_get_current_dir(LPSTR buffer, int size) {
  if (!D().current.drive || !drive_mapped(D().current.drive)) {
    if (buffer && size > 0) buffer[0] = 0;
    return 0;
  }
  std::string s = D().current.win16();
  if (buffer && size > 0) copy_cut(buffer, size_t(size), s.c_str());
  return int(s.size());
}

// "D:" alone moves to the directory remembered for D. On failure nothing changes.
BOOL w16_set_current_dir(LPCSTR path) {
  if (!path) return FALSE;
  Path p;
  if (resolve(D().current, path, &p) != Kind::Dir) return FALSE;
  set_current(p);
  return TRUE;
}

// The path must exist, so the name of a file yet to be made fails, with the buffer left empty.
BOOL w16_host_path(LPCSTR path, char* buffer, int size) {
  if (buffer && size > 0) buffer[0] = 0;
  if (!path) return FALSE;
  Path p;
  if (resolve(D().current, path, &p) == Kind::Missing) return FALSE;
  if (buffer && size > 0) copy_cut(buffer, size_t(size), p.host().c_str());
  return TRUE;
}

}  // extern "C"
