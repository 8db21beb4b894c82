#include "script.h"

#include "dialogs.h"
#include "textform.h"

#include <win16/ext_gdi.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>

namespace vbxrun {

using vbx::text::Token;

struct Arg {
  std::string text;
  bool quoted = false;
};

namespace {

struct Named {
  const char* name;
  unsigned value;
};

#define N(x) {#x, x}
constexpr Named kMessages[] = {
    N(WM_NULL), N(WM_CREATE), N(WM_DESTROY), N(WM_MOVE), N(WM_SIZE), N(WM_ACTIVATE), N(WM_SETFOCUS),
    N(WM_KILLFOCUS), N(WM_ENABLE), N(WM_SETREDRAW), N(WM_SETTEXT), N(WM_GETTEXT), N(WM_GETTEXTLENGTH),
    N(WM_PAINT), N(WM_CLOSE), N(WM_QUERYENDSESSION), N(WM_QUIT), N(WM_QUERYOPEN), N(WM_ERASEBKGND),
    N(WM_SYSCOLORCHANGE), N(WM_ENDSESSION), N(WM_SYSTEMERROR), N(WM_SHOWWINDOW), N(WM_CTLCOLOR),
    N(WM_WININICHANGE), N(WM_DEVMODECHANGE), N(WM_ACTIVATEAPP), N(WM_FONTCHANGE), N(WM_TIMECHANGE),
    N(WM_CANCELMODE), N(WM_SETCURSOR), N(WM_MOUSEACTIVATE), N(WM_CHILDACTIVATE), N(WM_QUEUESYNC),
    N(WM_GETMINMAXINFO), N(WM_PAINTICON), N(WM_ICONERASEBKGND), N(WM_NEXTDLGCTL), N(WM_SPOOLERSTATUS),
    N(WM_DRAWITEM), N(WM_MEASUREITEM), N(WM_DELETEITEM), N(WM_VKEYTOITEM), N(WM_CHARTOITEM), N(WM_SETFONT),
    N(WM_GETFONT), N(WM_QUERYDRAGICON), N(WM_COMPAREITEM), N(WM_COMPACTING), N(WM_COMMNOTIFY),
    N(WM_WINDOWPOSCHANGING), N(WM_WINDOWPOSCHANGED), N(WM_POWER), N(WM_NCCREATE), N(WM_NCDESTROY),
    N(WM_NCCALCSIZE), N(WM_NCHITTEST), N(WM_NCPAINT), N(WM_NCACTIVATE), N(WM_GETDLGCODE), N(WM_NCMOUSEMOVE),
    N(WM_NCLBUTTONDOWN), N(WM_NCLBUTTONUP), N(WM_NCLBUTTONDBLCLK), N(WM_NCRBUTTONDOWN), N(WM_NCRBUTTONUP),
    N(WM_NCRBUTTONDBLCLK), N(WM_NCMBUTTONDOWN), N(WM_NCMBUTTONUP), N(WM_NCMBUTTONDBLCLK), N(WM_KEYDOWN),
    N(WM_KEYUP), N(WM_CHAR), N(WM_DEADCHAR), N(WM_SYSKEYDOWN), N(WM_SYSKEYUP), N(WM_SYSCHAR),
    N(WM_SYSDEADCHAR), N(WM_INITDIALOG), N(WM_COMMAND), N(WM_SYSCOMMAND), N(WM_TIMER), N(WM_HSCROLL),
    N(WM_VSCROLL), N(WM_INITMENU), N(WM_INITMENUPOPUP), N(WM_SYSTIMER), N(WM_MENUSELECT), N(WM_MENUCHAR),
    N(WM_ENTERIDLE), N(WM_MOUSEMOVE), N(WM_LBUTTONDOWN), N(WM_LBUTTONUP), N(WM_LBUTTONDBLCLK),
    N(WM_RBUTTONDOWN), N(WM_RBUTTONUP), N(WM_RBUTTONDBLCLK), N(WM_MBUTTONDOWN), N(WM_MBUTTONUP),
    N(WM_MBUTTONDBLCLK), N(WM_PARENTNOTIFY), N(WM_ENTERMENULOOP), N(WM_EXITMENULOOP), N(WM_MDICREATE),
    N(WM_MDIDESTROY), N(WM_MDIACTIVATE), N(WM_MDIRESTORE), N(WM_MDINEXT), N(WM_MDIMAXIMIZE), N(WM_MDITILE),
    N(WM_MDICASCADE), N(WM_MDIICONARRANGE), N(WM_MDIGETACTIVE), N(WM_MDISETMENU), N(WM_DROPFILES), N(WM_CUT),
    N(WM_COPY), N(WM_PASTE), N(WM_CLEAR), N(WM_UNDO), N(WM_RENDERFORMAT), N(WM_RENDERALLFORMATS),
    N(WM_DESTROYCLIPBOARD), N(WM_DRAWCLIPBOARD), N(WM_PAINTCLIPBOARD), N(WM_VSCROLLCLIPBOARD),
    N(WM_SIZECLIPBOARD), N(WM_ASKCBFORMATNAME), N(WM_CHANGECBCHAIN), N(WM_HSCROLLCLIPBOARD),
    N(WM_QUERYNEWPALETTE), N(WM_PALETTEISCHANGING), N(WM_PALETTECHANGED), N(WM_USER),
    N(HM_CREATED), N(HM_LOADED), N(HM_GETPROPERTY), N(HM_CHECKPROPERTY), N(HM_SETPROPERTY),
    N(HM_GETPROPERTYTEXT), N(HM_PROPERTYPOPUP), N(HM_MNEMONIC), N(HM_DRAGOVER), N(HM_DRAGDROP), N(HM_METHOD),
    N(HM_DATAMOVE), N(HM_REFLECTEDCOMMAND),
};
constexpr Named kKeys[] = {
    N(VK_LBUTTON), N(VK_RBUTTON), N(VK_CANCEL), N(VK_MBUTTON), N(VK_BACK), N(VK_TAB), N(VK_CLEAR),
    N(VK_RETURN), N(VK_SHIFT), N(VK_CONTROL), N(VK_MENU), N(VK_PAUSE), N(VK_CAPITAL), N(VK_ESCAPE),
    N(VK_SPACE), N(VK_PRIOR), N(VK_NEXT), N(VK_END), N(VK_HOME), N(VK_LEFT), N(VK_UP), N(VK_RIGHT),
    N(VK_DOWN), N(VK_SELECT), N(VK_PRINT), N(VK_EXECUTE), N(VK_SNAPSHOT), N(VK_INSERT), N(VK_DELETE),
    N(VK_HELP), N(VK_NUMPAD0), N(VK_NUMPAD1), N(VK_NUMPAD2), N(VK_NUMPAD3), N(VK_NUMPAD4), N(VK_NUMPAD5),
    N(VK_NUMPAD6), N(VK_NUMPAD7), N(VK_NUMPAD8), N(VK_NUMPAD9), N(VK_MULTIPLY), N(VK_ADD), N(VK_SEPARATOR),
    N(VK_SUBTRACT), N(VK_DECIMAL), N(VK_DIVIDE), N(VK_F1), N(VK_F2), N(VK_F3), N(VK_F4), N(VK_F5), N(VK_F6),
    N(VK_F7), N(VK_F8), N(VK_F9), N(VK_F10), N(VK_F11), N(VK_F12), N(VK_F13), N(VK_F14), N(VK_F15), N(VK_F16),
    N(VK_NUMLOCK), N(VK_SCROLL),
};
#undef N

bool lookup(const Named* table, size_t n, const std::string& name, unsigned* out) {
  std::string up = vbx::upper(name);
  for (size_t i = 0; i < n; ++i)
    if (up == table[i].name) {
      *out = table[i].value;
      return true;
    }
  return false;
}

// The virtual key that types a character other than a letter or digit on a US
// layout (shifted symbols: the key they share with the plain one), or 0.
unsigned key_of_char(unsigned char c) {
  static const char plain[] = " ;=,-./`[\\]'", shifted[] = ":+<_>?~{|}\"";
  static const unsigned plain_vk[] = {VK_SPACE, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xDB, 0xDC, 0xDD, 0xDE};
  static const unsigned shifted_vk[] = {0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xDB, 0xDC, 0xDD, 0xDE};
  static const char digits_shifted[] = ")!@#$%^&*(";
  if (!c) return 0;
  if (const char* p = std::strchr(plain, c)) return plain_vk[p - plain];
  if (const char* p = std::strchr(shifted, c)) return shifted_vk[p - shifted];
  if (const char* p = std::strchr(digits_shifted, c)) return static_cast<unsigned>('0' + (p - digits_shifted));
  return 0;
}

std::string escaped(const std::string& s) {
  std::string q = vbx::text::quote(s);
  return q.substr(1, q.size() - 2);
}

}  // namespace

Script::Script(FILE* out, FILE* err) : out_(out), err_(err) {
  vbx::start();
  vbx::set_event_handler([this](vbx::Event& ev) { on_event(ev); });
}

Script::~Script() { vbx::set_event_handler(nullptr); }

void Script::error(const std::string& text) {
  failed_ = true;
  std::fflush(out_);
  std::fprintf(err_, "error %d: %s\n", line_, text.c_str());
  std::fflush(err_);
}

bool Script::run(std::istream& in) {
  std::string line;
  int n = 0;
  while (std::getline(in, line)) exec(line, ++n);
  return !failed_;
}

HCTL Script::control(const std::string& name) {
  HCTL h = vbx::find_control(0, name);
  if (!h) error("no control named '" + name + "'");
  return h;
}

bool Script::parse_prop(HCTL h, const std::string& word, int* number) {
  auto n = vbx::text::parse_integer(word);
  int count = static_cast<int>(vbx::properties(vbx::control_model(h)).size());
  int p = n ? static_cast<int>(*n) : vbx::property_number(h, word);
  if (p < 0 || p >= count) {
    error("'" + vbx::control_name(h) + "' has no property '" + word + "'");
    return false;
  }
  *number = p;
  return true;
}

bool Script::parse_value(HCTL h, int number, const Arg& arg, vbx::Value* out, HPIC* loaded) {
  vbx::PropertyInfo info = vbx::property_info(h, number);
  if (arg.quoted || info.type == PROPTYPE_STRING) {
    if (info.type != PROPTYPE_STRING) {
      error("property " + info.name + " takes no string");
      return false;
    }
    *out = vbx::Value::of(arg.text);
    return true;
  }
  if (arg.text.rfind("picture:", 0) == 0) {
    std::string file = arg.text.substr(8);
    if (file == "none") {
      *out = vbx::Value::of(0);
      return true;
    }
    std::string err;
    HPIC pic = vbx::load_picture(file, &err);
    if (!pic) {
      error(err);
      return false;
    }
    *loaded = pic;
    *out = vbx::Value::of(pic);
    return true;
  }
  if (arg.text == "true" || arg.text == "false") {
    *out = vbx::Value::of(arg.text == "true" ? 1 : 0);
    return true;
  }
  auto n = vbx::text::parse_integer(arg.text);
  if (!n) {
    error("'" + arg.text + "' is not a value");
    return false;
  }
  *out = vbx::Value::of(*n);
  return true;
}

std::string Script::format(HCTL h, int number, const vbx::Value& v) {
  vbx::PropertyInfo info = vbx::property_info(h, number);
  char buf[32];
  switch (info.type) {
    case PROPTYPE_STRING:
      return vbx::text::quote(v.text);
    case PROPTYPE_COLOR:
      std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(v.number));
      return buf;
    case PROPTYPE_PICTURE:
      return v.number ? std::to_string(v.number) : "none";
    case PROPTYPE_LONG:
      return std::to_string(static_cast<int32_t>(v.number));
    case PROPTYPE_ENUM:
      return std::to_string(v.number);
    default:
      return std::to_string(static_cast<int16_t>(v.number));
  }
}

void Script::on_event(vbx::Event& ev) {
  std::string name = vbx::control_name(ev.control);
  std::vector<std::string> values;
  for (const vbx::EventParam& p : ev.params) {
    switch (p.type) {
      case EVPARAM_INTEGER:
        values.push_back(std::to_string(p.integer ? *p.integer : 0));
        break;
      case EVPARAM_LONG:
        values.push_back(std::to_string(p.long_value ? *p.long_value : 0));
        break;
      case EVPARAM_STRING:
        values.push_back(vbx::text::quote(p.text));
        break;
      default:
        values.push_back(std::to_string(p.raw));
        break;
    }
  }
  std::string line = "event " + name + " " + ev.name + "(";
  for (size_t i = 0; i < values.size(); ++i) line += (i ? ", " : "") + values[i];
  line += ")";
  std::fprintf(out_, "%s\n", line.c_str());
  std::fflush(out_);
  std::string up = vbx::upper(ev.name), who = vbx::upper(name);
  std::vector<Handler> run;
  for (const Handler& hd : handlers_)
    if (hd.control == who && hd.event == up) run.push_back(hd);
  for (const Handler& hd : run) {
    std::string cmd;
    for (size_t i = 0; i < hd.command.size(); ++i) {
      char c = hd.command[i];
      if (c == '$' && i + 1 < hd.command.size() && hd.command[i + 1] >= '1' && hd.command[i + 1] <= '9') {
        size_t k = static_cast<size_t>(hd.command[i + 1] - '1');
        if (k < ev.params.size()) {
          const vbx::EventParam& p = ev.params[k];
          cmd += p.type == EVPARAM_STRING ? escaped(p.text) : values[k];
        }
        ++i;
        continue;
      }
      cmd += c;
    }
    int saved = line_;
    if (depth_ >= kMaxHandlerDepth) {
      error("handlers of '" + name + "' nested " + std::to_string(depth_) + " deep: '" + hd.command + "' not run");
      continue;
    }
    ++depth_;
    exec(cmd, saved);
    --depth_;
    line_ = saved;
  }
}

// Delivers what input and posted messages produced, without painting. A
// handler's command leaves that to the outermost line: running the loop there
// would deliver input in the middle of the event (a button's release before
// its press has been reported, say).
void Script::pump() {
  if (in_handler()) {
    deferred_ = true;
    return;
  }
  MSG msg;
  for (int guard = 0; guard < 100000; ++guard) {
    if (!PeekMessage(&msg, 0, 0, WM_PAINT - 1, PM_REMOVE) && !PeekMessage(&msg, 0, WM_PAINT + 1, 0xFFFF, PM_REMOVE))
      break;
    if (msg.message == WM_QUIT) break;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}

void Script::paint() {
  pump();
  if (!in_handler()) w16_run_until_idle();
}

void Script::exec(const std::string& raw, int number) {
  line_ = number;
  command(raw);
  // a line that ran no loop of its own delivers what its events' handlers left
  if (!in_handler() && deferred_) {
    pump();
    deferred_ = false;  // handlers run by this pump leave their input to the same loop
  }
}

void Script::command(const std::string& raw) {
  std::string err;
  std::vector<Token> tok = vbx::text::tokenize(raw, &err);
  if (!err.empty()) {
    error(err);
    return;
  }
  if (tok.empty()) return;
  std::vector<Arg> a;
  for (const Token& t : tok) a.push_back(Arg{t.text, t.quoted});
  const std::string cmd = a[0].text;
  auto need = [&](size_t lo, size_t hi) {
    if (a.size() - 1 < lo || a.size() - 1 > hi) {
      error("wrong number of arguments for '" + cmd + "'");
      return false;
    }
    return true;
  };
  auto integer = [&](const Arg& x, int64_t* v) {
    auto n = vbx::text::parse_integer(x.text);
    if (x.quoted || !n) {
      error("'" + x.text + "' is not a number");
      return false;
    }
    *v = *n;
    return true;
  };
  // message numbers, wParam and method codes are 16-bit
  auto word = [&](const Arg& x, int64_t v) {
    if (v >= -0x8000 && v <= 0xFFFF) return true;
    error("'" + x.text + "' does not fit in 16 bits");
    return false;
  };
  // "<control> <property>", and with `element` an index after them
  auto property_target = [&](bool element, HCTL* h, int* p, int64_t* index) {
    *h = control(a[1].text);
    if (!*h || !parse_prop(*h, a[2].text, p)) return false;
    *index = 0;
    return !element || integer(a[3], index);
  };
  auto refused = [&](const std::string& verb, HCTL h, int p, const vbx::Status& st) {
    error(verb + " " + a[1].text + "." + vbx::property_info(h, p).name + " refused: error " + std::to_string(st.error) +
          ": " + st.text);
  };
  auto client_to_screen = [&](HCTL h, int64_t x, int64_t y) {
    POINT pt{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    ClientToScreen(vbx::control_window(h), &pt);
    return pt;
  };
  auto modifiers = [&](size_t from, bool down) {
    for (size_t i = from; i < a.size(); ++i) {
      UINT vk = a[i].text == "shift" ? VK_SHIFT : a[i].text == "ctrl" ? VK_CONTROL : 0;
      if (!vk) continue;
      if (down) w16_key_down(vk, 0, 0);
      else w16_key_up(vk, 0);
    }
  };
  auto bad_modifiers = [&](size_t from) {
    for (size_t i = from; i < a.size(); ++i)
      if (a[i].text != "shift" && a[i].text != "ctrl") {
        error("'" + a[i].text + "' is neither shift nor ctrl");
        return true;
      }
    return false;
  };

  if (cmd == "load") {
    if (!need(1, 1)) return;
    std::string e;
    if (!vbx::load_library(a[1].text, &e)) error(e);
  } else if (cmd == "hostversion") {
    int64_t v;
    if (!need(1, 1) || !integer(a[1], &v)) return;
    if (!vbx::set_version(static_cast<WORD>(v))) error("host version must be 0x100, 0x200 or 0x300");
  } else if (cmd == "mode") {
    if (!need(1, 1)) return;
    if (a[1].text == "design") vbx::set_mode(HOSTMODE_DESIGN);
    else if (a[1].text == "run") vbx::set_mode(HOSTMODE_RUN);
    else error("mode is design or run");
  } else if (cmd == "form") {
    int64_t w, h;
    if (!need(2, 2) || !integer(a[1], &w) || !integer(a[2], &h)) return;
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) {
      error("bad form size");
      return;
    }
    if (form_) {
      error("there is a form already");
      return;
    }
    form_ = vbx::create_form("vbxrun", static_cast<int>(w), static_cast<int>(h));
    if (!form_) {
      error("cannot create the form");
      return;
    }
    ShowWindow(form_, SW_SHOW);
    pump();
  } else if (cmd == "create") {
    int64_t g[4];
    if (!need(6, 7)) return;
    for (int i = 0; i < 4; ++i)
      if (!integer(a[3 + i], &g[i])) return;
    HWND parent = form_;
    if (a.size() == 8) {
      HCTL p = control(a[7].text);
      if (!p) return;
      parent = vbx::control_window(p);
    }
    if (!parent) {
      error("no form: use 'form W H' first");
      return;
    }
    if (vbx::find_control(0, a[2].text)) {
      error("a control named '" + a[2].text + "' exists already");
      return;
    }
    std::string e;
    HCTL made = vbx::create_control(a[1].text, a[2].text, parent, static_cast<int>(g[0]), static_cast<int>(g[1]),
                                    static_cast<int>(g[2]), static_cast<int>(g[3]), &e);
    if (made) vbx::control_loaded(made);  // the script's form has long finished loading
    else error(e);
    pump();
  } else if (cmd == "destroy") {
    if (!need(1, 1)) return;
    HCTL h = control(a[1].text);
    if (h) vbx::destroy_control(h);
    pump();
  } else if (cmd == "set" || cmd == "setarray") {
    bool arr = cmd == "setarray";
    if (!need(arr ? 4 : 3, arr ? 4 : 3)) return;
    HCTL h;
    int p;
    int64_t index;
    if (!property_target(arr, &h, &p, &index)) return;
    vbx::Value v;
    HPIC loaded = 0;
    if (!parse_value(h, p, a[arr ? 4 : 3], &v, &loaded)) return;
    vbx::Status st = arr ? vbx::set_property_element(h, p, static_cast<int>(index), v) : vbx::set_property(h, p, v);
    if (loaded) vbx::free_picture(loaded);
    if (!st) refused("set", h, p, st);
    pump();
  } else if (cmd == "get" || cmd == "getarray") {
    bool arr = cmd == "getarray";
    if (!need(arr ? 3 : 2, arr ? 3 : 2)) return;
    HCTL h;
    int p;
    int64_t index;
    if (!property_target(arr, &h, &p, &index)) return;
    vbx::Value v;
    vbx::Status st = arr ? vbx::get_property_element(h, p, static_cast<int>(index), &v) : vbx::get_property(h, p, &v);
    if (!st) {
      refused("get", h, p, st);
      return;
    }
    std::fprintf(out_, "%s.%s = %s\n", vbx::control_name(h).c_str(), vbx::property_info(h, p).name.c_str(),
                 format(h, p, v).c_str());
    std::fflush(out_);
  } else if (cmd == "method") {
    if (!need(2, 3)) return;
    HCTL h = control(a[1].text);
    if (!h) return;
    int64_t code;
    std::string up = vbx::upper(a[2].text);
    if (up == "ADDITEM") code = HMETHOD_ADDITEM;
    else if (up == "REMOVEITEM") code = HMETHOD_REMOVEITEM;
    else if (up == "CLEAR") code = HMETHOD_CLEAR;
    else if (!integer(a[2], &code) || !word(a[2], code)) return;
    vbx::Value arg = vbx::Value::of(0);
    if (a.size() == 4) {
      if (a[3].quoted) {
        arg = vbx::Value::of(a[3].text);
      } else {
        int64_t n;
        if (!integer(a[3], &n)) return;
        arg = vbx::Value::of(n);
      }
    }
    vbx::Status st = vbx::call_method(h, static_cast<WORD>(code), arg);
    if (!st) error("method " + a[2].text + " refused: error " + std::to_string(st.error) + ": " + st.text);
    pump();
  } else if (cmd == "msg") {
    if (!need(4, 4)) return;
    HCTL h = control(a[1].text);
    if (!h) return;
    unsigned m;
    int64_t n, wp, lp = 0;
    if (lookup(kMessages, std::size(kMessages), a[2].text, &m)) n = m;
    else if (!integer(a[2], &n) || !word(a[2], n)) return;
    if (!integer(a[3], &wp) || !word(a[3], wp)) return;
    if (!a[4].quoted && !integer(a[4], &lp)) return;
    // a "string" travels in a buffer big enough for any 16-bit count (WM_GETTEXT writes into it)
    std::vector<char> text(std::max<size_t>(a[4].text.size() + 1, 0x10000), '\0');
    std::copy(a[4].text.begin(), a[4].text.end(), text.begin());
    LPARAM lparam = a[4].quoted ? reinterpret_cast<LPARAM>(text.data()) : static_cast<LPARAM>(lp);
    LRESULT r = SendMessage(vbx::control_window(h), static_cast<UINT>(n), static_cast<WPARAM>(wp), lparam);
    std::fprintf(out_, "result = %ld\n", static_cast<long>(r));
    std::fflush(out_);
    pump();
  } else if (cmd == "mouse") {
    if (!need(4, 6) || bad_modifiers(5)) return;
    HCTL h = control(a[1].text);
    int64_t x, y;
    if (!h || !integer(a[3], &x) || !integer(a[4], &y)) return;
    POINT pt = client_to_screen(h, x, y);
    const std::string& act = a[2].text;
    modifiers(5, true);
    if (act == "move") w16_mouse_move(pt.x, pt.y);
    else if (act == "down") w16_mouse_button(W16_BUTTON_LEFT, TRUE, pt.x, pt.y);
    else if (act == "up") w16_mouse_button(W16_BUTTON_LEFT, FALSE, pt.x, pt.y);
    else if (act == "rdown") w16_mouse_button(W16_BUTTON_RIGHT, TRUE, pt.x, pt.y);
    else if (act == "rup") w16_mouse_button(W16_BUTTON_RIGHT, FALSE, pt.x, pt.y);
    else if (act == "dblclick" || act == "rdblclick") {
      int b = act == "dblclick" ? W16_BUTTON_LEFT : W16_BUTTON_RIGHT;
      for (int i = 0; i < 2; ++i) {
        w16_mouse_button(b, TRUE, pt.x, pt.y);
        w16_mouse_button(b, FALSE, pt.x, pt.y);
      }
    } else {
      modifiers(5, false);
      error("unknown mouse action '" + act + "'");
      return;
    }
    pump();
    modifiers(5, false);
    pump();
  } else if (cmd == "click") {
    if (!need(3, 3)) return;
    HCTL h = control(a[1].text);
    int64_t x, y;
    if (!h || !integer(a[2], &x) || !integer(a[3], &y)) return;
    POINT pt = client_to_screen(h, x, y);
    w16_mouse_button(W16_BUTTON_LEFT, TRUE, pt.x, pt.y);
    w16_mouse_button(W16_BUTTON_LEFT, FALSE, pt.x, pt.y);
    pump();
  } else if (cmd == "key") {
    if (!need(3, 5) || bad_modifiers(4)) return;
    HCTL h = control(a[1].text);
    if (!h) return;
    const std::string& act = a[2].text;
    if (act != "down" && act != "up" && act != "press") {
      error("unknown key action '" + act + "'");
      return;
    }
    unsigned vk;
    char ch = 0;
    bool shift = false, ctrl = false;
    for (size_t i = 4; i < a.size(); ++i) {
      shift |= a[i].text == "shift";
      ctrl |= a[i].text == "ctrl";
    }
    if (a[3].text.size() == 1) {
      unsigned char c = static_cast<unsigned char>(a[3].text[0]);
      if (std::isalnum(c)) {
        vk = static_cast<unsigned>(std::toupper(c));
        ch = static_cast<char>(std::isalpha(c) && shift ? std::toupper(c) : c);
      } else if (unsigned k = key_of_char(c)) {
        vk = k;
        ch = static_cast<char>(c);
      } else {
        error("no key types '" + a[3].text + "'");
        return;
      }
    } else if (lookup(kKeys, std::size(kKeys), a[3].text, &vk)) {
      ch = vk == VK_RETURN ? '\r' : vk == VK_TAB ? '\t' : vk == VK_BACK ? '\b' : vk == VK_ESCAPE ? 27 : vk == VK_SPACE ? ' ' : 0;
    } else {
      error("unknown key '" + a[3].text + "'");
      return;
    }
    if (ctrl && std::isalpha(static_cast<unsigned char>(ch))) ch = static_cast<char>(std::toupper(ch) & 0x1F);
    HWND w = vbx::control_window(h);
    if (GetFocus() != w) SetFocus(w);
    pump();
    modifiers(4, true);
    if (act != "up") w16_key_down(vk, 0, ch);
    if (act != "down") w16_key_up(vk, 0);
    pump();
    modifiers(4, false);
    pump();
  } else if (cmd == "type") {
    if (!need(2, 2)) return;
    HCTL h = control(a[1].text);
    if (!h) return;
    HWND w = vbx::control_window(h);
    if (GetFocus() != w) SetFocus(w);
    pump();
    w16_type_text(a[2].text.c_str());
    pump();
  } else if (cmd == "time") {
    int64_t ms;
    if (!need(1, 1) || !integer(a[1], &ms)) return;
    if (ms < 0) {
      error("time cannot go back");
      return;
    }
    if (in_handler()) {
      // the handler takes that long; the timers that fall due wait for the loop
      w16_clock_advance(static_cast<DWORD>(ms));
      deferred_ = true;
      return;
    }
    pump();
    w16_advance_time(static_cast<DWORD>(ms));
  } else if (cmd == "paint") {
    if (!need(0, 0)) return;
    paint();
  } else if (cmd == "pixel") {
    if (!need(3, 3)) return;
    HCTL h = control(a[1].text);
    int64_t x, y;
    if (!h || !integer(a[2], &x) || !integer(a[3], &y)) return;
    paint();
    HWND w = vbx::control_window(h);
    HDC dc = GetDC(w);
    COLORREF c = GetPixel(dc, static_cast<int>(x), static_cast<int>(y));
    ReleaseDC(w, dc);
    std::fprintf(out_, "%s(%d,%d) = 0x%08X\n", vbx::control_name(h).c_str(), static_cast<int>(x),
                 static_cast<int>(y), static_cast<unsigned>(c));
    std::fflush(out_);
  } else if (cmd == "png") {
    if (!need(1, 2)) return;
    RECT r;
    const RECT* area = nullptr;
    if (a.size() == 3) {
      HCTL h = control(a[2].text);
      if (!h) return;
      GetWindowRect(vbx::control_window(h), &r);
      area = &r;
    }
    paint();
    if (!w16_write_screen_png(a[1].text.c_str(), area)) error("cannot write '" + a[1].text + "'");
  } else if (cmd == "about") {
    if (!need(1, 1)) return;
    if (in_handler()) {
      error("'about' runs the dialog's message loop: not inside a handler");
      return;
    }
    HCTL h = control(a[1].text);
    if (h && !vbx::show_about(h)) error("'" + a[1].text + "' shows no About box");
  } else if (cmd == "on") {
    if (a.size() < 4) {
      error("expected 'on NAME EVENT COMMAND...'");
      return;
    }
    HCTL h = control(a[1].text);
    if (!h) return;
    bool known = false;
    for (const std::string& e : vbx::events(vbx::control_model(h))) known |= vbx::iequals(e, a[2].text);
    if (!known) {
      error("'" + a[1].text + "' has no event '" + a[2].text + "'");
      return;
    }
    handlers_.push_back(Handler{vbx::upper(vbx::control_name(h)), vbx::upper(a[2].text), raw.substr(tok[3].begin)});
  } else if (cmd == "echo") {
    std::string text;
    for (size_t i = 1; i < a.size(); ++i) text += (i > 1 ? " " : "") + a[i].text;
    std::fprintf(out_, "%s\n", text.c_str());
    std::fflush(out_);
  } else if (cmd == "save") {
    if (!need(1, 1)) return;
    std::string e;
    if (!form_) error("no form to save");
    else if (!vbx::save_form(form_, a[1].text, &e)) error(e);
  } else if (cmd == "loadform") {
    if (!need(1, 1)) return;
    std::string e;
    if (!form_) error("no form: use 'form W H' first");
    else if (!vbx::load_form(form_, a[1].text, &e)) error(a[1].text + ": " + e);
    pump();
  } else if (cmd == "dialog" || cmd == "drive") {
    std::vector<std::string> words;
    for (const Arg& x : a) words.push_back(x.text);
    std::string e;
    dialog_command(words, form_, out_, &e);
    if (!e.empty()) error(e);
  } else {
    error("unknown command '" + cmd + "'");
  }
}

}  // namespace vbxrun
