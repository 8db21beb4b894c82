/*
 * Runs a script line by line against a host of custom controls, driving them with simulated input
 * and printing what they answer. exec() hands a line to command(), which splits it into words,
 * finds it in kCommands, checks the argument count and calls the matching cmd_ method with a Call.
 * Events raised meanwhile come back through on_event(), which prints them and runs the commands
 * attached with "on" through exec() again. Inside such a handler pump() only sets deferred_, and
 * the outermost line delivers the messages. Errors are printed and remembered but do not stop the
 * script, and most commands need "form" to have come first.
 */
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

// One word of a line. The quoted flag outlives tokenizing because it changes the meaning: "5" in
// quotes is text and is refused where a number is needed, while a bare 5 is a number.
struct Arg {
  std::string text;
  bool quoted = false;
};

namespace {

struct Named {
  const char* name;
  unsigned value;
};

// Builds the name and the value from the same identifier, so the two cannot drift apart. The names
// have to be upper case, because lookup() raises only the word it is given.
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

// Linear search that ignores the case of `name`, so wm_close finds WM_CLOSE. On a miss *out is
// left unset, and callers must not read it.
bool lookup(const Named* table, size_t n, const std::string& name, unsigned* out) {
  std::string up = vbx::upper(name);
  for (size_t i = 0; i < n; ++i)
    if (up == table[i].name) {
      *out = table[i].value;
      return true;
    }
  return false;
}

// The quoted form of `s` without its outer quotes, for pasting into a command that supplies its
// own. A quote mark inside an event's string then does not end the handler's word early.
std::string escaped(const std::string& s) {
  std::string q = vbx::text::quote(s);
  return q.substr(1, q.size() - 2);
}

}  // namespace

// The event handler captures `this`, so the object must stay where it is for as long as the
// handler is installed; the destructor removes it.
Script::Script(FILE* out, FILE* err) : out_(out), err_(err) {
  vbx::start();
  vbx::set_event_handler([this](vbx::Event& ev) { on_event(ev); });
}

Script::~Script() { vbx::set_event_handler(nullptr); }

// The one place where a failure is recorded; failed_ is not cleared here, so a single bad line
// decides the result of run(). Flushing out_ first keeps results and errors in order when both
// streams go to the same place.
void Script::error(const std::string& text) {
  failed_ = true;
  std::fflush(out_);
  std::fprintf(err_, "error %d: %s\n", line_, text.c_str());
  std::fflush(err_);
}

// Lines count from 1, and a failed line does not end the loop. An empty script succeeds.
bool Script::run(std::istream& in) {
  std::string line;
  int n = 0;
  while (std::getline(in, line)) exec(line, ++n);
  return !failed_;
}

// Reports a missing control itself, so callers just return on 0 without a second message.
HCTL Script::control(const std::string& name) {
  HCTL h = vbx::find_control(0, name);
  if (!h) error("no control named '" + name + "'");
  return h;
}

// Accepts a property by number or by name. A number is checked against the model's property count:
// with 20 properties, 0 to 19 pass and 20 is refused. *number is written only on success.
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

// Turns a word into a value suited to the property's type. The type is looked at before the word,
// so a bare true given to a string property is the text "true", not 1. When a picture is loaded
// its handle also goes to *loaded, and the caller has to free it.
bool Script::parse_value(HCTL h, int number, const Arg& arg, vbx::Value* out, HPIC* loaded) {
  vbx::PropertyInfo info = vbx::property_info(h, number);
  if (arg.quoted || info.type == PROPTYPE_STRING) {
    if (info.type != PROPTYPE_STRING) {
      error("property " + info.name + " takes no string");
      return false;
    }
    std::string text = arg.text;
    // Done for string properties only; on failure the error has been reported already.
    if (!substitute_window(&text)) return false;
    *out = vbx::Value::of(text);
    return true;
  }
  // rfind with position 0 is a prefix test. The handle is narrowed to a signed 16-bit number, so
  // 0x8001 is passed as -32767, with the same 16 bits.
  if (int64_t w; arg.text.rfind("window:", 0) == 0) {
    if (!window_value(arg.text, &w)) return false;
    *out = vbx::Value::of(static_cast<int16_t>(w));
    return true;
  }
  if (arg.text.rfind("picture:", 0) == 0) {
    std::string file = arg.text.substr(8);
    // "picture:none" sets handle 0 and leaves *loaded alone, so there is nothing for the caller to
    // free.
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

// Prints a value at the width its type has, so that negative numbers look right: 0xFFFF is -1 for
// the 16-bit types in the default case, and 0xFFFFFFFF is -1 for a long. Colours stay in
// hexadecimal, and picture 0 is "none".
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

// Prints the event before running its handlers, so the output shows the cause ahead of whatever
// the handlers print.
void Script::on_event(vbx::Event& ev) {
  std::string name = vbx::control_name(ev.control);
  std::vector<std::string> values;
  for (const vbx::EventParam& p : ev.params) {
    switch (p.type) {
      case EVPARAM_INTEGER:
        // An event may come without storage for a parameter; a null pointer is shown as 0.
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
  // cmd_on() stores control and event names in upper case, so both are raised here before
  // comparing.
  std::string up = vbx::upper(ev.name), who = vbx::upper(name);
  // The matching handlers are copied first. A command may itself be "on", which grows handlers_
  // and would invalidate a loop over it; a handler added that way waits for the next event.
  std::vector<Handler> run;
  for (const Handler& hd : handlers_)
    if (hd.control == who && hd.event == up) run.push_back(hd);
  for (const Handler& hd : run) {
    std::string cmd;
    for (size_t i = 0; i < hd.command.size(); ++i) {
      char c = hd.command[i];
      // $1 to $9 stand for the event's parameters. With a first parameter of 7, "echo $1" becomes
      // "echo 7". A number past the last parameter is replaced by nothing, and $10 reads as $1
      // followed by a 0. A $ before anything else is kept as it is.
      if (c == '$' && i + 1 < hd.command.size() && hd.command[i + 1] >= '1' && hd.command[i + 1] <= '9') {
        size_t k = static_cast<size_t>(hd.command[i + 1] - '1');
        if (k < ev.params.size()) {
          const vbx::EventParam& p = ev.params[k];
          // Strings go in without their outer quotes, so the handler's text decides whether they
          // are one word: it should write "$1" in quotes if the string may hold spaces.
          cmd += p.type == EVPARAM_STRING ? escaped(p.text) : values[k];
        }
        ++i;
        continue;
      }
      cmd += c;
    }
    // Handler commands run under the number of the script line that set off the event, so their
    // errors point at a real line.
    int saved = line_;
    // A handler can raise the event it handles, directly or through another control. The limit
    // turns that endless recursion into an error, reported for each handler skipped.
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
  // The bound keeps a window that goes on posting messages to itself from hanging the script.
  for (int guard = 0; guard < 100000; ++guard) {
    // Two ranges leave out WM_PAINT alone, so painting waits for paint(). The lower range is tried
    // first on each turn.
    if (!PeekMessage(&msg, 0, 0, WM_PAINT - 1, PM_REMOVE) && !PeekMessage(&msg, 0, WM_PAINT + 1, 0xFFFF, PM_REMOVE))
      break;
    // The quit message has been removed from the queue by now, so it ends this pump but not the
    // script.
    if (msg.message == WM_QUIT) break;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}

// Delivers waiting input first, so that the painting shows its effects. Within a handler nothing
// is painted and the input is only marked as deferred.
void Script::paint() {
  pump();
  if (!in_handler()) w16_run_until_idle();
}

// The common way in for script lines and handler commands. A handler's command passes the line
// number of the event's origin, and error() reads it from line_.
void Script::exec(const std::string& raw, int number) {
  line_ = number;
  command(raw);
  // a line that ran no loop of its own delivers what its events' handlers left
  if (!in_handler() && deferred_) {
    pump();
    deferred_ = false;  // handlers run by this pump leave their input to the same loop
  }
}

// The words of one line and the checks on them; each check reports its own
// error and answers false.
struct Script::Call {
  Script& s;
  // The line as written, kept so that cmd_on() can cut out its command with quotes intact. It is a
  // reference and lasts only as long as the command runs.
  const std::string& raw;
  std::vector<Token> tok;
  std::vector<Arg> a;  // a[0] is the command's name

  size_t size() const { return a.size(); }
  const Arg& operator[](size_t i) const { return a[i]; }
  const std::string& text(size_t i) const { return a[i].text; }

  // Refuses a quoted word even if it holds digits. *v is written only on success.
  bool integer(size_t i, int64_t* v) const {
    auto n = vbx::text::parse_integer(a[i].text);
    if (a[i].quoted || !n) {
      s.error("'" + a[i].text + "' is not a number");
      return false;
    }
    *v = *n;
    return true;
  }
  // message numbers, wParam and method codes are 16-bit
  bool word(size_t i, int64_t v) const {
    // The range joins signed and unsigned 16-bit numbers, so -1 and 65535 both pass and both
    // become 0xFFFF when cast to a WORD; 70000 is refused.
    if (v >= -0x8000 && v <= 0xFFFF) return true;
    s.error("'" + a[i].text + "' does not fit in 16 bits");
    return false;
  }
  // "<control> <property>", and with `element` an index after them
  bool property_target(bool element, HCTL* h, int* p, int64_t* index) const {
    *h = s.control(a[1].text);
    if (!*h || !s.parse_prop(*h, a[2].text, p)) return false;
    *index = 0;
    return !element || integer(3, index);
  }
  // Shows the property by its own name even when the script gave a number.
  void refused(const std::string& verb, HCTL h, int p, const vbx::Status& st) const {
    s.error(verb + " " + a[1].text + "." + vbx::property_info(h, p).name + " refused: error " +
            std::to_string(st.error) + ": " + st.text);
  }
  POINT client_to_screen(HCTL h, int64_t x, int64_t y) const {
    POINT pt{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    ClientToScreen(vbx::control_window(h), &pt);
    return pt;
  }
  // the words from `from` on: shift and ctrl, pressed with a key or the mouse
  bool has(size_t from, const char* name) const {
    for (size_t i = from; i < a.size(); ++i)
      if (a[i].text == name) return true;
    return false;
  }
  // Called before any key is pressed, so a misspelt modifier has no side effects. With no words
  // from `from` on it answers false, which makes modifiers optional.
  bool bad_modifiers(size_t from) const {
    for (size_t i = from; i < a.size(); ++i)
      if (a[i].text != "shift" && a[i].text != "ctrl") {
        s.error("'" + a[i].text + "' is neither shift nor ctrl");
        return true;
      }
    return false;
  }
  // Callers pair a press with a release over the same words; a missing release would leave shift
  // or ctrl held for later commands.
  void modifiers(size_t from, bool down) const {
    for (size_t i = from; i < a.size(); ++i) {
      UINT vk = a[i].text == "shift" ? VK_SHIFT : a[i].text == "ctrl" ? VK_CONTROL : 0;
      if (!vk) continue;
      if (down) w16_key_down(vk, 0, 0);
      else w16_key_up(vk, 0);
    }
  }
};

namespace {
// The largest size_t, so the check against the maximum cannot fail for a command with an open list
// of words.
constexpr size_t kAny = static_cast<size_t>(-1);
}

// The numbers are the fewest and most arguments, not counting the command's name. The cmd_ methods
// rely on them: they read words up to the minimum without checking, and test size() only for
// optional ones. An entry without usage text gets the general message about the argument count.
const Script::Command Script::kCommands[] = {
    {"load", 1, 1, &Script::cmd_load},
    {"hostversion", 1, 1, &Script::cmd_hostversion},
    {"mode", 1, 1, &Script::cmd_mode},
    {"form", 2, 3, &Script::cmd_form},
    {"create", 6, 7, &Script::cmd_create},
    {"destroy", 1, 1, &Script::cmd_destroy},
    {"set", 3, 3, &Script::cmd_set},
    {"setarray", 4, 4, &Script::cmd_setarray},
    {"get", 2, 2, &Script::cmd_get},
    {"getarray", 3, 3, &Script::cmd_getarray},
    {"method", 2, 3, &Script::cmd_method},
    {"msg", 4, 4, &Script::cmd_msg},
    {"mouse", 4, 6, &Script::cmd_mouse},
    {"click", 3, kAny, &Script::cmd_click, "expected 'click NAME X Y [X Y]...'"},
    {"key", 3, 5, &Script::cmd_key},
    {"type", 2, 2, &Script::cmd_type},
    {"time", 1, 1, &Script::cmd_time},
    {"paint", 0, 0, &Script::cmd_paint},
    {"pixel", 3, 3, &Script::cmd_pixel},
    {"png", 1, 2, &Script::cmd_png},
    {"about", 1, 1, &Script::cmd_about},
    {"on", 3, kAny, &Script::cmd_on, "expected 'on NAME EVENT COMMAND...'"},
    {"echo", 0, kAny, &Script::cmd_echo},
    {"save", 1, 1, &Script::cmd_save},
    {"loadform", 1, 1, &Script::cmd_loadform},
    {"menu", 1, kAny, &Script::cmd_menu, "expected 'menu \"TITLE\" ID \"TEXT\" ...'"},
    {"resize", 2, 2, &Script::cmd_resize},
    {"drive", 2, 2, &Script::cmd_dialog},
    {"dialog", 1, kAny, &Script::cmd_dialog},
};

void Script::command(const std::string& raw) {
  std::string err;
  Call c{*this, raw, vbx::text::tokenize(raw, &err), {}};
  if (!err.empty()) {
    error(err);
    return;
  }
  // A line without words is no error and does nothing.
  if (c.tok.empty()) return;
  for (const Token& t : c.tok) c.a.push_back(Arg{t.text, t.quoted});
  const std::string& name = c.a[0].text;
  for (const Command& cmd : kCommands) {
    if (name != cmd.name) continue;
    // The name itself is a[0], so "get NAME PROP" has size 3 and n is 2. Command names are matched
    // with exact case, unlike event and message names.
    size_t n = c.a.size() - 1;
    if (n < cmd.min || n > cmd.max) {
      error(cmd.usage ? cmd.usage : "wrong number of arguments for '" + name + "'");
      return;
    }
    (this->*cmd.run)(c);
    return;
  }
  error("unknown command '" + name + "'");
}

// Key input goes to the window with the focus. It is set only if it is elsewhere, so repeated key
// commands to one control cause no extra focus changes, and the pump settles what the change
// posted before keys follow.
void Script::focus(HCTL h) {
  HWND w = vbx::control_window(h);
  if (GetFocus() != w) SetFocus(w);
  pump();
}

void Script::cmd_load(Call& c) {
  std::string e;
  if (!vbx::load_library(c.text(1), &e)) error(e);
}

void Script::cmd_hostversion(Call& c) {
  int64_t v;
  if (!c.integer(1, &v)) return;
  if (!vbx::set_version(static_cast<WORD>(v))) error("host version must be 0x100, 0x200 or 0x300");
}

void Script::cmd_mode(Call& c) {
  if (c.text(1) == "design") vbx::set_mode(HOSTMODE_DESIGN);
  else if (c.text(1) == "run") vbx::set_mode(HOSTMODE_RUN);
  else error("mode is design or run");
}

void Script::cmd_form(Call& c) {
  int64_t w, h;
  if (!c.integer(1, &w) || !c.integer(2, &h)) return;
  // Both sides must be 1 to 4096, which also makes the later casts to int and 16 bits lossless.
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
  // Size 4 is the command's name and three arguments, so word 3 is the optional "mdi".
  if (c.size() == 4) {
    if (c.text(3) != "mdi") {
      error("expected 'form W H [mdi]'");
      return;
    }
    // No window menu, and MDI children are numbered from 1000.
    CLIENTCREATESTRUCT ccs{0, 1000};
    mdi_ = CreateWindow("MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                        static_cast<int>(w), static_cast<int>(h), form_, 0, 0, &ccs);
    if (!mdi_) error("cannot create the MDI client");
  }
  ShowWindow(form_, SW_SHOW);
  pump();
}

void Script::cmd_create(Call& c) {
  int64_t g[4];
  for (size_t i = 0; i < 4; ++i)
    if (!c.integer(3 + i, &g[i])) return;
  // The form is the parent unless word 7 names a control, whose window then takes its place.
  HWND parent = form_;
  if (c.size() == 8) {
    HCTL p = control(c.text(7));
    if (!p) return;
    parent = vbx::control_window(p);
  }
  if (!parent) {
    error("no form: use 'form W H' first");
    return;
  }
  // Scripts and handlers know controls by name alone, so a second one of the same name could not
  // be told apart.
  if (vbx::find_control(0, c.text(2))) {
    error("a control named '" + c.text(2) + "' exists already");
    return;
  }
  std::string e;
  HCTL made = vbx::create_control(c.text(1), c.text(2), parent, static_cast<int>(g[0]), static_cast<int>(g[1]),
                                  static_cast<int>(g[2]), static_cast<int>(g[3]), &e);
  if (made) vbx::control_loaded(made);  // the script's form has long finished loading
  else error(e);
  pump();
}

void Script::cmd_destroy(Call& c) {
  HCTL h = control(c.text(1));
  if (h) vbx::destroy_control(h);
  pump();
}

// Shared by "set" and "setarray". The array form has an index in word 3, which moves the value to
// word 4.
void Script::set_value(Call& c, bool element) {
  HCTL h;
  int p;
  int64_t index;
  if (!c.property_target(element, &h, &p, &index)) return;
  vbx::Value v;
  HPIC loaded = 0;
  if (!parse_value(h, p, c[element ? 4 : 3], &v, &loaded)) return;
  vbx::Status st = element ? vbx::set_property_element(h, p, static_cast<int>(index), v) : vbx::set_property(h, p, v);
  // Comes after the set, which needs the picture, and runs whether the set was accepted or
  // refused.
  if (loaded) vbx::free_picture(loaded);
  if (!st) c.refused("set", h, p, st);
  pump();
}

void Script::cmd_set(Call& c) { set_value(c, false); }
void Script::cmd_setarray(Call& c) { set_value(c, true); }

// Shared by "get" and "getarray". Prints the control's and property's own names, so the output
// does not depend on how the script spelled them.
void Script::get_value(Call& c, bool element) {
  HCTL h;
  int p;
  int64_t index;
  if (!c.property_target(element, &h, &p, &index)) return;
  vbx::Value v;
  vbx::Status st = element ? vbx::get_property_element(h, p, static_cast<int>(index), &v) : vbx::get_property(h, p, &v);
  if (!st) {
    c.refused("get", h, p, st);
    return;
  }
  std::fprintf(out_, "%s.%s = %s\n", vbx::control_name(h).c_str(), vbx::property_info(h, p).name.c_str(),
               format(h, p, v).c_str());
  std::fflush(out_);
}

void Script::cmd_get(Call& c) { get_value(c, false); }
void Script::cmd_getarray(Call& c) { get_value(c, true); }

void Script::cmd_method(Call& c) {
  HCTL h = control(c.text(1));
  if (!h) return;
  int64_t code;
  // The three named methods are recognised in any case; any other word has to be a 16-bit method
  // number.
  std::string up = vbx::upper(c.text(2));
  if (up == "ADDITEM") code = HMETHOD_ADDITEM;
  else if (up == "REMOVEITEM") code = HMETHOD_REMOVEITEM;
  else if (up == "CLEAR") code = HMETHOD_CLEAR;
  else if (!c.integer(2, &code) || !c.word(2, code)) return;
  // A method called without an argument is given the number 0. Quotes choose the kind otherwise:
  // "3" is passed as text, 3 as a number.
  vbx::Value arg = vbx::Value::of(0);
  if (c.size() == 4) {
    if (c[3].quoted) {
      arg = vbx::Value::of(c.text(3));
    } else {
      int64_t n;
      if (!c.integer(3, &n)) return;
      arg = vbx::Value::of(n);
    }
  }
  vbx::Status st = vbx::call_method(h, static_cast<WORD>(code), arg);
  if (!st) error("method " + c.text(2) + " refused: error " + std::to_string(st.error) + ": " + st.text);
  pump();
}

void Script::cmd_msg(Call& c) {
  HCTL h = control(c.text(1));
  if (!h) return;
  unsigned m;
  int64_t n, wp, lp = 0;
  // Names are tried before numbers, so WM_CLOSE and its numeric value lead to the same message.
  if (lookup(kMessages, std::size(kMessages), c.text(2), &m)) n = m;
  else if (!c.integer(2, &n) || !c.word(2, n)) return;
  if (!c.integer(3, &wp) || !c.word(3, wp)) return;
  if (!c[4].quoted && !c.integer(4, &lp)) return;
  // a "string" travels in a buffer big enough for any 16-bit count (WM_GETTEXT writes into it)
  const std::string& s = c.text(4);
  // At least 65536 bytes, one more than the largest 16-bit count, and larger if the string with
  // its terminating zero needs it.
  std::vector<char> text(std::max<size_t>(s.size() + 1, 0x10000), '\0');
  std::copy(s.begin(), s.end(), text.begin());
  // A quoted word passes the buffer's address, which is valid only until this command returns; a
  // receiver that keeps the pointer would be left with freed memory.
  LPARAM lparam = c[4].quoted ? reinterpret_cast<LPARAM>(text.data()) : static_cast<LPARAM>(lp);
  // Sent, not posted, so events raised by the message are printed before the result line. The pump
  // afterwards deals with what it posted.
  LRESULT r = SendMessage(vbx::control_window(h), static_cast<UINT>(n), static_cast<WPARAM>(wp), lparam);
  std::fprintf(out_, "result = %ld\n", static_cast<long>(r));
  std::fflush(out_);
  pump();
}

void Script::cmd_mouse(Call& c) {
  if (c.bad_modifiers(5)) return;
  int64_t x, y;
  POINT pt;
  // Names and coordinates are checked before the modifiers go down, so a failure here leaves no
  // key held.
  if (!c.integer(3, &x) || !c.integer(4, &y) || !target_point(c.text(1), x, y, &pt)) return;
  const std::string& act = c.text(2);
  c.modifiers(5, true);
  if (act == "move") w16_mouse_move(pt.x, pt.y);
  else if (act == "down") w16_mouse_button(W16_BUTTON_LEFT, TRUE, pt.x, pt.y);
  else if (act == "up") w16_mouse_button(W16_BUTTON_LEFT, FALSE, pt.x, pt.y);
  else if (act == "rdown") w16_mouse_button(W16_BUTTON_RIGHT, TRUE, pt.x, pt.y);
  else if (act == "rup") w16_mouse_button(W16_BUTTON_RIGHT, FALSE, pt.x, pt.y);
  else if (act == "dblclick" || act == "rdblclick") {
    int b = act == "dblclick" ? W16_BUTTON_LEFT : W16_BUTTON_RIGHT;
    // A double click is down, up, down, up at one point, with nothing delivered in between.
    for (int i = 0; i < 2; ++i) {
      w16_mouse_button(b, TRUE, pt.x, pt.y);
      w16_mouse_button(b, FALSE, pt.x, pt.y);
    }
  } else {
    // The modifiers are already down at this point and must be released before leaving.
    c.modifiers(5, false);
    error("unknown mouse action '" + act + "'");
    return;
  }
  // The first pump delivers the mouse input while shift and ctrl are still held; releasing them
  // earlier would let controls see a plain click. The second delivers the releases.
  pump();
  c.modifiers(5, false);
  pump();
}

// click NAME X Y: a press and release there. With more points the press is at
// the first, the pointer slides through the others and the release is at the
// last, all given before anything is delivered (a walk through a menu).
void Script::cmd_click(Call& c) {
  // The size counts "click" and NAME, so whole X Y pairs make it even: one point is 4 words, two
  // are 6. The table's minimum of 3 arguments ensures at least one point, so path[0] exists.
  if (c.size() % 2 != 0) {
    error("expected 'click NAME X Y [X Y]...'");
    return;
  }
  // Every point is worked out before the button goes down, so a bad number late in the line does
  // not leave it pressed.
  std::vector<POINT> path;
  for (size_t i = 2; i + 1 < c.size(); i += 2) {
    int64_t x, y;
    POINT pt;
    if (!c.integer(i, &x) || !c.integer(i + 1, &y) || !target_point(c.text(1), x, y, &pt)) return;
    path.push_back(pt);
  }
  // Given 5 5 and 40 60, the pointer moves to the first point, presses, moves to the second and
  // releases there. A single point gets just the press and release.
  if (path.size() > 1) w16_mouse_move(path[0].x, path[0].y);
  w16_mouse_button(W16_BUTTON_LEFT, TRUE, path[0].x, path[0].y);
  for (size_t i = 1; i < path.size(); ++i) w16_mouse_move(path[i].x, path[i].y);
  w16_mouse_button(W16_BUTTON_LEFT, FALSE, path.back().x, path.back().y);
  pump();
}

// Works out two things from the key's name: vk, the virtual key, and ch, the character it types.
// All checks come before the focus moves or a key goes down.
void Script::cmd_key(Call& c) {
  if (c.bad_modifiers(4)) return;
  HCTL h = control(c.text(1));
  if (!h) return;
  const std::string& act = c.text(2);
  if (act != "down" && act != "up" && act != "press") {
    error("unknown key action '" + act + "'");
    return;
  }
  unsigned vk;
  char ch = 0;
  bool shift = c.has(4, "shift"), ctrl = c.has(4, "ctrl");
  const std::string& key = c.text(3);
  if (key.size() == 1) {
    unsigned char k = static_cast<unsigned char>(key[0]);
    if (std::isalnum(k)) {
      // Virtual keys of letters and digits are their upper-case ASCII codes. For "a" vk is 65 and
      // ch is 97; with shift ch becomes 65 as well.
      vk = static_cast<unsigned>(std::toupper(k));
      ch = static_cast<char>(std::isalpha(k) && shift ? std::toupper(k) : k);
    } else if (UINT v; w16_layout_key(static_cast<char>(k), &v, nullptr)) {
      // Other single characters, such as punctuation, take their virtual key from the keyboard
      // layout.
      vk = v;
      ch = static_cast<char>(k);
    } else {
      error("no key types '" + key + "'");
      return;
    }
  } else if (lookup(kKeys, std::size(kKeys), key, &vk)) {
    // Named keys ask the layout for their character, except Escape, which is given code 27 here.
    ch = vk == VK_ESCAPE ? 27 : w16_layout_char(vk, FALSE);
  } else {
    error("unknown key '" + key + "'");
    return;
  }
  // Ctrl with a letter types a control character: "c" becomes 67, and its low five bits are 3. The
  // test is on ch, so keys that type no letter are unaffected.
  if (ctrl && std::isalpha(static_cast<unsigned char>(ch))) ch = static_cast<char>(std::toupper(ch) & 0x1F);
  focus(h);
  c.modifiers(4, true);
  // "press" passes both tests and so sends down and up; "down" and "up" send one each.
  if (act != "up") w16_key_down(vk, 0, ch);
  if (act != "down") w16_key_up(vk, 0);
  pump();
  c.modifiers(4, false);
  pump();
}

void Script::cmd_type(Call& c) {
  HCTL h = control(c.text(1));
  if (!h) return;
  focus(h);
  w16_type_text(c.text(2).c_str());
  pump();
}

void Script::cmd_time(Call& c) {
  int64_t ms;
  if (!c.integer(1, &ms)) return;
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
  // Messages already waiting are delivered at the old time, before the clock moves on and timers
  // fall due.
  pump();
  w16_advance_time(static_cast<DWORD>(ms));
}

void Script::cmd_paint(Call&) { paint(); }

void Script::cmd_pixel(Call& c) {
  HCTL h = control(c.text(1));
  int64_t x, y;
  if (!h || !c.integer(2, &x) || !c.integer(3, &y)) return;
  // Brings the screen up to date before reading. Inside a handler paint() draws nothing, so the
  // pixel is the one last drawn.
  paint();
  HWND w = vbx::control_window(h);
  HDC dc = GetDC(w);
  COLORREF col = GetPixel(dc, static_cast<int>(x), static_cast<int>(y));
  ReleaseDC(w, dc);
  // The coordinates are in the control's client area. The colour is a COLORREF with red in the
  // lowest byte, so pure red prints as 0x000000FF.
  std::fprintf(out_, "%s(%d,%d) = 0x%08X\n", vbx::control_name(h).c_str(), static_cast<int>(x), static_cast<int>(y),
               static_cast<unsigned>(col));
  std::fflush(out_);
}

void Script::cmd_png(Call& c) {
  RECT r;
  const RECT* area = nullptr;
  if (c.size() == 3) {
    HCTL h = control(c.text(2));
    if (!h) return;
    // A screen rectangle of the whole window, frame included; without a control name `area` stays
    // null.
    GetWindowRect(vbx::control_window(h), &r);
    area = &r;
  }
  paint();
  if (!w16_write_screen_png(c.text(1).c_str(), area)) error("cannot write '" + c.text(1) + "'");
}

void Script::cmd_about(Call& c) {
  if (in_handler()) {
    error("'about' runs the dialog's message loop: not inside a handler");
    return;
  }
  HCTL h = control(c.text(1));
  // A missing control was reported by control(), so the test of h avoids a second error.
  if (h && !vbx::show_about(h)) error("'" + c.text(1) + "' shows no About box");
}

void Script::cmd_on(Call& c) {
  HCTL h = control(c.text(1));
  if (!h) return;
  bool known = false;
  // Checked against the events of the control's model, so a misspelt name fails here and not by
  // silently matching nothing.
  for (const std::string& e : vbx::events(vbx::control_model(h))) known |= vbx::iequals(e, c.text(2));
  if (!known) {
    error("'" + c.text(1) + "' has no event '" + c.text(2) + "'");
    return;
  }
  // The command is kept as raw text from word 3 on, with quotes and $1 untouched, and is split
  // into words only when the event comes. Handlers are tied to the control's name, not its handle,
  // so a control created later under the same name gets them too.
  handlers_.push_back(Handler{vbx::upper(vbx::control_name(h)), vbx::upper(c.text(2)), c.raw.substr(c.tok[3].begin)});
}

// Joins the words with single spaces; quotes and the original spacing are gone.
void Script::cmd_echo(Call& c) {
  std::string text;
  for (size_t i = 1; i < c.size(); ++i) text += (i > 1 ? " " : "") + c.text(i);
  std::fprintf(out_, "%s\n", text.c_str());
  std::fflush(out_);
}

void Script::cmd_dialog(Call& c) {
  // Passes the words with the command's name first, so dialog_command() can tell "drive" from
  // "dialog". Quoting is not passed on.
  std::vector<std::string> words;
  for (size_t i = 0; i < c.size(); ++i) words.push_back(c.text(i));
  std::string e;
  // form_ becomes the owner and is 0 when the script has made no form.
  dialog_command(words, form_, out_, &e);
  if (!e.empty()) error(e);
}

void Script::cmd_save(Call& c) {
  std::string e;
  if (!form_) error("no form to save");
  else if (!vbx::save_form(form_, c.text(1), &e)) error(e);
}

void Script::cmd_loadform(Call& c) {
  std::string e;
  if (!form_) error("no form: use 'form W H' first");
  else if (!vbx::load_form(form_, c.text(1), &e)) error(c.text(1) + ": " + e);
  pump();
}

// --- Windows by name, the menu bar and the form's size ----------------------
//
// A window is named "form", "mdiclient" (the form's MDI client) or by a
// control's name. `window:NAME` as a value is the window's handle; in a
// string, a leading "{window:NAME}" becomes the handle's decimal number (an
// AddTip text, say). The mouse and click commands also take "form" (the
// form's client coordinates) and "menubar" (from the menu bar's top-left
// corner; points below the bar reach its open popup).

bool Script::window_value(const std::string& word, int64_t* out) {
  // Drops the 7 characters of "window:". "form" and "mdiclient" are tested before control names,
  // so a control called either cannot be reached this way.
  const std::string name = word.substr(7);
  HWND w = 0;
  if (name == "form") w = form_;
  else if (name == "mdiclient") w = mdi_;
  else if (HCTL h = control(name)) w = vbx::control_window(h);
  else return false;
  // Reached with 0 when the script has no form, or a form without "mdi".
  if (!w) {
    error("no window '" + name + "'");
    return false;
  }
  *out = w;
  return true;
}

bool Script::substitute_window(std::string* text) {
  // Only a prefix counts; other text is left as it is and is a success.
  if (text->rfind("{window:", 0) != 0) return true;
  const size_t close = text->find('}');
  int64_t w;
  // For "{window:form}tip" the brace is at 12, so 11 characters from position 1 give
  // "window:form", and "tip" is kept after the number. window_value() reports its own errors,
  // which leaves only the missing brace to report here.
  if (close == std::string::npos || !window_value(text->substr(1, close - 1), &w)) {
    if (close == std::string::npos) error("'{window:' without '}'");
    return false;
  }
  *text = std::to_string(static_cast<WORD>(w)) + text->substr(close + 1);
  return true;
}

// Converts a point relative to the named target into screen coordinates, as the mouse calls take
// them.
bool Script::target_point(const std::string& name, int64_t x, int64_t y, POINT* pt) {
  POINT origin{0, 0};
  if (name == "form" || name == "menubar") {
    if (!form_) {
      error("no form: use 'form W H' first");
      return false;
    }
    ClientToScreen(form_, &origin);
    // The bar lies directly above the client area. With the client's top at 60 and a bar 20 high
    // the origin is 40, so y = 25 gives 65, inside an open popup.
    if (name == "menubar") origin.y = static_cast<int16_t>(origin.y - GetSystemMetrics(SM_CYMENU));
  } else {
    HCTL h = control(name);
    if (!h) return false;
    ClientToScreen(vbx::control_window(h), &origin);
  }
  *pt = POINT{static_cast<int16_t>(origin.x + x), static_cast<int16_t>(origin.y + y)};
  return true;
}

// The form's window sized for a client area of w by h (with its menu bar).
void Script::fit_client(int w, int h) {
  RECT r{0, 0, static_cast<int16_t>(w), static_cast<int16_t>(h)};
  // Grows the client rectangle by the frame, and by the menu if there is one. The left and top
  // edges can turn negative, so the size is taken as a difference: with a border of 4, a width of
  // 300 becomes -4 to 304, which is 308.
  AdjustWindowRect(&r, static_cast<DWORD>(GetWindowLong(form_, GWL_STYLE)), bar_ != 0);
  SetWindowPos(form_, 0, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER);
  // The MDI client does not follow the form by itself and is fitted to the new client area.
  if (mdi_) MoveWindow(mdi_, 0, 0, w, h, TRUE);
  pump();
}

// menu "TITLE" ID "TEXT" [ID "TEXT"...]: a popup on the form's menu bar; the
// client area keeps its size.
void Script::cmd_menu(Call& c) {
  if (!form_) {
    error("no form: use 'form W H' first");
    return;
  }
  // "menu" and the title make two words and each item adds two, so an odd size means an ID without
  // its text. A title alone is accepted and gives an empty popup.
  if (c.size() % 2 != 0) {
    error("expected 'menu \"TITLE\" ID \"TEXT\" ...'");
    return;
  }
  HMENU popup = CreatePopupMenu();
  for (size_t i = 2; i + 1 < c.size(); i += 2) {
    int64_t id;
    if (!c.integer(i, &id) || !c.word(i, id)) {
      // The popup belongs to no bar yet, so it has to be destroyed here; once appended it goes
      // with the bar.
      DestroyMenu(popup);
      return;
    }
    AppendMenu(popup, MF_STRING, static_cast<UINT>(id), c.text(i + 1).c_str());
  }
  // Measured before the bar changes, since a new bar takes its height from the client area;
  // fit_client() then restores this size.
  RECT client;
  GetClientRect(form_, &client);
  // The first menu creates the bar and attaches it to the form; later ones are only appended to
  // it.
  const bool first = bar_ == 0;
  if (first) bar_ = CreateMenu();
  AppendMenu(bar_, MF_POPUP, popup, c.text(1).c_str());
  if (first) SetMenu(form_, bar_);
  DrawMenuBar(form_);
  fit_client(client.right, client.bottom);
}

void Script::cmd_resize(Call& c) {
  int64_t w, h;
  if (!c.integer(1, &w) || !c.integer(2, &h)) return;
  // The same limits as in cmd_form(). The size is that of the client area, so the frame and menu
  // bar come on top.
  if (!form_ || w <= 0 || h <= 0 || w > 4096 || h > 4096) {
    error(form_ ? "bad form size" : "no form: use 'form W H' first");
    return;
  }
  fit_client(static_cast<int>(w), static_cast<int>(h));
}

}  // namespace vbxrun
