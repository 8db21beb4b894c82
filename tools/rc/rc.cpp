// vxrc: compiles a resource script and the pixel-art images it names into a
// C++ source file that defines the module's resource table.
//
//   vxrc SCRIPT OUTPUT.cpp [DEPFILE]
//
// The script and image formats are described in README.md beside this file.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& where, int line, const std::string& what) {
  throw Error(where + ":" + std::to_string(line) + ": " + what);
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Error(path + ": cannot open");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string dir_of(const std::string& path) {
  size_t s = path.find_last_of('/');
  return s == std::string::npos ? std::string(".") : path.substr(0, s);
}

std::string join(const std::string& dir, const std::string& file) {
  if (!file.empty() && file[0] == '/') return file;
  return dir + "/" + file;
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(Bytes& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
void put_str(Bytes& b, const std::string& s) {
  b.insert(b.end(), s.begin(), s.end());
  b.push_back(0);
}

// ------------------------------------------------------------------ constants

const std::map<std::string, uint32_t>& constants() {
  static const std::map<std::string, uint32_t> k = {
      // window styles
      {"WS_OVERLAPPED", 0x00000000}, {"WS_TILED", 0x00000000}, {"WS_POPUP", 0x80000000},
      {"WS_CHILD", 0x40000000}, {"WS_CHILDWINDOW", 0x40000000}, {"WS_MINIMIZE", 0x20000000},
      {"WS_ICONIC", 0x20000000}, {"WS_VISIBLE", 0x10000000}, {"WS_DISABLED", 0x08000000},
      {"WS_CLIPSIBLINGS", 0x04000000}, {"WS_CLIPCHILDREN", 0x02000000}, {"WS_MAXIMIZE", 0x01000000},
      {"WS_CAPTION", 0x00C00000}, {"WS_BORDER", 0x00800000}, {"WS_DLGFRAME", 0x00400000},
      {"WS_VSCROLL", 0x00200000}, {"WS_HSCROLL", 0x00100000}, {"WS_SYSMENU", 0x00080000},
      {"WS_THICKFRAME", 0x00040000}, {"WS_SIZEBOX", 0x00040000}, {"WS_GROUP", 0x00020000},
      {"WS_TABSTOP", 0x00010000}, {"WS_MINIMIZEBOX", 0x00020000}, {"WS_MAXIMIZEBOX", 0x00010000},
      {"WS_OVERLAPPEDWINDOW", 0x00CF0000}, {"WS_TILEDWINDOW", 0x00CF0000}, {"WS_POPUPWINDOW", 0x80880000},
      // dialog styles
      {"DS_ABSALIGN", 0x01}, {"DS_SYSMODAL", 0x02}, {"DS_LOCALEDIT", 0x20}, {"DS_SETFONT", 0x40},
      {"DS_MODALFRAME", 0x80}, {"DS_NOIDLEMSG", 0x100},
      // static styles
      {"SS_LEFT", 0x00}, {"SS_CENTER", 0x01}, {"SS_RIGHT", 0x02}, {"SS_ICON", 0x03}, {"SS_BLACKRECT", 0x04},
      {"SS_GRAYRECT", 0x05}, {"SS_WHITERECT", 0x06}, {"SS_BLACKFRAME", 0x07}, {"SS_GRAYFRAME", 0x08},
      {"SS_WHITEFRAME", 0x09}, {"SS_SIMPLE", 0x0B}, {"SS_LEFTNOWORDWRAP", 0x0C}, {"SS_NOPREFIX", 0x80},
      // button styles
      {"BS_PUSHBUTTON", 0x00}, {"BS_DEFPUSHBUTTON", 0x01}, {"BS_CHECKBOX", 0x02}, {"BS_AUTOCHECKBOX", 0x03},
      {"BS_RADIOBUTTON", 0x04}, {"BS_3STATE", 0x05}, {"BS_AUTO3STATE", 0x06}, {"BS_GROUPBOX", 0x07},
      {"BS_USERBUTTON", 0x08}, {"BS_AUTORADIOBUTTON", 0x09}, {"BS_OWNERDRAW", 0x0B}, {"BS_LEFTTEXT", 0x20},
      // edit styles
      {"ES_LEFT", 0x0000}, {"ES_CENTER", 0x0001}, {"ES_RIGHT", 0x0002}, {"ES_MULTILINE", 0x0004},
      {"ES_UPPERCASE", 0x0008}, {"ES_LOWERCASE", 0x0010}, {"ES_PASSWORD", 0x0020}, {"ES_AUTOVSCROLL", 0x0040},
      {"ES_AUTOHSCROLL", 0x0080}, {"ES_NOHIDESEL", 0x0100}, {"ES_OEMCONVERT", 0x0400}, {"ES_READONLY", 0x0800},
      {"ES_WANTRETURN", 0x1000},
      // list box styles
      {"LBS_NOTIFY", 0x0001}, {"LBS_SORT", 0x0002}, {"LBS_NOREDRAW", 0x0004}, {"LBS_MULTIPLESEL", 0x0008},
      {"LBS_OWNERDRAWFIXED", 0x0010}, {"LBS_OWNERDRAWVARIABLE", 0x0020}, {"LBS_HASSTRINGS", 0x0040},
      {"LBS_USETABSTOPS", 0x0080}, {"LBS_NOINTEGRALHEIGHT", 0x0100}, {"LBS_MULTICOLUMN", 0x0200},
      {"LBS_WANTKEYBOARDINPUT", 0x0400}, {"LBS_EXTENDEDSEL", 0x0800}, {"LBS_DISABLENOSCROLL", 0x1000},
      {"LBS_STANDARD", 0x00A00003},
      // combo box styles
      {"CBS_SIMPLE", 0x0001}, {"CBS_DROPDOWN", 0x0002}, {"CBS_DROPDOWNLIST", 0x0003},
      {"CBS_OWNERDRAWFIXED", 0x0010}, {"CBS_OWNERDRAWVARIABLE", 0x0020}, {"CBS_AUTOHSCROLL", 0x0040},
      {"CBS_OEMCONVERT", 0x0080}, {"CBS_SORT", 0x0100}, {"CBS_HASSTRINGS", 0x0200},
      {"CBS_NOINTEGRALHEIGHT", 0x0400}, {"CBS_DISABLENOSCROLL", 0x0800},
      // scroll bar styles
      {"SBS_HORZ", 0x0000}, {"SBS_VERT", 0x0001}, {"SBS_TOPALIGN", 0x0002}, {"SBS_LEFTALIGN", 0x0002},
      {"SBS_BOTTOMALIGN", 0x0004}, {"SBS_RIGHTALIGN", 0x0004}, {"SBS_SIZEBOX", 0x0008},
      // menu item flags
      {"MF_STRING", 0x0000}, {"MF_ENABLED", 0x0000}, {"MF_UNCHECKED", 0x0000}, {"MF_GRAYED", 0x0001},
      {"MF_DISABLED", 0x0002}, {"MF_CHECKED", 0x0008}, {"MF_POPUP", 0x0010}, {"MF_MENUBARBREAK", 0x0020},
      {"MF_MENUBREAK", 0x0040}, {"MF_END", 0x0080}, {"MF_SEPARATOR", 0x0800}, {"MF_HELP", 0x4000},
      // virtual keys (accelerators)
      {"VK_BACK", 0x08}, {"VK_TAB", 0x09}, {"VK_RETURN", 0x0D}, {"VK_ESCAPE", 0x1B}, {"VK_SPACE", 0x20},
      {"VK_PRIOR", 0x21}, {"VK_NEXT", 0x22}, {"VK_END", 0x23}, {"VK_HOME", 0x24}, {"VK_LEFT", 0x25},
      {"VK_UP", 0x26}, {"VK_RIGHT", 0x27}, {"VK_DOWN", 0x28}, {"VK_INSERT", 0x2D}, {"VK_DELETE", 0x2E},
      {"VK_F1", 0x70}, {"VK_F2", 0x71}, {"VK_F3", 0x72}, {"VK_F4", 0x73}, {"VK_F5", 0x74}, {"VK_F6", 0x75},
      {"VK_F7", 0x76}, {"VK_F8", 0x77}, {"VK_F9", 0x78}, {"VK_F10", 0x79}, {"VK_F11", 0x7A}, {"VK_F12", 0x7B},
  };
  return k;
}

// ------------------------------------------------------------------ tokens

enum class Tok { End, Ident, Number, String, Punct };

struct Token {
  Tok kind = Tok::End;
  std::string text;  // identifier, string contents or punctuation
  int64_t number = 0;
  bool is_long = false;  // a number with an L suffix
  int line = 0;
};

std::vector<Token> tokenize(const std::string& src, const std::string& where) {
  std::vector<Token> out;
  int line = 1;
  size_t i = 0;
  while (i < src.size()) {
    char c = src[i];
    if (c == '\n') {
      ++line;
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == ';' || (c == '/' && i + 1 < src.size() && src[i + 1] == '/')) {
      while (i < src.size() && src[i] != '\n') ++i;
      continue;
    }
    Token t;
    t.line = line;
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      size_t j = i;
      while (j < src.size() && (std::isalnum(static_cast<unsigned char>(src[j])) || src[j] == '_')) ++j;
      t.kind = Tok::Ident;
      t.text = src.substr(i, j - i);
      i = j;
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               (c == '-' && i + 1 < src.size() && std::isdigit(static_cast<unsigned char>(src[i + 1])))) {
      size_t j = i + (c == '-' ? 1 : 0);
      int base = 10;
      if (src.compare(j, 2, "0x") == 0 || src.compare(j, 2, "0X") == 0) {
        base = 16;
        j += 2;
      }
      size_t digits = j;
      while (j < src.size() && std::isxdigit(static_cast<unsigned char>(src[j])) &&
             (base == 16 || std::isdigit(static_cast<unsigned char>(src[j]))))
        ++j;
      if (j == digits) fail(where, line, "malformed number");
      t.kind = Tok::Number;
      t.number = std::strtoll(src.substr(digits, j - digits).c_str(), nullptr, base);
      if (c == '-') t.number = -t.number;
      if (j < src.size() && (src[j] == 'L' || src[j] == 'l')) {
        t.is_long = true;
        ++j;
      }
      if (j < src.size() && (std::isalnum(static_cast<unsigned char>(src[j])) || src[j] == '_'))
        fail(where, line, "malformed number");
      i = j;
    } else if (c == '"') {
      t.kind = Tok::String;
      ++i;
      for (;;) {
        if (i >= src.size() || src[i] == '\n') fail(where, line, "unterminated string");
        char d = src[i++];
        if (d == '"') break;
        if (d != '\\') {
          t.text += d;
          continue;
        }
        if (i >= src.size()) fail(where, line, "unterminated string");
        char e = src[i++];
        switch (e) {
          case 'n': t.text += '\n'; break;
          case 't': t.text += '\t'; break;
          case 'r': t.text += '\r'; break;
          case 'a': t.text += '\a'; break;
          case '0': t.text += '\0'; break;
          case '\\': t.text += '\\'; break;
          case '"': t.text += '"'; break;
          case 'x': {
            size_t j = i;
            while (j < src.size() && j < i + 2 && std::isxdigit(static_cast<unsigned char>(src[j]))) ++j;
            if (j == i) fail(where, line, "malformed \\x escape");
            t.text += static_cast<char>(std::strtol(src.substr(i, j - i).c_str(), nullptr, 16));
            i = j;
            break;
          }
          default: fail(where, line, std::string("unknown escape \\") + e);
        }
      }
    } else if (c == '{' || c == '}' || c == '|' || c == '~' || c == ',') {
      t.kind = Tok::Punct;
      t.text = std::string(1, c);
      ++i;
    } else {
      fail(where, line, std::string("unexpected character '") + c + "'");
    }
    out.push_back(t);
  }
  Token end;
  end.line = line;
  out.push_back(end);
  return out;
}

// ------------------------------------------------------------------ pixel art

struct Image {
  int width = 0, height = 0, bits = 0;
  std::vector<uint32_t> table;  // 0xRRGGBB, for 1, 4, 8 bits
  std::vector<uint32_t> pixels;  // palette index, or 0xRRGGBB for 24 bits
  std::vector<uint8_t> mask;     // 1 = transparent or inverted (AND mask)
  bool has_mask = false;
};

const uint32_t kVga[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                           0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

Image load_image(const std::string& path) {
  std::string src = read_file(path);
  std::istringstream in(src);
  std::string line;
  int lineno = 0;
  int bits = 0;
  bool vga = false;
  struct Legend {
    bool transparent = false, inverse = false;
    uint32_t rgb = 0;
  };
  std::map<char, Legend> legend;
  std::vector<char> order;
  bool in_pixels = false;
  std::vector<std::string> rows;
  std::vector<int> row_lines;
  while (std::getline(in, line)) {
    ++lineno;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (in_pixels) {
      rows.push_back(line);
      row_lines.push_back(lineno);
      continue;
    }
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == ';') continue;
    std::istringstream ls(line.substr(first));
    std::string word;
    ls >> word;
    if (word == "pixels") {
      in_pixels = true;
    } else if (word == "bits") {
      ls >> bits;
      if (bits != 1 && bits != 4 && bits != 8 && bits != 24) fail(path, lineno, "bits must be 1, 4, 8 or 24");
    } else if (word == "palette") {
      std::string kind;
      ls >> kind;
      if (kind == "vga") vga = true;
      else if (kind != "legend") fail(path, lineno, "palette must be vga or legend");
    } else if (word.size() == 1) {
      char ch = word[0];
      std::string value;
      ls >> value;
      if (legend.count(ch)) fail(path, lineno, std::string("character '") + ch + "' defined twice");
      Legend l;
      if (value == "transparent") l.transparent = true;
      else if (value == "inverse") l.inverse = true;
      else if (value.size() == 7 && value[0] == '#' &&
               value.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos)
        l.rgb = static_cast<uint32_t>(std::strtoul(value.c_str() + 1, nullptr, 16));
      else
        fail(path, lineno, "a legend entry is a character and #RRGGBB, transparent or inverse");
      legend[ch] = l;
      order.push_back(ch);
    } else {
      fail(path, lineno, "unknown line '" + word + "'");
    }
  }
  while (!rows.empty() && rows.back().find_first_not_of(" \t") == std::string::npos) {
    rows.pop_back();
    row_lines.pop_back();
  }
  if (!bits) fail(path, lineno, "no bits line");
  if (rows.empty()) fail(path, lineno, "no pixel rows");
  if (vga && bits != 4 && bits != 8) fail(path, lineno, "palette vga needs bits 4 or 8");
  Image img;
  img.bits = bits;
  img.height = static_cast<int>(rows.size());
  img.width = static_cast<int>(rows[0].size());
  if (img.width == 0) fail(path, row_lines[0], "empty pixel row");

  // The colour table and each legend character's value.
  std::map<char, uint32_t> value;
  auto index_of = [&](uint32_t rgb, int line_no) -> uint32_t {
    for (size_t i = 0; i < img.table.size(); ++i)
      if (img.table[i] == rgb) return static_cast<uint32_t>(i);
    if (vga) fail(path, line_no, "colour not in the VGA palette");
    if (img.table.size() >= (size_t{1} << bits)) fail(path, line_no, "more colours than bits allow");
    img.table.push_back(rgb);
    return static_cast<uint32_t>(img.table.size() - 1);
  };
  if (vga) img.table.assign(kVga, kVga + 16);
  for (char ch : order) {
    const Legend& l = legend[ch];
    if (!l.transparent && !l.inverse) value[ch] = bits == 24 ? l.rgb : index_of(l.rgb, 0);
  }
  for (char ch : order) {
    const Legend& l = legend[ch];
    if (l.transparent || l.inverse) {
      uint32_t rgb = l.transparent ? 0x000000 : 0xFFFFFF;
      value[ch] = bits == 24 ? rgb : index_of(rgb, 0);
      img.has_mask = true;
    }
  }
  if (bits != 24) img.table.resize(size_t{1} << bits, 0);

  for (size_t y = 0; y < rows.size(); ++y) {
    const std::string& r = rows[y];
    if (static_cast<int>(r.size()) != img.width) fail(path, row_lines[y], "rows differ in width");
    for (char ch : r) {
      auto it = legend.find(ch);
      if (it == legend.end()) fail(path, row_lines[y], std::string("character '") + ch + "' not in the legend");
      img.pixels.push_back(value[ch]);
      img.mask.push_back(it->second.transparent || it->second.inverse ? 1 : 0);
    }
  }
  return img;
}

int stride(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

// BITMAPINFOHEADER, the colour table and the XOR rows; with `icon` the height
// is doubled and the AND mask follows.
Bytes dib(const Image& img, bool icon) {
  Bytes b;
  const int s = stride(img.width, img.bits);
  const int ms = stride(img.width, 1);
  const uint32_t image_bytes = static_cast<uint32_t>(s * img.height + (icon ? ms * img.height : 0));
  put32(b, 40);
  put32(b, static_cast<uint32_t>(img.width));
  put32(b, static_cast<uint32_t>(icon ? img.height * 2 : img.height));
  put16(b, 1);
  put16(b, static_cast<uint32_t>(img.bits));
  put32(b, 0);  // BI_RGB
  put32(b, image_bytes);
  put32(b, 0);
  put32(b, 0);
  put32(b, 0);
  put32(b, 0);
  for (uint32_t rgb : img.table) {
    b.push_back(static_cast<uint8_t>(rgb));
    b.push_back(static_cast<uint8_t>(rgb >> 8));
    b.push_back(static_cast<uint8_t>(rgb >> 16));
    b.push_back(0);
  }
  for (int y = img.height - 1; y >= 0; --y) {
    Bytes row(static_cast<size_t>(s), 0);
    for (int x = 0; x < img.width; ++x) {
      uint32_t v = img.pixels[static_cast<size_t>(y * img.width + x)];
      switch (img.bits) {
        case 1: row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>((v & 1) << (7 - x % 8)); break;
        case 4: row[static_cast<size_t>(x / 2)] |= static_cast<uint8_t>((v & 15) << (x % 2 ? 0 : 4)); break;
        case 8: row[static_cast<size_t>(x)] = static_cast<uint8_t>(v); break;
        default:
          row[static_cast<size_t>(x * 3)] = static_cast<uint8_t>(v);
          row[static_cast<size_t>(x * 3 + 1)] = static_cast<uint8_t>(v >> 8);
          row[static_cast<size_t>(x * 3 + 2)] = static_cast<uint8_t>(v >> 16);
      }
    }
    b.insert(b.end(), row.begin(), row.end());
  }
  if (icon) {
    for (int y = img.height - 1; y >= 0; --y) {
      Bytes row(static_cast<size_t>(ms), 0);
      for (int x = 0; x < img.width; ++x)
        if (img.mask[static_cast<size_t>(y * img.width + x)]) row[static_cast<size_t>(x / 8)] |= 0x80 >> (x % 8);
      b.insert(b.end(), row.begin(), row.end());
    }
  }
  return b;
}

// ------------------------------------------------------------------ script

constexpr int RT_CURSOR = 1, RT_BITMAP = 2, RT_ICON = 3, RT_MENU = 4, RT_DIALOG = 5, RT_STRING = 6,
              RT_ACCELERATOR = 9, RT_RCDATA = 10, RT_GROUP_CURSOR = 12, RT_GROUP_ICON = 14;

struct Name {
  bool is_id = false;
  uint32_t id = 0;
  std::string text;  // upper case
};

struct Resource {
  int type;
  Name name;
  Bytes data;
  std::string origin;  // for duplicate reports
};

class Compiler {
 public:
  std::vector<Resource> resources;
  std::set<std::string> deps;

  void compile_file(const std::string& path) {
    if (including_.count(path)) throw Error(path + ": included recursively");
    including_.insert(path);
    deps.insert(path);
    std::vector<Token> toks = tokenize(read_file(path), path);
    File f{path, dir_of(path), std::move(toks), 0};
    while (f.peek().kind != Tok::End) statement(f);
    including_.erase(path);
  }

  void finish() {
    for (auto& [id, strings] : string_blocks_) {
      Bytes b;
      for (const std::string& s : strings) {
        b.push_back(static_cast<uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
      }
      add(RT_STRING, Name{true, id, ""}, std::move(b), "string table");
    }
    string_blocks_.clear();
  }

 private:
  struct File {
    std::string path, dir;
    std::vector<Token> toks;
    size_t pos;
    const Token& peek() const { return toks[pos]; }
    const Token& next() { return toks[pos < toks.size() - 1 ? pos++ : pos]; }
    [[noreturn]] void error(const std::string& what) const { fail(path, peek().line, what); }
    // An error about the token just read.
    [[noreturn]] void error_last(const std::string& what) const { fail(path, toks[pos ? pos - 1 : 0].line, what); }
    bool accept(const std::string& punct_or_word) {
      const Token& t = peek();
      if ((t.kind == Tok::Punct || t.kind == Tok::Ident) && t.text == punct_or_word) {
        ++pos;
        return true;
      }
      return false;
    }
    void expect(const std::string& p) {
      if (!accept(p)) error("expected '" + p + "'");
    }
    std::string string() {
      if (peek().kind != Tok::String) error("expected a string");
      return next().text;
    }
    int64_t number() {
      if (peek().kind != Tok::Number) error("expected a number");
      return next().number;
    }
    int64_t value() {  // a number or a named constant
      if (peek().kind == Tok::Number) return next().number;
      if (peek().kind == Tok::Ident) {
        auto it = constants().find(peek().text);
        if (it == constants().end()) error("unknown constant '" + peek().text + "'");
        next();
        return it->second;
      }
      error("expected a number or a constant");
    }
    int16_t coord() {
      int64_t v = number();
      if (v < -32768 || v > 65535) error_last("value out of 16-bit range");
      return static_cast<int16_t>(v);
    }
    std::string ident() {
      if (peek().kind != Tok::Ident) error("expected a word");
      return next().text;
    }
  };

  std::set<std::string> including_;
  std::map<uint32_t, std::vector<std::string>> string_blocks_;
  std::map<int, uint32_t> next_image_id_;

  void add(int type, Name name, Bytes data, const std::string& origin) {
    for (const Resource& r : resources)
      if (r.type == type && r.name.is_id == name.is_id && r.name.id == name.id && r.name.text == name.text)
        throw Error(origin + ": duplicate resource " + (name.is_id ? std::to_string(name.id) : name.text));
    resources.push_back(Resource{type, std::move(name), std::move(data), origin});
  }

  Name name(File& f) {
    const Token& t = f.peek();
    if (t.kind == Tok::Number) {
      if (t.number < 0 || t.number > 0xFFFF) f.error("resource number out of range");
      return Name{true, static_cast<uint32_t>(f.next().number), ""};
    }
    if (t.kind == Tok::Ident || t.kind == Tok::String) {
      std::string s = f.next().text;
      if (s.empty()) f.error("empty resource name");
      return Name{false, 0, upper(s)};
    }
    f.error("expected a resource name or number");
  }

  std::string where(const File& f) const { return f.path + ":" + std::to_string(f.peek().line); }

  // term ('|' term)*: numbers, constants, and '~' constant to remove bits.
  uint32_t style(File& f, uint32_t base) {
    uint32_t set = base, clear = 0;
    do {
      if (f.accept("~")) clear |= static_cast<uint32_t>(f.value());
      else set |= static_cast<uint32_t>(f.value());
    } while (f.accept("|"));
    return set & ~clear;
  }

  uint32_t image_id(int type) {
    uint32_t& n = next_image_id_[type];
    ++n;
    for (;;) {  // skip numbers the script uses itself
      bool used = false;
      for (const Resource& r : resources)
        if (r.type == type && r.name.is_id && r.name.id == n) used = true;
      if (!used) return n;
      ++n;
    }
  }

  void statement(File& f) {
    std::string where_ = where(f);
    std::string kw = f.ident();
    if (kw == "include") {
      compile_file(join(f.dir, f.string()));
    } else if (kw == "bitmap") {
      Name n = name(f);
      std::string file = join(f.dir, f.string());
      deps.insert(file);
      Image img = load_image(file);
      if (img.has_mask) f.error_last("a bitmap has no transparent or inverse colours");
      add(RT_BITMAP, n, dib(img, false), where_);
    } else if (kw == "icon" || kw == "cursor") {
      const bool cursor = kw == "cursor";
      Name n = name(f);
      std::vector<std::string> files;
      while (f.peek().kind == Tok::String) files.push_back(join(f.dir, f.string()));
      if (files.empty()) f.error("expected an image file");
      int hx = 0, hy = 0;
      if (cursor) {
        f.expect("hotspot");
        hx = f.coord();
        hy = f.coord();
      }
      Bytes dir;
      put16(dir, 0);
      put16(dir, cursor ? 2 : 1);
      put16(dir, static_cast<uint32_t>(files.size()));
      for (const std::string& file : files) {
        deps.insert(file);
        Image img = load_image(file);
        if (img.width > 255 || img.height > 255) f.error_last("an icon or cursor image is at most 255 by 255");
        if (cursor && (hx < 0 || hy < 0 || hx >= img.width || hy >= img.height))
          f.error_last("hotspot outside the cursor");
        Bytes image;
        if (cursor) {
          put16(image, static_cast<uint32_t>(hx));
          put16(image, static_cast<uint32_t>(hy));
        }
        Bytes d = dib(img, true);
        image.insert(image.end(), d.begin(), d.end());
        uint32_t id = image_id(cursor ? RT_CURSOR : RT_ICON);
        if (cursor) {
          put16(dir, static_cast<uint32_t>(img.width));
          put16(dir, static_cast<uint32_t>(img.height * 2));
        } else {
          dir.push_back(static_cast<uint8_t>(img.width));
          dir.push_back(static_cast<uint8_t>(img.height));
          dir.push_back(static_cast<uint8_t>(img.bits < 8 ? 1 << img.bits : 0));
          dir.push_back(0);
        }
        put16(dir, 1);
        put16(dir, static_cast<uint32_t>(img.bits));
        put32(dir, static_cast<uint32_t>(image.size()));
        put16(dir, id);
        add(cursor ? RT_CURSOR : RT_ICON, Name{true, id, ""}, std::move(image), where_);
      }
      add(cursor ? RT_GROUP_CURSOR : RT_GROUP_ICON, n, std::move(dir), where_);
    } else if (kw == "strings") {
      f.expect("{");
      while (!f.accept("}")) {
        int64_t id = f.number();
        if (id < 0 || id > 0xFFFF) f.error_last("string number out of range");
        std::string s = f.string();
        if (s.size() > 255) f.error_last("a string is at most 255 characters");
        auto& block = string_blocks_[static_cast<uint32_t>(id >> 4) + 1];
        if (block.empty()) block.resize(16);
        std::string& slot = block[static_cast<size_t>(id & 15)];
        if (!slot.empty()) f.error_last("string " + std::to_string(id) + " defined twice");
        slot = s;
      }
    } else if (kw == "rcdata") {
      Name n = name(f);
      Bytes b;
      f.expect("{");
      while (!f.accept("}")) {
        if (f.accept(",")) continue;
        const Token& t = f.peek();
        if (t.kind == Tok::String) {
          std::string s = f.string();
          b.insert(b.end(), s.begin(), s.end());
        } else if (t.kind == Tok::Number) {
          bool is_long = t.is_long;
          int64_t v = f.number();
          if (is_long) put32(b, static_cast<uint32_t>(v));
          else put16(b, static_cast<uint32_t>(v));
        } else {
          f.error("rcdata holds strings and numbers");
        }
      }
      add(RT_RCDATA, n, std::move(b), where_);
    } else if (kw == "accelerators") {
      Name n = name(f);
      Bytes b;
      f.expect("{");
      while (!f.accept("}")) {
        uint32_t key = 0;
        uint8_t flags = 0;
        if (f.peek().kind == Tok::String) {
          std::string k = f.string();
          if (k.size() == 2 && k[0] == '^' && std::isalpha(static_cast<unsigned char>(k[1])))
            key = static_cast<uint32_t>(std::toupper(static_cast<unsigned char>(k[1])) - '@');
          else if (k.size() == 1)
            key = static_cast<unsigned char>(k[0]);
          else
            f.error_last("an accelerator key is one character or ^ and a letter");
        } else {
          key = static_cast<uint32_t>(f.value());
        }
        int64_t id = f.number();
        for (;;) {
          if (f.accept("virtkey")) flags |= 0x01;
          else if (f.accept("noinvert")) flags |= 0x02;
          else if (f.accept("shift")) flags |= 0x04;
          else if (f.accept("control")) flags |= 0x08;
          else if (f.accept("alt")) flags |= 0x10;
          else break;
        }
        b.push_back(flags);
        put16(b, key);
        put16(b, static_cast<uint32_t>(id));
      }
      if (b.empty()) f.error("an accelerator table needs an entry");
      b[b.size() - 5] |= 0x80;
      add(RT_ACCELERATOR, n, std::move(b), where_);
    } else if (kw == "menu") {
      Name n = name(f);
      Bytes b;
      put16(b, 0);
      put16(b, 0);
      menu_items(f, b);
      add(RT_MENU, n, std::move(b), where_);
    } else if (kw == "dialog") {
      Name n = name(f);
      add(RT_DIALOG, n, dialog(f), where_);
    } else {
      fail(f.path, f.toks[f.pos - 1].line, "unknown statement '" + kw + "'");
    }
  }

  uint32_t menu_flags(File& f) {
    uint32_t flags = 0;
    for (;;) {
      if (f.accept("grayed")) flags |= 0x0001;
      else if (f.accept("disabled")) flags |= 0x0002;
      else if (f.accept("checked")) flags |= 0x0008;
      else if (f.accept("menubarbreak")) flags |= 0x0020;
      else if (f.accept("menubreak")) flags |= 0x0040;
      else if (f.accept("help")) flags |= 0x4000;
      else if (f.peek().kind == Tok::Ident && f.peek().text.rfind("MF_", 0) == 0) flags |= static_cast<uint32_t>(f.value());
      else return flags;
    }
  }

  // { items }: each item's flags word is patched with MF_END on the last one.
  void menu_items(File& f, Bytes& b) {
    f.expect("{");
    size_t last = SIZE_MAX;
    while (!f.accept("}")) {
      size_t at = b.size();
      if (f.accept("popup")) {
        std::string text = f.string();
        put16(b, 0x0010 | menu_flags(f));
        put_str(b, text);
        menu_items(f, b);
      } else if (f.accept("item")) {
        std::string text = f.string();
        int64_t id = f.number();
        put16(b, menu_flags(f) & ~0x0010u);
        put16(b, static_cast<uint32_t>(id));
        put_str(b, text);
      } else if (f.accept("separator")) {
        put16(b, 0x0800);
        put16(b, 0);
        put_str(b, "");
      } else {
        f.error("expected popup, item, separator or '}'");
      }
      last = at;
    }
    if (last == SIZE_MAX) f.error("an empty menu");
    b[last] |= 0x80;
  }

  Bytes dialog(File& f) {
    uint32_t st = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    int point = -1;
    std::string face, caption, cls;
    Bytes menu_name{0};
    struct Item {
      int16_t x, y, cx, cy;
      uint16_t id;
      uint32_t style;
      Bytes cls;
      std::string text;
    };
    std::vector<Item> items;
    f.expect("{");
    while (!f.accept("}")) {
      if (f.accept("style")) {
        st = style(f, 0);
      } else if (f.accept("position")) {
        x = f.coord();
        y = f.coord();
      } else if (f.accept("size")) {
        cx = f.coord();
        cy = f.coord();
      } else if (f.accept("font")) {
        point = static_cast<int>(f.number());
        face = f.string();
      } else if (f.accept("caption")) {
        caption = f.string();
      } else if (f.accept("class")) {
        cls = f.string();
      } else if (f.accept("menu")) {
        Name m = name(f);
        menu_name.clear();
        if (m.is_id) {
          menu_name.push_back(0xFF);
          put16(menu_name, m.id);
        } else {
          put_str(menu_name, m.text);
        }
      } else if (f.accept("control")) {
        Item it{};
        static const std::map<std::string, uint8_t> kClasses = {{"button", 0x80}, {"edit", 0x81},
                                                                {"static", 0x82}, {"listbox", 0x83},
                                                                {"scrollbar", 0x84}, {"combobox", 0x85}};
        if (f.peek().kind == Tok::String) {
          put_str(it.cls, f.string());
        } else {
          std::string c = f.ident();
          auto k = kClasses.find(c);
          if (k == kClasses.end()) f.error("unknown control class '" + c + "'");
          it.cls.push_back(k->second);
        }
        it.text = f.string();
        int64_t id = f.number();
        if (id < -32768 || id > 0xFFFF) f.error_last("control id out of range");
        it.id = static_cast<uint16_t>(id);
        it.x = f.coord();
        it.y = f.coord();
        it.cx = f.coord();
        it.cy = f.coord();
        it.style = 0x50000000;  // WS_CHILD | WS_VISIBLE
        const Token& t = f.peek();
        if (t.kind == Tok::Number || t.text == "~" ||
            (t.kind == Tok::Ident && constants().count(t.text)))
          it.style = style(f, it.style);
        items.push_back(std::move(it));
      } else {
        f.error("expected style, position, size, font, caption, class, menu, control or '}'");
      }
    }
    if (items.size() > 255) f.error("a dialog holds at most 255 controls");
    if (point >= 0) st |= 0x40;  // DS_SETFONT
    Bytes b;
    put32(b, st);
    b.push_back(static_cast<uint8_t>(items.size()));
    put16(b, static_cast<uint16_t>(x));
    put16(b, static_cast<uint16_t>(y));
    put16(b, static_cast<uint16_t>(cx));
    put16(b, static_cast<uint16_t>(cy));
    b.insert(b.end(), menu_name.begin(), menu_name.end());
    put_str(b, cls);
    put_str(b, caption);
    if (st & 0x40) {
      put16(b, static_cast<uint32_t>(point < 0 ? 8 : point));
      put_str(b, point < 0 ? "MS Sans Serif" : face);
    }
    for (const Item& it : items) {
      put16(b, static_cast<uint16_t>(it.x));
      put16(b, static_cast<uint16_t>(it.y));
      put16(b, static_cast<uint16_t>(it.cx));
      put16(b, static_cast<uint16_t>(it.cy));
      put16(b, it.id);
      put32(b, it.style);
      b.insert(b.end(), it.cls.begin(), it.cls.end());
      put_str(b, it.text);
      b.push_back(0);
    }
    return b;
  }
};

std::string c_string(const std::string& s) {
  std::string r = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') r += '\\';
    r += c;
  }
  return r + "\"";
}

std::string generate(const std::vector<Resource>& res, const std::string& script) {
  std::ostringstream o;
  o << "// Generated by vxrc from " << script << "; do not edit.\n";
  o << "#include <win16/ext_kernel.h>\n\nnamespace {\n";
  for (size_t i = 0; i < res.size(); ++i) {
    o << "const BYTE kData" << i << "[] = {";
    const Bytes& d = res[i].data;
    for (size_t j = 0; j < d.size(); ++j) o << (j % 16 ? " " : "\n    ") << static_cast<int>(d[j]) << ",";
    if (d.empty()) o << "0";
    o << "\n};\n";
  }
  if (!res.empty()) {
    o << "const W16RESOURCE kEntries[] = {\n";
    for (size_t i = 0; i < res.size(); ++i) {
      const Resource& r = res[i];
      o << "    {" << r.type << ", nullptr, " << (r.name.is_id ? r.name.id : 0) << ", "
        << (r.name.is_id ? std::string("nullptr") : c_string(r.name.text)) << ", kData" << i << ", "
        << r.data.size() << "},\n";
    }
    o << "};\n";
  }
  o << "}  // namespace\n\n";
  o << "extern \"C\" W16_HIDDEN const W16RESOURCETABLE w16_module_resources = {" << res.size() << ", "
    << (res.empty() ? "nullptr" : "kEntries") << "};\n";
  return o.str();
}

void write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw Error(path + ": cannot write");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: vxrc SCRIPT OUTPUT.cpp [DEPFILE]\n");
    return 2;
  }
  try {
    Compiler c;
    c.compile_file(argv[1]);
    c.finish();
    write_file(argv[2], generate(c.resources, argv[1]));
    if (argc == 4) {
      std::string dep = std::string(argv[2]) + ":";
      for (const std::string& d : c.deps) dep += " " + d;
      write_file(argv[3], dep + "\n");
    }
  } catch (const Error& e) {
    std::fprintf(stderr, "vxrc: %s\n", e.what());
    return 1;
  }
  return 0;
}
