// vbxrun's script interpreter: one command a line, output in the order things happen.
#pragma once

#include <vbxhost/vbxhost.h>

#include <cstdio>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace vbxrun {

class Script {
 public:
  Script(FILE* out, FILE* err);
  ~Script();
  // Runs every line; answers false when any line failed.
  bool run(std::istream& in);
  // One line (its number for error messages). Inside an event's handler a
  // line runs no message loop: what it causes waits for the outermost line.
  void exec(const std::string& line, int number);
  bool failed() const { return failed_; }

 private:
  struct Handler {
    std::string control;  // the control's name, upper case
    std::string event;    // upper case
    std::string command;
  };

  void error(const std::string& text);
  void on_event(vbx::Event& ev);
  HCTL control(const std::string& name);
  bool parse_prop(HCTL h, const std::string& word, int* number);
  bool parse_value(HCTL h, int number, const struct Arg& arg, vbx::Value* out, HPIC* loaded);
  std::string format(HCTL h, int number, const vbx::Value& v);
  void command(const std::string& line);

  // One parsed line: its words and the checks that read them (script.cpp).
  struct Call;
  // A command: its name, how many arguments it takes (after the name) and the
  // member that runs it; the dispatcher checks the count before calling it.
  // `usage`, when given, is the error for a wrong count.
  struct Command {
    const char* name;
    size_t min, max;
    void (Script::*run)(Call&);
    const char* usage = nullptr;
  };
  static const Command kCommands[];

  // The commands, in the order of kCommands.
  void cmd_load(Call& c);
  void cmd_hostversion(Call& c);
  void cmd_mode(Call& c);
  void cmd_form(Call& c);
  void cmd_create(Call& c);
  void cmd_destroy(Call& c);
  void cmd_set(Call& c);
  void cmd_setarray(Call& c);
  void cmd_get(Call& c);
  void cmd_getarray(Call& c);
  void cmd_method(Call& c);
  void cmd_msg(Call& c);
  void cmd_mouse(Call& c);
  void cmd_click(Call& c);
  void cmd_key(Call& c);
  void cmd_type(Call& c);
  void cmd_time(Call& c);
  void cmd_paint(Call& c);
  void cmd_pixel(Call& c);
  void cmd_png(Call& c);
  void cmd_about(Call& c);
  void cmd_on(Call& c);
  void cmd_echo(Call& c);
  void cmd_save(Call& c);
  void cmd_loadform(Call& c);
  // Windows by name, the form's menu bar and its size (the end of script.cpp).
  void cmd_menu(Call& c);
  void cmd_resize(Call& c);
  bool window_value(const std::string& word, int64_t* out);
  bool substitute_window(std::string* text);
  bool target_point(const std::string& name, int64_t x, int64_t y, POINT* pt);
  void fit_client(int w, int h);
  void cmd_dialog(Call& c);

  // Shared by set/setarray and get/getarray.
  void set_value(Call& c, bool element);
  void get_value(Call& c, bool element);
  // Gives `control` the focus and delivers what that caused.
  void focus(HCTL control);
  bool in_handler() const { return depth_ > 0; }
  void pump();
  void paint();

  FILE* out_;
  FILE* err_;
  HWND form_ = 0;
  HWND mdi_ = 0;     // the form's MDI client ('form W H mdi')
  HMENU bar_ = 0;    // the form's menu bar ('menu')
  int line_ = 0;
  bool failed_ = false;
  // 'on' commands run inside events; one that makes its own event fire again
  // stops at this depth instead of running the stack out
  static constexpr int kMaxHandlerDepth = 64;
  int depth_ = 0;
  // a line inside a handler left input, posted messages or timers to the loop
  bool deferred_ = false;
  std::vector<Handler> handlers_;
};

}  // namespace vbxrun
