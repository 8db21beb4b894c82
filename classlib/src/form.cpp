// Forms: the description loader, the form's window (normal, MDI frame, MDI
// child), menus, showing (modeless and modal), closing, focus and tab order,
// and the alignment of panels around the MDI client.
#include "internal.h"

#include <algorithm>
#include <set>

namespace cl {

namespace {

// One word of a description line. The quoted flag keeps "=" in quotes from acting as the
// assignment sign, and keeps "true" in quotes a string in stored_value().
struct Token {
  std::string text;
  bool quoted = false;
};

// One "key = words" line of a block. For "Event 3 = Name" the key is stored as "Event 3", so later
// code can tell it by its prefix.
struct Setting {
  std::string key;
  std::vector<Token> words;
  int line = 0;
};

// One block, from its opening line to its "end". The head holds the words after the kind, so
// head[0] is the name of a form, component or menu item; a menu has an empty head.
struct Node {
  std::string kind;
  std::vector<Token> head;
  int line = 0;
  std::vector<Setting> settings;
  std::vector<Node> children;
};

[[noreturn]] void fail(int line, const std::string& what) { throw Error(format("line %d: %s", line, what.c_str())); }

// Splits one line at blanks into words and quoted strings. "=" becomes a token of its own only
// when it has blanks on both sides, and that is what parse() looks for to recognise a setting.
std::vector<Token> tokenize(const std::string& line, int number) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < line.size()) {
    char ch = line[i];
    if (ch == ' ' || ch == '\t' || ch == '\r') {
      ++i;
      continue;
    }
    // A # starts a comment only as the first thing on the line; further along it is an ordinary
    // character of a word.
    if (ch == '#' && out.empty()) break;
    Token t;
    if (ch == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size()) {
          char e = line[i++];
          c = e == 'n' ? '\n' : e == 't' ? '\t' : e;
        }
        t.text += c;
      }
      if (!closed) fail(number, "unterminated string");
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') t.text += line[i++];
    }
    out.push_back(std::move(t));
  }
  return out;
}

// The kinds parse() accepts as components. A new kind needs an entry here and a branch in
// new_component(), or it would end up there as a VbxControl.
const std::set<std::string>& component_kinds() {
  static const std::set<std::string> k = {"label", "shape", "image", "bevel", "panel", "groupbox",
                                          "button", "checkbox", "radiobutton", "edit", "combobox",
                                          "listbox", "scrollbar", "spinedit", "vbx"};
  return k;
}

bool container_kind(const std::string& k) { return k == "panel" || k == "groupbox" || k == "vbx"; }

// Parses the text into one form node; structure errors name their line.
Node parse(const std::string& text) {
  // The open blocks, innermost last. The pointers stay valid because only the innermost block's
  // children vector grows, and no open block lives in that vector: a child is popped before its
  // next sibling is added.
  std::vector<Node*> stack;
  Node root;
  bool have_form = false;
  int number = 0;
  size_t pos = 0;
  // The test is <= so that a last line without a newline is still read. The position size() + 1
  // then ends the loop; a text ending in a newline just gives one more empty line.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    pos = nl == std::string::npos ? text.size() + 1 : nl + 1;
    ++number;
    std::vector<Token> t = tokenize(line, number);
    if (t.empty()) continue;
    const std::string& w0 = t[0].text;
    bool bare = !t[0].quoted;
    if (bare && w0 == "end") {
      if (t.size() != 1) fail(number, "'end' takes nothing after it");
      if (stack.empty()) fail(number, "'end' without a block");
      stack.pop_back();
      continue;
    }
    // Settings are recognised before blocks, by an unquoted "=" in second place, or in third place
    // after the word Event. "Event 3 = Name" has its values from the fourth word on, "Caption =
    // Name" from the third.
    bool setting = t.size() >= 3 && !t[1].quoted && t[1].text == "=";
    bool event = t.size() >= 4 && bare && w0 == "Event" && !t[2].quoted && t[2].text == "=";
    if (setting || event) {
      if (stack.empty()) fail(number, "a setting outside a block");
      Setting s;
      s.key = event ? "Event " + t[1].text : w0;
      s.words.assign(t.begin() + (event ? 3 : 2), t.end());
      s.line = number;
      stack.back()->settings.push_back(std::move(s));
      continue;
    }
    if (!bare) fail(number, "expected a block or a setting");
    Node n;
    n.kind = w0;
    n.head.assign(t.begin() + 1, t.end());
    n.line = number;
    if (w0 == "form") {
      if (have_form || !stack.empty()) fail(number, "one form per description");
      if (n.head.size() != 1) fail(number, "form NAME");
      have_form = true;
      // The form is kept in the local root and not in another node's children, so the comparisons
      // with &root below tell whether a block sits directly in the form.
      root = std::move(n);
      stack.push_back(&root);
      continue;
    }
    if (stack.empty()) fail(number, "'" + w0 + "' outside the form");
    Node* parent = stack.back();
    if (w0 == "menu") {
      if (parent != &root || !n.head.empty()) fail(number, "a menu belongs to the form and takes nothing");
      for (auto& c : root.children)
        if (c.kind == "menu") fail(number, "a second menu");
    } else if (w0 == "item") {
      if (parent->kind != "menu" && parent->kind != "item") fail(number, "an item outside a menu");
      if (n.head.size() != 2 || !n.head[1].quoted) fail(number, "item NAME \"Caption\"");
    } else if (component_kinds().count(w0)) {
      if (parent != &root && !container_kind(parent->kind)) fail(number, "'" + parent->kind + "' holds no components");
      // NAME and four bounds make five words; a vbx adds its file and class, which makes seven.
      size_t want = w0 == "vbx" ? 7 : 5;
      if (n.head.size() != want) fail(number, w0 == "vbx" ? "vbx NAME X Y W H FILE CLASS" : w0 + " NAME X Y W H");
      // The bounds must fit a signed 16-bit number. As they are checked here, load_text() converts
      // them again without testing the result.
      for (int i = 1; i <= 4; ++i) {
        long v;
        if (!parse_int(n.head[static_cast<size_t>(i)].text, &v) || v < -32768 || v > 32767)
          fail(number, "a bound is not a number: " + n.head[static_cast<size_t>(i)].text);
      }
    } else {
      fail(number, "unknown block '" + w0 + "'");
    }
    // The node is moved first and its address taken afterwards, since the local n dies with this
    // pass of the loop.
    parent->children.push_back(std::move(n));
    stack.push_back(&parent->children.back());
  }
  if (!have_form) fail(number, "no form");
  if (!stack.empty()) fail(number, "missing 'end'");
  return root;
}

// Drops the quoted flags, so apply() can't tell a quoted value from a bare word.
std::vector<std::string> texts(const std::vector<Token>& w) {
  std::vector<std::string> out;
  for (auto& t : w) out.push_back(t.text);
  return out;
}

// Expects a kind that parse() has let through: the last line takes whatever is not listed above
// it, which leaves only "vbx".
std::unique_ptr<Component> new_component(const std::string& kind) {
  if (kind == "label") return std::make_unique<Label>();
  if (kind == "shape") return std::make_unique<Shape>();
  if (kind == "image") return std::make_unique<Image>();
  if (kind == "bevel") return std::make_unique<Bevel>();
  if (kind == "panel") return std::make_unique<Panel>();
  if (kind == "groupbox") return std::make_unique<GroupBox>();
  if (kind == "button") return std::make_unique<Button>();
  if (kind == "checkbox") return std::make_unique<CheckBox>();
  if (kind == "radiobutton") return std::make_unique<RadioButton>();
  if (kind == "edit") return std::make_unique<Edit>();
  if (kind == "combobox") return std::make_unique<ComboBox>();
  if (kind == "listbox") return std::make_unique<ListBox>();
  if (kind == "scrollbar") return std::make_unique<ScrollBar>();
  if (kind == "spinedit") return std::make_unique<SpinEdit>();
  return std::make_unique<VbxControl>();
}

// A stored value of a hosting object: a number, a named colour, true/false,
// a "string", picture:NAME (a bitmap resource) or icon:NAME.
bool stored_value(const std::vector<Token>& w, VbxControl::Stored* out) {
  // A stored value is exactly one word; returning false makes the loader report the setting's
  // line.
  if (w.size() != 1) return false;
  const Token& t = w[0];
  if (t.quoted) {
    out->value = vbx::Value::of(t.text);
    return true;
  }
  // The prefixes are 8 and 5 characters long, so picture:LOGO gives the name LOGO and icon:LOGO
  // gives the same name with the icon flag set. An empty name is refused, because make() takes an
  // empty picture to mean a plain value.
  if (t.text.rfind("picture:", 0) == 0 || t.text.rfind("icon:", 0) == 0) {
    out->icon = t.text[0] == 'i';
    out->picture = t.text.substr(out->icon ? 5 : 8);
    return !out->picture.empty();
  }
  bool b;
  Color c;
  if (parse_bool(t.text, &b)) out->value = vbx::Value::of(b ? 1 : 0);
  else if (parse_color(t.text, &c)) out->value = vbx::Value::of(static_cast<int64_t>(c));
  else return false;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
Form::Form(Application& app, Form* owner) : app_(app), owner_(owner) {
  form_ = this;
  font_ = Font{};
  color_ = sys_color(COLOR_BTNFACE);
  app_.form_created(this);
}

Form::~Form() {
  destroy_all();
  app_.form_destroyed(this);
}

// Undoes whatever part of a load has happened, for the destructor and for a load that failed half
// way. Handles are tested and then zeroed, so a second call finds nothing left to release.
void Form::destroy_all() {
  if (app_.drag_source() && app_.drag_source()->form() == this) app_.cancel_drag();
  app_.hide_hint();
  // The focus, the name table and the tab order hold plain pointers to the components, so they are
  // emptied before the components are freed.
  focus_ = nullptr;
  by_name_.clear();
  tab_order_.clear();
  // children before their parents
  while (!owned_.empty()) owned_.pop_back();
  children_.clear();
  // The window may already be gone, for instance because Windows destroyed it together with its
  // owner window, hence the IsWindow test. An MDI child is destroyed through its MDI client, which
  // keeps its own record of the children.
  if (hwnd_ && IsWindow(hwnd_)) {
    HWND h = hwnd_;
    if (style_ == Style::MdiChild && owner_ && owner_->mdi_client_ && IsWindow(owner_->mdi_client_))
      SendMessage(owner_->mdi_client_, WM_MDIDESTROY, h, 0);
    else
      DestroyWindow(h);
    app_.unregister_window(h);
  }
  hwnd_ = 0;
  mdi_client_ = 0;
  // Command numbers go back to the application before the items that hold them are deleted.
  for (auto& item : menu_items_) free_menu(*item);
  menu_items_.clear();
  if (bar_command_) app_.free_command(bar_command_);
  bar_command_ = 0;
  // A menu attached to a window is destroyed along with it, so IsMenu guards against destroying it
  // twice. An MDI child's menu is never attached in create_window() and is still there to be
  // destroyed. Popups go with the menu that contains them.
  if (menu_ && IsMenu(menu_)) DestroyMenu(menu_);
  menu_ = 0;
  if (icon_) DestroyIcon(icon_);
  icon_ = 0;
}

// Gives back the command numbers of an item and of the whole tree below it. The popup handles are
// left alone, because they go with the menu bar.
void Form::free_menu(MenuItem& item) {
  for (auto& c : item.items_) free_menu(*c);
  if (item.command_) app_.free_command(item.command_);
  item.command_ = 0;
}

MenuItem::~MenuItem() = default;

// owner_ is the menu handle the item was appended to. Without one, only the flag changes.
void MenuItem::set_checked(bool c) {
  checked_ = c;
  if (owner_) CheckMenuItem(owner_, static_cast<UINT>(command_), MF_BYCOMMAND | (c ? MF_CHECKED : MF_UNCHECKED));
}

void Form::load(const std::string& resource) {
  HINSTANCE inst = app_.resources();
  HRSRC res = FindResource(inst, resource.c_str(), RT_RCDATA);
  HGLOBAL data = res ? LoadResource(inst, res) : 0;
  const char* bytes = data ? static_cast<const char*>(LockResource(data)) : nullptr;
  if (!bytes) throw Error(format("Could not load '%s'", resource.c_str()));
  // The length comes from the resource itself, because the bytes need not end in a zero. The text
  // is copied before the resource is unlocked and released.
  std::string text(bytes, SizeofResource(inst, res));
  UnlockResource(data);
  FreeResource(data);
  load_text(text);
}

// Handlers have to be in bound_ before this call, since an unknown handler name is an error. The
// first pass checks the description and creates the objects without windows; the second makes menu
// and windows, and only that one needs undoing. A form can be loaded successfully only once.
void Form::load_text(const std::string& text) {
  if (loaded_) throw Error("The form is already loaded");
  Node root = parse(text);
  name_ = root.head[0].text;
  std::vector<std::pair<Component*, const Node*>> order;  // declaration order, parents first
  // Form, components and menu items share one set of names, so a button and a menu item can't both
  // be called Open.
  std::set<std::string> names{name_};

  auto bind_handler = [&](Component* c, const Setting& s, const std::string& event) {
    if (s.words.size() != 1 || s.words[0].quoted) fail(s.line, "a handler is named by one word");
    auto it = bound_.find(s.words[0].text);
    if (it == bound_.end()) fail(s.line, "no handler '" + s.words[0].text + "'");
    c->on(event, it->second);
  };
  // Settings go to the object before it has a window, so they only record values that make() uses
  // later. The two loops must agree on which keys are handlers: what the first binds, the second
  // skips.
  auto apply_all = [&](Component* c, const Node& n) {
    auto* v = dynamic_cast<VbxControl*>(c);
    // handlers first, then the settings in the order written
    for (const Setting& s : n.settings)
      if (s.key.size() > 2 && s.key.rfind("On", 0) == 0) bind_handler(c, s, s.key.substr(2));
      else if (v && s.key.rfind("Event ", 0) == 0) {
        // "Event 3" has its number from the seventh character on; event_key() turns it into the
        // key the handler is bound under.
        long num;
        if (!parse_int(s.key.substr(6), &num) || num < 0) fail(s.line, "an event is named by its number");
        bind_handler(c, s, event_key(static_cast<int>(num)));
      }
    for (const Setting& s : n.settings) {
      if (s.key.rfind("On", 0) == 0 && s.key.size() > 2) continue;
      if (s.key.rfind("Event ", 0) == 0 && v) continue;
      // A bare number as the key names a property of the hosted control by its index. The control
      // does not exist yet, so the value waits in stored_ until make() has created it.
      long num;
      if (v && parse_int(s.key, &num)) {
        VbxControl::Stored st;
        st.number = static_cast<int>(num);
        if (num < 0 || !stored_value(s.words, &st)) fail(s.line, "bad stored value for property " + s.key);
        v->stored_.push_back(std::move(st));
        continue;
      }
      // A hosted control's caption is also held back; has_caption_ lets make() tell an empty
      // caption from none given.
      if (v && s.key == "Caption" && s.words.size() == 1) {
        v->caption_ = s.words[0].text;
        v->has_caption_ = true;
      } else if (!c->apply(s.key, texts(s.words))) {
        fail(s.line, "bad setting '" + s.key + "'");
      }
    }
  };

  // Owns the components until their windows are made. An error in the first pass frees them from
  // here, before the form has taken any of them over.
  std::vector<std::unique_ptr<Component>> made;
  // Walks the tree depth first and records a component before its children. The second pass relies
  // on that order, as a child window needs its parent's handle.
  std::function<void(const Node&, WinControl*)> build = [&](const Node& n, WinControl* parent) {
    for (const Node& child : n.children) {
      if (child.kind == "menu") continue;
      std::string nm = child.head[0].text;
      if (!names.insert(nm).second) fail(child.line, "a second component called '" + nm + "'");
      std::unique_ptr<Component> c = new_component(child.kind);
      c->name_ = nm;
      c->form_ = this;
      c->parent_ = parent;
      long v[4];
      // The results need no test: parse() has already refused bounds that are not numbers.
      for (int i = 0; i < 4; ++i) parse_int(child.head[static_cast<size_t>(i + 1)].text, &v[i]);
      c->x_ = static_cast<int>(v[0]);
      c->y_ = static_cast<int>(v[1]);
      c->w_ = static_cast<int>(v[2]);
      c->h_ = static_cast<int>(v[3]);
      if (auto* vb = dynamic_cast<VbxControl*>(c.get())) {
        vb->library_ = child.head[5].text;
        vb->class_ = child.head[6].text;
      }
      // Fonts are handed down before the component's own settings are applied, so a Font setting
      // of its own comes last and wins.
      if (auto* w = dynamic_cast<WinControl*>(c.get())) w->adopt_font();
      else if (auto* l = dynamic_cast<Label*>(c.get())) l->font_ = parent->font();
      apply_all(c.get(), child);
      order.emplace_back(c.get(), &child);
      // Ownership moves into made on the next line, so the plain pointer is taken first for the
      // recursion.
      Component* raw = c.get();
      made.push_back(std::move(c));
      if (auto* w = dynamic_cast<WinControl*>(raw)) build(child, w);
    }
  };

  // The menu items, checked before anything is made.
  std::function<void(const Node&)> check_items = [&](const Node& n) {
    for (const Node& it : n.children) {
      if (!names.insert(it.head[0].text).second) fail(it.line, "a second component called '" + it.head[0].text + "'");
      for (const Setting& s : it.settings) {
        bool b;
        if (s.key == "OnClick") {
          if (s.words.size() != 1 || !bound_.count(s.words[0].text)) fail(s.line, "no handler '" + (s.words.empty() ? std::string() : s.words[0].text) + "'");
        } else if (!((s.key == "Checked" || s.key == "Enabled") && s.words.size() == 1 && parse_bool(s.words[0].text, &b))) {
          fail(s.line, "bad setting '" + s.key + "'");
        }
      }
      check_items(it);
    }
  };

  // pass 1: the form's own settings and every object, nothing made yet
  for (const Setting& s : root.settings) {
    if (s.key.size() > 2 && s.key.rfind("On", 0) == 0) bind_handler(this, s, s.key.substr(2));
    else if (!apply(s.key, texts(s.words))) fail(s.line, "bad setting '" + s.key + "'");
  }
  const Node* menu = nullptr;
  for (const Node& c : root.children)
    if (c.kind == "menu") menu = &c;
  if (menu) check_items(*menu);
  build(root, this);
  // An MDI child needs an owner that is an MDI form and whose client window already exists,
  // because that client will create the child.
  if (style_ == Style::MdiChild && (!owner_ || owner_->style_ != Style::MdiForm || !owner_->mdi_client_))
    throw Error("Cannot create form. No MDI forms are currently active");

  // pass 2: make the windows, parents first; an error takes everything back
  try {
    // The menu is built before the window: create_window() passes the handle on and allows for the
    // menu bar's height when it works out the outer size.
    if (menu) {
      menu_ = CreateMenu();
      bar_command_ = app_.allocate_command();
      std::function<void(const Node&, HMENU, std::vector<std::unique_ptr<MenuItem>>&)> items =
          [&](const Node& n, HMENU into, std::vector<std::unique_ptr<MenuItem>>& list) {
            for (const Node& it : n.children) {
              auto m = std::make_unique<MenuItem>();
              m->name_ = it.head[0].text;
              m->caption_ = it.head[1].text;
              m->command_ = app_.allocate_command();
              // Remembers the menu that directly contains the item, which is the one set_checked()
              // has to address.
              m->owner_ = into;
              bool enabled = true;
              for (const Setting& s : it.settings) {
                if (s.key == "Checked") parse_bool(s.words[0].text, &m->checked_);
                if (s.key == "Enabled") parse_bool(s.words[0].text, &enabled);
                // The lookup can't add an empty handler here, as check_items() has found the name
                // in bound_ already.
                if (s.key == "OnClick") m->on_click = bound_[s.words[0].text];
              }
              UINT flags = (m->checked_ ? MF_CHECKED : 0) | (enabled ? 0 : MF_GRAYED);
              // An item with children becomes a popup, filled before it is appended. Windows gets
              // the popup's handle in place of the command number, so such an item never sends its
              // own command.
              if (!it.children.empty()) {
                m->popup_ = CreatePopupMenu();
                items(it, m->popup_, m->items_);
                AppendMenu(into, MF_POPUP | flags, m->popup_, m->caption_.c_str());
              } else {
                AppendMenu(into, MF_STRING | flags, static_cast<UINT>(m->command_), m->caption_.c_str());
              }
              list.push_back(std::move(m));
            }
          };
      items(*menu, menu_, menu_items_);
    }
    create_window();
    // Each component passes to owned_ before its window is made. If make() throws, destroy_all()
    // therefore finds the component along with those already finished.
    for (auto& [c, node] : order) {
      // An empty slot is added first and then filled from made. The entry left behind in made is
      // null and matches no later component.
      owned_.push_back(nullptr);
      for (auto& m : made)
        if (m.get() == c) owned_.back() = std::move(m);
      // Children are listed in the order of the description, which also decides how realign()
      // stacks aligned panels.
      c->parent_->children_.push_back(c);
      make(c);
      by_name_[c->name_] = c;
      // The tab order is the order of the description. Controls without a window can't take the
      // focus and are left out.
      if (auto* w = dynamic_cast<WinControl*>(c); w && !c->windowless()) tab_order_.push_back(w);
    }
    made.clear();
    vbx::form_loaded(hwnd_);
    // Set before the form is shown, because focus_moved() ignores changes of focus until then.
    loaded_ = true;
    if (visible_at_load_) show();
    // Fired last, when the components can be found by name and the form may be on screen. There is
    // no guard around it, so an exception that gets out of it undoes the load like any other.
    fire("Create");
  } catch (...) {
    // Components not yet handed over are freed first, while the parents already in owned_ still
    // exist.
    made.clear();
    destroy_all();
    loaded_ = false;
    throw;
  }
}

// Works out style, size and place, then creates the window. The menu must exist by now if there is
// one.
void Form::create_window() {
  DWORD style = 0, ex = 0;
  switch (border_) {
    case Border::Dialog:
      style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
      ex = WS_EX_DLGMODALFRAME;
      break;
    case Border::Single: style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX; break;
    case Border::Sizeable: style = WS_OVERLAPPEDWINDOW; break;
  }
  if (style_ == Style::MdiForm) style |= WS_CLIPCHILDREN;
  // WS_POPUP and WS_CHILD exclude each other, so the dialog border loses its popup bit in an MDI
  // child.
  if (style_ == Style::MdiChild) style = (style & ~static_cast<DWORD>(WS_POPUP)) | WS_CHILD;
  int w = w_, h = h_;
  // The client size counts only when both values are given. Windows then adds caption, borders and
  // menu bar to get the outer size.
  if (client_w_ > 0 && client_h_ > 0) {  // else Width and Height give the outer size
    RECT r{0, 0, static_cast<int16_t>(client_w_), static_cast<int16_t>(client_h_)};
    AdjustWindowRectEx(&r, style, menu_ != 0, ex);
    w = r.right - r.left;
    h = r.bottom - r.top;
  }
  int x = design_x_, y = design_y_;
  // Half of what is left over goes on each side: a window of 400 by 300 on a screen of 640 by 480
  // lands at 120, 90.
  if (position_ == Position::ScreenCenter) {
    x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2;
    y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
  }
  rebuild_font();
  // The first messages arrive before the create call returns, when hwnd_ is still zero. g_creating
  // names the object they belong to, and is cleared straight afterwards, even when creation
  // failed.
  g_creating = this;
  if (style_ == Style::MdiChild) {
    MDICREATESTRUCT mcs{};
    mcs.szClass = kMdiChildClass;
    mcs.szTitle = caption_.c_str();
    mcs.x = static_cast<int16_t>(x);
    mcs.y = static_cast<int16_t>(y);
    mcs.cx = static_cast<int16_t>(w);
    mcs.cy = static_cast<int16_t>(h);
    // The child is created hidden; show() makes it visible, and maximizes it if wanted, once its
    // components exist.
    mcs.style = static_cast<LONG>(style & ~static_cast<DWORD>(WS_VISIBLE));
    hwnd_ = static_cast<HWND>(SendMessage(owner_->mdi_client_, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
  } else {
    // With an owner, Windows keeps this window above the owner's and hides it when the owner is
    // minimized.
    HWND owner = owner_ ? owner_->hwnd_ : 0;
    hwnd_ = CreateWindowEx(ex, kWindowClass, caption_.c_str(), style, x, y, w, h, owner, menu_, 0, nullptr);
  }
  g_creating = nullptr;
  if (!hwnd_) throw Error(format("Cannot create the window of form '%s'", name_.c_str()));
  app_.register_window(hwnd_, this);
  rebuild_font();
  if (style_ == Style::MdiForm) {
    CLIENTCREATESTRUCT ccs{};
    // The MDI client numbers its child windows from here upwards, so menu commands have to stay
    // below 0xFF00.
    ccs.idFirstChild = 0xFF00;
    mdi_client_ = CreateWindow("MDICLIENT", "", WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE,
                               0, 0, 0, 0, hwnd_, 0, 0, &ccs);
    // The client window was created with no size; this gives it the form's whole client area, and
    // later calls take off the aligned panels.
    realign();
  }
}

// Makes the window for one component from the values its settings left behind. The parent must
// have been made already, as its handle and colour are used here.
void Form::make(Component* c) {
  WinControl* parent = c->parent_;
  HWND ph = parent->hwnd_;
  // Labels, like the other windowless components below, have no window to create. They are only
  // marked for painting, and the form draws its own in paint_children().
  if (auto* l = dynamic_cast<Label*>(c)) {
    l->fit();
    l->invalidate();
    return;
  }
  if (c->windowless()) {
    c->invalidate();
    return;
  }
  auto* w = static_cast<WinControl*>(c);
  DWORD vis = c->visible_ ? WS_VISIBLE : 0;
  DWORD tab = w->tab_stop_ ? WS_TABSTOP : 0;
  // For the system's control classes: the window is created first and subclassed afterwards, so
  // its creation messages go to the system's procedure alone.
  auto standard = [&](const char* cls, DWORD style, const std::string& text) {
    w->hwnd_ = CreateWindow(cls, text.c_str(), WS_CHILD | vis | tab | style, c->x_, c->y_, c->w_, c->h_, ph, 0, 0,
                            nullptr);
    if (!w->hwnd_) throw Error(format("Cannot create the window of '%s'", c->name_.c_str()));
    w->subclass();
    w->rebuild_font();
  };
  // For windows of the library's own class, whose procedure receives messages during creation
  // already; hence g_creating, as for the form itself.
  auto own = [&](DWORD style) {
    g_creating = w;
    HWND h = CreateWindow(kWindowClass, "", WS_CHILD | vis | tab | style, c->x_, c->y_, c->w_, c->h_, ph, 0, 0,
                          nullptr);
    g_creating = nullptr;
    if (!h) throw Error(format("Cannot create the window of '%s'", c->name_.c_str()));
    w->hwnd_ = h;
    Application::instance()->register_window(h, w);
    w->rebuild_font();
  };
  // Without a colour of its own, a control takes its parent's. Parents are made first, so a colour
  // passes down through nested panels.
  if (!w->own_color_) w->color_ = parent->color_;
  if (auto* b = dynamic_cast<Button*>(c)) {
    // A button is a tab stop whatever its settings say. The style bit was worked out above and has
    // to be set again to match.
    w->tab_stop_ = true;
    tab = WS_TABSTOP;
    standard("BUTTON", BS_PUSHBUTTON, b->caption_);
  } else if (auto* r = dynamic_cast<RadioButton*>(c)) {
    // Neither BS_RADIOBUTTON nor BS_CHECKBOX changes its mark when clicked; the mark follows only
    // what the program sets, beginning with the stored state here.
    standard("BUTTON", BS_RADIOBUTTON, r->caption_);
    if (r->checked_) SendMessage(w->hwnd_, BM_SETCHECK, 1, 0);
  } else if (auto* k = dynamic_cast<CheckBox*>(c)) {
    standard("BUTTON", BS_CHECKBOX, k->caption_);
    if (k->checked_) SendMessage(w->hwnd_, BM_SETCHECK, 1, 0);
  } else if (auto* e = dynamic_cast<Edit*>(c)) {
    standard("EDIT", WS_BORDER | ES_AUTOHSCROLL, e->initial_);
  } else if (auto* cb = dynamic_cast<ComboBox*>(c)) {
    // Windows takes a drop-down combo box's creation height to include the open list. The drop
    // height is put in h_ for the call only, and the component's own height comes back afterwards.
    int h0 = c->h_;
    c->h_ = cb->drop_height_;
    standard("COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, "");
    c->h_ = h0;
  } else if (auto* lb = dynamic_cast<ListBox*>(c)) {
    standard("LISTBOX", WS_BORDER | WS_VSCROLL | LBS_NOTIFY, "");
    // Zero means no height was set, and the list box keeps the one Windows chose.
    if (lb->item_height_) SendMessage(w->hwnd_, LB_SETITEMHEIGHT, 0, MAKELPARAM(lb->item_height_, 0));
  } else if (auto* sb = dynamic_cast<ScrollBar*>(c)) {
    standard("SCROLLBAR", sb->vertical_ ? SBS_VERT : SBS_HORZ, "");
    // The settings may come in any order, so the position is brought into range only now: with a
    // range of 0 to 100, a position of 150 becomes 100.
    sb->pos_ = std::clamp(sb->pos_, sb->min_, sb->max_);
    SetScrollRange(w->hwnd_, SB_CTL, sb->min_, sb->max_, FALSE);
    SetScrollPos(w->hwnd_, SB_CTL, sb->pos_, TRUE);
  } else if (auto* se = dynamic_cast<SpinEdit*>(c)) {
    own(0);
    se->value_ = std::clamp(se->value_, se->min_, se->max_);
    // The inner edit field leaves 15 pixels free on the right: in a control 60 wide it takes 45.
    se->edit_ = CreateWindow("EDIT", std::to_string(se->value_).c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                             0, 0, c->w_ - 15, c->h_, w->hwnd_, 0, 0, nullptr);
    se->font_changed();
    // The common code at the end disables only the outer window, so the edit field inside is
    // disabled here.
    if (!c->enabled_) EnableWindow(se->edit_, FALSE);
  } else if (auto* v = dynamic_cast<VbxControl*>(c)) {
    v->create(v->library_, v->class_);
    // Properties are set in the order of their numbers, not as written. The sort is stable, so
    // when a number occurs twice the value written later is set last and stays.
    std::stable_sort(v->stored_.begin(), v->stored_.end(),
                     [](const VbxControl::Stored& a, const VbxControl::Stored& b) { return a.number < b.number; });
    for (const auto& st : v->stored_) {
      if (st.picture.empty()) {
        v->set_value(st.number, st.value);
        continue;
      }
      HPIC pic = vbx::picture_from_resource(app_.resources(), st.picture.c_str(), st.icon);
      if (!pic) throw Error(format("Picture '%s' not found", st.picture.c_str()));
      vbx::Status s = vbx::set_property(v->hctl_, st.number, vbx::Value::of(static_cast<int64_t>(pic)));
      vbx::free_picture(pic);  // the control holds its own reference
      if (!s) throw Error(format("Error setting property at index #%d", st.number));
    }
    // Font, caption, tab stop, visibility and enabled state follow the stored properties, so where
    // both set the same thing these win.
    if (vbx::is_control(v->hctl_)) v->set_font(v->font_);
    if (v->has_caption_) v->set_caption(v->caption_);
    // A negative number means that this control has no such property, and it is left alone.
    int ts = v->std_number(STDPROP_TABSTOP);
    if (ts >= 0) v->set_bool(ts, v->tab_stop_);
    if (!v->visible_) v->set_visible(false);
    if (!v->enabled_) v->set_enabled(false);
    // Returns early, because the hosted control has had its enabled state set through its own
    // property.
    return;
  } else if (dynamic_cast<Panel*>(c) || dynamic_cast<GroupBox*>(c)) {
    own(WS_CLIPSIBLINGS);
  }
  if (!c->enabled_ && w->hwnd_) EnableWindow(w->hwnd_, FALSE);
  // The form is laid out again as soon as an aligned panel has its window, so the MDI client makes
  // room for it at once.
  if (auto* p = dynamic_cast<Panel*>(c); p && p->align() != Panel::Align::None) realign();
}

// ---------------------------------------------------------------------------
bool Form::apply(const std::string& key, const std::vector<std::string>& words) {
  auto one = [&](const char* k) { return key == k && words.size() == 1; };
  long n;
  bool b;
  if (one("Caption")) caption_ = words[0];
  else if (one("Border") && words[0] == "dialog") border_ = Border::Dialog;
  else if (one("Border") && words[0] == "single") border_ = Border::Single;
  else if (one("Border") && words[0] == "sizeable") border_ = Border::Sizeable;
  else if (one("Style") && words[0] == "normal") style_ = Style::Normal;
  else if (one("Style") && words[0] == "mdiform") style_ = Style::MdiForm;
  else if (one("Style") && words[0] == "mdichild") style_ = Style::MdiChild;
  else if (one("Position") && words[0] == "designed") position_ = Position::Designed;
  else if (one("Position") && words[0] == "center") position_ = Position::ScreenCenter;
  else if (one("Position") && words[0] == "default") position_ = Position::Default;
  else if (one("WindowState") && (words[0] == "maximized" || words[0] == "normal")) maximized_ = words[0] == "maximized";
  else if (one("ClientWidth") && parse_int(words[0], &n) && n > 0) client_w_ = static_cast<int>(n);
  else if (one("ClientHeight") && parse_int(words[0], &n) && n > 0) client_h_ = static_cast<int>(n);
  else if (one("Width") && parse_int(words[0], &n) && n > 0) w_ = static_cast<int>(n);
  else if (one("Height") && parse_int(words[0], &n) && n > 0) h_ = static_cast<int>(n);
  else if (one("Left") && parse_int(words[0], &n)) design_x_ = static_cast<int>(n);
  else if (one("Top") && parse_int(words[0], &n)) design_y_ = static_cast<int>(n);
  else if (one("Flat") && parse_bool(words[0], &b)) flat_ = b;
  else if (one("ShowHint") && parse_bool(words[0], &b)) show_hints_ = b;
  else if (one("Visible") && parse_bool(words[0], &b)) visible_at_load_ = b;
  else if (one("Icon")) {
    // A missing icon counts as a bad setting and stops the load.
    icon_ = LoadIcon(app_.resources(), words[0].c_str());
    return icon_ != 0;
  } else if (key == "Visible") return false;
  else return WinControl::apply(key, words);
  return true;
}

std::string Form::caption() const { return caption_; }

// Before the window exists the text is only stored; create_window() uses it as the title.
void Form::set_caption(const std::string& c) {
  caption_ = c;
  if (hwnd_) SetWindowText(hwnd_, c.c_str());
}

// Finds components whose windows have been made, not menu items, which have their own lookup. An
// unknown name gives null here and an exception in component().
Component* Form::find(const std::string& name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second;
}

Component& Form::component(const std::string& name) const {
  Component* c = find(name);
  if (!c) throw Error(format("Component '%s' does not exist", name.c_str()));
  return *c;
}

// Searches depth first, an item before those below it, and also finds items that open a submenu.
MenuItem& Form::menu_item(const std::string& name) const {
  std::function<MenuItem*(const std::vector<std::unique_ptr<MenuItem>>&)> look =
      [&](const std::vector<std::unique_ptr<MenuItem>>& list) -> MenuItem* {
    for (auto& m : list) {
      if (m->name_ == name) return m.get();
      if (MenuItem* f = look(m->items_)) return f;
    }
    return nullptr;
  };
  MenuItem* m = look(menu_items_);
  if (!m) throw Error(format("Component '%s' does not exist", name.c_str()));
  return *m;
}

// Skips items with a submenu: their numbers were never given to Windows. Null tells message() that
// the command is not one of this form's.
MenuItem* Form::find_menu_item(int command) const {
  std::function<MenuItem*(const std::vector<std::unique_ptr<MenuItem>>&)> look =
      [&](const std::vector<std::unique_ptr<MenuItem>>& list) -> MenuItem* {
    for (auto& m : list) {
      if (m->command_ == command && !m->popup_) return m.get();
      if (MenuItem* f = look(m->items_)) return f;
    }
    return nullptr;
  };
  return look(menu_items_);
}

// Does nothing before the window exists. An MDI child is maximized by a message to its client,
// which manages the state of its children.
void Form::show() {
  if (!hwnd_) return;
  visible_ = true;
  if (style_ == Style::MdiChild) {
    ShowWindow(hwnd_, SW_SHOW);
    if (maximized_ && owner_ && owner_->mdi_client_) SendMessage(owner_->mdi_client_, WM_MDIMAXIMIZE, hwnd_, 0);
    return;
  }
  ShowWindow(hwnd_, maximized_ ? SW_SHOWMAXIMIZED : SW_SHOW);
  UpdateWindow(hwnd_);
}

void Form::bring_to_front() {
  if (!hwnd_) return;
  if (style_ == Style::MdiChild && owner_ && owner_->mdi_client_)
    SendMessage(owner_->mdi_client_, WM_MDIACTIVATE, hwnd_, 0);
  else
    BringWindowToTop(hwnd_);
}

// Ignored unless the form is being shown modally. A value other than zero ends the loop in
// show_modal(); zero lets it go on.
void Form::set_modal_result(int r) {
  if (modal_) modal_result_ = r;
}

// Disables the application's other forms and runs a message loop of its own until a result is set
// or the window is gone. The form must not be visible beforehand.
int Form::show_modal() {
  if (!hwnd_) throw Error("Cannot show a form that is not loaded");
  if (modal_ || IsWindowVisible(hwnd_)) throw Error("Cannot make a visible window modal");
  // Only windows that were enabled are listed, which makes nesting work: if main opens A and A
  // opens B, B disables and later re-enables A alone, and main stays disabled until A ends. MDI
  // children are left out, as disabling their frame blocks them.
  std::vector<HWND> disabled;
  for (Form* f : app_.forms())
    if (f != this && f->hwnd_ && f->style_ != Style::MdiChild && IsWindowEnabled(f->hwnd_)) {
      EnableWindow(f->hwnd_, FALSE);
      disabled.push_back(f->hwnd_);
    }
  // A destructor does the restoring, so it also happens when an exception leaves the loop. The
  // others are enabled before this form is hidden; otherwise Windows would find none of them fit
  // to activate and might bring another program to the front.
  struct Restore {
    Form* self;
    std::vector<HWND>& list;
    ~Restore() {
      for (HWND h : list)
        if (IsWindow(h)) EnableWindow(h, TRUE);
      self->modal_ = false;
      if (self->hwnd_ && IsWindow(self->hwnd_)) ShowWindow(self->hwnd_, SW_HIDE);
      self->visible_ = false;
    }
  } restore{this, disabled};
  modal_ = true;
  modal_result_ = 0;
  show();
  SetActiveWindow(hwnd_);
  MSG m;
  while (modal_result_ == 0 && hwnd_ && IsWindow(hwnd_)) {
    // WM_QUIT has been taken out of the queue here, so it is posted again for the loop outside,
    // and the form ends as cancelled unless a result is already set.
    if (!GetMessage(&m, 0, 0, 0)) {
      PostQuitMessage(static_cast<int>(m.wParam));
      if (!modal_result_) modal_result_ = kModalCancel;
      break;
    }
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  return modal_result_;
}

// Hides the form in most cases and destroys nothing itself. The Close handler runs first and its
// exceptions are caught by the guard, so closing carries on.
void Form::close() {
  EventArgs a;
  a.sender = this;
  app_.guard([&] { fire("Close", a); });
  // A modal form only gets a result, cancel unless the handler chose one. Hiding is left to
  // show_modal(), which still uses the form, so it must not be queued for freeing here.
  if (modal_) {
    if (!modal_result_) modal_result_ = kModalCancel;
    return;
  }
  if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
  visible_ = false;
  // Closing the main form ends the application's message loop.
  if (this == app_.main_form()) {
    closed_ = true;
    PostQuitMessage(0);
    return;
  }
  // Freed later and not here, because this call may come from the form's own WM_CLOSE, with its
  // methods still running.
  if (a.free_on_close) {
    closed_ = true;
    app_.free_later(this);
  }
}

// Fires Exit on the control that loses the focus and Enter on the one that gets it; null means
// that no control has it. focus_ changes before the events, so a handler that moves the focus
// again starts from the new state.
void Form::focus_moved(WinControl* to) {
  if (to == this || to == focus_ || !loaded_) return;
  WinControl* old = focus_;
  focus_ = to;
  if (old) app_.guard([&] { old->fire("Exit"); });
  // If the Exit handler moved the focus elsewhere, Enter for this control is out of date and is
  // dropped.
  if (focus_ == to && to) app_.guard([&] { to->fire("Enter"); });
}

// Moves the focus among the controls that can take it at this moment, wrapping at both ends.
void Form::tab_next(WinControl* from, bool back) {
  std::vector<WinControl*> stops;
  for (WinControl* w : tab_order_)
    if (w->tab_stop_ && w->hwnd_ && IsWindowVisible(w->hwnd_) && IsWindowEnabled(w->hwnd_)) stops.push_back(w);
  if (stops.empty()) return;
  auto it = std::find(stops.begin(), stops.end(), from);
  // When from is not among the stops, the start is chosen so that the step lands on the first stop
  // going forward and on the last going back. With three stops, forward starts at 2 and (2 + 1) %
  // 3 is 0; back starts at 0 and (0 + 3 - 1) % 3 is 2.
  size_t i = it == stops.end() ? (back ? 0 : stops.size() - 1) : static_cast<size_t>(it - stops.begin());
  size_t n = stops.size();
  size_t next = back ? (i + n - 1) % n : (i + 1) % n;
  SetFocus(stops[next]->hwnd_);
}

// Stacks the top panels downwards and the bottom panels upwards, and gives the MDI client what is
// left. With a height of 300, a top panel of 40 and a bottom one of 25, the client runs from 40 to
// 275, a height of 235.
void Form::realign() {
  if (!hwnd_) return;
  RECT rc;
  GetClientRect(hwnd_, &rc);
  int top = rc.top, bottom = rc.bottom;
  // Hidden panels and those without a window take no room. Among several, the one declared first
  // lies nearest the form's edge.
  for (Component* c : children_) {
    auto* p = dynamic_cast<Panel*>(c);
    if (!p || !p->visible_ || !p->hwnd_ || p->align() != Panel::Align::Top) continue;
    MoveWindow(p->hwnd_, 0, top, rc.right, p->h_, TRUE);
    top += p->h_;
  }
  for (Component* c : children_) {
    auto* p = dynamic_cast<Panel*>(c);
    if (!p || !p->visible_ || !p->hwnd_ || p->align() != Panel::Align::Bottom) continue;
    bottom -= p->h_;
    MoveWindow(p->hwnd_, 0, bottom, rc.right, p->h_, TRUE);
  }
  // In a very small window the panels can need more than the whole height; the client then gets
  // zero, not a negative height.
  if (mdi_client_) MoveWindow(mdi_client_, 0, top, rc.right, std::max(0, bottom - top), TRUE);
}

// Returns true when the message is finished and *r holds the answer; false leaves it to the
// default processing.
bool Form::message(UINT msg, WPARAM wp, LPARAM lp, LRESULT* r) {
  switch (msg) {
    case WM_CLOSE:
      // Reported as handled, since the default processing would destroy the window, while close()
      // mostly just hides it.
      close();
      *r = 0;
      return true;
    case WM_SIZE:
      realign();
      // the frame's default processing would stretch the MDI client over the panels
      if (style_ != Style::MdiForm) return false;
      *r = 0;
      return true;
    case WM_ERASEBKGND: {
      // the background is filled here, so that a control that subclasses the
      // form to paint its background (and swallows this message) is not painted over
      if (style_ == Style::MdiForm) return false;
      RECT rc;
      GetClientRect(hwnd_, &rc);
      FillRect(static_cast<HDC>(wp), &rc, background_brush());
      *r = 1;
      return true;
    }
    case WM_PAINT: {
      // A minimized form shows only its icon.
      if (icon_ && IsIconic(hwnd_)) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd_, &ps);
        DrawIcon(dc, 0, 0, icon_);
        EndPaint(hwnd_, &ps);
        *r = 0;
        return true;
      }
      if (style_ == Style::MdiForm && children_.empty()) return false;
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd_, &ps);
      // An MDI form's WM_ERASEBKGND is not handled above, so its background is filled here before
      // the components are drawn.
      if (style_ == Style::MdiForm) {
        RECT rc;
        GetClientRect(hwnd_, &rc);
        FillRect(dc, &rc, background_brush());
      }
      paint_children(dc);
      EndPaint(hwnd_, &ps);
      *r = 0;
      return true;
    }
    case WM_COMMAND:
      // A zero low word means the command comes from a menu and wp is its number; otherwise a
      // control sent it. Unknown numbers return false, which lets the frame's default processing
      // see the MDI client's own window commands.
      if (LOWORD(lp) == 0) {
        MenuItem* item = find_menu_item(static_cast<int>(wp));
        if (!item) return false;
        // The handler is copied before the call, so it stays valid even if it replaces the item's
        // on_click or brings down the menu. An item without a handler still counts as handled.
        Handler h = item->on_click;
        if (h) {
          EventArgs a;
          a.sender = this;
          app_.guard([&] { h(a); });
        }
        *r = 0;
        return true;
      }
      return WinControl::message(msg, wp, lp, r);
    case WM_INITMENU:
      app_.close_hint();
      return false;
    case WM_QUERYDRAGICON:
      if (!icon_) return false;
      *r = icon_;
      return true;
    default:
      return WinControl::message(msg, wp, lp, r);
  }
}

}  // namespace cl
