// Saved state: a text form file of our own.
//
//   vxform 1
//   control vxTEST Test1            (a third word names a container control of the file)
//     5 BackColor 0x00FF0000        (property number, name, value)
//     13 Caption "Hello"
//     27 Picture picture:"pics/a.bmp"
//   end
//
// Every saved property of every control, values replayed in ascending
// property number when the file is read. A file is checked whole before the
// first control is made, and a failure while making it takes back every
// control made so far.
#include "host_internal.h"

#include "textform.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace vbx {

namespace {

struct SavedValue {
  int number = 0;
  int line = 0;
  Value value;
};

struct SavedControl {
  std::string cls, name, parent;
  int line = 0;
  std::vector<SavedValue> props;
};

std::string format_value(const PropertyInfo& p, const Value& v) {
  switch (p.type) {
    case PROPTYPE_STRING:
      return text::quote(v.text);
    case PROPTYPE_COLOR: {
      char buf[16];
      std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(v.number));
      return buf;
    }
    case PROPTYPE_PICTURE: {
      std::string path = picture_path(static_cast<HPIC>(v.number));
      return path.empty() ? "picture:none" : "picture:" + text::quote(path);
    }
    default:
      return std::to_string(v.number);
  }
}

// A class or control name as a word of the file: quoted when it holds a blank,
// a quote, a backslash or '#', or is empty.
std::string name_word(const std::string& name) {
  if (!name.empty() && name.find_first_of(" \t\"\\#") == std::string::npos) return name;
  return text::quote(name);
}

bool saved(const PropertyInfo& p) {
  if (!(p.flags & PROPF_SAVE)) return false;
  if (p.flags & (PROPF_ARRAY | PROPF_ABOUT)) return false;
  return true;
}

bool exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// One "NUMBER NAME VALUE" line of a control of model cm, checked and added to
// *into; a picture it names is loaded and added to *held.
bool parse_value_line(const CONTROLMODEL* cm, const std::vector<text::Token>& t, int line,
                      const std::string& base_dir, std::vector<SavedValue>* into, std::vector<HPIC>* held,
                      std::string* why) {
  auto refuse = [&](const std::string& text) {
    *why = text;
    return false;
  };
  const std::string& word = t[0].text;
  const std::string cls = cm->className;
  if (t.size() != 3) return refuse("expected \"NUMBER NAME VALUE\"");
  auto num = text::parse_integer(word);
  std::vector<PropertyInfo> props = properties(cm);
  if (!num || *num < 0 || *num >= static_cast<int64_t>(props.size()))
    return refuse("'" + word + "' is no property number of " + cls);
  const PropertyInfo& p = props[static_cast<size_t>(*num)];
  if (!iequals(p.name, t[1].text))
    return refuse("property " + word + " of " + cls + " is " + p.name + ", not " + t[1].text);
  if (!saved(p)) return refuse("property " + p.name + " is not saved with a form");
  for (const SavedValue& ps : *into)
    if (ps.number == p.number) return refuse("property " + p.name + " is given twice");
  SavedValue ps;
  ps.number = p.number;
  ps.line = line;
  const text::Token& v = t[2];
  if (p.type == PROPTYPE_STRING) {
    if (!v.quoted) return refuse("a string value must be quoted");
    ps.value = Value::of(v.text);
  } else if (p.type == PROPTYPE_PICTURE) {
    if (v.text.rfind("picture:", 0) != 0) return refuse("expected picture:FILE or picture:none");
    std::string file = v.text.substr(8);
    if (file == "none") {
      ps.value = Value::of(0);
    } else {
      if (!file.empty() && file[0] != '/' && !exists(file) && !base_dir.empty()) file = base_dir + "/" + file;
      std::string perr;
      HPIC pic = load_picture(file, &perr);
      if (!pic) return refuse(perr);
      held->push_back(pic);
      ps.value = Value::of(pic);
    }
  } else {
    auto n = text::parse_integer(v.text);
    if (v.quoted || !n) return refuse("'" + v.text + "' is not a number");
    ps.value = Value::of(*n);
  }
  into->push_back(ps);
  return true;
}

// The saved properties of a control, one "NUMBER NAME VALUE" line each.
void write_values(std::ostream& out, HCTL h, const char* indent) {
  Control* c = get_control(h);
  for (const PropertyInfo& p : properties(control_model(h))) {
    if (!saved(p)) continue;
    // a control that was never handed a font keeps drawing with its own: the
    // font properties are saved once one of them has been set
    if (p.std_code >= STDPROP_FONTNAME && p.std_code <= STDPROP_FONTSIZE && c && !c->font) continue;
    Value v;
    if (!get_property(h, p.number, &v)) continue;
    out << indent << p.number << " " << p.name << " " << format_value(p, v) << "\n";
  }
}

// Sets the values in ascending property number; the first refusal stops it.
bool replay(HCTL h, std::vector<SavedValue>& values, int* line, std::string* why) {
  std::sort(values.begin(), values.end(),
            [](const SavedValue& a, const SavedValue& b) { return a.number < b.number; });
  for (const SavedValue& sv : values) {
    Status st = set_property(h, sv.number, sv.value);
    if (!st) {
      *line = sv.line;
      *why = property_info(h, sv.number).name + ": " + st.text;
      return false;
    }
  }
  return true;
}

}  // namespace

std::string save_form_text(HWND form) {
  std::ostringstream out;
  out << "vxform 1\n";
  for (HCTL h : controls(form)) {
    Control* c = get_control(h);
    if (!c) continue;
    out << "control " << c->model->class_name << " " << name_word(c->std.name);
    HCTL parent = window_control(GetParent(c->hwnd));
    if (parent && parent != h) out << " " << name_word(control_name(parent));
    out << "\n";
    write_values(out, h, "  ");
    out << "end\n";
  }
  return out.str();
}

bool save_form(HWND form, const std::string& path, std::string* error) {
  std::string text = save_form_text(form);
  std::ofstream f(path, std::ios::binary);
  if (!f || !(f << text)) {
    if (error) *error = "cannot write '" + path + "'";
    return false;
  }
  return true;
}

namespace {

bool load_form_impl(HWND form, const std::string& text, const std::string& base_dir, std::string* error) {
  ensure_started();
  std::vector<SavedControl> saved_controls;
  std::vector<HPIC> held;
  auto release = [&] {
    for (HPIC p : held) free_picture(p);
    held.clear();
  };
  auto refuse = [&](int line, const std::string& why) {
    release();
    if (error) *error = "line " + std::to_string(line) + ": " + why;
    return false;
  };

  std::istringstream in(text);
  std::string raw;
  int line = 0;
  bool header = false;
  SavedControl* open = nullptr;
  std::set<std::string> names;
  while (std::getline(in, raw)) {
    ++line;
    std::string err;
    std::vector<text::Token> t = text::tokenize(raw, &err);
    if (!err.empty()) return refuse(line, err);
    if (t.empty()) continue;
    if (!header) {
      if (t.size() != 2 || t[0].text != "vxform" || t[1].text != "1") return refuse(line, "not a form file (expected \"vxform 1\")");
      header = true;
      continue;
    }
    const std::string& word = t[0].text;
    if (!open) {
      if (word != "control") return refuse(line, "expected \"control CLASS NAME\"");
      if (t.size() < 3 || t.size() > 4) return refuse(line, "expected \"control CLASS NAME [PARENT]\"");
      if (!find_model(t[1].text)) return refuse(line, "no control class '" + t[1].text + "' is registered");
      if (!valid_control_name(t[2].text)) return refuse(line, "'" + t[2].text + "' is not a valid control name");
      std::string key = upper(t[2].text);
      if (names.count(key) || find_control(form, t[2].text))
        return refuse(line, "a control named '" + t[2].text + "' exists already");
      if (t.size() == 4 && !names.count(upper(t[3].text)))
        return refuse(line, "the parent '" + t[3].text + "' is not a control above in the file");
      names.insert(key);
      SavedControl sc;
      sc.cls = t[1].text;
      sc.name = t[2].text;
      sc.parent = t.size() == 4 ? t[3].text : "";
      sc.line = line;
      saved_controls.push_back(sc);
      open = &saved_controls.back();
      continue;
    }
    if (word == "end") {
      if (t.size() != 1) return refuse(line, "unexpected text after \"end\"");
      open = nullptr;
      continue;
    }
    std::string why;
    if (!parse_value_line(find_model(open->cls), t, line, base_dir, &open->props, &held, &why))
      return refuse(line, why);
  }
  if (!header) return refuse(line, "not a form file (expected \"vxform 1\")");
  if (open) return refuse(line, "the control '" + open->name + "' has no \"end\"");

  // Make the controls; any refusal takes back everything made so far.
  std::vector<HCTL> made;
  auto take_back = [&](int at, const std::string& why) {
    for (auto it = made.rbegin(); it != made.rend(); ++it) destroy_control(*it);
    return refuse(at, why);
  };
  for (SavedControl& sc : saved_controls) {
    HWND parent = form;
    if (!sc.parent.empty()) parent = control_window(find_control(form, sc.parent));
    int geo[4] = {0, 0, 0, 0};
    const CONTROLMODEL* cm = find_model(sc.cls);
    std::vector<PropertyInfo> props = properties(cm);
    for (const SavedValue& ps : sc.props) {
      int code = props[static_cast<size_t>(ps.number)].std_code;
      if (code >= STDPROP_LEFT && code <= STDPROP_HEIGHT) geo[code - STDPROP_LEFT] = static_cast<int>(ps.value.number);
    }
    std::string err;
    HCTL h = create_control(sc.cls, sc.name, parent, geo[0], geo[1], geo[2], geo[3], &err);
    if (!h) return take_back(sc.line, err);
    made.push_back(h);
    int at;
    std::string why;
    if (!replay(h, sc.props, &at, &why)) return take_back(at, why);
  }
  release();
  // the form's new controls have loaded; controls that were there already heard it before
  for (HCTL h : made) control_loaded(h);
  return true;
}

}  // namespace

bool load_form_text(HWND form, const std::string& text, std::string* error) {
  return load_form_impl(form, text, "", error);
}

bool load_form(HWND form, const std::string& path, std::string* error) {
  std::string text;
  if (!read_regular_file(path, &text)) {
    if (error) *error = "cannot read '" + path + "'";
    return false;
  }
  size_t slash = path.rfind('/');
  return load_form_impl(form, text, slash == std::string::npos ? "" : path.substr(0, slash), error);
}

}  // namespace vbx

namespace vbx {

std::string save_control_state(HCTL hctl) {
  std::ostringstream out;
  if (is_control(hctl)) write_values(out, hctl, "");
  return out.str();
}

bool restore_control_state(HCTL hctl, const std::string& state_text, std::string* error) {
  const CONTROLMODEL* cm = control_model(hctl);
  if (!cm) {
    if (error) *error = "no such control";
    return false;
  }
  std::vector<SavedValue> values;
  std::vector<HPIC> held;
  auto finish = [&](bool ok, int line, const std::string& why) {
    for (HPIC p : held) free_picture(p);
    if (!ok && error) *error = "line " + std::to_string(line) + ": " + why;
    return ok;
  };
  std::istringstream in(state_text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    std::string why;
    std::vector<text::Token> t = text::tokenize(raw, &why);
    if (!why.empty()) return finish(false, line, why);
    if (t.empty()) continue;
    if (!parse_value_line(cm, t, line, "", &values, &held, &why)) return finish(false, line, why);
  }
  int at = 0;
  std::string why;
  bool ok = replay(hctl, values, &at, &why);
  return finish(ok, at, why);
}

}  // namespace vbx
